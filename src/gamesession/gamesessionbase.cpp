/*
 * Builds a game session out of storages, protocol message handlers, providers and game action
 * handlers, and drives it frame by frame. The constructor takes over the client's services,
 * initialize makes the message queue, and the create and connect steps then pass the shared parts,
 * a feature's own part struct and the row log to functions of the feature modules. Their order
 * matters: later steps read pointers that earlier ones filled. Once connected, queue messages and
 * handler news arrive through Qt signals, while onPrepareNextFrameToRender runs a fixed table of
 * frame steps. The setters pass outside services on to the parts that exist at the time of the
 * call.
 */
#include "gamesession/gamesessionbase.h"

#include "analysers/itemtrackingstorage.h"
#include "chat/whiteblacklist.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/chatsessionparts.h"
#include "container/containersessionparts.h"
#include "container/containerstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/vipstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/cyclopediasessionparts.h"
#include "dailyreward/dailyrewardsessionparts.h"
#include "exaltation/exaltationhandlers.h"
#include "exaltation/exaltationsessionparts.h"
#include "exaltation/exaltationstorage.h"
#include "exivaoptions/exivaoptionssessionparts.h"
#include "friends/friendssessionparts.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamelogging.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionparts.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "gameactionhandlers/gameactionhandlerssessionparts.h"
#include "gameactionhandlers/genericgameactionhandler.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gamesession/nextframeupdater.h"
#include "highscores/highscoressessionparts.h"
#include "imbuing/imbuingsessionparts.h"
#include "input/gameactioncontexthelper.h"
#include "input/genericchatgameactionprovider.h"
#include "market/marketsessionparts.h"
#include "minimap/minimapmarkerhandlers.h"
#include "minimap/minimapsessionparts.h"
#include "minimap/minimaptilestorage.h"
#include "news/newssessionparts.h"
#include "prey/preyhandlers.h"
#include "prey/preysessionparts.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "questlog/questlogsessionparts.h"
#include "quickloot/quicklootsessionparts.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "reporting/reportingsessionparts.h"
#include "screenshot/screenshotsessionparts.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelsessionparts.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundsessionparts.h"
#include "store/storesessionparts.h"
#include "teamfinder/teamfindersessionparts.h"
#include "trade/tradesessionparts.h"
#include "tutorial/tutorialsessionparts.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapviewport.h"
#include "worldmapoverlays/worldmapoverlayssessionparts.h"

#include <stdexcept>

namespace orvan::game {

namespace {

using TQueue = protocol::TProtocolMessageQueue;

// Where the generic handler opens a container in a new window: the lowest id
// the session's container storage does not hold.
class TFreeContainerIdSource : public input::IFreeContainerIdSource
{
public:
    // Takes the storage by value and moves it into the member, so a caller's temporary costs no
    // extra reference count change.
    explicit TFreeContainerIdSource(std::shared_ptr<container::TContainerStorage> pStorage)
        : m_pStorage(std::move(pStorage))
    {
    }
    // Asks the storage anew on each call, so containers opened or closed since the last call are
    // taken into account. Without a storage the answer is 0, the lowest id there is.
    quint8 lowestFreeContainerId() const override { return m_pStorage ? m_pStorage->getFreeContainerID() : 0; }

private:
    // Shared ownership: the storage stays alive as long as the generic handler holds this source,
    // even if the session has already dropped its own pointer.
    std::shared_ptr<container::TContainerStorage> m_pStorage;
};

} // namespace

// Runs every frame: plain function pointers, nothing allocated.
struct TGameSessionBase::TFrameRow
{
    // Names the step in the row log. The bare pointer is not copied into a string, so it has to
    // point to text that lives as long as the program, as the literals in frameRows do.
    const char* m_Label;
    // The time is the predicted time stamp of the coming frame, which is the same for all steps of
    // one frame. Steps that do not need it leave the parameter unnamed. Only a lambda without
    // captures converts to this pointer type, so a step reaches its data through the session
    // argument.
    void (*m_Step)(TGameSessionBase& session, ::shared::TMilliseconds time);
};

// Stores the services first and makes parts second, because the functions called with parts()
// further down run on a session whose services are already in place. No queue exists yet at this
// point; initialize makes it.
TGameSessionBase::TGameSessionBase(const TGameSessionServices& services)
{
    // The pointers are copied one by one, so a new field in TGameSessionServices reaches the
    // session only when a line is added here.
    m_pFileSystemHelper = services.pFileSystemHelper;
    m_pUrlTools = services.pUrlTools;
    m_pAppearancesManager = services.pAppearancesManager;
    m_pAppearanceInstanceFactory = services.pAppearanceInstanceFactory;
    m_pClientOptions = services.pClientOptions;
    m_pClock = services.pClock;
    m_pKeyboardShortcutHandler = services.pKeyboardShortcutHandler;
    m_pSpellInfoStorage = services.pSpellInfoStorage;
    m_pPassiveAbilityInfoStorage = services.pPassiveAbilityInfoStorage;
    m_pItemPriceStorage = services.pItemPriceStorage;
    m_pClipboardHelper = services.pClipboardHelper;
    // The sound controller goes into the sound parts instead of a member of the session, because
    // the sound module's functions receive that struct.
    m_SoundParts.m_pSoundController = services.pSoundController;
    // Quest log and skill wheel have no call in createStorages. They install a storage factory
    // here instead, one before and one after the constructor parts are made.
    questlog::installQuestLogStorageFactory(parts(), m_QuestLogParts);
    makeSessionConstructorParts(parts(), m_RowLog);
    skillwheel::installSkillWheelStorageFactory(parts(), m_SkillWheelParts);
    // The frame labels are logged once, at construction. onPrepareNextFrameToRender therefore has
    // no logging to do, and madeRows lists the frame steps even before the first frame has run.
    for (const TFrameRow& row : frameRows())
        m_RowLog.record(ESessionRowList::Frame, row.m_Label);
}

// Defaulted here and not in the class, so the members' destruction is compiled where the headers
// of the part structs are included.
TGameSessionBase::~TGameSessionBase() = default;

// Adds a label to the same log that the make, connect and route functions write to, so rows made
// elsewhere appear in madeRows in the order in which they were made. The log hands labels out as
// bare pointers, so pass a string literal or other text that outlives the session.
void TGameSessionBase::recordMadeRow(ESessionRowList list, const char* label)
{
    m_RowLog.record(list, label);
}

// Returns a reference into the session's log, not a snapshot: do not keep it beyond the session,
// and expect the list to grow while set-up steps are still running.
const std::vector<const char*>& TGameSessionBase::madeRows(ESessionRowList list) const
{
    return m_RowLog.made(list);
}

// Holds its initial value until onWorldTypeReceived stores the server's one. Wait for worldTypeSet
// before relying on it.
std::int32_t TGameSessionBase::getWorldType() const
{
    return m_WorldType;
}

// Has to run before the create and connect steps: createStorages throws without the meta
// information, and connectSignals attaches to the queue made here. The pointer must not be null;
// Q_ASSERT checks that in debug builds only, and the queue's construction reads through it.
void TGameSessionBase::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    Q_ASSERT(pMetaInfo);
    // Stored before the queue is made, since the queue's configuration is read through the member.
    m_pMetaInfo = pMetaInfo;
    // A further call would replace the queue, while signal connections made to the earlier one
    // stay with that object. Connect after the last initialize.
    m_pProtocolMessageQueue = std::make_shared<protocol::TProtocolMessageQueue>(m_pMetaInfo->queueConfiguration);
}

// Call this after the storages and protocol message handlers have been created. A part that is
// still missing is skipped without notice, and nothing in this class hands it the service later.
void TGameSessionBase::setMinimapServices(
    const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData)
{
    // The storage and the handler below get the same static data object, so what one looks up
    // matches what the other uses.
    if (m_CyclopediaParts.m_pCyclopediaMapStorage)
        m_CyclopediaParts.m_pCyclopediaMapStorage->setStaticData(pStaticData);
    if (m_CyclopediaParts.m_pCyclopediaProtocolMessageHandler)
        m_CyclopediaParts.m_pCyclopediaProtocolMessageHandler->setCyclopediaMapStaticDataStorage(pStaticData);
    // The map handler tells the tile storage the view's floor; the fields
    // reach it from the map storage. The cyclopedia map's storages come with
    // the cyclopedia.
    m_MinimapParts.m_pMinimapTileStorage = pTileStorage;
    // The handler is told directly because it may have been created before the tile storage was
    // known; storing the pointer in the minimap parts alone would not reach it.
    if (m_pWorldmapProtocolMessageHandler)
        m_pWorldmapProtocolMessageHandler->setMinimapViewListener(pTileStorage);
    // Comes last because it receives the minimap parts, which by now hold the new tile storage.
    minimap::handOverMinimapMarkers(parts(), m_MinimapParts, pMarkerStorage);
}

