/*
 * Builds the rows behind the market's category list, its classification and tier filters, and the
 * object list split by tier. Category objects are created once and held in function statics, so
 * the lists hand out raw pointers that stay valid. For the filters, upgradeTierLists takes a
 * snapshot from the session; the text functions turn it into rows and the selection functions turn
 * a row number back into a filter value. Texts and selection must therefore get the same snapshot,
 * flag and classification, or a row stands for another value than the one displayed.
 */
#include "container/marketcategories.h"

#include "appearances/appearancetype.h"
#include "container/marketcategoryname.h"
#include "game/gamesession.h"
#include "game/upgradetiersource.h"

#include <algorithm>
#include <array>

namespace orvan::gamewindow {

TQmlObjectCategory::TQmlObjectCategory(std::int32_t category)
    : m_Category(category)
{
}

TQmlObjectCategory::~TQmlObjectCategory() = default;

QString TQmlObjectCategory::text() const
{
    return market::marketCategoryName(m_Category);
}

// The range 17 to 21 plus 29 matches the last six entries of fixedCategoryOrder; 22 to 28 give
// false.
bool TQmlObjectCategory::isHandWeaponCategory() const
{
    return (m_Category >= 17 && m_Category <= 21) || m_Category == 29;
}

} // namespace orvan::gamewindow

namespace orvan::market {
namespace {

using TCategoryPointer = std::shared_ptr<gamewindow::TQmlObjectCategory>;

// Display order, not numeric order: 24 follows 4, 25 follows 10 and 23 follows 13. 28 and 30 are
// left out because sortedMarketCategories inserts them by name.
constexpr std::array<std::int32_t, 25> fixedCategoryOrder{1,  2,  3,  4,  24, 5,  6,  7,  8,  9,  10, 25, 11,
                                                          12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29};
constexpr std::int32_t goldCategory = 30;
constexpr std::int32_t unsortedCategory = 28;
constexpr std::int32_t coinsCategory = 23;

// Built on first use, each object once, kept to the program's end.
const std::vector<TCategoryPointer>& fixedCategories()
{
    static const std::vector<TCategoryPointer> categories = [] {
        std::vector<TCategoryPointer> result;
        for (const auto category : fixedCategoryOrder)
            result.push_back(std::make_shared<gamewindow::TQmlObjectCategory>(category));
        return result;
    }();
    return categories;
}

// Does not sort the list: the entry goes before the first category whose text is equal or greater,
// even if smaller texts follow later. The comparison is case-sensitive, unlike
// compareMarketCategoryNames.
void insertBeforeFirstNotLess(QList<QObject*>& list, gamewindow::TQmlObjectCategory* pCategory)
{
    const QString text = pCategory->text();
    for (int index = 0; index < list.size(); ++index) {
        const auto* pEntry = qobject_cast<const gamewindow::TQmlObjectCategory*>(list.at(index));
        if (pEntry && !(pEntry->text() < text)) {
            list.insert(index, pCategory);
            return;
        }
    }
    list.append(pCategory);
}

} // namespace

std::shared_ptr<gamewindow::TQmlObjectCategory> goldMarketCategory()
{
    static const auto pGold = std::make_shared<gamewindow::TQmlObjectCategory>(goldCategory);
    return pGold;
}

std::shared_ptr<gamewindow::TQmlObjectCategory> unsortedMarketCategory()
{
    static const auto pUnsorted = std::make_shared<gamewindow::TQmlObjectCategory>(unsortedCategory);
    return pUnsorted;
}

QList<QObject*> allMarketCategories()
{
    QList<QObject*> list;
    for (const auto& pCategory : fixedCategories())
        list.append(pCategory.get());
    return list;
}

QList<QObject*> sortedMarketCategories()
{
    QList<QObject*> list = allMarketCategories();
    // The list keeps only the raw pointer; the static inside goldMarketCategory keeps the object
    // alive after this temporary is gone.
    insertBeforeFirstNotLess(list, goldMarketCategory().get());
    insertBeforeFirstNotLess(list, unsortedMarketCategory().get());
    // Removed only after both insertions, so the coins entry still takes part in finding their
    // positions. It occurs once in the list, hence the break, which also avoids going on with
    // shifted indexes.
    for (int index = 0; index < list.size(); ++index) {
        const auto* pEntry = qobject_cast<const gamewindow::TQmlObjectCategory*>(list.at(index));
        if (pEntry && pEntry->categoryIdentifier() == coinsCategory) {
            list.removeAt(index);
            break;
        }
    }
    return list;
}

// A strict "less than", fit for sorting. Null or an object of another class counts as an empty
// text and so comes before named categories; names that differ only in case are equivalent.
bool compareMarketCategoryNames(const QObject* pFirst, const QObject* pSecond)
{
    const auto textOf = [](const QObject* pObject) {
        const auto* pCategory = qobject_cast<const gamewindow::TQmlObjectCategory*>(pObject);
        return pCategory ? pCategory->text() : QString();
    };
    return QString::compare(textOf(pFirst), textOf(pSecond), Qt::CaseInsensitive) < 0;
}

} // namespace orvan::market

