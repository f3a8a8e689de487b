/*
 * Translates between the store messages of the game protocol and the client's own store types.
 * Request methods build a message and emit it through a send signal; the handle methods convert an
 * answer, put the result into the store storage or emit a signal that asks for a dialog or
 * notification. Enum values are checked during conversion and a bad one throws, which the handle
 * methods run inside runLoggingExceptions. Two flags link a purchase to the reload of the shown
 * page that follows it. A small second class at the end feeds game actions from the input side
 * into the same request methods.
 */
#include "store/storeprotocolmessagehandler.h"

#include "input/dialoggameactions.h"
#include "market/marketstorage.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/logging/slotborder.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "store/storestorage.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcStoreProtocol, "orvan.store.protocol")

namespace orvan::store {

namespace pp = orvan::protobuf::protocol;

namespace {

// These are compared with the category name the server sends, case-sensitively and untranslated. A
// page with another name is stored as an ordinary category.
const QString homePageName = QStringLiteral("Home");
const QString searchPageName = QStringLiteral("Search");

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The one-to-one tables of the client's numbers and the protocol's.
template <typename TEnum>
TEnum checkedStoreEnum(std::int32_t value, bool (*isValid)(int))
{
    // isValid is the generated check of the protocol enum, so the cast below yields a value that
    // the enum declares. With TEnum int the number is only checked and stays a plain number. In
    // the request methods the exception goes to the caller before the request has been emitted.
    if (!isValid(value))
        throw std::runtime_error("unhandled enum value");
    return static_cast<TEnum>(value);
}

std::int32_t checkedHighlightState(std::int32_t value)
{
    // A negative value arrives as a large unsigned one and fails alike.
    return static_cast<std::int32_t>(orvan::protocol::checkEnumValue0To3(static_cast<quint32>(value)));
}

std::int32_t checkedCurrency(std::int32_t value)
{
    // The accepted currencies are 0, 1 and 2; a 3 throws, and with it the conversion of the offer
    // or history entry that holds it is given up.
    if (value < 0 || value > 2)
        throw std::runtime_error(
            QStringLiteral("Protobuf EStoreCurrency %1 couldn't be converted").arg(value).toStdString());
    return value;
}

// A purchase of one offer id of a kind; the kind's own field follows.
pp::GameclientMessageBuyStoreOffer purchaseOf(TOfferID offerId, pp::EStorePurchaseDataType kind)
{
    // Each buy method starts from this and adds the field that its kind needs, such as a name or a
    // world. Regular and confirmed purchases add nothing.
    pp::GameclientMessageBuyStoreOffer request;
    request.set_offer_id(offerId);
    request.set_type(kind);
    return request;
}

EStoreSortOrder convertSortOrder(const pp::EStoreSortOrder order)
{
    // The check runs against the protocol's table and the number is then taken over unchanged, so
    // the client's enum has to keep the same numbers as the protocol's.
    return static_cast<EStoreSortOrder>(checkedStoreEnum<pp::EStoreSortOrder>(order, pp::EStoreSortOrder_IsValid));
}

// Needs the whole message besides the offer, because the texts for disabled reasons are listed
// once per message and the offers refer to them by index. Throws on an enum value outside its
// table, which leaves the caller without a partly converted offer.
TStoreOffer convertStoreOffer(const pp::StoreOffer& offer, const pp::GameserverMessageStoreOffers& message)
{
    TStoreOffer converted;
    converted.name = fromUtf8(offer.name());
    for (const pp::StoreOfferQuantityConfiguration& quantity : offer.quantities()) {
        TStoreOfferQuantityConfigurationData data;
        data.offerId = quantity.offer_id();
        data.quantity = quantity.quantity();
        data.price = quantity.price();
        data.basePrice = quantity.base_price();
        data.canBeBought = quantity.can_be_bought();
        data.highlightState = checkedHighlightState(quantity.state());
        data.saleEnd = quantity.sale_end_time();
        data.currency = checkedCurrency(quantity.currency());
        // Reasons are read only for a quantity that can't be bought; for a buyable one the list
        // stays empty even if the server sent indices.
        if (!data.canBeBought) {
            for (const std::uint32_t index : quantity.disabled_reason_indices()) {
                // Valid indices run from 0 to size - 1: with three reason texts, index 2 is taken
                // and index 3 is logged and skipped. The rest of the offer is still converted,
                // unlike with a bad enum value.
                if (index >= static_cast<std::uint32_t>(message.disabled_reasons_size())) {
                    // Never read past the list of reason texts.
                    qCWarning(lcStoreProtocol) << "Store offer" << data.offerId << "names disabled reason" << index
                                               << "of" << message.disabled_reasons_size() << "; skipped";
                    continue;
                }
                data.disabledReasons.push_back(fromUtf8(message.disabled_reasons(static_cast<int>(index))));
            }
        }
        converted.quantityConfigurations.push_back(std::move(data));
    }
    converted.visualisation = convertStoreVisualisation(offer.visualisation());
    converted.tryOnKind = checkedStoreEnum<pp::EStoreTryOnType>(offer.try_on_type(), pp::EStoreTryOnType_IsValid);
    converted.filterTag = fromUtf8(offer.filter_tag());
    converted.popularity = offer.popularity();
    converted.newness = offer.newness();
    converted.needsUserConfiguration = offer.needs_user_configuration();
    for (const pp::StoreProduct& product : offer.products())
        converted.products.push_back({fromUtf8(product.name()), convertStoreVisualisation(product.visualisation())});
    return converted;
}

} // namespace

// ---- conversions -------------------------------------------------------------

TStoreOpenParameters convertStoreOpenParameters(const pp::StoreOpenParameters& parameters)
{
    // The kind decides which member is read: a choice that holds another
    // member gives that member's default, and a value the reader could not
    // take (the member is absent) is refused like one outside its table.
    const auto tableValue = [&parameters](bool present, std::int32_t value, bool (*isValid)(int)) {
        // Three cases follow. The expected member is present and gets checked; another member is
        // set and the result is 0, without a table check; or nothing is set and the call throws. A
        // category link whose message carries an offer id therefore gives 0, while one that
        // carries no parameter is refused.
        const bool otherMember = !present && parameters.parameter_case() != pp::StoreOpenParameters::PARAMETER_NOT_SET;
        if (otherMember)
            return std::int32_t{0};
        if (!present)
            throw std::runtime_error("unhandled enum value");
        return static_cast<std::int32_t>(checkedStoreEnum<int>(value, isValid));
    };
    TStoreOpenParameters converted;
    switch (parameters.type()) {
    case pp::STORE_CATEGORY_DEEPLINK:
        // This replaces the whole object, so the source and sort order have to be assigned after
        // the switch; set earlier, they would be lost here.
        converted =
            TStoreOpenParameters(0, tableValue(parameters.has_category_deeplink(), parameters.category_deeplink(),
                                               pp::EStoreCategoryDeeplink_IsValid));
        break;
    case pp::STORE_CATEGORY_NAME_DEEPLINK:
        converted.kind = STORE_CATEGORY_NAME_DEEPLINK;
        // If the message holds another member, the accessor returns a default instance, so both
        // texts come out as defaults instead of causing an exception.
        converted.firstText = fromUtf8(parameters.category_and_filter().category_name());
        converted.secondText = fromUtf8(parameters.category_and_filter().filter());
        break;
    case pp::STORE_OFFER_DEEPLINK:
        converted.kind = STORE_OFFER_DEEPLINK;
        converted.kind3Value =
            tableValue(parameters.has_offer_deeplink(), parameters.offer_deeplink(), pp::EStoreOfferDeeplink_IsValid);
        break;
    case pp::STORE_OFFERID_DEEPLINK:
        converted.kind = STORE_OFFERID_DEEPLINK;
        converted.offerId = parameters.offer_id();
        break;
    case pp::STORE_OFFER_NAME_SEARCH_DEEPLINK:
        converted.kind = STORE_OFFER_NAME_SEARCH_DEEPLINK;
        converted.firstText = fromUtf8(parameters.search_text());
        break;
    default:
        // No page: the source is not carried either.
        converted.field7Value = checkedStoreEnum<int>(parameters.sort_order(), pp::EStoreSortOrder_IsValid);
        return converted;
    }
    // Reached only by the five kinds with a page. Both values are checked here, so a link with a
    // good target but an unknown source or sort order is refused as a whole.
    converted.field8Value = checkedStoreEnum<int>(parameters.source(), pp::EStoreDeeplinkSource_IsValid);
    converted.field7Value = checkedStoreEnum<int>(parameters.sort_order(), pp::EStoreSortOrder_IsValid);
    return converted;
}

// The counterpart of convertStoreOpenParameters. It writes only the member that belongs to the
// kind, and it writes the source for every kind, whereas the reading direction leaves the source
// out for kinds without a page. A bad value throws and may leave pMessage partly filled, so
// callers should pass a message they can discard.
void fillStoreOpenParameters(const TStoreOpenParameters& parameters, pp::StoreOpenParameters* pMessage)
{
    const auto kind = checkedStoreEnum<pp::EStoreOpenType>(parameters.kind, pp::EStoreOpenType_IsValid);
    pMessage->set_type(kind);
    pMessage->set_sort_order(
        checkedStoreEnum<pp::EStoreSortOrder>(parameters.field7Value, pp::EStoreSortOrder_IsValid));
    pMessage->set_source(
        checkedStoreEnum<pp::EStoreDeeplinkSource>(parameters.field8Value, pp::EStoreDeeplinkSource_IsValid));
    switch (kind) {
    case pp::STORE_CATEGORY_DEEPLINK:
        pMessage->set_category_deeplink(
            checkedStoreEnum<pp::EStoreCategoryDeeplink>(parameters.kind1Value, pp::EStoreCategoryDeeplink_IsValid));
        break;
    case pp::STORE_CATEGORY_NAME_DEEPLINK:
        pMessage->mutable_category_and_filter()->set_category_name(parameters.firstText.toStdString());
        pMessage->mutable_category_and_filter()->set_filter(parameters.secondText.toStdString());
        break;
    case pp::STORE_OFFER_DEEPLINK:
        pMessage->set_offer_deeplink(
            checkedStoreEnum<pp::EStoreOfferDeeplink>(parameters.kind3Value, pp::EStoreOfferDeeplink_IsValid));
        break;
    case pp::STORE_OFFERID_DEEPLINK:
        pMessage->set_offer_id(parameters.offerId);
        break;
    case pp::STORE_OFFER_NAME_SEARCH_DEEPLINK:
        pMessage->set_search_text(parameters.firstText.toStdString());
        break;
    // A kind that the protocol knows but that has no member of its own is sent with just type,
    // sort order and source.
    default:
        break;
    }
}

TStoreVisualisationData convertStoreVisualisation(const pp::StoreVisualisation& visualisation)
{
    TStoreVisualisationData converted;
    // The kind is kept even when no case below matches; the other fields then stay at their
    // initial values.
    converted.kind = visualisation.type();
    // Outfit previews show both add-ons, in colours of the outfit palette.
    const auto colours = [&converted](const pp::OutfitColor& colors) {
        const auto palette = [](std::uint32_t index) {
            // The index is cut to 255 while still unsigned. A huge one such as 4000000000 would
            // otherwise turn negative in the cast to int; this way the palette function receives
            // 255.
            return static_cast<std::uint8_t>(
                orvan::shared::normalizedPaletteIndex(static_cast<int>(std::min<std::uint32_t>(index, 255))));
        };
        converted.headColor = palette(colors.head());
        converted.torsoColor = palette(colors.torso());
        converted.legsColor = palette(colors.legs());
        converted.detailColor = palette(colors.detail());
        converted.addon1 = true;
        converted.addon2 = true;
    };
    // The kind decides which member is read; a choice that holds another
    // member gives that member's defaults.
    switch (visualisation.type()) {
    case pp::STORE_VISUALISATION_GRAPHIC:
        converted.imageIdentifier = fromUtf8(visualisation.image_identifier());
        break;
    case pp::STORE_VISUALISATION_MOUNT_APPEARANCE:
        converted.appearanceTypeId = static_cast<std::uint16_t>(visualisation.mount_type_id());
        break;
    case pp::STORE_VISUALISATION_OUTFIT_APPEARANCE:
        converted.appearanceTypeId = static_cast<std::uint16_t>(visualisation.outfit().outfit_id());
        colours(visualisation.outfit().colors());
        break;
    case pp::STORE_VISUALISATION_OBJECT_APPEARANCE:
        converted.appearanceTypeId = static_cast<std::uint16_t>(visualisation.object_type_id());
        break;
    case pp::STORE_VISUALISATION_BOTH_GENDER_OUTFIT: {
        const pp::BothGenderOutfits& outfits = visualisation.both_gender_outfits();
        // A gender the reader could not take arrives unset.
        if (!outfits.has_sex())
            throw std::runtime_error("unhandled enum value");
        // Both looks are carried along with the sex to show, and they share one set of colours.
        converted.maleAppearanceTypeId = static_cast<std::uint16_t>(outfits.male_look_type());
        converted.femaleAppearanceTypeId = static_cast<std::uint16_t>(outfits.female_look_type());
        converted.genderToShow = outfits.sex();
        colours(outfits.colors());
        break;
    }
    default:
        break;
    }
    return converted;
}

// ---- protocol message handler ----------------------------------------------

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStorage,
                                                           std::shared_ptr<market::TMarketStorage> pMarketStorage)
    : m_pStorage(std::move(pStorage))
    , m_pMarketStorage(std::move(pMarketStorage))
{
}

