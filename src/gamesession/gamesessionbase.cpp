#include "gamesession/gamesessionbase.h"

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/statusbarsettingsstorage.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "chat/whiteblacklist.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/chatgameactionprovider.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/chatsound.h"
#include "chatsession/clientchatentryfactory.h"
#include "chatsession/textoverlayrenderprovider.h"
#include "chatsession/textstorage.h"
#include "config/clientoptions.h"
#include "container/containergameactionhandler.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "effects/soundstorage.h"
#include "game/battlelistgameactionhandler.h"
#include "game/battlelistrenderprovider.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/cooldownstorage.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameactions/creaturesgameactionhandler.h"
#include "game/gameactions/genericgameactionhandler.h"
#include "game/gameactions/genericobjectgameactionprovider.h"
#include "game/gameactions/partygameactionprovider.h"
#include "game/gameactions/playergameactionhandler.h"
#include "game/gameactions/playertradegameactionhandler.h"
#include "game/gameactions/usewithgameactionhandler.h"
#include "game/gameactions/worldmapgameactionhandler.h"
#include "game/gameactions/worldmapgameactionprovider.h"
#include "game/gamelogging.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/spellinfostorage.h"
#include "gamesession/nextframeupdater.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "input/gatherallgameactionhandler.h"
#include "input/genericchatgameactionprovider.h"
#include "instances/appearanceinstancetracker.h"
#include "minimap/minimapmarkerhandlers.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "quickloot/managedcontainers.h"
#include "renderer/numericaleffectrenderprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "sound/soundcontroller.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/effectprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"
#include "worldmapoverlays/creaturehudrenderprovider.h"

#include <stdexcept>

namespace orvan::game {

// The parts the storage phase makes before their manager takes them. Those
// whose classes come with later areas are stand-ins that keep their objects.
struct TCharacterConfigurationParts
{
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pProgress;
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pSkillWheel;
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMap;
    std::shared_ptr<TStatusbarStorage> pStatusbar;
    std::shared_ptr<config::TActionBarOptions> pActionBars;
    std::shared_ptr<config::TSidebarOptions> pSidebars;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists;
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pHuntingSession;
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pDamageInput;
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pImpact;
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pGainWaste;
    std::shared_ptr<config::TCharacterConfigurationPlaceholder> pItemTracking;
};

// The generic object provider's view of the character's loot list: whether
// a type is on the list that is active now.
class TSessionQuickLootListQuery : public input::IQuickLootListQuery
{
public:
    explicit TSessionQuickLootListQuery(std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists)
        : m_pLootLists(std::move(pLootLists))
    {
    }
    bool containsObjectType(std::uint16_t objectTypeId) const override { return m_pLootLists->contains(objectTypeId); }

private:
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pLootLists;
};

namespace pp = ::orvan::protobuf::protocol;

namespace {

using TQueue = protocol::TProtocolMessageQueue;
using TMapHandler = worldmap::TWorldmapProtocolMessageHandler;
using TCreatureHandler = creatures::TCreatureProtocolMessageHandler;

template <class TMessage>
using TCreatureSlot = void (TCreatureHandler::*)(TMessage);

// Where the generic handler opens a container in a new window: the lowest id
// the session's container storage does not hold.
class TFreeContainerIdSource : public input::IFreeContainerIdSource
{
public:
    explicit TFreeContainerIdSource(std::shared_ptr<container::TContainerStorage> pStorage)
        : m_pStorage(std::move(pStorage))
    {
    }
    quint8 lowestFreeContainerId() const override { return m_pStorage ? m_pStorage->getFreeContainerID() : 0; }

private:
    std::shared_ptr<container::TContainerStorage> m_pStorage;
};

} // namespace

const char* sessionRowListName(ESessionRowList list)
{
    switch (list) {
    case ESessionRowList::Constructor:
        return "constructor";
    case ESessionRowList::Storages:
        return "createStorages";
    case ESessionRowList::ProtocolMessageHandlers:
        return "createProtocolMessageHandlers";
    case ESessionRowList::RenderProviders:
        return "createRenderProviders";
    case ESessionRowList::SoundProviders:
        return "createSoundProviders";
    case ESessionRowList::GameActionHandlers:
        return "createGameActionHandlers";
    case ESessionRowList::SignalConnections:
        return "connectSignals";
    case ESessionRowList::GameActionRouting:
        return "connectGameActionRouting";
    case ESessionRowList::Frame:
        return "onPrepareNextFrameToRender";
    }
    return "unknown";
}

// A row makes its component, connection or step and says whether it did:
// a row whose component is optional makes nothing without it.
struct TGameSessionBase::TRow
{
    const char* m_Label;
    bool (*m_Make)(TGameSessionBase& session);
};

// Runs every frame: plain function pointers, nothing allocated.
struct TGameSessionBase::TFrameRow
{
    const char* m_Label;
    void (*m_Step)(TGameSessionBase& session, ::shared::TMilliseconds time);
};

template <auto Signal, auto Receiver, auto Slot>
bool TGameSessionBase::connectFromQueue(TGameSessionBase& session)
{
    QObject::connect(session.m_pProtocolMessageQueue.get(), Signal, (session.*Receiver).get(), Slot);
    return true;
}

template <auto Sender, auto Signal, auto Slot>
bool TGameSessionBase::connectToQueue(TGameSessionBase& session)
{
    QObject::connect((session.*Sender).get(), Signal, session.m_pProtocolMessageQueue.get(), Slot);
    return true;
}

TGameSessionBase::TGameSessionBase(
    const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFileSystemHelper,
    const std::shared_ptr<appearances::TAppearancesManager>& pAppearancesManager,
    const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
    const std::shared_ptr<config::TClientOptions>& pClientOptions,
    const std::shared_ptr<orvan::shared::TOrvanClipboardHelper>& pClipboardHelper,
    const std::shared_ptr<orvan::shared::TOrvanUrlTools>& pUrlTools,
    const std::shared_ptr<::shared::IClockService>& pClock,
    const std::shared_ptr<cyclopedia::TItemPriceStorage>& pItemPriceStorage,
    const std::shared_ptr<sound::TSoundController>& pSoundController,
    const std::shared_ptr<input::TKeyboardShortcutHandler>& pKeyboardShortcutHandler,
    TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : m_pFileSystemHelper(pFileSystemHelper)
    , m_pUrlTools(pUrlTools)
    , m_pAppearancesManager(pAppearancesManager)
    , m_pAppearanceInstanceFactory(pAppearanceInstanceFactory)
    , m_pClientOptions(pClientOptions)
    , m_pClock(pClock)
    , m_pKeyboardShortcutHandler(pKeyboardShortcutHandler)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pItemPriceStorage(pItemPriceStorage)
    , m_pSoundController(pSoundController)
    , m_pClipboardHelper(pClipboardHelper)
{
    static const TRow rows[] = {{"TWorldMapViewport",
                                 [](TGameSessionBase& s) {
                                     s.m_pWorldMapViewport = std::make_shared<worldmap::TWorldMapViewport>();
                                     return true;
                                 }},
                                {"TCreatureMovementSpeedCalculator",
                                 [](TGameSessionBase& s) {
                                     s.m_pCreatureMovementSpeedCalculator =
                                         std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
                                     return true;
                                 }},
                                {"TWorldMapCamera",
                                 [](TGameSessionBase& s) {
                                     s.m_pWorldMapCamera = std::make_shared<renderer::TWorldMapCamera>();
                                     return true;
                                 }},
                                {"TPlayerData",
                                 [](TGameSessionBase& s) {
                                     s.m_pPlayerData = std::make_shared<TPlayerData>();
                                     return true;
                                 }},
                                {"TOutfitDialogStorage",
                                 [](TGameSessionBase& s) {
                                     s.m_pOutfitDialogStorage = std::make_shared<TOutfitDialogStorage>();
                                     return true;
                                 }},
                                {"TGameActionRouter",
                                 [](TGameSessionBase& s) {
                                     s.m_pGameActionRouter = std::make_shared<TGameActionRouter>();
                                     return true;
                                 }},
                                // With these margins the visible area is 18 by 14 fields.
                                {"TWorldMapViewport margins 1/2, 1/2", [](TGameSessionBase& s) {
                                     s.m_pWorldMapViewport->setHorizontalMargins(1, 2);
                                     s.m_pWorldMapViewport->setVerticalMargins(1, 2);
                                     return true;
                                 }}};
    makeRows(ESessionRowList::Constructor, std::begin(rows), std::end(rows));
    for (const TFrameRow& row : frameRows())
        m_MadeRows[static_cast<std::size_t>(ESessionRowList::Frame)].push_back(row.m_Label);
}

TGameSessionBase::~TGameSessionBase() = default;

void TGameSessionBase::makeRows(ESessionRowList list, const TRow* pBegin, const TRow* pEnd)
{
    auto& made = m_MadeRows[static_cast<std::size_t>(list)];
    for (const TRow* pRow = pBegin; pRow != pEnd; ++pRow) {
        if (pRow->m_Make(*this))
            made.push_back(pRow->m_Label);
    }
}

void TGameSessionBase::recordMadeRow(ESessionRowList list, const char* label)
{
    m_MadeRows[static_cast<std::size_t>(list)].push_back(label);
}

const std::vector<const char*>& TGameSessionBase::madeRows(ESessionRowList list) const
{
    return m_MadeRows[static_cast<std::size_t>(list)];
}

std::int32_t TGameSessionBase::getWorldType() const
{
    return m_WorldType;
}

void TGameSessionBase::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    Q_ASSERT(pMetaInfo);
    m_pMetaInfo = pMetaInfo;
    m_pProtocolMessageQueue = std::make_shared<protocol::TProtocolMessageQueue>(m_pMetaInfo->queueConfiguration);
}

void TGameSessionBase::setMinimapServices(
    const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData)
{
    if (m_pCyclopediaMapStorage)
        m_pCyclopediaMapStorage->setStaticData(pStaticData);
    if (m_pCyclopediaProtocolMessageHandler)
        m_pCyclopediaProtocolMessageHandler->setCyclopediaMapStaticDataStorage(pStaticData);
    // The map handlers report the fields they set to the tile storage; the
    // cyclopedia map's storages come with the cyclopedia.
    m_pMinimapTileStorage = pTileStorage;
    if (m_pWorldmapProtocolMessageHandler)
        m_pWorldmapProtocolMessageHandler->setMinimapFieldListener(pTileStorage);
    if (m_pCreatureProtocolMessageHandler)
        m_pCreatureProtocolMessageHandler->setFieldListener(pTileStorage);
    // The old handler's connection ends with it.
    m_pMinimapProtocolMessageHandler.reset();
    if (pMarkerStorage && m_pProtocolMessageQueue) {
        m_pMinimapProtocolMessageHandler =
            std::make_shared<minimap::TMinimapProtocolMessageHandler>(pMarkerStorage, m_pClock);
        QObject::connect(m_pProtocolMessageQueue.get(),
                         &protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
                         m_pMinimapProtocolMessageHandler.get(),
                         &minimap::TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage);
    }
}

std::shared_ptr<minimap::TMinimapTileStorage> TGameSessionBase::getMinimapTileStorage() const
{
    return m_pMinimapTileStorage;
}

std::shared_ptr<chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_pTextStorage;
}

