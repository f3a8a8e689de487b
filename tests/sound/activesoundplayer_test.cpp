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

} // namespace
} // namespace orvan::sound
