/*
 * Checks what a crash leaves on disk and how the process then ends. Annotations and recent log
 * messages gather in the handler; when a dump is written they go into a JSON companion beside it,
 * and the bytes of an optional session provider into a second one. The first tests call the
 * writing step directly under a settable clock, the next go through installation and the dump
 * callback, and the last crash a helper program and read its files. One handler is installed at a
 * time for the whole process, so tests that install one must also take it out again.
 */
#include "shared/clock/clockservice.h"
#include "shared/crashhandler/anonymousclientid.h"
#include "shared/crashhandler/crashhandler.h"

#include "common/addressshapes.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

namespace {

// A file that is missing or can't be opened gives empty bytes, the same as an empty file. Tests
// that need to tell these apart ask QFile::exists as well.
QByteArray readFile(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Missing or malformed JSON gives an empty object, so a later look-up yields an empty string and
// the comparison fails there.
QJsonObject readJsonObject(const QString& Path)
{
    return QJsonDocument::fromJson(readFile(Path)).object();
}

// The handler is never installed in these tests: storing, annotating and writing companions work
// without catching signals. The clock is handed over before the first message, so time stamps
// count from 1'700'000'000.
class TCrashHandlerStore : public ::testing::Test
{
protected:
    TCrashHandlerStore()
    {
        m_pClock->setSeconds(1'700'000'000);
        m_Handler.setClock(m_pClock);
    }

    // Set in whole seconds.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    shared::TCrashHandler m_Handler;
    QTemporaryDir m_Folder;
};

// Storing a message is what prunes: entries more than 60 s old go, and one of exactly 60 s stays.
// The LogMessages annotation is rebuilt in the same step, so it must hold the same two messages.
TEST_F(TCrashHandlerStore, MessagesOlderThanAMinuteLeaveAtTheNextMessage)
{
    m_Handler.storeLogMessage(QStringLiteral("first"));
    m_pClock->advanceSeconds(1);
    m_Handler.storeLogMessage(QStringLiteral("second"));
    m_pClock->advanceSeconds(60); // "first" is 61 s old, "second" exactly 60 s
    m_Handler.storeLogMessage(QStringLiteral("third"));

    const auto Messages = m_Handler.logMessages();
    ASSERT_EQ(Messages.size(), 2U);
    EXPECT_EQ(Messages[0].message, QStringLiteral("second"));
    EXPECT_EQ(Messages[1].message, QStringLiteral("third"));

    // The annotation is itself a JSON array held as a string, so it needs a parse of its own.
    const QJsonArray Annotation =
        QJsonDocument::fromJson(m_Handler.annotation(QStringLiteral("LogMessages")).toUtf8()).array();
    ASSERT_EQ(Annotation.size(), 2);
    EXPECT_EQ(Annotation[0].toObject().value(QStringLiteral("Message")).toString(), QStringLiteral("second"));
    // The start of 1'700'000'000 plus 1 s for the second message; the third comes 60 s later, at
    // 1'700'000'061.
    EXPECT_EQ(Annotation[0].toObject().value(QStringLiteral("Timestamp")).toVariant().toLongLong(), 1'700'000'001);
    EXPECT_EQ(Annotation[1].toObject().value(QStringLiteral("Timestamp")).toVariant().toLongLong(), 1'700'000'061);
    // Written compactly, on one line.
    EXPECT_FALSE(m_Handler.annotation(QStringLiteral("LogMessages")).contains(QLatin1Char('\n')));
}

// The annotation text was built when the message was stored. Writing the dump drops the message,
// which is 61 s old, from the store, but the text built earlier still reaches the file. A crash
// after a quiet minute therefore still shows the last messages.
TEST_F(TCrashHandlerStore, DumpPrunesTheStoreButKeepsTheLastBuiltAnnotation)
{
    m_Handler.storeLogMessage(QStringLiteral("old"));
    m_pClock->advanceSeconds(61);
    ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QStringLiteral("d1")));

    EXPECT_TRUE(m_Handler.logMessages().empty());
    const QJsonObject Json = readJsonObject(m_Folder.filePath(QStringLiteral("d1.dmp.json")));
    EXPECT_TRUE(Json.value(QStringLiteral("LogMessages")).toString().contains(QStringLiteral("old")));
    // The crash time is a string of whole seconds, taken when the companions are written:
    // 1'700'000'000 + 61.
    EXPECT_EQ(Json.value(QStringLiteral("Timestamp")).toString(), QStringLiteral("1700000061"));
}

TEST_F(TCrashHandlerStore, WithoutMessagesNoLogMessagesAnnotation)
{
    m_Handler.setAnnotation(QStringLiteral("Character"), QStringLiteral("Someone"));
    // With an empty store this creates no annotation, so the key is absent from the file and not
    // present with an empty array.
    m_Handler.updateLogMessagesAnnotation();
    ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QStringLiteral("d2")));

    const QJsonObject Json = readJsonObject(m_Folder.filePath(QStringLiteral("d2.dmp.json")));
    EXPECT_FALSE(Json.contains(QStringLiteral("LogMessages")));
    EXPECT_EQ(Json.value(QStringLiteral("Character")).toString(), QStringLiteral("Someone"));
}

TEST_F(TCrashHandlerStore, JsonCompanionHoldsEveryAnnotationInKeyOrderAndIndented)
{
    // Values that look like the time stamp member must not confuse where
    // the crash time goes.
    m_Handler.setAnnotation(QStringLiteral("A"), QStringLiteral("\"Timestamp\": \"ORVAN-CRASH-TIME\""));
    // Quote and backslash need escaping in JSON, and the umlaut must survive the way through the
    // file's encoding.
    m_Handler.setAnnotation(QStringLiteral("Z"), QStringLiteral("quote \" backslash \\ umlaut \u00e4"));
    m_Handler.setAnnotation(QStringLiteral("Timestamp"), QStringLiteral("stale"));
    // Just the last part of the identifier names the files: they land as d3 directly in the given
    // folder, and no subfolder is needed.
    ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QStringLiteral("sub/ignored/d3")));

    const QByteArray Bytes = readFile(m_Folder.filePath(QStringLiteral("d3.dmp.json")));
    QJsonParseError Error{};
    const QJsonObject Json = QJsonDocument::fromJson(Bytes, &Error).object();
    ASSERT_EQ(Error.error, QJsonParseError::NoError) << Bytes.toStdString();
    EXPECT_EQ(Json.keys(), (QStringList{"A", "Timestamp", "Z"}));
    EXPECT_EQ(Json.value(QStringLiteral("A")).toString(), QStringLiteral("\"Timestamp\": \"ORVAN-CRASH-TIME\""));
    EXPECT_EQ(Json.value(QStringLiteral("Timestamp")).toString(), QStringLiteral("1700000000"));
    EXPECT_EQ(Json.value(QStringLiteral("Z")).toString(), QStringLiteral("quote \" backslash \\ umlaut \u00e4"));
    EXPECT_TRUE(Bytes.contains("\n    \"A\": "));
    // The crash time also replaces "stale" in the handler's own annotation, not just in the file.
    EXPECT_EQ(m_Handler.annotation(QStringLiteral("Timestamp")), QStringLiteral("1700000000"));
}

