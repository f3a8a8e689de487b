// The object categories as the market, the depot search, the item
// information, the stash dialog and the loot-container rows list them: the
// category objects QML shows, the fixed list and its variant with gold and
// unsorted placed by name, and the classification and tier filters that turn
// a page's choices into filter values of the object-type lists.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::appearances {
class TAppearanceType;
struct TUpgradeableAppearanceType;
} // namespace orvan::appearances

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

// One category for QML. The process-wide objects live from their first use
// to the program's end; lists hold plain pointers to them and own nothing.
class TQmlObjectCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int categoryIdentifier READ categoryIdentifier CONSTANT)

public:
    explicit TQmlObjectCategory(std::int32_t category);
    ~TQmlObjectCategory() override;

    // Translated at every read, so that a language switch shows at once.
    QString text() const;
    int categoryIdentifier() const { return m_Category; }
    // 17 to 21 and 29; ammunition (16) and quivers (25) are no hand weapons.
    Q_INVOKABLE bool isHandWeaponCategory() const;

private:
    const std::int32_t m_Category;
};

} // namespace orvan::gamewindow

namespace orvan::market {

// The 25 shared objects in the market's fixed order.
QList<QObject*> allMarketCategories();
// The fixed list with gold and unsorted each put before the first entry whose
// name is not less than its own (case-sensitive), and coins taken out.
QList<QObject*> sortedMarketCategories();
// By translated name, without regard to case; objects that are no category
// sort as an empty name.
bool compareMarketCategoryNames(const QObject* pFirst, const QObject* pSecond);
// The shared objects of gold (30) and unsorted (28).
std::shared_ptr<gamewindow::TQmlObjectCategory> goldMarketCategory();
std::shared_ptr<gamewindow::TQmlObjectCategory> unsortedMarketCategory();

} // namespace orvan::market

namespace orvan::appearances {

// One filter of the object-type lists: 0 off, 1 only types without a
// classification, 2 types with any classification, 3 the given value.
struct TMarketFilterValue
{
    enum EMode : std::int32_t {
        Off = 0,
        None = 1,
        All = 2,
        One = 3
    };
    std::int32_t m_Mode = Off;
    std::uint8_t m_Value = 0;
    QString m_Text;

    bool operator==(const TMarketFilterValue& other) const
    {
        return m_Mode == other.m_Mode && m_Value == other.m_Value && m_Text == other.m_Text;
    }
};

// The known upgrade classifications and their tiers, ascending. A session
// without an exaltation storage knows none.
struct TUpgradeTierLists
{
    std::vector<std::uint8_t> m_Classifications;
    std::map<std::uint8_t, std::vector<std::uint8_t>> m_TiersByClassification;
    std::vector<std::uint8_t> m_AllTiers;
};

// The lists a session offers through its upgrade tier source (the forge's
// storage); none without a session, empty without a source.
std::optional<TUpgradeTierLists> upgradeTierLists(const game::IGameSession* pSession);

// The functions below take the lists of a session (nullopt: no session).
QStringList marketClassFilterTexts(bool enabled, const std::optional<TUpgradeTierLists>& lists);
QStringList marketTierFilterTexts(bool enabled, const std::optional<TUpgradeTierLists>& lists,
                                  const TMarketFilterValue& classification);
TMarketFilterValue marketClassFilterSelection(bool enabled, const std::optional<TUpgradeTierLists>& lists, int row);
TMarketFilterValue marketFilterSelection(bool enabled, const std::optional<TUpgradeTierLists>& lists,
                                         const TMarketFilterValue& classification, int tierRow);
// One row per known tier for a type with an upgrade classification (none
// while the classification has no tiers), one row without tier otherwise.
std::vector<TUpgradeableAppearanceType> expandObjectsByTier(const std::vector<TAppearanceType>& types,
                                                            const std::optional<TUpgradeTierLists>& lists);

} // namespace orvan::appearances
