// Movement keys from real key events: the key event handler feeds the
// keyboard status storage, the interpreter reads the held keys and the
// converter hands out one intent per change of the wish.
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "input/movementinputinterpreter.h"

#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"

#include <QKeyEvent>
#include <QObject>

#include <gtest/gtest.h>

using namespace orvan::input;
using orvan::creatures::ECreatureMoveDirection;

namespace {

// Wires the whole chain from key event to intent with real objects. Tests send events through
// press and release, which change the storage, and ask changed() for the outcome. GoogleTest
// creates a new fixture for each test, so held keys, options and the last intent do not carry
// over.
class MovementKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Control is the only turning modifier at the start. Tests that need others set the
        // options themselves.
        m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithCtrl, true);
        m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithShift, false);
        m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithAlt, false);
    }

    // Sends one event straight into the filter, without an event loop or a focused window. The
    // modifiers are only what the event claims is held; a modifier key that should count as
    // pressed needs a press of its own as well.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        m_Handler.eventFilter(&m_Target, &event);
    }
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers);
        m_Handler.eventFilter(&m_Target, &event);
    }
    // The intent the converter hands out now, as text; "-" for none.
    std::string changed()
    {
        // Asking is not free of effects: the converter remembers what it handed out and returns
        // null until the wish differs. A second call with the same keys held therefore gives "-".
        const TPlayerMovementIntentPtr pIntent = m_Converter.changedMovementIntent();
        if (!pIntent)
            return "-";
        // The kind tells the concrete class, which is what makes the static casts below valid.
        switch (pIntent->intentKind()) {
        case EMovementIntentKind::Direction:
            // Steps count eight directions clockwise from north: 0 north, 1 north-east, 2 east, up
            // to 7 north-west.
            return "step " + std::to_string(int(static_cast<const TMovementIntentDirection&>(*pIntent).getDirection()));
        case EMovementIntentKind::Rotate:
            // Turns know only four directions, so the same number differs from a step: east is 1
            // here and 2 there, west is 3 here and 6 there.
            return "turn " + std::to_string(static_cast<const TMovementIntentRotate&>(*pIntent).getDirection());
        default:
            return "stop";
        }
    }

    // Read by the interpreter through the lambda below, so a test changes the chat mode by
    // assigning here and then calling onHotkeyOptionsChanged.
    qint32 m_ChatMode = 0;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    // Shared by the handler, which reports key events to it, and the interpreter, which reads the
    // held keys from it. Members are initialized in the order they are declared, so the storage
    // and the options must stand above the objects that receive them.
    std::shared_ptr<TKeyboardStatusStorage> m_pStorage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter =
        std::make_shared<TPlayerMovementInputInterpreter>(m_pStorage, m_pOptions, [this] { return m_ChatMode; });
    TKeyboardInputToGameActionConverter m_Converter{m_pInterpreter};
    TKeyEventHandler m_Handler{m_pStorage};
    QObject m_Target;
};

// Up gives one step north and its auto-repeat nothing. With Left pressed as well the wish is west,
// 6, and not the diagonal 7. Nobody asks between the two releases, so only the final stop is seen,
// and only once.
TEST_F(MovementKeys, heldKeysGiveOneIntentPerChange)
{
    press(Qt::Key_Up);
    EXPECT_EQ(changed(), "step 0");
    press(Qt::Key_Up); // auto-repeat
    EXPECT_EQ(changed(), "-");
    press(Qt::Key_Left);
    EXPECT_EQ(changed(), "step 6");
    release(Qt::Key_Left);
    release(Qt::Key_Up);
    EXPECT_EQ(changed(), "stop");
    EXPECT_EQ(changed(), "-");
}

