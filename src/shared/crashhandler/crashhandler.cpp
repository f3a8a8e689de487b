#include "shared/crashhandler/crashhandler.h"

#include "shared/clock/clockservice.h"
#include "shared/crashhandler/crashannotationkeys.h"
#include "shared/crashhandler/signalsafewriter.h"
#include "shared/logging/secretredaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUuid>

#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include <execinfo.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcCrashHandler, "shared.crashhandler")

namespace shared {

namespace crashdump {

// Everything a crash writes, built on a normal thread. Immutable once
// published; the byte arrays' data stay valid while the snapshot lives.
struct TSnapshot
{
    QByteArray DumpPath; // empty while not installed
    QByteArray JsonPath;
    QByteArray SessionPath;
    QByteArray Version;
    // The annotations' JSON around the value of "Timestamp", which only the
    // moment of the crash can fill in.
    QByteArray JsonHead;
    QByteArray JsonTail;
    QByteArray Session;
    bool HasSession = false;
};

namespace {

const char* const TimestampPlaceholder = "ORVAN-CRASH-TIME";

void splitJsonAtTimestamp(const TCrashHandler::TAnnotations& Annotations, QByteArray& Head, QByteArray& Tail)
{
    QJsonObject Object;
    for (const auto& [Key, Value] : Annotations)
        Object.insert(Key, Value);
    Object.insert(TCrashHandler::TimestampKey, QString::fromLatin1(TimestampPlaceholder));
    const QByteArray Json = QJsonDocument(Object).toJson(QJsonDocument::Indented);
    // A value that contains the same text is escaped ("\"Timestamp\"..."),
    // so only the member itself matches.
    const QByteArray Member = "\"" + TCrashHandler::TimestampKey.toUtf8() + "\": \"";
    const QByteArray Marker = Member + TimestampPlaceholder;
    const int Position = Json.indexOf(Marker);
    Q_ASSERT(Position >= 0);
    Head = Json.left(Position + Member.size());
    Tail = Json.mid(Position + Marker.size());
}

const char* signalName(int Signal)
{
    switch (Signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

// The companions of one dump. Signal-safe.
bool writeCompanionFiles(const TSnapshot& Snapshot, const char* JsonPath, const char* SessionPath,
                         std::uint64_t Seconds)
{
    TSignalSafeFile Json(JsonPath);
    Json.write(Snapshot.JsonHead.constData(), static_cast<std::size_t>(Snapshot.JsonHead.size()));
    Json.writeDecimal(Seconds);
    Json.write(Snapshot.JsonTail.constData(), static_cast<std::size_t>(Snapshot.JsonTail.size()));
    bool Good = Json.close();
    if (Snapshot.HasSession) {
        TSignalSafeFile Session(SessionPath);
        Session.write(Snapshot.Session.constData(), static_cast<std::size_t>(Snapshot.Session.size()));
        Good = Session.close() && Good;
    }
    return Good;
}

// The dump is a text of this program's own: a header with the signal, its
// code and fault address, process and thread, time and version, the
// registers that locate the fault, the backtrace as the C library resolves
// it, and the memory map of the process, so that the addresses can be
// resolved against the right builds later. Signal-safe.
void writeDump(const TSnapshot& Snapshot, int Signal, const siginfo_t* pInfo, const void* pContext,
               std::uint64_t Seconds)
{
    TSignalSafeFile Dump(Snapshot.DumpPath.constData());
    Dump.write("ORVAN CRASH DUMP 1\nSignal: ");
    Dump.writeDecimal(static_cast<std::uint64_t>(Signal));
    Dump.write(" ");
    Dump.write(signalName(Signal));
    Dump.write("\nCode: ");
    Dump.writeSignedDecimal(pInfo != nullptr ? pInfo->si_code : 0);
    Dump.write("\nAddress: ");
    Dump.writeHex(pInfo != nullptr ? reinterpret_cast<std::uintptr_t>(pInfo->si_addr) : 0);
    Dump.write("\nProcess: ");
    Dump.writeDecimal(static_cast<std::uint64_t>(::getpid()));
    Dump.write("\nThread: ");
    Dump.writeDecimal(static_cast<std::uint64_t>(::syscall(SYS_gettid)));
    Dump.write("\nTime: ");
    Dump.writeDecimal(Seconds);
    Dump.write("\nVersion: ");
    Dump.write(Snapshot.Version.constData(), static_cast<std::size_t>(Snapshot.Version.size()));
    Dump.write("\n");
#if defined(__x86_64__)
    if (pContext != nullptr) {
        const auto* pUserContext = static_cast<const ucontext_t*>(pContext);
        const struct
        {
            const char* Name;
            int Index;
        } Registers[] = {{"rip", REG_RIP}, {"rsp", REG_RSP}, {"rbp", REG_RBP}};
        Dump.write("Registers:");
        for (const auto& Register : Registers) {
            Dump.write(" ");
            Dump.write(Register.Name);
            Dump.write("=");
            Dump.writeHex(static_cast<std::uint64_t>(pUserContext->uc_mcontext.gregs[Register.Index]));
        }
        Dump.write("\n");
    }
#endif
    Dump.write("Backtrace:\n");
    void* Frames[128];
    const int FrameCount = ::backtrace(Frames, 128);
    if (Dump.isGood())
        ::backtrace_symbols_fd(Frames, FrameCount, Dump.descriptor());
    Dump.write("Modules:\n");
    Dump.copyFrom("/proc/self/maps");
    Dump.close();
}

std::atomic<TCrashHandler*> InstalledHandler{nullptr};
// Set by the signal handler before it reads a snapshot; from then on no
// snapshot is freed (the two sides store, then load, both sequentially
// consistent, so at least one of them sees the other).
std::atomic<bool> CrashInProgress{false};

constexpr int HandledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t HandledSignalCount = sizeof(HandledSignals) / sizeof(HandledSignals[0]);
struct sigaction PreviousActions[HandledSignalCount];

// The stack overflows that end in SIGSEGV leave no room on the thread's own
// stack, so the installing thread gets a stack of its own for the handler.
constexpr std::size_t AlternateStackSize = 256 * 1024;
std::unique_ptr<char[]> AlternateStack;
stack_t PreviousAlternateStack;

void retire(TSnapshot* pSnapshot)
{
    if (!CrashInProgress.load())
        delete pSnapshot;
}

} // namespace
} // namespace crashdump

using crashdump::TSnapshot;

const QString TCrashHandler::ProductNameKey = QStringLiteral("ProductName");
const QString TCrashHandler::VersionKey = QString::fromLatin1(orvan::shared::crashAnnotationVersion);
const QString TCrashHandler::TimestampKey = QStringLiteral("Timestamp");
const QString TCrashHandler::LogMessagesKey = QStringLiteral("LogMessages");
const QString TCrashHandler::ProductName = QStringLiteral("Orvan Client");

TCrashHandler& TCrashHandler::instance()
{
    static TCrashHandler Handler;
    return Handler;
}

TCrashHandler::TCrashHandler()
    : m_pClock(std::make_shared<TClockService>())
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    publishSnapshotLocked();
}

TCrashHandler::~TCrashHandler()
{
    uninstall();
    crashdump::retire(m_pSnapshot.exchange(nullptr));
}

void TCrashHandler::install(const QString& Version, const QString& DumpFolder)
{
    uninstall();
    if (TCrashHandler* pOther = crashdump::InstalledHandler.load())
        pOther->uninstall();

    {
        std::lock_guard<std::mutex> Lock(m_Mutex);
        m_Version = Version;
        m_DumpFolder = QDir(DumpFolder).absolutePath();
        m_DumpId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_bInstalled = true;
        m_Annotations[ProductNameKey] = ProductName;
        m_Annotations[VersionKey] = Version;
        publishSnapshotLocked();
    }

    // The first backtrace loads the unwinder, which allocates: do it now,
    // not in the handler.
    void* Frame = nullptr;
    ::backtrace(&Frame, 1);

    using namespace crashdump;
    if (!AlternateStack)
        AlternateStack = std::make_unique<char[]>(AlternateStackSize);
    stack_t Stack{};
    Stack.ss_sp = AlternateStack.get();
    Stack.ss_size = AlternateStackSize;
    if (::sigaltstack(&Stack, &PreviousAlternateStack) != 0)
        qCWarning(lcCrashHandler) << "Could not set the signal stack:" << std::strerror(errno);

    InstalledHandler = this;
    struct sigaction Action
    {};
    Action.sa_sigaction = &TCrashHandler::handleSignal;
    Action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&Action.sa_mask);
    for (std::size_t i = 0; i < HandledSignalCount; ++i)
        ::sigaction(HandledSignals[i], &Action, &PreviousActions[i]);
}

void TCrashHandler::uninstall()
{
    using namespace crashdump;
    TCrashHandler* pSelf = this;
    if (!InstalledHandler.compare_exchange_strong(pSelf, nullptr))
        return;
    for (std::size_t i = 0; i < HandledSignalCount; ++i)
        ::sigaction(HandledSignals[i], &PreviousActions[i], nullptr);
    ::sigaltstack(&PreviousAlternateStack, nullptr);
    std::lock_guard<std::mutex> Lock(m_Mutex);
    m_bInstalled = false;
    publishSnapshotLocked();
}

bool TCrashHandler::isInstalled() const
{
    return crashdump::InstalledHandler.load() == this;
}

QString TCrashHandler::dumpId() const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_DumpId;
}

