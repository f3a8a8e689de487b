// The appearance-instance renderers over the generated small set, in a window
// of the software scene graph: each case checks the window's pixels at the
// probe points the generator recorded for the sprite that should show (read
// from the set itself), and the layout read back from the
// renderer (camera, zoom, bounding rectangle). Animations run on a fake clock.
#include "appearances/appearancesmanager.h"
#include "config/clientoption.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/appearanceinstancegenericstorage.h"
#include "instances/outfitappearanceinstance.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlregistration/registerqmltypes.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "shared/clock/clockservice.h"
#include "support/appearancetypebuilder.h"
#include "support/generatedrendering.h"
#include "support/settableclockservice.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

using namespace orvan;
using namespace orvan::qmlcomponents;

namespace {

// Fixture for the window tests. A case builds renderers from QML with create(), waits until their
// polish and the sheet loading show in a grabbed frame, and then reads layout values from the
// item. The clock moves only through advance(), so an animation stands still while a test waits
// for pixels. The members' order matters: they are destroyed from the last to the first, so items
// go before the rendering support, the engine and the window they were made with.
class AppearanceRenderers : public ::testing::Test
{
protected:
    // Runs before the first fixture object exists, and so before its window does. Qt Quick takes
    // its scene graph backend when the first window is set up, so choosing it in SetUp(), after
    // m_Window has been constructed, would be too late.
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // Registration belongs to the process, while this function can run more than once in it,
        // for instance under --gtest_repeat. The static flag keeps it to one registration.
        static bool registered = false;
        if (!registered)
            registerQmlTypes();
        registered = true;
    }

    void SetUp() override
    {
        m_pRendering = std::make_unique<test::TGeneratedRendering>(m_Engine, m_Window);
        // A fatal failure here leaves SetUp() and skips the test body, but TearDown() still runs,
        // so TearDown() may only do what also works with no items and no clock set.
        ASSERT_TRUE(m_pRendering->error().isEmpty()) << m_pRendering->error().toStdString();
        m_pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
        // The clock is static state of the renderer base, shared by every renderer in the process.
        // It has to be in place before a test creates its first item, and TearDown() takes it out
        // again so that it does not reach later tests.
        TAppearanceInstanceRendererBase::setClock(m_pClock);
        m_Window.resize(256, 256);
        // Black is the colour of a pixel nothing was drawn on; the test without a storages manager
        // compares its grab against it.
        m_Window.setColor(Qt::black);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    void TearDown() override
    {
        // Items go first, while the clock they were created under is still set.
        m_Items.clear();
        TAppearanceInstanceRendererBase::setClock(nullptr);
    }

    // Builds one QML item from its body, puts it in the window and returns a plain pointer to it.
    // The fixture keeps ownership through m_Items, so the pointer is dangling after
    // m_Items.clear(). A QML error or a wrong type is recorded as a failure and gives nullptr;
    // callers assert on the result before they use it.
    template <typename T>
    T* create(const QString& body)
    {
        QQmlComponent component(&m_Engine);
        component.setData(("import QtQuick 2.15\nimport com.quenmar.qmlcomponents 1.0\n" + body).toUtf8(), QUrl());
        auto* pItem = qobject_cast<T*>(component.create(m_Engine.rootContext()));
        EXPECT_TRUE(pItem) << component.errorString().toStdString();
        if (!pItem)
            return nullptr;
        // Sets the visual parent only. Without it the item belongs to no window and is neither
        // polished nor drawn; ownership in the QObject sense is untouched, which leaves the
        // deletion to m_Items.
        pItem->setParentItem(m_Window.contentItem());
        m_Items.emplace_back(pItem);
        return pItem;
    }

    // Advances the fake clock and the storages as the client's frame does.
    void advance(qint64 milliseconds)
    {
        // The clock moves first, because the storages are then updated with the time read back
        // from it. The other way round they would lag one step behind.
        m_pClock->advance(milliseconds);
        m_pRendering->storages().updateWithTimestamp(m_pClock->getMilliseconds());
    }

    // Grabs a new frame on each call and keeps it in m_Grab, where describe() finds it. The alpha
    // byte is forced to 255 so that the comparison with the recorded colours depends on red, green
    // and blue alone.
    QRgb pixel(const QPoint& point)
    {
        m_Grab = m_Window.grabWindow();
        return m_Grab.pixel(point) | 0xff000000u;
    }

    // Sheets decode on other threads: the first frames may lack sprites.
    bool showsOneOf(const QPoint& point, const std::set<QRgb>& colours)
    {
        // Each poll grabs the window anew and events are processed in between, which lets polishes
        // and finished sheets come through. The wait ends with the first match, so the 20 seconds
        // are spent only on a failure.
        return QTest::qWaitFor([&] { return colours.count(pixel(point)) != 0; }, 20000);
    }

    // Words a failure from the last grabbed frame, not from a new one, so it reports the very
    // pixel that was compared. It needs a pixel() or showsOneOf() call before it. Behind an
    // assertion's << it is evaluated only if the assertion fails, after the condition has made its
    // grab.
    std::string describe(const QPoint& point, const std::set<QRgb>& colours) const
    {
        std::string text = "at (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") expected";
        for (QRgb colour : colours)
            text += " " + QColor(colour).name().toStdString();
        return text + ", found " + QColor(m_Grab.pixel(point)).name().toStdString();
    }

    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::unique_ptr<test::TGeneratedRendering> m_pRendering;
    // Owns what create() returned. Clearing it between cases removes the items from the window, so
    // the next case's pixels cannot come from the previous one.
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
    QImage m_Grab;
};

