// The cyclopedia dialog with its map tab on the real pages: opening on the
// map from the open-cyclopedia action, centred on the player's field and
// naming the player's area; the map drawn from the small set's pictures at
// the scale set, in the colours the manifest lists for their cells, with the
// NPC icons in their painted colour on their fields; captions by zoom;
// selecting a sub-area by a click on its mask; the floor and zoom limits;
// clicks and drags; the compass rose; the creature pictures of a selection;
// the generated house at its entrance, its tooltip on two lines;
// the backlog; refused donations.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "support/characterconfiguration.h"
#include "support/logcapture.h"

#include "config/cyclopediamapconfiguration.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapgameactions.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/minimapmanager.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "cyclopediaui/areacaptioncontroller.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/cyclopediamapdialogcontroller.h"
#include "cyclopediaui/minimaprendererquickitem.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/movementintent.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "qmlservices/imageproviders.h"
#include "renderer/spriteresolver.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"
#include "sprites/spritesheetmanager.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"
#include "support/fakegamesession.h"
#include "support/generatedrendering.h"

#include <QAbstractAnimation>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace orvan::gamewindow::test {
namespace {

using input::EGameActionType;
using worldmap::TWorldMapCoordinate;

// The animations of this executable follow a clock that a test can hold and
// move by hand. It is installed before any window exists, so that it takes
// the place of the scene graph's own; unheld, it runs on real time.
class TTestAnimationClock : public QAnimationDriver
{
public:
    // The driver is one function-local static, so the environment that installs it and the holders
    // inside tests act on the same clock. It is constructed at the first call, which the
    // environment's SetUp makes before any test body runs.
    static TTestAnimationClock& instance()
    {
        static TTestAnimationClock clock;
        return clock;
    }
    // Freezes the time the animations see without a jump: just before the call elapsed() gives
    // m_Real plus m_Offset, just after it gives m_HeldAt plus m_Offset, and both are the same
    // reading. The 16 ms ticks go on, but they report an unchanged time, so nothing moves.
    void hold()
    {
        m_HeldAt = m_Real.elapsed();
        m_bHeld = true;
    }
    // While the clock is held, elapsed() is m_HeldAt + m_Offset, so raising the offset moves it by
    // exactly the given milliseconds: held at 400 with offset 0, advanceBy(125) makes it 525. The
    // call to advance() then lets the running animations take up the new time at once, without
    // waiting for a tick.
    void advanceBy(qint64 milliseconds)
    {
        // An animation started in this turn joins the timer in the next.
        QCoreApplication::processEvents();
        m_Offset += milliseconds;
        advance();
    }
    // Goes back to real time from the value last shown, so animations neither jump nor run
    // backwards. Held at 400 with offset 125 the clock shows 525; if the real timer has reached
    // 900, the offset becomes 125 + 400 - 900 = -375, and 900 - 375 is 525 again.
    void release()
    {
        m_Offset += m_HeldAt - m_Real.elapsed();
        m_bHeld = false;
    }
    // Both states share the offset; just the base differs, the frozen reading or the running
    // timer. Qt's animation timer reads its time here, so whatever changes a base or the offset
    // must keep this value from falling during a run.
    qint64 elapsed() const override { return (m_bHeld ? m_HeldAt : m_Real.elapsed()) + m_Offset; }

protected:
    // Qt calls this when animations begin to run. The three resets make each run count from 0,
    // also when the clock was held beforehand: m_bHeld stays as it is, and a held clock then
    // stands at 0 until advanceBy() moves it.
    void start() override
    {
        m_Real.start();
        m_Offset = 0;
        m_HeldAt = 0;
        // The base class call marks the driver as running, which is what isRunning() reports and
        // what the zoom test asserts to prove that the animations really follow this clock.
        QAnimationDriver::start();
        // Once this driver is installed, animations move just when advance() is called, so it
        // needs ticks of its own. 16 ms gives about 60 steps a second, and they arrive while
        // events are processed, as QTest::qWaitFor does.
        m_Ticks.start(16, Qt::PreciseTimer, this);
    }
    // The ticks end with the last animation, so an idle driver wakes nothing up. The offset is
    // left alone here because start() clears it for the next run.
    void stop() override
    {
        m_Ticks.stop();
        QAnimationDriver::stop();
    }
    // One tick of the driver's timer makes one step of the animations. A tick during a hold is
    // harmless: advance() reads the same elapsed() as before, and the animations stay where they
    // are.
    void timerEvent(QTimerEvent* pEvent) override
    {
        if (pEvent->timerId() == m_Ticks.timerId())
            advance();
    }

private:
    QElapsedTimer m_Real;
    QBasicTimer m_Ticks;
    // The reading of m_Real when hold() was called; it has a meaning only while m_bHeld is set.
    qint64 m_HeldAt = 0;
    // Milliseconds added to the base time: the sum of the steps made by hand and, after a release,
    // minus the real time that passed during the hold. It may therefore be negative.
    qint64 m_Offset = 0;
    bool m_bHeld = false;
};

// Installs the clock once for the whole executable: GoogleTest runs SetUp of a global environment
// before the first test and TearDown after the last, so no single fixture has to care about it.
class TAnimationClockEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { TTestAnimationClock::instance().install(); }
    void TearDown() override { TTestAnimationClock::instance().uninstall(); }
};

// Initialised before main, hence registered before the tests are run. GoogleTest takes ownership
// of the environment, which is why the new has no matching delete and the constant serves just to
// have something to initialise.
const ::testing::Environment* const AnimationClockEnvironment =
    ::testing::AddGlobalTestEnvironment(new TAnimationClockEnvironment);

// Holds the animation clock while it lives.
class THeldAnimationClock
{
public:
    // Hold and release are tied to a scope so that a test leaving early through a failed ASSERT
    // still gives the clock back. A clock left held would stop the animations of the tests that
    // follow in the same process.
    THeldAnimationClock() { TTestAnimationClock::instance().hold(); }
    ~THeldAnimationClock() { TTestAnimationClock::instance().release(); }
    void advance(qint64 milliseconds) { TTestAnimationClock::instance().advanceBy(milliseconds); }
    bool isRunning() const { return TTestAnimationClock::instance().isRunning(); }
};

// Static map data holding only the named areas, each (id, type, name).
std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>
staticMapDataOfAreas(std::initializer_list<std::tuple<int, protobuf::map::AREA_TYPE, const char*>> areas)
{
    // The areas take the long way through the serialised protobuf message, so the storage parses
    // them as it does a real map file. They keep the order of the list, and one id may occur twice
    // with different types, which the test of the stored selection uses.
    protobuf::map::Map map;
    for (const auto& [id, type, name] : areas) {
        auto* pArea = map.add_areas();
        pArea->set_area_id(std::uint32_t(id));
        pArea->set_area_type(type);
        pArea->set_name(name);
    }
    const std::string bytes = map.SerializeAsString();
    auto pStaticData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
        std::make_shared<minimap::TMinimapMarkerStorage>());
    // The length is given explicitly because serialised protobuf bytes may contain zeros; without
    // it QByteArray would stop at the first one and the storage would get a cut message.
    pStaticData->setStaticMapData(QByteArray(bytes.data(), int(bytes.size())));
    return pStaticData;
}

const QString smallSet = QStringLiteral(ORVAN_ASSETS_SMALL_DIR);
// The small set's map: sub-area 10 "Meadow" at (936, 936, 7), 64 x 64
// fields, in area 1 "Oakford Vale"; the map pictures cover (936, 936, 7)
// with 128 x 128 fields. The manifest's "cyclopedia_map" lists the cells of
// every picture and mask in fields.
const TWorldMapCoordinate playerField(1000, 1000, 7);

// One cell of a map picture or mask: its fields on the picture's floor.
struct TMapCell
{
    // World fields as left, top, width and height. QRect::contains counts left to left + width -
    // 1, so neighbouring cells share no field: a cell from 936 that is 8 wide ends at 943, and 944
    // belongs to the next.
    QRect fields;
    QRgb colour = 0;
    bool inside = false;
};

// Reads the cells of a picture or of a mask alike; an entry the manifest does not give falls back
// to its default, black for the colour and false for inside. An empty object, as the lookups
// return for something not listed, yields an empty vector, which the callers must check for.
std::vector<TMapCell> cellsOf(const QJsonObject& picture)
{
    std::vector<TMapCell> cells;
    for (const QJsonValue& value : picture.value(QLatin1String("cells")).toArray()) {
        const QJsonObject cell = value.toObject();
        const QJsonArray fields = cell.value(QLatin1String("fields")).toArray();
        cells.push_back({QRect(fields.at(0).toInt(), fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt()),
                         QColor(cell.value(QLatin1String("colour")).toString()).rgb(),
                         cell.value(QLatin1String("inside")).toBool()});
    }
    return cells;
}

// Returns the first cell holding the field, or null when none does. Just x and y are compared, so
// the caller has to ask for a field on the picture's own floor. The pointer leads into the given
// vector and lives no longer than its elements.
const TMapCell* cellAt(const std::vector<TMapCell>& cells, const TWorldMapCoordinate& field)
{
    for (const TMapCell& cell : cells)
        if (cell.fields.contains(field.getX(), field.getY()))
            return &cell;
    return nullptr;
}

// A client image as the graphics painter's manifest lists it: one cell's
// size and the colour of its first cell.
struct TPaintedImage
{
    QSize cell;
    QRgb colour = 0;
};

// Gives a default image when the manifest cannot be read or does not list the path. Its QSize is
// then invalid and isEmpty() is true, and that is how the caller tells a missing entry from a
// painted one.
TPaintedImage paintedImage(const QString& path)
{
    QFile file(QStringLiteral(ORVAN_GRAPHICS_MANIFEST_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& value :
         QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("strips")).toArray()) {
        const QJsonObject strip = value.toObject();
        if (strip.value(QLatin1String("path")).toString() == path)
            return {QSize(strip.value(QLatin1String("cellWidth")).toInt(),
                          strip.value(QLatin1String("cellHeight")).toInt()),
                    QColor(strip.value(QLatin1String("colours")).toArray().at(0).toString()).rgb()};
    }
    return {};
}

