#include "sound/soundconfiguration.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "renderer/floordistancefactor.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::sound {
namespace {

using namespace config;

class SoundConfigurationTest : public ::testing::Test
{
protected:
    void SetUp() override { setSoundEngineInitialized(true); }
    void TearDown() override { setSoundEngineInitialized(false); }

    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>();
    TSoundConfiguration m_Configuration{TSoundSettingsRecord{}, m_pOptions};
};

TEST_F(SoundConfigurationTest, BuiltInRecordAndFloorFactor)
{
    const auto& settings = m_Configuration.settings();
    EXPECT_EQ(settings.numberOfSoundStreams, 64U);
    EXPECT_EQ(settings.playableSoundDataCachingTimeInSeconds, 60U);
    EXPECT_EQ(settings.distanceAttackImpactDelay, 250);
    EXPECT_EQ(floorDistanceFactor(), 3);
}

TEST_F(SoundConfigurationTest, VolumeRule)
{
    struct TCase
    {
        int master;
        int music;
        int expected;
    };
    for (const TCase& c : {TCase{50, 80, 40}, TCase{0, 80, 0}, TCase{100, 100, 100}, TCase{33, 33, 10},
                           TCase{356, 100, 100} /* the low byte of master: 100 */}) {
        m_pOptions->setIntOption(soundMasterVolume, c.master);
        m_pOptions->setIntOption(soundMusicVolume, c.music);
        EXPECT_EQ(m_Configuration.getMusicVolume(), c.expected) << c.master << " " << c.music;
    }
}

TEST_F(SoundConfigurationTest, OptionsChangeIsAnnounced)
{
    QSignalSpy spy(&m_Configuration, &TSoundConfiguration::soundConfigurationChanged);
    m_pOptions->setIntOption(soundUiVolume, 20);
    // The options gather their change signals for one event-loop pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 1; }));
}

TEST_F(SoundConfigurationTest, SettingsBySoundTypeAndSource)
{
    m_pOptions->setIntOption(soundMasterVolume, 80);
    m_pOptions->setIntOption(soundBattleOwnVolume, 50);
    m_pOptions->setIntOption(soundBattleOthersVolume, 25);
    m_pOptions->setIntOption(soundBattleCreaturesVolume, 10);
    m_pOptions->setBoolOption(soundBattleOwnAttackSpellsEnabled, false);
    m_pOptions->setBoolOption(soundBattleOthersWeaponsEnabled, false);
    struct TCase
    {
        int type;
        int source;
        bool enabled;
        int volume;
    };
    const TCase cases[] = {
        {NumericSoundSpellAttack, 0, true, 80},  // no source: master, whatever the switches
        {NumericSoundSpellAttack, 1, false, 40}, // own attack spells off
        {NumericSoundSpellAttack, 2, true, 20},
        {NumericSoundSpellAttack, 3, true, 8},
        {NumericSoundSpellGeneric, 1, true, 40}, // healing and support still on
        {NumericSoundWeaponAttack, 2, false, 20},
        {NumericSoundCreatureNoise, 1, true, 8}, // every kind: creatures' volume
        {NumericSoundAmbienceStream, 0, true, 80},
        {NumericSoundUi, 0, true, 80},
        {NumericSoundEvent, 0, true, 80},
        {25, 2, true, 80}, // above the table: on, master
    };
    for (const TCase& c : cases) {
        const TSoundSettings settings = m_Configuration.getSoundSettings(c.type, nullptr, c.source);
        EXPECT_EQ(settings.enabled, c.enabled) << c.type << "/" << c.source;
        EXPECT_EQ(settings.volume, c.volume) << c.type << "/" << c.source;
    }
}

TEST_F(SoundConfigurationTest, WithoutEngineOrMasterEventUiAndAnthemAreOff)
{
    EXPECT_TRUE(m_Configuration.isAnthemEnabled());
    setSoundEngineInitialized(false);
    EXPECT_FALSE(m_Configuration.isAnthemEnabled());
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundEvent, nullptr, 0).enabled);
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundUi, nullptr, 0).enabled);
    setSoundEngineInitialized(true);
    m_pOptions->setIntOption(soundMasterVolume, 0);
    EXPECT_FALSE(m_Configuration.isAnthemEnabled());
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundUi, nullptr, 0).enabled);
    EXPECT_EQ(m_Configuration.getAmbienceVolume(), 0);
}

TEST_F(SoundConfigurationTest, FailInitializationClearsTheEngineFlag)
{
    TSoundSettingsRecord settings;
    settings.failInitialization = true;
    TSoundConfiguration failing(settings, m_pOptions);
    EXPECT_FALSE(soundEngineInitialized());
}

TEST_F(SoundConfigurationTest, ChatRuleByChannel)
{
    using chat::TChannelIDChatChannelIdentifier;
    const auto channel = [](quint16 id) { return TChannelIDChatChannelIdentifier::create(id, "c"); };
    m_pOptions->setBoolOption(GlobalMessagesEnabled, true);
    m_pOptions->setBoolOption(PrivateMessagesEnabled, false);
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(channel(9)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(channel(10)));
    m_pOptions->setBoolOption(PrivateMessagesEnabled, true);
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(channel(10)));
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(channel(65533)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(channel(65534)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(channel(65535)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(chat::TServerLogChannelIdentifier::create()));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(nullptr));
    EXPECT_TRUE(m_Configuration.getSoundSettings(NumericSoundChatMessage, channel(9), 0).enabled);
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundChatMessage, channel(65534), 0).enabled);
}

TEST_F(SoundConfigurationTest, MutedChannelKeepsItsSoundsOff)
{
    const auto pMuted = chat::TChannelIDChatChannelIdentifier::create(3, "muted");
    const auto pOther = chat::TChannelIDChatChannelIdentifier::create(4, "other");
    m_Configuration.setChannelMutedLookup([](const chat::TChatChannelIdentifierBase& identifier) {
        const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(&identifier);
        return pNumbered && pNumbered->getChannelId() == 3;
    });
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(pMuted));
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(pOther));
    m_Configuration.setChannelMutedLookup({});
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(pMuted));
}

} // namespace
} // namespace orvan::sound
