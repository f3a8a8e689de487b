/*
 * Answers two questions for the sound classes: may a sound of a given kind play, and how loud. The
 * answers are computed from the client options on each call and nothing is cached, so a changed
 * option counts from the next query; the soundConfigurationChanged signal tells listeners when to
 * ask again. getSoundSettings picks switches and a volume by sound type, using option() for the
 * switches, categoryVolume() for the scaling and isChatMessageSoundEnabled() for chat. The engine
 * flag is shared by the whole process, not held per configuration object.
 */
#include "sound/soundconfiguration.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "renderer/floordistancefactor.h"

namespace orvan::sound {

namespace {
// Starts as false, so the anthem, event sounds and interface interaction sounds stay off until
// setSoundEngineInitialized(true) is called. It is a plain bool without locking, so it must be
// read and written on one thread.
bool g_SoundEngineInitialized = false;
}

bool soundEngineInitialized()
{
    return g_SoundEngineInitialized;
}

void setSoundEngineInitialized(bool initialized)
{
    g_SoundEngineInitialized = initialized;
}

TSoundConfiguration::TSoundConfiguration(const TSoundSettingsRecord& settings,
                                         std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_Settings(settings)
    , m_pClientOptions(std::move(pClientOptions))
{
    // The options may be null; the object then works without change notices, each switch reads as
    // off and each volume as 0.
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::soundOptionsChanged, this,
                &TSoundConfiguration::onSoundOptionsChanged);
    emit soundConfigurationChanged();
    // Hands the floor weight of the settings (3 by default) to a function outside this class, so
    // constructing a configuration has an effect beyond the object itself.
    setFloorDistanceFactor(m_Settings.distanceModifierForZ);
    // The setting can only clear the flag. When it is false, the flag keeps whatever value it had
    // before.
    if (m_Settings.failInitialization)
        setSoundEngineInitialized(false);
}

TSoundConfiguration::~TSoundConfiguration() = default;

void TSoundConfiguration::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

// An empty function is allowed and means that no channel is muted, since isChatMessageSoundEnabled
// tests the lookup before calling it.
void TSoundConfiguration::setChannelMutedLookup(TChannelMutedLookup lookup)
{
    m_ChannelMuted = std::move(lookup);
}

void TSoundConfiguration::onSoundOptionsChanged()
{
    emit soundConfigurationChanged();
}

// Takes a plain int so that callers can pass the option enumerators directly; the number must be
// one of config::EClientOption and name a boolean option.
bool TSoundConfiguration::option(int optionNumber) const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(static_cast<config::EClientOption>(optionNumber));
}

int TSoundConfiguration::getMasterVolume() const
{
    return m_pClientOptions ? m_pClientOptions->getIntOption(config::soundMasterVolume) : 0;
}

// Reads both options as percentages and multiplies them, so the result already includes the master
// volume. It stays within 0 to 100 as long as both options do.
int TSoundConfiguration::categoryVolume(int categoryOption) const
{
    if (!m_pClientOptions)
        return 0;
    const auto master = static_cast<float>(static_cast<std::uint8_t>(getMasterVolume()));
    const auto category = static_cast<float>(
        static_cast<std::uint32_t>(m_pClientOptions->getIntOption(static_cast<config::EClientOption>(categoryOption))));
    // The cast drops the fraction. Master 50 with category 50 gives 0.5 * 50 / 100 * 100 = 25,
    // while master 1 with category 50 gives 0.5 and so 0.
    return static_cast<int>(master / 100.0F * category / 100.0F * 100.0F);
}

