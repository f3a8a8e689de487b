/*
 * Collects connection handles for cutting together, and builds on that a wrapper that merges
 * signals into one. An emission passes the counter, then starts a zero-interval timer whose
 * timeout emits the wrapper's own signal.
 */
#include "shared/qtconnection/qtconnectionmanager.h"

namespace shared {

TQtConnectionManager::~TQtConnectionManager()
{
    disconnectAll();
}

void TQtConnectionManager::add(const QMetaObject::Connection& connection)
{
    m_Connections.push_back(connection);
}

void TQtConnectionManager::disconnectAll()
{
    // A connection whose sender or receiver is gone is already invalid;
    // disconnecting it is a harmless no-op.
    for (const auto& connection : m_Connections)
        QObject::disconnect(connection);
    m_Connections.clear();
}

TQtConnectionWrapper::TQtConnectionWrapper()
{
    makeDeferred();
    m_Once = true;
}

TQtConnectionWrapper::~TQtConnectionWrapper()
{
    // Cut before the timer goes, so that no emission can arrive while it is being destroyed.
    m_Connections.disconnectAll();
    m_pDeferralTimer.reset();
}

void TQtConnectionWrapper::makeDeferred()
{
    if (m_pDeferralTimer)
        return;
    m_pDeferralTimer = std::make_unique<QTimer>();
    m_pDeferralTimer->setSingleShot(true);
    // Zero still waits for the event loop; it does not fire inside start().
    m_pDeferralTimer->setInterval(0);
    QObject::connect(m_pDeferralTimer.get(), &QTimer::timeout, this, &TQtConnectionWrapper::onAsyncTimerTimeout);
}

void TQtConnectionWrapper::disconnectAll()
{
    m_Connections.disconnectAll();
}

void TQtConnectionWrapper::reset()
{
    m_EmissionCount = 0;
}

void TQtConnectionWrapper::cancelPending()
{
    if (m_pDeferralTimer)
        m_pDeferralTimer->stop();
}

void TQtConnectionWrapper::onSignalEmitted()
{
    // Dropped emissions count too: of three in a row only the first sees 0 and goes on.
    const int previous = m_EmissionCount++;
    if (m_Once && previous != 0)
        return;
    if (m_pDeferralTimer) {
        // After a reset, a new emission restarts a timer still pending, so both end in one
        // signal().
        m_pDeferralTimer->start();
        return;
    }
    emit signal();
}

void TQtConnectionWrapper::onAsyncTimerTimeout()
{
    emit signal();
}

} // namespace shared
