// Test helper: installs the crash handler (or the log) and then fails.
//   crash <dump folder> <SEGV|BUS|FPE|ILL|ABRT|OVERFLOW> [startup] [faildump]
//   fatal <log file>
//   stdout-full <log file> <report file> [nonblocking]: logs into a standard
//     output that is a pipe nobody reads (left non-blocking, as a parent may
//     leave it, with "nonblocking"), then reads it and writes what came out
//     there into the report file
//   stdout-closed <log file> <other file>: started without standard output,
//     opens the other file as the client's first file would be, then logs;
//     5: the file became standard output, 6: standard output is not /dev/null
// With "startup" the start-up flag stays set; with "faildump" the dump
// cannot be written.
#include "shared/crashhandler/crashhandler.h"
#include "shared/logging/logging.h"
#include "shared/logging/standardoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

// A process that ends by its signal or by _exit never writes the counters of
// a coverage build, so what the crash handler ran would count as never run.
// The helper takes over the two ways the handler ends the process, writes
// the counters first and then ends it as the handler asked. Weak: only a
// coverage build has the counters' writer.
extern "C" void __gcov_dump(void) __attribute__((weak));

extern "C" void _exit(int status)
{
    if (__gcov_dump != nullptr)
        __gcov_dump();
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}

extern "C" int raise(int signal) noexcept
{
    if (__gcov_dump != nullptr)
        __gcov_dump();
    return static_cast<int>(::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), signal));
}

namespace {

// The sanitizers would report the null store themselves instead of
// letting the signal through.
__attribute__((no_sanitize("undefined", "address"))) void crashWithSegmentationFault()
{
    volatile std::uintptr_t Address = 0;
    *reinterpret_cast<volatile int*>(Address) = 1;
}

__attribute__((no_sanitize("undefined"))) void crashWithDivisionByZero()
{
    volatile int Zero = 0;
    volatile int Numerator = 7;
    volatile int Result = Numerator / Zero;
    (void)Result;
}

void crashWithBusError()
{
    // Reading a mapped page past the end of its file raises SIGBUS.
    QTemporaryFile File;
    if (!File.open())
        std::exit(3);
    void* pPage = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, File.handle(), 0);
    if (pPage == MAP_FAILED)
        std::exit(3);
    volatile char Byte = *static_cast<volatile char*>(pPage);
    (void)Byte;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
int overflowStack(int Depth)
{
    volatile char Frame[4096];
    Frame[0] = static_cast<char>(Depth);
    return overflowStack(Depth + 1) + Frame[0];
}
#pragma GCC diagnostic pop

// Until the reader comes back, logging must not wait for the full pipe;
// then every line either comes out or is counted in the note.
int logIntoAFullPipe(const QString& LogPath, const QString& ReportPath, bool NonBlocking)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0 || ::dup2(Pipe[1], STDOUT_FILENO) < 0)
        return 3;
    ::close(Pipe[1]);
    if (NonBlocking && ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK) != 0)
        return 3;
    shared::setupLogging(LogPath);
    const QByteArray Filler(200, 'x');
    for (int i = 0; i < 3000; ++i)
        qInfo("%05d %s", i, Filler.constData());

    ::fcntl(Pipe[0], F_SETFL, ::fcntl(Pipe[0], F_GETFL) | O_NONBLOCK);
    QByteArray Seen;
    const auto readAvailable = [&Seen, &Pipe] {
        char Buffer[65536];
        ssize_t Count;
        while ((Count = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0)
            Seen.append(Buffer, static_cast<int>(Count));
    };
    const auto awaitMore = [&Pipe] {
        pollfd Readable{Pipe[0], POLLIN, 0};
        ::poll(&Readable, 1, 100);
    };
    while (shared::standardOutputBacklog() > 0) {
        readAvailable();
        awaitMore();
    }
    readAvailable();
    qInfo("the reader came back");
    while (!Seen.contains("the reader came back")) {
        awaitMore();
        readAvailable();
    }
    QFile Report(ReportPath);
    if (!Report.open(QIODevice::WriteOnly))
        return 3;
    Report.write(Seen);
    return 0;
}

int logWithoutStandardOutput(const QString& LogPath, const QString& OtherPath)
{
    char Target[64] = {};
    if (::readlink("/proc/self/fd/1", Target, sizeof Target - 1) < 0 || std::strcmp(Target, "/dev/null") != 0)
        return 6;
    QFile Other(OtherPath);
    if (!Other.open(QIODevice::WriteOnly))
        return 3;
    shared::setupLogging(LogPath);
    qInfo("logged without standard output");
    shared::flushStandardOutput(10000);
    return Other.handle() == STDOUT_FILENO ? 5 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "stdout-closed") == 0)
        return logWithoutStandardOutput(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication App(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "fatal") == 0) {
        shared::setupLogging(QString::fromLocal8Bit(argv[2]));
        qFatal("helper fatal message");
        return 4;
    }
    if (argc >= 4 && std::strcmp(argv[1], "stdout-full") == 0)
        return logIntoAFullPipe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                argc >= 5 && std::strcmp(argv[4], "nonblocking") == 0);
    if (argc < 4 || std::strcmp(argv[1], "crash") != 0)
        return 2;

    auto& Handler = shared::TCrashHandler::instance();
    Handler.install(QStringLiteral("13.36.helper"), QString::fromLocal8Bit(argv[2]));
    Handler.setAnnotation(QStringLiteral("Character"), QStringLiteral("Helper Knight"));
    Handler.setAnnotation(QStringLiteral("Position"), QStringLiteral("[100,200,7]"));
    Handler.setSessionDumpProvider([] { return QByteArray("session bytes \0 with a zero", 27); });
    Handler.storeLogMessage(QStringLiteral("last words before the crash"));
    bool startUp = false;
    bool failDump = false;
    for (int index = 4; index < argc; ++index) {
        startUp = startUp || std::strcmp(argv[index], "startup") == 0;
        failDump = failDump || std::strcmp(argv[index], "faildump") == 0;
    }
    if (!startUp)
        Handler.clearStartupFlag();
    // A folder in the dump's place: the dump cannot be written.
    if (failDump && !QDir(QString::fromLocal8Bit(argv[2])).mkdir(Handler.dumpId() + QStringLiteral(".dmp")))
        return 6;
    std::printf("%s\n", qPrintable(Handler.dumpId()));
    std::fflush(stdout);

    const QByteArray Kind = argv[3];
    if (Kind == "SEGV")
        crashWithSegmentationFault();
    else if (Kind == "BUS")
        crashWithBusError();
    else if (Kind == "FPE")
        crashWithDivisionByZero();
    else if (Kind == "ILL")
        __builtin_trap();
    else if (Kind == "ABRT")
        std::abort();
    else if (Kind == "OVERFLOW")
        return overflowStack(0);
    return 5;
}
