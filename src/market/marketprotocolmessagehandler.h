// The market's link to the game server: the server's market messages become
// storage updates and requests to open, close or message the market dialog;
// the controller's requests (browse, leave, create, cancel, accept) become
// client messages. The game-action handler lets any part of the client ask
// for the market view of one object type.
#pragma once

#include "market/markettypes.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"

#include <QObject>

#include <memory>

namespace orvan::input {
class IGameAction;
class TGameActionMarketBrowse;
} // namespace orvan::input

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::protobuf::protocol {
class ObjectIdentifier;
}

namespace orvan::market {

class TMarketStorage;

// The object identifier of the NPC trade's requests: the type id, and always
// a detail: a liquid's kind, a stack's count (low byte), or 0.
void fillObjectTypeAndSubtype(const appearances::TObjectAppearanceInstance& object,
                              orvan::protobuf::protocol::ObjectIdentifier* pIdentifier);

// Converts one offer of a browse message; a history offer without a valid
// state throws std::runtime_error "unhandled enum value".
TMarketOffer convertMarketOffer(const orvan::protobuf::protocol::MarketOffer& offer, EMarketOfferType type,
                                bool stateRequired);

class TMarketProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pStorage);
    ~TMarketProtocolMessageHandler() override;

    // Type 0 sends nothing.
    virtual void browseObjectType(std::uint16_t typeId, std::optional<std::uint8_t> tier);
    virtual void browseOwnOffers();
    virtual void browseOfferHistory();
    virtual void leaveMarket();
    virtual void cancelOffer(const TMarketOfferID& offerId);
    virtual void acceptOffer(const TMarketOfferID& offerId, std::uint32_t amount);
    // Checks nothing: the page applies the limits.
    virtual void createOffer(EMarketOfferType offerType, std::uint16_t typeId, std::optional<std::uint8_t> tier,
                             std::uint32_t amount, std::uint64_t piecePrice, bool anonymous);

public slots:
    // Each catches at its border; a failed message changes nothing more.
    virtual void handleMarketEnterMessage(const orvan::protobuf::protocol::GameserverMessageMarketEnter& message);
    virtual void handleMarketDetailMessage(const orvan::protobuf::protocol::GameserverMessageMarketDetail& message);
    virtual void handleMarketLeaveMessage(const orvan::protobuf::protocol::GameserverMessageMarketLeave& message);
    virtual void handleMarketBrowseMessage(const orvan::protobuf::protocol::GameserverMessageMarketBrowse& message);
    virtual void handleMessageMessage(const orvan::protobuf::protocol::GameserverMessageMessage& message);

signals:
    void sendMarketBrowse(const orvan::protobuf::protocol::GameclientMessageMarketBrowse& MarketBrowseMessage);
    void sendMarketLeave(const orvan::protobuf::protocol::GameclientMessageMarketLeave& MarketLeaveMessage);
    void sendMarketCancel(const orvan::protobuf::protocol::GameclientMessageMarketCancel& MarketCancelMessage);
    void sendMarketAccept(const orvan::protobuf::protocol::GameclientMessageMarketAccept& MarketAcceptMessage);
    void sendMarketCreate(const orvan::protobuf::protocol::GameclientMessageMarketCreate& MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(QString Message);

private:
    void applyBrowse(const orvan::protobuf::protocol::GameserverMessageMarketBrowse& message);
    void applyDetail(const orvan::protobuf::protocol::GameserverMessageMarketDetail& message);

    std::shared_ptr<TMarketStorage> m_pStorage;
};

class TMarketGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pHandler);
    ~TMarketGameActionHandler() override;

public slots:
    // Only action 271 (market browse); every other action is ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleMarketBrowseGameAction(std::shared_ptr<orvan::input::TGameActionMarketBrowse> pGameActionMarketBrowse);

private:
    std::shared_ptr<TMarketProtocolMessageHandler> m_pHandler;
};

} // namespace orvan::market
