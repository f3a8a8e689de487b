// A translator over a fixed byte string, and a readable dump of serialised
// messages for failure output.
#pragma once

#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "protocol/servertranslator/servermessagebodyreader.h"
#include "shared/iodevice/iodevicereader.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>
#include <string>

namespace orvan::protocol::test {

namespace pp = ::orvan::protobuf::protocol;

// The object type ids of the hand-written tests: one per category.
enum ETestObjectType : quint16 {
    Plain = 100,
    Cumulative = 200,
    Liquid = 201,
    Container = 202,
    ShowOffSocket = 203,
    Upgradeable = 204,
    Wearout = 205,
    Expire = 206,
    ExpireStop = 207,
    DecoKit = 208,
};

inline orvan::appearances::TObjectTypeCategories testCategories()
{
    return orvan::appearances::TObjectTypeCategories({Cumulative}, {Liquid}, {Container}, {ShowOffSocket},
                                                     {Upgradeable}, {Wearout}, {Expire}, {ExpireStop}, {DecoKit});
}

class TTranslatorFixture : public TProtobufServerMessageTranslator
{
public:
    explicit TTranslatorFixture(const QByteArray& bytes,
                                const orvan::appearances::TObjectTypeCategories& categories = testCategories())
        : TTranslatorFixture(makeProtocolReader(bytes), categories)
    {
    }

    qint64 position() const { return m_pReader->pos(); }
    qint64 remaining() const { return m_pReader->bytesAvailable(); }
    TServerMessageBodyReader& elements() { return bodyReader(); }

private:
    TTranslatorFixture(std::shared_ptr<TProtocolReader> pProtocolReader,
                       const orvan::appearances::TObjectTypeCategories& categories)
        : TProtobufServerMessageTranslator(categories, pProtocolReader)
        , m_pReader(pProtocolReader->getSharedMember())
    {
    }

    static std::shared_ptr<TProtocolReader> makeProtocolReader(const QByteArray& bytes)
    {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(bytes);
        auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        pReader->open(QIODevice::ReadOnly);
        return std::make_shared<TProtocolReader>(pReader);
    }

    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
};

// The protobuf wire form as an indented tree (field number: value), length-
// delimited fields shown as nested messages where they parse as one.
std::string dumpWireMessage(const std::string& bytes);

// The field number of the envelope's body extension (the first field after
// the type), or 0.
int bodyExtensionNumber(const pp::GameserverMessage& message);

} // namespace orvan::protocol::test
