// The cyclopedia's item tab on its real page, in the cyclopedia dialog, over
// a session whose appearances hold a few object types with market data and
// NPC offers: opening on an item, the NPC lines and their order, the spaced
// inspect requests and the server's reply, the prices, tracking and loot
// list of the character's settings, browsing by category and name, and the
// back navigation through the dialog.
#include "graphicsdialogtest.h"

#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/partyhuntstorage.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "config/lootblackwhitelist.h"
#include "container/appearancelistmodels.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "cyclopediaui/iteminfodialogcontroller.h"
#include "cyclopediaui/monsterdialogcontroller.h"
#include "dialogsession.h"
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "qmlservices/imageproviders.h"
#include "support/appearancetypebuilder.h"
#include "support/characterconfiguration.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
namespace pa = orvan::protobuf::appearances;

// Ids of the object types that makeAppearances() registers. The tests compare them with listed
// rows, recorded requests and stored prices. The trinkets there use 3110 to 3115, so new ids
// should stay clear of that range.
constexpr std::uint16_t lightRune = 3100;
constexpr std::uint16_t shortSword = 3101;
constexpr std::uint16_t manaVial = 3102;
// Some NPC offers below name 3103 as their currency object. That is why the expected lines read
// "40 Crystal Coin" although this type is registered as "crystal coin".
constexpr std::uint16_t crystalCoin = 3103;
constexpr std::uint16_t emberStone = 3104;
constexpr int runesCategory = 12;
constexpr int swordsCategory = 20;

// Adds one NPC offer to the type's flags. The sale price feeds the tab's sell list and the buy
// price its buy list, so sale 60 and buy 20 give "60 gold" in one and "20 gold" in the other. A
// price of 0 leaves the offer out of that list.
void addNpc(pa::Appearance& message, const char* name, const char* location, std::uint32_t sale, std::uint32_t buy,
            std::function<void(pa::AppearanceFlagNPC&)> currency = {})
{
    pa::AppearanceFlagNPC* pOffer = message.mutable_flags()->add_npcsaledata();
    pOffer->set_name(name);
    pOffer->set_location(location);
    pOffer->set_sale_price(sale);
    pOffer->set_buy_price(buy);
    // Without a callback no currency is set, and the tab shows the price in gold.
    if (currency)
        currency(*pOffer);
}

// Builds an object type from a protobuf message that is filled in first and converted at the end.
// Category 0 means no market entry. The callback runs after the market data is set, so it can add
// further flags or overwrite those already there.
appearances::TAppearanceType objectType(std::uint16_t id, const char* name, int category,
                                        const std::function<void(pa::Appearance&)>& more = {})
{
    pa::Appearance message = orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, id).message();
    message.set_name(name);
    if (category != 0) {
        // A market entry that trades as the type itself.
        auto* pMarket = message.mutable_flags()->mutable_market();
        pMarket->set_category(static_cast<orvan::protobuf::shared::ITEM_CATEGORY>(category));
        pMarket->set_trade_as_object_id(id);
        pMarket->set_show_as_object_id(id);
    }
    if (more)
        more(message);
    return appearances::createAppearanceType(appearances::EAppearanceKind::Object, message,
                                             orvan::test::builderMetadata());
}

// Fills the catalogue that the item tab, the price storage and the instance factory share. The
// expected texts, their order and the line counts in the tests depend on these offers, so a
// changed price or place here changes several expectations.
std::shared_ptr<appearances::TAppearancesManager> makeAppearances()
{
    auto pManager = std::make_shared<appearances::TAppearancesManager>();
    const auto add = [&](const appearances::TAppearanceType& type) {
        pManager->addAppearanceType(appearances::EAppearanceKind::Object, type.id(), type);
    };
    // One NPC at two places for two currencies stays two offers; one at two
    // places for the same currency becomes one.
    add(objectType(lightRune, "light rune", runesCategory, [](pa::Appearance& m) {
        addNpc(m, "Ysolde", "Oakford", 60, 20);
        // This offer and the next are both at Bay but in different currencies, so they stay two
        // lines. Their buy prices, 25 and 40, also fix the order within one place: 40 comes first.
        addNpc(m, "Ysolde", "Bay", 0, 25,
               [](pa::AppearanceFlagNPC& o) { o.set_currency_quest_flag_display_name("Lumen Shards"); });
        addNpc(m, "Ysolde", "Bay", 0, 40, [](pa::AppearanceFlagNPC& o) { o.set_currency_object_type_id(3103); });
        addNpc(m, "Aldo", "Harbour", 1200, 0, [](pa::AppearanceFlagNPC& o) { o.set_currency_object_type_id(3103); });
        // Brann's two gold offers merge into one line per list, marked "several places". Out of 70
        // and 75 the sell line shows 70, and out of 30 and 10 the buy line shows 30.
        addNpc(m, "Brann", "Oakford", 70, 30);
        addNpc(m, "Brann", "Harbour", 75, 10);
    }));
    // The sword is the one type here with an upgrade classification. The browsing tests need that
    // contrast: its category offers the classification choice, the runes' category does not.
    add(objectType(shortSword, "short sword", swordsCategory, [](pa::Appearance& m) {
        m.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(1);
    }));
    add(objectType(manaVial, "manaVial", 11));
    // One NPC at three places, where the order by place differs from the
    // order by buy price either way.
    add(objectType(emberStone, "ember stone", 11, [](pa::Appearance& m) {
        // In order of place, Bay, Harbour, Oakford, the buy prices read 5, 1, 50. That is neither
        // rising nor falling, so a list sorted by price can't match the expected one by chance.
        addNpc(m, "Ysolde", "Oakford", 90, 50);
        addNpc(m, "Ysolde", "Bay", 10, 5,
               [](pa::AppearanceFlagNPC& o) { o.set_currency_quest_flag_display_name("Lumen Shards"); });
        addNpc(m, "Ysolde", "Harbour", 30, 1, [](pa::AppearanceFlagNPC& o) { o.set_currency_object_type_id(3103); });
    }));
    add(objectType(crystalCoin, "crystal coin", 15));
    // Six plain types, 3110 to 3115. The tracking test uses the first five of them to fill the
    // room for tracked items.
    for (std::uint16_t id = 3110; id < 3116; ++id)
        add(objectType(id, "trinket", 11));
    return pManager;
}

