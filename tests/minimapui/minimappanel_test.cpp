// The minimap panel on its real page: the controller's moves of the visible
// area (rose, drag, hotkeys, slider), following the player, clicks on fields
// and markers, the cyclopedia-map button and the cursor; the marker overlay's
// items; the drawn tiles; and the edit-minimap-marker dialog.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "support/logcapture.h"

#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/mapgameactions.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "minimapui/minimapcontroller.h"
#include "minimapui/minimapmarkeroverlay.h"
#include "minimapui/minimapquickitem.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "worldmap/ambientlightstorage.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using input::EGameActionType;
using worldmap::TWorldMapCoordinate;

// The panel's pictures and the marker symbols, registered for the whole
// suite: pictures load after a test's last event.
class TDialogTestWithGraphics : public TGraphicsDialogTest
{
protected:
};

// Loads the panel's QML page under the test window and wires it to a controller with in-memory
// tile and marker storages. Tests drive the controller or click the window, then read the visible
// area, the page's properties or m_Published.
class MinimapPanel : public TDialogTestWithGraphics
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: the engine and root item used from the next line on are
        // its members.
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        // A type carried by a signal must be known to Qt's meta-type system before a QSignalSpy or
        // a queued connection can store it.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        m_pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        // Adding a scheme does not pick it; it is selected separately. The classic table decides
        // what a plain left click means in clicksOnFieldsAndMarkers.
        m_pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pMapper->selectControlScheme(input::EControlScheme::CLASSIC);
        m_pController = std::make_unique<TMinimapController>(m_pMapper);
        m_pPanel = qmlcomponents::createQuickItemFromUrl(QUrl(QString::fromLatin1(TMinimapController::qmlUrl)),
                                                         m_pEngine.get(), root(), nullptr);
        ASSERT_TRUE(m_pPanel);
        // The page is handed over before the storages, because setMinimap is the call that builds
        // the marker overlay on it.
        m_pController->setPanelQuickItem(m_pPanel);
        m_pController->setMinimap(m_pTiles, m_pMarkers);
        // Keeps every action the controller publishes, oldest first, so tests can check both the
        // count and the content.
        QObject::connect(m_pController.get(), &TMinimapController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override
    {
        // The controller lets go of the page and is destroyed while engine and window still exist;
        // the base fixture ends last.
        m_pController->releasePanelQuickItem();
        m_pController.reset();
        TDialogTest::TearDown();
    }

    minimap::TMinimapVisibleArea& area() const { return *m_pController->visibleArea(); }
    QQuickItem* minimapItem() const { return findItem(m_pPanel, QStringLiteral("minimap")); }
    // Setting a marker on a coordinate that already has one replaces it. Without a valid time,
    // lastModified keeps its default; the epoch counts as valid, so passing zero seconds does set
    // it.
    void addMarker(const TWorldMapCoordinate& at, const QString& text, const QDateTime& time = {})
    {
        minimap::TMinimapMarker marker;
        marker.coordinate = at;
        marker.description = text;
        if (time.isValid())
            marker.lastModified = time;
        m_pMarkers->setMarker(marker);
    }
    // Only the player is filled in. The session has no ambient light storage, which the
    // time-of-day test uses as its case of a session without one.
    std::shared_ptr<testsupport::TFakeGameSession> sessionWithPlayerAt(const TWorldMapCoordinate& at)
    {
        auto pSession = std::make_shared<testsupport::TFakeGameSession>();
        pSession->playerCreature = creatures::TCreature::create(1u);
        pSession->playerCreature->setPosition(at.getX(), at.getY(), at.getZ());
        return pSession;
    }

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    // Shared with the controller, so what a test writes here is what the panel draws.
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::unique_ptr<TMinimapController> m_pController;
    QQuickItem* m_pPanel = nullptr;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// Sends the marker template somewhere that does not exist.
class TMissingMarkerTemplate : public QQmlAbstractUrlInterceptor
{
public:
    // Only the exact address of the marker template is redirected; the panel's own page and
    // everything else load as usual.
    QUrl intercept(const QUrl& url, DataType) override
    {
        return url == QUrl(QString::fromLatin1(minimap::TMinimapMarkerOverlayController::markerQmlUrl))
                   ? QUrl(QStringLiteral("qrc:/nowhere/MinimapMarker.qml"))
                   : url;
    }
};

// Without its marker template the panel still shows the map; the markers
// cannot be shown, and the panel says why in its own category.
TEST_F(MinimapPanel, aMarkerTemplateThatFailsToLoadIsLoggedAndTheMapStays)
{
    TMissingMarkerTemplate interceptor;
    m_pEngine->setUrlInterceptor(&interceptor);
    // SetUp has already loaded the pages through this engine. Components kept in its cache would
    // be reused without asking the interceptor, so they are dropped.
    m_pEngine->clearComponentCache();
    // The fixture's controller already has its overlay from the working template, so a second
    // controller and a second page are needed to meet the failure.
    TMinimapController controller(m_pMapper);
    QQuickItem* pPanel = qmlcomponents::createQuickItemFromUrl(QUrl(QString::fromLatin1(TMinimapController::qmlUrl)),
                                                               m_pEngine.get(), root(), nullptr);
    ASSERT_TRUE(pPanel);
    controller.setPanelQuickItem(pPanel);
    QStringList logged;
    {
        // The capture spans setMinimap alone, so the single message counted below must come from
        // building the overlay and not from loading the page.
        const orvan::testsupport::TLogCapture log;
        controller.setMinimap(m_pTiles, m_pMarkers);
        logged = log.messagesOf(QStringLiteral("orvan.minimap.panel"));
    }
    // Taken out before the checks: a failing ASSERT returns at once, and the engine must not keep
    // a pointer to a local object.
    m_pEngine->setUrlInterceptor(nullptr);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().startsWith(QStringLiteral("The minimap markers cannot be shown:")))
        << logged.first().toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("MinimapMarker.qml"))) << logged.first().toStdString();
    // The map itself goes on: a marker added now is no reason to fail.
    addMarker(TWorldMapCoordinate(100, 100, 7), QStringLiteral("camp"));
    EXPECT_TRUE(findItem(pPanel, QStringLiteral("minimap")));
    controller.releasePanelQuickItem();
}

