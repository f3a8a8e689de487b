// The native half of a sidebar widget: the box in the lower part of a
// sidebar that the player resizes, minimises, reorders, drags to another
// sidebar and closes. The QML half is an item whose root is
// "OrvanSidebarWidget.qml"; the controller creates it, sets itself as its
// "widgetController" (derived constructors) and reacts to its signals.
//
// Closing: a widget asks its owner to close it by emitting `widgetClosed`.
// An owner receives it through a queued connection (connectCloseReport
// below) and deletes the controller afterwards, never inside the signal.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>

class QEvent;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace orvan::config {
class TSidebarOptions;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::gamewindow {

using TSidebarID = orvan::config::TSidebarID;
// A widget in no sidebar, or no preferred sidebar.
constexpr TSidebarID noSidebarID = 255;

class TSidebarWidgetControllerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(uint parentSidebarId READ parentSidebarIdForQml NOTIFY sidebarIdChanged)

public:
    // What an item without its QML reports.
    static constexpr int defaultInitialHeight = 57;

    // Creates the widget item from `url` (no parent item, the controller as
    // QObject parent); throws std::runtime_error when it cannot be created.
    TSidebarWidgetControllerBase(const QUrl& url, QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine);
    ~TSidebarWidgetControllerBase() override;

    TSidebarWidgetControllerBase(const TSidebarWidgetControllerBase&) = delete;
    TSidebarWidgetControllerBase& operator=(const TSidebarWidgetControllerBase&) = delete;

    // Derived controllers drop the session connections, keep the session and
    // the character's sidebar options, connect and refresh.
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) = 0;
    virtual void hideWidget();
    virtual void showWidget();
    virtual QQmlEngine* qmlEngine() const;
    virtual QQuickItem* widgetQuickItem() const;
    virtual void setParentSidebarId(TSidebarID id);
    virtual void clearParentSidebarId();
    virtual TSidebarID parentSidebarId() const;
    // The item's row in its sidebar; -1 without item.
    virtual int identifier() const;
    virtual void setMinContentHeight(int height);
    virtual void setMaxContentHeight(int height);
    // Ignored for heights of 0 or less and while the player resizes.
    virtual void setInitialContentHeight(int height);
    virtual void setMaximized(bool maximized);
    // Ignored for heights of 0 or less and while the player resizes.
    virtual void setMaximizedWithInitialContentHeight(int height, bool maximized);
    virtual void minimize();
    virtual void maximize();
    virtual int initialHeight() const;
    virtual int maximizedContentHeight() const;
    virtual bool isMaximized() const;

    QQuickItem* gameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    // True while a resize step was less than 100 ms ago.
    bool isResizing() const { return m_ResizeTimer.isActive(); }
    // Whether the sidebar's sharing of its height closed the widget rather
    // than the player, and the caption it had then (its owner names it so).
    bool isClosedForRoom() const { return m_bClosedForRoom; }
    const QString& closedForRoomCaption() const { return m_ClosedForRoomCaption; }

    Q_INVOKABLE void setCursorToResizeVertical(bool Enabled);
    // The sidebar has no room for the widget: it asks its owner to close it
    // (onRequestClose) as one the owner keeps in the stored layout and names
    // to the player by the caption its header showed.
    Q_INVOKABLE void closeForRoom(const QString& caption);

public slots:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked();
    // Writes at least the maximised flag and the content height into the
    // character's sidebar options.
    virtual void saveWidgetOptions() = 0;

protected slots:
    // Reads the widget's options and applies them, the size through
    // setMaximizedWithInitialContentHeight.
    virtual void onWidgetOptionsChanged() = 0;

private slots:
    void onWidgetQuickItemDestroyed();
    void onManuallyResizing();

signals:
    void widgetClosed();
    void widgetWantsToMoveToSidebar(orvan::gamewindow::TSidebarID TargetSidebarId,
                                    orvan::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void widgetDragChanged(orvan::gamewindow::TSidebarID SidebarId, bool IsDragging);
    void contentSizeChanged();
    void positionInSidebarChanged();
    void sidebarIdChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

protected:
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions;

private:
    uint parentSidebarIdForQml() const { return static_cast<uint>(m_ParentSidebarId); }
    void applyInitialContentHeight();

    QQuickItem* m_pGameWindowQuickItem = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    ::shared::TQtConnectionManager m_ItemConnections;
    QQuickItem* m_pWidgetQuickItem = nullptr;
    QTimer m_ResizeTimer;
    TSidebarID m_ParentSidebarId = noSidebarID;
    QString m_ClosedForRoomCaption;
    bool m_bClosedForRoom = false;
};

// Tells when a mouse button goes down, up or double-clicks outside the
// watched item; never consumes the event.
class TClickedOutsideEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TClickedOutsideEventFilter(QQuickItem* pWatchedItem, QObject* pParent = nullptr);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void clickedOutside();

private:
    QPointer<QQuickItem> m_pWatchedItem;
};

// A widget with a text field: it holds the dialog focus while the player
// types in it and lets go on a click outside, on Escape or when a dialog
// takes the focus.
class TSidebarWidgetControllerWithFocusHandling : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged)

public:
    TSidebarWidgetControllerWithFocusHandling(const QUrl& url, QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine,
                                              std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager);
    ~TSidebarWidgetControllerWithFocusHandling() override;

    void hideWidget() override;
    void showWidget() override;
    bool hasFocus() const { return m_bHasFocus; }

signals:
    void focusChanged();
    void requestWidgetControlToTakeFocus();

public slots:
    void takeFocus();
    void releaseFocus();

private slots:
    void onClickedOutsideOfWidget();
    void onFocusTakenByEventFilterManager();

private:
    TClickedOutsideEventFilter* m_pClickedOutsideFilter = nullptr;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
    ::shared::TQtConnectionManager m_ManagerConnections;
    bool m_bHasFocus = false;
};

// Connects a widget's close report (`signal`, emitted by `pWidget`) to its
// owner, queued. By the time the report arrives the widget that sent it may
// be gone or replaced: a widget whose sidebar goes reports twice (its own
// close, then the detach), and a layout restore may have closed it and
// opened another of its kind, which can stand where it stood, even at the
// same address. So `close` runs only while the sender is still the owner's
// open widget (`openWidget()`); a report from any other sender is dropped,
// except that `closedAlready`, when given, runs for one that finds nothing
// open.
template <typename TWidget, typename TSignal>
void connectCloseReport(TWidget* pWidget, TSignal signal, QObject* pOwner, std::function<const QObject*()> openWidget,
                        std::function<void()> close, std::function<void()> closedAlready = {})
{
    QObject::connect(
        pWidget, signal, pOwner,
        [pReporter = QPointer<QObject>(pWidget), openWidget = std::move(openWidget), close = std::move(close),
         closedAlready = std::move(closedAlready)] {
            try {
                const QObject* pOpen = openWidget();
                if (pReporter && pOpen == pReporter)
                    close();
                else if (pOpen == nullptr && closedAlready)
                    closedAlready();
            } catch (const std::exception& error) {
                qCWarning(lcSidebars) << "Closing a sidebar widget failed:" << error.what();
            }
        },
        Qt::QueuedConnection);
}

} // namespace orvan::gamewindow

Q_DECLARE_METATYPE(orvan::gamewindow::TSidebarWidgetControllerBase*)
