// The marker storage wired to a real disk side as the client wires it: one
// save per burst of changes, the markers file's rules for user files, the
// delete action and the cyclopedia-map message's static marker.
#include "minimap/minimapdiskio.h"
#include "minimap/minimapdiskwiring.h"
#include "minimap/minimapmarkerhandlers.h"
#include "minimap/minimapmarkerstorage.h"

#include "input/mapgameactions.h"
#include "minimapfiles.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"
#include "worldfixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapMarker;
using minimap::TMinimapMarkerStorage;
using minimap::diskfixture::TMinimapFolder;
using worldmap::TWorldMapCoordinate;

namespace {

const QString markersFile = QStringLiteral("minimapmarkers.bin");

// Returns the marker by value, as setMarker takes it here. The modification time is left at its
// default, which is enough because the tests using this helper compare symbols and texts.
TMinimapMarker marker(const TWorldMapCoordinate& at, std::uint8_t symbol, const QString& text)
{
    TMinimapMarker result;
    result.coordinate = at;
    result.symbol = symbol;
    result.description = text;
    return result;
}

// Produces the bytes of a markers file with the same conversion the client uses. The markers pass
// through the map first, so they are written in coordinate order whatever the order of the list,
// and of two on the same coordinate the later one stays.
QByteArray fileOf(const std::vector<TMinimapMarker>& markers)
{
    minimap::TMinimapMarkerMap map;
    for (const TMinimapMarker& m : markers)
        map[m.coordinate] = std::make_shared<TMinimapMarker>(m);
    const std::string bytes = minimap::createMinimapMarkerFileContent(map)->SerializeAsString();
    return QByteArray(bytes.data(), int(bytes.size()));
}

// Gives each test its own folder, disk side, storage and save timer, wired together in the
// constructor. A change in the storage starts the timer, the timer leads to a save, and the disk
// side writes the file. Tests that expect a write call loadFile first, since the storage doesn't
// save before the file was read.
class MinimapMarkerStorageTest : public ::testing::Test
{
protected:
    // The members are initialised before this body runs, so the wiring gets finished objects. The
    // first argument is null because these tests need the marker side alone.
    MinimapMarkerStorageTest() { minimap::connectMinimapStoragesToDisk(nullptr, m_pStorage, m_pDiskIO, m_SaveTimer); }

    // Reads the file as the client does at start and waits for the answer.
    void loadFile()
    {
        // Both spies are attached before the load starts so that no answer can be missed. Loading
        // ends in one of two ways: the markers are set, or the file is declared not to be written.
        QSignalSpy changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
        QSignalSpy blocked(m_pDiskIO.get(), &minimap::TMinimapDiskIO::minimapMarkersFileMustNotBeWritten);
        m_pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        m_pDiskIO->waitForPendingJobs();
        // The job being done doesn't mean its answer has arrived, so the event loop runs until one
        // of the signals was seen. The processEvents call after it lets what is still queued be
        // delivered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() + blocked.count() > 0; }));
        QCoreApplication::processEvents();
    }

    // Lets the save timer run and the write finish.
    void settle()
    {
        // The order matters: the write job is only started when the timer fires, so waiting for
        // jobs first would find nothing to wait for. If no timer is running, this returns at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_SaveTimer.isActive(); }));
        m_pDiskIO->waitForPendingJobs();
        // Delivers what the finished write reports back, so the unsaved flag is up to date for the
        // checks that follow.
        QCoreApplication::processEvents();
    }

    // Reads the file back independently of the storage, so a test sees what was really written.
    // The markers are copied by value to make comparing them simple.
    std::map<TWorldMapCoordinate, TMinimapMarker> fileMarkers() const
    {
        protobuf::minimap::MinimapMarkerFileContent content;
        const QByteArray bytes = m_Folder.read(markersFile);
        EXPECT_TRUE(content.ParseFromArray(bytes.constData(), bytes.size()));
        std::map<TWorldMapCoordinate, TMinimapMarker> markers;
        // Kept in a local variable because the loop runs over the map it points to; a temporary
        // pointer could be destroyed before the loop starts.
        const auto pRead = minimap::createMinimapMarkersFromFileContent(content);
        for (const auto& entry : *pRead)
            markers[entry.first] = *entry.second;
        return markers;
    }

