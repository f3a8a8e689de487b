// A character configuration manager with every part in place and the
// analysers as placeholders, over the files of a test folder.
#pragma once

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"

#include <memory>

namespace orvan::gamewindow::test {

// pFiles goes straight into the manager's constructor, so the caller picks the folder. Each call
// makes new parts, so two managers made with the same pFiles have only that file helper in common.
inline std::shared_ptr<orvan::config::TCharacterConfigurationManager>
makeTestCharacterConfigurationManager(const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFiles)
{
    // Builds one placeholder from its key. The keys are plain ASCII, so fromLatin1 turns them into
    // a QString unchanged.
    const auto part = [](const char* key) {
        return std::make_shared<orvan::config::TCharacterConfigurationPlaceholder>(QString::fromLatin1(key));
    };
    // The parts are matched by position alone. Eight placeholders of one type stand in a row, so
    // exchanging two keys, such as "itemprices" and "itemtracking", would still build and only
    // show at run time.
    return std::make_shared<orvan::config::TCharacterConfigurationManager>(
        pFiles, part("itemprices"), part("itemtracking"), part("questtracking"), part("gainandwaste"),
        part("impactanalyser"), part("damageinputanalyser"), part("xpanalyser"), part("huntingsessionanalyser"),
        std::make_shared<orvan::quickloot::TQuickLootBlackWhitelistStorage>(),
        std::make_shared<orvan::config::TSidebarOptions>(), std::make_shared<orvan::config::TActionBarOptions>(),
        std::make_shared<orvan::game::TStatusbarStorage>(),
        std::make_shared<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
        std::make_shared<orvan::game::TOutfitDialogStorage>(), part("wheelOfDestiny"));
}

} // namespace orvan::gamewindow::test
