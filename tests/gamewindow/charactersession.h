// A session with a real per-character configuration (placeholders for the
// parts these tests do not read) and its own player data, for the panels,
// widgets and bars that read the character's settings.
#pragma once

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/statusbarsettingsstorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/nullgamesession.h"

#include <QDir>

#include <memory>

namespace orvan::gamewindow::test {

// The data members are public so that a test can change a setting through the session and watch
// the code under test react, as the status bar test does with m_pStatusbar.
class TCharacterSession : public orvan::testsupport::TNullGameSession
{
public:
    // basePath is the folder the manager's file helper works on. The manager is made in the body,
    // after the default member initialisers have run, so m_pSidebarOptions and m_pStatusbar
    // already point to objects when they are passed on.
    explicit TCharacterSession(const QString& basePath)
    {
        const auto part = [](const char* key) {
            return std::make_shared<orvan::config::TCharacterConfigurationPlaceholder>(QString::fromLatin1(key));
        };
        // The sidebar options and the status bar storage are the session's own members, not fresh
        // objects as the other parts are. A change made through those members therefore reaches
        // the same objects that the manager was given.
        m_pManager = std::make_shared<orvan::config::TCharacterConfigurationManager>(
            std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(basePath),
                                                                    std::make_shared<::shared::TFileSystemHelper>()),
            part("itemprices"), part("itemtracking"), part("questtracking"), part("gainandwaste"),
            part("impactanalyser"), part("damageinputanalyser"), part("xpanalyser"), part("huntingsessionanalyser"),
            std::make_shared<orvan::quickloot::TQuickLootBlackWhitelistStorage>(), m_pSidebarOptions,
            std::make_shared<orvan::config::TActionBarOptions>(), m_pStatusbar,
            std::make_shared<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
            std::make_shared<orvan::game::TOutfitDialogStorage>(), part("wheelOfDestiny"));
    }

    std::shared_ptr<orvan::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return m_pManager;
    }
    // The player data is not tied to the manager here; the two are reached through separate
    // getters.
    std::shared_ptr<orvan::game::TPlayerData> getPlayerData() const override { return m_pPlayerData; }

    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions =
        std::make_shared<orvan::config::TSidebarOptions>();
    // Handed to the manager in the constructor. Pointing this member to another storage later
    // would leave the manager with the first one, so change the storage's content instead.
    std::shared_ptr<orvan::game::TStatusbarStorage> m_pStatusbar = std::make_shared<orvan::game::TStatusbarStorage>();
    std::shared_ptr<orvan::game::TPlayerData> m_pPlayerData = std::make_shared<orvan::game::TPlayerData>();
    // Has no initialiser of its own: it is null until the constructor's body assigns it.
    std::shared_ptr<orvan::config::TCharacterConfigurationManager> m_pManager;
};

} // namespace orvan::gamewindow::test
