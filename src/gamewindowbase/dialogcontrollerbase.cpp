#include "gamewindowbase/dialogcontrollerbase.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "renderer/worldmaprenderprovider.h"

#include <QQuickItem>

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

TDialogControllerBase::TDialogControllerBase(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    // The base behaviour only: the derived part is gone. It always takes the
    // dialog off the stack, also when it was shown before its items existed,
    // so no dangling entry stays behind.
    TDialogControllerBase::destroyQmlObject();
}

void TDialogControllerBase::show()
{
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
