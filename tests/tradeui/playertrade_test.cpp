// The player trade widget on its page over a test session: the offered
// objects' slots, looks that stay inside the lists, closing, the lens help,
// and a window that keeps no options.
#include "dialogtestfixture.h"
#include "gamesession/testsession.h"
#include "graphicsdialogtest.h"
#include "lenshelpprobe.h"

#include "config/sidebaroptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/imageproviders.h"
#include "support/generatedappearances.h"
#include "support/widgetoptionssaving.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"
#include "tradeui/playertradecontroller.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>

#include <QTest>
#include <QUrl>
#include <functional>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// Gives each test its own session with the trade widget already attached to it. Tests act on the
// session's trade storage or on the widget, then read the page, the protocol handler's signals or
// m_Looks.
class PlayerTradeWidget : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the controller made below is given the engine
        // and the root item.
        TGraphicsDialogTest::SetUp();
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(orvan::test::makeMetaInfo());
        m_pWidget = std::make_unique<trade::TPlayerTradeController>(root(), m_pEngine.get());
        m_pWidget->setGameSession(m_pSession);
        // Every look request the handler emits lands in m_Looks, so a test can check that a
        // message went out, and also that none did.
        QObject::connect(m_pSession->getPlayerTradeProtocolMessageHandler().get(),
                         &trade::TPlayerTradeProtocolMessageHandler::sendLookTrade,
                         [this](const pp::GameclientMessageLookTrade& m) { m_Looks.push_back(m); });
    }
    void TearDown() override
    {
        // The order matters: the widget works with the session, the engine and the root item, so
        // it goes before all three. The global context menu, which one test builds on the same
        // engine and root, is dropped before the base tears those down; where no menu was set this
        // just stores null again.
        m_pWidget.reset();
        setGlobalContextMenu(nullptr);
        m_pSession.reset();
        TGraphicsDialogTest::TearDown();
    }

    // Returns count objects of one and the same type, so slots differ only by their position in
    // the list. A count of 0 gives an empty list.
    trade::TTradeObjects objects(int count) const
    {
        trade::TTradeObjects result;
        for (int index = 0; index < count; ++index)
            result.push_back(m_Services.m_pFactory->createObject(3031, {0, 0, 0}, appearances::TAnimationInfo{0}));
        return result;
    }

    orvan::test::TSessionServices m_Services;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
    std::unique_ptr<trade::TPlayerTradeController> m_pWidget;
    // Messages stay here in the order they were sent for the whole test. The newest is at the
    // back, and nothing clears the list between steps.
    std::vector<pp::GameclientMessageLookTrade> m_Looks;
};

TEST_F(PlayerTradeWidget, ACounterOfferOfThreeObjectsFillsSlotsZeroToTwo)
{
    // The two sides are set separately. The partner's name has to come from the counter offer, so
    // "Party Lumen" is expected below and not the name given with the own offer.
    const auto pStorage = m_pSession->getPlayerTradeStorage();
    pStorage->setOwnOffer(QStringLiteral("Aldo Vance"), objects(1));
    pStorage->setCounterOffer(QStringLiteral("Party Lumen"), objects(3));
    const QList<QObject*> counter = m_pWidget->counterOffer();
    // This is an ASSERT because the loop indexes the list; a shorter one would be read past its
    // end.
    ASSERT_EQ(counter.size(), 3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(counter[slot]->property("slotID").toUInt(), static_cast<uint>(slot));
    EXPECT_EQ(m_pWidget->tradePartnerName(), QStringLiteral("Party Lumen"));
    QQuickItem* pPage = m_pWidget->widgetQuickItem();
    ASSERT_NE(pPage, nullptr);
    // Slot items are named from zero, so the third object sits in "counterSlot2".
    EXPECT_NE(findItem(pPage, QStringLiteral("counterSlot2")), nullptr);
    QQuickItem* pAccept = findItem(pPage, QStringLiteral("acceptButton"));
    ASSERT_NE(pAccept, nullptr);
    EXPECT_TRUE(pAccept->isVisible()) << "an offer to answer";
    EXPECT_TRUE(noQmlWarnings());
}

// A slot shows an upgradeable object's tier, as the container slots do, and
// no tier mark for an object without one.
TEST_F(PlayerTradeWidget, ASlotShowsTheTierOfAnUpgradeableObject)
{
    // The tier marks come from the client's image providers.
    orvan::shared::registerImageProviders(*m_pEngine);
    const auto upgradeable = orvan::test::TGeneratedAppearances::instance().role(QStringLiteral("upgradeable")).second;
    // The offer mixes both kinds: index 0 is a plain object, index 1 an upgradeable one of tier 3.
    // The two slots are compared further down.
    trade::TTradeObjects offer = objects(1);
    offer.push_back(m_Services.m_pFactory->createUpgradeableObject(upgradeable, 3, appearances::TAnimationInfo{0}));
    m_pSession->getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Aldo Vance"), offer);
    QQuickItem* pPage = m_pWidget->widgetQuickItem();
    ASSERT_NE(pPage, nullptr);
    QQuickItem* pTier = nullptr;
    // The picture may load later than the slot appears, so both items are looked up again on each
    // pass until the image reports status 1, which is Image.Ready in QML. The wait is asserted
    // because pTier is dereferenced afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* pSlot = findItem(pPage, QStringLiteral("ownSlot1"));
        pTier = pSlot ? findItem(pSlot, QStringLiteral("tier")) : nullptr;
        return pTier != nullptr && pTier->property("status").toInt() == 1;
    }));
    EXPECT_TRUE(pTier->isVisible());
    // The picture ids run one below the tier: tier 3 asks the provider for picture 2.
    EXPECT_EQ(pTier->property("source").toUrl(), QUrl(QStringLiteral("image://upgrade-tiers/2")));
    QQuickItem* pPlainSlot = findItem(pPage, QStringLiteral("ownSlot0"));
    ASSERT_NE(pPlainSlot, nullptr);
    QQuickItem* pPlain = findItem(pPlainSlot, QStringLiteral("tier"));
    // The plain slot has a tier item too. It is hidden and not left out, so the test first
    // requires the item and then checks its visibility.
    ASSERT_NE(pPlain, nullptr);
    EXPECT_FALSE(pPlain->isVisible());
    EXPECT_TRUE(noQmlWarnings());
}

