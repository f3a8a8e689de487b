// Market requests.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/types_market.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

// Writes the market requests for browsing, creating, cancelling and accepting offers. Browsing
// appends an object only when a single object is asked for, while the other bodies have a fixed
// sequence of fields.
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketBrowse& body)
{
    out.u8(body.browse_type());
    if (body.browse_type() == pp::SINGLE_OBJECT)
        out.upgradeable(body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketCreate& body)
{
    out.u8(body.offer_type());
    out.upgradeable(body.object());
    out.u16(body.amount());
    out.u64(body.piece_price());
    out.boolean(body.is_anonymous());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketCancel& body)
{
    // An offer is identified by its termination timestamp together with a counter, so both parts
    // are needed, timestamp first. Accepting starts with the same pair and then adds the amount.
    out.u32(body.offer_id().termination_timestamp());
    out.u16(body.offer_id().counter());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketAccept& body)
{
    out.u32(body.offer_id().termination_timestamp());
    out.u16(body.offer_id().counter());
    out.u16(body.amount());
}

} // namespace orvan::protocol::requestbodies
