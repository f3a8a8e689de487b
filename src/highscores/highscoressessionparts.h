// The highscores' part of a game session: the storage of the last page, its
// protocol handler, the answer's route and the page request.
#pragma once

#include "game/sessionparts.h"

namespace orvan::highscores {

class THighscoresProtocolMessageHandler;
class THighscoresStorage;

// The highscores' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct THighscoresSessionParts
{
    std::shared_ptr<THighscoresStorage> m_pHighscoresStorage;
    std::shared_ptr<THighscoresProtocolMessageHandler> m_pHighscoresProtocolMessageHandler;
};

void makeHighscoresStorages(game::TSessionParts& parts, THighscoresSessionParts& highscores, game::TSessionRowLog& log);
void makeHighscoresProtocolMessageHandlers(game::TSessionParts& parts, THighscoresSessionParts& highscores,
                                           game::TSessionRowLog& log);
void connectHighscoresMessages(game::TSessionParts& parts, THighscoresSessionParts& highscores,
                               game::TSessionRowLog& log);
// A live session's step: the page request.
void connectHighscoresRequests(game::TSessionParts& parts, THighscoresSessionParts& highscores,
                               game::TSessionRowLog& log);

} // namespace orvan::highscores
