/*
 * Keeps two collections of short-lived effects: a flat list of graphical effects and a map from a
 * field to its floating numbers. New entries pass through addEffect or addNumericalEffect, which
 * refuse null and test one limit against the sum of both collections. update advances the entries
 * to the given time and then sweeps out the finished ones. The floating numbers are also tallied
 * in a separate counter, so code that adds to or erases from the map must adjust it too.
 */
#include "effects/effectstorage.h"

#include "effects/numericaleffect.h"
#include "instances/effectinstances.h"

#include <algorithm>

namespace orvan::effects {

namespace {

// Gives both range functions iterators into the same container for a field without numbers, so
// begin equals end and a loop over the range stops at once. A local deque in each function would
// leave the caller with dangling iterators.
const TNumericalEffects& noNumericalEffects()
{
    static const TNumericalEffects empty;
    return empty;
}

// Divided toward zero: an effect just west of field 0 still counts as field 0.
worldmap::TWorldMapCoordinate fieldOf(const appearances::TEffectInstance& effect)
{
    const worldmap::TWorldMapSubfieldCoordinate position = effect.subfieldPosition();
    return worldmap::TWorldMapCoordinate(position.getX() / worldmap::subfieldsPerField,
                                         position.getY() / worldmap::subfieldsPerField, position.getZ());
}

} // namespace

TEffectStorage::TEffectStorage(std::uint32_t maximumNumberOfEffects)
    : m_MaximumNumberOfEffects(maximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

std::size_t TEffectStorage::effectCount() const
{
    return m_Effects.size();
}

void TEffectStorage::addEffect(const TEffectPointer& pEffect)
{
    // The limit counts floating numbers too: with a limit of 10, six graphical effects and four
    // numbers leave no room. Refusing null here lets the loops over the list dereference each
    // pointer untested.
    if (pEffect && totalEffectCount() < m_MaximumNumberOfEffects)
        m_Effects.push_back(pEffect);
}

void TEffectStorage::removeEffect(std::uint16_t appearanceTypeId, const worldmap::TWorldMapSubfieldCoordinate& position)
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                                   [&](const TEffectPointer& pEffect) {
                                       return pEffect->typeId() == appearanceTypeId &&
                                              pEffect->subfieldPosition() == position;
                                   }),
                    m_Effects.end());
}

TEffectPointer TEffectStorage::effectAt(std::size_t index) const
{
    // The check vanishes when QT_NO_DEBUG is defined and operator[] does no range test, so the
    // caller must keep the index in range.
    Q_ASSERT(index < m_Effects.size());
    return m_Effects[index];
}

std::vector<TEffectPointer> TEffectStorage::effectsInCuboid(const worldmap::TWorldMapCuboid& cuboid) const
{
    std::vector<TEffectPointer> effects;
    for (const TEffectPointer& pEffect : m_Effects) {
        if (cuboid.containsIncludingShearing(fieldOf(*pEffect)))
            effects.push_back(pEffect);
    }
    return effects;
}

std::vector<TEffectPointer> TEffectStorage::allEffects() const
{
    return m_Effects;
}

void TEffectStorage::addTutorialEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>& pEffect)
{
    if (!pEffect)
        return;
    // A separate list is needed because the element type of the main list no longer tells which
    // entries belong to the tutorial.
    m_TutorialEffects.push_back(pEffect);
    addEffect(pEffect);
}

void TEffectStorage::removeAllTutorialEffects()
{
    // Dismissing has to come before the sweep, which picks its entries by isFinished alone.
    for (const auto& pEffect : m_TutorialEffects)
        pEffect->setDismissed(true);
    m_TutorialEffects.clear();
    removeFinishedGraphicalEffects();
}

void TEffectStorage::addNumericalEffect(const TNumericalEffectPointer& pEffect)
{
    if (!pEffect)
        return;
    const worldmap::TWorldMapCoordinate coordinate = pEffect->coordinate();
    // Merging is tried before the limit test, so a number can still add to a stored one when the
    // storage is full. Looking up with find instead of operator[] means a refused number leaves no
    // empty deque behind.
    const auto it = m_NumericalEffects.find(coordinate);
    if (it != m_NumericalEffects.end()) {
        for (const TNumericalEffectPointer& pStored : it->second) {
            if (pStored->tryMerge(*pEffect))
                return;
        }
    }
    if (totalEffectCount() >= m_MaximumNumberOfEffects)
        return;
    // Adding at the front keeps the deque newest first, which is also the order in which the loop
    // above offers merges.
    m_NumericalEffects[coordinate].push_front(pEffect);
    ++m_NumericalEffectCount;
}

