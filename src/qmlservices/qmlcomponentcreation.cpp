#include "qmlservices/qmlcomponentcreation.h"

#include "qmlservices/qmlserviceslogging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <stdexcept>

namespace orvan::qmlcomponents {

namespace {

QString errorListText(const QList<QQmlError>& errors)
{
    QStringList lines;
    lines.reserve(errors.size());
    for (const QQmlError& error : errors)
        lines << error.toString();
    return lines.join(QLatin1Char('\n'));
}

[[noreturn]] void failCreation(const QUrl& url, const QList<QQmlError>& errors, const QString& errorText)
{
    qCCritical(lcQmlComponentCreation).noquote()
        << QStringLiteral("Component creation error for ") + url.toString() + QLatin1Char('\n') + errorListText(errors);
    throw std::runtime_error(errorText.toStdString());
}

QQuickItem* createItem(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject,
                       const QVariantMap* pProperties)
{
    Q_ASSERT(pEngine);
    QQmlComponent component(pEngine);
    // The client's QML is compiled into its resources, so loading finishes
    // here; a file still loading (a remote URL) is not supported.
    component.loadUrl(url, QQmlComponent::PreferSynchronous);
    if (component.isError())
        failCreation(url, component.errors(), component.errorString());
    if (!component.isReady())
        failCreation(url, {}, QStringLiteral("%1: the QML file did not load synchronously").arg(url.toString()));

    QObject* pObject = component.beginCreate(pEngine->rootContext());
    if (!pObject)
        failCreation(url, component.errors(), component.errorString());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (!pItem) {
        // Creation that began must be completed before its object goes.
        component.completeCreate();
        delete pObject;
        failCreation(url, component.errors(),
                     QStringLiteral("%1: the root object is no QQuickItem").arg(url.toString()));
    }
    // The owner decides the item's life, never the JavaScript collector.
    QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
    pItem->setParent(pParentObject);
    if (pParentItem)
        pItem->setParentItem(pParentItem);
    if (pProperties) {
        for (auto it = pProperties->cbegin(); it != pProperties->cend(); ++it) {
            const QByteArray name = it.key().toUtf8();
            // A declared property goes through the component, so that a
            // required one counts as given; any other name becomes a
            // dynamic property.
            if (pItem->metaObject()->indexOfProperty(name.constData()) >= 0)
                component.setInitialProperties(pItem, {{it.key(), it.value()}});
            else
                pItem->setProperty(name.constData(), it.value());
        }
    }

    component.completeCreate();
    if (component.isError()) {
        // Out of the visual tree at once; the event loop deletes it.
        pItem->setParentItem(nullptr);
        pItem->deleteLater();
        failCreation(url, component.errors(), component.errorString());
    }
    return pItem;
}

} // namespace

QQuickItem* createQuickItemFromUrl(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   QObject* pParentObject)
{
    return createItem(url, pEngine, pParentItem, pParentObject, nullptr);
}

QQuickItem* createQuickItemFromUrlWithProperties(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                 QObject* pParentObject, const QVariantMap& properties)
{
    return createItem(url, pEngine, pParentItem, pParentObject, &properties);
}

QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject)
{
    return createQuickItemFromUrl(QUrl(QString::fromLatin1(mouseShieldUrl), QUrl::TolerantMode), pEngine, pParentItem,
                                  pParentObject);
}

QQuickItem* findPlaceholderItem(QObject* pObject)
{
    if (!pObject)
        return nullptr;
    return pObject->findChild<QQuickItem*>(QString::fromLatin1(placeholderObjectName));
}

TQmlIncubatorWithCallbackOnReady::TQmlIncubatorWithCallbackOnReady()
    : QQmlIncubator(QQmlIncubator::Asynchronous)
    , m_Callback([] {})
{
}

TQmlIncubatorWithCallbackOnReady::~TQmlIncubatorWithCallbackOnReady()
{
    // The callback goes first: nothing may call it while the base stops.
    m_Callback = nullptr;
    clear();
}

void TQmlIncubatorWithCallbackOnReady::setCallback(std::function<void()> callback)
{
    m_Callback = std::move(callback);
}

void TQmlIncubatorWithCallbackOnReady::statusChanged(Status status)
{
    QQmlIncubator::statusChanged(status);
    if (status != QQmlIncubator::Ready || !m_Callback)
        return;
    // Called by the engine's incubation: nothing may leave here.
    try {
        m_Callback();
    } catch (const std::exception& error) {
        qCCritical(lcQmlComponentCreation) << "Handling an incubated QML object failed:" << error.what();
    } catch (...) {
        qCCritical(lcQmlComponentCreation) << "Handling an incubated QML object failed with an unknown exception";
    }
}

} // namespace orvan::qmlcomponents