// Puts the cyclopedia dialog over a session built from real storages. The same storage objects are
// members here and parts of the character's configuration, so a test can change a setting through
// the tab and read it in the storage, or the other way round. Inspect requests, party prices and
// published actions are recorded in three lists.
class ItemInfoTab : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // A failed assertion in SetUp makes the test framework skip the test body, so no test runs
        // its layout checks in a window of the wrong size. TearDown still runs and copes with a
        // dialog that was not created.
        ASSERT_TRUE(resizeWindow(1000, 700));
        // The providers must be on the engine before the page loads, because images from an
        // unknown provider cause QML warnings, and many tests end by checking that there are none.
        orvan::shared::registerImageProviders(*m_pEngine);
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();

        m_pSession->appearancesManager = m_pAppearances;
        m_pSession->appearanceInstanceFactory = m_pFactory;
        m_pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
        m_pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
        // The map storage is created first, since the handler receives it in its constructor.
        m_pSession->cyclopediaProtocolMessageHandler =
            std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(m_pSession->cyclopediaMapStorage);
        m_pSession->monsterRaceStorage = std::make_shared<cyclopedia::TMonsterRaceStorage>();
        m_pSession->monsterBonusEffectStorage = std::make_shared<cyclopedia::TMonsterBonusEffectStorage>();
        m_pSession->partyHuntStorage = std::make_shared<cyclopedia::TPartyHuntStorage>();
        m_pSession->playerCreature = m_pPlayer;
        // The configuration manager works on the fixture's own price, tracking and loot list
        // objects. That makes m_pPrices, m_pTracking and m_pLootList the settings which the tab
        // reads and changes. Its folder is a temporary one, which is removed with the fixture.
        testsupport::TCharacterConfigurationParts parts;
        parts.itemPrices = m_pPrices;
        parts.itemTracking = m_pTracking;
        parts.lootLists = m_pLootList;
        m_pSession->characterConfigurationManager =
            testsupport::makeCharacterConfigurationManager(m_Folder.path(), parts);
        // The configuration is loaded for the same creature that the session names as its player,
        // and before the dialog gets the session.
        m_pSession->characterConfigurationManager->loadConfigurationForCharacter(m_pPlayer->id());

        const auto pHandler = m_pSession->cyclopediaProtocolMessageHandler.get();
        QObject::connect(pHandler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject,
                         [this](const pp::GameclientMessageInspectObject& request) {
                             m_Inspected.push_back(static_cast<std::uint16_t>(request.object().type_id()));
                         });
        // One inner list is stored per message, holding the types it prices. The outer size
        // therefore counts messages, and the inner list tells what one of them was about.
        QObject::connect(pHandler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
                         [this](const pp::GameclientMessagePartyHuntAnalyser& request) {
                             std::vector<std::uint16_t> types;
                             for (const auto& price : request.prices())
                                 types.push_back(static_cast<std::uint16_t>(price.object_type_id()));
                             m_PartyPrices.push_back(types);
                         });

        m_pDialog =
            std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), m_pAppearances, m_pOptions, nullptr);
        // Connected before the session is set, so actions published while the dialog takes over
        // the session would be recorded as well.
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
    }

    void TearDown() override
    {
        // Destroying the dialog may leave objects that are marked for deferred deletion. They are
        // deleted right here, while the window and the engine still exist, and not at some later
        // turn of the event loop.
        m_pDialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TDialogTest::TearDown();
    }

    // The tab's controller can be used while its page is not loaded or another tab is shown.
    // Several tests rely on this and talk to it after a tab switch.
    TItemInfoDialogController& tab() const { return *m_pDialog->itemInfoDialogController(); }
    void openOn(std::uint16_t type)
    {
        // The first parameter 0 selects the item tab, and the second carries the type in its upper
        // 16 bits: 3100 becomes 3100 * 65536 = 203161600. Type 0 opens the tab without an item.
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(0, qint32(type) << 16));
    }
    // Typed key by key into the item with the focus.
    void typeInto(const QString& text) const
    {
        // The keys go to the window, which passes them to the item with the focus, so a test has
        // to focus its field first. The page sees a change per key: "700" arrives as 7, 70 and
        // 700.
        for (const QChar character : text)
            QTest::keyClick(m_pWindow.get(), character.toLatin1());
    }
    // Looks the page up afresh on each call, because a tab switch or closing the dialog can remove
    // it. After opening, tests wait until this is no longer null.
    QQuickItem* page() const { return findItem(m_pDialog->dialogItem(), QStringLiteral("itemInfoDialog")); }
    QQuickItem* pageItem(const char* name) const
    {
        return page() ? findItem(page(), QString::fromLatin1(name)) : nullptr;
    }
    // Reads the model behind the list and not the visible rows, so the result does not depend on
    // when the page creates its delegates.
    std::vector<std::uint16_t> listedTypes() const
    {
        std::vector<std::uint16_t> types;
        auto& list = tab().itemList();
        for (int row = 0; row < list.rowCount(); ++row)
            types.push_back(static_cast<std::uint16_t>(
                list.data(list.index(row, 0), TAppearanceTypeListModel::TypeIdRole).toInt()));
        return types;
    }
    // The page's rows of one NPC table.
    int tableRows(const char* name) const
    {
        QQuickItem* pTable = pageItem(name);
        // A table that can't be found gives -1, which keeps it apart from a table without rows.
        return pTable ? QQmlProperty::read(pTable, QStringLiteral("count")).toInt() : -1;
    }

    QTemporaryDir m_Folder;
    // The members below are built in the order of their declaration, and later ones take earlier
    // ones in their constructors: the factory and the prices need the appearances, and the
    // tracking needs the factory and the prices. Reordering them would pass pointers that are not
    // set yet.
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances = makeAppearances();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearances);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pPrices =
        std::make_shared<cyclopedia::TItemPriceStorage>(m_pAppearances);
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pTracking =
        std::make_shared<cyclopedia::TItemTrackingStorage>(m_pFactory, nullptr, m_pPrices);
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pLootList =
        std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    // The clock stands at 1700000000. The tests that turn premium on pass 1800000000, which lies
    // ahead of it, so premium does not depend on the real date.
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<orvan::game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    // The id serves twice: the configuration is loaded for it, and the party test names it as the
    // leader.
    std::shared_ptr<creatures::TCreature> m_pPlayer = creatures::TCreature::create(4711);
    std::shared_ptr<TDialogSession> m_pSession = std::make_shared<TDialogSession>();
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::vector<std::uint16_t> m_Inspected;
    std::vector<std::vector<std::uint16_t>> m_PartyPrices;
};