// Gives what setMinimapServices last stored, so it is null while no minimap services have been
// set.
std::shared_ptr<minimap::TMinimapTileStorage> TGameSessionBase::getMinimapTileStorage() const
{
    return m_MinimapParts.m_pMinimapTileStorage;
}

// Like the accessors that follow, this copies a shared pointer, so the caller becomes a co-owner
// and can keep the object alive past the session. Before the step that creates the part has run,
// the result is null; test it when calling during set-up.
std::shared_ptr<chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_ChatParts.m_pTextStorage;
}

std::shared_ptr<chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_ChatParts.m_pChatChannelStorage;
}

// The same storage is given to the free container id source in createGameActionHandlers, so what
// is seen here also decides which id a new container window gets.
std::shared_ptr<container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_ContainerParts.m_pContainerStorage;
}

std::shared_ptr<container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_ContainerParts.m_pStashStorage;
}

std::shared_ptr<container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_ContainerParts.m_pObjectCountStorage;
}

std::shared_ptr<container::TDepotSearchDetailListStorage> TGameSessionBase::getDepotSearchDetailListStorage() const
{
    return m_ContainerParts.m_pDepotSearchDetailListStorage;
}

std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_ContainerParts.m_pObjectAppearanceInstanceInfoStorage;
}

std::shared_ptr<container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_ContainerParts.m_pContainerProtocolMessageHandler;
}

std::shared_ptr<container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_ContainerParts.m_pContainerRenderProvider;
}

std::shared_ptr<container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_ContainerParts.m_pContainerGameActionProvider;
}

// Belongs to the quick loot parts, not to the container parts, despite its name: look in the quick
// loot module for the code that creates it.
std::shared_ptr<quickloot::TManagedContainerStorage> TGameSessionBase::getManagedContainerStorage() const
{
    return m_QuickLootParts.m_pManagedContainerStorage;
}

std::shared_ptr<market::TMarketStorage> TGameSessionBase::getMarketStorage() const
{
    return m_MarketParts.m_pMarketStorage;
}

std::shared_ptr<market::TMarketProtocolMessageHandler> TGameSessionBase::getMarketProtocolMessageHandler() const
{
    return m_MarketParts.m_pMarketProtocolMessageHandler;
}

std::shared_ptr<trade::TPlayerTradeStorage> TGameSessionBase::getPlayerTradeStorage() const
{
    return m_TradeParts.m_pPlayerTradeStorage;
}

std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler>
TGameSessionBase::getPlayerTradeProtocolMessageHandler() const
{
    return m_TradeParts.m_pPlayerTradeProtocolMessageHandler;
}

std::shared_ptr<trade::TNPCTradeStorage> TGameSessionBase::getNPCTradeStorage() const
{
    return m_TradeParts.m_pNPCTradeStorage;
}

std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> TGameSessionBase::getNPCTradeProtocolMessageHandler() const
{
    return m_TradeParts.m_pNPCTradeProtocolMessageHandler;
}

std::shared_ptr<trade::TCharacterTradeStorage> TGameSessionBase::getCharacterTradeStorage() const
{
    return m_TradeParts.m_pCharacterTradeStorage;
}

std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
TGameSessionBase::getCharacterTradeProtocolMessageHandler() const
{
    return m_TradeParts.m_pCharacterTradeProtocolMessageHandler;
}

std::shared_ptr<store::TStoreStorage> TGameSessionBase::getStoreStorage() const
{
    return m_StoreParts.m_pStoreStorage;
}

std::shared_ptr<store::TStoreProtocolMessageHandler> TGameSessionBase::getStoreProtocolMessageHandler() const
{
    return m_StoreParts.m_pStoreProtocolMessageHandler;
}

std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
TGameSessionBase::getManagedContainersProtocolMessageHandler() const
{
    return m_QuickLootParts.m_pManagedContainersProtocolMessageHandler;
}

std::shared_ptr<exaltation::TExaltationStorage> TGameSessionBase::getExaltationStorage() const
{
    return m_ExaltationParts.m_pExaltationStorage;
}

std::shared_ptr<exaltation::TExaltationProtocolMessageHandler>
TGameSessionBase::getExaltationProtocolMessageHandler() const
{
    return m_ExaltationParts.m_pExaltationProtocolMessageHandler;
}

// The same object as getExaltationStorage returns, seen through its interface. Both pointers share
// one reference count, so holding either keeps the storage alive, and a missing storage gives null
// here too.
std::shared_ptr<IUpgradeTierSource> TGameSessionBase::getUpgradeTierSource() const
{
    return m_ExaltationParts.m_pExaltationStorage;
}

std::shared_ptr<chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_ChatParts.m_pChatProtocolMessageHandler;
}

std::shared_ptr<chat::TChatGameActionHandler> TGameSessionBase::getChatGameActionHandler() const
{
    return m_ChatParts.m_pChatGameActionHandler;
}

std::shared_ptr<chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_ChatParts.m_pChatGameActionProvider;
}

// Made with the chat module's render providers, hence later than the text storage: after
// createStorages alone this is still null.
std::shared_ptr<chat::TTextOverlayRenderProvider> TGameSessionBase::getTextOverlayRenderProvider() const
{
    return m_ChatParts.m_pTextOverlayRenderProvider;
}

// Kept in the session itself, unlike the battle list's game action provider, which sits in the
// game action handler parts.
std::shared_ptr<creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_pBattleListRenderProvider;
}

// Hands the list to the parts that consult it and gives the list a way back to this session's
// VIPs. Call it after the storages, protocol message handlers and game action handlers exist,
// because parts still missing are skipped. A null list is passed on as it is; only the VIP lookup
// is left out then.
void TGameSessionBase::setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    // Called without a check here, unlike the parts below: the team finder module gets its part
    // struct and deals with the list itself.
    teamfinder::setTeamFinderWhiteBlacklist(parts(), m_TeamFinderParts, pWhiteBlacklist);
    if (m_ChatParts.m_pChatProtocolMessageHandler)
        m_ChatParts.m_pChatProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
    // This provider and the chat action handler are created in createGameActionHandlers, a later
    // step than the protocol message handler above, so the three checks can turn out differently
    // during set-up.
    if (m_pGenericChatGameActionProvider)
        m_pGenericChatGameActionProvider->setWhiteBlacklist(pWhiteBlacklist);
    if (m_ChatParts.m_pChatGameActionHandler)
        m_ChatParts.m_pChatGameActionHandler->setWhiteBlacklist(pWhiteBlacklist);
    // The VIP rule finds this session's VIPs; names compare as the lists do,
    // without letter case.
    if (pWhiteBlacklist) {
        // Weak on purpose: the list comes from outside and may outlive the session, and a shared
        // pointer inside the stored function would keep the VIP storage alive with it. The pointer
        // is taken now, so a VIP storage created after this call is not found by the lookup.
        std::weak_ptr<creatures::TVipStorage> pVips = m_pVipStorage;
        pWhiteBlacklist->setVipLookup([pVips](const QString& name) {
            // Holds the storage for the length of the search, so it cannot disappear while the
            // loop reads its entries.
            const auto pStorage = pVips.lock();
            // Once the session's storage is gone nobody counts as a VIP, so the rule simply stops
            // matching.
            if (!pStorage)
                return false;
            // Lowered once before the loop; the stored names are lowered one at a time as they are
            // compared. A lookup for "ALDA" becomes "alda" and matches a VIP stored as "Alda", but
            // not one stored as "Alda Two", because whole names are compared.
            const QString wanted = name.toLower();
            // A plain linear search that ends at the first match, so its cost grows with the
            // length of the VIP list. An empty list falls through to false.
            for (const creatures::TVipData& vip : pStorage->allVipData()) {
                if (vip.name.toLower() == wanted)
                    return true;
            }
            return false;
        });
    }
}

