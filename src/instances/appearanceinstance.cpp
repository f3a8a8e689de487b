/*
 * Pairs an appearance type with a sprite sequence and passes the drawing questions on to it. The
 * pattern selects the sequence's sprite infos, updateAnimation moves them on in time, and
 * appendDrawInfos puts the current one into a draw record. An instance without a sequence answers
 * with an empty sprite info and reports no animation change until its subclass sets one.
 */
#include "instances/appearanceinstance.h"

#include <atomic>

namespace orvan::appearances {

namespace {

// Instances are made on the GUI thread; atomic all the same, so that a test
// or tool that makes them elsewhere never hands out one id twice.
std::atomic<TAppearanceInstanceUniqueID> g_NextInstanceID{1};

// The callers return a reference, so the empty pointer must outlive the call; hence the static.
const TAppearanceInstanceSpriteInfoPointer& noSpriteInfo()
{
    static const TAppearanceInstanceSpriteInfoPointer empty;
    return empty;
}

} // namespace

std::shared_ptr<const TAppearanceTypeSpritesInfo> TAppearanceInstance::layoutOf(const TAppearanceType& type,
                                                                                EFrameGroup group)
{
    return type.frameGroupLayout(group);
}

TAppearanceInstance::TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo)
    : TAppearanceInstance(appearanceType, animationInfo, TPattern{})
{
}

// fetch_add returns the old value, so the first instance gets id 1. Relaxed order is enough, as
// the counter orders no other memory.
TAppearanceInstance::TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo,
                                         const TPattern& pattern)
    : m_pAppearanceType(&appearanceType)
    , m_pSpriteSequence(
          std::make_shared<TAppearanceInstanceSpriteSequence>(layoutOf(appearanceType, EFrameGroup::Initial), false))
    , m_InstanceID(g_NextInstanceID.fetch_add(1, std::memory_order_relaxed))
    , m_AnimationInfo(animationInfo)
{
    // Runs in the body because it needs the sequence and the animation info already built. A
    // subclass's setPattern override does not run during this construction.
    TAppearanceInstance::setPattern(pattern.m_X, pattern.m_Y, pattern.m_Z);
}

// Leaves the sequence null and applies no pattern; the subclass must do both.
TAppearanceInstance::TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo,
                                         TWithoutSequence)
    : m_pAppearanceType(&appearanceType)
    , m_InstanceID(g_NextInstanceID.fetch_add(1, std::memory_order_relaxed))
    , m_AnimationInfo(animationInfo)
{
}

TAppearanceInstance::~TAppearanceInstance() = default;

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstance::currentSpriteInfo() const
{
    return m_pSpriteSequence ? m_pSpriteSequence->currentSpriteInfo() : noSpriteInfo();
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstance::firstSpriteInfo() const
{
    return m_pSpriteSequence ? m_pSpriteSequence->firstSpriteInfo() : noSpriteInfo();
}

bool TAppearanceInstance::updateAnimation(std::int64_t time)
{
    return m_pSpriteSequence ? m_pSpriteSequence->updateAnimation(time) : false;
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::shiftExtent() const
{
    // The shift is shared by the type, the elevation is this instance's: shift 8, 8 with elevation
    // 16 gives (8, 8, 16). It reads the field, so overriding elevation() alone does not change the
    // result.
    return worldmap::TWorldMapSubfieldExtent(m_pAppearanceType->shiftX(), m_pAppearanceType->shiftY(), m_Elevation);
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::displacement() const
{
    return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

void TAppearanceInstance::setPattern(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    // The pattern is not remembered here, so a sequence set later needs another call.
    if (!m_pSpriteSequence)
        return;
    const TAppearanceType& type = *m_pAppearanceType;
    m_pSpriteSequence->updateSpriteInfos(x, y, z, &m_AnimationInfo, type.isReverseAddonsEast(),
                                         type.isReverseAddonsWest(), type.isReverseAddonsNorth(),
                                         type.isReverseAddonsSouth(), true);
}

void TWorldMapAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                                                  std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    // The virtual getters let a subclass's displacement or sprite info reach the record. Records
    // are appended; the vector is not cleared.
    drawInfos.emplace_back(&appearanceType(), currentSpriteInfo(), field, shiftExtent(), displacement(), 0,
                           isCreatureAppearance() ? 1 : 0);
}

} // namespace orvan::appearances
