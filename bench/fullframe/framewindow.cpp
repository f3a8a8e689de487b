/*
 * Times single frames of a Qt Quick window, from the start of the frame's own work to the swap,
 * and reduces a run of them to its median. A window must be shown successfully before frames are
 * rendered, because each frame waits for a swap signal. The medians live in one process-wide
 * record that the benchmarks fill in and later ones read.
 */
#include "fullframe/framewindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <vector>

namespace orvan::bench {

TFrameMedians& frameMedians()
{
    static TFrameMedians medians;
    return medians;
}

// The basic render loop draws on this thread, and no swap waits for the
// display: a frame takes what drawing it takes.
void prepareFrameRendering()
{
    // The initialiser runs once. Qt Quick reads the variable when it sets up its render loop, and
    // a window takes the default format when it is created, so neither setting would reach a
    // window made earlier.
    static const bool prepared = [] {
        qputenv("QSG_RENDER_LOOP", "basic");
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
        return true;
    }();
    static_cast<void>(prepared);
}

TFrameWindow::TFrameWindow()
{
    prepareFrameRendering();
    m_pWindow = std::make_unique<QQuickWindow>();
    m_pWindow->resize(frameWindowWidth, frameWindowHeight);
    m_pWindow->setColor(Qt::black);
}

// The window already exists here, so the caller must have called prepareFrameRendering before
// creating it.
TFrameWindow::TFrameWindow(std::unique_ptr<QQuickWindow> pWindow)
    : m_pWindow(std::move(pWindow))
{
    m_pWindow->resize(frameWindowWidth, frameWindowHeight);
}

// Defined here because the header only forward-declares QQuickWindow, and unique_ptr needs the
// complete type to delete it.
TFrameWindow::~TFrameWindow() = default;

bool TFrameWindow::show(benchmark::State& state)
{
    m_pWindow->show();
    if (!QTest::qWaitForWindowExposed(m_pWindow.get())) {
        state.SkipWithError("the window was not exposed");
        return false;
    }
    return true;
}

double TFrameWindow::renderFrame(const std::function<void()>& frameWork)
{
    QEventLoop loop;
    const auto swapped = QObject::connect(m_pWindow.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // A swap ends the loop with 0 and the timeout with 1, which is how the result below tells them
    // apart.
    QObject::connect(&giveUp, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    if (frameWork)
        frameWork();
    m_pWindow->update();
    // Started after the frame's work, so the 10 s limit covers only the wait for the swap.
    giveUp.start(10000);
    const int result = loop.exec();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(swapped);
    return result == 0 ? milliseconds : -1;
}

double TFrameWindow::run(benchmark::State& state, const std::function<void(int)>& beforeFrame,
                         const std::function<void()>& frameWork)
{
    std::vector<double> times;
    times.reserve(framesPerRun);
    int frame = 0;
    for (auto _ : state) {
        if (beforeFrame)
            beforeFrame(frame);
        const double milliseconds = renderFrame(frameWork);
        if (milliseconds < 0) {
            state.SkipWithError("no frame was swapped within 10 s");
            // Callers store this 0 as the median, which reads as "not run", so later ratios to it
            // are left out.
            return 0;
        }
        // Manual time is given in seconds: a 16 ms frame is reported as 0.016. The work in
        // beforeFrame stays out of it.
        state.SetIterationTime(milliseconds / 1000.0);
        times.push_back(milliseconds);
        ++frame;
    }
    // Only the middle element needs its sorted place. With an even count this is the upper of the
    // two middle values: 1, 3, 5, 9 gives 5.
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    const double median = times.empty() ? 0 : times[times.size() / 2];
    state.counters["median_ms"] = median;
    return median;
}

} // namespace orvan::bench
