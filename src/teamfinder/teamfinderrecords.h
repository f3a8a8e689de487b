// The team finder's records: the activity a team is formed for, a team's
// settings, one member or applicant of the own team and one listed team, and
// their conversions to and from the wire's settings and team messages.
#pragma once

#include "protobuf/protocol/types_social.pb.h"

#include <QString>

#include <cstdint>
#include <set>
#include <variant>
#include <vector>

namespace orvan::teamfinder {

// Vocation numbers of the team finder.
enum ETeamFinderVocation : std::uint8_t {
    VocationKnight = 1,
    VocationPaladin = 2,
    VocationSorcerer = 3,
    VocationDruid = 4
};

// The own character's relation to a team, the protocol's numbers.
enum ETeamFinderStatus : std::uint32_t {
    StatusNotInTeam = 0,
    StatusRequest = 1,
    StatusInvited = 2,
    StatusAccepted = 3,
    StatusRejected = 4
};

// 0xFFFF in a team's size or slot count: not given.
constexpr std::uint16_t notGiven = 0xFFFF;

// Sort rank of a status: applicants first, unrelated last; values outside the
// enumeration after those.
int statusRank(std::uint32_t status);

struct TNoTeamActivity
{
    bool operator==(const TNoTeamActivity&) const { return true; }
};
struct TBossActivity
{
    std::uint16_t raceId = 0;
    bool operator==(const TBossActivity& other) const { return raceId == other.raceId; }
};
struct THuntActivity
{
    std::uint16_t areaId = 0;
    std::uint16_t subareaId = 0;
    bool operator==(const THuntActivity& other) const { return areaId == other.areaId && subareaId == other.subareaId; }
};
struct TQuestActivity
{
    std::uint32_t questId = 0;
    bool operator==(const TQuestActivity& other) const { return questId == other.questId; }
};
struct TOtherActivity
{
    bool operator==(const TOtherActivity&) const { return true; }
};

// What a team is formed for; its kind is the protocol's activity type.
class TTeamActivity
{
public:
    using TValue = std::variant<TNoTeamActivity, TBossActivity, THuntActivity, TQuestActivity, TOtherActivity>;

    TTeamActivity() = default;
    template <typename T>
    TTeamActivity(T value)
        : m_Value(std::move(value))
    {
    }

    int kind() const { return static_cast<int>(m_Value.index()); }
    const TValue& value() const { return m_Value; }
    TValue& value() { return m_Value; }
    bool operator==(const TTeamActivity& other) const { return m_Value == other.m_Value; }
    bool operator!=(const TTeamActivity& other) const { return !(*this == other); }

private:
    TValue m_Value;
};

struct TTeamParameters
{
    std::uint16_t minLevel = 0;
    std::uint16_t maxLevel = 0;
    std::set<std::uint8_t> vocations;
    std::uint16_t teamSize = notGiven;
    // Own team: slots still open; a listed team: slots already taken.
    std::uint16_t freeSlots = notGiven;
    // Unix seconds; 1 = starts immediately, 0 = none.
    std::uint32_t startTime = 0;
    TTeamActivity activity;
    bool includeParty = false;

    bool operator==(const TTeamParameters& other) const;
    bool operator!=(const TTeamParameters& other) const { return !(*this == other); }
};

struct TTeamMember
{
    std::uint32_t characterId = 0;
    QString name;
    std::uint16_t level = 0;
    std::uint8_t vocation = 0;
    std::uint32_t status = StatusNotInTeam;

    std::uint32_t getIdentifier() const { return characterId; }
    bool operator==(const TTeamMember& other) const;
    bool operator!=(const TTeamMember& other) const { return !(*this == other); }
};

struct TTeamData
{
    std::uint16_t teamId = 0;
    QString leaderName;
    TTeamParameters parameters;
    std::uint32_t status = StatusNotInTeam;

    std::uint16_t getIdentifier() const { return teamId; }
    bool operator==(const TTeamData& other) const;
    bool operator!=(const TTeamData& other) const { return !(*this == other); }
};

// Every field is written, also those that mean "nothing given".
void toProtobufTeamFinderSettings(orvan::protobuf::protocol::TeamFinderSettings& message,
                                  const TTeamParameters& parameters);
void toProtobufTeamFinderActivity(orvan::protobuf::protocol::TeamFinderActivity& message,
                                  const TTeamActivity& activity);
// Absent fields read as 0; levels and sizes stop at 65,535, identifiers keep
// their low bits; an activity type outside 0 to 4 leaves the activity as it
// was. Validates nothing: checking the values is the team finder's.
void fromProtobufTeamFinderSettings(TTeamParameters& parameters,
                                    const orvan::protobuf::protocol::TeamFinderSettings& message);
std::vector<TTeamData>
fromProtobufTeamFinderTeams(const google::protobuf::RepeatedPtrField<orvan::protobuf::protocol::TeamFinderTeam>& teams);

} // namespace orvan::teamfinder