TEST_F(ItemInfoTab, OpeningOnAnItemShowsItsNpcLinesInOrderAndTheServersDetails)
{
    openOn(lightRune);
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::ItemInfo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{lightRune}) << "the list holds only the item";
    EXPECT_TRUE(tab().hasItemSelected());

    // Sorted by NPC, then by place; buying NPCs at one place highest price
    // first. An offer without a buy price is only sold, one without a sale
    // price only bought.
    EXPECT_EQ(
        tab().npcBuyData(),
        QStringList({QStringLiteral("30 gold – Brann, several places"), QStringLiteral("40 Crystal Coin – Ysolde, Bay"),
                     QStringLiteral("25 Lumen Shards – Ysolde, Bay"), QStringLiteral("20 gold – Ysolde, Oakford")}));
    // Four of the six offers have a sale price: 60, 1200, 70 and 75. The last two merge, which
    // leaves three lines. Five have a buy price, and the same merge leaves four. Prices from a
    // thousand on are grouped, as in "1,200".
    EXPECT_EQ(tab().npcSellData(), QStringList({QStringLiteral("1,200 Crystal Coin – Aldo, Harbour"),
                                                QStringLiteral("70 gold – Brann, several places"),
                                                QStringLiteral("60 gold – Ysolde, Oakford")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tableRows("npcBuyTable") == 4 && tableRows("npcSellTable") == 3; }));
    // The two tables share the details column side by side.
    QQuickItem* pBuy = pageItem("npcBuyTable");
    QQuickItem* pSell = pageItem("npcSellTable");
    ASSERT_TRUE(pBuy && pSell);
    EXPECT_GT(pBuy->width(), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The left edge of the sell table must lie beyond the right edge of the buy table. Both
        // are taken in scene coordinates, so the tables may have different parents, and the wait
        // gives the layout time to settle.
        return pSell->mapToScene({0, 0}).x() > pBuy->mapToScene({pBuy->width(), 0}).x();
    }));

    // The details are asked for once the selection stays; the reply for the
    // inspection window is not this tab's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Inspected.empty(); }));
    // The whole list is compared, so a second request for the same selection would fail here.
    EXPECT_EQ(m_Inspected, std::vector<std::uint16_t>{lightRune});
    orvan::game::TInspectObjectData record;
    record.m_Name = QStringLiteral("light rune");
    record.m_Details = {{QStringLiteral("Weight"), QStringLiteral("<b>0.5 oz</b>")}};
    emit m_pSession->gameProtocolMessageHandler->inspectObjectDataReceived(
        {record}, orvan::game::EInspectionListWindow::InspectionWindow);
    const QString loading = tab().inspectData()->property("objectInformation").toString();
    EXPECT_TRUE(loading.contains(QStringLiteral("Loading"))) << loading.toStdString();
    // The same record is sent again with another window kind. That is the one difference between
    // the two signals, so it alone decides whether the text leaves "Loading".
    emit m_pSession->gameProtocolMessageHandler->inspectObjectDataReceived(
        {record}, orvan::game::EInspectionListWindow::CyclopediaItemInformation);
    const QString shown = QQmlProperty::read(pageItem("inspectText"), QStringLiteral("text")).toString();
    // The server's text is shown literally: "<b>0.5 oz</b>" has to arrive escaped, or the text
    // item would take it for markup and print it in bold.
    EXPECT_TRUE(shown.contains(QStringLiteral("&lt;b&gt;0.5 oz&lt;/b&gt;"))) << shown.toStdString();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ItemInfoTab, OneNpcsOffersAtSeveralPlacesGoByPlaceBeforePrice)
{
    openOn(emberStone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab().hasItemSelected(); }));
    // By price alone the buy list would start at Oakford and the sell list
    // at Harbour.
    EXPECT_EQ(tab().npcBuyData(), QStringList({QStringLiteral("5 Lumen Shards – Ysolde, Bay"),
                                               QStringLiteral("1 Crystal Coin – Ysolde, Harbour"),
                                               QStringLiteral("50 gold – Ysolde, Oakford")}));
    // The sell list follows the same order of places, Bay, Harbour, Oakford, whatever the
    // currencies are.
    EXPECT_EQ(tab().npcSellData(), QStringList({QStringLiteral("10 Lumen Shards – Ysolde, Bay"),
                                                QStringLiteral("30 Crystal Coin – Ysolde, Harbour"),
                                                QStringLiteral("90 gold – Ysolde, Oakford")}));
}

