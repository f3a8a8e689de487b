/*
 * Exercises the chat mode manager on its own and then through a live shortcut handler. The first
 * test gives every table row a fresh manager, applies one change, and compares both the resulting
 * mode and the number of change signals. The second shares one manager with a handler installed as
 * an application event filter, so a mode change becomes visible as a key press being consumed or
 * let through.
 */
#include "hotkeys/chatmodemanager.h"

#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "input/dialoggameactions.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using orvan::chat::EChatMode;
using orvan::chat::TChatModeManager;

namespace {

struct TChatModeCase
{
    const char* name;
    EChatMode current;
    // The single step under test; it runs after the signal spy is attached.
    std::function<void(TChatModeManager&)> change;
    EChatMode expected;
};

// Takes the raw number rather than the enum, so a row can also send a mode such as 3 that the
// manager must ignore.
void switchAction(TChatModeManager& manager, qint32 mode)
{
    manager.handleGameAction(std::make_shared<orvan::input::TGameActionSwitchChatMode>(mode));
}

TEST(ChatModeManager, transitionsEmitOnlyWhenTheModeChanges)
{
    const EChatMode off = EChatMode::CHAT_OFF;
    const EChatMode on = EChatMode::CHAT_ON;
    const EChatMode temporary = EChatMode::CHAT_TEMPORARY_ON;
    // Temporary mode never replaces a permanent one: action 2 turns off into temporary but leaves
    // on as it is. A disconnect likewise ends temporary mode and keeps on.
    const std::vector<TChatModeCase> cases = {
        {"action 1 from off", off, [](TChatModeManager& m) { switchAction(m, 1); }, on},
        {"action 0 from temporary", temporary, [](TChatModeManager& m) { switchAction(m, 0); }, off},
        {"action 2 from off", off, [](TChatModeManager& m) { switchAction(m, 2); }, temporary},
        {"action 2 while on", on, [](TChatModeManager& m) { switchAction(m, 2); }, on},
        {"action 2 while temporary", temporary, [](TChatModeManager& m) { switchAction(m, 2); }, temporary},
        {"unknown action mode", off, [](TChatModeManager& m) { switchAction(m, 3); }, off},
        {"another action type", off,
         [](TChatModeManager& m) {
             m.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
                 orvan::input::EGameActionType::NextHotkeyPreset));
         },
         off},
        {"set the same mode", on, [](TChatModeManager& m) { m.setChatMode(EChatMode::CHAT_ON); }, on},
        {"toggle from off", off, [](TChatModeManager& m) { m.toggleChatMode(); }, on},
        {"toggle from temporary", temporary, [](TChatModeManager& m) { m.toggleChatMode(); }, off},
        {"switch on when off", off, [](TChatModeManager& m) { m.switchChatModeOnWhenOff(); }, on},
        {"switch on when temporary", temporary, [](TChatModeManager& m) { m.switchChatModeOnWhenOff(); }, temporary},
        {"leave temporary", temporary, [](TChatModeManager& m) { m.leaveTemporaryChatMode(); }, off},
        {"disconnect while temporary", temporary, [](TChatModeManager& m) { m.onCurrentGamesessionDisconnected(); },
         off},
        {"disconnect while on", on, [](TChatModeManager& m) { m.onCurrentGamesessionDisconnected(); }, on},
    };
    for (const TChatModeCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TChatModeManager manager;
        manager.setChatMode(testCase.current);
        // The spy has to come after setChatMode, otherwise the signal from reaching the starting
        // mode would be counted too.
        QSignalSpy changed(&manager, &TChatModeManager::chatModeChanged);
        testCase.change(manager);
        EXPECT_EQ(manager.getChatMode(), testCase.expected);
        EXPECT_EQ(changed.count(), testCase.current != testCase.expected ? 1 : 0);
    }
}

TEST(ChatModeManager, theHotkeyTablesFollowTheSwitchAction)
{
    auto pOptions = std::make_shared<orvan::config::TClientOptions>();
    orvan::config::THotkeyOptions options;
    options.currentHotkeySetName = QStringLiteral("Main");
    orvan::config::THotkeyActionSetting setting;
    setting.chatText = QStringLiteral("hi");
    // The letter is bound only for chat mode off, so whether it is consumed tells which table the
    // handler has active.
    options.setBinding(QStringLiteral("Main"), orvan::config::hotkeyChatModeOff, QKeySequence(Qt::Key_A), setting);
    pOptions->setHotkeyOptions(options);
    auto pManager = std::make_shared<TChatModeManager>();
    orvan::input::TKeyboardShortcutHandler handler(pOptions, pManager,
                                                   std::make_shared<orvan::testsupport::TSettableClockService>(0));
    QCoreApplication::instance()->installEventFilter(handler.shortcutEventFilter());
    QObject chatInput;
    // sendEvent runs the application's filters first and returns true when one consumes the event;
    // a plain QObject leaves key events unhandled, which gives false.
    const auto pressA = [&chatInput] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        return QCoreApplication::sendEvent(&chatInput, &event);
    };

    EXPECT_TRUE(pressA());
    // Nothing tells the handler to reload here, so it must follow the manager's change by itself.
    switchAction(*pManager, 2);
    // The letter now types into the chat line.
    EXPECT_FALSE(pressA());
    // Temporary mode falls back to off, which brings the binding of the letter back.
    pManager->onCurrentGamesessionDisconnected();
    EXPECT_TRUE(pressA());
    QCoreApplication::instance()->removeEventFilter(handler.shortcutEventFilter());
}

} // namespace
