/*
 * Shows tooltips in three layers. The manual area creates an item from a delegate, places it in
 * the window and destroys it again; the hover area adds the delay, the reaction to input and a
 * process-wide close signal; the last layer brings its own template and copies its text settings
 * onto each new tooltip. Entering an area starts the timer, whose timeout leads to showTooltip.
 * m_pTooltipItem is set only while a tooltip exists, and each show builds a new item.
 */
#include "qmlcomponents/tooltipquickitems.h"

#include "qmlcomponents/qmlcomponentslogging.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace orvan::qmlcomponents {

// One sender for the whole process: each hover area connects to it, so a single emit reaches them
// all.
TTooltipAreaGlobal& TTooltipAreaGlobal::instance()
{
    static TTooltipAreaGlobal global;
    return global;
}

TManualTooltipAreaQuickItem::TManualTooltipAreaQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TManualTooltipAreaQuickItem::~TManualTooltipAreaQuickItem()
{
    // Disconnected first, so that a size change during the teardown cannot call back into an area
    // that is being destroyed.
    m_TooltipConnections.disconnectAll();
    if (m_pTooltipItem) {
        // A child of this area: it goes with it, whatever deleteLater does.
        m_pTooltipItem->setParentItem(nullptr);
        delete m_pTooltipItem;
        m_pTooltipItem = nullptr;
    }
}

void TManualTooltipAreaQuickItem::setDelegate(QQmlComponent* pDelegate)
{
    if (pDelegate == m_pDelegate)
        return;
    // A tooltip on screen was made by the old delegate, so it goes before the new one is stored.
    hideTooltip();
    m_pDelegate = pDelegate;
    emit delegateChanged();
}

// Announces every assignment, equal or not. A tooltip on screen stays where it is until its
// position is next calculated.
void TManualTooltipAreaQuickItem::setPositionCallback(const QJSValue& callback)
{
    m_PositionCallback = callback;
    emit positionCallbackChanged();
}

void TManualTooltipAreaQuickItem::setShowAbovePosition(bool above)
{
    if (above == m_ShowAbovePosition)
        return;
    m_ShowAbovePosition = above;
    if (m_pTooltipItem)
        recalculateTooltipPosition();
    emit showAbovePositionChanged();
}

// Returns window coordinates, while the callback must answer in global ones. With the window at
// (100, 50), a callback result of (130, 90) gives (30, 40). After a script error the global point
// stays (0, 0), which gives (-100, -50) here and is moved to the window's top left corner by the
// placement.
QPoint TManualTooltipAreaQuickItem::tooltipReferencePoint() const
{
    QQuickWindow* pWindow = window();
    if (!pWindow)
        return QPoint(0, 0);
    QPoint global(0, 0);
    if (m_PositionCallback.isUndefined() || m_PositionCallback.isNull()) {
        global = QCursor::pos();
    } else {
        QJSValue callback = m_PositionCallback;
        const QJSValue result = callback.call();
        if (result.isError()) {
            qCDebug(lcTooltips).noquote() << "Error while calling positionCallback:" << result.toString() << "in line"
                                          << result.property(QStringLiteral("lineNumber")).toInt();
        } else {
            const QVariant value = result.toVariant();
            // Only a real point value is taken directly; any other result is read as an object
            // with the properties x and y.
            if (value.canConvert<QPointF>() &&
                (value.userType() == QMetaType::QPointF || value.userType() == QMetaType::QPoint)) {
                global = value.toPointF().toPoint();
            } else {
                global = QPointF(result.property(QStringLiteral("x")).toNumber(),
                                 result.property(QStringLiteral("y")).toNumber())
                             .toPoint();
            }
        }
    }
    return pWindow->mapFromGlobal(global);
}

// Places the tooltip and tells whether it covers the reference point. In a window 800 wide, a
// tooltip of 200 by 40 above the point (700, 20) gets x = 600 from the right edge and y = -20,
// raised to 0. The point then lies inside, so the result is true. Shown below the point instead, y
// is 20 and the point sits on the border, which gives false.
bool TManualTooltipAreaQuickItem::calculateTooltipPositionAndReturnsIfItContainsCursor()
{
    QQuickWindow* pWindow = window();
    if (!m_pTooltipItem || !pWindow)
        return true;
    const QPoint p = tooltipReferencePoint();
    const int w = static_cast<int>(m_pTooltipItem->width());
    const int h = static_cast<int>(m_pTooltipItem->height());
    int y = m_ShowAbovePosition ? p.y() - h : p.y();
    int x = std::min(p.x(), pWindow->width() - w);
    // The left edge is applied after the right one, so a tooltip wider than the window starts at 0
    // and runs out on the right.
    x = std::max(x, 0);
    y = std::max(y, 0);
    m_pTooltipItem->setPosition(QPointF(x, y));
    // Strictly inside: the border does not count.
    return p.x() > x && p.x() < x + w - 1 && p.y() > y && p.y() < y + h - 1;
}

