// The tile storage over a real world-map storage: field writes and their
// batched announcement, the tiles it asks for and lets go, disk answers,
// pre-made tiles and the inputs of path finding.
#include "minimap/minimaptilestorage.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmaptestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapTile;
using minimap::TMinimapTileStorage;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

namespace {

class MinimapTileStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The map's volume surrounds (1000, 1000, 7). Fields the tests create there lie inside it,
        // while (3000, 3000) lies outside, which the pruning test relies on.
        m_pWorldMap->setStoredVolume(worldmap::fullMapAreaForPosition({1000, 1000, 7}));
        m_Storage.setWorldMapStorage(m_pWorldMap);
    }

    // Unpacks the origins from a spy on startLoadingMinimapTileFromDisk, in the order they were
    // emitted.
    std::vector<TWorldMapCoordinate> requested(const QSignalSpy& spy) const
    {
        std::vector<TWorldMapCoordinate> origins;
        for (const auto& arguments : spy)
            origins.push_back(arguments.at(0).value<TWorldMapCoordinate>());
        return origins;
    }

    test::TMapTypes m_Types;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    // Takes the two pointers above, so their declarations must come first.
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMap =
        std::make_shared<worldmap::TWorldMapStorage>(m_pSpeed, m_pClock);
    // Declared last and so destroyed first, while the fixture still holds the world map it was
    // given.
    TMinimapTileStorage m_Storage;
};

TEST_F(MinimapTileStorageTest, tenFieldsOfOneTileAreAnnouncedOnce)
{
    m_Storage.setCurrentFloor(7);
    QSignalSpy changed(&m_Storage, &TMinimapTileStorage::minimapTileChanged);
    // The fields 995 to 1004 all fall into the tile that spans 768 to 1023, so ten changes touch
    // one tile.
    for (qint32 x = 995; x < 1005; ++x) {
        m_pWorldMap->getOrCreateField({x, 1000, 7})->setAppearanceInstances({m_Types.ground(120)});
        m_Storage.onFieldChanged({x, 1000, 7});
    }
    // Another floor than the player's is not written, though the map holds it.
    m_pWorldMap->getOrCreateField({1000, 1000, 6})->setAppearanceInstances({m_Types.ground(90)});
    // Makes sure the field exists, so that the missing tile on floor 6 below can be put down to
    // the floor and not to an empty map.
    ASSERT_TRUE(m_pWorldMap->hasField({1000, 1000, 6}));
    m_Storage.onFieldChanged({1000, 1000, 6});
    // Nothing yet: the announcement waits for the event loop, which has not run since the writes.
    EXPECT_EQ(changed.count(), 0);
    // Runs the event loop until the first announcement, for at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 5000));
    // Gives a second announcement that is already queued the chance to arrive, since the wait
    // above stops at the first.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    const auto pTile = changed.at(0).at(0).value<std::shared_ptr<TMinimapTile>>();
    // The origin is the field rounded down to a multiple of 256: 1000 / 256 is 3 and a rest, and 3
    // x 256 = 768.
    EXPECT_EQ(pTile->coordinate(), TWorldMapCoordinate(768, 768, 7));
    EXPECT_EQ(pTile->getWaypointCostAt({1000, 1000, 7}), 120);
    // Not even an empty tile was created for the other floor.
    EXPECT_EQ(m_Storage.getTiles().count({768, 768, 6}), 0u);
    // What path finding reads.
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 120);
    // 254 is the answer for an unknown field, both inside a known tile and, as with (5000, 5000),
    // where there is no tile at all.
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1001, 7), 254);
    EXPECT_EQ(m_Storage.getWaypointCost(5000, 5000, 7), 254);
}

TEST_F(MinimapTileStorageTest, aNewFloorIsReadFromTheWorldMapOnlyWhenItChanges)
{
    m_Storage.setCurrentFloor(7);
    m_pWorldMap->getOrCreateField({1000, 1000, 6})->setAppearanceInstances({m_Types.ground(120)});
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 6), 254) << "not the player's floor";
    QSignalSpy changed(&m_Storage, &TMinimapTileStorage::minimapTileChanged);
    // The change of floor alone brings in the field; no onFieldChanged was called for it.
    m_Storage.setCurrentFloor(6);
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 6), 120);
    // Lets the announcement caused by the floor change pass before the spy is cleared, so it can't
    // be counted in the second half.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 5000));

    // The same floor again reads nothing: the next pass announces only the
    // tile of the one field set meanwhile.
    changed.clear();
    m_Storage.setCurrentFloor(6);
    // Something has to be announced, or the wait below would run into its timeout. 3000 / 256 is
    // 11 and a rest, so the field belongs to the tile at 11 x 256 = 2816.
    m_Storage.setFieldData({3000, 3000, 6}, Qt::white, 10, false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 5000));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<std::shared_ptr<TMinimapTile>>()->coordinate(),
              TWorldMapCoordinate(2816, 2816, 6));
}

