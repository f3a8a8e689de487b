/*
 * Plays one line of sound with cross-fades. requestSound() only stores a sound;
 * startRequestedSound() moves the current player to the fading list and then either takes back a
 * fading player with the same sound or borrows one from the pool. updateWithTimestamp() drives
 * everything: it sets the clock that new fades start from, advances the fades and drops finished
 * players. Volume, distance and fade are separate modifiers on each player, and every change must
 * be followed by applyVolume() to be heard.
 */
#include "sound/activesoundplayer.h"

#include "sound/soundlogging.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace orvan::sound {

using TFader = TActiveSoundPlayer::TFadingSoundPlayer;

// A borrowed player may still carry the fade of its last use. It is set to silence here, so the
// new sound does not start at that level.
TFader::TFadingSoundPlayer(TSoundPlayerToken playerToken)
    : token(std::move(playerToken))
{
    if (TSoundPlayer* pPlayer = player()) {
        pPlayer->modifiers.fade = 0;
        pPlayer->applyVolume();
    }
}

// Sets the fade percentage from the time elapsed, rounded to whole steps. With duration 1000,
// steps 20 and 260 ms elapsed, 5.2 rounds to 5, so progress is 0.25: a fade-in stands at 25 and a
// fade-out at 75.
void TFader::update(::shared::TMilliseconds now)
{
    TSoundPlayer* pPlayer = player();
    if (!pPlayer)
        return;
    const std::int64_t end = start + duration;
    double progress = 1.0;
    // Past the end, or with no duration, progress stays 1.0: full level for a fade-in, silence for
    // a fade-out. The duration test also keeps the division below from dividing by zero.
    if (now <= end && duration != 0) {
        const std::int64_t elapsed = now - start;
        // With zero steps there is no ramp: the level holds its starting value and jumps once the
        // end has passed.
        if (steps == 0) {
            progress = 0.0;
        } else {
            const double n = std::round(double(steps) * double(elapsed) / double(duration));
            progress = n / steps;
        }
    }
    const auto factor =
        static_cast<std::uint8_t>((direction == EDirection::FadeOut ? 1.0 - progress : progress) * 100.0);
    // Many updates fall within the same step, so the volume is applied only when the percentage
    // changes.
    if (factor == pPlayer->modifiers.fade)
        return;
    if (pPlayer->sound() && logSoundFades().isDebugEnabled())
        qCDebug(logSoundFades) << "Fading" << soundDisplayText(pPlayer->sound()->info()) << "from"
                               << pPlayer->modifiers.fade << "to" << factor;
    pPlayer->modifiers.fade = factor;
    pPlayer->applyVolume();
}

// Moves the start into the past so that the fade-out continues from the present level. At fade 40
// and duration 1000, start becomes now - 600; progress is then 0.6, which is level 40, and 400 ms
// remain.
void TFader::beginFadeOut(::shared::TMilliseconds now)
{
    direction = EDirection::FadeOut;
    const int fade = player() ? player()->modifiers.fade : 0;
    start = now - static_cast<std::int64_t>((100 - fade) / 100.0 * double(duration));
}

// The mirror of beginFadeOut(): at fade 40 and duration 1000, start becomes now - 400, so the
// sound rises on from 40 and does not drop to silence first.
void TFader::resumeFadeIn(::shared::TMilliseconds now)
{
    direction = EDirection::FadeIn;
    const int fade = player() ? player()->modifiers.fade : 0;
    start = now - static_cast<std::int64_t>(fade / 100.0 * double(duration));
}

TActiveSoundPlayer::TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPlayerManager)
    : m_pPlayerManager(std::move(pPlayerManager))
{
}

TActiveSoundPlayer::~TActiveSoundPlayer()
{
    // The players go back to the pool before the requested sound is dropped.
    m_Current.reset();
    m_FadingOut.clear();
    m_Requested.reset();
}

// Visits the current player first, then the fading ones, and skips faders whose token holds no
// player. The function must not add or remove faders, because the list is being iterated.
template <typename F>
void TActiveSoundPlayer::forEachPlayer(F function)
{
    if (m_Current && m_Current->player())
        function(*m_Current->player());
    for (auto& fader : m_FadingOut)
        if (fader.player())
            function(*fader.player());
}

void TActiveSoundPlayer::setVolume(int percent)
{
    const auto clamped = static_cast<std::uint8_t>(std::clamp(percent, 0, 100));
    // An unchanged value ends here, so code that must push the volume to a newly borrowed player
    // calls updateVolume() directly.
    if (clamped == m_Volume)
        return;
    m_Volume = clamped;
    updateVolume();
    emit volumeChanged();
}

void TActiveSoundPlayer::setVolumeDirectly(std::uint8_t volume)
{
    setVolume(std::min<int>(volume, 100));
}

void TActiveSoundPlayer::setDistanceModifier(std::uint8_t percent)
{
    if (percent == m_DistanceModifier)
        return;
    m_DistanceModifier = percent;
    updateDistanceModifier();
    emit volumeChanged();
}

