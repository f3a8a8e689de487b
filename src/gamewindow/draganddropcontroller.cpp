/*
 * Runs a drag inside the application without the system's drag and drop: a filter on the
 * application object follows the mouse and posts Qt drag events to the drop areas it finds, while
 * the controller holds the dragged action and moves an icon along. startDrag stores the action and
 * installs the filter. The filter then reports positions, a confirmed drop and the end of the drag
 * by signals, and the controller removes it again on the last. The mime data only marks the kind
 * of drag; the action itself stays in the controller until takeDragData hands it out.
 */
#include "gamewindow/draganddropcontroller.h"

#include "creatures/appearanceinstancefactory.h"
#include "gamewindow/gamewindowlogging.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "qmlcomponents/itemsearch.h"
#include "shared/names/qmlcontextnames.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

namespace orvan::gamewindow {

namespace {

// The icon sits beside the cursor, not under it, so the drop target stays
// visible.
const QPointF iconOffsetFromCursor(10, 10);

// The largest stack a move carries: shows the full-stack picture.
constexpr std::uint8_t iconStackCount = 255;

// handleEvent casts to QMouseEvent on the strength of this list, so a type may be added here only
// if Qt delivers it as a QMouseEvent.
bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

} // namespace

// Qt keeps the C++ class behind QML's DropArea private, so drop areas are recognised by class name
// instead of by a cast.
const char* const TDragAndDropControllerEventFilter::dropAreaClassName = "QQuickDropArea";
const QString TDragAndDropControllerEventFilter::moveObjectMimeType = QStringLiteral("application/x-move-orvan-object");

// Posted drag events carry a bare pointer to the mime data. Deferring the deletion lets events
// that were queued earlier reach their drop area while the data still exists.
void TDragAndDropControllerEventFilter::TDeleteLater::operator()(QMimeData* pMimeData) const
{
    pMimeData->deleteLater();
}

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pRootItem(pRootItem)
    , m_pMimeData(new QMimeData)
{
    // The payload is empty on purpose of the format name alone, which is what a drop area's keys
    // are matched against.
    m_pMimeData->setData(moveObjectMimeType, QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter()
{
    forgetDropArea();
}

// Watches without consuming: it returns false in each case, so the events still reach their
// targets. Exceptions are caught here because they must not travel through Qt's event dispatch.
bool TDragAndDropControllerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    try {
        if (handleEvent(pWatched, pEvent))
            finish();
    } catch (const std::exception& exception) {
        qCCritical(lcDragAndDrop) << "Following the drag failed at event" << pEvent->type() << ":" << exception.what();
    }
    return false;
}

// Returns true when the drag is over, whether by drop or by cancellation; eventFilter then calls
// finish().
bool TDragAndDropControllerEventFilter::handleEvent(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    QQuickWindow* pWindow = m_pRootItem ? m_pRootItem->window() : nullptr;
    // Qt Quick hands each window mouse event on to the items as copies; the
    // window's own event is the one to follow.
    if (isMouseEvent(type) && pWatched == pWindow) {
        const auto& mouseEvent = static_cast<const QMouseEvent&>(*pEvent);
        m_LastMousePosition = mouseEvent.windowPos();
    }
    // Sent for each event that passes the filter, not just for mouse moves, so a listener should
    // read the stored position and not assume that it changed.
    emit dragAndDropMouseCursorPositionChanged();

    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // Copies delivered to items are skipped; otherwise one movement would post several drag
        // events.
        if (pWatched != pWindow)
            return false;
        const auto& mouseEvent = static_cast<const QMouseEvent&>(*pEvent);
        // Releasing another button ends the drag without a drop, as no confirmation is sent on
        // this path.
        if (type == QEvent::MouseButtonRelease && mouseEvent.button() != Qt::LeftButton)
            return true;
        return handleMouseMoveOrLeftRelease(mouseEvent);
    }
    case QEvent::MouseButtonPress:
    // A further press or a change of the application's state cancels the drag. The area under the
    // cursor gets its leave event from finish().
    case QEvent::MouseButtonDblClick:
    case QEvent::ApplicationStateChange:
        return true;
    case QEvent::KeyPress:
        return static_cast<const QKeyEvent*>(pEvent)->key() == Qt::Key_Escape;
    default:
        return false;
    }
}