TEST_F(MinimapTileStorageTest, changedTilesAreAnnouncedInOriginOrderWhileTheyAreCached)
{
    QSignalSpy changed(&m_Storage, &TMinimapTileStorage::minimapTileChanged);
    // The three fields fall into the tiles (1024, 0), (0, 1024) and (2048, 0). They are written
    // out of order on purpose of the comparison at the end.
    m_Storage.setFieldData({1100, 10, 7}, Qt::white, 10, false, false);
    m_Storage.setFieldData({10, 1100, 7}, Qt::white, 10, false, false);
    m_Storage.setFieldData({2100, 10, 7}, Qt::white, 10, false, false);
    // Let go of before the pass: not announced.
    m_Storage.loadingMinimapTileFailed({2048, 0, 7});
    // Only the tile at (2048, 0) has had its disk answer. The other two are still being read and
    // therefore stay cached.
    m_Storage.releaseTilesOutside({0, 0, 7}, TWorldMapExtent(1500, 1500, 1));
    ASSERT_EQ(m_Storage.getTiles().count({2048, 0, 7}), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 2; }, 5000));
    QCoreApplication::processEvents();
    std::vector<TWorldMapCoordinate> announced;
    for (const auto& arguments : changed)
        announced.push_back(arguments.at(0).value<std::shared_ptr<TMinimapTile>>()->coordinate());
    // The tile at (0, 1024) was written second but comes first, because origins are ordered by x
    // before y.
    EXPECT_EQ(announced, (std::vector<TWorldMapCoordinate>{{0, 1024, 7}, {1024, 0, 7}}));
}

TEST_F(MinimapTileStorageTest, avoidedFieldsFollowTheFieldsAndArePrunedOutsideTheMap)
{
    // The last argument marks the field as avoided.
    m_Storage.setFieldData({1000, 1000, 7}, Qt::white, 100, false, true);
    // The flag before it makes the field impassable, which overrides the given cost: 255 is read
    // back below instead of 100.
    m_Storage.setFieldData({1001, 1000, 7}, Qt::white, 100, true, true);
    m_Storage.setFieldData({3000, 3000, 7}, Qt::white, 100, false, true);
    EXPECT_EQ(m_Storage.getAvoidedFields().size(), 3u);
    EXPECT_EQ(m_Storage.getWaypointCost(1001, 1000, 7), 255);
    // Writing the field again without the flag takes it off the avoided set at once; it does not
    // wait for the pruning.
    m_Storage.setFieldData({1000, 1000, 7}, Qt::white, 100, false, false);
    m_Storage.pruneAvoidedFields();
    // (3000, 3000) went because it lies outside the map's volume. (1001, 1000) stays although the
    // test created no field there, so the volume decides.
    EXPECT_EQ(m_Storage.getAvoidedFields(), (std::set<TWorldMapCoordinate>{{1001, 1000, 7}}));
}

