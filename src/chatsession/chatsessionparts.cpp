/*
 * Builds the chat objects of a game session and wires them to the creature storage, the message
 * queue and the game action router. Most steps are tables of labelled rows handed to the session's
 * row log; each row fills or reads a pointer in the session parts or the chat parts. Those two
 * structs are the shared state, so a step must run after the ones that fill what it reads:
 * storages first, then handlers and providers, then the connections. Server messages enter through
 * the protocol message handler, while player actions pass through the router to the game action
 * handler.
 */
#include "chatsession/chatsessionparts.h"

#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/chatgameactionprovider.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/chatsound.h"
#include "chatsession/clientchatentryfactory.h"
#include "chatsession/textoverlayrenderprovider.h"
#include "chatsession/textstorage.h"
#include "creatures/creaturestorage.h"
#include "game/characterconfigurationmanager.h"
#include "input/gameactionrouter.h"
#include "input/genericchatgameactionprovider.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "shared/clock/clockservice.h"

namespace orvan::chat {

void makeChatStorages(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    // The table is static and so built once for the whole process. The lambdas therefore capture
    // nothing and get both structs as arguments; a captured reference would still point at the
    // first session's parts when a second session starts. The other tables in these functions
    // follow the same rule.
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TTextStorage",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             a.m_pTextStorage = std::make_shared<chat::TTextStorage>(s.m_pClock, 10, 9);
             return true;
         }},
        {"TClientChatEntryFactory",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // Has to come before the channel storage row, which moves this pointer away.
             a.m_pClientChatEntryFactory = std::make_shared<chat::TClientChatEntryFactory>(s.m_pClock);
             return true;
         }},
        {"TChatChannelStorage",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // The storage keeps the factory; the session does not.
             const std::int32_t backlog = s.m_pMetaInfo->maxChatBacklogLength;
             // The limit is signed and at least 5 is enforced before the cast: 4 and -1 both give
             // 5, 200 stays 200. Without the check, -1 would become 4294967295. The move leaves
             // m_pClientChatEntryFactory empty, so running this row again needs a fresh factory
             // first.
             a.m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
                 backlog < 5 ? 5U : static_cast<quint32>(backlog), std::move(a.m_pClientChatEntryFactory),
                 chat::createInterfaceChatSoundService());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, chat);
}

void connectChatStorages(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TCreatureStorage::playerAdded → TTextStorage::onPlayerCreatureAddedToGameSession",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // Both objects must exist by now: given a null pointer, Qt only prints a warning and
             // makes no connection. Signals are not replayed either, so a player added before this
             // point does not reach the text storage through it. Qt drops the connection when
             // either object is destroyed.
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              a.m_pTextStorage.get(), &chat::TTextStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, chat);
}

// Call it after makeChatStorages. A weak pointer taken from a still empty shared pointer can never
// be locked, so the notices would vanish without an error.
void installLootTrackerNotices(game::TSessionParts& parts, TChatSessionParts& chat)
{
    // Without a configuration manager there is no tracking storage to ask, and no notifier is
    // installed.
    if (!parts.m_pCharacterConfigurationManager)
        return;
    // The notifier is stored outside the chat parts, so it holds weak pointers; shared ones would
    // keep these objects alive for as long as the notifier exists.
    std::weak_ptr<TChatChannelStorage> pChannels = chat.m_pChatChannelStorage;
    std::weak_ptr<TTextStorage> pTexts = chat.m_pTextStorage;
    std::weak_ptr<::shared::IClockService> pClock = parts.m_pClock;
    parts.m_pCharacterConfigurationManager->itemTrackingStorage()->setDropNotifier(
        [pChannels, pTexts, pClock](const QString& chatText, const QString& statusHtml, const QColor& color) {
            // Each pointer is locked on its own at every drop: if the channel storage is gone, the
            // status text is still set, and the other way round. If the clock is gone, the
            // system's local time stamps the entry.
            const auto pClockNow = pClock.lock();
            if (const auto pChannelStorage = pChannels.lock())
                pChannelStorage->addLootEntry(
                    pClockNow ? pClockNow->getCurrentDateTime() : QDateTime::currentDateTime(), color, chatText);
            if (const auto pTextStorage = pTexts.lock())
                pTextStorage->setStatusText(statusHtml, color, true);
        });
}

