// The house preview's world and camera: the camera's matrix, floor range,
// zoom and visible volume, and a house's packed fields turned into a world of
// its own (hand-made areas and the generated set's houses).
#include "creatures/appearanceinstancefactory.h"
#include "game/gameworldvolumestorage.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcameraviewport.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "staticdata/staticmapdata.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvan::game::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using renderer::TWorldMapCameraViewport;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapSubfieldCoordinate;

// The centre on floor 7 has its drawn point at (3424, 1824), because the floor adds 7 * 32 = 224
// subfields to x and y. The raw matrix expects that shift already added, while the conversion
// helpers take world coordinates and add it themselves.
TEST(HousePreviewCamera, CentresTheCentresDrawnPointInTheView)
{
    TWorldMapCameraViewport camera;
    camera.setSize(640, 480);
    camera.setScaleFactor(2.0f);
    camera.setCenter(TWorldMapSubfieldCoordinate(3200, 1600, 7));
    // The centre's drawn point is shifted by one field per floor.
    EXPECT_EQ(camera.viewMatrix().map(QPoint(3200 + 32 * 7, 1600 + 32 * 7)), QPoint(320, 240));
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(TWorldMapSubfieldCoordinate(3200, 1600, 7)),
              QPoint(320, 240));
    // Field (101, 50) starts at subfield (3232, 1600), 32 right of the centre; at scale 2 that is
    // 64 pixels, so x is 320 + 64.
    EXPECT_EQ(camera.convertCoordinateToStretchedPixelCoordinate(TWorldMapCoordinate(101, 50, 7)), QPoint(384, 240));
    // A pixel carries no floor, so the way back yields the centre's floor and undoes that floor's
    // shift.
    EXPECT_EQ(camera.convertToWorldMapSubfieldCoordinate(QPoint(320, 240)), TWorldMapSubfieldCoordinate(3200, 1600, 7));
    EXPECT_EQ(camera.convertCoordinateToStretchedPixelCoordinate(std::nullopt), QPoint(-1, -1));
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(std::nullopt), QPoint(-1, -1));
}

// setLayers keeps top and bottom within floors 0 to 15, bottom not less than top, and the centre's
// floor between them. For 9 and 3 with the centre on floor 2, bottom is raised to 9 and the centre
// follows to floor 9.
TEST(HousePreviewCamera, LayersClampAndCarryTheCentreAlong)
{
    struct
    {
        int top, bottom, centreFloor;
        int expectedTop, expectedBottom, expectedFloor;
        const char* why;
    } cases[] = {
        {9, 3, 2, 9, 9, 9, "bottom raised to top; the centre follows into the range"},
        {-4, 20, 5, 0, 15, 5, "both clamped to the floors"},
        {0, 7, 12, 0, 7, 7, "a deep centre moves up to the bottom layer"},
    };
    for (const auto& c : cases) {
        TWorldMapCameraViewport camera;
        camera.setCenter(TWorldMapSubfieldCoordinate(64, 64, c.centreFloor));
        // The spy is attached after setCenter, so it counts the signals of setLayers alone.
        QSignalSpy changed(&camera, &TWorldMapCameraViewport::viewportChanged);
        camera.setLayers(c.top, c.bottom);
        EXPECT_EQ(camera.topLayer(), c.expectedTop) << c.why;
        EXPECT_EQ(camera.bottomLayer(), c.expectedBottom) << c.why;
        EXPECT_EQ(camera.center().getZ(), c.expectedFloor) << c.why;
        EXPECT_GE(changed.count(), 1) << c.why;
    }
    TWorldMapCameraViewport camera;
    camera.setLayers(3, 6);
    camera.setCenter(TWorldMapSubfieldCoordinate(0, 0, 9));
    EXPECT_EQ(camera.center().getZ(), 6);
}

// setSize stores the size but leaves the matrix and the signal alone. Code that resizes the view
// has to change something else too before the conversions agree with the new size.
TEST(HousePreviewCamera, SizeAloneChangesNothingUntilTheNextChange)
{
    TWorldMapCameraViewport camera;
    camera.setCenter(TWorldMapSubfieldCoordinate(320, 320, 0));
    const QMatrix4x4 before = camera.viewMatrix();
    QSignalSpy changed(&camera, &TWorldMapCameraViewport::viewportChanged);
    camera.setSize(400, 200);
    EXPECT_EQ(camera.viewMatrix(), before);
    EXPECT_EQ(changed.count(), 0);
    // Moving the centre by one subfield brings the stored 400 by 200 size into force, so the new
    // centre lands at half of each side.
    camera.setCenter(TWorldMapSubfieldCoordinate(321, 320, 0));
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(TWorldMapSubfieldCoordinate(321, 320, 0)),
              QPoint(200, 100));
    camera.setSize(0, 300);
    EXPECT_EQ(camera.size(), QSize(0, 0));
}