TEST_F(MinimapPanel, showsTheStartAreaUntilThePlayerIsKnown)
{
    // Centre and extent are in fields; the last number of the centre is the floor. Without a
    // session nothing else has moved the area yet.
    EXPECT_EQ(area().getCenter(), TWorldMapCoordinate(32369, 32215, 7));
    EXPECT_EQ(area().getExtent(), worldmap::TWorldMapExtent(106, 109, 1));
    EXPECT_FALSE(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairVisible")).toBool());
    // The centre button does nothing without a player.
    m_pController->onCenterButtonClicked();
    EXPECT_EQ(area().getCenter(), TWorldMapCoordinate(32369, 32215, 7));
}

// The time strip follows the session's game time of day, set or advanced.
TEST_F(MinimapPanel, theTimeOfDayFollowsTheSessionsAmbientLight)
{
    auto pSession = sessionWithPlayerAt({1000, 1000, 7});
    pSession->ambientLightStorage = std::make_shared<worldmap::TAmbientLightStorage>(1000);
    m_pController->setGameSession(pSession);
    // The spy is made after the session is set, so signals from taking over the session are not
    // counted.
    QSignalSpy changed(m_pController.get(), &TMinimapController::timeOfDayChanged);
    pSession->ambientLightStorage->setTimeOfDay(0.25f);
    ASSERT_GE(changed.count(), 1);
    // Read once by property name, as the page does, and once below through the getter, so both
    // ways must agree with the storage.
    EXPECT_NEAR(m_pController->property("timeOfDayNormalized").toDouble(), 0.25, 1e-3);
    pSession->ambientLightStorage->setTimeOfDay(0.75f);
    EXPECT_NEAR(m_pController->timeOfDayNormalized(), 0.75, 1e-3);

    // A session without it leaves the strip where it was.
    m_pController->setGameSession(sessionWithPlayerAt({1000, 1000, 7}));
    // Cleared after the switch of sessions, so that only updateTimeDisplay can add to the count.
    changed.clear();
    m_pController->updateTimeDisplay();
    EXPECT_EQ(changed.count(), 0);
}

// The step is 12 fields divided by the magnification, which doubles with each level: 24 at level
// -1, 12 at 0, 6 at 1 and 3 at 2.
TEST_F(MinimapPanel, roseStepsAndHotkeys)
{
    struct Case
    {
        int zoomIns; // from -1
        qint32 step;
    };
    for (const Case& c : {Case{0, 24}, Case{1, 12}, Case{2, 6}, Case{3, 3}}) {
        // Zooming stops at the lowest level, -1, so four steps out reach it from wherever the
        // previous case ended, and the case then counts its steps in from there.
        for (int i = 0; i < 4; ++i)
            m_pController->onZoomOutButtonClicked();
        for (int i = 0; i < c.zoomIns; ++i)
            m_pController->onZoomInButtonClicked();
        EXPECT_EQ(m_pController->roseStep(), c.step);
        area().centerOn({32000, 32000, 7});
        const TWorldMapCoordinate before = area().getOrigin();
        // The arguments are directions, not distances: 1, -1 is one step east and one north. North
        // lowers y, so at level 0 the origin moves by +12 and -12.
        m_pController->onMinimapRoseButtonClicked(1, -1);
        EXPECT_EQ(area().getOrigin(), TWorldMapCoordinate(before.getX() + c.step, before.getY() - c.step, 7));
    }

    // The last case ended at level 2. The hotkey table expects 24 fields a step, which holds only
    // at level -1.
    for (int i = 0; i < 4; ++i)
        m_pController->onZoomOutButtonClicked();
    area().centerOn({32000, 32000, 7});
    struct Hotkey
    {
        EGameActionType type;
        qint32 dx, dy, dz;
    };
    // The entries run one after another without recentring, each compared with the origin just
    // before it. Their order matters for the floor: up goes from 7 to 6 and down returns to 7,
    // where the buttons below start.
    const Hotkey hotkeys[] = {
        {EGameActionType::MinimapScrollNorth, 0, -24, 0}, {EGameActionType::MinimapScrollEast, 24, 0, 0},
        {EGameActionType::MinimapScrollSouth, 0, 24, 0},  {EGameActionType::MinimapScrollWest, -24, 0, 0},
        {EGameActionType::MinimapFloorUp, 0, 0, -1},      {EGameActionType::MinimapFloorDown, 0, 0, 1},
    };
    for (const Hotkey& h : hotkeys) {
        const TWorldMapCoordinate before = area().getOrigin();
        m_pController->handleGameAction(std::make_shared<input::gameactions::TGameActionSimple>(h.type));
        EXPECT_EQ(area().getOrigin(),
                  TWorldMapCoordinate(before.getX() + h.dx, before.getY() + h.dy, before.getZ() + h.dz))
            << input::toNumber(h.type);
    }
    // The panel's floor buttons: up is one floor less.
    struct FloorButton
    {
        void (TMinimapController::*click)();
        qint32 dz;
    };
    for (const FloorButton& b : {FloorButton{&TMinimapController::onMoveUpButtonClicked, -1},
                                 FloorButton{&TMinimapController::onMoveDownButtonClicked, 1}}) {
        const TWorldMapCoordinate before = area().getOrigin();
        (m_pController.get()->*b.click)();
        EXPECT_EQ(area().getOrigin(), TWorldMapCoordinate(before.getX(), before.getY(), before.getZ() + b.dz));
        // The layer the page shows is the area's floor number itself, with no offset or sign
        // change.
        EXPECT_EQ(m_pController->currentLayer(), before.getZ() + b.dz);
    }
    m_pController->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::MinimapZoomIn));
    // Each zoom hotkey moves one whole level: from -1 to 0 here, and back to -1 with the next
    // action.
    EXPECT_EQ(area().getZoomLevel(), 0.0f);
    m_pController->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::MinimapZoomOut));
    EXPECT_EQ(area().getZoomLevel(), -1.0f);
}

