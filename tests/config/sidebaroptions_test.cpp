/*
 * Tests how the sidebar options are converted to and from JSON and how TSidebarOptions guards and
 * announces its state. The SidebarOptionRecords tests call the free conversion functions directly,
 * with inline JSON or hand-built records, to fix defaults, limits and name tables. The
 * SidebarOptions tests drive a whole object through fromJson, setters and battle list operations,
 * then compare getters, toJson and the emitted signals. Signal order is checked through
 * TSignalLog, which has to be attached before the action under test because it sees nothing
 * emitted earlier. Each test builds its own objects, so no state passes between them.
 */
#include "config/sidebaroptions.h"

#include "common/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvan::config;

namespace {

// Turns an inline literal into the object the readers expect. Parse errors are not reported:
// malformed text, or a top-level array, gives an empty object, so a typo in a literal makes the
// test run as if it had passed {}.
QJsonObject sidebarBlock(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Loads the JSON fixture from the test data directory. It uses EXPECT because gtest's ASSERT
// macros return without a value and so do not compile in a function that returns one; after a
// failed open or parse the caller goes on with an empty object.
QJsonObject handWrittenBlock()
{
    QFile file(orvan::testsupport::testDataPath(QStringLiteral("config/data/sidebars/sidebars.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return document.object();
}

// Records the signals of the options by name, in emission order.
class TSignalLog
{
public:
    // Connects to the signals of an object that has to exist already, so whatever its constructor
    // emits is not in the log. The kind-based signal widgetOptionsChanged is not connected, which
    // is why the exact sequences compared in the tests do not contain it; tests that care about it
    // use a QSignalSpy.
    explicit TSignalLog(TSidebarOptions& options)
    {
        using TSignal = void (TSidebarOptions::*)();
        // One array can hold these signals because they share the same signature without
        // parameters. Signals that carry an argument do not fit TSignal and are connected
        // separately below. A new signal without parameters needs a row here, or the sequence
        // checks will not notice it.
        const std::pair<TSignal, const char*> signalsByName[] = {
            {&TSidebarOptions::sidebarPanelsManagerOptionsChanged, "sidebarPanelsManagerOptionsChanged"},
            {&TSidebarOptions::sidebarPanelsOptionsChanged, "sidebarPanelsOptionsChanged"},
            {&TSidebarOptions::sidebarWidgetsManagerOptionsChanged, "sidebarWidgetsManagerOptionsChanged"},
            {&TSidebarOptions::preyWidgetOptionsChanged, "preyWidgetOptionsChanged"},
            {&TSidebarOptions::skillsWidgetOptionsChanged, "skillsWidgetOptionsChanged"},
            {&TSidebarOptions::spellListWidgetOptionsChanged, "spellListWidgetOptionsChanged"},
            {&TSidebarOptions::vipWidgetOptionsChanged, "vipWidgetOptionsChanged"},
            {&TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged,
             "huntingSessionAnalyserWidgetOptionsChanged"},
            {&TSidebarOptions::impactAnalyserWidgetOptionsChanged, "impactAnalyserWidgetOptionsChanged"},
            {&TSidebarOptions::damageInputAnalyserWidgetOptionsChanged, "damageInputAnalyserWidgetOptionsChanged"},
            {&TSidebarOptions::lootAnalyserWidgetOptionsChanged, "lootAnalyserWidgetOptionsChanged"},
            {&TSidebarOptions::wasteAnalyserWidgetOptionsChanged, "wasteAnalyserWidgetOptionsChanged"},
            {&TSidebarOptions::lootTrackerWidgetOptionsChanged, "lootTrackerWidgetOptionsChanged"},
            {&TSidebarOptions::progressAnalyserWidgetOptionsChanged, "progressAnalyserWidgetOptionsChanged"},
            {&TSidebarOptions::questTrackerWidgetOptionsChanged, "questTrackerWidgetOptionsChanged"},
            {&TSidebarOptions::bestiaryTrackerWidgetOptionsChanged, "bestiaryTrackerWidgetOptionsChanged"},
            {&TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged, "bosstiaryTrackerWidgetOptionsChanged"},
            {&TSidebarOptions::bossTrackerWidgetOptionsChanged, "bossTrackerWidgetOptionsChanged"},
            {&TSidebarOptions::npcTradeOptionsChanged, "npcTradeOptionsChanged"},
            {&TSidebarOptions::optionsForAllContainersChanged, "optionsForAllContainersChanged"},
            {&TSidebarOptions::unjustifiedPointsWidgetOptionsChanged, "unjustifiedPointsWidgetOptionsChanged"},
            {&TSidebarOptions::analyticsSelectorWidgetOptionsChanged, "analyticsSelectorWidgetOptionsChanged"},
            {&TSidebarOptions::depotSearchWidgetOptionsChanged, "depotSearchWidgetOptionsChanged"},
            {&TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged, "partyHuntAnalyserhWidgetOptionsChanged"},
            {&TSidebarOptions::imbuementTrackerWidgetOptionsChanged, "imbuementTrackerWidgetOptionsChanged"},
            {&TSidebarOptions::configurationChangedFromUserInput, "configurationChangedFromUserInput"},
        };
        for (const auto& [signal, name] : signalsByName) {
            // The name is copied into the lambda as a QString through an init capture, since a
            // structured binding cannot be captured by plain name before C++20. Sender and context
            // live in the same thread, so the slot runs during the emit and the log needs no event
            // loop.
            QObject::connect(&options, signal, &m_Context,
                             [this, name = QString::fromLatin1(name)] { m_Log.append(name); });
        }
        // The id becomes part of the entry, so a change of list 12 is logged as battleList12 and
        // tests can check which lists were announced and in what order.
        QObject::connect(&options, &TSidebarOptions::battleListWidgetOptionsChanged, &m_Context,
                         [this](TBattleListID id) { m_Log.append(QStringLiteral("battleList%1").arg(id)); });
        QObject::connect(&options, &TSidebarOptions::storedTacticsLoaded, &m_Context,
                         [this](const TTactics&) { m_Log.append(QStringLiteral("tactics")); });
    }

    const QStringList& log() const { return m_Log; }
    // Drops the entries but keeps the connections, so one log can check several operations in
    // turn.
    void clear() { m_Log.clear(); }

private:
    // Receiver context for the connections. Its destruction disconnects the lambdas, which hold a
    // pointer to this log, so the options may outlive the log. As a QObject it also makes the log
    // non-copyable, which keeps that pointer valid.
    QObject m_Context;
    QStringList m_Log;
};

} // namespace

TEST(SidebarOptionRecords, ZoomLevelIsWrittenInRoundedHundredthsAndReadClamped)
{
    struct TCase
    {
        // The halves are exact in binary, so the rounding rule shows: 0.125 gives 12.5 and is
        // written as 13, while -0.125 gives -12.5 and is written as -12. Ties go towards positive
        // infinity; rounding away from zero would give -13.
        float zoom;
        int written;
    } const cases[] = {{0.125F, 13}, {-0.125F, -12}, {1.5F, 150}, {0.0F, 0}};
    for (const TCase& c : cases) {
        TSidebarPanelsOptions options;
        options.minimapZoomLevel = c.zoom;
        EXPECT_EQ(sidebarPanelsOptionsToJson(options).value(QStringLiteral("minimapZoomLevel")).toInt(), c.written)
            << c.zoom;
    }
    // Reading divides by 100 and limits the result to -1.0 to 2.0: 250 would be 2.5 and becomes
    // 2.0, -300 would be -3.0 and becomes -1.0.
    EXPECT_FLOAT_EQ(sidebarPanelsOptionsFromJson(sidebarBlock(R"({"minimapZoomLevel": 250})")).minimapZoomLevel, 2.0F);
    EXPECT_FLOAT_EQ(sidebarPanelsOptionsFromJson(sidebarBlock(R"({"minimapZoomLevel": -300})")).minimapZoomLevel,
                    -1.0F);
}

TEST(SidebarOptionRecords, PanelsOptionsFallBackToTheReadingDefaults)
{
    // The defaults for absent members differ from the values of a newly constructed record, so
    // reading {} is not the same as default construction. Code that swaps one for the other
    // changes what users get from an incomplete block.
    const TSidebarPanelsOptions empty = sidebarPanelsOptionsFromJson({});
    EXPECT_EQ(empty.tactics.combatMode, 1);
    EXPECT_TRUE(empty.tactics.chaseModeEnabled);
    EXPECT_FALSE(empty.controlButtonsVisible); // a new record holds true
    EXPECT_FALSE(empty.minimizeInventory);

    // Combat mode is limited to 1 to 3 instead of falling back to a default: 7 becomes 3 and -4
    // becomes 1.
    const TSidebarPanelsOptions clamped = sidebarPanelsOptionsFromJson(sidebarBlock(R"({"combatMode": 7})"));
    EXPECT_EQ(clamped.tactics.combatMode, 3);
    EXPECT_EQ(sidebarPanelsOptionsFromJson(sidebarBlock(R"({"combatMode": -4})")).tactics.combatMode, 1);
    // Secure mode and PvP mode are neither written nor read.
    TSidebarPanelsOptions options;
    // Both values are set away from what the reader leaves in place, so a round trip that carried
    // them would show: they come back as true and 0, not as false and 3.
    options.tactics.secureModeEnabled = false;
    options.tactics.pvpMode = 3;
    const TSidebarPanelsOptions read = sidebarPanelsOptionsFromJson(sidebarPanelsOptionsToJson(options));
    EXPECT_TRUE(read.tactics.secureModeEnabled);
    EXPECT_EQ(read.tactics.pvpMode, 0);
}

TEST(SidebarOptionRecords, BattleListEntryReading)
{
    // The unknown first name is skipped, so byNameDescending takes the leading place. The second
    // place holds ByAgeAscending although the input names byAgeDescending there: the result has
    // two entries, and the later name does not reach it.
    const TBattleListWidgetOptions sorted = battleListWidgetOptionsFromJson(
        sidebarBlock(R"({"battleListSortOrder": ["byFoo", "byNameDescending", "byAgeDescending"]})"));
    EXPECT_EQ(sorted.sortOrder, (QList<EBattleListSortOrder>{EBattleListSortOrder::ByNameDescending,
                                                             EBattleListSortOrder::ByAgeAscending}));
    // Read without its members: height 0 (not 38) and filters shown.
    const TBattleListWidgetOptions bare = battleListWidgetOptionsFromJson({});
    EXPECT_EQ(bare.contentHeight, 0);
    EXPECT_TRUE(bare.showFilters);
    EXPECT_EQ(bare.sortOrder, (QList<EBattleListSortOrder>{EBattleListSortOrder::ByAgeAscending,
                                                           EBattleListSortOrder::ByAgeAscending}));
    // A negative height is raised to 0, the same value an absent height gives.
    EXPECT_EQ(battleListWidgetOptionsFromJson(sidebarBlock(R"({"contentHeight": -5})")).contentHeight, 0);

    // List ids are narrowed to eight bits: 300 - 256 = 44. A key that is not a number lands on id
    // 0, and a value that is not an object still creates its list, filled with the reading
    // defaults.
    const TBattleListsOptions lists =
        battleListsOptionsFromJson(sidebarBlock(R"({"300": {"name": "a"}, "abc": {"name": "b"}, "7": 5})"));
    ASSERT_EQ(lists.size(), 3U);
    EXPECT_EQ(lists.at(44).name, QStringLiteral("a"));
    EXPECT_EQ(lists.at(0).name, QStringLiteral("b"));
    EXPECT_EQ(lists.at(7), battleListWidgetOptionsFromJson({}));
}

TEST(SidebarOptionRecords, LayoutEntriesNeedKnownTypesAndIntegralInstances)
{
    // The first sidebar mixes entries that survive with entries that are dropped. A battle list
    // needs an integral instance, so the one without an instance and the one with 2.5 go; the
    // unknown type, the bare number and the numeric type go too. A VIP entry stays, but its
    // instance 3 is replaced by 0.
    const TSidebarWidgetsManagerOptions layout = sidebarWidgetsManagerOptionsFromJson(sidebarBlock(R"({
        "openWidgetsOrderPerSidebar": [
            [{"type": "battleList"}, {"type": "vip", "instance": 3}, {"type": "battleList", "instance": 2.5},
             {"type": "container", "instance": 4}, {"type": "nothing"}, 17, {"type": 1}],
            5, []
        ],
        "leftSidebarCount": 400})"));
    // A sidebar that is not an array still takes its place as an empty list, so the sidebars after
    // it keep their index.
    ASSERT_EQ(layout.sidebars.size(), 3);
    EXPECT_EQ(layout.sidebars[0], (QList<TSidebarWidgetEntry>{{EWidgetType::Vip, 0}, {EWidgetType::Container, 4}}));
    EXPECT_TRUE(layout.sidebars[1].isEmpty());
    EXPECT_TRUE(layout.sidebars[2].isEmpty());
    // The count is capped, not wrapped: 400 becomes 253, whereas the narrowing used for list ids
    // would have given 144.
    EXPECT_EQ(layout.leftSidebarCount, 253);

    // Kinds without a name vanish on writing; only battle lists and
    // containers carry an instance.
    TSidebarWidgetsManagerOptions withUnnamed;
    // The casts build entries for type values that have no name. All three have an instance set,
    // so it is the missing name that removes them and not a missing instance.
    withUnnamed.sidebars.append(QList<TSidebarWidgetEntry>{{static_cast<EWidgetType>(2), 1},
                                                           {static_cast<EWidgetType>(7), 1},
                                                           {static_cast<EWidgetType>(9), 1},
                                                           {EWidgetType::Skills, 5}});
    const QJsonArray written = sidebarWidgetsManagerOptionsToJson(withUnnamed)
                                   .value(QStringLiteral("openWidgetsOrderPerSidebar"))
                                   .toArray()
                                   .first()
                                   .toArray();
    // Has to be an ASSERT, because first() below is not allowed on an empty array.
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.first().toObject(), sidebarBlock(R"({"type": "skills"})"));
}

TEST(SidebarOptionRecords, NameArraysSkipUnknownNames)
{
    // Names are matched with case, so "Fishing" is skipped along with the number 3. The repeated
    // "fishing" collapses because the target is a set, leaving 2 for level and 16 for fishing.
    const TSkillsWidgetOptions skills = skillsWidgetOptionsFromJson(
        sidebarBlock(R"({"invisibleProgressBars": ["fishing", "Fishing", "level", "fishing", 3]})"));
    EXPECT_EQ(skills.hiddenProgressBars, (std::set<qint32>{2, 16}));
    // The panel order is a list, so in contrast to the set above the second "buttons" is kept and
    // the sequence of the input is preserved.
    EXPECT_EQ(panelsOrderFromJson(sidebarBlock(R"({"panelsOrder": ["buttons", "minimap", "buttons", "x"]})")),
              (TPanelsOrder{EPanelType::Buttons, EPanelType::Minimap, EPanelType::Buttons}));

    // Single values: unknown or mistyped names keep the defaults.
    const TCreatureTrackerWidgetOptions tracker =
        creatureTrackerWidgetOptionsFromJson(sidebarBlock(R"({"sortKey": "Remaining", "sortOrder": "descending"})"));
    EXPECT_EQ(tracker.sortKey, ECreatureTrackerSortKey::Name);
    EXPECT_EQ(tracker.sortOrder, ESortOrder::Descending);
    // The two fields have different defaults, Name for buying and Amount for selling. A number in
    // place of a name is treated like an unknown name.
    const TNpcTradeOptions trade =
        npcTradeOptionsFromJson(sidebarBlock(R"({"sortFieldWhenBuying": 1, "sortFieldWhenSelling": "x"})"));
    EXPECT_EQ(trade.sortFieldWhenBuying, ENpcTradeSortField::Name);
    EXPECT_EQ(trade.sortFieldWhenSelling, ENpcTradeSortField::Amount);
}

// The named sort fields are 0 to 3, so 4 is the first value without a name. Writing it throws,
// unlike a widget type without a name, which is left out silently.
TEST(SidebarOptionRecords, NpcTradeSortFieldWithoutNameCannotBeWritten)
{
    TNpcTradeOptions options;
    options.sortFieldWhenSelling = static_cast<ENpcTradeSortField>(4);
    EXPECT_THROW(npcTradeOptionsToJson(options), std::out_of_range);
}

// Every name table, value by value in table order: the name written for each
// value and the value read back from it, so two swapped names show.
TEST(SidebarOptionRecords, EveryNameTableWritesEachValueByItsOwnName)
{
    // Builds the expected JSON array from literals in the given order; QJsonArray equality depends
    // on order, so a swapped pair of names fails the comparison.
    const auto names = [](std::initializer_list<const char*> list) {
        QJsonArray array;
        for (const char* name : list)
            array.append(QString::fromLatin1(name));
        return array;
    };

    const QJsonArray panels = names({"minimap", "inventoryStatus", "hitpointManabar", "buttons"});
    const TPanelsOrder order{EPanelType(0), EPanelType(1), EPanelType(2), EPanelType(3)};
    EXPECT_EQ(panelsOrderToJson(order).value(QStringLiteral("panelsOrder")).toArray(), panels);
    EXPECT_EQ(panelsOrderFromJson(QJsonObject{{QStringLiteral("panelsOrder"), panels}}), order);

    // The numbers are written out instead of the enumerators, so renumbering the enum breaks this
    // test. They matter beyond this table, since other tests cast plain integers to EWidgetType.
    const std::pair<qint32, const char*> widgetTypes[] = {
        {0, "skills"},
        {1, "battleList"},
        {2, ""},
        {3, "vip"},
        {4, "unjustifiedPoints"},
        {5, "prey"},
        {6, "spellList"},
        {7, ""},
        {8, "container"},
        {9, ""},
        {10, "questTracker"},
        {11, "bestiaryTracker"},
        {12, "bosstiaryTracker"},
        {13, "bossCooldowns"},
        {14, "lootTracker"},
        {15, "xpAnalyser"},
        {16, "lootAnalyser"},
        {17, "wasteAnalyser"},
        {18, "impactAnalyser"},
        {19, "damageInputAnalyser"},
        {20, "huntingSessionAnalyser"},
        {21, "analyticsSelector"},
        {22, "partyHuntAnalyser"},
        {23, "imbuementTracker"},
    };
    for (const auto& [type, name] : widgetTypes) {
        EXPECT_EQ(widgetTypeName(EWidgetType(type)), QLatin1String(name)) << type;
        // Starts at a value outside the table, so a lookup that reports success without setting
        // its output fails the comparison. Entries with an empty name are checked in the writing
        // direction only.
        EWidgetType read = EWidgetType(-1);
        if (*name)
            EXPECT_TRUE(widgetTypeFromName(QLatin1String(name), read) && read == EWidgetType(type)) << name;
    }

    // The position in the array is the enum value: index 7 is byNameDescending. Inserting an
    // enumerator in the middle shifts every later pair.
    const char* const sortNames[] = {"byAgeAscending",       "byAgeDescending",      "byDistanceAscending",
                                     "byDistanceDescending", "byHitpointsAscending", "byHitpointsDescending",
                                     "byNameAscending",      "byNameDescending"};
    for (qint32 value = 0; value < 8; ++value) {
        TBattleListWidgetOptions list;
        // Sets the leading criterion, and the second place stays byAgeAscending. For value 7 the
        // written array is byNameDescending, byAgeAscending; for value 0 it is byAgeAscending
        // twice.
        list.setSortOrder(EBattleListSortOrder(value));
        const QJsonObject written = battleListWidgetOptionsToJson(list);
        EXPECT_EQ(written.value(QStringLiteral("battleListSortOrder")).toArray(),
                  names({sortNames[value], "byAgeAscending"}))
            << value;
        EXPECT_EQ(battleListWidgetOptionsFromJson(written).sortOrder.value(0), EBattleListSortOrder(value)) << value;
    }

    TBattleListWidgetOptions filtered;
    // Appends the filter keys 0 to 10 in ascending order, so the eleven names below have to stand
    // in enum order. A new filter needs a higher bound here and a name there.
    for (qint32 value = 0; value <= 10; ++value)
        filtered.filters.append(EBattleListWidgetFilterKey(value));
    const QJsonArray filterNames =
        names({"hidePlayers", "hideKnights", "hidePaladins", "hideDruids", "hideSorcerers", "hideNPCs", "hideMonsters",
               "hideNonSkulledPlayers", "hidePartyMembers", "hidePlayerSummons", "hideMembersOfOwnGuild"});
    EXPECT_EQ(battleListWidgetOptionsToJson(filtered).value(QStringLiteral("battleListFilters")).toArray(),
              filterNames);
    EXPECT_EQ(battleListWidgetOptionsFromJson(battleListWidgetOptionsToJson(filtered)).filters, filtered.filters);

    TSkillsWidgetOptions skills;
    // The ids have gaps, and the set iterates in ascending order, so the names are paired by
    // position: 1 is experience, 2 is level, 4 is magiclevel, up to 20 for offlinetraining. The
    // order in this initializer has no effect on the output.
    skills.hiddenProgressBars = {1, 2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 20};
    const QJsonArray barNames =
        names({"experience", "level", "magiclevel", "shielding", "distancefighting", "clubfighting", "swordfighting",
               "axefighting", "fistfighting", "fishing", "stamina", "offlinetraining"});
    EXPECT_EQ(skillsWidgetOptionsToJson(skills).value(QStringLiteral("invisibleProgressBars")).toArray(), barNames);
    EXPECT_EQ(skillsWidgetOptionsFromJson(skillsWidgetOptionsToJson(skills)).hiddenProgressBars,
              skills.hiddenProgressBars);

    TVipWidgetOptions vip;
    vip.sortOrder = {EVipSortOrder::ByName, EVipSortOrder::ByType, EVipSortOrder::ByState};
    EXPECT_EQ(vipWidgetOptionsToJson(vip).value(QStringLiteral("vipSortOrder")).toArray(),
              names({"byName", "byType", "byState"}));
    EXPECT_EQ(vipWidgetOptionsFromJson(vipWidgetOptionsToJson(vip)).sortOrder, vip.sortOrder);

    const char* const trackerKeys[] = {"name", "completion", "remaining"};
    const char* const orders[] = {"ascending", "descending"};
    for (qint32 key = 0; key < 3; ++key) {
        TCreatureTrackerWidgetOptions tracker;
        tracker.sortKey = ECreatureTrackerSortKey(key);
        // Alternates the direction with the key, giving ascending, descending, ascending, so both
        // direction names are covered without a second loop.
        tracker.sortOrder = ESortOrder(key % 2);
        const QJsonObject written = creatureTrackerWidgetOptionsToJson(tracker);
        EXPECT_EQ(written.value(QStringLiteral("sortKey")).toString(), QLatin1String(trackerKeys[key]));
        EXPECT_EQ(written.value(QStringLiteral("sortOrder")).toString(), QLatin1String(orders[key % 2]));
        EXPECT_EQ(creatureTrackerWidgetOptionsFromJson(written), tracker) << key;
    }

    const char* const bossKeys[] = {"remainingCooldown", "name"};
    for (qint32 key = 0; key < 2; ++key) {
        TBossTrackerWidgetOptions boss;
        boss.sortKey = EBossTrackerSortKey(key);
        const QJsonObject written = bossTrackerWidgetOptionsToJson(boss);
        EXPECT_EQ(written.value(QStringLiteral("sortKey")).toString(), QLatin1String(bossKeys[key]));
        EXPECT_EQ(bossTrackerWidgetOptionsFromJson(written), boss) << key;
    }

    const char* const tradeFields[] = {"name", "price", "weight", "amount"};
    for (qint32 field = 0; field < 4; ++field) {
        TNpcTradeOptions trade;
        trade.sortFieldWhenBuying = ENpcTradeSortField(field);
        // Runs the selling field opposite to the buying field. The pairs are 0 and 3, 1 and 2, 2
        // and 1, 3 and 0, so the two values differ in every pass and a mix-up of the two JSON keys
        // shows.
        trade.sortFieldWhenSelling = ENpcTradeSortField(3 - field);
        const QJsonObject written = npcTradeOptionsToJson(trade);
        EXPECT_EQ(written.value(QStringLiteral("sortFieldWhenBuying")).toString(), QLatin1String(tradeFields[field]));
        EXPECT_EQ(written.value(QStringLiteral("sortFieldWhenSelling")).toString(),
                  QLatin1String(tradeFields[3 - field]));
        EXPECT_EQ(npcTradeOptionsFromJson(written), trade) << field;
    }
}

TEST(SidebarOptions, NewObjectHasTheDefaultLayoutAndTwoBattleLists)
{
    TSidebarOptions options;
    EXPECT_EQ(options.configurationKey(), QStringLiteral("sidebars"));
    const TBattleListsOptions& lists = options.getBattleListsOptions();
    // The size is asserted first because at() throws for an id that is not there.
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_TRUE(lists.at(253).isPartyView);
    EXPECT_FALSE(lists.at(253).isPrimary);
    EXPECT_TRUE(lists.at(254).isPrimary);
    EXPECT_EQ(lists.at(253).contentHeight, 38);
    EXPECT_EQ(lists.at(254).contentHeight, 38);
    EXPECT_EQ(options.getSidebarWidgetsManagerOptions(), TSidebarOptions::defaultSidebarLayout());
    // The single entry refers to id 254, the primary list checked above. Layout and battle lists
    // are linked through this id, so the default of one cannot change without the other.
    EXPECT_EQ(options.getSidebarWidgetsManagerOptions().sidebars,
              (QList<QList<TSidebarWidgetEntry>>{{{EWidgetType::BattleList, 254}}}));
}

TEST(SidebarOptions, LoadNormalisesTheBattleLists)
{
    TSidebarOptions options;
    // A section that is not an object is handled like an empty one, and the two default lists are
    // put in place.
    options.fromJson(sidebarBlock(R"({"battleListsOptions": 3})"));
    EXPECT_EQ(options.getBattleListsOptions().size(), 2U);

    // When several lists claim a role, the lowest numeric id keeps it: 4 wins primary over 9, and
    // 9 wins party view over 20. The comparison is by number, since as text "20" would sort before
    // "9". Both roles are taken, so no default list is added and the size is 3.
    options.fromJson(sidebarBlock(R"({"battleListsOptions": {
        "9": {"isPrimary": true, "isPartyView": true, "name": "nine"},
        "4": {"isPrimary": true, "name": "four"},
        "20": {"isPartyView": true}}})"));
    const TBattleListsOptions& lists = options.getBattleListsOptions();
    ASSERT_EQ(lists.size(), 3U);
    EXPECT_TRUE(lists.at(4).isPrimary);
    EXPECT_FALSE(lists.at(9).isPrimary);
    EXPECT_TRUE(lists.at(9).isPartyView);
    EXPECT_FALSE(lists.at(20).isPartyView);
    EXPECT_EQ(options.getPrimaryBattleListOptions().name, QStringLiteral("four"));
}

TEST(SidebarOptions, HandWrittenBlockRoundTrips)
{
    const QJsonObject block = handWrittenBlock();
    TSidebarOptions options;
    options.fromJson(block);
    // Compares the whole block, so the fixture has to hold exactly the members that toJson writes,
    // with values inside the limits of the readers. A value that is clamped on reading, or an
    // extra key, would make the two sides differ.
    EXPECT_EQ(options.toJson(), block);

    // Reads single values back through the getters, because the round trip alone would also pass
    // if two fields were swapped in the same way on reading and writing.
    EXPECT_EQ(options.getSidebarPanelsManagerOptions(),
              (TPanelsOrder{EPanelType::HitpointsMana, EPanelType::Buttons, EPanelType::Minimap}));
    EXPECT_EQ(options.getSidebarWidgetsManagerOptions().leftSidebarCount, 1);
    EXPECT_EQ(options.getPrimaryBattleListOptions().name, QStringLiteral("Main"));
    EXPECT_EQ(options.getNpcTradeOptions().sortFieldWhenBuying, ENpcTradeSortField::Weight);
    EXPECT_EQ(options.getOptionsForAllContainers().at(3), (TWidgetOptions{40, false}));
    EXPECT_EQ(options.getImbuementTrackerWidgetOptions().contentHeight, 17);
}

TEST(SidebarOptions, MissingSectionsKeepTheirValuesExceptTheBattleLists)
{
    TSidebarOptions options;
    options.fromJson(handWrittenBlock());
    // The second load goes onto an object that is already filled. The empty prey object is a
    // present section and resets that record to its defaults, whereas the VIP value is an array
    // and leaves showGrouped as it was.
    options.fromJson(sidebarBlock(R"({"preyWidgetOptions": {}, "vipWidgetOptions": []})"));
    EXPECT_EQ(options.getPreyWidgetOptions(), TWidgetOptions{});
    EXPECT_TRUE(options.getVipWidgetOptions().showGrouped);
    EXPECT_EQ(options.getSidebarWidgetsManagerOptions().leftSidebarCount, 1);
    // The battle lists are rebuilt on every load: without their section the object returns to the
    // two default lists, and the primary list loses the name "Main" from the first load.
    EXPECT_EQ(options.getBattleListsOptions().size(), 2U);
    EXPECT_EQ(options.getPrimaryBattleListOptions().name, QString());
}

TEST(SidebarOptions, SettersSignalOnlyRealChangesWidgetSignalFirst)
{
    TSidebarOptions options;
    TSignalLog log(options);

    // These values equal what a new object holds, so the setters have to return without a signal,
    // including the general one.
    options.setLootTrackerWidgetOptions(TWidgetOptions{});
    options.setNpcTradeOptions(TNpcTradeOptions{});
    options.setSidebarWidgetsManagerOptions(TSidebarOptions::defaultSidebarLayout());
    EXPECT_TRUE(log.log().isEmpty()) << log.log().join(QLatin1Char(' ')).toStdString();

    options.setLootTrackerWidgetOptions(TWidgetOptions{10, true});
    TSkillsWidgetOptions skills;
    skills.hiddenProgressBars = {4};
    options.setSkillsWidgetOptions(skills);
    // The record is a default one, but the map gains a key, and that is enough to count as a
    // change.
    options.setOptionsForAllContainers({{1, TWidgetOptions{}}});
    // Each change is followed by its own configurationChangedFromUserInput; the notifications are
    // not gathered into one at the end.
    EXPECT_EQ(log.log(), (QStringList{"lootTrackerWidgetOptionsChanged", "configurationChangedFromUserInput",
                                      "skillsWidgetOptionsChanged", "configurationChangedFromUserInput",
                                      "optionsForAllContainersChanged", "configurationChangedFromUserInput"}));
    EXPECT_EQ(options.getLootTrackerWidgetOptions().contentHeight, 10);
}

TEST(SidebarOptions, PanelsOptionsCompareWithoutSecureAndPvpMode)
{
    TSidebarOptions options;
    TSignalLog log(options);
    TSidebarPanelsOptions panels;
    panels.tactics.secureModeEnabled = false;
    panels.tactics.pvpMode = 2;
    options.setSidebarPanelsOptions(panels);
    EXPECT_TRUE(log.log().isEmpty());

    // A new record does not hold combat mode 1, so this is a real change even though 1 is what
    // reading an empty block gives. It lets the whole record through, which is how the two modes
    // ignored by the comparison get stored.
    panels.tactics.combatMode = 1;
    options.setSidebarPanelsOptions(panels);
    EXPECT_EQ(log.log(), (QStringList{"sidebarPanelsOptionsChanged", "configurationChangedFromUserInput"}));
    EXPECT_FALSE(options.getSidebarPanelsOptions().tactics.secureModeEnabled);
    EXPECT_EQ(options.getSidebarPanelsOptions().tactics.pvpMode, 2);
}

TEST(SidebarOptions, LoadPublishesTacticsBeforeAnyChangeSignal)
{
    TSidebarOptions options;
    // The spy keeps the argument of the signal, whereas the log records just that it came, so both
    // are needed to check content and position.
    QSignalSpy tactics(&options, &TSidebarOptions::storedTacticsLoaded);
    TSignalLog log(options);
    options.fromJson(sidebarBlock(R"({"sidebarPanelsOptions": {"combatMode": 3, "chaseModeEnabled": false},
                                "battleListsOptions": {"12": {}}})"));
    ASSERT_EQ(tactics.count(), 1);
    const auto loaded = tactics.first().first().value<TTactics>();
    // The first two members come from the block. The last two stay true and 0, because secure mode
    // and PvP mode are not read.
    EXPECT_EQ(loaded, (TTactics{3, false, true, 0}));

    const QStringList& names = log.log();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), QStringLiteral("tactics"));
    // Widget signals arrive on loading even for sections the block does not have. The battle lists
    // are announced in ascending id order: 12 from the block, then 253 and 254, which were added
    // because list 12 claims neither role.
    EXPECT_EQ(names.mid(1, 6), (QStringList{"sidebarPanelsManagerOptionsChanged", "sidebarPanelsOptionsChanged",
                                            "sidebarWidgetsManagerOptionsChanged", "preyWidgetOptionsChanged",
                                            "battleList12", "battleList253"}));
    EXPECT_EQ(names.at(7), QStringLiteral("battleList254"));
    // Loading is not user input. A listener that saves on this signal would otherwise write the
    // configuration back after each load.
    EXPECT_FALSE(names.contains(QStringLiteral("configurationChangedFromUserInput")));
    EXPECT_TRUE(names.contains(QStringLiteral("imbuementTrackerWidgetOptionsChanged")));
}

