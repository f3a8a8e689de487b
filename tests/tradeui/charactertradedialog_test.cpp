// The character auction dialog on its real page over a fake session with the
// character-trade storage and handler: opening, the three steps' conditions,
// the bounds of bid and end, the selections through the proxies and the
// confirmations.
#include "graphicsdialogtest.h"

#include "input/dialoggameactions.h"
#include "qmlcomponents/tooltipquickitems.h"
#include "qmlservices/imageproviders.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "storeui/storebalancehelper.h"
#include "support/fakegamesession.h"
#include "support/framewaits.h"
#include "support/generatedappearances.h"
#include "tooltipprobe.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "tradeui/charactertradedialogcontroller.h"

#include <QCursor>
#include <QDateTime>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// Joins the controller to a storage and a handler without a server. A test writes into the storage
// what an answer would have brought, and reads from m_Sent what the dialog asked for.
class CharacterTradeDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pSession->appearancesManager = orvan::test::TGeneratedAppearances::instance().manager();
        m_pSession->characterTradeStorage = m_pStorage;
        m_pSession->characterTradeProtocolMessageHandler = m_pHandler;
        QObject::connect(
            m_pHandler.get(), &trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            [this](const pp::GameclientMessageCharacterTradeConfigurationAction& m) { m_Sent.push_back(m); });
        m_pDialog = std::make_unique<TCharacterTradeDialogController>(m_pEngine.get(), root());
        // The session is handed over once its storage and handler are in place and m_Sent is
        // connected, so no request made from here on is missed.
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was built on the base fixture's engine and root item through plain
        // pointers, so it has to go before the base tears those down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // Searches from the current page on each call. After the dialog is shown again this finds the
    // new page's items, while pointers fetched earlier belong to the old page.
    QQuickItem* item(const char* name) const { return findItem(m_pDialog->dialogItem(), QString::fromLatin1(name)); }
    // A missing button counts as disabled, so a false result alone does not prove that the page is
    // there.
    bool nextEnabled() const
    {
        auto* pNext = item("nextButton");
        return pNext && pNext->property("enabled").toBool();
    }
    // The auction may end within a window of 600000 seconds, a little under seven days, and the
    // lowest bid is 10. An empty list of conditions leaves nothing unfulfilled, which is how most
    // tests get past the first step.
    trade::TCharacterTradeBaseInfo baseData(std::vector<trade::TCharacterTradeSellCondition> conditions) const
    {
        trade::TCharacterTradeBaseInfo base;
        base.characterName = QStringLiteral("Aldo");
        base.vocationText = QStringLiteral("Druid");
        base.level = 120;
        base.minimumAuctionEnd = 1700000000;
        base.maximumAuctionEnd = 1700600000;
        base.lowestMinimumBid = 10;
        base.sellConditions = std::move(conditions);
        return base;
    }

    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pSession =
        std::make_shared<orvan::testsupport::TFakeGameSession>();
    std::shared_ptr<trade::TCharacterTradeStorage> m_pStorage = std::make_shared<trade::TCharacterTradeStorage>();
    // Shares the session's storage, and is declared below it because its initialiser uses that
    // pointer.
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> m_pHandler =
        std::make_shared<trade::TCharacterTradeProtocolMessageHandler>(m_pStorage);
    std::unique_ptr<TCharacterTradeDialogController> m_pDialog;
    // Kept in the order of sending, which the tests rely on when they look at an entry by index.
    std::vector<pp::GameclientMessageCharacterTradeConfigurationAction> m_Sent;
};

TEST_F(CharacterTradeDialog, OpeningRestartsTheExchangeAndNextWaitsForTheConditions)
{
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // Opening asks for two things, the base data first; nothing answers, so the dialog stays in
    // its waiting state.
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[0].action(), pp::REQUEST_BASE_DATA);
    EXPECT_EQ(m_Sent[1].action(), pp::REQUEST_HIGHLIGHTS);
    // Without base data the conditions count as unfulfilled, so an unanswered request cannot let
    // the user move on.
    EXPECT_TRUE(m_pDialog->hasUnfulfilledConditions());
    EXPECT_FALSE(nextEnabled()) << "before the base data";

    m_pStorage->setCharacterBaseData(
        baseData({{QStringLiteral("Not banished"), true}, {QStringLiteral("No house"), false}}));
    EXPECT_TRUE(m_pDialog->hasUnfulfilledConditions());
    EXPECT_EQ(m_pDialog->conditions().rowCount(), 2);
    EXPECT_FALSE(nextEnabled()) << "a condition is not met";
    m_pStorage->setCharacterBaseData(baseData({{QStringLiteral("Not banished"), true}}));
    // The button's state is polled, as it may follow the storage's change only after some events
    // have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));

    // The end goes to the latest allowed time and the bid to the lowest.
    EXPECT_EQ(m_pDialog->configuration()->auctionEndTimestamp(), 1700600000);
    EXPECT_EQ(m_pDialog->configuration()->minimumBid(), 10);

    // A second opening resets bid, end and selections and shows a new page.
    m_pDialog->configuration()->setMinimumBid(500);
    m_pDialog->addHighlight(7);
    // A QPointer turns null when the page is destroyed, which shows that the old page is really
    // gone and not just hidden.
    QPointer<QQuickItem> pFirstPage = m_pDialog->dialogItem();
    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    m_pDialog->showDialog();
    // Showing a dialog that is already open closes it first, hence one signal.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFirstPage.isNull(); }));
    // The bid is 0 and not 10, because the bounds are applied when base data arrives, and none has
    // come since the second opening.
    EXPECT_EQ(m_pDialog->configuration()->minimumBid(), 0);
    EXPECT_EQ(m_pDialog->configuration()->auctionEndTimestamp(), 0);
    EXPECT_EQ(m_pDialog->configuration()->selectedHighlightCount(), 0);
    // The conditions met before do not carry over: the new exchange needs its own answer.
    EXPECT_FALSE(nextEnabled());
    EXPECT_TRUE(noQmlWarnings());
}

