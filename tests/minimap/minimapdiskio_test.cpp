// The disk side of the minimap: tile pairs read whole or moved aside, only
// modified tiles written, failed writes reported, the markers file's reads,
// and the order of the one worker's jobs.
#include "minimap/minimapdiskio.h"

#include "minimapfiles.h"

#include "common/warningcapture.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapDiskIOAsync;
using minimap::TMinimapTile;
using minimap::diskfixture::TMinimapFolder;
using worldmap::TWorldMapCoordinate;

namespace {

// Each test gets a new temporary folder and its own disk object, so files, backups and the write
// count start from nothing. Expected state is put in place or checked through m_Folder, whose read
// and write use QFile directly. Only the disk object's work passes through the helper that counts
// writes and can refuse them.
class MinimapDiskIOTest : public ::testing::Test
{
protected:
    // Waits for the one answer of a tile load: true when it succeeded.
    bool loadTile(const TWorldMapCoordinate& origin, TMinimapTile* pLoaded = nullptr)
    {
        // Both spies are connected before the load is started, so an answer that comes at once is
        // still counted.
        QSignalSpy succeeded(&m_DiskIO, &TMinimapDiskIOAsync::loadingMinimapTileSucceeded);
        QSignalSpy failed(&m_DiskIO, &TMinimapDiskIOAsync::loadingMinimapTileFailed);
        m_DiskIO.loadTileFromFileSystemIfItExists(origin);
        // qWaitFor runs the event loop until an answer arrives or its time limit passes. On a
        // timeout both spies are empty and the method returns false, so this check is what keeps a
        // test that expects a failed load from passing without an answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return succeeded.count() + failed.count() > 0; }));
        if (!succeeded.isEmpty() && pLoaded)
            *pLoaded = succeeded.first().at(0).value<TMinimapTile>();
        if (!failed.isEmpty())
            EXPECT_EQ(failed.first().at(0).value<TWorldMapCoordinate>(), origin);
        return !succeeded.isEmpty();
    }

    // Setting one field is what makes the tile count as modified. The field at the origin gets the
    // given colour index and waypoint cost 90, the values the tests look for after reading back.
    std::shared_ptr<TMinimapTile> modifiedTile(const TWorldMapCoordinate& origin, std::uint8_t index = 30)
    {
        auto pTile = std::make_shared<TMinimapTile>(origin);
        pTile->setFieldAt(origin, TMinimapTile::colorOfIndex(index), 90, false);
        return pTile;
    }

