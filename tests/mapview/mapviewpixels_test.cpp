// The stand-in's world, fed as its writer's bytes into a session, drawn by a
// world-map item in a window at zoom 1 with the light off: every probe block
// that tools/expectedpixels.py names for the view shows one of its colours,
// at the spawn and after the stand-in's walk to its house (its roof seen from
// outside and from inside).
// The scene graph in force (OpenGL or software) comes from the environment.
#include "config/clientoption.h"
#include "gamesession/testsession.h"
#include "mapview/expectedprobes.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "qmlcomponents/worldmapquickitem.h"
#include "renderer/highlightpulse.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spriteresolver.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheettypes.h"
#include "support/graphicsresources.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace orvan;

namespace {

QDir smallSet()
{
    return QDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
}

// Every sheet of the set, as the client's asset loading stores them.
std::shared_ptr<sprites::TSpritesheetManager> loadedSheets()
{
    auto pManager =
        std::make_shared<sprites::TSpritesheetManager>(std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(),
                                                       std::make_shared<sprites::TSpritesheetCache>(32));
    QFile file(smallSet().filePath(QStringLiteral("assets.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_assets_small";
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : manifest.value(QLatin1String("sheets")).toArray()) {
        const QJsonObject sheet = value.toObject();
        if (sheet.value(QLatin1String("form")).toString() == QLatin1String("corrupt"))
            continue;
        const QString path =
            smallSet().filePath(QStringLiteral("assets/") + sheet.value(QLatin1String("stored")).toString());
        sprites::TCompressedSpritesheetPointer pData;
        if (path.endsWith(QLatin1String(".lzma")))
            pData = std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(path);
        else
            pData = std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
        pManager->storeSpritesheetData(sheet.value(QLatin1String("file")).toString(), pData);
    }
    return pManager;
}

using testsupport::expectedBlocks;
using testsupport::mismatches;
using testsupport::TExpectedBlock;
using testsupport::TOwnCharacter;

// The highlight shader's sources are among the graphics resources.
class MapViewPixels : public orvan::testsupport::TWithGraphicsResources<>
{
protected:
    void SetUp() override
    {
        const auto& standIn = test::standInSession();
        ASSERT_FALSE(standIn.m_World.empty());
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(test::makeMetaInfo());
        test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_Login);
        test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_World);

        m_pProvider = std::make_unique<renderer::TSpriteTextureProvider>(
            &m_Window, std::make_shared<sprites::TSpriteResolver>(loadedSheets(), nullptr));
        m_Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pProvider.get());
        m_Window.resize(ViewWidth, ViewHeight);
        m_Window.setColor(Qt::black);
        QQmlEngine::setContextForObject(&m_Item, m_Engine.rootContext());
        m_Item.setSize(QSizeF(ViewWidth, ViewHeight));
        m_Item.setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    // Wires the item to the session and builds one frame; the view's
    // top-left corner as the item shows it: the viewport's centre floor.
    worldmap::TWorldMapSubfieldCoordinate drawFrame()
    {
        m_Item.setRenderProviderViewportAndCamera(m_pSession->getWorldMapRenderProvider(),
                                                  m_pSession->getWorldMapViewport(), m_pSession->getWorldMapCamera());
        EXPECT_TRUE(m_Item.isReady());
        m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
        EXPECT_FALSE(m_pSession->getWorldMapRenderProvider()->drawRecords()->empty());
        m_Item.update();
        return m_pSession->getWorldMapViewport()->getCenterLayerTopLeftSubfieldCoordinate();
    }

    // Plays the stand-in's walk to the house on up to its given step, each
    // step to its end on the session clock; where the character then stands.
    TOwnCharacter walkTo(std::size_t steps)
    {
        const auto& walk = test::standInSession().m_Walk;
        EXPECT_LE(steps, walk.size());
        for (; m_StepsWalked < std::min(steps, walk.size()); ++m_StepsWalked) {
            test::deliver(*m_pSession->getProtocolMessageQueue(), walk[m_StepsWalked].m_Messages);
            m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 5000);
            m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
        }
        if (m_StepsWalked == 0)
            return TOwnCharacter{test::standInSession().m_Position, 2};
        return TOwnCharacter{walk[m_StepsWalked - 1].m_To, walk[m_StepsWalked - 1].m_Direction};
    }

    // Draws a frame and compares the window with the helper's blocks for
    // the view; returns the blocks it compared.
    std::vector<TExpectedBlock> expectMatchingPixels(const QString& name, const TOwnCharacter* pWalked = nullptr)
    {
        const worldmap::TWorldMapSubfieldCoordinate topLeft = drawFrame();
        // The item draws from where the session's frame put the camera.
        QSignalSpy cameraMoved(m_pSession->getWorldMapCamera().get(),
                               &renderer::TWorldMapCamera::cameraViewportChanged);
        const auto blocks = expectedBlocks(smallSet().path(), {QStringLiteral("normal"), 1},
                                           QRect(0, 0, ViewWidth, ViewHeight), topLeft, {}, pWalked);
        EXPECT_FALSE(blocks.empty());
        const bool matched = grabUntil([&](const QImage& grab) { return mismatches(grab, blocks).empty(); });
        EXPECT_EQ(cameraMoved.count(), 0) << "drawing moved the session's camera";
        if (!matched) {
            std::ostringstream report;
            for (const std::string& line : mismatches(m_Grab, blocks))
                report << line << '\n';
            ADD_FAILURE() << "the window (saved as " << saveGrab(name).toStdString() << ") differs, view from ("
                          << topLeft.getX() << ", " << topLeft.getY() << ", " << topLeft.getZ() << "):\n"
                          << report.str();
        }
        return blocks;
    }

