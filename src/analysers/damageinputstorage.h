// The damage-input analyser's storage: the damage the own character
// received, as a session total, the total of the last five minutes, the
// largest sum within one clock second, per damage type, per source (with the
// five largest) and as a smoothed per-second graph. The four display flags
// are the per-character part "damageinputanalyser"; the figures live in
// memory only.
#pragma once

#include "analysers/huntinganalyser.h"
#include "config/characterconfigurationbase.h"
#include "shared/timeunits/timeunits.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvan::cyclopedia {

struct TDamageTakenEvent
{
    std::uint32_t damage = 0;
    int damageType = 0;
    QString sourceName;
    ::shared::TMilliseconds time = 0;
};

// Damage per type, sorted by type.
using TDamageByType = std::vector<std::pair<int, std::uint32_t>>;

struct TDamageSourceTotals
{
    QString sourceName;
    std::uint32_t damage = 0;
    TDamageByType damageByType;
};

class TDamageInputStorage : public config::ICharacterConfigurationBase, public IHuntingAnalyser
{
    Q_OBJECT

public:
    static constexpr std::size_t secondsKept = 4500;
    static constexpr std::size_t graphPoints = 60;
    static constexpr ::shared::TMilliseconds recentWindow = 300000;
    static constexpr std::size_t topSourceCount = 5;
    using TGraph = std::array<std::uint32_t, graphPoints>;

    explicit TDamageInputStorage(QObject* parent = nullptr);
    ~TDamageInputStorage() override;

    // "damageinputanalyser".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    // Once per frame; recomputes only when enough time passed.
    virtual void update(::shared::TMilliseconds now);
    void advanceToFrame(::shared::TMilliseconds frameTime) override { update(frameTime); }
    void resetHunt() override { reset(); }
    void addDamageTaken(const TDamageTakenEvent& event);
    void setShowSessionValues(bool show);
    void reset();

    bool showSessionValues() const { return m_ShowSessionValues; }
    bool showDamageGraph() const { return m_ShowDamageGraph; }
    bool showDamageTypes() const { return m_ShowDamageTypes; }
    bool showDamageSources() const { return m_ShowDamageSources; }
    // The widget's checkable entries; each announces a change for the save.
    void setShowDamageGraph(bool show) { setStoredChoice(m_ShowDamageGraph, show); }
    void setShowDamageTypes(bool show) { setStoredChoice(m_ShowDamageTypes, show); }
    void setShowDamageSources(bool show) { setStoredChoice(m_ShowDamageSources, show); }

    std::uint32_t sessionDamage() const { return m_SessionDamage; }
    std::uint32_t recentDamage() const { return m_RecentDamage; }
    std::uint32_t maxDamageInOneSecond() const { return m_MaxDamageInOneSecond; }
    const TDamageByType& sessionDamageByType() const { return m_SessionDamageByType; }
    // In order of first appearance.
    const TDamageByType& recentDamageByType() const { return m_RecentDamageByType; }
    const std::vector<TDamageSourceTotals>& sessionDamageBySource() const { return m_SessionDamageBySource; }
    const std::vector<TDamageSourceTotals>& sessionTopSources() const { return m_SessionTopSources; }
    const std::vector<TDamageSourceTotals>& recentTopSources() const { return m_RecentTopSources; }
    const TGraph& damageGraph() const { return m_DamageGraph; }
    const std::vector<std::uint32_t>& damagePerSecond() const { return m_DamagePerSecond; }
    ::shared::TMilliseconds lastDataUpdateTime() const { return m_LastDataUpdateTime; }
    ::shared::TMilliseconds lastGraphUpdateTime() const { return m_LastGraphUpdateTime; }

signals:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();

private:
    void recomputeData(::shared::TMilliseconds now);
    void recomputeGraph(::shared::TMilliseconds now);

    bool m_ShowSessionValues = false;
    bool m_ShowDamageGraph = true;
    bool m_ShowDamageTypes = true;
    bool m_ShowDamageSources = true;
    ::shared::TMilliseconds m_LastDataUpdateTime = 0;
    ::shared::TMilliseconds m_LastGraphUpdateTime = 0;
    std::uint32_t m_SessionDamage = 0;
    std::uint32_t m_RecentDamage = 0;
    std::uint32_t m_MaxDamageInOneSecond = 0;
    std::vector<std::uint32_t> m_DamagePerSecond;
    std::vector<TDamageTakenEvent> m_DamageEvents;
    TDamageByType m_SessionDamageByType;
    std::vector<TDamageSourceTotals> m_SessionDamageBySource;
    std::vector<TDamageSourceTotals> m_SessionTopSources;
    std::vector<TDamageSourceTotals> m_RecentTopSources;
    TDamageByType m_RecentDamageByType;
    TGraph m_DamageGraph{};
};

// Larger damage first; equal damage by the smaller name.
bool isLargerDamageSource(const TDamageSourceTotals& left, const TDamageSourceTotals& right);

} // namespace orvan::cyclopedia
