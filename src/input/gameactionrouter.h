// The switchboard of game actions. The client has one router and every game
// session one; the client links its router with the current session's in
// both directions, so an action published on either side reaches every
// receiver of both sides once, the publishing side first. Routing is
// synchronous and depth first: an action published by a receiver is fully
// delivered before the receivers after it see the outer one.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <set>

namespace orvan::game {

class TInternalGameActionRouter : public QObject
{
    Q_OBJECT

public:
    // Takes the next value of the process-wide identifier counter, which
    // starts at 1; identifiers are never reused.
    TInternalGameActionRouter();
    ~TInternalGameActionRouter() override;

    size_t routerId() const { return m_RouterId; }

    // Connects both directions between the two routers; unlinking removes
    // exactly these two connections.
    static void link(TInternalGameActionRouter& a, TInternalGameActionRouter& b);
    static void unlink(TInternalGameActionRouter& a, TInternalGameActionRouter& b);

signals:
    void publishGameActionInternal(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The set travels by reference through direct connections, so every
    // router of one propagation sees and grows the same set object.
    void publishGameActionBetweenRouters(std::shared_ptr<orvan::input::IGameAction> pGameAction,
                                         std::set<size_t>& IDsOfRouters);

public slots:
    // An action enters here: own receivers first, then the linked routers.
    void handleGameActionInternal(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleGameActionFromOtherRouter(std::shared_ptr<orvan::input::IGameAction> pGameAction,
                                         std::set<size_t>& IDsOfRouters);

private:
    void publishToReceivers(const std::shared_ptr<orvan::input::IGameAction>& pGameAction);

    const size_t m_RouterId;
};

class TGameActionRouter : public QObject
{
    Q_OBJECT

public:
    TGameActionRouter();
    ~TGameActionRouter() override;

    std::shared_ptr<TInternalGameActionRouter> getInternalRouter() const { return m_pInternalRouter; }

    // Connects a publisher's publishGameAction signal to this router, for
    // any class that declares the signal.
    template <class Publisher>
    QMetaObject::Connection connectPublisher(Publisher* pPublisher)
    {
        return QObject::connect(pPublisher, &Publisher::publishGameAction, m_pInternalRouter.get(),
                                &TInternalGameActionRouter::handleGameActionInternal);
    }

    // Connects this router's deliveries to a receiver's handleGameAction slot.
    template <class Receiver>
    QMetaObject::Connection connectReceiver(Receiver* pReceiver)
    {
        return QObject::connect(m_pInternalRouter.get(), &TInternalGameActionRouter::publishGameActionInternal,
                                pReceiver, &Receiver::handleGameAction);
    }

    // Links or unlinks the internal routers of two routers in both directions.
    static void link(TGameActionRouter& a, TGameActionRouter& b);
    static void unlink(TGameActionRouter& a, TGameActionRouter& b);

private slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TInternalGameActionRouter> m_pInternalRouter;
};

} // namespace orvan::game
