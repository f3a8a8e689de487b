#include "shared/crashhandler/crashhandler.h"
#include "shared/logging/logging.h"
#include "shared/logging/secretredaction.h"

#include "common/addressshapes.h"
#include "common/warningcapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

Q_LOGGING_CATEGORY(lcLoggingTest, "tests.logging")

namespace {

const QRegularExpression LinePattern(QStringLiteral(R"(^\[ \d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \] (.*)$)"));

QStringList readLines(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Messages of the lines in the file; fails the test for a line that does
// not have the log format.
QStringList readMessages(const QString& Path)
{
    QStringList Messages;
    for (const QString& Line : readLines(Path)) {
        const auto Match = LinePattern.match(Line);
        EXPECT_TRUE(Match.hasMatch()) << Line.toStdString();
        Messages << Match.captured(1);
    }
    return Messages;
}

class TLogging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_LogPath = m_Folder.filePath(QStringLiteral("client.log"));
        shared::setupLogging(m_LogPath);
        shared::setLogMessageHook([this](const QString& Message) {
            std::lock_guard<std::mutex> Lock(m_HookMutex);
            m_Hooked << Message;
        });
    }

    void TearDown() override
    {
        shared::removeQtMessageHandler();
        shared::setLogMessageHook({});
    }

    QStringList hooked()
    {
        std::lock_guard<std::mutex> Lock(m_HookMutex);
        return m_Hooked;
    }

    QTemporaryDir m_Folder;
    QString m_LogPath;
    std::mutex m_HookMutex;
    QStringList m_Hooked;
};

TEST_F(TLogging, EveryLevelReachesHookAndFileInTheLogFormat)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tests.logging.debug=true"));
    qDebug("debug text");
    qInfo("info text");
    qWarning() << "warning" << 42;
    qCritical("critical text");
    qCWarning(lcLoggingTest) << "category text";
    qCDebug(lcLoggingTest) << "category debug";

    const QStringList Expected = {QStringLiteral("debug text"),    QStringLiteral("info text"),
                                  QStringLiteral("warning 42"),    QStringLiteral("critical text"),
                                  QStringLiteral("category text"), QStringLiteral("category debug")};
    EXPECT_EQ(hooked(), Expected);
    EXPECT_EQ(readMessages(m_LogPath), Expected);
    QLoggingCategory::setFilterRules(QString());
}

TEST_F(TLogging, SecondSetupThrowsAndKeepsTheHandler)
{
    try {
        shared::setupLogging(m_LogPath);
        FAIL() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "CurrentQtMessageHandler != nullptr");
    }
    qWarning("still logged");
    EXPECT_EQ(readMessages(m_LogPath), QStringList{QStringLiteral("still logged")});
}

TEST_F(TLogging, AfterRemovalNothingReachesHookOrFile)
{
    qWarning("before");
    shared::removeQtMessageHandler();
    EXPECT_FALSE(shared::isQtMessageHandlerInstalled());
    qWarning("after");
    EXPECT_EQ(hooked(), QStringList{QStringLiteral("before")});
    EXPECT_EQ(readMessages(m_LogPath), QStringList{QStringLiteral("before")});
}

TEST_F(TLogging, ContextWithoutFileOrFunctionIsWritten)
{
    const QMessageLogContext Empty;
    shared::forwardQtMessageToLog(QtWarningMsg, Empty, QStringLiteral("no context"));
    const QMessageLogContext Full("file.cpp", 12, "void f()", "category");
    shared::forwardQtMessageToLog(QtInfoMsg, Full, QStringLiteral("full context"));
    EXPECT_EQ(readMessages(m_LogPath), (QStringList{QStringLiteral("no context"), QStringLiteral("full context")}));
}