TEST(SidebarOptions, BattleListOperations)
{
    TSidebarOptions options;
    TSignalLog log(options);

    options.setBattleListsOptions(options.getBattleListsOptions());
    EXPECT_TRUE(log.log().isEmpty());

    options.movePrimaryBattleListOptionsTo(5);
    // The moved list leaves 254 and is announced under its new id. The lists that remain are
    // signalled in ascending order, the vacated id gets no signal, and the operation ends with one
    // general signal.
    EXPECT_EQ(log.log(), (QStringList{"battleList5", "battleList253", "configurationChangedFromUserInput"}));
    EXPECT_EQ(options.getBattleListsOptions().count(254), 0U);
    EXPECT_TRUE(options.getBattleListsOptions().at(5).isPrimary);

    // The party view moves onto the primary list's key: the primary list
    // goes back to 254 first.
    log.clear();
    // Party view moves from 253 to 5, where the primary list now sits. Without the step back to
    // 254 the move would overwrite the primary list, and the primary getter would then throw.
    options.movePartyViewBattleListOptionsTo(5);
    const TBattleListsOptions& lists = options.getBattleListsOptions();
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_TRUE(lists.at(5).isPartyView);
    EXPECT_TRUE(lists.at(254).isPrimary);
    EXPECT_EQ(log.log(), (QStringList{"battleList5", "battleList254", "configurationChangedFromUserInput"}));

    log.clear();
    // Removal announces no list signal, just the general one. The primary list is not recreated
    // here as it is on loading, so the getter and the move throw until a primary list is set
    // again.
    options.removeBattleListWidgetOptions(254);
    EXPECT_EQ(log.log(), (QStringList{"configurationChangedFromUserInput"}));
    EXPECT_THROW(options.getPrimaryBattleListOptions(), std::runtime_error);
    EXPECT_THROW(options.movePrimaryBattleListOptionsTo(1), std::runtime_error);

    log.clear();
    TBattleListWidgetOptions primary;
    primary.isPrimary = true;
    options.setBattleListWidgetOptions(254, primary);
    // The same record is set twice on purpose: this setter does not compare, so the second call
    // signals again, in contrast to the setters that stay silent on equal values.
    options.setBattleListWidgetOptions(254, primary);
    EXPECT_EQ(log.log(), (QStringList{"battleList254", "configurationChangedFromUserInput", "battleList254",
                                      "configurationChangedFromUserInput"}));
}