    // Grabs the window until the condition holds for the grab; sheets are
    // decoded on other threads, so the first pictures may lack sprites.
    bool grabUntil(const std::function<bool(const QImage&)>& condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_Grab = m_Window.grabWindow();
                return condition(m_Grab);
            },
            30000);
    }

    QString saveGrab(const QString& name) const
    {
        const bool software = m_Window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        const QString saved = QDir::current().filePath(
            QStringLiteral("%1-%2.png").arg(name, software ? QStringLiteral("software") : QStringLiteral("opengl")));
        m_Grab.save(saved);
        return saved;
    }

    static constexpr int ViewWidth = 480;
    static constexpr int ViewHeight = 352;

    test::TSessionServices m_Services;
    std::shared_ptr<test::TTestSession> m_pSession;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pProvider;
    worldmap::TWorldMapQuickItem m_Item;
    QImage m_Grab;
    std::size_t m_StepsWalked = 0;
};

TEST_F(MapViewPixels, TheProbeBlocksOfTheStandInsWorldShowTheirColours)
{
    // The scene graph asked for by the environment is the one drawing.
    const bool softwareWanted = qgetenv("QT_QUICK_BACKEND") == "software";
    ASSERT_EQ(m_Window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software, softwareWanted);

    // The 64 x 64 rug among them, whole.
    const auto blocks = expectMatchingPixels(QStringLiteral("mapview"));
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(),
                            [](const TExpectedBlock& block) { return block.m_Thing == QLatin1String("object 114"); }));
}

// The house's roof lies on the floor above: walking towards the house it is
// drawn over the house; inside, neither it nor anything else of that floor
// is drawn, and the rooms under it show.
TEST_F(MapViewPixels, TheRoofShowsFromOutsideAndHidesInside)
{
    // Ten fields east of the spawn the house is in view and no roof lies
    // over the character or its four neighbours; the walk ends two fields
    // inside the house.
    constexpr std::size_t stepsToOutside = 10;
    const std::size_t steps = test::standInSession().m_Walk.size();
    ASSERT_GT(steps, stepsToOutside);
    const auto onFloorAbove = [](const TExpectedBlock& block) { return block.m_Floor == 6; };

    const TOwnCharacter outside = walkTo(stepsToOutside);
    const auto outsideBlocks = expectMatchingPixels(QStringLiteral("roof-outside"), &outside);
    EXPECT_TRUE(std::any_of(outsideBlocks.begin(), outsideBlocks.end(), onFloorAbove))
        << "the helper names no roof pixel";

    const TOwnCharacter inside = walkTo(steps);
    const auto insideBlocks = expectMatchingPixels(QStringLiteral("roof-inside"), &inside);
    EXPECT_TRUE(std::none_of(insideBlocks.begin(), insideBlocks.end(), onFloorAbove));
    const auto pRecords = m_pSession->getWorldMapRenderProvider()->drawRecords();
    EXPECT_TRUE(std::none_of(pRecords->begin(), pRecords->end(),
                             [](const worldmap::TWorldMapDrawRecord& record) { return record.m_Floor < 7; }));
}

// The hovered gold coin is drawn in the highlight colour at the pulse's
// strength: through the highlight shader on OpenGL, as the baked tint on
// the software scene graph.
TEST_F(MapViewPixels, TheHoveredObjectShowsItsHighlight)
{
    const bool software = qgetenv("QT_QUICK_BACKEND") == "software";
    config::setActiveRenderer(software ? config::EQtRenderer::Software : config::EQtRenderer::Automatic);
    renderer::setHighlightPulse(0.75f);
    const worldmap::TWorldMapCoordinate coin(1001, 1001, 7);
    const auto pCoin = m_pSession->getWorldMapStorage()->getAppearanceInstanceAt(coin, 1);
    ASSERT_TRUE(pCoin);
    m_pSession->getWorldMapRenderProvider()->setHoveredObject(pCoin.get());
    const worldmap::TWorldMapSubfieldCoordinate topLeft = drawFrame();

    const auto blocks = expectedBlocks(smallSet().path(), {QStringLiteral("normal"), 1},
                                       QRect(0, 0, ViewWidth, ViewHeight), topLeft, {coin});
    ASSERT_EQ(blocks.size(), 1u);
    const TExpectedBlock& block = blocks.front();
    const QColor yellow = renderer::TSpriteScenegraphDrawCommand::highlightColor(1);
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Every probe pixel moved towards the highlight colour by a clear step.
    const auto highlighted = [&](const QImage& grab) {
        for (const QPoint& pixel : block.m_Pixels) {
            const QColor shown(grab.pixel(pixel));
            const bool tinted = std::any_of(block.m_Colours.begin(), block.m_Colours.end(), [&](QRgb probe) {
                return distance(shown, yellow) + 60 < distance(QColor(probe), yellow);
            });
            if (!tinted)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(grabUntil(highlighted)) << "no highlight on " << block.m_Thing.toStdString() << " at ("
                                        << block.m_Pixels.front().x() << ", " << block.m_Pixels.front().y()
                                        << "), found "
                                        << QColor(m_Grab.pixel(block.m_Pixels.front())).name().toStdString()
                                        << "; saved as " << saveGrab(QStringLiteral("highlight")).toStdString();
    config::setActiveRenderer(config::EQtRenderer::Automatic);
}

} // namespace
