// Objects handed to QML that no native code keeps: the QML garbage collector
// frees them once QML drops them.
#pragma once

#include <QQmlEngine>

namespace orvan::qmlcomponents {

template <typename T>
T* withJavaScriptOwnership(T* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

} // namespace orvan::qmlcomponents
