// The account-creation dialog: asks the account service whether creation is
// possible and which worlds are offered, checks the e-mail address, the
// password and the character name while the player types, suggests names,
// picks a world by region and PvP type and sends the creation request with
// the challenge tokens the page supplies. A created account is handed on
// through `accountCreated`, which the client joins to the login.
#pragma once

#include "authentication/accountcreationservice.h"
#include "authenticationui/worldselectionmodel.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <QColor>
#include <QJsonArray>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvan::gamewindow {

class TMessageDialogController;

class TCreateAccountDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showRecaptchaV2 READ showRecaptchaV2 WRITE setShowRecaptchaV2 NOTIFY recaptchaDataChanged)
    Q_PROPERTY(bool recaptchaDisabled READ recaptchaDisabled WRITE setRecaptchaDisabled NOTIFY recaptchaDataChanged)
    Q_PROPERTY(QObject* worldsModel READ worldsModel CONSTANT)
    Q_PROPERTY(QObject* tooltipContainer READ tooltipContainer CONSTANT)
    Q_PROPERTY(bool accountDataValid READ accountDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool allDataValid READ allDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool characterDataValid READ characterDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountEmail MEMBER m_AccountEmail WRITE setAccountEmail NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool eMailDataValid MEMBER m_bEMailDataValid WRITE setEMailDataValid NOTIFY accountCreationDataChanged)
    // Why the service refused the address (a text id); empty until it has.
    Q_PROPERTY(QString eMailError READ eMailError NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        QString accountPassword MEMBER m_AccountPassword WRITE setAccountPassword NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountPasswordRepeat MEMBER m_AccountPasswordRepeat WRITE setAccountPasswordRepeat NOTIFY
                   accountCreationDataChanged)
    Q_PROPERTY(bool passwordValid MEMBER m_bPasswordValid WRITE setPasswordValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        QString passwordStrength MEMBER m_PasswordStrength WRITE setPasswordStrength NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QColor passwordStrengthColor MEMBER m_PasswordStrengthColor WRITE setPasswordStrengthColor NOTIFY
                   accountCreationDataChanged)
    Q_PROPERTY(bool capsLock MEMBER m_bCapsLock WRITE setCapsLock NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool termsAndServicesAccepted MEMBER m_bTermsAndServicesAccepted WRITE setTermsAccepted NOTIFY
                   accountCreationDataChanged)
    Q_PROPERTY(QString characterName MEMBER m_CharacterName WRITE setCharacterName NOTIFY characterNameChanged)
    Q_PROPERTY(bool characterNameValid MEMBER m_bCharacterNameValid WRITE setCharacterNameValid NOTIFY
                   accountCreationDataChanged)
    Q_PROPERTY(QString characterNameError MEMBER m_CharacterNameError WRITE setCharacterNameError NOTIFY
                   accountCreationDataChanged)
    Q_PROPERTY(
        bool characterSexMale MEMBER m_bCharacterSexMale WRITE setCharacterSexMale NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        QString recommendedWorld MEMBER m_RecommendedWorld WRITE setRecommendedWorld NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QJsonArray passwordCriteria MEMBER m_PasswordCriteria WRITE setPasswordCriteria NOTIFY
                   accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorld MEMBER m_SelectedWorld WRITE setSelectedWorld NOTIFY accountCreationDataChanged)
    Q_PROPERTY(int selectedWorldPlayersOnline MEMBER m_SelectedWorldPlayersOnline NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldPvPType MEMBER m_SelectedWorldPvPType NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldPvPTypeHelp MEMBER m_SelectedWorldPvPTypeHelp NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldRegion MEMBER m_SelectedWorldRegion NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldCreationDate MEMBER m_SelectedWorldCreationDate NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool selectedWorldPremiumOnly MEMBER m_bSelectedWorldPremiumOnly NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldTransferType MEMBER m_SelectedWorldTransferType NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QStringList worldRegions READ worldRegions NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        int selectedWorldRegionFilterIndex MEMBER m_SelectedWorldRegionFilterIndex NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QVariantMap worldPvPTypesForRegion READ worldPvPTypesForRegion NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        int selectedWorldPvPTypeFilterIndex MEMBER m_SelectedWorldPvPTypeFilterIndex NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool asyncOperationInProgress READ asyncOperationInProgress NOTIFY asyncOperationStatusChanged)
    Q_PROPERTY(bool asyncStartPlayingInProgress READ asyncStartPlayingInProgress NOTIFY asyncStartPlayingStatusChanged)
    Q_PROPERTY(QUrl recaptchaV2ContentUrl READ recaptchaV2ContentUrl CONSTANT)
    Q_PROPERTY(QUrl recaptchaV3ContentUrl READ recaptchaV3ContentUrl CONSTANT)
    Q_PROPERTY(QUrl challengeComponentUrl READ challengeComponentUrl CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CreateAccountDialog.qml");
    // The page that runs the challenges; tests give one with fixed tokens.
    inline static const QString webChallengeComponentUrl = QStringLiteral("qrc:/qml/AccountChallengeWebView.qml");
    // The dialog item's flag that lets its challenge load: set once the form
    // has been on the screen.
    static constexpr char formDrawnProperty[] = "formDrawn";

    TCreateAccountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QUrl serviceUrl,
                                   QUrl recaptchaV2ContentUrl, QUrl recaptchaV3ContentUrl, QObject* pParent = nullptr);
    // Tests give their own service and challenge component.
    TCreateAccountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<orvan::authentication::IAccountCreationService> pService,
                                   QUrl recaptchaV2ContentUrl, QUrl recaptchaV3ContentUrl,
                                   QUrl challengeComponentUrl = QUrl(webChallengeComponentUrl),
                                   QObject* pParent = nullptr);
    ~TCreateAccountDialogController() override;

    void createQmlObject() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    // The first-start check: true exactly when the status reply's HTTP
    // status is 200.
    void checkIfAccountCreationEnabled(std::function<void(bool)> callback);
    // The platform's Caps Lock state, read at every key release; the client
    // gives the game window's reader (this area sits below it). Reads off
    // until then.
    void setCapsLockReader(std::function<bool()> reader);

    bool showRecaptchaV2() const { return m_bShowRecaptchaV2; }
    void setShowRecaptchaV2(bool value);
    bool recaptchaDisabled() const { return m_bRecaptchaDisabled; }
    void setRecaptchaDisabled(bool value);
    QObject* worldsModel() { return m_pProxyModel.get(); }
    QObject* tooltipContainer() const;
    bool accountDataValid() const;
    bool allDataValid() const;
    bool characterDataValid() const;
    QStringList worldRegions() const { return m_WorldRegions; }
    QVariantMap worldPvPTypesForRegion() const;
    bool asyncOperationInProgress() const { return !m_PendingRequests.isEmpty(); }
    bool asyncStartPlayingInProgress() const { return m_bAsyncStartPlayingInProgress; }
    QUrl recaptchaV2ContentUrl() const { return m_RecaptchaV2ContentUrl; }
    QUrl recaptchaV3ContentUrl() const { return m_RecaptchaV3ContentUrl; }
    QUrl challengeComponentUrl() const { return m_ChallengeComponentUrl; }

    QString accountEmail() const { return m_AccountEmail; }
    QString accountPassword() const { return m_AccountPassword; }
    bool eMailDataValid() const { return m_bEMailDataValid; }
    QString eMailError() const { return m_EMailError; }
    // The shape of an address (one "@", a dotted domain, no blanks, at most
    // 254 characters); only the service knows whether it is in use.
    static bool isWellFormedEMailAddress(const QString& address);
    bool passwordValid() const { return m_bPasswordValid; }
    QString passwordStrength() const { return m_PasswordStrength; }
    QColor passwordStrengthColor() const { return m_PasswordStrengthColor; }
    QJsonArray passwordCriteria() const { return m_PasswordCriteria; }
    QString characterName() const { return m_CharacterName; }
    bool characterNameValid() const { return m_bCharacterNameValid; }
    QString characterNameError() const { return m_CharacterNameError; }
    QString selectedWorld() const { return m_SelectedWorld; }
    QString selectedWorldRegion() const { return m_SelectedWorldRegion; }
    QString selectedWorldPvPType() const { return m_SelectedWorldPvPType; }
    QString selectedWorldPvPTypeHelp() const { return m_SelectedWorldPvPTypeHelp; }
    QString recommendedWorld() const { return m_RecommendedWorld; }
    int selectedWorldRegionFilterIndex() const { return m_SelectedWorldRegionFilterIndex; }
    int selectedWorldPvPTypeFilterIndex() const { return m_SelectedWorldPvPTypeFilterIndex; }
    TWorldSelectionSortProxyModel& proxyModel() { return *m_pProxyModel; }
    TMessageDialogController& errorDialog() { return *m_pErrorDialog; }
    // The last error shown; for tests and the log.
    QString lastErrorShown() const { return m_LastErrorShown; }

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void updateAccountEmail(QString Email);
    Q_INVOKABLE void updateAccountPasswords(QString Password01, QString Password02);
    Q_INVOKABLE void suggestCharacterName();
    Q_INVOKABLE void updateCharacterName(QString Name);
    Q_INVOKABLE void updateWorldRegionFilter(int SelectedIndex);
    Q_INVOKABLE void updateWorldPvPTypeFilter(int SelectedIndex);
    Q_INVOKABLE void updateSelectedWorld(QString SelectedWorld);
    Q_INVOKABLE void resetWorldSelection();
    Q_INVOKABLE void setTermsAndServicesAccepted(bool Accepted);
    Q_INVOKABLE void startPlaying(QString Recaptcha2Token, QString Recaptcha3Token);

