/*
 * Keeps a process-wide help mode and a set of live hover areas that follow it. Items enter the set
 * when constructed and leave it when destroyed, so setAllEnabled can switch each one that exists.
 * Hovering calls the installed show and hide hooks, which are shared by all items. A separate
 * event filter reports input other than mouse moves.
 */
#include "qmlcomponents/lenshelpquickitem.h"

#include <QEvent>

namespace orvan::qmlcomponents {

namespace {

bool g_LenshelpActive = false;

// Created on first use, so it is ready for an item built at any time.
std::set<TLenshelpQuickItem*>& liveItems()
{
    static std::set<TLenshelpQuickItem*> items;
    return items;
}

TLenshelpQuickItem::TShowHook& showHook()
{
    static TLenshelpQuickItem::TShowHook hook;
    return hook;
}

TLenshelpQuickItem::THideHook& hideHook()
{
    static TLenshelpQuickItem::THideHook hook;
    return hook;
}

} // namespace

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    // Clicks on the help area never reach the items below.
    setAcceptedMouseButtons(Qt::AllButtons);
    // An item created while the mode is on must start active, as setAllEnabled reached only those
    // alive at its call.
    setEnabled(g_LenshelpActive);
    setVisible(g_LenshelpActive);
    liveItems().insert(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    // Without this, setAllEnabled would later call into a destroyed item.
    liveItems().erase(this);
}

bool TLenshelpQuickItem::isLenshelpActive()
{
    return g_LenshelpActive;
}

void TLenshelpQuickItem::setAllEnabled(bool enabled)
{
    // Set before the walk, so an item created in response to it already starts in the new mode.
    g_LenshelpActive = enabled;
    for (TLenshelpQuickItem* pItem : liveItems()) {
        pItem->setEnabled(enabled);
        pItem->setVisible(enabled);
    }
}

const std::set<TLenshelpQuickItem*>& TLenshelpQuickItem::registry()
{
    return liveItems();
}

void TLenshelpQuickItem::setHooks(TShowHook show, THideHook hide)
{
    showHook() = std::move(show);
    hideHook() = std::move(hide);
}

void TLenshelpQuickItem::setCaption(const QString& caption)
{
    if (caption == m_Caption)
        return;
    m_Caption = caption;
    emit captionChanged();
}

void TLenshelpQuickItem::setContent(const QString& content)
{
    if (content == m_Content)
        return;
    m_Content = content;
    emit contentChanged();
}

void TLenshelpQuickItem::setTriggerRect(const QRectF& rect)
{
    if (rect == m_TriggerRect)
        return;
    m_TriggerRect = rect;
    emit triggerRectChanged();
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (!showHook())
        return;
    // Both sides must be positive for the trigger rectangle to count: one of 40x0 falls back to
    // the item's full bounds.
    const QRectF local = m_TriggerRect.width() > 0 && m_TriggerRect.height() > 0 ? m_TriggerRect : boundingRect();
    showHook()(m_Caption, m_Content, mapRectToScene(local));
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (hideHook())
        hideHook()();
}

bool TNotMouseMoveEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        emit notMouseMoveEventHappend();
        // Returning true ends delivery, so the watched object never sees this event.
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        emit notMouseMoveEventHappend();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace orvan::qmlcomponents
