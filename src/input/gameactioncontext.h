// Game-action contexts: where an action applies (an inventory or container
// slot, a map field, a trade row, ...) or what it applies to (an appearance
// type, a creature). Actions carry them through shared pointers; handlers
// compare them with matches and turn them into protocol positions. A context
// is never changed once it has been put into an action.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace orvan::appearances {
class TAppearanceInstance;
}

namespace orvan::input {

enum class EGameActionContextType : qint32 {
    Inventory = 0,
    ContainerWithSlot = 1,
    BattleList = 2,
    WorldMap = 3,
    NpcTrade = 4,
    PlayerTrade = 5,
    Unknown = 6,
    NpcChatKeyword = 7,
    AppearanceType = 8,
    Creature = 9,
    WorldMapCoordinate = 10,
    WorldMapCoordinateWithStackPosition = 11,
    DepotSearchDepotItem = 12,
    DepotSearchInboxItem = 13,
    ActionButton = 14,
};

class IGameActionContext
{
public:
    virtual ~IGameActionContext();
    // An EGameActionContextType value.
    virtual qint32 contextType() const = 0;

    // Whether both contexts mean the same place or object: coordinates match
    // with or without stack position, appearance types regardless of liquid,
    // tier or kit; trade rows, action buttons and unknown places never match.
    bool matches(const IGameActionContext& other) const;
    // Whether both contexts are of one type with the same fields: a
    // coordinate with a stack position never equals one without.
    bool equals(const IGameActionContext& other) const;

    bool hasContextType(EGameActionContextType type) const { return contextType() == static_cast<qint32>(type); }

protected:
    IGameActionContext() = default;
    IGameActionContext(const IGameActionContext&) = default;
    IGameActionContext& operator=(const IGameActionContext&) = default;
};

template <EGameActionContextType Type>
class TTypedGameActionContext : public IGameActionContext
{
public:
    qint32 contextType() const override { return static_cast<qint32>(Type); }
};

// An inventory slot, the protocol's inventory position 0 to 13.
class TLocationInventoryGameActionContext : public TTypedGameActionContext<EGameActionContextType::Inventory>
{
public:
    explicit TLocationInventoryGameActionContext(qint32 inventorySlot)
        : m_InventorySlot(inventorySlot)
    {
    }
    qint32 inventorySlot() const { return m_InventorySlot; }

private:
    qint32 m_InventorySlot;
};

// A slot of an open container. Slot 254 names the container's parent and
// 255 the container as a whole. The container provider sets the two flags
// right after construction.
class TLocationContainerWithSlotGameActionContext
    : public TTypedGameActionContext<EGameActionContextType::ContainerWithSlot>
{
public:
    static constexpr qint32 parentContainerSlot = 254;
    static constexpr qint32 wholeContainerSlot = 255;

    TLocationContainerWithSlotGameActionContext(quint8 containerId, qint32 slot)
        : m_ContainerId(containerId)
        , m_Slot(slot)
    {
    }
    quint8 containerId() const { return m_ContainerId; }
    qint32 slot() const { return m_Slot; }
    bool isCorpse() const { return m_bCorpse; }
    bool isBrowseField() const { return m_bBrowseField; }
    void setCorpse(bool corpse) { m_bCorpse = corpse; }
    void setBrowseField(bool browseField) { m_bBrowseField = browseField; }

private:
    quint8 m_ContainerId;
    qint32 m_Slot;
    bool m_bCorpse = false;
    bool m_bBrowseField = false;
};

class TLocationBattleListGameActionContext : public TTypedGameActionContext<EGameActionContextType::BattleList>
{};

// The world map as a whole.
class TLocationWorldMapGameActionContext : public TTypedGameActionContext<EGameActionContextType::WorldMap>
{};

// A row of the NPC trade window, by the appearance instance it shows.
class TLocationNpcTradeGameActionContext : public TTypedGameActionContext<EGameActionContextType::NpcTrade>
{
public:
    explicit TLocationNpcTradeGameActionContext(std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance);
    ~TLocationNpcTradeGameActionContext() override;
    std::shared_ptr<appearances::TAppearanceInstance> appearanceInstance() const { return m_pAppearanceInstance; }

private:
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
};

// An object in one of the two lists of a player trade; list 0 is the own offer.
class TLocationPlayerTradeGameActionContext : public TTypedGameActionContext<EGameActionContextType::PlayerTrade>
{
public:
    TLocationPlayerTradeGameActionContext(qint32 index, qint32 list)
        : m_Index(index)
        , m_List(list)
    {
    }
    qint32 index() const { return m_Index; }
    qint32 list() const { return m_List; }
    bool isOwnOffer() const { return m_List == 0; }

private:
    qint32 m_Index;
    qint32 m_List;
};

// No place is known (an object used through a hotkey).
class TLocationUnknownContext : public TTypedGameActionContext<EGameActionContextType::Unknown>
{};

class TLocationNPCChatKeywordGameActionContext : public TTypedGameActionContext<EGameActionContextType::NpcChatKeyword>
{
public:
    explicit TLocationNPCChatKeywordGameActionContext(QString keyword)
        : m_Keyword(std::move(keyword))
    {
    }
    QString keyword() const { return m_Keyword; }

private:
    QString m_Keyword;
};

// An appearance type; the subclasses add a liquid kind, an upgrade tier or
// the object a decoration kit unpacks to.
class TObjectApperanceTypeGameActionContext : public IGameActionContext
{
public:
    enum EKind : qint32 {
        Plain = 0,
        Liquid = 1,
        Upgradeable = 2
    };

