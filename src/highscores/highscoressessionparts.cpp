#include "highscores/highscoressessionparts.h"

#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::highscores {

void makeHighscoresStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"THighscoresStorage",
         [](game::TSessionParts& s) {
             s.m_pHighscoresStorage = std::make_shared<THighscoresStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeHighscoresProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"THighscoresProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pHighscoresStorage)
                 return false;
             s.m_pHighscoresProtocolMessageHandler =
                 std::make_shared<THighscoresProtocolMessageHandler>(s.m_pHighscoresStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectHighscoresMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    if (!parts.m_pHighscoresProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectHighscoresRoutes(queue, parts.m_pHighscoresProtocolMessageHandler.get(), record);
}

void connectHighscoresRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectHighscoresRequests(*parts.m_pProtocolMessageQueue,
                                                parts.m_pHighscoresProtocolMessageHandler.get(), record);
}

} // namespace orvan::highscores
