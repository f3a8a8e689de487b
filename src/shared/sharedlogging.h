// The logging categories of the area, one per unit ("orvan.shared.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCrashHandler)
Q_DECLARE_LOGGING_CATEGORY(lcCrashReportSender)
Q_DECLARE_LOGGING_CATEGORY(lcDownloadPool)
Q_DECLARE_LOGGING_CATEGORY(lcFileSystemHelper)
Q_DECLARE_LOGGING_CATEGORY(lcHints)
Q_DECLARE_LOGGING_CATEGORY(lcJsonDocumentUploaderBase)
Q_DECLARE_LOGGING_CATEGORY(lcLzmaContainer)
Q_DECLARE_LOGGING_CATEGORY(lcOrvanFileSystemHelper)
Q_DECLARE_LOGGING_CATEGORY(lcTextBrowserWithNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcTextFormatting)
Q_DECLARE_LOGGING_CATEGORY(lcWebRequest)
Q_DECLARE_LOGGING_CATEGORY(lcWidgetDialogs)
