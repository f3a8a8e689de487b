// The amount dialog of stacks on its real page: split moves, stows and
// retrievals, the keys of the page, a second request while open, and the
// slot object it shows.
#include "dialogtestfixture.h"

#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorages.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "support/fakegamesession.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using input::IGameAction;

// A fresh move on each call, from a fixed place on the map. The amount is the size of the stack,
// which the dialog takes as its upper limit; being a byte, it ends at 255.
std::shared_ptr<input::TGameActionMoveObject> move(quint16 typeId, quint8 amount)
{
    return std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate(100, 100, 7)),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId), amount);
}

// A stow of type 3031 with a null location, since these tests depend on the type and the amount
// alone.
std::shared_ptr<input::TGameActionStashStowStack> stow(quint8 amount)
{
    return std::make_shared<input::TGameActionStashStowStack>(
        nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), amount);
}

// Hands the dialog requests that wrap an action still waiting for its amount. The dialog keeps
// that action, writes the chosen amount into the same object and publishes it, so tests hold on to
// the pointer and compare it with what was published. No session is attached unless a test does
// so.
class SelectObjectAmount : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TSelectObjectAmountDialogController>(m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TSelectObjectAmountDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    // The dialog works on raw pointers to the fixture's engine and root item, so it has to be gone
    // before the base class cleans up.
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    // Wraps the move as the request for a split does; the caller keeps the inner move to read its
    // amount afterwards.
    void split(const std::shared_ptr<input::TGameActionMoveObject>& pMove)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowSplitStackDialog>(pMove));
    }
    // Finds the page by its slider and gives null when none is there. It searches anew on each
    // call because a second request replaces the page, so a stored result could go stale.
    QQuickItem* page() const { return findItem(root(), QStringLiteral("amountSlider")); }
    // The key goes to the window and not to an item, so these tests also depend on the page having
    // taken the keyboard focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_pWindow.get(), key, modifiers);
    }

    std::unique_ptr<TSelectObjectAmountDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(SelectObjectAmount, OkPublishesTheWaitingMoveWithTheChosenAmount)
{
    const auto pMove = move(3031, 50);
    split(pMove);
    ASSERT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->maxAmount(), 50U);
    EXPECT_EQ(m_pDialog->caption(), qtTrId("selectamount_move_caption"));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->property("value").toInt(), 50) << "the slider starts at the whole stack";

    // Differs from the starting value of 50, so the 37 found in the move below can only come from
    // this choice.
    m_pDialog->setCurrentAmount(37);
    m_pDialog->okButtonClicked();
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), pMove) << "the move itself, completed";
    EXPECT_EQ(pMove->getAmount(), 37);
    EXPECT_FALSE(m_pDialog->isShown());
    // Closing lets go of the object shown, so slotData() has to be checked for null once the
    // dialog is closed.
    EXPECT_EQ(m_pDialog->slotData(), nullptr);

    split(move(3031, 20));
    m_pDialog->cancelButtonClicked();
    EXPECT_EQ(m_Published.size(), 1U) << "cancel publishes nothing";
    // Cancelling resets the limit too; nothing of the stack of 20 stays behind.
    EXPECT_EQ(m_pDialog->maxAmount(), 0U);
}

TEST_F(SelectObjectAmount, KeysStepTypeAndConfirm)
{
    const auto pMove = move(3031, 250);
    split(pMove);
    ASSERT_NE(page(), nullptr);
    // Looks the page up on each reading, so it gives what the slider holds now.
    const auto value = [&] { return page()->property("value").toInt(); };
    // The arrow key steps by 1, with Shift by 10 and with Control by 100, and PageUp adds 10: 250,
    // 249, 239, 139, 149.
    type(Qt::Key_Left);
    EXPECT_EQ(value(), 249);
    type(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(value(), 239);
    type(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(value(), 139);
    type(Qt::Key_PageUp);
    EXPECT_EQ(value(), 149);
    type(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(value(), 1) << "clamped to 1";
    // The value is 1 before the first digit. The digits begin a new number instead of extending
    // it: 137 would fit under the limit of 250, but the result has to be 37.
    type(Qt::Key_3);
    type(Qt::Key_7);
    EXPECT_EQ(value(), 37) << "digits typed together make one number";
    // Return does what the OK button does, with the value typed on the page.
    type(Qt::Key_Return);
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(pMove->getAmount(), 37);
}

TEST_F(SelectObjectAmount, StashRequestsOfOneGoAtOnceAndCloseWithTheStash)
{
    // With one object there is nothing to choose, so the waiting action is published at once and
    // no page opens.
    const auto pOne = stow(1);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(pOne));
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), pOne);
    EXPECT_FALSE(m_pDialog->isShown());

    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(stow(0)));
    EXPECT_FALSE(m_pDialog->isShown()) << "nothing to stow";

    auto pRetrieve = std::make_shared<input::TGameActionStashRetrieve>(3031, 1, 0);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(pRetrieve));
    // One more than before: the retrieval of one object went out, and the stow of zero in between
    // published nothing.
    EXPECT_EQ(m_Published.size(), 2U);

    // The stash going away closes a stow, not a split of a move.
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(stow(20)));
    ASSERT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->caption(), qtTrId("selectamount_stow_caption"));
    // Called by name through the meta-object. Dialog and test share a thread, so the call has run
    // by the time the next line looks.
    QMetaObject::invokeMethod(m_pDialog.get(), "onStashNoLongerAvailable");
    EXPECT_FALSE(m_pDialog->isShown());
    // The same notice with a move waiting: a split has nothing to do with the stash and must stay
    // open.
    split(move(3031, 20));
    QMetaObject::invokeMethod(m_pDialog.get(), "onStashNoLongerAvailable");
    EXPECT_TRUE(m_pDialog->isShown());
    m_pDialog->close();
}

