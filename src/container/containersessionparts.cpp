#include "container/containersessionparts.h"

#include "analysers/gainwastestorage.h"
#include "analysers/objectnames.h"
#include "container/containergameactionhandler.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::container {

namespace {

// The analysers learn and ask object names through the object-info storage.
class TObjectInfoNames : public cyclopedia::IObjectNames
{
public:
    explicit TObjectInfoNames(std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfos)
        : m_pInfos(std::move(pInfos))
    {
    }
    QString objectName(const appearances::TObjectAppearanceInstanceTypeID& identifier) const override
    {
        return m_pInfos->getName(identifier);
    }
    void learnObjectName(const appearances::TObjectAppearanceInstanceTypeID& identifier, const QString& name) override
    {
        m_pInfos->setName(identifier, name);
    }

private:
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pInfos;
};

} // namespace

void makeContainerStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TContainerStorage",
         [](game::TSessionParts& s) {
             s.m_pContainerStorage = std::make_shared<container::TContainerStorage>();
             return true;
         }},
        {"TStashStorage",
         [](game::TSessionParts& s) {
             s.m_pStashStorage = std::make_shared<container::TStashStorage>();
             return true;
         }},
        {"TObjectCountStorage",
         [](game::TSessionParts& s) {
             s.m_pObjectCountStorage = std::make_shared<container::TObjectCountStorage>();
             return true;
         }},
        {"TDepotSearchDetailListStorage",
         [](game::TSessionParts& s) {
             s.m_pDepotSearchDetailListStorage = std::make_shared<container::TDepotSearchDetailListStorage>();
             return true;
         }},
        {"TObjectAppearanceInstanceInfoStorage",
         [](game::TSessionParts& s) {
             s.m_pObjectAppearanceInstanceInfoStorage =
                 std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeContainerProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TContainerProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pContainerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
                 s.m_pContainerStorage, s.m_pStashStorage, s.m_pObjectCountStorage, s.m_pDepotSearchDetailListStorage,
                 s.m_pObjectAppearanceInstanceInfoStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        // The waste analyser names what it sees through the object infos and
        // asks the server for the names it lacks.
        {"TGainWasteStorage::requestGetObjectInfo → TContainerProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pCharacterConfigurationManager || !s.m_pObjectAppearanceInstanceInfoStorage)
                 return false;
             const auto pGainWaste = s.m_pCharacterConfigurationManager->gainWasteStorage();
             pGainWaste->setObjectNames(std::make_shared<TObjectInfoNames>(s.m_pObjectAppearanceInstanceInfoStorage));
             QObject::connect(s.m_pObjectAppearanceInstanceInfoStorage.get(),
                              &TObjectAppearanceInstanceInfoStorage::objectInfosChanged, pGainWaste.get(),
                              &cyclopedia::TGainWasteStorage::onObjectInfosChanged);
             QObject::connect(pGainWaste.get(), &cyclopedia::TGainWasteStorage::requestGetObjectInfo,
                              s.m_pContainerProtocolMessageHandler.get(),
                              &TContainerProtocolMessageHandler::requestGetObjectInfo);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeContainerRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TContainerRenderProvider",
         [](game::TSessionParts& s) {
             s.m_pContainerRenderProvider =
                 std::make_shared<container::TContainerRenderProvider>(s.m_pContainerStorage, s.m_pClientOptions);
             return true;
         }},
    };
    log.make(game::ESessionRowList::RenderProviders, parts, rows);
}

void makeContainerGameActionProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TContainerGameActionProvider",
         [](game::TSessionParts& s) {
             // The quick-loot list joins with the quick-loot area, as for the
             // generic object provider.
             s.m_pContainerGameActionProvider = std::make_shared<container::TContainerGameActionProvider>(
                 s.m_pContainerStorage, s.m_pStashStorage, s.m_pDepotSearchDetailListStorage, nullptr,
                 s.m_pGenericObjectGameActionProvider, s.m_pAppearancesManager);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeContainerGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TContainerGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pContainerGameActionHandler = std::make_shared<container::TContainerGameActionHandler>(
                 s.m_pClientOptions, s.m_pContainerStorage, s.m_pObjectAppearanceInstanceInfoStorage,
                 s.m_pGameActionContextHelper, s.m_pAppearancesManager);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectContainerMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectContainerRoutes(queue, parts.m_pContainerProtocolMessageHandler.get(), record);
}

void routeContainerGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TContainerGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pContainerGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishContainerGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TContainerGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pContainerGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void connectContainerRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectContainerRequests(*parts.m_pProtocolMessageQueue,
                                               parts.m_pContainerProtocolMessageHandler.get(), record);
}

void connectContainerGameActionRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectContainerActionsRequests(*parts.m_pProtocolMessageQueue,
                                                      parts.m_pContainerGameActionHandler.get(), record);
}

} // namespace orvan::container
