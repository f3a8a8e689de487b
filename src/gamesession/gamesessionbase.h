// The composition root of one game session, shared by every session kind:
// it takes the client's long-lived services, creates the per-session
// components in fixed phases, wires them to the protocol message queue and
// to the session's game-action router, owns them for the session's life and
// hands out shared copies. It also keeps the session's small state (world
// type, login ramp-up, PvP-frame hint, own creature, frame count) and moves
// the world view every frame.
//
// Every phase, the signal wiring, the game-action routing and the per-frame
// slot run an ordered list of labelled rows (gamesessionrows.h); madeRows
// tells which rows this session made. The kinds choose the order of the
// phases in their initialize and implement onStarted, shutdown and tick.
#pragma once

#include "game/gamesession.h"
#include "gamesession/gamesessionrows.h"

#include <QMetaObject>

#include <array>
#include <memory>
#include <vector>

namespace orvan::shared {
class TOrvanClipboardHelper;
class TOrvanFileSystemHelper;
class TOrvanUrlTools;
} // namespace orvan::shared

namespace orvan::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace orvan::config

namespace orvan::cyclopedia {
class TItemPriceStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
} // namespace orvan::cyclopedia

namespace orvan::minimap {
class TMinimapProtocolMessageHandler;
}

namespace orvan::sound {
class TSoundController;
class TSoundProtocolMessageHandler;
} // namespace orvan::sound

namespace orvan::input {
class TKeyboardShortcutHandler;
class TGatherAllProtocolMessageHandler;
class TGatherAllGameActionHandler;
} // namespace orvan::input

namespace orvan::quickloot {
class TQuickLootGameActionHandler;
}

namespace orvan::creatures {
class TCreatureProtocolMessageHandler;
}

namespace orvan::worldmap {
class TWorldmapProtocolMessageHandler;
}

namespace orvan::effects {
class TEffectProtocolMessageHandler;
}

namespace orvan::creatures {
class TUnjustifiedPointsStorage;
class TUnjustifiedPointsProtocolMessageHandler;
} // namespace orvan::creatures

namespace orvan::screenshot {
class TScreenshotProtocolMessageHandler;
}

namespace orvan::tutorial {
class TTutorialProtocolMessageHandler;
}

namespace orvan::renderer {
class TNextFrameUpdater;
}

namespace orvan::chat {
class TTextStorage;
class TClientChatEntryFactory;
class TChatChannelStorage;
class TChatProtocolMessageHandler;
class TChatGameActionHandler;
class TChatGameActionProvider;
class TTextOverlayRenderProvider;
} // namespace orvan::chat

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::input {
class TGenericChatGameActionProvider;
class TGenericObjectGameActionProvider;
class TGenericGameActionHandler;
class TUseWithGameActionHandler;
} // namespace orvan::input

namespace orvan::creatures {
class TPartyGameActionProvider;
class TInspectPlayerGameActionProvider;
class TBattleListGameActionProvider;
class TCreaturesGameActionHandler;
class TBattleListGameActionHandler;
} // namespace orvan::creatures

namespace orvan::worldmap {
class TWorldMapGameActionHandler;
}

namespace orvan::trade {
class TPlayerTradeGameActionHandler;
}

namespace orvan::game {

struct TCharacterConfigurationParts;

class TPassiveAbilityInfoStorage;
class TPlayerGameActionHandler;

class TGameSessionBase : public IGameSession, public std::enable_shared_from_this<IGameSession>
{
    Q_OBJECT

public:
    // The shared services are copied; the two plain pointers belong to the
    // client and are never freed here. The sound controller may be empty.
    TGameSessionBase(const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFileSystemHelper,
                     const std::shared_ptr<appearances::TAppearancesManager>& pAppearancesManager,
                     const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
                     const std::shared_ptr<config::TClientOptions>& pClientOptions,
                     const std::shared_ptr<orvan::shared::TOrvanClipboardHelper>& pClipboardHelper,
                     const std::shared_ptr<orvan::shared::TOrvanUrlTools>& pUrlTools,
                     const std::shared_ptr<::shared::IClockService>& pClock,
                     const std::shared_ptr<cyclopedia::TItemPriceStorage>& pItemPriceStorage,
                     const std::shared_ptr<sound::TSoundController>& pSoundController,
                     const std::shared_ptr<input::TKeyboardShortcutHandler>& pKeyboardShortcutHandler,
                     TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TGameSessionBase() override;

    std::int32_t getWorldType() const override;
    // The base part only: stores the meta information (never empty) and
    // creates the protocol message queue over its configuration.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData) override;
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist) override;
    void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage) override;
    bool isLoginRampUpFinished() const override;
    bool canChangePvPFrameSetting() const override;
    TNetworkQuality getNetworkQuality() const override;
    std::int32_t getConnectionsUsed() const override;
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override;
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override;
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override;
    std::shared_ptr<renderer::TNextFrameUpdater> getNextFrameUpdater() const;
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override;
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override;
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
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override;
    std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const override;
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override;
    TSpellInfoStorage* getSpellInfoStorage() const override;
    std::int32_t getFrameCount() const override;
    std::shared_ptr<TGameActionRouter> getGameActionRouter() const override;
    void onFrameHook() override;
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override;
    ::shared::TMilliseconds getCurrentTime() const override;
    std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override;
    std::shared_ptr<reporting::EBugReportsAllowedState> getBugReportsAllowedState() const override;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override;
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override;