// A bid typed by keys and not yet stored stays in its field while the
// auction's end changes, and the next step stores that bid.
TEST_F(CharacterTradeDialog, ATypedBidOutlivesAChangeOfTheEnd)
{
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
    m_pStorage->setCharacterBaseData(baseData({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));
    clickItem(item("nextButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("bidField") && item("bidField")->isVisible(); }));
    // The step has just changed; two frames let the layout settle, so that the click lands where
    // the field finally stands.
    waitForTwoFrames(m_pWindow.get());
    QQuickItem* pBid = item("bidField");
    clickItem(pBid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBid->hasActiveFocus(); }));
    // With everything selected the first digit replaces the old content. Otherwise the digits
    // would be added to the bid already shown there.
    QMetaObject::invokeMethod(pBid, "selectAll");
    // Real key events are sent instead of setting the text property, as the test is about text the
    // user has typed.
    for (const char key : {'2', '5', '0'})
        QTest::keyClick(m_pWindow.get(), key);
    ASSERT_EQ(pBid->property("text").toString(), QStringLiteral("250"));

    // This end lies 300000 seconds inside either bound, so it is a change the dialog has no reason
    // to correct.
    m_pDialog->configuration()->setAuctionEndTimestamp(1700300000);
    // Both values live in one configuration. If a change of the end also refilled the bid field,
    // the stored 10 would overwrite the typed 250.
    EXPECT_EQ(pBid->property("text").toString(), QStringLiteral("250"));
    EXPECT_EQ(m_pDialog->configuration()->minimumBid(), 10) << "stored only on leaving the step";
    clickItem(item("nextButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pDialog->configuration()->minimumBid() == 250; }));
    EXPECT_EQ(m_pDialog->configuration()->auctionEndTimestamp(), 1700300000);
}

// Step 1 by the mouse: each condition says in words whether it is met;
// "Next" looks and acts disabled while one is not, and once all are met a
// click moves on to step 2 with its hint.
TEST_F(CharacterTradeDialog, TheConditionsSayMetOrNotAndNextMovesOnOnceAllAre)
{
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    m_pStorage->setCharacterBaseData(
        baseData({{QStringLiteral("Level 8 or more"), true}, {QStringLiteral("No open payments"), false}}));
    waitForTwoFrames(m_pWindow.get());
    QQuickItem* pList = findItem(item("conditionsList"), QStringLiteral("notificationList"));
    ASSERT_NE(pList, nullptr);
    QStringList words;
    QStringList texts;
    // A list view's content item can hold children that are not rows, so those without a status
    // word are passed over.
    for (QQuickItem* pRow : pList->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (QQuickItem* pWord = findItem(pRow, QStringLiteral("notificationStatus"))) {
            words.append(pWord->property("text").toString());
            texts.append(findItem(pRow, QStringLiteral("notificationText"))->property("text").toString());
        }
    }
    // Texts and words are gathered in step with each other, so the first "yes" belongs to the
    // first condition and the "no" to the second.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Level 8 or more"), QStringLiteral("No open payments")}));
    EXPECT_EQ(words, (QStringList{shownText(QStringLiteral("yes")), shownText(QStringLiteral("no"))}));

    QQuickItem* pNext = item("nextButton");
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->property("label").toString(), shownText(QStringLiteral("next")));
    EXPECT_FALSE(nextEnabled());
    EXPECT_LT(pNext->opacity(), 1.0) << "a disabled button looks disabled";
    // A click on the disabled button must have no effect; the caption, which carries the step's
    // number, still has to say 1.
    clickItem(pNext);
    EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "caption").toString(),
              shownText(QStringLiteral("charactertrade_dialog_caption")).arg(1));

    // The server's new answer replaces the whole list, so the page leaves its blocked state
    // without being opened again.
    m_pStorage->setCharacterBaseData(
        baseData({{QStringLiteral("Level 8 or more"), true}, {QStringLiteral("No open payments"), true}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));
    EXPECT_EQ(pNext->opacity(), 1.0);
    clickItem(pNext);
    // The page is the same one with another step shown, which is why pNext can still be used here
    // and below.
    EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "caption").toString(),
              shownText(QStringLiteral("charactertrade_dialog_caption")).arg(2));
    EXPECT_EQ(pNext->property("label").toString(), shownText(QStringLiteral("next")));
    EXPECT_FALSE(pNext->property("blue").toBool()) << "only the final confirmation is blue";

    // The confirmation step: "confirm" is grey until the server's check
    // finds nothing against the sale, then blue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));
    // Nothing needs to be typed in step 2, since the base data has already set the bid to 10 and
    // the end to the latest time.
    clickItem(pNext);
    ASSERT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "caption").toString(),
              shownText(QStringLiteral("charactertrade_dialog_caption")).arg(3));
    EXPECT_EQ(pNext->property("label").toString(), shownText(QStringLiteral("charactertrade_confirm_button_text")));
    EXPECT_FALSE(nextEnabled());
    EXPECT_FALSE(pNext->property("blue").toBool());
    // An empty list of errors together with a fee above 0 is what counts as a passed check.
    m_pStorage->setSummary({}, 25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));
    EXPECT_TRUE(pNext->property("blue").toBool());
    EXPECT_TRUE(noQmlWarnings());
}

