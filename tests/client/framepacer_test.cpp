/*
 * Drives the frame pacer and the frame timing with made-up times, so no test sleeps or runs a real
 * timer. The pacer keeps state: nextStep() takes the time, a switch and a limit, and says whether
 * to go on, sleep or wait on a timer, measured from a reference on a grid of whole periods.
 * alignToGrid() moves that reference along the grid, and a new limit starts a new grid. The timing
 * tests share one settable clock between the timing object and its counters and move it by hand to
 * give frames their length.
 */
#include "client/framepacer.h"

#include "config/clientoptions.h"
#include "game/fpsdropslogger.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"
#include "support/settableclockservice.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/slidingfpscounter.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <utility>
#include <vector>

namespace {

using orvan::client::EFramePacingAction;
using orvan::client::TFramePacer;
using orvan::client::TFramePacingStep;
using orvan::client::TFrameTiming;

constexpr qint64 kStart = 1700000000000000; // µs

// Compares the whole step, so a test also notices a timer interval or a sleep that is set although
// the action does not use it.
void expectStep(const TFramePacingStep& step, EFramePacingAction action, int timerMilliseconds, qint64 sleep,
                bool align)
{
    EXPECT_EQ(step.action, action);
    EXPECT_EQ(step.preciseTimerIntervalMilliseconds, timerMilliseconds);
    EXPECT_EQ(step.sleepMicroseconds, sleep);
    EXPECT_EQ(step.alignToGridAfterwards, align);
}

TEST(FramePacer, LimitSixtyWaitsOnTheGridOfItsPeriod)
{
    TFramePacer pacer;
    // The first run with the limit sets the grid and waits a whole period.
    expectStep(pacer.nextStep(kStart, true, 60), EFramePacingAction::WaitWithPreciseTimer, 15, 0, false);
    // 1,000,000 / 60 is cut down to 16,666. The timer above gets the whole milliseconds of that
    // period less one: 16 - 1 = 15.
    EXPECT_EQ(pacer.framePeriodMicroseconds(), 16666);
    EXPECT_EQ(pacer.framePacingStartMicroseconds(), kStart);
    EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), kStart);

    struct TCase
    {
        const char* name;
        qint64 sinceReference;
        EFramePacingAction action;
        int timerMilliseconds;
        qint64 sleepMicroseconds;
        bool align;
    };
    // What is left is 16,666 minus the time since the reference. From 2,000 µs upwards the timer
    // is used, for example 16,666 - 5,000 = 11,666, hence 11 - 1 = 10 ms; below that the exact
    // rest is slept.
    const TCase cases[] = {
        {"11,666 µs left: the precise timer, one millisecond short", 5000, EFramePacingAction::WaitWithPreciseTimer, 10,
         0, false},
        {"exactly 2,000 µs left: still the timer", 14666, EFramePacingAction::WaitWithPreciseTimer, 1, 0, false},
        {"1,166 µs left: sleep", 15500, EFramePacingAction::SleepThenContinue, 0, 1166, true},
        {"1 µs left: sleep", 16665, EFramePacingAction::SleepThenContinue, 0, 1, true},
        {"a whole period: go on", 16666, EFramePacingAction::Continue, 0, 0, true},
        {"late: go on", 40000, EFramePacingAction::Continue, 0, 0, true},
    };
    // One pacer serves all cases. That works because nextStep() leaves the reference alone while
    // the limit is unchanged, so no case depends on the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectStep(pacer.nextStep(kStart + c.sinceReference, true, 60), c.action, c.timerMilliseconds,
                   c.sleepMicroseconds, c.align);
        EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), kStart) << "only the alignment moves the reference";
    }
}

TEST(FramePacer, AlignmentKeepsFramesOnWholePeriodsFromTheStart)
{
    TFramePacer pacer;
    // Without a period there is no grid to align to, so the call has to leave the reference at 0.
    pacer.alignToGrid(kStart + 5);
    EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), 0) << "no grid before a limit was set";

    pacer.nextStep(kStart, true, 60);
    // The sleep ended a little late, in the second period.
    pacer.alignToGrid(kStart + 16700);
    // The reference goes to the start of the period that the time lies in, not to the time itself:
    // 16,700 holds one whole period, so the 34 µs of lateness are not carried into the next frame.
    EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), kStart + 16666);
    expectStep(pacer.nextStep(kStart + 16666 + 5000, true, 60), EFramePacingAction::WaitWithPreciseTimer, 10, 0, false);
    // A frame that came three periods late lands on the period it is in.
    pacer.alignToGrid(kStart + 4 * 16666 + 123);
    // Missed periods are skipped rather than caught up, and the remainder of 123 µs is dropped.
    EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), kStart + 4 * 16666);
}