TEST_F(MovementKeys, keypadAgainstMainKeyboard)
{
    // Keypad 7 with Num Lock off walks north-west; Home of the navigation
    // block does nothing.
    press(Qt::Key_Home, Qt::KeypadModifier);
    // Qt reports this keypad key as Key_Home and tells it from the navigation block only by the
    // keypad flag.
    EXPECT_EQ(changed(), "step 7");
    release(Qt::Key_Home, Qt::KeypadModifier);
    EXPECT_EQ(changed(), "stop");
    press(Qt::Key_Home);
    // The stop was already handed out above, so "-" means that the wish is still to stop.
    EXPECT_EQ(changed(), "-");
    release(Qt::Key_Home);
    press(Qt::Key_PageDown, Qt::KeypadModifier);
    EXPECT_EQ(changed(), "step 3");
}

// A turn needs the option of every held modifier to be on. One held modifier whose option is off
// blocks it, and the key does not fall back to walking either. Control+Shift+Up with only Control
// enabled thus gives neither "turn 0" nor "step 0".
TEST_F(MovementKeys, turningWithModifiers)
{
    struct TCase
    {
        const char* why;
        bool ctrl;
        bool shift;
        std::vector<int> modifiers;
        std::string expected;
        // The last two fields have defaults, so rows that use the Up key and leave Alt off can
        // omit them.
        bool alt = false;
        int key = Qt::Key_Up;
    };
    const TCase cases[] = {
        {"Control+Up turns north", true, false, {Qt::Key_Control}, "turn 0"},
        {"Control+Up without the option neither walks nor turns", false, false, {Qt::Key_Control}, "stop"},
        {"Control+Shift+Up with Shift off does nothing", true, false, {Qt::Key_Control, Qt::Key_Shift}, "stop"},
        {"Shift+Up with Shift on turns", false, true, {Qt::Key_Shift}, "turn 0"},
        {"Control+Shift+Up with Control off does nothing", false, true, {Qt::Key_Control, Qt::Key_Shift}, "stop"},
        {"Alt+Up with Alt on turns", false, false, {Qt::Key_Alt}, "turn 0", true},
        {"Alt+Up with Alt off does nothing", true, true, {Qt::Key_Alt}, "stop", false},
        {"Control+Alt+Up with Alt off does nothing", true, false, {Qt::Key_Control, Qt::Key_Alt}, "stop", false},
        {"Shift+Alt+Up with Alt off does nothing", false, true, {Qt::Key_Shift, Qt::Key_Alt}, "stop", false},
        {"Control+Alt+Up with Control off does nothing", false, false, {Qt::Key_Control, Qt::Key_Alt}, "stop", true},
        {"All three held and on turn", true, true, {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}, "turn 0", true},
        {"Control+Right turns east", true, false, {Qt::Key_Control}, "turn 1", false, Qt::Key_Right},
        {"Control+Down turns south", true, false, {Qt::Key_Control}, "turn 2", false, Qt::Key_Down},
        {"Control+Left turns west", true, false, {Qt::Key_Control}, "turn 3", false, Qt::Key_Left},
        {"Control+Alt+Left, Alt off", true, false, {Qt::Key_Control, Qt::Key_Alt}, "stop", false, Qt::Key_Left},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithCtrl, c.ctrl);
        m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithShift, c.shift);
        m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithAlt, c.alt);
        // Called after the options are set, so that the interpreter works with this row's
        // combination and not the previous one.
        m_pInterpreter->onHotkeyOptionsChanged();
        // The keys of the previous row were never released, so they are dropped here.
        m_pStorage->clearPressedKeys(false);
        // The result is discarded on purpose. It takes up the stop that follows from dropping the
        // keys, so that the next answer belongs to this row alone.
        m_Converter.changedMovementIntent();
        Qt::KeyboardModifiers held;
        for (int modifier : c.modifiers) {
            // The flags grow with each key, as in real typing: for Control and Shift the first
            // event carries Control, the second carries both.
            held |= modifier == Qt::Key_Control ? Qt::ControlModifier
                    : modifier == Qt::Key_Alt   ? Qt::AltModifier
                                                : Qt::ShiftModifier;
            press(modifier, held);
        }
        press(c.key, held);
        // Kept in a variable because a second call would answer "-".
        const std::string result = changed();
        // A blocked key leaves the wish at stop, which was handed out before and so shows as "-".
        // Both texts count as no movement here.
        EXPECT_EQ(result == "-" ? "stop" : result, c.expected);
        EXPECT_FALSE(m_pInterpreter->isMovementKeyPressedWithoutModifier());
    }
}

