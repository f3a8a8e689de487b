// The values one game session's login sends (character, web session key and
// its hash, account, secondary token, asset checksum) and the 16-byte session
// key that the login hands to the server and that keys the packet cipher.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

namespace shared {
class TXteaHelper;
}

namespace orvan::authentication {

class TAuthenticationAndEncryptionInfo
{
public:
    static constexpr int sessionKeyLength = 16;

    // Fills the given bytes with random data. Tests pass a fixed source; the
    // default is Crypto++'s automatically seeded pool.
    using TRandomSource = std::function<void(unsigned char* bytes, std::size_t count)>;

    // The XTEA helper is created here with the given word order (1 for the
    // game protocol's little-endian words).
    explicit TAuthenticationAndEncryptionInfo(int xteaByteOrder, TRandomSource randomSource = {});
    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo&) = delete;
    TAuthenticationAndEncryptionInfo& operator=(const TAuthenticationAndEncryptionInfo&) = delete;
    virtual ~TAuthenticationAndEncryptionInfo();

    // Overwrites the session key with fresh random bytes and re-keys the XTEA
    // helper at once: every packet encrypted afterwards uses the new key.
    virtual void generateSessionKey();
    virtual QByteArray sessionKey() const;
    virtual std::shared_ptr<::shared::TXteaHelper> xteaHelper() const;

    virtual void setCharacterName(QString characterName);
    virtual QString characterName() const;
    virtual void setSessionKeyText(QString sessionKeyText);
    virtual QString sessionKeyText() const;
    virtual void setEMailAddress(QString eMailAddress);
    virtual QString eMailAddress() const;
    virtual void setPassword(QString password);
    virtual QString password() const;
    virtual void setSessionKeyHash(const QString& sessionKeyHash);
    virtual QString sessionKeyHash() const;
    virtual void setSecondaryToken(const QString& secondaryToken);
    virtual QString secondaryToken() const;
    virtual void setAssetChecksum(QString assetChecksum);
    virtual QString assetChecksum() const;
    virtual bool isSecondary() const;
    // There is no way back: once the server offered the secondary connection,
    // every later challenge is answered as secondary.
    virtual void setSecondary();

private:
    struct TSecrets;

    std::unique_ptr<TSecrets> m_pSecrets;
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    QString m_CharacterName;
    QString m_SessionKeyText;
    QString m_EMailAddress;
    QString m_Password;
    QString m_SessionKeyHash;
    QString m_SecondaryToken;
    QString m_AssetChecksum{QLatin1String("")};
    bool m_Secondary = false;
};

} // namespace orvan::authentication
