/*
 * Builds a game session's objects and wires them together in separate steps. The make functions
 * fill the pointers of a shared TSessionParts, the connect functions join signals, handlers and
 * the message queue, and the route and publish functions attach game action receivers and
 * publishers to the router. A step reads what earlier steps stored, so storages come before the
 * handlers and render providers that take them, and objects exist before they are connected. Much
 * of the work sits in static tables of labelled rows run through TSessionRowLog. TSessionParts
 * holds shared pointers, while connections receive raw ones.
 */
#include "game/gamesessionparts.h"

#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntinganalyser.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "animation/creaturemovementspeedcalculator.h"
#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/clientoptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vipprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "game/battlelistgameactionhandler.h"
#include "game/battlelistrenderprovider.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/statusbarsettingsstorage.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "input/gatherallgameactionhandler.h"
#include "input/genericchatgameactionprovider.h"
#include "instances/appearanceinstancetracker.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "renderer/numericaleffectrenderprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/effectprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

namespace orvan::game {

namespace pp = ::orvan::protobuf::protocol;

// The parts the storage phase makes before their manager takes them. The
// skill wheel's comes from its area above through a factory; without one a
// placeholder keeps that part's file unchanged.
struct TCharacterConfigurationParts
{
    // Needed twice: the hunting analysers receive it as one of their services, and the
    // configuration manager receives the same object. It therefore has to exist before
    // makeHuntingAnalysers runs.
    std::shared_ptr<cyclopedia::TProgressStorage> pProgress;
    // Held by its base type because it may be either the factory's product or a placeholder, and
    // the manager takes both the same way.
    std::shared_ptr<config::ICharacterConfigurationBase> pSkillWheel;
    // This storage and the status bar, action bar and sidebar parts below are made in
    // makeCharacterStorages and passed on to the configuration manager. They have no fallback,
    // since their rows create them unconditionally.
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMap;
    std::shared_ptr<TStatusbarStorage> pStatusbar;
    std::shared_ptr<config::TActionBarOptions> pActionBars;
    std::shared_ptr<config::TSidebarOptions> pSidebars;
    // Also handed out by characterLootLists, so code outside the manager works on the very lists
    // that the manager holds.
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists;
    // The hunting analysers, as their area's table makes them.
    std::vector<std::shared_ptr<config::ICharacterConfigurationBase>> analysers;

