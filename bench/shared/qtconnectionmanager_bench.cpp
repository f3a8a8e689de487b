// Cost of connecting and cutting a session's worth of connections, which the
// client does on every change of game session.
#include "shared/qtconnection/qtconnectionmanager.h"

#include <benchmark/benchmark.h>

#include <QTimer>

static void BM_ConnectAndDisconnectAll(benchmark::State& state)
{
    QTimer sender;
    QObject receiver;
    for (auto _ : state) {
        shared::TQtConnectionManager manager;
        for (int i = 0; i < state.range(0); ++i)
            manager.add(QObject::connect(&sender, &QTimer::timeout, &receiver, [] {}));
        manager.disconnectAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConnectAndDisconnectAll)->Arg(100)->Arg(1000);