TEST_F(AppearanceRenderers, SingleObjectsShowTheSpriteTheirPropertiesPick)
{
    struct TCase
    {
        const char* m_Role;
        int m_TypeID;
        QString m_Properties;
        QString m_Cell;
    };
    // The last column is the cell in the generated set whose colours must show. Counts 100 and 300
    // name the same cell, 3,1,0: a larger pile gets no further sprite. An empty property leaves
    // "typeid: 110;  }", which is still valid QML, so one template serves all rows.
    const std::vector<TCase> cases = {
        {"a plain object", 110, "", "0,0,0"},
        {"one coin", 130, "cumulativeCount: 1", "0,0,0"},
        {"three coins", 130, "cumulativeCount: 3", "2,0,0"},
        {"thirty coins", 130, "cumulativeCount: 30", "2,1,0"},
        {"a hundred coins", 130, "cumulativeCount: 100", "3,1,0"},
        {"three hundred coins, shown as the most", 130, "cumulativeCount: 300", "3,1,0"},
        {"a pool of blood", 1000, "liquidType: ObjectAppearanceInstance.BLOOD", "2,0,0"},
        {"a pool of slime", 1000, "liquidType: ObjectAppearanceInstance.SLIME", "0,1,0"},
        {"hung south", 1001, "hookDirection: ObjectAppearanceInstance.SOUTH", "1,0,0"},
        {"hung east", 1001, "hookDirection: ObjectAppearanceInstance.EAST", "2,0,0"},
    };
    // Must match the x and y in the QML below: a probe is relative to the sprite, so origin +
    // probe is its place in the window. A probe at (5, 7) would be read at (21, 23).
    const QPoint origin(16, 16);
    for (const TCase& c : cases) {
        const auto [probe, colours] = test::probesOf("object", c.m_TypeID).at(c.m_Cell);
        // An empty colour set can match no pixel. Without this check a gap in the generated data
        // would look like a drawing failure after the full wait.
        ASSERT_FALSE(colours.empty()) << c.m_Role;
        auto* pItem = create<TSingleObjectAppearanceInstanceRenderer>(
            QStringLiteral("SingleObjecAppearanceInstanceRenderer { x: 16; y: 16; width: 32; height: 32; "
                           "typeid: %1; %2 }")
                .arg(c.m_TypeID)
                .arg(c.m_Properties));
        ASSERT_TRUE(pItem);
        // This wait comes before the layout checks on purpose: once the sprite is on the screen
        // its layout has run, so the rectangle and the camera can be read without waiting again.
        EXPECT_TRUE(showsOneOf(origin + probe, colours)) << c.m_Role << ": " << describe(origin + probe, colours);
        // A 32 × 32 sprite in a 32 × 32 item fills it from its corner.
        EXPECT_EQ(pItem->completeBoundingRect(), QRect(0, 0, 32, 32)) << c.m_Role;
        EXPECT_EQ(pItem->camera()->getTopLeftSubfieldCoordinate(), worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));
        m_Items.clear();
    }

    // A decoration kit (type 1012) shows the object it holds, itself while it
    // holds none.
    for (const auto& [decoration, shown] : std::vector<std::pair<int, int>>{{110, 110}, {0, 1012}}) {
        // The cell is looked up under the type that should show, not under the kit: 110 for a kit
        // holding 110, and 1012 itself when decoItemObjectID is 0.
        const auto [probe, colours] = test::probesOf("object", shown).at("0,0,0");
        ASSERT_FALSE(colours.empty()) << shown;
        ASSERT_TRUE(create<TSingleObjectAppearanceInstanceRenderer>(
            QStringLiteral("SingleObjecAppearanceInstanceRenderer { x: 16; y: 16; width: 32; height: 32; "
                           "typeid: 1012; decoItemObjectID: %1 }")
                .arg(decoration)));
        EXPECT_TRUE(showsOneOf(origin + probe, colours))
            << "a kit holding " << decoration << ": " << describe(origin + probe, colours);
        m_Items.clear();
    }
}

