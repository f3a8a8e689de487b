/*
 * Registers two qint64 aliases with Qt's meta-type system under their qualified names.
 */
#include "shared/timeunits/timeunits.h"

#include <QMetaType>

namespace shared {

void registerTimeUnitMetaTypes()
{
    qRegisterMetaType<TMilliseconds>("shared::TMilliseconds");
    qRegisterMetaType<TSeconds>("shared::TSeconds");
}

} // namespace shared
