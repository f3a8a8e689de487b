// The highscores' part of a game session: the storage of the last page, its
// protocol handler, the answer's route and the page request.
#pragma once

#include "game/sessionparts.h"

namespace orvan::highscores {

void makeHighscoresStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
void makeHighscoresProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
void connectHighscoresMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the page request.
void connectHighscoresRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::highscores
