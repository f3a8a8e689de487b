/*
 * Sums damage and healing per clock second in two rings and derives session totals, rates, peaks
 * and graph points from them. An impact moves the rings to the present, adds its amount and
 * recomputes its own side's record. On frames, update refreshes rates and graphs when their
 * intervals are over; m_QuietUntil caches the earliest time for that, so code that changes the
 * times or the interval sets it back to notQuiet. advanceBuckets has to run before figures are
 * derived, because bucket places and the session length count from m_LastBucketUpdate.
 */
#include "analysers/impactstorage.h"

#include "analysers/analysernumbers.h"
#include "analysers/analyserslogging.h"
#include "input/dialoggameactions.h"
#include "shared/arithmetic/saturating.h"
#include "shared/json/jsonvalidator.h"
#include "shared/logging/slotborder.h"

#include <QJsonObject>

#include <algorithm>

namespace orvan::cyclopedia {

using orvan::shared::saturatingAdd;

namespace {

const QString keyShowSessionValues = QStringLiteral("showSessionValues");
const QString keyDpsGaugeVisible = QStringLiteral("desiredDpsGaugeVisible");
const QString keyDpsGaugeTarget = QStringLiteral("dpsGaugeTargetValue");
const QString keyHpsGaugeVisible = QStringLiteral("desiredHpsGaugeVisible");
const QString keyHpsGaugeTarget = QStringLiteral("hpsGaugeTargetValue");
const QString keyDpsGraphVisible = QStringLiteral("desiredDpsGraphVisible");
const QString keyHpsGraphVisible = QStringLiteral("desiredHpsGraphVisible");
const QString keyDamageTypesVisible = QStringLiteral("desiredDamageTypesVisible");
const QString keyMaxDamageImpact = QStringLiteral("maxDamageImpact");
const QString keyMaxHealingImpact = QStringLiteral("maxHealingImpact");

constexpr double gaugeTargetMinimum = 0.1;
constexpr double gaugeTargetMaximum = 999999999.9;
constexpr double maximumLimit = 2147483647.0;
constexpr std::size_t lastHourSeconds = 3600;
// updateDue compares with a strict less-than, so after an update at 10000 the rates are due from
// 10402 on.
constexpr ::shared::TMilliseconds rateInterval = 401;
constexpr ::shared::TMilliseconds sessionGraphInterval = 30000;
constexpr ::shared::TMilliseconds recentGraphInterval = 4000;
constexpr int screenshotEventDamage = 50;
constexpr int screenshotEventHealing = 51;

// The JSON integer of a maximum: its low 32 bits, signed.
qint64 storedMaximum(std::uint64_t maximum)
{
    // Up to 2147483647, the upper bound fromJson reads with, the value is written unchanged.
    return static_cast<qint32>(static_cast<std::uint32_t>(maximum & 0xffffffffU));
}

} // namespace

// The ring has its full size from the start; advance indexes it modulo capacity and does not
// resize it.
TImpactSeries::TImpactSeries()
    : m_Buckets(capacity)
{
}

// Each step overwrites the oldest bucket with an empty one. After 3 seconds the former newest
// bucket is at place 3, and places 0 to 2 are empty.
void TImpactSeries::advance(std::size_t seconds)
{
    for (std::size_t step = 0; step < seconds; ++step) {
        m_Newest = (m_Newest + 1) % capacity;
        m_Buckets[m_Newest] = TImpactBucket{};
    }
}

void TImpactSeries::clear()
{
    // m_Newest can stay where it is, since in an empty ring each place reads the same.
    std::fill(m_Buckets.begin(), m_Buckets.end(), TImpactBucket{});
}

TImpactStorage::TImpactStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TImpactStorage::~TImpactStorage() = default;

QString TImpactStorage::configurationKey() const
{
    return QStringLiteral("impactanalyser");
}

QJsonObject TImpactStorage::toJson() const
{
    return QJsonObject{{keyShowSessionValues, m_ShowSessionValues},
                       {keyDpsGaugeVisible, m_DpsGaugeVisible},
                       {keyDpsGaugeTarget, m_DpsGaugeTarget},
                       {keyHpsGaugeVisible, m_HpsGaugeVisible},
                       {keyHpsGaugeTarget, m_HpsGaugeTarget},
                       {keyDpsGraphVisible, m_DpsGraphVisible},
                       {keyHpsGraphVisible, m_HpsGraphVisible},
                       {keyDamageTypesVisible, m_DamageTypesVisible},
                       {keyMaxDamageImpact, storedMaximum(m_MaxDamageImpact)},
                       {keyMaxHealingImpact, storedMaximum(m_MaxHealingImpact)}};
}

void TImpactStorage::fromJson(const QJsonObject& object)
{
    using ::shared::readJsonBool;
    using ::shared::readJsonDouble;
    m_ShowSessionValues = readJsonBool(object, keyShowSessionValues, false);
    // The cached time may rest on the other mode's graph interval, 30000 instead of 4000 ms, and
    // would hold the graphs back.
    m_QuietUntil = notQuiet;
    m_DpsGaugeVisible = readJsonBool(object, keyDpsGaugeVisible, true);
    m_DpsGaugeTarget = readJsonDouble(object, keyDpsGaugeTarget, gaugeTargetMinimum, gaugeTargetMaximum, 100.0);
    m_HpsGaugeVisible = readJsonBool(object, keyHpsGaugeVisible, true);
    m_HpsGaugeTarget = readJsonDouble(object, keyHpsGaugeTarget, gaugeTargetMinimum, gaugeTargetMaximum, 100.0);
    m_DpsGraphVisible = readJsonBool(object, keyDpsGraphVisible, true);
    m_HpsGraphVisible = readJsonBool(object, keyHpsGraphVisible, true);
    m_DamageTypesVisible = readJsonBool(object, keyDamageTypesVisible, true);
    m_MaxDamageImpact = static_cast<std::uint64_t>(readJsonDouble(object, keyMaxDamageImpact, 0, maximumLimit, 0));
    m_MaxHealingImpact = static_cast<std::uint64_t>(readJsonDouble(object, keyMaxHealingImpact, 0, maximumLimit, 0));
}

void TImpactStorage::advanceBuckets(const ::shared::TMilliseconds& now)
{
    // Dividing before subtracting counts the clock seconds crossed: from 1900 to 2100 is one
    // bucket, from 2100 to 2900 none.
    const qint64 elapsed = now / 1000 - m_LastBucketUpdate / 1000;
    // After a clock that ran backwards, or a gap as long as the ring, no bucket has a valid place
    // any more.
    if (elapsed < 0 || elapsed >= static_cast<qint64>(TImpactSeries::capacity)) {
        m_DamageSeries.clear();
        m_HealingSeries.clear();
    } else if (elapsed > 0) {
        // Both rings move together, so a place means the same second in either.
        m_DamageSeries.advance(static_cast<std::size_t>(elapsed));
        m_HealingSeries.advance(static_cast<std::size_t>(elapsed));
    }
    // Set even within the same second, because the session length and the rate interval are
    // measured from it in milliseconds.
    m_LastBucketUpdate = now;
    m_QuietUntil = notQuiet;
}

void TImpactStorage::recomputeImpactRecord(const TImpactSeries& series, TImpactRecord& record) const
{
    // The last-hour sums are rebuilt from the buckets each time. Subtracting expired seconds
    // instead would go wrong once a sum had saturated.
    record.lastHourTotal = 0;
    record.lastHourByType.fill(0);
    for (std::size_t place = 0; place < lastHourSeconds; ++place) {
        const TImpactBucket& bucket = series.fromNewest(place);
        // A total of 0 means that there are no typed amounts either, since recordImpact adds those
        // to the total as well.
        if (bucket.total == 0)
            continue;
        record.lastHourTotal = saturatingAdd(record.lastHourTotal, bucket.total);
        for (std::size_t type = 0; type < impactTypeCount; ++type)
            record.lastHourByType[type] = saturatingAdd(record.lastHourByType[type], bucket.byType[type]);
    }
    // 6000 points in 30000 ms give 200 per second. The length is at least 1000 ms, so there is no
    // division by zero and a first hit of 500 counts as 500 per second.
    record.sessionRate = static_cast<double>(record.sessionTotal) / static_cast<double>(sessionLength()) * 1000.0;
    record.maxSessionRate = std::max(record.maxSessionRate, record.sessionRate);
    const std::vector<double>& weights = recentWeights();
    double recent = 0.0;
    // The last weight meets the newest second, the first weight the oldest of the window.
    for (std::size_t k = 0; k < weights.size(); ++k)
        recent += static_cast<double>(series.fromNewest(weights.size() - 1 - k).total) * weights[k];
    record.recentRate = recent;
    record.maxRecentRate = std::max(record.maxRecentRate, record.recentRate);
}

void TImpactStorage::recordImpact(TImpactSeries& series, TImpactRecord& record, std::uint64_t amount, int damageType,
                                  const ::shared::TMilliseconds& now)
{
    // Has to come first, or the amount would land in the bucket of an earlier second.
    advanceBuckets(now);
    // Agony and any type without a slot count in the totals only.
    const bool typed = damageType >= 0 && damageType < static_cast<int>(impactTypeCount);
    TImpactBucket& bucket = series.newest();
    bucket.total = saturatingAdd(bucket.total, amount);
    if (typed)
        bucket.byType[damageType] = saturatingAdd(bucket.byType[damageType], amount);
    // The first impact of either kind starts the session. With the start still 0, the
    // recomputation below would divide by the whole clock reading.
    if (m_SessionStart == 0)
        m_SessionStart = now;
    record.sessionTotal = saturatingAdd(record.sessionTotal, amount);
    if (typed)
        record.sessionByType[damageType] = saturatingAdd(record.sessionByType[damageType], amount);
    // Recomputes this side alone; the other record follows in onTriggerUpdateImpactData.
    recomputeImpactRecord(series, record);
    m_HasData = true;
    m_QuietUntil = notQuiet;
    emit sessionLengthChanged();
}

void TImpactStorage::raiseMaximum(std::uint64_t& maximum, std::uint64_t amount, int screenshotEvent)
{
    // The maximum is that of a single impact, and an equal one does not count: at 800, another 800
    // changes nothing while 801 raises it. It is stored before the signals, so listeners read the
    // new value.
    if (amount <= maximum)
        return;
    maximum = amount;
    emit allTimeMaxChanged();
    emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(screenshotEvent));
}

