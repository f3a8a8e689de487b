/*
 * Checks how client options, a sound's type and source, and a chat channel decide whether a sound
 * is enabled and how loud it is. The fixture gives the configuration the same options object that
 * the tests write to, and every query after a write is expected to see the new value. The engine
 * flag is shared state outside the fixture, so it is set before and cleared after each fixture
 * test. The larger tests walk tables: they turn one switch off, compare the result with the row,
 * and turn it on again before the next step. The last test needs none of this state and looks only
 * at the logging categories.
 */
#include "sound/soundconfiguration.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "renderer/floordistancefactor.h"
#include "sound/soundlogging.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvan::sound {
namespace {

using namespace config;

class SoundConfigurationTest : public ::testing::Test
{
protected:
    // Event, interface and anthem queries report off while this flag is false, so without this
    // line tests that expect them on would fail.
    void SetUp() override { setSoundEngineInitialized(true); }
    // The flag outlives the fixture object, so it is put back here and the next test does not
    // inherit it.
    void TearDown() override { setSoundEngineInitialized(false); }

    // Must stay declared before m_Configuration: members are initialised in declaration order, and
    // the configuration's initialiser uses this pointer.
    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>();
    TSoundConfiguration m_Configuration{TSoundSettingsRecord{}, m_pOptions};
};

TEST_F(SoundConfigurationTest, BuiltInRecordAndFloorFactor)
{
    // The fixture passes a default-constructed record, so these are the built-in values; a changed
    // default has to be changed here too.
    const auto& settings = m_Configuration.settings();
    EXPECT_EQ(settings.numberOfSoundStreams, 64U);
    EXPECT_EQ(settings.playableSoundDataCachingTimeInSeconds, 60U);
    EXPECT_EQ(settings.distanceAttackImpactDelay, 250);
    // The floor factor comes from a free function, not from the settings record.
    EXPECT_EQ(floorDistanceFactor(), 3);
}

TEST_F(SoundConfigurationTest, VolumeRule)
{
    // One row of the rule: master times music divided by 100, with the fraction cut off.
    struct TCase
    {
        int master;
        int music;
        int expected;
    };
    // 50 * 80 / 100 gives 40. The 33/33 row pins the rounding: 1089 / 100 is 10.89 and must come
    // out as 10, not 11. For 356 the low byte is 356 - 256 = 100.
    for (const TCase& c : {TCase{50, 80, 40}, TCase{0, 80, 0}, TCase{100, 100, 100}, TCase{33, 33, 10},
                           TCase{356, 100, 100} /* the low byte of master: 100 */}) {
        m_pOptions->setIntOption(soundMasterVolume, c.master);
        m_pOptions->setIntOption(soundMusicVolume, c.music);
        EXPECT_EQ(m_Configuration.getMusicVolume(), c.expected) << c.master << " " << c.music;
    }
}

TEST_F(SoundConfigurationTest, OptionsChangeIsAnnounced)
{
    // The spy has to be connected before the option is written, or the announcement could be
    // missed.
    QSignalSpy spy(&m_Configuration, &TSoundConfiguration::soundConfigurationChanged);
    m_pOptions->setIntOption(soundUiVolume, 20);
    // The options gather their change signals for one event-loop pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 1; }));
}

TEST_F(SoundConfigurationTest, SettingsBySoundTypeAndSource)
{
    // With master at 80 the three battle volumes become 80 * 50 / 100 = 40 for own, 80 * 25 / 100
    // = 20 for others and 80 * 10 / 100 = 8 for creatures.
    m_pOptions->setIntOption(soundMasterVolume, 80);
    m_pOptions->setIntOption(soundBattleOwnVolume, 50);
    m_pOptions->setIntOption(soundBattleOthersVolume, 25);
    m_pOptions->setIntOption(soundBattleCreaturesVolume, 10);
    // Just these two switches are turned off. The rows that expect an enabled sound rely on the
    // default state of the remaining switches.
    m_pOptions->setBoolOption(soundBattleOwnAttackSpellsEnabled, false);
    m_pOptions->setBoolOption(soundBattleOthersWeaponsEnabled, false);
    struct TCase
    {
        int type;
        // 0 means no source, 1 the own character, 2 other players, 3 creatures.
        int source;
        bool enabled;
        int volume;
    };
    // The ambience, interface and event rows expect the plain master value of 80, which holds
    // because their own volumes are left at a default of 100.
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
    // The channel argument is null throughout, since no row is a chat message.
    for (const TCase& c : cases) {
        const TSoundSettings settings = m_Configuration.getSoundSettings(c.type, nullptr, c.source);
        EXPECT_EQ(settings.enabled, c.enabled) << c.type << "/" << c.source;
        EXPECT_EQ(settings.volume, c.volume) << c.type << "/" << c.source;
    }
}

// Each row's switch: with every option on the sound is enabled at the row's
// volume; turning that one switch off disables it, and no other row's switch
// stands in for it.
TEST_F(SoundConfigurationTest, EachTypeFollowsItsOwnSwitchAndVolume)
{
    // Paired by index with the percentages below, so both arrays must keep the same order and
    // length.
    const EClientOption volumes[] = {
        soundMasterVolume,    soundAmbienceVolume,     soundMusicVolume,           soundItemsVolume, soundUiVolume,
        soundBattleOwnVolume, soundBattleOthersVolume, soundBattleCreaturesVolume, soundEventsVolume};
    // The values differ from each other so that a sound taking its volume from the wrong category
    // shows up as a wrong number.
    const int percents[] = {50, 90, 80, 70, 60, 40, 30, 20, 10};
    for (std::size_t i = 0; i < std::size(volumes); ++i)
        m_pOptions->setIntOption(volumes[i], percents[i]);
    // A switch named in a row below must also be listed here, otherwise turning it off is never
    // tried.
    const EClientOption switches[] = {soundBattleOwnSpellsEnabled,
                                      soundBattleOwnAttackSpellsEnabled,
                                      soundBattleOwnHealingSpellsEnabled,
                                      soundBattleOwnSupportSpellsEnabled,
                                      soundBattleOthersSpellsEnabled,
                                      soundBattleOthersAttackSpellsEnabled,
                                      soundBattleOthersHealingSpellsEnabled,
                                      soundBattleOthersSupportSpellsEnabled,
                                      soundBattleOwnWeaponsEnabled,
                                      soundBattleOthersWeaponsEnabled,
                                      soundBattleCreaturesAttacksEnabled,
                                      soundBattleCreaturesNoisesEnabled,
                                      soundBattleCreaturesDeathEnabled,
                                      soundEatingEnabled,
                                      soundMoveItemEnabled,
                                      soundUiInteractionsEnabled,
                                      ChatEnabled,
                                      PrivateMessagesWithoutTabEnabled,
                                      soundPartyEnabled,
                                      soundVipEnabled,
                                      RaidMessagesEnabled,
                                      SystemMessagesEnabled};
    // Everything starts on, so a sound found disabled later can be blamed on the single switch
    // that was turned off.
    for (const EClientOption option : switches)
        m_pOptions->setBoolOption(option, true);
    // master 50: own 20, others 15, creatures 10, items 35, interface 30,
    // ambience 45, events 5.
    struct TCase
    {
        int type;
        int source;
        // An empty list means that no switch tried here may disable the sound.
        std::vector<EClientOption> offSwitches; // each of them alone disables the sound
        int volume;
    };
    // Creature noise, death and attack rows carry sources 2, 0 and 1 on purpose: the creatures'
    // volume of 50 * 20 / 100 = 10 applies whatever the source. Spells and weapons do depend on
    // it, and from a creature they all follow the creature attack switch.
    const TCase cases[] = {
        {NumericSoundSpellAttack, 1, {soundBattleOwnSpellsEnabled, soundBattleOwnAttackSpellsEnabled}, 20},
        {NumericSoundSpellAttack, 2, {soundBattleOthersSpellsEnabled, soundBattleOthersAttackSpellsEnabled}, 15},
        {NumericSoundSpellAttack, 3, {soundBattleCreaturesAttacksEnabled}, 10},
        {NumericSoundSpellHealing, 1, {soundBattleOwnSpellsEnabled, soundBattleOwnHealingSpellsEnabled}, 20},
        {NumericSoundSpellHealing, 2, {soundBattleOthersSpellsEnabled, soundBattleOthersHealingSpellsEnabled}, 15},
        {NumericSoundSpellHealing, 3, {soundBattleCreaturesAttacksEnabled}, 10},
        {NumericSoundSpellSupport, 1, {soundBattleOwnSpellsEnabled, soundBattleOwnSupportSpellsEnabled}, 20},
        {NumericSoundSpellSupport, 2, {soundBattleOthersSpellsEnabled, soundBattleOthersSupportSpellsEnabled}, 15},
        {NumericSoundWeaponAttack, 1, {soundBattleOwnWeaponsEnabled}, 20},
        {NumericSoundWeaponAttack, 2, {soundBattleOthersWeaponsEnabled}, 15},
        {NumericSoundWeaponAttack, 3, {soundBattleCreaturesAttacksEnabled}, 10},
        {NumericSoundCreatureNoise, 2, {soundBattleCreaturesNoisesEnabled}, 10},
        {NumericSoundCreatureDeath, 0, {soundBattleCreaturesDeathEnabled}, 10},
        {NumericSoundCreatureAttack, 1, {soundBattleCreaturesAttacksEnabled}, 10},
        {NumericSoundAmbienceStream, 3, {}, 45},
        {NumericSoundFoodAndDrink, 1, {soundEatingEnabled}, 35},
        {NumericSoundItemMovement, 2, {soundMoveItemEnabled}, 35},
        {NumericSoundEvent, 1, {}, 5},
        {NumericSoundUi, 0, {soundUiInteractionsEnabled}, 30},
        {NumericSoundWhisperWithoutOpenChat, 0, {ChatEnabled, PrivateMessagesWithoutTabEnabled}, 30},
        {NumericSoundParty, 0, {soundPartyEnabled}, 30},
        {NumericSoundVipList, 3, {soundVipEnabled}, 30},
        {NumericSoundRaidAnnouncement, 0, {RaidMessagesEnabled}, 30},
        {NumericSoundServerMessage, 0, {SystemMessagesEnabled}, 30},
        {NumericSoundSpellGeneric, 1, {soundBattleOwnSpellsEnabled}, 20},
        {NumericSoundSpellGeneric, 2, {soundBattleOthersSpellsEnabled}, 15},
        {NumericSoundSpellGeneric, 3, {soundBattleCreaturesAttacksEnabled}, 10},
        {NumericSoundUnknown, 1, {}, 50},
        {NumericSoundWeaponAttack, 0, {}, 50}, // no source: on, master
    };
    for (const TCase& c : cases) {
        // The baseline with every switch on comes first; it also shows that the volume is right
        // before any switch is touched.
        const TSoundSettings on = m_Configuration.getSoundSettings(c.type, nullptr, c.source);
        EXPECT_TRUE(on.enabled) << c.type << "/" << c.source;
        EXPECT_EQ(on.volume, c.volume) << c.type << "/" << c.source;
        for (const EClientOption option : switches) {
            m_pOptions->setBoolOption(option, false);
            // Both directions are checked: a listed switch must disable the sound, and an unlisted
            // one must leave it enabled.
            const bool expectedOff =
                std::find(c.offSwitches.begin(), c.offSwitches.end(), option) != c.offSwitches.end();
            EXPECT_EQ(m_Configuration.getSoundSettings(c.type, nullptr, c.source).enabled, !expectedOff)
                << c.type << "/" << c.source << " with option " << option << " off";
            // Restored before the next pass, so exactly one switch is off at a time.
            m_pOptions->setBoolOption(option, true);
        }
    }
    // The generic spell of the own character needs one of the three kinds.
    for (const EClientOption option :
         {soundBattleOwnAttackSpellsEnabled, soundBattleOwnHealingSpellsEnabled, soundBattleOwnSupportSpellsEnabled})
        m_pOptions->setBoolOption(option, false);
    // The loop above cannot show this: with one kind off, the other two still keep the generic
    // spell on. Here all three are off while the general own-spells switch stays on.
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundSpellGeneric, nullptr, 1).enabled);
    // One kind back on is enough to enable the generic spell again.
    m_pOptions->setBoolOption(soundBattleOwnSupportSpellsEnabled, true);
    EXPECT_TRUE(m_Configuration.getSoundSettings(NumericSoundSpellGeneric, nullptr, 1).enabled);
}

