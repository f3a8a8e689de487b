// The sweep's pages of containers, trade, market and store: each opened as a
// person opens it, checked with the rows the stand-in sends, its Return and
// Escape pressed, and where it sends a request, the request the stand-in
// received holds what was typed and clicked.
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {
namespace {

// A dialog of the area: its page file, its way there from what is in front
// (with its fields set), the row of the stand-in's it shows, and the label
// ids of the buttons Return and Escape press (null for none); what follows a
// Return that presses a button (what it sent, the pages it led to) is
// checked and closed by its own step.
struct TTradeDialog
{
    const char* page;
    const char* file;
    std::function<bool()> open;
    QString row;
    const char* returnButton;
    const char* escapeButton;
    std::function<void(TPageFindings&)> afterReturn;
};

QQuickItem* tradeDialogItem(const char* file)
{
    return shownItemOfFile(root(), QLatin1String(file));
}

bool tradeDialogShows(const TTradeDialog& dialog)
{
    QQuickItem* pItem = tradeDialogItem(dialog.file);
    return pItem != nullptr && (dialog.row.isEmpty() || textsBelow(pItem).join(QLatin1Char('\n')).contains(dialog.row));
}

// Opens the dialog and waits until it shows its row in its place.
bool openTradeDialog(const TTradeDialog& dialog)
{
    if (!dialog.open() || !waitFor([&] { return tradeDialogShows(dialog); }))
        return false;
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*tradeDialogItem(dialog.file))); });
    return true;
}

// Presses the key on the dialog. Whether it closed.
bool pressTradeKey(const TTradeDialog& dialog, Qt::Key key, const char* button)
{
    return pressPageKeyUntil(QLatin1String(dialog.page), key, button,
                             [&] { return tradeDialogItem(dialog.file) == nullptr; });
}

// The dialog opened, checked, its Return and then its Escape pressed; it is
// closed afterwards, and what was in front before is in front again.
void sweepTradeDialog(TPageSweep& sweep, const TTradeDialog& dialog)
{
    SCOPED_TRACE(dialog.page);
    ASSERT_TRUE(openTradeDialog(dialog)) << dialog.page << ": " << failure(QStringLiteral("sweep-trade-open"));
    sweep.check(QLatin1String(dialog.page));
    sweep.noteKeysChecked(QLatin1String(dialog.file));
    if (pressTradeKey(dialog, Qt::Key_Return, dialog.returnButton)) {
        if (dialog.afterReturn)
            dialog.afterReturn(sweep.findings());
        ASSERT_TRUE(openTradeDialog(dialog)) << dialog.page << ": " << failure(QStringLiteral("sweep-trade-reopen"));
    }
    if (!pressTradeKey(dialog, Qt::Key_Escape, dialog.escapeButton)) {
        // Closed as a person would, with its cancel or close button.
        for (const char* button : {"cancelButton", "closeButton", "noButton"}) {
            if (QQuickItem* pButton = findVisibleItem(tradeDialogItem(dialog.file), QLatin1String(button))) {
                orvan::endtoend::clickItem(pButton);
                break;
            }
        }
    }
    ASSERT_TRUE(waitFor([&] { return tradeDialogItem(dialog.file) == nullptr; }))
        << dialog.page << ": " << failure(QStringLiteral("sweep-trade-closed"));
}

