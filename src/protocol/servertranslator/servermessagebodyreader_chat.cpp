// Chat channels, texts, dialogs, news, reports and sound; the chat and market
// requests that recorded sessions carry.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_market.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

using bodies::textBytes;

// Reads a count byte and then that many pairs of a label and a one-byte value. The modal dialog
// calls it twice, for buttons and for choices, so both lists share this layout.
void readLabelValuePairs(TServerMessageBodyReader& r, google::protobuf::RepeatedPtrField<pp::LabelValuePair>* pairs)
{
    bodies::readList(r, r.u8(), textBytes + 1, pairs, [&r](pp::LabelValuePair* pair) {
        pair->set_label(r.text());
        pair->set_value(r.u8());
    });
}

} // namespace

void TServerMessageBodyReader::read(pp::GameserverMessageChannels* message)
{
    // An entry is a 16-bit channel id and a name, hence 2 + textBytes.
    bodies::readList(*this, u8(), 2 + textBytes, message->mutable_channels(), [this](pp::Channel* channel) {
        channel->set_channel_id(u16());
        channel->set_name(text());
    });
}

// Both open-channel messages have the same body and differ only in type, so the two overloads
// below delegate here. TMessage needs set_channel_id, set_name and mutable_participants. As the
// template is defined in this source file, code elsewhere could not instantiate it implicitly.
template <typename TMessage>
void TServerMessageBodyReader::readChannel(TMessage* message)
{
    message->set_channel_id(u16());
    message->set_name(text());
    pp::ChatChannelParticipants* participants = message->mutable_participants();
    // Two lists of names follow each other, each with its own 16-bit count. They look the same on
    // the wire, so their order decides who counts as a participant and who as another player.
    bodies::readTexts(*this, u16(), participants->mutable_participants());
    bodies::readTexts(*this, u16(), participants->mutable_other_players());
}

void TServerMessageBodyReader::read(pp::GameserverMessageOpenChannel* message)
{
    readChannel(message);
}

void TServerMessageBodyReader::read(pp::GameserverMessageOpenOwnChannel* message)
{
    readChannel(message);
}

void TServerMessageBodyReader::read(pp::GameserverMessagePrivateChannel* message)
{
    message->set_name(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageEditGuildMessage* message)
{
    message->set_text(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCloseChannel* message)
{
    message->set_channel_id(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageChannelEvent* message)
{
    message->set_channel_id(u16());
    message->set_name(text());
    setEnum(message, &pp::GameserverMessageChannelEvent::set_event, pp::EChannelEvent_IsValid, u8(), "channel event");
}

void TServerMessageBodyReader::read(pp::GameserverMessageEditText* message)
{
    // The identifier precedes the object here, while the edit list message starts with its list
    // type and has the identifier second.
    message->set_edit_identifier(u32());
    readAppearanceInstance(message->mutable_object());
    message->set_maximum_text_length(u16());
    message->set_text(text());
    message->set_text_author(text());
    // The flag sits between the author and the date, so the three texts are not contiguous.
    message->set_recently_traded(boolean());
    message->set_text_date(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageEditList* message)
{
    setEnum(message, &pp::GameserverMessageEditList::set_list_type, pp::EListType_IsValid, u8(), "list type");
    message->set_edit_identifier(u32());
    message->set_text(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageShowGameNews* message)
{
    message->set_news_type(u32());
    message->set_notification_only(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageTextForReport* message)
{
    message->set_text_id(u32());
    message->set_text(text());
    message->set_author_name(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageShowModalDialog* message)
{
    message->set_dialog_id(u32());
    message->set_title(text());
    message->set_text(text());
    // Buttons come before choices. An empty list still has its count byte, so both calls are
    // needed even for a dialog without choices.
    readLabelValuePairs(*this, message->mutable_buttons());
    readLabelValuePairs(*this, message->mutable_choices());
    message->set_default_escape_button(u8());
    message->set_default_enter_button(u8());
    message->set_dialog_flag(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSoundTrigger* message)
{
    // The kind selects which field takes the 16-bit id. The three kinds below have one each; for
    // any other kind no id is read and the body ends after the first byte.
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageSoundTrigger::set_trigger_type, pp::ESoundTriggerType_IsValid, kind,
            "sound trigger type");
    switch (kind) {
    case pp::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM:
        message->set_ambience_stream_id(u16());
        break;
    case pp::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE:
        message->set_music_template_id(u16());
        break;
    case pp::SOUND_TRIGGER_TYPE_NUMERIC_SOUND:
        message->set_numeric_sound_id(u16());
        break;
    default:
        break;
    }
}

void TServerMessageBodyReader::read(pp::GameclientMessageTalk* message)
{
    // The mode decides what stands between it and the text: a receiver name for the two private
    // modes, a 16-bit channel id for the two channel modes, and nothing for the rest. A mode
    // missing from these tests would have its extra field read as the start of the text.
    const quint8 mode = u8();
    setEnum(message, &pp::GameclientMessageTalk::set_mode, pp::EChatMessageMode_IsValid, mode, "chat mode");
    if (mode == pp::CHATMESSAGE_MODE_PRIVATE_TO || mode == pp::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO)
        message->set_receiver(text());
    else if (mode == pp::CHATMESSAGE_MODE_CHANNEL || mode == pp::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL)
        message->set_channel_id(u16());
    message->set_text(text());
}

void TServerMessageBodyReader::read(pp::GameclientMessageMarketBrowse* message)
{
    const quint8 kind = u8();
    setEnum(message, &pp::GameclientMessageMarketBrowse::set_browse_type, pp::EMarketBrowseType_IsValid, kind,
            "market browse type");
    // An object follows only for browse type 3. With other types the body is the single type byte
    // and the object stays unset.
    if (kind == 3)
        readAppearanceTypeUpgradeable(message->mutable_object());
}

void TServerMessageBodyReader::read(pp::GameclientMessageMarketCreate* message)
{
    setEnum(message, &pp::GameclientMessageMarketCreate::set_offer_type, pp::EMarketOfferType_IsValid, u8(),
            "market offer type");
    // The object lies between the offer type and the amount. The amount has 16 bits, the price per
    // piece 64.
    readAppearanceTypeUpgradeable(message->mutable_object());
    message->set_amount(u16());
    message->set_piece_price(u64());
    message->set_is_anonymous(boolean());
}

void TServerMessageBodyReader::read(pp::GameclientMessageMarketCancel* message)
{
    readMarketOfferId(message->mutable_offer_id());
}

void TServerMessageBodyReader::read(pp::GameclientMessageMarketAccept* message)
{
    // Starts with the same offer id as a cancel request; the amount after it is what sets the two
    // bodies apart.
    readMarketOfferId(message->mutable_offer_id());
    message->set_amount(u16());
}

} // namespace orvan::protocol
