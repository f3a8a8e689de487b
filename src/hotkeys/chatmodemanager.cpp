/*
 * Every change of mode, whether it comes from a direct call, a published game action or the end of
 * a session, goes through setChatMode, the one place that writes the mode and signals the change.
 * The other methods only decide from the current mode which one to ask for.
 */
#include "hotkeys/chatmodemanager.h"

#include "input/dialoggameactions.h"
#include "input/gameaction.h"

namespace orvan::chat {

TChatModeManager::~TChatModeManager() = default;

void TChatModeManager::setChatMode(EChatMode chatMode)
{
    if (chatMode == m_ChatMode)
        return;
    // Stored before the signal, because listeners such as the keyboard shortcut handler read the
    // mode back when it reaches them.
    m_ChatMode = chatMode;
    emit chatModeChanged();
}

void TChatModeManager::toggleChatMode()
{
    setChatMode(m_ChatMode != EChatMode::CHAT_OFF ? EChatMode::CHAT_OFF : EChatMode::CHAT_ON);
}

void TChatModeManager::leaveTemporaryChatMode()
{
    if (m_ChatMode == EChatMode::CHAT_TEMPORARY_ON)
        setChatMode(EChatMode::CHAT_OFF);
}

void TChatModeManager::switchChatModeOnWhenOff()
{
    if (m_ChatMode == EChatMode::CHAT_OFF)
        setChatMode(EChatMode::CHAT_ON);
}

void TChatModeManager::applySwitchChatModeAction(qint32 requestedMode)
{
    switch (requestedMode) {
    case static_cast<qint32>(EChatMode::CHAT_OFF):
        setChatMode(EChatMode::CHAT_OFF);
        break;
    case static_cast<qint32>(EChatMode::CHAT_ON):
        setChatMode(EChatMode::CHAT_ON);
        break;
    case static_cast<qint32>(EChatMode::CHAT_TEMPORARY_ON):
        // Without this test a chat the player had switched on would become temporary, and the next
        // leaveTemporaryChatMode would turn it off.
        if (m_ChatMode == EChatMode::CHAT_OFF)
            setChatMode(EChatMode::CHAT_TEMPORARY_ON);
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(const std::shared_ptr<orvan::input::IGameAction>& pGameAction)
{
    if (!pGameAction || !pGameAction->hasType(input::EGameActionType::SwitchChatMode))
        return;
    if (const auto* pSwitch = dynamic_cast<const input::TGameActionSwitchChatMode*>(pGameAction.get()))
        applySwitchChatModeAction(pSwitch->getValue());
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    leaveTemporaryChatMode();
}

} // namespace orvan::chat
