// The QML value types: appearance-instance descriptions, coordinates and the
// camera wrapper, outfit colours and presets with their JSON form, the object
// factory, and the observable outfit model. Signals are checked by order and
// count, since QML bindings react to each one.
#include "gamewindowbase/outfitqmlmodel.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/outfitqmltypes.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "renderer/worldmapcamera.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orvan::qmlcomponents;
using orvan::gamewindow::TOutfitQmlModel;

namespace {

// The signals an object emits, by name, in order.
struct TSignalLog
{
    // TSender is deduced apart from TObject because a signal may be declared in a base class:
    // typeIDChanged belongs to TAppearanceInstanceInfoQmlType while the watched object is a
    // derived type. With one shared parameter the deduction would conflict.
    template <typename TObject, typename TSender>
    void watch(TObject* pObject, void (TSender::*signal)(), const char* pName)
    {
        // The watched object is also the connection's context, so the connection ends with it. The
        // lambda writes into this log, so the log must still exist whenever the object emits.
        QObject::connect(pObject, signal, pObject, [this, pName] { m_Names.emplace_back(pName); });
    }
    // Returns the names and leaves the list empty, so each expectation covers only what was
    // emitted since the last call.
    std::vector<std::string> take() { return std::exchange(m_Names, {}); }

    std::vector<std::string> m_Names;
};

using Names = std::vector<std::string>;

// The parts are QJsonValue and not int so that tests can also pass strings and fractions.
QJsonObject colorJson(const QJsonValue& head, const QJsonValue& torso, const QJsonValue& legs, const QJsonValue& detail)
{
    return QJsonObject{{"head", head}, {"torso", torso}, {"legs", legs}, {"detail", detail}};
}

// A complete, valid preset; the validation test damages copies of it. The eight colour indices all
// differ, so a swapped part or a mix-up of outfit and mount would show.
QJsonObject presetJson()
{
    return QJsonObject{
        {"name", "Hunting"},
        {"outfit",
         QJsonObject{{"id", 128}, {"firstAddOn", true}, {"secondAddOn", false}, {"color", colorJson(1, 2, 3, 4)}}},
        {"mount", QJsonObject{{"id", 1180}, {"color", colorJson(5, 6, 7, 8)}}},
        {"summon", QJsonObject{{"id", 7}}},
    };
}

} // namespace

TEST(AppearanceInstanceInfo, SettersEmitOnlyOnChangeAndInTheirOrder)
{
    TObjectAppearanceInstanceInfoQmlType object;
    TSignalLog log;
    // All signals go into one log because their order counts; separate QSignalSpy objects would
    // show only how often each came.
    log.watch(&object, &TAppearanceInstanceInfoQmlType::typeIDChanged, "typeIDChanged");
    log.watch(&object, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged,
              "appearanceInstancePropertyChanged");
    log.watch(&object, &TObjectAppearanceInstanceInfoQmlType::propertyChanged, "propertyChanged");

    // A new type is a new picture for the renderers.
    object.setTypeID(130);
    // The same value again: no signal, so the pair below comes from the first call alone.
    object.setTypeID(130);
    EXPECT_EQ(log.take(), (Names{"appearanceInstancePropertyChanged", "typeIDChanged"}));
    // Position and elevation have no signal of their own among those watched; each change
    // announces just the picture.
    object.setPosition(QPoint(32, 0));
    object.setCurrentElevation(8);
    EXPECT_EQ(log.take(), (Names{"appearanceInstancePropertyChanged", "appearanceInstancePropertyChanged"}));

    object.setCumulativeCount(5);
    object.setCumulativeCount(5);
    // Here the property's own signal comes first and the picture second, the other way round from
    // the type id above.
    EXPECT_EQ(log.take(), (Names{"propertyChanged", "appearanceInstancePropertyChanged"}));

    // Values from QML are stored in the field's width: the id in 16 bits.
    object.setDecoItemObjectID(65536 + 1001);
    // 65536 + 1001 is 66537, whose low 16 bits are 1001.
    EXPECT_EQ(object.decoItemObjectID(), 1001u);
    object.setDecoItemObjectID(1001);
    // One pair for two writes: the second 1001 equals what was stored after the cut, so it is no
    // change.
    EXPECT_EQ(log.take(), (Names{"propertyChanged", "appearanceInstancePropertyChanged"}));
}

