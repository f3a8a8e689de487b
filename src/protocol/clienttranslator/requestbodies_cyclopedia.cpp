// Cyclopedia, bosstiary, highscores and inspection.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

// Turns house, boss slot, highscore, inspection, map, monster and character requests into request
// bodies. Many of them are variants: a leading action, type or location byte is written first, and
// a switch or condition on that same value then chooses the remaining fields. Selector and branch
// must therefore stay in step, since a field added to one branch changes the layout for that
// selector alone. Lists are written as a count followed by their elements.
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCyclopediaHouseAction& body)
{
    const auto action = body.action();
    out.u8(action);
    // The data request is keyed by town name, so it alone leaves out the house id. A bid becomes
    // action, house id, u64 amount, while a data request becomes action, town name.
    if (action != pp::HOUSE_ACTION_REQUESTHOUSEDATA)
        out.u32(body.house_id());
    switch (action) {
    case pp::HOUSE_ACTION_REQUESTHOUSEDATA:
        out.text(body.town_name());
        break;
    case pp::HOUSE_ACTION_BID:
        out.u64(body.amount());
        break;
    case pp::HOUSE_ACTION_MOVEOUT:
        out.u32(body.date());
        break;
    case pp::HOUSE_ACTION_TRANSFER:
        out.u32(body.date());
        out.text(body.new_owner());
        out.u64(body.amount());
        break;
    // These four actions need nothing beyond the house id already written. Listing them without a
    // default label lets a compiler with switch warnings point out a newly added enumerator.
    case pp::HOUSE_ACTION_CANCELMOVEOUT:
    case pp::HOUSE_ACTION_CANCELTRANSFER:
    case pp::HOUSE_ACTION_ACCEPTTRANSFER:
    case pp::HOUSE_ACTION_REJECTTRANSFER:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditBossSlot& body)
{
    out.u8(body.slot());
    out.u32(body.boss_race_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageHighscores& body)
{
    out.u8(body.request_type());
    // The category is narrowed to one byte, whereas the vocation below takes a full u32. The casts
    // turn the protobuf values into unsigned integers before they reach the writer.
    out.u8(static_cast<quint32>(body.category_id()));
    out.u32(static_cast<quint32>(body.vocation()));
    out.text(body.world_name());
    // The count precedes the world types, so an empty list is a single zero. With two world types
    // the output is 2, then the two type bytes.
    out.u8(static_cast<quint64>(body.world_types_size()));
    for (const int worldType : body.world_types())
        out.u8(static_cast<quint64>(worldType));
    // Only a regular request carries a page number. Entries per page follows in either case, so it
    // comes directly after the world types for other request types.
    if (body.request_type() == pp::HIGHSCORES_REQUEST_REGULAR)
        out.u16(body.page());
    out.u8(body.entries_per_page());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInspectObject& body)
{
    out.u8(body.location());
    // The location byte selects how the object is addressed: by map or container position, by
    // object identifier, or by trade side plus index within a safe trade.
    switch (body.location()) {
    case pp::LOCATION_IDENTIFIER_POSITION:
        out.position(body.position());
        break;
    case pp::LOCATION_IDENTIFIER_NPCTRADE:
    case pp::LOCATION_IDENTIFIER_ITEMINFO:
        out.identifier(body.object());
        break;
    case pp::LOCATION_IDENTIFIER_SAFE_TRADE:
        out.u8(body.trade_side());
        out.u8(body.index());
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInspectPlayer& body)
{
    const auto command = body.command();
    out.u8(command);
    // This is a range test on the numeric enum values, so it depends on their order. Any command
    // numbered from the invite up to the revocation carries a player id; commands outside that
    // span are a lone byte. Inserting or renumbering enumerators can change which ones match.
    if (command >= pp::INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT &&
        command <= pp::INSPECT_PLAYER_COMMAND_REVOKE_INVITATION)
        out.u32(body.player_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCyclopediaMapAction& body)
{
    // The action byte is not a message field but is derived from which area id is present. The
    // reset is tested first, so it wins if both are set, and with neither set nothing is written.
    if (body.has_reset_area_id()) {
        out.u8(pp::CYCLOPEDIA_MAP_ACTION_RESET_VIEWPOINTS);
        out.u16(body.reset_area_id());
    } else if (body.has_donation_area_id()) {
        out.u8(pp::CYCLOPEDIA_MAP_ACTION_DONATE_AREA);
        out.u16(body.donation_area_id());
        out.u32(body.donation_amount());
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenMonsterCyclopediaMonsters& body)
{
    out.u8(body.search_type());
    // A classification search sends one text, a race search sends a u16 count and that many u16
    // ids. Any other search type ends after the type byte.
    switch (body.search_type()) {
    case pp::MONSTER_SEARCH_CLASSIFICATION:
        out.text(body.classification());
        break;
    case pp::MONSTER_SEARCH_RACEID:
        out.u16(static_cast<quint64>(body.race_ids_size()));
        for (const quint32 raceId : body.race_ids())
            out.u16(raceId);
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenMonsterCyclopediaRace& body)
{
    out.u16(body.race_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMonsterBonusEffectAction& body)
{
    out.u8(body.bonus_effect_id());
    out.u8(body.action());
    // Assigning is the one action that names a race; for the others the body stops after the
    // effect id and the action.
    if (body.action() == pp::BONUS_EFFECT_ACTION_ASSIGN)
        out.u16(body.race_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenCyclopediaCharacterInfo& body)
{
    out.u32(body.character_id());
    out.u8(body.info_type());
    // Deaths and kills are the paged views, so just these two append the page size and then the
    // page number. Other info types end after the type byte.
    if (body.info_type() == pp::CHARACTERINFO_DATA_DEATHS || body.info_type() == pp::CHARACTERINFO_DATA_KILLS) {
        out.u16(body.entries_per_page());
        out.u16(body.page());
    }
}

} // namespace orvan::protocol::requestbodies
