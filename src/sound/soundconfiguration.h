// The one source of the sound classes' tuning values (a built-in record that
// nothing overrides) and of the per-category volumes and switches of the
// client options.
#pragma once

#include "input/soundtriggerdata.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::chat {
class TChatChannelIdentifierBase;
}

namespace orvan::sound {

struct TRange16
{
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
};

// The built-in sound settings; config.ini's "[SOUND]" group is not read.
struct TSoundSettingsRecord
{
    bool failInitialization = false;
    std::uint32_t numberOfSoundStreams = 64;
    std::uint8_t fadeSteps = 100;
    std::uint16_t ambienceStreamFadeDuration = 1000;
    std::uint16_t ambienceObjectStreamFadeDuration = 500;
    std::uint8_t distanceFadePerStep = 10;
    std::uint8_t distanceFadeBase = 100;
    std::uint8_t distanceModifierForZ = 3;
    std::uint16_t musicFadeDuration = 2000;
    TRange16 musicRandomDelayFirstTrackSeconds{10, 120};
    TRange16 musicRandomDelayNextTrackSeconds{120, 600};
    TRange16 musicRandomDelayEarliestRepetitionInSeconds{600, 1200};
    TRange16 musicRandomDelayEarliestRepetitionForImmediateInSeconds{60, 180};
    std::uint16_t distanceAttackImpactDelay = 250;
    bool disableAmbienceStreams = false;
    bool disableAmbienceObjectSounds = false;
    std::uint8_t musicVolumeWithBattlesign = 100;
    float ambienceStreamSingleSoundsDelayMultiplier = 2.0F;
    std::uint32_t playableSoundDataCachingTimeInSeconds = 60;
};

struct TSoundSettings
{
    bool enabled = false;
    std::uint8_t volume = 0;
};

// Set by the client's audio-device probe; cleared when the settings ask the
// probe to fail. GUI thread only.
bool soundEngineInitialized();
void setSoundEngineInitialized(bool initialized);

// The numeric sound types of the catalogue.
enum ENumericSoundType : int {
    NumericSoundUnknown = 0,
    NumericSoundSpellAttack = 1,
    NumericSoundSpellHealing = 2,
    NumericSoundSpellSupport = 3,
    NumericSoundWeaponAttack = 4,
    NumericSoundCreatureNoise = 5,
    NumericSoundCreatureDeath = 6,
    NumericSoundCreatureAttack = 7,
    NumericSoundAmbienceStream = 8,
    NumericSoundFoodAndDrink = 9,
    NumericSoundItemMovement = 10,
    NumericSoundEvent = 11,
    NumericSoundUi = 12,
    NumericSoundWhisperWithoutOpenChat = 13,
    NumericSoundChatMessage = 14,
    NumericSoundParty = 15,
    NumericSoundVipList = 16,
    NumericSoundRaidAnnouncement = 17,
    NumericSoundServerMessage = 18,
    NumericSoundSpellGeneric = 19,
};

class TSoundConfiguration : public QObject
{
    Q_OBJECT

public:
    // Whether the open channel with this identifier keeps its sounds off;
    // the chat's session storage answers it.
    using TChannelMutedLookup = std::function<bool(const chat::TChatChannelIdentifierBase&)>;

    TSoundConfiguration(const TSoundSettingsRecord& settings, std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TSoundConfiguration() override;

    const TSoundSettingsRecord& settings() const { return m_Settings; }
    const std::shared_ptr<config::TClientOptions>& clientOptions() const { return m_pClientOptions; }

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    const std::shared_ptr<game::IGameSession>& gameSession() const { return m_pGameSession; }
    // Installed with the game session by whoever knows the session's chat
    // channels, and cleared with it: asks the session's channel storage.
    void setChannelMutedLookup(TChannelMutedLookup lookup);

    int getMasterVolume() const;
    int getAmbienceVolume() const;
    int getMusicVolume() const;
    int getItemsVolume() const;
    int getUiVolume() const;
    int getBattleOwnVolume() const;
    int getBattleOthersVolume() const;
    int getBattleCreaturesVolume() const;
    int getEventsVolume() const;
    // The volume rule over any option: master / 100 * category / 100 * 100.
    int categoryVolume(int categoryOption) const;

    bool isAnthemEnabled() const;
    TSoundSettings getSoundSettings(int numericSoundType,
                                    const std::shared_ptr<chat::TChatChannelIdentifierBase>& pChatChannel,
                                    int sourceKind) const;
    bool isChatMessageSoundEnabled(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pChatChannel) const;

signals:
    void soundConfigurationChanged();

public slots:
    void onSoundOptionsChanged();

private:
    bool option(int optionNumber) const;

    const TSoundSettingsRecord m_Settings;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    TChannelMutedLookup m_ChannelMuted;
};

} // namespace orvan::sound
