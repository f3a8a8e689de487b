// The application object: builds every process-wide service that exists
// before the client object (file-system helpers, configuration, options,
// download pool, instance marker, logging, renderer and Qt environment, QML
// engine, command line, crash handler), loads the client window, keeps its
// placement in the options, turns its close button into the client's quit
// flow and shuts everything down in a fixed order.
#pragma once

#include "config/clientoption.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

class QQmlEngine;

namespace orvan::config {
class TClientOptions;
class TOrvanConfig;
} // namespace orvan::config

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace shared {
class TDownloadPool;
}

namespace orvan::client {

class TFirstFrameReporter;
class TInstanceMarker;
class TPreventCloseEventFilter;
class TTerminationSignalNotifier;
class TTranslatorHolder;

// What a test or a demo run may set instead of the defaults.
struct TGameApplicationSettings
{
    // The base folder; the parent of the application's folder when empty.
    QString baseDirectory;
    // The supported-renderer mask instead of the probe (and of the
    // environment override).
    std::optional<quint32> supportedRendererMask;
    // The folder of the running-instance marker; the runtime folder when empty.
    QString instanceMarkerFolder;
};

class TGameApplication : public QApplication
{
    Q_OBJECT

public:
    inline static const QString clientWindowUrl = QStringLiteral("qrc:/qml/clientwindow.qml");
    inline static const QString placeholderObjectName = QStringLiteral("placeholder");
    inline static const QString clientWindowColor = QStringLiteral("#041020");
    static constexpr int clientWindowChangedReactionDelayMilliseconds = 50;
    // How long the window stays hidden at most while the start screen is
    // built.
    static constexpr int showMainWindowFallbackMilliseconds = 5000;

    // Throws when start-up cannot go on (missing base folder, marker, log or
    // crash-dump folder, external resources).
    TGameApplication(int& argc, char** argv);
    TGameApplication(int& argc, char** argv, const TGameApplicationSettings& settings);
    ~TGameApplication() override;

    // Loads and shows the client window and starts the client object.
    // Throws std::runtime_error when the window's QML has errors.
    void run();

    [[nodiscard]] QQuickWindow* mainWindow() const { return m_pMainWindow.get(); }
    [[nodiscard]] QQuickItem* placeholder() const { return m_pPlaceholder; }
    [[nodiscard]] QQmlEngine* qmlEngine() const { return m_pQmlEngine.get(); }
    // The client object (a TGameClient) once run has started it.
    [[nodiscard]] QObject* gameClient() const { return m_pGameClient.data(); }
    [[nodiscard]] std::shared_ptr<orvan::config::TOrvanConfig> config() const { return m_pConfig; }
    [[nodiscard]] std::shared_ptr<orvan::config::TClientOptions> clientOptions() const { return m_pClientOptions; }
    [[nodiscard]] TPreventCloseEventFilter* preventCloseEventFilter() const { return m_pPreventCloseEventFilter; }
    [[nodiscard]] const QList<QString>& queuedErrorMessages() const { return m_QueuedErrorMessages; }
    [[nodiscard]] bool isFirstStart() const { return m_bFirstStart; }
    [[nodiscard]] bool isPackageUpToDate() const { return m_bPackageIsUpToDate; }
    [[nodiscard]] bool hasCreatedInstanceMarker() const;

public slots:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);

private slots:
    void onClientPluginReadyToClose();
    // Makes the window visible (once), raises and activates it.
    void showMainWindow();
    void onRequestClose();
    // SIGTERM, SIGINT or SIGHUP: the close that the exit button takes once
    // the player has confirmed it, without asking.
    void onTerminationRequested(int SignalNumber);
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(size_t NewNumber);
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);
    // The window's smallest width follows the open sidebars and its screen.
    void followScreenOfClientWindow();
    void updateClientWindowMinimumWidth();

private:
    // The start-up steps that must come before the QApplication base is built
    // (the renderer's application attributes); hands argc on to that base.
    static int& prepareBeforeApplication(int& argc, char** argv, const TGameApplicationSettings& settings);

    void setupClientWindow(qint32 startMode);
    void applyClientWindowOptions();
    void startGameClient(qint32 startMode);
    void chooseAndApplyRenderer(const TGameApplicationSettings& settings);
    // The one way the QML side goes, whether the event loop ended or never
    // ran: the client object, whose controllers the pages read, then the
    // engine, which ends every binding, then the window with the items.
    void releaseQml();

    // The client object, once it exists; until then the close and error
    // paths behave as if it had agreed at once.
    QPointer<QObject> m_pGameClient;
    std::unique_ptr<QQmlEngine> m_pQmlEngine;
    std::unique_ptr<QQuickWindow> m_pMainWindow;
    QPointer<QQuickItem> m_pPlaceholder;
    QMetaObject::Connection m_ScreenGeometryConnection;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pOrvanFileSystemHelper;
    std::shared_ptr<orvan::config::TOrvanConfig> m_pConfig;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::unique_ptr<TTranslatorHolder> m_pTranslatorHolder;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    TPreventCloseEventFilter* m_pPreventCloseEventFilter = nullptr;
    TFirstFrameReporter* m_pFirstFrameReporter = nullptr;
    TTerminationSignalNotifier* m_pTerminationSignalNotifier = nullptr;
    // Set once the client has agreed to close.
    bool m_bClosing = false;
    // Shows the window when the start screen has not come by then.
    QTimer m_ShowMainWindowFallbackTimer;
    qint32 m_StartMode = 0;
    bool m_bPackageIsUpToDate = false;
    QList<QString> m_QueuedErrorMessages;
    QTimer m_ClientWindowChangedReactionTimer;
    bool m_bFirstStart = false;
    std::unique_ptr<TInstanceMarker> m_pInstanceMarker;
    // Set while the window's own placement is being stored, which must not
    // be applied to the window again.
    bool m_bStoringClientWindowOptions = false;
    std::string m_InstanceMarkerName;
};

} // namespace orvan::client
