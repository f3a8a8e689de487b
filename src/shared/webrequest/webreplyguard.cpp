#include "shared/webrequest/webreplyguard.h"

#include "shared/logging/slotborder.h"
#include "shared/sharedlogging.h"

#include <QNetworkRequest>

#include <array>
#include <mutex>

namespace shared {

namespace {

using namespace std::chrono_literals;

constexpr qint64 kMiB = 1024 * 1024;

// A service that has sent nothing for half a minute is not coming back; its
// JSON replies are a few KiB, pictures and hints a few MiB, recordings some
// tens of MiB.
constexpr std::array<TWebRequestLimits, 3> kDefaultLimits{{
    {30s, 16 * kMiB},   // Service
    {30s, 32 * kMiB},   // Download
    {30s, 1024 * kMiB}, // Recording
}};

std::mutex g_LimitsMutex;
std::array<std::optional<TWebRequestLimits>, 3> g_OverriddenLimits;

std::size_t indexOf(EWebRequestKind kind)
{
    return static_cast<std::size_t>(kind);
}

QString displayUrl(const QNetworkReply* pReply)
{
    return pReply->url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

const TWebReplyGuard* guardOf(const QNetworkReply* pReply)
{
    return pReply ? pReply->findChild<const TWebReplyGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TWebReplyGuard::EEnd forcedEnd(const QNetworkReply* pReply)
{
    const TWebReplyGuard* pGuard = guardOf(pReply);
    return pGuard ? pGuard->end() : TWebReplyGuard::EEnd::Open;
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

TWebReplyGuard::TWebReplyGuard(QNetworkReply* pReply, TWebRequestLimits limits)
    : QObject(pReply)
    , m_pReply(pReply)
    , m_Limits(limits)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(m_Limits.transferTimeout);
    connect(&m_Timer, &QTimer::timeout, this,
            [this] { runLoggingExceptions(lcWebRequest, "a web request's time-out", [&] { stop(EEnd::TimedOut); }); });
    // Every sign of life restarts the clock: bytes sent, headers or bytes
    // received.
    connect(pReply, &QNetworkReply::uploadProgress, this, [this] { restartClock(); });
    connect(pReply, &QNetworkReply::metaDataChanged, this, [this] {
        restartClock();
        const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            checkSize(length.toLongLong());
    });
    connect(pReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        restartClock();
        checkSize(std::max(received, total));
    });
    connect(pReply, &QNetworkReply::finished, this, [this] {
        m_Timer.stop();
        if (m_End == EEnd::Open)
            m_End = EEnd::Finished;
    });
    if (!pReply->isFinished())
        m_Timer.start();
}

void TWebReplyGuard::restartClock()
{
    if (m_End == EEnd::Open)
        m_Timer.start();
}

void TWebReplyGuard::checkSize(qint64 bytes)
{
    if (bytes > m_Limits.maximumReplyBytes)
        stop(EEnd::TooLarge);
}

void TWebReplyGuard::stop(EEnd end)
{
    // A reply whose last bytes came with its end reports them while it
    // finishes: too large it still is, though there is nothing to abort.
    const bool finishing = m_pReply->isFinished();
    if (m_End != EEnd::Open || (finishing && end == EEnd::TimedOut))
        return;
    m_Timer.stop();
    m_End = end;
    if (end == EEnd::TimedOut)
        qCWarning(lcWebRequest).noquote() << "Web request to" << displayUrl(m_pReply) << "ended: nothing moved for"
                                          << m_Limits.transferTimeout.count() << "ms";
    else
        qCWarning(lcWebRequest).noquote() << "Web request to" << displayUrl(m_pReply) << "ended: the reply exceeds"
                                          << m_Limits.maximumReplyBytes << "bytes";
    // Reports the reply's end (error and finished) before it returns.
    if (!finishing)
        m_pReply->abort();
}

void guardWebReply(QNetworkReply* pReply, EWebRequestKind kind)
{
    if (pReply)
        new TWebReplyGuard(pReply, webRequestLimits(kind));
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
        return pReply->error();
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
        return pReply->errorString();
    }
}

} // namespace shared
