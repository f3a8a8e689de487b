// The operator's and developers' settings of the client, read from
// "config.ini": the user's copy in "conf" when there is one, else the
// embedded default. Typed getters supply a default per key; some clamp the
// value and write the clamped value back, which reaches the file only for
// the user's copy.
#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QSettings;
class QVariant;

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::config {

// Address used where a page of the operator's web site has no configured
// address. The reserved ".example" domain never resolves: there is no
// operator site behind this client.
inline constexpr char operatorHomePageUrl[] = "https://www.orvan.example/";

// The project's demo login key: 1024-bit RSA modulus, upper-case hex, public
// exponent 65537. Its private half belongs to the local stand-in server.
inline constexpr char defaultLoginPublicKey[] =
    "ADB8DAD099E3E0C745936963192C97F0CFEAB37CAC3F279103ABBFBB5B68220BADB76572E86729D34F47E1D4D181F257DD205E87F5C5"
    "0E84941D355ACBE8B65AF0F0E4DBD5EAAA517252284A727124FA43DE69E4BCCB5BFE2E3553FB4663CD7F8DEDBCAE976351798ED212BC"
    "25A1DA7C6BB809672273D3BBB719C705341579DD";
inline constexpr int loginPublicKeyHexLength = 256;

// Registers the embedded default under ":/conf/"; safe to call repeatedly.
void registerEmbeddedConfiguration();

class TOrvanConfig
{
public:
    // Opens the user's copy, else the embedded default, through the helper.
    explicit TOrvanConfig(orvan::shared::TOrvanFileSystemHelper& fileSystemHelper);
    explicit TOrvanConfig(std::shared_ptr<QSettings> settings);
    virtual ~TOrvanConfig();

    // Generic getters. The default applies only when the key is absent; a
    // present value that does not convert reads as 0 (false, empty), and
    // only then do minimums apply.
    virtual QUrl urlValue(const QString& key, const QUrl& defaultValue) const;
    virtual quint32 unsignedValue(const QString& group, const QString& key, quint32 defaultValue) const;
    virtual quint32 unsignedValueAtLeast(const QString& group, const QString& key, quint32 defaultValue,
                                         quint32 minimum) const;
    virtual qint64 int64Value(const QString& group, const QString& key, qint64 defaultValue) const;
    virtual qint64 int64ValueAtLeast(const QString& group, const QString& key, qint64 defaultValue,
                                     qint64 minimum) const;
    virtual quint64 uint64Value(const QString& group, const QString& key, quint64 defaultValue) const;
    virtual double doubleValue(const QString& group, const QString& key, double defaultValue) const;
    virtual bool boolValue(const QString& group, const QString& key, bool defaultValue) const;
    virtual QString textValue(const QString& group, const QString& key, const QString& defaultValue) const;

    // "URLS": services (empty by default: the feature is off).
    QUrl loginWebServiceUrl() const;
    QUrl clientWebServiceUrl() const;
    QUrl accountCreationClientServicesUrl() const;
    QUrl accountCreationClientServicesRecaptchaV2ContentUrl() const;
    QUrl accountCreationClientServicesRecaptchaV3ContentUrl() const;
    QUrl fpsHistoryRecipientUrl() const;
    QUrl crashReportUrl() const;
    QUrl tutorialProgressWebServiceUrl() const;
    QUrl hintsUrl() const;
    QUrl makerPageUrl() const;
    // "URLS": a page of the operator's site; the home page by default.
    QUrl pageUrl(const QString& key) const;

    // "GRAPHICS".
    quint32 spritesheetCacheSize() const;
    quint32 qsgAtlasWidth() const;
    quint32 qsgAtlasHeight() const;
    quint32 maximumNumberOfEffects() const;
    qint64 missileFlyDelay() const;
    qint64 numericalEffectDisplayDuration() const;
    qint64 temporaryMarkDisplayDuration() const;
    qint64 millisecondsForAmbientLightChange() const;
    qint64 numericalEffectMergeDuration() const;
    QString renderLoopType() const;

    // "FPSHISTORY".
    qint64 fpsHistorySampleRate() const;
    qint64 fpsHistoryUploadRate() const;

    // "NETWORK".
    quint32 maxConcurrentDownloads() const;
    // The game-server login key as 256 upper-case hex digits. A configured
    // value that is not such a key is logged and gives an empty text, so the
    // login refuses to encrypt with it (never a silent fall back to the
    // demo key, whose private half is public).
    QString loginPublicKey() const;

    // "MOVEMENT".
    quint64 maxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    double minPercentageOfCurrentMovementBeforeSendNext() const;

    // "CHAT".
    quint32 maxChatBacklogLength() const;
    quint32 maxChatInputHistoryLength() const;

    // "DEBUG".
    bool showSpeechBubbleBoundingRect() const;
    quint32 simulatedGameserverLag() const;
    quint32 simulatedGameclientLag() const;

    // Half the physical memory, at most 512 MiB, in 384 x 384 RGBA
    // spritesheets, and never fewer than 350.
    static quint32 automaticSpritesheetCacheSize(quint64 physicalMemoryBytes);
    static quint64 totalPhysicalMemory();

    std::shared_ptr<QSettings> settings() const { return m_pSettings; }

private:
    // Present value as text (a comma-separated value reads back whole), or
    // empty when absent.
    std::optional<QString> presentText(const QString& group, const QString& key) const;
    void writeBack(const QString& group, const QString& key, const QVariant& value) const;
    // The value, or the minimum written back when the value is below it.
    template <typename TNumber>
    TNumber atLeast(const QString& group, const QString& key, TNumber value, TNumber minimum) const;

    std::shared_ptr<QSettings> m_pSettings;
};

} // namespace orvan::config
