// Appearance types built in memory through the same conversion as the file's:
// pattern sizes, layers, phases (with their sprite ids), loop type and flags.
// Sprite ids are taken from one shared metadata of 1000 sheets "sheet-<k>" of
// 100 sprites of type 0 each (ids 100k + 1 to 100k + 100).
#pragma once

#include "appearances/appearancetype.h"
#include "protobuf/assets/appearances.pb.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::sprites {
class TSpritesheetsMetadataManager;
}

namespace orvan::test {

namespace pa = ::orvan::protobuf::appearances;
namespace ps = ::orvan::protobuf::shared;

// The metadata every builder places its sprites with.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> builderMetadata();
// The sheet name of a sprite id of the builder's metadata.
QString builderSheetOfSprite(std::uint32_t spriteID);

class TAppearanceTypeBuilder
{
public:
    TAppearanceTypeBuilder(appearances::EAppearanceKind kind, std::uint16_t id);

    // Starts a frame group; later calls describe it. Without a call the type
    // gets one initial group (an idle one for outfits).
    TAppearanceTypeBuilder& group(appearances::EFrameGroup group);
    TAppearanceTypeBuilder& pattern(std::uint32_t width, std::uint32_t height, std::uint32_t depth = 1);
    TAppearanceTypeBuilder& layers(std::uint32_t layers);
    // Sprite ids of the group: first, first + 1, … for every phase, position
    // and layer (default: 1001, so sheet-10).
    TAppearanceTypeBuilder& firstSprite(std::uint32_t spriteID);
    // An animation of these phases (minimum, maximum) in milliseconds.
    TAppearanceTypeBuilder& phases(std::vector<std::pair<std::uint32_t, std::uint32_t>> durations);
    // A not animated group of n phases.
    TAppearanceTypeBuilder& stillPhases(std::uint32_t count);
    TAppearanceTypeBuilder& loop(ps::ANIMATION_LOOP_TYPE loopType, std::uint32_t loopCount = 0);
    TAppearanceTypeBuilder& synchronised(bool value = true);
    TAppearanceTypeBuilder& randomStartPhase(bool value = true);
    TAppearanceTypeBuilder& defaultStartPhase(std::uint32_t phase);
    // Any flag of the file.
    pa::AppearanceFlags& flags() { return *m_Appearance.mutable_flags(); }

    pa::Appearance message() const;
    appearances::TAppearanceType build() const;

private:
    struct TGroup
    {
        appearances::EFrameGroup m_Group = appearances::EFrameGroup::Initial;
        std::uint32_t m_Width = 1;
        std::uint32_t m_Height = 1;
        std::uint32_t m_Depth = 1;
        std::uint32_t m_Layers = 1;
        std::uint32_t m_FirstSprite = 1001;
        std::uint32_t m_PhaseCount = 1;
        bool m_Animated = false;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> m_Durations;
        ps::ANIMATION_LOOP_TYPE m_LoopType = ps::ANIMATION_LOOP_TYPE_INFINITE;
        std::uint32_t m_LoopCount = 0;
        bool m_Synchronised = false;
        bool m_RandomStart = false;
        std::uint32_t m_DefaultStart = 0;
    };

    TGroup& current();

    appearances::EAppearanceKind m_Kind;
    pa::Appearance m_Appearance;
    std::vector<TGroup> m_Groups;
};

// A sprite id of a layout built with firstSprite(first): the id at phase p,
// pattern position (x, y, z) and layer l.
std::uint32_t builderSpriteID(std::uint32_t first, std::uint32_t width, std::uint32_t height, std::uint32_t depth,
                              std::uint32_t layers, std::uint32_t x, std::uint32_t y, std::uint32_t z,
                              std::uint32_t layer, std::uint32_t phase);

} // namespace orvan::test
