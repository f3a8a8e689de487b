// Login and connection, session start, speech, status messages and notices.
#include "protocol/servertranslator/servermessagebodyreader.h"

#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

// Tells whether a talk body carries a coordinate between the mode and the text. A mode missing
// from this list makes the talk reader take the coordinate's bytes for the text, so a new mode
// with a position has to be added here. It takes the raw byte, which also allows values outside
// the schema; those give false.
bool isTalkModeWithPosition(quint8 mode)
{
    switch (mode) {
    case pp::CHATMESSAGE_MODE_SAY:
    case pp::CHATMESSAGE_MODE_WHISPER:
    case pp::CHATMESSAGE_MODE_YELL:
    case pp::CHATMESSAGE_MODE_SPELL:
    case pp::CHATMESSAGE_MODE_NPC_FROM_START_BLOCK:
    case pp::CHATMESSAGE_MODE_BARK_LOW:
    case pp::CHATMESSAGE_MODE_BARK_LOUD:
    case pp::CHATMESSAGE_MODE_POTION:
    case pp::CHATMESSAGE_MODE_BARK_LOGGED:
        return true;
    default:
        return false;
    }
}

// Modes whose talk body has a u16 channel id in the place where others have a coordinate. The set
// shares no mode with isTalkModeWithPosition, so the order in which the two are tested does not
// matter. It applies to talk only: the message reader has its own list of modes with a channel.
bool isTalkModeWithChannel(quint8 mode)
{
    return mode == pp::CHATMESSAGE_MODE_CHANNEL || mode == pp::CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT ||
           mode == pp::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL;
}

} // namespace

