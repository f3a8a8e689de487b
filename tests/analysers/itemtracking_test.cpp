/*
 * Drives TItemTrackingStorage through kills, settings and time, and checks the list of watched
 * types, the recent drops, the texts and the signals that result. A test usually starts tracking
 * some types, builds loot with drop(), hands it to handleKillDrops and then reads the storage or
 * the texts that the notifier collected. Drop counts and list order change within that call, while
 * the change signal and the game action come later from the event loop. Time is under the tests'
 * control: m_Now stamps the drops, and update() removes those whose expiry has passed.
 */
#include "analysers/itemtrackingstorage.h"
#include "analysersfixture.h"
#include "config/clientoptions.h"
#include "input/dialoggameactions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <iterator>
#include <vector>

namespace orvan::cyclopedia::test {
namespace {

// Gives each test a fresh storage without client options, and records what the storage would show
// the player.
class ItemTracking : public TAnalysersTest
{
protected:
    void SetUp() override
    {
        // The storage below is built on m_pFactory and m_pPrices, which belong to the base
        // fixture, so the base is set up first.
        TAnalysersTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test compares texts
        // without the translation.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
        m_pStorage = std::make_shared<TItemTrackingStorage>(m_pFactory, nullptr, m_pPrices);
        // The query reads m_Premium on each call, so setPremium takes effect in the middle of a
        // test.
        m_pStorage->setPremiumQuery([this] { return m_Premium; });
        // A fixed clock gives new entries a start time that tests can compare exactly.
        m_pStorage->setWallClock([] { return qint64(1700000000); });
        m_pStorage->setDropNotifier([this](const QString& text, const QString& html, const QColor&) {
            m_ChatTexts << text;
            m_StatusTexts << html;
        });
    }
    // The translator is installed for the whole application, so it is taken out before the next
    // test runs.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Builds one piece of loot stamped with the current m_Now, so a test that moves m_Now on gets
    // a later expiry. A stack above 0 makes a cumulative object of that count, which must fit in 8
    // bits; 0 makes a plain object. Items of the same kill are given the same id.
    TDroppedLoot drop(std::uint16_t id, const QUuid& kill, int stack = 0,
                      const QString& monster = QStringLiteral("a rat")) const
    {
        // The cast gives both branches of the conditional the same pointer type.
        const auto pObject = stack > 0
                                 ? std::static_pointer_cast<appearances::TObjectAppearanceInstance>(
                                       m_pFactory->createCumulativeObject(id, static_cast<std::uint8_t>(stack), {}))
                                 : object(id);
        return TDroppedLoot(monster, nullptr, pObject, kill, m_Now, 1700000000);
    }

    // Asks the storage for the name, so that expected texts follow the loaded translation and are
    // not spelled out in the tests.
    QString nameOf(std::uint16_t id) const { return m_pStorage->itemName(TTrackedItem(object(id), 0)); }

