// The one store of every client-wide user option: the numbered options in
// one map per value kind, beside the structured records. It loads and saves
// "clientoptions.json" through the product's file-system helper and tells the
// client about changes: optionChanged once per changed option, and each area
// signal at most once per pass of the event loop.
#pragma once

#include "config/clientoption.h"
#include "config/clientoptionsections.h"
#include "config/hotkeyoptions.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <unordered_map>

class QTimer;

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::config {

enum class EClientOptionsMode : qint32 {
    Normal = 0,
    Tutorial = 1,
};

class TClientOptions : public QObject
{
    Q_OBJECT

public:
    // Loads the user's file at once.
    explicit TClientOptions(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> fileSystemHelper);
    // A temporary set of defaults without file access; it never loads or saves.
    TClientOptions();
    ~TClientOptions() override;

    virtual void notifyAllOptionsChanged();

    // Asking for an option under a kind it does not have throws
    // std::out_of_range: a programming error.
    virtual bool getBoolOption(EClientOption option) const;
    virtual void setBoolOption(EClientOption option, bool value);
    virtual qint32 getIntOption(EClientOption option) const;
    virtual void setIntOption(EClientOption option, qint32 value);
    virtual float getFloatOption(EClientOption option) const;
    virtual void setFloatOption(EClientOption option, float value);
    virtual QString getStringOption(EClientOption option) const;
    virtual void setStringOption(EClientOption option, const QString& value);
    virtual QDateTime getDateTimeOption(EClientOption option) const;
    virtual void setDateTimeOption(EClientOption option, const QDateTime& value);

    virtual bool isRendererChangeConfirmationRequired() const;
    virtual void setRendererChangeConfirmationRequired(bool required);
    virtual EQtRenderer getRenderer() const;
    virtual void setRenderer(EQtRenderer renderer);
    virtual EAntialiasingMode getAntialiasingMode() const;
    virtual void setAntialiasingMode(EAntialiasingMode mode);
    // A stored position outside the list (an edited file) reads as the
    // default scheme.
    virtual qint32 getControlScheme() const;
    virtual void setControlScheme(qint32 scheme);
    virtual void resetControlScheme();
    virtual qint32 getLootScheme() const;
    virtual void setLootScheme(qint32 scheme);

    virtual const TClientWindowOptions& getClientWindowOptions() const;
    virtual void setClientWindowOptions(const TClientWindowOptions& options);
    virtual const TControlButtonsOptions& getControlButtonsOptions() const;
    virtual void setControlButtonsOptions(const TControlButtonsOptions& options);
    virtual void setHotkeyOptions(const THotkeyOptions& options);
    virtual const THotkeyOptions& getHotkeyOptions() const;
    // Replaces the set named as current (creating it when missing) and
    // signals when it differs.
    virtual void setCurrentHotkeySet(const THotkeySet& set);
    // A copy of the current set; a new set when the name has none.
    virtual THotkeySet getCurrentHotkeySet() const;
    virtual void setChatOptions(const TChatOptions& options);
    virtual const TChatOptions& getChatOptions() const;
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions& options);
    virtual const TWhiteBlacklistOptions& getWhiteBlacklistOptions() const;
    virtual void setSurveyInvitationOptions(const TSurveyInvitationOptions& options);
    virtual const TSurveyInvitationOptions& getSurveyInvitationOptions() const;
    virtual void setPinnedCharacters(const TPinnedCharacters& characters);
    virtual const TPinnedCharacters& getPinnedCharacters() const;

    // Copies the five option maps and the renderer confirmation flag only.
    virtual void copyOptionsFrom(const TClientOptions& other);

    virtual void loadFromJsonFile();
    virtual void loadTutorialOptions();
    virtual void readFromJson(const QJsonDocument& document);
    virtual QJsonDocument writeToJson() const;
    // Base64 of the zlib-compressed compact JSON text.
    virtual QByteArray toCompressedBase64() const;

    virtual void writeBoolOptions(QJsonObject& options) const;
    virtual void readBoolOptions(const QJsonObject& options);
    virtual void writeIntOptions(QJsonObject& options) const;
    virtual void readIntOptions(const QJsonObject& options);
    virtual void writeFloatOptions(QJsonObject& options) const;
    virtual void readFloatOptions(const QJsonObject& options);
    virtual void writeStringOptions(QJsonObject& options) const;
    virtual void readStringOptions(const QJsonObject& options);
    virtual void readDateTimeOptions(const QJsonObject& options);
    virtual void writeDateTimeOptions(QJsonObject& options) const;

    // Gives every set the global shortcuts whose key and action it does not
    // use yet, and creates the four vocation sets when there is none. Emits
    // nothing.
    virtual void completeHotkeySets();

    virtual bool hasLoadingFailed() const;
    virtual QString getLoadingErrorString() const;
    virtual bool isTutorialMode() const;
    virtual void setOptionsMode(EClientOptionsMode mode);
    virtual EClientOptionsMode getOptionsMode() const;
    // Compares the bool, int, float and string options; neither the
    // date-time option nor the records.
    virtual bool hasEqualOptions(const TClientOptions& other) const;
    virtual qint32 getColorizeLootStyle() const;
    virtual void setColorizeLootStyle(qint32 style);

    // The name the unreadable options file was moved to at the last load;
    // empty when none was moved.
    QString getBrokenFileBackupPath() const;

signals:
    void clientWindowOptionsChanged();
    void buttonBarOptionsChanged();
    void hotkeyOptionsChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    void failedToSaveClientOptions(QString ErrorString);
    void optionChanged(orvan::config::EClientOption OptionID);

    void actionBarsOptionsChanged();
    void chatProtocolMessageHandlerOptionsChanged();
    void chatChannelControllerOptionsChanged();
    void mapWindowControllerOptionsChanged();
    void creatureHUDRenderProviderOptionsChanged();
    void creatureMarksOptionsChanged();
    void controlOrLootSchemeOptionsChanged();
    void rotateKeyOptionsChanged();
    void screenshotMangerOptionsChanged();
    void statusBarEnabledChanged();
    void statusPanelEnabledChanged();
    void gameWindowControllerOptionsChanged();
    void itemTrackingStorageOptionsChanged();
    void containerStorageControllerOptionsChanged();
    void characterSelectionControllerOptionsChanged();
    void appearanceTypeListModelOptionsChanged();
    void marketOtpionsChanged();
    void mouseCursorControllerOptionsChanged();
    void soundOptionsChanged();
    void fpsLagIndicatorOptionsChanged();

public slots:
    // Returns whether the options reached the file; a failure has been
    // reported through failedToSaveClientOptions. Without a file-system
    // helper or in tutorial mode nothing is written and true is returned.
    virtual bool saveToJsonFile();

private slots:
    void consolidateSignalsAndEnqueueOptionSetSignalsForEmit(orvan::config::EClientOption OptionID);

private:
    static constexpr std::size_t areaSignalCount = 20;

    void setUpConsolidation();
    void applyDefaults(bool includeSoundOptions);
    // Steps shared by both loads; throws what reading or migration throws.
    void loadDocument(const QJsonDocument& document, bool includeSoundOptions);
    void moveUnreadableFileAside();
    // The file was read but some members were not used (logged): the next
    // save would drop them, so its bytes are kept beside it first.
    void keepCopyOfPartlyReadFile();
    QString optionsFilePath() const;

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::unordered_map<EClientOption, bool> m_BoolOptions;
    std::unordered_map<EClientOption, qint32> m_IntOptions;
    std::unordered_map<EClientOption, float> m_FloatOptions;
    std::unordered_map<EClientOption, QString> m_StringOptions;
    std::unordered_map<EClientOption, QDateTime> m_DateTimeOptions;
    bool m_RendererChangeConfirmationRequired = false;
    TClientWindowOptions m_ClientWindowOptions;
    TControlButtonsOptions m_ControlButtonsOptions;
    THotkeyOptions m_HotkeyOptions;
    TChatOptions m_ChatOptions;
    TWhiteBlacklistOptions m_WhiteBlacklistOptions;
    TSurveyInvitationOptions m_SurveyInvitationOptions;
    TPinnedCharacters m_PinnedCharacters;
    bool m_LoadingFailed = false;
    QString m_LoadingErrorString;
    EClientOptionsMode m_OptionsMode = EClientOptionsMode::Normal;
    std::array<QTimer*, areaSignalCount> m_pConsolidationTimers{};
    QString m_BrokenFileBackupPath;
    // Set when an unreadable or partly read options file could not be moved
    // or copied aside: saving would overwrite the only copy of the user's
    // options.
    bool m_SavingBlocked = false;
    // Why, for the player: the file was read in part, not unreadable.
    bool m_SavingBlockedByPartlyReadFile = false;
    // The stored members the last readFromJson did not use, by their paths.
    QStringList m_UnreadMembers;
};

} // namespace orvan::config