// Keeps the drop areas informed as a system drag would. Moving from area A to area B posts a leave
// to A and an enter to B; the next move inside B posts a move. Returns true for a release, with or
// without an area below it.
bool TDragAndDropControllerEventFilter::handleMouseMoveOrLeftRelease(const QMouseEvent& event)
{
    QQuickItem* pFound = nullptr;
    if (m_pRootItem) {
        pFound = qmlcomponents::findItemAtScenePositionWithKeys(event.windowPos(), m_pRootItem->childItems(),
                                                                dropAreaClassName, {moveObjectMimeType});
    }
    // The leave must be posted before the new area is remembered, since remembering overwrites the
    // pointer to the old one.
    if (m_pLastFoundDropArea != nullptr && m_pLastFoundDropArea != pFound)
        postLeaveAndForget();
    if (pFound != nullptr) {
        postDragEnterOrMove(pFound, event, pFound != m_pLastFoundDropArea);
        rememberDropArea(pFound);
    }
    if (event.type() != QEvent::MouseButtonRelease)
        return false;
    if (pFound != nullptr) {
        // The confirmation is emitted directly while the drop is only queued, so the controller
        // knows the modifiers before the drop area reacts.
        emit dragAndDropConfirmed(event.modifiers());
        const QPoint position = pFound->mapFromScene(event.windowPos()).toPoint();
        QCoreApplication::postEvent(
            pFound, new QDropEvent(position, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, event.modifiers()));
        // Forgetting the area here keeps finish() from posting a leave event after the drop.
        forgetDropArea();
    }
    return true;
}

void TDragAndDropControllerEventFilter::postDragEnterOrMove(QQuickItem* pDropArea, const QMouseEvent& event,
                                                            bool isEnter)
{
    // Drop areas expect positions in their own coordinates, whereas the mouse event gives them
    // relative to the window.
    const QPoint position = pDropArea->mapFromScene(event.windowPos()).toPoint();
    if (isEnter) {
        QCoreApplication::postEvent(pDropArea, new QDragEnterEvent(position, Qt::MoveAction, m_pMimeData.get(),
                                                                   Qt::LeftButton, event.modifiers()));
    } else {
        QCoreApplication::postEvent(pDropArea, new QDragMoveEvent(position, Qt::MoveAction, m_pMimeData.get(),
                                                                  Qt::LeftButton, event.modifiers()));
    }
}

void TDragAndDropControllerEventFilter::rememberDropArea(QQuickItem* pDropArea)
{
    if (m_pLastFoundDropArea == pDropArea)
        return;
    // Cuts the link to the previous area first. Left connected, that area's later destruction
    // would erase the record of the new one.
    forgetDropArea();
    m_pLastFoundDropArea = pDropArea;
    // An area can be destroyed in the middle of a drag; the connection clears the pointer so that
    // no leave event is posted to a dead item.
    m_LastFoundDropAreaDestroyedConnection =
        connect(pDropArea, &QObject::destroyed, this, &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
}

void TDragAndDropControllerEventFilter::forgetDropArea()
{
    if (m_LastFoundDropAreaDestroyedConnection)
        disconnect(m_LastFoundDropAreaDestroyedConnection);
    m_LastFoundDropAreaDestroyedConnection = QMetaObject::Connection();
    m_pLastFoundDropArea = nullptr;
}

void TDragAndDropControllerEventFilter::postLeaveAndForget()
{
    if (m_pLastFoundDropArea == nullptr)
        return;
    // The event queue takes ownership of a posted event, so it has to be allocated with new and is
    // not deleted here.
    QCoreApplication::postEvent(m_pLastFoundDropArea, new QDragLeaveEvent);
    forgetDropArea();
}

void TDragAndDropControllerEventFilter::finish()
{
    postLeaveAndForget();
    emit dragAndDropEventFilterFinished();
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    // No leave event is sent, because its receiver is just being destroyed.
    forgetDropArea();
}

const char* const TDragAndDropController::contextPropertyName = orvan::shared::qmlDragAndDropController;

// The filter is a child of the controller and lives as long as it does, but it is installed on the
// application only while a drag runs.
TDragAndDropController::TDragAndDropController(
    QQuickItem* pRootItem, QQuickItem* pDragIconItem,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(new TDragAndDropControllerEventFilter(pRootItem, this))
    , m_pRootItem(pRootItem)
    , m_pDragIconItem(pDragIconItem)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
            &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
            &TDragAndDropController::onDragAndDropConfirmed);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropMouseCursorPositionChanged, this,
            &TDragAndDropController::onDragAndDropMousePositionChanged);
}

