// The impact analyser's storage: the damage and healing the own character
// deals, per clock second over the last 75 minutes, with totals since the
// session reset, rates over the session and over the last seconds, the
// largest single impacts, the graphs' points and the damage by type. The
// display options and the two all-time maxima are the per-character part
// "impactanalyser"; the session figures live in memory only.
#pragma once

#include "analysers/huntinganalyser.h"
#include "config/characterconfigurationbase.h"
#include "shared/timeunits/timeunits.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orvan::input {
class IGameAction;
}

namespace orvan::cyclopedia {

// The protocol's damage types that have a per-type slot; TYPE_AGONY (11)
// has none and counts in the totals only.
inline constexpr std::size_t impactTypeCount = 11;
inline constexpr int impactTypeHealing = 7;
using TImpactByType = std::array<std::uint64_t, impactTypeCount>;

struct TImpactBucket
{
    std::uint64_t total = 0;
    TImpactByType byType{};
};

// Seconds of one series, oldest first; the last is the current second. A
// ring of fixed size: advancing moves an index, never memory.
class TImpactSeries
{
public:
    static constexpr std::size_t capacity = 4500;

    TImpactSeries();
    const TImpactBucket& fromNewest(std::size_t placesBeforeLast) const
    {
        return m_Buckets[(m_Newest + capacity - placesBeforeLast) % capacity];
    }
    TImpactBucket& newest() { return m_Buckets[m_Newest]; }
    // Moves on by `seconds` zeroed buckets (at least 1, less than capacity).
    void advance(std::size_t seconds);
    void clear();

private:
    std::vector<TImpactBucket> m_Buckets;
    std::size_t m_Newest = capacity - 1;
};

struct TImpactRecord
{
    std::uint64_t lastHourTotal = 0;
    TImpactByType lastHourByType{};
    std::uint64_t sessionTotal = 0;
    TImpactByType sessionByType{};
    double sessionRate = 0.0;
    double maxSessionRate = 0.0;
    double recentRate = 0.0;
    double maxRecentRate = 0.0;
};

class TImpactStorage : public config::ICharacterConfigurationBase, public IHuntingAnalyser
{
    Q_OBJECT

public:
    static constexpr std::size_t graphPoints = 60;
    using TGraphValues = std::array<double, graphPoints>;

    explicit TImpactStorage(QObject* parent = nullptr);
    ~TImpactStorage() override;

    // "impactanalyser".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    virtual bool hasData() const { return m_HasData; }
    virtual void update(const ::shared::TMilliseconds& now);
    void advanceToFrame(::shared::TMilliseconds frameTime) override { update(frameTime); }
    void resetHunt() override { resetSession(); }
    virtual void resetSession();
    virtual void resetAllTimeMaxima();
    // The damage type is the protocol's 0 .. 11.
    virtual void addDamageImpact(std::uint64_t amount, int damageType, const ::shared::TMilliseconds& now);
    virtual void addHealingImpact(std::uint64_t amount, const ::shared::TMilliseconds& now);
    virtual std::uint64_t lastHourDamage() const { return m_Damage.lastHourTotal; }
    virtual std::uint64_t sessionDamage() const { return m_Damage.sessionTotal; }
    virtual std::uint64_t maxDamageImpact() const { return m_MaxDamageImpact; }
    virtual std::uint64_t lastHourHealing() const { return m_Healing.lastHourTotal; }
    virtual std::uint64_t sessionHealing() const { return m_Healing.sessionTotal; }
    virtual std::uint64_t maxHealingImpact() const { return m_MaxHealingImpact; }
    virtual TImpactByType lastHourDamageByType() const { return m_Damage.lastHourByType; }
    virtual TImpactByType sessionDamageByType() const { return m_Damage.sessionByType; }
    virtual double sessionDamagePerSecond() const { return m_Damage.sessionRate; }
    virtual double maxSessionDamagePerSecond() const { return m_Damage.maxSessionRate; }
    virtual double sessionHealingPerSecond() const { return m_Healing.sessionRate; }
    virtual double maxSessionHealingPerSecond() const { return m_Healing.maxSessionRate; }
    virtual double recentDamagePerSecond() const { return m_Damage.recentRate; }
    virtual double maxRecentDamagePerSecond() const { return m_Damage.maxRecentRate; }
    virtual double recentHealingPerSecond() const { return m_Healing.recentRate; }
    virtual double maxRecentHealingPerSecond() const { return m_Healing.maxRecentRate; }
    virtual TGraphValues damageGraphValues() const { return m_DamageGraph; }
    virtual TGraphValues healingGraphValues() const { return m_HealingGraph; }
    // At least 1000 ms.
    virtual ::shared::TMilliseconds sessionLength() const;
    // The session length, at most 15000 ms.
    virtual ::shared::TMilliseconds cappedSessionLength() const;

