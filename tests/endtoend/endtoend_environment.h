// The one client of tests_endtoend and what it runs against: main builds
// the artefact folder, the stand-in and the application object, runs the
// steps inside the application's event loop, and tears everything down.
#pragma once

#include <QDir>
#include <QString>

namespace orvan::client {
class TGameApplication;
}

namespace orvan::testsupport {
class TStandinProcess;
}

namespace orvan::endtoend {

orvan::client::TGameApplication& application();
orvan::testsupport::TStandinProcess& standin();
// Screenshots, the stand-in's transcript, the client's base folder and log.
QDir artefactFolder();
QString transcriptPath();
// The client's sound mix, 16-bit mono at the rate, written as it plays.
constexpr int soundCaptureRate = 22050;
QString soundCapturePath();
// The client's log while it runs.
QString clientLogPath();

} // namespace orvan::endtoend
