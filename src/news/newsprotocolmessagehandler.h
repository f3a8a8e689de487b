// The game server's side of the news: the server asks for news of a type to
// be shown (ShowGameNews), and the client reports which entry the player
// opened (MarkGameNewsAsRead). One per game session; the news dialog hands
// it the client's news storage when it connects to the session.
#pragma once

#include "news/newsdata.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <QObject>

#include <memory>

namespace orvan::news {

class TNewsStorage;

class TNewsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNewsProtocolMessageHandler();
    ~TNewsProtocolMessageHandler() override;

    virtual void setNewsStorage(std::shared_ptr<TNewsStorage> pStorage);
    virtual void markGameNewsAsRead(orvan::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);

signals:
    void
    sendMarkGameNewsAsRead(orvan::protobuf::protocol::GameclientMessageMarkGameNewsAsRead MarkGameNewsAsReadMessage);
    void showGameNewsMessage(orvan::news::ENewsType NewsType, bool NotificationOnly);

public slots:
    void handleLoginSuccessMessage(orvan::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage);
    void handleShowGameNewsMessage(orvan::protobuf::protocol::GameserverMessageShowGameNews ShowGameNewsMessage);

private:
    std::shared_ptr<TNewsStorage> m_pStorage;
};

} // namespace orvan::news
