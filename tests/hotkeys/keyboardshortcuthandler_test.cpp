/*
 * Sends real key events through the application's event filters and records which game actions the
 * shortcut handler publishes in response. A shared fixture owns the options, a clock that moves
 * only on demand, the chat mode and the handler; tests write bindings into the options, press
 * keys, and look at both the return value and the recorded actions. A derived fixture adds named
 * presets and reads back the messages that a switch produces. The handler must be connected and
 * installed as a filter before a press can have an effect, which the set-up step does.
 */
#include "hotkeys/keyboardshortcuthandler.h"

#include "common/testtranslator.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "input/objectgameactions.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace orvan::input;
using orvan::config::EHotkeyUseObjectType;
using orvan::config::THotkeyActionSetting;
using orvan::config::THotkeyOptions;

namespace {

THotkeyActionSetting textSetting(const QString& text)
{
    THotkeyActionSetting setting;
    setting.chatText = text;
    return setting;
}

THotkeyActionSetting actionSetting(const QString& name)
{
    THotkeyActionSetting setting;
    setting.action = name;
    return setting;
}

// The default object id is an arbitrary but fixed value that the assignment test later expects to
// find in the published action.
THotkeyActionSetting objectSetting(EHotkeyUseObjectType useType, quint16 objectTypeId = 3031)
{
    THotkeyActionSetting setting;
    setting.objectTypeId = objectTypeId;
    setting.useType = useType;
    return setting;
}

// Because set-up already builds the handler, the bindings that tests add afterwards must reach it
// through the change of the options. The later handler() calls in the test bodies just return the
// existing object.
class KeyboardShortcutHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Records the actions themselves, not only their types, so tests can cast them and inspect
        // their data.
        QObject::connect(&handler(), &TKeyboardShortcutHandler::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& pAction) { m_Published.push_back(pAction); });
        QCoreApplication::instance()->installEventFilter(handler().shortcutEventFilter());
    }
    void TearDown() override { QCoreApplication::instance()->removeEventFilter(handler().shortcutEventFilter()); }

    // Builds the handler on first use and then keeps it, which lets a test put its own handler
    // into the member beforehand. The chat mode is passed as a callback, so the handler reads the
    // current value of the field.
    TKeyboardShortcutHandler& handler()
    {
        if (!m_pHandler)
            m_pHandler =
                std::make_unique<TKeyboardShortcutHandler>(m_pOptions, m_pClock, [this] { return m_ChatMode; });
        return *m_pHandler;
    }

    // Binds in the current set "Main".
    void bind(quint8 chatMode, const QKeySequence& keySequence, const THotkeyActionSetting& setting)
    {
        // Works on a copy of the current options and writes it back, so repeated calls add
        // bindings instead of replacing earlier ones. Writing it back is what makes the change
        // known.
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.currentHotkeySetName = QStringLiteral("Main");
        options.setBinding(QStringLiteral("Main"), chatMode, keySequence, setting);
        m_pOptions->setHotkeyOptions(options);
    }

    // A real key press through the application's filters; whether it was consumed.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        // True means the filter consumed the key. The target is a plain QObject that does not
        // handle key events, so a key that passes the filter gives false.
        return QCoreApplication::sendEvent(&m_Target, &event);
    }

    std::vector<qint32> publishedTypes() const
    {
        std::vector<qint32> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }

    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    // Time stands still unless a test advances it, which makes the repeat intervals exact to the
    // millisecond.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(1700000000000);
    // A plain field that sends no notification: after changing it a test has to call
    // onHotkeyOptionsChanged() for the handler to pick the matching table.
    qint32 m_ChatMode = 0;
    QObject m_Target;
    std::unique_ptr<TKeyboardShortcutHandler> m_pHandler;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

struct TRepeatStep
{
    // Applied before the key press and counted from the previous step, not from the last published
    // action.
    qint64 advanceMilliseconds;
    bool autoRepeat;
    bool published;
};

struct TRepeatCase
{
    const char* name;
    THotkeyActionSetting setting;
    std::vector<TRepeatStep> steps;
};

