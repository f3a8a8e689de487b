// The login web service's two requests and every reading rule of its reply.
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/logincredentials.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <functional>

namespace orvan::authentication {
namespace {

// Feeds small JSON texts to TAuthenticationJsonDocumentHelper and checks the requests it builds
// and the values it reads. The json function turns each literal into an object and marks the test
// as failed if it does not parse. Characters and worlds are first tested one by one, then together
// through parsePlayData, which drops unusable elements. The readers differ in strictness: play
// data reads a number given as text as 0, while the survey and payment readers convert it. Where a
// value could pass by being left alone, the output starts out different from the expected result.
QJsonObject json(const char* text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // After a parse error the run goes on with an empty object, so the literal is printed to tell
    // this failure from those that follow.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

class AuthenticationJsonDocumentHelperTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no test sees a helper another one has
    // used.
    TAuthenticationJsonDocumentHelper m_Helper;
};

TEST_F(AuthenticationJsonDocumentHelperTest, RequestsCarryTheirMembersInKeyOrder)
{
    TLoginCredentials credentials;
    credentials.m_EMailAddress = QStringLiteral("a@b.invalid");
    // The quote must come out escaped as \" in the request.
    credentials.m_Password = QStringLiteral("p\"w");
    // Set so that the comparison below would show it if it ever reached the request.
    credentials.m_SessionKey = QStringLiteral("never-sent");
    // QJsonObject keeps its keys sorted, so the compact text can be compared as a whole. The token
    // and the e-mail code are not set yet and their members are absent, not empty.
    EXPECT_EQ(m_Helper.createLoginRequest(credentials).toJson(QJsonDocument::Compact),
              QByteArray(R"({"email":"a@b.invalid","password":"p\"w","stayloggedin":false,"type":"login"})"));

    credentials.m_TwoFactorToken = QStringLiteral("123456");
    credentials.m_EMailLoginCode = QStringLiteral("654321");
    credentials.m_StayLoggedIn = true;
    EXPECT_EQ(m_Helper.createLoginRequest(credentials).toJson(QJsonDocument::Compact),
              QByteArray(R"({"email":"a@b.invalid","emailcode":"654321","password":"p\"w","stayloggedin":true,)"
                         R"("token":"123456","type":"login"})"));
    // The same credentials now hold a token, a code and the stay-logged-in flag, and this request
    // must leave all three out.
    EXPECT_EQ(m_Helper.createEMailCodeRequest(credentials).toJson(QJsonDocument::Compact),
              QByteArray(R"({"email":"a@b.invalid","password":"p\"w","type":"emailcoderequest"})"));
}

TEST_F(AuthenticationJsonDocumentHelperTest, CharacterMembersAreReadCheckedAndClamped)
{
    // The four colours differ from each other, so a value stored in the wrong field breaks the
    // comparison of the whole entries below.
    TCharacterListEntry full;
    ASSERT_TRUE(m_Helper.parseCharacter(
        json(R"({"name":"Aldo","worldid":3,"level":42,"vocation":"Knight","ismale":true,"ishidden":true,)"
             R"("ismaincharacter":true,"tutorial":true,"dailyrewardstate":1,"outfitid":128,"headcolor":78,)"
             R"("torsocolor":69,"legscolor":58,"detailcolor":76,"addonsflags":3})"),
        full));
    TCharacterListEntry expected;
    expected.m_Name = QStringLiteral("Aldo");
    expected.m_WorldId = 3;
    expected.m_Level = 42;
    expected.m_Vocation = QStringLiteral("Knight");
    expected.m_IsMale = expected.m_IsHidden = expected.m_IsMainCharacter = expected.m_Tutorial = true;
    expected.m_DailyRewardState = DailyRewardStateNotCollected;
    expected.m_OutfitId = 128;
    expected.m_HeadColor = 78;
    expected.m_TorsoColor = 69;
    expected.m_LegsColor = 58;
    expected.m_DetailColor = 76;
    // The flags value 3 is 1 + 2: bit 1 stands for the first add-on, bit 2 for the second.
    expected.m_FirstAddOn = expected.m_SecondAddOn = true;
    EXPECT_EQ(full, expected);

    // A member of another type, or null, reads as its default; only a
    // missing name or world leaves the character out (below).
    struct
    {
        const char* object;
        // The check gets the parsed entry. Numbers outside their range are treated by member: a
        // level of 1e10 stops at 2147483647, while an outfit of 70000 wraps at 16 bits to 70000 -
        // 65536 = 4464. A colour first wraps at 8 bits, 300 - 256 = 44, and is then checked
        // against its range: 133 stays, 200 becomes 0. A fraction such as 1.5 reads as 0 and is
        // not rounded.
        std::function<bool(const TCharacterListEntry&)> check;
    } const cases[] = {
        {R"({"name":"A","worldid":-5,"level":1.5})", [](auto& e) { return e.m_WorldId == 0 && e.m_Level == 0; }},
        {R"({"name":"A","worldid":1,"level":1e10})", [](auto& e) { return e.m_Level == 2147483647; }},
        {R"({"name":"A","worldid":"1"})", [](auto& e) { return e.m_Name == "A" && e.m_WorldId == 0; }},
        {R"({"name":"A","worldid":null})", [](auto& e) { return e.m_WorldId == 0; }},
        {R"({"name":7,"worldid":2})", [](auto& e) { return e.m_Name.isEmpty() && e.m_WorldId == 2; }},
        {R"({"name":null,"worldid":2})", [](auto& e) { return e.m_Name.isEmpty(); }},
        {R"({"name":"A","worldid":1,"headcolor":300})", [](auto& e) { return e.m_HeadColor == 44; }},
        {R"({"name":"A","worldid":1,"headcolor":200})", [](auto& e) { return e.m_HeadColor == 0; }},
        {R"({"name":"A","worldid":1,"headcolor":133})", [](auto& e) { return e.m_HeadColor == 133; }},
        {R"({"name":"A","worldid":1,"torsocolor":"5"})", [](auto& e) { return e.m_TorsoColor == 0; }},
        {R"({"name":"A","worldid":1})", [](auto& e) { return e.m_DailyRewardState == DailyRewardStateNotAvailable; }},
        {R"({"name":"A","worldid":1,"dailyrewardstate":7})", [](auto& e) { return e.m_DailyRewardState == 2; }},
        {R"({"name":"A","worldid":1,"dailyrewardstate":-1})", [](auto& e) { return e.m_DailyRewardState == 0; }},
        {R"({"name":"A","worldid":1,"dailyrewardstate":"1"})", [](auto& e) { return e.m_DailyRewardState == 2; }},
        {R"({"name":"A","worldid":1,"outfitid":70000})", [](auto& e) { return e.m_OutfitId == 4464; }},
        {R"({"name":"A","worldid":1,"addonsflags":6})", [](auto& e) { return !e.m_FirstAddOn && e.m_SecondAddOn; }},
        {R"({"name":"A","worldid":1,"ismale":1,"vocation":5})",
         [](auto& e) { return !e.m_IsMale && e.m_Vocation.isEmpty(); }},
    };
    // The reward state is held between 0 and 2: 7 becomes 2 and -1 becomes 0, while a missing or
    // mistyped state reads as 2, not 0. Of the add-on flags 6 = 4 + 2, bit 1 is clear, bit 2 is
    // set and the 4 is ignored.
    for (const auto& testCase : cases) {
        TCharacterListEntry entry;
        ASSERT_TRUE(m_Helper.parseCharacter(json(testCase.object), entry)) << testCase.object;
        EXPECT_TRUE(testCase.check(entry)) << testCase.object;
    }
}

TEST_F(AuthenticationJsonDocumentHelperTest, OnlyAMissingNameOrWorldLeavesACharacterOut)
{
    // The last row lacks both members and expects the line about the name, so the name is looked
    // for before the world.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name":"A","level":3})", "character.worldid is missing; the character is left out"},
        {R"({"worldid":1})", "character.name is missing; the character is left out"},
        {"{}", "character.name is missing; the character is left out"},
    };
    for (const auto& [object, logged] : cases) {
        orvan::testsupport::TLogCapture log;
        TCharacterListEntry untouched;
        // A marker: a refused character must leave the caller's entry as it was, not half filled.
        untouched.m_Name = QStringLiteral("kept");
        EXPECT_FALSE(m_Helper.parseCharacter(json(object), untouched)) << object;
        EXPECT_EQ(untouched.m_Name, QStringLiteral("kept")) << object;
        // Counts the matching lines, so a reason logged twice fails as well.
        EXPECT_EQ(log.messages().filter(QLatin1String(logged)).size(), 1) << object << "\n"
                                                                          << log.messages().join('\n').toStdString();
    }
}

