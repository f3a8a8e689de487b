/*
 * Builds small sound catalogues by hand, serializes them and hands the bytes to a
 * TSoundMetadataManager, then checks the priorities, load modes, playable types, file requests,
 * lookups and display texts that result. The last test reads the generated asset set instead. The
 * manager emits its signals while readSoundsAsset runs, so listeners are connected before that
 * call and the results are read straight after it, without an event loop. The two logging tests
 * swap the process-wide Qt message handler around the read and put the previous one back before
 * they check anything.
 */
#include "soundtestsupport.h"

#include <QLoggingCategory>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace orvan::sound {
namespace {

using test::addSimpleEffect;
using test::addSound;
using test::serialized;

// A sound's memory priority and what it gave: load mode and playable type.
struct TPriorityRow
{
    TSoundEffectID id;
    int priority;
    int loadMode;
    ESoundDataType playable;
};

// Checks just the rows given, so a sound left out of the table is not looked at here. A failed
// ASSERT_TRUE leaves this helper and skips the remaining rows, while the calling test goes on with
// its own checks. SCOPED_TRACE puts the sound id into each failure text, since all rows fail on
// the same lines.
void expectPriorities(const TSoundMetadataManager& metadata, const std::vector<TPriorityRow>& rows)
{
    for (const TPriorityRow& row : rows) {
        SCOPED_TRACE(row.id);
        const auto info = metadata.findSound(row.id);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->memoryPriority, row.priority);
        EXPECT_EQ(info->loadMode, row.loadMode);
        EXPECT_EQ(info->playableType, row.playable);
        // The policy is the same for all rows, whatever the priority or load mode.
        EXPECT_EQ(info->cachePolicy, EvictAfterCachingTime);
    }
}