void TCrashHandler::handleSignal(int Signal, siginfo_t* pInfo, void* pContext)
{
    using namespace crashdump;
    static std::atomic_flag Busy = ATOMIC_FLAG_INIT;
    if (Busy.test_and_set()) {
        // Another thread is writing the dump; it ends the process.
        for (;;)
            ::pause();
    }
    CrashInProgress.store(true);

    const TCrashHandler* pHandler = InstalledHandler.load();
    if (pHandler != nullptr && !pHandler->m_bStartingUp.load()) {
        const TSnapshot* pSnapshot = pHandler->m_pSnapshot.load();
        if (pSnapshot != nullptr && !pSnapshot->DumpPath.isEmpty()) {
            struct timespec Now
            {};
            ::clock_gettime(CLOCK_REALTIME, &Now);
            const auto Seconds = static_cast<std::uint64_t>(Now.tv_sec);
            writeDump(*pSnapshot, Signal, pInfo, pContext, Seconds);
            writeCompanionFiles(*pSnapshot, pSnapshot->JsonPath.constData(), pSnapshot->SessionPath.constData(),
                                Seconds);
        }
    }

    // The signal's default action ends the process: the signal stays blocked
    // until this handler returns, and is delivered then.
    struct sigaction Default
    {};
    Default.sa_handler = SIG_DFL;
    sigemptyset(&Default.sa_mask);
    ::sigaction(Signal, &Default, nullptr);
    ::raise(Signal);
}