void TManualTooltipAreaQuickItem::logComponentErrors() const
{
    if (m_pDelegate && m_pDelegate->isError())
        qCCritical(lcTooltips).noquote() << "The tooltip component failed:" << m_pDelegate->errorString();
}

// Does nothing while a tooltip is already shown. Creation is split in two so that properties can
// be set on the item before its bindings and completion handlers have run.
void TManualTooltipAreaQuickItem::showTooltip()
{
    QQuickWindow* pWindow = window();
    if (!pWindow || !isEnabled() || !m_pDelegate || m_pTooltipItem)
        return;
    QQmlContext* pContext = qmlContext(this);
    // An area that was not created by QML has no context of its own, so the delegate's root
    // context stands in.
    if (!pContext && m_pDelegate->engine())
        pContext = m_pDelegate->engine()->rootContext();
    QObject* pObject = m_pDelegate->beginCreate(pContext);
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (!pItem) {
        if (pObject) {
            // A creation that was begun has to be completed even when the result is no visual item
            // and is thrown away.
            m_pDelegate->completeCreate();
            delete pObject;
        }
        logComponentErrors();
        return;
    }
    // Stored before the signal, because the handler in TTooltipQuickItem reaches the new item
    // through it to copy the text settings.
    m_pTooltipItem = pItem;
    emit beforeTooltipShow();
    // The two parents differ on purpose: the area owns the object, while the window's content item
    // displays it, so it can extend beyond the area and lie above other items.
    pItem->setParent(this);
    pItem->setParentItem(pWindow->contentItem());
    pItem->setZ(9999);
    m_pDelegate->completeCreate();
    if (m_pDelegate->isError()) {
        pItem->setParentItem(nullptr);
        pItem->deleteLater();
        m_pTooltipItem = nullptr;
        logComponentErrors();
        return;
    }
    // Only records whether the tooltip covers the point; the hover area's showTooltip does the
    // grabbing afterwards.
    m_MouseGrab = calculateTooltipPositionAndReturnsIfItContainsCursor();
    // Connected after completion and the first placement, so size changes during creation do not
    // trigger a new placement.
    m_TooltipConnections.add(
        connect(pItem, &QQuickItem::widthChanged, this, &TManualTooltipAreaQuickItem::onTooltipComponentResized));
    m_TooltipConnections.add(
        connect(pItem, &QQuickItem::heightChanged, this, &TManualTooltipAreaQuickItem::onTooltipComponentResized));
    emit tooltipVisibleChanged();
}

// A new size can move the tooltip onto the pointer or away from it, so the grab is given up, the
// position recalculated and the grab taken again only if it is still needed.
void TManualTooltipAreaQuickItem::onTooltipComponentResized()
{
    if (m_MouseGrab)
        ungrabMouse();
    m_MouseGrab = calculateTooltipPositionAndReturnsIfItContainsCursor();
    if (m_MouseGrab)
        grabMouse();
}

void TManualTooltipAreaQuickItem::hideTooltip()
{
    if (!m_pTooltipItem)
        return;
    m_TooltipConnections.disconnectAll();
    // deleteLater waits for the event loop, so the item is hidden and detached at once. Deferring
    // the deletion also allows a call from one of the tooltip's own handlers.
    m_pTooltipItem->setVisible(false);
    m_pTooltipItem->setParentItem(nullptr);
    m_pTooltipItem->deleteLater();
    // Cleared before tooltipVisibleChanged is emitted, so handlers already find the tooltip gone.
    m_pTooltipItem = nullptr;
    if (m_MouseGrab) {
        ungrabMouse();
        m_MouseGrab = false;
    }
    emit tooltipVisibleChanged();
}

void TManualTooltipAreaQuickItem::internalHideTooltip()
{
    hideTooltip();
}

void TManualTooltipAreaQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The tooltip hangs in the window's content item, not below this area, so it would stay on
    // screen after the area has left the window.
    if (change == ItemSceneChange && value.window == nullptr && m_pTooltipItem)
        internalHideTooltip();
}

void TManualTooltipAreaQuickItem::onTimerTimeout()
{
    showTooltip();
}

void TManualTooltipAreaQuickItem::recalculateTooltipPosition()
{
    calculateTooltipPositionAndReturnsIfItContainsCursor();
}

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem* pParent)
    : TManualTooltipAreaQuickItem(pParent)
{
    trackMouse(true);
    m_DelayTimer.setSingleShot(true);
    m_DelayTimer.setInterval(500);
    m_Connections.add(connect(&m_DelayTimer, &QTimer::timeout, this, &TTooltipAreaQuickItem::onTimerTimeout));
    m_Connections.add(connect(&TTooltipAreaGlobal::instance(), &TTooltipAreaGlobal::closeTooltips, this,
                              &TTooltipAreaQuickItem::onHideTooltipThroughSignal));
    // A change of the enabled state in either direction hides a visible tooltip.
    m_Connections.add(connect(this, &QQuickItem::enabledChanged, this, [this] {
        if (tooltipVisible())
            internalHideTooltip(false);
    }));
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    m_Connections.disconnectAll();
    m_DelayTimer.stop();
    // Calls the base version by name, so the close signal is not sent and tooltips of other areas
    // stay open.
    if (tooltipVisible())
        TManualTooltipAreaQuickItem::hideTooltip();
}

// An area without automatic showing takes hover and buttons only while its tooltip is visible, and
// leaves the mouse to other items the rest of the time.
void TTooltipAreaQuickItem::trackMouse(bool track)
{
    setAcceptHoverEvents(track);
    setAcceptedMouseButtons(track ? Qt::AllButtons : Qt::NoButton);
}

void TTooltipAreaQuickItem::setDelayInMs(int milliseconds)
{
    if (milliseconds == m_DelayTimer.interval())
        return;
    m_DelayTimer.setInterval(milliseconds);
    emit showTooltipDelayMsChanged();
}

void TTooltipAreaQuickItem::setAutoShow(bool autoShow)
{
    if (autoShow == m_AutoShow)
        return;
    m_AutoShow = autoShow;
    trackMouse(autoShow);
    emit autoShowChanged();
}

void TTooltipAreaQuickItem::showTooltip()
{
    // This also closes a tooltip this area shows.
    emit TTooltipAreaGlobal::instance().closeTooltips();
    // Tested after the close signal, so even a disabled or suppressed area closes the tooltips of
    // the others.
    if (!window() || !isEnabled() || m_Suppressed)
        return;
    if (!m_AutoShow)
        trackMouse(true);
    TManualTooltipAreaQuickItem::showTooltip();
    if (holdsMouseGrab())
        grabMouse();
}

// The flag stops an endless round: the signal emitted here comes back to this same area through
// onHideTooltipThroughSignal, which passes true and so does not emit again. It is sent even when
// this area shows nothing.
void TTooltipAreaQuickItem::internalHideTooltip(bool ThroughGlobalSignal)
{
    if (tooltipVisible()) {
        if (!m_AutoShow)
            trackMouse(false);
        TManualTooltipAreaQuickItem::hideTooltip();
    }
    if (!ThroughGlobalSignal)
        emit TTooltipAreaGlobal::instance().closeTooltips();
}

void TTooltipAreaQuickItem::onHideTooltipThroughSignal()
{
    internalHideTooltip(true);
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    pEvent->ignore();
    // Starting a running timer begins the delay afresh, so it counts from the latest entry.
    m_DelayTimer.start();
    emit hoverEnter();
}

void TTooltipAreaQuickItem::hoverMoveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverMoveEvent(pEvent);
    pEvent->ignore();
    // The window repeats the hover at a resting pointer after every frame in
    // which something under it changed (the map below a dialog animates all
    // the time): only a real move hides the tooltip and waits anew.
    if (pEvent->posF() == pEvent->oldPosF())
        return;
    // While no tooltip is visible a hover move leaves the timer alone: with the default delay,
    // entering at 0 ms and moving at 300 ms still shows the tooltip at 500 ms.
    if (tooltipVisible()) {
        internalHideTooltip(false);
        m_DelayTimer.start();
    }
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    pEvent->ignore();
    internalHideTooltip(false);
    // Otherwise the tooltip would open after the pointer has gone.
    m_DelayTimer.stop();
    emit hoverLeave();
}

