// The composition root of one game session, shared by every session kind:
// it takes the client's long-lived services, creates the per-session
// components in fixed phases, wires them to the protocol message queue and
// to the session's game-action router, owns them for the session's life and
// hands out shared copies. It also keeps the session's small state (world
// type, login ramp-up, PvP-frame hint, own creature, frame count) and moves
// the world view every frame.
//
// The session is its common parts record (game/sessionparts.h) and one bundle
// per area (<area>sessionparts.h): each phase calls the areas' session
// functions in the session's order with the common parts and the area's
// bundle, and those make the area's labelled rows; the session adds the few
// rows that end in itself. madeRows tells which rows this session made. The kinds choose
// the order of the phases in their initialize and implement onStarted,
// shutdown and tick.
#pragma once

#include "chatsession/chatsessionparts.h"
#include "container/containersessionparts.h"
#include "cyclopedia/cyclopediasessionparts.h"
#include "dailyreward/dailyrewardsessionparts.h"
#include "exaltation/exaltationsessionparts.h"
#include "exivaoptions/exivaoptionssessionparts.h"
#include "friends/friendssessionparts.h"
#include "game/gamesession.h"
#include "game/sessionparts.h"
#include "gameactionhandlers/gameactionhandlerssessionparts.h"
#include "gamesession/gamesessionrows.h"
#include "gamesession/gamesessionservices.h"
#include "highscores/highscoressessionparts.h"
#include "imbuing/imbuingsessionparts.h"
#include "market/marketsessionparts.h"
#include "minimap/minimapsessionparts.h"
#include "news/newssessionparts.h"
#include "prey/preysessionparts.h"
#include "questlog/questlogsessionparts.h"
#include "quickloot/quicklootsessionparts.h"
#include "reporting/reportingsessionparts.h"
#include "screenshot/screenshotsessionparts.h"
#include "skillwheel/skillwheelsessionparts.h"
#include "sound/soundsessionparts.h"
#include "store/storesessionparts.h"
#include "teamfinder/teamfindersessionparts.h"
#include "trade/tradesessionparts.h"
#include "tutorial/tutorialsessionparts.h"
#include "worldmapoverlays/worldmapoverlayssessionparts.h"

#include <QMetaObject>

#include <array>
#include <memory>
#include <vector>

namespace orvan::renderer {
// A forward declaration is enough here because this header only holds and returns the class
// through std::shared_ptr, which fixes its deleter when the object is created. Code that calls
// methods on the result of getNextFrameUpdater has to include the class's own header.
class TNextFrameUpdater;
}

namespace orvan::game {

// IGameSession has to stay the first base, since moc expects the QObject side of a class with
// multiple bases to come first. shared_from_this yields a pointer to IGameSession, not to this
// class, and works only once a std::shared_ptr owns the session, so it cannot be used in the
// constructor. The common parts are inherited as protected: session kinds reach them directly or
// through parts(), while outside code has to go through the getters.
class TGameSessionBase : public IGameSession, public std::enable_shared_from_this<IGameSession>, protected TSessionParts
{
    Q_OBJECT

public:
    // The sound controller may be empty.
    explicit TGameSessionBase(const TGameSessionServices& services);
    // The bundles are still intact while the destructor's body runs; the language destroys the
    // members after it, and the bases after the members. Cleanup that needs a component therefore
    // belongs in the body or earlier, in shutdown.
    ~TGameSessionBase() override;

