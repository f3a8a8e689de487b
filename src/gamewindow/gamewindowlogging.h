// The logging categories of the area, one per unit ("orvan.gamewindow.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDialogControllerBase)
Q_DECLARE_LOGGING_CATEGORY(lcDialogStack)
Q_DECLARE_LOGGING_CATEGORY(lcMessageDialog)
Q_DECLARE_LOGGING_CATEGORY(lcContextMenu)
Q_DECLARE_LOGGING_CATEGORY(lcGenericEnterTextDialog)
Q_DECLARE_LOGGING_CATEGORY(lcWaitDialog)
Q_DECLARE_LOGGING_CATEGORY(lcTwoFactorEMailCodeDialog)
Q_DECLARE_LOGGING_CATEGORY(lcReturnerRewardDialog)
Q_DECLARE_LOGGING_CATEGORY(lcEmergencyDialog)
Q_DECLARE_LOGGING_CATEGORY(lcCharacterTradeDuePaymentDialog)
Q_DECLARE_LOGGING_CATEGORY(lcSurveyInvitationDialog)
Q_DECLARE_LOGGING_CATEGORY(lcCharacterSelection)
Q_DECLARE_LOGGING_CATEGORY(lcGameWindowController)
Q_DECLARE_LOGGING_CATEGORY(lcStatusBarController)
Q_DECLARE_LOGGING_CATEGORY(lcCapsLockState)
