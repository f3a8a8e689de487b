/*
 * Keeps a ready-made snapshot of what a crash report needs, so that the signal handler only has to
 * write bytes. Annotations, log messages and the session dump change under m_Mutex and reach the
 * handler through publishSnapshotLocked, which builds a new TSnapshot and swaps it into the atomic
 * m_pSnapshot. On a fatal signal, handleSignal takes no lock: it loads that pointer, writes the
 * dump, then goes through crashDumpCallback to handleDumpWritten for the JSON and session files.
 * install must have run first, since a snapshot without a dump path makes the handler write
 * nothing.
 */
#include "shared/crashhandler/crashhandler.h"

#include "shared/clock/clockservice.h"
#include "shared/crashhandler/crashannotationkeys.h"
#include "shared/crashhandler/signalsafewriter.h"
#include "shared/logging/secretredaction.h"
#include "shared/sharedlogging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include <execinfo.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace shared {

namespace crashdump {

// Everything a crash writes, built on a normal thread. Immutable once
// published; the byte arrays' data stay valid while the snapshot lives.
struct TSnapshot
{
    QByteArray dumpPath; // empty while not installed
    QByteArray dumpFolder;
    QByteArray dumpId;
    QByteArray jsonPath;
    QByteArray sessionPath;
    QByteArray version;
    // The annotations' JSON around the value of "Timestamp", which only the
    // moment of the crash can fill in.
    QByteArray jsonHead;
    QByteArray jsonTail;
    // The flag below, not the length, decides whether a session file is written, so an empty dump
    // still counts as one.
    QByteArray session;
    bool hasSession = false;
};

namespace {

// Must hold no character that JSON escapes, or the search in splitJsonAtTimestamp would miss it.
const char* const timestampPlaceholder = "ORVAN-CRASH-TIME";

// Cuts the JSON in two around the timestamp's value. The head ends with the opening quote and the
// tail starts with the closing one, so writing 1700000000 between them gives a JSON string, not a
// number.
void splitJsonAtTimestamp(const TCrashHandler::TAnnotations& annotations, QByteArray& head, QByteArray& tail)
{
    QJsonObject object;
    for (const auto& [key, value] : annotations)
        object.insert(key, value);
    // Inserted last, so it replaces a Timestamp annotation that is already set, such as the one
    // from writeDumpCompanionFiles.
    object.insert(TCrashHandler::timestampKey, QString::fromLatin1(timestampPlaceholder));
    // The indented form puts a space after the colon, which the search text below relies on; the
    // compact form would not match.
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A value that contains the same text is escaped ("\"Timestamp\"..."),
    // so only the member itself matches.
    const QByteArray member = "\"" + TCrashHandler::timestampKey.toUtf8() + "\": \"";
    const QByteArray marker = member + timestampPlaceholder;
    const int position = json.indexOf(marker);
    Q_ASSERT(position >= 0);
    head = json.left(position + member.size());
    tail = json.mid(position + marker.size());
}

// Returns literals, because strsignal may not be called from a signal handler.
const char* signalName(int signal)
{
    switch (signal) {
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
bool writeCompanionFiles(const TSnapshot& snapshot, const char* jsonPath, const char* sessionPath,
                         std::uint64_t seconds)
{
    TSignalSafeFile json(jsonPath);
    json.write(snapshot.jsonHead.constData(), static_cast<std::size_t>(snapshot.jsonHead.size()));
    json.writeDecimal(seconds);
    json.write(snapshot.jsonTail.constData(), static_cast<std::size_t>(snapshot.jsonTail.size()));
    bool good = json.close();
    if (snapshot.hasSession) {
        TSignalSafeFile session(sessionPath);
        session.write(snapshot.session.constData(), static_cast<std::size_t>(snapshot.session.size()));
        // Closes before looking at good, so the session file is closed and its result counted even
        // when the JSON file failed.
        good = session.close() && good;
    }
    return good;
}

// The dump is a text of this program's own: a header with the signal, its
// code and fault address, process and thread, time and version, the
// registers that locate the fault, the backtrace as the C library resolves
// it, and the memory map of the process, so that the addresses can be
// resolved against the right builds later. Signal-safe.
bool writeDump(const TSnapshot& snapshot, int signal, const siginfo_t* pInfo, const void* pContext,
               std::uint64_t seconds)
{
    TSignalSafeFile dump(snapshot.dumpPath.constData());
    dump.write("ORVAN CRASH DUMP 1\nSignal: ");
    dump.writeDecimal(static_cast<std::uint64_t>(signal));
    dump.write(" ");
    dump.write(signalName(signal));
    dump.write("\nCode: ");
    dump.writeSignedDecimal(pInfo != nullptr ? pInfo->si_code : 0);
    dump.write("\nAddress: ");
    dump.writeHex(pInfo != nullptr ? reinterpret_cast<std::uintptr_t>(pInfo->si_addr) : 0);
    dump.write("\nProcess: ");
    dump.writeDecimal(static_cast<std::uint64_t>(::getpid()));
    dump.write("\nThread: ");
    dump.writeDecimal(static_cast<std::uint64_t>(::syscall(SYS_gettid)));
    dump.write("\nTime: ");
    dump.writeDecimal(seconds);
    dump.write("\nVersion: ");
    dump.write(snapshot.version.constData(), static_cast<std::size_t>(snapshot.version.size()));
    dump.write("\n");
#if defined(__x86_64__)
    if (pContext != nullptr) {
        const auto* pUserContext = static_cast<const ucontext_t*>(pContext);
        const struct
        {
            const char* name;
            int index;
        } registers[] = {{"rip", REG_RIP}, {"rsp", REG_RSP}, {"rbp", REG_RBP}};
        dump.write("Registers:");
        for (const auto& entry : registers) {
            dump.write(" ");
            dump.write(entry.name);
            dump.write("=");
            dump.writeHex(static_cast<std::uint64_t>(pUserContext->uc_mcontext.gregs[entry.index]));
        }
        dump.write("\n");
    }
#endif
    dump.write("Backtrace:\n");
    void* frames[128];
    // Fills in at most 128 frames, innermost first and including the handler's own; a deeper
    // stack, as in runaway recursion, loses its outermost callers.
    const int frameCount = ::backtrace(frames, 128);
    // backtrace_symbols_fd writes straight to the descriptor without malloc and bypasses the
    // writer, so a file that has already failed is skipped.
    if (dump.isGood())
        ::backtrace_symbols_fd(frames, frameCount, dump.descriptor());
    dump.write("Modules:\n");
    dump.copyFrom("/proc/self/maps");
    return dump.close();
}

// At most one handler is installed per process; with null here a signal leaves no dump.
std::atomic<TCrashHandler*> InstalledHandler{nullptr};
// Set by the signal handler before it reads a snapshot; from then on no
// snapshot is freed (the two sides store, then load, both sequentially
// consistent, so at least one of them sees the other).
std::atomic<bool> CrashInProgress{false};

// PreviousActions keeps the replaced action at the same index, so install and uninstall must walk
// this list in the same order.
constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t handledSignalCount = sizeof(handledSignals) / sizeof(handledSignals[0]);
struct sigaction PreviousActions[handledSignalCount];

// The stack overflows that end in SIGSEGV leave no room on the thread's own
// stack, so the installing thread gets a stack of its own for the handler.
constexpr std::size_t alternateStackSize = 256 * 1024;
// Allocated by the first install and kept for later ones; uninstall does not free it.
std::unique_ptr<char[]> AlternateStack;
stack_t PreviousAlternateStack;

// Reads the system clock with clock_gettime, which a signal handler may call, instead of the
// replaceable m_pClock, whose implementation might lock or allocate.
std::uint64_t nowSeconds()
{
    struct timespec now
    {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec);
}

// Call it only with a pointer already swapped out of m_pSnapshot: the flag has to be read after
// the swap for the pairing described above to hold. Once a crash is under way the snapshot stays
// allocated, because the handler may be reading it. Null is allowed.
void retire(TSnapshot* pSnapshot)
{
    if (!CrashInProgress.load())
        delete pSnapshot;
}

} // namespace
} // namespace crashdump

using crashdump::TSnapshot;

const QString TCrashHandler::productNameKey = QStringLiteral("ProductName");
const QString TCrashHandler::versionKey = QString::fromLatin1(orvan::shared::crashAnnotationVersion);
const QString TCrashHandler::timestampKey = QStringLiteral("Timestamp");
const QString TCrashHandler::logMessagesKey = QStringLiteral("LogMessages");
const QString TCrashHandler::productName = QStringLiteral("Orvan Client");

TCrashHandler& TCrashHandler::instance()
{
    static TCrashHandler handler;
    return handler;
}

// Publishes at once, so m_pSnapshot is non-null from here until the destructor, even before
// install.
TCrashHandler::TCrashHandler()
    : m_pClock(std::make_shared<TClockService>())
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    publishSnapshotLocked();
}

// Uninstalls first, so that later signals no longer lead to this object, and only then takes the
// snapshot away.
TCrashHandler::~TCrashHandler()
{
    uninstall();
    crashdump::retire(m_pSnapshot.exchange(nullptr));
}

// Makes this the process's handler under a new dump id, so a second install writes to another file
// name. An earlier installation, by this object or another, is undone first; otherwise
// PreviousActions would save this class's own handler as the action to restore.
void TCrashHandler::install(const QString& version, const QString& dumpFolder)
{
    uninstall();
    if (TCrashHandler* pOther = crashdump::InstalledHandler.load())
        pOther->uninstall();

    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Version = version;
        m_DumpFolder = QDir(dumpFolder).absolutePath();
        m_DumpId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_bInstalled = true;
        m_Annotations[productNameKey] = productName;
        m_Annotations[versionKey] = version;
        publishSnapshotLocked();
    }