signals:
    void recaptchaDataChanged();
    void accountCreationDataChanged();
    void asyncOperationStatusChanged();
    void asyncStartPlayingStatusChanged();
    void accountCreated(QString EMailAddress, QString Password);
    void characterNameChanged();

public slots:
    void showDialog();

private slots:
    void onReplied(quint64 RequestNumber, orvan::authentication::EAccountRequest Kind,
                   orvan::authentication::TAccountServiceReply Reply);

private:
    void send(orvan::authentication::EAccountRequest kind, const QJsonObject& body);
    void showError(const QString& text);
    void setBusyCursor(bool busy);
    // Sets the dialog item's formDrawn at the first frame its window swaps
    // with the item shown; again for a new item or window.
    void awaitFormDrawn();
    void onStatusReply(const orvan::authentication::TAccountServiceReply& reply);
    void onEMailReply(const orvan::authentication::TAccountServiceReply& reply);
    void onPasswordReply(const orvan::authentication::TAccountServiceReply& reply);
    void onNameReply(const orvan::authentication::TAccountServiceReply& reply);
    void onSuggestionReply(const orvan::authentication::TAccountServiceReply& reply);
    void onCreationReply(const orvan::authentication::TAccountServiceReply& reply);
    void buildWorlds(const QJsonArray& worlds);
    // Selects the world of the list; a name outside it empties the selection.
    void selectWorld(const QString& name);
    const WorldData* findWorld(const QString& name) const;

    void setAccountEmail(const QString& value);
    void setEMailDataValid(bool value);
    void setAccountPassword(const QString& value);
    void setAccountPasswordRepeat(const QString& value);
    void setPasswordValid(bool value);
    void setPasswordStrength(const QString& value);
    void setPasswordStrengthColor(const QColor& value);
    void setCapsLock(bool value);
    void setTermsAccepted(bool value);
    void setCharacterName(const QString& value);
    void setCharacterNameValid(bool value);
    void setCharacterNameError(const QString& value);
    void setCharacterSexMale(bool value);
    void setRecommendedWorld(const QString& value);
    void setPasswordCriteria(const QJsonArray& value);
    void setSelectedWorld(const QString& value);
    void setAsyncStartPlayingInProgress(bool value);

    std::shared_ptr<orvan::authentication::IAccountCreationService> m_pService;
    std::unique_ptr<TMessageDialogController> m_pErrorDialog;
    std::unique_ptr<WorldSelectionModel> m_pWorldModel;
    std::unique_ptr<TWorldSelectionSortProxyModel> m_pProxyModel;
    QStringList m_WorldRegions{QStringLiteral("all")};
    std::map<QString, QStringList> m_PvPTypesByRegion{{QStringLiteral("all"), {QStringLiteral("all")}}};
    QSet<quint64> m_PendingRequests;
    std::map<quint64, std::function<void(bool)>> m_FirstStartChecks;
    QUrl m_RecaptchaV2ContentUrl;
    QUrl m_RecaptchaV3ContentUrl;
    QUrl m_ChallengeComponentUrl;
    QString m_LastErrorShown;
    std::function<bool()> m_CapsLockReader;

    bool m_bShowRecaptchaV2 = false;
    bool m_bRecaptchaDisabled = false;
    QString m_AccountEmail;
    bool m_bEMailDataValid = false;
    QString m_AccountPassword;
    QString m_AccountPasswordRepeat;
    bool m_bPasswordValid = false;
    QString m_PasswordStrength;
    QColor m_PasswordStrengthColor{QStringLiteral("black")};
    bool m_bCapsLock = false;
    bool m_bTermsAndServicesAccepted = false;
    QString m_CharacterName;
    // The player typed a name since the last suggestion was asked for: a
    // suggestion that arrives later leaves it alone.
    bool m_bCharacterNameTyped = false;
    bool m_bCharacterNameValid = false;
    QString m_CharacterNameError;
    QString m_EMailError;
    // Whether the pointer shows the wait for the status reply.
    bool m_bBusyCursor = false;
    // The dialog item's windowChanged, and the window's frameSwapped while
    // the form waits for its first frame.
    QMetaObject::Connection m_DialogWindowConnection;
    QMetaObject::Connection m_FormDrawnConnection;
    bool m_bCharacterSexMale = true;
    QString m_RecommendedWorld;
    QJsonArray m_PasswordCriteria;
    QString m_SelectedWorld;
    int m_SelectedWorldPlayersOnline = 0;
    QString m_SelectedWorldPvPType;
    QString m_SelectedWorldPvPTypeHelp;
    QString m_SelectedWorldRegion;
    QString m_SelectedWorldCreationDate;
    bool m_bSelectedWorldPremiumOnly = false;
    QString m_SelectedWorldTransferType;
    int m_SelectedWorldRegionFilterIndex = 0;
    int m_SelectedWorldPvPTypeFilterIndex = 0;
    bool m_bAsyncStartPlayingInProgress = false;
};

} // namespace orvan::gamewindow
