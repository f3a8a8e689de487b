/*
 * Makes the exiva options dialog's controller with the QML engine and parent item of the window
 * context; the caller shares in its ownership.
 */
#include "exivaoptionsui/exivaoptionsui.h"

#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"

namespace orvan::gamewindow {

std::shared_ptr<TExivaOptionsDialogController>
createExivaOptionsDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TExivaOptionsDialogController>(context.pQmlEngine, context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
