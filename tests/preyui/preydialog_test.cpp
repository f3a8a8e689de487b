// The prey dialog on its real pages over a session fed the stand-in's prey
// bytes: when it refuses to open, what it asks for when it opens, its tabs
// and keys, the confirmations of paid actions and the grid choice.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "preysession.h"

#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyhuntingtaskspagecontroller.h"
#include "preyui/preypreypagecontroller.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <functional>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using input::EGameActionType;
using TTab = TPreyDialogController::EDialogTab;

// Drives a real TPreyDialogController over a test session. The tests push server bytes or set
// storage values on the session, open the dialog through a game action, and read the result from
// three places: the controllers' state, the QML items, and the actions collected in m_Published.
// No action is carried out here, so a published request changes no storage; a test that needs the
// effect sets it itself.
class PreyDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the engine and the root item handed to the dialog on the next line
        // are its work.
        TGraphicsDialogTest::SetUp();
        m_pDialog = std::make_unique<TPreyDialogController>(nullptr, m_pEngine.get(), root());
        // Connected before the session is handed over, so an action published during the handover
        // is recorded too.
        QObject::connect(m_pDialog.get(), &TPreyDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        QObject::connect(m_pSession->preyProtocolMessageHandler.get(),
                         &prey::TPreyProtocolMessageHandler::sendPreyAction,
                         [this](const orvan::protobuf::protocol::GameclientMessagePreyAction&) { ++m_PreyRequests; });
        m_pDialog->onGameSessionChanged(m_pSession);
    }
    void TearDown() override
    {
        // The dialog was built on the raw engine pointer and the root item, so it has to go before
        // the base tears its part down.
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    // Takes the route of the game action rather than calling showDialog, so the refusals and the
    // page mapping are tested as well. Page 0 is the prey creatures tab, page 1 the hunting tasks;
    // another number leaves the dialog as it was.
    void open(qint32 page) { m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(page)); }

    // Opens the hunting-tasks page: its controller, and its first slot or null.
    TSinglePreyHuntingTaskController* openFirstTaskSlot(TPreyHuntingTasksPageController*& pTasks)
    {
        open(1);
        pTasks = qobject_cast<TPreyHuntingTasksPageController*>(m_pDialog->huntingTasksPageController());
        // The null check has to come before taskSlots() is called. On the empty-list path pTasks
        // is already set although null is returned, so callers assert on the returned slot before
        // they use either pointer.
        if (pTasks == nullptr || pTasks->taskSlots().isEmpty())
            return nullptr;
        return qobject_cast<TSinglePreyHuntingTaskController*>(pTasks->taskSlots().front());
    }

    // Types in the order of publication, as plain ints, so that one comparison checks number,
    // order and kind together; an empty list means nothing was published.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }

    // Reads the text from the QML item, thus what the player would see. A question that is not on
    // screen has no item and gives an empty string, so a missing dialog fails the comparison
    // instead of crashing the test.
    static QString messageOf(TMessageDialogController& dialog)
    {
        return dialog.dialogItem() ? dialog.dialogItem()->property("message").toString() : QString();
    }

    // Waits until the window has drawn twice, so that clicks reach the page.
    void waitForFrames()
    {
        // The spy starts counting here, so frames drawn earlier do not count.
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // Asked for on each poll: a scene in which nothing changes draws no new frame by
            // itself, and the count would stand still until the wait times out.
            m_pWindow->update();
            return frames.count() > 1;
        }));
    }

    // Shared, because tests hand over the same session again, replace it by a fresh one or take it
    // away with null.
    std::shared_ptr<prey::test::TPreySession> m_pSession = std::make_shared<prey::test::TPreySession>();
    std::unique_ptr<TPreyDialogController> m_pDialog;
    // Grows over the whole test. Opening the dialog already publishes balance requests, so a test
    // that counts actions clears this just before the step it measures.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    int m_PreyRequests = 0;
};

TEST_F(PreyDialog, ItRefusesToOpenBeforeTheMainLandAndBeforeEverySlotIsKnown)
{
    m_pSession->playerData->setReachedMain(false);
    // The whole entry data arrives, so the slots are known and the missing main land is the one
    // reason left to refuse.
    m_pSession->deliverWorldEntry();
    open(0);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(messageOf(m_pDialog->infoDialog()), qtTrId("prey_need_to_reach_main_text"));
    // A refused opening does not even ask for the balances.
    EXPECT_TRUE(m_Published.empty());

    // The second refusal: this session gets only two prey messages, which leaves a slot unknown.
    // It is told in the status line, not in a dialog.
    auto pFresh = std::make_shared<prey::test::TPreySession>();
    pFresh->deliver(prey::test::preyActiveRat);
    pFresh->deliver(prey::test::preyGridOfNine);
    m_pDialog->onGameSessionChanged(pFresh);
    open(0);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Exactly one action, the status line; a balance request beside it would mean the opening had
    // gone on past the check.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Published.front());
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getText(), qtTrId("prey_information_not_available"));
}

