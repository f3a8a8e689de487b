#include "protocol/clienttranslator/protobufclientmessagetranslator.h"

#include "protocol/clienttranslator/clienttranslatorlogging.h"
#include "protocol/clienttranslator/requestbodies.h"
#include "protocol/clienttranslator/requestbodywriter.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/rsa/rsahelper.h"

#include "protobuf/protocol/gameclient.pb.h"

#include <QBuffer>
#include <QString>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

using TStep = bool (*)(const pp::GameclientMessage&, TRequestBodyWriter&);

template <auto& Extension>
bool withBody(const pp::GameclientMessage& message, TRequestBodyWriter& out)
{
    if (!message.HasExtension(Extension))
        return false;
    requestbodies::writeBody(out, message.GetExtension(Extension));
    return true;
}

template <auto& Extension>
bool typeByteOnly(const pp::GameclientMessage& message, TRequestBodyWriter&)
{
    return message.HasExtension(Extension);
}

// The first extension present decides. The two login requests come first in
// this order and are handled before it, since their encrypted block must be
// ready before the first byte is written. The connection ping-back's field
// only picks the connection and is not written.
constexpr TStep Steps[] = {
    &typeByteOnly<pp::gameclient_message_quit_game>,
    &typeByteOnly<pp::gameclient_message_connection_ping_back>,
    &typeByteOnly<pp::gameclient_message_ping_back>,
    &typeByteOnly<pp::gameclient_message_ping>,
    &withBody<pp::gameclient_message_track_bestiary_race>,
    &typeByteOnly<pp::gameclient_message_go_north>,
    &typeByteOnly<pp::gameclient_message_go_east>,
    &typeByteOnly<pp::gameclient_message_go_south>,
    &typeByteOnly<pp::gameclient_message_go_west>,
    &typeByteOnly<pp::gameclient_message_stop>,
    &typeByteOnly<pp::gameclient_message_cancel>,
    &typeByteOnly<pp::gameclient_message_go_north_east>,
    &typeByteOnly<pp::gameclient_message_go_south_east>,
    &typeByteOnly<pp::gameclient_message_go_south_west>,
    &typeByteOnly<pp::gameclient_message_go_north_west>,
    &withBody<pp::gameclient_message_go_path>,
    &typeByteOnly<pp::gameclient_message_rotate_north>,
    &typeByteOnly<pp::gameclient_message_rotate_east>,
    &typeByteOnly<pp::gameclient_message_rotate_south>,
    &typeByteOnly<pp::gameclient_message_rotate_west>,
    &typeByteOnly<pp::gameclient_message_enter_world>,
    &withBody<pp::gameclient_message_equip_object>,
    &withBody<pp::gameclient_message_move_object>,
    &withBody<pp::gameclient_message_toggle_wrap_state>,
    &withBody<pp::gameclient_message_turn_object>,
    &withBody<pp::gameclient_message_configure_show_off_socket>,
    &withBody<pp::gameclient_message_use_object>,
    &withBody<pp::gameclient_message_use_two_objects>,
    &withBody<pp::gameclient_message_use_on_creature>,
    &withBody<pp::gameclient_message_look>,
    &withBody<pp::gameclient_message_look_at_creature>,
    &withBody<pp::gameclient_message_inspect_player>,
    &withBody<pp::gameclient_message_inspect_object>,
    &typeByteOnly<pp::gameclient_message_blessings_dialog>,
    &typeByteOnly<pp::gameclient_message_market_statistics>,
    &withBody<pp::gameclient_message_close_container>,
    &withBody<pp::gameclient_message_up_container>,
    &withBody<pp::gameclient_message_seek_in_container>,
    &withBody<pp::gameclient_message_set_tactics>,
    &withBody<pp::gameclient_message_browse_field>,
    &withBody<pp::gameclient_message_talk>,
    &typeByteOnly<pp::gameclient_message_market_leave>,
    &withBody<pp::gameclient_message_market_browse>,
    &withBody<pp::gameclient_message_market_cancel>,
    &withBody<pp::gameclient_message_market_accept>,
    &withBody<pp::gameclient_message_market_create>,
    &typeByteOnly<pp::gameclient_message_close_npc_trade>,
    &withBody<pp::gameclient_message_look_npc_trade>,
    &withBody<pp::gameclient_message_buy_object>,
    &withBody<pp::gameclient_message_sell_object>,
    &typeByteOnly<pp::gameclient_message_accept_trade>,
    &typeByteOnly<pp::gameclient_message_reject_trade>,
    &withBody<pp::gameclient_message_trade_object>,
    &withBody<pp::gameclient_message_look_trade>,
    &withBody<pp::gameclient_message_friend_system_action>,
    &withBody<pp::gameclient_message_attack>,
    &withBody<pp::gameclient_message_follow>,
    &typeByteOnly<pp::gameclient_message_get_channels>,
    &typeByteOnly<pp::gameclient_message_guild_message>,
    &withBody<pp::gameclient_message_join_channel>,
    &typeByteOnly<pp::gameclient_message_open_channel>,
    &withBody<pp::gameclient_message_private_channel>,
    &typeByteOnly<pp::gameclient_message_close_npc_channel>,
    &withBody<pp::gameclient_message_leave_channel>,
    &withBody<pp::gameclient_message_invite_to_channel>,
    &withBody<pp::gameclient_message_exclude_from_channel>,
    &withBody<pp::gameclient_message_mount>,
    &withBody<pp::gameclient_message_get_outfit>,
    &withBody<pp::gameclient_message_set_outfit>,
    &withBody<pp::gameclient_message_set_hireling_name>,
    &withBody<pp::gameclient_message_invite_to_party>,
    &withBody<pp::gameclient_message_join_party>,
    &withBody<pp::gameclient_message_revoke_invitation>,
    &withBody<pp::gameclient_message_pass_leadership>,
    &withBody<pp::gameclient_message_share_experience>,
    &typeByteOnly<pp::gameclient_message_leave_party>,
    &withBody<pp::gameclient_message_join_aggression>,
    &withBody<pp::gameclient_message_add_buddy>,
    &withBody<pp::gameclient_message_remove_buddy>,
    &withBody<pp::gameclient_message_edit_buddy>,
    &withBody<pp::gameclient_message_buddy_group>,
    &withBody<pp::gameclient_message_mark_game_news_as_read>,
    &typeByteOnly<pp::gameclient_message_open_monster_cyclopedia>,
    &withBody<pp::gameclient_message_open_monster_cyclopedia_monsters>,
    &withBody<pp::gameclient_message_open_monster_cyclopedia_race>,
    &withBody<pp::gameclient_message_monster_bonus_effect_action>,
    &withBody<pp::gameclient_message_open_cyclopedia_character_info>,
    &typeByteOnly<pp::gameclient_message_get_quest_log>,
    &withBody<pp::gameclient_message_get_quest_line>,
    &withBody<pp::gameclient_message_answer_modal_dialog>,
    &withBody<pp::gameclient_message_rule_violation_report>,
    &withBody<pp::gameclient_message_edit_text>,
    &withBody<pp::gameclient_message_edit_list>,
    &withBody<pp::gameclient_message_edit_guild_message>,
    &typeByteOnly<pp::gameclient_message_request_store_categories>,
    &withBody<pp::gameclient_message_request_store_offers>,
    &withBody<pp::gameclient_message_buy_store_offer>,
    &withBody<pp::gameclient_message_open_transaction_history>,
    &withBody<pp::gameclient_message_get_transaction_details>,
    &withBody<pp::gameclient_message_get_transaction_history>,
    &withBody<pp::gameclient_message_greet>,
    &withBody<pp::gameclient_message_transfer_currency>,
    &withBody<pp::gameclient_message_bug_report>,
    &withBody<pp::gameclient_message_store_event>,
    &withBody<pp::gameclient_message_apply_imbuement>,
    &withBody<pp::gameclient_message_apply_clearing_charm>,
    &typeByteOnly<pp::gameclient_message_close_imbuing_dialog>,
    &withBody<pp::gameclient_message_prey_action>,
    &withBody<pp::gameclient_message_request_resource_balance>,
    &withBody<pp::gameclient_message_get_offer_description>,
    &withBody<pp::gameclient_message_get_object_info>,
    &withBody<pp::gameclient_message_teleport>,
    &typeByteOnly<pp::gameclient_message_open_reward_wall>,
    &typeByteOnly<pp::gameclient_message_daily_reward_history>,
    &withBody<pp::gameclient_message_collect_daily_reward>,
    &withBody<pp::gameclient_message_track_questflags>,
    &withBody<pp::gameclient_message_quick_loot>,
    &withBody<pp::gameclient_message_quick_loot_black_whitelist>,
    &withBody<pp::gameclient_message_gather_all>,
    &withBody<pp::gameclient_message_gem_atelier>,
    &withBody<pp::gameclient_message_managed_container>,
    &withBody<pp::gameclient_message_update_exiva_options>,
    &withBody<pp::gameclient_message_stash_action>,
    &withBody<pp::gameclient_message_cyclopedia_map_action>,
    &typeByteOnly<pp::gameclient_message_open_depot_search>,
    &typeByteOnly<pp::gameclient_message_close_depot_search>,
    &withBody<pp::gameclient_message_depot_search_type>,
    &withBody<pp::gameclient_message_open_parent_container>,
    &withBody<pp::gameclient_message_depot_search_retrieve>,
    &withBody<pp::gameclient_message_cyclopedia_house_action>,
    &withBody<pp::gameclient_message_party_hunt_analyser>,
    &withBody<pp::gameclient_message_prey_hunting_task_action>,
    &withBody<pp::gameclient_message_highscores>,
    &withBody<pp::gameclient_message_team_finder_assemble_team>,
    &withBody<pp::gameclient_message_team_finder_join_team>,
    &withBody<pp::gameclient_message_character_trade_configuration_action>,
    &withBody<pp::gameclient_message_get_text_for_report>,
    &withBody<pp::gameclient_message_exaltation_action>,
    &withBody<pp::gameclient_message_open_exaltation_history>,
    &withBody<pp::gameclient_message_set_creature_podium_configuration>,
    &typeByteOnly<pp::gameclient_message_open_bosstiary>,
    &typeByteOnly<pp::gameclient_message_open_boss_slots>,
    &withBody<pp::gameclient_message_edit_boss_slot>,
    &withBody<pp::gameclient_message_request_skill_wheel>,
    &withBody<pp::gameclient_message_apply_skill_wheel>,
    &withBody<pp::gameclient_message_track_imbuements>,
    &withBody<pp::gameclient_message_buy_to_container_changed>,
};

