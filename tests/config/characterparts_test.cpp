/*
 * Checks how three configuration parts of a character read their JSON block and write it back: the
 * cyclopedia map, the quick loot lists and the action bars. Most tests feed a small block through
 * partBlock and fromJson to a fresh object, then compare its state, its toJson output and the
 * number of change signals. A QSignalSpy is attached before the calls under test, so its count
 * covers just what follows. The case tables show what becomes of values that are missing,
 * oversized or of the wrong type.
 */
#include "config/actionbaroptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
using orvan::quickloot::TQuickLootBlackWhitelistStorage;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

// Text that does not parse gives an empty object, so a typo in a block reads like {} and raises no
// error of its own.
QJsonObject partBlock(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

// Whole objects are compared, so a key too many fails as well: a new character has "areaID" but no
// "passage".
TEST(CyclopediaMapConfiguration, NewCharacterWritesTheDefaults)
{
    TCyclopediaMapCharacterConfigurationStorage storage;
    EXPECT_EQ(storage.configurationKey(), QStringLiteral("cyclopediaMapConfiguration"));
    EXPECT_EQ(storage.toJson(), partBlock(R"({"selectedMarkers": [], "surfaceView": true, "showNPCMarker": false,
        "showPassageMarker": false, "showHouseMarker": false, "showNavigation": true, "showDisplay": true,
        "showAreaAndSubAreaInfo": true, "shadingValue": 0, "areaID": 0})"));
}

TEST(CyclopediaMapConfiguration, ReadingAppliesEachKeyOnItsOwn)
{
    struct TCase
    {
        const char* block;
        // Signals expected from one fromJson call. Values that leave the default in place add
        // none, and neither does the marker list, even when it changes the set.
        int changes;
        // In the rows below, area 65537 is 65536 + 1 and reads as 1, its low 16 bits. A coordinate
        // that is absent or fractional reads as 0, and a passage of three zeros sends no signal.
        // With both keys in a block, each counts as a change and the passage can be read from the
        // selection.
        std::function<void(const TCyclopediaMapCharacterConfigurationStorage&)> check;
    } const cases[] = {
        {R"({"selectedMarkers": [1, 1, 2.5, "3"]})", 0,
         [](const auto& s) {
             // The repeated 1 collapses in the set, and 2.5 and "3" both read as 0 because neither
             // is an integer: four entries leave two.
             EXPECT_EQ(s.selectedMarkers, (std::unordered_set<qint32>{0, 1}));
         }},
        {R"({"showDisplay": 1})", 0, [](const auto& s) { EXPECT_TRUE(s.showDisplay); }},
        {R"({"showDisplay": false, "surfaceView": false, "shadingValue": 0.5})", 3,
         [](const auto& s) {
             EXPECT_FALSE(s.showDisplay);
             EXPECT_FALSE(s.surfaceView);
             EXPECT_FLOAT_EQ(s.shadingValue, 0.5F);
         }},
        {R"({"passage": {"x": 0, "y": 0, "z": 0}})", 0,
         [](const auto& s) { EXPECT_EQ(std::get<0>(s.selection()).areaId, 0); }},
        {R"({"passage": {"x": 32000, "y": 1.5}})", 1,
         [](const auto& s) { EXPECT_EQ(std::get<1>(s.selection()), TWorldMapCoordinate(32000, 0, 0)); }},
        {R"({"passage": {"z": 7}})", 1,
         [](const auto& s) { EXPECT_EQ(std::get<1>(s.selection()), TWorldMapCoordinate(0, 0, 7)); }},
        {R"({"areaID": 65537})", 1, [](const auto& s) { EXPECT_EQ(std::get<0>(s.selection()).areaId, 1); }},
        {R"({"areaID": 12, "passage": {"x": 5, "y": 6, "z": 7}})", 2,
         [](const auto& s) { EXPECT_EQ(std::get<1>(s.selection()), TWorldMapCoordinate(5, 6, 7)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.block);
        // A new storage for each row, so that changes are counted from the defaults and not from
        // the row before.
        TCyclopediaMapCharacterConfigurationStorage storage;
        QSignalSpy changed(&storage, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
        storage.fromJson(partBlock(c.block));
        EXPECT_EQ(changed.count(), c.changes);
        c.check(storage);
    }

    // The marker list adds to the symbols already shown.
    TCyclopediaMapCharacterConfigurationStorage shown;
    shown.selectedMarkers = {5};
    shown.fromJson(partBlock(R"({"selectedMarkers": [1]})"));
    EXPECT_EQ(shown.selectedMarkers, (std::unordered_set<qint32>{1, 5}));
}

// The passage is set first because a new storage writes an area: the two steps show the switch in
// both directions.
TEST(CyclopediaMapConfiguration, SelectionWritesOnlyOneOfAreaAndPassage)
{
    TCyclopediaMapCharacterConfigurationStorage storage;
    storage.setSelectedPassage(TWorldMapCoordinate(100, 200, 7));
    QJsonObject written = storage.toJson();
    EXPECT_FALSE(written.contains(QStringLiteral("areaID")));
    EXPECT_EQ(written.value(QStringLiteral("passage")).toObject(), partBlock(R"({"x": 100, "y": 200, "z": 7})"));

    storage.setSelectedArea(9);
    written = storage.toJson();
    EXPECT_FALSE(written.contains(QStringLiteral("passage")));
    EXPECT_EQ(written.value(QStringLiteral("areaID")).toInt(), 9);

    // The copy starts with area 0, so an equal block shows that 9 was really read.
    TCyclopediaMapCharacterConfigurationStorage copy;
    copy.fromJson(written);
    EXPECT_EQ(copy.toJson(), written);
}

TEST(LootBlackWhitelist, WhitelistBlockReadsAndWritesBack)
{
    TQuickLootBlackWhitelistStorage storage;
    EXPECT_EQ(storage.configurationKey(), QStringLiteral("lootBlackWhitelist"));
    QSignalSpy changed(&storage, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    storage.fromJson(partBlock(R"({"listType": "whitelist", "whitelistTypes": [1, 2, 3, 4, 5, 6, 7, 8]})"));
    // The mode and eight ids arrive with one signal, not one for each id.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.listMode, 1);
    EXPECT_EQ(storage.activeList(), (std::unordered_set<quint16>{1, 2, 3, 4, 5, 6, 7, 8}));

    const QJsonObject written = storage.toJson();
    EXPECT_EQ(written.value(QStringLiteral("listType")).toString(), QStringLiteral("whitelist"));
    EXPECT_EQ(written.value(QStringLiteral("blacklistTypes")).toArray(), QJsonArray());
    // Only the size is compared: the ids come from an unordered set, whose order in the array is
    // not fixed.
    EXPECT_EQ(written.value(QStringLiteral("whitelistTypes")).toArray().size(), 8);
}

TEST(LootBlackWhitelist, ReadingKeepsTheInactiveListAndCutsIds)
{
    TQuickLootBlackWhitelistStorage storage;
    // add works on the list in force: 40 goes to the blacklist, and 41 to the whitelist once the
    // mode is 1.
    storage.add(40);
    storage.listMode = 1;
    storage.add(41);
    // "Whitelist" is not "whitelist": the blacklist becomes active and is
    // emptied; the whitelist keeps 41 and gains what is read.
    storage.fromJson(partBlock(R"({"listType": "Whitelist", "blacklistTypes": [65537, "2", 3.5],
                                   "whitelistTypes": [42]})"));
    EXPECT_EQ(storage.listMode, 0);
    // 65537 is cut to 16 bits and gives 1; "2" and 3.5 are not integers and both give 0. The
    // earlier 40 is gone.
    EXPECT_EQ(storage.blacklist(), (std::unordered_set<quint16>{1, 0}));
    EXPECT_EQ(storage.whitelist(), (std::unordered_set<quint16>{41, 42}));

    // A block without "listType" keeps the mode in force and empties its list.
    TQuickLootBlackWhitelistStorage kept;
    kept.listMode = 1;
    kept.add(43);
    kept.fromJson(partBlock(R"({"blacklistTypes": [44]})"));
    EXPECT_EQ(kept.listMode, 1);
    EXPECT_TRUE(kept.whitelist().empty());
    // The inactive list is read too, whatever the mode.
    EXPECT_EQ(kept.blacklist(), (std::unordered_set<quint16>{44}));

    QJsonArray many;
    for (int id = 0; id < 600; ++id) {
        many.append(id);
    }
    TQuickLootBlackWhitelistStorage full;
    // 600 distinct ids exceed the limit of 500 for a list; reading drops the surplus without an
    // error.
    full.fromJson(QJsonObject{{QStringLiteral("blacklistTypes"), many}});
    EXPECT_EQ(full.blacklist().size(), 500U);
}

TEST(LootBlackWhitelist, OperationsActOnTheActiveListOnly)
{
    TQuickLootBlackWhitelistStorage storage;
    QSignalSpy changed(&storage, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(storage.add(7));
    EXPECT_FALSE(storage.add(7));
    storage.remove(8);
    // Only the first add changed anything: repeating 7 and removing the absent 8 send no signal.
    EXPECT_EQ(changed.count(), 1);
    storage.listMode = 1;
    EXPECT_FALSE(storage.contains(7));
    // 7 is in the blacklist while the whitelist is active, so this finds nothing to remove.
    storage.remove(7);
    EXPECT_EQ(changed.count(), 1);
    // All 500 fit although the blacklist holds 7: the limit applies to each list by itself. The
    // next add is refused, even with a new id.
    for (quint16 id = 0; id < 500; ++id) {
        ASSERT_TRUE(storage.add(id));
    }
    EXPECT_FALSE(storage.add(999));
    storage.clearActiveList();
    EXPECT_TRUE(storage.whitelist().empty());
    EXPECT_EQ(storage.blacklist(), (std::unordered_set<quint16>{7}));

    // Only mode 1 is the white list: any other mode works on the black list.
    storage.listMode = 2;
    EXPECT_TRUE(storage.contains(7));
    EXPECT_FALSE(storage.contains(0));
    // contains tolerates mode 2 but toJson throws, so a known mode must be set before writing.
    EXPECT_THROW(storage.toJson(), std::runtime_error);
}

// Bar keys are text turned into a number and cut to 8 bits: "258" is 256 + 2 and lands on bar 2,
// "260" on bar 4, and "x", which is no number, on bar 0.
TEST(ActionBarOptions, FirstVisibleButtonsRead)
{
    struct TCase
    {
        const char* block;
        std::map<int, int> expected; // bar -> button, checked over bars 0 .. 5
    } const cases[] = {
        {R"({"firstVisibleButtons": {"2": 5}})", {{2, 5}}},
        {R"({"firstVisibleButtons": {"258": 7}})", {{2, 7}}},
        {R"({"firstVisibleButtons": {"260": 7}})", {{4, 7}}},
        {R"({"firstVisibleButtons": {"x": 3}})", {{0, 3}}},
        {R"({"firstVisibleButtons": {"1": "9", "3": 2.5}})", {}},
        {R"({"firstVisibleButtons": 5})", {{1, 4}}},
        {R"({})", {{1, 4}}},
        {R"({"firstVisibleButtons": {}})", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.block);
        orvan::config::TActionBarOptions options;
        // The 4 on bar 1 tells a kept table from a replaced one: it survives when the section is
        // missing or not an object, while an empty object clears it.
        options.setFirstVisibleButton(1, 4);
        QSignalSpy changed(&options, &orvan::config::TActionBarOptions::configurationChangedFromUserInput);
        options.fromJson(partBlock(c.block));
        // Unlike the two storages above, reading here sends no signal.
        EXPECT_EQ(changed.count(), 0);
        for (int bar = 0; bar <= 5; ++bar) {
            const auto it = c.expected.find(bar);
            // A bar without an entry reads as 0, which is also what "9" and 2.5 leave behind.
            EXPECT_EQ(options.firstVisibleButton(static_cast<quint8>(bar)), it == c.expected.end() ? 0 : it->second)
                << bar;
        }
    }
}

TEST(ActionBarOptions, SettingAndWriting)
{
    orvan::config::TActionBarOptions options;
    EXPECT_EQ(options.configurationKey(), QStringLiteral("actionbars"));
    EXPECT_EQ(options.toJson(), partBlock(R"({"firstVisibleButtons": {}})"));
    QSignalSpy changed(&options, &orvan::config::TActionBarOptions::configurationChangedFromUserInput);
    options.setFirstVisibleButton(3, 0);
    options.setFirstVisibleButton(3, 0);
    options.setFirstVisibleButton(4, 12);
    options.setFirstVisibleButton(1, 0);
    // Bar 3 read as 0 before it was set, yet the first setting stores an entry and signals; only
    // the repeat is silent. The stored zeros of bars 1 and 3 are therefore written as well.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(options.toJson(), partBlock(R"({"firstVisibleButtons": {"1": 0, "3": 0, "4": 12}})"));
}
