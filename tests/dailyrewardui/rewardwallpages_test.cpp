// The reward wall and the pick dialog on their real pages: collecting at a
// shrine, with a token away from it and without one; picking objects with
// the page's buttons and its two-digit field, by clicks and keys.
#include "graphicsdialogtest.h"
#include "tooltipprobe.h"

#include "container/stashstorages.h"
#include "dailyreward/dailyrewardgameactions.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyrewardui/dailyrewardpickitemsdialogcontroller.h"
#include "dailyrewardui/dailyrewardqmlobjects.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameaction.h"
#include "qmlservices/imageproviders.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QColor>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using dailyreward::TObjectInfoKey;

// Seconds since the epoch, and the base of the reward times: `now - 10` is already unlocked, `now
// + 7200` is a streak with two hours left, and the history entry 1799971200 lies 28800 seconds,
// eight hours, before it.
constexpr qint64 now = 1800000000;
// Weights are in hundredths of an ounce. A rune of 250 and a vial of 1000 give 2.50 and 10.00, so
// two runes and a vial weigh 1500, which the pick dialog shows as 15.00.
constexpr std::uint16_t lightRune = 189;
constexpr std::uint16_t vial = 140;

// Drives a real wall controller against storages the test holds itself. A test changes
// `m_pStorage` or the player data, acts through the page or a controller slot, and then reads
// either the page's items or the actions gathered in `m_Published`. Nothing goes to a server: a
// published action is the end of the path.
class RewardWallPages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        // The pages take their pictures from these providers, so they are registered before the
        // wall is built. The medal check later depends on an image that has really loaded.
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        // Also in hundredths: 1500.00 oz, far above what three picked objects weigh, so weight
        // matters only in the test that lowers it.
        m_pSession->playerData->setFreeCapacity(150000);
        m_pSession->dailyRewardStorage = m_pStorage;
        m_pSession->objectAppearanceInstanceInfoStorage = m_pInfo;
        m_pInfo->setName(TObjectInfoKey::plain(lightRune), "light rune");
        m_pInfo->setWeight(TObjectInfoKey::plain(lightRune), 250);
        m_pInfo->setName(TObjectInfoKey::plain(vial), "vial");
        m_pInfo->setWeight(TObjectInfoKey::plain(vial), 1000);
        m_pWall = std::make_unique<TRewardWallDialogController>(m_pClock, m_pEngine.get(), root());
        // The session already holds its player data and both storages here, so the wall finds them
        // at the moment it is given the session.
        m_pWall->onGameSessionChanged(m_pSession);
        m_pWall->setPremiumTimeStorage(m_pPremium);
        // Keeping the shared pointers, not just the types, lets a test cast an action later and
        // look at the objects it carries.
        QObject::connect(m_pWall.get(), &TRewardWallDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override
    {
        // The wall was built with the engine's raw pointer and the root item, so it has to go
        // before the base class tears its part down. Left to the member's own destructor, it would
        // outlive `TearDown()`.
        m_pWall.reset();
        TGraphicsDialogTest::TearDown();
    }

    // The stand-in's first day: a pick of 3 out of light runes and vials for
    // free accounts, a fixed bundle for premium ones.
    void storeWall(bool pickReward)
    {
        m_pStorage->clearDailyRewards();
        // Begin and finish enclose one day of the wall, with its free and its premium variant
        // between them. Being the only day stored, it is the slot the tests find as `reward0`.
        m_pStorage->beginAddReward();
        if (pickReward)
            m_pStorage->setPickItemsReward(false, 3, {TObjectInfoKey::plain(lightRune), TObjectInfoKey::plain(vial)});
        else
            m_pStorage->setFixedItemsReward(false, 2, 0, {TObjectInfoKey::plain(lightRune)}, {5});
        // The 2 here and in the free bundle is the count of prey wildcards that the tooltip test
        // searches for.
        m_pStorage->setFixedItemsReward(true, 2, 30, {}, {});
        m_pStorage->finishAddReward();
        m_pStorage->setNextDailyRewardPosition(0);
        // Ten seconds in the past, so the reward is ready and its waiting bar stays hidden.
        m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now - 10));
        m_pStorage->setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::Running);
        m_pStorage->setRewardStreakExpiryTime(static_cast<std::uint32_t>(now + 7200));
        m_pStorage->addRestingAreaBonus(1, "Hit points regeneration");
        // This is the action that opens the wall. `RewardWallOpenRequested` is another one and
        // leads to the information dialog instead.
        m_pWall->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::RewardWallOpened));
        // A fatal gtest assertion returns from the function it stands in, so this helper has to
        // stay void.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->isShown() && m_pWall->dialogItem(); }));
    }
    // Asks for an update inside the polled condition, because an idle window draws nothing and the
    // spy would wait for its full time. The spy is new on each call, and two swaps are needed: the
    // first may end a frame that was already under way.
    void waitForFrames() const
    {
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m_pWindow->update();
            return frames.count() > 1;
        }));
    }
    // Lets the changes of the previous step reach the scene before the item is clicked. A row that
    // has just appeared or moved would otherwise be clicked at its old place.
    void click(QQuickItem* pItem) const
    {
        waitForFrames();
        clickItem(pItem);
    }
    // Searches anew on each call and gives null while the item does not exist, which is what the
    // waits for history entries poll for.
    QQuickItem* wallItem(const char* pName) const { return findItem(m_pWall->dialogItem(), QLatin1String(pName)); }
    // Searches in two steps because the rows repeat the same button names: `pickItem(1,
    // "allButton")` finds `object1` first and then the button inside it. Rows follow the reward's
    // order, so with `storeWall(true)` row 0 is the light rune and row 1 the vial. A missing row
    // gives null.
    QQuickItem* pickItem(int row, const char* pName) const
    {
        QQuickItem* pRow = findItem(m_pWall->pickItemsDialog().dialogItem(), QStringLiteral("object%1").arg(row));
        return pRow ? findItem(pRow, QLatin1String(pName)) : nullptr;
    }
    // Reduces the actions to their type numbers, in the order they were published, so one
    // comparison checks both the kind and that nothing else was sent. In these tests 237 follows
    // the history button, 238 a fixed collect and 239 a collect of picked objects.
    std::vector<qint32> publishedTypes() const
    {
        std::vector<qint32> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }
    // Reads the text from the page and not from the controller, so the dialog must already be
    // shown when this is called.
    QString messageOf(TMessageDialogController& dialog) const
    {
        return QQmlProperty::read(findItem(dialog.dialogItem(), QStringLiteral("message")), "text").toString();
    }

    // The expectations on times count on this clock staying at `now` while a test waits in real
    // time; the waiting bar, for one, is compared with exactly 0.5.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(now);
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_pStorage = std::make_shared<dailyreward::TDailyRewardStorage>();
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pInfo =
        std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    // Has to stay declared below `m_pClock`: members are initialised in the order of their
    // declaration, and this one is built from the clock.
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    std::unique_ptr<TRewardWallDialogController> m_pWall;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// The shrine makes collecting free: the price reads 0, and the click leads straight to the action
// with no question in between.
TEST_F(RewardWallPages, AtAShrineTheFixedRewardIsCollectedWithOneClick)
{
    m_pStorage->setUsingRewardShrine(true);
    storeWall(false);
    QQuickItem* pSlot = wallItem("reward0");
    ASSERT_NE(pSlot, nullptr);
    EXPECT_EQ(QQmlProperty::read(findItem(pSlot, QStringLiteral("price")), "text").toString(), "0");
    click(pSlot);
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{238}));
}

