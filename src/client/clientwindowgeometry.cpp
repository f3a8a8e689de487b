/*
 * Works out window placement from plain rectangles without touching a window, so callers apply the
 * results themselves. An empty optional means that there is nothing to apply or store. The area
 * from clientWindowAvailableArea can serve as the one clientWindowGeometryOnScreen measures
 * against.
 */
#include "client/clientwindowgeometry.h"

#include <algorithm>

namespace orvan::client {

std::optional<QRect> restoredClientWindowGeometry(const QRect& stored, const QRect& availableVirtualGeometry)
{
    if (stored.width() <= 0 || stored.height() <= 0)
        return std::nullopt;
    QRect geometry = stored;
    // One shared pixel is enough to count as on the desktop, so a window that is mostly outside
    // stays where it was.
    if (!geometry.intersects(availableVirtualGeometry))
        geometry.moveTopLeft(QPoint(clientWindowFallbackPosition, clientWindowFallbackPosition));
    return geometry;
}

std::optional<orvan::config::TClientWindowOptions>
clientWindowOptionsToStore(const orvan::config::TClientWindowOptions& stored, Qt::WindowState state,
                           const QRect& windowGeometry, const std::optional<QString>& screenName)
{
    orvan::config::TClientWindowOptions options = stored;
    if (screenName)
        options.screenName = *screenName;
    switch (state) {
    case Qt::WindowNoState:
        options.geometry = windowGeometry;
        options.isMaximized = false;
        return options;
    case Qt::WindowMaximized:
        options.isMaximized = true;
        return options;
    case Qt::WindowMinimized:
    case Qt::WindowFullScreen:
    case Qt::WindowActive:
        break;
    }
    return std::nullopt;
}

std::optional<QRect> clientWindowGeometryOnScreen(const QRect& geometry, const QMargins& frame,
                                                  const QRect& availableGeometry, const QSize& minimumSize)
{
    if (!availableGeometry.isValid() || !geometry.isValid())
        return std::nullopt;
    // The room for the content alone: an area of 1920x1040 with a frame of 8 left, right and
    // bottom and 31 on top leaves 1904x1001.
    const QSize room(availableGeometry.width() - frame.left() - frame.right(),
                     availableGeometry.height() - frame.top() - frame.bottom());
    if (geometry.width() <= room.width() && geometry.height() <= room.height())
        return std::nullopt;
    // The minimum is applied last and wins even when it is larger than the room.
    const QSize size(std::max(std::min(geometry.width(), room.width()), minimumSize.width()),
                     std::max(std::min(geometry.height(), room.height()), minimumSize.height()));
    // right() is left + width - 1, hence the + 1. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires; content too wide for the room thus starts at
    // the left edge.
    const int left = std::clamp(geometry.x(), availableGeometry.left() + frame.left(),
                                std::max(availableGeometry.left() + frame.left(),
                                         availableGeometry.right() + 1 - frame.right() - size.width()));
    const int top = std::clamp(geometry.y(), availableGeometry.top() + frame.top(),
                               std::max(availableGeometry.top() + frame.top(),
                                        availableGeometry.bottom() + 1 - frame.bottom() - size.height()));
    return QRect(QPoint(left, top), size);
}

QRect clientWindowAvailableArea(const QRect& frameGeometry, const std::vector<QRect>& screensAvailableGeometry,
                                const QRect& ownScreenAvailableGeometry)
{
    // Uniting with a null rectangle gives the other one, so the first overlapping screen is taken
    // as it is.
    QRect spanned;
    for (const QRect& available : screensAvailableGeometry)
        if (available.intersects(frameGeometry))
            spanned |= available;
    return spanned.isValid() ? spanned : ownScreenAvailableGeometry;
}

} // namespace orvan::client