TEST(AppearanceInstanceInfo, OutfitSignalsAndPaletteColours)
{
    TOutfitAppearanceInstanceQmlType outfit;
    EXPECT_EQ(outfit.lookDirection(), TOutfitAppearanceInstanceQmlType::SOUTH);
    // The default pace, one second per field, which the change to 400 below replaces.
    EXPECT_EQ(outfit.movementSpeedInMillisecondsPerField(), 1000);
    TSignalLog log;
    log.watch(&outfit, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged, "outfit");
    log.watch(&outfit, &TOutfitAppearanceInstanceQmlType::movingChanged, "moving");
    log.watch(&outfit, &TOutfitAppearanceInstanceQmlType::mountedChanged, "mounted");
    // Counted apart from the log, so that the expected names stay readable and their order against
    // the picture signal is left open.
    int pictureChanges = 0;
    QObject::connect(&outfit, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged,
                     [&pictureChanges] { ++pictureChanges; });

    // Each of them changes the picture the renderers draw.
    outfit.setMovementSpeedInMillisecondsPerField(400);
    outfit.setMoving(true);
    outfit.setMounted(true);
    outfit.setLookDirection(TOutfitAppearanceInstanceQmlType::WEST);
    outfit.setFirstAddOn(true);
    // The first "moving" comes from the speed, which shares that signal with setMoving. Likewise
    // the look direction and the add-on both report as "outfit".
    EXPECT_EQ(log.take(), (Names{"moving", "moving", "mounted", "outfit", "outfit"}));
    EXPECT_EQ(pictureChanges, 5);

    // Colours are built from palette indices, because only an exact palette colour can be turned
    // back into its index.
    const QColor five = orvan::shared::colorFromPaletteIndex(5);
    outfit.setHeadColor(five);
    EXPECT_EQ(outfit.headColorIndex(), 5);
    EXPECT_EQ(outfit.headColor(), five);
    // Outside the palette: index 0, which is what the property then reads.
    outfit.setTorsoColor(QColor(1, 2, 3));
    // The one signal is the head's. The torso was at index 0 already, so falling back to 0 changed
    // nothing.
    EXPECT_EQ(log.take(), Names{"outfit"});
    EXPECT_EQ(outfit.torsoColor(), orvan::shared::colorFromPaletteIndex(0));
    outfit.setHeadColor(five);
    EXPECT_TRUE(log.take().empty());
    // The five changes above and the first head colour; neither the torso fallback nor the
    // repeated head colour counts.
    EXPECT_EQ(pictureChanges, 6);
}

// The pages draw one outfit in another's colours by binding each colour
// property to the other's: every property reads its own index.
TEST(AppearanceInstanceInfo, ColoursCopiedByNameKeepTheirOwnIndex)
{
    TOutfitAppearanceInstanceQmlType source;
    // Four different indices, so that a property reading another part's index gives a wrong number
    // instead of an equal one.
    source.setHeadColor(orvan::shared::colorFromPaletteIndex(11));
    source.setTorsoColor(orvan::shared::colorFromPaletteIndex(22));
    source.setLegsColor(orvan::shared::colorFromPaletteIndex(33));
    source.setDetailColor(orvan::shared::colorFromPaletteIndex(44));
    TOutfitAppearanceInstanceQmlType copy;
    // Goes through Qt's property system as a QML binding does. setProperty returns false if the
    // name is not a declared property or the colour can't be converted.
    for (const char* name : {"headColor", "torsoColor", "legsColor", "detailColor"})
        ASSERT_TRUE(copy.setProperty(name, source.property(name))) << name;
    EXPECT_EQ((std::vector<int>{copy.headColorIndex(), copy.torsoColorIndex(), copy.legsColorIndex(),
                                copy.detailColorIndex()}),
              (std::vector<int>{11, 22, 33, 44}));
}

TEST(AppearanceInstanceInfo, ScaleFactorForZoomFollowsTheWrittenDrawing)
{
    TObjectAppearanceInstanceInfoQmlType object;
    // 0 until a sprite size has been stored, so a page that multiplies by it before the first
    // drawing gets 0.
    EXPECT_FLOAT_EQ(object.calculatedScaleFactorForZoom(), 0.0f);
    QSignalSpy sizeChanged(&object, &TAppearanceInstanceInfoQmlType::spriteSizeChanged);
    EXPECT_TRUE(object.storeSpriteSize(QSize(64, 64), QRect(0, 0, 32, 16)));
    // The return value says whether anything changed; an equal size gives false and no second
    // signal.
    EXPECT_FALSE(object.storeSpriteSize(QSize(64, 64), QRect(0, 0, 32, 16)));
    EXPECT_EQ(sizeChanged.count(), 1);
    // 64 / 32 by the width of the drawn rectangle. Its height of 16 would give 4.
    EXPECT_FLOAT_EQ(object.calculatedScaleFactorForZoom(), 2.0f);
}

TEST(AppearanceInstanceInfo, ConversionsOfNoInstanceGiveTheDefaults)
{
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlTypeID(nullptr), 0);
    // A missing object counts as one piece, not as 0 like the type id and the upgrade tier.
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(nullptr), 1);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(nullptr), 0);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(nullptr),
              TObjectAppearanceInstanceInfoQmlType::EMPTY);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(nullptr),
              TObjectAppearanceInstanceInfoQmlType::NONE);
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlHeadColor(nullptr), QColor(Qt::black));
    EXPECT_FALSE(TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(nullptr));
}

