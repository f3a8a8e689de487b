// TEMPORARY: stand-ins for interfaces that other areas are building right
// now; dropped when those areas are merged.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

namespace orvan::qmlcomponents {
QQuickItem* createQuickItemFromUrl(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   QObject* pParentObject);
QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject);
QQuickItem* findPlaceholderItem(QObject* pObject);
} // namespace orvan::qmlcomponents