// Paying with a token takes two steps. The click only opens the question, and its OK publishes the
// same action 238 as a click at the shrine.
TEST_F(RewardWallPages, AwayFromAShrineATokenIsConfirmedFirst)
{
    // A single token is asked about as the last one; with two, the question uses the plural text
    // with the count.
    m_pStorage->setInstantRewardAccessAmount(1);
    storeWall(false);
    click(wallItem("reward0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->confirmationDialog().isShown(); }));
    EXPECT_EQ(messageOf(m_pWall->confirmationDialog()), qtTrId("rewardwall_for_free_using_shrine") + "\n\n" +
                                                            qtTrId("rewardwall_confirm_instant_reward_access_last"));
    // The token must not be spent by the click alone, so nothing may be published while the
    // question is open.
    EXPECT_TRUE(m_Published.empty());
    // The answer goes straight to the dialog's slot. The action is published within that call, so
    // no wait is needed before the next check.
    m_pWall->confirmationDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{238}));
}

// Neither shrine flag nor token count is set here, so the storage's initial state stands for a
// player who cannot pay. The same dialog opens as with a token, but with another text and a single
// button.
TEST_F(RewardWallPages, WithoutATokenCollectingIsNotPossible)
{
    storeWall(false);
    click(wallItem("reward0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->confirmationDialog().isShown(); }));
    EXPECT_EQ(messageOf(m_pWall->confirmationDialog()),
              qtTrId("rewardwall_for_free_using_shrine") + "\n\n" +
                  qtTrId("rewardwall_confirm_instant_reward_access_not_possible"));
    // Its only button reports Cancel.
    ASSERT_EQ(m_pWall->confirmationDialog().buttons().size(), 1u);
    // The identifier comes from the button itself, so the dialog gets the very answer its lone
    // button would give.
    m_pWall->confirmationDialog().onDialogButtonClicked(m_pWall->confirmationDialog().buttons()[0]->identifier(),
                                                        false);
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_pWall->pickedItems().empty());
}

// Picked objects that cannot be paid for are forgotten by the lone button, so
// the next collect cannot send them unasked.
TEST_F(RewardWallPages, APickThatCannotBePaidForIsForgotten)
{
    storeWall(true);
    // Hands the pick to the slot directly, without opening the pick dialog. With no shrine and no
    // token, it leads to the question that cannot be agreed to.
    m_pWall->onItemsPicked({{TObjectInfoKey::plain(vial), 2}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->confirmationDialog().isShown(); }));
    // The pick is held while the question is open, since a yes would need it. Checking this first
    // gives the empty list at the end its meaning.
    ASSERT_EQ(m_pWall->pickedItems().size(), 1u);
    // Return stands for the dialog's only button here, so it must drop the pick and not confirm
    // it.
    m_pWall->confirmationDialog().onDialogReturnKeyPressed();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_pWall->pickedItems().empty());
}

