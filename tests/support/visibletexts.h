// What a Qt Quick tree shows as text: the text, text input and text edit
// items below a root (the root included) that are visible, in tree order.
// An invisible item hides its children too.
#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace orvan::testsupport {

namespace detail {

// Calls take(item, text) for each shown text until it returns true; the
// item where it stopped, or null.
template <typename TTake>
QQuickItem* findVisibleText(QQuickItem* pItem, const TTake& take)
{
    if (pItem == nullptr || !pItem->isVisible())
        return nullptr;
    if ((pItem->inherits("QQuickText") || pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit")) &&
        take(pItem, pItem->property("text").toString()))
        return pItem;
    for (QQuickItem* pChild : pItem->childItems()) {
        if (QQuickItem* pFound = findVisibleText(pChild, take))
            return pFound;
    }
    return nullptr;
}

} // namespace detail

// Every shown text, empty ones too: a position in the list is a position in
// the view.
inline QStringList visibleTexts(QQuickItem* pRoot)
{
    QStringList texts;
    detail::findVisibleText(pRoot, [&texts](QQuickItem*, const QString& text) {
        texts << text;
        return false;
    });
    return texts;
}

// The first shown text item that shows exactly the text, or null.
inline QQuickItem* visibleItemShowing(QQuickItem* pRoot, const QString& text)
{
    return detail::findVisibleText(pRoot, [&text](QQuickItem*, const QString& shown) { return shown == text; });
}

} // namespace orvan::testsupport
