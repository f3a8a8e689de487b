// Imbuing's part of a game session: its two storages, its protocol handler,
// the handler's message routes and its requests.
#pragma once

#include "game/sessionparts.h"

namespace orvan::imbuing {

class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
class TImbuingStorage;

// The imbuing's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TImbuingSessionParts
{
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
};

// The dialog's and the tracker's storages.
void makeImbuingStorages(game::TSessionParts& parts, TImbuingSessionParts& imbuing, game::TSessionRowLog& log);
// The protocol handler, over both storages.
void makeImbuingProtocolMessageHandlers(game::TSessionParts& parts, TImbuingSessionParts& imbuing,
                                        game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectImbuingMessages(game::TSessionParts& parts, TImbuingSessionParts& imbuing, game::TSessionRowLog& log);
// A live session's step: the four imbuing requests.
void connectImbuingRequests(game::TSessionParts& parts, TImbuingSessionParts& imbuing, game::TSessionRowLog& log);

} // namespace orvan::imbuing