// zoomAtPoint changes the scale and keeps the world point under the given pixel in place. At the
// middle pixel the centre can stay; away from the middle it has to move.
TEST(HousePreviewCamera, ZoomKeepsThePointUnderThePixel)
{
    TWorldMapCameraViewport camera;
    camera.setSize(640, 480);
    camera.setCenter(TWorldMapSubfieldCoordinate(3200, 3200, 7));
    camera.zoomAtPoint(2.0f, QPoint(320, 240));
    EXPECT_EQ(camera.center(), TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_EQ(camera.scaleFactor(), 2.0f);

    // Pixel (100, 60) lies 220 left of and 180 above the middle, at scale 2 that is 110 and 90
    // subfields, so the point is (3090, 3110, 7).
    const TWorldMapSubfieldCoordinate under = camera.convertToWorldMapSubfieldCoordinate(QPoint(100, 60));
    camera.zoomAtPoint(0.5f, QPoint(100, 60));
    EXPECT_EQ(camera.convertToWorldMapSubfieldCoordinate(QPoint(100, 60)), under);
}

TEST(HousePreviewCamera, MovesACoordinateUnderAPixelAndChangesFloorWithoutAJump)
{
    TWorldMapCameraViewport camera;
    camera.setSize(320, 320);
    camera.setCenter(TWorldMapSubfieldCoordinate(1000, 1000, 7));
    camera.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(TWorldMapSubfieldCoordinate(900, 950, 7),
                                                                    QPoint(10, 20));
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(TWorldMapSubfieldCoordinate(900, 950, 7)),
              QPoint(10, 20));

    const QPoint middle(160, 160);
    const TWorldMapSubfieldCoordinate centre = camera.center();
    camera.translateToLayer(5);
    // Going from floor 7 to 5 removes two floors of drawing shift, 2 * 32 = 64 subfields, so x and
    // y grow by 64 and the drawn point stays where it was.
    EXPECT_EQ(camera.center(), TWorldMapSubfieldCoordinate(centre.getX() + 64, centre.getY() + 64, 5));
    EXPECT_EQ(camera.convertSubfieldCoordinateToStretchedPixelCoordinate(camera.center()), middle);
}

// The volume counts whole fields. At scale 1, 320 pixels are 10 columns, 95 to 104; 224 pixels are
// 7 rows' worth, from 96.5 to 103.5, which touches the 8 rows 96 to 103. The depth 3 comes from
// the layers 5 to 7.
TEST(HousePreviewCamera, VisibleVolumeCoversTheViewFromTheTopLayer)
{
    TWorldMapCameraViewport camera;
    camera.setSize(320, 224);
    camera.setLayers(5, 7);
    camera.setCenter(TWorldMapSubfieldCoordinate(3200, 3200, 5));
    // The centre field (100, 100, 5) is in the middle: 5 fields to either
    // side, 3.5 up and down (the part field below counts).
    EXPECT_EQ(camera.visibleVolume(), TWorldMapCuboid(TWorldMapCoordinate(95, 96, 5), TWorldMapExtent(10, 8, 3)));
    camera.setAdditionalColumnsAndRows(1, 2, 1, 2);
    EXPECT_EQ(camera.visibleVolume(), TWorldMapCuboid(TWorldMapCoordinate(94, 95, 5), TWorldMapExtent(13, 11, 3)));
    // A part field at the far edge counts.
    camera.setSize(330, 224);
    // The left edge is 3205 - 165 = 3040, exactly the start of field 95, and the right edge 3370
    // lies inside field 105. That makes 11 columns, and the 3 additional ones give 14.
    camera.setCenter(TWorldMapSubfieldCoordinate(3205, 3200, 5));
    EXPECT_EQ(camera.visibleVolume().extent.getX(), 14);
    // Beyond the map's origin the volume is not valid: empty.
    camera.setCenter(TWorldMapSubfieldCoordinate(0, 0, 5));
    // A view around the origin would reach negative fields; the result is then the default cuboid
    // and not a volume cut off at zero.
    EXPECT_EQ(camera.visibleVolume(), TWorldMapCuboid());
}

