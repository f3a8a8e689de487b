// The world-map item's tree: empty before it is wired, sprites straight
// under a group at zoom 1, a scaling camera command at zoom 2; the zoom
// property and its signal; and the tutorial markers' list and defaults.
#include "qmlcomponents/worldmapquickitem.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "qmlcomponents/textureatlasviewer.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace orvan::worldmap;
using namespace orvan::renderer;
using orvan::qmlcomponents::TTutorialMarkerQuickItem;

namespace {

// Holds two hand-written draw records, a viewport, a session camera and an item that starts
// unwired, so a test can check the item before or after calling wire(). Tests change the records
// through the provider and then call buildDrawCommands() to see what the item makes of them.
class WorldMapQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pViewport->setCenterCoordinate({100, 100, 7});
        auto& records = *m_pProvider->drawRecords();
        records.push_back(record(QRect(0, 0, 32, 32), 3200, 3232, 0));
        // Differs from the first record in size, place and highlight, so a test can tell which
        // record a sprite came from.
        records.push_back(record(QRect(0, 0, 64, 64), 3168, 3168, 2));
    }

    // The rect's size becomes the size of the sprite's target rect, while x and y are map pixels
    // from which the view's corner is still to be subtracted.
    static TWorldMapDrawRecord record(const QRect& rect, int x, int y, int highlight)
    {
        TWorldMapDrawRecord r;
        r.m_pSpriteInfo = std::make_shared<orvan::appearances::TSpritesheetAppearanceInstanceSpriteInfo>(nullptr, rect);
        r.m_ViewX = x;
        r.m_ViewY = y;
        r.m_Highlight = highlight;
        return r;
    }

    void wire() { m_Item.setRenderProviderViewportAndCamera(m_pProvider, m_pViewport, m_pSessionCamera); }

    // The records are written by hand, so the provider only has to hold them and gets null for all
    // its collaborators.
    std::shared_ptr<TWorldMapRenderProvider> m_pProvider =
        std::make_shared<TWorldMapRenderProvider>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<TWorldMapCamera> m_pSessionCamera = std::make_shared<TWorldMapCamera>();
    // Declared last, so it is destroyed before the fixture lets go of the provider, viewport and
    // camera it was wired to.
    TWorldMapQuickItem m_Item;
};

TEST_F(WorldMapQuickItemTest, NotReadyShowsAnEmptyGroup)
{
    // One part is left out at a time, so each missing part is shown to be enough to keep the item
    // from being ready.
    m_Item.setRenderProviderViewportAndCamera(m_pProvider, nullptr, m_pSessionCamera);
    EXPECT_FALSE(m_Item.isReady());
    m_Item.setRenderProviderViewportAndCamera(m_pProvider, m_pViewport, nullptr);
    EXPECT_FALSE(m_Item.isReady()) << "the session's camera is needed too";
    // Building while not ready still returns a tree, so a caller gets an empty group and not a
    // null pointer.
    const auto& pTree = m_Item.buildDrawCommands();
    ASSERT_TRUE(pTree);
    EXPECT_EQ(pTree->getType(), IScenegraphDrawCommand::TypeGroup);
    EXPECT_FALSE(pTree->hasChildren());
}

TEST_F(WorldMapQuickItemTest, ZoomOneIsAGroupOfSpritesInViewPixels)
{
    wire();
    m_Item.setSmoothTextureFiltering(true);
    const auto& pTree = m_Item.buildDrawCommands();
    const TWorldMapSubfieldCoordinate topLeft = m_pViewport->getCenterLayerTopLeftSubfieldCoordinate();
    // By the time the tree is built, the session's camera has been moved to the viewport's corner.
    EXPECT_EQ(m_pSessionCamera->getTopLeftSubfieldCoordinate(), topLeft);
    ASSERT_EQ(pTree->getType(), IScenegraphDrawCommand::TypeGroup);
    const auto& children = static_cast<const TScenegraphDrawCommandWithChilds&>(*pTree).getChildren();
    ASSERT_EQ(children.size(), 2u);
    // Each floor shifts the view by 32 pixels on both axes, so the corner's z counts as well as
    // its x and y. With a corner of (3000, 3000, 7), for example, the offset would be (-3224,
    // -3224) and the record at (3200, 3232) would land at (-24, 8).
    const QPoint o(-(topLeft.getX() + 32 * topLeft.getZ()), -(topLeft.getY() + 32 * topLeft.getZ()));
    const auto& first = static_cast<const TSpriteScenegraphDrawCommand&>(*children[0]);
    const auto& second = static_cast<const TSpriteScenegraphDrawCommand&>(*children[1]);
    EXPECT_EQ(first.getTargetRect(), QRect(QPoint(3200, 3232) + o, QSize(32, 32)));
    EXPECT_EQ(second.getTargetRect(), QRect(QPoint(3168, 3168) + o, QSize(64, 64)));
    EXPECT_EQ(first.getHighlightKind(), 0);
    EXPECT_EQ(second.getHighlightKind(), 2);
    EXPECT_TRUE(first.isSmooth());
}

