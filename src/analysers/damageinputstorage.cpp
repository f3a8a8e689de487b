/*
 * Collects damage taken and derives session totals, recent totals, top sources and a smoothed
 * graph from it. Incoming events only update the session sums, the event list and the newest
 * one-second bucket. A repeated call to update then does the costlier work at intervals: it drops
 * old events, rebuilds the recent figures, shifts the buckets and redraws the graph, with signals
 * after each part. The buckets keep a fixed length throughout, which both the adding and the graph
 * depend on.
 */
#include "analysers/damageinputstorage.h"

#include "analysers/analysernumbers.h"
#include "shared/json/jsonvalidator.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace orvan::cyclopedia {

namespace {

// Keys shared by toJson and fromJson; changing one makes settings saved earlier unreadable under
// it.
const QString damageInputShowSessionValues = QStringLiteral("showSessionValues");
const QString damageInputShowDamageGraph = QStringLiteral("showDamageGraph");
const QString damageInputShowDamageTypes = QStringLiteral("showDamageTypes");
const QString damageInputShowDamageSources = QStringLiteral("showDamageSources");

// Keeps the list sorted by type with one entry each, which the binary search needs. Adding 20 of
// type 3 to entries for types 1 and 4 inserts it between them; adding it again raises that entry
// to 40.
void addToTypes(TDamageByType& byType, int type, std::uint32_t damage)
{
    const auto at = std::lower_bound(byType.begin(), byType.end(), type,
                                     [](const auto& entry, int key) { return entry.first < key; });
    if (at != byType.end() && at->first == type)
        at->second += damage;
    else
        byType.insert(at, {type, damage});
}

} // namespace

// Orders by damage, largest first, with the name settling ties, so that equal sources don't swap
// places between updates.
bool isLargerDamageSource(const TDamageSourceTotals& left, const TDamageSourceTotals& right)
{
    if (left.damage != right.damage)
        return left.damage > right.damage;
    return left.sourceName < right.sourceName;
}

TDamageInputStorage::TDamageInputStorage(QObject* parent)
    : config::ICharacterConfigurationBase(parent)
    , m_DamagePerSecond(secondsKept, 0)
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

QString TDamageInputStorage::configurationKey() const
{
    return QStringLiteral("damageinputanalyser");
}

QJsonObject TDamageInputStorage::toJson() const
{
    return QJsonObject{{damageInputShowSessionValues, m_ShowSessionValues},
                       {damageInputShowDamageGraph, m_ShowDamageGraph},
                       {damageInputShowDamageTypes, m_ShowDamageTypes},
                       {damageInputShowDamageSources, m_ShowDamageSources}};
}

void TDamageInputStorage::fromJson(const QJsonObject& object)
{
    // Assigns the fields directly, without the signals and the graph clearing of
    // setShowSessionValues.
    m_ShowSessionValues = ::shared::readJsonBool(object, damageInputShowSessionValues, false);
    m_ShowDamageGraph = ::shared::readJsonBool(object, damageInputShowDamageGraph, true);
    m_ShowDamageTypes = ::shared::readJsonBool(object, damageInputShowDamageTypes, true);
    m_ShowDamageSources = ::shared::readJsonBool(object, damageInputShowDamageSources, true);
}

void TDamageInputStorage::addDamageTaken(const TDamageTakenEvent& event)
{
    m_SessionDamage += event.damage;
    // The last bucket is the current second. Buckets move only in recomputeData, so hits arriving
    // before the next shift add up here.
    m_DamagePerSecond.back() += event.damage;
    // Compared after adding, so hits of 100 and 150 in one bucket make a peak of 250.
    m_MaxDamageInOneSecond = std::max(m_MaxDamageInOneSecond, m_DamagePerSecond.back());
    m_DamageEvents.push_back(event);
    addToTypes(m_SessionDamageByType, event.damageType, event.damage);

    // The session's sources stay sorted by name for this search; a new source must go in at the
    // found place.
    const auto at =
        std::lower_bound(m_SessionDamageBySource.begin(), m_SessionDamageBySource.end(), event.sourceName,
                         [](const TDamageSourceTotals& entry, const QString& name) { return entry.sourceName < name; });
    if (at != m_SessionDamageBySource.end() && at->sourceName == event.sourceName) {
        at->damage += event.damage;
        addToTypes(at->damageByType, event.damageType, event.damage);
    } else {
        m_SessionDamageBySource.insert(
            at, TDamageSourceTotals{event.sourceName, event.damage, {{event.damageType, event.damage}}});
    }
}

void TDamageInputStorage::update(::shared::TMilliseconds now)
{
    // Data goes before the graph, so that a graph due in the same call reads buckets already
    // shifted to the present.
    if (now > m_LastDataUpdateTime + 401)
        recomputeData(now);
    // A last time of zero means redraw at once. Otherwise the session graph waits over 30 seconds
    // and the recent one over 4.
    const bool graphDue = m_LastGraphUpdateTime == 0 || (m_ShowSessionValues ? now > m_LastGraphUpdateTime + 30000
                                                                             : now > m_LastGraphUpdateTime + 4000);
    if (graphDue)
        recomputeGraph(now);
}

