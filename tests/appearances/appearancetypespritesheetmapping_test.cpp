#include "appearances/appearancetypespritesheetmapping.h"

#include "appearances/appearancetype.h"
#include "appearancestestsupport.h"

#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

using namespace test;
using sprites::TSpritesheetIDSet;

TAppearanceType
objectWithGroups(TAppearanceType::ID id,
                 std::initializer_list<std::pair<pa::FIXED_FRAME_GROUP, std::vector<std::uint32_t>>> groups)
{
    pa::Appearance appearance;
    appearance.set_id(id);
    for (const auto& [group, ids] : groups) {
        auto* pGroup = addFrameGroup(appearance, group, 1, 1, 1, 1, {});
        for (const auto spriteID : ids)
            pGroup->mutable_sprite_info()->add_sprite_id(spriteID);
    }
    return createAppearanceType(EAppearanceKind::Object, appearance, makeMetadata());
}

TEST(AppearanceTypeSpritesheetMapping, SetsOfSheetNames)
{
    struct Case
    {
        const char* why;
        TAppearanceType type;
        TSpritesheetIDSet sheets;
    };
    const Case cases[] = {
        {"every sprite outside any sheet",
         objectWithGroups(1, {{pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, {9000, 9001}}}),
         {}},
        {"two sheets, one of them twice, over two groups",
         objectWithGroups(2, {{pa::FIXED_FRAME_GROUP_OUTFIT_IDLE, {1000, 2000}},
                              {pa::FIXED_FRAME_GROUP_OUTFIT_MOVING, {1001, 9000}}}),
         {QStringLiteral("sheet-a"), QStringLiteral("sheet-b")}},
        // Only the invalid sheet's name is left out; the fallback sprite's
        // empty name is a name like any other.
        {"no frame group: the fallback layout", objectWithGroups(3, {}), {QString()}},
    };
    sprites::TAppearanceTypeSpritesheetMapping mapping;
    for (const auto& c : cases) {
        EXPECT_EQ(sprites::collectSpritesheetIDs(c.type), c.sheets) << c.why;
        mapping.addAppearanceType(c.type);
        EXPECT_EQ(mapping.getSpritesheetIDsOfAppearanceType(c.type), c.sheets) << c.why;
    }
}

TEST(AppearanceTypeSpritesheetMapping, LookupAndReplacement)
{
    sprites::TAppearanceTypeSpritesheetMapping mapping;
    const auto first = objectWithGroups(5, {{pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, {1000}}});
    const auto second = objectWithGroups(5, {{pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, {3000}}});
    EXPECT_TRUE(mapping.getSpritesheetIDsOfAppearanceType(first).empty()) << "never added";
    mapping.addAppearanceType(first);
    mapping.addAppearanceType(second);
    EXPECT_EQ(mapping.getSpritesheetIDsOfAppearanceType(first), TSpritesheetIDSet{QStringLiteral("sheet-c")});
    // Another kind with the same id is another entry.
    EXPECT_TRUE(mapping.getSpritesheetIDsOfAppearanceType(TAppearanceType(5, EAppearanceKind::Missile)).empty());

    const TAppearanceType kind4(5, static_cast<EAppearanceKind>(4));
    try {
        mapping.getSpritesheetIDsOfAppearanceType(kind4);
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
}

TEST(AppearanceTypeSpritesheetMapping, KeepsTheSheetsOfTheTypeAsAdded)
{
    sprites::TAppearanceTypeSpritesheetMapping mapping;
    auto type = objectWithGroups(7, {{pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, {1000}}});
    mapping.addAppearanceType(type);
    // Changed after it was added, before its first lookup: the mapping
    // answers with what the type drew from when it was added.
    pa::Appearance other;
    other.set_id(7);
    addFrameGroup(other, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, {})
        ->mutable_sprite_info()
        ->add_sprite_id(3000);
    type.addFrameGroup(
        EFrameGroup::Initial,
        createAppearanceType(EAppearanceKind::Object, other, makeMetadata()).frameGroup(EFrameGroup::Initial));
    ASSERT_EQ(sprites::collectSpritesheetIDs(type), TSpritesheetIDSet{QStringLiteral("sheet-c")});

    // A bare type of the same kind and id, as a released instance's count
    // gives, finds the stored set; every lookup gives the same set.
    const TAppearanceType bare(7, EAppearanceKind::Object);
    const TSpritesheetIDSet& sheets = mapping.getSpritesheetIDsOfAppearanceType(bare);
    EXPECT_EQ(sheets, TSpritesheetIDSet{QStringLiteral("sheet-a")});
    EXPECT_EQ(&mapping.getSpritesheetIDsOfAppearanceType(type), &sheets);
}

} // namespace
} // namespace orvan::appearances
