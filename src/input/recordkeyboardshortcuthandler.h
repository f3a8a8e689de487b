// Captures the next key combination while the recording dialog is open:
// installed as an application filter instead of the hotkey and movement
// filters, it consumes key presses and reports each one on shortcutPressed.
#pragma once

#include "input/eventfiltermanager.h"

namespace orvan::input {

class TRecordKeyboardShortcutHandler : public TShortcutRecorderBase
{
    Q_OBJECT

public:
    using TShortcutRecorderBase::TShortcutRecorderBase;
    ~TRecordKeyboardShortcutHandler() override;

    // Every press is reported, modifiers on their own included: Control then
    // K reports Control, then Control+K. Held keys are reported once.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

} // namespace orvan::input
