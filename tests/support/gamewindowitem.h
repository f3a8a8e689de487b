#pragma once

#include <QQuickItem>

namespace orvan::testsupport {

// The game window's item belongs to the QML tree, not to its controller:
// taken out of the tree the way dialogs go, so that no binding runs on a
// controller half torn down. Deleted at the next posted-event turn.
template <typename TController>
void releaseGameWindowItem(TController* pController)
{
    if (pController == nullptr)
        return;
    if (QQuickItem* pItem = pController->gameWindowItem()) {
        pItem->setParentItem(nullptr);
        pItem->setParent(nullptr);
        pItem->deleteLater();
    }
}

} // namespace orvan::testsupport
