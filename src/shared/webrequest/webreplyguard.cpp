#include "shared/webrequest/webreplyguard.h"

#include <QMetaEnum>

#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/sharedlogging.h"

#include <QNetworkRequest>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <utility>

namespace shared {

namespace {

using namespace std::chrono_literals;

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;

// A service that has sent nothing for half a minute is not coming back, and
// one that has not answered within a minute holds the player's dialog too
// long; its JSON replies are a few KiB. Pictures and hints are a few MiB,
// recordings some tens of MiB and a crash report's dumps some MiB: they get
// a minute, and longer while they move at least at a slow line's rate. A
// recording streams to disk, so it holds little unread.
constexpr std::array<TWebRequestLimits, 4> kDefaultLimits{{
    // transferTimeout, maximumReplyBytes, deadline, minimumBytesPerSecond, readBufferBytes
    {30s, 16 * kMiB, 60s, 0, 0},                  // Service
    {30s, 32 * kMiB, 60s, 32 * kKiB, 0},          // Download
    {30s, 1024 * kMiB, 60s, 32 * kKiB, 4 * kMiB}, // Recording
    {30s, 1 * kMiB, 60s, 16 * kKiB, 0},           // Upload (its reply is not read)
}};
static_assert(kDefaultLimits.size() == static_cast<std::size_t>(EWebRequestKind::Upload) + 1,
              "one row of limits per kind of request, in the kinds' order");

// Qt's network thread hands over blocks of at most 128 KiB.
constexpr qint64 kReadBufferRoomPastLimit = 1 * kMiB;

// Bytes beyond this do not lengthen a deadline.
constexpr qint64 kMostCountedBytes = qint64{1} << 40;

std::mutex g_LimitsMutex;
std::array<std::optional<TWebRequestLimits>, kDefaultLimits.size()> g_OverriddenLimits;
std::shared_ptr<const IClockService> g_pOverriddenClock;

std::size_t indexOf(EWebRequestKind kind)
{
    return static_cast<std::size_t>(kind);
}

QString displayUrl(const QNetworkReply* pReply)
{
    return pReply->url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

TWebReplyGuard* guardOf(const QNetworkReply* pReply)
{
    return pReply ? pReply->findChild<TWebReplyGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TWebReplyGuard::EEnd forcedEnd(const QNetworkReply* pReply)
{
    const TWebReplyGuard* pGuard = guardOf(pReply);
    return pGuard ? pGuard->end() : TWebReplyGuard::EEnd::Open;
}

// A receiver that answers before it has taken the whole upload and closes,
// or closes without an answer, ends the connection in its ordinary way: Qt
// calls the first an unknown error, the second a closed connection. Where
// the form can go only once, Qt's attempt to send it again after a close
// without an answer fails as a body that cannot be sent again.
bool receiverClosedDuringUpload(const QNetworkReply* pReply)
{
    const QNetworkReply::NetworkError error = pReply->error();
    if (error == QNetworkReply::ContentReSendError)
        return true;
    if (error != QNetworkReply::UnknownNetworkError && error != QNetworkReply::RemoteHostClosedError)
        return false;
    const TWebReplyGuard* pGuard = guardOf(pReply);
    return pGuard != nullptr && pGuard->bodyCutShort();
}

} // namespace

TWebRequestLimits webRequestLimits(EWebRequestKind kind)
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    return g_OverriddenLimits[indexOf(kind)].value_or(kDefaultLimits[indexOf(kind)]);
}

TScopedWebRequestLimits::TScopedWebRequestLimits(EWebRequestKind kind, TWebRequestLimits limits)
    : m_Kind(kind)
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    m_Previous = g_OverriddenLimits[indexOf(kind)];
    g_OverriddenLimits[indexOf(kind)] = limits;
}

TScopedWebRequestLimits::~TScopedWebRequestLimits()
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    g_OverriddenLimits[indexOf(m_Kind)] = m_Previous;
}

std::shared_ptr<const IClockService> webRequestClock()
{
    // Monotonic: setting the system clock neither ends nor prolongs requests.
    static const std::shared_ptr<const IClockService> pRealClock = std::make_shared<TClockService>();
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    return g_pOverriddenClock ? g_pOverriddenClock : pRealClock;
}

