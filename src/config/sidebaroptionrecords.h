// The value records of the per-character sidebar options, the enumerations
// they hold, the name tables through which those are stored, and the readers
// and writers of the records' JSON objects. The enumerations sit here rather
// than with the sidebar widgets so that the options can hold them; the
// widgets use these same types.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <map>
#include <set>
#include <vector>

namespace orvan::config {

// Right sidebars are numbered 0, 1, …; left sidebars 100, 101, ….
using TSidebarID = qint32;
// The key of one battle list's options.
using TBattleListID = quint8;
constexpr TBattleListID partyViewBattleListID = 253;
constexpr TBattleListID primaryBattleListID = 254;

// The fixed panels a sidebar shows.
enum class EPanelType : qint32 {
    Minimap = 0,
    InventoryStatus = 1,
    HitpointsMana = 2,
    Buttons = 3,
};

// The kinds of sidebar widget; 2, 7 and 9 are not used.
enum class EWidgetType : qint32 {
    Skills = 0,
    BattleList = 1,
    Vip = 3,
    UnjustifiedPoints = 4,
    Prey = 5,
    SpellList = 6,
    Container = 8,
    QuestTracker = 10,
    BestiaryTracker = 11,
    BosstiaryTracker = 12,
    BossCooldowns = 13,
    LootTracker = 14,
    XpAnalyser = 15,
    LootAnalyser = 16,
    WasteAnalyser = 17,
    ImpactAnalyser = 18,
    DamageInputAnalyser = 19,
    HuntingSessionAnalyser = 20,
    AnalyticsSelector = 21,
    PartyHuntAnalyser = 22,
    ImbuementTracker = 23,
};

enum class EBattleListSortOrder : qint32 {
    ByAgeAscending = 0,
    ByAgeDescending = 1,
    ByDistanceAscending = 2,
    ByDistanceDescending = 3,
    ByHitpointsAscending = 4,
    ByHitpointsDescending = 5,
    ByNameAscending = 6,
    ByNameDescending = 7,
};

enum class EBattleListWidgetFilterKey : qint32 {
    HidePlayers = 0,
    HideKnights = 1,
    HidePaladins = 2,
    HideDruids = 3,
    HideSorcerers = 4,
    HideNPCs = 5,
    HideMonsters = 6,
    HideNonSkulledPlayers = 7,
    HidePartyMembers = 8,
    HidePlayerSummons = 9,
    HideMembersOfOwnGuild = 10,
};

enum class EVipSortOrder : qint32 {
    ByName = 0,
    ByType = 1,
    ByState = 2,
};

enum class ECreatureTrackerSortKey : qint32 {
    Name = 0,
    Completion = 1,
    Remaining = 2,
};

enum class ESortOrder : qint32 {
    Ascending = 0,
    Descending = 1,
};

enum class EBossTrackerSortKey : qint32 {
    RemainingCooldown = 0,
    Name = 1,
};

enum class ENpcTradeSortField : qint32 {
    Name = 0,
    Price = 1,
    Weight = 2,
    Amount = 3,
};

// One kind of sidebar widget: its number; its stored name (null where the
// number has none); the key under which its options are stored when they are
// the plain record (null where its options have a record of their own); the
// hotkey action that opens and closes it (null where there is none).
struct TWidgetKind
{
    qint32 type;
    const char* name;
    const char* optionsKey;
    const char* toggleAction;
};
// Every kind, by number.
const std::vector<TWidgetKind>& widgetKinds();

// The stored name of a widget kind, empty for a number without one; and back.
QString widgetTypeName(EWidgetType type);
bool widgetTypeFromName(const QString& name, EWidgetType& type);
// Whether a layout entry of this kind carries an instance number.
bool widgetTypeHasInstance(EWidgetType type);

struct TWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    bool operator==(const TWidgetOptions& other) const;
    bool operator!=(const TWidgetOptions& other) const { return !(*this == other); }
};