    explicit TObjectApperanceTypeGameActionContext(quint16 appearanceTypeId)
        : m_AppearanceTypeId(appearanceTypeId)
    {
    }
    qint32 contextType() const override { return static_cast<qint32>(EGameActionContextType::AppearanceType); }
    virtual quint16 appearanceTypeID() const { return m_AppearanceTypeId; }
    virtual qint32 kind() const { return Plain; }

private:
    quint16 m_AppearanceTypeId;
};

class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TLiquidObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, quint8 liquidKind)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId)
        , m_LiquidKind(liquidKind)
    {
    }
    qint32 kind() const override { return Liquid; }
    virtual quint8 extraData() const { return m_LiquidKind; }

private:
    quint8 m_LiquidKind;
};

class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TUpgradeableObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, quint8 tier)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId)
        , m_Tier(tier)
    {
    }
    qint32 kind() const override { return Upgradeable; }
    virtual quint8 extraData() const { return m_Tier; }

private:
    quint8 m_Tier;
};

// Compares and is sent as a plain appearance type.
class TDecoItemKitObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TDecoItemKitObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, quint16 kitObjectId)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId)
        , m_KitObjectId(kitObjectId)
    {
    }
    virtual quint16 extraData() const { return m_KitObjectId; }

private:
    quint16 m_KitObjectId;
};

class TObjectCreatureGameActionContext : public TTypedGameActionContext<EGameActionContextType::Creature>
{
public:
    explicit TObjectCreatureGameActionContext(quint32 creatureId)
        : m_CreatureId(creatureId)
    {
    }
    quint32 creatureId() const { return m_CreatureId; }

private:
    quint32 m_CreatureId;
};

class TLocationWorldMapCoordinateContext : public TTypedGameActionContext<EGameActionContextType::WorldMapCoordinate>
{
public:
    explicit TLocationWorldMapCoordinateContext(const worldmap::TWorldMapCoordinate& coordinate)
        : m_Coordinate(coordinate)
    {
    }
    worldmap::TWorldMapCoordinate coordinate() const { return m_Coordinate; }

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
};

class TLocationWorldMapCoordinateWithStackPositionContext
    : public TTypedGameActionContext<EGameActionContextType::WorldMapCoordinateWithStackPosition>
{
public:
    TLocationWorldMapCoordinateWithStackPositionContext(const worldmap::TWorldMapCoordinate& coordinate,
                                                        quint8 stackPosition)
        : m_Coordinate(coordinate)
        , m_StackPosition(stackPosition)
    {
    }
    worldmap::TWorldMapCoordinate coordinate() const { return m_Coordinate; }
    quint8 stackPosition() const { return m_StackPosition; }

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
    quint8 m_StackPosition;
};

class TLocationDepotSearchGameActionContext : public IGameActionContext
{
public:
    qint32 index() const { return m_Index; }

protected:
    explicit TLocationDepotSearchGameActionContext(qint32 index)
        : m_Index(index)
    {
    }

private:
    qint32 m_Index;
};

class TLocationDepotSearchDepotItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    explicit TLocationDepotSearchDepotItemGameActionContext(qint32 index)
        : TLocationDepotSearchGameActionContext(index)
    {
    }
    qint32 contextType() const override { return static_cast<qint32>(EGameActionContextType::DepotSearchDepotItem); }
};

class TLocationDepotSearchInboxItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    explicit TLocationDepotSearchInboxItemGameActionContext(qint32 index)
        : TLocationDepotSearchGameActionContext(index)
    {
    }
    qint32 contextType() const override { return static_cast<qint32>(EGameActionContextType::DepotSearchInboxItem); }
};

class TLocationActionButtonGameActionContext : public TTypedGameActionContext<EGameActionContextType::ActionButton>
{
public:
    TLocationActionButtonGameActionContext(quint8 actionBarId, qint32 actionButtonId)
        : m_ActionBarId(actionBarId)
        , m_ActionButtonId(actionButtonId)
    {
    }
    quint8 actionBarId() const { return m_ActionBarId; }
    qint32 actionButtonId() const { return m_ActionButtonId; }

private:
    quint8 m_ActionBarId;
    qint32 m_ActionButtonId;
};

} // namespace orvan::input