// Checks the layout numbers only, not pixels. For a centred sprite the camera stands half the free
// space before the rectangle: the 64 x 64 statue in a 128 x 96 item has 64 and 32 pixels to spare,
// so its corner (-32, -32) gives a camera at (-64, -48).
TEST_F(AppearanceRenderers, ASingleObjectIsPlacedByItsSizeAndTheItems)
{
    // A field-sized sprite keeps its cell's corner; a larger one (its type's
    // shift and elevation left out) is centred while it fits and shrunk when
    // it does not. Zoom and position are read back from the camera.
    struct TCase
    {
        const char* m_Role;
        int m_TypeID;
        QSize m_Item;
        float m_ScaleFactor;
        QRect m_Bounds;
        QPoint m_Camera;
        float m_Zoom;
    };
    // In the second row a scale of 2 would need 64 pixels in a 32 pixel item, so the zoom is
    // expected to stop at 32 / 32 = 1. The fifth row asks for scale 1 and gets 32 / 64 = 0.5.
    const std::vector<TCase> cases = {
        {"a field-sized object in a larger item", 110, {64, 64}, 1.0f, {0, 0, 32, 32}, {0, 0}, 1.0f},
        {"a field-sized object zoomed beyond its item", 110, {32, 32}, 2.0f, {0, 0, 32, 32}, {0, 0}, 1.0f},
        {"a shifted and raised 32 x 64 lamp", 1020, {64, 64}, 1.0f, {0, -32, 32, 64}, {-16, -32}, 1.0f},
        {"a 64 x 64 statue in a larger item", 1022, {128, 96}, 1.0f, {-32, -32, 64, 64}, {-64, -48}, 1.0f},
        {"a 64 x 64 statue shrunk into a field", 1022, {32, 32}, 1.0f, {-32, -32, 64, 64}, {-32, -32}, 0.5f},
        {"a 64 x 64 statue zoomed out that fits", 1022, {32, 32}, 0.5f, {-32, -32, 64, 64}, {0, 0}, 0.5f},
    };
    for (const TCase& c : cases) {
        // Ties the row to the generated set: if the type's sprite had another size, the expected
        // rectangle, camera and zoom would all be worked out from a wrong number.
        ASSERT_EQ(test::probesOf("object", c.m_TypeID).size(), c.m_Bounds.size()) << c.m_Role;
        auto* pItem = create<TSingleObjectAppearanceInstanceRenderer>(
            QStringLiteral("SingleObjecAppearanceInstanceRenderer { width: %1; height: %2; scaleFactor: %3; "
                           "typeid: %4 }")
                .arg(c.m_Item.width())
                .arg(c.m_Item.height())
                .arg(static_cast<double>(c.m_ScaleFactor))
                .arg(c.m_TypeID));
        ASSERT_TRUE(pItem) << c.m_Role;
        // The rectangle is filled in by a polish some time after creation. The camera and zoom
        // below are read once without a wait, which relies on the same layout having set them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pItem->completeBoundingRect() == c.m_Bounds; }, 10000))
            << c.m_Role << ": bounds " << pItem->completeBoundingRect().x() << ", " << pItem->completeBoundingRect().y()
            << ", " << pItem->completeBoundingRect().width() << " x " << pItem->completeBoundingRect().height();
        const worldmap::TWorldMapSubfieldCoordinate camera = pItem->camera()->getTopLeftSubfieldCoordinate();
        EXPECT_EQ(QPoint(camera.getX(), camera.getY()), c.m_Camera) << c.m_Role;
        EXPECT_FLOAT_EQ(pItem->camera()->getScaleFactor(), c.m_Zoom) << c.m_Role;
        m_Items.clear();
    }
}

TEST_F(AppearanceRenderers, AShiftedFieldSizedObjectIsDrawnAtItsCellsCorner)
{
    // A 32 x 32 type with a shift and an elevation, built in memory: the item
    // reports the whole cell either way, so only where the sprite lands shows
    // whether shift and elevation were left out.
    test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, 2001);
    // Shift x, shift y and elevation are all non-zero and differ from each other, so any one of
    // them reaching the draw command moves the sprite's target away from (0, 0).
    builder.flags().mutable_shift()->set_x(4);
    builder.flags().mutable_shift()->set_y(6);
    builder.flags().mutable_height()->set_elevation(8);
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    pAppearances->addAppearanceType(appearances::EAppearanceKind::Object, 2001,
                                    appearances::createAppearanceType(appearances::EAppearanceKind::Object,
                                                                      builder.message(), test::builderMetadata()));
    // Lives on this function's stack while the engine's root context refers to it, so the item
    // using it and the context property both have to be gone before the function ends.
    appearances::TAppearanceInstanceGenericStoragesManager storages(
        std::make_shared<appearances::TAppearanceInstanceFactory>(pAppearances), nullptr);
    // The renderer finds its storages under this name in the QML context, so the property has to
    // be set before the item is created.
    m_Engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), &storages);

    // Kept out of the window: its sheets are not in the generated set, and
    // the layout is driven here.
    QQmlComponent component(&m_Engine);
    component.setData("import com.quenmar.qmlcomponents 1.0\n"
                      "SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: 2001 }",
                      QUrl());
    // Created without create(), so the item is in no window and is not polished. The test owns it
    // and can destroy it before the storages it uses.
    std::unique_ptr<QObject> pObject(component.create(m_Engine.rootContext()));
    auto* pItem = qobject_cast<TSingleObjectAppearanceInstanceRenderer*>(pObject.get());
    ASSERT_TRUE(pItem) << component.errorString().toStdString();
    // Stands in for the polish, in its order: the refresh makes the appearance instance, then the
    // layout places it and prepares the draw commands. A layout without the refresh would have no
    // instance to place.
    pItem->refreshAppearanceInstances();
    pItem->layoutDrawCommands();
    // The description still reports the type's real shift and elevation. That shows they were
    // read, and that the zero offset below comes from the layout leaving them out.
    EXPECT_EQ(pItem->info().shift(), QPoint(4, 6));
    EXPECT_EQ(pItem->info().elevation(), 8);
    EXPECT_EQ(pItem->info().spriteSize(), QSize(32, 32));
    EXPECT_EQ(pItem->completeBoundingRect(), QRect(0, 0, 32, 32));
    EXPECT_EQ(pItem->camera()->getTopLeftSubfieldCoordinate(), worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));
    // The tree has a camera at its root and the sprites as its children. The raw pointer is usable
    // after the statement because the renderer itself holds the tree.
    const auto* pCamera = dynamic_cast<const renderer::TCameraScenegraphDrawCommand*>(pItem->buildDrawCommands().get());
    ASSERT_TRUE(pCamera);
    ASSERT_EQ(pCamera->getChildren().size(), 1u);
    const auto* pSprite =
        dynamic_cast<const renderer::TSpriteScenegraphDrawCommand*>(pCamera->getChildren().front().get());
    ASSERT_TRUE(pSprite);
    // The deciding check: with the shift or the elevation applied this rectangle would not start
    // at (0, 0), although completeBoundingRect() above would be the same.
    EXPECT_EQ(pSprite->getTargetRect(), QRect(0, 0, 32, 32));
    // The item goes before its storages are withdrawn from the context, and both happen before the
    // local storages object is destroyed at the end of the scope.
    pObject.reset();
    m_Engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), nullptr);
}