// Escape until the game screen alone is in front.
void backToTheGameScreen()
{
    for (int escape = 0; escape < 5 && pagesInFront() != QList<QQuickItem*>{root()}; ++escape) {
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
}

QJsonObject lastTradeEvent(const QString& area, const QString& request)
{
    const QList<QJsonObject> events = areaEvents(area, request);
    return events.isEmpty() ? QJsonObject() : events.last();
}

// Waits for a further request of the kind; the last, or empty.
QJsonObject nextTradeEvent(const QString& area, const QString& request, int before)
{
    waitFor([&] { return areaEvents(area, request).size() > before; });
    return areaEvents(area, request).size() > before ? lastTradeEvent(area, request) : QJsonObject();
}

QString compact(const QJsonObject& event)
{
    return QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
}

// A field of the request against what the page showed; a finding when they
// differ.
void expectTradeSent(TPageFindings& findings, const char* page, const QJsonObject& event, const char* field,
                     const QJsonValue& shown)
{
    if (event.value(QLatin1String(field)) != shown)
        findings.sent << QStringLiteral("%1: %2 shown %3, sent %4")
                             .arg(QLatin1String(page), QLatin1String(field),
                                  QString::fromUtf8(QJsonDocument(QJsonArray{shown}).toJson(QJsonDocument::Compact)),
                                  compact(event));
}

// ---- The store --------------------------------------------------------------

QQuickItem* storeInFront(const char* name)
{
    return findVisibleItem(store(), QLatin1String(name));
}

// The store open on its home page.
bool openStoreHome()
{
    return (store() != nullptr || openStore()) &&
           clickWhenPlaced([] { return storeCategory(QStringLiteral("Home")); }) &&
           waitFor([] { return shownItemOfFile(root(), QStringLiteral("StoreMainPage.qml")) != nullptr; });
}

// The offer of the store's "Extras" services chosen and its buy button
// pressed; the purchase confirmation comes first.
bool buyStoreService(const QString& offer)
{
    if (!openStoreHome())
        return false;
    // A click on the open parent category would close it again.
    if (subcategoryButton(services) == nullptr && !clickWhenPlaced([] { return categoryButton(extras); }))
        return false;
    if (!clickWhenPlaced([] { return subcategoryButton(services); }) ||
        !clickWhenPlaced([&] { return offerEntry(offer); }) ||
        !waitFor([&] { return shownTexts(root(), QStringLiteral("selectedOfferName")).value(0) == offer; }))
        return false;
    return clickWhenPlaced([] {
        QQuickItem* pBuy = storeInFront("buyButton");
        return pBuy != nullptr && pBuy->isEnabled() ? pBuy : nullptr;
    });
}

// The purchase confirmation's buy pressed.
bool confirmStorePurchase()
{
    return clickWhenPlaced([] {
        return findVisibleItem(tradeDialogItem("StorePurchaseConfirmationDialog.qml"), QStringLiteral("buyButton"));
    });
}

// The success after a purchase, closed by the key.
void closeStoreSuccess(TPageFindings& findings, const char* after, Qt::Key key)
{
    const TTradeDialog success{
        "store purchase success", "StorePurchaseSuccessDialog.qml", [] { return true; }, {}, "ok", "ok", nullptr};
    if (!waitFor([&] { return tradeDialogShows(success); })) {
        findings.sent << QStringLiteral("%1: no success shown").arg(QLatin1String(after));
        return;
    }
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*tradeDialogItem(success.file))); });
    pageSweep().check(QStringLiteral("store purchase success after %1").arg(QLatin1String(after)));
    pageSweep().noteKeysChecked(QLatin1String(success.file));
    if (!pressTradeKey(success, key, "ok"))
        orvan::endtoend::clickItem(findVisibleItem(tradeDialogItem(success.file), QStringLiteral("animatedButton")));
    waitFor([&] { return tradeDialogItem(success.file) == nullptr; });
}

