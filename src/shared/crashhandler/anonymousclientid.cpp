#include "shared/crashhandler/anonymousclientid.h"

#include <QCryptographicHash>
#include <QNetworkInterface>

namespace shared {

namespace {

// Keeps the hash from matching a plain hash of the same addresses made by
// anyone else. Never change it: the identifier must stay the same across runs.
const char* const anonymousClientIdSalt = "5f0c7a2e-93b1-4d7e-a0c4-1e6b8d2f9a37";

} // namespace

QString anonymousClientIdFromHardwareAddresses(const QStringList& hardwareAddresses)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QString::fromLatin1(anonymousClientIdSalt).toLocal8Bit());
    for (const QString& address : hardwareAddresses)
        hash.addData(address.toLocal8Bit());
    return QString::fromLatin1(hash.result().toHex());
}

QString getAnonymousClientId()
{
    static const QString id = [] {
        QStringList addresses;
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& interface : interfaces)
            addresses << interface.hardwareAddress();
        return anonymousClientIdFromHardwareAddresses(addresses);
    }();
    return id;
}

} // namespace shared
