/*
 * Ties the dialogs a page owns to its hiding, so none outlasts the tab switch.
 */
#include "gamewindowbase/dialogtabpage.h"

#include "gamewindowbase/dialogcontrollerbase.h"

namespace orvan::gamewindow {

void IDialogTabPage::hideDialogTab()
{
    onDialogTabHidden();
    TDialogControllerBase::closeDialogsOwnedBy(this);
}

} // namespace orvan::gamewindow
