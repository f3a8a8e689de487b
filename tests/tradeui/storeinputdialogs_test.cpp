// The store's world transfer, main character and coin transaction details
// dialogs on their real pages: what each shows for its data, when its
// buttons act, and what it hands back to the store.
#include "graphicsdialogtest.h"

#include "shared/text/gamedatanames.h"
#include "tradeui/storeinputdialogs.h"
#include "tradeui/tradeui.h"

#include <QDateTime>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using orvan::store::TWorldTransferInformation;

// Builds the data for a transfer that nothing blocks: the restriction flags keep their defaults,
// and a test sets those it needs. A world is given as name, premium, locked and PvP type, in this
// order.
TWorldTransferInformation transferTo(std::vector<orvan::store::TWorldTransferTargetWorld> worlds)
{
    TWorldTransferInformation information;
    information.targetWorlds = std::move(worlds);
    return information;
}

// Makes all three dialogs for each test. A test opens one with showDialog, finds the parts of its
// page by object name, and listens to the controller's signals for what is handed back.
class StoreInputDialogs : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pTransfer = orvan::trade::createCharacterWorldTransferDialogController(m_pEngine.get(), root());
        m_pMainChar = orvan::trade::createMainCharacterChangeDialogController(m_pEngine.get(), root());
        m_pDetails = orvan::trade::createMarketCoinTransactionDetailsDialogController(m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The dialogs were given the engine and the root item, so they are released before the
        // base tears those down, in the reverse order of their making.
        m_pDetails.reset();
        m_pMainChar.reset();
        m_pTransfer.reset();
        TDialogTest::TearDown();
    }

    // Searches the page that is open at the time of the call. Since showDialog replaces the page,
    // an item found before such a call must be looked up again after it.
    static QQuickItem* item(const TDialogControllerBase& dialog, const char* name)
    {
        return findItem(dialog.dialogItem(), QString::fromLatin1(name));
    }
    // A null item reads as an invalid QVariant, which converts to false, 0 or an empty string, so
    // a missing item does not crash the test.
    static QVariant read(QQuickItem* pItem, const char* property)
    {
        return pItem ? pItem->property(property) : QVariant();
    }

    std::unique_ptr<TCharacterWorldTransferDialogController> m_pTransfer;
    std::unique_ptr<TMainCharacterChangeDialogController> m_pMainChar;
    std::unique_ptr<TMarketCoinTransactionDetailsDialogController> m_pDetails;
};

// Each of the five restrictions alone blocks the transfer: page 1 says so,
// offers no world and keeps "next" off.
TEST_F(StoreInputDialogs, AnyRestrictionBlocksTheTransfer)
{
    // The order counts: one index picks the flag here, the row in conditions() and the pair in the
    // text table below. A new restriction needs its place in all of them.
    const std::vector<bool TWorldTransferInformation::*> flags = {
        &TWorldTransferInformation::hasRedSkull, &TWorldTransferInformation::hasBlackSkull,
        &TWorldTransferInformation::isGuildLeader, &TWorldTransferInformation::isHouseOwner,
        &TWorldTransferInformation::hasCoinOffers};
    // The text of each condition, when its flag is set and when not.
    const std::pair<const char*, const char*> texts[] = {
        {"characterworldtransfer_redskull", "characterworldtransfer_no_redskull"},
        {"characterworldtransfer_blackskull", "characterworldtransfer_no_blackskull"},
        {"characterworldtransfer_guild_leader", "characterworldtransfer_not_guild_leader"},
        {"characterworldtransfer_house_owner", "characterworldtransfer_not_house_owner"},
        {"characterworldtransfer_coin_offers", "characterworldtransfer_no_coin_offers"}};
    for (std::size_t index = 0; index < flags.size(); ++index) {
        // The data is built anew on each pass, so the flag of the pass before is off again and
        // exactly one is set.
        auto information = transferTo({{QStringLiteral("Zephyra"), false, false, 0}});
        information.*flags[index] = true;
        // The dialog is still open from the pass before, so each call also has to replace the old
        // conditions with the new ones.
        m_pTransfer->showDialog(7, QStringLiteral("Aldo"), information);
        ASSERT_NE(m_pTransfer->dialogItem(), nullptr);
        EXPECT_FALSE(m_pTransfer->canTransfer()) << index;
        ASSERT_EQ(m_pTransfer->conditions().size(), 5);
        // Only the row of the set flag fails. With index 2, the guild leader flag, row 2 reads
        // false and the rows 0, 1, 3 and 4 read true.
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(m_pTransfer->conditions()[row]->property("meetsCondition").toBool(),
                      row != static_cast<int>(index))
                << index << " " << row;
        for (int row = 0; row < 5; ++row) {
            // The failing row shows the text for a set flag, the other four the text for one that
            // is not set.
            const auto& [whenSet, whenNotSet] = texts[row];
            EXPECT_EQ(m_pTransfer->conditions()[row]->property("conditionText").toString(),
                      qtTrId(row == static_cast<int>(index) ? whenSet : whenNotSet))
                << index << " " << row;
        }
        EXPECT_EQ(read(item(*m_pTransfer, "transferPossibleText"), "text").toString(),
                  shownText(QStringLiteral("characterworldtransfer_transfer_not_possible")));
        // The data does offer a world, so the row is hidden because of the restriction and not
        // because the list is empty.
        EXPECT_FALSE(read(item(*m_pTransfer, "worldChoiceRow"), "visible").toBool());
        EXPECT_FALSE(read(item(*m_pTransfer, "defaultButton"), "enabled").toBool());
    }
}