TEST(SoundMetadataTest, PrioritiesLoadModesAndRequests)
{
    // Sounds 1 to 4 are each used in a different way below, while 5 and 6 are used by nothing and
    // so stay at priority 0.
    protobuf::sound::Sounds catalogue;
    for (quint32 id : {1, 2, 3, 4, 5, 6})
        addSound(catalogue, id, "s" + std::to_string(id) + ".wav");
    // The id 65543 does not fit 16 bits; 65543 - 65536 leaves 7. Effect 13 names the sound by the
    // narrowed id, so the two must meet at 7 for the row of sound 7 to get its priority.
    addSound(catalogue, 0x10000 + 7, "wide.wav"); // stored under 7
    // Sound 1 first gets priority 5 as a creature noise, then 6 from effect 11. The order decides
    // and not the size: a later test applies 6 and then 5 and ends at 5.
    addSimpleEffect(catalogue, 10, 1, NumericSoundCreatureNoise);
    addSimpleEffect(catalogue, 11, 1, NumericSoundSpellAttack); // later effect wins, no message from 5
    addSimpleEffect(catalogue, 12, 2, NumericSoundSpellAttack);
    addSimpleEffect(catalogue, 13, 7, NumericSoundUi);
    auto* pEmpty = catalogue.add_numeric_sound_effect(); // neither single nor random
    pEmpty->set_id(14);
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    pStream->set_looping_sound_id(3);
    auto* pDelayed = pStream->add_delayed_effects();
    // The stream names an effect, not a sound: effect 12 leads to sound 2. The effect alone would
    // give sound 2 the plain effect priority, and its place in a stream replaces that.
    pDelayed->set_numeric_sound_effect_id(12);
    pDelayed->set_delay_seconds(7);
    auto* pMusic = catalogue.add_music_template();
    pMusic->set_id(1);
    pMusic->set_sound_id(4);
    pMusic->set_music_type(protobuf::sound::MUSIC_TYPE_MUSIC_TITLE);
    auto* pObjects = catalogue.add_ambience_object_stream();
    pObjects->set_id(1);
    // Appearance types are stored as 16-bit numbers, so 65576 - 65536 leaves the 40 expected
    // below.
    pObjects->add_counted_appearance_types(0x10000 + 40);
    auto* pCount = pObjects->add_sound_effects();
    pCount->set_count(1);
    pCount->set_looping_sound_id(4); // music and object sound: 4 wins

    // The factor stretches the delays of stream effects: 7 s * 1000 * 2.0 gives the 14000 ms
    // checked below.
    TSoundMetadataManager metadata(2.0F);
    QStringList requested;
    // Without a context object the lambda runs directly inside the emit, so the list is complete
    // and in emission order when readSoundsAsset returns. Connecting after the read would miss the
    // requests.
    QObject::connect(&metadata, &TSoundMetadataManager::newAssetDataToLoad,
                     [&](const assets::TAsset& asset, bool prioritized) {
                         EXPECT_FALSE(prioritized);
                         EXPECT_EQ(asset.getType(), assets::EAssetType::SOUND);
                         requested << asset.getFileName();
                     });
    QSignalSpy changed(&metadata, &TSoundMetadataManager::metadataChanged);
    metadata.readSoundsAsset(serialized(catalogue));
    // One read gives one announcement, however many entries the catalogue holds.
    EXPECT_EQ(changed.count(), 1);

    // Sound 5 shows the fallback for an unused sound: no priority, no request, and playback
    // straight from the file.
    expectPriorities(metadata, {
                                   {1, MemoryPrioritySoundEffect, DecodeOnArrival, ESoundDataType::SoundBuffer},
                                   {2, MemoryPriorityAmbienceStreamEffect, KeepCompressed, ESoundDataType::SoundBuffer},
                                   {3, MemoryPriorityAmbienceStream, KeepCompressed, ESoundDataType::CompressedData},
                                   {4, MemoryPriorityAmbienceObjectSound, KeepCompressed, ESoundDataType::SoundBuffer},
                                   {5, MemoryPriorityNone, OnDemandFromFile, ESoundDataType::File},
                                   {7, MemoryPrioritySoundEffect, DecodeOnArrival, ESoundDataType::SoundBuffer},
                               });
    // Priority 0 sounds are never asked for; the others in table order.
    EXPECT_EQ(requested, QStringList({"s1.wav", "s2.wav", "s3.wav", "s4.wav", "wide.wav"}));

    EXPECT_EQ(metadata.findAmbienceStream(1)->delayedEffects.front().delayMilliseconds, 14000);
    // The stream above sets no distance, so the manager fills in 10. A later test sets 4 and gets
    // 4 back.
    EXPECT_EQ(metadata.findAmbienceObjectStream(1)->maxSoundDistance, 10U);
    EXPECT_EQ(metadata.findAmbienceObjectStream(1)->countedAppearanceTypes, std::vector<std::uint16_t>{40});
    // Losing the priority to the object sound does not detach sound 4 from the music template,
    // which still points to it.
    EXPECT_EQ(metadata.findTitleMusicTemplate()->soundId, 4);
    // An effect with neither kind of sound is kept rather than dropped. The lookup succeeds, its
    // variant holds monostate, and the display text still carries the id 14.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(metadata.findNumericSoundEffect(14)->sounds));
    EXPECT_EQ(metadata.getNumericSoundEffectDisplayName(14), "Numeric sound effect (14, unknown)");
    // The text nests the display text of the sound itself, so effect 12 shows both its own id and
    // that of sound 2.
    EXPECT_EQ(metadata.getNumericSoundEffectDisplayName(12),
              "Numeric sound effect (12, Single sound effect(s2.wav (2)))");
    // An id that is not in the catalogue gives plain "Unknown" without the number, unlike the
    // empty effect 14.
    EXPECT_EQ(metadata.getNumericSoundEffectDisplayName(99), "Unknown");
    EXPECT_EQ(metadata.getSoundDisplayName(99), "Unknown");
    EXPECT_EQ(metadata.getSoundIDByFileName("wide.wav"), 7);
    // A lookup by file name answers 0 when nothing matches, so 0 means no sound here.
    EXPECT_EQ(metadata.getSoundIDByFileName("none.wav"), 0);
}

