/*
 * Runs the connection to one game server over several links, normally a primary and a secondary
 * address. TDualConnectionUrlInfo keeps the retry state of each address, TDualConnectionInfo hands
 * out the links, and TGameserverDualConnection joins them. Lost links are only noted when their
 * signals arrive; checkForStateChange later schedules the retries, decides whether the connection
 * has ended and opens the next link. Outgoing packets go through preparePacket, which sets target
 * and number, before sendPacket distributes them.
 */
#include "network/gameserverdualconnection.h"
#include "network/worldaddress.h"

#include "config/clientoptions.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/networklogging.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <QPointer>

#include <algorithm>

namespace orvan::network {

// ---------------------------------------------------------------------------
// TDualConnectionUrlInfo

TDualConnectionUrlInfo::TDualConnectionUrlInfo(const QUrl& primaryUrl, const QUrl& secondaryUrl)
{
    m_Urls[primaryUrl].m_Primary = true;
    // Equal addresses give one entry, and it is not the primary one.
    m_Urls[secondaryUrl].m_Primary = false;
}

TDualConnectionUrlInfo::TDualConnectionUrlInfo(const QString& primaryHost, qint32 primaryPort,
                                               const QString& secondaryHost, qint32 secondaryPort)
    : TDualConnectionUrlInfo(QUrl(worldAddressUrlText(primaryHost, primaryPort), QUrl::TolerantMode),
                             QUrl(worldAddressUrlText(secondaryHost, secondaryPort), QUrl::TolerantMode))
{
    const QString primaryProblem = worldAddressProblem(primaryHost, primaryPort);
    const QString secondaryProblem = worldAddressProblem(secondaryHost, secondaryPort);
    // Only when both addresses are unusable is the whole connection refused, with the primary's
    // problem as the reason. The entries then keep no problem of their own, so the refusal has to
    // be asked for first.
    if (!primaryProblem.isEmpty() && !secondaryProblem.isEmpty()) {
        m_Refusal = primaryProblem;
        return;
    }
    // With one bad address its entry carries the problem, which makes getNextUrl pass over it
    // while the other one is used normally.
    for (auto& [url, state] : m_Urls)
        state.m_Problem = state.m_Primary ? primaryProblem : secondaryProblem;
}

TDualConnectionUrlInfo::~TDualConnectionUrlInfo() = default;

void TDualConnectionUrlInfo::markSuccessful(const QUrl& url, qint64 time)
{
    const auto it = m_Urls.find(url);
    if (it == m_Urls.end())
        return;
    // Clearing the count makes the next failure start again from the shortest delay and takes the
    // earlier failures out of the total that decides about the end.
    it->second.m_FailureCount = 0;
    it->second.m_NextAttemptTime = time;
}

void TDualConnectionUrlInfo::resetRetryTimes(qint64 now)
{
    // The protected address is tried first; the other one just after it.
    for (auto& [url, state] : m_Urls)
        state.m_NextAttemptTime = state.m_Primary ? now : now + 1;
}

// Returns the first address, in the map's order of URLs, that is unconnected, due and without a
// problem; an empty URL means there is none now. The order does not favour the primary, so its
// precedence comes only from the times: after a reset at 5000 it is due at 5000 and the other at
// 5001, and a call with 5000 can return only the primary.
QUrl TDualConnectionUrlInfo::getNextUrl(qint64 now) const
{
    for (const auto& [url, state] : m_Urls)
        if (!state.m_Connected && state.m_NextAttemptTime <= now && state.m_Problem.isEmpty())
            return url;
    return QUrl();
}

// The packet target bits double as the mask, so the cast needs EConnectionsUsed to use the same
// bits. The mask reflects the marks on the addresses and not the links themselves.
EConnectionsUsed TDualConnectionUrlInfo::getConnectedMask() const
{
    quint32 mask = 0;
    for (const auto& [url, state] : m_Urls)
        if (state.m_Connected)
            mask |= state.m_Primary ? PacketTargetPrimary : PacketTargetSecondary;
    return static_cast<EConnectionsUsed>(mask);
}

quint32 TDualConnectionUrlInfo::getTotalFailureCount() const
{
    quint32 total = 0;
    for (const auto& [url, state] : m_Urls)
        total += state.m_FailureCount;
    return total;
}

bool TDualConnectionUrlInfo::isPrimary(const QUrl& url) const
{
    // An unknown address counts as not primary, so callers treat its link as the secondary one.
    const auto it = m_Urls.find(url);
    return it != m_Urls.end() && it->second.m_Primary;
}

void TDualConnectionUrlInfo::markConnected(const QUrl& url)
{
    const auto it = m_Urls.find(url);
    if (it != m_Urls.end())
        it->second.m_Connected = true;
}

void TDualConnectionUrlInfo::scheduleRetry(const QUrl& url, qint64 now, bool backOff)
{
    const auto it = m_Urls.find(url);
    if (it == m_Urls.end())
        return;
    TUrlState& state = it->second;
    // The delay uses the count from before this failure: the first gives 1000 << 0 = 1000 ms, the
    // second 2000, the third 4000, until maximumBackOffExponent caps the shift. Without back-off
    // the address is due again at once.
    const quint32 failuresBefore = state.m_FailureCount;
    ++state.m_FailureCount;
    const qint64 delay = backOff ? qint64(1000) << std::min(failuresBefore, maximumBackOffExponent) : 0;
    state.m_NextAttemptTime = now + delay;
    // Frees the address for getNextUrl and takes its bit out of the connected mask.
    state.m_Connected = false;
}

// ---------------------------------------------------------------------------
// TDualConnectionInfo

TDualConnectionInfo::TDualConnectionInfo(TConnections connections)
    : m_Connections(std::move(connections))
{
}

TDualConnectionInfo::~TDualConnectionInfo() = default;

std::shared_ptr<TGameserverNetworkPacketConnection> TDualConnectionInfo::getFreeConnection() const
{
    // A link that is still on its way through the login holds back the ones
    // after it, so that links are opened one at a time in list order.
    std::shared_ptr<TGameserverNetworkPacketConnection> pFree;
    // The search goes on only until a link in login, so just the links before that one can be
    // returned. If the first is connecting, the result is null; if the first is established and
    // the second idle, it is the second.
    for (const auto& pConnection : m_Connections) {
        const qint32 state = pConnection->getConnectionState();
        if (state == PacketConnectionConnecting || state == PacketConnectionLoginSent)
            break;
        if (!pFree && pConnection->isUnconnected())
            pFree = pConnection;
    }
    return pFree;
}

quint32 TDualConnectionInfo::getConnectedCount() const
{
    // Counts by the links' own state, which can differ for a while from the marks on the
    // addresses: those follow only when the links' signals have been handled.
    return static_cast<quint32>(std::count_if(m_Connections.begin(), m_Connections.end(),
                                              [](const auto& pConnection) { return pConnection->isConnected(); }));
}

const TDualConnectionInfo::TConnections& TDualConnectionInfo::getConnections() const
{
    return m_Connections;
}

// ---------------------------------------------------------------------------
// TGameserverDualConnection

TGameserverDualConnection::TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> pConnectionInfo,
                                                     std::shared_ptr<::shared::IClockService> pClock,
                                                     std::shared_ptr<orvan::config::TClientOptions> pClientOptions)
    : m_pClock(std::move(pClock))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConnectionInfo(std::move(pConnectionInfo))
{
    registerNetworkMetaTypes();
    if (m_pClientOptions) {
        // optionChanged reports later changes only, so the present value is read here. No
        // addresses are set yet, so this call stores the option and closes nothing.
        onOptimizeConnectionStabilityOptionChanged();
        m_ConnectionManager.add(connect(m_pClientOptions.get(), &orvan::config::TClientOptions::optionChanged, this,
                                        [this](orvan::config::EClientOption option) {
                                            if (option == orvan::config::connectionStabilityOptimizationEnabled)
                                                onOptimizeConnectionStabilityOptionChanged();
                                        }));
    }
    if (!m_pConnectionInfo)
        return;
    for (const TPacketConnectionPointer& pConnection : m_pConnectionInfo->getConnections()) {
        TGameserverNetworkPacketConnection* pSender = pConnection.get();
        // The lambdas hold a weak reference: the links must not keep each
        // other alive through this object.
        std::weak_ptr<TGameserverNetworkPacketConnection> pWeak = pConnection;
        m_ConnectionManager.add(connect(pSender, &TGameserverNetworkPacketConnection::connected, this, [this, pWeak] {
            if (auto p = pWeak.lock())
                onGameserverNetworkPacketConnectionConnected(p);
        }));
        m_ConnectionManager.add(
            connect(pSender, &TGameserverNetworkPacketConnection::disconnected, this, [this, pWeak] {
                if (auto p = pWeak.lock())
                    onGameserverNetworkPacketConnectionDisconnected(p);
            }));
        m_ConnectionManager.add(
            connect(pSender, &TGameserverNetworkPacketConnection::error, this, [this, pWeak](QString text) {
                if (auto p = pWeak.lock())
                    onGameserverNetworkPacketConnectionError(p, text);
            }));
        m_ConnectionManager.add(connect(pSender, &TGameserverNetworkPacketConnection::packetReceived, this,
                                        [this, pWeak](TGameserverNetworkPacket packet) {
                                            if (auto p = pWeak.lock())
                                                onGameserverNetworkPacketReceived(p, packet);
                                        }));
    }
}

