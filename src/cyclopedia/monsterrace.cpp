/*
 * Compares charms field by field; one difference, such as cost 100 against 200, makes them
 * unequal.
 */
#include "cyclopedia/monsterrace.h"

namespace orvan::cyclopedia {

bool TMonsterBonusEffect::operator==(const TMonsterBonusEffect& o) const
{
    return id == o.id && name == o.name && description == o.description && type == o.type && cost == o.cost &&
           unlocked == o.unlocked && assignedRace == o.assignedRace && clearCost == o.clearCost;
}

} // namespace orvan::cyclopedia