// The tree is kept between frames: its commands follow the records in place,
// as many as there are records, whatever the records were before.
TEST_F(WorldMapQuickItemTest, ARebuildFollowsTheRecordsInTheSameTree)
{
    wire();
    const auto* pFirstTree = m_Item.buildDrawCommands().get();
    const auto& children = static_cast<const TScenegraphDrawCommandWithChilds&>(*pFirstTree).getChildren();
    ASSERT_EQ(children.size(), 2u);
    const auto* pFirstSprite = children[0].get();
    // Copied by value, because the next build rewrites this same command and a reference would
    // show the new place.
    const QRect before = static_cast<const TSpriteScenegraphDrawCommand&>(*children[0]).getTargetRect();

    // One step east and another sprite, the highlight gone; the second
    // record dropped.
    auto& records = *m_pProvider->drawRecords();
    // The viewport stays put, so the step from 3200 to 3201 moves the target by exactly one pixel.
    records[0] = record(QRect(0, 0, 64, 32), 3201, 3232, 0);
    records.pop_back();
    const auto& pTree = m_Item.buildDrawCommands();
    EXPECT_EQ(pTree.get(), pFirstTree);
    const auto& now = static_cast<const TScenegraphDrawCommandWithChilds&>(*pTree).getChildren();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].get(), pFirstSprite);
    const auto& sprite = static_cast<const TSpriteScenegraphDrawCommand&>(*now[0]);
    EXPECT_EQ(sprite.getTargetRect(), QRect(before.topLeft() + QPoint(1, 0), QSize(64, 32)));
    // The reused command has to point at the new record's sprite info, since overwriting the
    // record dropped its hold on the old one.
    EXPECT_EQ(&sprite.getSpriteIdentifier(), records[0].m_pSpriteInfo.get());

    // Three records again: the tree grows, the highlight set where asked.
    records.push_back(record(QRect(0, 0, 32, 32), 3232, 3232, 3));
    // No highlight on this one: a value carried over from the neighbouring sprite would show up
    // here.
    records.push_back(record(QRect(0, 0, 32, 32), 3264, 3232, 0));
    const auto& grown = static_cast<const TScenegraphDrawCommandWithChilds&>(*m_Item.buildDrawCommands()).getChildren();
    ASSERT_EQ(grown.size(), 3u);
    EXPECT_EQ(static_cast<const TSpriteScenegraphDrawCommand&>(*grown[1]).getHighlightKind(), 3);
    EXPECT_EQ(static_cast<const TSpriteScenegraphDrawCommand&>(*grown[2]).getHighlightKind(), 0);

    // Unwired, the same item shows nothing.
    m_Item.setRenderProviderViewportAndCamera(m_pProvider, nullptr, m_pSessionCamera);
    // The provider still holds three records, so the children have to be cleared and not just left
    // from the last build.
    EXPECT_FALSE(m_Item.buildDrawCommands()->hasChildren());
}

