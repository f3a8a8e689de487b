// Exiva options, fields and containers, quest log and tracker, VIP list, game
// news, reports, greeting, object information, modal dialogs and gathering.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/types_common.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

namespace {

// The count is 8 bits and only as many elements as it says follow, so an
// overlong list loses its tail but the body stays readable.
template <typename TList, typename TWriteElement>
void writeTruncatedList8(TRequestBodyWriter& out, const TList& list, TWriteElement writeElement)
{
    // The remainder fits the 8-bit slot exactly, so count and elements agree. A list of 300 gives
    // 44 and writes its first 44 elements; a list of 256 gives 0 and writes none.
    const int count = list.size() % 256;
    out.u8(static_cast<quint64>(count));
    for (int index = 0; index < count; ++index)
        writeElement(list.Get(index));
}

// An empty list still writes its 16-bit count of zero. The Exiva options depend on this, since
// their four lists follow one another with no other marker between them.
void writeNames(TRequestBodyWriter& out, const google::protobuf::RepeatedPtrField<std::string>& names)
{
    out.u16(static_cast<quint64>(names.size()));
    for (const auto& name : names)
        out.text(name);
}

} // namespace

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUpdateExivaOptions& body)
{
    const auto& options = body.exivaoptions();
    out.boolean(options.allow_everyone());
    out.boolean(options.allow_guild());
    out.boolean(options.allow_party());
    out.boolean(options.allow_vips());
    out.boolean(options.allow_character_whitelist());
    out.boolean(options.allow_guild_whitelist());
    // Nothing in the stream labels a list; its place alone says what it is. Swapping two of these
    // lines would turn additions into removals while the body stays well formed.
    writeNames(out, options.character_whitelist_additions());
    writeNames(out, options.character_whitelist_removals());
    writeNames(out, options.guild_whitelist_additions());
    writeNames(out, options.guild_whitelist_removals());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBrowseField& body)
{
    out.coordinate(body.coordinate());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSeekInContainer& body)
{
    out.u8(body.container_id());
    out.u16(body.first_object_index());
    out.u8(body.selected_filter_option());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTrackQuestflags& body)
{
    // Ids are cut to 16 bits, so n written ids take 1 + 2n bytes.
    writeTruncatedList8(out, body.questflag_ids(), [&out](quint32 id) { out.u16(id); });
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageAddBuddy& body)
{
    out.text(body.name());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRemoveBuddy& body)
{
    out.u32(body.buddy_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditBuddy& body)
{
    const auto& buddy = body.buddy();
    out.u32(buddy.character_id());
    out.text(buddy.description());
    // The slot is 32 bits wide, but only the low byte of the icon id is kept: 0x102 is written as
    // 2.
    out.u32(buddy.icon_id() & 0xFFu);
    out.boolean(buddy.notify_at_login());
    out.u8(static_cast<quint64>(buddy.group_ids_size()));
    for (const quint32 group : buddy.group_ids())
        out.u8(group);
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuddyGroup& body)
{
    // The leading number comes from the oneof member that is set, not from a field of the message.
    // It tells the reader whether a group id, a name or both follow.
    switch (body.action_case()) {
    case pp::GameclientMessageBuddyGroup::kAdd:
        out.u8(1);
        out.text(body.add().name());
        break;
    case pp::GameclientMessageBuddyGroup::kEdit:
        out.u8(2);
        out.u8(body.edit().group_id());
        out.text(body.edit().name());
        break;
    case pp::GameclientMessageBuddyGroup::kRemove:
        out.u8(3);
        out.u8(body.remove().group_id());
        break;
    // With no action set even the leading number is left out, so the body is empty.
    case pp::GameclientMessageBuddyGroup::ACTION_NOT_SET:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarkGameNewsAsRead& body)
{
    out.u32(body.news_type());
    out.boolean(body.notification_only());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBugReport& body)
{
    out.u8(body.classification());
    out.text(body.comment());
    // The tail follows the comment, whose length varies, so the reader finds it through that
    // text's own count. Map and typo reports are the only ones that have a tail.
    switch (body.classification()) {
    case pp::BUG_REPORT_CLASSIFICATION_MAP:
        out.coordinate(body.coordinate());
        break;
    case pp::BUG_REPORT_CLASSIFICATION_TYPO:
        out.text(body.typo().speaker_name());
        out.text(body.typo().text());
        break;
    case pp::BUG_REPORT_CLASSIFICATION_TECHNICAL:
    case pp::BUG_REPORT_CLASSIFICATION_OTHER:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGreet& body)
{
    out.u32(body.creature_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetQuestLine& body)
{
    out.u16(body.quest_line_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRuleViolationReport& body)
{
    const auto type = body.report_type();
    out.u8(type);
    out.u8(body.reason());
    out.text(body.reported_character_name());
    out.text(body.comment());
    // A bot report leaves the translation out altogether instead of sending an empty text. The
    // other types write it even when it is empty, because an id may follow and must start after
    // its count.
    if (type != pp::RULEVIOLATION_BOT_REPORT)
        out.text(body.translation());
    // The same four bytes hold a statement, hireling or text id depending on the type byte. Name
    // and bot reports add no id.
    switch (type) {
    case pp::RULEVIOLATION_STATEMENT_REPORT:
        out.u32(body.statement_id());
        break;
    case pp::RULEVIOLATION_HIRELING_NAME_REPORT:
        out.u32(body.hireling_id());
        break;
    case pp::RULEVIOLATION_TEXT_REPORT:
        out.u32(body.text_id());
        break;
    case pp::RULEVIOLATION_NAME_REPORT:
    case pp::RULEVIOLATION_BOT_REPORT:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetObjectInfo& body)
{
    // Each object takes three bytes, so two objects make a body of 1 + 2 * 3 = 7 bytes.
    writeTruncatedList8(out, body.objects(), [&out](const pp::ObjectIdentifier& object) { out.identifier(object); });
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageAnswerModalDialog& body)
{
    out.u32(body.dialog_id());
    out.u8(body.button());
    out.u8(body.choice());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGatherAll& body)
{
    // The stack byte is worked out from the position, with the object's detail used for an unknown
    // location, so both arguments must describe the same object.
    out.objectReference(body.position(), body.object());
}

} // namespace orvan::protocol::requestbodies
