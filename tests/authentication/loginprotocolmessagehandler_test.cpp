// The login handshake: the challenge answered with the login request (golden
// bytes with a fixed random source, RSA block decrypted with the demo key), the
// secondary login, the server's login replies, and requests refused before
// anything is sent.
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "shared/xtea/xteahelper.h"

#include "support/countingrandomsource.h"
#include "support/logcapture.h"
#include "support/loginrequestwriter.h"

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace orvan::authentication {
namespace {

using orvan::testsupport::countingSource;

namespace pp = orvan::protobuf::protocol;
using orvan::testsupport::decryptLoginBlock;
using orvan::testsupport::writeLoginRequest;
using orvan::testsupport::writeSecondaryLoginRequest;

// The handler takes the operating system as a plain number. These two are the indexes that the
// clientTypes table further down maps to the Windows and the Linux client type.
constexpr int Windows = 1;
constexpr int Linux = 3;

// Builds a challenge without meta data. The second value travels in a 32-bit field but goes into
// the login block as one byte, so callers keep it within 0 to 255. challenge(0x01020304, 5), for
// example, ends up in the block as 04 03 02 01 05, low byte first.
pp::GameserverMessageLoginChallenge challenge(quint32 value, quint32 byte)
{
    pp::GameserverMessageLoginChallenge message;
    message.set_challenge_value(value);
    message.set_challenge_byte(byte);
    return message;
}

// Gives each test a fresh handler whose random bytes count up from 0xA0, so keys and request bytes
// can be foretold. Both outgoing signals are recorded in lists, which lets a test say which kind
// of login a challenge got and also that none was sent.
class LoginProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Both parameters have defaults because the test framework creates fixtures without arguments.
    // The empty build identifier keeps the version text at plain "13.36", five bytes in the golden
    // request; with an identifier the text, its length prefix and the request size would all
    // change.
    explicit LoginProtocolMessageHandlerTest(int operatingSystem = Windows, QString buildIdentifier = QString())
        : m_pInfo(std::make_shared<TAuthenticationAndEncryptionInfo>(::shared::TXteaHelper::littleEndian,
                                                                     countingSource(0xA0)))
        , m_Handler(m_pInfo, operatingSystem, QStringLiteral("13.36"), std::move(buildIdentifier))
    {
        ::shared::registerTimeUnitMetaTypes();
        // These short texts reappear in the golden bytes: "Xy" as 58 79 and "s3k" as 73 33 6b,
        // each behind a two-byte length. Changing one means changing the expected block too.
        m_pInfo->setCharacterName(QStringLiteral("Xy"));
        m_pInfo->setSessionKeyText(QStringLiteral("s3k"));
        // E-mail address and password are filled in on purpose: the golden test then shows that a
        // login with a session key text leaves both out even though they are known.
        m_pInfo->setEMailAddress(QStringLiteral("mail@example.invalid"));
        m_pInfo->setPassword(QStringLiteral("pass-word"));
        // Forty characters, which the secondary login block carries behind the length 28 00 (0x28
        // is 40). The count is part of the 45 fixed bytes that the token limit test relies on.
        m_pInfo->setSessionKeyHash(QString(40, QLatin1Char('C')));
        m_pInfo->setAssetChecksum(QStringLiteral("abc"));
        // Without a receiver object the lambda runs directly inside the emit, so the lists are
        // already filled when answerLoginChallenge returns and no test here has to run an event
        // loop.
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                         [this](const pp::GameclientMessageLogin& message) { m_Logins.push_back(message); });
        QObject::connect(
            &m_Handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
            [this](const pp::GameclientMessageSecondaryLogin& message) { m_SecondaryLogins.push_back(message); });
    }

    // Shared with the handler and declared before it, since the handler's constructor receives it
    // and members are built in order of declaration. Tests change the login data through this
    // pointer after construction and the handler works with the changed values.
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo;
    TLoginProtocolMessageHandler m_Handler;
    std::vector<pp::GameclientMessageLogin> m_Logins;
    std::vector<pp::GameclientMessageSecondaryLogin> m_SecondaryLogins;
};