TEST_F(KeyboardShortcutHandlerTest, AutoRepeatPublishesAtMostOncePerIntervalOfTheActionType)
{
    // In the first row the key goes down at 0 ms and its first repeat at 30 ms is published, so
    // the initial press does not start the interval. Repeats at 80 and 129 ms are 50 and 99 ms
    // after that one and are dropped; the one at 130 ms reaches 100 ms and goes out. The final
    // step is a new press and is published at once, whatever the interval.
    const std::vector<TRepeatCase> cases = {
        {"use object: first repeat at once, then every 100 ms",
         objectSetting(EHotkeyUseObjectType::Use),
         {{0, false, true}, {30, true, true}, {50, true, false}, {49, true, false}, {1, true, true}, {0, false, true}}},
        {"use with: every 500 ms",
         objectSetting(EHotkeyUseObjectType::SelectUseTarget),
         {{0, false, true}, {10, true, true}, {499, true, false}, {1, true, true}}},
        {"text: every second",
         textSetting(QStringLiteral("hello")),
         {{0, false, true}, {10, true, true}, {999, true, false}, {1, true, true}}},
        {"named action: never repeated",
         actionSetting(QStringLiteral("Logout")),
         {{0, false, true}, {10, true, false}, {5000, true, false}, {0, false, true}}},
    };
    int key = Qt::Key_F1;
    for (const TRepeatCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        bind(0, QKeySequence(key), testCase.setting);
        handler();
        for (const TRepeatStep& step : testCase.steps) {
            m_pClock->advance(step.advanceMilliseconds);
            // Emptied before each press so that the size below counts this step alone.
            m_Published.clear();
            // What is not published is not consumed and goes on to the chat input.
            EXPECT_EQ(press(key, Qt::NoModifier, step.autoRepeat), step.published);
            EXPECT_EQ(m_Published.size(), step.published ? 1U : 0U);
        }
        ++key; // a key of its own: trigger times stay per key sequence
    }
}

TEST_F(KeyboardShortcutHandlerTest, KeypadModifierAndOtherModifiersMakeDistinctHotkeys)
{
    // The modifier is combined with the key code into one sequence. The keypad counts as a
    // modifier here, so 5 on the keypad and 5 in the main row are two different hotkeys.
    bind(0, QKeySequence(static_cast<int>(Qt::KeypadModifier) | Qt::Key_5), actionSetting(QStringLiteral("Logout")));
    bind(0, QKeySequence(static_cast<int>(Qt::ControlModifier) | Qt::Key_K), textSetting(QStringLiteral("hi")));
    // Binds the modifier key itself, to show that even an existing binding for it is not
    // triggered. It is pressed below both with and without its own modifier flag set.
    bind(0, QKeySequence(Qt::Key_Control), textSetting(QStringLiteral("never")));
    handler();

    EXPECT_FALSE(press(Qt::Key_5));
    EXPECT_TRUE(press(Qt::Key_5, Qt::KeypadModifier));
    EXPECT_FALSE(press(Qt::Key_K));
    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    // A modifier alone is never a hotkey.
    EXPECT_FALSE(press(Qt::Key_Control, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_Control));
    // Two of the six presses were consumed, and exactly those two published an action.
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{toNumber(EGameActionType::QuitGame),
                                                     toNumber(EGameActionType::SetCurrentChatChannelInputText)}));
}

TEST_F(KeyboardShortcutHandlerTest, ChatModeChoosesTheActiveTable)
{
    bind(0, QKeySequence(Qt::Key_A), textSetting(QStringLiteral("chat off")));
    bind(1, QKeySequence(Qt::Key_F2), textSetting(QStringLiteral("chat on")));
    handler();
    EXPECT_TRUE(press(Qt::Key_A));
    EXPECT_FALSE(press(Qt::Key_F2));

    // Both on and temporary on use the table bound under 1; there is no separate table for mode 2.
    for (qint32 chatMode : {1, 2}) {
        m_ChatMode = chatMode;
        // Needed because the field was changed silently; without the call the handler would have
        // no cue to leave the table for chat mode off.
        handler().onHotkeyOptionsChanged();
        // The letter now types into the chat line.
        EXPECT_FALSE(press(Qt::Key_A));
        EXPECT_TRUE(press(Qt::Key_F2));
    }
    // One action from the letter in mode 0 and one from F2 in each of the two other modes.
    ASSERT_EQ(m_Published.size(), 3U);
    const auto* pLast = dynamic_cast<TGameActionSetCurrentChatChannelInputText*>(m_Published.back().get());
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->getText(), QStringLiteral("chat on"));
}

