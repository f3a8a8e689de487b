// The player's resize and minimise of a sidebar widget, done as the
// widget's frame does them, for tests of what the widget saves.
#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>

namespace orvan::testsupport {

// The resize strip's step to a content height (smaller than the present
// one: a widget outside a sidebar has no room to grow), then its report.
inline void resizeWidgetContentTo(QQuickItem* pWidget, int contentHeight)
{
    const int frame = pWidget->property("widgetHeight").toInt() - pWidget->property("maximizedContentHeight").toInt();
    QMetaObject::invokeMethod(pWidget, "tryChangeHeightTo", Q_ARG(QVariant, contentHeight + frame));
    QMetaObject::invokeMethod(pWidget, "manuallyResizing");
}

// The header's minimise or maximise button pressed; false without one.
inline bool pressWidgetHeaderButton(QQuickItem* pWidget, const char* objectName)
{
    auto* pButton = pWidget->findChild<QQuickItem*>(QString::fromLatin1(objectName));
    return pButton && QMetaObject::invokeMethod(pButton, "clicked");
}

} // namespace orvan::testsupport