// A provider decides whether the session file exists, and its bytes decide what is in it. A
// provider that returns nothing still leaves an empty file; without a provider there is no file.
TEST_F(TCrashHandlerStore, SessionCompanionFollowsTheProvider)
{
    struct TCase
    {
        const char* Name;
        std::optional<QByteArray> ProviderBytes; // none: no provider
    };
    // The explicit length of 10 keeps the leading zero byte, at which a plain C string would end.
    // One handler serves the three cases, so setting a provider must replace the one before.
    const TCase Cases[] = {
        {"none", std::nullopt},
        {"empty", QByteArray()},
        {"bytes", QByteArray("\x00\x01session\xff", 10)},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        if (Case.ProviderBytes)
            m_Handler.setSessionDumpProvider([Bytes = *Case.ProviderBytes] { return Bytes; });
        else
            m_Handler.setSessionDumpProvider({});
        ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QString::fromLatin1(Case.Name)));
        const QString SessionPath = m_Folder.filePath(QString::fromLatin1(Case.Name) + QStringLiteral(".dmp.session"));
        EXPECT_EQ(QFile::exists(SessionPath), Case.ProviderBytes.has_value());
        if (Case.ProviderBytes) {
            EXPECT_EQ(readFile(SessionPath), *Case.ProviderBytes);
        }
    }
}