void TImpactStorage::addDamageImpact(std::uint64_t amount, int damageType, const ::shared::TMilliseconds& now)
{
    recordImpact(m_DamageSeries, m_Damage, amount, damageType, now);
    emit damageDataChanged();
    raiseMaximum(m_MaxDamageImpact, amount, screenshotEventDamage);
}

// Takes the same path as damage with its own series and record, but with one fixed type.
void TImpactStorage::addHealingImpact(std::uint64_t amount, const ::shared::TMilliseconds& now)
{
    recordImpact(m_HealingSeries, m_Healing, amount, impactTypeHealing, now);
    emit healingDataChanged();
    raiseMaximum(m_MaxHealingImpact, amount, screenshotEventHealing);
}

::shared::TMilliseconds TImpactStorage::sessionLength() const
{
    // Measured up to the last bucket update, not to the present. The lower bound also covers the
    // state after a reset, when both times are 0.
    return std::max<::shared::TMilliseconds>(m_LastBucketUpdate - m_SessionStart, 1000);
}

::shared::TMilliseconds TImpactStorage::cappedSessionLength() const
{
    // The result lies between 1000 and 15000 ms; a session of 90000 ms gives 15000.
    return std::min<::shared::TMilliseconds>(sessionLength(), 15000);
}

void TImpactStorage::computeGraphValues(const TImpactSeries& series, TGraphValues& values) const
{
    const std::vector<double>& weights = m_ShowSessionValues ? sessionWeights() : recentWeights();
    // The seconds between neighbouring graph points.
    const std::size_t step = m_ShowSessionValues ? 60 : 4;
    const std::size_t n = weights.size();
    for (std::size_t i = 0; i < graphPoints; ++i) {
        // The last point's window ends at the newest bucket and each earlier one a step further
        // back: in steps of 4, the third point from the end stops 8 seconds ago. The ring must be
        // long enough for the first point's whole window.
        const std::size_t end = (graphPoints - 1 - i) * step;
        double value = 0.0;
        // Oldest bucket of the window first, with the smallest weight.
        for (std::size_t k = 0; k < n; ++k)
            value += static_cast<double>(series.fromNewest(end + n - 1 - k).total) * weights[k];
        values[i] = value;
    }
}

