// The in-game store, the shop and resource balances and the store button.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_gameserver_shared.pb.h"
#include "protobuf/protocol/types_store.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// Resource kinds whose balance is read with s32 instead of u64. The values are matched against the
// raw kind byte in the resource balance reader, so a kind added here must also join the condition
// there.
constexpr quint8 resourceMonsterBonusEffectPoints = 30;
constexpr quint8 resourceNpcTradeQuestFlagCurrency = 60;
constexpr quint8 resourceUnspentSkillPoints = 80;

// The purchase data kinds that bring more fields after the kind byte. For other values the reader
// stops after the kind.
constexpr quint8 purchaseWorldTransfer = 2;
constexpr quint8 purchaseMainCharacterChange = 4;
constexpr quint8 purchaseConfirmationNeeded = 6;

// These select between two unrelated layouts of the transaction details; the transaction id and
// the kind byte come before both.
constexpr quint8 singleTransaction = 0;
constexpr quint8 multiTransaction = 1;

// The one offer state that is followed by extra fields, a sale end time and a base price.
constexpr quint8 offerStateSale = 2;

// Store visualisation: a kind without content is its kind byte alone.
constexpr quint64 visualisationBytes = 1;
// Store open parameters: kind, sort order and source.
constexpr quint64 openParametersBytes = 3;

// Reads one price option of an offer. The length varies: the fields up to the state byte take 13
// bytes, disabled reasons are inserted before the state, and sale data follows it. A sale entry
// that is not disabled therefore takes 13 + 8 = 21 bytes.
void readQuantityConfiguration(TServerMessageBodyReader& r, pp::StoreOfferQuantityConfiguration* quantity)
{
    quantity->set_offer_id(r.u32());
    quantity->set_quantity(r.u16());
    quantity->set_price(r.u32());
    r.setEnum(quantity, &pp::StoreOfferQuantityConfiguration::set_currency, pp::EStoreCurrency_IsValid, r.u8(),
              "store currency");
    // The wire says "disabled" while the message says "can be bought", so the flag is inverted.
    // The wire value stays in a local because it also decides whether a list of reasons follows.
    const bool disabled = r.boolean();
    quantity->set_can_be_bought(!disabled);
    // The reasons come as u16 indices behind a u8 count, and that count is there only for a
    // disabled option. Reading it for an enabled one would swallow the state byte. With two
    // reasons the list adds 1 + 2 * 2 = 5 bytes.
    if (disabled)
        readU16Values(r, r.u8(), quantity->mutable_disabled_reason_indices());
    const quint8 state = r.u8();
    r.setEnum(quantity, &pp::StoreOfferQuantityConfiguration::set_state, pp::EStoreOfferState_IsValid, state,
              "store offer state");
    // The test uses the raw state byte, since that byte decides whether these eight bytes are on
    // the wire. Skipping them for a sale would make the next option start at the sale end time.
    if (state == offerStateSale) {
        quantity->set_sale_end_time(r.u32());
        quantity->set_base_price(r.u32());
    }
}

// Reads one entry of the offer list in wire order. Two lists are nested in it, the quantities with
// a u8 count and the products with a u16 count, so an offer has no fixed length and the next one
// is found only by reading this one completely.
void readStoreOffer(TServerMessageBodyReader& r, pp::StoreOffer* offer)
{
    offer->set_name(r.text());
    // u32 id, u16 amount, u32 price, u8 currency, bool, u8 state.
    readList(r, r.u8(), 13, offer->mutable_quantities(),
             [&r](pp::StoreOfferQuantityConfiguration* quantity) { readQuantityConfiguration(r, quantity); });
    r.readStoreVisualisation(offer->mutable_visualisation());
    r.setEnum(offer, &pp::StoreOffer::set_try_on_type, pp::EStoreTryOnType_IsValid, r.u8(), "store try-on type");
    offer->set_filter_tag(r.text());
    offer->set_popularity(r.u16());
    offer->set_newness(r.u32());
    offer->set_needs_user_configuration(r.boolean());
    // A product is at least a name and a visualisation kind, which is what the element size passed
    // here adds up to.
    readList(r, r.u16(), textBytes + visualisationBytes, offer->mutable_products(), [&r](pp::StoreProduct* product) {
        product->set_name(r.text());
        r.readStoreVisualisation(product->mutable_visualisation());
    });
}