// The bounds act when base data arrives and work on the configuration alone, so no page has to be
// open.
TEST_F(CharacterTradeDialog, TheBaseDataBoundsBidAndEnd)
{
    struct Case
    {
        int end;
        int bid;
        int expectedEnd;
        int expectedBid;
    };
    // An end outside the window goes to the latest time on either side: 1800000000 is too late and
    // 1600000000 too early, yet both become 1700600000. A bid of 5 is raised to 10, while 20
    // stays.
    for (const Case& c : {Case{0, 5, 1700600000, 10}, Case{1700300000, 20, 1700300000, 20},
                          Case{1800000000, 10, 1700600000, 10}, Case{1600000000, 10, 1700600000, 10}}) {
        // The values must be set before the base data, whose arrival corrects them. Each round
        // overwrites both, so one configuration serves all the cases.
        m_pDialog->configuration()->setAuctionEndTimestamp(c.end);
        m_pDialog->configuration()->setMinimumBid(c.bid);
        m_pStorage->setCharacterBaseData(baseData({}));
        EXPECT_EQ(m_pDialog->configuration()->auctionEndTimestamp(), c.expectedEnd) << c.end;
        EXPECT_EQ(m_pDialog->configuration()->minimumBid(), c.expectedBid) << c.bid;
    }
}

TEST_F(CharacterTradeDialog, SelectionsMoveBetweenThePickerAndTheOverview)
{
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    const auto bag = static_cast<std::uint16_t>(set.role(QStringLiteral("table:bag")).second);
    // An entry is a type id, a tier and an amount. The same bag stands there in two tiers, and
    // 65000 is an id the generated set does not know.
    m_pStorage->setHighlightItems({{bag, 1, 2}, {bag, 2, 1}, {65000, 0, 1}});
    ASSERT_EQ(m_pDialog->itemPicker().rowCount(), 3);
    EXPECT_EQ(m_pDialog->itemOverview().rowCount(), 0);
    // Reads the names through the picker's proxy at the time of the call, so it sees the rows as
    // they are then filtered.
    const auto names = [&] {
        QStringList result;
        for (int row = 0; row < m_pDialog->itemPicker().rowCount(); ++row)
            result << m_pDialog->itemPicker().index(row, 0).data(TItemHighlightsAbstractListModel::NameRole).toString();
        return result;
    };
    EXPECT_TRUE(names().contains(qtTrId("dummy_unknown"))) << "an unknown type keeps its row";

    // Watches the model beneath the proxy. A reset there would make an attached view rebuild its
    // rows and lose its place, so a selection has to move rows by filtering.
    QSignalSpy reset(&m_pDialog->itemPicker().source(), &QAbstractItemModel::modelReset);
    m_pDialog->addItem(bag, 1);
    // Of the three rows only the bag of tier 1 has moved; the same type in tier 2 is still
    // offered.
    EXPECT_EQ(m_pDialog->itemPicker().rowCount(), 2) << "tiers apart";
    EXPECT_EQ(m_pDialog->itemOverview().rowCount(), 1);
    EXPECT_EQ(reset.count(), 0) << "no reset of the source";
    m_pDialog->addItem(65000, 0);
    const auto configuration = m_pDialog->currentConfiguration();
    EXPECT_EQ(configuration.highlightedItems.size(), 2u) << "an unknown type is sent by its id";

    // Store items join the highlights above the server's ids.
    m_pStorage->setStoreItems({{3043, 0, 5}});
    m_pStorage->setTextualHighlights(
        {{1, QStringLiteral("Gold"), {{7, QStringLiteral("1,000,000 gold")}}},
         {0, QStringLiteral("Skills"), {{8, QStringLiteral("Magic level 80")}, {9, QStringLiteral("gold digger")}}}});
    auto& picker = m_pDialog->highlightPicker();
    // One store item and three textual highlights make four rows in a single list.
    ASSERT_EQ(picker.rowCount(), 4);
    // The matches are entry 7 in the category "Gold" and entry 9, "gold digger", from "Skills".
    // "Magic level 80" and the store item drop out.
    picker.setFilterString(QStringLiteral("gold"));
    EXPECT_EQ(picker.rowCount(), 2) << "the Gold category's entry and an entry whose own text holds it";
    picker.setFilterString({});
    // Server ids have 16 bits, so adding 65535 gives 68578, which cannot be mistaken for a textual
    // highlight above 0. The configuration takes the offset off again and sends type 3043.
    m_pDialog->addHighlight(3043 + 65535);
    m_pDialog->addHighlight(8);
    const auto withStoreItem = m_pDialog->currentConfiguration();
    ASSERT_EQ(withStoreItem.highlightedStoreItems.size(), 1u);
    EXPECT_EQ(withStoreItem.highlightedStoreItems[0].typeId, 3043);
    EXPECT_EQ(withStoreItem.highlightedStoreItems[0].upgradeTier, 0);
    // The store item must not turn up here: the two kinds share a picker but go out in separate
    // lists.
    EXPECT_EQ(withStoreItem.textualHighlightIds, (std::vector<std::uint16_t>{8}));

    // New highlight data clears the selection, even the same data.
    m_pStorage->setTextualHighlights(m_pStorage->textualHighlights());
    EXPECT_EQ(m_pDialog->configuration()->selectedHighlightCount(), 0);
}