// Gives each direction a letter key besides its default key, then checks that either key answers
// to its own query and to none of the other seven. All eight bindings are active at once, so a
// mix-up between two names would show.
TEST_F(MovementKeys, eachDirectionWalksByItsDefaultKeyAndItsHotkeyName)
{
    using TQuery = bool (TPlayerMovementInputInterpreter::*)() const;
    struct TRow
    {
        const char* name;
        int hotkey;
        int defaultKey;
        // The diagonals have default keys that count only with the keypad flag, so their events
        // must carry it.
        bool keypad;
        TQuery query;
    };
    const TRow rows[] = {
        {"GoNorth", Qt::Key_W, Qt::Key_Up, false, &TPlayerMovementInputInterpreter::isStepNorthPressed},
        {"GoWest", Qt::Key_A, Qt::Key_Left, false, &TPlayerMovementInputInterpreter::isStepWestPressed},
        {"GoSouth", Qt::Key_S, Qt::Key_Down, false, &TPlayerMovementInputInterpreter::isStepSouthPressed},
        {"GoEast", Qt::Key_D, Qt::Key_Right, false, &TPlayerMovementInputInterpreter::isStepEastPressed},
        {"GoNorthWest", Qt::Key_Q, Qt::Key_Home, true, &TPlayerMovementInputInterpreter::isStepNorthWestPressed},
        {"GoNorthEast", Qt::Key_E, Qt::Key_PageUp, true, &TPlayerMovementInputInterpreter::isStepNorthEastPressed},
        {"GoSouthWest", Qt::Key_Z, Qt::Key_End, true, &TPlayerMovementInputInterpreter::isStepSouthWestPressed},
        {"GoSouthEast", Qt::Key_C, Qt::Key_PageDown, true, &TPlayerMovementInputInterpreter::isStepSouthEastPressed},
    };
    // A copy is edited and handed back in one piece. The changes have no effect until
    // setHotkeyOptions stores them and the interpreter is told.
    auto hotkeys = m_pOptions->getHotkeyOptions();
    const QString set = hotkeys.currentHotkeySetName;
    for (const TRow& row : rows) {
        orvan::config::THotkeyActionSetting setting;
        setting.action = QLatin1String(row.name);
        hotkeys.setBinding(set, orvan::config::hotkeyChatModeOff, QKeySequence(row.hotkey), setting);
    }
    m_pOptions->setHotkeyOptions(hotkeys);
    m_pInterpreter->onHotkeyOptionsChanged();

    // Exactly the row's own direction answers, by either key.
    auto expectOnly = [&](const TRow& expected) {
        // Each row is recognized by its address, which works because the loops go through the
        // array by reference. With a copy no row would ever match the expected one.
        for (const TRow& row : rows)
            EXPECT_EQ((m_pInterpreter.get()->*row.query)(), &row == &expected) << "asked " << row.name;
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        press(row.hotkey);
        expectOnly(row);
        // The letter is released before the default key is pressed, so the second check cannot
        // pass because of the first key.
        release(row.hotkey);
        const Qt::KeyboardModifiers keypad = row.keypad ? Qt::KeypadModifier : Qt::NoModifier;
        press(row.defaultKey, keypad);
        expectOnly(row);
        release(row.defaultKey, keypad);
        // Both keys are up by now, so no movement key may count as held.
        EXPECT_FALSE(m_pInterpreter->isMovementKeyPressedWithoutModifier());
    }
}

