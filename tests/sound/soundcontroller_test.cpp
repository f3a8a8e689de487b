#include "sound/soundcontroller.h"

#include "renderer/worldmaprenderprovider.h"
#include "sound/soundcontrollerambienceobjectsound.h"

#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "soundtestsupport.h"
#include "support/nullgamesession.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace orvan::sound {
namespace {

using protobuf::protocol::GameserverMessageSoundTrigger;
using test::TEngine;

GameserverMessageSoundTrigger trigger(protobuf::protocol::ESoundTriggerType type, int field, quint32 id)
{
    GameserverMessageSoundTrigger message;
    message.set_trigger_type(type);
    if (field == 2)
        message.set_ambience_stream_id(id);
    else if (field == 3)
        message.set_music_template_id(id);
    else if (field == 4)
        message.set_numeric_sound_id(id);
    return message;
}

class SoundControllerTest : public ::testing::Test
{
protected:
    explicit SoundControllerTest(const QByteArray& catalogue = test::generatedCatalogue())
        : m_Engine(64, catalogue)
    {
        ::shared::TRandomNumberGenerator::instance()->seed(7);
        m_Engine.deliverAll();
        m_pConfiguration = std::make_shared<TSoundConfiguration>(TSoundSettingsRecord{}, m_pOptions);
        m_pController =
            std::make_shared<TSoundController>(m_Engine.pMetadata, m_Engine.pManager, m_Engine.pPool, m_pConfiguration);
    }

    void frame(::shared::TMilliseconds time) { m_pController->updateWithTimestamp(time); }
    std::size_t busy() const { return m_Engine.pPool->size() - m_Engine.pPool->getNumberOfFreePlayers(); }
    void press(TSoundEffectID effect, int sourceKind = 0)
    {
        m_pController->handleGameAction(std::make_shared<input::TGameActionSoundTrigger>(
            TSoundTriggerData(TNumericSound{effect, nullptr, sourceKind})));
    }
    void showStartScreen(bool shows)
    {
        m_pController->handleGameAction(
            std::make_shared<input::TGameActionSoundTrigger>(TSoundTriggerData(TGameWindowState{shows})));
    }
    // Updates 50 ms apart from the time on, as frames would, until the
    // condition holds (30 s at most); the time is left where they stopped.
    bool framesUntil(::shared::TMilliseconds& now, const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(
            [&] {
                now += 50;
                frame(now);
                return condition();
            },
            30000);
    }
    // The start screen's title music, playing from 1,200 ms.
    void startTitleMusic()
    {
        frame(1000);
        showStartScreen(true);
        frame(1100);
        frame(1200);
    }

    TEngine m_Engine;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TSoundConfiguration> m_pConfiguration;
    std::shared_ptr<TSoundController> m_pController;
};

TEST_F(SoundControllerTest, AmbienceStreamTriggers)
{
    auto& stream = m_pController->ambienceStream();
    frame(1000);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 1));
    ASSERT_TRUE(stream.loopPlayer());
    EXPECT_TRUE(stream.loopPlayer()->isPlaying());
    EXPECT_EQ(stream.loopPlayer()->currentSoundId(), 30);
    // Effects 105 (7 s) and 106 (12 s), doubled by the multiplier: the
    // soonest is redrawn, the other moves closer by its delay.
    ASSERT_EQ(stream.schedule().size(), 2U);
    const auto schedule = stream.schedule();

    // The stream that plays already: nothing changes, not even the schedule.
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 1));
    EXPECT_EQ(stream.schedule().begin()->first, schedule.begin()->first);

    // A due effect plays once, at the ambience volume, and comes back 7 to 21 s later.
    m_pOptions->setIntOption(config::soundAmbienceVolume, 40);
    const std::int64_t due = stream.schedule().begin()->first;
    const TSoundEffectID effect = stream.schedule().begin()->second.numericSoundEffectId;
    frame(due);
    ASSERT_EQ(stream.singleShotPlayers().size(), 1U);
    EXPECT_EQ(stream.singleShotPlayers().front().player()->modifiers.volume, 40);
    bool rescheduled = false;
    for (const auto& [time, entry] : stream.schedule())
        if (entry.numericSoundEffectId == effect) {
            const std::int64_t d = entry.delayedEffect.delayMilliseconds;
            EXPECT_GE(time, due + d - d / 2);
            EXPECT_LE(time, due + d + d / 2);
            rescheduled = true;
        }
    EXPECT_TRUE(rescheduled);

    // A trigger whose kind the client does not know changes nothing.
    m_pController->handleSoundTrigger(GameserverMessageSoundTrigger());
    ASSERT_TRUE(stream.loopPlayer());
    EXPECT_FALSE(stream.schedule().empty());

    // Id 0 fades the stream out: the retired loop fades over the stream's
    // 1,000 ms on the frames' clock, and the effect that sounds plays on
    // (made to loop, so that it still sounds however long the test took).
    TSoundPlayer* pEffect = stream.singleShotPlayers().front().player();
    const auto sounds = [pEffect] { return pEffect->isPlaying() || pEffect->isPlayPending(); };
    pEffect->setLooping(true);
    if (!sounds())
        pEffect->play();
    const TActiveSoundPlayer* pLoop = stream.loopPlayer();
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 0));
    EXPECT_FALSE(stream.loopPlayer());
    EXPECT_TRUE(stream.schedule().empty());
    ASSERT_EQ(stream.singleShotPlayers().size(), 1U);
    EXPECT_TRUE(sounds());
    ASSERT_EQ(stream.retiringPlayerCount(), 1U);
    ASSERT_EQ(pLoop->fadingOut().size(), 1U);
    EXPECT_EQ(int(pLoop->fadingOut().front().player()->modifiers.fade), 100);
    frame(due + 500);
    ASSERT_EQ(stream.retiringPlayerCount(), 1U);
    EXPECT_TRUE(pLoop->isPlaying());
    ASSERT_EQ(pLoop->fadingOut().size(), 1U);
    EXPECT_EQ(int(pLoop->fadingOut().front().player()->modifiers.fade), 50);
    frame(due + 2000);
    EXPECT_EQ(stream.retiringPlayerCount(), 0U);
}

