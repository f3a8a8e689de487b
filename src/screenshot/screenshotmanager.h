// Takes the screenshots: on the hotkey, on game events that the server or the
// client's analysers announce (each kind switched by a client option) and,
// with the backlog option on, about once a second into a backlog of the last
// five pictures, which an event screenshot is saved with.
//
// Grabbing, the outstanding grabs, the backlog and the option checks belong
// to the GUI thread. The PNG files are encoded and written on Qt's global
// thread pool; that save task emits publishGameAction from its pool thread,
// so receivers connect with a context object on the GUI thread.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <boost/circular_buffer.hpp>

#include <QImage>

#include <atomic>
#include <forward_list>
#include <memory>
#include <vector>

class QQuickItem;
class QQuickItemGrabResult;

namespace shared {
class IClockService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::screenshot {

class TOutstandingScreenshot;

class TScreenshotManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int backlogCapacity = 5;
    static constexpr int backlogIntervalMilliseconds = 997;

    // The game-world item is the descendant QQuickItem named "mapWindow" of
    // the object tree; without one the whole root item is grabbed.
    TScreenshotManager(std::shared_ptr<config::TClientOptions> pClientOptions,
                       std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                       std::shared_ptr<::shared::IClockService> pClock, QQuickItem* pRootItem, QObject* pObjectTree);
    // Waits for the save tasks still running: they emit through this object.
    ~TScreenshotManager() override;

    // The hand-over to a new session (or to none): stops the backlog timer,
    // empties the backlog, drops a pending backlog request and keeps the
    // session. The caller starts the timer again with
    // startBacklogTimerIfEnabled.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void startBacklogTimerIfEnabled();

    // For a frame-swapped slot on any thread (the render thread of a threaded
    // render loop): when a kind is pending, queues the grab to this object's
    // thread, or takes it at once when already there. Returns whether a grab
    // was taken or queued.
    bool requestScreenshotIfEventIsWaiting();

    // Whether the kind is enabled: the event kinds need option 117 and their
    // own option; every other kind is always allowed.
    bool isScreenshotAllowed(int kind) const;

    // For tests and logs.
    int getPendingEventKind() const { return m_PendingEventKind.load(); }
    int getBacklogSize() const { return static_cast<int>(m_Backlog.size()); }
    bool isBacklogTimerActive() const { return m_BacklogTimer.isActive(); }
    int getOutstandingScreenshotCount() const;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onScreenshotMangerOptionsChanged();
    // After every presented frame, on the GUI thread. Returns whether a
    // pending screenshot was handled (grabbed, or dropped without a grab).
    bool takeScreenshotIfEventIsWainting();

private slots:
    void processReadyScreenshot(uint screenshotId);
    void onBacklockUpdateTriggered();

private:
    struct TSaveJob;

    bool takePendingScreenshot();
    void startSaveTask(QVector<QImage> pictures, const QString& eventName);
    QString currentPlayerName() const;
    void dropPendingBacklogRequest();
    bool isBacklogOptionSet() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QPointer<QQuickItem> m_pRootItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    QSharedPointer<QQuickItemGrabResult> m_pGrabResult;
    // Newest first.
    std::forward_list<std::unique_ptr<TOutstandingScreenshot>> m_OutstandingScreenshots;
    // 0 when none. Written on the GUI thread only; atomic so that a render
    // thread can see whether a grab is worth queuing.
    std::atomic<int> m_PendingEventKind{0};
    QTimer m_BacklogTimer;
    boost::circular_buffer<QImage> m_Backlog{static_cast<std::size_t>(backlogCapacity)};
    std::shared_ptr<game::IGameSession> m_pGameSession;

    // At most one grab queued from another thread at a time.
    std::atomic<bool> m_GrabQueued{false};
    std::vector<QFuture<void>> m_SaveTasks;
};

} // namespace orvan::screenshot
