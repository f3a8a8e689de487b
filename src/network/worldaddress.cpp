#include "network/worldaddress.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QUrl>

namespace orvan::network {

namespace {

bool isBareIpv6Literal(const QString& host)
{
    return QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
}

} // namespace

QString worldAddressUrlText(const QString& host, qint32 port)
{
    const QString urlHost = isBareIpv6Literal(host) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return QStringLiteral("tcp://%1:%2").arg(urlHost).arg(port);
}

QString worldAddressProblem(const QString& host, qint32 port)
{
    QString reason;
    if (host.isEmpty()) {
        reason = QStringLiteral("no host");
    } else {
        // With a port that always fits, only the host can spoil the URL.
        const QUrl url(worldAddressUrlText(host, 1), QUrl::TolerantMode);
        if (!url.isValid() || url.host(QUrl::FullyDecoded).isEmpty())
            reason = QStringLiteral("the host is no valid name");
        else if (port < 1 || port > 65535)
            reason = QStringLiteral("port %1 is not between 1 and 65535").arg(port);
    }
    if (reason.isEmpty())
        return reason;
    return QStringLiteral("Invalid gameserver address '%1' with port %2: %3").arg(host).arg(port).arg(reason);
}

} // namespace orvan::network
