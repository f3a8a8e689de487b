// SHA-256 and SHA-1 against the example vectors of FIPS 180-4.
#include "shared/hashhelper/hashhelper.h"

#include <gtest/gtest.h>

namespace {

struct THashVector
{
    const char* name;
    QByteArray data;
    const char* sha256;
    const char* sha1;
};

const QByteArray twoBlockMessage = QByteArrayLiteral("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");

const THashVector vectors[] = {
    {"empty", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
     "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"abc", QByteArrayLiteral("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"two blocks", twoBlockMessage, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"a million a", QByteArray(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
     "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
};

TEST(HashHelperTest, DigestsMatchTheStandardVectors)
{
    const shared::THashHelper hashes;
    for (const THashVector& vector : vectors) {
        SCOPED_TRACE(vector.name);
        const QByteArray sha256 = hashes.sha256(vector.data);
        const QByteArray sha1 = hashes.sha1(vector.data);
        EXPECT_EQ(sha256.size(), shared::THashHelper::sha256Length);
        EXPECT_EQ(sha1.size(), shared::THashHelper::sha1Length);
        EXPECT_EQ(sha256.toHex(), QByteArray(vector.sha256));
        EXPECT_EQ(sha1.toHex(), QByteArray(vector.sha1));
    }
}

TEST(HashHelperTest, VerifySha256AcceptsOnlyTheExactDigest)
{
    const shared::THashHelper hashes;
    const QByteArray digest = hashes.sha256(twoBlockMessage);
    EXPECT_TRUE(hashes.verifySha256(digest, twoBlockMessage));

    for (int position : {0, 17, 31}) {
        QByteArray changed = digest;
        changed[position] = static_cast<char>(changed[position] ^ 0x01);
        EXPECT_FALSE(hashes.verifySha256(changed, twoBlockMessage)) << "byte " << position;
    }
    EXPECT_FALSE(hashes.verifySha256(digest.left(31), twoBlockMessage));
    EXPECT_FALSE(hashes.verifySha256(digest + '\0', twoBlockMessage));
    EXPECT_FALSE(hashes.verifySha256(QByteArray(), QByteArray()));
    EXPECT_FALSE(hashes.verifySha256(digest, twoBlockMessage + 'x'));
}

} // namespace
