#include "bosstiaryui/bosstiaryui.h"

#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"

namespace orvan::gamewindow {

std::shared_ptr<TConfigureCreaturePodiumDialogController>
createConfigureCreaturePodiumDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TConfigureCreaturePodiumDialogController>(context.pClientOptions, context.pQmlEngine,
                                                                      context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