void TActiveSoundPlayer::setDistanceModifierDirectly(std::uint8_t modifier)
{
    setDistanceModifier(modifier);
}

void TActiveSoundPlayer::updateVolume()
{
    forEachPlayer([this](TSoundPlayer& player) {
        player.modifiers.volume = m_Volume;
        player.applyVolume();
    });
    emit volumeChanged();
}

void TActiveSoundPlayer::updateDistanceModifier()
{
    forEachPlayer([this](TSoundPlayer& player) {
        player.modifiers.distance = m_DistanceModifier;
        player.applyVolume();
    });
    emit volumeChanged();
}

// Looping is one-way: no method of this class clears m_Looping, and players started later receive
// it too.
void TActiveSoundPlayer::setLooping()
{
    if (m_Looping)
        return;
    m_Looping = true;
    forEachPlayer([](TSoundPlayer& player) { player.setLooping(true); });
}

// Takes effect at once on running fades as well. Their start times stay, so a changed duration
// shifts their progress.
void TActiveSoundPlayer::setFadeSettings(std::int64_t duration, std::uint8_t steps)
{
    m_FadeDuration = duration;
    m_FadeSteps = steps;
    applyFadeSettings();
}

void TActiveSoundPlayer::applyFadeSettings()
{
    if (m_Current) {
        m_Current->direction = TFader::EDirection::FadeIn;
        m_Current->duration = m_FadeDuration;
        m_Current->steps = m_FadeSteps;
    }
    for (auto& fader : m_FadingOut) {
        fader.direction = TFader::EDirection::FadeOut;
        fader.duration = m_FadeDuration;
        fader.steps = m_FadeSteps;
    }
}

void TActiveSoundPlayer::requestSound(TPlayableSound sound)
{
    m_Requested = std::move(sound);
}

// The fade starts from m_Now, the time of the last updateWithTimestamp(), not from the moment of
// the call.
void TActiveSoundPlayer::fadeOutCurrent()
{
    if (!m_Current)
        return;
    m_Current->beginFadeOut(m_Now);
    m_FadingOut.push_back(std::move(*m_Current));
    // Moving from the contents leaves the optional engaged, so it must be reset or the line would
    // still seem to have a current sound.
    m_Current.reset();
}

// Silences the line without waiting for the fades. The faders stay in the list with their end
// moved back to their old start, and a later updateWithTimestamp() removes them.
void TActiveSoundPlayer::stopImmediately()
{
    fadeOutCurrent();
    for (auto& fader : m_FadingOut) {
        const std::int64_t oldStart = fader.start;
        fader.start -= fader.duration;
        // After the shift, the old start is exactly the new end, so this update computes the final
        // step of the fade-out.
        fader.update(oldStart);
        // A zero-length fade counts as done at once: silence it all the same.
        if (fader.player() && fader.player()->modifiers.fade != 0) {
            fader.player()->modifiers.fade = 0;
            fader.player()->applyVolume();
        }
    }
}

void TActiveSoundPlayer::startRequestedSound()
{
    // A request that is not playable yet is kept; while there is no current sound, each
    // updateWithTimestamp() tries it again.
    if (!m_Requested || !m_Requested->isPlayable())
        return;
    // A sound that is already current plays on without a restart, and the request is dropped.
    if (m_Current && m_Current->player() && m_Current->player()->isSameSound(*m_Requested)) {
        m_Requested.reset();
        return;
    }
    if (m_Current)
        fadeOutCurrent();
    bool resumed = false;
    // If the wanted sound is still fading out, its player is taken back and rises from its present
    // level, which avoids a restart and a second player for the same sound.
    for (auto it = m_FadingOut.begin(); it != m_FadingOut.end(); ++it) {
        if (it->player() && it->player()->isSameSound(*m_Requested)) {
            m_Current.emplace(std::move(*it));
            m_FadingOut.erase(it);
            m_Current->resumeFadeIn(m_Now);
            m_Requested.reset();
            resumed = true;
            // The erase has invalidated the iterator, so the loop must end here.
            break;
        }
    }
    if (!resumed) {
        // If the pool is gone or has no free player, m_Current stays empty and the request is
        // dropped below, so the sound is not tried again later.
        if (auto pManager = m_pPlayerManager.lock())
            if (auto token = pManager->getFreePlayer())
                m_Current.emplace(std::move(*token));
        if (m_Current) {
            TSoundPlayer* pPlayer = m_Current->player();
            // A pooled player may still hold this very sound from an earlier use; then its data
            // need not be loaded again.
            if (!pPlayer->isSameSound(*m_Requested)) {
                pPlayer->setPlayableSound(std::move(*m_Requested));
                pPlayer->loadPlayableData();
            }
            pPlayer->setLooping(m_Looping);
            if (pPlayer->pitch != m_Pitch) {
                pPlayer->pitch = m_Pitch;
                pPlayer->soundSource().setPitch(m_Pitch);
            }
            pPlayer->play();
            m_Current->direction = TFader::EDirection::FadeIn;
            // The new fader has fade 0 and its default duration 0, so start is m_Now. The real
            // duration arrives with applyFadeSettings() below.
            m_Current->start =
                m_Now - static_cast<std::int64_t>(pPlayer->modifiers.fade / 100.0 * double(m_Current->duration));
        }
        m_Requested.reset();
    }
    // Pushes this line's distance and volume to the new player, which may still carry those of
    // another line.
    updateDistanceModifier();
    updateVolume();
    applyFadeSettings();
}