// Puts the dialog controller, a fake session and the small set's map data together without a
// server. Data reaches the map through m_pSession's storages and m_pStaticData, and what the
// dialog publishes collects in m_Published. A test first changes the session if it needs to, then
// calls openAtPlayer(), and after that may use renderer(), camera() and page().
class CyclopediaMap : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The map keeps its top-left corner when it grows: the page is made
        // at its final size.
        ASSERT_TRUE(resizeWindow(1000, 700));
        orvan::shared::registerImageProviders(*m_pEngine);
        // The type has to be known to Qt's meta-type system for a signal argument to travel inside
        // a QVariant; resolveSubAreaMasks() takes its requests out of a QSignalSpy in that way.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        m_pRendering = std::make_unique<orvan::test::TGeneratedRendering>(*m_pEngine, *m_pWindow);
        ASSERT_TRUE(m_pRendering->error().isEmpty()) << m_pRendering->error().toStdString();

        // The map pictures as the asset handler keeps them, under their names.
        auto pSheets = orvan::test::generatedSpritesheets();
        QFile manifestFile(QDir(smallSet).filePath(QStringLiteral("assets.json")));
        ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
        m_Manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
        // Each picture is stored under the name the manifest gives it, which is also its file name
        // below assets/. A sprite lookup by that name then finds the picture without any asset
        // download.
        for (const QJsonValue& name : m_Manifest.value(QLatin1String("map_pictures")).toArray())
            pSheets->storeSpritesheetData(name.toString(),
                                          std::make_shared<::shared::TReadOnlyMemoryBlob>(
                                              QDir(smallSet).filePath(QStringLiteral("assets/") + name.toString())));
        m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
            m_pWindow.get(), std::make_shared<sprites::TSpriteResolver>(pSheets, nullptr));
        // Context properties are set before the dialog controller is made, so that the pages can
        // look them up by name. The context does not own the objects: the fixture keeps them alive
        // and sets the names to null in TearDown before it lets them go.
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        m_pIcons = std::make_shared<sprites::TResourceSpritesManager>();
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("ResourceSpritesManager"), m_pIcons.get());

        m_pStaticData->setStaticMapData(
            ::shared::TLZMACompressedReadOnlyMemoryBlob(QDir(smallSet).filePath(QStringLiteral("assets/map.dat.lzma")))
                .getData());
        // Has to follow setStaticMapData(), since the requests answered in there concern the
        // sub-areas of the data just loaded.
        resolveSubAreaMasks();
        m_pMinimapManager = std::make_shared<minimap::TMinimapManager>(m_pStaticData);
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("MinimapManager"), m_pMinimapManager.get());

        m_pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        // The mouse tests depend on this table: a plain left click selects on the map, and a left
        // click with Shift walks.
        m_pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pMapper->selectControlScheme(input::EControlScheme::CLASSIC);
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, m_pMapper);
        // The router hands every published action back, as the client's does.
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) {
                             // The action is recorded before it is handled. Handling may publish
                             // further actions from inside this call, and this order keeps
                             // m_Published in the sequence of publication.
                             m_Published.push_back(pAction);
                             m_pDialog->handleGameAction(pAction);
                         });
        m_pSession->playerCreature = creatures::TCreature::create(1u);
        // The map centres on this creature's position when it is asked for the player, so
        // playerField is what the opening test, the compass rose and an empty map context come
        // back to.
        m_pSession->playerCreature->setPosition(playerField.getX(), playerField.getY(), playerField.getZ());
        m_pSession->cyclopediaMapStorage->setStaticData(m_pStaticData);
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->setMinimapStorages(m_pMarkers, m_pStaticData);
    }

    // Undoes SetUp from the users to the used: first the dialog with its items, then the names in
    // the root context, then the base fixture, and last the texture provider and the rendering.
    // Resetting the providers earlier would pull them away from items that may still draw with
    // them.
    void TearDown() override
    {
        m_pDialog.reset();
        // Objects released with deleteLater() wait for an event loop to return to, which does not
        // happen here. Sending the deferred deletes by hand destroys them while the engine and the
        // context objects still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("MinimapManager"), nullptr);
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("ResourceSpritesManager"), nullptr);
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), nullptr);
        TDialogTest::TearDown();
        m_pTextures.reset();
        m_pRendering.reset();
    }

    // The sub-area pictures are the masks: opaque where the sub-area is.
    void resolveSubAreaMasks()
    {
        // The spy must listen before the next line, because the storage publishes its requests
        // during that call. No dialog exists yet at this point of SetUp to pass them on, so this
        // helper plays the part of the sprite resolver itself.
        QSignalSpy published(m_pStaticData.get(), &cyclopedia::TCyclopediaMapStaticDataStorage::publishGameAction);
        m_pStaticData->onGameClientMainWindowInitialized();
        for (const QList<QVariant>& arguments : published) {
            const auto pRequest = arguments.at(0).value<std::shared_ptr<input::IGameAction>>();
            // The storage may publish other kinds of action as well; just the requests to resolve
            // a sprite have an answer here.
            const auto* pResolve = dynamic_cast<const input::TGameActionResolveSprite*>(pRequest.get());
            if (!pResolve)
                continue;
            // A cast to a reference throws std::bad_cast for an identifier of another kind, so an
            // unexpected request stops the test here and does not leave a sub-area without its
            // mask.
            const auto& identifier =
                dynamic_cast<const sprites::TAssetSpritesheetIdentifier&>(pResolve->getSpriteIdentifier());
            const QImage picture(QDir(smallSet).filePath(QStringLiteral("assets/") + identifier.m_SpritesheetID));
            // The answer gets its own copy of the identifier, since the one at hand belongs to the
            // request. The storage matches the picture to the sub-area by this identifier.
            m_pStaticData->handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
                identifier.clone(), std::make_shared<sprites::TSingleSprite>(picture)));
        }
    }

    // Opens the dialog through the same action the client uses; the first argument, 4, selects the
    // map tab, as the first test confirms. At the default scale of 0.0625 a field of 32 units is 2
    // pixels wide.
    void openAtPlayer(float scale = 0.0625f)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(4, 0, playerField, scale));
        ASSERT_TRUE(m_pDialog->dialogItem());
        ASSERT_TRUE(QTest::qWaitFor([this] { return mapController().rendererItem() != nullptr; }));
        // The page's layout gives the item its size some time after it is created. fieldAtCentre()
        // and projectedPixel() divide the width and height, so with a size of 0 they would measure
        // from the corner.
        ASSERT_TRUE(QTest::qWaitFor([this] { return renderer().width() > 0; }));
    }

    // May be used before the dialog is opened, since the controller exists from SetUp on. The
    // accessors below it dereference the renderer item or the dialog's item and need
    // openAtPlayer() first.
    TCyclopediaMapDialogController& mapController() const { return *m_pDialog->mapDialogController(); }
    qmlcomponents::TMinimapRendererQuickItem& renderer() const { return *mapController().rendererItem(); }
    renderer::TWorldMapCamera& camera() const { return *renderer().renderInfoStorage()->getCamera(); }
    QQuickItem* page() const { return findItem(m_pDialog->dialogItem(), QStringLiteral("cyclopediaMapPage")); }
    // Asks the camera itself for the field under the middle pixel, so the tests see where the view
    // really is and not where it was told to go.
    TWorldMapCoordinate fieldAtCentre() const
    {
        return camera().coordinateAtPoint(QPoint(int(renderer().width()) / 2, int(renderer().height()) / 2));
    }
    // The middle of a field in the renderer item's pixels.
    QPointF pixelOfField(const TWorldMapCoordinate& field) const
    {
        return QRectF(camera().mapAreaToViewRect(worldmap::TWorldMapCuboid(field, worldmap::TWorldMapExtent(1, 1, 1))))
            .center();
    }
    void setScale(float scale, const TWorldMapCoordinate& centre)
    {
        mapController().centerAtWorldMapCoordinate(centre, scale);
        // Waits for scale and centre together, as one may arrive before the other. The exact
        // comparison of floats is sound because the camera ends at the very value passed in;
        // 0.046875, for one, is 3/64 and has an exact binary form.
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera().getScaleFactor() == scale && fieldAtCentre() == centre; }));
    }
    // The middle of a field in the renderer item's pixels, from the
    // projection alone: 32 sub-field units a field, shifted one field a
    // floor, scaled, with the middle of the centred field at the middle of
    // the view.
    QPointF projectedPixel(const TWorldMapCoordinate& field, const TWorldMapCoordinate& centre, float scale) const
    {
        // Written out apart from the camera, so that an error in the camera's own matrix cannot
        // cancel itself out in the colour checks. At scale 0.25 the field right of the centred one
        // lies 32 * 0.25 = 8 pixels right of the middle. A view 401 pixels wide has its middle at
        // qRound(200.5) = 201.
        const QPoint middle(qRound(int(renderer().width()) * 0.5), qRound(int(renderer().height()) * 0.5));
        const auto projected = [](const TWorldMapCoordinate& c) {
            // Adding the floor to x and y shifts each floor by one field: (951, 951, 6) and (950,
            // 950, 7) both project to 32 * 957 + 16 = 30640 on each axis and cover each other on
            // the screen.
            return QPointF(32.0 * (c.getX() + c.getZ()) + 16, 32.0 * (c.getY() + c.getZ()) + 16);
        };
        return QPointF(middle) + (projected(field) - projected(centre)) * double(scale);
    }
    QJsonObject cyclopediaMap() const { return m_Manifest.value(QLatin1String("cyclopedia_map")).toObject(); }
    // Compares the scale exactly. That works for the scales used, 0.25 and 0.5, which are the same
    // number as float, as double and in the JSON; a scale like 0.1f widened to double would match
    // no entry. Without a match the object is empty, and so are its cells.
    QJsonObject mapPicture(const QString& kind, double scale) const
    {
        for (const QJsonValue& picture : cyclopediaMap().value(QLatin1String("pictures")).toArray())
            if (picture[QLatin1String("kind")].toString() == kind &&
                picture[QLatin1String("scale")].toDouble() == scale)
                return picture.toObject();
        return {};
    }
    // The manifest's NPCs: name and field.
    std::vector<std::pair<QString, TWorldMapCoordinate>> npcs() const
    {
        // Each field is listed as x, y and floor. The result keeps the manifest's order and is
        // empty when it names no NPC, so the test checks the count before it loops over them.
        std::vector<std::pair<QString, TWorldMapCoordinate>> found;
        for (const QJsonValue& value : cyclopediaMap().value(QLatin1String("npcs")).toArray()) {
            const QJsonArray field = value[QLatin1String("field")].toArray();
            found.emplace_back(value[QLatin1String("name")].toString(),
                               TWorldMapCoordinate(field.at(0).toInt(), field.at(1).toInt(), field.at(2).toInt()));
        }
        return found;
    }
    QJsonObject subAreaMask(int subAreaId) const
    {
        for (const QJsonValue& mask : cyclopediaMap().value(QLatin1String("masks")).toArray())
            if (mask[QLatin1String("subarea")].toInt() == subAreaId)
                return mask.toObject();
        return {};
    }
    // Whether the window shows the colour at a pixel of the renderer item.
    bool showsColourAt(const QPointF& pixel, QRgb colour, QString& seen)
    {
        // The scene point doubles as the pixel position in the grabbed image, which presumes one
        // image pixel per scene unit. It is worked out once, before the wait, so the view must
        // already stand still.
        const QPoint scenePoint = renderer().mapToScene(pixel).toPoint();
        // Drawing lags behind the camera, so the window is grabbed again and again until the
        // colour is right or the wait runs out. The last colour found stays in seen for the
        // failure message; it remains empty if the point lay outside each grab.
        return QTest::qWaitFor([&] {
            const QImage grab = m_pWindow->grabWindow();
            if (!grab.valid(scenePoint))
                return false;
            seen = QColor(grab.pixel(scenePoint)).name();
            // Both sides get full alpha before they are compared, so just red, green and blue
            // decide.
            return (grab.pixel(scenePoint) | 0xff000000u) == (colour | 0xff000000u);
        });
    }

    std::unique_ptr<orvan::test::TGeneratedRendering> m_pRendering;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pIcons;
    QJsonObject m_Manifest;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // Built from m_pMarkers, which must therefore stay declared above it, as members are
    // initialised in the order of their declaration.
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    std::shared_ptr<minimap::TMinimapManager> m_pMinimapManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    // The protocol handler works on the same map storage the session offers. A server message
    // given to the handler thus changes what the map reads, and the tests use that to unlock areas
    // and to report viewpoints. Player data and the character configuration are missing until a
    // test adds them.
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = [] {
        auto pSession = std::make_shared<testsupport::TFakeGameSession>();
        pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
        pSession->cyclopediaProtocolMessageHandler =
            std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(pSession->cyclopediaMapStorage);
        return pSession;
    }();
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(CyclopediaMap, opensOnThePlayersFieldAndNamesTheArea)
{
    // The player's area is set while no page exists yet: the controller has to report the change
    // at once and still have the name ready when the page is made later.
    QSignalSpy areaChanged(&mapController(), &TCyclopediaMapDialogController::currentPlayerAreaChanged);
    m_pSession->cyclopediaMapStorage->setPlayerArea(1);
    EXPECT_EQ(areaChanged.count(), 1);
    openAtPlayer();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Map);
    // The balances are asked for in this order before the page shows.
    std::vector<qint32> balances;
    for (const auto& pAction : m_Published)
        if (const auto* p = dynamic_cast<const input::TGameActionRequestResourceBalance*>(pAction.get()))
            balances.push_back(p->getValue());
    // Comparing whole vectors makes the order count, and a request sent twice or left out fails as
    // well.
    EXPECT_EQ(balances, (std::vector<qint32>{30, 0, 1}));
    // The centre is applied after the item has its size, so it is waited for; the scale checked
    // next belongs to the same opening action.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fieldAtCentre() == playerField; }))
        << fieldAtCentre().getX() << "," << fieldAtCentre().getY();
    EXPECT_FLOAT_EQ(camera().getScaleFactor(), 0.0625f);
    QQuickItem* pName = findItem(page(), QStringLiteral("playerAreaName"));
    ASSERT_TRUE(pName);
    EXPECT_TRUE(pName->isVisible());
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Oakford Vale"));
    EXPECT_EQ(mapController().currentPlayerAreaName(), QStringLiteral("Oakford Vale"));

    // Closing through the action empties the backlog and the dialog.
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::CloseCyclopedia));
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::NoTabInitialState);
    EXPECT_FALSE(m_pDialog->dialogItem());
    // A selector of no tab opens nothing.
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(8, 12));
    EXPECT_FALSE(m_pDialog->dialogItem());
}

TEST_F(CyclopediaMap, drawsTheMapPicturesAtTheScaleSet)
{
    openAtPlayer();
    // Centred on a corner of four cells of the picture of each level, away
    // from the player's icon and the captions: the four fields around it
    // show the colours of their own cells, so the picture of the scale is
    // drawn where the projection puts its fields.
    for (const auto& [scale, centre] :
         {std::pair{0.25f, TWorldMapCoordinate(1032, 968, 7)}, std::pair{0.5f, TWorldMapCoordinate(1016, 952, 7)}}) {
        // The cells come from the picture listed for exactly this scale. Were the picture of
        // another level stretched into place, its cells would have other borders or colours, and
        // the fields around the corner would not match.
        const std::vector<TMapCell> cells = cellsOf(mapPicture(QStringLiteral("satellite"), double(scale)));
        ASSERT_FALSE(cells.empty()) << scale;
        setScale(scale, centre);
        // Collects the four expected colours so that the check after the loop can prove them
        // different. If two cells shared a colour, a picture shifted by a field could still pass.
        std::set<QRgb> colours;
        for (const QPoint& offset : {QPoint(-1, -1), QPoint(0, -1), QPoint(-1, 0), QPoint(0, 0)}) {
            // Around the corner (1032, 968) these are the fields 1031 and 1032 across and 967 and
            // 968 down. At scale 0.25 the field (1031, 967) is looked for 8 pixels left of and
            // above the middle, and at 0.5 its counterpart is 16 pixels away.
            const TWorldMapCoordinate field(centre.getX() + offset.x(), centre.getY() + offset.y(), 7);
            const TMapCell* pCell = cellAt(cells, field);
            ASSERT_TRUE(pCell) << scale << ": " << field.getX() << "," << field.getY();
            colours.insert(pCell->colour);
            QString seen;
            EXPECT_TRUE(showsColourAt(projectedPixel(field, centre, scale), pCell->colour, seen))
                << scale << ": field " << field.getX() << "," << field.getY() << " expected "
                << QColor(pCell->colour).name().toStdString() << " saw " << seen.toStdString();
        }
        EXPECT_EQ(colours.size(), 4u) << "the fields lie in four cells of their own colours";
    }
}

