// A session with a real per-character configuration (placeholders for the
// parts these tests do not read) and its own player data, for the panels,
// widgets and bars that read the character's settings: the one fake
// session, with the parts it hands out kept at hand.
#pragma once

#include "game/playerdata.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"

#include <memory>

namespace orvan::gamewindow::test {

class TCharacterSession : public orvan::testsupport::TFakeGameSession
{
public:
    // The skill wheel's part, when given, takes the placeholder's place.
    explicit TCharacterSession(const QString& basePath,
                               std::shared_ptr<orvan::config::ICharacterConfigurationBase> pSkillWheel = nullptr)
    {
        orvan::testsupport::TCharacterConfigurationParts parts;
        parts.sidebarOptions = m_pSidebarOptions;
        parts.statusbar = m_pStatusbar;
        parts.skillWheel = std::move(pSkillWheel);
        characterConfigurationManager = orvan::testsupport::makeCharacterConfigurationManager(basePath, parts);
        playerData = std::make_shared<orvan::game::TPlayerData>();
    }

    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions =
        std::make_shared<orvan::config::TSidebarOptions>();
    std::shared_ptr<orvan::game::TStatusbarStorage> m_pStatusbar = std::make_shared<orvan::game::TStatusbarStorage>();
};

} // namespace orvan::gamewindow::test