// Each state's buttons say what they do: cancel while waiting, accept and
// reject for an offer, reject after accepting.
TEST_F(PlayerTradeWidget, TheButtonsTooltipsFollowTheTradesState)
{
    const auto pStorage = m_pSession->getPlayerTradeStorage();
    // With only the own offer set there is nothing to accept yet. The reject button serves as the
    // cancel button in this state, so its tooltip carries the cancel text.
    pStorage->setOwnOffer(QStringLiteral("Aldo Vance"), objects(1));
    QQuickItem* pPage = m_pWidget->widgetQuickItem();
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(
        showsText(pPage, QStringLiteral("rejectTooltip"), "text", QStringLiteral("player_trade_cancel_tooltip")));
    pStorage->setCounterOffer(QStringLiteral("Party Lumen"), objects(2));
    // The counter offer moves the same page on to its next state. The texts are read only once the
    // accept button has appeared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pPage, QStringLiteral("acceptButton"))->isVisible(); }));
    EXPECT_TRUE(
        showsText(pPage, QStringLiteral("acceptTooltip"), "text", QStringLiteral("player_trade_accept_tooltip")));
    EXPECT_TRUE(
        showsText(pPage, QStringLiteral("rejectTooltip"), "text", QStringLiteral("player_trade_reject_tooltip")));
    // The page's own property is set here and no button is clicked, so what follows tests the
    // page's reaction to "accepted" alone, without a message to the server.
    pPage->setProperty("accepted", true);
    EXPECT_FALSE(findItem(pPage, QStringLiteral("acceptButton"))->isVisible());
    EXPECT_TRUE(
        showsText(pPage, QStringLiteral("rejectTooltip"), "text", QStringLiteral("player_trade_reject_tooltip")));
    EXPECT_TRUE(noQmlWarnings());
}

// Each side is checked against its own list. With two own objects and no counter offer, the
// indexes 0 and 1 exist on the own side and none on the other. So 2, the first past the end, -1,
// and 0 on the empty side must all be dropped.
TEST_F(PlayerTradeWidget, ALookPastTheListSendsNothing)
{
    m_pSession->getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Aldo Vance"), objects(2));
    m_pWidget->lookOwnTradeSide(2);
    m_pWidget->lookOwnTradeSide(-1);
    m_pWidget->lookCounterOfferTradeSide(0);
    EXPECT_TRUE(m_Looks.empty());
    // The last existing index does send. This shows that the silence before came from the range
    // check and not from a lost connection.
    m_pWidget->lookOwnTradeSide(1);
    ASSERT_EQ(m_Looks.size(), 1u);
    EXPECT_EQ(m_Looks[0].index(), 1u);
    EXPECT_EQ(m_Looks[0].trade_side(), pp::TRADE_SIDE_OWN_OFFER);

    // Index 2 was refused for the own side with its two objects, but is the last valid one among
    // three counter objects.
    m_pSession->getPlayerTradeStorage()->setCounterOffer(QStringLiteral("Party Lumen"), objects(3));
    m_pWidget->lookCounterOfferTradeSide(2);
    ASSERT_EQ(m_Looks.size(), 2u);
    EXPECT_EQ(m_Looks[1].index(), 2u);
    EXPECT_EQ(m_Looks[1].trade_side(), pp::TRADE_SIDE_COUNTER_OFFER);

    // The spy is made just before the call, so it counts this accept only.
    QSignalSpy accepts(m_pSession->getPlayerTradeProtocolMessageHandler().get(),
                       &trade::TPlayerTradeProtocolMessageHandler::sendAcceptTrade);
    m_pWidget->acceptTrade();
    EXPECT_EQ(accepts.count(), 1);
}