void sweepStorePages(TPageSweep& sweep)
{
    // The home page, and the dialog's keys: Escape closes it, Return
    // presses nothing.
    const TTradeDialog home{"store", "StoreDialog.qml", openStoreHome, QStringLiteral("Home"),
                            nullptr, "close",           nullptr};
    ASSERT_TRUE(openTradeDialog(home)) << failure(QStringLiteral("sweep-storehome"));
    sweep.check(QStringLiteral("store home"));
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(sweep, home));

    // The history with the stand-in's transactions, and a transaction's
    // details.
    ASSERT_TRUE(openStoreHome()) << failure(QStringLiteral("sweep-store"));
    ASSERT_TRUE(clickWhenPlaced([] { return storeInFront("historyButton"); }));
    ASSERT_TRUE(waitFor([] {
        QQuickItem* pPage = shownItemOfFile(root(), QStringLiteral("StoreTransactionHistoryPage.qml"));
        return pPage != nullptr && textsBelow(pPage).contains(QStringLiteral("Transaction 0"));
    })) << failure(QStringLiteral("sweep-storehistory"));
    TPlaceWatch historyWatch(window(), 2);
    waitFor([&] { return historyWatch.held(sceneArea(*store())); });
    sweep.check(QStringLiteral("store history"));
    saveScreenshot(QStringLiteral("sweep-trade-storehistory.png"));
    ASSERT_NO_FATAL_FAILURE(
        sweepTradeDialog(sweep, {"coin transaction details", "MarketCoinTransactionDetails.qml",
                                 [] { return clickWhenPlaced([] { return storeInFront("detailsButton"); }); },
                                 QStringLiteral("Aldo Vance"), nullptr, "close", nullptr}));

    // The world transfer, while the coins pay for it: Return goes on to the
    // confirmation page, whose box lies inside the dialog; Escape cancels.
    ASSERT_TRUE(buyStoreService(worldTransferOffer) && confirmStorePurchase())
        << failure(QStringLiteral("sweep-worldtransfer"));
    QQuickItem* pTransfer = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pTransfer = tradeDialogItem("CharacterWorldTransferDialog.qml");
        return pTransfer != nullptr && pTransfer->property("defaultEnabled").toBool();
    })) << failure(QStringLiteral("sweep-worldtransfer"));
    TPlaceWatch transferWatch(window(), 2);
    waitFor([&] { return transferWatch.held(sceneArea(*pTransfer)); });
    sweep.check(QStringLiteral("world transfer"));
    sweep.noteKeysChecked(QStringLiteral("CharacterWorldTransferDialog.qml"));
    QTest::keyClick(&window(), Qt::Key_Return);
    if (!waitFor([&] { return pTransfer->property("page").toInt() == 2; }))
        sweep.findings().keys << QStringLiteral("world transfer: Return does not press \"%1\"").arg(qtTrId("next"));
    TPlaceWatch confirmWatch(window(), 2);
    waitFor([&] { return confirmWatch.held(sceneArea(*pTransfer)); });
    sweep.check(QStringLiteral("world transfer confirmation"));
    saveScreenshot(QStringLiteral("sweep-trade-worldtransfer.png"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    if (!waitFor([] { return tradeDialogItem("CharacterWorldTransferDialog.qml") == nullptr; }))
        sweep.findings().keys << QStringLiteral("world transfer: Escape does not press \"%1\"").arg(qtTrId("cancel"));
    backToTheGameScreen();

    // The coin transfer: the receiver typed, the amount from the slider's
    // middle and a packet more by key; Return gives them.
    const QString receiver = secondCharacter;
    const auto openTransfer = [receiver] {
        if (!openStoreHome() || !clickWhenPlaced([] { return storeInFront("transferButton"); }))
            return false;
        QQuickItem* pRecipient = nullptr;
        if (!waitFor([&] { return (pRecipient = inFront(QStringLiteral("recipientField"))) != nullptr; }))
            return false;
        orvan::endtoend::typeInto(*pRecipient, receiver);
        QQuickItem* pSlider = inFront(QStringLiteral("amountSlider"));
        if (pSlider == nullptr)
            return false;
        orvan::endtoend::clickItem(pSlider);
        QTest::keyClick(&window(), Qt::Key_Right);
        return true;
    };
    int transfersBefore = 0;
    qint64 shownTransfer = 0;
    const auto transferOpened = [&, openTransfer] {
        transfersBefore = areaEvents(QStringLiteral("commerce"), QStringLiteral("TransferCurrency")).size();
        if (!openTransfer())
            return false;
        QQuickItem* pAmount = inFront(QStringLiteral("amountText"));
        shownTransfer = pAmount != nullptr ? shownAmount(pAmount->property("text").toString()) : -1;
        return shownTransfer > 0;
    };
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(
        sweep, {"transfer credits",
                "TransferCreditsDialog.qml",
                transferOpened,
                {},
                "store_gift_button",
                "cancel",
                [&](TPageFindings& findings) {
                    const QJsonObject sent =
                        nextTradeEvent(QStringLiteral("commerce"), QStringLiteral("TransferCurrency"), transfersBefore);
                    expectTradeSent(findings, "transfer credits", sent, "recipient", receiver);
                    expectTradeSent(findings, "transfer credits", sent, "amount", double(shownTransfer));
                    // The store's notice of it; its keys are read by the check.
                    const auto given = [](const TShownMessageDialog& dialog) {
                        return dialog.caption == qtTrId("store_success_caption");
                    };
                    if (!waitFor([&] {
                            const std::optional<TShownMessageDialog> shown = messageDialog(given);
                            return shown.has_value() && orvan::endtoend::dialogButtonsPlaced(*shown);
                        })) {
                        findings.sent << QStringLiteral("transfer credits: no notice of the coins given");
                        return;
                    }
                    pageSweep().check(QStringLiteral("store transfer notice"));
                    QTest::keyClick(&window(), Qt::Key_Return);
                    if (!waitFor([&] { return !messageDialog(given).has_value(); }))
                        clickMessageDialogButton(qtTrId("ok"));
                }}));

    // A configured purchase: the confirmation first (Return buys, Escape
    // cancels), then the main character chosen from the stand-in's two.
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(
        sweep, {"store purchase confirmation",
                "StorePurchaseConfirmationDialog.qml",
                [] { return buyStoreService(QStringLiteral("Main Character")); },
                {},
                "buy",
                "cancel",
                [](TPageFindings& findings) {
                    // Its buy asks for the choice: the main character's dialog.
                    if (!waitFor([] { return tradeDialogItem("MainCharacterChangeDialog.qml") != nullptr; }))
                        findings.keys << QStringLiteral("store purchase confirmation: Return bought nothing");
                    backToTheGameScreen();
                }}));
    int purchasesBefore = 0;
    QString chosen;
    const auto mainCharacterOpened = [&] {
        if (!buyStoreService(QStringLiteral("Main Character")) || !confirmStorePurchase())
            return false;
        // The second candidate, clicked in the list.
        QQuickItem* pList = nullptr;
        if (!waitFor([&] {
                pList = inFront(QStringLiteral("candidateList"));
                return pList != nullptr && viewDelegates(pList).size() >= 2;
            }))
            return false;
        QQuickItem* pRow = viewDelegates(pList).at(1);
        chosen = visibleTexts(pRow).value(0);
        orvan::endtoend::clickItem(pRow);
        purchasesBefore = areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size();
        return waitFor([] {
            QQuickItem* pBuy = inFront(QStringLiteral("buyButton"));
            return pBuy != nullptr && pBuy->isEnabled();
        });
    };
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(
        sweep, {"main character", "MainCharacterChangeDialog.qml", mainCharacterOpened, QStringLiteral("Bryn Halloway"),
                "store_buy_now", "cancel", [&](TPageFindings& findings) {
                    // The store confirms the configured purchase once more.
                    if (!confirmStorePurchase()) {
                        findings.sent << QStringLiteral("main character: no confirmation of the choice");
                        backToTheGameScreen();
                        return;
                    }
                    const QJsonObject sent =
                        nextTradeEvent(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer"), purchasesBefore);
                    expectTradeSent(findings, "main character", sent, "purchase_type", 4);
                    expectTradeSent(findings, "main character", sent, "main_character", chosen);
                    closeStoreSuccess(findings, "main character", Qt::Key_Return);
                    backToTheGameScreen();
                }}));
    backToTheGameScreen();

    // The hireling's name typed and its sex chosen by key; Return buys.
    const QString hireling = QStringLiteral("Brom");
    const auto hirelingOpened = [&] {
        if (!buyStoreService(QStringLiteral("Hireling Name Change")) || !confirmStorePurchase())
            return false;
        QQuickItem* pName = nullptr;
        if (!waitFor([&] { return (pName = inFront(QStringLiteral("hirelingName"))) != nullptr; }))
            return false;
        orvan::endtoend::typeInto(*pName, hireling);
        // Tab to the sex, Down to the second.
        QTest::keyClick(&window(), Qt::Key_Tab);
        QTest::keyClick(&window(), Qt::Key_Down);
        purchasesBefore = areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size();
        return waitFor([] {
            QQuickItem* pSex = inFront(QStringLiteral("hirelingSex"));
            return pSex != nullptr && pSex->property("currentIndex").toInt() == 1;
        });
    };
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(
        sweep, {"hireling configuration",
                "HirelingConfigurationDialog.qml",
                hirelingOpened,
                {},
                "store_buy_now",
                "cancel",
                [&](TPageFindings& findings) {
                    if (confirmStorePurchase()) {
                        const QJsonObject sent = nextTradeEvent(QStringLiteral("commerce"),
                                                                QStringLiteral("BuyStoreOffer"), purchasesBefore);
                        expectTradeSent(findings, "hireling configuration", sent, "name", hireling);
                        // Female, the second choice.
                        expectTradeSent(findings, "hireling configuration", sent, "sex", 2);
                        closeStoreSuccess(findings, "hireling configuration", Qt::Key_Escape);
                    } else {
                        findings.sent << QStringLiteral("hireling configuration: no confirmation of the choice");
                    }
                    backToTheGameScreen();
                }}));
    backToTheGameScreen();

    ASSERT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }))
        << failure(QStringLiteral("sweep-storeclosed"));
}

