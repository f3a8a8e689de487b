/*
 * Closes a real window through the filter, first armed, as it is from construction, then disarmed.
 * A swallowed close makes close() return false, leaves the window visible and emits
 * preventedClose.
 */
#include "client/preventcloseeventfilter.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(PreventCloseEventFilter, SwallowsCloseWhileArmedAndLetsItThroughAfterwards)
{
    QWindow window;
    orvan::client::TPreventCloseEventFilter filter;
    QSignalSpy prevented(&filter, &orvan::client::TPreventCloseEventFilter::preventedClose);
    window.installEventFilter(&filter);
    window.show();

    EXPECT_FALSE(window.close());
    EXPECT_EQ(prevented.count(), 1);
    EXPECT_TRUE(window.isVisible());

    // Other events pass untouched.
    QEvent other(QEvent::UpdateRequest);
    // False tells Qt to go on delivering the event.
    EXPECT_FALSE(filter.eventFilter(&window, &other));
    EXPECT_EQ(prevented.count(), 1);

    filter.setArmed(false);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(prevented.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
