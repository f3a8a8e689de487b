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
// How often the options file was written while the application object was
// built; -1 where writes cannot be watched.
int optionsFileWritesDuringStartUp();

// Run as "<program> --start-only <base folder> <marker folder>", the test
// program builds only an application object over those folders and prints
// "translated before run: <the text of the id "error">" and then
// "software-opengl <0|1> renderer <active renderer>".
inline constexpr char startOnlyArgument[] = "--start-only";

// Texts reported before the window existed, in this order.
inline constexpr const char* earlyErrorTexts[] = {"first early error", "second early error"};

} // namespace orvan::client::test