// While a dialog has the focus, a bound key whose action is not allowed there is neither published
// nor consumed. The restriction depends on the action, not the key, and ends as soon as the focus
// is given back.
TEST_F(KeyboardShortcutHandlerTest, WithADialogFocusedOnlyAllowedActionsArePublished)
{
    bind(0, QKeySequence(Qt::Key_F11), actionSetting(QStringLiteral("TakeScreenshot")));
    bind(0, QKeySequence(Qt::Key_F12), actionSetting(QStringLiteral("Logout")));
    handler().setDialogHasFocus(true);
    EXPECT_TRUE(press(Qt::Key_F11));
    EXPECT_FALSE(press(Qt::Key_F12));
    handler().setDialogHasFocus(false);
    EXPECT_TRUE(press(Qt::Key_F12));
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{toNumber(EGameActionType::TakeManualScreenshot),
                                                     toNumber(EGameActionType::QuitGame)}));
}

// The fixture's filter is removed by hand first, so that the manager alone decides whether the
// handler sees a key. The normal tear-down runs again at the end; Qt ignores a request to remove a
// filter that is not installed.
TEST_F(KeyboardShortcutHandlerTest, TheFilterManagerInstallsTheHandlerAndPassesItTheDialogFocus)
{
    // The manager installs the filter itself.
    TearDown();
    bind(0, QKeySequence(Qt::Key_F11), actionSetting(QStringLiteral("TakeScreenshot")));
    bind(0, QKeySequence(Qt::Key_F12), actionSetting(QStringLiteral("Logout")));
    // The deleter does nothing because the fixture's unique_ptr remains the owner; an ordinary
    // shared_ptr would delete the handler a second time.
    auto pHandler = std::shared_ptr<TKeyboardShortcutHandler>(&handler(), [](TKeyboardShortcutHandler*) {});
    auto pStorage = std::make_shared<TKeyboardStatusStorage>();
    TEventFilterManager manager(pHandler, std::make_shared<TKeyEventHandler>(pStorage),
                                std::make_shared<TShortcutRecorderBase>());
    // Until the keyboard is enabled the manager lets hotkeys pass unhandled.
    EXPECT_FALSE(press(Qt::Key_F12));
    manager.setKeyboardAndMovementKeysEnabled(true);
    EXPECT_TRUE(press(Qt::Key_F12));

    manager.setDialogHasFocus(true);
    EXPECT_TRUE(press(Qt::Key_F11));
    // Not allowed while the dialog holds the keyboard: the key reaches the dialog.
    EXPECT_FALSE(press(Qt::Key_F12));
    manager.setDialogHasFocus(false);
    EXPECT_TRUE(press(Qt::Key_F12));
    // Recording a new shortcut suspends the hotkeys, so the pressed key does not trigger the
    // action it is already bound to.
    manager.setShortcutRecordingActive(true);
    EXPECT_FALSE(press(Qt::Key_F12));
    // F12 was pressed five times but appears twice: before the keyboard was enabled, during the
    // dialog and during recording nothing was published.
    EXPECT_EQ(publishedTypes(),
              (std::vector<qint32>{toNumber(EGameActionType::QuitGame), toNumber(EGameActionType::TakeManualScreenshot),
                                   toNumber(EGameActionType::QuitGame)}));
    manager.setKeyboardAndMovementKeysEnabled(false);
}