TEST_F(SoundControllerTest, NumericTriggerReadsOnlyItsOwnField)
{
    const std::size_t before = busy();
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 2, 101));
    EXPECT_EQ(busy(), before); // field 2 set: id 0, nothing plays
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 4, 0x10000 + 101));
    EXPECT_EQ(busy(), before + 1); // the low 16 bits: 101
    EXPECT_EQ(m_pController->singleShotPlayers().front().player()->soundId(), 22);
}

TEST_F(SoundControllerTest, TwoPressesInOnePassSoundOnce)
{
    press(2774);
    press(2774);
    press(2775);
    EXPECT_EQ(busy(), 0U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return busy() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(busy(), 2U);
    EXPECT_EQ(m_pController->singleShotPlayers().size(), 2U);
}

// Requests for one sound within a pass sound once, at the loudest: a
// quieter later request does not replace a louder earlier one.
TEST_F(SoundControllerTest, RequestsForOneSoundInAPassKeepTheLoudest)
{
    m_pOptions->setIntOption(config::soundBattleOwnVolume, 80);
    m_pOptions->setIntOption(config::soundBattleOthersVolume, 30);
    for (const auto option : {config::soundBattleOwnSpellsEnabled, config::soundBattleOwnAttackSpellsEnabled,
                              config::soundBattleOthersSpellsEnabled, config::soundBattleOthersAttackSpellsEnabled})
        m_pOptions->setBoolOption(option, true);
    for (const int sourceKinds : {0, 1}) {
        const std::vector<int> order = sourceKinds == 0 ? std::vector<int>{2, 1, 2} : std::vector<int>{1, 2};
        for (const int source : order)
            press(101, source); // a spell attack: own 80, others 30
        ASSERT_TRUE(QTest::qWaitFor([&] { return busy() == 1; }));
        QCoreApplication::processEvents();
        ASSERT_EQ(m_pController->singleShotPlayers().size(), 1U);
        EXPECT_EQ(m_pController->singleShotPlayers().front().player()->modifiers.volume, 80) << sourceKinds;
        m_pController->singleShotPlayers().front().player()->soundSource().stop();
        frame(1000 + 100 * sourceKinds); // the finished player goes back
        ASSERT_EQ(busy(), 0U);
    }
}

TEST_F(SoundControllerTest, DisabledCategoryStillTakesAPlayerAtVolumeZero)
{
    m_pOptions->setBoolOption(config::soundUiInteractionsEnabled, false);
    press(2774);
    ASSERT_TRUE(QTest::qWaitFor([&] { return busy() == 1; }));
    EXPECT_EQ(m_pController->singleShotPlayers().front().player()->modifiers.volume, 0);
}

TEST_F(SoundControllerTest, CombatBatchKeepsTheLoudestOfEachEffect)
{
    auto& combat = m_pController->combatSound();
    combat.setPlayerPosition({100, 100, 7});
    TPositionalSoundEffect far;
    far.position = {105, 100, 7};
    far.numericSoundEffectId = 101;
    TPositionalSoundEffect near = far;
    near.position = {101, 100, 7};
    TPositionalSoundEffect floorApart = far;
    floorApart.numericSoundEffectId = 102;
    floorApart.position = {105, 100, 8};
    combat.playEffectSounds({far, near, floorApart});
    ASSERT_EQ(combat.singleShotPlayers().size(), 2U);
    std::map<TSoundEffectID, int> distances;
    for (const auto& token : combat.singleShotPlayers())
        distances[token.player()->soundId()] = token.player()->modifiers.distance;
    EXPECT_EQ(distances[22], 90); // 101: the nearer one
    EXPECT_EQ(distances[23], 20); // 102: 100 - 10 * (5 + 3)
}

// The distance fade counts the longer of the two axes, not their sum, plus
// three fields per floor apart, and is held between 0 and 100.
TEST_F(SoundControllerTest, CombatDistanceCountsTheLongerAxisAndTheFloors)
{
    auto& combat = m_pController->combatSound();
    combat.setPlayerPosition({100, 100, 7});
    struct TCase
    {
        int x, y, z, distance;
    };
    for (const TCase& test :
         {TCase{100, 100, 7, 100}, TCase{101, 100, 7, 90}, TCase{100, 99, 7, 90}, TCase{103, 103, 7, 70},
          TCase{95, 105, 7, 50}, TCase{102, 93, 7, 30}, TCase{100, 100, 6, 70}, TCase{105, 100, 8, 20},
          TCase{101, 101, 4, 0}, TCase{110, 100, 7, 0}, TCase{112, 112, 7, 0}}) {
        TPositionalSoundEffect effect;
        effect.position = {test.x, test.y, test.z};
        effect.numericSoundEffectId = 101;
        const std::size_t before = combat.singleShotPlayers().size();
        combat.playEffectSounds({effect});
        ASSERT_EQ(combat.singleShotPlayers().size(), before + 1) << test.x << "," << test.y << "," << test.z;
        EXPECT_EQ(int(combat.singleShotPlayers().back().player()->modifiers.distance), test.distance)
            << test.x << "," << test.y << "," << test.z;
    }
}

TEST_F(SoundControllerTest, FullPoolSkipsAndReportsOnce)
{
    std::vector<TSoundPlayerToken> all;
    while (auto token = m_Engine.pPool->getFreePlayer())
        all.push_back(std::move(*token));
    TPositionalSoundEffect effect;
    effect.numericSoundEffectId = 101;
    m_pController->combatSound().playEffectSounds({effect});
    EXPECT_TRUE(m_pController->combatSound().singleShotPlayers().empty());

    // A batch of 25 distinct effects: one message names the first 20.
    static QStringList s_Lines;
    s_Lines.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.startsWith("Could not play"))
                s_Lines << text;
        });
    std::vector<TPositionalSoundEffect> batch;
    QStringList named;
    for (TSoundEffectID id = 1000; id < 1025; ++id) {
        effect.numericSoundEffectId = id;
        batch.push_back(effect);
        if (id < 1020)
            named << QString::number(id);
    }
    m_pController->combatSound().playEffectSounds(batch);
    qInstallMessageHandler(previous);
    EXPECT_EQ(s_Lines, QStringList({"Could not play 20 numeric sound effects because no player was available (" +
                                    named.join(", ") + ")"}));
}