// Reads the body of a world transfer purchase: the express flag, the list of target worlds, then
// five condition flags. The flags come after the list, so they are reached only once the worlds
// have been consumed.
void readWorldTransfer(TServerMessageBodyReader& r, pp::StoreServiceTypeCharacterWorldTransfer* transfer)
{
    transfer->set_is_express_world_transfer(r.boolean());
    // The three bytes beside the world name are the two flags and the PvP type.
    readList(r, r.u8(), textBytes + 3, transfer->mutable_target_worlds(), [&r](pp::WorldTransferTargetWorld* world) {
        world->set_world_name(r.text());
        world->set_premium_only(r.boolean());
        world->set_locked_for_transfer(r.boolean());
        r.setEnum(world, &pp::WorldTransferTargetWorld::set_pvp_type, pp::EPvpType_IsValid, r.u8(), "world PvP type");
    });
    pp::WorldTransferConditions* conditions = transfer->mutable_conditions();
    conditions->set_has_red_skull(r.boolean());
    conditions->set_has_black_skull(r.boolean());
    conditions->set_is_guild_leader(r.boolean());
    conditions->set_is_house_owner(r.boolean());
    conditions->set_has_coin_offers(r.boolean());
}

} // namespace

// The body consists of the store open parameters alone; the featured offers of the home page use
// the same structure.
void TServerMessageBodyReader::read(pp::GameserverMessageSetStoreButtonDeeplink* message)
{
    readStoreOpenParameters(message->mutable_storeopenparameters());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreditBalance* message)
{
    // A false flag ends the body. The method then returns before mutable_balance(), which would
    // create the submessage, so this reader leaves the balance unset instead of filling it with
    // zeros.
    const bool valid = boolean();
    message->set_balance_valid(valid);
    if (!valid)
        return;
    pp::ShopCreditBalance* balance = message->mutable_balance();
    // The three amounts are read as u32 and reinterpreted as signed, so 0xFFFFFFFF becomes -1 and
    // not 4294967295.
    balance->set_total_balance(static_cast<qint32>(u32()));
    balance->set_confirmed_balance(static_cast<qint32>(u32()));
    balance->set_reserved_coins(static_cast<qint32>(u32()));
}