TEST_F(PlayerTradeWidget, TheContextMenuLooksAtAndInspectsTheSlotOfItsOwnSide)
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    m_pSession->getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Aldo Vance"), objects(2));
    m_pSession->getPlayerTradeStorage()->setCounterOffer(QStringLiteral("Party Lumen"), objects(3));
    // An entry is null when an action's location is of another type, which is why the pointer is
    // checked before it is used below.
    std::vector<std::shared_ptr<input::TLocationPlayerTradeGameActionContext>> inspected;
    QObject::connect(m_pWidget.get(), &trade::TPlayerTradeController::publishGameAction,
                     [&](const std::shared_ptr<input::IGameAction>& pAction) {
                         const auto pInspect = std::dynamic_pointer_cast<input::TGameActionInspectObject>(pAction);
                         // An ASSERT inside a lambda leaves only the lambda, not the test. An
                         // action of the wrong kind is therefore never recorded, and the size
                         // check after the trigger fails as well.
                         ASSERT_NE(pInspect, nullptr);
                         inspected.push_back(std::dynamic_pointer_cast<input::TLocationPlayerTradeGameActionContext>(
                             pInspect->getLocation()));
                     });
    // Picks an entry by position, 0 for look and 1 for inspect. The entries are fetched at each
    // call, so no pointer from an earlier menu is kept.
    const auto trigger = [](int entry) {
        const QList<QObject*> entries = globalContextMenu()->entries();
        ASSERT_EQ(entries.size(), 2);
        emit static_cast<TContextMenuEntryItem*>(entries[entry])->triggered();
    };
    // Each case uses the last slot of its side: 2 of three counter objects, 1 of two own ones. As
    // the numbers differ, a mix-up of the sides shows in the index as well as in the side.
    const struct
    {
        bool own;
        int slot;
        pp::ETradeSide side;
    } cases[] = {{false, 2, pp::TRADE_SIDE_COUNTER_OFFER}, {true, 1, pp::TRADE_SIDE_OWN_OFFER}};
    for (const auto& c : cases) {
        // Opens the menu for the case's slot. It is called again before each trigger, so look and
        // inspect each start from a newly shown menu.
        const auto show = [&] {
            c.own ? m_pWidget->showContextMenuOwnTradeSide(c.slot)
                  : m_pWidget->showContextMenuCounterOfferTradeSide(c.slot);
        };
        show();
        EXPECT_EQ(static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[0])->text(),
                  qtTrId("context_look"));
        trigger(0);
        ASSERT_FALSE(m_Looks.empty());
        EXPECT_EQ(m_Looks.back().index(), static_cast<std::uint32_t>(c.slot));
        EXPECT_EQ(m_Looks.back().trade_side(), c.side);
        show();
        // The size is taken before the trigger, so that back() is known to be this case's action
        // and not one left from the case before.
        const std::size_t before = inspected.size();
        trigger(1);
        ASSERT_EQ(inspected.size(), before + 1);
        ASSERT_NE(inspected.back(), nullptr);
        EXPECT_EQ(inspected.back()->index(), c.slot);
        // The location names its list by the same number as the protocol's trade side.
        EXPECT_EQ(inspected.back()->list(), static_cast<int>(c.side));
    }
    // The own side holds two objects: its third slot inspects nothing.
    m_pWidget->showContextMenuOwnTradeSide(2);
    trigger(1);
    // The count is still the two from the cases above, one for each side.
    EXPECT_EQ(inspected.size(), 2u);
}

