// The houses tab's picture of the generated 100 × 100 house, drawn by the
// world-map item from the tab's own world: the floor and wall colours show at
// the pixels computed from the set's probes, the camera's centre and scale,
// and move as computed when the picture zooms.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/housesinfodialogcontroller.h"
#include "input/mapgameactions.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "qmlservices/imageproviders.h"
#include "renderer/worldmapcameraviewport.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "support/generatedrendering.h"
#include "support/settableclockservice.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

// Checks single pixels of the drawn house preview against the colours they should have. The
// fixture installs the small set's map data and builds a session with generated appearances, so
// opening the houses tab draws a real picture. Probe functions turn a field into a sprite pixel
// and its permitted colours, windowPixel() maps that through the live camera into the window, and
// shows() compares it with a grab. The view and camera pointers stay null until the test has found
// them on the page, so windowPixel() and shows() must not run earlier. Drawing takes time, so
// picture comparisons are polled.
const QString smallAssetSet = QStringLiteral(ORVAN_ASSETS_SMALL_DIR);

// A field of the big house and the colours its probe pixel may show.
struct TFieldProbe
{
    worldmap::TWorldMapCoordinate field;
    // Counted in unscaled sprite pixels from the field's corner; windowPixel() multiplies it by
    // the camera's scale.
    QPoint inSprite;
    // Entries need an alpha byte of 255, because the grabbed pixel is forced to that before it is
    // looked up here.
    std::set<QRgb> colours;
    const char* what;
};

// A failed ASSERT in SetUp() skips the test body but still runs TearDown(), which therefore has to
// cope with a dialog that was never made.
class HousePreviewPixels : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        ASSERT_TRUE(resizeWindow(1000, 700));
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pRendering = std::make_unique<orvan::test::TGeneratedRendering>(*m_pEngine, *m_pWindow);
        ASSERT_TRUE(m_pRendering->error().isEmpty()) << m_pRendering->error().toStdString();
        // This table is shared by the whole process, so TearDown() replaces it with an empty one.
        // The test also reads the big house's area from it.
        staticdata::installStaticMapData(
            staticdata::parseStaticMapData(::shared::TLZMACompressedReadOnlyMemoryBlob(
                                               smallAssetSet + QStringLiteral("/assets/staticmapdata.dat.lzma"))
                                               .getData()));
        m_Listing = orvan::test::TGeneratedAppearances::instance().manifest().value("static_data").toObject();

        auto pClock = std::make_shared<testsupport::TSettableClockService>();
        m_pSession->clockService = pClock;
        m_pSession->appearancesManager = orvan::test::TGeneratedAppearances::instance().manager();
        m_pSession->appearanceInstanceFactory = m_pRendering->factory();
        m_pSession->houses = std::make_shared<cyclopedia::THousesStorage>(pClock);
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, nullptr);
        // Handed over last, when the clock, the appearances, the factory and the houses are
        // already in the session.
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        m_pDialog.reset();
        // Objects released with deleteLater() would otherwise wait for an event loop. Delivering
        // their events here destroys them while the engine, the window and the static data still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        staticdata::installStaticMapData({});
        staticdata::installStaticData({});
        TDialogTest::TearDown();
    }

    class TSession : public testsupport::TFakeGameSession
    {
    public:
        std::shared_ptr<cyclopedia::THousesStorage> houses;
        std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override { return houses; }
    };

    // The big house's ground at a field: grass, path, sand and wooden floor
    // in ten-field bands, each with a pattern of 4 × 4 cells.
    TFieldProbe groundProbe(const worldmap::TWorldMapCoordinate& field, const worldmap::TWorldMapCoordinate& origin)
    {
        static const char* const roles[] = {"table:grass", "table:stone_path", "table:sand", "table:wooden_floor"};
        const int x = field.getX() - origin.getX();
        const int y = field.getY() - origin.getY();
        // The two tens digits are added, so the bands run diagonally: offset (50, 97) gives 5 + 9
        // = 14 and 14 % 4 = 2, sand, while (48, 95) gives 13 and thus 1, the stone path. Fields
        // must lie inside the house, since an offset far enough left or above would make the index
        // negative.
        const int id = orvan::test::TGeneratedAppearances::instance().role(roles[(x / 10 + y / 10) % 4]).second;
        // The pattern cell follows the absolute coordinate, not the offset within the house, so
        // the same offset can fall on another cell if the house lies elsewhere.
        const QString cell = QStringLiteral("%1,%2,0").arg(field.getX() % 4).arg(field.getY() % 4);
        const auto [point, colours] = orvan::test::probesOf(QStringLiteral("object"), id).at(cell);
        return {field, point, colours, "floor"};
    }
    TFieldProbe wallProbe(const worldmap::TWorldMapCoordinate& field)
    {
        const int id = orvan::test::TGeneratedAppearances::instance().role(QStringLiteral("table:stone_wall")).second;
        const auto [point, colours] = orvan::test::probesOf(QStringLiteral("object"), id).at(QStringLiteral("0,0,0"));
        return {field, point, colours, "wall"};
    }

    // Where the camera puts a probe pixel in the window.
    QPoint windowPixel(const TFieldProbe& probe) const
    {
        const renderer::TWorldMapCameraViewport& camera = m_pCamera->viewport();
        const QPoint corner = camera.convertCoordinateToStretchedPixelCoordinate(probe.field);
        // The offset grows with the zoom: at scale 2 a probe at (5, 7) in the sprite lies 10 and
        // 14 pixels from the field's corner.
        const QPointF inItem = QPointF(corner) + QPointF(probe.inSprite) * static_cast<qreal>(camera.scaleFactor());
        return m_pView->mapToScene(inItem).toPoint();
    }
    // Every probe shows one of its colours.
    bool shows(const std::vector<TFieldProbe>& probes, QString* pReport)
    {
        const QImage grab = m_pWindow->grabWindow();
        pReport->clear();
        for (const TFieldProbe& probe : probes) {
            const QPoint at = windowPixel(probe);
            // The OR sets alpha to 255, so only red, green and blue decide the match.
            if (!probe.colours.count(grab.pixel(at) | 0xff000000))
                *pReport += QStringLiteral("%1 at (%2, %3) of field (%4, %5) shows %6; ")
                                .arg(QLatin1String(probe.what))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(probe.field.getX())
                                .arg(probe.field.getY())
                                .arg(QColor(grab.pixel(at)).name());
        }
        return pReport->isEmpty();
    }

    std::shared_ptr<TSession> m_pSession = std::make_shared<TSession>();
    std::unique_ptr<orvan::test::TGeneratedRendering> m_pRendering;
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    QJsonObject m_Listing;
    QQuickItem* m_pView = nullptr;
    qmlcomponents::TWorldMapCameraViewportQmlType* m_pCamera = nullptr;
};

