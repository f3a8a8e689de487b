// The frame: opcode table, envelopes and extensions, unknown opcodes, stored
// envelopes and recorded client requests.
#include "translatorfixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvan::protocol::test;

namespace {

// Opcodes whose message has no body, so that translating one must consume the opcode byte and
// nothing else. A kind that gains a field has to leave this set.
const std::set<int> BodylessKinds = {10, 15, 29, 30, 124, 127, 137, 154, 188, 201, 227, 236, 247};

// Puts the opcode in front of a body, as on the wire: message(22, 0500...) starts 16 05 00. The
// cast keeps the bit pattern for opcodes above 127, where char may be signed.
QByteArray message(int opcode, const QByteArray& body)
{
    return QByteArray(1, static_cast<char>(opcode)) + body;
}

} // namespace

TEST(ServerTranslatorFrame, OpcodesWithoutKindGiveTheUnknownBodyAndConsumeOneByte)
{
    // Opcodes 0, 1 and 2 keep their number as the type, while the others fall back to type 0.
    const struct
    {
        int opcode;
        int type;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 0}, {99, 0}, {193, 0}, {196, 0}, {255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opcode);
        // The three bytes behind the opcode must stay unread. The length of an unknown body cannot
        // be known, so the position stops at 1 and no data is stored.
        TTranslatorFixture translator(message(c.opcode, QByteArray::fromHex("0a0b0c")));
        const auto pMessage = translator.translateServerMessage();
        EXPECT_EQ(pMessage->type(), c.type);
        ASSERT_TRUE(pMessage->HasExtension(pp::gameserver_message_unknown));
        // The extension holds the original opcode, which is the only place to find it when the
        // type has become 0.
        EXPECT_EQ(pMessage->GetExtension(pp::gameserver_message_unknown).opcode(), static_cast<quint32>(c.opcode));
        EXPECT_FALSE(pMessage->GetExtension(pp::gameserver_message_unknown).has_data());
        EXPECT_EQ(translator.position(), 1);
    }
}

TEST(ServerTranslatorFrame, EveryKindOfTheTableGetsItsEnvelopeAndExtension)
{
    int kinds = 0;
    for (int opcode = 0; opcode < 256; ++opcode) {
        SCOPED_TRACE(opcode);
        // A null name means that the opcode has no kind in the table, and it is skipped without
        // being counted.
        const char* name =
            orvan::protocol::TProtobufServerMessageTranslator::messageKindName(static_cast<quint8>(opcode));
        if (!name)
            continue;
        ++kinds;
        // Zero bytes make a valid body of nearly every kind; a full map needs
        // 0xFF (a floor without fields), map slices and single fields bytes that
        // end each field at once.
        std::shared_ptr<pp::GameserverMessage> pMessage;
        qint64 consumed = 0;
        // The fillings are tried in this order and the first one that can be read ends the loop.
        // The two alternating patterns differ in which byte comes first, so one of them puts ff
        // where the other has 00.
        for (const QByteArray& body :
             {QByteArray(4096, '\0'), QByteArray(4096, '\xff'), QByteArray::fromHex("00ff").repeated(2048),
              QByteArray::fromHex("ff00").repeated(2048)}) {
            // A failed attempt leaves its reader somewhere inside the body, so each filling starts
            // with a new translator.
            TTranslatorFixture translator(message(opcode, body));
            try {
                // When the call throws, nothing is assigned and the pointer stays null. Only an
                // exception of the runtime_error family moves on to the next filling.
                pMessage = translator.translateServerMessage();
                consumed = translator.position();
                break;
            } catch (const std::runtime_error&) {
            }
        }
        // Reached with a null pointer when none of the fillings could be read. The assertion ends
        // the whole test, because the next lines dereference the pointer.
        ASSERT_TRUE(pMessage) << name;
        EXPECT_EQ(pMessage->type(), opcode);
        // The extension number of a body equals its opcode, so this finds a body that was written
        // into the extension of another kind.
        EXPECT_EQ(bodyExtensionNumber(*pMessage), opcode) << name;
        // Other kinds are not checked for length, since the number of bytes they take depends on
        // the filling.
        if (BodylessKinds.count(opcode)) {
            EXPECT_EQ(consumed, 1) << name;
        }
    }
    // Pins the size of the table. A kind that is added or lost changes this number, even if all
    // the others still read well.
    EXPECT_EQ(kinds, 180);
}

