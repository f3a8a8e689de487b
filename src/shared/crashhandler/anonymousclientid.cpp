#include "shared/crashhandler/anonymousclientid.h"

#include <QCryptographicHash>
#include <QNetworkInterface>

namespace shared {

namespace {

// Keeps the hash from matching a plain hash of the same addresses made by
// anyone else. Never change it: the identifier must stay the same across runs.
const char* const AnonymousClientIdSalt = "5f0c7a2e-93b1-4d7e-a0c4-1e6b8d2f9a37";

} // namespace

QString anonymousClientIdFromHardwareAddresses(const QStringList& HardwareAddresses)
{
    QCryptographicHash Hash(QCryptographicHash::Sha1);
    Hash.addData(QString::fromLatin1(AnonymousClientIdSalt).toLocal8Bit());
    for (const QString& Address : HardwareAddresses)
        Hash.addData(Address.toLocal8Bit());
    return QString::fromLatin1(Hash.result().toHex());
}

QString getAnonymousClientId()
{
    static const QString Id = [] {
        QStringList Addresses;
        const auto Interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& Interface : Interfaces)
            Addresses << Interface.hardwareAddress();
        return anonymousClientIdFromHardwareAddresses(Addresses);
    }();
    return Id;
}

} // namespace shared
