/*
 * Keeps the process-wide list of live markers in step with construction and destruction, and
 * stores each marker's id and overlay switch, emitting a change signal when a setter receives a
 * different value.
 */
#include "qmlcomponents/tutorialmarkerquickitem.h"

#include <algorithm>

namespace orvan::qmlcomponents {

namespace {

bool g_DefaultDebugOverlayVisible = false;

} // namespace

std::vector<TTutorialMarkerQuickItem*> TTutorialMarkerQuickItem::instances;

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    instances.push_back(this);
    // With the default false this returns early, since the member starts false; with true it also
    // sets the item's contents flag.
    setDebugOverlayVisible(g_DefaultDebugOverlayVisible);
}

TTutorialMarkerQuickItem::~TTutorialMarkerQuickItem()
{
    // Erase-remove keeps the others in order and leaves no dangling pointer behind.
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

void TTutorialMarkerQuickItem::setDefaultDebugOverlayVisible(bool visible)
{
    g_DefaultDebugOverlayVisible = visible;
}

void TTutorialMarkerQuickItem::setMarkerID(tutorial::TTutorialMarkerID markerID)
{
    if (markerID == m_MarkerID)
        return;
    m_MarkerID = markerID;
    emit markerIDChanged();
}

void TTutorialMarkerQuickItem::setDebugOverlayVisible(bool visible)
{
    if (visible == m_DebugOverlayVisible)
        return;
    m_DebugOverlayVisible = visible;
    setFlag(ItemHasContents, visible);
    emit debugOverlayVisibleChanged();
}

QSGNode* TTutorialMarkerQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    return pOldNode;
}

} // namespace orvan::qmlcomponents