TEST(ServerTranslatorFrame, ShortBodyThrowsTheTypedReaderErrorAndTheNextReadStartsWhereItFailed)
{
    // Login wait: a text of 5 bytes of which 3 arrived.
    TTranslatorFixture translator(message(22, QByteArray::fromHex("0500414243")));
    // A try block is used because the text of the error is compared and not only its type.
    try {
        translator.translateServerMessage();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // The 5 is the number of bytes asked for. Position 3 is the opcode and the two length
        // bytes.
        EXPECT_STREQ(error.what(), "not enough bytes (5) available at position 3");
    }
    // The length prefix stays consumed, but the failed read of the text takes none of the three
    // bytes that did arrive.
    EXPECT_EQ(translator.position(), 3);
}

TEST(ServerTranslatorFrame, StoredEnvelopesAreParsedAndBrokenOnesThrow)
{
    pp::GameserverMessage stored;
    stored.set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    stored.MutableExtension(pp::gameserver_message_login_success)->set_news_parameter(7);
    const QByteArray bytes = QByteArray::fromStdString(stored.SerializeAsString());

    // One whole envelope is followed by the first three bytes of another and a stray ff. The first
    // parse must stop at the size it is given, and the second gets those four bytes.
    TTranslatorFixture translator(bytes + bytes.left(3) + QByteArray::fromHex("ff"));
    const auto pMessage = translator.parseServerMessage(bytes.size());
    // Generated protobuf messages have no operator==, so the serialized bytes are compared
    // instead.
    EXPECT_EQ(pMessage->SerializeAsString(), stored.SerializeAsString());
    // A cut envelope is an error, not a half-filled message.
    EXPECT_THROW(translator.parseServerMessage(4), std::runtime_error);
    // At most four bytes are left by now, so a size of 10 asks for more than the buffer holds.
    EXPECT_THROW(translator.parseServerMessage(10), std::runtime_error);

    pp::GameclientMessage request;
    request.set_type(pp::GAMECLIENT_MESSAGE_TYPE_TALK);
    request.MutableExtension(pp::gameclient_message_talk)->set_text("hi");
    const QByteArray requestBytes = QByteArray::fromStdString(request.SerializeAsString());
    // The two bytes 0800 are a well-formed protobuf field, number 1 with value 0. A parser that
    // read past the given size would not fail on them, but the message would no longer equal the
    // request.
    TTranslatorFixture clientTranslator(requestBytes + QByteArray::fromHex("0800"));
    EXPECT_EQ(clientTranslator.parseClientMessage(requestBytes.size())->SerializeAsString(),
              request.SerializeAsString());
    EXPECT_THROW(clientTranslator.parseClientMessage(-1), std::runtime_error);
}

