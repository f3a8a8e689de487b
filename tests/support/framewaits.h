// Waiting for what a page shows after a change.
#pragma once

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {

// Waits until the page is laid out: the first swapped frame may have been
// under way before it changed, so the second counts.
inline void waitForTwoFrames(QQuickWindow* pWindow)
{
    QSignalSpy frames(pWindow, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pWindow->update();
        return frames.count() > 1;
    }));
}

} // namespace orvan::gamewindow::test
