// The game-server login's RSA public key: the configured 1024-bit modulus
// (256 hexadecimal digits; exponent 65537) as the bytes the RSA helper takes.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvan::config {
class TOrvanConfig;
}

namespace orvan::authentication {

inline constexpr int loginPublicKeyLength = 128;

// The modulus, most significant byte first; empty unless the text is exactly
// 256 hexadecimal digits.
QByteArray loginPublicKeyModulus(const QString& hexText);
// The modulus of the configuration's "loginPublicKey" (group "NETWORK").
QByteArray loginPublicKeyModulus(const orvan::config::TOrvanConfig& config);

} // namespace orvan::authentication