// More than one token names the count; a partly collectable reward warns
// first, and only its OK goes on to the token question.
TEST_F(RewardWallPages, SeveralTokensAreCountedAndAPartialCollectWarnsFirst)
{
    m_pStorage->setInstantRewardAccessAmount(2);
    // The state makes the wall warn, and the text beside it is what the warning shows word for
    // word.
    m_pStorage->setCollectableState(dailyreward::EDailyRewardCollectableState::PartialCollectable,
                                    QStringLiteral("Some objects do not fit."));
    storeWall(false);
    click(wallItem("reward0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->warningDialog().isShown(); }));
    EXPECT_EQ(messageOf(m_pWall->warningDialog()), "Some objects do not fit.");
    // The two questions come one after the other: the token dialog stays closed until the warning
    // has been answered.
    EXPECT_FALSE(m_pWall->confirmationDialog().isShown());
    m_pWall->warningDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->confirmationDialog().isShown(); }));
    EXPECT_EQ(messageOf(m_pWall->confirmationDialog()),
              qtTrId("rewardwall_for_free_using_shrine") + "\n\n" +
                  qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(2));
    // The OK of the warning is no consent to spend a token, so after it there is still no action.
    EXPECT_TRUE(m_Published.empty());
}

// A reward still locked shows its time to unlock over a bar of the day's
// wait; a ready one shows neither.
TEST_F(RewardWallPages, ALockedRewardShowsItsWaitOverABar)
{
    storeWall(false);
    QQuickItem* pBar = findItem(wallItem("reward0"), QStringLiteral("timeToUnlockProgress"));
    ASSERT_NE(pBar, nullptr);
    // `storeWall` put the unlock time ten seconds back, so the bar starts hidden and its later
    // appearance comes from the new time.
    EXPECT_FALSE(pBar->isVisible());
    // Half a day ahead: 43200 of the 86400 seconds in a day, which makes the bar's value 0.5.
    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now + 43200));
    // The wall reads the time again on its one-second tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBar->isVisible(); }));
    EXPECT_DOUBLE_EQ(QQmlProperty::read(pBar, "value").toDouble(), 0.5);
    EXPECT_TRUE(findItem(wallItem("reward0"), QStringLiteral("timeToUnlock"))->isVisible());
}

// Asking for the wall before the main land is reached tells why.
TEST_F(RewardWallPages, TheWallAskedForTooEarlySaysWhy)
{
    // `storeWall` is left out on purpose, because this request must be answered without any reward
    // data and without opening the wall.
    m_pWall->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::RewardWallOpenRequested));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->informationDialog().isShown(); }));
    EXPECT_EQ(messageOf(m_pWall->informationDialog()), qtTrId("rewardwall_need_to_reach_main_text"));
    EXPECT_FALSE(m_pWall->isShown());
}