// Each table row is bound to its own function key, pressed once, and matched with the type of
// action it gives. Two of the actions are then examined more closely for the object details they
// carry.
TEST_F(KeyboardShortcutHandlerTest, AssignmentsGiveTheirActionOrPassTheKey)
{
    THotkeyActionSetting liquid = objectSetting(EHotkeyUseObjectType::UseOnYourself);
    liquid.hasLiquid = true;
    liquid.liquidType = 7;
    THotkeyActionSetting tiered = objectSetting(EHotkeyUseObjectType::Equip);
    tiered.hasTier = true;
    tiered.upgradeTier = 2;
    tiered.useEquipSmartMode = true;
    struct TCase
    {
        THotkeyActionSetting setting;
        qint32 expectedType; // -1: no action, the key passes
    };
    // The last three rows give no action: a use type made from the raw number 9, a movement name,
    // and an unknown name. The key must then pass on although it is bound.
    const std::vector<TCase> cases = {
        {objectSetting(EHotkeyUseObjectType::Use), toNumber(EGameActionType::Use)},
        {liquid, toNumber(EGameActionType::UseOnYourself)},
        {objectSetting(EHotkeyUseObjectType::UseOnTarget), toNumber(EGameActionType::UseOnTarget)},
        {objectSetting(EHotkeyUseObjectType::SelectUseTarget), toNumber(EGameActionType::UseWith)},
        {tiered, toNumber(EGameActionType::TryToEquip)},
        {objectSetting(static_cast<EHotkeyUseObjectType>(9)), -1},
        {actionSetting(QStringLiteral("GoNorth")), -1},
        {actionSetting(QStringLiteral("NoSuchAction")), -1},
    };
    int key = Qt::Key_F1;
    for (const TCase& testCase : cases)
        bind(0, QKeySequence(key++), testCase.setting);
    handler();
    // Back to F1 so that the second loop meets the rows in binding order: the first row is on F1,
    // the second on F2, and so on.
    key = Qt::Key_F1;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(key - Qt::Key_F1);
        m_Published.clear();
        // The key moves on only after the trace above has used it, so the traced number is the
        // index of the row.
        EXPECT_EQ(press(key++), testCase.expectedType >= 0);
        EXPECT_EQ(publishedTypes(),
                  testCase.expectedType >= 0 ? std::vector<qint32>{testCase.expectedType} : std::vector<qint32>{});
    }

    m_Published.clear();
    // F2 belongs to the second row, the one with the liquid. Inserting a row ahead of it shifts
    // the keys, and the same goes for F5 and the tiered row further down.
    press(Qt::Key_F2);
    const auto* pUse = dynamic_cast<TGameActionUseOnYourself*>(m_Published.at(0).get());
    ASSERT_NE(pUse, nullptr);
    // A hotkey names a kind of object and not a particular one, so the action carries a context
    // for an unknown location.
    EXPECT_NE(dynamic_cast<TLocationUnknownContext*>(pUse->getLocation().get()), nullptr);
    const auto* pLiquid = dynamic_cast<TLiquidObjectApperanceTypeGameActionContext*>(pUse->getObject().get());
    ASSERT_NE(pLiquid, nullptr);
    EXPECT_EQ(pLiquid->appearanceTypeID(), 3031);
    // The extra data holds the liquid type 7 set at the top of the test; for the tiered object
    // below the same field holds the tier 2.
    EXPECT_EQ(pLiquid->extraData(), 7);

    m_Published.clear();
    press(Qt::Key_F5);
    const auto* pEquip = dynamic_cast<TGameActionTryToEquip*>(m_Published.at(0).get());
    ASSERT_NE(pEquip, nullptr);
    EXPECT_EQ(pEquip->getObjectType().kind, TObjectApperanceTypeGameActionContext::Upgradeable);
    EXPECT_EQ(pEquip->getObjectType().extraData, 2);
    EXPECT_EQ(pEquip->getEquipSmartMode(), 1);
}

