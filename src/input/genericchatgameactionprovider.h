// The actions that can be taken with a player's name: a private
// conversation, an invitation to the own private channel, a name report,
// ignoring or unignoring, adding as VIP. Used for every other player
// creature and for the speaker of a chat line; builds actions, performs
// nothing.
#pragma once

#include "input/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

namespace orvan::chat {
class TWhiteBlacklist;
}

namespace orvan::input {

// What the provider asks of the chat's open channels: the id of the player's
// own private channel (the first open one of id 10 to 9999 the player owns).
class IOwnPrivateChannelQuery
{
public:
    virtual ~IOwnPrivateChannelQuery();
    virtual std::optional<quint16> ownPrivateChannelId() const = 0;
};

// What the provider asks of the VIP list: whether a player of that name is on it.
class IVipNameQuery
{
public:
    virtual ~IVipNameQuery();
    virtual bool hasVip(const QString& playerName) const = 0;
};

class TGenericChatGameActionProvider
{
public:
    // Either query may be empty: no own private channel, no VIP.
    TGenericChatGameActionProvider(std::shared_ptr<IOwnPrivateChannelQuery> pChannelQuery,
                                   std::shared_ptr<IVipNameQuery> pVipQuery);
    virtual ~TGenericChatGameActionProvider();

    // Without a list there is no ignore entry.
    virtual void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);
    virtual void getPlayerNameGameActions(std::vector<TGameActionPtr>& actions, const QString& playerName) const;

private:
    std::shared_ptr<IOwnPrivateChannelQuery> m_pChannelQuery;
    std::shared_ptr<IVipNameQuery> m_pVipQuery;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace orvan::input
