// One area caption's controller over a small caption component: it takes
// its item when the incubation is ready (at once or later), places it on its
// rectangle with the inclusive right and bottom edges, shows the area data
// and hands it on when clicked.
#include "cyclopediaui/areacaptioncontroller.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvan::qmlcomponents::TAreaCaptionController;
using orvan::qmlcomponents::TQmlIncubatorWithCallbackOnReady;

class AreaCaption : public ::testing::Test
{
protected:
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> startCaption()
    {
        auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
        m_Component.create(*pIncubator, m_Engine.rootContext());
        return pIncubator;
    }

    // Incubation runs only when a test forces it, as the window's controller
    // would in a later frame.
    QQmlIncubationController m_Incubation;
    QQmlEngine m_Engine;
    QQmlComponent m_Component{&m_Engine};
    QQuickItem m_Parent;

    void SetUp() override
    {
        m_Engine.setIncubationController(&m_Incubation);
        m_Component.setData("import QtQuick 2.15\nItem { property QtObject controller }", QUrl());
        ASSERT_TRUE(m_Component.isReady()) << m_Component.errorString().toStdString();
    }
};

TEST_F(AreaCaption, TakesItsItemWhenReadyAndPlacesItOnItsRectangle)
{
    // Ready before the controller exists: the item at once.
    auto pReady = startCaption();
    pReady->forceCompletion();
    ASSERT_TRUE(pReady->isReady());
    TAreaCaptionController ready(pReady, &m_Parent);
    ASSERT_NE(ready.item(), nullptr);
    EXPECT_EQ(ready.item()->parentItem(), &m_Parent);
    EXPECT_EQ(ready.item()->property("controller").value<QObject*>(), &ready);

    ready.m_Rect = QRect(QPoint(10, 20), QPoint(109, 39));
    ready.m_Opacity = 0.5f;
    ready.updateItem();
    EXPECT_EQ(ready.item()->position(), QPointF(10, 20));
    EXPECT_EQ(ready.item()->size(), QSizeF(100, 20));
    EXPECT_DOUBLE_EQ(ready.item()->opacity(), 0.5);

    // Still incubating: nothing until the incubator reports ready.
    auto pLater = startCaption();
    TAreaCaptionController later(pLater, &m_Parent);
    later.updateItem();
    EXPECT_EQ(later.item(), nullptr);
    pLater->forceCompletion();
    ASSERT_NE(later.item(), nullptr);
    EXPECT_EQ(later.item()->parentItem(), &m_Parent);
}

TEST_F(AreaCaption, ShowsTheAreaDataAndHandsItOnWhenClicked)
{
    auto pIncubator = startCaption();
    pIncubator->forceCompletion();
    TAreaCaptionController caption(pIncubator, &m_Parent);
    caption.m_AreaData.kind = 1;
    caption.m_AreaData.id = 7;
    caption.m_AreaData.name = QStringLiteral("Northern Plains");
    caption.m_AreaData.imminentRaidCount = 2;
    caption.m_AreaData.color = QColor(255, 0, 0);
    caption.m_AreaData.improvedRespawnActive = true;
    EXPECT_EQ(caption.property("caption").toString(), QStringLiteral("Northern Plains"));
    EXPECT_EQ(caption.property("numberOfImminentRaids").toInt(), 2);
    EXPECT_EQ(caption.property("captionColor").toString(), QStringLiteral("#ff0000"));
    EXPECT_TRUE(caption.property("isImprovedRespawnActive").toBool());

    std::vector<orvan::cyclopedia::TAreaData> clicked;
    QObject::connect(&caption, &TAreaCaptionController::clicked,
                     [&clicked](const orvan::cyclopedia::TAreaData& data) { clicked.push_back(data); });
    caption.onHovered();
    EXPECT_TRUE(clicked.empty());
    caption.onClicked();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].id, 7);
    EXPECT_EQ(clicked[0].kind, 1);
    EXPECT_EQ(clicked[0].name, QStringLiteral("Northern Plains"));
}

} // namespace
