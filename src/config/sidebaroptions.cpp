/*
 * Keeps one character's sidebar settings in memory, turns them into JSON and back, and announces
 * changes through signals. Larger records have a member each, while widget kinds that need only
 * the plain record share m_WidgetOptions, which is driven by the rows of widgetKinds() that have
 * an optionsKey. A setter that changes something signals the record first and
 * configurationChangedFromUserInput last; loading signals the records but not the user input.
 * Battle lists need a primary entry, so the constructor and fromJson both run normaliseBattleLists
 * once their data is in place.
 */
#include "config/sidebaroptions.h"

#include "config/configlogging.h"

#include <QJsonValue>

#include <functional>
#include <stdexcept>

namespace orvan::config {

namespace {

// Replaces the member by the section read from the block when the block has
// the key with an object; otherwise the member keeps its value.
template <typename TRecord>
void readSidebarSection(const QJsonObject& block, const char* key, TRecord& member,
                        TRecord (*reader)(const QJsonObject&))
{
    // A missing key yields an undefined value, which isObject() rejects just as it rejects null,
    // arrays and plain values.
    const QJsonValue value = block.value(QLatin1String(key));
    if (value.isObject()) {
        // The whole record is replaced, not merged: a field absent from the section gets what the
        // reader gives it, not the value the member had before.
        member = reader(value.toObject());
    }
}

} // namespace

// Creates a plain record for each kind with an optionsKey. These entries decide later which kinds
// setWidgetOptions accepts, so a kind without a row here can never store plain options.
TSidebarOptions::TSidebarOptions(QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_WidgetsManager(defaultSidebarLayout())
{
    for (const TWidgetKind& kind : widgetKinds()) {
        if (kind.optionsKey) {
            m_WidgetOptions.emplace(EWidgetType(kind.type), TWidgetOptions{});
        }
    }
    // Registration lets Qt copy these argument types into queued connections and look them up at
    // run time.
    qRegisterMetaType<orvan::config::TTactics>();
    qRegisterMetaType<orvan::config::EWidgetType>();
    // The explicit name is the spelling used for the parameter of battleListWidgetOptionsChanged,
    // so a lookup by that name finds the type.
    qRegisterMetaType<orvan::config::TBattleListID>("orvan::config::TBattleListID");
    // On the still empty map this creates the party view and primary entries, so
    // getPrimaryBattleListOptions works before any load.
    normaliseBattleLists();
}

TSidebarOptions::~TSidebarOptions() = default;

TSidebarWidgetsManagerOptions TSidebarOptions::defaultSidebarLayout()
{
    TSidebarWidgetsManagerOptions layout;
    // The outer braces make the list for one sidebar and the inner ones its single entry. The id
    // is the one under which normaliseBattleLists creates missing primary options, so the default
    // widget finds its record.
    layout.sidebars.append(QList<TSidebarWidgetEntry>{{EWidgetType::BattleList, primaryBattleListID}});
    layout.leftSidebarCount = 0;
    return layout;
}

// Compares the two fields by hand. A field added to the layout must be added here too, or
// setSidebarWidgetsManagerOptions will ignore a change that touches only that field.
bool TSidebarOptions::layoutDiffers(const TSidebarWidgetsManagerOptions& first,
                                    const TSidebarWidgetsManagerOptions& second)
{
    return first.sidebars != second.sidebars || first.leftSidebarCount != second.leftSidebarCount;
}

QString TSidebarOptions::configurationKey() const
{
    return QStringLiteral("sidebars");
}

// Writes every section, also those still at their defaults. The key strings must match those in
// fromJson letter for letter; respelling one on this side alone would leave its section unread on
// the next load.
QJsonObject TSidebarOptions::toJson() const
{
    QJsonObject object{
        {QStringLiteral("sidebarPanelsMangerOptions"), panelsOrderToJson(m_PanelsOrder)},
        {QStringLiteral("sidebarPanelsOptions"), sidebarPanelsOptionsToJson(m_PanelsOptions)},
        {QStringLiteral("sidebarWidgetsMangerOptions"), sidebarWidgetsManagerOptionsToJson(m_WidgetsManager)},
        {QStringLiteral("battleListsOptions"), battleListsOptionsToJson(m_BattleLists)},
        {QStringLiteral("skillsWidgetOptions"), skillsWidgetOptionsToJson(m_Skills)},
        {QStringLiteral("spellListWidgetOptions"), spellListWidgetOptionsToJson(m_SpellList)},
        {QStringLiteral("vipWidgetOptions"), vipWidgetOptionsToJson(m_Vip)},
        {QStringLiteral("bestiaryTrackerWidgetOptions"), creatureTrackerWidgetOptionsToJson(m_BestiaryTracker)},
        {QStringLiteral("bosstiaryTrackerWidgetOptions"), creatureTrackerWidgetOptionsToJson(m_BosstiaryTracker)},
        {QStringLiteral("bossTrackerWidgetOptions"), bossTrackerWidgetOptionsToJson(m_BossTracker)},
        {QStringLiteral("npcTradeOptions"), npcTradeOptionsToJson(m_NpcTrade)},
        {QStringLiteral("containersOptions"), containersOptionsToJson(m_Containers)},
        {QStringLiteral("deoptSearchWidgetOptions"), depotSearchWidgetOptionsToJson(m_DepotSearch)},
        {QStringLiteral("imbuementTrackerWidgetOptions"), imbuementTrackerWidgetOptionsToJson(m_ImbuementTracker)},
    };
    // The plain records follow from the table, so a new kind with an optionsKey is stored without
    // further code here. Its key must differ from the fixed ones above, because insert() replaces
    // an existing member.
    for (const TWidgetKind& kind : widgetKinds()) {
        if (kind.optionsKey) {
            object.insert(QLatin1String(kind.optionsKey), widgetOptionsToJson(widgetOptions(EWidgetType(kind.type))));
        }
    }
    return object;
}

// Loads all sections first, then repairs the battle lists, and only then emits, so that a slot
// reading any option sees the complete loaded state. A section that is missing keeps its current
// value, battle lists excepted.
void TSidebarOptions::fromJson(const QJsonObject& object)
{
    readSidebarSection(object, "sidebarPanelsMangerOptions", m_PanelsOrder, &panelsOrderFromJson);
    readSidebarSection(object, "sidebarPanelsOptions", m_PanelsOptions, &sidebarPanelsOptionsFromJson);
    readSidebarSection(object, "sidebarWidgetsMangerOptions", m_WidgetsManager, &sidebarWidgetsManagerOptionsFromJson);
    // Without this, a block lacking battle lists would keep those held before the load. Cleared,
    // they fall back to the two entries that normaliseBattleLists creates.
    m_BattleLists.clear();
    readSidebarSection(object, "battleListsOptions", m_BattleLists, &battleListsOptionsFromJson);
    readSidebarSection(object, "skillsWidgetOptions", m_Skills, &skillsWidgetOptionsFromJson);
    readSidebarSection(object, "spellListWidgetOptions", m_SpellList, &spellListWidgetOptionsFromJson);
    readSidebarSection(object, "vipWidgetOptions", m_Vip, &vipWidgetOptionsFromJson);
    readSidebarSection(object, "bestiaryTrackerWidgetOptions", m_BestiaryTracker,
                       &creatureTrackerWidgetOptionsFromJson);
    readSidebarSection(object, "bosstiaryTrackerWidgetOptions", m_BosstiaryTracker,
                       &creatureTrackerWidgetOptionsFromJson);
    readSidebarSection(object, "bossTrackerWidgetOptions", m_BossTracker, &bossTrackerWidgetOptionsFromJson);
    readSidebarSection(object, "npcTradeOptions", m_NpcTrade, &npcTradeOptionsFromJson);
    readSidebarSection(object, "containersOptions", m_Containers, &containersOptionsFromJson);
    readSidebarSection(object, "deoptSearchWidgetOptions", m_DepotSearch, &depotSearchWidgetOptionsFromJson);
    readSidebarSection(object, "imbuementTrackerWidgetOptions", m_ImbuementTracker,
                       &imbuementTrackerWidgetOptionsFromJson);
    for (const TWidgetKind& kind : widgetKinds()) {
        if (kind.optionsKey) {
            // The constructor made an entry for each such kind, so the subscript finds an existing
            // record and a missing section leaves it as it was.
            readSidebarSection(object, kind.optionsKey, m_WidgetOptions[EWidgetType(kind.type)],
                               &widgetOptionsFromJson);
        }
    }
    // Must come after the battle lists are read and before the first signal, as slots may ask for
    // the primary list.
    normaliseBattleLists();

    // Sent on every load, even when the block has no panel section; the tactics are then those
    // already held.
    emit storedTacticsLoaded(m_PanelsOptions.tactics);

    emit sidebarPanelsManagerOptionsChanged();
    emit sidebarPanelsOptionsChanged();
    emit sidebarWidgetsManagerOptionsChanged();
    emit preyWidgetOptionsChanged();
    // Slots connected directly run inside this loop, so they must not remove the entry being
    // visited. At least one signal goes out, since a primary entry exists by now.
    for (const auto& entry : m_BattleLists) {
        emit battleListWidgetOptionsChanged(entry.first);
    }
    emit skillsWidgetOptionsChanged();
    emit spellListWidgetOptionsChanged();
    emit vipWidgetOptionsChanged();
    emit huntingSessionAnalyserWidgetOptionsChanged();
    emit impactAnalyserWidgetOptionsChanged();
    emit lootAnalyserWidgetOptionsChanged();
    emit wasteAnalyserWidgetOptionsChanged();
    emit lootTrackerWidgetOptionsChanged();
    emit progressAnalyserWidgetOptionsChanged();
    emit questTrackerWidgetOptionsChanged();
    emit bestiaryTrackerWidgetOptionsChanged();
    emit bosstiaryTrackerWidgetOptionsChanged();
    emit npcTradeOptionsChanged();
    emit optionsForAllContainersChanged();
    emit unjustifiedPointsWidgetOptionsChanged();
    emit analyticsSelectorWidgetOptionsChanged();
    emit depotSearchWidgetOptionsChanged();
    emit partyHuntAnalyserhWidgetOptionsChanged();
    // Every widget learns of its loaded options, these three included.
    emit damageInputAnalyserWidgetOptionsChanged();
    emit bossTrackerWidgetOptionsChanged();
    emit imbuementTrackerWidgetOptionsChanged();
    // Then by kind, for the widgets that follow the plain records so.
    for (const auto& entry : m_WidgetOptions) {
        // Kinds with a signal of their own have already been announced above, so a listener
        // connected to both hears of a load twice.
        emit widgetOptionsChanged(entry.first);
    }
}

// Looks the kind up without inserting it. The defaults are static so that the returned reference
// outlives the call; a reference to a stored record shows later changes to it.
const TWidgetOptions& TSidebarOptions::widgetOptions(EWidgetType type) const
{
    static const TWidgetOptions defaults;
    const auto found = m_WidgetOptions.find(type);
    return found != m_WidgetOptions.end() ? found->second : defaults;
}

void TSidebarOptions::setWidgetOptions(EWidgetType type, const TWidgetOptions& options)
{
    // find() rather than the subscript, which would silently add an entry for a kind that toJson
    // does not write.
    const auto found = m_WidgetOptions.find(type);
    if (found == m_WidgetOptions.end()) {
        qCWarning(lcOrvanConfig) << "Widget kind" << static_cast<int>(type)
                                 << "keeps no plain options; these are dropped";
        return;
    }
    // Storing equal options ends here, so no signal is sent and the configuration is not reported
    // as changed.
    if (found->second == options) {
        return;
    }
    // Stored before the signals, since directly connected slots read the new value through
    // widgetOptions().
    found->second = options;
    emitWidgetOptionsChanged(type);
    emit configurationChangedFromUserInput();
}

// Sends the kind's own signal, if the table has one, and then the generic one. A kind missing from
// the table is still announced through widgetOptionsChanged, so new kinds need no row.
void TSidebarOptions::emitWidgetOptionsChanged(EWidgetType type)
{
    // The kinds that came before the generic signal keep their own.
    static const std::map<EWidgetType, void (TSidebarOptions::*)()> ownSignals{
        {EWidgetType::Prey, &TSidebarOptions::preyWidgetOptionsChanged},
        {EWidgetType::HuntingSessionAnalyser, &TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged},
        {EWidgetType::ImpactAnalyser, &TSidebarOptions::impactAnalyserWidgetOptionsChanged},
        {EWidgetType::DamageInputAnalyser, &TSidebarOptions::damageInputAnalyserWidgetOptionsChanged},
        {EWidgetType::LootAnalyser, &TSidebarOptions::lootAnalyserWidgetOptionsChanged},
        {EWidgetType::WasteAnalyser, &TSidebarOptions::wasteAnalyserWidgetOptionsChanged},
        {EWidgetType::LootTracker, &TSidebarOptions::lootTrackerWidgetOptionsChanged},
        {EWidgetType::XpAnalyser, &TSidebarOptions::progressAnalyserWidgetOptionsChanged},
        {EWidgetType::QuestTracker, &TSidebarOptions::questTrackerWidgetOptionsChanged},
        {EWidgetType::UnjustifiedPoints, &TSidebarOptions::unjustifiedPointsWidgetOptionsChanged},
        {EWidgetType::AnalyticsSelector, &TSidebarOptions::analyticsSelectorWidgetOptionsChanged},
        {EWidgetType::PartyHuntAnalyser, &TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged},
    };
    const auto own = ownSignals.find(type);
    if (own != ownSignals.end()) {
        // The parentheses are required, because a call binds tighter than ->*. The emit word
        // itself expands to nothing and only marks the call as a signal.
        emit(this->*own->second)();
    }
    emit widgetOptionsChanged(type);
}

// Shared path of the setters whose record has its own member: equal values are dropped, others are
// stored and then announced. The caller must pair the member with its matching signal, as the
// compiler checks only the record type.
template <typename TRecord>
void TSidebarOptions::setMember(TRecord& member, const TRecord& value, void (TSidebarOptions::*changed)())
{
    if (member == value) {
        return;
    }
    member = value;
    emit(this->*changed)();
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setSidebarPanelsManagerOptions(const TPanelsOrder& order)
{
    setMember(m_PanelsOrder, order, &TSidebarOptions::sidebarPanelsManagerOptionsChanged);
}

void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelsOptions& options)
{
    // Secure mode and PvP mode are stored but do not count as a change.
    const bool same = m_PanelsOptions.minimapZoomLevel == options.minimapZoomLevel &&
                      m_PanelsOptions.controlButtonsVisible == options.controlButtonsVisible &&
                      m_PanelsOptions.minimizeInventory == options.minimizeInventory &&
                      m_PanelsOptions.tactics.combatMode == options.tactics.combatMode &&
                      m_PanelsOptions.tactics.chaseModeEnabled == options.tactics.chaseModeEnabled;
    if (same) {
        return;
    }
    m_PanelsOptions = options;
    emit sidebarPanelsOptionsChanged();
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions& options)
{
    // Uses layoutDiffers, so assigning the current layout again causes no signals.
    if (!layoutDiffers(m_WidgetsManager, options)) {
        return;
    }
    m_WidgetsManager = options;
    emit sidebarWidgetsManagerOptionsChanged();
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setPreyWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::Prey, options);
}

// Searches by flag, not by id, because the primary list can be moved to any id. The reference
// points into m_BattleLists and is valid only while that entry exists.
const TBattleListWidgetOptions& TSidebarOptions::getPrimaryBattleListOptions() const
{
    for (const auto& entry : m_BattleLists) {
        if (entry.second.isPrimary) {
            return entry.second;
        }
    }
    // Reached only if no entry carries the flag, for instance after the primary entry was removed
    // or replaced by a map without one.
    throw std::runtime_error("there are no options for the primary battle list");
}

// Replaces the whole map and announces every entry now in it, changed or not. Ids that dropped out
// get no signal of their own. The flags are taken as given, without normalising.
void TSidebarOptions::setBattleListsOptions(const TBattleListsOptions& options)
{
    if (options == m_BattleLists) {
        return;
    }
    m_BattleLists = options;
    for (const auto& entry : m_BattleLists) {
        emit battleListWidgetOptionsChanged(entry.first);
    }
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setBattleListWidgetOptions(TBattleListID id, const TBattleListWidgetOptions& options)
{
    // Adds the entry if the id is new. There is no comparison here, so equal options are announced
    // as well.
    m_BattleLists[id] = options;
    emit battleListWidgetOptionsChanged(id);
    emit configurationChangedFromUserInput();
}

// An unknown id leaves the map unchanged. Removing the primary entry makes
// getPrimaryBattleListOptions throw until another entry is flagged.
void TSidebarOptions::removeBattleListWidgetOptions(TBattleListID id)
{
    m_BattleLists.erase(id);
    emit configurationChangedFromUserInput();
}

// Moves the primary options to another id, replacing what was stored there. With entry 2 primary
// and entry 5 ordinary, a move to 5 leaves a single entry 5 with the primary options.
void TSidebarOptions::movePrimaryBattleListOptionsTo(TBattleListID id)
{
    // Throws when there is no primary entry, before anything has been changed.
    const TBattleListWidgetOptions primary = getPrimaryBattleListOptions();
    TBattleListsOptions copy = m_BattleLists;
    for (auto it = copy.begin(); it != copy.end();) {
        // erase() returns the following iterator; incrementing the erased one would be undefined.
        it = it->second.isPrimary ? copy.erase(it) : std::next(it);
    }
    copy[id] = primary;
    // Working on a copy lets the setter compare old and new, so moving the list to the id it
    // already has sends nothing.
    setBattleListsOptions(copy);
}

void TSidebarOptions::movePartyViewBattleListOptionsTo(TBattleListID id)
{
    TBattleListWidgetOptions partyView;
    // Prepared in case no party view exists yet: the target then gets default options with the
    // flag set.
    partyView.isPartyView = true;
    for (const auto& entry : m_BattleLists) {
        if (entry.second.isPartyView) {
            partyView = entry.second;
            break;
        }
    }
    TBattleListsOptions copy = m_BattleLists;
    for (auto it = copy.begin(); it != copy.end();) {
        it = it->second.isPartyView ? copy.erase(it) : std::next(it);
    }
    const auto target = copy.find(id);
    // A primary list already at the target is moved aside to primaryBattleListID. With the party
    // view at 7, the primary at 4 and primaryBattleListID another id, a move to 4 drops 7, copies
    // the primary over and puts the party view at 4.
    if (target != copy.end() && target->second.isPrimary) {
        copy[primaryBattleListID] = target->second;
    }
    // Must follow the rescue above, since it overwrites whatever the target held.
    copy[id] = partyView;
    setBattleListsOptions(copy);
}

// Leaves exactly one primary entry in the map. For each flag the first entry found keeps it and
// later ones lose it; if none has it, a default entry is created under the fallback id.
void TSidebarOptions::normaliseBattleLists()
{
    const auto keepFirst = [this](bool TBattleListWidgetOptions::*flag, TBattleListID fallbackKey) {
        bool seen = false;
        for (auto& entry : m_BattleLists) {
            if (entry.second.*flag) {
                // The first flagged entry gets true because seen is still false, and the others
                // get false: three flagged entries become true, false, false.
                entry.second.*flag = !seen;
                seen = true;
            }
        }
        if (!seen) {
            TBattleListWidgetOptions options;
            options.*flag = true;
            // Replaces any entry already stored under the fallback id.
            m_BattleLists[fallbackKey] = options;
        }
    };
    keepFirst(&TBattleListWidgetOptions::isPartyView, partyViewBattleListID);
    // Runs last, so a primary entry exists afterwards whatever the party view pass has replaced.
    keepFirst(&TBattleListWidgetOptions::isPrimary, primaryBattleListID);
}

void TSidebarOptions::setSkillsWidgetOptions(const TSkillsWidgetOptions& options)
{
    setMember(m_Skills, options, &TSidebarOptions::skillsWidgetOptionsChanged);
}

void TSidebarOptions::setSpellListWidgetOptions(const TSpellListWidgetOptions& options)
{
    setMember(m_SpellList, options, &TSidebarOptions::spellListWidgetOptionsChanged);
}

void TSidebarOptions::setVipWidgetOptions(const TVipWidgetOptions& options)
{
    setMember(m_Vip, options, &TSidebarOptions::vipWidgetOptionsChanged);
}

// Like the other forwarders to setWidgetOptions, this stores only while widgetKinds() gives the
// kind an optionsKey; otherwise the options are logged and dropped.
void TSidebarOptions::setHuntingSessionAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::HuntingSessionAnalyser, options);
}