TEST(FramePacer, PeriodsOfTheLimitReadAsAnUnsignedByte)
{
    struct TCase
    {
        const char* name;
        qint32 option;
        qint64 period; // 0: no limit
    };
    // 316 is 256 + 60 and -196 is -256 + 60, so both act as a limit of 60. Periods are cut, not
    // rounded: 1,000,000 / 255 gives 3,921.
    const TCase cases[] = {
        {"60", 60, 16666},
        {"1: one second, far from the lower clamp", 1, 1000000},
        {"200, the options page's highest", 200, 5000},
        {"255", 255, 3921},
        {"316 keeps its low byte, 60", 316, 16666},
        {"-196 keeps its low byte, 60", -196, 16666},
        {"0 is no limit", 0, 0},
        {"256 has a low byte of 0: no limit", 256, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pacer for each case, as a grid left from an earlier limit would hide that a limit
        // of 0 sets none.
        TFramePacer pacer;
        const TFramePacingStep step = pacer.nextStep(kStart, true, c.option);
        EXPECT_EQ(pacer.framePeriodMicroseconds(), c.period);
        if (c.period == 0) {
            expectStep(step, EFramePacingAction::Continue, 0, 0, false);
            EXPECT_EQ(pacer.frameRateLimit(), 0);
            EXPECT_EQ(pacer.framePacingStartMicroseconds(), 0);
        } else {
            EXPECT_EQ(step.action, EFramePacingAction::WaitWithPreciseTimer);
            // The first step waits a whole period, so the interval follows from the period alone:
            // 3,921 µs gives 3 - 1 = 2 ms.
            EXPECT_EQ(step.preciseTimerIntervalMilliseconds, c.period / 1000 - 1);
        }
    }
}

TEST(FramePacer, SwitchingTheLimitOffAndOnContinuesTheOldGrid)
{
    TFramePacer pacer;
    pacer.nextStep(kStart, true, 60);
    pacer.alignToGrid(kStart + 16700);

    // Off, or a limit without a period: every frame goes on at once and the
    // grid stays as it was.
    for (const auto& [enabled, option] : {std::pair{false, 60}, std::pair{false, 30}, std::pair{true, 512}}) {
        SCOPED_TRACE(option);
        // Only 334 µs have passed since the reference, so with the limit on this call would have
        // asked for a wait. The last pair is enabled, but 512 has a low byte of 0.
        expectStep(pacer.nextStep(kStart + 17000, enabled, option), EFramePacingAction::Continue, 0, 0, false);
        EXPECT_EQ(pacer.frameRateLimit(), 60);
        EXPECT_EQ(pacer.framePacingStartMicroseconds(), kStart);
        EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), kStart + 16666);
    }

    // On again with the same limit: measured against the old reference.
    expectStep(pacer.nextStep(kStart + 16666 + 15500, true, 60), EFramePacingAction::SleepThenContinue, 0, 1166, true);

    // A new limit restarts the grid at the time of the change.
    const qint64 change = kStart + 100000;
    // The change comes in the middle of an old period. The new one counts from the change, so a
    // full 33,333 µs is waited: 33 - 1 = 32 ms.
    expectStep(pacer.nextStep(change, true, 30), EFramePacingAction::WaitWithPreciseTimer, 32, 0, false);
    EXPECT_EQ(pacer.framePeriodMicroseconds(), 33333);
    EXPECT_EQ(pacer.framePacingStartMicroseconds(), change);
    EXPECT_EQ(pacer.framePacingReferenceMicroseconds(), change);
}

