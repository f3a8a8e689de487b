// What the sound services put out, captured by OpenAL Soft's wave back end:
// the title music on the start screen, then a server trigger's effect. The
// test command runs this file in a process of its own with ALSOFT_CONF
// naming the back end and the file (the driver is chosen once per process);
// elsewhere it is skipped.
#include "sound/soundcontroller.h"

#include "input/dialoggameactions.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "soundtestsupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace orvan::sound {
namespace {

double goertzel(const std::vector<double>& samples, double rate, double frequency)
{
    const double k = 2.0 * std::cos(2.0 * M_PI * frequency / rate);
    double s1 = 0;
    double s2 = 0;
    for (const double x : samples) {
        const double s0 = x + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The left channel of the captured 16-bit stereo mix from the data chunk on;
// the writer fills the chunk's size in only when it closes.
std::vector<double> capturedSamples(const QString& path, std::size_t from, std::size_t count)
{
    const QByteArray bytes = test::readFile(path);
    const int data = bytes.indexOf("data");
    std::vector<double> samples;
    if (data < 0)
        return samples;
    const auto* pFrames = reinterpret_cast<const qint16*>(bytes.constData() + data + 8);
    const std::size_t frames = static_cast<std::size_t>(bytes.size() - data - 8) / 4;
    for (std::size_t i = from; i < std::min(frames, from + count); ++i)
        samples.push_back(pFrames[2 * i]);
    return samples;
}

std::size_t capturedFrames(const QString& path)
{
    return static_cast<std::size_t>(std::max<qint64>(0, QFileInfo(path).size() - 80)) / 4;
}

TEST(SoundCaptureTest, TitleMusicThenTheTriggersEffect)
{
    const QString path = QString::fromLocal8Bit(qgetenv("ORVAN_SOUND_CAPTURE"));
    if (path.isEmpty())
        GTEST_SKIP() << "runs under the wave back end";
    constexpr double rate = 44100;
    const QJsonObject tones = test::soundManifest().value("tones").toObject();
    const double title = tones.value("title_theme.wav").toObject().value("frequency").toDouble();
    const double effect = tones.value("fire_burst.flac").toObject().value("frequency").toDouble();
    std::vector<double> frequencies;
    for (const QString& name : tones.keys())
        frequencies.push_back(tones.value(name).toObject().value("frequency").toDouble());
    const auto loudest = [&](const std::vector<double>& samples) {
        return *std::max_element(frequencies.begin(), frequencies.end(), [&](double a, double b) {
            return goertzel(samples, rate, a) < goertzel(samples, rate, b);
        });
    };

    ::shared::TRandomNumberGenerator::instance()->seed(3);
    test::TEngine engine;
    engine.deliverAll();
    auto pOptions = std::make_shared<config::TClientOptions>();
    pOptions->setIntOption(config::soundMusicVolume, 100);
    auto pConfiguration = std::make_shared<TSoundConfiguration>(TSoundSettingsRecord{}, pOptions);
    TSoundController controller(engine.pMetadata, engine.pManager, engine.pPool, pConfiguration);

    // The start screen: the title template, queued and started by two frames.
    // Fake frame times far apart skip the fade-in.
    controller.handleGameAction(
        std::make_shared<input::TGameActionSoundTrigger>(TSoundTriggerData(TGameWindowState{true})));
    controller.updateWithTimestamp(1000);
    controller.updateWithTimestamp(2000);
    controller.updateWithTimestamp(5000);
    ASSERT_TRUE(controller.music().musicPlayer().isPlaying());
    const std::size_t titleFrom = capturedFrames(path) + 4410;
    ASSERT_TRUE(QTest::qWaitFor([&] { return capturedFrames(path) > titleFrom + 8820; }, 20000));
    EXPECT_EQ(loudest(capturedSamples(path, titleFrom, 8820)), title);

    // The title stops at once; the server's numeric sound plays.
    controller.music().stopMusic(true);
    controller.updateWithTimestamp(6000);
    const std::size_t effectFrom = capturedFrames(path);
    protobuf::protocol::GameserverMessageSoundTrigger trigger;
    trigger.set_trigger_type(protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND);
    trigger.set_numeric_sound_id(101);
    controller.handleSoundTrigger(trigger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capturedFrames(path) > effectFrom + 22050; }, 20000));
    const auto afterTrigger = capturedSamples(path, effectFrom, 22050);
    EXPECT_GT(goertzel(afterTrigger, rate, effect), 100 * goertzel(afterTrigger, rate, title));
    EXPECT_EQ(loudest(afterTrigger), effect);
}

} // namespace
} // namespace orvan::sound
