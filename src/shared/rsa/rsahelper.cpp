/*
 * Wraps Crypto++'s bare RSA function, with the key, the random pool and the modulus length behind
 * a private struct, which keeps the library out of the header. A key must be set before
 * encrypting.
 */
#include "shared/rsa/rsahelper.h"

#include <cryptopp/integer.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>

#include <stdexcept>

namespace shared {

struct TRsaHelper::TPrivate
{
    CryptoPP::RSAFunction publicFunction;
    CryptoPP::AutoSeededRandomPool randomPool;
    int modulusLength = 0;
};

TRsaHelper::TRsaHelper()
    : m_pPrivate(std::make_unique<TPrivate>())
{
}

// Defined here because unique_ptr needs the complete TPrivate to delete it.
TRsaHelper::~TRsaHelper() = default;

void TRsaHelper::setPublicKey(const QByteArray& modulus)
{
    const CryptoPP::Integer n(reinterpret_cast<const CryptoPP::byte*>(modulus.constData()),
                              static_cast<size_t>(modulus.size()), CryptoPP::Integer::UNSIGNED,
                              CryptoPP::BIG_ENDIAN_ORDER);
    // The new key is built and checked apart, so a rejected one leaves the stored key and length
    // untouched.
    CryptoPP::RSAFunction candidate;
    candidate.Initialize(n, CryptoPP::Integer(static_cast<CryptoPP::word>(publicExponent)));
    bool valid = false;
    try {
        valid = candidate.Validate(m_pPrivate->randomPool, 3);
    } catch (const CryptoPP::Exception&) {
        valid = false;
    }
    if (!valid)
        throw std::runtime_error("Rsa public key validation failed");
    m_pPrivate->publicFunction = candidate;
    // ByteCount ignores leading zeros: 129 bytes that start with a zero, for a 1024-bit key, give
    // 128.
    m_pPrivate->modulusLength = static_cast<int>(n.ByteCount());
}

QByteArray TRsaHelper::encrypt(const QByteArray& plainText)
{
    const int length = m_pPrivate->modulusLength;
    if (length == 0)
        throw std::logic_error("Rsa public key is not set");
    if (plainText.size() > length)
        throw std::invalid_argument("Rsa plain text is longer than the modulus");

    QByteArray block = plainText;
    // With a 128-byte modulus, 100 bytes of text get 28 random ones; a full-length text gets none,
    // so it encrypts to the same result each time.
    while (block.size() < length)
        block.append(static_cast<char>(m_pPrivate->randomPool.GenerateByte()));

    const CryptoPP::Integer x(reinterpret_cast<const CryptoPP::byte*>(block.constData()),
                              static_cast<size_t>(block.size()), CryptoPP::Integer::UNSIGNED,
                              CryptoPP::BIG_ENDIAN_ORDER);
    // Equal length does not settle this: a block starting with 0xFF exceeds a modulus starting
    // with 0xC0, while one starting with a zero byte is always smaller.
    if (x >= m_pPrivate->publicFunction.GetModulus())
        throw std::invalid_argument("Rsa plain text is not below the modulus");

    const CryptoPP::Integer y = m_pPrivate->publicFunction.ApplyFunction(x);
    QByteArray cipherText(length, '\0');
    // Encode pads on the left, so a 127-byte result gets one leading zero.
    y.Encode(reinterpret_cast<CryptoPP::byte*>(cipherText.data()), static_cast<size_t>(length),
             CryptoPP::Integer::UNSIGNED);
    return cipherText;
}

int TRsaHelper::modulusLength() const
{
    return m_pPrivate->modulusLength;
}

} // namespace shared
