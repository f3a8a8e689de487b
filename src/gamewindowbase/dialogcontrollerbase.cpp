#include "gamewindowbase/dialogcontrollerbase.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/gameaction.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/logging/slotborder.h"

#include <QQuickItem>

#include <algorithm>
#include <vector>

namespace orvan::gamewindow {

namespace {

// Set and read on the GUI thread only.
std::shared_ptr<TDialogStackController>& dialogStackInstance()
{
    static std::shared_ptr<TDialogStackController> pInstance;
    return pInstance;
}

std::shared_ptr<TContextMenuController>& contextMenuInstance()
{
    static std::shared_ptr<TContextMenuController> pInstance;
    return pInstance;
}

// Every dialog controller alive, for the session's end and the owners'
// closing; GUI thread only.
std::vector<TDialogControllerBase*>& allDialogs()
{
    static std::vector<TDialogControllerBase*> dialogs;
    return dialogs;
}

// Closing one dialog may close or show others: the walk goes over a copy
// and skips those gone meanwhile.
std::vector<QPointer<TDialogControllerBase>> dialogsNow()
{
    std::vector<QPointer<TDialogControllerBase>> dialogs;
    dialogs.reserve(allDialogs().size());
    for (TDialogControllerBase* pDialog : allDialogs())
        dialogs.emplace_back(pDialog);
    return dialogs;
}

struct TDialogSessionState
{
    quint64 current = 0; // 0: no session runs
    quint64 next = 1;
};

TDialogSessionState& dialogSessionState()
{
    static TDialogSessionState state;
    return state;
}

void releaseItem(QPointer<QQuickItem>& pItem)
{
    if (pItem) {
        pItem->setParentItem(nullptr);
        pItem->setParent(nullptr);
        // Signals the QML objects are delivering while the dialog closes
        // still find them.
        pItem->deleteLater();
    }
    pItem.clear();
}

} // namespace

std::shared_ptr<TDialogStackController> globalDialogStack()
{
    return dialogStackInstance();
}

void setGlobalDialogStack(std::shared_ptr<TDialogStackController> pDialogStack)
{
    dialogStackInstance() = std::move(pDialogStack);
}

std::shared_ptr<TContextMenuController> globalContextMenu()
{
    return contextMenuInstance();
}

void setGlobalContextMenu(std::shared_ptr<TContextMenuController> pContextMenu)
{
    contextMenuInstance() = std::move(pContextMenu);
    // The map keeps its hover highlight while the menu is open.
    worldmap::TWorldMapRenderProvider::setContextMenuOpenQuery([] {
        const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
        return pMenu && pMenu->menuItem() && pMenu->menuItem()->isVisible();
    });
}

void beginDialogSession()
{
    TDialogSessionState& state = dialogSessionState();
    if (state.current != 0)
        endDialogSession();
    state.current = state.next++;
    // Those shown while no session ran (the connecting dialog) belong to
    // the session they waited for.
    for (TDialogControllerBase* pDialog : allDialogs()) {
        if (pDialog->m_bAwaitsSession) {
            pDialog->m_bAwaitsSession = false;
            pDialog->m_Session = state.current;
        }
    }
    // One kept open past its session's end stays until the next session:
    // it would answer nowhere and stand over the new one's screen.
    for (const QPointer<TDialogControllerBase>& pDialog : dialogsNow()) {
        if (pDialog && pDialog->m_bKeptOpenPastSessionEnd && pDialog->isSessionBound() && pDialog->m_Session != 0 &&
            pDialog->m_Session != state.current && pDialog->isOpen())
            pDialog->closeWithoutAnswer();
    }
}

void endDialogSession()
{
    TDialogSessionState& state = dialogSessionState();
    if (state.current == 0)
        return;
    const quint64 ended = state.current;
    state.current = 0;
    // What they show and what their answers would send belong to the
    // session that ended; left open they would stand over the next screen
    // and answer into the next character's session.
    for (const QPointer<TDialogControllerBase>& pDialog : dialogsNow()) {
        if (pDialog && pDialog->isSessionBound() && pDialog->m_Session == ended && pDialog->isOpen() &&
            !pDialog->m_bKeptOpenPastSessionEnd)
            pDialog->closeWithoutAnswer();
    }
}

TDialogControllerBase::TDialogControllerBase(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
    allDialogs().push_back(this);
}

TDialogControllerBase::~TDialogControllerBase()
{
    std::vector<TDialogControllerBase*>& dialogs = allDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
    // The base behaviour only: the derived part is gone. It always takes the
    // dialog off the stack, also when it was shown before its items existed,
    // so no dangling entry stays behind. The dialogs it owns are members of
    // the same owner and go their own way.
    hide();
    destroyItems();
}

void TDialogControllerBase::setOwner(QObject* pOwner)
{
    m_pOwner = pOwner;
    m_bOwned = pOwner != nullptr;
}

bool TDialogControllerBase::isSessionBound() const
{
    switch (m_SessionBinding) {
    case EBinding::Bound:
        return true;
    case EBinding::Unbound:
        return false;
    case EBinding::ByOwner:
        break;
    }
    return m_bOwned;
}

bool TDialogControllerBase::answerCounts() const
{
    if (m_bAnswerRevoked)
        return false;
    return !isSessionBound() || m_Session == 0 || m_Session == dialogSessionState().current;
}

bool TDialogControllerBase::answer(const char* what, const std::function<void()>& act)
{
    bool acted = false;
    ::shared::runLoggingExceptions(lcDialogControllerBase, what, [&] {
        if (!answerCounts()) {
            qCInfo(lcDialogControllerBase) << "A late answer" << what << "to" << metaObject()->className()
                                           << "sends nothing: its session or owner is gone.";
            close();
            return;
        }
        act();
        acted = true;
    });
    return acted;
}

bool TDialogControllerBase::publishAnswer(const char* what, std::shared_ptr<input::IGameAction> pGameAction)
{
    return answer(what, [&] { publishRequest(std::move(pGameAction)); });
}

void TDialogControllerBase::publishRequest(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction)
        emit publishGameAction(std::move(pGameAction), QPrivateSignal());
}