TEST_F(WorldMapQuickItemTest, ZoomTwoIsACameraThatScales)
{
    wire();
    QSignalSpy changed(&m_Item, &TWorldMapQuickItem::scaleFactorChanged);
    m_Item.setRenderScaleFactor(2.0f);
    // Setting the same factor again must not signal, hence a count of one after two calls.
    m_Item.setRenderScaleFactor(2.0f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(m_Item.ownCamera()->getScaleFactor(), 2.0f);

    const auto& pTree = m_Item.buildDrawCommands();
    ASSERT_EQ(pTree->getType(), IScenegraphDrawCommand::TypeCamera);
    const auto& camera = static_cast<const TCameraScenegraphDrawCommand&>(*pTree);
    const QMatrix4x4& m = camera.getTransform();
    // Subtracting two mapped points cancels the translation and leaves the scale alone: 10 pixels
    // become 20.
    EXPECT_EQ(m.map(QPointF(10, 0)) - m.map(QPointF(0, 0)), QPointF(20, 0));
    ASSERT_EQ(camera.getChildren().size(), 2u);
    // The sprite's place through the camera is the same map point as at
    // zoom 1, scaled about the view's origin.
    const auto& first = static_cast<const TSpriteScenegraphDrawCommand&>(*camera.getChildren()[0]);
    EXPECT_EQ(m.map(QPointF(first.getTargetRect().topLeft())),
              QPointF(m_Item.ownCamera()->getScaledViewMatrix().map(QPointF(3200, 3232))));

    // The camera's zoom already at the value: only the signal.
    m_Item.ownCamera()->setScaleFactor(3.0f);
    // Created after the camera's own zoom change, so it counts only what setRenderScaleFactor
    // causes.
    QSignalSpy cameraMoved(m_Item.ownCamera().get(), &TWorldMapCamera::cameraViewportChanged);
    m_Item.setRenderScaleFactor(3.0f);
    // The count runs over the whole test: one signal for 2.0 and one for 3.0.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(cameraMoved.count(), 0);
}

// The house preview's wiring: the camera viewport's matrix and zoom place the
// sprites; the session's camera is left alone.
TEST_F(WorldMapQuickItemTest, ACameraViewportPlacesTheSprites)
{
    auto pCamera = std::make_shared<TWorldMapCameraViewport>();
    pCamera->setSize(320, 320);
    pCamera->setCenter(TWorldMapSubfieldCoordinate(3200, 3200, 0));
    // A null camera viewport leaves the item not ready, as a null viewport does in the other
    // wiring.
    m_Item.setRenderProviderAndCameraViewport(m_pProvider, nullptr);
    EXPECT_FALSE(m_Item.isReady());
    m_Item.setRenderProviderAndCameraViewport(m_pProvider, pCamera);
    ASSERT_TRUE(m_Item.isReady());

    const auto& pGroup = m_Item.buildDrawCommands();
    ASSERT_EQ(pGroup->getType(), IScenegraphDrawCommand::TypeGroup);
    const auto& first = static_cast<const TSpriteScenegraphDrawCommand&>(
        *static_cast<const TScenegraphDrawCommandWithChilds&>(*pGroup).getChildren()[0]);
    EXPECT_EQ(first.getTargetRect().topLeft(), pCamera->viewMatrix().map(QPoint(3200, 3232)));
    // A 320 by 320 view centred on (3200, 3200) starts at (3040, 3040), so the record at (3200,
    // 3232) lands at (160, 192).
    EXPECT_EQ(first.getTargetRect().topLeft(), QPoint(160, 192));

    pCamera->zoomAtPoint(2.0f, QPoint(160, 160));
    // At a zoom other than 1 the root becomes a camera command, so the sprite taken from the
    // earlier group is not read past this build.
    const auto& pCameraTree = m_Item.buildDrawCommands();
    ASSERT_EQ(pCameraTree->getType(), IScenegraphDrawCommand::TypeCamera);
    const auto& camera = static_cast<const TCameraScenegraphDrawCommand&>(*pCameraTree);
    const auto& scaled = static_cast<const TSpriteScenegraphDrawCommand&>(*camera.getChildren()[0]);
    // Zooming by 2 about (160, 160) keeps x at 160 and doubles the distance of 32 below that
    // point: 160 + 64 = 224.
    EXPECT_EQ(camera.getTransform().map(QPointF(scaled.getTargetRect().topLeft())), QPointF(160, 224));
    // Still at its starting corner, which shows that neither build wrote to it.
    EXPECT_EQ(m_pSessionCamera->getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(0, 0, 0));
}

TEST(TutorialMarkerQuickItem, ListedWhileAliveAndStartWithTheDefaultOverlay)
{
    // The list is static and may already hold markers, so sizes and indexes are taken relative to
    // this count.
    const auto before = TTutorialMarkerQuickItem::instances.size();
    TTutorialMarkerQuickItem::setDefaultDebugOverlayVisible(true);
    auto pFirst = std::make_unique<TTutorialMarkerQuickItem>();
    // The default is read when a marker is constructed: pFirst keeps its overlay although the
    // default is switched off here, and pSecond starts without one.
    TTutorialMarkerQuickItem::setDefaultDebugOverlayVisible(false);
    auto pSecond = std::make_unique<TTutorialMarkerQuickItem>();
    EXPECT_TRUE(pFirst->isDebugOverlayVisible());
    EXPECT_TRUE(pFirst->flags() & QQuickItem::ItemHasContents);
    EXPECT_FALSE(pSecond->isDebugOverlayVisible());

    QSignalSpy idChanged(pSecond.get(), &TTutorialMarkerQuickItem::markerIDChanged);
    pSecond->setMarkerID(7);
    pSecond->setMarkerID(7);
    EXPECT_EQ(idChanged.count(), 1);

    // The overlay flag announces a change only, and the item draws only
    // while it shows.
    QSignalSpy overlayChanged(pSecond.get(), &TTutorialMarkerQuickItem::debugOverlayVisibleChanged);
    pSecond->setDebugOverlayVisible(false);
    EXPECT_EQ(overlayChanged.count(), 0);
    pSecond->setDebugOverlayVisible(true);
    pSecond->setDebugOverlayVisible(true);
    EXPECT_EQ(overlayChanged.count(), 1);
    EXPECT_TRUE(pSecond->flags() & QQuickItem::ItemHasContents);
    pSecond->setDebugOverlayVisible(false);
    EXPECT_FALSE(pSecond->flags() & QQuickItem::ItemHasContents);

    ASSERT_EQ(TTutorialMarkerQuickItem::instances.size(), before + 2);
    EXPECT_EQ(TTutorialMarkerQuickItem::instances[before], pFirst.get());
    // Destroying a marker takes it off the list and closes the gap, so pSecond moves down to the
    // index pFirst had.
    pFirst.reset();
    ASSERT_EQ(TTutorialMarkerQuickItem::instances.size(), before + 1);
    EXPECT_EQ(TTutorialMarkerQuickItem::instances[before], pSecond.get());
}

TEST(TextureAtlasViewer, AtlasSizeFromTheEnvironment)
{
    orvan::qmlcomponents::TTextureAtlasViewer viewer;
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "huge");
    EXPECT_EQ(viewer.atlasWidth(), 1024);
    // "huge" is not a number, so the height falls back to the default of 512.
    EXPECT_EQ(viewer.atlasHeight(), 512);
    qunsetenv("QSG_ATLAS_WIDTH");
    qunsetenv("QSG_ATLAS_HEIGHT");
    // The same viewer now reports the default, so it reads the variable on each call and keeps no
    // copy from the earlier one.
    EXPECT_EQ(viewer.atlasWidth(), 512);
}

