// The fake game session as the client's tests use it: the session's time is
// a settable microsecond clock and its router is real, so that linking and
// the predictor's clock can be seen.
#pragma once

#include "input/gameactionrouter.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <memory>

namespace orvan::test {

inline std::shared_ptr<orvan::testsupport::TFakeGameSession> makeClientSession(qint64 clockMicroseconds = 0)
{
    auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
    pSession->clockService = orvan::testsupport::TSettableClockService::atMicroseconds(clockMicroseconds);
    pSession->gameActionRouter = std::make_shared<orvan::game::TGameActionRouter>();
    return pSession;
}

// How many connections the client-facing signals of the session have.
inline int clientFacingConnectionCount(const orvan::testsupport::TFakeGameSession& session)
{
    return session.connectionCount(SIGNAL(connected())) + session.connectionCount(SIGNAL(disconnected())) +
           session.connectionCount(SIGNAL(connectionError(QString))) +
           session.connectionCount(SIGNAL(gameLoginSuccessful())) +
           session.connectionCount(
               SIGNAL(playerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature>)));
}

} // namespace orvan::test
