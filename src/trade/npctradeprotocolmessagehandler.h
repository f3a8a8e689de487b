// The NPC trade's link to the game server: the trader's offer, the player's
// goods, the counter currency's balance and the end of the trade become
// storage updates and requests to open or close the trade widget; looking,
// inspecting, buying, selling and closing become client messages.
#pragma once

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/npctradestorage.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace orvan::appearances

namespace orvan::trade {

class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pStorage,
                                    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<::shared::IClockService> pClock);
    ~TNPCTradeProtocolMessageHandler() override;

    virtual void closeNPCTrade();
    virtual void lookNPCTrade(const TNPCTradeItem& row);
    virtual void inspectObject(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    // An amount of 0 or above 65,535 is refused with a log line and nothing
    // is sent: the wire holds 16 bits, and a cut amount would trade another
    // number than the player chose. Each returns whether the request left.
    virtual bool buyObject(const TNPCTradeItem& row, std::uint32_t amount, bool ignoreCapacity, bool buyWithBackpacks);
    virtual bool sellObject(const TNPCTradeItem& row, std::uint32_t amount, bool ignoreEquipped);

public slots:
    // Each catches at its border.
    virtual void handleNPCOfferMessage(const orvan::protobuf::protocol::GameserverMessageNPCOffer& message);
    virtual void handlePlayerGoodsMessage(const orvan::protobuf::protocol::GameserverMessagePlayerGoods& message);
    virtual void
    handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    virtual void handleCloseNPCTradeMessage(const orvan::protobuf::protocol::GameserverMessageCloseNPCTrade& message);
    virtual void handleDeadMessage(const orvan::protobuf::protocol::GameserverMessageDead& message);

signals:
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(const orvan::protobuf::protocol::GameclientMessageCloseNPCTrade& message);
    void sendLookNPCTrade(const orvan::protobuf::protocol::GameclientMessageLookNPCTrade& message);
    void sendInspectObject(const orvan::protobuf::protocol::GameclientMessageInspectObject& message);
    void sendBuyObject(const orvan::protobuf::protocol::GameclientMessageBuyObject& message);
    void sendSellObject(const orvan::protobuf::protocol::GameclientMessageSellObject& message);

private:
    std::shared_ptr<TNPCTradeStorage> m_pStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::trade
