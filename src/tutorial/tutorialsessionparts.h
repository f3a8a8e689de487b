// The tutorial's part of every game session: the tutorial-hint handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::tutorial {

// The tutorial-hint handler.
void makeTutorialProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The tutorial-hint handler's received kind.
void connectTutorialMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The tutorial-hint handler publishes.
void publishTutorialGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::tutorial
