// A hover text at the window's right edge, as in a sidebar beside the map:
// it opens to the left over what the window draws after the sidebar's
// branch, whole, and goes with its area.
#include "dialogtestfixture.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

class ToolTipAreaTest : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        QQmlComponent component(m_pEngine.get());
        // The map is declared after the sidebar, so it is drawn over it.
        component.setData(
            "import QtQuick 2.15\n"
            "import \"qrc:/qml\"\n"
            "Item {\n"
            "  anchors.fill: parent\n"
            "  Item { objectName: \"sidebar\"; anchors.right: parent.right; width: 100; height: 400\n"
            "    Rectangle { objectName: \"button\"; y: 100; width: 100; height: 20\n"
            "      ToolTipArea { text: \"A hover text wider than the sidebar\" } } }\n"
            "  Rectangle { objectName: \"map\"; width: parent.width - 100; height: 400; color: \"#ff0000\" }\n"
            "}\n",
            QUrl());
        m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pScene, nullptr) << component.errorString().toStdString();
        m_pScene->setParentItem(root());
    }
    void TearDown() override
    {
        m_pScene.reset();
        TDialogTest::TearDown();
    }
    std::unique_ptr<QQuickItem> m_pScene;
};

TEST_F(ToolTipAreaTest, AHoverTextBesideTheMapLiesOverItWholeAndGoesWithItsArea)
{
    QQuickItem* pButton = findItem(m_pScene.get(), QStringLiteral("button"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pTip = findItem(pButton, QStringLiteral("toolTip"));
    ASSERT_NE(pTip, nullptr);
    EXPECT_FALSE(pTip->isVisible());

    // The pointer comes in from below the button.
    QTest::mouseMove(m_pWindow.get(), pButton->mapToScene(QPointF(50, 200)).toPoint());
    QTest::mouseMove(m_pWindow.get(), pButton->mapToScene(QPointF(50, 10)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTip->isVisible(); }));
    const QRectF tip = pTip->mapRectToScene(QRectF(0, 0, pTip->width(), pTip->height()));
    EXPECT_GE(tip.left(), 0);
    EXPECT_LE(tip.right(), m_pWindow->width());
    ASSERT_LT(tip.left(), m_pWindow->width() - 100) << "the text opens to the left, over the map";

    // Drawn: where it lies over the map, its own face shows, not the map's red.
    QImage frame;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        frame = m_pWindow->grabWindow();
        return !frame.isNull();
    }));
    const qreal ratio = frame.devicePixelRatio();
    const QPoint inside((tip.left() + 3) * ratio, tip.center().y() * ratio);
    EXPECT_NE(frame.pixelColor(inside), QColor(255, 0, 0)) << "the map covers the hover text";

    // Hidden with its area, and gone with it.
    findItem(m_pScene.get(), QStringLiteral("sidebar"))->setVisible(false);
    EXPECT_FALSE(pTip->isVisible());
    findItem(m_pScene.get(), QStringLiteral("sidebar"))->setVisible(true);
    QPointer<QQuickItem> pGone(pTip);
    m_pScene.reset();
    EXPECT_TRUE(pGone.isNull()) << "the hover text outlives its area";
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
