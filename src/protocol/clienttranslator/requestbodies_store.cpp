// Store, coin transfer and transaction history.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/types_store.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetTransactionDetails& body)
{
    out.u32(body.transaction_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetOfferDescription& body)
{
    out.u32(body.offer_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageStoreEvent& body)
{
    out.u8(body.event_type());
    // Each event listed here has one detail, from a single byte to a counted text. For another
    // event type the body ends after the type byte.
    switch (body.event_type()) {
    case pp::STORE_EVENT_TYPE_VIEWOFFER:
        out.u32(body.offer_id());
        break;
    case pp::STORE_EVENT_TYPE_FILTER_USED:
        out.text(body.filter_tag());
        break;
    case pp::STORE_EVENT_TYPE_SORT_USED:
        out.u8(body.sort_order());
        break;
    case pp::STORE_EVENT_TYPE_STORECLOSED:
        out.u32(body.open_duration());
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTransferCurrency& body)
{
    out.text(body.recipient_name());
    out.u32(body.amount());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRequestStoreOffers& body)
{
    const auto& parameters = body.store_open_parameters();
    out.u8(parameters.type());
    switch (parameters.type()) {
    case pp::STORE_CATEGORY_DEEPLINK:
        out.u8(parameters.category_deeplink());
        break;
    case pp::STORE_CATEGORY_NAME_DEEPLINK:
        // Each text brings its own count, so an empty filter is still written and the sort order
        // after it keeps its place.
        out.text(parameters.category_and_filter().category_name());
        out.text(parameters.category_and_filter().filter());
        break;
    // This link is a single byte, unlike the 32-bit offer id in the next case, so the two cases
    // cannot share a branch.
    case pp::STORE_OFFER_DEEPLINK:
        out.u8(parameters.offer_deeplink());
        break;
    case pp::STORE_OFFERID_DEEPLINK:
        out.u32(parameters.offer_id());
        break;
    case pp::STORE_OFFER_NAME_SEARCH_DEEPLINK:
        out.text(parameters.search_text());
        break;
    case pp::STORE_MAIN_PAGE:
        break;
    }
    // These two close the body for each type, so they stay behind the switch. The main page has no
    // target, which makes its body three bytes: type, sort order and source.
    out.u8(parameters.sort_order());
    out.u8(parameters.source());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuyStoreOffer& body)
{
    out.u32(body.offer_id());
    out.u8(body.type());
    // Offer id and type are enough for a regular offer. The other purchases add the text they
    // need, and the reader picks the layout by the type byte.
    switch (body.type()) {
    case pp::CHARACTER_NAME_CHANGE:
        out.text(body.name());
        break;
    case pp::CHARACTER_WORLD_CHANGE:
        out.text(body.world_name());
        break;
    // A hireling uses the same name field as a character name change, with the sex byte after it.
    case pp::HIRELING:
        out.text(body.name());
        out.u8(body.hireling_sex());
        break;
    case pp::MAIN_CHARACTER_CHANGE:
        out.text(body.main_character_name());
        break;
    case pp::REGULAR_OFFER:
    case pp::CONFIRMATION_NEEDED:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenTransactionHistory& body)
{
    out.u8(body.entries_per_page());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetTransactionHistory& body)
{
    // The page is 32 bits wide here, while the exaltation history request sends its page in 16.
    out.u32(body.page());
    out.u8(body.entries_per_page());
}

} // namespace orvan::protocol::requestbodies
