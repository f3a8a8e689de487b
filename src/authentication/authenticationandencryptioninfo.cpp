#include "authentication/authenticationandencryptioninfo.h"

#include "shared/xtea/xteahelper.h"

#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>

namespace orvan::authentication {

struct TAuthenticationAndEncryptionInfo::TSecrets
{
    explicit TSecrets(TRandomSource source)
        : randomSource(std::move(source))
    {
    }

    // Zeroed now and wiped again when destroyed.
    CryptoPP::SecByteBlock sessionKey{nullptr, sessionKeyLength};
    CryptoPP::AutoSeededRandomPool randomPool;
    TRandomSource randomSource;
};

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo(int xteaByteOrder, TRandomSource randomSource)
    : m_pSecrets(std::make_unique<TSecrets>(std::move(randomSource)))
    , m_pXteaHelper(std::make_shared<::shared::TXteaHelper>(xteaByteOrder))
{
}

TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo()
{
    // Best effort for the plain Qt strings: the account secrets held only
    // here are overwritten; copies handed out keep their own buffers.
    m_Password.fill(QChar(0));
    m_SessionKeyText.fill(QChar(0));
}

void TAuthenticationAndEncryptionInfo::generateSessionKey()
{
    CryptoPP::SecByteBlock& key = m_pSecrets->sessionKey;
    if (m_pSecrets->randomSource)
        m_pSecrets->randomSource(key.data(), key.size());
    else
        m_pSecrets->randomPool.GenerateBlock(key.data(), key.size());

    QByteArray keyBytes(reinterpret_cast<const char*>(key.data()), static_cast<int>(key.size()));
    m_pXteaHelper->setKey(keyBytes);
    keyBytes.fill('\0');
}

QByteArray TAuthenticationAndEncryptionInfo::sessionKey() const
{
    const CryptoPP::SecByteBlock& key = m_pSecrets->sessionKey;
    return QByteArray(reinterpret_cast<const char*>(key.data()), static_cast<int>(key.size()));
}

std::shared_ptr<::shared::TXteaHelper> TAuthenticationAndEncryptionInfo::xteaHelper() const
{
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(QString characterName)
{
    m_CharacterName = std::move(characterName);
}

QString TAuthenticationAndEncryptionInfo::characterName() const
{
    return m_CharacterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyText(QString sessionKeyText)
{
    m_SessionKeyText = std::move(sessionKeyText);
}

QString TAuthenticationAndEncryptionInfo::sessionKeyText() const
{
    return m_SessionKeyText;
}

void TAuthenticationAndEncryptionInfo::setEMailAddress(QString eMailAddress)
{
    m_EMailAddress = std::move(eMailAddress);
}

QString TAuthenticationAndEncryptionInfo::eMailAddress() const
{
    return m_EMailAddress;
}

void TAuthenticationAndEncryptionInfo::setPassword(QString password)
{
    m_Password = std::move(password);
}

QString TAuthenticationAndEncryptionInfo::password() const
{
    return m_Password;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyHash(const QString& sessionKeyHash)
{
    m_SessionKeyHash = sessionKeyHash;
}

QString TAuthenticationAndEncryptionInfo::sessionKeyHash() const
{
    return m_SessionKeyHash;
}

void TAuthenticationAndEncryptionInfo::setSecondaryToken(const QString& secondaryToken)
{
    m_SecondaryToken = secondaryToken;
}

QString TAuthenticationAndEncryptionInfo::secondaryToken() const
{
    return m_SecondaryToken;
}

void TAuthenticationAndEncryptionInfo::setAssetChecksum(QString assetChecksum)
{
    m_AssetChecksum = std::move(assetChecksum);
}

QString TAuthenticationAndEncryptionInfo::assetChecksum() const
{
    return m_AssetChecksum;
}

bool TAuthenticationAndEncryptionInfo::isSecondary() const
{
    return m_Secondary;
}

void TAuthenticationAndEncryptionInfo::setSecondary()
{
    m_Secondary = true;
}

} // namespace orvan::authentication