TEST(WorldMapCoordinates, EqualsAndDistance)
{
    // The returned objects are marked for JavaScript ownership. No engine ever wraps them here, so
    // the unique_ptrs delete them.
    std::unique_ptr<TWorldMapCoordinateQmlType> pFrom(TWorldMapCoordinateQmlType::fromCoordinate({100, 100, 7}));
    std::unique_ptr<TWorldMapCoordinateQmlType> pFar(TWorldMapCoordinateQmlType::fromCoordinate({103, 104, 5}));
    std::unique_ptr<TWorldMapCoordinateQmlType> pNear(TWorldMapCoordinateQmlType::fromCoordinate({101, 101, 7}));
    EXPECT_EQ(QQmlEngine::objectOwnership(pFrom.get()), QQmlEngine::JavaScriptOwnership);
    // 3 fields in x and 4 in y give 5.
    EXPECT_EQ(pFrom->distanceTo(pFar.get()), 5);
    // The square root of 2, 1.41, cut to 1.
    EXPECT_EQ(pFrom->distanceTo(pNear.get()), 1);
    // 2.83 fields away: cut, not rounded.
    std::unique_ptr<TWorldMapCoordinateQmlType> pDiagonal(TWorldMapCoordinateQmlType::fromCoordinate({98, 98, 7}));
    EXPECT_EQ(pFrom->distanceTo(pDiagonal.get()), 2);
    // A null coordinate has distance 0, the same as an equal one, so a distance of 0 doesn't prove
    // that two coordinates are the same. equals() does tell them apart.
    EXPECT_EQ(pFrom->distanceTo(nullptr), 0);
    EXPECT_FALSE(pFrom->equals(nullptr));
    EXPECT_FALSE(pFrom->equals(pNear.get()));
    // Only x and y need to change, as the floor is 7 already.
    pNear->setX(100);
    pNear->setY(100);
    EXPECT_TRUE(pFrom->equals(pNear.get()));

    TWorldMapSubfieldCoordinateQmlType subfield;
    QSignalSpy changed(&subfield, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged);
    subfield.setCoordinate({32, 64, 7});
    subfield.setCoordinate({32, 64, 7});
    // The three come from the first call, which sets x, y and z one after the other. The second
    // call repeats the values and stays silent.
    EXPECT_EQ(changed.count(), 3); // one per changed component
}

TEST(WorldMapCameraWrapper, TopLeftIsOneObjectThatMovesTheCamera)
{
    // Shared with the wrapper, so the test can move the camera directly and look at what the
    // wrapper did to it.
    auto pCamera = std::make_shared<orvan::renderer::TWorldMapCamera>();
    pCamera->setSubfieldPosition({320, 640, 7});
    TWorldMapCameraQmlType camera(pCamera);
    QSignalSpy viewportChanged(&camera, &TWorldMapCameraQmlType::cameraViewportChanged);

    TWorldMapSubfieldCoordinateQmlType* pTopLeft = camera.topLeftSubfieldCoordinate();
    // The wrapper keeps this object and hands out the same one each time, so unlike the points
    // read below it must not be put into a unique_ptr.
    EXPECT_EQ(pTopLeft, camera.topLeftSubfieldCoordinate());
    EXPECT_EQ(pTopLeft->coordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(320, 640, 7));
    // Reading it refreshes it without moving the camera.
    EXPECT_EQ(viewportChanged.count(), 0);

    // Writing one component moves the camera in x alone; y and floor keep their values.
    pTopLeft->setSubfieldX(352);
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(352, 640, 7));
    // At least one: how many signals a single move causes is left open.
    EXPECT_GE(viewportChanged.count(), 1);

    // Two reads of a point: two objects with equal values.
    std::unique_ptr<TWorldMapCoordinateQmlType> pFirst(camera.coordinateAtPoint(QPoint(5, 5)));
    std::unique_ptr<TWorldMapCoordinateQmlType> pSecond(camera.coordinateAtPoint(QPoint(5, 5)));
    // Each read makes a new object that the caller owns, so two held results can't overwrite one
    // another.
    EXPECT_NE(pFirst.get(), pSecond.get());
    EXPECT_TRUE(pFirst->equals(pSecond.get()));

    // The camera moved elsewhere: the next read follows it.
    pCamera->setSubfieldPosition({0, 0, 6});
    EXPECT_EQ(camera.topLeftSubfieldCoordinate()->coordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(0, 0, 6));
    // The refresh must run in one direction. If updating the object were taken for a write by QML,
    // the old position could be sent back to the camera.
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(0, 0, 6));
}

// Centring waits for the event loop, with the coordinate as it was when
// asked: QML may change its own object in the meantime.
TEST(WorldMapCameraWrapper, DelayedCentringRunsLaterWithTheCopiedCoordinate)
{
    auto pCamera = std::make_shared<orvan::renderer::TWorldMapCamera>();
    pCamera->setSubfieldPosition({320, 640, 7});
    TWorldMapCameraQmlType camera(pCamera);
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pTarget(
        TWorldMapSubfieldCoordinateQmlType::fromCoordinate({1000, 2000, 7}));
    camera.centerAtSubfieldCoordinateDelayed(pTarget.get());
    // Ignored; it doesn't cancel the centring that is already waiting.
    camera.centerAtSubfieldCoordinateDelayed(nullptr);
    // Written after the request but before the event loop runs. The camera must still go to x
    // 1000, the value at the time of the call.
    pTarget->setSubfieldX(5000);
    // No event has been processed so far, so the camera stands where it was.
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(320, 640, 7));
    // Without a view size the middle of the view is its top left corner.
    const orvan::worldmap::TWorldMapSubfieldCoordinate centred(1000, 2000, 7);
    // qWaitFor runs the event loop until the condition holds or its timeout passes, which gives
    // the delayed call its chance to run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCamera->getTopLeftSubfieldCoordinate() == centred; }));
}