// Follows one pick from the wall's slot to the published action, with two runes and one vial
// making up the 3 allowed.
TEST_F(RewardWallPages, APickRewardIsChosenWithClicksAndCollectedAtTheShrine)
{
    m_pStorage->setUsingRewardShrine(true);
    storeWall(true);
    click(wallItem("reward0"));
    auto& pick = m_pWall->pickItemsDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick.isShown() && pick.dialogItem(); }));
    EXPECT_EQ(pick.totalPickCount(), 3u);
    QQuickItem* pOk = findItem(pick.dialogItem(), QStringLiteral("okButton"));
    click(pickItem(0, "plusButton"));
    click(pickItem(0, "plusButton"));
    // Two of three are chosen. OK needs the exact count, so picking fewer is not enough to enable
    // it.
    EXPECT_FALSE(QQmlProperty::read(pOk, "enabled").toBool());
    // Disabled, OK says why when hovered, and a click on it collects nothing.
    ASSERT_TRUE(hoverUntilToolTipShows(pOk));
    // The text sits on the holder around the button, while the hover is aimed at the button
    // itself.
    EXPECT_EQ(findItem(pick.dialogItem(), QStringLiteral("okButtonHolder"))->property("tooltip").toString(),
              qtTrId("pickitems_exact_amount_tooltip").arg(3));
    click(pOk);
    EXPECT_TRUE(publishedTypes().empty());
    // Takes the pointer off OK so that its tooltip does not stay over the rows during the next
    // click.
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
    // Takes whatever is still left, here 3 - 2 = 1 vial, and not the full pick count.
    click(pickItem(1, "allButton"));
    EXPECT_EQ(pick.pickCountLeft(), 0u);
    // 2 * 250 + 1 * 1000 = 1500 hundredths.
    EXPECT_EQ(pick.currentTotalWeight(), "15.00");
    // With nothing left to hand out, even the row that was just filled cannot go higher.
    EXPECT_FALSE(QQmlProperty::read(pickItem(1, "plusButton"), "enabled").toBool());
    ASSERT_TRUE(QQmlProperty::read(pOk, "enabled").toBool());
    click(pOk);
    ASSERT_EQ(publishedTypes(), (std::vector<qint32>{239}));
    // The base type only tells the kind of action; the picked objects are reached through the
    // concrete one. The comparison above has made sure that the first element exists.
    const auto pCollect = std::dynamic_pointer_cast<input::TGameActionCollectPickItemsDailyReward>(m_Published[0]);
    ASSERT_TRUE(pCollect);
    // The list keeps the order of the rows, runes before vials, although the vial was added last.
    EXPECT_EQ(pCollect->getItems(), (dailyreward::TDailyRewardItemWithCountList{{TObjectInfoKey::plain(lightRune), 2},
                                                                                {TObjectInfoKey::plain(vial), 1}}));
    EXPECT_FALSE(pick.isShown());
}

// The wall's session that goes while the pick is open takes the objects
// away before the dialog goes: its rows read no object that is gone.
TEST_F(RewardWallPages, ASessionEndingWithThePickOpenLeavesNoWarnings)
{
    // Static because the message handler is a plain function pointer, so its lambda cannot capture
    // locals. Statics survive a repeated run of the test, which is why the list is cleared first.
    static QStringList pageWarnings;
    pageWarnings.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("DailyRewardPickItemsDialog.qml")))
            pageWarnings << message;
        // Passing messages on keeps the handler that was installed before informed while this one
        // is in place.
        if (previous != nullptr)
            previous(type, context, message);
    });
    m_pStorage->setUsingRewardShrine(true);
    storeWall(true);
    click(wallItem("reward0"));
    auto& pick = m_pWall->pickItemsDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick.isShown() && pick.dialogItem(); }));
    click(pickItem(0, "plusButton"));
    // The pick dialog is still open with one rune chosen, so its rows are bound to objects at the
    // moment the session goes.
    m_pWall->onGameSessionChanged(nullptr);
    // Gives the page time to react while the handler still listens; a warning that came after the
    // restore would be missed.
    waitForFrames();
    qInstallMessageHandler(previous);
    EXPECT_EQ(pageWarnings.join(QLatin1Char('\n')).toStdString(), "");
}

// An object left at 0 is not part of the pick.
TEST_F(RewardWallPages, AnObjectLeftAtZeroIsNotPicked)
{
    m_pStorage->setUsingRewardShrine(true);
    storeWall(true);
    click(wallItem("reward0"));
    auto& pick = m_pWall->pickItemsDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick.isShown() && pick.dialogItem(); }));
    // No rune has been chosen, so "all" puts the full 3 on the vial row and leaves the rune row at
    // 0.
    click(pickItem(1, "allButton"));
    ASSERT_EQ(pick.pickCountLeft(), 0u);
    click(findItem(pick.dialogItem(), QStringLiteral("okButton")));
    ASSERT_EQ(publishedTypes(), (std::vector<qint32>{239}));
    const auto pCollect = std::dynamic_pointer_cast<input::TGameActionCollectPickItemsDailyReward>(m_Published[0]);
    ASSERT_TRUE(pCollect);
    // One entry only: the rune row does not appear as an entry with count 0.
    EXPECT_EQ(pCollect->getItems(), (dailyreward::TDailyRewardItemWithCountList{{TObjectInfoKey::plain(vial), 3}}));
}

