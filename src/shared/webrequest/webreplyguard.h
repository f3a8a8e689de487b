// Bounds on every web request of the client: a request ends when no byte has
// moved for the transfer time-out, when it has not finished by its deadline
// (counted from sending, later for as long as the transfer keeps the kind's
// minimum rate, where it has one), or when its reply announces or delivers
// more than the size limit. Each of these ends is an abort of the reply that its
// owner reports through its usual failure path, with an error code and text of
// its own (`webReplyError`, `webReplyErrorText`). The reply holds at most its read
// buffer of unread bytes, so a fast endless reply cannot fill the memory
// before the limit is seen; an owner that reads a reply while it arrives
// reads through `readWebReply`, which checks the size where the bytes are
// taken. The limits live here, in one place, per kind of request.
//
// A request body leaves the client's sight when Qt hands it to the system,
// which may queue some MiB of it and pass them on only as the receiver reads;
// Qt reports hand-overs at most every 100 ms and drops the reports between,
// the first and the last excepted. So a body being handed over shows no sign
// of moving for long stretches while it drains. For a kind with a minimum
// rate and a deadline the guard therefore runs no idle time-out while the
// body is handed over, lets the deadline count the whole body (its length is
// the client's own, not a claim of the other side), and, once all of it has
// been handed over, starts the idle time-out only when the whole body would
// have left at the minimum rate.
#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace shared {

class IClockService;

enum class EWebRequestKind {
    // JSON services (login, account creation, news, events, live numbers,
    // tutorial progress and hints, reports).
    Service,
    // Files of the download pools: store pictures, hints, page images.
    Download,
    // Recorded sessions, streamed to a temporary file while they arrive.
    Recording,
    // The crash-report upload: a form that may carry dump files of some MiB.
    // The last kind: the table of limits is checked against it.
    Upload,
};

struct TWebRequestLimits
{
    // Ends a request on which no byte has moved for this long.
    std::chrono::milliseconds transferTimeout{0};
    qint64 maximumReplyBytes = 0;
    // Ends a request that has not finished this long after it was sent; zero
    // for none.
    std::chrono::milliseconds deadline{0};
    // When above zero, the deadline grows by the time the request's body and
    // the reply bytes that have really arrived take at this rate: a transfer
    // that keeps the rate is never cut, and one that trickles ends near the
    // deadline whatever length it announces.
    qint64 minimumBytesPerSecond = 0;
    // The most bytes the reply holds unread. Zero holds the whole reply, and
    // a little more than the size limit, for owners that read it once it has
    // finished; an owner that streams it reads as it arrives.
    qint64 readBufferBytes = 0;
};

[[nodiscard]] TWebRequestLimits webRequestLimits(EWebRequestKind kind);

// Replaces the limits of one kind while it lives (tests lower them); the
// previous limits come back on destruction. Not for nesting across threads.
class TScopedWebRequestLimits
{
public:
    TScopedWebRequestLimits(EWebRequestKind kind, TWebRequestLimits limits);
    ~TScopedWebRequestLimits();
    TScopedWebRequestLimits(const TScopedWebRequestLimits&) = delete;
    TScopedWebRequestLimits& operator=(const TScopedWebRequestLimits&) = delete;

private:
    EWebRequestKind m_Kind;
    std::optional<TWebRequestLimits> m_Previous;
};

// The clock that new guards measure their time-outs and deadlines on: a
// monotonic real-time clock unless a test has put another in place.
[[nodiscard]] std::shared_ptr<const IClockService> webRequestClock();

// Puts a clock in place for the guards made while it lives (tests move a fake
// clock); the previous one comes back on destruction.
class TScopedWebRequestClock
{
public:
    explicit TScopedWebRequestClock(std::shared_ptr<const IClockService> pClock);
    ~TScopedWebRequestClock();
    TScopedWebRequestClock(const TScopedWebRequestClock&) = delete;
    TScopedWebRequestClock& operator=(const TScopedWebRequestClock&) = delete;

private:
    std::shared_ptr<const IClockService> m_pPrevious;
};

// Watches one started reply (a child of it, so it goes with the reply).
class TWebReplyGuard : public QObject
{
    Q_OBJECT

public:
    enum class EEnd {
        Open,
        Finished,
        TimedOut,
        TooLarge,
    };