void TDamageInputStorage::recomputeData(::shared::TMilliseconds now)
{
    // An event exactly as old as the window is still kept.
    const ::shared::TMilliseconds oldest = now - recentWindow;
    m_DamageEvents.erase(std::remove_if(m_DamageEvents.begin(), m_DamageEvents.end(),
                                        [oldest](const TDamageTakenEvent& event) { return event.time < oldest; }),
                         m_DamageEvents.end());
    m_RecentDamage = 0;
    for (const TDamageTakenEvent& event : m_DamageEvents)
        m_RecentDamage += event.damage;

    m_RecentTopSources.clear();
    m_SessionTopSources.clear();
    m_RecentDamageByType.clear();

    // A short list is copied whole and stays in name order; a longer one yields its largest
    // sources, largest first.
    if (m_SessionDamageBySource.size() <= topSourceCount) {
        m_SessionTopSources = m_SessionDamageBySource;
    } else {
        m_SessionTopSources.resize(topSourceCount);
        std::partial_sort_copy(m_SessionDamageBySource.begin(), m_SessionDamageBySource.end(),
                               m_SessionTopSources.begin(), m_SessionTopSources.end(), isLargerDamageSource);
    }

    // Rebuilt from the remaining events, so sources and types whose events have expired vanish.
    // Both lists are in order of first appearance, hence the linear searches.
    for (const TDamageTakenEvent& event : m_DamageEvents) {
        const auto source =
            std::find_if(m_RecentTopSources.begin(), m_RecentTopSources.end(),
                         [&](const TDamageSourceTotals& entry) { return entry.sourceName == event.sourceName; });
        if (source != m_RecentTopSources.end()) {
            source->damage += event.damage;
            addToTypes(source->damageByType, event.damageType, event.damage);
        } else {
            m_RecentTopSources.push_back({event.sourceName, event.damage, {{event.damageType, event.damage}}});
        }
        const auto type = std::find_if(m_RecentDamageByType.begin(), m_RecentDamageByType.end(),
                                       [&](const auto& entry) { return entry.first == event.damageType; });
        if (type != m_RecentDamageByType.end())
            type->second += event.damage;
        else
            m_RecentDamageByType.emplace_back(event.damageType, event.damage);
    }
    // Only the choice of the largest sources is guaranteed here, not their order among themselves.
    if (m_RecentTopSources.size() > topSourceCount) {
        std::nth_element(m_RecentTopSources.begin(), m_RecentTopSources.begin() + (topSourceCount - 1),
                         m_RecentTopSources.end(), isLargerDamageSource);
        m_RecentTopSources.erase(m_RecentTopSources.begin() + topSourceCount, m_RecentTopSources.end());
    }

    // Counts second boundaries crossed, not elapsed time: from 11600 to 12100 gives 1, while from
    // 12400 to 12900 gives 0 and no shift.
    const auto k = static_cast<std::int32_t>(now / 1000 - m_LastDataUpdateTime / 1000);
    if (k >= static_cast<std::int32_t>(secondsKept)) {
        std::fill(m_DamagePerSecond.begin(), m_DamagePerSecond.end(), 0u);
    } else if (k > 0) {
        // Rotating brings the k oldest buckets to the end, where they are cleared for the new
        // seconds. With k = 1, 5 6 7 8 becomes 6 7 8 5 and then 6 7 8 0.
        std::rotate(m_DamagePerSecond.begin(), m_DamagePerSecond.begin() + k, m_DamagePerSecond.end());
        std::fill(m_DamagePerSecond.end() - k, m_DamagePerSecond.end(), 0u);
    }

    emit damageTakenDataChanged();
    m_LastDataUpdateTime = now;
}

void TDamageInputStorage::recomputeGraph(::shared::TMilliseconds now)
{
    const std::vector<double>& weights = m_ShowSessionValues ? sessionWeights() : recentWeights();
    const std::size_t step = m_ShowSessionValues ? 60 : 4;
    const std::size_t n = weights.size();
    const std::size_t end = m_DamagePerSecond.size();
    // The last point's window ends at the newest bucket and each earlier point's ends one step
    // before. With 15 weights and a step of 4, neighbouring windows share 11 buckets. The buckets
    // must reach back far enough for the first point's window, or its start would underflow.
    for (std::size_t j = 0; j < graphPoints; ++j) {
        const std::size_t windowEnd = end - (graphPoints - 1 - j) * step;
        const std::size_t windowStart = windowEnd - n;
        double value = 0.0;
        // The newest bucket meets the largest weight. As the weights add up to 1, the result is
        // damage per second.
        for (std::size_t i = 0; i < n; ++i)
            value += static_cast<double>(m_DamagePerSecond[windowStart + i]) * weights[i];
        m_DamageGraph[j] = static_cast<std::uint32_t>(std::trunc(value));
    }
    emit damageTakenGraphChanged();
    m_LastGraphUpdateTime = now;
}

void TDamageInputStorage::setShowSessionValues(bool show)
{
    if (show == m_ShowSessionValues)
        return;
    m_ShowSessionValues = show;
    m_DamageGraph.fill(0);
    // Makes the next update redraw with the other weights instead of waiting out the interval.
    m_LastGraphUpdateTime = 0;
    emit configurationChangedFromUserInput();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::reset()
{
    m_RecentDamage = 0;
    m_SessionDamage = 0;
    m_MaxDamageInOneSecond = 0;
    // Zeroed and not emptied, because addDamageTaken writes to the last bucket and the graph
    // indexes back from the end. The display settings and update times are left as they are.
    std::fill(m_DamagePerSecond.begin(), m_DamagePerSecond.end(), 0u);
    m_DamageGraph.fill(0);
    m_SessionDamageByType.clear();
    m_SessionDamageBySource.clear();
    m_DamageEvents.clear();
    m_SessionTopSources.clear();
    m_RecentTopSources.clear();
    m_RecentDamageByType.clear();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

} // namespace orvan::cyclopedia