// Each member's reading expects its own JSON type: one of another type is
// named, by its path, and read as its default.
TEST_F(AuthenticationJsonDocumentHelperTest, EveryMemberOfACharacterOrWorldIsNamedWhenItHasAnotherType)
{
    // Holds just the two required members; the loop replaces one of them or adds another with the
    // wrong type.
    const char* character = R"({"name":"A","worldid":1})";
    for (const char* member :
         {"name", "worldid", "level", "vocation", "ismale", "ishidden", "ismaincharacter", "tutorial",
          "dailyrewardstate", "outfitid", "headcolor", "torsocolor", "legscolor", "detailcolor", "addonsflags"}) {
        // A new capture for each member, as exactly one message is expected per round.
        orvan::testsupport::TLogCapture log;
        QJsonObject mistyped = json(character);
        // No member of a character is an array, so this is the wrong type for each one in the
        // list. The text inside is a marker: the log may name the path and the type but must not
        // repeat the value, which in a real reply could be private.
        mistyped.insert(QLatin1String(member), QJsonArray{QStringLiteral("sEcReT")});
        TCharacterListEntry entry;
        // The third argument is the path used in the log. Without it the path starts with
        // "character", as the test above expects.
        EXPECT_TRUE(m_Helper.parseCharacter(mistyped, entry, QStringLiteral("characters[4]"))) << member;
        EXPECT_EQ(log.messages().size(), 1) << member << "\n" << log.messages().join('\n').toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("characters[4].%1 holds an array where").arg(QLatin1String(member))))
            << member;
        EXPECT_FALSE(log.contains(QStringLiteral("sEcReT")));
    }
}

