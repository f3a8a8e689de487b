#include "config/sidebaroptions.h"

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
    const QJsonValue value = block.value(QLatin1String(key));
    if (value.isObject()) {
        member = reader(value.toObject());
    }
}

} // namespace

TSidebarOptions::TSidebarOptions(QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_WidgetsManager(defaultSidebarLayout())
{
    qRegisterMetaType<orvan::config::TTactics>();
    qRegisterMetaType<orvan::config::TBattleListID>("orvan::config::TBattleListID");
    normaliseBattleLists();
}

TSidebarOptions::~TSidebarOptions() = default;

TSidebarWidgetsManagerOptions TSidebarOptions::defaultSidebarLayout()
{
    TSidebarWidgetsManagerOptions layout;
    layout.sidebars.append(QList<TSidebarWidgetEntry>{{EWidgetType::BattleList, primaryBattleListID}});
    layout.leftSidebarCount = 0;
    return layout;
}

bool TSidebarOptions::layoutDiffers(const TSidebarWidgetsManagerOptions& first,
                                    const TSidebarWidgetsManagerOptions& second)
{
    return first.sidebars != second.sidebars || first.leftSidebarCount != second.leftSidebarCount;
}

QString TSidebarOptions::configurationKey() const
{
    return QStringLiteral("sidebars");
}

QJsonObject TSidebarOptions::toJson() const
{
    return {
        {QStringLiteral("sidebarPanelsMangerOptions"), panelsOrderToJson(m_PanelsOrder)},
        {QStringLiteral("sidebarPanelsOptions"), sidebarPanelsOptionsToJson(m_PanelsOptions)},
        {QStringLiteral("sidebarWidgetsMangerOptions"), sidebarWidgetsManagerOptionsToJson(m_WidgetsManager)},
        {QStringLiteral("preyWidgetOptions"), widgetOptionsToJson(m_Prey)},
        {QStringLiteral("battleListsOptions"), battleListsOptionsToJson(m_BattleLists)},
        {QStringLiteral("skillsWidgetOptions"), skillsWidgetOptionsToJson(m_Skills)},
        {QStringLiteral("spellListWidgetOptions"), spellListWidgetOptionsToJson(m_SpellList)},
        {QStringLiteral("vipWidgetOptions"), vipWidgetOptionsToJson(m_Vip)},
        {QStringLiteral("huntingSessionAnalyserWidgetOptions"), widgetOptionsToJson(m_HuntingSessionAnalyser)},
        {QStringLiteral("impactAnalyserWidgetOptions"), widgetOptionsToJson(m_ImpactAnalyser)},
        {QStringLiteral("damageInputAnalyserWidgetOptions"), widgetOptionsToJson(m_DamageInputAnalyser)},
        {QStringLiteral("lootAnalyserWidgetOptions"), widgetOptionsToJson(m_LootAnalyser)},
        {QStringLiteral("supplyAnalyserWidgetOptions"), widgetOptionsToJson(m_WasteAnalyser)},
        {QStringLiteral("lootTrackerWidgetOptions"), widgetOptionsToJson(m_LootTracker)},
        {QStringLiteral("xpAnalyserWidgetOptions"), widgetOptionsToJson(m_ProgressAnalyser)},
        {QStringLiteral("questTrackerWidgetOptions"), widgetOptionsToJson(m_QuestTracker)},
        {QStringLiteral("bestiaryTrackerWidgetOptions"), creatureTrackerWidgetOptionsToJson(m_BestiaryTracker)},
        {QStringLiteral("bosstiaryTrackerWidgetOptions"), creatureTrackerWidgetOptionsToJson(m_BosstiaryTracker)},
        {QStringLiteral("bossTrackerWidgetOptions"), bossTrackerWidgetOptionsToJson(m_BossTracker)},
        {QStringLiteral("npcTradeOptions"), npcTradeOptionsToJson(m_NpcTrade)},
        {QStringLiteral("containersOptions"), containersOptionsToJson(m_Containers)},
        {QStringLiteral("unjustifiedPointsOptions"), widgetOptionsToJson(m_UnjustifiedPoints)},
        {QStringLiteral("analyticsSelectorOptions"), widgetOptionsToJson(m_AnalyticsSelector)},
        {QStringLiteral("deoptSearchWidgetOptions"), depotSearchWidgetOptionsToJson(m_DepotSearch)},
        {QStringLiteral("partyHuntAnalyserOptions"), widgetOptionsToJson(m_PartyHuntAnalyser)},
        {QStringLiteral("imbuementTrackerWidgetOptions"), imbuementTrackerWidgetOptionsToJson(m_ImbuementTracker)},
    };
}

void TSidebarOptions::fromJson(const QJsonObject& object)
{
    readSidebarSection(object, "sidebarPanelsMangerOptions", m_PanelsOrder, &panelsOrderFromJson);
    readSidebarSection(object, "sidebarPanelsOptions", m_PanelsOptions, &sidebarPanelsOptionsFromJson);
    readSidebarSection(object, "sidebarWidgetsMangerOptions", m_WidgetsManager, &sidebarWidgetsManagerOptionsFromJson);
    readSidebarSection(object, "preyWidgetOptions", m_Prey, &widgetOptionsFromJson);
    m_BattleLists.clear();
    readSidebarSection(object, "battleListsOptions", m_BattleLists, &battleListsOptionsFromJson);
    readSidebarSection(object, "skillsWidgetOptions", m_Skills, &skillsWidgetOptionsFromJson);
    readSidebarSection(object, "spellListWidgetOptions", m_SpellList, &spellListWidgetOptionsFromJson);
    readSidebarSection(object, "vipWidgetOptions", m_Vip, &vipWidgetOptionsFromJson);
    readSidebarSection(object, "huntingSessionAnalyserWidgetOptions", m_HuntingSessionAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "impactAnalyserWidgetOptions", m_ImpactAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "damageInputAnalyserWidgetOptions", m_DamageInputAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "lootAnalyserWidgetOptions", m_LootAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "supplyAnalyserWidgetOptions", m_WasteAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "lootTrackerWidgetOptions", m_LootTracker, &widgetOptionsFromJson);
    readSidebarSection(object, "xpAnalyserWidgetOptions", m_ProgressAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "questTrackerWidgetOptions", m_QuestTracker, &widgetOptionsFromJson);
    readSidebarSection(object, "bestiaryTrackerWidgetOptions", m_BestiaryTracker,
                       &creatureTrackerWidgetOptionsFromJson);
    readSidebarSection(object, "bosstiaryTrackerWidgetOptions", m_BosstiaryTracker,
                       &creatureTrackerWidgetOptionsFromJson);
    readSidebarSection(object, "bossTrackerWidgetOptions", m_BossTracker, &bossTrackerWidgetOptionsFromJson);
    readSidebarSection(object, "npcTradeOptions", m_NpcTrade, &npcTradeOptionsFromJson);
    readSidebarSection(object, "containersOptions", m_Containers, &containersOptionsFromJson);
    readSidebarSection(object, "unjustifiedPointsOptions", m_UnjustifiedPoints, &widgetOptionsFromJson);
    readSidebarSection(object, "analyticsSelectorOptions", m_AnalyticsSelector, &widgetOptionsFromJson);
    readSidebarSection(object, "deoptSearchWidgetOptions", m_DepotSearch, &depotSearchWidgetOptionsFromJson);
    readSidebarSection(object, "partyHuntAnalyserOptions", m_PartyHuntAnalyser, &widgetOptionsFromJson);
    readSidebarSection(object, "imbuementTrackerWidgetOptions", m_ImbuementTracker,
                       &imbuementTrackerWidgetOptionsFromJson);
    normaliseBattleLists();

    emit storedTacticsLoaded(m_PanelsOptions.tactics);

    emit sidebarPanelsManagerOptionsChanged();
    emit sidebarPanelsOptionsChanged();
    emit sidebarWidgetsManagerOptionsChanged();
    emit preyWidgetOptionsChanged();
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
}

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
    if (!layoutDiffers(m_WidgetsManager, options)) {
        return;
    }
    m_WidgetsManager = options;
    emit sidebarWidgetsManagerOptionsChanged();
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setPreyWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_Prey, options, &TSidebarOptions::preyWidgetOptionsChanged);
}

