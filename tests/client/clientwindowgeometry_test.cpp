#include "client/clientwindowgeometry.h"

#include <gtest/gtest.h>

namespace {

using orvan::client::clientWindowOptionsToStore;
using orvan::client::restoredClientWindowGeometry;
using orvan::config::TClientWindowOptions;

const QRect desktop(0, 0, 1920, 1080);

TEST(ClientWindowGeometry, RestoreAppliesOnlyGeometryWithAreaAndBringsLostWindowsBack)
{
    struct TCase
    {
        QRect stored;
        std::optional<QRect> expected;
    };
    const TCase cases[] = {
        {QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        // Partly on the desktop is on it.
        {QRect(1800, 1000, 800, 600), QRect(1800, 1000, 800, 600)},
        {QRect(-700, -500, 800, 600), QRect(-700, -500, 800, 600)},
        // Wholly outside: moved, size kept.
        {QRect(1920, 0, 800, 600), QRect(20, 20, 800, 600)},
        {QRect(-800, 100, 800, 600), QRect(20, 20, 800, 600)},
        {QRect(5000, 5000, 640, 480), QRect(20, 20, 640, 480)},
        // No area: nothing applied.
        {QRect(100, 100, 0, 600), std::nullopt},
        {QRect(100, 100, 800, 0), std::nullopt},
        {QRect(100, 100, -1, 600), std::nullopt},
        {QRect(), std::nullopt},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(restoredClientWindowGeometry(testCase.stored, desktop), testCase.expected)
            << testCase.stored.x() << "," << testCase.stored.y() << " " << testCase.stored.width() << "x"
            << testCase.stored.height();
}

TEST(ClientWindowGeometry, StoreFollowsTheWindowState)
{
    TClientWindowOptions stored;
    stored.screenName = QStringLiteral("left");
    stored.geometry = QRect(10, 20, 800, 600);
    stored.isBorderless = true;
    const QRect now(50, 60, 900, 700);

    const auto normal = clientWindowOptionsToStore(stored, Qt::WindowNoState, now, QStringLiteral("right"));
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->geometry, now);
    EXPECT_EQ(normal->screenName, QStringLiteral("right"));
    EXPECT_FALSE(normal->isMaximized);
    EXPECT_TRUE(normal->isBorderless); // never changed here

    stored.isMaximized = true;
    const auto unmaximised = clientWindowOptionsToStore(stored, Qt::WindowNoState, now, std::nullopt);
    ASSERT_TRUE(unmaximised);
    EXPECT_FALSE(unmaximised->isMaximized);
    EXPECT_EQ(unmaximised->screenName, QStringLiteral("left")); // no screen: kept

    stored.isMaximized = false;
    const auto maximised = clientWindowOptionsToStore(stored, Qt::WindowMaximized, now, QStringLiteral("left"));
    ASSERT_TRUE(maximised);
    EXPECT_TRUE(maximised->isMaximized);
    EXPECT_EQ(maximised->geometry, stored.geometry);

    EXPECT_FALSE(clientWindowOptionsToStore(stored, Qt::WindowMinimized, now, QStringLiteral("left")));
    EXPECT_FALSE(clientWindowOptionsToStore(stored, Qt::WindowFullScreen, now, QStringLiteral("left")));
}

} // namespace
