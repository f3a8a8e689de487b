/*
 * Builds the daily reward components of a session and links them to the message queue and the game
 * action router. The steps depend on each other: the storage comes first, the protocol handler
 * needs it, the game-action handler needs the protocol handler, and connecting and routing need
 * the handlers. Most steps are tables of named rows run by the session row log, where a row
 * returns false if something it needs is absent. Ownership stays in TDailyRewardSessionParts,
 * while the queue and the router are given raw pointers.
 */
#include "dailyreward/dailyrewardsessionparts.h"

#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::dailyreward {

void makeDailyRewardStorages(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                             game::TSessionRowLog& log)
{
    // The table is static and so shared by all sessions. Its functions therefore capture nothing
    // and get the session's parts as arguments.
    static const game::TPartsRow<game::TSessionParts, TDailyRewardSessionParts> rows[] = {
        {"TDailyRewardStorage",
         [](game::TSessionParts& s, TDailyRewardSessionParts& a) {
             a.m_pDailyRewardStorage = std::make_shared<TDailyRewardStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, dailyReward);
}

void makeDailyRewardProtocolMessageHandlers(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                            const container::TContainerSessionParts& container,
                                            game::TSessionRowLog& log)
{
    // The row type has a third argument here because the info storage belongs to the container's
    // parts, which this step may read but not change.
    static const game::TPartsRow<game::TSessionParts, TDailyRewardSessionParts, const container::TContainerSessionParts>
        rows[] = {
            {"TDailyRewardProtocolMessageHandler",
             [](game::TSessionParts& s, TDailyRewardSessionParts& a,
                const container::TContainerSessionParts& containerParts) {
                 // Checks just the two parts that the handler dereferences unconditionally. The
                 // object info storage may still be null: the handler then works without recording
                 // names and weights, so making it later would leave this handler without it.
                 if (!a.m_pDailyRewardStorage || !s.m_pAppearanceInstanceFactory)
                     return false;
                 a.m_pDailyRewardProtocolMessageHandler = std::make_shared<TDailyRewardProtocolMessageHandler>(
                     a.m_pDailyRewardStorage, s.m_pAppearanceInstanceFactory,
                     containerParts.m_pObjectAppearanceInstanceInfoStorage);
                 return true;
             }},
        };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, dailyReward, container);
}

void makeDailyRewardGameActionHandlers(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                       game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TDailyRewardSessionParts> rows[] = {
        {"TDailyRewardGameActionHandler",
         [](game::TSessionParts& s, TDailyRewardSessionParts& a) {
             // This check covers the storage as well, because the protocol handler is made only
             // when the storage exists. The player data is not checked, since the handler accepts
             // null for it.
             if (!a.m_pDailyRewardProtocolMessageHandler)
                 return false;
             a.m_pDailyRewardGameActionHandler = std::make_shared<TDailyRewardGameActionHandler>(
                 a.m_pDailyRewardProtocolMessageHandler, a.m_pDailyRewardStorage, s.m_pPlayerData);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, dailyReward);
}

void connectDailyRewardMessages(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                game::TSessionRowLog& log)
{
    // The queue is dereferenced without a check, so it must exist before this step and before
    // connectDailyRewardRequests.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The handler is passed as a raw pointer and is null if its row returned false; this step
    // makes no check of its own.
    protocol::routes::connectDailyRewardRoutes(queue, dailyReward.m_pDailyRewardProtocolMessageHandler.get(), record);
}

void connectDailyRewardRequests(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                game::TSessionRowLog& log)
{
    // Recorded in the same list as the received messages, though it is a separate step, so a
    // session can take in messages without sending requests.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectDailyRewardRequests(*parts.m_pProtocolMessageQueue,
                                                 dailyReward.m_pDailyRewardProtocolMessageHandler.get(), record);
}

void routeDailyRewardGameActions(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                 game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TDailyRewardSessionParts> rows[] = {
        {"publishGameActionInternal → TDailyRewardGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TDailyRewardSessionParts& a) {
             if (!a.m_pDailyRewardGameActionHandler)
                 return false;
             // The router must exist by now, as only the handler is checked. Only the game-action
             // handler is connected as a receiver; the protocol handler is reached through it.
             s.m_pGameActionRouter->connectReceiver(a.m_pDailyRewardGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, dailyReward);
}

void publishDailyRewardGameActions(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                   game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TDailyRewardSessionParts> rows[] = {
        {"TDailyRewardProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TDailyRewardSessionParts& a) {
             if (!a.m_pDailyRewardProtocolMessageHandler)
                 return false;
             // Carries the actions that result from server messages, such as RewardWallOpened.
             // They are published after the storage writes of an OpenRewardWall message, so
             // receivers can read the wall from there.
             s.m_pGameActionRouter->connectPublisher(a.m_pDailyRewardProtocolMessageHandler.get());
             return true;
         }},
        {"TDailyRewardGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TDailyRewardSessionParts& a) {
             // Checked apart from the protocol handler, so each row succeeds or fails by itself.
             // This handler is both receiver and publisher: it takes in RequestOpenRewardWall and
             // may publish RewardWallOpenRequested, a kind it ignores when receiving.
             if (!a.m_pDailyRewardGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pDailyRewardGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, dailyReward);
}

} // namespace orvan::dailyreward