TEST_F(AppearanceRenderers, ElevationAndPositionMoveADescriptionsPicture)
{
    // Each description drawn once as it is and once with the property: the
    // picture moves by the offset. An object keeps to its field's corner, an
    // outfit also takes the position within its field.
    struct TCase
    {
        const char* m_Description;
        const char* m_Property;
        QPoint m_Offset;
    };
    // Each description is left with its brace open; the template adds the property and closes it.
    // With fields of 32 pixels, position (37, 3) lies on field (1, 0): the object moves to that
    // field's corner, (32, 0), while the outfit moves by the full (37, 3). An elevation of 8 moves
    // either picture up and to the left.
    const std::vector<TCase> cases = {
        {"ObjectAppearanceInstance { typeid: 110", "currentElevation: 8", {-8, -8}},
        {"OutfitAppearanceInstance { typeid: 128", "currentElevation: 8", {-8, -8}},
        {"ObjectAppearanceInstance { typeid: 110", "position: Qt.point(37, 3)", {32, 0}},
        {"OutfitAppearanceInstance { typeid: 128", "position: Qt.point(37, 3)", {37, 3}},
    };
    for (const TCase& c : cases) {
        const auto make = [&](const QString& property) {
            return create<TAppearanceInstanceRenderer>(
                QStringLiteral("AppearanceInstanceRenderer { width: 64; height: 64; "
                               "appearanceInstances: [ %1; %2 } ] }")
                    .arg(c.m_Description)
                    .arg(property));
        };
        auto* pPlain = make(QString());
        auto* pMoved = make(c.m_Property);
        ASSERT_TRUE(pPlain && pMoved) << c.m_Property;
        // Both rectangles are invalid until their item's first layout, and the two items need not
        // be ready together. Comparing earlier could set one finished layout against an empty
        // rectangle.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return pPlain->completeBoundingRect().isValid() && pMoved->completeBoundingRect().isValid(); },
            10000))
            << c.m_Property;
        // Compared with the plain twin and not with fixed numbers, so the sprite's own size and
        // offset cancel out and only the property's effect is left.
        EXPECT_EQ(pMoved->completeBoundingRect(), pPlain->completeBoundingRect().translated(c.m_Offset))
            << c.m_Description << " with " << c.m_Property;
        m_Items.clear();
    }
}

TEST_F(AppearanceRenderers, OnlyAnAnimatedRendererMovesItsObjectsPhases)
{
    // Type 1032 loops through five phases of 150 to 250 ms.
    for (bool animated : {false, true}) {
        auto* pItem = create<TSingleObjectAppearanceInstanceRenderer>(
            QStringLiteral("SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; animated: %1; "
                           "typeid: 1032 }")
                .arg(animated ? "true" : "false"));
        ASSERT_TRUE(pItem);
        // The polish that lays the object out also passes the flag on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pItem->buildDrawCommands() != nullptr; }, 10000));
        // The single object is the storage's only instance, so front() below is sure to be the one
        // shown.
        ASSERT_EQ(pItem->storage()->instanceCount(), 1u);
        const auto pInstance = pItem->storage()->instances().front();
        // Phases are told apart by the identity of the sprite info, so this test needs no pixels
        // and does not depend on the sheets being decoded.
        const appearances::IAppearanceInstanceSpriteInfo* pFirst = pInstance->currentSpriteInfo().get();
        ASSERT_TRUE(pFirst);
        bool moved = false;
        // Twenty steps of 100 ms make 2000 ms, more than one full loop, which takes at most 5 x
        // 250 = 1250 ms. A step is shorter than the shortest phase, 150 ms, so no phase is jumped
        // over.
        for (int step = 0; step < 20; ++step) {
            advance(100);
            // Latches the first change. The loop comes back to its first phase, so comparing only
            // after the last step could miss the movement.
            moved = moved || pInstance->currentSpriteInfo().get() != pFirst;
        }
        EXPECT_EQ(moved, animated) << (animated ? "animated" : "still");
        m_Items.clear();
    }
}