// This getter and the ones below differ only in the option they pass. Callers must not scale the
// result by the master volume again.
int TSoundConfiguration::getAmbienceVolume() const
{
    return categoryVolume(config::soundAmbienceVolume);
}
int TSoundConfiguration::getMusicVolume() const
{
    return categoryVolume(config::soundMusicVolume);
}
int TSoundConfiguration::getItemsVolume() const
{
    return categoryVolume(config::soundItemsVolume);
}
int TSoundConfiguration::getUiVolume() const
{
    return categoryVolume(config::soundUiVolume);
}
int TSoundConfiguration::getBattleOwnVolume() const
{
    return categoryVolume(config::soundBattleOwnVolume);
}
int TSoundConfiguration::getBattleOthersVolume() const
{
    return categoryVolume(config::soundBattleOthersVolume);
}
int TSoundConfiguration::getBattleCreaturesVolume() const
{
    return categoryVolume(config::soundBattleCreaturesVolume);
}
int TSoundConfiguration::getEventsVolume() const
{
    return categoryVolume(config::soundEventsVolume);
}

// The music volume is tested after scaling, so two low but non-zero settings can still switch the
// anthem off when their product truncates to 0.
bool TSoundConfiguration::isAnthemEnabled() const
{
    return soundEngineInitialized() && getMasterVolume() != 0 && getMusicVolume() != 0 &&
           option(config::soundAnthemEnabled);
}

// The switch and the volume are independent: a result can be enabled with volume 0, or disabled
// with a volume set. pChatChannel matters only for chat messages and sourceKind only for the types
// that go through battle().
TSoundSettings TSoundConfiguration::getSoundSettings(
    int numericSoundType, const std::shared_ptr<chat::TChatChannelIdentifierBase>& pChatChannel, int sourceKind) const
{
    using namespace config;
    // The cast keeps the low eight bits, so a volume has to stay within 0 to 255 to survive it.
    const auto byte = [](int volume) { return static_cast<std::uint8_t>(volume); };
    const TSoundSettings masterOn{true, byte(getMasterVolume())};
    const bool ownSpells = option(soundBattleOwnSpellsEnabled);
    const bool othersSpells = option(soundBattleOthersSpellsEnabled);
    // Shared by the creature attack type and by the creature row of battle(), so a spell or weapon
    // sound from a creature follows the creature attack switch and ignores the spell and weapon
    // switches.
    const TSoundSettings creatureAttack{option(soundBattleCreaturesAttacksEnabled), byte(getBattleCreaturesVolume())};
    // Battle rows: own, others, creature; every other source kind plays at master.
    const auto battle = [&](bool own, bool others) {
        switch (sourceKind) {
        case 1:
            return TSoundSettings{own, byte(getBattleOwnVolume())};
        case 2:
            return TSoundSettings{others, byte(getBattleOthersVolume())};
        case 3:
            return creatureAttack;
        default:
            return masterOn;
        }
    };
    // Only event sounds and interface interactions use this test; the other types are reported as
    // enabled even when the engine is not initialized.
    const bool master = soundEngineInitialized() && getMasterVolume() != 0;
    // Only the volume of this value is used; uiWhen combines it with the switch of each interface
    // type.
    const TSoundSettings ui{false, byte(getUiVolume())};
    const auto uiWhen = [&](bool enabled) { return TSoundSettings{enabled, ui.volume}; };
    switch (numericSoundType) {
    case NumericSoundUnknown:
        return masterOn;
    case NumericSoundSpellAttack:
        return battle(ownSpells && option(soundBattleOwnAttackSpellsEnabled),
                      othersSpells && option(soundBattleOthersAttackSpellsEnabled));
    case NumericSoundSpellHealing:
        return battle(ownSpells && option(soundBattleOwnHealingSpellsEnabled),
                      othersSpells && option(soundBattleOthersHealingSpellsEnabled));
    case NumericSoundSpellSupport:
        return battle(ownSpells && option(soundBattleOwnSupportSpellsEnabled),
                      othersSpells && option(soundBattleOthersSupportSpellsEnabled));
    case NumericSoundWeaponAttack:
        return battle(option(soundBattleOwnWeaponsEnabled), option(soundBattleOthersWeaponsEnabled));
    case NumericSoundCreatureNoise:
        return {option(soundBattleCreaturesNoisesEnabled), byte(getBattleCreaturesVolume())};
    case NumericSoundCreatureDeath:
        return {option(soundBattleCreaturesDeathEnabled), byte(getBattleCreaturesVolume())};
    case NumericSoundCreatureAttack:
        return creatureAttack;
    case NumericSoundAmbienceStream:
        return {true, byte(getAmbienceVolume())};
    case NumericSoundFoodAndDrink:
        return {option(soundEatingEnabled), byte(getItemsVolume())};
    case NumericSoundItemMovement:
        return {option(soundMoveItemEnabled), byte(getItemsVolume())};
    case NumericSoundEvent:
        return {master, byte(getEventsVolume())};
    case NumericSoundUi:
        return uiWhen(master && option(soundUiInteractionsEnabled));
    case NumericSoundWhisperWithoutOpenChat:
        return uiWhen(option(ChatEnabled) && option(PrivateMessagesWithoutTabEnabled));
    case NumericSoundChatMessage:
        return uiWhen(option(ChatEnabled) && isChatMessageSoundEnabled(pChatChannel));
    case NumericSoundParty:
        return uiWhen(option(soundPartyEnabled));
    case NumericSoundVipList:
        return uiWhen(option(soundVipEnabled));
    case NumericSoundRaidAnnouncement:
        return uiWhen(option(RaidMessagesEnabled));
    case NumericSoundServerMessage:
        return uiWhen(option(SystemMessagesEnabled));
    // One enabled spell group is enough here, together with the general spell switch. With only
    // healing enabled among the own groups, an own generic spell is heard but an own attack spell
    // is not.
    case NumericSoundSpellGeneric: {
        const bool own =
            ownSpells && (option(soundBattleOwnAttackSpellsEnabled) || option(soundBattleOwnHealingSpellsEnabled) ||
                          option(soundBattleOwnSupportSpellsEnabled));
        const bool others = othersSpells && (option(soundBattleOthersAttackSpellsEnabled) ||
                                             option(soundBattleOthersHealingSpellsEnabled) ||
                                             option(soundBattleOthersSupportSpellsEnabled));
        return battle(own, others);
    }
    default:
        return masterOn;
    }
}

