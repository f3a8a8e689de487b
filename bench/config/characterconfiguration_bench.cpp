// A save writes all fifteen files of a character whenever anything changed.
// Its cost beyond the bare writes (building the JSON, the part loop, path
// handling) should stay small: compare with the same bytes written through
// QSaveFile alone.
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
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orvan::config;

// The number only names a folder below a fresh temporary one, so it cannot meet another
// character's files.
constexpr quint32 characterId = 4711;

// Makes a part that is given nothing but its key. Two of the manager's fifteen parts,
// "questtracking" and "wheelOfDestiny", come from here; the others are real storages.
std::shared_ptr<TCharacterConfigurationPlaceholder> benchPart(const char* key)
{
    return std::make_shared<TCharacterConfigurationPlaceholder>(QString::fromLatin1(key));
}

// Sidebar options with every list filled: many battle lists, containers and
// open widgets.
std::shared_ptr<TSidebarOptions> fullSidebarOptions()
{
    auto pOptions = std::make_shared<TSidebarOptions>();
    // Works on a local copy that is set back below: ids 0 to 19 are filled, and a list already
    // there under another id stays.
    TBattleListsOptions lists = pOptions->getBattleListsOptions();
    for (TBattleListID id = 0; id < 20; ++id) {
        TBattleListWidgetOptions list;
        list.name = QStringLiteral("List %1").arg(id);
        list.setSortOrder(EBattleListSortOrder::ByDistanceAscending);
        list.filters = {EBattleListWidgetFilterKey::HideNPCs, EBattleListWidgetFilterKey::HideMonsters,
                        EBattleListWidgetFilterKey::HidePartyMembers};
        lists[id] = list;
    }
    pOptions->setBattleListsOptions(lists);
    TContainersOptions containers;
    // Gives neighbours different values: container 0 gets 100 and true, container 1 gets 101 and
    // false, up to 115 and false for container 15.
    for (qint32 number = 0; number < 16; ++number)
        containers[number] = TWidgetOptions{100 + number, number % 2 == 0};
    pOptions->setOptionsForAllContainers(containers);
    TSidebarWidgetsManagerOptions layout;
    for (int sidebar = 0; sidebar < 4; ++sidebar) {
        QList<TSidebarWidgetEntry> entries;
        // Numbers run on across the sidebars: sidebar 0 takes containers 0 to 3 and sidebar 3
        // takes 12 to 15, so each of the sixteen containers above is placed exactly once.
        for (qint32 number = 0; number < 4; ++number)
            entries.append({EWidgetType::Container, sidebar * 4 + number});
        // The sidebar's index serves as the battle list's id, so lists 0 to 3 of the twenty are
        // open.
        entries.append({EWidgetType::BattleList, sidebar});
        entries.append({EWidgetType::Skills, 0});
        layout.sidebars.append(entries);
    }
    layout.leftSidebarCount = 2;
    pOptions->setSidebarWidgetsManagerOptions(layout);
    pOptions->setSidebarPanelsManagerOptions(
        {EPanelType::Minimap, EPanelType::InventoryStatus, EPanelType::HitpointsMana, EPanelType::Buttons});
    return pOptions;
}

// A whole character on a temporary folder, ready to save. The order of the members matters: they
// are initialized as declared, so the folder must come before the file helper that uses its path,
// and the storages before the manager that receives them. Destruction runs backwards, so the
// manager is gone before the folder is removed.
struct TBenchCharacter
{
    // Some storages are shared on purpose: item tracking, gain and waste and the manager get the
    // same price storage, and the hunting session gets the same progress storage as the manager.
    // The two null pointers for item tracking, like those for prices and gain and waste, leave out
    // collaborators that a save is measured without.
    TBenchCharacter()
        : pFiles(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
              QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()))
        , pSidebars(fullSidebarOptions())
        , pPrices(std::make_shared<orvan::cyclopedia::TItemPriceStorage>(nullptr))
        , pProgress(std::make_shared<orvan::cyclopedia::TProgressStorage>())
        , manager(pFiles, pPrices, std::make_shared<orvan::cyclopedia::TItemTrackingStorage>(nullptr, nullptr, pPrices),
                  benchPart("questtracking"), std::make_shared<orvan::cyclopedia::TGainWasteStorage>(pPrices, nullptr),
                  std::make_shared<orvan::cyclopedia::TImpactStorage>(),
                  std::make_shared<orvan::cyclopedia::TDamageInputStorage>(), pProgress,
                  std::make_shared<orvan::cyclopedia::THuntingSessionStorage>(pProgress),
                  std::make_shared<orvan::quickloot::TQuickLootBlackWhitelistStorage>(), pSidebars,
                  std::make_shared<TActionBarOptions>(), std::make_shared<orvan::game::TStatusbarStorage>(),
                  std::make_shared<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
                  std::make_shared<orvan::game::TOutfitDialogStorage>(), benchPart("wheelOfDestiny"))
    {
        // Gives the manager the id whose folder the saves go to; folder() builds its path from the
        // same id. The temporary folder is new, so no earlier files exist to be read.
        manager.loadConfigurationForCharacter(characterId);
    }

    QString folder() const { return base.path() + QStringLiteral("/characterdata/") + QString::number(characterId); }

    QTemporaryDir base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles;
    std::shared_ptr<TSidebarOptions> pSidebars;
    std::shared_ptr<orvan::cyclopedia::TItemPriceStorage> pPrices;
    std::shared_ptr<orvan::cyclopedia::TProgressStorage> pProgress;
    TCharacterConfigurationManager manager;
};

void BM_SaveCharacterConfiguration(benchmark::State& state)
{
    // Built before the loop, so neither the construction nor the first load is part of the
    // measured time.
    TBenchCharacter character;
    // Lives outside the loop because the height alternates: a start other than 10 gives 10, then
    // 11, then 10 again, so each pass differs from the one before. An object made anew in each
    // pass would repeat one value.
    TWidgetOptions prey;
    for (auto _ : state) {
        // One changed setting makes the save write every file.
        prey.contentHeight = prey.contentHeight == 10 ? 11 : 10;
        character.pSidebars->setPreyWidgetOptions(prey);
        character.manager.saveConfiguration();
    }
    // Looked at once after the loop: changes still unsaved here turn the result into an error
    // instead of a time.
    if (character.manager.hasUnsavedChanges())
        state.SkipWithError("the save did not complete");
}
BENCHMARK(BM_SaveCharacterConfiguration)->Unit(benchmark::kMicrosecond);

// The same fifteen files' bytes, written through QSaveFile only.
void BM_SaveSameBytesThroughQSaveFile(benchmark::State& state)
{
    TBenchCharacter character;
    // Changes a setting first, so that the one save below has something to write and leaves the
    // files to be copied.
    character.pSidebars->setPreyWidgetOptions(TWidgetOptions{10, true});
    character.manager.saveConfiguration();
    // Paths and contents stay in memory, so that the loop times writing without listing or
    // reading.
    std::vector<std::pair<QString, QByteArray>> files;
    const QDir folder(character.folder());
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::ReadOnly);
        files.emplace_back(folder.filePath(name), file.readAll());
    }
    // With another number of files the comparison with the full save would not hold. An error set
    // before the loop also keeps the loop from running.
    if (files.size() != 15)
        state.SkipWithError("expected fifteen files");
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            // Each pass replaces the same files: QSaveFile writes a temporary file, and commit()
            // renames it over the old one, so the folder does not grow from pass to pass.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                state.SkipWithError("write failed");
        }
    }
}
BENCHMARK(BM_SaveSameBytesThroughQSaveFile)->Unit(benchmark::kMicrosecond);

} // namespace
