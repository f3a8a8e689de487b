// Holds the session key of the game connection and encrypts and decrypts whole
// payloads with XTEA (32 cycles, ECB, no chaining). The block cipher is
// Crypto++'s; this class adds the key check, the random padding of outgoing
// data and the word byte order: Crypto++ reads blocks and key as big-endian
// 32-bit words, the game protocol uses little-endian words.
#pragma once

#include <QByteArray>

#include <memory>

namespace shared {

class TXteaHelper
{
public:
    static constexpr int bigEndian = 0;
    static constexpr int littleEndian = 1;
    static constexpr int keyLength = 16;
    static constexpr int blockLength = 8;

    // byteOrder 1 means little-endian words, any other value big-endian.
    explicit TXteaHelper(int byteOrder);
    TXteaHelper(const TXteaHelper&) = delete;
    TXteaHelper& operator=(const TXteaHelper&) = delete;
    virtual ~TXteaHelper();

    // Throws std::invalid_argument "XTEA Keylength is invalid" unless the key
    // has 16 bytes; a rejected key leaves the previous one in force.
    virtual void setKey(const QByteArray& key);
    // The stored key in the cipher's (big-endian) word order. The array refers
    // to the helper's wiped buffer instead of copying the secret, so it is
    // valid only while the helper lives.
    virtual QByteArray getKey() const;
    // Pads with random bytes to a multiple of 8, then encrypts.
    virtual QByteArray encrypt(const QByteArray& plain);
    // Throws std::invalid_argument "Wrong size of data to decrypt" unless the
    // size is a multiple of 8. Padding is not removed.
    virtual QByteArray decrypt(const QByteArray& cipher);

    // Reverses every complete 4-byte group when the orders differ.
    static QByteArray convertByteOrder(int fromOrder, int toOrder, const QByteArray& bytes);

private:
    struct TCipher;

    bool isLittleEndian() const { return m_ByteOrder == littleEndian; }

    int m_ByteOrder;
    std::unique_ptr<TCipher> m_pCipher;
};

} // namespace shared
