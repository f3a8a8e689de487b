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
    // Signal spies and queued connections look argument types up by the name
    // the signal spells; the wait message spells its seconds fully qualified.
    ::shared::registerTimeUnitMetaTypes();
    qRegisterMetaType<::shared::TSeconds>("::shared::TSeconds");
    qRegisterMetaType<ESessionEndInformation>("orvan::game::ESessionEndInformation");
}

IGameSession::~IGameSession() = default;

} // namespace orvan::game
