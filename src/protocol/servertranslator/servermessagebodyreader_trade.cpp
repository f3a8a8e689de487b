// NPC trade, trade between players, the character-trade configuration and
// the market.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/types_charactertrade.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_market.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <array>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// Browse kinds that change the layout of a market page: the first two give each offer its own
// object type, the third puts one type in front of the offers.
constexpr quint8 browseExpiredOffers = 1;
constexpr quint8 browseActiveOffers = 2;
constexpr quint8 browseSingleObject = 3;

// Kinds of character trade data. Each selects the body after the kind byte, and the two item kinds
// share one layout.
constexpr quint8 tradeBaseData = 0;
constexpr quint8 tradeHighlightsItems = 1;
constexpr quint8 tradeHighlightsStoreItems = 2;
constexpr quint8 tradeHighlightsTexts = 3;
constexpr quint8 tradeSummary = 4;

// u16 type, u8 value, text, three u32 values.
constexpr quint64 npcOfferBytes = 2 + 1 + textBytes + 12;
// u32 transactions, then three u64 sums.
constexpr quint64 dayStatisticsBytes = 4 + 3 * 8;

// The texts of an object's market details in their wire order: the
// sixteenth text on the wire is the augments, the seventeenth the imbuement
// slots.
using TAssetText = std::string* (pp::MarketAssetInfo::*)();
// The array is walked from front to back with one text read per entry, so an entry moved or
// inserted in the middle shifts the later texts into wrong fields. The size must match the number
// of entries: with fewer initialisers the remaining pointers would be null, and calling through
// them is undefined.
const std::array<TAssetText, 23> assetTextsInWireOrder = {
    &pp::MarketAssetInfo::mutable_armor,
    &pp::MarketAssetInfo::mutable_attack,
    &pp::MarketAssetInfo::mutable_capacity,
    &pp::MarketAssetInfo::mutable_defence,
    &pp::MarketAssetInfo::mutable_description,
    &pp::MarketAssetInfo::mutable_expires_after,
    &pp::MarketAssetInfo::mutable_protection,
    &pp::MarketAssetInfo::mutable_minimum_level,
    &pp::MarketAssetInfo::mutable_minimum_magic_level,
    &pp::MarketAssetInfo::mutable_vocations,
    &pp::MarketAssetInfo::mutable_spell,
    &pp::MarketAssetInfo::mutable_skill_boost,
    &pp::MarketAssetInfo::mutable_charges,
    &pp::MarketAssetInfo::mutable_weapon_type,
    &pp::MarketAssetInfo::mutable_weight,
    &pp::MarketAssetInfo::mutable_augments,
    &pp::MarketAssetInfo::mutable_imbuement_slots,
    &pp::MarketAssetInfo::mutable_magic_shield_capacity,
    &pp::MarketAssetInfo::mutable_cleave,
    &pp::MarketAssetInfo::mutable_damage_reflection,
    &pp::MarketAssetInfo::mutable_maximum_range_bonus,
    &pp::MarketAssetInfo::mutable_classification,
    &pp::MarketAssetInfo::mutable_tier,
};

// The offer lists of a market page carry a u32 count that the server means
// as a signed number: a count with its top bit set is no list at all.
quint64 marketOfferCount(quint32 wireCount)
{
    // The cast is for the test only; a positive count is returned unchanged. So 5 stays 5, while 0
    // and 0xFFFFFFFF, which is -1 when signed, both give 0. Without it the latter would ask for
    // more than four billion offers.
    return static_cast<qint32>(wireCount) > 0 ? wireCount : 0;
}

// The player's own offer and the counter offer have the same layout but are different message
// types. The template needs only set_name and mutable_objects from them.
template <typename TMessage>
void readTradeSide(TServerMessageBodyReader& r, TMessage* message)
{
    message->set_name(r.text());
    readObjects(r, r.u8(), message->mutable_objects());
}

// Serves both the buy and the sell statistics. The order of the sums is total, highest, lowest; as
// all three are u64, swapping two would still parse and merely give wrong numbers.
void readMarketDayStatistics(TServerMessageBodyReader& r, pp::MarketTransactionStatisticsForOneDay* day)
{
    day->set_transactions(r.u32());
    day->set_total_price(r.u64());
    day->set_highest_price(r.u64());
    day->set_lowest_price(r.u64());
}

