/*
 * Holds the shown dialogs as raw pointers and turns their order into what is visible and where the
 * keyboard goes. Changing the list and applying it are separate steps: remove and moveToTop touch
 * only m_Dialogs, so the screen follows once updateDialogVisibility runs. That pass switches the
 * keyboard layer first, then goes through the dialogs from the bottom up, and reports last whether
 * any dialog is left.
 */
#include "gamewindowbase/dialogstackcontroller.h"

#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/eventfiltermanager.h"

#include <QQuickItem>

#include <algorithm>

namespace orvan::gamewindow {

TDialogStackController::TDialogStackController(std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager)
    : m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TDialogStackController::~TDialogStackController() = default;

bool TDialogStackController::contains(const TDialogControllerBase* pDialog) const
{
    return std::find(m_Dialogs.begin(), m_Dialogs.end(), pDialog) != m_Dialogs.end();
}

void TDialogStackController::remove(const TDialogControllerBase* pDialog)
{
    m_Dialogs.erase(std::remove(m_Dialogs.begin(), m_Dialogs.end(), pDialog), m_Dialogs.end());
}

void TDialogStackController::moveToTop(TDialogControllerBase* pDialog)
{
    // Taking it out first keeps a dialog on the list only once: raising A in A, B, C gives B, C,
    // A.
    remove(pDialog);
    // Beneath the dialogs that stay on top, unless it is one of them.
    auto position = m_Dialogs.end();
    if (!pDialog->staysOnTop())
        position = std::find_if(m_Dialogs.begin(), m_Dialogs.end(),
                                [](const TDialogControllerBase* pShown) { return pShown->staysOnTop(); });
    // With A and Q listed and Q staying on top, a plain B goes in before Q: A, B, Q.
    m_Dialogs.insert(position, pDialog);
}

void TDialogStackController::updateDialogVisibility()
{
    if (m_Dialogs.empty()) {
        // The manager may be null; the stack then works without switching the keyboard layer.
        if (m_pEventFilterManager) {
            // The setter re-installs the filters.
            m_pEventFilterManager->setDialogHasFocus(false);
            emit m_pEventFilterManager->releaseDialogFocus();
        }
    } else {
        if (m_pEventFilterManager) {
            m_pEventFilterManager->setDialogHasFocus(true);
            emit m_pEventFilterManager->requestDialogFocus();
        }
        // A top dialog's hook may show or hide dialogs: walk a copy, and
        // only dialogs that are still on the stack.
        const std::vector<TDialogControllerBase*> dialogs = m_Dialogs;
        for (std::size_t index = 0; index < dialogs.size(); ++index) {
            TDialogControllerBase* pDialog = dialogs[index];
            if (!contains(pDialog))
                continue;
            const bool isTop = index + 1 == dialogs.size();
            pDialog->setInSight(isTop);
            // Checked again because going in or out of sight can itself take this dialog off the
            // stack.
            if (!contains(pDialog))
                continue;
            QQuickItem* pShield = pDialog->shieldItem();
            // A dialog can be listed before its items exist; there is nothing to show yet.
            if (pShield == nullptr)
                continue;
            pShield->setVisible(isTop);
            if (pDialog->dialogItem() != nullptr) {
                if (isTop)
                    pDialog->onTopDialogShown();
                // Fetched anew, since the hook may have destroyed the item.
                if (QQuickItem* pItem = pDialog->dialogItem())
                    pItem->setVisible(isTop);
            }
        }
    }
    emit dialogVisible(!m_Dialogs.empty());
}

} // namespace orvan::gamewindow
