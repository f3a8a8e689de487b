/*
 * Builds one sprite info per animation phase for a pattern position and lets an animator's phase
 * index select among them. updateSpriteInfos refills the list and sets up the animator; after that
 * updateAnimation, through advanceAnimator, moves the phase and currentSpriteInfo looks it up.
 * Standing sequences get an animator driven by time, moving ones an animator driven by the steps
 * given to setMovement. The outfit variant differs in how it fills the list: it stacks add-on rows
 * on the base and colours them.
 */
#include "animation/appearanceinstancespritesequence.h"

#include "animation/animator.h"
#include "animation/movingoutfitanimator.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <algorithm>
#include <limits>

namespace orvan::appearances {

namespace {

// The accessors return references, so the empty pointer needs a static object that outlives the
// call.
const TAppearanceInstanceSpriteInfoPointer& noSpriteInfo()
{
    static const TAppearanceInstanceSpriteInfoPointer empty;
    return empty;
}

// Saturates instead of wrapping, so a huge count cannot turn into a small one.
std::uint32_t narrowedCount(std::size_t count)
{
    return static_cast<std::uint32_t>(std::min<std::size_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    std::shared_ptr<const TAppearanceTypeSpritesInfo> pLayout, bool isMoving)
    : m_pLayout(std::move(pLayout))
    , m_IsMoving(isMoving)
{
    // The layout must not be null: the methods below dereference it without a check.
    Q_ASSERT(m_pLayout);
}

TAppearanceInstanceSpriteSequence::~TAppearanceInstanceSpriteSequence() = default;

std::int64_t TAppearanceInstanceSpriteSequence::startTimeOf(const TAnimationInfo* pAnimationInfo)
{
    return pAnimationInfo ? pAnimationInfo->m_StartTime : 0;
}

void TAppearanceInstanceSpriteSequence::initialiseAnimator(std::int64_t startTime)
{
    // Drops the due time of the previous animator; otherwise updateAnimation could return early
    // and leave the new one waiting.
    m_NextDue = std::numeric_limits<std::int64_t>::min();
    // A sequence without an animator still works: updateAnimation returns false and
    // currentSpriteInfo gives the first info.
    if (!m_pLayout->isAnimated() || m_pLayout->animation().m_Phases.empty())
        return;
    // The pointer passed to the animator aliases the layout: it points to the animation inside but
    // shares ownership of the whole layout, so the animation lives as long as the animator does.
    if (!m_IsMoving) {
        // Released first, so that the new one may take its place in memory,
        // next to the sequence: a frame reads both.
        m_pAnimator.reset();
        // The animation is the layout's, shared by every instance of the type.
        m_pAnimator = std::make_shared<animation::TAnimator>(
            std::shared_ptr<const TFrameGroupAnimation>(m_pLayout, &m_pLayout->animation()), startTime);
        return;
    }
    const std::uint32_t phaseCount = narrowedCount(m_pLayout->animation().m_Phases.size());
    // An existing movement-driven animator is kept and only told the phase count, so rebuilding
    // the sprites, as for a new direction, does not replace it in the middle of a step. Copies of
    // this sequence that share it see the new count too.
    if (auto* pMoving = dynamic_cast<animation::TMovingOutfitAnimator*>(m_pAnimator.get())) {
        pMoving->setPhaseCount(phaseCount);
        return;
    }
    m_pAnimator = std::make_shared<animation::TMovingOutfitAnimator>(
        phaseCount, m_pLayout->animation().m_LoopType == TFrameGroupAnimation::LoopPingPong, minimumWalkingCycleTime,
        maximumWalkingCycleTime);
}

void TAppearanceInstanceSpriteSequence::updateSpriteInfos(std::uint32_t x, std::uint32_t y, std::uint32_t z,
                                                          const TAnimationInfo* pAnimationInfo, bool, bool, bool, bool,
                                                          bool)
{
    m_SpriteInfos.clear();
    // The animator before the infos: it lands next to the sequence.
    initialiseAnimator(startTimeOf(pAnimationInfo));
    // The box depends on pattern x alone, so one lookup serves the infos of all phases.
    const QRect box = m_pLayout->boundingBox(x);
    for (auto& pSprite : m_pLayout->spritesOfAllPhases(x, y, z))
        m_SpriteInfos.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pSprite), box));
}

