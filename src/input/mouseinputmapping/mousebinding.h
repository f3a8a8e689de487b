// The value types of mouse input mapping: the areas that report clicks, the
// control and loot schemes, and one binding row of a scheme's table.
#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <vector>

namespace orvan::input {

// The area that reports a click. In a binding, MAP_WINDOW (0) also stands for
// every area.
enum class EMouseInputArea : qint32 {
    MAP_WINDOW = 0,
    BATTLE_LIST = 1,
    PARTY_BATTLE_LIST = 2,
    OBJECT_SLOT = 3,
    CHAT_CHANNEL_TAB = 4,
    CHAT_ENTRY = 5,
    MINIMAP = 6,
    VIP_LIST = 7,
    STASH = 8,
    CYCLOPEDIA_MAP = 9,
    DEPOT_SEARCH_RESULT = 10,
};

// The control scheme the player chooses; 0 is "none chosen yet".
enum class EControlScheme : quint8 {
    CLASSIC = 1,
    LEGACY = 2,
    LEFT_SMART_CLICK = 3,
};

// Where the classic scheme puts quick loot.
enum class ELootScheme : qint32 {
    RIGHT_CLICK = 0,
    SHIFT_RIGHT_CLICK = 1,
    LEFT_CLICK = 2,
};

// Game-action type numbers, most wanted first.
using TGameActionTypeList = std::vector<qint32>;

// Shift, Control and Alt together: in a binding, any modifiers at all.
constexpr qint32 anyKeyboardModifiers =
    qint32(Qt::ShiftModifier) | qint32(Qt::ControlModifier) | qint32(Qt::AltModifier);

// One row of a binding table: a click of this button with exactly these
// modifiers (or any, see anyKeyboardModifiers) in this area stands for the
// first of these game-action types that the clicked place offers.
struct TMouseBinding
{
    EMouseInputArea area = EMouseInputArea::MAP_WINDOW;
    qint32 mouseButton = 0;
    qint32 keyboardModifiers = 0;
    TGameActionTypeList gameActionTypes;

    friend bool operator==(const TMouseBinding& lhs, const TMouseBinding& rhs)
    {
        return lhs.area == rhs.area && lhs.mouseButton == rhs.mouseButton &&
               lhs.keyboardModifiers == rhs.keyboardModifiers && lhs.gameActionTypes == rhs.gameActionTypes;
    }
    friend bool operator!=(const TMouseBinding& lhs, const TMouseBinding& rhs) { return !(lhs == rhs); }
};

using TMouseBindings = std::vector<TMouseBinding>;

} // namespace orvan::input
