#include "soundtestsupport.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvan::sound {
namespace {

using test::TEngine;

template <typename T>
const T* playableAs(const TSoundManager& manager, TSoundEffectID id)
{
    const auto* pEntry = manager.entry(id);
    return pEntry ? std::get_if<T>(&pEntry->playableData) : nullptr;
}

bool playableStateIs(const TSoundManager& manager, TSoundEffectID id, ESoundDataState state)
{
    const auto* pState = playableAs<ESoundDataState>(manager, id);
    return pState && *pState == state;
}

// Every generated file decodes to the manifest's rate and sample count: WAV,
// Ogg Vorbis and FLAC alike; the cut file ends Unavailable.
TEST(SoundManagerTest, GeneratedFilesDecodeAsTheManifestSays)
{
    TEngine engine;
    engine.deliverAll();
    const QJsonObject manifest = test::soundManifest();
    const int rate = manifest.value("tone_rate").toInt();
    const QJsonObject tones = manifest.value("tones").toObject();
    QStringList formats;
    for (const QString& name : engine.requested) {
        const TSoundEffectID id = engine.pMetadata->getSoundIDByFileName(name);
        auto sound = engine.pManager->getPlayableSound(id);
        ASSERT_TRUE(sound) << name.toStdString();
        engine.waitForDecoding();
        if (name == "cut_effect.ogg") {
            EXPECT_FALSE(sound->isPlayable());
            EXPECT_TRUE(playableStateIs(*engine.pManager, id, ESoundDataState::Unavailable));
            continue;
        }
        ASSERT_TRUE(sound->isPlayable()) << name.toStdString();
        const double seconds = tones.value(name).toObject().value("seconds").toDouble();
        const auto expected = static_cast<std::uint64_t>(std::llround(rate * seconds));
        if (const auto* pBuffer = playableAs<sf::SoundBuffer>(*engine.pManager, id)) {
            EXPECT_EQ(pBuffer->getSampleRate(), static_cast<unsigned>(rate)) << name.toStdString();
            EXPECT_EQ(pBuffer->getSampleCount(), expected) << name.toStdString();
        } else {
            const auto* pBytes = playableAs<QByteArray>(*engine.pManager, id);
            ASSERT_TRUE(pBytes) << name.toStdString();
            sf::SoundBuffer decoded;
            ASSERT_TRUE(decoded.loadFromMemory(pBytes->constData(), static_cast<std::size_t>(pBytes->size())));
            EXPECT_EQ(decoded.getSampleRate(), static_cast<unsigned>(rate));
            EXPECT_EQ(decoded.getSampleCount(), expected) << name.toStdString();
        }
        formats << name.section('.', -1);
    }
    formats.removeDuplicates();
    formats.sort();
    EXPECT_EQ(formats, QStringList({"flac", "ogg", "wav"}));
}

TEST(SoundManagerTest, UnknownSoundsAndUnknownFiles)
{
    TEngine engine;
    EXPECT_FALSE(engine.pManager->getPlayableSound(999));
    QSignalSpy changed(engine.pManager.get(), &TSoundManager::playableSoundsChanged);
    engine.pManager->onSoundAssetLoaded("nothing.wav", test::soundFile("ui_2774.wav"));
    engine.pManager->addPlayableSoundData(999, ESoundDataState::Unavailable);
    EXPECT_EQ(changed.count(), 0);
}

// Load mode 2: the file is decoded on a worker as it arrives; the samples
// replace the loading state and are announced, so the pool retries.
TEST(SoundManagerTest, AnEffectIsDecodedOnArrivalAndAnnounced)
{
    TEngine engine;
    const TSoundEffectID uiSound = 2;
    const QString name = engine.pMetadata->findSound(uiSound)->fileName;
    ASSERT_EQ(engine.pMetadata->findSound(uiSound)->loadMode, DecodeOnArrival);
    QSignalSpy changed(engine.pManager.get(), &TSoundManager::playableSoundsChanged);
    engine.pManager->onSoundAssetLoaded(name, test::soundFile(name));
    const auto* pState = std::get_if<ESoundDataState>(&engine.pManager->entry(uiSound)->sourceData);
    ASSERT_TRUE(pState);
    EXPECT_EQ(*pState, ESoundDataState::Loading);
    EXPECT_EQ(changed.count(), 0); // nothing is announced at arrival
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }, 20000));
    EXPECT_TRUE(std::holds_alternative<TRawSoundSamples>(engine.pManager->entry(uiSound)->sourceData));
}

// Load mode 0: the file on disk. A missing file is handed out, not playable.
TEST(SoundManagerTest, OnDemandFileThatIsMissing)
{
    TEngine engine;
    const auto sound = engine.pManager->getPlayableSound(91); // unused_without_file.wav
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->info().loadMode, OnDemandFromFile);
    EXPECT_TRUE(playableAs<QFileInfo>(*engine.pManager, 91));
    EXPECT_FALSE(sound->isPlayable());
}