    // Must stay above m_DiskIO: members are built in this order, and m_DiskIO takes its helper
    // from here. Destruction runs the other way, so the disk object is gone before the temporary
    // folder is deleted.
    TMinimapFolder m_Folder;
    TMinimapDiskIOAsync m_DiskIO{m_Folder.helper()};
};

TEST_F(MinimapDiskIOTest, goodPairLoadsWithItsIndices)
{
    // The offset of 5 makes the two pictures differ in every field, so a mix-up of colour and
    // waypoint cost would show.
    m_Folder.writePair(256, 512, 7, TMinimapFolder::patternPicture(), TMinimapFolder::patternPicture(256, 5));
    TMinimapTile tile;
    ASSERT_TRUE(loadTile({256, 512, 7}, &tile));
    EXPECT_TRUE(tile.isLoaded());
    EXPECT_FALSE(tile.isModified());
    EXPECT_EQ(tile.coordinate(), TWorldMapCoordinate(256, 512, 7));
    // Field (256 + 10, 512 + 2): index 10 + 6.
    EXPECT_EQ(tile.getColorAt({266, 514, 7}), TMinimapTile::colorOfIndex(16));
    // The cost is the raw index of the second picture: 10 + 3 * 2 + 5 = 21.
    EXPECT_EQ(tile.getWaypointCostAt({266, 514, 7}), 21);
}

TEST_F(MinimapDiskIOTest, missingPairFailsAndMovesNothing)
{
    EXPECT_FALSE(loadTile({0, 0, 7}));
    EXPECT_TRUE(QDir(m_Folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(MinimapDiskIOTest, badPairsFailAndAreMovedAsideWhole)
{
    const QByteArray goodColor = TMinimapFolder::png(TMinimapFolder::patternPicture());
    const QByteArray goodWaypoint = TMinimapFolder::png(TMinimapFolder::patternPicture(256, 1));
    // An empty colour array stands for a file of zero bytes, which is a case of its own, so a
    // missing colour file needs the separate flag. For the waypoint picture, empty is enough to
    // mean missing.
    struct Case
    {
        const char* name;
        QByteArray color;
        QByteArray waypoint; // empty: the file is not there
        bool colorMissing = false;
    };
    const Case cases[] = {
        {"16 x 16", TMinimapFolder::png(TMinimapFolder::patternPicture(16)), goodWaypoint},
        {"RGB", TMinimapFolder::png(TMinimapFolder::patternPicture().convertToFormat(QImage::Format_RGB32)),
         goodWaypoint},
        {"truncated", goodColor.left(goodColor.size() / 2), goodWaypoint},
        {"empty file", QByteArray(), goodWaypoint},
        {"half a pair", goodColor, QByteArray()},
        {"the other half", QByteArray(), goodWaypoint, true},
    };
    int x = 0;
    for (const Case& c : cases) {
        // Every case has its own tile, x = 256 for the first up to 1536 for the sixth, so backups
        // left by one case are not counted in the next.
        x += 256;
        const QString colorName = TMinimapFolder::colorName(x, 0, 7);
        const QString waypointName = TMinimapFolder::waypointName(x, 0, 7);
        if (!c.colorMissing)
            m_Folder.write(colorName, c.color);
        if (!c.waypoint.isEmpty())
            m_Folder.write(waypointName, c.waypoint);
        EXPECT_FALSE(loadTile({x, 0, 7})) << c.name;
        EXPECT_FALSE(m_Folder.exists(colorName)) << c.name;
        EXPECT_FALSE(m_Folder.exists(waypointName)) << c.name;
        const QStringList colorBackups = m_Folder.backupsOf(colorName);
        // Stops the test on a wrong count, because first() below needs a non-empty list.
        ASSERT_EQ(colorBackups.size(), c.colorMissing ? 0 : 1) << c.name;
        // The damaged bytes must survive unchanged under the backup name.
        if (!c.colorMissing)
            EXPECT_EQ(m_Folder.read(colorBackups.first()), c.color) << c.name;
        // In most cases the waypoint picture is good, yet it has to move along with its bad
        // partner. A file that was never there leaves no backup.
        EXPECT_EQ(m_Folder.backupsOf(waypointName).size(), c.waypoint.isEmpty() ? 0 : 1) << c.name;
    }
}

TEST_F(MinimapDiskIOTest, onlyModifiedTilesAreWrittenAndReadBack)
{
    auto pUnmodified = std::make_shared<TMinimapTile>(TWorldMapCoordinate(0, 0, 7));
    m_DiskIO.saveTileToFileSystemIfPossible(pUnmodified);
    m_DiskIO.saveTileToFileSystemIfPossible(modifiedTile({256, 0, 7}, 77));
    // Without this wait, the absence of the unmodified tile's file could merely mean that its job
    // had not run yet.
    m_DiskIO.waitForPendingJobs();
    EXPECT_FALSE(m_Folder.exists(TMinimapFolder::colorName(0, 0, 7)));
    // Two writes are the colour and the waypoint picture of the one modified tile; the unmodified
    // one adds none.
    EXPECT_EQ(m_Folder.files().writes, 2);

    TMinimapTile tile;
    ASSERT_TRUE(loadTile({256, 0, 7}, &tile));
    EXPECT_EQ(tile.getColorAt({256, 0, 7}), TMinimapTile::colorOfIndex(77));
    EXPECT_EQ(tile.getWaypointCostAt({256, 0, 7}), 90);
    EXPECT_EQ(tile.getColorImage().format(), QImage::Format_Indexed8);
}

TEST_F(MinimapDiskIOTest, failedWriteIsReportedAndLeavesTheOldPair)
{
    m_Folder.writePair(0, 0, 7, TMinimapFolder::patternPicture(), TMinimapFolder::patternPicture());
    const QByteArray oldColor = m_Folder.read(TMinimapFolder::colorName(0, 0, 7));
    const QByteArray oldWaypoint = m_Folder.read(TMinimapFolder::waypointName(0, 0, 7));
    // Set before the save is queued, so the job is sure to meet the refusal. The old pair above
    // was written past the helper and is not affected.
    m_Folder.files().refuseWrites = true;
    QSignalSpy failed(&m_DiskIO, &TMinimapDiskIOAsync::savingMinimapTileFailed);
    const auto pTile = modifiedTile({0, 0, 7});
    m_DiskIO.saveTileToFileSystemIfPossible(pTile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }));
    // Compares pointers: the signal has to hand back the very tile object that was given to the
    // save, not an equal copy.
    EXPECT_EQ(failed.first().at(0).value<std::shared_ptr<TMinimapTile>>(), pTile);
    EXPECT_EQ(m_Folder.read(TMinimapFolder::colorName(0, 0, 7)), oldColor);
    EXPECT_EQ(m_Folder.read(TMinimapFolder::waypointName(0, 0, 7)), oldWaypoint);
}

TEST_F(MinimapDiskIOTest, waitForPendingJobsReturnsAfterEveryWrite)
{
    for (int i = 0; i < 20; ++i)
        m_DiskIO.saveTileToFileSystemIfPossible(modifiedTile({256 * i, 0, 7}));
    // The files are checked directly after this call, with no event loop in between, so it may
    // return only when both pictures of all 20 tiles are on disk.
    m_DiskIO.waitForPendingJobs();
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(m_Folder.exists(TMinimapFolder::colorName(256 * i, 0, 7))) << i;
        EXPECT_TRUE(m_Folder.exists(TMinimapFolder::waypointName(256 * i, 0, 7))) << i;
    }
}

TEST_F(MinimapDiskIOTest, saveStartedBeforeLoadOfTheSameTileIsReadBack)
{
    // Deliberately no wait before the load. The folder holds no such pair yet, so a load that
    // overtook the save would fail.
    m_DiskIO.saveTileToFileSystemIfPossible(modifiedTile({0, 256, 7}, 12));
    TMinimapTile tile;
    ASSERT_TRUE(loadTile({0, 256, 7}, &tile));
    EXPECT_EQ(tile.getColorAt({0, 256, 7}), TMinimapTile::colorOfIndex(12));
}

TEST_F(MinimapDiskIOTest, markersFileReads)
{
    const QString name = QStringLiteral("minimapmarkers.bin");
    // Missing: an empty content, writing allowed.
    auto result = m_DiskIO.readMarkerFile();
    ASSERT_TRUE(result.pContent);
    EXPECT_EQ(result.pContent->markers_size(), 0);
    EXPECT_FALSE(result.bSavingBlocked);

    // Empty, as a save cut short leaves it: read as missing, with one info
    // line that names it.
    m_Folder.write(name, QByteArray());
    {
        // The capture lives only in this block, so it sees the info lines of this one read.
        orvan::testsupport::TWarningCapture infos(QtInfoMsg);
        result = m_DiskIO.readMarkerFile();
        const QStringList lines = infos.warnings().filter(QStringLiteral("empty (0 bytes)"));
        ASSERT_EQ(lines.size(), 1) << infos.warnings().join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(m_Folder.filePath(name))) << lines.first().toStdString();
        EXPECT_TRUE(lines.first().contains(QStringLiteral("defaults are used"))) << lines.first().toStdString();
    }
    ASSERT_TRUE(result.pContent);
    EXPECT_EQ(result.pContent->markers_size(), 0);
    EXPECT_FALSE(result.bSavingBlocked);
    // An empty file is not treated as damaged: it stays where it is and no backup is made.
    EXPECT_TRUE(m_Folder.backupsOf(name).isEmpty());

