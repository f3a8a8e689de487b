/*
 * Turns the text entries of one shared QSettings object into typed settings. A named getter hands
 * its group, key and default to a virtual generic getter, which fetches the raw text through
 * presentText and converts it, so overriding a generic getter also changes the named getters built
 * on it. Getters with a limit correct a value outside it and store the correction through
 * writeBack. Nothing is cached here: a getter looks its entry up again on each call. Both
 * constructors register the embedded default file, and the one that opens the settings itself does
 * so first.
 */
#include "config/orvanconfig.h"

#include "config/configkeys.h"
#include "config/configlogging.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <new>

#include <unistd.h>

// Outside any namespace, as the resource registration requires.
static void registerConfigResources()
{
    // Resources linked in from a static library do not register themselves, so the collection is
    // named here explicitly.
    Q_INIT_RESOURCE(config);
}

namespace orvan::config {

namespace {

// These strings are built during static initialization, so a getter must not be called from the
// static initializer of another source file, where they may not exist yet.
const QString groupUrls = QString::fromLatin1(orvan::config::configGroupUrls);
const QString groupGraphics = QString::fromLatin1(orvan::config::configGroupGraphics);
const QString groupNetwork = QString::fromLatin1(orvan::config::configGroupNetwork);
const QString groupDebug = QString::fromLatin1(orvan::config::configGroupDebug);
const QString groupChat = QString::fromLatin1(orvan::config::configGroupChat);
const QString groupFpsHistory = QString::fromLatin1(orvan::config::configGroupFpsHistory);
const QString groupMovement = QStringLiteral("MOVEMENT");

constexpr quint32 maximumEffectsLimit = 800;
// One sheet at 4 bytes a pixel: 384 * 384 * 4 = 589,824 bytes. The ull suffixes keep the products
// of these constants in 64 bits.
constexpr quint64 spritesheetBytes = 384ull * 384ull * 4ull;
constexpr quint64 spritesheetCacheMemoryLimit = 512ull * 1024ull * 1024ull;
constexpr quint32 minimumAutomaticSpritesheetCacheSize = 350;

} // namespace

void registerEmbeddedConfiguration()
{
    // The initializer of a function-local static runs once, even when several threads arrive
    // together, so later calls cost only a check.
    static const bool registered = [] {
        registerConfigResources();
        return true;
    }();
    Q_UNUSED(registered);
}

TOrvanConfig::TOrvanConfig(orvan::shared::TOrvanFileSystemHelper& fileSystemHelper)
{
    // Has to come before the settings are opened, since the helper may fall back to the embedded
    // file, which can be found only once it is registered.
    registerEmbeddedConfiguration();
    m_pSettings = fileSystemHelper.getConfigurationSettings();
}

TOrvanConfig::TOrvanConfig(std::shared_ptr<QSettings> settings)
    : m_pSettings(std::move(settings))
{
    // The caller must pass a non-null pointer. The assertion checks this in debug builds only, and
    // the getters dereference the pointer without a further test.
    Q_ASSERT(m_pSettings);
    registerEmbeddedConfiguration();
}

TOrvanConfig::~TOrvanConfig() = default;

// The current group is state of the shared QSettings object, so although this method is const it
// changes that object for the length of the call. The begin and end of the group must stay paired,
// or later lookups would run inside the wrong group.
std::optional<QString> TOrvanConfig::presentText(const QString& group, const QString& key) const
{
    m_pSettings->beginGroup(group);
    bool present = false;
    QVariant value;
    try {
        // Asked separately from the value, so that an entry that is present but empty is told
        // apart from an absent one; only the absent one yields the default.
        present = m_pSettings->contains(key);
        value = m_pSettings->value(key);
    } catch (const std::bad_alloc&) {
        // Qt decodes a value written as "@Variant(...)" from its bytes; a
        // damaged one can claim more elements than memory holds.
        qCWarning(lcOrvanConfig).noquote() << "The value of" << group + QLatin1Char('/') + key
                                           << "in config.ini could not be read; the default applies.";
        present = false;
    }
    // Placed after the handler so that the group is also closed when decoding failed.
    m_pSettings->endGroup();
    if (!present)
        return std::nullopt;
    // The INI reader splits an unquoted value at commas; a URL or a text
    // with commas must come back whole.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    // Returned untrimmed; the callers that convert it to a number, a flag or a URL trim it
    // themselves.
    return value.toString();
}

// Const because the object's own pointer stays as it is; what changes is the settings object
// behind it, which other holders of that pointer see too.
void TOrvanConfig::writeBack(const QString& group, const QString& key, const QVariant& value) const
{
    m_pSettings->beginGroup(group);
    m_pSettings->setValue(key, value);
    m_pSettings->endGroup();
    // Reaches the file for the user's copy; the embedded resource cannot be
    // written, and then the value only holds for this run. Writing decodes
    // every value of the file, which can fail as reading one can.
    try {
        m_pSettings->sync();
    } catch (const std::bad_alloc&) {
        qCWarning(lcOrvanConfig).noquote() << "The corrected value of" << group + QLatin1Char('/') + key
                                           << "could not be written to config.ini; it holds for this run.";
    }
}

// An entry that is present but blank gives an empty URL and not the default, so a user can blank
// out an address that has one.
QUrl TOrvanConfig::urlValue(const QString& key, const QUrl& defaultValue) const
{
    const auto text = presentText(groupUrls, key);
    if (!text)
        return defaultValue;
    return QUrl(text->trimmed());
}

namespace {

// A present value converted, 0 when it does not convert; the default when
// the key is absent.
template <typename TNumber, typename TConvert>
TNumber convertedOr(const std::optional<QString>& text, TNumber defaultValue, TConvert convert)
{
    if (!text)
        return defaultValue;
    bool ok = false;
    // The conversion reports through ok, not through its result, since 0 is also a valid setting.
    const TNumber value = convert(text->trimmed(), &ok);
    return ok ? value : TNumber{};
}

} // namespace

// Runs after conversion, so unreadable text arrives here as 0 and is raised to the minimum, not to
// the default. With a default of 2048 and a minimum of 512, the text "abc" becomes 0, then 512,
// and 512 is written back.
template <typename TNumber>
TNumber TOrvanConfig::atLeast(const QString& group, const QString& key, TNumber value, TNumber minimum) const
{
    if (value >= minimum)
        return value;
    writeBack(group, key, QVariant::fromValue(minimum));
    return minimum;
}

// Decimal digits only: a negative number, or one above 4294967295, fails to convert and reads as
// 0.
quint32 TOrvanConfig::unsignedValue(const QString& group, const QString& key, quint32 defaultValue) const
{
    return convertedOr(presentText(group, key), defaultValue,
                       [](const QString& text, bool* ok) { return text.toUInt(ok); });
}

quint32 TOrvanConfig::unsignedValueAtLeast(const QString& group, const QString& key, quint32 defaultValue,
                                           quint32 minimum) const
{
    return atLeast(group, key, unsignedValue(group, key, defaultValue), minimum);
}

qint64 TOrvanConfig::int64Value(const QString& group, const QString& key, qint64 defaultValue) const
{
    return convertedOr(presentText(group, key), defaultValue,
                       [](const QString& text, bool* ok) { return text.toLongLong(ok); });
}

qint64 TOrvanConfig::int64ValueAtLeast(const QString& group, const QString& key, qint64 defaultValue,
                                       qint64 minimum) const
{
    return atLeast(group, key, int64Value(group, key, defaultValue), minimum);
}

quint64 TOrvanConfig::uint64Value(const QString& group, const QString& key, quint64 defaultValue) const
{
    return convertedOr(presentText(group, key), defaultValue,
                       [](const QString& text, bool* ok) { return text.toULongLong(ok); });
}

double TOrvanConfig::doubleValue(const QString& group, const QString& key, double defaultValue) const
{
    return convertedOr(presentText(group, key), defaultValue,
                       [](const QString& text, bool* ok) { return text.toDouble(ok); });
}

// Accepts "true" in any letter case or any non-zero integer. "TRUE", "1" and "-1" are true; "0",
// "yes" and an empty entry are false, even where the default is true.
bool TOrvanConfig::boolValue(const QString& group, const QString& key, bool defaultValue) const
{
    const auto text = presentText(group, key);
    if (!text)
        return defaultValue;
    const QString trimmed = text->trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    return ok && number != 0;
}

// Hands the text over with its surrounding blanks, and an empty entry wins over the default.
QString TOrvanConfig::textValue(const QString& group, const QString& key, const QString& defaultValue) const
{
    return presentText(group, key).value_or(defaultValue);
}

QUrl TOrvanConfig::loginWebServiceUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyLoginWebService), QUrl());
}

