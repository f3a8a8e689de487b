// The exiva options' link to the game server: the protocol handler applies
// the server's options to the storage, reports a suppressed exiva and builds
// the request; the game-action handler turns a toggle, the dialog's wanted
// options and the VIP menu's whitelist entries into that request.
#pragma once

#include "exivaoptions/exivaoptionstypes.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"

#include <QObject>

#include <memory>

namespace orvan::input {
class IGameAction;
}

namespace orvan::exivaoptions {

class TExivaOptionsStorage;

class TExivaOptionsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pStorage,
                                                 QObject* parent = nullptr);
    ~TExivaOptionsProtocolMessageHandler() override;

    // All six switches and the four lists, names in list order.
    virtual void sendExivaOptions(const TExivaOptionFlags& flags, const TExivaWhitelistChanges& changes);

signals:
    void sendSetExivaOptions(const orvan::protobuf::protocol::GameclientMessageUpdateExivaOptions& request);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);

public slots:
    void handleExivaSuppressedMessage(const orvan::protobuf::protocol::GameserverMessageExivaSuppressed& message);
    void handleUpdateExivaOptionsMessage(const orvan::protobuf::protocol::GameserverMessageUpdateExivaOptions& message);

private:
    std::shared_ptr<TExivaOptionsStorage> m_pStorage;
};

class TExivaOptionsGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TExivaOptionsGameActionHandler(std::shared_ptr<TExivaOptionsProtocolMessageHandler> pProtocolHandler,
                                   std::shared_ptr<TExivaOptionsStorage> pStorage, QObject* parent = nullptr);
    ~TExivaOptionsGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);

private:
    void toggleAllowEveryone();

    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TExivaOptionsStorage> m_pStorage;
};

} // namespace orvan::exivaoptions
