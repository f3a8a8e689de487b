// Cached sound data for every sound of the catalogue: the source form (file,
// bytes, samples) and the playable form (file, bytes, sound buffer), usage
// tokens while a sound is in use, and eviction after the caching time.
// Conversions that cannot be done at once run on Qt's global thread pool.
#pragma once

#include "shared/timeunits/timeunits.h"
#include "sound/soundmetadatamanager.h"

#include <QByteArray>
#include <QException>
#include <QFileInfo>
#include <QHash>
#include <QObject>

#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvan::assets {
class TAssetFileSystemHelper;
}
namespace shared {
class TReadOnlyMemoryBlob;
}

namespace orvan::sound {

struct TRawSoundSamples
{
    std::vector<std::int16_t> samples;
    std::uint32_t channelCount = 0;
    std::uint32_t sampleRate = 0;
};

enum class ESoundDataState : int {
    NotLoaded = 0,
    Loading = 1,
    Unavailable = 2,
};

using TSoundData = std::variant<QFileInfo, QByteArray, TRawSoundSamples, ESoundDataState>;
using TPlayableSoundData = std::variant<QFileInfo, QByteArray, sf::SoundBuffer, ESoundDataState>;

// A failure of a conversion job, carried from the worker to the GUI thread.
class TSoundConcurrentException : public QException
{
public:
    explicit TSoundConcurrentException(const std::exception& error);
    void raise() const override;
    TSoundConcurrentException* clone() const override;
    const char* what() const noexcept override;

private:
    std::string m_What;
};

struct TSoundCacheEntry
{
    TSoundEffectID id = 0;
    TSoundData sourceData = ESoundDataState::NotLoaded;
    TPlayableSoundData playableData = ESoundDataState::NotLoaded;
    std::int64_t lastUseSecond = 0;
    std::vector<int> registrations;
};

// What the sound manager hands out: a usage registration in the cache entry
// (move-only) and a copy of the sound's catalogue record.
class TPlayableSound
{
public:
    TPlayableSound() = default;
    TPlayableSound(std::shared_ptr<TSoundCacheEntry> pEntry, int usage, TSoundInfo info);
    TPlayableSound(TPlayableSound&& other) noexcept;
    TPlayableSound& operator=(TPlayableSound&& other) noexcept;
    TPlayableSound(const TPlayableSound&) = delete;
    TPlayableSound& operator=(const TPlayableSound&) = delete;
    ~TPlayableSound();

    bool isPlayable() const;
    TSoundInfo soundInfo() const { return m_Info; }
    const TSoundInfo& info() const { return m_Info; }
    const TPlayableSoundData* playableData() const;
    bool isLoading() const;
    void reset();

private:
    std::shared_ptr<TSoundCacheEntry> m_pEntry;
    int m_Usage = 0;
    TSoundInfo m_Info;
};

class TSoundDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void startConvertingToPlayableSoundData(TSoundEffectID id, TSoundData source, ESoundDataType target);
    virtual void startConvertingSoundData(TSoundEffectID id, TSoundData source, ESoundDataType target);

    TPlayableSoundData getPlayableSoundData(TSoundEffectID id, const TSoundData& source, ESoundDataType target);
    TSoundData getSoundData(TSoundEffectID id, const TSoundData& source, ESoundDataType target);

    // The worker operations; any thread.
    static TPlayableSoundData convertToPlayableSoundData(const TSoundData& source, ESoundDataType target);
    static TSoundData convertToSoundData(const TSoundData& source, ESoundDataType target);

signals:
    void convertingToPlayableSoundDataFinished(orvan::sound::TSoundEffectID SoundID,
                                               orvan::sound::TPlayableSoundData PlayableSoundData);
    void convertingSoundDataFinished(orvan::sound::TSoundEffectID SoundID, orvan::sound::TSoundData ProcessedSoundData);
};

class TSoundManager : public QObject
{
    Q_OBJECT

public:
    TSoundManager(std::shared_ptr<TSoundMetadataManager> pMetadata,
                  std::shared_ptr<assets::TAssetFileSystemHelper> pFileLocator, std::int64_t cachingTimeSeconds);
    ~TSoundManager() override;

    std::optional<TPlayableSound> getPlayableSound(TSoundEffectID id);
    void onSoundAssetLoaded(const QString& fileName, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);

    // For tests and log texts.
    const TSoundCacheEntry* entry(TSoundEffectID id) const;
    TSoundDecompressorThreadpool& decompressor() { return *m_pDecompressor; }

signals:
    void playableSoundsChanged();

public slots:
    void onSoundMetadataChanged();
    void onPreprocessingSoundDataFinished(orvan::sound::TSoundEffectID SoundID, orvan::sound::TSoundData SoundData);
    void addPlayableSoundData(orvan::sound::TSoundEffectID SoundID, orvan::sound::TPlayableSoundData PlayableSoundData);
    void cleanupCache();
    void updateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds);

private:
    std::shared_ptr<TSoundMetadataManager> m_pMetadata;
    std::shared_ptr<assets::TAssetFileSystemHelper> m_pFileLocator;
    QHash<TSoundEffectID, std::shared_ptr<TSoundCacheEntry>> m_Entries;
    std::unique_ptr<TSoundDecompressorThreadpool> m_pDecompressor;
    std::int64_t m_CachingTime;
    ::shared::TMilliseconds m_Now = 0;
    std::int64_t m_LastCleanupSecond = 0;
};

} // namespace orvan::sound

Q_DECLARE_METATYPE(orvan::sound::TSoundData)
Q_DECLARE_METATYPE(orvan::sound::TPlayableSoundData)
