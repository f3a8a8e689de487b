// The per-character sidebar options: which panels the sidebars show and in
// which order, which widgets are open where, each widget's own options, and
// the tactics the inventory panel shows. Stored under "sidebars".
#pragma once

#include "config/characterconfigurationbase.h"
#include "config/sidebaroptionrecords.h"

namespace orvan::config {

// Getters return references to the live records, so a caller that needs the old value after a
// change must copy it first. Setters work at once and signal within the call; the new value is
// already stored when a slot runs.
class TSidebarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // The object is usable without a load: it starts with the default layout, a plain record per
    // kind with an options key, and party view and primary battle list entries.
    explicit TSidebarOptions(QObject* parent = nullptr);
    ~TSidebarOptions() override;

    // One sidebar holding the primary battle list, no left sidebar.
    static TSidebarWidgetsManagerOptions defaultSidebarLayout();
    // Differ in the number of sidebars, any sidebar's entries, or the left count.
    static bool layoutDiffers(const TSidebarWidgetsManagerOptions& first, const TSidebarWidgetsManagerOptions& second);

    // The key of this object's block; it must stay the same for stored settings to be found again.
    QString configurationKey() const override;
    // Returns all options as one object, with one member per section.
    QJsonObject toJson() const override;
    // Takes the object that toJson produces. It may be incomplete, and even an empty object is
    // accepted and sends all the load signals.
    void fromJson(const QJsonObject& object) override;

    // The options of a widget kind whose options are the plain record (its
    // row in widgetKinds() names their key); defaults for any other kind.
    const TWidgetOptions& widgetOptions(EWidgetType type) const;
    // Does nothing for equal options; for a kind without plain options it logs a warning and
    // stores nothing.
    void setWidgetOptions(EWidgetType type, const TWidgetOptions& options);

    const TPanelsOrder& getSidebarPanelsManagerOptions() const { return m_PanelsOrder; }
    void setSidebarPanelsManagerOptions(const TPanelsOrder& order);
    const TSidebarPanelsOptions& getSidebarPanelsOptions() const { return m_PanelsOptions; }
    void setSidebarPanelsOptions(const TSidebarPanelsOptions& options);
    // To edit the layout, copy this record, change the copy and pass it to the setter, which
    // compares it with the stored one.
    const TSidebarWidgetsManagerOptions& getSidebarWidgetsManagerOptions() const { return m_WidgetsManager; }
    void setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions& options);
    // Shorthand for widgetOptions() with a fixed kind, as are the other getters returning
    // TWidgetOptions.
    const TWidgetOptions& getPreyWidgetOptions() const { return widgetOptions(EWidgetType::Prey); }
    void setPreyWidgetOptions(const TWidgetOptions& options);

    const TBattleListsOptions& getBattleListsOptions() const { return m_BattleLists; }
    // Throws std::runtime_error when no entry is primary.
    const TBattleListWidgetOptions& getPrimaryBattleListOptions() const;
    // Replaces all lists at once. The map should contain a primary entry, since
    // getPrimaryBattleListOptions throws without one.
    void setBattleListsOptions(const TBattleListsOptions& options);
    // Adds or overwrites one list and signals even if nothing differs.
    void setBattleListWidgetOptions(TBattleListID id, const TBattleListWidgetOptions& options);
    // Reports a configuration change but sends no battleListWidgetOptionsChanged for the removed
    // id.
    void removeBattleListWidgetOptions(TBattleListID id);
    // Throws std::runtime_error when there is no primary entry. Options already stored under the
    // id are lost.
    void movePrimaryBattleListOptionsTo(TBattleListID id);
    // Creates default party view options if there are none to move. Ordinary options under the id
    // are overwritten, while a primary list found there is first copied to primaryBattleListID.
    void movePartyViewBattleListOptionsTo(TBattleListID id);

    const TSkillsWidgetOptions& getSkillsWidgetOptions() const { return m_Skills; }
    void setSkillsWidgetOptions(const TSkillsWidgetOptions& options);
    const TSpellListWidgetOptions& getSpellListWidgetOptions() const { return m_SpellList; }
    void setSpellListWidgetOptions(const TSpellListWidgetOptions& options);
    const TVipWidgetOptions& getVipWidgetOptions() const { return m_Vip; }
    void setVipWidgetOptions(const TVipWidgetOptions& options);
    const TWidgetOptions& getHuntingSessionAnalyserWidgetOptions() const
    {
        return widgetOptions(EWidgetType::HuntingSessionAnalyser);
    }
    void setHuntingSessionAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getImpactAnalyserWidgetOptions() const { return widgetOptions(EWidgetType::ImpactAnalyser); }
    void setImpactAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getDamageInputAnalyserWidgetOptions() const
    {
        return widgetOptions(EWidgetType::DamageInputAnalyser);
    }
    void setDamageInputAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getLootAnalyserWidgetOptions() const { return widgetOptions(EWidgetType::LootAnalyser); }
    void setLootAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getWasteAnalyserWidgetOptions() const { return widgetOptions(EWidgetType::WasteAnalyser); }
    void setWasteAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getLootTrackerWidgetOptions() const { return widgetOptions(EWidgetType::LootTracker); }
    void setLootTrackerWidgetOptions(const TWidgetOptions& options);
    // Reads the XpAnalyser record; there is no separate record for progress.
    const TWidgetOptions& getProgressAnalyserWidgetOptions() const { return widgetOptions(EWidgetType::XpAnalyser); }
    void setProgressAnalyserWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getQuestTrackerWidgetOptions() const { return widgetOptions(EWidgetType::QuestTracker); }
    void setQuestTrackerWidgetOptions(const TWidgetOptions& options);
    const TCreatureTrackerWidgetOptions& getBestiaryTrackerWidgetOptions() const { return m_BestiaryTracker; }
    void setBestiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& options);
    const TCreatureTrackerWidgetOptions& getBosstiaryTrackerWidgetOptions() const { return m_BosstiaryTracker; }
    void setBosstiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& options);
    const TBossTrackerWidgetOptions& getBossTrackerWidgetOptions() const { return m_BossTracker; }
    void setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& options);
    const TNpcTradeOptions& getNpcTradeOptions() const { return m_NpcTrade; }
    void setNpcTradeOptions(const TNpcTradeOptions& options);
    // One record shared by all containers, not one per container.
    const TContainersOptions& getOptionsForAllContainers() const { return m_Containers; }
    void setOptionsForAllContainers(const TContainersOptions& options);
    const TWidgetOptions& getUnjustifiedPointsWidgetOptions() const
    {
        return widgetOptions(EWidgetType::UnjustifiedPoints);
    }
    void setUnjustifiedPointsWidgetOptions(const TWidgetOptions& options);
    const TWidgetOptions& getAnalyticsSelectorWidgetOptions() const
    {
        return widgetOptions(EWidgetType::AnalyticsSelector);
    }
    void setAnalyticsSelectorWidgetOptions(const TWidgetOptions& options);
    const TDepotSearchWidgetOptions& getDepotSearchWidgetOptions() const { return m_DepotSearch; }
    void setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options);
    const TWidgetOptions& getPartyHuntAnalyserhWidgetOptions() const
    {
        return widgetOptions(EWidgetType::PartyHuntAnalyser);
    }
    void setPartyHuntAnalyserhWidgetOptions(const TWidgetOptions& options);
    const TImbuementTrackerWidgetOptions& getImbuementTrackerWidgetOptions() const { return m_ImbuementTracker; }
    void setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options);

