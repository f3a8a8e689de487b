// The one place where appearance instances are made: by type id, by protocol
// message or by object identifier. A type id the appearances manager does not
// hold gives a fallback type without sprites, so creation never fails for an
// unknown id. Instances come from the tracker, counted.
#pragma once

#include "animation/animationinfo.h"
#include "animation/outfitconfiguration.h"
#include "appearances/appearancetype.h"
#include "coordinates/creaturelookdirection.h"
#include "coordinates/worldmapcoordinate.h"
#include "instances/objectappearanceinstances.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace orvan::protobuf::protocol {
class AppearanceInstance;
class Outfit;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {

class TAppearancesManager;
class TAppearanceInstanceTracker;
class TOutfitAppearanceInstance;
class TCustomizableOutfitAppearanceInstance;
class TObjectOutfitAppearanceInstance;
class TFieldEffectInstance;
class TMissileEffectInstance;
class TTutorialFieldEffectInstance;

class TAppearanceInstanceFactory
{
public:
    using TCategories = std::set<EObjectCategory>;

    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pManager);
    TAppearanceInstanceFactory(const TAppearanceInstanceFactory&) = delete;
    TAppearanceInstanceFactory& operator=(const TAppearanceInstanceFactory&) = delete;
    virtual ~TAppearanceInstanceFactory();

    // A hangable object (hook direction 0) when the type hangs, else a pattern
    // object at the coordinate.
    virtual std::shared_ptr<TObjectAppearanceInstance>
    createObject(TAppearanceType::ID id, const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& anim);
    virtual std::shared_ptr<TCumulativeObjectAppearanceInstance>
    createCumulativeObject(TAppearanceType::ID id, std::uint8_t count, const TAnimationInfo& anim);
    virtual std::shared_ptr<TLiquidObjectAppearanceInstance>
    createLiquidObject(TAppearanceType::ID id, ELiquidType liquidType, const TAnimationInfo& anim);
    virtual std::shared_ptr<TDecoItemKitAppearanceInstance>
    createDecoItemKitObject(TAppearanceType::ID id, std::uint16_t decorationObjectID, const TAnimationInfo& anim);
    // With an effect: effect 252 at (0, 0, 0) attached.
    virtual std::shared_ptr<TContainerObjectAppearanceInstance>
    createContainerObject(TAppearanceType::ID id, const TCategories& lootCategories,
                          const TCategories& obtainCategories, bool hasAmount, std::uint32_t amount, bool withEffect,
                          const TAnimationInfo& anim);
    virtual std::shared_ptr<TFieldEffectInstance> createFieldEffect(TAppearanceType::ID effectID,
                                                                    const worldmap::TWorldMapCoordinate& coordinate,
                                                                    std::uint8_t elevation, const TAnimationInfo& anim);
    virtual std::shared_ptr<TMissileEffectInstance>
    createMissileEffect(TAppearanceType::ID missileID, const worldmap::TWorldMapCoordinate& start,
                        std::uint8_t startElevation, const worldmap::TWorldMapCoordinate& target,
                        std::uint8_t targetElevation, const TAnimationInfo& anim);
    virtual std::shared_ptr<TUpgradeableObjectAppearanceInstance>
    createUpgradeableObject(TAppearanceType::ID id, std::uint8_t tier, const TAnimationInfo& anim);
    virtual std::shared_ptr<TWearoutObjectAppearanceInstance>
    createWearoutObject(TAppearanceType::ID id, std::uint32_t charges, bool isUnused, const TAnimationInfo& anim);
    virtual std::shared_ptr<TExpireObjectAppearanceInstance>
    createExpireObject(TAppearanceType::ID id, std::chrono::milliseconds remainingLifetime, bool isUnused,
                       bool isStopped, const TAnimationInfo& anim);
    virtual std::shared_ptr<TObjectAppearanceInstance>
    createObjectFromIdentifier(const TObjectAppearanceInstanceTypeID& identifier, const TAnimationInfo& anim);
    // Customizable when the outfit's idle layout has colour layers, or add-on
    // rows and an add-on is asked for; else plain, without the configuration.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfit(TAppearanceType::ID outfitID,
                                                                    creatures::ECreatureLookDirection direction,
                                                                    const TOutfitConfiguration& configuration,
                                                                    const TAnimationInfo& anim);
    virtual std::shared_ptr<TCustomizableOutfitAppearanceInstance>
    makeCustomizableOutfit(const TAppearanceType& outfitType, creatures::ECreatureLookDirection direction,
                           const TOutfitConfiguration& configuration, const TAnimationInfo& anim);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createPlainOutfit(TAppearanceType::ID outfitID,
                                                                         creatures::ECreatureLookDirection direction,
                                                                         const TAnimationInfo& anim);
    virtual std::shared_ptr<TOutfitAppearanceInstance> makeOutfit(const TAppearanceType& outfitType,
                                                                  creatures::ECreatureLookDirection direction,
                                                                  const TAnimationInfo& anim);
    // A creature that looks like the object.
    virtual std::shared_ptr<TObjectOutfitAppearanceInstance> createObjectOutfit(TAppearanceType::ID objectID,
                                                                                const TAnimationInfo& anim);
    // An outfit by its outfit id, else an object outfit by its object id,
    // else none; animations start at time 0.
    virtual std::shared_ptr<TOutfitAppearanceInstance>
    createOutfitFromMessage(const orvan::protobuf::protocol::Outfit& message,
                            creatures::ECreatureLookDirection direction);
    // Whether createOutfitFromMessage would make an instance that looks like
    // the shown one (same type, kind, colours, add-ons and direction; none
    // for none), so that a view may keep what it shows.
    virtual bool outfitFromMessageLooksLike(const orvan::protobuf::protocol::Outfit& message,
                                            creatures::ECreatureLookDirection direction,
                                            const TAppearanceInstance* pShown) const;
    // The first extension present decides; none gives a plain object. A
    // show-off socket is not counted by the tracker (its outfits are).
    virtual std::shared_ptr<TObjectAppearanceInstance>
    createObjectFromMessage(const orvan::protobuf::protocol::AppearanceInstance& message,
                            const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& anim);
    // The manager's type, or the kind's fallback type when the manager does
    // not hold the id. Other exceptions of the manager pass.
    virtual const TAppearanceType& getAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const;
    virtual bool hasAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const;
    virtual std::shared_ptr<TAppearanceInstanceTracker> tracker() const { return m_pTracker; }
    // Marker kind 0 is effect 56, kind 1 effect 57; any other kind gives none.
    virtual std::shared_ptr<TTutorialFieldEffectInstance>
    createTutorialFieldEffect(std::int32_t markerKind, const worldmap::TWorldMapCoordinate& coordinate);

private:
    std::shared_ptr<TAppearancesManager> m_pManager;
    std::map<EAppearanceKind, TAppearanceType> m_FallbackTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker;
};

} // namespace orvan::appearances
