/*
 * Keeps the key in big-endian word order, the order the cipher reads, and derives both cipher
 * directions from it. Payloads go through one shared path that swaps words to that order, runs the
 * cipher in place and swaps back, so a little-endian helper differs from a big-endian one only in
 * these swaps.
 */
#include "shared/xtea/xteahelper.h"

#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>
#include <cryptopp/tea.h>

#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace shared {

namespace {

// In place: each complete 32-bit group is reversed.
void swapWords(char* data, int length)
{
    // A tail shorter than four bytes stays as it is: of 10 bytes, the last two are not touched.
    for (int i = 0; i + 4 <= length; i += 4) {
        quint32 word;
        std::memcpy(&word, data + i, 4);
        word = qbswap(word);
        std::memcpy(data + i, &word, 4);
    }
}

} // namespace

struct TXteaHelper::TCipher
{
    CryptoPP::AutoSeededRandomPool randomPool;
    CryptoPP::SecByteBlock key{static_cast<size_t>(keyLength)};
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption encryption;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption decryption;

    // Both directions keep their own schedule derived from the key, so new key bytes take effect
    // only after this call.
    void rekey()
    {
        encryption.SetKey(key.data(), key.size());
        decryption.SetKey(key.data(), key.size());
    }
};

TXteaHelper::TXteaHelper(int byteOrder)
    : m_ByteOrder(byteOrder)
    , m_pCipher(std::make_unique<TCipher>())
{
    // A throw-away key: the owner sets the session key before first use.
    m_pCipher->randomPool.GenerateBlock(m_pCipher->key.data(), m_pCipher->key.size());
    m_pCipher->rekey();
}

TXteaHelper::~TXteaHelper() = default;

QByteArray TXteaHelper::convertByteOrder(int fromOrder, int toOrder, const QByteArray& bytes)
{
    QByteArray result = bytes;
    if ((fromOrder == littleEndian) != (toOrder == littleEndian))
        swapWords(result.data(), result.size());
    return result;
}

void TXteaHelper::setKey(const QByteArray& key)
{
    if (key.size() != keyLength)
        throw std::invalid_argument("XTEA Keylength is invalid");
    // The length was checked first, so a rejected key has changed nothing. Little-endian key bytes
    // 01 02 03 04 are stored as 04 03 02 01, and the swap must come before the rekeying.
    std::memcpy(m_pCipher->key.data(), key.constData(), keyLength);
    if (isLittleEndian())
        swapWords(reinterpret_cast<char*>(m_pCipher->key.data()), keyLength);
    m_pCipher->rekey();
}

QByteArray TXteaHelper::getKey() const
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(m_pCipher->key.data()), keyLength);
}

// Runs one ECB direction over whole blocks in place, in the helper's word order.
template <typename TCipherMode>
void processBlocks(TCipherMode& cipher, QByteArray& data, bool littleEndian)
{
    if (data.isEmpty())
        return;
    // This first non-const access detaches the array from the caller's copy, so the later in-place
    // writes leave the caller's bytes alone.
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(data.data());
    if (littleEndian)
        swapWords(data.data(), data.size());
    cipher.ProcessData(bytes, bytes, data.size());
    if (littleEndian)
        swapWords(data.data(), data.size());
}

QByteArray TXteaHelper::encrypt(const QByteArray& plain)
{
    // 13 bytes give (8 - 5) % 8 = 3 bytes of padding; 16 give (8 - 0) % 8 = 0, where the outer
    // remainder avoids a whole extra block. The padding length is not recorded in the result.
    const int padding = (blockLength - plain.size() % blockLength) % blockLength;
    QByteArray data = plain;
    if (padding > 0) {
        data.resize(plain.size() + padding);
        m_pCipher->randomPool.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(data.data()) + plain.size(), padding);
    }
    processBlocks(m_pCipher->encryption, data, isLittleEndian());
    return data;
}

QByteArray TXteaHelper::decrypt(const QByteArray& cipher)
{
    if (cipher.size() % blockLength != 0)
        throw std::invalid_argument("Wrong size of data to decrypt");
    QByteArray data = cipher;
    processBlocks(m_pCipher->decryption, data, isLittleEndian());
    return data;
}

} // namespace shared
