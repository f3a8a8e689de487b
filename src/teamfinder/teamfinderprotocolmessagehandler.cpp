/*
 * Translates between the team finder's protobuf messages and its storage. Outgoing calls build a
 * message and emit it as a signal, and those that change a team or status write the storage first,
 * without waiting for the server. Incoming messages come in two kinds: an update notice only
 * raises a signal, while a data message replaces what the storage holds. Leader data also passes
 * the black list, which can send rejections back through the outgoing path.
 */
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include "chat/whiteblacklist.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"
#include "teamfinder/teamfinderlogging.h"
#include "teamfinder/teamfinderstorage.h"

namespace orvan::teamfinder {
namespace {

namespace pp = orvan::protobuf::protocol;

} // namespace

// The storage must not be null, because the methods dereference it directly. The black list is
// optional and set separately.
TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage,
                                                                     QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

// Null switches the filtering off. A new list takes effect with the next leader data message;
// members already stored are not checked again.
void TTeamFinderProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TTeamFinderProtocolMessageHandler::requestTeamData()
{
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    emit sendTeamFinderAssembleTeam(message);
}

// Fills in whichever of size and free slots is not given, counting the leader as one taken place:
// size 5 gives 4 free slots, and 4 free slots give size 5. With both or neither given, the
// parameters pass through unchanged.
void TTeamFinderProtocolMessageHandler::createOrEditTeam(TTeamParameters parameters)
{
    const std::uint16_t teamSize = parameters.teamSize;
    const std::uint16_t freeSlots = parameters.freeSlots;
    // A team of 0 or 1 has no place to offer beyond the leader's, so its free slots stay not
    // given.
    if (freeSlots == notGiven && teamSize != notGiven && teamSize > 1)
        parameters.freeSlots = static_cast<std::uint16_t>(teamSize - 1);
    // The sum is formed in 64 bits and then clamped, since adding 1 to 65535 in 16 bits would wrap
    // to 0.
    if (teamSize == notGiven && freeSlots != notGiven)
        parameters.teamSize = orvan::shared::saturatingNarrow<std::uint16_t>(std::uint64_t(freeSlots) + 1);
    m_pStorage->setTeamParameters(parameters);
    updateTeamSettings(parameters);
}

// Only sends the settings; storing them and completing missing values is up to the caller.
void TTeamFinderProtocolMessageHandler::updateTeamSettings(const TTeamParameters& parameters)
{
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    toProtobufTeamFinderSettings(*message.mutable_settings(), parameters);
    emit sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::unlistTeam()
{
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
    emit sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::changeMemberStatus(std::uint32_t characterId, std::uint32_t status)
{
    // Checked before anything is stored, so an invalid number changes neither the storage nor the
    // server, and the cast to the enum below is known to fit.
    if (!pp::ETeamFinderStatus_IsValid(static_cast<int>(status))) {
        qCWarning(lcTeamFinder) << "A member status of" << status << "is not sent";
        return;
    }
    m_pStorage->setMemberStatus(characterId, status);
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    message.set_member_id(characterId);
    message.set_member_status(static_cast<pp::ETeamFinderStatus>(status));
    emit sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::requestTeamList()
{
    pp::GameclientMessageTeamFinderJoinTeam message;
    message.set_action(pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
    emit sendTeamFinderJoinTeam(message);
}

// The status is stored before sending, so the request shows at once; a later team list from the
// server replaces it.
void TTeamFinderProtocolMessageHandler::requestJoinTeam(std::uint16_t teamId)
{
    m_pStorage->setTeamStatus(teamId, StatusRequest);
    sendJoinAction(pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM, teamId);
}

void TTeamFinderProtocolMessageHandler::requestLeaveTeam(std::uint16_t teamId)
{
    m_pStorage->setTeamStatus(teamId, StatusNotInTeam);
    sendJoinAction(pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM, teamId);
}

// Shared by joining and leaving, which differ only in the action; the list request carries no team
// id and builds its own message.
void TTeamFinderProtocolMessageHandler::sendJoinAction(pp::EJoinTeamAction action, std::uint16_t teamId)
{
    pp::GameclientMessageTeamFinderJoinTeam message;
    message.set_action(action);
    message.set_team_id(teamId);
    emit sendTeamFinderJoinTeam(message);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    pp::GameserverMessageTeamFinderTeamLeader Message)
{
    ::shared::runLoggingExceptions(lcTeamFinder, "a TeamFinderTeamLeader message", [&] {
        if (!Message.has_info_type()) {
            qCWarning(lcTeamFinder) << "A TeamFinderTeamLeader message without its kind is dropped";
            return;
        }
        // A notice carries no data to store. Listeners learn that newer data exists and can call
        // requestTeamData().
        if (Message.info_type() == pp::TEAM_FINDER_SEVER_INFO_UPDATE) {
            emit ownTeamUpdateAvailable();
            return;
        }
        if (Message.info_type() != pp::TEAM_FINDER_SEVER_INFO_DATA)
            return;
        // The parameters start fresh, and the member list below is built from scratch, so nothing
        // of an earlier team is mixed in.
        TTeamParameters parameters;
        fromProtobufTeamFinderSettings(parameters, Message.settings());
        m_pStorage->setTeamParameters(parameters);

        std::vector<TTeamMember> members;
        members.reserve(static_cast<std::size_t>(Message.members_size()));
        for (const pp::TeamFinderMember& element : Message.members()) {
            TTeamMember member;
            member.characterId = element.character_id();
            member.name = QString::fromStdString(element.name());
            // A level above the 16-bit range is clamped, so 70000 becomes 65535 instead of
            // wrapping to 4464.
            member.level = orvan::shared::saturatingNarrow<std::uint16_t>(element.level());
            // Keeps only the lowest eight bits of the vocation.
            member.vocation = static_cast<std::uint8_t>(static_cast<std::uint32_t>(element.vocation()) & 0xFFu);
            member.status = static_cast<std::uint32_t>(element.status());
            members.push_back(std::move(member));
        }
        // Applicants the player's black list keeps out are turned away at
        // once; without a list nobody is.
        for (TTeamMember& member : members) {
            // Members already accepted or rejected are left alone even if their name is on the
            // list.
            if (member.status != StatusRequest || !m_pWhiteBlacklist)
                continue;
            if (m_pWhiteBlacklist->isNameFiltered(member.name)) {
                changeMemberStatus(member.characterId, StatusRejected);
                // The local copy has to change as well: setMembers below hands over this list, and
                // an old request status would undo what changeMemberStatus just stored.
                member.status = StatusRejected;
            }
        }
        m_pStorage->setMembers(members);
    });
}

// Handles the list of teams a player can join, with the same split into notice and data as for the
// leader; other kinds are ignored without a log entry.
void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    pp::GameserverMessageTeamFinderTeamMember Message)
{
    ::shared::runLoggingExceptions(lcTeamFinder, "a TeamFinderTeamMember message", [&] {
        if (!Message.has_info_type()) {
            qCWarning(lcTeamFinder) << "A TeamFinderTeamMember message without its kind is dropped";
            return;
        }
        if (Message.info_type() == pp::TEAM_FINDER_SEVER_INFO_UPDATE) {
            emit teamLisUpdateAvailable();
            return;
        }
        if (Message.info_type() == pp::TEAM_FINDER_SEVER_INFO_DATA)
            m_pStorage->setTeams(fromProtobufTeamFinderTeams(Message.teams()));
    });
}

} // namespace orvan::teamfinder