// Holds a world storage built on the generated appearances. Tests pack fields with addField, pass
// them to fillFromHouseArea and read the outcome back as counts with instancesAt.
class HousePreviewStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto& set = orvan::test::TGeneratedAppearances::instance();
        ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
        m_Ground = set.role(QStringLiteral("table:grass")).second;
        m_Wall = set.role(QStringLiteral("table:stone_wall")).second;
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(set.manager());
        m_pStorage = std::make_unique<TGameWorldVolumeStorage>(set.manager(), m_pFactory, nullptr, m_pClock);
    }

    // Appends one entry, which stands for one field plus the skipped fields after it; without ids
    // that field is empty. The returned pointer belongs to the list and lets a test extend the
    // entry.
    pp::MapField* addField(pp::MapFields& fields, std::initializer_list<std::uint32_t> ids, std::uint32_t skip = 0)
    {
        pp::MapField* pField = fields.add_fields();
        for (const std::uint32_t id : ids)
            pField->add_appearances()->set_type_id(id);
        if (skip)
            pField->set_skip_count(skip);
        return pField;
    }
    // A field the world does not hold and a field without instances both give 0, so the count does
    // not tell them apart.
    std::size_t instancesAt(const TWorldMapCoordinate& at) const
    {
        const auto pField = m_pStorage->getWorldMapStorage()->getField(at);
        return pField ? pField->getAppearanceInstances().size() : 0;
    }

    std::uint32_t m_Ground = 0;
    std::uint32_t m_Wall = 0;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::unique_ptr<TGameWorldVolumeStorage> m_pStorage;
};

// The area has 2 * 1 * 2 = 4 fields, covered by three entries. The first two are the fields of
// floor 6; the third is empty and skips one more, which uses up both fields of floor 7.
TEST_F(HousePreviewStorage, FillsTwoFloorsIntoAVolumeGrownForThePerspective)
{
    // 2 × 1 fields on floors 6 and 7: y fastest, then x, then the floor.
    const TWorldMapCuboid area(TWorldMapCoordinate(500, 400, 6), TWorldMapExtent(2, 1, 2));
    pp::MapFields fields;
    addField(fields, {m_Ground});
    addField(fields, {m_Ground, m_Wall});
    addField(fields, {}, 1);
    m_pStorage->fillFromHouseArea(area, fields);

    // The volume grows by the number of floors on each side in x and y. Two floors move the corner
    // from (500, 400) to (498, 398) and make the extent 2 + 4 by 1 + 4.
    EXPECT_EQ(m_pStorage->getWorldMapStorage()->getStoredVolume(),
              TWorldMapCuboid(TWorldMapCoordinate(498, 398, 6), TWorldMapExtent(6, 5, 2)));
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(500, 400, 6)), 1U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(501, 400, 6)), 2U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(500, 400, 7)), 0U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(501, 400, 7)), 0U);

    // A second house replaces the world whole; an empty one leaves nothing.
    m_pStorage->fillFromHouseArea(TWorldMapCuboid(), fields);
    // An empty area clears the world, and the entries passed along with it raise no count error.
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(501, 400, 6)), 0U);
    EXPECT_FALSE(m_pStorage->getWorldMapStorage()->getStoredVolume().isValid());
}

TEST_F(HousePreviewStorage, LeavesCreaturesOut)
{
    const TWorldMapCuboid area(TWorldMapCoordinate(500, 400, 7), TWorldMapExtent(1, 1, 1));
    pp::MapFields fields;
    pp::MapField* pField = addField(fields, {m_Ground});
    pp::AppearanceInstance* pCreature = pField->add_appearances();
    pCreature->MutableExtension(pp::creature_data)->set_creature_id(77);
    m_pStorage->fillFromHouseArea(area, fields);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(500, 400, 7)), 1U);
}