// Goes through four directions, still or animated, standing or moving, and then checks a mounted
// look and a walk in time. The probes are looked up by cell and by group: "0" holds the standing
// sprites and "1" the walking ones.
TEST_F(AppearanceRenderers, OutfitsInEachDirectionStandingMovingAndMounted)
{
    const test::TTypeProbes outfit = test::probesOf("outfit", 128);
    ASSERT_EQ(outfit.size(), QSize(64, 64));
    const QPoint origin(32, 32);
    const auto makeOutfit = [&](const QString& properties, bool animated) {
        return create<TAppearanceInstanceRenderer>(
            QStringLiteral("AppearanceInstanceRenderer { x: 32; y: 32; width: 64; height: 64; center: true; "
                           "animated: %1; appearanceInstances: [ OutfitAppearanceInstance { typeid: 128; %2 } ] }")
                .arg(animated ? "true" : "false")
                .arg(properties));
    };
    // Only an animated renderer walks a moving outfit; a still one (the
    // character-trade overview) shows the standing sprite even when moving.
    const char* directions[] = {"NORTH", "EAST", "SOUTH", "WEST"};
    for (int direction = 0; direction < 4; ++direction) {
        // The cell's first number is the direction in the order of the array above, so EAST is
        // "1,0,0" and WEST "3,0,0".
        const QString cell = QStringLiteral("%1,0,0").arg(direction);
        const auto [probe, standing] = outfit.at(cell, "0");
        const auto [walkingProbe, walking] = outfit.at(cell, "1");
        // Both groups must be probed at the same point, since one pixel has to decide between them
        // below.
        ASSERT_EQ(walkingProbe, probe);
        std::set<QRgb> either = standing;
        either.insert(walking.begin(), walking.end());
        // The union is as large as both sets together only if they share no colour. A shared
        // colour would let a wrong group pass.
        ASSERT_EQ(either.size(), standing.size() + walking.size()) << "the groups' colours tell them apart";
        for (bool animated : {false, true}) {
            for (bool moving : {false, true}) {
                // Of the four combinations only animated and moving together expects the walking
                // group.
                const std::set<QRgb>& expected = animated && moving ? walking : standing;
                ASSERT_TRUE(makeOutfit(QStringLiteral("lookDirection: OutfitAppearanceInstance.%1; moving: %2")
                                           .arg(directions[direction])
                                           .arg(moving ? "true" : "false"),
                                       animated));
                // Waits for a colour of either group and not just the expected one: once any
                // sprite is up, the next check decides at once, and a wrong group fails there
                // without using up the wait.
                EXPECT_TRUE(showsOneOf(origin + probe, either)) << describe(origin + probe, either);
                EXPECT_EQ(expected.count(pixel(origin + probe)), 1u)
                    << directions[direction] << (animated ? " animated" : " still")
                    << (moving ? " moving: " : " standing: ") << describe(origin + probe, expected);
                m_Items.clear();
            }
        }
    }

    // Mounted: the look's pattern depth 1, as on the map (every probe colour
    // is its sprite's own, so this is not the look on foot).
    {
        auto* pMounted = makeOutfit("mounted: true; lookDirection: OutfitAppearanceInstance.WEST", false);
        ASSERT_TRUE(pMounted);
        // Cell 3,0,1 is WEST in the first number and pattern depth 1 in the third.
        const auto [mountedProbe, mountedColours] = outfit.at("3,0,1", "0");
        ASSERT_FALSE(mountedColours.empty());
        EXPECT_TRUE(showsOneOf(origin + mountedProbe, mountedColours))
            << describe(origin + mountedProbe, mountedColours);
        // The pixels show one standing sprite; the instance also tells that the direction was set
        // for both idling and moving, which a still picture cannot show.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pMounted->storage()->instanceCount() == 1; }, 10000));
        const auto pInstance =
            std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(pMounted->storage()->instances().front());
        ASSERT_TRUE(pInstance);
        EXPECT_EQ(pInstance->patternZ(), 1);
        EXPECT_EQ(pInstance->idleDirection(), 3);
        EXPECT_EQ(pInstance->movingDirection(), 3);
        m_Items.clear();
    }

    // Moving: the walking group's phases follow the clock.
    const auto [probe, colours] = outfit.at("1,0,0", "1");
    // Two colours mean at least two different walking pictures at this probe. With only one, the
    // loop below would pass on a walk that stands still.
    ASSERT_EQ(colours.size(), 2u);
    ASSERT_TRUE(makeOutfit("lookDirection: OutfitAppearanceInstance.EAST; moving: true; "
                           "movementSpeedInMillisecondsPerField: 400",
                           true));
    // Each look at the window moves the clock on by a quarter step.
    for (QRgb colour : colours) {
        // Requires each colour to turn up. The set is ordered by value and not by phase, which
        // does no harm because the walk repeats. The probe is copied into the capture because a
        // C++17 lambda cannot capture a structured binding by name.
        EXPECT_TRUE(QTest::qWaitFor(
            [&, at = origin + probe] {
                // The condition itself moves the time on, so the phases advance with the number of
                // polls and not with the real time that passes.
                advance(100);
                return pixel(at) == colour;
            },
            20000))
            << "moving: " << describe(origin + probe, {colour});
    }
}

TEST_F(AppearanceRenderers, ARaceShowsItsLookAndName)
{
    const test::TTypeProbes race = test::probesOf("race", 1);
    auto* pRenderer = create<TAppearanceInstanceRenderer>(
        "AppearanceInstanceRenderer { x: 32; y: 32; width: 64; height: 64; center: true }");
    ASSERT_TRUE(pRenderer);
    // The static data's name with each word capitalised.
    EXPECT_EQ(pRenderer->getRaceName(1).toLower(), race.m_Result.value("name").toString().toLower());
    EXPECT_TRUE(pRenderer->getRaceName(1).at(0).isUpper());
    // Race IDs are reduced to 16 bits: 65537 keeps only its low bits, which are 1, and so names
    // the same race.
    EXPECT_EQ(pRenderer->getRaceName(65536 + 1), pRenderer->getRaceName(1));
    TAppearanceInstanceInfoQmlType* pInfo = pRenderer->createAppearanceInstanceByRaceID(1);
    ASSERT_TRUE(pInfo);
    // The new description is a child of the renderer and goes with it, so the test must not delete
    // it. It is not shown until it is appended.
    EXPECT_EQ(pInfo->parent(), pRenderer);
    EXPECT_EQ(pInfo->getInstanceKind(), race.m_Result.value("kind").toString() == "object" ? 0 : 1);
    EXPECT_EQ(pInfo->typeID(), race.m_Result.value("id").toInt());
    pRenderer->appendAppearanceInstance(pInfo);
    // For an outfit, column 2 is SOUTH, the direction expected here although none was set.
    const auto [probe, colours] = race.at("2,0,0");
    EXPECT_TRUE(showsOneOf(QPoint(32, 32) + probe, colours)) << describe(QPoint(32, 32) + probe, colours);
    // 60000 fits into 16 bits, so it is not folded onto a known race and has to be reported as
    // unknown.
    EXPECT_EQ(pRenderer->createAppearanceInstanceByRaceID(60000), nullptr);
}