TEST_F(PreyDialog, EachOpeningAsksForTheFourBalancesAndShowsTheAskedTab)
{
    m_pSession->deliverWorldEntry();
    open(1);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->activeTab(), TTab::HuntingTasks);
    // The dialog is still open here, so this switches the tab of a shown dialog, and it has to ask
    // for the balances again.
    open(0);
    EXPECT_EQ(m_pDialog->activeTab(), TTab::PreyCreatures);
    std::vector<int> resources;
    // Other kinds of action are skipped, so the list below holds the requested resources alone, in
    // their order.
    for (const auto& pAction : m_Published)
        if (const auto pRequest = std::dynamic_pointer_cast<input::TGameActionRequestResourceBalance>(pAction))
            resources.push_back(pRequest->getValue());
    // Four requests for open(1) and the same four for open(0), eight in all. A cached or skipped
    // second round would leave only the first half.
    EXPECT_EQ(resources, (std::vector<int>{0, 1, 10, 50, 0, 1, 10, 50}));

    // An unknown page is ignored; an unknown tab opens without a page.
    open(2);
    EXPECT_EQ(m_pDialog->activeTab(), TTab::PreyCreatures);
    m_pDialog->showDialog(static_cast<TTab>(3));
    EXPECT_EQ(m_pDialog->activeTab(), TTab::NoTabInitialState);
    EXPECT_NE(m_pDialog->dialogItem(), nullptr);
}

// The bottom row's wildcards and tokens are bare numbers beside icons: each
// tip names its currency.
TEST_F(PreyDialog, TheBalancesBesideTheStoreButtonNameTheirCurrencies)
{
    m_pSession->deliverWorldEntry();
    open(1);
    QQuickItem* pDialog = m_pDialog->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("balanceTooltip_PreyWildcards"), "text",
                          QStringLiteral("currency_view_preywildcard_tooltip")));
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("balanceTooltip_PreyHuntingTaskTokens"), "text",
                          QStringLiteral("currency_view_preyhuntingtasktokens_tooltip")));
    // Compares with the displayed words, not with a text id, so a change of the English wording
    // has to be made here too.
    EXPECT_EQ(findItem(pDialog, QStringLiteral("balanceTooltip_PreyHuntingTaskTokens"))->property("text").toString(),
              QStringLiteral("hunting task tokens"));
    // The store button beside them says what it is for, when the pointer
    // rests on it (its click area must not take the hover from the tip).
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("getMorePreyWildcardsTooltip"), "text",
                          QStringLiteral("prey_get_more_prey_wildcards_tooltip")));
    QQuickItem* pStoreTip = findItem(pDialog, QStringLiteral("getMorePreyWildcardsTooltip"));
    ASSERT_NE(pStoreTip, nullptr);
    // The tip's place in the scene is needed for the mouse moves, and it is settled only once the
    // page has been laid out and drawn.
    waitForFrames();
    // Two moves, the first 10 pixels left of the tip and the second inside it, so that the pointer
    // crosses the edge and a hover really begins.
    QTest::mouseMove(m_pWindow.get(), pStoreTip->mapToScene(QPointF(-10, 10)).toPoint());
    QTest::mouseMove(m_pWindow.get(), pStoreTip->mapToScene(QPointF(10, 10)).toPoint());
    // Polled for up to five seconds, since a tooltip need not appear in the same moment as the
    // hover.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pStoreTip->property("tooltipVisible").toBool(); }, 5000));
    EXPECT_TRUE(noQmlWarnings());
}