struct TTactics
{
    qint32 combatMode = 2;
    bool chaseModeEnabled = true;
    bool secureModeEnabled = true;
    qint32 pvpMode = 0;
    bool operator==(const TTactics& other) const;
    bool operator!=(const TTactics& other) const { return !(*this == other); }
};

struct TSidebarPanelsOptions
{
    float minimapZoomLevel = 0.0F;
    bool controlButtonsVisible = true;
    bool minimizeInventory = false;
    TTactics tactics;
    bool operator==(const TSidebarPanelsOptions& other) const;
    bool operator!=(const TSidebarPanelsOptions& other) const { return !(*this == other); }
};

struct TSidebarWidgetEntry
{
    EWidgetType widgetType = EWidgetType::Skills;
    qint32 instance = 0;
    bool operator==(const TSidebarWidgetEntry& other) const;
    bool operator!=(const TSidebarWidgetEntry& other) const { return !(*this == other); }
};

struct TSidebarWidgetsManagerOptions
{
    QList<QList<TSidebarWidgetEntry>> sidebars;
    qint32 leftSidebarCount = 0;
    bool operator==(const TSidebarWidgetsManagerOptions& other) const;
    bool operator!=(const TSidebarWidgetsManagerOptions& other) const { return !(*this == other); }
};

struct TBattleListWidgetOptions
{
    qint32 contentHeight = 38;
    bool contentMaximized = true;
    bool showFilters = false;
    bool isPartyView = false;
    bool isPrimary = false;
    QString name;
    QList<EBattleListSortOrder> sortOrder{EBattleListSortOrder::ByAgeAscending};
    QList<EBattleListWidgetFilterKey> filters;
    // The given order, then by age ascending.
    void setSortOrder(EBattleListSortOrder order);
    bool operator==(const TBattleListWidgetOptions& other) const;
    bool operator!=(const TBattleListWidgetOptions& other) const { return !(*this == other); }
};

struct TSkillsWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    std::set<qint32> hiddenProgressBars;
    bool operator==(const TSkillsWidgetOptions& other) const;
    bool operator!=(const TSkillsWidgetOptions& other) const { return !(*this == other); }
};

struct TSpellListWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    bool showOnlyCurrentVocation = false;
    bool showOnlyCurrentLevel = false;
    bool showUnknownSpells = false;
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpellGroup = true;
    bool showHealingSpellGroup = true;
    bool showSupportSpellGroup = true;
    bool showPremiumOnlySpells = true;
    bool showFreeSpells = true;
    bool operator==(const TSpellListWidgetOptions& other) const;
    bool operator!=(const TSpellListWidgetOptions& other) const { return !(*this == other); }
};

struct TVipWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    QList<EVipSortOrder> sortOrder;
    bool hideOfflineVips = false;
    bool showGrouped = false;
    bool operator==(const TVipWidgetOptions& other) const;
    bool operator!=(const TVipWidgetOptions& other) const { return !(*this == other); }
};

struct TCreatureTrackerWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    ECreatureTrackerSortKey sortKey = ECreatureTrackerSortKey::Name;
    ESortOrder sortOrder = ESortOrder::Ascending;
    bool operator==(const TCreatureTrackerWidgetOptions& other) const;
    bool operator!=(const TCreatureTrackerWidgetOptions& other) const { return !(*this == other); }
};

struct TBossTrackerWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    EBossTrackerSortKey sortKey = EBossTrackerSortKey::RemainingCooldown;
    bool operator==(const TBossTrackerWidgetOptions& other) const;
    bool operator!=(const TBossTrackerWidgetOptions& other) const { return !(*this == other); }
};

