/*
 * Classifies an address by whether a password may be sent to it, and words the refusal for the
 * player.
 */
#include "authentication/protectedaddress.h"

#include <QHostAddress>

namespace orvan::authentication {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

EPasswordAddressProblem passwordAddressProblem(const QUrl& address)
{
    // This test comes first because an empty QUrl is not valid either and would otherwise be
    // reported as Invalid instead of Missing.
    if (address.isEmpty())
        return EPasswordAddressProblem::Missing;
    if (!address.isValid() || address.host().isEmpty())
        return EPasswordAddressProblem::Invalid;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return EPasswordAddressProblem::None;
    if (scheme == QLatin1String("http") && isLoopbackHost(address.host()))
        return EPasswordAddressProblem::None;
    return EPasswordAddressProblem::Unprotected;
}

QString passwordAddressProblemText(EPasswordAddressProblem problem, const QString& configurationKey)
{
    switch (problem) {
    case EPasswordAddressProblem::None:
        return {};
    case EPasswordAddressProblem::Missing:
        //: %1 is the key in "config.ini".
        return qtTrId("web_service_address_missing").arg(configurationKey);
    case EPasswordAddressProblem::Invalid:
        return qtTrId("web_service_address_invalid");
    case EPasswordAddressProblem::Unprotected:
        return qtTrId("web_service_address_unprotected");
    }
    return {};
}

} // namespace orvan::authentication
