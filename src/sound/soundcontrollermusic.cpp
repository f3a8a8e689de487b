/*
 * Decides which music track plays and when, on one fading player. setCurrentMusicTemplate names
 * the wanted template; once m_NextMusicStart is reached, updateMusic queues it and a later call
 * starts it. The end of a track is noticed as a change of isPlaying, whereupon onMusicStopped
 * records when the track may repeat and sets the next pause. Ordinary music plays out before
 * another ordinary track, while a change to or from immediate or title music fades the running
 * one. Pauses and start times are whole seconds, derived from the millisecond clock.
 */
#include "sound/soundcontrollermusic.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sound/soundlogging.h"

#include <QDebug>

#include <algorithm>

namespace orvan::sound {

namespace {
const char* musicTypeName(int type)
{
    switch (type) {
    case MusicTypeMusic:
        return "Music";
    case MusicTypeImmediate:
        return "Immediate";
    case MusicTypeTitle:
        return "Title";
    default:
        return "Unknown";
    }
}

// An empty optional matches no type, so callers need no check of their own.
bool isType(const std::optional<TMusicTemplateInfo>& music, int type)
{
    return music && music->musicType == type;
}

bool isImmediateOrTitle(const std::optional<TMusicTemplateInfo>& music)
{
    return isType(music, MusicTypeImmediate) || isType(music, MusicTypeTitle);
}
} // namespace

TSoundControllerMusic::TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pMetadata,
                                             std::shared_ptr<TSoundManager> pSoundManager,
                                             std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                                             std::shared_ptr<TSoundConfiguration> pConfiguration)
    : TSoundControllerBase(std::move(pMetadata), std::move(pSoundManager), pPlayerManager, std::move(pConfiguration))
    , m_MusicPlayer(pPlayerManager)
    , m_pRandom(::shared::TRandomNumberGenerator::instance())
{
    // Unlike the base class, this one requires a configuration: it is read during construction
    // already.
    m_MusicPlayer.setFadeSettings(m_pConfiguration->settings().musicFadeDuration,
                                  m_pConfiguration->settings().fadeSteps);
}

TSoundControllerMusic::~TSoundControllerMusic() = default;

QString TSoundControllerMusic::musicText(const std::optional<TMusicTemplateInfo>& music) const
{
    return music ? m_pMetadata->getSoundDisplayName(music->soundId) : QStringLiteral("Unknown");
}

bool TSoundControllerMusic::musicEnabled() const
{
    return soundEngineInitialized() && static_cast<std::uint8_t>(m_pConfiguration->getMasterVolume()) != 0 &&
           m_pConfiguration->getMusicVolume() != 0;
}

void TSoundControllerMusic::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
{
    // A null generator is ignored, because randomSeconds relies on m_pRandom being set.
    if (pRandom)
        m_pRandom = std::move(pRandom);
}

std::int64_t TSoundControllerMusic::randomSeconds(const TRange16& range) const
{
    return m_pRandom->getRandomNumber(static_cast<long long>(range.minimum), static_cast<long long>(range.maximum));
}

void TSoundControllerMusic::updateWithTimestamp(::shared::TMilliseconds now)
{
    TSoundControllerBase::updateWithTimestamp(now);
    // The player is updated before updateMusic, which reads isPlaying and would otherwise notice a
    // track that ended in this frame one update late.
    m_MusicPlayer.updateWithTimestamp(now);
    m_NowSeconds = now / 1000;
    updateMusic();
}

void TSoundControllerMusic::setMusicPause(EMusicPause kind)
{
    const auto& settings = m_pConfiguration->settings();
    std::int64_t pause = 0;
    switch (kind) {
    case EMusicPause::Immediate:
        qCDebug(logSoundMusic) << "setting music pause to immediate (0 seconds)";
        break;
    case EMusicPause::FirstTrack:
        pause = randomSeconds(settings.musicRandomDelayFirstTrackSeconds);
        qCDebug(logSoundMusic).noquote()
            << QStringLiteral("setting music pause to first track (%1 seconds)").arg(pause);
        break;
    case EMusicPause::BetweenMusic:
        pause = randomSeconds(settings.musicRandomDelayNextTrackSeconds);
        qCDebug(logSoundMusic).noquote()
            << QStringLiteral("setting music pause to between music (%1 seconds)").arg(pause);
        break;
    }
    // At second 120 a drawn pause of 30 gives 150, and updateMusic neither queues nor starts a
    // track before then. Each call replaces the earlier value, so the last pause set wins.
    m_NextMusicStart = m_NowSeconds + pause;
}

