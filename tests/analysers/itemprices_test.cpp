/*
 * Checks how numbers are written for the analysers and how TItemPriceStorage puts a value on an
 * item type. The ItemPrices tests share m_pPrices from the fixture and feed it market prices,
 * custom prices, a source choice, premium status or JSON before reading values back. Loot value
 * starts from what NPCs pay for a type and waste value from what they charge, with the market as
 * the other source. Market prices are kept per world, so the order of setCurrentWorld and
 * setMarketPrices decides what a read returns and which signals fire.
 */
#include "analysers/analysernumbers.h"
#include "analysersfixture.h"
#include "appearances/appearancesmanager.h"
#include "common/warningcapture.h"
#include "qmlservices/texthelperqmlservice.h"
#include "support/appearancetypebuilder.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <limits>

namespace orvan::cyclopedia::test {
namespace {

// The service returns the spellings in one string with U+009C between them, so splitting on that
// character gives them in order, the full figure first.
QStringList variantsOf(qint64 number, bool plus)
{
    return qmlcomponents::TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
               number, plus)
        .split(QChar(0x9C));
}

TEST(AnalyserNumbers, MultiStringVariants)
{
    struct TCase
    {
        qint64 number;
        bool plus;
        QStringList variants;
    };
    // Each factor of 1,000 that the number reaches adds a row of two spellings, with and without a
    // space before the k. Digits are cut, not rounded, and towards zero: -1,500 gives -1 k, not -2
    // k. The plus flag marks positive numbers only, so 0 stays bare even with it.
    const TCase cases[] = {
        {999, false, {"999"}},
        {1000, false, {"1,000", "1 k", "1k"}},
        {1234567, false, {"1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"}},
        {-999, false, {"-999"}},
        {-1000, false, {"-1,000", "-1 k", "-1k"}},
        {-1500, false, {"-1,500", "-1 k", "-1k"}},
        {-1500, true, {"-1,500", "-1 k", "-1k"}},
        {2000, true, {"+2,000", "+2 k", "+2k"}},
        {0, false, {"0"}},
        {0, true, {"0"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(variantsOf(c.number, c.plus), c.variants) << c.number;

    // The largest values reach every row: the full figure and two per row.
    for (const qint64 extreme : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        // Both extremes have a magnitude of about 9.22 * 10^18, so dividing by 1,000 six times
        // still leaves 9: one full figure plus six rows of two makes 13. The minimum's magnitude
        // is one more than qint64 can hold, so it cannot be formatted by negating it first.
        const QStringList variants = variantsOf(extreme, false);
        // A fatal check, because back() on an empty list is undefined.
        ASSERT_EQ(variants.size(), 13) << extreme;
        EXPECT_TRUE(variants.back().endsWith("kkkkkk")) << variants.back().toStdString();
    }
    EXPECT_EQ(variantsOf(std::numeric_limits<qint64>::max(), false).at(11), "9 kkkkkk");
    EXPECT_EQ(variantsOf(std::numeric_limits<qint64>::min(), false).at(12), "-9kkkkkk");
}

// The weight at index i is (i + 1) divided by 1 + 2 + ... + n. For n = 3 the divisor is 6, which
// gives 1/6, 2/6 and 3/6. The last weight simplifies to 2 / (n + 1), for example 0.125 for n = 15.
TEST(AnalyserNumbers, LinearWeights)
{
    EXPECT_EQ(makeLinearWeights(1), std::vector<double>{1.0});
    const std::vector<double> three = makeLinearWeights(3);
    ASSERT_EQ(three.size(), 3U);
    EXPECT_DOUBLE_EQ(three[0], 1.0 / 6);
    EXPECT_DOUBLE_EQ(three[1], 2.0 / 6);
    EXPECT_DOUBLE_EQ(three[2], 3.0 / 6);
    for (const std::uint32_t n : {15U, 900U}) {
        const std::vector<double> weights = makeLinearWeights(n);
        double sum = 0.0;
        for (const double weight : weights)
            sum += weight;
        // Up to 900 rounded values are added here, so the sum may miss 1 by a tiny amount and
        // needs a tolerance.
        EXPECT_NEAR(sum, 1.0, 1e-12) << n;
        EXPECT_DOUBLE_EQ(weights.back(), 2.0 / (n + 1)) << n;
    }
}

using ItemPrices = TAnalysersTest;

TEST_F(ItemPrices, CoinsAreWorthTheirFaceValueAsLoot)
{
    // The market price of 7 differs from all three face values, so a coin that took its value from
    // the market would show up at once.
    m_pPrices->setMarketPrices({{coin("gold"), 7}, {coin("platinum"), 7}, {coin("crystal"), 7}});
    EXPECT_EQ(m_pPrices->getLootValue(coin("gold")), 1U);
    EXPECT_EQ(m_pPrices->getLootValue(coin("platinum")), 100U);
    EXPECT_EQ(m_pPrices->getLootValue(coin("crystal")), 10000U);
}

TEST_F(ItemPrices, NpcPricesCountOnlyGoldOffers)
{
    // The buy price is what an NPC pays the player, the sale price what an NPC charges.
    EXPECT_EQ(m_pPrices->getHighestNpcBuyPrice(npcGood("npc_bought_single")), 45U);
    EXPECT_EQ(m_pPrices->getHighestNpcSalePrice(npcGood("npc_sold_single")), 120U);
    EXPECT_EQ(m_pPrices->getHighestNpcSalePrice(npcGood("npc_traded_stackable")), 8U);
    EXPECT_EQ(m_pPrices->getHighestNpcBuyPrice(npcGood("npc_traded_stackable")), 3U);
    EXPECT_EQ(m_pPrices->getHighestNpcSalePrice(npcGood("npc_other_currency")), 0U);
    EXPECT_EQ(m_pPrices->getHighestNpcSalePrice(npcGood("npc_quest_flag_currency")), 0U);
    // An unknown type is worth nothing and never throws.
    EXPECT_EQ(m_pPrices->getHighestNpcBuyPrice(unknownObjectType), 0U);
    // A value of 0 falls into the lowest tier, which is why the text below gets that tier's
    // colour.
    EXPECT_EQ(m_pPrices->getLootValue(unknownObjectType), 0U);
    EXPECT_EQ(m_pPrices->getValueColoredText(unknownObjectType, "x"), "{#f0f0f0|x}");
}

// One type that NPCs buy and sell for gold, for another object and for a
// quest flag: only the gold offers price it, on either side, even where the
// other currencies pay more.
TEST(ItemPricesOfOffers, OnlyGoldOffersPriceAType)
{
    namespace pa = orvan::protobuf::appearances;
    constexpr std::uint16_t traded = 3200;
    pa::Appearance message =
        orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, traded).message();
    // Adds one NPC offer to the message and returns it, so that a caller can still give it a
    // currency. An offer left without one counts as a gold offer.
    const auto offer = [&](std::uint32_t sale, std::uint32_t buy) {
        pa::AppearanceFlagNPC* pOffer = message.mutable_flags()->add_npcsaledata();
        pOffer->set_name("Ysolde");
        pOffer->set_location("Oakford");
        pOffer->set_sale_price(sale);
        pOffer->set_buy_price(buy);
        return pOffer;
    };
    offer(30, 12);
    offer(900, 800)->set_currency_object_type_id(3103);
    offer(700, 600)->set_currency_quest_flag_display_name("silver tokens");
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    // The appearance type is built from the message only now, after the three offers are in it.
    pAppearances->addAppearanceType(appearances::EAppearanceKind::Object, traded,
                                    appearances::createAppearanceType(appearances::EAppearanceKind::Object, message,
                                                                      orvan::test::builderMetadata()));
    TItemPriceStorage prices(pAppearances, [] { return false; });
    // Were the other currencies counted, the highest prices would be 800 and 900 instead of 12 and
    // 30.
    EXPECT_EQ(prices.getHighestNpcBuyPrice(traded), 12U);
    EXPECT_EQ(prices.getHighestNpcSalePrice(traded), 30U);
}

TEST_F(ItemPrices, OnlyATypeMissingFromTheAppearancesIsReported)
{
    // The capture has to exist before the first price is asked for, or it would miss the warning.
    testsupport::TWarningCapture capture;
    // Type 0 is no object at all (an item tab with nothing selected asks for it).
    EXPECT_EQ(m_pPrices->getHighestNpcBuyPrice(0), 0U);
    EXPECT_EQ(m_pPrices->getHighestNpcSalePrice(0), 0U);
    EXPECT_EQ(m_pPrices->getHighestNpcBuyPrice(unknownObjectType), 0U);
    const QStringList warnings = capture.warnings();
    // Three queries but one warning: the two for type 0 stay silent.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.front().contains(QString::number(unknownObjectType))) << warnings.front().toStdString();
    EXPECT_FALSE(warnings.front().contains(QStringLiteral("type 0 "))) << warnings.front().toStdString();
}

TEST_F(ItemPrices, CustomPriceCountsForLootWithPremiumOnly)
{
    const std::uint16_t id = npcGood("npc_bought_single");
    m_pPrices->setMarketPrices({{id, 1000}});
    QSignalSpy changed(m_pPrices.get(), &TItemPriceStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(m_pPrices->setCustomSalePrice(id, 50));
    // Storing the price that is already set reports no change and emits no signal, so the spy
    // stays at one.
    EXPECT_FALSE(m_pPrices->setCustomSalePrice(id, 50));
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(m_pPrices->getLootValue(id), 45U); // no premium: the NPC price
    setPremium(true);
    EXPECT_EQ(m_pPrices->getLootValue(id), 50U);
    // With premium the custom price outranks the chosen source as well: the market's 1000 does not
    // replace the 50.
    m_pPrices->setPrimaryLootValueSource(id, EPrimaryLootValueSource::MARKET);
    EXPECT_EQ(m_pPrices->getLootValue(id), 50U);
    // Never for waste.
    EXPECT_EQ(m_pPrices->getWasteValue(id), 1000U);
}

TEST_F(ItemPrices, SourcesFallBackBothWays)
{
    const std::uint16_t bought = npcGood("npc_bought_single");
    const std::uint16_t sold = npcGood("npc_sold_single");
    const std::uint16_t free = npcGood("npc_quest_flag_currency");
    // MARKET without a market price falls back to the NPC.
    m_pPrices->setPrimaryLootValueSource(bought, EPrimaryLootValueSource::MARKET);
    m_pPrices->setPrimaryLootValueSource(sold, EPrimaryLootValueSource::MARKET);
    // The type bought has no entry in this map and sold has an entry of 0; both count as having no
    // market price.
    m_pPrices->setMarketPrices({{free, 77}, {sold, 0}});
    EXPECT_EQ(m_pPrices->getLootValue(bought), 45U);
    EXPECT_EQ(m_pPrices->getWasteValue(sold), 120U);
    // NPC without an NPC buyer falls back to the market.
    EXPECT_EQ(m_pPrices->getLootValue(free), 77U);
    EXPECT_EQ(m_pPrices->getWasteValue(free), 77U);
    // Setting the same source again changes nothing; NPC is stored as a choice.
    EXPECT_FALSE(m_pPrices->setPrimaryLootValueSource(bought, EPrimaryLootValueSource::MARKET));
    // NPC was already the effective source for this type, yet choosing it for the first time still
    // counts as a change.
    EXPECT_TRUE(m_pPrices->setPrimaryLootValueSource(free, EPrimaryLootValueSource::NPC));
}

TEST_F(ItemPrices, OneMarketRequestPerWorld)
{
    QSignalSpy requests(m_pPrices.get(), &TItemPriceStorage::requestMarketStatistics);
    QSignalSpy available(m_pPrices.get(), &TItemPriceStorage::marketPricesAvailable);
    const std::uint16_t id = npcGood("npc_free");
    // Reading a price is what triggers the request. The answer is 0 until prices arrive, and
    // repeated reads for the same world do not ask again.
    EXPECT_EQ(m_pPrices->getMarketPrice(id), 0U);
    EXPECT_EQ(m_pPrices->getMarketPrice(id), 0U);
    // With no gold price from an NPC, the waste value turns to the market too, and shares the
    // request already made.
    m_pPrices->getWasteValue(npcGood("npc_quest_flag_currency"));
    EXPECT_EQ(requests.count(), 1);

    m_pPrices->setCurrentWorld("Brenn");
    m_pPrices->getMarketPrice(id);
    EXPECT_EQ(requests.count(), 2);
    m_pPrices->setMarketPrices({{id, 300}});
    EXPECT_EQ(available.count(), 1);
    // The second map of a world is not taken, but still announced.
    m_pPrices->setMarketPrices({{id, 900}});
    EXPECT_EQ(available.count(), 2);
    EXPECT_EQ(m_pPrices->getMarketPrice(id), 300U);
    // Back to a world with prices: announced at once, nothing asked.
    m_pPrices->setCurrentWorld("Aurel");
    // No price is read while Aurel is current, so this detour adds no request. Brenn still has its
    // map from before.
    m_pPrices->setCurrentWorld("Brenn");
    EXPECT_EQ(available.count(), 3);
    EXPECT_EQ(requests.count(), 2);
}

TEST_F(ItemPrices, ValueTiersAndColours)
{
    // Each tier by its lowest and highest loot value, and its colour.
    struct TTier
    {
        std::uint64_t lowest;
        std::uint64_t highest;
        const char* colour;
    };
    // Each row starts one above the end of the row before, so testing both ends pins every
    // boundary: 999 is still tier 1 and 1000 already tier 2.
    const TTier tiers[] = {
        {0, 0, "#f0f0f0"},           {1, 999, "#aaaaaa"},
        {1000, 9999, "#00f000"},     {10000, 99999, "#20a0ff"},
        {100000, 999999, "#ff68ff"}, {1000000, std::numeric_limits<std::uint64_t>::max(), "#f0f000"},
    };
    for (int tier = 0; tier < 6; ++tier) {
        const TTier& t = tiers[tier];
        EXPECT_EQ(TItemPriceStorage::valueTierOf(t.lowest), tier) << t.lowest;
        EXPECT_EQ(TItemPriceStorage::valueTierOf(t.highest), tier) << t.highest;
        EXPECT_EQ(m_pPrices->getValueTierColor(tier).name(), t.colour) << tier;
    }
    // A tier outside 0 to 5 gives black on either side instead of reading past the colours.
    EXPECT_EQ(m_pPrices->getValueTierColor(6), QColor(Qt::black));
    EXPECT_EQ(m_pPrices->getValueTierColor(-1), QColor(Qt::black));

    const std::uint16_t id = npcGood("npc_quest_flag_currency");
    // No NPC price in gold exists for this type, so its loot value is the market's 5000, tier 2.
    // The sword below is worth the NPC's 45, tier 1.
    m_pPrices->setMarketPrices({{id, 5000}});
    EXPECT_EQ(m_pPrices->getValueColoredText(id, "a shield"), "{#00f000|a shield}");
    EXPECT_EQ(m_pPrices->getValueColoredText(npcGood("npc_bought_single"), "a sword"), "{#aaaaaa|a sword}");
}

TEST_F(ItemPrices, JsonKeysAndRoundTrip)
{
    // Keys are cut to 16 bits: 65537 becomes 1, while 65536 becomes 0 and is dropped like "0" and
    // "abc". A custom price must be a JSON number above 0, so "7" as a string and 0 are ignored.
    m_pPrices->fromJson(QJsonObject{
        {"primaryLootValueSources",
         QJsonObject{{"abc", "market"}, {"0", "market"}, {"1300", "npc"}, {"65536", "market"}, {"65537", "market"}}},
        {"customSalePrices", QJsonObject{{"1200", 50}, {"abc", 5}, {"1201", "7"}, {"1202", 0}}}});
    EXPECT_EQ(m_pPrices->getPrimaryLootValueSource(1), EPrimaryLootValueSource::MARKET);
    EXPECT_EQ(m_pPrices->getPrimaryLootValueSource(1300), EPrimaryLootValueSource::NPC);
    EXPECT_EQ(m_pPrices->getCustomSalePrice(1200), 50U);
    EXPECT_EQ(m_pPrices->getCustomSalePrice(1201), 0U);
    const QJsonObject written = m_pPrices->toJson();
    // NPC is what a type without an entry reads as, so the choice for 1300 is not written out.
    EXPECT_EQ(written, (QJsonObject{{"primaryLootValueSources", QJsonObject{{"1", "market"}}},
                                    {"customSalePrices", QJsonObject{{"1200", 50}}}}));

    TItemPriceStorage other(m_pAppearances);
    other.fromJson(written);
    EXPECT_EQ(other.toJson(), written);
    // A mistyped member reads as empty.
    other.fromJson(QJsonObject{{"primaryLootValueSources", 3}, {"customSalePrices", QJsonArray{}}});
    EXPECT_EQ(other.toJson(),
              (QJsonObject{{"primaryLootValueSources", QJsonObject{}}, {"customSalePrices", QJsonObject{}}}));
}

} // namespace
} // namespace orvan::cyclopedia::test