TEST_F(SoundConfigurationTest, WithoutEngineOrMasterEventUiAndAnthemAreOff)
{
    // Proves the starting state is on, so the later false results come from the changes made here.
    EXPECT_TRUE(m_Configuration.isAnthemEnabled());
    // The configuration already exists at this point, so the flag must be consulted on each query
    // and not remembered from construction.
    setSoundEngineInitialized(false);
    EXPECT_FALSE(m_Configuration.isAnthemEnabled());
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundEvent, nullptr, 0).enabled);
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundUi, nullptr, 0).enabled);
    // The engine is switched back on so that the zero master volume is the sole cause of the
    // results below.
    setSoundEngineInitialized(true);
    m_pOptions->setIntOption(soundMasterVolume, 0);
    EXPECT_FALSE(m_Configuration.isAnthemEnabled());
    // A zero master turns an interface sound off altogether; it is not merely enabled at volume 0.
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundUi, nullptr, 0).enabled);
    EXPECT_EQ(m_Configuration.getAmbienceVolume(), 0);
}

TEST_F(SoundConfigurationTest, FailInitializationClearsTheEngineFlag)
{
    TSoundSettingsRecord settings;
    settings.failInitialization = true;
    // Constructing the object is the whole action: the flag set to true in SetUp must be false
    // afterwards.
    TSoundConfiguration failing(settings, m_pOptions);
    EXPECT_FALSE(soundEngineInitialized());
}

