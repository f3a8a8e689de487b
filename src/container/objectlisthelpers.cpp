/*
 * Supplies the values that list rows show for an object instance and decides which object types
 * pass a filter. A model asks for a role's QML name and then for its data by the same index, so
 * the enum, the name table and the switch have to agree. Role data is worked out afresh from the
 * object, the options, the counts and the prices at each call. The filter keeps its settings as
 * plain values and tests one type at a time.
 */
#include "container/objectlisthelpers.h"

#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "container/containerslotqmlinformation.h"
#include "container/objectcountstorage.h"
#include "container/qmlitemslotdata.h"
#include "game/playerdata.h"
#include "instances/objectappearanceinstances.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/text/textformatting.h"

#include <algorithm>

namespace orvan::gamewindow {

using TQmlInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

IItemPriceSource::~IItemPriceSource() = default;

IItemTrackingSource::~IItemTrackingSource() = default;

// Classes count from 1 and images from 0, so class 3 with style 1 gives image 2 under the object.
// As each style serves one layer only, at most one of the two loot-value roles has an image for a
// given object.
QString lootValueImage(std::uint32_t lootValueClass, int style, bool overObject)
{
    if (lootValueClass == 0)
        return {};
    if (!overObject && style == 1)
        return QStringLiteral("image://containerslot-glowingborders/%1").arg(lootValueClass - 1);
    if (overObject && style == 2)
        return QStringLiteral("image://containerslot-coloredges/%1").arg(lootValueClass - 1);
    return {};
}

QByteArray appearanceInstanceRoleName(int roleIndex)
{
    // The order has to follow EAppearanceInstanceRole, since the role index picks the name
    // directly. The assertion below checks only the number of names, so two swapped entries would
    // still compile and give QML the wrong values.
    static const char* const names[] = {"typeID",
                                        "cumulativeCount",
                                        "typeCount",
                                        "countString",
                                        "alternativeSlotString",
                                        "liquideType",
                                        "hookDirection",
                                        "lootvalueImageSourceUnderItem",
                                        "lootvalueImageSourceOverItem",
                                        "managedContainerTooltip",
                                        "upgradeTier",
                                        "decoItemObjectID"};
    static_assert(sizeof(names) / sizeof(names[0]) == appearanceInstanceRoleCount);
    if (roleIndex < 0 || roleIndex >= appearanceInstanceRoleCount)
        return {};
    return names[roleIndex];
}

// The optional sources may be null, and each role then falls back to its own default. Only a
// missing object or an unknown index gives an invalid value.
QVariant appearanceInstanceRoleData(int roleIndex, const std::shared_ptr<config::TClientOptions>& pOptions,
                                    bool shortCount, const std::shared_ptr<container::TObjectCountStorage>& pCounts,
                                    const std::shared_ptr<IItemPriceSource>& pPrices,
                                    const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    if (!pObject)
        return {};
    const auto* pInstance = pObject.get();
    const std::uint16_t typeId = pObject->typeId();
    // What an object can do is found by casting it to the matching class. One that is not
    // cumulative counts as 1, and one that is not upgradeable has tier 0, which is also the key
    // for objects without tier in the count storage.
    const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pInstance);
    const auto* pTiered = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pInstance);
    const int count = pStack ? pStack->count() : 1;
    const std::uint8_t tier = pTiered ? pTiered->tier() : 0;
    // With a storage, the number owned replaces the size of this stack: a stack of 5 shows 0 if
    // the storage has no entry for its type and tier. Without a storage the stack's own count is
    // used.
    const auto ownedCount = [&]() -> std::uint32_t {
        return pCounts ? pCounts->getObjectCount(typeId, tier) : static_cast<std::uint32_t>(count);
    };
    const bool whenUnused = pOptions && pOptions->getBoolOption(config::showExpireWhenUnused);
    switch (roleIndex) {
    case RoleTypeId:
        return static_cast<int>(typeId);
    case RoleCumulativeCount:
        return count;
    case RoleTypeCount:
        return static_cast<uint>(ownedCount());
    case RoleCountString:
        // For 1500 the long form holds "1,500", "1500", "1k" and "0kk" in one string, so a text
        // filter finds the row by any of them.
        return shortCount ? orvan::shared::formatCountShort(ownedCount())
                          : ::shared::createCountSearchAliases(ownedCount());
    case RoleAlternativeSlotString: {
        // Missing options pass this test but still end in an empty text, because the block below
        // reads wear and expiry only with options.
        if (pOptions && !pOptions->getBoolOption(config::showExpireInContainers))
            return QString();
        QString wear;
        QString expiry;
        if (pOptions) {
            if (const auto* pWearout = dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(pInstance))
                wear = pWearout->countText(whenUnused);
            if (const auto* pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(pInstance))
                expiry = pExpire->remainingTimeText(whenUnused);
        }
        // An object has one such text at most: wear comes first, and the remaining time shows only
        // when the wear text is empty.
        return !wear.isEmpty() ? wear : expiry;
    }
    case RoleLiquidType: {
        const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pInstance);
        // The cast carries the number over unchanged, so both liquid enums must use the same
        // values. The hook direction below relies on the same agreement.
        return QVariant::fromValue(pLiquid ? static_cast<TQmlInfo::ELiquidType>(pLiquid->liquidType())
                                           : TQmlInfo::EMPTY);
    }
    case RoleHookDirection: {
        const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(pInstance);
        return QVariant::fromValue(pHangable ? static_cast<TQmlInfo::EHookDirection>(pHangable->hookDirection())
                                             : TQmlInfo::NONE);
    }
    case RoleLootValueUnder:
    case RoleLootValueOver: {
        const auto& cyclopediaType = pObject->appearanceType().cyclopediaType();
        // Loot classes are looked up by cyclopedia type and not by the object's own type id, so a
        // type without a cyclopedia entry has no frame.
        if (!pPrices || !pOptions || !cyclopediaType)
            return QString();
        return lootValueImage(pPrices->lootValueClass(*cyclopediaType),
                              pOptions->getIntOption(config::colorizeLootStyle), roleIndex == RoleLootValueOver);
    }
    case RoleManagedContainerTooltip:
        return container::managedContainerTooltipOf(pObject);
    case RoleUpgradeTier:
        return static_cast<int>(tier);
    case RoleDecoItemObjectId: {
        const auto* pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance*>(pInstance);
        return static_cast<uint>(pKit ? pKit->decorationObjectID() : 0);
    }
    default:
        return {};
    }
}

