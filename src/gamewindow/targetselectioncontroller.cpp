#include "gamewindow/targetselectioncontroller.h"

#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "qmlcomponents/itemsearch.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <exception>

namespace orvan::gamewindow {

namespace {

void setCursorDragFlag(bool enabled)
{
    // Without the process-wide cursor (tests, early start-up) the selection
    // runs with whatever cursor is shown.
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->setDragInProgress(enabled);
}

bool isDialogOpen()
{
    const auto pDialogStack = globalDialogStack();
    return pDialogStack != nullptr && !pDialogStack->dialogs().empty();
}

} // namespace

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pRootItem(pRootItem)
{
}

void TTargetSelectionEventFilter::setRootItem(QQuickItem* pRootItem)
{
    m_pRootItem = pRootItem;
}

void TTargetSelectionEventFilter::end()
{
    m_bEnded = true;
    emit targetSelectionFinished();
}

bool TTargetSelectionEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // An ended selection acts on nothing more, not even on the deliveries of
    // the event that ended it to the items below.
    if (m_bEnded)
        return QObject::eventFilter(pWatched, pEvent);
    try {
        switch (pEvent->type()) {
        case QEvent::ShortcutOverride:
            // Accepted, the press goes on as a key event (consumed below)
            // instead of triggering an application shortcut bound to Escape.
            if (static_cast<QKeyEvent*>(pEvent)->key() != Qt::Key_Escape)
                return false;
            pEvent->accept();
            return true;
        case QEvent::KeyPress:
            // Held Escape repeats presses; none of them may reach the game,
            // and only the release ends the selection.
            return static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape;
        case QEvent::KeyRelease: {
            const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
            if (pKeyEvent->key() != Qt::Key_Escape || pKeyEvent->isAutoRepeat())
                return false;
            end();
            return true;
        }
        case QEvent::MouseButtonRelease:
            return handleMouseRelease(*static_cast<QMouseEvent*>(pEvent));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return QObject::eventFilter(pWatched, pEvent);
        }
    } catch (const std::exception& e) {
        // A failed selection must not keep the mouse captured.
        qCWarning(lcTargetSelection) << "handling an event during target selection failed:" << e.what();
        end();
        return false;
    }
}

bool TTargetSelectionEventFilter::handleMouseRelease(const QMouseEvent& event)
{
    // A button pressed before the selection started keeps its release for
    // whatever took the press; the selection still acts on it.
    const bool consumed = !m_HeldMouseButtons.testFlag(event.button());
    m_HeldMouseButtons &= ~Qt::MouseButtons(event.button());

    if (event.button() == Qt::LeftButton && m_pRootItem != nullptr) {
        const QPointF scenePosition = event.windowPos();
        auto* pTarget = qobject_cast<orvan::qmlcomponents::TTargetSelectionQuickItem*>(
            orvan::qmlcomponents::findItemAtScenePosition(scenePosition, m_pRootItem->childItems(),
                                                          targetItemClassName));
        if (pTarget != nullptr) {
            const QPointF itemPosition = pTarget->mapFromScene(scenePosition);
            emit pTarget->targetSelected(static_cast<int>(std::trunc(itemPosition.x())),
                                         static_cast<int>(std::trunc(itemPosition.y())));
        }
    }
    end();
    return consumed;
}

TTargetSelectionController::TTargetSelectionController(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(std::make_unique<TTargetSelectionEventFilter>(pRootItem))
{
    // Queued: whatever the release hands on (a chosen target, published by
    // the area's QML, possibly itself queued) is published before the end of
    // the selection, which drops a pending use-with.
    connect(m_pEventFilter.get(), &TTargetSelectionEventFilter::targetSelectionFinished, this,
            &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
}

TTargetSelectionController::~TTargetSelectionController()
{
    // The application must not call a deleted filter; the cursor's drag flag
    // goes with the selection.
    if (m_bSelecting) {
        if (QCoreApplication* pApplication = QCoreApplication::instance())
            pApplication->removeEventFilter(m_pEventFilter.get());
        setCursorDragFlag(false);
    }
}

void TTargetSelectionController::startTargetSelection()
{
    setCursorDragFlag(true);
    m_pEventFilter->begin(QGuiApplication::mouseButtons());
    // Installing again moves the filter to the front of the list.
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pEventFilter.get());
    m_bSelecting = true;
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (pGameAction == nullptr || pGameAction->type() != startTargetSelectionActionType)
            return;
        if (isDialogOpen()) {
            // A dialog owns the input: the action that wanted a target ends
            // here, without the cross-hair ever showing.
            onTargetSelectionFinished();
            return;
        }
        startTargetSelection();
    } catch (const std::exception& e) {
        qCWarning(lcTargetSelection) << "starting a target selection failed:" << e.what();
    }
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    try {
        setCursorDragFlag(false);
        if (QCoreApplication* pApplication = QCoreApplication::instance())
            pApplication->removeEventFilter(m_pEventFilter.get());
        m_bSelecting = false;
        emit publishGameAction(
            std::make_shared<orvan::input::gameactions::TGameActionSimple>(targetSelectionFinishedActionType));
    } catch (const std::exception& e) {
        qCWarning(lcTargetSelection) << "ending a target selection failed:" << e.what();
    }
}

} // namespace orvan::gamewindow
