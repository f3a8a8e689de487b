// The session's sound rows: the storage's delay, the providers and the
// trigger handler exist as the client's sound controller says, and a sound
// trigger reaches the controller through the real message queue.
#include "config/clientoptions.h"
#include "effects/soundstorage.h"
#include "game/playerdata.h"
#include "gamesession/testsession.h"
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundtestsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;

class SessionSoundRows : public ::testing::Test
{
protected:
    std::shared_ptr<sound::TSoundController> makeSoundController()
    {
        sound::setSoundEngineInitialized(true);
        auto pMetadata = std::make_shared<sound::TSoundMetadataManager>();
        auto pManager = std::make_shared<sound::TSoundManager>(pMetadata, nullptr, 60);
        m_pPool = std::make_shared<sound::TSoundPlayerManager>(4);
        auto pConfiguration = std::make_shared<sound::TSoundConfiguration>(sound::TSoundSettingsRecord{},
                                                                           std::make_shared<config::TClientOptions>());
        return std::make_shared<sound::TSoundController>(pMetadata, pManager, m_pPool, pConfiguration);
    }

    test::TSessionServices m_Services;
    std::shared_ptr<sound::TSoundPlayerManager> m_pPool;
};

TEST_F(SessionSoundRows, WithoutASoundControllerTheStorageWaits100Milliseconds)
{
    const auto pSession = m_Services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    ASSERT_TRUE(pSession->getSoundStorage());
    EXPECT_EQ(pSession->getSoundStorage()->delay(), 100);
    EXPECT_FALSE(pSession->getGameSessionSoundProvider());
    EXPECT_FALSE(pSession->getObjectSoundController());
}

TEST_F(SessionSoundRows, WithASoundControllerTriggersAndDelayedSoundsArrive)
{
    const auto pController = makeSoundController();
    const auto pSession = m_Services.makeSession(pController);
    pSession->initialize(test::makeMetaInfo());
    const auto pStorage = pSession->getSoundStorage();
    ASSERT_TRUE(pStorage);
    EXPECT_EQ(pStorage->delay(), 250);
    ASSERT_TRUE(pSession->getGameSessionSoundProvider());
    EXPECT_TRUE(pSession->getObjectSoundController());

    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
    auto* pBody = pMessage->MutableExtension(pp::gameserver_message_sound_trigger);
    pBody->set_trigger_type(pp::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    pBody->set_ambience_stream_id(0x10000 + 7);
    test::deliver(*pSession->getProtocolMessageQueue(), {pMessage});
    EXPECT_EQ(pController->ambienceStream().requestedStreamId(), 7);

    // A delayed sound comes due with the frame at or after its time.
    QSignalSpy due(pSession->getGameSessionSoundProvider().get(),
                   &sound::TGameSessionSoundProvider::soundsToPlayChanged);
    sound::TPositionalSoundEffect effect;
    effect.numericSoundEffectId = 101;
    effect.delayKind = 1;
    pStorage->addEffectSounds({effect}, 1000);
    EXPECT_EQ(due.count(), 0);
    pSession->onPrepareNextFrameToRender(1249);
    EXPECT_TRUE(pStorage->soundsToPlay().empty());
    pSession->onPrepareNextFrameToRender(1250);
    EXPECT_EQ(pStorage->soundsToPlay().size(), 1U);
    EXPECT_EQ(due.count(), 1);
    // The controller takes the batch in the next pass.
    pController->setGameSession(pSession);
    pStorage->addEffectSounds({effect}, 1300);
    pSession->onPrepareNextFrameToRender(1550);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStorage->soundsToPlay().empty(); }));
    pController->setGameSession(nullptr);
}

// The fight state comes from the session's player data. While the player
// fights and the battle-sign music volume is 0, the Music track fades out
// and no Music template is queued until the fight ends; with the default
// 100 the fight changes nothing.
TEST_F(SessionSoundRows, AFightSilencesMusicOnlyWithBattleSignVolumeZero)
{
    for (const std::uint8_t battleSign : {std::uint8_t(0), std::uint8_t(100)}) {
        const std::string where = "battle-sign volume " + std::to_string(battleSign);
        sound::test::TEngine engine(8);
        engine.deliverAll();
        sound::TSoundSettingsRecord record;
        record.musicVolumeWithBattlesign = battleSign;
        const auto pController = std::make_shared<sound::TSoundController>(
            engine.pMetadata, engine.pManager, engine.pPool,
            std::make_shared<sound::TSoundConfiguration>(record, std::make_shared<config::TClientOptions>()));
        const auto pSession = m_Services.makeSession(pController);
        pSession->initialize(test::makeMetaInfo());
        pController->setGameSession(pSession);
        const auto pPlayerData = pSession->getPlayerData();
        ASSERT_TRUE(pPlayerData);
        QSignalSpy changed(pPlayerData.get(), &TPlayerData::playerDataChanged);
        const auto fight = [&](bool fighting) {
            changed.clear();
            pPlayerData->setPlayerStates(fighting ? std::vector<qint32>{7} : std::vector<qint32>{});
            ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; })) << where;
        };

        // The game world and its Music template: the track plays.
        auto& music = pController->music();
        pController->handleGameAction(
            std::make_shared<input::TGameActionSoundTrigger>(sound::TSoundTriggerData(sound::TGameWindowState{false})));
        pp::GameserverMessageSoundTrigger trigger;
        trigger.set_trigger_type(pp::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE);
        trigger.set_music_template_id(1);
        pController->handleSoundTrigger(trigger);
        std::int64_t now = music.nextMusicStart() * 1000;
        pController->updateWithTimestamp(now);
        pController->updateWithTimestamp(now += 16);
        ASSERT_TRUE(music.currentMusic()) << where;
        ASSERT_EQ(music.currentMusic()->musicType, sound::MusicTypeMusic) << where;
        ASSERT_TRUE(music.musicPlayer().isPlaying()) << where;

        fight(true);
        if (battleSign == 100) {
            EXPECT_TRUE(music.musicPlayer().fadingOut().empty()) << where;
            EXPECT_EQ(music.musicPlayer().currentSoundId(), music.currentMusic()->soundId) << where;
            pController->setGameSession(nullptr);
            continue;
        }
        EXPECT_EQ(music.musicPlayer().fadingOut().size(), 1U) << where;
        EXPECT_EQ(music.musicPlayer().currentSoundId(), 0) << where;
        // Long after the fade, the pause and the template's earliest
        // repetition, nothing is queued while the fight lasts.
        pController->updateWithTimestamp(now += 10000);
        EXPECT_FALSE(music.musicPlayer().isPlaying()) << where;
        pController->updateWithTimestamp(now += 1300000);
        EXPECT_FALSE(music.queuedMusic()) << where;
        EXPECT_FALSE(music.currentMusic() && music.musicPlayer().isPlaying()) << where;

        // The fight ends: the template is queued at once.
        fight(false);
        ASSERT_TRUE(music.queuedMusic()) << where;
        EXPECT_EQ(music.queuedMusic()->id, 1U) << where;
        pController->setGameSession(nullptr);
    }
}

} // namespace
} // namespace orvan::game