// A sound asked for before its file arrived stays silent until evicted,
// then converts what arrived.
TEST(SoundManagerTest, EarlyRequestStaysUnavailableUntilEvicted)
{
    TEngine engine;
    const TSoundEffectID forestLoop = 30; // compressed, streamed from memory
    engine.pManager->updateWithTimestamp(1000);
    {
        const auto early = engine.pManager->getPlayableSound(forestLoop);
        EXPECT_FALSE(early->isPlayable());
    }
    engine.deliverAll();
    EXPECT_FALSE(engine.pManager->getPlayableSound(forestLoop)->isPlayable());
    engine.pManager->updateWithTimestamp(61999); // threshold 1: last use 1 is not below it
    EXPECT_TRUE(playableStateIs(*engine.pManager, forestLoop, ESoundDataState::Unavailable));
    engine.pManager->updateWithTimestamp(62000);
    EXPECT_TRUE(playableStateIs(*engine.pManager, forestLoop, ESoundDataState::NotLoaded));
    EXPECT_TRUE(engine.pManager->getPlayableSound(forestLoop)->isPlayable());
}

TEST(SoundManagerTest, TokensKeepDataAndCachingCountsFromLastHandOut)
{
    TEngine engine;
    engine.deliverAll();
    const TSoundEffectID uiSound = 2; // decoded on arrival: a buffer built at once
    engine.pManager->updateWithTimestamp(5000);
    auto first = engine.pManager->getPlayableSound(uiSound);
    auto second = engine.pManager->getPlayableSound(uiSound);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(engine.pManager->entry(uiSound)->registrations.size(), 2U);
    EXPECT_NE(engine.pManager->entry(uiSound)->registrations[0], engine.pManager->entry(uiSound)->registrations[1]);
    ASSERT_TRUE(playableAs<sf::SoundBuffer>(*engine.pManager, uiSound));

    // A token moved elsewhere and destroyed at its old place leaves one registration.
    std::optional<TPlayableSound> moved = std::move(*first);
    first.reset();
    EXPECT_EQ(engine.pManager->entry(uiSound)->registrations.size(), 2U);

    // Held past the caching time: kept while in use, evicted at the first
    // clean-up after release.
    engine.pManager->updateWithTimestamp(100000);
    EXPECT_TRUE(playableAs<sf::SoundBuffer>(*engine.pManager, uiSound));
    moved.reset();
    second.reset();
    engine.pManager->updateWithTimestamp(100500); // same second: no clean-up
    EXPECT_TRUE(playableAs<sf::SoundBuffer>(*engine.pManager, uiSound));
    engine.pManager->updateWithTimestamp(101000);
    EXPECT_TRUE(playableStateIs(*engine.pManager, uiSound, ESoundDataState::NotLoaded));
    // The raw samples stay: the next hand-out rebuilds the buffer at once.
    EXPECT_TRUE(std::holds_alternative<TRawSoundSamples>(engine.pManager->entry(uiSound)->sourceData));
    EXPECT_TRUE(engine.pManager->getPlayableSound(uiSound)->isPlayable());
    EXPECT_TRUE(playableAs<sf::SoundBuffer>(*engine.pManager, uiSound));
}

TEST(SoundManagerTest, ConversionSteps)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(test::readFile(test::assetsDir() + "/sounds/ui_2774.wav"));
    file.close();
    const auto toBuffer =
        TSoundDecompressorThreadpool::convertToPlayableSoundData(QFileInfo(path), ESoundDataType::SoundBuffer);
    EXPECT_TRUE(std::holds_alternative<sf::SoundBuffer>(toBuffer));
    const auto toRaw =
        TSoundDecompressorThreadpool::convertToPlayableSoundData(QFileInfo(path), ESoundDataType::RawSamples);
    EXPECT_TRUE(std::holds_alternative<ESoundDataState>(toRaw)); // raw samples are never playable
    const auto garbage =
        TSoundDecompressorThreadpool::convertToSoundData(QByteArray("not a sound"), ESoundDataType::RawSamples);
    EXPECT_EQ(std::get<ESoundDataState>(garbage), ESoundDataState::Unavailable);
    const auto missing = TSoundDecompressorThreadpool::convertToSoundData(QFileInfo(dir.filePath("none.wav")),
                                                                          ESoundDataType::CompressedData);
    EXPECT_EQ(std::get<ESoundDataState>(missing), ESoundDataState::Unavailable);
}

// Decoding jobs on several threads make the audio library report at once:
// its messages reach our log whole, and writing them never hangs.
TEST(SoundManagerTest, AudioLibraryMessagesFromManyThreadsArriveWhole)
{
    TEngine engine;
    static std::mutex s_Mutex;
    static QStringList s_Lines;
    s_Lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("sound.warning=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (qstrcmp(context.category, "sound") == 0) {
                const std::lock_guard<std::mutex> lock(s_Mutex);
                s_Lines << text;
            }
        });
    std::vector<std::thread> writers;
    for (int thread = 0; thread < 8; ++thread)
        writers.emplace_back([thread] {
            for (int i = 0; i < 200; ++i)
                sf::err() << ("message " + std::to_string(thread) + " " + std::to_string(i) + "\n");
        });
    for (auto& writer : writers)
        writer.join();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    ASSERT_EQ(s_Lines.size(), 8 * 200);
    const QRegularExpression line(QStringLiteral("^Audio library: message [0-7] [0-9]+$"));
    for (const QString& text : s_Lines)
        EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
}

} // namespace
} // namespace orvan::sound