// Follows one challenge to the finished request in three stages: the fields of the emitted
// message, the clear bytes written in front of the RSA block, and the decrypted start of the block
// itself.
TEST_F(LoginProtocolMessageHandlerTest, ChallengeGivesTheGoldenLoginRequest)
{
    QSignalSpy challenged(&m_Handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage);
    // The server counts as reached before the request leaves: a link that
    // fails while it is written is then a lost connection, not a new attempt.
    std::vector<std::size_t> loginsWhenChallenged;
    // Notes how many logins had been recorded at the moment the challenge signal fired. The
    // expected list {0} proves both that it fired once and that the login came after it; a count
    // of 1 would mean the order was turned round.
    QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, &m_Handler,
                     [&] { loginsWhenChallenged.push_back(m_Logins.size()); });
    m_Handler.answerLoginChallenge(challenge(0x01020304, 5), pp::CONNECTION_TYPE_PROTECTED);

    ASSERT_EQ(challenged.count(), 1);
    EXPECT_EQ(loginsWhenChallenged, std::vector<std::size_t>{0u});
    ASSERT_EQ(m_Logins.size(), 1u);
    const pp::GameclientMessageLogin& login = m_Logins.front();
    EXPECT_EQ(login.client_type(), pp::CLIENT_TYPE_QT_CLIENT_WINDOWS);
    // 1334 is 0x0536 and 1336 is 0x0538, which is why the clear bytes below hold 36 05 in two
    // bytes and 38 05 00 00 in four.
    EXPECT_EQ(login.protocol_version(), 1334u);
    EXPECT_EQ(login.client_version(), 1336u);
    EXPECT_EQ(login.version_text(), "13.36");
    // The extra text is the asset checksum set by the fixture.
    EXPECT_EQ(login.extra_text(), "abc");
    EXPECT_EQ(login.connection_type(), pp::CONNECTION_TYPE_PROTECTED);
    EXPECT_FALSE(login.encrypted_block().has_email());
    EXPECT_FALSE(login.encrypted_block().has_password());

    // Sixteen successive values of the counting source, a0 to af. The same key has to be found in
    // the shared info, in the message and in the decrypted block, otherwise client and server
    // would encrypt packets with different keys.
    const QByteArray sessionKey = QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    EXPECT_EQ(m_pInfo->sessionKey().toHex(), sessionKey.toHex());
    EXPECT_EQ(QByteArray::fromStdString(login.encrypted_block().xtea_key()).toHex(), sessionKey.toHex());

    const QByteArray request = writeLoginRequest(login);
    // The clear part in order: the leading byte 0a, the client type in two bytes, the protocol
    // version, the client version, then "13.36" and "abc", each behind a two-byte length, and a
    // closing 00. Numbers are little-endian. That makes 1 + 2 + 2 + 4 + 7 + 5 + 1 = 22 bytes, so
    // the whole request is 22 + 128 = 150 bytes long.
    const QByteArray clear = QByteArray::fromHex("0a"
                                                 "0500"
                                                 "3605"
                                                 "38050000"
                                                 "0500"
                                                 "31332e3336"
                                                 "0300"
                                                 "616263"
                                                 "00");
    ASSERT_EQ(request.size(), clear.size() + 128);
    EXPECT_EQ(request.left(clear.size()).toHex(), clear.toHex());

    // The block opens with 00 and the 16 key bytes, then another 00, the session key text and the
    // character name with their lengths, and the challenge as four bytes and one. With texts of 3
    // and 2 bytes this fills 27 + 5 = 32 bytes; the remaining 96 are not compared.
    const QByteArray plain = decryptLoginBlock(request);
    const QByteArray expectedPlain = QByteArray::fromHex("00") + sessionKey +
                                     QByteArray::fromHex("00"
                                                         "0300"
                                                         "73336b"
                                                         "0200"
                                                         "5879"
                                                         "04030201"
                                                         "05");
    ASSERT_EQ(plain.size(), 128);
    EXPECT_EQ(plain.left(32).toHex(), expectedPlain.toHex());
}

// The random source goes on counting between the two answers, so the second key starts where the
// first left off. A handler that reused its key would give two equal ones.
TEST_F(LoginProtocolMessageHandlerTest, EachPrimaryChallengeMakesANewKeyThatThePacketCipherUses)
{
    m_Handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_PROTECTED);
    m_Handler.answerLoginChallenge(challenge(2, 2), pp::CONNECTION_TYPE_PROTECTED);
    ASSERT_EQ(m_Logins.size(), 2u);
    const std::string first = m_Logins[0].encrypted_block().xtea_key();
    const std::string second = m_Logins[1].encrypted_block().xtea_key();
    EXPECT_NE(first, second);

    ::shared::TXteaHelper reference(::shared::TXteaHelper::littleEndian);
    // An independent cipher with the second key must encrypt a block just as the shared one does.
    // That shows the packet cipher was switched to the newest key and did not stay with the first.
    reference.setKey(QByteArray::fromStdString(second));
    // Eight bytes are exactly one XTEA block, so no padding takes part in the comparison.
    const QByteArray plain(8, 'p');
    EXPECT_EQ(m_pInfo->xteaHelper()->encrypt(plain), reference.encrypt(plain));
}