// Both store buttons for more wildcards, the dialog's (pressed on its page,
// on either tab) and the prey page's, open the store at the wildcard offer.
TEST_F(PreyDialog, BothStoreButtonsOpenTheStoreAtTheWildcardOffer)
{
    store::TStoreOpenParameters atTheWildcards;
    atTheWildcards.kind = 3;
    atTheWildcards.kind1Value = -1;
    atTheWildcards.kind3Value = 1;
    // Checks the store actions gathered since m_Published was last cleared. An ASSERT inside a
    // lambda leaves only the lambda, so after a failure the test goes on with the next button; the
    // label tells which one failed.
    const auto expectOpensAtTheWildcards = [&](const char* button) {
        std::vector<std::shared_ptr<input::TGameActionOpenStore>> stores;
        for (const auto& pAction : m_Published)
            if (const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(pAction))
                stores.push_back(pStore);
        // Exactly one: a button wired twice would open the store twice and give 2 here.
        ASSERT_EQ(stores.size(), 1u) << button;
        EXPECT_EQ(stores[0]->type(), 219) << button;
        const store::TStoreOpenParameters parameters = stores[0]->getParameters();
        EXPECT_EQ(parameters.kind, 3) << button;
        EXPECT_EQ(parameters.kind3Value, 1) << button << ": the wildcard offer's deep link";
        EXPECT_EQ(parameters.kind1Value, -1) << button;
        EXPECT_TRUE(parameters.firstText.isEmpty() && parameters.secondText.isEmpty()) << button;
        EXPECT_EQ(parameters.offerId, 0u) << button;
        // The single fields are checked above so that a failure names the wrong one; this
        // comparison of the whole catches a field that the lines above leave out.
        EXPECT_TRUE(parameters == atTheWildcards) << button;
    };

    m_pSession->deliverWorldEntry();
    for (const qint32 page : {0, 1}) {
        SCOPED_TRACE(page);
        open(page);
        ASSERT_NE(m_pDialog->dialogItem(), nullptr);
        waitForFrames();
        // Without this, the pass for page 1 would still hold the store action of page 0 and count
        // two.
        m_Published.clear();
        clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("getMorePreyWildcardsButton")));
        expectOpensAtTheWildcards("the dialog's store button");
    }

    auto* pPreyPage = qobject_cast<TPreyPreyPageController*>(m_pDialog->preyPageController());
    ASSERT_NE(pPreyPage, nullptr);
    m_Published.clear();
    // Calls the page's handler directly. The loop ended on the hunting tasks tab, so the prey page
    // is not the one shown; its controller exists all the same.
    pPreyPage->getMorePreyWildcardsClicked();
    expectOpensAtTheWildcards("the prey page's store button");
}

TEST_F(PreyDialog, TabShiftTabAndEscapeWorkWithoutAClick)
{
    m_pSession->deliverWorldEntry();
    open(0);
    waitForFrames();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // Key events go to the item with the active focus, so the dialog must have taken it by itself
    // before the first key is sent. No click has helped it up to here, which is the point of the
    // test.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_pDialog->dialogItem()->hasActiveFocus(); }, 5000));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Tab);
    EXPECT_EQ(m_pDialog->activeTab(), TTab::HuntingTasks);
    EXPECT_NE(findItem(root(), QStringLiteral("preyHuntingTasksPage")), nullptr);
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier set; Key_Tab with
    // Shift would not be what a real keyboard delivers.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_pDialog->activeTab(), TTab::PreyCreatures);
    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Closing also forgets the tab, so the next opening starts from the asked page and not from
    // the last one.
    EXPECT_EQ(m_pDialog->activeTab(), TTab::NoTabInitialState);
}

// The way a player gets there: the tab chosen by a click, a click into the
// page (its search field takes the keyboard), then Escape closes the dialog
// on either tab; on the game screen the chat line had the keyboard before.
TEST_F(PreyDialog, EscapeClosesEitherTabAfterClicksIntoTheDialog)
{
    m_pSession->deliverWorldEntry();
    QQuickItem* pChatLine = nullptr;
    {
        QQmlComponent component(m_pEngine.get());
        component.setData("import QtQuick 2.15; TextInput { width: 100; height: 20 }", QUrl());
        pChatLine = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(pChatLine, nullptr);
        // Sets only the visual parent, which puts the item into the scene but does not own it;
        // hence the delete at the end of the test.
        pChatLine->setParentItem(root());
    }
    for (const int tab : {int(TTab::PreyCreatures), int(TTab::HuntingTasks)}) {
        SCOPED_TRACE(tab);
        // Repeated in each pass, since the dialog took the keyboard in the pass before. Each
        // opening thus has to win the focus from another text field.
        pChatLine->forceActiveFocus();
        // Opens on the prey tab in both passes, so the first pass clicks the tab that is already
        // active and the second one really switches.
        open(0);
        waitForFrames();
        ASSERT_NE(m_pDialog->dialogItem(), nullptr);
        clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("tab_%1").arg(tab)));
        ASSERT_EQ(int(m_pDialog->activeTab()), tab);
        waitForFrames();
        // Clicks the first visible text field on the page, if there is one, and stops there. The
        // class is asked for by name because QQuickTextInput is not part of Qt's public C++
        // interface.
        for (QQuickItem* pItem : m_pDialog->dialogItem()->findChildren<QQuickItem*>()) {
            if (pItem->isVisible() && pItem->inherits("QQuickTextInput")) {
                clickItem(pItem);
                break;
            }
        }
        // A new spy per pass, so the expected count stays 1 instead of adding up.
        QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
        QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    }
    delete pChatLine;
}

