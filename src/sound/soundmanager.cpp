/*
 * Turns sound sources (a file, compressed bytes or raw samples) into data a player can use and
 * caches the result per sound id. A request through getPlayableSound starts a conversion if the
 * entry has none yet and returns a handle registered in that entry. File reads and decoding for a
 * request run on the global thread pool; results come back by signal to the manager, which stores
 * them in the entry. The handle shares the entry, so its holder sees Loading turn into data.
 * Regular calls of updateWithTimestamp supply the clock and drop data of unregistered entries as
 * their cache policy allows.
 */
#include "sound/soundmanager.h"

#include "assets/assetfilesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sound/soundlogging.h"

#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <mutex>
#include <streambuf>
#include <string>

namespace orvan::sound {

namespace {

// Starts at 1, because 0 marks a handle that has no registration.
int g_NextUsage = 1;

// The audio library reports through one process-wide stream whose own
// buffer is not thread-safe, and decoding jobs fail on several pool threads
// at once (a cut file): concurrent writes corrupted that buffer and left a
// job spinning. Its messages go through this locked buffer into our log.
class TLockedAudioLibraryLog : public std::streambuf
{
protected:
    // No put area is ever set, so single characters written to the stream arrive here. An eof
    // carries no character and must be answered with a non-eof value, or the stream would take it
    // for a failure.
    int_type overflow(int_type character) override
    {
        if (traits_type::eq_int_type(character, traits_type::eof()))
            return traits_type::not_eof(character);
        const char c = traits_type::to_char_type(character);
        const std::lock_guard<std::mutex> lock(m_Mutex);
        append(&c, 1);
        return character;
    }
    std::streamsize xsputn(const char* pText, std::streamsize count) override
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        append(pText, count);
        return count;
    }

private:
    // Expects the caller to hold m_Mutex and must not lock it again, since std::mutex is not
    // recursive. Text collects in m_Line until a newline: "Failed " followed by "to open\n" gives
    // one log entry.
    void append(const char* pText, std::streamsize count)
    {
        for (std::streamsize i = 0; i < count; ++i) {
            if (pText[i] != '\n') {
                m_Line.push_back(pText[i]);
                continue;
            }
            qCWarning(logSound).noquote() << "Audio library:" << QString::fromStdString(m_Line);
            m_Line.clear();
        }
    }

    std::mutex m_Mutex;
    std::string m_Line;
};

// A short silent PCM WAV: opening it makes the audio library register its
// file readers.
QByteArray silentWave()
{
    QByteArray wave;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's order: 8000
    // (0x1F40) becomes 40 1F 00 00.
    const auto append32 = [&wave](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            wave.append(static_cast<char>((value >> shift) & 0xFF));
    };
    const auto append16 = [&wave](quint16 value) {
        wave.append(static_cast<char>(value & 0xFF));
        wave.append(static_cast<char>(value >> 8));
    };
    const quint32 samples = 8;
    wave.append("RIFF");
    // The size counts what follows this field: 36 header bytes plus 8 samples of 2 bytes, 52 in a
    // file of 60 bytes.
    append32(36 + 2 * samples);
    wave.append("WAVEfmt ");
    append32(16);
    append16(1); // PCM
    append16(1); // mono
    // The next four values must agree: 8000 samples a second, 8000 * 2 = 16000 bytes a second, 2
    // bytes per frame and 16 bits per sample.
    append32(8000);
    append32(16000);
    append16(2);
    append16(16);
    wave.append("data");
    append32(2 * samples);
    wave.append(QByteArray(2 * samples, '\0'));
    return wave;
}

// Once per process, before any decoding job runs: the library's messages go
// through the locked buffer, and its file readers are registered here. It
// registers them lazily on first use without a lock, and two pool threads
// doing so at once corrupted its list of readers.
void prepareAudioLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Never destroyed: the library may still write while statics go.
        static auto* pLog = new TLockedAudioLibraryLog;
        // The buffer is swapped before the WAV is opened, so that even messages from this first
        // read take the locked path.
        sf::err().rdbuf(pLog);
        // The library reads from these bytes without copying them, so wave is declared before file
        // and outlives it.
        const QByteArray wave = silentWave();
        sf::InputSoundFile file;
        if (!file.openFromMemory(wave.constData(), static_cast<std::size_t>(wave.size())))
            qCWarning(logSound) << "The audio library does not read a plain WAV file";
    });
}

