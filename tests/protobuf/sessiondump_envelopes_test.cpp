// The generated format-1 session dump parsed with the client's message
// classes: the generator writes its envelopes from its own schema tables, so a
// field number that differs between those tables and the client's .proto
// files shows here as a missing body, a wrong value or a failed parse.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <string>
#include <vector>

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_gameserver_shared.pb.h"

namespace pp = orvan::protobuf::protocol;

namespace {

struct DumpRecord
{
    // Belongs to the packet, so records of one packet share the same value.
    uint32_t time = 0;
    char kind = 0;
    std::string bytes;
};

QByteArray readAsset(const QString& name)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + name);
    // A failed open is recorded without stopping, and the caller then gets an empty array. For
    // assets.json that leads to an empty message list, which the test's first fatal check catches.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The records of a well-formed dump, walked by the layout alone (the header's
// fields fill its length exactly in the versions the generator writes).
std::vector<DumpRecord> records(const QByteArray& data)
{
    std::vector<DumpRecord> out;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const auto size = static_cast<uint32_t>(data.size());
    // The header is five bytes plus the length held at offset 3, so a length of 8 puts the first
    // packet at offset 13.
    uint32_t position = 5 + qFromLittleEndian<quint16>(bytes + 3);
    while (position + 10 <= size && data[position] == 'p') {
        // The length counts from offset 5 of the packet and so covers the byte at 5 and the time
        // at 6 to 9. A packet at 20 with length 12 ends at 37; its records start at 30, and one
        // record with 4 bytes of content (3 + 4) fills it exactly.
        const uint32_t end = position + 5 + qFromLittleEndian<quint32>(bytes + position + 1);
        const uint32_t time = qFromLittleEndian<quint32>(bytes + position + 6);
        uint32_t cursor = position + 10;
        // Reading needs a whole three-byte record header inside the packet, and the packet inside
        // the data. A count that runs too far pushes the cursor past the end, which the equality
        // check below reports.
        while (cursor + 3 <= end && end <= size) {
            const uint32_t count = qFromLittleEndian<quint16>(bytes + cursor + 1);
            out.push_back({time, data[cursor], data.mid(cursor + 3, count).toStdString()});
            cursor += 3 + count;
        }
        EXPECT_EQ(cursor, end) << "packet at " << position;
        position = end;
    }
    EXPECT_EQ(position, size);
    return out;
}

} // namespace

TEST(SessiondumpEnvelopes, GeneratedFormat1DumpParsesIntoTheClientsMessages)
{
    const QJsonObject described = QJsonDocument::fromJson(readAsset(QStringLiteral("assets.json")))
                                      .object()
                                      .value(QLatin1String("sessiondumps"))
                                      .toObject()
                                      .value(QLatin1String("files"))
                                      .toObject()
                                      .value(QLatin1String("format1.dump"))
                                      .toObject();
    const QJsonArray messages = described.value(QLatin1String("messages")).toArray();
    // A missing key anywhere on the path yields an empty object or array instead of an error, so
    // this check keeps the test from running over nothing.
    ASSERT_FALSE(messages.isEmpty());

    std::vector<DumpRecord> server;
    int clientRecords = 0;
    for (const DumpRecord& record : records(readAsset(QStringLiteral("sessiondumps/format1.dump")))) {
        if (record.kind == 'm')
            server.push_back(record);
        else
            ++clientRecords;
    }
    EXPECT_EQ(clientRecords, described.value(QLatin1String("skipped_client_records")).toInt());
    // Fatal, because the loop below pairs records and descriptions by index.
    ASSERT_EQ(server.size(), static_cast<size_t>(messages.size()));

    int checkedBodies = 0;
    for (size_t i = 0; i < server.size(); ++i) {
        const QJsonObject wanted = messages.at(static_cast<int>(i)).toObject();
        const QJsonObject body = wanted.value(QLatin1String("body")).toObject();
        SCOPED_TRACE(wanted.value(QLatin1String("type")).toInt());
        pp::GameserverMessage message;
        ASSERT_TRUE(message.ParseFromString(server[i].bytes));
        EXPECT_EQ(static_cast<int>(message.type()), wanted.value(QLatin1String("type")).toInt());
        EXPECT_EQ(server[i].time, static_cast<uint32_t>(wanted.value(QLatin1String("time")).toInt()));
        EXPECT_FALSE(message.HasExtension(pp::gameserver_message_unknown));
        ASSERT_TRUE(message.has_meta_data());
        // An absent field also reads as 0, so this accepts both a missing and a zero receive time.
        EXPECT_EQ(message.meta_data().receive_time(), 0u);
        EXPECT_EQ(message.meta_data().sequence_number(),
                  static_cast<uint32_t>(wanted.value(QLatin1String("stored_sequence_number")).toInt()));
        // The presence check is separate because the next line alone could be met by a default
        // value.
        EXPECT_TRUE(message.meta_data().has_connection_type());
        EXPECT_EQ(message.meta_data().connection_type(), pp::CONNECTION_TYPE_PROTECTED);
        switch (message.type()) {
        case pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS: {
            ASSERT_TRUE(message.HasExtension(pp::gameserver_message_login_success));
            const auto& login = message.GetExtension(pp::gameserver_message_login_success);
            // Read as a double since a creature id may exceed the range of int, where toInt would
            // fall back to 0; a double holds any 32-bit number exactly.
            EXPECT_EQ(login.player_creature_id(),
                      static_cast<uint32_t>(body.value(QLatin1String("player_creature_id")).toDouble()));
            EXPECT_EQ(login.beat_duration(), static_cast<uint32_t>(body.value(QLatin1String("beat_duration")).toInt()));
            ++checkedBodies;
            break;
        }
        case pp::GAMESERVER_MESSAGE_TYPE_MESSAGE: {
            ASSERT_TRUE(message.HasExtension(pp::gameserver_message_message));
            const auto& text = message.GetExtension(pp::gameserver_message_message);
            EXPECT_EQ(text.mode(), pp::CHATMESSAGE_MODE_LOOK);
            EXPECT_EQ(text.text(), body.value(QLatin1String("text")).toString().toStdString());
            ++checkedBodies;
            break;
        }
        case pp::GAMESERVER_MESSAGE_TYPE_TUTORIALHINT:
            ASSERT_TRUE(message.HasExtension(pp::gameserver_message_tutorial_hint));
            EXPECT_EQ(message.GetExtension(pp::gameserver_message_tutorial_hint).hint_id(),
                      static_cast<uint32_t>(body.value(QLatin1String("hint_id")).toInt()));
            ++checkedBodies;
            break;
        case pp::GAMESERVER_MESSAGE_TYPE_WORLDENTERED:
            // Only the presence of the body is checked for this kind and for ping, so neither adds
            // to checkedBodies.
            EXPECT_TRUE(message.HasExtension(pp::gameserver_message_world_entered));
            break;
        case pp::GAMESERVER_MESSAGE_TYPE_PING:
            EXPECT_TRUE(message.HasExtension(pp::gameserver_message_ping));
            break;
        default:
            ADD_FAILURE() << "a kind this test does not know: " << message.type();
        }
    }
    // Guards against a dump and a description that both lost a message: the loop would still agree
    // with itself, but fewer than three bodies would have been compared.
    EXPECT_EQ(checkedBodies, 3);
}