TEST_F(AuthenticationJsonDocumentHelperTest, WorldNeedsEveryMemberAndReadsItPlainly)
{
    const char* full = R"({"id":2,"name":"Nord","externaladdressprotected":"p.invalid",)"
                       R"("externaladdressunprotected":"u.invalid","externalportprotected":7171,)"
                       R"("externalportunprotected":7172,"previewstate":1,"location":"EU","pvptype":3})";
    TWorldListEntry world;
    ASSERT_TRUE(m_Helper.parseWorld(json(full), world));
    EXPECT_EQ(world.m_Id, 2);
    EXPECT_EQ(world.m_Name, QStringLiteral("Nord"));
    EXPECT_EQ(world.m_ProtectedAddress, QStringLiteral("p.invalid"));
    EXPECT_EQ(world.m_UnprotectedAddress, QStringLiteral("u.invalid"));
    EXPECT_EQ(world.m_ProtectedPort, 7171);
    EXPECT_EQ(world.m_UnprotectedPort, 7172);
    EXPECT_EQ(world.m_PreviewState, 1);
    EXPECT_EQ(world.m_Location, QStringLiteral("EU"));
    EXPECT_EQ(world.m_PvpType, 3);

    // A world needs all nine members, where a character needs two. Each round removes one from the
    // full object, then gives it another type, then sets it to null.
    for (const char* member :
         {"id", "name", "externaladdressprotected", "externaladdressunprotected", "externalportprotected",
          "externalportunprotected", "previewstate", "location", "pvptype"}) {
        orvan::testsupport::TLogCapture log;
        QJsonObject missing = json(full);
        missing.remove(QLatin1String(member));
        TWorldListEntry entry;
        // As with characters, a world that is left out must not change the caller's entry.
        entry.m_Name = QStringLiteral("kept");
        EXPECT_FALSE(m_Helper.parseWorld(missing, entry)) << member;
        EXPECT_EQ(entry.m_Name, QStringLiteral("kept"));
        EXPECT_TRUE(
            log.contains(QStringLiteral("world.%1 is missing; the world is left out").arg(QLatin1String(member))))
            << member << "\n"
            << log.messages().join('\n').toStdString();

        // Of another type it is kept, read as 0, empty text or false.
        QJsonObject mistyped = json(full);
        mistyped.insert(QLatin1String(member), QJsonArray{QStringLiteral("sEcReT")});
        EXPECT_TRUE(m_Helper.parseWorld(mistyped, entry)) << member;
        EXPECT_TRUE(log.contains(QStringLiteral("world.%1 holds an array where").arg(QLatin1String(member))))
            << member << "\n"
            << log.messages().join('\n').toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("sEcReT")));
        // Unlike remove, inserting a default QJsonValue keeps the member and sets it to null. That
        // counts as present, so the world is still read.
        mistyped.insert(QLatin1String(member), QJsonValue());
        TWorldListEntry read;
        EXPECT_TRUE(m_Helper.parseWorld(mistyped, read)) << member;
    }
    TWorldListEntry plain;
    ASSERT_TRUE(m_Helper.parseWorld(json(R"({"id":"2","name":5,"externaladdressprotected":null,)"
                                         R"("externaladdressunprotected":"u","externalportprotected":7171.5,)"
                                         R"("externalportunprotected":true,"previewstate":1,"location":"EU",)"
                                         R"("pvptype":"3"})"),
                                    plain));
    // The id "2" is text and is not converted. The port 7171.5 is no whole number and the port
    // true is no number, so these read as 0 too.
    EXPECT_EQ(plain.m_Id, 0);
    EXPECT_TRUE(plain.m_Name.isEmpty() && plain.m_ProtectedAddress.isEmpty());
    EXPECT_EQ(plain.m_ProtectedPort, 0);
    EXPECT_EQ(plain.m_UnprotectedPort, 0);
    EXPECT_EQ(plain.m_PvpType, 0);
}