// A little-endian typed writer over a fresh in-memory buffer.
class TPlainTextBuffer
{
public:
    TPlainTextBuffer()
        : m_pBuffer(std::make_shared<QBuffer>())
        , m_Writer(QDataStream::LittleEndian, m_pBuffer)
    {
        m_Writer.open(QIODevice::WriteOnly);
    }

    orvan::shared::TIODeviceWriter& writer() { return m_Writer; }
    QByteArray bytes() const { return m_pBuffer->data(); }

    // Secrets are never altered on the way: a character that Latin-1 cannot
    // carry would turn into "?" and make the login fail in a way nobody can
    // see, so it is refused here instead.
    void secretText(const std::string& utf8, const char* fieldName)
    {
        const QString text = QString::fromStdString(utf8);
        for (const QChar character : text) {
            if (character.unicode() > 0xFF) {
                throw TLoginEncodingError(
                    QStringLiteral("Login text \"%1\" holds a character that Latin-1 cannot carry")
                        .arg(QLatin1String(fieldName))
                        .toStdString());
            }
        }
        m_Writer.writeString16(text);
    }

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    orvan::shared::TIODeviceWriter m_Writer;
};

const char* const NoExtensionWarning = "TProtobufClientMessageTranslator: received GameClientMessage with no or "
                                       "unexpected extension. Did you forget to implement a translator?";

} // namespace

TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    std::shared_ptr<TProtobufObjectPositionHelper> pPositionHelper,
    const orvan::appearances::TSpecialAppearancesForProtocolParsing& categories,
    std::shared_ptr<TProtocolWriter> pCoordinateWriter, std::shared_ptr<::shared::TRsaHelper> pRsaHelper)
    : m_pCoordinateWriter(std::move(pCoordinateWriter))
    , m_pWriter(m_pCoordinateWriter->getSharedMember())
    , m_pRsaHelper(std::move(pRsaHelper))
    , m_pPositionHelper(std::move(pPositionHelper))
    , m_Categories(categories)
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

void TProtobufClientMessageTranslator::translate(const std::shared_ptr<pp::GameclientMessage>& message)
{
    if (!message) {
        qCWarning(lcClientTranslator) << NoExtensionWarning;
        return;
    }
    const pp::GameclientMessage& envelope = *message;
    // The byte comes from the envelope's type whatever extension it carries.
    const auto typeByte = static_cast<quint8>(envelope.type());

    if (envelope.HasExtension(pp::gameclient_message_login)) {
        writeLogin(typeByte, envelope.GetExtension(pp::gameclient_message_login));
        return;
    }
    if (envelope.HasExtension(pp::gameclient_message_secondary_login)) {
        writeSecondaryLogin(typeByte, envelope.GetExtension(pp::gameclient_message_secondary_login));
        return;
    }

    m_pWriter->writeUInt8(typeByte);
    TRequestBodyWriter out(*m_pWriter, *m_pCoordinateWriter, *m_pPositionHelper, m_Categories);
    for (const TStep step : Steps) {
        if (step(envelope, out))
            return;
    }
    qCWarning(lcClientTranslator) << NoExtensionWarning;
}

