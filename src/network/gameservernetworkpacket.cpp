/*
 * Registers the packet type and its two link enumerations with Qt's meta-type system, once per
 * process however often it is called.
 */
#include "network/gameservernetworkpacket.h"

namespace orvan::network {

void registerNetworkMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<TGameserverNetworkPacket>("TGameserverNetworkPacket");
        qRegisterMetaType<EConnectionType>("EConnectionType");
        qRegisterMetaType<EConnectionsUsed>("EConnectionsUsed");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace orvan::network