TGameserverDualConnection::~TGameserverDualConnection()
{
    // The links are shared and may outlive this object. QObject's own destructor would cut the
    // signals only after the members are gone, so they are cut here first.
    m_ConnectionManager.disconnectAll();
}

qint64 TGameserverDualConnection::now() const
{
    return m_pClock ? m_pClock->getMilliseconds() : 0;
}

void TGameserverDualConnection::connectToGameserver(std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo,
                                                    const QString& worldName)
{
    m_pUrlInfo = std::move(pUrlInfo);
    m_WorldName = worldName;
    // The check comes before any retry times are set, so a refused connection makes no attempt at
    // all.
    if (const QString reason = unusableAddressesReason(); !reason.isEmpty()) {
        refuseUnusableAddresses(reason);
        return;
    }
    if (m_pUrlInfo) {
        // Reached with at least one usable address; the other one, if it has a problem, is logged
        // once here and then silently skipped.
        for (const auto& [url, state] : m_pUrlInfo->getUrls())
            if (!state.m_Problem.isEmpty())
                qCWarning(lcGameserverDualConnection).noquote()
                    << QStringLiteral("Not tried for gameserver %1: %2").arg(m_WorldName, state.m_Problem);
        m_pUrlInfo->resetRetryTimes(now());
    }
    tryConnect();
}