TEST_F(AppearanceRenderers, LayoutFitsOrCentresTheBoundingRectangle)
{
    // A 64 × 64 outfit in a 32 × 32 item.
    auto* pRenderer =
        create<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer { width: 32; height: 32; shrinkToFit: true; "
                                            "appearanceInstances: [ OutfitAppearanceInstance { typeid: 128 } ] }");
    ASSERT_TRUE(pRenderer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRenderer->completeBoundingRect().isValid(); }, 10000));
    EXPECT_EQ(pRenderer->completeBoundingRect().size(), QSize(64, 64));
    // 32 / 64 = 0.5 on both sides.
    EXPECT_FLOAT_EQ(pRenderer->camera()->getScaleFactor(), 0.5f);
    // The smaller of the two ratios wins, whichever side it is on; each row
    // changes the zoom so that its wait sees a new layout.
    const std::pair<QSizeF, float> fits[] = {
        {QSizeF(128, 16), 0.25f}, // the height ratio
        {QSizeF(128, 128), 1.0f}, // room to spare: the scale factor
        {QSizeF(16, 128), 0.25f}, // the width ratio
        {QSizeF(64, 32), 0.5f},   // the height ratio, the width one exactly 1
    };
    for (const auto& [size, zoom] : fits) {
        pRenderer->setSize(size);
        // An exact float comparison works here because 0.25, 0.5 and 1 are powers of two and the
        // ratios come out without rounding.
        EXPECT_TRUE(QTest::qWaitFor([&, want = zoom] { return pRenderer->camera()->getScaleFactor() == want; }, 10000))
            << size.width() << " x " << size.height() << ": zoom " << pRenderer->camera()->getScaleFactor();
    }

    // Connected before the two equal calls, so that the count shows only the first one being
    // announced.
    QSignalSpy changed(pRenderer, &TAppearanceInstanceRendererBase::rendererChanged);
    pRenderer->setScaleFactor(0.25f);
    pRenderer->setScaleFactor(0.25f);
    EXPECT_EQ(changed.count(), 1);
    // Shrinking is still on and the last size, 64 x 32, would allow 0.5. The scale factor of 0.25
    // is smaller, so it decides.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRenderer->camera()->getScaleFactor() == 0.25f; }, 10000));

    // Centred at zoom 1 in a 128 × 128 item: 32 pixels around the rectangle.
    pRenderer->setShrinkToFit(false);
    pRenderer->setScaleFactor(1.0f);
    pRenderer->setCenter(true);
    pRenderer->setSize(QSizeF(128, 128));
    // Read before the new layout has run. That works because the rectangle is in the picture's own
    // coordinates and does not depend on the item's size, the zoom or the centring.
    const QRect bounds = pRenderer->completeBoundingRect();
    const worldmap::TWorldMapSubfieldCoordinate centred(bounds.left() - 32, bounds.top() - 32, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRenderer->camera()->getTopLeftSubfieldCoordinate() == centred; }, 10000));
    EXPECT_FLOAT_EQ(pRenderer->camera()->getScaleFactor(), 1.0f);

    // Not centred: the camera stands where QML puts it.
    pRenderer->setCenter(false);
    // With centring off the camera takes these numbers as they are; neither the item's size nor
    // the rectangle enters into it.
    pRenderer->setCameraPosition(QPoint(7, 9));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pRenderer->camera()->getTopLeftSubfieldCoordinate() ==
                   worldmap::TWorldMapSubfieldCoordinate(7, 9, 0);
        },
        10000));
}

// An effect is put into the renderer's storage directly and not into its list of descriptions, and
// it leaves the storage by itself once the clock has passed its end.
TEST_F(AppearanceRenderers, AGraphicalEffectShowsUntilItEnds)
{
    const auto [probe, colours] = test::probesOf("effect", 56).at("0,0,0");
    // The object lies on field (1, 1) and the effect will be on field (1, 0), so the object's
    // sprite cannot be taken for the effect's at the probe.
    auto* pRenderer = create<TAppearanceInstanceRenderer>(
        "AppearanceInstanceRenderer { x: 32; y: 32; width: 64; height: 64; animated: true; "
        "appearanceInstances: [ ObjectAppearanceInstance { typeid: 110; position: Qt.point(32, 32) } ] }");
    ASSERT_TRUE(pRenderer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRenderer->storage()->instanceCount() == 1; }, 10000));
    // Sub-field (37, 5) lies on field (1, 0): the item's second cell of the
    // top row, beside the object's.
    pRenderer->showGraphicalEffect(56, QPoint(37, 5));
    // Checked without a wait: the effect is in the storage as soon as the call returns, while
    // descriptions wait for the next polish.
    EXPECT_EQ(pRenderer->storage()->instanceCount(), 2u);
    // The item stands at (32, 32) and field (1, 0) begins 32 pixels to the right, which gives (64,
    // 32).
    const QPoint at = QPoint(64, 32) + probe;
    // The clock is not advanced during this wait, so the effect cannot run out while its sheet is
    // still being decoded.
    EXPECT_TRUE(showsOneOf(at, colours)) << describe(at, colours);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            advance(50);
            return pRenderer->storage()->instanceCount() == 1;
        },
        20000));
    // The storage lets go of the effect before a frame without it has been drawn, so the pixel
    // needs a wait of its own.
    EXPECT_TRUE(QTest::qWaitFor([&, &shown = colours] { return shown.count(pixel(at)) == 0; }, 10000))
        << describe(at, colours);
}

