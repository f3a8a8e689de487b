// The sprite layout and animation of one frame group: pattern sizes, layers,
// the sprites of every phase, the bounding boxes per direction and the phase
// timing. Built once from the appearances file and then only read and copied;
// copies share the sprite records.
#pragma once

#include "sprites/spritefromspritesheetinfo.h"

#include <QRect>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::protobuf::appearances {
class SpriteInfo;
}

namespace orvan::sprites {
class TSpritesheetsMetadataManager;
}

namespace shared {
class TRandomNumberGenerator;
}

namespace orvan::appearances {

struct TFrameGroupAnimation
{
    enum ELoopType : std::int32_t {
        LoopInfinite = 0,
        LoopPingPong = 1,
        LoopCounted = 2,
    };

    // The duration of one phase, drawn from its minimum and maximum unless the
    // durations are fixed. Throws std::out_of_range for a phase index at or
    // beyond the number of phases.
    std::int64_t phaseDuration(std::size_t phaseIndex,
                               const std::shared_ptr<::shared::TRandomNumberGenerator>& pRandom) const;
    // A phase of exactly this duration, for animations made at run time.
    void addPhase(std::int64_t duration);

    bool operator==(const TFrameGroupAnimation& other) const;
    bool operator!=(const TFrameGroupAnimation& other) const { return !(*this == other); }

    // Minimum and maximum duration per phase, in milliseconds.
    std::vector<std::pair<std::int64_t, std::int64_t>> m_Phases;
    std::int32_t m_LoopType = LoopInfinite;
    // Meaningful for the counted loop type only.
    std::uint32_t m_LoopCount = 0;
    std::uint32_t m_DefaultStartPhase = 0;
    bool m_RandomStartPhase = false;
    bool m_Synchronised = false;
    bool m_FixedPhaseDurations = true;
    std::int64_t m_TotalMinimumDuration = 0;
    std::int64_t m_TotalMaximumDuration = 0;
};

class TAppearanceTypeSpritesInfo
{
public:
    // The empty layout: one pattern position, one layer, nothing else.
    TAppearanceTypeSpritesInfo() = default;
    TAppearanceTypeSpritesInfo(std::uint32_t patternWidth, std::uint32_t patternHeight, std::uint32_t patternDepth,
                               std::uint32_t layers, std::vector<QRect> boundingBoxes,
                               std::vector<sprites::TSpriteFromSpritesheetInfoPointer> sprites, bool isAnimated,
                               bool isOpaque, TFrameGroupAnimation animation);

    // The layout that stands in for a frame group whose pattern does not fit
    // its sprites: the empty layout with one empty sprite of id 0.
    static const TAppearanceTypeSpritesInfo& fallback();

    std::uint32_t patternWidth() const { return m_PatternWidth; }
    std::uint32_t patternHeight() const { return m_PatternHeight; }
    std::uint32_t patternDepth() const { return m_PatternDepth; }
    std::uint32_t layers() const { return m_Layers; }
    const std::vector<sprites::TSpriteFromSpritesheetInfoPointer>& sprites() const { return m_Sprites; }
    bool isAnimated() const { return m_IsAnimated; }
    bool isOpaque() const { return m_IsOpaque; }
    const TFrameGroupAnimation& animation() const { return m_Animation; }
    // Replaces the animation only; the sprites stay shared.
    void setAnimation(TFrameGroupAnimation animation) { m_Animation = std::move(animation); }

    // Width × height × depth × layers in 64 bits; a product that does not fit
    // in 64 bits gives the largest value, which the appearance type treats as
    // a pattern that fits no sprite list.
    std::uint64_t patternProduct() const;
    // Sprite count divided by the pattern product; 0 when the product is 0.
    std::uint64_t phaseCount() const;

    // The record at (((phase × depth + z) × height + y) × width + x) × layers
    // + layer, or an empty pointer when that index is not below the sprite
    // count.
    sprites::TSpriteFromSpritesheetInfoPointer sprite(std::uint32_t x, std::uint32_t y, std::uint32_t z,
                                                      std::uint32_t layer, std::uint64_t phase) const;
    // Layer 0 of one pattern position in every phase; a missing record is
    // replaced by the shared default record (id 0, no sheet, empty rectangle).
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> spritesOfAllPhases(std::uint32_t x, std::uint32_t y,
                                                                               std::uint32_t z) const;

    // The number of boxes a direction index below which has its own box: the
    // boxes of the file, padded up to the pattern width for a layout built
    // from the file.
    std::uint64_t boundingBoxCount() const;
    // The box of a direction: a stored box, the default box of the file's
    // layout below the pattern width, else (0, 0) with the size of the first
    // sprite (32 × 32 without sprites).
    QRect boundingBox(std::uint64_t direction) const;
    // The boxes the file gave, without the padding.
    const std::vector<QRect>& storedBoundingBoxes() const { return m_BoundingBoxes; }

    bool operator==(const TAppearanceTypeSpritesInfo& other) const;
    bool operator!=(const TAppearanceTypeSpritesInfo& other) const { return !(*this == other); }

private:
    friend TAppearanceTypeSpritesInfo
    createSpritesInfo(const orvan::protobuf::appearances::SpriteInfo& spriteInfo,
                      const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata);

    std::uint32_t m_PatternWidth = 1;
    std::uint32_t m_PatternHeight = 1;
    std::uint32_t m_PatternDepth = 1;
    std::uint32_t m_Layers = 1;
    std::vector<QRect> m_BoundingBoxes;
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> m_Sprites;
    bool m_IsAnimated = false;
    bool m_IsOpaque = false;
    TFrameGroupAnimation m_Animation;
    // A layout from the file answers every direction below the pattern width
    // that has no box of its own with this box. Kept as one box, not as
    // copies: the pattern width is a file value of up to 2^32 − 1.
    bool m_PadsWithDefaultBox = false;
    QRect m_DefaultBoundingBox;
};

// The sprite records of the file's sprite ids, in order, placed by the
// spritesheet that holds each id.
std::vector<sprites::TSpriteFromSpritesheetInfoPointer>
createSprites(const orvan::protobuf::appearances::SpriteInfo& spriteInfo,
              const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata);

// The layout of a file's SpriteInfo. Never throws for bad data; whether the
// pattern fits the sprites is checked by the appearance type.
TAppearanceTypeSpritesInfo createSpritesInfo(const orvan::protobuf::appearances::SpriteInfo& spriteInfo,
                                             const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata);

} // namespace orvan::appearances
