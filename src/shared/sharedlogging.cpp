/*
 * Defines the categories that the header declares, pairing each C++ name with the dotted text that
 * logging rules match.
 */
#include "shared/sharedlogging.h"

// A category needs exactly one definition in the program, plus its declaration in the header. The
// rule "orvan.shared.*=false" reaches all of them.
Q_LOGGING_CATEGORY(lcCrashHandler, "orvan.shared.crashhandler")
Q_LOGGING_CATEGORY(lcCrashReportSender, "orvan.shared.crashreportsender")
Q_LOGGING_CATEGORY(lcDownloadPool, "orvan.shared.downloadpool")
Q_LOGGING_CATEGORY(lcFileSystemHelper, "orvan.shared.filesystemhelper")
Q_LOGGING_CATEGORY(lcHints, "orvan.shared.hints")
Q_LOGGING_CATEGORY(lcJsonDocumentUploaderBase, "orvan.shared.jsondocumentuploaderbase")
Q_LOGGING_CATEGORY(lcLzmaContainer, "orvan.shared.lzmacontainer")
Q_LOGGING_CATEGORY(lcOrvanFileSystemHelper, "orvan.shared.orvanfilesystemhelper")
Q_LOGGING_CATEGORY(lcTextBrowserWithNetwork, "orvan.shared.textbrowserwithnetwork")
Q_LOGGING_CATEGORY(lcTextFormatting, "orvan.shared.textformatting")
Q_LOGGING_CATEGORY(lcWebRequest, "orvan.shared.webrequest")
Q_LOGGING_CATEGORY(lcWidgetDialogs, "orvan.shared.widgetdialogs")