TEST_F(SoundControllerTest, StartScreenStopsAmbienceAndSelectsTitleMusic)
{
    frame(1000);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 1));
    m_pController->ambienceObjectSound().ambienceObjectStreamCountChanged(1, 5, 2);
    ASSERT_TRUE(m_pController->ambienceStream().loopPlayer());
    press(2774);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pController->singleShotPlayers().empty(); }));
    auto& combat = m_pController->combatSound();
    TPositionalSoundEffect hit;
    hit.numericSoundEffectId = 101;
    combat.playEffectSounds({hit});
    ASSERT_EQ(combat.singleShotPlayers().size(), 1U);
    const TSoundPlayer* pHit = combat.singleShotPlayers().front().player();

    showStartScreen(true);
    // The combat sound is cut off at once, its player freed at the next update.
    EXPECT_FALSE(pHit->isPlaying() || pHit->isPlayPending());
    EXPECT_FALSE(m_pController->ambienceStream().loopPlayer());
    EXPECT_EQ(m_pController->ambienceStream().requestedStreamId(), 0);
    EXPECT_TRUE(m_pController->ambienceObjectSound().entries().isEmpty());
    EXPECT_EQ(m_pController->music().currentTemplate()->id, 2);
    // The title is queued at the next update and starts at the one after.
    frame(1100);
    EXPECT_TRUE(combat.singleShotPlayers().empty());
    EXPECT_EQ(m_pController->music().queuedMusic()->id, 2);
    frame(1200);
    EXPECT_EQ(m_pController->music().currentMusic()->id, 2);
    EXPECT_EQ(m_pController->music().musicPlayer().currentSoundId(), 41);
    EXPECT_TRUE(m_pController->music().musicPlayer().isPlaying());

    // Into the world: the title template is dropped and the first track
    // waits 10 to 120 s.
    showStartScreen(false);
    EXPECT_FALSE(m_pController->music().currentTemplate());
    EXPECT_GE(m_pController->music().nextMusicStart(), 1 + 10);
    EXPECT_LE(m_pController->music().nextMusicStart(), 1 + 120);

    // The title's track ends before the server names the world's template:
    // the first track still waits its own pause from there, not the 120 to
    // 600 s between tracks.
    ::shared::TMilliseconds now = 1200;
    ASSERT_TRUE(framesUntil(now, [&] { return !m_pController->music().currentMusic(); })) << "the title never ended";
    EXPECT_GE(m_pController->music().nextMusicStart(), now / 1000 + 10);
    EXPECT_LE(m_pController->music().nextMusicStart(), now / 1000 + 120);
}

// The title has no pause: when its track ends on the start screen it is
// queued again at once and starts at the next update.
TEST_F(SoundControllerTest, TitleMusicStartsAgainWhenItsTrackEnds)
{
    auto& music = m_pController->music();
    startTitleMusic();
    ASSERT_TRUE(music.currentMusic());
    ASSERT_TRUE(music.musicPlayer().isPlaying());

    ::shared::TMilliseconds now = 1200;
    bool ended = false;
    EXPECT_TRUE(framesUntil(now, [&] {
        ended = ended || !music.currentMusic();
        return ended && music.currentMusic() && music.currentMusic()->id == 2 && music.musicPlayer().isPlaying();
    })) << (ended ? "the title ended and did not start again" : "the title never ended");
}

// The title's track may end at the update just before the world is entered,
// which queues it again for the next update: the world's first track is
// what comes after the pause, never the title.
TEST_F(SoundControllerTest, ATitleQueuedAsTheWorldIsEnteredDoesNotPlayInTheWorld)
{
    auto& music = m_pController->music();
    startTitleMusic();
    ASSERT_EQ(music.currentMusic()->id, 2);
    ::shared::TMilliseconds now = 1200;
    ASSERT_TRUE(framesUntil(now, [&] { return music.queuedMusic().has_value(); })) << "the title never ended";
    ASSERT_EQ(music.queuedMusic()->id, 2);

    showStartScreen(false);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    EXPECT_FALSE(music.queuedMusic());
    const std::int64_t start = music.nextMusicStart();
    EXPECT_GE(start, now / 1000 + 10);
    EXPECT_LE(start, now / 1000 + 120);
    for (now += 500; now < start * 1000; now += 500) {
        frame(now);
        ASSERT_FALSE(music.currentMusic()) << "music at " << now << " ms, before the first track's pause ended";
    }
    frame(start * 1000);
    frame(start * 1000 + 16);
    ASSERT_TRUE(music.currentMusic());
    EXPECT_EQ(music.currentMusic()->id, 1);
    EXPECT_EQ(music.musicPlayer().currentSoundId(), 40);
}

TEST_F(SoundControllerTest, ObjectSoundThresholds)
{
    auto& objects = m_pController->ambienceObjectSound();
    frame(0);
    objects.ambienceObjectStreamCountChanged(1, 3, 3); // {1: 42, 5: 43}
    const auto pEntry = objects.entries().value(1);
    ASSERT_TRUE(pEntry && pEntry->pPlayer);
    EXPECT_EQ(pEntry->pPlayer->currentSoundId(), 42);
    EXPECT_EQ(pEntry->pPlayer->distanceModifier(), 70);
    objects.ambienceObjectStreamCountChanged(1, 5, 3);
    EXPECT_EQ(pEntry->pPlayer->currentSoundId(), 43);
    EXPECT_EQ(pEntry->pPlayer->fadingOut().size(), 1U); // crossfade from 42
    objects.ambienceObjectStreamCountChanged(1, 5, 1);  // distance alone
    EXPECT_EQ(pEntry->pPlayer->currentSoundId(), 43);
    EXPECT_EQ(pEntry->pPlayer->distanceModifier(), 90);
    objects.ambienceObjectStreamCountChanged(1, 0, 10);
    EXPECT_EQ(pEntry->pPlayer->currentSoundId(), 0);
    objects.ambienceObjectStreamCountChanged(2, 9, 0); // {10: 44}: below the threshold
    EXPECT_EQ(objects.entries().value(2)->pPlayer->currentSoundId(), 0);
    // Falling below the smallest threshold while it plays fades it out.
    objects.ambienceObjectStreamCountChanged(2, 10, 0);
    const auto pBelow = objects.entries().value(2);
    EXPECT_EQ(pBelow->pPlayer->currentSoundId(), 44);
    objects.ambienceObjectStreamCountChanged(2, 9, 0);
    EXPECT_EQ(pBelow->pPlayer->currentSoundId(), 0);
    EXPECT_EQ(pBelow->pPlayer->fadingOut().size(), 1U);

    // Ambience volume 0 stops every object sound at once; back up, the last
    // counts play again without a new report.
    objects.ambienceObjectStreamCountChanged(1, 5, 1);
    m_pOptions->setIntOption(config::soundAmbienceVolume, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pEntry->pPlayer; }));
    m_pOptions->setIntOption(config::soundAmbienceVolume, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pEntry->pPlayer && pEntry->pPlayer->currentSoundId() == 43; }));
}