// ---- The market --------------------------------------------------------------

// An offer created: the fields set in the order given, then Create; the
// request holds the amount, price and anonymity shown.
void createMarketOffer(TPageFindings& findings, bool sell, bool anonymousFirst, const QString& price)
{
    const char* page = sell ? "market sell offer" : "market buy offer";
    QQuickItem* pAnonymous = findVisibleItem(market(), QStringLiteral("anonymousBox"));
    ASSERT_NE(pAnonymous, nullptr);
    const auto tickAnonymous = [&] { orvan::endtoend::clickItem(pAnonymous); };
    orvan::endtoend::clickItem(findVisibleItem(market(), QLatin1String(sell ? "sellRadio" : "buyRadio")));
    if (anonymousFirst)
        tickAnonymous();
    orvan::endtoend::typeInto(*findVisibleItem(market(), QStringLiteral("piecePriceField")), price);
    QQuickItem* pSlider = findVisibleItem(market(), QStringLiteral("creationSlider"));
    ASSERT_TRUE(waitFor([&] { return pSlider->property("to").toInt() > 0; })) << page;
    if (sell) {
        orvan::endtoend::clickItem(pSlider);
    } else {
        // Near the bar's start: a small buy, which keeps the bank's gold for
        // the later steps.
        const QRectF bar = sceneArea(*pSlider);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(bar.left() + 1), qRound(bar.center().y())));
    }
    if (!anonymousFirst)
        tickAnonymous();
    QQuickItem* pCreate = findVisibleItem(market(), QStringLiteral("createOfferButton"));
    ASSERT_TRUE(waitFor([&] { return pCreate->isEnabled(); }))
        << page << ": " << failure(QStringLiteral("sweep-market"));
    const qint64 amount = shownAmount(shownTexts(market(), QStringLiteral("creationAmount")).value(0));
    const bool anonymous = pAnonymous->property("checked").toBool();
    const int before = areaEvents(QStringLiteral("commerce"), QStringLiteral("MarketCreate")).size();
    orvan::endtoend::clickItem(pCreate);
    const QJsonObject sent = nextTradeEvent(QStringLiteral("commerce"), QStringLiteral("MarketCreate"), before);
    expectTradeSent(findings, page, sent, "offer_type", sell ? 1 : 0);
    expectTradeSent(findings, page, sent, "amount", double(amount));
    expectTradeSent(findings, page, sent, "price", price.toDouble());
    expectTradeSent(findings, page, sent, "anonymous", anonymous);
    // Unticked again for the next offer.
    if (pAnonymous->property("checked").toBool())
        tickAnonymous();
}