void TDialogControllerBase::closeDialogsOwnedBy(const QObject* pOwner)
{
    if (pOwner == nullptr)
        return;
    for (const QPointer<TDialogControllerBase>& pDialog : dialogsNow()) {
        if (pDialog && pDialog->m_pOwner == pOwner && pDialog->isOpen())
            pDialog->closeWithoutAnswer();
    }
}

bool TDialogControllerBase::isOpen() const
{
    return m_bShown || m_pDialogItem || m_pShieldItem || isShown();
}

void TDialogControllerBase::closeWithoutAnswer()
{
    m_bAnswerRevoked = true;
    m_bAwaitsSession = false;
    close();
}

void TDialogControllerBase::show()
{
    m_bAnswerRevoked = false;
    m_Session = dialogSessionState().current;
    m_bAwaitsSession = m_Session == 0;
    showAgainInItsSession();
}

void TDialogControllerBase::showAgainInItsSession()
{
    m_bShown = true;
    if (const std::shared_ptr<TContextMenuController> pContextMenu = globalContextMenu())
        pContextMenu->onRequestClose();

    if (const std::shared_ptr<TDialogStackController> pStack = globalDialogStack()) {
        pStack->moveToTop(this);
        pStack->updateDialogVisibility();
    } else {
        if (m_pShieldItem)
            m_pShieldItem->setVisible(true);
        if (m_pDialogItem) {
            onTopDialogShown();
            if (m_pDialogItem)
                m_pDialogItem->setVisible(true);
        }
        setInSight(true);
    }
    qmlcomponents::TSoundHelperService::instance()->playSound(
        qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
}

void TDialogControllerBase::hide()
{
    if (m_pShieldItem) {
        m_pShieldItem->setVisible(false);
        if (m_pDialogItem)
            m_pDialogItem->setVisible(false);
    }
    if (const std::shared_ptr<TDialogStackController> pStack = globalDialogStack()) {
        pStack->remove(this);
        pStack->updateDialogVisibility();
    }
    setInSight(false);
}

void TDialogControllerBase::close()
{
    destroyQmlObject();
    emit dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool visible)
{
    if (!m_pShieldItem || visible == m_bMouseShieldVisible)
        return;
    m_pShieldItem->setProperty(mouseShieldVisibleProperty, visible);
    m_bMouseShieldVisible = visible;
}

bool TDialogControllerBase::isTopDialog() const
{
    const std::shared_ptr<TDialogStackController> pStack = globalDialogStack();
    return pStack && !pStack->dialogs().empty() && pStack->dialogs().back() == this;
}

bool TDialogControllerBase::isShown() const
{
    const std::shared_ptr<TDialogStackController> pStack = globalDialogStack();
    return pStack && pStack->contains(this);
}

void TDialogControllerBase::destroyQmlObject()
{
    // A question it opened goes with it, first: one that reports its
    // closing finds the dialog still up, and what it does there is undone
    // below.
    closeDialogsOwnedBy(this);
    m_bShown = false;
    m_bAwaitsSession = false;
    // Always hide: a dialog shown before its items existed is on the stack
    // all the same and must leave it.
    hide();
    destroyItems();
}

void TDialogControllerBase::destroyItems()
{
    releaseItem(m_pDialogItem);
    releaseItem(m_pShieldItem);
}

void TDialogControllerBase::onTopDialogShown()
{
}

void TDialogControllerBase::onInSightChanged(bool /*inSight*/)
{
}

void TDialogControllerBase::setInSight(bool inSight)
{
    if (inSight == m_bInSight)
        return;
    m_bInSight = inSight;
    onInSightChanged(inSight);
}

QQuickItem* TDialogControllerBase::placeholderItem() const
{
    if (!m_pShieldItem)
        return nullptr;
    return orvan::qmlcomponents::findPlaceholderItem(m_pShieldItem.data());
}

void TDialogControllerBase::createQmlObjectFromUrl(const QUrl& url)
{
    if (m_pDialogItem)
        return;
    if (!m_pShieldItem) {
        m_pShieldItem = orvan::qmlcomponents::createMouseShield(m_pEngine, m_pParentItem.data(), this);
        m_pShieldItem->setProperty(mouseShieldVisibleProperty, m_bMouseShieldVisible);
        // A dialog created before it is shown must not take the mouse; one
        // shown before its items existed appears when it is on top.
        m_pShieldItem->setVisible(isTopDialog());
    }
    m_pDialogItem = orvan::qmlcomponents::createQuickItemFromUrl(url, m_pEngine, placeholderItem(), this);
    m_pDialogItem->setVisible(isTopDialog());
    m_pDialogItem->setProperty(controllerProperty, QVariant::fromValue<QObject*>(this));
}

} // namespace orvan::gamewindow