void TSoundControllerMusic::setCurrentMusicTemplate(TSoundEffectID id)
{
    m_CurrentTemplate = m_pMetadata->findMusicTemplate(id);
    if (m_CurrentTemplate)
        qCDebug(logSoundMusic) << "TSoundControllerMusic::setCurrentMusicTemplate: New Music Template" << id
                               << QStringLiteral("%1 (Type: %2)")
                                      .arg(musicText(m_CurrentTemplate),
                                           QLatin1String(musicTypeName(m_CurrentTemplate->musicType)));
    else
        qCDebug(logSoundMusic) << "TSoundControllerMusic::setCurrentMusicTemplate: New Music Template" << id;

    const bool otherTemplate = m_CurrentMusic && m_CurrentMusic->id != id;
    // The first match wins. Leaving title music draws the first-track pause even if the new
    // template is immediate; the fade below then ends the title, and onMusicStopped shortens the
    // pause to 0. A change from one ordinary track to another matches no branch and keeps the
    // pause already set.
    if (otherTemplate && isType(m_CurrentMusic, MusicTypeImmediate) && m_NextMusicStart > m_NowSeconds)
        setMusicPause(EMusicPause::BetweenMusic);
    else if (otherTemplate && isType(m_CurrentMusic, MusicTypeTitle))
        setMusicPause(EMusicPause::FirstTrack);
    else if (isImmediateOrTitle(m_CurrentTemplate))
        setMusicPause(EMusicPause::Immediate);

    // The fade does not start the new template itself: updateMusic picks that up once the old
    // track has ended.
    if (otherTemplate && (isImmediateOrTitle(m_CurrentTemplate) || isImmediateOrTitle(m_CurrentMusic)))
        stopMusic(false);
}

void TSoundControllerMusic::setGameWindowState(bool showsStartScreen)
{
    TSoundControllerBase::setGameWindowState(showsStartScreen);
    if (showsStartScreen) {
        if (!m_EarliestTimes.isEmpty()) {
            m_EarliestTimes.clear();
            qCDebug(logSoundMusic) << "Clear earliest times to play for all music tracks";
        }
        const auto title = m_pMetadata->findTitleMusicTemplate();
        if (!title)
            return;
        setCurrentMusicTemplate(title->id);
        // setCurrentMusicTemplate may have drawn a pause because of the track still playing; this
        // overrides it so that the title need not wait.
        setMusicPause(EMusicPause::Immediate);
    } else {
        // Dropping the template keeps the title from being queued again in the world. A title that
        // is still sounding is not stopped here.
        if (isType(m_CurrentTemplate, MusicTypeTitle))
            m_CurrentTemplate.reset();
        // A title track that ended at the last update on the start screen is
        // queued again already: in the world it would play after the pause
        // in place of the world's first track.
        if (isType(m_QueuedMusic, MusicTypeTitle)) {
            qCDebug(logSoundMusic) << "dropping the queued title music";
            m_QueuedMusic.reset();
        }
        setMusicPause(EMusicPause::FirstTrack);
    }
}

void TSoundControllerMusic::onSoundOptionsChanged()
{
    if (!musicEnabled()) {
        stopMusic(true);
    } else {
        const float master = static_cast<std::uint8_t>(m_pConfiguration->getMasterVolume());
        const float music =
            static_cast<float>(m_pConfiguration->clientOptions()->getIntOption(config::soundMusicVolume));
        // A music option of 50 with a master volume of 80 gives 40.
        const auto volume =
            static_cast<std::uint8_t>(std::clamp(music / 100.0F * master / 100.0F * 100.0F, 0.0F, 255.0F));
        m_MusicPlayer.setVolumeDirectly(std::min<std::uint8_t>(volume, 100));
    }
    const bool titleAllowed = m_pConfiguration->isAnthemEnabled();
    if (!titleAllowed) {
        if (isType(m_CurrentMusic, MusicTypeTitle)) {
            stopMusic(true);
            // Called at once so that the stop can be noticed and m_CurrentMusic reset; with the
            // anthem disabled the title is not queued again.
            updateMusic();
            return;
        }
    } else if (showsStartScreen()) {
        if (const auto title = m_pMetadata->findTitleMusicTemplate()) {
            setCurrentMusicTemplate(title->id);
            setMusicPause(EMusicPause::Immediate);
        }
    }
    updateMusic();
}

void TSoundControllerMusic::updateMusic()
{
    const bool playing = m_MusicPlayer.isPlaying();
    // m_WasPlaying holds the state of the last call, or of a start made in playMusic since. The
    // end has to be handled before the start check below, because onMusicStopped sets a new
    // m_NextMusicStart.
    if (m_WasPlaying && !playing)
        onMusicStopped();
    m_WasPlaying = playing;

    if (m_NextMusicStart <= m_NowSeconds) {
        // Queueing and starting take two calls, as the branches exclude each other: one call
        // queues the template, a later one starts it.
        if (m_QueuedMusic) {
            m_CurrentMusic = m_QueuedMusic;
            m_QueuedMusic.reset();
            playMusic(m_CurrentMusic->soundId);
        } else if (!m_WasPlaying && m_CurrentTemplate) {
            if (m_CurrentTemplate->musicType == MusicTypeTitle) {
                if (m_pConfiguration->isAnthemEnabled())
                    m_QueuedMusic = m_CurrentTemplate;
            } else if (!showsStartScreen() &&
                       !(m_PlayerInFight && m_pConfiguration->settings().musicVolumeWithBattlesign == 0 &&
                         m_CurrentTemplate->musicType == MusicTypeMusic)) {
                // A track without an entry counts as allowed now. One that ended at second 100
                // with a delay of 60 is held back until 160.
                const std::int64_t earliest = m_EarliestTimes.value(m_CurrentTemplate->id, m_NowSeconds);
                if (earliest <= m_NowSeconds)
                    m_QueuedMusic = m_CurrentTemplate;
            }
        }
    }

    if (playing) {
        if (isType(m_CurrentMusic, MusicTypeMusic))
            m_MusicPlayer.setDistanceModifier(m_pConfiguration->settings().musicVolumeWithBattlesign);
        else if (m_MusicPlayer.distanceModifier() != 100)
            m_MusicPlayer.setDistanceModifierDirectly(100);
    }
}