// W is bound only for chat mode off and stops working once the mode changes. A binding that
// includes Shift gives no step at all, even when exactly that combination is pressed.
TEST_F(MovementKeys, hotkeysFollowTheChatModeAndIgnoreModifiers)
{
    auto hotkeys = m_pOptions->getHotkeyOptions();
    const QString set = hotkeys.currentHotkeySetName;
    orvan::config::THotkeyActionSetting goNorth;
    goNorth.action = QStringLiteral("GoNorth");
    hotkeys.setBinding(set, orvan::config::hotkeyChatModeOff, QKeySequence(Qt::Key_W), goNorth);
    hotkeys.setBinding(set, orvan::config::hotkeyChatModeOff, QKeySequence(Qt::SHIFT + Qt::Key_E), goNorth);
    m_pOptions->setHotkeyOptions(hotkeys);
    m_pInterpreter->onHotkeyOptionsChanged();

    press(Qt::Key_W);
    EXPECT_EQ(changed(), "step 0");
    release(Qt::Key_W);
    EXPECT_EQ(changed(), "stop");
    // Shift gets its own press, so the storage holds it when E arrives, just as on a real
    // keyboard.
    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_E, Qt::ShiftModifier);
    EXPECT_EQ(changed(), "-");
    release(Qt::Key_E, Qt::ShiftModifier);
    release(Qt::Key_Shift);

    // The test starts with 0, under which the bindings for chat mode off apply. The call that
    // follows makes the interpreter ask for the mode again.
    m_ChatMode = 1;
    m_pInterpreter->onHotkeyOptionsChanged();
    press(Qt::Key_W);
    EXPECT_EQ(changed(), "-");
}

TEST_F(MovementKeys, aKeyOfTwoDirectionsFollowsTheConvertersOrder)
{
    // Up is north by default; bound to "GoSouth" as well it is in both
    // lists, and north (asked first) wins for the step and for the turn.
    // Left bound to "GoNorthWest" stays west, asked before the diagonals.
    auto hotkeys = m_pOptions->getHotkeyOptions();
    const QString set = hotkeys.currentHotkeySetName;
    orvan::config::THotkeyActionSetting goSouth;
    goSouth.action = QStringLiteral("GoSouth");
    orvan::config::THotkeyActionSetting goNorthWest;
    goNorthWest.action = QStringLiteral("GoNorthWest");
    hotkeys.setBinding(set, orvan::config::hotkeyChatModeOff, QKeySequence(Qt::Key_Up), goSouth);
    hotkeys.setBinding(set, orvan::config::hotkeyChatModeOff, QKeySequence(Qt::Key_Left), goNorthWest);
    m_pOptions->setHotkeyOptions(hotkeys);
    m_pInterpreter->onHotkeyOptionsChanged();

    press(Qt::Key_Up);
    // Down would give step 4 by default, so 0 shows that the added "GoSouth" binding does not win.
    EXPECT_EQ(changed(), "step 0");
    release(Qt::Key_Up);
    EXPECT_EQ(changed(), "stop");
    press(Qt::Key_Left);
    EXPECT_EQ(changed(), "step 6");
    release(Qt::Key_Left);
    EXPECT_EQ(changed(), "stop");
    // Control turns by default in this fixture. The same key then gives turn 0 for north and not
    // turn 2 for south.
    press(Qt::Key_Control, Qt::ControlModifier);
    press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(changed(), "turn 0");
}

TEST_F(MovementKeys, changingATurnOptionChangesTheTrackedKeysAndClearsHeldKeys)
{
    press(Qt::Key_Up);
    // Makes sure that the key counts as held, since the last check would otherwise pass without
    // proving anything.
    ASSERT_TRUE(m_pInterpreter->isStepNorthPressed());
    const auto before = m_pStorage->trackedKeys();
    m_pOptions->setBoolOption(orvan::config::EClientOption::rotateWithAlt, true);
    m_pInterpreter->onHotkeyOptionsChanged();
    EXPECT_NE(m_pStorage->trackedKeys(), before);
    // Up was never released, so only the clearing can have ended the step.
    EXPECT_FALSE(m_pInterpreter->isStepNorthPressed());
}