TEST_F(KeyboardShortcutHandlerTest, TextHotkeyMarksSpellsByTheRecognizer)
{
    // Replaces the handler made during set-up, because the recognizer is a constructor argument.
    // Destroying the old one also ends its signal connection and its place among the application's
    // filters.
    m_pHandler = std::make_unique<TKeyboardShortcutHandler>(
        m_pOptions, m_pClock, [] { return 0; },
        [](const QString& text) { return text.startsWith(QStringLiteral("exura")); });
    // Run a second time to connect the new handler to the recorder and install its filter;
    // otherwise the presses below would publish nothing.
    SetUp();
    THotkeyActionSetting spell = textSetting(QStringLiteral("exura vita"));
    spell.sendAutomatically = true;
    bind(0, QKeySequence(Qt::Key_F1), spell);
    bind(0, QKeySequence(Qt::Key_F2), textSetting(QStringLiteral("hello")));
    press(Qt::Key_F1);
    press(Qt::Key_F2);
    ASSERT_EQ(m_Published.size(), 2U);
    const auto* pSpell = dynamic_cast<TGameActionSetCurrentChatChannelInputText*>(m_Published.at(0).get());
    const auto* pText = dynamic_cast<TGameActionSetCurrentChatChannelInputText*>(m_Published.at(1).get());
    ASSERT_TRUE(pSpell && pText);
    // The recognizer matches the beginning of the text, so "exura vita" is marked as a spell and
    // "hello" is not. Sending automatically is a separate setting copied from the binding.
    EXPECT_EQ(pSpell->getSpell(), 1);
    EXPECT_EQ(pSpell->getSendAutomatically(), 1);
    EXPECT_EQ(pText->getSpell(), 0);
    EXPECT_EQ(pText->getSendAutomatically(), 0);
    TearDown();
}

// Starts each test with three presets and the first one current. The base set-up runs first, so
// the handler is already there when the presets are written to the options.
class HotkeyPresetSwitchTest : public KeyboardShortcutHandlerTest
{
protected:
    void SetUp() override
    {
        KeyboardShortcutHandlerTest::SetUp();
        setPresets({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, QStringLiteral("Alpha"));
    }
    void setPresets(const QStringList& names, const QString& current)
    {
        // Begins with fresh options, so a call also drops earlier bindings and flags; set those
        // afterwards. The current name is stored without a check and may name no preset at all.
        THotkeyOptions options;
        // Indexing with a new name is enough to create an empty preset.
        for (const QString& name : names)
            options.hotkeySets[name];
        options.currentHotkeySetName = current;
        m_pOptions->setHotkeyOptions(options);
    }
    QString current() const { return m_pOptions->getHotkeyOptions().currentHotkeySetName; }
    // The texts published since the last call, status line first when there is one.
    QStringList takeTexts()
    {
        // Keeps the order of publishing, skips actions of other classes, and clears the record, so
        // each call reports only what is new. The colour of every status line is checked along the
        // way.
        QStringList texts;
        for (const auto& pAction : m_Published) {
            if (const auto* pStatus = dynamic_cast<TGameActionSetStatusLine*>(pAction.get())) {
                texts << QStringLiteral("status:") + pStatus->getText();
                EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240, 255));
            } else if (const auto* pMessage = dynamic_cast<TGameActionAddTextMessage*>(pAction.get()))
                texts << QStringLiteral("chat%1:").arg(pMessage->type()) + pMessage->getText();
        }
        m_Published.clear();
        return texts;
    }

    // A member, so the translated text stays available for the whole test, including while the
    // handler composes its messages.
    orvan::testsupport::TScopedTranslator m_Translator{{{{"", "hotkey_preset_switched"}, QStringLiteral("Now %1")}}};
};