TEST_F(HousePreviewPixels, TheBigHouseShowsItsFloorAndWallsWhereTheCameraPutsThem)
{
    const auto houseId = m_Listing.value("big_house").toInt();
    takeQmlWarnings();
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(5, houseId));
    // The predicate also stores the item it finds, so m_pView is set as soon as the wait succeeds.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (m_pView = findItem(root(), QStringLiteral("housePreview"))) != nullptr; }));
    m_pCamera = findItem(root(), QStringLiteral("housePreviewFrame"))
                    ->findChild<qmlcomponents::TWorldMapCameraViewportQmlType*>();
    ASSERT_TRUE(m_pCamera);
    EXPECT_EQ(m_pDialog->housesDialogController()->currentHouseId(), static_cast<uint>(houseId));

    const staticdata::THouseMapArea area = staticdata::findHouseMapAreaByHouseID(static_cast<std::uint32_t>(houseId));
    const worldmap::TWorldMapCoordinate origin = area.area.highestTopLeftCoordinate;
    // The entrance lies in the middle of the bottom wall; look a little
    // inside, at zoom 1 and then 2 about the view's middle.
    const QPoint middle(static_cast<int>(m_pView->width() / 2), static_cast<int>(m_pView->height() / 2));
    m_pCamera->viewport().zoomAtPoint(1.0f, middle);
    const auto at = [&](int dx, int dy) { return origin + worldmap::TWorldMapExtent(dx, dy, 0); };
    // Offsets count from 0, so y = 99 is the bottom row of the 100 and holds the wall; the ground
    // probes lie two to five rows further in.
    const std::vector<TFieldProbe> probes = {wallProbe(at(50, 99)), wallProbe(at(47, 99)),
                                             groundProbe(at(50, 97), origin), groundProbe(at(48, 95), origin),
                                             groundProbe(at(52, 94), origin)};
    // An empty set can never match. Without this check, missing probe data would show up only as a
    // pixel mismatch after the full 30 seconds.
    for (const TFieldProbe& probe : probes)
        ASSERT_FALSE(probe.colours.empty()) << probe.what;
    QString report;
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(probes, &report); }, 30000)) << report.toStdString();

    m_pCamera->viewport().zoomAtPoint(2.0f, middle);
    // Doubling the scale doubles every distance from the middle, so these probes stay within two
    // fields of the entrance.
    const std::vector<TFieldProbe> near = {wallProbe(at(50, 99)), groundProbe(at(50, 97), origin),
                                           groundProbe(at(49, 98), origin)};
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(near, &report); }, 30000)) << report.toStdString();

    // One floor up the picture does not jump: the house's floor stays where
    // it was. Below the ground floors it is not drawn at all.
    std::vector<QPoint> before;
    // windowPixel() reads the camera as it is at the moment of the call, so the positions have to
    // be taken before the floor changes.
    for (const TFieldProbe& probe : near)
        before.push_back(windowPixel(probe));
    m_pCamera->viewport().translateToLayer(6);
    for (std::size_t i = 0; i < near.size(); ++i)
        EXPECT_EQ(windowPixel(near[i]), before[i]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(near, &report); }, 30000)) << report.toStdString();
    m_pCamera->viewport().translateToLayer(8);
    const auto hidden = [&] {
        const QImage grab = m_pWindow->grabWindow();
        // One matching probe is enough to keep waiting; the picture counts as hidden when no probe
        // in the same grab shows a colour of its own.
        return std::none_of(near.begin(), near.end(), [&](const TFieldProbe& probe) {
            return probe.colours.count(grab.pixel(windowPixel(probe)) | 0xff000000) > 0;
        });
    };
    EXPECT_TRUE(QTest::qWaitFor(hidden, 30000));
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