void TCrashHandler::setAnnotation(const QString& Key, const QString& Value)
{
    refreshSessionDump();
    std::lock_guard<std::mutex> Lock(m_Mutex);
    m_Annotations[Key] = redactSecrets(Value);
    publishSnapshotLocked();
}

void TCrashHandler::removeAnnotation(const QString& Key)
{
    refreshSessionDump();
    std::lock_guard<std::mutex> Lock(m_Mutex);
    if (m_Annotations.erase(Key) > 0)
        publishSnapshotLocked();
}

TCrashHandler::TAnnotations TCrashHandler::annotations() const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_Annotations;
}

QString TCrashHandler::annotation(const QString& Key) const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    const auto It = m_Annotations.find(Key);
    return It != m_Annotations.end() ? It->second : QString();
}

void TCrashHandler::storeLogMessage(const QString& Message)
{
    const QString Text = redactSecrets(Message);
    std::lock_guard<std::mutex> Lock(m_Mutex);
    const quint32 Now = currentSeconds();
    pruneLogMessagesLocked(Now);
    m_LogMessages.push_back({Now, Text});
    updateLogMessagesAnnotationLocked();
}

void TCrashHandler::pruneLogMessages()
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    pruneLogMessagesLocked(currentSeconds());
}

void TCrashHandler::updateLogMessagesAnnotation()
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    updateLogMessagesAnnotationLocked();
}

std::vector<TCrashHandler::TLogMessage> TCrashHandler::logMessages() const
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_LogMessages;
}