// Reads the general part of a character trade. The reads follow the wire order and have to stay in
// it, as the lengths of the name, the outfit and the conditions are known only by reading them.
void readCharacterTradeBaseData(TServerMessageBodyReader& r, pp::CharacterTradeBaseData* data)
{
    data->set_character_name(r.text());
    data->set_level(r.u16());
    readVocationAndPromotion(r, data);
    r.readOutfit(data->mutable_outfit(), true, true, true);
    r.setEnum(data, &pp::CharacterTradeBaseData::set_world_pvp_type, pp::EPvpType_IsValid, r.u8(), "world PvP type");
    data->set_earliest_auction_end(r.u32());
    data->set_latest_auction_end(r.u32());
    data->set_lowest_minimum_bid(r.u16());
    // A sell condition is its text and one byte for the fulfilled flag.
    readList(r, r.u8(), textBytes + 1, data->mutable_sell_conditions(),
             [&r](pp::CharacterTradeSellCondition* condition) {
                 condition->set_text(r.text());
                 condition->set_is_fulfilled(r.boolean());
             });
}

// Used for ordinary items and for store items alike; nothing in the data itself tells them apart,
// only the data type set by the caller.
void readHighlightsItems(TServerMessageBodyReader& r, pp::CharacterTradeHighlightsItemsData* data)
{
    readList(r, r.u16(), 6, data->mutable_items(), [&r](pp::HighlightsItem* item) {
        readTypeWithTier(r, item, &pp::HighlightsItem::set_object_type_id, &pp::HighlightsItem::set_upgrade_tier);
        item->set_amount(r.u32());
    });
}

// Reads a list within a list: categories with a u8 count, and in each of them the highlights with
// a u16 count. The inner list has to be consumed before the next category can start.
void readHighlightsTexts(TServerMessageBodyReader& r, pp::CharacterTradeHighlightsTextualData* data)
{
    // The sum stands for the category byte, the category name and the u16 count of highlights,
    // which is what a category without highlights takes.
    readList(r, r.u8(), 1 + textBytes + 2, data->mutable_categories(), [&r](pp::HighlightsCategoryTextual* category) {
        r.setEnum(category, &pp::HighlightsCategoryTextual::set_category, pp::ECharacterTradeHighlightCategory_IsValid,
                  r.u8(), "character trade highlight category");
        category->set_category_name(r.text());
        readList(r, r.u16(), 2 + textBytes, category->mutable_highlights(), [&r](pp::HighLightsData* highlight) {
            highlight->set_highlight_id(r.u16());
            highlight->set_text(r.text());
        });
    });
}

} // namespace

