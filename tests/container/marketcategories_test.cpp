// The category objects and lists, and the classification and tier filters.
#include "appearances/appearancetype.h"
#include "container/marketcategories.h"
#include "container/marketcategoryname.h"
#include "containerfixture.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvan::container::test {
namespace {

using appearances::TMarketFilterValue;
using appearances::TUpgradeTierLists;
using gamewindow::TQmlObjectCategory;

// The lists hold plain QObject pointers, so the cast is needed to read the number. The result is
// used unchecked: the lists passed in must contain category objects and nothing else.
std::vector<int> identifiersOf(const QList<QObject*>& list)
{
    std::vector<int> ids;
    for (const auto* pObject : list)
        ids.push_back(qobject_cast<const TQmlObjectCategory*>(pObject)->categoryIdentifier());
    return ids;
}

// Gives one id a text of its own; every other id stays untranslated.
class TOneTextTranslator : public QTranslator
{
public:
    // The id is copied into a byte array so that it can be compared by content with the source
    // text Qt passes in.
    TOneTextTranslator(const char* id, QString text)
        : m_Id(id)
        , m_Text(std::move(text))
    {
    }
    // No translation file is loaded, so the base class would report itself as empty.
    bool isEmpty() const override { return false; }
    // A null string means "no translation here", and Qt then falls back to the source text, which
    // is the id itself. The context is ignored.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return m_Id == sourceText ? m_Text : QString();
    }

private:
    QByteArray m_Id;
    QString m_Text;
};

// Picks ordinary numbers, the unused 26 and 27, and values past either end; the full table follows
// in the next test.
TEST(MarketCategories, NamesOfNumbers)
{
    const std::vector<std::pair<int, const char*>> cases{
        {1, "market_category_armors"},   {16, "market_category_ammo"},    {23, "market_category_orvancoins"},
        {26, "market_category_unknown"}, {27, "market_category_unknown"}, {32, "market_category_unknown"},
        {255, "market_category_all"},    {-1, "market_category_unknown"}};
    for (const auto& [number, id] : cases)
        EXPECT_STREQ(market::marketCategoryTextId(number), id) << number;
}

TEST(MarketCategories, EveryCategoryNumberHasItsOwnTextId)
{
    const std::pair<int, const char*> rows[] = {
        {1, "market_category_armors"},
        {2, "market_category_amulets"},
        {3, "market_category_boots"},
        {4, "market_category_containers"},
        {5, "market_category_decoration"},
        {6, "market_category_food"},
        {7, "market_category_helmets"},
        {8, "market_category_legs"},
        {9, "market_category_others"},
        {10, "market_category_potions"},
        {11, "market_category_rings"},
        {12, "market_category_runes"},
        {13, "market_category_shields"},
        {14, "market_category_tools"},
        {15, "market_category_valuables"},
        {16, "market_category_ammo"},
        {17, "market_category_axes"},
        {18, "market_category_clubs"},
        {19, "market_category_distanceweapons"},
        {20, "market_category_swords"},
        {21, "market_category_wands"},
        {22, "market_category_premiumscrolls"},
        {23, "market_category_orvancoins"},
        {24, "market_category_creature_products"},
        {25, "market_category_quiver"},
        {28, "market_category_unsorted"},
        {29, "market_category_all_weapons"},
        {30, "market_category_gold"},
        {31, "market_category_default"},
        {255, "market_category_all"},
    };
    // Compares the characters; the ids are C strings, and a plain comparison would look at their
    // addresses.
    for (const auto& [number, id] : rows)
        EXPECT_STREQ(market::marketCategoryTextId(number), id) << number;
}

// The fixed list does not run by number: 24 stands after 4, 25 after 10 and 23 after 13. Gold (30)
// and unsorted (28) are not in it.
TEST(MarketCategories, FixedListAndHandWeapons)
{
    const auto list = market::allMarketCategories();
    EXPECT_EQ(identifiersOf(list), (std::vector<int>{1,  2,  3,  4,  24, 5,  6,  7,  8,  9,  10, 25, 11,
                                                     12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29}));
    // The same shared objects each time.
    EXPECT_EQ(list, market::allMarketCategories());
    for (const auto* pObject : list) {
        const auto* pCategory = qobject_cast<const TQmlObjectCategory*>(pObject);
        const int id = pCategory->categoryIdentifier();
        // Hand weapons are 17 to 21 and the collective entry 29. Ammo, 16, lies right beside them
        // but is not one.
        EXPECT_EQ(pCategory->isHandWeaponCategory(), (id >= 17 && id <= 21) || id == 29) << id;
        // Reads the text through the property system, the way QML gets it, so the property must
        // exist under this name.
        EXPECT_EQ(pCategory->property("text").toString(), market::marketCategoryName(id));
    }
}

