// The progress analyser's storage: each experience gain the server reports,
// once as the plain gain and once with all bonuses, goes into one tracker
// each, which keeps the gains of the last 4,501 seconds second by second and
// turns them into experience per hour, weighted towards the last 15
// minutes. The progress widget's display choices are the per-character part
// "xpanalyser"; the skills widget and the status bar read the actual tracker.
#pragma once

#include "analysers/huntinganalyser.h"
#include "config/characterconfigurationbase.h"
#include "shared/experience/experiencetracking.h"
#include "shared/timeunits/timeunits.h"

#include <QVariantList>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orvan::cyclopedia {

class TExperienceChangeTracker : public IExperiencePerHourProvider
{
public:
    static constexpr std::size_t bucketCount = 4501;

    TExperienceChangeTracker();

    // Moves the buckets forward to `now` in whole clock seconds; true when
    // `now` differs from the last update. Time going back moves nothing.
    bool advanceTo(const ::shared::TMilliseconds& now)
    {
        // Most frames stay within the clock second of the last: one
        // comparison, no division, inline in the frame's update.
        if (static_cast<quint64>(now) - static_cast<quint64>(m_CurrentSecondStart) < 1000U) {
            const bool changed = now != m_LastUpdateTime;
            m_LastUpdateTime = now;
            return changed;
        }
        return advanceToOtherSecond(now);
    }
    void add(qint64 experience);
    // Every bucket and the total to 0; the clock position stays.
    void clear();

    // The weighted mean over the 900 complete seconds before the current one.
    double getExperiencePerHour() const override;
    double getExperiencePerMinute() const override;
    qint64 getTotalExperience() const { return m_TotalExperience; }
    // The weighted sum of the 900 seconds before the bucket that lies
    // `placesBeforeEnd` places before the end, per second.
    double weightedRateBefore(std::size_t placesBeforeEnd) const;

private:
    bool advanceToOtherSecond(const ::shared::TMilliseconds& now);
    double bucketFromNewest(std::size_t placesBeforeLast) const
    {
        return m_Buckets[(m_Newest + bucketCount - placesBeforeLast) % bucketCount];
    }

    qint64 m_TotalExperience = 0;
    std::vector<double> m_Buckets;
    std::size_t m_Newest = bucketCount - 1;
    ::shared::TMilliseconds m_LastUpdateTime = 0;
    // The start of the clock second of the last update; the least value
    // when the fast path must not be taken.
    ::shared::TMilliseconds m_CurrentSecondStart = std::numeric_limits<::shared::TMilliseconds>::min();
};

class TProgressStorage : public config::ICharacterConfigurationBase, public IHuntingAnalyser
{
    Q_OBJECT

public:
    static constexpr double gaugeTargetMinimum = 0.1;
    static constexpr double gaugeTargetMaximum = 999999999.9;

    explicit TProgressStorage(QObject* parent = nullptr);
    ~TProgressStorage() override;

    // "xpanalyser".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    virtual void update(const ::shared::TMilliseconds& now);
    void advanceToFrame(::shared::TMilliseconds frameTime) override { update(frameTime); }
    // The hunting session's reset resets the progress with its own.
    void resetHunt() override {}
    virtual void reset();
    virtual bool isExperienceGaugeVisible() const { return m_ExperienceGaugeVisible; }
    virtual void setExperienceGaugeVisible(bool visible);
    // Per second; the widget shows it per hour.
    virtual double getExperienceGaugeTargetValue() const { return m_ExperienceGaugeTarget; }
    virtual void setExperienceGaugeTargetValue(double target);
    virtual bool isXPGraphVisible() const { return m_XPGraphVisible; }
    virtual void setXPGraphVisible(bool visible);
    // Fills the given points (x kept from the first, ascending by one) with
    // experience per hour; a negative value is drawn as 0.
    virtual void computeExperienceHistory(QVariantList& points, double& graphMaximum) const;

    bool showBaseXp() const { return m_ShowBaseXp; }
    void setShowBaseXp(bool show);

    std::shared_ptr<TExperienceChangeTracker> actualExperienceTracker() const { return m_pActualTracker; }
    std::shared_ptr<TExperienceChangeTracker> baseExperienceTracker() const { return m_pBaseTracker; }

signals:
    void experienceDataChanged();
    void experienceDataReset();

public slots:
    void onExperienceGained(qint64 BaseExperiencePoints, qint64 ActualExperiencePoints,
                            const ::shared::TMilliseconds& CurrentTimestamp);

protected:
    // Counts the listeners of experienceDataChanged: the per-frame step skips
    // the emission nobody hears.
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void advanceToOtherSecond(::shared::TMilliseconds time);

    std::shared_ptr<TExperienceChangeTracker> m_pActualTracker;
    int m_ExperienceListeners = 0;
    // The frame time of the last update and the start of its clock second:
    // within that second the trackers' buckets stay where they are, so a
    // frame there does not visit them. Only this storage advances them.
    ::shared::TMilliseconds m_LastFrameTime = 0;
    ::shared::TMilliseconds m_FrameSecondStart = std::numeric_limits<::shared::TMilliseconds>::min();
    std::shared_ptr<TExperienceChangeTracker> m_pBaseTracker;
    bool m_ExperienceGaugeVisible = true;
    double m_ExperienceGaugeTarget = 0.0;
    bool m_XPGraphVisible = true;
    bool m_ShowBaseXp = false;
};

} // namespace orvan::cyclopedia
