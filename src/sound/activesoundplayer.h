// One logical sound line (the music, an ambience loop, one object sound) on
// players borrowed from the pool: the sound that plays fades in, the ones it
// replaced fade out on their own players until silent.
#pragma once

#include "shared/timeunits/timeunits.h"
#include "sound/soundplayer.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::sound {

// Fades do not advance by themselves: the owner must call updateWithTimestamp() regularly. At most
// one sound is current, while any number of replaced ones may be fading out.
class TActiveSoundPlayer : public QObject
{
    Q_OBJECT

public:
    // Binds a borrowed player to its fade. It can be moved but not copied, so a player has one
    // fader at a time, whether current or fading out.
    class TFadingSoundPlayer
    {
    public:
        enum class EDirection {
            FadeIn = 0,
            FadeOut = 1
        };

        explicit TFadingSoundPlayer(TSoundPlayerToken token);
        TFadingSoundPlayer(TFadingSoundPlayer&&) noexcept = default;
        TFadingSoundPlayer& operator=(TFadingSoundPlayer&&) noexcept = default;

        void update(::shared::TMilliseconds now);
        void beginFadeOut(::shared::TMilliseconds now);
        void resumeFadeIn(::shared::TMilliseconds now);
        // Strictly greater: at now == start + duration the fader still gets one update, which
        // computes the last step.
        bool isFinished(::shared::TMilliseconds now) const { return now > start + duration; }
        TSoundPlayer* player() const { return token.player(); }

        TSoundPlayerToken token;
        EDirection direction = EDirection::FadeIn;
        std::int64_t duration = 0;
        // Number of levels a fade is divided into; 0 means a jump at the end instead of a ramp.
        std::uint8_t steps = 100;
        // A calculated time rather than always the real beginning: when a fade turns around
        // midway, it is set back so that the level continues without a jump.
        std::int64_t start = 0;
    };

    explicit TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPlayerManager);
    ~TActiveSoundPlayer() override;

    void setVolume(int percent);
    void setDistanceModifier(std::uint8_t percent);
    void updateVolume();
    void updateDistanceModifier();
    void setLooping();
    void setFadeSettings(std::int64_t duration, std::uint8_t steps);
    void applyFadeSettings();
    // Only stored. It reaches a player when startRequestedSound() borrows one; a sound already
    // playing, or taken back from fading out, keeps its pitch.
    void setPitch(float pitch) { m_Pitch = pitch; }
    void requestSound(TPlayableSound sound);
    void startRequestedSound();
    void fadeOutCurrent();
    void stopImmediately();
    void updateWithTimestamp(::shared::TMilliseconds now);

    bool isPlaying() const;
    TSoundEffectID currentSoundId() const;
    int playingOffset() const;
    void setPlayingOffset(int milliseconds);
    int duration() const;

    std::uint8_t volume() const { return m_Volume; }
    std::uint8_t distanceModifier() const { return m_DistanceModifier; }
    void setVolumeDirectly(std::uint8_t volume);
    void setDistanceModifierDirectly(std::uint8_t modifier);
    bool hasRequestedSound() const { return m_Requested.has_value(); }

    // For the owner: cancel pending plays, stop and reset every player of the line.
    void resetAllPlayers();
    // The pointer leads into m_Current and is invalid once the current sound is faded out or
    // replaced, so do not keep it.
    TFadingSoundPlayer* current() { return m_Current ? &*m_Current : nullptr; }
    const std::vector<TFadingSoundPlayer>& fadingOut() const { return m_FadingOut; }

signals:
    void volumeChanged();
    void pitchChanged();
    void loopingChanged();
    void finished();
    void playingOffsetChanged();
    void currentSoundChanged();
    void playingChanged();

private:
    template <typename F>
    void forEachPlayer(F function);

    // Weak, so the line does not keep the pool alive; once the pool is gone, no further player can
    // be borrowed.
    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::optional<TFadingSoundPlayer> m_Current;
    // In the order in which the sounds were replaced, with the most recent last.
    std::vector<TFadingSoundPlayer> m_FadingOut;
    std::int64_t m_FadeDuration = 0;
    std::uint8_t m_FadeSteps = 20;
    // Holds a single request: a newer one overwrites it. It is cleared once the sound has started,
    // is found to be current already, or gets no player.
    std::optional<TPlayableSound> m_Requested;
    float m_Pitch = 1.0F;
    // Percentages, kept here as well as in the players so that one borrowed later receives the
    // same values.
    std::uint8_t m_DistanceModifier = 100;
    std::uint8_t m_Volume = 100;
    ::shared::TMilliseconds m_Now = 0;
    bool m_Looping = false;
};

} // namespace orvan::sound
