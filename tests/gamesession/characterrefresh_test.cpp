// The character list after a game session: ending the session (an empty
// setGameSession) gives the played character's entry the outfit, level,
// vocation and daily-reward state the game server sent; without its own
// creature nothing changes.
#include "testsession.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/loginrequestuploader.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "dailyreward/dailyrewardstorage.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/text/gamedatanames.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <string>

namespace orvan::authentication {
namespace {

// Bryn plays (what the stand-in's game server sends her differs from this
// list); Aldo stays as listed.
constexpr char loginReply[] =
    R"({"playdata":{"characters":[)"
    R"({"name":"Aldo Vance","worldid":1,"level":8,"vocation":"Knight","outfitid":128,"headcolor":78,)"
    R"("torsocolor":69,"legscolor":58,"detailcolor":76,"addonsflags":0},)"
    R"({"name":"Bryn Halloway","worldid":1,"level":42,"vocation":"Elder Druid","outfitid":129,"headcolor":0,)"
    R"("torsocolor":94,"legscolor":114,"detailcolor":3,"addonsflags":3}],"worlds":[]},)"
    R"("session":{"sessionkey":"k"}})";

class CharacterRefreshTest : public ::testing::Test
{
protected:
    CharacterRefreshTest()
        : m_Uploader(QUrl(QStringLiteral("https://login.example.invalid/")),
                     std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
                     std::make_shared<TAuthenticationJsonDocumentHelper>(), m_Services.m_pClock, nullptr)
    {
        m_Uploader.onFinished(true, QJsonDocument::fromJson(loginReply));
    }

    test::TSessionServices m_Services;
    TLoginRequestUploader m_Uploader;
};

TEST_F(CharacterRefreshTest, EndingTheSessionRefreshesThePlayedEntryOnly)
{
    ASSERT_EQ(m_Uploader.characters().size(), 2U);
    const TCharacterListEntry aldo = m_Uploader.characters()[0];
    auto pSession = m_Services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    const test::TStandInSession& standIn = test::standInSession();
    test::deliver(*pSession->getProtocolMessageQueue(), standIn.m_Login);
    test::deliver(*pSession->getProtocolMessageQueue(), standIn.m_World);
    ASSERT_FALSE(pSession->getPlayerCreature().expired());

    m_Uploader.setGameSession(pSession);
    EXPECT_EQ(m_Uploader.characters()[1].m_Level, 42); // nothing before the session ends
    m_Uploader.setGameSession(nullptr);

    const TCharacterListEntry& bryn = m_Uploader.characters()[1];
    EXPECT_EQ(bryn.m_Level, 61);
    EXPECT_EQ(bryn.m_Vocation, orvan::shared::vocationName(true, 4));
    EXPECT_EQ(bryn.m_OutfitId, 129);
    EXPECT_EQ(bryn.m_HeadColor, 19);
    EXPECT_EQ(bryn.m_TorsoColor, 86);
    EXPECT_EQ(bryn.m_LegsColor, 132);
    EXPECT_EQ(bryn.m_DetailColor, 7);
    EXPECT_FALSE(bryn.m_FirstAddOn);
    EXPECT_TRUE(bryn.m_SecondAddOn);
    EXPECT_EQ(m_Uploader.characters()[0], aldo);

    // The session is no longer held: a later refresh changes nothing.
    m_Uploader.onFinished(true, QJsonDocument::fromJson(loginReply));
    m_Uploader.refreshCharacterFromGameSession();
    EXPECT_EQ(m_Uploader.characters()[1].m_Level, 42);
}

// The state the web login listed gives way to the session's: a reward ready
// to pick up is not collected, none ready is collected; a character without
// daily rewards keeps that.
TEST_F(CharacterRefreshTest, EndingTheSessionTakesItsDailyRewardState)
{
    struct TCase
    {
        const char* listed; // the reply's member for Bryn, or empty
        bool readyToPickUp;
        qint32 expected;
    };
    const TCase cases[] = {
        {R"("dailyrewardstate":0,)", true, DailyRewardStateNotCollected},
        {R"("dailyrewardstate":1,)", false, DailyRewardStateCollected},
        {R"("dailyrewardstate":1,)", true, DailyRewardStateNotCollected},
        {R"("dailyrewardstate":2,)", true, DailyRewardStateNotAvailable},
        {"", true, DailyRewardStateNotAvailable},
    };
    for (const TCase& dailyRewardCase : cases) {
        SCOPED_TRACE(std::string("listed ") + dailyRewardCase.listed + (dailyRewardCase.readyToPickUp ? " ready" : ""));
        const QByteArray reply =
            QByteArray(R"({"playdata":{"characters":[{"name":"Bryn Halloway","worldid":1,)") + dailyRewardCase.listed +
            R"("level":42,"vocation":"Elder Druid","outfitid":129}],"worlds":[]},"session":{"sessionkey":"k"}})";
        m_Uploader.onFinished(true, QJsonDocument::fromJson(reply));
        ASSERT_EQ(m_Uploader.characters().size(), 1U);
        auto pSession = m_Services.makeSession();
        pSession->initialize(test::makeMetaInfo());
        const test::TStandInSession& standIn = test::standInSession();
        test::deliver(*pSession->getProtocolMessageQueue(), standIn.m_Login);
        test::deliver(*pSession->getProtocolMessageQueue(), standIn.m_World);
        ASSERT_NE(pSession->getDailyRewardStorage(), nullptr);
        pSession->getDailyRewardStorage()->setDailyRewardReadyToPickUp(dailyRewardCase.readyToPickUp);

        m_Uploader.setGameSession(pSession);
        m_Uploader.setGameSession(nullptr);
        EXPECT_EQ(m_Uploader.characters()[0].m_DailyRewardState, dailyRewardCase.expected);
    }
}

TEST_F(CharacterRefreshTest, AGoneCreatureChangesNothing)
{
    const TCharacterList before = m_Uploader.characters();
    auto pSession = m_Services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    {
        auto pCreature = creatures::TCreature::create(0x10000002);
        pCreature->setName(QStringLiteral("Bryn Halloway"));
        pSession->getCreatureStorage()->notifyPlayerAdded(pCreature);
        ASSERT_FALSE(pSession->getPlayerCreature().expired());
    }
    ASSERT_TRUE(pSession->getPlayerCreature().expired());

    m_Uploader.setGameSession(pSession);
    m_Uploader.setGameSession(nullptr);
    EXPECT_EQ(m_Uploader.characters(), before);
}

} // namespace
} // namespace orvan::authentication
