/*
 * Delivers an action through one signal to a router's own receivers and through a second signal to
 * the linked routers. Links run both ways and so form cycles; a set of visited router identifiers,
 * started by the router where the action enters, ends the propagation. TGameActionRouter is a thin
 * shell that forwards to its shared internal router, where the connections are made.
 */
#include "input/gameactionrouter.h"

#include "input/inputlogging.h"

#include <atomic>
#include <exception>

namespace orvan::game {

namespace {

// The atomic post-increment gives 1, 2, 3 and so on, and keeps identifiers distinct even if
// routers are created on several threads. Two routers with one identifier would block each other's
// deliveries.
size_t nextRouterId()
{
    static std::atomic<size_t> counter{1};
    return counter++;
}

} // namespace

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_RouterId(nextRouterId())
{
}

TInternalGameActionRouter::~TInternalGameActionRouter() = default;

void TInternalGameActionRouter::publishToReceivers(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    // Receivers catch their own failures; this border keeps one that does
    // not from ending the propagation for the linked routers.
    try {
        emit publishGameActionInternal(pGameAction);
    } catch (const std::exception& e) {
        // An empty action pointer is logged as type -1.
        qCCritical(lcInputRouter) << "Router" << m_RouterId << "failed while delivering game action"
                                  << (pGameAction ? pGameAction->type() : -1) << ":" << e.what();
    }
}

void TInternalGameActionRouter::handleGameActionInternal(std::shared_ptr<input::IGameAction> pGameAction)
{
    publishToReceivers(pGameAction);
    // The set starts with this router's own identifier, so the echo from a linked router is
    // dropped. With routers 1 and 2 linked, {1} goes to router 2, which grows it to {1, 2},
    // delivers and emits; router 1 then finds itself in the set and stops.
    std::set<size_t> idsOfRouters{m_RouterId};
    emit publishGameActionBetweenRouters(pGameAction, idsOfRouters);
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(std::shared_ptr<input::IGameAction> pGameAction,
                                                                std::set<size_t>& IDsOfRouters)
{
    // Tests and marks in one step, and must run before the delivery and the emit below; otherwise
    // two linked routers would pass the action back and forth without end.
    if (!IDsOfRouters.insert(m_RouterId).second)
        return;
    publishToReceivers(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

void TInternalGameActionRouter::link(TInternalGameActionRouter& a, TInternalGameActionRouter& b)
{
    // Direct: the identifier set is passed by reference on the caller's stack.
    connect(&a, &TInternalGameActionRouter::publishGameActionBetweenRouters, &b,
            &TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
    connect(&b, &TInternalGameActionRouter::publishGameActionBetweenRouters, &a,
            &TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
}

void TInternalGameActionRouter::unlink(TInternalGameActionRouter& a, TInternalGameActionRouter& b)
{
    // Qt drops all connections that match this signal and slot, so one unlink also undoes a pair
    // that was linked twice.
    disconnect(&a, &TInternalGameActionRouter::publishGameActionBetweenRouters, &b,
               &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    disconnect(&b, &TInternalGameActionRouter::publishGameActionBetweenRouters, &a,
               &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

TGameActionRouter::TGameActionRouter()
    : m_pInternalRouter(std::make_shared<TInternalGameActionRouter>())
{
}

TGameActionRouter::~TGameActionRouter() = default;

void TGameActionRouter::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(std::move(pGameAction));
}

void TGameActionRouter::link(TGameActionRouter& a, TGameActionRouter& b)
{
    TInternalGameActionRouter::link(*a.m_pInternalRouter, *b.m_pInternalRouter);
}

void TGameActionRouter::unlink(TGameActionRouter& a, TGameActionRouter& b)
{
    TInternalGameActionRouter::unlink(*a.m_pInternalRouter, *b.m_pInternalRouter);
}

} // namespace orvan::game
