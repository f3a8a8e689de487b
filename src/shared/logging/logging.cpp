#include "shared/logging/logging.h"

#include "shared/logging/secretredaction.h"

#include <easylogging++.h>

#include <QFile>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace shared {

const char* const LogFileLoggerId = "EASY_LOGGING_FILE_LOGGER";

namespace {

std::atomic<QtMessageHandler> CurrentQtMessageHandler{nullptr};

// Set on the GUI thread before other threads log; the lock keeps a late
// replacement from tearing a call in flight, and is recursive so that a hook
// which logs does not lock itself out.
std::recursive_mutex HookMutex;
TLogMessageHook LogMessageHook;

el::Level toLoggerLevel(QtMsgType Type)
{
    switch (Type) {
    case QtDebugMsg:
        return el::Level::Debug;
    case QtInfoMsg:
        return el::Level::Info;
    case QtWarningMsg:
        return el::Level::Warning;
    case QtCriticalMsg:
        return el::Level::Error;
    case QtFatalMsg:
        return el::Level::Fatal;
    }
    return el::Level::Error;
}

// Called by the library with the file closed, just before it truncates it:
// the full file moves aside, so the newest messages before the roll-over
// survive in the previous-log file instead of being thrown away.
void keepPreviousLogFile(const char* FileName, std::size_t)
{
    const QByteArray Previous = QFile::encodeName(rolledOverLogFilePath(QFile::decodeName(FileName)));
    std::rename(FileName, Previous.constData());
}

} // namespace

QString rolledOverLogFilePath(const QString& LogFilePath)
{
    return LogFilePath + QStringLiteral(".1");
}

void setupLogging(const QString& LogFilePath)
{
    el::Configurations Configuration;
    Configuration.setToDefault();
    Configuration.setGlobally(el::ConfigurationType::Format, "[ %datetime{%Y-%M-%d %H:%m:%s,%g} ] %msg");
    Configuration.setGlobally(el::ConfigurationType::Filename, LogFilePath.toLocal8Bit().toStdString());
    Configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    Configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    Configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, std::to_string(MaximumLogFileSize));
    // Without the strict check the library looks at the size only when it
    // flushes on its own schedule; with it, before every record.
    el::Loggers::addFlag(el::LoggingFlag::StrictLogFileSizeCheck);
    el::Helpers::installPreRollOutCallback(keepPreviousLogFile);
    // A fatal message is written and dispatched first, then this module
    // aborts; the library's own abort would add a line of its own.
    el::Loggers::addFlag(el::LoggingFlag::DisableApplicationAbortOnFatalLog);

    el::Logger* pLogger = el::Loggers::getLogger(LogFileLoggerId, true);
    pLogger->configure(Configuration);

    if (CurrentQtMessageHandler.load() != nullptr)
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    qInstallMessageHandler(&forwardQtMessageToLog);
    CurrentQtMessageHandler = &forwardQtMessageToLog;
}

void removeQtMessageHandler()
{
    qInstallMessageHandler(nullptr);
    CurrentQtMessageHandler = nullptr;
}

bool isQtMessageHandlerInstalled()
{
    return CurrentQtMessageHandler.load() != nullptr;
}

void forwardQtMessageToLog(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    // Requests and replies are logged whole in places; whatever they carry
    // of credentials or keys stays out of the file and the crash report.
    const QString Text = redactSecrets(Message);
    const QByteArray LocalText = Text.toLocal8Bit();
    const char* File = Context.file != nullptr ? Context.file : "";
    const char* Function = Context.function != nullptr ? Context.function : "";

    {
        std::lock_guard<std::recursive_mutex> Lock(HookMutex);
        if (LogMessageHook)
            LogMessageHook(Text);
    }

    const el::Level Level = toLoggerLevel(Type);
    el::Logger* pLogger = el::Loggers::getLogger(LogFileLoggerId, false);
    if (pLogger != nullptr && (Type == QtFatalMsg || pLogger->enabled(Level))) {
        el::base::Writer(Level, File, Context.line, Function).construct(pLogger) << LocalText.constData();
    }
    if (Type == QtFatalMsg) {
        if (pLogger != nullptr)
            pLogger->flush();
        std::abort();
    }
}

void setLogMessageHook(TLogMessageHook Hook)
{
    std::lock_guard<std::recursive_mutex> Lock(HookMutex);
    std::swap(LogMessageHook, Hook);
}

} // namespace shared