TEST_F(CharacterTradeDialog, ThePickerAndTheOverviewShowObjectSlots)
{
    // The engine needs its image providers before the page is built, or the pictures requested by
    // the slots would fail to load and leave QML warnings.
    shared::registerImageProviders(*m_pEngine);
    m_pDialog->showDialog();
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    const auto bag = static_cast<std::uint16_t>(set.role(QStringLiteral("table:bag")).second);
    m_pStorage->setHighlightItems({{bag, 2, 1500}});
    QMetaObject::invokeMethod(m_pDialog->dialogItem(), "openPicker", Q_ARG(QVariant, 3));
    QQuickItem* pSlot = nullptr;
    // The slot is looked up anew on each poll, because the grid creates it only some time after
    // the picker opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pSlot = item("itemSlot_0")) != nullptr && pSlot->isVisible(); }));
    EXPECT_EQ(pSlot->property("typeId").toInt(), bag);
    EXPECT_EQ(pSlot->property("tier").toInt(), 2);
    const QString name =
        m_pDialog->itemPicker().index(0, 0).data(TItemHighlightsAbstractListModel::NameRole).toString();
    EXPECT_TRUE(pSlot->property("tooltipText").toString().startsWith(name));
    // The text can hold several lengths of the same amount, split by the character 0x9c, from
    // which Qt shows the longest that fits. The first part is the full form.
    EXPECT_EQ(findItem(pSlot, QStringLiteral("amount"))->property("text").toString().split(QChar(0x9c)).first(),
              QStringLiteral("1,500"));

    // A double click adds it, and the overview shows it as a slot.
    QTest::mouseDClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier,
                       pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->itemOverview().rowCount() == 1; }));
    // The overview's row exists in the model before the view has made its item, so the slot gets a
    // wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("selectedItemSlot_0") != nullptr; }));
    EXPECT_EQ(item("selectedItemSlot_0")->property("typeId").toInt(), bag);
    EXPECT_TRUE(noQmlWarnings());
}

// The overview, the lower area, the separator and the buttons stand 492
// high in every step, so the dialog keeps its size from step to step.
TEST_F(CharacterTradeDialog, EveryStepIsOfOneHeight)
{
    m_pDialog->showDialog();
    m_pStorage->setCharacterBaseData(baseData({}));
    for (int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        // Enters the steps directly, so neither conditions nor a check of the configuration can
        // hold the test up.
        QMetaObject::invokeMethod(m_pDialog->dialogItem(), "enterStep", Q_ARG(QVariant, step));
        // Taking the picture renders a frame, which brings the layout up to date before the
        // heights are read.
        m_pWindow->grabWindow();
        EXPECT_EQ(m_pDialog->dialogItem()->property("bodyHeight").toReal(), 492.0);
        // Equal height alone could hide a collapsed middle part, so the lower area is checked as
        // well.
        EXPECT_GT(item("lowerArea")->height(), 200.0);
    }
}