TEST(ServerTranslatorFrame, RecordedClientRequests)
{
    {
        // A request kind that is not decoded keeps its type and only the type.
        TTranslatorFixture translator(QByteArray::fromHex("97aabb"));
        // 0x97 is 151. The bytes aabb stay unread, so the position is 1.
        const auto pMessage = translator.translateClientMessage();
        EXPECT_EQ(pMessage->type(), 151);
        EXPECT_EQ(pMessage->GetExtension(pp::gameclient_message_unknown).opcode(), 151u);
        EXPECT_EQ(translator.position(), 1);
    }
    {
        // A type byte that names no request kind at all.
        TTranslatorFixture translator(QByteArray::fromHex("07"));
        // Unlike the request above, the type becomes UNKNOWN, and the number 7 survives only in
        // the extension.
        const auto pMessage = translator.translateClientMessage();
        EXPECT_EQ(pMessage->type(), pp::GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
        EXPECT_EQ(pMessage->GetExtension(pp::gameclient_message_unknown).opcode(), 7u);
    }
    {
        // Say: mode and text; channel: channel id first; private: receiver
        // first; the game-master forms of both read as the plain ones.
        TTranslatorFixture translator(QByteArray::fromHex("96 01 0200 6869"
                                                          "96 07 0500 0100 78"
                                                          "96 05 0300 416e6e 0000"
                                                          "96 0e 0900 0100 79"
                                                          "96 10 0200 4762 0100 7a"));
        // Five requests lie back to back and each call continues where the last one stopped, so a
        // wrong length in one spoils the next. The extension is copied with auto, because the
        // returned message pointer is a temporary that ends with the statement.
        const auto say = translator.translateClientMessage()->GetExtension(pp::gameclient_message_talk);
        EXPECT_EQ(say.mode(), pp::CHATMESSAGE_MODE_SAY);
        EXPECT_FALSE(say.has_channel_id());
        EXPECT_FALSE(say.has_receiver());
        EXPECT_EQ(say.text(), "hi");
        const auto channel = translator.translateClientMessage()->GetExtension(pp::gameclient_message_talk);
        EXPECT_EQ(channel.channel_id(), 5u);
        EXPECT_EQ(channel.text(), "x");
        const auto whisper = translator.translateClientMessage()->GetExtension(pp::gameclient_message_talk);
        EXPECT_EQ(whisper.receiver(), "Ann");
        EXPECT_EQ(whisper.text(), "");
        // Mode 0e puts the u16 channel id 9 before the text, just as mode 07 does. Mode 10 in the
        // last request starts with the receiver's name, like mode 05.
        const auto gameMasterChannel = translator.translateClientMessage()->GetExtension(pp::gameclient_message_talk);
        EXPECT_EQ(gameMasterChannel.channel_id(), 9u);
        EXPECT_FALSE(gameMasterChannel.has_receiver());
        EXPECT_EQ(gameMasterChannel.text(), "y");
        const auto gameMasterPrivate = translator.translateClientMessage()->GetExtension(pp::gameclient_message_talk);
        EXPECT_EQ(gameMasterPrivate.receiver(), "Gb");
        EXPECT_FALSE(gameMasterPrivate.has_channel_id());
        EXPECT_EQ(gameMasterPrivate.text(), "z");
        // Nothing may be left over, which also confirms the length of the last request.
        EXPECT_EQ(translator.remaining(), 0);
    }
    {
        // Browse by kind is one byte; a single object carries an upgradeable
        // type, one byte longer for an upgradeable object.
        TTranslatorFixture translator(QByteArray::fromHex("f5 01"
                                                          "f5 02"
                                                          "f5 03 6400"
                                                          "f5 03 cc00 02"));
        EXPECT_FALSE(
            translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_browse).has_object());
        // Positions add up over the buffer: two bytes for the first browse, four after the second.
        EXPECT_EQ(translator.position(), 2);
        EXPECT_FALSE(
            translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_browse).has_object());
        EXPECT_EQ(translator.position(), 4);
        const auto plain = translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_browse);
        EXPECT_EQ(plain.object().type_id(), static_cast<quint32>(Plain));
        EXPECT_FALSE(plain.object().has_tier());
        const auto tiered = translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_browse);
        EXPECT_EQ(tiered.object().type_id(), static_cast<quint32>(Upgradeable));
        EXPECT_EQ(tiered.object().tier(), 2u);
        EXPECT_EQ(translator.remaining(), 0);
    }
    {
        TTranslatorFixture translator(QByteArray::fromHex("f6 01 cc00 03 0a00 e803000000000000 01"
                                                          "f6 00 6400 0100 0100000000000000 00"
                                                          "f7 44332211 0700"
                                                          "f8 44332211 0700 0300"));
        // The sell request takes 1 + 1 + 2 + 1 + 2 + 8 + 1 = 16 bytes. The buy request for a plain
        // type has no tier byte and takes 15, which gives position 31 below.
        const auto sell = translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_create);
        EXPECT_EQ(sell.offer_type(), pp::OFFER_TYPE_SELL);
        EXPECT_EQ(sell.object().tier(), 3u);
        EXPECT_EQ(sell.amount(), 10u);
        EXPECT_EQ(sell.piece_price(), 1000u);
        EXPECT_TRUE(sell.is_anonymous());
        EXPECT_EQ(translator.position(), 16);
        const auto buy = translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_create);
        EXPECT_FALSE(buy.object().has_tier());
        EXPECT_EQ(translator.position(), 31);
        const auto cancel = translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_cancel);
        // The offer id is a little-endian u32 timestamp, 44332211 read as 0x11223344, and a u16
        // counter. Accepting an offer sends the same id and adds a u16 amount.
        EXPECT_EQ(cancel.offer_id().termination_timestamp(), 0x11223344u);
        EXPECT_EQ(cancel.offer_id().counter(), 7u);
        const auto accept = translator.translateClientMessage()->GetExtension(pp::gameclient_message_market_accept);
        EXPECT_EQ(accept.offer_id().counter(), 7u);
        EXPECT_EQ(accept.amount(), 3u);
        EXPECT_EQ(translator.remaining(), 0);
    }
}
