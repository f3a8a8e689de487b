// Moving game objects by drag and drop without a platform drag: the
// controller keeps the dragged move action and shows a picture of the object
// beside the cursor, while its application event filter follows the mouse
// and sends synthetic drag events to the QML drop areas under the cursor.
// A drop area's controller then takes the move action (fromQmlContext,
// takeDragData, dropModifiers), completes it with the drop place and
// publishes it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>

class QEvent;
class QMimeData;
class QMouseEvent;
class QQmlContext;
class QQuickItem;

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::input {
class IGameAction;
class TGameActionMoveObject;
} // namespace orvan::input

namespace orvan::gamewindow {

// What a drop of a stack does with the modifiers held: the move unchanged
// (full amount), one object, or the amount dialog (80) around the move.
std::shared_ptr<input::IGameAction>
applyStackModifiersToMoveAction(const std::shared_ptr<input::TGameActionMoveObject>& pMoveAction,
                                Qt::KeyboardModifiers modifiers, bool moveAllByDefault);

// Installed on the application object while a drag runs; never consumes an
// event.
class TDragAndDropControllerEventFilter : public QObject
{
    Q_OBJECT

public:
    static const char* const dropAreaClassName;
    static const QString moveObjectMimeType;

    explicit TDragAndDropControllerEventFilter(QQuickItem* pRootItem, QObject* pParent = nullptr);
    ~TDragAndDropControllerEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // The latest mouse position seen in the root item's window, in window
    // coordinates.
    QPointF lastMousePosition() const { return m_LastMousePosition; }
    void setLastMousePosition(const QPointF& position) { m_LastMousePosition = position; }

signals:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void dragAndDropMouseCursorPositionChanged();

public slots:
    void onLastFoundDropAreaDestroyed();

private:
    struct TDeleteLater
    {
        void operator()(QMimeData* pMimeData) const;
    };

    // True when the drag ends with this event.
    bool handleEvent(QObject* pWatched, QEvent* pEvent);
    bool handleMouseMoveOrLeftRelease(const QMouseEvent& event);
    void postDragEnterOrMove(QQuickItem* pDropArea, const QMouseEvent& event, bool isEnter);
    void rememberDropArea(QQuickItem* pDropArea);
    void forgetDropArea();
    void postLeaveAndForget();
    void finish();

    QPointer<QQuickItem> m_pRootItem;
    // Posted drag events point to it: it goes with the event queue, after them.
    std::unique_ptr<QMimeData, TDeleteLater> m_pMimeData;
    QQuickItem* m_pLastFoundDropArea = nullptr;
    QMetaObject::Connection m_LastFoundDropAreaDestroyedConnection;
    QPointF m_LastMousePosition;
};

// One per game window, published as the context property
// "orvanDragAndDropController".
class TDragAndDropController : public QObject
{
    Q_OBJECT

public:
    static const char* const contextPropertyName;

    TDragAndDropController(QQuickItem* pRootItem, QQuickItem* pDragIconItem,
                           std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                           QObject* pParent = nullptr);
    ~TDragAndDropController() override;

    // The controller published in the context (or a parent context); null
    // when there is none.
    static TDragAndDropController* fromQmlContext(const QQmlContext* pContext);

    // Replaces any stored move action.
    void startDrag(QObject* pSourceItem, std::shared_ptr<input::TGameActionMoveObject> pMoveAction);
    // Hands the move action over; the controller keeps none afterwards.
    std::shared_ptr<input::TGameActionMoveObject> takeDragData();
    Qt::KeyboardModifiers dropModifiers() const { return m_DropModifiers; }
    bool isDragging() const { return m_bFilterInstalled; }
    std::shared_ptr<appearances::TObjectAppearanceInstance> shownAppearanceInstance() const
    {
        return m_pShownAppearanceInstance;
    }

signals:
    void dragDropped();

public slots:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void onDragAndDropMousePositionChanged();

private:
    std::shared_ptr<appearances::TObjectAppearanceInstance>
    createShownInstance(const input::TGameActionMoveObject& moveAction) const;
    void showInstanceOnIcon();
    void releaseSourceItemGrab();
    void setCursorDragInProgress(bool dragInProgress);

    std::shared_ptr<input::TGameActionMoveObject> m_pDraggedMoveAction;
    QPointer<QObject> m_pSourceItem;
    TDragAndDropControllerEventFilter* m_pEventFilter; // child
    QPointer<QQuickItem> m_pRootItem;
    QPointer<QQuickItem> m_pDragIconItem;
    Qt::KeyboardModifiers m_DropModifiers;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pShownAppearanceInstance;
    bool m_bFilterInstalled = false;
};

} // namespace orvan::gamewindow