TEST(MarketCategories, SortedListPlacesGoldAndUnsortedByName)
{
    // Untranslated, the ids are the texts: gold sorts after food and before
    // helmets, unsorted after the coins entry and before valuables.
    const auto sorted = market::sortedMarketCategories();
    // Compared with the fixed list of 25, gold and unsorted come in and 23 is left out, which
    // makes 26. The other entries keep their order.
    EXPECT_EQ(identifiersOf(sorted), (std::vector<int>{1,  2,  3,  4,  24, 5,  6,  30, 7,  8,  9,  10, 25,
                                                       11, 12, 13, 14, 28, 15, 16, 17, 18, 19, 20, 21, 29}));
    EXPECT_EQ(sorted.size(), 26);
}

// The two characters at the end of the 16-bit range sort behind the other names, so gold finds no
// entry to stand before.
TEST(MarketCategories, GoldAfterEveryTextIsAppended)
{
    TOneTextTranslator translator("market_category_gold", QStringLiteral("\uFFEE\uFFEE"));
    // The list follows the texts in force when it is asked for, so the translator has to be
    // installed first. It is removed before the checks, because a failing ASSERT leaves the test
    // at once and later tests expect untranslated ids.
    QCoreApplication::installTranslator(&translator);
    const auto ids = identifiersOf(market::sortedMarketCategories());
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(ids.size(), 26U);
    // Gold moves from index 7 to the end, and that draws unsorted up from index 17 to 16.
    EXPECT_EQ(ids.back(), 30);
    // The unsorted walk meets gold last and stays before it only where its
    // text belongs.
    EXPECT_EQ(ids.at(16), 28);
}

// Compares the same two category objects under two different translations of one name.
TEST(MarketCategories, CaseInsensitiveNameOrder)
{
    TOneTextTranslator translator("market_category_rings", QStringLiteral("a rings"));
    QCoreApplication::installTranslator(&translator);
    TQmlObjectCategory rings(11);
    TQmlObjectCategory armors(1);
    // "a rings" < "market_category_armors" without case, but not with it
    // once upper case: compare the other way round too.
    EXPECT_TRUE(market::compareMarketCategoryNames(&rings, &armors));
    EXPECT_FALSE(market::compareMarketCategoryNames(&armors, &rings));
    QCoreApplication::removeTranslator(&translator);
    // This text tells the two orders apart: with case, "Z" (90) comes before "m" (109) and rings
    // would be first; without case, z follows m. The rings object was made under the earlier text,
    // so the comparison must use the current one.
    TOneTextTranslator upper("market_category_rings", QStringLiteral("Z RINGS"));
    QCoreApplication::installTranslator(&upper);
    EXPECT_TRUE(market::compareMarketCategoryNames(&armors, &rings));
    QCoreApplication::removeTranslator(&upper);
}

// Classifications 1 and 3 leave out 2, so a row number cannot pass for a classification by
// accident. They also differ in their number of tiers, which shows whose list was used.
TUpgradeTierLists twoClassifications()
{
    TUpgradeTierLists lists;
    lists.m_Classifications = {1, 3};
    lists.m_TiersByClassification = {{1, {0, 1}}, {3, {0, 1, 2}}};
    lists.m_AllTiers = {0, 1, 2};
    return lists;
}

