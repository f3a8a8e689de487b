// The sound mix at the world entry: ambience and music.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, TheMixHoldsTheAmbienceOfTheWorldEntry)
{
    ASSERT_GT(toneFrequency(worldEntryAmbienceTone), 0.0);
    const QList<QJsonObject> entries = gameEvents(QStringLiteral("world_entered"));
    ASSERT_FALSE(entries.isEmpty());
    const qint64 entered = wallClockOf(entries.first());
    std::vector<double> samples;
    EXPECT_TRUE(waitFor([&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        samples = capturedSamples(std::max(entered + 3000, now - 500), now);
        return dominates(samples, worldEntryAmbienceTone, titleTone);
    })) << toneLevels(samples);
}

TEST_F(EndToEnd, TheMixHoldsTheMusicTheStandInTriggersAtWorldEntry)
{
    const double frequency = toneFrequency(worldEntryMusicTone);
    ASSERT_GT(frequency, 0.0);
    const QList<QJsonObject> sent = gameEvents(QStringLiteral("sound_triggers_sent"));
    ASSERT_FALSE(sent.isEmpty());
    const QJsonObject musicTrigger{{QStringLiteral("kind"), 1}, {QStringLiteral("id"), 1}};
    ASSERT_TRUE(sent.first().value(QLatin1String("triggers")).toArray().contains(musicTrigger));

    // The trigger fades the title music out (it may end sooner on its own);
    // the first track then waits its pause from the title music's end, the
    // least of its range in this run (endtoend_main.cpp), counted in whole
    // seconds, so it starts at most a second before that pause is over. Both
    // ends are read off the capture, which the client's lag behind the
    // trigger and the mapping of wall clock onto the capture leave in step;
    // the trigger only says where to look. The client starts the music from
    // its frame updates, which a loaded machine holds back by seconds: how
    // late it may come is that allowance, not the second it takes when idle.
    // What held the client longer (the whole process held still, its cores
    // busy elsewhere; or its GUI thread waiting, in the rendering's calls to
    // an X server starved on the same cores) holds the music back as long:
    // the allowance grows by each hold of more than a second after the
    // trigger, which the test's watch notes (also in the client's log), and
    // a late music names them.
    const orvan::sound::TSoundSettingsRecord settings;
    const qint64 trigger = wallClockOf(sent.first());
    const qint64 pause = qint64{settings.musicRandomDelayFirstTrackSeconds.minimum} * 1000;
    constexpr qint64 lateness = 10000;
    const auto withHolds = [trigger](qint64 allowed) {
        qint64 until = allowed;
        while (true) {
            const qint64 next = allowed + orvan::endtoend::processHeldMilliseconds(trigger, until) +
                                orvan::endtoend::guiThreadHeldMilliseconds(trigger, until);
            if (next == until)
                return until;
            until = next;
        }
    };
    qint64 latest = withHolds(trigger + settings.musicFadeDuration + pause + lateness);
    constexpr qint64 window = 500;
    constexpr qint64 step = window / 2;
    ASSERT_TRUE(waitFor([&] {
        latest = withHolds(trigger + settings.musicFadeDuration + pause + lateness);
        return capturedSamples(latest, latest + window).size() >= orvan::endtoend::soundCaptureRate * window / 1000;
    })) << "the capture does not reach the music's latest start";
    const auto holds = [&] {
        return " (held after the trigger: the whole process " +
               std::to_string(orvan::endtoend::processHeldMilliseconds(trigger, latest)) +
               " ms, the GUI thread alone " +
               std::to_string(orvan::endtoend::guiThreadHeldMilliseconds(trigger, latest)) + " ms)";
    };
    // One reading of the capture, so that all the times below share its end.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 first = trigger - 2000;
    const std::vector<double> mix = capturedSamples(first, now);
    const auto samplesAt = [&](qint64 from) {
        const auto frame = [&](qint64 time) {
            return std::clamp<qint64>((time - first) * orvan::endtoend::soundCaptureRate / 1000, 0,
                                      static_cast<qint64>(mix.size()));
        };
        return std::vector<double>(mix.begin() + frame(from), mix.begin() + frame(from + window));
    };

    // The title music plays before the trigger: its 3-second loop restarts
    // with a short gap, so it is looked for in the two seconds before. Its end
    // is the first half second after that in which it no longer outweighs the
    // music's tone, or has fallen to a hundredth of its loudest there: in the
    // quiet that follows, the ambience's leakage alone can outweigh the
    // music's tone at the title's frequency. A loop's gap can only make that
    // end, and so the earliest start allowed below, sooner.
    const double titleFrequency = toneFrequency(titleTone);
    double titleLevel = 0;
    for (qint64 from = first; from <= trigger; from += step)
        titleLevel = std::max(titleLevel, toneLevel(samplesAt(from), titleFrequency));
    const auto titlePlays = [&](qint64 from) {
        const std::vector<double> samples = samplesAt(from);
        return toneLevel(samples, titleFrequency) > titleLevel / 100 &&
               dominates(samples, titleTone, worldEntryMusicTone);
    };
    qint64 titleSeen = first;
    while (titleSeen <= trigger && !titlePlays(titleSeen))
        titleSeen += step;
    ASSERT_LE(titleSeen, trigger) << "no title music in the two seconds before the trigger: "
                                  << toneLevels(samplesAt(first));
    qint64 titleEnd = titleSeen;
    while (titleEnd <= latest && titlePlays(titleEnd))
        titleEnd += step;
    ASSERT_LE(titleEnd, withHolds(trigger + settings.musicFadeDuration + lateness))
        << "the title music plays on " << titleEnd - trigger << " ms after the trigger" << holds()
        << "; the client's music:\n"
        << musicLog();
    // The wave back end mixes behind the clock on a loaded machine and then
    // catches up in a burst, which puts what it mixed then up to a few
    // seconds early on the capture's time line: that much more is allowed.
    // A track without its pause would still come seconds too soon. After
    // the whole process was held, that burst is as long as the hold.
    constexpr qint64 captureSlack = 2500;
    const qint64 quietEnd = titleEnd - step + pause - 1000 - captureSlack;
    const qint64 earliest = quietEnd - orvan::endtoend::processHeldMilliseconds(titleEnd, latest);

    // The music's tone in the quiet after the title music, in half seconds:
    // the loops and clicks leave a little of it in any mix. What stands
    // where the whole process was held is that burst, mixed after the hold,
    // the music too if it started then: it is no quiet. With all of the
    // pause held, the title music's last seconds before the trigger, whose
    // own tone is another, give the quiet of the music's instead.
    const auto inBurst = [](qint64 from) {
        return orvan::endtoend::processHeldMilliseconds(from - captureSlack, from + window) > 0;
    };
    std::vector<double> quiet;
    for (qint64 from = titleEnd + window; from + window <= quietEnd - window; from += window) {
        if (!inBurst(from))
            quiet.push_back(toneLevel(samplesAt(from), frequency));
    }
    const bool quietUnheld = !quiet.empty();
    for (qint64 from = first; !quietUnheld && from + window <= trigger; from += window)
        quiet.push_back(toneLevel(samplesAt(from), frequency));
    ASSERT_FALSE(quiet.empty());
    std::nth_element(quiet.begin(), quiet.begin() + quiet.size() / 2, quiet.end());
    const double quietLevel = quiet[quiet.size() / 2];
    // The music plays where its tone is a hundred times the quiet's and ten
    // times the title music's, its neighbour. Looked for from the title
    // music's end, so that music come too soon shows as such.
    std::optional<qint64> start;
    for (qint64 from = titleEnd; from <= latest && !start; from += step) {
        const std::vector<double> samples = samplesAt(from);
        if (toneLevel(samples, frequency) > 100 * quietLevel && dominates(samples, worldEntryMusicTone, titleTone))
            start = from;
    }
    ASSERT_TRUE(start.has_value()) << "no music from the title music's end " << titleEnd - trigger << " to "
                                   << latest - trigger << " ms after its trigger" << holds() << "; quiet level "
                                   << quietLevel << "; the client's music:\n"
                                   << musicLog();
    EXPECT_GE(*start + window, earliest) << "the music began " << *start - titleEnd
                                         << " ms after the title music ended, " << *start - trigger
                                         << " ms after its trigger" << holds() << "; the client's music:\n"
                                         << musicLog();
}

} // namespace
} // namespace orvan::endtoend::test
