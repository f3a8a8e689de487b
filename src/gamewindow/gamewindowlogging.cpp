/*
 * Defines the logging categories for the game window's dialogs, context menu and character
 * selection. Each macro creates a function of the given name that returns the category, for use
 * with qCDebug, qCWarning and the like.
 */
#include "gamewindow/gamewindowlogging.h"

// The string is what logging filter rules match, so changing it silently disconnects rules written
// for the old name.
Q_LOGGING_CATEGORY(lcDialogControllerBase, "orvan.gamewindow.dialogcontrollerbase")
Q_LOGGING_CATEGORY(lcDialogStack, "orvan.gamewindow.dialogstack")
Q_LOGGING_CATEGORY(lcMessageDialog, "orvan.gamewindow.messagedialog")
Q_LOGGING_CATEGORY(lcContextMenu, "orvan.gamewindow.contextmenu")
Q_LOGGING_CATEGORY(lcGenericEnterTextDialog, "orvan.gamewindow.genericentertextdialog")
Q_LOGGING_CATEGORY(lcWaitDialog, "orvan.gamewindow.waitdialog")
Q_LOGGING_CATEGORY(lcTwoFactorEMailCodeDialog, "orvan.gamewindow.twofactoremailcodedialog")
Q_LOGGING_CATEGORY(lcReturnerRewardDialog, "orvan.gamewindow.returnerrewarddialog")
Q_LOGGING_CATEGORY(lcEmergencyDialog, "orvan.gamewindow.emergencydialog")
Q_LOGGING_CATEGORY(lcCharacterTradeDuePaymentDialog, "orvan.gamewindow.charactertradeduepaymentdialog")
Q_LOGGING_CATEGORY(lcSurveyInvitationDialog, "orvan.gamewindow.surveyinvitationdialog")
Q_LOGGING_CATEGORY(lcCharacterSelection, "orvan.gamewindow.characterselectioncontroller")