TEST_F(AppearanceRenderers, ADestroyedDescriptionLeavesTheList)
{
    auto* pRenderer =
        create<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer { x: 32; y: 32; width: 64; height: 64; "
                                            "appearanceInstances: [ ObjectAppearanceInstance { typeid: 110 }, "
                                            "ObjectAppearanceInstance { typeid: 130; position: Qt.point(32, 0) } ] }");
    ASSERT_TRUE(pRenderer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRenderer->storage()->instanceCount() == 2; }, 10000));
    QSignalSpy listChanged(pRenderer, &TAppearanceInstanceRenderer::appearancesChanged);
    // Destroying the description is all the test does; the renderer has to notice it. The list and
    // its signal follow at once, as the next checks run without an event loop, while the instance
    // in the storage stays until the next polish.
    delete pRenderer->getAppearanceInstanceInfos().front();
    EXPECT_EQ(listChanged.count(), 1);
    ASSERT_EQ(pRenderer->getAppearanceInstanceInfos().size(), 1u);
    EXPECT_EQ(pRenderer->getAppearanceInstanceInfos().front()->typeID(), 130);
    // The next polish builds only the one left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRenderer->storage()->instanceCount() == 1; }, 10000));
    const auto [probe, colours] = test::probesOf("object", 130).at("0,0,0");
    // The item's corner (32, 32) plus the coins' position (32, 0). They keep their place when the
    // description before them is gone.
    const QPoint at = QPoint(32 + 32, 32) + probe;
    EXPECT_TRUE(showsOneOf(at, colours)) << describe(at, colours);
}

TEST_F(AppearanceRenderers, TwoAppendsAnnounceTwiceAndBuildOnce)
{
    auto* pRenderer = create<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer { width: 64; height: 64 }");
    ASSERT_TRUE(pRenderer);
    // A renderer has its storage even while it has nothing to show.
    ASSERT_TRUE(pRenderer->storage());
    QSignalSpy listChanged(pRenderer, &TAppearanceInstanceRenderer::appearancesChanged);
    // These descriptions live on the stack, so appending them must not pass ownership to the
    // renderer. Clearing the list at the end takes them out before they are destroyed.
    TObjectAppearanceInstanceInfoQmlType first;
    TObjectAppearanceInstanceInfoQmlType second;
    first.setTypeID(110);
    second.setTypeID(130);
    // Counts the builds: a build for each append would announce the first description's size more
    // often than the single build checked below.
    QSignalSpy firstBuilt(&first, &TAppearanceInstanceInfoQmlType::spriteSizeChanged);
    pRenderer->appendAppearanceInstance(&first);
    pRenderer->appendAppearanceInstance(&second);
    EXPECT_EQ(listChanged.count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRenderer->storage()->instanceCount() == 2; }, 10000));
    // One build: the new size and the build's own announcement.
    EXPECT_EQ(firstBuilt.count(), 2);
    EXPECT_EQ(first.spriteSize(), QSize(32, 32));
    EXPECT_NE(first.rendererInstanceID(), second.rendererInstanceID());
    // Setting a value it has emits nothing and builds nothing.
    QSignalSpy changed(pRenderer, &TAppearanceInstanceRendererBase::rendererChanged);
    // 1.0 and false are the values this renderer already has, since the QML above sets neither
    // property.
    pRenderer->setScaleFactor(1.0f);
    pRenderer->setCenter(false);
    EXPECT_EQ(changed.count(), 0);
    // Clearing announces once for the whole list and not once for each description, which makes
    // three signals with the two appends.
    pRenderer->clearAppearanceInstances();
    EXPECT_EQ(listChanged.count(), 3);
}

TEST_F(AppearanceRenderers, ARefreshRebuildsOnlyWhatChanged)
{
    auto* pRenderer =
        create<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer { x: 32; y: 32; width: 64; height: 64; "
                                            "appearanceInstances: [ ObjectAppearanceInstance { typeid: 110 }, "
                                            "ObjectAppearanceInstance { typeid: 130; position: Qt.point(32, 0) } ] }");
    ASSERT_TRUE(pRenderer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRenderer->storage()->instanceCount() == 2; }, 10000));
    auto* pFirst = pRenderer->getAppearanceInstanceInfos().at(0);
    auto* pCoins = static_cast<TObjectAppearanceInstanceInfoQmlType*>(pRenderer->getAppearanceInstanceInfos().at(1));
    // Instance IDs show what was rebuilt: a description keeps its ID as long as its instance is
    // reused and gets another with a new instance.
    const std::uint32_t firstID = pFirst->rendererInstanceID();
    const std::uint32_t coinsID = pCoins->rendererInstanceID();
    pRenderer->showGraphicalEffect(56, QPoint(5, 5));
    // Two described objects and one effect. The clock does not move in this test, so the effect
    // does not end and every later count of 3 includes it.
    ASSERT_EQ(pRenderer->storage()->instanceCount(), 3u);

    // Nothing changed: the same instances, and the same tree to draw.
    pRenderer->layoutDrawCommands();
    // Taken after a layout that already includes the effect. Otherwise the effect's arrival would
    // change the tree by itself and the comparison below would say nothing about the refresh.
    const renderer::IScenegraphDrawCommand* pTree = pRenderer->buildDrawCommands().get();
    ASSERT_TRUE(pTree);
    pRenderer->refreshAppearanceInstances();
    pRenderer->layoutDrawCommands();
    EXPECT_EQ(pFirst->rendererInstanceID(), firstID);
    EXPECT_EQ(pCoins->rendererInstanceID(), coinsID);
    EXPECT_EQ(pRenderer->storage()->instanceCount(), 3u);
    // The same pointer means that the layout kept its tree and did not build an equal one.
    EXPECT_EQ(pRenderer->buildDrawCommands().get(), pTree);

    // One description changed: only its instance is new, the old one goes,
    // the running effect stays, and the picture follows.
    pCoins->setCumulativeCount(3);
    // The rebuild comes with a later polish, so the new ID has to be waited for. The checks that
    // follow belong to that same rebuild.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCoins->rendererInstanceID() != coinsID; }, 10000));
    EXPECT_EQ(pFirst->rendererInstanceID(), firstID);
    EXPECT_EQ(pRenderer->storage()->instanceCount(), 3u);
    // The count alone would not show which instance left, so the old ID is looked up and must give
    // nothing.
    EXPECT_FALSE(pRenderer->storage()->instance(coinsID));
    const auto [probe, colours] = test::probesOf("object", 130).at("2,0,0");
    const QPoint at = QPoint(32 + 32, 32) + probe;
    EXPECT_TRUE(showsOneOf(at, colours)) << describe(at, colours);

    // Starting the animations makes every description's instance anew.
    pRenderer->setAnimated(true);
    // Read after setAnimated() but before any event is processed. The change only asks for a
    // rebuild, so this is still the ID from before it, and the wait below sees the new one.
    const std::uint32_t threeCoinsID = pCoins->rendererInstanceID();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCoins->rendererInstanceID() != threeCoinsID; }, 10000));
    EXPECT_NE(pFirst->rendererInstanceID(), firstID);
    EXPECT_EQ(pRenderer->storage()->instanceCount(), 3u);
}