// Each query of the converter gives its own intent; a key bound to a second
// direction gives the intent of the one asked first (north, south, west,
// east, then the diagonals; turns north, east, west, south).
TEST_F(MovementKeys, eachQueryGivesItsIntentAndTheEarlierQueryWins)
{
    struct TRow
    {
        const char* why;
        int key;
        bool keypad;
        bool control;
        const char* alsoBoundTo; // a second direction for the key, or nullptr
        std::string expected;
    };
    // The first twelve rows pair each direction with its own number, the rest give one key two
    // directions. Steps and turns disagree about south and west: Left bound to "GoSouth" steps
    // south, 4, while Down bound to "GoWest" turns west, 3.
    const TRow rows[] = {
        {"step north", Qt::Key_Up, false, false, nullptr, "step 0"},
        {"step south", Qt::Key_Down, false, false, nullptr, "step 4"},
        {"step west", Qt::Key_Left, false, false, nullptr, "step 6"},
        {"step east", Qt::Key_Right, false, false, nullptr, "step 2"},
        {"step north-west", Qt::Key_Home, true, false, nullptr, "step 7"},
        {"step north-east", Qt::Key_PageUp, true, false, nullptr, "step 1"},
        {"step south-west", Qt::Key_End, true, false, nullptr, "step 5"},
        {"step south-east", Qt::Key_PageDown, true, false, nullptr, "step 3"},
        {"turn north", Qt::Key_Up, false, true, nullptr, "turn 0"},
        {"turn east", Qt::Key_Right, false, true, nullptr, "turn 1"},
        {"turn west", Qt::Key_Left, false, true, nullptr, "turn 3"},
        {"turn south", Qt::Key_Down, false, true, nullptr, "turn 2"},
        {"north before south", Qt::Key_Down, false, false, "GoNorth", "step 0"},
        {"south before west", Qt::Key_Left, false, false, "GoSouth", "step 4"},
        {"west before east", Qt::Key_Right, false, false, "GoWest", "step 6"},
        {"east before north-west", Qt::Key_Right, false, false, "GoNorthWest", "step 2"},
        {"turn north before east", Qt::Key_Right, false, true, "GoNorth", "turn 0"},
        {"turn east before west", Qt::Key_Left, false, true, "GoEast", "turn 1"},
        {"turn west before south", Qt::Key_Down, false, true, "GoWest", "turn 3"},
    };
    // The untouched options from which each row starts.
    const auto original = m_pOptions->getHotkeyOptions();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.why);
        // A new copy per row, stored even when the row adds no binding. This is how the second
        // direction of the previous row disappears.
        auto hotkeys = original;
        if (row.alsoBoundTo) {
            orvan::config::THotkeyActionSetting setting;
            setting.action = QLatin1String(row.alsoBoundTo);
            hotkeys.setBinding(hotkeys.currentHotkeySetName, orvan::config::hotkeyChatModeOff, QKeySequence(row.key),
                               setting);
        }
        m_pOptions->setHotkeyOptions(hotkeys);
        m_pInterpreter->onHotkeyOptionsChanged();
        m_pStorage->clearPressedKeys(false);
        // Takes up whatever intent is still due, so the next answer comes from this row's key.
        m_Converter.changedMovementIntent();
        Qt::KeyboardModifiers held = row.keypad ? Qt::KeypadModifier : Qt::NoModifier;
        if (row.control) {
            held |= Qt::ControlModifier;
            // Control has to be held before the direction key arrives, otherwise the key would
            // mean a step.
            press(Qt::Key_Control, Qt::ControlModifier);
        }
        press(row.key, held);
        EXPECT_EQ(changed(), row.expected);
        release(row.key, held);
        if (row.control)
            release(Qt::Key_Control);
        // Nothing held: the intent is to stop.
        EXPECT_EQ(changed(), "stop");
    }
}

} // namespace
