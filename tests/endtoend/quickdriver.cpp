#include "quickdriver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::endtoend {

namespace {

// Long enough for two frames on a loaded machine.
constexpr int placeTimeoutMilliseconds = 10000;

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

// The item a press of the button at the point goes to first, as the window delivers
// it: the topmost and deepest visible, enabled item that takes the button
// there (children above their parent, higher z above lower). The popups'
// overlay counts only for its popups: a press beside a popup that is not
// modal goes on to what lies below.
QQuickItem* pressTarget(QQuickItem* pItem, const QPointF& scenePoint, Qt::MouseButton button)
{
    if (!pItem->isVisible() || !pItem->isEnabled())
        return nullptr;
    const bool passesPresses = pItem->inherits("QQuickOverlay");
    const QPointF local = pItem->mapFromScene(scenePoint);
    if (pItem->clip() && !pItem->contains(local))
        return nullptr;
    QList<QQuickItem*> children = pItem->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* pFirst, const QQuickItem* pSecond) { return pFirst->z() < pSecond->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* pTarget = pressTarget(*child, scenePoint, button))
            return pTarget;
    }
    if (!passesPresses && (pItem->acceptedMouseButtons() & button) && pItem->contains(local))
        return pItem;
    return nullptr;
}

// Whether a press at the item's centre reaches it: nothing else takes it
// first. Items a positioner has just made lie on one another until the next
// frame places them, and a click meant for one lands on the topmost.
bool pressReaches(QQuickItem& item, Qt::MouseButton button)
{
    QQuickItem* pTarget = pressTarget(item.window()->contentItem(), centreOf(item), button);
    return pTarget == nullptr || pTarget == &item || item.isAncestorOf(pTarget) || pTarget->isAncestorOf(&item);
}

// Waits until a press at the item's centre reaches it, or until its place has
// held across two drawn frames (then something else lies over it for good,
// as a modal dialog's shade does, and the click goes there as a person's
// would). False when the item went away meanwhile.
bool waitUntilPressReaches(QPointer<QQuickItem>& pItem, Qt::MouseButton button)
{
    if (pressReaches(*pItem, button))
        return true;
    QQuickWindow* pWindow = pItem->window();
    TPlaceWatch watch(*pWindow, 2);
    const bool settled = QTest::qWaitFor(
        [&] {
            if (pItem == nullptr || pItem->window() == nullptr)
                return true;
            if (pressReaches(*pItem, button)) {
                qInfo("\"%s\" was clicked once a frame had placed it", qPrintable(pItem->objectName()));
                return true;
            }
            if (watch.held(sceneArea(*pItem)))
                return true;
            pWindow->update();
            return false;
        },
        placeTimeoutMilliseconds);
    if (!settled)
        qWarning("\"%s\" kept moving; clicked where it was last", qPrintable(pItem ? pItem->objectName() : QString()));
    return pItem != nullptr && pItem->window() != nullptr;
}

} // namespace

QRectF sceneArea(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

TPlaceWatch::TPlaceWatch(QQuickWindow& window, int frames)
    : m_Counting(QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++m_FramesSwapped; }))
    , m_Frames(frames)
{
}

TPlaceWatch::~TPlaceWatch()
{
    QObject::disconnect(m_Counting);
}

bool TPlaceWatch::held(const QRectF& place)
{
    if (place != m_LastPlace) {
        m_LastPlace = place;
        m_FramesAtLastPlace = m_FramesSwapped;
    }
    return m_FramesSwapped - m_FramesAtLastPlace >= m_Frames;
}

void TPlaceWatch::reset()
{
    m_LastPlace = QRectF();
    m_FramesAtLastPlace = m_FramesSwapped;
}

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
        const QRectF area = sceneArea(*pButton);
        for (const QRectF& other : areas) {
            if (area.intersects(other))
                return false;
        }
        areas.push_back(area);
    }
    return true;
}

namespace {

// One click, or two as a double click, once a press at the item reaches it;
// the failures name what was to be done.
void clickWhenReached(QQuickItem* pTarget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool twice)
{
    if (pTarget == nullptr) {
        ADD_FAILURE() << (twice ? "nothing shown to click twice" : "nothing shown to click");
        return;
    }
    QPointer<QQuickItem> pItem(pTarget);
    const QString name = pTarget->objectName();
    if (!waitUntilPressReaches(pItem, button)) {
        ADD_FAILURE() << "\"" << name.toStdString() << "\" went away before it could be clicked"
                      << (twice ? " twice" : "");
        return;
    }
    if (twice)
        QTest::mouseDClick(pItem->window(), button, modifiers, centreOf(*pItem));
    else
        QTest::mouseClick(pItem->window(), button, modifiers, centreOf(*pItem));
}

} // namespace

void clickItem(QQuickItem& item, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    clickWhenReached(&item, button, modifiers, false);
}

void clickItem(QQuickItem* pItem, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    clickWhenReached(pItem, button, modifiers, false);
}

void doubleClickItem(QQuickItem& item)
{
    clickWhenReached(&item, Qt::LeftButton, Qt::NoModifier, true);
}

void doubleClickItem(QQuickItem* pItem)
{
    clickWhenReached(pItem, Qt::LeftButton, Qt::NoModifier, true);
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