TEST(WorldMapCameraViewportType, ForwardsToItsViewportAndIgnoresNullCoordinates)
{
    TWorldMapCameraViewportQmlType camera;
    QSignalSpy changed(&camera, &TWorldMapCameraViewportQmlType::viewportChanged);
    camera.setSize(QSize(0, 300));
    // A size with one empty side is stored as empty on both. That equals the size at the start, so
    // no signal follows.
    EXPECT_EQ(camera.size(), QSize(0, 0));
    EXPECT_EQ(changed.count(), 0);
    camera.setSize(QSize(320, 320));

    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCentre(
        TWorldMapSubfieldCoordinateQmlType::fromCoordinate({3200, 3200, 7}));
    camera.setCenterSubfieldCoordinate(pCentre.get());
    // The count for the resize and the centring together; the null calls below must leave it
    // there.
    EXPECT_EQ(changed.count(), 1);
    camera.setCenterSubfieldCoordinate(nullptr);
    camera.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(nullptr, QPoint(0, 0));
    EXPECT_EQ(changed.count(), 1);
    // (-1, -1) is the answer for a null coordinate in both conversions.
    EXPECT_EQ(camera.convertCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    // The centre of a 320 x 320 view lies at its middle pixel.
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(pCentre.get()), QPoint(160, 160));

    // Writing one layer keeps the other; the centre follows into the range.
    camera.setBottomLayer(5);
    EXPECT_EQ(camera.topLayer(), 0);
    EXPECT_EQ(camera.bottomLayer(), 5);
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pRead(camera.centerSubfieldCoordinate());
    // The centre was on floor 7, outside the new range of 0 to 5, and is moved to the nearest
    // floor inside.
    EXPECT_EQ(pRead->z(), 5);
    std::unique_ptr<TWorldMapCuboidQmlType> pVolume(camera.volume());
    std::unique_ptr<TWorldMapCoordinateQmlType> pExtent(pVolume->extent());
    // Both end layers count: 0 to 5 are six floors.
    EXPECT_EQ(pExtent->z(), 6);
    EXPECT_EQ(QQmlEngine::objectOwnership(pVolume.get()), QQmlEngine::JavaScriptOwnership);
}

// Changing the layer keeps the centre's projected point, and moving a
// coordinate to a pixel draws it exactly there, also from another floor.
TEST(WorldMapCameraViewportType, LayerChangeAndMovingACoordinateToAPixel)
{
    TWorldMapCameraViewportQmlType camera;
    camera.setSize(QSize(320, 320));
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCentre(
        TWorldMapSubfieldCoordinateQmlType::fromCoordinate({3200, 3200, 7}));
    camera.setCenterSubfieldCoordinate(pCentre.get());

    // Two floors up from 7. Each floor is drawn one field, 32 sub-fields, further up and left, so
    // x and y grow by 64 to stay at the same point of the picture: 3200 becomes 3264.
    camera.translateToLayer(5);
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pRead(camera.centerSubfieldCoordinate());
    EXPECT_EQ(pRead->coordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(3264, 3264, 5));

    // The first target lies on the floor the camera shows now, the second two floors down, so that
    // move has to change the floor as well.
    for (const orvan::worldmap::TWorldMapSubfieldCoordinate& target :
         {orvan::worldmap::TWorldMapSubfieldCoordinate(3000, 3100, 5),
          orvan::worldmap::TWorldMapSubfieldCoordinate(3010, 3090, 7)}) {
        std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pTarget(
            TWorldMapSubfieldCoordinateQmlType::fromCoordinate(target));
        camera.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(pTarget.get(), QPoint(10, 20));
        // Converting back must give the very pixel asked for, without a rounding error.
        EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(pTarget.get()), QPoint(10, 20))
            << target.getZ();
        // The getter returns a new object per call, so reset() deletes the one read before.
        pRead.reset(camera.centerSubfieldCoordinate());
        EXPECT_EQ(pRead->z(), target.getZ());
    }
}