TEST_F(PreyDialog, ABonusRerollAsksAccordingToTheWildcards)
{
    m_pSession->deliverWorldEntry();
    // The price against which the three cases are set: 5 wildcards pay it exactly and get the
    // "last" text, 1234 leave a rest and are shown as "1,234", and 4 are one short, so the dialog
    // only informs and has nothing to confirm.
    m_pSession->preyStorage->setBonusRerollPrice(5);
    open(0);
    auto& page = m_pDialog->preyPage();
    const struct
    {
        std::uint32_t wildcards;
        QString text;
        bool confirms;
    } cases[] = {
        {5,
         qtTrId("prey_confirm_use_prey_wildcard_last")
             .arg(QStringLiteral("5"), qtTrId("currency_view_preywildcard_tooltip")),
         true},
        {1234,
         qtTrId("prey_confirm_use_prey_wildcard")
             .arg(QStringLiteral("5"), QStringLiteral("1,234"), qtTrId("currency_view_preywildcard_tooltip")),
         true},
        {4, qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(qtTrId("currency_view_preywildcard_tooltip")),
         false},
    };
    for (const auto& c : cases) {
        m_pSession->preyStorage->setPreyWildcardAmount(c.wildcards);
        m_Published.clear();
        page.onRequestBonusReroll(0);
        EXPECT_EQ(messageOf(page.bonusRerollDialog()), c.text) << c.wildcards;
        // Return triggers the dialog's default button: yes, or the lone cancel.
        page.bonusRerollDialog().onDialogReturnKeyPressed();
        // 202 is the type of the bonus reroll action. With 4 wildcards the same Return must
        // publish nothing.
        EXPECT_EQ(publishedTypes(), c.confirms ? std::vector<int>{202} : std::vector<int>{}) << c.wildcards;
    }
}

TEST_F(PreyDialog, AListRerollIsFreeOrPaidAgainstTheGold)
{
    m_pSession->deliverWorldEntry();
    open(0);
    auto& page = m_pDialog->preyPage();
    // The page fills its list after the opening; the requests below name slots 0 and 1, so all
    // three entries are waited for.
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.preyList().size() == 3; }, 5000));
    // Slot 1 rerolls for free; slot 0's free reroll is 1200 s away.
    m_pSession->playerData->setBankGold(0);
    page.onRequestListReroll(1);
    EXPECT_EQ(messageOf(page.listRerollDialog()), qtTrId("prey_confirm_list_reroll_free"));

    m_pSession->playerData->setBankGold(1500);
    // Gold equal to the price is enough: 1500 against 1500 still gives the normal question. Both
    // arguments read the same here, so the next case uses 23456 to tell their order.
    page.onRequestListReroll(0);
    EXPECT_EQ(messageOf(page.listRerollDialog()),
              qtTrId("prey_confirm_list_reroll_normal").arg(QStringLiteral("1,500"), QStringLiteral("1,500")));
    // The price first, then the gold the player holds.
    m_pSession->playerData->setBankGold(23456);
    page.onRequestListReroll(0);
    EXPECT_EQ(messageOf(page.listRerollDialog()),
              qtTrId("prey_confirm_list_reroll_normal").arg(QStringLiteral("1,500"), QStringLiteral("23,456")));
    // One coin short, and the text changes. Its arguments come the other way round: the gold held
    // first, then the price.
    m_pSession->playerData->setBankGold(1499);
    page.onRequestListReroll(0);
    EXPECT_EQ(messageOf(page.listRerollDialog()),
              qtTrId("prey_confirm_list_reroll_not_possible").arg(QStringLiteral("1,499"), QStringLiteral("1,500")));
}

