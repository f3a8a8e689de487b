// One 1280 × 1024 window whose frames the whole-frame benchmarks time: the
// basic render loop and swap interval 0, so that each iteration requests an
// update and is timed until the window reports the frame swapped.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

class QQuickWindow;

namespace orvan::bench {

constexpr int frameWindowWidth = 1280;
constexpr int frameWindowHeight = 1024;
constexpr int framesPerRun = 300;
// The game frames' session clock advances this much per frame, and the
// crowd's walkers step once every so many frames.
constexpr long long sessionMillisecondsPerFrame = 16;
constexpr int framesPerCreatureRound = 30;
constexpr int creatureRounds = framesPerRun / framesPerCreatureRound + 1;

// The medians of the runs so far, for the later benchmarks' ratios; 0 while
// that benchmark has not run (or was filtered out).
struct TFrameMedians
{
    double empty = 0;
    double quad = 0;
    double fullGame = 0;
    // The client's whole game window over the crowd (BM_FullGameWindowFrame).
    double gameWindow = 0;
    // The same with the feature widgets' sidebars, empty.
    double featureSidebars = 0;
};
TFrameMedians& frameMedians();

// Sets the render loop and the swap interval, once per process, before the
// first window exists.
void prepareFrameRendering();

class TFrameWindow
{
public:
    // A plain black window.
    TFrameWindow();
    // Takes over a window made elsewhere (the client's window from its QML).
    explicit TFrameWindow(std::unique_ptr<QQuickWindow> pWindow);
    ~TFrameWindow();

    bool show(benchmark::State& state);

    // Milliseconds from the start of the frame's own work to the swap;
    // negative when no frame came within 10 s.
    double renderFrame(const std::function<void()>& frameWork = {});

    // Renders the frames of one run, each as one iteration; the median,
    // also reported as "median_ms". Before each frame, untimed, what arrives
    // from outside (the frame's index); then, timed, the frame's own work.
    double run(benchmark::State& state, const std::function<void(int)>& beforeFrame = {},
               const std::function<void()>& frameWork = {});

    QQuickWindow& window() const { return *m_pWindow; }

private:
    std::unique_ptr<QQuickWindow> m_pWindow;
};

} // namespace orvan::bench