    TWebReplyGuard(QNetworkReply* pReply, TWebRequestLimits limits,
                   std::shared_ptr<const IClockService> pClock = webRequestClock());
    ~TWebReplyGuard() override;

    [[nodiscard]] EEnd end() const { return m_End; }
    // Whether Qt last reported less of the request's body handed over than
    // its length: a reply that ended so was cut off before its upload ended.
    [[nodiscard]] bool bodyCutShort() const { return m_BodyBytes > 0 && m_SentBytes < m_BodyBytes; }
    // See `readWebReply`.
    [[nodiscard]] QByteArray readWithinLimit(qint64 maximumBytes);

private:
    enum class EReason {
        Idle,
        Deadline,
        Size,
    };

    void applyReadBufferSize();
    [[nodiscard]] qint64 now() const;
    [[nodiscard]] std::optional<qint64> deadlineAt() const;
    // When the idle time-out runs out; none while a body that may be
    // draining out of sight is handed over.
    [[nodiscard]] std::optional<qint64> idleEndAt() const;
    // Whether this request's body is timed by the drain rule above: it has a
    // body, and its kind a minimum rate and a deadline. It says nothing about
    // whether the body has drained yet; `idleEndAt` works that out.
    [[nodiscard]] bool drainRuleCoversBody() const;
    // Bytes moved: the idle time-out starts again, unless the deadline has
    // passed meanwhile.
    void noteActivity();
    void armTimer();
    void onTimer();
    void checkSize(qint64 bytes);
    void stop(EEnd end, EReason reason);

    QNetworkReply* m_pReply;
    TWebRequestLimits m_Limits;
    std::shared_ptr<const IClockService> m_pClock;
    // Wakes the guard when the idle time-out or the deadline may have run
    // out; the clock decides whether one has. A child object on purpose: a
    // test that moves a fake clock finds it (`findChild`) and lets it run out
    // at once, as the clock can tell the time but not wake anyone.
    QTimer* m_pTimer;
    qint64 m_SentAt = 0;
    qint64 m_LastActivityAt = 0;
    qint64 m_SentBytes = 0;
    // The request body's length once Qt has reported it; zero without one.
    qint64 m_BodyBytes = 0;
    // When the last of the body was handed to the system.
    std::optional<qint64> m_BodyHandedOverAt;
    qint64 m_ReceivedBytes = 0;
    // Reply bytes the owner has taken through `readWebReply`.
    qint64 m_TakenBytes = 0;
    EEnd m_End = EEnd::Open;
};

// Puts a new reply under the limits of its kind; a null reply is ignored.
void guardWebReply(QNetworkReply* pReply, EWebRequestKind kind);

// Reads at most maximumBytes of the reply, for an owner that takes the reply
// while it arrives (its read buffer then holds only a part, and Qt's progress
// reports come too seldom to see the size limit passed in time). The bytes
// taken count against the limit: once the reply has delivered more, it ends
// as too large, and no byte past the limit is returned.
[[nodiscard]] QByteArray readWebReply(QNetworkReply* pReply, qint64 maximumBytes);

// The body of a reply that has finished. Empty for one that was aborted (a
// time-out, a cut-off or abandoned request): Qt closes such a reply and
// warns of every read from it.
[[nodiscard]] QByteArray readFinishedWebReply(QNetworkReply* pReply);

// The reply's error as its owner reports it: an end forced by the guard is
// TimeoutError or UnknownContentError with a text that says which; a reply
// whose receiver ended the connection before it had taken the whole body is
// RemoteHostClosedError with a text that says so (Qt reports an answer that
// came before the end of the upload as an unknown error); any other outcome
// is the reply's own.
[[nodiscard]] QNetworkReply::NetworkError webReplyError(const QNetworkReply* pReply);
[[nodiscard]] QString webReplyErrorText(const QNetworkReply* pReply);

// A network error's name for the log, with the HTTP status that the reply
// carried when it has one (0: none). The enumeration's own values are no
// status codes: an HTTP 500 is InternalServerError, whose value is 401.
[[nodiscard]] QString networkErrorForLog(QNetworkReply::NetworkError error, int httpStatus);
[[nodiscard]] int webReplyHttpStatus(const QNetworkReply* pReply);

} // namespace shared