// A count mismatch throws, but the fields already placed stay in the world. Whoever catches the
// error must not take it for a rollback.
TEST_F(HousePreviewStorage, FieldsThatDoNotCoverTheAreaThrowAndKeepWhatWasRead)
{
    const TWorldMapCuboid area(TWorldMapCoordinate(500, 400, 7), TWorldMapExtent(3, 2, 1));
    // An entry counts as 1 plus its skip. A last skip of 4 gives 1 + 2 + 5 = 8, too many for the 3
    // * 2 = 6 fields; a skip of 0 gives 1 + 2 + 1 = 4, too few.
    struct
    {
        std::uint32_t lastSkip;
        const char* expected;
    } cases[] = {
        {4, "Number of processed fields (8) doesn't fit the number of fields in the area to read (6)"},
        {0, "Number of processed fields (4) doesn't fit the number of fields in the area to read (6)"},
    };
    for (const auto& c : cases) {
        pp::MapFields fields;
        addField(fields, {m_Ground});
        addField(fields, {m_Ground}, 1);
        addField(fields, {m_Wall}, c.lastSkip);
        try {
            m_pStorage->fillFromHouseArea(area, fields);
            ADD_FAILURE() << "no error for skip " << c.lastSkip;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
        // y runs fastest: the third entry, after one skipped field, is (1, 1).
        EXPECT_EQ(instancesAt(TWorldMapCoordinate(500, 400, 7)), 1U);
        EXPECT_EQ(instancesAt(TWorldMapCoordinate(500, 401, 7)), 1U);
        EXPECT_EQ(instancesAt(TWorldMapCoordinate(501, 401, 7)), 1U);
    }
}

// Unlike a wrong count, bytes that do not decode raise no exception: the fill logs a warning and
// still places the entries decoded up to that point.
TEST_F(HousePreviewStorage, PackedFieldsFillAsTheirMessageAndBytesThatDoNotDecodeFillWhatDecoded)
{
    const TWorldMapCuboid area(TWorldMapCoordinate(500, 400, 7), TWorldMapExtent(2, 1, 1));
    pp::MapFields fields;
    addField(fields, {m_Ground});
    addField(fields, {m_Ground, m_Wall});
    const std::string bytes = fields.SerializeAsString();
    const QByteArray whole(bytes.data(), static_cast<int>(bytes.size()));

    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture and the
    // list has to be static. It outlives the test, hence the clear.
    static QStringList s_Warnings;
    s_Warnings.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            s_Warnings << text;
    });
    m_pStorage->fillFromHouseArea(area, whole);
    // Results are kept in locals and compared after the handler is restored, so a fatal check
    // cannot return with it still installed.
    const bool wholeWarned = !s_Warnings.isEmpty();
    const std::size_t wholeWall = instancesAt(TWorldMapCoordinate(501, 400, 7));
    // Clearing the world in between ensures that the counts at the end come from the damaged bytes
    // and not from the first fill.
    m_pStorage->fillFromHouseArea(TWorldMapCuboid(), QByteArray());
    // A cut tag after both fields: the message does not decode, both fields did.
    m_pStorage->fillFromHouseArea(area, whole + QByteArray(1, '\xff'));
    qInstallMessageHandler(previous);

    EXPECT_FALSE(wholeWarned);
    EXPECT_EQ(wholeWall, 2U);
    // In a varint the high bit of 0xff announces another byte, and none follows, so parsing fails
    // there. The size is a fatal check because front() needs an entry.
    ASSERT_EQ(s_Warnings.size(), 1);
    EXPECT_TRUE(s_Warnings.front().contains(QStringLiteral("500,400,7"))) << s_Warnings.front().toStdString();
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(500, 400, 7)), 1U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(501, 400, 7)), 2U);
}

// The camera allows floors 0 to 7, but the render volume starts at the centre's floor 5 and is
// therefore 3 floors deep.
TEST_F(HousePreviewStorage, RefreshDrawsFromTheCentreFloorDown)
{
    const TWorldMapCuboid area(TWorldMapCoordinate(500, 400, 5), TWorldMapExtent(1, 1, 1));
    pp::MapFields fields;
    addField(fields, {m_Ground});
    m_pStorage->fillFromHouseArea(area, fields);
    const auto pCamera = m_pStorage->getCameraViewport();
    pCamera->setSize(320, 320);
    pCamera->setLayers(0, 7);
    pCamera->setCenter(TWorldMapSubfieldCoordinate(500 * 32, 400 * 32, 5));
    m_pStorage->refreshView();
    const TWorldMapCuboid volume = m_pStorage->getRenderVolumeProvider()->getRenderVolume();
    EXPECT_EQ(volume.highestTopLeftCoordinate.getZ(), 5);
    EXPECT_EQ(volume.extent.getZ(), 3);
    // One field more on the left and top, two on the right and bottom.
    EXPECT_EQ(volume.highestTopLeftCoordinate.getX(), 500 - 5 - 1);
    EXPECT_EQ(volume.extent.getX(), 10 + 3);
    // The camera itself is left as it was.
    EXPECT_EQ(pCamera->topLayer(), 0);
}