TStoreProtocolMessageHandler::~TStoreProtocolMessageHandler() = default;

// Entry point for opening a store page, used by the game actions and by the reload after a
// purchase. The answer comes back through handleStoreOffersMessage. Throws on parameters that
// don't fit the protocol's tables.
void TStoreProtocolMessageHandler::requestStoreOffers(const TStoreOpenParameters& parameters)
{
    // Checked before anything leaves, so a bad record sends nothing.
    pp::GameclientMessageRequestStoreOffers request;
    fillStoreOpenParameters(parameters, request.mutable_store_open_parameters());
    // As long as no category list has arrived, each page request asks for the list first. Clearing
    // before that removes entries left by a list whose handling broke off halfway, which would
    // otherwise be added a second time.
    if (!m_pStorage->categoriesReceived()) {
        m_pStorage->clearCategories();
        emit sendRequestStoreCategories(pp::GameclientMessageRequestStoreCategories());
    }
    emit sendRequestStoreOffers(request);
    // A new request cancels the mark of an earlier reload, so its answer opens the dialog.
    // refreshOffersAfterPurchase relies on this order and sets the mark again after calling this
    // method.
    m_bPurchaseRefreshPending = false;
    // The text is remembered so that the same search can be repeated after a purchase. Requests of
    // other kinds leave both the text and the search mark as they are.
    if (parameters.kind == STORE_OFFER_NAME_SEARCH_DEEPLINK) {
        m_pStorage->setSearchText(parameters.firstText);
        m_SearchRefresh = false;
    }
}