// The flag starts out false, is set by the success message and is taken back by the next primary
// challenge, because that challenge starts a new login whose outcome is still open.
TEST_F(LoginProtocolMessageHandlerTest, LoginStateFollowsSuccessAndTheNextChallenge)
{
    EXPECT_FALSE(m_Handler.isLoginSuccessful());
    m_Handler.handleLoginSuccessMessage(pp::GameserverMessageLoginSuccess());
    EXPECT_TRUE(m_Handler.isLoginSuccessful());
    m_Handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_PROTECTED);
    EXPECT_FALSE(m_Handler.isLoginSuccessful());
}

// Each of the three replies is passed in once and has to come out as one signal with its text
// unchanged. None of them may set off a login request.
TEST_F(LoginProtocolMessageHandlerTest, ServerRepliesBecomeSignals)
{
    QSignalSpy errors(&m_Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    QSignalSpy waits(&m_Handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage);
    QSignalSpy advice(&m_Handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage);

    pp::GameserverMessageLoginError error;
    error.set_message("Your client version is too old.");
    m_Handler.handleLoginErrorMessage(error);
    pp::GameserverMessageLoginWait wait;
    wait.set_message("Please wait.");
    wait.set_retry_delay(30);
    m_Handler.handleLoginWaitMessage(wait);
    pp::GameserverMessageLoginAdvice hint;
    hint.set_message("Welcome.");
    m_Handler.handleLoginAdviceMessage(hint);

    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Your client version is too old."));
    ASSERT_EQ(waits.count(), 1);
    EXPECT_EQ(waits.at(0).at(0).toString(), QStringLiteral("Please wait."));
    // The argument's type is checked before its value, since toLongLong would also convert an int
    // or a text and so hide a changed signal signature.
    EXPECT_EQ(waits.at(0).at(1).userType(), qMetaTypeId<qint64>());
    EXPECT_EQ(waits.at(0).at(1).toLongLong(), 30);
    ASSERT_EQ(advice.count(), 1);
    EXPECT_EQ(advice.at(0).at(0).toString(), QStringLiteral("Welcome."));
    EXPECT_TRUE(m_Logins.empty());
}

// The offer is the switch: before it the type of connection makes no difference and a full login
// goes out, after it the secondary login goes out on either type. The messages' connection types
// show that each answer is still addressed to the link its challenge came from.
TEST_F(LoginProtocolMessageHandlerTest, AfterTheSecondaryOfferEveryChallengeGetsTheSecondaryLogin)
{
    // Before the offer, even a challenge on the second link gets a full login.
    m_Handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_UNPROTECTED);
    ASSERT_EQ(m_Logins.size(), 1u);
    EXPECT_EQ(m_Logins[0].connection_type(), pp::CONNECTION_TYPE_UNPROTECTED);
    // Sets the login state so that the checks at the end have something to lose: a primary answer
    // would clear this flag and replace the key saved on the next line.
    m_Handler.handleLoginSuccessMessage(pp::GameserverMessageLoginSuccess());
    const QByteArray keyBefore = m_pInfo->sessionKey();

    QSignalSpy offered(&m_Handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection);
    pp::GameserverMessageReadyForSecondaryConnection ready;
    ready.set_secondary_token("tok3n");
    m_Handler.handleReadyForSecondaryConnectionMessage(ready);
    EXPECT_EQ(offered.count(), 1);
    EXPECT_TRUE(m_pInfo->isSecondary());

    // One challenge of each connection type, so that a choice made by the type instead of by the
    // offer would show up as a second full login.
    m_Handler.answerLoginChallenge(challenge(2, 2), pp::CONNECTION_TYPE_UNPROTECTED);
    m_Handler.answerLoginChallenge(challenge(3, 3), pp::CONNECTION_TYPE_PROTECTED);
    EXPECT_EQ(m_Logins.size(), 1u);
    ASSERT_EQ(m_SecondaryLogins.size(), 2u);
    EXPECT_EQ(m_SecondaryLogins[0].connection_type(), pp::CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(m_SecondaryLogins[1].connection_type(), pp::CONNECTION_TYPE_PROTECTED);
    // The session key and the login state belong to the primary link.
    EXPECT_EQ(m_pInfo->sessionKey(), keyBefore);
    // Still true after two more challenges, unlike after a primary one, which resets it.
    EXPECT_TRUE(m_Handler.isLoginSuccessful());

    const QByteArray request = writeSecondaryLoginRequest(m_SecondaryLogins[0]);
    // The secondary request has just two clear bytes in front of its 128-byte block, where the
    // full login has 22.
    EXPECT_EQ(request.left(2).toHex(), QByteArray("0b01"));
    ASSERT_EQ(request.size(), 2 + 128);
    // The secondary block holds 00, the length 28 00 and the forty characters of the hash, then 05
    // 00 and the five characters of the token: 1 + 2 + 40 + 2 + 5 = 50 bytes. Only this beginning
    // is compared.
    const QByteArray expectedPlain = QByteArray::fromHex("00"
                                                         "2800") +
                                     QByteArray(40, 'C') + QByteArray::fromHex("0500") + QByteArrayLiteral("tok3n");
    EXPECT_EQ(decryptLoginBlock(request).left(expectedPlain.size()).toHex(), expectedPlain.toHex());
}

// This entry point gets messages of every type, so it has to pass over whatever is no challenge
// and take the connection type from the message's meta data.
TEST_F(LoginProtocolMessageHandlerTest, AnyMessageAnswersOnlyTheChallengeOnItsConnection)
{
    // A null pointer is accepted and leads to no login.
    m_Handler.handleAnyMessage(nullptr);
    auto pOther = std::make_shared<pp::GameserverMessage>();
    // A reply of another type with its extension filled in, so that it is ignored because of its
    // type and not because it is empty.
    pOther->set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    pOther->MutableExtension(pp::gameserver_message_login_error)->set_message("x");
    m_Handler.handleAnyMessage(pOther);
    EXPECT_TRUE(m_Logins.empty());

    auto pChallenge = std::make_shared<pp::GameserverMessage>();
    pChallenge->set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
    *pChallenge->MutableExtension(pp::gameserver_message_login_challenge) = challenge(7, 8);
    // Sent without meta data at first: the login then counts as one for the protected connection.
    m_Handler.handleAnyMessage(pChallenge);
    // The same message object is changed and passed in again. The login recorded for the first
    // pass is not affected, because it was made before that call returned.
    pChallenge->mutable_meta_data()->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
    m_Handler.handleAnyMessage(pChallenge);

    ASSERT_EQ(m_Logins.size(), 2u);
    EXPECT_EQ(m_Logins[0].connection_type(), pp::CONNECTION_TYPE_PROTECTED);
    EXPECT_EQ(m_Logins[1].connection_type(), pp::CONNECTION_TYPE_UNPROTECTED);
    // The challenge numbers must survive the way through the extension, not only the connection
    // type.
    EXPECT_EQ(m_Logins[1].encrypted_block().challenge_value(), 7u);
    EXPECT_EQ(m_Logins[1].encrypted_block().challenge_byte(), 8u);
}

// Checks the static helpers on their own, without a handler or login data.
TEST(LoginProtocolMessageHandlerValuesTest, VersionNumberBuildTextAndClientType)
{
    struct
    {
        // The first two groups of digits are put side by side without padding: "1.2" gives 12, not
        // 102. A third group adds nothing ("13.36.5" stays 1336), other characters are passed over
        // ("v13-3" gives 133), and a text without digits gives 0.
        const char* text;
        quint32 number;
    } const versions[] = {{"13.36", 1336}, {"1.2", 12}, {"13.36.5", 1336}, {"v13-3", 133}, {"", 0}, {"beta", 0}};
    for (const auto& version : versions)
        EXPECT_EQ(TLoginProtocolMessageHandler::clientVersionNumber(QLatin1String(version.text)), version.number)
            << version.text;

    // Without a build identifier no trailing dot may be left behind the version.
    EXPECT_EQ(TLoginProtocolMessageHandler::clientBuildText(QStringLiteral("13.36"), QString()),
              QStringLiteral("13.36"));
    EXPECT_EQ(TLoginProtocolMessageHandler::clientBuildText(QStringLiteral("13.36"), QStringLiteral("0a1b")),
              QStringLiteral("13.36.0a1b"));

    // The position in the table is the operating system number. Both 0 and 1 give the Windows
    // type, 2 gives macOS and 3 Linux.
    const int clientTypes[] = {pp::CLIENT_TYPE_QT_CLIENT_WINDOWS, pp::CLIENT_TYPE_QT_CLIENT_WINDOWS,
                               pp::CLIENT_TYPE_QT_CLIENT_MACOSX, pp::CLIENT_TYPE_QT_CLIENT_LINUX};
    for (int os = 0; os < 4; ++os)
        EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(os), clientTypes[os]) << os;
    // A number outside the table falls back to the Windows type.
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(99), pp::CLIENT_TYPE_QT_CLIENT_WINDOWS);
}

