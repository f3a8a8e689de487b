// What the creature HUD, the battle list and the map's light sources ask of a
// creature's other icon: which kind it is and the address of its cell in the
// two icon strips.
#pragma once

#include "creatures/creature.h"

#include <QString>

namespace orvan::creatures {

// The creature icon of a fiendish monster.
bool isFiendishMonsterIcon(const TCreatureOtherIcon& icon);
// Same kind and same icon; the shown value is not compared.
bool iconEquals(const TCreatureOtherIcon& a, const TCreatureOtherIcon& b);

} // namespace orvan::creatures

namespace orvan::shared {

// Empty for icon number 0; otherwise cell number - 1 of the player-icon or the
// creature-icon strip.
QString creatureOtherIconImageUrl(const creatures::TCreatureOtherIcon& icon);
bool hasOtherIcon(const creatures::TCreatureOtherIcon& icon);
bool hasOtherCreatureIcon(const creatures::TCreatureOtherIcon& icon);
bool isOtherPlayerIcon(const creatures::TCreatureOtherIcon& icon);

} // namespace orvan::shared
