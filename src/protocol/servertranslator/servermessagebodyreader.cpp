/*
 * Decodes the pieces that message bodies are built from, such as coordinates, objects, creatures,
 * outfits and store entries, from the binary stream into protobuf messages. Markers, flags and
 * object categories decide which bytes come next, so a conditional read that does not match the
 * sender's layout shifts everything after it. readAppearanceInstance parts creatures from objects,
 * and both paths can lead on to readOutfit. The small primitive readers advance the shared stream
 * position; setEnum stores a value only when it is valid, but its bytes are consumed either way.
 */
#include "protocol/servertranslator/servermessagebodyreader.h"

#include "protocol/protocollogging.h"
#include "protocol/protocolreader.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_market.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_store.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <stdexcept>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

// These values stand where an object's type id would be and announce a creature instead. 97 brings
// the full record with a name, 98 the full record without one, and 99 just the id, direction and
// passability.
constexpr quint16 markerUnknownCreature = 97;
constexpr quint16 markerKnownCreature = 98;
constexpr quint16 markerCreatureTurn = 99;

// Each of these bits in the flag byte is followed by one 32-bit value, in this order. Flags of 9,
// which is 1 + 8, bring loot categories and then obtain categories, eight bytes in all.
constexpr quint8 containerFlagLootCategories = 1;
constexpr quint8 containerFlagContentCount = 2;
constexpr quint8 containerFlagObtainCategories = 8;

// Compared with the raw wire byte and not with the stored enumeration, because these types decide
// whether more bytes follow.
constexpr quint32 creatureTypeSummon = 3;
constexpr quint32 creatureTypePlayer = 0;

} // namespace

TServerMessageBodyReader::TServerMessageBodyReader(orvan::shared::TIODeviceReader& reader,
                                                   TProtocolReader& protocolReader,
                                                   const orvan::appearances::TObjectTypeCategories& categories)
    : m_Reader(reader)
    , m_ProtocolReader(protocolReader)
    , m_Categories(categories)
{
}

// The primitive readers take one value per call. Keep to one read per statement: C++ does not fix
// the order in which function arguments are evaluated, so two reads in one call could swap fields.
quint8 TServerMessageBodyReader::u8()
{
    return m_Reader.readUInt8();
}
quint16 TServerMessageBodyReader::u16()
{
    return m_Reader.readUInt16();
}
quint32 TServerMessageBodyReader::u32()
{
    return m_Reader.readUInt32();
}
quint64 TServerMessageBodyReader::u64()
{
    return m_Reader.readUInt64();
}
qint8 TServerMessageBodyReader::s8()
{
    return m_Reader.readInt8();
}
qint16 TServerMessageBodyReader::s16()
{
    return m_Reader.readInt16();
}
qint32 TServerMessageBodyReader::s32()
{
    return m_Reader.readInt32();
}
qint64 TServerMessageBodyReader::s64()
{
    return m_Reader.readInt64();
}
bool TServerMessageBodyReader::boolean()
{
    return m_Reader.readBool();
}
double TServerMessageBodyReader::decimal()
{
    return m_Reader.readDouble();
}

std::string TServerMessageBodyReader::text()
{
    // The typed reader checks the length against the bytes left before it
    // allocates anything.
    return m_Reader.readString16().toStdString();
}

void TServerMessageBodyReader::checkCount(quint64 count, quint64 bytesEach) const
{
    // A negative number of available bytes would become a huge unsigned one in the comparison and
    // pass, hence the separate test. For 10 elements of 4 bytes, 40 remaining bytes pass and 39
    // throw. The check itself consumes nothing.
    const qint64 available = m_Reader.bytesAvailable();
    // count is at most 32 bits and bytesEach small, so the product cannot wrap.
    if (available < 0 || count * bytesEach > static_cast<quint64>(available))
        throw std::runtime_error(QStringLiteral("count (%1) needs at least %2 bytes but %3 remain at position %4")
                                     .arg(count)
                                     .arg(count * bytesEach)
                                     .arg(available)
                                     .arg(m_Reader.pos())
                                     .toStdString());
}

void TServerMessageBodyReader::logInvalidEnumValue(const char* field, quint64 value) const
{
    qCWarning(lcServerTranslator).nospace() << "Gameserver message " << m_pKind << ": value " << value << " of "
                                            << field << " is not in its enumeration; the field is left unset";
}

void TServerMessageBodyReader::readCoordinate(pp::Coordinate* coordinate, quint16 x)
{
    // Coordinates go through the protocol reader while other values come from m_Reader, so both
    // have to stand on the same stream for the fields after a coordinate to line up.
    const orvan::worldmap::TWorldMapCoordinate c = m_ProtocolReader.readCoordinate(x);
    coordinate->set_x(static_cast<quint32>(c.getX()));
    coordinate->set_y(static_cast<quint32>(c.getY()));
    coordinate->set_z(static_cast<quint32>(c.getZ()));
}

