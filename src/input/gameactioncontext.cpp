/*
 * Compares two action contexts, either loosely, for the same place or object, or strictly, field
 * by field. The helpers read the numeric type first and static_cast to the class it stands for, so
 * a class that reports a type number must derive from the class cast to here. The loose comparison
 * consults the cross-type rules and falls back on the strict one only when the types agree.
 */
#include "input/gameactioncontext.h"

namespace orvan::input {

namespace {

using EType = EGameActionContextType;

bool isType(const IGameActionContext& context, EType type)
{
    return context.hasContextType(type);
}

bool sameField(const worldmap::TWorldMapCoordinate& a, const worldmap::TWorldMapCoordinate& b)
{
    return a.getX() == b.getX() && a.getY() == b.getY() && a.getZ() == b.getZ();
}

// The caller must have established that the context has one of the two coordinate types; any other
// would reach the second cast and be read as the wrong class.
worldmap::TWorldMapCoordinate fieldOf(const IGameActionContext& context)
{
    if (isType(context, EType::WorldMapCoordinate))
        return static_cast<const TLocationWorldMapCoordinateContext&>(context).coordinate();
    return static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(context).coordinate();
}

// The liquid kind or tier; only for kinds 1 and 2.
quint8 extraByteOf(const TObjectApperanceTypeGameActionContext& context)
{
    // extraData is declared separately in each subclass, not in their base, so the kind has to
    // select the cast.
    if (context.kind() == TObjectApperanceTypeGameActionContext::Liquid)
        return static_cast<const TLiquidObjectApperanceTypeGameActionContext&>(context).extraData();
    return static_cast<const TUpgradeableObjectApperanceTypeGameActionContext&>(context).extraData();
}

bool appearanceEqual(const TObjectApperanceTypeGameActionContext& a, const TObjectApperanceTypeGameActionContext& b)
{
    // Without this test a liquid with byte 2 would equal an upgradeable of the same appearance
    // type with tier 2.
    if (a.kind() != b.kind())
        return false;
    // Every other kind value, the decoration kit's included, compares as plain.
    if (a.kind() != TObjectApperanceTypeGameActionContext::Liquid &&
        a.kind() != TObjectApperanceTypeGameActionContext::Upgradeable)
        return a.appearanceTypeID() == b.appearanceTypeID();
    return extraByteOf(a) == extraByteOf(b) && a.contextType() == b.contextType() &&
           a.appearanceTypeID() == b.appearanceTypeID();
}

// Both contexts are of the same type.
bool exactlyEqual(const IGameActionContext& a, const IGameActionContext& b)
{
    switch (static_cast<EType>(a.contextType())) {
    case EType::Inventory:
        return static_cast<const TLocationInventoryGameActionContext&>(a).inventorySlot() ==
               static_cast<const TLocationInventoryGameActionContext&>(b).inventorySlot();
    case EType::ContainerWithSlot: {
        const auto& ca = static_cast<const TLocationContainerWithSlotGameActionContext&>(a);
        const auto& cb = static_cast<const TLocationContainerWithSlotGameActionContext&>(b);
        return ca.containerId() == cb.containerId() && ca.slot() == cb.slot();
    }
    // These carry no fields, so equal types are all there is to compare.
    case EType::BattleList:
    case EType::WorldMap:
        return true;
    case EType::NpcChatKeyword:
        return static_cast<const TLocationNPCChatKeywordGameActionContext&>(a).keyword() ==
               static_cast<const TLocationNPCChatKeywordGameActionContext&>(b).keyword();
    case EType::AppearanceType:
        return appearanceEqual(static_cast<const TObjectApperanceTypeGameActionContext&>(a),
                               static_cast<const TObjectApperanceTypeGameActionContext&>(b));
    case EType::Creature:
        return static_cast<const TObjectCreatureGameActionContext&>(a).creatureId() ==
               static_cast<const TObjectCreatureGameActionContext&>(b).creatureId();
    case EType::WorldMapCoordinate:
        return sameField(fieldOf(a), fieldOf(b));
    case EType::WorldMapCoordinateWithStackPosition:
        return sameField(fieldOf(a), fieldOf(b)) &&
               static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(a).stackPosition() ==
                   static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(b).stackPosition();
    // The index alone is enough: the callers have compared the types, which keeps depot and inbox
    // entries apart.
    case EType::DepotSearchDepotItem:
    case EType::DepotSearchInboxItem:
        return static_cast<const TLocationDepotSearchGameActionContext&>(a).index() ==
               static_cast<const TLocationDepotSearchGameActionContext&>(b).index();
    // For these types not even a context compared with itself is equal.
    case EType::NpcTrade:
    case EType::PlayerTrade:
    case EType::Unknown:
    case EType::ActionButton:
        return false;
    }
    return false;
}

// After the same-type match: the groups of types that may match across types,
// consulted in this order.
bool matchesAcrossTypes(const IGameActionContext& self, const IGameActionContext& other)
{
    const qint32 selfType = self.contextType();
    const qint32 otherType = other.contextType();
    const auto isCoordinate = [](qint32 t) {
        return t == static_cast<qint32>(EType::WorldMapCoordinate) ||
               t == static_cast<qint32>(EType::WorldMapCoordinateWithStackPosition);
    };
    if (isCoordinate(selfType) && isCoordinate(otherType)) {
        // Leaves equal coordinate types to exactlyEqual, which also weighs the stack position: one
        // field at positions 1 and 2 does not match, yet each matches the bare coordinate.
        if (selfType == otherType)
            return false;
        return sameField(fieldOf(self), fieldOf(other));
    }
    const auto appearance = static_cast<qint32>(EType::AppearanceType);
    // Kind and extra byte are ignored: type 100 with tier 1 matches type 100 with tier 2, though
    // equals tells them apart.
    if (selfType == appearance && otherType == appearance) {
        return static_cast<const TObjectApperanceTypeGameActionContext&>(self).appearanceTypeID() ==
               static_cast<const TObjectApperanceTypeGameActionContext&>(other).appearanceTypeID();
    }
    return false;
}

} // namespace

IGameActionContext::~IGameActionContext() = default;

bool IGameActionContext::matches(const IGameActionContext& other) const
{
    const bool acrossTypes = matchesAcrossTypes(*this, other);
    // Must return before exactlyEqual, which casts both contexts by the type of the first.
    if (contextType() != other.contextType())
        return acrossTypes;
    return acrossTypes || exactlyEqual(*this, other);
}

bool IGameActionContext::equals(const IGameActionContext& other) const
{
    // The type test comes first so that its short circuit keeps exactlyEqual from casting other to
    // the wrong class.
    return contextType() == other.contextType() && exactlyEqual(*this, other);
}

// Shares ownership, so the appearance instance lives at least as long as the context.
TLocationNpcTradeGameActionContext::TLocationNpcTradeGameActionContext(
    std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance)
    : m_pAppearanceInstance(std::move(pAppearanceInstance))
{
}

TLocationNpcTradeGameActionContext::~TLocationNpcTradeGameActionContext() = default;

} // namespace orvan::input
