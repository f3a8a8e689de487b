#include "network/worldaddress.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace orvan::network {

namespace {

bool isBareIpv6Literal(const QString& host)
{
    return QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
}

// The host without what it holds up to its last "@", which a URL would read
// as user information.
QString withoutUserInfo(const QString& host)
{
    return host.mid(host.lastIndexOf(QLatin1Char('@')) + 1);
}

// The host a URL reads is the one given: the same name but for case, or the
// same address however written. Anything else (a name the URL maps to
// another, as international names are mapped) would connect elsewhere than
// the reply said.
bool isSameHost(const QString& readHost, const QString& givenHost)
{
    if (readHost.compare(givenHost, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress read(readHost);
    return !read.isNull() && read == QHostAddress(givenHost);
}

} // namespace

QString worldAddressUrlText(const QString& host, qint32 port)
{
    // Joined, not formatted: a host holding "%1" must not become a
    // placeholder for the port.
    const QString urlHost = isBareIpv6Literal(host) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return QStringLiteral("tcp://") + urlHost + QLatin1Char(':') + QString::number(port);
}

QString worldAddressDisplayText(const QString& host, qint32 port)
{
    return worldAddressUrlText(withoutUserInfo(host), port);
}

QString worldAddressProblem(const QString& host, qint32 port)
{
    // A host member is a name or an address and nothing else: user
    // information or a path in it would slip past the URL reading (the
    // first connects to the host behind it, the second reads as a missing
    // port). The user information stays out of the text, which is logged.
    const int userInfoEnd = host.lastIndexOf(QLatin1Char('@'));
    const QString shownHost = withoutUserInfo(host);
    const int partStart = host.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    // A URL decodes "%31" to "1": the host connected to would not be the one
    // the reply named.
    static const QRegularExpression percentEscape(QStringLiteral("%[0-9A-Fa-f]{2}"));
    QString reason;
    if (host.isEmpty()) {
        reason = QStringLiteral("no host");
    } else if (userInfoEnd >= 0) {
        reason = QStringLiteral("the host holds user information (left out here)");
    } else if (partStart >= 0) {
        const QChar part = host.at(partStart);
        reason = part == QLatin1Char('/')   ? QStringLiteral("the host holds a path")
                 : part == QLatin1Char('?') ? QStringLiteral("the host holds a query")
                                            : QStringLiteral("the host holds a fragment");
    } else if (host.contains(percentEscape)) {
        reason = QStringLiteral("the host holds a percent escape");
    } else {
        // With a port that always fits, only the host can spoil the URL.
        const QUrl url(worldAddressUrlText(host, 1), QUrl::TolerantMode);
        const QString readHost = url.host(QUrl::FullyDecoded);
        if (!url.isValid() || readHost.isEmpty())
            reason = QStringLiteral("the host is no valid name");
        else if (!isSameHost(readHost, host))
            reason = QStringLiteral("the host reads as another one, '%1'").arg(readHost);
        else if (port < 1 || port > 65535)
            reason = QStringLiteral("port %1 is not between 1 and 65535").arg(port);
    }
    if (reason.isEmpty())
        return reason;
    // One pass: the host's own text is never read for placeholders.
    return QStringLiteral("Invalid gameserver address '%1' with port %2: %3")
        .arg(shownHost, QString::number(port), reason);
}

QString worldUrlProblem(const QUrl& url)
{
    return worldAddressProblem(url.host(QUrl::FullyDecoded), url.port());
}

} // namespace orvan::network
