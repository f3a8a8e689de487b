// The rules between the client window and its stored placement: what of the
// stored record is applied at start, and what of the window is stored back.
#pragma once

#include "config/clientoptionsections.h"

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <optional>
#include <vector>

namespace orvan::client {

// Where a window with no stored place outside the desktop is put.
inline constexpr int clientWindowFallbackPosition = 20;

// The geometry to apply, or none when the stored one has no area. A geometry
// wholly outside the available desktop keeps its size and moves to (20, 20).
std::optional<QRect> restoredClientWindowGeometry(const QRect& stored, const QRect& availableVirtualGeometry);

// The record to store for the window as it is now, or none in the states
// that must not overwrite it (minimised, full screen). A maximised window
// keeps the stored normal geometry; the full-screen flag is never changed.
std::optional<orvan::config::TClientWindowOptions>
clientWindowOptionsToStore(const orvan::config::TClientWindowOptions& stored, Qt::WindowState state,
                           const QRect& windowGeometry, const std::optional<QString>& screenName);

// The geometry that puts a window whose frame is larger than the screen's
// available area wholly on that screen (its content shrunk by what the frame
// overhangs, never below the minimum, and moved inside), or none when the
// frame fits: a window that fits stays where the player or the window manager
// put it.
std::optional<QRect> clientWindowGeometryOnScreen(const QRect& geometry, const QMargins& frame,
                                                  const QRect& availableGeometry, const QSize& minimumSize);

// The available area a window's frame spans: the smallest rectangle holding
// the available areas of the screens it overlaps, so that a window stretched
// over two monitors is measured against both; the window's own screen's area
// when it overlaps none.
QRect clientWindowAvailableArea(const QRect& frameGeometry, const std::vector<QRect>& screensAvailableGeometry,
                                const QRect& ownScreenAvailableGeometry);

} // namespace orvan::client