TEST_F(StoreInputDialogs, TheDetailedWorldNameMarksPremiumAndLockedWorlds)
{
    // A null mark stands for the plain name. A world that is both premium and locked has one text
    // of its own, not the two single marks joined.
    const struct
    {
        bool premium;
        bool locked;
        const char* mark;
    } cases[] = {{false, false, nullptr},
                 {true, false, "characterworldtransfer_world_premium"},
                 {false, true, "characterworldtransfer_world_locked"},
                 {true, true, "characterworldtransfer_world_premium_and_locked"}};
    for (const auto& entry : cases) {
        // The world object is built directly, so no dialog has to be open to test its name.
        const TQmlTargetWorld world({QStringLiteral("Zephyra"), entry.premium, entry.locked, 2});
        const QString pvp = orvan::shared::worldPvpTypeName(2);
        // The plain pattern takes the name and the PvP type; the detailed one takes the mark as a
        // third part.
        const QString expected = entry.mark == nullptr
                                     ? qtTrId("characterworldtransfer_world_name").arg(QStringLiteral("Zephyra"), pvp)
                                     : qtTrId("characterworldtransfer_world_name_detail")
                                           .arg(QStringLiteral("Zephyra"), pvp, qtTrId(entry.mark));
        EXPECT_EQ(world.detailedWorldName(), expected) << entry.premium << entry.locked;
        // qtTrId returns the id itself when a translation is missing, and then both sides of the
        // comparison above could agree on bare ids. Finding the mark's text inside the name rules
        // that out.
        EXPECT_TRUE(entry.mark == nullptr || expected.contains(shownText(QString::fromLatin1(entry.mark))))
            << "the texts are loaded";
    }
}