    // Declared before the disk side, whose initialiser takes the folder's helper. Members are
    // initialised in declaration order, so moving this below would use a folder that doesn't exist
    // yet.
    TMinimapFolder m_Folder;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> m_pDiskIO =
        std::make_shared<minimap::TMinimapDiskIOAsync>(m_Folder.helper());
    std::shared_ptr<TMinimapMarkerStorage> m_pStorage = std::make_shared<TMinimapMarkerStorage>();
    QTimer m_SaveTimer;
};

TEST_F(MinimapMarkerStorageTest, burstOfChangesIsOneWriteWithEveryMarker)
{
    loadFile();
    QSignalSpy saves(m_pStorage.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);
    QSignalSpy changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    m_pStorage->setMarker(marker({100, 100, 7}, 1, QStringLiteral("one")));
    m_pStorage->setMarker(marker({200, 100, 7}, 2, QStringLiteral("two")));
    // A marker on a field that has one replaces it.
    m_pStorage->setMarker(marker({100, 100, 7}, 3, QStringLiteral("one again")));
    // The announcement is made for each change at once, the replacement included; only the saving
    // is gathered into one.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(m_pStorage->hasUnsavedChanges());
    settle();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_FALSE(m_pStorage->hasUnsavedChanges());
    const auto markers = fileMarkers();
    // Three calls leave two markers, because the third has the coordinate of the first.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers.at({100, 100, 7}).description, "one again");
    EXPECT_EQ(markers.at({100, 100, 7}).symbol, 3);
}

TEST_F(MinimapMarkerStorageTest, removingFromAnEmptyStorageStillAnnouncesAndWrites)
{
    loadFile();
    QSignalSpy changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    m_pStorage->removeMarker({1, 2, 7});
    // The storage doesn't check whether there was a marker to remove: the call counts as a change
    // and leads to a save like the others.
    EXPECT_EQ(changed.count(), 1);
    settle();
    // Empty bytes also parse as content without markers, so the existence of the file has to be
    // checked by itself.
    ASSERT_TRUE(m_Folder.exists(markersFile));
    EXPECT_TRUE(fileMarkers().empty());
}

// Uses a bare storage without the fixture's wiring, so no timer can save in between and clear the
// flag. Loading is tried with the flag set and with it cleared, and must change it in neither
// case.
TEST(MinimapMarkerStorage, loadingLeavesTheUnsavedFlagAsItWas)
{
    protobuf::minimap::MinimapMarkerFileContent content;
    content.add_markers()->set_description("file");
    TMinimapMarkerStorage storage;
    storage.setMarker(marker({9, 9, 7}, 1, QStringLiteral("before the file")));
    ASSERT_TRUE(storage.hasUnsavedChanges());
    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
    storage.setMarkersFromMinimapMarkerFile(content);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.hasUnsavedChanges());
    // Loading replaces the whole set of markers and doesn't merge: the one set at (9, 9, 7) is
    // gone, and the file's entry, which has no position, is at (0, 0, 0).
    ASSERT_EQ(storage.getAllMarkers().size(), 1u);
    EXPECT_EQ(storage.getAllMarkers().front()->description, "file");

    // Clears the flag although no disk side is connected; it is a failed write, reported back
    // later, that sets it again.
    storage.saveMarkers();
    ASSERT_FALSE(storage.hasUnsavedChanges());
    storage.setMarkersFromMinimapMarkerFile(content);
    EXPECT_FALSE(storage.hasUnsavedChanges());
}

// The markers file is the user's: the four rules that keep it.
TEST_F(MinimapMarkerStorageTest, nothingIsWrittenBeforeTheFileWasRead)
{
    const QByteArray original = fileOf({marker({1, 1, 7}, 4, QStringLiteral("kept"))});
    m_Folder.write(markersFile, original);
    // Set without loadFile, so the storage doesn't yet know what the file holds. Writing now would
    // replace the user's marker with this one.
    m_pStorage->setMarker(marker({2, 2, 7}, 1, QStringLiteral("early")));
    settle();
    EXPECT_EQ(m_Folder.read(markersFile), original);
    // The refused save keeps the flag set, so the change still counts as unsaved.
    EXPECT_TRUE(m_pStorage->hasUnsavedChanges());

    loadFile();
    m_pStorage->setMarker(marker({3, 3, 7}, 1, QStringLiteral("after")));
    settle();
    const auto markers = fileMarkers();
    // The two are the file's (1, 1, 7) and the later (3, 3, 7). The early marker at (2, 2, 7) was
    // replaced when the file was loaded.
    EXPECT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers.count({1, 1, 7}), 1u);
}