// Builds the handler from the login data alone, so the defaults of its other parameters are under
// test. A new build identifier or default version has to be entered here as well.
TEST(LoginProtocolMessageHandlerValuesTest, DefaultBuildTextCarriesTheBuildIdentifier)
{
    auto pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>(::shared::TXteaHelper::littleEndian);
    TLoginProtocolMessageHandler handler(pInfo);
    std::string versionText;
    QObject::connect(&handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                     [&versionText](const pp::GameclientMessageLogin& login) { versionText = login.version_text(); });
    // Neither session key text nor character name was set; empty texts fit the block, so the
    // request is still sent.
    handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_PROTECTED);
    EXPECT_EQ(QString::fromStdString(versionText), QStringLiteral("13.36.82652a9a1f6c833d540c84c1ed01fc62e25d92ad"));
    // The client type expected when no operating system is passed in.
    EXPECT_EQ(handler.clientType(), quint32(pp::CLIENT_TYPE_QT_CLIENT_LINUX));
}

// Login texts that the block cannot carry: the request is refused with a
// login error, nothing is sent, the packet key stays, and no secret is logged.
struct TRefusalCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and has
    // to be unique in the list.
    const char* name;
    // Each character of the two texts takes one Latin-1 byte in the block. The accents in U+00EB
    // and U+00C5 therefore fit, while U+0113 and U+20AC have no such byte and lead to a refusal
    // however short the text is.
    QString sessionKey;
    QString characterName;
    // At the length limit, 64 + 37 characters and 27 fixed bytes make exactly 128 and pass; one
    // more character makes 129 and is refused.
    bool refused;
};