    // Unreadable: nothing, and no writing this run.
    m_Folder.write(name, QByteArray("x"));
    m_Folder.files().refuseReads = true;
    result = m_DiskIO.readMarkerFile();
    // A null content tells "could not be read" apart from "no markers", which is an empty content
    // as in the two steps above.
    EXPECT_FALSE(result.pContent);
    EXPECT_TRUE(result.bSavingBlocked);
    // This read goes past the refusing helper, so it can show that the file was left as it was.
    EXPECT_EQ(m_Folder.read(name), QByteArray("x"));
}

// QFile::readAll reads a file of 2 GiB or more as empty, which would start
// with no markers and save over the file.
TEST_F(MinimapDiskIOTest, markersFileTooLargeToReadIsMovedAside)
{
    const QString name = QStringLiteral("minimapmarkers.bin");
    m_Folder.write(name, QByteArray("x"));
    {
        // The block closes the file before the disk object reads and moves it.
        QFile huge(m_Folder.filePath(name));
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        // Growing the one-byte file needs no real data on a file system with sparse files. The
        // qint64 is needed because 3 GiB, 3221225472 bytes, does not fit in a 32-bit int.
        if (!huge.resize(qint64(3) * 1024 * 1024 * 1024))
            GTEST_SKIP() << "the file system cannot hold a sparse file of 3 GiB: " << huge.errorString().toStdString();
    }
    const auto result = m_DiskIO.readMarkerFile();
    ASSERT_TRUE(result.pContent);
    EXPECT_EQ(result.pContent->markers_size(), 0);
    EXPECT_FALSE(m_Folder.exists(name));
    const QStringList backups = m_Folder.backupsOf(name);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(QFileInfo(m_Folder.filePath(backups.first())).size(), qint64(3) * 1024 * 1024 * 1024);
}