signals:
    // The signals without an argument only say that something changed; receivers fetch the new
    // value through the matching getter.
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    // Sent together with widgetOptionsChanged for the same kind, so a receiver should connect to
    // one of the two.
    void preyWidgetOptionsChanged();
    // Sent once per affected list. The type is written with its full namespace to match the name
    // registered in the constructor.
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
    // The own signal of the XpAnalyser kind.
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void bosstiaryTrackerWidgetOptionsChanged();
    void bossTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    // Not accompanied by widgetOptionsChanged, because depot search does not use the plain record.
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void imbuementTrackerWidgetOptionsChanged();
    // With the kind's own signal, where it has one: any plain record changed.
    void widgetOptionsChanged(orvan::config::EWidgetType type);
    // After a load, the stored tactics for the server. The options sit below
    // the game actions, so whoever relays the options' game actions turns
    // this into the set-tactics action.
    void storedTacticsLoaded(const orvan::config::TTactics& tactics);

private:
    // The body is in the source file, which works because all its callers are there too. The
    // record type needs operator== and assignment.
    template <typename TRecord>
    void setMember(TRecord& member, const TRecord& value, void (TSidebarOptions::*changed)());
    // To be called after the lists are filled from outside data; it sends no signals itself.
    void normaliseBattleLists();
    // Does not report user input; setWidgetOptions does that afterwards.
    void emitWidgetOptionsChanged(EWidgetType type);

    // Changed only by its setter and by fromJson, so each change comes with a signal.
    TPanelsOrder m_PanelsOrder;
    TSidebarPanelsOptions m_PanelsOptions;
    // Initialised from defaultSidebarLayout(), not left empty, so a character without stored
    // settings gets one sidebar.
    TSidebarWidgetsManagerOptions m_WidgetsManager;
    // The plain records, one per kind with an options key.
    std::map<EWidgetType, TWidgetOptions> m_WidgetOptions;
    // Keyed by battle list id. The primary and party view lists are recognised by flags in the
    // record, not by their key, as both can be moved.
    TBattleListsOptions m_BattleLists;
    TSkillsWidgetOptions m_Skills;
    TSpellListWidgetOptions m_SpellList;
    TVipWidgetOptions m_Vip;
    // Same type as the Bosstiary record but stored under its own key and announced by its own
    // signal.
    TCreatureTrackerWidgetOptions m_BestiaryTracker;
    TCreatureTrackerWidgetOptions m_BosstiaryTracker;
    TBossTrackerWidgetOptions m_BossTracker;
    TNpcTradeOptions m_NpcTrade;
    TContainersOptions m_Containers;
    TDepotSearchWidgetOptions m_DepotSearch;
    TImbuementTrackerWidgetOptions m_ImbuementTracker;
};

} // namespace orvan::config

// Stands outside the namespace because the macro specialises a Qt template and must be used at
// global scope. The registrations in the constructor build on it.
Q_DECLARE_METATYPE(orvan::config::TTactics)
Q_DECLARE_METATYPE(orvan::config::EWidgetType)
