#include "skillwheel/skillwheelsessionparts.h"

#include "creatures/creaturestorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"

namespace orvan::skillwheel {

void installSkillWheelStorageFactory(game::TSessionParts& parts)
{
    parts.m_MakeSkillWheelStorage = [](game::TSessionParts& s) -> std::shared_ptr<config::ICharacterConfigurationBase> {
        s.m_pSkillWheelStorage = std::make_shared<TSkillWheelStorage>();
        return s.m_pSkillWheelStorage;
    };
}

void makeSkillWheelProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        // The character information's current character joins when the
        // cyclopedia's character pages exist; until then a wheel of a
        // creature out of view carries the placeholder name.
        {"TSkillWheelProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pSkillWheelStorage)
                 return false;
             s.m_pSkillWheelProtocolMessageHandler = std::make_shared<TSkillWheelProtocolMessageHandler>(
                 s.m_pSkillWheelStorage, s.m_pCreatureStorage, nullptr);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeSkillWheelGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TSkillWheelGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pSkillWheelProtocolMessageHandler)
                 return false;
             s.m_pSkillWheelGameActionHandler = std::make_shared<TSkillWheelGameActionHandler>(
                 s.m_pSkillWheelProtocolMessageHandler, s.m_pPlayerData, s.m_pPlayerCreature);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TSkillWheelGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pSkillWheelGameActionHandler)
                 return false;
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pSkillWheelGameActionHandler.get(),
                              &TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectSkillWheelMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectSkillWheelRoutes(queue, parts.m_pSkillWheelProtocolMessageHandler.get(), record);
}

void connectSkillWheelRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectSkillWheelRequests(*parts.m_pProtocolMessageQueue,
                                                parts.m_pSkillWheelProtocolMessageHandler.get(), record);
}

void routeSkillWheelGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TSkillWheelGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pSkillWheelGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pSkillWheelGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishSkillWheelGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TSkillWheelProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pSkillWheelProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pSkillWheelProtocolMessageHandler.get());
             return true;
         }},
        {"TSkillWheelGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pSkillWheelGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pSkillWheelGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::skillwheel
