/*
 * Keeps a standing and a walking sprite sequence in line with direction, pattern and time. For
 * outfits the layouts come from the type's frame groups, the sequences are handed over unbuilt,
 * and a forced setLook in the constructor builds their sprite infos; later calls rebuild them,
 * while updateOutfitAnimation advances their phases. The idle sequence doubles as the base class's
 * sequence, so both pointers must name the same object. The outfit preview is made on a temporary
 * copy that faces south. An object outfit instead uses the base's single sequence for standing,
 * walking and preview.
 */
#include "instances/outfitappearanceinstance.h"

#include "animation/appearanceinstancespritesequence.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "appearances/appearancetype.h"

namespace orvan::appearances {

namespace {

// Directions are used directly as the pattern's x, so this is the south-facing column.
constexpr std::uint32_t southPatternX = 2;

// Outfit types always have an idle and a moving group; the factory's
// fallback type for an unknown outfit id has only the initial one, which
// then stands in for both, so it draws nothing instead of failing.
std::shared_ptr<const TAppearanceTypeSpritesInfo> lookLayout(const TAppearanceType& appearanceType, EFrameGroup group)
{
    if (appearanceType.frameGroups().count(group) != 0)
        return appearanceType.frameGroupLayout(group);
    return appearanceType.frameGroupLayout(EFrameGroup::Initial);
}

// A walk that is not synchronised follows the creature's steps.
bool walksWithMovement(const TAppearanceTypeSpritesInfo& layout)
{
    return !layout.animation().m_Synchronised;
}

// The idle and the moving sequence, their infos not built yet.
template <typename TSequence>
std::pair<std::shared_ptr<TAppearanceInstanceSpriteSequence>, std::shared_ptr<TAppearanceInstanceSpriteSequence>>
lookSequences(const TAppearanceType& appearanceType)
{
    const auto pIdleLayout = lookLayout(appearanceType, EFrameGroup::Idle);
    const auto pMovingLayout = lookLayout(appearanceType, EFrameGroup::Moving);
    return {std::make_shared<TSequence>(pIdleLayout, false),
            std::make_shared<TSequence>(pMovingLayout, walksWithMovement(*pMovingLayout))};
}

void updatePattern(TAppearanceInstanceSpriteSequence& sequence, const TAppearanceType& appearanceType, std::uint32_t x,
                   std::uint32_t y, std::uint32_t z, const TAnimationInfo& animationInfo)
{
    sequence.updateSpriteInfos(x, y, z, &animationInfo, appearanceType.isReverseAddonsEast(),
                               appearanceType.isReverseAddonsWest(), appearanceType.isReverseAddonsNorth(),
                               appearanceType.isReverseAddonsSouth(), true);
}

} // namespace

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t direction,
                                                     const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(appearanceType, direction, animationInfo,
                                lookSequences<TAppearanceInstanceSpriteSequence>(appearanceType))
{
    // Virtual calls in a constructor do not reach a subclass, and the qualified names make that
    // plain. A subclass has to build its own look in its own constructor.
    TOutfitAppearanceInstance::refreshPreviewSpriteInfo();
    // Forced, because the delegated constructor has already stored this direction and pattern z is
    // 0: an unforced call would find nothing changed and return with the sprite infos unbuilt.
    TOutfitAppearanceInstance::setLook(direction, direction, 0, true);
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t direction,
                                                     const TAnimationInfo& animationInfo, TSequences sequences)
    : TAppearanceInstance(appearanceType, animationInfo, TWithoutSequence{})
    , m_IdleDirection(direction)
    , m_MovingDirection(direction)
{
    // Only stores the sequences. Members of a subclass, such as its outfit configuration, do not
    // exist yet while this runs, so building waits for the body of the outermost constructor.
    setSequences(std::move(sequences.first), std::move(sequences.second));
}

// Leaves both sequence pointers null. The subclass must set them in its constructor, since the
// sprite info getters, updateOutfitAnimation and setMovement dereference them without a check.
TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& appearanceType,
                                                     const TAnimationInfo& animationInfo, TWithoutSequences)
    : TAppearanceInstance(appearanceType, animationInfo)
{
}

bool TOutfitAppearanceInstance::updateAnimation(std::int64_t time)
{
    return updateOutfitAnimation(time, true, true);
}

bool TOutfitAppearanceInstance::isCreatureAppearance() const
{
    return true;
}