// The mute lookup comes before the options, so a muted channel is silent whatever its kind. A null
// channel gives false.
bool TSoundConfiguration::isChatMessageSoundEnabled(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& pChatChannel) const
{
    using namespace config;
    if (!pChatChannel)
        return false;
    if (m_ChannelMuted && m_ChannelMuted(*pChatChannel))
        return false;
    switch (pChatChannel->getKind()) {
    // Tests ChatEnabled itself, because this method is public and can be reached without the same
    // test in getSoundSettings.
    case chat::EChatChannelKind::CHANNEL_LOCAL_CHAT:
        return option(ChatEnabled) && option(PrivateMessagesWithoutTabEnabled);
    case chat::EChatChannelKind::CHANNEL_NPC:
        return option(NpcMessageseEnabled);
    case chat::EChatChannelKind::CHANNEL_MESSAGE_TO:
        return option(PrivateMessagesEnabled);
    case chat::EChatChannelKind::CHANNEL_ID: {
        const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(pChatChannel.get());
        if (!pNumbered)
            return false;
        // The bounds are inclusive and tested in rising order, so each test relies on the ones
        // before it: 9 is global, 10 private, 10000 guild, 20000 team finder and 30000 party. The
        // two highest ids, 65534 and 65535, match no range and stay silent.
        const quint16 id = pNumbered->getChannelId();
        if (id <= 9)
            return option(GlobalMessagesEnabled);
        if (id <= 9999)
            return option(PrivateMessagesEnabled);
        if (id <= 19999)
            return option(GuildMessagesEnabled);
        if (id <= 29999)
            return option(TeamFinderMessagesEnabled);
        if (id <= 65533)
            return option(PartyMessagesEnabled);
        return false;
    }
    default:
        return false;
    }
}

} // namespace orvan::sound