TEST_F(MinimapMarkerStorageTest, damagedFileIsMovedAsideAndItsParsedMarkersLoaded)
{
    QByteArray damaged =
        fileOf({marker({1, 1, 7}, 1, QStringLiteral("first")), marker({2, 2, 7}, 2, QStringLiteral("second"))});
    // Cuts into the second marker, which comes last because the file is in coordinate order. Its
    // announced length then runs past the end of the data and parsing fails, with the first marker
    // already read.
    damaged.chop(4);
    m_Folder.write(markersFile, damaged);
    loadFile();
    // The whole first marker is there; of the cut second, what was read.
    const auto pFirst = m_pStorage->getMarker({1, 1, 7});
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(pFirst->description, "first");
    const QStringList backups = m_Folder.backupsOf(markersFile);
    // Moving the damaged file aside is what makes later saves possible: the original bytes are
    // kept under the backup's name, and the markers file can be written anew.
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(m_Folder.read(backups.first()), damaged);

    m_pStorage->setMarker(marker({3, 3, 7}, 3, QStringLiteral("new")));
    settle();
    // The number of markers isn't checked, because what was read of the cut second one may be
    // stored and written too.
    const auto written = fileMarkers();
    EXPECT_EQ(written.count({1, 1, 7}), 1u);
    EXPECT_EQ(written.count({3, 3, 7}), 1u);
    EXPECT_EQ(m_Folder.read(backups.first()), damaged) << "the kept copy is never overwritten";
}

TEST_F(MinimapMarkerStorageTest, unreadableOrUnmovableFileIsNeverWritten)
{
    struct Case
    {
        const char* name;
        bool refuseReads;
        bool refuseRenames;
        QByteArray bytes;
    };
    QByteArray damaged = fileOf({marker({1, 1, 7}, 1, QStringLiteral("x"))});
    // Two bytes less are enough to make parsing fail.
    damaged.chop(2);
    const Case cases[] = {
        {"read error", true, false, fileOf({marker({1, 1, 7}, 1, QStringLiteral("x"))})},
        {"damaged and cannot be moved", false, true, damaged},
    };
    // Each case has its own folder, disk side, storage and timer instead of the fixture's, so a
    // refusal or a blocked storage can't carry over into the next case.
    for (const Case& c : cases) {
        TMinimapFolder folder;
        auto pDiskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(folder.helper());
        auto pStorage = std::make_shared<TMinimapMarkerStorage>();
        QTimer timer;
        minimap::connectMinimapStoragesToDisk(nullptr, pStorage, pDiskIO, timer);
        folder.write(markersFile, c.bytes);
        // Refusals are switched on only after the file has been put in place, and before the load
        // that has to meet them.
        folder.files().refuseReads = c.refuseReads;
        folder.files().refuseRenames = c.refuseRenames;
        QSignalSpy blocked(pDiskIO.get(), &minimap::TMinimapDiskIO::minimapMarkersFileMustNotBeWritten);
        pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        ASSERT_TRUE(QTest::qWaitFor([&] { return blocked.count() == 1; })) << c.name;
        QCoreApplication::processEvents();
        // Reading works again from here, yet the file must stay as it is: the block outlasts the
        // cause that led to it.
        folder.files().refuseReads = false;
        pStorage->setMarker(marker({7, 7, 7}, 1, QStringLiteral("not written")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));
        pDiskIO->waitForPendingJobs();
        EXPECT_EQ(folder.read(markersFile), c.bytes) << c.name;
        // A storage once blocked reports that it can't save, so the new marker lives in memory
        // alone.
        EXPECT_FALSE(pStorage->canSave()) << c.name;
    }
}

TEST_F(MinimapMarkerStorageTest, failedWriteSetsTheUnsavedFlagAgain)
{
    loadFile();
    // Set after loading, so the storage is allowed to save and only the write itself fails.
    m_Folder.files().refuseWrites = true;
    QSignalSpy failed(m_pDiskIO.get(), &minimap::TMinimapDiskIO::savingMinimapMarkersFailed);
    m_pStorage->setMarker(marker({4, 4, 7}, 1, QStringLiteral("lost?")));
    // Waits for the failure report instead of using settle, as the report is what this test is
    // about.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }));
    QCoreApplication::processEvents();
    // Starting a save clears the flag, so without the report the lost marker would count as saved.
    EXPECT_TRUE(m_pStorage->hasUnsavedChanges());

    m_Folder.files().refuseWrites = false;
    m_pStorage->setMarker(marker({5, 5, 7}, 1, QStringLiteral("next")));
    settle();
    // Each save writes the whole set, so the next successful one also brings the marker at (4, 4,
    // 7) that failed before.
    EXPECT_EQ(fileMarkers().size(), 2u);
    EXPECT_FALSE(m_pStorage->hasUnsavedChanges());
}

