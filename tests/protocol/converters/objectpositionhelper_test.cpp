#include "protocol/converters/objectpositionhelper.h"

#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using orvan::protobuf::protocol::ObjectIdentifier;
using orvan::protobuf::protocol::ObjectPosition;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

struct TPositionCase
{
    const char* name;
    std::function<void(ObjectPosition&)> fill;
    TWorldMapCoordinate classic;
    quint8 stackIndex;
};

ObjectPosition build(const TPositionCase& c)
{
    ObjectPosition position;
    c.fill(position);
    return position;
}

const TPositionCase positionCases[] = {
    {"worldmap",
     [](ObjectPosition& p) {
         auto* w = p.mutable_worldmap();
         w->mutable_coordinate()->set_x(32000);
         w->mutable_coordinate()->set_y(31000);
         w->mutable_coordinate()->set_z(7);
         w->set_stack_position(3);
     },
     TWorldMapCoordinate(32000, 31000, 7), 3},
    {"worldmap without stack position",
     [](ObjectPosition& p) { p.mutable_worldmap()->mutable_coordinate()->set_x(100); }, TWorldMapCoordinate(100, 0, 0),
     0},
    {"inventory",
     [](ObjectPosition& p) {
         p.mutable_inventory()->set_inventory_position(orvan::protobuf::protocol::INVENTORY_POSITION_LEFT_HAND);
     },
     TWorldMapCoordinate(0xFFFF, 6, 0), 6},
    {"container slot",
     [](ObjectPosition& p) {
         p.mutable_container()->set_container_id(3);
         p.mutable_container()->set_slot_index(7);
     },
     TWorldMapCoordinate(0xFFFF, 67, 7), 7},
    {"container parent",
     [](ObjectPosition& p) {
         p.mutable_container()->set_container_id(0);
         p.mutable_container()->set_parent_container(true);
     },
     TWorldMapCoordinate(0xFFFF, 64, 254), 0},
    {"container whole",
     [](ObjectPosition& p) {
         p.mutable_container()->set_container_id(15);
         p.mutable_container()->set_whole_container(true);
     },
     TWorldMapCoordinate(0xFFFF, 79, 255), 0},
    {"depot search depot", [](ObjectPosition& p) { p.mutable_depot_search_depot()->set_index(9); },
     TWorldMapCoordinate(0xFFFF, 32, 9), 0},
    {"depot search inbox", [](ObjectPosition& p) { p.mutable_depot_search_inbox()->set_index(4); },
     TWorldMapCoordinate(0xFFFF, 33, 4), 0},
    {"unknown location", [](ObjectPosition& p) { p.set_unknown_location(true); }, TWorldMapCoordinate(0xFFFF, 0, 0), 0},
};

} // namespace

TEST(ObjectPositionHelper, ClassicFormStackIndexAndBack)
{
    const orvan::protocol::TProtobufObjectPositionHelper helper;
    const ObjectIdentifier noDetail;
    for (const auto& c : positionCases) {
        SCOPED_TRACE(c.name);
        const ObjectPosition position = build(c);
        EXPECT_EQ(helper.toClassicCoordinate(position), c.classic);
        EXPECT_EQ(orvan::protocol::stackIndexOf(position, noDetail), c.stackIndex);

        ObjectPosition back;
        orvan::protocol::fromClassicCoordinate(c.classic, c.stackIndex, back);
        EXPECT_EQ(helper.toClassicCoordinate(back), c.classic);
        EXPECT_EQ(back.position_case(), position.position_case());
    }
}

TEST(ObjectPositionHelper, PositionsThatNameNoPlace)
{
    const orvan::protocol::TProtobufObjectPositionHelper helper;
    ObjectPosition none;
    EXPECT_EQ(helper.toClassicCoordinate(none), TWorldMapCoordinate(0, 0, 0));

    ObjectPosition unknownFalse;
    unknownFalse.set_unknown_location(false);
    EXPECT_EQ(helper.toClassicCoordinate(unknownFalse), TWorldMapCoordinate(0, 0, 0));

    // A container position whose flag is present but false names slot 0.
    ObjectPosition parentFalse;
    parentFalse.mutable_container()->set_container_id(2);
    parentFalse.mutable_container()->set_parent_container(false);
    EXPECT_EQ(helper.toClassicCoordinate(parentFalse), TWorldMapCoordinate(0xFFFF, 66, 0));

    ObjectPosition containerNoSlot;
    containerNoSlot.mutable_container()->set_container_id(1);
    EXPECT_EQ(helper.toClassicCoordinate(containerNoSlot), TWorldMapCoordinate(0xFFFF, 65, 0));
    EXPECT_EQ(orvan::protocol::stackIndexOf(containerNoSlot, ObjectIdentifier()), 0);
}

TEST(ObjectPositionHelper, UnknownLocationTakesTheStackByteFromTheIdentifier)
{
    ObjectPosition position;
    position.set_unknown_location(true);
    ObjectIdentifier identifier;
    identifier.set_type_id(3031);
    EXPECT_EQ(orvan::protocol::stackIndexOf(position, identifier), 0);
    identifier.set_detail(5);
    EXPECT_EQ(orvan::protocol::stackIndexOf(position, identifier), 5);

    // A false unknown location takes nothing from it.
    position.set_unknown_location(false);
    EXPECT_EQ(orvan::protocol::stackIndexOf(position, identifier), 0);

    // Only the unknown location reads the identifier.
    position.mutable_depot_search_depot()->set_index(2);
    EXPECT_EQ(orvan::protocol::stackIndexOf(position, identifier), 0);
}

TEST(ObjectPositionHelper, ClassicCoordinatesThatNameNothingAreRejected)
{
    const TWorldMapCoordinate rejected[] = {
        {0xFFFF, 14, 0},                  // past the last inventory slot
        {0xFFFF, 31, 0}, {0xFFFF, 34, 0}, // between the depot search and the containers
        {0xFFFF, 63, 0}, {-1, 5, 7},      // outside the wire range
        {5, 5, 256},
    };
    for (const auto& coordinate : rejected) {
        SCOPED_TRACE(testing::PrintToString(coordinate));
        ObjectPosition position;
        EXPECT_THROW(orvan::protocol::fromClassicCoordinate(coordinate, 0, position), std::invalid_argument);
    }
}
