/*
 * Turns a damage type's shown name into its icon's path: "Life Drain" would become
 * "/images/monster-icon-lifedrain-resist.png".
 */
#include "game/monsterresisticon.h"

#include "game/damagetypenames.h"

namespace orvan::game {

QString monsterResistIconImageUrl(quint32 damageType)
{
    QString name = damageTypeName(damageType).toLower();
    name.remove(QLatin1Char(' '), Qt::CaseSensitive);
    return QStringLiteral("/images/monster-icon-%1-resist.png").arg(name);
}

} // namespace orvan::game
