// Sound benchmarks over OpenAL Soft's null driver (set before the audio
// library starts). Figures: frame_ns and the bare loop's loop_ns with their
// ratio and allocs_per_frame; decode_ns against sfml_ns for the Ogg track.
#include "common/allocationcounter.h"

#include "config/clientoptions.h"
#include "protobuf/assets/sounds.pb.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sound/soundcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

using namespace orvan::sound;

// The initialiser runs with the other namespace-scope objects, ahead of any benchmark body. The
// last argument of 1 replaces a driver already named in the environment.
const bool g_NullDriver = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);
    return true;
}();

// A file that cannot be opened yields an empty array and no error, so callers notice it only when
// the bytes fail to decode. The path is joined from literals, so ORVAN_ASSETS_SMALL_DIR has to be
// a quoted string.
QByteArray soundFile(const QString& name)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sounds/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shared by the provider, the catalogue and the benchmark, whose ids must line up: for index i the
// appearance type is 100 + i, the looping sound 10 + i and the object stream 1 + i.
constexpr int objectStreams = 20;

// Objects of every counted type at distance 2.
class TCountingRenderProvider : public orvan::worldmap::TWorldMapRenderProvider
{
public:
    TCountingRenderProvider()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        , m_Table(65535)
    {
        // The first index is the appearance type and the second the distance. Each type shows 3
        // objects, against the count of 1 that its sound effect in benchCatalogue asks for.
        for (int i = 0; i < objectStreams; ++i)
            m_Table[100 + i][2] = 3;
    }
    const orvan::worldmap::TAppearanceDistanceTable& appearanceDistanceTable() const override { return m_Table; }

private:
    orvan::worldmap::TAppearanceDistanceTable m_Table;
};