TDragAndDropController::~TDragAndDropController()
{
    // The application must not keep a filter that is about to be destroyed, and the cursor must
    // not stay in its drag state when the controller goes during a drag.
    if (m_bFilterInstalled) {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
        setCursorDragInProgress(false);
    }
}

TDragAndDropController* TDragAndDropController::fromQmlContext(const QQmlContext* pContext)
{
    if (pContext == nullptr)
        return nullptr;
    // A missing property gives an empty variant and thus null, as does an object of another type,
    // so callers have to check the result.
    return qobject_cast<TDragAndDropController*>(
        pContext->contextProperty(QString::fromLatin1(contextPropertyName)).value<QObject*>());
}

// Starts a drag, or replaces the dragged action if one is already running. A picture that cannot
// be made is logged and the drag goes on without it.
void TDragAndDropController::startDrag(QObject* pSourceItem, std::shared_ptr<input::TGameActionMoveObject> pMoveAction)
{
    m_pDraggedMoveAction = std::move(pMoveAction);
    m_pSourceItem = pSourceItem;

    m_pShownAppearanceInstance.reset();
    if (m_pDraggedMoveAction) {
        try {
            m_pShownAppearanceInstance = createShownInstance(*m_pDraggedMoveAction);
        } catch (const std::exception& exception) {
            qCWarning(lcDragAndDrop) << "The dragged object's picture could not be made:" << exception.what();
        }
    }
    showInstanceOnIcon();
    if (m_pDragIconItem)
        m_pDragIconItem->setVisible(true);

    // No event has passed the filter yet, so the first icon position comes from the system cursor;
    // otherwise the icon would appear where the last drag ended.
    if (m_pRootItem && m_pRootItem->window())
        m_pEventFilter->setLastMousePosition(m_pRootItem->window()->mapFromGlobal(QCursor::pos()));
    onDragAndDropMousePositionChanged();

    // The flag pairs each installation with one removal, also when startDrag is called again
    // before the drag has finished.
    if (!m_bFilterInstalled) {
        QCoreApplication::instance()->installEventFilter(m_pEventFilter);
        m_bFilterInstalled = true;
    }
    setCursorDragInProgress(true);
}

// Moves the action out, so a second call returns null until the next startDrag. The source item
// gives up the mouse first.
std::shared_ptr<input::TGameActionMoveObject> TDragAndDropController::takeDragData()
{
    releaseSourceItemGrab();
    return std::move(m_pDraggedMoveAction);
}

// Restores the state from before the drag. The dragged action is left in place, because a posted
// drop event is delivered after this slot has run and its handler may still need to take it.
void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    try {
        if (m_bFilterInstalled) {
            QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
            m_bFilterInstalled = false;
        }
        setCursorDragInProgress(false);
        releaseSourceItemGrab();
        m_pSourceItem = nullptr;
        m_pShownAppearanceInstance.reset();
        showInstanceOnIcon();
        if (m_pDragIconItem)
            m_pDragIconItem->setVisible(false);
    } catch (const std::exception& exception) {
        qCCritical(lcDragAndDrop) << "Ending the drag failed:" << exception.what();
    }
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    m_DropModifiers = KeyboardModifiers;
}

void TDragAndDropController::onDragAndDropMousePositionChanged()
{
    if (!m_pDragIconItem)
        return;
    // With the cursor at (100, 50) the icon goes to (110, 60) in the scene, then into the
    // coordinates of its parent, which setPosition expects.
    const QPointF scenePosition = m_pEventFilter->lastMousePosition() + iconOffsetFromCursor;
    QQuickItem* pParentItem = m_pDragIconItem->parentItem();
    m_pDragIconItem->setPosition(pParentItem != nullptr ? pParentItem->mapFromScene(scenePosition) : scenePosition);
}

