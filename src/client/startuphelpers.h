// Free functions the application and the client object call while they build
// their services: the external resource files, the configuration object, the
// crash-report annotations and message store, and small conversions of
// crash-report metadata.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace orvan::config {
class TOrvanConfig;
}

namespace orvan::sprites {
class TSpritesheetManager;
}

namespace systemsurvey {
class TSystemSurveyValueRetriever;
}

namespace orvan::client {

using TCrashReportMetadata = std::map<QString, QString>;

// Installs the process's crash handler writing into the folder, and sets the
// annotations "HardwareID", "OperatingSystem" and "EngineID" (the renderer in
// force) after those the handler sets itself ("ProductName", "Version").
void installCrashHandler(const QString& dumpFolderPath);

// "Character" and "Server" of the game server the client connects to.
void setCharacterAnnotations(const QString& characterName, const QString& worldName);

// The log hook: keeps the message with those of the last minute for crash
// reports.
void storeLogMessageForCrashReport(const QString& message);

// Registers "<name>_resources.rcc" from the application's folder for each
// name, in order. Throws std::runtime_error when a file is missing or cannot
// be registered; start-up cannot go on without it.
void registerExternalResources(const QStringList& names);
QString externalResourceFilePath(const QString& name);

// Malformed JSON, or JSON that is not an object, gives an empty map; members
// that are not strings give empty texts.
TCrashReportMetadata mapFromJson(const QByteArray& utf8Json);
QJsonDocument mapToJsonDocument(const TCrashReportMetadata& metadata);

// Whether the web engine's pages (the account creation's challenges) can
// run: its browser process ends the whole client when it starts as root
// with its sandbox on, so as root only an explicit opt-out of the sandbox
// ("QTWEBENGINE_DISABLE_SANDBOX" set, or "--no-sandbox" among the engine's
// flags) lets them run.
bool webPagesCanRun(bool runningAsRoot, const QByteArray& disableSandboxVariable, const QByteArray& engineFlags);
// The same for this process and its environment.
bool webPagesCanRunInThisProcess();

// The file-name part of the path followed by ".json".
QString jsonCompanionFileName(const QString& filePath);

// The folder's files (no folders), unsorted, as full paths.
QStringList listFilePaths(const QString& folderPath);

// The configuration over new file-system helpers for the default base
// directory (the canonical parent of the application's folder).
std::shared_ptr<orvan::config::TOrvanConfig> makeConfiguration();

// The number of decoded sheets the spritesheet cache keeps: the configured
// "spritesheetCacheSize" of "GRAPHICS" (at least 2, a smaller value is
// written back), by default half the physical memory up to 512 MiB in
// sheets, but at least 350.
quint32 spritesheetCacheCapacity(const orvan::config::TOrvanConfig& configuration, quint64 totalPhysicalMemory);

// The spritesheet manager over a thread-pool decompressor and a cache sized
// by the configuration and the machine's memory.
std::shared_ptr<orvan::sprites::TSpritesheetManager>
makeSpritesheetManager(const orvan::config::TOrvanConfig& configuration,
                       systemsurvey::TSystemSurveyValueRetriever& valueRetriever);
std::shared_ptr<orvan::sprites::TSpritesheetManager>
makeSpritesheetManager(const orvan::config::TOrvanConfig& configuration);

} // namespace orvan::client