// Builds the metadata in serialized form, so that it goes in through readSoundsAsset like a
// catalogue read from disk. Sounds, numeric effects, ambience streams, music templates and object
// streams are each numbered separately, so sound 1, stream 1 and template 1 do not clash.
QByteArray benchCatalogue()
{
    orvan::protobuf::sound::Sounds catalogue;
    const auto sound = [&](quint32 id, const char* name) {
        auto* pSound = catalogue.add_sound();
        pSound->set_id(id);
        pSound->set_filename(name);
    };
    sound(1, "town_theme.ogg");
    sound(2, "title_theme.wav");
    sound(3, "forest_loop.wav");
    sound(4, "bird_call.wav");
    sound(5, "shot.wav");
    // Twenty separate names, loop_0.wav to loop_19.wav, give twenty separate sounds with ids 10 to
    // 29, although sourceFileOf feeds them all from one file.
    for (int i = 0; i < objectStreams; ++i)
        sound(10 + i, qPrintable(QStringLiteral("loop_%1.wav").arg(i)));
    auto* pBird = catalogue.add_numeric_sound_effect();
    pBird->set_id(100);
    pBird->set_numeric_sound_type(orvan::protobuf::sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM);
    pBird->mutable_simple_sound_effect()->set_sound_id(4);
    auto* pShot = catalogue.add_numeric_sound_effect();
    pShot->set_id(101);
    pShot->set_numeric_sound_type(orvan::protobuf::sound::NUMERIC_SOUND_TYPE_UI);
    pShot->mutable_simple_sound_effect()->set_sound_id(5);
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    pStream->set_looping_sound_id(3);
    auto* pDelayed = pStream->add_delayed_effects();
    pDelayed->set_numeric_sound_effect_id(100);
    // The simulated clock covers only about 1.2 s in the whole benchmark, from 1000 to 2200 ms,
    // against these 600 s.
    pDelayed->set_delay_seconds(600);
    // Template and sound share the id: 1 is the town theme as ordinary music, 2 the title theme.
    for (quint32 id : {1, 2}) {
        auto* pMusic = catalogue.add_music_template();
        pMusic->set_id(id);
        pMusic->set_sound_id(id);
        pMusic->set_music_type(id == 1 ? orvan::protobuf::sound::MUSIC_TYPE_MUSIC
                                       : orvan::protobuf::sound::MUSIC_TYPE_MUSIC_TITLE);
    }
    for (int i = 0; i < objectStreams; ++i) {
        auto* pObjects = catalogue.add_ambience_object_stream();
        pObjects->set_id(1 + i);
        pObjects->add_counted_appearance_types(100 + i);
        auto* pCount = pObjects->add_sound_effects();
        pCount->set_count(1);
        pCount->set_looping_sound_id(10 + i);
    }
    // The message is binary and may hold zero bytes, so the length is passed explicitly.
    const std::string bytes = catalogue.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// Maps a catalogue name to the file on disk that supplies its audio; names without a special case
// are files of their own.
QString sourceFileOf(const QString& name)
{
    if (name.startsWith(QLatin1String("loop_")))
        return QStringLiteral("water_loop.wav");
    if (name == QLatin1String("shot.wav"))
        return QStringLiteral("fountain.wav"); // 3 s, looped: it plays through the benchmark
    return name;
}

// Fills the player pool with music, ambience, object loops and shots, then times single frames of
// that steady load against a bare loop over the same players.
void BM_SoundFrame(benchmark::State& state)
{
    setSoundEngineInitialized(true);
    ::shared::TRandomNumberGenerator::instance()->seed(1);
    auto pOptions = std::make_shared<orvan::config::TClientOptions>();
    auto pConfiguration = std::make_shared<TSoundConfiguration>(TSoundSettingsRecord{}, pOptions);
    auto pMetadata = std::make_shared<TSoundMetadataManager>();
    auto pManager = std::make_shared<TSoundManager>(pMetadata, nullptr, 60);
    auto pPool = std::make_shared<TSoundPlayerManager>(64);
    // The signal chain from metadata to manager to pool has to stand before readSoundsAsset runs,
    // because a signal reaches only the slots connected when it is emitted.
    QObject::connect(pMetadata.get(), &TSoundMetadataManager::metadataChanged, pManager.get(),
                     &TSoundManager::onSoundMetadataChanged);
    QObject::connect(pManager.get(), &TSoundManager::playableSoundsChanged, pPool.get(),
                     &TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
    QStringList requested;
    // Only collects the names; the files are handed over once the catalogue has been read
    // completely.
    QObject::connect(pMetadata.get(), &TSoundMetadataManager::newAssetDataToLoad,
                     [&](const orvan::assets::TAsset& asset, bool) { requested << asset.getFileName(); });
    pMetadata->readSoundsAsset(benchCatalogue());
    for (const QString& name : requested)
        pManager->onSoundAssetLoaded(name,
                                     std::make_shared<::shared::TReadOnlyMemoryBlob>(soundFile(sourceFileOf(name))));
    // The object loops decode on a worker: hand each out once and wait.
    // The shot decodes on arrival; the object loops on their first hand-out.
    for (int i = 0; i < objectStreams; ++i)
        pManager->getPlayableSound(static_cast<TSoundEffectID>(10 + i));
    // processEvents delivers results that the worker queued for this thread. The wait watches the
    // last loop handed out (sound 29) and the shot, and gives up after 2000 rounds of 5 ms, about
    // 10 s.
    for (int spin = 0; spin < 2000; ++spin) {
        QCoreApplication::processEvents();
        const auto* pEntry = pManager->entry(10 + objectStreams - 1);
        const auto* pShot = pManager->entry(5);
        if (std::holds_alternative<sf::SoundBuffer>(pEntry->playableData) &&
            std::holds_alternative<TRawSoundSamples>(pShot->sourceData))
            break;
        QThread::msleep(5);
    }

    TSoundController controller(pMetadata, pManager, pPool, pConfiguration);
    auto pRenderProvider = std::make_shared<TCountingRenderProvider>();
    TObjectSoundController objects(pRenderProvider, pMetadata);
    QObject::connect(&objects, &TObjectSoundController::ambienceObjectStreamCountChanged, &controller,
                     &TSoundController::onAmbienceObjectStreamCountChanged);

    ::shared::TMilliseconds now = 1000;
    controller.updateWithTimestamp(now);
    // Music crossfading from the title to the town theme.
    auto& line = controller.music().musicPlayer();
    // The title starts first and gets 1000 ms before the town theme is requested over it. The
    // measured frames then advance 1 ms each, so all 200 fall within 200 ms of the second start.
    line.requestSound(std::move(*pManager->getPlayableSound(2)));
    line.startRequestedSound();
    line.updateWithTimestamp(now += 1000);
    line.requestSound(std::move(*pManager->getPlayableSound(1)));
    line.startRequestedSound();
    // The ambience stream and the object streams.
    orvan::protobuf::protocol::GameserverMessageSoundTrigger trigger;
    trigger.set_trigger_type(orvan::protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    trigger.set_ambience_stream_id(1);
    controller.handleSoundTrigger(trigger);
    // Reports the object counts to the controller through the connection above. This comes before
    // the shots, which would otherwise take the players the object loops need.
    objects.updateObjectCounts();
    // Single shots on every player left.
    TSingleShotSoundRequest shot;
    shot.soundId = 5;
    // Ends when the pool has no free player or when a request is refused with an empty token.
    while (pPool->getNumberOfFreePlayers() > 0) {
        auto token = controller.playSingleShotSound(shot);
        if (!token)
            break;
        // Looping keeps the shot from running out and freeing its player in mid-measurement. It
        // must be set before the token is moved into the controller.
        token->player()->setLooping(true);
        controller.keepSingleShotPlayer(std::move(*token));
    }

    // Start values in seconds, far above any real frame, so the first measurement replaces them.
    // The minimum is kept because interruptions by other processes only ever add time.
    double frameBest = 1e9;
    double loopBest = 1e9;
    std::size_t allocations = 0;
    std::size_t frames = 0;
    std::uint64_t sink = 0;
    for (auto _ : state) {
        now += 1;
        // Read outside the timed span, and again before the bare loop, so that loop's allocations
        // are not counted.
        const std::size_t before = orvan::bench::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        controller.updateWithTimestamp(now);
        objects.updateObjectCounts();
        const auto middle = std::chrono::steady_clock::now();
        allocations += orvan::bench::allocationCount() - before;
        // The least a frame could do: read one field and query the source status of every player,
        // borrowed or not. Summing into sink, which is used after the loop, stops the compiler
        // from dropping the work.
        for (std::size_t i = 0; i < pPool->size(); ++i) {
            const TSoundPlayer* pPlayer = pPool->playerAt(i);
            sink += pPlayer->modifiers.fade + static_cast<int>(pPlayer->soundSource().getStatus());
        }
        const auto end = std::chrono::steady_clock::now();
        ++frames;
        const double frameSeconds = std::chrono::duration<double>(middle - start).count();
        const double loopSeconds = std::chrono::duration<double>(end - middle).count();
        frameBest = std::min(frameBest, frameSeconds);
        loopBest = std::min(loopBest, loopSeconds);
        // Only the frame is reported as iteration time; the bare loop shows up in the counters
        // alone.
        state.SetIterationTime(frameSeconds);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["borrowed"] = static_cast<double>(pPool->size() - pPool->getNumberOfFreePlayers());
    state.counters["frame_ns"] = frameBest * 1e9;
    state.counters["loop_ns"] = loopBest * 1e9;
    // Compares the two minima, which may come from different iterations: a 2000 ns frame over a
    // 500 ns loop gives 4.
    state.counters["ratio"] = frameBest / loopBest;
    // A mean over all frames, not a best case, so rare allocations still show: 10 in 200 frames
    // give 0.05.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
// The fixed count spares the trial runs that would repeat the slow setup, and bounds how far the
// simulated clock moves.
BENCHMARK(BM_SoundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// Decodes the same in-memory bytes with both decoders in each iteration; the file is read once,
// outside the timing.
void BM_DecodeOgg(benchmark::State& state)
{
    const QByteArray bytes = soundFile(QStringLiteral("town_theme.ogg"));
    double decodeBest = 1e9;
    double sfmlBest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const TSoundData raw = TSoundDecompressorThreadpool::convertToSoundData(bytes, ESoundDataType::RawSamples);
        const auto middle = std::chrono::steady_clock::now();
        sf::SoundBuffer buffer;
        const bool loaded = buffer.loadFromMemory(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const auto end = std::chrono::steady_clock::now();
        // Checked after the last clock reading, so it costs neither side time. A failure on either
        // side ends the benchmark with an error instead of figures for a decode that did not
        // happen.
        if (!std::holds_alternative<TRawSoundSamples>(raw) || !loaded) {
            state.SkipWithError("the generated Ogg track did not decode");
            return;
        }
        const double decodeSeconds = std::chrono::duration<double>(middle - start).count();
        decodeBest = std::min(decodeBest, decodeSeconds);
        sfmlBest = std::min(sfmlBest, std::chrono::duration<double>(end - middle).count());
        state.SetIterationTime(decodeSeconds);
    }
    state.counters["decode_ns"] = decodeBest * 1e9;
    state.counters["sfml_ns"] = sfmlBest * 1e9;
    // Below 1 means convertToSoundData was faster than SFML's own loader.
    state.counters["ratio"] = decodeBest / sfmlBest;
}
BENCHMARK(BM_DecodeOgg)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);

} // namespace