TEST(FramePacer, AClockThatWentBackWaitsAtMostOnePeriod)
{
    TFramePacer pacer;
    pacer.nextStep(kStart, true, 1);
    // Measured plainly, five seconds back plus a period of one second would leave six seconds to
    // wait. The rest is capped at one period, which gives 1,000 - 1 = 999 ms.
    expectStep(pacer.nextStep(kStart - 5000000, true, 1), EFramePacingAction::WaitWithPreciseTimer, 999, 0, false);
}

// Frame timing ------------------------------------------------------------------

class TRecordingUploader : public ::shared::TJsonDocumentUploaderBase
{
public:
    TRecordingUploader()
        : TJsonDocumentUploaderBase(nullptr, nullptr)
    {
    }
    // Keeps the document in memory in place of sending it and ignores the address, which is why
    // the test can pass an empty one.
    void upload(const QUrl&, const QJsonDocument& document) override { reports.push_back(document.object()); }

    std::vector<QJsonObject> reports;
};

TEST(FrameTiming, MeanOfTheLastTenFramesFromStartToSwap)
{
    auto clock = orvan::testsupport::TSettableClockService::atMicroseconds(1700000000000000);
    // The timing object and the sliding counter must read the same clock, or moving it would not
    // reach both.
    TFrameTiming timing(clock, std::make_shared<systemsurvey::TSlidingFPSCounter>(clock, 1000));
    EXPECT_EQ(timing.meanFrameDurationMicroseconds(), 0);

    // A slow first frame, then ten of 2.5 ms: the slow one has left the ring.
    const std::vector<qint64> durationsMicroseconds = {90000, 2500, 2500, 2500, 2500, 2500,
                                                       2500,  2500, 2500, 2500, 2500};
    // Only the time between start and stop counts. The 10 ms added after each stop lie between two
    // frames and must not show up in the mean.
    for (std::size_t i = 0; i < durationsMicroseconds.size(); ++i) {
        timing.startFrame(nullptr, nullptr);
        clock->setMicroseconds(clock->getMicroseconds() + durationsMicroseconds[i]);
        timing.stopFrame();
        if (i == 1) {
            // Until ten frames are there, the sum is divided by the number of frames so far: two
            // frames give 46,250.
            EXPECT_EQ(timing.meanFrameDurationMicroseconds(), (90000 + 2500) / 2);
        }
        clock->advance(10);
    }
    EXPECT_EQ(timing.meanFrameDurationMicroseconds(), 2500);
    // A swap without a started frame adds nothing.
    timing.stopFrame();
    EXPECT_EQ(timing.meanFrameDurationMicroseconds(), 2500);
}

TEST(FrameTiming, EachFrameReachesTheCountersAndTheSpikeLogger)
{
    auto clock = orvan::testsupport::TSettableClockService::atMicroseconds(1700000000000000);
    auto sliding = std::make_shared<systemsurvey::TSlidingFPSCounter>(clock, 1000);
    TFrameTiming timing(clock, sliding);
    systemsurvey::TFPSCounter historyCounter(clock);
    auto uploader = std::make_shared<TRecordingUploader>();
    orvan::game::FPSDropsLogger spikeLogger(QUrl(), std::make_shared<orvan::config::TClientOptions>(),
                                            QStringLiteral("OpenGL"), clock, uploader);
    // Moves past the logger's silent start before the first frame.
    clock->advance(orvan::game::FPSDropsLogger::kSilentStartMilliseconds);

    // The logger learns each frame's length from the sliding counter: one
    // frame of 400 ms among frames of 16 ms.
    auto frame = [&](qint64 milliseconds) {
        clock->advance(milliseconds);
        timing.startFrame(&historyCounter, &spikeLogger);
    };
    // A frame's length here is the distance between two starts, as stopFrame() is not called. 200
    // + 1 + 99 frames make the 300 checked below.
    for (int i = 0; i < 200; ++i)
        frame(16);
    frame(400);
    for (int i = 0; i < 99; ++i)
        frame(16);

    // The long frame must yield exactly one report, while the sliding counter has already moved on
    // to the last short frame.
    EXPECT_EQ(historyCounter.frameCount(), 300u);
    EXPECT_EQ(sliding->lastFrameDuration(), 16);
    ASSERT_EQ(uploader->reports.size(), 1u);
    EXPECT_EQ(uploader->reports.front().value("durationOfSpike").toInt(), 400);
}

} // namespace
