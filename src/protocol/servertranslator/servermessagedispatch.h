// The opcode table of the server translator, generated from messagekinds.table
// by generate_messagequeue.py: a kind added to the schema and the table needs
// no edit here.
#pragma once

#include <QtGlobal>

namespace orvan::protobuf::protocol {
class GameserverMessage;
}

namespace orvan::protocol {

class TServerMessageBodyReader;

// The kind name of an opcode ("FullMap"), or nullptr when it names none.
const char* serverMessageKindName(quint8 opcode);

// Creates the extension of the opcode's kind in message and reads its body;
// false, with nothing read, when the opcode names no kind.
bool readServerMessageBody(TServerMessageBodyReader& reader, orvan::protobuf::protocol::GameserverMessage& message,
                           quint8 opcode);

} // namespace orvan::protocol