// The third criterion, the trader, starts with kind 0 and so filters nothing; a caller that wants
// it sets m_Criteria[2] afterwards.
TAppearanceTypeFilter::TAppearanceTypeFilter(bool minimumLevel, bool vocation, bool slot6, bool slot0, TCriterion first,
                                             TCriterion second)
    : m_MinimumLevel(minimumLevel)
    , m_Vocation(vocation)
    , m_Slot6(slot6)
    , m_Slot0(slot0)
    , m_Criteria{std::move(first), std::move(second), {}}
{
}

bool TAppearanceTypeFilter::operator==(const TAppearanceTypeFilter& other) const
{
    return m_MinimumLevel == other.m_MinimumLevel && m_Vocation == other.m_Vocation && m_Slot6 == other.m_Slot6 &&
           m_Slot0 == other.m_Slot0 && m_Criteria[0] == other.m_Criteria[0] && m_Criteria[1] == other.m_Criteria[1] &&
           m_Criteria[2] == other.m_Criteria[2];
}

// Each active test can only reject, so a type has to pass all of them and a filter with default
// values accepts everything.
bool TAppearanceTypeFilter::accepts(const appearances::TAppearanceType& type, std::uint16_t tierField,
                                    const game::TPlayerData* pPlayer) const
{
    if ((m_MinimumLevel || m_Vocation) && pPlayer) {
        const auto pMarket = type.marketProperties();
        // A type without market properties counts as level 0. The player's own level is enough: a
        // type for level 50 passes at 50 and fails at 49.
        if (m_MinimumLevel && (pMarket ? pMarket->m_MinimumLevel : 0) > pPlayer->getLevel())
            return false;
        // An empty vocation list means no restriction, as do missing market properties; only a
        // list that lacks the player's vocation rejects.
        if (m_Vocation && pMarket && !pMarket->m_Vocations.empty() &&
            std::find(pMarket->m_Vocations.begin(), pMarket->m_Vocations.end(), pPlayer->getVocation()) ==
                pMarket->m_Vocations.end())
            return false;
    }
    // The two slot flags narrow the list together. With both set nothing passes, as one slot value
    // cannot be 6 and 0 at once.
    if (m_Slot6 && type.clothesSlot() != std::optional<std::uint16_t>(6))
        return false;
    if (m_Slot0 && type.clothesSlot() != std::optional<std::uint16_t>(0))
        return false;

    const auto& classification = type.upgradeClassification();
    switch (m_Criteria[0].m_Kind) {
    case 1:
        if (classification)
            return false;
        break;
    case 3:
        // The presence test has to come first, since the optional may be read only when it holds a
        // value.
        if (!classification || *classification != m_Criteria[0].m_Value)
            return false;
        break;
    default:
        break;
    }
    if (m_Criteria[1].m_Kind == 3) {
        // A field of 0x0301 means tier 3 is present and passes only for the value 3. Without a
        // tier, 0x0000 passes for the value 0 and fails from 1 upwards.
        const bool hasTier = (tierField & 0xFF) != 0;
        const int tier = tierField >> 8;
        if (hasTier ? m_Criteria[1].m_Value != tier : m_Criteria[1].m_Value >= 1)
            return false;
    }
    if (m_Criteria[2].m_Kind == 3) {
        // The traders: an NPC of that name that buys the type.
        const auto pTraders = type.npcTradeData();
        // This criterion compares its text and ignores m_Value. A type without trade data is
        // rejected, and so is one that the named NPC lists with a buy price of 0.
        const bool found = pTraders && std::any_of(pTraders->begin(), pTraders->end(), [&](const auto& trader) {
                               return trader.m_NpcName == m_Criteria[2].m_Text && trader.m_BuyPrice != 0;
                           });
        if (!found)
            return false;
    }
    return true;
}

} // namespace orvan::gamewindow