using TConvertible = std::variant<QFileInfo, QByteArray, TRawSoundSamples, sf::SoundBuffer>;

// The cast holds only while the alternatives of TConvertible stand in the order of the values of
// ESoundDataType; change both together.
ESoundDataType typeOf(const TConvertible& value)
{
    return static_cast<ESoundDataType>(value.index());
}

// One step forward along File -> CompressedData -> RawSamples -> SoundBuffer.
std::optional<TConvertible> convertStep(const TConvertible& value)
{
    if (const auto* pFile = std::get_if<QFileInfo>(&value)) {
        QFile file(pFile->absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // readAll gives an empty array for an empty file as well as on a read error, so both end
        // as a failed step.
        QByteArray bytes = file.readAll();
        if (bytes.isEmpty())
            return std::nullopt;
        return TConvertible(std::move(bytes));
    }
    if (const auto* pBytes = std::get_if<QByteArray>(&value)) {
        sf::SoundBuffer buffer;
        if (pBytes->isEmpty() || !buffer.loadFromMemory(pBytes->constData(), static_cast<std::size_t>(pBytes->size())))
            return std::nullopt;
        TRawSoundSamples raw;
        // getSampleCount counts the samples of all channels together: one second of stereo at
        // 44100 Hz copies 88200 values. The copy is needed because buffer ends with this block.
        raw.samples.assign(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
        raw.channelCount = buffer.getChannelCount();
        raw.sampleRate = buffer.getSampleRate();
        return TConvertible(std::move(raw));
    }
    if (const auto* pRaw = std::get_if<TRawSoundSamples>(&value)) {
        sf::SoundBuffer buffer;
        if (pRaw->samples.empty() ||
            !buffer.loadFromSamples(pRaw->samples.data(), pRaw->samples.size(), pRaw->channelCount, pRaw->sampleRate))
            return std::nullopt;
        return TConvertible(std::move(buffer));
    }
    // A sound buffer is the last form and has no step beyond it.
    return std::nullopt;
}

// Converts until the value has the target type; nothing when a step fails.
// A target not beyond the value's type leaves the value unchanged.
std::optional<TConvertible> convert(TConvertible value, ESoundDataType target)
{
    // From a file to a sound buffer this takes three rounds: read, decode, fill the buffer. Each
    // step yields the next type, so the loop ends at the target or at the first failure.
    while (typeOf(value) < target) {
        auto next = convertStep(value);
        if (!next)
            return std::nullopt;
        value = std::move(*next);
    }
    return value;
}

// A source that holds only an ESoundDataState has nothing to convert and gives nullopt.
std::optional<TConvertible> fromSoundData(const TSoundData& source)
{
    if (const auto* p = std::get_if<QFileInfo>(&source))
        return TConvertible(*p);
    if (const auto* p = std::get_if<QByteArray>(&source))
        return TConvertible(*p);
    if (const auto* p = std::get_if<TRawSoundSamples>(&source))
        return TConvertible(*p);
    return std::nullopt;
}

TPlayableSoundData toPlayable(TConvertible value)
{
    if (auto* p = std::get_if<QFileInfo>(&value))
        return std::move(*p);
    if (auto* p = std::get_if<QByteArray>(&value))
        return std::move(*p);
    if (auto* p = std::get_if<sf::SoundBuffer>(&value))
        return std::move(*p);
    return ESoundDataState::Unavailable; // raw samples are never playable
}

// A sound buffer is unpacked into raw samples, so a caller that asks for SoundBuffer on this path
// receives TRawSoundSamples with the channel count and rate kept.
TSoundData toSoundData(TConvertible value)
{
    if (auto* p = std::get_if<QFileInfo>(&value))
        return std::move(*p);
    if (auto* p = std::get_if<QByteArray>(&value))
        return std::move(*p);
    if (auto* p = std::get_if<TRawSoundSamples>(&value))
        return std::move(*p);
    const auto& buffer = std::get<sf::SoundBuffer>(value);
    TRawSoundSamples raw;
    raw.samples.assign(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
    raw.channelCount = buffer.getChannelCount();
    raw.sampleRate = buffer.getSampleRate();
    return raw;
}

// False for an entry with real data, since the variant then holds no state at all.
bool isState(const TPlayableSoundData& data, ESoundDataState state)
{
    const auto* p = std::get_if<ESoundDataState>(&data);
    return p && *p == state;
}

// Runs work on the pool and passes its result to finished in the thread where pParent lives. work
// must own its data, as it runs after the caller has returned. pParent owns the watcher and is the
// context of the connection, so finished is not called once pParent is destroyed.
template <typename TResult, typename TWork, typename TFinished>
void startJob(QObject* pParent, TWork work, TFinished finished)
{
    auto* pWatcher = new QFutureWatcher<TResult>(pParent);
    // Connected before setFuture, since a job that ends quickly could otherwise report before
    // anyone listens.
    QObject::connect(pWatcher, &QFutureWatcher<TResult>::finished, pParent, [pWatcher, finished]() {
        TResult result = ESoundDataState::Unavailable;
        try {
            // Rethrows what the job threw; result then keeps Unavailable, and finished is still
            // called with it.
            result = pWatcher->result();
        } catch (const std::exception& error) {
            qDebug() << "A sound conversion failed:" << error.what();
        }
        finished(std::move(result));
        // Deletion is put off because this code runs inside the watcher's own signal.
        pWatcher->deleteLater();
    });
    pWatcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [work]() -> TResult {
        try {
            return work();
        } catch (const TSoundConcurrentException&) {
            // Already in the form that can cross threads, so it is not wrapped a second time.
            throw;
        } catch (const std::exception& error) {
            // Qt carries exceptions of this kind to the other thread through clone and raise; a
            // plain std::exception would arrive as a QUnhandledException without its text.
            throw TSoundConcurrentException(error);
        }
    }));
}

} // namespace