std::shared_ptr<appearances::TObjectAppearanceInstance>
TDragAndDropController::createShownInstance(const input::TGameActionMoveObject& moveAction) const
{
    using namespace orvan::input;
    // The result may be null, which is a normal outcome: the icon then shows no object.
    const auto* pTypeContext = dynamic_cast<const TObjectApperanceTypeGameActionContext*>(moveAction.getObject().get());
    if (pTypeContext == nullptr || !m_pAppearanceInstanceFactory) {
        qCDebug(lcDragAndDrop) << "The dragged thing is no object type: no picture";
        return nullptr;
    }
    appearances::TAppearanceInstanceFactory& factory = *m_pAppearanceInstanceFactory;
    const quint16 typeId = pTypeContext->appearanceTypeID();
    const appearances::TAnimationInfo animation;
    // The special contexts are tested before the plain object at the end, which would accept any
    // type id and lose the extra data. Whether an object stacks is asked of its appearance type,
    // not of the context's class.
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext*>(pTypeContext)) {
        return factory.createLiquidObject(typeId, static_cast<appearances::ELiquidType>(pLiquid->extraData()),
                                          animation);
    }
    if (const auto* pUpgradeable =
            dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext*>(pTypeContext)) {
        return factory.createUpgradeableObject(typeId, pUpgradeable->extraData(), animation);
    }
    if (factory.getAppearanceType(appearances::EAppearanceKind::Object, typeId).isCumulative())
        return factory.createCumulativeObject(typeId, iconStackCount, animation);
    if (const auto* pKit = dynamic_cast<const TDecoItemKitObjectApperanceTypeGameActionContext*>(pTypeContext))
        return factory.createDecoItemKitObject(typeId, pKit->extraData(), animation);
    return factory.createObject(typeId, worldmap::TWorldMapCoordinate(0, 0, 0), animation);
}

void TDragAndDropController::showInstanceOnIcon()
{
    if (!m_pDragIconItem)
        return;
    // All four properties are written each time, starting from 0, so nothing of an earlier drag
    // remains: after a liquid, a plain object sets liquidType back to 0. Without an instance this
    // empties the icon.
    int typeId = 0;
    int count = 0;
    int liquidType = 0;
    int hookDirection = 0;
    if (const auto& pInstance = m_pShownAppearanceInstance) {
        typeId = static_cast<int>(pInstance->typeId());
        if (const auto* pCumulative =
                dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get()))
            count = pCumulative->count();
        if (const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pInstance.get()))
            liquidType = static_cast<int>(pLiquid->liquidType());
        if (const auto* pHangable =
                dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(pInstance.get()))
            hookDirection = pHangable->hookDirection();
    }
    m_pDragIconItem->setProperty("typeid", typeId);
    m_pDragIconItem->setProperty("cumulativeCount", count);
    m_pDragIconItem->setProperty("liquidType", liquidType);
    m_pDragIconItem->setProperty("hookDirection", hookDirection);
}

void TDragAndDropController::releaseSourceItemGrab()
{
    auto* pSourceItem = qobject_cast<QQuickItem*>(m_pSourceItem.data());
    // The grab is released only if the source item itself holds it, so another item's grab is left
    // untouched. That also makes the second call at the end of a drag harmless, and a source that
    // is gone or is no QQuickItem is skipped.
    if (pSourceItem != nullptr && pSourceItem->window() != nullptr &&
        pSourceItem->window()->mouseGrabberItem() == pSourceItem)
        pSourceItem->ungrabMouse();
}

void TDragAndDropController::setCursorDragInProgress(bool dragInProgress)
{
    // Without a cursor controller (tests, early start-up) the cursor stays as it is.
    if (const std::shared_ptr<TMouseCursorController> pCursor = TMouseCursorController::instance())
        pCursor->setDragInProgress(dragInProgress);
}

} // namespace orvan::gamewindow
