// The house-area table from hand-built files: the byte and message forms of
// the field data, flat and absent extents, duplicates, the empty record of an
// absent house, damaged bytes.
#include "protobuf/staticdata/staticdata.pb.h"
#include "staticdata/staticmapdata.h"

#include <gtest/gtest.h>

namespace orvan::staticdata {
namespace {

namespace ps = ::orvan::protobuf::staticdata;
namespace pp = ::orvan::protobuf::protocol;

// Builds protobuf messages in memory, serializes them and sends the bytes through
// parseStaticMapData, then checks the parsed list or the table and lookup by house id. What
// installStaticMapData stores outlives the call and is read back by free functions, so the tests
// that read the table install their own data first. The damaged-bytes test reads the parsed list
// directly and never installs it. addArea appends an entry and returns its area, so that a caller
// can chain field data onto it.
pp::MapArea* addArea(ps::StaticMapData& data, std::uint32_t houseId, std::uint32_t x, std::uint32_t y, std::uint32_t z,
                     std::uint32_t width, std::uint32_t height, std::uint32_t depth)
{
    ps::HouseMapArea* pEntry = data.add_house_map_areas();
    pEntry->set_house_id(houseId);
    pp::MapArea* pArea = pEntry->mutable_area();
    pArea->mutable_origin()->set_x(x);
    pArea->mutable_origin()->set_y(y);
    pArea->mutable_origin()->set_z(z);
    pArea->mutable_extent()->set_x(width);
    pArea->mutable_extent()->set_y(height);
    pArea->mutable_extent()->set_z(depth);
    return pArea;
}

// The size is passed explicitly because serialized bytes may contain zeros, and a length taken
// from a terminator would cut the message at the first one.
QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

worldmap::TWorldMapCoordinate at(qint32 x, qint32 y, qint32 z)
{
    return worldmap::TWorldMapCoordinate(x, y, z);
}

TEST(StaticMapData, AreasTakeTheirCuboidAndOnlyByteFormFields)
{
    pp::MapFields fields;
    fields.add_fields()->add_appearances()->set_type_id(100);
    const std::string raw = fields.SerializeAsString();

    ps::StaticMapData data;
    // The ids go in as 300, 200, 100, so the ascending order checked below cannot come from the
    // order of arrival.
    addArea(data, 300, 1000, 990, 7, 3, 2, 1)->mutable_field_data()->set_raw_fields(raw);
    addArea(data, 200, 50, 60, 6, 4, 0, 2)->mutable_field_data()->mutable_fields()->add_fields();
    data.add_house_map_areas()->set_house_id(100); // no area at all
    installStaticMapData(parseStaticMapData(bytesOf(data)));

    ASSERT_EQ(houseMapAreaTable().size(), 3u);
    EXPECT_EQ(houseMapAreaTable()[0].houseId, 100u);
    EXPECT_EQ(houseMapAreaTable()[2].houseId, 300u);

    const THouseMapArea bytes = findHouseMapAreaByHouseID(300);
    EXPECT_EQ(bytes.area.highestTopLeftCoordinate, at(1000, 990, 7));
    // The second corner is origin plus extent on each axis: 1000 + 3, 990 + 2 and 7 + 1.
    EXPECT_EQ(bytes.area.lowestBottomRightCoordinate, at(1003, 992, 8));
    EXPECT_EQ(bytes.fieldData, QByteArray(raw.data(), static_cast<int>(raw.size())));
    pp::MapFields parsed;
    ASSERT_TRUE(parsed.ParseFromArray(bytes.fieldData.constData(), bytes.fieldData.size()));
    EXPECT_EQ(parsed.fields(0).appearances(0).type_id(), 100u);

    // The message form leaves the bytes empty; a flat extent ends where it starts.
    const THouseMapArea message = findHouseMapAreaByHouseID(200);
    EXPECT_TRUE(message.fieldData.isEmpty());
    EXPECT_EQ(message.area.highestTopLeftCoordinate, at(50, 60, 6));
    EXPECT_EQ(message.area.lowestBottomRightCoordinate, at(54, 60, 8));

    // An entry without an area still counts as one of the three, with both corners at zero.
    const THouseMapArea bare = findHouseMapAreaByHouseID(100);
    EXPECT_EQ(bare.area.highestTopLeftCoordinate, at(0, 0, 0));
    EXPECT_EQ(bare.area.lowestBottomRightCoordinate, at(0, 0, 0));
}

TEST(StaticMapData, DuplicatesAbsentIdsAndReplacement)
{
    ps::StaticMapData data;
    // This id is above the signed 32-bit maximum of 2147483647. Compared as signed it would be
    // negative and sort first instead of last.
    addArea(data, 4000000000u, 1, 1, 7, 1, 1, 1);
    addArea(data, 5, 10, 10, 7, 1, 1, 1);
    addArea(data, 5, 20, 20, 7, 1, 1, 1);
    installStaticMapData(parseStaticMapData(bytesOf(data)));
    // Entries that share an id are all kept; nothing merges or drops them.
    ASSERT_EQ(houseMapAreaTable().size(), 3u);
    EXPECT_EQ(houseMapAreaTable()[2].houseId, 4000000000u); // unsigned order
    // Which of the two entries with id 5 a lookup finds is left open, so either origin passes.
    const qint32 x = findHouseMapAreaByHouseID(5).area.highestTopLeftCoordinate.getX();
    EXPECT_TRUE(x == 10 || x == 20) << x;

    // A failed lookup still gives a usable record: it repeats the id that was asked for and leaves
    // the rest at defaults.
    const THouseMapArea missing = findHouseMapAreaByHouseID(6);
    EXPECT_EQ(missing.houseId, 6u);
    EXPECT_EQ(missing.area, worldmap::TWorldMapCuboid());
    EXPECT_TRUE(missing.fieldData.isEmpty());

    // A second load replaces the table.
    installStaticMapData(parseStaticMapData(QByteArray()));
    // Empty input parses to an empty list, and installing that list removes the old entries
    // instead of keeping them.
    EXPECT_TRUE(houseMapAreaTable().empty());
    EXPECT_EQ(findHouseMapAreaByHouseID(5).houseId, 5u);
}

TEST(StaticMapData, DamagedBytesKeepTheEntriesBefore)
{
    ps::StaticMapData data;
    addArea(data, 1, 1, 1, 7, 1, 1, 1);
    // The second entry is the last in the message and much longer than five bytes, so cutting five
    // bytes damages it and leaves the first entry whole.
    addArea(data, 2, 2, 2, 7, 1, 1, 1)->mutable_field_data()->set_raw_fields(std::string(40, 'x'));
    const QByteArray whole = bytesOf(data);
    const std::vector<THouseMapArea> cut = parseStaticMapData(whole.left(whole.size() - 5), QStringLiteral("cut"));
    // One or two entries pass: the damaged one may be kept or dropped, but the one before it must
    // survive.
    ASSERT_GE(cut.size(), 1u);
    EXPECT_LE(cut.size(), 2u);
    EXPECT_EQ(cut[0].houseId, 1u);
    EXPECT_EQ(cut[0].area.highestTopLeftCoordinate, at(1, 1, 7));
}

} // namespace
} // namespace orvan::staticdata