std::shared_ptr<chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_pChatChannelStorage;
}

std::shared_ptr<container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_pContainerStorage;
}

std::shared_ptr<container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_pStashStorage;
}

std::shared_ptr<container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_pObjectCountStorage;
}

std::shared_ptr<container::TDepotSearchDetailListStorage> TGameSessionBase::getDepotSearchDetailListStorage() const
{
    return m_pDepotSearchDetailListStorage;
}

std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_pObjectAppearanceInstanceInfoStorage;
}

std::shared_ptr<container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_pContainerProtocolMessageHandler;
}

std::shared_ptr<container::TContainerGameActionHandler> TGameSessionBase::getContainerGameActionHandler() const
{
    return m_pContainerGameActionHandler;
}

std::shared_ptr<container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_pContainerRenderProvider;
}

std::shared_ptr<container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_pContainerGameActionProvider;
}

std::shared_ptr<quickloot::TManagedContainerStorage> TGameSessionBase::getManagedContainerStorage() const
{
    return m_pManagedContainerStorage;
}

std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
TGameSessionBase::getManagedContainersProtocolMessageHandler() const
{
    return m_pManagedContainersProtocolMessageHandler;
}

std::shared_ptr<input::TGatherAllProtocolMessageHandler> TGameSessionBase::getGatherAllProtocolMessageHandler() const
{
    return m_pGatherAllProtocolMessageHandler;
}

std::shared_ptr<chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_pChatProtocolMessageHandler;
}

std::shared_ptr<chat::TChatGameActionHandler> TGameSessionBase::getChatGameActionHandler() const
{
    return m_pChatGameActionHandler;
}

std::shared_ptr<chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_pChatGameActionProvider;
}

std::shared_ptr<chat::TTextOverlayRenderProvider> TGameSessionBase::getTextOverlayRenderProvider() const
{
    return m_pTextOverlayRenderProvider;
}

std::shared_ptr<creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_pBattleListRenderProvider;
}

void TGameSessionBase::setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    // The team finder gets it too when its area exists.
    if (m_pChatProtocolMessageHandler)
        m_pChatProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pGenericChatGameActionProvider)
        m_pGenericChatGameActionProvider->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pChatGameActionHandler)
        m_pChatGameActionHandler->setWhiteBlacklist(pWhiteBlacklist);
}

void TGameSessionBase::setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage)
{
    // The VIP-widget provider, the item-tracking storage and the skill-wheel
    // handler get it too when their areas exist.
    if (m_pPremiumProtocolMessageHandler)
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    if (m_pGenericObjectGameActionProvider)
        m_pGenericObjectGameActionProvider->setPremiumStatusProvider(pPremiumTimeStorage);
}

bool TGameSessionBase::isLoginRampUpFinished() const
{
    return m_LoginRampUpFinished;
}

bool TGameSessionBase::canChangePvPFrameSetting() const
{
    return m_CanChangePvPFrameSetting;
}

TNetworkQuality TGameSessionBase::getNetworkQuality() const
{
    return TNetworkQuality();
}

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

std::shared_ptr<reporting::EBugReportsAllowedState> TGameSessionBase::getBugReportsAllowedState() const
{
    return m_pBugReportsAllowedState;
}

std::shared_ptr<reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_pBugReportProtocolMessageHandler;
}

std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_pRuleViolationProtocolMessageHandler;
}

std::shared_ptr<TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_pPremiumProtocolMessageHandler;
}

std::shared_ptr<TBlessingsProtocolMessageHandler> TGameSessionBase::getBlessingsProtocolMessageHandler() const
{
    return m_pBlessingsProtocolMessageHandler;
}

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

std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_pClock;
}

std::shared_ptr<appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_pAppearancesManager;
}

TSpellInfoStorage* TGameSessionBase::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

std::int32_t TGameSessionBase::getFrameCount() const
{
    return m_FrameCount;
}

std::shared_ptr<TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_pGameActionRouter;
}

void TGameSessionBase::onFrameHook()
{
}

std::shared_ptr<protocol::TProtocolMessageQueue> TGameSessionBase::getProtocolMessageQueue() const
{
    return m_pProtocolMessageQueue;
}

::shared::TMilliseconds TGameSessionBase::getCurrentTime() const
{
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
    return m_pScreenshotProtocolMessageHandler;
}

std::shared_ptr<cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_pCyclopediaMapStorage;
}

std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>
TGameSessionBase::getCyclopediaProtocolMessageHandler() const
{
    return m_pCyclopediaProtocolMessageHandler;
}

std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> TGameSessionBase::getTutorialProtocolMessageHandler() const
{
    return m_pTutorialProtocolMessageHandler;
}

std::shared_ptr<input::TGenericChatGameActionProvider> TGameSessionBase::getGenericChatGameActionProvider() const
{
    return m_pGenericChatGameActionProvider;
}

std::shared_ptr<creatures::TPartyGameActionProvider> TGameSessionBase::getPartyGameActionProvider() const
{
    return m_pPartyGameActionProvider;
}

std::shared_ptr<creatures::TInspectPlayerGameActionProvider>
TGameSessionBase::getInspectPlayerGameActionProvider() const
{
    return m_pInspectPlayerGameActionProvider;
}

std::shared_ptr<worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_pWorldMapGameActionProvider;
}

std::shared_ptr<input::TGenericObjectGameActionProvider> TGameSessionBase::getGenericObjectGameActionProvider() const
{
    return m_pGenericObjectGameActionProvider;
}

std::shared_ptr<creatures::TBattleListGameActionProvider> TGameSessionBase::getBattleListGameActionProvider() const
{
    return m_pBattleListGameActionProvider;
}

std::shared_ptr<input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_pGenericGameActionHandler;
}

std::shared_ptr<creatures::TCreaturesGameActionHandler> TGameSessionBase::getCreaturesGameActionHandler() const
{
    return m_pCreaturesGameActionHandler;
}

std::shared_ptr<TPlayerGameActionHandler> TGameSessionBase::getPlayerGameActionHandler() const
{
    return m_pPlayerGameActionHandler;
}

std::shared_ptr<worldmap::TWorldMapGameActionHandler> TGameSessionBase::getWorldMapGameActionHandler() const
{
    return m_pWorldMapGameActionHandler;
}

std::shared_ptr<input::TUseWithGameActionHandler> TGameSessionBase::getUseWithGameActionHandler() const
{
    return m_pUseWithGameActionHandler;
}

std::shared_ptr<trade::TPlayerTradeGameActionHandler> TGameSessionBase::getPlayerTradeGameActionHandler() const
{
    return m_pPlayerTradeGameActionHandler;
}

const std::array<TGameSessionBase::TFrameRow, 9>& TGameSessionBase::frameRows()
{
    static const std::array<TFrameRow, 9> rows = {{
        {"frame count + 1", [](TGameSessionBase& s, ::shared::TMilliseconds) { ++s.m_FrameCount; }},
        {"TNextFrameUpdater: advance to the time stamp",
         [](TGameSessionBase& s, ::shared::TMilliseconds time) {
             if (s.m_pNextFrameUpdater)
                 s.m_pNextFrameUpdater->updateToNextFrame(time);
         }},
        {"own creature: TCreature::update",
         [](TGameSessionBase& s, ::shared::TMilliseconds time) {
             if (const auto pPlayer = s.m_pPlayerCreature.lock())
                 pPlayer->update(time);
         }},
        // Taken again: the creature may have gone in the step before.
        {"TWorldMapViewport::setCenterSubfieldCoordinate (own creature's drawn position)",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             if (const auto pPlayer = s.getPlayerCreature().lock())
                 s.m_pWorldMapViewport->setCenterSubfieldCoordinate(pPlayer->drawPosition());
         }},
        // The camera recomputes its matrices only when the position changed.
        // The top-left on the centre's floor, as the map item places it: the
        // volume's top floor would put the view seven fields off above
        // ground, and the two would move the camera back and forth.
        {"TWorldMapCamera: viewport's top-left when it changed",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             s.m_pWorldMapCamera->setSubfieldPosition(s.m_pWorldMapViewport->getCenterLayerTopLeftSubfieldCoordinate());
         }},
        {"TRenderVolumeProvider: recompute the render volume",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             if (s.m_pRenderVolumeProvider)
                 s.m_pRenderVolumeProvider->updateRenderVolume();
         }},
        {"onFrameHook", [](TGameSessionBase& s, ::shared::TMilliseconds) { s.onFrameHook(); }},
        {"TWorldMapRenderProvider: build the frame",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             if (s.m_pWorldMapRenderProvider)
                 s.m_pWorldMapRenderProvider->updateFrame();
         }},
        // After the frame: the render provider has just counted the objects.
        {"TObjectSoundController: object sounds of the visible area",
         [](TGameSessionBase& s, ::shared::TMilliseconds) {
             if (s.m_pObjectSoundController)
                 s.m_pObjectSoundController->updateObjectCounts();
         }},
    }};
    return rows;
}