// The debugging window among the pages shows the size of the viewer it is
// handed, as text and as a frame of the atlas's proportions; the default
// size before a viewer is given.
TEST(TextureAtlasViewer, DebuggingWindowShowsTheViewersSize)
{
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "256");
    // Declared before the window, so it outlives the object that is handed a pointer to it.
    orvan::qmlcomponents::TTextureAtlasViewer viewer;
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl("qrc:/qml/textureatlasviewer.qml"));
    std::unique_ptr<QObject> pWindow(component.create());
    ASSERT_TRUE(pWindow) << component.errorString().toStdString();
    auto* pText = pWindow->findChild<QObject*>("atlasSize");
    auto* pFrame = pWindow->findChild<QObject*>("atlasFrame");
    ASSERT_TRUE(pText && pFrame);
    // The variables are already set, yet the window shows the default, because no viewer has been
    // assigned to it.
    EXPECT_TRUE(pText->property("text").toString().contains("512 x 512"));

    // The viewer reads the environment when asked.
    pWindow->setProperty("atlasViewer", QVariant::fromValue<QObject*>(&viewer));
    // Cleared only after the assignment, which has already made the window read 1024 and 256. The
    // text checked next must keep those values.
    qunsetenv("QSG_ATLAS_WIDTH");
    qunsetenv("QSG_ATLAS_HEIGHT");
    EXPECT_TRUE(pText->property("text").toString().contains("1024 x 256"))
        << pText->property("text").toString().toStdString();
    const double width = pFrame->property("width").toDouble();
    const double height = pFrame->property("height").toDouble();
    // Stops the test before the division below if the frame has no height.
    ASSERT_GT(height, 0);
    // 1024 / 256 is 4. The tolerance leaves room for a frame size that does not divide exactly.
    EXPECT_NEAR(width / height, 4.0, 0.05);
    EXPECT_LE(width, pWindow->property("width").toDouble());
}

} // namespace