TEST_F(MinimapPanel, aStoredZoomBetweenTheLevelsRoundsTheRoseStep)
{
    // The file keeps the zoom in hundredths: 0.66 is 1.58 times, 12 / 1.58
    // is 7.59 fields, and the rose moves by the nearest whole number.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto pOptions = std::make_shared<config::TSidebarOptions>();
    // This is a copy of the panel options, so the changed zoom takes effect only once it is set
    // back on the sidebar options.
    config::TSidebarPanelsOptions panels = pOptions->getSidebarPanelsOptions();
    panels.minimapZoomLevel = 0.66F;
    pOptions->setSidebarPanelsOptions(panels);
    testsupport::TCharacterConfigurationParts parts;
    parts.sidebarOptions = pOptions;
    auto pSession = sessionWithPlayerAt({1000, 1000, 7});
    pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(folder.path(), parts);
    // The session goes straight to the visible area, which takes its zoom from the character's
    // sidebar options. The controller is not told, yet its rose step follows because it is worked
    // out from the area.
    area().setGameSession(pSession);
    ASSERT_EQ(area().getZoomLevel(), 0.66F);
    EXPECT_EQ(m_pController->roseStep(), 8);
    const TWorldMapCoordinate before = area().getOrigin();
    // One step west and one south, by 8 fields each: the rounded step is used on both axes, so no
    // fraction is left over between clicks.
    m_pController->onMinimapRoseButtonClicked(-1, 1);
    EXPECT_EQ(area().getOrigin(), TWorldMapCoordinate(before.getX() - 8, before.getY() + 8, before.getZ()));
    // The area lives until TearDown, but the folder behind this session's configuration is gone
    // when the test returns, so the session is detached here.
    area().setGameSession(nullptr);
}

TEST_F(MinimapPanel, roseCellsScrollByTheStepAndItsCentreCentresOnThePlayer)
{
    m_pController->setGameSession(sessionWithPlayerAt({1000, 1000, 7}));
    QQuickItem* pRose = findItem(m_pPanel, QStringLiteral("compassRose"));
    ASSERT_TRUE(pRose);
    // The controller moves the time strip it finds inside the rose.
    EXPECT_TRUE(m_pPanel->findChild<QQuickItem*>(QStringLiteral("timedisplay")));
    // Turns a fraction of the rose into a window pixel. The size less one is used so that a
    // fraction of 1 would still hit the last pixel inside.
    const auto roseAt = [&](qreal fx, qreal fy) {
        return pRose->mapToScene(QPointF(fx * (pRose->width() - 1), fy * (pRose->height() - 1))).toPoint();
    };
    // Read once, since neither clicking the rose nor centring changes the zoom.
    const qint32 step = m_pController->roseStep();
    struct Case
    {
        qreal fx, fy; // within the rose, 0..1
        qint32 dx, dy;
    };
    // The points lie in the east, north, south-west and centre cells. The last one is off the
    // exact middle at 0.62, so the centre must be a cell with some width and not a single point.
    for (const Case& c :
         {Case{0.95, 0.5, 1, 0}, Case{0.5, 0.05, 0, -1}, Case{0.1, 0.9, -1, 1}, Case{0.62, 0.5, 0, 0}}) {
        // Every case starts far from the player at 1000, 1000, so a click on the centre cell has
        // to travel and cannot pass by standing still.
        area().centerOn({32000, 32000, 7});
        const TWorldMapCoordinate before = area().getOrigin();
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, roseAt(c.fx, c.fy));
        if (c.dx == 0 && c.dy == 0)
            EXPECT_EQ(area().getCenter(), TWorldMapCoordinate(1000, 1000, 7)) << "the centre cell centres";
        else
            EXPECT_EQ(area().getOrigin(),
                      TWorldMapCoordinate(before.getX() + c.dx * step, before.getY() + c.dy * step, 7))
                << c.fx << "," << c.fy;
    }
}

