/*
 * Translates between the market's own types and its protocol messages. Requests such as
 * browseObjectType or createOffer fill a message and emit it as a signal without touching the
 * storage. In the other direction the handle methods run inside runLoggingExceptions, convert what
 * the server sent and then either update the shared TMarketStorage or emit a signal that asks for
 * a dialog to open, close or show a text. Conversion comes before storing, so an exception during
 * it leaves the storage unchanged. The game-action handler feeds market browse actions into the
 * same browseObjectType path.
 */
#include "market/marketprotocolmessagehandler.h"

#include "input/containergameactions.h"
#include "instances/objectappearanceinstances.h"
#include "market/marketstorage.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcMarketProtocol, "orvan.market.protocol")

namespace orvan::market {

namespace pp = orvan::protobuf::protocol;

namespace {

// These browse kinds serve both directions: the requests send them, and applyBrowse matches the
// server's answer against them to choose where the offers are stored.
constexpr pp::EMarketBrowseType browseKindHistory = pp::EXPIRED_OFFER;
constexpr pp::EMarketBrowseType browseKindOwnOffers = pp::ACTIVE_OFFER;
constexpr pp::EMarketBrowseType browseKindSingleObject = pp::SINGLE_OBJECT;
// handleMessageMessage compares the mode of a general server message with this value; a message
// with another mode is ignored here.
constexpr std::int32_t marketChatMode = 42;

// Keeps a missing tier apart from tier 0. An object without the field gives nullopt, one that
// carries tier 0 gives 0.
std::optional<std::uint8_t> tierOf(const pp::AppearanceTypeUpgradeable& type)
{
    if (!type.has_tier())
        return std::nullopt;
    return static_cast<std::uint8_t>(type.tier());
}

// The counterpart of tierOf: without a tier the field is left unset instead of being written as 0,
// so the receiver can tell the two apart.
void fillObjectType(pp::AppearanceTypeUpgradeable* pObject, std::uint16_t typeId, std::optional<std::uint8_t> tier)
{
    pObject->set_type_id(typeId);
    if (tier)
        pObject->set_tier(*tier);
}

void fillOfferId(pp::MarketOfferID* pOfferId, const TMarketOfferID& offerId)
{
    pOfferId->set_termination_timestamp(offerId.m_TerminationTimestamp);
    pOfferId->set_counter(offerId.m_UniqueIdentifier);
}

TMarketStatistics
convertStatistics(const google::protobuf::RepeatedPtrField<pp::MarketTransactionStatisticsForOneDay>& days)
{
    std::vector<TMarketStatisticsDay> converted;
    converted.reserve(static_cast<std::size_t>(days.size()));
    // The days keep the order of the message. The values are matched to the members of
    // TMarketStatisticsDay by position, so the order here must follow that struct.
    for (const pp::MarketTransactionStatisticsForOneDay& day : days)
        converted.push_back({day.transactions(), day.total_price(), day.lowest_price(), day.highest_price()});
    return TMarketStatistics::fromDays(std::move(converted));
}

} // namespace

// The type comes from the caller, since applyBrowse knows it from the list the offer was in. With
// stateRequired a missing state throws; without it m_State keeps its default. A state that is
// present is converted in either case, so an open offer that carries one keeps it.
TMarketOffer convertMarketOffer(const pp::MarketOffer& offer, EMarketOfferType type, bool stateRequired)
{
    TMarketOffer converted;
    converted.m_OfferID = {offer.offer_id().termination_timestamp(), offer.offer_id().counter()};
    converted.m_OfferType = type;
    converted.m_ObjectTypeID = static_cast<std::uint16_t>(offer.object().type_id());
    converted.m_Tier = tierOf(offer.object());
    converted.m_Amount = offer.amount();
    converted.m_PiecePrice = offer.piece_price();
    // A finished offer always carries its state; the reader leaves a state
    // outside the enumeration unset.
    if (offer.has_state()) {
        // Mapped name by name, so the protocol's numbers and the market's own enumeration need not
        // agree. A state without a case throws instead of being passed on as a bare number.
        switch (offer.state()) {
        case pp::MARKET_OFFER_CANCELLED:
            converted.m_State = MARKET_OFFER_CANCELLED;
            break;
        case pp::MARKET_OFFER_EXPIRED:
            converted.m_State = MARKET_OFFER_EXPIRED;
            break;
        case pp::MARKET_OFFER_EXECUTED:
            converted.m_State = MARKET_OFFER_EXECUTED;
            break;
        default:
            throw std::runtime_error("unhandled enum value");
        }
    } else if (stateRequired) {
        // Reached for a history offer whose state is missing, which includes one the reader left
        // unset because it did not know the value.
        throw std::runtime_error("unhandled enum value");
    }
    converted.m_CharacterName = QString::fromStdString(offer.character_name());
    return converted;
}

// The one detail field has a meaning that depends on the type: the liquid kind for pools and
// liquid containers, the count for cumulative objects, 0 for the rest. A stack of 37 sends 37, and
// a container of wine sends 2, the value of ELiquidType::WINE.
void fillObjectTypeAndSubtype(const appearances::TObjectAppearanceInstance& object, pp::ObjectIdentifier* pIdentifier)
{
    const appearances::TAppearanceType& type = object.appearanceType();
    pIdentifier->set_type_id(type.id());
    std::uint32_t detail = 0;
    if (type.isLiquidPool() || type.isLiquidContainer()) {
        // The type's flags choose the meaning, but the value lives in the instance. If the
        // instance is not of the matching class, the cast gives null and detail stays 0.
        if (const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(&object))
            detail = static_cast<std::uint32_t>(pLiquid->liquidType());
    } else if (type.isCumulative()) {
        if (const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(&object))
            detail = pStack->count();
    }
    pIdentifier->set_detail(detail);
}

// ---- protocol message handler ----------------------------------------------

TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TMarketProtocolMessageHandler::~TMarketProtocolMessageHandler() = default;

void TMarketProtocolMessageHandler::browseObjectType(std::uint16_t typeId, std::optional<std::uint8_t> tier)
{
    // Type id 0 names no object to browse, so no request goes out. The game-action path relies on
    // this check too, as it passes its id on untested.
    if (typeId == 0)
        return;
    pp::GameclientMessageMarketBrowse message;
    message.set_browse_type(browseKindSingleObject);
    fillObjectType(message.mutable_object(), typeId, tier);
    // Nothing is stored at this point. The offers reach the storage when the server's answer
    // passes through applyBrowse.
    emit sendMarketBrowse(message);
}

void TMarketProtocolMessageHandler::browseOwnOffers()
{
    pp::GameclientMessageMarketBrowse message;
    message.set_browse_type(browseKindOwnOffers);
    emit sendMarketBrowse(message);
}

void TMarketProtocolMessageHandler::browseOfferHistory()
{
    pp::GameclientMessageMarketBrowse message;
    message.set_browse_type(browseKindHistory);
    emit sendMarketBrowse(message);
}

void TMarketProtocolMessageHandler::leaveMarket()
{
    // Only tells the server. The request to close the dialog is emitted by
    // handleMarketLeaveMessage, when the server sends its own leave message.
    emit sendMarketLeave(pp::GameclientMessageMarketLeave());
}

void TMarketProtocolMessageHandler::cancelOffer(const TMarketOfferID& offerId)
{
    pp::GameclientMessageMarketCancel message;
    fillOfferId(message.mutable_offer_id(), offerId);
    emit sendMarketCancel(message);
}

void TMarketProtocolMessageHandler::acceptOffer(const TMarketOfferID& offerId, std::uint32_t amount)
{
    pp::GameclientMessageMarketAccept message;
    fillOfferId(message.mutable_offer_id(), offerId);
    message.set_amount(amount);
    emit sendMarketAccept(message);
}

void TMarketProtocolMessageHandler::createOffer(EMarketOfferType offerType, std::uint16_t typeId,
                                                std::optional<std::uint8_t> tier, std::uint32_t amount,
                                                std::uint64_t piecePrice, bool anonymous)
{
    pp::GameclientMessageMarketCreate message;
    // A value other than OFFER_TYPE_SELL is sent as a buy offer.
    message.set_offer_type(offerType == OFFER_TYPE_SELL ? pp::OFFER_TYPE_SELL : pp::OFFER_TYPE_BUY);
    fillObjectType(message.mutable_object(), typeId, tier);
    message.set_amount(amount);
    message.set_piece_price(piecePrice);
    message.set_is_anonymous(anonymous);
    emit sendMarketCreate(message);
}

void TMarketProtocolMessageHandler::handleMarketEnterMessage(const pp::GameserverMessageMarketEnter& message)
{
    ::shared::runLoggingExceptions(lcMarketProtocol, "a MarketEnter message", [&] {
        // Filled locally and handed over as a whole, so the storage does not see a half-read list.
        container::TObjectCountMap counts;
        for (const pp::UpgradeableAppearanceTypeAndCount& entry : message.object_counts()) {
            // The key has a plain tier, not an optional one: an entry without a tier is counted
            // under tier 0, unlike in tierOf, where the two differ.
            const container::TObjectTypeAndTier key{
                static_cast<std::uint16_t>(entry.object_type().type_id()),
                static_cast<std::uint8_t>(entry.object_type().has_tier() ? entry.object_type().tier() : 0)};
            // Assigned, not added: if a type and tier occur twice in the message, the later count
            // stands.
            counts[key] = entry.count();
        }
        // Count and object counts are stored before the dialog is requested, so that a dialog
        // opened by the signal finds the new values.
        m_pStorage->setActiveOfferCount(static_cast<TActiveOfferCount>(message.active_offer_count()));
        m_pStorage->setObjectCounts(counts);
        emit requestOpenMarketDialog();
    });
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(const pp::GameserverMessageMarketDetail& message)
{
    ::shared::runLoggingExceptions(lcMarketProtocol, "a MarketDetail message", [&] { applyDetail(message); });
}

void TMarketProtocolMessageHandler::applyDetail(const pp::GameserverMessageMarketDetail& message)
{
    TMarketItemDetails details;
    details.m_ObjectTypeID = static_cast<std::uint16_t>(message.object().type_id());
    details.m_Tier = tierOf(message.object());
    const pp::MarketAssetInfo& info = message.details();
    // The position in this table is the index into m_Texts, so the order must match the
    // enumeration that ends in DetailTextCount. If that enumeration grows without a new entry
    // here, the last pointers are null and the loop below dereferences them; surplus entries do
    // not compile. The pointers refer to strings inside the message and are used only during this
    // call.
    const std::string* const texts[DetailTextCount] = {&info.armor(),
                                                       &info.attack(),
                                                       &info.capacity(),
                                                       &info.defence(),
                                                       &info.description(),
                                                       &info.expires_after(),
                                                       &info.protection(),
                                                       &info.minimum_level(),
                                                       &info.minimum_magic_level(),
                                                       &info.vocations(),
                                                       &info.spell(),
                                                       &info.skill_boost(),
                                                       &info.charges(),
                                                       &info.weapon_type(),
                                                       &info.weight(),
                                                       &info.augments(),
                                                       &info.imbuement_slots(),
                                                       &info.magic_shield_capacity(),
                                                       &info.cleave(),
                                                       &info.damage_reflection(),
                                                       &info.maximum_range_bonus(),
                                                       &info.classification(),
                                                       &info.tier()};
    for (int index = 0; index < DetailTextCount; ++index)
        details.m_Texts[static_cast<std::size_t>(index)] = QString::fromStdString(*texts[index]);
    details.m_BuyStatistics = convertStatistics(message.buy_statistics());
    details.m_SellStatistics = convertStatistics(message.sell_statistics());
    // Stored last, once the texts and both statistics are complete.
    m_pStorage->setItemDetails(details);
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(const pp::GameserverMessageMarketLeave&)
{
    ::shared::runLoggingExceptions(lcMarketProtocol, "a MarketLeave message", [&] { emit requestCloseMarketDialog(); });
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(const pp::GameserverMessageMarketBrowse& message)
{
    ::shared::runLoggingExceptions(lcMarketProtocol, "a MarketBrowse message", [&] { applyBrowse(message); });
}

void TMarketProtocolMessageHandler::applyBrowse(const pp::GameserverMessageMarketBrowse& message)
{
    // Everything is converted before anything is stored, so a bad offer
    // leaves the storage as it was.
    const bool history = message.has_browse_type() && message.browse_type() == browseKindHistory;
    // Both lists are converted with the same history flag, so one finished offer without a state
    // makes the whole answer fail, not just that offer.
    TMarketOfferList offers;
    offers.m_BuyOffers.reserve(static_cast<std::size_t>(message.buy_offers_size()));
    for (const pp::MarketOffer& offer : message.buy_offers())
        offers.m_BuyOffers.push_back(convertMarketOffer(offer, OFFER_TYPE_BUY, history));
    offers.m_SellOffers.reserve(static_cast<std::size_t>(message.sell_offers_size()));
    for (const pp::MarketOffer& offer : message.sell_offers())
        offers.m_SellOffers.push_back(convertMarketOffer(offer, OFFER_TYPE_SELL, history));
    // An answer that does not say what it answers cannot be assigned to a list. Its offers have
    // been converted, but are dropped here.
    if (!message.has_browse_type())
        return;
    switch (message.browse_type()) {
    case browseKindSingleObject:
        // The key is taken from the answer itself, not remembered from the request, so answers
        // that arrive after another browse are still filed under their own object and tier.
        m_pStorage->setItemOffers(
            TMarketBrowseKey{static_cast<std::uint16_t>(message.object().type_id()), tierOf(message.object())}, offers);
        break;
    case browseKindOwnOffers:
        m_pStorage->setOwnOffers(offers);
        break;
    case browseKindHistory:
        m_pStorage->setHistoryOffers(offers);
        break;
    // Offers of another browse kind are ignored without an error.
    default:
        break;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(const pp::GameserverMessageMessage& message)
{
    ::shared::runLoggingExceptions(lcMarketProtocol, "a Message message", [&] {
        // The presence test comes first because protobuf returns a default value for an unset
        // mode, which should not be compared as if the server had sent it.
        if (message.has_mode() && static_cast<std::int32_t>(message.mode()) == marketChatMode)
            emit requestMarketMessageDialog(QString::fromStdString(message.text()));
    });
}

// ---- game-action handler --------------------------------------------------

TMarketGameActionHandler::TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pHandler)
    : m_pHandler(std::move(pHandler))
{
}

TMarketGameActionHandler::~TMarketGameActionHandler() = default;

void TMarketGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcMarketProtocol, "a market game action", [&] {
        // The type test has to precede the cast below: static_pointer_cast checks nothing at run
        // time, so an action of another class would be read as a market browse.
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::MarketBrowse))
            return;
        handleMarketBrowseGameAction(std::static_pointer_cast<input::TGameActionMarketBrowse>(pGameAction));
    });
}

void TMarketGameActionHandler::handleMarketBrowseGameAction(
    std::shared_ptr<orvan::input::TGameActionMarketBrowse> pGameActionMarketBrowse)
{
    // Without a protocol handler the action is dropped silently.
    if (!pGameActionMarketBrowse || !m_pHandler)
        return;
    const input::TMarketObjectType objectType = pGameActionMarketBrowse->getObjectType();
    // The flag decides, not the number: with hasTier false and tier 3 the request carries no tier,
    // with hasTier true and tier 0 it carries an explicit 0.
    m_pHandler->browseObjectType(objectType.objectTypeId,
                                 objectType.hasTier ? std::optional<std::uint8_t>(objectType.tier) : std::nullopt);
}

} // namespace orvan::market