// Tells the parts that depend on premium status where to read it. The parts come from different
// creation steps, so call this after createGameActionHandlers; whatever is missing at the time of
// the call is skipped.
void TGameSessionBase::setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage)
{
    if (m_pCharacterConfigurationManager) {
        // The query keeps a weak pointer, so the item tracking storage does not prolong the life
        // of the premium storage.
        std::weak_ptr<TPremiumTimeStorage> pPremium = pPremiumTimeStorage;
        // A function and not a stored flag: the status is read when it is asked for, so a premium
        // time that starts or ends during the session counts without another call of this setter.
        m_pCharacterConfigurationManager->itemTrackingStorage()->setPremiumQuery([pPremium] {
            const auto pStorage = pPremium.lock();
            // An expired or null storage counts as not premium. The order of the two operands
            // matters, as isPremium may only be called once the pointer is known to be set.
            return pStorage && pStorage->isPremium();
        });
    }
    if (m_pPremiumProtocolMessageHandler)
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    // From here on the parts take the storage itself as their premium status provider, where the
    // item tracking above takes a function.
    if (m_GameActionHandlersParts.m_pGenericObjectGameActionProvider)
        m_GameActionHandlersParts.m_pGenericObjectGameActionProvider->setPremiumStatusProvider(pPremiumTimeStorage);
    if (m_FriendsParts.m_pVipWidgetGameActionProvider)
        m_FriendsParts.m_pVipWidgetGameActionProvider->setPremiumStatusProvider(pPremiumTimeStorage);
    // Created in the last line of createGameActionHandlers, which makes it the latest of the parts
    // served here and the one that decides how early this setter can be called.
    if (m_SkillWheelParts.m_pSkillWheelGameActionHandler)
        m_SkillWheelParts.m_pSkillWheelGameActionHandler->setPremiumStatusProvider(pPremiumTimeStorage);
}

// Turns true once, in onMessageAtEndOfLoginRampUpReceived, and this class does not set it back: a
// session goes through its ramp-up a single time.
bool TGameSessionBase::isLoginRampUpFinished() const
{
    return m_LoginRampUpFinished;
}

// Follows the server's setting hints through onSettingHintsFromServerChanged and may change again
// with later hints.
bool TGameSessionBase::canChangePvPFrameSetting() const
{
    return m_CanChangePvPFrameSetting;
}

// The base has no link to measure and reports a default value. TGameserverGameSession overrides
// this with the quality of its connection.
TNetworkQuality TGameSessionBase::getNetworkQuality() const
{
    return TNetworkQuality();
}

// A fixed 1 for sessions that do not count links; TGameserverGameSession overrides it, as it can
// run on two TCP links.
std::int32_t TGameSessionBase::getConnectionsUsed() const
{
    return 1;
}

std::shared_ptr<worldmap::TWorldMapViewport> TGameSessionBase::getWorldMapViewport() const
{
    return m_pWorldMapViewport;
}

std::shared_ptr<worldmap::TWorldMapStorage> TGameSessionBase::getWorldMapStorage() const
{
    return m_pWorldMapStorage;
}

std::shared_ptr<worldmap::TAmbientLightStorage> TGameSessionBase::getAmbientLightStorage() const
{
    return m_pAmbientLightStorage;
}

// Weak, because the creature belongs to the creature storage and can go at any time. Lock it for
// each use and do not keep the locked pointer; the lock fails before playerAdded has been received
// and after the creature is gone.
std::weak_ptr<creatures::TCreature> TGameSessionBase::getPlayerCreature() const
{
    return m_pPlayerCreature;
}

std::shared_ptr<TPlayerData> TGameSessionBase::getPlayerData() const
{
    return m_pPlayerData;
}

std::shared_ptr<creatures::TCreatureMovementSpeedCalculator>
TGameSessionBase::getCreatureMovementSpeedCalculator() const
{
    return m_pCreatureMovementSpeedCalculator;
}

std::shared_ptr<TPlayerProtocolMessageHandler> TGameSessionBase::getPlayerProtocolMessageHandler() const
{
    return m_pPlayerProtocolMessageHandler;
}

std::shared_ptr<creatures::TCreatureStorage> TGameSessionBase::getCreatureStorage() const
{
    return m_pCreatureStorage;
}

std::shared_ptr<effects::TEffectStorage> TGameSessionBase::getEffectStorage() const
{
    return m_pEffectStorage;
}

std::shared_ptr<TCooldownStorage> TGameSessionBase::getCooldownStorage() const
{
    return m_pCooldownStorage;
}

std::shared_ptr<TServerModalDialogProtocolMessageHandler>
TGameSessionBase::getServerModalDialogProtocolMessageHandler() const
{
    return m_pServerModalDialogProtocolMessageHandler;
}

std::shared_ptr<TGameProtocolMessageHandler> TGameSessionBase::getGameProtocolMessageHandler() const
{
    return m_pGameProtocolMessageHandler;
}

std::shared_ptr<TEditTextProtocolMessageHandler> TGameSessionBase::getEditTextProtocolMessageHandler() const
{
    return m_pEditTextProtocolMessageHandler;
}

// The result is a shared pointer to the state value, not a storage object. Holders read the
// current state through it, so keep the pointer and not a copy of the value if changes matter.
std::shared_ptr<reporting::EBugReportsAllowedState> TGameSessionBase::getReportingStorage() const
{
    return m_ReportingParts.m_pBugReportsAllowedState;
}

std::shared_ptr<reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_ReportingParts.m_pBugReportProtocolMessageHandler;
}

std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_ReportingParts.m_pRuleViolationProtocolMessageHandler;
}

std::shared_ptr<TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_pPremiumProtocolMessageHandler;
}

std::shared_ptr<TBlessingsProtocolMessageHandler> TGameSessionBase::getBlessingsProtocolMessageHandler() const
{
    return m_pBlessingsProtocolMessageHandler;
}

// The manager also leads to the item tracking storage, which is how setPremiumTimeStorage installs
// its premium query.
std::shared_ptr<config::TCharacterConfigurationManager> TGameSessionBase::getCharacterConfigurationManager() const
{
    return m_pCharacterConfigurationManager;
}

std::shared_ptr<TOutfitDialogStorage> TGameSessionBase::getOutfitDialogStorage() const
{
    return m_pOutfitDialogStorage;
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> TGameSessionBase::getAppearanceInstanceFactory() const
{
    return m_pAppearanceInstanceFactory;
}

// The clock comes from the client's services, so other users of those services read the same time
// source as the session.
std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_pClock;
}

std::shared_ptr<appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_pAppearancesManager;
}

std::shared_ptr<cyclopedia::TItemPriceStorage> TGameSessionBase::getItemPriceStorage() const
{
    return m_pItemPriceStorage;
}

std::shared_ptr<input::TKeyboardShortcutHandler> TGameSessionBase::getKeyboardShortcutHandler() const
{
    return m_pKeyboardShortcutHandler;
}

// A plain pointer taken over from the services: the session does not own the object, and neither
// does the caller. Whoever provides the services has to keep it alive longer than the session.
TSpellInfoStorage* TGameSessionBase::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

// Raised by the first frame step, so code running later in the same frame already sees the number
// that includes the current frame.
std::int32_t TGameSessionBase::getFrameCount() const
{
    return m_FrameCount;
}

std::shared_ptr<TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_pGameActionRouter;
}

// Empty here and meant for overriding. It runs after viewport, camera and render volume have been
// updated and before the frame is built, so an override sees this frame's view.
// TGameserverGameSession uses it for the walking.
void TGameSessionBase::onFrameHook()
{
}

// Null until initialize has run. Each initialize makes a new queue, so fetch it again afterwards
// instead of keeping an old pointer.
std::shared_ptr<protocol::TProtocolMessageQueue> TGameSessionBase::getProtocolMessageQueue() const
{
    return m_pProtocolMessageQueue;
}

::shared::TMilliseconds TGameSessionBase::getCurrentTime() const
{
    // The present time by the session's clock. The frame steps work with the predicted time stamp
    // of the coming frame instead, so the two values can differ within one frame.
    return m_pClock->getMilliseconds();
}

std::shared_ptr<creatures::TCreatureProtocolMessageHandler> TGameSessionBase::getCreatureProtocolMessageHandler() const
{
    return m_pCreatureProtocolMessageHandler;
}