TEST_F(PreyDialog, AConfirmationPublishesForTheLatestRequest)
{
    m_pSession->deliverWorldEntry();
    m_pSession->preyStorage->setPreyWildcardAmount(10);
    open(0);
    auto& page = m_pDialog->preyPage();
    page.onRequestBonusReroll(0);
    // The second request replaces the slot of the first, although it asks a different question.
    // The page keeps one requested slot for all its confirmations, so confirming the bonus reroll
    // now publishes slot 2 and not slot 0.
    page.onRequestChoosePrey(2);
    m_Published.clear();
    page.onConfirmBonusReroll();
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pAction = std::dynamic_pointer_cast<input::TGameActionPreySystem>(m_Published.front());
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getPreySlot(), 2);
}

// Each confirmation publishes its own action for the slot asked about; the
// two automatic extensions differ only in the extend type they carry.
TEST_F(PreyDialog, EachConfirmationPublishesItsActionForTheRequestedSlot)
{
    m_pSession->deliverWorldEntry();
    open(0);
    auto& page = m_pDialog->preyPage();
    using TPage = TPreyPreyPageController;
    // An extendType of -1 stands for an action that carries none. The last two rows share type
    // 203, so only the values 1 and 2 tell them apart.
    const struct
    {
        const char* name;
        void (TPage::*confirm)();
        int type;
        int extendType;
    } cases[] = {
        {"bonus reroll", &TPage::onConfirmBonusReroll, 202, -1},
        {"list reroll", &TPage::onConfirmListReroll, 200, -1},
        {"prey choice", &TPage::onConfirmChoosePrey, 204, -1},
        {"automatic bonus reroll", &TPage::onConfirmEnableAutoRerollBonus, 203, 1},
        {"prey lock", &TPage::onConfirmEnableLockPrey, 203, 2},
    };
    for (const auto& c : cases) {
        // The same request serves all five rows: it only sets the requested slot to 1, which every
        // confirmation reads. The handlers are then called directly, without their own question
        // having been asked.
        page.onRequestBonusReroll(1);
        m_Published.clear();
        (page.*c.confirm)();
        ASSERT_EQ(publishedTypes(), std::vector<int>{c.type}) << c.name;
        const auto pAction = std::dynamic_pointer_cast<input::TGameActionPreySystem>(m_Published.front());
        ASSERT_TRUE(pAction) << c.name;
        EXPECT_EQ(pAction->getPreySlot(), 1) << c.name;
        // Null for the first three rows, whose actions are not of this class, and that turns into
        // the -1 of the table.
        const auto pExtend = std::dynamic_pointer_cast<input::TGameActionChangeAutoPreyExtendType>(pAction);
        EXPECT_EQ(pExtend ? pExtend->getOption() : -1, c.extendType) << c.name;
    }
}

// Asking for the extension a slot already has does nothing; switching it
// off costs nothing and goes at once; the other two ask first.
TEST_F(PreyDialog, AnAutomaticExtensionAsksOnlyForAChangeThatCosts)
{
    m_pSession->deliverWorldEntry();
    open(0);
    auto& page = m_pDialog->preyPage();
    using prey::EPreyAutomaticExtendType;
    m_Published.clear();
    // Slot 0 is not extending after the world entry, so this asks for what it already has.
    page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::NotExtending);
    EXPECT_EQ(publishedTypes(), std::vector<int>{});

    // Written into the storage directly, in place of the server's answer to such a change.
    m_pSession->preyStorage->setAutomaticExtendType(0, EPreyAutomaticExtendType::AutomaticBonusReroll);
    page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::AutomaticBonusReroll);
    EXPECT_FALSE(page.autoRerollDialog().isShown());
    EXPECT_EQ(publishedTypes(), std::vector<int>{});

    page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::NotExtending);
    EXPECT_FALSE(page.autoRerollDialog().isShown());
    EXPECT_FALSE(page.lockPreyDialog().isShown());
    // Sent without a question; option 0 is the value for not extending, beside 1 and 2 for the two
    // that cost.
    ASSERT_EQ(publishedTypes(), std::vector<int>{203});
    const auto pOff = std::dynamic_pointer_cast<input::TGameActionChangeAutoPreyExtendType>(m_Published.front());
    ASSERT_TRUE(pOff);
    EXPECT_EQ(pOff->getOption(), 0);
    EXPECT_EQ(pOff->getPreySlot(), 0);

    m_Published.clear();
    // The storage still says automatic bonus reroll, as the published switch-off was never carried
    // out. So this goes straight from one paid extension to the other, and that asks as well.
    page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::LockPrey);
    EXPECT_TRUE(page.lockPreyDialog().isShown());
    EXPECT_EQ(publishedTypes(), std::vector<int>{});

    // Each question names its own extension and its own price.
    m_pSession->preyStorage->setBonusRerollPrice(3);
    // The two prices differ, 3 and 7, so a question that took the other one's price fails on its
    // text.
    m_pSession->preyStorage->setChoosePreyPrice(7);
    // Needed for the next request: with the automatic reroll still stored it would be no change,
    // and no question would appear.
    m_pSession->preyStorage->setAutomaticExtendType(0, EPreyAutomaticExtendType::NotExtending);
    const QString text = qtTrId("prey_confirm_enable_auto_prey_extension_description");
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::AutomaticBonusReroll);
    EXPECT_EQ(messageOf(page.autoRerollDialog()), text.arg(qtTrId("prey_auto_reroll"), QStringLiteral("3"), currency));
    page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::LockPrey);
    EXPECT_EQ(messageOf(page.lockPreyDialog()), text.arg(qtTrId("prey_lock_prey"), QStringLiteral("7"), currency));
}

