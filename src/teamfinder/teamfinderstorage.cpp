/*
 * Keeps the settings, members and listed teams, and signals their changes. The getters return
 * copies, so a change to a returned list reaches the state only through a setter. Each setter
 * stores first and signals afterwards, so a slot that reads back sees the new state.
 */
#include "teamfinder/teamfinderstorage.h"

#include <algorithm>

namespace orvan::teamfinder {

TTeamFinderStorage::TTeamFinderStorage(QObject* parent)
    : QObject(parent)
{
}

TTeamFinderStorage::~TTeamFinderStorage() = default;

void TTeamFinderStorage::reset()
{
    setTeamParameters(TTeamParameters());
    setMembers({});
}

TTeamParameters TTeamFinderStorage::getTeamParameters() const
{
    return m_TeamParameters;
}

void TTeamFinderStorage::setTeamParameters(const TTeamParameters& parameters)
{
    m_TeamParameters = parameters;
    emit teamParametersChanged();
}

std::vector<TTeamMember> TTeamFinderStorage::getMembers() const
{
    return m_Members;
}

void TTeamFinderStorage::setMembers(const std::vector<TTeamMember>& members)
{
    // The comparison includes the order: the same members in another order count as a change.
    if (members == m_Members)
        return;
    m_Members = members;
    emit membersChanged();
}

std::vector<TTeamData> TTeamFinderStorage::getTeams() const
{
    return m_Teams;
}

void TTeamFinderStorage::setTeams(const std::vector<TTeamData>& teams)
{
    if (teams == m_Teams)
        return;
    m_Teams = teams;
    emit teamsChanged();
}

void TTeamFinderStorage::setMemberStatus(std::uint32_t characterId, std::uint32_t status)
{
    const auto it = std::find_if(m_Members.begin(), m_Members.end(), [characterId](const TTeamMember& member) {
        return member.characterId == characterId;
    });
    if (it == m_Members.end())
        return;
    // Changes the entry in place and signals even when the status was already the same, unlike
    // setMembers.
    it->status = status;
    emit membersChanged();
}

void TTeamFinderStorage::setTeamStatus(std::uint16_t teamId, std::uint32_t status)
{
    const auto it =
        std::find_if(m_Teams.begin(), m_Teams.end(), [teamId](const TTeamData& team) { return team.teamId == teamId; });
    if (it == m_Teams.end())
        return;
    // The entry keeps its position in the list; only its status changes.
    it->status = status;
    emit teamsChanged();
}

} // namespace orvan::teamfinder