// Typing is limited twice: the field itself stops at two digits, and leaving it brings the number
// down to what may be picked.
TEST_F(RewardWallPages, TheAmountFieldTakesTwoDigitsAndClampsToThePickCount)
{
    storeWall(true);
    auto& pick = m_pWall->pickItemsDialog();
    // Neither a shrine nor a token is set, and the pick dialog still opens: how to pay is asked
    // only after the objects are chosen.
    m_pWall->collectRewardButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick.dialogItem() != nullptr; }));
    QQuickItem* pField = pickItem(0, "amountField");
    ASSERT_NE(pField, nullptr);
    click(pField);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pField->hasActiveFocus(); }));
    // Selects the text already in the field, so the digits replace it and do not join it.
    QTest::keyClick(m_pWindow.get(), Qt::Key_A, Qt::ControlModifier);
    for (const Qt::Key key : {Qt::Key_9, Qt::Key_8, Qt::Key_7})
        QTest::keyClick(m_pWindow.get(), key);
    // The 7 is refused because the field is full. The number is still 98 here, since the limit of
    // 3 is not applied while typing.
    EXPECT_EQ(QQmlProperty::read(pField, "text").toString(), "98");
    // Leaving the field commits the number: 98 becomes 3, and the field's own text is corrected as
    // well.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick.currentPickCount() == 3; }));
    EXPECT_EQ(QQmlProperty::read(pField, "text").toString(), "3");
    // Zero and minus by clicks.
    click(pickItem(0, "minusButton"));
    // One less than the 3 the field was brought down to.
    EXPECT_EQ(pick.currentPickCount(), 2u);
    click(pickItem(0, "zeroButton"));
    EXPECT_EQ(pick.currentPickCount(), 0u);
    // Escape closes without a choice.
    QSignalSpy picked(&pick, &TDailyRewardPickItemsDialogController::itemsPicked);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pick.isShown(); }));
    // The spy was set up just before the key, so 0 means that Escape itself emitted no pick.
    EXPECT_EQ(picked.count(), 0);
}

// Sets the amounts on the row objects directly, which gets past the limits of the buttons and the
// field. The controller's own sums must then hold without help from the page.
TEST_F(RewardWallPages, SumsPastThePickCountOrTheCapacityLetNothingThrough)
{
    storeWall(true);
    auto& pick = m_pWall->pickItemsDialog();
    m_pWall->collectRewardButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick.dialogItem() != nullptr; }));
    const auto objects = pick.objectToPickModel();
    ASSERT_EQ(objects.size(), 2);
    // The model follows the reward's order, so the first object is the rune and the second the
    // vial.
    auto* pRunes = qobject_cast<dailyreward::TQmlObjectToPick*>(objects[0]);
    auto* pVials = qobject_cast<dailyreward::TQmlObjectToPick*>(objects[1]);
    QSignalSpy picked(&pick, &TDailyRewardPickItemsDialogController::itemsPicked);
    QSignalSpy closed(&pick, &TDialogControllerBase::dialogClosed);
    // Each case gives two amounts and a capacity, with the answer expected from them. Confirming
    // needs a sum of exactly 3 and a weight within the capacity: 2 and 1 weigh 1500, which fits
    // 150000 but not 1499. `left` is unsigned and stops at 0 when the sum is too high, so 4 of 3
    // leaves 0 and 1 + 1 leaves 1.
    const struct
    {
        uint runes;
        uint vials;
        quint32 capacity;
        bool canConfirm;
        uint left;
    } cases[] = {
        {2, 1, 150000, true, 0},    {2, 1, 1499, false, 0}, // 15.00 oz against 14.99
        {3, 1, 150000, false, 0},                           // 4 of 3
        {255, 1, 150000, false, 0},                         // 256 of 3, which would wrap to 0
        {1, 1, 150000, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runes);
        // The capacity changes while the dialog is open, so it has to be looked up at each check
        // and not once at opening.
        m_pSession->playerData->setFreeCapacity(c.capacity);
        pRunes->setAmount(c.runes);
        pVials->setAmount(c.vials);
        EXPECT_EQ(pick.canConfirm(), c.canConfirm);
        EXPECT_EQ(pick.pickCountLeft(), c.left);
        // The sum is reported as it is, not cut to the pick count: 255 + 1 reads 256.
        EXPECT_EQ(pick.currentPickCount(), c.runes + c.vials);
        if (!c.canConfirm) {
            // Calls the slot although the button would be disabled, to show that the slot refuses
            // by itself.
            pick.okButtonClicked();
            EXPECT_EQ(picked.count(), 0);
        }
    }
    // Back to the pick of the right count that is one hundredth of an ounce too heavy, 1500
    // against 1499, so only the weight stands in the way.
    m_pSession->playerData->setFreeCapacity(1499);
    pRunes->setAmount(2);
    pVials->setAmount(1);
    EXPECT_TRUE(pick.isTooHeavy());
    EXPECT_EQ(pick.capacity(), "14.99");
    pick.closeButtonClicked();
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(closed.count(), 2);
    // Closing empties the model, so the two row pointers are not used beyond this point.
    EXPECT_TRUE(pick.objectToPickModel().isEmpty());
}