// First step of a purchase. If the offer needs more input, the server answers with a
// RequestPurchaseData message; applyPurchaseData then asks for the matching dialog, and the
// purchase is sent again by one of the methods below with the collected data.
void TStoreProtocolMessageHandler::buyStoreOffer(TOfferID offerId)
{
    pp::GameclientMessageBuyStoreOffer request = purchaseOf(offerId, pp::REGULAR_OFFER);
    emit sendBuyStoreOffer(request);
}

void TStoreProtocolMessageHandler::buyCharacterNameChange(TOfferID offerId, const QString& name)
{
    pp::GameclientMessageBuyStoreOffer request = purchaseOf(offerId, pp::CHARACTER_NAME_CHANGE);
    request.set_name(name.toStdString());
    emit sendBuyStoreOffer(request);
}

void TStoreProtocolMessageHandler::buyCharacterWorldChange(TOfferID offerId, const QString& world)
{
    pp::GameclientMessageBuyStoreOffer request = purchaseOf(offerId, pp::CHARACTER_WORLD_CHANGE);
    request.set_world_name(world.toStdString());
    emit sendBuyStoreOffer(request);
}

void TStoreProtocolMessageHandler::buyMainCharacterChange(TOfferID offerId, const QString& character)
{
    pp::GameclientMessageBuyStoreOffer request = purchaseOf(offerId, pp::MAIN_CHARACTER_CHANGE);
    request.set_main_character_name(character.toStdString());
    emit sendBuyStoreOffer(request);
}

