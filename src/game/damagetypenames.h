// Translated names of the damage types, shared by the cyclopedia's character
// pages, the bestiary, the analysers and the spell list.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orvan::game {

// 0 physical to 11 agony; any other number reads as physical.
QString damageTypeName(quint32 damageType);

} // namespace orvan::game
