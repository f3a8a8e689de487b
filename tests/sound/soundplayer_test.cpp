/*
 * Checks how volume factors combine, how TSoundPlayerManager lends its slots, and how a play
 * request waits for sound data. A token holds a slot, and releasing or destroying the token resets
 * the player and frees the slot. Tests that need real data build a TEngine, hand the files over
 * and then wait with the event loop running, because finished decoding is announced to the pool by
 * a signal.
 */
#include "soundtestsupport.h"

#include <gtest/gtest.h>

namespace orvan::sound {
namespace {

using test::TEngine;

TEST(SoundPlayerTest, VolumeFactors)
{
    struct TCase
    {
        TVolumeModifiers modifiers;
        int expected;
    };
    // The four values are percentages multiplied together: 50 * 80% = 40, and with a last value of
    // 120 it is 50 * 80% * 120% = 48. A first or second value of 150 counts as 100.
    const TCase cases[] = {
        {{50, 100, 80, 100}, 40},    {{50, 150, 80, 100}, 40},    // distance capped
        {{50, 100, 80, 120}, 48},                                 // random volume not capped
        {{150, 100, 100, 100}, 100}, {{100, 100, 255, 255}, 255}, // saturates rather than wrapping
        {{0, 100, 100, 100}, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(effectiveVolume(c.modifiers), c.expected);
        TSoundPlayer player;
        player.modifiers = c.modifiers;
        player.applyVolume();
        // The source gets the product as it is, also the 255 that lies above the usual SFML range
        // of 0 to 100.
        EXPECT_FLOAT_EQ(player.soundSource().getVolume(), static_cast<float>(c.expected));
    }
}

TEST(SoundPlayerTest, PoolLendsTheLowestFreeSlot)
{
    TSoundPlayerManager pool(64);
    std::vector<TSoundPlayerToken> tokens;
    for (int i = 0; i < 64; ++i)
        tokens.push_back(std::move(*pool.getFreePlayer()));
    // An exhausted pool answers with an empty result, which is why the loop above may dereference
    // without a check but later callers may not.
    EXPECT_FALSE(pool.getFreePlayer());
    EXPECT_EQ(pool.getNumberOfFreePlayers(), 0U);
    tokens[10].release();
    auto next = pool.getFreePlayer();
    ASSERT_TRUE(next);
    // index() counts from 1, so tokens[10] held index 11. playerAt() and isInUse() in the next
    // test count from 0.
    EXPECT_EQ(next->index(), 11);
    TSoundPlayerManager empty(0);
    EXPECT_FALSE(empty.getFreePlayer());
}

TEST(SoundPlayerTest, ReleasedPlayerIsReset)
{
    TEngine engine(4);
    engine.deliverAll();
    {
        // The token lives in this inner block on purpose: its destruction at the closing brace is
        // what resets the player.
        auto token = engine.pPool->getFreePlayer();
        TSoundPlayer* pPlayer = token->player();
        pPlayer->setPlayableSound(std::move(*engine.pManager->getPlayableSound(30))); // a stream: music object
        pPlayer->setLooping(true);
        pPlayer->pitch = 1.5F;
        pPlayer->soundSource().setPitch(1.5F);
        pPlayer->modifiers.volume = 30;
        pPlayer->applyVolume();
        pPlayer->play();
        EXPECT_TRUE(pPlayer->isMusic());
        EXPECT_TRUE(pPlayer->isPlaying());
    }
    TSoundPlayer* pPlayer = engine.pPool->playerAt(0);
    EXPECT_FALSE(engine.pPool->isInUse(0));
    EXPECT_FALSE(pPlayer->isPlaying());
    EXPECT_FALSE(pPlayer->isLooping());
    EXPECT_FALSE(pPlayer->sound());
    EXPECT_FLOAT_EQ(pPlayer->soundSource().getPitch(), 1.0F);
    EXPECT_FLOAT_EQ(pPlayer->soundSource().getVolume(), 100.0F);
    EXPECT_EQ(pPlayer->modifiers, TVolumeModifiers{});
    // The reset also has to give the playable sound back, or the manager would go on listing the
    // player as a user of sound 30.
    EXPECT_TRUE(engine.pManager->entry(30)->registrations.empty());

    // A buffer sound next: the player switches to a sound object and applies
    // its factors to it.
    auto token = engine.pPool->getFreePlayer();
    // The lowest free slot is lent again, so pPlayer is the player behind the new token. Looping
    // and volume are set before the sound arrives, so they reach the new source only if the switch
    // carries them over.
    pPlayer->setLooping(true);
    pPlayer->modifiers.volume = 50;
    pPlayer->setPlayableSound(std::move(*engine.pManager->getPlayableSound(2)));
    pPlayer->loadPlayableData();
    EXPECT_FALSE(pPlayer->isMusic());
    // The cast is valid just because isMusic() is false; a music source is a different SFML type.
    EXPECT_TRUE(static_cast<const sf::Sound&>(pPlayer->soundSource()).getLoop());
    EXPECT_FLOAT_EQ(pPlayer->soundSource().getVolume(), 50.0F);
}

TEST(SoundPlayerTest, PendingPlayStartsWhenTheDataArrives)
{
    TEngine engine(4);
    engine.deliverAll();
    const TSoundEffectID waterLoop = 43; // object sound: bytes decoded into a buffer by a job
    auto token = engine.pPool->getFreePlayer();
    TSoundPlayer* pPlayer = token->player();
    auto sound = engine.pManager->getPlayableSound(waterLoop);
    // The case depends on the data not being ready yet. Otherwise play() would start at once and
    // nothing would be pending.
    ASSERT_TRUE(sound->isLoading());
    pPlayer->setPlayableSound(std::move(*sound));
    pPlayer->setLooping(true);
    pPlayer->play();
    EXPECT_TRUE(pPlayer->isPlayPending());
    EXPECT_FALSE(pPlayer->isPlaying());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pPlayer->isPlayPending(); }, 20000));
    EXPECT_TRUE(pPlayer->isPlaying());
    // Another announcement does not start it again.
    pPlayer->soundSource().stop();
    // The pending mark went away when playback began, so a repeated announcement finds nothing to
    // start, even though the player is stopped.
    engine.pPool->onSoundManagerPlayableSoundsChanged();
    EXPECT_FALSE(pPlayer->isPlaying());
}