TEST_F(CyclopediaMap, drawsTheNpcIconsOnTheirFieldsAtTheScaleSet)
{
    // NPC icons show once the player turns them on, in areas past the first
    // explore grade.
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // The choice of shown kinds is kept in the character's configuration, which lives in a
    // temporary directory here, so a run neither finds nor leaves settings of another one.
    m_pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    // SetUp gave the session to the dialog before it had a configuration manager; handing it over
    // again makes the controllers pick up the new one.
    m_pDialog->setGameSession(m_pSession);
    protobuf::protocol::GameserverMessageCyclopediaMapData unlock;
    auto* pArea = unlock.mutable_area_unlock()->add_unlocked_areas();
    pArea->set_area_id(1);
    pArea->set_explore_grade(protobuf::protocol::EXPLORE_GRADE_ONE);
    // Sent through the protocol handler and not set in the storage directly, so the path of a real
    // unlock is covered up to the icons.
    m_pSession->cyclopediaProtocolMessageHandler->handleCyclopediaMapMessage(unlock);
    openAtPlayer();
    QQuickItem* pShowNpcs = findItem(page(), QStringLiteral("show_npc"));
    ASSERT_TRUE(pShowNpcs);
    clickItem(pShowNpcs);
    ASSERT_TRUE(QTest::qWaitFor([this] { return renderer().showNPCMarkers(); }));

    const TPaintedImage icon = paintedImage(QStringLiteral(":/images/icon-map-npc.png"));
    ASSERT_FALSE(icon.cell.isEmpty()) << "the painter's manifest lists no NPC icon";
    const auto people = npcs();
    // Guards the loops below, which would check nothing if the manifest listed no people.
    ASSERT_EQ(people.size(), 2u);
    for (const float scale : {0.25f, 0.5f}) {
        for (const auto& [name, field] : people) {
            // The view centred a few fields off the NPC, so that his icon
            // lies where only the projection puts it.
            const TWorldMapCoordinate centre(field.getX() + 3, field.getY() + 2, field.getZ());
            // With the centre three fields right and two down, the NPC's field lies 24 pixels left
            // and 16 up from the middle at scale 0.25, and 48 and 32 pixels at 0.5.
            setScale(scale, centre);
            // The icon keeps its painted size at every scale, centred on the
            // middle of the NPC's field.
            const QPointF middle = projectedPixel(field, centre, scale);
            // Halves with integer division and then truncates, so an odd size has one definite
            // place: an icon 9 pixels wide around a middle of 100 would cover 96 to 104.
            const QRect drawn(int(std::trunc(middle.x() - icon.cell.width() / 2)),
                              int(std::trunc(middle.y() - icon.cell.height() / 2)), icon.cell.width(),
                              icon.cell.height());
            struct TProbe
            {
                QPoint pixel;
                bool onIcon;
            };
            const QPoint c = drawn.center();
            // The centre and the points one pixel inside each corner must show the icon's colour,
            // and the points two pixels beyond each edge must not. For an icon filled with one
            // colour this lets a shift of one pixel pass, while a shift of two, or an icon that
            // scales with the map, fails.
            const std::vector<TProbe> probes = {{c, true},
                                                {drawn.topLeft() + QPoint(1, 1), true},
                                                {drawn.topRight() + QPoint(-1, 1), true},
                                                {drawn.bottomLeft() + QPoint(1, -1), true},
                                                {drawn.bottomRight() + QPoint(-1, -1), true},
                                                {QPoint(drawn.left() - 2, c.y()), false},
                                                {QPoint(drawn.right() + 2, c.y()), false},
                                                {QPoint(c.x(), drawn.top() - 2), false},
                                                {QPoint(c.x(), drawn.bottom() + 2), false}};
            // Reads the pixel without a bounds check, so callers ask grab.valid() first, as
            // matches() and the failure message below do.
            const auto shownAt = [&](const QImage& grab, const TProbe& probe) {
                return grab.pixel(renderer().mapToScene(QPointF(probe.pixel)).toPoint()) | 0xff000000u;
            };
            const auto matches = [&](const QImage& grab, const TProbe& probe) {
                const QPoint scenePoint = renderer().mapToScene(QPointF(probe.pixel)).toPoint();
                return grab.valid(scenePoint) && (shownAt(grab, probe) == (icon.colour | 0xff000000u)) == probe.onIcon;
            };
            // Kept outside the wait so that the messages below describe the same picture that was
            // judged last.
            QImage grab;
            const bool shown = QTest::qWaitFor([&] {
                grab = m_pWindow->grabWindow();
                return std::all_of(probes.begin(), probes.end(),
                                   [&](const TProbe& probe) { return matches(grab, probe); });
            });
            if (shown)
                continue;
            // Reached just when the wait ran out. The last grab is saved to the working directory,
            // and then each probe is checked on its own, so that the log names the pixels that are
            // wrong and their colours.
            const QString saved = QDir::current().filePath(
                QStringLiteral("cyclopediamap-npc-%1-%2.png").arg(name, QString::number(double(scale))));
            grab.save(saved);
            for (const TProbe& probe : probes)
                EXPECT_TRUE(matches(grab, probe))
                    << "scale " << scale << ", " << name.toStdString() << " at " << field.getX() << "," << field.getY()
                    << ": pixel (" << probe.pixel.x() << ", " << probe.pixel.y() << ") expected "
                    << (probe.onIcon ? "" : "anything but ") << QColor(icon.colour).name().toStdString() << ", found "
                    << (grab.valid(renderer().mapToScene(QPointF(probe.pixel)).toPoint())
                            ? QColor(shownAt(grab, probe)).name().toStdString()
                            : std::string("nothing (outside the grab)"))
                    << "; the grab is " << saved.toStdString();
        }
    }
}

TEST_F(CyclopediaMap, captionsFollowTheZoom)
{
    openAtPlayer();
    // Collects which kinds of caption exist at the moment. Kind 0 is a sub-area and kind 1 an
    // area, as the clicks in the selection test further down show.
    const auto captionKinds = [this] {
        std::set<int> kinds;
        for (const auto& entry : renderer().captions())
            kinds.insert(entry.second->m_AreaData.kind);
        return kinds;
    };
    setScale(0.0625f, playerField);
    // The whole set is compared, so a leftover caption of the other kind fails too: at 1/16 there
    // must be just sub-areas, at 1/32 just areas.
    ASSERT_TRUE(QTest::qWaitFor([&] { return captionKinds() == std::set<int>{0}; }));
    setScale(0.03125f, playerField);
    ASSERT_TRUE(QTest::qWaitFor([&] { return captionKinds() == std::set<int>{1}; }));
    // Half way: areas fading out, sub-areas fading in, both at half strength.
    setScale(0.046875f, playerField);
    ASSERT_TRUE(QTest::qWaitFor([&] { return captionKinds() == std::set<int>{0, 1}; }));
    // 0.046875 is the middle between 0.03125 and 0.0625, so a fade that runs evenly between the
    // two scales gives either kind an opacity of 0.5.
    for (const auto& entry : renderer().captions())
        EXPECT_FLOAT_EQ(entry.second->m_Opacity, 0.5f) << entry.first;
    setScale(0.03125f, playerField);
    ASSERT_TRUE(QTest::qWaitFor([&] { return captionKinds() == std::set<int>{1}; }));
    for (const auto& entry : renderer().captions())
        EXPECT_FLOAT_EQ(entry.second->m_Opacity, 1.0f) << entry.first;
    // Captions become items once their incubation is done.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const auto& entry : renderer().captions())
            if (!entry.second->item())
                return false;
        // A loop over no captions would find none without an item and report success; this makes
        // the wait hold out for at least one.
        return !renderer().captions().empty();
    }));

    // An area caption's click selects its area in the dialog.
    const auto& pCaption = renderer().captions().begin()->second;
    // At this zoom just areas have captions, so the first entry of the map will do for the click;
    // the check keeps that assumption visible.
    ASSERT_TRUE(pCaption->m_AreaData.isArea());
    // Calls the method by its name through the meta-object, as the caption's QML does, so no mouse
    // position has to be hit.
    ASSERT_TRUE(QMetaObject::invokeMethod(pCaption.get(), "onClicked"));
    QObject* pSelected = mapController().selectedItem();
    ASSERT_TRUE(pSelected);
    EXPECT_FALSE(qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(pSelected));
    EXPECT_EQ(pSelected->property("areaID").toInt(), int(pCaption->m_AreaData.id));
}

TEST_F(CyclopediaMap, aClickOnAMaskedFieldSelectsItsSubArea)
{
    openAtPlayer();
    // A field of a black cell of Meadow's mask, inside its picture's box,
    // selects nothing; a field of a white cell selects Meadow.
    const std::vector<TMapCell> mask = cellsOf(subAreaMask(10));
    // Any cell marked as not inside will do, since its field still lies within the box of the mask
    // picture. An empty mask ends at mask.end() too, so missing data fails in the next line.
    const auto outside = std::find_if(mask.begin(), mask.end(), [](const TMapCell& cell) { return !cell.inside; });
    ASSERT_NE(outside, mask.end());
    const TWorldMapCoordinate onBlack(outside->fields.center().x(), outside->fields.center().y(), 7);
    const TWorldMapCoordinate inMeadow(950, 950, 7);
    // Makes sure the data still has (950, 950) on the white part of the mask; otherwise the second
    // click would test something else.
    ASSERT_TRUE(cellAt(mask, inMeadow) && cellAt(mask, inMeadow)->inside);
    setScale(0.5f, TWorldMapCoordinate(960, 944, 7));
    QQuickItem* pMouse = findItem(page(), QStringLiteral("mapMouseArea"));
    ASSERT_TRUE(pMouse);
    // Counts the selections of both clicks. Should the first one select something late, after the
    // immediate check below it, the final count would be 2 and not 1.
    QSignalSpy selected(&mapController(), &TCyclopediaMapDialogController::selectedItemChanged);
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier,
                      renderer().mapToScene(pixelOfField(onBlack)).toPoint());
    EXPECT_FALSE(mapController().selectedItem());
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier,
                      renderer().mapToScene(pixelOfField(inMeadow)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([this] { return mapController().selectedItem() != nullptr; }));
    EXPECT_EQ(selected.count(), 1) << "the click on the black cell selected nothing";
    auto* pSubArea = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(mapController().selectedItem());
    ASSERT_TRUE(pSubArea);
    EXPECT_EQ(pSubArea->subAreaID(), 10);
    EXPECT_EQ(pSubArea->subAreaName(), QStringLiteral("Meadow"));
    EXPECT_EQ(pSubArea->areaName(), QStringLiteral("Oakford Vale"));
    // Not explored: no viewpoints to count.
    EXPECT_EQ(pSubArea->viewpointsCount(), 0);
    // The renderer highlights the clicked areas from this set, so it must hold Meadow and nothing
    // from the first click.
    EXPECT_EQ(renderer().renderInfoStorage()->getClickedAreaIds(), std::set<std::uint16_t>{10});
}

// What a pixel offers: the sub-area under a field of the surface floors (looked
// up on the surface) before the field's actions, the first marker's actions in
// place of the field's, and walks on the player's floor while the view shows a
// floor above it.
TEST_F(CyclopediaMap, aPixelOffersItsSelectionsThenTheActionsOfTheFirstMarkerOrTheField)
{
    openAtPlayer();
    // The middle of a field itself (a one-field area's view rectangle reaches
    // one floor further, so one field further down and right).
    const auto pixelOf = [this](const TWorldMapCoordinate& field) {
        // Maps the middle of the field, in units of 32 a field, with the camera's own matrix:
        // (950, 950, 7) has its middle at 30640 on both axes before scaling.
        return camera().getScaledViewMatrix().map(
            QPointF(32.0 * (field.getX() + field.getZ()) + 16, 32.0 * (field.getY() + field.getZ()) + 16));
    };
    const TWorldMapCoordinate inMeadow(950, 950, 7);
    setScale(0.5f, TWorldMapCoordinate(960, 944, 7));
    // Lists the types in the order the controller offers them, which matters because the first
    // action is the one that leads.
    const auto typesAt = [this, &pixelOf](const TWorldMapCoordinate& field) {
        const QPointF pixel = pixelOf(field);
        std::vector<qint32> types;
        for (const auto& pAction : mapController().gameActionsAtPixel(int(pixel.x()), int(pixel.y())))
            types.push_back(pAction->type());
        return types;
    };
    // The leading 275 is the selection of the sub-area and is missing from the underground list
    // below. Then come the four actions of the field. The closing 86 stands where there is no
    // marker; 87 and 89 take its place at the end of this test.
    EXPECT_EQ(typesAt(inMeadow), (std::vector<qint32>{275, 41, 194, 24, 2, 86}));
    EXPECT_EQ(mapController().referenceFloor(), 7);

    // One floor up, the view's fields lie one field up and left of the surface ones.
    QQuickItem* pPage = page();
    pPage->forceActiveFocus();
    QTest::keyClick(m_pWindow.get(), Qt::Key_PageUp);
    ASSERT_TRUE(QTest::qWaitFor([this] { return camera().getTopLeftSubfieldCoordinate().getZ() == 6; }));
    // On floor 6 this field projects to the same place as (950, 950, 7), since 951 + 6 = 950 + 7.
    // The sub-area is looked up on the surface field shown there.
    const TWorldMapCoordinate above(951, 951, 6);
    EXPECT_EQ(typesAt(above).front(), 275) << "the surface field (950, 950, 7) is in Meadow";
    EXPECT_EQ(mapController().referenceFloor(), 7) << "the player's floor";
    const QPointF abovePixel = pixelOf(above);
    // Pins down that the pixel belongs to the field on floor 6, so that the walk's target checked
    // next, on floor 7, can come just from the change to the player's floor.
    ASSERT_EQ(mapController().fieldAtPixel(int(abovePixel.x()), int(abovePixel.y())), above);
    for (const auto& pAction : mapController().gameActionsAtPixel(int(abovePixel.x()), int(abovePixel.y())))
        if (const auto* pWalk = dynamic_cast<const input::TGameActionPlayerMovementIntent*>(pAction.get()))
            EXPECT_EQ(std::dynamic_pointer_cast<const input::TMovementIntentTargetCoordinate>(pWalk->getIntent())
                          ->getTarget(),
                      TWorldMapCoordinate(950, 950, 7));

    // Underground no sub-area is looked for, and the view's floor is the reference.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m_pWindow.get(), Qt::Key_PageDown);
    ASSERT_TRUE(QTest::qWaitFor([this] { return camera().getTopLeftSubfieldCoordinate().getZ() == 9; }));
    // 948 + 9 is 957 again, so this is the pixel from before. What differs is the floor alone, and
    // with it the selection of the sub-area goes away.
    EXPECT_EQ(typesAt(TWorldMapCoordinate(948, 948, 9)), (std::vector<qint32>{41, 194, 24, 2, 86}));
    EXPECT_EQ(mapController().referenceFloor(), 9);
    QTest::keyClick(m_pWindow.get(), Qt::Key_PageUp);
    QTest::keyClick(m_pWindow.get(), Qt::Key_PageUp);
    ASSERT_TRUE(QTest::qWaitFor([this] { return camera().getTopLeftSubfieldCoordinate().getZ() == 7; }));

    // Two markers whose icons both cover a field: the first one listed there
    // gives the actions, edit and delete after the field's four.
    renderer().renderInfoStorage()->setMinimapMarkersFilter(QVector<bool>(20, true).toList());
    // At 1/16 a field is 2 pixels wide, much less than a marker's icon, so the icons of two
    // neighbouring fields overlap and both markers are found at (950, 950, 7).
    setScale(1.0f / 16, inMeadow);
    m_pMarkers->setMarker({TWorldMapCoordinate(950, 950, 7), 1, QStringLiteral("west"), QDateTime()});
    m_pMarkers->setMarker({TWorldMapCoordinate(951, 950, 7), 2, QStringLiteral("east"), QDateTime()});
    // The storage's order decides which marker counts as the first, so the test reads it from
    // there and does not assume that it is the one set first.
    TWorldMapCoordinate firstListed;
    int markersThere = 0;
    for (const auto& info : renderer().renderInfoStorage()->getRenderInfosAt(inMeadow))
        if (std::holds_alternative<worldmap::TMinimapMarkerWorldMapAreaData>(info.second) && markersThere++ == 0)
            firstListed = info.first.highestTopLeftCoordinate;
    ASSERT_EQ(markersThere, 2);
    const QPointF pixel = pixelOf(inMeadow);
    ASSERT_EQ(mapController().fieldAtPixel(int(pixel.x()), int(pixel.y())), inMeadow);
    const auto actions = mapController().gameActionsAtPixel(int(pixel.x()), int(pixel.y()));
    std::vector<qint32> types;
    for (const auto& pAction : actions) {
        types.push_back(pAction->type());
        // The edit action carries the whole marker; its coordinate tells which of the two
        // overlapping ones was chosen.
        if (const auto* pEdit = dynamic_cast<const input::TGameActionShowDialogEditMinimapMarker*>(pAction.get()))
            EXPECT_EQ(pEdit->getMarker().coordinate, firstListed);
    }
    EXPECT_EQ(types, (std::vector<qint32>{275, 41, 194, 24, 2, 87, 89}));
}