void sweepMarket(TPageSweep& sweep)
{
    const auto openMarket = [] {
        if (!useField(spawnX + 4, spawnY - 1) || !waitFor([] { return market() != nullptr; }))
            return false;
        QQuickItem* pSearch = findVisibleItem(market(), QStringLiteral("marketSearchField"));
        if (pSearch == nullptr)
            return false;
        orvan::endtoend::typeInto(*pSearch, QStringLiteral("imbuable"));
        QQuickItem* pWeapon = nullptr;
        if (!waitFor([&] {
                return (pWeapon = delegateShowing(findVisibleItem(market(), QStringLiteral("objectList")),
                                                  marketWeapon)) != nullptr;
            }))
            return false;
        orvan::endtoend::clickItem(pWeapon);
        return true;
    };
    const TTradeDialog marketPage{"market", "market.qml", openMarket, QStringLiteral("Rider Quen"),
                                  nullptr,  "close",      nullptr};
    ASSERT_TRUE(openTradeDialog(marketPage)) << failure(QStringLiteral("sweep-market"));
    sweep.check(QStringLiteral("market offers"));
    // A sell offer with the price typed first, a buy offer anonymous first.
    ASSERT_NO_FATAL_FAILURE(createMarketOffer(sweep.findings(), true, false, QStringLiteral("1234")));
    ASSERT_NO_FATAL_FAILURE(createMarketOffer(sweep.findings(), false, true, QStringLiteral("17")));
    sweep.check(QStringLiteral("market offers created"));
    saveScreenshot(QStringLiteral("sweep-trade-market.png"));
    // Escape closes the market, which it left open.
    sweep.noteKeysChecked(QLatin1String(marketPage.file));
    pressTradeKey(marketPage, Qt::Key_Return, nullptr);
    if (!pressTradeKey(marketPage, Qt::Key_Escape, "close"))
        orvan::endtoend::clickItem(findVisibleItem(market(), QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return market() == nullptr; })) << failure(QStringLiteral("sweep-marketclosed"));
}

