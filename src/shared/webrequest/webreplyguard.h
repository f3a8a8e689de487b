// Bounds on every web request of the client: a request ends when no byte has
// moved for the transfer time-out, or when its reply announces or delivers
// more than the size limit. Either end is an abort of the reply that its
// owner reports through its usual failure path, with an error code and text
// of its own (`webReplyError`, `webReplyErrorText`). The limits live here, in
// one place, per kind of request.
#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace shared {

enum class EWebRequestKind {
    // JSON services (login, account creation, news, events, live numbers,
    // tutorial progress and hints, reports) and the crash-report upload.
    Service,
    // Files of the download pools: store pictures, hints, page images.
    Download,
    // Recorded sessions, streamed to a temporary file while they arrive.
    Recording,
};

struct TWebRequestLimits
{
    std::chrono::milliseconds transferTimeout{0};
    qint64 maximumReplyBytes = 0;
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

    TWebReplyGuard(QNetworkReply* pReply, TWebRequestLimits limits);

    [[nodiscard]] EEnd end() const { return m_End; }

private:
    void restartClock();
    void checkSize(qint64 bytes);
    void stop(EEnd end);

    QNetworkReply* m_pReply;
    TWebRequestLimits m_Limits;
    QTimer m_Timer;
    EEnd m_End = EEnd::Open;
};

// Puts a new reply under the limits of its kind; a null reply is ignored.
void guardWebReply(QNetworkReply* pReply, EWebRequestKind kind);

// The reply's error as its owner reports it: an end forced by the guard is
// TimeoutError or UnknownContentError with a text that says which; any other
// outcome is the reply's own.
[[nodiscard]] QNetworkReply::NetworkError webReplyError(const QNetworkReply* pReply);
[[nodiscard]] QString webReplyErrorText(const QNetworkReply* pReply);

} // namespace shared
