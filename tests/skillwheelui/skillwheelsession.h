// A session for the skill wheel's pages: the fake session with player data,
// a character configuration manager whose wheel part is a real skill wheel
// storage, and the real protocol handler, whose requests the test reads.
// The gems are those the stand-in's wheel holds: 1 (domain 0, lesser), 2
// (locked, domain 1, regular), 3 (domain 2, greater), 4 (domain 3, lesser).
#pragma once

#include "game/playerdata.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {

namespace sw = ::skillwheel;

inline sw::gems::TInventoryGem makeGem(int id, int domain, int basic, std::optional<int> second = std::nullopt,
                                       std::optional<int> supreme = std::nullopt, bool locked = false)
{
    sw::gems::TInventoryGem gem;
    gem.id = static_cast<std::uint8_t>(id);
    gem.domain = domain;
    gem.basicMod = basic;
    gem.secondBasicMod = second;
    gem.supremeMod = supreme;
    gem.locked = locked;
    return gem;
}

inline std::vector<sw::gems::TInventoryGem> standinGems()
{
    return {makeGem(1, 0, 5), makeGem(2, 1, 5, 6, std::nullopt, true), makeGem(3, 2, 5, 6, 7), makeGem(4, 3, 9)};
}

// Fills tiles from the centre outwards while the wheel stays valid, up to
// the points given.
inline sw::TSkillWheel grownWheel(int vocation, int points)
{
    sw::TSkillWheel wheel = sw::emptySkillWheel(vocation);
    for (int round = 0; round < 3 && points > 0; ++round)
        for (int tile : wheel.configuration().getTilesFromCentre()) {
            if (points <= 0)
                break;
            const int before = wheel.grid.points[static_cast<std::size_t>(tile)];
            const int room = wheel.configuration().getMaxPoints(tile) - before;
            if (room > 0 && sw::addPoints(wheel, tile, std::min(room, points)))
                points -= wheel.grid.points[static_cast<std::size_t>(tile)] - before;
        }
    return wheel;
}

struct TSkillWheelSession
{
    TSkillWheelSession()
    {
        pStorage = std::make_shared<skillwheel::TSkillWheelStorage>();
        testsupport::TCharacterConfigurationParts parts;
        parts.skillWheel = pStorage;
        pSession = std::make_shared<testsupport::TFakeGameSession>();
        pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(folder.path(), parts);
        pSession->playerData = std::make_shared<game::TPlayerData>();
        pSession->playerData->setVocation(1); // knight
        pHandler = std::make_shared<skillwheel::TSkillWheelProtocolMessageHandler>(pStorage, nullptr, nullptr);
        pSession->skillWheelProtocolMessageHandler = pHandler;
        QObject::connect(
            pHandler.get(), &skillwheel::TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
            [this](const protobuf::protocol::GameclientMessageGemAtelier& request) { gemRequests.push_back(request); });
    }

    // The own wheel as the server sends it, in edit mode, with the points.
    void receiveOwnWheel(const sw::TSkillWheel& wheel, int regular = 1000, int special = 0,
                         int mode = skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT)
    {
        pStorage->setServerSkillWheel(mode, QStringLiteral("Aldo Vance"), true, regular, special, {}, wheel);
        pStorage->setGemInventory(standinGems());
        pStorage->setCurrentSkillWheel(wheel);
    }

    QTemporaryDir folder;
    std::shared_ptr<skillwheel::TSkillWheelStorage> pStorage;
    std::shared_ptr<testsupport::TFakeGameSession> pSession;
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> pHandler;
    std::vector<protobuf::protocol::GameclientMessageGemAtelier> gemRequests;
};

} // namespace orvan::gamewindow::test