// A running streak says whether the jokers held protect it; a history line
// the support changed says so in its tooltip.
TEST_F(RewardWallPages, TheStreakSaysWhetherItIsProtectedAndSupportLinesSaySo)
{
    storeWall(false);
    // One joker needed and two held reads as protected.
    m_pStorage->setJokersNeededForCollecting(1);
    m_pStorage->setDailyRewardJokerAmount(2);
    QQuickItem* pPage = m_pWall->dialogItem();
    ASSERT_TRUE(wallItem("streakProtection")->isVisible());
    EXPECT_TRUE(showsText(pPage, QStringLiteral("streakProtection"), "text",
                          QStringLiteral("rewardwall_reward_streak_protected")));
    // With as many held as needed, the streak already reads as not protected. The page follows the
    // storage at once, without being opened again.
    m_pStorage->setDailyRewardJokerAmount(1);
    EXPECT_TRUE(showsText(pPage, QStringLiteral("streakProtection"), "text",
                          QStringLiteral("rewardwall_reward_streak_not_protected")));
    // A running streak's bar is orange, without a tick or a lock.
    QQuickItem* pBar = wallItem("streakProgress");
    // Checked for null once here, because the lines below use these items without asking.
    for (const char* pName : {"streakCheckMark", "streakLock", "streakIcon"})
        ASSERT_NE(wallItem(pName), nullptr) << pName;
    EXPECT_EQ(pBar->property("fillColor").value<QColor>(), QColor(QStringLiteral("#d08020")));
    EXPECT_FALSE(wallItem("streakCheckMark")->isVisible());
    EXPECT_FALSE(wallItem("streakLock")->isVisible());
    // A frozen streak swaps the orange bar for another colour, shows the lock and drops the line
    // about protection.
    m_pStorage->setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::Frozen);
    EXPECT_FALSE(wallItem("streakProtection")->isVisible());
    EXPECT_TRUE(wallItem("streakLock")->isVisible());
    EXPECT_NE(pBar->property("fillColor").value<QColor>(), QColor(QStringLiteral("#d08020")));
    // Before the first collect the tick shows in place of the lock.
    m_pStorage->setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::NeverCollected);
    EXPECT_TRUE(wallItem("streakCheckMark")->isVisible());
    EXPECT_FALSE(wallItem("streakLock")->isVisible());
    m_pStorage->setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::Frozen);
    // The medal follows the streak's length at each threshold.
    const std::vector<std::pair<std::uint16_t, const char*>> medals = {{24, "default"}, {25, "bronze"}, {49, "bronze"},
                                                                       {50, "silver"},  {99, "silver"}, {100, "gold"}};
    // The lengths sit on both sides of each change: 24 and 25, 49 and 50, 99 and 100.
    for (const auto& [length, medal] : medals) {
        m_pStorage->setRewardStreakLength(length);
        // The length is read again when the wall's lists are rebuilt.
        m_pWall->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::RewardWallOpened));
        EXPECT_TRUE(wallItem("streakIcon")
                        ->property("source")
                        .toString()
                        .endsWith(QStringLiteral("icon-reward-streak-%1.png").arg(QLatin1String(medal))))
            << length;
        // 1 is `Image.Ready` in QML: the picture was found and loaded, so a wrong file name cannot
        // pass on its ending alone.
        EXPECT_EQ(wallItem("streakIcon")->property("status").toInt(), 1) << length;
    }

    m_pStorage->setDailyRewardHistory({{1799971200, dailyreward::EDailyRewardHistoryKind::SupportTool, "Reward 1", 1},
                                       {1799971300, dailyreward::EDailyRewardHistoryKind::Collection, "Reward 0", 0}});
    click(wallItem("historyButton"));
    // Waits for the second line, because both lines are read below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wallItem("historyEntry1") != nullptr; }));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("historyEntry0"), "tooltip",
                          QStringLiteral("rewardwall_history_changed_by_support_tooltip")));
    // An ordinary collection has an empty tooltip; the support text belongs to the other kind
    // alone.
    EXPECT_EQ(wallItem("historyEntry1")->property("tooltip").toString(), QString());
    EXPECT_TRUE(noQmlWarnings());
}

