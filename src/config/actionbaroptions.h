// The per-character action-bar options. For now only the naming rule of the
// hotkey actions that trigger an action-bar button, which the hotkey action
// registry and the action bars share; the character's settings join later.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orvan::config {

class TActionBarOptions
{
public:
    // "TriggerActionButton_<bar>.<button>", both in decimal.
    static QString triggerActionButtonHotkeyName(quint8 actionBar, quint32 actionButton);
};

} // namespace orvan::config