namespace orvan::appearances {
namespace {

// The result points into lists or to a static, so it must not outlive lists. Null means that the
// mode selects no tiers at all, while an unknown classification gives an empty list.
const std::vector<std::uint8_t>* tiersOf(const TUpgradeTierLists& lists, const TMarketFilterValue& classification)
{
    if (classification.m_Mode == TMarketFilterValue::All)
        return &lists.m_AllTiers;
    if (classification.m_Mode == TMarketFilterValue::One) {
        const auto found = lists.m_TiersByClassification.find(classification.m_Value);
        static const std::vector<std::uint8_t> noTiers;
        return found == lists.m_TiersByClassification.end() ? &noTiers : &found->second;
    }
    return nullptr;
}

} // namespace

// No session gives no value, whereas a session without a tier source gives empty lists. The tier
// filter shows the difference: one blank row for the former, no rows for the latter in mode All.
std::optional<TUpgradeTierLists> upgradeTierLists(const game::IGameSession* pSession)
{
    if (!pSession)
        return std::nullopt;
    TUpgradeTierLists lists;
    const auto pSource = pSession->getUpgradeTierSource();
    if (!pSource)
        return lists;
    lists.m_Classifications = pSource->classifications();
    for (const auto classification : lists.m_Classifications)
        lists.m_TiersByClassification[classification] = pSource->tiersOfClassification(classification);
    lists.m_AllTiers = pSource->allTiers();
    return lists;
}

QStringList marketClassFilterTexts(bool enabled, const std::optional<TUpgradeTierLists>& lists)
{
    if (!enabled)
        return {QString()};
    QStringList texts{qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none")};
    if (lists) {
        for (const auto classification : lists->m_Classifications)
            texts << qtTrId("market_filter_class").arg(classification);
    }
    return texts;
}

// A disabled filter or absent lists give one blank row; a classification mode without tiers gives
// no rows at all.
QStringList marketTierFilterTexts(bool enabled, const std::optional<TUpgradeTierLists>& lists,
                                  const TMarketFilterValue& classification)
{
    if (!enabled || !lists)
        return {QString()};
    QStringList texts;
    if (const auto* pTiers = tiersOf(*lists, classification)) {
        for (const auto tier : *pTiers)
            texts << qtTrId("market_filter_tier").arg(tier);
    }
    return texts;
}

TMarketFilterValue marketClassFilterSelection(bool enabled, const std::optional<TUpgradeTierLists>& lists, int row)
{
    if (!enabled)
        return {};
    if (row == 0)
        return {TMarketFilterValue::All, 0, {}};
    if (row == 1)
        return {TMarketFilterValue::None, 0, {}};
    // Rows 0 and 1 are the fixed entries of marketClassFilterTexts, so classifications start at
    // row 2. With classifications 1 and 3, row 3 gives index 1 and thus classification 3; row 4
    // falls through to the default value.
    if (row >= 2 && lists && static_cast<std::size_t>(row - 2) < lists->m_Classifications.size())
        return {TMarketFilterValue::One, lists->m_Classifications[static_cast<std::size_t>(row - 2)], {}};
    return {};
}

TMarketFilterValue marketFilterSelection(bool enabled, const std::optional<TUpgradeTierLists>& lists,
                                         const TMarketFilterValue& classification, int tierRow)
{
    if (!enabled || !lists)
        return {};
    const auto* pTiers = tiersOf(*lists, classification);
    // The negative check must precede the cast, which would turn -1 into a huge index.
    if (!pTiers || tierRow < 0 || static_cast<std::size_t>(tierRow) >= pTiers->size())
        return {};
    return {TMarketFilterValue::One, (*pTiers)[static_cast<std::size_t>(tierRow)], {}};
}

// An unclassified type gives one row without a tier, a classified one a row for each tier of its
// classification. A classified type is dropped when lists is absent or lacks its classification.
// For example, an unclassified type, one with tiers 0, 1 and 2, and one of an unknown
// classification give 1 + 3 + 0 = 4 rows, in the order of types.
std::vector<TUpgradeableAppearanceType> expandObjectsByTier(const std::vector<TAppearanceType>& types,
                                                            const std::optional<TUpgradeTierLists>& lists)
{
    std::vector<TUpgradeableAppearanceType> rows;
    rows.reserve(types.size());
    for (const auto& type : types) {
        const auto& classification = type.upgradeClassification();
        if (!classification) {
            rows.push_back({type, std::nullopt});
            continue;
        }
        if (!lists)
            continue;
        const auto found = lists->m_TiersByClassification.find(*classification);
        if (found == lists->m_TiersByClassification.end())
            continue;
        for (const auto tier : found->second)
            rows.push_back({type, tier});
    }
    return rows;
}

} // namespace orvan::appearances