// Each memory priority by its own sound: the load mode and the playable type
// it gives, and which of them are asked for at once (load modes 1 and 2).
TEST(SoundMetadataTest, EachMemoryPriorityGivesItsLoadModeAndPlayableType)
{
    protobuf::sound::Sounds catalogue;
    // The ids follow the priorities: sound 21 becomes music, which is 1, sound 24 an object sound,
    // 4, and sound 26 a plain effect, 6. Sound 20 gets no use and stays at 0.
    for (quint32 id = 20; id <= 26; ++id)
        addSound(catalogue, id, "p" + std::to_string(id) + ".wav");
    addSimpleEffect(catalogue, 30, 23, NumericSoundSpellAttack); // then a stream's delayed effect
    addSimpleEffect(catalogue, 31, 25, NumericSoundCreatureNoise);
    addSimpleEffect(catalogue, 32, 26, NumericSoundUi);
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    pStream->set_looping_sound_id(22);
    pStream->add_delayed_effects()->set_numeric_sound_effect_id(30);
    auto* pMusic = catalogue.add_music_template();
    pMusic->set_id(1);
    pMusic->set_sound_id(21);
    pMusic->set_music_type(protobuf::sound::MUSIC_TYPE_MUSIC);
    auto* pObjects = catalogue.add_ambience_object_stream();
    pObjects->set_id(1);
    auto* pCount = pObjects->add_sound_effects();
    pCount->set_count(1);
    pCount->set_looping_sound_id(24);

    TSoundMetadataManager metadata(1.0F);
    QStringList requested;
    QObject::connect(&metadata, &TSoundMetadataManager::newAssetDataToLoad,
                     [&](const assets::TAsset& asset, bool) { requested << asset.getFileName(); });
    metadata.readSoundsAsset(serialized(catalogue));

    // KeepCompressed goes with two playable types. Sounds 21 and 22 play from the compressed data
    // itself, while 23 to 25 are kept compressed but need a decoded buffer to play.
    expectPriorities(metadata,
                     {
                         {20, MemoryPriorityNone, OnDemandFromFile, ESoundDataType::File},
                         {21, MemoryPriorityMusic, KeepCompressed, ESoundDataType::CompressedData},
                         {22, MemoryPriorityAmbienceStream, KeepCompressed, ESoundDataType::CompressedData},
                         {23, MemoryPriorityAmbienceStreamEffect, KeepCompressed, ESoundDataType::SoundBuffer},
                         {24, MemoryPriorityAmbienceObjectSound, KeepCompressed, ESoundDataType::SoundBuffer},
                         {25, MemoryPriorityCreatureNoise, KeepCompressed, ESoundDataType::SoundBuffer},
                         {26, MemoryPrioritySoundEffect, DecodeOnArrival, ESoundDataType::SoundBuffer},
                     });
    EXPECT_EQ(requested, QStringList({"p21.wav", "p22.wav", "p23.wav", "p24.wav", "p25.wav", "p26.wav"}));
}

// What an entry carries beyond its ids: the spreads, a distance of its own,
// the last of two entries for one count, and the original file name in the
// display text.
TEST(SoundMetadataTest, SpreadsDistancesCountsAndDisplayNames)
{
    protobuf::sound::Sounds catalogue;
    addSound(catalogue, 1, "a.wav");
    // The argument is a position in the repeated field, not an id: entry 0 is sound 1. The same
    // holds for effect 10 below.
    catalogue.mutable_sound(0)->set_original_filename("original_a.wav");
    addSound(catalogue, 2, "b.wav");
    addSound(catalogue, 3, "c.wav");
    addSimpleEffect(catalogue, 10, 1, NumericSoundUi);
    auto* pEffect = catalogue.mutable_numeric_sound_effect(0);
    // The mutable accessors create the submessage on first use, so effect 10 carries both spreads
    // and effect 11 has none at all.
    pEffect->mutable_random_pitch()->set_min(0.5F);
    pEffect->mutable_random_pitch()->set_max(1.5F);
    pEffect->mutable_random_volume()->set_min(0.25F);
    pEffect->mutable_random_volume()->set_max(0.75F);
    addSimpleEffect(catalogue, 11, 2, NumericSoundUi); // no spreads: 1.0 and 1.0
    auto* pObjects = catalogue.add_ambience_object_stream();
    pObjects->set_id(5);
    pObjects->set_max_sound_distance(4);
    // Count 2 comes twice, with sound 2 and then sound 3, and the later entry replaces the
    // earlier. Count 1 is added last but stands first in the result, because std::map sorts by
    // key.
    for (const auto& [count, sound] : {std::pair<quint32, quint32>{2, 2}, {2, 3}, {1, 1}}) {
        auto* pCount = pObjects->add_sound_effects();
        pCount->set_count(count);
        pCount->set_looping_sound_id(sound);
    }

    TSoundMetadataManager metadata;
    metadata.readSoundsAsset(serialized(catalogue));
    const auto spread = metadata.findNumericSoundEffect(10);
    EXPECT_FLOAT_EQ(spread->pitchMin, 0.5F);
    EXPECT_FLOAT_EQ(spread->pitchMax, 1.5F);
    EXPECT_FLOAT_EQ(spread->volumeMin, 0.25F);
    EXPECT_FLOAT_EQ(spread->volumeMax, 0.75F);
    // A missing spread must read as the neutral factor 1.0. The protobuf default for an unset
    // float is 0, which as a volume would mean silence.
    const auto plain = metadata.findNumericSoundEffect(11);
    EXPECT_FLOAT_EQ(plain->pitchMin, 1.0F);
    EXPECT_FLOAT_EQ(plain->pitchMax, 1.0F);
    EXPECT_FLOAT_EQ(plain->volumeMin, 1.0F);
    EXPECT_FLOAT_EQ(plain->volumeMax, 1.0F);
    const auto objects = metadata.findAmbienceObjectStream(5);
    EXPECT_EQ(objects->maxSoundDistance, 4U);
    EXPECT_EQ(objects->loopingSoundByCount, (std::map<std::uint32_t, TSoundEffectID>{{1, 1}, {2, 3}}));
    // The original name goes before the stored one in the display text. Sound 2 has no original
    // name and falls back to its file name.
    EXPECT_EQ(metadata.getSoundDisplayName(1), "original_a.wav (1)");
    EXPECT_EQ(metadata.getSoundDisplayName(2), "b.wav (2)");
    EXPECT_EQ(metadata.getOriginalFileName("a.wav"), "original_a.wav");
}