    // Picks one analyser out of the mixed list by its concrete type, which saves a separate field
    // per analyser. The list must be filled first: the lookup is meant for the manager's row,
    // which runs after makeHuntingAnalysers.
    template <class TAnalyser>
    std::shared_ptr<TAnalyser> analyser() const
    {
        // The result shares ownership with the entry in the list, so the manager ends up with the
        // same instance that the list holds and not a second storage with its own data.
        return config::firstPartOfType<TAnalyser>(analysers);
    }
};

namespace {

using TMapHandler = worldmap::TWorldmapProtocolMessageHandler;
using TCreatureHandler = creatures::TCreatureProtocolMessageHandler;

} // namespace

// Makes the parts that later steps build on: the speed calculator goes into the map storage and
// the game message handler, the viewport into the map handler and render providers, and the player
// data into the player message handler.
void makeSessionConstructorParts(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    // The table is static, so it is built on the first call and reused for later sessions. The
    // lambdas therefore capture nothing and reach the session through their argument; a captured
    // local or reference would tie every later session to the first one.
    static const game::TSessionRow rows[] = {
        {"TWorldMapViewport",
         [](TSessionParts& s) {
             s.m_pWorldMapViewport = std::make_shared<worldmap::TWorldMapViewport>();
             return true;
         }},
        {"TCreatureMovementSpeedCalculator",
         [](TSessionParts& s) {
             s.m_pCreatureMovementSpeedCalculator = std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
             return true;
         }},
        {"TWorldMapCamera",
         [](TSessionParts& s) {
             s.m_pWorldMapCamera = std::make_shared<renderer::TWorldMapCamera>();
             return true;
         }},
        {"TPlayerData",
         [](TSessionParts& s) {
             s.m_pPlayerData = std::make_shared<TPlayerData>();
             return true;
         }},
        // Only with the quest log's factory, installed before these rows.
        {"TQuestLogStorage",
         [](TSessionParts& s) {
             // Without a factory m_pQuestTrackingPart is left alone and the row reports false. The
             // manager's row later tests that pointer and puts a "questtracking" placeholder in
             // its place, so a session without a quest log can still have a configuration manager.
             if (!s.m_MakeQuestLogStorage)
                 return false;
             // The factory gets the whole parts object, but at this point just the rows above have
             // run. It can use the viewport, speed calculator, camera and player data, not the
             // outfit dialog storage or the router made below.
             s.m_pQuestTrackingPart = s.m_MakeQuestLogStorage(s);
             return true;
         }},
        {"TOutfitDialogStorage",
         [](TSessionParts& s) {
             s.m_pOutfitDialogStorage = std::make_shared<TOutfitDialogStorage>();
             return true;
         }},
        {"TGameActionRouter",
         [](TSessionParts& s) {
             s.m_pGameActionRouter = std::make_shared<TGameActionRouter>();
             return true;
         }},
        // With these margins the visible area is 18 by 14 fields.
        {"TWorldMapViewport margins 1/2, 1/2",
         [](TSessionParts& s) {
             // Dereferences the viewport made by the first row, so this row must stay behind it.
             // It is a row of its own so that the margins show up in the log as a separate entry.
             s.m_pWorldMapViewport->setHorizontalMargins(1, 2);
             s.m_pWorldMapViewport->setVerticalMargins(1, 2);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Constructor, parts, rows);
}

// Runs after makeSessionConstructorParts, because the map storage takes the speed calculator by
// pointer and would otherwise be given an empty one. The storages made here are later shared by
// message handlers, which receive them to work on, and by render providers.
void makeWorldStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TWorldMapStorage",
         [](TSessionParts& s) {
             s.m_pWorldMapStorage =
                 std::make_shared<worldmap::TWorldMapStorage>(s.m_pCreatureMovementSpeedCalculator, s.m_pClock);
             // The storage gets no margins, unlike the viewport with its 1 and 2. The two objects
             // keep separate margin settings, so changing one does not change the other.
             s.m_pWorldMapStorage->setHorizontalMargins(0, 0);
             s.m_pWorldMapStorage->setVerticalMargins(0, 0);
             return true;
         }},
        {"TAmbientLightStorage",
         [](TSessionParts& s) {
             // m_pMetaInfo is dereferenced here and in the effect row below, so it must be set
             // before this function is called. The duration is read at this moment and handed over
             // as a value taken from the meta information.
             s.m_pAmbientLightStorage =
                 std::make_shared<worldmap::TAmbientLightStorage>(s.m_pMetaInfo->millisecondsForAmbientLightChange);
             return true;
         }},
        {"TCreatureStorage",
         [](TSessionParts& s) {
             s.m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
             return true;
         }},
        {"TEffectStorage",
         [](TSessionParts& s) {
             // A negative configured limit holds nothing rather than wrapping
             // to a huge one.
             const std::int32_t limit = s.m_pMetaInfo->maximumNumberOfEffects;
             // The sign is tested before the cast because converting a negative int32 to uint32
             // wraps modulo 2^32. A limit of -1 becomes 0 here, where the bare cast would give
             // 4294967295; a limit of 200 passes through as 200, and 0 stays 0.
             s.m_pEffectStorage =
                 std::make_shared<effects::TEffectStorage>(limit < 0 ? 0U : static_cast<std::uint32_t>(limit));
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

namespace {

// The hunting analysers of their area's table, each logged as a row.
void makeHuntingAnalysers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    // The client's prices; a session without a client (tests, replays made
    // alone) keeps its own.
    if (!parts.m_pItemPriceStorage)
        parts.m_pItemPriceStorage = std::make_shared<cyclopedia::TItemPriceStorage>(parts.m_pAppearancesManager);
    // Reads pProgress through m_pCharacterParts, so the TProgressStorage row must have run
    // already. The price storage is settled just above for the same reason: the analysers made
    // below and the configuration manager have to share one set of prices.
    const cyclopedia::THuntingAnalyserServices services{parts.m_pCharacterParts->pProgress, parts.m_pItemPriceStorage,
                                                        parts.m_pAppearanceInstanceFactory, parts.m_pClientOptions};
    // The set of analysers comes from the area's own table, so adding a kind there is enough to
    // have it made, logged and, through the loop in the manager's row, passed to the manager. The
    // vector keeps the table's order.
    for (const cyclopedia::THuntingAnalyserKind& kind : cyclopedia::huntingAnalyserKinds()) {
        parts.m_pCharacterParts->analysers.push_back(kind.make(services));
        // These objects are not made through log.make, so the entry is written by hand, after the
        // object is stored. It goes to the same Storages list as the neighbouring rows and keeps
        // its place between them.
        log.record(game::ESessionRowList::Storages, kind.label);
    }
}

} // namespace

// Works in five stages: own storages, the caller's step, the configuration parts, the hunting
// analysers, and last the manager that takes them all. afterUnjustifiedPoints may be empty. When
// it runs, the cooldown and unjustified points storages exist, but this call has not yet made
// m_pCharacterParts, so the step must not rely on it.
void makeCharacterStorages(game::TSessionParts& parts, game::TSessionRowLog& log,
                           const TSessionPartsStep& afterUnjustifiedPoints)
{
    static const game::TSessionRow ownRows[] = {
        {"TCooldownStorage",
         [](TSessionParts& s) {
             // Takes the spell information and the clock from the parts, neither of which is made
             // here; both must be in place before the call. The player message handler later
             // receives this same storage.
             s.m_pCooldownStorage = std::make_shared<TCooldownStorage>(s.m_pSpellInfoStorage, s.m_pClock);
             return true;
         }},
        {"TUnjustifiedPointsStorage",
         [](TSessionParts& s) {
             s.m_pUnjustifiedPointsStorage = std::make_shared<creatures::TUnjustifiedPointsStorage>();
             return true;
         }},
    };
    // Run as a table of its own, because the caller's step has to fall between these rows and the
    // configuration parts, both in the order of construction and in the log.
    log.make(game::ESessionRowList::Storages, parts, ownRows);
    // The storages of the areas that come between, before the settings parts.
    if (afterUnjustifiedPoints)
        afterUnjustifiedPoints(parts, log);
    // The first row creates the holder that the other rows dereference, so it has to stay on top.
    // Moving any of them above it would reach through an empty m_pCharacterParts, or through the
    // holder of an earlier run.
    static const game::TSessionRow rows[] = {
        {"TProgressStorage",
         [](TSessionParts& s) {
             // A fresh holder is made on each run, which also starts with an empty analyser list.
             // Reusing the old one would append the new analysers behind those already there.
             s.m_pCharacterParts = std::make_shared<TCharacterConfigurationParts>();
             s.m_pCharacterParts->pProgress = std::make_shared<cyclopedia::TProgressStorage>();
             return true;
         }},
        {"TSkillWheelStorage",
         [](TSessionParts& s) {
             // The choice depends on whether a factory is set, and it is looked at only now, so
             // the afterUnjustifiedPoints step can still install one. The quest log factory
             // differs: it is read in the constructor rows, before this function.
             s.m_pCharacterParts->pSkillWheel =
                 s.m_MakeSkillWheelStorage
                     ? s.m_MakeSkillWheelStorage(s)
                     : std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("wheelOfDestiny"));
             return true;
         }},
        {"TCyclopediaMapCharacterConfigurationStorage",
         [](TSessionParts& s) {
             s.m_pCharacterParts->pCyclopediaMap =
                 std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
             return true;
         }},
        {"TStatusbarStorage",
         [](TSessionParts& s) {
             s.m_pCharacterParts->pStatusbar = std::make_shared<TStatusbarStorage>();
             return true;
         }},
        {"TActionBarOptions",
         [](TSessionParts& s) {
             s.m_pCharacterParts->pActionBars = std::make_shared<config::TActionBarOptions>();
             return true;
         }},
        {"TSidebarOptions",
         [](TSessionParts& s) {
             s.m_pCharacterParts->pSidebars = std::make_shared<config::TSidebarOptions>();
             return true;
         }},
        {"TQuickLootBlackWhitelistStorage",
         [](TSessionParts& s) {
             s.m_pCharacterParts->pLootLists = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
    // Must stay between the two tables. The analysers need pProgress from the rows above, and the
    // manager below looks them up in the finished list.
    makeHuntingAnalysers(parts, log);
    static const game::TSessionRow managerRows[] = {
        {"TCharacterConfigurationManager",
         [](TSessionParts& s) {
             // A session without a file system helper gets no manager, but keeps the storages made
             // above, which stay usable in memory. Users of m_pCharacterConfigurationManager must
             // expect it to be empty, as connectCharacterStorages and
             // publishCharacterConfigurationGameActions do.
             if (!s.m_pFileSystemHelper)
                 return false;
             const TCharacterConfigurationParts& parts = *s.m_pCharacterParts;
             // Passes on the shared pointers already held by the session, so the manager and the
             // rest of the session see the same objects. The arguments are matched by position: a
             // new constructor parameter has to be added at the same place here.
             // m_pOutfitDialogStorage comes from the constructor rows and must exist by now.
             s.m_pCharacterConfigurationManager = std::make_shared<config::TCharacterConfigurationManager>(
                 s.m_pFileSystemHelper, s.m_pItemPriceStorage, parts.analyser<cyclopedia::TItemTrackingStorage>(),
                 s.m_pQuestTrackingPart
                     ? s.m_pQuestTrackingPart
                     : std::make_shared<config::TCharacterConfigurationPlaceholder>(QStringLiteral("questtracking")),
                 parts.analyser<cyclopedia::TGainWasteStorage>(), parts.analyser<cyclopedia::TImpactStorage>(),
                 parts.analyser<cyclopedia::TDamageInputStorage>(), parts.pProgress,
                 parts.analyser<cyclopedia::THuntingSessionStorage>(), parts.pLootLists, parts.pSidebars,
                 parts.pActionBars, parts.pStatusbar, parts.pCyclopediaMap, s.m_pOutfitDialogStorage,
                 parts.pSkillWheel);
             // The analysers the manager does not name are its added ones.
             for (const auto& pAnalyser : parts.analysers) {
                 // Skips analysers the manager already has. The impact storage, for example, was
                 // passed to the constructor above and so must not be added again, while a kind
                 // known only to the analyser table is added here. Without the test the named ones
                 // would be registered twice.
                 if (!s.m_pCharacterConfigurationManager->holds(pAnalyser.get()))
                     s.m_pCharacterConfigurationManager->addHuntingAnalyser(pAnalyser);
             }
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, managerRows);
}

// Needs both makeWorldStorages, for the creature storage, and makeCharacterStorages, for the
// manager. It should run before a player creature is added, because a Qt signal emitted before the
// connection is not delivered afterwards.
void connectCharacterStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreatureStorage::playerAdded → TCharacterConfigurationManager::onPlayerCreatureLoaded",
         [](TSessionParts& s) {
             // The manager is missing when there was no file system helper; there is then no
             // character configuration to load and the row reports false.
             if (!s.m_pCharacterConfigurationManager)
                 return false;
             // Qt drops this connection by itself when either object is destroyed, so the raw
             // pointers need no disconnect. It is not a unique connection: calling this function
             // twice on the same parts would run the slot twice for each signal.
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pCharacterConfigurationManager.get(),
                              &config::TCharacterConfigurationManager::onPlayerCreatureLoaded);
             return true;
         }},
        // The per-character entries of the previous character go.
        {"TSpellInfoStorage::clearSpellModifications",
         [](TSessionParts& s) {
             if (!s.m_pSpellInfoStorage)
                 return false;
             // The spell storage is not made by this session's rows and may have served another
             // character before, so it is cleared in place and not replaced. The cooldown storage
             // was given the same pointer, which stays valid this way.
             s.m_pSpellInfoStorage->clearSpellModifications();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

// Takes its inputs from makeWorldStorages and the constructor rows, plus the appearance factory,
// clock and sound storage, which have to be in the parts beforehand. The handlers share the map,
// creature and effect storages, so what one of them writes is there for the others.
void makeWorldProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreatureProtocolMessageHandler",
         [](TSessionParts& s) {
             // Has to come before the map handler, which takes this handler as its last
             // constructor argument. With the rows swapped the map handler would receive an empty
             // pointer.
             s.m_pCreatureProtocolMessageHandler = std::make_shared<TCreatureHandler>(
                 s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        {"TWorldmapProtocolMessageHandler",
         [](TSessionParts& s) {
             // Gets the creature handler itself and not just the creature storage, so both work
             // through one instance. The viewport already has its margins from the constructor
             // rows.
             s.m_pWorldmapProtocolMessageHandler =
                 std::make_shared<TMapHandler>(s.m_pWorldMapStorage, s.m_pAmbientLightStorage, s.m_pCreatureStorage,
                                               s.m_pEffectStorage, s.m_pAppearanceInstanceFactory, s.m_pClock,
                                               s.m_pWorldMapViewport, s.m_pCreatureProtocolMessageHandler);
             return true;
         }},
        {"TEffectProtocolMessageHandler",
         [](TSessionParts& s) {
             s.m_pEffectProtocolMessageHandler = std::make_shared<effects::TEffectProtocolMessageHandler>(
                 s.m_pEffectStorage, s.m_pWorldMapStorage, s.m_pAppearanceInstanceFactory, s.m_pClock,
                 s.m_pSoundStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

// Runs after makeCharacterStorages, since the player handler takes the cooldown storage made
// there, and after the constructor rows, which supply the player data, the outfit dialog storage
// and the speed calculator.
void makePlayerProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerProtocolMessageHandler",
         [](TSessionParts& s) {
             // The client always passes its options; without them the
             // option's default (not allowed) holds.
             const bool allowInspection =
                 s.m_pClientOptions && s.m_pClientOptions->getBoolOption(config::inspectPlayerAllowAllEnabled);
             // allowInspection is a plain bool computed once, when the handler is made. Changing
             // the option later does not alter this value, so a running session needs another way
             // to learn of the change. The null test comes first in the expression, so
             // getBoolOption is not called on missing options.
             s.m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(
                 s.m_pPlayerData, s.m_pCreatureStorage, s.m_pCooldownStorage, s.m_pOutfitDialogStorage, s.m_pClock,
                 allowInspection);
             return true;
         }},
        {"TGameProtocolMessageHandler",
         [](TSessionParts& s) {
             // Shares the speed calculator with the map storage, so both base creature movement on
             // the same object.
             s.m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(
                 s.m_pCreatureMovementSpeedCalculator, s.m_pAppearanceInstanceFactory, s.m_pClock,
                 s.m_pSpellInfoStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

// The handler takes no other part, so this step can run at any point before connectDialogMessages,
// which needs the pointer.
void makeDialogProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TServerModalDialogProtocolMessageHandler",
         [](TSessionParts& s) {
             s.m_pServerModalDialogProtocolMessageHandler =
                 std::make_shared<TServerModalDialogProtocolMessageHandler>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

// The unjustified points handler takes the storage from makeCharacterStorages, which therefore
// comes first. The edit text handler needs just the appearance factory and the clock.
void makeAccountProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TEditTextProtocolMessageHandler",
         [](TSessionParts& s) {
             s.m_pEditTextProtocolMessageHandler =
                 std::make_shared<TEditTextProtocolMessageHandler>(s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        {"TUnjustifiedPointsProtocolMessageHandler",
         [](TSessionParts& s) {
             s.m_pUnjustifiedPointsProtocolMessageHandler =
                 std::make_shared<creatures::TUnjustifiedPointsProtocolMessageHandler>(s.m_pUnjustifiedPointsStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

// No inputs from other steps; it has to precede connectPremiumMessages, which hands this handler
// to the queue's routes.
void makePremiumProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPremiumProtocolMessageHandler",
         [](TSessionParts& s) {
             s.m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

// Independent of the other parts as well. Both connectBlessingsMessages and
// connectTextInspectionAndBlessingsRequests use the handler, so it must be made before either.
void makeBlessingsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBlessingsProtocolMessageHandler",
         [](TSessionParts& s) {
             s.m_pBlessingsProtocolMessageHandler = std::make_shared<TBlessingsProtocolMessageHandler>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeGatherAllProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TGatherAllProtocolMessageHandler",
         [](TSessionParts& s) {
             // Creates a context helper for this handler alone and does not use
             // m_pGameActionContextHelper. The step thus does not depend on
             // makeGameActionContextHelper having run, but the two helpers are separate objects.
             s.m_pGatherAllProtocolMessageHandler = std::make_shared<input::TGatherAllProtocolMessageHandler>(
                 std::make_shared<protocol::TGameActionContextHelper>());
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

// Comes before makeWorldRenderProviders, where the map's render provider and the picker both take
// this one object and so agree on the same volume. Needs the viewport and the map storage.
void makeRenderVolumeProvider(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TRenderVolumeProvider",
         [](TSessionParts& s) {
             s.m_pRenderVolumeProvider =
                 std::make_shared<renderer::TRenderVolumeProvider>(s.m_pWorldMapViewport, s.m_pWorldMapStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::RenderProviders, parts, rows);
}

void makeWorldRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TWorldMapRenderProvider",
         [](TSessionParts& s) {
             std::shared_ptr<appearances::TAppearanceInstanceTracker> pTracker;
             // The tracker belongs to the appearance factory, which may be absent. pTracker then
             // stays empty and the render provider is made without one.
             if (const auto& pFactory = s.m_pAppearanceInstanceFactory)
                 pTracker = pFactory->tracker();
             s.m_pWorldMapRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
                 s.m_pRenderVolumeProvider, s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pAmbientLightStorage,
                 s.m_pEffectStorage, s.m_pClientOptions, pTracker);
             return true;
         }},
        {"TWorldMapPicker",
         [](TSessionParts& s) {
             // Takes the render provider made by the row above, so the order of these two rows
             // matters. It shares the volume provider and map storage with it, which keeps picking
             // in step with what is drawn.
             s.m_pWorldMapPicker = std::make_shared<worldmap::TWorldMapPicker>(
                 s.m_pRenderVolumeProvider, s.m_pWorldMapRenderProvider, s.m_pWorldMapStorage);
             return true;
         }},
        {"TNumericalEffectRenderProvider",
         [](TSessionParts& s) {
             // Reads the same effect storage that the effect message handler was given, so effects
             // reach the drawing side through the storage and the two need no direct link.
             s.m_pNumericalEffectRenderProvider =
                 std::make_shared<effects::TNumericalEffectRenderProvider>(s.m_pEffectStorage, s.m_pWorldMapStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::RenderProviders, parts, rows);
}

// Needs the creature storage and the viewport. publishWorldGameActions later connects this object
// to the router, so it has to be made before that step.
void makeBattleListRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBattleListRenderProvider",
         [](TSessionParts& s) {
             s.m_pBattleListRenderProvider = std::make_shared<creatures::TBattleListRenderProvider>(
                 s.m_pCreatureStorage, s.m_pWorldMapViewport, s.m_pClientOptions);
             return true;
         }},
    };
    log.make(game::ESessionRowList::RenderProviders, parts, rows);
}

// TCharacterConfigurationParts is defined in this source file, so this function gives other code
// access to the loot lists without its knowing the struct. The returned pointer shares ownership
// and refers to the live lists, not a copy.
std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> characterLootLists(const game::TSessionParts& parts)
{
    // The part the character configuration manager loads and saves.
    if (parts.m_pCharacterParts)
        return parts.m_pCharacterParts->pLootLists;
    // Reached before makeCharacterStorages has created the holder, so callers must be ready for an
    // empty pointer.
    return nullptr;
}

// Ensures that a shared context helper exists, whichever step needed it first.
void makeGameActionContextHelper(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TGameActionContextHelper",
         [](TSessionParts& s) {
             // The rule-violation handler of the earlier phase made it already.
             if (!s.m_pGameActionContextHelper)
                 s.m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
             // Reports true in both cases, since the helper exists afterwards either way.
             // Replacing an existing one would leave its earlier users on a different object from
             // later ones.
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

// Wraps the handler from makeGatherAllProtocolMessageHandlers, which must have run. The game
// action side made here is the one that routeQueueGameActions registers as a receiver.
void makeGatherAllGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TGatherAllGameActionHandler",
         [](TSessionParts& s) {
             s.m_pGatherAllGameActionHandler =
                 std::make_shared<input::TGatherAllGameActionHandler>(s.m_pGatherAllProtocolMessageHandler);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectEffectMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    // The queue is dereferenced without a test, here and in the other connect steps, so it must
    // exist before any of them is called.
    auto& queue = *parts.m_pProtocolMessageQueue;
    // The recorder is passed into the route function, which lets the connections be logged from
    // there, under SignalConnections, without that function knowing the session's log.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectEffectsRoutes(queue, parts.m_pEffectProtocolMessageHandler.get(), record);
}

// Connects the handlers behind the world view and the character. They come from several make
// steps: world, account and player. The VIP handler is created by none of the steps above and has
// to be set in the parts separately before this call.
void connectWorldMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectWorldmapRoutes(queue, parts.m_pWorldmapProtocolMessageHandler.get(), record);
    protocol::routes::connectCreaturesRoutes(queue, parts.m_pCreatureProtocolMessageHandler.get(), record);
    protocol::routes::connectVipRoutes(queue, parts.m_pVipProtocolMessageHandler.get(), record);
    protocol::routes::connectUnjustifiedPointsRoutes(queue, parts.m_pUnjustifiedPointsProtocolMessageHandler.get(),
                                                     record);
    // Covers the player handler's incoming messages; its requests are connected separately by
    // connectMovementRequests.
    protocol::routes::connectPlayerRoutes(queue, parts.m_pPlayerProtocolMessageHandler.get(), record);
}

void connectMovementRequests(TSessionParts& parts, TSessionRowLog& log)
{
    // The own character's movement requests go out in every session kind, a
    // replay's included.
    const auto record = log.recorder(ESessionRowList::SignalConnections);
    // Uses the same handler as connectPlayerRoutes, for the opposite direction. Keeping the two
    // apart lets the caller order them independently.
    protocol::routes::connectPlayerRequests(*parts.m_pProtocolMessageQueue, parts.m_pPlayerProtocolMessageHandler.get(),
                                            record);
}

// Connects just the incoming side of the game handler. Its requests are split over
// connectEnterWorldRequest and connectTextInspectionAndBlessingsRequests, so a session can receive
// game messages without having those requests connected.
void connectGameMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectGameRoutes(queue, parts.m_pGameProtocolMessageHandler.get(), record);
}

// The handler pointer comes from makeDialogProtocolMessageHandlers. The route receives it raw, so
// the session's shared pointer is what keeps the handler alive.
void connectDialogMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectModalDialogRoutes(queue, parts.m_pServerModalDialogProtocolMessageHandler.get(), record);
}

// Connects the edit text handler alone. The unjustified points handler, although made in the same
// account step, is connected in connectWorldMessages.
void connectAccountMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectEditTextRoutes(queue, parts.m_pEditTextProtocolMessageHandler.get(), record);
}

// Requires makePremiumProtocolMessageHandlers; get() on a pointer that is still empty would pass
// null to the routes.
void connectPremiumMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPremiumRoutes(queue, parts.m_pPremiumProtocolMessageHandler.get(), record);
}

// Requires makeBlessingsProtocolMessageHandlers. The requests of the same handler follow in a
// separate step.
void connectBlessingsMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectBlessingsRoutes(queue, parts.m_pBlessingsProtocolMessageHandler.get(), record);
}

// Registers the receiving end of the game action router: an action published to the router goes on
// to the message queue and the gather-all handler. The router comes from the constructor rows, the
// gather-all handler from makeGatherAllGameActionHandlers.
void routeQueueGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TProtocolMessageQueue::handleGameAction",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pProtocolMessageQueue.get());
             return true;
         }},
        {"publishGameActionInternal → TGatherAllGameActionHandler::handleGameAction",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pGatherAllGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

// The publish functions form the other end of the router: a part's own actions enter it here and
// leave through the receivers. The battle list handler is not created by the steps above and must
// be set in the parts before this call.
void publishBattleListGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBattleListGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pBattleListGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishCharacterConfigurationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCharacterConfigurationManager::publishGameAction → handleGameActionInternal",
         [](TSessionParts& s) {
             // Without a file system helper there is no manager, hence nothing to connect. The
             // other publish rows have no such test, because the parts they use are made
             // unconditionally or are required beforehand.
             if (!s.m_pCharacterConfigurationManager)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pCharacterConfigurationManager.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

// The player data exists from the constructor rows on, so this step needs nothing beyond them.
void publishPlayerDataGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerData::publishGameAction → handleGameActionInternal",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerData.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

// Joins three sources from different phases to the router: a message handler, a render provider
// and a storage. It can therefore run only after makeWorldStorages,
// makeWorldProtocolMessageHandlers and makeBattleListRenderProviders.
void publishWorldGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TWorldmapProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pWorldmapProtocolMessageHandler.get());
             return true;
         }},
        {"TBattleListRenderProvider::publishGameAction → handleGameActionInternal",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pBattleListRenderProvider.get());
             return true;
         }},
        {"TEffectStorage::publishGameAction → handleGameActionInternal",
         [](TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pEffectStorage.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

// A step of its own, apart from connectGameMessages, so that the caller decides for each session
// whether the game handler's live requests are connected. The handler must have been made by
// makePlayerProtocolMessageHandlers.
void connectEnterWorldRequest(TSessionParts& parts, TSessionRowLog& log)
{
    const auto record = log.recorder(ESessionRowList::SignalConnections);
    protocol::routes::connectGameLiveRequests(*parts.m_pProtocolMessageQueue, parts.m_pGameProtocolMessageHandler.get(),
                                              record);
}

// Groups requests of three handlers that come from the account, player and blessings steps, so all
// three steps must have run. One recorder serves the three calls, and the log lists their
// connections in this order.
void connectTextInspectionAndBlessingsRequests(TSessionParts& parts, TSessionRowLog& log)
{
    const auto record = log.recorder(ESessionRowList::SignalConnections);
    protocol::routes::connectEditTextRequests(*parts.m_pProtocolMessageQueue,
                                              parts.m_pEditTextProtocolMessageHandler.get(), record);
    // The second group of requests from the game handler, next to the live ones in
    // connectEnterWorldRequest. Connecting one group does not connect the other.
    protocol::routes::connectGameInspectionRequests(*parts.m_pProtocolMessageQueue,
                                                    parts.m_pGameProtocolMessageHandler.get(), record);
    protocol::routes::connectBlessingsRequests(*parts.m_pProtocolMessageQueue,
                                               parts.m_pBlessingsProtocolMessageHandler.get(), record);
}

// Uses the protocol handler that the gather-all game action handler wraps. An action thus passes
// from the router to the game action handler, and requests leave through the protocol handler
// connected here to the queue.
void connectGatherAllRequests(TSessionParts& parts, TSessionRowLog& log)
{
    const auto record = log.recorder(ESessionRowList::SignalConnections);
    protocol::routes::connectGatherAllRequests(*parts.m_pProtocolMessageQueue,
                                               parts.m_pGatherAllProtocolMessageHandler.get(), record);
}

} // namespace orvan::game