TEST_F(SoundConfigurationTest, ChatRuleByChannel)
{
    using chat::TChannelIDChatChannelIdentifier;
    const auto channel = [](quint16 id) { return TChannelIDChatChannelIdentifier::create(id, "c"); };
    // Opposite values for the two switches make the border visible: channel 9 follows the global
    // one and channel 10 the private one.
    m_pOptions->setBoolOption(GlobalMessagesEnabled, true);
    m_pOptions->setBoolOption(PrivateMessagesEnabled, false);
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(channel(9)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(channel(10)));
    m_pOptions->setBoolOption(PrivateMessagesEnabled, true);
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(channel(10)));
    // The highest number that can still sound; 65534 and 65535 lie above the last band and stay
    // silent.
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(channel(65533)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(channel(65534)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(channel(65535)));
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(chat::TServerLogChannelIdentifier::create()));
    // A null channel is a permitted argument and yields no sound.
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(nullptr));
    // For chat messages the full settings query must agree with the channel rule, so the channel
    // passed in decides the enabled flag.
    EXPECT_TRUE(m_Configuration.getSoundSettings(NumericSoundChatMessage, channel(9), 0).enabled);
    EXPECT_FALSE(m_Configuration.getSoundSettings(NumericSoundChatMessage, channel(65534), 0).enabled);
}

