// The one application object of tests_clientapp and the folders it runs in;
// main builds them before the tests and checks the files after shutdown.
#pragma once

#include <QRect>
#include <QString>

namespace orvan::client {
class TGameApplication;
}

namespace orvan::client::test {

TGameApplication& application();
QString baseDirectory();
QString instanceMarkerFolder();
// The window geometry the options file must hold after shutdown.
void expectStoredGeometryAfterShutdown(const QRect& geometry);

// Texts reported before the window existed, in this order.
inline constexpr const char* earlyErrorTexts[] = {"first early error", "second early error"};

} // namespace orvan::client::test
