// The object variants: each computes its pattern position once from what it
// shows (map position, hook side, stack size, liquid) and keeps the values an
// object carries (charges, lifetime, loot categories). The identifier that
// names what an object shows without the instance is a value of its own
// (objectappearanceinstancetypeid.h).
#pragma once

#include "instances/appearanceinstance.h"
#include "instances/objectappearanceinstancetypeid.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>

namespace orvan::appearances {

class TFieldEffectInstance;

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

// A plain identifier for an empty pointer.
TObjectAppearanceInstanceTypeID makeObjectIdentifier(const std::shared_ptr<TObjectAppearanceInstance>& pInstance);

} // namespace orvan::appearances