TEST_F(HotkeyPresetSwitchTest, NextAndPreviousCycleThroughTheSortedPresets)
{
    const auto next = std::make_shared<gameactions::TGameActionSimple>(EGameActionType::NextHotkeyPreset);
    const auto previous = std::make_shared<gameactions::TGameActionSimple>(EGameActionType::PreviousHotkeyPreset);
    QStringList visited;
    // Three steps from Alpha visit the other two presets and wrap round to Alpha, so the last step
    // covers the move past the end.
    for (int i = 0; i < 3; ++i) {
        handler().handleGameAction(next);
        visited << current();
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("Alpha")}));
    takeTexts();
    // From Alpha, the first preset, going back wraps to Gamma, the last.
    handler().handleGameAction(previous);
    EXPECT_EQ(current(), QStringLiteral("Gamma"));
    EXPECT_EQ(takeTexts(), (QStringList{QStringLiteral("status:Now Gamma"), QStringLiteral("chat156:Now Gamma")}));

    // A current name without a preset counts as position -1.
    setPresets({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, QStringLiteral("Gone"));
    // One step forward from -1 gives 0, which is Alpha.
    handler().handleGameAction(next);
    EXPECT_EQ(current(), QStringLiteral("Alpha"));
    // Set again because the step before made Alpha current.
    setPresets({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, QStringLiteral("Gone"));
    // One step back from -1 gives -2, which wraps round three presets to index 1, so the result is
    // Beta and not Gamma.
    handler().handleGameAction(previous);
    EXPECT_EQ(current(), QStringLiteral("Beta"));
}

// With no presets there is no position to wrap to, so both directions must leave the options
// untouched and stay silent.
TEST_F(HotkeyPresetSwitchTest, WithoutAnyPresetNothingSwitchesOrIsPublished)
{
    setPresets({}, QStringLiteral("Gone"));
    handler().handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::NextHotkeyPreset));
    handler().handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::PreviousHotkeyPreset));
    EXPECT_EQ(current(), QStringLiteral("Gone"));
    // Also shows that handling the action does not create a preset for the missing current name.
    EXPECT_TRUE(m_pOptions->getHotkeyOptions().hotkeySets.empty());
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(HotkeyPresetSwitchTest, SwitchByNameNeedsTheFlagAnExistingOtherPreset)
{
    struct TCase
    {
        bool autoSwitch;
        QString name;
        // Governs the status line alone: with 0 the switch is still reported as a chat message, as
        // the Gamma row shows.
        quint8 reportOnStatusLine;
        QString expectedCurrent;
        QStringList expectedTexts;
    };
    // The last three rows each fail one condition: the preset is already current, it does not
    // exist, or automatic switching is off. In each case the current preset stays and no text is
    // published.
    const std::vector<TCase> cases = {
        {true,
         QStringLiteral("Beta"),
         1,
         QStringLiteral("Beta"),
         {QStringLiteral("status:Now Beta"), QStringLiteral("chat156:Now Beta")}},
        {true, QStringLiteral("Gamma"), 0, QStringLiteral("Gamma"), {QStringLiteral("chat156:Now Gamma")}},
        {true, QStringLiteral("Alpha"), 1, QStringLiteral("Alpha"), {}},
        {true, QStringLiteral("Nowhere"), 1, QStringLiteral("Alpha"), {}},
        {false, QStringLiteral("Beta"), 1, QStringLiteral("Alpha"), {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name.toStdString());
        // Earlier rows may have switched the preset, so each one starts from Alpha again. This
        // also resets the flag, which is why the flag is written after it.
        setPresets({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, QStringLiteral("Alpha"));
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.autoSwitchHotkeyPreset = testCase.autoSwitch;
        m_pOptions->setHotkeyOptions(options);
        handler().handleGameAction(
            std::make_shared<TGameActionTryToSwitchHotkeySet>(testCase.name, testCase.reportOnStatusLine));
        EXPECT_EQ(current(), testCase.expectedCurrent);
        EXPECT_EQ(takeTexts(), testCase.expectedTexts);
    }
}

// The key is bound in Beta while Alpha is current, so it must pass before the switch and be
// consumed after it. No reload is requested in between; the switch itself has to load the new
// table.
TEST_F(HotkeyPresetSwitchTest, SwitchingLoadsTheNewPresetsHotkeys)
{
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.setBinding(QStringLiteral("Beta"), 0, QKeySequence(Qt::Key_B), textSetting(QStringLiteral("beta")));
    m_pOptions->setHotkeyOptions(options);
    EXPECT_FALSE(press(Qt::Key_B));
    handler().handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::NextHotkeyPreset));
    m_Published.clear();
    EXPECT_TRUE(press(Qt::Key_B));
}

} // namespace