TEST_F(CyclopediaMap, floorsZoomAndTheDragThreshold)
{
    openAtPlayer();
    QQuickItem* pPage = page();
    // Key events go to the item with the active focus, so without this the zoom and floor keys
    // below would not reach the page.
    pPage->forceActiveFocus();
    // A step glides into its scale over 250 ms; quick steps add up.
    const QObject* pAnimation = pPage->findChild<QObject*>(QStringLiteral("scaleAnimation"));
    ASSERT_NE(pAnimation, nullptr);
    {
        // The test's clock drives the glide, so it is seen half done however loaded the machine is.
        THeldAnimationClock clock;
        // The scale is 0.0625 here, and one step doubles it. The first press therefore glides
        // towards 0.125, and half way through its 250 ms the scale must lie strictly between the
        // two.
        const float start = camera().getScaleFactor();
        QTest::keyClick(m_pWindow.get(), Qt::Key_End);
        EXPECT_TRUE(pAnimation->property("running").toBool());
        EXPECT_EQ(pAnimation->property("duration").toInt(), 250);
        clock.advance(125);
        ASSERT_TRUE(clock.isRunning()) << "the animations do not follow the test's clock";
        EXPECT_GT(camera().getScaleFactor(), start) << "the step did not start";
        EXPECT_LT(camera().getScaleFactor(), 0.125f) << "the step jumped";
        // The second press comes while the first glide is still under way. It doubles the target
        // of 0.125, not the scale reached so far, and so ends at exactly 0.25.
        QTest::keyClick(m_pWindow.get(), Qt::Key_End);
        EXPECT_FLOAT_EQ(pPage->property("targetScaleFactor").toFloat(), 0.25f);
        // Counts the milliseconds of the test's clock, not real ones. The limit of 1000 ends the
        // loop if the animation does not finish.
        int elapsed = 0;
        while (pAnimation->property("running").toBool() && elapsed < 1000) {
            clock.advance(10);
            elapsed += 10;
        }
        // The second press starts a glide of its own from the scale reached, so about 25 rounds of
        // 10 ms remain. The range leaves room for the last round and would catch both a jump and a
        // sum of the two durations.
        EXPECT_GE(elapsed, 200) << "the second step glides too";
        EXPECT_LE(elapsed, 260);
        EXPECT_FLOAT_EQ(camera().getScaleFactor(), 0.25f);
    }
    // One press gets from 0.25 to the upper limit of 0.5, and the other nine must change nothing.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(m_pWindow.get(), Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pAnimation->property("running").toBool(); }));
    EXPECT_FLOAT_EQ(camera().getScaleFactor(), 0.5f);
    // Five halvings lead from 0.5 down to 1/64; the remaining seven presses prove that the lower
    // limit holds.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(m_pWindow.get(), Qt::Key_Home);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pAnimation->property("running").toBool(); }));
    EXPECT_FLOAT_EQ(camera().getScaleFactor(), 1.0f / 64);
    // From floor 7 eight steps reach 15, the lowest; the surplus presses must not go past it. The
    // way up to floor 0 is tried likewise.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(m_pWindow.get(), Qt::Key_PageDown);
    EXPECT_EQ(pPage->property("baseLayer").toInt(), 15);
    EXPECT_EQ(camera().getTopLeftSubfieldCoordinate().getZ(), 15);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(m_pWindow.get(), Qt::Key_PageUp);
    EXPECT_EQ(pPage->property("baseLayer").toInt(), 0);
    // Underground the local minimap pictures are shown.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(m_pWindow.get(), Qt::Key_PageDown);
    // Eight steps down from floor 0 give floor 8, the first one under the surface. One step back
    // up must restore the satellite view without a choice by the player.
    EXPECT_EQ(renderer().tileType(), qmlcomponents::TMinimapRendererQuickItem::LocalMinimap);
    QTest::keyClick(m_pWindow.get(), Qt::Key_PageUp);
    EXPECT_EQ(renderer().tileType(), qmlcomponents::TMinimapRendererQuickItem::Satellite);
    // A tile type outside the three is refused, and the renderer says so.
    {
        QStringList logged;
        {
            // The capture lasts just for this inner scope, so the message counted belongs to the
            // one write below. The texts are copied to logged before the capture ends.
            const orvan::testsupport::TLogCapture log;
            renderer().setProperty("tileType", 3);
            logged = log.messagesOf(QStringLiteral("orvan.gamewindow.minimaprenderer"));
        }
        EXPECT_EQ(renderer().tileType(), qmlcomponents::TMinimapRendererQuickItem::Satellite);
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().startsWith(QStringLiteral("Refused the unknown map tile type 3")))
            << logged.first().toStdString();
    }

    // A right click opens nothing but the menu; count what the moves do.
    const QPoint start = renderer().mapToScene(QPointF(200, 200)).toPoint();
    // Makes one press, move and release with Shift held, which the classic table maps to walking,
    // and returns whether a walk was published and whether the view moved. Clearing the record
    // first keeps the calls apart.
    const auto pressMoveRelease = [&](int dx) {
        m_Published.clear();
        const QPoint before = camera().getReferencePoint();
        static_cast<void>(before);
        const auto topLeft = camera().getTopLeftSubfieldCoordinate();
        QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::ShiftModifier, start);
        QTest::mouseMove(m_pWindow.get(), start + QPoint(dx, 0));
        QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::ShiftModifier, start + QPoint(dx, 0));
        // The mouse moves sideways, so comparing x is enough. At the present scale of 1/64 a field
        // is half a pixel wide, and a drag of 4 pixels shifts the view by 8 fields.
        const bool moved = camera().getTopLeftSubfieldCoordinate().getX() != topLeft.getX();
        bool walked = false;
        for (const auto& pAction : m_Published)
            walked |= pAction->hasType(EGameActionType::PlayerMovementIntent);
        return std::pair{walked, moved};
    };
    // The two cases sit on either side of the threshold, and in both exactly one thing happens: a
    // click walks and leaves the view alone, a drag moves the view and must not walk.
    EXPECT_EQ(pressMoveRelease(3), (std::pair{true, false})) << "a 3-pixel move is a click";
    EXPECT_EQ(pressMoveRelease(4), (std::pair{false, true})) << "a 4-pixel move drags";

    // Escape closes the dialog.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->dialogItem());
}

// The view buttons work only on and above the surface, the level separator only above it; the floor
// slider spans floors 0 to 15 from left to right. (A mouse area's own "enabled", not the item's.)
TEST_F(CyclopediaMap, theViewButtonsAndSlidersFollowTheFloor)
{
    // The chosen view is the character's.
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    m_pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    m_pDialog->setGameSession(m_pSession);
    openAtPlayer();
    QQuickItem* pPage = page();
    const auto mouseAreaOf = [&](const QString& name) -> QQuickItem* {
        QQuickItem* pItem = findItem(pPage, name);
        if (!pItem)
            return nullptr;
        // Looks among the direct children for the mouse area by the start of its class name,
        // because the QML engine may append a suffix of its own to the class of an item declared
        // in QML. Null means none was found, which the ASSERT below catches.
        for (QQuickItem* pChild : pItem->childItems())
            if (QByteArray(pChild->metaObject()->className()).startsWith("QQuickMouseArea"))
                return pChild;
        return nullptr;
    };
    QQuickItem* pSurface =
        mouseAreaOf(QStringLiteral("view_%1").arg(qmlcomponents::TMinimapRendererQuickItem::Satellite));
    QQuickItem* pMap = mouseAreaOf(QStringLiteral("view_%1").arg(qmlcomponents::TMinimapRendererQuickItem::Minimap));
    QQuickItem* pSeparator = mouseAreaOf(QStringLiteral("levelSeparatorSlider"));
    QQuickItem* pFloor = mouseAreaOf(QStringLiteral("floorSlider"));
    ASSERT_TRUE(pSurface && pMap && pSeparator && pFloor);

    struct Case
    {
        int floor;
        bool views, separator;
    };
    // Floor 7 is the surface. The cases take one floor above it, the surface itself, the first
    // floor below and the lowest one, so both borders of the rule are covered.
    for (const Case& c : {Case{6, true, true}, Case{7, true, false}, Case{8, false, false}, Case{15, false, false}}) {
        pPage->setProperty("baseLayer", c.floor);
        EXPECT_EQ(pSurface->property("enabled").toBool(), c.views) << "floor " << c.floor;
        EXPECT_EQ(pMap->property("enabled").toBool(), c.views) << "floor " << c.floor;
        EXPECT_EQ(pSeparator->property("enabled").toBool(), c.separator) << "floor " << c.floor;
    }

    // The view buttons write the renderer's chosen view, which the
    // character's configuration keeps.
    pPage->setProperty("baseLayer", 7);
    // Floor 7 was set again just before, since underground the renderer shows the local minimap
    // whatever the player chose, and tileType could not follow the choice.
    QQuickItem* pRenderer = findItem(pPage, QStringLiteral("minimapRenderer"));
    ASSERT_TRUE(pRenderer);
    using TRenderer = qmlcomponents::TMinimapRendererQuickItem;
    // The pointer is a plain QQuickItem here, so the signal is named as a string and looked up at
    // run time; the typed form would need the renderer's class.
    QSignalSpy viewChanged(pRenderer, SIGNAL(propertyChanged()));
    // The list alternates so that each write differs from the one before it. Writing the same view
    // twice could rightly report no change and would spoil the count.
    for (const int view : {int(TRenderer::Minimap), int(TRenderer::Satellite), int(TRenderer::Minimap)}) {
        // As a view button's click does: choose, then show the choice.
        ASSERT_TRUE(pRenderer->setProperty("userSelectedTileType", view));
        QMetaObject::invokeMethod(pPage, "applyTileType");
        EXPECT_EQ(pRenderer->property("userSelectedTileType").toInt(), view);
        EXPECT_EQ(pRenderer->property("tileType").toInt(), view);
    }
    EXPECT_GE(viewChanged.count(), 3);

    const qreal width = pFloor->width();
    // With a width of 0 the positions below would fall together at x = 0, and the slider would not
    // be tested.
    ASSERT_GT(width, 0);
    for (const auto& [x, floor] : {std::pair{0.0, 0}, std::pair{width * 7 / 15, 7}, std::pair{width, 15},
                                   std::pair{width * 2, 15}, std::pair{-5.0, 0}}) {
        // The function is declared in QML, whose parameters arrive as QVariant, hence the type of
        // the argument. The positions map as floor = x / width * 15: 7/15 of the width gives 7,
        // twice the width is held at 15, and -5 is held at 0.
        QMetaObject::invokeMethod(pFloor, "setFrom", Q_ARG(QVariant, x));
        EXPECT_EQ(pPage->property("baseLayer").toInt(), floor) << "at x " << x;
    }
}

