// Addresses whose user information a pattern of allowed characters would
// miss, and the texts in which the client and Qt write them: what no log
// line, standard output or crash annotation may carry.
#pragma once

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace orvan::testsupport {

struct TAddressShape
{
    const char* name;
    // Every shape's user information is the user "annx7" with a password
    // holding "Kx9".
    QString address;
    // Where Qt reads the address as valid, the host that stays in the texts.
    QString host;
};

inline bool holdsUserInformation(const QString& text)
{
    return text.contains(QLatin1String("Kx9")) || text.contains(QLatin1String("annx7"));
}

inline std::vector<TAddressShape> addressShapes(const QString& scheme = QStringLiteral("https"),
                                                const QString& hostAndPort = QStringLiteral("receiver.invalid:8443"),
                                                const QString& path = QStringLiteral("/crash"))
{
    const QString start = scheme + QStringLiteral("://annx7:");
    const QString host = hostAndPort.section(QLatin1Char(':'), 0, 0);
    return {
        {"a space in the password", start + QStringLiteral("Kx9 q@") + hostAndPort + path, host},
        {"an apostrophe in the password", start + QStringLiteral("Kx9'q@") + hostAndPort + path, host},
        {"a double quote in the password", start + QStringLiteral("Kx9\"q@") + hostAndPort + path, host},
        // Qt reads the first "@" as the end of the user information: the
        // rest makes the host invalid.
        {"a raw @ in the password", start + QStringLiteral("Kx9@q@") + hostAndPort + path, QString()},
        {"an invalid address", start + QStringLiteral("Kx9q@") + host + QStringLiteral(" x") + path, QString()},
        {"an invalid address without a path", start + QStringLiteral("Kx9 q@") + host + QStringLiteral(":99999"),
         QString()},
    };
}

// The address as configured, as Qt writes it, as QDebug shows it, Qt's error
// text for it, and Qt's text of a failed transfer to it.
inline QStringList textsOf(const QString& address)
{
    const QUrl url(address);
    QString debugText;
    QDebug(&debugText) << url;
    return {
        address,
        url.toString(),
        debugText,
        url.errorString(),
        QStringLiteral("Error transferring %1 - server replied: Not Found").arg(url.toString()),
    };
}

} // namespace orvan::testsupport
