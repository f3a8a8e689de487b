#include "shared/rsa/rsahelper.h"

#include "common/demorsakey.h"

#include <gtest/gtest.h>

#include <stdexcept>

using orvan::testsupport::demoRsaKey;
using orvan::testsupport::rsaDecrypt;

namespace {

class RsaHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { helper.setPublicKey(key.modulus); }

    orvan::testsupport::TDemoRsaKey key = demoRsaKey();
    shared::TRsaHelper helper;
};

} // namespace

TEST_F(RsaHelperTest, ShortPlainTextIsFilledWithFreshRandomBytes)
{
    const QByteArray plain = QByteArray(1, '\0') + QByteArray("thirty-nine bytes of a login block text");
    ASSERT_EQ(plain.size(), 40);

    const QByteArray first = helper.encrypt(plain);
    const QByteArray second = helper.encrypt(plain);
    ASSERT_EQ(first.size(), 128);
    ASSERT_EQ(second.size(), 128);

    const QByteArray firstPlain = rsaDecrypt(first, key);
    const QByteArray secondPlain = rsaDecrypt(second, key);
    EXPECT_EQ(firstPlain.left(40), plain);
    EXPECT_EQ(secondPlain.left(40), plain);
    EXPECT_NE(firstPlain.mid(40), secondPlain.mid(40));
}

TEST_F(RsaHelperTest, FullLengthPlainTextIsUsedUnchanged)
{
    QByteArray plain(128, '\x5A');
    plain[0] = '\0';
    EXPECT_EQ(rsaDecrypt(helper.encrypt(plain), key), plain);
}

TEST_F(RsaHelperTest, SmallResultKeepsItsLeadingZeroBytes)
{
    // About one result in 170 starts with a zero byte under this modulus; the
    // random fill gives a new result on every call.
    const QByteArray plain = QByteArray::fromHex("00010203");
    QByteArray cipherText;
    for (int attempt = 0; attempt < 20000 && !cipherText.startsWith('\0'); ++attempt)
        cipherText = helper.encrypt(plain);
    ASSERT_TRUE(cipherText.startsWith('\0'));
    EXPECT_EQ(cipherText.size(), 128);
    EXPECT_EQ(rsaDecrypt(cipherText, key).left(4), plain);
}

TEST_F(RsaHelperTest, BlocksTheServerCouldNotDecryptAreRefused)
{
    EXPECT_THROW(helper.encrypt(QByteArray(129, '\0')), std::invalid_argument);
    // 128 bytes whose number is not below the modulus.
    EXPECT_THROW(helper.encrypt(QByteArray(128, '\xFF')), std::invalid_argument);
}

TEST(RsaHelper, EncryptingWithoutKeyFails)
{
    shared::TRsaHelper helper;
    EXPECT_EQ(helper.modulusLength(), 0);
    EXPECT_THROW(helper.encrypt(QByteArray(1, '\0')), std::logic_error);
}

TEST(RsaHelper, InvalidKeysAreRejectedAndTheOldKeyStays)
{
    const auto key = demoRsaKey();
    shared::TRsaHelper helper;
    helper.setPublicKey(key.modulus);

    QByteArray evenModulus = key.modulus;
    evenModulus[evenModulus.size() - 1] = static_cast<char>(evenModulus.back() & 0xFE);
    for (const QByteArray& bad : {QByteArray(), QByteArray(1, '\x01'), evenModulus}) {
        try {
            helper.setPublicKey(bad);
            ADD_FAILURE() << "accepted " << bad.toHex().constData();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Rsa public key validation failed");
        }
    }
    EXPECT_EQ(helper.modulusLength(), 128);
    EXPECT_EQ(rsaDecrypt(helper.encrypt(QByteArray::fromHex("00AA")), key).left(2), QByteArray::fromHex("00AA"));
}
