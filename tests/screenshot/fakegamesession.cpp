/*
 * Creates the named creature once, in the constructor; getPlayerCreature later hands out weak
 * references to it.
 */
#include "fakegamesession.h"

namespace orvan::screenshot::test {

TFakeGameSession::TFakeGameSession(const QString& playerName)
{
    if (!playerName.isEmpty()) {
        m_pPlayer = creatures::TCreature::create(0x10000001);
        m_pPlayer->setName(playerName);
    }
}

} // namespace orvan::screenshot::test