TEST_F(ItemInfoTab, QuickSelectionsSendOneInspectRequestForTheLastItemHalfASecondAfterThePrevious)
{
    openOn(lightRune);
    // The first request has to be out before the clock starts, because the pause is counted from
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Inspected.size() == 1; }));
    QElapsedTimer sincePrevious;
    sincePrevious.start();
    // The three selections follow each other without a return to the event loop. No timer can fire
    // between them, so the tab has to hold back the first two and ask for the last.
    for (const std::uint16_t type : {shortSword, manaVial, crystalCoin})
        tab().requestItemSelect(type);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Inspected.size() == 2; }));
    // The stopwatch starts slightly after the first request was noticed, so it reads a little less
    // than the full half second. The limit of 450 leaves room for that.
    EXPECT_GE(sincePrevious.elapsed(), 450);
    EXPECT_EQ(m_Inspected.back(), crystalCoin);
    // The two items passed over are dropped and not queued: with the coin's request sent, nothing
    // is left waiting.
    EXPECT_FALSE(tab().inspectRequestPending()) << "nothing more follows";
    EXPECT_TRUE(tab().npcBuyData().isEmpty()) << "the coin has no NPC offers";
}

TEST_F(ItemInfoTab, PricesFollowTheCharactersSettingsAndTheLeaderTellsTheParty)
{
    openOn(lightRune);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));

    // Without premium the own value is closed and the store button offers it.
    EXPECT_FALSE(QQmlProperty::read(pageItem("customValueField"), QStringLiteral("enabled")).toBool());
    QQuickItem* pStoreButton = pageItem("premiumStoreButton");
    ASSERT_NE(pStoreButton, nullptr);
    EXPECT_TRUE(pStoreButton->isVisible());
    // It is the store's button, and its tooltip tells why it is there.
    QQuickItem* pStoreIcon = findItem(pStoreButton, QStringLiteral("premiumStoreIcon"));
    ASSERT_NE(pStoreIcon, nullptr);
    EXPECT_EQ(pStoreIcon->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/icon-orvanstore.png")));
    QQuickItem* pStoreTip = findItem(pStoreButton, QStringLiteral("premiumStoreTooltip"));
    ASSERT_NE(pStoreTip, nullptr);
    EXPECT_EQ(pStoreTip->property("text").toString(), qtTrId("iteminfo_custom_value_needs_premium"));
    clickItem(pStoreButton);
    ASSERT_FALSE(m_Published.empty());
    const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(m_Published.back());
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters(), store::TStoreOpenParameters(0, 0));
    // Premium arrives while the page is open. The field and the store button must follow the
    // change without a new selection.
    m_pPremium->setPremiumTime(true, 1800000000);
    EXPECT_TRUE(QQmlProperty::read(pageItem("customValueField"), QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(pStoreButton->isVisible());

    // Own values: digits only count; a text that is no number is 0.
    tab().requestCustomSaleValue(QStringLiteral("1500"));
    EXPECT_EQ(m_pPrices->getCustomSalePrice(lightRune), 1500U);
    EXPECT_EQ(tab().userDefinedValueString(), QStringLiteral("1500"));
    // The text replaces the 1500 stored before. It is neither ignored nor cut down to the leading
    // 12.
    tab().requestCustomSaleValue(QStringLiteral("12a"));
    EXPECT_EQ(m_pPrices->getCustomSalePrice(lightRune), 0U);
    EXPECT_TRUE(m_PartyPrices.empty()) << "no party";

    // The leader of a party that hunts on the leader's prices tells them.
    m_pPlayer->setPartyFlag(3);
    // The player's own id is set as the leader's, and the loot type 1 on the next line selects the
    // leader's prices. The steps before this ran without that setup and sent nothing.
    m_pSession->partyHuntStorage->setLeaderID(m_pPlayer->id());
    m_pSession->partyHuntStorage->setLootType(1);
    // The spy is created just before the change, so its count of one belongs to this selection and
    // not to the item's opening.
    QSignalSpy source(&tab(), &TItemInfoDialogController::primaryLootValueSourceChanged);
    tab().requestPrimaryLootValueSelect(1);
    EXPECT_EQ(m_pPrices->getPrimaryLootValueSource(lightRune), cyclopedia::EPrimaryLootValueSource::MARKET);
    EXPECT_EQ(tab().primaryLootValueSource(), 1);
    EXPECT_EQ(source.count(), 1);
    // One change gives one message, and it holds the changed type alone, not a list of every
    // price.
    ASSERT_EQ(m_PartyPrices.size(), 1U);
    EXPECT_EQ(m_PartyPrices[0], std::vector<std::uint16_t>{lightRune});
    // On the market's prices the party hears nothing.
    m_pSession->partyHuntStorage->setLootType(0);
    tab().requestPrimaryLootValueSelect(0);
    // The source is switched back, which is a change like the one before, but the count stays at
    // the one message already sent.
    EXPECT_EQ(m_PartyPrices.size(), 1U);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ItemInfoTab, AnOwnValueTypedForOneItemStaysWithItAndNoneIsKeptWithoutAnItem)
{
    m_pPremium->setPremiumTime(true, 1800000000);
    openOn(lightRune);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    QQuickItem* pField = pageItem("customValueField");
    ASSERT_NE(pField, nullptr);
    // Reads the text the page displays, whereas the storage checks below read what was saved. The
    // two can differ while someone types.
    const auto shownValue = [pField] { return QQmlProperty::read(pField, QStringLiteral("text")).toString(); };
    // Lists the types that have a stored entry. A price of 0 would not tell whether an entry is
    // kept for a type, so the saved form is read instead.
    const auto storedTypes = [this] {
        return m_pPrices->toJson().value(QStringLiteral("customSalePrices")).toObject().keys();
    };
    pField->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pField->hasActiveFocus(); }));
    typeInto(QStringLiteral("700"));
    // The value is stored while typing; neither Return nor a change of focus is needed.
    EXPECT_EQ(m_pPrices->getCustomSalePrice(lightRune), 700U);

    // Another item picked while the field keeps the focus shows that item's
    // own value, and finishing the edit leaves it as it was.
    m_pPrices->setCustomSalePrice(manaVial, 25);
    tab().requestItemSelect(manaVial);
    EXPECT_EQ(shownValue(), QStringLiteral("25"));
    // Return finishes the edit that began on the rune. If the typed text were still applied to the
    // current selection, the vial would now hold 700 in place of 25.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_EQ(m_pPrices->getCustomSalePrice(manaVial), 25U);
    EXPECT_EQ(m_pPrices->getCustomSalePrice(lightRune), 700U);
    // An item without an own value shows an empty field.
    tab().requestItemSelect(lightRune);
    EXPECT_EQ(shownValue(), QStringLiteral("700"));
    tab().requestItemSelect(shortSword);
    // The sword has no entry, and the field shows that as empty text and not as "0".
    EXPECT_EQ(shownValue(), QString());

    // Leaving the tab while typing keeps no value for "no item".
    tab().requestItemSelect(lightRune);
    // The field still has the focus, so the key removes the last digit: 700 becomes 70 and is
    // stored for the rune at once.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Backspace);
    EXPECT_EQ(m_pPrices->getCustomSalePrice(lightRune), 70U);
    // With the tab left there is no selected item. The two requests after the switch play an edit
    // that ends too late, and both must be dropped.
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    tab().requestCustomSaleValue(QStringLiteral("70"));
    tab().requestPrimaryLootValueSelect(1);
    // The keys of a JSON object come back sorted, so 3100 stands before 3102 whichever price was
    // set first. An entry for type 0 would show up as a third key.
    EXPECT_EQ(storedTypes(), QStringList({QString::number(lightRune), QString::number(manaVial)}));
    EXPECT_EQ(m_pPrices->getCustomSalePrice(0), 0U);
    EXPECT_TRUE(m_pPrices->toJson().value(QStringLiteral("primaryLootValueSources")).toObject().isEmpty());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ItemInfoTab, TrackingAndTheLootListOfferRoomOnlyWhileThereIs)
{
    // Tracks 3110 to 3114. The assertion makes sure that the storage accepted all five, otherwise
    // the box below would be enabled for a simple lack of items.
    for (std::uint16_t id = 3110; id < 3115; ++id)
        ASSERT_TRUE(m_pTracking->startTracking(id, false, true));
    openOn(lightRune);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    // Five tracked without premium: a sixth cannot be ticked, a tracked one
    // can be unticked.
    QQuickItem* pTracking = pageItem("trackingBox");
    ASSERT_NE(pTracking, nullptr);
    EXPECT_FALSE(pTracking->isEnabled());
    EXPECT_TRUE(pageItem("trackingBoxHint")->isVisible());
    // The same full list now allows a click, because this item is one of the five and can be
    // removed.
    tab().requestItemSelect(3110);
    EXPECT_TRUE(tab().isTracked());
    EXPECT_TRUE(pTracking->isEnabled());
    clickItem(pTracking);
    // The click goes through to the storage, and the box on the page must then show the stored
    // state. Four items remain.
    EXPECT_FALSE(m_pTracking->isTracked(3110));
    EXPECT_FALSE(QQmlProperty::read(pTracking, QStringLiteral("checked")).toBool());
    tab().requestItemSelect(lightRune);
    EXPECT_TRUE(pTracking->isEnabled()) << "room for one more";
    clickItem(pTracking);
    // This is the fifth tracked item again, so the room freed by the trinket is used up.
    EXPECT_TRUE(m_pTracking->isTracked(lightRune));

    // The quick-loot list: its change comes back through the settings.
    QQuickItem* pLoot = pageItem("lootListBox");
    ASSERT_NE(pLoot, nullptr);
    EXPECT_EQ(QQmlProperty::read(pLoot, QStringLiteral("label")).toString(), shownText("iteminfo_blacklist_item"));
    clickItem(pLoot);
    // The three checks follow the change on its way: from the click into the list, from there to
    // the tab, and back to the box on the page.
    EXPECT_TRUE(m_pLootList->contains(lightRune));
    EXPECT_TRUE(tab().isLootBlackWhitelisted());
    EXPECT_TRUE(QQmlProperty::read(pLoot, QStringLiteral("checked")).toBool());
    m_pLootList->listMode = quickloot::TQuickLootBlackWhitelistStorage::whitelistMode;
    // The mode was assigned directly to the member on the line above, so the test emits the change
    // signal itself to let the tab read the mode again.
    emit m_pLootList->configurationChangedFromUserInput();
    EXPECT_EQ(QQmlProperty::read(pLoot, QStringLiteral("label")).toString(), shownText("iteminfo_whitelist_item"));
    // Each mode has its own entries. The rune was added in blacklist mode, so it does not count as
    // listed once the whitelist is in use.
    EXPECT_FALSE(tab().isLootBlackWhitelisted()) << "the whitelist is empty";
    EXPECT_TRUE(noQmlWarnings());

    // The lists are managed in their own dialog, which closes the cyclopedia.
    m_Published.clear();
    clickItem(pageItem("manageQuickLootButton"));
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::NoTabInitialState);
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.back()->type(), 246);
}

