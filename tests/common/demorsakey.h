// The stand-in game server's demo RSA key pair, for tests that decrypt the
// login blocks the client encrypts with its public half.
#pragma once

#include <cryptopp/integer.h>
#include <cryptopp/nbtheory.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace orvan::testsupport {

struct TDemoRsaKey
{
    QByteArray modulus; // big-endian, 128 bytes
    QByteArray privateExponent;
};

inline TDemoRsaKey demoRsaKey()
{
    QFile file(QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin/demo_rsa_key.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("demo RSA key file missing");
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    return {QByteArray::fromHex(json.value(QStringLiteral("n")).toString().toLatin1()),
            QByteArray::fromHex(json.value(QStringLiteral("d")).toString().toLatin1())};
}

inline CryptoPP::Integer bigEndianInteger(const QByteArray& bytes)
{
    return CryptoPP::Integer(reinterpret_cast<const CryptoPP::byte*>(bytes.constData()),
                             static_cast<size_t>(bytes.size()), CryptoPP::Integer::UNSIGNED,
                             CryptoPP::BIG_ENDIAN_ORDER);
}

// The plain block of a cipher text, as many bytes as the modulus has.
inline QByteArray rsaDecrypt(const QByteArray& cipherText, const TDemoRsaKey& key)
{
    const CryptoPP::Integer x = CryptoPP::ModularExponentiation(
        bigEndianInteger(cipherText), bigEndianInteger(key.privateExponent), bigEndianInteger(key.modulus));
    QByteArray plain(key.modulus.size(), '\0');
    x.Encode(reinterpret_cast<CryptoPP::byte*>(plain.data()), static_cast<size_t>(plain.size()),
             CryptoPP::Integer::UNSIGNED);
    return plain;
}

} // namespace orvan::testsupport
