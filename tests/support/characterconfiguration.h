// A character configuration manager with every part in place, the analysers
// without appearances and the parts of other areas as placeholders, over the
// files of a test folder. The parts a test reads or changes it hands in; the
// others are made fresh.
#pragma once

#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>

#include <memory>

namespace orvan::testsupport {

// The parts a test wants to hold on to. A null pointer means that
// makeCharacterConfigurationManager() fills the place itself, so a test sets just the members it
// reads or changes.
struct TCharacterConfigurationParts
{
    std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage> lootLists;
    std::shared_ptr<orvan::config::TSidebarOptions> sidebarOptions;
    std::shared_ptr<orvan::config::TActionBarOptions> actionBarOptions;
    std::shared_ptr<orvan::game::TStatusbarStorage> statusbar;
    // The skill wheel's part; a placeholder when not given.
    std::shared_ptr<orvan::config::ICharacterConfigurationBase> skillWheel;
    // Also handed to the item tracking and gain and waste storages made here, so all of them see
    // the prices the test sets.
    std::shared_ptr<orvan::cyclopedia::TItemPriceStorage> itemPrices;
    // Also the progress that the hunting session storage is built on.
    std::shared_ptr<orvan::cyclopedia::TProgressStorage> progress;
    // The quest log's part; a placeholder when not given.
    std::shared_ptr<orvan::config::ICharacterConfigurationBase> questTracking;
    // A storage handed in keeps the prices it was built with; to agree with the manager, it should
    // be given the same object as itemPrices.
    std::shared_ptr<orvan::cyclopedia::TItemTrackingStorage> itemTracking;
};

// Returns the given part or a new one. It suits parts that can be made without arguments; those
// that need some are made in place below.
template <typename T>
std::shared_ptr<T> orFresh(const std::shared_ptr<T>& pPart)
{
    return pPart ? pPart : std::make_shared<T>();
}

inline std::shared_ptr<orvan::config::TCharacterConfigurationManager>
makeCharacterConfigurationManager(const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFiles,
                                  const TCharacterConfigurationParts& parts = {})
{
    // Makes a placeholder that stands under the given key where no real part is used.
    const auto part = [](const char* key) {
        return std::make_shared<orvan::config::TCharacterConfigurationPlaceholder>(QString::fromLatin1(key));
    };
    // Settled once, before the manager is made, because several storages below take it. Making it
    // separately for each would leave them with different prices.
    const auto pPrices =
        parts.itemPrices ? parts.itemPrices : std::make_shared<orvan::cyclopedia::TItemPriceStorage>(nullptr);
    // Held in a variable for the same reason: the manager and the hunting session storage must
    // share one object, and a second orFresh() call on a null part would make another.
    const auto pProgress = orFresh(parts.progress);
    // The constructor takes the parts by position, and several are pointers to a common base, so
    // two of those swapped, such as quest tracking and skill wheel, would still compile.
    return std::make_shared<orvan::config::TCharacterConfigurationManager>(
        pFiles, pPrices,
        parts.itemTracking ? parts.itemTracking
                           : std::make_shared<orvan::cyclopedia::TItemTrackingStorage>(nullptr, nullptr, pPrices),
        parts.questTracking ? parts.questTracking : part("questtracking"),
        std::make_shared<orvan::cyclopedia::TGainWasteStorage>(pPrices, nullptr),
        std::make_shared<orvan::cyclopedia::TImpactStorage>(),
        std::make_shared<orvan::cyclopedia::TDamageInputStorage>(), pProgress,
        std::make_shared<orvan::cyclopedia::THuntingSessionStorage>(pProgress), orFresh(parts.lootLists),
        orFresh(parts.sidebarOptions), orFresh(parts.actionBarOptions), orFresh(parts.statusbar),
        std::make_shared<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
        std::make_shared<orvan::game::TOutfitDialogStorage>(),
        parts.skillWheel ? parts.skillWheel : part("wheelOfDestiny"));
}

// Over the files of the folder.
inline std::shared_ptr<orvan::config::TCharacterConfigurationManager>
makeCharacterConfigurationManager(const QString& folder, const TCharacterConfigurationParts& parts = {})
{
    // Wraps the folder in a file system helper of its own and leaves the rest to the overload
    // above, so both ways give the same defaults.
    return makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
                                                 QDir(folder), std::make_shared<::shared::TFileSystemHelper>()),
                                             parts);
}

} // namespace orvan::testsupport