// Second step for an offer whose confirmation text was shown through requestConfirmationDialog.
// The kind tells the server that the player agreed; no other data is sent.
void TStoreProtocolMessageHandler::buyConfirmedStoreOffer(TOfferID offerId)
{
    pp::GameclientMessageBuyStoreOffer request = purchaseOf(offerId, pp::CONFIRMATION_NEEDED);
    emit sendBuyStoreOffer(request);
}

void TStoreProtocolMessageHandler::buyHireling(TOfferID offerId, const QString& name, std::int32_t sex)
{
    pp::GameclientMessageBuyStoreOffer request = purchaseOf(offerId, pp::HIRELING);
    request.set_name(name.toStdString());
    // Checked before the signal, so a sex outside the protocol's enum throws and no purchase is
    // sent.
    request.set_hireling_sex(checkedStoreEnum<pp::ECreatureSex>(sex, pp::ECreatureSex_IsValid));
    emit sendBuyStoreOffer(request);
}

void TStoreProtocolMessageHandler::openTransactionHistory(std::uint32_t pageSize)
{
    pp::GameclientMessageOpenTransactionHistory request;
    request.set_entries_per_page(pageSize);
    emit sendOpenTransactionHistory(request);
    // An empty page replaces the stored history, so entries from an earlier visit don't remain
    // while the answer is under way.
    m_pStorage->setTransactionHistory(TStoreTransactionHistoryPageData());
}

// Fetches a further page. Unlike openTransactionHistory it leaves the stored page in place until
// handleTransactionHistoryMessage replaces it.
void TStoreProtocolMessageHandler::getTransactionHistory(std::uint32_t pageSize, std::uint32_t pageNumber)
{
    pp::GameclientMessageGetTransactionHistory request;
    request.set_page(pageNumber);
    request.set_entries_per_page(pageSize);
    emit sendGetTransactionHistory(request);
}

// True means only that the request was emitted. Whether the transfer worked is reported later by a
// StoreSuccess or StoreError message. An amount of 0 or below is refused, so false also covers an
// empty transfer.
bool TStoreProtocolMessageHandler::transferCurrency(const QString& recipient, TStoreCredits amount)
{
    // The request holds 32 unsigned bits: an amount outside them is refused,
    // never cut or saturated.
    if (amount <= 0 || amount > TStoreCredits(std::numeric_limits<std::uint32_t>::max())) {
        qCWarning(lcStoreProtocol) << "TransferCurrency refused: an amount of" << amount
                                   << "coins does not fit the request; nothing sent";
        return false;
    }
    pp::GameclientMessageTransferCurrency request;
    request.set_recipient_name(recipient.toStdString());
    request.set_amount(static_cast<std::uint32_t>(amount));
    emit sendTransferCurrency(request);
    return true;
}

