// Context matching, and the protocol positions and identifiers that handlers
// fill from contexts (compared with messages built by hand).
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"

#include "protobuf/protocol/types_common.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace orvan::input;
using orvan::worldmap::TWorldMapCoordinate;
namespace proto = orvan::protobuf::protocol;

namespace {

using TContextPtr = std::shared_ptr<IGameActionContext>;

// The case labels further down call the context made here "10" and the one made by stacked() "11".
// A "10" knows its field but no stack position, so comparing it with a "11" can rest on the
// coordinate alone.
TContextPtr field(qint32 x, qint32 y, qint32 z)
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(x, y, z));
}

// Between two contexts of this sort the stack position counts for matching: (1, 2, 7) at position
// 3 matches (1, 2, 7) at position 3 but not at position 4.
TContextPtr stacked(qint32 x, qint32 y, qint32 z, quint8 stackPosition)
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(x, y, z),
                                                                                 stackPosition);
}

TContextPtr plain(quint16 id)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(id);
}

// The kind is the byte that sets matches() apart from equals(): liquids 2 and 5 of type 10 match
// each other, yet they are not equal.
TContextPtr liquid(quint16 id, quint8 kind)
{
    return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(id, kind);
}

// A tier is not interchangeable with a liquid kind. tiered(10, 1) and liquid(10, 1) carry the same
// two numbers and still compare as unequal, so equality depends on the class as well as on the
// values.
TContextPtr tiered(quint16 id, quint8 tier)
{
    return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(id, tier);
}

// The second number takes no part in equality, as kits of type 10 with 99 and 98 are equal, and it
// does not reach the protocol identifier either, which gets the type alone.
TContextPtr kit(quint16 id, quint16 kitObject)
{
    return std::make_shared<TDecoItemKitObjectApperanceTypeGameActionContext>(id, kitObject);
}

TContextPtr container(quint8 id, qint32 slot)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(id, slot);
}

// Both comparison tests use this row. The last field is the expected result of matches() in the
// first table and of equals() in the second. A row checks one direction only, a compared with b,
// so symmetry needs a second row with the operands swapped.
struct TMatchCase
{
    const char* why;
    TContextPtr a;
    TContextPtr b;
    bool matches;
};

} // namespace

TEST(GameActionContext, matchesTable)
{
    // Built outside the table because the corpse flag is set after construction. It sits in
    // container 3, slot 4, like the context it is paired with, so the flag is the one difference
    // that matching has to ignore.
    const auto corpse = std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 4);
    corpse->setCorpse(true);
    // The four contexts from here on each stand on both sides of their own row, so one object is
    // compared with itself. A false result therefore cannot come from differing values: matches()
    // is not reflexive for these types, and code that looks up a context by matching cannot find
    // them.
    const auto npcRow = std::make_shared<TLocationNpcTradeGameActionContext>(nullptr);
    const auto tradeRow = std::make_shared<TLocationPlayerTradeGameActionContext>(1, 0);
    const auto button = std::make_shared<TLocationActionButtonGameActionContext>(1, 2);
    const auto unknown = std::make_shared<TLocationUnknownContext>();

    // The rows come in near pairs that change one value at a time. For example, container(3, 4) is
    // tried against another slot and then against another container, so a comparison that dropped
    // either number would fail exactly one of the two rows.
    const std::vector<TMatchCase> cases = {
        {"10 and 11 of one field", field(1, 2, 7), stacked(1, 2, 7, 3), true},
        {"11 and 10 of one field", stacked(1, 2, 7, 3), field(1, 2, 7), true},
        {"10 and 11 on another floor", field(1, 2, 7), stacked(1, 2, 6, 3), false},
        {"two 10 of one field", field(1, 2, 7), field(1, 2, 7), true},
        {"two 10 of other fields", field(1, 2, 7), field(2, 2, 7), false},
        {"two 11, same stack position", stacked(1, 2, 7, 3), stacked(1, 2, 7, 3), true},
        {"two 11, other stack positions", stacked(1, 2, 7, 3), stacked(1, 2, 7, 4), false},
        {"liquid and plain of one type", liquid(10, 2), plain(10), true},
        {"plain and liquid of one type", plain(10), liquid(10, 2), true},
        {"liquids of one type, other kinds", liquid(10, 2), liquid(10, 5), true},
        {"tier and kit of one type", tiered(10, 1), kit(10, 99), true},
        {"appearances of other types", liquid(10, 2), plain(11), false},
        {"container slots, flags ignored", container(3, 4), corpse, true},
        {"container slots, other slot", container(3, 4), container(3, 5), false},
        {"container slots, other container", container(3, 4), container(2, 4), false},
        {"inventory slots", std::make_shared<TLocationInventoryGameActionContext>(5),
         std::make_shared<TLocationInventoryGameActionContext>(5), true},
        {"inventory and container", std::make_shared<TLocationInventoryGameActionContext>(5), container(0, 5), false},
        {"battle lists", std::make_shared<TLocationBattleListGameActionContext>(),
         std::make_shared<TLocationBattleListGameActionContext>(), true},
        {"world maps", std::make_shared<TLocationWorldMapGameActionContext>(),
         std::make_shared<TLocationWorldMapGameActionContext>(), true},
        {"keywords are case-sensitive",
         std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
         std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("Trade")), false},
        {"same keyword", std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
         std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")), true},
        {"creatures", std::make_shared<TObjectCreatureGameActionContext>(7u),
         std::make_shared<TObjectCreatureGameActionContext>(7u), true},
        {"depot items", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(2),
         std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(2), true},
        {"depot and inbox item", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(2),
         std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(2), false},
        {"NPC-trade row with itself", npcRow, npcRow, false},
        {"player-trade row with itself", tradeRow, tradeRow, false},
        {"action button with itself", button, button, false},
        {"unknown with itself", unknown, unknown, false},
    };
    // EXPECT_EQ lets the loop go on after a failure, so one run reports each wrong row by its
    // label.
    for (const TMatchCase& c : cases)
        EXPECT_EQ(c.a->matches(*c.b), c.matches) << c.why;
}

