// Chat, channels, party, tactics and combat.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

// Serialises chat, party, tactics and combat requests from protobuf messages into request bodies.
// The type of the message selects the writeBody overload, which pushes its fields straight into
// the caller's TRequestBodyWriter. These functions add no field names or tags, so the order of the
// calls and the width of each one are the layout itself. They keep no state and return no status;
// whatever they produce ends up in the writer.
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTalk& body)
{
    const auto mode = body.mode();
    out.u8(mode);
    // The mode byte goes first because it decides which optional field follows. The two channel
    // modes insert a channel id, the two private modes below insert a receiver, and any other mode
    // goes straight to the text. A channel message is thus mode, channel id, text.
    if (mode == pp::CHATMESSAGE_MODE_CHANNEL || mode == pp::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL)
        out.u16(body.channel_id());
    if (mode == pp::CHATMESSAGE_MODE_PRIVATE_TO || mode == pp::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO)
        out.text(body.receiver());
    out.text(body.text());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageJoinChannel& body)
{
    out.u16(body.channel_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLeaveChannel& body)
{
    out.u16(body.channel_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePrivateChannel& body)
{
    out.text(body.player_name());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditGuildMessage& body)
{
    out.text(body.text());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetTextForReport& body)
{
    out.objectReference(body.position(), body.object());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetCreaturePodiumConfiguration& body)
{
    out.u32(body.creature_id());
    // An unset protobuf submessage reads as its default instance, so a missing configuration or
    // target still yields the full run of fields with default values rather than a shorter body.
    const auto& configuration = body.configuration();
    out.coordinate(configuration.target().coordinate());
    out.u16(configuration.target().type_id());
    out.u8(configuration.target().stack_position());
    out.u8(configuration.direction());
    out.boolean(configuration.show_socket());
    out.boolean(configuration.show_outfit());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetTactics& body)
{
    out.u8(body.attack_mode());
    out.boolean(body.chase_opponents());
    out.boolean(body.secure_mode());
    out.u8(body.pvp_mode());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageAttack& body)
{
    out.u32(body.creature_id());
    // Both ids are written unconditionally; an unset second id goes out as its default, which
    // keeps the body the same length. Follow uses the same layout.
    out.u32(body.second_creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageFollow& body)
{
    out.u32(body.creature_id());
    out.u32(body.second_creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInviteToParty& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageJoinParty& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRevokeInvitation& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePassLeadership& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageShareExperience& body)
{
    out.boolean(body.enabled());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInviteToChannel& body)
{
    out.text(body.player_name());
    // The name precedes the channel id here and in the exclude request, so the two bodies differ
    // in nothing but the message type.
    out.u16(body.channel_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageExcludeFromChannel& body)
{
    out.text(body.player_name());
    out.u16(body.channel_id());
}

} // namespace orvan::protocol::requestbodies