TEST_F(ItemInfoTab, BrowsingByCategoryAndNameSetsTheClassificationChoice)
{
    // Type 0 opens the tab with neither an item nor a category, so the list starts out empty.
    openOn(0);
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::ItemInfo);
    EXPECT_FALSE(tab().hasItemSelected());
    EXPECT_TRUE(listedTypes().empty());

    tab().requestCategorySelect(swordsCategory, false, false, false, false);
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{shortSword});
    EXPECT_TRUE(tab().enableTierAndClassificationSelection());
    // Index 0 is the row for all classifications, and -1 below means that there is no choice to
    // make.
    EXPECT_EQ(tab().indexOfSelectedClassification(), 0);
    EXPECT_FALSE(tab().availableClassifications().isEmpty());

    // A category without classified types hides the choice.
    tab().requestCategorySelect(runesCategory, false, false, false, false);
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{lightRune});
    EXPECT_FALSE(tab().enableTierAndClassificationSelection());
    EXPECT_EQ(tab().indexOfSelectedClassification(), -1);

    // A name search leaves the category and turns the choice on.
    tab().requestNameSelect(QStringLiteral("SWORD"), false, false, false, false);
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{shortSword});
    EXPECT_EQ(tab().indexOfSelectedClassification(), 0);
    // Asking for the item tab's kind of context throws if the tab returned another one, which
    // fails the test. In a name search the category value is -1 and the text is kept as it was
    // typed.
    const auto context = std::get<TItemInfoCyclopediaContext>(tab().captureContext());
    EXPECT_EQ(context.value, -1);
    EXPECT_EQ(context.text, QStringLiteral("SWORD"));

    // Escape in the search field closes the cyclopedia.
    QQuickItem* pField = pageItem("marketSearchField");
    ASSERT_NE(pField, nullptr);
    pField->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pField->hasActiveFocus(); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::NoTabInitialState);
    // Closing also removes the page, so the pointer to the search field must not be used from here
    // on.
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

