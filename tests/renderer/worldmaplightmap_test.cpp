// The frame's light map over a hand-made storage: three floors (6 to 8) seen
// from floor 7, ground with and without translucency, a light one floor
// below, lit creatures and the repair of a first column that lies outside the
// stored volume, lamps that may hang; the expected cells are computed here
// from the formulas. Also the light levels the picker and the HUDs read, and
// no map without light effects or under the software renderer.
#include "renderer/worldmaprenderprovider.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "renderer/rendervolumeprovider.h"
#include "shared/clock/clockservice.h"
#include "shared/color/eightbitcolor.h"
#include "support/appearancetypebuilder.h"
#include "support/settableclockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

using namespace orvan::worldmap;
using orvan::appearances::EAppearanceKind;
using orvan::appearances::TAppearanceType;
using orvan::config::EClientOption;
namespace pa = ::orvan::protobuf::appearances;

namespace {

struct TRgb
{
    double r;
    double g;
    double b;
};

TRgb rgbOf(const QColor& c)
{
    return {c.redF(), c.greenF(), c.blueF()};
}

TRgb scaled(const TRgb& c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

TRgb larger(const TRgb& a, const TRgb& b)
{
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b)};
}

// The strength of a light of intensity n at a squared distance.
double lightValue(int n, double distanceSquared)
{
    const double radius = 32.0 * n;
    if (distanceSquared >= radius * radius)
        return 0.0;
    return std::min(1.0, (radius - std::sqrt(distanceSquared)) / 32.0 / 5.0);
}

class WorldMapLightMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pStorage->setHorizontalMargins(0, 0);
        m_pStorage->setVerticalMargins(0, 0);
        // Stored: x, y from 90, floors 6 to 8.
        m_pStorage->setStoredVolume(TWorldMapCuboid({90, 90, 6}, TWorldMapExtent(20, 20, 3)));
        m_pViewport->setCenterCoordinate({100, 92, 7});
        // Drawn: six by five fields from (96, 90, 6), floors 6 to 8; the map's
        // origin is (95, 89, 7).
        m_pVolume->setRenderVolume(TWorldMapCuboid({96, 90, 6}, TWorldMapExtent(6, 5, 3)));
        m_pAmbient->setAmbientLight({255, QColor(60, 120, 180)});
        m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
        m_pOptions->setFloatOption(EClientOption::lightAmbientLevel, 0.0f);
        m_pOptions->setFloatOption(EClientOption::lightLevelSeparatorLevel, 0.5f);
        m_pOptions->setFloatOption(EClientOption::lightAttenuationCloudsIndoor, 1.0f);
    }

    const TAppearanceType& groundType(bool translucent, std::uint8_t brightness = 0)
    {
        orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, m_NextId++);
        builder.flags().mutable_bank()->set_waypoints(100);
        builder.flags().set_translucent(translucent);
        if (brightness != 0) {
            builder.flags().mutable_light()->set_brightness(brightness);
            builder.flags().mutable_light()->set_color(215);
        }
        m_Types.push_back(builder.build());
        return m_Types.back();
    }
    void putGround(const TWorldMapCoordinate& q, const TAppearanceType& type)
    {
        auto pField = m_pStorage->getOrCreateField(q);
        ASSERT_NE(pField, nullptr) << q;
        pField->setAppearanceInstances({std::make_shared<orvan::appearances::TObjectAppearanceInstance>(
            type, orvan::appearances::TAnimationInfo{})});
    }
    // Cell (i, j) of the map, read through floor 7.
    TRgb cell(int i, int j) { return rgbOf(m_Provider.lightMap()->colorAt({95 + i, 89 + j, 7})); }

    std::deque<TAppearanceType> m_Types;
    std::uint16_t m_NextId = 100;
    std::shared_ptr<TWorldMapStorage> m_pStorage =
        std::make_shared<TWorldMapStorage>(std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(),
                                           std::make_shared<orvan::testsupport::TSettableClockService>(0));
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<orvan::renderer::TRenderVolumeProvider> m_pVolume =
        std::make_shared<orvan::renderer::TRenderVolumeProvider>(m_pViewport, m_pStorage);
    std::shared_ptr<TAmbientLightStorage> m_pAmbient = std::make_shared<TAmbientLightStorage>(10200);
    std::shared_ptr<orvan::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<orvan::creatures::TCreatureStorage>();
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    TWorldMapRenderProvider m_Provider{m_pVolume, m_pStorage, m_pCreatures, m_pAmbient, nullptr, m_pOptions, nullptr};
};

