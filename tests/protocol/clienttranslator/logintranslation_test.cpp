// The two login requests: clear fields, and the RSA block decrypted with the
// demo private key and checked byte for byte.
#include "translatorfixture.h"

namespace orvan::protocol::testing {

namespace {

using orvan::testsupport::rsaDecrypt;

const QByteArray XteaKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

pp::GameclientMessage loginEnvelope(pp::EClientType clientType = pp::CLIENT_TYPE_QT_CLIENT_WINDOWS)
{
    pp::GameclientMessage envelope;
    auto* login = request(envelope, pp::gameclient_message_login);
    login->set_client_type(clientType);
    login->set_protocol_version(1334);
    login->set_client_version(1336);
    login->set_version_text("13.36");
    login->set_extra_text("abc");
    login->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
    auto* block = login->mutable_encrypted_block();
    block->set_xtea_key(XteaKey.toStdString());
    block->set_session_key("s3k");
    block->set_character_name("Xy");
    block->set_challenge_value(0x01020304);
    block->set_challenge_byte(5);
    return envelope;
}

pp::LoginRSAEncryptedBlock& blockOf(pp::GameclientMessage& envelope)
{
    return *envelope.MutableExtension(pp::gameclient_message_login)->mutable_encrypted_block();
}

pp::GameclientMessage secondaryEnvelope(const std::string& token)
{
    pp::GameclientMessage envelope;
    auto* login = request(envelope, pp::gameclient_message_secondary_login);
    login->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
    login->mutable_encrypted_block()->set_session_key_hash(std::string(40, 'A'));
    login->mutable_encrypted_block()->set_secondary_token(token);
    return envelope;
}

class LoginTranslationTest : public ClientTranslatorTest
{
protected:
    // The decrypted plain text of the block that ends the request.
    QByteArray decryptedBlock(const QByteArray& bytes) const { return rsaDecrypt(bytes.right(128), m_Key); }
};

} // namespace

TEST_F(LoginTranslationTest, LoginWritesClearFieldsThenTheEncryptedBlock)
{
    const QByteArray bytes = translate(loginEnvelope());

    const QByteArray clear = QByteArray::fromHex("0a"
                                                 "0500"
                                                 "3605"
                                                 "38050000"
                                                 "0500"
                                                 "31332e3336"
                                                 "0300"
                                                 "616263"
                                                 "01");
    ASSERT_EQ(bytes.size(), 1 + 141 + 5 + 3);
    EXPECT_EQ(bytes.left(clear.size()).toHex(), clear.toHex());

    const QByteArray expectedPlain = QByteArray::fromHex("00") + XteaKey +
                                     QByteArray::fromHex("00"
                                                         "0300"
                                                         "73336b"
                                                         "0200"
                                                         "5879"
                                                         "04030201"
                                                         "05");
    ASSERT_EQ(expectedPlain.size(), 32);
    EXPECT_EQ(decryptedBlock(bytes).left(32).toHex(), expectedPlain.toHex());
}

// Each clear field and each block field with a value no other holds, wider
// than the next smaller width: a swapped order or a cut width shows.
TEST_F(LoginTranslationTest, EveryFieldOfTheLoginHasItsOwnPlaceAndWidth)
{
    pp::GameclientMessage envelope = loginEnvelope();
    auto* login = envelope.MutableExtension(pp::gameclient_message_login);
    login->set_protocol_version(0x1234);
    login->set_client_version(0x23456789);
    login->set_version_text("Ver");
    login->set_extra_text("Extra");
    blockOf(envelope).set_session_key("Session");
    blockOf(envelope).set_character_name("Name Ab");
    blockOf(envelope).set_challenge_value(0x3456789A);
    blockOf(envelope).set_challenge_byte(0xB7);

    const QByteArray bytes = translate(envelope);
    const QByteArray clear = QByteArray::fromHex("0a"
                                                 "0500"
                                                 "3412"
                                                 "89674523"
                                                 "0300"
                                                 "566572"
                                                 "0500"
                                                 "4578747261"
                                                 "01");
    ASSERT_EQ(bytes.size(), clear.size() + 128);
    EXPECT_EQ(bytes.left(clear.size()).toHex(), clear.toHex());

    const QByteArray expectedPlain = QByteArray::fromHex("00") + XteaKey +
                                     QByteArray::fromHex("00"
                                                         "0700"
                                                         "53657373696f6e"
                                                         "0700"
                                                         "4e616d65204162"
                                                         "9a785634"
                                                         "b7");
    EXPECT_EQ(decryptedBlock(bytes).left(expectedPlain.size()).toHex(), expectedPlain.toHex());
}

TEST_F(LoginTranslationTest, RandomFillMakesEqualLoginsDiffer)
{
    const QByteArray first = translate(loginEnvelope());
    const QByteArray second = translate(loginEnvelope());
    EXPECT_NE(first.right(128), second.right(128));
    EXPECT_EQ(decryptedBlock(first).left(32), decryptedBlock(second).left(32));
    EXPECT_NE(decryptedBlock(first).mid(32), decryptedBlock(second).mid(32));
}

TEST_F(LoginTranslationTest, EmailFormWritesEmailNamePasswordAndAnEmptyText)
{
    pp::GameclientMessage envelope = loginEnvelope(pp::CLIENT_TYPE_ZELWATCH);
    blockOf(envelope).set_email("e@x");
    blockOf(envelope).set_password("pw");

    const QByteArray expectedPlain = QByteArray::fromHex("00") + XteaKey +
                                     QByteArray::fromHex("00"
                                                         "0300"
                                                         "654078"
                                                         "0200"
                                                         "5879"
                                                         "0200"
                                                         "7077"
                                                         "0000"
                                                         "04030201"
                                                         "05");
    EXPECT_EQ(decryptedBlock(translate(envelope)).left(expectedPlain.size()).toHex(), expectedPlain.toHex());
}

TEST_F(LoginTranslationTest, AbsentBlockIsTheDefaultBlock)
{
    pp::GameclientMessage envelope;
    request(envelope, pp::gameclient_message_login);

    const QByteArray bytes = translate(envelope);
    EXPECT_EQ(bytes.left(14).toHex(), QByteArray("0a"
                                                 "0000"
                                                 "0000"
                                                 "00000000"
                                                 "0000"
                                                 "0000"
                                                 "00"));
    EXPECT_EQ(bytes.size(), 1 + 141);
    EXPECT_EQ(decryptedBlock(bytes).left(11), QByteArray(11, '\0'));
}

TEST_F(LoginTranslationTest, SecondaryLoginWritesConnectionThenTheEncryptedBlock)
{
    const QByteArray bytes = translate(secondaryEnvelope("tok"));
    ASSERT_EQ(bytes.size(), 1 + 129);
    EXPECT_EQ(bytes.left(2).toHex(), QByteArray("0b01"));

    const QByteArray expectedPlain = QByteArray::fromHex("00"
                                                         "2800") +
                                     QByteArray(40, 'A') +
                                     QByteArray::fromHex("0300"
                                                         "746f6b");
    EXPECT_EQ(decryptedBlock(bytes).left(expectedPlain.size()).toHex(), expectedPlain.toHex());
}

TEST_F(LoginTranslationTest, LongestTextsThatFitTheKeyGoThrough)
{
    // 27 bytes of frame and 101 characters of session key and name fill the
    // 128-byte block exactly.
    pp::GameclientMessage login = loginEnvelope();
    blockOf(login).set_session_key(std::string(60, 'k'));
    blockOf(login).set_character_name(std::string(41, 'n'));
    const QByteArray plain = decryptedBlock(translate(login));
    EXPECT_EQ(plain.mid(20, 60), QByteArray(60, 'k'));
    EXPECT_EQ(plain.right(5).toHex(), QByteArray("0403020105"));

    // 45 bytes with the 40-character hash and 83 characters of token.
    EXPECT_EQ(decryptedBlock(translate(secondaryEnvelope(std::string(83, 't')))).right(83), QByteArray(83, 't'));
}

TEST_F(LoginTranslationTest, LoginThatCannotGoOutAsGivenIsRefusedBeforeAnyByte)
{
    struct TCase
    {
        const char* name;
        std::function<pp::GameclientMessage()> build;
        const char* message;
    };
    const TCase cases[] = {
        {"password outside Latin-1",
         [] {
             pp::GameclientMessage envelope = loginEnvelope(pp::CLIENT_TYPE_ZELWATCH);
             blockOf(envelope).set_password("pa\xE2\x82\xAC");
             return envelope;
         },
         "Login text \"password\" holds a character that Latin-1 cannot carry"},
        {"character name outside Latin-1",
         [] {
             pp::GameclientMessage envelope = loginEnvelope();
             blockOf(envelope).set_character_name("\xE5\x90\x8D");
             return envelope;
         },
         "Login text \"character_name\" holds a character that Latin-1 cannot carry"},
        {"session key that is not UTF-8",
         [] {
             pp::GameclientMessage envelope = loginEnvelope();
             blockOf(envelope).set_session_key("\xFF\xFE");
             return envelope;
         },
         "Login text \"session_key\" holds a character that Latin-1 cannot carry"},
        {"session key and name one character too long",
         [] {
             pp::GameclientMessage envelope = loginEnvelope();
             blockOf(envelope).set_session_key(std::string(61, 'k'));
             blockOf(envelope).set_character_name(std::string(41, 'n'));
             return envelope;
         },
         "Login block of 129 bytes does not fit the 128-byte key"},
        {"secondary token one character too long", [] { return secondaryEnvelope(std::string(84, 't')); },
         "Login block of 129 bytes does not fit the 128-byte key"},
        {"secondary token outside Latin-1", [] { return secondaryEnvelope("\xE2\x82\xAC"); },
         "Login text \"secondary_token\" holds a character that Latin-1 cannot carry"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const qint64 sizeBefore = m_pBuffer->size();
        try {
            translate(testCase.build());
            ADD_FAILURE() << "no error";
        } catch (const TLoginEncodingError& error) {
            EXPECT_STREQ(error.what(), testCase.message);
        }
        EXPECT_EQ(m_pBuffer->size(), sizeBefore);
    }
}

TEST_F(LoginTranslationTest, MissingKeyIsReportedBeforeAnyByte)
{
    // A fresh helper with no key in place of the fixture's.
    auto pBuffer = std::make_shared<QBuffer>();
    auto pWriter = std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer);
    pWriter->open(QIODevice::ReadWrite);
    TProtobufClientMessageTranslator translator(std::make_shared<TProtobufObjectPositionHelper>(),
                                                orvan::appearances::TSpecialAppearancesForProtocolParsing::empty(),
                                                std::make_shared<TProtocolWriter>(pWriter),
                                                std::make_shared<::shared::TRsaHelper>());
    EXPECT_THROW(translator.translate(std::make_shared<pp::GameclientMessage>(loginEnvelope())), std::logic_error);
    EXPECT_EQ(pBuffer->size(), 0);
}

} // namespace orvan::protocol::testing
