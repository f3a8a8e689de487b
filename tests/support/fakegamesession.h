// The one fake game session of the tests: what its getters hand out and how
// its flags answer is set by the test through its public members (empty or
// false until set), and it counts and records what is asked of it. The tests
// emit its signals themselves.
#pragma once

#include "shared/clock/clockservice.h"
#include "support/nullgamesession.h"

#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvan::testsupport {

// Overrides the getters of TNullGameSession so that they read the public members at the moment of
// the call. A test may therefore fill a member after handing the session over, or swap it midway:
// later calls see the new object, while code that kept an earlier result still holds the old one.
// What is not overridden here keeps the behaviour of the base class. The calls that drive a
// session do no work; they leave counts and values that the test reads back.
class TFakeGameSession : public TNullGameSession
{
public:
    // ---- What the getters hand out.
    std::shared_ptr<worldmap::TWorldMapViewport> worldMapViewport;
    // The rendering members are independent of each other. Setting the camera creates no viewport
    // or provider, so a test has to set each one that the code under test will use without
    // checking for null.
    std::shared_ptr<renderer::TWorldMapCamera> worldMapCamera;
    std::shared_ptr<renderer::TRenderVolumeProvider> renderVolumeProvider;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> worldMapRenderProvider;
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage;
    // Light, effects and creature displays each have a member of their own and are not derived
    // from worldMapStorage. Where they are meant to work on the same map, the test has to build
    // them that way.
    std::shared_ptr<worldmap::TAmbientLightStorage> ambientLightStorage;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> numericalEffectRenderProvider;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> creatureHUDRenderProvider;
    // Handed out as the session's own creature, held here.
    std::shared_ptr<creatures::TCreature> playerCreature;
    // Not tied to playerCreature: setting one leaves the other as it was, so a test that needs
    // both has to keep their values in step itself.
    std::shared_ptr<orvan::game::TPlayerData> playerData;
    // The player's creature is not entered here automatically. Code that looks it up in the
    // storage finds it only when the test has put it there as well.
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage;
    std::shared_ptr<effects::TEffectStorage> effectStorage;
    std::shared_ptr<orvan::game::TCooldownStorage> cooldownStorage;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> unjustifiedPointsStorage;
    // Storage and message handler are handed out separately. If the handler is to fill this same
    // storage, the test must construct it so; the session makes no link between them.
    std::shared_ptr<chat::TChatChannelStorage> chatChannelStorage;
    std::shared_ptr<chat::TChatProtocolMessageHandler> chatProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> cyclopediaMapStorage;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> cyclopediaProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> partyHuntStorage;
    // The bestiary's and charms' storages and the tracker's handler.
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> monsterRaceStorage;
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> monsterBonusEffectStorage;
    // The creature and boss trackers have separate storages, so setting this one leaves
    // getBossTrackerStorage() returning null until the next member is set too.
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> creatureTrackerStorage;
    std::shared_ptr<bossbestiary::TBossTrackerStorage> bossTrackerStorage;
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> bestiaryTrackerProtocolMessageHandler;
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> skillWheelProtocolMessageHandler;
    // Containers, stash and instance info are three separate stores; an object put in one of them
    // does not appear in the others through this class.
    std::shared_ptr<container::TContainerStorage> containerStorage;
    std::shared_ptr<container::TStashStorage> stashStorage;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> objectAppearanceInstanceInfoStorage;
    std::shared_ptr<container::TContainerProtocolMessageHandler> containerProtocolMessageHandler;
    // The manager and the factory are passed on as given. A factory that needs a manager has to
    // receive it when the test constructs it, not through this member.
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory;
    std::shared_ptr<orvan::config::TCharacterConfigurationManager> characterConfigurationManager;
    // Also the session's current time, when set.
    std::shared_ptr<::shared::IClockService> clockService;
    // Null until set, like the other pointers. Code that sends actions through the router needs a
    // real one here, or has to cope with a null result.
    std::shared_ptr<orvan::game::TGameActionRouter> gameActionRouter;
    // Handed out by getReportingStorage(), whose name differs from this member's. The value is
    // shared, so a test can change it through the pointer and holders of the same pointer see the
    // change.
    std::shared_ptr<reporting::EBugReportsAllowedState> bugReportsAllowedState;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> bugReportProtocolMessageHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> ruleViolationProtocolMessageHandler;
    std::shared_ptr<orvan::game::TEditTextProtocolMessageHandler> editTextProtocolMessageHandler;
    std::shared_ptr<orvan::game::TServerModalDialogProtocolMessageHandler> serverModalDialogProtocolMessageHandler;
    std::shared_ptr<orvan::game::TGameProtocolMessageHandler> gameProtocolMessageHandler;
    std::shared_ptr<orvan::game::TPlayerProtocolMessageHandler> playerProtocolMessageHandler;
    // Leaving a storage null while setting its handler, or the other way round, is allowed and
    // gives a session that has just one half of the feature.
    std::shared_ptr<exaltation::TExaltationStorage> exaltationStorage;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> exaltationProtocolMessageHandler;
    std::shared_ptr<prey::TPreyStorage> preyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> preyHuntingTaskStorage;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> preyProtocolMessageHandler;
    // The forge's storage, where the test sets it.
    std::shared_ptr<orvan::game::IUpgradeTierSource> upgradeTierSource;
    // Commerce.
    std::shared_ptr<market::TMarketStorage> marketStorage;
    // The commerce members follow the same rule as the rest: a handler set here is returned as it
    // is, and no check is made that it belongs to the storage beside it.
    std::shared_ptr<market::TMarketProtocolMessageHandler> marketProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeStorage> playerTradeStorage;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> playerTradeProtocolMessageHandler;
    // NPC, player and character trades have separate storages and handlers, so a test for one kind
    // can leave the members of the other two null.
    std::shared_ptr<trade::TNPCTradeStorage> npcTradeStorage;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> npcTradeProtocolMessageHandler;
    std::shared_ptr<trade::TCharacterTradeStorage> characterTradeStorage;
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> characterTradeProtocolMessageHandler;
    std::shared_ptr<store::TStoreStorage> storeStorage;
    std::shared_ptr<store::TStoreProtocolMessageHandler> storeProtocolMessageHandler;
    std::shared_ptr<orvan::game::TBlessingsProtocolMessageHandler> blessingsProtocolMessageHandler;
    std::shared_ptr<imbuing::TImbuingStorage> imbuingStorage;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> imbuementDurationsStorage;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> imbuingProtocolMessageHandler;
    std::shared_ptr<dailyreward::TDailyRewardStorage> dailyRewardStorage;
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler> dailyRewardProtocolMessageHandler;
    std::shared_ptr<questlog::TQuestLogStorage> questLogStorage;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> questLogProtocolMessageHandler;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> exivaOptionsStorage;
    // The session shares ownership of this storage with the test. What the test writes through its
    // own pointer is seen by code that fetched the storage earlier.
    std::shared_ptr<orvan::game::TOutfitDialogStorage> outfitDialogStorage;
    // The client's services that the session passes through.
    std::shared_ptr<cyclopedia::TItemPriceStorage> itemPriceStorage;
    // Set from outside like the storages; the session neither creates nor installs the handler.
    std::shared_ptr<input::TKeyboardShortcutHandler> keyboardShortcutHandler;
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> skillWheelGameActionHandler;