// A player whose data fails frees its slot, so later sounds still play.
TEST(SoundPlayerTest, FailedDataEndsThePendingPlay)
{
    protobuf::sound::Sounds catalogue;
    for (quint32 id = 1; id <= 64; ++id) {
        test::addSound(catalogue, id, "cut_" + std::to_string(id) + ".ogg"); // priority 3: a job on first use
        test::addSimpleEffect(catalogue, 100 + id, id, NumericSoundAmbienceStream);
    }
    test::addSound(catalogue, 65, "water_loop.wav");
    test::addSimpleEffect(catalogue, 200, 65, NumericSoundAmbienceStream);
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    // Listing the effects in a stream gives their sounds priority 3, so they are decoded into
    // buffers by jobs. Effect ids are 101 to 164 for the cut files and 200 for the good one.
    for (quint32 id = 1; id <= 65; ++id) {
        auto* pDelayed = pStream->add_delayed_effects();
        pDelayed->set_numeric_sound_effect_id(id == 65 ? 200 : 100 + id);
    }
    TEngine engine(64, test::serialized(catalogue));
    // The 64 cut names are made up for this catalogue and share one real file. deliverAll() would
    // look for files with those names, so the hand-over is done here.
    for (const QString& name : engine.requested)
        engine.pManager->onSoundAssetLoaded(
            name, test::soundFile(name.startsWith("cut_") ? QStringLiteral("cut_effect.ogg") : name));

    std::vector<TSoundPlayerToken> tokens;
    for (TSoundEffectID id = 1; id <= 64; ++id) {
        auto token = engine.pPool->getFreePlayer();
        ASSERT_TRUE(token);
        token->player()->setPlayableSound(std::move(*engine.pManager->getPlayableSound(id)));
        token->player()->play();
        EXPECT_TRUE(token->player()->isPlayPending());
        tokens.push_back(std::move(*token));
    }
    EXPECT_FALSE(engine.pPool->getFreePlayer());
    engine.waitForDecoding();
    // The failed players are neither playing nor pending any more, so the prune drops their
    // tokens, and dropping a token frees its slot.
    TSoundPlayerManager::releaseFinishedPlayers(tokens);
    EXPECT_TRUE(tokens.empty());
    EXPECT_EQ(engine.pPool->getNumberOfFreePlayers(), 64U);

    auto token = engine.pPool->getFreePlayer();
    token->player()->setPlayableSound(std::move(*engine.pManager->getPlayableSound(65)));
    token->player()->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return token->player()->isPlaying(); }, 20000));
}

TEST(SoundPlayerTest, PruningKeepsPlayingAndPendingInOrder)
{
    TEngine engine(4);
    engine.deliverAll();
    std::vector<TSoundPlayerToken> tokens;
    for (int i = 0; i < 3; ++i)
        tokens.push_back(std::move(*engine.pPool->getFreePlayer()));
    tokens[0]->setPlayableSound(std::move(*engine.pManager->getPlayableSound(30)));
    tokens[0]->setLooping(true);
    tokens[0]->play();
    // Started in the order 0, 2, 1, so a result sorted by start time would differ from the list
    // order expected below.
    tokens[2]->setPlayableSound(std::move(*engine.pManager->getPlayableSound(30)));
    tokens[2]->setLooping(true);
    tokens[2]->play();
    tokens[2]->soundSource().pause(); // paused does not count
    tokens[1]->setPlayableSound(std::move(*engine.pManager->getPlayableSound(30)));
    tokens[1]->setLooping(true);
    tokens[1]->play();
    TSoundPlayerManager::releaseFinishedPlayers(tokens);
    ASSERT_EQ(tokens.size(), 2U);
    EXPECT_EQ(tokens[0].index(), 1);
    EXPECT_EQ(tokens[1].index(), 2);
    // Of the 4 slots one was not lent and one came back from the paused player, which leaves 2 in
    // use.
    EXPECT_EQ(engine.pPool->getNumberOfFreePlayers(), 2U);
}

} // namespace
} // namespace orvan::sound
