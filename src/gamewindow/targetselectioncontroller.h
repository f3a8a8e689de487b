// Choosing the target of a use-with (or similar) action with a second click.
// While a selection runs the cursor is the cross-hair and an application
// event filter owns the mouse: presses do nothing, a left release picks the
// OrvanTargetSelection item under the cursor, any other release or Escape
// cancels. Every end, for whatever reason, publishes "target selection
// finished" (79).
#pragma once

#include "shared/names/qmlcontextnames.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class QMouseEvent;

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

// The application event filter of a running selection. It never removes
// itself: it reports the end and its controller takes it off on the next
// turn of the event loop; until then it lets every event pass, so the rest
// of an event that ended the selection reaches its receivers.
class TTargetSelectionEventFilter : public QObject
{
    Q_OBJECT

public:
    static constexpr char targetItemClassName[] = "orvan::qmlcomponents::TTargetSelectionQuickItem";

    explicit TTargetSelectionEventFilter(QQuickItem* pRootItem, QObject* pParent = nullptr);

    // Where target items are searched: among this item's descendants.
    void setRootItem(QQuickItem* pRootItem);
    [[nodiscard]] QQuickItem* rootItem() const { return m_pRootItem; }
    // Starts acting for a selection. The buttons still held when it started:
    // their releases belong to whatever was pressed before and pass on.
    void begin(Qt::MouseButtons heldButtons)
    {
        m_HeldMouseButtons = heldButtons;
        m_bEnded = false;
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void targetSelectionFinished();

private:
    bool handleMouseRelease(const QMouseEvent& event);
    void end();

    QPointer<QQuickItem> m_pRootItem;
    Qt::MouseButtons m_HeldMouseButtons = Qt::NoButton;
    bool m_bEnded = false;
};

class TTargetSelectionController : public QObject
{
    Q_OBJECT

public:
    static constexpr const auto& rootContextName = orvan::shared::qmlTargetSelectionController;
    static constexpr int startTargetSelectionActionType = 77;
    static constexpr int targetSelectionFinishedActionType = 79;

    explicit TTargetSelectionController(QQuickItem* pRootItem, QObject* pParent = nullptr);
    ~TTargetSelectionController() override;

    TTargetSelectionController(const TTargetSelectionController&) = delete;
    TTargetSelectionController& operator=(const TTargetSelectionController&) = delete;

    // Starts (or restarts) a selection without the dialog check: the
    // cross-hair, the held buttons, the filter at the front of the
    // application's list. The client's own start of a selection calls this.
    void startTargetSelection();
    [[nodiscard]] bool isSelecting() const { return m_bSelecting; }
    [[nodiscard]] TTargetSelectionEventFilter* eventFilter() const { return m_pEventFilter.get(); }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // Only "start target selection" (77); refused at once while a dialog is
    // open.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onTargetSelectionFinished();

private:
    std::unique_ptr<TTargetSelectionEventFilter> m_pEventFilter;
    bool m_bSelecting = false;
};

} // namespace orvan::gamewindow
