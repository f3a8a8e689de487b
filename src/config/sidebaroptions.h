// The per-character sidebar options: which panels the sidebars show and in
// which order, which widgets are open where, each widget's own options, and
// the tactics the inventory panel shows. Stored under "sidebars".
#pragma once

#include "config/characterconfigurationbase.h"
#include "config/sidebaroptionrecords.h"

namespace orvan::config {

class TSidebarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TSidebarOptions(QObject* parent = nullptr);
    ~TSidebarOptions() override;

    // One sidebar holding the primary battle list, no left sidebar.
    static TSidebarWidgetsManagerOptions defaultSidebarLayout();
    // Differ in the number of sidebars, any sidebar's entries, or the left count.
    static bool layoutDiffers(const TSidebarWidgetsManagerOptions& first, const TSidebarWidgetsManagerOptions& second);

    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;

    const TPanelsOrder& getSidebarPanelsManagerOptions() const { return m_PanelsOrder; }
    void setSidebarPanelsManagerOptions(const TPanelsOrder& order);
    const TSidebarPanelsOptions& getSidebarPanelsOptions() const { return m_PanelsOptions; }
    void setSidebarPanelsOptions(const TSidebarPanelsOptions& options);
    const TSidebarWidgetsManagerOptions& getSidebarWidgetsManagerOptions() const { return m_WidgetsManager; }
    void setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions& options);
    const TWidgetOptions& getPreyWidgetOptions() const { return m_Prey; }
    void setPreyWidgetOptions(const TWidgetOptions& options);

    const TBattleListsOptions& getBattleListsOptions() const { return m_BattleLists; }
    // Throws std::runtime_error when no entry is primary.
    const TBattleListWidgetOptions& getPrimaryBattleListOptions() const;
    void setBattleListsOptions(const TBattleListsOptions& options);
    void setBattleListWidgetOptions(TBattleListID id, const TBattleListWidgetOptions& options);
    void removeBattleListWidgetOptions(TBattleListID id);
    void movePrimaryBattleListOptionsTo(TBattleListID id);
    void movePartyViewBattleListOptionsTo(TBattleListID id);

    const TSkillsWidgetOptions& getSkillsWidgetOptions() const { return m_Skills; }
    void setSkillsWidgetOptions(const TSkillsWidgetOptions& options);
    const TSpellListWidgetOptions& getSpellListWidgetOptions() const { return m_SpellList; }
    void setSpellListWidgetOptions(const TSpellListWidgetOptions& options);
    const TVipWidgetOptions& getVipWidgetOptions() const { return m_Vip; }
    void setVipWidgetOptions(const TVipWidgetOptions& options);
    const TWidgetOptions& getHuntingSessionAnalyserWidgetOptions() const { return m_HuntingSessionAnalyser; }
    void setHuntingSessionAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getImpactAnalyserWidgetOptions() const { return m_ImpactAnalyser; }
    void setImpactAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getDamageInputAnalyserWidgetOptions() const { return m_DamageInputAnalyser; }
    void setDamageInputAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getLootAnalyserWidgetOptions() const { return m_LootAnalyser; }
    void setLootAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getWasteAnalyserWidgetOptions() const { return m_WasteAnalyser; }
    void setWasteAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getLootTrackerWidgetOptions() const { return m_LootTracker; }
    void setLootTrackerWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getProgressAnalyserWidgetOptions() const { return m_ProgressAnalyser; }
    void setProgressAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getQuestTrackerWidgetOptions() const { return m_QuestTracker; }
    void setQuestTrackerWidgetOptions(const TWidgetOptions& options);
    const TCreatureTrackerWidgetOptions& getBestiaryTrackerWidgetOptions() const { return m_BestiaryTracker; }
    void setBestiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& options);
    const TCreatureTrackerWidgetOptions& getBosstiaryTrackerWidgetOptions() const { return m_BosstiaryTracker; }
    void setBosstiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& options);
    const TBossTrackerWidgetOptions& getBossTrackerWidgetOptions() const { return m_BossTracker; }
    void setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& options);
    const TNpcTradeOptions& getNpcTradeOptions() const { return m_NpcTrade; }
    void setNpcTradeOptions(const TNpcTradeOptions& options);
    const TContainersOptions& getOptionsForAllContainers() const { return m_Containers; }
    void setOptionsForAllContainers(const TContainersOptions& options);
    const TWidgetOptions& getUnjustifiedPointsWidgetOptions() const { return m_UnjustifiedPoints; }
    void setUnjustifiedPointsWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getAnalyticsSelectorWidgetOptions() const { return m_AnalyticsSelector; }
    void setAnalyticsSelectorWidgetOptions(const TWidgetOptions& options);
    const TDepotSearchWidgetOptions& getDepotSearchWidgetOptions() const { return m_DepotSearch; }
    void setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options);
    const TWidgetOptions& getPartyHuntAnalyserhWidgetOptions() const { return m_PartyHuntAnalyser; }
    void setPartyHuntAnalyserhWidgetOptions(const TWidgetOptions& options);
    const TImbuementTrackerWidgetOptions& getImbuementTrackerWidgetOptions() const { return m_ImbuementTracker; }
    void setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options);

