// Stash, depot-search retrieval, trackers, party hunt analyser, team finder
// and skill wheel.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/types_social.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

namespace {

// Number of 16-bit point values in a skill wheel body, 72 bytes in all. It is part of the wire
// layout: another value would move the gem entries that follow.
constexpr int skillWheelPointSlots = 36;

void writeTeamListing(TRequestBodyWriter& out, const pp::TeamFinderSettings& settings)
{
    out.u16(settings.min_level());
    out.u16(settings.max_level());
    out.u8(settings.vocation_mask());
    out.u16(settings.team_size());
    out.u16(settings.free_slots());
    // The message holds a number here; a non-zero value becomes true.
    out.boolean(settings.include_party() != 0);
    out.u32(settings.start_time());
    const auto& activity = settings.activity();
    out.u8(activity.activity_type());
    // The activity byte fixes the tail: two bytes for a boss or a quest, four for a hunt, where
    // the area precedes the subarea, and none for the rest.
    switch (activity.activity_type()) {
    case pp::TEAM_FINDER_ACTIVTY_BOSS:
        out.u16(activity.boss_race_id());
        break;
    case pp::TEAM_FINDER_ACTIVTY_HUNT:
        out.u16(activity.hunt_area_id());
        out.u16(activity.hunt_subarea_id());
        break;
    case pp::TEAM_FINDER_ACTIVTY_QUEST:
        out.u16(activity.quest_id());
        break;
    case pp::TEAM_FINDER_ACTIVTY_NOTEAM:
    case pp::TEAM_FINDER_ACTIVTY_OTHER:
        break;
    }
}

} // namespace

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuyToContainerChanged& body)
{
    out.boolean(body.enabled());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageStashAction& body)
{
    out.u8(body.action());
    switch (body.action()) {
    // The amount has one byte here but four when retrieving. A stow request is 1 + 8 + 1 = 10
    // bytes long.
    case pp::STASH_ACTION_STOW:
        out.objectReference(body.position(), body.objectidentifier());
        out.u8(body.amount());
        break;
    case pp::STASH_ACTION_STOWCONTAINERCONTENT:
    case pp::STASH_ACTION_STOWALLOFTYPE:
        out.objectReference(body.position(), body.objectidentifier());
        break;
    // Retrieval names the object by type id alone and sends no position, which makes 1 + 2 + 4 + 1
    // = 8 bytes.
    case pp::STASH_ACTION_RETRIEVE:
        out.u16(body.objectidentifier().type_id());
        out.u32(body.amount());
        out.u8(body.retrieve_source());
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageDepotSearchRetrieve& body)
{
    // The source is the third byte of the body, or the fourth when the object carries a tier.
    out.upgradeable(body.object());
    out.u8(body.source());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTrackBestiaryRace& body)
{
    out.u16(body.race_id());
    out.boolean(body.tracked());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePartyHuntAnalyser& body)
{
    out.u8(body.action());
    switch (body.action()) {
    case pp::PARTY_HUNT_ACTION_SET_PRICE_MODE:
        out.u8(body.price_mode());
        break;
    // An entry is ten bytes, a 16-bit type id and a 64-bit price. With action and count, three
    // entries make 1 + 2 + 30 = 33 bytes.
    case pp::PARTY_HUNT_ACTION_UPDATE_PRICES:
        out.u16(static_cast<quint64>(body.prices_size()));
        for (const auto& price : body.prices()) {
            out.u16(price.object_type_id());
            out.u64(price.price());
        }
        break;
    case pp::PARTY_HUNT_ACTION_RESET:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTeamFinderAssembleTeam& body)
{
    out.u8(body.action());
    switch (body.action()) {
    case pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS:
        out.u32(body.member_id());
        out.u8(body.member_status());
        break;
    case pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM:
        writeTeamListing(out, body.settings());
        break;
    case pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA:
    case pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTeamFinderJoinTeam& body)
{
    out.u8(body.action());
    // Joining and leaving are the only actions that name a team; otherwise the id is dropped even
    // if it is set. An id of 0x10005 goes out as 5.
    if (body.action() == pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM ||
        body.action() == pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM) {
        // The server reads 32 bits but only team ids of 16 bits exist.
        out.u32(body.team_id() & 0xFFFFu);
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTrackImbuements& body)
{
    out.boolean(body.enabled());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRequestSkillWheel& body)
{
    out.u32(body.creature_id());
}

// Missing points are filled with zero and surplus ones are dropped: ten points give ten values and
// 26 zeros, while forty lose the last four.
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageApplySkillWheel& body)
{
    // Always the full set of slots, so the body keeps its length whatever
    // the list holds.
    for (int slot = 0; slot < skillWheelPointSlots; ++slot)
        out.u16(slot < body.points_size() ? body.points(slot) : 0);
    // The flag keeps an unset gem apart from one whose value is 0. The value byte follows only a
    // true flag.
    const auto gem = [&out](bool present, quint32 value) {
        out.boolean(present);
        if (present)
            out.u8(value);
    };
    // The order of the domains is all that tells the four gems apart in the stream.
    gem(body.has_first_domain_gem(), body.first_domain_gem());
    gem(body.has_second_domain_gem(), body.second_domain_gem());
    gem(body.has_third_domain_gem(), body.third_domain_gem());
    gem(body.has_fourth_domain_gem(), body.fourth_domain_gem());
}

} // namespace orvan::protocol::requestbodies
