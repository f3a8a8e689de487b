// Turns the signals that ask a process to end (SIGTERM from a desktop logout
// or a service stop, SIGINT from Ctrl+C, SIGHUP from a closed terminal) into
// a Qt signal on the thread that made the notifier, so that the client can
// close in order and save what its close saves. The signal handler only
// writes a byte into a pipe that the event loop reads; it also gives the
// three signals back their default action, so that a second one, while the
// first is being answered, ends the process at once.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvan::client {

class TTerminationSignalNotifier : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers. A signal that the process was started with
    // ignored (nohup, a background job) stays ignored. Only one notifier
    // may exist at a time; a second one installs nothing.
    explicit TTerminationSignalNotifier(QObject* pParent = nullptr);
    // Puts back the actions the signals had before.
    ~TTerminationSignalNotifier() override;

    TTerminationSignalNotifier(const TTerminationSignalNotifier&) = delete;
    TTerminationSignalNotifier& operator=(const TTerminationSignalNotifier&) = delete;

    [[nodiscard]] bool isInstalled() const { return m_bInstalled; }
    // "SIGTERM", "SIGINT", "SIGHUP", or the number for any other.
    [[nodiscard]] static QString signalName(int SignalNumber);

signals:
    // Once per run: the handlers are gone after the first signal.
    void terminationRequested(int SignalNumber);

private slots:
    void onSignalByteReadable();

private:
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bInstalled = false;
};

} // namespace orvan::client