// A question a page asked goes when the dialog closes, the session's end
// among the ways: accepted later it would spend for a slot nobody sees, and
// after the next login in another character's session.
TEST_F(PreyDialog, ThePagesQuestionsGoWhenTheDialogCloses)
{
    int huntingTaskRequests = 0;
    QObject::connect(m_pSession->preyProtocolMessageHandler.get(),
                     &prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
                     [&huntingTaskRequests](const auto&) { ++huntingTaskRequests; });
    m_pSession->deliverWorldEntry();
    // Enough wildcards and gold for real questions. With too little of either, the texts that only
    // refuse would come up, and their Return publishes nothing anyway, so the test would prove
    // little.
    m_pSession->preyStorage->setPreyWildcardAmount(10);
    m_pSession->playerData->setBankGold(100000);
    using TPage = TPreyPreyPageController;
    // The requests take different arguments, so they are wrapped in functions; the dialogs are
    // reached by plain member pointers because their getters share one signature.
    const struct
    {
        const char* name;
        std::function<void(TPage&)> ask;
        TMessageDialogController& (TPage::*question)();
    } questions[] = {
        {"bonus reroll", [](TPage& page) { page.onRequestBonusReroll(0); }, &TPage::bonusRerollDialog},
        {"list reroll", [](TPage& page) { page.onRequestListReroll(0); }, &TPage::listRerollDialog},
        {"prey choice", [](TPage& page) { page.onRequestChoosePrey(2); }, &TPage::choosePreyDialog},
        {"automatic bonus reroll",
         [](TPage& page) {
             page.onRequestChangeAutoExtendType(0, prey::EPreyAutomaticExtendType::AutomaticBonusReroll);
         },
         &TPage::autoRerollDialog},
        {"prey lock",
         [](TPage& page) { page.onRequestChangeAutoExtendType(0, prey::EPreyAutomaticExtendType::LockPrey); },
         &TPage::lockPreyDialog},
    };
    // As the client hands a session over and lets it go.
    const auto beginSession = [this] {
        // The fixture's own session state comes first, then the dialog gets the session; the same
        // m_pSession is used again each time, so the amounts set above still hold.
        beginDialogSession();
        m_pDialog->onGameSessionChanged(m_pSession);
    };
    const auto endSession = [this] {
        endDialogSession();
        m_pDialog->onGameSessionChanged(nullptr);
    };
    for (const bool sessionEnds : {false, true}) {
        SCOPED_TRACE(sessionEnds ? "the session ends" : "the dialog is closed");
        // Each question gets its own opening and closing, so one that survives is named by the
        // trace and cannot be hidden by another.
        for (const auto& q : questions) {
            SCOPED_TRACE(q.name);
            if (sessionEnds)
                beginSession();
            open(0);
            auto& page = m_pDialog->preyPage();
            q.ask(page);
            TMessageDialogController& question = (page.*q.question)();
            // Without this the checks after the closing would also pass for a question that never
            // came up.
            ASSERT_TRUE(question.isShown());
            if (sessionEnds)
                endSession();
            else
                m_pDialog->close();
            EXPECT_FALSE(question.isShown());
            EXPECT_EQ(question.dialogItem(), nullptr);
            // A late Return, should the key still arrive, publishes nothing.
            m_Published.clear();
            question.onDialogReturnKeyPressed();
            EXPECT_EQ(publishedTypes(), std::vector<int>{});
        }

        // The last question of the loop ended the session, so a new one is needed before the
        // hunting tasks page can open.
        if (sessionEnds)
            beginSession();
        TPreyHuntingTasksPageController* pTasks = nullptr;
        auto* pSlot = openFirstTaskSlot(pTasks);
        ASSERT_NE(pSlot, nullptr);
        // Choosing all races costs too, so it brings up the page's question; the hunting tasks
        // share one message dialog instead of having one each.
        pSlot->selectAllRaces();
        ASSERT_TRUE(pTasks->messageDialog().isShown());
        if (sessionEnds)
            endSession();
        else
            m_pDialog->close();
        EXPECT_FALSE(pTasks->messageDialog().isShown());
        // Its accept, should it still come, sends nothing.
        emit pTasks->messageDialog().acceptClicked(false);
        // Counted over both passes and never reset, so a request sent in either of them shows
        // here.
        EXPECT_EQ(huntingTaskRequests, 0);
    }
}