// A first look at a running streak with missed days and no jokers: every
// text stays inside the wall, the time left has its units, and the jokers
// needed read as a need beside the jokers held.
TEST_F(RewardWallPages, TheStreakTextsStayInsideTheWallWithUnitsAndTheJokersNeeded)
{
    // No jokers are given, so two are needed and none held.
    m_pStorage->setJokersNeededForCollecting(2);
    storeWall(false);
    // Must follow `storeWall`, which writes its own expiry of two hours. The text is expected to
    // show 738 hours and 36 minutes: the hours are not turned into days, and the 30 seconds are
    // dropped.
    m_pStorage->setRewardStreakExpiryTime(static_cast<std::uint32_t>(now + 738 * 3600 + 36 * 60 + 30));
    QQuickItem* pPage = m_pWall->dialogItem();
    // The wall's clock reads the new expiry at its next tick.
    const auto showsTimeLeft = [&] {
        // Gives a result that carries its own explanation, so the same check can serve as the
        // polled condition and as the final message.
        return showsText(pPage, QStringLiteral("streakTimeLeft"), "text",
                         QStringLiteral("rewardwall_reward_streak_running_hover_text"),
                         {qtTrId("time_hours_and_minutes_short").arg(738).arg(36)});
    };
    // When the wait runs out, the check itself says what the page shows.
    if (!QTest::qWaitFor([&] { return static_cast<bool>(showsTimeLeft()); }))
        EXPECT_TRUE(showsTimeLeft());
    waitForFrames();
    for (const char* pName : {"streakCaption", "streakTimeLeft", "streakState", "streakProtection", "jokerPrice"}) {
        SCOPED_TRACE(pName);
        QQuickItem* pItem = wallItem(pName);
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(pItem->isVisible());
        // `contentWidth` is the width the text really takes up. It goes past the item's `width`
        // when a line is not wrapped, which the item's own size would hide.
        const qreal shownWidth = pItem->property("contentWidth").toReal();
        EXPECT_LE(shownWidth, pItem->width()) << "the text wraps in its width";
        // Maps the right end of the text into the page, so the offsets of the parents count too,
        // and leaves 12 pixels free at the wall's edge.
        EXPECT_LE(pItem->mapToItem(pPage, QPointF(shownWidth, 0)).x(), pPage->width() - 12);
    }
    EXPECT_TRUE(showsText(pPage, QStringLiteral("streakState"), "text",
                          QStringLiteral("rewardwall_reward_streak_running_was_protected")));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("streakProtection"), "text",
                          QStringLiteral("rewardwall_reward_streak_not_protected")));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("jokerPrice"), "text", QStringLiteral("rewardwall_jokers_needed"),
                          {QStringLiteral("2")}));
    EXPECT_EQ(wallItem("jokerBalance")->property("text").toString(),
              qtTrId("currency_view_daily_reward_joker_tooltip") + ": 0");
    // Past the most the wall counts, and an expired streak says only so.
    m_pStorage->setJokersNeededForCollecting(4);
    // The need is shown up to 3; 4 turns into ">3".
    EXPECT_TRUE(showsText(pPage, QStringLiteral("jokerPrice"), "text", QStringLiteral("rewardwall_jokers_needed"),
                          {QStringLiteral(">3")}));
    m_pStorage->setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::Expired);
    EXPECT_TRUE(showsText(pPage, QStringLiteral("streakTimeLeft"), "text", QStringLiteral("expired")));
}

// The tooltip of a fixed reward lists its contents with bullets its styled
// text can show; "&bull;" was warned about at every opening under the mouse.
TEST_F(RewardWallPages, AFixedRewardsTooltipShowsItsBulletsWithoutWarnings)
{
    // Static for the same reason as the list of page warnings above: the handler cannot capture.
    static QStringList styledTextWarnings;
    styledTextWarnings.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("StyledText")))
            styledTextWarnings << message;
        if (previous != nullptr)
            previous(type, context, message);
    });
    storeWall(false);
    QQuickItem* pSlot = wallItem("reward0");
    ASSERT_NE(pSlot, nullptr);
    waitForFrames();
    // Scene coordinates are the window's coordinates, so the middle of the slot can be passed to
    // the mouse move as it is.
    QTest::mouseMove(m_pWindow.get(), pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint());
    const QString wildcards = qtTrId("rewardwall_daily_prey_wildcard").arg(2);
    // Walks the whole window and not just the wall, since a tooltip is shown in the window's
    // overlay and is no child of the slot. It looks for a visible text with the wildcard line, by
    // class name because `QQuickText` is a private Qt class.
    const auto shownTip = [&]() -> QQuickItem* {
        std::vector<QQuickItem*> items{m_pWindow->contentItem()};
        while (!items.empty()) {
            QQuickItem* pItem = items.back();
            items.pop_back();
            if (pItem->isVisible() && pItem->property("text").toString().contains(wildcards) &&
                pItem->inherits("QQuickText"))
                return pItem;
            const auto children = pItem->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return nullptr;
    };
    // The result is kept so that the old handler is back in place before a failing assertion can
    // leave the test.
    const bool shown = QTest::qWaitFor([&] { return shownTip() != nullptr; });
    qInstallMessageHandler(previous);
    ASSERT_TRUE(shown);
    // The bullet has to arrive as the character itself, directly before the line and one space.
    EXPECT_TRUE(shownTip()->property("text").toString().contains(QStringLiteral("\u2022 ") + wildcards));
    EXPECT_EQ(styledTextWarnings.join(QLatin1Char('\n')).toStdString(), "");
}

