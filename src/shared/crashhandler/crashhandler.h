// The process-wide crash handler. It catches the fatal signals, writes a
// crash dump "<id>.dmp" into the crash-dump folder together with the
// annotations "<id>.dmp.json" and the current session dump "<id>.dmp.session",
// keeps the annotations that go into crash reports and the log messages of
// the last minute.
//
// Nothing may be built once the process is failing, so everything the
// signal handler writes is prepared here on the normal threads, under the
// lock, whenever it changes: the handler itself only writes those bytes, the
// signal's details and a backtrace.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <signal.h>

namespace shared {

class IClockService;

namespace crashdump {
struct TSnapshot;
}

class TCrashHandler
{
public:
    using TAnnotations = std::map<QString, QString>;
    using TSessionDumpProvider = std::function<QByteArray()>;

    struct TLogMessage
    {
        quint32 time = 0; // whole seconds since the epoch
        QString message;
    };

    static const QString productNameKey;
    static const QString versionKey;
    static const QString timestampKey;
    static const QString logMessagesKey;
    static const QString productName;
    // Messages older than this many seconds leave the store.
    static constexpr quint32 logMessageLifetimeSeconds = 60;

    static TCrashHandler& instance();

    // Tests make their own; the client uses instance().
    TCrashHandler();
    TCrashHandler(const TCrashHandler&) = delete;
    TCrashHandler& operator=(const TCrashHandler&) = delete;
    virtual ~TCrashHandler();

    // Catches the fatal signals from now on, writing dumps into DumpFolder
    // (which must exist); sets "ProductName" and "Version". Installing again
    // replaces the earlier installation. Only one handler is installed in a
    // process at a time.
    void install(const QString& version, const QString& dumpFolder);
    // Restores the signal actions that were in place before install.
    void uninstall();
    [[nodiscard]] bool isInstalled() const;
    // The identifier the next dump is written under.
    [[nodiscard]] QString dumpId() const;

    // While set (from creation until the application has finished starting),
    // a fatal signal writes the dump and its companions and then takes its
    // default action.
    [[nodiscard]] bool isStartingUp() const { return m_bStartingUp.load(); }
    void clearStartupFlag() { m_bStartingUp = false; }

    void setAnnotation(const QString& key, const QString& value);
    void removeAnnotation(const QString& key);
    [[nodiscard]] TAnnotations annotations() const;
    [[nodiscard]] QString annotation(const QString& key) const;

    // Drops messages older than a minute, keeps this one and rebuilds the
    // "LogMessages" annotation. Safe from any thread.
    void storeLogMessage(const QString& message);
    void pruneLogMessages();
    void updateLogMessagesAnnotation();
    [[nodiscard]] std::vector<TLogMessage> logMessages() const;

    // The provider is asked for the session bytes when it is set, whenever
    // an annotation is set or removed, and on refreshSessionDump, always on
    // the calling thread; the last answer is what a crash writes.
    void setSessionDumpProvider(TSessionDumpProvider provider);
    void refreshSessionDump();

    // Writes "<id>.dmp.json" and, with a provider, "<id>.dmp.session" into
    // DumpFolder, as a crash would; sets "Timestamp". False when a file could
    // not be written.
    bool writeDumpCompanionFiles(const QString& dumpFolder, const QString& dumpId);

    // In the failing process, after the dump: writes the companions that
    // were prepared for DumpFolder and DumpId, with async-signal-safe calls
    // only; a file that cannot be written is skipped. False when one was.
    bool handleDumpWritten(const char* dumpFolder, const char* dumpId) const;
    // The handler the fatal signals reach; null before install.
    static const TCrashHandler* installedHandler();

    // Replaces the clock behind message times and time stamps (real time
    // by default).
    void setClock(std::shared_ptr<const IClockService> pClock);

private:
    static void handleSignal(int signal, siginfo_t* pInfo, void* pContext);

    [[nodiscard]] quint32 currentSeconds() const;
    void pruneLogMessagesLocked(quint32 now);
    void updateLogMessagesAnnotationLocked();
    // Rebuilds the bytes a crash writes and hands them to the signal handler.
    void publishSnapshotLocked();

    mutable std::mutex m_Mutex;
    TAnnotations m_Annotations;
    std::vector<TLogMessage> m_LogMessages;
    TSessionDumpProvider m_SessionDumpProvider;
    QByteArray m_SessionDump;
    bool m_bHasSessionDump = false;
    std::shared_ptr<const IClockService> m_pClock;
    QString m_DumpFolder;
    QString m_DumpId;
    QString m_Version;
    bool m_bInstalled = false;

    std::atomic<bool> m_bStartingUp{true};
    std::atomic<crashdump::TSnapshot*> m_pSnapshot{nullptr};
};

// Called by the signal handler once it has tried to write the dump
// (Written: it was): has the installed crash handler write the dump's
// companions and returns whether the crash counts as handled, which is never
// during start-up. A handled crash ends the process at once with status
// 128 + signal; otherwise the signal takes its default action.
bool crashDumpCallback(const char* dumpFolder, const char* dumpId, bool written);

} // namespace shared