// A render provider whose distance counters the test writes.
class TCountingRenderProvider : public worldmap::TWorldMapRenderProvider
{
public:
    TCountingRenderProvider()
        : worldmap::TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        m_Table.resize(65535);
    }
    const worldmap::TAppearanceDistanceTable& appearanceDistanceTable() const override { return m_Table; }
    worldmap::TAppearanceDistanceTable m_Table;
};

// The counts of each stream: only distances up to its maximum count, the
// nearest counted distance is reported, 10 when none; a report only on
// change, and every stream in the first frame.
TEST(ObjectSoundCountTest, CountsUpToTheStreamsDistanceAndReportsChanges)
{
    protobuf::sound::Sounds catalogue;
    for (const auto& [id, maximum] : {std::pair<quint32, int>{1, 4}, {2, -1}}) {
        auto* pStream = catalogue.add_ambience_object_stream();
        pStream->set_id(id);
        pStream->add_counted_appearance_types(40);
        pStream->add_counted_appearance_types(65535); // outside the counters
        if (maximum >= 0)
            pStream->set_max_sound_distance(static_cast<quint32>(maximum));
    }
    auto pMetadata = std::make_shared<TSoundMetadataManager>();
    pMetadata->readSoundsAsset(test::serialized(catalogue));
    auto pProvider = std::make_shared<TCountingRenderProvider>();
    TObjectSoundController counter(pProvider, pMetadata);
    std::map<TSoundEffectID, std::pair<std::size_t, int>> reported;
    int reports = 0;
    QObject::connect(&counter, &TObjectSoundController::ambienceObjectStreamCountChanged,
                     [&](TSoundEffectID id, std::size_t count, worldmap::TWorldMapExtentX nearest) {
                         reported[id] = {count, nearest};
                         ++reports;
                     });
    counter.updateObjectCounts();
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(reported[1], std::make_pair(std::size_t(0), 10));
    EXPECT_EQ(reported[2], std::make_pair(std::size_t(0), 10));

    pProvider->m_Table[40][4] = 2;
    pProvider->m_Table[40][5] = 7;
    pProvider->m_Table[40][9] = 1;
    counter.updateObjectCounts();
    EXPECT_EQ(reported[1], std::make_pair(std::size_t(2), 4));  // distance 4 counts, 5 and 9 do not
    EXPECT_EQ(reported[2], std::make_pair(std::size_t(10), 4)); // without a maximum: all ten
    reports = 0;
    counter.updateObjectCounts();
    EXPECT_EQ(reports, 0);
    pProvider->m_Table[40][5] = 3; // beyond stream 1's distance: only stream 2 changes
    counter.updateObjectCounts();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported[2], std::make_pair(std::size_t(6), 4));
}

TEST_F(SoundControllerTest, MusicPausesAndEarliestRepetition)
{
    auto& music = m_pController->music();
    showStartScreen(false);
    const std::int64_t firstStart = music.nextMusicStart();
    EXPECT_GE(firstStart, 10);
    EXPECT_LE(firstStart, 120);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    frame((firstStart - 1) * 1000);
    EXPECT_FALSE(music.queuedMusic());
    frame(firstStart * 1000);
    EXPECT_EQ(music.queuedMusic()->id, 1);
    frame(firstStart * 1000 + 16);
    ASSERT_EQ(music.currentMusic()->id, 1);
    EXPECT_EQ(music.musicPlayer().currentSoundId(), 40);

    // Another Music template does not interrupt the track.
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 3));
    frame(firstStart * 1000 + 32);
    EXPECT_EQ(music.currentMusic()->id, 1);
    EXPECT_EQ(music.musicPlayer().fadingOut().size(), 0U);

    // The track ends: template 1 may not come back for 600 to 1,200 s, and
    // the next track waits 120 to 600 s.
    music.stopMusic(true);
    const std::int64_t endSecond = firstStart + 1;
    frame(endSecond * 1000);
    EXPECT_FALSE(music.currentMusic());
    ASSERT_TRUE(music.earliestTimesToPlay().contains(1));
    EXPECT_GE(music.earliestTimesToPlay().value(1), endSecond + 600);
    EXPECT_LE(music.earliestTimesToPlay().value(1), endSecond + 1200);
    EXPECT_GE(music.nextMusicStart(), endSecond + 120);
    EXPECT_LE(music.nextMusicStart(), endSecond + 600);

    // A template id of 0 clears the template; the start screen clears the times.
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 0));
    EXPECT_FALSE(music.currentTemplate());
    showStartScreen(true);
    EXPECT_TRUE(music.earliestTimesToPlay().isEmpty());
}

// A frame held back longer than the track: the track ends between two
// updates. It is noticed as ended at the next one: its earliest repetition
// and the pause between tracks follow, as after any track.
TEST_F(SoundControllerTest, ATrackThatEndsBetweenTwoUpdatesIsNoticedAsEnded)
{
    auto& music = m_pController->music();
    showStartScreen(false);
    const std::int64_t firstStart = music.nextMusicStart();
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    frame(firstStart * 1000);
    frame(firstStart * 1000 + 16);
    ASSERT_EQ(music.currentMusic()->id, 1);
    ASSERT_TRUE(music.musicPlayer().isPlaying());

    // No update while the track plays to its end.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto* pPlayer = music.musicPlayer().current() ? music.musicPlayer().current()->player() : nullptr;
            return pPlayer == nullptr || (!pPlayer->isPlaying() && !pPlayer->isPlayPending());
        },
        30000))
        << "the track never ended";
    const std::int64_t endSecond = firstStart + 60;
    frame(endSecond * 1000);
    EXPECT_FALSE(music.currentMusic());
    ASSERT_TRUE(music.earliestTimesToPlay().contains(1));
    EXPECT_GE(music.earliestTimesToPlay().value(1), endSecond + 600);
    EXPECT_GE(music.nextMusicStart(), endSecond + 120);
}