    // The first backtrace loads the unwinder, which allocates: do it now,
    // not in the handler.
    void* frame = nullptr;
    ::backtrace(&frame, 1);

    using namespace crashdump;
    if (!AlternateStack)
        AlternateStack = std::make_unique<char[]>(alternateStackSize);
    stack_t stack{};
    stack.ss_sp = AlternateStack.get();
    stack.ss_size = alternateStackSize;
    if (::sigaltstack(&stack, &PreviousAlternateStack) != 0)
        qCWarning(lcCrashHandler) << "Could not set the signal stack:" << std::strerror(errno);

    // Set after the snapshot with its paths is published and before the signal actions change, so
    // the first signal to arrive finds both.
    InstalledHandler = this;
    struct sigaction action
    {};
    action.sa_sigaction = &TCrashHandler::handleSignal;
    // SA_ONSTACK makes the alternate stack take effect; SA_SIGINFO passes the fault address and
    // the context that writeDump prints.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < handledSignalCount; ++i)
        ::sigaction(handledSignals[i], &action, &PreviousActions[i]);
}

// Does nothing unless this object is the installed one. The pointer is cleared first, so a signal
// that arrives before the old actions are back writes no dump and takes the default action. A
// signal stack belongs to one thread, so call this on the thread that installed.
void TCrashHandler::uninstall()
{
    using namespace crashdump;
    // A local copy, because a failed compare_exchange_strong overwrites its first argument with
    // the current value.
    TCrashHandler* pSelf = this;
    if (!InstalledHandler.compare_exchange_strong(pSelf, nullptr))
        return;
    for (std::size_t i = 0; i < handledSignalCount; ++i)
        ::sigaction(handledSignals[i], &PreviousActions[i], nullptr);
    ::sigaltstack(&PreviousAlternateStack, nullptr);
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bInstalled = false;
    publishSnapshotLocked();
}