    // ---- How the flags answer.
    std::int32_t worldType = -1;
    // Plain flags: changing one emits nothing. Code that waits for a signal before asking again
    // notices the new value only after the test has emitted that signal.
    bool loginRampUpFinished = false;
    bool pvpFrameSettingChangeable = false;
    // The login's password; empty as in a replay, which has none.
    QString loginPassword;
    // Makes initialize() throw, as a failed validation of the login key does.
    bool failInitialize = false;

    // ---- What was asked of it.
    std::shared_ptr<orvan::game::TGameSessionMetaInfo> metaInfo;
    // These counters start at zero and are not reset by shutdown() or a second initialize(). A
    // test that checks a later phase should compare with the value noted before it.
    int startCount = 0;
    int shutdownCount = 0;
    int tickCount = 0;
    // Timestamps in the order of the calls, repeats included, so both the number of prepared
    // frames and their sequence can be checked.
    std::vector<::shared::TMilliseconds> preparedFrames;
    // The storage from the latest setPremiumTimeStorage() call. Null can mean that it was never
    // called or that null was passed; the counter below tells the two apart.
    std::shared_ptr<orvan::game::TPremiumTimeStorage> premiumTimeStorage;
    int premiumTimeStorageCalls = 0;
    // Describes the latest setMinimapServices() call and not the past as a whole: it goes back to
    // false when the services are taken away with three null pointers.
    bool holdsMinimapServices = false;
    int minimapServicesCalls = 0;
    int whiteBlacklistCalls = 0;

