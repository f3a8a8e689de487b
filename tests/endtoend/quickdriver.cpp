#include "quickdriver.h"

#include <QTest>

namespace orvan::endtoend {

namespace {

void collectItems(QQuickItem* pItem, const QString& objectName, bool onlyVisible, QList<QQuickItem*>& found)
{
    if (pItem == nullptr || (onlyVisible && !pItem->isVisible()))
        return;
    if (pItem->objectName() == objectName)
        found.append(pItem);
    for (QQuickItem* pChild : pItem->childItems())
        collectItems(pChild, objectName, onlyVisible, found);
}

// The message box around one of its parts: the ancestor with its caption,
// message and buttons.
QQuickItem* messageDialogAround(QQuickItem* pItem)
{
    for (QQuickItem* pAncestor = pItem; pAncestor != nullptr; pAncestor = pAncestor->parentItem()) {
        if (pAncestor->property("buttons").isValid() && pAncestor->property("caption").isValid() &&
            pAncestor->property("message").isValid())
            return pAncestor;
    }
    return nullptr;
}

QString buttonLabel(QQuickItem* pButton)
{
    for (QQuickItem* pChild : pButton->childItems()) {
        const QVariant text = pChild->property("text");
        if (text.isValid())
            return text.toString();
    }
    return {};
}

QPoint centreOf(QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

} // namespace

QList<QQuickItem*> findItems(QQuickItem* pRoot, const QString& objectName, bool onlyVisible)
{
    QList<QQuickItem*> found;
    collectItems(pRoot, objectName, onlyVisible, found);
    return found;
}

QQuickItem* findVisibleItem(QQuickItem* pRoot, const QString& objectName)
{
    const QList<QQuickItem*> found = findItems(pRoot, objectName);
    return found.isEmpty() ? nullptr : found.first();
}

std::vector<TShownMessageDialog> shownMessageDialogs(QQuickWindow& window)
{
    std::vector<TShownMessageDialog> shown;
    for (QQuickItem* pMessage : findItems(window.contentItem(), QStringLiteral("message"))) {
        QQuickItem* pDialog = messageDialogAround(pMessage);
        if (pDialog == nullptr)
            continue;
        TShownMessageDialog dialog;
        dialog.pDialog = pDialog;
        dialog.caption = pDialog->property("caption").toString();
        dialog.message = pMessage->property("text").toString();
        for (int index = 0;; ++index) {
            QQuickItem* pButton = findVisibleItem(pDialog, QStringLiteral("button_%1").arg(index));
            if (pButton == nullptr)
                break;
            dialog.buttonLabels << buttonLabel(pButton);
        }
        shown.push_back(dialog);
    }
    return shown;
}

QQuickItem* dialogButton(const TShownMessageDialog& dialog, const QString& label)
{
    if (!dialog.pDialog)
        return nullptr;
    const int index = dialog.buttonLabels.indexOf(label);
    return index < 0 ? nullptr : findVisibleItem(dialog.pDialog, QStringLiteral("button_%1").arg(index));
}

bool dialogButtonsPlaced(const TShownMessageDialog& dialog)
{
    std::vector<QRectF> areas;
    for (int index = 0; index < dialog.buttonLabels.size(); ++index) {
        QQuickItem* pButton =
            dialog.pDialog ? findVisibleItem(dialog.pDialog, QStringLiteral("button_%1").arg(index)) : nullptr;
        if (pButton == nullptr)
            return false;
        const QRectF area = pButton->mapRectToScene(QRectF(0, 0, pButton->width(), pButton->height()));
        for (const QRectF& other : areas) {
            if (area.intersects(other))
                return false;
        }
        areas.push_back(area);
    }
    return true;
}

void clickItem(QQuickItem& item)
{
    QTest::mouseClick(item.window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void doubleClickItem(QQuickItem& item)
{
    QTest::mouseDClick(item.window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void typeInto(QQuickItem& field, const QString& text)
{
    clickItem(field);
    QTest::keyClick(field.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field.window(), Qt::Key_Delete);
    // Qt 5 types text only into widgets: one key per character.
    for (const QChar character : text)
        QTest::keyClick(field.window(), character.toLatin1());
}

QString describeScreen(QQuickWindow& window)
{
    QStringList lines;
    lines << QStringLiteral("window title: \"%1\"").arg(window.title());
    if (QQuickItem* pStartScreen = findItems(window.contentItem(), QStringLiteral("startScreen"), false).value(0)) {
        const auto* pController = pStartScreen->parentItem()->property("controller").value<QObject*>();
        lines << QStringLiteral("game-window state: \"%1\", start screen %2")
                     .arg(pController ? pController->property("gameWindowState").toString()
                                      : QStringLiteral("(no controller)"),
                          pStartScreen->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
    } else {
        lines << QStringLiteral("no game window");
    }
    for (const TShownMessageDialog& dialog : shownMessageDialogs(window))
        lines << QStringLiteral("message dialog \"%1\": \"%2\" [%3]")
                     .arg(dialog.caption, dialog.message, dialog.buttonLabels.join(QStringLiteral(", ")));
    for (QQuickItem* pName : findItems(window.contentItem(), QStringLiteral("characterName")))
        lines << QStringLiteral("character row: %1").arg(pName->property("text").toString());
    if (QQuickItem* pFocus = window.activeFocusItem())
        lines << QStringLiteral("focus: %1 \"%2\"")
                     .arg(QString::fromLatin1(pFocus->metaObject()->className()), pFocus->objectName());
    return lines.join(QLatin1Char('\n'));
}

} // namespace orvan::endtoend
