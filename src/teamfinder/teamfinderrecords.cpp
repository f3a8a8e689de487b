/*
 * Compares the team finder's records field by field and converts them to and from the protobuf
 * messages. On the way out, toProtobufTeamFinderSettings packs the vocations into a bit mask and
 * leaves the activity to toProtobufTeamFinderActivity. On the way in, fromProtobufTeamFinderTeams
 * passes each team's settings through fromProtobufTeamFinderSettings, which writes into an
 * existing record. The index of the activity's variant doubles as the wire's activity type, so the
 * order of the alternatives in TTeamActivity::TValue must not change.
 */
#include "teamfinder/teamfinderrecords.h"

#include "shared/arithmetic/saturating.h"

namespace orvan::teamfinder {
namespace {

namespace pp = orvan::protobuf::protocol;

// For quantities: 70,000 becomes 65,535, where a plain cast would wrap it to 4,464.
std::uint16_t saturated16(std::uint32_t value)
{
    return orvan::shared::saturatingNarrow<std::uint16_t>(value);
}

// For identifiers: 65,541 becomes 5.
std::uint16_t low16(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

// Keeps the held value when it already has the wanted kind and otherwise replaces it with a
// default one. Without that switch std::get would throw std::bad_variant_access.
template <typename T>
T& alternative(TTeamActivity& activity)
{
    if (!std::holds_alternative<T>(activity.value()))
        activity.value() = T{};
    return std::get<T>(activity.value());
}

} // namespace

// The rank differs from the protocol's number: StatusNotInTeam is number 0 but rank 4,
// StatusRequest is number 1 but rank 0.
int statusRank(std::uint32_t status)
{
    switch (status) {
    case StatusRequest:
        return 0;
    case StatusInvited:
        return 1;
    case StatusAccepted:
        return 2;
    case StatusRejected:
        return 3;
    case StatusNotInTeam:
        return 4;
    default:
        return 5;
    }
}

bool TTeamParameters::operator==(const TTeamParameters& other) const
{
    return minLevel == other.minLevel && maxLevel == other.maxLevel && vocations == other.vocations &&
           teamSize == other.teamSize && freeSlots == other.freeSlots && startTime == other.startTime &&
           activity == other.activity && includeParty == other.includeParty;
}

bool TTeamMember::operator==(const TTeamMember& other) const
{
    return characterId == other.characterId && name == other.name && level == other.level &&
           vocation == other.vocation && status == other.status;
}

// TTeamFinderStorage::setTeams relies on this to detect a changed list, so a field left out here
// could change without being announced.
bool TTeamData::operator==(const TTeamData& other) const
{
    return teamId == other.teamId && leaderName == other.leaderName && parameters == other.parameters &&
           status == other.status;
}

void toProtobufTeamFinderSettings(pp::TeamFinderSettings& message, const TTeamParameters& parameters)
{
    message.set_min_level(parameters.minLevel);
    message.set_max_level(parameters.maxLevel);
    // The mask is an 8-bit value: vocation numbers of 8 or more add no bit.
    std::uint8_t mask = 0;
    // Each vocation sets the bit of its own number: knight (1) and druid (4) give 2 + 16 = 18.
    for (const std::uint8_t vocation : parameters.vocations) {
        const std::uint32_t bit = vocation & 31u;
        if (bit < 8)
            mask = static_cast<std::uint8_t>(mask | (1u << bit));
    }
    message.set_vocation_mask(mask);
    message.set_team_size(parameters.teamSize);
    message.set_free_slots(parameters.freeSlots);
    message.set_include_party(parameters.includeParty ? 1 : 0);
    message.set_start_time(parameters.startTime);
    // mutable_activity() creates the submessage, so it is present even when no activity is chosen.
    toProtobufTeamFinderActivity(*message.mutable_activity(), parameters.activity);
}

void toProtobufTeamFinderActivity(pp::TeamFinderActivity& message, const TTeamActivity& activity)
{
    message.set_activity_type(static_cast<pp::ETeamFinderActivity>(activity.kind()));
    // Only the identifiers of the held alternative are set; no team and other are told by their
    // type alone.
    std::visit(
        [&message](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, TBossActivity>) {
                message.set_boss_race_id(value.raceId);
            } else if constexpr (std::is_same_v<T, THuntActivity>) {
                message.set_hunt_area_id(value.areaId);
                message.set_hunt_subarea_id(value.subareaId);
            } else if constexpr (std::is_same_v<T, TQuestActivity>) {
                message.set_quest_id(value.questId);
            }
        },
        activity.value());
}

void fromProtobufTeamFinderSettings(TTeamParameters& parameters, const pp::TeamFinderSettings& message)
{
    parameters.minLevel = saturated16(message.min_level());
    parameters.maxLevel = saturated16(message.max_level());
    // Built from scratch and then moved over the old set, so that a vocation missing from the mask
    // also disappears from the record.
    std::set<std::uint8_t> vocations;
    const std::uint32_t mask = message.vocation_mask() & 0xFFu;
    // Only bits 1 to 4 are looked at; a mask of 18 gives knight and druid back, and other bits are
    // dropped.
    for (const std::uint8_t candidate : {VocationDruid, VocationKnight, VocationPaladin, VocationSorcerer}) {
        if (mask & (1u << candidate))
            vocations.insert(candidate);
    }
    parameters.vocations = std::move(vocations);
    parameters.teamSize = saturated16(message.team_size());
    parameters.freeSlots = saturated16(message.free_slots());
    parameters.startTime = message.start_time();
    parameters.includeParty = message.include_party() != 0;

    const pp::TeamFinderActivity& activity = message.activity();
    switch (static_cast<int>(activity.activity_type())) {
    case pp::TEAM_FINDER_ACTIVTY_NOTEAM:
        parameters.activity = TNoTeamActivity{};
        break;
    case pp::TEAM_FINDER_ACTIVTY_BOSS:
        alternative<TBossActivity>(parameters.activity).raceId = low16(activity.boss_race_id());
        break;
    case pp::TEAM_FINDER_ACTIVTY_HUNT: {
        auto& hunt = alternative<THuntActivity>(parameters.activity);
        hunt.areaId = low16(activity.hunt_area_id());
        hunt.subareaId = low16(activity.hunt_subarea_id());
        break;
    }
    case pp::TEAM_FINDER_ACTIVTY_QUEST:
        // Unlike the boss and hunt identifiers, the quest's keeps all 32 bits.
        alternative<TQuestActivity>(parameters.activity).questId = activity.quest_id();
        break;
    case pp::TEAM_FINDER_ACTIVTY_OTHER:
        parameters.activity = TOtherActivity{};
        break;
    default:
        break;
    }
}

std::vector<TTeamData> fromProtobufTeamFinderTeams(const google::protobuf::RepeatedPtrField<pp::TeamFinderTeam>& teams)
{
    std::vector<TTeamData> result;
    result.reserve(static_cast<std::size_t>(teams.size()));
    for (const pp::TeamFinderTeam& team : teams) {
        // A new record for each team: an unknown activity type then leaves the default, no team,
        // and not the activity of the team before.
        TTeamData data;
        // The wire names a team by its leader's id, whose low 16 bits become the id that
        // setTeamStatus searches for.
        data.teamId = low16(team.leader_id());
        data.leaderName = QString::fromStdString(team.leader_name());
        fromProtobufTeamFinderSettings(data.parameters, team.settings());
        // Taken unchecked; statusRank puts a number it doesn't know at rank 5.
        data.status = static_cast<std::uint32_t>(team.status());
        result.push_back(std::move(data));
    }
    return result;
}

} // namespace orvan::teamfinder
