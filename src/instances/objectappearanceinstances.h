// The object variants: each computes its pattern position once from what it
// shows (map position, hook side, stack size, liquid) and keeps the values an
// object carries (charges, lifetime, loot categories). Also the identifier
// that names what an object shows without the instance.
#pragma once

#include "instances/appearanceinstance.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>

namespace orvan::appearances {

class TFieldEffectInstance;

enum class ELiquidType : std::uint8_t {
    EMPTY = 0,
    WATER = 1,
    WINE = 2,
    BEER = 3,
    MUD = 4,
    BLOOD = 5,
    SLIME = 6,
    OIL = 7,
    URINE = 8,
    MILK = 9,
    MANAFLUID = 10,
    LIFEFLUID = 11,
    LEMONADE = 12,
    RUM = 13,
    FRUIT_JUICE = 14,
    COCONUT_MILK = 15,
    MEAD = 16,
    TEA = 17,
    INK = 18,
};

// An object whose pattern follows its map position (ground, walls); also the
// base of the effects.
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                     const worldmap::TWorldMapCoordinate& coordinate,
                                     const TAnimationInfo& animationInfo);

    // The coordinate modulo the pattern sizes of frame group 0.
    void setPatternFromCoordinate(const worldmap::TWorldMapCoordinate& coordinate);

protected:
    // At a pattern the subclass chooses instead of the map position.
    TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo,
                                     const TPattern& pattern);

private:
    static TPattern patternAt(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& coordinate);
};

class THangableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    THangableObjectAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);

    // 0 none, 1 south, 2 east.
    virtual void setHookDirection(std::int32_t hookDirection);
    virtual std::int32_t hookDirection() const { return m_HookDirection; }

private:
    std::int32_t m_HookDirection = 0;
};

class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    // The factory sets the count pattern when the count is not 0.
    TCumulativeObjectAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t count,
                                        const TAnimationInfo& animationInfo);

    std::uint8_t count() const { return m_Count; }
    // Stores the count and shows its stack size.
    void setCount(std::uint8_t count);
    // The stack-size index 0 to 7 of a count; 0 for a type of one pattern
    // position.
    static std::uint32_t countPattern(const TAppearanceType& appearanceType, std::uint8_t count);

private:
    std::uint8_t m_Count;
};

class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TLiquidObjectAppearanceInstance(const TAppearanceType& appearanceType, ELiquidType liquidType,
                                    const TAnimationInfo& animationInfo);

    ELiquidType liquidType() const { return m_LiquidType; }
    // The colour grid cell (column, row); a value above 18 is drawn like water.
    static std::pair<std::uint32_t, std::uint32_t> liquidCell(ELiquidType liquidType);

private:
    static TPattern liquidPattern(const TAppearanceType& appearanceType, ELiquidType liquidType);

    ELiquidType m_LiquidType;
};

class TContainerObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    using TCategories = std::set<EObjectCategory>;

    TContainerObjectAppearanceInstance(const TAppearanceType& appearanceType, TCategories lootCategories,
                                       TCategories obtainCategories, bool hasAmount, std::uint32_t amount,
                                       std::shared_ptr<TFieldEffectInstance> pAttachedEffect,
                                       const TAnimationInfo& animationInfo);
    ~TContainerObjectAppearanceInstance() override;

    // Advances its own animation and the attached effect's, always both.
    bool updateAnimation(std::int64_t time) override;

    const TCategories& lootCategories() const { return m_LootCategories; }
    const TCategories& obtainCategories() const { return m_ObtainCategories; }
    bool hasAmount() const { return m_HasAmount; }
    std::uint32_t amount() const { return m_Amount; }
    const std::shared_ptr<TFieldEffectInstance>& attachedEffect() const { return m_pAttachedEffect; }

private:
    TCategories m_LootCategories;
    TCategories m_ObtainCategories;
    bool m_HasAmount;
    std::uint32_t m_Amount;
    std::shared_ptr<TFieldEffectInstance> m_pAttachedEffect;
};

class TUpgradeableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TUpgradeableObjectAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t tier,
                                         const TAnimationInfo& animationInfo);

    std::uint8_t tier() const { return m_Tier; }

private:
    std::uint8_t m_Tier;
};

class TWearoutObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TWearoutObjectAppearanceInstance(const TAppearanceType& appearanceType, std::uint32_t charges, bool isUnused,
                                     const TAnimationInfo& animationInfo);

    std::uint32_t charges() const { return m_Charges; }
    bool isUnused() const { return m_IsUnused; }
    // The grouped charges and the charges up to 999 (else ">999"), joined
    // by the multi-string separator; empty for an unused object unless asked for.
    QString countText(bool showWhenUnused) const;

private:
    std::uint32_t m_Charges;
    bool m_IsUnused;
};

class TExpireObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TExpireObjectAppearanceInstance(const TAppearanceType& appearanceType, std::chrono::milliseconds remainingLifetime,
                                    bool isUnused, bool isStopped, const TAnimationInfo& animationInfo);

    // Counts the lifetime down in steps of at least one second.
    bool updateAnimation(std::int64_t time) override;

    std::chrono::milliseconds remainingLifetime() const { return m_RemainingLifetime; }
    std::int64_t lastCountdownTime() const { return m_LastCountdownTime; }
    bool isUnused() const { return m_IsUnused; }
    bool isStopped() const { return m_IsStopped; }
    // The short and the compact duration text of the whole seconds left,
    // joined by the separator; empty when nothing is left, or for an unused
    // object unless asked for.
    QString remainingTimeText(bool showWhenUnused) const;

private:
    std::int64_t m_LastCountdownTime;
    std::chrono::milliseconds m_RemainingLifetime;
    bool m_IsUnused;
    bool m_IsStopped;
};

class TDecoItemKitAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TDecoItemKitAppearanceInstance(const TAppearanceType& appearanceType, std::uint16_t decorationObjectID,
                                   const TAnimationInfo& animationInfo);

    // An object type id; 0 for none.
    std::uint16_t decorationObjectID() const { return m_DecorationObjectID; }

private:
    std::uint16_t m_DecorationObjectID;
};

// What an object instance shows, without the instance (hotkeys, action
// buttons, object-info requests, quick-loot lists). Members the detail kind
// does not use are 0.
struct TObjectAppearanceInstanceTypeID
{
    enum EDetailKind : std::int32_t {
        Plain = 0,
        Liquid = 1,
        Cumulative = 2,
        Hangable = 3,
        Upgradeable = 4,
        DecorationKit = 5,
    };

    static TObjectAppearanceInstanceTypeID plain(std::uint16_t typeID);
    static TObjectAppearanceInstanceTypeID liquid(std::uint16_t typeID, ELiquidType liquidType);
    static TObjectAppearanceInstanceTypeID cumulative(std::uint16_t typeID, std::uint8_t count);
    static TObjectAppearanceInstanceTypeID hangable(std::uint16_t typeID, std::int32_t hookDirection);
    static TObjectAppearanceInstanceTypeID upgradeable(std::uint16_t typeID, std::uint8_t tier);
    // The type id is the decoration object id when that is not 0.
    static TObjectAppearanceInstanceTypeID decorationKit(std::uint16_t typeID, std::uint16_t decorationObjectID);

    bool operator==(const TObjectAppearanceInstanceTypeID& other) const;
    bool operator!=(const TObjectAppearanceInstanceTypeID& other) const { return !(*this == other); }

    // Orders by type id, liquid kind and tier: two identifiers that differ
    // only in kind or count are one key (object-info requests, owned counts).
    struct TCompareWithoutCount
    {
        bool operator()(const TObjectAppearanceInstanceTypeID& a, const TObjectAppearanceInstanceTypeID& b) const
        {
            if (a.m_TypeID != b.m_TypeID)
                return a.m_TypeID < b.m_TypeID;
            if (a.m_LiquidType != b.m_LiquidType)
                return a.m_LiquidType < b.m_LiquidType;
            return a.m_UpgradeTier < b.m_UpgradeTier;
        }
    };

    std::uint16_t m_TypeID = 0;
    EDetailKind m_DetailKind = Plain;
    std::uint8_t m_LiquidType = 0;
    std::uint8_t m_Count = 0;
    std::int32_t m_HookDirection = 0;
    std::uint8_t m_UpgradeTier = 0;
    std::uint16_t m_DecorationObjectID = 0;
};

// A plain identifier for an empty pointer.
TObjectAppearanceInstanceTypeID makeObjectIdentifier(const std::shared_ptr<TObjectAppearanceInstance>& pInstance);

} // namespace orvan::appearances