void TServerMessageBodyReader::read(pp::GameserverMessageUpdatingShopBalance* message)
{
    // The flag on the wire has the opposite sense of the field: a true value means that no update
    // is running.
    message->set_updating(!boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageResourceBalance* message)
{
    const quint8 resource = u8();
    setEnum(message, &pp::GameserverMessageResourceBalance::set_resource, pp::EResource_IsValid, resource,
            "resource kind");
    // The kind decides both width and signedness: the listed kinds take four bytes and fill
    // signed_balance, the others take eight and fill balance. Choosing the wrong branch would also
    // shift whatever is read next.
    if (resource == resourceMonsterBonusEffectPoints || resource == resourceNpcTradeQuestFlagCurrency ||
        resource == resourceUnspentSkillPoints)
        message->set_signed_balance(s32());
    else
        message->set_balance(u64());
}

void TServerMessageBodyReader::read(pp::GameserverMessageOfferDescription* message)
{
    message->set_offer_id(u32());
    message->set_description(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageStoreCategories* message)
{
    // The two extra bytes are the state and the count of image identifiers, so a category without
    // images takes its two texts plus 2 bytes.
    readList(*this, u16(), 2 * textBytes + 2, message->mutable_categories(), [this](pp::StoreCategory* category) {
        category->set_name(text());
        setEnum(category, &pp::StoreCategory::set_state, pp::EStoreOfferState_IsValid, u8(), "store offer state");
        readTexts(*this, u8(), category->mutable_image_identifiers());
        category->set_parent_category_name(text());
    });
}

// Reads one page of the store. The order matters beyond the wire layout: the category name read
// first decides at the very end whether a tail follows the offers.
void TServerMessageBodyReader::read(pp::GameserverMessageStoreOffers* message)
{
    message->set_category_name(text());
    // Zero on the wire stands for no preselected offer. The field is then left unset, so a caller
    // can test for its presence instead of comparing with 0.
    const quint32 preselected = u32();
    if (preselected != 0)
        message->set_preselected_offer_id(preselected);
    setEnum(message, &pp::GameserverMessageStoreOffers::set_sort_order, pp::EStoreSortOrder_IsValid, u8(),
            "store sort order");
    // The count widths differ: filter tags have a u8 count, the disabled reasons a u16 count.
    // Mixing them up would misread the texts that follow.
    readTexts(*this, u8(), message->mutable_filter_tags());
    message->set_active_filter_tag(text());
    readTexts(*this, u16(), message->mutable_disabled_reasons());
    // name, quantity count, visualisation, try-on, filter tag, u16, u32,
    // bool, product count.
    constexpr quint64 offerBytes = textBytes + 1 + visualisationBytes + 1 + textBytes + 2 + 4 + 1 + 2;
    readList(*this, u16(), offerBytes, message->mutable_offers(),
             [this](pp::StoreOffer* offer) { readStoreOffer(*this, offer); });
    // The home page and search results carry a tail of their own; the
    // names are compared exactly.
    if (message->category_name() == "Home") {
        // The home page tail is a list of featured offers and then one byte of display time. That
        // byte follows the list even when the list is empty.
        readList(*this, u8(), textBytes + openParametersBytes, message->mutable_featured_offers(),
                 [this](pp::StoreFeaturedOffer* featured) {
                     featured->set_image_identifier(text());
                     readStoreOpenParameters(featured->mutable_store_open_parameters());
                 });
        message->set_featured_offer_display_time(u8());
    } else if (message->category_name() == "Search") {
        message->set_more_results_available(boolean());
    }
}

// The offer id and the kind are common to all purchases; the rest of the body depends on the kind.
void TServerMessageBodyReader::read(pp::GameserverMessageRequestPurchaseData* message)
{
    message->set_offer_id(u32());
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageRequestPurchaseData::set_type, pp::EStorePurchaseDataType_IsValid, kind,
            "store purchase data type");
    // The switch works on the raw byte, because the byte defines the layout. A kind without a case
    // has nothing further read for it.
    switch (kind) {
    case purchaseWorldTransfer:
        readWorldTransfer(*this, message->mutable_character_world_transfer());
        break;
    case purchaseMainCharacterChange:
        // A character is three texts and a u16 level, hence the 2 added to the texts.
        readList(*this, u8(), 3 * textBytes + 2, message->mutable_possible_main_characters(),
                 [this](pp::PossibleMainCharData* character) {
                     character->set_character_name(text());
                     character->set_world_name(text());
                     character->set_vocation(text());
                     character->set_level(u16());
                 });
        break;
    case purchaseConfirmationNeeded:
        message->set_confirmation_text(text());
        break;
    default:
        break;
    }
}

// Reads one page of the history. The page number and page count come before the entries, whose own
// count is a u8, so a page holds at most 255 of them.
void TServerMessageBodyReader::read(pp::GameserverMessageTransactionHistory* message)
{
    message->set_current_page(u32());
    message->set_page_count(u32());
    // u32, u32, u8, u32, u8, text, bool.
    readList(*this, u8(), 15 + textBytes, message->mutable_entries(), [this](pp::StoreTransactionHistory* entry) {
        entry->set_transaction_id(u32());
        entry->set_transaction_time(u32());
        setEnum(entry, &pp::StoreTransactionHistory::set_type, pp::ETransactionHistoryType_IsValid, u8(),
                "transaction history type");
        // The amount is signed although it is read as u32: 0xFFFFFF9C gives -100.
        entry->set_amount(static_cast<qint32>(u32()));
        setEnum(entry, &pp::StoreTransactionHistory::set_currency, pp::EStoreCurrency_IsValid, u8(), "store currency");
        entry->set_description(text());
        entry->set_details_available(boolean());
    });
}

// Exactly one of the two detail submessages is created, depending on the kind. With any other kind
// neither is, and only the id and the type are handled.
void TServerMessageBodyReader::read(pp::GameserverMessageTransactionDetails* message)
{
    message->set_transaction_id(u32());
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageTransactionDetails::set_details_type, pp::ETransactionDetailsType_IsValid,
            kind, "transaction details type");
    if (kind == singleTransaction) {
        pp::SingleTransactionDetails* details = message->mutable_single_transaction_details();
        details->set_date(u32());
        details->set_description(text());
        details->set_character_name(text());
        // The balance changes are signed, with 32 bits for coins and 64 bits for gold, while the
        // piece price between them is unsigned.
        details->set_coin_balance_change(s32());
        details->set_piece_price(u64());
        details->set_gold_balance_change(s64());
    } else if (kind == multiTransaction) {
        pp::MultiTransactionDetails* details = message->mutable_multi_transaction_details();
        details->set_character_name(text());
        details->set_total_coins(u32());
        details->set_sold_coins(u32());
        details->set_coins_remaining_in_market(u32());
        details->set_piece_price(u64());
        details->set_received_gold(u64());
        // Each child takes a u32 date, a text, a currency byte and an s64 change, so 13 bytes
        // besides its text. The list comes last, after the totals.
        readList(*this, u16(), 4 + textBytes + 1 + 8, details->mutable_child_transactions(),
                 [this](pp::ChildTransactionDetails* child) {
                     child->set_date(u32());
                     child->set_description(text());
                     setEnum(child, &pp::ChildTransactionDetails::set_currency, pp::ETransactionCurrency_IsValid, u8(),
                             "transaction currency");
                     child->set_balance_change(s64());
                 });
    }
}

} // namespace orvan::protocol
