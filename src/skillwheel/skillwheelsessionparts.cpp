/*
 * Builds one session's skill wheel components and ties them to the message queue, the creature
 * storage and the game-action router. The three pointers in TSkillWheelSessionParts carry the
 * state from step to step: the factory fills in the storage, the protocol handler is made from it,
 * and the game-action handler is made from the protocol handler. The connecting and routing steps
 * read those pointers, so they come after the making steps. Steps built from rows hand a static
 * table to the session log, and a row returns false when the skill wheel part it depends on is
 * absent.
 */
#include "skillwheel/skillwheelsessionparts.h"

#include "creatures/creaturestorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"

namespace orvan::skillwheel {

// Both sides end up with the same object: the lambda keeps the new storage in skillWheel and
// returns it as the configuration base. Nothing is made until the factory is called, and each call
// replaces the storage held before. The lambda holds skillWheel by reference, so that struct has
// to outlive the factory's last call.
void installSkillWheelStorageFactory(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel)
{
    parts.m_MakeSkillWheelStorage =
        [&skillWheel](game::TSessionParts&) -> std::shared_ptr<config::ICharacterConfigurationBase> {
        skillWheel.m_pSkillWheelStorage = std::make_shared<TSkillWheelStorage>();
        return skillWheel.m_pSkillWheelStorage;
    };
}

void makeSkillWheelProtocolMessageHandlers(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                           game::TSessionRowLog& log)
{
    // Static, so the table is built once and serves later sessions too. The lambdas therefore
    // capture nothing and take both structs as arguments; a captured reference would stay bound to
    // the first session's parts.
    static const game::TPartsRow<game::TSessionParts, TSkillWheelSessionParts> rows[] = {
        // The character information's current character joins when the
        // cyclopedia's character pages exist; until then a wheel of a
        // creature out of view carries the placeholder name.
        {"TSkillWheelProtocolMessageHandler",
         [](game::TSessionParts& s, TSkillWheelSessionParts& a) {
             if (!a.m_pSkillWheelStorage)
                 return false;
             a.m_pSkillWheelProtocolMessageHandler = std::make_shared<TSkillWheelProtocolMessageHandler>(
                 a.m_pSkillWheelStorage, s.m_pCreatureStorage, nullptr);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, skillWheel);
}

void makeSkillWheelGameActionHandlers(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                      game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TSkillWheelSessionParts> rows[] = {
        {"TSkillWheelGameActionHandler",
         [](game::TSessionParts& s, TSkillWheelSessionParts& a) {
             // The game-action handler is built on the protocol handler, so
             // makeSkillWheelProtocolMessageHandlers has to run first.
             if (!a.m_pSkillWheelProtocolMessageHandler)
                 return false;
             a.m_pSkillWheelGameActionHandler = std::make_shared<TSkillWheelGameActionHandler>(
                 a.m_pSkillWheelProtocolMessageHandler, s.m_pPlayerData, s.m_pPlayerCreature);
             return true;
         }},
        {"TCreatureStorage::playerAdded → TSkillWheelGameActionHandler",
         [](game::TSessionParts& s, TSkillWheelSessionParts& a) {
             // Reads the handler that the row above stores, so this row has to stay below it.
             if (!a.m_pSkillWheelGameActionHandler)
                 return false;
             // The handler is the connection's receiver, so Qt drops the connection when either it
             // or the creature storage is destroyed. The creature storage itself is not checked
             // and must be set by now.
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              a.m_pSkillWheelGameActionHandler.get(),
                              &TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, skillWheel);
}

void connectSkillWheelMessages(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                               game::TSessionRowLog& log)
{
    // The queue is dereferenced unchecked, so it must exist before this step. The handler is
    // passed as a bare pointer; skillWheel remains its owner.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectSkillWheelRoutes(queue, skillWheel.m_pSkillWheelProtocolMessageHandler.get(), record);
}

void connectSkillWheelRequests(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                               game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectSkillWheelRequests(*parts.m_pProtocolMessageQueue,
                                                skillWheel.m_pSkillWheelProtocolMessageHandler.get(), record);
}

void routeSkillWheelGameActions(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TSkillWheelSessionParts> rows[] = {
        {"publishGameActionInternal → TSkillWheelGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TSkillWheelSessionParts& a) {
             if (!a.m_pSkillWheelGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(a.m_pSkillWheelGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, skillWheel);
}

void publishSkillWheelGameActions(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                  game::TSessionRowLog& log)
{
    // Each row checks only its own handler, so one can be connected to the router while the other
    // is absent.
    static const game::TPartsRow<game::TSessionParts, TSkillWheelSessionParts> rows[] = {
        {"TSkillWheelProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TSkillWheelSessionParts& a) {
             if (!a.m_pSkillWheelProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pSkillWheelProtocolMessageHandler.get());
             return true;
         }},
        {"TSkillWheelGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TSkillWheelSessionParts& a) {
             if (!a.m_pSkillWheelGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pSkillWheelGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, skillWheel);
}

} // namespace orvan::skillwheel
