// A game world's address as the login reply gives it, a host and a port:
// the URL the connection opens, and why an address can never connect.
#pragma once

#include <QString>

class QUrl;

namespace orvan::network {

// "tcp://<host>:<port>", the port in decimal. Host names and IPv4 addresses
// go in as they are; an IPv6 literal goes in brackets, since bare its colons
// would run into the port.
QString worldAddressUrlText(const QString& host, qint32 port);

// The address for the log and crash reports: worldAddressUrlText without
// user information that the host may hold (everything up to its last "@").
QString worldAddressDisplayText(const QString& host, qint32 port);

// Why the address can never connect (no host, a host holding user
// information, a path, a query or a fragment, a host that is no valid name, a
// port outside 1-65535), naming the host (without its user information) and
// the port as given; empty when it may connect.
QString worldAddressProblem(const QString& host, qint32 port);

// The same for an address already read as a URL, whose host Qt has decoded.
QString worldUrlProblem(const QUrl& url);

} // namespace orvan::network
