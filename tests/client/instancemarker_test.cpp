/*
 * Drives TInstanceMarker through temporary folders: a marker is visible to isPresent once
 * acquired, is shared by a later holder, and disappears when the last one releases it. The name
 * and the folder together identify a marker, so a fresh folder in each test keeps the cases apart.
 */
#include "client/instancemarker.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using orvan::client::TInstanceMarker;

TEST(InstanceMarker, SecondClientFindsTheMarkerAndItLastsUntilTheLastExits)
{
    QTemporaryDir folder;
    const QString name = QStringLiteral("Orvan-test-marker");
    EXPECT_FALSE(TInstanceMarker::isPresent(name, folder.path()));

    auto first = std::make_unique<TInstanceMarker>(name, folder.path());
    first->acquire();
    EXPECT_TRUE(first->isCreatedByThisProcess());
    EXPECT_TRUE(TInstanceMarker::isPresent(name, folder.path()));

    TInstanceMarker second(name, folder.path());
    second.acquire();
    EXPECT_TRUE(second.isHeld());
    EXPECT_FALSE(second.isCreatedByThisProcess());

    first.reset();
    EXPECT_TRUE(TInstanceMarker::isPresent(name, folder.path()));
    second.release();
    EXPECT_FALSE(TInstanceMarker::isPresent(name, folder.path()));
}

TEST(InstanceMarker, FileLeftByAClientThatIsGoneIsNoRunningClient)
{
    QTemporaryDir folder;
    const QString name = QStringLiteral("Orvan-test-marker");
    TInstanceMarker marker(name, folder.path());
    {
        // An empty file at the marker's own path, closed at once, plays the leftover: isPresent
        // has to judge by more than the file's existence.
        QFile stale(marker.filePath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(TInstanceMarker::isPresent(name, folder.path()));
    marker.acquire();
    EXPECT_TRUE(marker.isCreatedByThisProcess());
}

TEST(InstanceMarker, MarkerThatCannotBeCreatedStopsStartUp)
{
    QTemporaryDir folder;
    TInstanceMarker marker(QStringLiteral("Orvan-test-marker"), folder.filePath(QStringLiteral("missing/folder")));
    try {
        marker.acquire();
        FAIL() << "acquired a marker in a missing folder";
    } catch (const std::runtime_error& error) {
        // rfind with start position 0 matches only at the very beginning, so the text after the
        // prefix is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Error from CreateFileMapping: ", 0), 0u) << error.what();
    }
    EXPECT_FALSE(marker.isHeld());
}

} // namespace
