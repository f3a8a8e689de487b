/*
 * Keeps experience gains in rings of one-second buckets and turns them into weighted rates and a
 * per-minute history. Frame updates and gains both enter through TProgressStorage::update, which
 * moves the plain and the actual tracker forward together once the clock second changes. A gain is
 * added only after that step, so it lands in the newest bucket, while the rates read complete
 * seconds before it. Display choices travel separately, through the setters and the JSON pair.
 */
#include "analysers/progressstorage.h"

#include "analysers/analysernumbers.h"
#include "analysers/analyserslogging.h"
#include "qmlservices/calculationhelpers.h"
#include "shared/json/jsonvalidator.h"
#include "shared/logging/slotborder.h"

#include <QJsonObject>
#include <QMetaMethod>
#include <QVector2D>

#include <algorithm>

namespace orvan::cyclopedia {

namespace {

const QString keyGaugeVisible = QStringLiteral("desiredExperienceGaugeVisible");
const QString keyGaugeTarget = QStringLiteral("experienceGaugeTargetValue");
const QString keyGraphVisible = QStringLiteral("desiredXPGraphVisible");
const QString keyShowBaseXp = QStringLiteral("showBaseXp");

} // namespace

TExperienceChangeTracker::TExperienceChangeTracker()
    : m_Buckets(bucketCount, 0.0)
{
}

// Steps the ring by the difference of whole clock seconds, not by elapsed milliseconds: from 61999
// to 62000 moves one bucket, from 61000 to 61999 none.
bool TExperienceChangeTracker::advanceToOtherSecond(const ::shared::TMilliseconds& now)
{
    const bool changed = now != m_LastUpdateTime;
    const qint64 elapsed = std::max<qint64>(now / 1000 - m_LastUpdateTime / 1000, 0);
    m_LastUpdateTime = now;
    // Negative times divide towards zero, so their seconds are not aligned:
    // they never take the fast path.
    m_CurrentSecondStart = now >= 0 ? now - now % 1000 : std::numeric_limits<::shared::TMilliseconds>::min();
    if (elapsed == 0)
        return changed;
    if (elapsed < static_cast<qint64>(bucketCount)) {
        for (qint64 step = 0; step < elapsed; ++step) {
            m_Newest = (m_Newest + 1) % bucketCount;
            m_Buckets[m_Newest] = 0.0;
        }
    } else {
        // After a gap of 4,501 seconds or more nothing held is recent enough; m_Newest may stay
        // where it is because the buckets are then equal.
        std::fill(m_Buckets.begin(), m_Buckets.end(), 0.0);
    }
    return changed;
}

// Books the gain on the newest bucket without looking at the clock, so the caller must advance the
// tracker first.
void TExperienceChangeTracker::add(qint64 experience)
{
    m_TotalExperience += experience;
    m_Buckets[m_Newest] += static_cast<double>(experience);
}

void TExperienceChangeTracker::clear()
{
    m_TotalExperience = 0;
    std::fill(m_Buckets.begin(), m_Buckets.end(), 0.0);
}

double TExperienceChangeTracker::weightedRateBefore(std::size_t placesBeforeEnd) const
{
    // With 900 weights and placesBeforeEnd 1, i = 1 reads the bucket 900 places back and i = 900
    // the one 1 place back.
    const std::vector<double>& weights = sessionWeights();
    const std::size_t n = weights.size();
    double sum = 0.0;
    // Weight i (1 oldest .. n) belongs to the bucket n - i places before the
    // window's newest, which lies placesBeforeEnd places before the end.
    for (std::size_t i = 1; i <= n; ++i)
        sum += weights[i - 1] * bucketFromNewest(placesBeforeEnd + n - i);
    return sum;
}

double TExperienceChangeTracker::getExperiencePerHour() const
{
    // Place 0 is the second still filling up; starting at 1 keeps a partly elapsed second from
    // pulling the rate down.
    return weightedRateBefore(1) * 3600.0;
}

double TExperienceChangeTracker::getExperiencePerMinute() const
{
    return weightedRateBefore(1) * 60.0;
}

TProgressStorage::TProgressStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_pActualTracker(std::make_shared<TExperienceChangeTracker>())
    , m_pBaseTracker(std::make_shared<TExperienceChangeTracker>())
{
}

TProgressStorage::~TProgressStorage() = default;

QString TProgressStorage::configurationKey() const
{
    return QStringLiteral("xpanalyser");
}

QJsonObject TProgressStorage::toJson() const
{
    return QJsonObject{{keyGaugeVisible, m_ExperienceGaugeVisible},
                       {keyGaugeTarget, m_ExperienceGaugeTarget},
                       {keyGraphVisible, m_XPGraphVisible},
                       {keyShowBaseXp, m_ShowBaseXp}};
}

void TProgressStorage::fromJson(const QJsonObject& object)
{
    m_ExperienceGaugeVisible = ::shared::readJsonBool(object, keyGaugeVisible, true);
    m_ExperienceGaugeTarget =
        ::shared::readJsonDouble(object, keyGaugeTarget, gaugeTargetMinimum, gaugeTargetMaximum, 100.0);
    m_XPGraphVisible = ::shared::readJsonBool(object, keyGraphVisible, true);
    m_ShowBaseXp = ::shared::readJsonBool(object, keyShowBaseXp, false);
}

void TProgressStorage::update(const ::shared::TMilliseconds& now)
{
    const ::shared::TMilliseconds time = now;
    // The unsigned difference covers both directions in one comparison: with a second starting at
    // 5000, 5999 gives 999 and stays here, 6000 gives 1000, and 4999 wraps to a huge value, so
    // both of these take the slow path.
    if (static_cast<quint64>(time) - static_cast<quint64>(m_FrameSecondStart) >= 1000U) {
        advanceToOtherSecond(time);
        return;
    }
    const bool changed = time != m_LastFrameTime;
    m_LastFrameTime = time;
    if (changed && m_ExperienceListeners > 0)
        emit experienceDataChanged();
}

// Apart from update so that the frame's quick return saves no registers.
Q_NEVER_INLINE void TProgressStorage::advanceToOtherSecond(::shared::TMilliseconds time)
{
    // The trackers tell a change of the frame time themselves: their last
    // time may be older than the frame's, but never of the same second.
    const bool actualChanged = m_pActualTracker->advanceTo(time);
    // Both trackers are advanced before the results are combined; calling them inside the || below
    // would skip this one whenever the first reports a change.
    const bool baseChanged = m_pBaseTracker->advanceTo(time);
    m_FrameSecondStart = time >= 0 ? time - time % 1000 : std::numeric_limits<::shared::TMilliseconds>::min();
    m_LastFrameTime = time;
    if ((actualChanged || baseChanged) && m_ExperienceListeners > 0)
        emit experienceDataChanged();
}

void TProgressStorage::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&TProgressStorage::experienceDataChanged))
        ++m_ExperienceListeners;
}

