/*
 * Drives a sidebar widget's QML item from C++ and, in a derived class, gives the widget keyboard
 * focus handling. The base creates the item, reads and writes its size state as named properties,
 * and turns the item's signals into its own. Closing, moving and dragging are merely announced as
 * signals; whoever listens carries them out. The focus class shares one dialog focus through the
 * event filter manager: showing the widget takes it, while hiding, a click outside or another
 * party's request ends it.
 */
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include "config/sidebaroptions.h"
#include "game/gamesession.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/gameaction.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QUrl>

namespace orvan::gamewindow {

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(const QUrl& url, QQuickItem* pGameWindowQuickItem,
                                                           QQmlEngine* pEngine)
    : m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pQmlEngine(pEngine)
{
    m_pWidgetQuickItem = orvan::qmlcomponents::createQuickItemFromUrl(url, pEngine, nullptr, this);
    m_ResizeTimer.setSingleShot(true);
    // Each manual resize step restarts this timer, so contentSizeChanged comes once, 100 ms after
    // the last step.
    m_ResizeTimer.setInterval(100);
    connect(&m_ResizeTimer, &QTimer::timeout, this, &TSidebarWidgetControllerBase::contentSizeChanged);
    // Queued, so saving runs from the event loop after the code that changed the size has
    // returned.
    connect(this, &TSidebarWidgetControllerBase::contentSizeChanged, this,
            &TSidebarWidgetControllerBase::saveWidgetOptions, Qt::QueuedConnection);
    m_ItemConnections.add(connect(m_pWidgetQuickItem, &QObject::destroyed, this,
                                  &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed));
    // Maximizing is a single step, so it is reported at once without the timer.
    m_ItemConnections.add(connect(m_pWidgetQuickItem, SIGNAL(maximizedChanged()), this, SIGNAL(contentSizeChanged())));
    m_ItemConnections.add(connect(m_pWidgetQuickItem, SIGNAL(manuallyResizing()), this, SLOT(onManuallyResizing())));
    m_ItemConnections.add(
        connect(m_pWidgetQuickItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    // Cut first, so hiding and detaching the item below sends nothing back into a controller that
    // is being destroyed.
    m_ItemConnections.disconnectAll();
    m_ResizeTimer.stop();
    if (m_pWidgetQuickItem != nullptr) {
        // Deferred: the destruction may come from inside one of the item's
        // own signals.
        m_pWidgetQuickItem->setVisible(false);
        m_pWidgetQuickItem->setParentItem(nullptr);
        // Without a QObject parent the item cannot be deleted along with its owner, which leaves
        // the deferred deletion as its one end.
        m_pWidgetQuickItem->setParent(nullptr);
        m_pWidgetQuickItem->deleteLater();
        m_pWidgetQuickItem = nullptr;
    }
    m_pSidebarOptions.reset();
    m_pGameSession.reset();
    m_SessionConnections.disconnectAll();
}

void TSidebarWidgetControllerBase::hideWidget()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setVisible(false);
}

void TSidebarWidgetControllerBase::showWidget()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setVisible(true);
}

QQmlEngine* TSidebarWidgetControllerBase::qmlEngine() const
{
    return m_pQmlEngine;
}

QQuickItem* TSidebarWidgetControllerBase::widgetQuickItem() const
{
    return m_pWidgetQuickItem;
}

// Setting the same id again is silent, so sidebarIdChanged means a real change.
void TSidebarWidgetControllerBase::setParentSidebarId(TSidebarID id)
{
    if (m_ParentSidebarId == id)
        return;
    m_ParentSidebarId = id;
    emit sidebarIdChanged();
}

void TSidebarWidgetControllerBase::clearParentSidebarId()
{
    setParentSidebarId(noSidebarID);
}

TSidebarID TSidebarWidgetControllerBase::parentSidebarId() const
{
    return m_ParentSidebarId;
}

// The row lives in the item; -1 says there is no item to ask.
int TSidebarWidgetControllerBase::identifier() const
{
    return m_pWidgetQuickItem != nullptr ? m_pWidgetQuickItem->property("identifier").toInt() : -1;
}

void TSidebarWidgetControllerBase::setMinContentHeight(int height)
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty("minContentHeight", height);
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int height)
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty("maxContentHeight", height);
}

// Runs the QML function of that name, which takes up the properties set before. The callers here
// check for the item first.
void TSidebarWidgetControllerBase::applyInitialContentHeight()
{
    QMetaObject::invokeMethod(m_pWidgetQuickItem, "applyInitialContentHeight");
}

