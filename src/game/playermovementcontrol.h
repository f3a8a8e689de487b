// What the own character's protocol handler tells the walking: a step the
// server refused, and the server's end of a walk. The movement intent handler
// implements it; the protocol handler knows only this.
#pragma once

#include <QtGlobal>

namespace orvan::game {

class IPlayerMovementControl
{
public:
    virtual ~IPlayerMovementControl() = default;
    // The direction the character faces after the refusal (0 north, 1 east,
    // 2 south, 3 west).
    virtual void onStepRefused(quint8 direction) = 0;
    virtual void clearPath() = 0;
    // The server ended the walk: the path ends, and a step drawn ahead that
    // the server has not made goes back.
    virtual void onWalkStoppedByServer() = 0;
};

} // namespace orvan::game
