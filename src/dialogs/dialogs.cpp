/*
 * Creates the dialog controllers for the game window, either singly or in groups, and returns them
 * as shared pointers. Each function takes the QML engine and the parent items from the context and
 * passes them to the constructors. No session is set here, so the session-dependent controllers
 * still need theirs afterwards.
 */
#include "dialogs/dialogs.h"

#include "dialogs/bugreportdialogcontroller.h"
#include "dialogs/crashreportdialogcontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/edittextcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/hirelingnamechangecontroller.h"
#include "dialogs/linkcopywarningdialogcontroller.h"
#include "dialogs/reportviolationcontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "dialogs/tutorialhintdialogcontroller.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"

namespace orvan::gamewindow {

// The controller types are complete only in this source file, which is where make_shared needs
// them. The shared pointer remembers how to delete its object, so a holder can release it knowing
// just the forward declaration.
std::shared_ptr<THirelingNameChangeController>
createHirelingNameChangeController(const TGameWindowControllerContext& context)
{
    return std::make_shared<THirelingNameChangeController>(context.pQmlEngine, context.pDialogPlaceholder);
}

TSessionDialogControllers createSessionDialogControllers(const TGameWindowControllerContext& context,
                                                         std::shared_ptr<ILoginFlowReturn> pLoginFlow,
                                                         std::shared_ptr<IStartScreenHost> pStartScreenHost)
{
    // Each controller is created in a statement of its own, which fixes the order. As arguments of
    // a single call they could be created in any order, and with it the stacking of their items
    // would change.
    TSessionDialogControllers controllers;
    controllers.pServerModalDialog =
        std::make_shared<TServerModalDialogController>(context.pQmlEngine, context.pDialogPlaceholder);
    // The login flow and the start screen host are moved into this controller, so both parameters
    // are empty afterwards and cannot be used for another one.
    controllers.pDisconnectReaction = std::make_shared<TGameSessionDisconnectReactionController>(
        std::move(pLoginFlow), std::move(pStartScreenHost), context.pQmlEngine, context.pDialogPlaceholder, nullptr,
        context.pClockService);
    controllers.pReportViolation = std::make_shared<TReportViolationController>(
        context.pClockService, context.pQmlEngine, context.pDialogPlaceholder);
    return controllers;
}

std::shared_ptr<TTutorialHintDialogController>
createTutorialHintDialogController(const TGameWindowControllerContext& context)
{
    // Besides the placeholder, this dialog is given the item of the map window pane.
    return std::make_shared<TTutorialHintDialogController>(context.pQmlEngine, context.pDialogPlaceholder,
                                                           context.pMapWindowPaneItem);
}

TGeneralDialogControllers createGeneralDialogControllers(const TGameWindowControllerContext& context,
                                                         QQuickItem* pTutorialOverlayItem, QQuickItem* pFilterAreaItem)
{
    QQmlEngine* pEngine = context.pQmlEngine;
    QQuickItem* pPlaceholder = context.pDialogPlaceholder;
    TGeneralDialogControllers controllers;
    controllers.pEditText = std::make_shared<TEditTextController>(pEngine, pPlaceholder);
    controllers.pDeath = std::make_shared<TDeathDialogController>(pEngine, pPlaceholder);
    controllers.pLinkCopyWarning = std::make_shared<TLinkCopyWarningDialogController>(pEngine, pPlaceholder);
    // The QObject parent of this controller and the next is left at its null default. A parent
    // would delete its children itself and so compete with the shared pointer for ownership.
    controllers.pBugReport = std::make_shared<TBugReportDialogController>(pEngine, pPlaceholder);
    controllers.pCrashReport = std::make_shared<TCrashReportDialogController>(pEngine, pPlaceholder);
    // The overlay gets an item of its own instead of the dialog placeholder, so it takes no part
    // in the stacking of the dialogs created above.
    controllers.pTutorialOverlay = std::make_shared<TTutorialOverlayController>(
        pEngine, pTutorialOverlayItem, pFilterAreaItem, context.pEventFilterManager);
    return controllers;
}

} // namespace orvan::gamewindow
