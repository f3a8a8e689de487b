// The actions of a chat channel tab, of the secondary-chat chooser and of
// one chat line, for the chat console's context menus; builds actions,
// performs nothing.
#pragma once

#include "chat/chatchannelidentifier.h"
#include "chat/chatentry.h"
#include "input/gameaction.h"
#include "input/genericchatgameactionprovider.h"

#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::creatures {
class TVipStorage;
}

namespace orvan::chat {

class TChatChannelStorage;

// The player-name provider's view of the channel storage: the id of the
// player's own private channel.
class TOwnPrivateChannelQuery : public input::IOwnPrivateChannelQuery
{
public:
    explicit TOwnPrivateChannelQuery(std::shared_ptr<TChatChannelStorage> pChannelStorage);
    std::optional<quint16> ownPrivateChannelId() const override;

private:
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
};

// The player-name provider's view of the session's VIP list: whether a VIP
// has exactly that name.
class TVipNameQuery : public input::IVipNameQuery
{
public:
    explicit TVipNameQuery(std::shared_ptr<creatures::TVipStorage> pVipStorage);
    bool hasVip(const QString& playerName) const override;

private:
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
};

class TChatGameActionProvider
{
public:
    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChannelStorage,
                            std::shared_ptr<input::TGenericChatGameActionProvider> pPlayerNameProvider,
                            std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TChatGameActionProvider();

    // An empty identifier asks for the secondary-chat chooser.
    virtual std::vector<input::TGameActionPtr> getChatChannelGameActions(const TChatChannelIdentifierPtr& pIdentifier);
    virtual std::vector<input::TGameActionPtr> getChatEntryGameActions(const QString& html, const TChatEntry& entry,
                                                                       const QString& selectedText,
                                                                       const QString& ownName, quint8 selectAll);

private:
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pPlayerNameProvider;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace orvan::chat