void TImpactStorage::onTriggerUpdateImpactData(const ::shared::TMilliseconds& CurrentTimestamp)
{
    ::shared::runLoggingExceptions(lcAnalysers, "the impact rates' update", [&] {
        advanceBuckets(CurrentTimestamp);
        recomputeImpactRecord(m_DamageSeries, m_Damage);
        recomputeImpactRecord(m_HealingSeries, m_Healing);
        emit sessionLengthChanged();
    });
}

void TImpactStorage::onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& CurrentTimestamp)
{
    ::shared::runLoggingExceptions(lcAnalysers, "the impact graphs' update", [&] {
        advanceBuckets(CurrentTimestamp);
        computeGraphValues(m_DamageSeries, m_DamageGraph);
        computeGraphValues(m_HealingSeries, m_HealingGraph);
        // Kept apart from m_LastBucketUpdate, which each impact moves on between two graph
        // updates.
        m_LastGraphUpdate = CurrentTimestamp;
        m_QuietUntil = notQuiet;
        emit sessionLengthChanged();
        emit graphValuesChanged();
    });
}

void TImpactStorage::update(const ::shared::TMilliseconds& now)
{
    // m_HasData keeps the rates and graphs at rest before the first impact and again after a
    // reset.
    if (now <= m_QuietUntil || !m_HasData)
        return;
    updateDue(now);
}