TEST(MarketFilters, ClassificationTextsAndSelections)
{
    // A disabled filter still has one row, with an empty text.
    EXPECT_EQ(appearances::marketClassFilterTexts(false, twoClassifications()), QStringList{QString()});
    // Without lists the two fixed rows remain; with them each classification adds a row, so two
    // classifications make 4.
    EXPECT_EQ(appearances::marketClassFilterTexts(true, std::nullopt),
              (QStringList{"market_filter_class_all", "market_filter_class_none"}));
    EXPECT_EQ(appearances::marketClassFilterTexts(true, twoClassifications()).size(), 4);

    // One row of the selection table: whether the filter is enabled, the chosen row, and the value
    // it must turn into.
    struct TCase
    {
        bool enabled;
        int row;
        TMarketFilterValue expected;
    };
    // Rows 0 and 1 are the fixed entries, so the classification is found at row - 2: row 3 is
    // position 1 in {1, 3}, that is 3. Row 4 is past the end and -1 before the start; both give
    // the default value, like a disabled filter.
    const std::vector<TCase> cases{{false, 0, {}},
                                   {true, 0, {TMarketFilterValue::All, 0, {}}},
                                   {true, 1, {TMarketFilterValue::None, 0, {}}},
                                   {true, 2, {TMarketFilterValue::One, 1, {}}},
                                   {true, 3, {TMarketFilterValue::One, 3, {}}},
                                   {true, 4, {}},
                                   {true, -1, {}}};
    for (const auto& testCase : cases)
        EXPECT_EQ(appearances::marketClassFilterSelection(testCase.enabled, twoClassifications(), testCase.row),
                  testCase.expected)
            << testCase.row;
    // Past the end of an empty list (a session without classifications).
    EXPECT_EQ(appearances::marketClassFilterSelection(true, TUpgradeTierLists{}, 2), TMarketFilterValue{});
}

// The tiers on offer depend on the classification chosen before, so each call takes that value
// along.
TEST(MarketFilters, TierTextsAndSelections)
{
    const auto lists = twoClassifications();
    const TMarketFilterValue one{TMarketFilterValue::One, 1, {}};
    const TMarketFilterValue all{TMarketFilterValue::All, 0, {}};
    const TMarketFilterValue none{TMarketFilterValue::None, 0, {}};
    // Without lists there is a single empty row, unlike the classification filter, which keeps its
    // two fixed entries.
    EXPECT_EQ(appearances::marketTierFilterTexts(true, std::nullopt, one), QStringList{QString()});
    EXPECT_EQ(appearances::marketTierFilterTexts(false, lists, one), QStringList{QString()});
    // Classification 1 has the tiers 0 and 1, while "all" draws on the joint list of three. "None"
    // gives no rows at all, not even an empty one.
    EXPECT_EQ(appearances::marketTierFilterTexts(true, lists, one).size(), 2);
    EXPECT_EQ(appearances::marketTierFilterTexts(true, lists, all).size(), 3);
    EXPECT_TRUE(appearances::marketTierFilterTexts(true, lists, none).isEmpty());

    // The row is a position in the tier list on show: row 1 of {0, 1} is tier 1, row 2 of {0, 1,
    // 2} is tier 2. Row 2 does not exist for classification 1 and gives the default value.
    EXPECT_EQ(appearances::marketFilterSelection(true, lists, one, 1), (TMarketFilterValue{3, 1, {}}));
    EXPECT_EQ(appearances::marketFilterSelection(true, lists, all, 2), (TMarketFilterValue{3, 2, {}}));
    EXPECT_EQ(appearances::marketFilterSelection(true, lists, one, 2), TMarketFilterValue{});
    EXPECT_EQ(appearances::marketFilterSelection(true, lists, none, 0), TMarketFilterValue{});
    EXPECT_EQ(appearances::marketFilterSelection(false, lists, all, 0), TMarketFilterValue{});
}

// An object type without classification takes one row, a classified one takes a row for each tier
// of its classification.
TEST(MarketFilters, ExpandObjectsByTier)
{
    const auto& plain = generatedSet().roleType("table:bag");
    const auto& classified = generatedSet().roleType("upgradeable");
    // The classification is read from the optional below without another check, so the test must
    // stop here if the generated types do not fit.
    ASSERT_FALSE(plain.upgradeClassification().has_value());
    ASSERT_TRUE(classified.upgradeClassification().has_value());
    TUpgradeTierLists lists;
    lists.m_TiersByClassification[*classified.upgradeClassification()] = {0, 1, 2};
    // One row for the plain type and three for the classified one make 4. They keep the order of
    // the types and of the tiers, so the last row has tier 2.
    const auto rows = appearances::expandObjectsByTier({plain, classified}, lists);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_FALSE(rows[0].m_Tier.has_value());
    EXPECT_EQ(rows[3].m_Type.id(), classified.id());
    EXPECT_EQ(rows[3].m_Tier, std::optional<std::uint8_t>(2));
    // Empty lists, or no session: the classified type gets no row.
    EXPECT_EQ(appearances::expandObjectsByTier({plain, classified}, TUpgradeTierLists{}).size(), 1U);
    EXPECT_EQ(appearances::expandObjectsByTier({plain, classified}, std::nullopt).size(), 1U);
}

} // namespace
} // namespace orvan::container::test