// Ignored while the resize timer runs: the user has dragged the edge within the last 100 ms, and a
// height set by the program would override that. Zero and negative heights are ignored too.
void TSidebarWidgetControllerBase::setInitialContentHeight(int height)
{
    if (m_pWidgetQuickItem == nullptr || height <= 0 || m_ResizeTimer.isActive())
        return;
    m_pWidgetQuickItem->setProperty("initialContentHeight", height);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::setMaximized(bool maximized)
{
    if (m_pWidgetQuickItem == nullptr)
        return;
    m_pWidgetQuickItem->setProperty("maximized", maximized);
    applyInitialContentHeight();
}

// Both properties are set before the one apply call, so the item works from the new state and the
// new height together. Refused under the same conditions as setInitialContentHeight, and then the
// maximized state stays as it was too.
void TSidebarWidgetControllerBase::setMaximizedWithInitialContentHeight(int height, bool maximized)
{
    if (m_pWidgetQuickItem == nullptr || height <= 0 || m_ResizeTimer.isActive())
        return;
    m_pWidgetQuickItem->setProperty("maximized", maximized);
    m_pWidgetQuickItem->setProperty("initialContentHeight", height);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::minimize()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty("maximized", false);
}

void TSidebarWidgetControllerBase::maximize()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty("maximized", true);
}

// Takes the first positive value of initialHeight, minHeight and the default. A property the item
// lacks reads as 0 and falls through: initialHeight 0 with minHeight 60 gives 60.
int TSidebarWidgetControllerBase::initialHeight() const
{
    if (m_pWidgetQuickItem == nullptr)
        return defaultInitialHeight;
    if (const int height = m_pWidgetQuickItem->property("initialHeight").toInt(); height > 0)
        return height;
    if (const int height = m_pWidgetQuickItem->property("minHeight").toInt(); height > 0)
        return height;
    return defaultInitialHeight;
}

int TSidebarWidgetControllerBase::maximizedContentHeight() const
{
    return m_pWidgetQuickItem != nullptr ? m_pWidgetQuickItem->property("maximizedContentHeight").toInt() : 0;
}

// Counts as maximized when there is no item.
bool TSidebarWidgetControllerBase::isMaximized() const
{
    return m_pWidgetQuickItem != nullptr ? m_pWidgetQuickItem->property("maximized").toBool() : true;
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool Enabled)
{
    if (const std::shared_ptr<TMouseCursorController> pCursor = TMouseCursorController::instance())
        pCursor->setResizeVertical(Enabled);
}

// Flag and caption are stored before the close request, so receivers of widgetClosed can already
// read why the widget closes.
void TSidebarWidgetControllerBase::closeForRoom(const QString& caption)
{
    m_bClosedForRoom = true;
    m_ClosedForRoomCaption = caption;
    onRequestClose();
}

void TSidebarWidgetControllerBase::onCloseClicked()
{
    onRequestClose();
}

// Deletes and hides nothing itself; the receiver of widgetClosed does the closing.
void TSidebarWidgetControllerBase::onRequestClose()
{
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    if (TargetSidebar < 0)
        return;
    // The drag ends before the move, because widgetDragChanged carries the current parent id and
    // must still name the sidebar the drag started from.
    onSetDragActive(false);
    emit widgetWantsToMoveToSidebar(static_cast<TSidebarID>(static_cast<quint8>(TargetSidebar)), this);
}

void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    emit widgetDragChanged(m_ParentSidebarId, Active);
}

// Without an item there is nothing left in the sidebar, and no close is reported.
void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    if (m_pWidgetQuickItem == nullptr)
        return;
    onRequestClose();
    // The close may have let go of the item already.
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setParentItem(nullptr);
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onLevelUpClicked()
{
}

// The item is already in its QObject destructor, so its properties must not be touched any more.
// The pointer is cleared before widgetClosed, so receivers see a widget without item.
void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    m_ItemConnections.disconnectAll();
    m_pWidgetQuickItem = nullptr;
    emit widgetClosed();
}

// Starting a running timer begins its 100 ms anew: steps at 0, 50 and 90 ms lead to one report at
// 190 ms.
void TSidebarWidgetControllerBase::onManuallyResizing()
{
    m_ResizeTimer.start();
}

TClickedOutsideEventFilter::TClickedOutsideEventFilter(QQuickItem* pWatchedItem, QObject* pParent)
    : QObject(pParent)
    , m_pWatchedItem(pWatchedItem)
{
}

