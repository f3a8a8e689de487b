// The server's modal dialog, the link copy warning and the hireling rename
// prompt on their real pages.
#include "dialogsession.h"
#include "dialogtestfixture.h"

#include "dialogs/hirelingnamechangecontroller.h"
#include "dialogs/linkcopywarningdialogcontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameclient_social.pb.h"

#include <QQmlProperty>
#include <QTest>

#include <tuple>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using TAnswer = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

// Button and choice ids differ from their list positions (ids 1 and 2 stand at positions 0 and 1,
// choices 11 and 12 in rows 0 and 1), so an answer that carried a position instead of an id would
// fail the comparisons below.
orvan::game::TServerModalDialogData dialogData(std::uint32_t id, bool withChoices, bool staysAfterSession = false)
{
    orvan::game::TServerModalDialogData data;
    data.m_DialogID = id;
    data.m_Title = QStringLiteral("Ferry");
    data.m_Text = QStringLiteral("<b>x</b> Where to?");
    // Without choices the list stays empty, and the answer then carries 255 as its choice.
    if (withChoices)
        data.m_Choices = {{11, QStringLiteral("North")}, {12, QStringLiteral("South")}};
    data.m_Buttons = {{1, QStringLiteral("Go")}, {2, QStringLiteral("Stay")}};
    // The server names its default buttons by their positions.
    data.m_DefaultEnterButton = 0;
    // Position 1 is "Stay", so Escape answers with id 2, while Return takes position 0 and answers
    // with id 1.
    data.m_DefaultEscapeButton = 1;
    data.m_DialogFlag = staysAfterSession;
    return data;
}

// Plays the server's side of the dialog: open() emits the session handler's signal that the
// controller listens to, and the answers the controller gives come back through the same handler
// into m_Answers.
class ServerModalDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pSession = std::make_shared<TDialogSession>();
        QObject::connect(m_pSession->serverModalDialogProtocolMessageHandler.get(),
                         &orvan::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                         [this](const pp::GameclientMessageAnswerModalDialog& answer) {
                             // The order is dialog id, button id, choice id; every expected
                             // TAnswer below relies on it.
                             m_Answers.emplace_back(answer.dialog_id(), answer.button(), answer.choice());
                         });
        m_pDialog = std::make_unique<TServerModalDialogController>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was built on the base fixture's engine and root item, so it goes before
        // the base tears down. As a plain member it would otherwise live until the fixture's
        // destructor, which runs after TearDown.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    void open(const orvan::game::TServerModalDialogData& data) const
    {
        emit m_pSession->serverModalDialogProtocolMessageHandler->openModalDialog(data);
    }
    // Searches from the controller's current dialog item on each call, so that no item pointer is
    // kept from one dialog to the next.
    QQuickItem* item(const QString& name) const { return findItem(m_pDialog->dialogItem(), name); }
    // Clicks a button once its row has laid the buttons out.
    void clickAnswer(int index) const
    {
        // Until the row is laid out its buttons all lie at x 0 and a click could land on the wrong
        // one; the second button having moved right shows that the layout is done. The dialog
        // therefore needs at least two buttons. A failed wait returns from this helper only, not
        // from the calling test.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* pLast = item(QStringLiteral("answerButton1"));
            return pLast != nullptr && pLast->x() > 0;
        }));
        clickItem(item(QStringLiteral("answerButton%1").arg(index)));
    }

    std::shared_ptr<TDialogSession> m_pSession;
    std::unique_ptr<TServerModalDialogController> m_pDialog;
    // Grows through a whole test and is not cleared between dialogs, so tests compare either the
    // full list or its last entry.
    std::vector<TAnswer> m_Answers;
};

TEST_F(ServerModalDialog, ButtonsKeysAndChoicesAnswerWithTheirIdentifiers)
{
    open(dialogData(7, true));
    ASSERT_TRUE(m_pDialog->isShown());
    // The server's text is plain text.
    EXPECT_EQ(QQmlProperty::read(item(QStringLiteral("dialogText")), "textFormat").toInt(), 0);
    // The first choice is selected from the start, which is why dialog 8 below answers with choice
    // 11 although no row is clicked.
    EXPECT_EQ(QQmlProperty::read(item(QStringLiteral("choiceList")), "currentIndex").toInt(), 0);
    clickItem(item(QStringLiteral("row1")));
    clickAnswer(1);
    open(dialogData(8, true));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    open(dialogData(9, false));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // Dialog 7: row 1 is choice 12 and the button at index 1 has id 2. Dialog 8: Return takes the
    // button at position 0, id 1, with the preselected choice 11. Dialog 9: Escape takes position
    // 1, id 2, and 255 stands for the missing choice.
    EXPECT_EQ(m_Answers, (std::vector<TAnswer>{{7, 2, 12}, {8, 1, 11}, {9, 2, 255}}));
    EXPECT_FALSE(m_pDialog->isShown());

    // Indexes outside their lists answer 255.
    open(dialogData(10, true));
    // Called directly because the page has no sixth button to click; -1 stands for no selected
    // row. The dialog's own id is still sent.
    m_pDialog->answerButtonClicked(5, -1);
    EXPECT_EQ(m_Answers.back(), TAnswer(10, 255, 255));
}