TEST_F(ItemInfoTab, ANameTypedBeforeAnyCategoryListsTheMatches)
{
    openOn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    EXPECT_TRUE(listedTypes().empty()) << "nothing chosen yet";
    QQuickItem* pField = pageItem("marketSearchField");
    ASSERT_NE(pField, nullptr);
    pField->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pField->hasActiveFocus(); }));
    // The field is filled by real key presses, so this covers the way from the page to the tab,
    // which the direct call to requestNameSelect() leaves out.
    typeInto(QStringLiteral("rune"));
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{lightRune});
    // -1 again means that no category is set: the match comes from a search over the names.
    EXPECT_EQ(tab().itemList().category(), -1);
    QQuickItem* pList = pageItem("objectList");
    ASSERT_NE(pList, nullptr);
    // The model is already right at this point. This waits until the list on the page shows the
    // same single row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(pList, QStringLiteral("count")).toInt() == 1; }));
}

// Going back to a name search types the name into the page's search field,
// which lists its matches again; a classification row the page picks is kept
// and narrows by the name given with it.
TEST_F(ItemInfoTab, BackToANameSearchTypesItAgainAndAClassificationRowIsKept)
{
    openOn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    QQuickItem* pField = pageItem("marketSearchField");
    ASSERT_NE(pField, nullptr);
    // Builds by hand the context that a name search leaves behind, with -1 as its value and the
    // name as its text.
    TItemInfoCyclopediaContext search;
    search.value = -1;
    search.text = QStringLiteral("rune");
    tab().restoreContext(search);
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("rune"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedTypes() == std::vector<std::uint16_t>{lightRune}; }));

    tab().requestCategorySelect(swordsCategory, false, false, false, false);
    ASSERT_EQ(listedTypes(), std::vector<std::uint16_t>{shortSword});
    // Created after the category is chosen, so the single signal counted below comes from picking
    // row 1.
    QSignalSpy classification(&tab(), &TItemInfoDialogController::indexOfSelectedClassificationChanged);
    // Row 1 is the unclassified types: the classified sword goes; row 0, all
    // of them, brings it back.
    tab().onClassificationFilterWasSelected(1, QString(), false, false, false, false, false);
    EXPECT_EQ(tab().indexOfSelectedClassification(), 1);
    EXPECT_EQ(classification.count(), 1);
    EXPECT_TRUE(listedTypes().empty());
    // Row 0 with an empty name lists the swords again. This shows that picking row 1 hid the sword
    // but kept the category.
    tab().onClassificationFilterWasSelected(0, QString(), false, false, false, false, false);
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{shortSword}) << "the category stays";
    // The swords' category is still set here, yet the rune is found: a name given with the row
    // takes the place of the category.
    tab().onClassificationFilterWasSelected(0, QStringLiteral("RUNE"), false, false, false, false, false);
    EXPECT_EQ(tab().indexOfSelectedClassification(), 0);
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{lightRune}) << "a name searches all categories";
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ItemInfoTab, BackReturnsToTheCategoryAndItemAndOtherContextsAreRefused)
{
    openOn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    // The page's own category list and object list.
    QQuickItem* pSelection = pageItem("itemInfoSelection");
    ASSERT_NE(pSelection, nullptr);
    const QList<QObject*> categories = tab().categories();
    // The page's function takes a row and not a category id, so the row is looked up by its
    // identifier. It stays at -1 if the category is missing, and the assertion then stops the test
    // before the call.
    int runesRow = -1;
    for (int i = 0; i < categories.size(); ++i)
        if (categories[i]->property("categoryIdentifier").toInt() == runesCategory)
            runesRow = i;
    ASSERT_GE(runesRow, 0);
    // A function written in QML takes its arguments as QVariant when called from C++, hence the
    // wrapped row number.
    QMetaObject::invokeMethod(pSelection, "chooseCategory", Q_ARG(QVariant, runesRow));
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{lightRune});
    // The item is selected on top of the category, so that going back has two things to restore.
    tab().requestItemSelect(lightRune);

    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    ASSERT_TRUE(m_pDialog->backPossible());
    EXPECT_EQ(tab().itemList().category(), -1) << "hidden, the list is reset";
    m_pDialog->requestBack();
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::ItemInfo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page() != nullptr; }));
    // Looked up again because the tab switch replaced the page, and the earlier pointer belongs to
    // the old one.
    pSelection = pageItem("itemInfoSelection");
    EXPECT_EQ(QQmlProperty::read(pSelection, QStringLiteral("chosenCategory")).toInt(), runesRow);
    EXPECT_EQ(tab().itemList().category(), runesCategory);
    // Row 0 is the rune, the one item in its category, so the list on the page marks the restored
    // item as well.
    EXPECT_EQ(QQmlProperty::read(pSelection, QStringLiteral("selectedRow")).toInt(), 0);
    EXPECT_EQ(tab().selectedType(), lightRune) << "the item is shown again";
    // The NPC lines are loaded again too, with the same three sell lines as on the first opening.
    EXPECT_EQ(tab().npcSellData().size(), 3);

    // A monsters context is not this tab's: refused, nothing changes.
    const auto before = tab().captureContext();
    // The exception is caught by hand because its message is checked as well as its type. If
    // nothing is thrown, the failure in the block ends the test there.
    try {
        tab().restoreContext(TMonsterInfoCyclopediaContext{});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid cyclopedia context type.");
    }
    // Compares the complete context, so a refusal that had already cleared the category or the
    // item would be noticed.
    EXPECT_TRUE(tab().captureContext() == before);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ItemInfoTab, TheMonstersTabOpensAnItemAndBackReturnsToIt)
{
    // The first parameter 1 opens the monsters tab, where openOn() passes 0 for the item tab.
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(1));
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Monsters);
    // Emits the signal of the monsters tab directly, in place of a click on an item there. The
    // dialog has to switch tabs and select the item.
    emit m_pDialog->monstersDialogController()->itemInfoDialogRequested(manaVial);
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::ItemInfo);
    EXPECT_EQ(tab().selectedType(), manaVial);
    EXPECT_EQ(listedTypes(), std::vector<std::uint16_t>{manaVial});
    // The way back exists because the item was opened from another tab.
    ASSERT_TRUE(m_pDialog->backPossible());
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Monsters);
}

