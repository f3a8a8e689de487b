// One drawable thing of the game: an appearance type paired with this thing's
// pattern position, running animation and elevation. Made by the factory and
// held by shared pointer; the world-map base adds the draw records, and
// objects are the common type of containers, the QML layer and identifiers.
#pragma once

#include "animation/animationinfo.h"
#include "animation/appearanceinstancespritesequence.h"
#include "appearances/appearanceinstancedrawinfo.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "appearances/appearancetype.h"
#include "coordinates/worldmapcoordinate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {

// Unique within the process; never reused.
using TAppearanceInstanceUniqueID = std::uint32_t;

class TWorldMapAppearanceInstance;

class TAppearanceInstance
{
public:
    // Builds the sequence over the type's frame group 0 (the idle group when
    // there is none) at pattern (0, 0, 0). Throws std::invalid_argument
    // "invalid frame group requested" for a type with neither.
    TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);
    TAppearanceInstance(const TAppearanceInstance&) = default;
    TAppearanceInstance& operator=(const TAppearanceInstance&) = delete;
    virtual ~TAppearanceInstance();

    virtual const TAppearanceType& appearanceType() const { return *m_pAppearanceType; }
    virtual const TAppearanceInstanceSpriteInfoPointer& currentSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& firstSpriteInfo() const;
    // True when anything visible changed.
    virtual bool updateAnimation(std::int64_t time);
    virtual std::uint8_t elevation() const { return m_Elevation; }
    virtual void setElevation(std::uint8_t elevation) { m_Elevation = elevation; }
    // The type's shift and the instance's elevation.
    virtual worldmap::TWorldMapSubfieldExtent shiftExtent() const;
    virtual worldmap::TWorldMapSubfieldExtent displacement() const;
    virtual bool isCreatureAppearance() const { return false; }
    virtual void setPattern(std::uint32_t x, std::uint32_t y, std::uint32_t z);
    // The instance as one the map draws, or null: the map's frame asks every
    // stored instance, which a dynamic_cast makes costly.
    virtual const TWorldMapAppearanceInstance* asWorldMapInstance() const { return nullptr; }

    TAppearanceType::ID typeId() const { return m_pAppearanceType->id(); }
    TAppearanceInstanceUniqueID instanceId() const { return m_InstanceID; }
    const TAnimationInfo& animationInfo() const { return m_AnimationInfo; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& spriteSequence() const { return m_pSpriteSequence; }
    const worldmap::TWorldMapSubfieldCoordinate& position() const { return m_Position; }

protected:
    // A pattern position to build the sequence at.
    struct TPattern
    {
        std::uint32_t m_X = 0;
        std::uint32_t m_Y = 0;
        std::uint32_t m_Z = 0;
    };
    struct TWithoutSequence
    {
        explicit TWithoutSequence() = default;
    };
    // Builds the sequence once, at the subclass's pattern: a sequence built
    // at (0, 0, 0) and rebuilt would leave its animator and infos apart from
    // the instance in memory, and a frame reads them together.
    TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo,
                        const TPattern& pattern);
    // No sequence: for subclasses that build their own.
    TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo, TWithoutSequence);

    // A frame-group layout of the type, shared with the sequence built on it.
    static std::shared_ptr<const TAppearanceTypeSpritesInfo> layoutOf(const TAppearanceType& type, EFrameGroup group);

    // Not owned: the manager's, a factory fallback or a program-wide type, all
    // of which outlive the instance.
    const TAppearanceType* m_pAppearanceType;
    worldmap::TWorldMapSubfieldCoordinate m_Position;
    // Subclasses that draw from other frame groups replace it.
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pSpriteSequence;
    std::uint8_t m_Elevation = 0;
    TAppearanceInstanceUniqueID m_InstanceID;
    TAnimationInfo m_AnimationInfo;
};

class TWorldMapAppearanceInstance : public TAppearanceInstance
{
public:
    using TAppearanceInstance::TAppearanceInstance;

    const TWorldMapAppearanceInstance* asWorldMapInstance() const override { return this; }
    // One record: the type, the current sprite info, the field, the shift
    // extent, the displacement, draw layer 0 and the creature flag.
    virtual void appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                                 std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const;
};

class TObjectAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;
};

} // namespace orvan::appearances
