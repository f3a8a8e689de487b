/*
 * Converts the option records of the sidebars and their widgets to JSON objects and back, and
 * compares such records for equality. Enumerated values are stored as names, not numbers, through
 * small tables that serve both directions. A pair of functions handles each record: the writer
 * fills an object and adds the common height and maximized state, and the reader starts from a
 * default record and replaces its members. Readers are lenient, dropping unknown names or falling
 * back to defaults, so a damaged entry does not spoil the rest. The tables and the key strings are
 * the stored format: changing one side alone loses users' settings.
 */
#include "config/sidebaroptionrecords.h"

#include "config/jsonvalues.h"
#include "shared/json/jsonvalidator.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QtMath>

#include <limits>
#include <stdexcept>

namespace orvan::config {

namespace {

// One row of a name table. The number is the value of the matching enumerator, reached by a cast,
// so it has to stay in step with the enumeration; the text is what the file holds, so changing it
// makes entries already stored unknown.
struct TSidebarName
{
    qint32 value;
    const char* name;
};

const TSidebarName panelNames[] = {{0, "minimap"}, {1, "inventoryStatus"}, {2, "hitpointManabar"}, {3, "buttons"}};

const TSidebarName battleListSortNames[] = {
    {0, "byAgeAscending"},       {1, "byAgeDescending"},       {2, "byDistanceAscending"}, {3, "byDistanceDescending"},
    {4, "byHitpointsAscending"}, {5, "byHitpointsDescending"}, {6, "byNameAscending"},     {7, "byNameDescending"},
};

const TSidebarName battleListFilterNames[] = {
    {0, "hidePlayers"},      {1, "hideKnights"},       {2, "hidePaladins"},           {3, "hideDruids"},
    {4, "hideSorcerers"},    {5, "hideNPCs"},          {6, "hideMonsters"},           {7, "hideNonSkulledPlayers"},
    {8, "hidePartyMembers"}, {9, "hidePlayerSummons"}, {10, "hideMembersOfOwnGuild"},
};

// These numbers are used as plain integers, without an enumeration, and have gaps. A number
// without a row, such as 3, is dropped when the list is written.
const TSidebarName progressBarNames[] = {
    {1, "experience"},        {2, "level"},         {4, "magiclevel"},     {10, "shielding"},
    {11, "distancefighting"}, {12, "clubfighting"}, {13, "swordfighting"}, {14, "axefighting"},
    {15, "fistfighting"},     {16, "fishing"},      {19, "stamina"},       {20, "offlinetraining"},
};

const TSidebarName vipSortNames[] = {{0, "byName"}, {1, "byType"}, {2, "byState"}};
const TSidebarName creatureTrackerSortKeyNames[] = {{0, "name"}, {1, "completion"}, {2, "remaining"}};
// Shared by sort directions in general; the tables around it each belong to one widget's own sort
// field or key.
const TSidebarName sortOrderNames[] = {{0, "ascending"}, {1, "descending"}};
const TSidebarName bossTrackerSortKeyNames[] = {{0, "remainingCooldown"}, {1, "name"}};
const TSidebarName npcTradeSortFieldNames[] = {{0, "name"}, {1, "price"}, {2, "weight"}, {3, "amount"}};

// The table's length is deduced from the array reference, so adding a row needs no other change.
// The first row with the number wins, and an empty string means that there is none.
template <std::size_t N>
QString sidebarNameOf(const TSidebarName (&table)[N], qint32 value)
{
    for (const TSidebarName& entry : table) {
        if (entry.value == value) {
            return QString::fromLatin1(entry.name);
        }
    }
    return {};
}

// The comparison is exact, including letter case. On failure the output is left untouched, so
// callers have to look at the result before using it.
template <std::size_t N>
bool sidebarValueOf(const TSidebarName (&table)[N], const QString& name, qint32& value)
{
    for (const TSidebarName& entry : table) {
        if (name == QLatin1String(entry.name)) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

// Names of the values in stored order; values without a name are left out.
template <typename TValue, std::size_t N, typename TContainer>
QJsonArray sidebarNamesToJson(const TSidebarName (&table)[N], const TContainer& values)
{
    QJsonArray array;
    // The array follows the container's own iteration order, so it carries a meaningful order only
    // when the container has one.
    for (const TValue value : values) {
        const QString name = sidebarNameOf(table, static_cast<qint32>(value));
        if (!name.isEmpty()) {
            array.append(name);
        }
    }
    return array;
}

// The known names of an array member in order, duplicates kept.
template <typename TValue, std::size_t N>
QList<TValue> sidebarNamesFromJson(const TSidebarName (&table)[N], const QJsonObject& object, const QString& key)
{
    QList<TValue> values;
    // toString gives an empty string for an element that is not text, and no table holds an empty
    // name, so numbers, nulls and objects are skipped just like unknown names. For the panels,
    // ["minimap", 7, "foo", "buttons"] yields the values 0 and 3.
    for (const QJsonValue& element : ::shared::readJsonArray(object, key)) {
        qint32 value = 0;
        if (sidebarValueOf(table, element.toString(), value)) {
            values.append(static_cast<TValue>(value));
        }
    }
    return values;
}

// Writes the two members that the widget records have in common. Widget writers call it so that
// their keys stay the same as those readCommon looks for.
void writeCommon(QJsonObject& object, qint32 contentHeight, bool contentMaximized)
{
    object.insert(QStringLiteral("contentHeight"), contentHeight);
    object.insert(QStringLiteral("contentMaximized"), contentMaximized);
}

// A template, so that it accepts any record having these two members, whether or not the records
// share a base class. It overwrites both, so an object without the keys yields a height of 0 and a
// maximized widget.
template <typename TRecord>
void readCommon(const QJsonObject& object, TRecord& record)
{
    record.contentHeight =
        ::shared::readJsonInt(object, QStringLiteral("contentHeight"), 0, std::numeric_limits<int>::max(), 0);
    record.contentMaximized = ::shared::readJsonBool(object, QStringLiteral("contentMaximized"), true);
}

bool readFlag(const QJsonObject& object, const char* key, bool defaultValue)
{
    return ::shared::readJsonBool(object, QString::fromLatin1(key), defaultValue);
}

// A single enumerated value, converted to a string without a type check.
template <typename TValue, std::size_t N>
TValue sidebarValueFromJson(const TSidebarName (&table)[N], const QJsonValue& value, TValue fallback)
{
    qint32 number = 0;
    // A missing key or a value that is not text becomes an empty string, matches no row and so
    // gives the fallback. The enumeration type is deduced from that fallback.
    return sidebarValueOf(table, value.toString(), number) ? static_cast<TValue>(number) : fallback;
}

// Leaves the key out when the value has no name. The reader then finds nothing under it and uses
// its fallback, so an unnamed value turns into the default after a reload.
template <typename TValue, std::size_t N>
void writeSidebarValue(QJsonObject& object, const char* key, const TSidebarName (&table)[N], TValue value)
{
    const QString name = sidebarNameOf(table, static_cast<qint32>(value));
    if (!name.isEmpty()) {
        object.insert(QString::fromLatin1(key), name);
    }
}

// Stricter than writeSidebarValue: a field without a name raises an exception instead of being
// left out, so storing the trade options fails as a whole.
QString npcTradeSortFieldName(ENpcTradeSortField field)
{
    const QString name = sidebarNameOf(npcTradeSortFieldNames, static_cast<qint32>(field));
    if (name.isEmpty()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return name;
}

} // namespace

// The single table behind the name lookups in both directions. Lookups take the first matching
// row, so numbers and names have to be unique. It is built on the first call and never changes
// afterwards, so callers may keep the reference.
const std::vector<TWidgetKind>& widgetKinds()
{
    // A new widget kind is one row here: its stored name, where its plain
    // options are stored, and the hotkey action that opens and closes it.
    static const std::vector<TWidgetKind> kinds{
        {0, "skills", nullptr, "ToggleSkillsWidget"},
        {1, "battleList", nullptr, "ToggleBattlelist"},
        // The party's battle list is a battle list; only its hotkey has a number of its own.
        {2, nullptr, nullptr, "TogglePartyBattlelist"},
        {3, "vip", nullptr, "ToggleVipWidget"},
        {4, "unjustifiedPoints", "unjustifiedPointsOptions", nullptr},
        {5, "prey", "preyWidgetOptions", "TogglePreyWidget"},
        {6, "spellList", nullptr, "ToggleSpellListWidget"},
        {8, "container", nullptr, nullptr},
        {10, "questTracker", "questTrackerWidgetOptions", "ToggleQuestTrackerWidget"},
        {11, "bestiaryTracker", nullptr, "ToggleBestiaryTrackerWidget"},
        {12, "bosstiaryTracker", nullptr, "ToggleBosstiaryTrackerWidget"},
        {13, "bossCooldowns", nullptr, "ToggleBossCooldownsWidget"},
        {14, "lootTracker", "lootTrackerWidgetOptions", "ToggleLootTrackerWidget"},
        {15, "xpAnalyser", "xpAnalyserWidgetOptions", "ToggleXPAnalyserWidget"},
        {16, "lootAnalyser", "lootAnalyserWidgetOptions", "ToggleLootAnalyserWidget"},
        {17, "wasteAnalyser", "supplyAnalyserWidgetOptions", "ToggleSupplyAnalyserWidget"},
        {18, "impactAnalyser", "impactAnalyserWidgetOptions", "ToggleImpactAnalyserWidget"},
        {19, "damageInputAnalyser", "damageInputAnalyserWidgetOptions", "ToggleDamageInputAnalyserWidget"},
        {20, "huntingSessionAnalyser", "huntingSessionAnalyserWidgetOptions", "ToggleHuntingSessionAnalyserWidget"},
        {21, "analyticsSelector", "analyticsSelectorOptions", "ToggleAnalyticsSelectorWidget"},
        {22, "partyHuntAnalyser", "partyHuntAnalyserOptions", "PartyHuntAnalyserWidget"},
        {23, "imbuementTracker", nullptr, "ImbuementTrackerWidget"},
    };
    return kinds;
}

// Empty for a number without a row, such as 7, and for a row without a name, such as 2. The
// sidebar writer takes an empty name as the sign to leave the widget out.
QString widgetTypeName(EWidgetType type)
{
    for (const TWidgetKind& kind : widgetKinds()) {
        if (kind.type == static_cast<qint32>(type) && kind.name) {
            return QString::fromLatin1(kind.name);
        }
    }
    return {};
}

bool widgetTypeFromName(const QString& name, EWidgetType& type)
{
    for (const TWidgetKind& kind : widgetKinds()) {
        // The null test has to come first, as the party row has no name to compare with.
        if (kind.name && name == QLatin1String(kind.name)) {
            type = static_cast<EWidgetType>(kind.type);
            return true;
        }
    }
    return false;
}

// Decides for the sidebar writer and reader alike whether an entry carries an instance number.
// Adding a type here makes entries stored earlier without a number unreadable, as the reader drops
// them.
bool widgetTypeHasInstance(EWidgetType type)
{
    return type == EWidgetType::BattleList || type == EWidgetType::Container;
}

// The comparisons from here on list their members by hand. A new member has to be added to its
// record's comparison as well as to the writer and the reader, or two records that differ in it
// still count as equal.
bool TWidgetOptions::operator==(const TWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized;
}

bool TTactics::operator==(const TTactics& other) const
{
    return combatMode == other.combatMode && chaseModeEnabled == other.chaseModeEnabled &&
           secureModeEnabled == other.secureModeEnabled && pvpMode == other.pvpMode;
}

// The zoom level is compared exactly, while storing rounds it to hundredths. A level of 0.333 is
// stored as 33 and comes back as 0.33, so the reloaded record is not equal to the one that was
// saved.
bool TSidebarPanelsOptions::operator==(const TSidebarPanelsOptions& other) const
{
    return minimapZoomLevel == other.minimapZoomLevel && controlButtonsVisible == other.controlButtonsVisible &&
           minimizeInventory == other.minimizeInventory && tactics == other.tactics;
}

// Compares the instance for all widget types, although it is stored only for those that
// widgetTypeHasInstance names. For the other types it should keep its initial value, or an entry
// will not equal itself after a reload.
bool TSidebarWidgetEntry::operator==(const TSidebarWidgetEntry& other) const
{
    return widgetType == other.widgetType && instance == other.instance;
}

// The order of the sidebars and the order of the widgets in them both count, as that order is the
// content of this record.
bool TSidebarWidgetsManagerOptions::operator==(const TSidebarWidgetsManagerOptions& other) const
{
    return sidebars == other.sidebars && leftSidebarCount == other.leftSidebarCount;
}

// Replaces the whole list with the chosen order followed by ascending age, so the list has two
// elements after each call. Choosing ByNameAscending gives {ByNameAscending, ByAgeAscending};
// choosing ByAgeAscending gives that order twice, and the duplicate is stored as well.
void TBattleListWidgetOptions::setSortOrder(EBattleListSortOrder order)
{
    sortOrder = {order, EBattleListSortOrder::ByAgeAscending};
}

// The sort order is compared as a whole list, so its second element counts as well as the chosen
// first one.
bool TBattleListWidgetOptions::operator==(const TBattleListWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           showFilters == other.showFilters && isPartyView == other.isPartyView && isPrimary == other.isPrimary &&
           name == other.name && sortOrder == other.sortOrder && filters == other.filters;
}

bool TSkillsWidgetOptions::operator==(const TSkillsWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           hiddenProgressBars == other.hiddenProgressBars;
}

// With this many flags a forgotten one is easy to miss; the order here follows the writer's, which
// makes it simple to check the two against each other.
bool TSpellListWidgetOptions::operator==(const TSpellListWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           showOnlyCurrentVocation == other.showOnlyCurrentVocation &&
           showOnlyCurrentLevel == other.showOnlyCurrentLevel && showUnknownSpells == other.showUnknownSpells &&
           showDruidSpells == other.showDruidSpells && showKnightSpells == other.showKnightSpells &&
           showPaladinSpells == other.showPaladinSpells && showSorcererSpells == other.showSorcererSpells &&
           showAttackSpellGroup == other.showAttackSpellGroup && showHealingSpellGroup == other.showHealingSpellGroup &&
           showSupportSpellGroup == other.showSupportSpellGroup &&
           showPremiumOnlySpells == other.showPremiumOnlySpells && showFreeSpells == other.showFreeSpells;
}

bool TVipWidgetOptions::operator==(const TVipWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           sortOrder == other.sortOrder && hideOfflineVips == other.hideOfflineVips && showGrouped == other.showGrouped;
}

bool TCreatureTrackerWidgetOptions::operator==(const TCreatureTrackerWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           sortKey == other.sortKey && sortOrder == other.sortOrder;
}

bool TBossTrackerWidgetOptions::operator==(const TBossTrackerWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           sortKey == other.sortKey;
}

bool TNpcTradeOptions::operator==(const TNpcTradeOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           allowSellingEquippedItems == other.allowSellingEquippedItems &&
           ignoreCapacityWhenBuying == other.ignoreCapacityWhenBuying &&
           purchaseShoppingBagWhenBuying == other.purchaseShoppingBagWhenBuying &&
           showNameFilter == other.showNameFilter &&
           allowLargeTradesWithoutWarning == other.allowLargeTradesWithoutWarning &&
           sortFieldWhenBuying == other.sortFieldWhenBuying && sortFieldWhenSelling == other.sortFieldWhenSelling;
}

bool TDepotSearchWidgetOptions::operator==(const TDepotSearchWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           showLockerOnly == other.showLockerOnly;
}

bool TImbuementTrackerWidgetOptions::operator==(const TImbuementTrackerWidgetOptions& other) const
{
    return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized &&
           showAlmostGone == other.showAlmostGone && showUsed == other.showUsed &&
           showAlmostNew == other.showAlmostNew && showEmptySlots == other.showEmptySlots;
}

// The values 0 and 3 become {"panelsOrder": ["minimap", "buttons"]}. The list is wrapped in an
// object so that it is stored like the other records.
QJsonObject panelsOrderToJson(const TPanelsOrder& order)
{
    return {{QStringLiteral("panelsOrder"), sidebarNamesToJson<EPanelType>(panelNames, order)}};
}

// Returns just the panels that were named. It neither adds missing panels nor removes repeated
// ones, so the caller has to cope with an order that is empty, partial or has duplicates.
TPanelsOrder panelsOrderFromJson(const QJsonObject& object)
{
    return sidebarNamesFromJson<EPanelType>(panelNames, object, QStringLiteral("panelsOrder"));
}

// Used for widgets that have no options beyond the common two, and for the entries of the
// containers' map.
QJsonObject widgetOptionsToJson(const TWidgetOptions& options)
{
    QJsonObject object;
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TWidgetOptions widgetOptionsFromJson(const QJsonObject& object)
{
    TWidgetOptions options;
    readCommon(object, options);
    return options;
}

QJsonObject sidebarPanelsOptionsToJson(const TSidebarPanelsOptions& options)
{
    // Stored as whole hundredths, so 0.5 becomes 50. Rounding matters: 0.29 held as a float is
    // slightly less than 0.29, and cutting off the fraction would store 28 instead of 29. Of the
    // tactics, the combat and chase modes are stored here.
    return {
        {QStringLiteral("minimapZoomLevel"), qRound(static_cast<double>(options.minimapZoomLevel) * 100.0)},
        {QStringLiteral("controlButtonsVisible"), options.controlButtonsVisible},
        {QStringLiteral("minimizeInventory"), options.minimizeInventory},
        {QStringLiteral("combatMode"), options.tactics.combatMode},
        {QStringLiteral("chaseModeEnabled"), options.tactics.chaseModeEnabled},
    };
}

TSidebarPanelsOptions sidebarPanelsOptionsFromJson(const QJsonObject& object)
{
    TSidebarPanelsOptions options;
    // Reverses the scaling of the writer: 50 becomes 0.5. The bounds are given in hundredths too,
    // so -100 and 200 stand for levels of -1.0 and 2.0.
    options.minimapZoomLevel =
        static_cast<float>(::shared::readJsonInt(object, QStringLiteral("minimapZoomLevel"), -100, 200, 0)) / 100.0F;
    options.controlButtonsVisible = readFlag(object, "controlButtonsVisible", false);
    options.minimizeInventory = readFlag(object, "minimizeInventory", false);
    options.tactics.combatMode = ::shared::readJsonInt(object, QStringLiteral("combatMode"), 1, 3, 1);
    // The default is true, unlike the two flags above, so an object without this key turns chase
    // mode on.
    options.tactics.chaseModeEnabled = readFlag(object, "chaseModeEnabled", true);
    return options;
}

// Builds an array of arrays, one inner array per sidebar. A sidebar with the skills widget and
// container 3, followed by an empty one, becomes [[{"type": "skills"}, {"type": "container",
// "instance": 3}], []].
QJsonObject sidebarWidgetsManagerOptionsToJson(const TSidebarWidgetsManagerOptions& options)
{
    QJsonArray sidebars;
    for (const QList<TSidebarWidgetEntry>& sidebar : options.sidebars) {
        QJsonArray entries;
        for (const TSidebarWidgetEntry& entry : sidebar) {
            const QString name = widgetTypeName(entry.widgetType);
            if (name.isEmpty()) {
                // A type without a stored name could not be read back, so the entry is left out
                // and the widgets after it move up.
                continue;
            }
            QJsonObject object{{QStringLiteral("type"), name}};
            if (widgetTypeHasInstance(entry.widgetType)) {
                object.insert(QStringLiteral("instance"), entry.instance);
            }
            entries.append(object);
        }
        // Appended even when it is empty. Sidebars are known by their position alone, so leaving
        // one out would shift the widgets of those after it to another sidebar.
        sidebars.append(entries);
    }
    return {{QStringLiteral("openWidgetsOrderPerSidebar"), sidebars},
            {QStringLiteral("leftSidebarCount"), options.leftSidebarCount}};
}

TSidebarWidgetsManagerOptions sidebarWidgetsManagerOptionsFromJson(const QJsonObject& object)
{
    TSidebarWidgetsManagerOptions options;
    for (const QJsonValue& sidebarValue :
         ::shared::readJsonArray(object, QStringLiteral("openWidgetsOrderPerSidebar"))) {
        QList<TSidebarWidgetEntry> sidebar;
        // toArray gives an empty array for a value of another kind, so a damaged sidebar turns
        // into an empty one and keeps its place.
        for (const QJsonValue& entryValue : sidebarValue.toArray()) {
            if (!entryValue.isObject()) {
                continue;
            }
            const QJsonObject entryObject = entryValue.toObject();
            TSidebarWidgetEntry entry;
            // On success this also fills in the entry's type, which the instance test below relies
            // on.
            if (!widgetTypeFromName(entryObject.value(QStringLiteral("type")).toString(), entry.widgetType)) {
                continue;
            }
            if (widgetTypeHasInstance(entry.widgetType)) {
                // Without its number, a battle list or container entry could not be told from
                // others of its type, so the entry is dropped when none can be read.
                const std::optional<qint32> instance = jsonIntegral32(entryObject.value(QStringLiteral("instance")));
                if (!instance) {
                    continue;
                }
                entry.instance = *instance;
            }
            sidebar.append(entry);
        }
        // Outside the inner loop on purpose: dropped entries shorten a sidebar but never remove
        // it.
        options.sidebars.append(sidebar);
    }
    options.leftSidebarCount = ::shared::readJsonInt(object, QStringLiteral("leftSidebarCount"), 0, 253, 0);
    return options;
}

// Stores both lists by name. Sort order and filters are arrays, so a value without a name vanishes
// from its list while the others are kept.
QJsonObject battleListWidgetOptionsToJson(const TBattleListWidgetOptions& options)
{
    QJsonObject object{
        {QStringLiteral("battleListSortOrder"),
         sidebarNamesToJson<EBattleListSortOrder>(battleListSortNames, options.sortOrder)},
        {QStringLiteral("battleListFilters"),
         sidebarNamesToJson<EBattleListWidgetFilterKey>(battleListFilterNames, options.filters)},
        {QStringLiteral("showFilters"), options.showFilters},
        {QStringLiteral("isPartyView"), options.isPartyView},
        {QStringLiteral("isPrimary"), options.isPrimary},
        {QStringLiteral("name"), options.name},
    };
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TBattleListWidgetOptions battleListWidgetOptionsFromJson(const QJsonObject& object)
{
    TBattleListWidgetOptions options;
    readCommon(object, options);
    const QList<EBattleListSortOrder> sortOrder =
        sidebarNamesFromJson<EBattleListSortOrder>(battleListSortNames, object, QStringLiteral("battleListSortOrder"));
    // Only the first known name counts; setSortOrder supplies the second element anew. A stored
    // ["byNameDescending", "byDistanceAscending"] is read as {ByNameDescending, ByAgeAscending}.
    // The empty test is needed because first() must not be called on an empty list.
    options.setSortOrder(sortOrder.isEmpty() ? EBattleListSortOrder::ByAgeAscending : sortOrder.first());
    options.filters = sidebarNamesFromJson<EBattleListWidgetFilterKey>(battleListFilterNames, object,
                                                                       QStringLiteral("battleListFilters"));
    // The filters are shown unless the file says otherwise, whereas the party and primary marks
    // have to be stored as true to be set.
    options.showFilters = readFlag(object, "showFilters", true);
    options.isPartyView = readFlag(object, "isPartyView", false);
    options.isPrimary = readFlag(object, "isPrimary", false);
    options.name = ::shared::readJsonString(object, QStringLiteral("name"));
    return options;
}

// The map's entries are converted by the function for a single battle list, so a change to that
// record's format needs no change here.
QJsonObject battleListsOptionsToJson(const TBattleListsOptions& options)
{
    return mapToJsonObject(options, &battleListWidgetOptionsToJson);
}

TBattleListsOptions battleListsOptionsFromJson(const QJsonObject& object)
{
    // toObject turns an entry that is not an object into an empty one, which then reads as a
    // battle list with default options. The lambda is needed because the single reader takes an
    // object, not a JSON value.
    return mapFromJsonObject<TBattleListsOptions>(
        object, [](const QJsonValue& entry) { return battleListWidgetOptionsFromJson(entry.toObject()); });
}

// Stores the hidden bars, not the visible ones, so a bar added to the table later is visible to
// users with older settings.
QJsonObject skillsWidgetOptionsToJson(const TSkillsWidgetOptions& options)
{
    QJsonObject object{{QStringLiteral("invisibleProgressBars"),
                        sidebarNamesToJson<qint32>(progressBarNames, options.hiddenProgressBars)}};
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TSkillsWidgetOptions skillsWidgetOptionsFromJson(const QJsonObject& object)
{
    TSkillsWidgetOptions options;
    readCommon(object, options);
    for (const qint32 skill :
         sidebarNamesFromJson<qint32>(progressBarNames, object, QStringLiteral("invisibleProgressBars"))) {
        // Inserted one by one because the name reader returns a list, while the record keeps these
        // numbers in a container of another kind.
        options.hiddenProgressBars.insert(skill);
    }
    return options;
}

QJsonObject spellListWidgetOptionsToJson(const TSpellListWidgetOptions& options)
{
    // Each key has to match the reader's letter for letter, including "showUnkownSpells". Changing
    // the spelling on one side would silently bring that flag back to its default on reload.
    QJsonObject object{
        {QStringLiteral("showOnlyCurrentVocation"), options.showOnlyCurrentVocation},
        {QStringLiteral("showOnlyCurrentLevel"), options.showOnlyCurrentLevel},
        {QStringLiteral("showUnkownSpells"), options.showUnknownSpells},
        {QStringLiteral("showDruidSpells"), options.showDruidSpells},
        {QStringLiteral("showKnightSpells"), options.showKnightSpells},
        {QStringLiteral("showPaladinSpells"), options.showPaladinSpells},
        {QStringLiteral("showSorcererSpells"), options.showSorcererSpells},
        {QStringLiteral("showAttackSpellGroup"), options.showAttackSpellGroup},
        {QStringLiteral("showHealingSpellGroup"), options.showHealingSpellGroup},
        {QStringLiteral("showSupportSpellGroup"), options.showSupportSpellGroup},
        {QStringLiteral("showPremiumOnlySpells"), options.showPremiumOnlySpells},
        {QStringLiteral("showFreeSpells"), options.showFreeSpells},
    };
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TSpellListWidgetOptions spellListWidgetOptionsFromJson(const QJsonObject& object)
{
    TSpellListWidgetOptions options;
    readCommon(object, options);
    // The fallback is the value the new record already has, so the defaults of these flags are
    // kept in one place, the record itself. Changing one there also changes how an object without
    // the key is read.
    options.showOnlyCurrentVocation = readFlag(object, "showOnlyCurrentVocation", options.showOnlyCurrentVocation);
    options.showOnlyCurrentLevel = readFlag(object, "showOnlyCurrentLevel", options.showOnlyCurrentLevel);
    options.showUnknownSpells = readFlag(object, "showUnkownSpells", options.showUnknownSpells);
    options.showDruidSpells = readFlag(object, "showDruidSpells", options.showDruidSpells);
    options.showKnightSpells = readFlag(object, "showKnightSpells", options.showKnightSpells);
    options.showPaladinSpells = readFlag(object, "showPaladinSpells", options.showPaladinSpells);
    options.showSorcererSpells = readFlag(object, "showSorcererSpells", options.showSorcererSpells);
    options.showAttackSpellGroup = readFlag(object, "showAttackSpellGroup", options.showAttackSpellGroup);
    options.showHealingSpellGroup = readFlag(object, "showHealingSpellGroup", options.showHealingSpellGroup);
    options.showSupportSpellGroup = readFlag(object, "showSupportSpellGroup", options.showSupportSpellGroup);
    options.showPremiumOnlySpells = readFlag(object, "showPremiumOnlySpells", options.showPremiumOnlySpells);
    options.showFreeSpells = readFlag(object, "showFreeSpells", options.showFreeSpells);
    return options;
}

QJsonObject vipWidgetOptionsToJson(const TVipWidgetOptions& options)
{
    QJsonObject object{
        {QStringLiteral("vipSortOrder"), sidebarNamesToJson<EVipSortOrder>(vipSortNames, options.sortOrder)},
        {QStringLiteral("hideOfflineVips"), options.hideOfflineVips},
        {QStringLiteral("showGrouped"), options.showGrouped},
    };
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TVipWidgetOptions vipWidgetOptionsFromJson(const QJsonObject& object)
{
    TVipWidgetOptions options;
    readCommon(object, options);
    // Unlike the battle list, the stored list is taken over whole, with its order and duplicates.
    // If it holds no known name the result is an empty list, which replaces whatever the new
    // record started with.
    options.sortOrder = sidebarNamesFromJson<EVipSortOrder>(vipSortNames, object, QStringLiteral("vipSortOrder"));
    options.hideOfflineVips = readFlag(object, "hideOfflineVips", false);
    options.showGrouped = readFlag(object, "showGrouped", false);
    return options;
}

QJsonObject creatureTrackerWidgetOptionsToJson(const TCreatureTrackerWidgetOptions& options)
{
    QJsonObject object;
    // The table is not tied to the enumeration by type, so passing another widget's table compiles
    // and stores the wrong name. In this table 0 is "name", while in the boss tracker's table 0 is
    // "remainingCooldown".
    writeSidebarValue(object, "sortKey", creatureTrackerSortKeyNames, options.sortKey);
    writeSidebarValue(object, "sortOrder", sortOrderNames, options.sortOrder);
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TCreatureTrackerWidgetOptions creatureTrackerWidgetOptionsFromJson(const QJsonObject& object)
{
    TCreatureTrackerWidgetOptions options;
    readCommon(object, options);
    // The record's own value serves as the fallback, so a missing or unknown name leaves the
    // default sort key in place. The direction below works in the same way.
    options.sortKey =
        sidebarValueFromJson(creatureTrackerSortKeyNames, object.value(QStringLiteral("sortKey")), options.sortKey);
    options.sortOrder =
        sidebarValueFromJson(sortOrderNames, object.value(QStringLiteral("sortOrder")), options.sortOrder);
    return options;
}

QJsonObject bossTrackerWidgetOptionsToJson(const TBossTrackerWidgetOptions& options)
{
    QJsonObject object;
    writeSidebarValue(object, "sortKey", bossTrackerSortKeyNames, options.sortKey);
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TBossTrackerWidgetOptions bossTrackerWidgetOptionsFromJson(const QJsonObject& object)
{
    TBossTrackerWidgetOptions options;
    readCommon(object, options);
    // Has to use the same table as the writer. "name" gives 1 here but 0 in the creature tracker's
    // table, so a mix-up would select another key without any error.
    options.sortKey =
        sidebarValueFromJson(bossTrackerSortKeyNames, object.value(QStringLiteral("sortKey")), options.sortKey);
    return options;
}

// Can throw std::out_of_range, because the two sort fields go through npcTradeSortFieldName. Both
// must hold one of the four named values before the options are stored.
QJsonObject npcTradeOptionsToJson(const TNpcTradeOptions& options)
{
    QJsonObject object{
        {QStringLiteral("allowSellingEquippedItems"), options.allowSellingEquippedItems},
        {QStringLiteral("ignoreCapacityWhenBuying"), options.ignoreCapacityWhenBuying},
        {QStringLiteral("purchaseShoppingBagWhenBuying"), options.purchaseShoppingBagWhenBuying},
        {QStringLiteral("showNameFilter"), options.showNameFilter},
        {QStringLiteral("allowLargeTradesWithoutWarning"), options.allowLargeTradesWithoutWarning},
        {QStringLiteral("sortFieldWhenBuying"), npcTradeSortFieldName(options.sortFieldWhenBuying)},
        {QStringLiteral("sortFieldWhenSelling"), npcTradeSortFieldName(options.sortFieldWhenSelling)},
    };
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TNpcTradeOptions npcTradeOptionsFromJson(const QJsonObject& object)
{
    TNpcTradeOptions options;
    readCommon(object, options);
    options.allowSellingEquippedItems = readFlag(object, "allowSellingEquippedItems", false);
    options.ignoreCapacityWhenBuying = readFlag(object, "ignoreCapacityWhenBuying", false);
    options.purchaseShoppingBagWhenBuying = readFlag(object, "purchaseShoppingBagWhenBuying", false);
    options.showNameFilter = readFlag(object, "showNameFilter", true);
    options.allowLargeTradesWithoutWarning = readFlag(object, "allowLargeTradesWithoutWarning", false);
    // Reading is more tolerant than writing: an unknown or missing name keeps the record's default
    // instead of raising an exception. Buying and selling are read separately, so a damaged name
    // for one leaves the other intact.
    options.sortFieldWhenBuying = sidebarValueFromJson(
        npcTradeSortFieldNames, ::shared::readJsonString(object, QStringLiteral("sortFieldWhenBuying")),
        options.sortFieldWhenBuying);
    options.sortFieldWhenSelling = sidebarValueFromJson(
        npcTradeSortFieldNames, ::shared::readJsonString(object, QStringLiteral("sortFieldWhenSelling")),
        options.sortFieldWhenSelling);
    return options;
}

// Containers have no options of their own, so the plain widget conversion serves for their
// entries.
QJsonObject containersOptionsToJson(const TContainersOptions& options)
{
    return mapToJsonObject(options, &widgetOptionsToJson);
}

TContainersOptions containersOptionsFromJson(const QJsonObject& object)
{
    // As with the battle lists, an entry that is not an object reads as default options: height 0
    // and maximized.
    return mapFromJsonObject<TContainersOptions>(
        object, [](const QJsonValue& entry) { return widgetOptionsFromJson(entry.toObject()); });
}

QJsonObject depotSearchWidgetOptionsToJson(const TDepotSearchWidgetOptions& options)
{
    QJsonObject object{{QStringLiteral("showLockerOnly"), options.showLockerOnly}};
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TDepotSearchWidgetOptions depotSearchWidgetOptionsFromJson(const QJsonObject& object)
{
    TDepotSearchWidgetOptions options;
    readCommon(object, options);
    // Off by default, so a search covers more than the locker until the user restricts it.
    options.showLockerOnly = readFlag(object, "showLockerOnly", false);
    return options;
}

QJsonObject imbuementTrackerWidgetOptionsToJson(const TImbuementTrackerWidgetOptions& options)
{
    QJsonObject object{
        {QStringLiteral("showAlmostGone"), options.showAlmostGone},
        {QStringLiteral("showUsed"), options.showUsed},
        {QStringLiteral("showAlmostNew"), options.showAlmostNew},
        {QStringLiteral("showEmptySlots"), options.showEmptySlots},
    };
    writeCommon(object, options.contentHeight, options.contentMaximized);
    return object;
}

TImbuementTrackerWidgetOptions imbuementTrackerWidgetOptionsFromJson(const QJsonObject& object)
{
    TImbuementTrackerWidgetOptions options;
    readCommon(object, options);
    // All four flags default to true, so an empty object shows everything and a user's choice is
    // recorded by a stored false.
    options.showAlmostGone = readFlag(object, "showAlmostGone", true);
    options.showUsed = readFlag(object, "showUsed", true);
    options.showAlmostNew = readFlag(object, "showAlmostNew", true);
    options.showEmptySlots = readFlag(object, "showEmptySlots", true);
    return options;
}

} // namespace orvan::config
