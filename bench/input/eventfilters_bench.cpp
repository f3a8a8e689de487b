// What the six application-wide filters add to a mouse move that none of
// them handles. Goal: at most 100 ns per event; the "addedNanoseconds"
// counter of BM_MouseMoveAddedBySixFilters reports it.
#include "input/discardeventfilters.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <chrono>
#include <memory>

namespace {

using namespace orvan::input;

// Counts each event before passing it to QObject::event, which leaves a mouse move unhandled and
// returns false. The count goes through DoNotOptimize, so the target's own work stays the same
// small amount with and without filters.
class TTarget : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        ++m_Events;
        benchmark::DoNotOptimize(m_Events);
        return QObject::event(pEvent);
    }

private:
    qint64 m_Events = 0;
};

// The six filters as the manager installs them; plain objects stand in for
// the hotkey and recording filters, which pass a mouse move as well.
struct TSixFilters
{
    // Needs a running QCoreApplication, since the filters are installed on its instance.
    TSixFilters()
        : pStorage(std::make_shared<TKeyboardStatusStorage>())
        , keyHandler(pStorage)
    {
        // Qt calls the filter installed last first, so a move meets discardWheel first and
        // shortcuts last. A filter that returned true would end the chain there, and the later
        // ones would go unmeasured.
        QObject* filters[] = {&shortcuts, &keyHandler, &recorder, &discardKeys, &discardButtons, &discardWheel};
        for (QObject* pFilter : filters)
            QCoreApplication::instance()->installEventFilter(pFilter);
    }
    // Must stay declared above keyHandler: members are initialised in declaration order, and
    // keyHandler's constructor is given this pointer.
    std::shared_ptr<TKeyboardStatusStorage> pStorage;
    QObject shortcuts;
    TKeyEventHandler keyHandler;
    QObject recorder;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter discardKeys;
    TDiscardUnhandledMouseButtonsEventFilter discardButtons;
    TDiscardMouseWheelEventFilter discardWheel;
};

QMouseEvent mouseMove()
{
    return QMouseEvent(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
}

void BM_MouseMoveWithoutFilters(benchmark::State& state)
{
    TTarget target;
    QMouseEvent move = mouseMove();
    for (auto _ : state)
        QCoreApplication::sendEvent(&target, &move);
}
BENCHMARK(BM_MouseMoveWithoutFilters);

void BM_MouseMoveWithSixFilters(benchmark::State& state)
{
    TTarget target;
    TSixFilters filters;
    QMouseEvent move = mouseMove();
    for (auto _ : state)
        QCoreApplication::sendEvent(&target, &move);
}
BENCHMARK(BM_MouseMoveWithSixFilters);

void BM_MouseMoveAddedBySixFilters(benchmark::State& state)
{
    TTarget target;
    QMouseEvent move = mouseMove();
    // Large enough that the two clock reads around a batch hardly weigh on a single event.
    constexpr int batch = 1000;
    std::chrono::nanoseconds withTime{0};
    std::chrono::nanoseconds withoutTime{0};
    qint64 events = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i)
            QCoreApplication::sendEvent(&target, &move);
        withoutTime += std::chrono::steady_clock::now() - start;
        {
            // Constructed before the clock starts and destroyed after it is read, so installing
            // and removing the filters is not timed. The inner scope also ends their life before
            // the next round's unfiltered batch, because Qt drops a destroyed filter.
            TSixFilters filters;
            start = std::chrono::steady_clock::now();
            for (int i = 0; i < batch; ++i)
                QCoreApplication::sendEvent(&target, &move);
            withTime += std::chrono::steady_clock::now() - start;
        }
        // Counts one batch although the round sends two, because the difference below is the extra
        // cost of one batch. With 150 us filtered and 100 us unfiltered, 50000 ns over 1000 events
        // gives 50 ns.
        events += batch;
    }
    state.counters["addedNanoseconds"] =
        static_cast<double>((withTime - withoutTime).count()) / static_cast<double>(events);
}
BENCHMARK(BM_MouseMoveAddedBySixFilters);

} // namespace
