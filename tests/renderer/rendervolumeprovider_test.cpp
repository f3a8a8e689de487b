// The render volume: the viewport's volume cut to the floors drawn, from the
// first visible floor (a roof over the player hides those above) or the
// default top floor, shifted so the floors above line up with the player's.
#include "renderer/rendervolumeprovider.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "instances/appearanceinstance.h"
#include "support/appearancetypebuilder.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

using namespace orvan::worldmap;
using orvan::renderer::TRenderVolumeProvider;

namespace {

TWorldMapCuboid expectedVolume(const TWorldMapViewport& viewport, qint32 topFloor)
{
    const TWorldMapCuboid cut = viewport.getVolume().wholeFloors(topFloor, 16 - topFloor);
    const qint32 shift = viewport.getCenterCoordinate().getZ() - cut.highestTopLeftCoordinate.getZ();
    return TWorldMapCuboid(cut.highestTopLeftCoordinate + TWorldMapExtent(shift, shift, 0), cut.extent);
}

} // namespace

TEST(RenderVolumeProvider, FloorsFromTheFirstVisibleOrTheDefaultTop)
{
    auto pViewport = std::make_shared<TWorldMapViewport>();
    auto pStorage =
        std::make_shared<TWorldMapStorage>(std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(),
                                           std::make_shared<orvan::testsupport::TSettableClockService>(0));
    TRenderVolumeProvider provider(pViewport, pStorage);
    EXPECT_TRUE(provider.isLimitedToVisibleFloors());
    EXPECT_EQ(provider.getRenderVolume(), TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(1, 1, 1)));

    pViewport->setCenterCoordinate({100, 100, 7});
    pStorage->setStoredVolume(fullMapAreaForPosition({100, 100, 7}));
    provider.updateRenderVolume();
    EXPECT_EQ(provider.getRenderVolume(), expectedVolume(*pViewport, 0));
    EXPECT_EQ(provider.getVisibleFloor(), 7);

    // A roof over the player: only floor 7 and below.
    orvan::test::TAppearanceTypeBuilder builder(orvan::appearances::EAppearanceKind::Object, 100);
    builder.flags().mutable_bank()->set_waypoints(100);
    const orvan::appearances::TAppearanceType roof = builder.build();
    pStorage->getOrCreateField({101, 101, 6})
        ->setAppearanceInstances({std::make_shared<orvan::appearances::TObjectAppearanceInstance>(
            roof, orvan::appearances::TAnimationInfo{})});
    provider.updateRenderVolume();
    const TWorldMapCuboid underRoof = provider.getRenderVolume();
    EXPECT_EQ(underRoof, expectedVolume(*pViewport, 7));
    EXPECT_EQ(underRoof.highestTopLeftCoordinate.getZ(), 7);

    // Not limited: the default top floor again, at once.
    provider.setLimitToVisibleFloors(false);
    EXPECT_EQ(provider.getRenderVolume(), expectedVolume(*pViewport, 0));

    // Underground two floors up, never above floor 8.
    for (const auto& [floor, top] : {std::pair{10, 8}, std::pair{9, 8}, std::pair{15, 13}}) {
        pViewport->setCenterCoordinate({100, 100, floor});
        provider.updateRenderVolume();
        EXPECT_EQ(provider.getRenderVolume(), expectedVolume(*pViewport, top)) << floor;
    }
}