TEST_F(ItemInfoTab, WithoutASessionTheTabShowsZerosAndAsksNothing)
{
    m_pDialog->setGameSession(nullptr);
    // The tab is shown directly and not through a dialog action, so this looks at the tab's own
    // behaviour without a session.
    tab().showDialogTab();
    tab().requestItemSelect(lightRune);
    EXPECT_EQ(tab().npcBuyData().size(), 4) << "the offers come from the appearances";
    // Selecting an item normally starts a request for its details. Without a session there is no
    // handler to send it, so none may be left waiting.
    EXPECT_FALSE(tab().inspectRequestPending());
    EXPECT_EQ(tab().marketValueString(), QStringLiteral("0"));
    EXPECT_EQ(tab().lootValueString(), QStringLiteral("0"));
    EXPECT_EQ(tab().userDefinedValueString(), QStringLiteral("0"));
    EXPECT_FALSE(tab().isTracked());
    // Neither tracked nor free to track: with no storage to ask, the tab must not offer room for
    // another item.
    EXPECT_FALSE(tab().canTrackAdditionalItems());
    EXPECT_EQ(tab().blackWhiteListType(), 0);
    // Outside the object types' range nothing is selected.
    tab().requestItemSelect(70000);
    // Type ids have 16 bits, so 70000 is beyond the highest id, 65535. Cut down to 16 bits it
    // would become 4464; the tab refuses it and keeps the rune.
    EXPECT_EQ(tab().selectedType(), lightRune);
    // Matches the showDialogTab() call above, so the tab is hidden again before TearDown destroys
    // the dialog.
    tab().hideDialogTab();
}

} // namespace
} // namespace orvan::gamewindow::test