TEST_F(MinimapMarkerStorageTest, deleteActionRemovesTheMarker)
{
    minimap::TMinimapMarkerGameActionHandler handler(m_pStorage);
    m_pStorage->setMarker(marker({10, 10, 7}, 1, QStringLiteral("a")));
    m_pStorage->setMarker(marker({11, 10, 7}, 1, QStringLiteral("b")));
    QSignalSpy changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    // Carries the coordinate of an existing marker, so it is the kind of action that makes the
    // handler ignore it, not a missing marker.
    handler.handleGameAction(
        std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(TWorldMapCoordinate(10, 10, 7)));
    EXPECT_EQ(changed.count(), 0) << "other actions are ignored";
    handler.handleGameAction(std::make_shared<input::TGameActionDeleteMinimapMarker>(TWorldMapCoordinate(10, 10, 7)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(m_pStorage->getMarker({10, 10, 7}));
    EXPECT_TRUE(m_pStorage->getMarker({11, 10, 7}));
    // A null action must be tolerated; getting past this call is the check.
    handler.handleGameAction(nullptr);
}

TEST_F(MinimapMarkerStorageTest, staticMarkerOfTheCyclopediaMapMessage)
{
    // The handler stamps markers with the date-time alone.
    auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>(0);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000);
    pClock->pinDateTime(now);
    minimap::TMinimapProtocolMessageHandler handler(m_pStorage, pClock);
    QSignalSpy changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    protobuf::protocol::GameserverMessageCyclopediaMapData without;
    // Without a static marker in the message the storage isn't touched, so nothing is announced or
    // saved.
    handler.handleCyclopediaMapDataMessage(without);
    EXPECT_EQ(changed.count(), 0);

    protobuf::protocol::GameserverMessageCyclopediaMapData message;
    auto* pStatic = message.mutable_static_marker();
    pStatic->mutable_position()->set_x(32100);
    pStatic->mutable_position()->set_y(32200);
    pStatic->mutable_position()->set_z(7);
    // Wider than a marker's symbol, like the file's field: 258 = 256 + 2 is stored as 2.
    pStatic->set_icon(258);
    pStatic->set_description("Temple");
    handler.handleCyclopediaMapDataMessage(message);
    const auto pMarker = m_pStorage->getMarker({32100, 32200, 7});
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->symbol, 2);
    EXPECT_EQ(pMarker->description, "Temple");
    // Equality can be exact because the clock is pinned and doesn't move between the call and the
    // check.
    EXPECT_EQ(pMarker->lastModified, now);

    protobuf::protocol::GameserverMessageCyclopediaMapData noPosition;
    noPosition.mutable_static_marker()->set_description("nowhere");
    handler.handleCyclopediaMapDataMessage(noPosition);
    // As in the markers file, a missing position reads as zeros, and the marker is stored at (0,
    // 0, 0).
    EXPECT_TRUE(m_pStorage->getMarker({0, 0, 0}));
}

// A listener that fails on the change does not escape either handler: the
// failure is logged under the marker handlers' category.
TEST_F(MinimapMarkerStorageTest, AFailingListenerIsLoggedByTheMarkerHandlers)
{
    minimap::TMinimapMarkerGameActionHandler actions(m_pStorage);
    // The clock is null here, and the handler still has to reach the storage: the second warning
    // must carry the listener's own text.
    minimap::TMinimapProtocolMessageHandler protocol(m_pStorage, nullptr);
    // Has to come before the throwing listener is connected, otherwise this direct call would let
    // the exception out into the test.
    m_pStorage->setMarker(marker({10, 10, 7}, 1, QStringLiteral("a")));
    QObject::connect(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged,
                     [] { throw std::runtime_error("listener broke"); });
    orvan::test::TLogCapture log("orvan.minimap.markers.handlers");
    EXPECT_NO_THROW(actions.handleGameAction(
        std::make_shared<input::TGameActionDeleteMinimapMarker>(TWorldMapCoordinate(10, 10, 7))));
    protobuf::protocol::GameserverMessageCyclopediaMapData message;
    // Setting z alone is enough to make both the static marker and its position present; the
    // marker goes to (0, 0, 7).
    message.mutable_static_marker()->mutable_position()->set_z(7);
    EXPECT_NO_THROW(protocol.handleCyclopediaMapDataMessage(message));
    const QStringList warnings = log.messages(QtWarningMsg);
    // Stops the test on a wrong count, since the checks below index into the list. The warnings
    // are in the order of the two calls.
    ASSERT_EQ(warnings.size(), 2) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Deleting a minimap marker failed:")));
    EXPECT_TRUE(warnings[1].startsWith(QStringLiteral("Storing the static marker")));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("listener broke")));
}

} // namespace