TEST_F(WorldMapLightMapTest, FloorsTranslucentGroundALightBelowAndTheEdgeRepair)
{
    const TAppearanceType& plain = groundType(false);
    const TAppearanceType& glass = groundType(true);
    const TAppearanceType& lamp = groundType(false, 3);
    // Floor 8 is ground everywhere; its field under cell (3, 2) holds a lamp.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            putGround({94 + i, 88 + j, 8}, (i == 3 && j == 2) ? lamp : plain);
    // Floor 7: no ground in column 0 and at cell (3, 2); glass at (4, 2).
    for (int j = 0; j < 5; ++j) {
        for (int i = 1; i < 6; ++i) {
            if (i == 3 && j == 2)
                continue;
            putGround({95 + i, 89 + j, 7}, (i == 4 && j == 2) ? glass : plain);
        }
    }
    m_Provider.updateFrame();
    const auto pMap = m_Provider.lightMap();
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->coordinate(), TWorldMapCoordinate(95, 89, 7));
    ASSERT_EQ(pMap->width(), 6);
    ASSERT_EQ(pMap->height(), 5);

    const TRgb ambient = rgbOf(QColor(60, 120, 180));
    const QColor lampColor = orvan::shared::createColorFromEightBitRGB(215);
    const TRgb lampRgb = rgbOf(lampColor);
    // The lamp lies at the north-west corner of cell (3, 2) as floor 7 sees it.
    const auto fromLamp = [&](int i, int j) {
        const double dx = 32.0 * (i - 3);
        const double dy = 32.0 * (j - 2);
        return scaled(lampRgb, lightValue(3, dx * dx + dy * dy));
    };
    const double separator = 0.5;
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 6; ++i) {
            const TRgb below = scaled(larger(ambient, fromLamp(i, j)), separator);
            TRgb expected = ambient;
            if (i == 3 && j == 2)
                expected = below;
            else if (i == 4 && j == 2)
                expected = larger(scaled(below, separator), ambient);
            // Column 0 lies outside what the storage holds and repeats
            // column 1.
            if (i == 0)
                expected = ambient;
            const TRgb actual = cell(i, j);
            EXPECT_NEAR(actual.r, expected.r, 1e-3) << i << "," << j;
            EXPECT_NEAR(actual.g, expected.g, 1e-3) << i << "," << j;
            EXPECT_NEAR(actual.b, expected.b, 1e-3) << i << "," << j;
        }
    }
    // The first row lies inside the stored volume: the field above has no
    // ground there only in column 0.
    EXPECT_EQ(m_Provider.lightLevelAtField({95 + 3, 89 + 2, 7}), pMap->lightnessAt({98, 91, 7}));
    EXPECT_EQ(m_Provider.lightLevelAtSubfield({32 * 98 + 10, 32 * 91, 7}),
              pMap->interpolatedLightnessAt({32 * 98 + 10, 32 * 91, 7}));
}

