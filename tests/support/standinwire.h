// One server message as the stand-in's writer sends it (opcode and body, as
// hex), read by the client's translator into its message object, so that
// table tests of handlers are fed the stand-in's own bytes. No object type
// is treated as special (stackable, liquid, upgradeable ...).
#pragma once

#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameserver.pb.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

namespace orvan::test {

inline std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> readStandinMessage(const char* hex)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(QByteArray::fromHex(hex));
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pReader->open(QIODevice::ReadOnly);
    orvan::protocol::TProtobufServerMessageTranslator translator(
        orvan::appearances::TObjectTypeCategories(), std::make_shared<orvan::protocol::TProtocolReader>(pReader));
    return translator.translateServerMessage();
}

} // namespace orvan::test