QByteArray TProtobufClientMessageTranslator::loginBlockPlainText(const pp::GameclientMessageLogin& login)
{
    const pp::LoginRSAEncryptedBlock& block = login.encrypted_block();
    TPlainTextBuffer plain;
    auto& writer = plain.writer();
    writer.writeUInt8(0);
    writer.writeBytes(QByteArray::fromStdString(block.xtea_key()));
    writer.writeUInt8(0);
    if (login.client_type() == pp::CLIENT_TYPE_ZELWATCH) {
        plain.secretText(block.email(), "email");
        plain.secretText(block.character_name(), "character_name");
        plain.secretText(block.password(), "password");
        writer.writeString16(QString());
    } else {
        plain.secretText(block.session_key(), "session_key");
        plain.secretText(block.character_name(), "character_name");
    }
    writer.writeUInt32(block.challenge_value());
    writer.writeUInt8(static_cast<quint8>(block.challenge_byte()));
    return plain.bytes();
}

QByteArray
TProtobufClientMessageTranslator::secondaryLoginBlockPlainText(const pp::GameclientMessageSecondaryLogin& login)
{
    const pp::SecondaryLoginRSAEncryptedBlock& block = login.encrypted_block();
    TPlainTextBuffer plain;
    plain.writer().writeUInt8(0);
    plain.secretText(block.session_key_hash(), "session_key_hash");
    plain.secretText(block.secondary_token(), "secondary_token");
    return plain.bytes();
}

QByteArray TProtobufClientMessageTranslator::encryptBlock(const QByteArray& plainText) const
{
    if (!m_pRsaHelper)
        throw std::logic_error("TProtobufClientMessageTranslator has no RSA helper");
    const int keyLength = m_pRsaHelper->modulusLength();
    // A longer block would leave no room for the fill and read as a number the
    // key cannot carry: the server could not decrypt it.
    if (keyLength > 0 && plainText.size() > keyLength) {
        throw TLoginEncodingError(QStringLiteral("Login block of %1 bytes does not fit the %2-byte key")
                                      .arg(plainText.size())
                                      .arg(keyLength)
                                      .toStdString());
    }
    return m_pRsaHelper->encrypt(plainText);
}

void TProtobufClientMessageTranslator::writeLogin(quint8 typeByte, const pp::GameclientMessageLogin& login)
{
    const QByteArray cipherText = encryptBlock(loginBlockPlainText(login));

    TRequestBodyWriter out(*m_pWriter, *m_pCoordinateWriter, *m_pPositionHelper, m_Categories);
    out.u8(typeByte);
    out.u16(login.client_type());
    out.u16(login.protocol_version());
    out.u32(login.client_version());
    out.text(login.version_text());
    out.text(login.extra_text());
    out.u8(login.connection_type());
    out.bytes(cipherText);
}

void TProtobufClientMessageTranslator::writeSecondaryLogin(quint8 typeByte,
                                                           const pp::GameclientMessageSecondaryLogin& login)
{
    const QByteArray cipherText = encryptBlock(secondaryLoginBlockPlainText(login));

    TRequestBodyWriter out(*m_pWriter, *m_pCoordinateWriter, *m_pPositionHelper, m_Categories);
    out.u8(typeByte);
    out.u8(login.connection_type());
    out.bytes(cipherText);
}

} // namespace orvan::protocol