// Translucent ground lets the light of the floor below through, darkened
// twice by the level separator: once on reaching the current floor, once
// through the ground.
TEST_F(WorldMapLightMapTest, TranslucentGroundLetsTheLightBelowThrough)
{
    m_pAmbient->setAmbientLight({0, QColor(Qt::black)});
    m_pAmbient->advance(10200);
    ASSERT_EQ(m_pAmbient->getEffectiveAmbientColor(), QColor(0, 0, 0));
    const TAppearanceType& plain = groundType(false);
    const TAppearanceType& lamp = groundType(false, 7);
    const TAppearanceType& glass = groundType(true);
    // Floor 8 under cell (i, j) is (94 + i, 88 + j); the lamp lights cell
    // (4, 2) fully.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            putGround({94 + i, 88 + j, 8}, (i == 4 && j == 2) ? lamp : plain);
    putGround({95 + 4, 89 + 2, 7}, glass);
    putGround({95 + 5, 89 + 2, 7}, plain);
    m_Provider.updateFrame();
    ASSERT_NE(m_Provider.lightMap(), nullptr);
    EXPECT_NEAR(cell(4, 2).r, 0.25, 1e-2);
    EXPECT_NEAR(cell(4, 2).b, 0.25, 1e-2);
    EXPECT_NEAR(cell(5, 2).r, 0.0, 1e-3);
}

// Seen from below ground, the daylight falls through translucent ground of
// floor 7 onto the field beneath it; the rest of floor 8 lies in the dark.
TEST_F(WorldMapLightMapTest, DaylightFallsThroughTranslucentGroundOntoFloorEight)
{
    m_pViewport->setCenterCoordinate({100, 92, 8});
    const TAppearanceType& plain = groundType(false);
    const TAppearanceType& glass = groundType(true);
    // The map's origin is (94, 88, 8): floor 8's (94 + i, 88 + j) is cell (i, j).
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            putGround({94 + i, 88 + j, 8}, plain);
    putGround({94 + 3, 88 + 2, 7}, glass);
    m_Provider.updateFrame();
    const auto pMap = m_Provider.lightMap();
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(pMap->coordinate(), TWorldMapCoordinate(94, 88, 8));
    const TRgb lit = rgbOf(pMap->colorAt({97, 90, 8}));
    const TRgb ambient = rgbOf(QColor(60, 120, 180));
    EXPECT_NEAR(lit.r, ambient.r, 1e-3);
    EXPECT_NEAR(lit.b, ambient.b, 1e-3);
    const TRgb dark = rgbOf(pMap->colorAt({98, 90, 8}));
    EXPECT_NEAR(dark.r + dark.g + dark.b, 0.0, 1e-3);
}

TEST_F(WorldMapLightMapTest, CreaturesGiveLight)
{
    const TAppearanceType& plain = groundType(false);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            putGround({95 + i, 89 + j, 7}, plain);
    orvan::test::TAppearanceTypeBuilder outfitBuilder(EAppearanceKind::Outfit, 130);
    m_Types.push_back(outfitBuilder.build());
    const TAppearanceType& outfit = m_Types.back();
    const auto place = [&](std::uint32_t id, const TWorldMapCoordinate& q) {
        auto pCreature = orvan::creatures::TCreature::create(id);
        // Only what is drawn gives light.
        pCreature->setOutfitInstance(std::make_shared<orvan::appearances::TOutfitAppearanceInstance>(
            outfit, orvan::creatures::NORTH, orvan::appearances::TAnimationInfo{}));
        pCreature->setPosition(q.getX(), q.getY(), q.getZ());
        m_pStorage->placeCreature(pCreature->placeholderInstance(), q);
        m_pCreatures->addCreature(pCreature);
        return pCreature;
    };
    // The own character without light of its own gets (2, white); a monster
    // with a light of its own keeps it; one without gives none.
    auto pOwn = place(1, {96, 90, 7});
    pOwn->markAsOwnCharacter();
    m_pCreatures->setPlayerId(1);
    auto pMonster = place(2, {99, 92, 7});
    pMonster->setLight({4, QColor(255, 0, 0)});
    place(3, {100, 89, 7});
    // A fiendish monster with a faint light of its own shows white.
    auto pFiendish = place(4, {97, 93, 7});
    pFiendish->setLight({1, QColor(255, 0, 0)});
    pFiendish->addOtherIcon(
        orvan::creatures::TCreatureIcon(std::in_place_index<1>, orvan::creatures::CREATUREICON_FIENDISH_MONSTER), 0);
    m_Provider.updateFrame();
    ASSERT_NE(m_Provider.lightMap(), nullptr);
    // Over the ambient (60, 120, 180): white 0.4 and red 0.8 where they stand.
    const TRgb ambient = rgbOf(QColor(60, 120, 180));
    EXPECT_NEAR(cell(1, 1).r, lightValue(2, 0), 1e-3);
    EXPECT_NEAR(cell(1, 1).g, ambient.g, 1e-3);
    EXPECT_NEAR(cell(4, 3).r, lightValue(4, 0), 1e-3);
    EXPECT_NEAR(cell(4, 3).g, ambient.g, 1e-3);
    // Where the creature without light stands, the monster's red is weaker
    // than the ambient's.
    EXPECT_NEAR(cell(5, 0).r, ambient.r, 1e-3);
    EXPECT_NEAR(cell(2, 4).r, lightValue(2, 0), 1e-3);
    EXPECT_NEAR(cell(2, 4).g, ambient.g, 1e-3);
}