TEST_F(CyclopediaMap, theControlsTooltipsAndTheShowAllBoxShowTextsAndShowAllSetsEveryKind)
{
    // The shown kinds are the character's.
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    m_pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    m_pDialog->setGameSession(m_pSession);
    openAtPlayer();
    // Pairs each tooltip item with the id of its text. The first and the last of the twenty marker
    // symbols stand for the row between them.
    const struct
    {
        const char* item;
        const char* id;
    } tooltips[] = {
        {"markerTooltip0", "cyclopedia_map_information_panel_map_marker_tooltip"},
        {"markerTooltip19", "cyclopedia_map_information_panel_map_marker_tooltip"},
        {"show_npc_tooltip", "cyclopedia_map_information_panel_npc_marker_tooltip"},
        {"show_passage_tooltip", "cyclopedia_map_information_panel_passage_marker_tooltip"},
        {"show_house_tooltip", "cyclopedia_map_information_panel_house_marker_tooltip"},
        {"zoomInTooltip", "cyclopedia_map_zoom_in_tooltip"},
        {"zoomOutTooltip", "cyclopedia_map_zoom_out_tooltip"},
        {"floorSliderTooltip", "cyclopedia_map_change_layer_tooltip"},
    };
    for (const auto& tooltip : tooltips)
        EXPECT_TRUE(showsText(page(), QString::fromLatin1(tooltip.item), "text", QString::fromLatin1(tooltip.id)));
    QQuickItem* pShowAll = findItem(page(), QStringLiteral("showAllMarkers"));
    EXPECT_TRUE(showsText(page(), QStringLiteral("showAllMarkers"), "label",
                          QStringLiteral("cyclopedia_map_information_panel_show_all")));

    // Ticked only while every symbol and kind shows; a click sets them all.
    QQuickItem* pRenderer = findItem(page(), QStringLiteral("minimapRenderer"));
    ASSERT_TRUE(pShowAll && pRenderer);
    // The symbols and the three separate kinds must agree, all on or all off. A list shorter than
    // 20 counts as not ready, because at() must not be called past the end.
    const auto allKinds = [&](bool shown) {
        const QList<bool> filter = pRenderer->property("minimapMarkersFilter").value<QList<bool>>();
        if (filter.size() < 20)
            return false;
        for (int i = 0; i < 20; ++i)
            if (filter.at(i) != shown)
                return false;
        return pRenderer->property("showNPCMarkers").toBool() == shown &&
               pRenderer->property("showPassages").toBool() == shown &&
               pRenderer->property("showHouses").toBool() == shown;
    };
    // As its click does: the box turns, then reports the change.
    const auto toggle = [&] {
        // The box is turned before the signal is sent, because the handler reads the new state to
        // know what to set.
        pShowAll->setProperty("checked", !pShowAll->property("checked").toBool());
        QMetaObject::invokeMethod(pShowAll, "toggled");
    };
    // If the box already has the wanted state, it is toggled twice. With shown true and the box
    // ticked, the first toggle clears it and the second sets it again, so each round ends with a
    // real change to every kind.
    for (bool shown : {true, false, true}) {
        if (pShowAll->property("checked").toBool() == shown)
            toggle();
        toggle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return allKinds(shown); })) << shown;
        EXPECT_EQ(pShowAll->property("checked").toBool(), shown);
    }
    // Turning off a single kind is enough to clear the box, and this happens at once through its
    // binding, so there is no wait.
    pRenderer->setProperty("showHouses", false);
    EXPECT_FALSE(pShowAll->property("checked").toBool());

    // An area's donation bar and field.
    mapController().selectArea(1);
    QObject* pArea = mapController().selectedItem();
    ASSERT_NE(pArea, nullptr);
    // The donation part belongs to the selection panel and appears some time after the area is
    // selected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(page(), QStringLiteral("donationPlaceholder")) != nullptr; }));
    EXPECT_TRUE(
        showsText(page(), QStringLiteral("donationPlaceholder"), "text", QStringLiteral("donation_textbox_text")));
    // The field's hint reads whole beside the button.
    QQuickItem* pPlaceholder = findItem(page(), QStringLiteral("donationPlaceholder"));
    // Whether the text is truncated is known just after the layout, so the width is waited for
    // before the two checks that follow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPlaceholder->width() > 0; }));
    EXPECT_FALSE(pPlaceholder->property("truncated").toBool());
    EXPECT_LE(pPlaceholder->implicitWidth(), pPlaceholder->width());
    const QString threshold = pArea->property("areaDonationThreshold").toString();
    // The text takes three arguments, of which the donated sum is the first and the threshold
    // fills the other two.
    EXPECT_TRUE(showsText(page(), QStringLiteral("donationProgressTooltip"), "text",
                          QStringLiteral("donation_progress_tooltip"),
                          {pArea->property("areaDonationString").toString(), threshold, threshold}));
    // The donation text explains itself with the area's donations.
    QQuickItem* pDonationsTooltip = findItem(page(), QStringLiteral("areaDonationsTooltip"));
    ASSERT_NE(pDonationsTooltip, nullptr);
    const QString donations = pArea->property("areaDonationsTooltip").toString();
    // Two empty texts would be equal, so this keeps the comparison in the next line from passing
    // without content.
    EXPECT_FALSE(donations.isEmpty());
    EXPECT_EQ(pDonationsTooltip->property("text").toString(), donations);
    EXPECT_TRUE(pDonationsTooltip->property("useRichText").toBool());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CyclopediaMap, donationsOutsideTheBalanceAreRefused)
{
    openAtPlayer();
    // Without player data the balance is 0: nothing can be donated, and a
    // value below 1 never reaches the wire as a huge amount.
    for (int value : {0, -1, 1, 1000})
        mapController().donateMoneyForArea(1, value);
    // None of the four amounts got as far as a question: 0 and -1 lie below the smallest donation,
    // 1 and 1000 above the balance of 0.
    EXPECT_FALSE(mapController().confirmationDialog()->dialogItem());
}

TEST_F(CyclopediaMap, confirmationsAskAndSendExactlyWhatWasConfirmed)
{
    m_pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
    // Bank and inventory count together: 4000 + 1000 makes the 5000 against which 4321 passes and
    // 5001 is refused at the end.
    m_pSession->playerData->setBankGold(4000);
    m_pSession->playerData->setInventoryGold(1000);
    m_pDialog->setGameSession(m_pSession);
    openAtPlayer();
    // Holds what would go to the server. A request to reset viewpoints is noted with the sub-area
    // it resets, any other with the area it donates to.
    std::vector<std::pair<int, std::uint64_t>> sent;
    QObject::connect(m_pSession->cyclopediaProtocolMessageHandler.get(),
                     &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
                     [&](const protobuf::protocol::GameclientMessageCyclopediaMapAction& request) {
                         sent.emplace_back(request.has_reset_area_id() ? int(request.reset_area_id())
                                                                       : int(request.donation_area_id()),
                                           request.donation_amount());
                     });
    TMessageDialogController& dialog = *mapController().confirmationDialog();
    // Reads from the dialog's item, which exists just while a question is shown, so each use is
    // preceded by a check of dialogItem().
    const auto shownMessage = [&] { return dialog.dialogItem()->property("message").toString(); };

    // Sub-area 11 asked while 10 is being explored and not complete names
    // both; declining sends nothing.
    protobuf::protocol::GameserverMessageCyclopediaMapData viewpoints;
    // Sub-area 10 gets a count of 7 but no viewpoint that was reached, so it counts as being
    // explored and incomplete. That is what makes the question name the second sub-area.
    viewpoints.mutable_viewpoints()->set_subarea_id(10);
    viewpoints.mutable_viewpoints()->set_viewpoint_count(7);
    m_pSession->cyclopediaProtocolMessageHandler->handleCyclopediaMapMessage(viewpoints);
    mapController().startExploring(11);
    ASSERT_TRUE(dialog.dialogItem());
    EXPECT_EQ(
        shownMessage(),
        qtTrId("cyclopediamap_confirm_reset_viewpoints_other").arg(QStringLiteral("Shore"), QStringLiteral("Meadow")));
    // Escape stands for declining. The question goes away and, as the next line checks, the
    // controller sends nothing.
    dialog.onDialogEscapeKeyPressed();
    EXPECT_TRUE(sent.empty());

    // The page's amount goes out exactly, once confirmed.
    mapController().donateMoneyForArea(1, 4321);
    ASSERT_TRUE(dialog.dialogItem());
    EXPECT_EQ(shownMessage(),
              qtTrId("cyclopediamap_confirm_donate_area").arg(QStringLiteral("Oakford Vale"), QStringLiteral("4,321")));
    // Return confirms. The question showed the amount grouped as 4,321, while the message must
    // carry the plain number 4321.
    dialog.onDialogReturnKeyPressed();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), (std::pair<int, std::uint64_t>{1, 4321}));
    // More than the 5,000 gold there is is refused without a question.
    mapController().donateMoneyForArea(1, 5001);
    EXPECT_FALSE(dialog.dialogItem());
}

// The selection panel's donate button donates the typed amount to the area
// selected on the map, once confirmed.
TEST_F(CyclopediaMap, theDonateButtonDonatesToTheSelectedArea)
{
    // Without player data the balance is 0 and the button's donation would be refused before any
    // question; 4000 in the bank is enough for the 250 typed below.
    m_pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
    m_pSession->playerData->setBankGold(4000);
    m_pDialog->setGameSession(m_pSession);
    openAtPlayer();
    std::vector<std::pair<int, std::uint64_t>> sent;
    QObject::connect(m_pSession->cyclopediaProtocolMessageHandler.get(),
                     &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
                     [&](const protobuf::protocol::GameclientMessageCyclopediaMapAction& request) {
                         sent.emplace_back(int(request.donation_area_id()), request.donation_amount());
                     });
    mapController().selectArea(1);
    QQuickItem* pInput = nullptr;
    // The panel is filled after the selection, so the search is repeated; the assignment inside
    // the condition keeps the item that ended the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pInput = findItem(page(), QStringLiteral("donationInput"))); }));
    QQmlProperty::write(pInput, QStringLiteral("text"), QStringLiteral("250"));
    QQuickItem* pButton = findItem(page(), QStringLiteral("donateButton"));
    ASSERT_NE(pButton, nullptr);
    // A click is aimed at the middle of the item, so the button must be visible and have its size
    // before it can be hit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pButton->isVisible() && pButton->width() > 0; }));
    clickItem(pButton);
    TMessageDialogController& dialog = *mapController().confirmationDialog();
    ASSERT_TRUE(dialog.dialogItem());
    EXPECT_EQ(dialog.dialogItem()->property("message").toString(),
              qtTrId("cyclopediamap_confirm_donate_area").arg(QStringLiteral("Oakford Vale"), QStringLiteral("250")));
    dialog.onDialogReturnKeyPressed();
    // The whole list is compared, which also shows that the click and the confirmation led to a
    // single message.
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::uint64_t>>{{1, 250}}));
}

TEST_F(CyclopediaMap, selectionInfosAreReusedByKindAndCountViewpoints)
{
    openAtPlayer();
    mapController().selectSubArea(10);
    // Remembered to compare addresses: selecting the same kind again must refill this object. The
    // change is still signalled once, so that the page reads the new content.
    auto* pFirst = mapController().selectedItem();
    QSignalSpy selected(&mapController(), &TCyclopediaMapDialogController::selectedItemChanged);
    mapController().selectSubArea(10);
    EXPECT_EQ(mapController().selectedItem(), pFirst) << "the same kind keeps its object";
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(pFirst)->viewpointsCount(), 0);
    mapController().selectArea(1);
    // From here on pFirst serves as an address and is not dereferenced again, because the
    // controller may have let go of the old info when another kind took its place.
    EXPECT_NE(mapController().selectedItem(), pFirst) << "a sub-area info is no area info";
    EXPECT_EQ(mapController().selectedItem()->selectionType(),
              qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeArea);

    // A fully explored area shows 7 of 7 viewpoints in each of its sub-areas.
    protobuf::protocol::GameserverMessageCyclopediaMapData unlock;
    auto* pArea = unlock.mutable_area_unlock()->add_unlocked_areas();
    pArea->set_area_id(1);
    // The unlock message lists no single viewpoint. The 7 of 7 expected for sub-area 11 must
    // therefore follow from the finished state of its area alone.
    pArea->set_explore_grade(protobuf::protocol::EExploreGrade(3));
    pArea->set_explored_fraction(1.0f);
    m_pSession->cyclopediaProtocolMessageHandler->handleCyclopediaMapMessage(unlock);
    mapController().selectSubArea(11);
    auto* pShore = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(mapController().selectedItem());
    ASSERT_TRUE(pShore);
    EXPECT_EQ(pShore->viewpointsCount(), 7);
    EXPECT_EQ(pShore->viewpointsFound(), 7);

    // Without a scale the zoom stays and nothing asks the page to rescale.
    QSignalSpy rescaled(&mapController(), &TCyclopediaMapDialogController::requestSetScaleFactor);
    const float before = camera().getScaleFactor();
    mapController().centerAtWorldMapCoordinate({960, 960, 7});
    ASSERT_TRUE(QTest::qWaitFor([this] { return fieldAtCentre() == TWorldMapCoordinate(960, 960, 7); }));
    // An exact comparison, since the scale must not have been written at all; the spy shows that
    // no request for a new one went to the page either.
    EXPECT_EQ(camera().getScaleFactor(), before);
    EXPECT_EQ(rescaled.count(), 0);
}