void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp)
{
    for (const TFrameRow& row : frameRows())
        row.m_Step(*this, nextFramePredictedTimestamp);
}

void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    emit playerCreatureAddedToCreatureStorage(pPlayer);
}

void TGameSessionBase::onSettingHintsFromServerChanged(bool canChangePvPFrame)
{
    m_CanChangePvPFrameSetting = canChangePvPFrame;
}

void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    ::shared::runLoggingExceptions(lcGameSession, "PlayerDataCurrent", [this] {
        QObject::disconnect(m_LoginRampUpConnection);
        m_LoginRampUpFinished = true;
        emit loginRampUpFinished();
    });
}

void TGameSessionBase::onWorldTypeReceived(EWorldType worldType)
{
    m_WorldType = worldType;
    emit worldTypeSet();
    // The VIP-widget game-action provider gets the type when it exists.
}

void TGameSessionBase::createStorages()
{
    if (!m_pMetaInfo)
        throw std::runtime_error("TGameSessionMetaInfo is not set");
    static const TRow rows[] = {
        {"TWorldMapStorage",
         [](TGameSessionBase& s) {
             s.m_pWorldMapStorage =
                 std::make_shared<worldmap::TWorldMapStorage>(s.m_pCreatureMovementSpeedCalculator, s.m_pClock);
             s.m_pWorldMapStorage->setHorizontalMargins(0, 0);
             s.m_pWorldMapStorage->setVerticalMargins(0, 0);
             return true;
         }},
        {"TAmbientLightStorage",
         [](TGameSessionBase& s) {
             s.m_pAmbientLightStorage =
                 std::make_shared<worldmap::TAmbientLightStorage>(s.m_pMetaInfo->millisecondsForAmbientLightChange);
             return true;
         }},
        {"TCreatureStorage",
         [](TGameSessionBase& s) {
             s.m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
             return true;
         }},
        {"TEffectStorage",
         [](TGameSessionBase& s) {
             // A negative configured limit holds nothing rather than wrapping
             // to a huge one.
             const std::int32_t limit = s.m_pMetaInfo->maximumNumberOfEffects;
             s.m_pEffectStorage =
                 std::make_shared<effects::TEffectStorage>(limit < 0 ? 0U : static_cast<std::uint32_t>(limit));
             return true;
         }},
        {"TTextStorage",
         [](TGameSessionBase& s) {
             s.m_pTextStorage = std::make_shared<chat::TTextStorage>(s.m_pClock, 10, 9);
             return true;
         }},
        {"TClientChatEntryFactory",
         [](TGameSessionBase& s) {
             s.m_pClientChatEntryFactory = std::make_shared<chat::TClientChatEntryFactory>(s.m_pClock);
             return true;
         }},
        {"TChatChannelStorage",
         [](TGameSessionBase& s) {
             // The storage keeps the factory; the session does not.
             const std::int32_t backlog = s.m_pMetaInfo->maxChatBacklogLength;
             s.m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
                 backlog < 5 ? 5U : static_cast<quint32>(backlog), std::move(s.m_pClientChatEntryFactory),
                 chat::createInterfaceChatSoundService());
             return true;
         }},
        {"TContainerStorage",
         [](TGameSessionBase& s) {
             s.m_pContainerStorage = std::make_shared<container::TContainerStorage>();
             return true;
         }},
        {"TStashStorage",
         [](TGameSessionBase& s) {
             s.m_pStashStorage = std::make_shared<container::TStashStorage>();
             return true;
         }},
        {"TObjectCountStorage",
         [](TGameSessionBase& s) {
             s.m_pObjectCountStorage = std::make_shared<container::TObjectCountStorage>();
             return true;
         }},
        {"TDepotSearchDetailListStorage",
         [](TGameSessionBase& s) {
             s.m_pDepotSearchDetailListStorage = std::make_shared<container::TDepotSearchDetailListStorage>();
             return true;
         }},
        {"TObjectAppearanceInstanceInfoStorage",
         [](TGameSessionBase& s) {
             s.m_pObjectAppearanceInstanceInfoStorage =
                 std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
             return true;
         }},
        {"TCooldownStorage",
         [](TGameSessionBase& s) {
             s.m_pCooldownStorage = std::make_shared<TCooldownStorage>(s.m_pSpellInfoStorage, s.m_pClock);
             return true;
         }},
        {"TUnjustifiedPointsStorage",
         [](TGameSessionBase& s) {
             s.m_pUnjustifiedPointsStorage = std::make_shared<creatures::TUnjustifiedPointsStorage>();
             return true;
         }},
        {"TProgressStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts = std::make_shared<TCharacterConfigurationParts>();
             s.m_pCharacterParts->pProgress =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("xpanalyser"));
             return true;
         }},
        {"TSkillWheelStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pSkillWheel =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("wheelOfDestiny"));
             return true;
         }},
        {"TCyclopediaMapCharacterConfigurationStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pCyclopediaMap =
                 std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
             return true;
         }},
        {"TStatusbarStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pStatusbar = std::make_shared<TStatusbarStorage>();
             return true;
         }},
        {"TActionBarOptions",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pActionBars = std::make_shared<config::TActionBarOptions>();
             return true;
         }},
        {"TSidebarOptions",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pSidebars = std::make_shared<config::TSidebarOptions>();
             return true;
         }},
        {"TQuickLootBlackWhitelistStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pLootLists = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
             return true;
         }},
        {"THuntingSessionStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pHuntingSession =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("huntingsessionanalyser"));
             return true;
         }},
        {"TDamageInputStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pDamageInput =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("damageinputanalyser"));
             return true;
         }},
        {"TImpactStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pImpact =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("impactanalyser"));
             return true;
         }},
        {"TGainWasteStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pGainWaste =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("gainandwaste"));
             return true;
         }},
        {"TItemTrackingStorage",
         [](TGameSessionBase& s) {
             s.m_pCharacterParts->pItemTracking =
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("itemtracking"));
             return true;
         }},
        // The client's item prices and the quest log join when their areas
        // exist; until then stand-ins keep their files.
        {"TCharacterConfigurationManager",
         [](TGameSessionBase& s) {
             if (!s.m_pFileSystemHelper)
                 return false;
             const TCharacterConfigurationParts& parts = *s.m_pCharacterParts;
             s.m_pCharacterConfigurationManager = std::make_shared<config::TCharacterConfigurationManager>(
                 s.m_pFileSystemHelper,
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("itemprices")),
                 parts.pItemTracking,
                 std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("questtracking")),
                 parts.pGainWaste, parts.pImpact, parts.pDamageInput, parts.pProgress, parts.pHuntingSession,
                 parts.pLootLists, parts.pSidebars, parts.pActionBars, parts.pStatusbar, parts.pCyclopediaMap,
                 s.m_pOutfitDialogStorage, parts.pSkillWheel);
             return true;
         }},
        {"TManagedContainerStorage",
         [](TGameSessionBase& s) {
             s.m_pManagedContainerStorage = std::make_shared<quickloot::TManagedContainerStorage>();
             return true;
         }},
        // Delayed sounds (a missile's impact) wait the configured delay, or
        // 100 ms in a client without sound.
        {"TCyclopediaMapStorage",
         [](TGameSessionBase& s) {
             s.m_pCyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
             return true;
         }},
        {"TSoundStorage",
         [](TGameSessionBase& s) {
             const std::int64_t delay = s.m_pSoundController
                                            ? s.m_pSoundController->configuration().settings().distanceAttackImpactDelay
                                            : 100;
             s.m_pSoundStorage = std::make_shared<sound::TSoundStorage>(delay);
             return true;
         }},
        {"TReportingStorage",
         [](TGameSessionBase& s) {
             s.m_pBugReportsAllowedState =
                 std::make_shared<reporting::EBugReportsAllowedState>(reporting::BUGREPORTSALLOWED_NOT_YET_SET);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TGameSessionBase::onPlayerCreatureAddedToCreatureStorage",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, &s,
                              &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TTextStorage::onPlayerCreatureAddedToGameSession",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pTextStorage.get(), &chat::TTextStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pCyclopediaMapStorage.get(),
                              &cyclopedia::TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TCharacterConfigurationManager::onPlayerCreatureLoaded",
         [](TGameSessionBase& s) {
             if (!s.m_pCharacterConfigurationManager)
                 return false;
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pCharacterConfigurationManager.get(),
                              &config::TCharacterConfigurationManager::onPlayerCreatureLoaded);
             return true;
         }},
        // The per-character entries of the previous character go.
        {"TSpellInfoStorage::clearSpellModifications",
         [](TGameSessionBase& s) {
             if (!s.m_pSpellInfoStorage)
                 return false;
             s.m_pSpellInfoStorage->clearSpellModifications();
             return true;
         }},
    };
    makeRows(ESessionRowList::Storages, std::begin(rows), std::end(rows));
}

