#include "client/startuphelpers.h"

#include "client/clientlogging.h"
#include "config/clientoption.h"
#include "config/orvanconfig.h"
#include "shared/crashhandler/anonymousclientid.h"
#include "shared/crashhandler/crashannotationkeys.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/logging/slotborder.h"
#include "shared/names/names.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"
#include "systemsurvey/systemsurveyvalueretriever.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QResource>
#include <QSysInfo>
#include <QTimer>

#include <stdexcept>

#include <unistd.h>

namespace orvan::client {

namespace {

// How long a decoded spritesheet may go unasked before it is let go.
constexpr int idleSpritesheetReleaseMilliseconds = 5000;

[[noreturn]] void failStartup(const QString& text)
{
    qCCritical(lcStartupHelpers).noquote() << text;
    throw std::runtime_error(text.toStdString());
}

} // namespace

void installCrashHandler(const QString& dumpFolderPath)
{
    const QString version = QStringLiteral("%1.%2").arg(QString::fromLatin1(orvan::shared::clientVersion),
                                                        QString::fromLatin1(orvan::shared::buildIdentifier));
    auto& crashHandler = ::shared::TCrashHandler::instance();
    crashHandler.install(version, dumpFolderPath);
    crashHandler.setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationHardwareId),
                               ::shared::getAnonymousClientId());
    crashHandler.setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationOperatingSystem),
                               QSysInfo::prettyProductName());
    crashHandler.setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationEngineId),
                               QString::number(static_cast<qint32>(orvan::config::activeRenderer())));
}

void setCharacterAnnotations(const QString& characterName, const QString& worldName)
{
    auto& crashHandler = ::shared::TCrashHandler::instance();
    crashHandler.setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationCharacter), characterName);
    crashHandler.setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationServer), worldName);
}

void storeLogMessageForCrashReport(const QString& message)
{
    ::shared::TCrashHandler::instance().storeLogMessage(message);
}

QString externalResourceFilePath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("%1_resources.rcc").arg(name));
}

void registerExternalResources(const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = externalResourceFilePath(name);
        if (!QFileInfo(path).isFile())
            failStartup(QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(name, path));
        if (!QResource::registerResource(path, QString()))
            failStartup(QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                            .arg(name, path));
    }
}

TCrashReportMetadata mapFromJson(const QByteArray& utf8Json)
{
    TCrashReportMetadata metadata;
    const QJsonDocument document = QJsonDocument::fromJson(utf8Json);
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member)
        metadata[member.key()] = member.value().toString();
    return metadata;
}

QJsonDocument mapToJsonDocument(const TCrashReportMetadata& metadata)
{
    QJsonObject object;
    for (const auto& [key, value] : metadata)
        object.insert(key, value);
    return QJsonDocument(object);
}

QString jsonCompanionFileName(const QString& filePath)
{
    return QFileInfo(filePath).fileName() + QStringLiteral(".json");
}

QStringList listFilePaths(const QString& folderPath)
{
    QStringList paths;
    const QDir folder(folderPath);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    paths.reserve(names.size());
    for (const QString& name : names)
        paths << folder.filePath(name);
    return paths;
}

std::shared_ptr<orvan::config::TOrvanConfig> makeConfiguration()
{
    const QDir baseDirectory(QFileInfo(orvan::shared::defaultBaseDirectory().path()).canonicalFilePath());
    auto pFileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    orvan::shared::TOrvanFileSystemHelper orvanFileSystemHelper(baseDirectory, pFileSystemHelper);
    return std::make_shared<orvan::config::TOrvanConfig>(orvanFileSystemHelper);
}

quint32 spritesheetCacheCapacity(const orvan::config::TOrvanConfig& configuration, quint64 totalPhysicalMemory)
{
    const quint32 automatic = orvan::config::TOrvanConfig::automaticSpritesheetCacheSize(totalPhysicalMemory);
    return configuration.unsignedValueAtLeast(QStringLiteral("GRAPHICS"), QStringLiteral("spritesheetCacheSize"),
                                              automatic, 2);
}

std::shared_ptr<orvan::sprites::TSpritesheetManager>
makeSpritesheetManager(const orvan::config::TOrvanConfig& configuration,
                       systemsurvey::TSystemSurveyValueRetriever& valueRetriever)
{
    auto pDecompressor = std::make_shared<orvan::sprites::TSpritesheetDecompressorThreadpool>();
    const quint32 capacity = spritesheetCacheCapacity(configuration, valueRetriever.totalPhysicalMemory());
    qCDebug(lcStartupHelpers) << "Using spritesheet cache size of" << capacity;
    auto pCache = std::make_shared<orvan::sprites::TSpritesheetCache>(capacity);
    auto pManager = std::make_shared<orvan::sprites::TSpritesheetManager>(std::move(pDecompressor), std::move(pCache));
    // A decoded sheet is a second copy of pictures whose textures the scene
    // graph holds once they are drawn: one nobody asked for over a whole
    // period goes, and is decoded again if asked for later.
    auto* pReleaseTimer = new QTimer(pManager.get());
    pReleaseTimer->setInterval(idleSpritesheetReleaseMilliseconds);
    QObject::connect(pReleaseTimer, &QTimer::timeout, pManager.get(), [pManager = pManager.get()] {
        ::shared::runLoggingExceptions(lcStartupHelpers, "releasing idle spritesheets",
                                       [pManager] { pManager->releaseIdleSpritesheets(); });
    });
    pReleaseTimer->start();
    return pManager;
}

std::shared_ptr<orvan::sprites::TSpritesheetManager>
makeSpritesheetManager(const orvan::config::TOrvanConfig& configuration)
{
    systemsurvey::TSystemSurveyValueRetriever valueRetriever;
    return makeSpritesheetManager(configuration, valueRetriever);
}

bool webPagesCanRun(bool runningAsRoot, const QByteArray& disableSandboxVariable, const QByteArray& engineFlags)
{
    if (!runningAsRoot)
        return true;
    const QByteArray disable = disableSandboxVariable.trimmed();
    if (!disable.isEmpty() && disable != "0")
        return true;
    return engineFlags.simplified().split(' ').contains("--no-sandbox");
}

bool webPagesCanRunInThisProcess()
{
    return webPagesCanRun(::geteuid() == 0, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"),
                          qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

} // namespace orvan::client
