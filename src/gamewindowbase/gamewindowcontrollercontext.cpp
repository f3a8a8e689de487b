/*
 * Looks up game window items by object name at any depth.
 */
#include "gamewindowbase/gamewindowcontrollercontext.h"

#include <QQuickItem>
#include <QString>

namespace orvan::gamewindow {

QQuickItem* TGameWindowControllerContext::namedItem(const char* objectName) const
{
    if (pGameWindowItem == nullptr)
        return nullptr;
    // The search follows QObject parents, not visual ones, and skips the root itself.
    return pGameWindowItem->findChild<QQuickItem*>(QString::fromLatin1(objectName), Qt::FindChildrenRecursively);
}

} // namespace orvan::gamewindow