// Worker threads (the asset loader, the decoders, the image reader, the
// disk writers) log while the GUI thread logs from its timers and starts
// and stops them: every message reaches the file whole and in the log
// format, and the crash handler's store, as the client's hook hands it on.
TEST_F(TLogging, ThreadsLogAtOnceWhileTheGuiThreadLogsAndRunsTimers)
{
    shared::TCrashHandler CrashHandler;
    std::atomic<int> Stored{0};
    shared::setLogMessageHook([&CrashHandler, &Stored](const QString& Message) {
        CrashHandler.storeLogMessage(Message);
        ++Stored;
    });
    QLoggingCategory::setFilterRules(QStringLiteral("tests.logging.debug=true"));
    constexpr int ThreadCount = 4;
    constexpr int PerThread = 150;
    std::atomic<int> Running{ThreadCount};
    std::atomic<bool> Go{false};
    std::vector<std::thread> Threads;
    for (int T = 0; T < ThreadCount; ++T) {
        Threads.emplace_back([T, &Running, &Go] {
            while (!Go.load())
                std::this_thread::yield();
            for (int I = 0; I < PerThread; ++I) {
                if (I % 2 == 0)
                    qCWarning(lcLoggingTest).noquote() << "thread" << T << "message" << I;
                else
                    qCDebug(lcLoggingTest).noquote() << "thread" << T << "message" << I;
            }
            --Running;
        });
    }
    int Ticks = 0;
    QTimer Restarted;
    Restarted.setSingleShot(true);
    Restarted.setInterval(50);
    QTimer Ticking;
    Ticking.setInterval(0);
    QObject::connect(&Ticking, &QTimer::timeout, [&] {
        qCInfo(lcLoggingTest).noquote() << "gui tick" << Ticks++;
        if (Restarted.isActive())
            Restarted.stop();
        else
            Restarted.start();
    });
    Ticking.start();
    Go = true;
    const bool Done = QTest::qWaitFor([&Running] { return Running.load() == 0; }, 60000);
    Ticking.stop();
    for (std::thread& Thread : Threads)
        Thread.join();
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(Done);

    const QStringList Messages = readMessages(m_LogPath);
    const int Total = ThreadCount * PerThread + Ticks;
    EXPECT_EQ(Messages.size(), Total);
    EXPECT_EQ(static_cast<int>(CrashHandler.logMessages().size()), Total);
    EXPECT_EQ(Stored.load(), Total);
    std::set<QString> Expected;
    for (int T = 0; T < ThreadCount; ++T)
        for (int I = 0; I < PerThread; ++I)
            Expected.insert(QStringLiteral("thread %1 message %2").arg(T).arg(I));
    for (int I = 0; I < Ticks; ++I)
        Expected.insert(QStringLiteral("gui tick %1").arg(I));
    EXPECT_EQ(std::set<QString>(Messages.cbegin(), Messages.cend()), Expected);
}

// The tests' capture of warnings, while worker threads warn at once.
TEST(WarningCapture, CollectsTheWarningsOfEveryThread)
{
    constexpr int ThreadCount = 4;
    constexpr int PerThread = 2000;
    orvan::testsupport::TWarningCapture Capture;
    std::vector<std::thread> Threads;
    for (int T = 0; T < ThreadCount; ++T) {
        Threads.emplace_back([T] {
            for (int I = 0; I < PerThread; ++I)
                qCWarning(lcLoggingTest).noquote() << "thread" << T << "warning" << I;
        });
    }
    for (std::thread& Thread : Threads)
        Thread.join();
    const QStringList Warnings = Capture.warnings();
    EXPECT_EQ(Warnings.size(), ThreadCount * PerThread);
    EXPECT_EQ(QSet<QString>(Warnings.cbegin(), Warnings.cend()).size(), ThreadCount * PerThread);
}