// Copies the text, since the caught error ends with its catch block while this object travels on
// to another thread.
TSoundConcurrentException::TSoundConcurrentException(const std::exception& error)
    : m_What(error.what())
{
}

void TSoundConcurrentException::raise() const
{
    throw *this;
}

TSoundConcurrentException* TSoundConcurrentException::clone() const
{
    return new TSoundConcurrentException(*this);
}

const char* TSoundConcurrentException::what() const noexcept
{
    return m_What.c_str();
}

// --- TPlayableSound ----------------------------------------------------------

TPlayableSound::TPlayableSound(std::shared_ptr<TSoundCacheEntry> pEntry, int usage, TSoundInfo info)
    : m_pEntry(std::move(pEntry))
    , m_Usage(usage)
    , m_Info(std::move(info))
{
}

// Takes over the registration under the same usage number. The entry's list stays as it is, and
// other, left without an entry, removes nothing when it is destroyed.
TPlayableSound::TPlayableSound(TPlayableSound&& other) noexcept
    : m_pEntry(std::move(other.m_pEntry))
    , m_Usage(other.m_Usage)
    , m_Info(std::move(other.m_Info))
{
    other.m_pEntry.reset();
    other.m_Usage = 0;
}

TPlayableSound& TPlayableSound::operator=(TPlayableSound&& other) noexcept
{
    if (this != &other) {
        // The old registration must go before m_pEntry is overwritten, or its number would stay
        // behind and keep the old entry from ever being cleaned up. Without the self check, this
        // call would drop the very registration that is to be kept.
        reset();
        m_pEntry = std::move(other.m_pEntry);
        m_Usage = other.m_Usage;
        m_Info = std::move(other.m_Info);
        other.m_pEntry.reset();
        other.m_Usage = 0;
    }
    return *this;
}

TPlayableSound::~TPlayableSound()
{
    reset();
}