// A mount that gives light lights its rider's field, but only while the
// creature rides it.
TEST_F(WorldMapLightMapTest, ALitMountShinesOnlyWhileRidden)
{
    const TAppearanceType& plain = groundType(false);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            putGround({95 + i, 89 + j, 7}, plain);
    orvan::test::TAppearanceTypeBuilder outfitBuilder(EAppearanceKind::Outfit, 130);
    m_Types.push_back(outfitBuilder.build());
    const TAppearanceType& outfit = m_Types.back();
    orvan::test::TAppearanceTypeBuilder mountBuilder(EAppearanceKind::Outfit, 131);
    mountBuilder.flags().mutable_light()->set_brightness(3);
    mountBuilder.flags().mutable_light()->set_color(215);
    m_Types.push_back(mountBuilder.build());
    const TAppearanceType& mount = m_Types.back();
    const auto place = [&](std::uint32_t id, const TWorldMapCoordinate& q, bool mounted) {
        auto pCreature = orvan::creatures::TCreature::create(id);
        pCreature->setOutfitInstance(std::make_shared<orvan::appearances::TOutfitAppearanceInstance>(
            outfit, orvan::creatures::NORTH, orvan::appearances::TAnimationInfo{}));
        pCreature->setMountInstance(std::make_shared<orvan::appearances::TOutfitAppearanceInstance>(
            mount, orvan::creatures::NORTH, orvan::appearances::TAnimationInfo{}));
        pCreature->setMounted(mounted);
        pCreature->setPosition(q.getX(), q.getY(), q.getZ());
        m_pStorage->placeCreature(pCreature->placeholderInstance(), q);
        m_pCreatures->addCreature(pCreature);
    };
    place(2, {96, 90, 7}, true);
    place(3, {100, 93, 7}, false);
    m_Provider.updateFrame();
    ASSERT_NE(m_Provider.lightMap(), nullptr);
    EXPECT_NEAR(cell(1, 1).g, lightValue(3, 0), 1e-3);
    EXPECT_NEAR(cell(5, 4).g, rgbOf(QColor(60, 120, 180)).g, 1e-3);
}

