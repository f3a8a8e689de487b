/*
 * Searches item trees depth first for the front-most item of a class under a scene point. Both
 * public searches share findItem and differ only in whether they pass a key list. It takes
 * siblings from front to back and looks into an item's children before testing the item itself.
 * Class names are compared along the meta-object chain by isItemOfClass.
 */
#include "qmlcomponents/itemsearch.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace orvan::qmlcomponents {

namespace {

// An item without a "keys" property shares no key; otherwise one exact, case-sensitive match is
// enough.
bool hasAnyKey(const QQuickItem* pItem, const QStringList& keys)
{
    const QVariant itemKeys = pItem->property("keys");
    if (!itemKeys.isValid()) {
        return false;
    }
    const QStringList keyList = itemKeys.toStringList();
    return std::any_of(keys.cbegin(), keys.cend(),
                       [&keyList](const QString& key) { return keyList.contains(key, Qt::CaseSensitive); });
}

// One search; a null pKeys means no key test at all (the plain search), an
// empty list accepts every found child as well.
QQuickItem* findItem(const QPointF& scenePosition, const QList<QQuickItem*>& items, const char* className,
                     const QStringList* pKeys)
{
    QList<QQuickItem*> sorted = items;
    // Sorted ascending and then read backwards; stability keeps equal z in list order. With z
    // values 0, 1, 0 for A, B, C the order becomes A, C, B, and the visits go B, C, A.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QQuickItem* pLeft, const QQuickItem* pRight) { return pLeft->z() < pRight->z(); });

    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        QQuickItem* pItem = *it;
        if (pItem == nullptr || !pItem->isVisible() || !pItem->isEnabled()) {
            continue;
        }
        const QPointF localPosition = pItem->mapFromScene(scenePosition);
        // Only a clipping item rules out its children here; children of other items may lie
        // outside their parent and are still searched.
        if (pItem->clip() && !pItem->clipRect().contains(localPosition)) {
            continue;
        }
        const QList<QQuickItem*> children = pItem->childItems();
        if (!children.isEmpty()) {
            QQuickItem* pFound = findItem(scenePosition, children, className, pKeys);
            if (pFound != nullptr && (pKeys == nullptr || pKeys->isEmpty() || hasAnyKey(pFound, *pKeys))) {
                return pFound;
            }
        }
        if (pItem->contains(localPosition) && isItemOfClass(pItem, className)) {
            return pItem;
        }
    }
    return nullptr;
}

} // namespace

bool isItemOfClass(const QQuickItem* pItem, const char* className)
{
    if (pItem == nullptr || className == nullptr) {
        return false;
    }
    // Starts at the item's own class and climbs, so a type derived from the wanted class matches
    // too.
    for (const QMetaObject* pMeta = pItem->metaObject(); pMeta != nullptr; pMeta = pMeta->superClass()) {
        if (std::strcmp(pMeta->className(), className) == 0) {
            return true;
        }
    }
    return false;
}

QQuickItem* findItemAtScenePosition(const QPointF& scenePosition, const QList<QQuickItem*>& items,
                                    const char* className)
{
    return findItem(scenePosition, items, className, nullptr);
}

QQuickItem* findItemAtScenePositionWithKeys(const QPointF& scenePosition, const QList<QQuickItem*>& items,
                                            const char* className, const QStringList& keys)
{
    return findItem(scenePosition, items, className, &keys);
}

} // namespace orvan::qmlcomponents