// Installed on the application, it sees the events of every object in the main thread. The base
// class returns false, so a click outside is noticed but still reaches its target.
bool TClickedOutsideEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pWatchedItem.isNull())
        return QObject::eventFilter(pWatched, pEvent);
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
        // A press reaches the window and then each item: only the window's
        // copy carries window coordinates for every receiver alike.
        if (pWatched == static_cast<QObject*>(m_pWatchedItem->window())) {
            // The item's rectangle in window coordinates. An item at (800, 100) sized 176 by 200
            // spans x 800 to 976: a press at (700, 150) is outside, one at (900, 150) is not.
            const QRectF rect(m_pWatchedItem->mapToScene(QPointF(0, 0)), m_pWatchedItem->boundingRect().size());
            if (!rect.contains(static_cast<QMouseEvent*>(pEvent)->windowPos()))
                emit clickedOutside();
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

// The base constructor has created the item by now, so the filter can watch it. The filter stays
// idle until takeFocus installs it.
TSidebarWidgetControllerWithFocusHandling::TSidebarWidgetControllerWithFocusHandling(
    const QUrl& url, QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine,
    std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerBase(url, pGameWindowQuickItem, pEngine)
    , m_pClickedOutsideFilter(new TClickedOutsideEventFilter(widgetQuickItem(), this))
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    connect(m_pClickedOutsideFilter, &TClickedOutsideEventFilter::clickedOutside, this,
            &TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget);
}

// Gives the focus back without releaseFocus: the connections are cut before releaseDialogFocus
// goes out, so the signal does not return to this object, and focusChanged is not sent during
// destruction.
TSidebarWidgetControllerWithFocusHandling::~TSidebarWidgetControllerWithFocusHandling()
{
    if (m_bHasFocus) {
        m_ManagerConnections.disconnectAll();
        QCoreApplication::instance()->removeEventFilter(m_pClickedOutsideFilter);
        if (m_pEventFilterManager) {
            m_pEventFilterManager->setDialogHasFocus(false);
            emit m_pEventFilterManager->releaseDialogFocus();
        }
    }
}

void TSidebarWidgetControllerWithFocusHandling::hideWidget()
{
    releaseFocus();
    TSidebarWidgetControllerBase::hideWidget();
}

void TSidebarWidgetControllerWithFocusHandling::showWidget()
{
    TSidebarWidgetControllerBase::showWidget();
    takeFocus();
    // Runs on the next pass of the event loop, once the current handler is done; it is dropped if
    // the widget is destroyed before.
    QTimer::singleShot(0, this, &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
}

void TSidebarWidgetControllerWithFocusHandling::takeFocus()
{
    if (m_bHasFocus)
        return;
    // Set before any signal, so a receiver that calls takeFocus again returns at once.
    m_bHasFocus = true;
    emit focusChanged();
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setDialogHasFocus(true);
        // Sent before the connections below exist. Connected earlier, the widget would take its
        // own request for another party's and give up the focus straight away.
        emit m_pEventFilterManager->requestDialogFocus();
    }
    QCoreApplication::instance()->installEventFilter(m_pClickedOutsideFilter);
    if (m_pEventFilterManager) {
        // Another party taking the dialog focus keeps it: the widget only
        // lets go of its own state then.
        m_ManagerConnections.add(connect(m_pEventFilterManager.get(),
                                         &orvan::input::TEventFilterManager::requestDialogFocus, this,
                                         &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager));
        m_ManagerConnections.add(connect(m_pEventFilterManager.get(),
                                         &orvan::input::TEventFilterManager::releaseDialogFocus, this,
                                         &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager));
    }
}

// With a manager the state is not cleared here directly: releaseDialogFocus comes back through the
// connection made in takeFocus and runs onFocusTakenByEventFilterManager. Without one that slot is
// called by hand.
void TSidebarWidgetControllerWithFocusHandling::releaseFocus()
{
    if (!m_bHasFocus)
        return;
    if (!m_pEventFilterManager) {
        onFocusTakenByEventFilterManager();
        return;
    }
    m_pEventFilterManager->setDialogHasFocus(false);
    emit m_pEventFilterManager->releaseDialogFocus();
}

void TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget()
{
    releaseFocus();
}

// Leaves the manager's dialog flag alone, since it may now stand for the new holder. The check
// makes a second call harmless.
void TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager()
{
    if (!m_bHasFocus)
        return;
    m_ManagerConnections.disconnectAll();
    QCoreApplication::instance()->removeEventFilter(m_pClickedOutsideFilter);
    // Cleared before focusChanged, so receivers read the new state.
    m_bHasFocus = false;
    emit focusChanged();
}

} // namespace orvan::gamewindow