// What the pages read and call by name: the corners of the centre floor
// follow a zoom about a pixel, and the pixel keeps its map point.
TEST(WorldMapCameraViewportType, ZoomAtAPixelKeepsItsPointAndTheCornersFollow)
{
    using orvan::worldmap::TWorldMapSubfieldCoordinate;
    TWorldMapCameraViewportQmlType camera;
    camera.setSize(QSize(320, 320));
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCentre(
        TWorldMapSubfieldCoordinateQmlType::fromCoordinate({3200, 3264, 7}));
    camera.setCenterSubfieldCoordinate(pCentre.get());
    // Reads a corner as a page would, by property name. A misspelt name or another type gives a
    // null pointer, which becomes (-1, -1, -1): the comparison then fails with a message instead
    // of crashing the test.
    const auto corner = [&camera](const char* name) {
        auto* pCorner = camera.property(name).value<TWorldMapSubfieldCoordinateQmlType*>();
        // The property makes a new object for each read; this deletes it once the values are
        // copied out.
        std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pOwned(pCorner);
        return pCorner ? TWorldMapSubfieldCoordinate(pCorner->property("subfieldX").toInt(),
                                                     pCorner->property("subfieldY").toInt(), pCorner->z())
                       : TWorldMapSubfieldCoordinate(-1, -1, -1);
    };
    // Half of 320 on each side of the centre: 3200 - 160 = 3040 and 3264 - 160 = 3104. The
    // opposite corner is 160 the other way, at 3360 and 3424.
    EXPECT_EQ(corner("centerLayerTopLeftSubfieldCoordinate"), TWorldMapSubfieldCoordinate(3040, 3104, 7));
    EXPECT_EQ(corner("centerLayerBottomRightSubfieldCoordinate"), TWorldMapSubfieldCoordinate(3360, 3424, 7));

    // At the middle the centre stays; at the top left corner the corner stays
    // and the view spans half as many sub-fields.
    QSignalSpy changed(&camera, &TWorldMapCameraViewportQmlType::viewportChanged);
    // invokeMethod finds the method by name and argument types and returns false if QML couldn't
    // call it with a float and a point.
    ASSERT_TRUE(QMetaObject::invokeMethod(&camera, "zoomAtPoint", Q_ARG(float, 2.0f), Q_ARG(QPoint, QPoint(160, 160))));
    EXPECT_FLOAT_EQ(camera.property("scaleFactor").toFloat(), 2.0f);
    EXPECT_GE(changed.count(), 1);
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pRead(camera.centerSubfieldCoordinate());
    EXPECT_EQ(pRead->coordinate(), TWorldMapSubfieldCoordinate(3200, 3264, 7));
    // At factor 2 the view spans 320 / 2 = 160 sub-fields, so the corner is 80 from the centre:
    // 3200 - 80 and 3264 - 80.
    EXPECT_EQ(corner("centerLayerTopLeftSubfieldCoordinate"), TWorldMapSubfieldCoordinate(3120, 3184, 7));

    ASSERT_TRUE(QMetaObject::invokeMethod(&camera, "zoomAtPoint", Q_ARG(float, 0.5f), Q_ARG(QPoint, QPoint(0, 0))));
    // The argument is the new factor, not a multiplier: 0.5 applied to the former 2.0 would have
    // given 1.0.
    EXPECT_FLOAT_EQ(camera.property("scaleFactor").toFloat(), 0.5f);
    EXPECT_EQ(corner("centerLayerTopLeftSubfieldCoordinate"), TWorldMapSubfieldCoordinate(3120, 3184, 7));
    // At factor 0.5 the view spans 640 sub-fields, counted from the kept corner: 3120 + 640 and
    // 3184 + 640.
    EXPECT_EQ(corner("centerLayerBottomRightSubfieldCoordinate"), TWorldMapSubfieldCoordinate(3760, 3824, 7));

    // A map coordinate one floor up is drawn one field up and left.
    std::unique_ptr<TWorldMapCoordinateQmlType> pField(TWorldMapCoordinateQmlType::fromCoordinate({120, 120, 7}));
    const QPoint onFloor = camera.convertCoordinateToStretchedPixelCoordinate(pField.get());
    QSignalSpy fieldChanged(pField.get(), &TWorldMapCoordinateQmlType::coordinateChanged);
    ASSERT_TRUE(pField->setProperty("z", 6));
    ASSERT_TRUE(pField->setProperty("z", 6));
    // The second write of 6 changes nothing and must not trigger bindings again.
    EXPECT_EQ(fieldChanged.count(), 1);
    EXPECT_EQ(pField->coordinate(), orvan::worldmap::TWorldMapCoordinate(120, 120, 6));
    // One field is 32 sub-fields, which at factor 0.5 are 16 pixels.
    EXPECT_EQ(camera.convertCoordinateToStretchedPixelCoordinate(pField.get()), onFloor - QPoint(16, 16));
}

