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
    CryptoPP::SecByteBlock key{static_cast<size_t>(KeyLength)};
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption encryption;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption decryption;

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
    if ((fromOrder == LittleEndian) != (toOrder == LittleEndian))
        swapWords(result.data(), result.size());
    return result;
}

void TXteaHelper::setKey(const QByteArray& key)
{
    if (key.size() != KeyLength)
        throw std::invalid_argument("XTEA Keylength is invalid");
    std::memcpy(m_pCipher->key.data(), key.constData(), KeyLength);
    if (isLittleEndian())
        swapWords(reinterpret_cast<char*>(m_pCipher->key.data()), KeyLength);
    m_pCipher->rekey();
}

QByteArray TXteaHelper::getKey() const
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(m_pCipher->key.data()), KeyLength);
}

QByteArray TXteaHelper::encrypt(const QByteArray& plain)
{
    const int padding = (BlockLength - plain.size() % BlockLength) % BlockLength;
    QByteArray data(plain.size() + padding, Qt::Uninitialized);
    if (!plain.isEmpty())
        std::memcpy(data.data(), plain.constData(), plain.size());
    if (padding > 0)
        m_pCipher->randomPool.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(data.data()) + plain.size(), padding);
    if (data.isEmpty())
        return data;
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(data.data());
    if (isLittleEndian())
        swapWords(data.data(), data.size());
    m_pCipher->encryption.ProcessData(bytes, bytes, data.size());
    if (isLittleEndian())
        swapWords(data.data(), data.size());
    return data;
}

QByteArray TXteaHelper::decrypt(const QByteArray& cipher)
{
    if (cipher.size() % BlockLength != 0)
        throw std::invalid_argument("Wrong size of data to decrypt");
    QByteArray data(cipher.size(), Qt::Uninitialized);
    if (data.isEmpty())
        return data;
    std::memcpy(data.data(), cipher.constData(), cipher.size());
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(data.data());
    if (isLittleEndian())
        swapWords(data.data(), data.size());
    m_pCipher->decryption.ProcessData(bytes, bytes, data.size());
    if (isLittleEndian())
        swapWords(data.data(), data.size());
    return data;
}

} // namespace shared
