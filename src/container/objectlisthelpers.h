// Helpers of the object lists: the value of one role of a row that shows an
// object instance, the filter record of the lists of object types with its
// row test, and the sources of loot values and tracking (made over the price
// and tracking storages in analysersources.h).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace orvan::appearances {
class TAppearanceType;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::config {
class TClientOptions;
}

namespace orvan::container {
class TObjectCountStorage;
}

namespace orvan::game {
class TPlayerData;
}

namespace orvan::gamewindow {

// The loot-value class of an object type by cyclopedia type id (0 for none),
// announced anew when the player's prices change.
class IItemPriceSource : public QObject
{
    Q_OBJECT

public:
    ~IItemPriceSource() override;
    virtual std::uint32_t lootValueClass(std::uint16_t cyclopediaTypeId) const = 0;

signals:
    void configurationChangedFromUserInput();
    void marketPricesAvailable();
};

class IItemTrackingSource : public QObject
{
    Q_OBJECT

public:
    ~IItemTrackingSource() override;
    virtual bool isTracked(std::uint16_t cyclopediaTypeId) const = 0;

signals:
    void configurationChangedFromUserInput();
};

// Role indexes 0 to 11: typeID, cumulativeCount, typeCount, countString,
// alternativeSlotString, liquideType, hookDirection, the two loot-value
// images, managedContainerTooltip, upgradeTier, decoItemObjectID.
enum EAppearanceInstanceRole : int {
    RoleTypeId = 0,
    RoleCumulativeCount,
    RoleTypeCount,
    RoleCountString,
    RoleAlternativeSlotString,
    RoleLiquidType,
    RoleHookDirection,
    RoleLootValueUnder,
    RoleLootValueOver,
    RoleManagedContainerTooltip,
    RoleUpgradeTier,
    RoleDecoItemObjectId,
    appearanceInstanceRoleCount
};

// The QML name of a role index of the table above; empty outside it.
QByteArray appearanceInstanceRoleName(int roleIndex);

// An invalid value without an object or for an index outside the table.
QVariant appearanceInstanceRoleData(int roleIndex, const std::shared_ptr<config::TClientOptions>& pOptions,
                                    bool shortCount, const std::shared_ptr<container::TObjectCountStorage>& pCounts,
                                    const std::shared_ptr<IItemPriceSource>& pPrices,
                                    const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);

// The loot-value frame image of a class for a colouring style (1 under the
// object, 2 over it); empty for class 0 or another style.
QString lootValueImage(std::uint32_t lootValueClass, int style, bool overObject);

// The filter record of the lists of object types: minimum level, vocation,
// one- and two-handed weapons (slot values 6 and 0) and three criteria
// (classification, tier, trader), each a mode, a value and a text.
struct TAppearanceTypeFilter
{
    struct TCriterion
    {
        std::int32_t m_Kind = 0;
        std::int32_t m_Value = 0;
        QString m_Text;
        bool operator==(const TCriterion& other) const
        {
            return m_Kind == other.m_Kind && m_Value == other.m_Value && m_Text == other.m_Text;
        }
    };

    TAppearanceTypeFilter() = default;
    TAppearanceTypeFilter(bool minimumLevel, bool vocation, bool slot6, bool slot0, TCriterion first,
                          TCriterion second);

    bool operator==(const TAppearanceTypeFilter& other) const;
    bool operator!=(const TAppearanceTypeFilter& other) const { return !(*this == other); }

    // The row's tier field: low byte whether a tier is present, high byte
    // the tier. Without player data the level and vocation tests pass.
    bool accepts(const appearances::TAppearanceType& type, std::uint16_t tierField,
                 const game::TPlayerData* pPlayer) const;

    bool m_MinimumLevel = false;
    bool m_Vocation = false;
    bool m_Slot6 = false;
    bool m_Slot0 = false;
    TCriterion m_Criteria[3];
};

using TAppearanceTypeListFilter = TAppearanceTypeFilter;

} // namespace orvan::gamewindow