// A picker opened again starts afresh: no search text and no chosen row
// shown, as none is held for "ok".
TEST_F(CharacterTradeDialog, APickerOpenedAgainShowsNoOldSearchNorChoice)
{
    shared::registerImageProviders(*m_pEngine);
    m_pDialog->showDialog();
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    const auto bag = static_cast<std::uint16_t>(set.role(QStringLiteral("table:bag")).second);
    // Two rows are needed: choosing the second makes index 1 stand out from a grid that merely
    // begins at 0.
    m_pStorage->setHighlightItems({{bag, 2, 1}, {bag, 1, 1}});
    QMetaObject::invokeMethod(m_pDialog->dialogItem(), "openPicker", Q_ARG(QVariant, 3));
    QQuickItem* pSlot = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pSlot = item("itemSlot_1")) != nullptr && pSlot->isVisible(); }));
    clickItem(pSlot);
    QQuickItem* pPicker = item("itemPicker");
    QQuickItem* pGrid = findItem(pPicker, QStringLiteral("itemGrid"));
    QQuickItem* pSearch = findItem(pPicker, QStringLiteral("searchField"));
    ASSERT_TRUE(pGrid && pSearch);
    EXPECT_EQ(pGrid->property("currentIndex").toInt(), 1);
    pSearch->setProperty("text", QStringLiteral("b"));
    // The search field's text reaches the proxy's filter, so both have to be cleared when the
    // picker opens again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->itemPicker().filterString() == QStringLiteral("b"); }));
    // Cancelling leaves the dialog and its page open, so pPicker, pGrid and pSearch still refer to
    // live items afterwards.
    clickItem(item("pickerCancelButton"));

    QMetaObject::invokeMethod(m_pDialog->dialogItem(), "openPicker", Q_ARG(QVariant, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPicker->isVisible(); }));
    EXPECT_TRUE(pSearch->property("text").toString().isEmpty());
    EXPECT_TRUE(m_pDialog->itemPicker().filterString().isEmpty());
    // An index of -1 means no current row. Were row 1 still marked, the user would see a choice
    // that "ok" does not act on.
    EXPECT_EQ(pGrid->property("currentIndex").toInt(), -1);
    // Confirming without a choice has to be harmless: no row is added, not even the one clicked
    // before the cancel.
    clickItem(item("pickerOkButton"));
    EXPECT_EQ(m_pDialog->itemOverview().rowCount(), 0) << "nothing was chosen";
    EXPECT_TRUE(noQmlWarnings());
}

// The overview shows the character walking in its outfit, and beside the bid
// the transferable coin with the bid's lower bound as tooltip.
TEST_F(CharacterTradeDialog, TheOverviewShowsTheCharactersOutfitAndTheBidsCoin)
{
    shared::registerImageProviders(*m_pEngine);
    m_pDialog->showDialog();
    const auto outfit = static_cast<std::uint16_t>(
        orvan::test::TGeneratedAppearances::instance().role(QStringLiteral("table:citizen")).second);
    trade::TCharacterTradeBaseInfo base = baseData({});
    // The look, colour and addon are set away from their defaults, so a value lost on the way to
    // the page shows up.
    base.outfitLookType = outfit;
    base.headColor = 10;
    base.firstAddon = true;
    m_pStorage->setCharacterBaseData(base);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));
    QMetaObject::invokeMethod(m_pDialog->dialogItem(), "next");
    QQuickItem* pOutfit = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pOutfit = item("characterOutfit")) != nullptr && pOutfit->isVisible(); }));
    // The QML list property is read through a list reference, which gives access to its objects
    // without their C++ type.
    const QQmlListReference instances(pOutfit, "appearanceInstances");
    ASSERT_EQ(instances.count(), 1);
    EXPECT_EQ(instances.at(0)->property("typeid").toInt(), outfit);
    // The character's data holds an index into the palette, while the instance holds the colour
    // itself.
    EXPECT_EQ(instances.at(0)->property("headColor").value<QColor>(), shared::colorFromPaletteIndex(10));
    EXPECT_TRUE(instances.at(0)->property("firstAddOn").toBool());
    EXPECT_TRUE(instances.at(0)->property("moving").toBool());

    QQuickItem* pCoin = item("bidCoinIcon");
    ASSERT_NE(pCoin, nullptr);
    EXPECT_EQ(pCoin->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/icon-orvancointransferable.png")));
    // For a QML image the status 1 means ready: the file was found and decoded, not just named.
    EXPECT_EQ(pCoin->property("status").toInt(), 1) << "the painted coin is there";
    EXPECT_TRUE(noQmlWarnings());
}

