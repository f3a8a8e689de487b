// The one way native code makes QML items: synchronously from a QML file in
// the engine's root context, owned through a QObject parent and shown through
// a parent item, every failure logged and thrown. Also the modal mouse shield
// of dialogs and an incubator for items made without blocking the GUI thread.
#pragma once

#include <QQmlIncubator>
#include <QVariantMap>

#include <functional>

class QObject;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace orvan::qmlcomponents {

inline constexpr char mouseShieldUrl[] = "qrc:/qmlcomponents/OrvanMouseShield.qml";
inline constexpr char placeholderObjectName[] = "placeholder";

// Creates the item of the QML file at `url`. `pParentObject` owns it (null:
// the caller does); `pParentItem`, when given, shows it. Throws
// std::runtime_error carrying the component's errors when the file does not
// load, its root is no QQuickItem or completion fails; nothing is left behind.
QQuickItem* createQuickItemFromUrl(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   QObject* pParentObject);

// As createQuickItemFromUrl, with the properties set before completion, so
// that bindings and Component.onCompleted see them. Names the root does not
// declare become dynamic properties.
QQuickItem* createQuickItemFromUrlWithProperties(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                 QObject* pParentObject, const QVariantMap& properties);

// The mouse shield a dialog is shown over; the dialog goes into its child
// item named "placeholder".
QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject);

// The first descendant item, searched depth-first, named "placeholder"; null
// when there is none.
QQuickItem* findPlaceholderItem(QObject* pObject);

// An asynchronous incubator that calls its callback once the object is
// ready. Held through a std::shared_ptr; its owner clears it when it goes
// first, so the callback never outlives what it captures.
class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator
{
public:
    TQmlIncubatorWithCallbackOnReady();
    ~TQmlIncubatorWithCallbackOnReady() override;
    TQmlIncubatorWithCallbackOnReady(const TQmlIncubatorWithCallbackOnReady&) = delete;
    TQmlIncubatorWithCallbackOnReady& operator=(const TQmlIncubatorWithCallbackOnReady&) = delete;

    void setCallback(std::function<void()> callback);

protected:
    void statusChanged(Status status) override;

private:
    std::function<void()> m_Callback;
};

} // namespace orvan::qmlcomponents
