/*
 * Registers the session dump's value types with Qt, so queued signals can carry them.
 */
#include "sessiondump/sessiondumpinfo.h"

namespace orvan::sessiondump {

void registerSessiondumpMetaTypes()
{
    qRegisterMetaType<TSessiondumpMetadata>();
    qRegisterMetaType<TSessiondumpPacketInfo>();
    qRegisterMetaType<TSessiondumpMessageInfo>();
}

} // namespace orvan::sessiondump