// Every channel kind and every band of channel numbers, by the switch that
// alone silences it; the edges of each band included.
TEST_F(SoundConfigurationTest, ChatRuleSwitchByChannelKindAndNumber)
{
    using chat::TChannelIDChatChannelIdentifier;
    const EClientOption switches[] = {ChatEnabled,
                                      PrivateMessagesWithoutTabEnabled,
                                      NpcMessageseEnabled,
                                      PrivateMessagesEnabled,
                                      GlobalMessagesEnabled,
                                      GuildMessagesEnabled,
                                      TeamFinderMessagesEnabled,
                                      PartyMessagesEnabled};
    for (const EClientOption option : switches)
        m_pOptions->setBoolOption(option, true);
    struct TCase
    {
        chat::TChatChannelIdentifierPtr pChannel;
        std::vector<EClientOption> offSwitches;
    };
    const auto numbered = [](quint16 id) { return TChannelIDChatChannelIdentifier::create(id, "c"); };
    // The number bands are 0 to 9 global, 10 to 9999 private, 10000 to 19999 guild, 20000 to 29999
    // team finder and 30000 to 65533 party. The local channel is the one row with two switches,
    // either of which silences it.
    const TCase cases[] = {
        {chat::TLocalChatChannelIdentifier::create(), {ChatEnabled, PrivateMessagesWithoutTabEnabled}},
        {chat::TNpcChatChannelIdentifier::create(), {NpcMessageseEnabled}},
        {chat::TMessageToChatChannelIdentifier::create("Ann"), {PrivateMessagesEnabled}},
        {numbered(0), {GlobalMessagesEnabled}},
        {numbered(9), {GlobalMessagesEnabled}},
        {numbered(10), {PrivateMessagesEnabled}},
        {numbered(9999), {PrivateMessagesEnabled}},
        {numbered(10000), {GuildMessagesEnabled}},
        {numbered(19999), {GuildMessagesEnabled}},
        {numbered(20000), {TeamFinderMessagesEnabled}},
        {numbered(29999), {TeamFinderMessagesEnabled}},
        {numbered(30000), {PartyMessagesEnabled}},
        {numbered(65533), {PartyMessagesEnabled}},
    };
    for (const TCase& c : cases) {
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the row index for the failure message.
        EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(c.pChannel)) << "row " << (&c - cases);
        for (const EClientOption option : switches) {
            m_pOptions->setBoolOption(option, false);
            const bool expectedOff =
                std::find(c.offSwitches.begin(), c.offSwitches.end(), option) != c.offSwitches.end();
            EXPECT_EQ(m_Configuration.isChatMessageSoundEnabled(c.pChannel), !expectedOff)
                << "row " << (&c - cases) << " with option " << option << " off";
            m_pOptions->setBoolOption(option, true);
        }
    }
    // All switches are on again here, so the loot channel is silent because of its kind and not
    // because of an option.
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(chat::TLootChannelIdentifier::create()));
}

