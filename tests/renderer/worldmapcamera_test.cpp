// The world-map camera: projection of the sheared floors, zoom about the
// reference point, floor changes, dragging, visible areas and its signals.
#include "renderer/worldmapcamera.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using orvan::renderer::TWorldMapCamera;
using orvan::worldmap::TWorldMapCoordinate;
using orvan::worldmap::TWorldMapCuboid;
using orvan::worldmap::TWorldMapExtent;
using orvan::worldmap::TWorldMapSubfieldCoordinate;

// Floors are sheared against each other: a field's place on the shared plane is its x and y plus
// its floor number, in fields, so (100, 200, 7) and (101, 201, 6) both land on (107, 207). The
// expected rectangles and floor changes in these tests follow from that sum.
TEST(WorldMapCamera, ProjectsFieldsOfEveryFloorOntoTheView)
{
    TWorldMapCamera camera;
    camera.setViewportSize(480, 352);
    camera.setSubfieldPosition(TWorldMapSubfieldCoordinate(32 * 100, 32 * 200, 7));
    // The top-left field of floor 7 starts at the view's corner.
    EXPECT_EQ(camera.coordinateAtPoint(QPoint(0, 0)), TWorldMapCoordinate(100, 200, 7));
    // 3200 + 33 = 3233 and 6400 + 65 = 6465; divided by 32 and rounded down, these give field
    // (101, 202).
    EXPECT_EQ(camera.coordinateAtPoint(QPoint(33, 65)), TWorldMapCoordinate(101, 202, 7));
    EXPECT_EQ(camera.viewPointToSubfieldCoordinate(QPoint(5, 6)), TWorldMapSubfieldCoordinate(3205, 6406, 7));
    // A field one floor up lies one field further south-east on the plane.
    EXPECT_EQ(camera.mapAreaToViewRect(TWorldMapCuboid(TWorldMapCoordinate(101, 201, 6), TWorldMapExtent(2, 1, 1))),
              QRect(0, 0, 64 + 32, 32 + 32));
    // The exclusive end lies on the next floor down, one field further on.
    EXPECT_EQ(camera.mapAreaToViewRect(TWorldMapCuboid(TWorldMapCoordinate(101, 201, 7), TWorldMapExtent(2, 1, 1))),
              QRect(32, 32, 64 + 32, 32 + 32));

    const TWorldMapCuboid visible = camera.getVisibleArea();
    EXPECT_EQ(visible.highestTopLeftCoordinate, TWorldMapCoordinate(100, 200, 7));
    // The corner sits exactly on a field border, so 480 / 32 = 15 and 352 / 32 = 11 fields fit
    // with none cut off.
    EXPECT_EQ(visible.extent, TWorldMapExtent(15, 11, 1));
    // Going up two floors moves the corner to field (102, 202, 5), yet the area asked for on the
    // ground floor must still come out as it was on floor 7.
    camera.changeLayerWithIsometricProjection(5);
    const TWorldMapCuboid onGround = camera.getVisibleAreaOnGroundFloor();
    EXPECT_EQ(onGround.highestTopLeftCoordinate, TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(onGround.extent, TWorldMapExtent(15, 11, 1));
}

TEST(WorldMapCamera, VisibleAreaWithoutViewportUsesMinusOne)
{
    TWorldMapCamera camera;
    camera.setSubfieldPosition(TWorldMapSubfieldCoordinate(64, 96, 0));
    const TWorldMapCuboid visible = camera.getVisibleArea();
    // (-1, -1) maps to (63, 95): field (1, 2), the origin itself.
    EXPECT_EQ(visible.highestTopLeftCoordinate, TWorldMapCoordinate(2, 3, 0));
    // The corner is field (64 / 32, 96 / 32) = (2, 3), and field (1, 2) lies one before it on both
    // axes. Without a viewport size the extent is therefore negative, not zero.
    EXPECT_EQ(visible.extent, TWorldMapExtent(-1, -1, 1));
}

TEST(WorldMapCamera, ZoomKeepsTheReferencePointAndSignalsOnlyChanges)
{
    TWorldMapCamera camera;
    camera.setViewportSize(480, 352);
    camera.setSubfieldPosition(TWorldMapSubfieldCoordinate(3200, 6400, 7));
    camera.setReferencePoint(QPoint(240, 176));
    // Taken before the first zoom, so that drift adding up over several zooms would show as well.
    const TWorldMapSubfieldCoordinate under = camera.viewPointToSubfieldCoordinate(QPoint(240, 176));
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);

    // Neighbouring values differ, so every step is a real change. At 3.0 the reference height 176
    // does not divide evenly, which puts the rounding to the test.
    for (const float zoom : {2.0f, 0.5f, 3.0f, 1.0f}) {
        camera.setScaleFactor(zoom);
        EXPECT_EQ(camera.viewPointToSubfieldCoordinate(QPoint(240, 176)), under) << zoom;
    }
    const int afterZooms = changed.count();
    // Only a lower bound: a single zoom may signal more than once.
    EXPECT_GE(afterZooms, 4);
    // The scale is already 1.0 from the last step, so setting it again must stay silent.
    camera.setScaleFactor(1.0f);
    EXPECT_EQ(changed.count(), afterZooms);
}