const TBattleListWidgetOptions& TSidebarOptions::getPrimaryBattleListOptions() const
{
    for (const auto& entry : m_BattleLists) {
        if (entry.second.isPrimary) {
            return entry.second;
        }
    }
    throw std::runtime_error("there are no options for the primary battle list");
}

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
    m_BattleLists[id] = options;
    emit battleListWidgetOptionsChanged(id);
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::removeBattleListWidgetOptions(TBattleListID id)
{
    m_BattleLists.erase(id);
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::movePrimaryBattleListOptionsTo(TBattleListID id)
{
    const TBattleListWidgetOptions primary = getPrimaryBattleListOptions();
    TBattleListsOptions copy = m_BattleLists;
    for (auto it = copy.begin(); it != copy.end();) {
        it = it->second.isPrimary ? copy.erase(it) : std::next(it);
    }
    copy[id] = primary;
    setBattleListsOptions(copy);
}

void TSidebarOptions::movePartyViewBattleListOptionsTo(TBattleListID id)
{
    TBattleListWidgetOptions partyView;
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
    if (target != copy.end() && target->second.isPrimary) {
        copy[primaryBattleListID] = target->second;
    }
    copy[id] = partyView;
    setBattleListsOptions(copy);
}

void TSidebarOptions::normaliseBattleLists()
{
    const auto keepFirst = [this](bool TBattleListWidgetOptions::*flag, TBattleListID fallbackKey) {
        bool seen = false;
        for (auto& entry : m_BattleLists) {
            if (entry.second.*flag) {
                entry.second.*flag = !seen;
                seen = true;
            }
        }
        if (!seen) {
            TBattleListWidgetOptions options;
            options.*flag = true;
            m_BattleLists[fallbackKey] = options;
        }
    };
    keepFirst(&TBattleListWidgetOptions::isPartyView, partyViewBattleListID);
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

void TSidebarOptions::setHuntingSessionAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_HuntingSessionAnalyser, options, &TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged);
}