void TServerMessageBodyReader::readAppearanceInstance(pp::AppearanceInstance* instance, quint16 typeId)
{
    if (typeId == 0)
        typeId = u16();
    // A creature keeps its marker as the type id, so consumers see 97, 98 or 99 here beside the
    // creature_data extension.
    instance->set_type_id(typeId);
    if (typeId == markerUnknownCreature || typeId == markerKnownCreature || typeId == markerCreatureTurn)
        readCreatureData(instance->MutableExtension(pp::creature_data), typeId);
    else
        readObjectDetails(instance);
}

// The first matching category fixes the layout, so the order of the tests matters for a type in
// several categories: one that is both cumulative and a container reads an amount and no flags. A
// type in none of them consumes nothing.
void TServerMessageBodyReader::readObjectDetails(pp::AppearanceInstance* instance)
{
    const auto typeId = static_cast<orvan::appearances::TAppearanceTypeID>(instance->type_id());
    const auto& c = m_Categories;
    if (c.isCumulative(typeId)) {
        instance->MutableExtension(pp::cumulative_object)->set_amount(u8());
    } else if (c.isLiquid(typeId)) {
        instance->MutableExtension(pp::liquid_object)->set_liquid_type(u8());
    } else if (c.isContainer(typeId)) {
        const quint8 flags = u8();
        // Without flags the extension is not created, so its presence means that at least one bit
        // was set.
        if (flags == 0)
            return;
        pp::ContainerObject* container = instance->MutableExtension(pp::container_object);
        // The whole byte is kept, even bits that bring no value: flags of 5 are stored as 5, but
        // only bit 1 leads to a read.
        container->set_special_data(flags);
        if (flags & containerFlagLootCategories)
            container->set_loot_categories(u32());
        if (flags & containerFlagContentCount)
            container->set_content_count(u32());
        if (flags & containerFlagObtainCategories)
            container->set_obtain_categories(u32());
    } else if (c.isShowOffSocket(typeId)) {
        pp::ShowOffSocketObject* socket = instance->MutableExtension(pp::show_off_socket_object);
        // readOutfit stores an explicit outfit id of 0 when the wire holds neither a look type nor
        // an object look. For a socket that id is removed again below, so an empty one has an
        // outfit message without an id.
        readOutfit(socket->mutable_outfit(), true, true, true);
        if (socket->outfit().has_outfit_id() && socket->outfit().outfit_id() == 0)
            socket->mutable_outfit()->clear_outfit_id();
        readOutfit(socket->mutable_mount_outfit(), true, false, false);
        setEnum(socket, &pp::ShowOffSocketObject::set_direction, pp::ECreatureDirection_IsValid, u8(),
                "show-off socket direction");
        socket->set_display_flag(boolean());
    } else if (c.isUpgradeable(typeId)) {
        instance->MutableExtension(pp::upgradeable_object)->set_tier(u8());
    } else if (c.isWearout(typeId)) {
        pp::WearoutObject* wearout = instance->MutableExtension(pp::wearout_object);
        wearout->set_wear_value(u32());
        wearout->set_wear_flag(boolean());
    } else if (c.isExpireStop(typeId) || c.isExpire(typeId)) {
        pp::ExpireObject* expire = instance->MutableExtension(pp::expire_object);
        expire->set_remaining_seconds(u32());
        expire->set_expire_flag(boolean());
        // Both expiry kinds share one layout, and this field is what tells them apart afterwards.
        // A type in both categories counts as the second kind.
        expire->set_second_expiry_kind(c.isExpireStop(typeId));
    } else if (c.isDecoItemKit(typeId)) {
        instance->MutableExtension(pp::deco_item_kit_object)->set_decoration_type_id(u16());
    }
}

void TServerMessageBodyReader::readCreatureIcons(pp::CreatureData* creature)
{
    const quint8 count = u8();
    // An icon takes a value byte, a kind byte and a 16-bit number, so a count of 3 needs 12 bytes.
    checkCount(count, 4);
    for (quint8 i = 0; i < count; ++i) {
        pp::CreatureOtherIcons* icon = creature->add_other_icons();
        const quint8 value = u8();
        const quint8 kind = u8();
        // The value comes before the kind that gives it meaning. With a kind other than 0 or 1 the
        // value is dropped without a log entry, but the icon is still added with its number.
        if (kind == 0)
            setEnum(icon, &pp::CreatureOtherIcons::set_player_icon, pp::EPlayerIcon_IsValid, value, "player icon");
        else if (kind == 1)
            setEnum(icon, &pp::CreatureOtherIcons::set_creature_icon, pp::ECreatureIcon_IsValid, value,
                    "creature icon");
        icon->set_number(u16());
    }
}

