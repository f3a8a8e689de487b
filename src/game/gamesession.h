// The one view of the current game session that the client and every feature
// controller use: the session's lifecycle signals, the operations that the
// client calls in a fixed order to build, feed and end a session, and one
// getter per per-session component. Controllers ask the session for what
// they show; they never create a component themselves.
//
// A getter returns an empty pointer while the creation phase that makes its
// component has not run. A few components that only the session kinds and
// the tests reach have their getters on the session base instead.
#pragma once

#include "shared/timeunits/timeunits.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::protocol {
class TProtocolMessageQueue;
struct TProtocolMessageQueueConfiguration;
} // namespace orvan::protocol

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace orvan::appearances

namespace orvan::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
class TBattleListRenderProvider;
class TBattleListGameActionProvider;
class TUnjustifiedPointsStorage;
class TVipStorage;
class TVipWidgetGameActionProvider;
} // namespace orvan::creatures

namespace orvan::friends {
class TFriendsStorage;
class TFriendsProtocolMessageHandler;
} // namespace orvan::friends

namespace orvan::effects {
class TEffectStorage;
}

namespace orvan::worldmap {
class TAmbientLightStorage;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace orvan::worldmap

namespace orvan::minimap {
class TMinimapTileStorage;
class TMinimapMarkerStorage;
} // namespace orvan::minimap

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class TMonsterRaceStorage;
class TMonsterBonusEffectStorage;
class THousesStorage;
class TCreatureTrackerStorage;
class TPartyHuntStorage;
class TCharacterInfoStorage;
class TBestiaryTrackerProtocolMessageHandler;
class TItemPriceStorage;
} // namespace orvan::cyclopedia

namespace orvan::bossbestiary {
class TBossTrackerStorage;
class TBosstiaryStorage;
class TBossBestiaryProtocolMessageHandler;
} // namespace orvan::bossbestiary

namespace orvan::skillwheel {
class TSkillWheelProtocolMessageHandler;
class TSkillWheelGameActionHandler;
} // namespace orvan::skillwheel

namespace orvan::input {
class TKeyboardShortcutHandler;
}

namespace orvan::news {
class TNewsProtocolMessageHandler;
}

namespace orvan::config {
class TCharacterConfigurationManager;
}

namespace orvan::chat {
class TWhiteBlacklist;
class TTextOverlayRenderProvider;
class TTextStorage;
class TChatChannelStorage;
class TChatProtocolMessageHandler;
class TChatGameActionProvider;
} // namespace orvan::chat

namespace orvan::renderer {
class TWorldMapCamera;
class TRenderVolumeProvider;
} // namespace orvan::renderer

namespace orvan::worldmap {
class TWorldMapRenderProvider;
}

namespace orvan::reporting {
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
enum EBugReportsAllowedState : std::int32_t;
} // namespace orvan::reporting

namespace orvan::worldmap {
class TCreatureHUDRenderProvider;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
} // namespace orvan::worldmap

namespace orvan::effects {
class TNumericalEffectRenderProvider;
}

namespace orvan::sound {
class TGameSessionSoundProvider;
class TObjectSoundController;
class TSoundStorage;
} // namespace orvan::sound

namespace orvan::quickloot {
class TManagedContainerStorage;
class TManagedContainersProtocolMessageHandler;
} // namespace orvan::quickloot

namespace orvan::container {
class TContainerGameActionHandler;
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;
} // namespace orvan::container

namespace orvan::exaltation {
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
} // namespace orvan::exaltation

namespace orvan::prey {
class TPreyStorage;
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
} // namespace orvan::prey

namespace orvan::market {
class TMarketStorage;
class TMarketProtocolMessageHandler;
} // namespace orvan::market

namespace orvan::store {
class TStoreStorage;
class TStoreProtocolMessageHandler;
} // namespace orvan::store

namespace orvan::trade {
class TPlayerTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TCharacterTradeProtocolMessageHandler;
} // namespace orvan::trade
namespace orvan::imbuing {
class TImbuingStorage;
class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
} // namespace orvan::imbuing

namespace orvan::dailyreward {
class TDailyRewardStorage;
class TDailyRewardProtocolMessageHandler;
} // namespace orvan::dailyreward
namespace orvan::questlog {
class TQuestLogStorage;
class TQuestLogProtocolMessageHandler;
} // namespace orvan::questlog

namespace orvan::exivaoptions {
class TExivaOptionsStorage;
}

namespace orvan::highscores {
class THighscoresStorage;
class THighscoresProtocolMessageHandler;
} // namespace orvan::highscores

namespace orvan::teamfinder {
class TTeamFinderStorage;
class TTeamFinderProtocolMessageHandler;
} // namespace orvan::teamfinder

