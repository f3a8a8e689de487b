/*
 * Builds the drawable instances of objects, outfits, effects and missiles, from plain ids, from
 * stored identifiers or from protocol messages. The message and identifier functions only choose a
 * variant and unpack its fields; the specific create functions then look the type up through
 * getAppearanceType and construct the instance through the shared tracker. An id without a type
 * gets a fallback type of its kind, so creation goes on with that instead of failing. The choice
 * between plain and customizable outfits is shared by creation and by the comparison with an
 * outfit already shown, and both have to stay in step.
 */
#include "creatures/appearanceinstancefactory.h"

#include "appearances/appearancesmanager.h"
#include "instances/appearanceinstancetracker.h"
#include "instances/effectinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "instances/showoffsocketappearanceinstance.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <stdexcept>

namespace orvan::appearances {

namespace pp = ::orvan::protobuf::protocol;

namespace {

constexpr TAppearanceType::ID containerEffectID = 252;
// Indexed by the marker kind, which createTutorialFieldEffect limits to 0 and 1 before it reads
// the array.
constexpr TAppearanceType::ID tutorialMarkerEffectIDs[2] = {56, 57};

// Carries an initial frame group with default sprite information because isCustomizable
// dereferences that group's layout without a null test; a fallback outfit has to get through it
// too.
TAppearanceType fallbackType()
{
    TAppearanceType type;
    type.addFrameGroup(EFrameGroup::Initial, TAppearanceTypeSpritesInfo());
    return type.finalize();
}

// Bits 1 to 31 of a mask name categories 1 to 31; bit 0 is ignored.
std::set<EObjectCategory> categoriesOfMask(std::uint32_t mask)
{
    std::set<EObjectCategory> categories;
    // Bit numbers are used directly as category values: a mask with bits 0, 2 and 3 set gives
    // categories 2 and 3. The shifted 1 is unsigned so that bit 31 can be tested as well.
    for (std::int32_t bit = 1; bit < 32; ++bit) {
        if (mask & (1u << bit))
            categories.insert(static_cast<EObjectCategory>(bit));
    }
    return categories;
}

// A colour index of the message: its low 8 bits, through the palette and back
// (so that indices beyond the palette become 0).
std::uint8_t outfitColorIndex(std::uint32_t value)
{
    // The mask comes before the palette step, so 300 is looked up as 44 and not treated as an
    // index beyond the palette.
    return static_cast<std::uint8_t>(::orvan::shared::normalizedPaletteIndex(static_cast<int>(value & 0xFFu)));
}

// The colours and add-ons of an outfit message.
TOutfitConfiguration configurationOf(const pp::Outfit& message)
{
    const pp::OutfitColor& colors = message.colors();
    TOutfitConfiguration configuration;
    configuration.m_Head = outfitColorIndex(colors.head());
    configuration.m_Torso = outfitColorIndex(colors.torso());
    configuration.m_Legs = outfitColorIndex(colors.legs());
    configuration.m_Detail = outfitColorIndex(colors.detail());
    // Add-ons are a bit mask: 1 is the first, 2 the second, 3 both. Higher bits are ignored.
    configuration.m_FirstAddon = (message.addons() & 1u) != 0;
    configuration.m_SecondAddon = (message.addons() & 2u) != 0;
    return configuration;
}

// Whether an outfit of the type is drawn with the configuration's colours
// and add-ons, or as the plain outfit.
bool isCustomizable(const TAppearanceType& type, const TOutfitConfiguration& configuration)
{
    // Requires a type with an initial frame group. More than one layer is enough on its own; a
    // single-layer type needs pattern rows for add-ons and at least one add-on switched on.
    // Colours alone therefore never make a single-layer outfit customizable.
    const TAppearanceTypeSpritesInfo& layout = *type.frameGroupLayout(EFrameGroup::Initial);
    return layout.layers() > 1 ||
           (layout.patternHeight() > 1 && (configuration.m_FirstAddon || configuration.m_SecondAddon));
}

} // namespace

// Prepares one fallback per kind up front, so the const lookup can hand out references without
// creating anything. The manager is read through the member because the parameter has been moved
// from by then.
TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pManager)
    : m_pManager(std::move(pManager))
{
    Q_ASSERT(m_pManager);
    for (const EAppearanceKind kind :
         {EAppearanceKind::Object, EAppearanceKind::Outfit, EAppearanceKind::Effect, EAppearanceKind::Missile})
        m_FallbackTypes.emplace(kind, fallbackType());
    m_pTracker = std::make_shared<TAppearanceInstanceTracker>(m_pManager->getAppearanceTypeSpritesheetMapping());
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

// Returns a reference, and for unknown ids of one kind it is the same fallback object each time.
// outfitFromMessageLooksLike compares types by address and relies on this, so returning a copy
// would break it. A kind other than the four prepared in the constructor makes the map's at()
// throw if the manager lacks the type.
const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const
{
    // Asked first, so that a missing type costs no exception and no message.
    if (m_pManager->hasAppearanceType(kind, id))
        return m_pManager->getAppearanceType(kind, id);
    return m_FallbackTypes.at(kind);
}

// Lets a caller tell a real type from the fallback, which getAppearanceType hands out without any
// sign.
bool TAppearanceInstanceFactory::hasAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const
{
    return m_pManager->hasAppearanceType(kind, id);
}

std::shared_ptr<TObjectAppearanceInstance>
TAppearanceInstanceFactory::createObject(TAppearanceType::ID id, const worldmap::TWorldMapCoordinate& coordinate,
                                         const TAnimationInfo& anim)
{
    const TAppearanceType& type = getAppearanceType(EAppearanceKind::Object, id);
    // The type, not the caller, decides the class. A hangable object does not receive the
    // coordinate, which goes to the pattern object alone.
    if (type.isHangable())
        return m_pTracker->make_shared<THangableObjectAppearanceInstance>(type, anim);
    return m_pTracker->make_shared<TPatternObjectAppearanceInstance>(type, coordinate, anim);
}

std::shared_ptr<TCumulativeObjectAppearanceInstance>
TAppearanceInstanceFactory::createCumulativeObject(TAppearanceType::ID id, std::uint8_t count,
                                                   const TAnimationInfo& anim)
{
    auto pInstance = m_pTracker->make_shared<TCumulativeObjectAppearanceInstance>(
        getAppearanceType(EAppearanceKind::Object, id), 0, anim);
    // A count of 0 leaves the instance as it was constructed; setCount is called for 1 to 255
    // only.
    if (count != 0)
        pInstance->setCount(count);
    return pInstance;
}

std::shared_ptr<TLiquidObjectAppearanceInstance>
TAppearanceInstanceFactory::createLiquidObject(TAppearanceType::ID id, ELiquidType liquidType,
                                               const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TLiquidObjectAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                    liquidType, anim);
}

