// The held-keys picture that keyboard walking reads: step sequences with the
// list they leave and how often `changed` fired.
#include "input/keyboardstatus.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

using namespace orvan::input;

namespace {

using TKeys = std::vector<TKeyboardKey>;

constexpr TKeyboardKey upArrow{Qt::Key_Up, false};
constexpr TKeyboardKey leftArrow{Qt::Key_Left, false};
constexpr TKeyboardKey pad7{Qt::Key_7, true};
constexpr TKeyboardKey control{Qt::Key_Control, false};
constexpr TKeyboardKey shift{Qt::Key_Shift, false};
constexpr TKeyboardKey alt{Qt::Key_Alt, false};
constexpr TKeyboardKey meta{Qt::Key_Meta, false};

TKeys listOf(const TKeyboardStatusStorage& storage)
{
    return TKeys(storage.pressedKeys().begin(), storage.pressedKeys().end());
}

struct TStep
{
    std::function<void(TKeyboardStatusStorage&)> action;
    TKeys expected;
    int changedCount;
};

std::function<void(TKeyboardStatusStorage&)> press(TKeyboardKey key, Qt::KeyboardModifiers modifiers = {})
{
    return [=](TKeyboardStatusStorage& s) { s.onKeyPressed(key.key, key.keypad, modifiers); };
}

std::function<void(TKeyboardStatusStorage&)> release(TKeyboardKey key)
{
    return [=](TKeyboardStatusStorage& s) { s.onKeyReleased(key.key, key.keypad, {}); };
}

std::function<void(TKeyboardStatusStorage&)> appState(Qt::ApplicationState state)
{
    return [=](TKeyboardStatusStorage& s) { s.onApplicationStateChanged(state); };
}

struct TScenario
{
    const char* why;
    std::vector<TStep> steps;
};

} // namespace

TEST(KeyboardStatusStorage, stepSequences)
{
    const TKeys tracked = {upArrow, leftArrow, pad7, control, shift};
    const std::vector<TScenario> scenarios = {
        {"hold Up, press Left: Left replaces Up; releasing Up changes nothing",
         {{press(upArrow), {upArrow}, 1},
          {press(leftArrow), {leftArrow}, 1},
          {release(upArrow), {leftArrow}, 0},
          {release(leftArrow), {}, 1}}},
        {"Up with Control held; releasing Control forgets all",
         {{press(upArrow, Qt::ControlModifier), {upArrow, control}, 1}, {release(control), {}, 1}}},
        {"Control alone lists only the modifier",
         {{press(control, Qt::ControlModifier), {control}, 1}, {release(control), {}, 1}}},
        {"modifiers keep their order: Control before Shift",
         {{press(leftArrow, Qt::ShiftModifier | Qt::ControlModifier), {leftArrow, control, shift}, 1}}},
        {"all four modifiers: Control, Alt, Shift, Meta",
         {{press(upArrow, Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier),
           {upArrow, control, alt, shift, meta},
           1}}},
        {"an auto-repeated press rebuilds the same list silently",
         {{press(upArrow), {upArrow}, 1}, {press(upArrow), {upArrow}, 0}}},
        {"untracked keys never change the list",
         {{press({Qt::Key_A, false}), {}, 0},
          {press(upArrow), {upArrow}, 1},
          {release({Qt::Key_A, false}), {upArrow}, 0}}},
        {"the keypad flag tells keys apart",
         {{press({Qt::Key_7, false}), {}, 0}, {press(pad7), {pad7}, 1}, {release({Qt::Key_7, false}), {pad7}, 0}}},
        {"losing focus empties once; presses while inactive do nothing; a release still clears",
         {{press(upArrow, Qt::ControlModifier), {upArrow, control}, 1},
          {appState(Qt::ApplicationInactive), {}, 1},
          {press(leftArrow), {}, 0},
          {appState(Qt::ApplicationActive), {}, 0},
          {press(leftArrow), {leftArrow}, 1}}},
        {"a release while inactive clears",
         {{press(upArrow), {upArrow}, 1},
          {[](auto& s) { s.onApplicationStateChanged(Qt::ApplicationHidden); }, {}, 1},
          {release(upArrow), {}, 0}}},
        {"clearing keypad keys keeps the others",
         {{press(pad7, Qt::ShiftModifier), {pad7, shift}, 1},
          {[](auto& s) { s.clearPressedKeys(true); }, {shift}, 1},
          {[](auto& s) { s.clearPressedKeys(true); }, {shift}, 0},
          {[](auto& s) { s.clearPressedKeys(false); }, {}, 1},
          {[](auto& s) { s.clearPressedKeys(false); }, {}, 0}}},
    };
    for (const TScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.why);
        TKeyboardStatusStorage storage;
        storage.setTrackedKeys(tracked);
        QSignalSpy changed(&storage, &TKeyboardStatusStorage::changed);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            SCOPED_TRACE(i);
            changed.clear();
            scenario.steps[i].action(storage);
            EXPECT_EQ(listOf(storage), scenario.steps[i].expected);
            EXPECT_EQ(changed.count(), scenario.steps[i].changedCount);
        }
    }
}

TEST(KeyboardStatusStorage, newestPressedKeyOfWalksFromTheNewest)
{
    TKeyboardStatusStorage storage;
    storage.setTrackedKeys({upArrow, control, shift});
    storage.onKeyPressed(upArrow.key, false, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(storage.newestPressedKeyOf({upArrow, control}), control);
    EXPECT_EQ(storage.newestPressedKeyOf({upArrow}), upArrow);
    EXPECT_EQ(storage.newestPressedKeyOf({leftArrow}), std::nullopt);
    EXPECT_TRUE(storage.isKeyPressed(Qt::Key_Shift, false));
    EXPECT_FALSE(storage.isKeyPressed(Qt::Key_Up, true));
}

TEST(KeyboardStatusStorage, setTrackedKeysEqualKeepsHeldKeysDifferentClears)
{
    TKeyboardStatusStorage storage;
    storage.setTrackedKeys({upArrow, leftArrow});
    storage.onKeyPressed(upArrow.key, false, {});
    QSignalSpy changed(&storage, &TKeyboardStatusStorage::changed);

    storage.setTrackedKeys({upArrow, leftArrow});
    EXPECT_EQ(listOf(storage), TKeys{upArrow});
    EXPECT_EQ(changed.count(), 0);

    // Same keys in another order are other tracked keys.
    storage.setTrackedKeys({leftArrow, upArrow});
    EXPECT_TRUE(storage.pressedKeys().empty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.trackedKeys(), (TKeys{leftArrow, upArrow}));
}
