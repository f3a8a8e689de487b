// The prey views' test session: the one fake session with both prey storages,
// the prey protocol handler over them, player data, a settable clock and the
// generated appearances; fed the stand-in's prey bytes.
#pragma once

#include "creatures/appearanceinstancefactory.h"
#include "game/playerdata.h"
#include "prey/preyhandlers.h"
#include "prey/preymessages.h"
#include "prey/preystorage.h"
#include "staticdata/staticdata.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"

#include <memory>
#include <string>
#include <vector>

namespace orvan::prey::test {

// Builds a session whose prey state is filled by decoding server messages instead of by setting
// fields. The constructor wires two storages, a clock, player data and the protocol handler
// together; deliver() then takes a message from hex through decoding to the matching handler
// method, which updates the storages that the views read. deliverWorldEntry() replays the usual
// opening sequence and can be run again on the same session. The clock starts at the fixed
// sessionSeconds, so time left in a message comes out the same on each run.
inline constexpr qint64 sessionSeconds = 1'800'000'000;

class TPreySession : public orvan::testsupport::TFakeGameSession
{
public:
    TPreySession()
    {
        staticdata::TStaticData data;
        // Only the first pair spells out its type; the list's element type is deduced from it and
        // the other braces convert to it. Messages name a creature by race id, so id 6 is what
        // ends up as the wolf's name in a tooltip.
        for (const auto& [race, name] : {std::pair<std::uint16_t, const char*>{1, "loop rat"},
                                         {2, "Bog Frog"},
                                         {3, "ash beetle"},
                                         {4, "fiendish boar"},
                                         {5, "cave bat"},
                                         {6, "grey wolf"}}) {
            staticdata::TMonsterInfo info;
            info.raceId = race;
            info.name = QString::fromLatin1(name);
            data.monsters.push_back(info);
        }
        staticdata::installStaticData(std::move(data));
        // The session's clockService and both storages share this one clock, so moving it through
        // pClock moves the time for all of them at once.
        pClock = testsupport::TSettableClockService::atSeconds(sessionSeconds);
        clockService = pClock;
        appearancesManager = orvan::test::TGeneratedAppearances::instance().manager();
        appearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(appearancesManager);
        playerData = std::make_shared<orvan::game::TPlayerData>();
        playerData->setReachedMain(true);
        preyStorage = std::make_shared<TPreyStorage>(pClock);
        preyHuntingTaskStorage = std::make_shared<TPreyHuntingTaskStorage>(pClock);
        // Built last, because it takes the two storages and the appearance factory. They are the
        // same objects the session exposes, so whatever a message changes is seen by the views.
        preyProtocolMessageHandler = std::make_shared<TPreyProtocolMessageHandler>(preyStorage, preyHuntingTaskStorage,
                                                                                   appearanceInstanceFactory);
    }

    // The stand-in's message of that hex, read as the client reads it and
    // handed to the prey handler.
    void deliver(const std::string& hex)
    {
        namespace pp = orvan::protobuf::protocol;
        const auto pMessage = readServerMessage(hex);
        auto& h = *preyProtocolMessageHandler;
        // The first extension found decides, and one call handles one message. A message with none
        // of these extensions is dropped without an error, so a new kind needs its own branch here
        // before delivering it has an effect.
        if (pMessage->HasExtension(pp::gameserver_message_prey_data))
            h.handlePreyDataMessage(pMessage->GetExtension(pp::gameserver_message_prey_data));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_time_left))
            h.handlePreyTimeLeftMessage(pMessage->GetExtension(pp::gameserver_message_prey_time_left));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_prices))
            h.handlePreyPricesMessage(pMessage->GetExtension(pp::gameserver_message_prey_prices));
        else if (pMessage->HasExtension(pp::gameserver_message_resource_balance))
            h.handleResourceBalanceMessage(pMessage->GetExtension(pp::gameserver_message_resource_balance));
        else if (pMessage->HasExtension(pp::gameserver_message_show_message_dialog))
            h.handleShowMessageDialogMessage(pMessage->GetExtension(pp::gameserver_message_show_message_dialog));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_hunting_task_data))
            h.handlePreyHuntingTaskDataMessage(pMessage->GetExtension(pp::gameserver_message_prey_hunting_task_data));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_hunting_task_base_data))
            h.handlePreyHuntingTaskBaseDataMessage(
                pMessage->GetExtension(pp::gameserver_message_prey_hunting_task_base_data));
    }

    // What the stand-in sends at the world entry.
    void deliverWorldEntry()
    {
        // Iterates over pointers, as listing the strings themselves would copy them into the
        // initializer list. The prey slots come first, then prices and time left, then the hunting
        // tasks with their base data ahead of the slots.
        for (const auto* hex : {&preyActiveRat, &preyGridOfNine, &preyLockedByStore, &preyPrices, &preyTimeLeftHour,
                                &preyTaskBaseData, &preyTaskSelectionGrid, &preyTaskRunning, &preyTaskExhausted})
            deliver(*hex);
    }

    // Keeps the settable type at hand next to the inherited clockService, which points to the same
    // object.
    std::shared_ptr<testsupport::TSettableClockService> pClock;
};

} // namespace orvan::prey::test