TEST_F(AuthenticationJsonDocumentHelperTest, PlayDataNeedsBothArraysAndKeepsTheLaterWorldOfAnId)
{
    TCharacterList characters;
    TWorldList worlds;
    // Three replies that give nothing: without "worlds", with "worlds" as an object, and with
    // "playdata" as an array. The valid character in the first two must not be taken over alone.
    m_Helper.parsePlayData(json(R"({"playdata":{"characters":[{"name":"A","worldid":1}]}})"), characters, worlds);
    m_Helper.parsePlayData(json(R"({"playdata":{"characters":[{"name":"A","worldid":1}],"worlds":{}}})"), characters,
                           worlds);
    m_Helper.parsePlayData(json(R"({"playdata":[]})"), characters, worlds);
    EXPECT_TRUE(characters.empty());
    EXPECT_TRUE(worlds.empty());

    // Of the five character elements, the 5 is no object and "NoWorld" has no world id, so A, B
    // and C remain in their order. Of the three worlds, two share the id 1 and the one with id 3
    // lacks its other members.
    const char* reply = R"({"playdata":{"characters":[{"name":"A","worldid":1},5,{"name":"NoWorld"},)"
                        R"({"name":"B","worldid":"1"},{"name":"C","worldid":2}],"worlds":[)"
                        R"({"id":1,"name":"First","externaladdressprotected":"","externaladdressunprotected":"",)"
                        R"("externalportprotected":0,"externalportunprotected":0,"previewstate":0,"location":"",)"
                        R"("pvptype":0},{"id":1,"name":"Second","externaladdressprotected":"",)"
                        R"("externaladdressunprotected":"","externalportprotected":0,"externalportunprotected":0,)"
                        R"("previewstate":0,"location":"","pvptype":0},{"id":3}]}})";
    m_Helper.parsePlayData(json(reply), characters, worlds);
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].m_Name, QStringLiteral("A"));
    EXPECT_EQ(characters[1].m_Name, QStringLiteral("B"));
    // The world id of B is the text "1". It is present, so B is kept, but it reads as 0 and not as
    // 1.
    EXPECT_EQ(characters[1].m_WorldId, 0);
    EXPECT_EQ(characters[2].m_Name, QStringLiteral("C"));
    ASSERT_EQ(worlds.size(), 1u);
    // The list is looked up by world id, not by position: its single entry is found under 1. The
    // later "Second" has replaced "First".
    EXPECT_EQ(worlds.at(1).m_Name, QStringLiteral("Second"));
}

