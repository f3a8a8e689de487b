// Where a password may go: only to an https address or to a loopback host.
// The login and the account creation refuse any other address before
// sending anything, with a translated reason.
#pragma once

#include <QString>
#include <QUrl>

namespace orvan::authentication {

enum class EPasswordAddressProblem {
    None,
    Missing,
    Invalid,
    Unprotected,
};

bool isLoopbackHost(const QString& host);
EPasswordAddressProblem passwordAddressProblem(const QUrl& address);
// The translated reason; configurationKey names the address's key in
// "config.ini" for a missing address. Empty for None.
QString passwordAddressProblemText(EPasswordAddressProblem problem, const QString& configurationKey);

} // namespace orvan::authentication