    QTranslator m_Translator;
    std::shared_ptr<TItemTrackingStorage> m_pStorage;
    QStringList m_ChatTexts;
    QStringList m_StatusTexts;
    ::shared::TMilliseconds m_Now = 5000000;
};

TEST_F(ItemTracking, FreeAccountsWatchFiveTypes)
{
    const QJsonObject goods = tradeTypes().value("npc_goods").toObject();
    QJsonArray stored;
    for (const QString& role : goods.keys())
        stored.append(QJsonObject{{"objectType", goods.value(role)}, {"recordStartTimestamp", 1}, {"dropCount", 2}});
    ASSERT_EQ(stored.size(), 7);
    m_pStorage->fromJson(QJsonObject{{"trackedItems", stored}});
    // The count covers the whole stored list, but without premium only the first five entries are
    // watched: index 4 is found, index 5 gives -1.
    EXPECT_EQ(m_pStorage->trackedCount(), 7);
    EXPECT_EQ(m_pStorage->findTrackedItem(static_cast<std::uint16_t>(stored[4].toObject()["objectType"].toInt())), 4);
    EXPECT_EQ(m_pStorage->findTrackedItem(static_cast<std::uint16_t>(stored[5].toObject()["objectType"].toInt())), -1);
    EXPECT_FALSE(m_pStorage->startTracking(coin("crystal"), false, true));
    // The whole list is written back, limit or not.
    EXPECT_EQ(m_pStorage->toJson().value("trackedItems").toArray(), stored);

    // An object without the list clears it, which makes room for the five types below.
    m_pStorage->fromJson(QJsonObject{});
    for (const char* role :
         {"npc_sold_single", "npc_bought_single", "npc_free", "npc_sold_liquid", "npc_other_currency"})
        EXPECT_TRUE(m_pStorage->startTracking(npcGood(role), false, true)) << role;
    // The sixth type is refused without premium and accepted right after premium is switched on.
    // An unknown type is refused even then.
    EXPECT_FALSE(m_pStorage->startTracking(npcGood("npc_traded_stackable"), false, true));
    setPremium(true);
    EXPECT_TRUE(m_pStorage->startTracking(npcGood("npc_traded_stackable"), false, true));
    EXPECT_FALSE(m_pStorage->startTracking(unknownObjectType, false, true));
    // The newest comes first, with the wall clock's start.
    EXPECT_EQ(m_pStorage->trackedItems().front().objectTypeId, npcGood("npc_traded_stackable"));
    EXPECT_EQ(m_pStorage->trackedItems().front().trackingStart, 1700000000U);
}

TEST_F(ItemTracking, AKillIsToldOnceWithItsItemsReversed)
{
    const std::uint16_t stackable = npcGood("npc_traded_stackable");
    const std::uint16_t sold = npcGood("npc_sold_single");
    m_pStorage->startTracking(stackable, false, true);
    m_pStorage->startTracking(sold, false, true);
    QSignalSpy tracked(m_pStorage.get(), &TItemTrackingStorage::itemDropTracked);
    const QUuid kill = QUuid::createUuid();
    // Gold is not watched, so three of the four drops are tracked. All of them go into a single
    // chat text.
    m_pStorage->handleKillDrops(
        {drop(stackable, kill, 3), drop(coin("gold"), kill), drop(sold, kill), drop(stackable, kill, 4)});
    EXPECT_EQ(tracked.count(), 3);
    EXPECT_EQ(m_pStorage->recentDrops().size(), 3U);
    ASSERT_EQ(m_ChatTexts.size(), 1);
    const QString stackableName = nameOf(stackable);
    const QString soldName = nameOf(sold);
    EXPECT_TRUE(m_ChatTexts[0].contains(stackableName + ", " + soldName + ", " + stackableName))
        << m_ChatTexts[0].toStdString();
    EXPECT_TRUE(m_ChatTexts[0].contains("a rat"));
    // The type dropped last leads the list.
    EXPECT_EQ(m_pStorage->trackedItems().front().objectTypeId, stackable);
    // The count adds up stack sizes, 3 + 4, and not the number of drops. The newest drop of a type
    // comes first, hence the 4 below.
    EXPECT_EQ(m_pStorage->trackedItems().front().dropCount, 7U);
    EXPECT_EQ(m_pStorage->dropsOfItem(stackable).front().count, 4U);

    // Reversed, not kept: two different items come out the other way round.
    m_ChatTexts.clear();
    // The order above reads the same in both directions and cannot show the reversal, so two
    // different types are used here. Their kill ids differ, yet one call still gives one text.
    m_pStorage->handleKillDrops({drop(sold, QUuid::createUuid()), drop(stackable, QUuid::createUuid())});
    ASSERT_EQ(m_ChatTexts.size(), 1);
    EXPECT_TRUE(m_ChatTexts[0].contains(stackableName + ", " + soldName)) << m_ChatTexts[0].toStdString();
}

// A watched drop rotates the list: its entry first, the entries after it
// following in their order, those before it at the end.
TEST_F(ItemTracking, ADropRotatesTheListToItsEntry)
{
    setPremium(true);
    const char* roles[] = {"npc_sold_single", "npc_bought_single", "npc_free", "npc_sold_liquid"};
    // New entries go to the front, so starting in reverse leaves the list in the order of roles.
    for (auto it = std::rbegin(roles); it != std::rend(roles); ++it)
        m_pStorage->startTracking(npcGood(*it), false, true);
    const auto order = [&] {
        std::vector<std::uint16_t> ids;
        for (const TTrackedItem& item : m_pStorage->trackedItems())
            ids.push_back(item.objectTypeId);
        return ids;
    };
    ASSERT_EQ(order(),
              (std::vector<std::uint16_t>{npcGood(roles[0]), npcGood(roles[1]), npcGood(roles[2]), npcGood(roles[3])}));
    m_pStorage->handleKillDrops({drop(npcGood(roles[2]), QUuid::createUuid())});
    // Rotating turns 0, 1, 2, 3 into 2, 3, 0, 1. Merely moving the entry to the front would have
    // given 2, 0, 1, 3.
    EXPECT_EQ(order(),
              (std::vector<std::uint16_t>{npcGood(roles[2]), npcGood(roles[3]), npcGood(roles[0]), npcGood(roles[1])}));
}

TEST_F(ItemTracking, NotificationsAreCoalesced)
{
    m_pStorage->startTracking(coin("gold"), false, true);
    QSignalSpy changed(m_pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    QSignalSpy actions(m_pStorage.get(), &TItemTrackingStorage::publishGameAction);
    for (int kill = 0; kill < 3; ++kill)
        m_pStorage->handleKillDrops({drop(coin("gold"), QUuid::createUuid())});
    // The signal is deferred, and the event loop has not run since the first kill.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.count() > 0; }));
    // Delivers whatever is still pending, so that a surplus signal would be counted by the checks
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(actions.count(), 1);
    const auto pAction = actions.at(0).at(0).value<std::shared_ptr<input::IGameAction>>();
    EXPECT_EQ(static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*pAction).getValue(), 52);
    // Chat texts are not coalesced: each of the three kills has its own.
    EXPECT_EQ(m_ChatTexts.size(), 3);
}

TEST_F(ItemTracking, EachKillPutsTheNotificationsOffAgain)
{
    // Nobody listening for the chat line: the rest still happens.
    m_pStorage->setDropNotifier({});
    m_pStorage->startTracking(coin("gold"), false, true);
    QSignalSpy changed(m_pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    QSignalSpy actions(m_pStorage.get(), &TItemTrackingStorage::publishGameAction);
    QElapsedTimer clock;
    clock.start();
    m_pStorage->handleKillDrops({drop(coin("gold"), QUuid::createUuid())});
    // Puts the second kill at least 60 ms after the first, well inside the 100 ms delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= 60; }));
    // On a slow machine the first delay may already be over. The two kills would then be announced
    // separately, and the timing below would prove nothing.
    if (changed.count() > 0)
        GTEST_SKIP() << "the second kill came after the first one's 100 ms";
    m_pStorage->handleKillDrops({drop(coin("gold"), QUuid::createUuid())});
    const qint64 secondKill = clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }));
    // About 100 ms after the last kill, not after the first (40 ms then); the
    // margin covers a coarse timer's 5 % and the millisecond rounding.
    EXPECT_GE(clock.elapsed() - secondKill, 80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.count() > 0; }));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(actions.count(), 1);
    // Both kills were counted, although they share one notification.
    EXPECT_EQ(m_pStorage->trackedItems().front().dropCount, 2U);
    EXPECT_TRUE(m_ChatTexts.isEmpty());
}

