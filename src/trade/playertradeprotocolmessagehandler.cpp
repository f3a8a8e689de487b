/*
 * Translates between the player trade's protocol messages and its storage. A received offer is
 * turned into object instances, stored, and for the own offer followed by a request to open the
 * widget; the end of the trade asks for the widget to close and empties the storage. In the other
 * direction a user's action becomes a client message that leaves as a signal, so this class knows
 * nothing of the connection.
 */
#include "trade/playertradeprotocolmessagehandler.h"

#include "creatures/appearanceinstancefactory.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlayerTradeProtocol, "orvan.trade.playertrade")

namespace orvan::trade {

namespace pp = orvan::protobuf::protocol;

namespace {

// Guards the casts to the protocol's enumeration below, as the side arrives as a plain number. The
// cast keeps the number, so both enumerations have to agree on 0 and 1.
bool isTradeSide(std::int32_t side)
{
    return side == OWN_OFFER || side == COUNTER_OFFER;
}

} // namespace

// The clock may be empty, createObjects() then works with time 0; the storage and the factory must
// be set.
TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pStorage, std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pStorage(std::move(pStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

// Leaves both offers in the storage, unlike rejectTrade().
void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    emit sendAcceptTrade(pp::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    emit sendRejectTrade(pp::GameclientMessageRejectTrade());
    m_pStorage->clear();
}

// Only the side is checked; slotIndex goes out as given.
bool TPlayerTradeProtocolMessageHandler::lookTrade(std::uint32_t slotIndex, std::int32_t side)
{
    if (!isTradeSide(side)) {
        qCWarning(lcPlayerTradeProtocol) << "LookTrade with trade side" << side << "is not sent";
        return false;
    }
    pp::GameclientMessageLookTrade message;
    message.set_trade_side(static_cast<pp::ETradeSide>(side));
    message.set_index(slotIndex);
    emit sendLookTrade(message);
    return true;
}

bool TPlayerTradeProtocolMessageHandler::inspectObject(std::uint32_t slotIndex, std::int32_t side)
{
    if (!isTradeSide(side)) {
        qCWarning(lcPlayerTradeProtocol) << "InspectObject with trade side" << side << "is not sent";
        return false;
    }
    pp::GameclientMessageInspectObject message;
    // The NPC trade sends the same kind of message, so the location has to say that side and index
    // refer to a trade between players.
    message.set_location(pp::LOCATION_IDENTIFIER_SAFE_TRADE);
    message.set_trade_side(static_cast<pp::ETradeSide>(side));
    message.set_index(slotIndex);
    emit sendInspectObject(message);
    return true;
}

// Adds one entry per object in the message's order, because the position later serves as the slot
// index. Dropping an entry would shift the ones behind it. The time is read once, so the objects
// of one offer share it.
template <class TMessage>
TTradeObjects TPlayerTradeProtocolMessageHandler::createObjects(const TMessage& message) const
{
    const std::int64_t now = m_pClock ? m_pClock->getMilliseconds() : 0;
    TTradeObjects objects;
    objects.reserve(static_cast<std::size_t>(message.objects_size()));
    for (const pp::AppearanceInstance& object : message.objects())
        objects.push_back(m_pFactory->createObjectFromMessage(object, {}, appearances::TAnimationInfo{now}));
    return objects;
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(const pp::GameserverMessageOwnOffer& message)
{
    ::shared::runLoggingExceptions(lcPlayerTradeProtocol, "an OwnOffer message", [&] {
        // Built before the storage is touched: if creating an object throws, the previous offers
        // stay and no widget is requested.
        const TTradeObjects objects = createObjects(message);
        m_pStorage->setOwnOffer(QString::fromStdString(message.name()), objects);
        // Comes after the storage is filled, so a directly connected slot finds the name and the
        // objects.
        emit requestOpenPlayerTradeWidget();
    });
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(const pp::GameserverMessageCounterOffer& message)
{
    ::shared::runLoggingExceptions(lcPlayerTradeProtocol, "a CounterOffer message", [&] {
        const TTradeObjects objects = createObjects(message);
        m_pStorage->setCounterOffer(QString::fromStdString(message.name()), objects);
    });
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(const pp::GameserverMessageCloseTrade&)
{
    ::shared::runLoggingExceptions(lcPlayerTradeProtocol, "a CloseTrade message", [&] {
        // Goes out before clear(), which emits nothing: a directly connected widget closes while
        // the offers are still there.
        emit requestClosePlayerTradeWidget();
        m_pStorage->clear();
    });
}

} // namespace orvan::trade