void TGameSessionBase::createProtocolMessageHandlers()
{
    static const TRow rows[] = {
        {"TCreatureProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pCreatureProtocolMessageHandler = std::make_shared<TCreatureHandler>(
                 s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        {"TWorldmapProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pWorldmapProtocolMessageHandler =
                 std::make_shared<TMapHandler>(s.m_pWorldMapStorage, s.m_pAmbientLightStorage, s.m_pCreatureStorage,
                                               s.m_pEffectStorage, s.m_pAppearanceInstanceFactory, s.m_pClock,
                                               s.m_pWorldMapViewport, s.m_pCreatureProtocolMessageHandler);
             return true;
         }},
        {"TEffectProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pEffectProtocolMessageHandler = std::make_shared<effects::TEffectProtocolMessageHandler>(
                 s.m_pEffectStorage, s.m_pWorldMapStorage, s.m_pAppearanceInstanceFactory, s.m_pClock,
                 s.m_pSoundStorage);
             return true;
         }},
        {"TChatProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(
                 s.m_pEffectStorage, s.m_pTextStorage, s.m_pChatChannelStorage, s.m_pClock, s.m_pClientOptions,
                 s.m_pUrlTools, s.m_pPlayerCreature);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TChatProtocolMessageHandler",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pChatProtocolMessageHandler.get(),
                              &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TChatChannelStorage",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pChatChannelStorage.get(),
                              &chat::TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
        {"TPlayerProtocolMessageHandler",
         [](TGameSessionBase& s) {
             // The client always passes its options; without them the
             // option's default (not allowed) holds.
             const bool allowInspection =
                 s.m_pClientOptions && s.m_pClientOptions->getBoolOption(config::inspectPlayerAllowAllEnabled);
             s.m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(
                 s.m_pPlayerData, s.m_pCreatureStorage, s.m_pCooldownStorage, s.m_pOutfitDialogStorage, s.m_pClock,
                 allowInspection);
             return true;
         }},
        {"TGameProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(
                 s.m_pCreatureMovementSpeedCalculator, s.m_pAppearanceInstanceFactory, s.m_pClock,
                 s.m_pSpellInfoStorage);
             return true;
         }},
        {"TSoundProtocolMessageHandler",
         [](TGameSessionBase& s) {
             if (!s.m_pSoundController)
                 return false;
             s.m_pSoundProtocolMessageHandler =
                 std::make_shared<sound::TSoundProtocolMessageHandler>(s.m_pSoundController);
             return true;
         }},
        {"TPlayerProtocolMessageHandler::worldEntered → worldEntered",
         [](TGameSessionBase& s) {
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
             QObject::connect(s.m_pGameProtocolMessageHandler.get(),
                              &TGameProtocolMessageHandler::settingHintsFromServer, &s,
                              &TGameSessionBase::onSettingHintsFromServerChanged);
             return true;
         }},
        {"TGameProtocolMessageHandler::worldTypeReceived → onWorldTypeReceived",
         [](TGameSessionBase& s) {
             QObject::connect(s.m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::worldTypeReceived,
                              &s, &TGameSessionBase::onWorldTypeReceived);
             return true;
         }},
        {"TContainerProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pContainerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
                 s.m_pContainerStorage, s.m_pStashStorage, s.m_pObjectCountStorage, s.m_pDepotSearchDetailListStorage,
                 s.m_pObjectAppearanceInstanceInfoStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        {"TServerModalDialogProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pServerModalDialogProtocolMessageHandler =
                 std::make_shared<TServerModalDialogProtocolMessageHandler>();
             return true;
         }},
        {"TRuleViolationProtocolMessageHandler",
         [](TGameSessionBase& s) {
             // The context helper is stateless; the game-action phase keeps this one.
             if (!s.m_pGameActionContextHelper)
                 s.m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
             s.m_pRuleViolationProtocolMessageHandler =
                 std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TBugReportProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pBugReportProtocolMessageHandler =
                 std::make_shared<reporting::TBugReportProtocolMessageHandler>(s.m_pBugReportsAllowedState);
             return true;
         }},
        {"TEditTextProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pEditTextProtocolMessageHandler =
                 std::make_shared<TEditTextProtocolMessageHandler>(s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        {"TUnjustifiedPointsProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pUnjustifiedPointsProtocolMessageHandler =
                 std::make_shared<creatures::TUnjustifiedPointsProtocolMessageHandler>(s.m_pUnjustifiedPointsStorage);
             return true;
         }},
        {"TPremiumProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
             return true;
         }},
        {"TTutorialProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pTutorialProtocolMessageHandler = std::make_shared<tutorial::TTutorialProtocolMessageHandler>();
             return true;
         }},
        {"TBlessingsProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pBlessingsProtocolMessageHandler = std::make_shared<TBlessingsProtocolMessageHandler>();
             return true;
         }},
        {"TCyclopediaProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pCyclopediaProtocolMessageHandler =
                 std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(s.m_pCyclopediaMapStorage);
             return true;
         }},
        // The context helper is stateless; the session's own one comes with
        // the game-action handlers, after this list.
        {"TManagedContainersProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pManagedContainersProtocolMessageHandler =
                 std::make_shared<quickloot::TManagedContainersProtocolMessageHandler>(
                     s.m_pManagedContainerStorage, s.m_pCharacterConfigurationManager,
                     std::make_shared<protocol::TGameActionContextHelper>());
             return true;
         }},
        {"TScreenshotProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pScreenshotProtocolMessageHandler = std::make_shared<screenshot::TScreenshotProtocolMessageHandler>();
             return true;
         }},
        {"TGatherAllProtocolMessageHandler",
         [](TGameSessionBase& s) {
             s.m_pGatherAllProtocolMessageHandler = std::make_shared<input::TGatherAllProtocolMessageHandler>(
                 std::make_shared<protocol::TGameActionContextHelper>());
             return true;
         }},
    };
    makeRows(ESessionRowList::ProtocolMessageHandlers, std::begin(rows), std::end(rows));
}

void TGameSessionBase::createRenderProviders()
{
    static const TRow rows[] = {
        {"TRenderVolumeProvider",
         [](TGameSessionBase& s) {
             s.m_pRenderVolumeProvider =
                 std::make_shared<renderer::TRenderVolumeProvider>(s.m_pWorldMapViewport, s.m_pWorldMapStorage);
             return true;
         }},
        // The text storage, the analyser parts and the sound storage join
        // with their areas; until then the updater skips them.
        {"TNextFrameUpdater",
         [](TGameSessionBase& s) {
             s.m_pNextFrameUpdater = std::make_shared<renderer::TNextFrameUpdater>(
                 s.m_pWorldMapStorage, s.m_pEffectStorage, s.m_pTextStorage, s.m_pCooldownStorage,
                 s.m_pAmbientLightStorage, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s.m_pSoundStorage);
             return true;
         }},
        {"TWorldMapRenderProvider",
         [](TGameSessionBase& s) {
             std::shared_ptr<appearances::TAppearanceInstanceTracker> pTracker;
             if (const auto pFactory = s.getAppearanceInstanceFactory())
                 pTracker = pFactory->tracker();
             s.m_pWorldMapRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
                 s.m_pRenderVolumeProvider, s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pAmbientLightStorage,
                 s.m_pEffectStorage, s.m_pClientOptions, pTracker);
             return true;
         }},
        {"TWorldMapPicker",
         [](TGameSessionBase& s) {
             s.m_pWorldMapPicker = std::make_shared<worldmap::TWorldMapPicker>(
                 s.m_pRenderVolumeProvider, s.m_pWorldMapRenderProvider, s.m_pWorldMapStorage);
             return true;
         }},
        {"TNumericalEffectRenderProvider",
         [](TGameSessionBase& s) {
             s.m_pNumericalEffectRenderProvider =
                 std::make_shared<effects::TNumericalEffectRenderProvider>(s.m_pEffectStorage, s.m_pWorldMapStorage);
             return true;
         }},
        {"TCreatureHUDRenderProvider",
         [](TGameSessionBase& s) {
             s.m_pCreatureHUDRenderProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
                 s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pWorldMapViewport, s.m_pWorldMapRenderProvider,
                 s.m_pPlayerData, s.m_pClientOptions);
             return true;
         }},
        {"TTextOverlayRenderProvider",
         [](TGameSessionBase& s) {
             s.m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(s.m_pTextStorage);
             return true;
         }},
        {"TContainerRenderProvider",
         [](TGameSessionBase& s) {
             s.m_pContainerRenderProvider =
                 std::make_shared<container::TContainerRenderProvider>(s.m_pContainerStorage, s.m_pClientOptions);
             return true;
         }},
        {"TBattleListRenderProvider",
         [](TGameSessionBase& s) {
             s.m_pBattleListRenderProvider = std::make_shared<creatures::TBattleListRenderProvider>(
                 s.m_pCreatureStorage, s.m_pWorldMapViewport, s.m_pClientOptions);
             return true;
         }},
    };
    makeRows(ESessionRowList::RenderProviders, std::begin(rows), std::end(rows));
}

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

std::shared_ptr<worldmap::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_pCreatureHUDRenderProvider;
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

