/*
 * Turns the render provider's object counters into looping ambience sounds. One class sums the
 * counters per ambience object stream and emits a signal when a stream's count or nearest distance
 * differs from its last report. The other keeps an entry per stream with the latest report and a
 * line player; the count chooses the loop and the distance weakens it. Reports are stored even
 * while the sounds are disabled, so that a later options change can replay them. Stopped players
 * go to the base class's retiring list, which deletes them during updates.
 */
#include "sound/soundcontrollerambienceobjectsound.h"

#include "renderer/worldmaprenderprovider.h"
#include "sound/soundlogging.h"

#include <QDebug>

#include <algorithm>
#include <numeric>

namespace orvan::sound {

TObjectSoundController::TObjectSoundController(std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider,
                                               std::shared_ptr<TSoundMetadataManager> pMetadata)
    : m_pRenderProvider(std::move(pRenderProvider))
    , m_pMetadata(std::move(pMetadata))
{
}

TObjectSoundController::~TObjectSoundController() = default;

// Sums, for each stream, the counters of its appearance types up to the stream's maximum distance;
// table[type][d] holds the number of objects at distance d. With 2 objects at distance 1 and 3 at
// distance 4, the report is a count of 5 and a nearest distance of 1.
void TObjectSoundController::updateObjectCounts()
{
    if (!m_pRenderProvider || !m_pMetadata)
        return;
    const auto& table = m_pRenderProvider->appearanceDistanceTable();
    const auto& streams = m_pMetadata->ambienceObjectStreams();
    for (auto it = streams.constBegin(); it != streams.constEnd(); ++it) {
        const TAmbienceObjectStreamInfo& stream = it.value();
        // A stream seen for the first time starts from the report {0, 0}. As a result without
        // objects is {0, 10}, the first pass emits even for a stream that has none.
        auto& reported = m_LastReported[stream.id];
        const TReported previous = reported;
        std::size_t total = 0;
        int nearest = 10;
        for (const std::uint16_t type : stream.countedAppearanceTypes) {
            if (type >= table.size())
                continue; // outside the counters (65,535 among them)
            const auto& counters = table[type];
            for (std::size_t distance = 0; distance < counters.size(); ++distance) {
                if (distance > stream.maxSoundDistance || counters[distance] == 0)
                    continue;
                total += counters[distance];
                nearest = std::min(nearest, static_cast<int>(distance));
            }
        }
        reported = {total, nearest};
        if (total != previous.count || nearest != previous.nearest)
            emit ambienceObjectStreamCountChanged(stream.id, total, nearest);
    }
}

TSoundControllerAmbienceObjectSound::~TSoundControllerAmbienceObjectSound() = default;

bool TSoundControllerAmbienceObjectSound::ambienceObjectsEnabled() const
{
    const TSoundSettings settings = m_pConfiguration->getSoundSettings(NumericSoundAmbienceStream, nullptr, 0);
    return settings.enabled && settings.volume != 0 && soundEngineInitialized() &&
           static_cast<std::uint8_t>(m_pConfiguration->getMasterVolume()) != 0 &&
           static_cast<std::uint8_t>(m_pConfiguration->getAmbienceVolume()) != 0 &&
           !m_pConfiguration->settings().disableAmbienceObjectSounds;
}

void TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged(TSoundEffectID id, std::size_t count,
                                                                           worldmap::TWorldMapExtentX nearestDistance)
{
    qCDebug(logSoundAmbienceObjectSounds)
        << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged for object sound" << id
        << "new count:" << count << "distance:" << nearestDistance;
    auto found = m_Entries.find(id);
    if (found == m_Entries.end()) {
        const auto stream = m_pMetadata->findAmbienceObjectStream(id);
        if (!stream)
            return; // only the catalogue's streams get an entry
        auto pEntry = std::make_shared<TEntry>();
        pEntry->stream = *stream;
        found = m_Entries.insert(id, pEntry);
    }
    TEntry& entry = **found;
    // Stored before the enabled check, because onSoundOptionsChanged replays both values once the
    // sounds are enabled; the counter emits changes and would not repeat an unchanged count.
    entry.count = count;
    entry.nearestDistance = nearestDistance;
    if (!ambienceObjectsEnabled())
        return;
    if (!entry.pPlayer)
        entry.pPlayer.reset(createActiveSoundPlayer());
    TActiveSoundPlayer& player = *entry.pPlayer;
    const auto& bySound = entry.stream.loopingSoundByCount;
    if (count != 0 && !bySound.empty()) {
        // The map's keys are the thresholds, and upper_bound followed by the step back picks the
        // largest one not above the count. With keys 1, 5 and 10, a count of 7 finds 10 and steps
        // back to 5. The count is capped first, since a plain cast of 4,294,967,296 to 32 bits
        // would give 0.
        auto threshold = bySound.upper_bound(static_cast<std::uint32_t>(std::min<std::size_t>(count, UINT32_MAX)));
        // The count lies below the smallest key, so there is no element to step back to;
        // decrementing begin() would be undefined.
        if (threshold == bySound.begin()) {
            if (player.isPlaying()) {
                qCDebug(logSoundAmbienceObjectSounds).noquote()
                    << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:"
                    << "stop playing" << m_pMetadata->getSoundDisplayName(player.currentSoundId()) << "for object sound"
                    << id << " because " << count << " is below threshold";
                player.fadeOutCurrent();
            }
            return;
        }
        --threshold;
        auto sound = m_pSoundManager->getPlayableSound(threshold->second);
        if (sound && sound->isPlayable()) {
            // A count that stays within the same threshold leaves the loop running instead of
            // restarting it. The volume is still updated afterwards, as the nearest distance may
            // have changed.
            if (player.currentSoundId() != sound->info().id) {
                player.setFadeSettings(m_pConfiguration->settings().ambienceObjectStreamFadeDuration,
                                       m_pConfiguration->settings().fadeSteps);
                qCDebug(logSoundAmbienceObjectSounds)
                    << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:"
                    << "start playing" << m_pMetadata->getSoundDisplayName(threshold->second) << "for object sound"
                    << id;
                player.requestSound(std::move(*sound));
                player.startRequestedSound();
                player.setLooping();
            }
            updateVolumeForPlayer(entry);
        } else {
            qCDebug(logSoundAmbienceObjectSounds).noquote()
                << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:"
                << "stop playing" << m_pMetadata->getSoundDisplayName(threshold->second) << "for object sound " << id
                << " due to invalid EffectInfo";
            player.fadeOutCurrent();
        }
        return;
    }
    if (player.isPlaying()) {
        qCDebug(logSoundAmbienceObjectSounds).noquote()
            << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:"
            << "stop playing" << m_pMetadata->getSoundDisplayName(player.currentSoundId()) << "for object sound " << id
            << " with " << count << " objects";
        player.fadeOutCurrent();
    }
}

void TSoundControllerAmbienceObjectSound::updateVolumeForPlayer(TEntry& entry)
{
    if (!entry.pPlayer)
        return;
    const auto& settings = m_pConfiguration->settings();
    // For example, a base of 100 and 10 per step give 70 at distance 3 and, after clamping, 0 at
    // distance 12. The clamp also keeps a negative result from wrapping in the cast to eight bits.
    const int factor = std::clamp(
        int(settings.distanceFadeBase) - int(entry.nearestDistance) * int(settings.distanceFadePerStep), 0, 100);
    entry.pPlayer->setDistanceModifier(static_cast<std::uint8_t>(factor));
    qCDebug(logSoundAmbienceObjectSounds) << "TSoundControllerAmbienceObjectSound::updateVolumeForPlayer:"
                                          << "updating distance fade to" << factor << "for"
                                          << m_pMetadata->getSoundDisplayName(entry.pPlayer->currentSoundId());
    entry.pPlayer->setVolume(m_pConfiguration->getSoundSettings(NumericSoundAmbienceStream, nullptr, 0).volume);
}

void TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()
{
    qCDebug(logSoundAmbienceObjectSounds) << "TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()";
    for (auto& pEntry : m_Entries) {
        if (!pEntry->pPlayer)
            continue;
        pEntry->pPlayer->stopImmediately();
        // release() leaves the entry without a player while its count and distance stay, so the
        // next report that passes the enabled check creates a fresh one.
        retire(pEntry->pPlayer.release());
    }
}

void TSoundControllerAmbienceObjectSound::setGameWindowState(bool showsStartScreen)
{
    TSoundControllerBase::setGameWindowState(showsStartScreen);
    if (showsStartScreen) {
        // Has to come before clear(): dropping the entries first could delete their players on the
        // spot instead of handing them to the retiring list.
        stopAllAmbienceObjectSounds();
        m_Entries.clear();
    }
}

void TSoundControllerAmbienceObjectSound::onSoundOptionsChanged()
{
    if (!ambienceObjectsEnabled()) {
        stopAllAmbienceObjectSounds();
        return;
    }
    const auto volume = m_pConfiguration->getSoundSettings(NumericSoundAmbienceStream, nullptr, 0).volume;
    // Copies: re-evaluating an entry may not change the table, but stays safe if it did.
    const auto entries = m_Entries;
    for (const auto& pEntry : entries) {
        if (pEntry->pPlayer)
            pEntry->pPlayer->setVolume(std::min<int>(volume, 100));
        // Replaying the stored report starts loops that have become enabled. The copied table
        // shares its entries with m_Entries, so the call writes to the same objects.
        ambienceObjectStreamCountChanged(pEntry->stream.id, pEntry->count, pEntry->nearestDistance);
    }
}

void TSoundControllerAmbienceObjectSound::updateWithTimestamp(::shared::TMilliseconds now)
{
    TSoundControllerBase::updateWithTimestamp(now);
    for (auto& pEntry : m_Entries)
        if (pEntry->pPlayer)
            pEntry->pPlayer->updateWithTimestamp(now);
}

} // namespace orvan::sound