TEST_F(MinimapTileStorageTest, prepareAreaAsksForItsTilesInRowOrderAndLetsGoOfOthers)
{
    m_Storage.setCurrentFloor(7);
    m_Storage.ensureTile({0, 0, 6});       // another floor, loaded
    m_Storage.ensureTile({4096, 4096, 7}); // far away, loaded
    m_Storage.ensureTile({256, 256, 5});   // another floor, still being read
    // Any disk answer, a failure too, ends the reading and makes the tile loaded. Without these
    // two calls nothing could be let go below.
    m_Storage.loadingMinimapTileFailed({0, 0, 6});
    m_Storage.loadingMinimapTileFailed({4096, 4096, 7});
    // Created after the ensureTile calls, so their own read requests are not counted.
    QSignalSpy loads(&m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    QSignalSpy saves(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    // The area reaches from 900 to 1100 in x and from 925 to 1075 in y, so it crosses the tile
    // border at 1024 both ways and needs four tiles.
    m_Storage.prepareArea({1000, 1000, 7}, TWorldMapExtent(200, 150, 1));
    EXPECT_EQ(requested(loads),
              (std::vector<TWorldMapCoordinate>{{768, 768, 7}, {1024, 768, 7}, {768, 1024, 7}, {1024, 1024, 7}}));
    // The two loaded tiles: one on another floor, one on the right floor but far away.
    EXPECT_EQ(saves.count(), 2);
    // A tile whose read is still open stays, even on a floor that is not wanted.
    EXPECT_EQ(m_Storage.getTiles().count({256, 256, 5}), 1u);
    // The four tiles asked for and the one still being read.
    EXPECT_EQ(m_Storage.getTiles().size(), 5u);
}

TEST_F(MinimapTileStorageTest, releaseKeepsTilesThatOverlapOnTheAreasOrThePlayersFloor)
{
    // The area to keep runs from (1024, 1024) to (1536, 1536) on floor 6; the player is on 7.
    m_Storage.setCurrentFloor(7);
    // A tile is kept if it overlaps the kept area and lies on the area's floor or the player's.
    // The first two merely touch its edge: 768 + 256 = 1024, and 1536 is already past the end.
    const std::vector<TWorldMapCoordinate> tiles{
        {768, 1024, 7},  // ends where the area begins
        {1536, 1024, 7}, // begins where the area ends
        {1280, 1280, 7}, // the player's floor
        {1280, 1280, 5}, // neither floor
    };
    for (const auto& origin : tiles) {
        m_Storage.ensureTile(origin);
        // Marks the tile loaded, since one still being read would stay whatever its place.
        m_Storage.loadingMinimapTileFailed(origin);
    }
    QSignalSpy saves(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    // Around the centre 1152 the extent of 256 gives 1024 to 1280. What is kept reaches one more
    // tile, to 1536, which is why the tile at (1280, 1280, 7) overlaps it.
    m_Storage.prepareArea({1152, 1152, 6}, TWorldMapExtent(256, 256, 1));
    std::vector<TWorldMapCoordinate> saved;
    for (const auto& arguments : saves)
        saved.push_back(arguments.at(0).value<std::shared_ptr<TMinimapTile>>()->coordinate());
    // In origin order, not in the order of creation. The tiles newly asked for on floor 6 are not
    // among them, as they are still being read.
    EXPECT_EQ(saved, (std::vector<TWorldMapCoordinate>{{768, 1024, 7}, {1280, 1280, 5}, {1536, 1024, 7}}));
    EXPECT_EQ(m_Storage.getTiles().count({1280, 1280, 7}), 1u);
}

TEST_F(MinimapTileStorageTest, savingLetsGoOfLoadedTilesAndTheirCostsOnly)
{
    m_Storage.setFieldData({1000, 1000, 7}, Qt::white, 100, false, false);
    m_Storage.setFieldData({2000, 2000, 7}, Qt::white, 100, false, false);
    // Answers for the first tile only; the one at (1792, 1792), which holds the field (2000,
    // 2000), stays unread.
    m_Storage.loadingMinimapTileFailed({768, 768, 7});
    QSignalSpy saves(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    m_Storage.saveAllTilesToDisk();
    ASSERT_EQ(saves.count(), 1);
    EXPECT_EQ(saves.at(0).at(0).value<std::shared_ptr<TMinimapTile>>()->coordinate(), TWorldMapCoordinate(768, 768, 7));
    // The costs go together with the tile, so the field is unknown again.
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 254);
    // The tile still being read stays, with its costs.
    EXPECT_EQ(m_Storage.getTiles().count({1792, 1792, 7}), 1u);
    EXPECT_EQ(m_Storage.getWaypointCost(2000, 2000, 7), 100);

    // An answer for the tile let go is dropped.
    TMinimapTile fromDisk(TWorldMapCoordinate(768, 768, 7));
    // A cost other than 254, so that a late answer wrongly taken in would show in the last check.
    fromDisk.setFieldAt({1000, 1000, 7}, Qt::red, 60, false);
    m_Storage.loadingMinimapTileSucceeded(fromDisk);
    EXPECT_EQ(m_Storage.getTiles().count({768, 768, 7}), 0u);
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 254);
}

TEST_F(MinimapTileStorageTest, tileWhosePicturesCouldNotBeWrittenIsKept)
{
    m_Storage.setFieldData({1000, 1000, 7}, Qt::white, 100, false, false);
    // Loaded now, which saving requires before it lets go of a tile.
    m_Storage.loadingMinimapTileFailed({768, 768, 7});
    QSignalSpy saves(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    m_Storage.saveAllTilesToDisk();
    ASSERT_EQ(saves.count(), 1);
    // The spy's arguments keep the tile alive after the storage has let go of it, so it can be
    // handed back as the failed one.
    const auto pLetGo = saves.at(0).at(0).value<std::shared_ptr<TMinimapTile>>();
    m_Storage.savingMinimapTileFailed(pLetGo);
    ASSERT_EQ(m_Storage.getTiles().count({768, 768, 7}), 1u);
    // Still marked as modified, so its contents count as unsaved.
    EXPECT_TRUE(m_Storage.getTiles().at({768, 768, 7})->isModified());
    // The costs come back with the tile, though letting go had removed them.
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 100);
    // The next save tries again.
    m_Storage.saveAllTilesToDisk();
    // Two in all: the spy still counts the first save.
    EXPECT_EQ(saves.count(), 2);

    // A tile cached anew for that origin wins over the failed one.
    m_Storage.ensureTile({768, 768, 7});
    const auto pNew = m_Storage.getTiles().at({768, 768, 7});
    m_Storage.savingMinimapTileFailed(pLetGo);
    // Compares pointers: the failed tile must not push out the newer one.
    EXPECT_EQ(m_Storage.getTiles().at({768, 768, 7}), pNew);
}

TEST_F(MinimapTileStorageTest, diskAnswers)
{
    // Written while the tile's read is still open, so the answer below meets a tile that already
    // has content.
    m_Storage.setFieldData({1000, 1000, 7}, Qt::white, 100, false, false);
    TMinimapTile fromDisk(TWorldMapCoordinate(768, 768, 7));
    fromDisk.setFieldAt({1000, 1000, 7}, Qt::red, 60, false);
    fromDisk.setFieldAt({1001, 1000, 7}, Qt::red, 70, false);
    // The answer is merged into the tile: the field set meanwhile keeps its 100 against the disk's
    // 60, and the field not yet known takes the disk's 70.
    m_Storage.loadingMinimapTileSucceeded(fromDisk);
    const auto pTile = m_Storage.getTiles().at({768, 768, 7});
    EXPECT_TRUE(pTile->isLoaded());
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 100);
    EXPECT_EQ(m_Storage.getWaypointCost(1001, 1000, 7), 70);

    m_Storage.ensureTile({0, 0, 7});
    m_Storage.loadingMinimapTileFailed({0, 0, 7});
    // With no file to read, the empty tile counts as loaded, so it no longer waits for an answer.
    EXPECT_TRUE(m_Storage.getTiles().at({0, 0, 7})->isLoaded());
    // A failed read adds nothing that would need writing.
    EXPECT_FALSE(m_Storage.getTiles().at({0, 0, 7})->isModified());
}

TEST_F(MinimapTileStorageTest, defaultTilesNeedBothPicturesOfTheRightShape)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage good(256, 256, QImage::Format_Indexed8);
    good.setColorCount(256);
    good.fill(30);
    // A valid indexed picture whose only defect is its size.
    QImage small(64, 64, QImage::Format_Indexed8);
    small.setColorCount(256);
    small.fill(30);
    const auto save = [&](const QImage& image, const QString& kind, int x, int y, int z) {
        ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("Minimap_%1_%2_%3_%4.png")
                                                   .arg(kind)
                                                   .arg(x, 5, 10, QLatin1Char('0'))
                                                   .arg(y, 5, 10, QLatin1Char('0'))
                                                   .arg(z))));
    };
    // Written under the names the reader expects (no leading zeros) too.
    const auto saveRead = [&](const QImage& image, const QString& kind, int x, int y, int z) {
        ASSERT_TRUE(
            image.save(folder.filePath(QStringLiteral("Minimap_%1_%2_%3_%4.png").arg(kind).arg(x).arg(y).arg(z))));
    };
    // The pre-made tile of 10240 has not seen its first field.
    QImage goodColor = good.copy();
    // Index 0 in the colour picture and 254 in the cost picture together stand for a field not
    // seen.
    goodColor.setPixel(0, 0, 0);
    QImage goodCost = good.copy();
    goodCost.setPixel(0, 0, 254);
    // Three cases with the same colour picture: 10240 gets a proper cost picture, 20480 gets none
    // and 30720 gets one of the wrong size.
    for (int x : {10240, 20480, 30720}) {
        save(goodColor, QStringLiteral("Color"), x, 10240, 7);
        saveRead(goodColor, QStringLiteral("Color"), x, 10240, 7);
    }
    save(goodCost, QStringLiteral("WaypointCost"), 10240, 10240, 7);
    saveRead(goodCost, QStringLiteral("WaypointCost"), 10240, 10240, 7);
    save(small, QStringLiteral("WaypointCost"), 30720, 10240, 7);
    saveRead(small, QStringLiteral("WaypointCost"), 30720, 10240, 7);

    // What the player has seen there fills only the pre-made tile's gaps.
    m_Storage.setFieldData({10240, 10240, 7}, Qt::white, 100, false, false);
    // Pixel (60, 60) of the tile, where the pre-made pictures hold 30. The pre-made value wins
    // there, so the 100 written here is gone afterwards.
    m_Storage.setFieldData({10300, 10300, 7}, Qt::white, 100, false, false);

    // The writes above already asked for this tile; the spy starts later and sees only the request
    // made by loadDefaultTiles.
    QSignalSpy loads(&m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    m_Storage.loadDefaultTiles(folder.path());
    // Only colour for 20480; a small waypoint picture for 30720.
    EXPECT_EQ(requested(loads), (std::vector<TWorldMapCoordinate>{{10240, 10240, 7}}));
    // The player's tile and the pre-made one share an origin and end up as one entry; the two
    // rejected origins leave none.
    ASSERT_EQ(m_Storage.getTiles().size(), 1u);
    const auto pTile = m_Storage.getTiles().begin()->second;
    // The player's file has been asked for but not answered yet.
    EXPECT_FALSE(pTile->isLoaded());
    EXPECT_TRUE(pTile->isModified());
    EXPECT_EQ(pTile->getWaypointCostAt({10300, 10300, 7}), 30);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(60, 60), 30);
    // The pre-made pictures leave this field unseen, so the player's cost and colour remain.
    EXPECT_EQ(pTile->getWaypointCostAt({10240, 10240, 7}), 100);
    EXPECT_EQ(pTile->getColorAt({10240, 10240, 7}), QColor(Qt::white));
}

