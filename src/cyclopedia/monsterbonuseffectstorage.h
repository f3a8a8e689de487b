// The session's charms: every charm the server has described, the charm
// points and how many charms may still be assigned. The cyclopedia handler
// fills it from the charm reply and the resource balance; the bestiary and
// charm pages read it.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>

#include <map>
#include <vector>

namespace orvan::cyclopedia {

class TMonsterBonusEffectStorage : public QObject
{
    Q_OBJECT

public:
    // The assignable number that stands for "no limit".
    static constexpr std::uint8_t kUnlimitedAssignableBonusEffects = 255;

    explicit TMonsterBonusEffectStorage(QObject* pParent = nullptr);

    // Each charm in order is inserted or overwrites the entry of its id;
    // charms not in the list stay. Announced once.
    void setBonusEffects(const std::vector<TMonsterBonusEffect>& bonusEffects);
    // The charm of that id, or the default charm for an unknown id.
    TMonsterBonusEffect getBonusEffect(std::uint8_t id) const;
    // Unlocked charms assigned to no race, by ascending id.
    std::vector<TMonsterBonusEffect> assignableBonusEffects() const;
    std::vector<TMonsterBonusEffect> bonusEffects() const;

    std::int32_t bonusPoints() const { return m_BonusPoints; }
    // Stores and announces the points only when they differ.
    void setBonusPoints(std::int32_t points);
    std::uint8_t remainingNumberOfAssignableBonusEffects() const { return m_RemainingAssignable; }
    // Stores and announces the number only when it differs.
    void setRemainingNumberOfAssignableBonusEffects(std::uint8_t remaining);

    // When the cyclopedia closes: no charms, points and assignable number 0,
    // silently, so the next reply announces whatever it brings.
    void clear();

signals:
    void bonusEffectsChanged();
    void bonusPointsChanged();
    void remainingNumberOfAssignableBonusEffectsChanged();

private:
    std::map<std::uint8_t, TMonsterBonusEffect> m_BonusEffects;
    std::int32_t m_BonusPoints = 0;
    std::uint8_t m_RemainingAssignable = 0;
};

} // namespace orvan::cyclopedia
