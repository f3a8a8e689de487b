// Holds the Qt connections one owner made, so that all of them can be cut at
// once: on a change of game session, a new session for a controller, or the
// owner's destruction.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace shared {

class TQtConnectionManager
{
public:
    TQtConnectionManager() = default;
    TQtConnectionManager(const TQtConnectionManager&) = delete;
    TQtConnectionManager& operator=(const TQtConnectionManager&) = delete;
    virtual ~TQtConnectionManager();

    void add(const QMetaObject::Connection& connection);
    void disconnectAll();
    [[nodiscard]] std::size_t size() const { return m_Connections.size(); }

private:
    std::vector<QMetaObject::Connection> m_Connections;
};

// Turns one or more signals into its own `signal()`, delivered
// later from the event loop and only once until `reset`. Deferral means a
// receiver may safely tear down the emitting object.
class TQtConnectionWrapper : public QObject
{
    Q_OBJECT

public:
    TQtConnectionWrapper();
    ~TQtConnectionWrapper() override;

    void makeDeferred();

    // A signal's arguments are dropped: a wrapper only counts emissions.
    template <typename TSender, typename... TArguments>
    void connect(const TSender* sender, void (TSender::*senderSignal)(TArguments...))
    {
        m_Connections.add(QObject::connect(sender, senderSignal, this, &TQtConnectionWrapper::onSignalEmitted));
    }

    void disconnectAll();
    void reset();
    // Drops a `signal()` scheduled but not delivered yet; neither
    // `disconnectAll` nor `reset` does.
    void cancelPending();

signals:
    void signal();

private slots:
    void onSignalEmitted();
    void onAsyncTimerTimeout();

private:
    int m_EmissionCount = 0;
    bool m_Once = false;
    std::unique_ptr<QTimer> m_pDeferralTimer;
    TQtConnectionManager m_Connections;
};

} // namespace shared