TEST_F(MinimapTileStorageTest, reloadDropsUnsavedTilesAndAsksForTheAreaAnew)
{
    m_Storage.setFieldData({1000, 1000, 7}, Qt::white, 100, false, false);
    QSignalSpy loads(&m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    QSignalSpy saves(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    // From x 1000 to 1100 the tiles are 768 and 1024, and one more gives 1280. In y both ends fall
    // into 768, and one more gives 1024.
    m_Storage.reloadTiles({1000, 1000, 7}, {1100, 1000, 7});
    // The unsaved tile is thrown away, not written, so what it held and the disk does not is lost
    // from it.
    EXPECT_EQ(saves.count(), 0);
    // One tile beyond the end in x and y, column by column.
    EXPECT_EQ(requested(loads),
              (std::vector<TWorldMapCoordinate>{
                  {768, 768, 7}, {768, 1024, 7}, {1024, 768, 7}, {1024, 1024, 7}, {1280, 768, 7}, {1280, 1024, 7}}));
    // The tile is a new, empty one, as its read has not been answered.
    EXPECT_EQ(m_Storage.getTiles().at({768, 768, 7})->getWaypointCostAt({1000, 1000, 7}), 254);
    // The path finding inputs stay.
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 100);
}

TEST_F(MinimapTileStorageTest, missingFieldsOfTheFloorAreImpassable)
{
    // Created before the floor is set, so that setCurrentFloor reads it from the map.
    m_pWorldMap->getOrCreateField({1000, 1000, 7})->setAppearanceInstances({m_Types.ground(90)});
    m_Storage.setCurrentFloor(7);
    m_Storage.clearFieldsMissingFromWorldMap();
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 7), 90);
    // The field next to it is not in the map, and 255 marks it as impassable, unlike 254 for
    // unknown.
    EXPECT_EQ(m_Storage.getWaypointCost(1001, 1000, 7), 255);
    // The other floor is left alone and stays unknown.
    EXPECT_EQ(m_Storage.getWaypointCost(1000, 1000, 6), 254);
}

} // namespace