// A hover tooltip leaves Escape to the wall: the first one closes it.
TEST_F(RewardWallPages, EscapeWhileARewardsTooltipShowsClosesTheWall)
{
    storeWall(false);
    waitForFrames();
    // Without a tooltip on show the test would say nothing about which of the two takes the key.
    ASSERT_TRUE(hoverUntilToolTipShows(wallItem("reward0")));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pWall->isShown()) << "the first Escape only closed the tooltip";
}

// The wall's hover texts wrap at a reading width: the streak's and the
// bonuses' texts ran across the whole window in one line. Their ground is
// darker than the grey of the reward that does not apply, so that the light
// grey of the one that does stands out.
TEST_F(RewardWallPages, HoverTextsWrapAtAReadingWidthInsteadOfSpanningTheWindow)
{
    m_pStorage->setMaxFreeRewardStreakLength(7);
    m_pStorage->setRewardStreakLength(3);
    for (const char* pBonus : {"Mana points regeneration", "Soul points regeneration", "Stamina regeneration",
                               "Double regeneration while resting at a reward shrine"})
        m_pStorage->addRestingAreaBonus(1, QString::fromLatin1(pBonus));
    storeWall(false);
    waitForFrames();
    // The first shown item under pRoot of the class.
    const auto shownUnder = [](QQuickItem* pRoot, const char* pClass) -> QQuickItem* {
        // Depth first with its own list. The opacity test leaves out items that count as visible
        // but are fully transparent.
        std::vector<QQuickItem*> items{pRoot};
        while (!items.empty()) {
            QQuickItem* pItem = items.back();
            items.pop_back();
            if (pItem->isVisible() && pItem->inherits(pClass) && pItem->opacity() > 0)
                return pItem;
            const auto children = pItem->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return nullptr;
    };
    // Matches a popup of any kind, so no other popup may be open while this runs.
    const auto shownTip = [&] { return shownUnder(m_pWindow->contentItem(), "QQuickPopupItem"); };
    constexpr qreal readingWidth = 400; // half the test window
    for (const char* pName : {"streakLength", "streakState", "jokerPrice", "bonus0", "reward0"}) {
        SCOPED_TRACE(pName);
        // Leaves the previous item and waits until its tooltip is gone; otherwise the search could
        // find the old one and measure that instead.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownTip() == nullptr; }));
        ASSERT_TRUE(hoverUntilToolTipShows(wallItem(pName)));
        QQuickItem* pTip = shownTip();
        ASSERT_NE(pTip, nullptr);
        EXPECT_LE(pTip->width(), readingWidth);
        // Wrapped, every line still shows: the text fits the box's width and
        // the box is as tall as the lines.
        const QQuickItem* pText = shownUnder(pTip, "QQuickText");
        ASSERT_NE(pText, nullptr);
        EXPECT_FALSE(pText->property("text").toString().isEmpty());
        // One pixel of room for rounding between the measured text and the item's width.
        EXPECT_LE(pText->property("contentWidth").toReal(), pText->width() + 1);
        EXPECT_GE(pTip->height(), pText->property("contentHeight").toReal());
        const QQuickItem* pGround = shownUnder(pTip, "QQuickRectangle");
        ASSERT_NE(pGround, nullptr);
        // The grey has lightness 112, so the ground must be at 111 or below.
        EXPECT_LT(pGround->property("color").value<QColor>().lightness(), QColor(0x70, 0x70, 0x70).lightness());
    }
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(RewardWallPages, TheWallClosesOnTheServersWordAndShowsTheHistoryOnRequest)
{
    storeWall(false);
    // The entry is already stored, so the list can show it without an answer to the request that
    // the click publishes.
    m_pStorage->setDailyRewardHistory({{1799971200, dailyreward::EDailyRewardHistoryKind::Collection, "Reward 0", 0}});
    click(wallItem("historyButton"));
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{237}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wallItem("historyEntry0") != nullptr; }));
    m_pWall->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::RewardWallClosed));
    // Closing takes effect within the call: the page is gone and the list of rewards is emptied
    // with it.
    EXPECT_EQ(m_pWall->dialogItem(), nullptr);
    EXPECT_TRUE(m_pWall->dailyRewards().isEmpty());
}

} // namespace
} // namespace orvan::gamewindow::test