// The folder is not created on demand. The caller learns of the failure from the return value
// alone.
TEST_F(TCrashHandlerStore, UnwritableFolderIsReportedNotThrown)
{
    EXPECT_FALSE(m_Handler.writeDumpCompanionFiles(m_Folder.filePath(QStringLiteral("missing")), QStringLiteral("d")));
}

TEST_F(TCrashHandlerStore, SecretsNeverEnterTheAnnotations)
{
    // The two inputs cover two notations: members of a JSON text in an annotation, and query
    // parameters in a log message. The values must be gone from both.
    m_Handler.setAnnotation(QStringLiteral("Comment"), QStringLiteral(R"({"password":"hunter2","sessionkey":"abc"})"));
    m_Handler.storeLogMessage(QStringLiteral("login?password=hunter2&name=x"));
    ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QStringLiteral("s")));
    const QByteArray Json = readFile(m_Folder.filePath(QStringLiteral("s.dmp.json")));
    EXPECT_FALSE(Json.contains("hunter2")) << Json.toStdString();
    EXPECT_FALSE(Json.contains("abc")) << Json.toStdString();
    // The rest of the log message must stay. Without this check, a handler that dropped the whole
    // message would pass.
    EXPECT_TRUE(Json.contains("name=x"));
}

TEST_F(TCrashHandlerStore, NoAddressShapeLeavesItsUserInformationInTheAnnotations)
{
    int Index = 0;
    for (const auto& Shape : orvan::testsupport::addressShapes()) {
        // Each text takes both ways into the file, as an annotation and as a log message. The
        // running number gives each annotation its own key, so no text overwrites an earlier one.
        for (const QString& Text : orvan::testsupport::textsOf(Shape.address)) {
            m_Handler.setAnnotation(QStringLiteral("Address%1").arg(Index++), Text);
            m_Handler.storeLogMessage(QStringLiteral("receiver ") + Text);
        }
    }
    ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QStringLiteral("a")));
    const QString Json = QString::fromUtf8(readFile(m_Folder.filePath(QStringLiteral("a.dmp.json"))));
    // The host name must still be there. It proves that the texts reached the file, without which
    // the next check would pass on an empty one.
    EXPECT_TRUE(Json.contains(QStringLiteral("receiver.invalid"))) << Json.toStdString();
    EXPECT_FALSE(orvan::testsupport::holdsUserInformation(Json)) << Json.toStdString();
}

// Four threads store messages and set annotations on one handler at once. The clock stands still
// meanwhile, so no message grows old and all 4 * 200 = 800 must be kept, in the store and in the
// annotation.
TEST_F(TCrashHandlerStore, ConcurrentLoggingAndAnnotationsStayConsistent)
{
    constexpr int ThreadCount = 4;
    constexpr int MessagesPerThread = 200;
    std::vector<std::thread> Threads;
    for (int t = 0; t < ThreadCount; ++t) {
        Threads.emplace_back([this, t] {
            for (int i = 0; i < MessagesPerThread; ++i) {
                m_Handler.storeLogMessage(QStringLiteral("t%1 m%2").arg(t).arg(i));
                if (i % 10 == 0)
                    m_Handler.setAnnotation(QStringLiteral("Thread%1").arg(t), QString::number(i));
            }
        });
    }
    for (auto& Thread : Threads)
        Thread.join();
    EXPECT_EQ(m_Handler.logMessages().size(), static_cast<std::size_t>(ThreadCount * MessagesPerThread));
    ASSERT_TRUE(m_Handler.writeDumpCompanionFiles(m_Folder.path(), QStringLiteral("c")));
    const QJsonObject Json = readJsonObject(m_Folder.filePath(QStringLiteral("c.dmp.json")));
    EXPECT_EQ(QJsonDocument::fromJson(Json.value(QStringLiteral("LogMessages")).toString().toUtf8()).array().size(),
              ThreadCount * MessagesPerThread);
    // Annotations are set at i = 0, 10, 20 and so on; the last such i below 200 is 190. A later
    // value for the same key replaces the earlier one.
    EXPECT_EQ(Json.value(QStringLiteral("Thread3")).toString(), QStringLiteral("190"));
}