// Draws the greatest number of every range.
class TGreatestRandomNumbers : public ::shared::TRandomNumberGenerator
{
public:
    using ::shared::TRandomNumberGenerator::getRandomNumber;
    long long getRandomNumber(long long, long long maximum) override { return maximum; }
};

TEST_F(SoundControllerTest, EveryMusicPauseIsDrawnFromTheSourceSetForIt)
{
    auto& music = m_pController->music();
    music.setRandomNumberGenerator(std::make_shared<TGreatestRandomNumbers>());
    showStartScreen(false);
    EXPECT_EQ(music.nextMusicStart(), 120);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    frame(120 * 1000);
    frame(120 * 1000 + 16);
    frame(120 * 1000 + 32);
    ASSERT_TRUE(music.musicPlayer().isPlaying());
    music.stopMusic(true);
    frame(121 * 1000);
    EXPECT_EQ(music.earliestTimesToPlay().value(1), 121 + 1200);
    EXPECT_EQ(music.nextMusicStart(), 121 + 600);
}

// A Music template named while the title plays fades the title out and
// gives the first track its own pause, not the one between tracks.
TEST_F(SoundControllerTest, AMusicTemplateAfterTheTitleWaitsTheFirstTrackPause)
{
    auto& music = m_pController->music();
    music.setRandomNumberGenerator(std::make_shared<TGreatestRandomNumbers>());
    startTitleMusic();
    ASSERT_EQ(music.currentMusic()->id, 2);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    EXPECT_EQ(music.nextMusicStart(), 1 + 120);
    EXPECT_EQ(music.musicPlayer().fadingOut().size(), 1U); // the title fades out
}

// Draws the least number of every range.
class TLeastRandomNumbers : public ::shared::TRandomNumberGenerator
{
public:
    using ::shared::TRandomNumberGenerator::getRandomNumber;
    long long getRandomNumber(long long minimum, long long) override { return minimum; }
};

// The line's current sound has faded in completely.
bool faded(TActiveSoundPlayer& line)
{
    return line.current() && line.current()->player() && line.current()->player()->modifiers.fade == 100;
}

// Turning the music off stops a track at once, without a fade; turning the
// anthem off does the same to the title.
TEST_F(SoundControllerTest, MusicOffStopsATrackAtOnce)
{
    auto& music = m_pController->music();
    music.setRandomNumberGenerator(std::make_shared<TLeastRandomNumbers>());
    showStartScreen(false); // the first track waits 10 s
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    ::shared::TMilliseconds now = 10000;
    frame(now);
    ASSERT_TRUE(framesUntil(now, [&] { return faded(music.musicPlayer()); }));
    ASSERT_EQ(music.currentMusic()->musicType, MusicTypeMusic);
    m_pOptions->setIntOption(config::soundMusicVolume, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !music.musicPlayer().fadingOut().empty(); }));
    for (const auto& fader : music.musicPlayer().fadingOut())
        EXPECT_EQ(fader.player()->modifiers.fade, 0);
    frame(now + 16); // the silenced players go back to the pool
    EXPECT_FALSE(music.musicPlayer().isPlaying());
}

TEST_F(SoundControllerTest, AnthemOffStopsTheTitleAtOnce)
{
    auto& music = m_pController->music();
    startTitleMusic();
    ::shared::TMilliseconds now = 1200;
    ASSERT_TRUE(framesUntil(now, [&] { return faded(music.musicPlayer()); }));
    m_pOptions->setBoolOption(config::soundAnthemEnabled, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !music.musicPlayer().fadingOut().empty(); }));
    for (const auto& fader : music.musicPlayer().fadingOut())
        EXPECT_EQ(fader.player()->modifiers.fade, 0);
    frame(now + 16);
    EXPECT_FALSE(music.musicPlayer().isPlaying());
}

// The template's track is due while the line still plays another sound:
// that sound fades out and the track starts at the next update, a
// crossfade; a line that plays the track's own sound already goes on
// untouched. The controller's own events queue a track only on an idle
// line, so the test plays the other sound on the line itself.
TEST_F(SoundControllerTest, ATrackDueWhileTheLinePlaysCrossfades)
{
    for (const TSoundEffectID playing : {TSoundEffectID(41), TSoundEffectID(40)}) {
        const std::string where = "the line plays " + std::to_string(playing);
        m_pController =
            std::make_shared<TSoundController>(m_Engine.pMetadata, m_Engine.pManager, m_Engine.pPool, m_pConfiguration);
        auto& music = m_pController->music();
        auto& line = music.musicPlayer();
        music.setRandomNumberGenerator(std::make_shared<TLeastRandomNumbers>());
        showStartScreen(false); // the first track waits 10 s
        m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
        frame(10000);
        ASSERT_TRUE(music.queuedMusic()) << where;
        auto sound = m_Engine.pManager->getPlayableSound(playing);
        ASSERT_TRUE(sound && sound->isPlayable()) << where;
        line.requestSound(std::move(*sound));
        line.startRequestedSound();
        ASSERT_TRUE(line.isPlaying()) << where;
        const TSoundPlayer* pPlaying = line.current()->player();

        frame(10016); // the queued track is due
        ASSERT_TRUE(music.currentMusic()) << where;
        EXPECT_EQ(music.currentMusic()->id, 1) << where;
        frame(10032);
        ASSERT_TRUE(line.current()) << where;
        EXPECT_EQ(line.currentSoundId(), 40) << where;
        EXPECT_TRUE(line.current()->player()->isPlaying() || line.current()->player()->isPlayPending()) << where;
        if (playing == 40) {
            EXPECT_EQ(line.current()->player(), pPlaying) << where << ": restarted";
            EXPECT_TRUE(line.fadingOut().empty()) << where;
            continue;
        }
        ASSERT_EQ(line.fadingOut().size(), 1U) << where;
        EXPECT_EQ(line.fadingOut().front().player(), pPlaying) << where;
        EXPECT_EQ(line.fadingOut().front().player()->soundId(), 41) << where;
    }
}

// The generated catalogue with an Immediate template (9) on the sound of
// the Music template 1.
QByteArray catalogueWithImmediateMusic()
{
    protobuf::sound::Sounds catalogue;
    const QByteArray generated = test::generatedCatalogue();
    catalogue.ParseFromArray(generated.constData(), generated.size());
    auto* pImmediate = catalogue.add_music_template();
    pImmediate->set_id(9);
    pImmediate->set_sound_id(40);
    pImmediate->set_music_type(protobuf::sound::MUSIC_TYPE_MUSIC_IMMEDIATE);
    return test::serialized(catalogue);
}

