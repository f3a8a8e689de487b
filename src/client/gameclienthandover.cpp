// The hand-over of the current game session to everything that uses it,
// and the client's small reactions to the session and the options.
#include "client/gameclient.h"

#include "client/clientlogging.h"
#include "game/gamesession.h"

namespace orvan::client {

void TGameClient::setCurrentGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    m_pCurrentGameSession = pGameSession;
}

void TGameClient::applyMouseHighlightTargetOption()
{
}

void TGameClient::onSessionTickTimer()
{
}

} // namespace orvan::client
