// A fake game session with a real chat channel storage and chat protocol
// handler, stamping entries with the given clock: what the chat pages and
// the console read of a session.
#pragma once

#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/clientchatentryfactory.h"
#include "creatures/creature.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <memory>

namespace orvan::gamewindow::test {

inline std::shared_ptr<orvan::testsupport::TFakeGameSession>
makeChatSession(quint32 backlogLength, const std::shared_ptr<orvan::testsupport::TSettableClockService>& pClock)
{
    auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
    pSession->chatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
        backlogLength, std::make_shared<chat::TClientChatEntryFactory>(pClock));
    pSession->chatProtocolMessageHandler =
        std::make_shared<chat::TChatProtocolMessageHandler>(nullptr, nullptr, pSession->chatChannelStorage, pClock,
                                                            nullptr, nullptr, std::weak_ptr<creatures::TCreature>());
    return pSession;
}

} // namespace orvan::gamewindow::test