bool TCrashHandler::isInstalled() const
{
    return crashdump::InstalledHandler.load() == this;
}

// Keeps its value after uninstall, until the next install replaces it.
QString TCrashHandler::dumpId() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_DumpId;
}

// Runs on the thread that received the signal. It takes no lock, because that thread may itself
// hold m_Mutex and would then wait for ever. A handled crash exits with 128 plus the signal
// number, 139 for SIGSEGV, without running exit handlers; any other goes on to the default action.
void TCrashHandler::handleSignal(int signal, siginfo_t* pInfo, void* pContext)
{
    using namespace crashdump;
    static std::atomic_flag busy = ATOMIC_FLAG_INIT;
    if (busy.test_and_set()) {
        // Another thread is writing the dump; it ends the process.
        for (;;)
            ::pause();
    }
    CrashInProgress.store(true);

    // The dump is written also while the application starts; the callback
    // then writes the companions and tells whether the crash is handled.
    bool handled = false;
    const TCrashHandler* pHandler = InstalledHandler.load();
    if (pHandler != nullptr) {
        const TSnapshot* pSnapshot = pHandler->m_pSnapshot.load();
        if (pSnapshot != nullptr && !pSnapshot->dumpPath.isEmpty()) {
            const bool written = writeDump(*pSnapshot, signal, pInfo, pContext, nowSeconds());
            handled = crashDumpCallback(pSnapshot->dumpFolder.constData(), pSnapshot->dumpId.constData(), written);
        }
    }
    // A handled crash ends here, without a core dump.
    if (handled)
        ::_exit(128 + signal);

    // The signal's default action ends the process: the signal stays blocked
    // until this handler returns, and is delivered then.
    struct sigaction defaultAction
    {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
}

// Returns false when the snapshot has no dump path, which is the case before install and after
// uninstall.
bool TCrashHandler::handleDumpWritten(const char* dumpFolder, const char* dumpId) const
{
    // The companions' paths were prepared with the folder and the id the
    // dump was written under; nothing is built in a failing process.
    static_cast<void>(dumpFolder);
    static_cast<void>(dumpId);
    const crashdump::TSnapshot* pSnapshot = m_pSnapshot.load();
    if (pSnapshot == nullptr || pSnapshot->dumpPath.isEmpty())
        return false;
    return crashdump::writeCompanionFiles(*pSnapshot, pSnapshot->jsonPath.constData(),
                                          pSnapshot->sessionPath.constData(), crashdump::nowSeconds());
}

const TCrashHandler* TCrashHandler::installedHandler()
{
    return crashdump::InstalledHandler.load();
}

// The result tells handleSignal whether the crash counts as handled. During start-up it is false
// even for a written dump, so the default action follows; afterwards it is the dump's own success,
// and a failed companion file does not change it.
bool crashDumpCallback(const char* dumpFolder, const char* dumpId, bool written)
{
    const TCrashHandler* pHandler = TCrashHandler::installedHandler();
    if (pHandler == nullptr)
        return false;
    pHandler->handleDumpWritten(dumpFolder, dumpId);
    return pHandler->isStartingUp() ? false : written;
}

// Refreshes the session dump before locking, because refreshSessionDump takes the same
// non-recursive mutex. The value is stored only in its redacted form.
void TCrashHandler::setAnnotation(const QString& key, const QString& value)
{
    refreshSessionDump();
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Annotations[key] = redactSecrets(value);
    publishSnapshotLocked();
}

void TCrashHandler::removeAnnotation(const QString& key)
{
    refreshSessionDump();
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Annotations.erase(key) > 0)
        publishSnapshotLocked();
}