TEST(CrashHandler, InstallSetsProductAndVersionAndStartsInStartUp)
{
    QTemporaryDir Folder;
    shared::TCrashHandler Handler;
    // The start-up state holds from construction on, before installation, and ends when
    // clearStartupFlag is called.
    EXPECT_TRUE(Handler.isStartingUp());
    Handler.install(QStringLiteral("13.36.abc"), Folder.path());
    EXPECT_TRUE(Handler.isInstalled());
    EXPECT_EQ(Handler.annotation(QStringLiteral("ProductName")), QStringLiteral("Orvan Client"));
    EXPECT_EQ(Handler.annotation(QStringLiteral("Version")), QStringLiteral("13.36.abc"));
    Handler.clearStartupFlag();
    EXPECT_FALSE(Handler.isStartingUp());

    // Only one handler catches signals at a time.
    shared::TCrashHandler Other;
    // Installing a second handler takes the place of the first, without an uninstall call on that
    // one.
    Other.install(QStringLiteral("2"), Folder.path());
    EXPECT_FALSE(Handler.isInstalled());
    EXPECT_TRUE(Other.isInstalled());
    // Leaves the process without an installed handler, which the callback test below requires at
    // its start.
    Other.uninstall();
    EXPECT_FALSE(Other.isInstalled());
}

// Without a handler the callback has nobody to write the companions and
// passes the crash on; with one, the companions land at the paths prepared
// for its dump, and the crash counts as handled only after start-up and only
// when the dump was written.
TEST(CrashDumpCallback, WritesTheCompanionsAndHandlesOnlyAWrittenDumpAfterStartUp)
{
    QTemporaryDir Folder;
    ASSERT_EQ(shared::TCrashHandler::installedHandler(), nullptr);
    // Even a dump reported as written does not count as handled here, and no file may appear in
    // the folder.
    EXPECT_FALSE(shared::crashDumpCallback(qPrintable(Folder.path()), "nobody", true));
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files).isEmpty());

    shared::TCrashHandler Handler;
    Handler.install(QStringLiteral("13.36.cb"), Folder.path());
    ASSERT_EQ(shared::TCrashHandler::installedHandler(), &Handler);
    Handler.setAnnotation(QStringLiteral("Character"), QStringLiteral("Callback Druid"));
    Handler.setSessionDumpProvider([] { return QByteArray("recorded"); });
    // The identifier is known once the handler is installed, so both paths can be worked out
    // before the first call and hold for all four.
    const QString Json = QDir(Folder.path()).filePath(Handler.dumpId() + QStringLiteral(".dmp.json"));
    const QString Session = QDir(Folder.path()).filePath(Handler.dumpId() + QStringLiteral(".dmp.session"));

    struct TCall
    {
        const char* m_pName;
        bool m_StartingUp;
        bool m_Written;
        bool m_Handled;
    };
    // The order matters: clearing the start-up flag is not undone within the loop, so both
    // start-up rows must come before the others.
    const TCall calls[] = {
        {"start-up, dump written", true, true, false},
        {"start-up, dump failed", true, false, false},
        {"after start-up, dump written", false, true, true},
        {"after start-up, dump failed", false, false, false},
    };
    for (const TCall& call : calls) {
        SCOPED_TRACE(call.m_pName);
        // Removing both files first makes each call write them anew. Otherwise the files of the
        // row before could satisfy the checks.
        QFile::remove(Json);
        QFile::remove(Session);
        if (!call.m_StartingUp)
            Handler.clearStartupFlag();
        EXPECT_EQ(shared::crashDumpCallback(qPrintable(Folder.path()), qPrintable(Handler.dumpId()), call.m_Written),
                  call.m_Handled);
        // The companions are expected in all four rows, also where the dump failed or the crash is
        // passed on.
        EXPECT_EQ(readJsonObject(Json).value(QStringLiteral("Character")).toString(), QStringLiteral("Callback Druid"));
        EXPECT_EQ(readJsonObject(Json).value(QStringLiteral("Version")).toString(), QStringLiteral("13.36.cb"));
        EXPECT_EQ(readFile(Session), QByteArray("recorded"));
    }

    // Nothing prepared: the handler writes nothing.
    Handler.uninstall();
    EXPECT_EQ(shared::TCrashHandler::installedHandler(), nullptr);
    QFile::remove(Json);
    // Called directly, since the callback no longer finds a handler. The paths prepared at
    // installation are gone, so even the right folder and identifier produce no file.
    EXPECT_FALSE(Handler.handleDumpWritten(qPrintable(Folder.path()), qPrintable(Handler.dumpId())));
    EXPECT_FALSE(QFile::exists(Json));
}

