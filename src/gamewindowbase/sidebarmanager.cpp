/*
 * Builds the sidebars left and right of the game window and places panels and widgets in them. The
 * manager keeps the controllers by id beside a count for each side, and both have to change
 * together because new ids are worked out from the counts. Panels go into sidebar 0, while widgets
 * go to a requested sidebar or to one with room. A move takes the widget out of its old sidebar
 * and then adds it like a new one. Configuration changes are gathered by two timers before they
 * are announced.
 */
#include "gamewindowbase/sidebarmanager.h"

#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarpanelcontrollerbase.h"
#include "qmlcomponents/soundhelperservice.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace orvan::gamewindow {

// Throws std::runtime_error if the QML cannot be loaded or its root is not a QQuickItem, so a
// constructed controller has a root item.
TSidebarController::TSidebarController(TSidebarID id, QQmlEngine* pEngine, QQuickItem* pPlaceholder)
    : m_pEngine(pEngine)
    , m_SidebarId(id)
{
    QQmlComponent component(pEngine, QUrl(qmlUrl));
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    // Creation is split in two so that the parent item and the height are in place before
    // completeCreate finishes the bindings and runs the completion handlers.
    QObject* pObject = component.beginCreate(pEngine->rootContext());
    m_pRootItem = qobject_cast<QQuickItem*>(pObject);
    if (m_pRootItem == nullptr) {
        // The object may exist without being an item; it has no owner yet, and deleting null does
        // nothing.
        delete pObject;
        throw std::runtime_error(
            (QStringLiteral("the sidebar item could not be created: ") + component.errorString()).toStdString());
    }
    // This parent owns the item and deletes it with the controller; the parent item below only
    // decides where it is drawn.
    m_pRootItem->setParent(this);
    m_pRootItem->setParentItem(pPlaceholder);
    if (pPlaceholder != nullptr)
        m_pRootItem->setProperty("implicitHeight", pPlaceholder->height());
    component.completeCreate();
    m_pRootItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    // Found by object name; null if the QML has no such item, which is why removeWidget tests the
    // widget pane.
    m_pPanelPane = m_pRootItem->findChild<QQuickItem*>(QStringLiteral("sidebarUpperPane"));
    m_pWidgetPane = m_pRootItem->findChild<QQuickItem*>(QStringLiteral("sidebarLowerPane"));
    // Connected by name because QQuickItem has no such slot that the compiler could check; a wrong
    // name shows only as a warning at run time.
    connect(this, SIGNAL(checkBounds()), m_pRootItem, SLOT(onApplyWindowBounds()));
}

TSidebarController::~TSidebarController() = default;

