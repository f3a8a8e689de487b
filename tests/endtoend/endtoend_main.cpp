// Builds the client's application object the way the process entry does,
// over a fresh base folder whose configuration points at a stand-in started
// for this run, and runs the steps inside the application's event loop, so
// that the client's own quit really ends it.
#include "endtoend_environment.h"

#include "client/gameapplication.h"
#include "client/gameclient.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollermusic.h"
#include "support/standinprocess.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

orvan::client::TGameApplication* g_pApplication = nullptr;
orvan::testsupport::TStandinProcess* g_pStandin = nullptr;
QDir g_ArtefactFolder;

// Notes where the process, and where its GUI thread alone, was held still:
// a plain thread and a timer on the GUI thread, each asking to wake every
// 50 ms, note each wake-up that came more than a second late. A step whose
// allowance is wall-clock time (the music's start) is not to count what
// the machine kept from the whole process against the client, and is to
// name a wait of the client's own thread.
class THeldSpans
{
public:
    THeldSpans()
        : m_Thread([this] { watchProcess(); })
    {
        m_GuiClock.start();
        m_GuiTimer.setInterval(wakeInterval);
        QObject::connect(&m_GuiTimer, &QTimer::timeout, [this] { onGuiTimer(); });
        m_GuiTimer.start();
    }
    ~THeldSpans()
    {
        m_bStop = true;
        m_Thread.join();
    }
    THeldSpans(const THeldSpans&) = delete;
    THeldSpans& operator=(const THeldSpans&) = delete;

    qint64 processHeld(qint64 from, qint64 to) const { return overlap(m_Process, from, to); }
    qint64 guiThreadHeld(qint64 from, qint64 to) const { return overlap(m_GuiThread, from, to); }

private:
    struct TSpan
    {
        qint64 from = 0;
        qint64 to = 0;
    };
    static constexpr int wakeInterval = 50;
    static constexpr qint64 lateAfter = 1000;

    void watchProcess()
    {
        while (!m_bStop) {
            const auto before = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(wakeInterval));
            const qint64 slept =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
                    .count();
            if (slept > lateAfter)
                note(m_Process, slept, "the whole process");
        }
    }
    void onGuiTimer()
    {
        const qint64 since = m_GuiClock.restart();
        if (since <= lateAfter)
            return;
        // What the whole process was held in that time is not the thread's.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 own = since - processHeld(now - since, now);
        if (own > lateAfter)
            note(m_GuiThread, own, "the GUI thread");
    }
    void note(std::vector<TSpan>& spans, qint64 held, const char* what)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            spans.push_back({now - held, now});
        }
        qInfo("End-to-end test: %s was held still for %lld ms", what, static_cast<long long>(held));
    }
    qint64 overlap(const std::vector<TSpan>& spans, qint64 from, qint64 to) const
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        qint64 held = 0;
        for (const TSpan& span : spans)
            held += std::max<qint64>(0, std::min(to, span.to) - std::max(from, span.from));
        return held;
    }

    mutable std::mutex m_Mutex;
    std::vector<TSpan> m_Process;
    std::vector<TSpan> m_GuiThread;
    std::atomic<bool> m_bStop{false};
    QTimer m_GuiTimer;
    QElapsedTimer m_GuiClock;
    std::thread m_Thread;
};

THeldSpans* g_pHeldSpans = nullptr;

// The stand-in may run for the whole test; its own limit only catches a
// test process that died without stopping it.
constexpr char standinTimeLimitSeconds[] = "900";