// The answer arrives in handleOfferDescriptionMessage and goes out as
// storeOfferDescriptionReceived, which TStoreDescriptionManager uses to fill its cache.
void TStoreProtocolMessageHandler::getOfferDescription(TOfferID offerId)
{
    pp::GameclientMessageGetOfferDescription request;
    request.set_offer_id(offerId);
    emit sendGetOfferDescription(request);
}

void TStoreProtocolMessageHandler::sendStoreEventViewOffer(TOfferID offerId)
{
    pp::GameclientMessageStoreEvent request;
    request.set_event_type(pp::STORE_EVENT_TYPE_VIEWOFFER);
    request.set_offer_id(offerId);
    emit sendStoreEvent(request);
}

void TStoreProtocolMessageHandler::sendStoreEventFilterUsed(const QString& filterTag)
{
    pp::GameclientMessageStoreEvent request;
    request.set_event_type(pp::STORE_EVENT_TYPE_FILTER_USED);
    request.set_filter_tag(filterTag.toStdString());
    emit sendStoreEvent(request);
}

void TStoreProtocolMessageHandler::sendStoreEventSortUsed(EStoreSortOrder sortOrder)
{
    pp::GameclientMessageStoreEvent request;
    request.set_event_type(pp::STORE_EVENT_TYPE_SORT_USED);
    // An order that the protocol doesn't know throws here, so no event is sent for it.
    request.set_sort_order(checkedStoreEnum<pp::EStoreSortOrder>(sortOrder, pp::EStoreSortOrder_IsValid));
    emit sendStoreEvent(request);
}

void TStoreProtocolMessageHandler::sendStoreEventStoreClosed(std::int64_t seconds)
{
    pp::GameclientMessageStoreEvent request;
    request.set_event_type(pp::STORE_EVENT_TYPE_STORECLOSED);
    request.set_open_duration(static_cast<std::uint32_t>(seconds));
    emit sendStoreEvent(request);
}

// Becomes true when a search is repeated after a purchase and stays so until the next name search
// is requested. This lets a listener tell a reload of the same results from a new search.
bool TStoreProtocolMessageHandler::isSearchRefresh() const
{
    return m_SearchRefresh;
}

// The flag is read at two moments: after a purchase, where a closed dialog means that no reload is
// requested, and when the reload arrives, where a dialog closed in the meantime is not opened
// again.
void TStoreProtocolMessageHandler::setStoreDialogOpen(bool open)
{
    m_StoreDialogOpen = open;
}

// The answer comes through handleTransactionDetailsMessage and ends up in the storage.
void TStoreProtocolMessageHandler::requestTransactionDetails(std::uint32_t transactionId)
{
    pp::GameclientMessageGetTransactionDetails request;
    request.set_transaction_id(transactionId);
    emit sendRequestTransactionDetails(request);
}

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a LoginSuccess message", [&] {
        m_pStorage->setCreditPacketSize(static_cast<TStoreCredits>(message.credit_packet_size()));
        emit storeImageBaseUrlChanged(QUrl(fromUtf8(message.store_image_base_url()), QUrl::TolerantMode));
    });
}

// Categories go into the storage one by one, so an invalid highlight state in the third leaves the
// first two stored. The received flag is then not set, and the next requestStoreOffers clears the
// storage and asks again.
void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(const pp::GameserverMessageStoreCategories& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a StoreCategories message", [&] {
        for (const pp::StoreCategory& category : message.categories()) {
            TStoreCategoryData data;
            data.name = fromUtf8(category.name());
            data.highlightState = checkedHighlightState(category.state());
            for (const std::string& image : category.image_identifiers())
                data.imageIdentifiers.push_back(fromUtf8(image));
            data.parentName = fromUtf8(category.parent_category_name());
            m_pStorage->addCategory(data, data.parentName);
        }
        // An empty list doesn't count as received, so the next page request asks for the
        // categories once more.
        if (message.categories_size() > 0)
            m_pStorage->setCategoriesReceived(true);
    });
}

void TStoreProtocolMessageHandler::handleStoreOffersMessage(const pp::GameserverMessageStoreOffers& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a StoreOffers message", [&] { applyOffers(message); });
}