// The overview's add buttons say what they do when hovered, also while a
// character without a vocation disables them.
TEST_F(CharacterTradeDialog, TheAddButtonsSayWhatTheyDoEnabledOrNot)
{
    m_pDialog->showDialog();
    // The translated word for "none" is what marks a character without a vocation, so the test
    // takes it from the same translation and not from a fixed text.
    for (const QString& vocation : {qtTrId("none"), QStringLiteral("Druid")}) {
        SCOPED_TRACE(vocation.toStdString());
        trade::TCharacterTradeBaseInfo base = baseData({});
        base.vocationText = vocation;
        m_pStorage->setCharacterBaseData(base);
        ASSERT_TRUE(QTest::qWaitFor([&] { return nextEnabled(); }));
        QMetaObject::invokeMethod(m_pDialog->dialogItem(), "next");
        QQuickItem* pAdd = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (pAdd = item("addItemButton")) != nullptr && pAdd->isVisible(); }));
        // The button is disabled for the first vocation and enabled for the second.
        EXPECT_EQ(pAdd->isEnabled(), vocation != qtTrId("none"));
        EXPECT_TRUE(hoverUntilToolTipShows(pAdd));
        // The tooltip belongs to the holder around the button, so it does not depend on the button
        // being enabled.
        EXPECT_EQ(item("addItemButtonHolder")->property("tooltip").toString(),
                  qtTrId("charactertrade_add_item_tooltip"));
        // The pointer leaves the button, so that the next round begins with a fresh entry and not
        // with a tooltip still showing.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        // Shows a new page at its first step, from which the next vocation starts.
        m_pDialog->showDialog();
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The footer's coin amount is no bare number: resting the pointer on it shows
// what it counts, all coins and the transferable ones among them.
TEST_F(CharacterTradeDialog, HoveringTheFootersCoinsNamesThem)
{
    // Declared before the map that stores its address, so the map is destroyed first.
    orvan::store::TQmlStoreBalance coins(1250, 1000, 0, true, false);
    QQmlPropertyMap helper;
    helper.insert(QStringLiteral("storeBalance"), QVariant::fromValue<QObject*>(&coins));
    // Set before the dialog opens, so the page finds the balance when its bindings are first
    // evaluated.
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &helper);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
    QQuickItem* pAmount = item("balanceAmount");
    ASSERT_NE(pAmount, nullptr);
    // The middle of the amount is computed below, which needs an item that has already been given
    // a width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pAmount->isVisible() && pAmount->width() > 0; }));
    // The footer shows the 1,000 transferable coins, while the total of 1,250 appears only in the
    // tooltip.
    EXPECT_EQ(pAmount->property("text").toString(), QStringLiteral("1,000"));

    // Looks through all tooltip areas of the page and returns the text of the first visible one.
    // An empty result means that none is showing.
    const auto shownTooltip = [&]() -> QString {
        for (auto* pArea : m_pDialog->dialogItem()->findChildren<orvan::qmlcomponents::TTooltipQuickItem*>()) {
            if (pArea->tooltipVisible())
                return pArea->property("text").toString();
        }
        return {};
    };
    const QPointF middle = pAmount->mapToScene(QPointF(pAmount->width() / 2, pAmount->height() / 2));
    // Moves the real cursor, which takes screen coordinates, hence the step from scene to global
    // position.
    QCursor::setPos(m_pWindow->mapToGlobal(middle.toPoint()));
    // A tooltip appears only after the pointer has rested for a while, so the wait is a generous
    // ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownTooltip().isEmpty(); }, 10000)) << "no tooltip over the amount";
    EXPECT_EQ(
        shownTooltip(),
        shownText(QStringLiteral("orvan_coins_amount_tooltip")).arg(QStringLiteral("1,250"), QStringLiteral("1,000")));

    QCursor::setPos(m_pWindow->mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTooltip().isEmpty(); }, 10000));
    // The engine outlives this test's body, but the balance and the map do not. The page is closed
    // first and the property is then cleared while both still exist, so nothing keeps pointing at
    // them.
    m_pDialog->closeDialog();
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterTradeDialog, TheSummaryFillsTheConfirmationsAsText)
{
    m_pDialog->showDialog();
    m_pStorage->setCharacterBaseData(baseData({}));
    m_pStorage->setSummary({QStringLiteral("<img src=x> is not allowed"), QStringLiteral("second")}, 25);
    // With two errors from the server the list has 8 rows, which the counts below split by status
    // into 3, 2 and 3.
    ASSERT_EQ(m_pDialog->confirmations().rowCount(), 8);
    EXPECT_TRUE(m_pDialog->hasConfirmationError());
    int counts[3] = {0, 0, 0};
    // The status is used directly as an index, so it has to be 0, 1 or 2; a new status needs a
    // larger array.
    for (const auto& row : m_pDialog->confirmations().items())
        ++counts[row.status];
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 3);
    // Text from the server is escaped before it becomes a row. Otherwise the tag would be taken as
    // markup and the user would not see the message as it was sent.
    EXPECT_TRUE(m_pDialog->confirmations().items()[0].text.startsWith(QStringLiteral("&lt;img src=x&gt;")));

    // Fee 0 is no answer yet: the list empties and the error stays.
    m_pStorage->setSummary({}, 0);
    EXPECT_EQ(m_pDialog->confirmations().rowCount(), 0);
    EXPECT_TRUE(m_pDialog->hasConfirmationError());

    // A check without errors allows the confirmation; the next check waits
    // for its own answer again.
    m_pStorage->setSummary({}, 25);
    EXPECT_FALSE(m_pDialog->hasConfirmationError());
    // Asking again withdraws the earlier approval at once, as it applied to the configuration
    // checked then.
    m_pDialog->requestCheckConfiguration();
    EXPECT_TRUE(m_pDialog->hasConfirmationError());

    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    m_pDialog->closeButtonClicked();
    // One click on the close button gives two signals and a further closeDialog gives a third, so
    // a listener has to cope with repeats.
    EXPECT_EQ(closed.count(), 2);
    m_pDialog->closeDialog();
    EXPECT_EQ(closed.count(), 3);
    EXPECT_TRUE(noQmlWarnings());
}