    // How many connections the signal (a SIGNAL() signature) has.
    int connectionCount(const char* signalSignature) const { return receivers(signalSignature); }

    // Returned by value, as in the getters below, so the caller shares ownership and the object
    // outlives a reset of the member for as long as the caller keeps its copy.
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return worldMapViewport; }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return worldMapCamera; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override
    {
        return renderVolumeProvider;
    }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        return worldMapRenderProvider;
    }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return worldMapStorage; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override
    {
        return ambientLightStorage;
    }
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return numericalEffectRenderProvider;
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override
    {
        return creatureHUDRenderProvider;
    }
    // The weak pointer does not keep the creature alive. With playerCreature unset, or reset later
    // while nobody else owns the creature, lock() gives null, which lets a test play the loss of
    // the creature.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return playerCreature; }
    std::shared_ptr<orvan::game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return creatureStorage; }
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override { return effectStorage; }
    std::shared_ptr<orvan::game::TCooldownStorage> getCooldownStorage() const override { return cooldownStorage; }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return unjustifiedPointsStorage;
    }
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override { return chatChannelStorage; }
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return chatProtocolMessageHandler;
    }
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override { return partyHuntStorage; }
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override
    {
        return cyclopediaMapStorage;
    }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return cyclopediaProtocolMessageHandler;
    }
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override
    {
        return monsterRaceStorage;
    }
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override
    {
        return monsterBonusEffectStorage;
    }
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override
    {
        return creatureTrackerStorage;
    }
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override
    {
        return bossTrackerStorage;
    }
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return bestiaryTrackerProtocolMessageHandler;
    }
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const override
    {
        return skillWheelProtocolMessageHandler;
    }
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override { return containerStorage; }
    // Answers -1 until the test sets a world type.
    std::int32_t getWorldType() const override { return worldType; }
    std::shared_ptr<orvan::game::TOutfitDialogStorage> getOutfitDialogStorage() const override
    {
        return outfitDialogStorage;
    }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return questLogStorage; }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override
    {
        return questLogProtocolMessageHandler;
    }
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override
    {
        return exivaOptionsStorage;
    }
    std::shared_ptr<container::TStashStorage> getStashStorage() const override { return stashStorage; }
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return objectAppearanceInstanceInfoStorage;
    }
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return containerProtocolMessageHandler;
    }
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override { return imbuingStorage; }
    std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override
    {
        return imbuementDurationsStorage;
    }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return imbuingProtocolMessageHandler;
    }
    std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override
    {
        return dailyRewardStorage;
    }
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override
    {
        return dailyRewardProtocolMessageHandler;
    }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return appearancesManager;
    }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return appearanceInstanceFactory;
    }
    std::shared_ptr<orvan::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return characterConfigurationManager;
    }
    // The same clock that getCurrentTime() reads, so code using either way sees one time.
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clockService; }
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override { return itemPriceStorage; }
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override
    {
        return keyboardShortcutHandler;
    }
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override
    {
        return skillWheelGameActionHandler;
    }
    ::shared::TMilliseconds getCurrentTime() const override
    {
        // Without a clock the time stands at 0 and a missing clock is no error. With one, each
        // call asks it anew: after the clock moves from 1000 to 1500, the next call returns 1500.
        return clockService ? clockService->getMilliseconds() : 0;
    }
    std::shared_ptr<orvan::game::TGameActionRouter> getGameActionRouter() const override { return gameActionRouter; }
    // Returns the state object itself and not a copy of its value, so a null result means that no
    // state was set, which is different from any value the state can hold.
    std::shared_ptr<reporting::EBugReportsAllowedState> getReportingStorage() const override
    {
        return bugReportsAllowedState;
    }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return bugReportProtocolMessageHandler;
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override
    {
        return ruleViolationProtocolMessageHandler;
    }
    std::shared_ptr<orvan::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return editTextProtocolMessageHandler;
    }
    std::shared_ptr<orvan::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return serverModalDialogProtocolMessageHandler;
    }
    std::shared_ptr<orvan::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return gameProtocolMessageHandler;
    }
    std::shared_ptr<orvan::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return playerProtocolMessageHandler;
    }
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override { return exaltationStorage; }
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return preyStorage; }
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override
    {
        return preyHuntingTaskStorage;
    }
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return preyProtocolMessageHandler;
    }
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const override
    {
        return exaltationProtocolMessageHandler;
    }
    // Handed out through the interface, so a test can supply a small source of its own in place of
    // the full storage.
    std::shared_ptr<orvan::game::IUpgradeTierSource> getUpgradeTierSource() const override { return upgradeTierSource; }

    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override { return marketStorage; }
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override
    {
        return marketProtocolMessageHandler;
    }
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override { return npcTradeStorage; }
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return npcTradeProtocolMessageHandler;
    }
    std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const override
    {
        return characterTradeStorage;
    }
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override
    {
        return characterTradeProtocolMessageHandler;
    }
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override { return playerTradeStorage; }
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const override
    {
        return playerTradeProtocolMessageHandler;
    }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return storeStorage; }
    // There is no blessings storage among the members beside it; this handler is what the fake
    // offers for blessings.
    std::shared_ptr<orvan::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return blessingsProtocolMessageHandler;
    }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return storeProtocolMessageHandler;
    }
    bool isLoginRampUpFinished() const override { return loginRampUpFinished; }
    bool canChangePvPFrameSetting() const override { return pvpFrameSettingChangeable; }
    bool containsLoginPassword(const QString& text) const override
    {
        // The check for an empty password is needed because every string contains the empty one;
        // without it each text would seem to hold the password. The comparison is case-sensitive:
        // with "abc" set, "xabcx" matches and "xABCx" does not.
        return !loginPassword.isEmpty() && text.contains(loginPassword);
    }

    void initialize(const std::shared_ptr<orvan::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        // Stored before the possible throw, so a test of the failing path can still see which meta
        // info was passed. A second call replaces the first.
        metaInfo = pMetaInfo;
        // Read on each call and not cleared by the throw, so a test of a retry has to set the flag
        // back to false before the next attempt.
        if (failInitialize)
            throw std::runtime_error("the login key failed validation");
    }
    // Counts without checking the order: a start before initialize() or after shutdown() is
    // accepted just the same, so a test that cares about the order must check it itself.
    void onStarted() override { ++startCount; }
    void shutdown() override { ++shutdownCount; }
    // Does no session work and moves no time. A test that needs time to pass has to move its clock
    // in addition to ticking.
    void tick() override { ++tickCount; }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp) override
    {
        // Copies the value, since the reference is only certain to be valid during the call.
        preparedFrames.push_back(nextFramePredictedTimestamp);
    }
    void setPremiumTimeStorage(const std::shared_ptr<orvan::game::TPremiumTimeStorage>& pStorage) override
    {
        // Counted for null as well, so releasing the storage at the end of a session shows up as
        // one more call. Setting a storage and then null leaves the count at 2 and the pointer
        // empty.
        ++premiumTimeStorageCalls;
        premiumTimeStorage = pStorage;
    }
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData) override
    {
        ++minimapServicesCalls;
        // One service is enough: a marker storage with two nulls gives true, three nulls give
        // false. The pointers themselves are not kept, so the fake does not prolong the life of
        // the services and a test can check that others release them.
        holdsMinimapServices = pTileStorage || pMarkerStorage || pStaticData;
    }
    // The list is neither kept nor looked at, so the count tells that the call was made but not
    // with what; a null list counts too.
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>&) override { ++whiteBlacklistCalls; }
};

} // namespace orvan::testsupport