// Exact equality, unlike matching, tells liquid kinds and tiers of one
// appearance type apart; a kit compares by its type alone.
TEST(GameActionContext, exactEqualityOfAppearancesComparesTheirExtraByte)
{
    // Several pairs that match in the table above are unequal here: liquids of different kinds, a
    // liquid against a plain object, and a field against the same field with a stack position.
    // Equality asks for the same class first and then for the values that class compares.
    const std::vector<TMatchCase> cases = {
        {"one liquid kind", liquid(10, 2), liquid(10, 2), true},
        {"other liquid kinds", liquid(10, 2), liquid(10, 5), false},
        {"one tier", tiered(10, 1), tiered(10, 1), true},
        {"other tiers", tiered(10, 1), tiered(10, 2), false},
        {"liquid and tier with one byte", liquid(10, 1), tiered(10, 1), false},
        {"liquid and plain of one type", liquid(10, 2), plain(10), false},
        {"kits of one type", kit(10, 99), kit(10, 98), true},
        {"plain of other types", plain(10), plain(11), false},
        {"10 and 11 of one field", field(1, 2, 7), stacked(1, 2, 7, 3), false},
    };
    for (const TMatchCase& c : cases)
        EXPECT_EQ(c.a->equals(*c.b), c.matches) << c.why;
}

namespace {

// Starts from a fresh message, so whatever the result holds was put there by the helper. A context
// that has no protocol position gives back an empty message, which the table below writes as {}.
proto::ObjectPosition filledPosition(const IGameActionContext& context)
{
    proto::ObjectPosition position;
    orvan::protocol::TGameActionContextHelper().fillObjectPosition(context, position);
    return position;
}

proto::ObjectIdentifier filledIdentifier(const IGameActionContext& context)
{
    proto::ObjectIdentifier identifier;
    orvan::protocol::TGameActionContextHelper().fillObjectIdentifier(context, identifier);
    return identifier;
}

// The caller's function picks which of the slot fields is set, since the table needs a slot index,
// the parent flag or the whole-container flag beside the same container id. It works on the
// message in place, after the id has been written.
proto::ObjectPosition containerPosition(quint32 id, const std::function<void(proto::ContainerObjectPosition&)>& slot)
{
    proto::ObjectPosition position;
    position.mutable_container()->set_container_id(id);
    slot(*position.mutable_container());
    return position;
}

// With no stack position the field is left untouched instead of being set to 0, which keeps the
// "field only" row apart from the row whose stack position really is 0.
proto::ObjectPosition worldmapPosition(quint32 x, quint32 y, quint32 z, std::optional<quint32> stackPosition)
{
    proto::ObjectPosition position;
    auto* pCoordinate = position.mutable_worldmap()->mutable_coordinate();
    pCoordinate->set_x(x);
    pCoordinate->set_y(y);
    pCoordinate->set_z(z);
    if (stackPosition)
        position.mutable_worldmap()->set_stack_position(*stackPosition);
    return position;
}

} // namespace

