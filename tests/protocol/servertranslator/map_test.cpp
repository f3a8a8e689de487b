// Map areas around the current map position: field order and coordinates,
// skip counts, the zero-id rule and the moves of the position.
#include "translatorfixture.h"

#include <gtest/gtest.h>

using namespace orvan::protocol::test;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

QByteArray u16(quint16 v)
{
    return QByteArray(1, static_cast<char>(v & 0xFF)) + QByteArray(1, static_cast<char>(v >> 8));
}

QByteArray coordinate(quint16 x, quint16 y, quint8 z)
{
    return u16(x) + u16(y) + QByteArray(1, static_cast<char>(z));
}

// count fields, each ending at once (0xFF00): every field is read.
QByteArray everyFieldEmpty(int count)
{
    return u16(0xFF00).repeated(count);
}

// count fields covered with as few skip markers as possible.
QByteArray skipAll(int count)
{
    QByteArray bytes;
    for (int index = 0; index < count; index += 256)
        bytes += u16(static_cast<quint16>(0xFF00 | std::min(255, count - index - 1)));
    return bytes;
}

TWorldMapCoordinate fieldCoordinate(const pp::MapArea& area, int index)
{
    const pp::Coordinate& c =
        area.field_data().fields().fields(index).GetExtension(pp::map_field_extra_data).coordinate();
    return TWorldMapCoordinate(static_cast<qint32>(c.x()), static_cast<qint32>(c.y()), static_cast<qint32>(c.z()));
}

const pp::MapArea& fullMapArea(const pp::GameserverMessage& message)
{
    return message.GetExtension(pp::gameserver_message_full_map).area();
}

} // namespace

TEST(ServerTranslatorMap, FullMapFieldOrderAndCoordinates)
{
    const struct
    {
        TWorldMapCoordinate position;
        int fields;
        std::vector<std::pair<int, TWorldMapCoordinate>> expected;
    } cases[] = {
        // Above ground the deepest floor comes first; floor 0 is unshifted.
        {{100, 100, 7},
         18 * 14 * 8,
         {{0, {92, 94, 7}},
          {1, {92, 95, 7}},
          {14, {93, 94, 7}},
          {7 * 252, {99, 101, 0}},
          {8 * 252 - 1, {116, 114, 0}}}},
        // Underground the floors run 6, 7, 8, 9, 10 and deeper ones shift north-west.
        {{100, 100, 8},
         18 * 14 * 5,
         {{0, {94, 96, 6}}, {252, {93, 95, 7}}, {2 * 252, {92, 94, 8}}, {4 * 252, {90, 92, 10}}}},
        // The deepest floors show three floors only.
        {{100, 100, 15}, 18 * 14 * 3, {{0, {94, 96, 13}}, {3 * 252 - 1, {109, 107, 15}}}},
        {{100, 100, 14}, 18 * 14 * 4, {{0, {94, 96, 12}}, {4 * 252 - 1, {108, 106, 15}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.getZ());
        TTranslatorFixture translator(QByteArray(1, '\x64') +
                                      coordinate(static_cast<quint16>(c.position.getX()),
                                                 static_cast<quint16>(c.position.getY()),
                                                 static_cast<quint8>(c.position.getZ())) +
                                      everyFieldEmpty(c.fields));
        const auto pMessage = translator.translateServerMessage();
        const pp::MapArea& area = fullMapArea(*pMessage);
        ASSERT_EQ(area.field_data().fields().fields_size(), c.fields);
        EXPECT_FALSE(area.has_origin());
        EXPECT_FALSE(area.has_extent());
        for (const auto& [index, expected] : c.expected)
            EXPECT_EQ(fieldCoordinate(area, index), expected) << index;
        EXPECT_EQ(translator.remaining(), 0);
        EXPECT_EQ(translator.getCurrentMapPosition(), c.position);
    }
}

TEST(ServerTranslatorMap, SkipCountsLeaveFieldsOutAndMayEndExactlyOnePastTheLastField)
{
    {
        // 0xFF05: no instance, and the five fields after it are empty.
        TTranslatorFixture translator(QByteArray(1, '\x64') + coordinate(100, 100, 7) + u16(0xFF05) +
                                      skipAll(18 * 14 * 8 - 6));
        const auto pMessage = translator.translateServerMessage();
        const pp::MapArea& area = fullMapArea(*pMessage);
        EXPECT_EQ(area.field_data().fields().fields(0).appearances_size(), 0);
        EXPECT_EQ(area.field_data().fields().fields(0).skip_count(), 5u);
        EXPECT_EQ(fieldCoordinate(area, 1), TWorldMapCoordinate(92, 100, 7));
        EXPECT_EQ(translator.remaining(), 0);
    }
    const struct
    {
        quint16 lastMarker;
        bool accepted;
    } endings[] = {{0xFF00, true}, {0xFF01, true}, {0xFF02, false}, {0xFFFF, false}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.lastMarker);
        // A single field (opcode 105) and a full map whose last field carries the marker.
        for (const QByteArray& bytes :
             {QByteArray(1, '\x69') + coordinate(50, 50, 7) + u16(e.lastMarker),
              QByteArray(1, '\x64') + coordinate(100, 100, 7) + everyFieldEmpty(18 * 14 * 8 - 1) + u16(e.lastMarker)}) {
            TTranslatorFixture translator(bytes);
            if (e.accepted) {
                EXPECT_NO_THROW(translator.translateServerMessage());
                EXPECT_EQ(translator.remaining(), 0);
            } else {
                try {
                    translator.translateServerMessage();
                    ADD_FAILURE() << "skip past the area accepted";
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "Skip fields exceeds the number of fields to read");
                }
            }
        }
    }
}