void TSidebarOptions::setImpactAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::ImpactAnalyser, options);
}

void TSidebarOptions::setDamageInputAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::DamageInputAnalyser, options);
}

void TSidebarOptions::setLootAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::LootAnalyser, options);
}

void TSidebarOptions::setWasteAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::WasteAnalyser, options);
}

void TSidebarOptions::setLootTrackerWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::LootTracker, options);
}

// Here the method and the kind differ in name: progress analyser options are kept under
// XpAnalyser.
void TSidebarOptions::setProgressAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::XpAnalyser, options);
}

void TSidebarOptions::setQuestTrackerWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::QuestTracker, options);
}

// Both creature trackers use the same record type, so a mixed-up member or signal between this
// setter and the next would still compile.
void TSidebarOptions::setBestiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& options)
{
    setMember(m_BestiaryTracker, options, &TSidebarOptions::bestiaryTrackerWidgetOptionsChanged);
}

void TSidebarOptions::setBosstiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& options)
{
    setMember(m_BosstiaryTracker, options, &TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged);
}

void TSidebarOptions::setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& options)
{
    setMember(m_BossTracker, options, &TSidebarOptions::bossTrackerWidgetOptionsChanged);
}

void TSidebarOptions::setNpcTradeOptions(const TNpcTradeOptions& options)
{
    setMember(m_NpcTrade, options, &TSidebarOptions::npcTradeOptionsChanged);
}

void TSidebarOptions::setOptionsForAllContainers(const TContainersOptions& options)
{
    setMember(m_Containers, options, &TSidebarOptions::optionsForAllContainersChanged);
}

void TSidebarOptions::setUnjustifiedPointsWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::UnjustifiedPoints, options);
}

void TSidebarOptions::setAnalyticsSelectorWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::AnalyticsSelector, options);
}

// Depot search has a record type of its own, so it goes through setMember and does not trigger
// widgetOptionsChanged.
void TSidebarOptions::setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options)
{
    setMember(m_DepotSearch, options, &TSidebarOptions::depotSearchWidgetOptionsChanged);
}

void TSidebarOptions::setPartyHuntAnalyserhWidgetOptions(const TWidgetOptions& options)
{
    setWidgetOptions(EWidgetType::PartyHuntAnalyser, options);
}

void TSidebarOptions::setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options)
{
    setMember(m_ImbuementTracker, options, &TSidebarOptions::imbuementTrackerWidgetOptionsChanged);
}

} // namespace orvan::config
