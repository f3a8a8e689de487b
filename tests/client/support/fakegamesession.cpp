#include "fakegamesession.h"

#include "input/gameactionrouter.h"

namespace orvan::test {

TFakeGameSession::TFakeGameSession(qint64 clockMicroseconds)
    : clock(orvan::testsupport::TSettableClockService::atMicroseconds(clockMicroseconds))
    , router(std::make_shared<game::TGameActionRouter>())
{
}

TFakeGameSession::~TFakeGameSession() = default;

int TFakeGameSession::clientFacingConnectionCount() const
{
    return receivers(SIGNAL(connected())) + receivers(SIGNAL(disconnected())) +
           receivers(SIGNAL(connectionError(QString))) + receivers(SIGNAL(gameLoginSuccessful())) +
           receivers(SIGNAL(playerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature>)));
}

} // namespace orvan::test