void TOutfitAppearanceInstance::setLook(std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t patternZ,
                                        bool force)
{
    if (!force && idleDirection == m_IdleDirection && movingDirection == m_MovingDirection && patternZ == m_PatternZ)
        return;
    m_IdleDirection = idleDirection;
    m_MovingDirection = movingDirection;
    m_PatternZ = patternZ;
    updateLookSpriteInfos();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo>& TOutfitAppearanceInstance::idleSpriteInfo() const
{
    return m_pIdleSequence->currentSpriteInfo();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo>& TOutfitAppearanceInstance::movingSpriteInfo() const
{
    return m_pMovingSequence->currentSpriteInfo();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo>& TOutfitAppearanceInstance::previewSpriteInfo() const
{
    return m_pPreviewSpriteInfo;
}

bool TOutfitAppearanceInstance::updateOutfitAnimation(std::int64_t time, bool advanceIdle, bool advanceMoving)
{
    // Both are advanced when both are asked for, whatever the first reports.
    const bool idleChanged = advanceIdle && m_pIdleSequence->updateAnimation(time);
    // A sequence that is not asked for is skipped by the short circuit, keeps its phase and counts
    // as unchanged. When both pointers name one sequence, as in an object outfit, a change
    // reported by the first call still reaches the result.
    const bool movingChanged = advanceMoving && m_pMovingSequence->updateAnimation(time);
    return idleChanged || movingChanged;
}

void TOutfitAppearanceInstance::setMovement(std::int64_t duration, std::int64_t start)
{
    m_pMovingSequence->setMovement(duration, start);
}

std::uint8_t TOutfitAppearanceInstance::idleDirection() const
{
    return m_IdleDirection;
}

std::uint8_t TOutfitAppearanceInstance::movingDirection() const
{
    return m_MovingDirection;
}

std::uint8_t TOutfitAppearanceInstance::patternZ() const
{
    return m_PatternZ;
}

void TOutfitAppearanceInstance::refreshPreviewSpriteInfo()
{
    // The south pattern is applied to a copy, so the idle sequence itself is not turned away from
    // the direction the creature has.
    TAppearanceInstanceSpriteSequence preview(*m_pIdleSequence);
    updatePattern(preview, appearanceType(), southPatternX, 0, 0, lookAnimationInfo());
    m_pPreviewSpriteInfo = preview.firstSpriteInfo();
}

void TOutfitAppearanceInstance::setSequences(std::shared_ptr<TAppearanceInstanceSpriteSequence> pIdle,
                                             std::shared_ptr<TAppearanceInstanceSpriteSequence> pMoving)
{
    m_pIdleSequence = std::move(pIdle);
    m_pMovingSequence = std::move(pMoving);
    // Taken from the member, since pIdle has been moved from by now. The base class then works on
    // the very object that setLook and updateOutfitAnimation update.
    m_pSpriteSequence = m_pIdleSequence;
}

void TOutfitAppearanceInstance::updateLookSpriteInfos()
{
    // With idle direction 2 and moving direction 1 the patterns are (2, 0, z) and (1, 0, z): the
    // directions are independent, the z is shared.
    updatePattern(*m_pIdleSequence, appearanceType(), m_IdleDirection, 0, m_PatternZ, lookAnimationInfo());
    updatePattern(*m_pMovingSequence, appearanceType(), m_MovingDirection, 0, m_PatternZ, lookAnimationInfo());
}

const TAnimationInfo& TOutfitAppearanceInstance::lookAnimationInfo()
{
    // Static, so that the address updatePattern passes on stays valid after the call; one
    // default-constructed start serves all looks and previews.
    static const TAnimationInfo fromStart{};
    return fromStart;
}

TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(const TAppearanceType& appearanceType,
                                                                             std::uint8_t direction,
                                                                             const TOutfitConfiguration& configuration,
                                                                             const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(appearanceType, direction, animationInfo,
                                lookSequences<TCustomizableOutfitAppearanceInstanceSpriteSequence>(appearanceType))
    , m_Configuration(configuration)
{
    // The base constructor ran before m_Configuration was initialised and only stored the
    // sequences. This forced call puts the configuration into both, builds their infos and then
    // the preview. Unforced it would skip the first two, as the direction is already stored.
    TCustomizableOutfitAppearanceInstance::setLook(direction, direction, 0, true);
}

void TCustomizableOutfitAppearanceInstance::setLook(std::uint8_t idleDirection, std::uint8_t movingDirection,
                                                    std::uint8_t patternZ, bool force)
{
    if (force || idleDirection != m_IdleDirection || movingDirection != m_MovingDirection || patternZ != m_PatternZ) {
        m_IdleDirection = idleDirection;
        m_MovingDirection = movingDirection;
        m_PatternZ = patternZ;
        // The outfit is set before updateLookSpriteInfos, so that the infos are rebuilt with it in
        // place.
        for (const auto& pSequence : {m_pIdleSequence, m_pMovingSequence}) {
            if (auto* pCustomizable =
                    dynamic_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence*>(pSequence.get()))
                pCustomizable->setOutfit(m_Configuration);
        }
        updateLookSpriteInfos();
    }
    // Comes last, because the preview is made from a copy of the idle sequence and takes over the
    // outfit set above.
    refreshPreviewSpriteInfo();
}

void TCustomizableOutfitAppearanceInstance::refreshPreviewSpriteInfo()
{
    auto* pIdle = dynamic_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence*>(m_pIdleSequence.get());
    if (!pIdle) {
        // Only while the base construction runs, before the customizable
        // sequences replace the plain ones.
        TOutfitAppearanceInstance::refreshPreviewSpriteInfo();
        return;
    }
    // Copied as the customizable type: a copy as TAppearanceInstanceSpriteSequence would slice off
    // the outfit part.
    TCustomizableOutfitAppearanceInstanceSpriteSequence preview(*pIdle);
    updatePattern(preview, appearanceType(), southPatternX, 0, 0, lookAnimationInfo());
    m_pPreviewSpriteInfo = preview.currentSpriteInfo();
}

TOutfitConfiguration TCustomizableOutfitAppearanceInstance::outfitConfiguration() const
{
    return m_Configuration;
}

TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(const TAppearanceType& appearanceType,
                                                                 const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(appearanceType, animationInfo, TWithoutSequences{})
{
    // The base construction has already supplied a sequence for the object. Standing and walking
    // share it, so no idle or moving frame group is looked up and both sprite info getters give
    // the same info.
    m_pIdleSequence = m_pSpriteSequence;
    m_pMovingSequence = m_pIdleSequence;
    TObjectOutfitAppearanceInstance::refreshPreviewSpriteInfo();
}

void TObjectOutfitAppearanceInstance::setLook(std::uint8_t, std::uint8_t, std::uint8_t, bool)
{
}

void TObjectOutfitAppearanceInstance::refreshPreviewSpriteInfo()
{
    m_pPreviewSpriteInfo = m_pIdleSequence->currentSpriteInfo();
}

} // namespace orvan::appearances
