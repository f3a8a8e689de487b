/*
 * Turns the configured login key from text into bytes; the configuration overload passes its text
 * to the strict one.
 */
#include "authentication/loginpublickey.h"

#include "config/orvanconfig.h"

namespace orvan::authentication {

QByteArray loginPublicKeyModulus(const QString& hexText)
{
    if (hexText.size() != 2 * loginPublicKeyLength)
        return {};
    // QByteArray::fromHex skips characters that are not hexadecimal, so without this check a stray
    // one would give a shorter modulus unnoticed.
    for (const QChar character : hexText) {
        const char16_t c = character.unicode();
        const bool hexDigit = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hexDigit)
            return {};
    }
    return QByteArray::fromHex(hexText.toLatin1());
}

QByteArray loginPublicKeyModulus(const orvan::config::TOrvanConfig& config)
{
    return loginPublicKeyModulus(config.loginPublicKey());
}

} // namespace orvan::authentication
