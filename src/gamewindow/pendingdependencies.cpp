/*
 * Builds Qt Quick items from QML and searches item trees. Creation is split in two so that both
 * parents are in place before the component completes, and failure is reported by exception, not
 * by a null result. The mouse shield takes the same path with a fixed resource URL, while the
 * placeholder search stands alone and answers null when nothing matches.
 */
#include "gamewindow/pendingdependencies.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace orvan::qmlcomponents {

QQuickItem* createQuickItemFromUrl(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   QObject* pParentObject)
{
    QQmlComponent component(pEngine, url);
    if (component.isError()) {
        qCritical().noquote() << "Component creation error for " << url.toString() << "\n" << component.errors();
        throw std::runtime_error(component.errorString().toStdString());
    }
    // Bindings and Component.onCompleted wait for completeCreate, so they already see the parents
    // set below.
    QObject* pObject = component.beginCreate(pEngine->rootContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr) {
        delete pObject;
        throw std::runtime_error("not an item");
    }
    pItem->setParent(pParentObject);
    if (pParentItem != nullptr)
        pItem->setParentItem(pParentItem);
    component.completeCreate();
    if (component.isError()) {
        pItem->deleteLater();
        throw std::runtime_error(component.errorString().toStdString());
    }
    return pItem;
}

QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject)
{
    return createQuickItemFromUrl(QUrl(QStringLiteral("qrc:/qmlcomponents/OrvanMouseShield.qml")), pEngine, pParentItem,
                                  pParentObject);
}

QQuickItem* findPlaceholderItem(QObject* pObject)
{
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr)
        return nullptr;
    // Depth first: a child's whole subtree is searched before its next sibling, and the starting
    // item itself is not tested.
    for (QQuickItem* pChild : pItem->childItems()) {
        if (pChild->objectName() == QLatin1String("placeholder"))
            return pChild;
        if (QQuickItem* pFound = findPlaceholderItem(pChild))
            return pFound;
    }
    return nullptr;
}

} // namespace orvan::qmlcomponents
