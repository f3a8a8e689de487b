// A translator over a fixed byte string, and a readable dump of serialised
// messages for failure output.
#pragma once

#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "protocol/servertranslator/servermessagebodyreader.h"
#include "shared/iodevice/iodevicereader.h"

// The tests look at the messages of every area.
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_store.pb.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// One server message (opcode and body, as hex) that must be read whole:
// exactly consumed bytes, then check on the message.
struct TBodyCase
{
    const char* what;
    const char* hex;
    qint64 consumed;
    std::function<void(const pp::GameserverMessage&)> check;
};

// Reads each case with a marker byte after it, which shows that nothing
// beyond the body is read.
void runCases(const std::vector<TBodyCase>& cases);

// One server message whose count cannot be met by the bytes after it: it
// must fail with the count error, the reader standing right after the count.
struct TCountCase
{
    const char* what;
    const char* hex;
    qint64 positionAfterCount;
};

void runCountCases(const std::vector<TCountCase>& cases);

// Collects the warnings of the translator's logging category.
class TLogCapture
{
public:
    TLogCapture();
    ~TLogCapture();
    const QStringList& messages() const { return s_Messages; }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message);
    static inline QStringList s_Messages;
    QtMessageHandler m_Previous = nullptr;
};

// The protobuf wire form as an indented tree (field number: value), length-
// delimited fields shown as nested messages where they parse as one.
std::string dumpWireMessage(const std::string& bytes);

// The field number of the envelope's body extension (the first field after
// the type), or 0.
int bodyExtensionNumber(const pp::GameserverMessage& message);

} // namespace orvan::protocol::test
