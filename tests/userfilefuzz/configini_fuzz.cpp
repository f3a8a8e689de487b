// The user's "config.ini" as the client reads it: every setting through its
// getter, which clamps what it must and writes the clamped value back, then
// the file saved. Each input is a file of its own name (Qt keeps the files
// it has read by name), in memory where the system offers a folder there.
#include "config/orvanconfig.h"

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
const char* const pageKeys[] = {"wheelOfDestinyPlannerDirectUrl", "getPremiumUrl", "limesurveyUrl",
                                "premiumFeaturesUrl", "orvanStoreGetCoinsUrl", "orvanPageUrl",
                                "createAccountUrl", "lostAccountUrl", "accessAccountUrl",
                                "manualUrl", "faqUrl", "twitchOrvanUrl",
                                "youTubeOrvanUrl", "quenMarUrl"};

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
    config.doubleValue(QStringLiteral("MOVEMENT"), QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext"),
                       1.0);
    config.textValue(QStringLiteral("GRAPHICS"), QStringLiteral("renderLoopType"), QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_configini";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();
    static quint64 inputs = 0;
    const QString path = scratchFolder() + QStringLiteral("/config-%1.ini").arg(++inputs);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data),
                                                            static_cast<qint64>(size)) != static_cast<qint64>(size)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            std::abort();
        }
    }
    {
        const orvan::config::TOrvanConfig config(std::make_shared<QSettings>(path, QSettings::IniFormat));
        readEverything(config);
        // What was clamped reaches the file here.
        config.settings()->sync();
    }
    QFile::remove(path);
    return 0;
}
