/*
 * Collects what can be done with a player's name by appending action objects to a list the caller
 * owns. The constructor fixes the channel and VIP queries, the ignore list arrives through
 * setWhiteBlacklist, and each of the three may be null. Every call asks them afresh, so the
 * entries reflect their state at that moment.
 */
#include "input/genericchatgameactionprovider.h"

#include "chat/whiteblacklist.h"
#include "input/chatgameactions.h"
#include "input/socialgameactions.h"

namespace orvan::input {

IOwnPrivateChannelQuery::~IOwnPrivateChannelQuery() = default;

IVipNameQuery::~IVipNameQuery() = default;

TGenericChatGameActionProvider::TGenericChatGameActionProvider(std::shared_ptr<IOwnPrivateChannelQuery> pChannelQuery,
                                                               std::shared_ptr<IVipNameQuery> pVipQuery)
    : m_pChannelQuery(std::move(pChannelQuery))
    , m_pVipQuery(std::move(pVipQuery))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

// Entries already in the list stay, and the order of the pushes is the order of the result.
void TGenericChatGameActionProvider::getPlayerNameGameActions(std::vector<TGameActionPtr>& actions,
                                                              const QString& playerName) const
{
    actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(playerName));
    if (m_pChannelQuery) {
        // The condition tests whether an id is present, not its value, so an id of 0 would still
        // give an invitation.
        if (const std::optional<quint16> channelId = m_pChannelQuery->ownPrivateChannelId())
            actions.push_back(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(*channelId, playerName));
    }
    actions.push_back(std::make_shared<TGameActionReportCharacter>(EGameActionType::ReportName, playerName));
    if (m_pWhiteBlacklist) {
        if (m_pWhiteBlacklist->isBlacklisted(playerName))
            actions.push_back(std::make_shared<TGameActionUnignoreName>(playerName));
        else
            actions.push_back(std::make_shared<TGameActionIgnoreName>(playerName));
    }
    // Without a VIP query the entry is offered as well; only a name reported as listed leaves it
    // out.
    if (!m_pVipQuery || !m_pVipQuery->hasVip(playerName))
        actions.push_back(std::make_shared<TGameActionAddNewVip>(playerName));
}

} // namespace orvan::input