// The camera wrapper's reference point is the one its zooms keep, and
// writing the top left object moves the camera; a null object is ignored.
TEST(WorldMapCameraWrapper, ReferencePointAndTopLeftWrittenByName)
{
    auto pCamera = std::make_shared<orvan::renderer::TWorldMapCamera>();
    pCamera->setSubfieldPosition({320, 640, 7});
    TWorldMapCameraQmlType camera(pCamera);
    // setProperty returns false for a property that isn't declared or can't be written, so this
    // also guards the name the pages use.
    ASSERT_TRUE(camera.setProperty("referencePoint", QPoint(64, 96)));
    EXPECT_EQ(camera.property("referencePoint").toPoint(), QPoint(64, 96));
    EXPECT_EQ(pCamera->getReferencePoint(), QPoint(64, 96));
    // Read before the zoom at the reference pixel; the same pixel must show the same field
    // afterwards. Any other pixel may show another one.
    std::unique_ptr<TWorldMapCoordinateQmlType> pBefore(camera.coordinateAtPoint(QPoint(64, 96)));
    camera.setScaleFactor(2.0f);
    std::unique_ptr<TWorldMapCoordinateQmlType> pAfter(camera.coordinateAtPoint(QPoint(64, 96)));
    EXPECT_TRUE(pBefore->equals(pAfter.get()));

    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pTarget(
        TWorldMapSubfieldCoordinateQmlType::fromCoordinate({1024, 2048, 6}));
    // The pointer's values go to the camera, floor included. pTarget still owns the object.
    ASSERT_TRUE(camera.setProperty("topLeftSubfieldCoordinate", QVariant::fromValue(pTarget.get())));
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(1024, 2048, 6));
    // The cast gives the variant the property's own pointer type. A bare nullptr would make a
    // variant of another type, and the setter's null check might not be what is tested.
    camera.setProperty("topLeftSubfieldCoordinate",
                       QVariant::fromValue(static_cast<TWorldMapSubfieldCoordinateQmlType*>(nullptr)));
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), orvan::worldmap::TWorldMapSubfieldCoordinate(1024, 2048, 6));
}

TEST(OutfitColor, IndexRuleAndFactoryLimits)
{
    std::unique_ptr<TOutfitColorQmlType> pColor(TOrvanObjectCreatorQmlService::createOutfitColor(0, 133, 134, 300));
    EXPECT_EQ(QQmlEngine::objectOwnership(pColor.get()), QQmlEngine::JavaScriptOwnership);
    // An index is first cut to its low byte and then limited to 133: 300 becomes 44, not 133,
    // while 134 fits into a byte and is limited.
    EXPECT_EQ((std::vector<int>{pColor->headColorIndex(), pColor->torsoColorIndex(), pColor->legsColorIndex(),
                                pColor->detailColorIndex()}),
              (std::vector<int>{0, 133, 133, 44}));

    QSignalSpy changed(pColor.get(), &TOutfitColorQmlType::colorChanged);
    struct TCase
    {
        int m_Written;
        int m_Stored;
        // Kept apart from the stored value, because a write can be announced without changing what
        // is stored.
        int m_Emissions;
        const char* m_Why;
    };
    // Torso starts at 133.
    for (const TCase& c : {TCase{133, 133, 0, "the same byte"}, TCase{200, 133, 1, "200 is limited, yet announced"},
                           TCase{256 + 5, 5, 1, "the low byte"}, TCase{5, 5, 0, "unchanged"}}) {
        changed.clear();
        // The written byte is compared with the stored one before the limit applies. 200 differs
        // from 133, so it is announced, though the limit brings it back to 133. 261 is cut to 5, a
        // real change, and the plain 5 after it is none.
        pColor->setTorsoColorIndex(c.m_Written);
        EXPECT_EQ(pColor->torsoColorIndex(), c.m_Stored) << c.m_Why;
        EXPECT_EQ(changed.count(), c.m_Emissions) << c.m_Why;
    }

    changed.clear();
    pColor->setHeadColor(orvan::shared::colorFromPaletteIndex(5));
    EXPECT_EQ(pColor->headColorIndex(), 5);
    pColor->setHeadColor(QColor(1, 2, 3));
    EXPECT_EQ(pColor->headColorIndex(), 0);
    // Head goes from 0 to 5 and, as (1, 2, 3) is no palette colour, back to 0: two changes.
    EXPECT_EQ(changed.count(), 2);

    // Each part's colour goes to its own index, and reads back from it.
    struct TPart
    {
        // The accessors of one part, as member pointers, so that the loop below puts all four
        // parts through the same checks.
        const char* m_Name;
        void (TOutfitColorQmlType::*m_SetColor)(const QColor&);
        QColor (TOutfitColorQmlType::*m_Color)() const;
        void (TOutfitColorQmlType::*m_SetIndex)(int);
        int (TOutfitColorQmlType::*m_Index)() const;
    };
    const TPart parts[] = {
        {"head", &TOutfitColorQmlType::setHeadColor, &TOutfitColorQmlType::headColor,
         &TOutfitColorQmlType::setHeadColorIndex, &TOutfitColorQmlType::headColorIndex},
        {"torso", &TOutfitColorQmlType::setTorsoColor, &TOutfitColorQmlType::torsoColor,
         &TOutfitColorQmlType::setTorsoColorIndex, &TOutfitColorQmlType::torsoColorIndex},
        {"legs", &TOutfitColorQmlType::setLegsColor, &TOutfitColorQmlType::legsColor,
         &TOutfitColorQmlType::setLegsColorIndex, &TOutfitColorQmlType::legsColorIndex},
        {"detail", &TOutfitColorQmlType::setDetailColor, &TOutfitColorQmlType::detailColor,
         &TOutfitColorQmlType::setDetailColorIndex, &TOutfitColorQmlType::detailColorIndex},
    };
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        // A fresh object per part, so the other three indices are still 0 when they are looked at.
        TOutfitColorQmlType colour;
        QSignalSpy partChanged(&colour, &TOutfitColorQmlType::colorChanged);
        const TPart& part = parts[i];
        (colour.*part.m_SetColor)(orvan::shared::colorFromPaletteIndex(static_cast<int>(10 + i)));
        (colour.*part.m_SetColor)(orvan::shared::colorFromPaletteIndex(static_cast<int>(10 + i)));
        // The same colour was written twice; only the first write counts.
        EXPECT_EQ(partChanged.count(), 1) << part.m_Name;
        // Only the written part may hold 10 + i. A setter wired to the wrong field would show here
        // under the name of the part it hit.
        for (const TPart& other : parts)
            EXPECT_EQ((colour.*other.m_Index)(), &other == &part ? static_cast<int>(10 + i) : 0)
                << part.m_Name << " wrote " << other.m_Name;
        (colour.*part.m_SetIndex)(20);
        // The other direction: written as an index, read as a colour.
        EXPECT_EQ((colour.*part.m_Color)(), orvan::shared::colorFromPaletteIndex(20)) << part.m_Name;
    }

    // copyFrom announces once, also when nothing changed.
    TOutfitColorQmlType copy;
    QSignalSpy copied(&copy, &TOutfitColorQmlType::colorChanged);
    copy.copyFrom(pColor.get());
    copy.copyFrom(pColor.get());
    copy.copyFrom(nullptr);
    // One signal per copy, for all four indices together. The null copy adds none.
    EXPECT_EQ(copied.count(), 2);
    EXPECT_TRUE(copy.isEqual(*pColor));
}

