/*
 * Collects the description of an appearance type step by step and turns it into the protobuf
 * message from which the real conversion makes the type. The chained setters write to the last
 * frame group, which is created on first use; message() then lays out each group's sprite ids as
 * one consecutive run, and build() passes the message on with the shared sheet metadata.
 * builderSpriteID() computes the same layout backwards from a position, so the nesting order there
 * has to match the one the conversion reads.
 */
#include "support/appearancetypebuilder.h"

#include "sprites/spritesheetmetadata.h"

namespace orvan::test {

namespace {

// Together with the sheet count this gives ids 1 to 100000; a sprite id beyond that has no sheet
// in the metadata.
constexpr std::uint32_t spritesPerSheet = 100;
constexpr std::uint32_t sheetCount = 1000;

pa::FIXED_FRAME_GROUP fileGroupOf(appearances::EFrameGroup group)
{
    switch (group) {
    case appearances::EFrameGroup::Idle:
        return pa::FIXED_FRAME_GROUP_OUTFIT_IDLE;
    case appearances::EFrameGroup::Moving:
        return pa::FIXED_FRAME_GROUP_OUTFIT_MOVING;
    case appearances::EFrameGroup::Initial:
        break;
    }
    // Reached for the initial group and for a value that none of the cases names.
    return pa::FIXED_FRAME_GROUP_OBJECT_INITIAL;
}

} // namespace

std::shared_ptr<sprites::TSpritesheetsMetadataManager> builderMetadata()
{
    // Built on the first call and then shared by all callers, so a change made to it by one test
    // would be seen by the later ones.
    static const std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata = [] {
        auto pResult = std::make_shared<sprites::TSpritesheetsMetadataManager>();
        for (std::uint32_t sheet = 0; sheet < sheetCount; ++sheet) {
            // Both ends of the id range belong to the sheet: sheet 10 holds 1001 to 1100.
            pResult->addSpritesheet(
                {QStringLiteral("sheet-%1").arg(sheet), sheet * spritesPerSheet + 1, (sheet + 1) * spritesPerSheet, 0});
        }
        return pResult;
    }();
    return pMetadata;
}

QString builderSheetOfSprite(std::uint32_t spriteID)
{
    // Ids start at 1, hence the subtraction: 1100 gives 1099 / 100 = 10 and still lies on
    // sheet-10, while 1101 gives sheet-11.
    return QStringLiteral("sheet-%1").arg((spriteID - 1) / spritesPerSheet);
}

std::uint32_t builderSpriteID(std::uint32_t first, std::uint32_t width, std::uint32_t height, std::uint32_t depth,
                              std::uint32_t layers, std::uint32_t x, std::uint32_t y, std::uint32_t z,
                              std::uint32_t layer, std::uint32_t phase)
{
    // The layer runs fastest, then x, y, z and the phase. With first 1001, width 4, height and
    // depth 1 and two layers, x 2, layer 1 and phase 1 give (1 * 4 + 2) * 2 + 1 = 13, so id 1014.
    return first + (((phase * depth + z) * height + y) * width + x) * layers + layer;
}

TAppearanceTypeBuilder::TAppearanceTypeBuilder(appearances::EAppearanceKind kind, std::uint16_t id)
    : m_Kind(kind)
{
    m_Appearance.set_id(id);
}

TAppearanceTypeBuilder::TGroup& TAppearanceTypeBuilder::current()
{
    // The reference returned points into the vector and holds until the next group is added, so
    // the setters use it at once and do not keep it.
    if (m_Groups.empty()) {
        TGroup first;
        first.m_Group = m_Kind == appearances::EAppearanceKind::Outfit ? appearances::EFrameGroup::Idle : first.m_Group;
        m_Groups.push_back(first);
    }
    return m_Groups.back();
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::group(appearances::EFrameGroup group)
{
    // A new group is appended even when one of the same kind exists. Setters called before the
    // first group() have already made the default group, which then stays in front of this one.
    TGroup next;
    next.m_Group = group;
    m_Groups.push_back(next);
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::pattern(std::uint32_t width, std::uint32_t height, std::uint32_t depth)
{
    TGroup& g = current();
    g.m_Width = width;
    g.m_Height = height;
    g.m_Depth = depth;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::layers(std::uint32_t layers)
{
    current().m_Layers = layers;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::firstSprite(std::uint32_t spriteID)
{
    current().m_FirstSprite = spriteID;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::phases(std::vector<std::pair<std::uint32_t, std::uint32_t>> durations)
{
    TGroup& g = current();
    // The count is taken before the durations are moved away; afterwards the list could be empty.
    g.m_PhaseCount = static_cast<std::uint32_t>(durations.size());
    g.m_Durations = std::move(durations);
    g.m_Animated = true;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::stillPhases(std::uint32_t count)
{
    TGroup& g = current();
    g.m_PhaseCount = count;
    // Durations from an earlier phases() call stay stored, but message() leaves them out while
    // this is false.
    g.m_Animated = false;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::loop(ps::ANIMATION_LOOP_TYPE loopType, std::uint32_t loopCount)
{
    // The loop, like the synchronised and start phase settings, reaches the message only if
    // phases() has made the group animated.
    current().m_LoopType = loopType;
    current().m_LoopCount = loopCount;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::synchronised(bool value)
{
    current().m_Synchronised = value;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::randomStartPhase(bool value)
{
    current().m_RandomStart = value;
    return *this;
}

TAppearanceTypeBuilder& TAppearanceTypeBuilder::defaultStartPhase(std::uint32_t phase)
{
    current().m_DefaultStart = phase;
    return *this;
}

pa::Appearance TAppearanceTypeBuilder::message() const
{
    // Works on copies, so the builder is left as it was and can be changed and built again.
    pa::Appearance appearance = m_Appearance;
    std::vector<TGroup> groups = m_Groups;
    // Gives a type without any setter call the same default group that current() would have made.
    if (groups.empty()) {
        groups.emplace_back();
        if (m_Kind == appearances::EAppearanceKind::Outfit)
            groups.back().m_Group = appearances::EFrameGroup::Idle;
    }
    for (const TGroup& g : groups) {
        pa::FrameGroup* pGroup = appearance.add_frame_group();
        pGroup->set_fixed_frame_group(fileGroupOf(g.m_Group));
        pa::SpriteInfo* pInfo = pGroup->mutable_sprite_info();
        pInfo->set_pattern_width(g.m_Width);
        pInfo->set_pattern_height(g.m_Height);
        pInfo->set_pattern_depth(g.m_Depth);
        pInfo->set_layers(g.m_Layers);
        // One id for each combination: 4 x 1 x 1 positions, 2 layers and 3 phases make 24 ids. A
        // size or phase count of zero leaves the group without sprites.
        const std::uint32_t count = g.m_Width * g.m_Height * g.m_Depth * g.m_Layers * g.m_PhaseCount;
        for (std::uint32_t index = 0; index < count; ++index)
            pInfo->add_sprite_id(g.m_FirstSprite + index);
        // A still group gets no animation entry at all, even when it has several phases.
        if (g.m_Animated) {
            pa::SpriteAnimation* pAnimation = pInfo->mutable_animation();
            pAnimation->set_loop_type(g.m_LoopType);
            pAnimation->set_loop_count(g.m_LoopCount);
            pAnimation->set_synchronized(g.m_Synchronised);
            pAnimation->set_random_start_phase(g.m_RandomStart);
            pAnimation->set_default_start_phase(g.m_DefaultStart);
            for (const auto& [minimum, maximum] : g.m_Durations) {
                pa::SpritePhase* pPhase = pAnimation->add_sprite_phase();
                pPhase->set_duration_min(minimum);
                pPhase->set_duration_max(maximum);
            }
        }
    }
    return appearance;
}

appearances::TAppearanceType TAppearanceTypeBuilder::build() const
{
    return appearances::createAppearanceType(m_Kind, message(), builderMetadata());
}

} // namespace orvan::test