std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> TGameSessionBase::getWorldmapProtocolMessageHandler() const
{
    return m_pWorldmapProtocolMessageHandler;
}

std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler>
TGameSessionBase::getScreenshotProtocolMessageHandler() const
{
    return m_ScreenshotParts.m_pScreenshotProtocolMessageHandler;
}

std::shared_ptr<cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_CyclopediaParts.m_pCyclopediaMapStorage;
}

std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>
TGameSessionBase::getCyclopediaProtocolMessageHandler() const
{
    return m_CyclopediaParts.m_pCyclopediaProtocolMessageHandler;
}

std::shared_ptr<cyclopedia::TMonsterRaceStorage> TGameSessionBase::getMonsterRaceStorage() const
{
    return m_CyclopediaParts.m_pMonsterRaceStorage;
}

std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> TGameSessionBase::getMonsterBonusEffectStorage() const
{
    return m_CyclopediaParts.m_pMonsterBonusEffectStorage;
}

std::shared_ptr<cyclopedia::THousesStorage> TGameSessionBase::getHousesStorage() const
{
    return m_CyclopediaParts.m_pHousesStorage;
}

std::shared_ptr<cyclopedia::TCreatureTrackerStorage> TGameSessionBase::getCreatureTrackerStorage() const
{
    return m_CyclopediaParts.m_pCreatureTrackerStorage;
}

std::shared_ptr<cyclopedia::TPartyHuntStorage> TGameSessionBase::getPartyHuntStorage() const
{
    return m_CyclopediaParts.m_pPartyHuntStorage;
}

std::shared_ptr<cyclopedia::TCharacterInfoStorage> TGameSessionBase::getCharacterInfoStorage() const
{
    return m_CyclopediaParts.m_pCharacterInfoStorage;
}

std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
TGameSessionBase::getBestiaryTrackerProtocolMessageHandler() const
{
    return m_CyclopediaParts.m_pBestiaryTrackerProtocolMessageHandler;
}

std::shared_ptr<bossbestiary::TBossTrackerStorage> TGameSessionBase::getBossTrackerStorage() const
{
    return m_CyclopediaParts.m_pBossTrackerStorage;
}

// Filled by the cyclopedia module's separate boss bestiary step, which createStorages runs after
// the other cyclopedia storages.
std::shared_ptr<bossbestiary::TBosstiaryStorage> TGameSessionBase::getBosstiaryStorage() const
{
    return m_CyclopediaParts.m_pBosstiaryStorage;
}

std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
TGameSessionBase::getBossBestiaryProtocolMessageHandler() const
{
    return m_CyclopediaParts.m_pBossBestiaryProtocolMessageHandler;
}

std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> TGameSessionBase::getTutorialProtocolMessageHandler() const
{
    return m_TutorialParts.m_pTutorialProtocolMessageHandler;
}

// Held by the session itself and not in the chat parts, although the chat module makes it. It is
// the first thing createGameActionHandlers creates.
std::shared_ptr<input::TGenericChatGameActionProvider> TGameSessionBase::getGenericChatGameActionProvider() const
{
    return m_pGenericChatGameActionProvider;
}

std::shared_ptr<worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_GameActionHandlersParts.m_pWorldMapGameActionProvider;
}

std::shared_ptr<input::TGenericObjectGameActionProvider> TGameSessionBase::getGenericObjectGameActionProvider() const
{
    return m_GameActionHandlersParts.m_pGenericObjectGameActionProvider;
}

std::shared_ptr<creatures::TBattleListGameActionProvider> TGameSessionBase::getBattleListGameActionProvider() const
{
    return m_GameActionHandlersParts.m_pBattleListGameActionProvider;
}

// The handler whose container id source is set up in createGameActionHandlers, so it depends on
// this session's container storage.
std::shared_ptr<input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_GameActionHandlersParts.m_pGenericGameActionHandler;
}

// The steps of one frame, in the order in which they run: time and creature first, then the view
// that follows the creature, then the picture built from that view. Moving a row can make a later
// step work with values of the previous frame. The row count is part of the return type, so change
// the 9 in the declaration too. A count larger than the table would add rows with a null step, and
// those would still be called.
const std::array<TGameSessionBase::TFrameRow, 9>& TGameSessionBase::frameRows()
{
    // Built on the first call, which the constructor makes, and shared by the sessions of the
    // process. That is possible because a row holds no session state and gets its session as an
    // argument.
    static const std::array<TFrameRow, 9> rows = {{
        {"frame count + 1", [](TGameSessionBase& s, ::shared::TMilliseconds) { ++s.m_FrameCount; }},
        {"TNextFrameUpdater: advance to the time stamp",
         [](TGameSessionBase& s, ::shared::TMilliseconds time) {
             // Missing until createRenderProviders has made it; the check lets a frame pass
             // without it. It comes before the own creature's update, so the storages have already
             // moved on to this time stamp.
             if (s.m_pNextFrameUpdater)
                 s.m_pNextFrameUpdater->updateToNextFrame(time);
         }},
        {"own creature: TCreature::update",
         [](TGameSessionBase& s, ::shared::TMilliseconds time) {
             // The lock keeps the creature alive for the length of the update. Before login has
             // produced a creature, the step does nothing.
             if (const auto pPlayer = s.m_pPlayerCreature.lock())
                 pPlayer->update(time);
         }},
        // Taken again: the creature may have gone in the step before.
        {"TWorldMapViewport::setCenterSubfieldCoordinate (own creature's drawn position)",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             // Uses the position updated by the previous step, so the view moves together with the
             // creature and not one frame behind it. Without a creature the viewport keeps its
             // last centre. The viewport is used unchecked here, so it must exist before the first
             // frame that has an own creature.
             if (const auto pPlayer = s.getPlayerCreature().lock())
                 s.m_pWorldMapViewport->setCenterSubfieldCoordinate(pPlayer->drawPosition());
         }},
        // The camera recomputes its matrices only when the position changed.
        // The top-left on the centre's floor, as the map item places it: the
        // volume's top floor would put the view seven fields off above
        // ground, and the two would move the camera back and forth.
        {"TWorldMapCamera: viewport's top-left when it changed",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             // Runs in frames without an own creature as well, and uses viewport and camera
             // unchecked: both must have been created before the first frame is prepared.
             s.m_pWorldMapCamera->setSubfieldPosition(s.m_pWorldMapViewport->getCenterLayerTopLeftSubfieldCoordinate());
         }},
        {"TRenderVolumeProvider: recompute the render volume",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             // Placed after the camera step, so the volume is computed for the position the camera
             // has in this frame.
             if (s.m_pRenderVolumeProvider)
                 s.m_pRenderVolumeProvider->updateRenderVolume();
         }},
        {"onFrameHook", [](TGameSessionBase& s, ::shared::TMilliseconds) { s.onFrameHook(); }},
        {"TWorldMapRenderProvider: build the frame",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             // By now creature, view and volume belong to the same time stamp. Building earlier
             // would mix this frame's creatures with the last frame's view.
             if (s.m_pWorldMapRenderProvider)
                 s.m_pWorldMapRenderProvider->updateFrame();
         }},
        // After the frame: the render provider has just counted the objects.
        {"TObjectSoundController: object sounds of the visible area",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             // Null when the session has no object sound controller, in which case the step is
             // skipped.
             if (s.m_SoundParts.m_pObjectSoundController)
                 s.m_SoundParts.m_pObjectSoundController->updateObjectCounts();
         }},
    }};
    // Returns the shared table itself, so iterating over it in each frame copies nothing.
    return rows;
}

// Runs the whole table with one time stamp, so the steps agree on the frame's time even if the
// real clock moves on meanwhile. An exception from a step is not caught here: it leaves the
// function, and the remaining steps of that frame do not run.
void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp)
{
    for (const TFrameRow& row : frameRows())
        row.m_Step(*this, nextFramePredictedTimestamp);
}

// Called through the creature storage's playerAdded signal. A new call replaces the earlier
// creature, so the frame steps follow the newest one from the next frame on.
void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Stored before the signal goes out, so a receiver that calls getPlayerCreature gets the new
    // creature and not the previous one.
    m_pPlayerCreature = pPlayer;
    emit playerCreatureAddedToCreatureStorage(pPlayer);
}

