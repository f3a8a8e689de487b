#include "sound/activesoundplayer.h"

#include "soundtestsupport.h"

#include <gtest/gtest.h>

namespace orvan::sound {
namespace {

using test::TEngine;

// Streams from memory, playable at once: the forest loop, town and title themes.
constexpr TSoundEffectID soundA = 30;
constexpr TSoundEffectID soundB = 41;

class ActiveSoundPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Engine.deliverAll();
        m_Line.setFadeSettings(2000, 100);
        m_Line.setLooping();
    }

    void request(TSoundEffectID id)
    {
        m_Line.requestSound(std::move(*m_Engine.pManager->getPlayableSound(id)));
        m_Line.startRequestedSound();
    }

    int fadeOf(TSoundEffectID id)
    {
        for (std::size_t i = 0; i < m_Engine.pPool->size(); ++i)
            if (m_Engine.pPool->isInUse(i) && m_Engine.pPool->playerAt(i)->soundId() == id)
                return m_Engine.pPool->playerAt(i)->modifiers.fade;
        return -1;
    }

    TEngine m_Engine{4};
    TActiveSoundPlayer m_Line{m_Engine.pPool};
};

TEST_F(ActiveSoundPlayerTest, FadeIsRecomputedFromElapsedTime)
{
    m_Line.updateWithTimestamp(10000);
    request(soundA);
    EXPECT_EQ(fadeOf(soundA), 0);
    EXPECT_TRUE(m_Line.isPlaying());
    EXPECT_EQ(m_Line.currentSoundId(), soundA);
    struct TStep
    {
        std::int64_t at;
        int fade;
    };
    for (const TStep& step :
         {TStep{10333, 17}, TStep{11000, 50}, TStep{11000, 50}, TStep{12000, 100}, TStep{15000, 100}}) {
        m_Line.updateWithTimestamp(step.at);
        EXPECT_EQ(fadeOf(soundA), step.fade) << step.at;
    }
}

TEST_F(ActiveSoundPlayerTest, ZeroStepsJumpAtTheEnd)
{
    m_Line.setFadeSettings(2000, 0);
    m_Line.updateWithTimestamp(0);
    request(soundA);
    m_Line.updateWithTimestamp(1999);
    EXPECT_EQ(fadeOf(soundA), 0);
    m_Line.updateWithTimestamp(2001);
    EXPECT_EQ(fadeOf(soundA), 100);
}

TEST_F(ActiveSoundPlayerTest, CrossfadeAndResume)
{
    m_Line.updateWithTimestamp(0);
    request(soundA);
    m_Line.updateWithTimestamp(2001);
    ASSERT_EQ(fadeOf(soundA), 100);

    // The same sound again: no restart, no fade.
    request(soundA);
    EXPECT_EQ(fadeOf(soundA), 100);
    EXPECT_EQ(m_Engine.pPool->getNumberOfFreePlayers(), 3U);

    request(soundB);
    EXPECT_EQ(m_Line.fadingOut().size(), 1U);
    m_Line.updateWithTimestamp(3001);
    EXPECT_EQ(fadeOf(soundA), 50);
    EXPECT_EQ(fadeOf(soundB), 50);

    // Back to A before its fade-out ended: its own player fades in again
    // from where it was.
    request(soundA);
    EXPECT_EQ(m_Engine.pPool->getNumberOfFreePlayers(), 2U);
    m_Line.updateWithTimestamp(3501);
    EXPECT_EQ(fadeOf(soundA), 75);
    EXPECT_EQ(fadeOf(soundB), 25);

    // A fader whose now equals its end stays one more update.
    const std::int64_t end = m_Line.fadingOut().front().start + m_Line.fadingOut().front().duration;
    m_Line.updateWithTimestamp(end);
    EXPECT_EQ(m_Line.fadingOut().size(), 1U);
    m_Line.updateWithTimestamp(end + 1);
    EXPECT_TRUE(m_Line.fadingOut().empty());
    EXPECT_EQ(m_Engine.pPool->getNumberOfFreePlayers(), 3U);
}

