/*
 * Builds the podium dialog's controller from the game window's context: the options, the QML
 * engine and the dialogs' parent item come from there, while the appearance factory is passed
 * separately and moved on into the controller.
 */
#include "bosstiaryui/bosstiaryui.h"

#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"

#include <utility>

namespace orvan::gamewindow {

std::shared_ptr<TConfigureCreaturePodiumDialogController> createConfigureCreaturePodiumDialogController(
    const TGameWindowControllerContext& context,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
{
    return std::make_shared<TConfigureCreaturePodiumDialogController>(
        std::move(pAppearanceInstanceFactory), context.pClientOptions, context.pQmlEngine, context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
