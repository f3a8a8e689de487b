// When which music plays: the server's template for the surroundings, the
// title template on the start screen, random pauses between tracks and
// earliest repetition times, on one line player with crossfades.
#pragma once

#include "sound/soundcontrollerbase.h"

#include <QHash>

#include <memory>
#include <optional>

namespace shared {
class TRandomNumberGenerator;
}

namespace orvan::sound {

class TSoundControllerMusic : public TSoundControllerBase
{
    Q_OBJECT

public:
    enum class EMusicPause {
        Immediate = 0,
        FirstTrack = 1,
        BetweenMusic = 2
    };

    TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pMetadata,
                          std::shared_ptr<TSoundManager> pSoundManager,
                          std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                          std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundControllerMusic() override;

    void updateWithTimestamp(::shared::TMilliseconds now) override;
    void setGameWindowState(bool showsStartScreen) override;
    void onSoundOptionsChanged() override;

    void setCurrentMusicTemplate(TSoundEffectID id);
    void updateMusic();
    void stopMusic(bool immediately);
    void setPlayerInFight(bool inFight) { m_PlayerInFight = inFight; }
    // The source of the random pauses: the shared one unless a test that
    // needs known pauses sets its own.
    void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pRandom);

    const std::optional<TMusicTemplateInfo>& currentMusic() const { return m_CurrentMusic; }
    const std::optional<TMusicTemplateInfo>& queuedMusic() const { return m_QueuedMusic; }
    const std::optional<TMusicTemplateInfo>& currentTemplate() const { return m_CurrentTemplate; }
    std::int64_t nextMusicStart() const { return m_NextMusicStart; }
    const QHash<TSoundEffectID, std::int64_t>& earliestTimesToPlay() const { return m_EarliestTimes; }
    TActiveSoundPlayer& musicPlayer() { return m_MusicPlayer; }

private:
    void setMusicPause(EMusicPause kind);
    void onMusicStopped();
    void playMusic(TSoundEffectID soundId);
    QString musicText(const std::optional<TMusicTemplateInfo>& music) const;
    bool musicEnabled() const;
    std::int64_t randomSeconds(const TRange16& range) const;

    std::optional<TMusicTemplateInfo> m_CurrentMusic;
    std::optional<TMusicTemplateInfo> m_QueuedMusic;
    std::optional<TMusicTemplateInfo> m_CurrentTemplate;
    std::int64_t m_NowSeconds = 0;
    std::int64_t m_NextMusicStart = 0;
    QHash<TSoundEffectID, std::int64_t> m_EarliestTimes;
    TActiveSoundPlayer m_MusicPlayer;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandom;
    bool m_WasPlaying = false;
    bool m_PlayerInFight = false;
};

} // namespace orvan::sound