TEST_F(AppearanceRenderers, ASingleObjectKeepsItsTreeUntilItsPictureChanges)
{
    auto* pItem = create<TSingleObjectAppearanceInstanceRenderer>(
        "SingleObjecAppearanceInstanceRenderer { x: 16; y: 16; width: 32; height: 32; typeid: 130 }");
    ASSERT_TRUE(pItem);
    // The first tree appears with the first polish. Taking the pointer earlier would compare null
    // with null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pItem->buildDrawCommands() != nullptr; }, 10000));
    const renderer::IScenegraphDrawCommand* pTree = pItem->buildDrawCommands().get();
    const std::uint32_t instanceID = pItem->info().rendererInstanceID();
    pItem->refreshAppearanceInstances();
    pItem->layoutDrawCommands();
    EXPECT_EQ(pItem->info().rendererInstanceID(), instanceID);
    // A refresh and layout with nothing changed must leave both the instance and the tree alone.
    EXPECT_EQ(pItem->buildDrawCommands().get(), pTree);

    pItem->setCumulativeCount(30);
    const auto [probe, colours] = test::probesOf("object", 130).at("2,1,0");
    EXPECT_TRUE(showsOneOf(QPoint(16, 16) + probe, colours)) << describe(QPoint(16, 16) + probe, colours);
    // Needs no wait: the thirty coins are on the screen, so their new instance exists. The count
    // of 1 below shows that it replaced the old one and was not added to it.
    EXPECT_NE(pItem->info().rendererInstanceID(), instanceID);
    EXPECT_EQ(pItem->storage()->instanceCount(), 1u);
}

// A plain TEST, because it asks a static function and needs neither window nor engine.
TEST(AppearanceRendererFlags, NoGraphicEffectsUnderTheSoftwareRenderer)
{
    // The active renderer is a setting of the whole process, so it is put back at the end. The
    // checks in between are EXPECTs, which do not return early and so cannot skip that.
    const config::EQtRenderer before = config::activeRenderer();
    config::setActiveRenderer(config::EQtRenderer::Software);
    EXPECT_FALSE(TAppearanceInstanceRendererBase::rendererSupportsGraphicEffects());
    config::setActiveRenderer(config::EQtRenderer::OpenGL);
    EXPECT_TRUE(TAppearanceInstanceRendererBase::rendererSupportsGraphicEffects());
    config::setActiveRenderer(before);
}

TEST_F(AppearanceRenderers, WithoutTheStoragesManagerNothingIsDrawn)
{
    // Has to happen before the items are created, so that they find no manager when they look for
    // it.
    m_Engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), nullptr);
    auto* pRenderer =
        create<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer { width: 64; height: 64; "
                                            "appearanceInstances: [ ObjectAppearanceInstance { typeid: 110 } ] }");
    auto* pSingle = create<TSingleObjectAppearanceInstanceRenderer>(
        "SingleObjecAppearanceInstanceRenderer { x: 64; width: 32; height: 32; typeid: 110 }");
    ASSERT_TRUE(pRenderer && pSingle);
    // Two frames after both completed and polished.
    int frames = 0;
    // The renderer is the connection's context object, so the connection ends when the item is
    // destroyed.
    QObject::connect(&m_Window, &QQuickWindow::frameSwapped, pRenderer, [&frames] { ++frames; });
    pRenderer->update();
    // A scene in which nothing changes produces no new frames. Each failed poll therefore asks for
    // another update; the comma expression does so and yields false to keep the wait going.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 2 || (pRenderer->update(), false); }, 10000));
    EXPECT_FALSE(pRenderer->storage());
    EXPECT_FALSE(pRenderer->buildDrawCommands());
    EXPECT_FALSE(pSingle->buildDrawCommands());
    EXPECT_EQ(pRenderer->createAppearanceInstanceByRaceID(1), nullptr);
    // Must do nothing when there is no storage. It comes before the grab, so the pixels below also
    // cover this call.
    pRenderer->showGraphicalEffect(56, QPoint(0, 0));
    const QImage grab = m_Window.grabWindow();
    // The two items side by side cover 96 x 64 pixels. Every fourth pixel in both directions is
    // sampled, 24 x 16 = 384 points, and the first one that is not black ends the test.
    for (int y = 0; y < 64; y += 4) {
        for (int x = 0; x < 96; x += 4)
            ASSERT_EQ(grab.pixel(x, y) | 0xff000000u, QColor(Qt::black).rgb()) << x << ", " << y;
    }
}

} // namespace