TEST_F(AuthenticationJsonDocumentHelperTest, SessionStatusAndReturnerFlag)
{
    TPlaySessionData session;
    // A "session" that is not an object leaves the data at its defaults.
    m_Helper.parseSession(json(R"({"session":"none"})"), session);
    EXPECT_EQ(session, TPlaySessionData());

    m_Helper.parseSession(
        json(R"({"session":{"sessionkey":"k","ispremium":true,"isreturner":true,"showrewardnews":true,)"
             R"("fpstracking":true,"optiontracking":true,"recoverysetupcomplete":true,"premiumuntil":1700000000,)"
             R"("status":"frozen"}})"),
        session);
    EXPECT_EQ(session.m_SessionKey, QStringLiteral("k"));
    EXPECT_TRUE(session.m_IsPremium && session.m_IsReturner && session.m_ShowRewardNews && session.m_FpsTracking &&
                session.m_OptionTracking && session.m_RecoverySetupComplete);
    EXPECT_EQ(session.m_PremiumUntil, 1700000000);
    EXPECT_EQ(session.m_AccountStatus, AccountStatusFrozen);

    // Exactly "frozen" or "suspended"; any other value, or none, is normal.
    const std::pair<const char*, qint32> statuses[] = {
        {R"({"status":"suspended"})", AccountStatusSuspended},
        {R"({"status":"Frozen"})", AccountStatusNormal},
        {R"({"status":"active"})", AccountStatusNormal},
        {R"({"status":1})", AccountStatusNormal},
        {R"({"status":0})", AccountStatusNormal},
        {R"({"status":null})", AccountStatusNormal},
        {"{}", AccountStatusNormal},
    };
    for (const auto& [object, expected] : statuses) {
        TPlaySessionData data;
        // Starts as frozen, so the rows that expect the normal status pass only if the parser
        // writes it, even for a missing member.
        data.m_AccountStatus = AccountStatusFrozen;
        // Wraps the row's object to give, for example, {"session":{"status":"active"}}. The
        // temporary byte array lives until the call has returned, so the pointer into it stays
        // valid.
        m_Helper.parseSession(json((QByteArray(R"({"session":)") + object + "}").constData()), data);
        EXPECT_EQ(data.m_AccountStatus, expected) << object;
    }

    // True only for a JSON true.
    const std::pair<const char*, bool> returners[] = {
        {R"({"session":{"returnernotification":true}})", true},
        {R"({"session":{"returnernotification":1}})", false},
        {R"({"session":{"returnernotification":0}})", false},
        {R"({"session":{"returnernotification":"true"}})", false},
        {R"({"session":{"returnernotification":null}})", false},
        {R"({"session":{}})", false},
        {R"({"returnernotification":true})", false},
    };
    // The last row has the flag beside "session" instead of inside it, where it must not be found.
    for (const auto& [reply, expected] : returners)
        EXPECT_EQ(m_Helper.parseReturnerNotification(json(reply)), expected) << reply;
}