TEST_F(SoundConfigurationTest, MutedChannelKeepsItsSoundsOff)
{
    // Channels 3 and 4 fall in the same global band and share a switch, so a difference between
    // them can come only from the lookup.
    const auto pMuted = chat::TChannelIDChatChannelIdentifier::create(3, "muted");
    const auto pOther = chat::TChannelIDChatChannelIdentifier::create(4, "other");
    m_Configuration.setChannelMutedLookup([](const chat::TChatChannelIdentifierBase& identifier) {
        // The lookup is handed the base type; the cast gives null for channels without a number,
        // which then count as not muted.
        const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(&identifier);
        return pNumbered && pNumbered->getChannelId() == 3;
    });
    EXPECT_FALSE(m_Configuration.isChatMessageSoundEnabled(pMuted));
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(pOther));
    // An empty lookup means that nothing is muted, so channel 3 sounds again.
    m_Configuration.setChannelMutedLookup({});
    EXPECT_TRUE(m_Configuration.isChatMessageSoundEnabled(pMuted));
}

// Each accessor's category by its name, quiet at every level below fatal
// unless the logging rules say otherwise.
TEST(SoundLogging, EachAccessorHasItsCategoryQuietBelowFatal)
{
    // Pairs each accessor function with the category name it must return; logging rules select
    // categories by these names, so a renamed one would no longer match.
    const std::pair<const QLoggingCategory& (*)(), const char*> rows[] = {
        {&logSound, "sound"},
        {&logSoundFades, "sound.fades"},
        {&logSoundMusic, "sound.music"},
        {&logSoundAmbience, "sound.ambience"},
        {&logSoundAmbienceObjectSounds, "sound.ambience.objectsounds"},
        {&logSoundTokens, "sound.tokens"},
    };
    for (const auto& [accessor, name] : rows) {
        const QLoggingCategory& category = accessor();
        EXPECT_STREQ(category.categoryName(), name);
        // A Qt category declared without a level has these message types on, so a new category
        // needs its threshold set to fatal to pass.
        EXPECT_FALSE(category.isDebugEnabled() || category.isInfoEnabled() || category.isWarningEnabled() ||
                     category.isCriticalEnabled())
            << name;
    }
}

} // namespace
} // namespace orvan::sound