TEST_F(PlayerTradeWidget, RejectingWithoutASessionStillCloses)
{
    // Without a session there is no storage to read a name from, so the widget falls back to the
    // text for an unknown name.
    m_pWidget->setGameSession(nullptr);
    EXPECT_EQ(m_pWidget->ownName(), qtTrId("dummy_unknown"));
    QSignalSpy closed(m_pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    m_pWidget->rejectTrade();
    // The close signal must not depend on a reject being sent, or the widget could not be closed
    // once the session has gone.
    EXPECT_EQ(closed.count(), 1);
}

// The header's close button and the pane's closing for room both cancel
// the trade with the server and close the widget; a resize stores nothing
// and leaves the trade alone.
TEST_F(PlayerTradeWidget, ClosingTheWidgetRejectsTheTrade)
{
    // Both ways are called through the base class, as code that knows only sidebar widgets would
    // call them.
    const std::function<void(TSidebarWidgetControllerBase&)> closes[] = {
        [](TSidebarWidgetControllerBase& w) { w.onCloseClicked(); },
        [](TSidebarWidgetControllerBase& w) { w.closeForRoom(QStringLiteral("Trade")); },
    };
    for (const auto& close : closes) {
        // The spies are made anew for each way of closing, so each counts from zero. The widget
        // and the session are the same in both passes, so the controller has to work again after
        // it has closed once.
        QSignalSpy rejects(m_pSession->getPlayerTradeProtocolMessageHandler().get(),
                           &trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade);
        QSignalSpy closed(m_pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);
        emit m_pWidget->contentSizeChanged();
        // Lets work queued by the size change run before the counts are read. A late reject would
        // otherwise be counted with the closing below.
        QCoreApplication::processEvents();
        EXPECT_EQ(rejects.count(), 0);
        EXPECT_EQ(closed.count(), 0);
        close(*m_pWidget);
        // Exactly one of each: rejecting and closing must not set each other off a second time.
        EXPECT_EQ(rejects.count(), 1);
        EXPECT_EQ(closed.count(), 1);
    }
}

// The trade window has no options of its own: resizing, minimising and
// maximising it leave the character's sidebar options as they were, and
// mark nothing to be written.
TEST_F(PlayerTradeWidget, ItsSizeIsSavedNowhere)
{
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pManager);
    const auto pOptions = pManager->sidebarOptions();
    // The whole set of options is kept as JSON bytes, so a change to any value written there shows
    // in the comparison.
    const QByteArray before = QJsonDocument(pOptions->toJson()).toJson();
    // The session may start with or without unsaved changes. The test compares with this value
    // later and does not expect a fixed one.
    const bool unsaved = pManager->hasUnsavedChanges();
    QSignalSpy changed(pOptions.get(), &config::TSidebarOptions::configurationChangedFromUserInput);
    QSignalSpy sized(m_pWidget.get(), &TSidebarWidgetControllerBase::contentSizeChanged);
    m_pSession->getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Aldo Vance"), objects(9));
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    pItem->setParentItem(root());
    // A step of the resize strip (the window stands at its smallest); then
    // the saves each change asks for run before the next one.
    testsupport::resizeWidgetContentTo(pItem, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized.count() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(QJsonDocument(pOptions->toJson()).toJson(), before) << "resized";
    for (const char* button : {"minimizeButton", "maximizeButton"}) {
        ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, button));
        QCoreApplication::processEvents();
        EXPECT_EQ(QJsonDocument(pOptions->toJson()).toJson(), before) << button;
    }
    // One change from the resize and one from each of the two buttons. This proves that the widget
    // did report its sizes, so the zero below means they were ignored and not that nothing
    // happened.
    EXPECT_EQ(sized.count(), 3);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(pManager->hasUnsavedChanges(), unsaved);
}

TEST_F(PlayerTradeWidget, TheLensHelpLiesOverTheWholeWidget)
{
    m_pSession->getPlayerTradeStorage()->setOwnOffer(QStringLiteral("Aldo Vance"), objects(2));
    QQuickItem* pPage = m_pWidget->widgetQuickItem();
    ASSERT_NE(pPage, nullptr);
    // The page is put under the root item, so that it belongs to the scene in which the help is
    // looked for.
    pPage->setParentItem(root());
    // Over the accept button too, which lies under the help while it is on.
    expectLenshelpOver(pPage, "player_trade_lenshelp_caption", "player_trade_lenshelp");
    QQuickItem* pAccept = findItem(pPage, QStringLiteral("acceptButton"));
    ASSERT_NE(pAccept, nullptr);
    // The second probe aims at the middle of the button. mapFromItem turns that point from the
    // button's coordinates into the page's own.
    expectLenshelpOver(pPage, "player_trade_lenshelp_caption", "player_trade_lenshelp",
                       pPage->mapFromItem(pAccept, QPointF(pAccept->width() / 2, pAccept->height() / 2)));
}

} // namespace
} // namespace orvan::gamewindow::test