// A removed selection goes back to its picker, by its own tier, and leaves
// the configuration that is sent.
TEST_F(CharacterTradeDialog, ARemovedSelectionReturnsToItsPicker)
{
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    const auto bag = static_cast<std::uint16_t>(set.role(QStringLiteral("table:bag")).second);
    m_pStorage->setHighlightItems({{bag, 1, 2}, {bag, 2, 1}});
    m_pStorage->setTextualHighlights(
        {{0, QStringLiteral("Skills"), {{8, QStringLiteral("Magic level 80")}, {9, QStringLiteral("Fist 100")}}}});
    // Both tiers are taken, which empties the picker, so a row that appears later can only be a
    // returned one.
    m_pDialog->addItem(bag, 1);
    m_pDialog->addItem(bag, 2);
    m_pDialog->addHighlight(8);
    m_pDialog->addHighlight(9);
    ASSERT_EQ(m_pDialog->itemPicker().rowCount(), 0);
    // Remembered as a starting point, so that the check below counts the returned entry and not
    // the size of the whole list.
    const int highlightsLeft = m_pDialog->highlightPicker().rowCount();

    // The spies are made after the selections, so they count the removals alone, one signal for
    // each.
    QSignalSpy items(m_pDialog->configuration(), &TCharacterAuctionConfiguration::selectedItemsChanged);
    QSignalSpy highlights(m_pDialog->configuration(), &TCharacterAuctionConfiguration::selectedHighlightsChanged);
    m_pDialog->removeItem(bag, 1);
    m_pDialog->removeHighlight(8);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(highlights.count(), 1);
    // Tier 1 is back in the picker and tier 2 remains in the overview, one row each.
    EXPECT_EQ(m_pDialog->itemPicker().rowCount(), 1);
    EXPECT_EQ(m_pDialog->itemOverview().rowCount(), 1);
    EXPECT_EQ(m_pDialog->highlightPicker().rowCount(), highlightsLeft + 1);
    const auto configuration = m_pDialog->currentConfiguration();
    ASSERT_EQ(configuration.highlightedItems.size(), 1u);
    EXPECT_EQ(configuration.highlightedItems[0].upgradeTier, 2) << "the other tier stays";
    EXPECT_EQ(configuration.textualHighlightIds, (std::vector<std::uint16_t>{9}));
}

