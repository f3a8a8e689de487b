#include "client/clientwindowgeometry.h"

namespace orvan::client {

std::optional<QRect> restoredClientWindowGeometry(const QRect& stored, const QRect& availableVirtualGeometry)
{
    if (stored.width() <= 0 || stored.height() <= 0)
        return std::nullopt;
    QRect geometry = stored;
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

} // namespace orvan::client