// Adds the generated house areas to the fixture. They are installed as shared static data that the
// lookup by house id reads, so SetUp installs them before a test calls fill, and TearDown replaces
// them with empty data.
class GeneratedHouseAreas : public HousePreviewStorage
{
protected:
    void SetUp() override
    {
        HousePreviewStorage::SetUp();
        const QString set = QStringLiteral(ORVAN_ASSETS_SMALL_DIR);
        staticdata::installStaticMapData(staticdata::parseStaticMapData(
            ::shared::TLZMACompressedReadOnlyMemoryBlob(set + QStringLiteral("/assets/staticmapdata.dat.lzma"))
                .getData()));
        m_Listing = orvan::test::TGeneratedAppearances::instance().manifest().value("static_data").toObject();
    }
    void TearDown() override { staticdata::installStaticMapData({}); }

    // A decoding failure ends this helper but not the test that called it. A count mismatch leaves
    // as the exception of fillFromHouseArea, which the test of the bad house catches.
    void fill(std::uint32_t houseId)
    {
        const staticdata::THouseMapArea area = staticdata::findHouseMapAreaByHouseID(houseId);
        pp::MapFields fields;
        ASSERT_TRUE(fields.ParseFromArray(area.fieldData.constData(), area.fieldData.size()));
        m_pStorage->fillFromHouseArea(area.area, fields);
    }

    QJsonObject m_Listing;
};

// The edge fields hold two instances and the inner field one. The far corner is 2000 + 100 - 1 =
// 2099 in x and y.
TEST_F(GeneratedHouseAreas, TheHundredByHundredHouseFillsEveryFieldWithWallsRoundItsEdge)
{
    const auto houseId = static_cast<std::uint32_t>(m_Listing.value("big_house").toInt());
    fill(houseId);
    const auto fields = m_pStorage->getWorldMapStorage()->getFieldsInCuboid(
        TWorldMapCuboid(TWorldMapCoordinate(2000, 2000, 7), TWorldMapExtent(100, 100, 1)));
    EXPECT_EQ(fields.size(), 10000U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(2000, 2050, 7)), 2U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(2099, 2099, 7)), 2U);
    EXPECT_EQ(instancesAt(TWorldMapCoordinate(2050, 2050, 7)), 1U);
}

// The expected volume is derived from the area's own floor count, so the growth rule is checked
// without fixed coordinates.
TEST_F(GeneratedHouseAreas, TheWorldHouseOnTwoFloorsAndTheBadHouse)
{
    fill(static_cast<std::uint32_t>(m_Listing.value("world_house").toInt()));
    const staticdata::THouseMapArea world =
        staticdata::findHouseMapAreaByHouseID(static_cast<std::uint32_t>(m_Listing.value("world_house").toInt()));
    const TWorldMapCuboid stored = m_pStorage->getWorldMapStorage()->getStoredVolume();
    const qint32 floors = world.area.extent.getZ();
    EXPECT_EQ(stored.highestTopLeftCoordinate,
              world.area.highestTopLeftCoordinate + TWorldMapExtent(-floors, -floors, 0));
    EXPECT_EQ(stored.extent,
              TWorldMapExtent(world.area.extent.getX() + 2 * floors, world.area.extent.getY() + 2 * floors, floors));

    const auto badId = static_cast<std::uint32_t>(m_Listing.value("bad_house").toInt());
    QJsonObject listing;
    for (const QJsonValue& value : m_Listing.value("areas").toArray())
        if (value.toObject().value("house_id").toInt() == static_cast<int>(badId))
            listing = value.toObject();
    const std::string expected = QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in "
                                                "the area to read (%2)")
                                     .arg(listing.value("processed").toInt())
                                     .arg(listing.value("expected").toInt())
                                     .toStdString();
    try {
        fill(badId);
        ADD_FAILURE() << "the bad house filled without an error";
    } catch (const std::runtime_error& error) {
        // The expected text is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(error.what(), expected);
    }
}

} // namespace
} // namespace orvan::game::test
