// Walking, teleport, equipping and moving objects, NPC and player trade,
// character-trade configuration and the friend system.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/types_charactertrade.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

namespace {

// Writes walking, item moving, trading, character trade and friend system requests into the
// caller's writer. This helper serialises one highlight list and serves the character trade
// request, which calls it twice in a row. Simple requests are a straight sequence of fields,
// whereas the character trade and friend system bodies start with an action byte that decides what
// follows. Repeated fields go out as a one-byte count and then their elements, so an empty list
// still contributes a zero.
void writeHighlights(TRequestBodyWriter& out, const google::protobuf::RepeatedPtrField<pp::HighlightsItemType>& items)
{
    out.u8(static_cast<quint64>(items.size()));
    for (const auto& item : items)
        out.tieredByCategory(item.object_type_id(), item.upgrade_tier());
}

} // namespace

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGoPath& body)
{
    // The number of steps comes first, then one byte per step in walking order. A path of three
    // steps is therefore four u8 writes: 3 and the three directions. Protobuf hands out repeated
    // enum values as int, hence the cast in the loop.
    out.u8(static_cast<quint64>(body.steps_size()));
    for (const int step : body.steps())
        out.u8(static_cast<quint64>(step));
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTeleport& body)
{
    out.coordinate(body.coordinate());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCharacterTradeConfigurationAction& body)
{
    out.u8(body.action());
    // Checking and confirming are the two actions that carry the whole configuration. Any other
    // action returns here with just its action byte written.
    if (body.action() != pp::CHECK_CONFIGURATION && body.action() != pp::CONFIRM_CONFIGURATION)
        return;
    const auto& request = body.request();
    out.u32(request.minimum_bid());
    out.u32(request.auction_end());
    // The two highlight lists are adjacent and share one format, each with its own count. Their
    // order is the only thing that tells ordinary items from store items, so the calls must not be
    // swapped.
    writeHighlights(out, request.highlighted_items());
    writeHighlights(out, request.highlighted_store_items());
    // Text ids use a one-byte count like the lists above, but each element is a plain u16 without
    // a tier.
    out.u8(static_cast<quint64>(request.highlighted_text_ids_size()));
    for (const quint32 textId : request.highlighted_text_ids())
        out.u16(textId);
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEquipObject& body)
{
    out.identifier(body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMoveObject& body)
{
    // The source is described by position and object together, while the destination needs a
    // position alone. The amount comes last as a single byte.
    out.objectReference(body.position(), body.object());
    out.position(body.destination());
    out.u8(body.amount());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLookNPCTrade& body)
{
    out.identifier(body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuyObject& body)
{
    out.identifier(body.object());
    out.u16(body.amount());
    // The two flags sit next to each other with the same width, so their order matters: capacity
    // first, backpacks second. Selling has one flag in this place.
    out.boolean(body.ignore_capacity());
    out.boolean(body.buy_in_backpacks());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSellObject& body)
{
    out.identifier(body.object());
    out.u16(body.amount());
    out.boolean(body.ignore_equipped());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTradeObject& body)
{
    out.objectReference(body.position(), body.object());
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLookTrade& body)
{
    out.u8(body.trade_side());
    out.u8(body.index());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageFriendSystemAction& body)
{
    out.u8(body.action());
    // The action byte written above fixes the shape of the rest, and the cases are grouped by
    // shape rather than by meaning. Removing a friend, for instance, is the action and a u32
    // target id, while accepting an invite adds a group byte to that.
    switch (body.action()) {
    case pp::FRIENDSYSTEM_ACTION_SENDINVITE:
    case pp::FRIENDSYSTEM_ACTION_DECLINEINVITE:
    case pp::FRIENDSYSTEM_ACTION_CANCELINVITE:
    case pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST:
    case pp::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST:
    case pp::FRIENDSYSTEM_ACTION_REMOVEFRIEND:
        out.u32(body.target_id());
        break;
    case pp::FRIENDSYSTEM_ACTION_ACCEPTINVITE:
    case pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP:
        out.u32(body.target_id());
        out.u8(body.group());
        break;
    case pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT:
        out.text(body.search_text());
        break;
    case pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY:
        out.u32(body.badge_id());
        out.boolean(body.badge_visible());
        break;
    case pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE:
        out.u8(body.title_id());
        break;
    case pp::FRIENDSYSTEM_ACTION_CHANGESETTING:
        // Changing settings sends the group and all three visibility flags in one go, so flags the
        // caller leaves unset are transmitted with their default values instead of being omitted.
        out.u8(body.setting().friend_group());
        out.boolean(body.setting().show_character_info());
        out.boolean(body.setting().show_account_info());
        out.boolean(body.setting().allow_inspect());
        break;
    // The load actions are complete with the action byte alone. They are spelled out so that the
    // switch names them explicitly.
    case pp::FRIENDSYSTEM_ACTION_LOADFRIENDLIST:
    case pp::FRIENDSYSTEM_ACTION_LOADINVITELIST:
    case pp::FRIENDSYSTEM_ACTION_LOADBLACKLIST:
    case pp::FRIENDSYSTEM_ACTION_LOADBADGES:
    case pp::FRIENDSYSTEM_ACTION_LOADSETTINGS:
        break;
    }
}

} // namespace orvan::protocol::requestbodies
