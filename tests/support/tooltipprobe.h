// Hovers an item until its Quick Controls tooltip shows, for tests of what a
// shown tooltip does to the keys and clicks around it.
#pragma once

#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::gamewindow::test {

// Whether a tooltip (any Quick Controls popup) shows under the item.
inline bool showsToolTip(QQuickItem* pItem)
{
    if (pItem == nullptr || !pItem->isVisible())
        return false;
    if (pItem->inherits("QQuickPopupItem") && pItem->opacity() > 0)
        return true;
    const auto children = pItem->childItems();
    return std::any_of(children.begin(), children.end(), showsToolTip);
}

// Rests the mouse on the middle of the item until a tooltip shows in its
// window; fails when none comes.
inline ::testing::AssertionResult hoverUntilToolTipShows(QQuickItem* pItem)
{
    if (pItem == nullptr || pItem->window() == nullptr)
        return ::testing::AssertionFailure() << "no item in a window to hover";
    QQuickWindow* pWindow = pItem->window();
    // From outside the item, so that it sees the mouse enter.
    QTest::mouseMove(pWindow, QPoint(1, 1));
    const QPoint centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    const bool shown = QTest::qWaitFor([&] {
        QTest::mouseMove(pWindow, centre);
        return showsToolTip(pWindow->contentItem());
    });
    if (!shown)
        return ::testing::AssertionFailure() << "no tooltip showed over " << pItem->objectName().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace orvan::gamewindow::test
