// The tutorial session over the generated tutorial dump and hints documents
// served by the tests' HTTP server, on the test services' settable clock:
// the hints fetch and its failures, tutorial mode, and a condition holding
// the replay until the player performs its action.

#include "replaysessiontest.h"
#include "testsession.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "input/dialoggameactions.h"
#include "input/gameactionrouter.h"
#include "input/movementintent.h"
#include "instances/outfitappearanceinstance.h"
#include "sessiondump/sessiondumpplayer.h"
#include "tutorial/sessiondumphintcondition.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"

#include "../shared/support/httptestserver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace orvan::game {

namespace {

using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// A file that cannot be opened gives an empty array rather than a failure here, so a missing asset
// shows up only in the test that uses its bytes.
QByteArray generatedFile(const char* name)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sessiondumps/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The members are the server's answers and the record of mode changes. Tests alter them between
// sessions, since the handler and the recording lambda both reach them through the fixture.
struct TutorialSession : test::TReplaySessionTest
{
    QByteArray m_Dump = generatedFile("tutorial.dump");
    THttpTestResponse m_HintsResponse = THttpTestResponse::ok(generatedFile("tutorial-hints.json"));
    // The tutorial-mode flags published, in order.
    std::vector<bool> m_ModeChanges;

    TutorialSession()
    {
        // The response member is read when a request arrives, not when the handler is set, so a
        // test changes the answer by assigning m_HintsResponse before it initializes its session.
        m_Server.setHandler([this](const auto& request) {
            // Only the path's ending is looked at: /tutorial/tutorial-hints.json gets the hints
            // response, while /tutorial/tutorial.dump and any other path, the progress service's
            // included, get the dump's bytes.
            if (request.path.endsWith("hints.json"))
                return m_HintsResponse;
            return THttpTestResponse::ok(m_Dump);
        });
    }

    // The session comes back not yet initialized, with the recorder already connected, so that the
    // mode change made while starting is caught as well.
    std::shared_ptr<TTutorialSessiondumpGameSession> makeSession()
    {
        auto pSession = std::make_shared<TTutorialSessiondumpGameSession>(m_Services.gameSessionServices());
        // The session is the connection's context object, so recording ends with it. The list
        // belongs to the fixture and keeps growing over several sessions of one test.
        QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                         &TInternalGameActionRouter::publishGameActionInternal, pSession.get(),
                         [this](const std::shared_ptr<input::IGameAction>& pAction) {
                             // The router publishes other kinds of actions too; those fail the
                             // cast and leave the record alone.
                             if (const auto pMode =
                                     std::dynamic_pointer_cast<input::TGameActionChangeTutorialModeEnabled>(pAction))
                                 m_ModeChanges.push_back(pMode->getValue());
                         });
        return pSession;
    }

    // Each call builds a new object, so a test can change a field, as the outfit test does with
    // male, without touching another session's data.
    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> metaInfo()
    {
        auto pMetaInfo = std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>();
        fillReplayMetaInfo(*pMetaInfo, m_Server.url(QStringLiteral("/tutorial/tutorial.dump")));
        pMetaInfo->hintsUrl = m_Server.url(QStringLiteral("/tutorial/tutorial-hints.json"));
        pMetaInfo->characterId = 7;
        pMetaInfo->characterName = QStringLiteral("Ann");
        pMetaInfo->progressServiceUrl = m_Server.url(QStringLiteral("/clientservices/tutorialprogress.php"));
        pMetaInfo->clientSessionId = QStringLiteral("k3y");
        pMetaInfo->filled = true;
        return pMetaInfo;
    }

    std::shared_ptr<TTutorialSessiondumpGameSession> startedSession() { return started(makeSession(), metaInfo()); }
};

} // namespace

TEST_F(TutorialSession, AHintsDocumentThatCannotBeReadDropsTheTutorial)
{
    for (const char* name : {"tutorial-hints-not-json.json", "tutorial-hints-bad-condition.json"}) {
        m_HintsResponse = THttpTestResponse::ok(generatedFile(name));
        // Each document gets its own session, so nothing left by one failed initialize can
        // influence the next case.
        auto pSession = makeSession();
        EXPECT_THROW(pSession->initialize(metaInfo()), std::invalid_argument) << name;
    }
    // A missing document ends in the same exception type as an unreadable one. A wait that is cut
    // short gives std::runtime_error instead, as the next two tests expect.
    m_HintsResponse = THttpTestResponse::withStatus(404);
    EXPECT_THROW(makeSession()->initialize(metaInfo()), std::invalid_argument) << "no document at all";
    EXPECT_THROW(makeSession()->initialize(test::makeMetaInfo()), std::invalid_argument) << "another meta kind";
}