TEST(SidebarOptions, EveryKindWithAPlainRecordIsStoredUnderItsKeyAndAnnouncedByKind)
{
    int plainKinds = 0;
    for (const TWidgetKind& kind : widgetKinds()) {
        // A null key marks a kind that has no plain record to store; it has to be skipped before
        // the key is used as a string below.
        if (!kind.optionsKey)
            continue;
        ++plainKinds;
        const auto type = static_cast<EWidgetType>(kind.type);
        // A new object and new spies for each kind keep the counts at exactly one and stop a
        // record of an earlier kind from hiding a wrong key.
        TSidebarOptions options;
        QSignalSpy byKind(&options, &TSidebarOptions::widgetOptionsChanged);
        QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
        // The height depends on the kind, for example 45 for type 5, so a record that ends up
        // under the key of another kind gives a wrong number.
        options.setWidgetOptions(type, TWidgetOptions{40 + kind.type, true});
        ASSERT_EQ(byKind.count(), 1) << kind.name;
        EXPECT_EQ(byKind.first().first().value<EWidgetType>(), type);
        EXPECT_EQ(changed.count(), 1);

        const QJsonObject stored = options.toJson().value(QLatin1String(kind.optionsKey)).toObject();
        EXPECT_EQ(stored.value(QStringLiteral("contentHeight")).toInt(), 40 + kind.type) << kind.optionsKey;

        // Loads a block holding this one section into a second object, which shows that reading
        // uses the same key as writing.
        TSidebarOptions loaded;
        loaded.fromJson(QJsonObject{{QLatin1String(kind.optionsKey), stored}});
        EXPECT_EQ(loaded.widgetOptions(type), (TWidgetOptions{40 + kind.type, true})) << kind.optionsKey;
    }
    // Guards the loop against passing with nothing checked. A kind that gains or loses its
    // optionsKey needs this number changed.
    EXPECT_EQ(plainKinds, 12);

    // The named accessors read the same records.
    TSidebarOptions options;
    options.setImpactAnalyserWidgetOptions(TWidgetOptions{7, false});
    EXPECT_EQ(options.widgetOptions(EWidgetType::ImpactAnalyser), (TWidgetOptions{7, false}));
    // The names differ here: the type XpAnalyser and the accessor for ProgressAnalyser refer to
    // one record.
    options.setWidgetOptions(EWidgetType::XpAnalyser, TWidgetOptions{8, true});
    EXPECT_EQ(options.getProgressAnalyserWidgetOptions(), (TWidgetOptions{8, true}));

    // A kind whose options have a record of their own keeps none here.
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    // Setting such a kind is ignored without an exception or a general signal, and reading it
    // returns a default record instead of the VIP options.
    options.setWidgetOptions(EWidgetType::Vip, TWidgetOptions{9, true});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(options.widgetOptions(EWidgetType::Vip), TWidgetOptions{});
}