TScopedWebRequestClock::TScopedWebRequestClock(std::shared_ptr<const IClockService> pClock)
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    m_pPrevious = std::exchange(g_pOverriddenClock, std::move(pClock));
}

TScopedWebRequestClock::~TScopedWebRequestClock()
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    g_pOverriddenClock = std::move(m_pPrevious);
}

TWebReplyGuard::TWebReplyGuard(QNetworkReply* pReply, TWebRequestLimits limits,
                               std::shared_ptr<const IClockService> pClock)
    : QObject(pReply)
    , m_pReply(pReply)
    , m_Limits(limits)
    , m_pClock(pClock ? std::move(pClock) : webRequestClock())
    , m_pTimer(new QTimer(this))
{
    m_SentAt = now();
    m_LastActivityAt = m_SentAt;
    applyReadBufferSize();
    // The network thread learns the size only once the request has started
    // there, which happens from the event loop: told again then, and with the
    // headers in case the start waited for a network session.
    QMetaObject::invokeMethod(
        this,
        [this] { runLoggingExceptions(lcWebRequest, "a web reply's buffer size", [&] { applyReadBufferSize(); }); },
        Qt::QueuedConnection);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this,
            [this] { runLoggingExceptions(lcWebRequest, "a web request's time-out", [&] { onTimer(); }); });
    // Every sign of life restarts the idle time-out: bytes sent, headers or
    // bytes received. Only the client's own body and reply bytes that have
    // arrived put the deadline off: a length the other side announces costs
    // it nothing to claim.
    connect(pReply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        runLoggingExceptions(lcWebRequest, "a web request's upload progress", [&] {
            m_SentBytes = std::max(m_SentBytes, sent);
            if (total > 0) {
                m_BodyBytes = total;
                // Qt always reports the last hand-over.
                if (sent >= total && !m_BodyHandedOverAt)
                    m_BodyHandedOverAt = now();
            }
            noteActivity();
        });
    });
    connect(pReply, &QNetworkReply::metaDataChanged, this, [this] {
        runLoggingExceptions(lcWebRequest, "a web reply's headers", [&] {
            applyReadBufferSize();
            const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                checkSize(length.toLongLong());
            noteActivity();
        });
    });
    // Progress comes at most every so often, every delivery of bytes with
    // readyRead. An owner that reads the reply only at its end leaves all of
    // it available, so a reply one byte too large is seen as soon as the
    // buffer holds that byte.
    connect(pReply, &QNetworkReply::readyRead, this, [this] {
        runLoggingExceptions(lcWebRequest, "a web reply's bytes", [&] {
            const qint64 delivered = m_TakenBytes + m_pReply->bytesAvailable();
            m_ReceivedBytes = std::max(m_ReceivedBytes, delivered);
            checkSize(delivered);
            noteActivity();
        });
    });
    connect(pReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        runLoggingExceptions(lcWebRequest, "a web reply's progress", [&] {
            m_ReceivedBytes = std::max(m_ReceivedBytes, received);
            checkSize(std::max(received, total));
            noteActivity();
        });
    });
    connect(pReply, &QNetworkReply::finished, this, [this] {
        m_pTimer->stop();
        if (m_End == EEnd::Open)
            m_End = EEnd::Finished;
    });
    armTimer();
}

TWebReplyGuard::~TWebReplyGuard() = default;

QByteArray TWebReplyGuard::readWithinLimit(qint64 maximumBytes)
{
    // One byte past the room left shows a reply too large, even one that
    // ends with that byte.
    const qint64 room = std::max<qint64>(m_Limits.maximumReplyBytes - m_TakenBytes, 0);
    QByteArray bytes = m_pReply->read(std::min(maximumBytes, room + 1));
    if (bytes.size() > room) {
        bytes.truncate(static_cast<int>(room));
        m_TakenBytes += bytes.size();
        checkSize(m_Limits.maximumReplyBytes + 1);
        return bytes;
    }
    m_TakenBytes += bytes.size();
    m_ReceivedBytes = std::max(m_ReceivedBytes, m_TakenBytes + m_pReply->bytesAvailable());
    return bytes;
}

