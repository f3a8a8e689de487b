// The hotkey action registry: every function a hotkey or action-bar button
// can trigger by name, with the one game action a key press publishes for
// it. Built once on first use and read-only afterwards; each look-up hands
// out the same shared action, which receivers must treat as read-only.
#pragma once

#include <QString>

#include <map>
#include <memory>

namespace orvan::input {

class IGameAction;

// Ordered by QString's less-than. The eight movement names have no action:
// the movement input reads their bindings itself.
using THotkeyActionRegistry = std::map<QString, std::shared_ptr<IGameAction>>;

const THotkeyActionRegistry& hotkeyActionRegistry();

// Lets the hotkey descriptions of the options name action-button triggers
// by their bar's place; the client calls it once at start-up.
void installHotkeyActionButtonResolver();

} // namespace orvan::input