// A lamp that can hang gives light only while it hangs, or when it cannot
// be moved at all; lying loose on the floor it stays dark.
TEST_F(WorldMapLightMapTest, AHangableLampShinesOnlyHangingOrFixed)
{
    const TAppearanceType& plain = groundType(false);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            putGround({95 + i, 89 + j, 7}, plain);
    const auto lamp = [&](bool unmovable) -> const TAppearanceType& {
        orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, m_NextId++);
        builder.flags().set_hang(true);
        builder.flags().set_unmove(unmovable);
        builder.flags().mutable_light()->set_brightness(3);
        builder.flags().mutable_light()->set_color(215);
        m_Types.push_back(builder.build());
        return m_Types.back();
    };
    const TAppearanceType& loose = lamp(false);
    const TAppearanceType& fixed = lamp(true);
    const auto addTo = [&](const TWorldMapCoordinate& q, std::shared_ptr<orvan::appearances::TAppearanceInstance> p) {
        m_pStorage->getField(q)->insertAppearanceInstance(p);
    };
    // Hanging: the field's wall offers a hook.
    orvan::test::TAppearanceTypeBuilder wallBuilder(EAppearanceKind::Object, m_NextId++);
    wallBuilder.flags().mutable_bank()->set_waypoints(100);
    wallBuilder.flags().mutable_hook()->set_direction(orvan::protobuf::shared::HOOK_TYPE_EAST);
    m_Types.push_back(wallBuilder.build());
    putGround({96, 90, 7}, m_Types.back());
    addTo({96, 90, 7}, std::make_shared<orvan::appearances::THangableObjectAppearanceInstance>(
                           loose, orvan::appearances::TAnimationInfo{}));
    addTo({100, 90, 7}, std::make_shared<orvan::appearances::THangableObjectAppearanceInstance>(
                            loose, orvan::appearances::TAnimationInfo{}));
    addTo({98, 93, 7},
          std::make_shared<orvan::appearances::TObjectAppearanceInstance>(fixed, orvan::appearances::TAnimationInfo{}));
    m_Provider.updateFrame();
    ASSERT_NE(m_Provider.lightMap(), nullptr);
    const TRgb ambient = rgbOf(QColor(60, 120, 180));
    EXPECT_NEAR(cell(1, 1).g, lightValue(3, 0), 1e-3);
    EXPECT_NEAR(cell(3, 4).g, lightValue(3, 0), 1e-3);
    // Out of reach of both lit lamps: only the loose one could light it.
    EXPECT_NEAR(cell(5, 1).g, ambient.g, 1e-3);
}

TEST_F(WorldMapLightMapTest, NoLightMapWithoutLightEffectsOrUnderTheSoftwareRenderer)
{
    m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, false);
    m_Provider.updateFrame();
    EXPECT_EQ(m_Provider.lightMap(), nullptr);
    EXPECT_EQ(m_Provider.lightLevelAtField({98, 91, 7}), 255);
    EXPECT_EQ(m_Provider.lightLevelAtSubfield({32 * 98, 32 * 91, 7}), 255);

    m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
    const auto previous = orvan::config::activeRenderer();
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::Software);
    m_Provider.updateFrame();
    EXPECT_EQ(m_Provider.lightMap(), nullptr);
    orvan::config::setActiveRenderer(previous);
    m_Provider.updateFrame();
    EXPECT_NE(m_Provider.lightMap(), nullptr);
}

// The next frame's map reuses the last one's only while no one else holds
// it: a map a reader kept stays as that frame left it.
TEST_F(WorldMapLightMapTest, ANextFrameLeavesAHeldMapAsItWas)
{
    const TAppearanceType& lit = groundType(false, 5);
    const TAppearanceType& plain = groundType(false);
    for (int x = 96; x < 102; ++x)
        for (int y = 90; y < 95; ++y)
            putGround({x, y, 7}, plain);
    putGround({98, 91, 7}, lit);
    m_Provider.updateFrame();
    const std::shared_ptr<TLightMap> held = m_Provider.lightMap();
    ASSERT_NE(held, nullptr);
    const QImage litImage = held->toImage();

    putGround({98, 91, 7}, plain);
    m_Provider.updateFrame();
    EXPECT_NE(m_Provider.lightMap(), held);
    EXPECT_EQ(held->toImage(), litImage) << "the held map was changed";
    const QImage darkImage = m_Provider.lightMap()->toImage();
    EXPECT_NE(darkImage, litImage);

    // No one holds the map now: the next frames build into it and still
    // show what their frame has.
    const TLightMap* pReused = m_Provider.lightMap().get();
    m_Provider.updateFrame();
    EXPECT_EQ(m_Provider.lightMap().get(), pReused);
    EXPECT_EQ(m_Provider.lightMap()->toImage(), darkImage);
    putGround({98, 91, 7}, lit);
    m_Provider.updateFrame();
    EXPECT_EQ(m_Provider.lightMap()->toImage(), litImage);
}

} // namespace
