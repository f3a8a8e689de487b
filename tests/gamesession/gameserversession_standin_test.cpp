// The live session against the stand-in game server: the session's own
// network stack logs "Aldo Vance" in with the stand-in's web session key,
// enters the world once, and the stand-in's scenarios arrive as the
// session's signals and the handlers' values.
#include "standinlivesession.h"

#include "authentication/loginprotocolmessagehandler.h"
#include "creatures/creature.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/playerdata.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gamesession/gameserversession.h"
#include "protocol/messagequeue/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>

namespace orvan::game {
namespace {

using test::TStandinLiveSession;

TEST(GameserverSessionStandinTest, TheChosenCharacterLogsInAndEntersTheWorldOnce)
{
    TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QSignalSpy connected(&live.session(), &IGameSession::connected);
    QSignalSpy creature(&live.session(), &IGameSession::playerCreatureAddedToCreatureStorage);
    QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
    live.session().connectToGameserver();

    // The player data may follow the world in a later packet.
    ASSERT_TRUE(live.tickUntil([&] {
        return creature.count() > 0 && entered.count() > 0 && live.session().getPlayerData()->getLevel() == 9;
    }));
    // The wait above is satisfied by one or more world entries; this is where a second connect or
    // a second entry would show.
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(entered.count(), 1);
    const auto pPlayer = live.session().getPlayerCreature().lock();
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->displayName(), QLatin1String("Aldo Vance"));
    EXPECT_EQ(live.session().getPlayerData()->getLevel(), 9);

    const auto logins = live.events(QStringLiteral("login"));
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(logins[0].value(QLatin1String("request")).toObject().value(QLatin1String("character_name")).toString(),
              QLatin1String("Aldo Vance"));
    EXPECT_TRUE(live.tickUntil([&] { return !live.events(QStringLiteral("world_entered")).empty(); }));
    EXPECT_EQ(live.requests(QStringLiteral("EnterWorld")), 1);
    EXPECT_NE(live.session().getConnectionsUsed(), 0);
}

// Each case names a scenario and the one reply it must produce. A null text means that reply is
// not checked by text, and the final branch separates the advice, which lets the login go on, from
// the error and the wait, which stop it.
TEST(GameserverSessionStandinTest, LoginRepliesBecomeTheSessionSignals)
{
    struct TCase
    {
        const char* scenario;
        const char* error;
        const char* advice;
        const char* wait;
        // Compared only when a wait text is set; the 0 of the other cases is filler.
        qint64 waitSeconds;
    };
    for (const TCase& testCase :
         {TCase{"login-error", "The stand-in refuses this login.", nullptr, nullptr, 0},
          TCase{"login-wait", nullptr, nullptr, "Too many players online. You are at place 3 on the waiting list.", 5},
          TCase{"login-advice", nullptr, "This world is a local stand-in.", nullptr, 0}}) {
        SCOPED_TRACE(testCase.scenario);
        // The scenario is fixed when the live session is built, so every case gets a session of
        // its own and no login state carries over.
        TStandinLiveSession live(testCase.scenario);
        ASSERT_TRUE(live.start()) << live.errorText().toStdString();
        QSignalSpy errors(&live.session(), &IGameSession::gameLoginErrorMessage);
        QSignalSpy advice(&live.session(), &IGameSession::gameLoginAdviceMessage);
        QSignalSpy waits(&live.session(), &IGameSession::gameLoginWaitMessage);
        QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
        live.session().connectToGameserver();
        // Advice alone doesn't end this wait, because the login continues after it. The advice
        // case ends with the world entry, by which time the advice must have arrived.
        ASSERT_TRUE(live.tickUntil([&] { return errors.count() + waits.count() + entered.count() > 0; }));
        if (testCase.error) {
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(errors.at(0).at(0).toString(), QLatin1String(testCase.error));
        }
        if (testCase.wait) {
            ASSERT_EQ(waits.count(), 1);
            EXPECT_EQ(waits.at(0).at(0).toString(), QLatin1String(testCase.wait));
            EXPECT_EQ(waits.at(0).at(1).toLongLong(), testCase.waitSeconds);
        }
        if (testCase.advice) {
            ASSERT_EQ(advice.count(), 1);
            EXPECT_EQ(advice.at(0).at(0).toString(), QLatin1String(testCase.advice));
            EXPECT_EQ(entered.count(), 1);
        } else {
            EXPECT_EQ(entered.count(), 0);
            EXPECT_FALSE(live.session().getLoginProtocolMessageHandler()->isLoginSuccessful());
        }
    }
}

TEST(GameserverSessionStandinTest, TheServersOfferOpensTheSecondaryConnection)
{
    TStandinLiveSession live("secondary", true);
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return !live.events(QStringLiteral("secondary_accepted")).empty(); }))
        << "connections used: " << live.session().getConnectionsUsed();
    const auto logins = live.events(QStringLiteral("secondary_login"));
    ASSERT_EQ(logins.size(), 1U);
    // Polled again because the server's event can be seen before the client has updated its own
    // count.
    EXPECT_TRUE(live.tickUntil([&] { return live.session().getConnectionsUsed() == 3; }))
        << "connections used: " << live.session().getConnectionsUsed();
}

