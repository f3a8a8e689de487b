// A game session that offers only its own creature: what the screenshot
// manager asks of a session.
#pragma once

#include "creatures/creature.h"
#include "game/gamesession.h"
#include "support/nullgamesession.h"

#include <memory>

namespace orvan::screenshot::test {

class TFakeGameSession : public orvan::testsupport::TNullGameSession
{
public:
    // Without a name the session has no own creature.
    explicit TFakeGameSession(const QString& playerName = QString());

    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return m_pPlayer; }

    bool isLoginRampUpFinished() const override { return true; }
    bool canChangePvPFrameSetting() const override { return true; }

private:
    std::shared_ptr<creatures::TCreature> m_pPlayer;
};

} // namespace orvan::screenshot::test