void TGameSessionBase::createSoundProviders()
{
    // Only for a session whose client has a sound controller.
    static const TRow rows[] = {
        {"TObjectSoundController",
         [](TGameSessionBase& s) {
             if (!s.m_pSoundController)
                 return false;
             s.m_pObjectSoundController = std::make_shared<sound::TObjectSoundController>(
                 s.m_pWorldMapRenderProvider, s.m_pSoundController->metadata());
             return true;
         }},
        {"TGameSessionSoundProvider",
         [](TGameSessionBase& s) {
             if (!s.m_pSoundController)
                 return false;
             s.m_pSoundProvider = std::make_shared<sound::TGameSessionSoundProvider>(s.m_pSoundStorage);
             return true;
         }},
    };
    makeRows(ESessionRowList::SoundProviders, std::begin(rows), std::end(rows));
}

std::shared_ptr<sound::TSoundStorage> TGameSessionBase::getSoundStorage() const
{
    return m_pSoundStorage;
}

std::shared_ptr<sound::TGameSessionSoundProvider> TGameSessionBase::getSoundProvider() const
{
    return m_pSoundProvider;
}

std::shared_ptr<sound::TObjectSoundController> TGameSessionBase::getObjectSoundController() const
{
    return m_pObjectSoundController;
}

void TGameSessionBase::createGameActionHandlers()
{
    // The chat channels, the VIP list and the quick-loot list are not part
    // of a session yet: the providers read them as empty.
    static const TRow rows[] = {
        {"TGenericChatGameActionProvider",
         [](TGameSessionBase& s) {
             s.m_pGenericChatGameActionProvider = std::make_shared<input::TGenericChatGameActionProvider>(
                 std::make_shared<chat::TOwnPrivateChannelQuery>(s.m_pChatChannelStorage), nullptr);
             return true;
         }},
        {"TPartyGameActionProvider",
         [](TGameSessionBase& s) {
             s.m_pPartyGameActionProvider =
                 std::make_shared<creatures::TPartyGameActionProvider>(s.m_pCreatureStorage, s.m_pPlayerData);
             return true;
         }},
        {"TInspectPlayerGameActionProvider",
         [](TGameSessionBase& s) {
             s.m_pInspectPlayerGameActionProvider = std::make_shared<creatures::TInspectPlayerGameActionProvider>(
                 s.m_pCreatureStorage, s.m_pClientOptions);
             return true;
         }},
        {"TGenericObjectGameActionProvider",
         [](TGameSessionBase& s) {
             std::shared_ptr<input::IQuickLootListQuery> pLootList;
             // The part the character configuration manager loads and saves.
             if (s.m_pCharacterParts && s.m_pCharacterParts->pLootLists)
                 pLootList = std::make_shared<TSessionQuickLootListQuery>(s.m_pCharacterParts->pLootLists);
             s.m_pGenericObjectGameActionProvider = std::make_shared<input::TGenericObjectGameActionProvider>(
                 s.m_pCreatureStorage, s.m_pGenericChatGameActionProvider, s.m_pPartyGameActionProvider,
                 s.m_pInspectPlayerGameActionProvider, pLootList);
             return true;
         }},
        {"TBattleListGameActionProvider",
         [](TGameSessionBase& s) {
             s.m_pBattleListGameActionProvider =
                 std::make_shared<creatures::TBattleListGameActionProvider>(s.m_pGenericObjectGameActionProvider);
             return true;
         }},
        {"TWorldMapGameActionProvider",
         [](TGameSessionBase& s) {
             s.m_pWorldMapGameActionProvider = std::make_shared<worldmap::TWorldMapGameActionProvider>(
                 s.m_pWorldMapPicker, s.m_pGenericObjectGameActionProvider);
             return true;
         }},
        {"TContainerGameActionProvider",
         [](TGameSessionBase& s) {
             // The quick-loot list joins with the quick-loot area, as for the
             // generic object provider.
             s.m_pContainerGameActionProvider = std::make_shared<container::TContainerGameActionProvider>(
                 s.m_pContainerStorage, s.m_pStashStorage, s.m_pDepotSearchDetailListStorage, nullptr,
                 s.m_pGenericObjectGameActionProvider, s.m_pAppearancesManager);
             return true;
         }},
        {"TChatGameActionProvider",
         [](TGameSessionBase& s) {
             s.m_pChatGameActionProvider = std::make_shared<chat::TChatGameActionProvider>(
                 s.m_pChatChannelStorage, s.m_pGenericChatGameActionProvider, s.m_pClientOptions);
             return true;
         }},
        {"TGameActionContextHelper",
         [](TGameSessionBase& s) {
             // The rule-violation handler of the earlier phase made it already.
             if (!s.m_pGameActionContextHelper)
                 s.m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
             return true;
         }},
        {"TGenericGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pGenericGameActionHandler = std::make_shared<input::TGenericGameActionHandler>(
                 std::make_shared<TFreeContainerIdSource>(s.m_pContainerStorage), s.m_pGameActionContextHelper,
                 s.m_pClientOptions, s.m_pFileSystemHelper);
             return true;
         }},
        {"TCreaturesGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
                 s.m_pCreatureStorage, s.m_pClipboardHelper, s.m_pWorldMapRenderProvider, s.m_pClientOptions);
             return true;
         }},
        {"TPlayerGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pPlayerGameActionHandler =
                 std::make_shared<TPlayerGameActionHandler>(s.m_pCreatureStorage, s.m_pPlayerData);
             return true;
         }},
        {"TContainerGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pContainerGameActionHandler = std::make_shared<container::TContainerGameActionHandler>(
                 s.m_pClientOptions, s.m_pContainerStorage, s.m_pObjectAppearanceInstanceInfoStorage,
                 s.m_pGameActionContextHelper, s.m_pAppearancesManager);
             return true;
         }},
        {"TWorldMapGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pWorldMapGameActionHandler =
                 std::make_shared<worldmap::TWorldMapGameActionHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TUseWithGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pUseWithGameActionHandler =
                 std::make_shared<input::TUseWithGameActionHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TChatGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pChatGameActionHandler = std::make_shared<chat::TChatGameActionHandler>(
                 s.m_pChatChannelStorage, s.m_pTextStorage, s.m_pClientOptions, s.m_pClock);
             return true;
         }},
        {"TPlayerTradeGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pPlayerTradeGameActionHandler = std::make_shared<trade::TPlayerTradeGameActionHandler>(
                 s.m_pCreatureStorage, s.m_pGameActionContextHelper);
             return true;
         }},
        {"TBattleListGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pBattleListGameActionHandler = std::make_shared<creatures::TBattleListGameActionHandler>(
                 s.m_pCharacterConfigurationManager ? s.m_pCharacterConfigurationManager->sidebarOptions() : nullptr,
                 s.m_pCreatureStorage, s.m_pBattleListRenderProvider);
             return true;
         }},
        {"TQuickLootGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pQuickLootGameActionHandler = std::make_shared<quickloot::TQuickLootGameActionHandler>(
                 s.m_pManagedContainersProtocolMessageHandler,
                 s.m_pCharacterConfigurationManager
                     ? s.m_pCharacterConfigurationManager->quickLootBlackWhitelistStorage()
                     : nullptr,
                 s.m_pClientOptions);
             return true;
         }},
        {"TGatherAllGameActionHandler",
         [](TGameSessionBase& s) {
             s.m_pGatherAllGameActionHandler =
                 std::make_shared<input::TGatherAllGameActionHandler>(s.m_pGatherAllProtocolMessageHandler);
             return true;
         }},
    };
    makeRows(ESessionRowList::GameActionHandlers, std::begin(rows), std::end(rows));
}

