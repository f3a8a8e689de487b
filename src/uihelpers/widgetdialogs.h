// What a widget dialog leaves behind in the Qt Quick client once it is gone.
// The platform file dialogs fall back to Qt Widgets' file dialog here.
#pragma once

class QQuickWindow;

namespace shared {

// Hides the widget popups still open, hands the keyboard back to the window
// and, once it has it, the focus back to its items; the window then draws
// again where the popups lay. The file dialog's name completer stays up when
// Return accepts the dialog while its list shows, and keeps the keyboard and
// mouse grabbed until a click. No window manager need give the keyboard back
// to the window, and a window that gets it from a popup leaves its items
// without focus.
void returnKeyboardAfterWidgetDialog(QQuickWindow* pWindow);

// Selects the name in the name field of the window's widget file dialog just
// shown, so that typing replaces it. The dialog is made once and shown again:
// it keeps the name of its last use (a whole typed path, too), or shows the
// name it suggests, with the cursor after it.
void selectNameInWidgetFileDialog(QQuickWindow* pWindow);

} // namespace shared
