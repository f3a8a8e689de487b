/*
 * Plays the ambience stream whose id was last requested: one looping sound plus effects that recur
 * at random intervals. startAmbienceStream looks the id up, hands the loop to the line player and
 * fills a schedule keyed by due time; updateWithTimestamp then plays what is due and schedules it
 * again. Starting creates the player before it fills the schedule, and stopping gives up both, so
 * a filled schedule implies a player. Due times are milliseconds on the clock that
 * updateWithTimestamp passes in.
 */
#include "sound/soundcontrollerambiencestream.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sound/soundlogging.h"

#include <QDebug>

#include <algorithm>

namespace orvan::sound {

TSoundControllerAmbienceStream::~TSoundControllerAmbienceStream() = default;

bool TSoundControllerAmbienceStream::ambienceEnabled() const
{
    return soundEngineInitialized() && static_cast<std::uint8_t>(m_pConfiguration->getMasterVolume()) != 0 &&
           static_cast<std::uint8_t>(m_pConfiguration->getAmbienceVolume()) != 0 &&
           !m_pConfiguration->settings().disableAmbienceStreams;
}

std::int64_t TSoundControllerAmbienceStream::randomDelay(const TDelayedEffect& effect) const
{
    // Draws from half the nominal delay to one and a half times it: 1000 gives 500 to 1500. For
    // odd values the range stays centred, as 5 gives h = 2 and a range of 3 to 7.
    const std::int64_t d = effect.delayMilliseconds;
    const std::int64_t h = d / 2;
    return ::shared::TRandomNumberGenerator::instance()->getRandomNumber(static_cast<long long>(d - h),
                                                                         static_cast<long long>(d + h));
}

void TSoundControllerAmbienceStream::startAmbienceStream(bool firstUpdate)
{
    const TSoundSettings settings = m_pConfiguration->getSoundSettings(NumericSoundAmbienceStream, nullptr, 0);
    if (!settings.enabled || settings.volume == 0 || !ambienceEnabled())
        return;
    if (m_RequestedStreamId == m_CurrentStream.id && m_pLoopPlayer && m_pLoopPlayer->isPlaying())
        return;
    const auto stream = m_pMetadata->findAmbienceStream(m_RequestedStreamId);
    // An id without metadata leaves the current stream, its loop and its schedule as they are.
    if (!stream)
        return;
    m_CurrentStream = *stream;
    if (!m_pLoopPlayer)
        m_pLoopPlayer.reset(createActiveSoundPlayer());
    auto sound = m_pSoundManager->getPlayableSound(m_CurrentStream.loopingSoundId);
    if (sound && sound->isPlayable()) {
        if (firstUpdate)
            m_pLoopPlayer->updateWithTimestamp(m_Now);
        m_pLoopPlayer->setLooping();
        m_pLoopPlayer->setVolume(settings.volume);
        m_pLoopPlayer->setFadeSettings(m_pConfiguration->settings().ambienceStreamFadeDuration,
                                       m_pConfiguration->settings().fadeSteps);
        qCDebug(logSoundAmbience) << "Start ambience stream "
                                  << m_pMetadata->getSoundDisplayName(m_CurrentStream.loopingSoundId);
        m_pLoopPlayer->requestSound(std::move(*sound));
        m_pLoopPlayer->startRequestedSound();
    } else {
        // A missing loop fades out the old one but does not end the method: the new stream's
        // delayed effects are still scheduled below.
        m_pLoopPlayer->fadeOutCurrent();
        qCDebug(logSoundAmbience) << "Stop ambience stream due to invalid looping sound effect id "
                                  << m_pMetadata->getSoundDisplayName(m_CurrentStream.loopingSoundId);
    }

    // The soonest effect of the new stream is redrawn; the others move
    // closer by its delay.
    m_Schedule.clear();
    const auto& effects = m_CurrentStream.delayedEffects;
    if (effects.empty())
        return;
    std::vector<std::int64_t> delays;
    delays.reserve(effects.size());
    for (const auto& effect : effects)
        delays.push_back(randomDelay(effect));
    const std::size_t minimum =
        static_cast<std::size_t>(std::min_element(delays.begin(), delays.end()) - delays.begin());
    const std::int64_t minimumDelay = delays[minimum];
    const TDelayedEffect minimumEffect = effects[minimum];
    // Delays of 8000, 3000 and 12000 become 5000, a fresh draw around the second effect's own
    // delay, and 9000. Subtracting the minimum cannot make a delay negative. Effects equal to the
    // soonest one are redrawn as well, because the comparison is by value and not by index.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] == minimumEffect)
            delays[i] = randomDelay(effects[i]);
        else
            delays[i] -= minimumDelay;
    }
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Skipped only at this point, so an effect with id 0 still counts when the minimum is
        // found.
        if (effects[i].numericSoundEffectId == 0)
            continue;
        const std::int64_t due = m_Now + delays[i];
        m_Schedule.emplace(due, TScheduledEffect{effects[i].numericSoundEffectId, effects[i]});
        qCDebug(logSoundAmbience) << "Append future ambience sound"
                                  << m_pMetadata->getNumericSoundEffectDisplayName(effects[i].numericSoundEffectId)
                                  << "in" << (due - m_Now) / 1000 << "seconds";
    }
}

