// A world's address as a login reply gives it: the first four bytes are the
// port (little-endian, signed), the rest the host as UTF-8. Properties:
// - an address that may connect opens a URL whose host and port are the
//   ones given (the host the same but for case, or the same IP address), so
//   that nothing is decoded or mapped on the way to the connection;
// - a refusal names the host without its user information and the port as
//   given, then one of the known reasons; the user information appears
//   nowhere, neither there nor in the address shown in the log.
#include "network/worldaddress.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool isSameHost(const QString& read, const QString& given)
{
    if (read.compare(given, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(read);
    return !address.isNull() && address == QHostAddress(given);
}

bool isKnownReason(const QString& reason, qint32 port)
{
    static const QStringList fixed = {QStringLiteral("no host"),
                                      QStringLiteral("the host holds user information (left out here)"),
                                      QStringLiteral("the host holds a path"),
                                      QStringLiteral("the host holds a query"),
                                      QStringLiteral("the host holds a fragment"),
                                      QStringLiteral("the host holds a percent escape"),
                                      QStringLiteral("the host is no valid name")};
    return fixed.contains(reason) || reason.startsWith(QLatin1String("the host reads as another one, '")) ||
           reason == QStringLiteral("port %1 is not between 1 and 65535").arg(port);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_worldaddress";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    std::uint32_t rawPort = 0;
    std::memcpy(&rawPort, data, 4);
    const auto port = static_cast<qint32>(rawPort);
    const QString host = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));

    const int userInfoEnd = host.lastIndexOf(QLatin1Char('@'));
    const QString shownHost = host.mid(userInfoEnd + 1);
    const QString problem = orvan::network::worldAddressProblem(host, port);
    const QString shown = orvan::network::worldAddressDisplayText(host, port);
    if (shown != orvan::network::worldAddressUrlText(shownHost, port))
        std::abort();
    if (problem.isEmpty()) {
        if (userInfoEnd >= 0)
            std::abort();
        const QUrl url(orvan::network::worldAddressUrlText(host, port), QUrl::TolerantMode);
        if (!url.isValid() || url.port() != port || !isSameHost(url.host(QUrl::FullyDecoded), host))
            std::abort();
        // The link checks the URL again, and agrees.
        if (!orvan::network::worldUrlProblem(url).isEmpty())
            std::abort();
        return 0;
    }
    const QString head = QStringLiteral("Invalid gameserver address '") + shownHost + QStringLiteral("' with port ") +
                         QString::number(port) + QStringLiteral(": ");
    // The host without its user information, then a fixed text: the user
    // information has no place to stand in.
    if (!problem.startsWith(head) || !isKnownReason(problem.mid(head.size()), port))
        std::abort();
    return 0;
}