    // The result is a plain integer and not an EWorldType because the field behind it starts at
    // -1, before the server has named a type. Rule out -1 before treating the number as one of the
    // enumerators.
    std::int32_t getWorldType() const override;
    // The base part only: stores the meta information (never empty) and
    // creates the protocol message queue over its configuration.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    // This is a call of its own because initialize takes nothing but the meta information. Phases
    // that use these objects depend on the call having come first.
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData) override;
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist) override;
    void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage) override;
    bool isLoginRampUpFinished() const override;
    bool canChangePvPFrameSetting() const override;
    TNetworkQuality getNetworkQuality() const override;
    std::int32_t getConnectionsUsed() const override;
    // The getters that return std::shared_ptr by value make the caller a co-owner, so a component
    // kept by a caller can outlive the session. Their const covers the session alone: the object
    // pointed to stays modifiable. A component that a phase creates cannot be fetched before that
    // phase has run, so test the pointer when calling early.
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override;
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override;
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override;
    // The concrete class is returned here and the method carries no override, so reaching it takes
    // a pointer to TGameSessionBase rather than to the interface.
    std::shared_ptr<renderer::TNextFrameUpdater> getNextFrameUpdater() const;
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override;
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override;
    // Weak, unlike the getters around it: holding the result does not keep the creature alive.
    // Lock it for each use and test the outcome, which is empty both before a creature has been
    // set and after the creature is destroyed.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override;
    std::shared_ptr<TPlayerData> getPlayerData() const override;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override;
    std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override;
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override;
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override;
    std::shared_ptr<TCooldownStorage> getCooldownStorage() const override;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override;
    std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override;
    std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override;
    std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override;
    // The leading :: makes the lookup start at global scope. Without it, the compiler would search
    // orvan::game and orvan first and could settle on a nested namespace called shared.
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override;
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override;
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override;
    std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const override;
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override;
    // A raw pointer, so it passes on no ownership: the caller must not delete it, and storing it
    // does not extend the storage's life as a stored std::shared_ptr would.
    TSpellInfoStorage* getSpellInfoStorage() const override;
    std::int32_t getFrameCount() const override;
    std::shared_ptr<TGameActionRouter> getGameActionRouter() const override;
    void onFrameHook() override;
    // The queue comes into being in the base initialize, so ask for it only after that has run.
    // Whatever registers with the queue has the same precondition.
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override;
    ::shared::TMilliseconds getCurrentTime() const override;
    std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override;
    // Despite the name, this shares a single EBugReportsAllowedState and not a container. Holders
    // of the pointer look at the same value, so a change made through one of them is seen by the
    // others; copy the value if a fixed snapshot is needed.
    std::shared_ptr<reporting::EBugReportsAllowedState> getReportingStorage() const override;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override;
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override;

    // The client's tile storage while it is handed to this session.
    std::shared_ptr<minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    // Components that no controller reaches through the interface.
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> getCreatureProtocolMessageHandler() const;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> getWorldmapProtocolMessageHandler() const;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler() const;
    // From here on, methods with and without override are mixed. Those marked override can be
    // called through IGameSession; dropping one from the interface stops this header from
    // compiling until the mark or the method goes too.
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override;
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override;
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override;
    std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override;
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override;
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override;
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override;
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override;
    std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override;
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override;
    std::shared_ptr<skillwheel::TSkillWheelStorage> getSkillWheelStorage() const;
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const override;
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override;
    std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override;
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override;
    std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override;
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override;
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override;
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override;
    std::shared_ptr<creatures::TVipProtocolMessageHandler> getVipProtocolMessageHandler() const;
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override;
    std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const override;
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override;
    std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const override;
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const override;
    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override;
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override;
    std::shared_ptr<exivaoptions::TExivaOptionsProtocolMessageHandler> getExivaOptionsProtocolMessageHandler() const;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const;
    std::shared_ptr<sound::TSoundStorage> getSoundStorage() const override;
    std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override;
    std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const override;
    // The game-action providers and handlers (empty before the game-action
    // phase).
    std::shared_ptr<input::TGenericChatGameActionProvider> getGenericChatGameActionProvider() const;
    std::shared_ptr<input::TGenericObjectGameActionProvider> getGenericObjectGameActionProvider() const;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override;
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override;
    std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const;
    std::shared_ptr<effects::TEffectProtocolMessageHandler> getEffectProtocolMessageHandler() const;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler>
    getUnjustifiedPointsProtocolMessageHandler() const;
    // The chat's storages and handlers (sound reads the channel storage's
    // lines).
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override;
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override;
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override;
    std::shared_ptr<chat::TChatGameActionHandler> getChatGameActionHandler() const;
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override;
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override;
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override;
    std::shared_ptr<container::TStashStorage> getStashStorage() const override;
    std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const override;
    std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override;
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override;
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override;
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override;
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override;
    std::shared_ptr<quickloot::TManagedContainerStorage> getManagedContainerStorage() const override;
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const override;
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const override;
    // Typed as an interface, unlike the two exaltation getters above, so a caller that only needs
    // upgrade tiers does not depend on a concrete exaltation class.
    std::shared_ptr<IUpgradeTierSource> getUpgradeTierSource() const override;
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override;
    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override;
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override;
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override;
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override;
    std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const override;
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const override;
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override;
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override;

    // The labels of the rows of one list that this session made, in order.
    const std::vector<const char*>& madeRows(ESessionRowList list) const;