TEST_F(MinimapPanel, dragRemaindersAccumulate)
{
    for (int i = 0; i < 3; ++i)
        m_pController->onZoomInButtonClicked(); // level 2: four pixels a field
    area().centerOn({32000, 32000, 7});
    const qint32 startX = area().getOrigin().getX();
    std::vector<qint32> moved;
    // Rounding up at the second move leaves a remainder of -0.5. Moves three to five bring it to
    // -0.25, 0 and 0.25, and the sixth reaches 0.5 and moves again, so eight pixels make exactly
    // two fields.
    for (int move = 1; move <= 8; ++move) {
        m_pController->onMinimapDragged(1, 0);
        moved.push_back(area().getOrigin().getX() - startX);
    }
    // 0.25 a move: the first whole field after two moves (0.5 rounds away
    // from zero), then one every fourth move.
    EXPECT_EQ(moved, (std::vector<qint32>{0, 1, 1, 1, 1, 2, 2, 2}));
}

// No position of the rose is kept: the emulated click moves nothing and
// only redraws what changed underneath.
TEST_F(MinimapPanel, theEmulatedRoseClickOnlyRefreshes)
{
    auto pSession = sessionWithPlayerAt({1000, 1000, 7});
    m_pController->setGameSession(pSession);
    // Centres on the player first, so the crosshair is drawn at a known place before the player is
    // moved behind the panel's back.
    m_pController->onCenterButtonClicked();
    const TWorldMapCoordinate origin = area().getOrigin();
    // Moved without telling anyone, so only a refresh shows it.
    pSession->playerCreature->setPosition(1003, 1000, 7);
    m_pController->emulateClickOnAutomapRose();
    EXPECT_EQ(area().getOrigin(), origin);
    // The crosshair is placed in view pixels. The origin stayed put, so it must now sit three
    // fields east of the centre.
    EXPECT_EQ(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairX")).toInt(),
              area().mapToView(1003, 1000).x());
}