// Only stores the hint and emits nothing, so interested code has to ask canChangePvPFrameSetting.
void TGameSessionBase::onSettingHintsFromServerChanged(bool canChangePvPFrame)
{
    m_CanChangePvPFrameSetting = canChangePvPFrame;
}

// The work runs inside runLoggingExceptions because this slot is called from a signal of the
// message queue, and the signal it emits runs code of other receivers. The given name tells the
// log which message was being handled.
void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    ::shared::runLoggingExceptions(lcGameSession, "PlayerDataCurrent", [this] {
        // First of the three steps: if a receiver of loginRampUpFinished causes the same message
        // to be delivered again, the slot is no longer connected and the ramp-up cannot end twice.
        QObject::disconnect(m_LoginRampUpConnection);
        // Set before the signal, so receivers that ask isLoginRampUpFinished get true.
        m_LoginRampUpFinished = true;
        emit loginRampUpFinished();
    });
}

void TGameSessionBase::onWorldTypeReceived(EWorldType worldType)
{
    // Stored before worldTypeSet is emitted, so its receivers can read the new value through
    // getWorldType.
    m_WorldType = worldType;
    emit worldTypeSet();
    // The provider is told after the signal, so a directly connected receiver of worldTypeSet runs
    // while the provider still has its earlier world type. The check covers a message that arrives
    // before the game action handlers have been created.
    if (m_FriendsParts.m_pVipWidgetGameActionProvider)
        m_FriendsParts.m_pVipWidgetGameActionProvider->setWorldType(static_cast<std::int32_t>(worldType));
}

// First of the create steps after initialize. The calls depend on each other: a module that takes
// another module's parts has to come after the call that fills them. New storages belong above the
// connect calls at the end.
void TGameSessionBase::createStorages()
{
    // Stops at once when initialize has not run, before anything has been created, so a wrong call
    // order leaves no half-made set of storages behind.
    if (!m_pMetaInfo)
        throw std::runtime_error("TGameSessionMetaInfo is not set");
    makeWorldStorages(parts(), m_RowLog);
    chat::makeChatStorages(parts(), m_ChatParts, m_RowLog);
    container::makeContainerStorages(parts(), m_ContainerParts, m_RowLog);
    friends::makeVipStorages(parts(), m_FriendsParts, m_RowLog);
    // The prey storages are made from inside the character step, which gets this function as an
    // argument and decides when to call it. They use the parts and the log passed in, so their
    // rows stand in the log where they were really made.
    makeCharacterStorages(parts(), m_RowLog, [this](TSessionParts& common, TSessionRowLog& log) {
        prey::makePreyStorages(common, m_PreyParts, log);
    });
    market::makeMarketStorages(parts(), m_MarketParts, m_RowLog);
    // Takes the container parts, so it has to stay below makeContainerStorages.
    trade::makeNPCTradeStorages(parts(), m_TradeParts, m_ContainerParts, m_RowLog);
    trade::makePlayerTradeStorages(parts(), m_TradeParts, m_RowLog);
    friends::makeFriendsStorages(parts(), m_FriendsParts, m_RowLog);
    store::makeStoreStorages(parts(), m_StoreParts, m_RowLog);
    imbuing::makeImbuingStorages(parts(), m_ImbuingParts, m_RowLog);
    dailyreward::makeDailyRewardStorages(parts(), m_DailyRewardParts, m_RowLog);
    quickloot::makeQuickLootStorages(parts(), m_QuickLootParts, m_RowLog);
    cyclopedia::makeCyclopediaStorages(parts(), m_CyclopediaParts, m_RowLog);
    exivaoptions::makeExivaOptionsStorages(parts(), m_ExivaOptionsParts, m_RowLog);
    // The cyclopedia module is called in three separate steps, here and around this line, and all
    // of them fill the same part struct.
    cyclopedia::makeCharacterInfoStorages(parts(), m_CyclopediaParts, m_RowLog);
    trade::makeCharacterTradeStorages(parts(), m_TradeParts, m_RowLog);
    highscores::makeHighscoresStorages(parts(), m_HighscoresParts, m_RowLog);
    teamfinder::makeTeamFinderStorages(parts(), m_TeamFinderParts, m_RowLog);
    cyclopedia::makeBossBestiaryStorages(parts(), m_CyclopediaParts, m_RowLog);
    exaltation::makeExaltationStorages(parts(), m_ExaltationParts, m_RowLog);
    sound::makeSoundStorages(parts(), m_SoundParts, m_RowLog);
    reporting::makeReportingStorages(parts(), m_ReportingParts, m_RowLog);
    // Static, so the rows are set up once for the process. They capture nothing and get the
    // session as an argument, which lets several sessions share them.
    static const TRow ownCreatureRows[] = {
        {"TCreatureStorage::playerAdded → TGameSessionBase::onPlayerCreatureAddedToCreatureStorage",
         [](TGameSessionBase& s) {
             // The session is the receiver object, so Qt drops the connection when either the
             // storage or the session is destroyed. The creature storage must exist by now, as
             // connect is given its plain pointer.
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, &s,
                              &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
    };
    // Runs the connection only now that the storages above exist, and logs it among the storages.
    makeRows(ESessionRowList::Storages, ownCreatureRows);
    // The connections between storages come last, since both ends of a connection have to exist
    // when it is made.
    chat::connectChatStorages(parts(), m_ChatParts, m_RowLog);
    chat::installLootTrackerNotices(parts(), m_ChatParts);
    cyclopedia::connectCyclopediaStorages(parts(), m_CyclopediaParts, m_RowLog);
    connectCharacterStorages(parts(), m_RowLog);
}

// Needs the storages of createStorages, as many handlers work on them. TGameserverGameSession
// overrides this step to add handlers of its own.
void TGameSessionBase::createProtocolMessageHandlers()
{
    // World, chat and player handlers come first because the session's own connections further
    // down use the player and game handlers by plain pointer, without a check.
    makeWorldProtocolMessageHandlers(parts(), m_RowLog);
    chat::makeChatProtocolMessageHandlers(parts(), m_ChatParts, m_RowLog);
    makePlayerProtocolMessageHandlers(parts(), m_RowLog);
    sound::makeSoundProtocolMessageHandlers(parts(), m_SoundParts, m_RowLog);
    // The handlers' news the session passes on as its own.
    static const TRow sessionSignalRows[] = {
        {"TPlayerProtocolMessageHandler::worldEntered → worldEntered",
         [](TGameSessionBase& s) {
             // A signal connected to a signal: when the handler emits worldEntered the session
             // emits its own, so outside code can listen to IGameSession without knowing the
             // handler.
             QObject::connect(s.m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::worldEntered, &s,
                              &IGameSession::worldEntered);
             return true;
         }},
        {"TGameProtocolMessageHandler::loginSuccess → gameLoginSuccessful",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::loginSuccess, &s,
                              &IGameSession::gameLoginSuccessful);
             return true;
         }},
        {"TGameProtocolMessageHandler::deadMessage → deadMessage",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::deadMessage, &s,
                              &IGameSession::deadMessage);
             return true;
         }},
        {"TGameProtocolMessageHandler::sessionEndInformation → sessionEndInformation",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pGameProtocolMessageHandler.get(),
                              &TGameProtocolMessageHandler::sessionEndInformation, &s,
                              &IGameSession::sessionEndInformation);
             return true;
         }},
        {"TGameProtocolMessageHandler::settingHintsFromServer → onSettingHintsFromServerChanged",
         [](TGameSessionBase& s) {
             // Ends in a slot and not in a session signal, because the session keeps the value for
             // canChangePvPFrameSetting.
             QObject::connect(s.m_pGameProtocolMessageHandler.get(),
                              &TGameProtocolMessageHandler::settingHintsFromServer, &s,
                              &TGameSessionBase::onSettingHintsFromServerChanged);
             return true;
         }},
        {"TGameProtocolMessageHandler::worldTypeReceived → onWorldTypeReceived",
         [](TGameSessionBase& s) {
             // Also goes through a slot: the type has to be stored and passed to the VIP widget's
             // provider in addition to being announced by worldTypeSet.
             QObject::connect(s.m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::worldTypeReceived,
                              &s, &TGameSessionBase::onWorldTypeReceived);
             return true;
         }},
    };
    // Has to stay below the calls that create the player and game handlers and above any use that
    // relies on the session's signals being passed on.
    makeRows(ESessionRowList::ProtocolMessageHandlers, sessionSignalRows);
    container::makeContainerProtocolMessageHandlers(parts(), m_ContainerParts, m_RowLog);
    market::makeMarketProtocolMessageHandlers(parts(), m_MarketParts, m_RowLog);
    trade::makeNPCTradeProtocolMessageHandlers(parts(), m_TradeParts, m_RowLog);
    trade::makePlayerTradeProtocolMessageHandlers(parts(), m_TradeParts, m_RowLog);
    friends::makeVipProtocolMessageHandlers(parts(), m_FriendsParts, m_RowLog);
    questlog::makeQuestLogProtocolMessageHandlers(parts(), m_QuestLogParts, m_RowLog);
    friends::makeFriendsProtocolMessageHandlers(parts(), m_FriendsParts, m_RowLog);
    makeDialogProtocolMessageHandlers(parts(), m_RowLog);
    reporting::makeReportingProtocolMessageHandlers(parts(), m_ReportingParts, m_RowLog);
    makeAccountProtocolMessageHandlers(parts(), m_RowLog);
    // Takes the market parts as well, so the market's storages and handlers are made first.
    store::makeStoreProtocolMessageHandlers(parts(), m_StoreParts, m_MarketParts, m_RowLog);
    news::makeNewsProtocolMessageHandlers(parts(), m_NewsParts, m_RowLog);
    makePremiumProtocolMessageHandlers(parts(), m_RowLog);
    tutorial::makeTutorialProtocolMessageHandlers(parts(), m_TutorialParts, m_RowLog);
    prey::makePreyProtocolMessageHandlers(parts(), m_PreyParts, m_RowLog);
    imbuing::makeImbuingProtocolMessageHandlers(parts(), m_ImbuingParts, m_RowLog);
    makeBlessingsProtocolMessageHandlers(parts(), m_RowLog);
    // Reads the container parts, which createStorages and the container call above have filled by
    // now.
    dailyreward::makeDailyRewardProtocolMessageHandlers(parts(), m_DailyRewardParts, m_ContainerParts, m_RowLog);
    cyclopedia::makeCyclopediaProtocolMessageHandlers(parts(), m_CyclopediaParts, m_RowLog);
    quickloot::makeQuickLootProtocolMessageHandlers(parts(), m_QuickLootParts, m_RowLog);
    exivaoptions::makeExivaOptionsProtocolMessageHandlers(parts(), m_ExivaOptionsParts, m_RowLog);
    screenshot::makeScreenshotProtocolMessageHandlers(parts(), m_ScreenshotParts, m_RowLog);
    highscores::makeHighscoresProtocolMessageHandlers(parts(), m_HighscoresParts, m_RowLog);
    teamfinder::makeTeamFinderProtocolMessageHandlers(parts(), m_TeamFinderParts, m_RowLog);
    trade::makeCharacterTradeProtocolMessageHandlers(parts(), m_TradeParts, m_RowLog);
    cyclopedia::makeBossBestiaryProtocolMessageHandlers(parts(), m_CyclopediaParts, m_RowLog);
    exaltation::makeExaltationProtocolMessageHandlers(parts(), m_ExaltationParts, m_RowLog);
    makeGatherAllProtocolMessageHandlers(parts(), m_RowLog);
    skillwheel::makeSkillWheelProtocolMessageHandlers(parts(), m_SkillWheelParts, m_RowLog);
}