// A sub-area's panel names its area under "Area" and itself under
// "Sub-area", and a new selection scrolls the side panel to it.
TEST_F(CyclopediaMap, theSelectionPanelCaptionsEachPartAndComesIntoView)
{
    openAtPlayer();
    QQuickItem* pSidebar = findItem(page(), QStringLiteral("cyclopediaMapSidebar"));
    QQuickItem* pHeader = findItem(page(), QStringLiteral("selectionPanelHeader"));
    ASSERT_TRUE(pSidebar && pHeader);
    // Short enough that the panels do not fit.
    pSidebar->setHeight(120);
    // The side panel has just been made 120 high, so the selection's header lies outside it and
    // the panel has to scroll to show the new selection.
    mapController().selectSubArea(11);
    QQuickItem* pCaption = findItem(page(), QStringLiteral("selectionCaption"));
    QQuickItem* pSubCaption = findItem(page(), QStringLiteral("subAreaCaption"));
    ASSERT_TRUE(pCaption && pSubCaption);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSubCaption->isVisible(); }));
    EXPECT_EQ(pCaption->property("text").toString(), qtTrId("cyclopedia_map_area"));
    EXPECT_EQ(findItem(page(), QStringLiteral("selectedAreaName"))->property("text").toString(),
              QStringLiteral("Oakford Vale"));
    EXPECT_EQ(pSubCaption->property("text").toString(), qtTrId("cyclopedia_map_subarea"));
    EXPECT_EQ(findItem(page(), QStringLiteral("selectedSubAreaName"))->property("text").toString(),
              QStringLiteral("Shore"));

    // The header goes to the top edge unless the content ends first. With a content height of 500,
    // a panel of 120 and the header at 450, the largest scroll position is 380, and that is the
    // result. It is worked out anew at each look because the layout may still change.
    const auto expectedTop = [&] {
        const qreal bottom = std::max(0.0, pSidebar->property("contentHeight").toReal() - pSidebar->height());
        return std::min(pHeader->y(), bottom);
    };
    ASSERT_GT(expectedTop(), 0.0) << "the panels fit; the test shows nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // qFuzzyCompare compares relative to the size of its arguments and is of no use near 0, so
        // 1 is added on both sides.
        return qFuzzyCompare(pSidebar->property("contentY").toReal() + 1, expectedTop() + 1);
    })) << pSidebar->property("contentY").toReal()
        << " against " << expectedTop();
    // Back to the top, so that the second selection has to scroll by itself and cannot profit from
    // the position the first one left behind.
    pSidebar->setProperty("contentY", 0);
    mapController().selectArea(1);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return qFuzzyCompare(pSidebar->property("contentY").toReal() + 1, expectedTop() + 1);
    })) << pSidebar->property("contentY").toReal()
        << " against " << expectedTop();
}

TEST_F(CyclopediaMap, tooltipsNameThePassagesSubAreasAndShowTypedTextsAsText)
{
    openAtPlayer();
    worldmap::TWorldMapRenderInfo passage;
    // The infos are built by hand, since the tooltip depends on the kind of data alone and no
    // passage or marker has to be drawn. The two ids must come out as the names of the sub-areas,
    // in the given order.
    passage.second = worldmap::TPassageMapAreaData{false, {10, 11}, TWorldMapCoordinate(990, 990, 7)};
    EXPECT_EQ(mapController().tooltipForRenderInfo(passage),
              qtTrId("passage_tooltip").arg(QStringLiteral("Meadow, Shore")));
    worldmap::TWorldMapRenderInfo marker;
    // The text is the player's own and the tooltip may be shown as rich text. The markup
    // characters must therefore arrive escaped and appear as typed.
    marker.second = worldmap::TMinimapMarkerWorldMapAreaData{3, QStringLiteral("<b>loot</b> & more")};
    EXPECT_EQ(mapController().tooltipForRenderInfo(marker), QStringLiteral("&lt;b&gt;loot&lt;/b&gt; &amp; more"));
    worldmap::TWorldMapRenderInfo area;
    area.second = worldmap::TAreaWorldMapAreaData{};
    EXPECT_TRUE(mapController().tooltipForRenderInfo(area).isEmpty());
}

// Every kind of map area has its own tooltip: the typed texts of markers as
// text, the passage's sub-areas joined (an unknown one adds nothing before
// the first name), fixed texts, a house's name over its state, and nothing
// for the map's own areas and tiles.
TEST_F(CyclopediaMap, eachKindOfAreaHasItsTooltip)
{
    openAtPlayer();
    using namespace worldmap;
    // Looked up in the same way as the tooltip does it, so the expected text is right whether or
    // not the static data knows house 77.
    const QString houseName = staticdata::findHouseByID(77).name.toHtmlEscaped();
    // Builds a house row: the name, a line break, and the text of the state. State 3 has no text
    // of its own, so its row expects the name with an empty second line.
    const auto house = [&houseName](std::int32_t state, const char* stateId) {
        return std::pair<TGenericWorldMapAreaData, QString>(THouseMarkerWorldMapAreaData{77, state},
                                                            houseName + QLatin1Char('\n') +
                                                                (stateId ? qtTrId(stateId) : QString()));
    };
    const std::vector<std::pair<TGenericWorldMapAreaData, QString>> rows = {
        {TNPCMarkerWorldMapAreaData{QStringLiteral("Ola <i>"), 1, 2}, QStringLiteral("Ola &lt;i&gt;")},
        {TMinimapMarkerWorldMapAreaData{3, QStringLiteral("loot & more")}, QStringLiteral("loot &amp; more")},
        {TPassageMapAreaData{false, {999, 10, 11}, TWorldMapCoordinate(990, 990, 7)},
         qtTrId("passage_tooltip").arg(QStringLiteral("Meadow, Shore"))},
        {TViewpointMapAreaData{true}, qtTrId("viewpoint_tooltip")},
        {TActiveRaidMapAreaData{}, qtTrId("active_raid_tooltip")},
        {TPlayerPositionMapAreaData{}, qtTrId("player_position_tooltip")},
        house(0, "house_owned_tooltip"),
        house(1, "house_auctioned_tooltip"),
        house(2, "house_not_auctionable_tooltip"),
        house(3, nullptr),
        {TSubAreaWorldMapAreaData{}, QString()},
        {TAreaWorldMapAreaData{}, QString()},
        {TMapTileMapAreaData{}, QString()},
        {TMinimapTileMapAreaData{}, QString()},
    };
    for (const auto& [data, expected] : rows) {
        TWorldMapRenderInfo info;
        // Assigning the row's data selects the alternative of the variant, and the tooltip is
        // chosen by that. Its index is printed on failure, as the rows carry no name.
        info.second = data;
        EXPECT_EQ(mapController().tooltipForRenderInfo(info), expected) << "kind " << data.index();
    }
}

TEST_F(CyclopediaMap, theGeneratedHouseShowsAtItsEntranceWithItsNameAndStateOnTwoLines)
{
    // The small set's static data: the world's house with its floors 6 and 7,
    // handed to the map as the session does once its houses are known.
    const QString assets = smallSet + QStringLiteral("/assets/");
    staticdata::installStaticData(staticdata::parseStaticData(
        ::shared::TLZMACompressedReadOnlyMemoryBlob(assets + QStringLiteral("staticdata.dat.lzma")).getData()));
    staticdata::installStaticMapData(staticdata::parseStaticMapData(
        ::shared::TLZMACompressedReadOnlyMemoryBlob(assets + QStringLiteral("staticmapdata.dat.lzma")).getData(),
        QStringLiteral("staticmapdata")));
    // The static data is global to the process. The destructor empties it again also when an
    // ASSERT leaves the test early, so the other tests do not see this house.
    struct TRestore
    {
        ~TRestore()
        {
            staticdata::installStaticData({});
            staticdata::installStaticMapData({});
        }
    } restore;
    const QJsonObject listed = m_Manifest.value(QLatin1String("static_data")).toObject();
    // The id comes from the manifest, while the name is checked against a literal. That proves the
    // id leads to the intended house before anything is looked for on the map.
    const std::uint32_t houseId = listed.value(QLatin1String("world_house")).toInt();
    const cyclopedia::THouseInfo house = staticdata::findHouseByID(houseId);
    ASSERT_EQ(house.name, QStringLiteral("Lakeside Lodge"));
    const TWorldMapCoordinate entrance = house.position;
    // Made after the static data is installed, as the houses it is to offer come from there.
    m_pStaticData->setHouses(std::make_shared<cyclopedia::THousesStorage>(nullptr));

    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    m_pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    m_pDialog->setGameSession(m_pSession);
    openAtPlayer();
    setScale(0.25f, entrance);
    // Taken once and used for both hovers, so the view must not move between them; just the
    // display of houses changes.
    const QPointF door = pixelOfField(entrance);
    // Collects the fields of the house symbols from the renderer's list of symbols, which leaves
    // other markers out.
    const auto houseSymbols = [this] {
        std::vector<TWorldMapCoordinate> fields;
        for (const auto& info : renderer().renderInfoStorage()->getSymbolRenderInfos())
            if (std::holds_alternative<worldmap::THouseMarkerWorldMapAreaData>(info.second))
                fields.push_back(info.first.highestTopLeftCoordinate);
        return fields;
    };
    // Houses are off until the player turns them on.
    EXPECT_TRUE(houseSymbols().empty());
    // The negative half of the test: the same pixel must not name the house while houses are off.
    // Without it the later hover would not show that the switch made the difference.
    mapController().hoverAtPixelCoordinate(int(door.x()), int(door.y()));
    EXPECT_FALSE(mapController().currentTooltip().contains(house.name));

    QQuickItem* pShowHouses = findItem(page(), QStringLiteral("show_house"));
    ASSERT_TRUE(pShowHouses);
    clickItem(pShowHouses);
    ASSERT_TRUE(QTest::qWaitFor([this] { return renderer().showHouses(); }));
    // Turning houses on and having their symbols listed are two steps, so the second is waited for
    // before the mouse hovers.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto fields = houseSymbols();
        return std::find(fields.begin(), fields.end(), entrance) != fields.end();
    })) << "no house symbol on the entrance "
        << entrance.getX() << "," << entrance.getY() << "," << entrance.getZ();

    // Hovering the entrance names the house, its state on a line of its own.
    mapController().hoverAtPixelCoordinate(int(door.x()), int(door.y()));
    const QString expected = house.name + QLatin1Char('\n') + qtTrId("house_not_auctionable_tooltip");
    EXPECT_EQ(mapController().currentTooltip(), expected);
    QQuickItem* pTooltip = findItem(page(), QStringLiteral("mapTooltip"));
    ASSERT_TRUE(pTooltip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTooltip->isVisible(); }));
    QQuickItem* pText = findItem(pTooltip, QStringLiteral("toolTipText"));
    ASSERT_TRUE(pText);
    // Counts the lines as laid out. The text must really break between name and state, which a
    // check of the string alone would not show.
    EXPECT_EQ(pText->property("lineCount").toInt(), 2) << pText->property("text").toString().toStdString();
}