void TWebReplyGuard::applyReadBufferSize()
{
    // Without a bound, Qt's network thread reads as fast as the peer sends,
    // and the bytes pile up in memory before this object, on the GUI thread,
    // sees that they are too many. The network thread hands its bytes over in
    // blocks and stops short of a full buffer when the next block does not
    // fit, so a buffer for the whole reply has room for some blocks past the
    // limit: a reply that is too large always shows it.
    if (m_End == EEnd::Open && !m_pReply->isFinished())
        m_pReply->setReadBufferSize(m_Limits.readBufferBytes > 0
                                        ? m_Limits.readBufferBytes
                                        : m_Limits.maximumReplyBytes + kReadBufferRoomPastLimit);
}

qint64 TWebReplyGuard::now() const
{
    return m_pClock->getMilliseconds();
}

std::optional<qint64> TWebReplyGuard::deadlineAt() const
{
    if (m_Limits.deadline <= std::chrono::milliseconds::zero())
        return std::nullopt;
    qint64 allowed = m_Limits.deadline.count();
    if (m_Limits.minimumBytesPerSecond > 0) {
        // The body counts whole as soon as its length is known: the reports
        // of what was handed over lag, and a body that keeps the rate must
        // not be cut while the rest of it waits to be reported. The bound
        // keeps the product in range.
        const qint64 sent = std::max(m_SentBytes, m_BodyBytes);
        const qint64 bytes = std::min(sent, kMostCountedBytes) + std::min(m_ReceivedBytes, kMostCountedBytes);
        allowed += bytes * 1000 / m_Limits.minimumBytesPerSecond;
    }
    return m_SentAt + allowed;
}

bool TWebReplyGuard::drainRuleCoversBody() const
{
    // Without a minimum rate there is no time a body may take, and without a
    // deadline nothing would end a body that never drains. Such kinds send
    // bodies of a few KiB, which the system takes at once.
    return m_BodyBytes > 0 && m_Limits.minimumBytesPerSecond > 0 &&
           m_Limits.deadline > std::chrono::milliseconds::zero();
}

std::optional<qint64> TWebReplyGuard::idleEndAt() const
{
    qint64 quietSince = m_LastActivityAt;
    if (drainRuleCoversBody()) {
        // Handing the body over takes as long as the receiver reads, and the
        // reports of it come in bursts: silence says nothing until the last
        // of it was handed over, and the system may still hold all of it then.
        if (!m_BodyHandedOverAt)
            return std::nullopt;
        const qint64 drained =
            *m_BodyHandedOverAt + std::min(m_BodyBytes, kMostCountedBytes) * 1000 / m_Limits.minimumBytesPerSecond;
        quietSince = std::max(quietSince, drained);
    }
    return quietSince + m_Limits.transferTimeout.count();
}

void TWebReplyGuard::noteActivity()
{
    if (m_End != EEnd::Open)
        return;
    const qint64 time = now();
    const std::optional<qint64> deadline = deadlineAt();
    if (deadline && time >= *deadline) {
        stop(EEnd::TimedOut, EReason::Deadline);
        return;
    }
    m_LastActivityAt = time;
    armTimer();
}

void TWebReplyGuard::armTimer()
{
    if (m_End != EEnd::Open || m_pReply->isFinished())
        return;
    std::optional<qint64> due = idleEndAt();
    if (const std::optional<qint64> deadline = deadlineAt())
        due = due ? std::min(*due, *deadline) : *deadline;
    if (!due) {
        m_pTimer->stop();
        return;
    }
    const qint64 wait = std::clamp<qint64>(*due - now(), 0, std::numeric_limits<int>::max());
    m_pTimer->start(static_cast<int>(wait));
}

void TWebReplyGuard::onTimer()
{
    if (m_End != EEnd::Open)
        return;
    // The timer only wakes this up: the clock says what has run out.
    const qint64 time = now();
    const std::optional<qint64> deadline = deadlineAt();
    const std::optional<qint64> idleEnd = idleEndAt();
    if (deadline && time >= *deadline)
        stop(EEnd::TimedOut, EReason::Deadline);
    else if (idleEnd && time >= *idleEnd)
        stop(EEnd::TimedOut, EReason::Idle);
    else
        armTimer();
}

