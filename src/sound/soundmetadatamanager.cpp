/*
 * Turns the serialized sound catalogue into lookup tables and derives from the use of each sound
 * how it is loaded and played. readSoundsAsset rebuilds the tables section by section. The sound
 * files come first, because the later sections mark the sounds they refer to through
 * setSoundMemoryPriority, which ignores ids that are not in m_Sounds. applyMemoryPriorities then
 * turns the marks into load modes and playable forms, and only after that are metadataChanged and
 * the load requests emitted. The find and display methods read the finished tables.
 */
#include "sound/soundmetadatamanager.h"

#include "sound/soundconfiguration.h"
#include "sound/soundlogging.h"

#include "protobuf/assets/sounds.pb.h"

#include <QDebug>
#include <QStringList>

namespace orvan::sound {

// An effect that holds neither a single id nor a list gives an empty vector, so callers can loop
// without asking which form is stored.
std::vector<TSoundEffectID> TNumericSoundEffectInfo::soundList() const
{
    if (const auto* pOne = std::get_if<TSoundEffectID>(&sounds))
        return {*pOne};
    if (const auto* pList = std::get_if<std::vector<TSoundEffectID>>(&sounds))
        return *pList;
    return {};
}

QString soundDisplayText(const TSoundInfo& info)
{
    // The two-argument arg fills both places in one pass, so a file name that itself contains %2
    // stays intact. The name door.ogg with id 12 gives "door.ogg (12)".
    if (!info.originalFileName.isEmpty())
        return QStringLiteral("%1 (%2)").arg(info.originalFileName, QString::number(info.id));
    if (!info.fileName.isEmpty())
        return QStringLiteral("%1 (%2)").arg(info.fileName, QString::number(info.id));
    return QStringLiteral("%1").arg(info.id);
}

TSoundMetadataManager::TSoundMetadataManager(float ambienceStreamSingleSoundsDelayMultiplier)
    : m_DelayMultiplier(ambienceStreamSingleSoundsDelayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::readSoundsAsset(const QByteArray& bytes, const QString& assetName)
{
    protobuf::sound::Sounds catalogue;
    // A failed parse does not preserve the previous catalogue: the tables are cleared and refilled
    // all the same.
    if (!catalogue.ParseFromArray(bytes.constData(), bytes.size()))
        qCritical() << "The sound catalogue" << assetName << "did not parse completely; what was read is used";

    m_Sounds.clear();
    m_SoundOrder.clear();
    for (const auto& sound : catalogue.sound()) {
        TSoundInfo info;
        info.id = static_cast<TSoundEffectID>(sound.id());
        info.fileName = QString::fromStdString(sound.filename());
        info.originalFileName = QString::fromStdString(sound.original_filename());
        // A repeated id keeps its first place in m_SoundOrder while the insert replaces its
        // record, so the order lists an id once and the last record wins.
        if (!m_Sounds.contains(info.id))
            m_SoundOrder.push_back(info.id);
        m_Sounds.insert(info.id, info);
    }

    m_NumericSoundEffects.clear();
    for (const auto& effect : catalogue.numeric_sound_effect()) {
        TNumericSoundEffectInfo info;
        info.id = static_cast<TSoundEffectID>(effect.id());
        if (effect.has_random_pitch()) {
            info.pitchMin = effect.random_pitch().min();
            info.pitchMax = effect.random_pitch().max();
        }
        if (effect.has_random_volume()) {
            info.volumeMin = effect.random_volume().min();
            info.volumeMax = effect.random_volume().max();
        }
        info.numericSoundType = effect.numeric_sound_type();
        // Priority 5 later selects KeepCompressed and 6 DecodeOnArrival; the playable form is a
        // SoundBuffer for both.
        const int priority = info.numericSoundType == NumericSoundCreatureNoise ? MemoryPriorityCreatureNoise
                                                                                : MemoryPrioritySoundEffect;
        if (effect.has_simple_sound_effect()) {
            const auto id = static_cast<TSoundEffectID>(effect.simple_sound_effect().sound_id());
            info.sounds = id;
            setSoundMemoryPriority(id, priority);
        } else if (effect.has_random_sound_effect()) {
            std::vector<TSoundEffectID> ids;
            for (const auto id : effect.random_sound_effect().random_sound_id()) {
                ids.push_back(static_cast<TSoundEffectID>(id));
                setSoundMemoryPriority(ids.back(), priority);
            }
            info.sounds = std::move(ids);
        }
        m_NumericSoundEffects.insert(info.id, info);
    }

    m_AmbienceStreams.clear();
    for (const auto& stream : catalogue.ambience_stream()) {
        TAmbienceStreamInfo info;
        info.id = static_cast<TSoundEffectID>(stream.id());
        info.loopingSoundId = static_cast<TSoundEffectID>(stream.looping_sound_id());
        // Marks overwrite earlier ones. A sound marked 6 by a numeric effect that is also the loop
        // of a stream ends with 2, and so is played from compressed data instead of a sound
        // buffer.
        setSoundMemoryPriority(info.loopingSoundId, MemoryPriorityAmbienceStream);
        for (const auto& delayed : stream.delayed_effects()) {
            const auto effectId = static_cast<TSoundEffectID>(delayed.numeric_sound_effect_id());
            // A delayed entry names a numeric effect, not a sound, so the numeric table must be
            // filled by now. An unknown effect marks nothing but is still added to delayedEffects.
            const auto found = m_NumericSoundEffects.constFind(effectId);
            if (found != m_NumericSoundEffects.constEnd())
                for (const auto id : found->soundList())
                    setSoundMemoryPriority(id, MemoryPriorityAmbienceStreamEffect);
            // Five seconds with a multiplier of 2.0 become 5000 * 2.0 = 10000 milliseconds; the
            // cast to an integer drops any fraction.
            const float product = static_cast<float>(delayed.delay_seconds() * 1000) * m_DelayMultiplier;
            info.delayedEffects.push_back({effectId, static_cast<std::int64_t>(product)});
        }
        m_AmbienceStreams.insert(info.id, info);
    }

    m_MusicTemplates.clear();
    m_MusicOrder.clear();
    for (const auto& music : catalogue.music_template()) {
        TMusicTemplateInfo info;
        info.id = static_cast<TSoundEffectID>(music.id());
        info.soundId = static_cast<TSoundEffectID>(music.sound_id());
        info.musicType = music.music_type();
        setSoundMemoryPriority(info.soundId, MemoryPriorityMusic);
        if (!m_MusicTemplates.contains(info.id))
            m_MusicOrder.push_back(info.id);
        m_MusicTemplates.insert(info.id, info);
    }

    m_AmbienceObjectStreams.clear();
    for (const auto& stream : catalogue.ambience_object_stream()) {
        TAmbienceObjectStreamInfo info;
        info.id = static_cast<TSoundEffectID>(stream.id());
        for (const auto type : stream.counted_appearance_types())
            info.countedAppearanceTypes.push_back(static_cast<std::uint16_t>(type));
        for (const auto& effect : stream.sound_effects()) {
            const auto id = static_cast<TSoundEffectID>(effect.looping_sound_id());
            // This section marks last and therefore wins: a music sound that is also used here
            // goes from 1 to 4 and is played from a sound buffer.
            setSoundMemoryPriority(id, MemoryPriorityAmbienceObjectSound);
            info.loopingSoundByCount[effect.count()] = id;
        }
        // The presence check tells a distance of 0 given by the catalogue from a missing one,
        // which becomes 10.
        info.maxSoundDistance = stream.has_max_sound_distance() ? stream.max_sound_distance() : 10;
        m_AmbienceObjectStreams.insert(info.id, info);
    }

    applyMemoryPriorities();
    // Slots connected directly can already query the new tables and load modes. They must not
    // start another read, since the loop that follows walks m_SoundOrder and refers into m_Sounds.
    emit metadataChanged();
    for (const auto id : m_SoundOrder) {
        const TSoundInfo& info = m_Sounds[id];
        // Sounds without a memory priority still have OnDemandFromFile after a read, so no data is
        // requested for them.
        if (info.loadMode == KeepCompressed || info.loadMode == DecodeOnArrival)
            emit newAssetDataToLoad(assets::TAsset(assets::EAssetType::SOUND, info.fileName, true, true), false);
    }
}

// May be run again after priorities were changed. Priority 0 or an unknown value leaves loadMode
// and playableType as they were; it does not put them back to their defaults.
void TSoundMetadataManager::applyMemoryPriorities()
{
    for (const auto id : m_SoundOrder) {
        TSoundInfo& info = m_Sounds[id];
        switch (info.memoryPriority) {
        case MemoryPriorityNone:
            qCDebug(logSound) << "sound" << soundDisplayText(info) << "has no memory priority";
            break;
        case MemoryPriorityMusic:
        case MemoryPriorityAmbienceStream:
            info.loadMode = KeepCompressed;
            info.playableType = ESoundDataType::CompressedData;
            break;
        case MemoryPriorityAmbienceStreamEffect:
        case MemoryPriorityAmbienceObjectSound:
        case MemoryPriorityCreatureNoise:
            info.loadMode = KeepCompressed;
            info.playableType = ESoundDataType::SoundBuffer;
            break;
        case MemoryPrioritySoundEffect:
            info.loadMode = DecodeOnArrival;
            info.playableType = ESoundDataType::SoundBuffer;
            break;
        default:
            break;
        }
        // Stands after the switch so that sounds without a priority get this policy as well.
        info.cachePolicy = EvictAfterCachingTime;
    }
}

void TSoundMetadataManager::setSoundMemoryPriority(TSoundEffectID id, int priority)
{
    const auto found = m_Sounds.find(id);
    if (found == m_Sounds.end())
        return;
    const int old = found->memoryPriority;
    // Affects only the log: a change from 5 to 3 is reported and one from 6 to 3 is silent, but
    // both overwrite the old value, whichever number is larger.
    if (old != 0 && old != priority && old != MemoryPrioritySoundEffect)
        qCDebug(logSound) << "Sound" << id << "has already sound memory priority of" << old << ". It will be reset to"
                          << priority;
    found->memoryPriority = priority;
}

TSoundEffectID TSoundMetadataManager::getSoundIDByFileName(const QString& fileName) const
{
    const auto info = findSoundByFileName(fileName);
    // An unknown name also gives 0, so a sound whose id is 0 could not be told from a missing one.
    return info ? info->id : 0;
}

QString TSoundMetadataManager::getOriginalFileName(const QString& fileName) const
{
    const auto info = findSoundByFileName(fileName);
    return info ? info->originalFileName : QString();
}

// Compares the whole name, case included, in a linear walk. If several sounds share a file name,
// the one listed first in the catalogue is returned.
std::optional<TSoundInfo> TSoundMetadataManager::findSoundByFileName(const QString& fileName) const
{
    for (const auto id : m_SoundOrder) {
        // On a const QHash, operator[] returns a value; binding it to the reference keeps that
        // copy alive for the loop pass.
        const TSoundInfo& info = m_Sounds[id];
        if (info.fileName == fileName)
            return info;
    }
    return std::nullopt;
}

namespace {
// Hands out a copy, so a result held by a caller is not touched when readSoundsAsset refills the
// table.
template <typename T>
std::optional<T> findIn(const QHash<TSoundEffectID, T>& table, TSoundEffectID id)
{
    const auto found = table.constFind(id);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}
} // namespace

std::optional<TSoundInfo> TSoundMetadataManager::findSound(TSoundEffectID id) const
{
    return findIn(m_Sounds, id);
}

std::optional<TNumericSoundEffectInfo> TSoundMetadataManager::findNumericSoundEffect(TSoundEffectID id) const
{
    return findIn(m_NumericSoundEffects, id);
}

std::optional<TAmbienceStreamInfo> TSoundMetadataManager::findAmbienceStream(TSoundEffectID id) const
{
    return findIn(m_AmbienceStreams, id);
}

std::optional<TMusicTemplateInfo> TSoundMetadataManager::findMusicTemplate(TSoundEffectID id) const
{
    return findIn(m_MusicTemplates, id);
}

// With several title templates the first in catalogue order is taken; a walk over the QHash would
// leave the choice to its hash order.
std::optional<TMusicTemplateInfo> TSoundMetadataManager::findTitleMusicTemplate() const
{
    for (const auto id : m_MusicOrder) {
        const TMusicTemplateInfo& info = m_MusicTemplates[id];
        if (info.musicType == MusicTypeTitle)
            return info;
    }
    return std::nullopt;
}

std::optional<TAmbienceObjectStreamInfo> TSoundMetadataManager::findAmbienceObjectStream(TSoundEffectID id) const
{
    return findIn(m_AmbienceObjectStreams, id);
}

QString TSoundMetadataManager::getSoundDisplayName(TSoundEffectID id) const
{
    const auto info = findSound(id);
    return info ? soundDisplayText(*info) : QStringLiteral("Unknown");
}

QString TSoundMetadataManager::getNumericSoundEffectDisplayName(TSoundEffectID id) const
{
    const auto effect = findNumericSoundEffect(id);
    if (!effect)
        return QStringLiteral("Unknown");
    QString description;
    if (const auto* pOne = std::get_if<TSoundEffectID>(&effect->sounds)) {
        description = QStringLiteral("Single sound effect(%1)").arg(getSoundDisplayName(*pOne));
    } else if (const auto* pList = std::get_if<std::vector<TSoundEffectID>>(&effect->sounds)) {
        QStringList names;
        for (const auto sound : *pList)
            names << getSoundDisplayName(sound);
        description = QStringLiteral("Random Sound Effect(%1)").arg(names.join(QLatin1Char(',')));
    } else {
        // The effect exists but has no sounds, whereas the capitalised text above stands for an id
        // that is not in the table.
        description = QStringLiteral("unknown");
    }
    // The number goes in first because it cannot contain a place marker, so the second arg meets
    // only the %2 of the format. Effect 7 with sound 12 gives "Numeric sound effect (7, Single
    // sound effect(door.ogg (12)))".
    return QStringLiteral("Numeric sound effect (%1, %2)").arg(effect->id).arg(description);
}

} // namespace orvan::sound