class SoundControllerImmediateMusicTest : public SoundControllerTest
{
protected:
    SoundControllerImmediateMusicTest()
        : SoundControllerTest(catalogueWithImmediateMusic())
    {
        m_pController->music().setRandomNumberGenerator(std::make_shared<TGreatestRandomNumbers>());
    }

    void musicTemplate(quint32 id)
    {
        m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, id));
    }
    // The Immediate track starts without a pause: queued at the next update,
    // playing at the one after.
    void playImmediateAt(::shared::TMilliseconds time)
    {
        auto& music = m_pController->music();
        frame(time);
        musicTemplate(9);
        EXPECT_EQ(music.nextMusicStart(), time / 1000);
        frame(time + 16);
        frame(time + 32);
        ASSERT_TRUE(music.currentMusic());
        ASSERT_EQ(music.currentMusic()->id, 9);
        ASSERT_TRUE(music.musicPlayer().isPlaying());
        ASSERT_EQ(music.musicPlayer().fadingOut().size(), 0U);
    }
};

// A Music template after an Immediate track fades the track out; the next
// track waits between-music time only while the Immediate track's pause
// still runs (into the world: the first-track pause), not once it is over.
TEST_F(SoundControllerImmediateMusicTest, AMusicTemplateFadesAnImmediateTrackOut)
{
    auto& music = m_pController->music();
    showStartScreen(false);

    // The pause ended this very second.
    playImmediateAt(200 * 1000);
    musicTemplate(1);
    EXPECT_EQ(music.musicPlayer().fadingOut().size(), 1U) << "the Immediate track goes on";
    EXPECT_EQ(music.nextMusicStart(), 200) << "a pause that is over was set again";

    // The pause still running.
    musicTemplate(0);
    music.stopMusic(true);
    frame(300 * 1000);
    playImmediateAt(1000 * 1000);
    showStartScreen(false);
    EXPECT_EQ(music.nextMusicStart(), 1000 + 120);
    musicTemplate(1);
    EXPECT_EQ(music.musicPlayer().fadingOut().size(), 1U);
    EXPECT_EQ(music.nextMusicStart(), 1000 + 600);
}

// A Music track plays at the battle-sign music volume; an Immediate track
// that follows it plays at the full volume again.
TEST(SoundControllerBattleSignVolumeTest, OnlyMusicTracksPlayAtTheBattleSignVolume)
{
    test::TEngine engine(16, catalogueWithImmediateMusic());
    engine.deliverAll();
    TSoundSettingsRecord record;
    record.musicVolumeWithBattlesign = 50;
    const auto pController = std::make_shared<TSoundController>(
        engine.pMetadata, engine.pManager, engine.pPool,
        std::make_shared<TSoundConfiguration>(record, std::make_shared<config::TClientOptions>()));
    auto& music = pController->music();
    music.setRandomNumberGenerator(std::make_shared<TLeastRandomNumbers>());
    pController->handleGameAction(
        std::make_shared<input::TGameActionSoundTrigger>(TSoundTriggerData(TGameWindowState{false})));
    pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 1));
    ::shared::TMilliseconds now = music.nextMusicStart() * 1000;
    pController->updateWithTimestamp(now);
    pController->updateWithTimestamp(now += 16);
    ASSERT_TRUE(music.currentMusic());
    ASSERT_EQ(music.currentMusic()->id, 1U);
    ASSERT_TRUE(music.musicPlayer().isPlaying());
    // Set by the first update that finds the track playing.
    pController->updateWithTimestamp(now += 16);
    EXPECT_EQ(music.musicPlayer().distanceModifier(), 50);

    pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 9));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pController->updateWithTimestamp(now += 16);
        return music.currentMusic() && music.currentMusic()->id == 9 && music.musicPlayer().isPlaying();
    }));
    pController->updateWithTimestamp(now += 16);
    EXPECT_EQ(music.musicPlayer().distanceModifier(), 100);
}

// A session that has only player data, whose states the test sets.
class TFightingSession : public testsupport::TNullGameSession
{
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return m_pPlayerData; }

    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
};