TEST_F(CyclopediaMap, theCompassRoseCentresOnThePlayerAndItsEdgesMoveTheViewTenPixels)
{
    takeQmlWarnings();
    openAtPlayer();
    QQuickItem* pRose = findItem(page(), QStringLiteral("compassRose"));
    QQuickItem* pPicture = findItem(pRose, QStringLiteral("compassRosePicture"));
    ASSERT_TRUE(pRose && pPicture);
    // Takes fractions of the rose from 0 to 1. The size less 1 makes the fraction 1 the last pixel
    // still inside it.
    const auto roseAt = [&](qreal fx, qreal fy) {
        return pRose->mapToScene(QPointF(fx * (pRose->width() - 1), fy * (pRose->height() - 1))).toPoint();
    };
    // Moves the view 40 fields away in x and 10 in y, so that the click on the middle has
    // something to undo.
    setScale(0.0625f, TWorldMapCoordinate(960, 990, 7));
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, roseAt(0.5, 0.5));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fieldAtCentre() == playerField; }))
        << fieldAtCentre().getX() << "," << fieldAtCentre().getY();

    struct Case
    {
        qreal fx, fy; // within the rose, 0..1
        int dx, dy;
        const char* picture;
    };
    // (0.25, 0.25) lies outside the centre circle, in the corner cell.
    const Case cases[] = {{0.95, 0.5, 1, 0, "e"},    {0.05, 0.5, -1, 0, "w"}, {0.5, 0.05, 0, -1, "n"},
                          {0.5, 0.95, 0, 1, "s"},    {0.9, 0.1, 1, -1, "ne"}, {0.1, 0.9, -1, 1, "sw"},
                          {0.25, 0.25, -1, -1, "nw"}};
    const QPoint probe(200, 200);
    for (const Case& c : cases) {
        // The mouse hovers first, because the picture shows the direction under the mouse before
        // any click. The same spot is then clicked to move the view.
        QTest::mouseMove(m_pWindow.get(), roseAt(c.fx, c.fy));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return pPicture->property("source").toUrl().path().endsWith(
                QStringLiteral("/automap-rose-%1.png").arg(QLatin1String(c.picture)));
        })) << c.picture
            << ": " << pPicture->property("source").toUrl().toString().toStdString();
        // What showed 10 pixels towards the edge shows at the probe point.
        const worldmap::TWorldMapSubfieldCoordinate expected =
            camera().viewPointToSubfieldCoordinate(probe + QPoint(10 * c.dx, 10 * c.dy));
        // The expected coordinate was read before this click, with the camera still in its old
        // place. For the east edge, what lay at (210, 200) must afterwards lie at the probe point
        // (200, 200).
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, roseAt(c.fx, c.fy));
        const worldmap::TWorldMapSubfieldCoordinate seen = camera().viewPointToSubfieldCoordinate(probe);
        EXPECT_EQ(seen, expected) << c.picture << ": saw (" << seen.getX() << ", " << seen.getY() << "), expected ("
                                  << expected.getX() << ", " << expected.getY() << ")";
    }
    // Leaving the rose must bring back the idle picture, also after the clicks.
    QTest::mouseMove(m_pWindow.get(), renderer().mapToScene(QPointF(300, 300)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pPicture->property("source").toUrl().path().endsWith(QLatin1String("/automap-rose-idle.png")); }));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CyclopediaMap, creatureCellsDrawTheRacesPictureAndUnknownRacesAsASilhouette)
{
    takeQmlWarnings();
    openAtPlayer();
    // Race 1 is known, race 2 is not.
    m_pSession->cyclopediaMapStorage->setSubAreaCreatures(10, {{{1, 0}, true}, {{2, 1}, false}});
    mapController().selectSubArea(10);
    std::map<int, QQuickItem*> cells;
    // A std::function and not a plain lambda, since it calls itself for the children. It finds
    // cells at any depth and files each under the race id of its creature.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
        if (pItem->objectName() == QLatin1String("creatureCell"))
            if (auto* pCreature = pItem->property("creature").value<QObject*>())
                cells[pCreature->property("raceID").toInt()] = pItem;
        for (QQuickItem* pChild : pItem->childItems())
            collect(pChild);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Starts over at each try, because the panel may make its cells anew and a pointer from an
        // earlier try could then lead to an item that is gone.
        cells.clear();
        collect(page());
        return cells.size() == 2;
    }));
    // The side panel scrolled so that the cell shows; its columns settle
    // after the cells are made, so every look scrolls again.
    QQuickItem* pSidebar = findItem(page(), QStringLiteral("cyclopediaMapSidebar"));
    ASSERT_TRUE(pSidebar);
    const auto scrollTo = [&](const QQuickItem& cell) {
        // The position relative to the side panel's visible part. A cell at 150 with a height of
        // 40 in a panel 120 high reaches 70 below its edge, so the content moves by 70; a cell
        // above the edge has a negative top and moves it back, at most to 0.
        const qreal top = cell.mapToItem(pSidebar, QPointF(0, 0)).y();
        const qreal below = top + cell.height() - pSidebar->height();
        const qreal contentY = pSidebar->property("contentY").toReal();
        if (below > 0)
            pSidebar->setProperty("contentY", contentY + below);
        else if (top < 0)
            pSidebar->setProperty("contentY", std::max(0.0, contentY + top));
    };
    const auto coloursOf = [&](const QQuickItem& cell) {
        scrollTo(cell);
        std::set<QRgb> colours;
        const QImage grab = m_pWindow->grabWindow();
        // One pixel is left out on each side, so that the cell's outer edge does not add its
        // colours to those of the picture.
        const QRect area = cell.mapRectToScene(QRectF(1, 1, cell.width() - 2, cell.height() - 2)).toRect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (grab.valid(x, y))
                    colours.insert(grab.pixel(x, y) | 0xff000000u);
        return colours;
    };
    const auto showsOneOf = [](const std::set<QRgb>& seen, const std::set<QRgb>& wanted) {
        return std::any_of(wanted.begin(), wanted.end(), [&](QRgb colour) { return seen.count(colour) != 0; });
    };

    // The known race: its picture looking south, with its name as the tooltip.
    const auto knownColours = orvan::test::probesOf("race", 1).at("2,0,0").second;
    // An empty set of wanted colours is matched by nothing, so the next wait could not succeed;
    // this names the reason directly.
    ASSERT_FALSE(knownColours.empty());
    // Each check grabs the window, which takes seconds under the sanitizers.
    constexpr int grabWait = 60000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsOneOf(coloursOf(*cells.at(1)), knownColours); }, grabWait));
    auto* pKnown = cells.at(1)->property("creature").value<QObject*>();
    EXPECT_FALSE(pKnown->property("isUnknown").toBool());
    EXPECT_EQ(findItem(cells.at(1), QStringLiteral("creaturePicture"))->property("isUnknown").toBool(), false);

    // The unknown race: a silhouette without its picture's colours, and the
    // unknown name.
    QQuickItem* pUnknownPicture = findItem(cells.at(2), QStringLiteral("creaturePicture"));
    ASSERT_TRUE(pUnknownPicture);
    EXPECT_TRUE(pUnknownPicture->property("isUnknown").toBool());
    EXPECT_EQ(cells.at(2)->property("creature").value<QObject*>()->property("raceName").toString(),
              qtTrId("monsters_unknown_name"));
    // The silhouette is made by a graphic effect, which not every renderer of the scene graph
    // supports. The colour check is made just where it can be drawn, while the checks around it
    // hold everywhere.
    if (pUnknownPicture->property("rendererSupportsGraphicEffects").toBool()) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return coloursOf(*cells.at(2)).count(qRgb(0x1c, 0x1c, 0x1c)) != 0; }, grabWait));
    }
    const auto unknownColours = orvan::test::probesOf("race", 2).at("2,0,0").second;
    // Important for the negative check in the next line: with no colours to look for, it would
    // pass whatever the cell shows.
    ASSERT_FALSE(unknownColours.empty());
    EXPECT_FALSE(showsOneOf(coloursOf(*cells.at(2)), unknownColours));

    // A click on the known race opens it in the cyclopedia; the unknown one
    // opens nothing.
    const auto opened = [this] {
        // Picks the races out of the recorded actions in the order they were opened.
        std::vector<qint32> races;
        for (const auto& pAction : m_Published)
            if (const auto* p = dynamic_cast<const input::TGameActionOpenCyclopedia*>(pAction.get()))
                races.push_back(p->getValue());
        return races;
    };
    m_Published.clear();
    // The unknown race is clicked first. If its click opened anything, the result would hold a 2
    // before the 1 and would not match the expected list.
    for (int race : {2, 1}) {
        scrollTo(*cells.at(race));
        clickItem(cells.at(race));
    }
    EXPECT_EQ(opened(), std::vector<qint32>{1});
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CyclopediaMap, backlogKeepsAtMostAHundredAndNoRepeats)
{
    QSignalSpy changed(m_pDialog.get(), &TCyclopediaDialogController::navigationBacklogChanged);
    for (int i = 0; i < 101; ++i) {
        TMapInfoCyclopediaContext context;
        // The contexts differ in x, from 1 to 101, so that none is dropped as a repeat and each
        // can be recognised later.
        context.cameraPosition = worldmap::TWorldMapSubfieldCoordinate(i + 1, 1, 7);
        m_pDialog->pushContext(context);
    }
    ASSERT_EQ(m_pDialog->backlog().size(), 100u);
    // The front holding x = 2 shows that the oldest context, with x = 1, made room for the 101st,
    // and not that the newest was refused.
    EXPECT_EQ(std::get<TMapInfoCyclopediaContext>(m_pDialog->backlog().front()).cameraPosition.getX(), 2);
    const int before = changed.count();
    m_pDialog->pushContext(m_pDialog->backlog().back());
    EXPECT_EQ(changed.count(), before) << "an equal newest context is not pushed again";
    EXPECT_TRUE(m_pDialog->backPossible());

    // Back restores the newest map context; a map context at (0, 0, 0)
    // centres on the player.
    openAtPlayer(0.25f);
    // A default context has its camera at (0, 0, 0), the sign for no stored position.
    // requestBack() takes it from the end of the backlog, ahead of the hundred pushed before.
    m_pDialog->pushContext(TMapInfoCyclopediaContext{});
    m_pDialog->requestBack();
    ASSERT_TRUE(QTest::qWaitFor([this] { return fieldAtCentre() == playerField; }));
    // The contexts of the tabs share one variant type, and the map accepts just its own
    // alternative; another one is an error of the caller and throws.
    EXPECT_THROW(mapController().restoreContext(TBossSlotsCyclopediaContext{}), std::invalid_argument);

    // A captured context brings back the view's centre and zoom.
    const TWorldMapCoordinate elsewhere(960, 990, 7);
    setScale(0.5f, elsewhere);
    // Taken by value, so the moves that follow cannot change it. The view then goes somewhere
    // else, and restoring has to bring back both the centre and the scale.
    const TCyclopediaDialogContext captured = mapController().captureContext();
    setScale(0.25f, playerField);
    mapController().restoreContext(captured);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldAtCentre() == elsewhere; }));
    EXPECT_FLOAT_EQ(camera().getScaleFactor(), 0.5f);

    // Below 1000 there is one way to write the number. From 1000 on the string holds several
    // variants from long to short, separated by the character U+009C, and a QML Text that elides
    // picks the first one that fits.
    EXPECT_EQ(TCyclopediaDialogController::lengthVariantString(999), QStringLiteral("999"));
    EXPECT_EQ(TCyclopediaDialogController::lengthVariantString(1000),
              QStringLiteral("1,000") + QChar(0x9c) + QStringLiteral("1 k") + QChar(0x9c) + QStringLiteral("1k"));
}

// The stored selection comes back when the tab is shown: an id the static
// data lists as an area is that area, even when a sub-area has it too; else
// the sub-area; an id it does not list leaves the selection as it was. Then
// what the infos of a selection count and list.
TEST_F(TDialogTest, CyclopediaMapRestoresTheStoredSelectionAndFillsItsInfos)
{
    // The id 3 stands for both an area and a sub-area, so a stored 3 is ambiguous on purpose; 12
    // is just a sub-area, and 99 below is not listed at all.
    const auto pStaticData = staticMapDataOfAreas({{3, protobuf::map::AREA_TYPE_AREA, "Both area"},
                                                   {3, protobuf::map::AREA_TYPE_SUBAREA, "Both sub-area"},
                                                   {12, protobuf::map::AREA_TYPE_SUBAREA, "Only sub-area"}});
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    const auto pConfiguration = pSession->characterConfigurationManager->cyclopediaMapCharacterConfigurationStorage();
    // The controller runs alone here, without dialog and page; what is tested is how it fills its
    // selection from the configuration and the storage.
    TCyclopediaMapDialogController controller(std::make_shared<input::TMouseInputToGameActionMapper>(), m_pEngine.get(),
                                              root());
    controller.setStaticData(pStaticData);
    controller.setGameSession(pSession);
    using ESelection = qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType;

    pConfiguration->setSelectedArea(3);
    controller.showDialogTab();
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypeArea);
    // A wrong kind of info would make the cast to a reference throw, which fails the test, so the
    // kind is checked along with the name.
    EXPECT_EQ(dynamic_cast<TCyclopediaMapSelectionInfoArea&>(*controller.selectedItem()).areaName(),
              QStringLiteral("Both area"));

    pConfiguration->setSelectedArea(12);
    controller.showDialogTab();
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypeSubArea);
    EXPECT_EQ(dynamic_cast<TCyclopediaMapSelectionInfoSubArea&>(*controller.selectedItem()).subAreaID(), 12);

    // The selection from the step before must survive an unknown id as the very same object, hence
    // the comparison of pointers.
    auto* pBefore = controller.selectedItem();
    pConfiguration->setSelectedArea(99);
    controller.showDialogTab();
    EXPECT_EQ(controller.selectedItem(), pBefore);

    QSignalSpy selected(&controller, &TCyclopediaMapDialogController::selectedItemChanged);
    // A stored 0 means that nothing is selected and clears the selection, unlike the unknown 99
    // that left it in place.
    pConfiguration->setSelectedArea(0);
    controller.showDialogTab();
    EXPECT_EQ(controller.selectedItem(), nullptr);
    EXPECT_GE(selected.count(), 1);

    // The sub-area being explored counts the viewpoints reached of those the server gave.
    protobuf::protocol::CyclopediaMapDataViewpoints viewpoints;
    viewpoints.set_subarea_id(12);
    viewpoints.set_viewpoint_count(5);
    // Two of the five viewpoints are known by position, one reached and one merely close. Just the
    // reached one counts, which gives 1 of 5.
    for (const auto& [x, type] : {std::pair{1, protobuf::protocol::VIEWPOINT_TYPE_REACHED},
                                  std::pair{2, protobuf::protocol::VIEWPOINT_TYPE_CLOSE}}) {
        auto* pFound = viewpoints.add_viewpoints();
        pFound->mutable_position()->set_x(std::uint32_t(x));
        pFound->mutable_position()->set_y(1);
        pFound->mutable_position()->set_z(7);
        pFound->set_viewpoint_type(type);
    }
    // Stored before the sub-area is selected, so the info is filled from these viewpoints when it
    // is made.
    pSession->cyclopediaMapStorage->setViewpoints(viewpoints);
    controller.selectSubArea(12);
    auto& subArea = dynamic_cast<TCyclopediaMapSelectionInfoSubArea&>(*controller.selectedItem());
    EXPECT_EQ(subArea.viewpointsCount(), 5);
    EXPECT_EQ(subArea.viewpointsFound(), 1);

    // The share of the threshold donated, at most all of it.
    controller.selectArea(3);
    // Without donation data there is no threshold to divide by; the share must then be exactly 0
    // and not the outcome of a division by zero.
    EXPECT_EQ(
        dynamic_cast<TCyclopediaMapSelectionInfoArea&>(*controller.selectedItem()).percentUnlockedImprovedRespawn(),
        0.0)
        << "no threshold yet";
    // With a threshold of 2000, 500 gives 500 / 2000 = 0.25, while 3000 would give 1.5 and must be
    // held at 1.0.
    for (const auto amount : {500u, 3000u}) {
        protobuf::protocol::CyclopediaMapDataAreaDonations donations;
        donations.set_total_gold_balance(2000);
        auto* pDonation = donations.add_area_donations();
        pDonation->set_area_id(3);
        pDonation->set_donated_gold(amount);
        pSession->cyclopediaMapStorage->setAreaDonations(donations);
        controller.selectArea(3);
        EXPECT_EQ(
            dynamic_cast<TCyclopediaMapSelectionInfoArea&>(*controller.selectedItem()).percentUnlockedImprovedRespawn(),
            amount == 500u ? 0.25 : 1.0);
    }

    // A passage lists the sub-areas it leads to by ascending id.
    pSession->cyclopediaMapStorage->addPassage({5, 5, 7}, {12, 3});
    // The passage was added with its sub-areas as 12 and 3, so the expected order 3, 12 shows the
    // sorting. The sub-area with id 3 is found although an area shares the number.
    controller.selectPassage({5, 5, 7});
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypePassage);
    std::vector<int> reached;
    for (QObject* pOccurrences :
         dynamic_cast<TCyclopediaMapSelectionInfoPassage&>(*controller.selectedItem()).reachableCreatureOccurrences())
        reached.push_back(qobject_cast<TCyclopediaCreatureOccurrencesInfo*>(pOccurrences)->subAreaID());
    EXPECT_EQ(reached, (std::vector<int>{3, 12}));
}

