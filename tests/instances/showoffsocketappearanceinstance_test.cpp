/*
 * Checks the draw infos a show-off socket produces for itself, its mount and its outfit, and how
 * it passes animation time on to them. The fixture gives the three types different shifts and
 * sprite ranges, so an expected extent or id tells which type it came from. The first two numbers
 * of an extent are a shift plus, on a shown socket, its lift; the third is the elevation set on
 * the socket.
 */
#include "instances/showoffsocketappearanceinstance.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "instances/outfitappearanceinstance.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

using test::TAppearanceTypeBuilder;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldExtent;

constexpr std::uint32_t socketSprite = 1001;
constexpr std::uint32_t outfitSprite = 2001;
constexpr std::uint32_t mountSprite = 3001;

std::uint32_t spriteIdOf(const std::shared_ptr<IAppearanceInstanceSpriteInfo>& pInfo)
{
    const auto* pSpritesheetInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
    return pSpritesheetInfo ? pSpritesheetInfo->spriteId() : 0;
}

// Four directions, unmounted and mounted (pattern z), with a shift.
TAppearanceType makeOutfitType(std::uint16_t id, std::uint32_t firstSprite, std::uint32_t shift)
{
    TAppearanceTypeBuilder builder(EAppearanceKind::Outfit, id);
    builder.group(EFrameGroup::Idle).pattern(4, 1, 2).firstSprite(firstSprite);
    // The moving group starts 100 ids later, so drawing a walking sprite by mistake would show:
    // the mount facing south is 3003 when idle and 3103 when moving.
    builder.group(EFrameGroup::Moving).pattern(4, 1, 2).firstSprite(firstSprite + 100);
    builder.flags().mutable_shift()->set_x(shift);
    builder.flags().mutable_shift()->set_y(shift);
    return builder.build();
}

// An outfit that counts its animation updates.
class TCountingOutfit : public TOutfitAppearanceInstance
{
public:
    using TOutfitAppearanceInstance::TOutfitAppearanceInstance;
    // Counts, then does the normal work, so the socket sees a plain outfit while the test sees
    // whether the call arrived.
    bool updateAnimation(std::int64_t time) override
    {
        ++m_Updates;
        return TOutfitAppearanceInstance::updateAnimation(time);
    }
    int m_Updates = 0;
};

// The draw infos point at the socket's type, so the types are members here and outlive the sockets
// made in the test bodies.
class ShowOffSocketTest : public ::testing::Test
{
protected:
    ShowOffSocketTest()
    {
        TAppearanceTypeBuilder builder(EAppearanceKind::Object, 4000);
        builder.pattern(1, 1).firstSprite(socketSprite).phases({{100, 100}, {100, 100}}).synchronised();
        builder.flags().mutable_height()->set_elevation(8);
        // An unset y reads as 0, which gives the extent (2, 0, 0) expected for a shown socket.
        builder.flags().mutable_shift()->set_x(2);
        builder.flags().set_show_off_socket(true);
        m_SocketType = builder.build();
    }

    std::vector<TAppearanceInstanceDrawInfo> drawInfos(const TShowOffSocketAppearanceInstance& socket) const
    {
        std::vector<TAppearanceInstanceDrawInfo> infos;
        socket.appendDrawInfos(m_Field, infos);
        return infos;
    }

    std::shared_ptr<TCountingOutfit> makeOutfit(const TAppearanceType& type) const
    {
        return std::make_shared<TCountingOutfit>(type, std::uint8_t{2}, TAnimationInfo{});
    }

    TAppearanceType m_SocketType;
    const TAppearanceType m_OutfitType = makeOutfitType(600, outfitSprite, 4);
    const TAppearanceType m_MountType = makeOutfitType(601, mountSprite, 16);
    const TWorldMapCoordinate m_Field{200, 300, 7};
};