void TCrashHandler::setSessionDumpProvider(TSessionDumpProvider Provider)
{
    {
        std::lock_guard<std::mutex> Lock(m_Mutex);
        std::swap(m_SessionDumpProvider, Provider);
        m_SessionDump.clear();
        m_bHasSessionDump = false;
        publishSnapshotLocked();
    }
    refreshSessionDump();
}

void TCrashHandler::refreshSessionDump()
{
    TSessionDumpProvider Provider;
    {
        std::lock_guard<std::mutex> Lock(m_Mutex);
        Provider = m_SessionDumpProvider;
    }
    if (!Provider)
        return;
    // Asked outside the lock: the provider may log.
    const QByteArray Bytes = Provider();
    std::lock_guard<std::mutex> Lock(m_Mutex);
    if (!m_SessionDumpProvider)
        return;
    m_SessionDump = Bytes;
    m_bHasSessionDump = true;
    publishSnapshotLocked();
}

bool TCrashHandler::writeDumpCompanionFiles(const QString& DumpFolder, const QString& DumpId)
{
    refreshSessionDump();
    std::lock_guard<std::mutex> Lock(m_Mutex);
    const quint32 Now = currentSeconds();
    m_Annotations[TimestampKey] = QString::number(Now);
    pruneLogMessagesLocked(Now);
    publishSnapshotLocked();

    const QString DumpFileName = QFileInfo(DumpId).fileName() + QStringLiteral(".dmp");
    const QDir Folder(DumpFolder);
    const QByteArray JsonPath = QFile::encodeName(Folder.filePath(DumpFileName + QStringLiteral(".json")));
    const QByteArray SessionPath = QFile::encodeName(Folder.filePath(DumpFileName + QStringLiteral(".session")));
    const bool Good =
        crashdump::writeCompanionFiles(*m_pSnapshot.load(), JsonPath.constData(), SessionPath.constData(), Now);
    if (!Good)
        qCCritical(lcCrashHandler) << "Could not write the companion files of crash dump" << DumpId << "in"
                                   << DumpFolder;
    return Good;
}

void TCrashHandler::setClock(std::shared_ptr<const IClockService> pClock)
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    m_pClock = std::move(pClock);
}

quint32 TCrashHandler::currentSeconds() const
{
    return static_cast<quint32>(m_pClock->getMilliseconds() / 1000);
}

void TCrashHandler::pruneLogMessagesLocked(quint32 Now)
{
    m_LogMessages.erase(std::remove_if(m_LogMessages.begin(), m_LogMessages.end(),
                                       [Now](const TLogMessage& Entry) {
                                           return static_cast<quint32>(Now - Entry.Time) > LogMessageLifetimeSeconds;
                                       }),
                        m_LogMessages.end());
}

void TCrashHandler::updateLogMessagesAnnotationLocked()
{
    if (m_LogMessages.empty()) {
        m_Annotations.erase(LogMessagesKey);
    } else {
        QJsonArray Messages;
        for (const TLogMessage& Entry : m_LogMessages) {
            Messages.append(QJsonObject{{TimestampKey, static_cast<qint64>(Entry.Time)},
                                        {QStringLiteral("Message"), Entry.Message}});
        }
        m_Annotations[LogMessagesKey] = QString::fromUtf8(QJsonDocument(Messages).toJson(QJsonDocument::Compact));
    }
    publishSnapshotLocked();
}

void TCrashHandler::publishSnapshotLocked()
{
    auto pSnapshot = std::make_unique<TSnapshot>();
    if (m_bInstalled) {
        const QString DumpPath = QDir(m_DumpFolder).filePath(m_DumpId + QStringLiteral(".dmp"));
        pSnapshot->DumpPath = QFile::encodeName(DumpPath);
        pSnapshot->JsonPath = QFile::encodeName(DumpPath + QStringLiteral(".json"));
        pSnapshot->SessionPath = QFile::encodeName(DumpPath + QStringLiteral(".session"));
        pSnapshot->Version = m_Version.toUtf8();
    }
    crashdump::splitJsonAtTimestamp(m_Annotations, pSnapshot->JsonHead, pSnapshot->JsonTail);
    pSnapshot->Session = m_SessionDump;
    pSnapshot->HasSession = m_bHasSessionDump;
    crashdump::retire(m_pSnapshot.exchange(pSnapshot.release()));
}

} // namespace shared