void TStoreProtocolMessageHandler::applyOffers(const pp::GameserverMessageStoreOffers& message)
{
    // Everything is converted before the storage changes: a refused value
    // drops the whole message and leaves the shown page as it was.
    std::vector<TStoreOffer> offers;
    offers.reserve(static_cast<std::size_t>(message.offers_size()));
    for (const pp::StoreOffer& offer : message.offers())
        offers.push_back(convertStoreOffer(offer, message));
    const QString page = fromUtf8(message.category_name());
    const EStoreSortOrder sortOrder = convertSortOrder(message.sort_order());
    std::vector<TStoreFeaturedOfferData> featured;
    // Featured offers are converted for the home page only. On other pages they are ignored, and a
    // bad link among them can't make the message fail.
    if (page == homePageName) {
        for (const pp::StoreFeaturedOffer& offer : message.featured_offers())
            featured.push_back(
                {fromUtf8(offer.image_identifier()), convertStoreOpenParameters(offer.store_open_parameters())});
    }
    std::vector<QString> tags;
    for (const std::string& tag : message.filter_tags())
        tags.push_back(fromUtf8(tag));
    // From here on the storage changes. A conversion that can refuse a value belongs above this
    // line, or a failure would leave new filter tags next to old offers.
    m_pStorage->setFilterTags(tags);
    if (page == homePageName) {
        m_pStorage->setHomePage(featured, message.featured_offer_display_time(), offers, sortOrder);
    } else if (page == searchPageName) {
        // Only search results carry the note that more results exist, and only they and category
        // pages take a preselected offer.
        m_pStorage->setSearchResults(offers, message.preselected_offer_id(), sortOrder,
                                     message.more_results_available());
    } else {
        m_pStorage->setCategoryOffers(page, offers, message.preselected_offer_id(), sortOrder);
    }
    // True when the page was reloaded after a purchase and the player closed the dialog before the
    // answer came: the storage is updated but the dialog stays shut. If the dialog is still open,
    // or the player asked for the page, the signal is emitted.
    const bool refreshOnly = m_bPurchaseRefreshPending && !m_StoreDialogOpen;
    // Used up by the first answer, so a later page isn't mistaken for the reload.
    m_bPurchaseRefreshPending = false;
    if (!refreshOnly)
        emit requestOpenStoreDialog();
    // An empty tag means that the server names no filter, and the active one in the storage is
    // left untouched.
    if (!message.active_filter_tag().empty())
        m_pStorage->setActiveFilterTag(fromUtf8(message.active_filter_tag()));
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const pp::GameserverMessageRequestPurchaseData& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a RequestPurchaseData message",
                                   [&] { applyPurchaseData(message); });
}

// Turns the server's question about a purchase into a signal for the fitting dialog. Each kind
// handled here has a buy method that sends the same kind back with the player's input, for example
// CHARACTER_NAME_CHANGE and buyCharacterNameChange. Other kinds are ignored.
void TStoreProtocolMessageHandler::applyPurchaseData(const pp::GameserverMessageRequestPurchaseData& message)
{
    const TOfferID offerId = message.offer_id();
    switch (message.type()) {
    case pp::CHARACTER_NAME_CHANGE:
        emit requestCharacterNameChangeInputDialog(offerId);
        break;
    case pp::CHARACTER_WORLD_CHANGE: {
        const pp::StoreServiceTypeCharacterWorldTransfer& transfer = message.character_world_transfer();
        TWorldTransferInformation information;
        information.isExpressTransfer = transfer.is_express_world_transfer();
        for (const pp::WorldTransferTargetWorld& world : transfer.target_worlds()) {
            const std::int32_t worldType = world.pvp_type();
            // World types run from 0 to 4. One bad world gives up the whole message, since the
            // signal is emitted only after the loop, and no dialog appears with an incomplete
            // list.
            if (worldType < 0 || worldType > 4)
                throw std::invalid_argument("invalid protocol world type enum value");
            information.targetWorlds.push_back(
                {fromUtf8(world.world_name()), world.premium_only(), world.locked_for_transfer(), worldType});
        }
        information.hasRedSkull = transfer.conditions().has_red_skull();
        information.hasBlackSkull = transfer.conditions().has_black_skull();
        information.isGuildLeader = transfer.conditions().is_guild_leader();
        information.isHouseOwner = transfer.conditions().is_house_owner();
        information.hasCoinOffers = transfer.conditions().has_coin_offers();
        emit requestCharacterWorldChangeInputDialog(offerId, information);
        break;
    }
    case pp::HIRELING:
        emit requestHirelingInputDialog(offerId);
        break;
    case pp::MAIN_CHARACTER_CHANGE: {
        std::vector<TPossibleMainCharacterInformation> characters;
        for (const pp::PossibleMainCharData& character : message.possible_main_characters())
            characters.push_back({fromUtf8(character.character_name()), fromUtf8(character.world_name()),
                                  fromUtf8(character.vocation()), character.level()});
        emit requestMainCharacterChangeInputDialog(offerId, characters);
        break;
    }
    case pp::CONFIRMATION_NEEDED:
        emit requestConfirmationDialog(offerId, fromUtf8(message.confirmation_text()));
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(const pp::GameserverMessageCreditBalance& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a CreditBalance message", [&] {
        TStoreBalance balance;
        balance.valid = message.balance_valid();
        // Without a valid balance the amounts keep their initial values, so numbers that the
        // server marked as invalid are not shown.
        if (balance.valid) {
            balance.total = message.balance().total_balance();
            balance.confirmed = message.balance().confirmed_balance();
            balance.reserved = message.balance().reserved_coins();
        }
        m_pStorage->setBalance(balance);
        // The market storage is optional; without it only the store's balance is updated.
        if (m_pMarketStorage) {
            // The confirmed coins are a signed 32-bit amount; a negative one
            // leaves nothing to offer.
            const auto confirmed = static_cast<std::uint64_t>(std::max<TStoreCredits>(0, balance.confirmed));
            // The lower 32 bits go first and the upper 32 second: 250 confirmed coins are passed
            // as 250 and 0, and -5 has already become 0.
            m_pMarketStorage->setCoinCounts(static_cast<std::uint32_t>(confirmed & 0xFFFFFFFFu),
                                            static_cast<std::uint32_t>(confirmed >> 32));
        }
    });
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    const pp::GameserverMessageUpdatingShopBalance& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "an UpdatingShopBalance message",
                                   [&] { m_pStorage->setBalanceUpdating(message.updating()); });
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    const pp::GameserverMessageTransactionHistory& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a TransactionHistory message", [&] {
        TStoreTransactionHistoryPageData page;
        page.currentPage = static_cast<std::int32_t>(message.current_page());
        page.numberOfPages = static_cast<std::int32_t>(message.page_count());
        for (const pp::StoreTransactionHistory& entry : message.entries()) {
            TStoreTransactionHistoryEntryData data;
            data.transactionId = entry.transaction_id();
            data.time = entry.transaction_time();
            // Kinds 0 to 2 are accepted. The page is stored only after the loop, so one bad entry
            // drops the new page and the previous one remains.
            if (entry.type() < 0 || entry.type() > 2)
                throw std::invalid_argument("Invalid enum value");
            data.kind = entry.type();
            data.amount = entry.amount();
            data.description = fromUtf8(entry.description());
            data.currency = checkedCurrency(entry.currency());
            data.detailsAvailable = entry.details_available();
            page.entries.push_back(std::move(data));
        }
        m_pStorage->setTransactionHistory(page);
    });
}