std::shared_ptr<TDecoItemKitAppearanceInstance>
TAppearanceInstanceFactory::createDecoItemKitObject(TAppearanceType::ID id, std::uint16_t decorationObjectID,
                                                    const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TDecoItemKitAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                   decorationObjectID, anim);
}

std::shared_ptr<TContainerObjectAppearanceInstance>
TAppearanceInstanceFactory::createContainerObject(TAppearanceType::ID id, const TCategories& lootCategories,
                                                  const TCategories& obtainCategories, bool hasAmount,
                                                  std::uint32_t amount, bool withEffect, const TAnimationInfo& anim)
{
    // Stays null without the effect. Otherwise the effect is a tracked instance of its own, made
    // at the zero coordinate and with the same animation information as the container, which then
    // takes over this pointer.
    std::shared_ptr<TFieldEffectInstance> pEffect;
    if (withEffect)
        pEffect = createFieldEffect(containerEffectID, worldmap::TWorldMapCoordinate(0, 0, 0), 0, anim);
    return m_pTracker->make_shared<TContainerObjectAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                       lootCategories, obtainCategories, hasAmount,
                                                                       amount, std::move(pEffect), anim);
}

std::shared_ptr<TFieldEffectInstance>
TAppearanceInstanceFactory::createFieldEffect(TAppearanceType::ID effectID,
                                              const worldmap::TWorldMapCoordinate& coordinate, std::uint8_t elevation,
                                              const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TFieldEffectInstance>(getAppearanceType(EAppearanceKind::Effect, effectID),
                                                         coordinate, elevation, anim);
}

std::shared_ptr<TMissileEffectInstance> TAppearanceInstanceFactory::createMissileEffect(
    TAppearanceType::ID missileID, const worldmap::TWorldMapCoordinate& start, std::uint8_t startElevation,
    const worldmap::TWorldMapCoordinate& target, std::uint8_t targetElevation, const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TMissileEffectInstance>(getAppearanceType(EAppearanceKind::Missile, missileID),
                                                           start, startElevation, target, targetElevation, anim);
}