// Creates what the frame steps check for before use: render volume provider, next frame updater
// and world map render provider. Frames prepared before this step skip those rows.
void TGameSessionBase::createRenderProviders()
{
    makeRenderVolumeProvider(parts(), m_RowLog);
    static const TRow updaterRows[] = {
        {"TNextFrameUpdater",
         [](TGameSessionBase& s) {
             // The updater receives the storages as they are at this moment. It therefore has to
             // be made after createStorages, and replacing one of these members later would leave
             // the updater with the old object.
             s.m_pNextFrameUpdater = std::make_shared<renderer::TNextFrameUpdater>(
                 s.m_pWorldMapStorage, s.m_pEffectStorage, s.m_ChatParts.m_pTextStorage, s.m_pCooldownStorage,
                 s.m_pAmbientLightStorage, s.m_pCharacterConfigurationManager, s.m_pSoundStorage);
             return true;
         }},
    };
    // The updater is made between the volume provider and the world's render providers, and its
    // row is logged in that position.
    makeRows(ESessionRowList::RenderProviders, updaterRows);
    makeWorldRenderProviders(parts(), m_RowLog);
    worldmap::makeOverlayRenderProviders(parts(), m_WorldMapOverlaysParts, m_RowLog);
    chat::makeChatRenderProviders(parts(), m_ChatParts, m_RowLog);
    container::makeContainerRenderProviders(parts(), m_ContainerParts, m_RowLog);
    makeBattleListRenderProviders(parts(), m_RowLog);
}

// Where no object sound controller is made, its pointer stays null, and both the last frame step
// and getObjectSoundController have to allow for that.
void TGameSessionBase::createSoundProviders()
{
    // Only for a session whose client has a sound controller.
    sound::makeSoundProviders(parts(), m_SoundParts, m_RowLog);
}

void TGameSessionBase::createGameActionHandlers()
{
    // Providers first, then the context helper the first handlers share, then
    // the handlers.
    chat::makeGenericChatGameActionProvider(parts(), m_ChatParts, m_RowLog);
    // Fills the struct that the container providers take in the next line, so the two calls cannot
    // change places.
    gameactionhandlers::makeGameActionProviders(parts(), m_GameActionHandlersParts, m_RowLog);
    container::makeContainerGameActionProviders(parts(), m_ContainerParts, m_GameActionHandlersParts, m_RowLog);
    chat::makeChatGameActionProvider(parts(), m_ChatParts, m_RowLog);
    // Takes the exiva options parts too, which were filled by the earlier storage and protocol
    // message handler steps.
    friends::makeVipGameActionProviders(parts(), m_FriendsParts, m_ExivaOptionsParts, m_RowLog);
    // Must come before the generic handler below, whose constructor is given the context helper.
    makeGameActionContextHelper(parts(), m_RowLog);
    static const TRow genericHandlerRows[] = {
        {"TGenericGameActionHandler",
         [](TGameSessionBase& s) {
             // Needs the container storage and the context helper to exist already, as both are
             // passed on by pointer here. The id source is a small adapter that is handed straight
             // to the handler; the session keeps no pointer to it.
             s.m_GameActionHandlersParts.m_pGenericGameActionHandler =
                 std::make_shared<input::TGenericGameActionHandler>(
                     std::make_shared<TFreeContainerIdSource>(s.m_ContainerParts.m_pContainerStorage),
                     s.m_pGameActionContextHelper, s.m_pClientOptions, s.m_pFileSystemHelper);
             // Given through a setter right after construction, so the handler has its
             // configuration manager before any game action is routed to it.
             s.m_GameActionHandlersParts.m_pGenericGameActionHandler->setCharacterConfigurationManager(
                 s.m_pCharacterConfigurationManager);
             return true;
         }},
    };
    // Kept ahead of the other handlers, so the generic handler's row is the first handler in this
    // list of the log.
    makeRows(ESessionRowList::GameActionHandlers, genericHandlerRows);
    gameactionhandlers::makeCreatureGameActionHandlers(parts(), m_GameActionHandlersParts, m_RowLog);
    container::makeContainerGameActionHandlers(parts(), m_ContainerParts, m_RowLog);
    gameactionhandlers::makeMapGameActionHandlers(parts(), m_GameActionHandlersParts, m_RowLog);
    chat::makeChatGameActionHandlers(parts(), m_ChatParts, m_RowLog);
    friends::makeVipGameActionHandlers(parts(), m_FriendsParts, m_RowLog);
    gameactionhandlers::makeTradeGameActionHandlers(parts(), m_GameActionHandlersParts, m_RowLog);
    store::makeStoreGameActionHandlers(parts(), m_StoreParts, m_RowLog);
    prey::makePreyGameActionHandlers(parts(), m_PreyParts, m_RowLog);
    gameactionhandlers::makeBattleListGameActionHandlers(parts(), m_GameActionHandlersParts, m_RowLog);
    dailyreward::makeDailyRewardGameActionHandlers(parts(), m_DailyRewardParts, m_RowLog);
    questlog::makeQuestLogGameActionHandlers(parts(), m_QuestLogParts, m_RowLog);
    quickloot::makeQuickLootGameActionHandlers(parts(), m_QuickLootParts, m_RowLog);
    exivaoptions::makeExivaOptionsGameActionHandlers(parts(), m_ExivaOptionsParts, m_RowLog);
    market::makeMarketGameActionHandlers(parts(), m_MarketParts, m_RowLog);
    exaltation::makeExaltationGameActionHandlers(parts(), m_ExaltationParts, m_RowLog);
    makeGatherAllGameActionHandlers(parts(), m_RowLog);
    skillwheel::makeSkillWheelGameActionHandlers(parts(), m_SkillWheelParts, m_RowLog);
}