QUrl TOrvanConfig::clientWebServiceUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyClientWebService), QUrl());
}

QUrl TOrvanConfig::accountCreationClientServicesUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyAccountCreationClientServices), QUrl());
}

QUrl TOrvanConfig::accountCreationClientServicesRecaptchaV2ContentUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyAccountCreationRecaptchaV2Content), QUrl());
}

QUrl TOrvanConfig::accountCreationClientServicesRecaptchaV3ContentUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyAccountCreationRecaptchaV3Content), QUrl());
}

QUrl TOrvanConfig::fpsHistoryRecipientUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyFpsHistoryRecipient), QUrl());
}

QUrl TOrvanConfig::crashReportUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyCrashReportUrl), QUrl());
}

QUrl TOrvanConfig::tutorialProgressWebServiceUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyTutorialProgressWebService), QUrl());
}

QUrl TOrvanConfig::hintsUrl() const
{
    return urlValue(QString::fromLatin1(orvan::config::configKeyHintsUrl), QUrl());
}

QUrl TOrvanConfig::makerPageUrl() const
{
    return urlValue(QStringLiteral("quenMarUrl"), QUrl());
}

QUrl TOrvanConfig::pageUrl(const QString& key) const
{
    return urlValue(key, QUrl(QString::fromLatin1(operatorHomePageUrl)));
}