// One way to crash the helper. Kind is the word passed to it, while Signal and Name are what the
// dump must report. Two kinds may share a signal, as SEGV and OVERFLOW do.
struct TCrashCase
{
    const char* Kind;
    int Signal;
    const char* Name;
    // si_code as the kernel reports it; the stack overflow's depends on
    // where the guard is met.
    std::optional<int> Code;
};

// Crashes a separate helper process, because the signals under test end the process that raises
// them. The test then looks at the exit status and at the files left in the folder.
class TCrashingChild : public ::testing::TestWithParam<TCrashCase>
{
protected:
    struct TResult
    {
        QString DumpId;
        qint64 ProcessId = 0;
        QProcess::ExitStatus Status = QProcess::NormalExit;
        int ExitCode = 0;
    };

    // Runs the helper to its end and collects what the tests compare. It uses EXPECT and not
    // ASSERT, as ASSERT returns without a value and so can't stand in a function that returns a
    // result.
    TResult runHelper(const QStringList& Arguments)
    {
        QProcess Helper;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        // Sanitizer builds keep their hands off the signals under test.
        Environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                                          "handle_abort=0:allow_user_segv_handler=1:detect_leaks=0"));
        Environment.insert(QStringLiteral("UBSAN_OPTIONS"),
                           QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                                          "handle_abort=0"));
        Helper.setProcessEnvironment(Environment);
        // The helper prints its dump identifier on standard output. Keeping the error output apart
        // stops other messages from mixing with it.
        Helper.setProcessChannelMode(QProcess::SeparateChannels);
        Helper.start(QStringLiteral(ORVAN_CRASH_HELPER), Arguments);
        TResult Result;
        // The process number must be read while the helper runs, since QProcess gives 0 once it
        // has ended.
        if (Helper.waitForStarted(60000))
            Result.ProcessId = Helper.processId();
        EXPECT_TRUE(Helper.waitForFinished(60000));
        Result.DumpId = QString::fromLatin1(Helper.readAllStandardOutput()).trimmed();
        Result.Status = Helper.exitStatus();
        Result.ExitCode = Helper.exitCode();
        return Result;
    }

    QTemporaryDir m_Folder;
};

