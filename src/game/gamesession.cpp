#include "game/gamesession.h"

#include "protocol/messagequeue/protocolmessagequeueconfiguration.h"

namespace orvan::game {

TGameSessionMetaInfo::TGameSessionMetaInfo()
    : movementIntentConfiguration(std::make_shared<TPlayerMovementIntentHandlerConfiguration>())
{
}

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

IGameSession::IGameSession(QObject* pParent)
    : QObject(pParent)
{
}

IGameSession::~IGameSession() = default;

} // namespace orvan::game
