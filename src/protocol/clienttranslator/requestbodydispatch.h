// The client translator's choice of body writer, generated from
// messagekinds.table by generate_messagequeue.py in the table's order.
#pragma once

namespace orvan::protobuf::protocol {
class GameclientMessage;
}

namespace orvan::protocol {

class TRequestBodyWriter;

// Tests the request extensions other than the logins in the fixed order; the
// first one present writes its body (nothing for a type-byte-only request).
// False when none is present.
bool writeRequestBody(const orvan::protobuf::protocol::GameclientMessage& message, TRequestBodyWriter& out);

} // namespace orvan::protocol