// A stow takes the chosen amount in its byte; a retrieval, which may ask for
// more than 255 objects, takes it whole.
TEST_F(SelectObjectAmount, OkCompletesAStowOrARetrievalWithTheChosenAmount)
{
    const auto pStow = stow(20);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(pStow));
    ASSERT_TRUE(m_pDialog->isShown());
    // The message is one translated pattern with the translated verb filled in, so a stow and a
    // retrieval differ in the verb alone.
    EXPECT_EQ(m_pDialog->message(), qtTrId("selectamount_set_desired_number").arg(qtTrId("selectamount_stow")));
    m_pDialog->setCurrentAmount(7);
    m_pDialog->okButtonClicked();
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.back(), pStow);
    EXPECT_EQ(pStow->getAmount(), 7);

    // The numbers are chosen to exceed a byte: 300 squeezed into one would come out as 44, and the
    // limit of 1000 would be cut as well.
    const auto pRetrieve = std::make_shared<input::TGameActionStashRetrieve>(3031, 1000, 0);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(pRetrieve));
    ASSERT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->caption(), qtTrId("selectamount_retrieve_caption"));
    EXPECT_EQ(m_pDialog->message(), qtTrId("selectamount_set_desired_number").arg(qtTrId("selectamount_retrieve")));
    EXPECT_EQ(m_pDialog->maxAmount(), 1000U);
    m_pDialog->setCurrentAmount(300);
    m_pDialog->okButtonClicked();
    ASSERT_EQ(m_Published.size(), 2U);
    EXPECT_EQ(m_Published.back(), pRetrieve);
    EXPECT_EQ(pRetrieve->getAmount(), 300U);
}

// Follows the real path from the server's message through the protocol handler to the dialog,
// where the test above calls the dialog's slot directly.
TEST_F(SelectObjectAmount, TheSessionsStashClosingEndsAStow)
{
    const auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    // The handler is put into the session before setGameSession(), so the dialog finds it there
    // when it connects.
    pSession->containerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
        std::make_shared<container::TContainerStorage>(), std::make_shared<container::TStashStorage>(),
        std::make_shared<container::TObjectCountStorage>(),
        std::make_shared<container::TDepotSearchDetailListStorage>(),
        std::make_shared<container::TObjectAppearanceInstanceInfoStorage>(), nullptr, nullptr);
    m_pDialog->setGameSession(pSession);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(stow(20)));
    ASSERT_TRUE(m_pDialog->isShown());
    orvan::protobuf::protocol::GameserverMessageSpecialContainersAvailable gone;
    gone.set_stash_available(false);
    pSession->containerProtocolMessageHandler->handleSpecialContainersAvailableMessage(gone);
    EXPECT_FALSE(m_pDialog->isShown());

    // A new session drops the old one's connection.
    m_pDialog->setGameSession(nullptr);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(stow(20)));
    // The local pSession keeps the old handler alive, so it can still speak up. The dialog no
    // longer listens to it, and the stow stays open.
    pSession->containerProtocolMessageHandler->handleSpecialContainersAvailableMessage(gone);
    EXPECT_TRUE(m_pDialog->isShown());
    m_pDialog->close();
}

