/*
 * Creates the returner notice's page and shows it when the login flow passes a true flag; without
 * the flag no page is made. A click on continue then closes the dialog and emits dialogClosed from
 * here as well.
 */
#include "authenticationui/returnerrewarddialogcontroller.h"

#include "config/clientoptions.h"
#include "gamewindowbase/gamewindowlogging.h"

#include <exception>

namespace orvan::gamewindow {

TReturnerRewardDialogController::TReturnerRewardDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TReturnerRewardDialogController::~TReturnerRewardDialogController() = default;

void TReturnerRewardDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

bool TReturnerRewardDialogController::showWhenDue(bool returnerNotification)
{
    if (!returnerNotification)
        return false;
    createQmlObject();
    show();
    return true;
}

QString TReturnerRewardDialogController::dialogText() const
{
    return qtTrId("returner_reward_notification_text");
}

void TReturnerRewardDialogController::onContinueClicked()
{
    // Exceptions end here because Qt slots must not throw into the event loop. One thrown by close
    // skips the emit after it and leaves only the log entry.
    try {
        close();
        emit dialogClosed();
    } catch (const std::exception& exception) {
        qCCritical(lcReturnerRewardDialog) << "Closing the returner reward notice failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