// Connects the queue's messages to the handlers, and the handlers' requests back to the queue. It
// needs the queue from initialize and the handlers from createProtocolMessageHandlers. An override
// should run this base step before connecting to receivedPlayerDataCurrentMessage itself, or its
// receiver comes before the session.
void TGameSessionBase::connectSignals()
{
    // The session is the first receiver of the end of the login ramp-up.
    static const TRow rampUpRows[] = {
        {"receivedPlayerDataCurrentMessage → TGameSessionBase::onMessageAtEndOfLoginRampUpReceived (one-shot)",
         [](TGameSessionBase& s) {
             // The connection is kept because the slot ends it on its first call. Qt calls
             // directly connected receivers in the order of their connection, so receivers
             // connected later already find isLoginRampUpFinished true when they get the same
             // message.
             s.m_LoginRampUpConnection =
                 QObject::connect(s.m_pProtocolMessageQueue.get(), &TQueue::receivedPlayerDataCurrentMessage, &s,
                                  &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
             return true;
         }},
    };
    // Has to remain the first connecting call of this function; a module moved above it could
    // handle the message while the ramp-up still counts as unfinished.
    makeRows(ESessionRowList::SignalConnections, rampUpRows);
    connectEffectMessages(parts(), m_RowLog);
    chat::connectChatMessages(parts(), m_ChatParts, m_RowLog);
    connectWorldMessages(parts(), m_RowLog);
    connectMovementRequests(parts(), m_RowLog);
    connectGameMessages(parts(), m_RowLog);
    container::connectContainerMessages(parts(), m_ContainerParts, m_RowLog);
    market::connectMarketMessages(parts(), m_MarketParts, m_RowLog);
    trade::connectNPCTradeMessages(parts(), m_TradeParts, m_RowLog);
    trade::connectPlayerTradeMessages(parts(), m_TradeParts, m_RowLog);
    questlog::connectQuestLogMessages(parts(), m_QuestLogParts, m_RowLog);
    connectDialogMessages(parts(), m_RowLog);
    // Reporting is connected in two parts: the rule violations here, the bug reports at the end of
    // the function.
    reporting::connectRuleViolationMessages(parts(), m_ReportingParts, m_RowLog);
    connectAccountMessages(parts(), m_RowLog);
    store::connectStoreMessages(parts(), m_StoreParts, m_RowLog);
    news::connectNewsMessages(parts(), m_NewsParts, m_RowLog);
    connectPremiumMessages(parts(), m_RowLog);
    tutorial::connectTutorialMessages(parts(), m_TutorialParts, m_RowLog);
    prey::connectPreyMessages(parts(), m_PreyParts, m_RowLog);
    imbuing::connectImbuingMessages(parts(), m_ImbuingParts, m_RowLog);
    connectBlessingsMessages(parts(), m_RowLog);
    dailyreward::connectDailyRewardMessages(parts(), m_DailyRewardParts, m_RowLog);
    cyclopedia::connectCyclopediaMessages(parts(), m_CyclopediaParts, m_RowLog);
    quickloot::connectQuickLootMessages(parts(), m_QuickLootParts, m_RowLog);
    exivaoptions::connectExivaOptionsMessages(parts(), m_ExivaOptionsParts, m_RowLog);
    friends::connectFriendsMessages(parts(), m_FriendsParts, m_RowLog);
    screenshot::connectScreenshotMessages(parts(), m_ScreenshotParts, m_RowLog);
    highscores::connectHighscoresMessages(parts(), m_HighscoresParts, m_RowLog);
    teamfinder::connectTeamFinderMessages(parts(), m_TeamFinderParts, m_RowLog);
    trade::connectCharacterTradeMessages(parts(), m_TradeParts, m_RowLog);
    // Uses the cyclopedia's part struct a second time; the module's other messages are connected
    // in a call of their own further up.
    cyclopedia::connectBossBestiaryMessages(parts(), m_CyclopediaParts, m_RowLog);
    exaltation::connectExaltationMessages(parts(), m_ExaltationParts, m_RowLog);
    sound::connectSoundMessages(parts(), m_SoundParts, m_RowLog);
    skillwheel::connectSkillWheelMessages(parts(), m_SkillWheelParts, m_RowLog);
    reporting::connectBugReportMessages(parts(), m_ReportingParts, m_RowLog);
}

// Needs the handlers and providers of createGameActionHandlers, since it ties the two sides
// together. A new module adds its route call to the first block and its publish call to the
// second.
void TGameSessionBase::connectGameActionRouting()
{
    // The receivers of the session's game actions, then their publishers.
    gameactionhandlers::routeCoreGameActions(parts(), m_GameActionHandlersParts, m_RowLog);
    container::routeContainerGameActions(parts(), m_ContainerParts, m_RowLog);
    gameactionhandlers::routeMapGameActions(parts(), m_GameActionHandlersParts, m_RowLog);
    chat::routeChatGameActions(parts(), m_ChatParts, m_RowLog);
    friends::routeFriendsGameActions(parts(), m_FriendsParts, m_RowLog);
    gameactionhandlers::routeTradeGameActions(parts(), m_GameActionHandlersParts, m_RowLog);
    store::routeStoreGameActions(parts(), m_StoreParts, m_RowLog);
    prey::routePreyGameActions(parts(), m_PreyParts, m_RowLog);
    gameactionhandlers::routeBattleListGameActions(parts(), m_GameActionHandlersParts, m_RowLog);
    dailyreward::routeDailyRewardGameActions(parts(), m_DailyRewardParts, m_RowLog);
    questlog::routeQuestLogGameActions(parts(), m_QuestLogParts, m_RowLog);
    quickloot::routeQuickLootGameActions(parts(), m_QuickLootParts, m_RowLog);
    exivaoptions::routeExivaOptionsGameActions(parts(), m_ExivaOptionsParts, m_RowLog);
    market::routeMarketGameActions(parts(), m_MarketParts, m_RowLog);
    exaltation::routeExaltationGameActions(parts(), m_ExaltationParts, m_RowLog);
    skillwheel::routeSkillWheelGameActions(parts(), m_SkillWheelParts, m_RowLog);
    // The last of the receivers. It takes no feature parts, only the shared ones.
    routeQueueGameActions(parts(), m_RowLog);
    // The publishers start here. With the receivers already in place, an action published from now
    // on finds its route; a publisher placed above a route call could send an action before its
    // receiver is connected.
    gameactionhandlers::publishCoreGameActions(parts(), m_GameActionHandlersParts, m_RowLog);
    tutorial::publishTutorialGameActions(parts(), m_TutorialParts, m_RowLog);
    chat::publishChatGameActions(parts(), m_ChatParts, m_RowLog);
    publishBattleListGameActions(parts(), m_RowLog);
    dailyreward::publishDailyRewardGameActions(parts(), m_DailyRewardParts, m_RowLog);
    publishCharacterConfigurationGameActions(parts(), m_RowLog);
    quickloot::publishQuickLootGameActions(parts(), m_QuickLootParts, m_RowLog);
    exivaoptions::publishExivaOptionsGameActions(parts(), m_ExivaOptionsParts, m_RowLog);
    screenshot::publishScreenshotGameActions(parts(), m_ScreenshotParts, m_RowLog);
    publishPlayerDataGameActions(parts(), m_RowLog);
    container::publishContainerGameActions(parts(), m_ContainerParts, m_RowLog);
    reporting::publishRuleViolationGameActions(parts(), m_ReportingParts, m_RowLog);
    exaltation::publishExaltationGameActions(parts(), m_ExaltationParts, m_RowLog);
    // Chat publishes in two calls: its message-related actions here, the others near the start of
    // this block.
    chat::publishChatMessageGameActions(parts(), m_ChatParts, m_RowLog);
    cyclopedia::publishBossBestiaryGameActions(parts(), m_CyclopediaParts, m_RowLog);
    publishWorldGameActions(parts(), m_RowLog);
    skillwheel::publishSkillWheelGameActions(parts(), m_SkillWheelParts, m_RowLog);
}

// Made inside the character step of createStorages, through the function handed to
// makeCharacterStorages, and not by a separate call.
std::shared_ptr<prey::TPreyStorage> TGameSessionBase::getPreyStorage() const
{
    return m_PreyParts.m_pPreyStorage;
}

std::shared_ptr<prey::TPreyHuntingTaskStorage> TGameSessionBase::getPreyHuntingTaskStorage() const
{
    return m_PreyParts.m_pPreyHuntingTaskStorage;
}

std::shared_ptr<prey::TPreyProtocolMessageHandler> TGameSessionBase::getPreyProtocolMessageHandler() const
{
    return m_PreyParts.m_pPreyProtocolMessageHandler;
}

std::shared_ptr<news::TNewsProtocolMessageHandler> TGameSessionBase::getNewsProtocolMessageHandler() const
{
    return m_NewsParts.m_pNewsProtocolMessageHandler;
}

std::shared_ptr<highscores::THighscoresStorage> TGameSessionBase::getHighscoresStorage() const
{
    return m_HighscoresParts.m_pHighscoresStorage;
}

std::shared_ptr<highscores::THighscoresProtocolMessageHandler>
TGameSessionBase::getHighscoresProtocolMessageHandler() const
{
    return m_HighscoresParts.m_pHighscoresProtocolMessageHandler;
}

std::shared_ptr<teamfinder::TTeamFinderStorage> TGameSessionBase::getTeamFinderStorage() const
{
    return m_TeamFinderParts.m_pTeamFinderStorage;
}

std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler>
TGameSessionBase::getTeamFinderProtocolMessageHandler() const
{
    return m_TeamFinderParts.m_pTeamFinderProtocolMessageHandler;
}

// There is no quest log call in createStorages; the constructor installs a factory for this
// storage. Expect null as long as that factory has not been used.
std::shared_ptr<questlog::TQuestLogStorage> TGameSessionBase::getQuestLogStorage() const
{
    return m_QuestLogParts.m_pQuestLogStorage;
}

std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> TGameSessionBase::getQuestLogProtocolMessageHandler() const
{
    return m_QuestLogParts.m_pQuestLogProtocolMessageHandler;
}

// Held by the session itself and not in the friends parts. This is the storage that the lookup set
// in setWhiteBlacklist searches.
std::shared_ptr<creatures::TVipStorage> TGameSessionBase::getVipStorage() const
{
    return m_pVipStorage;
}

std::shared_ptr<creatures::TVipProtocolMessageHandler> TGameSessionBase::getVipProtocolMessageHandler() const
{
    return m_pVipProtocolMessageHandler;
}

// The provider that receives the world type from onWorldTypeReceived and the premium status from
// setPremiumTimeStorage. Code that creates it anew would have to supply both again.
std::shared_ptr<creatures::TVipWidgetGameActionProvider> TGameSessionBase::getVipWidgetGameActionProvider() const
{
    return m_FriendsParts.m_pVipWidgetGameActionProvider;
}

std::shared_ptr<friends::TFriendsStorage> TGameSessionBase::getFriendsStorage() const
{
    return m_FriendsParts.m_pFriendsStorage;
}

std::shared_ptr<friends::TFriendsProtocolMessageHandler> TGameSessionBase::getFriendsProtocolMessageHandler() const
{
    return m_FriendsParts.m_pFriendsProtocolMessageHandler;
}

std::shared_ptr<exivaoptions::TExivaOptionsStorage> TGameSessionBase::getExivaOptionsStorage() const
{
    return m_ExivaOptionsParts.m_pExivaOptionsStorage;
}

std::shared_ptr<exivaoptions::TExivaOptionsProtocolMessageHandler>
TGameSessionBase::getExivaOptionsProtocolMessageHandler() const
{
    return m_ExivaOptionsParts.m_pExivaOptionsProtocolMessageHandler;
}

// As with the quest log, the constructor installs a factory for it and createStorages makes no
// call of its own, so it can still be null after that step.
std::shared_ptr<skillwheel::TSkillWheelStorage> TGameSessionBase::getSkillWheelStorage() const
{
    return m_SkillWheelParts.m_pSkillWheelStorage;
}

std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler>
TGameSessionBase::getSkillWheelProtocolMessageHandler() const
{
    return m_SkillWheelParts.m_pSkillWheelProtocolMessageHandler;
}

std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> TGameSessionBase::getSkillWheelGameActionHandler() const
{
    return m_SkillWheelParts.m_pSkillWheelGameActionHandler;
}

std::shared_ptr<imbuing::TImbuingStorage> TGameSessionBase::getImbuingStorage() const
{
    return m_ImbuingParts.m_pImbuingStorage;
}

std::shared_ptr<imbuing::TImbuementDurationsStorage> TGameSessionBase::getImbuementDurationsStorage() const
{
    return m_ImbuingParts.m_pImbuementDurationsStorage;
}

std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> TGameSessionBase::getImbuingProtocolMessageHandler() const
{
    return m_ImbuingParts.m_pImbuingProtocolMessageHandler;
}

std::shared_ptr<dailyreward::TDailyRewardStorage> TGameSessionBase::getDailyRewardStorage() const
{
    return m_DailyRewardParts.m_pDailyRewardStorage;
}

std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
TGameSessionBase::getDailyRewardProtocolMessageHandler() const
{
    return m_DailyRewardParts.m_pDailyRewardProtocolMessageHandler;
}

// Its position is overwritten from the viewport in each frame. To move the view, change the
// viewport's centre; a position set on the camera directly is lost with the next frame.
std::shared_ptr<renderer::TWorldMapCamera> TGameSessionBase::getWorldMapCamera() const
{
    return m_pWorldMapCamera;
}

std::shared_ptr<renderer::TRenderVolumeProvider> TGameSessionBase::getRenderVolumeProvider() const
{
    return m_pRenderVolumeProvider;
}

std::shared_ptr<worldmap::TWorldMapRenderProvider> TGameSessionBase::getWorldMapRenderProvider() const
{
    return m_pWorldMapRenderProvider;
}

// Null before createRenderProviders. Time in the storages moves on through this object, so without
// it the frames leave them where they are.
std::shared_ptr<renderer::TNextFrameUpdater> TGameSessionBase::getNextFrameUpdater() const
{
    return m_pNextFrameUpdater;
}

std::shared_ptr<worldmap::TWorldMapPicker> TGameSessionBase::getWorldMapPicker() const
{
    return m_pWorldMapPicker;
}

std::shared_ptr<effects::TNumericalEffectRenderProvider> TGameSessionBase::getNumericalEffectRenderProvider() const
{
    return m_pNumericalEffectRenderProvider;
}

// Comes from the overlay parts, which createRenderProviders fills after the world's own render
// providers.
std::shared_ptr<worldmap::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_WorldMapOverlaysParts.m_pCreatureHUDRenderProvider;
}

std::shared_ptr<effects::TEffectProtocolMessageHandler> TGameSessionBase::getEffectProtocolMessageHandler() const
{
    return m_pEffectProtocolMessageHandler;
}

std::shared_ptr<creatures::TUnjustifiedPointsStorage> TGameSessionBase::getUnjustifiedPointsStorage() const
{
    return m_pUnjustifiedPointsStorage;
}

std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler>
TGameSessionBase::getUnjustifiedPointsProtocolMessageHandler() const
{
    return m_pUnjustifiedPointsProtocolMessageHandler;
}

// Kept in the session and not in the sound parts, because the next frame updater is given it as
// well.
std::shared_ptr<sound::TSoundStorage> TGameSessionBase::getSoundStorage() const
{
    return m_pSoundStorage;
}

std::shared_ptr<sound::TGameSessionSoundProvider> TGameSessionBase::getGameSessionSoundProvider() const
{
    return m_SoundParts.m_pSoundProvider;
}

// Null in a session without object sounds, so check the result before use as the frame step does.
std::shared_ptr<sound::TObjectSoundController> TGameSessionBase::getObjectSoundController() const
{
    return m_SoundParts.m_pObjectSoundController;
}

} // namespace orvan::game