// Inherits the fixture for its handler and recorded logins and adds the case as a parameter.
class LoginBlockLimitTest : public LoginProtocolMessageHandlerTest, public ::testing::WithParamInterface<TRefusalCase>
{};

TEST_P(LoginBlockLimitTest, BlockThatCannotBeDecryptedIsNeverSent)
{
    const TRefusalCase& testCase = GetParam();
    m_pInfo->setSessionKeyText(testCase.sessionKey);
    m_pInfo->setCharacterName(testCase.characterName);
    // Makes a key beforehand, so that there is one to keep. The counting source would give
    // different bytes for a further key, which is how the comparison at the end notices a refused
    // request that changed it.
    m_pInfo->generateSessionKey();
    const QByteArray keyBefore = m_pInfo->sessionKey();
    QSignalSpy challenged(&m_Handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage);
    QSignalSpy errors(&m_Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);

    // Capturing starts just before the answer, so the messages checked below come from this one
    // attempt.
    orvan::testsupport::TLogCapture log;
    m_Handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_PROTECTED);

    // The cases that fit go through to a request whose block decrypts to a leading zero. That zero
    // keeps the 128-byte number below an RSA modulus of the same length, without which decryption
    // could not give the block back.
    if (!testCase.refused) {
        ASSERT_EQ(m_Logins.size(), 1u);
        EXPECT_EQ(errors.count(), 0);
        const QByteArray plain = decryptLoginBlock(writeLoginRequest(m_Logins.front()));
        EXPECT_EQ(plain.at(0), '\0');
        return;
    }
    EXPECT_TRUE(m_Logins.empty());
    // The challenge signal must stay away too: the refusal is decided before the server counts as
    // reached.
    EXPECT_EQ(challenged.count(), 0);
    ASSERT_EQ(errors.count(), 1);
    // A translation id: the test loads no texts.
    EXPECT_TRUE(errors.at(0).at(0).toString().startsWith(QStringLiteral("game_login_not_sent_")))
        << errors.at(0).at(0).toString().toStdString();
    EXPECT_EQ(m_pInfo->sessionKey(), keyBefore);
    // The refusal has to leave some trace in the log, but neither of the two texts may be in it.
    EXPECT_FALSE(log.messages().isEmpty());
    EXPECT_FALSE(log.contains(testCase.sessionKey));
    EXPECT_FALSE(log.contains(testCase.characterName));
}

