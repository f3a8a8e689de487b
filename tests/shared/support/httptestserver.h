// A small HTTP/1.1 server on 127.0.0.1 for tests of the web request and
// download code: it records every request and answers through a handler,
// which may also drop the connection or hold the answer back until released.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::testsupport {

struct THttpTestRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct THttpTestResponse
{
    enum class EAction {
        Respond,
        Drop,
        Hold,
        // The headers and the body's first partLength bytes now, the rest on
        // releaseRest.
        Partial
    };
    EAction action = EAction::Respond;
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int partLength = 0;
    // The Content-Length sent; -1 for the body's own length.
    qint64 announcedLength = -1;
    // No Content-Length: the body ends when the server closes the connection.
    bool closeDelimited = false;
    // Further header lines, each ending in CRLF.
    QByteArray extraHeaders;

    static THttpTestResponse ok(const QByteArray& body) { return make(EAction::Respond, 200, body); }
    static THttpTestResponse withStatus(int code) { return make(EAction::Respond, code, "no"); }
    static THttpTestResponse drop() { return make(EAction::Drop, 0, {}); }
    static THttpTestResponse hold() { return make(EAction::Hold, 0, {}); }
    static THttpTestResponse partial(const QByteArray& body, int partLength)
    {
        THttpTestResponse response = make(EAction::Partial, 200, body);
        response.partLength = partLength;
        response.contentType = "application/octet-stream";
        return response;
    }
    // The headers of a reply of the length, then nothing.
    static THttpTestResponse stall(qint64 announcedLength = 100)
    {
        THttpTestResponse response = make(EAction::Partial, 200, {});
        response.announcedLength = announcedLength;
        return response;
    }
    // 401 with a Basic challenge: the client's network access asks for
    // credentials.
    static THttpTestResponse basicChallenge()
    {
        THttpTestResponse response = make(EAction::Respond, 401, "no");
        response.extraHeaders = "WWW-Authenticate: Basic realm=\"orvan\"\r\n";
        return response;
    }
    static THttpTestResponse closeDelimitedBody(const QByteArray& body)
    {
        THttpTestResponse response = make(EAction::Respond, 200, body);
        response.closeDelimited = true;
        return response;
    }

private:
    static THttpTestResponse make(EAction action, int status, const QByteArray& body)
    {
        THttpTestResponse response;
        response.action = action;
        response.status = status;
        response.body = body;
        return response;
    }
};

class THttpTestServer
{
public:
    using THandler = std::function<THttpTestResponse(const THttpTestRequest&)>;

    explicit THttpTestServer(THandler handler = {})
        : m_Handler(std::move(handler))
    {
        m_Server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_Server, &QTcpServer::newConnection, &m_Server, [this] { acceptConnections(); });
    }

    void setHandler(THandler handler) { m_Handler = std::move(handler); }

    [[nodiscard]] QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_Server.serverPort()).arg(path));
    }

    [[nodiscard]] const std::vector<THttpTestRequest>& requests() const { return m_Requests; }
    // For checking that nothing was sent: sends a request of its own, waits
    // until it is answered and forgets it, so that a request started before
    // it has had its time to arrive. False when the answer did not come.
    bool awaitProbe()
    {
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> pReply(network.get(QNetworkRequest(url(QStringLiteral("/awaitProbe")))));
        const bool answered = QTest::qWaitFor([&] { return pReply->isFinished(); });
        m_Requests.erase(std::remove_if(m_Requests.begin(), m_Requests.end(),
                                        [](const THttpTestRequest& request) { return request.path == "/awaitProbe"; }),
                         m_Requests.end());
        return answered;
    }
    void clearRequests() { m_Requests.clear(); }
    [[nodiscard]] QList<QByteArray> requestedPaths() const
    {
        QList<QByteArray> paths;
        for (const auto& request : m_Requests)
            paths << request.path;
        return paths;
    }
    [[nodiscard]] int heldCount() const { return static_cast<int>(m_Held.size()); }
    [[nodiscard]] int maximumHeldAtOnce() const { return m_MaximumHeld; }
    // Held requests whose client has not closed the connection.
    [[nodiscard]] int openHeldCount() const
    {
        return static_cast<int>(std::count_if(m_Held.begin(), m_Held.end(), [](const QPointer<QTcpSocket>& socket) {
            return socket && socket->state() == QAbstractSocket::ConnectedState;
        }));
    }

    // Answers the oldest held request.
    void releaseOne(const THttpTestResponse& response)
    {
        while (!m_Held.empty()) {
            QPointer<QTcpSocket> socket = m_Held.front();
            m_Held.erase(m_Held.begin());
            if (socket) {
                answer(socket, response);
                return;
            }
        }
    }

    [[nodiscard]] int partialCount() const { return static_cast<int>(m_Partial.size()); }
    // Sends the rest of the oldest partial answer.
    void releaseRest()
    {
        while (!m_Partial.empty()) {
            const auto [socket, rest] = m_Partial.front();
            m_Partial.erase(m_Partial.begin());
            if (socket) {
                socket->write(rest);
                socket->flush();
                return;
            }
        }
    }
    // Sends more of the oldest partial answer, which stays open for more.
    void sendPart(const QByteArray& bytes)
    {
        for (const auto& [socket, rest] : m_Partial) {
            if (socket) {
                socket->write(bytes);
                socket->flush();
                return;
            }
        }
    }
    // Drops the connection of the oldest partial answer instead.
    void dropRest()
    {
        while (!m_Partial.empty()) {
            const QPointer<QTcpSocket> socket = m_Partial.front().first;
            m_Partial.erase(m_Partial.begin());
            if (socket) {
                socket->abort();
                return;
            }
        }
    }

private:
    void acceptConnections()
    {
        while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // One request per connection is all these tests need, but
                // keep-alive connections may carry further ones.
                while (tryHandle(socket, *buffer)) {}
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    bool tryHandle(QTcpSocket* socket, QByteArray& buffer)
    {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        THttpTestRequest request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return false;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_Requests.push_back(request);

        const THttpTestResponse response = m_Handler ? m_Handler(request) : THttpTestResponse::ok("{}");
        if (response.action == THttpTestResponse::EAction::Hold) {
            m_Held.push_back(socket);
            m_MaximumHeld = std::max(m_MaximumHeld, heldCount());
            return false;
        }
        answer(socket, response);
        return true;
    }

    void answer(QTcpSocket* socket, const THttpTestResponse& response)
    {
        if (response.action == THttpTestResponse::EAction::Drop) {
            socket->abort();
            return;
        }
        const bool partial = response.action == THttpTestResponse::EAction::Partial;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
        reply += "Content-Type: " + response.contentType + "\r\n";
        reply += response.extraHeaders;
        if (response.closeDelimited) {
            reply += "Connection: close\r\n\r\n";
        } else {
            const qint64 length = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
            reply += "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
        }
        reply += partial ? response.body.left(response.partLength) : response.body;
        socket->write(reply);
        socket->flush();
        // A partial answer without a length stays open for its rest.
        if (response.closeDelimited && !partial)
            socket->disconnectFromHost();
        if (partial)
            m_Partial.emplace_back(QPointer<QTcpSocket>(socket), response.body.mid(response.partLength));
    }

    QTcpServer m_Server;
    THandler m_Handler;
    std::vector<THttpTestRequest> m_Requests;
    std::vector<QPointer<QTcpSocket>> m_Held;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> m_Partial;
    int m_MaximumHeld = 0;
};

} // namespace orvan::testsupport