std::shared_ptr<TUpgradeableObjectAppearanceInstance>
TAppearanceInstanceFactory::createUpgradeableObject(TAppearanceType::ID id, std::uint8_t tier,
                                                    const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TUpgradeableObjectAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                         tier, anim);
}

std::shared_ptr<TWearoutObjectAppearanceInstance>
TAppearanceInstanceFactory::createWearoutObject(TAppearanceType::ID id, std::uint32_t charges, bool isUnused,
                                                const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TWearoutObjectAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                     charges, isUnused, anim);
}

std::shared_ptr<TExpireObjectAppearanceInstance>
TAppearanceInstanceFactory::createExpireObject(TAppearanceType::ID id, std::chrono::milliseconds remainingLifetime,
                                               bool isUnused, bool isStopped, const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TExpireObjectAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                    remainingLifetime, isUnused, isStopped, anim);
}

// Rebuilds an object from the stored detail kind, reading just the identifier field that belongs
// to that kind. Plain and hangable objects share the path through createObject below the switch.
std::shared_ptr<TObjectAppearanceInstance>
TAppearanceInstanceFactory::createObjectFromIdentifier(const TObjectAppearanceInstanceTypeID& identifier,
                                                       const TAnimationInfo& anim)
{
    switch (identifier.m_DetailKind) {
    case TObjectAppearanceInstanceTypeID::Liquid:
        return createLiquidObject(identifier.m_TypeID, static_cast<ELiquidType>(identifier.m_LiquidType), anim);
    case TObjectAppearanceInstanceTypeID::Upgradeable:
        return createUpgradeableObject(identifier.m_TypeID, identifier.m_UpgradeTier, anim);
    case TObjectAppearanceInstanceTypeID::Cumulative:
        return createCumulativeObject(identifier.m_TypeID, identifier.m_Count, anim);
    case TObjectAppearanceInstanceTypeID::DecorationKit:
        return createDecoItemKitObject(identifier.m_TypeID, identifier.m_DecorationObjectID, anim);
    case TObjectAppearanceInstanceTypeID::Plain:
    case TObjectAppearanceInstanceTypeID::Hangable:
        break;
    }
    // The identifier supplies no position, so the zero coordinate stands in for it.
    auto pObject = createObject(identifier.m_TypeID, worldmap::TWorldMapCoordinate(0, 0, 0), anim);
    if (identifier.m_DetailKind == TObjectAppearanceInstanceTypeID::Hangable) {
        // createObject chose the class by the type, so an identifier marked hangable may still get
        // a pattern object. The cast then gives null and the hook direction is dropped.
        if (auto* pHangable = dynamic_cast<THangableObjectAppearanceInstance*>(pObject.get()))
            pHangable->setHookDirection(identifier.m_HookDirection);
    }
    return pObject;
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfit(TAppearanceType::ID outfitID, creatures::ECreatureLookDirection direction,
                                         const TOutfitConfiguration& configuration, const TAnimationInfo& anim)
{
    const TAppearanceType& type = getAppearanceType(EAppearanceKind::Outfit, outfitID);
    // outfitFromMessageLooksLike repeats this test; a different rule here would make it report
    // wrong matches.
    if (isCustomizable(type, configuration))
        return makeCustomizableOutfit(type, direction, configuration, anim);
    return makeOutfit(type, direction, anim);
}

std::shared_ptr<TCustomizableOutfitAppearanceInstance> TAppearanceInstanceFactory::makeCustomizableOutfit(
    const TAppearanceType& outfitType, creatures::ECreatureLookDirection direction,
    const TOutfitConfiguration& configuration, const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TCustomizableOutfitAppearanceInstance>(
        outfitType, static_cast<std::uint8_t>(direction), configuration, anim);
}

// Skips the customizable test, so even a type with several layers comes out as the plain outfit,
// without colours or add-ons.
std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createPlainOutfit(TAppearanceType::ID outfitID, creatures::ECreatureLookDirection direction,
                                              const TAnimationInfo& anim)
{
    return makeOutfit(getAppearanceType(EAppearanceKind::Outfit, outfitID), direction, anim);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::makeOutfit(const TAppearanceType& outfitType, creatures::ECreatureLookDirection direction,
                                       const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TOutfitAppearanceInstance>(outfitType, static_cast<std::uint8_t>(direction), anim);
}

std::shared_ptr<TObjectOutfitAppearanceInstance>
TAppearanceInstanceFactory::createObjectOutfit(TAppearanceType::ID objectID, const TAnimationInfo& anim)
{
    return m_pTracker->make_shared<TObjectOutfitAppearanceInstance>(
        getAppearanceType(EAppearanceKind::Object, objectID), anim);
}

// An outfit id takes precedence over an object id when both are set. An object shown as an outfit
// uses neither the direction nor the colours and add-ons, and a message with neither id gives
// null, which callers have to expect.
std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfitFromMessage(const pp::Outfit& message,
                                                    creatures::ECreatureLookDirection direction)
{
    if (message.has_outfit_id())
        return createOutfit(static_cast<TAppearanceType::ID>(message.outfit_id()), direction, configurationOf(message),
                            TAnimationInfo{0});
    if (message.has_object_type_id())
        return createObjectOutfit(static_cast<TAppearanceType::ID>(message.object_type_id()), TAnimationInfo{0});
    return nullptr;
}

// Answers whether createOutfitFromMessage would produce what is already shown, without building
// it. The branches follow the same order as there: outfit id, object id, then nothing. A null
// pShown is allowed and matches only a message that has neither id.
bool TAppearanceInstanceFactory::outfitFromMessageLooksLike(const pp::Outfit& message,
                                                            creatures::ECreatureLookDirection direction,
                                                            const TAppearanceInstance* pShown) const
{
    // The object outfit class converts to the outfit class, so a cast to the base also succeeds
    // for it. It is looked up separately to keep an object from passing as an outfit.
    const auto* pObjectOutfit = dynamic_cast<const TObjectOutfitAppearanceInstance*>(pShown);
    if (message.has_outfit_id()) {
        const auto* pOutfit = dynamic_cast<const TOutfitAppearanceInstance*>(pShown);
        const TAppearanceType& type =
            getAppearanceType(EAppearanceKind::Outfit, static_cast<TAppearanceType::ID>(message.outfit_id()));
        // Types are compared by address, which works because getAppearanceType returns the same
        // object for the same type. Two unknown outfit ids share the fallback and so count as the
        // same type.
        if (!pOutfit || pObjectOutfit || &pOutfit->appearanceType() != &type ||
            pOutfit->idleDirection() != static_cast<std::uint8_t>(direction))
            return false;
        const TOutfitConfiguration configuration = configurationOf(message);
        const auto* pCustomizable = dynamic_cast<const TCustomizableOutfitAppearanceInstance*>(pShown);
        // Colours and add-ons matter only when the outfit would be drawn with them. With a single
        // layer and no add-ons, a message that changes just the colours still matches the plain
        // outfit shown, while switching on an add-on the type has rows for calls for a
        // customizable one.
        if (isCustomizable(type, configuration))
            return pCustomizable && pCustomizable->outfitConfiguration() == configuration;
        return !pCustomizable;
    }
    // The direction is left out here because createObjectOutfit does not take one.
    if (message.has_object_type_id())
        return pObjectOutfit && &pObjectOutfit->appearanceType() ==
                                    &getAppearanceType(EAppearanceKind::Object,
                                                       static_cast<TAppearanceType::ID>(message.object_type_id()));
    return pShown == nullptr;
}

// The first extension found in the order below decides the variant, and later ones are not looked
// at. The coordinate is used only when none is present and a plain or hangable object is made.
std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectFromMessage(
    const pp::AppearanceInstance& message, const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& anim)
{
    const auto id = static_cast<TAppearanceType::ID>(message.type_id());
    if (message.HasExtension(pp::liquid_object)) {
        const auto liquid = static_cast<std::uint8_t>(message.GetExtension(pp::liquid_object).liquid_type());
        return createLiquidObject(id, static_cast<ELiquidType>(liquid), anim);
    }
    if (message.HasExtension(pp::cumulative_object)) {
        // Narrowed to 8 bits, the width of the count parameter: an amount of 300 arrives as 44.
        return createCumulativeObject(
            id, static_cast<std::uint8_t>(message.GetExtension(pp::cumulative_object).amount()), anim);
    }
    if (message.HasExtension(pp::container_object)) {
        const pp::ContainerObject& container = message.GetExtension(pp::container_object);
        const std::uint32_t flags = container.special_data();
        TCategories loot;
        TCategories obtain;
        // Either flag makes both masks count; without them the masks are ignored and both category
        // sets stay empty.
        if (flags & (pp::CONTAINER_SPECIAL_DATA_LOOTCONTAINER | pp::CONTAINER_SPECIAL_DATA_OBTAINCONTAINER)) {
            loot = categoriesOfMask(container.loot_categories());
            obtain = categoriesOfMask(container.obtain_categories());
        }
        // The content count is passed on only under its flag. Otherwise the amount is 0, and
        // hasAmount tells that apart from a container that really reports 0.
        const bool hasAmount = (flags & pp::CONTAINER_SPECIAL_DATA_CONTAINERCONTENTCOUNT) != 0;
        return createContainerObject(id, loot, obtain, hasAmount, hasAmount ? container.content_count() : 0,
                                     (flags & pp::CONTAINER_SPECIAL_DATA_LOOTHIGHLIGHT) != 0, anim);
    }
    if (message.HasExtension(pp::show_off_socket_object)) {
        const pp::ShowOffSocketObject& socket = message.GetExtension(pp::show_off_socket_object);
        const auto direction = static_cast<creatures::ECreatureLookDirection>(socket.direction());
        // Both outfits face the way the socket does. An unset submessage reads as an empty one,
        // for which createOutfitFromMessage returns null, so a socket may have an outfit, a mount,
        // both or neither. The riding look has to be set before the pointers are moved into the
        // socket.
        auto pOutfit = createOutfitFromMessage(socket.outfit(), direction);
        auto pMount = createOutfitFromMessage(socket.mount_outfit(), direction);
        // Pattern z 1 shows the outfit riding.
        if (pOutfit && pMount)
            pOutfit->setLook(direction, direction, 1, false);
        // Not from the tracker: the socket itself is not counted.
        return std::make_shared<TShowOffSocketAppearanceInstance>(getAppearanceType(EAppearanceKind::Object, id),
                                                                  socket.display_flag(), std::move(pOutfit),
                                                                  std::move(pMount));
    }
    if (message.HasExtension(pp::upgradeable_object)) {
        return createUpgradeableObject(
            id, static_cast<std::uint8_t>(message.GetExtension(pp::upgradeable_object).tier()), anim);
    }
    if (message.HasExtension(pp::wearout_object)) {
        const pp::WearoutObject& wearout = message.GetExtension(pp::wearout_object);
        // The message's wear value becomes the charges and its flag the unused state.
        return createWearoutObject(id, wearout.wear_value(), wearout.wear_flag(), anim);
    }
    if (message.HasExtension(pp::expire_object)) {
        const pp::ExpireObject& expire = message.GetExtension(pp::expire_object);
        // Widened before the multiplication so that it runs in 64 bits: 3,000,000 seconds are
        // 3,000,000,000 milliseconds, more than a signed 32-bit number holds.
        const std::chrono::milliseconds remaining(static_cast<std::int64_t>(expire.remaining_seconds()) * 1000);
        // The two flags are matched by position: the first becomes isUnused, the second isStopped.
        // Both are flags to the callee, so swapping them would go unnoticed by the compiler.
        return createExpireObject(id, remaining, expire.expire_flag(), expire.second_expiry_kind(), anim);
    }
    if (message.HasExtension(pp::deco_item_kit_object)) {
        return createDecoItemKitObject(
            id, static_cast<std::uint16_t>(message.GetExtension(pp::deco_item_kit_object).decoration_type_id()), anim);
    }
    // Reached when none of the extensions above is present; createObject still chooses between
    // hangable and pattern object by the type.
    return createObject(id, coordinate, anim);
}

std::shared_ptr<TTutorialFieldEffectInstance>
TAppearanceInstanceFactory::createTutorialFieldEffect(std::int32_t markerKind,
                                                      const worldmap::TWorldMapCoordinate& coordinate)
{
    // Has to come before the array access below, which has two entries. Kind 0 uses effect 56 and
    // kind 1 effect 57; other kinds give null, so callers need to test the result.
    if (markerKind != 0 && markerKind != 1)
        return nullptr;
    return m_pTracker->make_shared<TTutorialFieldEffectInstance>(
        getAppearanceType(EAppearanceKind::Effect, tutorialMarkerEffectIDs[markerKind]), coordinate, 0,
        TAnimationInfo{0});
}

} // namespace orvan::appearances