TEST_F(AuthenticationJsonDocumentHelperTest, SurveyAndPaymentsTakeWhateverTheirElementsHold)
{
    TSurveyInvitationData survey;
    // The result tells whether a survey object was there at all; the next line shows that an empty
    // one is enough and leaves the defaults.
    EXPECT_FALSE(m_Helper.parseSurvey(json(R"({"survey":[]})"), survey));
    EXPECT_TRUE(m_Helper.parseSurvey(json(R"({"survey":{}})"), survey));
    EXPECT_EQ(survey, TSurveyInvitationData());
    EXPECT_TRUE(m_Helper.parseSurvey(
        json(R"({"survey":{"id":"12","endtimestamp":1700000000.6,"invitationtext":"Hi","invitationtoken":"t"}})"),
        survey));
    // Conversion is looser here than for play data: the text "12" becomes 12, and the time
    // 1700000000.6 is rounded up to 1700000001.
    EXPECT_EQ(survey.m_Id, 12u);
    EXPECT_EQ(survey.m_EndTimeStamp, 1700000001u);
    EXPECT_EQ(survey.m_InvitationText, QStringLiteral("Hi"));
    EXPECT_EQ(survey.m_InvitationToken, QStringLiteral("t"));
    EXPECT_TRUE(m_Helper.parseSurvey(json(R"({"survey":{"id":4294967298}})"), survey));
    // The id is cut to 32 bits: 4294967298 - 4294967296 = 2.
    EXPECT_EQ(survey.m_Id, 2u);

    std::vector<orvan::trade::TDuePaymentInformation> payments;
    EXPECT_FALSE(m_Helper.parseCharacterTradePayments(json(R"({"charactertradepayments":{}})"), payments));
    // An empty list is reported like a missing one, so true means there is at least one element.
    EXPECT_FALSE(m_Helper.parseCharacterTradePayments(json(R"({"charactertradepayments":[]})"), payments));
    EXPECT_TRUE(m_Helper.parseCharacterTradePayments(
        json(R"({"charactertradepayments":[{"name":"Bryn","dueamount":250,"duetimestamp":"1700000000"},7]})"),
        payments));
    // The 7 is no object but still gives an entry with default values. parsePlayData would have
    // dropped such an element, so here the count follows the list.
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0], (orvan::trade::TDuePaymentInformation{QStringLiteral("Bryn"), 250, 1700000000u}));
    EXPECT_EQ(payments[1], orvan::trade::TDuePaymentInformation());
    // Due times after January 2038 keep their unsigned value.
    payments.clear();
    EXPECT_TRUE(m_Helper.parseCharacterTradePayments(
        json(R"({"charactertradepayments":[{"duetimestamp":2208988800},{"duetimestamp":"4294967295"}]})"), payments));
    ASSERT_EQ(payments.size(), 2u);
    // 2208988800 is above 2147483647, the largest signed 32-bit number, and would turn negative if
    // it passed through one. The text form below has to reach the same unsigned range.
    EXPECT_EQ(payments[0].m_DueTimeStamp, 2208988800u);
    EXPECT_EQ(payments[1].m_DueTimeStamp, 4294967295u);
    // The amount is unsigned 32-bit too: past 2^31 it keeps its value.
    payments.clear();
    EXPECT_TRUE(m_Helper.parseCharacterTradePayments(
        json(R"({"charactertradepayments":[{"dueamount":2147483648},{"dueamount":4294967295},{"dueamount":-5}]})"),
        payments));
    ASSERT_EQ(payments.size(), 3u);
    EXPECT_EQ(payments[0].m_DueAmount, 2147483648u);
    EXPECT_EQ(payments[1].m_DueAmount, 4294967295u);
    // A negative amount becomes 0. It must not wrap, which would show a debt of 4294967291.
    EXPECT_EQ(payments[2].m_DueAmount, 0u);
}

TEST_F(AuthenticationJsonDocumentHelperTest, ResendButtonAndEMailCodeVerdict)
{
    // Starts as true, so the first call has to write false and not just leave the flag alone.
    bool flag = true;
    EXPECT_FALSE(m_Helper.parseShowResendButton(json("{}"), flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(m_Helper.parseShowResendButton(json(R"({"showresendbutton":true})"), flag));
    EXPECT_TRUE(flag);
    // The text "yes" does not count as true; the member has to be a JSON boolean.
    EXPECT_FALSE(m_Helper.parseShowResendButton(json(R"({"showresendbutton":"yes"})"), flag));

    bool value = true;
    // Here the result and the value are separate: the result says whether the member was in the
    // reply, the value what it said. A reply without the member returns false and also sets the
    // value to false.
    EXPECT_FALSE(m_Helper.parseEMailCodeRequestSuccessful(json(R"({"playdata":{}})"), value));
    EXPECT_FALSE(value);
    EXPECT_TRUE(m_Helper.parseEMailCodeRequestSuccessful(json(R"({"emailcoderequestsuccessful":true})"), value));
    EXPECT_TRUE(value);
    // The service's "no" is a verdict as well, so the result is true while the value is false. A
    // caller that looked at the value alone could not tell this from a reply without the member.
    EXPECT_TRUE(m_Helper.parseEMailCodeRequestSuccessful(json(R"({"emailcoderequestsuccessful":false})"), value));
    EXPECT_FALSE(value);
}

} // namespace
} // namespace orvan::authentication
