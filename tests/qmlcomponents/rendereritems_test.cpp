// Drawing items in a window of the software scene graph: an item finds the
// "SpriteTextureProvider" only once it is published and looks again until
// then; an unfinished picture keeps frames coming by itself; and each polish
// of the render driver brings one more frame.
#include "qmlcomponents/renderdriver.h"
#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "renderer/spritetextureprovider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace orvan::qmlcomponents;
using namespace orvan::renderer;

namespace {

class TWindowlessTextureCreator : public orvan::sprites::TQtTextureAtlasTextureCreator
{
public:
    TWindowlessTextureCreator()
        : TQtTextureAtlasTextureCreator(nullptr)
    {
    }
};

// Draws one coloured rectangle; counts its builds.
class TRectangleItem : public TScenegraphDrawCommandsRendererQuickItem
{
public:
    const TScenegraphDrawCommandPointer& buildDrawCommands() override
    {
        ++m_Builds;
        auto pRectangle = std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::red, QRectF(0, 0, 10, 10));
        pRectangle->setIncomplete(m_Incomplete);
        m_pTree = std::move(pRectangle);
        return m_pTree;
    }

    int m_Builds = 0;
    bool m_Incomplete = false;
    TScenegraphDrawCommandPointer m_pTree;
};

class RendererItems : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        m_Window.resize(64, 64);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        QObject::connect(&m_Window, &QQuickWindow::frameSwapped, [this] { ++m_Frames; });
    }

    void place(QQuickItem& item)
    {
        QQmlEngine::setContextForObject(&item, m_Engine.rootContext());
        item.setSize(QSizeF(32, 32));
        item.setParentItem(m_Window.contentItem());
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    int m_Frames = 0;
    TSpriteTextureProvider m_Provider{nullptr, nullptr, std::make_shared<TWindowlessTextureCreator>()};
};

TEST_F(RendererItems, LooksForTheTextureProviderUntilItIsPublished)
{
    TRectangleItem item;
    place(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Frames >= 1; }, 30000));
    item.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Frames >= 2; }, 30000));
    EXPECT_EQ(item.m_Builds, 0);

    m_Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), &m_Provider);
    item.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return item.m_Builds >= 1; }, 30000));
}

TEST_F(RendererItems, AnUnfinishedPictureKeepsFramesComing)
{
    m_Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), &m_Provider);
    TRectangleItem item;
    item.m_Incomplete = true;
    place(item);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item.m_Builds >= 5; }, 30000));

    // Finished: the frames stop once nothing asks for them.
    item.m_Incomplete = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.m_Builds >= 6; }, 30000));
    const int builds = item.m_Builds;
    m_Window.update();
    const int frames = m_Frames;
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Frames > frames; }, 30000));
    EXPECT_LE(item.m_Builds, builds + 1);
}

// Counts the syncs of the driver, which happen only while it is dirty.
class TCountingRenderDriver : public TRenderDriver
{
public:
    int m_Syncs = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override
    {
        ++m_Syncs;
        return TRenderDriver::updatePaintNode(pOldNode, pData);
    }
};

TEST_F(RendererItems, EachPolishOfTheDriverBringsAFrame)
{
    TCountingRenderDriver driver;
    place(driver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Frames >= 1; }, 30000));
    for (int i = 0; i < 3; ++i) {
        const int before = m_Frames;
        const int syncs = driver.m_Syncs;
        driver.polish();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_Frames > before; }, 30000)) << i;
        // The polish marked the driver itself dirty.
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.m_Syncs > syncs; }, 30000)) << i;
    }
}

} // namespace