// Reads the goods of an NPC. The trade currency, given as an object type and a name, comes once
// before the list and applies to the whole message.
void TServerMessageBodyReader::read(pp::GameserverMessageNPCOffer* message)
{
    message->set_npc_name(text());
    message->set_currency_type_id(u16());
    message->set_currency_name(text());
    readList(*this, u16(), npcOfferBytes, message->mutable_offers(), [this](pp::NPCOffer* offer) {
        pp::AppearanceInstance* object = offer->mutable_object();
        // The type id is kept in a local because it decides below how the value byte is to be
        // understood.
        const quint16 typeId = u16();
        object->set_type_id(typeId);
        // The byte is always there; only an amount or a liquid is kept.
        const quint8 value = u8();
        // MutableExtension creates the extension when it is missing, so it is called only in the
        // branch that applies. A value of 5 becomes an amount of 5 for a cumulative type and
        // liquid type 5 for a liquid one; for other types it is dropped.
        if (m_Categories.isCumulative(typeId))
            object->MutableExtension(pp::cumulative_object)->set_amount(value);
        else if (m_Categories.isLiquid(typeId))
            object->MutableExtension(pp::liquid_object)->set_liquid_type(value);
        offer->set_name(text());
        offer->set_weight(u32());
        offer->set_buy_price(u32());
        offer->set_sell_price(u32());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessagePlayerGoods* message)
{
    // An element of the goods list takes four bytes, and the count before the list is a u16.
    readList(*this, u16(), 4, message->mutable_goods(),
             [this](pp::AppearanceTypeAndCount* element) { readTypeAndCount16(*this, element); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageOwnOffer* message)
{
    readTradeSide(*this, message);
}

void TServerMessageBodyReader::read(pp::GameserverMessageCounterOffer* message)
{
    readTradeSide(*this, message);
}

// Reads the player's number of active offers, then the list of object counts. The first byte is a
// plain number and does not say how many list elements follow.
void TServerMessageBodyReader::read(pp::GameserverMessageMarketEnter* message)
{
    message->set_active_offer_count(u8());
    readList(*this, u16(), upgradeableTypeBytes + 2, message->mutable_object_counts(),
             [this](pp::UpgradeableAppearanceTypeAndCount* element) { readUpgradeableTypeAndCount(*this, element); });
}

// Reads the object, its 23 detail texts and two lists of daily statistics. The texts have no count
// or tag on the wire, so each one is identified by its position alone.
void TServerMessageBodyReader::read(pp::GameserverMessageMarketDetail* message)
{
    readAppearanceTypeUpgradeable(message->mutable_object());
    pp::MarketAssetInfo* details = message->mutable_details();
    // The parentheses around the member access are needed because a call binds tighter than ->*.
    // The call returns the string inside the message, and the text is assigned straight into it.
    for (TAssetText assetText : assetTextsInWireOrder)
        *(details->*assetText)() = text();
    // Buy statistics come before sell statistics. The layouts are equal, so exchanging the two
    // calls would parse without error and swap the results.
    readList(*this, u8(), dayStatisticsBytes, message->mutable_buy_statistics(),
             [this](pp::MarketTransactionStatisticsForOneDay* day) { readMarketDayStatistics(*this, day); });
    readList(*this, u8(), dayStatisticsBytes, message->mutable_sell_statistics(),
             [this](pp::MarketTransactionStatisticsForOneDay* day) { readMarketDayStatistics(*this, day); });
}

// Reads a page of market offers. The kind byte fixes the shape of the offers in both lists:
// expired ones have a type and a state, active ones a type, and the others a character name.
void TServerMessageBodyReader::read(pp::GameserverMessageMarketBrowse* message)
{
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageMarketBrowse::set_browse_type, pp::EMarketBrowseType_IsValid, kind,
            "market browse type");
    // The browsed type of a single-object page stands for the type of every
    // offer; on other pages without a type of their own it is type 0.
    pp::AppearanceTypeUpgradeable browsedType;
    browsedType.set_type_id(0);
    // Only a single-object page has a type at this point. It is read into the message first and
    // then copied, so that the offers can receive it without another read.
    if (kind == browseSingleObject) {
        readAppearanceTypeUpgradeable(message->mutable_object());
        browsedType = message->object();
    }
    // True when each offer brings its own type. The same flag decides whether a character name is
    // read, since offers without their own type have one on the wire.
    const bool ownType = kind == browseExpiredOffers || kind == browseActiveOffers;
    // u32 id, u16 counter, u16 amount, u64 price, then by kind.
    quint64 offerBytes = 16;
    // These sizes must change together with the reads in readOffer. An expired offer is 16 bytes,
    // the type and 1 byte of state; an active one lacks the state; the remaining kinds have a text
    // instead of the type.
    if (kind == browseExpiredOffers)
        offerBytes += upgradeableTypeBytes + 1;
    else if (kind == browseActiveOffers)
        offerBytes += upgradeableTypeBytes;
    else
        offerBytes += textBytes;
    // One lambda serves both lists, as buy and sell offers have the same layout on a page. The
    // kind and the type are captured from the page and stay fixed while the lists are read.
    const auto readOffer = [&](pp::MarketOffer* offer) {
        readMarketOfferId(offer->mutable_offer_id());
        // Either way the offer ends up with an object, so a consumer need not look at the browse
        // type to find it. Only the first branch consumes bytes.
        if (ownType)
            readAppearanceTypeUpgradeable(offer->mutable_object());
        else
            *offer->mutable_object() = browsedType;
        offer->set_amount(u16());
        offer->set_piece_price(u64());
        if (kind == browseExpiredOffers)
            setEnum(offer, &pp::MarketOffer::set_state, pp::EMarketOfferState_IsValid, u8(), "market offer state");
        else if (!ownType)
            offer->set_character_name(text());
    };
    // The two lists stand one after the other, each behind its own count. The sell count is
    // reached only when all buy offers have been consumed, so the calls cannot be reordered.
    readList(*this, marketOfferCount(u32()), offerBytes, message->mutable_buy_offers(), readOffer);
    readList(*this, marketOfferCount(u32()), offerBytes, message->mutable_sell_offers(), readOffer);
}

// The kind byte selects one of four bodies, and only the submessage that belongs to it is created.
void TServerMessageBodyReader::read(pp::GameserverMessageCharacterTradeConfiguration* message)
{
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageCharacterTradeConfiguration::set_data_type,
            pp::ECharacterTradeDataType_IsValid, kind, "character trade data type");
    switch (kind) {
    case tradeBaseData:
        readCharacterTradeBaseData(*this, message->mutable_base_data());
        break;
    // Both item kinds fill the same field, so the data type set above is what distinguishes them
    // afterwards.
    case tradeHighlightsItems:
    case tradeHighlightsStoreItems:
        readHighlightsItems(*this, message->mutable_highlights_items_data());
        break;
    case tradeHighlightsTexts:
        readHighlightsTexts(*this, message->mutable_highlights_textual_data());
        break;
    case tradeSummary: {
        pp::CharacterTradeSummaryData* summary = message->mutable_summary_data();
        // The fee is a u16, and the confirmation lines after it have a u8 count.
        summary->set_auction_fee(u16());
        readTexts(*this, u8(), summary->mutable_confirmation_lines());
        break;
    }
    // For an unlisted kind nothing is read after the kind byte.
    default:
        break;
    }
}

} // namespace orvan::protocol
