// The entry point of this area for the top: the creation of its controllers
// for the client's game window, in groups the client calls at their places
// among the other areas' controllers (each dialog's item is stacked in the
// dialog placeholder in the order of creation).
#pragma once

#include <memory>

class QQuickItem;

namespace orvan::gamewindow {

class ILoginFlowReturn;
class IStartScreenHost;
class TBugReportDialogController;
class TCrashReportDialogController;
class TDeathDialogController;
class TEditTextController;
class TGameSessionDisconnectReactionController;
class THirelingNameChangeController;
class TLinkCopyWarningDialogController;
class TReportViolationController;
class TServerModalDialogController;
class TTutorialHintDialogController;
class TTutorialOverlayController;
struct TGameWindowControllerContext;

std::shared_ptr<THirelingNameChangeController>
createHirelingNameChangeController(const TGameWindowControllerContext& context);

struct TSessionDialogControllers
{
    std::shared_ptr<TServerModalDialogController> pServerModalDialog;
    std::shared_ptr<TGameSessionDisconnectReactionController> pDisconnectReaction;
    std::shared_ptr<TReportViolationController> pReportViolation;
};

// The server's modal dialogs, the reaction to a lost session (which returns
// to the login flow or the start screen) and the rule-violation report, in
// that order.
TSessionDialogControllers createSessionDialogControllers(const TGameWindowControllerContext& context,
                                                         std::shared_ptr<ILoginFlowReturn> pLoginFlow,
                                                         std::shared_ptr<IStartScreenHost> pStartScreenHost);

std::shared_ptr<TTutorialHintDialogController>
createTutorialHintDialogController(const TGameWindowControllerContext& context);

struct TGeneralDialogControllers
{
    std::shared_ptr<TEditTextController> pEditText;
    std::shared_ptr<TDeathDialogController> pDeath;
    std::shared_ptr<TLinkCopyWarningDialogController> pLinkCopyWarning;
    std::shared_ptr<TBugReportDialogController> pBugReport;
    std::shared_ptr<TCrashReportDialogController> pCrashReport;
    std::shared_ptr<TTutorialOverlayController> pTutorialOverlay;
};

// The text editor, the death, link-copy warning, bug-report and crash-report
// dialogs, then the tutorial overlay in its item, which swallows input over
// the whole filter area (the client's window).
TGeneralDialogControllers createGeneralDialogControllers(const TGameWindowControllerContext& context,
                                                         QQuickItem* pTutorialOverlayItem, QQuickItem* pFilterAreaItem);

// This area's controllers in the client's game window, in the order of
// their creation by the functions above; kept together and released
// together (in the reverse order of the members).
struct TDialogsControllers
{
    std::shared_ptr<THirelingNameChangeController> pHirelingNameChange;
    TSessionDialogControllers session;
    std::shared_ptr<TTutorialHintDialogController> pTutorialHint;
    TGeneralDialogControllers general;
};

} // namespace orvan::gamewindow