// The repository's default configuration with the stand-in's login and
// tutorial-progress addresses, as the run command writes them.
bool writeConfiguration(const QDir& baseFolder, const orvan::testsupport::TStandinProcess& standin)
{
    QFile defaults(QStringLiteral(ORVAN_SOURCE_DIR "/conf/config.ini"));
    if (!defaults.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(defaults.readAll());
    std::vector<std::pair<QString, QUrl>> addresses = {
        {QStringLiteral("loginWebService"), standin.loginUrl()},
        {QStringLiteral("tutorialProgressWebService"), standin.tutorialProgressUrl()}};
    // The last areas' start screen reads its events, boosted creatures and
    // live numbers from the stand-in's client web service.
    if (qEnvironmentVariableIsSet("ORVAN_ENDTOEND_FEATURES"))
        addresses.emplace_back(QStringLiteral("clientWebService"),
                               standin.announcedUrl(QStringLiteral("client_web_service_url")));
    // The account creation's steps meet the stand-in's account service and
    // its loopback challenge pages.
    if (qEnvironmentVariableIsSet("ORVAN_ENDTOEND_ACCOUNT")) {
        addresses.emplace_back(QStringLiteral("accountCreationClientServices"),
                               standin.announcedUrl(QStringLiteral("account_creation_url")));
        addresses.emplace_back(QStringLiteral("accountCreationClientServicesRecaptchaV2Content"),
                               standin.announcedUrl(QStringLiteral("recaptcha_v2_url")));
        addresses.emplace_back(QStringLiteral("accountCreationClientServicesRecaptchaV3Content"),
                               standin.announcedUrl(QStringLiteral("recaptcha_v3_url")));
    }
    for (const auto& [key, url] : addresses) {
        const QRegularExpression line(QStringLiteral("^%1=.*$").arg(key), QRegularExpression::MultilineOption);
        if (!text.contains(line))
            return false;
        text.replace(line, key + QLatin1Char('=') + url.toString());
    }
    if (!baseFolder.mkpath(QStringLiteral("conf")))
        return false;
    QFile file(baseFolder.filePath(QStringLiteral("conf/config.ini")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
}

// What goes to stderr while the client runs and while it is torn down, when
// the client's log handler is gone, lands in a file; the end replays it.
class TStderrCapture
{
public:
    explicit TStderrCapture(const QString& path)
        : m_Path(path)
    {
        std::fflush(stderr);
        m_SavedStderr = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (m_SavedStderr >= 0 && file >= 0)
            ::dup2(file, STDERR_FILENO);
        if (file >= 0)
            ::close(file);
    }
    ~TStderrCapture() { restore(); }
    TStderrCapture(const TStderrCapture&) = delete;
    TStderrCapture& operator=(const TStderrCapture&) = delete;

    // Ends the capture, echoes what came and returns it.
    QString restore()
    {
        if (m_SavedStderr < 0)
            return m_Text;
        std::fflush(stderr);
        ::dup2(m_SavedStderr, STDERR_FILENO);
        ::close(m_SavedStderr);
        m_SavedStderr = -1;
        QFile file(m_Path);
        if (file.open(QIODevice::ReadOnly))
            m_Text = QString::fromLocal8Bit(file.readAll());
        std::fputs(m_Text.toLocal8Bit().constData(), stderr);
        return m_Text;
    }

private:
    QString m_Path;
    int m_SavedStderr = -1;
    QString m_Text;
};

// A warning of a QML page, or a Qt object used after the application.
QStringList qmlWarnings(const QString& text)
{
    const QRegularExpression warning(QStringLiteral("qrc:/\\S+\\.qml:\\d+|Must construct a QGuiApplication first"));
    QStringList found;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (warning.match(line).hasMatch())
            found << line;
    }
    return found;
}

// Fresh options, written by the client's own options before it starts: the
// hit-point panel in the sidebar, private messages in tabs of their own, the
// login address remembered, and the renderer that
// ORVAN_ENDTOEND_RENDERER_INDEX names, if it names one.
bool writeFreshOptionsNow(const QDir& baseFolder)
{
    auto pFileSystem = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        baseFolder, std::make_shared<::shared::TFileSystemHelper>());
    orvan::config::TClientOptions options(pFileSystem);
    options.setBoolOption(orvan::config::EClientOption::statusPanelEnabled, true);
    options.setBoolOption(orvan::config::EClientOption::openNewPrivateMessagesInNewTab, true);
    // The login address is remembered: the settings export has one to leave out.
    options.setBoolOption(orvan::config::EClientOption::rememberLoginEmail, true);
    bool ok = false;
    const int rendererIndex = qEnvironmentVariableIntValue("ORVAN_ENDTOEND_RENDERER_INDEX", &ok);
    if (ok)
        options.setIntOption(orvan::config::EClientOption::rendererIndex, rendererIndex);
    return options.saveToJsonFile();
}

// The options gather their change signals with a timer, which needs an event
// dispatcher: before the application exists only a thread of its own has one
// (without it every change warns, and the warnings bury the test's output).
bool writeFreshOptions(const QDir& baseFolder)
{
    bool written = false;
    std::unique_ptr<QThread> pThread(QThread::create([&] { written = writeFreshOptionsNow(baseFolder); }));
    pThread->start();
    pThread->wait();
    return written;
}

// The mix goes to a WAV file in the artefact folder through OpenAL Soft's
// wave back end, which writes it as it plays; set before the client opens
// its sound device, as the back end is chosen once per process.
bool writeSoundCaptureConfiguration()
{
    QFile file(g_ArtefactFolder.filePath(QStringLiteral("alsoft.conf")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = QStringLiteral("[general]\ndrivers = wave\nfrequency = %1\nchannels = mono\n"
                                        "sample-type = int16\n\n[wave]\nfile = %2\n")
                             .arg(orvan::endtoend::soundCaptureRate)
                             .arg(orvan::endtoend::soundCapturePath());
    if (file.write(text.toUtf8()) <= 0)
        return false;
    qputenv("ALSOFT_CONF", QFile::encodeName(file.fileName()));
    qunsetenv("ALSOFT_DRIVERS");
    return true;
}

// A crash dump as an earlier run's crash handler leaves it: the client
// only finds it by its name and offers to report it.
bool writeEarlierCrashDump(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QByteArray("MDMP", 4) + QByteArray(60, '\0')) == 64;
}

// Draws the least number of every range.
class TLeastRandomNumbers : public ::shared::TRandomNumberGenerator
{
public:
    using ::shared::TRandomNumberGenerator::getRandomNumber;
    long long getRandomNumber(long long minimum, long long) override { return minimum; }
};

// The music's random pauses are the least the client allows, so that the
// world entry's music follows the title music ten seconds after it ended,
// not up to two minutes later.
void useTheLeastMusicPauses(orvan::client::TGameApplication& application)
{
    auto* pClient = qobject_cast<orvan::client::TGameClient*>(application.gameClient());
    if (pClient == nullptr || !pClient->getSoundController())
        return;
    pClient->getSoundController()->music().setRandomNumberGenerator(std::make_shared<TLeastRandomNumbers>());
}

} // namespace

namespace orvan::endtoend {

orvan::client::TGameApplication& application()
{
    return *g_pApplication;
}

orvan::testsupport::TStandinProcess& standin()
{
    return *g_pStandin;
}

QDir artefactFolder()
{
    return g_ArtefactFolder;
}

QString transcriptPath()
{
    return g_ArtefactFolder.filePath(QStringLiteral("standin-transcript.json"));
}

QString soundCapturePath()
{
    return g_ArtefactFolder.filePath(QStringLiteral("mix.wav"));
}

QString clientLogPath()
{
    return g_ArtefactFolder.filePath(QStringLiteral("base/log/client.log"));
}

qint64 processHeldMilliseconds(qint64 from, qint64 to)
{
    return g_pHeldSpans != nullptr ? g_pHeldSpans->processHeld(from, to) : 0;
}

qint64 guiThreadHeldMilliseconds(qint64 from, qint64 to)
{
    return g_pHeldSpans != nullptr ? g_pHeldSpans->guiThreadHeld(from, to) : 0;
}

} // namespace orvan::endtoend

namespace {

// The journeys share the one client, each starting where the one before left
// it, and run in the order of their file names: the order in which the one
// unit that includes them registers their tests.
bool journeysRegisteredInFileOrder()
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        QString previous;
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            const QString file = QFileInfo(QString::fromUtf8(test.file())).fileName();
            if (file < previous) {
                std::fprintf(stderr, "FAILED: %s.%s of %s is registered after the steps of %s\n", suite.name(),
                             test.name(), qPrintable(file), qPrintable(previous));
                return false;
            }
            previous = file;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!journeysRegisteredInFileOrder())
        return 1;
    // The tutorial's steps run in a process of their own, the others
    // without them.
    const bool tutorial = qEnvironmentVariableIsSet("ORVAN_ENDTOEND_TUTORIAL");
    // The last areas' steps too: a client of their own, after a login of
    // their own.
    const bool features = qEnvironmentVariableIsSet("ORVAN_ENDTOEND_FEATURES");
    // The podium and the exiva options meet a world of their own: the
    // stand-in's own-character scenario on an optional-PvP world.
    const bool playerState = features && qEnvironmentVariableIsSet("ORVAN_ENDTOEND_PLAYERSTATE");
    // The account creation's too: a client started for the first time, with
    // no options of its own yet.
    const bool account = qEnvironmentVariableIsSet("ORVAN_ENDTOEND_ACCOUNT");
    // The login flow's table: a client of its own against a game server
    // whose behaviour each row names.
    const bool flow = qEnvironmentVariableIsSet("ORVAN_ENDTOEND_FLOW");
    // The page sweep: the last areas' client, logged in as their steps do,
    // visits every page in a run of its own.
    const bool sweep = features && qEnvironmentVariableIsSet("ORVAN_ENDTOEND_SWEEP");
    ::testing::GTEST_FLAG(filter) =
        sweep         ? "EndToEndSweepCatalogue.*:EndToEndFeatures.TheStartScreenComesFirst:"
                        "EndToEndFeatures.TheDemoAccountEntersTheWorld:EndToEndSweep.*"
        : tutorial    ? "EndToEndTutorial.*"
        : playerState ? "EndToEndPlayerState.*"
        : features    ? "EndToEndFeatures.*"
        : account     ? "EndToEndAccount.*"
        : flow        ? "EndToEndFlow.*"
                      : "-EndToEndTutorial.*:EndToEndFeatures.*:EndToEndPlayerState.*:EndToEndAccount.*:EndToEndFlow.*:"
                        "EndToEndSweep*";
    // The challenge pages run in the web engine, whose OpenGL contexts share
    // with the window's: set up before the application object, as the
    // client's process entry does.
    if (account)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Emptied at every start: what is there belongs to this run.
    // One folder per back end and for the tutorial, so that the runs may go
    // side by side.
    const bool software = qEnvironmentVariableIsSet("ORVAN_ENDTOEND_RENDERER_INDEX");
    g_ArtefactFolder.setPath(QStringLiteral(ORVAN_BINARY_DIR "/test-artefacts/endtoend/") +
                             (sweep         ? QStringLiteral("sweep")
                              : tutorial    ? QStringLiteral("tutorial")
                              : playerState ? QStringLiteral("features-playerstate")
                              : features ? (software ? QStringLiteral("features-software") : QStringLiteral("features"))
                              : account  ? QStringLiteral("account")
                              : flow     ? QStringLiteral("flow")
                              : software ? QStringLiteral("software")
                                         : QStringLiteral("opengl")));
    g_ArtefactFolder.removeRecursively();
    if (!g_ArtefactFolder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "FAILED: cannot create the artefact folder %s\n", qPrintable(g_ArtefactFolder.path()));
        return 1;
    }
    std::printf("Artefacts (screenshots, transcript, client log) go to %s\n",
                qPrintable(g_ArtefactFolder.absolutePath()));
    std::fflush(stdout);
    const QDir baseFolder(g_ArtefactFolder.filePath(QStringLiteral("base")));

    // The last areas' steps meet the world as a player does: with what every
    // area sends at the world entry (balances, coins, skill points, trackers).
    QStringList standinArguments{QStringLiteral("--time-limit"), QString::fromLatin1(standinTimeLimitSeconds),
                                 QStringLiteral("--transcript"), orvan::endtoend::transcriptPath()};
    if (playerState)
        standinArguments << QStringLiteral("--world-type") << QStringLiteral("1");
    // The sweep's run too, for the pages a game server's scenario shows.
    if (flow || sweep)
        standinArguments << QStringLiteral("--game-scenario-file")
                         << g_ArtefactFolder.filePath(QStringLiteral("game-scenario.txt"));
    orvan::testsupport::TStandinProcess standinProcess(playerState                   ? QStringLiteral("player-state")
                                                       : features || account || flow ? QStringLiteral("normal")
                                                                                     : QStringLiteral("hidden-wall"),
                                                       standinArguments);
    if (!standinProcess.isRunning()) {
        std::fprintf(stderr, "FAILED: the stand-in did not start: %s\n", qPrintable(standinProcess.errorText()));
        return 1;
    }
    g_pStandin = &standinProcess;
    if (!writeConfiguration(baseFolder, standinProcess)) {
        std::fprintf(stderr, "FAILED: cannot write the configuration into %s\n", qPrintable(baseFolder.path()));
        return 1;
    }

    if (!writeSoundCaptureConfiguration()) {
        std::fprintf(stderr, "FAILED: cannot write the sound capture's configuration into %s\n",
                     qPrintable(g_ArtefactFolder.path()));
        return 1;
    }

    // The sweep's client starts after a crash: the dump an earlier run left
    // is offered in the crash report's dialog.
    if (sweep && !(baseFolder.mkpath(QStringLiteral("crashdump")) &&
                   writeEarlierCrashDump(baseFolder.filePath(QStringLiteral("crashdump/earlier-run.dmp"))))) {
        std::fprintf(stderr, "FAILED: cannot write the earlier run's crash dump into %s\n",
                     qPrintable(baseFolder.path()));
        return 1;
    }

    // The first start is the one without options.
    if (!account && !writeFreshOptions(baseFolder)) {
        std::fprintf(stderr, "FAILED: cannot write the client options into %s\n", qPrintable(baseFolder.path()));
        return 1;
    }

    // The music's decisions, the fades of its volume and the walk's decisions
    // go to the client's log, so that a journey whose mix lacks the music,
    // or whose walk went wrong, can say what the client did.
    QLoggingCategory::setFilterRules(
        QStringLiteral("sound.music.debug=true\nsound.fades.debug=true\norvan.game.playermovement.debug=true"));

    // Never the marker of a client someone runs on this machine.
    QTemporaryDir markers;
    int result = 1;
    TStderrCapture stderrCapture(g_ArtefactFolder.filePath(QStringLiteral("stderr.txt")));
    {
        orvan::client::TGameApplicationSettings settings;
        settings.baseDirectory = baseFolder.absolutePath();
        settings.instanceMarkerFolder = markers.path();
        orvan::client::TGameApplication application(argc, argv, settings);
        g_pApplication = &application;
        THeldSpans heldSpans;
        g_pHeldSpans = &heldSpans;
        application.run();
        useTheLeastMusicPauses(application);
        QTimer::singleShot(0, &application, [&result] {
            result = RUN_ALL_TESTS();
            // Already on its way out when the last step passed.
            QCoreApplication::exit(result);
        });
        QApplication::exec();
        g_pHeldSpans = nullptr;
        g_pApplication = nullptr;
    }
    g_pStandin = nullptr;

    // The client's log beside the screenshots, complete now that it is closed.
    const QString log = baseFolder.filePath(QStringLiteral("log/client.log"));
    QFile::copy(log, g_ArtefactFolder.filePath(QStringLiteral("client.log")));

    // The client, from its start to its end after the last step, warned
    // about no page: neither into its log nor, once the log is gone, on
    // stderr.
    QFile logFile(log);
    const QString logText = logFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(logFile.readAll()) : QString();
    const std::pair<const char*, QString> outputs[] = {{"the client log", logText},
                                                       {"stderr", stderrCapture.restore()}};
    for (const auto& [where, text] : outputs) {
        const QStringList warnings = qmlWarnings(text);
        if (!warnings.isEmpty()) {
            std::fprintf(stderr, "FAILED: %d QML warnings in %s, the first: %s\n", static_cast<int>(warnings.size()),
                         where, qPrintable(warnings.first()));
            result = 1;
        }
    }
    return result;
}
