// The lens help of a widget, panel or button as the player meets it: with the
// lens-help mode on, the mouse comes to rest over the item, and the help it
// asks to show must read as texts (not ids) and lie over the item.
#pragma once

#include "dialogtestfixture.h"
#include "qmlcomponents/lenshelpquickitem.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {

struct TShownLenshelp
{
    bool shown = false;
    QString caption;
    QString content;
    QRectF sceneRect;
};

// Switches the mode on for its life and records what the hovered help asks
// to show; the mode goes off again at its end.
class TLenshelpProbe
{
public:
    TLenshelpProbe()
    {
        qmlcomponents::TLenshelpQuickItem::setHooks(
            [this](const QString& caption, const QString& content, const QRectF& rect) {
                m_Shown = {true, caption, content, rect};
            },
            [this] { m_Shown.shown = false; });
        qmlcomponents::TLenshelpQuickItem::setAllEnabled(true);
    }
    ~TLenshelpProbe()
    {
        qmlcomponents::TLenshelpQuickItem::setAllEnabled(false);
        qmlcomponents::TLenshelpQuickItem::setHooks(nullptr, nullptr);
    }
    TLenshelpProbe(const TLenshelpProbe&) = delete;
    TLenshelpProbe& operator=(const TLenshelpProbe&) = delete;

    // The mouse first off the item, then on the given point of it (its
    // middle by default), once it is laid out and drawn.
    TShownLenshelp hover(QQuickItem* pItem, QPointF local = QPointF(-1, -1))
    {
        m_Shown = {};
        if (!pItem || !pItem->window())
            return m_Shown;
        QQuickWindow* pWindow = pItem->window();
        static_cast<void>(
            QTest::qWaitFor([pItem] { return pItem->isVisible() && pItem->width() > 0 && pItem->height() > 0; }));
        bool swapped = false;
        const QMetaObject::Connection connection =
            QObject::connect(pWindow, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        pWindow->update();
        static_cast<void>(QTest::qWaitFor([&swapped] { return swapped; }));
        QObject::disconnect(connection);
        if (local.x() < 0)
            local = QPointF(pItem->width() / 2, pItem->height() / 2);
        const QPoint outside(pWindow->width() - 1, pWindow->height() - 1);
        QTest::mouseMove(pWindow, outside);
        QTest::mouseMove(pWindow, pItem->mapToScene(local).toPoint());
        static_cast<void>(QTest::qWaitFor([this] { return m_Shown.shown; }));
        return m_Shown;
    }

private:
    TShownLenshelp m_Shown;
};

// The help shown over the item has the texts of the two ids and covers it.
inline void expectLenshelpOver(QQuickItem* pItem, const char* captionId, const char* textId,
                               QPointF local = QPointF(-1, -1))
{
    ASSERT_NE(pItem, nullptr) << textId;
    TLenshelpProbe probe;
    const TShownLenshelp shown = probe.hover(pItem, local);
    ASSERT_TRUE(shown.shown) << textId << ": no lens help over " << pItem->objectName().toStdString();
    EXPECT_EQ(shown.caption, shownText(QString::fromLatin1(captionId))) << textId;
    EXPECT_NE(shown.caption, QString::fromLatin1(captionId)) << "the caption's id has no text";
    EXPECT_EQ(shown.content, shownText(QString::fromLatin1(textId)));
    EXPECT_NE(shown.content, QString::fromLatin1(textId)) << "the help's id has no text";
    const QRectF item = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    EXPECT_TRUE(shown.sceneRect.adjusted(-1, -1, 1, 1).contains(item))
        << textId << ": the help covers only part of its item";
}

} // namespace orvan::gamewindow::test