void TServerMessageBodyReader::readCreatureData(pp::CreatureData* creature, quint16 marker)
{
    const bool unknown = marker == markerUnknownCreature;
    const bool known = marker == markerKnownCreature;
    if (unknown) {
        const quint32 replaced = u32();
        if (replaced != 0)
            creature->set_replaced_creature_id(replaced);
    }
    const quint32 id = u32();
    creature->set_creature_id(id);
    // Markers 98 and 99 bring no replaced id, so the creature's own id is stored: creature 500
    // comes out as replacing 500.
    if (!unknown)
        creature->set_replaced_creature_id(id);
    if (unknown) {
        const quint8 type = u8();
        setEnum(creature, &pp::CreatureData::set_creature_type, pp::ECreatureType_IsValid, type, "creature type");
        if (type == creatureTypeSummon)
            creature->set_master_id(u32());
        creature->set_name(text());
    }
    // A record with marker 99 skips this and the large block below.
    if (unknown || known)
        creature->set_health_percent(u8());
    setEnum(creature, &pp::CreatureData::set_direction, pp::ECreatureDirection_IsValid, u8(), "creature direction");
    if (unknown || known) {
        readOutfit(creature->mutable_outfit(), true, true, true);
        readOutfit(creature->mutable_mount_outfit(), true, false, false);
        creature->set_light_intensity(u8());
        creature->set_light_color(u8());
        creature->set_speed(u16());
        // A repeated field cannot tell an empty list from one that was not sent. This flag can: it
        // is true even for a count of 0 and stays unset for marker 99.
        creature->set_icons_present(true);
        readCreatureIcons(creature);
        setEnum(creature, &pp::CreatureData::set_player_killer_flag, pp::EPlayerKillerFlag_IsValid, u8(),
                "player killer flag");
        setEnum(creature, &pp::CreatureData::set_party_flag, pp::EPartyFlag_IsValid, u8(), "party flag");
        // Only a 97 record has this byte; reading it for 98 would swallow the type byte that
        // follows.
        if (unknown)
            setEnum(creature, &pp::CreatureData::set_guild_flag, pp::EGuildFlag_IsValid, u8(), "guild flag");
        // The type comes a second time and the later one stands, also when
        // it cannot be stored.
        const quint8 type = u8();
        // setEnum leaves a field alone when it rejects a value, so without this the first type
        // would outlive an invalid second one.
        creature->clear_creature_type();
        setEnum(creature, &pp::CreatureData::set_creature_type, pp::ECreatureType_IsValid, type, "creature type");
        // A summon is followed by a 32-bit master id, a player by one vocation byte, other types
        // by nothing. Only the last decimal digit of the vocation counts: 14 is stored as 4.
        if (type == creatureTypeSummon)
            creature->set_master_id(u32());
        else if (type == creatureTypePlayer)
            setEnum(creature, &pp::CreatureData::set_vocation, pp::EVocation_IsValid, u8() % 10, "vocation");
        setEnum(creature, &pp::CreatureData::set_npc_speech_flag, pp::ENpcSpeechFlag_IsValid, u8(), "NPC speech flag");
        creature->set_mark_color(u8());
        creature->set_inspection_state(u8());
    }
    creature->set_unpassable(boolean());
}

void TServerMessageBodyReader::readOutfit(pp::Outfit* outfit, bool withColours, bool withAddons, bool withObjectLook)
{
    // With colours and addons, a nonzero look type takes 2 + 4 + 1 = 7 bytes. A look type of 0
    // takes 2, or 4 when an object look follows.
    const quint16 lookType = u16();
    if (lookType != 0) {
        outfit->set_outfit_id(lookType);
        // The colours message must exist before it can be filled, so four zero bytes are undone by
        // clearing it, and has_colors() then means that a colour was given.
        if (withColours && !readOutfitColour(outfit->mutable_colors()))
            outfit->clear_colors();
        if (withAddons) {
            const quint8 addons = u8();
            if (addons != 0)
                outfit->set_addons(addons);
        }
    } else if (withObjectLook) {
        // An object look leaves the outfit id unset, while two zeros store it as 0, so the cases
        // can be told apart by presence.
        const quint16 objectLook = u16();
        if (objectLook != 0)
            outfit->set_object_type_id(objectLook);
        else
            outfit->set_outfit_id(0);
    }
}

bool TServerMessageBodyReader::readOutfitColour(pp::OutfitColor* colour)
{
    // All four bytes are read before the test at the end. Reads placed inside that || chain would
    // stop at the first nonzero value and leave the rest in the stream.
    const quint8 head = u8();
    const quint8 torso = u8();
    const quint8 legs = u8();
    const quint8 detail = u8();
    colour->set_head(head);
    colour->set_torso(torso);
    colour->set_legs(legs);
    colour->set_detail(detail);
    return head != 0 || torso != 0 || legs != 0 || detail != 0;
}

