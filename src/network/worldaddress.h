// A game world's address as the login reply gives it, a host and a port:
// the URL the connection opens, and why an address can never connect.
#pragma once

#include <QString>

namespace orvan::network {

// "tcp://<host>:<port>", the port in decimal. Host names and IPv4 addresses
// go in as they are; an IPv6 literal goes in brackets, since bare its colons
// would run into the port.
QString worldAddressUrlText(const QString& host, qint32 port);

// Why the address can never connect (no host, a host that is no valid name,
// a port outside 1-65535), naming the host and the port as given; empty when
// it may connect.
QString worldAddressProblem(const QString& host, qint32 port);

} // namespace orvan::network
