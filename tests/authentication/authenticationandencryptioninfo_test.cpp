// The session key and its re-keying of the packet cipher, the login values,
// and the configured login key.
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/loginpublickey.h"
#include "config/orvanconfig.h"
#include "shared/rsa/rsahelper.h"
#include "shared/xtea/xteahelper.h"

#include "common/demorsakey.h"

#include "support/countingrandomsource.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace orvan::authentication {
namespace {

using orvan::testsupport::countingSource;

// Checks the session key, the stored login values and the reading of the login key's modulus. The
// first test draws from a counting source, so each key is known byte by byte, and compares the
// shared cipher with a separate one given the same key; the second uses the default source and can
// just ask for two different keys. The last two read the modulus from a configuration and from
// plain text, where a text that does not fit gives an empty result.
TEST(AuthenticationAndEncryptionInfoTest, SessionKeyRekeysTheSharedPacketCipherAtOnce)
{
    TAuthenticationAndEncryptionInfo info(::shared::TXteaHelper::littleEndian, countingSource(0x10));
    EXPECT_EQ(info.sessionKey(), QByteArray(16, '\0'));
    // Taken before a key is generated, so the checks below show that a holder of this pointer gets
    // each new key without asking again.
    const std::shared_ptr<::shared::TXteaHelper> pPacketCipher = info.xteaHelper();
    // 16 bytes are two whole XTEA blocks of 8, so no padding enters the comparison.
    const QByteArray plain = QByteArrayLiteral("sixteen byte msg");

    info.generateSessionKey();
    // The source counts up from 0x10: this key takes 0x10 to 0x1f, the next one goes on at 0x20.
    const QByteArray firstKey = QByteArray::fromHex("101112131415161718191a1b1c1d1e1f");
    EXPECT_EQ(info.sessionKey().toHex(), firstKey.toHex());
    ::shared::TXteaHelper reference(::shared::TXteaHelper::littleEndian);
    reference.setKey(firstKey);
    EXPECT_EQ(pPacketCipher->encrypt(plain), reference.encrypt(plain));

    info.generateSessionKey();
    const QByteArray secondKey = QByteArray::fromHex("202122232425262728292a2b2c2d2e2f");
    EXPECT_EQ(info.sessionKey().toHex(), secondKey.toHex());
    reference.setKey(secondKey);
    EXPECT_EQ(pPacketCipher->encrypt(plain), reference.encrypt(plain));
    // Still the same object; a replacement would leave earlier holders on the old key.
    EXPECT_EQ(info.xteaHelper(), pPacketCipher);
}

TEST(AuthenticationAndEncryptionInfoTest, DefaultRandomPoolGivesADifferentKeyEachTime)
{
    TAuthenticationAndEncryptionInfo info(::shared::TXteaHelper::littleEndian);
    info.generateSessionKey();
    const QByteArray first = info.sessionKey();
    info.generateSessionKey();
    EXPECT_EQ(first.size(), 16);
    EXPECT_NE(first, info.sessionKey());
}

TEST(AuthenticationAndEncryptionInfoTest, HoldsTheLoginValuesAndSecondaryModeStaysOn)
{
    TAuthenticationAndEncryptionInfo info(::shared::TXteaHelper::littleEndian);
    EXPECT_TRUE(info.characterName().isNull());
    EXPECT_TRUE(info.secondaryToken().isNull());
    // Qt tells null from empty: the checksum starts as empty but not null, unlike the name and the
    // token above.
    EXPECT_FALSE(info.assetChecksum().isNull());
    EXPECT_TRUE(info.assetChecksum().isEmpty());
    EXPECT_FALSE(info.isSecondary());

    info.setCharacterName(QStringLiteral("Aldo"));
    info.setSessionKeyText(QStringLiteral("web-key"));
    info.setEMailAddress(QStringLiteral("a@b.invalid"));
    info.setPassword(QStringLiteral("secret"));
    info.setSessionKeyHash(QStringLiteral("HASH"));
    info.setSecondaryToken(QStringLiteral("token"));
    info.setAssetChecksum(QStringLiteral("abc123"));
    EXPECT_EQ(info.characterName(), QStringLiteral("Aldo"));
    EXPECT_EQ(info.sessionKeyText(), QStringLiteral("web-key"));
    EXPECT_EQ(info.eMailAddress(), QStringLiteral("a@b.invalid"));
    EXPECT_EQ(info.password(), QStringLiteral("secret"));
    EXPECT_EQ(info.sessionKeyHash(), QStringLiteral("HASH"));
    EXPECT_EQ(info.secondaryToken(), QStringLiteral("token"));
    EXPECT_EQ(info.assetChecksum(), QStringLiteral("abc123"));

    info.setSecondary();
    // The second call would switch the mode off again if this were a toggle.
    info.setSecondary();
    EXPECT_TRUE(info.isSecondary());
}

TEST(LoginPublicKeyTest, DefaultConfigurationKeyIsTheStandinPublicHalfAndValidates)
{
    // Declared before the configuration, so the folder outlasts the settings that use it.
    QTemporaryDir folder;
    // An empty "config.ini": the key's default applies.
    const orvan::config::TOrvanConfig config(
        std::make_shared<QSettings>(folder.filePath(QStringLiteral("config.ini")), QSettings::IniFormat));
    const QByteArray modulus = loginPublicKeyModulus(config);
    EXPECT_EQ(modulus.size(), loginPublicKeyLength);
    EXPECT_EQ(modulus.toHex(), orvan::testsupport::demoRsaKey().modulus.toHex());

    ::shared::TRsaHelper rsa;
    EXPECT_NO_THROW(rsa.setPublicKey(modulus));
    EXPECT_EQ(rsa.modulusLength(), loginPublicKeyLength);
}

TEST(LoginPublicKeyTest, OnlyExactlyTwoHundredFiftySixHexDigitsMakeAKey)
{
    // Two hex digits make a byte, so 256 times "a" gives 128 bytes of 0xaa.
    const QString valid = QString(256, QLatin1Char('a'));
    EXPECT_EQ(loginPublicKeyModulus(valid), QByteArray(128, '\xaa'));
    EXPECT_EQ(loginPublicKeyModulus(valid.toUpper()), QByteArray(128, '\xaa'));
    // An empty text, one digit short, two too many, then two of the right length with one wrong
    // character. U+0661 is a digit to QChar::isDigit but no hex digit. QByteArray::fromHex skips
    // characters it does not know, so it would not report these by itself.
    const QString invalid[] = {QString(), QString(255, QLatin1Char('a')), QString(258, QLatin1Char('a')),
                               QString(255, QLatin1Char('a')) + QLatin1Char('g'),
                               QString(255, QLatin1Char('a')) + QChar(0x0661)};
    for (const QString& text : invalid)
        EXPECT_TRUE(loginPublicKeyModulus(text).isEmpty()) << text.size();
}

} // namespace
} // namespace orvan::authentication