// Apart from update so that the frame's quick return saves no registers.
Q_NEVER_INLINE void TImpactStorage::updateDue(const ::shared::TMilliseconds& now)
{
    // A time of 0 stands for an update that has not run yet, which makes it due at once.
    if (m_LastBucketUpdate == 0 || m_LastBucketUpdate + rateInterval < now)
        onTriggerUpdateImpactData(now);
    // With the buckets updated at 10000 and the graphs at 9000, the recent mode gives 10401 and
    // 13000 as limits. m_QuietUntil takes the smaller, and a frame at 10402 is let through again.
    const ::shared::TMilliseconds interval = m_ShowSessionValues ? sessionGraphInterval : recentGraphInterval;
    if (m_LastGraphUpdate == 0 || m_LastGraphUpdate + interval < now)
        onTriggerUpdateImpactGraphsValues(now);
    // Both updates are done up to their next due time, unless a time 0 asks
    // for them on every frame.
    if (m_LastBucketUpdate != 0 && m_LastGraphUpdate != 0)
        m_QuietUntil = std::min(m_LastBucketUpdate + rateInterval, m_LastGraphUpdate + interval);
}

// The rings keep their buckets here; with m_LastBucketUpdate at 0, the next advanceBuckets empties
// them if the clock reads at least capacity seconds. The all-time maxima stay, as they have their
// own reset.
void TImpactStorage::resetSession()
{
    m_Damage = {};
    m_Healing = {};
    m_DamageGraph.fill(0.0);
    m_HealingGraph.fill(0.0);
    m_SessionStart = 0;
    m_LastBucketUpdate = 0;
    m_LastGraphUpdate = 0;
    m_HasData = false;
    m_QuietUntil = notQuiet;
    emit damageDataChanged();
    emit healingDataChanged();
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::resetAllTimeMaxima()
{
    m_MaxDamageImpact = 0;
    m_MaxHealingImpact = 0;
    emit allTimeMaxChanged();
}

void TImpactStorage::setShowSessionValues(bool show)
{
    if (m_ShowSessionValues == show)
        return;
    m_ShowSessionValues = show;
    // The points of the two modes lie 60 and 4 seconds apart, so the old values would be wrong on
    // the new time scale.
    m_DamageGraph.fill(0.0);
    m_HealingGraph.fill(0.0);
    // Makes the graphs due at the next update instead of after a full interval, once there is
    // data.
    m_LastGraphUpdate = 0;
    m_QuietUntil = notQuiet;
    emit configurationChangedFromUserInput();
    emit damageDataChanged();
    emit graphValuesChanged();
}

// Unlike setShowSessionValues, this and the setters below leave the graphs and their times
// untouched.
void TImpactStorage::setDesiredDpsGaugeVisible(bool visible)
{
    setStoredChoice(m_DpsGaugeVisible, visible);
}

void TImpactStorage::setDpsGaugeTargetValue(double target)
{
    setStoredChoice(m_DpsGaugeTarget, target);
}

void TImpactStorage::setDesiredHpsGaugeVisible(bool visible)
{
    setStoredChoice(m_HpsGaugeVisible, visible);
}

void TImpactStorage::setHpsGaugeTargetValue(double target)
{
    setStoredChoice(m_HpsGaugeTarget, target);
}

// updateDue does not look at the graph flags, so a graph shown again already has current values.
void TImpactStorage::setDesiredDpsGraphVisible(bool visible)
{
    setStoredChoice(m_DpsGraphVisible, visible);
}

void TImpactStorage::setDesiredHpsGraphVisible(bool visible)
{
    setStoredChoice(m_HpsGraphVisible, visible);
}

// recordImpact fills the sums per type whatever this flag says, so showing them later loses
// nothing.
void TImpactStorage::setDesiredDamageTypesVisible(bool visible)
{
    setStoredChoice(m_DamageTypesVisible, visible);
}

} // namespace orvan::cyclopedia
