/*
 * Builds the configuration actions the dialog sends and turns the server's answers into storage
 * records. Requests start from action() and leave through one signal; two of them empty the
 * storage parts they are about to renew. Answers pass through the logging wrapper into store(),
 * which picks the part by data type, converts it and hands the result to one storage setter. A
 * converter that meets an enum value it cannot take throws before that setter is reached, so
 * observers never hear of a half-read part.
 */
#include "trade/charactertradeprotocolmessagehandler.h"

#include "protocol/converters/clientenumerations.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/logging/slotborder.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "shared/text/gamedatanames.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcCharacterTradeProtocol, "orvan.trade.charactertrade")

namespace orvan::trade {

namespace pp = orvan::protobuf::protocol;

namespace {

// Upper end of the range toDataType accepts. A new data type needs this raised and a case in
// store(), otherwise it is refused as unknown.
constexpr std::int32_t lastDataType = Summary;
constexpr std::int32_t lastCategory = 14;

ECharacterTradeDataType toDataType(const pp::GameserverMessageCharacterTradeConfiguration& message)
{
    // Presence is tested first because protobuf answers an unset field with its default, which
    // could pass for a type that was sent. With the bound at 4, a 4 gives Summary while 5 and -1
    // throw.
    if (!message.has_data_type() || message.data_type() < 0 || message.data_type() > lastDataType)
        throw std::runtime_error("unhandled enum value");
    return static_cast<ECharacterTradeDataType>(message.data_type());
}

// Takes the index to its colour and back, so indices that share a colour end up as the same index.
std::uint8_t normalisedColour(std::uint32_t index)
{
    return static_cast<std::uint8_t>(
        shared::paletteIndexOfColor(shared::colorFromPaletteIndex(static_cast<int>(index))));
}

// Vocation and world type are stored as finished display text, so readers of the record need no
// protocol enums.
TCharacterTradeBaseInfo toBaseInfo(const pp::CharacterTradeBaseData& data)
{
    // An unset vocation or world type is a value the translator could not
    // take; it fails as an unknown one does.
    if (!data.has_vocation() || !data.has_world_pvp_type())
        throw std::runtime_error("unhandled enum value");
    TCharacterTradeBaseInfo info;
    info.characterName = QString::fromStdString(data.character_name());
    info.vocationText =
        shared::vocationName(data.is_promoted(), static_cast<quint8>(protocol::toClientVocation(data.vocation())));
    const pp::Outfit& outfit = data.outfit();
    // The look type is an identifier, so it is narrowed to its low 16 bits and not clamped as the
    // level below is.
    info.outfitLookType = static_cast<std::uint16_t>(outfit.outfit_id());
    info.headColor = normalisedColour(outfit.colors().head());
    info.torsoColor = normalisedColour(outfit.colors().torso());
    info.legsColor = normalisedColour(outfit.colors().legs());
    info.detailColor = normalisedColour(outfit.colors().detail());
    // The addons form a bit mask: 0 is none, 1 the first, 2 the second and 3 both.
    info.firstAddon = (outfit.addons() & 1u) != 0;
    info.secondAddon = (outfit.addons() & 2u) != 0;
    info.worldTypeText =
        shared::worldPvpTypeName(static_cast<quint32>(protocol::toClientWorldType(data.world_pvp_type())));
    // The level saturates: 70000 is stored as 65535, where a bare cast would wrap it to 4464.
    info.level = static_cast<std::uint16_t>(std::min<std::uint32_t>(data.level(), 0xFFFF));
    info.minimumAuctionEnd = data.earliest_auction_end();
    info.maximumAuctionEnd = data.latest_auction_end();
    info.lowestMinimumBid = data.lowest_minimum_bid();
    for (const pp::CharacterTradeSellCondition& condition : data.sell_conditions())
        info.sellConditions.push_back({QString::fromStdString(condition.text()), condition.is_fulfilled()});
    return info;
}

// Serves both the highlight items and the store items. They arrive in the same message field, and
// only the data type tells the two lists apart.
std::vector<TCharacterTradeItem> toItems(const pp::CharacterTradeHighlightsItemsData& data)
{
    std::vector<TCharacterTradeItem> items;
    items.reserve(static_cast<std::size_t>(data.items_size()));
    // The type id and tier are identifiers: their low bits stay.
    for (const pp::HighlightsItem& item : data.items())
        items.push_back({static_cast<std::uint16_t>(item.object_type_id()),
                         static_cast<std::uint8_t>(item.upgrade_tier()), item.amount()});
    return items;
}

// The returned message is complete for the two plain requests; checking and confirming still add
// the configuration to it.
pp::GameclientMessageCharacterTradeConfigurationAction action(pp::ECharacterTradeConfigurationAction value)
{
    pp::GameclientMessageCharacterTradeConfigurationAction message;
    message.set_action(value);
    return message;
}

} // namespace

TCharacterTradeHighlightCategory toHighlightCategory(const pp::HighlightsCategoryTextual& category)
{
    // Category 14 passes and 15 throws. An unset category throws too, so it cannot slip in under
    // the field's default value.
    if (!category.has_category() || category.category() < 0 || category.category() > lastCategory)
        throw std::runtime_error("unhandled enum value");
    TCharacterTradeHighlightCategory result;
    result.category = static_cast<std::int32_t>(category.category());
    result.categoryName = QString::fromStdString(category.category_name());
    for (const pp::HighLightsData& entry : category.highlights())
        result.entries.push_back({entry.highlight_id(), QString::fromStdString(entry.text())});
    return result;
}

// The storage must not be null, as its setters are called without a test.
TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TCharacterTradeProtocolMessageHandler::~TCharacterTradeProtocolMessageHandler() = default;

void TCharacterTradeProtocolMessageHandler::requestSellConditions()
{
    // Nothing is emptied here, so the previous base data stay readable until the answer replaces
    // them.
    emit sendCharacterTradeConfigurationAction(action(pp::REQUEST_BASE_DATA));
}

void TCharacterTradeProtocolMessageHandler::requestHighlights()
{
    // Each of these setters emits, so observers are told three times before the request goes out.
    // Emptying after the send could wipe an answer that was handled during the emit.
    m_pStorage->setHighlightItems({});
    m_pStorage->setStoreItems({});
    m_pStorage->setTextualHighlights({});
    emit sendCharacterTradeConfigurationAction(action(pp::REQUEST_HIGHLIGHTS));
}

void TCharacterTradeProtocolMessageHandler::checkConfiguration(const TCharacterTradeConfiguration& configuration)
{
    auto message = action(pp::CHECK_CONFIGURATION);
    // The request is filled before the summary is emptied: that setter emits, and a directly
    // connected slot could alter the configuration, which is only held by reference.
    fillConfigurationRequest(configuration, message.mutable_request());
    // No lines and a fee of 0 keep the summary of an earlier configuration from being taken for
    // this one's.
    m_pStorage->setSummary({}, 0);
    emit sendCharacterTradeConfigurationAction(message);
}

void TCharacterTradeProtocolMessageHandler::confirmConfiguration(const TCharacterTradeConfiguration& configuration)
{
    // Sends the whole configuration again and does not refer to an earlier check. The summary
    // stays in the storage.
    auto message = action(pp::CONFIRM_CONFIGURATION);
    fillConfigurationRequest(configuration, message.mutable_request());
    emit sendCharacterTradeConfigurationAction(message);
}

void TCharacterTradeProtocolMessageHandler::fillConfigurationRequest(const TCharacterTradeConfiguration& configuration,
                                                                     pp::CharacterTradeConfigurationRequest* pRequest)
{
    pRequest->set_minimum_bid(static_cast<std::uint32_t>(configuration.minimumBid));
    pRequest->set_auction_end(static_cast<std::uint32_t>(configuration.auctionEnd));
    // Entries are appended in the given order and duplicates are kept. The request should
    // therefore come in empty, as a filled one would keep its old entries in front.
    for (const THighlightedObject& item : configuration.highlightedItems) {
        auto* pItem = pRequest->add_highlighted_items();
        pItem->set_object_type_id(item.typeId);
        pItem->set_upgrade_tier(item.upgradeTier);
    }
    for (const THighlightedObject& item : configuration.highlightedStoreItems) {
        auto* pItem = pRequest->add_highlighted_store_items();
        pItem->set_object_type_id(item.typeId);
        pItem->set_upgrade_tier(item.upgradeTier);
    }
    for (const std::uint16_t id : configuration.textualHighlightIds)
        pRequest->add_highlighted_text_ids(id);
}

void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const pp::GameserverMessageCharacterTradeConfiguration& CharacterTradeConfigurationMessage)
{
    ::shared::runLoggingExceptions(lcCharacterTradeProtocol, "a CharacterTradeConfiguration message",
                                   [&] { store(CharacterTradeConfigurationMessage); });
}