void TWebReplyGuard::checkSize(qint64 bytes)
{
    if (bytes > m_Limits.maximumReplyBytes)
        stop(EEnd::TooLarge, EReason::Size);
}

void TWebReplyGuard::stop(EEnd end, EReason reason)
{
    // A reply whose last bytes came with its end reports them while it
    // finishes: too large it still is, though there is nothing to abort.
    const bool finishing = m_pReply->isFinished();
    if (m_End != EEnd::Open || (finishing && end == EEnd::TimedOut))
        return;
    m_pTimer->stop();
    m_End = end;
    switch (reason) {
    case EReason::Idle:
        qCWarning(lcWebRequest).noquote() << "Web request to" << displayUrl(m_pReply) << "ended: nothing moved for"
                                          << m_Limits.transferTimeout.count() << "ms";
        break;
    case EReason::Deadline:
        qCWarning(lcWebRequest).noquote()
            << "Web request to" << displayUrl(m_pReply) << "ended: not finished" << (now() - m_SentAt)
            << "ms after it was sent (deadline" << (deadlineAt().value_or(m_SentAt) - m_SentAt) << "ms)";
        break;
    case EReason::Size:
        qCWarning(lcWebRequest).noquote() << "Web request to" << displayUrl(m_pReply) << "ended: the reply exceeds"
                                          << m_Limits.maximumReplyBytes << "bytes";
        break;
    }
    // Reports the reply's end (error and finished) before it returns.
    if (!finishing)
        m_pReply->abort();
}

void guardWebReply(QNetworkReply* pReply, EWebRequestKind kind)
{
    if (pReply)
        new TWebReplyGuard(pReply, webRequestLimits(kind));
}

QByteArray readWebReply(QNetworkReply* pReply, qint64 maximumBytes)
{
    if (!pReply || maximumBytes <= 0)
        return {};
    TWebReplyGuard* pGuard = guardOf(pReply);
    return pGuard ? pGuard->readWithinLimit(maximumBytes) : pReply->read(maximumBytes);
}

QByteArray readFinishedWebReply(QNetworkReply* pReply)
{
    if (!pReply || !pReply->isOpen())
        return {};
    return pReply->readAll();
}

QNetworkReply::NetworkError webReplyError(const QNetworkReply* pReply)
{
    if (!pReply)
        return QNetworkReply::UnknownNetworkError;
    switch (forcedEnd(pReply)) {
    case TWebReplyGuard::EEnd::TimedOut:
        return QNetworkReply::TimeoutError;
    case TWebReplyGuard::EEnd::TooLarge:
        return QNetworkReply::UnknownContentError;
    default:
        return receiverClosedDuringUpload(pReply) ? QNetworkReply::RemoteHostClosedError : pReply->error();
    }
}

QString webReplyErrorText(const QNetworkReply* pReply)
{
    if (!pReply)
        return QStringLiteral("No reply");
    switch (forcedEnd(pReply)) {
    case TWebReplyGuard::EEnd::TimedOut:
        return qtTrId(QT_TRID_NOOP("web_request_timed_out"));
    case TWebReplyGuard::EEnd::TooLarge:
        return qtTrId(QT_TRID_NOOP("web_request_reply_too_large"));
    default:
        return receiverClosedDuringUpload(pReply) ? qtTrId(QT_TRID_NOOP("web_request_receiver_closed_during_upload"))
                                                  : pReply->errorString();
    }
}

QString networkErrorForLog(QNetworkReply::NetworkError error, int httpStatus)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    QString text = name ? QString::fromLatin1(name) : QStringLiteral("network error %1").arg(static_cast<int>(error));
    if (httpStatus > 0)
        text += QStringLiteral(" (HTTP status %1)").arg(httpStatus);
    return text;
}

int webReplyHttpStatus(const QNetworkReply* pReply)
{
    return pReply ? pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

} // namespace shared