TEST_F(TLogging, SecretsAreMaskedBeforeHookAndFile)
{
    qWarning() << R"(request {"email":"a@b.c","password":"hunter2","sessionkey":"S3cr3t"})";
    qWarning("url https://x/login?password=pw123&user=me");
    qWarning() << "receiver" << QUrl(QStringLiteral("ftp://user:topsecret@crash.invalid/x"))
               << QUrl(QStringLiteral("https://user:topsecret@crash.invalid/x")).toString();
    const QStringList Lines = readMessages(m_LogPath);
    ASSERT_EQ(Lines.size(), 3);
    EXPECT_EQ(Lines[2], QStringLiteral(R"(receiver QUrl("ftp://crash.invalid/x") "https://crash.invalid/x")"));
    for (const QStringList& Seen : {Lines, hooked()}) {
        const QString All = Seen.join(QLatin1Char('\n'));
        EXPECT_FALSE(All.contains(QStringLiteral("hunter2"))) << All.toStdString();
        EXPECT_FALSE(All.contains(QStringLiteral("S3cr3t"))) << All.toStdString();
        EXPECT_FALSE(All.contains(QStringLiteral("pw123"))) << All.toStdString();
        EXPECT_FALSE(All.contains(QStringLiteral("topsecret"))) << All.toStdString();
        EXPECT_FALSE(All.contains(QStringLiteral("user@"))) << All.toStdString();
        EXPECT_TRUE(All.contains(QStringLiteral("a@b.c")));
        EXPECT_TRUE(All.contains(QStringLiteral("user=me")));
    }
}

// Whatever the password holds, and whether Qt can read the address at all,
// its user information reaches neither the file nor the hook (which the
// crash report keeps).
TEST_F(TLogging, NoAddressShapeLeavesItsUserInformationInTheLog)
{
    for (const auto& Shape : orvan::testsupport::addressShapes())
        for (const QString& Text : orvan::testsupport::textsOf(Shape.address))
            qWarning().noquote() << "receiver" << Text;
    const QStringList Lines = readMessages(m_LogPath);
    ASSERT_FALSE(Lines.isEmpty());
    for (const QStringList& Seen : {Lines, hooked()})
        for (const QString& Line : Seen)
            EXPECT_FALSE(orvan::testsupport::holdsUserInformation(Line)) << Line.toStdString();
}

TEST_F(TLogging, FullFileRollsOverKeepingThePreviousContent)
{
    const QString Filler(200, QLatin1Char('x'));
    const int LineCount = 2 * shared::maximumLogFileSize / 230; // two roll-overs
    for (int i = 0; i < LineCount; ++i)
        qInfo("%06d %s", i, qPrintable(Filler));

    const QString Previous = shared::rolledOverLogFilePath(m_LogPath);
    ASSERT_TRUE(QFile::exists(Previous));
    EXPECT_LT(QFile(m_LogPath).size(), shared::maximumLogFileSize);
    EXPECT_GE(QFile(Previous).size(), shared::maximumLogFileSize);
    EXPECT_LT(QFile(Previous).size(), shared::maximumLogFileSize + 300);

    // No line is lost at the roll-over: the previous file runs straight on
    // into the current one, which ends with the newest line.
    const QStringList Current = readMessages(m_LogPath);
    const QStringList Older = readMessages(Previous);
    ASSERT_FALSE(Older.isEmpty());
    const int FirstCurrent = Current.isEmpty() ? LineCount : Current.first().left(6).toInt();
    EXPECT_EQ(Older.last().left(6).toInt() + 1, FirstCurrent);
    if (!Current.isEmpty()) {
        EXPECT_EQ(Current.last().left(6).toInt(), LineCount - 1);
    }
    EXPECT_EQ(Older.size() + Current.size(), Older.size() + (LineCount - FirstCurrent));
}

TEST(LoggingFatal, FatalIsWrittenThenAborts)
{
    QTemporaryDir Folder;
    const QString LogPath = Folder.filePath(QStringLiteral("client.log"));
    QProcess Helper;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0:detect_leaks=0"));
    Helper.setProcessEnvironment(Environment);
    Helper.start(QStringLiteral(ORVAN_CRASH_HELPER), {QStringLiteral("fatal"), LogPath});
    ASSERT_TRUE(Helper.waitForFinished(60000));
    EXPECT_EQ(Helper.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(Helper.exitCode(), SIGABRT);
    EXPECT_EQ(readMessages(LogPath), QStringList{QStringLiteral("helper fatal message")});
}

// A standard output that nobody reads (a launcher or terminal that stopped
// reading) must not hold the logging thread, whether the pipe blocks or was
// left non-blocking by the parent. The log file keeps every line; standard
// output leaves out what it cannot take at once, never cuts a line, and says
// how many lines it left out and where they are, once, in the next line it
// takes.
TEST(LoggingStandardOutput, AFullPipeNeverHoldsTheLoggingThread)
{
    for (const bool NonBlocking : {false, true}) {
        SCOPED_TRACE(NonBlocking ? "non-blocking pipe" : "blocking pipe");
        QTemporaryDir Folder;
        const QString LogPath = Folder.filePath(QStringLiteral("client.log"));
        const QString ReportPath = Folder.filePath(QStringLiteral("stdout.txt"));
        QProcess Helper;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb")); // no colour codes
        Helper.setProcessEnvironment(Environment);
        QStringList Arguments{QStringLiteral("stdout-full"), LogPath, ReportPath};
        if (NonBlocking)
            Arguments << QStringLiteral("nonblocking");
        Helper.start(QStringLiteral(ORVAN_CRASH_HELPER), Arguments);
        if (!Helper.waitForFinished(60000)) {
            Helper.kill();
            Helper.waitForFinished();
            FAIL() << "the helper is held by its standard output";
        }
        ASSERT_EQ(Helper.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(Helper.exitCode(), 0);

        const QStringList Logged = readMessages(LogPath);
        ASSERT_EQ(Logged.size(), 3001);
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ(Logged[i].left(5).toInt(), i) << Logged[i].toStdString();
        EXPECT_EQ(Logged.last(), QStringLiteral("the reader came back"));

        QFile Report(ReportPath);
        ASSERT_TRUE(Report.open(QIODevice::ReadOnly));
        const QStringList Out = QString::fromLocal8Bit(Report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(Out.size(), 3);
        // The lines that went out, in order and whole, each gap counted by a
        // note in the next line taken; the last gap (the pipe stayed full to
        // the end) is told right before the line logged once the reader came
        // back.
        const QRegularExpression Note(
            QStringLiteral(
                R"(^\.\.\. (\d+) log lines? (?:was|were) left out of standard output here; (?:it is|they are) )"
                R"(in the log file )") +
            QRegularExpression::escape(LogPath) + QStringLiteral(" \\(or ") +
            QRegularExpression::escape(shared::rolledOverLogFilePath(LogPath)) +
            QStringLiteral(R"( once it rolled over\)$)"));
        const QString Filler(200, QLatin1Char('x'));
        int Next = 0;
        int Written = 0;
        for (int i = 0; i + 1 < Out.size(); ++i) {
            const auto NoteMatch = Note.match(Out[i]);
            if (NoteMatch.hasMatch()) {
                ASSERT_GT(i, 0) << "a note before any line";
                ASSERT_FALSE(Note.match(Out[i - 1]).hasMatch()) << "two notes in a row";
                Next += NoteMatch.captured(1).toInt();
                continue;
            }
            const auto Line = LinePattern.match(Out[i]);
            ASSERT_TRUE(Line.hasMatch()) << Out[i].toStdString();
            ASSERT_EQ(Line.captured(1), QStringLiteral("%1 %2").arg(Next, 5, 10, QLatin1Char('0')).arg(Filler))
                << "a line out of order or cut";
            ++Next;
            ++Written;
        }
        EXPECT_GT(Written, 0);
        EXPECT_EQ(Next, 3000);
        EXPECT_TRUE(Note.match(Out[Out.size() - 2]).hasMatch()) << Out[Out.size() - 2].toStdString();
        EXPECT_EQ(LinePattern.match(Out.last()).captured(1), QStringLiteral("the reader came back"));
    }
}

// Started with standard output closed, the process must not let the first
// file it opens become descriptor 1 and receive the log's copy.
TEST(LoggingStandardOutput, AClosedStandardOutputTakesNoFileOfTheProcess)
{
    QTemporaryDir Folder;
    const QString LogPath = Folder.filePath(QStringLiteral("client.log"));
    const QString OtherPath = Folder.filePath(QStringLiteral("options.json"));
    QProcess Shell;
    Shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral(R"(exec "$0" "$@" >&-)"), QStringLiteral(ORVAN_CRASH_HELPER),
                 QStringLiteral("stdout-closed"), LogPath, OtherPath});
    ASSERT_TRUE(Shell.waitForFinished(60000));
    EXPECT_EQ(Shell.exitCode(), 0) << "5: the file was opened as standard output; 6: it is no /dev/null";
    EXPECT_EQ(readMessages(LogPath), QStringList{QStringLiteral("logged without standard output")});
    QFile Other(OtherPath);
    ASSERT_TRUE(Other.open(QIODevice::ReadOnly));
    EXPECT_EQ(Other.readAll(), QByteArray());
}

// The address is read by its authority, not by the characters its user
// information may hold: every text in which the client or Qt writes it
// loses the user information and keeps the host.
TEST(SecretRedaction, EveryAddressLosesItsUserInformationWhateverItHolds)
{
    for (const auto& Shape : orvan::testsupport::addressShapes()) {
        SCOPED_TRACE(Shape.name);
        for (const QString& Text : orvan::testsupport::textsOf(Shape.address)) {
            const QString Redacted = shared::redactSecrets(Text);
            EXPECT_FALSE(orvan::testsupport::holdsUserInformation(Redacted)) << Redacted.toStdString();
            if (!Shape.host.isEmpty() && !Text.isEmpty())
                EXPECT_TRUE(Redacted.contains(Shape.host)) << Redacted.toStdString();
        }
    }
}

// The form the client's own lines use: Qt's reading without the user
// information, and for an address Qt cannot read, its reason without the
// address, whose text may hold the password where the reading failed.
TEST(SecretRedaction, AnAddressForTheLogIsQtsReadingWithoutUserInformation)
{
    for (const auto& Shape : orvan::testsupport::addressShapes()) {
        SCOPED_TRACE(Shape.name);
        const QUrl Address(Shape.address);
        const QString Shown = shared::addressForLog(Address);
        EXPECT_FALSE(orvan::testsupport::holdsUserInformation(Shown)) << Shown.toStdString();
        if (Shape.host.isEmpty()) {
            EXPECT_TRUE(Shown.startsWith(QStringLiteral("(an invalid address: "))) << Shown.toStdString();
            EXPECT_EQ(shared::invalidAddressReason(Address) + QLatin1Char(')'),
                      Shown.mid(QStringLiteral("(an invalid address: ").size()));
        } else {
            EXPECT_EQ(Shown, QStringLiteral("https://receiver.invalid:8443/crash"));
            EXPECT_EQ(shared::invalidAddressReason(Address), QString());
        }
    }
    EXPECT_EQ(shared::addressForLog(QUrl(QStringLiteral("http://annx7:Kx9 q@h:99999/"))),
              QStringLiteral("(an invalid address: Invalid port or port number out of range)"));
    EXPECT_EQ(shared::addressForLog(QUrl()), QString());
}

TEST(SecretRedaction, MasksOnlyTheValuesOfSecretNames)
{
    const struct
    {
        const char* Input;
        const char* Expected;
    } Cases[] = {
        {R"({"password":"a\"b","name":"x"})", R"({"password":"***","name":"x"})"},
        {R"({"Password" : "pw", "sessionKey": "k"})", R"({"Password" : "***", "sessionKey": "***"})"},
        {R"(xtea_key: "\001\002" session_key: "abc")", R"(xtea_key: "***" session_key: "***")"},
        {R"({"charactername":"Ann","clientsessionid":"k3y","progress":"walked"})",
         R"({"charactername":"Ann","clientsessionid":"***","progress":"walked"})"},
        {"GET /a?token=123456&emailcode=9&page=2", "GET /a?token=***&emailcode=***&page=2"},
        {"packet-key=00ff11 done", "packet-key=*** done"},
        // A text holding JSON or a text-format field, quoted as QDebug
        // quotes a text: its quotes stand escaped, its escapes doubled.
        {R"("{\"email\":\"a@b.c\",\"password\":\"hunter2\"}")", R"("{\"email\":\"a@b.c\",\"password\":\"***\"}")"},
        {R"("{\"password\":\"a\\\"b\\\\c\\u00e9d\",\"name\":\"x\"}")", R"("{\"password\":\"***\",\"name\":\"x\"}")"},
        {R"("sessionkey: \"k\\\"3y\" level: 5")", R"("sessionkey: \"***\" level: 5")"},
        {R"("{\"password\":\"d,a\u007Fb\"}")", R"("{\"password\":\"***\"}")"},
        {R"({"invitationtoken":"keep","keyboard":"keep"})", R"({"invitationtoken":"keep","keyboard":"keep"})"},
        {"the password is wrong", "the password is wrong"},
        // The user information of an address goes whole, wherever it stands.
        {"receiver ftp://user:secret@host/x refused", "receiver ftp://host/x refused"},
        {R"(QUrl("https://ann@shop.invalid:8443/img?id=1"))", R"(QUrl("https://shop.invalid:8443/img?id=1"))"},
        {"http://a:b@h1/ and ws://c%40d:e@[::1]:7/", "http://h1/ and ws://[::1]:7/"},
        {"mail ann@b.invalid, see http://h/x@y", "mail ann@b.invalid, see http://h/x@y"},
        // The authority runs to the first "/", "?", "#" or the line's end;
        // its host follows the last "@". Text after an address without a
        // delimiter may go with it, never the user information.
        {"http://u:p w@h/x and http://h2?q=a@b", "http://h/x and http://h2?q=a@b"},
        {"to http://u:it's@h:1 failed", "to http://h:1 failed"},
        {"see http://h1 http://u:pw@h2/x", "see http://h1 http://h2/x"},
        {"ws://u:p@w@h#f\nnext ann@b line", "ws://h#f\nnext ann@b line"},
        {R"(source was "https://u:p"w@h x/c"; scheme = "https", userinfo = "u:p"w", host = "", path = "/c")",
         R"(source was "https://h x/c"; scheme = "https", userinfo = "***", host = "", path = "/c")"},
        {"", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(shared::redactSecrets(QString::fromUtf8(Case.Input)).toStdString(), std::string(Case.Expected))
            << Case.Input;
}

} // namespace
