// The sound mix at the world entry: ambience and music.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

qint64 wallClockTimeOf(const QJsonObject& event)
{
    const double started = transcript().first().toObject().value(QLatin1String("time")).toDouble();
    return orvan::endtoend::standinAnnouncedAt() +
           qRound64((event.value(QLatin1String("time")).toDouble() - started) * 1000);
}

TEST_F(EndToEnd, TheMixHoldsTheAmbienceOfTheWorldEntry)
{
    ASSERT_GT(toneFrequency(worldEntryAmbienceTone), 0.0);
    const QList<QJsonObject> entries = gameEvents(QStringLiteral("world_entered"));
    ASSERT_FALSE(entries.isEmpty());
    const qint64 entered = wallClockTimeOf(entries.first());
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
    // the first track then waits its pause, the least of its range in this
    // run (endtoend_main.cpp), counted in whole seconds. It starts within a
    // second of that.
    const orvan::sound::TSoundSettingsRecord settings;
    const qint64 trigger = wallClockTimeOf(sent.first());
    const qint64 pause = qint64{settings.musicRandomDelayFirstTrackSeconds.minimum} * 1000;
    const qint64 earliest = trigger + pause - 1000;
    const qint64 latest = trigger + settings.musicFadeDuration + pause + 1000;
    constexpr qint64 window = 500;
    ASSERT_TRUE(waitFor([&] {
        return capturedSamples(latest, latest + window).size() >= orvan::endtoend::soundCaptureRate * window / 1000;
    })) << "the capture does not reach the music's latest start";

    // The music's tone in the quiet after the title music, in half seconds:
    // the loops and clicks leave a little of it in any mix.
    std::vector<double> quiet;
    for (qint64 from = trigger + settings.musicFadeDuration + window; from + window <= earliest - window;
         from += window)
        quiet.push_back(toneLevel(capturedSamples(from, from + window), frequency));
    ASSERT_FALSE(quiet.empty());
    std::nth_element(quiet.begin(), quiet.begin() + quiet.size() / 2, quiet.end());
    const double quietLevel = quiet[quiet.size() / 2];
    // The music plays where its tone is a hundred times the quiet's and ten
    // times the title music's, its neighbour.
    std::optional<qint64> start;
    for (qint64 from = earliest - 2 * window; from <= latest && !start; from += window / 2) {
        const std::vector<double> samples = capturedSamples(from, from + window);
        if (toneLevel(samples, frequency) > 100 * quietLevel && dominates(samples, worldEntryMusicTone, titleTone))
            start = from;
    }
    ASSERT_TRUE(start.has_value()) << "no music from " << earliest - trigger << " to " << latest - trigger
                                   << " ms after its trigger; quiet level " << quietLevel;
    EXPECT_GE(*start + window, earliest) << "the music began " << *start - trigger << " ms after its trigger";
}

} // namespace
} // namespace orvan::endtoend::test
