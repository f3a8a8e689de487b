// The protocol outfit as the client draws it: widths, the colour limit after
// the cut to one byte, the add-on bits and the object look.
#include "protocol/converters/outfitconverter.h"

#include "protobuf/protocol/worldtypes.pb.h"

#include <gtest/gtest.h>

namespace orvan::protocol {
namespace {

namespace pp = ::orvan::protobuf::protocol;

TEST(OutfitConverter, EmptyOutfitGivesTheZeroValue)
{
    EXPECT_EQ(toClientOutfit(pp::Outfit()), TClientOutfit());
    // A colour message without fields is the same as none.
    pp::Outfit outfit;
    outfit.set_outfit_id(128);
    outfit.mutable_colors();
    const TClientOutfit result = toClientOutfit(outfit);
    EXPECT_EQ(result.m_OutfitID, 128);
    EXPECT_EQ(result.m_Head, 0);
    EXPECT_EQ(result.m_Detail, 0);
}

TEST(OutfitConverter, ColoursAreCutToOneByteThenLimited)
{
    struct TCase
    {
        std::uint32_t value;
        std::uint8_t expected;
    };
    // 300 is 44 in its low byte, which is in range; 140 and 0x1FF are not.
    const TCase cases[] = {{0, 0}, {21, 21}, {133, 133}, {134, 133}, {140, 133}, {255, 133}, {300, 44}, {0x1FF, 133}};
    for (const TCase& c : cases) {
        pp::Outfit outfit;
        outfit.mutable_colors()->set_head(c.value);
        outfit.mutable_colors()->set_torso(c.value);
        outfit.mutable_colors()->set_legs(c.value);
        outfit.mutable_colors()->set_detail(c.value);
        const TClientOutfit result = toClientOutfit(outfit);
        EXPECT_EQ(result.m_Head, c.expected) << c.value;
        EXPECT_EQ(result.m_Torso, c.expected) << c.value;
        EXPECT_EQ(result.m_Legs, c.expected) << c.value;
        EXPECT_EQ(result.m_Detail, c.expected) << c.value;
    }
}

TEST(OutfitConverter, FieldsKeepTheirPlaces)
{
    pp::Outfit outfit;
    outfit.set_outfit_id(0x10081); // low 16 bits: 129
    outfit.mutable_colors()->set_head(1);
    outfit.mutable_colors()->set_torso(2);
    outfit.mutable_colors()->set_legs(3);
    outfit.mutable_colors()->set_detail(4);
    outfit.set_addons(0x102); // low byte 2: the second add-on only
    const TClientOutfit result = toClientOutfit(outfit);
    EXPECT_EQ(result.m_OutfitID, 129);
    EXPECT_EQ(result.m_Head, 1);
    EXPECT_EQ(result.m_Torso, 2);
    EXPECT_EQ(result.m_Legs, 3);
    EXPECT_EQ(result.m_Detail, 4);
    EXPECT_FALSE(result.m_FirstAddon);
    EXPECT_TRUE(result.m_SecondAddon);
    EXPECT_FALSE(result.m_IsObjectOutfit);
}

TEST(OutfitConverter, ObjectTypeReplacesTheLookType)
{
    pp::Outfit outfit;
    outfit.set_outfit_id(129);
    outfit.set_object_type_id(0x20007);
    outfit.set_addons(1);
    const TClientOutfit result = toClientOutfit(outfit);
    EXPECT_EQ(result.m_OutfitID, 7);
    EXPECT_TRUE(result.m_IsObjectOutfit);
    EXPECT_TRUE(result.m_FirstAddon);

    // An object type of 0 still counts: present is what matters.
    pp::Outfit zero;
    zero.set_outfit_id(129);
    zero.set_object_type_id(0);
    EXPECT_EQ(toClientOutfit(zero).m_OutfitID, 0);
    EXPECT_TRUE(toClientOutfit(zero).m_IsObjectOutfit);
}

} // namespace
} // namespace orvan::protocol
