// Starts a live session's connection to the chosen world: builds the two
// world addresses, records them for crash reports, fills the values the login
// handshake sends, and asks the dual connection to connect. Afterwards it only
// logs and relays the connection's events.
#pragma once

#include "authentication/gameserverloginrequestdata.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class THashHelper;
}

namespace orvan::network {
class TGameserverDualConnection;
}

namespace orvan::authentication {

class TAuthenticationAndEncryptionInfo;

class TGameserverLoginProcessController : public QObject
{
    Q_OBJECT

public:
    TGameserverLoginProcessController(std::shared_ptr<orvan::network::TGameserverDualConnection> pDualConnection,
                                      std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo,
                                      std::shared_ptr<::shared::THashHelper> pHashHelper);
    ~TGameserverLoginProcessController() override;

    TGameserverLoginProcessController(const TGameserverLoginProcessController&) = delete;
    TGameserverLoginProcessController& operator=(const TGameserverLoginProcessController&) = delete;

    // Once per session, from the session's connectToGameserver.
    void connectToWorld(const TGameserverLoginRequestData& loginRequestData);
    // Empty until connectToWorld; other components read the account's
    // values through it.
    std::shared_ptr<const TGameserverLoginRequestData> loginRequestData() const { return m_pLoginRequestData; }

signals:
    void connected();
    void disconnected();
    void connectionError(QString SocketErrorDescription);

private slots:
    void onGameserverTCPConnectionConnected(QUrl Url);
    void onGameserverTCPConnectionSecondaryConnected(QUrl Url);
    void onGameserverTCPConnectionDisconnected();

private:
    QString worldName() const;

    std::shared_ptr<orvan::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<const TGameserverLoginRequestData> m_pLoginRequestData;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<::shared::THashHelper> m_pHashHelper;
};

} // namespace orvan::authentication