// The fight state comes from the session's player data. With a battle-sign
// music volume of 0, a Music track fades out as the fight starts, or as a
// session whose player fights already is set, and no Music template is
// queued until the fight ends. An Immediate track plays on; with the
// default 100 the fight changes nothing. A session that ends mid-fight
// ends the fight too.
TEST(SoundControllerFightTest, AFightFadesAMusicTrackOutOnlyAtBattleSignVolumeZero)
{
    struct TRow
    {
        const char* name;
        std::uint8_t battleSign;
        quint32 musicTemplate;
        bool fightingWhenSet;
        bool fadesOut;
        bool endsWithTheSession = false;
    };
    const TRow rows[] = {
        {"a Music track, battle sign 0", 0, 1, false, true},
        {"a Music track, battle sign 0, fighting as the session is set", 0, 1, true, true},
        {"a Music track, battle sign 100", 100, 1, false, false},
        {"an Immediate track, battle sign 0", 0, 9, false, false},
        {"a Music track, battle sign 0, the session ends mid-fight", 0, 1, false, true, true},
    };
    constexpr qint32 fightingState = 7;
    for (const TRow& row : rows) {
        const std::string where = row.name;
        test::TEngine engine(16, catalogueWithImmediateMusic());
        engine.deliverAll();
        TSoundSettingsRecord record;
        record.musicVolumeWithBattlesign = row.battleSign;
        const auto pController = std::make_shared<TSoundController>(
            engine.pMetadata, engine.pManager, engine.pPool,
            std::make_shared<TSoundConfiguration>(record, std::make_shared<config::TClientOptions>()));
        auto& music = pController->music();
        music.setRandomNumberGenerator(std::make_shared<TLeastRandomNumbers>());
        pController->handleGameAction(
            std::make_shared<input::TGameActionSoundTrigger>(TSoundTriggerData(TGameWindowState{false})));
        pController->handleSoundTrigger(
            trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, row.musicTemplate));
        ::shared::TMilliseconds now = music.nextMusicStart() * 1000;
        pController->updateWithTimestamp(now);
        pController->updateWithTimestamp(now += 16);
        ASSERT_TRUE(music.currentMusic()) << where;
        ASSERT_EQ(music.currentMusic()->id, row.musicTemplate) << where;
        ASSERT_TRUE(music.musicPlayer().isPlaying()) << where;
        pController->updateWithTimestamp(now += record.musicFadeDuration + 16);
        ASSERT_TRUE(faded(music.musicPlayer())) << where;

        const auto pSession = std::make_shared<TFightingSession>();
        QSignalSpy changed(pSession->m_pPlayerData.get(), &game::TPlayerData::playerDataChanged);
        const auto fight = [&](bool fighting) {
            changed.clear();
            pSession->m_pPlayerData->setPlayerStates(fighting ? std::vector<qint32>{fightingState}
                                                              : std::vector<qint32>{});
            return QTest::qWaitFor([&] { return changed.count() > 0; });
        };
        if (row.fightingWhenSet)
            ASSERT_TRUE(fight(true)) << where;
        pController->setGameSession(pSession);
        if (!row.fightingWhenSet)
            ASSERT_TRUE(fight(true)) << where;

        if (!row.fadesOut) {
            EXPECT_TRUE(music.musicPlayer().fadingOut().empty()) << where;
            EXPECT_EQ(music.musicPlayer().currentSoundId(), 40) << where;
            pController->setGameSession(nullptr);
            continue;
        }
        // A fade, not a cut: the track still sounds as it begins to fade.
        ASSERT_EQ(music.musicPlayer().fadingOut().size(), 1U) << where;
        EXPECT_GT(music.musicPlayer().fadingOut().front().player()->modifiers.fade, 0) << where;
        EXPECT_EQ(music.musicPlayer().currentSoundId(), 0) << where;
        // Long after the fade, the pause and the template's earliest
        // repetition, nothing is queued while the fight lasts.
        pController->updateWithTimestamp(now += 10000);
        EXPECT_FALSE(music.musicPlayer().isPlaying()) << where;
        pController->updateWithTimestamp(now += 1300000);
        EXPECT_FALSE(music.queuedMusic()) << where;
        // The fight ends: the template is queued at once.
        if (row.endsWithTheSession)
            pController->setGameSession(nullptr);
        else
            ASSERT_TRUE(fight(false)) << where;
        ASSERT_TRUE(music.queuedMusic()) << where;
        EXPECT_EQ(music.queuedMusic()->id, 1) << where;
        pController->setGameSession(nullptr);
    }
}

// A catalogue of its own: a delayed effect of 0 s and a volume spread to 300 %.
QByteArray zeroDelayCatalogue()
{
    protobuf::sound::Sounds catalogue;
    test::addSound(catalogue, 1, "forest_loop.wav");
    test::addSound(catalogue, 2, "bird_call.wav");
    test::addSimpleEffect(catalogue, 10, 2, NumericSoundAmbienceStream);
    auto* pLoud = catalogue.add_numeric_sound_effect();
    pLoud->set_id(11);
    pLoud->set_numeric_sound_type(protobuf::sound::NUMERIC_SOUND_TYPE_UI);
    pLoud->mutable_simple_sound_effect()->set_sound_id(2);
    pLoud->mutable_random_volume()->set_min(3.0F);
    pLoud->mutable_random_volume()->set_max(3.0F);
    auto* pPitched = catalogue.add_numeric_sound_effect(); // a pitch spread only
    pPitched->set_id(12);
    pPitched->set_numeric_sound_type(protobuf::sound::NUMERIC_SOUND_TYPE_UI);
    pPitched->mutable_simple_sound_effect()->set_sound_id(2);
    pPitched->mutable_random_pitch()->set_min(0.5F);
    pPitched->mutable_random_pitch()->set_max(1.5F);
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    pStream->set_looping_sound_id(1);
    auto* pDelayed = pStream->add_delayed_effects();
    pDelayed->set_numeric_sound_effect_id(10);
    pDelayed->set_delay_seconds(0);
    // Stream 2: an interface sound as its delayed effect, and an effect 0.
    test::addSimpleEffect(catalogue, 13, 2, NumericSoundUi);
    auto* pOther = catalogue.add_ambience_stream();
    pOther->set_id(2);
    pOther->set_looping_sound_id(1);
    for (const quint32 effect : {0U, 13U}) {
        auto* pEntry = pOther->add_delayed_effects();
        pEntry->set_numeric_sound_effect_id(effect);
        pEntry->set_delay_seconds(1);
    }
    return test::serialized(catalogue);
}

class SoundControllerOwnCatalogueTest : public SoundControllerTest
{
protected:
    SoundControllerOwnCatalogueTest()
        : SoundControllerTest(zeroDelayCatalogue())
    {
    }
};

TEST_F(SoundControllerOwnCatalogueTest, ZeroDelayEffectPlaysOncePerFrame)
{
    frame(1000);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 1));
    ASSERT_EQ(m_pController->ambienceStream().schedule().size(), 1U);
    frame(1000); // returns: the effect waits for the next frame
    EXPECT_EQ(m_pController->ambienceStream().singleShotPlayers().size(), 1U);
    EXPECT_EQ(m_pController->ambienceStream().schedule().size(), 1U);
    frame(1016);
    EXPECT_EQ(m_pController->ambienceStream().schedule().size(), 1U);
}

// Two effects of one numeric sound equally far away: the batch keeps the
// first (its pitch, drawn first, tells it from the second).
TEST_F(SoundControllerOwnCatalogueTest, AtEqualVolumeTheFirstEffectOfABatchStays)
{
    auto& random = *::shared::TRandomNumberGenerator::instance();
    random.seed(11);
    const float firstPitch = random.getRandomNumber(0.5F, 1.5F);
    random.getRandomNumber(1.0F, 1.0F);
    const float secondPitch = random.getRandomNumber(0.5F, 1.5F);
    ASSERT_NE(firstPitch, secondPitch);
    random.seed(11);
    auto& combat = m_pController->combatSound();
    combat.setPlayerPosition({100, 100, 7});
    TPositionalSoundEffect east;
    east.numericSoundEffectId = 12;
    east.position = {102, 100, 7};
    TPositionalSoundEffect west = east;
    west.position = {98, 100, 7};
    combat.playEffectSounds({east, west});
    ASSERT_EQ(combat.singleShotPlayers().size(), 1U);
    EXPECT_EQ(combat.singleShotPlayers().front().player()->modifiers.distance, 80);
    EXPECT_FLOAT_EQ(combat.singleShotPlayers().front().player()->pitch, firstPitch);
}

