/*
 * Cancels the incubation before touching the item, and defers the deletion to the event loop;
 * either argument may be null.
 */
#include "worldmapoverlays/incubateditem.h"

#include <QQmlIncubator>
#include <QQuickItem>

namespace orvan::worldmap {

void releaseIncubatedItem(std::shared_ptr<QQmlIncubator>& pIncubator, QQuickItem* pItem)
{
    if (pIncubator) {
        pIncubator->clear();
        pIncubator.reset();
    }
    if (pItem) {
        pItem->setVisible(false);
        pItem->deleteLater();
    }
}

} // namespace orvan::worldmap
