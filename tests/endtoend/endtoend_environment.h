// The one client of tests_endtoend and what it runs against: main builds
// the artefact folder, the stand-in and the application object, runs the
// steps inside the application's event loop, and tears everything down.
#pragma once

#include <QDir>
#include <QString>
#include <QtGlobal>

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

// How long, in milliseconds of the wall clock between from and to, the
// whole process was held still (a plain thread of its own woke more than a
// second late: the machine or its cores busy elsewhere, the process
// stopped), and how long its GUI thread alone was (a timer on it came more
// than a second late while the plain thread ran on: a call the client's
// thread waited in). Each span held is also in the client's log.
qint64 processHeldMilliseconds(qint64 from, qint64 to);
qint64 guiThreadHeldMilliseconds(qint64 from, qint64 to);

} // namespace orvan::endtoend
