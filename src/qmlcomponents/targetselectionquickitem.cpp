/*
 * Passes the parent on to QQuickItem and sets up nothing else.
 */
#include "qmlcomponents/targetselectionquickitem.h"

namespace orvan::qmlcomponents {

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

} // namespace orvan::qmlcomponents
