/*
 * Builds the generic text prompt with the translated token caption and text and a limit of eight
 * characters, and returns it to the caller, which has to show it and connect to it.
 */
#include "authenticationui/twofactortokendialog.h"

#include "gamewindowbase/genericentertextdialogcontroller.h"

namespace orvan::gamewindow {

std::shared_ptr<TGenericEnterTextDialogController> createTwoFactorTokenDialog(QQmlEngine* pEngine,
                                                                              QQuickItem* pParentItem)
{
    return std::make_shared<TGenericEnterTextDialogController>(qtTrId("request_two_factor_token_caption"),
                                                               qtTrId("request_two_factor_token_text"),
                                                               twoFactorTokenMaxLength, pEngine, pParentItem);
}

} // namespace orvan::gamewindow