void TStoreProtocolMessageHandler::handleStoreSuccessMessage(const pp::GameserverMessageStoreSuccess& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a StoreSuccess message", [&] {
        const QString text = fromUtf8(message.message());
        // Without a type there is no telling which notification fits, so the text is dropped.
        if (!message.has_success_type())
            return;
        switch (message.success_type()) {
        case pp::STORE_SUCCESS_PURCHASE:
            emit requestPurchaseSuccessNotification(text);
            // Buying can change what the page shows, such as whether an offer can still be bought,
            // so the page is fetched again. A transfer causes no reload.
            refreshOffersAfterPurchase();
            break;
        case pp::STORE_SUCCESS_TRANSFER:
            emit requestTransferSuccessNotification(text);
            break;
        default:
            break;
        }
    });
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(const pp::GameserverMessageStoreError& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a StoreError message", [&] {
        const QString text = fromUtf8(message.message());
        if (!message.has_error_type())
            return;
        switch (message.error_type()) {
        // Both purchase errors are treated alike. The page is reloaded here too, as a refusal can
        // mean that the shown offers are out of date.
        case pp::STORE_ERROR_PURCHASE_FAILED:
        case pp::STORE_ERROR_PURCHASE_ERROR:
            emit requestPurchaseErrorNotification(text);
            refreshOffersAfterPurchase();
            break;
        case pp::STORE_ERROR_TRANSACTION_HISTORY_ERROR:
            emit requestTransactionHistoryErrorNotification(text);
            break;
        case pp::STORE_ERROR_TRANSFER_ERROR:
            emit requestTransferErrorNotification(text);
            break;
        case pp::STORE_ERROR_INFORMATION_ONLY:
            emit requestInformationNotification(text);
            break;
        default:
            break;
        }
    });
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    const pp::GameserverMessageSetStoreButtonDeeplink& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a SetStoreButtonDeeplink message", [&] {
        // The conversion runs before the signal, so a link with a value outside its table emits
        // nothing.
        emit storeButtonDeeplinkChanged(convertStoreOpenParameters(message.storeopenparameters()));
    });
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const pp::GameserverMessageStoreButtonIndicators& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a StoreButtonIndicators message", [&] {
        emit storeButtonIndicatorsChanged(message.sale_indicator(), message.new_indicator());
    });
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(const pp::GameserverMessageOfferDescription& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "an OfferDescription message", [&] {
        emit storeOfferDescriptionReceived(message.offer_id(), fromUtf8(message.description()));
    });
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(
    const pp::GameserverMessageTransactionDetails& message)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a TransactionDetails message",
                                   [&] { applyTransactionDetails(message); });
}