TEST_F(ItemTracking, AutomaticTrackingByThreshold)
{
    setPremium(true);
    m_pStorage->setAutoTrackAboveValue(1000);
    // Without market prices the kills wait.
    QSignalSpy requests(m_pPrices.get(), &TItemPriceStorage::requestMarketStatistics);
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    m_pStorage->handleKillDrops({drop(coin("gold"), first, 0, "a wolf"), drop(coin("crystal"), first, 0, "a wolf")});
    m_pStorage->handleKillDrops({drop(coin("crystal"), second, 0, "a bear")});
    // Two waiting kills lead to one market request.
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(m_ChatTexts.isEmpty());
    // An empty map also counts as prices having arrived. It releases the waiting kills in the
    // order they came, the wolf before the bear.
    m_pPrices->setMarketPrices({});
    ASSERT_EQ(m_ChatTexts.size(), 2);
    EXPECT_TRUE(m_ChatTexts[0].contains("a wolf"));
    EXPECT_TRUE(m_ChatTexts[1].contains("a bear"));
    EXPECT_TRUE(m_pStorage->isTracked(coin("crystal")));
    EXPECT_FALSE(m_pStorage->isTracked(coin("gold")));
    // One crystal coin from each kill. The gold coin is worth 1, far below the threshold of 1000.
    EXPECT_EQ(m_pStorage->trackedItems().front().dropCount, 2U);
    // Never written, and gone a minute after its last drop.
    EXPECT_TRUE(m_pStorage->toJson().value("trackedItems").toArray().isEmpty());
    // Both drops were stamped with m_Now and expire 60000 ms later. At exactly that time they are
    // kept; one millisecond later they go, and the automatic entry goes with them.
    m_pStorage->update(m_Now + 60000);
    EXPECT_TRUE(m_pStorage->isTracked(coin("crystal")));
    m_pStorage->update(m_Now + 60001);
    EXPECT_FALSE(m_pStorage->isTracked(coin("crystal")));
    EXPECT_TRUE(m_pStorage->recentDrops().empty());
}