// Looks at events after the base class has handled them and returns its result, so closing a
// tooltip never consumes a click or key. With a tooltip open, a mouse move inside the area moves
// it along and other input hides it; during the delay, a mouse move restarts the wait and other
// input cancels it.
bool TTooltipAreaQuickItem::event(QEvent* pEvent)
{
    const bool result = QQuickItem::event(pEvent);
    const QEvent::Type type = pEvent->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    const bool keyOrWheel = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Wheel;
    if (tooltipVisible()) {
        if (type == QEvent::MouseMove) {
            const QPointF local = static_cast<QMouseEvent*>(pEvent)->localPos();
            // The edges count as inside. A move beyond them, which the area still receives while
            // it holds the grab, falls through and hides the tooltip.
            if (local.x() >= 0 && local.x() <= width() && local.y() >= 0 && local.y() <= height()) {
                recalculateTooltipPosition();
                return result;
            }
        }
        if (mouse || keyOrWheel || type == QEvent::EnabledChange)
            internalHideTooltip(false);
    } else if (m_DelayTimer.isActive()) {
        if (type == QEvent::MouseMove)
            m_DelayTimer.start();
        else if (mouse || keyOrWheel)
            m_DelayTimer.stop();
    }
    return result;
}

TTooltipQuickItem::TTooltipQuickItem(QQuickItem* pParent)
    : TTooltipAreaQuickItem(pParent)
{
}

QUrl TTooltipQuickItem::templateUrl()
{
    return QUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml"));
}

// Does nothing without a tooltip; a value set meanwhile is copied by onBeforeTooltipShow at the
// next show.
void TTooltipQuickItem::copyOntoTooltip(const char* pProperty, const QVariant& value)
{
    if (QQuickItem* pTooltip = tooltipItem())
        pTooltip->setProperty(pProperty, value);
}

void TTooltipQuickItem::setText(const QString& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    copyOntoTooltip("text", text);
    // An empty text suppresses the area, so hovering does not open an empty box.
    setSuppressed(text.isEmpty());
    emit textChanged();
}

void TTooltipQuickItem::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_MaxWidth)
        return;
    m_MaxWidth = maxWidth;
    copyOntoTooltip("tooltipMaxWidth", maxWidth);
    emit maxWidthChanged();
}

void TTooltipQuickItem::setUseRichText(bool useRichText)
{
    if (useRichText == m_UseRichText)
        return;
    m_UseRichText = useRichText;
    copyOntoTooltip("useRichText", useRichText);
    emit useRichTextChanged();
}

// Runs between the two halves of the creation, so the template has its text and width limit before
// it completes and is measured for placement.
void TTooltipQuickItem::onBeforeTooltipShow()
{
    copyOntoTooltip("text", m_Text);
    copyOntoTooltip("tooltipMaxWidth", m_MaxWidth);
    copyOntoTooltip("useRichText", m_UseRichText);
}

void TTooltipQuickItem::componentComplete()
{
    TTooltipAreaQuickItem::componentComplete();
    // The template is loaded once per item; after a failed load the pointer is set as well, so a
    // further call does not try again.
    if (m_pTemplate)
        return;
    QQmlEngine* pEngine = qmlEngine(this);
    if (!pEngine) {
        qCCritical(lcTooltips) << "A tooltip completed outside a QML engine shows nothing";
        return;
    }
    m_pTemplate = new QQmlComponent(pEngine, this);
    m_pTemplate->loadUrl(templateUrl(), QQmlComponent::PreferSynchronous);
    // Without its template the item stays usable and shows nothing; an
    // exception here would cross the QML engine.
    if (m_pTemplate->isError() || !m_pTemplate->isReady()) {
        qCCritical(lcTooltips).noquote() << "The tooltip template" << templateUrl().toString()
                                         << "failed to load:" << m_pTemplate->errorString();
        return;
    }
    // Reached only with a ready template. Until then the delegate set here is missing, and
    // showTooltip returns early without one.
    setDelegate(m_pTemplate);
    connect(this, &TManualTooltipAreaQuickItem::beforeTooltipShow, this, &TTooltipQuickItem::onBeforeTooltipShow);
}

} // namespace orvan::qmlcomponents