TEST(ServerTranslatorMap, AFieldMayCarryOneZeroIdButNotTwo)
{
    TTranslatorFixture once(QByteArray(1, '\x69') + coordinate(50, 50, 7) + u16(0) + u16(Plain) + u16(0xFF00));
    const auto pMessage = once.translateServerMessage();
    const auto& field =
        pMessage->GetExtension(pp::gameserver_message_field_data).area().field_data().fields().fields(0);
    ASSERT_EQ(field.appearances_size(), 1);
    EXPECT_EQ(field.appearances(0).type_id(), static_cast<quint32>(Plain));

    TTranslatorFixture twice(QByteArray(1, '\x69') + coordinate(50, 50, 7) + u16(0) + u16(Plain) + u16(0) +
                             u16(0xFF00));
    try {
        twice.translateServerMessage();
        FAIL() << "second zero id accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "field has more than one zero id appearance");
    }
}

TEST(ServerTranslatorMap, SlicesMoveThePositionFirstAndKeepTheMoveWhenTheirDataFails)
{
    // Full map at (100, 100, 4): every floor 0 to 7, shown from the deepest.
    QByteArray stream = QByteArray(1, '\x64') + coordinate(100, 100, 4) + skipAll(18 * 14 * 8);
    // Top floor to z = 3 reads nothing at all: the next byte is already the
    // next message.
    stream += QByteArray(1, '\xbe');
    // Right column at (102, 101, 3): 14 x 8 fields.
    stream += QByteArray(1, '\x66') + skipAll(14 * 8);
    // Bottom row, cut short.
    stream += QByteArray(1, '\x67') + u16(0xFF00);
    TTranslatorFixture translator(stream);

    translator.translateServerMessage();
    const qint64 afterFullMap = translator.position();
    const auto pTopFloor = translator.translateServerMessage();
    EXPECT_EQ(translator.position(), afterFullMap + 1);
    EXPECT_EQ(pTopFloor->GetExtension(pp::gameserver_message_top_floor).area().field_data().fields().fields_size(), 0);
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(101, 101, 3));

    const auto pColumn = translator.translateServerMessage();
    const pp::MapArea& column = pColumn->GetExtension(pp::gameserver_message_right_column).area();
    // Its first field is on floor 7, in the easternmost column of the area
    // of (102, 101, 3), whose origin is (97, 98, 0).
    EXPECT_EQ(fieldCoordinate(column, 0), TWorldMapCoordinate(97 + 17 - 7, 98 - 7, 7));
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(102, 101, 3));

    EXPECT_THROW(translator.translateServerMessage(), std::runtime_error);
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(102, 102, 3));
}