TEST_F(SelectObjectAmount, ASecondRequestWhileOpenShowsAPageOfTheNewData)
{
    split(move(3031, 20));
    // A QPointer turns null when its item is destroyed, which lets the test see the first page go
    // without touching a dead item.
    QPointer<QQuickItem> pFirstPage = page();
    ASSERT_NE(pFirstPage, nullptr);
    const auto pSecond = move(3035, 9);
    split(pSecond);
    // The old page may be destroyed later, from the event loop, so the test waits for it.
    // Searching earlier could find the old slider instead of the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFirstPage.isNull(); })) << "the old page goes";
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->property("to").toInt(), 9);
    QQuickItem* pSlot = findItem(root(), QStringLiteral("slot"));
    ASSERT_NE(pSlot, nullptr);
    EXPECT_EQ(pSlot->property("typeid").toInt(), 3035);
    m_pDialog->okButtonClicked();
    // One action alone: the first move was dropped when the second request came and was not
    // published with some amount of its own.
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), pSecond);
    // No amount was chosen, so the new stack goes whole: 9, not the 20 of the first request.
    EXPECT_EQ(pSecond->getAmount(), 9);
}

TEST(QmlItemSlotData, CountsAndTooltip)
{
    container::TQMLItemSlotData data(3031, 3031, 1500, QStringLiteral("sword"));
    EXPECT_EQ(data.cumulativeCount(), 255);
    EXPECT_EQ(data.tooltipString(), QStringLiteral("1,500x sword"));
    // Qt Quick's Text reads a string split at this character as alternatives and shows the first
    // that fits. The count is offered from longest to shortest, with thousands and millions
    // rounded down: 1500 gives "1k" and "0kk".
    const QChar separator(0x009c);
    EXPECT_EQ(data.countString(), QStringLiteral("1,500") + separator + QStringLiteral("1500") + separator +
                                      QStringLiteral("1k") + separator + QStringLiteral("0kk"));
    container::TQMLItemSlotData unnamed(1, 1, 255, QString());
    EXPECT_EQ(unnamed.cumulativeCount(), 255);
    // Without a name there is no tooltip at all, not even the bare count.
    EXPECT_TRUE(unnamed.tooltipString().isEmpty());
    // The stack image shows the count up to 255 and 255 from there on.
    const std::pair<std::uint32_t, int> stackCounts[] = {{0, 0},     {1, 1},     {254, 254},  {255, 255},
                                                         {256, 255}, {257, 255}, {1500, 255}, {0xFFFFFFFFU, 255}};
    // The values around the limit catch a count cut to a byte before it is capped, where 256 would
    // show 0 and 257 would show 1. The largest one catches a cast to a signed int, which would
    // make it -1.
    for (const auto& [count, shown] : stackCounts) {
        unnamed.setCount(count);
        EXPECT_EQ(unnamed.cumulativeCount(), shown) << "count " << count;
    }

    int changes = 0;
    QObject::connect(&data, &container::TQMLItemSlotData::countChanged, [&] { ++changes; });
    // The count is 1500 already, so this call must stay silent; the change to 7 accounts for the
    // single signal.
    data.setCount(1500);
    data.setCount(7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(data.cumulativeCount(), 7);

    container::TQMLItemSlotData apple(2, 2, 1, QStringLiteral("apple"));
    container::TQMLItemSlotData bigApple(1, 1, 1, QStringLiteral("Apple"));
    EXPECT_TRUE(container::lessThanByNameAndTypeID(bigApple, apple)) << "case aside, then by type id";
    // "sword" sorts after "apple", so the names decide here and the ids are not consulted.
    EXPECT_FALSE(container::lessThanByNameAndTypeID(data, apple));

    // Names compare without regard to case; equal names by the type id.
    struct TPair
    {
        QString firstName;
        std::uint16_t firstType;
        QString secondName;
        std::uint16_t secondType;
        bool less;
    };
    // "apple" comes before "Banana" although capitals have the lower character codes. The two
    // ZEBRA lines are equal in name and id, so neither is less than the other, as sorting
    // requires. "Mango" precedes "mangos" despite its higher id, because an id counts only between
    // equal names.
    const TPair pairs[] = {
        {"apple", 0x1234, "Banana", 0x0101, true}, {"Banana", 0x0101, "apple", 0x1234, false},
        {"apple", 0x0101, "Apple", 0x1234, true},  {"Apple", 0x1234, "apple", 0x0101, false},
        {"ZEBRA", 0x0101, "zebra", 0x0101, false}, {"zebra", 0x0101, "ZEBRA", 0x0101, false},
        {"Mango", 0x0202, "mangos", 0x0101, true},
    };
    for (const TPair& pair : pairs) {
        container::TQMLItemSlotData first(pair.firstType, pair.firstType, 1, pair.firstName);
        container::TQMLItemSlotData second(pair.secondType, pair.secondType, 1, pair.secondName);
        EXPECT_EQ(container::lessThanByNameAndTypeID(first, second), pair.less)
            << pair.firstName.toStdString() << " " << pair.firstType << " < " << pair.secondName.toStdString();
    }
}

} // namespace
} // namespace orvan::gamewindow::test