// Gives the usage number back: with registrations 4 and 7 and usage 4, only 7 remains. The cleanup
// may evict once the list is empty. A second call finds no entry and does nothing.
void TPlayableSound::reset()
{
    if (!m_pEntry)
        return;
    auto& registrations = m_pEntry->registrations;
    registrations.erase(std::remove(registrations.begin(), registrations.end(), m_Usage), registrations.end());
    m_pEntry.reset();
    m_Usage = 0;
}

// The pointer leads into the shared entry, so do not keep it beyond the life of the handle. What
// it points at changes when loading ends or fails.
const TPlayableSoundData* TPlayableSound::playableData() const
{
    return m_pEntry ? &m_pEntry->playableData : nullptr;
}

bool TPlayableSound::isLoading() const
{
    return m_pEntry && isState(m_pEntry->playableData, ESoundDataState::Loading);
}

// Loading counts as playable, so that a caller can accept a sound whose data comes later;
// NotLoaded and Unavailable do not. A file is looked up on disk at each call, so the answer can
// change between calls.
bool TPlayableSound::isPlayable() const
{
    if (m_Info.id == 0 || !m_pEntry)
        return false;
    const auto& data = m_pEntry->playableData;
    if (const auto* pFile = std::get_if<QFileInfo>(&data))
        return QFileInfo::exists(pFile->absoluteFilePath());
    if (const auto* pBytes = std::get_if<QByteArray>(&data))
        return !pBytes->isEmpty();
    if (const auto* pBuffer = std::get_if<sf::SoundBuffer>(&data))
        return pBuffer->getSampleCount() > 0;
    return isState(data, ESoundDataState::Loading);
}

// --- TSoundDecompressorThreadpool ---------------------------------------------

TPlayableSoundData TSoundDecompressorThreadpool::convertToPlayableSoundData(const TSoundData& source,
                                                                            ESoundDataType target)
{
    auto value = fromSoundData(source);
    if (!value)
        return ESoundDataState::Unavailable;
    auto converted = convert(std::move(*value), target);
    return converted ? toPlayable(std::move(*converted)) : TPlayableSoundData(ESoundDataState::Unavailable);
}

TSoundData TSoundDecompressorThreadpool::convertToSoundData(const TSoundData& source, ESoundDataType target)
{
    auto value = fromSoundData(source);
    if (!value)
        return ESoundDataState::Unavailable;
    auto converted = convert(std::move(*value), target);
    return converted ? toSoundData(std::move(*converted)) : TSoundData(ESoundDataState::Unavailable);
}

// The job gets its own copy of source, so the entry may change while the pool works. Only the id
// travels with the result, and the entry is looked up anew on arrival.
void TSoundDecompressorThreadpool::startConvertingToPlayableSoundData(TSoundEffectID id, TSoundData source,
                                                                      ESoundDataType target)
{
    startJob<TPlayableSoundData>(
        this, [source, target]() { return convertToPlayableSoundData(source, target); },
        [this, id](TPlayableSoundData result) { emit convertingToPlayableSoundDataFinished(id, std::move(result)); });
}

void TSoundDecompressorThreadpool::startConvertingSoundData(TSoundEffectID id, TSoundData source, ESoundDataType target)
{
    startJob<TSoundData>(
        this, [source, target]() { return convertToSoundData(source, target); },
        [this, id](TSoundData result) { emit convertingSoundDataFinished(id, std::move(result)); });
}

// Answers at once when neither a file read nor decoding is needed: the source already has the
// target type, or raw samples go into a buffer. Compressed bytes wanted as SoundBuffer return
// Loading, and the result follows by signal. If the direct conversion fails, as with empty
// samples, a job is started all the same and reports the failure later.
TPlayableSoundData TSoundDecompressorThreadpool::getPlayableSoundData(TSoundEffectID id, const TSoundData& source,
                                                                      ESoundDataType target)
{
    // Must come before the cast below, because the variant index of a state names no data type.
    if (std::holds_alternative<ESoundDataState>(source))
        return ESoundDataState::Unavailable;
    const auto type = static_cast<ESoundDataType>(source.index());
    if (type == target || (type == ESoundDataType::RawSamples && target == ESoundDataType::SoundBuffer)) {
        if (auto converted = convert(*fromSoundData(source), target))
            return toPlayable(std::move(*converted));
    }
    startConvertingToPlayableSoundData(id, source, target);
    return ESoundDataState::Loading;
}