// The reference may point into the info list, so it must not be held across the next
// updateSpriteInfos, which clears that list.
const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::currentSpriteInfo() const
{
    if (m_SpriteInfos.empty())
        return noSpriteInfo();
    if (!m_pAnimator)
        return m_SpriteInfos.front();
    const std::int32_t phase = m_pAnimator->phase();
    if (phase <= 0)
        return m_SpriteInfos.front();
    // The clamp keeps the index inside the list: phase 5 with three infos gives index 2.
    return m_SpriteInfos[std::min<std::size_t>(static_cast<std::size_t>(phase), m_SpriteInfos.size() - 1)];
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::firstSpriteInfo() const
{
    return m_SpriteInfos.empty() ? noSpriteInfo() : m_SpriteInfos.front();
}

// Needs an animator; updateAnimation checks for one before calling.
bool TAppearanceInstanceSpriteSequence::advanceAnimator(std::int64_t time)
{
    animation::TAnimator& animator = *m_pAnimator;
    const std::int32_t before = animator.currentPhase();
    animator.update(time);
    // A movement-driven animator chooses its phase by the step on every
    // update; only the time-driven one waits for its next change.
    if (!m_IsMoving)
        m_NextDue = animator.nextChange();
    // Compares only the phases before and after, so an update that passes through several phases
    // and ends on the same one reports no change.
    return animator.currentPhase() != before;
}

void TAppearanceInstanceSpriteSequence::setMovement(std::int64_t duration, std::int64_t start)
{
    // Makes the next updateAnimation consult the animator whatever was due before. Without a
    // movement-driven animator the step itself is ignored, as the cast yields null.
    m_NextDue = std::numeric_limits<std::int64_t>::min();
    if (auto* pMoving = dynamic_cast<animation::TMovingOutfitAnimator*>(m_pAnimator.get()))
        pMoving->setStepDuration(duration, start);
}

// Uses the outfit set at the time of the call, so a later setOutfit leaves the infos built here as
// they are.
void TCustomizableOutfitAppearanceInstanceSpriteSequence::updateSpriteInfos(
    std::uint32_t x, std::uint32_t y, std::uint32_t z, const TAnimationInfo* pAnimationInfo, bool reverseAddonsEast,
    bool reverseAddonsWest, bool reverseAddonsNorth, bool reverseAddonsSouth, bool applyReversal)
{
    m_SpriteInfos.clear();
    initialiseAnimator(startTimeOf(pAnimationInfo));
    const TAppearanceTypeSpritesInfo& layout = *m_pLayout;
    const std::uint64_t phaseCount = layout.phaseCount();
    const QRect box = layout.boundingBox(x);

    // Pattern x is the look direction: 0 north, 1 east, 2 south, 3 west.
    bool reversed = false;
    // Each look direction has its own flag; a pattern x above 3 keeps the normal order.
    if (applyReversal) {
        switch (x) {
        case 0:
            reversed = reverseAddonsNorth;
            break;
        case 1:
            reversed = reverseAddonsEast;
            break;
        case 2:
            reversed = reverseAddonsSouth;
            break;
        case 3:
            reversed = reverseAddonsWest;
            break;
        default:
            break;
        }
    }
    // The base row comes first, and the order of the rows becomes the order of the layers. With y
    // 0 and both add-ons the rows are 0, 1, 2, or 0, 2, 1 when reversed. Add-ons sit in pattern
    // rows 1 and 2, so a layout of height 2 can supply the first but not the second, even if the
    // outfit asks for both.
    std::vector<std::uint32_t> rows{y};
    const bool firstAddon = m_Configuration.m_FirstAddon && layout.patternHeight() > 1;
    const bool secondAddon = m_Configuration.m_SecondAddon && layout.patternHeight() > 2;
    if (reversed) {
        if (secondAddon)
            rows.push_back(2);
        if (firstAddon)
            rows.push_back(1);
    } else {
        if (firstAddon)
            rows.push_back(1);
        if (secondAddon)
            rows.push_back(2);
    }

    const QColor head = ::orvan::shared::colorFromPaletteIndex(m_Configuration.m_Head);
    const QColor torso = ::orvan::shared::colorFromPaletteIndex(m_Configuration.m_Torso);
    const QColor legs = ::orvan::shared::colorFromPaletteIndex(m_Configuration.m_Legs);
    const QColor detail = ::orvan::shared::colorFromPaletteIndex(m_Configuration.m_Detail);
    // Colours and hash are the same for each phase and row, so they are worked out once before the
    // loop.
    const std::uint32_t colorHash = TMaskedAppearanceInstanceSpriteInfo::colorHashOf(head, torso, legs, detail);
    // Colouring needs a mask from layer 1 besides the base sprite in layer 0; with a single layer
    // the outfit colours have no effect.
    const bool masked = layout.layers() >= 2;

    // Phases are the outer loop and add one entry each, so the list index equals the phase number,
    // which currentSpriteInfo relies on.
    for (std::uint64_t phase = 0; phase < phaseCount; ++phase) {
        std::vector<TAppearanceInstanceSpriteInfoPointer> layers;
        layers.reserve(rows.size());
        for (const std::uint32_t row : rows) {
            auto pBase = layout.sprite(x, row, z, 0, phase);
            if (masked) {
                layers.push_back(std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
                    std::move(pBase), layout.sprite(x, row, z, 1, phase), head, torso, legs, detail, colorHash, box));
            } else {
                layers.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pBase), box));
            }
        }
        // Without add-ons the single layer is stored directly, sparing a wrapper. The list is not
        // empty here, as the base row is always present.
        if (layers.size() == 1)
            m_SpriteInfos.push_back(std::move(layers.front()));
        else
            m_SpriteInfos.push_back(std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(layers), box));
    }
}

} // namespace orvan::appearances
