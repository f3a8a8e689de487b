// The character auction's link to the game server: the dialog's four steps
// become configuration actions, and every answer part the server sends
// replaces that part of the storage, whenever it arrives.
#pragma once

#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/charactertradestorage.h"

#include <QObject>

#include <memory>

namespace orvan::trade {

// A category outside 0..14 throws std::runtime_error "unhandled enum value".
TCharacterTradeHighlightCategory
toHighlightCategory(const orvan::protobuf::protocol::HighlightsCategoryTextual& category);

class TCharacterTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(std::shared_ptr<TCharacterTradeStorage> pStorage);
    ~TCharacterTradeProtocolMessageHandler() override;

    virtual void requestSellConditions();
    // Empties the three highlight parts (their observers hear it) first.
    virtual void requestHighlights();
    // Empties the summary first.
    virtual void checkConfiguration(const TCharacterTradeConfiguration& configuration);
    virtual void confirmConfiguration(const TCharacterTradeConfiguration& configuration);

    static void fillConfigurationRequest(const TCharacterTradeConfiguration& configuration,
                                         orvan::protobuf::protocol::CharacterTradeConfigurationRequest* pRequest);

public slots:
    // Catches at its border: a part it cannot read is dropped and the storage
    // keeps what it had.
    virtual void handleCharacterTradeConfigurationMessage(
        const orvan::protobuf::protocol::GameserverMessageCharacterTradeConfiguration&
            CharacterTradeConfigurationMessage);

signals:
    void sendCharacterTradeConfigurationAction(
        const orvan::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& ConfigurationMessage);

private:
    void store(const orvan::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& message);

    std::shared_ptr<TCharacterTradeStorage> m_pStorage;
};

} // namespace orvan::trade