// Automatic tracking needs premium status; it takes a value equal to the
// threshold, a crystal coin too, but never a platinum coin.
TEST_F(ItemTracking, AutomaticTrackingNeedsPremiumAndSparesPlatinum)
{
    // With the prices in place, the kills below are handled at once instead of waiting.
    m_pPrices->setMarketPrices({});
    m_pStorage->setAutoTrackAboveValue(100);
    m_pStorage->handleKillDrops({drop(coin("crystal"), QUuid::createUuid())});
    EXPECT_FALSE(m_pStorage->isTracked(coin("crystal"))) << "no premium status";
    setPremium(true);
    // A platinum coin's value of 100 meets the threshold exactly, so only the exception for that
    // coin keeps it out.
    m_pStorage->handleKillDrops({drop(coin("platinum"), QUuid::createUuid())});
    EXPECT_FALSE(m_pStorage->isTracked(coin("platinum"))) << "worth 100, but a platinum coin";
    m_pStorage->setAutoTrackAboveValue(10000);
    m_pStorage->handleKillDrops({drop(coin("crystal"), QUuid::createUuid())});
    EXPECT_TRUE(m_pStorage->isTracked(coin("crystal"))) << "worth 10,000, the threshold itself";
}

// A drop whose expiry is the frame's time is kept, even when an older one
// goes at that frame.
TEST_F(ItemTracking, ADropLastsUntilItsExpiry)
{
    m_pStorage->startTracking(coin("gold"), false, true);
    m_pStorage->handleKillDrops({drop(coin("gold"), QUuid::createUuid())});
    m_Now += 1;
    m_pStorage->handleKillDrops({drop(coin("gold"), QUuid::createUuid())});
    // The first drop expired one millisecond before this time and the second expires exactly at
    // it, so one of the two remains.
    m_pStorage->update(m_Now + 60000);
    ASSERT_EQ(m_pStorage->recentDrops().size(), 1U);
    EXPECT_EQ(m_pStorage->recentDrops()[0].expiry, m_Now + 60000);
}