TEST_F(MinimapDiskIOTest, emptyMarkersFileIsReportedWithNoMarkers)
{
    m_Folder.write(QStringLiteral("minimapmarkers.bin"), QByteArray());
    QSignalSpy loaded(&m_DiskIO, &TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded);
    QSignalSpy blocked(&m_DiskIO, &TMinimapDiskIOAsync::minimapMarkersFileMustNotBeWritten);
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }));
    EXPECT_EQ(loaded.first().at(0).value<protobuf::minimap::MinimapMarkerFileContent>().markers_size(), 0);
    EXPECT_EQ(blocked.count(), 0);
}

} // namespace

namespace {

// The generator's refused pictures, each beside a good waypoint-cost picture
// unless the fault is its absence.
TEST_F(MinimapDiskIOTest, generatedRefusedPicturesAreMovedAside)
{
    const QDir bad(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/minimap-bad"));
    const QStringList names = bad.entryList(QDir::Files);
    // A missing or empty folder would otherwise let the loops below pass without testing a single
    // picture.
    ASSERT_FALSE(names.isEmpty());
    // All files are copied before the first load; otherwise a picture could be refused just
    // because its partner had not been copied yet.
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(bad.filePath(name), m_Folder.filePath(name))) << name.toStdString();
    for (const QString& name : names) {
        if (!name.startsWith(QStringLiteral("Minimap_Color_")))
            continue;
        // "Minimap_Color_256_0_7.png" loses its last four characters and splits into Minimap,
        // Color, 256, 0, 7, so x, y and z are parts 2 to 4.
        const QStringList parts = name.chopped(4).split(QLatin1Char('_'));
        const TWorldMapCoordinate origin(parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
        EXPECT_FALSE(loadTile(origin)) << name.toStdString();
        EXPECT_FALSE(m_Folder.exists(name)) << name.toStdString();
        EXPECT_EQ(m_Folder.backupsOf(name).size(), 1) << name.toStdString();
    }
}

TEST_F(MinimapDiskIOTest, generatedMarkersFiles)
{
    const QString base = QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/minimap/");
    const QString name = QStringLiteral("minimapmarkers.bin");
    QFile::copy(base + name, m_Folder.filePath(name));
    auto result = m_DiskIO.readMarkerFile();
    ASSERT_TRUE(result.pContent);
    // Also catches a failed copy, since a missing file reads as zero markers.
    EXPECT_EQ(result.pContent->markers_size(), 20);
    EXPECT_TRUE(m_Folder.backupsOf(name).isEmpty());

    // QFile::copy does not overwrite an existing file, so the whole one has to go first.
    QFile::remove(m_Folder.filePath(name));
    QFile::copy(base + QStringLiteral("minimapmarkers-cut.bin"), m_Folder.filePath(name));
    result = m_DiskIO.readMarkerFile();
    ASSERT_TRUE(result.pContent);
    EXPECT_FALSE(result.bSavingBlocked);
    // The markers before the cut are kept: more than none, fewer than the 20 of the whole file.
    // The damaged file is moved aside, and saving stays allowed.
    EXPECT_GT(result.pContent->markers_size(), 0);
    EXPECT_LT(result.pContent->markers_size(), 20);
    EXPECT_FALSE(m_Folder.exists(name));
    EXPECT_EQ(m_Folder.backupsOf(name).size(), 1);
}

} // namespace

namespace {

// Every tile pair the generator writes for the stand-in's world loads.
TEST_F(MinimapDiskIOTest, generatedWorldTilesLoad)
{
    const QDir generated(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/minimap"));
    const QStringList colors = generated.entryList({QStringLiteral("Minimap_Color_*.png")}, QDir::Files);
    ASSERT_FALSE(colors.isEmpty());
    // The wider pattern brings the waypoint pictures along; the colour names alone then drive the
    // loads, one for each pair.
    for (const QString& name : generated.entryList({QStringLiteral("Minimap_*.png")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(generated.filePath(name), m_Folder.filePath(name)));
    for (const QString& name : colors) {
        const QStringList parts = name.chopped(4).split(QLatin1Char('_'));
        const TWorldMapCoordinate origin(parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
        // Reads directly and returns the tile, so no signal has to be awaited; a refused pair
        // would give a null result.
        const auto pTile = m_DiskIO.readTile(origin);
        ASSERT_TRUE(pTile) << name.toStdString();
        EXPECT_TRUE(pTile->isLoaded());
        EXPECT_FALSE(pTile->isModified());
    }
    EXPECT_TRUE(m_Folder.backupsOf(colors.first()).isEmpty());
}

} // namespace