TEST_F(MinimapPanel, followsThePlayerAndHidesTheCrosshairOnOtherFloors)
{
    auto pSession = sessionWithPlayerAt({1000, 1000, 7});
    m_pController->setGameSession(pSession);
    m_pController->onCenterButtonClicked();
    EXPECT_EQ(area().getCenter(), TWorldMapCoordinate(1000, 1000, 7));
    // The centre hotkey does what the button does.
    area().centerOn({1100, 1100, 7});
    m_pController->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::MinimapCenter));
    EXPECT_EQ(area().getCenter(), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_TRUE(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairVisible")).toBool());
    const QPoint centre = area().mapToView(1000, 1000);
    EXPECT_EQ(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairX")).toInt(), centre.x());
    EXPECT_EQ(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairY")).toInt(), centre.y());

    // One call to setCurrentLayer is expected to announce the layer exactly twice, so a change in
    // how the move is passed on shows up in this count.
    QSignalSpy layer(m_pController.get(), &TMinimapController::currentLayerChanged);
    m_pController->setCurrentLayer(6);
    EXPECT_EQ(layer.count(), 2);
    // The player is still on floor 7 while the map shows floor 6, and a crosshair there would mark
    // a field the player is not on.
    EXPECT_FALSE(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairVisible")).toBool());

    // A step moves the minimap one turn of the event loop later.
    pSession->playerCreature->setPosition(1001, 1000, 7);
    // Setting the position alone tells the panel nothing; the signal has to be emitted for it to
    // follow.
    emit pSession->playerCreature->positionWasUpdated({1001, 1000, 7});
    // Still the old floor right after the signal, which proves that following is deferred. The
    // wait below then sees the map return to the player's floor as well, undoing the floor chosen
    // by hand.
    EXPECT_EQ(area().getFloor(), 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area().getCenter() == TWorldMapCoordinate(1001, 1000, 7); }));
    EXPECT_TRUE(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairVisible")).toBool());

    // Without a session the player is dropped and the crosshair hidden.
    m_pController->setGameSession(nullptr);
    m_pController->onMinimapDataChanged();
    EXPECT_FALSE(QQmlProperty::read(minimapItem(), QStringLiteral("crosshairVisible")).toBool());
}

// Leaving the game hands every loaded tile, with what was explored on it, to
// the disk writer, and keeps none of them; a tile still being read is not
// written over.
TEST_F(MinimapPanel, leavingTheGameHandsTheLoadedTilesToTheDiskWriter)
{
    m_pController->setGameSession(sessionWithPlayerAt({1000, 1000, 7}));
    // Tiles are 256 fields wide, so 1000, 1000 lies on the tile that starts at 768, 768. Writing
    // to a tile not yet loaded makes it count as being read.
    m_pTiles->setFieldData({1000, 1000, 7}, QColor(0, 0, 255), 10, false, false);
    // A failed read also ends the loading: the tile now counts as loaded and will be handed to the
    // writer.
    m_pTiles->loadingMinimapTileFailed({768, 768, 7});
    m_pTiles->setFieldData({1000, 1000, 7}, QColor(0x33, 0x66, 0x99), 10, false, false);
    // Field 1300 lies on the next tile but one from the start of the first, at 1280, 768. Its read
    // is never answered, so it must not appear among the written tiles.
    m_pTiles->setFieldData({1300, 1000, 7}, QColor(0x99, 0x66, 0x33), 10, false, false);
    std::vector<std::shared_ptr<minimap::TMinimapTile>> written;
    QObject::connect(m_pTiles.get(), &minimap::TMinimapTileStorage::startSavingMinimapTileToDisk,
                     [&written](std::shared_ptr<minimap::TMinimapTile> pTile) { written.push_back(pTile); });

    m_pController->setGameSession(nullptr);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]->coordinate(), TWorldMapCoordinate(768, 768, 7));
    // The tile carries the colour written last, not the blue set while it was being read.
    EXPECT_EQ(written[0]->getColorAt({1000, 1000, 7}), QColor(0x33, 0x66, 0x99));
    // The storage may keep entries for its tiles, but none may still count as loaded once the game
    // is left.
    for (const auto& [origin, pTile] : m_pTiles->getTiles())
        EXPECT_FALSE(pTile->isLoaded()) << origin.getX() << ',' << origin.getY();
}

// The crosshair turns dark over a loaded field of full blue, where the light one
// would not show.
TEST_F(MinimapPanel, crosshairIsDarkOverALoadedFullBlueField)
{
    // Refreshes the panel before reading, so the answer reflects the field data written just
    // before the call.
    const auto dark = [this] {
        m_pController->onMinimapDataChanged();
        return QQmlProperty::read(minimapItem(), QStringLiteral("crosshairIsDark")).toBool();
    };
    m_pController->setGameSession(sessionWithPlayerAt({1000, 1000, 7}));
    m_pController->onCenterButtonClicked();
    m_pTiles->setFieldData({1000, 1000, 7}, QColor(0, 0, 255), 10, false, false);
    EXPECT_FALSE(dark()) << "its tile is still being read";
    m_pTiles->loadingMinimapTileFailed({768, 768, 7});
    // The blue was written while the tile was being read and not set again, so this also shows
    // that such data survives a failed read.
    EXPECT_TRUE(dark());
    // A slightly weaker blue, 204 instead of 255, already gets the light crosshair.
    m_pTiles->setFieldData({1000, 1000, 7}, QColor(0, 0, 204), 10, false, false);
    EXPECT_FALSE(dark());
    m_pTiles->setFieldData({1000, 1000, 7}, QColor(0, 0, 255), 10, false, false);
    m_pTiles->setFieldData({1001, 1000, 7}, QColor(255, 255, 255), 10, false, false);
    EXPECT_TRUE(dark()) << "only the player's own field counts";
}

TEST_F(MinimapPanel, cyclopediaMapButton)
{
    // Clicked without a session on purpose: the action is published all the same, with an all-zero
    // coordinate and NaN in place of the zoom.
    m_pController->onCyclopediaMapButtonClicked();
    m_pController->setGameSession(sessionWithPlayerAt({1234, 2345, 7}));
    m_pController->onCyclopediaMapButtonClicked();
    ASSERT_EQ(m_Published.size(), 2u);
    // A cast to a reference throws if the action is of another type, so a wrong action fails the
    // test here instead of being read as this one.
    const auto& without = dynamic_cast<const input::TGameActionOpenCyclopedia&>(*m_Published[0]);
    EXPECT_EQ(without.getTab(), 4);
    EXPECT_EQ(without.getCoordinate(), TWorldMapCoordinate(0, 0, 0));
    // NaN is unequal to itself, so it needs isnan; a comparison could not pass.
    EXPECT_TRUE(std::isnan(without.getFloatValue()));
    const auto& with = dynamic_cast<const input::TGameActionOpenCyclopedia&>(*m_Published[1]);
    EXPECT_EQ(with.getCoordinate(), TWorldMapCoordinate(1234, 2345, 7));
    // 0.0625 is one sixteenth, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(with.getFloatValue(), 0.0625f);
}

TEST_F(MinimapPanel, clicksOnFieldsAndMarkers)
{
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The controller opens its menus through the global context menu, so the test has to install
    // one to see the entries.
    setGlobalContextMenu(pMenu);
    area().centerOn({1000, 1000, 7});
    const QPoint pixel = area().mapToView(1000, 1000);

    // Left click: walk there (classic scheme).
    m_pController->onMinimapClick(pixel.x(), pixel.y(), Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_TRUE(m_Published[0]->hasType(EGameActionType::PlayerMovementIntent));

    // Right click on a field: the menu offers one entry, creating a marker.
    m_pController->onMinimapClick(pixel.x(), pixel.y(), Qt::RightButton, Qt::NoModifier);
    // The menu opens in a later turn of the event loop, so its entries are counted only after
    // waiting for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isOpen(); }));
    EXPECT_EQ(pMenu->entries().size(), 1);
    pMenu->onRequestClose();

    // On a marker: edit and delete.
    minimap::TMinimapMarkerQmlRenderInfo info;
    info.setMarker({1000, 1000, 7}, 3, QStringLiteral("Cave"), QDateTime::fromSecsSinceEpoch(0));
    // The page hands the marker over as a plain QObject. The controller recognises the render info
    // by its type and offers the marker's menu instead of the field's.
    m_pController->onMinimapMarkerClick(&info, Qt::RightButton, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isOpen(); }));
    EXPECT_EQ(pMenu->entries().size(), 2);
    pMenu->onRequestClose();

    // Anything but a marker's render info does nothing.
    QObject notAMarker;
    m_pController->onMinimapMarkerClick(&notAMarker, Qt::LeftButton, Qt::NoModifier);
    m_pController->onMinimapMarkerClick(nullptr, Qt::LeftButton, Qt::NoModifier);
    // Still the one action from the left click: opening the menus published nothing, and neither
    // did the two calls without a marker.
    EXPECT_EQ(m_Published.size(), 1u);
    // The global pointer outlives the test, while the menu depends on this test's engine and root
    // item.
    setGlobalContextMenu(nullptr);
}