TEST_F(ItemTracking, StoppingRemovesTheRecentDrops)
{
    m_pStorage->startTracking(coin("gold"), false, true);
    m_pStorage->startTracking(coin("platinum"), false, true);
    const QUuid kill = QUuid::createUuid();
    m_pStorage->handleKillDrops({drop(coin("gold"), kill), drop(coin("platinum"), kill)});
    // The spy starts after tracking has begun, so it counts only the change made by stopping.
    QSignalSpy changed(m_pStorage.get(), &TItemTrackingStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(m_pStorage->stopTracking(coin("gold")));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(m_pStorage->recentDrops().size(), 1U);
    EXPECT_EQ(m_pStorage->recentDrops()[0].objectTypeId, coin("platinum"));
    EXPECT_FALSE(m_pStorage->stopTracking(coin("gold")));
}

TEST_F(ItemTracking, ColouredNamesAndCoinTexts)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    pOptions->setColorizeLootStyle(1);
    // The fixture's storage has no client options, so colouring needs a storage of its own.
    TItemTrackingStorage coloured(m_pFactory, pOptions, m_pPrices);
    QStringList texts;
    // The chat text lands at index 0 and the HTML text at index 1.
    coloured.setDropNotifier(
        [&texts](const QString& text, const QString& html, const QColor&) { texts << text << html; });
    coloured.startTracking(coin("crystal"), false, true);
    coloured.startTracking(coin("platinum"), false, true);
    const QUuid kill = QUuid::createUuid();
    coloured.handleKillDrops({drop(coin("crystal"), kill), drop(coin("platinum"), kill)});
    ASSERT_EQ(texts.size(), 2);
    const QString crystal = nameOf(coin("crystal"));
    // A crystal coin is worth 10,000, which falls into the tier with this colour. The separator
    // between the names carries the lowest tier's colour, and the HTML text has no such colour
    // marks.
    EXPECT_TRUE(texts[0].contains("{#20a0ff|" + crystal + "}")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("{#f0f0f0|, }")) << texts[0].toStdString();
    EXPECT_FALSE(texts[1].contains("{#")) << texts[1].toStdString();
    // With an empty name, the check for the coloured name above would prove very little.
    EXPECT_FALSE(crystal.isEmpty());
}

TEST_F(ItemTracking, Json)
{
    EXPECT_EQ(m_pStorage->configurationKey(), "itemtracking");
    const std::uint16_t sold = npcGood("npc_sold_single");
    // Only the first entry survives. The second repeats its type, the third names an unknown type,
    // the fourth has no start time, and the last is not an object. Of two entries for one type the
    // earlier wins, so the count is 3.
    m_pStorage->fromJson(QJsonObject{
        {"trackedItems",
         QJsonArray{QJsonObject{{"objectType", sold}, {"recordStartTimestamp", 9}, {"dropCount", 3}},
                    QJsonObject{{"objectType", sold}, {"recordStartTimestamp", 1}, {"dropCount", 1}},
                    QJsonObject{{"objectType", unknownObjectType}, {"recordStartTimestamp", 1}, {"dropCount", 1}},
                    QJsonObject{{"objectType", coin("gold")}, {"dropCount", 1}}, 5}},
        {"autoTrackAboveValue", 2500}});
    ASSERT_EQ(m_pStorage->trackedCount(), 1);
    EXPECT_EQ(m_pStorage->trackedItems()[0].dropCount, 3U);
    EXPECT_EQ(m_pStorage->autoTrackAboveValue(), 2500U);
    TItemTrackingStorage other(m_pFactory, nullptr, m_pPrices);
    other.fromJson(m_pStorage->toJson());
    EXPECT_EQ(other.toJson(), m_pStorage->toJson());
    // Without a threshold member the threshold stays.
    other.fromJson(QJsonObject{{"trackedItems", "no"}});
    EXPECT_EQ(other.trackedCount(), 0);
    EXPECT_EQ(other.autoTrackAboveValue(), 2500U);
}

} // namespace
} // namespace orvan::cyclopedia::test
