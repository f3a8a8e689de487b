// The player trade's link to the game server: the own offer, the partner's
// counter offer and the end of the trade become storage updates and
// requests to open or close the trade widget; accepting, rejecting, looking
// at and inspecting an offered object become client messages.
#pragma once

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/playertradestorage.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::trade {

class TPlayerTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pStorage,
                                       std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                       std::shared_ptr<::shared::IClockService> pClock);
    ~TPlayerTradeProtocolMessageHandler() override;

    virtual void acceptTrade();
    // Sends the rejection before the storage is emptied.
    virtual void rejectTrade();
    // A side other than 0 or 1 is logged and nothing is sent; returns
    // whether the request left.
    virtual bool lookTrade(std::uint32_t slotIndex, std::int32_t side);
    virtual bool inspectObject(std::uint32_t slotIndex, std::int32_t side);

public slots:
    // Each catches at its border.
    virtual void handleOwnOfferMessage(const orvan::protobuf::protocol::GameserverMessageOwnOffer& message);
    virtual void handleCounterOfferMessage(const orvan::protobuf::protocol::GameserverMessageCounterOffer& message);
    virtual void handleCloseTradeMessage(const orvan::protobuf::protocol::GameserverMessageCloseTrade& message);

signals:
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(const orvan::protobuf::protocol::GameclientMessageLookTrade& message);
    void sendInspectObject(const orvan::protobuf::protocol::GameclientMessageInspectObject& message);
    void sendAcceptTrade(const orvan::protobuf::protocol::GameclientMessageAcceptTrade& message);
    void sendRejectTrade(const orvan::protobuf::protocol::GameclientMessageRejectTrade& message);

private:
    template <class TMessage>
    TTradeObjects createObjects(const TMessage& message) const;

    std::shared_ptr<TPlayerTradeStorage> m_pStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::trade
