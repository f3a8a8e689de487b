// Turns hotkeys into game actions. The current hotkey set's table for the
// current chat mode is active; its companion filter watches key presses
// application-wide, and a press that matches an assignment and yields an
// action is consumed, so it never reaches the chat input. The handler also
// switches hotkey sets by name, to the next and to the previous one.
#pragma once

#include "config/hotkeyoptions.h"
#include "input/eventfiltermanager.h"

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::chat {
class TChatModeManager;
}

namespace orvan::input {

class IGameAction;
class TKeyboardShortcutHandler;

class TKeyboardShortcutHandlerEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* pHandler);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void setKeySequences(std::set<QKeySequence> keySequences) { m_KeySequences = std::move(keySequences); }

signals:
    // Declared for listeners; the filter calls its handler directly.
    void shortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat);

private:
    TKeyboardShortcutHandler* m_pHandler;
    std::set<QKeySequence> m_KeySequences;
};

class TKeyboardShortcutHandler : public QObject, public IKeyboardShortcutFilterSource
{
    Q_OBJECT

public:
    // 0 chat off, 1 on, 2 temporarily on.
    using TChatModeSource = std::function<qint32()>;
    // Whether the text starts with the words of a spell.
    using TSpellRecognizer = std::function<bool(const QString&)>;

    // Without options nothing is loaded or connected. Without a chat mode
    // source the chat-off table counts.
    TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pOptions,
                             std::shared_ptr<const ::shared::IClockService> pClock, TChatModeSource chatMode = {},
                             TSpellRecognizer spellRecognizer = {}, QObject* pParent = nullptr);
    // Follows the manager's chat mode and reloads on each of its changes.
    TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pOptions,
                             const std::shared_ptr<chat::TChatModeManager>& pChatModeManager,
                             std::shared_ptr<const ::shared::IClockService> pClock,
                             TSpellRecognizer spellRecognizer = {}, QObject* pParent = nullptr);
    ~TKeyboardShortcutHandler() override;

    // Takes the three hotkey-set switches; ignores every other action.
    virtual void handleGameAction(const std::shared_ptr<IGameAction>& pGameAction);
    virtual void switchToHotkeyPreset(const std::shared_ptr<IGameAction>& pGameAction);
    virtual void switchToNextHotkeyPreset(const std::shared_ptr<IGameAction>& pGameAction);
    virtual void switchToPreviousHotkeyPreset(const std::shared_ptr<IGameAction>& pGameAction);

    // Whether the key press is consumed.
    bool onShortcutPressed(const QKeySequence& keySequence, bool isAutoRepeat);

    QObject* shortcutEventFilter() override { return &m_EventFilter; }
    void setDialogHasFocus(bool dialogHasFocus) override { m_bDialogHasFocus = dialogHasFocus; }

public slots:
    // The chat mode manager connects its chat-mode change here too.
    void onHotkeyOptionsChanged();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public:
    // The game action an assignment stands for; none for an empty one. The
    // action-bar buttons use the same rules.
    std::shared_ptr<IGameAction> createGameAction(const config::THotkeyActionSetting& setting) const;

private:
    // The set after (step 1) or before (step -1) the current one in the
    // ordered names.
    void switchToNeighbourHotkeySet(int step);
    // Makes the named set current, stores the options and announces the switch.
    void switchToHotkeySet(const QString& name, bool reportOnStatusLine);

    TKeyboardShortcutHandlerEventFilter m_EventFilter;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    TChatModeSource m_ChatMode;
    std::shared_ptr<const ::shared::IClockService> m_pClock;
    TSpellRecognizer m_SpellRecognizer;
    std::map<QKeySequence, qint64> m_LastTriggerTimes;
    std::map<QKeySequence, config::THotkeyActionSetting> m_ActiveAssignments;
    bool m_bDialogHasFocus = false;
};

// The manager's mode as a source for the hotkey tables and the movement
// keys; none for no manager.
TKeyboardShortcutHandler::TChatModeSource
chatModeSource(const std::shared_ptr<chat::TChatModeManager>& pChatModeManager);

} // namespace orvan::input
