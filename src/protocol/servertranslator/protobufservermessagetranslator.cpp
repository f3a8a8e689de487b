/*
 * Turns the bytes at a shared reader's position into protobuf envelopes, for server messages and
 * client requests alike. The translate methods read the game protocol itself, an opcode byte and
 * then a body, while the parse methods decode an envelope that is already serialised and whose
 * length the caller knows. An opcode without a body reader still yields an envelope, with its
 * number kept in an unknown extension. The reader and the byte storage are reused from call to
 * call, so messages must be taken one after another.
 */
#include "protocol/servertranslator/protobufservermessagetranslator.h"

#include "protocol/protocolreader.h"
#include "protocol/servertranslator/servermessagebodyreader.h"
#include "protocol/servertranslator/servermessagedispatch.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <stdexcept>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

// storage must outlive the parse, since the bytes may lie in it. The parsed message owns its data,
// so the next call can reuse the storage.
template <typename TMessage>
std::shared_ptr<TMessage> parseSerialised(orvan::shared::TIODeviceReader& reader, QByteArray& storage, qint64 byteCount,
                                          const char* what)
{
    // Parsed at once: a replay from memory needs no copy of the bytes, one
    // from a file reuses the storage of the message before.
    const char* pBytes = reader.readBytesInPlace(byteCount, storage);
    auto pMessage = std::make_shared<TMessage>();
    // Throwing keeps a partly filled message from reaching the caller.
    if (!pMessage->ParseFromArray(pBytes, static_cast<int>(byteCount)))
        throw std::runtime_error(std::string("stored ") + what + " could not be parsed");
    return pMessage;
}

} // namespace

// The initialisers build on one another, so the class must declare these members in this order,
// and pProtocolReader must not be null. Taking the reader from it makes opcodes, plain values and
// composite values advance one common position.
TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    const orvan::appearances::TObjectTypeCategories& categories, std::shared_ptr<TProtocolReader> pProtocolReader)
    : m_pProtocolReader(std::move(pProtocolReader))
    , m_pReader(m_pProtocolReader->getSharedMember())
    , m_pBodyReader(std::make_unique<TServerMessageBodyReader>(*m_pReader, *m_pProtocolReader, categories))
{
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

const char* TProtobufServerMessageTranslator::messageKindName(quint8 opcode)
{
    return serverMessageKindName(opcode);
}

std::shared_ptr<pp::GameserverMessage> TProtobufServerMessageTranslator::translateServerMessage()
{
    const quint8 opcode = m_pReader->readUInt8();
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    // The enum's numbers are the opcodes themselves, so a known one is simply cast. Type and body
    // are settled separately: an opcode can have a valid type and still end in the unknown
    // extension below.
    pMessage->set_type(pp::EGameserverMessageType_IsValid(opcode) ? static_cast<pp::EGameserverMessageType>(opcode)
                                                                  : pp::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    const char* kind = messageKindName(opcode);
    // The name can be null for an opcode, hence the fallback.
    m_pBodyReader->setMessageKind(kind ? kind : "Unknown");
    if (!readServerMessageBody(*m_pBodyReader, *pMessage, opcode))
        pMessage->MutableExtension(pp::gameserver_message_unknown)->set_opcode(opcode);
    return pMessage;
}

std::shared_ptr<pp::GameserverMessage> TProtobufServerMessageTranslator::parseServerMessage(qint64 byteCount)
{
    return parseSerialised<pp::GameserverMessage>(*m_pReader, m_SerialisedBytes, byteCount, "server message");
}

std::shared_ptr<pp::GameclientMessage> TProtobufServerMessageTranslator::translateClientMessage()
{
    const quint8 type = m_pReader->readUInt8();
    auto pMessage = std::make_shared<pp::GameclientMessage>();
    m_pBodyReader->setMessageKind("client request");
    m_pBodyReader->setEnum(pMessage.get(), &pp::GameclientMessage::set_type, pp::EGameclientMessageType_IsValid, type,
                           "client request type");
    // The type is still unset when setEnum did not accept the number.
    if (!pMessage->has_type())
        pMessage->set_type(pp::GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    // Only these five requests get a typed body. For any other, even one with a valid type, just
    // the number is kept and nothing after the type byte is read here.
    switch (type) {
    case 150:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_talk));
        break;
    case 245:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_browse));
        break;
    case 246:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_create));
        break;
    case 247:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_cancel));
        break;
    case 248:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_accept));
        break;
    default:
        pMessage->MutableExtension(pp::gameclient_message_unknown)->set_opcode(type);
        break;
    }
    return pMessage;
}

std::shared_ptr<pp::GameclientMessage> TProtobufServerMessageTranslator::parseClientMessage(qint64 byteCount)
{
    return parseSerialised<pp::GameclientMessage>(*m_pReader, m_SerialisedBytes, byteCount, "client request");
}

orvan::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::getCurrentMapPosition() const
{
    // The position comes from the body reader, which the parse methods do not use, so envelopes
    // parsed from serialised bytes leave it as it was.
    return m_pBodyReader->currentMapPosition();
}

} // namespace orvan::protocol
