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


namespace orvan::input {
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject
{
    Q_OBJECT
signals:
    void escapePressed();
};

class TEventFilterManager : public QObject
{
    Q_OBJECT
public:
    void setDialogHasFocus(bool value)
    {
        m_bDialogHasFocus = value;
        updateInstalledEventFilters();
    }
    void setContextMenuOpen(bool value)
    {
        m_bContextMenuOpen = value;
        updateInstalledEventFilters();
    }
    void updateInstalledEventFilters() {}
    bool dialogHasFocus() const { return m_bDialogHasFocus; }
    bool contextMenuOpen() const { return m_bContextMenuOpen; }
    QMetaObject::Connection& escapeConnection() { return m_EscapeConnection; }
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* discardAllKeyboardInputFilter() { return &m_Discard; }

signals:
    void requestDialogFocus();
    void releaseDialogFocus();

private:
    bool m_bDialogHasFocus = false;
    bool m_bContextMenuOpen = false;
    QMetaObject::Connection m_EscapeConnection;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter m_Discard;
};
} // namespace orvan::input
