/*
 * Checks XTEA encryption through TXteaHelper against known results in both word orders, along with
 * the key, padding and size rules around it. A helper gets its byte order when it is built and its
 * key through setKey before it encrypts or decrypts. The fixed vectors are big-endian, so the
 * little-endian checks pass key, plaintext and expected result through convertByteOrder. Padding
 * is random, which is why whole ciphertexts are compared only for inputs that fill their 8-byte
 * blocks.
 */
#include "shared/xtea/xteahelper.h"

#include <gtest/gtest.h>

using shared::TXteaHelper;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Reverses the bytes inside each 4-byte word and leaves the words in their places:
// 4142434445464748 becomes 4443424148474645.
QByteArray reverseWords(const QByteArray& bytes)
{
    return TXteaHelper::convertByteOrder(TXteaHelper::bigEndian, TXteaHelper::littleEndian, bytes);
}

struct TVector
{
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published XTEA test vectors (32 cycles), written as big-endian words.
const TVector PublishedVectors[] = {
    {"000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
    {"000102030405060708090a0b0c0d0e0f", "4141414141414141", "e78f2d13744341d8"},
    {"000102030405060708090a0b0c0d0e0f", "5a5b6e278948d77f", "4141414141414141"},
    {"00000000000000000000000000000000", "4142434445464748", "a0390589f8b8efa5"},
    {"00000000000000000000000000000000", "4141414141414141", "ed23375a821a8c2d"},
    {"00000000000000000000000000000000", "70e1225d6e4e7655", "4141414141414141"},
};

} // namespace

TEST(XteaHelper, PublishedVectorsInBothWordOrders)
{
    for (const TVector& v : PublishedVectors) {
        TXteaHelper bigEndian(TXteaHelper::bigEndian);
        bigEndian.setKey(hex(v.key));
        EXPECT_EQ(bigEndian.encrypt(hex(v.plain)).toHex(), QByteArray(v.cipher));
        EXPECT_EQ(bigEndian.decrypt(hex(v.cipher)).toHex(), QByteArray(v.plain));

        // The protocol's order: the same words stored little-endian.
        TXteaHelper littleEndian(TXteaHelper::littleEndian);
        // The key is read in the helper's word order too, so it must be swapped together with the
        // data. Swapping the data alone would encrypt under a different key.
        littleEndian.setKey(reverseWords(hex(v.key)));
        EXPECT_EQ(littleEndian.encrypt(reverseWords(hex(v.plain))).toHex(), reverseWords(hex(v.cipher)).toHex());
        EXPECT_EQ(littleEndian.decrypt(reverseWords(hex(v.cipher))).toHex(), reverseWords(hex(v.plain)).toHex());
    }
    // Spelled out once in wire order, so the conversion above is not trusted blindly.
    TXteaHelper helper(TXteaHelper::littleEndian);
    helper.setKey(hex("03020100070605040b0a09080f0e0d0c"));
    EXPECT_EQ(helper.encrypt(hex("4443424148474645")).toHex(), QByteArray("d0f37d49b52c6172"));
}

// Only order 1 is little-endian; every other number means big-endian words,
// so converting between two of those copies the bytes unchanged.
TEST(XteaHelper, EveryOrderButOneIsBigEndian)
{
    const QByteArray bytes = hex("00112233445566778899aabbccddeeff");
    const QByteArray swapped = hex("3322110077665544bbaa9988ffeeddcc");
    struct TCase
    {
        int from;
        int to;
        bool reversed;
    };
    // A swap is expected exactly when one side is 1 and the other is not: 2 to 7 copies, while -1
    // to 1 turns 00112233 into 33221100.
    const TCase cases[] = {{0, 0, false}, {1, 1, false}, {0, 1, true}, {1, 0, true}, {0, 2, false},
                           {2, 0, false}, {2, 7, false}, {2, 1, true}, {1, 2, true}, {-1, 1, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(TXteaHelper::convertByteOrder(c.from, c.to, bytes).toHex(), (c.reversed ? swapped : bytes).toHex());
    }
    // A helper of order 2 works as the big-endian one.
    const TVector& v = PublishedVectors[0];
    TXteaHelper helper(2);
    helper.setKey(hex(v.key));
    EXPECT_EQ(helper.encrypt(hex(v.plain)).toHex(), QByteArray(v.cipher));
    EXPECT_EQ(QByteArray(helper.getKey()).toHex(), QByteArray(v.key));
}

TEST(XteaHelper, PadsWithRandomBytesAndKeepsPaddingOnDecrypt)
{
    TXteaHelper helper(TXteaHelper::littleEndian);
    helper.setKey(hex("00112233445566778899aabbccddeeff"));
    const QByteArray plain = hex("0102030405060708090a0b0c0d");
    // 13 bytes get 3 bytes of padding to fill two blocks. decrypt returns all 16, so the caller
    // has to know the real length and cut there.
    const QByteArray cipher = helper.encrypt(plain);
    ASSERT_EQ(cipher.size(), 16);
    const QByteArray decrypted = helper.decrypt(cipher);
    ASSERT_EQ(decrypted.size(), 16);
    EXPECT_EQ(decrypted.left(13), plain);
    // Empty input yields no block at all, and input that already fills a block gets no extra one.
    EXPECT_TRUE(helper.encrypt(QByteArray()).isEmpty());
    EXPECT_EQ(helper.encrypt(hex("0102030405060708")).size(), 8);
}

TEST(XteaHelper, RejectsBadSizes)
{
    TXteaHelper helper(TXteaHelper::littleEndian);
    const QByteArray key = hex("00112233445566778899aabbccddeeff");
    helper.setKey(key);
    const QByteArray block = hex("0001020304050607");
    // A full block takes no random padding, so encrypting it again gives the same bytes as long as
    // the key is unchanged.
    const QByteArray before = helper.encrypt(block);
    for (int length : {0, 15, 17}) {
        try {
            helper.setKey(QByteArray(length, 'k'));
            FAIL() << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "XTEA Keylength is invalid");
        }
    }
    EXPECT_EQ(helper.encrypt(block), before); // the previous key stays in force
    try {
        // 12 bytes are one and a half blocks, so they cannot be a whole ciphertext.
        helper.decrypt(QByteArray(12, 0));
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
    }
}

TEST(XteaHelper, PeersWithTheSameKeyUnderstandEachOther)
{
    const QByteArray key = hex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    TXteaHelper sender(TXteaHelper::littleEndian);
    TXteaHelper receiver(TXteaHelper::littleEndian);
    sender.setKey(key);
    receiver.setKey(key);
    const QByteArray message = QByteArray("a message of some length, 40 bytes long");
    // The message is 39 bytes, so encrypt adds one padding byte to reach 40, and left cuts it off
    // before the comparison.
    EXPECT_EQ(receiver.decrypt(sender.encrypt(message)).left(message.size()), message);
    // The key is held in the cipher's big-endian word order.
    EXPECT_EQ(QByteArray(sender.getKey()).toHex(), reverseWords(key).toHex());
}