quint32 TOrvanConfig::spritesheetCacheSize() const
{
    const QString key = QString::fromLatin1(orvan::config::configKeySpritesheetCacheSize);
    // Never below 350, so the minimum of 2 in the next call can only affect a configured number: a
    // stored 1 becomes 2.
    const quint32 automatic = automaticSpritesheetCacheSize(totalPhysicalMemory());
    const quint32 size = unsignedValueAtLeast(groupGraphics, key, automatic, 2);
    qCInfo(lcOrvanConfig) << "Using spritesheet cache size of" << size;
    return size;
}

quint32 TOrvanConfig::qsgAtlasWidth() const
{
    return unsignedValueAtLeast(groupGraphics, QString::fromLatin1(orvan::config::configKeyQsgAtlasWidth), 2048, 512);
}

quint32 TOrvanConfig::qsgAtlasHeight() const
{
    return unsignedValueAtLeast(groupGraphics, QString::fromLatin1(orvan::config::configKeyQsgAtlasHeight), 2048, 512);
}

// The one getter here with an upper limit: 1000 is cut to 800 and written back, while 0 is a valid
// setting and passes.
quint32 TOrvanConfig::maximumNumberOfEffects() const
{
    const QString key = QStringLiteral("maximumNumberOfEffects");
    const quint32 value = unsignedValue(groupGraphics, key, 400);
    if (value <= maximumEffectsLimit)
        return value;
    writeBack(groupGraphics, key, maximumEffectsLimit);
    return maximumEffectsLimit;
}

// The millisecond getters from here to numericalEffectMergeDuration have no minimum, so callers
// receive a stored 0 or negative number as it stands.
qint64 TOrvanConfig::missileFlyDelay() const
{
    return int64Value(groupGraphics, QStringLiteral("missileFlyDelayMsec"), 150);
}

qint64 TOrvanConfig::numericalEffectDisplayDuration() const
{
    return int64Value(groupGraphics, QStringLiteral("numericalEffectDisplayDurationMsec"), 1000);
}

qint64 TOrvanConfig::temporaryMarkDisplayDuration() const
{
    return int64Value(groupGraphics, QStringLiteral("temporaryMarkDisplayDurationMsec"), 1000);
}

qint64 TOrvanConfig::millisecondsForAmbientLightChange() const
{
    return int64Value(groupGraphics, QStringLiteral("millisecondsForAmbientLightChange"), 10200);
}

qint64 TOrvanConfig::numericalEffectMergeDuration() const
{
    return int64Value(groupGraphics, QStringLiteral("numericalEffectMergeDurationMsec"), 100);
}