    // The client's tile storage while it is handed to this session.
    std::shared_ptr<minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    // Components that the session holds without an interface getter yet.
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> getCreatureProtocolMessageHandler() const;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> getWorldmapProtocolMessageHandler() const;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler() const;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const;
    std::shared_ptr<sound::TSoundStorage> getSoundStorage() const override;
    std::shared_ptr<sound::TGameSessionSoundProvider> getSoundProvider() const override;
    std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const override;
    // The game-action providers and handlers (empty before the game-action
    // phase).
    std::shared_ptr<input::TGenericChatGameActionProvider> getGenericChatGameActionProvider() const;
    std::shared_ptr<creatures::TPartyGameActionProvider> getPartyGameActionProvider() const;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> getInspectPlayerGameActionProvider() const;
    std::shared_ptr<input::TGenericObjectGameActionProvider> getGenericObjectGameActionProvider() const;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override;
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override;
    std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const;
    std::shared_ptr<creatures::TCreaturesGameActionHandler> getCreaturesGameActionHandler() const;
    std::shared_ptr<TPlayerGameActionHandler> getPlayerGameActionHandler() const;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> getWorldMapGameActionHandler() const;
    std::shared_ptr<input::TUseWithGameActionHandler> getUseWithGameActionHandler() const;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> getPlayerTradeGameActionHandler() const;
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
    std::shared_ptr<container::TContainerGameActionHandler> getContainerGameActionHandler() const override;
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override;
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override;
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override;
    std::shared_ptr<quickloot::TManagedContainerStorage> getManagedContainerStorage() const override;
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const override;
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> getGatherAllProtocolMessageHandler() const;

    // The labels of the rows of one list that this session made, in order.
    const std::vector<const char*>& madeRows(ESessionRowList list) const;

public slots:
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp) override;

protected slots:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer);
    void onSettingHintsFromServerChanged(bool canChangePvPFrame);
    // Runs once: it removes its own connection first.
    void onMessageAtEndOfLoginRampUpReceived();
    void onWorldTypeReceived(orvan::game::EWorldType worldType);

protected:
    void createStorages() override;
    void createProtocolMessageHandlers() override;
    void createRenderProviders() override;
    void createSoundProviders() override;
    void createGameActionHandlers() override;
    void connectSignals() override;
    void connectGameActionRouting() override;

    // For the rows a session kind makes itself: the label joins the list.
    void recordMadeRow(ESessionRowList list, const char* label);
    const std::shared_ptr<config::TClientOptions>& clientOptions() const { return m_pClientOptions; }
    const std::shared_ptr<input::TKeyboardShortcutHandler>& keyboardShortcutHandler() const
    {
        return m_pKeyboardShortcutHandler;
    }

private:
    struct TRow;
    struct TFrameRow;

    void makeRows(ESessionRowList list, const TRow* pBegin, const TRow* pEnd);
    // One connection from a queue signal to a handler held in a member.
    template <auto Signal, auto Receiver, auto Slot>
    static bool connectFromQueue(TGameSessionBase& session);
    // One request connection from a handler held in a member to the queue.
    template <auto Sender, auto Signal, auto Slot>
    static bool connectToQueue(TGameSessionBase& session);
    static const std::array<TFrameRow, 9>& frameRows();

    // The members in the order in which the session releases them last to
    // first; later areas add theirs at their place.
    std::shared_ptr<TGameSessionMetaInfo> m_pMetaInfo;
    bool m_LoginRampUpFinished = false;
    std::int32_t m_WorldType = -1;

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pUrlTools;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    std::shared_ptr<::shared::IClockService> m_pClock;

    std::shared_ptr<worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<renderer::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TNextFrameUpdater> m_pNextFrameUpdater;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;

    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
    bool m_CanChangePvPFrameSetting = true;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage = nullptr;

    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    std::shared_ptr<input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;

    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<sound::TSoundController> m_pSoundController;

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    // The per-character settings parts, made one by one in the storage phase
    // and handed to their manager.
    std::shared_ptr<TCharacterConfigurationParts> m_pCharacterParts;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;

    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;

    std::shared_ptr<effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
    std::shared_ptr<reporting::EBugReportsAllowedState> m_pBugReportsAllowedState;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<sound::TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<sound::TGameSessionSoundProvider> m_pSoundProvider;
    std::shared_ptr<sound::TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;

    std::int32_t m_FrameCount = 0;

    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;

    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    // Only between its row and the channel storage's, which keeps it.
    std::shared_ptr<chat::TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<chat::TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<chat::TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<container::TStashStorage> m_pStashStorage;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<container::TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<container::TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<container::TContainerGameActionProvider> m_pContainerGameActionProvider;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<creatures::TBattleListGameActionHandler> m_pBattleListGameActionHandler;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler> m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<quickloot::TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler> m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<quickloot::TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;

    // The one connection the session removes itself.
    QMetaObject::Connection m_LoginRampUpConnection;
    std::array<std::vector<const char*>, sessionRowListCount> m_MadeRows;
};

} // namespace orvan::game