// A sound used a second way keeps the later priority; the change is logged
// unless the earlier use was a plain sound effect.
TEST(SoundMetadataTest, ReassignedPrioritiesAreLoggedUnlessTheEarlierWasAnEffect)
{
    protobuf::sound::Sounds catalogue;
    addSound(catalogue, 1, "effect_then_noise.wav");
    addSound(catalogue, 2, "music_then_object.wav");
    addSimpleEffect(catalogue, 10, 1, NumericSoundUi);            // 6
    addSimpleEffect(catalogue, 11, 1, NumericSoundCreatureNoise); // 5: no message after 6
    auto* pMusic = catalogue.add_music_template();
    pMusic->set_id(1);
    pMusic->set_sound_id(2);
    auto* pObjects = catalogue.add_ambience_object_stream();
    pObjects->set_id(1);
    auto* pCount = pObjects->add_sound_effects();
    pCount->set_count(1);
    pCount->set_looping_sound_id(2); // 1 -> 4: one message

    // The message handler is a plain function pointer and its lambda can capture nothing, so the
    // lines go to a static list. It outlives the test and is cleared first in case the test runs
    // again in one process.
    static QStringList s_Lines;
    s_Lines.clear();
    // Debug output of a category can be switched off before it reaches the handler, so the rule
    // has to be set before the read.
    QLoggingCategory::setFilterRules(QStringLiteral("sound.debug=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtDebugMsg && qstrcmp(context.category, "sound") == 0 && text.contains("already"))
                s_Lines << text;
        });
    TSoundMetadataManager metadata;
    metadata.readSoundsAsset(serialized(catalogue));
    // Restored before the checks, so that messages from here on take their usual path again.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    EXPECT_EQ(metadata.findSound(1)->memoryPriority, MemoryPriorityCreatureNoise);
    EXPECT_EQ(metadata.findSound(2)->memoryPriority, MemoryPriorityAmbienceObjectSound);
    // The odd space before the full stop comes from QDebug, which puts a space between streamed
    // values. Sound 1 went from 6 to 5 and leaves no line.
    EXPECT_EQ(s_Lines, QStringList({"Sound 2 has already sound memory priority of 1 . It will be reset to 4"}));
}

TEST(SoundMetadataTest, CutCatalogueIsLoggedAndWhatWasReadIsUsed)
{
    protobuf::sound::Sounds catalogue;
    addSound(catalogue, 1, "a.wav");
    addSound(catalogue, 2, "b.wav");
    addSimpleEffect(catalogue, 10, 1, NumericSoundUi);
    const QByteArray whole = serialized(catalogue);

    static QStringList s_Critical;
    s_Critical.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg)
            s_Critical << text;
    });
    TSoundMetadataManager metadata;
    // Three bytes are cut off the end, so parsing fails, yet both sounds must still be found. The
    // second argument is the name that the critical message has to mention.
    metadata.readSoundsAsset(whole.left(whole.size() - 3), "sounds.dat");
    qInstallMessageHandler(previous);

    // This must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(s_Critical.size(), 1);
    EXPECT_TRUE(s_Critical.front().contains("sounds.dat"));
    EXPECT_TRUE(metadata.findSound(1));
    EXPECT_TRUE(metadata.findSound(2));
}

TEST(SoundMetadataTest, GeneratedCatalogue)
{
    TSoundMetadataManager metadata;
    metadata.readSoundsAsset(test::generatedCatalogue());
    const QJsonObject manifest = test::soundManifest();
    for (const QJsonValue& id : manifest.value("interface_ids").toArray())
        EXPECT_TRUE(metadata.findNumericSoundEffect(static_cast<TSoundEffectID>(id.toInt()))) << id.toInt();
    // The three lookups cover an Ogg, a FLAC and a WAV entry of the generated set.
    EXPECT_EQ(metadata.findSound(45)->fileName, "cut_effect.ogg");
    EXPECT_EQ(metadata.findSound(22)->fileName, "fire_burst.flac");
    EXPECT_EQ(metadata.findSound(50)->fileName, "coin_drop.wav");
    EXPECT_EQ(metadata.findTitleMusicTemplate()->id, 2);
}

} // namespace
} // namespace orvan::sound
