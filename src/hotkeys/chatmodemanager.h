// The one chat mode of the client: whether typed keys go to the chat input or
// act as hotkeys. It outlives sessions and announces every change, so the
// hotkey tables and the movement keys follow it. Kept in memory only.
#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace orvan::input {
class IGameAction;
}

namespace orvan::chat {

enum class EChatMode : qint32 {
    CHAT_OFF = 0,          // keys act as hotkeys
    CHAT_ON = 1,           // keys go to the chat input
    CHAT_TEMPORARY_ON = 2, // the chat input was opened for one line while the chat is off
};

class TChatModeManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TChatModeManager() override;

    virtual EChatMode getChatMode() const { return m_ChatMode; }
    // Emits only for a different mode.
    virtual void setChatMode(EChatMode chatMode);
    // Anything but off turns off; off turns on.
    virtual void toggleChatMode();
    virtual void leaveTemporaryChatMode();
    virtual void switchChatModeOnWhenOff();
    // A temporary chat only opens while the chat is off; unknown modes do nothing.
    virtual void applySwitchChatModeAction(qint32 requestedMode);

public slots:
    virtual void handleGameAction(const std::shared_ptr<orvan::input::IGameAction>& pGameAction);
    virtual void onCurrentGamesessionDisconnected();

signals:
    void chatModeChanged();

private:
    EChatMode m_ChatMode = EChatMode::CHAT_OFF;
};

} // namespace orvan::chat
