// What every sound controller shares: the sound services, the frame time,
// retiring line players and single-shot players, and the two steps that play
// a numeric sound effect once. The combat controller plays the positional
// effects of the world, weakened by their distance from the player.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "effects/soundstorage.h"
#include "shared/timeunits/timeunits.h"
#include "sound/activesoundplayer.h"
#include "sound/soundconfiguration.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace orvan::sound {

struct TSingleShotSoundRequest
{
    TSoundEffectID soundId = 0;
    TVolumeModifiers modifiers;
    float pitch = 1.0F;
};

class TSoundControllerBase : public QObject
{
    Q_OBJECT

public:
    TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pMetadata, std::shared_ptr<TSoundManager> pSoundManager,
                         std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                         std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundControllerBase() override;

    virtual void updateWithTimestamp(::shared::TMilliseconds now);
    virtual void setGameWindowState(bool showsStartScreen);
    virtual void onSoundOptionsChanged();

    TSingleShotSoundRequest createSingleShotRequest(const TNumericSound& sound) const;
    std::optional<TSoundPlayerToken> playSingleShotSound(const TSingleShotSoundRequest& request);
    void keepSingleShotPlayer(TSoundPlayerToken token);
    TActiveSoundPlayer* createActiveSoundPlayer();
    // Hands a line player over to be deleted once it no longer plays.
    void retire(TActiveSoundPlayer* pPlayer);
    // Cancels pending plays and stops every single-shot player of this controller.
    void cutOffSingleShotPlayers();

    const TSoundConfiguration& configuration() const { return *m_pConfiguration; }
    const std::shared_ptr<TSoundMetadataManager>& metadata() const { return m_pMetadata; }
    const std::vector<TSoundPlayerToken>& singleShotPlayers() const { return m_SingleShotPlayers; }
    std::size_t retiringPlayerCount() const { return m_RetiringPlayers.size(); }
    ::shared::TMilliseconds now() const { return m_Now; }
    bool showsStartScreen() const { return m_ShowsStartScreen; }

protected:
    std::shared_ptr<TSoundMetadataManager> m_pMetadata;
    std::shared_ptr<TSoundManager> m_pSoundManager;
    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<TSoundConfiguration> m_pConfiguration;
    ::shared::TMilliseconds m_Now = 0;
    std::vector<std::unique_ptr<TActiveSoundPlayer>> m_RetiringPlayers;
    std::vector<TSoundPlayerToken> m_SingleShotPlayers;
    bool m_ShowsStartScreen = false;
};

// The effective volume of a request: the product a player applies.
std::uint8_t effectiveVolume(const TSingleShotSoundRequest& request);

class TSoundControllerCombatSound : public TSoundControllerBase
{
    Q_OBJECT

public:
    using TSoundControllerBase::TSoundControllerBase;

    void playEffectSounds(const std::vector<TPositionalSoundEffect>& effects);
    void setPlayerPosition(const worldmap::TWorldMapCoordinate& position) { m_PlayerPosition = position; }
    const worldmap::TWorldMapCoordinate& playerPosition() const { return m_PlayerPosition; }

private:
    worldmap::TWorldMapCoordinate m_PlayerPosition;
};

} // namespace orvan::sound
