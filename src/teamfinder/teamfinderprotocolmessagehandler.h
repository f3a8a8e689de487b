// The team finder's link to the game server: turns the own-team and the
// team-list messages into storage records or update notices, and builds the
// assemble and join requests, updating the storage first where the player's
// choice is certain.
#pragma once

#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "teamfinder/teamfinderrecords.h"

#include <QObject>

#include <memory>

namespace orvan::chat {
class TWhiteBlacklist;
}

namespace orvan::teamfinder {

class TTeamFinderStorage;

class TTeamFinderProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage, QObject* parent = nullptr);
    ~TTeamFinderProtocolMessageHandler() override;

    // Without a list no applicant is filtered.
    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);

    void requestTeamData();
    // Completes a missing team size or free-slot count from the other,
    // stores the result and sends it.
    void createOrEditTeam(TTeamParameters parameters);
    // Sends the listed team's settings as they are, storing nothing: the
    // page has merged its edits into the stored parameters.
    void updateTeamSettings(const TTeamParameters& parameters);
    void unlistTeam();
    // A status outside the enumeration is logged and nothing is sent.
    void changeMemberStatus(std::uint32_t characterId, std::uint32_t status);
    void requestTeamList();
    void requestJoinTeam(std::uint16_t teamId);
    void requestLeaveTeam(std::uint16_t teamId);

signals:
    void sendTeamFinderAssembleTeam(orvan::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam Message);
    void sendTeamFinderJoinTeam(orvan::protobuf::protocol::GameclientMessageTeamFinderJoinTeam Message);
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();

public slots:
    void handleTeamFinderTeamLeaderMessage(orvan::protobuf::protocol::GameserverMessageTeamFinderTeamLeader Message);
    void handleTeamFinderTeamMemberMessage(orvan::protobuf::protocol::GameserverMessageTeamFinderTeamMember Message);

private:
    void sendJoinAction(orvan::protobuf::protocol::EJoinTeamAction action, std::uint16_t teamId);

    std::shared_ptr<TTeamFinderStorage> m_pStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace orvan::teamfinder
