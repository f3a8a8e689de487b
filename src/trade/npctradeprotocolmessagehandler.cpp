/*
 * Carries the trade with an NPC between the storage and the server. Outgoing calls identify the
 * object from an offer row or an appearance instance and emit a message; buying and selling first
 * check the amount. Incoming handlers run inside the logging wrapper, convert the message, update
 * the storage and, where the trade opens or ends, ask for the widget to open or close through
 * signals.
 */
#include "trade/npctradeprotocolmessagehandler.h"

#include "appearances/appearancetype.h"
#include "creatures/appearanceinstancefactory.h"
#include "instances/objectappearanceinstances.h"
#include "market/marketprotocolmessagehandler.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNPCTradeProtocol, "orvan.trade.npctrade")

namespace orvan::trade {

namespace pp = orvan::protobuf::protocol;

namespace {

// Bounds both directions: larger outgoing amounts are refused, larger incoming counts are clamped.
constexpr std::uint32_t largestWireAmount = 0xFFFF;

void fillIdentifier(const TNPCTradeItem& row, pp::ObjectIdentifier* pIdentifier)
{
    // A row without an appearance is still sent, with type id 0.
    if (row.appearance)
        market::fillObjectTypeAndSubtype(*row.appearance, pIdentifier);
    else
        pIdentifier->set_type_id(0);
}

// Accepts 1 to 65535. 0 and 65536 are logged and refused, not clamped, since a clamped amount
// would trade a different quantity than the one asked for.
bool isSendableAmount(std::uint32_t amount, const char* pWhat)
{
    if (amount != 0 && amount <= largestWireAmount)
        return true;
    qCWarning(lcNPCTradeProtocol) << pWhat << "of" << amount << "units is refused and not sent";
    return false;
}

// 65536 becomes 65535, where a bare cast would turn it into 0 and make the goods look absent.
std::uint16_t saturated16(std::uint32_t value)
{
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(value, largestWireAmount));
}

} // namespace

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeStorage> pStorage, std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pStorage(std::move(pStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    // The server is told first, then the offer is emptied. No close signal for the widget is
    // emitted on this path.
    emit sendCloseNPCTrade(pp::GameclientMessageCloseNPCTrade());
    m_pStorage->setTraderOffer(qtTrId("dummy_unknown"), {});
}

void TNPCTradeProtocolMessageHandler::lookNPCTrade(const TNPCTradeItem& row)
{
    pp::GameclientMessageLookNPCTrade message;
    fillIdentifier(row, message.mutable_object());
    emit sendLookNPCTrade(message);
}

void TNPCTradeProtocolMessageHandler::inspectObject(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    // The cast yields null both for a null pointer and for an instance that is not an object, so
    // one test covers both.
    const auto pObject = std::dynamic_pointer_cast<appearances::TObjectAppearanceInstance>(pInstance);
    if (!pObject) {
        qCWarning(lcNPCTradeProtocol) << "InspectObject without an object is not sent";
        return;
    }
    pp::GameclientMessageInspectObject message;
    message.set_location(pp::LOCATION_IDENTIFIER_NPCTRADE);
    market::fillObjectTypeAndSubtype(*pObject, message.mutable_object());
    emit sendInspectObject(message);
}

// False means the amount was refused and nothing was emitted. True only says that the message was
// emitted, not that the server accepted the purchase.
bool TNPCTradeProtocolMessageHandler::buyObject(const TNPCTradeItem& row, std::uint32_t amount, bool ignoreCapacity,
                                                bool buyWithBackpacks)
{
    if (!isSendableAmount(amount, "BuyObject"))
        return false;
    pp::GameclientMessageBuyObject message;
    fillIdentifier(row, message.mutable_object());
    message.set_amount(amount);
    message.set_ignore_capacity(ignoreCapacity);
    message.set_buy_in_backpacks(buyWithBackpacks);
    emit sendBuyObject(message);
    return true;
}

bool TNPCTradeProtocolMessageHandler::sellObject(const TNPCTradeItem& row, std::uint32_t amount, bool ignoreEquipped)
{
    if (!isSendableAmount(amount, "SellObject"))
        return false;
    pp::GameclientMessageSellObject message;
    fillIdentifier(row, message.mutable_object());
    message.set_amount(amount);
    message.set_ignore_equipped(ignoreEquipped);
    emit sendSellObject(message);
    return true;
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(const pp::GameserverMessageNPCOffer& message)
{
    ::shared::runLoggingExceptions(lcNPCTradeProtocol, "an NPCOffer message", [&] {
        // The time is read once, so all rows of an offer share it; without a clock it is 0.
        const std::int64_t now = m_pClock ? m_pClock->getMilliseconds() : 0;
        std::vector<TNPCTradeItem> rows;
        rows.reserve(static_cast<std::size_t>(message.offers_size()));
        for (const pp::NPCOffer& offer : message.offers()) {
            TNPCTradeItem row;
            row.appearance = m_pFactory->createObjectFromMessage(offer.object(), {}, appearances::TAnimationInfo{now});
            row.name = QString::fromStdString(offer.name());
            // The names cross here: the offer's sell_price is the row's purchase price and its
            // buy_price the sale price. Pairing the like-sounding names would swap them.
            row.purchasePrice = offer.sell_price();
            row.salePrice = offer.buy_price();
            row.weight = offer.weight();
            rows.push_back(std::move(row));
        }
        // Stored only once all rows are built, so an exception in one row leaves the previous
        // offer and currency in place.
        m_pStorage->setTraderOffer(QString::fromStdString(message.npc_name()), rows);

        // Stays empty when the message names the gold coin or no currency at all.
        std::optional<TNPCTradeCurrency> currency;
        if (message.has_currency_type_id() && message.currency_type_id() != 0) {
            // A type id other than 0 wins over a name. With the gold coin's id the currency stays
            // empty even if a name was sent too; an id of 0 counts as none and lets the name
            // decide.
            const std::uint32_t id = message.currency_type_id();
            if (id != appearances::specialMeaningAppearanceIDs().m_GoldCoinID)
                currency = TObjectTypeCurrency{static_cast<std::uint16_t>(id)};
        } else if (message.has_currency_name() && !message.currency_name().empty()) {
            currency = TQuestFlagCurrency{QString::fromStdString(message.currency_name())};
        }
        m_pStorage->setTradeCurrency(currency);
        // Comes last, so the widget is asked for when offer and currency are both in the storage.
        emit requestOpenNPCTradeWidget();
    });
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(const pp::GameserverMessagePlayerGoods& message)
{
    ::shared::runLoggingExceptions(lcNPCTradeProtocol, "a PlayerGoods message", [&] {
        // Built afresh from each message, so types it no longer lists disappear. A type listed
        // twice keeps the later count.
        TNPCTradeGoods goods;
        for (const pp::AppearanceTypeAndCount& entry : message.goods())
            goods[static_cast<std::uint16_t>(entry.type_id())] = saturated16(entry.count());
        m_pStorage->setPlayerGoods(goods);
    });
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcNPCTradeProtocol, "a ResourceBalance message", [&] {
        // Balances of other resources are passed over without a log entry.
        if (message.has_resource() && message.resource() == pp::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT)
            m_pStorage->setQuestFlagCurrencyBalance(message.signed_balance());
    });
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(const pp::GameserverMessageCloseNPCTrade&)
{
    ::shared::runLoggingExceptions(lcNPCTradeProtocol, "a CloseNPCTrade message", [&] {
        // Empties the offer as closeNPCTrade does, but sends nothing back, because the server
        // itself ended the trade.
        m_pStorage->setTraderOffer(qtTrId("dummy_unknown"), {});
        emit requestCloseNPCTradeWidget();
    });
}

// The player's death only asks for the widget to close; the stored offer is left as it is.
void TNPCTradeProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead&)
{
    ::shared::runLoggingExceptions(lcNPCTradeProtocol, "a Dead message", [&] { emit requestCloseNPCTradeWidget(); });
}

} // namespace orvan::trade