// 27 bytes of the block are fixed, which leaves 101 for the two texts.
INSTANTIATE_TEST_SUITE_P(
    Texts, LoginBlockLimitTest,
    ::testing::Values(
        TRefusalCase{"exactly_full", QString(64, QLatin1Char('k')), QString(37, QLatin1Char('n')), false},
        TRefusalCase{"one_byte_over", QString(64, QLatin1Char('k')), QString(38, QLatin1Char('n')), true},
        TRefusalCase{"latin1_accents_fit", QStringLiteral("key"), QStringLiteral("Zo\u00eb \u00c5sa"), false},
        TRefusalCase{"name_beyond_latin1", QStringLiteral("key"), QStringLiteral("Zo\u0113"), true},
        TRefusalCase{"session_key_beyond_latin1", QStringLiteral("k\u20acy"), QStringLiteral("Xy"), true}),
    [](const ::testing::TestParamInfo<TRefusalCase>& info) { return std::string(info.param.name); });

// The secondary login obeys the same 128-byte limit with other fixed parts: 1 zero byte, 2 + 40
// for the hash and 2 for the token's length make 45.
TEST_F(LoginProtocolMessageHandlerTest, SecondaryTokenThatDoesNotFitIsRefused)
{
    QSignalSpy errors(&m_Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    // Puts the login data into the secondary state directly, without the server's offer, so that
    // the token can be chosen freely.
    m_pInfo->setSecondary();
    // 45 fixed bytes leave 83 for the token.
    m_pInfo->setSecondaryToken(QString(83, QLatin1Char('t')));
    m_Handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(m_SecondaryLogins.size(), 1u);
    EXPECT_EQ(errors.count(), 0);

    // With 84 characters the block would need 129 bytes. The count of secondary logins stays at
    // the one sent above and an error is reported instead.
    m_pInfo->setSecondaryToken(QString(84, QLatin1Char('t')));
    m_Handler.answerLoginChallenge(challenge(1, 1), pp::CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(m_SecondaryLogins.size(), 1u);
    EXPECT_EQ(errors.count(), 1);
}

// The same request as a Linux client: the client type changes to 7 while the layout of the block
// stays as in the Windows test.
TEST(LoginProtocolMessageHandlerLinuxTest, LinuxClientSendsTypeSevenWithTheSessionKeyForm)
{
    auto pInfo =
        std::make_shared<TAuthenticationAndEncryptionInfo>(::shared::TXteaHelper::littleEndian, countingSource(0));
    pInfo->setSessionKeyText(QStringLiteral("k"));
    pInfo->setCharacterName(QStringLiteral("N"));
    TLoginProtocolMessageHandler handler(pInfo, Linux, QStringLiteral("13.36"), QString());
    QByteArray request;
    // The request is written to bytes inside the signal, since only its bytes are compared here.
    QObject::connect(&handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                     [&request](const pp::GameclientMessageLogin& login) { request = writeLoginRequest(login); });
    // The largest values both fields can take, so that a sign or a cut-off byte would show: four
    // bytes ff and one more.
    handler.answerLoginChallenge(challenge(0xFFFFFFFF, 0xFF), pp::CONNECTION_TYPE_PROTECTED);
    // Two bytes from offset 1, behind the leading byte: the client type, low byte first.
    EXPECT_EQ(request.mid(1, 2).toHex(), QByteArray("0700"));
    const QByteArray expectedTail = QByteArray::fromHex("0100"
                                                        "6b"
                                                        "0100"
                                                        "4e"
                                                        "ffffffff"
                                                        "ff");
    // Skips the zero byte, the 16 key bytes and the second zero, 18 bytes in all, and compares the
    // 11 that follow: "k" and "N" with their lengths, then the challenge.
    EXPECT_EQ(decryptLoginBlock(request).mid(18, expectedTail.size()).toHex(), expectedTail.toHex());
}

} // namespace
} // namespace orvan::authentication
