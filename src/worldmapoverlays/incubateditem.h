// What the overlays' per-creature and per-field controllers do with the item
// they incubate when they go: a pending incubation is cleared, a made item is
// hidden at once and deleted later.
#pragma once

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace orvan::worldmap {

void releaseIncubatedItem(std::shared_ptr<QQmlIncubator>& pIncubator, QQuickItem* pItem);

} // namespace orvan::worldmap