TEST(OutfitColor, JsonValidation)
{
    // One object serves all validity checks, which only ask and are not expected to fill it.
    TOutfitColorQmlType color;
    struct TCase
    {
        QJsonObject m_Object;
        bool m_Valid;
        const char* m_Why;
    };
    // JSON has a single number type, so 2.0 can't be told from 2. Only a fractional part makes a
    // number invalid.
    const std::vector<TCase> cases = {
        {colorJson(1, 2, 3, 4), true, "all integral"},
        {colorJson(1, 2, 2.0, 4), true, "2.0 is integral"},
        {colorJson(1, 2, 2.5, 4), false, "2.5 is not"},
        {colorJson(1, "2", 3, 4), false, "a string"},
        {QJsonObject{{"head", 1}, {"torso", 2}, {"legs", 3}}, false, "no detail"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(color.canBeFilledFromJsonObject(c.m_Object), c.m_Valid) << c.m_Why;

    QSignalSpy changed(&color, &TOutfitColorQmlType::colorChanged);
    color.fromJsonObject(colorJson(1, 2, 2.5, 4));
    // An invalid object is refused as a whole: head and torso would have been usable, yet not even
    // they are written.
    EXPECT_EQ(changed.count(), 0);
    color.fromJsonObject(colorJson(1, 0, 300, 4));
    // Head, legs and detail change with a signal each, unlike copyFrom, which sends one for all.
    EXPECT_EQ(changed.count(), 3); // torso stays 0
    // JSON input passes the same index rule: 300 - 256 = 44.
    EXPECT_EQ(color.legsColorIndex(), 44);
    // The stored index is written out, not the 300 that was read.
    EXPECT_EQ(color.toJsonObject(), colorJson(1, 0, 44, 4));
}

TEST(OutfitColor, RandomColoursNeverDrawTheLastIndex)
{
    TOutfitColorQmlType color;
    QSignalSpy changed(&color, &TOutfitColorQmlType::colorChanged);
    // Shows that the range reaches 132. If the indices are drawn evenly, 20000 draws miss one of
    // 133 values with a chance of about e to the power of -150.
    bool sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        color.randomizeColors();
        for (int index :
             {color.headColorIndex(), color.torsoColorIndex(), color.legsColorIndex(), color.detailColorIndex()}) {
            // 133 is an index the setters accept, but random colours leave it out.
            ASSERT_LT(index, 133);
            ASSERT_GE(index, 0);
            sawHigh = sawHigh || index == 132;
        }
    }
    EXPECT_TRUE(sawHigh);
    // One signal per call, however many of the four parts change.
    EXPECT_EQ(changed.count(), 5000);
}

TEST(OutfitPreset, JsonRoundTripLeavesTheObjectFlag)
{
    TOutfitPresetQmlType source;
    ASSERT_TRUE(source.canBeFilledFromJsonObject(presetJson()));
    QSignalSpy sourceChanged(&source, &TOutfitPresetQmlType::presetChanged);
    source.fromJsonObject(presetJson());
    EXPECT_EQ(sourceChanged.count(), 0); // filling is silent
    // Not part of the JSON form, so the output below must equal the input even with the flag set.
    source.setIsObjectOutfit(true);
    EXPECT_EQ(source.toJsonObject(), presetJson());

    TOutfitPresetQmlType copy;
    QSignalSpy copyChanged(&copy, &TOutfitPresetQmlType::presetChanged);
    copy.copyFrom(&source);
    EXPECT_EQ(copyChanged.count(), 1);
    EXPECT_EQ(copy.name(), QStringLiteral("Hunting"));
    EXPECT_EQ(copy.outfitID(), 128);
    EXPECT_TRUE(copy.outfitFirstAddOn());
    EXPECT_EQ(copy.mountColor()->detailColorIndex(), 8);
    EXPECT_EQ(copy.summonID(), 7);
    // copyFrom takes over names, ids and colours but leaves the target's own flag alone.
    EXPECT_FALSE(copy.isObjectOutfit());
    // isEqual does compare the flag. A copy from a preset with another flag value is therefore not
    // equal until the flag is set too.
    EXPECT_FALSE(copy.isEqual(&source));
    copy.setIsObjectOutfit(true);
    EXPECT_TRUE(copy.isEqual(&source));
    EXPECT_FALSE(copy.isEqual(nullptr));

    // Ids are kept in 16 bits: 65539 becomes 3.
    copy.setOutfitID(65536 + 3);
    EXPECT_EQ(copy.outfitID(), 3);
}

TEST(OutfitPreset, ValidationRejectsAWrongTypeAtEachLevel)
{
    TOutfitPresetQmlType preset;
    // Replaces one top-level entry. presetJson() builds a new object per call, so the cases don't
    // affect one another.
    const auto with = [](const QString& key, const QJsonValue& value) {
        QJsonObject object = presetJson();
        object.insert(key, value);
        return object;
    };
    const auto withMember = [](const QString& key, const QString& member, const QJsonValue& value) {
        QJsonObject object = presetJson();
        // toObject() returns a copy, so the changed inner object has to be inserted again to have
        // an effect.
        QJsonObject inner = object.value(key).toObject();
        inner.insert(member, value);
        object.insert(key, inner);
        return object;
    };
    QJsonObject withoutSummon = presetJson();
    withoutSummon.remove("summon");
    struct TCase
    {
        QJsonObject m_Object;
        const char* m_Why;
    };
    // Each case has one wrong or missing entry and is otherwise valid, so a refusal can be put
    // down to that entry.
    const std::vector<TCase> cases = {
        {withoutSummon, "no summon"},
        {with("name", 5), "a numeric name"},
        {with("outfit", 5), "outfit not an object"},
        {withMember("outfit", "id", "128"), "outfit id a string"},
        {withMember("outfit", "firstAddOn", 1), "add-on a number"},
        {withMember("outfit", "color", colorJson(1, 2, 2.5, 4)), "outfit colour 2.5"},
        {withMember("mount", "id", 1.5), "mount id 1.5"},
        {withMember("mount", "color", QJsonArray()), "mount colour an array"},
        {withMember("summon", "id", QJsonValue()), "summon id null"},
    };
    for (const TCase& c : cases) {
        EXPECT_FALSE(preset.canBeFilledFromJsonObject(c.m_Object)) << c.m_Why;
        // Filling must refuse what the check refuses. Most cases carry the valid name "Hunting",
        // so an empty name afterwards shows that nothing was written before the wrong part was
        // met.
        preset.fromJsonObject(c.m_Object);
        EXPECT_TRUE(preset.name().isEmpty()) << c.m_Why;
    }
}

TEST(OutfitModel, ChangesAreAnnouncedPerProperty)
{
    TOutfitQmlModel model;
    QSignalSpy changed(&model, &TOutfitQmlModel::outfitChanged);
    model.setOutfitID(128);
    model.setOutfitID(128);
    EXPECT_EQ(changed.count(), 1);
    model.setOutfitID(65536 + 128);
    // 65536 + 128 is cut to 128, the value already there.
    EXPECT_EQ(model.outfitID(), 128u);

    // Only the colours differ: one colour signal, one model signal.
    TOutfitQmlModel other;
    other.setOutfitID(128);
    other.colors()->setLegsColorIndex(9);
    changed.clear();
    // The spy hangs on the colour object the model has now. assignFrom must fill that object; if
    // it put a new one in its place, this spy and any QML binding to it would hear nothing.
    QSignalSpy colorChanged(model.colors(), &TOutfitColorQmlType::colorChanged);
    model.assignFrom(other);
    EXPECT_EQ(colorChanged.count(), 1);
    // The id is the same in both models, so the colours are all that is announced.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.colors()->legsColorIndex(), 9);
    model.assignFrom(other);
    // Both models are equal now, so assigning again stays silent.
    EXPECT_EQ(changed.count(), 1);

    other.setFirstAddOn(true);
    other.setSecondAddOn(true);
    other.setIsObjectOutfit(true);
    model.assignFrom(other);
    // One signal for each of the three flags that differ, on top of the earlier 1; they are not
    // gathered into one.
    EXPECT_EQ(changed.count(), 4);
    // Ignored: the model keeps its colour object, which the last line still reads.
    model.setColors(nullptr);
    EXPECT_EQ(changed.count(), 4);
    // The copy is its own: changing the source leaves it.
    other.colors()->setLegsColorIndex(10);
    EXPECT_EQ(model.colors()->legsColorIndex(), 9);
}
