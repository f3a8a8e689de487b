// Test helper: installs the crash handler (or the log) and then fails.
//   crash <dump folder> <SEGV|BUS|FPE|ILL|ABRT|OVERFLOW> [startup] [faildump]
//   fatal <log file>
// With "startup" the start-up flag stays set; with "faildump" the dump
// cannot be written.
#include "shared/crashhandler/crashhandler.h"
#include "shared/logging/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <sys/mman.h>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "fatal") == 0) {
        shared::setupLogging(QString::fromLocal8Bit(argv[2]));
        qFatal("helper fatal message");
        return 4;
    }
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