// The hunting-task page's paid questions: each names its own price and, once
// accepted, sends its own action for the slot asked about.
TEST_F(PreyDialog, EachHuntingTaskQuestionNamesItsPriceAndSendsItsAction)
{
    namespace pp = orvan::protobuf::protocol;
    std::vector<pp::GameclientMessagePreyHuntingTaskAction> sent;
    QObject::connect(m_pSession->preyProtocolMessageHandler.get(),
                     &prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
                     [&sent](const pp::GameclientMessagePreyHuntingTaskAction& r) { sent.push_back(r); });
    m_pSession->deliverWorldEntry();
    // Four different prices, so a question that picks the wrong one shows a wrong number. The
    // reward reroll has to name 3 and the cancelling 1,700.
    m_pSession->preyHuntingTaskStorage->setPrices(100, 2, 1700, 3);
    // More than the 3 the reroll costs, so the normal text is expected and not the one for the
    // last wildcards.
    m_pSession->preyStorage->setPreyWildcardAmount(5);
    m_pSession->playerData->setBankGold(2500);
    TPreyHuntingTasksPageController* pTasks = nullptr;
    auto* pSlot = openFirstTaskSlot(pTasks);
    ASSERT_NE(pSlot, nullptr);
    const QString wildcards = qtTrId("currency_view_preywildcard_tooltip");
    // The signals are emitted by the first slot's controller but name slot 1, so the slot in the
    // sent message must come from the signal's argument. Only the start carries a race and the big
    // amount; the other rows expect 0 and false.
    const struct
    {
        const char* name;
        std::function<void()> ask;
        QString message;
        pp::EPreyHuntingTaskAction action;
        std::uint32_t race;
        bool bigAmount;
    } cases[] = {
        {"reward reroll", [pSlot] { emit pSlot->requestRerollReward(1); },
         qtTrId("prey_confirm_use_prey_wildcard").arg(QStringLiteral("3"), QStringLiteral("5"), wildcards),
         pp::PREY_HUNTING_TASK_REWARD_REROLL, 0, false},
        {"start", [pSlot] { emit pSlot->requestStartHunt(1, 77, true); }, qtTrId("preyhuntingtask_confirm_start_task"),
         pp::PREY_HUNTING_TASK_START_TASK, 77, true},
        {"cancel", [pSlot] { emit pSlot->requestCancelHunt(1); },
         qtTrId("preyhuntingtask_confirm_cancel_task").arg(QStringLiteral("1,700"), QStringLiteral("2,500")),
         pp::PREY_HUNTING_TASK_CANCEL_TASK, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.ask();
        ASSERT_TRUE(pTasks->messageDialog().isShown());
        EXPECT_EQ(messageOf(pTasks->messageDialog()), c.message);
        EXPECT_TRUE(sent.empty()) << "nothing goes before the answer";
        emit pTasks->messageDialog().acceptClicked(false);
        // An ASSERT, since the lines below read sent[0]; it also catches an accept that is still
        // connected to an earlier question and would send twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].slot(), 1u);
        EXPECT_EQ(sent[0].action(), c.action);
        EXPECT_EQ(sent[0].race_id(), c.race);
        EXPECT_EQ(sent[0].big_amount(), c.bigAmount);
    }
}

TEST_F(PreyDialog, AGridClickPublishesTheCellsIndexAndTheActiveSlotShowsItsBonus)
{
    m_pSession->deliverWorldEntry();
    open(0);
    waitForFrames();
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(root(), QStringLiteral("gridCell_4")) != nullptr; }, 5000));
    // Finding the cell only proves that it was created; the frames give it its final place,
    // without which the click below could miss.
    waitForFrames();
    QQuickItem* pBonusIcon =
        findItem(findItem(root(), QStringLiteral("singlePreyView_0")), QStringLiteral("bonusIcon"));
    ASSERT_NE(pBonusIcon, nullptr);
    EXPECT_EQ(pBonusIcon->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/prey-bonus-damage-boost.png")));

    clickItem(findItem(root(), QStringLiteral("gridCell_4")));
    QQuickItem* pConfirm =
        findItem(findItem(root(), QStringLiteral("singlePreyView_1")), QStringLiteral("confirmButton"));
    ASSERT_NE(pConfirm, nullptr);
    // The button is enabled by the choice of a cell, and the click on it would do nothing before
    // that.
    EXPECT_TRUE(QTest::qWaitFor([pConfirm] { return pConfirm->property("enabled").toBool(); }, 5000));
    m_Published.clear();
    clickItem(pConfirm);
    // One action and no question in between: the choice from the grid goes out at once, with the
    // slot of the view and the index of the clicked cell.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pSelect = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(m_Published.front());
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(pSelect->getPreySlot(), 1);
    EXPECT_EQ(pSelect->getListIndex(), 4);
}

