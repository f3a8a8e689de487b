// Routes every Qt message of the process into the log file through
// easylogging++, and hands each message text to one process-wide hook first
// (the application keeps the text for crash reports).
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QMessageLogContext;

namespace shared {

using TLogMessageHook = std::function<void(const QString&)>;

// The easylogging++ logger that writes the log file.
extern const char* const logFileLoggerId;

// Largest size of the log file before it rolls over; the previous file is
// kept beside it under rolledOverLogFilePath.
constexpr qint64 maximumLogFileSize = 1048576;

// Configures the log file and installs forwardQtMessageToLog as Qt's message
// handler. Throws std::runtime_error "CurrentQtMessageHandler != nullptr" when
// it is installed already (the logger is configured anyway).
void setupLogging(const QString& logFilePath);

// Uninstalls the message handler: later messages go to Qt's default output
// and reach neither the file nor the hook. The hook stays set.
void removeQtMessageHandler();

[[nodiscard]] bool isQtMessageHandlerInstalled();

void forwardQtMessageToLog(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Replaces the process-wide hook; the previous one is destroyed. Set it on
// the GUI thread before other threads log.
void setLogMessageHook(TLogMessageHook hook);

// Where the log file's previous content is kept when it rolls over.
[[nodiscard]] QString rolledOverLogFilePath(const QString& logFilePath);

} // namespace shared
