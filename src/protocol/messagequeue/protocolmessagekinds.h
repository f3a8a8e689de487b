// The message kinds that the protocol message queue knows, as generated from
// its kind table: for logs and for checks over every kind.
#pragma once

#include <QString>

#include <vector>

namespace orvan::protocol {

struct TProtocolMessageKind
{
    int type;
    // received<Kind>Message or send<Name>.
    const char* member;
    // The body class, without its namespace.
    const char* className;
};

// Server kinds in the declaration order of their typed signals.
const std::vector<TProtocolMessageKind>& gameserverMessageKinds();
// Request kinds in type-number order.
const std::vector<TProtocolMessageKind>& gameclientMessageKinds();

// The body class of a server kind, or "unknown kind <type>".
QString gameserverMessageKindName(int type);

// Registers every class that the queue's signals and slots carry with Qt's
// meta-type system; the queue's constructor does it once per process.
void registerProtocolMessageMetaTypes();

} // namespace orvan::protocol