QString TOrvanConfig::renderLoopType() const
{
    return textValue(groupGraphics, QString::fromLatin1(orvan::config::configKeyRenderLoopType),
                     QStringLiteral("basic"));
}

// In milliseconds, whereas the upload rate below is in seconds; code that relates the two has to
// convert.
qint64 TOrvanConfig::fpsHistorySampleRate() const
{
    return int64ValueAtLeast(groupFpsHistory, QString::fromLatin1(orvan::config::configKeySampleRateMsec), 1000, 100);
}

qint64 TOrvanConfig::fpsHistoryUploadRate() const
{
    return int64ValueAtLeast(groupFpsHistory, QString::fromLatin1(orvan::config::configKeyUploadRateSec), 60, 1);
}

quint32 TOrvanConfig::maxConcurrentDownloads() const
{
    return unsignedValueAtLeast(groupNetwork, QString::fromLatin1(orvan::config::configKeyMaxConcurrentDownloads), 5,
                                1);
}

QString TOrvanConfig::loginPublicKey() const
{
    const QString key = textValue(groupNetwork, QString::fromLatin1(orvan::config::configKeyLoginPublicKey),
                                  QString::fromLatin1(defaultLoginPublicKey))
                            .trimmed();
    // 256 hexadecimal digits of 4 bits make the 1024 bits. The anchors \A and \z demand that the
    // whole text matches. The default key goes through the same test as a configured one.
    static const QRegularExpression hexKey(QStringLiteral("\\A[0-9A-Fa-f]{%1}\\z").arg(loginPublicKeyHexLength));
    if (!hexKey.match(key).hasMatch()) {
        qCCritical(lcOrvanConfig) << "The configured login key is not a 1024-bit modulus of" << loginPublicKeyHexLength
                                  << "hexadecimal digits; the game-server login is disabled";
        return {};
    }
    return key.toUpper();
}

quint64 TOrvanConfig::maxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return uint64Value(groupMovement, QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext"), 0);
}

double TOrvanConfig::minPercentageOfCurrentMovementBeforeSendNext() const
{
    return doubleValue(groupMovement, QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext"), 1.0);
}

quint32 TOrvanConfig::maxChatBacklogLength() const
{
    return unsignedValueAtLeast(groupChat, QString::fromLatin1(orvan::config::configKeyMaxChatBacklogLength), 1000, 5);
}

quint32 TOrvanConfig::maxChatInputHistoryLength() const
{
    return unsignedValueAtLeast(groupChat, QString::fromLatin1(orvan::config::configKeyMaxChatInputHistoryLength), 1000,
                                1);
}

bool TOrvanConfig::showSpeechBubbleBoundingRect() const
{
    return boolValue(groupDebug, QString::fromLatin1(orvan::config::configKeyShowSpeechBubbleBoundingRect), false);
}

quint32 TOrvanConfig::simulatedGameserverLag() const
{
    return unsignedValue(groupDebug, QString::fromLatin1(orvan::config::configKeySimulatedGameserverLag), 0);
}

quint32 TOrvanConfig::simulatedGameclientLag() const
{
    return unsignedValue(groupDebug, QString::fromLatin1(orvan::config::configKeySimulatedGameclientLag), 0);
}

// With 8 GiB, half is 4 GiB, cut to 512 MiB, and 536,870,912 / 589,824 gives 910 sheets. With 256
// MiB, half is 128 MiB or 227 sheets, raised to 350. The cap also keeps the quotient well inside
// 32 bits.
quint32 TOrvanConfig::automaticSpritesheetCacheSize(quint64 physicalMemoryBytes)
{
    const quint64 memory = std::min<quint64>(physicalMemoryBytes / 2, spritesheetCacheMemoryLimit);
    const auto size = static_cast<quint32>(memory / spritesheetBytes);
    return std::max(size, minimumAutomaticSpritesheetCacheSize);
}

quint64 TOrvanConfig::totalPhysicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when a value is not available. The 0 given back then leads
    // automaticSpritesheetCacheSize to its floor of 350.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Both factors are widened first, as their product can exceed a 32-bit long.
    return static_cast<quint64>(pages) * static_cast<quint64>(pageSize);
}

} // namespace orvan::config
