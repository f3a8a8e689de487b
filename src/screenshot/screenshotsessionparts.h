// The screenshots' part of a game session: the screenshot-event handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::screenshot {

class TScreenshotProtocolMessageHandler;

// The screenshots' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TScreenshotSessionParts
{
    std::shared_ptr<TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
};

// The screenshot-event handler.
void makeScreenshotProtocolMessageHandlers(game::TSessionParts& parts, TScreenshotSessionParts& screenshot,
                                           game::TSessionRowLog& log);
// The screenshot-event handler's received kind.
void connectScreenshotMessages(game::TSessionParts& parts, TScreenshotSessionParts& screenshot,
                               game::TSessionRowLog& log);
// The screenshot-event handler publishes.
void publishScreenshotGameActions(game::TSessionParts& parts, TScreenshotSessionParts& screenshot,
                                  game::TSessionRowLog& log);

} // namespace orvan::screenshot
