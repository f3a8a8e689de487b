// Publishing one action through a client router linked with a session
// router (60 receivers each) against one Qt signal emitted straight to 120
// receivers. Goal: the router costs at most 1.5 times the plain signal; the
// "ratio" counter of BM_RouterAgainstDirectSignal reports it.
#include "input/gameactionrouter.h"

#include <benchmark/benchmark.h>

#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using orvan::game::TGameActionRouter;
using TActionPtr = std::shared_ptr<orvan::input::IGameAction>;

class TReceiver : public QObject
{
    Q_OBJECT

public slots:
    // Dereferences the action unchecked, so a publisher must never send an empty pointer. The
    // running sum gives each delivery a small effect that the compiler has to keep.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
    {
        m_Sum += pGameAction->type();
        benchmark::DoNotOptimize(m_Sum);
    }

private:
    qint64 m_Sum = 0;
};

class TPublisher : public QObject
{
    Q_OBJECT

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

constexpr int receiversPerSide = 60;

struct TRoutedSetup
{
    // Receivers 0 to 59 go to the client router and 60 to 119 to the session router. The publisher
    // is connected to the client alone, so the second half depends on the link to hear anything.
    TRoutedSetup()
    {
        for (int i = 0; i < 2 * receiversPerSide; ++i) {
            receivers.push_back(std::make_unique<TReceiver>());
            (i < receiversPerSide ? client : session).connectReceiver(receivers.back().get());
        }
        client.connectPublisher(&publisher);
        TGameActionRouter::link(client, session);
    }
    // The routers are declared first and so destroyed last, after the publisher and the receivers
    // connected to them.
    TGameActionRouter client;
    TGameActionRouter session;
    std::vector<std::unique_ptr<TReceiver>> receivers;
    TPublisher publisher;
};

struct TDirectSetup
{
    // The same 120 receivers and the same signal, without routers. Everything lives in one thread,
    // so the default connection type calls the slots directly and emit returns only after the last
    // one has run.
    TDirectSetup()
    {
        for (int i = 0; i < 2 * receiversPerSide; ++i) {
            receivers.push_back(std::make_unique<TReceiver>());
            QObject::connect(&publisher, &TPublisher::publishGameAction, receivers.back().get(),
                             &TReceiver::handleGameAction);
        }
    }
    std::vector<std::unique_ptr<TReceiver>> receivers;
    TPublisher publisher;
};

// Created on the first call and shared from then on, so the loops time the delivery and not the
// making of an action.
const TActionPtr& action()
{
    static const TActionPtr pAction = std::make_shared<orvan::input::gameactions::TGameActionSimple>(3);
    return pAction;
}

void BM_RouterPublishLinked60And60(benchmark::State& state)
{
    TRoutedSetup setup;
    for (auto _ : state)
        emit setup.publisher.publishGameAction(action());
}
BENCHMARK(BM_RouterPublishLinked60And60);

void BM_DirectSignal120(benchmark::State& state)
{
    TDirectSetup setup;
    for (auto _ : state)
        emit setup.publisher.publishGameAction(action());
}
BENCHMARK(BM_DirectSignal120);

// Both in one loop, alternating, so that both see the same machine load.
void BM_RouterAgainstDirectSignal(benchmark::State& state)
{
    TRoutedSetup routed;
    TDirectSetup direct;
    // With 120 receivers, 200 emissions make 24000 deliveries per side in each round, which dwarfs
    // the cost of reading the clock.
    constexpr int batch = 200;
    std::chrono::nanoseconds routedTime{0};
    std::chrono::nanoseconds directTime{0};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i)
            emit routed.publisher.publishGameAction(action());
        // One reading ends the routed batch and starts the direct one, so no time falls between
        // the two.
        auto middle = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i)
            emit direct.publisher.publishGameAction(action());
        auto end = std::chrono::steady_clock::now();
        routedTime += middle - start;
        directTime += end - middle;
    }
    // A ratio of the summed times, not a mean of per-round ratios, so one disturbed round weighs
    // only by its length. 3 ms routed against 2 ms direct gives 1.5.
    state.counters["ratio"] = static_cast<double>(routedTime.count()) / static_cast<double>(directTime.count());
}
BENCHMARK(BM_RouterAgainstDirectSignal);

} // namespace

#include "gameactionrouter_bench.moc"