void TServerMessageBodyReader::read(pp::GameserverMessageReadyForSecondaryConnection* message)
{
    message->set_secondary_token(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageLoginError* message)
{
    message->set_message(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageLoginAdvice* message)
{
    message->set_message(text());
}

// The retry delay is a single byte after the text, so it cannot exceed 255.
void TServerMessageBodyReader::read(pp::GameserverMessageLoginWait* message)
{
    message->set_message(text());
    message->set_retry_delay(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageLoginChallenge* message)
{
    message->set_challenge_value(u32());
    message->set_challenge_byte(u8());
}

// The factor byte exists only for a regular death. For another type the blessing flag follows the
// type directly, making the body two bytes instead of three.
void TServerMessageBodyReader::read(pp::GameserverMessageDead* message)
{
    const quint8 deathType = u8();
    setEnum(message, &pp::GameserverMessageDead::set_death_type, pp::EDeathType_IsValid, deathType, "death type");
    if (deathType == pp::REGULAR)
        message->set_fair_fight_factor(u8());
    message->set_applicable_for_subsequent_blessing(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageWait* message)
{
    message->set_delay(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageStoreButtonIndicators* message)
{
    message->set_sale_indicator(boolean());
    message->set_new_indicator(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSpecialContainersAvailable* message)
{
    message->set_stash_available(boolean());
    message->set_market_available(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageItemWasted* message)
{
    message->set_object_type_id(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageMonsterCyclopediaNewDetails* message)
{
    message->set_race_id(u16());
}

// The race id takes four bytes here, while the monster cyclopedia body above sends two; the widths
// are not interchangeable.
void TServerMessageBodyReader::read(pp::GameserverMessageBosstiaryHighlight* message)
{
    message->set_race_id(u32());
}

// Starts with the same five fields as the login success body, in the same order and widths, but
// ends after the third speed value.
void TServerMessageBodyReader::read(pp::GameserverMessageSessionDumpStart* message)
{
    message->set_player_creature_id(u32());
    message->set_beat_duration(u16());
    message->set_speed_formula_a(decimal());
    message->set_speed_formula_b(decimal());
    message->set_speed_formula_c(decimal());
}

// The fields have no tags or lengths to realign on, so the calls must stay in wire order. After
// the five values shared with the session dump come two flags, the image address, the packet size
// and the world type.
void TServerMessageBodyReader::read(pp::GameserverMessageLoginSuccess* message)
{
    message->set_player_creature_id(u32());
    message->set_beat_duration(u16());
    message->set_speed_formula_a(decimal());
    message->set_speed_formula_b(decimal());
    message->set_speed_formula_c(decimal());
    message->set_can_change_pvp_frame_setting(boolean());
    message->set_expert_mode_button_enabled(boolean());
    message->set_store_image_base_url(text());
    message->set_credit_packet_size(u16());
    setEnum(message, &pp::GameserverMessageLoginSuccess::set_pvp_type, pp::EPvpType_IsValid, u8(), "world type");
}

void TServerMessageBodyReader::read(pp::GameserverMessageSessionEndInformation* message)
{
    setEnum(message, &pp::GameserverMessageSessionEndInformation::set_reason, pp::ESessionEndInformation_IsValid, u8(),
            "session end reason");
}

void TServerMessageBodyReader::read(pp::GameserverMessageBugReportsAllowed* message)
{
    setEnum(message, &pp::GameserverMessageBugReportsAllowed::set_state, pp::EBugReportsAllowed_IsValid, u8(),
            "bug report state");
}

void TServerMessageBodyReader::read(pp::GameserverMessageCloseContainer* message)
{
    message->set_container_id(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageScreenshotEvent* message)
{
    setEnum(message, &pp::GameserverMessageScreenshotEvent::set_event, pp::EScreenshotEvent_IsValid, u8(),
            "screenshot event");
}

// Uses the same position enumeration as the items in the imbuement durations body, and carries
// nothing but that byte.
void TServerMessageBodyReader::read(pp::GameserverMessageDeleteInventory* message)
{
    setEnum(message, &pp::GameserverMessageDeleteInventory::set_slot, pp::EInventoryPosition_IsValid, u8(),
            "inventory position");
}

// Two values met on the way decide the layout: the statement id says whether the traded flag
// exists, and the mode says whether a coordinate, a channel id or nothing stands before the text.
void TServerMessageBodyReader::read(pp::GameserverMessageTalk* message)
{
    const quint32 statementId = u32();
    message->set_statement_id(statementId);
    message->set_speaker_name(text());
    // A statement id of 0 comes without the flag. The next two bytes are then the speaker's level
    // at once, and reading a flag here would shift all that follows.
    if (statementId != 0)
        message->set_speaker_recently_traded(boolean());
    message->set_speaker_level(u16());
    // The local copy drives the branches below, so they follow the byte on the wire and not the
    // field that setEnum fills.
    const quint8 mode = u8();
    setEnum(message, &pp::GameserverMessageTalk::set_mode, pp::EChatMessageMode_IsValid, mode, "chat mode");
    if (isTalkModeWithPosition(mode))
        readCoordinate(message->mutable_position());
    else if (isTalkModeWithChannel(mode))
        message->set_channel_id(u16());
    message->set_text(text());
}

// The mode selects what lies between itself and the text: a coordinate with one or two coloured
// values, a channel id, or nothing. The text comes last in each case, so it is read once after the
// switch.
void TServerMessageBodyReader::read(pp::GameserverMessageMessage* message)
{
    const quint8 mode = u8();
    setEnum(message, &pp::GameserverMessageMessage::set_mode, pp::EChatMessageMode_IsValid, mode, "chat mode");
    switch (mode) {
    case pp::CHATMESSAGE_MODE_EXP:
    case pp::CHATMESSAGE_MODE_EXP_OTHERS:
        readCoordinate(message->mutable_position());
        // Experience is a signed 64-bit value, while healing, mana and damage are 32-bit. That
        // width is the only difference from the next group and the reason the two cannot be
        // merged.
        message->set_value(s64());
        message->set_value_color(u8());
        break;
    case pp::CHATMESSAGE_MODE_HEAL:
    case pp::CHATMESSAGE_MODE_HEAL_OTHERS:
    case pp::CHATMESSAGE_MODE_MANA:
        readCoordinate(message->mutable_position());
        message->set_value(s32());
        message->set_value_color(u8());
        break;
    case pp::CHATMESSAGE_MODE_DAMAGE_DEALED:
    case pp::CHATMESSAGE_MODE_DAMAGE_RECEIVED:
    case pp::CHATMESSAGE_MODE_DAMAGE_OTHERS:
        readCoordinate(message->mutable_position());
        message->set_value(s32());
        message->set_value_color(u8());
        // Damage carries a second value with its own colour, so ten bytes follow the coordinate
        // here and five for healing or mana. The pair is read for each damage mode, with no flag
        // to announce it.
        message->set_secondary_value(s32());
        message->set_secondary_value_color(u8());
        break;
    case pp::CHATMESSAGE_MODE_CHANNEL_MANAGEMENT:
    case pp::CHATMESSAGE_MODE_GUILD:
    case pp::CHATMESSAGE_MODE_PARTY_MANAGEMENT:
    case pp::CHATMESSAGE_MODE_PARTY:
        // These modes differ from those that carry a channel in a talk body, so
        // isTalkModeWithChannel cannot be used here.
        message->set_channel_id(u16());
        break;
    default:
        break;
    }
    message->set_text(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageBossTracking* message)
{
    const quint16 count = u16();
    // An entry takes exactly 12 bytes, a u32 race id and a u64 cooldown end. The count is checked
    // against that size before the first entry is added; for example, 3 entries need 36 bytes.
    checkCount(count, 12);
    for (quint16 i = 0; i < count; ++i) {
        pp::BossTrackingEntry* entry = message->add_entries();
        entry->set_race_id(u32());
        entry->set_cooldown_end(u64());
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageGemAtelierGemRevealed* message)
{
    message->set_gem_id(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageTutorialHint* message)
{
    message->set_hint_id(u8());
}

// The type byte precedes the text, as in the dialog and store success bodies below, but each of
// the three checks it against a different enumeration.
void TServerMessageBodyReader::read(pp::GameserverMessageStoreError* message)
{
    setEnum(message, &pp::GameserverMessageStoreError::set_error_type, pp::EStoreErrorType_IsValid, u8(),
            "store error type");
    message->set_message(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageShowMessageDialog* message)
{
    setEnum(message, &pp::GameserverMessageShowMessageDialog::set_dialog_type, pp::EMessageDialogType_IsValid, u8(),
            "message dialog type");
    message->set_text(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageStoreSuccess* message)
{
    setEnum(message, &pp::GameserverMessageStoreSuccess::set_success_type, pp::EStoreSuccessType_IsValid, u8(),
            "store success type");
    message->set_message(text());
}

} // namespace orvan::protocol
