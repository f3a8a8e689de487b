// The resource path of a monster's resistance icon of one damage type, named
// after the type's shown name.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orvan::game {

// "/images/monster-icon-<name>-resist.png" with the damage type's shown name
// in lower case and without blanks.
QString monsterResistIconImageUrl(quint32 damageType);

} // namespace orvan::game