TEST_F(StoreInputDialogs, TheCaptionCountsThePagesAndNamesAnExpressTransfer)
{
    // Reads the caption from the open page at each call, so the same lambda serves before and
    // after the page change.
    const auto caption = [&] { return read(m_pTransfer->dialogItem(), "caption").toString(); };
    for (const bool express : {false, true}) {
        auto information = transferTo({{QStringLiteral("Zephyra"), false, false, 0}});
        information.isExpressTransfer = express;
        m_pTransfer->showDialog(7, QStringLiteral("Aldo"), information);
        ASSERT_NE(m_pTransfer->dialogItem(), nullptr);
        const QString id = express ? QStringLiteral("characterworldtransfer_express_caption")
                                   : QStringLiteral("characterworldtransfer_caption");
        // The first number is the current page, the second the count of pages: 1 and 2 here, 2 and
        // 2 after the click.
        EXPECT_EQ(caption(), shownText(id).arg(1).arg(2)) << express;
        // "Next" can be pressed at once, because nothing blocks the transfer and the first world
        // is already chosen.
        clickItem(item(*m_pTransfer, "defaultButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return caption() == shownText(id).arg(2).arg(2); })) << express;
        // Closes the dialog on its second page, so the express pass starts from a closed one.
        m_pTransfer->requestClose();
    }
}

TEST_F(StoreInputDialogs, AWorldTransferNeedsAWorldAndTheConfirmation)
{
    // Collects each confirmation with its offer id, so the test can tell that none came too early
    // and that the right offer was confirmed.
    std::vector<std::pair<orvan::store::TOfferID, QString>> confirmed;
    QObject::connect(m_pTransfer.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed,
                     [&](orvan::store::TOfferID offer, const QString& world) { confirmed.emplace_back(offer, world); });
    m_pTransfer->showDialog(7, QStringLiteral("Aldo"), transferTo({}));
    // canTransfer looks at the restrictions, not at the worlds. With an empty list it stays true,
    // and it is the button that keeps the user from going on.
    EXPECT_TRUE(m_pTransfer->canTransfer());
    EXPECT_FALSE(read(item(*m_pTransfer, "defaultButton"), "enabled").toBool()) << "an empty world list";

    // A second showDialog opens a fresh page with the new data.
    QPointer<QQuickItem> pFirstPage = m_pTransfer->dialogItem();
    // The offer id changes from 7 to 9 along with the worlds, so the confirmation at the end shows
    // whose data was used. The three worlds are premium and locked, plain, and premium only.
    m_pTransfer->showDialog(9, QStringLiteral("Aldo"),
                            transferTo({{QStringLiteral("Zephyra"), true, true, 1},
                                        {QStringLiteral("Ostmark"), false, false, 0},
                                        {QStringLiteral("Kestrel"), true, false, 0}}));
    // The QPointer turns null when the old page is deleted. That can happen after showDialog has
    // returned, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFirstPage.isNull(); }));
    ASSERT_EQ(m_pTransfer->worlds().size(), 3);
    const QString detailed = m_pTransfer->worlds()[0]->property("detailedWorldName").toString();
    EXPECT_TRUE(detailed.contains(shownText(QStringLiteral("characterworldtransfer_world_premium_and_locked"))))
        << detailed.toStdString();
    EXPECT_TRUE(detailed.startsWith(QStringLiteral("Zephyra")));
    // Ostmark is neither premium nor locked, so its name must not carry the list of marks.
    EXPECT_FALSE(m_pTransfer->worlds()[1]->property("detailedWorldName").toString().contains(QLatin1Char(',')));
    // The explanation is shown and hidden through its opacity, so the test waits for the end
    // values 1 and 0 and does not read "visible".
    EXPECT_TRUE(QTest::qWaitFor([&] { return read(item(*m_pTransfer, "lockedExplanation"), "opacity").toReal() == 1; }))
        << "the first world is chosen and locked";
    QQuickItem* pChoice = item(*m_pTransfer, "worldChoice");
    ASSERT_NE(pChoice, nullptr);
    pChoice->setProperty("currentIndex", 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return read(item(*m_pTransfer, "lockedExplanation"), "opacity").toReal() == 0; }))
        << "the third world is only for premium";
    // Goes back to the locked world. Being locked does not bar a transfer: the button below is
    // enabled, and Zephyra is the world confirmed at the end.
    pChoice->setProperty("currentIndex", 0);

    // One button serves both pages, as "next" on the first and as the purchase on the second. The
    // pointer stays usable because showDialog is not called again in this test.
    auto* pDefault = item(*m_pTransfer, "defaultButton");
    ASSERT_TRUE(read(pDefault, "enabled").toBool());
    EXPECT_FALSE(read(pDefault, "blue").toBool()) << "\"next\" buys nothing";
    clickItem(pDefault);
    EXPECT_TRUE(QTest::qWaitFor([&] { return read(item(*m_pTransfer, "secondPage"), "visible").toBool(); }));
    EXPECT_FALSE(read(pDefault, "enabled").toBool()) << "page 2 waits for the box";
    EXPECT_FALSE(read(pDefault, "blue").toBool()) << "grey while it cannot be pressed";
    // Calls the controller directly, past the disabled button, to show that it refuses an empty
    // name by itself.
    m_pTransfer->requestWorldTransfer(QString());
    EXPECT_TRUE(confirmed.empty()) << "an empty name neither emits";
    EXPECT_NE(m_pTransfer->dialogItem(), nullptr) << "nor closes";

    // Ticking the box is all that page 2 still needs, since the world was chosen on page 1.
    clickItem(item(*m_pTransfer, "confirmBox"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return read(pDefault, "enabled").toBool(); }));
    EXPECT_TRUE(read(pDefault, "blue").toBool()) << "the purchase is blue";
    // The spy starts after the earlier page was replaced, so it counts only the closing that
    // follows the purchase.
    QSignalSpy closed(m_pTransfer.get(), &TDialogControllerBase::dialogClosed);
    clickItem(pDefault);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmed.size() == 1; }));
    // The id is that of the second showDialog; the 7 of the first one is gone with its page.
    EXPECT_EQ(confirmed[0].first, 9u);
    EXPECT_EQ(confirmed[0].second, QStringLiteral("Zephyra"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_pTransfer->worlds().isEmpty()) << "closing deletes the world objects";
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StoreInputDialogs, AMainCharacterIsChosenFromTheTableOnly)
{
    std::vector<std::pair<orvan::store::TOfferID, QString>> confirmed;
    QObject::connect(m_pMainChar.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed,
                     [&](orvan::store::TOfferID offer, const QString& name) { confirmed.emplace_back(offer, name); });
    // Without candidates there is nothing to buy. The buy button is hidden, not merely disabled,
    // while cancel stays as the way out.
    m_pMainChar->showDialog(3, {});
    ASSERT_NE(m_pMainChar->dialogItem(), nullptr);
    EXPECT_TRUE(read(item(*m_pMainChar, "noCandidateText"), "visible").toBool());
    EXPECT_FALSE(read(item(*m_pMainChar, "buyButton"), "visible").toBool());
    EXPECT_TRUE(read(item(*m_pMainChar, "cancelButton"), "visible").toBool());

    // Opened again without closing first. The items of the empty page are no longer valid, so the
    // buy button is looked up only after this call.
    m_pMainChar->showDialog(4, {{QStringLiteral("Brida"), QStringLiteral("Zephyra"), QStringLiteral("Druid"), 80},
                                {QStringLiteral("Cato"), QStringLiteral("Ostmark"), QStringLiteral("Knight"), 12}});
    ASSERT_EQ(m_pMainChar->mainCharInfos().size(), 2);
    EXPECT_FALSE(read(item(*m_pMainChar, "noCandidateText"), "visible").toBool());
    auto* pBuy = item(*m_pMainChar, "buyButton");
    EXPECT_FALSE(read(pBuy, "enabled").toBool()) << "no row is preselected";
    EXPECT_FALSE(read(pBuy, "blue").toBool()) << "grey while it cannot be pressed";
    // As in the transfer dialog, the controller itself turns down an empty name: it neither emits
    // nor closes.
    m_pMainChar->requestMainCharChange(QString());
    EXPECT_TRUE(confirmed.empty());
    EXPECT_NE(m_pMainChar->dialogItem(), nullptr);

    // Sets the page's choice directly in place of a click on a row. The button's state is bound to
    // it, so it can be read at once.
    m_pMainChar->dialogItem()->setProperty("chosenCharacter", QStringLiteral("Cato"));
    ASSERT_TRUE(read(pBuy, "enabled").toBool());
    EXPECT_TRUE(read(pBuy, "blue").toBool()) << "a store purchase is blue";
    clickItem(pBuy);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmed.size() == 1; }));
    // The id of the second opening, 4, goes with the name. The dialog has closed by then, so its
    // page is null.
    EXPECT_EQ(confirmed[0].first, 4u);
    EXPECT_EQ(confirmed[0].second, QStringLiteral("Cato"));
    EXPECT_EQ(m_pMainChar->dialogItem(), nullptr);

    // Closing without a choice tells nothing: the store drops the purchase.
    m_pMainChar->showDialog(5, {{QStringLiteral("Brida"), QStringLiteral("Zephyra"), QStringLiteral("Druid"), 80}});
    m_pMainChar->requestClose();
    // The count is still the one from Cato's purchase, and closing has emptied the list of
    // candidates too.
    EXPECT_EQ(confirmed.size(), 1u);
    EXPECT_TRUE(m_pMainChar->mainCharInfos().isEmpty());
}

