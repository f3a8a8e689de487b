// The stand-in's default world through a live session whose sound rows run
// over the sound controller, with the generated catalogue and tones on the
// null driver: after the world entry the spawn's ambience stream plays its
// loop, and the water and the grass around the spawn their object loops.
#include "standinlivesession.h"

#include "input/dialoggameactions.h"
#include "shared/clock/clockservice.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundtestsupport.h"

#include <string>

#include <gtest/gtest.h>

namespace orvan::test {
namespace {

TEST(SoundStandinTest, TheAmbienceAroundTheSpawnPlays)
{
    sound::test::TEngine engine(64);
    engine.deliverAll();
    const auto pController = std::make_shared<sound::TSoundController>(
        engine.pMetadata, engine.pManager, engine.pPool,
        std::make_shared<sound::TSoundConfiguration>(sound::TSoundSettingsRecord{},
                                                     std::make_shared<config::TClientOptions>()));
    TStandinLiveSession live("normal", false, pController);
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    // As the client does when the game screen replaces the start screen.
    pController->setGameSession(live.sessionPointer());
    pController->handleGameAction(
        std::make_shared<input::TGameActionSoundTrigger>(sound::TSoundTriggerData(sound::TGameWindowState{false})));
    live.session().connectToGameserver();

    const auto fountain = engine.pMetadata->getSoundIDByFileName(QStringLiteral("fountain.wav"));
    const auto waterLoop = engine.pMetadata->getSoundIDByFileName(QStringLiteral("water_loop.wav"));
    const auto crickets = engine.pMetadata->getSoundIDByFileName(QStringLiteral("crickets.wav"));
    const auto forestLoop = engine.pMetadata->getSoundIDByFileName(QStringLiteral("forest_loop.wav"));
    ::shared::TClockService clock;
    const auto loopOf = [&](sound::TSoundEffectID stream) -> sound::TSoundEffectID {
        const auto& entries = pController->ambienceObjectSound().entries();
        const auto found = entries.find(stream);
        if (found == entries.end() || !found.value()->pPlayer || !found.value()->pPlayer->isPlaying())
            return 0;
        return found.value()->pPlayer->currentSoundId();
    };
    const auto streamLoop = [&]() -> sound::TSoundEffectID {
        const auto* pLoop = pController->ambienceStream().loopPlayer();
        return pLoop && pLoop->isPlaying() ? pLoop->currentSoundId() : 0;
    };
    const bool playing = live.frameUntil([&] {
        const auto now = clock.getMilliseconds();
        live.session().onPrepareNextFrameToRender(now);
        pController->updateWithTimestamp(now);
        return streamLoop() != 0 && loopOf(1) != 0 && loopOf(2) != 0;
    });
    // What each object stream last heard and where its line stands, and the
    // state of the sounds it may play: a missing report, a line that never
    // got a player and a play that was dropped read apart.
    const auto objectLines = [&] {
        std::string text;
        const auto& entries = pController->ambienceObjectSound().entries();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const auto& entry = *it.value();
            text += "; stream " + std::to_string(it.key()) + ": count " + std::to_string(entry.count) + ", nearest " +
                    std::to_string(entry.nearestDistance);
            if (!entry.pPlayer) {
                text += ", no line";
                continue;
            }
            auto& line = *entry.pPlayer;
            const auto* pCurrent = line.current() ? line.current()->player() : nullptr;
            text += ", sound " + std::to_string(line.currentSoundId()) +
                    (pCurrent ? std::string(", pending ") + (pCurrent->isPlayPending() ? "yes" : "no") + ", playing " +
                                    (pCurrent->isPlaying() ? "yes" : "no")
                              : std::string(", no current player")) +
                    ", fading " + std::to_string(line.fadingOut().size());
            for (const auto& [threshold, sound] : entry.stream.loopingSoundByCount) {
                const auto* pCached = engine.pManager->entry(sound);
                const auto* pState = pCached ? std::get_if<sound::ESoundDataState>(&pCached->playableData) : nullptr;
                text += ", data of " + std::to_string(sound) + " (from " + std::to_string(threshold) + "): " +
                        (!pCached  ? std::string("none")
                         : !pState ? std::string("ready")
                                   : "state " + std::to_string(static_cast<int>(*pState)));
            }
        }
        return text + "; free players " + std::to_string(engine.pPool->getNumberOfFreePlayers());
    };
    EXPECT_TRUE(playing) << "stream loop " << streamLoop() << ", water " << loopOf(1) << ", grass " << loopOf(2)
                         << objectLines();
    EXPECT_EQ(streamLoop(), forestLoop);
    // The water's loop by how much water is in view, the grass's by its count.
    EXPECT_TRUE(loopOf(1) == fountain || loopOf(1) == waterLoop) << loopOf(1);
    EXPECT_EQ(loopOf(2), crickets);
    pController->setGameSession(nullptr);
}

} // namespace
} // namespace orvan::test