// The box under the slots shows the whole hover text: it grows with a long
// one, and the page and the dialog with it, so no line runs over its frame.
TEST_F(PreyDialog, TheHoverTextFitsInsideItsBox)
{
    m_pSession->deliverWorldEntry();
    open(0);
    waitForFrames();
    QQuickItem* pSlot = nullptr;
    // The section is built by the page after the opening, so it is polled for; pSlot keeps the
    // item for the mouse move below.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSlot =
                findItem(findItem(root(), QStringLiteral("singlePreyView_0")), QStringLiteral("currentPreySection"));
            return pSlot != nullptr;
        },
        5000));
    waitForFrames();
    QQuickItem* pText = findItem(root(), QStringLiteral("preyHoverText"));
    ASSERT_NE(pText, nullptr);
    QTest::mouseMove(m_pWindow.get(), pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint());
    // The box is empty until the hover arrives, so waiting for any text is enough to know that it
    // did.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pText->property("text").toString().isEmpty(); }, 5000));
    // The active rat's text: the hunt, its time, its bonus and the bonus's description.
    QCoreApplication::processEvents();
    QQuickItem* pBox = pText->parentItem();
    const qreal contentHeight = pText->property("contentHeight").toReal();
    // Makes sure the text is long enough to test the growing; a short one would fit into a box of
    // fixed height as well.
    EXPECT_GT(contentHeight, 30.0) << "more than two lines";
    // The 8 pixels keep some room between the text and the frame.
    EXPECT_LE(contentHeight + 8, pBox->height());
    QQuickItem* pLoader = findItem(root(), QStringLiteral("pageLoader"));
    ASSERT_NE(pLoader, nullptr);
    // Heights alone would not do, as the box sits somewhere down the page: its lower edge is
    // mapped into the loader's coordinates and compared there. The next check does the same for
    // the loader inside the dialog, so the chain reaches from the text to the outer frame.
    EXPECT_LE(pBox->mapRectToItem(pLoader, QRectF(0, 0, pBox->width(), pBox->height())).bottom(), pLoader->height());
    QQuickItem* pDialog = m_pDialog->dialogItem();
    EXPECT_LE(pLoader->mapRectToItem(pDialog, QRectF(0, 0, pLoader->width(), pLoader->height())).bottom(),
              pDialog->height());
    // The dialog may grow with the text, but not beyond this height.
    EXPECT_LE(pDialog->height(), 768);
}

TEST_F(PreyDialog, WildcardsReadZeroAfterTheSessionEndedAndServerMessagesShowWhileClosed)
{
    // The dialog is never opened in this test: the wildcards and the server's message have to
    // arrive through the session alone.
    m_pSession->deliver(prey::test::preyWildcards);
    EXPECT_EQ(m_pDialog->preyWildcards(), 7);
    m_pSession->deliver(prey::test::preyErrorDialog);
    EXPECT_EQ(messageOf(m_pDialog->serverMessageDialog()), QStringLiteral("Not enough wildcards."));
    m_pDialog->onGameSessionChanged(nullptr);
    // The 7 belonged to the session that is gone; without one the controller must answer zero and
    // not the last value.
    EXPECT_EQ(m_pDialog->preyWildcards(), 0);
}

} // namespace
} // namespace orvan::gamewindow::test