TEST_F(ActiveSoundPlayerTest, StopImmediatelySilencesAtOnceAndReturnsPlayersLater)
{
    m_Line.updateWithTimestamp(0);
    request(soundA);
    m_Line.updateWithTimestamp(2001);
    request(soundB);
    m_Line.updateWithTimestamp(2500);
    m_Line.stopImmediately();
    EXPECT_EQ(fadeOf(soundA), 0);
    EXPECT_EQ(fadeOf(soundB), 0);
    EXPECT_EQ(m_Engine.pPool->getNumberOfFreePlayers(), 2U);
    m_Line.updateWithTimestamp(2501);
    EXPECT_EQ(m_Engine.pPool->getNumberOfFreePlayers(), 4U);
    EXPECT_FALSE(m_Line.isPlaying());
}

TEST_F(ActiveSoundPlayerTest, NoFreePlayerLeavesTheLineIdle)
{
    std::vector<TSoundPlayerToken> all;
    while (auto token = m_Engine.pPool->getFreePlayer())
        all.push_back(std::move(*token));
    request(soundA);
    EXPECT_FALSE(m_Line.isPlaying());
    EXPECT_FALSE(m_Line.hasRequestedSound());
    EXPECT_EQ(m_Line.currentSoundId(), 0);
}

TEST_F(ActiveSoundPlayerTest, VolumeIsClampedAndReachesThePlayers)
{
    request(soundA);
    m_Line.setVolume(150);
    EXPECT_EQ(m_Line.volume(), 100);
    m_Line.setVolume(-5);
    EXPECT_EQ(m_Line.volume(), 0);
    m_Line.setVolume(40);
    m_Line.setDistanceModifier(50);
    m_Line.updateWithTimestamp(5000);
    const TSoundPlayer* pPlayer = m_Engine.pPool->playerAt(0);
    EXPECT_EQ(pPlayer->modifiers.volume, 40);
    EXPECT_EQ(pPlayer->modifiers.distance, 50);
    EXPECT_FLOAT_EQ(pPlayer->soundSource().getVolume(), 20.0F);
    EXPECT_TRUE(static_cast<const sf::Music&>(pPlayer->soundSource()).getLoop());
}

// The position and the length of the line's sound: -1 and 0 without one;
// the file's length, and a position set within it, for a looping buffer
// sound, an Ogg stream and an effect.
TEST_F(ActiveSoundPlayerTest, PlayingOffsetAndDurationFollowTheCurrentSound)
{
    EXPECT_EQ(m_Line.playingOffset(), -1);
    EXPECT_EQ(m_Line.duration(), 0);
    m_Line.setPlayingOffset(500);
    EXPECT_EQ(m_Line.playingOffset(), -1) << "nothing to move";

    const QJsonObject tones = test::soundManifest().value(QStringLiteral("tones")).toObject();
    std::int64_t now = 0;
    m_Line.updateWithTimestamp(now);
    for (const QString& file :
         {QStringLiteral("forest_loop.wav"), QStringLiteral("town_theme.ogg"), QStringLiteral("bird_call.wav")}) {
        const std::string where = file.toStdString();
        const TSoundEffectID id = m_Engine.pMetadata->getSoundIDByFileName(file);
        ASSERT_NE(id, 0) << where;
        const int length = qRound(tones.value(file).toObject().value(QStringLiteral("seconds")).toDouble() * 1000);
        ASSERT_GT(length, 0) << where;
        request(id);
        now += 3000;
        m_Line.updateWithTimestamp(now);
        ASSERT_EQ(m_Line.currentSoundId(), id) << where;
        EXPECT_GE(m_Line.playingOffset(), 0) << where;
        // A buffered effect is decoded on its first request: until then its
        // length is unknown, not that of the player's sound before.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Line.duration() != 0; })) << where;
        EXPECT_NEAR(m_Line.duration(), length, 1) << where;
        const int middle = length / 2;
        m_Line.setPlayingOffset(middle);
        // Positions are whole samples: the millisecond may round down.
        const int offset = m_Line.playingOffset();
        EXPECT_GE(offset, middle - 1) << where;
        EXPECT_LT(offset, length) << where;
    }
    // Faded out, the line has no current sound again.
    m_Line.fadeOutCurrent();
    EXPECT_EQ(m_Line.playingOffset(), -1);
    EXPECT_EQ(m_Line.duration(), 0);
}

} // namespace
} // namespace orvan::sound