TEST_F(TutorialSession, AHeldHintsAnswerTimesOut)
{
    m_HintsResponse = THttpTestResponse::hold();
    auto pSession = makeSession();
    // The limit has to be set before initialize, because the wait for the hints takes place inside
    // that call.
    pSession->setHintsTimeout(std::chrono::milliseconds(100));
    // std::invalid_argument is a logic_error and not a runtime_error, so this check also tells a
    // timeout from a document that was rejected.
    EXPECT_THROW(pSession->initialize(metaInfo()), std::runtime_error);
    EXPECT_FALSE(pSession->isFetchingHints());
}

TEST_F(TutorialSession, AQuitDuringTheHintsFetchEndsTheWaitAtOnce)
{
    m_HintsResponse = THttpTestResponse::hold();
    auto pSession = makeSession();
    // With an hour's limit the timeout cannot be what ends the wait within a test run; only the
    // shutdown can.
    pSession->setHintsTimeout(std::chrono::hours(1));
    // initialize does not return while it waits, so the quit has to come from the event loop that
    // runs during the wait. A timer provides that.
    QTimer quit;
    QObject::connect(&quit, &QTimer::timeout, pSession.get(), [&] {
        // The shutdown is held back until the server has the request in hand; earlier ticks do
        // nothing. This places the quit in the middle of the fetch and not before it.
        if (m_Server.heldCount() > 0)
            pSession->shutdown();
    });
    quit.start(1);
    EXPECT_THROW(pSession->initialize(metaInfo()), std::runtime_error);
    EXPECT_FALSE(pSession->isFetchingHints());
}

TEST_F(TutorialSession, TutorialModeEndsOnceAtALoadingErrorADisconnectOrAShutdown)
{
    const std::function<void(TTutorialSessiondumpGameSession&)> ends[] = {
        [](auto& s) { emit s.connectionError(QStringLiteral("the dump is broken")); },
        [](auto& s) { emit s.disconnected(); },
        [](auto& s) { s.shutdown(); },
    };
    for (const auto& end : ends) {
        // The record still holds the true and false of the previous way of ending, which would
        // break the exact comparisons below.
        m_ModeChanges.clear();
        auto pSession = startedSession();
        EXPECT_EQ(m_ModeChanges, std::vector<bool>{true});
        end(*pSession);
        // The same end is repeated and then followed by the two other quiet ones. Four ends in a
        // row must still add a single false to the record.
        end(*pSession);
        emit pSession->disconnected();
        pSession->shutdown();
        EXPECT_EQ(m_ModeChanges, (std::vector<bool>{true, false}));
    }
}

// When the replay reaches the dump's end, the tutorial session reports
// itself disconnected, and that ends tutorial mode.
TEST_F(TutorialSession, TheDumpsEndReportsTheSessionDisconnected)
{
    auto pSession = startedSession();
    ASSERT_EQ(m_ModeChanges, std::vector<bool>{true});
    // Both spies are set up after the start, so they count only what the player's finish causes.
    QSignalSpy disconnected(pSession.get(), &IGameSession::disconnected);
    QSignalSpy errors(pSession.get(), &IGameSession::connectionError);
    // The signal is emitted by hand, which spares the test from playing the whole dump.
    emit pSession->sessiondumpPlayer()->finished();
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(m_ModeChanges, (std::vector<bool>{true, false}));
}