TEST(WorldMapCamera, FloorChangesClampAndAlwaysSignal)
{
    struct TCase
    {
        // The requested floor may lie outside 0 to 15; -3 ends on 0 and 20 on 15.
        int layer;
        TWorldMapSubfieldCoordinate expected;
    };
    // From (100·32 + 5, 200·32 + 7) on floor 7: the ground stays in view.
    const TCase cases[] = {
        {-3, TWorldMapSubfieldCoordinate(107 * 32 + 5, 207 * 32 + 7, 0)},
        {20, TWorldMapSubfieldCoordinate(92 * 32 + 5, 192 * 32 + 7, 15)},
        {7, TWorldMapSubfieldCoordinate(100 * 32 + 5, 200 * 32 + 7, 7)},
        {5, TWorldMapSubfieldCoordinate(102 * 32 + 5, 202 * 32 + 7, 5)},
    };
    for (const auto& c : cases) {
        TWorldMapCamera camera;
        camera.setSubfieldPosition(TWorldMapSubfieldCoordinate(100 * 32 + 5, 200 * 32 + 7, 7));
        // On the plane the start lies at field 100 + 7 = 107 and 200 + 7 = 207. This point must
        // keep its place in the view whichever floor is chosen; floor 15, for example, gives 107 -
        // 15 = 92.
        const QPoint groundCorner = camera.getScaledViewMatrix().map(QPoint(107 * 32 + 5, 207 * 32 + 7));
        // Created after the position is set, so that only the floor change is counted. Unlike an
        // unchanged zoom, a change to the current floor 7 must signal too.
        QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);
        camera.changeLayerWithIsometricProjection(c.layer);
        EXPECT_EQ(camera.getTopLeftSubfieldCoordinate(), c.expected) << c.layer;
        EXPECT_GE(changed.count(), 1) << c.layer;
        EXPECT_EQ(camera.getScaledViewMatrix().map(QPoint(107 * 32 + 5, 207 * 32 + 7)), groundCorner) << c.layer;
    }
}

TEST(WorldMapCamera, MovingToAnotherFloorKeepsThePlaneUnderThePoint)
{
    TWorldMapCamera camera;
    camera.setSubfieldPosition(TWorldMapSubfieldCoordinate(3200, 6400, 7));
    const QPoint point(100, 50);
    const TWorldMapSubfieldCoordinate onFloor7 = camera.viewPointToSubfieldCoordinate(point);
    // The same projected point, named on floor 5.
    const TWorldMapSubfieldCoordinate onFloor5(onFloor7.getX() + 64, onFloor7.getY() + 64, 5);
    const QMatrix4x4 before = camera.getScaledViewMatrix();
    camera.moveSubfieldCoordinateToViewPoint(onFloor5, point);
    EXPECT_EQ(camera.getTopLeftSubfieldCoordinate().getZ(), 5);
    // Two floors up and 64 subfields further on cancel out on the plane, so the matrix stays the
    // same and only the camera's floor differs.
    EXPECT_EQ(camera.getScaledViewMatrix(), before);
    EXPECT_EQ(camera.viewPointToSubfieldCoordinate(point), onFloor5);
}

TEST(WorldMapCamera, CentreAndDrag)
{
    TWorldMapCamera camera;
    // An odd width has its middle at 240.5; the centre is expected at the pixel rounded up, 241.
    camera.setViewportSize(481, 352);
    camera.setScaleFactor(2.0f);
    const TWorldMapSubfieldCoordinate centre(3216, 6416, 7);
    camera.centerAtSubfieldCoordinate(centre);
    EXPECT_EQ(camera.viewPointToSubfieldCoordinate(QPoint(241, 176)), centre);

    // Dragging by a distance moves what was under the reference point by it.
    camera.setReferencePoint(QPoint(100, 100));
    // Read before the move, since afterwards another coordinate lies under the reference point.
    const TWorldMapSubfieldCoordinate grabbed = camera.getReferenceCoordinate();
    camera.moveDistanceRelativeToReferencePoint(QPoint(-40, 20));
    // The distance is subtracted in view pixels: 100 - (-40) = 140 and 100 - 20 = 80. A positive
    // distance thus shifts the map left and up.
    EXPECT_EQ(camera.viewPointToSubfieldCoordinate(QPoint(140, 80)), grabbed);
}

TEST(WorldMapCamera, GeometryInitialisedOnce)
{
    TWorldMapCamera camera;
    // The spy must exist before the first size is set, or the one signal would be missed. The
    // second size takes effect without signalling again.
    QSignalSpy initialised(&camera, &TWorldMapCamera::geometryIntialized);
    camera.setViewportSize(10, 10);
    camera.setViewportSize(20, 30);
    EXPECT_EQ(initialised.count(), 1);
    EXPECT_EQ(camera.getViewportWidth(), 20);
    EXPECT_EQ(camera.getViewportHeight(), 30);
}