// Return and Escape answer with the buttons at the server's default
// positions, whatever the ids of the buttons; a position outside the list
// answers 255.
TEST_F(ServerModalDialog, ReturnAndEscapeAnswerWithTheButtonsAtTheDefaultPositions)
{
    // No button's id equals its position, and one has id 0, so a real answer of 0 has to stay
    // distinct from the 255 of a position without a button.
    const std::vector<orvan::game::TServerModalDialogData::TEntry> threeButtons = {
        {30, QStringLiteral("Buy")}, {10, QStringLiteral("Sell")}, {0, QStringLiteral("Leave")}};
    struct TCase
    {
        const char* name;
        std::int32_t position;
        std::uint32_t answered;
    } cases[] = {
        {"the first position", 0, 30},
        {"a middle position whose button has id 10", 1, 10},
        {"the last position, a button with id 0", 2, 0},
        {"one past the end", 3, 255},
        {"far past the end", 5, 255},
        {"a position that is another button's id", 30, 255},
        {"a negative position", -1, 255},
    };
    // Each dialog gets an id of its own, starting at 101, so that the last answer cannot be
    // mistaken for one left by an earlier round.
    std::uint32_t dialogId = 100;
    for (const TCase& positionCase : cases) {
        SCOPED_TRACE(positionCase.name);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(key);
            auto data = dialogData(++dialogId, false);
            data.m_Buttons = threeButtons;
            // The other key's default points elsewhere, so that the two
            // cannot be taken for one another.
            const std::int32_t other = positionCase.position == 0 ? 2 : 0;
            const bool escape = key == Qt::Key_Escape;
            // For position 1 tested with Escape, the escape default is 1 and the enter default 0:
            // the right answer is id 10, and a mix-up of the two would give 30.
            data.m_DefaultEnterButton = escape ? other : positionCase.position;
            data.m_DefaultEscapeButton = escape ? positionCase.position : other;
            open(data);
            ASSERT_TRUE(m_pDialog->isShown());
            QTest::keyClick(m_pWindow.get(), key);
            // back() on an empty vector is undefined, so a missing answer has to stop the test
            // here.
            ASSERT_FALSE(m_Answers.empty());
            EXPECT_EQ(m_Answers.back(), TAnswer(dialogId, positionCase.answered, 255));
            EXPECT_FALSE(m_pDialog->isShown());
        }
    }
}

TEST_F(ServerModalDialog, ANewDialogReplacesTheOldUnansweredAndSessionsEndItByItsFlag)
{
    open(dialogData(1, false));
    open(dialogData(2, false));
    EXPECT_TRUE(m_Answers.empty());
    clickAnswer(0);
    EXPECT_EQ(m_Answers, (std::vector<TAnswer>{{2, 1, 255}}));

    // The session ends as the client ends it (the dialogs' session first,
    // then the hand-over): a dialog without the flag closes...
    beginDialogSession();
    open(dialogData(3, false));
    endDialogSession();
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isShown());
    // ...one with it stays and its buttons close it, sending nothing.
    m_pDialog->setGameSession(m_pSession);
    beginDialogSession();
    open(dialogData(4, false, true));
    endDialogSession();
    m_pDialog->setGameSession(nullptr);
    ASSERT_TRUE(m_pDialog->isShown());
    clickAnswer(0);
    EXPECT_FALSE(m_pDialog->isShown());
    // The one answer is still that of dialog 2; neither dialog 3, closed with its session, nor
    // dialog 4, closed by its button, added another.
    EXPECT_EQ(m_Answers.size(), 1u);
    // A new session always closes it.
    m_pDialog->setGameSession(m_pSession);
    beginDialogSession();
    // Carries the flag just as dialog 4 did, so only the arrival of another session can account
    // for its closing.
    open(dialogData(5, false, true));
    endDialogSession();
    beginDialogSession();
    m_pDialog->setGameSession(std::make_shared<TDialogSession>());
    EXPECT_FALSE(m_pDialog->isShown());
    endDialogSession();
}

class LinkCopyWarning : public TDialogTest
{};

TEST_F(LinkCopyWarning, YesCopiesTheLatestTextOnceAndNoCopiesNothing)
{
    // A local of the test body, so it is destroyed before the fixture's TearDown and needs no
    // reset of its own.
    TLinkCopyWarningDialogController warning(m_pEngine.get(), root());
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&warning, &TLinkCopyWarningDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    using TRequest = input::TGameActionRequestConformationForCopyingTextToClipboard;
    warning.handleGameAction(std::make_shared<TRequest>(QStringLiteral("see a.b")));
    // Arrives while the first question is still open and replaces its text: the single Return
    // below publishes one action, with "see c.d".
    warning.handleGameAction(std::make_shared<TRequest>(QStringLiteral("see c.d")));
    // Another type asks nothing.
    warning.handleGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(QStringLiteral("e.f")));
    ASSERT_TRUE(warning.messageDialog().isShown());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->type(), 142);
    // The cast to a reference throws std::bad_cast if the action is of another class, which fails
    // the test.
    EXPECT_EQ(dynamic_cast<const input::TGameActionCopyTextToClipboard&>(*published[0]).getText(),
              QStringLiteral("see c.d"));
    EXPECT_TRUE(warning.pendingText().isEmpty());

    warning.handleGameAction(std::make_shared<TRequest>(QStringLiteral("g.h")));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // Still the one action from the first round: Escape publishes nothing, yet clears the pending
    // text as Return does.
    EXPECT_EQ(published.size(), 1u);
    EXPECT_TRUE(warning.pendingText().isEmpty());
    EXPECT_FALSE(warning.messageDialog().isShown());
}