TCrashHandler::TAnnotations TCrashHandler::annotations() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Annotations;
}

// Gives an empty string both for a missing key and for an empty value.
QString TCrashHandler::annotation(const QString& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto it = m_Annotations.find(key);
    return it != m_Annotations.end() ? it->second : QString();
}

// Unlike setAnnotation, this does not refresh the session dump: a provider whose log lines end up
// here would otherwise be called again from within its own call. Each message drops the expired
// ones, then rebuilds the annotation and the whole snapshot.
void TCrashHandler::storeLogMessage(const QString& message)
{
    const QString text = redactSecrets(message);
    std::lock_guard<std::mutex> lock(m_Mutex);
    const quint32 now = currentSeconds();
    pruneLogMessagesLocked(now);
    m_LogMessages.push_back({now, text});
    updateLogMessagesAnnotationLocked();
}

// Shortens the list only; the annotation keeps its text until updateLogMessagesAnnotation or the
// next storeLogMessage rebuilds it.
void TCrashHandler::pruneLogMessages()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    pruneLogMessagesLocked(currentSeconds());
}

void TCrashHandler::updateLogMessagesAnnotation()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    updateLogMessagesAnnotationLocked();
}

std::vector<TCrashHandler::TLogMessage> TCrashHandler::logMessages() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_LogMessages;
}

// The old dump is cleared along with the swap, so that a crash before the new provider answers
// does not report the old session. An empty provider turns session dumps off.
void TCrashHandler::setSessionDumpProvider(TSessionDumpProvider provider)
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // After the swap the parameter holds the old provider, which is therefore destroyed
        // outside the lock.
        std::swap(m_SessionDumpProvider, provider);
        m_SessionDump.clear();
        m_bHasSessionDump = false;
        publishSnapshotLocked();
    }
    refreshSessionDump();
}

// Calls a copy of the provider, so another thread can replace the member meanwhile. The provider
// must not set or remove annotations: both come back here and would recurse without end.
void TCrashHandler::refreshSessionDump()
{
    TSessionDumpProvider provider;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        provider = m_SessionDumpProvider;
    }
    if (!provider)
        return;
    // Asked outside the lock: the provider may log.
    const QByteArray bytes = provider();
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The provider may have been removed while its copy ran; the bytes are then dropped.
    if (!m_SessionDumpProvider)
        return;
    m_SessionDump = bytes;
    m_bHasSessionDump = true;
    publishSnapshotLocked();
}