void TSoundControllerMusic::onMusicStopped()
{
    qCDebug(logSoundMusic) << "music has stopped:" << musicText(m_CurrentMusic);
    m_MusicPlayer.resetAllPlayers();
    if (m_CurrentMusic) {
        const auto& settings = m_pConfiguration->settings();
        std::int64_t delay = 0;
        if (m_CurrentMusic->musicType == MusicTypeMusic)
            delay = randomSeconds(settings.musicRandomDelayEarliestRepetitionInSeconds);
        else if (m_CurrentMusic->musicType == MusicTypeImmediate)
            delay = randomSeconds(settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds);
        else
            delay = randomSeconds(TRange16{0, 0});
        if (!showsStartScreen()) {
            qCDebug(logSoundMusic) << "Earliest time to play" << musicText(m_CurrentMusic) << "again is" << delay
                                   << "seconds";
            m_EarliestTimes.insert(m_CurrentMusic->id, m_NowSeconds + delay);
        }
    }
    // What comes next is considered before what just ended: an immediate or title template starts
    // without a pause. Otherwise ordinary music following the title gets the first-track pause,
    // and music following other music the pause between tracks.
    EMusicPause pause = EMusicPause::BetweenMusic;
    if (isImmediateOrTitle(m_CurrentTemplate))
        pause = EMusicPause::Immediate;
    else if (isType(m_CurrentMusic, MusicTypeTitle))
        // The title ending in the world before the server named a template
        // (entering the world drops the title's) still leaves the first track
        // its own pause, not the one between tracks.
        pause = !m_CurrentTemplate || isType(m_CurrentTemplate, MusicTypeMusic) ? EMusicPause::FirstTrack
                                                                                : EMusicPause::BetweenMusic;
    setMusicPause(pause);
    // Reset last, as the repetition time and the pause above are derived from it.
    m_CurrentMusic.reset();
}

void TSoundControllerMusic::playMusic(TSoundEffectID soundId)
{
    // Returning without a start leaves m_WasPlaying false, so updateMusic can queue the template
    // again on later calls; this is how music comes back once it is enabled.
    if (!musicEnabled())
        return;
    const int volume = static_cast<std::uint8_t>(m_pConfiguration->getMusicVolume());
    auto sound = m_pSoundManager->getPlayableSound(soundId);
    if (!sound || !sound->isPlayable())
        return;
    if (sound->info().fileName.isEmpty()) {
        qCDebug(logSoundMusic) << "no filename for music found. stopping music " << musicText(m_CurrentMusic);
        m_MusicPlayer.fadeOutCurrent();
        return;
    }
    if (m_MusicPlayer.isPlaying()) {
        // If another sound is running, the new one is requested and the old one fades, with no
        // start made here. The same sound simply goes on.
        if (m_MusicPlayer.currentSoundId() != soundId) {
            m_MusicPlayer.setVolume(volume);
            m_MusicPlayer.requestSound(std::move(*sound));
            qCDebug(logSoundMusic) << "stopping music " << musicText(m_CurrentMusic);
            m_MusicPlayer.fadeOutCurrent();
        }
        return;
    }
    m_MusicPlayer.setVolume(volume);
    const char* kind = isType(m_CurrentMusic, MusicTypeImmediate) ? "immediate music"
                       : isType(m_CurrentMusic, MusicTypeTitle)   ? "title music"
                                                                  : "music";
    qCDebug(logSoundMusic) << "starting" << kind << m_pMetadata->getSoundDisplayName(soundId) << "with volume of"
                           << volume;
    m_MusicPlayer.requestSound(std::move(*sound));
    m_MusicPlayer.startRequestedSound();
    // Started, it counts as playing from now: a track that ends before the
    // next update (a frame held back longer than the track) is noticed as
    // ended there. Else it stayed the line's current sound, unnoticed, and
    // every later start of the same sound found it "already there".
    m_WasPlaying = m_MusicPlayer.isPlaying();
}

void TSoundControllerMusic::stopMusic(bool immediately)
{
    if (!m_MusicPlayer.isPlaying())
        return;
    // m_CurrentMusic stays set: updateMusic notices the end of the track later, and onMusicStopped
    // still needs to know which one it was.
    qCDebug(logSoundMusic) << "stopping music " << musicText(m_CurrentMusic);
    if (immediately)
        m_MusicPlayer.stopImmediately();
    else
        m_MusicPlayer.fadeOutCurrent();
}

} // namespace orvan::sound