TEST_F(StoreInputDialogs, TransactionDetailsWaitAfterEveryOpeningAndReadTheirDirection)
{
    // Opens without any data. The dialog waits until setTransactionDetails delivers it.
    m_pDetails->showDialog();
    ASSERT_NE(m_pDetails->dialogItem(), nullptr);
    EXPECT_NE(item(*m_pDetails, "waitingHeadline"), nullptr);
    // The wait shows the loading picture under its headline.
    QQuickItem* pLoading = item(*m_pDetails, "loadingImage");
    ASSERT_NE(pLoading, nullptr);
    EXPECT_TRUE(pLoading->isVisible());
    // Status 1 is Image.Ready in QML, so the picture has really been loaded and is not just an
    // empty item.
    EXPECT_EQ(pLoading->property("status").toInt(), 1) << "the picture is there";
    // Both points are mapped to the scene, because the items need not share a parent. The y axis
    // points down, so the larger value is the lower item.
    EXPECT_GT(pLoading->mapToScene(QPointF(0, 0)).y(),
              item(*m_pDetails, "waitingHeadline")->mapToScene(QPointF(0, 0)).y());

    // The two labels split at different points. The coin label says "purchased" only below 0, the
    // gold label is positive only above 0. A gold amount of exactly 0 therefore reads as coins
    // sold with the negative gold text.
    struct Case
    {
        std::int64_t gold;
        const char* pCoinLabel;
        const char* pGoldLabel;
    };
    for (const Case& c :
         {Case{-5000, "transaction_details_coins_purchased", "transaction_details_gold_balance_negative"},
          Case{0, "transaction_details_coins_sold", "transaction_details_gold_balance_negative"},
          Case{4000, "transaction_details_coins_sold", "transaction_details_gold_balance_positive"}}) {
        orvan::store::TStoreTransactionDetailsData details;
        // The id is the same in all three passes, so the labels have to follow the new data even
        // when the transaction number does not change.
        details.transactionId = 11;
        details.single = {1700000000, QStringLiteral("Coins"), QStringLiteral("Aldo"), 25, 200, c.gold};
        m_pDetails->setTransactionDetails(details);
        // The first data replaces the waiting page, and the label exists only once the details
        // have been built. In the later passes it is found at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(*m_pDetails, "coinLabel") != nullptr; })) << c.gold;
        EXPECT_EQ(read(item(*m_pDetails, "coinLabel"), "text").toString(), shownText(QString::fromLatin1(c.pCoinLabel)))
            << c.gold;
        EXPECT_EQ(read(item(*m_pDetails, "goldLabel"), "text").toString(), shownText(QString::fromLatin1(c.pGoldLabel)))
            << c.gold;
    }

    // Reopened: waiting again, even for the same transaction.
    m_pDetails->requestClose();
    // Closing forgets the loaded state. Otherwise the next opening would show the old transaction
    // in place of the wait.
    EXPECT_FALSE(m_pDetails->transactionLoaded());
    m_pDetails->showDialog();
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(*m_pDetails, "waitingHeadline") != nullptr; }));

    orvan::store::TStoreTransactionDetailsData multi;
    // The passes above left the kind at its default and were read from "single"; kind 1 makes the
    // dialog read "multi".
    multi.kind = 1;
    multi.multi.characterName = QStringLiteral("Aldo");
    // The third value of each child is its currency. The three children carry 1, 0 and 2, so the
    // gold value is tested along with a neighbour on either side.
    multi.multi.children = {{1700000000, QStringLiteral("sold"), 1, 300},
                            {1700000100, QStringLiteral("fee"), 0, -2},
                            {1700000200, QStringLiteral("other"), 2, 1}};
    m_pDetails->setTransactionDetails(multi);
    // An ASSERT, because the checks below index the list up to 2.
    ASSERT_EQ(m_pDetails->multiTransactionChildTransactionList().size(), 3);
    EXPECT_EQ(m_pDetails->multiTransactionChildTransactionList()[2]->property("currency").toInt(),
              TMarketCoinTransactionDetailsDialogController::OrvanCoins)
        << "only currency 1 is gold";
    EXPECT_EQ(m_pDetails->multiTransactionChildTransactionList()[0]->property("currency").toInt(),
              TMarketCoinTransactionDetailsDialogController::Gold);
    // Currency 0 counts as coins just as 2 does, so the mapping is "1 or not 1" and not a range.
    EXPECT_EQ(m_pDetails->multiTransactionChildTransactionList()[1]->property("currency").toInt(),
              TMarketCoinTransactionDetailsDialogController::OrvanCoins);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(*m_pDetails, "childTransactions") != nullptr; }));
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
