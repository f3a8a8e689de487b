// The tutorial's overlay on the game window: while tutorial mode is on, every
// mouse input outside the items carrying a live tutorial marker is swallowed,
// each marked item gets an overlay item with a blinking frame and a text
// bubble, and a demonstration cursor can show a drag and drop or a two-click
// use between two marked items.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/tutorialmarkerid.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::qmlcomponents {
class TTutorialMarkerQuickItem;
}

namespace orvan::gamewindow {

// Replaces every rectangle of the list, in order, by its pieces outside
// `cut` (left, right, top, bottom; only pieces of positive width and height).
// `scratch` is working space, passed in so that a caller on every update
// tick allocates nothing.
void subtractRectangleFromList(std::vector<QRectF>& rectangles, const QRectF& cut, std::vector<QRectF>& scratch);
void subtractRectangleFromList(std::vector<QRectF>& rectangles, const QRectF& cut);

struct TTutorialOverlayHint
{
    tutorial::TTutorialMarkerID markerId = 0;
    // Already translated; shown as rich text.
    QString text;
    QString textAnchor;
    bool showBorder = false;
};

// Owns one item made from a QML template under the overlay's parent item;
// the item goes (later) with its controller.
class TTutorialOverlayTemplateItem : public QObject
{
    Q_OBJECT

public:
    TTutorialOverlayTemplateItem(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TTutorialOverlayTemplateItem() override;

    QQuickItem* item() const { return m_pItem.data(); }

protected:
    QPointer<QQuickItem> m_pItem;
};

class TTutorialOverlayItemController : public TTutorialOverlayTemplateItem
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qmlcomponents/TutorialOverlayTemplate.qml");

    TTutorialOverlayItemController(QQmlEngine* pEngine, QQuickItem* pParentItem);

    // Floors each value, then sets the size and the position.
    void setGeometry(const QRectF& rectangle);
    QRectF geometry() const;
    // Writes the four properties only when the hint differs from the last
    // one applied: the overlay refreshes on every update tick.
    void applyHint(const TTutorialOverlayHint& hint);

private:
    TTutorialOverlayHint m_AppliedHint;
    bool m_bHintApplied = false;
};

class TTutorialOverlayMouseFilterController : public TTutorialOverlayTemplateItem
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml");

    TTutorialOverlayMouseFilterController(QQmlEngine* pEngine, QQuickItem* pParentItem);
};

class TTutorialOverlayMouseTrailAnimationController : public TTutorialOverlayTemplateItem
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml");
    static constexpr qint32 dragAndDropTrail = 1;
    static constexpr qint32 multiUseTrail = 2;

    TTutorialOverlayMouseTrailAnimationController(QQmlEngine* pEngine, QQuickItem* pParentItem);

    // Either end may be empty: a dead or empty end leaves its point as it was.
    void setTrail(qint32 trailType, const std::shared_ptr<TTutorialOverlayItemController>& pSource,
                  const std::shared_ptr<TTutorialOverlayItemController>& pDestination);

private:
    void updateAnimation();

    std::weak_ptr<TTutorialOverlayItemController> m_pSource;
    std::weak_ptr<TTutorialOverlayItemController> m_pDestination;
    qint32 m_TrailType = 0;
    // What the item holds, so that an unchanged trail writes nothing (each
    // write restarts the animation).
    QPointF m_WrittenSource;
    QPointF m_WrittenDestination;
    QString m_WrittenType;
};

class TTutorialOverlayController : public TDialogControllerBase
{
    Q_OBJECT

public:
    // pParentItem: the game window's "tutorialOverlay"; pFilterAreaItem: the
    // client window's game-window container, where input is swallowed.
    TTutorialOverlayController(QQmlEngine* pEngine, QQuickItem* pParentItem, QQuickItem* pFilterAreaItem,
                               std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    ~TTutorialOverlayController() override;

    // Makes the demonstration cursor's item (replacing an earlier one).
    void createQmlObject() override;
    // Follows the live markers; nothing while tutorial mode is off. Run on
    // every update tick of the client and after each hint action.
    void refreshOverlay();

    bool isTutorialModeActive() const { return m_bTutorialModeActive; }
    // For tests and benchmarks.
    const std::map<tutorial::TTutorialMarkerID, std::shared_ptr<TTutorialOverlayItemController>>& overlayItems() const
    {
        return m_OverlayItems;
    }
    const std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>>& mouseFilters() const
    {
        return m_MouseFilterPool;
    }
    QQuickItem* mouseTrailItem() const;

signals:
    // Declared for the router; the overlay publishes nothing.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    void enableTutorialMode();
    void disableTutorialMode();
    void updateMouseFilterAreas(const std::vector<QRectF>& rectangles);

    QPointer<QQuickItem> m_pFilterAreaItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::map<tutorial::TTutorialMarkerID, std::shared_ptr<TTutorialOverlayItemController>> m_OverlayItems;
    std::map<tutorial::TTutorialMarkerID, TTutorialOverlayHint> m_Hints;
    tutorial::TTutorialMarkerID m_TrailSourceId = 0;
    tutorial::TTutorialMarkerID m_TrailDestinationId = 0;
    qint32 m_TrailType = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_MouseFilterPool;
    bool m_bTutorialModeActive = false;
    // Working space of the refresh, kept between ticks.
    std::vector<QRectF> m_FilterRectangles;
    std::vector<QRectF> m_RectangleScratch;
    std::vector<qmlcomponents::TTutorialMarkerQuickItem*> m_MarkerSnapshot;
    std::vector<tutorial::TTutorialMarkerID> m_LiveMarkerIds;
    std::vector<tutorial::TTutorialMarkerID> m_GoneMarkerIds;
};

} // namespace orvan::gamewindow