TEST(GameActionContextHelper, fillObjectPosition)
{
    struct TCase
    {
        const char* why;
        TContextPtr context;
        proto::ObjectPosition expected;
    };
    // The expected messages that need more than one expression are built ahead of the table. This
    // one belongs to inventory context 6, which ties the client's slot number 6 to the protocol's
    // left-hand position.
    proto::ObjectPosition inventory;
    inventory.mutable_inventory()->set_inventory_position(proto::INVENTORY_POSITION_LEFT_HAND);
    proto::ObjectPosition unknown;
    unknown.set_unknown_location(true);
    proto::ObjectPosition depot;
    depot.mutable_depot_search_depot()->set_index(4);
    proto::ObjectPosition inbox;
    inbox.mutable_depot_search_inbox()->set_index(5);

    // Slot numbers are not passed on blindly. For container 3, slot 253 still becomes slot index
    // 253, while 254 becomes the parent flag and 255 the whole-container flag, with no index set.
    // Slot 0 is included because it is an ordinary index. The rows at the end check that contexts
    // without a position leave the message empty and do not throw.
    const std::vector<TCase> cases = {
        {"slot 253 is a slot", container(3, 253), containerPosition(3, [](auto& c) { c.set_slot_index(253); })},
        {"slot 254 is the parent", container(3, 254),
         containerPosition(3, [](auto& c) { c.set_parent_container(true); })},
        {"slot 255 is the whole container", container(3, 255),
         containerPosition(3, [](auto& c) { c.set_whole_container(true); })},
        {"slot 0", container(0, 0), containerPosition(0, [](auto& c) { c.set_slot_index(0); })},
        {"inventory", std::make_shared<TLocationInventoryGameActionContext>(6), inventory},
        {"field with stack position", stacked(100, 200, 7, 2), worldmapPosition(100, 200, 7, 2)},
        {"field with stack position 0", stacked(100, 200, 7, 0), worldmapPosition(100, 200, 7, 0)},
        {"field only", field(100, 200, 7), worldmapPosition(100, 200, 7, std::nullopt)},
        {"unknown", std::make_shared<TLocationUnknownContext>(), unknown},
        {"depot item", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4), depot},
        {"inbox item", std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(5), inbox},
        {"battle list sets nothing", std::make_shared<TLocationBattleListGameActionContext>(), {}},
        {"world map sets nothing", std::make_shared<TLocationWorldMapGameActionContext>(), {}},
        {"NPC trade sets nothing", std::make_shared<TLocationNpcTradeGameActionContext>(nullptr), {}},
        {"player trade sets nothing", std::make_shared<TLocationPlayerTradeGameActionContext>(0, 1), {}},
        {"keyword sets nothing", std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("hi")), {}},
        {"appearance sets nothing", liquid(10, 2), {}},
        {"creature sets nothing", std::make_shared<TObjectCreatureGameActionContext>(1u), {}},
        {"action button sets nothing", std::make_shared<TLocationActionButtonGameActionContext>(1, 1), {}},
    };
    // Generated protobuf messages have no equality operator, so the two sides are compared by
    // their serialized bytes. This also catches a field that the helper set in addition to the
    // expected ones.
    for (const TCase& c : cases)
        EXPECT_EQ(filledPosition(*c.context).SerializeAsString(), c.expected.SerializeAsString()) << c.why;
}

// Slot 14 has no counterpart in the protocol's list. The helper reports this by throwing and does
// not send a made-up position.
TEST(GameActionContextHelper, inventorySlotOutsideTheProtocolListThrows)
{
    proto::ObjectPosition position;
    EXPECT_THROW(orvan::protocol::TGameActionContextHelper().fillObjectPosition(TLocationInventoryGameActionContext(14),
                                                                                position),
                 std::logic_error);
    // The message must still be untouched after the exception. Even an empty inventory part would
    // take up bytes, a tag and a length, so a size of 0 shows that the slot was checked before the
    // message was opened for writing.
    EXPECT_EQ(position.ByteSizeLong(), 0u);
}

TEST(GameActionContextHelper, fillObjectIdentifier)
{
    struct TCase
    {
        const char* why;
        TContextPtr context;
        std::optional<quint32> typeId;
        std::optional<quint32> detail;
    };
    // The detail is the liquid kind or the tier, and its absence differs from 0: a tier-0 object
    // of type 3500 is expected to have detail 0 set, while a plain object has none. Contexts that
    // are not appearances leave both fields out.
    const std::vector<TCase> cases = {
        {"plain, kind 0", plain(3031), 3031, std::nullopt},
        {"liquid, kind 1", liquid(2874, 7), 2874, 7},
        {"upgradeable, kind 2", tiered(3500, 0), 3500, 0},
        {"upgradeable of tier 3 sends the tier", tiered(3500, 3), 3500, 3},
        {"decoration kit sends the type only", kit(2000, 2500), 2000, std::nullopt},
        {"a location sets nothing", field(1, 1, 7), std::nullopt, std::nullopt},
        {"a creature sets nothing", std::make_shared<TObjectCreatureGameActionContext>(5u), std::nullopt, std::nullopt},
    };
    for (const TCase& c : cases) {
        // Only the values present in the row are set, so a row with two empty optionals expects a
        // message with no fields at all.
        proto::ObjectIdentifier expected;
        if (c.typeId)
            expected.set_type_id(*c.typeId);
        if (c.detail)
            expected.set_detail(*c.detail);
        EXPECT_EQ(filledIdentifier(*c.context).SerializeAsString(), expected.SerializeAsString()) << c.why;
    }
}
