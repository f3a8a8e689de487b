// Reads one game-server message at a time from the decrypted message stream:
// the opcode byte, then the body of that kind into the one extension of a
// GameserverMessage envelope. Also reads the few client requests and the
// serialised envelopes that recorded sessions contain.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "coordinates/worldmapcoordinate.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace orvan::protobuf::protocol {
class GameserverMessage;
class GameclientMessage;
} // namespace orvan::protobuf::protocol

namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::protocol {

class TProtocolReader;
class TServerMessageBodyReader;

class TProtobufServerMessageTranslator
{
public:
    TProtobufServerMessageTranslator(const orvan::appearances::TObjectTypeCategories& categories,
                                     std::shared_ptr<TProtocolReader> pProtocolReader);
    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator&) = delete;
    TProtobufServerMessageTranslator& operator=(const TProtobufServerMessageTranslator&) = delete;
    virtual ~TProtobufServerMessageTranslator();

    // One message from the reader's position. An opcode that names no kind
    // gives type 0 (1 and 2 keep their number) with GameserverMessageUnknown
    // and reads nothing more. A body that cannot be read throws
    // std::runtime_error; the message is then dropped, and the reader stays
    // where the failing read began.
    virtual std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> translateServerMessage();
    // byteCount bytes of a serialised envelope; throws std::runtime_error when
    // they are missing or do not parse.
    virtual std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> parseServerMessage(qint64 byteCount);
    // A recorded client request: type byte, then the body for the few kinds
    // that are decoded, GameclientMessageUnknown for the rest.
    virtual std::shared_ptr<orvan::protobuf::protocol::GameclientMessage> translateClientMessage();
    virtual std::shared_ptr<orvan::protobuf::protocol::GameclientMessage> parseClientMessage(qint64 byteCount);

    // The position that map slices are read around, (10, 8, 7) until the
    // first full map.
    virtual orvan::worldmap::TWorldMapCoordinate getCurrentMapPosition() const;

    // The kind name of an opcode ("FullMap"), or nullptr when it names none.
    static const char* messageKindName(quint8 opcode);

protected:
    // For tests of the element readers.
    TServerMessageBodyReader& bodyReader() { return *m_pBodyReader; }

private:
    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
    std::unique_ptr<TServerMessageBodyReader> m_pBodyReader;
    // A stored message's bytes when they are not read in place.
    QByteArray m_SerialisedBytes;
};

} // namespace orvan::protocol