TEST_F(MinimapPanel, cursorIsTheDefaultUnderADialog)
{
    auto pCursor =
        std::make_shared<TMouseCursorController>(m_pEngine.get(), std::make_shared<config::TClientOptions>());
    TMouseCursorController::setInstance(pCursor);
    using TKind = TMouseCursorController::EMouseCursorKind;
    using TRegion = TMouseCursorController::EMouseCursorRegion;
    // The region is entered first, so that the mouse move that follows gives the cursor a kind of
    // its own for the minimap.
    pCursor->onEnterRegion(TRegion::MINIMAP);
    m_pController->onMinimapMouseMoved(10, 10);
    EXPECT_NE(pCursor->currentKind(), TKind::DEFAULT);

    TStubDialog dialog(m_pEngine.get(), root());
    dialog.createQmlObject();
    dialog.show();
    // The same move at the same pixel as before; only the open dialog can account for the
    // different cursor.
    m_pController->onMinimapMouseMoved(10, 10);
    EXPECT_EQ(pCursor->currentKind(), TKind::DEFAULT);
    dialog.close();
    // The cursor controller is global as well and uses this test's engine, so it is taken out
    // before the engine goes.
    TMouseCursorController::setInstance(nullptr);
}

TEST_F(MinimapPanel, markerItemsFollowTheArea)
{
    area().centerOn({1000, 1000, 7});
    // The left edge of the visible area. Markers get an item up to five fields outside it, so the
    // one placed six fields west has none yet.
    const qint32 left = area().getOrigin().getX();
    addMarker({1000, 1000, 7}, QStringLiteral("near"));
    addMarker({left - 6, 1000, 7}, QStringLiteral("six west"));
    minimap::TMinimapMarkerOverlayController* pOverlay = m_pController->markerOverlay();
    ASSERT_TRUE(pOverlay);
    EXPECT_EQ(pOverlay->markerItemCount(), 1u);
    auto* pNear = pOverlay->markerItem({1000, 1000, 7});
    ASSERT_TRUE(pNear);
    // The overlay's entry exists at once, but its QML item is made later and is null until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pNear->item() != nullptr; }));
    const QPoint centre = area().mapToView(1000, 1000);
    // The item's top left corner lies six pixels left of and above the field's pixel, so the
    // symbol is placed around its field and not beside it.
    EXPECT_EQ(pNear->item()->position(), QPointF(centre.x() - 6, centre.y() - 6));

    // A new description keeps the item and signals only its text.
    QSignalSpy text(&pNear->renderInfo(), &minimap::TMinimapMarkerQmlRenderInfo::tooltiptextChanged);
    QSignalSpy symbol(&pNear->renderInfo(), &minimap::TMinimapMarkerQmlRenderInfo::symbolChanged);
    addMarker({1000, 1000, 7}, QStringLiteral("renamed"));
    EXPECT_EQ(pOverlay->markerItem({1000, 1000, 7}), pNear);
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(symbol.count(), 0);

    // Scrolling brings the western marker within five fields.
    m_pController->onMinimapDragged(-1, 0);
    EXPECT_EQ(pOverlay->markerItemCount(), 2u);

    // Moving a marker (delete and create) replaces its item.
    m_pMarkers->removeMarker({1000, 1000, 7});
    addMarker({1001, 1000, 7}, QStringLiteral("moved"));
    // Items are found by coordinate, so the old place must be empty and the new one filled.
    EXPECT_FALSE(pOverlay->markerItem({1000, 1000, 7}));
    EXPECT_TRUE(pOverlay->markerItem({1001, 1000, 7}));
}

TEST_F(MinimapPanel, markerHighlightOnlyForRecentChanges)
{
    area().centerOn({1000, 1000, 7});
    // Zero seconds since the epoch is a valid time that lies decades back, while the other marker
    // is stamped with the present moment.
    addMarker({1000, 1000, 7}, QStringLiteral("old"), QDateTime::fromSecsSinceEpoch(0));
    addMarker({1001, 1001, 7}, QStringLiteral("new"), QDateTime::currentDateTime());
    auto* pOld = m_pController->markerOverlay()->markerItem({1000, 1000, 7});
    auto* pNew = m_pController->markerOverlay()->markerItem({1001, 1001, 7});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pOld->item() && pNew->item(); }));
    // The flag is read from the QML items, so the check covers the whole way from the marker's
    // time to the page.
    EXPECT_FALSE(QQmlProperty::read(pOld->item(), QStringLiteral("highlightActive")).toBool());
    EXPECT_TRUE(QQmlProperty::read(pNew->item(), QStringLiteral("highlightActive")).toBool());
}