TEST_F(ShowOffSocketTest, HiddenSocketDrawsOnlyMountAndOutfit)
{
    const auto pOutfit = makeOutfit(m_OutfitType);
    // Pattern z 1 selects the outfit's mounted row; the mount itself stays in row 0 and so shows
    // 3001 + 2.
    pOutfit->setLook(2, 2, 1, false);
    TShowOffSocketAppearanceInstance socket(m_SocketType, false, pOutfit, makeOutfit(m_MountType));
    socket.setElevation(5);

    const auto infos = drawInfos(socket);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].m_DrawnPart, 1);
    EXPECT_EQ(infos[1].m_DrawnPart, 2);
    // Mount and outfit share one extent: the outfit's own shift of 4 gives way to the mount's 16,
    // which keeps the two together.
    for (const TAppearanceInstanceDrawInfo& info : infos) {
        EXPECT_EQ(info.m_Field, m_Field);
        EXPECT_EQ(info.m_PartOfCreature, 0);
        EXPECT_EQ(info.m_pAppearanceType, &m_SocketType);
        // The mount's shift, the socket's elevation, no lift.
        EXPECT_EQ(info.m_FirstExtent, TWorldMapSubfieldExtent(16, 16, 5));
        EXPECT_EQ(info.m_SecondExtent, TWorldMapSubfieldExtent());
    }
    EXPECT_EQ(spriteIdOf(infos[0].m_pSpriteInfo), mountSprite + 2);
    EXPECT_EQ(spriteIdOf(infos[1].m_pSpriteInfo), test::builderSpriteID(outfitSprite, 4, 1, 2, 1, 2, 0, 1, 0, 0))
        << "facing south, mounted";
    EXPECT_EQ(pOutfit->patternZ(), 1);
}

TEST_F(ShowOffSocketTest, ShownSocketLiftsWhatStandsOnIt)
{
    TShowOffSocketAppearanceInstance socket(m_SocketType, true, makeOutfit(m_OutfitType), nullptr);
    const auto infos = drawInfos(socket);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].m_DrawnPart, 0);
    EXPECT_EQ(spriteIdOf(infos[0].m_pSpriteInfo), socketSprite);
    EXPECT_EQ(infos[0].m_FirstExtent, TWorldMapSubfieldExtent(2, 0, 0)) << "the socket's own shift";
    EXPECT_EQ(infos[1].m_DrawnPart, 2);
    // The lift of 8 goes to x and y, not to the third number, and the socket's own shift of 2 is
    // not passed on: 4 + 8 = 12.
    EXPECT_EQ(infos[1].m_FirstExtent, TWorldMapSubfieldExtent(4 + 8, 4 + 8, 0)) << "outfit shift plus the lift";
}

TEST_F(ShowOffSocketTest, SocketWithoutOutfitDrawsItsMountUnshifted)
{
    TShowOffSocketAppearanceInstance socket(m_SocketType, true, nullptr, makeOutfit(m_MountType));
    // The mount's shift counts only while there is an outfit. Without one the shift is zero, so
    // the mount ends at 0 + 8 and not at 16 + 8.
    EXPECT_EQ(socket.creatureShiftExtent(), TWorldMapSubfieldExtent());
    const auto infos = drawInfos(socket);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].m_DrawnPart, 1);
    EXPECT_EQ(infos[1].m_FirstExtent, TWorldMapSubfieldExtent(8, 8, 0)) << "only the lift";

    TShowOffSocketAppearanceInstance empty(m_SocketType, false, nullptr, nullptr);
    EXPECT_TRUE(drawInfos(empty).empty());
}

TEST_F(ShowOffSocketTest, AnimationStopsAtTheFirstChange)
{
    const auto pOutfit = makeOutfit(m_OutfitType);
    const auto pMount = makeOutfit(m_MountType);
    TShowOffSocketAppearanceInstance socket(m_SocketType, true, pOutfit, pMount);

    // The socket runs from time 0 in 100 ms phases; its outfits do not animate.
    EXPECT_TRUE(socket.updateAnimation(150));
    EXPECT_EQ(pOutfit->m_Updates, 0) << "advanced at the next call";
    EXPECT_EQ(pMount->m_Updates, 0);
    // At 160 the socket is still in the phase it entered at 150, so the call goes on to both
    // outfits. Each has a single phase and reports no change, which makes the whole result false.
    EXPECT_FALSE(socket.updateAnimation(160));
    EXPECT_EQ(pOutfit->m_Updates, 1);
    EXPECT_EQ(pMount->m_Updates, 1);
}

} // namespace
} // namespace orvan::appearances
