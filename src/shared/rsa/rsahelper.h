// Raw RSA encryption of the game-server login blocks with the server's public
// key. The caller puts a zero byte first so the block reads as a number below
// the modulus; this class fills the block with random bytes to the modulus
// length and applies the public function.
#pragma once

#include <QByteArray>

#include <memory>

namespace shared {

class TRsaHelper
{
public:
    static constexpr unsigned long publicExponent = 65537;

    TRsaHelper();
    TRsaHelper(const TRsaHelper&) = delete;
    TRsaHelper& operator=(const TRsaHelper&) = delete;
    virtual ~TRsaHelper();

    // The modulus as an unsigned big-endian number; the exponent is always
    // 65537. Throws std::runtime_error "Rsa public key validation failed"
    // when Crypto++'s full key validation rejects the key; the previous key
    // then stays in force.
    virtual void setPublicKey(const QByteArray& modulus);

    // Exactly modulusLength() bytes, big-endian with leading zero bytes. The
    // plain text is extended with random bytes to the modulus length. Throws
    // std::logic_error when no key is set and std::invalid_argument when the
    // plain text is longer than the modulus or, as a number, not below it:
    // such a block could never be decrypted by the server.
    virtual QByteArray encrypt(const QByteArray& plainText);

    // Bytes of the modulus (128 for a 1024-bit key); 0 before a key is set.
    virtual int modulusLength() const;

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace shared