public slots:
    // The argument is a prediction for the coming frame and not the present time, which
    // getCurrentTime gives. Mixing the two would place the view for a different moment than the
    // one being drawn.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp) override;

protected slots:
    // The pointer is taken by value and weak, so a pending call does not prolong the creature's
    // life, and the creature may already be gone when the slot looks at it. The type is spelled
    // out from orvan down because moc records parameter types as text, and string-based
    // connections match on that text.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer);
    void onSettingHintsFromServerChanged(bool canChangePvPFrame);
    // Runs once: it removes its own connection first.
    void onMessageAtEndOfLoginRampUpReceived();
    // The enumerator ends up in an integer field, so the world type loses its enum type here and
    // getWorldType returns the bare number.
    void onWorldTypeReceived(orvan::game::EWorldType worldType);

protected:
    // The phases are virtual, so a session kind that overrides one replaces this version. It has
    // to call the base method as well if it still wants the components shared by the session
    // kinds, and it decides by the place of that call whether its own rows come before or after
    // them.
    void createStorages() override;
    // Needs the base initialize to have run, because the handlers are wired to the protocol
    // message queue that is created there.
    void createProtocolMessageHandlers() override;
    void createRenderProviders() override;
    void createSoundProviders() override;
    // Until this phase has run, the getters for game-action providers and handlers return empty
    // pointers, so nothing that dereferences them may be placed earlier in a kind's initialize.
    void createGameActionHandlers() override;
    // Both ends of a connection must exist by now: QObject::connect with a null sender or receiver
    // only logs a warning and returns an invalid connection, so a phase order that connects too
    // early shows up as signals that never arrive, not as a crash.
    void connectSignals() override;
    // Separate from connectSignals because it ties components to the session's game-action router.
    // It too can only wire what earlier phases have created.
    void connectGameActionRouting() override;

    // For the rows a session kind makes itself: the label joins the list.
    void recordMadeRow(ESessionRowList list, const char* label);
    // What the generated routing functions record a session kind's rows with.
    auto signalConnectionRecorder() { return m_RowLog.recorder(ESessionRowList::SignalConnections); }
    // What the areas' session functions take.
    TSessionParts& parts() { return *this; }
    // Gives write access to the same log that madeRows reads, so rows that an area's functions add
    // through this reference appear among the session's made rows.
    TSessionRowLog& rowLog() { return m_RowLog; }
    // Returns a reference to the pointer held by the session and takes no share of its own. Copy
    // the std::shared_ptr when the options have to stay reachable after the session is gone.
    const std::shared_ptr<config::TClientOptions>& clientOptions() const { return m_pClientOptions; }