namespace orvan::game {

class IUpgradeTierSource;
class TBlessingsProtocolMessageHandler;
class TEditTextProtocolMessageHandler;
class TCooldownStorage;
class TGameActionRouter;
class TGameProtocolMessageHandler;
class TOutfitDialogStorage;
class TPlayerData;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;
class TSpellInfoStorage;

// The reason the server gives when it ends the session, with the protocol's
// numbers.
enum ESessionEndInformation : std::int32_t {
    SESSION_END_INFORMATION_CONFIRM_QUIT_GAME = 0,
    SESSION_END_INFORMATION_OFFLINE_TRAINING = 1,
    SESSION_END_INFORMATION_TAKEOVER = 2,
    SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT = 3,
    SESSION_END_INFORMATION_CHARACTER_TRADE = 4,
    SESSION_END_INFORMATION_OTHER = 99,
    SESSION_END_INFORMATION_REJECTQUITGAME = 100,
};

// The world's PvP rule set as the server reports it. A session keeps it as a
// signed 32-bit number that is -1 while unknown.
enum EWorldType : std::int32_t {
    WorldTypeOpenPvP = 0,
    WorldTypeOptionalPvp = 1,
    WorldTypeHardcorePvP = 2,
    WorldTypeRetroOpenPvP = 3,
    WorldTypeRetroHardcorePvP = 4,
};

// When the walking by keys sends the next step: after at most this long of
// the current step, and not before this share of it has passed.
struct TPlayerMovementIntentHandlerConfiguration
{
    ::shared::TMilliseconds maxMillisecondsToFinishCurrentMovementBeforeSendNext = 0;
    double minPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

// What the client hands to initialize: the configured limits of one session.
// Each session kind takes its own derived kind.
class TGameSessionMetaInfo
{
public:
    TGameSessionMetaInfo();
    virtual ~TGameSessionMetaInfo();

    std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> queueConfiguration;
    std::int32_t maximumNumberOfEffects = 0;
    ::shared::TMilliseconds millisecondsForAmbientLightChange = 0;
    std::int32_t maxChatBacklogLength = 0;
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> movementIntentConfiguration;
};

// The round trip as the session last measured it; a time of 0 that is not
// measured where the session has no connection.
struct TNetworkQuality
{
    qint64 m_RoundTripMilliseconds = 0;
    bool m_Measured = false;
};

class IGameSession : public QObject
{
    Q_OBJECT

public:
    ~IGameSession() override;