struct TNpcTradeOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    bool allowSellingEquippedItems = false;
    bool ignoreCapacityWhenBuying = false;
    bool purchaseShoppingBagWhenBuying = false;
    bool showNameFilter = true;
    bool allowLargeTradesWithoutWarning = false;
    ENpcTradeSortField sortFieldWhenBuying = ENpcTradeSortField::Name;
    ENpcTradeSortField sortFieldWhenSelling = ENpcTradeSortField::Amount;
    bool operator==(const TNpcTradeOptions& other) const;
    bool operator!=(const TNpcTradeOptions& other) const { return !(*this == other); }
};

struct TDepotSearchWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    bool showLockerOnly = false;
    bool operator==(const TDepotSearchWidgetOptions& other) const;
    bool operator!=(const TDepotSearchWidgetOptions& other) const { return !(*this == other); }
};

struct TImbuementTrackerWidgetOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;
    bool showAlmostGone = true;
    bool showUsed = true;
    bool showAlmostNew = true;
    bool showEmptySlots = true;
    bool operator==(const TImbuementTrackerWidgetOptions& other) const;
    bool operator!=(const TImbuementTrackerWidgetOptions& other) const { return !(*this == other); }
};

using TPanelsOrder = QList<EPanelType>;
using TBattleListsOptions = std::map<TBattleListID, TBattleListWidgetOptions>;
using TContainersOptions = std::map<qint32, TWidgetOptions>;

// Writers and readers of the stored objects. Readers never fail: a missing or
// mistyped member, or a name outside its table, falls back member by member.
// The NPC-trade writer throws std::out_of_range for a sort field without a
// name.
QJsonObject panelsOrderToJson(const TPanelsOrder& order);
TPanelsOrder panelsOrderFromJson(const QJsonObject& object);
QJsonObject widgetOptionsToJson(const TWidgetOptions& options);
TWidgetOptions widgetOptionsFromJson(const QJsonObject& object);
QJsonObject sidebarPanelsOptionsToJson(const TSidebarPanelsOptions& options);
TSidebarPanelsOptions sidebarPanelsOptionsFromJson(const QJsonObject& object);
QJsonObject sidebarWidgetsManagerOptionsToJson(const TSidebarWidgetsManagerOptions& options);
TSidebarWidgetsManagerOptions sidebarWidgetsManagerOptionsFromJson(const QJsonObject& object);
QJsonObject battleListWidgetOptionsToJson(const TBattleListWidgetOptions& options);
TBattleListWidgetOptions battleListWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject battleListsOptionsToJson(const TBattleListsOptions& options);
TBattleListsOptions battleListsOptionsFromJson(const QJsonObject& object);
QJsonObject skillsWidgetOptionsToJson(const TSkillsWidgetOptions& options);
TSkillsWidgetOptions skillsWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject spellListWidgetOptionsToJson(const TSpellListWidgetOptions& options);
TSpellListWidgetOptions spellListWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject vipWidgetOptionsToJson(const TVipWidgetOptions& options);
TVipWidgetOptions vipWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject creatureTrackerWidgetOptionsToJson(const TCreatureTrackerWidgetOptions& options);
TCreatureTrackerWidgetOptions creatureTrackerWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject bossTrackerWidgetOptionsToJson(const TBossTrackerWidgetOptions& options);
TBossTrackerWidgetOptions bossTrackerWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject npcTradeOptionsToJson(const TNpcTradeOptions& options);
TNpcTradeOptions npcTradeOptionsFromJson(const QJsonObject& object);
QJsonObject containersOptionsToJson(const TContainersOptions& options);
TContainersOptions containersOptionsFromJson(const QJsonObject& object);
QJsonObject depotSearchWidgetOptionsToJson(const TDepotSearchWidgetOptions& options);
TDepotSearchWidgetOptions depotSearchWidgetOptionsFromJson(const QJsonObject& object);
QJsonObject imbuementTrackerWidgetOptionsToJson(const TImbuementTrackerWidgetOptions& options);
TImbuementTrackerWidgetOptions imbuementTrackerWidgetOptionsFromJson(const QJsonObject& object);

} // namespace orvan::config