void TServerMessageBodyReader::readStoreOpenParameters(pp::StoreOpenParameters* parameters)
{
    const quint8 kind = u8();
    setEnum(parameters, &pp::StoreOpenParameters::set_type, pp::EStoreOpenType_IsValid, kind, "store open type");
    // The switch uses the raw byte, so the payload is consumed even when setEnum has rejected the
    // kind.
    switch (kind) {
    case 1:
        setEnum(parameters, &pp::StoreOpenParameters::set_category_deeplink, pp::EStoreCategoryDeeplink_IsValid, u8(),
                "store category deeplink");
        break;
    case 2: {
        pp::StoreCategoryAndFilter* filter = parameters->mutable_category_and_filter();
        filter->set_category_name(text());
        filter->set_filter(text());
        break;
    }
    case 3:
        setEnum(parameters, &pp::StoreOpenParameters::set_offer_deeplink, pp::EStoreOfferDeeplink_IsValid, u8(),
                "store offer deeplink");
        break;
    case 4:
        parameters->set_offer_id(u32());
        break;
    case 5:
        parameters->set_search_text(text());
        break;
    // Kinds without a payload still have the sort order and source bytes below.
    default:
        break;
    }
    setEnum(parameters, &pp::StoreOpenParameters::set_sort_order, pp::EStoreSortOrder_IsValid, u8(),
            "store sort order");
    setEnum(parameters, &pp::StoreOpenParameters::set_source, pp::EStoreDeeplinkSource_IsValid, u8(),
            "store deeplink source");
}

void TServerMessageBodyReader::readStoreVisualisation(pp::StoreVisualisation* visualisation)
{
    const quint8 kind = u8();
    setEnum(visualisation, &pp::StoreVisualisation::set_type, pp::EStoreVisualisationType_IsValid, kind,
            "store visualisation type");
    // Kinds 2 and 4 end in the same four colour bytes, so they set this pointer and leave the
    // switch. The other paths return, so it is never null below.
    pp::OutfitColor* colour = nullptr;
    switch (kind) {
    case 0:
        visualisation->set_image_identifier(text());
        return;
    case 1:
        visualisation->set_mount_type_id(u16());
        return;
    case 2: {
        pp::Outfit* outfit = visualisation->mutable_outfit();
        outfit->set_outfit_id(u16());
        colour = outfit->mutable_colors();
        break;
    }
    case 3:
        visualisation->set_object_type_id(u16());
        return;
    case 4: {
        pp::BothGenderOutfits* outfits = visualisation->mutable_both_gender_outfits();
        setEnum(outfits, &pp::BothGenderOutfits::set_sex, pp::ECreatureSex_IsValid, u8(), "gender to show");
        outfits->set_male_look_type(u16());
        outfits->set_female_look_type(u16());
        colour = outfits->mutable_colors();
        break;
    }
    default:
        return;
    }
    // Four zeros are kept as colours here, whereas readOutfit drops them.
    colour->set_head(u8());
    colour->set_torso(u8());
    colour->set_legs(u8());
    colour->set_detail(u8());
}

void TServerMessageBodyReader::readBossSlotData(pp::BossSlotData* slot)
{
    const bool occupied = boolean();
    slot->set_is_unlocked(occupied);
    // A locked slot holds nothing but the points needed to unlock it.
    if (!occupied) {
        slot->set_unlock_boss_points(u32());
        return;
    }
    pp::BosstiaryBossDetail* boss = slot->mutable_boss();
    const quint32 raceId = u32();
    boss->set_race_id(raceId);
    // An unlocked slot without a boss ends here; its boss message exists, with race id 0.
    if (raceId == 0)
        return;
    setEnum(boss, &pp::BosstiaryBossDetail::set_rarity, pp::EBossRarity_IsValid, u8(), "boss rarity");
    slot->set_kill_count(u32());
    slot->set_loot_bonus(u16());
    slot->set_kill_bonus(u8());
    setEnum(slot, &pp::BossSlotData::set_unlock_grade, pp::EBossUnlockGrade_IsValid, u8(), "boss unlock grade");
    slot->set_reset_price(u32());
    slot->set_in_boosted_slot(boolean());
}

void TServerMessageBodyReader::readAppearanceTypeUpgradeable(pp::AppearanceTypeUpgradeable* object)
{
    const quint16 typeId = u16();
    object->set_type_id(typeId);
    if (m_Categories.isUpgradeable(typeId))
        object->set_tier(u8());
}

void TServerMessageBodyReader::readMarketOfferId(pp::MarketOfferID* offerId)
{
    offerId->set_termination_timestamp(u32());
    offerId->set_counter(u16());
}

} // namespace orvan::protocol
