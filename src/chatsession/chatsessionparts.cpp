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
#include "shared/clock/clockservice.h"
#include "input/gameactionrouter.h"
#include "input/genericchatgameactionprovider.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::chat {

void makeChatStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TTextStorage",
         [](game::TSessionParts& s) {
             s.m_pTextStorage = std::make_shared<chat::TTextStorage>(s.m_pClock, 10, 9);
             return true;
         }},
        {"TClientChatEntryFactory",
         [](game::TSessionParts& s) {
             s.m_pClientChatEntryFactory = std::make_shared<chat::TClientChatEntryFactory>(s.m_pClock);
             return true;
         }},
        {"TChatChannelStorage",
         [](game::TSessionParts& s) {
             // The storage keeps the factory; the session does not.
             const std::int32_t backlog = s.m_pMetaInfo->maxChatBacklogLength;
             s.m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
                 backlog < 5 ? 5U : static_cast<quint32>(backlog), std::move(s.m_pClientChatEntryFactory),
                 chat::createInterfaceChatSoundService());
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void connectChatStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreatureStorage::playerAdded → TTextStorage::onPlayerCreatureAddedToGameSession",
         [](game::TSessionParts& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pTextStorage.get(), &chat::TTextStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void installLootTrackerNotices(game::TSessionParts& parts)
{
    if (!parts.m_pCharacterConfigurationManager)
        return;
    std::weak_ptr<TChatChannelStorage> pChannels = parts.m_pChatChannelStorage;
    std::weak_ptr<TTextStorage> pTexts = parts.m_pTextStorage;
    std::weak_ptr<::shared::IClockService> pClock = parts.m_pClock;
    parts.m_pCharacterConfigurationManager->itemTrackingStorage()->setDropNotifier(
        [pChannels, pTexts, pClock](const QString& chatText, const QString& statusHtml, const QColor& color) {
            const auto pClockNow = pClock.lock();
            if (const auto pChannelStorage = pChannels.lock())
                pChannelStorage->addLootEntry(pClockNow ? pClockNow->getCurrentDateTime() : QDateTime::currentDateTime(),
                                              color, chatText);
            if (const auto pTextStorage = pTexts.lock())
                pTextStorage->setStatusText(statusHtml, color, true);
        });
}

void makeChatProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TChatProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(
                 s.m_pEffectStorage, s.m_pTextStorage, s.m_pChatChannelStorage, s.m_pClock, s.m_pClientOptions,
                 s.m_pUrlTools, s.m_pPlayerCreature);
             s.m_pChatProtocolMessageHandler->setItemPriceStorage(s.m_pItemPriceStorage);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TChatProtocolMessageHandler",
         [](game::TSessionParts& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pChatProtocolMessageHandler.get(),
                              &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TChatChannelStorage",
         [](game::TSessionParts& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pChatChannelStorage.get(),
                              &chat::TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeChatRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TTextOverlayRenderProvider",
         [](game::TSessionParts& s) {
             s.m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(s.m_pTextStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::RenderProviders, parts, rows);
}

// Without a VIP storage the provider reads the VIP list as empty.
void makeGenericChatGameActionProvider(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TGenericChatGameActionProvider",
         [](game::TSessionParts& s) {
             s.m_pGenericChatGameActionProvider = std::make_shared<input::TGenericChatGameActionProvider>(
                 std::make_shared<chat::TOwnPrivateChannelQuery>(s.m_pChatChannelStorage),
                 s.m_pVipStorage ? std::make_shared<chat::TVipNameQuery>(s.m_pVipStorage) : nullptr);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeChatGameActionProvider(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TChatGameActionProvider",
         [](game::TSessionParts& s) {
             s.m_pChatGameActionProvider = std::make_shared<chat::TChatGameActionProvider>(
                 s.m_pChatChannelStorage, s.m_pGenericChatGameActionProvider, s.m_pClientOptions);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeChatGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TChatGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pChatGameActionHandler = std::make_shared<chat::TChatGameActionHandler>(
                 s.m_pChatChannelStorage, s.m_pTextStorage, s.m_pClientOptions, s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectChatMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectChatRoutes(queue, parts.m_pChatProtocolMessageHandler.get(), record);
}

void routeChatGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TChatGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pChatGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishChatGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TChatGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pChatGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishChatMessageGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TChatProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pChatProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void connectChatRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectChatActionsRequests(*parts.m_pProtocolMessageQueue, parts.m_pChatGameActionHandler.get(),
                                                 record);
}

} // namespace orvan::chat