TEST_P(TCrashingChild, LeavesDumpAnnotationsAndSessionCompanion)
{
    const TCrashCase Case = GetParam();
    const qint64 Before = QDateTime::currentSecsSinceEpoch();
    const TResult Result = runHelper({QStringLiteral("crash"), m_Folder.path(), QString::fromLatin1(Case.Kind)});
    // A written dump after start-up handles the crash: the process ends
    // with 128 + the signal.
    ASSERT_EQ(Result.Status, QProcess::NormalExit);
    // For SIGSEGV, which is 11 on Linux, the exit code is 139. Being a normal exit, it differs
    // from a death by the signal itself, which the next test expects.
    EXPECT_EQ(Result.ExitCode, 128 + Case.Signal) << "ended by another signal";
    ASSERT_FALSE(Result.DumpId.isEmpty());

    const QDir Folder(m_Folder.path());
    // The exact list also shows that no temporary or additional file is left behind.
    EXPECT_EQ(Folder.entryList(QDir::Files, QDir::Name),
              (QStringList{Result.DumpId + ".dmp", Result.DumpId + ".dmp.json", Result.DumpId + ".dmp.session"}));

    const QByteArray Dump = readFile(Folder.filePath(Result.DumpId + ".dmp"));
    // The pattern is bound to the start of the dump but open at its end, so the backtrace and
    // memory map may follow in whatever form. Groups 1 to 7 are signal, name, code, address,
    // process, thread and time; group 8 is the register line, which may be absent.
    const QRegularExpression Header(QStringLiteral("^ORVAN CRASH DUMP 1\nSignal: (\\d+) (\\S+)\nCode: (-?\\d+)\n"
                                                   "Address: 0x([0-9a-f]{16})\nProcess: (\\d+)\nThread: (\\d+)\n"
                                                   "Time: (\\d+)\nVersion: 13\\.36\\.helper\n"
                                                   "(Registers: rip=0x[0-9a-f]{16} rsp=0x[0-9a-f]{16} "
                                                   "rbp=0x[0-9a-f]{16}\n)?Backtrace:\n"));
    // Latin-1 turns each byte into one character, so no byte of the dump can fail to decode.
    const QRegularExpressionMatch Match = Header.match(QString::fromLatin1(Dump));
    ASSERT_TRUE(Match.hasMatch()) << Dump.left(400).toStdString();
    EXPECT_EQ(Match.captured(1).toInt(), Case.Signal);
    EXPECT_EQ(Match.captured(2), QString::fromLatin1(Case.Name));
    if (Case.Code)
        EXPECT_EQ(Match.captured(3).toInt(), *Case.Code);
    // The stack overflow is a SIGSEGV too, but it has no expected code, and this condition leaves
    // it out: its address is not null.
    if (Case.Signal == SIGSEGV && Case.Code)
        EXPECT_EQ(Match.captured(4), QStringLiteral("0000000000000000")) << "the null store's address";
    // The helper is single-threaded: the failing thread is the process.
    EXPECT_EQ(Match.captured(5).toLongLong(), Result.ProcessId);
    // On Linux the main thread has the same number as its process.
    EXPECT_EQ(Match.captured(6).toLongLong(), Result.ProcessId);
    EXPECT_GE(Match.captured(7).toLongLong(), Before);
    EXPECT_LE(Match.captured(7).toLongLong(), QDateTime::currentSecsSinceEpoch());
#if defined(__x86_64__)
    EXPECT_FALSE(Match.captured(8).isEmpty()) << "the registers that locate the fault";
#endif
    EXPECT_TRUE(Dump.contains("orvan_crash_helper")) << "the memory map names the program";

    const QJsonObject Json = readJsonObject(Folder.filePath(Result.DumpId + ".dmp.json"));
    EXPECT_EQ(Json.value(QStringLiteral("ProductName")).toString(), QStringLiteral("Orvan Client"));
    EXPECT_EQ(Json.value(QStringLiteral("Version")).toString(), QStringLiteral("13.36.helper"));
    EXPECT_EQ(Json.value(QStringLiteral("Character")).toString(), QStringLiteral("Helper Knight"));
    EXPECT_EQ(Json.value(QStringLiteral("Position")).toString(), QStringLiteral("[100,200,7]"));
    EXPECT_TRUE(Json.value(QStringLiteral("LogMessages")).toString().contains(QStringLiteral("last words")));
    // The companion's time is a string, and like the dump's it must lie between the start of the
    // test and now.
    const qint64 Timestamp = Json.value(QStringLiteral("Timestamp")).toString().toLongLong();
    EXPECT_GE(Timestamp, Before);
    EXPECT_LE(Timestamp, QDateTime::currentSecsSinceEpoch());

    // The text has 14 bytes before the zero and 12 after it, 27 in all. The explicit length keeps
    // the comparison from ending at the zero.
    EXPECT_EQ(readFile(Folder.filePath(Result.DumpId + ".dmp.session")),
              QByteArray("session bytes \0 with a zero", 27));
}