void TSidebarOptions::setImpactAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_ImpactAnalyser, options, &TSidebarOptions::impactAnalyserWidgetOptionsChanged);
}

void TSidebarOptions::setDamageInputAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_DamageInputAnalyser, options, &TSidebarOptions::damageInputAnalyserWidgetOptionsChanged);
}

void TSidebarOptions::setLootAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_LootAnalyser, options, &TSidebarOptions::lootAnalyserWidgetOptionsChanged);
}

void TSidebarOptions::setWasteAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_WasteAnalyser, options, &TSidebarOptions::wasteAnalyserWidgetOptionsChanged);
}

void TSidebarOptions::setLootTrackerWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_LootTracker, options, &TSidebarOptions::lootTrackerWidgetOptionsChanged);
}

void TSidebarOptions::setProgressAnalyserWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_ProgressAnalyser, options, &TSidebarOptions::progressAnalyserWidgetOptionsChanged);
}

void TSidebarOptions::setQuestTrackerWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_QuestTracker, options, &TSidebarOptions::questTrackerWidgetOptionsChanged);
}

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
    setMember(m_UnjustifiedPoints, options, &TSidebarOptions::unjustifiedPointsWidgetOptionsChanged);
}

void TSidebarOptions::setAnalyticsSelectorWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_AnalyticsSelector, options, &TSidebarOptions::analyticsSelectorWidgetOptionsChanged);
}

void TSidebarOptions::setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options)
{
    setMember(m_DepotSearch, options, &TSidebarOptions::depotSearchWidgetOptionsChanged);
}

void TSidebarOptions::setPartyHuntAnalyserhWidgetOptions(const TWidgetOptions& options)
{
    setMember(m_PartyHuntAnalyser, options, &TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged);
}

void TSidebarOptions::setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options)
{
    setMember(m_ImbuementTracker, options, &TSidebarOptions::imbuementTrackerWidgetOptionsChanged);
}

} // namespace orvan::config