    bool showSessionValues() const { return m_ShowSessionValues; }
    void setShowSessionValues(bool show);
    bool desiredDpsGaugeVisible() const { return m_DpsGaugeVisible; }
    void setDesiredDpsGaugeVisible(bool visible);
    double dpsGaugeTargetValue() const { return m_DpsGaugeTarget; }
    void setDpsGaugeTargetValue(double target);
    bool desiredHpsGaugeVisible() const { return m_HpsGaugeVisible; }
    void setDesiredHpsGaugeVisible(bool visible);
    double hpsGaugeTargetValue() const { return m_HpsGaugeTarget; }
    void setHpsGaugeTargetValue(double target);
    bool desiredDpsGraphVisible() const { return m_DpsGraphVisible; }
    void setDesiredDpsGraphVisible(bool visible);
    bool desiredHpsGraphVisible() const { return m_HpsGraphVisible; }
    void setDesiredHpsGraphVisible(bool visible);
    bool desiredDamageTypesVisible() const { return m_DamageTypesVisible; }
    void setDesiredDamageTypesVisible(bool visible);

    // The names the cyclopedia's replies call.
    void addHealing(std::uint64_t amount, const ::shared::TMilliseconds& now) { addHealingImpact(amount, now); }
    void addDamageDealt(std::uint64_t amount, int damageType, const ::shared::TMilliseconds& now)
    {
        addDamageImpact(amount, damageType, now);
    }

signals:
    void damageDataChanged();
    void healingDataChanged();
    void allTimeMaxChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void onTriggerUpdateImpactData(const ::shared::TMilliseconds& CurrentTimestamp);
    void onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& CurrentTimestamp);

private:
    void updateDue(const ::shared::TMilliseconds& now);
    void advanceBuckets(const ::shared::TMilliseconds& now);
    void recordImpact(TImpactSeries& series, TImpactRecord& record, std::uint64_t amount, int damageType,
                      const ::shared::TMilliseconds& now);
    void recomputeImpactRecord(const TImpactSeries& series, TImpactRecord& record) const;
    void computeGraphValues(const TImpactSeries& series, TGraphValues& values) const;
    void raiseMaximum(std::uint64_t& maximum, std::uint64_t amount, int screenshotEvent);

    TImpactSeries m_DamageSeries;
    TImpactSeries m_HealingSeries;
    TImpactRecord m_Damage;
    TImpactRecord m_Healing;
    TGraphValues m_DamageGraph{};
    TGraphValues m_HealingGraph{};
    ::shared::TMilliseconds m_SessionStart = 0;
    ::shared::TMilliseconds m_LastBucketUpdate = 0;
    ::shared::TMilliseconds m_LastGraphUpdate = 0;
    bool m_HasData = false;
    // Frames up to this time have nothing to do; every change that may bring
    // an update forward sets it back to `notQuiet`.
    static constexpr ::shared::TMilliseconds notQuiet = std::numeric_limits<::shared::TMilliseconds>::min();
    ::shared::TMilliseconds m_QuietUntil = notQuiet;
    std::uint64_t m_MaxDamageImpact = 0;
    std::uint64_t m_MaxHealingImpact = 0;
    bool m_ShowSessionValues = false;
    bool m_DpsGaugeVisible = true;
    double m_DpsGaugeTarget = 0.0;
    bool m_HpsGaugeVisible = true;
    double m_HpsGaugeTarget = 0.0;
    bool m_DpsGraphVisible = true;
    bool m_HpsGraphVisible = true;
    bool m_DamageTypesVisible = true;
};

} // namespace orvan::cyclopedia