// Fills either the single or the multi part, chosen by kind; the other part keeps its initial
// values, so readers have to look at kind first. The storage is written last, which means that a
// refused value leaves the earlier details in place.
void TStoreProtocolMessageHandler::applyTransactionDetails(const pp::GameserverMessageTransactionDetails& message)
{
    TStoreTransactionDetailsData details;
    details.transactionId = message.transaction_id();
    details.kind =
        checkedStoreEnum<pp::ETransactionDetailsType>(message.details_type(), pp::ETransactionDetailsType_IsValid);
    if (details.kind == pp::SINGLE_TRANSACTION) {
        const pp::SingleTransactionDetails& single = message.single_transaction_details();
        details.single.date = single.date();
        details.single.description = fromUtf8(single.description());
        details.single.characterName = fromUtf8(single.character_name());
        details.single.coinBalanceChange = single.coin_balance_change();
        // The protocol's price is unsigned and the client's signed. A price above
        // 9223372036854775807 is held at that limit, where a bare cast would make it negative.
        details.single.piecePrice = static_cast<std::int64_t>(std::min<std::uint64_t>(
            single.piece_price(), static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
        details.single.goldBalanceChange = single.gold_balance_change();
    } else {
        const pp::MultiTransactionDetails& multi = message.multi_transaction_details();
        details.multi.characterName = fromUtf8(multi.character_name());
        details.multi.totalCoins = multi.total_coins();
        details.multi.soldCoins = multi.sold_coins();
        details.multi.coinsRemainingInMarket = multi.coins_remaining_in_market();
        details.multi.piecePrice = multi.piece_price();
        details.multi.receivedGold = multi.received_gold();
        for (const pp::ChildTransactionDetails& child : multi.child_transactions())
            details.multi.children.push_back(
                {child.date(), fromUtf8(child.description()),
                 checkedStoreEnum<pp::ETransactionCurrency>(child.currency(), pp::ETransactionCurrency_IsValid),
                 child.balance_change()});
    }
    m_pStorage->setTransactionDetails(details);
}

// Requests the page on view once more after a purchase attempt. The current category has
// precedence over the search text; with neither of them nothing is sent.
void TStoreProtocolMessageHandler::refreshOffersAfterPurchase()
{
    if (!m_StoreDialogOpen)
        return;
    if (const TStoreCategoryData* pCategory = m_pStorage->getCurrentCategory()) {
        // The parameters are built from the category's name before the call. requestStoreOffers
        // may clear the categories, so pCategory should not be used after it.
        requestStoreOffers(storeOpenParametersForCategory(STORE_DEEPLINK_SOURCE_STORE, pCategory->name, QString()));
        // Has to follow the call, because requestStoreOffers resets the mark. Set before, it would
        // be lost and the answer could reopen a dialog closed in the meantime.
        m_bPurchaseRefreshPending = true;
    } else if (!m_pStorage->getSearchText().isEmpty()) {
        requestStoreOffers(storeOpenParametersForSearch(STORE_DEEPLINK_SOURCE_STORE, m_pStorage->getSearchText()));
        // Also set after the call, since a name search resets this mark as well.
        m_SearchRefresh = true;
        m_bPurchaseRefreshPending = true;
    }
}

// ---- game-action handler --------------------------------------------------

TStoreGameActionHandler::TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pHandler)
    : m_pHandler(std::move(pHandler))
{
}

TStoreGameActionHandler::~TStoreGameActionHandler() = default;

// Chooses by the action's type tag; the static casts rely on each tag belonging to the class it is
// cast to. Null actions and other types are ignored. Exceptions from the request methods, such as
// for bad open parameters, surface inside the wrapper.
void TStoreGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcStoreProtocol, "a store game action", [&] {
        if (!pGameAction)
            return;
        if (pGameAction->hasType(input::EGameActionType::OpenStore))
            handleOpenStoreGameAction(std::static_pointer_cast<input::TGameActionOpenStore>(pGameAction));
        else if (pGameAction->hasType(input::EGameActionType::BuyHirelingNameOrSexChange))
            handleBuyHirelingNameOrSexChangeAction(
                std::static_pointer_cast<input::TGameActionBuyHirelingNameOrSexChange>(pGameAction));
        else if (pGameAction->hasType(input::EGameActionType::RequestTransactionDetailsFromServer))
            handleRequestTransactionDetailsGameAction(
                std::static_pointer_cast<input::TGameActionRequestTransactionDetailsFromServer>(pGameAction));
    });
}

void TStoreGameActionHandler::handleOpenStoreGameAction(std::shared_ptr<orvan::input::TGameActionOpenStore> pGameAction)
{
    // Without a protocol handler the action has no effect.
    if (pGameAction && m_pHandler)
        m_pHandler->requestStoreOffers(pGameAction->getParameters());
}

void TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction(
    std::shared_ptr<orvan::input::TGameActionBuyHirelingNameOrSexChange> pGameAction)
{
    // Nothing is bought at this point: the action carries open parameters and leads to a store
    // page, just like OpenStore.
    if (pGameAction && m_pHandler)
        m_pHandler->requestStoreOffers(pGameAction->getParameters());
}

void TStoreGameActionHandler::handleRequestTransactionDetailsGameAction(
    std::shared_ptr<orvan::input::TGameActionRequestTransactionDetailsFromServer> pGameAction)
{
    if (pGameAction && m_pHandler)
        m_pHandler->requestTransactionDetails(static_cast<std::uint32_t>(pGameAction->getValue()));
}

} // namespace orvan::store
