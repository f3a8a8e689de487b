// A game session that does nothing: every operation is empty and every
// getter returns an empty value. Fakes derive from it and override only
// what their tests watch; the tests emit its signals themselves.
#pragma once

#include "game/gamesession.h"

#include <memory>

namespace orvan::testsupport {

// There is no member data and the arguments are dropped, so nothing a test passes in comes back
// out of a getter. The override on each method makes a changed signature in IGameSession fail to
// compile here instead of leaving a stray method behind. The class adds no signals or slots and so
// carries no Q_OBJECT; a fake that adds some needs the macro itself.
class TNullGameSession : public orvan::game::IGameSession
{
public:
    // The other plain numbers here are 0 and this one is -1, so it stays apart from a world type
    // of 0 until a fake overrides it.
    std::int32_t getWorldType() const override { return -1; }
    // Takes no share in the meta info, so the call does not prolong its life; a fake that wants to
    // check what was passed has to keep it in its own override.
    void initialize(const std::shared_ptr<orvan::game::TGameSessionMetaInfo>&) override {}
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>&,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>&,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>&) override
    {
    }
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>&) override {}
    void setPremiumTimeStorage(const std::shared_ptr<orvan::game::TPremiumTimeStorage>&) override {}
    // Neither onStarted nor shutdown records anything, so they may come in any order, repeatedly
    // or not at all; no getter answers differently afterwards.
    void onStarted() override {}
    void shutdown() override {}
    // Stays false even after initialize and onStarted. Code that waits for this to turn true goes
    // on waiting unless a fake overrides it.
    bool isLoginRampUpFinished() const override { return false; }
    bool canChangePvPFrameSetting() const override { return false; }
    // Returned by value, so TNetworkQuality has to be a complete type here. The shared_ptr getters
    // get by with forward declarations, because an empty shared_ptr does not need its type to be
    // complete.
    orvan::game::TNetworkQuality getNetworkQuality() const override { return {}; }
    std::int32_t getConnectionsUsed() const override { return 0; }
    // Braces on a shared_ptr return type give a null pointer. Code under test that dereferences it
    // without asking has undefined behaviour, so a fake must override each getter whose object its
    // test really uses.
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return {}; }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return {}; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return {}; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return {}; }
    // A weak_ptr without an owner: expired() is true and lock() gives null, just as for a creature
    // already deleted. An override must keep a shared_ptr to its creature elsewhere, for example
    // in a member, since the returned weak_ptr does not hold it alive.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return {}; }
    std::shared_ptr<orvan::game::TPlayerData> getPlayerData() const override { return {}; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return {};
    }
    // Moves nothing on: getFrameCount and getCurrentTime give 0 before and after, however often it
    // is called.
    void tick() override {}
    // The getters are const, so a fake that creates its storage on first use or counts the calls
    // needs mutable members for that.
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return {}; }
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override { return {}; }
    std::shared_ptr<orvan::game::TCooldownStorage> getCooldownStorage() const override { return {}; }
    std::shared_ptr<orvan::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return {};
    }
    // Has the type TGeneratedRendering::factory() hands out, so a fake can return that one when
    // its test draws from the generated small set.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return {};
    }
    // Separate from getCurrentTime, which answers 0 without asking a clock. A fake that needs the
    // time to agree in both places overrides both.
    std::shared_ptr<::shared::IClockService> getClockService() const override { return {}; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return {}; }
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override { return {}; }
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override { return {}; }
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return {}; }
    std::shared_ptr<orvan::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return {};
    }
    // A raw pointer, unlike its neighbours: the caller gets no share in the storage, so an
    // override has to keep the object alive for as long as anyone may use the pointer.
    orvan::game::TSpellInfoStorage* getSpellInfoStorage() const override { return nullptr; }
    std::int32_t getFrameCount() const override { return 0; }
    std::shared_ptr<orvan::game::TGameActionRouter> getGameActionRouter() const override { return {}; }
    void onFrameHook() override {}
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override { return {}; }
    ::shared::TMilliseconds getCurrentTime() const override { return 0; }
    std::shared_ptr<orvan::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return {};
    }
    // Points to an EBugReportsAllowedState, not to a storage. Null carries none of that type's
    // values, so a fake that wants a certain state has to return a pointer to one.
    std::shared_ptr<reporting::EBugReportsAllowedState> getReportingStorage() const override { return {}; }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override { return {}; }
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return {};
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override { return {}; }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds&) override {}

protected:
    // The create hooks make nothing, so calling them does not turn a getter from null to filled; a
    // fake supplies its objects by overriding the getters.
    void createStorages() override {}
    void createProtocolMessageHandlers() override {}
    void createRenderProviders() override {}
    void createSoundProviders() override {}
    void createGameActionHandlers() override {}
    // Makes no connections, so this class does not pass on a signal that a test emits; the test
    // connects the receivers it wants to reach.
    void connectSignals() override {}
    void connectGameActionRouting() override {}
    // From here on the getters are protected. A test cannot call them on a TNullGameSession, but a
    // derived fake can override them all the same, and may declare its override public to let the
    // test read it.
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override { return {}; }
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override { return {}; }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override { return {}; }
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return {};
    }
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override { return {}; }
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return {};
    }
    // Null is not the same as an empty storage. A test of the empty case needs a fake that returns
    // a real storage with nothing in it.
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override { return {}; }
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return {}; }
    std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override { return {}; }
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override { return {}; }
    std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override { return {}; }
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override { return {}; }
    std::shared_ptr<sound::TSoundStorage> getSoundStorage() const override { return {}; }
    std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override { return {}; }
    std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const override { return {}; }
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override { return {}; }
    std::shared_ptr<container::TStashStorage> getStashStorage() const override { return {}; }
    std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const override { return {}; }
    std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override
    {
        return {};
    }
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return {};
    }
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override { return {}; }
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return {};
    }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return {}; }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override { return {}; }
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return {}; }
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return {};
    }
    std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const override { return {}; }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const override { return {}; }
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const override
    {
        return {};
    }
    // Storage and message handler come from separate getters. A fake whose handler works on a
    // storage must return that same storage here, or the test looks at a different object.
    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override { return {}; }
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<quickloot::TManagedContainerStorage> getManagedContainerStorage() const override { return {}; }
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override { return {}; }
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const override
    {
        return {};
    }
    // An override must repeat this return type exactly: covariant returns work for raw pointers
    // and references, not for shared_ptr. A fake with its own class derived from
    // IUpgradeTierSource still declares shared_ptr<IUpgradeTierSource> and lets the pointer
    // convert on return.
    std::shared_ptr<orvan::game::IUpgradeTierSource> getUpgradeTierSource() const override { return {}; }
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return {}; }
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override { return {}; }
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override { return {}; }
    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override { return {}; }
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override
    {
        return {};
    }
    // Player, NPC and character trades each have a storage and a handler of their own, so a fake
    // for one kind leaves the other two null.
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override { return {}; }
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override { return {}; }
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const override { return {}; }
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return {}; }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override { return {}; }
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override { return {}; }
    std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override { return {}; }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return {};
    }
    // Two calls compare equal here because both give null. An override should return a member
    // rather than make a new storage per call, or what one caller stores is missing for the next.
    std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override { return {}; }
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override
    {
        return {};
    }
};

} // namespace orvan::testsupport
