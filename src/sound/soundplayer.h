// The fixed pool of sound players. A player wraps one SFML playback object
// (a sound over a decoded buffer, or music streamed from memory or a file)
// and is lent out as a move-only token; a returned token resets its player.
#pragma once

#include "sound/soundmanager.h"

#include <QObject>
#include <QTimer>

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::sound {

struct TVolumeModifiers
{
    std::uint8_t fade = 100;
    std::uint8_t distance = 100;
    std::uint8_t volume = 100;
    std::uint8_t randomVolume = 100;

    bool operator==(const TVolumeModifiers& other) const
    {
        return fade == other.fade && distance == other.distance && volume == other.volume &&
               randomVolume == other.randomVolume;
    }
    bool operator!=(const TVolumeModifiers& other) const { return !(*this == other); }
};

// The volume the four factors give: fade and distance capped at 100, the
// result saturating at 255 rather than wrapping.
std::uint8_t effectiveVolume(const TVolumeModifiers& modifiers);

class TSoundPlayer : public QObject
{
    Q_OBJECT

public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    virtual bool isSameSound(const TPlayableSound& sound) const;
    virtual const sf::SoundSource& soundSource() const;
    virtual sf::SoundSource& soundSource();

    void setPlayableSound(TPlayableSound sound);
    void clearPlayableSound();
    void loadPlayableData();
    void play();
    void setLooping(bool looping);
    void applyVolume();
    void reset();

    bool isPlayPending() const { return m_PlayPending; }
    void cancelPendingPlay() { m_PlayPending = false; }
    bool isLooping() const { return m_Looping; }
    bool isMusic() const { return m_pMusic != nullptr; }
    bool isPlaying() const;
    const std::optional<TPlayableSound>& sound() const { return m_Sound; }
    TSoundEffectID soundId() const { return m_Sound ? m_Sound->info().id : 0; }

    TVolumeModifiers modifiers;
    float pitch = 1.0F;

private:
    void setPlaybackKind(bool music);
    void stopObject();
    void playObject();

    std::unique_ptr<sf::Sound> m_pSound;
    std::unique_ptr<sf::Music> m_pMusic;
    // Keeps the bytes that the music streams from alive while it plays.
    QByteArray m_StreamBytes;
    std::optional<TPlayableSound> m_Sound;
    bool m_PlayPending = false;
    bool m_Looping = false;
};

class TSoundPlayerManager : public QObject
{
    Q_OBJECT

public:
    class TSoundPlayerToken
    {
    public:
        TSoundPlayerToken() = default;
        TSoundPlayerToken(TSoundPlayerManager* pManager, std::size_t slot);
        TSoundPlayerToken(TSoundPlayerToken&& other) noexcept;
        TSoundPlayerToken& operator=(TSoundPlayerToken&& other) noexcept;
        TSoundPlayerToken(const TSoundPlayerToken&) = delete;
        TSoundPlayerToken& operator=(const TSoundPlayerToken&) = delete;
        ~TSoundPlayerToken();

        void release();
        explicit operator bool() const { return m_pManager != nullptr; }
        TSoundPlayer* player() const;
        TSoundPlayer* operator->() const { return player(); }
        int index() const;

    private:
        TSoundPlayerManager* m_pManager = nullptr;
        std::size_t m_Slot = 0;
    };

    explicit TSoundPlayerManager(std::uint32_t numberOfPlayers);
    ~TSoundPlayerManager() override;

    std::optional<TSoundPlayerToken> getFreePlayer();
    std::size_t getNumberOfFreePlayers() const;
    std::size_t size() const { return m_Slots.size(); }
    static void releaseFinishedPlayers(std::vector<TSoundPlayerToken>& tokens);

    // For tests and benchmarks: the player of a pool slot (0-based).
    TSoundPlayer* playerAt(std::size_t slot) const { return m_Slots.at(slot).player.get(); }
    bool isInUse(std::size_t slot) const { return m_Slots.at(slot).inUse; }

public slots:
    void onCheckPlayers();
    void onSoundManagerPlayableSoundsChanged();

private:
    struct TSlot
    {
        int index = 0;
        bool inUse = false;
        std::unique_ptr<TSoundPlayer> player;
    };

    std::vector<TSlot> m_Slots;
    QTimer m_CheckTimer;
    std::vector<TSoundPlayerToken> m_HeldTokens;
};

using TSoundPlayerToken = TSoundPlayerManager::TSoundPlayerToken;

} // namespace orvan::sound
