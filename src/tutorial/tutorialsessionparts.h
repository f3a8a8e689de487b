// The tutorial's part of every game session: the tutorial-hint handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::tutorial {

class TTutorialProtocolMessageHandler;

// The tutorial's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TTutorialSessionParts
{
    std::shared_ptr<TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
};

// The tutorial-hint handler.
void makeTutorialProtocolMessageHandlers(game::TSessionParts& parts, TTutorialSessionParts& tutorial,
                                         game::TSessionRowLog& log);
// The tutorial-hint handler's received kind.
void connectTutorialMessages(game::TSessionParts& parts, TTutorialSessionParts& tutorial, game::TSessionRowLog& log);
// The tutorial-hint handler publishes.
void publishTutorialGameActions(game::TSessionParts& parts, TTutorialSessionParts& tutorial, game::TSessionRowLog& log);

} // namespace orvan::tutorial