    virtual std::int32_t getWorldType() const = 0;
    // Stores the meta information and creates the protocol message queue;
    // each kind then runs its creation phases.
    virtual void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) = 0;
    virtual void
    setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
                       const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
                       const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData) = 0;
    virtual void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist) = 0;
    virtual void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage) = 0;
    virtual void onStarted() = 0;
    virtual void shutdown() = 0;
    virtual bool isLoginRampUpFinished() const = 0;
    virtual bool canChangePvPFrameSetting() const = 0;
    virtual TNetworkQuality getNetworkQuality() const = 0;
    virtual std::int32_t getConnectionsUsed() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const = 0;
    virtual std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const = 0;
    // Empty until the render providers are made.
    virtual std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const = 0;
    // The chat's parts.
    virtual std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const = 0;
    virtual std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const = 0;
    virtual std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const = 0;
    virtual std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const = 0;
    virtual std::shared_ptr<chat::TTextStorage> getTextStorage() const = 0;
    virtual std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const = 0;
    virtual std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const = 0;
    virtual std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const = 0;
    // The skill wheel's requests; its storage is the character part of the
    // configuration manager.
    virtual std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler>
    getSkillWheelProtocolMessageHandler() const = 0;
    // Its saves and requests arrive as game actions; empty before the
    // game-action phase.
    virtual std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const = 0;
    virtual std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const = 0;
    // Whether the text holds the password of the login that started this
    // session. The password stays inside the session; a replay has none.
    virtual bool containsLoginPassword(const QString& text) const
    {
        Q_UNUSED(text);
        return false;
    }
    virtual std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const = 0;
    virtual std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const = 0;
    virtual std::weak_ptr<creatures::TCreature> getPlayerCreature() const = 0;
    virtual std::shared_ptr<TPlayerData> getPlayerData() const = 0;
    virtual std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const = 0;
    virtual std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const = 0;
    // Every 50 milliseconds from the client's timer.
    virtual void tick() = 0;
    virtual std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const = 0;
    virtual std::shared_ptr<effects::TEffectStorage> getEffectStorage() const = 0;
    virtual std::shared_ptr<TCooldownStorage> getCooldownStorage() const = 0;
    virtual std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const = 0;
    virtual std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<::shared::IClockService> getClockService() const = 0;
    virtual std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const = 0;
    // The client's item prices, one storage for every session of a run; a
    // session made without a client keeps its own from the storage phase.
    virtual std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const = 0;
    // The client's keyboard shortcuts, which turn a hotkey into its game
    // action.
    virtual std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const = 0;
    virtual std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const = 0;
    // The character's settings files; created with the storages.
    virtual std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const = 0;
    // Owned by the client; never null.
    virtual TSpellInfoStorage* getSpellInfoStorage() const = 0;
    virtual std::int32_t getFrameCount() const = 0;
    virtual std::shared_ptr<TGameActionRouter> getGameActionRouter() const = 0;
    // Run by the per-frame slot and again by the client after each frame.
    virtual void onFrameHook() = 0;
    virtual std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const = 0;
    virtual ::shared::TMilliseconds getCurrentTime() const = 0;
    virtual std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const = 0;
    // The server's permission to report bugs, -1 until it arrives; shared
    // by the bug-report handler, which sets it, and the bug report dialog.
    virtual std::shared_ptr<reporting::EBugReportsAllowedState> getReportingStorage() const = 0;
    virtual std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const = 0;
    // Empty until the render providers are made.
    virtual std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const = 0;
    virtual std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const = 0;
    virtual std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const = 0;
    // Empty until the game-action providers are made.
    virtual std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const = 0;
    // The sound objects; the provider and the object sound controller stay
    // empty without a sound controller in the client.
    virtual std::shared_ptr<sound::TSoundStorage> getSoundStorage() const = 0;
    virtual std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const = 0;
    virtual std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const = 0;
    // The containers, the inventory, the stash, the depot search and what
    // the player owns; empty in a session without them.
    virtual std::shared_ptr<container::TContainerStorage> getContainerStorage() const = 0;
    virtual std::shared_ptr<container::TStashStorage> getStashStorage() const = 0;
    // The depot search's counts.
    virtual std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const = 0;
    virtual std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const = 0;
    virtual std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const = 0;
    virtual std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const = 0;
    // Empty until the render providers are made.
    virtual std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const = 0;
    // Empty until the game-action providers are made.
    virtual std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const = 0;
    // The quest log and its requests, and the exiva options; empty in a
    // session without them.
    virtual std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const = 0;
    virtual std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const = 0;
    // The VIP list and its widget's actions, the friend system's storages
    // and requests; empty in a session without them.
    virtual std::shared_ptr<creatures::TVipStorage> getVipStorage() const = 0;
    virtual std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const = 0;
    virtual std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const = 0;
    virtual std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const = 0;
    // The highscores and the team finder with their requests; empty in a
    // session without them.
    virtual std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const = 0;
    virtual std::shared_ptr<highscores::THighscoresProtocolMessageHandler>
    getHighscoresProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const = 0;
    virtual std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler>
    getTeamFinderProtocolMessageHandler() const = 0;
    // The server's managed containers and the requests that change them.
    virtual std::shared_ptr<quickloot::TManagedContainerStorage> getManagedContainerStorage() const = 0;
    virtual std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const = 0;
    // The exaltation forge's storage and requests; empty in a session
    // without the forge. The storage also answers the upgrade classifications
    // and tiers, which the lists below the forge read as the tier source.
    virtual std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const = 0;
    virtual std::shared_ptr<exaltation::TExaltationProtocolMessageHandler>
    getExaltationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<IUpgradeTierSource> getUpgradeTierSource() const = 0;
    // The prey slots, the hunting tasks and their requests; empty in a
    // session without them.
    virtual std::shared_ptr<prey::TPreyStorage> getPreyStorage() const = 0;
    virtual std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const = 0;
    virtual std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const = 0;
    // Commerce: the market, the player trade and the store; empty in a
    // session without them.
    virtual std::shared_ptr<market::TMarketStorage> getMarketStorage() const = 0;
    virtual std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<store::TStoreStorage> getStoreStorage() const = 0;
    virtual std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const = 0;
    // Imbuing: the dialog's and the tracker's storages and their handler.
    virtual std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const = 0;
    virtual std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const = 0;
    virtual std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const = 0;
    // The reward wall's storage and protocol handler.
    virtual std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const = 0;
    virtual std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const = 0;

public slots:
    // Once before every rendered frame, with the frame's predicted time.
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp) = 0;

signals:
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer);
    void loginRampUpFinished();
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);
    // The world's address can never be connected to: nothing was attempted,
    // and a new attempt would fail the same way. disconnected follows.
    void connectionImpossible(QString ErrorDescription);
    void gameLoginSuccessful();
    void worldEntered();
    void deadMessage();
    void sessionEndInformation(orvan::game::ESessionEndInformation Reason);
    void worldTypeSet();
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void pingTimeout();
    void pingTimeoutRecovered();
    void showCharacterSelectionDialog();
    void startTargetSelection();

protected:
    explicit IGameSession(QObject* pParent = nullptr);

    // The creation phases; each kind's initialize calls them once in its own
    // order.
    virtual void createStorages() = 0;
    virtual void createProtocolMessageHandlers() = 0;
    virtual void createRenderProviders() = 0;
    virtual void createSoundProviders() = 0;
    virtual void createGameActionHandlers() = 0;
    virtual void connectSignals() = 0;
    virtual void connectGameActionRouting() = 0;
};

} // namespace orvan::game

Q_DECLARE_METATYPE(orvan::game::ESessionEndInformation)