// Gives a reason only if no address can be used; an empty string means go ahead. Missing or empty
// address info also gives an empty string, as there is nothing to refuse, and tryConnect then
// finds nothing to open.
QString TGameserverDualConnection::unusableAddressesReason() const
{
    if (!m_pUrlInfo || m_pUrlInfo->getUrls().empty())
        return QString();
    if (!m_pUrlInfo->refusal().isEmpty())
        return m_pUrlInfo->refusal();
    QString reason;
    for (const auto& [url, state] : m_pUrlInfo->getUrls()) {
        // Addresses handed over directly as URLs carry no recorded problem, so they are checked
        // here. The first usable one settles the matter.
        const QString refusal = state.m_Problem.isEmpty() ? worldUrlProblem(url) : state.m_Problem;
        if (refusal.isEmpty())
            return QString();
        // The protected address names the reason: it is the one tried first.
        if (reason.isEmpty() || state.m_Primary)
            reason = refusal;
    }
    return reason;
}

void TGameserverDualConnection::refuseUnusableAddresses(const QString& reason)
{
    // Such an address never connects, however often it is tried: the
    // connection ends before any attempt, and says so once.
    qCWarning(lcGameserverDualConnection).noquote()
        << QStringLiteral("No connection to gameserver %1 is attempted: %2").arg(m_WorldName, reason);
    // m_Stopped keeps tryConnect from opening a link later, and m_EndReported keeps reportEnd and
    // failConnection from announcing the end a second time.
    m_Stopped = true;
    m_EndReported = true;
    // From the event loop, as a refused link reports: the session's owner
    // has finished starting it by then.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            ::shared::runLoggingExceptions(lcGameserverDualConnection, "the refusal of the world's addresses", [&] {
                // A receiver of connectionImpossible may delete this object, so the guard is
                // checked before the next signal is sent.
                QPointer<TGameserverDualConnection> pSelf(this);
                emit connectionImpossible(reason);
                if (pSelf)
                    emit disconnected();
            });
        },
        Qt::QueuedConnection);
}

