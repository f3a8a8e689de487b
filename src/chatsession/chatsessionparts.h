// The chat's part of a game session: its storages, handlers and render
// provider, made and connected at their places in the session's phases.
#pragma once

#include "game/sessionparts.h"

namespace orvan::chat {

class TChatChannelStorage;
class TChatGameActionHandler;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TClientChatEntryFactory;
class TTextOverlayRenderProvider;
class TTextStorage;

// The chat's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TChatSessionParts
{
    std::shared_ptr<TTextStorage> m_pTextStorage;
    // Only between its row and the channel storage's, which keeps it.
    std::shared_ptr<TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
};

// The text and chat-channel storages (the channel storage keeps the entry
// factory).
void makeChatStorages(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The text storage learns of the own creature.
void connectChatStorages(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);

// The item tracker tells watched drops in the loot channel and as the status
// text; after the character storages exist.
void installLootTrackerNotices(game::TSessionParts& parts, TChatSessionParts& chat);
// The chat handler, and the own creature to it and to the channel storage.
void makeChatProtocolMessageHandlers(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The texts over the map.
void makeChatRenderProviders(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat entries of the generic context menus (the first provider).
void makeGenericChatGameActionProvider(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat window's context menus.
void makeChatGameActionProvider(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat's game actions.
void makeChatGameActionHandlers(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat handler's received kinds.
void connectChatMessages(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat handler receives the session's game actions.
void routeChatGameActions(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat game-action handler publishes.
void publishChatGameActions(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// The chat protocol handler publishes.
void publishChatMessageGameActions(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);
// A live session's step: the chat game-action handler's requests.
void connectChatRequests(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log);

} // namespace orvan::chat
