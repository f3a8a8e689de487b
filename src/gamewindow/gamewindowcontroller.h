// The client's main screen: one QML item that shows either the start screen
// (login mask, hint, links, Caps Lock warning) or the game screen (the named
// places into which the client puts map window, chat, bars and sidebars).
// The controller switches the two, turns the start screen's clicks into
// signals for the client object or into game actions, keeps the login fields
// in the client options, and asks whether to keep a renderer chosen before a
// restart.
#pragma once

#include "config/clientoption.h"
#include "gamewindowbase/disconnectreactiontargets.h"
#include "news/eventcalendar.h"
#include "qmlservices/orvanenums.h"
#include "shared/hints.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
class TDownloadPool;
} // namespace shared

namespace orvan::game {
class TBoostedCreatureRequestUploader;
class TLiveInformationRequestUploader;
} // namespace orvan::game

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class TGameActionRouter;
}

namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::qmlcomponents {
class TRenderDriver;
}

namespace orvan::gamewindow {

class ICapsLockState;
class TMessageDialogController;
class TStatusBarController;

class TGameWindowController : public QObject, public IStartScreenHost
{
    Q_OBJECT
    Q_PROPERTY(QString dragonLogoSource READ dragonLogoSource CONSTANT)
    Q_PROPERTY(bool createAccountEnabled READ createAccountEnabled CONSTANT)
    Q_PROPERTY(QString gameWindowState READ gameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(QString hintAreaTitle READ hintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ hintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QString initialLoginEmail READ initialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(
        bool showEmailAsPlainText READ showEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY showEmailChanged)
    Q_PROPERTY(bool rememberEmail READ rememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    // The width the side action bars take beside the map, both sides
    // together, as the game screen lays them out.
    Q_PROPERTY(int leftAndRightStatusActionBarWidth READ leftAndRightStatusActionBarWidth WRITE
                   setLeftAndRightStatusActionBarWidth NOTIFY newLeftAndRightStatusActionBarWidth)
    Q_PROPERTY(int onlinePlayerCount READ onlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ twitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ twitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ youTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ youTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(bool anthemMuted READ anthemMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(int boostedCreatureRace READ boostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ boostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ boostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ boostedBossName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QObject* statusBarController READ statusBarControllerObject CONSTANT)
    Q_PROPERTY(bool statusBarVisible READ statusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleCurrent READ eventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleUpcoming READ eventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ newEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ eventsScheduleCurrentSeasonalTooltip NOTIFY
                   eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ eventsScheduleUpcomingSeasonalTooltip NOTIFY
                   eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentTooltip READ eventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingTooltip READ eventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(uint upperPaneHeight READ upperPaneHeight WRITE setUpperPaneHeight NOTIFY layoutChanged)
    Q_PROPERTY(uint lowerPaneHeight READ lowerPaneHeight WRITE setLowerPaneHeight NOTIFY layoutChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode resizingMode READ resizingMode WRITE
                   setResizingMode NOTIFY layoutChanged)
    Q_PROPERTY(QString operatingSystemWarningMessage READ operatingSystemWarningMessage CONSTANT)
    Q_PROPERTY(bool showCreateAccountOption READ showCreateAccountOption NOTIFY showCreateAccountOptionChanged)

public:
    inline static const QString ingameState = QStringLiteral("INGAME");
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/gamewindow.qml");

    // Publishes every game action (its own and the status bar's) through
    // publishGameAction, which the client connects to its router; the router
    // given here is for the target-selection controller of the game window.
    // The last argument is the Caps Lock reader; null takes the platform's.
    TGameWindowController(std::shared_ptr<orvan::game::TGameActionRouter> gameActionRouter,
                          std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
                          QQmlEngine* pEngine, std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                          QQuickItem* pParentItem,
                          std::shared_ptr<orvan::input::TEventFilterManager> eventFilterManager, const QUrl& hintsUrl,
                          const QUrl& clientWebServiceUrl, std::shared_ptr<QNetworkAccessManager> networkAccessManager,
                          std::shared_ptr<::shared::IClockService> clock,
                          std::shared_ptr<ICapsLockState> capsLockState = nullptr, QObject* pParent = nullptr);
    ~TGameWindowController() override;

    // The warning about the operating system lives with the client core
    // above this area; it hands in the check. Without one the text is empty.
    void setOperatingSystemWarningFunction(std::function<QString()> function);
    // Makes the boosted-creature and live-numbers uploaders over the cache
    // files and asks them at once when the start screen shows.
    void setWebCacheFiles(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles);
    void clearEventSchedule();

    // Builds the game window item under the parent item; throws what the
    // QML creation throws.
    void createGameWindow();
    void showKeepRendererDialog(int rendererIndex);
    void showStartScreen() override;
    void showGameScreen();

    // The client turns the account-creation offer on at first start.
    void setShowCreateAccountOption(bool show);

    QQuickItem* gameWindowItem() const { return m_pGameWindowItem; }
    // The item the frame slot polishes to keep frames coming; null when the
    // game window has none.
    orvan::qmlcomponents::TRenderDriver* renderDriver() const { return m_pRenderDriver; }
    QQuickItem* mapWindowPaneItem() const;
    QQuickItem* cooldownBarItem() const;
    QQuickItem* fpsLatencyIndicatorItem() const;
    QQuickItem* tutorialOverlayItem() const;
    // The width the action bars at the map's left and right take now, as
    // the game window last told it.
    int leftAndRightStatusActionBarWidth() const { return m_LeftAndRightStatusActionBarWidth; }
    void setLeftAndRightStatusActionBarWidth(int width);
    TStatusBarController* statusBarController() const { return m_pStatusBarController.get(); }
    // The open keep-renderer question; null when none.
    TMessageDialogController* keepRendererDialog() const { return m_pKeepRendererDialog; }
    QObject* dragAndDropController() const { return m_pDragAndDropController; }
    QObject* targetSelectionController() const { return m_pTargetSelectionController; }
    const std::shared_ptr<orvan::game::TLiveInformationRequestUploader>& liveInformationUploader() const
    {
        return m_pLiveInformationUploader;
    }

    QString dragonLogoSource() const;
    bool createAccountEnabled() const { return true; }
    QString gameWindowState() const { return m_GameWindowState; }
    QString hintAreaTitle() const { return m_HintAreaTitle; }
    QString hintAreaRichText() const { return m_HintAreaRichText; }
    QString initialLoginEmail() const;
    bool showEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool show);
    bool rememberEmail() const;
    void setRememberEmail(bool remember);
    bool isAuthenticated() const { return m_bIsAuthenticated; }
    int onlinePlayerCount() const;
    int twitchStreamCount() const;
    int twitchViewerCount() const;
    int youTubeStreamCount() const;
    int youTubeViewerCount() const;
    bool anthemMuted() const;
    bool musicMuted() const;
    int boostedCreatureRace() const;
    int boostedBossRace() const;
    QString boostedCreatureName() const;
    QString boostedBossName() const;
    QObject* statusBarControllerObject() const;
    bool statusBarVisible() const { return m_bStatusBarVisible; }
    bool isCapsLockActive() const { return m_bIsCapsLockActive; }
    QList<QObject*> eventsScheduleCurrent() const;
    QList<QObject*> eventsScheduleUpcoming() const;
    bool newEventToday() const;
    QString eventsScheduleCurrentSeasonalTooltip() const;
    QString eventsScheduleUpcomingSeasonalTooltip() const;
    QString eventsScheduleCurrentTooltip() const;
    QString eventsScheduleUpcomingTooltip() const;
    uint upperPaneHeight() const;
    void setUpperPaneHeight(uint height);
    uint lowerPaneHeight() const;
    void setLowerPaneHeight(uint height);
    orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode resizingMode() const;
    void setResizingMode(orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode mode);
    QString operatingSystemWarningMessage() const;
    bool showCreateAccountOption() const { return m_bShowCreateAccountOption; }

    // An empty text shows the default caption or body.
    void setHintAreaTitle(const QString& text);
    void setHintAreaRichText(const QString& text);

    Q_INVOKABLE void handleCreateNewAccount();
    Q_INVOKABLE void loginPressed(QString EMailAddress, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void muteAnthemPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void quenMarLogoPressed();
    Q_INVOKABLE void orvanLogoPressed();
    Q_INVOKABLE void twitchLogoPressed();
    Q_INVOKABLE void youTubeLogoPressed();
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void requestOpenCalendar();
    Q_INVOKABLE void goToLogin();
    Q_INVOKABLE void goToCreateNewAccount();

    // Re-reads Caps Lock on every key release while the start screen shows;
    // never consumes the event.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void authenticatedStateChanged();
    void liveInformationChanged();
    void anthemEnabledChanged();
    void statusBarVisibilityChanged();
    void isCapsLockActiveChanged();
    void eventScheduleChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void createAccountRequested();
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void boostedCreatureRaceChanged();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    void layoutChanged();
    void showCreateAccountOptionChanged();

public slots:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onClientOptionsChangedAfterShowGameWindows();
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onHintDownloadSuccess(QUrl Url, QByteArray Data);
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(orvan::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();
    // Rebuilds the start screen's event lists and tooltips.
    void onEventScheduleUpdated(std::vector<orvan::news::TEventInformation> EventList);
    // Every 6 s: the lists are built again once when the game day begins.
    void onEventsSchedulePreviewUpdateTimerTimeout();

private:
    QQuickItem* findGameWindowDescendant(const char* objectName) const;
    void readCapsLock();
    void setParentItemProperty(const char* name, const QVariant& value);
    void setWindowColor(const QColor& color);
    void publishSimpleAction(int type);
    void publish(std::shared_ptr<orvan::input::IGameAction> gameAction);
    // Building the game window: the drag-and-drop and the target-selection
    // controllers, both owned by the game window item.
    void createDragAndDropController();
    void createTargetSelectionController();

    std::shared_ptr<orvan::game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QQmlEngine* m_pEngine;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
    QString m_GameWindowState;
    TMessageDialogController* m_pKeepRendererDialog = nullptr;
    bool m_bIsAuthenticated = false;
    int m_LeftAndRightStatusActionBarWidth = 0;
    bool m_bStatusBarVisible = false;
    std::unique_ptr<TStatusBarController> m_pStatusBarController;
    QQuickItem* m_pGameWindowItem = nullptr;
    // The game window's "renderDriver" item; null before the window is built.
    orvan::qmlcomponents::TRenderDriver* m_pRenderDriver = nullptr;
    QString m_HintAreaTitle;
    QString m_HintAreaRichText;
    QUrl m_HintsUrl;
    std::unique_ptr<::shared::TDownloadPool> m_pHintsDownloadPool;
    std::vector<::shared::THint> m_HintsCache;
    // Seconds since the epoch; 64 bits so it does not overflow in 2038.
    qint64 m_LastHintsDownload = 0;
    QUrl m_ClientWebServiceUrl;
    std::shared_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_bIsCapsLockActive = false;
    // The start screen's events; the entry objects are owned here.
    orvan::news::EventList m_EventSchedule;
    orvan::news::TStartScreenSchedule m_StartScreenSchedule;
    QTimer m_EventScheduleCheckTimer;
    bool m_bBeforeGameDayStart = true;
    // The start screen's web numbers, made once the client hands over the
    // cache folder's files.
    std::shared_ptr<orvan::game::TBoostedCreatureRequestUploader> m_pBoostedCreatureUploader;
    std::shared_ptr<orvan::game::TLiveInformationRequestUploader> m_pLiveInformationUploader;
    bool m_bShowCreateAccountOption = false;
    std::shared_ptr<ICapsLockState> m_pCapsLockState;
    std::function<QString()> m_OperatingSystemWarning;
    QPointer<QObject> m_pDragAndDropController;
    QPointer<QObject> m_pTargetSelectionController;
    bool m_bEventFilterInstalled = false;
};

} // namespace orvan::gamewindow