class HirelingName : public TDialogTest
{};

TEST_F(HirelingName, TheServersOfferAsksForANameAndSendsIt)
{
    auto pSession = std::make_shared<TDialogSession>();
    THirelingNameChangeController controller(m_pEngine.get(), root());
    controller.setGameSession(pSession);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&controller, &THirelingNameChangeController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    // The first number is the creature id and the second the object id, as the getters at the end
    // of the test confirm for the second offer.
    emit pSession->playerProtocolMessageHandler->showHirelingNameChangeConfiguration(77, 88);
    ASSERT_TRUE(controller.dialog()->isShown());
    EXPECT_EQ(controller.dialog()->maxInputLength(), 30u);
    QQuickItem* pField = findItem(controller.dialog()->dialogItem(), QStringLiteral("textField"));
    ASSERT_NE(pField, nullptr);
    // The limit is checked twice, in the controller's dialog and in the page's field, since the
    // field is what stops the typing.
    EXPECT_EQ(QQmlProperty::read(pField, "maximumLength").toInt(), 30);
    // Empty names are not sent.
    controller.dialog()->onOkClicked(QString());
    EXPECT_TRUE(published.empty());
    // A second offer, for another hireling: the name goes to that one.
    emit pSession->playerProtocolMessageHandler->showHirelingNameChangeConfiguration(99, 111);
    // The field is looked up again on every poll, because the second offer may have replaced the
    // item found earlier. Key events sent to the window go to the item with active focus, so
    // typing has to wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pField = findItem(controller.dialog()->dialogItem(), QStringLiteral("textField")),
               pField && pField->hasActiveFocus();
    }));
    for (const char key : {'R', 'e', 'x'})
        QTest::keyClick(m_pWindow.get(), key);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_EQ(published.size(), 1u);
    const auto* pName = dynamic_cast<const input::TGameActionSetHirelingName*>(published[0].get());
    // The pointer cast yields null for an action of another class, and the getters below need a
    // real one.
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->getName(), QStringLiteral("Rex"));
    EXPECT_EQ(pName->getCreatureId(), 99u);
    EXPECT_EQ(pName->getObjectId(), 111u);
    EXPECT_EQ(controller.lastEnteredName(), QStringLiteral("Rex"));
}

TEST_F(HirelingName, ASessionChangeClosesTheOfferAndOnlyTheNewSessionReopensIt)
{
    auto pOld = std::make_shared<TDialogSession>();
    auto pNew = std::make_shared<TDialogSession>();
    THirelingNameChangeController controller(m_pEngine.get(), root());
    controller.setGameSession(pOld);
    beginDialogSession();
    emit pOld->playerProtocolMessageHandler->showHirelingNameChangeConfiguration(1, 2);
    ASSERT_TRUE(controller.dialog()->isShown());
    QQuickItem* pField = findItem(controller.dialog()->dialogItem(), QStringLiteral("textField"));
    ASSERT_NE(pField, nullptr);
    // A name left half typed, to show further down that nothing of it reaches the next session's
    // offer.
    pField->setProperty("text", QStringLiteral("Half"));

    // As the client hands a session over: the old one's dialogs go first.
    endDialogSession();
    beginDialogSession();
    controller.setGameSession(pNew);
    EXPECT_FALSE(controller.dialog()->isShown());
    // The old item is gone from the controller, so pField must not be used again before it is
    // looked up anew below.
    EXPECT_EQ(controller.dialog()->dialogItem(), nullptr);
    // pOld is still held by this test, so its handler can emit; the dialog staying closed shows
    // that the controller has let go of that session's signal.
    emit pOld->playerProtocolMessageHandler->showHirelingNameChangeConfiguration(3, 4);
    EXPECT_FALSE(controller.dialog()->isShown()) << "the old session no longer reaches it";

    emit pNew->playerProtocolMessageHandler->showHirelingNameChangeConfiguration(5, 6);
    ASSERT_TRUE(controller.dialog()->isShown());
    // Both the controller's entered text and the field's own text are checked, as "Half" could
    // survive in either.
    EXPECT_TRUE(controller.dialog()->enteredText().isEmpty());
    pField = findItem(controller.dialog()->dialogItem(), QStringLiteral("textField"));
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(pField->property("text").toString().isEmpty());
}

} // namespace
} // namespace orvan::gamewindow::test