// The recorded character takes the player's name and the outfit of the
// player's sex from the hints document.
TEST_F(TutorialSession, TheRecordedCharacterWearsThePlayersNameAndOutfit)
{
    for (const bool male : {true, false}) {
        SCOPED_TRACE(male ? "male" : "female");
        auto pMetaInfo = metaInfo();
        // The sex has to be in the meta info before the session starts, since it decides which
        // outfit of the hints document is used.
        pMetaInfo->male = male;
        auto pSession = started(makeSession(), pMetaInfo);
        // The creature, its name and its outfit need not appear in the same step, so the poll
        // waits for all three. The code below can then use the player and its outfit without null
        // checks.
        ASSERT_TRUE(pollUntil(*pSession, [&] {
            const auto pPlayer = pSession->getCreatureStorage()->player();
            return pPlayer && pPlayer->displayName() == QLatin1String("Ann") && pPlayer->outfitInstance();
        }));
        const auto pWorn = pSession->getCreatureStorage()->player()->outfitInstance();
        // The small assets hold the male outfit 128 only; the female 136 is
        // not the male one all the same.
        if (male)
            EXPECT_EQ(pWorn->typeId(), 128);
        else
            EXPECT_NE(pWorn->typeId(), 128);
        // The colours are compared only where the appearance is a customizable outfit; for another
        // kind the type check above is all that applies.
        if (const auto pOutfit = std::dynamic_pointer_cast<appearances::TCustomizableOutfitAppearanceInstance>(pWorn)) {
            EXPECT_EQ(pOutfit->outfitConfiguration().m_Head, male ? 78 : 0); // the female 140 lies past the palette
            // The female legs colour 133 is kept while her head colour 140 becomes 0, so the end
            // of the palette lies between the two.
            EXPECT_EQ(pOutfit->outfitConfiguration().m_Legs, male ? 58 : 133);
        }
    }
}

TEST_F(TutorialSession, TheFirstConditionHoldsTheReplayUntilItsActionArrives)
{
    auto pSession = startedSession();
    const auto pPlayer = pSession->sessiondumpPlayer();
    const auto pProcessor = pSession->hintsProcessor();
    // The first hint, a channel switch at 1000, passes; the walk at 2000 waits.
    ASSERT_TRUE(pollUntil(*pSession, [&] {
        // There may be no current hint yet, and the static cast is valid only for a condition, so
        // the null and type checks must come before the state is read.
        const auto pHint = pProcessor->currentHint();
        return pHint && pHint->type() == tutorial::TSessiondumpHintBase::Condition &&
               std::static_pointer_cast<tutorial::TSessiondumpHintCondition>(pHint)->state() ==
                   tutorial::TSessiondumpHintCondition::Waiting;
    }));
    // The poll has just established that the current hint is a condition, which the unchecked cast
    // relies on.
    const auto pWalk = std::static_pointer_cast<tutorial::TSessiondumpHintCondition>(pProcessor->currentHint());
    EXPECT_EQ(pWalk->timestamp(), 2000);
    // The progress stands exactly at the condition's time stamp from here on:
    // a tick must keep the replay frozen there, not set it running again
    // until the next tick puts it back.
    for (int i = 0; i < 5; ++i) {
        // The clock jumps by a second without a tick. A replay left running would have moved past
        // 2000 by the next line, before the tick could hide it.
        m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 1000);
        EXPECT_EQ(pPlayer->getProgress(), 2000) << "the replay ran on between ticks " << i;
        pSession->tick();
        // A tick can leave a replay step pending, so the player's state is read only after that
        // step is done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pSession->isReplayStepPending(); }, waitLimit));
        EXPECT_FALSE(pPlayer->isPlaying()) << "tick " << i;
        EXPECT_EQ(pPlayer->getStopTime(), 2000) << "tick " << i;
    }
    EXPECT_EQ(pPlayer->getProgress(), 2000) << "the replay stands at the condition";
    // This compares pointers: the processor must still hold the very same hint, not a later one or
    // a copy.
    EXPECT_EQ(pProcessor->currentHint(), pWalk);

    // The walk enters through the internal router, the way the player's own actions reach the
    // session.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        input::createPlayerMovementIntentToCoordinate(
            worldmap::TWorldMapCoordinate(::shared::TCoordinate(1002, 1002, 7)), true));
    // No tick lies between the action and this check, so the condition must be fulfilled during
    // the call itself. The replay moves on only in the ticks that follow.
    EXPECT_EQ(pWalk->state(), tutorial::TSessiondumpHintCondition::Fulfilled);
    ASSERT_TRUE(pollUntil(*pSession, [&] { return pPlayer->getProgress() > 2000; }));
    EXPECT_TRUE(pWalk->isProcessed());
}

} // namespace orvan::game
