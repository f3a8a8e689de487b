// How long a protocol message queue holds each direction back, to simulate
// network lag; both 0 (no holding) by default.
#pragma once

#include <QtGlobal>

namespace orvan::protocol {

struct TProtocolMessageQueueConfiguration
{
    // Milliseconds.
    quint64 gameserverMessageDelay = 0;
    quint64 gameclientMessageDelay = 0;
};

} // namespace orvan::protocol