TEST(GameserverSessionStandinTest, TheServerEndsTheSession)
{
    TStandinLiveSession live("session-end");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QSignalSpy ended(&live.session(), &IGameSession::sessionEndInformation);
    QSignalSpy disconnected(&live.session(), &IGameSession::disconnected);
    live.session().connectToGameserver();
    // Both signals are awaited together, so the test doesn't depend on which comes first.
    ASSERT_TRUE(live.tickUntil([&] { return ended.count() > 0 && disconnected.count() > 0; }));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).value<ESessionEndInformation>(), SESSION_END_INFORMATION_OTHER);
}

TEST(GameserverSessionStandinTest, PlayerStateMessagesReachThePlayerDataAndTheDialogs)
{
    TStandinLiveSession live("player-state");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    // The spies sit on the handlers themselves and are made before connecting, since a QSignalSpy
    // records only what is emitted after its construction.
    QSignalSpy dialogs(live.session().getServerModalDialogProtocolMessageHandler().get(),
                       &TServerModalDialogProtocolMessageHandler::openModalDialog);
    QSignalSpy premium(live.session().getPremiumProtocolMessageHandler().get(),
                       &TPremiumProtocolMessageHandler::newPremiumFeatureList);
    live.session().connectToGameserver();
    // The dialog marks the end of the scenario's messages: the values below are read without
    // another wait, so they must have arrived before it.
    ASSERT_TRUE(live.tickUntil([&] { return dialogs.count() > 0; }));

    const auto pData = live.session().getPlayerData();
    // A vector comparison, so the order of the states counts too; the blessings further down are a
    // set and compare without order.
    EXPECT_EQ(pData->getPlayerStates(), (std::vector<qint32>{0, 2, 14, 105}));
    EXPECT_EQ(pData->getAttackMode(), 3);
    EXPECT_TRUE(pData->getChaseMode());
    EXPECT_FALSE(pData->getSecureMode());
    EXPECT_EQ(pData->getPvpMode(), 2);
    EXPECT_EQ(pData->getBlessings(), (std::set<qint32>{1, 4}));
    EXPECT_EQ(pData->getBlessingCompletion(), 1); // partial

    EXPECT_EQ(pData->getBankGold(), 1234567);
    ASSERT_EQ(premium.count(), 1);
    // The list travels as a QVariant, and value() gives an empty default if the type asked for
    // can't be had from it; the size check catches that as well.
    EXPECT_EQ(premium.at(0).at(0).value<std::vector<EPremiumFeature>>().size(), 3U);

    const auto dialog = dialogs.at(0).at(0).value<TServerModalDialogData>();
    EXPECT_EQ(dialog.m_DialogID, 4242U);
    EXPECT_EQ(dialog.m_Title, QLatin1String("Ferry"));
    EXPECT_EQ(dialog.m_Buttons.size(), 2U);
    EXPECT_EQ(dialog.m_Choices.size(), 2U);
    EXPECT_EQ(dialog.m_DefaultEnterButton, 0);
    EXPECT_EQ(dialog.m_DefaultEscapeButton, 1);

    // A request of the blessings handler goes out and its answer comes back.
    QSignalSpy blessings(live.session().getBlessingsProtocolMessageHandler().get(),
                         &TBlessingsProtocolMessageHandler::requestBlessingsDialog);
    // Called only after the login has gone through, since the request needs the running link. The
    // spy above it already listens for the answer.
    live.session().getBlessingsProtocolMessageHandler()->openBlessingsDialog();
    ASSERT_TRUE(live.tickUntil([&] { return blessings.count() > 0; }));
    const auto data = blessings.at(0).at(0).value<TBlessingDialogData>();
    EXPECT_EQ(data.blessings.size(), 2U);
    EXPECT_EQ(data.pveDeathLoss, 50);
    EXPECT_EQ(live.requests(QStringLiteral("BlessingsDialog")), 1);
}

TEST(GameserverSessionStandinTest, DeathOpensTheDeathDialogAndEntersNoWorld)
{
    TStandinLiveSession live("death");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QSignalSpy dead(&live.session(), &IGameSession::deadMessage);
    QSignalSpy deathDialog(live.session().getGameProtocolMessageHandler().get(),
                           &TGameProtocolMessageHandler::requestOpenDeathDialog);
    QSignalSpy pending(live.session().getProtocolMessageQueue().get(),
                       &protocol::TProtocolMessageQueue::receivedPendingStateEnteredMessage);
    live.session().connectToGameserver();
    // Two pending states are expected: the first is the one answered with EnterWorld at login, the
    // second follows the death. Waiting for both makes sure that the state that must stay
    // unanswered has really arrived.
    ASSERT_TRUE(live.tickUntil([&] { return deathDialog.count() > 0 && pending.count() == 2; }));
    EXPECT_EQ(dead.count(), 1);
    // A fair-fight factor below 100 makes it an unfair death.
    EXPECT_EQ(deathDialog.at(0).at(0).value<EDeathType>(), EDeathType::Unfair);
    EXPECT_EQ(deathDialog.at(0).at(1).value<TFairFightFactor>(), TFairFightFactor(70));
    EXPECT_TRUE(deathDialog.at(0).at(2).toBool());
    // The pending state after the death waits for the player. Requests go
    // out in order: once a later one has arrived, an EnterWorld sent on that
    // pending state would have arrived before it.
    live.session().getBlessingsProtocolMessageHandler()->openBlessingsDialog();
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("BlessingsDialog")) == 1; }));
    // The single EnterWorld is the one from the login; answering the second pending state as well
    // would make it 2.
    EXPECT_EQ(live.requests(QStringLiteral("EnterWorld")), 1);
}

} // namespace
} // namespace orvan::game
