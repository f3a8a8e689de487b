// The sound catalogue: the sound files, numeric sound effects, ambience
// streams, ambience object streams and music templates, keyed by 16-bit ids;
// from each file's use, how it is loaded, held and cached.
#pragma once

#include "assets/asset.h"
#include "input/soundtriggerdata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace orvan::sound {

// The numbers name kinds of use and are not compared as ranks: when a sound has several uses, the
// one marked last counts.
enum ESoundMemoryPriority : int {
    MemoryPriorityNone = 0,
    MemoryPriorityMusic = 1,
    MemoryPriorityAmbienceStream = 2,
    MemoryPriorityAmbienceStreamEffect = 3,
    MemoryPriorityAmbienceObjectSound = 4,
    MemoryPriorityCreatureNoise = 5,
    MemoryPrioritySoundEffect = 6,
};

// OnDemandFromFile is what a sound keeps while nothing marks it; the other two modes make
// readSoundsAsset request its data.
enum ESoundLoadMode : int {
    OnDemandFromFile = 0,
    KeepCompressed = 1,
    DecodeOnArrival = 2,
};

// The form in which sound data is held or wanted. TSoundPlayer streams files and compressed bytes
// through sf::Music and plays a sound buffer through sf::Sound.
enum class ESoundDataType : int {
    File = 0,
    CompressedData = 1,
    RawSamples = 2,
    SoundBuffer = 3,
};

// EvictWhenUnused is only the initial value; applyMemoryPriorities sets the other policy on every
// sound in the table.
enum ESoundCachePolicy : int {
    EvictWhenUnused = 0,
    EvictAfterCachingTime = 1,
};

enum EMusicType : int {
    MusicTypeUnknown = 0,
    MusicTypeMusic = 1,
    MusicTypeImmediate = 2,
    MusicTypeTitle = 3,
};

// The defaults describe a sound without any known use. memoryPriority is the input from which
// applyMemoryPriorities sets loadMode and playableType, so changing it alone has no effect on
// them.
struct TSoundInfo
{
    TSoundEffectID id = 0;
    int memoryPriority = 0;
    int loadMode = 0;
    ESoundDataType playableType = ESoundDataType::File;
    int cachePolicy = 0;
    QString fileName;
    QString originalFileName;
};

struct TNumericSoundEffectInfo
{
    TSoundEffectID id = 0;
    // Both limits stay at 1.0 when the catalogue gives no random range, as do those of the volume.
    float pitchMin = 1.0F;
    float pitchMax = 1.0F;
    float volumeMin = 1.0F;
    float volumeMax = 1.0F;
    // Empty for an effect without sounds, one id for a simple effect, or the candidates of a
    // random one; soundList gives all three as a vector.
    std::variant<std::monostate, TSoundEffectID, std::vector<TSoundEffectID>> sounds;
    int numericSoundType = 0;

    std::vector<TSoundEffectID> soundList() const;
};

struct TDelayedEffect
{
    // An id in the numeric effect table; it shares its type with sound ids but must not be looked
    // up with findSound.
    TSoundEffectID numericSoundEffectId = 0;
    // Already scaled by the delay multiplier of the manager, so it must not be multiplied again.
    std::int64_t delayMilliseconds = 0;

    bool operator==(const TDelayedEffect& other) const
    {
        return numericSoundEffectId == other.numericSoundEffectId && delayMilliseconds == other.delayMilliseconds;
    }
};

struct TAmbienceStreamInfo
{
    TSoundEffectID id = 0;
    TSoundEffectID loopingSoundId = 0;
    std::vector<TDelayedEffect> delayedEffects;
};

struct TMusicTemplateInfo
{
    TSoundEffectID id = 0;
    TSoundEffectID soundId = 0;
    int musicType = 0;
};

struct TAmbienceObjectStreamInfo
{
    TSoundEffectID id = 0;
    std::vector<std::uint16_t> countedAppearanceTypes;
    // Sorted by count, with one sound per count; a count that appears twice in the catalogue keeps
    // the later sound.
    std::map<std::uint32_t, TSoundEffectID> loopingSoundByCount;
    std::uint32_t maxSoundDistance = 10;
};

class TSoundMetadataManager : public QObject
{
    Q_OBJECT

public:
    // The multiplier is applied while a catalogue is read, and the stored delays contain it.
    explicit TSoundMetadataManager(float ambienceStreamSingleSoundsDelayMultiplier = 2.0F);
    ~TSoundMetadataManager() override;

    // The asset's name only serves the log line of a catalogue that does not parse.
    virtual void readSoundsAsset(const QByteArray& bytes, const QString& assetName = QString());
    virtual void applyMemoryPriorities();
    virtual TSoundEffectID getSoundIDByFileName(const QString& fileName) const;
    virtual QString getOriginalFileName(const QString& fileName) const;
    virtual std::optional<TSoundInfo> findSoundByFileName(const QString& fileName) const;
    virtual std::optional<TSoundInfo> findSound(TSoundEffectID id) const;
    virtual std::optional<TNumericSoundEffectInfo> findNumericSoundEffect(TSoundEffectID id) const;
    virtual std::optional<TAmbienceStreamInfo> findAmbienceStream(TSoundEffectID id) const;
    virtual std::optional<TMusicTemplateInfo> findMusicTemplate(TSoundEffectID id) const;
    virtual std::optional<TMusicTemplateInfo> findTitleMusicTemplate() const;
    virtual std::optional<TAmbienceObjectStreamInfo> findAmbienceObjectStream(TSoundEffectID id) const;

    // Does nothing for an unknown id. Outside a read, applyMemoryPriorities has to follow before
    // the new priority changes how the sound is loaded.
    void setSoundMemoryPriority(TSoundEffectID id, int priority);
    QString getSoundDisplayName(TSoundEffectID id) const;
    QString getNumericSoundEffectDisplayName(TSoundEffectID id) const;

    // Every sound in table order, and the ambience object streams that the
    // object counter walks each frame.
    const std::vector<TSoundEffectID>& soundOrder() const { return m_SoundOrder; }
    const QHash<TSoundEffectID, TAmbienceObjectStreamInfo>& ambienceObjectStreams() const
    {
        // Refers to the live table, whose contents the next readSoundsAsset replaces; copy what
        // must outlast it.
        return m_AmbienceObjectStreams;
    }

signals:
    // Emitted after metadataChanged, once for each sound to be loaded, in catalogue order.
    void newAssetDataToLoad(orvan::assets::TAsset AssetToLoad, bool Prioritized);
    void metadataChanged();

private:
    float m_DelayMultiplier;
    // Holds the same ids as m_SoundOrder; both must change together, because walks over the order
    // look up each id here.
    QHash<TSoundEffectID, TSoundInfo> m_Sounds;
    // Insertion order of the sounds table, so that walks are reproducible.
    std::vector<TSoundEffectID> m_SoundOrder;
    QHash<TSoundEffectID, TNumericSoundEffectInfo> m_NumericSoundEffects;
    QHash<TSoundEffectID, TAmbienceStreamInfo> m_AmbienceStreams;
    std::vector<TSoundEffectID> m_MusicOrder;
    QHash<TSoundEffectID, TMusicTemplateInfo> m_MusicTemplates;
    QHash<TSoundEffectID, TAmbienceObjectStreamInfo> m_AmbienceObjectStreams;
};

QString soundDisplayText(const TSoundInfo& info);

} // namespace orvan::sound
