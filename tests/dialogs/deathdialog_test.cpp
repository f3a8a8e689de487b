// The death dialog: its countdown of frames, the texts of each death, the
// three answers and the store answer's flag until the next world entry.
#include "dialogsession.h"
#include "dialogtestfixture.h"

#include "dialogs/deathdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::EDeathType;

// Drives the controller by hand. A test raises a death through the session's protocol handler,
// advances the countdown one tick per frame, answers the dialog, and reads what came out in the
// request counter and the list of published actions.
class DeathDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the controller below is built over its engine and
        // root item.
        TDialogTest::SetUp();
        m_pSession = std::make_shared<TDialogSession>();
        m_pDialog = std::make_unique<TDeathDialogController>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
        // Requests to enter the world are counted, so a test can tell one request from two or from
        // none.
        QObject::connect(m_pSession->gameProtocolMessageHandler.get(),
                         &orvan::game::TGameProtocolMessageHandler::sendEnterWorldMessage,
                         [this] { ++m_EnterWorldRequests; });
        // Keeps a shared pointer to each published action, so its type and value can still be
        // checked after the signal has returned.
        QObject::connect(m_pDialog.get(), &TDeathDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override
    {
        // The controller was built on the base fixture's engine and root item, so it is destroyed
        // before the base class tears down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // Raises the signal that asks for the dialog. The dialog does not open here: the request waits
    // until tickPendingDeathDialog has run often enough.
    void die(EDeathType type, int factor, bool blessing) const
    {
        emit m_pSession->gameProtocolMessageHandler->requestOpenDeathDialog(
            type, static_cast<orvan::game::TFairFightFactor>(factor), blessing);
    }
    // Frames until the dialog shows, at most ten.
    int framesUntilShown() const
    {
        // Ticks first and looks afterwards, so 5 means the fifth tick opened the dialog. A dialog
        // that is already open would give 1, so close it before measuring again.
        for (int frame = 1; frame <= 10; ++frame) {
            m_pDialog->tickPendingDeathDialog();
            if (m_pDialog->isShown())
                return frame;
        }
        return -1;
    }
    QString message() const
    {
        // Reads the text from the QML item itself, so the tests compare what the page holds and
        // not a value kept in the controller.
        return QQmlProperty::read(findItem(m_pDialog->dialogItem(), QStringLiteral("message")), "text").toString();
    }
    void clickButton(int index) const
    {
        // The index is the position in buttons(): 0 is the store, 1 is OK and 2 is Cancel. The
        // handler below expects the button's identifier, so the position is translated first.
        ASSERT_GT(m_pDialog->buttons().size(), static_cast<std::size_t>(index));
        m_pDialog->onDialogButtonClicked(static_cast<int>(m_pDialog->buttons()[index]->identifier()), false);
    }

    std::shared_ptr<TDialogSession> m_pSession;
    std::unique_ptr<TDeathDialogController> m_pDialog;
    int m_EnterWorldRequests = 0;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(DeathDialog, EachDeathShowsItsTextOnTheFifthFrame)
{
    const QString store = shownText(QStringLiteral("death_dialog_store_button"));
    struct TCase
    {
        EDeathType m_Type;
        // The unfair text shows 100 minus this factor: factor 0 gives "100" and factor 99 gives
        // "1".
        int m_Factor;
        bool m_Blessing;
        QString m_Message;
    };
    const TCase cases[] = {
        {EDeathType::Regular, 0, false, shownText(QStringLiteral("death_dialog_regular_death")).arg(store)},
        {EDeathType::Unfair, 0, false,
         shownText(QStringLiteral("death_dialog_unfair_death")).arg(QStringLiteral("100")).arg(store)},
        {EDeathType::Unfair, 99, false,
         shownText(QStringLiteral("death_dialog_unfair_death")).arg(QStringLiteral("1")).arg(store)},
        {EDeathType::AdventurersBlessing, 0, false,
         shownText(QStringLiteral("death_dialog_adventurers_blessing")).arg(store)},
        {EDeathType::NoPenalty, 0, false,
         shownText(QStringLiteral("death_dialog_no_penalty"))
             .arg(shownText(QStringLiteral("death_dialog_store_button_no_loss")))},
        // The subsequent blessing wins over the no-loss text.
        {EDeathType::NoPenalty, 0, true,
         shownText(QStringLiteral("death_dialog_no_penalty"))
             .arg(shownText(QStringLiteral("death_dialog_store_button_subsequent_blessing")))},
    };
    // One controller serves all cases in turn. The close() at the end of each pass lets the next
    // count start from a hidden dialog.
    for (const TCase& testCase : cases) {
        die(testCase.m_Type, testCase.m_Factor, testCase.m_Blessing);
        EXPECT_EQ(framesUntilShown(), 5);
        EXPECT_EQ(message(), testCase.m_Message);
        // Stops the test on a wrong count, because the checks below index the buttons directly.
        ASSERT_EQ(m_pDialog->buttons().size(), 3u);
        EXPECT_EQ(m_pDialog->buttons()[0]->identifier(), TMessageDialogButton::USER_DEFINED);
        EXPECT_EQ(m_pDialog->buttons()[1]->identifier(), TMessageDialogButton::OK);
        EXPECT_EQ(m_pDialog->buttons()[2]->identifier(), TMessageDialogButton::CANCEL);
        m_pDialog->close();
    }
    // A type outside 0..3 shows nothing, and the request is gone.
    die(static_cast<EDeathType>(4), 0, false);
    // The two -1 values differ in meaning: here ten ticks passed without a dialog, while
    // pendingFrames() reports that no request is waiting.
    EXPECT_EQ(framesUntilShown(), -1);
    EXPECT_EQ(m_pDialog->pendingFrames(), -1);
}

TEST_F(DeathDialog, ASecondRequestWithinFiveFramesRestartsTheCountWithItsValues)
{
    beginDialogSession();
    die(EDeathType::Regular, 0, false);
    // Three ticks use up part of the first countdown. If the second request did not restart it,
    // the dialog would open after two more ticks and not after five.
    m_pDialog->tickPendingDeathDialog();
    m_pDialog->tickPendingDeathDialog();
    m_pDialog->tickPendingDeathDialog();
    die(EDeathType::Unfair, 30, false);
    EXPECT_EQ(framesUntilShown(), 5);
    // The second request has factor 30, and 100 - 30 = 70. The first death was a regular one with
    // factor 0, so this number comes from the second request.
    EXPECT_TRUE(message().contains(QStringLiteral("70")));
    // A further tick with nothing pending must leave the open dialog alone.
    m_pDialog->tickPendingDeathDialog();
    EXPECT_TRUE(m_pDialog->isShown());

    // The session's end closes the dialog.
    endDialogSession();
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(DeathDialog, TheAnswersEnterTheWorldLogOutOrAskForTheStore)
{
    die(EDeathType::Regular, 0, false);
    ASSERT_EQ(framesUntilShown(), 5);
    // The key goes through the window and not through the button handler, so this also covers
    // keyboard focus and Return as the answer that enters the world.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_EQ(m_EnterWorldRequests, 1);
    EXPECT_FALSE(m_pDialog->isShown());

    die(EDeathType::Regular, 0, false);
    ASSERT_EQ(framesUntilShown(), 5);
    // Cancel must not ask for the world, so the counter stays at 1. It publishes a quit action
    // with the value true instead.
    clickButton(2);
    EXPECT_EQ(m_EnterWorldRequests, 1);
    ASSERT_EQ(m_Published.size(), 1u);
    // The cast gives null for any other kind of action, and the assertion after it guards the call
    // to getValue().
    const auto* pQuit = dynamic_cast<const input::TGameActionQuitGame*>(m_Published[0].get());
    ASSERT_NE(pQuit, nullptr);
    EXPECT_TRUE(pQuit->getValue());

    // Store: one enter-world request; the flag clears at the next world
    // entry and only then.
    die(EDeathType::Regular, 0, false);
    ASSERT_EQ(framesUntilShown(), 5);
    clickButton(0);
    EXPECT_EQ(m_EnterWorldRequests, 2);
    EXPECT_TRUE(m_pDialog->storeRequested());
    EXPECT_FALSE(m_pDialog->isShown());
    // The store's storage and handler join the session after the click, so the requests expected
    // below depend on the session's handler at world entry and not on one present when the dialog
    // opened.
    m_pSession->storeStorage = std::make_shared<store::TStoreStorage>();
    m_pSession->storeProtocolMessageHandler =
        std::make_shared<store::TStoreProtocolMessageHandler>(m_pSession->storeStorage, nullptr);
    QSignalSpy categories(m_pSession->storeProtocolMessageHandler.get(),
                          &store::TStoreProtocolMessageHandler::sendRequestStoreCategories);
    // Each message is copied into the list, because the signal passes a reference and its contents
    // are checked later.
    std::vector<protobuf::protocol::GameclientMessageRequestStoreOffers> offers;
    QObject::connect(
        m_pSession->storeProtocolMessageHandler.get(), &store::TStoreProtocolMessageHandler::sendRequestStoreOffers,
        [&](const protobuf::protocol::GameclientMessageRequestStoreOffers& message) { offers.push_back(message); });
    // World entry is what uses up the flag. The store answer publishes no game action, so the list
    // still holds just the earlier quit.
    emit m_pSession->playerProtocolMessageHandler->worldEntered();
    EXPECT_FALSE(m_pDialog->storeRequested());
    EXPECT_EQ(m_Published.size(), 1u);
    // The store opens once, at the offer that redeems a death, asking for
    // its categories first.
    EXPECT_EQ(categories.count(), 1);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].store_open_parameters().type(), protobuf::protocol::STORE_OFFER_DEEPLINK);
    EXPECT_EQ(offers[0].store_open_parameters().offer_deeplink(),
              protobuf::protocol::STORE_OFFER_DEEPLINK_DEATH_REDEMPTION);
    // With the flag cleared, a second world entry must not open the store again, so the number of
    // offer requests stays at one.
    emit m_pSession->playerProtocolMessageHandler->worldEntered();
    EXPECT_EQ(offers.size(), 1u);
}

} // namespace
} // namespace orvan::gamewindow::test
