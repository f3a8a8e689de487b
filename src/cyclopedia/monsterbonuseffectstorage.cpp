/*
 * Keeps the charms in a map keyed by id, so both list getters return copies in ascending id order.
 * Setters store first and signal afterwards, so a directly connected slot already reads the new
 * value.
 */
#include "cyclopedia/monsterbonuseffectstorage.h"

namespace orvan::cyclopedia {

TMonsterBonusEffectStorage::TMonsterBonusEffectStorage(QObject* pParent)
    : QObject(pParent)
{
}

void TMonsterBonusEffectStorage::setBonusEffects(const std::vector<TMonsterBonusEffect>& bonusEffects)
{
    // If an id occurs twice in the list, the later entry wins.
    for (const auto& bonusEffect : bonusEffects)
        m_BonusEffects.insert_or_assign(bonusEffect.id, bonusEffect);
    // Emitted even for an empty or unchanged list, unlike the two number setters.
    emit bonusEffectsChanged();
}

TMonsterBonusEffect TMonsterBonusEffectStorage::getBonusEffect(std::uint8_t id) const
{
    auto it = m_BonusEffects.find(id);
    return it == m_BonusEffects.end() ? TMonsterBonusEffect{} : it->second;
}

std::vector<TMonsterBonusEffect> TMonsterBonusEffectStorage::assignableBonusEffects() const
{
    std::vector<TMonsterBonusEffect> result;
    // Both conditions are needed: a locked charm also has race 0 by default.
    for (const auto& [id, bonusEffect] : m_BonusEffects)
        if (bonusEffect.unlocked != 0 && bonusEffect.assignedRace == 0)
            result.push_back(bonusEffect);
    return result;
}

std::vector<TMonsterBonusEffect> TMonsterBonusEffectStorage::bonusEffects() const
{
    std::vector<TMonsterBonusEffect> result;
    result.reserve(m_BonusEffects.size());
    for (const auto& entry : m_BonusEffects)
        result.push_back(entry.second);
    return result;
}

void TMonsterBonusEffectStorage::setBonusPoints(std::int32_t points)
{
    if (points == m_BonusPoints)
        return;
    m_BonusPoints = points;
    emit bonusPointsChanged();
}

void TMonsterBonusEffectStorage::setRemainingNumberOfAssignableBonusEffects(std::uint8_t remaining)
{
    if (remaining == m_RemainingAssignable)
        return;
    m_RemainingAssignable = remaining;
    emit remainingNumberOfAssignableBonusEffectsChanged();
}

void TMonsterBonusEffectStorage::clear()
{
    // Only this removes charms; setBonusEffects merely adds or overwrites.
    m_BonusEffects.clear();
    m_BonusPoints = 0;
    m_RemainingAssignable = 0;
}

} // namespace orvan::cyclopedia
