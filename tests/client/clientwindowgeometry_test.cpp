/*
 * Pins down where a client window opens and what is remembered about it, using plain rectangles
 * instead of real windows. One test covers the way back from stored options, another the way into
 * them. The last two cover fitting: the area of the screens that the window's frame spans is
 * worked out first, and the window's geometry is then fitted into that area. Apart from that area
 * the results are optional, and an empty one means that nothing is to be applied or stored.
 */
#include "client/clientwindowgeometry.h"

#include <gtest/gtest.h>

namespace {

using orvan::client::clientWindowOptionsToStore;
using orvan::client::restoredClientWindowGeometry;
using orvan::config::TClientWindowOptions;

// The last column of this rectangle is 1919, so a window starting at x 1920 shares no pixel with
// it. Neither does one 800 wide at x -800, which ends at column -1.
const QRect desktop(0, 0, 1920, 1080);

TEST(ClientWindowGeometry, RestoreAppliesOnlyGeometryWithAreaAndBringsLostWindowsBack)
{
    struct TCase
    {
        QRect stored;
        std::optional<QRect> expected;
    };
    // Touching the desktop with a corner is enough to stay: the window at -700,-500 reaches column
    // and row 99, which leaves 100 by 100 pixels visible.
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
    // The stored position, size and screen all differ from the current ones, so each check below
    // shows which of the two sources a value came from.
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
    // While maximised, the current rectangle is not taken over. The stored geometry survives as
    // the place the window returns to once it is no longer maximised.
    const auto maximised = clientWindowOptionsToStore(stored, Qt::WindowMaximized, now, QStringLiteral("left"));
    ASSERT_TRUE(maximised);
    EXPECT_TRUE(maximised->isMaximized);
    EXPECT_EQ(maximised->geometry, stored.geometry);

    // The empty result means that nothing is to be stored, so neither state can overwrite the last
    // usable geometry.
    EXPECT_FALSE(clientWindowOptionsToStore(stored, Qt::WindowMinimized, now, QStringLiteral("left")));
    EXPECT_FALSE(clientWindowOptionsToStore(stored, Qt::WindowFullScreen, now, QStringLiteral("left")));
}

} // namespace

// A frame larger than the screen's room shrinks the window by what it
// overhangs and moves it inside; a window whose frame fits is left alone.
TEST(ClientWindowGeometry, AWindowLargerThanItsScreenIsBroughtWhollyOnIt)
{
    const QRect screen(0, 0, 1024, 768);
    // The geometry leaves the frame out while the available area has to hold it too. A 1024 by 768
    // screen therefore has room for 1024 - 1 - 1 = 1022 by 768 - 20 - 1 = 747.
    const QMargins titleBar(1, 20, 1, 1);
    const QSize minimum(800, 600);
    // Each axis is fitted by itself. A height of 760 makes a frame of 781, which overhangs 768 by
    // 13, so the height becomes 747 and y moves from 200 to 20, while x 100 and the fitting width
    // stay.
    const struct
    {
        const char* why;
        QRect geometry;
        QMargins frame;
        QRect available;
        std::optional<QRect> expected;
    } cases[] = {
        {"the first start's size under a title bar", QRect(1, 20, 1024, 768), titleBar, screen,
         QRect(1, 20, 1022, 747)},
        {"the same size without a frame fits", QRect(0, 0, 1024, 768), QMargins(), screen, std::nullopt},
        {"a window that fits keeps its place, even partly off the screen", QRect(600, 300, 900, 600), titleBar, screen,
         std::nullopt},
        {"too tall and low: moved up to the screen's top", QRect(100, 200, 900, 760), titleBar, screen,
         QRect(100, 20, 900, 747)},
        {"too wide and far right: moved left", QRect(400, 30, 1100, 700), titleBar, screen, QRect(1, 30, 1022, 700)},
        {"never below the minimum size", QRect(1, 20, 1024, 768), titleBar, QRect(0, 0, 640, 480),
         QRect(1, 20, 800, 600)},
        {"a second screen's area counts from its own corner", QRect(1280, 20, 1024, 768), titleBar,
         QRect(1280, 0, 1024, 768), QRect(1281, 20, 1022, 747)},
        {"no screen: nothing", QRect(1, 20, 1024, 768), titleBar, QRect(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(orvan::client::clientWindowGeometryOnScreen(c.geometry, c.frame, c.available, minimum), c.expected);
    }
}

// The area a window is fitted to is that of the screens its frame spans: a
// window stretched over two monitors side by side fits and is left alone.
TEST(ClientWindowGeometry, AWindowIsFittedToTheScreensItSpans)
{
    const QRect left(0, 0, 1920, 1050);
    const QRect right(1920, 0, 1920, 1050);
    const QRect below(0, 1080, 1280, 1000);
    const std::vector<QRect> screens{left, right, below};
    // Spanned areas are joined into their bounding rectangle, gaps included: left ends at row 1049
    // and below starts at row 1080, yet the result runs unbroken from 0 to 2080 high.
    const struct
    {
        const char* why;
        QRect frame;
        QRect expected;
    } cases[] = {
        {"on the left screen alone", QRect(10, 10, 800, 600), left},
        {"across both side by side", QRect(1000, 10, 2000, 900), QRect(0, 0, 3840, 1050)},
        {"across the left and the one below", QRect(10, 900, 800, 400), QRect(0, 0, 1920, 2080)},
        {"on no screen: its own", QRect(5000, 5000, 100, 100), right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(orvan::client::clientWindowAvailableArea(c.frame, screens, right), c.expected);
    }
    // Stretched over both: the fit leaves it as it is; on one screen it
    // would have been shrunk to that screen.
    const QMargins titleBar(1, 20, 1, 1);
    // With its frame this window is 2002 wide, which fits the joined 3840 but not the 1920 of the
    // left screen alone.
    const QRect stretched(1001, 30, 2000, 900);
    const QRect spanned = orvan::client::clientWindowAvailableArea(stretched + titleBar, screens, left);
    EXPECT_EQ(orvan::client::clientWindowGeometryOnScreen(stretched, titleBar, spanned, QSize(800, 600)), std::nullopt);
    EXPECT_NE(orvan::client::clientWindowGeometryOnScreen(stretched, titleBar, left, QSize(800, 600)), std::nullopt);
}