void TActiveSoundPlayer::updateWithTimestamp(::shared::TMilliseconds now)
{
    // Set first, because startRequestedSound() takes its fade start from it.
    m_Now = now;
    // A waiting request starts by itself only when there is no current sound. To replace a current
    // one, the owner calls startRequestedSound(), or fadeOutCurrent() before the next update.
    if (m_Current)
        m_Current->update(now);
    else if (m_Requested)
        startRequestedSound();
    for (std::size_t i = 0; i < m_FadingOut.size();) {
        // Erasing moves the next fader to index i, so i advances only when the fader is kept.
        if (m_FadingOut[i].isFinished(now)) {
            m_FadingOut.erase(m_FadingOut.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_FadingOut[i].update(now);
        emit playingChanged();
        emit finished();
        ++i;
    }
    if (isPlaying())
        emit playingOffsetChanged();
}

// Fading players count as playing, as does a player whose start is still pending while its data
// loads.
bool TActiveSoundPlayer::isPlaying() const
{
    if (!m_FadingOut.empty())
        return true;
    if (!m_Current || !m_Current->player())
        return false;
    const TSoundPlayer* pPlayer = m_Current->player();
    return pPlayer->isPlayPending() || pPlayer->isPlaying();
}

// Falls back to a playable request when nothing is current, so the id is known before the sound
// starts; 0 means none.
TSoundEffectID TActiveSoundPlayer::currentSoundId() const
{
    if (m_Current)
        return m_Current->player() ? m_Current->player()->soundId() : 0;
    if (m_Requested && m_Requested->isPlayable())
        return m_Requested->info().id;
    return 0;
}

int TActiveSoundPlayer::playingOffset() const
{
    if (!m_Current || !m_Current->player())
        return -1;
    const TSoundPlayer* pPlayer = m_Current->player();
    if (!pPlayer->isPlayPending() && !pPlayer->isPlaying())
        return -1;
    // A stopped source at this point belongs to a pending start, or has just run out, and is
    // reported as 0, whereas -1 means that nothing plays.
    return pPlayer->soundSource().getStatus() == sf::SoundSource::Stopped ? 0 : [&] {
        // isMusic() decides which SFML type the source really is. The static_cast is unchecked, so
        // the test must come before it, here and in the two methods below.
        if (pPlayer->isMusic())
            return static_cast<int>(
                static_cast<const sf::Music&>(pPlayer->soundSource()).getPlayingOffset().asMilliseconds());
        return static_cast<int>(
            static_cast<const sf::Sound&>(pPlayer->soundSource()).getPlayingOffset().asMilliseconds());
    }();
}

void TActiveSoundPlayer::setPlayingOffset(int milliseconds)
{
    if (!m_Current || !m_Current->player())
        return;
    TSoundPlayer* pPlayer = m_Current->player();
    if (!pPlayer->isPlayPending() && !pPlayer->isPlaying())
        return;
    if (pPlayer->isMusic())
        static_cast<sf::Music&>(pPlayer->soundSource()).setPlayingOffset(sf::milliseconds(milliseconds));
    else
        static_cast<sf::Sound&>(pPlayer->soundSource()).setPlayingOffset(sf::milliseconds(milliseconds));
}

int TActiveSoundPlayer::duration() const
{
    if (!m_Current || !m_Current->player() || !m_Current->player()->sound())
        return 0;
    const TSoundPlayer* pPlayer = m_Current->player();
    // While its data loads, the player's source still holds the sound it
    // played before: its length is not this sound's.
    if (pPlayer->isPlayPending())
        return 0;
    if (pPlayer->isMusic())
        return static_cast<int>(static_cast<const sf::Music&>(pPlayer->soundSource()).getDuration().asMilliseconds());
    const sf::SoundBuffer* pBuffer = static_cast<const sf::Sound&>(pPlayer->soundSource()).getBuffer();
    return pBuffer ? static_cast<int>(pBuffer->getDuration().asMilliseconds()) : 0;
}

// The faders keep their tokens; only the players they hold are reset. Looping, pitch and fade
// settings also stay as they were.
void TActiveSoundPlayer::resetAllPlayers()
{
    forEachPlayer([](TSoundPlayer& player) {
        // The pending start is cancelled first, so that it cannot start the source again after the
        // stop.
        player.cancelPendingPlay();
        player.soundSource().stop();
        player.reset();
    });
    m_Requested.reset();
    // Restored after the players were reset, then pushed to them, so that line and players agree
    // on full level.
    m_DistanceModifier = 100;
    m_Volume = 100;
    updateDistanceModifier();
    updateVolume();
}

} // namespace orvan::sound