void makeChatProtocolMessageHandlers(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TChatProtocolMessageHandler",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // The player creature may still be empty here; the playerAdded row below delivers it
             // later. The storages passed in are the same objects the other chat parts use, so
             // what the handler writes is seen by them.
             a.m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(
                 s.m_pEffectStorage, a.m_pTextStorage, a.m_pChatChannelStorage, s.m_pClock, s.m_pClientOptions,
                 s.m_pUrlTools, s.m_pPlayerCreature);
             // The constructor takes no price storage, so it follows at once, before
             // connectChatMessages can bring in the first loot text.
             a.m_pChatProtocolMessageHandler->setItemPriceStorage(s.m_pItemPriceStorage);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TChatProtocolMessageHandler",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              a.m_pChatProtocolMessageHandler.get(),
                              &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TChatChannelStorage",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // Qt calls directly connected slots in the order of connection, so with these rows
             // run top to bottom the protocol message handler hears of the player before the
             // channel storage does.
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              a.m_pChatChannelStorage.get(),
                              &chat::TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, chat);
}

void makeChatRenderProviders(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TTextOverlayRenderProvider",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // Shares the text storage that the protocol message handler was given, so no further
             // link between the two is needed.
             a.m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(a.m_pTextStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::RenderProviders, rows, parts, chat);
}

// Without a VIP storage the provider reads the VIP list as empty.
void makeGenericChatGameActionProvider(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TGenericChatGameActionProvider",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // Stored in the session parts, not the chat parts, and needed there by
             // makeChatGameActionProvider. The conditional has the type of its shared_ptr branch,
             // so nullptr arrives as an empty shared pointer.
             s.m_pGenericChatGameActionProvider = std::make_shared<input::TGenericChatGameActionProvider>(
                 std::make_shared<chat::TOwnPrivateChannelQuery>(a.m_pChatChannelStorage),
                 s.m_pVipStorage ? std::make_shared<chat::TVipNameQuery>(s.m_pVipStorage) : nullptr);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, chat);
}

void makeChatGameActionProvider(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TChatGameActionProvider",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // Run makeGenericChatGameActionProvider first, or an empty generic provider is passed
             // in here.
             a.m_pChatGameActionProvider = std::make_shared<chat::TChatGameActionProvider>(
                 a.m_pChatChannelStorage, s.m_pGenericChatGameActionProvider, s.m_pClientOptions);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, chat);
}

void makeChatGameActionHandlers(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TChatGameActionHandler",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             a.m_pChatGameActionHandler = std::make_shared<chat::TChatGameActionHandler>(
                 a.m_pChatChannelStorage, a.m_pTextStorage, s.m_pClientOptions, s.m_pClock);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, chat);
}

// Uses no row table: the route function makes the connections and gets a recorder to log them
// under SignalConnections. The queue is dereferenced at once and the handler goes in as a raw
// pointer, so both must exist already.
void connectChatMessages(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectChatRoutes(queue, chat.m_pChatProtocolMessageHandler.get(), record);
}

void routeChatGameActions(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"publishGameActionInternal → TChatGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // The inbound direction: the router delivers actions to the chat handler. The
             // outbound one is a separate step in publishChatGameActions, and the handler needs
             // both.
             s.m_pGameActionRouter->connectReceiver(a.m_pChatGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, chat);
}

void publishChatGameActions(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TChatGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pChatGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, chat);
}

void publishChatMessageGameActions(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TChatSessionParts> rows[] = {
        {"TChatProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TChatSessionParts& a) {
             // The protocol message handler is joined as a publisher only; no row here makes it a
             // receiver of game actions.
             s.m_pGameActionRouter->connectPublisher(a.m_pChatProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, chat);
}

// Ties the game action handler to the same queue that connectChatMessages joins to the protocol
// message handler. Run it after makeChatGameActionHandlers, which fills the pointer read here.
void connectChatRequests(game::TSessionParts& parts, TChatSessionParts& chat, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectChatActionsRequests(*parts.m_pProtocolMessageQueue, chat.m_pChatGameActionHandler.get(),
                                                 record);
}

} // namespace orvan::chat