void TSidebarController::setAcceptsWidgetDrops(bool accepts)
{
    if (m_bAcceptsWidgetDrops == accepts)
        return;
    m_bAcceptsWidgetDrops = accepts;
    emit acceptsWidgetDropsChanged();
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase* pWidget)
{
    QQuickItem* pItem = pWidget != nullptr ? pWidget->widgetQuickItem() : nullptr;
    // The item's visual parent tells whether the widget is in this sidebar. False means it is not,
    // so the manager can ask one sidebar after the other.
    if (pItem == nullptr || m_pWidgetPane == nullptr || pItem->parentItem() != m_pWidgetPane)
        return false;
    // From here on the end of this sidebar no longer concerns the widget, which may be in another
    // one by then.
    disconnect(this, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    pWidget->setMaximizedWithInitialContentHeight(pWidget->maximizedContentHeight(), pWidget->isMaximized());
    pWidget->clearParentSidebarId();
    pItem->setParentItem(nullptr);
    return true;
}

TSidebarManager::TSidebarManager(QQmlEngine* pEngine, QQuickItem* pRightSidebarPlaceholder,
                                 QQuickItem* pRightSidebarManager, QQuickItem* pLeftSidebarPlaceholder,
                                 QQuickItem* pLeftSidebarManager)
    : m_pEngine(pEngine)
    , m_pRightSidebarPlaceholder(pRightSidebarPlaceholder)
    , m_pRightSidebarManager(pRightSidebarManager)
    , m_pLeftSidebarPlaceholder(pLeftSidebarPlaceholder)
    , m_pLeftSidebarManager(pLeftSidebarManager)
{
    // For queued connections and spies.
    qRegisterMetaType<TSidebarID>("orvan::gamewindow::TSidebarID");
    qRegisterMetaType<size_t>("size_t");
    m_SidebarCounts[RIGHT] = 0;
    m_SidebarCounts[LEFT] = 0;
    // Single shot with a restart on every change: changes at 0, 60 and 120 ms give one signal at
    // about 220 ms.
    m_PanelConfigurationTimer.setSingleShot(true);
    m_PanelConfigurationTimer.setInterval(100);
    m_WidgetConfigurationTimer.setSingleShot(true);
    m_WidgetConfigurationTimer.setInterval(100);
    // Nobody can be connected to the manager yet, so the signals of this call reach no one. The
    // widget timer it starts fires later from the event loop, when the connections below exist.
    setNumberOfSidebars(RIGHT, 1);
    for (QQuickItem* pItem : {pRightSidebarManager, pLeftSidebarManager}) {
        if (pItem != nullptr)
            pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    }
    m_Connections.add(
        connect(&m_PanelConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::panelConfigurationChanged));
    m_Connections.add(
        connect(&m_WidgetConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::widgetConfigurationChanged));
}

TSidebarManager::~TSidebarManager()
{
    // Connections and timers end first, so that taking the sidebars down cannot announce a
    // configuration change.
    m_Connections.disconnectAll();
    m_PanelConfigurationTimer.stop();
    m_WidgetConfigurationTimer.stop();
    for (const QPointer<QQuickItem>& pItem : {m_pRightSidebarManager, m_pLeftSidebarManager}) {
        // The QML items may outlive the manager and must not keep a pointer to it.
        if (pItem)
            pItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
    m_Sidebars.clear();
}

qint64 TSidebarManager::windowWidthForSidebars(qint64 sidebars, qint64 sideActionBarsWidth)
{
    // Negative arguments count as 0: three sidebars and a bar width of -5 give
    // mapWidthBesideSidebars plus three times sidebarWidth.
    return std::max<qint64>(sideActionBarsWidth, 0) + mapWidthBesideSidebars +
           sidebarWidth * std::max<qint64>(sidebars, 0);
}

int TSidebarManager::sidebarCount(ESidebarSide side) const
{
    const auto found = m_SidebarCounts.find(side);
    return found != m_SidebarCounts.end() ? found->second : 0;
}

std::shared_ptr<TSidebarController> TSidebarManager::sidebar(TSidebarID id) const
{
    const auto found = m_Sidebars.find(id);
    return found != m_Sidebars.end() ? found->second : nullptr;
}

bool TSidebarManager::isValidSidebarId(TSidebarID id) const
{
    // Right ids count up from 0 and left ids from firstLeftSidebarID. With two right sidebars and
    // one left, the valid ids are 0, 1 and firstLeftSidebarID.
    return (id >= 0 && id < sidebarCount(RIGHT)) ||
           (id >= firstLeftSidebarID && id < firstLeftSidebarID + sidebarCount(LEFT));
}

void TSidebarManager::addSidebar(ESidebarSide side)
{
    // The next id is the side's count, so with two right sidebars the new one is 2. This works
    // only while ids have no gaps, hence removal takes the highest id of a side.
    const TSidebarID id = side == LEFT ? firstLeftSidebarID + sidebarCount(LEFT) : sidebarCount(RIGHT);
    QQuickItem* pPlaceholder = side == LEFT ? m_pLeftSidebarPlaceholder.data() : m_pRightSidebarPlaceholder.data();
    // If the constructor throws, neither map nor count has changed: the right side is evaluated
    // before the entry is made, and the count follows last.
    m_Sidebars[id] = std::make_shared<TSidebarController>(id, m_pEngine, pPlaceholder);
    ++m_SidebarCounts[side];
    m_WidgetConfigurationTimer.start();
}

void TSidebarManager::removeSidebarClosestToGamewindow(ESidebarSide side)
{
    // The highest id of the side is the innermost sidebar: with two on the left it is
    // firstLeftSidebarID + 1. For an empty side no entry is found and the count stays.
    const TSidebarID id = side == LEFT ? firstLeftSidebarID + sidebarCount(LEFT) - 1 : sidebarCount(RIGHT) - 1;
    const auto found = m_Sidebars.find(id);
    if (found != m_Sidebars.end()) {
        // The controller goes when the entry has left the map, so that what
        // its destruction reaches sees the manager without it.
        const std::shared_ptr<TSidebarController> pSidebar = found->second;
        m_Sidebars.erase(found);
        --m_SidebarCounts[side];
    }
    m_WidgetConfigurationTimer.start();
}

void TSidebarManager::setNumberOfSidebars(ESidebarSide side, int count)
{
    if (count < 0 || sidebarCount(side) == count)
        return;
    while (sidebarCount(side) < count)
        addSidebar(side);
    while (sidebarCount(side) > count)
        removeSidebarClosestToGamewindow(side);
    // Sent once after all steps, with the total of both sides: going from one to three on the
    // right adds ids 1 and 2 and emits a single time.
    emit numberOfSidebarsChanged(m_Sidebars.size());
    emit sidebarMangerOptionsChanged();
}

TSidebarManager::ESidebarSide TSidebarManager::sideOf(const QString& position)
{
    // The comparison is exact, so an empty text or "Left" also means the right side.
    return position == QLatin1String("left") ? LEFT : RIGHT;
}

void TSidebarManager::openAdditionalSidebar(const QString& Position)
{
    const ESidebarSide side = sideOf(Position);
    // The ids of one side end where the other side's begin.
    if (side == RIGHT ? sidebarCount(RIGHT) >= firstLeftSidebarID
                      : firstLeftSidebarID + sidebarCount(LEFT) >= noSidebarID) {
        qCWarning(lcSidebars) << "No further sidebar can be opened on the side" << Position;
        return;
    }
    addSidebar(side);
    emit numberOfSidebarsChanged(m_Sidebars.size());
    // The close buttons follow at once, not only when the map window
    // reports its new width.
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::closeSidebarClosestToGamewindow(const QString& Position)
{
    const ESidebarSide side = sideOf(Position);
    // The last right sidebar stays, since panels need sidebar 0; the left side may be emptied.
    if (side == RIGHT ? sidebarCount(RIGHT) < 2 : sidebarCount(LEFT) < 1)
        return;
    removeSidebarClosestToGamewindow(side);
    emit numberOfSidebarsChanged(m_Sidebars.size());
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (m_UnusedWidth == UnusedWidth)
        return;
    m_UnusedWidth = UnusedWidth;
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase* pPanel)
{
    const std::shared_ptr<TSidebarController> pFirst = sidebar(0);
    if (!pFirst || pPanel == nullptr)
        return;
    // Unique connections let the same panel be added again without its signals arriving twice.
    connect(pPanel, &TSidebarPanelControllerBase::positionInSidebarChanged, this,
            &TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(pFirst.get(), &QObject::destroyed, pPanel, &TSidebarPanelControllerBase::onSidebarDestroyed,
            Qt::UniqueConnection);
    if (QQuickItem* pItem = pPanel->panelQuickItem()) {
        pItem->setProperty("identifier", pFirst->takeNextPanelIdentifier());
        pItem->setParentItem(pFirst->panelPane());
        // Unlike a widget, the panel item also becomes a child object of the pane and is deleted
        // along with it.
        pItem->setParent(pFirst->panelPane());
    }
    m_PanelConfigurationTimer.start();
}

void TSidebarManager::assignNextPanelIdentifier(TSidebarPanelControllerBase* pPanel)
{
    const std::shared_ptr<TSidebarController> pFirst = sidebar(0);
    // Gives a fresh identifier without moving the panel; a panel without an item would have
    // nowhere to store it, and no number is used up.
    if (!pFirst || pPanel == nullptr || pPanel->panelQuickItem() == nullptr)
        return;
    pPanel->panelQuickItem()->setProperty("identifier", pFirst->takeNextPanelIdentifier());
}

void TSidebarManager::connectWidget(TSidebarWidgetControllerBase* pWidget)
{
    // Unique as well, because a widget passes through here again on every move between sidebars.
    connect(pWidget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
            &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::widgetDragChanged, this, &TSidebarManager::onWidgetDragChanged,
            Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::positionInSidebarChanged, this,
            &TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted, Qt::UniqueConnection);
}

bool TSidebarManager::addWidgetToSidebar(TSidebarID id, TSidebarWidgetControllerBase* pWidget)
{
    if (pWidget == nullptr || !isValidSidebarId(id))
        return false;
    const std::shared_ptr<TSidebarController> pSidebar = sidebar(id);
    if (!pSidebar)
        return false;
    connectWidget(pWidget);
    // Ties the widget to this sidebar's end; removeWidget cuts the connection when the widget
    // leaves.
    connect(pSidebar.get(), &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed,
            Qt::UniqueConnection);
    QQuickItem* pItem = pWidget->widgetQuickItem();
    if (pItem != nullptr)
        pItem->setProperty("identifier", pSidebar->takeNextWidgetIdentifier());
    // Identifier and sidebar id are set before the item enters the pane, so whatever reacts to the
    // new child finds them current.
    pWidget->setParentSidebarId(id);
    if (pItem != nullptr)
        pItem->setParentItem(pSidebar->widgetPane());
    m_WidgetConfigurationTimer.start();
    return true;
}

void TSidebarManager::addWidgetToSidebarWithSpace(TSidebarWidgetControllerBase* pWidget)
{
    if (pWidget == nullptr)
        return;
    const int height = pWidget->initialHeight();
    // Adding to a valid id does not come through here and stays silent, and so does a move.
    if (orvan::qmlcomponents::TSoundHelperService* pSound = orvan::qmlcomponents::TSoundHelperService::instance())
        pSound->playSound(openWidgetSound);
    if (m_Sidebars.empty())
        return;
    // Used when no sidebar has room: the innermost left one if there is a left side, otherwise the
    // innermost right one. Two left sidebars give firstLeftSidebarID + 1; none left and three
    // right give 2.
    TSidebarID target = sidebarCount(LEFT) > 0 ? firstLeftSidebarID - 1 + sidebarCount(LEFT) : sidebarCount(RIGHT) - 1;
    for (const auto& [id, pSidebar] : m_Sidebars) {
        // An exact fit is enough: a remaining height of 200 takes a widget of 200. An item without
        // the property counts as 0.
        if (pSidebar->rootItem() != nullptr && pSidebar->rootItem()->property("remainingHeight").toInt() >= height) {
            target = id;
            break;
        }
    }
    addWidgetToSidebar(target, pWidget);
}

void TSidebarManager::addWidget(TSidebarID id, TSidebarWidgetControllerBase* pWidget)
{
    // An id whose sidebar has been closed is treated like no id: a place is searched.
    if (id != noSidebarID && isValidSidebarId(id))
        addWidgetToSidebar(id, pWidget);
    else
        addWidgetToSidebarWithSpace(pWidget);
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(TSidebarID TargetSidebarId,
                                                   TSidebarWidgetControllerBase* pWidgetToMove)
{
    // Tested before anything is removed, so that a bad target leaves the widget where it is.
    if (pWidgetToMove == nullptr || !isValidSidebarId(TargetSidebarId))
        return;
    bool removed = false;
    for (const auto& entry : m_Sidebars) {
        if (entry.second->removeWidget(pWidgetToMove)) {
            removed = true;
            break;
        }
    }
    // A widget that is in none of the sidebars is not added by a move.
    if (!removed)
        return;
    // addWidget makes this connection again through connectWidget.
    disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
               &TSidebarManager::onWidgetWantsToMoveToSidebar);
    addWidget(TargetSidebarId, pWidgetToMove);
}

void TSidebarManager::onWidgetDragChanged(TSidebarID StartSidebarId, bool IsDragging)
{
    // While a widget from sidebar 0 is dragged, sidebar 0 refuses drops and the others accept
    // them; when the drag ends, all refuse.
    for (const auto& [id, pSidebar] : m_Sidebars)
        pSidebar->setAcceptsWidgetDrops(id == StartSidebarId ? false : IsDragging);
}

void TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted()
{
    m_PanelConfigurationTimer.start();
}

void TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted()
{
    m_WidgetConfigurationTimer.start();
}

} // namespace orvan::gamewindow
