// The user's "config.ini" as the client opens and reads it: the user's copy
// unless it cannot be read at all, else the embedded default, then every
// setting through its getter, which clamps what it must and writes the
// clamped value back. Each input is the file of a user folder of its own, in memory where
// the system offers a folder there.
#include "config/orvanconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString scratchFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/fuzz_configini-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz_configini-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "no scratch folder: %s\n", qPrintable(folder.errorString()));
        std::abort();
    }
    return folder.path();
}

// The operator's pages that the client asks for by key.
const char* const pageKeys[] = {"wheelOfDestinyPlannerDirectUrl",
                                "getPremiumUrl",
                                "limesurveyUrl",
                                "premiumFeaturesUrl",
                                "orvanStoreGetCoinsUrl",
                                "orvanPageUrl",
                                "createAccountUrl",
                                "lostAccountUrl",
                                "accessAccountUrl",
                                "manualUrl",
                                "faqUrl",
                                "twitchOrvanUrl",
                                "youTubeOrvanUrl",
                                "quenMarUrl"};

void readEverything(const orvan::config::TOrvanConfig& config)
{
    config.loginWebServiceUrl();
    config.clientWebServiceUrl();
    config.accountCreationClientServicesUrl();
    config.accountCreationClientServicesRecaptchaV2ContentUrl();
    config.accountCreationClientServicesRecaptchaV3ContentUrl();
    config.fpsHistoryRecipientUrl();
    config.crashReportUrl();
    config.tutorialProgressWebServiceUrl();
    config.hintsUrl();
    config.makerPageUrl();
    for (const char* key : pageKeys)
        config.pageUrl(QLatin1String(key));
    config.spritesheetCacheSize();
    config.qsgAtlasWidth();
    config.qsgAtlasHeight();
    config.maximumNumberOfEffects();
    config.missileFlyDelay();
    config.numericalEffectDisplayDuration();
    config.temporaryMarkDisplayDuration();
    config.millisecondsForAmbientLightChange();
    config.numericalEffectMergeDuration();
    config.renderLoopType();
    config.fpsHistorySampleRate();
    config.fpsHistoryUploadRate();
    config.maxConcurrentDownloads();
    config.loginPublicKey();
    config.maxMillisecondsToFinishCurrentMovementBeforeSendNext();
    config.minPercentageOfCurrentMovementBeforeSendNext();
    config.maxChatBacklogLength();
    config.maxChatInputHistoryLength();
    config.showSpeechBubbleBoundingRect();
    config.simulatedGameserverLag();
    config.simulatedGameclientLag();
    config.boolValue(QStringLiteral("SOUND"), QStringLiteral("failInitialization"), false);
    // The generic readers of the sound options' group, with a minimum.
    config.uint64Value(QStringLiteral("SOUND"), QStringLiteral("bufferSize"), 0);
    config.int64ValueAtLeast(QStringLiteral("SOUND"), QStringLiteral("bufferSize"), 10, 2);
    config.doubleValue(QStringLiteral("MOVEMENT"), QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext"), 1.0);
    config.textValue(QStringLiteral("GRAPHICS"), QStringLiteral("renderLoopType"), QString());
}

} // namespace

// Qt answers an allocation it cannot get with std::bad_alloc, as it does in
// the client, where such a request fails; the reader must take that, so the
// sanitizer hands back null instead of reporting the request.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_configini";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();
    // A user folder of its own per input, as Qt keeps the files it has read
    // by name.
    static quint64 inputs = 0;
    const QString base = scratchFolder() + QStringLiteral("/%1").arg(++inputs);
    const QString path = base + QStringLiteral("/conf/config.ini");
    {
        QDir().mkpath(base + QStringLiteral("/conf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            std::abort();
        }
    }
    {
        // As the client opens it: the user's copy unless it cannot be read at
        // all, else the embedded default.
        orvan::shared::TOrvanFileSystemHelper files(QDir(base), std::make_shared<::shared::TFileSystemHelper>());
        const orvan::config::TOrvanConfig config(files);
        readEverything(config);
    }
    QDir(base).removeRecursively();
    return 0;
}