signals:
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    void preyWidgetOptionsChanged();
    void battleListWidgetOptionsChanged(orvan::config::TBattleListID BattleListID);
    void skillsWidgetOptionsChanged();
    void spellListWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void huntingSessionAnalyserWidgetOptionsChanged();
    void impactAnalyserWidgetOptionsChanged();
    void damageInputAnalyserWidgetOptionsChanged();
    void lootAnalyserWidgetOptionsChanged();
    void wasteAnalyserWidgetOptionsChanged();
    void lootTrackerWidgetOptionsChanged();
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void bosstiaryTrackerWidgetOptionsChanged();
    void bossTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void imbuementTrackerWidgetOptionsChanged();
    // After a load, the stored tactics for the server. The options sit below
    // the game actions, so whoever relays the options' game actions turns
    // this into the set-tactics action.
    void storedTacticsLoaded(const orvan::config::TTactics& tactics);

private:
    template <typename TRecord>
    void setMember(TRecord& member, const TRecord& value, void (TSidebarOptions::*changed)());
    void normaliseBattleLists();

    TPanelsOrder m_PanelsOrder;
    TSidebarPanelsOptions m_PanelsOptions;
    TSidebarWidgetsManagerOptions m_WidgetsManager;
    TWidgetOptions m_Prey;
    TBattleListsOptions m_BattleLists;
    TSkillsWidgetOptions m_Skills;
    TSpellListWidgetOptions m_SpellList;
    TVipWidgetOptions m_Vip;
    TWidgetOptions m_HuntingSessionAnalyser;
    TWidgetOptions m_ImpactAnalyser;
    TWidgetOptions m_DamageInputAnalyser;
    TWidgetOptions m_LootAnalyser;
    TWidgetOptions m_WasteAnalyser;
    TWidgetOptions m_LootTracker;
    TWidgetOptions m_ProgressAnalyser;
    TWidgetOptions m_QuestTracker;
    TCreatureTrackerWidgetOptions m_BestiaryTracker;
    TCreatureTrackerWidgetOptions m_BosstiaryTracker;
    TBossTrackerWidgetOptions m_BossTracker;
    TNpcTradeOptions m_NpcTrade;
    TContainersOptions m_Containers;
    TWidgetOptions m_UnjustifiedPoints;
    TWidgetOptions m_AnalyticsSelector;
    TDepotSearchWidgetOptions m_DepotSearch;
    TWidgetOptions m_PartyHuntAnalyser;
    TImbuementTrackerWidgetOptions m_ImbuementTracker;
};

} // namespace orvan::config

Q_DECLARE_METATYPE(orvan::config::TTactics)