void TGameSessionBase::connectSignals()
{
    using S = TGameSessionBase;
    using C = TCreatureHandler;
    using M = TMapHandler;
    constexpr auto mapHandler = &S::m_pWorldmapProtocolMessageHandler;
    using P = TPremiumProtocolMessageHandler;
    constexpr auto creatureHandler = &S::m_pCreatureProtocolMessageHandler;
    constexpr auto premiumHandler = &S::m_pPremiumProtocolMessageHandler;
    using Pl = TPlayerProtocolMessageHandler;
    constexpr auto playerHandler = &S::m_pPlayerProtocolMessageHandler;
    using G = TGameProtocolMessageHandler;
    constexpr auto gameHandler = &S::m_pGameProtocolMessageHandler;
    using D = TServerModalDialogProtocolMessageHandler;
    constexpr auto dialogHandler = &S::m_pServerModalDialogProtocolMessageHandler;
    using B = TBlessingsProtocolMessageHandler;
    using Tu = tutorial::TTutorialProtocolMessageHandler;
    constexpr auto tutorialHandler = &S::m_pTutorialProtocolMessageHandler;
    constexpr auto blessingsHandler = &S::m_pBlessingsProtocolMessageHandler;
    using Sh = screenshot::TScreenshotProtocolMessageHandler;
    constexpr auto screenshotHandler = &S::m_pScreenshotProtocolMessageHandler;
    using Et = TEditTextProtocolMessageHandler;
    constexpr auto editTextHandler = &S::m_pEditTextProtocolMessageHandler;
    using Br = reporting::TBugReportProtocolMessageHandler;
    constexpr auto bugReportHandler = &S::m_pBugReportProtocolMessageHandler;
    using Rv = reporting::TRuleViolationProtocolMessageHandler;
    constexpr auto ruleViolationHandler = &S::m_pRuleViolationProtocolMessageHandler;
    using E = effects::TEffectProtocolMessageHandler;
    constexpr auto effectHandler = &S::m_pEffectProtocolMessageHandler;
    using Ch = chat::TChatProtocolMessageHandler;
    constexpr auto chatHandler = &S::m_pChatProtocolMessageHandler;
    using Co = container::TContainerProtocolMessageHandler;
    constexpr auto containerHandler = &S::m_pContainerProtocolMessageHandler;
    static const TRow rows[] = {
        {"receivedPlayerDataCurrentMessage → TGameSessionBase::onMessageAtEndOfLoginRampUpReceived (one-shot)",
         [](TGameSessionBase& s) {
             s.m_LoginRampUpConnection =
                 QObject::connect(s.m_pProtocolMessageQueue.get(), &TQueue::receivedPlayerDataCurrentMessage, &s,
                                  &S::onMessageAtEndOfLoginRampUpReceived);
             return true;
         }},
        {"receivedGraphicalEffectsMessage → TEffectProtocolMessageHandler::handleGraphicalEffectsMessage",
         &S::connectFromQueue<&TQueue::receivedGraphicalEffectsMessage, effectHandler,
                              &E::handleGraphicalEffectsMessage>},
        {"receivedRemoveGraphicalEffectMessage → TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage",
         &S::connectFromQueue<&TQueue::receivedRemoveGraphicalEffectMessage, effectHandler,
                              &E::handleRemoveGraphicalEffectMessage>},
        {"receivedTalkMessage → TChatProtocolMessageHandler::handleTalkMessage",
         &S::connectFromQueue<&TQueue::receivedTalkMessage, chatHandler, &Ch::handleTalkMessage>},
        {"receivedMessageMessage → TChatProtocolMessageHandler::handleMessageMessage",
         &S::connectFromQueue<&TQueue::receivedMessageMessage, chatHandler, &Ch::handleMessageMessage>},
        {"receivedOpenChannelMessage → TChatProtocolMessageHandler::handleOpenChannelMessage",
         &S::connectFromQueue<&TQueue::receivedOpenChannelMessage, chatHandler, &Ch::handleOpenChannelMessage>},
        {"receivedOpenOwnChannelMessage → TChatProtocolMessageHandler::handleOpenOwnChannelMessage",
         &S::connectFromQueue<&TQueue::receivedOpenOwnChannelMessage, chatHandler, &Ch::handleOpenOwnChannelMessage>},
        {"receivedCloseChannelMessage → TChatProtocolMessageHandler::handleCloseChannelMessage",
         &S::connectFromQueue<&TQueue::receivedCloseChannelMessage, chatHandler, &Ch::handleCloseChannelMessage>},
        {"receivedChannelsMessage → TChatProtocolMessageHandler::handleChannelsMessage",
         &S::connectFromQueue<&TQueue::receivedChannelsMessage, chatHandler, &Ch::handleChannelsMessage>},
        {"receivedPrivateChannelMessage → TChatProtocolMessageHandler::handlePrivateChannelMessage",
         &S::connectFromQueue<&TQueue::receivedPrivateChannelMessage, chatHandler, &Ch::handlePrivateChannelMessage>},
        {"receivedChannelEventMessage → TChatProtocolMessageHandler::handleChannelEventMessage",
         &S::connectFromQueue<&TQueue::receivedChannelEventMessage, chatHandler, &Ch::handleChannelEventMessage>},
        {"receivedCreateOnMapMessage → TWorldmapProtocolMessageHandler::handleCreateOnMapMessage",
         &S::connectFromQueue<&TQueue::receivedCreateOnMapMessage, mapHandler, &M::handleCreateOnMapMessage>},
        {"receivedChangeOnMapMessage → TWorldmapProtocolMessageHandler::handleChangeOnMapMessage",
         &S::connectFromQueue<&TQueue::receivedChangeOnMapMessage, mapHandler, &M::handleChangeOnMapMessage>},
        {"receivedDeleteOnMapMessage → TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage",
         &S::connectFromQueue<&TQueue::receivedDeleteOnMapMessage, mapHandler, &M::handleDeleteOnMapMessage>},
        {"receivedFullMapMessage → TWorldmapProtocolMessageHandler::handleFullMapMessage",
         &S::connectFromQueue<&TQueue::receivedFullMapMessage, mapHandler, &M::handleFullMapMessage>},
        {"receivedLeftColumnMessage → TWorldmapProtocolMessageHandler::handleLeftColumnMessage",
         &S::connectFromQueue<&TQueue::receivedLeftColumnMessage, mapHandler, &M::handleLeftColumnMessage>},
        {"receivedRightColumnMessage → TWorldmapProtocolMessageHandler::handleRightColumnMessage",
         &S::connectFromQueue<&TQueue::receivedRightColumnMessage, mapHandler, &M::handleRightColumnMessage>},
        {"receivedTopRowMessage → TWorldmapProtocolMessageHandler::handleTopRowMessage",
         &S::connectFromQueue<&TQueue::receivedTopRowMessage, mapHandler, &M::handleTopRowMessage>},
        {"receivedBottomRowMessage → TWorldmapProtocolMessageHandler::handleBottomRowMessage",
         &S::connectFromQueue<&TQueue::receivedBottomRowMessage, mapHandler, &M::handleBottomRowMessage>},
        {"receivedTopFloorMessage → TWorldmapProtocolMessageHandler::handleTopFloorMessage",
         &S::connectFromQueue<&TQueue::receivedTopFloorMessage, mapHandler, &M::handleTopFloorMessage>},
        {"receivedBottomFloorMessage → TWorldmapProtocolMessageHandler::handleBottomFloorMessage",
         &S::connectFromQueue<&TQueue::receivedBottomFloorMessage, mapHandler, &M::handleBottomFloorMessage>},
        {"receivedFieldDataMessage → TWorldmapProtocolMessageHandler::handleFieldDataMessage",
         &S::connectFromQueue<&TQueue::receivedFieldDataMessage, mapHandler, &M::handleFieldDataMessage>},
        {"receivedAmbientLightMessage → TWorldmapProtocolMessageHandler::handleAmbientLightMessage",
         &S::connectFromQueue<&TQueue::receivedAmbientLightMessage, mapHandler, &M::handleAmbientLightMessage>},
        {"receivedOrvanTimeMessage → TWorldmapProtocolMessageHandler::handleOrvanTimeMessage",
         &S::connectFromQueue<&TQueue::receivedOrvanTimeMessage, mapHandler, &M::handleOrvanTimeMessage>},
        // The creature handler receives in ordinary virtual functions, one
        // shared name for every kind that carries a creature record.
        {"receivedMoveCreatureMessage → TCreatureProtocolMessageHandler::handleMoveCreatureMessage",
         &S::connectFromQueue<&TQueue::receivedMoveCreatureMessage, creatureHandler, &C::handleMoveCreatureMessage>},
        {"receivedLoginSuccessMessage → TCreatureProtocolMessageHandler::setPlayerIdFromLoginSuccess",
         &S::connectFromQueue<&TQueue::receivedLoginSuccessMessage, creatureHandler, &C::setPlayerIdFromLoginSuccess>},
        {"receivedSessionDumpStartMessage → TCreatureProtocolMessageHandler::setPlayerIdFromSessionDumpStart",
         &S::connectFromQueue<&TQueue::receivedSessionDumpStartMessage, creatureHandler,
                              &C::setPlayerIdFromSessionDumpStart>},
        {"receivedCreatureUpdateMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureUpdateMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureUpdate>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureOutfitMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureOutfitMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureOutfit>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureHealthMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureHealthMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureHealth>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureSpeedMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureSpeedMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureSpeed>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureSkullMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureSkullMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureSkull>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreaturePartyMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreaturePartyMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureParty>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedInspectionStateMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedInspectionStateMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageInspectionState>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureUnpassMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureUnpassMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureUnpass>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureMarksMessage → TCreatureProtocolMessageHandler::handleCreatureMarksMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureMarksMessage, creatureHandler, &C::handleCreatureMarksMessage>},
        {"receivedCreatureDataMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureDataMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureData>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedCreatureLightMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureLightMessage, creatureHandler,
                              static_cast<TCreatureSlot<pp::GameserverMessageCreatureLight>>(
                                  &C::handleCreatureDataMessage)>},
        {"receivedClearTargetMessage → TCreatureProtocolMessageHandler::handleClearTargetMessage",
         &S::connectFromQueue<&TQueue::receivedClearTargetMessage, creatureHandler, &C::handleClearTargetMessage>},
        // The player handler receives in ordinary virtual functions.
        {"receivedUnjustifiedPointsMessage → TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints",
         &S::connectFromQueue<&TQueue::receivedUnjustifiedPointsMessage, &S::m_pUnjustifiedPointsProtocolMessageHandler,
                              &creatures::TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints>},
        {"receivedPvpSituationsMessage → TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations",
         &S::connectFromQueue<&TQueue::receivedPvpSituationsMessage, &S::m_pUnjustifiedPointsProtocolMessageHandler,
                              &creatures::TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations>},
        {"receivedPlayerDataBasicMessage → TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage",
         &S::connectFromQueue<&TQueue::receivedPlayerDataBasicMessage, playerHandler,
                              &Pl::handlePlayerDataBasicMessage>},
        {"receivedPlayerDataCurrentMessage → TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage",
         &S::connectFromQueue<&TQueue::receivedPlayerDataCurrentMessage, playerHandler,
                              &Pl::handlePlayerDataCurrentMessage>},
        {"receivedPlayerSkillsMessage → TPlayerProtocolMessageHandler::handlePlayerSkillsMessage",
         &S::connectFromQueue<&TQueue::receivedPlayerSkillsMessage, playerHandler, &Pl::handlePlayerSkillsMessage>},
        {"receivedPlayerStateMessage → TPlayerProtocolMessageHandler::handlePlayerStateMessage",
         &S::connectFromQueue<&TQueue::receivedPlayerStateMessage, playerHandler, &Pl::handlePlayerStateMessage>},
        {"receivedCreatureSpeedMessage → TPlayerProtocolMessageHandler::handleCreatureSpeedMessage",
         &S::connectFromQueue<&TQueue::receivedCreatureSpeedMessage, playerHandler, &Pl::handleCreatureSpeedMessage>},
        {"receivedSnapBackMessage → TPlayerProtocolMessageHandler::handleSnapBackMessage",
         &S::connectFromQueue<&TQueue::receivedSnapBackMessage, playerHandler, &Pl::handleSnapBackMessage>},
        {"receivedStopMessage → TPlayerProtocolMessageHandler::handleStopMessage",
         &S::connectFromQueue<&TQueue::receivedStopMessage, playerHandler, &Pl::handleStopMessage>},
        {"receivedSetTacticsMessage → TPlayerProtocolMessageHandler::handleSetTacticsMessage",
         &S::connectFromQueue<&TQueue::receivedSetTacticsMessage, playerHandler, &Pl::handleSetTacticsMessage>},
        {"receivedOutfitMessage → TPlayerProtocolMessageHandler::handleOutfitMessage",
         &S::connectFromQueue<&TQueue::receivedOutfitMessage, playerHandler, &Pl::handleOutfitMessage>},
        {"receivedConfigureCreaturePodiumMessage → TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage",
         &S::connectFromQueue<&TQueue::receivedConfigureCreaturePodiumMessage, playerHandler,
                              &Pl::handleConfigureCreaturePodiumMessage>},
        {"receivedSpellDelayMessage → TPlayerProtocolMessageHandler::handleSpellDelayMessage",
         &S::connectFromQueue<&TQueue::receivedSpellDelayMessage, playerHandler, &Pl::handleSpellDelayMessage>},
        {"receivedSpellGroupDelayMessage → TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage",
         &S::connectFromQueue<&TQueue::receivedSpellGroupDelayMessage, playerHandler,
                              &Pl::handleSpellGroupDelayMessage>},
        {"receivedMultiUseDelayMessage → TPlayerProtocolMessageHandler::handleMultiUseDelayMessage",
         &S::connectFromQueue<&TQueue::receivedMultiUseDelayMessage, playerHandler, &Pl::handleMultiUseDelayMessage>},
        {"receivedBlessingsMessage → TPlayerProtocolMessageHandler::handleBlessingsMessage",
         &S::connectFromQueue<&TQueue::receivedBlessingsMessage, playerHandler, &Pl::handleBlessingsMessage>},
        {"receivedSwitchPresetMessage → TPlayerProtocolMessageHandler::handleSwitchPresetMessage",
         &S::connectFromQueue<&TQueue::receivedSwitchPresetMessage, playerHandler, &Pl::handleSwitchPresetMessage>},
        {"receivedLoginSuccessMessage → TPlayerProtocolMessageHandler::handleLoginSuccessMessage",
         &S::connectFromQueue<&TQueue::receivedLoginSuccessMessage, playerHandler, &Pl::handleLoginSuccessMessage>},
        {"receivedResourceBalanceMessage → TPlayerProtocolMessageHandler::handleResourceBalanceMessage",
         &S::connectFromQueue<&TQueue::receivedResourceBalanceMessage, playerHandler,
                              &Pl::handleResourceBalanceMessage>},
        {"receivedHirelingNameChangeMessage → TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage",
         &S::connectFromQueue<&TQueue::receivedHirelingNameChangeMessage, playerHandler,
                              &Pl::handleHirelingNameChangeMessage>},
        {"receivedPassiveAbilityDataMessage → TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage",
         &S::connectFromQueue<&TQueue::receivedPassiveAbilityDataMessage, playerHandler,
                              &Pl::handlePassiveAbilityDataMessage>},
        // The own character's movement requests go out in every session
        // kind, a replay's included.
        {"TPlayerProtocolMessageHandler::sendGoNorth → TProtocolMessageQueue::sendGoNorth",
         &S::connectToQueue<playerHandler, &Pl::sendGoNorth, &TQueue::sendGoNorth>},
        {"TPlayerProtocolMessageHandler::sendGoEast → TProtocolMessageQueue::sendGoEast",
         &S::connectToQueue<playerHandler, &Pl::sendGoEast, &TQueue::sendGoEast>},
        {"TPlayerProtocolMessageHandler::sendGoSouth → TProtocolMessageQueue::sendGoSouth",
         &S::connectToQueue<playerHandler, &Pl::sendGoSouth, &TQueue::sendGoSouth>},
        {"TPlayerProtocolMessageHandler::sendGoWest → TProtocolMessageQueue::sendGoWest",
         &S::connectToQueue<playerHandler, &Pl::sendGoWest, &TQueue::sendGoWest>},
        {"TPlayerProtocolMessageHandler::sendStop → TProtocolMessageQueue::sendStop",
         &S::connectToQueue<playerHandler, &Pl::sendStop, &TQueue::sendStop>},
        {"TPlayerProtocolMessageHandler::sendCancel → TProtocolMessageQueue::sendCancel",
         &S::connectToQueue<playerHandler, &Pl::sendCancel, &TQueue::sendCancel>},
        {"TPlayerProtocolMessageHandler::sendGoNorthEast → TProtocolMessageQueue::sendGoNorthEast",
         &S::connectToQueue<playerHandler, &Pl::sendGoNorthEast, &TQueue::sendGoNorthEast>},
        {"TPlayerProtocolMessageHandler::sendGoSouthEast → TProtocolMessageQueue::sendGoSouthEast",
         &S::connectToQueue<playerHandler, &Pl::sendGoSouthEast, &TQueue::sendGoSouthEast>},
        {"TPlayerProtocolMessageHandler::sendGoSouthWest → TProtocolMessageQueue::sendGoSouthWest",
         &S::connectToQueue<playerHandler, &Pl::sendGoSouthWest, &TQueue::sendGoSouthWest>},
        {"TPlayerProtocolMessageHandler::sendGoNorthWest → TProtocolMessageQueue::sendGoNorthWest",
         &S::connectToQueue<playerHandler, &Pl::sendGoNorthWest, &TQueue::sendGoNorthWest>},
        {"TPlayerProtocolMessageHandler::sendGoPath → TProtocolMessageQueue::sendGoPath",
         &S::connectToQueue<playerHandler, &Pl::sendGoPath, &TQueue::sendGoPath>},
        {"TPlayerProtocolMessageHandler::sendRotateNorth → TProtocolMessageQueue::sendRotateNorth",
         &S::connectToQueue<playerHandler, &Pl::sendRotateNorth, &TQueue::sendRotateNorth>},
        {"TPlayerProtocolMessageHandler::sendRotateEast → TProtocolMessageQueue::sendRotateEast",
         &S::connectToQueue<playerHandler, &Pl::sendRotateEast, &TQueue::sendRotateEast>},
        {"TPlayerProtocolMessageHandler::sendRotateSouth → TProtocolMessageQueue::sendRotateSouth",
         &S::connectToQueue<playerHandler, &Pl::sendRotateSouth, &TQueue::sendRotateSouth>},
        {"TPlayerProtocolMessageHandler::sendRotateWest → TProtocolMessageQueue::sendRotateWest",
         &S::connectToQueue<playerHandler, &Pl::sendRotateWest, &TQueue::sendRotateWest>},
        {"receivedLoginSuccessMessage → TGameProtocolMessageHandler::handleLoginSuccessMessage",
         &S::connectFromQueue<&TQueue::receivedLoginSuccessMessage, gameHandler, &G::handleLoginSuccessMessage>},
        {"receivedSessionEndInformationMessage → TGameProtocolMessageHandler::handleSessionEndInformationMessage",
         &S::connectFromQueue<&TQueue::receivedSessionEndInformationMessage, gameHandler,
                              &G::handleSessionEndInformationMessage>},
        {"receivedSessionDumpStartMessage → TGameProtocolMessageHandler::handleSessionDumpStartMessage",
         &S::connectFromQueue<&TQueue::receivedSessionDumpStartMessage, gameHandler,
                              &G::handleSessionDumpStartMessage>},
        {"receivedInspectionListMessage → TGameProtocolMessageHandler::handleInspectionListMessage",
         &S::connectFromQueue<&TQueue::receivedInspectionListMessage, gameHandler, &G::handleInspectionListMessage>},
        {"receivedSpellDataModificationMessage → TGameProtocolMessageHandler::handleSpellDataModificationMessage",
         &S::connectFromQueue<&TQueue::receivedSpellDataModificationMessage, gameHandler,
                              &G::handleSpellDataModificationMessage>},
        {"receivedOutfitMemorialMessage → TGameProtocolMessageHandler::handleOutfitMemorialMessage",
         &S::connectFromQueue<&TQueue::receivedOutfitMemorialMessage, gameHandler, &G::handleOutfitMemorialMessage>},
        {"receivedSetInventoryMessage → TContainerProtocolMessageHandler::handleSetInventoryMessage",
         &S::connectFromQueue<&TQueue::receivedSetInventoryMessage, containerHandler, &Co::handleSetInventoryMessage>},
        {"receivedDeleteInventoryMessage → TContainerProtocolMessageHandler::handleDeleteInventoryMessage",
         &S::connectFromQueue<&TQueue::receivedDeleteInventoryMessage, containerHandler,
                              &Co::handleDeleteInventoryMessage>},
        {"receivedPlayerInventoryMessage → TContainerProtocolMessageHandler::handlePlayerInventoryMessage",
         &S::connectFromQueue<&TQueue::receivedPlayerInventoryMessage, containerHandler,
                              &Co::handlePlayerInventoryMessage>},
        {"receivedContainerMessage → TContainerProtocolMessageHandler::handleContainerMessage",
         &S::connectFromQueue<&TQueue::receivedContainerMessage, containerHandler, &Co::handleContainerMessage>},
        {"receivedCloseContainerMessage → TContainerProtocolMessageHandler::handleCloseContainerMessage",
         &S::connectFromQueue<&TQueue::receivedCloseContainerMessage, containerHandler,
                              &Co::handleCloseContainerMessage>},
        {"receivedChangeInContainerMessage → TContainerProtocolMessageHandler::handleChangeInContainerMessage",
         &S::connectFromQueue<&TQueue::receivedChangeInContainerMessage, containerHandler,
                              &Co::handleChangeInContainerMessage>},
        {"receivedDeleteInContainerMessage → TContainerProtocolMessageHandler::handleDeleteInContainerMessage",
         &S::connectFromQueue<&TQueue::receivedDeleteInContainerMessage, containerHandler,
                              &Co::handleDeleteInContainerMessage>},
        {"receivedCreateInContainerMessage → TContainerProtocolMessageHandler::handleCreateInContainerMessage",
         &S::connectFromQueue<&TQueue::receivedCreateInContainerMessage, containerHandler,
                              &Co::handleCreateInContainerMessage>},
        {"receivedObjectInfoMessage → TContainerProtocolMessageHandler::handleObjectInfoMessage",
         &S::connectFromQueue<&TQueue::receivedObjectInfoMessage, containerHandler, &Co::handleObjectInfoMessage>},
        {"receivedStashMessage → TContainerProtocolMessageHandler::handleStashMessage",
         &S::connectFromQueue<&TQueue::receivedStashMessage, containerHandler, &Co::handleStashMessage>},
        {"receivedShowMessageDialogMessage → TContainerProtocolMessageHandler::handleShowMessageDialogMessage",
         &S::connectFromQueue<&TQueue::receivedShowMessageDialogMessage, containerHandler,
                              &Co::handleShowMessageDialogMessage>},
        {"receivedSpecialContainersAvailableMessage → "
         "TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage",
         &S::connectFromQueue<&TQueue::receivedSpecialContainersAvailableMessage, containerHandler,
                              &Co::handleSpecialContainersAvailableMessage>},
        {"receivedDepotSearchResultMessage → TContainerProtocolMessageHandler::handleDepotSearchResultMessage",
         &S::connectFromQueue<&TQueue::receivedDepotSearchResultMessage, containerHandler,
                              &Co::handleDepotSearchResultMessage>},
        {"receivedDepotSearchDetailListMessage → "
         "TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage",
         &S::connectFromQueue<&TQueue::receivedDepotSearchDetailListMessage, containerHandler,
                              &Co::handleDepotSearchDetailListMessage>},
        {"receivedCloseDepotSearchMessage → TContainerProtocolMessageHandler::handleCloseDepotSearchMessage",
         &S::connectFromQueue<&TQueue::receivedCloseDepotSearchMessage, containerHandler,
                              &Co::handleCloseDepotSearchMessage>},
        {"receivedShowModalDialogMessage → TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage",
         &S::connectFromQueue<&TQueue::receivedShowModalDialogMessage, dialogHandler,
                              &D::handleShowModalDialogMessage>},
        {"receivedMessageMessage → TRuleViolationProtocolMessageHandler::handleMessageMessage",
         &S::connectFromQueue<&TQueue::receivedMessageMessage, ruleViolationHandler, &Rv::handleMessageMessage>},
        {"receivedTextForReportMessage → TRuleViolationProtocolMessageHandler::handleTextForReportMessage",
         &S::connectFromQueue<&TQueue::receivedTextForReportMessage, ruleViolationHandler,
                              &Rv::handleTextForReportMessage>},
        {"receivedEditTextMessage → TEditTextProtocolMessageHandler::handleEditTextMessage",
         &S::connectFromQueue<&TQueue::receivedEditTextMessage, editTextHandler, &Et::handleEditTextMessage>},
        {"receivedEditListMessage → TEditTextProtocolMessageHandler::handleEditListMessage",
         &S::connectFromQueue<&TQueue::receivedEditListMessage, editTextHandler, &Et::handleEditListMessage>},
        {"receivedEditGuildMessageMessage → TEditTextProtocolMessageHandler::handleEditGuildMessageMessage",
         &S::connectFromQueue<&TQueue::receivedEditGuildMessageMessage, editTextHandler,
                              &Et::handleEditGuildMessageMessage>},
        {"receivedPlayerDataBasicMessage → TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage",
         &S::connectFromQueue<&TQueue::receivedPlayerDataBasicMessage, premiumHandler,
                              &P::handlePlayerDataBasicMessage>},
        {"receivedPremiumTriggerMessage → TPremiumProtocolMessageHandler::handlePremiumTriggerMessage",
         &S::connectFromQueue<&TQueue::receivedPremiumTriggerMessage, premiumHandler, &P::handlePremiumTriggerMessage>},
        {"receivedTutorialHintMessage → TTutorialProtocolMessageHandler::handleTutorialHintMessage",
         &S::connectFromQueue<&TQueue::receivedTutorialHintMessage, tutorialHandler, &Tu::handleTutorialHintMessage>},
        {"receivedBlessingsDialogMessage → TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage",
         &S::connectFromQueue<&TQueue::receivedBlessingsDialogMessage, blessingsHandler,
                              &B::handleBlessingsDialogMessage>},
        // Before the minimap's handler, which connects when the client hands
        // over its minimap.
        {"receivedCyclopediaMapDataMessage → TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage",
         &S::connectFromQueue<&TQueue::receivedCyclopediaMapDataMessage, &S::m_pCyclopediaProtocolMessageHandler,
                              &cyclopedia::TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage>},
        {"receivedUpdateManagedContainersMessage → "
         "TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage",
         &S::connectFromQueue<
             &TQueue::receivedUpdateManagedContainersMessage, &S::m_pManagedContainersProtocolMessageHandler,
             &quickloot::TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage>},
        {"receivedScreenshotEventMessage → TScreenshotProtocolMessageHandler::handleScreenshotEventMessage",
         &S::connectFromQueue<&TQueue::receivedScreenshotEventMessage, screenshotHandler,
                              &Sh::handleScreenshotEventMessage>},
        {"receivedSoundTriggerMessage → TSoundProtocolMessageHandler::handleSoundTriggerMessage",
         [](TGameSessionBase& s) {
             if (!s.m_pSoundProtocolMessageHandler)
                 return false;
             QObject::connect(s.m_pProtocolMessageQueue.get(), &TQueue::receivedSoundTriggerMessage,
                              s.m_pSoundProtocolMessageHandler.get(),
                              &sound::TSoundProtocolMessageHandler::handleSoundTriggerMessage);
             return true;
         }},
        {"receivedBugReportsAllowedMessage → TBugReportProtocolMessageHandler::handleBugReportsAllowedMessage",
         &S::connectFromQueue<&TQueue::receivedBugReportsAllowedMessage, bugReportHandler,
                              &Br::handleBugReportsAllowedMessage>},
    };
    makeRows(ESessionRowList::SignalConnections, std::begin(rows), std::end(rows));
}

void TGameSessionBase::connectGameActionRouting()
{
    static const TRow rows[] = {
        {"publishGameActionInternal → TCreaturesGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pCreaturesGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TPlayerGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pPlayerGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TGenericGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pGenericGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TContainerGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pContainerGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TWorldMapGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pWorldMapGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TUseWithGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pUseWithGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TChatGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pChatGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TPlayerTradeGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pPlayerTradeGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TBattleListGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pBattleListGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TQuickLootGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pQuickLootGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TProtocolMessageQueue::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pProtocolMessageQueue.get());
             return true;
         }},
        {"publishGameActionInternal → TGatherAllGameActionHandler::handleGameAction",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pGatherAllGameActionHandler.get());
             return true;
         }},
        {"TGenericGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pGenericGameActionHandler.get());
             return true;
         }},
        {"TUseWithGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pUseWithGameActionHandler.get());
             return true;
         }},
        {"TPlayerGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerGameActionHandler.get());
             return true;
         }},
        {"TCreaturesGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pCreaturesGameActionHandler.get());
             return true;
         }},
        {"TPlayerTradeGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerTradeGameActionHandler.get());
             return true;
         }},
        {"TPlayerProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerProtocolMessageHandler.get());
             return true;
         }},
        {"TTutorialProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pTutorialProtocolMessageHandler.get());
             return true;
         }},
        {"TChatGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pChatGameActionHandler.get());
             return true;
         }},
        {"TBattleListGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pBattleListGameActionHandler.get());
             return true;
         }},
        {"TCharacterConfigurationManager::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             if (!s.m_pCharacterConfigurationManager)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pCharacterConfigurationManager.get());
             return true;
         }},
        {"TQuickLootGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pQuickLootGameActionHandler.get());
             return true;
         }},
        {"TScreenshotProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pScreenshotProtocolMessageHandler.get());
             return true;
         }},
        {"TPlayerData::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerData.get());
             return true;
         }},
        {"TContainerGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pContainerGameActionHandler.get());
             return true;
         }},
        {"TRuleViolationProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pRuleViolationProtocolMessageHandler.get());
             return true;
         }},
        {"TChatProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pChatProtocolMessageHandler.get());
             return true;
         }},
        {"TWorldmapProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pWorldmapProtocolMessageHandler.get());
             return true;
         }},
        {"TBattleListRenderProvider::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pBattleListRenderProvider.get());
             return true;
         }},
        {"TEffectStorage::publishGameAction → handleGameActionInternal",
         [](TGameSessionBase& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pEffectStorage.get());
             return true;
         }},
    };
    makeRows(ESessionRowList::GameActionRouting, std::begin(rows), std::end(rows));
}

} // namespace orvan::game