TEST_F(MinimapPanel, overlayWithoutAnEngineFailsItsConstruction)
{
    // Without an engine the marker QML cannot be made.
    QQuickItem orphan;
    // An item made directly in C++ belongs to no QML engine, and the constructor reports this by
    // throwing rather than leaving an overlay that cannot show markers.
    EXPECT_THROW(minimap::TMinimapMarkerOverlayController(&orphan, nullptr, nullptr), std::runtime_error);
}

// The drawn tiles: each field's pixel shows the colour its tile's picture
// holds, read through the tile's palette.
TEST_F(MinimapPanel, drawsTheTilesAtTheirFieldsPixels)
{
    const TWorldMapCoordinate origin(768, 768, 7);
    QImage color(256, 256, QImage::Format_Indexed8);
    // The picture holds palette indices. Filling its table with the tile's own colours makes the
    // expected pixels comparable with the drawn ones.
    QVector<QRgb> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = minimap::TMinimapTile::colorOfIndex(std::uint8_t(i)).rgba();
    color.setColorTable(palette);
    // Blocks of 4 by 4 fields share an index from 1 to 215, so 0 never occurs. One block east adds
    // 1 and one block south adds 7, before wrapping. Field 900, 900 is pixel 132, 132 of the tile:
    // 33 + 7 * 33 = 264, less 215 is 49, plus 1 gives index 50.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            color.scanLine(y)[x] = uchar((x / 4 + 7 * (y / 4)) % 215 + 1);
    QImage waypoint = color;
    // One and two steps in from the lowest level are levels 0 and 1, that is one and two pixels a
    // field.
    for (int zoomIns : {1, 2}) {
        for (int i = 0; i < 4; ++i)
            m_pController->onZoomOutButtonClicked();
        for (int i = 0; i < zoomIns; ++i)
            m_pController->onZoomInButtonClicked();
        area().centerOn({900, 900, 7});
        m_pController->onMinimapDataChanged(); // asks for the tile
        m_pTiles->loadingMinimapTileSucceeded(minimap::TMinimapTile(origin, color, waypoint));
        m_pController->onMinimapDataChanged();
        QImage frame;
        // Grabs frames until a pixel just inside the map is no longer black. The frame that ends
        // the wait is the one the colours are checked in.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            frame = m_pWindow->grabWindow();
            const QPointF topLeft = minimapItem()->mapToScene(QPointF(0, 0));
            return frame.pixelColor(topLeft.toPoint() + QPoint(2, 2)) != QColor(Qt::black);
        }));
        const QPointF topLeft = minimapItem()->mapToScene(QPointF(0, 0));
        for (const TWorldMapCoordinate& field :
             {TWorldMapCoordinate(900, 900, 7), TWorldMapCoordinate(880, 910, 7), TWorldMapCoordinate(920, 890, 7)}) {
            const QPoint pixel = area().mapToView(field.getX(), field.getY());
            // The picture is indexed from the tile's corner, the view from the area's origin:
            // field 880, 910 is picture pixel 112, 142 at both zoom levels, while its view pixel
            // changes.
            const QColor expected = color.pixelColor(field.getX() - origin.getX(), field.getY() - origin.getY());
            EXPECT_EQ(frame.pixelColor(topLeft.toPoint() + pixel), expected)
                << zoomIns << " " << field.getX() << "," << field.getY();
        }
    }
}

// The software renderer draws textures at their size: a zoom step makes every
// tile's texture anew; other renderers keep them across zoom steps.
TEST_F(MinimapPanel, softwareZoomStepRebuildsTheTextures)
{
    auto* pItem = static_cast<minimap::TMinimapQuickItem*>(minimapItem());
    area().centerOn({900, 900, 7});
    // Asks for the tile first, as loading results answer a request; the empty tile below is
    // enough, since only textures are counted here.
    m_pController->onMinimapDataChanged();
    m_pTiles->loadingMinimapTileSucceeded(minimap::TMinimapTile(TWorldMapCoordinate(768, 768, 7)));
    for (bool software : {false, true}) {
        pItem->setSoftwareRenderer(software);
        m_pController->onMinimapDataChanged();
        m_pWindow->grabWindow();
        // Taken after a frame has been drawn, so textures made by switching the renderer kind
        // belong to the baseline and not to the zoom step.
        const std::size_t before = pItem->texturesMade();
        // The visible fields around 900, 900 all lie on the tile from 768 to 1023, so one image
        // node is cached and a rebuild means exactly one new texture.
        ASSERT_EQ(pItem->cachedImageNodeCount(), 1u);
        m_pWindow->grabWindow(); // an idle frame makes nothing
        EXPECT_EQ(pItem->texturesMade(), before);
        m_pController->onZoomInButtonClicked();
        m_pWindow->grabWindow();
        EXPECT_EQ(pItem->texturesMade(), before + (software ? 1u : 0u)) << software;
        // Returns to the starting zoom and draws it, so the next pass begins at the same level and
        // its baseline is not upset by a pending change.
        m_pController->onZoomOutButtonClicked();
        m_pWindow->grabWindow();
    }
}