TEST(ServerTranslatorMap, FloorChangesUnderground)
{
    // Full map at (100, 100, 8), then down to 9: one new floor, 11, the
    // bottom of the new area.
    QByteArray stream = QByteArray(1, '\x64') + coordinate(100, 100, 8) + skipAll(18 * 14 * 5);
    stream += QByteArray(1, '\xbf') + everyFieldEmpty(18 * 14);
    // Back up to 8: one floor, the top of the area (6).
    stream += QByteArray(1, '\xbe') + everyFieldEmpty(18 * 14);
    // Up to 7: the six floors 0 to 5 come into view.
    stream += QByteArray(1, '\xbe') + everyFieldEmpty(18 * 14 * 6);
    // Down to 8 again: floors 8 to 10 at once.
    stream += QByteArray(1, '\xbf') + everyFieldEmpty(18 * 14 * 3);
    TTranslatorFixture translator(stream);
    translator.translateServerMessage();

    auto pMessage = translator.translateServerMessage();
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(99, 99, 9));
    EXPECT_EQ(fieldCoordinate(pMessage->GetExtension(pp::gameserver_message_bottom_floor).area(), 0),
              TWorldMapCoordinate(99 - 8 + 2 - 4, 99 - 6 + 2 - 4, 11));

    pMessage = translator.translateServerMessage();
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(100, 100, 8));
    EXPECT_EQ(fieldCoordinate(pMessage->GetExtension(pp::gameserver_message_top_floor).area(), 0),
              TWorldMapCoordinate(94, 96, 6));

    pMessage = translator.translateServerMessage();
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(101, 101, 7));
    const pp::MapArea& upper = pMessage->GetExtension(pp::gameserver_message_top_floor).area();
    ASSERT_EQ(upper.field_data().fields().fields_size(), 18 * 14 * 6);
    // Above ground again: the deepest of the six floors (5) comes first.
    EXPECT_EQ(fieldCoordinate(upper, 0), TWorldMapCoordinate(101 - 8 + 7 - 5, 101 - 6 + 7 - 5, 5));

    pMessage = translator.translateServerMessage();
    EXPECT_EQ(translator.getCurrentMapPosition(), TWorldMapCoordinate(100, 100, 8));
    const pp::MapArea& lower = pMessage->GetExtension(pp::gameserver_message_bottom_floor).area();
    EXPECT_EQ(fieldCoordinate(lower, 0), TWorldMapCoordinate(92, 94, 8));
    EXPECT_EQ(fieldCoordinate(lower, 2 * 252), TWorldMapCoordinate(90, 92, 10));
    EXPECT_EQ(translator.remaining(), 0);

    // The deepest floors come into view with their full map alone: a bottom
    // floor down to 14 or 15 reads nothing, as one up to 6 or above does.
    for (const int depth : {13, 14}) {
        SCOPED_TRACE(depth);
        TTranslatorFixture deep(QByteArray(1, '\x64') + coordinate(100, 100, depth) +
                                skipAll(18 * 14 * (depth == 13 ? 5 : 4)) + QByteArray(1, '\xbf'));
        deep.translateServerMessage();
        pMessage = deep.translateServerMessage();
        EXPECT_EQ(deep.getCurrentMapPosition(), TWorldMapCoordinate(99, 99, depth + 1));
        EXPECT_FALSE(pMessage->GetExtension(pp::gameserver_message_bottom_floor).area().has_field_data());
        EXPECT_EQ(deep.remaining(), 0);
    }
}
