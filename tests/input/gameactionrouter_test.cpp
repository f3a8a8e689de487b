// Routing through linked routers: every receiver once, publishing side
// first, depth first, and links that come and go.
#include "input/gameactionrouter.h"

#include <gtest/gtest.h>

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

using orvan::game::TGameActionRouter;
using orvan::game::TInternalGameActionRouter;
using namespace orvan::input;

namespace {

using TLog = std::vector<std::pair<QString, qint32>>;

// Stands in for a handler. Several receivers write to one shared log, so the log shows the order
// across receivers and routers and not just what each one got. The log is held by reference and
// must outlive the receiver.
class TRecordingReceiver : public QObject
{
    Q_OBJECT

public:
    TRecordingReceiver(QString name, TLog& log)
        : m_Name(std::move(name))
        , m_Log(log)
    {
    }
    // Optional hook that runs inside the delivery. It may be left empty, which is why the slot
    // tests it before the call.
    std::function<void(const TGameActionPtr&)> onAction;

public slots:
    // moc keeps parameter types as they are written, so the slot and the publisher's signal spell
    // the pointer type in full and in the same way.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
    {
        // The entry is written before the hook runs. If the hook publishes again, the outer action
        // is therefore logged ahead of the nested one.
        m_Log.emplace_back(m_Name, pGameAction->type());
        if (onAction)
            onAction(pGameAction);
    }

private:
    QString m_Name;
    TLog& m_Log;
};

class TPublisher : public QObject
{
    Q_OBJECT

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

TGameActionPtr action(qint32 type)
{
    return std::make_shared<gameactions::TGameActionSimple>(type);
}

// One router with two receivers and a publisher, named by a prefix: prefix "c" gives receivers c1
// and c2. The router is declared first, so it is built before the objects connected to it and
// destroyed after them.
struct TSide
{
    TSide(const QString& name, TLog& log)
        : first(name + QStringLiteral("1"), log)
        , second(name + QStringLiteral("2"), log)
    {
        // The connection order is the delivery order that the tests expect, first and then second.
        router.connectReceiver(&first);
        router.connectReceiver(&second);
        router.connectPublisher(&publisher);
    }
    TGameActionRouter router;
    TRecordingReceiver first;
    TRecordingReceiver second;
    TPublisher publisher;
};

TLog expected(std::initializer_list<const char*> names, qint32 type)
{
    TLog log;
    for (const char* name : names)
        log.emplace_back(QString::fromLatin1(name), type);
    return log;
}

} // namespace

TEST(GameActionRouter, linkedBothWaysEachReceiverOncePublishingSideFirst)
{
    TLog log;
    TSide client(QStringLiteral("c"), log);
    TSide session(QStringLiteral("s"), log);
    TGameActionRouter::link(client.router, session.router);

    // Both sides are linked in both directions, so the action could come back to the client. The
    // exact log shows that it does not: c1 and c2 appear once.
    emit client.publisher.publishGameAction(action(3));
    EXPECT_EQ(log, expected({"c1", "c2", "s1", "s2"}, 3));

    log.clear();
    emit session.publisher.publishGameAction(action(9));
    EXPECT_EQ(log, expected({"s1", "s2", "c1", "c2"}, 9));
}

TEST(GameActionRouter, unlinkedRouterDeliversOnlyToItsOwnReceivers)
{
    TLog log;
    TSide client(QStringLiteral("c"), log);
    TSide session(QStringLiteral("s"), log);
    emit session.publisher.publishGameAction(action(3));
    EXPECT_EQ(log, expected({"s1", "s2"}, 3));

    // Linking and unlinking must leave the routers as they were. Each publisher then reaches its
    // own two receivers, which gives four entries for the two publications, not eight.
    TGameActionRouter::link(client.router, session.router);
    TGameActionRouter::unlink(client.router, session.router);
    log.clear();
    emit client.publisher.publishGameAction(action(4));
    emit session.publisher.publishGameAction(action(4));
    EXPECT_EQ(log, expected({"c1", "c2", "s1", "s2"}, 4));
}

TEST(GameActionRouter, unlinkRemovesExactlyTheTwoLinkConnections)
{
    TLog log;
    TSide a(QStringLiteral("a"), log);
    TSide b(QStringLiteral("b"), log);
    TSide c(QStringLiteral("c"), log);
    // A linked with B and with C; dropping A–B keeps A–C and every receiver.
    TGameActionRouter::link(a.router, b.router);
    TGameActionRouter::link(a.router, c.router);
    TGameActionRouter::unlink(a.router, b.router);

    emit a.publisher.publishGameAction(action(5));
    EXPECT_EQ(log, expected({"a1", "a2", "c1", "c2"}, 5));
    log.clear();
    // B is now cut off from C as well, since the only path between them went through A.
    emit b.publisher.publishGameAction(action(5));
    EXPECT_EQ(log, expected({"b1", "b2"}, 5));
}

TEST(GameActionRouter, chainAndRingDeliverOncePerRouter)
{
    // Links are followed in the order they were made. In the ring, A was linked with B before C,
    // so from A the route is a, b, c. C was linked with B before A, so from C it is c, b, a. The
    // closing link adds a second path but no second delivery.
    for (const bool ring : {false, true}) {
        SCOPED_TRACE(ring ? "ring" : "chain");
        TLog log;
        TSide a(QStringLiteral("a"), log);
        TSide b(QStringLiteral("b"), log);
        TSide c(QStringLiteral("c"), log);
        TGameActionRouter::link(a.router, b.router);
        TGameActionRouter::link(b.router, c.router);
        if (ring)
            TGameActionRouter::link(c.router, a.router);

        emit a.publisher.publishGameAction(action(7));
        EXPECT_EQ(log, expected({"a1", "a2", "b1", "b2", "c1", "c2"}, 7));
        log.clear();
        emit c.publisher.publishGameAction(action(7));
        EXPECT_EQ(log, expected({"c1", "c2", "b1", "b2", "a1", "a2"}, 7));
    }
}

TEST(GameActionRouter, publishFromInsideAHandlerCompletesFirst)
{
    TLog log;
    TSide client(QStringLiteral("c"), log);
    TSide session(QStringLiteral("s"), log);
    TGameActionRouter::link(client.router, session.router);
    // The test for type 1 ends the recursion: the nested action has type 2, and when it reaches
    // this same receiver nothing more is published.
    client.first.onAction = [&](const TGameActionPtr& pAction) {
        if (pAction->type() == 1)
            emit client.publisher.publishGameAction(action(2));
    };

    emit client.publisher.publishGameAction(action(1));
    // The nested action runs its whole route, c1, c2, s1, s2, before the outer one goes on to c2.
    // It reaches c1 although the outer delivery is still inside c1, so the record of routers
    // already visited has to belong to one propagation and not to the router.
    const TLog want = {{QStringLiteral("c1"), 1}, {QStringLiteral("c1"), 2}, {QStringLiteral("c2"), 2},
                       {QStringLiteral("s1"), 2}, {QStringLiteral("s2"), 2}, {QStringLiteral("c2"), 1},
                       {QStringLiteral("s1"), 1}, {QStringLiteral("s2"), 1}};
    EXPECT_EQ(log, want);
}

TEST(GameActionRouter, identifiersGrowByOnePerRouter)
{
    const TGameActionRouter first;
    const TGameActionRouter second;
    const TInternalGameActionRouter third;
    // Only differences are checked, because routers made by earlier tests in the same process have
    // already taken numbers. A bare internal router draws from the same sequence as the wrapped
    // ones.
    EXPECT_EQ(second.getInternalRouter()->routerId() - first.getInternalRouter()->routerId(), 1u);
    EXPECT_EQ(third.routerId() - second.getInternalRouter()->routerId(), 1u);
    EXPECT_GE(first.getInternalRouter()->routerId(), 1u);
}

TEST(GameActionRouter, actionIsHeldOnlyDuringThePropagation)
{
    TLog log;
    TSide side(QStringLiteral("a"), log);
    std::weak_ptr<IGameAction> pWeak;
    {
        auto pAction = action(3);
        pWeak = pAction;
        // The test gives up its own pointer here, so after the emit only something that kept a
        // copy could still own the action. The log stores name and type, not the pointer. A queued
        // connection would copy the argument and keep the action alive, and the check below would
        // fail.
        emit side.publisher.publishGameAction(std::move(pAction));
    }
    EXPECT_TRUE(pWeak.expired());
}

#include "gameactionrouter_test.moc"