void TProgressStorage::disconnectNotify(const QMetaMethod& signal)
{
    // Qt also calls this with an invalid method when it drops every
    // connection at once; the count then cannot be known and stays.
    if (signal == QMetaMethod::fromSignal(&TProgressStorage::experienceDataChanged) && m_ExperienceListeners > 0)
        --m_ExperienceListeners;
}

void TProgressStorage::reset()
{
    m_pActualTracker->clear();
    m_pBaseTracker->clear();
    emit experienceDataChanged();
    emit experienceDataReset();
}

void TProgressStorage::onExperienceGained(qint64 BaseExperiencePoints, qint64 ActualExperiencePoints,
                                          const ::shared::TMilliseconds& CurrentTimestamp)
{
    ::shared::runLoggingExceptions(lcAnalysers, "an experience gain", [&] {
        // Moving the clock first opens the bucket of the gain's own second; added before, it would
        // count for the last second seen.
        update(CurrentTimestamp);
        m_pBaseTracker->add(BaseExperiencePoints);
        m_pActualTracker->add(ActualExperiencePoints);
        emit experienceDataChanged();
    });
}

void TProgressStorage::computeExperienceHistory(QVariantList& points, double& graphMaximum) const
{
    const int n = points.size();
    double largest = 0.0;
    // Read before the loop, which overwrites the first point; an empty list has no front to read.
    const float firstX = n > 0 ? points.front().value<QVector2D>().x() : 0.0F;
    for (int i = 0; i < n; ++i) {
        // Neighbouring points lie 60 seconds apart and the last one, i = n - 1, gets place 1. With
        // 61 points the first gets 3601, and its 900-second window then ends 4,500 places back,
        // exactly the oldest bucket; a longer list would wrap round into newer ones.
        const auto placesBeforeEnd = static_cast<std::size_t>(60 * (n - i) - 59);
        const double value = std::max(0.0, m_pActualTracker->weightedRateBefore(placesBeforeEnd) * 3600.0);
        points[i] = QVector2D(firstX + static_cast<float>(i), static_cast<float>(value));
        largest = std::max(largest, value);
    }
    graphMaximum = orvan::shared::adaptChartMaximum(graphMaximum, largest);
}

void TProgressStorage::setExperienceGaugeVisible(bool visible)
{
    setStoredChoice(m_ExperienceGaugeVisible, visible);
}

void TProgressStorage::setExperienceGaugeTargetValue(double target)
{
    setStoredChoice(m_ExperienceGaugeTarget, target);
}

void TProgressStorage::setXPGraphVisible(bool visible)
{
    setStoredChoice(m_XPGraphVisible, visible);
}

void TProgressStorage::setShowBaseXp(bool show)
{
    setStoredChoice(m_ShowBaseXp, show);
}

} // namespace orvan::cyclopedia