// ---- Containers and the stash ------------------------------------------------

// The outermost shown item of the page file around the item.
QQuickItem* outermostOfPageFile(QQuickItem* pItem)
{
    if (pItem == nullptr)
        return nullptr;
    const QString file = pageFileOf(*pItem);
    while (pItem->parentItem() != nullptr && pageFileOf(*pItem->parentItem()) == file)
        pItem = pItem->parentItem();
    return pItem;
}

QQuickItem* openedBackpack()
{
    if (containerWindow(QStringLiteral("backpack")) == nullptr)
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("inventorySlot3")));
    waitFor([] { return containerSlotObject(QStringLiteral("backpack"), QStringLiteral("1")) != nullptr; });
    return containerWindow(QStringLiteral("backpack"));
}

// The stash's first cell.
QQuickItem* stashCell()
{
    QQuickItem* pGrid = findVisibleItem(tradeDialogItem("StashDialog.qml"), QStringLiteral("stashGrid"));
    const QList<QQuickItem*> cells = viewDelegates(pGrid);
    return cells.isEmpty() ? nullptr : cells.first();
}

void sweepContainerPages(TPageSweep& sweep)
{
    ASSERT_NO_FATAL_FAILURE(standOnTheSpawn());
    int stashActions = 0;
    // The backpack's window, with the stand-in's objects.
    QQuickItem* pBackpack = openedBackpack();
    ASSERT_NE(pBackpack, nullptr) << failure(QStringLiteral("sweep-backpack"));
    TPlaceWatch backpackWatch(window(), 2);
    waitFor([&] { return backpackWatch.held(sceneArea(*pBackpack)); });
    sweep.check(QStringLiteral("backpack"), outermostOfPageFile(pBackpack));

    // A worn object inspected from its slot's menu.
    ASSERT_NO_FATAL_FAILURE(
        sweepTradeDialog(sweep, {"inspect object", "InspectObjectDialog.qml",
                                 [] {
                                     orvan::endtoend::clickItem(
                                         findVisibleItem(root(), QStringLiteral("inventorySlot1")), Qt::RightButton);
                                     return waitFor([] { return clickMenuEntry(qtTrId("context_inspect_object")); });
                                 },
                                 QStringLiteral("leather helmet"), "close", "close", nullptr}));

    // The stash beside the spawn, with the stand-in's supplies.
    const auto openStash = [] {
        return tradeDialogItem("StashDialog.qml") != nullptr || useField(spawnX - 5, spawnY + 2);
    };
    const TTradeDialog stash{"stash", "StashDialog.qml", openStash, {}, nullptr, "close", nullptr};
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(sweep, stash));

    // Objects withdrawn: the amount typed as digits; Return takes them.
    int typedAmount = 0;
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(
        sweep, {"select object amount",
                "SelectObjectAmountDialog.qml",
                [&] {
                    stashActions = areaEvents(QStringLiteral("container"), QStringLiteral("StashAction")).size();
                    if (!openStash() || !waitFor([] { return stashCell() != nullptr; }))
                        return false;
                    orvan::endtoend::clickItem(stashCell(), Qt::RightButton);
                    if (!waitFor([] { return clickMenuEntry(qtTrId("context_stash_open_retrieve_dialog")); }) ||
                        !waitFor([] { return tradeDialogItem("SelectObjectAmountDialog.qml") != nullptr; }))
                        return false;
                    QTest::keyClick(&window(), Qt::Key_1);
                    QTest::keyClick(&window(), Qt::Key_2);
                    QQuickItem* pSlider = inFront(QStringLiteral("amountSlider"));
                    return waitFor([&] {
                        typedAmount = pSlider != nullptr ? qRound(pSlider->property("value").toReal()) : 0;
                        return typedAmount == 12;
                    });
                },
                {},
                "ok",
                "cancel",
                [&](TPageFindings& findings) {
                    const QJsonObject sent =
                        nextTradeEvent(QStringLiteral("container"), QStringLiteral("StashAction"), stashActions);
                    expectTradeSent(findings, "select object amount", sent, "action", 3);
                    expectTradeSent(findings, "select object amount", sent, "amount", typedAmount);
                    // Taken from the stash's own window.
                    expectTradeSent(findings, "select object amount", sent, "source", 0);
                }}));

    // The loot containers, from the stash's own button.
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(sweep, {"manage loot containers",
                                                     "ManageLootContainerDialog.qml",
                                                     [&] {
                                                         return openStash() && clickWhenPlaced([] {
                                                                    return findVisibleItem(
                                                                        tradeDialogItem("StashDialog.qml"),
                                                                        QStringLiteral("manageContainersButton"));
                                                                });
                                                     },
                                                     {},
                                                     nullptr,
                                                     "close",
                                                     nullptr}));
    // The main backpack as the fallback, ticked: the request says so.
    ASSERT_TRUE(openStash() && clickWhenPlaced([] {
                    return findVisibleItem(tradeDialogItem("StashDialog.qml"),
                                           QStringLiteral("manageContainersButton"));
                }))
        << failure(QStringLiteral("sweep-lootcontainers"));
    QQuickItem* pFallback = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pFallback = inFront(QStringLiteral("fallbackCheckBox"))) != nullptr; }));
    const int managed = areaEvents(QStringLiteral("container"), QStringLiteral("ManagedContainer")).size();
    const bool fallback = !pFallback->property("checked").toBool();
    orvan::endtoend::clickItem(pFallback);
    const QJsonObject sentFallback =
        nextTradeEvent(QStringLiteral("container"), QStringLiteral("ManagedContainer"), managed);
    expectTradeSent(sweep.findings(), "manage loot containers", sentFallback, "action", 3);
    expectTradeSent(sweep.findings(), "manage loot containers", sentFallback, "fallback", fallback);
    if (!waitFor([&] { return pFallback->property("checked").toBool() == fallback; }))
        sweep.findings().sent << QStringLiteral("manage loot containers: the fallback box does not show its tick");
    backToTheGameScreen();

    // The depot's search, from the depot's window beside the spawn.
    // A container: its menu opens it in a window of its own.
    clickField(spawnX - 4, spawnY + 2, Qt::RightButton, Qt::NoModifier);
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_open_new_window")); }))
        << failure(QStringLiteral("sweep-depot"));
    ASSERT_TRUE(waitFor([] { return containerWindow(QStringLiteral("depot")) != nullptr; }))
        << failure(QStringLiteral("sweep-depot"));
    ASSERT_TRUE(clickWhenPlaced(
        [] { return findVisibleItem(containerWindow(QStringLiteral("depot")), QStringLiteral("searchButton")); }));
    QQuickItem* pSearch = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pSearch = shownItemOfFile(root(), QStringLiteral("DepotSearchWidget.qml"))); }))
        << failure(QStringLiteral("sweep-depotsearch"));
    TPlaceWatch searchWatch(window(), 2);
    waitFor([&] { return searchWatch.held(sceneArea(*pSearch)); });
    sweep.check(QStringLiteral("depot search"), pSearch);
    backToTheGameScreen();

    // The bag's content stowed: the question first.
    ASSERT_NO_FATAL_FAILURE(sweepTradeDialog(
        sweep, {"confirm move to stash",
                "ConfirmMoveObjectToStashDialog.qml",
                [&] {
                    stashActions = areaEvents(QStringLiteral("container"), QStringLiteral("StashAction")).size();
                    orvan::endtoend::clickItem(
                        openedBackpack() != nullptr
                            ? containerSlotObject(QStringLiteral("backpack"), QStringLiteral("0"))
                            : nullptr,
                        Qt::RightButton);
                    return waitFor([] { return clickMenuEntry(qtTrId("context_stash_stow_container_content")); });
                },
                {},
                "yes",
                "no",
                [&](TPageFindings& findings) {
                    const QJsonObject sent =
                        nextTradeEvent(QStringLiteral("container"), QStringLiteral("StashAction"), stashActions);
                    expectTradeSent(findings, "confirm move to stash", sent, "action", 1);
                }}));
    backToTheGameScreen();
}

TEST_F(EndToEndSweep, TheTradePagesShowTheirRowsAndSendWhatIsChosen)
{
    TPageSweep& sweep = pageSweep();
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    ASSERT_NO_FATAL_FAILURE(sweepStorePages(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepMarket(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepContainerPages(sweep));
    EXPECT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
}

} // namespace
} // namespace orvan::endtoend::test
