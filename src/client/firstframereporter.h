// Logs when the window swaps its first frame and its first frame that holds
// the start screen: the start-up benchmark (bench/client/startup.py) waits
// for these lines, and a slow start shows in the log where it went.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <atomic>

namespace orvan::client {

class TFirstFrameReporter : public QObject
{
    Q_OBJECT

public:
    static constexpr char firstFrameText[] = "First frame swapped";
    static constexpr char firstStartScreenFrameText[] = "First frame with the start screen swapped";

    // Counts from now; the window is watched until both lines are logged.
    explicit TFirstFrameReporter(QQuickWindow* pWindow, QObject* pParent = nullptr);

    // Called on the GUI thread once the start screen's items are in the
    // window: the next synchronised frame holds them.
    void startScreenShown();

private:
    // Both run on the render thread (or on the GUI thread under the basic
    // render loop) while the GUI thread waits or is the caller.
    void onAfterSynchronizing();
    void onFrameSwapped();

    QPointer<QQuickWindow> m_pWindow;
    QElapsedTimer m_SinceCreation;
    std::atomic<bool> m_bFirstFrameLogged{false};
    std::atomic<bool> m_bStartScreenShown{false};
    std::atomic<bool> m_bStartScreenSynchronized{false};
    std::atomic<bool> m_bStartScreenFrameLogged{false};
};

} // namespace orvan::client