// Writes the companions from a normal thread, for a dump named by the caller. Only the last path
// component of dumpId counts: "a/b1" with folder "/tmp" gives /tmp/b1.dmp.json and, if there is a
// session dump, /tmp/b1.dmp.session.
bool TCrashHandler::writeDumpCompanionFiles(const QString& dumpFolder, const QString& dumpId)
{
    refreshSessionDump();
    // Held while the files are written, since a publish by another thread would free the snapshot
    // in use.
    std::lock_guard<std::mutex> lock(m_Mutex);
    const quint32 now = currentSeconds();
    m_Annotations[timestampKey] = QString::number(now);
    pruneLogMessagesLocked(now);
    publishSnapshotLocked();

    const QString dumpFileName = QFileInfo(dumpId).fileName() + QStringLiteral(".dmp");
    const QDir folder(dumpFolder);
    const QByteArray jsonPath = QFile::encodeName(folder.filePath(dumpFileName + QStringLiteral(".json")));
    const QByteArray sessionPath = QFile::encodeName(folder.filePath(dumpFileName + QStringLiteral(".session")));
    const bool good =
        crashdump::writeCompanionFiles(*m_pSnapshot.load(), jsonPath.constData(), sessionPath.constData(), now);
    if (!good)
        qCCritical(lcCrashHandler) << "Could not write the companion files of crash dump" << dumpId << "in"
                                   << dumpFolder;
    return good;
}

void TCrashHandler::setClock(std::shared_ptr<const IClockService> pClock)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_pClock = std::move(pClock);
}

// Call with m_Mutex held, which guards m_pClock against setClock. Milliseconds are truncated to
// whole seconds, so 1999 gives 1.
quint32 TCrashHandler::currentSeconds() const
{
    return static_cast<quint32>(m_pClock->getMilliseconds() / 1000);
}

// The age is an unsigned 32-bit difference, so it stays right when the seconds wrap: a time of
// 4294967290 and a now of 5 give 11. An entry stamped later than now gets a huge age, and one
// whose age equals the lifetime is kept.
void TCrashHandler::pruneLogMessagesLocked(quint32 now)
{
    m_LogMessages.erase(std::remove_if(m_LogMessages.begin(), m_LogMessages.end(),
                                       [now](const TLogMessage& entry) {
                                           return static_cast<quint32>(now - entry.time) > logMessageLifetimeSeconds;
                                       }),
                        m_LogMessages.end());
}

// Stores the list as compact JSON text in one annotation, so the report file holds it as a string
// of escaped JSON. The messages were already redacted by storeLogMessage. An empty list removes
// the key instead of leaving an empty array.
void TCrashHandler::updateLogMessagesAnnotationLocked()
{
    if (m_LogMessages.empty()) {
        m_Annotations.erase(logMessagesKey);
    } else {
        QJsonArray messages;
        for (const TLogMessage& entry : m_LogMessages) {
            messages.append(QJsonObject{{timestampKey, static_cast<qint64>(entry.time)},
                                        {QStringLiteral("Message"), entry.message}});
        }
        m_Annotations[logMessagesKey] = QString::fromUtf8(QJsonDocument(messages).toJson(QJsonDocument::Compact));
    }
    publishSnapshotLocked();
}

// Call with m_Mutex held. Rebuilds the whole snapshot from the members, doing here the allocation,
// path encoding and JSON work that a signal handler must not do.
void TCrashHandler::publishSnapshotLocked()
{
    auto pSnapshot = std::make_unique<TSnapshot>();
    // When not installed the paths stay empty, which the crash path takes as nothing to write.
    // With folder /tmp/d and id ab they are /tmp/d/ab.dmp, /tmp/d/ab.dmp.json and
    // /tmp/d/ab.dmp.session.
    if (m_bInstalled) {
        const QString dumpPath = QDir(m_DumpFolder).filePath(m_DumpId + QStringLiteral(".dmp"));
        pSnapshot->dumpPath = QFile::encodeName(dumpPath);
        pSnapshot->dumpFolder = QFile::encodeName(m_DumpFolder);
        pSnapshot->dumpId = QFile::encodeName(m_DumpId);
        pSnapshot->jsonPath = QFile::encodeName(dumpPath + QStringLiteral(".json"));
        pSnapshot->sessionPath = QFile::encodeName(dumpPath + QStringLiteral(".session"));
        pSnapshot->version = m_Version.toUtf8();
    }
    crashdump::splitJsonAtTimestamp(m_Annotations, pSnapshot->jsonHead, pSnapshot->jsonTail);
    pSnapshot->session = m_SessionDump;
    pSnapshot->hasSession = m_bHasSessionDump;
    // The new snapshot is complete before the swap, so a signal at any moment finds either the old
    // one or the new one whole.
    crashdump::retire(m_pSnapshot.exchange(pSnapshot.release()));
}

} // namespace shared