// The opposite outcome to the test above: the crash is passed on, so the process dies by its
// signal. Each of the three runs is a reason for that, a crash during start-up, a failed dump, or
// both.
TEST_P(TCrashingChild, DuringStartUpOrWithoutADumpTheCompanionsAreWrittenAndTheSignalEndsTheProcess)
{
    const TCrashCase Case = GetParam();
    struct TRun
    {
        const char* m_pName;
        QStringList m_Flags;
        bool m_DumpWritten;
    };
    const TRun runs[] = {
        {"during start-up", {QStringLiteral("startup")}, true},
        {"dump failed", {QStringLiteral("faildump")}, false},
        {"during start-up, dump failed", {QStringLiteral("startup"), QStringLiteral("faildump")}, false},
    };
    for (const TRun& run : runs) {
        SCOPED_TRACE(run.m_pName);
        // A fresh folder for each run, as the file list is compared exactly and files of an
        // earlier run would spoil it.
        QTemporaryDir folder;
        const TResult Result = runHelper(
            QStringList{QStringLiteral("crash"), folder.path(), QString::fromLatin1(Case.Kind)} + run.m_Flags);
        // When a signal ends the process, QProcess reports a crash exit and gives the bare signal
        // number as exit code, without the 128.
        ASSERT_EQ(Result.Status, QProcess::CrashExit);
        EXPECT_EQ(Result.ExitCode, Case.Signal);
        ASSERT_FALSE(Result.DumpId.isEmpty());
        const QDir Folder(folder.path());
        // The two companions are expected in each run. The dump is added in front where it was
        // written, because .dmp sorts before .dmp.json.
        QStringList expected{Result.DumpId + ".dmp.json", Result.DumpId + ".dmp.session"};
        if (run.m_DumpWritten)
            expected.prepend(Result.DumpId + ".dmp");
        EXPECT_EQ(Folder.entryList(QDir::Files, QDir::Name), expected);
        EXPECT_EQ(
            readJsonObject(Folder.filePath(Result.DumpId + ".dmp.json")).value(QStringLiteral("Character")).toString(),
            QStringLiteral("Helper Knight"));
    }
}

// Each case runs through both tests above. The test names come from Kind and not from the signal
// name, since SIGSEGV occurs twice and names must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Signals, TCrashingChild,
                         ::testing::Values(TCrashCase{"SEGV", SIGSEGV, "SIGSEGV", SEGV_MAPERR},
                                           TCrashCase{"BUS", SIGBUS, "SIGBUS", BUS_ADRERR},
                                           TCrashCase{"FPE", SIGFPE, "SIGFPE", FPE_INTDIV},
                                           TCrashCase{"ILL", SIGILL, "SIGILL", ILL_ILLOPN},
                                           // abort sends the signal to its own thread
                                           TCrashCase{"ABRT", SIGABRT, "SIGABRT", SI_TKILL},
                                           TCrashCase{"OVERFLOW", SIGSEGV, "SIGSEGV", std::nullopt}),
                         [](const ::testing::TestParamInfo<TCrashCase>& Info) { return std::string(Info.param.Kind); });

// SHA-1 gives 20 bytes, which are 40 hexadecimal digits. A second call must return the same text,
// so nothing random or dependent on time may enter it.
TEST(AnonymousClientId, IsStableLowerCaseSha1Text)
{
    const QString Id = shared::getAnonymousClientId();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(Id).hasMatch()) << Id.toStdString();
    EXPECT_EQ(shared::getAnonymousClientId(), Id);

    // Depends on every address and on their order.
    const QStringList Addresses = {QStringLiteral("00:11:22:33:44:55"), QString(), QStringLiteral("AA:BB:CC:DD:EE:FF")};
    // The list has an empty entry in the middle, so an interface without an address is covered
    // too. The result depends on the list alone.
    const QString FromAddresses = shared::anonymousClientIdFromHardwareAddresses(Addresses);
    EXPECT_EQ(shared::anonymousClientIdFromHardwareAddresses(Addresses), FromAddresses);
    // The same three entries in reverse order must give another identifier, so callers have to
    // keep the order stable.
    EXPECT_NE(shared::anonymousClientIdFromHardwareAddresses({Addresses[2], Addresses[1], Addresses[0]}),
              FromAddresses);
    EXPECT_NE(shared::anonymousClientIdFromHardwareAddresses({}), FromAddresses);
}

} // namespace