// Makes the same choice as getPlayableSoundData, but raw samples are a valid result here, so
// RawSamples can be a target.
TSoundData TSoundDecompressorThreadpool::getSoundData(TSoundEffectID id, const TSoundData& source,
                                                      ESoundDataType target)
{
    if (std::holds_alternative<ESoundDataState>(source))
        return ESoundDataState::Unavailable;
    const auto type = static_cast<ESoundDataType>(source.index());
    if (type == target || (type == ESoundDataType::RawSamples && target == ESoundDataType::SoundBuffer)) {
        if (auto converted = convert(*fromSoundData(source), target))
            return toSoundData(std::move(*converted));
    }
    startConvertingSoundData(id, source, target);
    return ESoundDataState::Loading;
}

// --- TSoundManager -------------------------------------------------------------

TSoundManager::TSoundManager(std::shared_ptr<TSoundMetadataManager> pMetadata,
                             std::shared_ptr<assets::TAssetFileSystemHelper> pFileLocator,
                             std::int64_t cachingTimeSeconds)
    : m_pMetadata(std::move(pMetadata))
    , m_pFileLocator(std::move(pFileLocator))
    , m_pDecompressor(std::make_unique<TSoundDecompressorThreadpool>())
    , m_CachingTime(cachingTimeSeconds)
{
    prepareAudioLibrary();
    connect(m_pDecompressor.get(), &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished, this,
            &TSoundManager::addPlayableSoundData);
    connect(m_pDecompressor.get(), &TSoundDecompressorThreadpool::convertingSoundDataFinished, this,
            &TSoundManager::onPreprocessingSoundDataFinished);
}

TSoundManager::~TSoundManager() = default;

// Null means that there is no entry for id. The manager keeps ownership; the pointer only lends a
// view.
const TSoundCacheEntry* TSoundManager::entry(TSoundEffectID id) const
{
    const auto found = m_Entries.constFind(id);
    return found == m_Entries.constEnd() ? nullptr : found->get();
}

// Only adds entries; those already present stay, because handles share them and they may hold
// cached data. It has to run before assets arrive, since onSoundAssetLoaded drops data that has no
// entry.
void TSoundManager::onSoundMetadataChanged()
{
    for (const auto id : m_pMetadata->soundOrder()) {
        if (m_Entries.contains(id))
            continue;
        const auto info = m_pMetadata->findSound(id);
        if (!info)
            continue;
        auto pEntry = std::make_shared<TSoundCacheEntry>();
        pEntry->id = id;
        // Sounds of the other load modes have no source until onSoundAssetLoaded brings their
        // bytes.
        if (info->loadMode != OnDemandFromFile)
            pEntry->sourceData = ESoundDataState::Unavailable;
        else if (m_pFileLocator)
            pEntry->sourceData = QFileInfo(m_pFileLocator->getAssetFilePath(assets::EAssetType::SOUND, info->fileName));
        else
            pEntry->sourceData = QFileInfo(info->fileName);
        m_Entries.insert(id, std::move(pEntry));
    }
}

void TSoundManager::onSoundAssetLoaded(const QString& fileName,
                                       const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    const auto info = m_pMetadata->findSoundByFileName(fileName);
    if (!info || !pData)
        return;
    const auto found = m_Entries.find(info->id);
    if (found == m_Entries.end())
        return;
    // KeepCompressed leaves any decoding to a later request. DecodeOnArrival stores Loading for
    // now, since decoding bytes goes through the pool, and onPreprocessingSoundDataFinished
    // replaces it. Data for other modes is ignored.
    if (info->loadMode == KeepCompressed)
        (*found)->sourceData = pData->getData();
    else if (info->loadMode == DecodeOnArrival)
        (*found)->sourceData =
            m_pDecompressor->getSoundData(info->id, TSoundData(pData->getData()), ESoundDataType::RawSamples);
}