void TCharacterTradeProtocolMessageHandler::store(const pp::GameserverMessageCharacterTradeConfiguration& message)
{
    // toDataType lets through only values that have a case below, so the switch needs no default.
    switch (toDataType(message)) {
    case CharacterBaseData:
        m_pStorage->setCharacterBaseData(toBaseInfo(message.base_data()));
        break;
    case HighlightItems:
        // If the item data are absent, protobuf supplies an empty message, so the list is replaced
        // by an empty one.
        m_pStorage->setHighlightItems(toItems(message.highlights_items_data()));
        break;
    case StoreItems:
        m_pStorage->setStoreItems(toItems(message.highlights_items_data()));
        break;
    case TextualHighlights: {
        // Converted whole before anything is stored, so a bad category keeps
        // the previous content.
        std::vector<TCharacterTradeHighlightCategory> categories;
        for (const pp::HighlightsCategoryTextual& category : message.highlights_textual_data().categories())
            categories.push_back(toHighlightCategory(category));
        m_pStorage->setTextualHighlights(categories);
        break;
    }
    case Summary: {
        // The lines keep the server's order, and they go to the storage together with the fee so
        // that a single notice covers both.
        const pp::CharacterTradeSummaryData& summary = message.summary_data();
        std::vector<QString> texts;
        for (const std::string& text : summary.confirmation_lines())
            texts.push_back(QString::fromStdString(text));
        // The fee is an amount: it saturates.
        m_pStorage->setSummary(texts,
                               static_cast<std::uint16_t>(std::min<std::uint32_t>(summary.auction_fee(), 0xFFFF)));
        break;
    }
    }
}

} // namespace orvan::trade
