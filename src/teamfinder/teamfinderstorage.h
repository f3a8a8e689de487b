// The team finder's state of one game session: the own listed team's
// settings and members, and the teams the server last listed.
#pragma once

#include "teamfinder/teamfinderrecords.h"

#include <QObject>

namespace orvan::teamfinder {

class TTeamFinderStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderStorage(QObject* parent = nullptr);
    ~TTeamFinderStorage() override;

    // Default settings (always announced) and no members (announced when
    // there were some); the team list stays.
    virtual void reset();
    virtual TTeamParameters getTeamParameters() const;
    // Announces every time, also when nothing changed.
    virtual void setTeamParameters(const TTeamParameters& parameters);
    virtual std::vector<TTeamMember> getMembers() const;
    virtual void setMembers(const std::vector<TTeamMember>& members);
    virtual std::vector<TTeamData> getTeams() const;
    virtual void setTeams(const std::vector<TTeamData>& teams);
    // The first member or team with the id; none: nothing.
    virtual void setMemberStatus(std::uint32_t characterId, std::uint32_t status);
    virtual void setTeamStatus(std::uint16_t teamId, std::uint32_t status);

signals:
    void teamParametersChanged();
    void membersChanged();
    void teamsChanged();

private:
    TTeamParameters m_TeamParameters;
    std::vector<TTeamMember> m_Members;
    std::vector<TTeamData> m_Teams;
};

} // namespace orvan::teamfinder