// Back to the conditions asks for them again and waits for the answer; the
// confirmation sends the configuration and leaves the dialog open.
TEST_F(CharacterTradeDialog, TheConditionsAreAskedAgainAndTheConfirmationSendsTheConfiguration)
{
    m_pDialog->showDialog();
    m_pStorage->setCharacterBaseData(baseData({}));
    ASSERT_FALSE(m_pDialog->hasUnfulfilledConditions());
    // The storage has no highlight with this id; the selection is held and sent by the id alone.
    m_pDialog->addHighlight(8);
    m_pDialog->configuration()->setMinimumBid(70);
    // Drops the requests made by the opening, so the indexes below start at the first request
    // under test.
    m_Sent.clear();
    QSignalSpy unfulfilled(m_pDialog.get(), &TCharacterTradeDialogController::hasUnfulfilledConditionsChanged);
    m_pDialog->requestConditions();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].action(), pp::REQUEST_BASE_DATA);
    // The conditions were met a moment ago, but asking again makes that answer void until a new
    // one arrives, so "Next" cannot act on an old state.
    EXPECT_TRUE(m_pDialog->hasUnfulfilledConditions());
    EXPECT_EQ(unfulfilled.count(), 1);

    m_pDialog->requestConfirmConfiguration();
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[1].action(), pp::CONFIRM_CONFIGURATION);
    // The bid of 70 lies above the lower bound of 10 and is sent as it was set.
    EXPECT_EQ(m_Sent[1].request().minimum_bid(), 70u);
    ASSERT_EQ(m_Sent[1].request().highlighted_text_ids_size(), 1);
    EXPECT_EQ(m_Sent[1].request().highlighted_text_ids(0), 8u);
    EXPECT_TRUE(m_pDialog->isShown());

    // Without a session nothing is asked.
    m_pDialog->setGameSession(nullptr);
    m_pDialog->requestConditions();
    m_pDialog->requestConfirmConfiguration();
    EXPECT_EQ(m_Sent.size(), 2u);
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// Tests the picker for the auction's end on its own, without the dialog or a session. The bounds
// are set as plain properties and the choice comes back through the valuePicked signal.
class AuctionEndPicker : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        QQmlComponent component(m_pEngine.get(),
                                QUrl(QStringLiteral("qrc:/qmlcomponents/CharacterTradeAuctionEndDateTimePicker.qml")));
        // Creation is split in two: the bounds and the value are set between beginCreate and
        // completeCreate, so the picker's completion code already sees them and not its defaults.
        m_pPicker.reset(qobject_cast<QQuickItem*>(component.beginCreate(m_pEngine->rootContext())));
        ASSERT_TRUE(m_pPicker) << component.errorString().toStdString();
        m_pPicker->setProperty("earliest", earliest);
        m_pPicker->setProperty("latest", latest);
        m_pPicker->setProperty("value", latest);
        m_pPicker->setVisible(false);
        m_pPicker->setParentItem(root());
        m_pPicker->setWidth(500);
        // Has to be called on the same component that began the creation, and the item is shown
        // only after it.
        component.completeCreate();
        m_pPicker->setVisible(true);
    }
    void TearDown() override
    {
        // The item was created by the base fixture's engine and hangs below its root item, so it
        // is released first.
        m_pPicker.reset();
        TDialogTest::TearDown();
    }
    // Works in local time, so the expected day follows the time zone of the machine that runs the
    // test.
    static int dayOfMonth(qint64 timestamp) { return QDateTime::fromSecsSinceEpoch(timestamp).date().day(); }
    QQuickItem* item(const QString& name) const { return findItem(m_pPicker.get(), name); }
    // The boxes first: a click on a day builds the time at once.
    void choose(int day, int hour, int quarter)
    {
        // The minute box counts quarters of an hour, so hour 23 with quarter 3 means 23:45.
        item(QStringLiteral("hourBox"))->setProperty("currentIndex", hour);
        item(QStringLiteral("minuteBox"))->setProperty("currentIndex", quarter);
        clickItem(item(QStringLiteral("calendarDay_%1").arg(day)));
    }

    // Both bounds fall in the same month in every time zone, so a day's number is enough to find
    // its calendar cell. They also fit the int that the signal carries.
    static constexpr qint64 earliest = 1700000000;
    static constexpr qint64 latest = 1700600000;
    std::unique_ptr<QQuickItem> m_pPicker;
};

TEST_F(AuctionEndPicker, AChoiceOutsideTheBoundsIsMovedBackInsideAndShown)
{
    // The signal is declared in QML and has no C++ member to point to, so the spy names it by its
    // signature.
    QSignalSpy picked(m_pPicker.get(), SIGNAL(valuePicked(int)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("calendarDay_%1").arg(dayOfMonth(latest))); }));

    // The last day late in the evening lies past the latest end.
    choose(dayOfMonth(latest), 23, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.count() == 1; }));
    EXPECT_EQ(picked.last().at(0).toLongLong(), latest);
    // The boxes must follow the corrected time and not keep 23 and 3. In a zone offset by whole
    // hours the latest end has minute 53, and 53 / 15 gives quarter 3.
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(latest);
    EXPECT_EQ(item(QStringLiteral("hourBox"))->property("currentIndex").toInt(), shown.time().hour());
    EXPECT_EQ(item(QStringLiteral("minuteBox"))->property("currentIndex").toInt(), shown.time().minute() / 15);

    // The first day at midnight lies before the earliest.
    choose(dayOfMonth(earliest), 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.count() == 2; }));
    EXPECT_EQ(picked.last().at(0).toLongLong(), earliest);

    // A day inside the bounds is taken as built, with 0 seconds.
    const QDateTime inside = QDateTime::fromSecsSinceEpoch(earliest).addDays(2);
    choose(inside.date().day(), 12, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.count() == 3; }));
    // Quarter 2 stands for minute 30. The expected time is built from date, hour and minute alone,
    // which leaves the seconds at 0.
    EXPECT_EQ(picked.last().at(0).toLongLong(), QDateTime(inside.date(), QTime(12, 30)).toSecsSinceEpoch());

    // A day before the earliest cannot be chosen.
    const QDateTime before = QDateTime::fromSecsSinceEpoch(earliest).addDays(-2);
    // The cell is found by its day number, so the check makes sense only if that day lies in the
    // month shown.
    if (before.date().month() == inside.date().month()) {
        clickItem(item(QStringLiteral("calendarDay_%1").arg(before.date().day())));
        // Lets pending events run, so that a signal arriving late would still be counted before
        // the check.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(picked.count(), 3);
    }
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
