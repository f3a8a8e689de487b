// Objects, containers, editable texts and lists, creatures, quick loot,
// managed containers and the depot search.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_objects.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

// Writes requests that act on objects, containers, editable texts, creatures and loot settings.
// Most object requests begin with the same position and object pair, handed to the writer as one
// reference, and then append whatever the action needs in addition. Container requests use a
// one-byte container id and creature requests a u32 creature id. The loot container request is the
// one whose fields vary with its action. Several bodies are identical in layout, so the message
// type is what separates them.
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUseObject& body)
{
    out.objectReference(body.position(), body.object());
    out.u8(body.target_container_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUseTwoObjects& body)
{
    out.objectReference(body.position(), body.object());
    // The object being used comes first and the one it is used on second. Both are written in the
    // same form, so swapping the calls would reverse the roles without changing the call types.
    out.objectReference(body.target_position(), body.target_object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUseOnCreature& body)
{
    out.objectReference(body.position(), body.object());
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTurnObject& body)
{
    out.objectReference(body.position(), body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageConfigureShowOffSocket& body)
{
    out.objectReference(body.position(), body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCloseContainer& body)
{
    out.u8(body.container_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUpContainer& body)
{
    out.u8(body.container_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditText& body)
{
    out.u32(body.edit_identifier());
    out.text(body.text());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditList& body)
{
    // Unlike the plain text edit, the list edit puts a type byte ahead of the identifier; the
    // remaining two fields match.
    out.u8(body.list_type());
    out.u32(body.edit_identifier());
    out.text(body.text());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageToggleWrapState& body)
{
    out.objectReference(body.position(), body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLook& body)
{
    out.objectReference(body.position(), body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLookAtCreature& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageJoinAggression& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageQuickLoot& body)
{
    out.objectReference(body.position(), body.object());
    out.boolean(body.all_corpses_on_coordinate());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageManagedContainer& body)
{
    const auto action = body.action();
    out.u8(action);
    // The conditions split the actions into three shapes. The fallback action sends just its flag,
    // the two select actions send a category and an object reference, and the remaining ones send
    // the category alone. Selecting a loot container is thus action, category, reference, and the
    // fallback is action, boolean.
    if (action != pp::LOOT_CONTAINER_FALLBACK)
        out.u8(body.category());
    if (action == pp::LOOT_CONTAINER_SELECT || action == pp::OBTAIN_CONTAINER_SELECT)
        out.objectReference(body.position(), body.object());
    // This test is the exact opposite of the category test above, so a body holds either a
    // category or the fallback flag, never both.
    if (action == pp::LOOT_CONTAINER_FALLBACK)
        out.boolean(body.use_main_backpack_as_fallback());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageQuickLootBlackWhitelist& body)
{
    out.u8(body.list_type());
    // The count is a u16 here, wider than the one-byte counts used for short lists elsewhere. An
    // empty list is written as type and zero, and three ids give the type, 3 and three u16 values.
    out.u16(static_cast<quint64>(body.type_ids_size()));
    for (const quint32 typeId : body.type_ids())
        out.u16(typeId);
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageDepotSearchType& body)
{
    out.upgradeable(body.object_type());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenParentContainer& body)
{
    // The position alone is sent, with no object reference alongside it as in the use and look
    // requests.
    out.position(body.position());
}

} // namespace orvan::protocol::requestbodies