// The three panel flags live in the character's map configuration: a write
// that differs stores it and tells both the configuration and the page;
// without a session the flags read true and a write does nothing.
TEST_F(TDialogTest, CyclopediaMapPanelFlagsAreStoredInTheCharacterConfiguration)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    const auto pConfiguration = pSession->characterConfigurationManager->cyclopediaMapCharacterConfigurationStorage();
    ASSERT_TRUE(pConfiguration);
    TCyclopediaMapDialogController controller(std::make_shared<input::TMouseInputToGameActionMapper>(), m_pEngine.get(),
                                              root());
    using TController = TCyclopediaMapDialogController;
    using TConfiguration = cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
    // One row ties the QML property to the member of the configuration that stores it and to the
    // signal that reports it, so the loop can run the same steps for all three flags.
    struct TFlag
    {
        const char* property;
        bool TConfiguration::*field;
        void (TController::*changed)();
    };
    const TFlag flags[] = {
        {"showMapMarkerPanel", &TConfiguration::showDisplay, &TController::showMapMarkerPanelChanged},
        {"showNavigationPanel", &TConfiguration::showNavigation, &TController::showNavigationPanelChanged},
        {"showAreaAndSubAreaInfoPanel", &TConfiguration::showAreaAndSubAreaInfo,
         &TController::showAreaAndSubAreaInfoPanelChanged},
    };
    for (const TFlag& flag : flags) {
        // Made anew for each flag, so the counts of one do not run into the next.
        QSignalSpy stored(pConfiguration.get(),
                          &config::ICharacterConfigurationBase::configurationChangedFromUserInput);
        QSignalSpy changed(&controller, flag.changed);
        controller.setProperty(flag.property, false);
        EXPECT_TRUE(controller.property(flag.property).toBool()) << flag.property << ": no session reads true";
        EXPECT_EQ(changed.count(), 0) << flag.property;

        controller.setGameSession(pSession);
        // Handing over the session may itself report the flags as changed; clearing the spy leaves
        // just the signals of the write below.
        changed.clear();
        controller.setProperty(flag.property, false);
        // Reads the member of the configuration directly, so the value must really have been
        // stored and not just be remembered by the controller.
        EXPECT_FALSE((*pConfiguration).*flag.field) << flag.property;
        EXPECT_FALSE(controller.property(flag.property).toBool()) << flag.property;
        EXPECT_EQ(stored.count(), 1) << flag.property;
        EXPECT_EQ(changed.count(), 1) << flag.property;
        controller.setProperty(flag.property, false);
        EXPECT_EQ(stored.count(), 1) << flag.property << ": an equal value is not stored again";
        controller.setProperty(flag.property, true);
        EXPECT_TRUE((*pConfiguration).*flag.field) << flag.property;
        EXPECT_EQ(stored.count(), 2) << flag.property;
        // Takes the session away again, because each round begins with the checks for a controller
        // without one.
        controller.setGameSession(nullptr);
    }
}

// What the renderer item's area clicks and the map's selection actions do:
// select and remember in the character's configuration, or, for a house,
// open the houses tab once the current action is done.
TEST_F(TDialogTest, CyclopediaMapAreaClicksAndSelectionActionsSelectAndRemember)
{
    const auto pStaticData = staticMapDataOfAreas(
        {{3, protobuf::map::AREA_TYPE_AREA, "Vale"}, {12, protobuf::map::AREA_TYPE_SUBAREA, "Meadow"}});
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    // The passage must be in the storage with its field, since the selection action further down
    // names the field alone.
    pSession->cyclopediaMapStorage->addPassage({5, 6, 7}, {12});
    pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    const auto pConfiguration = pSession->characterConfigurationManager->cyclopediaMapCharacterConfigurationStorage();
    TCyclopediaMapDialogController controller(std::make_shared<input::TMouseInputToGameActionMapper>(), m_pEngine.get(),
                                              root());
    std::vector<std::shared_ptr<input::IGameAction>> published;
    // The actions are collected here but, unlike in the dialog's fixture, not handed back, so
    // opening the cyclopedia has no further effect in this test.
    QObject::connect(&controller, &TCyclopediaMapDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    controller.setStaticData(pStaticData);
    controller.setGameSession(pSession);
    using ESelection = qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType;
    using TSelectedArea = cyclopedia::TCyclopediaMapCharacterConfigurationStorage::TSelectedArea;
    // The stored selection is either an area id or the field of a passage; -1 says that no area is
    // stored at present.
    const auto storedArea = [&] {
        const auto* pArea = std::get_if<TSelectedArea>(&pConfiguration->selection());
        return pArea ? int(pArea->areaId) : -1;
    };

    cyclopedia::TAreaData clicked;
    // The kind decides how the id is read: 1 makes it an area, 0 a sub-area. Both must end up in
    // the configuration under their plain id.
    clicked.kind = 1;
    clicked.id = 3;
    controller.onAreaClicked(clicked);
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypeArea);
    EXPECT_EQ(storedArea(), 3);
    clicked.kind = 0;
    clicked.id = 12;
    controller.onAreaClicked(clicked);
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypeSubArea);
    EXPECT_EQ(storedArea(), 12);

    const auto select = [&](worldmap::TGenericWorldMapAreaData data) {
        // The coordinate (1, 1, 7) is that of the click and differs from the passage's own field
        // on purpose: what is selected and stored must be (5, 6, 7), taken from the area data.
        controller.handleGameAction(
            std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(TWorldMapCoordinate(1, 1, 7), data));
    };
    worldmap::TPassageMapAreaData passage;
    passage.field = TWorldMapCoordinate(5, 6, 7);
    select(passage);
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypePassage);
    const auto* pStoredPassage = std::get_if<TWorldMapCoordinate>(&pConfiguration->selection());
    ASSERT_TRUE(pStoredPassage);
    EXPECT_EQ(*pStoredPassage, passage.field);
    // Follows the passage directly, so it also shows that a stored field is replaced by an area id
    // again.
    worldmap::TSubAreaWorldMapAreaData subArea;
    subArea.subAreaId = 12;
    select(subArea);
    ASSERT_TRUE(controller.selectedItem());
    EXPECT_EQ(controller.selectedItem()->selectionType(), ESelection::SelectionTypeSubArea);
    EXPECT_EQ(storedArea(), 12);

    auto* pBefore = controller.selectedItem();
    select(worldmap::TViewpointMapAreaData{});
    EXPECT_EQ(controller.selectedItem(), pBefore) << "other kinds select nothing";
    EXPECT_TRUE(published.empty());
    worldmap::THouseMarkerWorldMapAreaData house;
    // Larger than 65535, so that an id cut to 16 bits on its way would show up as 4465 and fail
    // the check of the value.
    house.houseId = 70001;
    select(house);
    EXPECT_TRUE(published.empty()) << "published on the next pass of the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.empty(); }));
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published.front().get());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getTab(), 5);
    EXPECT_EQ(pOpen->getValue(), 70001);
    EXPECT_EQ(controller.selectedItem(), pBefore);

    // A creature opens the bestiary on its race, the id cut to 16 bits.
    published.clear();
    // 0x10005 is 65541; its lower 16 bits are 5, the race id expected in the action. It is
    // published within the call, so there is no wait as with the house.
    controller.onCreatureClicked(0x10005);
    ASSERT_EQ(published.size(), 1u);
    pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published.front().get());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getTab(), 1);
    EXPECT_EQ(pOpen->getValue(), 5);

    // Without the static data a click clears the selection.
    controller.setStaticData(nullptr);
    // Made after the static data was taken away, so that just the signal of the click is counted.
    QSignalSpy selected(&controller, &TCyclopediaMapDialogController::selectedItemChanged);
    controller.onAreaClicked(clicked);
    EXPECT_EQ(controller.selectedItem(), nullptr);
    EXPECT_EQ(selected.count(), 1);
}

// Resetting the viewpoints asks about the sub-area last offered for
// exploration and sends its reset only once confirmed.
TEST_F(TDialogTest, CyclopediaMapResetViewpointsAsksForThePendingSubArea)
{
    const auto pStaticData = staticMapDataOfAreas({{12, protobuf::map::AREA_TYPE_SUBAREA, "Meadow"}});
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    pSession->cyclopediaProtocolMessageHandler =
        std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(pSession->cyclopediaMapStorage);
    std::vector<int> resets;
    QObject::connect(pSession->cyclopediaProtocolMessageHandler.get(),
                     &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
                     [&](const protobuf::protocol::GameclientMessageCyclopediaMapAction& request) {
                         // A request without a reset id is noted as -1, so a message of another
                         // kind would spoil the list and not pass unseen.
                         resets.push_back(request.has_reset_area_id() ? int(request.reset_area_id()) : -1);
                     });
    TCyclopediaMapDialogController controller(std::make_shared<input::TMouseInputToGameActionMapper>(), m_pEngine.get(),
                                              root());
    controller.setGameSession(pSession);
    TMessageDialogController& dialog = *controller.confirmationDialog();

    // No sub-area was offered yet and there are no names to ask with, so the call must end without
    // a question.
    controller.requestResetViewpoints();
    EXPECT_FALSE(dialog.dialogItem()) << "nothing to name without the static data";

    controller.setStaticData(pStaticData);
    controller.startExploring(12);
    ASSERT_TRUE(dialog.dialogItem());
    // Declining closes the question but keeps 12 as the sub-area last offered, and
    // requestResetViewpoints() in the next line relies on that.
    dialog.onDialogEscapeKeyPressed();
    controller.requestResetViewpoints();
    ASSERT_TRUE(dialog.dialogItem());
    EXPECT_EQ(dialog.dialogItem()->property("message").toString(),
              qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(QStringLiteral("Meadow")));
    EXPECT_EQ(dialog.dialogItem()->property("caption").toString(),
              qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"));
    EXPECT_TRUE(resets.empty());
    dialog.onDialogReturnKeyPressed();
    // Asked twice and confirmed once: exactly one reset may go out, for the sub-area that was
    // named.
    EXPECT_EQ(resets, std::vector<int>{12});
}

// The map item with its polish pass run by hand, so that a rebuild of its
// draw commands shows without a window: each rebuild makes a new tree.
class TPolishedByHandMinimapItem : public qmlcomponents::TMinimapRendererQuickItem
{
public:
    // Runs the polish that the scene graph would do before a frame and returns the address of the
    // tree. The address serves to tell one tree from another and is not to be dereferenced, as the
    // next rebuild replaces the tree.
    const void* polishAndTakeTree()
    {
        updatePolish();
        return buildDrawCommands().get();
    }
};

// A texture dropped from the cache leaves the map's tree drawing a texture
// that is gone: the tree is rebuilt on the next polish; other actions, and
// the action next to it (resolving a sprite), leave it as it is.
TEST_F(TDialogTest, CyclopediaMapRebuildsItsDrawCommandsWhenATextureIsDropped)
{
    TCyclopediaMapDialogController controller(std::make_shared<input::TMouseInputToGameActionMapper>(), m_pEngine.get(),
                                              root());
    // Makes a fresh identifier for each action, since an action takes ownership of the one it is
    // given. The dropped texture and the one to resolve are the same tile, so just the kind of
    // action differs.
    const auto tile = [] {
        return std::make_unique<sprites::TMinimapTileSpritesheetIdentifier>(TWorldMapCoordinate(936, 936, 7), 0,
                                                                            0.03125f);
    };
    const auto dropped = std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(tile());
    // Sent while the controller has no map item yet: it must cope with that, and the item added
    // afterwards starts without a rebuild pending from it.
    controller.handleGameAction(dropped);

    TPolishedByHandMinimapItem item;
    controller.setMinimapRendererQuickItem(&item);
    const void* pTree = item.polishAndTakeTree();
    ASSERT_TRUE(pTree);
    // The basis of the comparisons below: if each polish built a new tree, a different address
    // later would say nothing about the dropped texture.
    ASSERT_EQ(item.polishAndTakeTree(), pTree) << "nothing pending, nothing rebuilt";

    controller.handleGameAction(std::make_shared<input::TGameActionResolveSprite>(tile()));
    controller.handleGameAction(std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(
        TWorldMapCoordinate(1, 1, 7), worldmap::TViewpointMapAreaData{}));
    EXPECT_EQ(item.polishAndTakeTree(), pTree);

    // The same action as at the start, now with an item to reach. The tree must be new after the
    // polish that follows, not within this call.
    controller.handleGameAction(dropped);
    EXPECT_NE(item.polishAndTakeTree(), pTree);
    // The item is declared after the controller and so destroyed before it; the tab is hidden
    // while both still exist.
    controller.hideDialogTab();
}

} // namespace
} // namespace orvan::gamewindow::test