// Replaces the Loading of a DecodeOnArrival sound with its raw samples, or with Unavailable when
// decoding failed.
void TSoundManager::onPreprocessingSoundDataFinished(TSoundEffectID SoundID, TSoundData SoundData)
{
    const auto found = m_Entries.find(SoundID);
    if (found == m_Entries.end())
        return;
    (*found)->sourceData = std::move(SoundData);
    emit playableSoundsChanged();
}

// Receives failed conversions too, as Unavailable, and signals the change in either case.
void TSoundManager::addPlayableSoundData(TSoundEffectID SoundID, TPlayableSoundData PlayableSoundData)
{
    qCDebug(logSoundTokens) << "sound id" << m_pMetadata->getSoundDisplayName(SoundID) << "is added to playable sounds";
    const auto found = m_Entries.find(SoundID);
    if (found == m_Entries.end())
        return;
    (*found)->playableData = std::move(PlayableSoundData);
    emit playableSoundsChanged();
}

// Gives nullopt only for an id without metadata or entry. A sound that is loading or unavailable
// still yields a handle, so callers have to ask isLoading or isPlayable.
std::optional<TPlayableSound> TSoundManager::getPlayableSound(TSoundEffectID id)
{
    const auto info = m_pMetadata->findSound(id);
    if (!info)
        return std::nullopt;
    const auto found = m_Entries.find(id);
    if (found == m_Entries.end())
        return std::nullopt;
    const auto& pEntry = *found;
    // Only NotLoaded starts a conversion, so a second request during Loading waits for the same
    // job. The job's result comes through the event loop, after Loading has been stored here.
    if (isState(pEntry->playableData, ESoundDataState::NotLoaded))
        pEntry->playableData = m_pDecompressor->getPlayableSoundData(id, pEntry->sourceData, info->playableType);
    if (isState(pEntry->playableData, ESoundDataState::Loading))
        qCDebug(logSoundTokens) << "Sound" << soundDisplayText(*info) << "will be loaded and played asynchronously";
    // The number is entered here and removed by the handle's reset; the handle itself never adds
    // it.
    const int usage = g_NextUsage++;
    pEntry->registrations.push_back(usage);
    // Counts from the request, not from the release, in whole seconds: 12500 ms gives 12.
    pEntry->lastUseSecond = m_Now / 1000;
    return TPlayableSound(pEntry, usage, *info);
}

void TSoundManager::updateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    m_Now = TimestampMilliseconds;
    cleanupCache();
}

void TSoundManager::cleanupCache()
{
    // However often the update runs, the entries are walked at most once within the same second.
    const std::int64_t now = m_Now / 1000;
    if (now == m_LastCleanupSecond)
        return;
    m_LastCleanupSecond = now;
    // With a caching time of 60 and now at 100 the threshold is 40: a sound last requested at 39
    // goes, one requested at 40 stays until the next second.
    const std::int64_t threshold = now - m_CachingTime;
    // The const view keeps the Qt container from detaching; the entries behind the pointers can
    // still be changed.
    for (const auto& pEntry : qAsConst(m_Entries)) {
        if (!pEntry->registrations.empty())
            continue;
        const auto info = m_pMetadata->findSound(pEntry->id);
        if (!info)
            continue;
        bool evict = false;
        // This policy ignores the time and evicts at the first cleanup without a handle. A policy
        // other than the two tested here keeps its data.
        if (info->cachePolicy == EvictWhenUnused) {
            evict = true;
        } else if (info->cachePolicy == EvictAfterCachingTime && pEntry->lastUseSecond < threshold) {
            if (!std::holds_alternative<ESoundDataState>(pEntry->playableData))
                qCDebug(logSoundTokens) << "Sound" << soundDisplayText(*info)
                                        << "is no longer in use and can be removed from the cache";
            evict = true;
        }
        // Only the playable form is dropped. The entry and its sourceData stay, so the next
        // request can convert again.
        if (evict)
            pEntry->playableData = ESoundDataState::NotLoaded;
    }
}

} // namespace orvan::sound
