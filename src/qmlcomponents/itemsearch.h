// Finding the top-most item of a class under a scene point among QML items,
// for filters that follow the mouse themselves (drag and drop, target
// selection) instead of letting Qt Quick deliver the events.
#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

class QQuickItem;

namespace orvan::qmlcomponents {

// True when the item's class, or one of its super classes, is named exactly
// className; false for no item.
bool isItemOfClass(const QQuickItem* pItem, const char* className);

// The top-most visible, enabled item of the class under scenePosition among
// items and their descendants (higher z first, the later of equal z first;
// clipping items hide their subtree outside their clip rectangle); null when
// none.
QQuickItem* findItemAtScenePosition(const QPointF& scenePosition, const QList<QQuickItem*>& items,
                                    const char* className);

// As findItemAtScenePosition, but an item found among an item's children
// counts only when keys is empty or its "keys" property shares a key with
// keys; when it does not, the search goes on with the parent itself and the
// items below it. items of the starting list are taken without a key test.
QQuickItem* findItemAtScenePositionWithKeys(const QPointF& scenePosition, const QList<QQuickItem*>& items,
                                            const char* className, const QStringList& keys);

} // namespace orvan::qmlcomponents