// Runs the dialog on a marker storage alone, without the panel: actions open it, and the storage
// shows what OK or Cancel did.
class EditMinimapMarkerDialog : public TDialogTestWithGraphics
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pDialog = std::make_unique<TEditMinimapMarkerDialogController>(m_pMarkers, m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The dialog was built with the engine and root item, so it goes before the base fixture
        // takes them down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    void setMarker(const TWorldMapCoordinate& at, std::uint8_t symbol, const QString& text)
    {
        minimap::TMinimapMarker marker;
        marker.coordinate = at;
        marker.symbol = symbol;
        marker.description = text;
        // Stamped with the present, so a zero time found after OK can only have been written by
        // the dialog.
        marker.lastModified = QDateTime::currentDateTime();
        m_pMarkers->setMarker(marker);
    }
    // Opens the dialog for an existing marker by copying its values into the action. There must be
    // a marker at the coordinate, as the result is used without a check.
    void edit(const TWorldMapCoordinate& at)
    {
        const auto pMarker = m_pMarkers->getMarker(at);
        input::TMinimapMarkerData data;
        data.coordinate = pMarker->coordinate;
        data.icon = pMarker->symbol;
        data.description = pMarker->description;
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(data));
    }
    // Reads from the open page; after OK or Cancel there is no dialog item to ask.
    QVariant itemProperty(const char* name) const { return m_pDialog->dialogItem()->property(name); }

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::unique_ptr<TEditMinimapMarkerDialogController> m_pDialog;
};

TEST_F(EditMinimapMarkerDialog, createOnAMarkedFieldStartsEmptyAndReplacesIt)
{
    setMarker({5, 5, 7}, 4, QStringLiteral("old"));
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(TWorldMapCoordinate(5, 5, 7)));
    ASSERT_TRUE(m_pDialog->isShown());
    // The marker already on the field is not offered for editing: its text and its symbol 4 must
    // not leak into the new one.
    EXPECT_EQ(itemProperty("text").toString(), QString());
    EXPECT_EQ(itemProperty("symbolID").toInt(), 0);
    // The controller is called as the page's OK button would call it, with text and symbol as
    // arguments; this both saves and closes.
    m_pDialog->onOkClicked(QStringLiteral("new"), 12);
    EXPECT_FALSE(m_pDialog->dialogItem());
    const auto pMarker = m_pMarkers->getMarker({5, 5, 7});
    EXPECT_EQ(pMarker->description, "new");
    EXPECT_EQ(pMarker->symbol, 12);
    EXPECT_EQ(pMarker->lastModified.toMSecsSinceEpoch(), 0) << "no highlight for the player's own marker";
}

TEST_F(EditMinimapMarkerDialog, editCancelAndRetarget)
{
    setMarker({5, 5, 7}, 4, QStringLiteral("first"));
    setMarker({6, 6, 7}, 9, QStringLiteral("second"));
    edit({5, 5, 7});
    EXPECT_EQ(itemProperty("text").toString(), "first");
    EXPECT_EQ(itemProperty("symbolID").toInt(), 4);
    m_pDialog->onCancelClicked();
    // Cancel must leave the storage as it was; the marker is looked up again rather than trusting
    // the copy given to the dialog.
    EXPECT_EQ(m_pMarkers->getMarker({5, 5, 7})->description, "first");

    edit({5, 5, 7});
    edit({6, 6, 7}); // while open: the dialog follows the second marker
    EXPECT_EQ(itemProperty("text").toString(), "second");
    EXPECT_EQ(itemProperty("symbolID").toInt(), 9);
    // The symbol is stored in eight bits, so 300 becomes 300 - 256 = 44. The save goes to the
    // marker chosen last, and the first one stays untouched.
    m_pDialog->onOkClicked(QStringLiteral("second, edited"), 300);
    EXPECT_EQ(m_pMarkers->getMarker({6, 6, 7})->description, "second, edited");
    EXPECT_EQ(m_pMarkers->getMarker({6, 6, 7})->symbol, 44);
    EXPECT_EQ(m_pMarkers->getMarker({5, 5, 7})->description, "first");
}

TEST_F(EditMinimapMarkerDialog, pageFieldsAndButtons)
{
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(TWorldMapCoordinate(7, 8, 7)));
    QQuickItem* pItem = m_pDialog->dialogItem();
    ASSERT_TRUE(pItem);
    EXPECT_EQ(pItem->width(), 285);
    // A real click on the symbol's cell, so the page itself has to turn the name's number 15 into
    // the chosen symbol.
    clickItem(findItem(pItem, QStringLiteral("symbol15")));
    EXPECT_EQ(itemProperty("symbolID").toInt(), 15);
    QQuickItem* pInput = findItem(pItem, QStringLiteral("descriptionInput"));
    ASSERT_TRUE(pInput);
    EXPECT_EQ(pInput->property("maximumLength").toInt(), 100);
    // Sets the input's text without typing; the confirm button must pick it up from there together
    // with the symbol.
    pInput->setProperty("text", QStringLiteral("Depot"));
    clickItem(findItem(pItem, QStringLiteral("confirmButton")));
    // Checked for null first, because the lines below read through the result.
    ASSERT_TRUE(m_pMarkers->getMarker({7, 8, 7}));
    EXPECT_EQ(m_pMarkers->getMarker({7, 8, 7})->description, "Depot");
    EXPECT_EQ(m_pMarkers->getMarker({7, 8, 7})->symbol, 15);
}

} // namespace
} // namespace orvan::gamewindow::test
