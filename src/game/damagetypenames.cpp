/*
 * Maps a damage type number to a translation id by table position and translates it at each call.
 */
#include "game/damagetypenames.h"

#include <QCoreApplication>

#include <array>

namespace orvan::game {

QString damageTypeName(quint32 damageType)
{
    // QT_TRID_NOOP lets the translation tools find ids that qtTrId receives only as a variable.
    static constexpr std::array<const char*, 12> names{{
        QT_TRID_NOOP("damagetype_physical"),
        QT_TRID_NOOP("damagetype_fire"),
        QT_TRID_NOOP("damagetype_earth"),
        QT_TRID_NOOP("damagetype_energy"),
        QT_TRID_NOOP("damagetype_ice"),
        QT_TRID_NOOP("damagetype_holy"),
        QT_TRID_NOOP("damagetype_death"),
        QT_TRID_NOOP("damagetype_healing"),
        QT_TRID_NOOP("damagetype_drowning"),
        QT_TRID_NOOP("damagetype_lifeleech"),
        QT_TRID_NOOP("damagetype_manadrain"),
        QT_TRID_NOOP("damagetype_agony"),
    }};
    // For example 5 gives holy, 12 physical.
    return qtTrId(damageType < names.size() ? names.at(damageType) : names.front());
}

} // namespace orvan::game