void TSoundControllerAmbienceStream::updateWithTimestamp(::shared::TMilliseconds now)
{
    TSoundControllerBase::updateWithTimestamp(now);
    if (m_pLoopPlayer)
        m_pLoopPlayer->updateWithTimestamp(now);
    // Entries that played re-enter after the walk: a delay of 0 must not
    // come due again within the same update.
    m_Played.clear();
    while (!m_Schedule.empty() && m_Schedule.begin()->first <= now) {
        // Copied, because erasing the element would leave a reference to it dangling.
        const TScheduledEffect entry = m_Schedule.begin()->second;
        m_Schedule.erase(m_Schedule.begin());
        TSingleShotSoundRequest request = createSingleShotRequest({entry.numericSoundEffectId, nullptr, 0});
        // Replaces the volume that createSingleShotRequest took from the effect's own sound type,
        // so these effects follow the ambience volume.
        request.modifiers.volume = static_cast<std::uint8_t>(m_pConfiguration->getAmbienceVolume());
        if (request.soundId != 0) {
            if (auto token = playSingleShotSound(request)) {
                qCDebug(logSoundAmbience)
                    << "Play ambience numeric sound"
                    << m_pMetadata->getNumericSoundEffectDisplayName(entry.numericSoundEffectId) << "at" << now;
                keepSingleShotPlayer(std::move(*token));
            }
        }
        // Kept whether or not it played: an unknown effect or a lack of free players costs this
        // one turn, not the recurrence.
        m_Played.push_back(entry);
    }
    for (const auto& entry : m_Played) {
        const std::int64_t delay = randomDelay(entry.delayedEffect);
        m_Schedule.emplace(m_Now + delay, entry);
        qCDebug(logSoundAmbience) << "Append future ambience numeric sound"
                                  << m_pMetadata->getNumericSoundEffectDisplayName(entry.numericSoundEffectId) << "in"
                                  << delay / 1000 << "seconds";
    }
}

void TSoundControllerAmbienceStream::stopAmbienceStream(bool immediately)
{
    if (!m_pLoopPlayer)
        return;
    if (immediately)
        m_pLoopPlayer->stopImmediately();
    else
        m_pLoopPlayer->fadeOutCurrent();
    // A fading player still needs updates, so the base class keeps it until it no longer plays.
    // m_pLoopPlayer is null from here on, and the next start creates a new player.
    retire(m_pLoopPlayer.release());
    m_Schedule.clear();
    if (immediately)
        cutOffSingleShotPlayers();
    TSoundPlayerManager::releaseFinishedPlayers(m_SingleShotPlayers);
}

void TSoundControllerAmbienceStream::setGameWindowState(bool showsStartScreen)
{
    TSoundControllerBase::setGameWindowState(showsStartScreen);
    if (showsStartScreen)
        m_RequestedStreamId = 0;
}

void TSoundControllerAmbienceStream::onSoundOptionsChanged()
{
    if (!ambienceEnabled()) {
        stopAmbienceStream(true);
        return;
    }
    // After a stop m_CurrentStream keeps its id, so comparing ids alone would not bring the stream
    // back; the player has to be checked too.
    if (m_RequestedStreamId != m_CurrentStream.id || !m_pLoopPlayer || !m_pLoopPlayer->isPlaying())
        startAmbienceStream(false);
    const auto volume = static_cast<std::uint8_t>(m_pConfiguration->getAmbienceVolume());
    if (m_pLoopPlayer)
        m_pLoopPlayer->setVolume(volume);
    for (auto& token : m_SingleShotPlayers) {
        if (TSoundPlayer* pPlayer = token.player()) {
            pPlayer->modifiers.volume = volume;
            pPlayer->applyVolume();
        }
    }
    // Players still fading after a stop are no longer reached through m_pLoopPlayer and need the
    // new volume as well.
    for (auto& pRetiring : m_RetiringPlayers)
        pRetiring->setVolumeDirectly(std::min<std::uint8_t>(volume, 100));
}

} // namespace orvan::sound