// A delayed effect plays at the ambience volume whatever its own type; an
// effect 0 is never scheduled; the ambience switched off cuts the effects
// still sounding off at once.
TEST_F(SoundControllerOwnCatalogueTest, DelayedEffectsPlayAtTheAmbienceVolume)
{
    m_pOptions->setIntOption(config::soundUiVolume, 10);
    m_pOptions->setIntOption(config::soundAmbienceVolume, 40);
    auto& stream = m_pController->ambienceStream();
    frame(1000);
    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 2));
    ASSERT_TRUE(stream.loopPlayer());
    ASSERT_EQ(stream.schedule().size(), 1U);
    EXPECT_EQ(stream.schedule().begin()->second.numericSoundEffectId, 13);
    frame(stream.schedule().begin()->first);
    ASSERT_EQ(stream.singleShotPlayers().size(), 1U);
    const TSoundPlayer* pEffect = stream.singleShotPlayers().front().player();
    EXPECT_EQ(pEffect->modifiers.volume, 40);
    ASSERT_TRUE(pEffect->isPlaying() || pEffect->isPlayPending());
    m_pOptions->setIntOption(config::soundAmbienceVolume, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stream.loopPlayer(); }));
    EXPECT_FALSE(pEffect->isPlaying() || pEffect->isPlayPending());
    EXPECT_TRUE(stream.schedule().empty());
}

TEST_F(SoundControllerOwnCatalogueTest, RandomVolumeSaturates)
{
    const TSingleShotSoundRequest request = m_pController->createSingleShotRequest({11, nullptr, 0});
    EXPECT_EQ(request.soundId, 2);
    EXPECT_EQ(request.modifiers.randomVolume, 255);
}

// A stream with three delayed effects of 5, 8 and 12 s.
QByteArray threeDelaysCatalogue()
{
    protobuf::sound::Sounds catalogue;
    test::addSound(catalogue, 1, "forest_loop.wav");
    test::addSound(catalogue, 2, "bird_call.wav");
    test::addSound(catalogue, 3, "coin_drop.wav");
    test::addSound(catalogue, 4, "growl_a.wav");
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    pStream->set_looping_sound_id(1);
    const std::pair<quint32, quint32> delays[] = {{10, 5}, {11, 8}, {12, 12}};
    for (const auto& [effect, seconds] : delays) {
        test::addSimpleEffect(catalogue, effect, effect - 8, NumericSoundAmbienceStream);
        auto* pDelayed = pStream->add_delayed_effects();
        pDelayed->set_numeric_sound_effect_id(effect);
        pDelayed->set_delay_seconds(seconds);
    }
    return test::serialized(catalogue);
}

class SoundControllerThreeDelaysTest : public SoundControllerTest
{
protected:
    SoundControllerThreeDelaysTest()
        : SoundControllerTest(threeDelaysCatalogue())
    {
    }
};

// The stream's start draws a delay for each effect; the soonest is drawn
// again and the others fall due the soonest's delay earlier than drawn.
// The draws are replayed from the shared generator's seed.
TEST_F(SoundControllerThreeDelaysTest, TheSoonestDrawIsRedrawnAndTheOthersMoveCloser)
{
    const auto stream = m_Engine.pMetadata->findAmbienceStream(1);
    ASSERT_TRUE(stream);
    const std::vector<TDelayedEffect>& effects = stream->delayedEffects;
    ASSERT_EQ(effects.size(), 3U);
    frame(1000);

    constexpr std::uint32_t seed = 11;
    ::shared::TRandomNumberGenerator::instance()->seed(seed);
    ::shared::TRandomNumberGenerator replay(seed);
    const auto draw = [&replay](const TDelayedEffect& effect) -> std::int64_t {
        const std::int64_t d = effect.delayMilliseconds;
        return replay.getRandomNumber(static_cast<long long>(d - d / 2), static_cast<long long>(d + d / 2));
    };
    std::vector<std::int64_t> drawn;
    for (const TDelayedEffect& effect : effects)
        drawn.push_back(draw(effect));
    const std::size_t soonest = static_cast<std::size_t>(std::min_element(drawn.begin(), drawn.end()) - drawn.begin());
    const std::int64_t redrawn = draw(effects[soonest]);

    m_pController->handleSoundTrigger(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 2, 1));
    const auto& ambience = m_pController->ambienceStream();
    ASSERT_EQ(ambience.schedule().size(), 3U);
    std::map<TSoundEffectID, std::int64_t> due;
    for (const auto& [time, entry] : ambience.schedule())
        due[entry.numericSoundEffectId] = time;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const std::int64_t expected = i == soonest ? 1000 + redrawn : 1000 + drawn[i] - drawn[soonest];
        EXPECT_EQ(due[effects[i].numericSoundEffectId], expected)
            << "effect " << effects[i].numericSoundEffectId << ", drawn " << drawn[i];
    }

    // The first due plays in the frame at its time, not a millisecond
    // before, and comes back after a new draw from that frame.
    const auto [first, entry] = *ambience.schedule().begin();
    const TSoundEffectID effect = entry.numericSoundEffectId;
    frame(first - 1);
    EXPECT_TRUE(ambience.singleShotPlayers().empty());
    const TDelayedEffect again = entry.delayedEffect;
    // Playing draws the shot's pitch and volume before the new delay.
    const auto numeric = m_Engine.pMetadata->findNumericSoundEffect(effect);
    ASSERT_TRUE(numeric);
    replay.getRandomNumber(numeric->pitchMin, numeric->pitchMax);
    replay.getRandomNumber(numeric->volumeMin, numeric->volumeMax);
    const std::int64_t next = draw(again);
    frame(first);
    ASSERT_EQ(ambience.singleShotPlayers().size(), 1U);
    EXPECT_EQ(ambience.singleShotPlayers().front().player()->soundId(), effect - 8);
    bool rescheduled = false;
    for (const auto& [time, scheduled] : ambience.schedule())
        rescheduled = rescheduled || (scheduled.numericSoundEffectId == effect && time == first + next);
    EXPECT_TRUE(rescheduled);
}

} // namespace
} // namespace orvan::sound