std::size_t TEffectStorage::numericalEffectCount() const
{
    return static_cast<std::size_t>(m_NumericalEffectCount);
}

TNumericalEffects::const_iterator
TEffectStorage::numericalEffectsBegin(const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto it = m_NumericalEffects.find(coordinate);
    return it != m_NumericalEffects.end() ? it->second.cbegin() : noNumericalEffects().cbegin();
}

TNumericalEffects::const_iterator
TEffectStorage::numericalEffectsEnd(const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto it = m_NumericalEffects.find(coordinate);
    return it != m_NumericalEffects.end() ? it->second.cend() : noNumericalEffects().cend();
}

std::vector<worldmap::TWorldMapCoordinate> TEffectStorage::numericalEffectCoordinates(qint32 firstFloor,
                                                                                      qint32 lastFloor) const
{
    std::vector<worldmap::TWorldMapCoordinate> coordinates;
    for (const auto& entry : m_NumericalEffects) {
        const qint32 floor = entry.first.getZ();
        if (floor >= firstFloor && floor <= lastFloor)
            coordinates.push_back(entry.first);
    }
    return coordinates;
}

bool TEffectStorage::hasNumericalEffectsAt(const worldmap::TWorldMapCoordinate& coordinate) const
{
    // The key alone is enough, because the sweep erases a field's entry as soon as its deque runs
    // empty.
    return m_NumericalEffects.count(coordinate) != 0;
}

std::size_t TEffectStorage::totalEffectCount() const
{
    return numericalEffectCount() + effectCount();
}

void TEffectStorage::update(std::int64_t time)
{
    // Aging comes first so that an effect ending at this time is removed in the same call and not
    // one frame later.
    updateEffects(time);
    updateNumericalEffects(time);
    removeFinishedEffects();
}

void TEffectStorage::removeFinishedEffects()
{
    removeFinishedGraphicalEffects();
    removeFinishedNumericalEffects();
}

// Applies to graphical effects; floating numbers stay until they are finished.
void TEffectStorage::removeEffectsOutside(const worldmap::TWorldMapCuboid& cuboid)
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                                   [&](const TEffectPointer& pEffect) {
                                       return !cuboid.containsIncludingShearing(fieldOf(*pEffect));
                                   }),
                    m_Effects.end());
}

std::uint32_t TEffectStorage::maximumNumberOfEffects() const
{
    return m_MaximumNumberOfEffects;
}

void TEffectStorage::updateEffects(std::int64_t time)
{
    for (const TEffectPointer& pEffect : m_Effects)
        pEffect->updateAnimation(time);
}

void TEffectStorage::updateNumericalEffects(std::int64_t time)
{
    for (const auto& entry : m_NumericalEffects) {
        for (const TNumericalEffectPointer& pEffect : entry.second)
            pEffect->update(time);
    }
}

void TEffectStorage::removeFinishedGraphicalEffects()
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                                   [](const TEffectPointer& pEffect) { return pEffect->isFinished(); }),
                    m_Effects.end());
}

void TEffectStorage::removeFinishedNumericalEffects()
{
    for (auto it = m_NumericalEffects.begin(); it != m_NumericalEffects.end();) {
        TNumericalEffects& effects = it->second;
        const auto firstFinished =
            std::remove_if(effects.begin(), effects.end(),
                           [](const TNumericalEffectPointer& pEffect) { return pEffect->isFinished(); });
        // The distance must be taken before the erase, which invalidates firstFinished. If two of
        // five numbers are finished, the other three move to the front in their old order, the
        // distance to the end is 2 and the counter drops by 2.
        m_NumericalEffectCount -= static_cast<std::int32_t>(effects.end() - firstFinished);
        effects.erase(firstFinished, effects.end());
        // Erasing a map entry invalidates its iterator, so the loop continues from the one that
        // erase returns.
        it = effects.empty() ? m_NumericalEffects.erase(it) : std::next(it);
    }
}

} // namespace orvan::effects