protected:
    // One bundle per area, made, connected and routed by the area's session
    // functions; released from the highest area down, then the common parts.
    gameactionhandlers::TGameActionHandlersSessionParts m_GameActionHandlersParts;
    // The bundles are held by value, which is why this header includes the parts header of every
    // area instead of forward declaring the types. They exist from construction on, before any
    // phase has run; the phases fill what is inside them.
    worldmap::TWorldMapOverlaysSessionParts m_WorldMapOverlaysParts;
    screenshot::TScreenshotSessionParts m_ScreenshotParts;
    minimap::TMinimapSessionParts m_MinimapParts;
    chat::TChatSessionParts m_ChatParts;
    sound::TSoundSessionParts m_SoundParts;
    container::TContainerSessionParts m_ContainerParts;
    quickloot::TQuickLootSessionParts m_QuickLootParts;
    tutorial::TTutorialSessionParts m_TutorialParts;
    cyclopedia::TCyclopediaSessionParts m_CyclopediaParts;
    market::TMarketSessionParts m_MarketParts;
    store::TStoreSessionParts m_StoreParts;
    trade::TTradeSessionParts m_TradeParts;
    skillwheel::TSkillWheelSessionParts m_SkillWheelParts;
    exaltation::TExaltationSessionParts m_ExaltationParts;
    prey::TPreySessionParts m_PreyParts;
    imbuing::TImbuingSessionParts m_ImbuingParts;
    dailyreward::TDailyRewardSessionParts m_DailyRewardParts;
    questlog::TQuestLogSessionParts m_QuestLogParts;
    exivaoptions::TExivaOptionsSessionParts m_ExivaOptionsParts;
    friends::TFriendsSessionParts m_FriendsParts;
    teamfinder::TTeamFinderSessionParts m_TeamFinderParts;
    highscores::THighscoresSessionParts m_HighscoresParts;
    news::TNewsSessionParts m_NewsParts;
    // Members are destroyed in reverse order of declaration. For whatever has not been released
    // earlier, this bundle therefore goes first among the bundles and m_GameActionHandlersParts
    // last, followed by the common parts, which are a base class. Moving a line in this block
    // changes the teardown order, so check which area still uses another while it is being
    // destroyed.
    reporting::TReportingSessionParts m_ReportingParts;

private:
    // Moves the world view a frame ahead.
    std::shared_ptr<renderer::TNextFrameUpdater> m_pNextFrameUpdater;

    // A row that ends in the session itself.
    struct TRow
    {
        // madeRows hands labels out as const char*, not as copied text, so a label should be a
        // string literal or another string that lives at least as long as the log.
        const char* m_Label;
        // A plain function pointer cannot carry captured state, so the session comes in as the
        // argument. A lambda without captures converts to it, which lets a table be written as {
        // "label", [](TGameSessionBase& session) { ...; return true; } }. TRow is private, so such
        // tables belong inside this class's own methods.
        bool (*m_Make)(TGameSessionBase& session);
    };
    // Declared without a body to keep the row's layout out of the header. The reference returned
    // by frameRows is valid with an incomplete element type; only code that reads the table needs
    // the definition.
    struct TFrameRow;

    // Count is deduced from the table, so a local array of three rows gives Count = 3 and no
    // length has to be kept in step. A bare pointer to rows does not match the parameter, and an
    // empty table cannot be written because C++ has no zero-length arrays: a phase without rows of
    // its own simply leaves the call out.
    template <std::size_t Count>
    void makeRows(ESessionRowList list, const TRow (&rows)[Count])
    {
        // The session is passed as TGameSessionBase, the type m_Make expects, so these rows see
        // the base class and not the concrete session kind.
        m_RowLog.make(list, *this, rows);
    }
    // Static, so one table serves all sessions and its rows cannot hold the state of a particular
    // one. The size is part of the type: a tenth initializer fails to compile until the 9 is
    // raised here, while dropping to eight still compiles and leaves a value-initialized ninth
    // element, so lower the number along with the rows.
    static const std::array<TFrameRow, 9>& frameRows();

    // Changes to true when the message at the end of the login ramp-up arrives. The slot for that
    // message runs once, so it does not start a second ramp-up within the same session.
    bool m_LoginRampUpFinished = false;
    // -1 marks that no world type has been received yet; it is a signed integer so that this
    // marker fits beside the enumerators' values.
    std::int32_t m_WorldType = -1;
    // Starts as true, so the PvP frame setting is open to change until a hint from the server says
    // otherwise.
    bool m_CanChangePvPFrameSetting = true;
    // Counted per session, starting from zero. At one step a frame and 60 frames a second, the
    // signed 32-bit range lasts about 414 days (2147483647 / 60 / 86400), so differences between
    // two counts stay meaningful within a session.
    std::int32_t m_FrameCount = 0;

    // The one connection the session removes itself.
    QMetaObject::Connection m_LoginRampUpConnection;
    // Declared last and therefore destroyed first, before the bundles. Code that runs while a
    // bundle is being destroyed must not record rows, and the reference returned by madeRows ends
    // with the session, so copy the list to keep it longer.
    TSessionRowLog m_RowLog;
};

} // namespace orvan::game
