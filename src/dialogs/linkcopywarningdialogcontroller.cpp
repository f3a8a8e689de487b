/*
 * Holds a text back until the player agrees to copy it. A request stores its text and opens a
 * yes/no message; yes publishes the stored text in a new action, no drops it. One text is pending
 * at a time, so the answer applies to the latest request.
 */
#include "dialogs/linkcopywarningdialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "input/gameactiontype.h"

#include <exception>

namespace orvan::gamewindow {

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : QObject(pParent)
    , m_MessageDialog(pEngine, pParentItem)
{
    m_MessageDialog.setCloseOnClick(true);
    connect(
        &m_MessageDialog, &TMessageDialogController::buttonClicked, this,
        [this](TMessageDialogButton::EMessageDialogButtonIdentifier identifier, bool) { onButtonClicked(identifier); });
}

TLinkCopyWarningDialogController::~TLinkCopyWarningDialogController() = default;

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        // Null is ruled out before type() is read. The cast below then catches an action that has
        // this type number but another class, which is ignored.
        if (!pGameAction || pGameAction->type() !=
                                input::toNumber(input::EGameActionType::RequestConformationForCopyingTextToClipboard))
            return;
        const auto* pCopy = dynamic_cast<const input::TGameActionCopyTextToClipboard*>(pGameAction.get());
        if (!pCopy)
            return;
        // Stored before the message opens, so that a click already finds its text.
        m_PendingText = pCopy->getText();
        m_MessageDialog.showMessage(qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"),
                                    TMessageDialogButton::yesNoButtons());
    } catch (const std::exception& exception) {
        qCCritical(lcMessageDialog) << "Link copy warning: failed to ask -" << exception.what();
    }
}

// Any button other than yes or no leaves the pending text in place.
void TLinkCopyWarningDialogController::onButtonClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == TMessageDialogButton::YES)
        onYesClicked();
    else if (ButtonIdentifier == TMessageDialogButton::NO)
        onNoClicked();
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    // Published before the clear; the other way round, the action would carry an empty text.
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(m_PendingText));
    m_PendingText.clear();
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_PendingText.clear();
}

} // namespace orvan::gamewindow
