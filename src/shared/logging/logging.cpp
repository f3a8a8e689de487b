#include "shared/logging/logging.h"

#include "shared/logging/secretredaction.h"
#include "shared/logging/standardoutput.h"

#include <easylogging++.h>

#include <QFile>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace shared {

const char* const logFileLoggerId = "EASY_LOGGING_FILE_LOGGER";

namespace {

std::atomic<QtMessageHandler> CurrentQtMessageHandler{nullptr};

// Set on the GUI thread before other threads log; the lock keeps a late
// replacement from tearing a call in flight, and is recursive so that a hook
// which logs does not lock itself out.
std::recursive_mutex HookMutex;
TLogMessageHook LogMessageHook;

el::Level toLoggerLevel(QtMsgType type)
{
    switch (type) {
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
void keepPreviousLogFile(const char* fileName, std::size_t)
{
    const QByteArray previous = QFile::encodeName(rolledOverLogFilePath(QFile::decodeName(fileName)));
    std::rename(fileName, previous.constData());
}

// The library's own copy on standard output writes from the thread that
// logs and waits while a pipe or terminal does not read; this one hands the
// same line (coloured as the library would) to the queue of standard output.
class TStandardOutputDispatch : public el::LogDispatchCallback
{
protected:
    void handle(const el::LogDispatchData* pData) override
    {
        if (pData->dispatchAction() != el::base::DispatchAction::NormalLog)
            return;
        const el::LogMessage* pMessage = pData->logMessage();
        if (pMessage->logger()->id() != logFileLoggerId)
            return;
        el::base::type::string_t line = pMessage->logger()->logBuilder()->build(pMessage, true);
        if (el::Loggers::hasFlag(el::LoggingFlag::ColoredTerminalOutput))
            pMessage->logger()->logBuilder()->convertToColoredOutput(&line, pMessage->level());
        writeToStandardOutput(line);
    }
};

constexpr char standardOutputDispatchId[] = "OrvanStandardOutput";

} // namespace

QString rolledOverLogFilePath(const QString& logFilePath)
{
    return logFilePath + QStringLiteral(".1");
}

void setupLogging(const QString& logFilePath)
{
    el::Configurations configuration;
    configuration.setToDefault();
    configuration.setGlobally(el::ConfigurationType::Format, "[ %datetime{%Y-%M-%d %H:%m:%s,%g} ] %msg");
    configuration.setGlobally(el::ConfigurationType::Filename, logFilePath.toLocal8Bit().toStdString());
    // Every line goes to standard output too, through the dispatch above
    // rather than the library's own, which would wait for a full pipe.
    configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "false");
    el::Helpers::installLogDispatchCallback<TStandardOutputDispatch>(standardOutputDispatchId);
    setStandardOutputLogFiles(QFile::encodeName(logFilePath).toStdString(),
                              QFile::encodeName(rolledOverLogFilePath(logFilePath)).toStdString());
    el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, std::to_string(maximumLogFileSize));
    // Without the strict check the library looks at the size only when it
    // flushes on its own schedule; with it, before every record.
    el::Loggers::addFlag(el::LoggingFlag::StrictLogFileSizeCheck);
    el::Helpers::installPreRollOutCallback(keepPreviousLogFile);
    // A fatal message is written and dispatched first, then this module
    // aborts; the library's own abort would add a line of its own.
    el::Loggers::addFlag(el::LoggingFlag::DisableApplicationAbortOnFatalLog);

    el::Logger* pLogger = el::Loggers::getLogger(logFileLoggerId, true);
    pLogger->configure(configuration);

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

void forwardQtMessageToLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Requests and replies are logged whole in places; whatever they carry
    // of credentials or keys stays out of the file and the crash report.
    const QString text = redactSecrets(message);
    const QByteArray localText = text.toLocal8Bit();
    const char* file = context.file != nullptr ? context.file : "";
    const char* function = context.function != nullptr ? context.function : "";

    {
        std::lock_guard<std::recursive_mutex> lock(HookMutex);
        if (LogMessageHook)
            LogMessageHook(text);
    }

    const el::Level level = toLoggerLevel(type);
    el::Logger* pLogger = el::Loggers::getLogger(logFileLoggerId, false);
    if (pLogger != nullptr && (type == QtFatalMsg || pLogger->enabled(level))) {
        el::base::Writer(level, file, context.line, function).construct(pLogger) << localText.constData();
    }
    if (type == QtFatalMsg) {
        if (pLogger != nullptr)
            pLogger->flush();
        flushStandardOutput(1000);
        std::abort();
    }
}

void setLogMessageHook(TLogMessageHook hook)
{
    std::lock_guard<std::recursive_mutex> lock(HookMutex);
    std::swap(LogMessageHook, hook);
}

} // namespace shared
