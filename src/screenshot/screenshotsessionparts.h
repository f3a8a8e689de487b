// The screenshots' part of a game session: the screenshot-event handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::screenshot {

// The screenshot-event handler.
void makeScreenshotProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The screenshot-event handler's received kind.
void connectScreenshotMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The screenshot-event handler publishes.
void publishScreenshotGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::screenshot