// Opens at most one link per call and does nothing unless all conditions hold, so it may be called
// at any time. A stopped connection stays stopped.
void TGameserverDualConnection::tryConnect()
{
    if (m_Stopped || !m_pUrlInfo || !m_pConnectionInfo)
        return;
    // Once an address is in use, another link is opened only with the stability option on and
    // after allowSecondaryConnection was called.
    if (getConnectionsUsed() != EConnectionsUsed::None && !(m_OptimizeConnectionStability && m_SecondaryAllowed))
        return;
    // The check above relies on the marks on the addresses. This one asks the links, and so also
    // holds for an open link whose address is not marked yet.
    if (!m_OptimizeConnectionStability && m_pConnectionInfo->getConnectedCount() == 1)
        return;
    const QUrl url = m_pUrlInfo->getNextUrl(now());
    if (url.isEmpty())
        return;
    const TPacketConnectionPointer pConnection = m_pConnectionInfo->getFreeConnection();
    if (!pConnection)
        return;
    qCInfo(lcGameserverDualConnection).noquote()
        << QStringLiteral("Request connection to gameserver %1 %2").arg(url.toString(), m_WorldName);
    pConnection->connectToGameserver(url, m_WorldName);
}

// Lost links are handled first, so their addresses have new retry times and the links can be used
// again before the next attempt. No timer is started for those times, so delayed retries depend on
// this being called repeatedly.
void TGameserverDualConnection::checkForStateChange()
{
    processDisconnectEvents();
    if (!m_Stopped)
        tryConnect();
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionConnected(TPacketConnectionPointer pConnection)
{
    // From now on, losing the last link ends the connection at once instead of leaving room for
    // another attempt.
    m_EverConnected = true;
    if (m_pUrlInfo)
        m_pUrlInfo->markConnected(pConnection->getUrl());
    // The first open link is announced as connected; a link that completes the list is announced
    // as secondary, also when it returns after a loss. In a list of one link the first case
    // applies. The address was marked above so that connectionsUsedChanged carries the new mask.
    const quint32 connectedCount = m_pConnectionInfo->getConnectedCount();
    QPointer<TGameserverDualConnection> pSelf(this);
    if (connectedCount == 1)
        emit connected(pConnection->getUrl());
    else if (connectedCount == m_pConnectionInfo->getConnections().size())
        emit secondaryConnected(pConnection->getUrl());
    if (pSelf)
        emit connectionsUsedChanged(getConnectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionError(TPacketConnectionPointer pConnection,
                                                                         QString ErrorDescription)
{
    // Overwrites an empty text left by an earlier disconnect. Each link has one entry, so a loss
    // reported by both signals counts as one failure, whichever comes first.
    m_PendingDisconnects[pConnection] = ErrorDescription;
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionDisconnected(TPacketConnectionPointer pConnection)
{
    // An error reported earlier for the same link keeps its text.
    m_PendingDisconnects.emplace(pConnection, QString());
}

void TGameserverDualConnection::processDisconnectEvents()
{
    if (m_PendingDisconnects.empty())
        return;
    // Taken out first: a receiver of the signals below may report new events.
    std::map<TPacketConnectionPointer, QString> pending;
    pending.swap(m_PendingDisconnects);
    // The reason given to failConnection is the starting value; a text reported by a link replaces
    // it, and the last non-empty one wins.
    QString reason = m_FailureReason;
    for (const auto& [pConnection, text] : pending) {
        if (!text.isEmpty())
            reason = text;
        if (m_ServerCloseExpected)
            qCInfo(lcGameserverDualConnection).noquote()
                << QStringLiteral("Connection to gameserver %1 %2 was closed after the logout")
                       .arg(pConnection->getUrl().toString(), m_WorldName);
        else
            qCInfo(lcGameserverDualConnection).noquote()
                << QStringLiteral("Connection to gameserver %1 %2 was disconnected (%3)")
                       .arg(pConnection->getUrl().toString(), m_WorldName, reason);
        // Done for each lost link before the failures are added up below, so the decision includes
        // these losses.
        if (m_pUrlInfo)
            m_pUrlInfo->scheduleRetry(pConnection->getUrl(), now(), true);
    }
    QPointer<TGameserverDualConnection> pSelf(this);
    const quint32 failures = m_pUrlInfo ? m_pUrlInfo->getTotalFailureCount() : 0;
    // Before any success, one failure is not the end: the primary fails, the total is 1 and the
    // other address gets its turn; if that fails too, the total is 2 and the connection ends. A
    // single usable address gets a second try after its delay in the same way.
    if (m_pConnectionInfo->getConnectedCount() == 0 && (failures > 1 || m_EverConnected)) {
        m_Stopped = true;
        reportEnd(reason);
    }
    if (pSelf)
        emit connectionsUsedChanged(getConnectionsUsed());
}

void TGameserverDualConnection::reportEnd(const QString& reason)
{
    if (m_EndReported)
        return;
    // Set before the signals, so a receiver that calls failConnection from within them does not
    // cause a second report.
    m_EndReported = true;
    QPointer<TGameserverDualConnection> pSelf(this);
    // An end without a reason sends only disconnected.
    if (!reason.isEmpty())
        emit error(reason);
    if (pSelf)
        emit disconnected();
}

// Ends the connection from this side. The reason is stored first because closing the links can
// produce disconnect events that processDisconnectEvents handles later, and these then carry it in
// the log. They do not report the end again.
void TGameserverDualConnection::failConnection(const QString& reason)
{
    if (m_EndReported)
        return;
    qCWarning(lcGameserverDualConnection).noquote() << "Connection to gameserver ended:" << reason;
    m_FailureReason = reason;
    stop();
    reportEnd(reason);
}

void TGameserverDualConnection::onGameserverNetworkPacketReceived(TPacketConnectionPointer pConnection,
                                                                  TGameserverNetworkPacket NetworkPacket)
{
    const QUrl url = pConnection->getUrl();
    // Only an encrypted packet clears the address's failures; an open link or a plain packet is
    // not enough.
    if (NetworkPacket.m_EncryptionState == EncryptionStateEncrypted && m_pUrlInfo)
        m_pUrlInfo->markSuccessful(url, now());
    // The packet is copied to mark which link it came by, so receivers can tell the two apart.
    TGameserverNetworkPacket packet = NetworkPacket;
    const bool primary = m_pUrlInfo && m_pUrlInfo->isPrimary(url);
    packet.m_ConnectionType = primary ? EConnectionType::Primary : EConnectionType::Secondary;
    emit packetReceived(packet);
}

void TGameserverDualConnection::preparePacket(TGameserverNetworkPacket& packet)
{
    // Has to run before the numbering below, since a login aimed at one link must get number 0.
    if (packet.m_EncryptionState == EncryptionStateUnknown || packet.m_EncryptionState == EncryptionStatePlain) {
        // A login goes out on the link that has just been opened.
        for (const TPacketConnectionPointer& pConnection : m_pConnectionInfo->getConnections()) {
            // A link that is open while its state is still connecting is the one waiting for its
            // login. If none is, the target stays as the caller set it.
            if (pConnection->isConnected() && pConnection->getConnectionState() == PacketConnectionConnecting) {
                const bool primary = m_pUrlInfo && m_pUrlInfo->isPrimary(pConnection->getUrl());
                packet.m_Target = primary ? PacketTargetPrimary : PacketTargetSecondary;
                break;
            }
        }
    }
    // Only packets that travel over both links are numbered, so that the
    // server can drop the second copy.
    if (packet.m_Target == PacketTargetBoth)
        packet.m_SequenceNumber = m_NextSequenceNumber++;
    else
        packet.m_SequenceNumber = 0;
}

// Sends the packet on each open link that fits both its encryption and its target, so one for both
// targets goes out once per such link. A packet that fits no link is not kept for later.
void TGameserverDualConnection::sendPacket(const TGameserverNetworkPacket& packet)
{
    if (!m_pConnectionInfo)
        return;
    for (const TPacketConnectionPointer& pConnection : m_pConnectionInfo->getConnections()) {
        // Unknown and plain packets can go out before a session exists; encrypted ones need an
        // established session on that very link, so a second link still in login is left out.
        const bool eligible = packet.m_EncryptionState == EncryptionStateUnknown ||
                              packet.m_EncryptionState == EncryptionStatePlain ||
                              (packet.m_EncryptionState == EncryptionStateEncrypted &&
                               pConnection->getConnectionState() == PacketConnectionSessionEstablished);
        if (!eligible || !pConnection->isConnected())
            continue;
        const bool primary = m_pUrlInfo && m_pUrlInfo->isPrimary(pConnection->getUrl());
        if (packet.m_Target == PacketTargetBoth || (packet.m_Target == PacketTargetPrimary && primary) ||
            (packet.m_Target == PacketTargetSecondary && !primary))
            pConnection->sendPacket(packet);
    }
}

void TGameserverDualConnection::stop()
{
    // Set before the links are closed, so that no later checkForStateChange opens them again. The
    // end is not announced here; that is left to failConnection or to the handling of the
    // disconnect events.
    m_Stopped = true;
    if (!m_pConnectionInfo)
        return;
    for (const TPacketConnectionPointer& pConnection : m_pConnectionInfo->getConnections())
        pConnection->disconnectFromGameserver();
}

void TGameserverDualConnection::expectServerClose()
{
    // Changes only the log text for closed links; retries and the decision about the end stay the
    // same.
    m_ServerCloseExpected = true;
}

void TGameserverDualConnection::allowSecondaryConnection()
{
    // Has an effect only with the stability option on. The attempt follows at once if the other
    // address is due and a link is free; otherwise checkForStateChange makes it later.
    m_SecondaryAllowed = true;
    tryConnect();
}

void TGameserverDualConnection::processPendingData()
{
    if (!m_pConnectionInfo)
        return;
    for (const TPacketConnectionPointer& pConnection : m_pConnectionInfo->getConnections())
        pConnection->processPendingData();
}

EConnectionsUsed TGameserverDualConnection::getConnectionsUsed() const
{
    // A lost link still counts here until processDisconnectEvents has handled it.
    return m_pUrlInfo ? m_pUrlInfo->getConnectedMask() : EConnectionsUsed::None;
}

void TGameserverDualConnection::onOptimizeConnectionStabilityOptionChanged()
{
    if (!m_pClientOptions)
        return;
    m_OptimizeConnectionStability =
        m_pClientOptions->getBoolOption(orvan::config::connectionStabilityOptimizationEnabled);
    // Switching the option on opens nothing here; the next tryConnect does. Switching it off
    // matters only while both addresses are in use, and then one link has to go.
    if (m_OptimizeConnectionStability || getConnectionsUsed() != EConnectionsUsed::Both || !m_pConnectionInfo)
        return;
    const auto& connections = m_pConnectionInfo->getConnections();
    if (connections.empty())
        return;
    // The first link is only the fallback; the loop replaces it with the first one whose address
    // is not the primary, so the primary link normally stays open.
    TPacketConnectionPointer pSecondary = connections.front();
    for (const TPacketConnectionPointer& pConnection : connections) {
        if (!(m_pUrlInfo && m_pUrlInfo->isPrimary(pConnection->getUrl()))) {
            pSecondary = pConnection;
            break;
        }
    }
    // The addresses may still be marked as connected after the link has dropped, so the link
    // itself is asked before it is closed.
    if (pSecondary->isConnected())
        pSecondary->disconnectFromGameserver();
}

} // namespace orvan::network
