// The pages that draw appearances, over the generated small set: the
// character list's outfit cells, the balancing notice's creatures and the
// game window's drag icon. Each checks the window's pixels at the probe
// blocks the generator recorded for the sprite that should show.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "authentication/loginwebservicerecords.h"
#include "authenticationui/characterselectioncontroller.h"
#include "authenticationui/emergencydialogcontroller.h"
#include "authenticationui/returnerrewarddialogcontroller.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "shared/clock/clockservice.h"
#include "staticdata/staticdata.h"
#include "support/generatedrendering.h"
#include "support/settableclockservice.h"

#include <QColor>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace orvan::gamewindow::test {

namespace {

// Answers "off" whatever the machine's keyboard says, so the game window under test does not
// depend on it.
class TNoCapsLock : public ICapsLockState
{
public:
    bool isCapsLockOn() const override { return false; }
};

// The client's own images: the game window's sidebar buttons show them.
class AppearancePages : public TGraphicsDialogTest
{
protected:
    // A failed ASSERT in the base's SetUp leaves only that function. Without the check for a fatal
    // failure the code would go on and dereference an engine or a window that may not have been
    // made.
    void SetUp() override
    {
        TDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // Built after the base's part, because it takes the engine and the window by reference.
        m_pRendering = std::make_unique<orvan::test::TGeneratedRendering>(*m_pEngine, *m_pWindow);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // rendering without checking it again.
        ASSERT_TRUE(m_pRendering->error().isEmpty()) << m_pRendering->error().toStdString();
        m_pOptions = std::make_shared<config::TClientOptions>();
    }

    void TearDown() override
    {
        // The rendering goes last, after the base's teardown, so it still exists while the base
        // takes down what it made.
        m_pOptions.reset();
        TDialogTest::TearDown();
        m_pRendering.reset();
    }

    // Sheets decode on other threads, and pages settle their layout: the
    // point is taken again from the item for every picture.
    bool showsOneOf(const QQuickItem& item, const QPointF& itemPoint, const std::set<QRgb>& colours)
    {
        // Tries again for up to twenty seconds, with a new picture each time. The last picture and
        // point stay in the members, where found() reads them for the failure message.
        return QTest::qWaitFor(
            [&] {
                m_Grab = m_pWindow->grabWindow();
                // The scene point is used directly as a pixel position in the grab, which takes
                // one grabbed pixel per scene unit.
                m_Point = item.mapToScene(itemPoint).toPoint();
                // A point outside the picture counts as not shown yet. The alpha byte is forced to
                // ff before the lookup, so 0x00336699 and 0xff336699 are the same colour here; the
                // expected set must hold opaque values.
                return m_Grab.valid(m_Point) && colours.count(m_Grab.pixel(m_Point) | 0xff000000u) != 0;
            },
            20000);
    }

    // Describes the last attempt of showsOneOf, so it is meant for the message after that call has
    // failed. Before any grab the image is null, no point is valid in it, and the colour reads
    // "nothing".
    std::string found() const
    {
        const std::string colour =
            m_Grab.valid(m_Point) ? QColor(m_Grab.pixel(m_Point)).name().toStdString() : std::string("nothing");
        return colour + " at (" + std::to_string(m_Point.x()) + ", " + std::to_string(m_Point.y()) + ")";
    }

    std::unique_ptr<orvan::test::TGeneratedRendering> m_pRendering;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    // The last window picture taken, and below it the pixel looked at in that picture. The two
    // belong together and are replaced together.
    QImage m_Grab;
    QPoint m_Point;
};

// Entries made here differ only in name and outfit id. Level, world and the four colours are the
// same, so a row that draws its neighbour's outfit is told apart by the outfit alone.
authentication::TCharacterListEntry characterWithOutfit(const QString& name, quint16 outfitID)
{
    authentication::TCharacterListEntry entry;
    entry.m_Name = name;
    entry.m_Level = 10;
    entry.m_WorldId = 1;
    entry.m_OutfitId = outfitID;
    entry.m_HeadColor = 10;
    entry.m_TorsoColor = 20;
    entry.m_LegsColor = 30;
    entry.m_DetailColor = 40;
    return entry;
}

} // namespace

// The row's own entry says which outfit to expect, and the cell's pixels are then compared with
// the probe recorded for that outfit. Two neighbouring outfit ids are enough to notice a cell that
// draws the other row's.
TEST_F(AppearancePages, CharacterListOutfitCellsShowEachRowsOutfit)
{
    m_pOptions->setIntOption(config::EClientOption::antialiasingMode, 1);
    // A fixed clock keeps the page independent of the day the test runs.
    TCharacterSelectionController controller(m_pEngine.get(), root(), nullptr, m_pOptions,
                                             orvan::testsupport::TSettableClockService::atSeconds(2000000000));
    authentication::TWorldListEntry world;
    world.m_Id = 1;
    world.m_Name = QStringLiteral("Seravel");
    // The map's key 1 matches the world id that characterWithOutfit puts into both entries.
    controller.setCharactersAndWorlds({characterWithOutfit("Aldo", 128), characterWithOutfit("Bryn", 129)},
                                      {{1, world}});
    controller.showCharacterSelection();
    ASSERT_NE(controller.dialogItem(), nullptr);
    for (int row = 0; row < 2; ++row) {
        QQuickItem* pRow = findItem(controller.dialogItem(), QStringLiteral("row%1").arg(row));
        ASSERT_NE(pRow, nullptr) << row;
        QQuickItem* pCell = findItem(pRow, QStringLiteral("outfitCell"));
        ASSERT_NE(pCell, nullptr) << row;
        // The size is asserted because the offset used for the probe below is worked out from it.
        ASSERT_EQ(pCell->size(), QSizeF(66, 66));
        // Smooth only in antialiasing mode 1, which is set.
        EXPECT_TRUE(pCell->property("smoothTextureFiltering").toBool());
        const auto* pEntry = pRow->property("entry").value<QObject*>();
        ASSERT_NE(pEntry, nullptr);
        // The sorting decides which character is in row 0, so the expected outfit follows from the
        // name in the row and not from the row's number.
        const int outfitID = pEntry->property("characterName").toString() == QLatin1String("Aldo") ? 128 : 129;
        // Looking south, the 64 × 64 picture centred in the 66 × 66 cell.
        const auto [probe, colours] = orvan::test::probesOf("outfit", outfitID).at("2,0,0", "0");
        // With no colours to look for, showsOneOf could never succeed and would wait its full
        // twenty seconds. Missing probe data is reported here instead.
        ASSERT_FALSE(colours.empty());
        // The margin is (66 - 64) / 2 = 1 on each side, so a probe at (20, 30) in the picture is
        // looked up at (21, 31) in the cell.
        EXPECT_TRUE(showsOneOf(*pCell, QPointF(1, 1) + probe, colours))
            << "row " << row << ", outfit " << outfitID << ": found " << found();
    }
    controller.hideCharacterSelection();
}

// The notice reads its content from a JSON file, so the test writes one with a single race and
// then compares the shown name and picture with what is known about that race.
TEST_F(AppearancePages, BalancingNoticeShowsTheRacesNameAndPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("notice.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Race 1 is the id used again below, for the name in the static data and for the probes.
    file.write(R"({"id":4,"compareDate":"today","monsters":[{"race":1,"xpChange":"+5"}]})");
    // Closing writes out the buffered text. The controller opens the same path next and has to
    // find the whole document there.
    file.close();

    TEmergencyDialogController emergency(m_pEngine.get(), root(), m_pOptions, path);
    ASSERT_TRUE(emergency.showWhenDue(true));
    const orvan::test::TTypeProbes race = orvan::test::probesOf("race", 1);
    QQuickItem* pName = findItem(emergency.dialogItem(), QStringLiteral("raceName"));
    QQuickItem* pPicture = findItem(emergency.dialogItem(), QStringLiteral("racePicture"));
    ASSERT_NE(pName, nullptr);
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(pName->property("text").toString(), staticdata::getMonsterName(1));
    // The generator's own name for the race is compared without regard to capitals; the exact
    // spelling is checked against the static data in the line before.
    EXPECT_EQ(pName->property("text").toString().toLower(), race.m_Result.value("name").toString().toLower());
    // Looking south, the 64 × 64 picture filling its place.
    const auto [probe, colours] = race.at("2,0,0");
    ASSERT_FALSE(colours.empty());
    // The picture starts at the item's corner, so the probe needs no offset here, unlike in the
    // 66-pixel outfit cell.
    EXPECT_TRUE(showsOneOf(*pPicture, QPointF(probe), colours)) << "found " << found();
    emergency.close();
}

// Nothing is compared by pixel here. The test asks whether the illustration was loaded, has a
// height and is visible.
TEST_F(AppearancePages, ReturnerNoticeShowsItsWelcomeBackIllustration)
{
    TReturnerRewardDialogController returner(m_pEngine.get(), root(), m_pOptions);
    ASSERT_TRUE(returner.showWhenDue(true));
    QQuickItem* pIllustration = findItem(returner.dialogItem(), QStringLiteral("illustration"));
    ASSERT_NE(pIllustration, nullptr);
    // The Image's status: 1 ready, 2 loading, 3 error.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pIllustration->property("status").toInt() != 2; }));
    // The wait before ends on an error too, so this line separates a loaded picture from a failed
    // one.
    EXPECT_EQ(pIllustration->property("status").toInt(), 1);
    EXPECT_GT(pIllustration->height(), 0);
    EXPECT_TRUE(pIllustration->isVisible());
    returner.close();
}

// The mouse is pressed and moved over a source area, the drag is started directly on the
// controller, and the icon is then looked for next to the new cursor position. The long end of the
// test takes the game window apart by hand.
TEST_F(AppearancePages, ADragShowsTheDraggedObjectBesideTheCursor)
{
    QQmlComponent component(m_pEngine.get());
    // A small QML parent for the game window: it fills the root, has the two background
    // properties, and holds an 80 × 80 area to drag from. The negative z puts that area below its
    // siblings.
    component.setData("import QtQuick 2.15\n"
                      "Item { objectName: \"placeholder\"; anchors.fill: parent\n"
                      "  property bool backgroundImageVisible: false\n"
                      "  property bool backgroundImageSmooth: false\n"
                      "  MouseArea { objectName: \"source\"; z: -1; width: 80; height: 80 } }\n",
                      QUrl());
    // An object from create() belongs to the caller, so the pointer takes ownership. The cast
    // gives null if the QML failed to load or its root is no item, and the next line then prints
    // the reason.
    std::unique_ptr<QQuickItem> pPlaceholder(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pPlaceholder, nullptr) << component.errorString().toStdString();
    // Sets the visual parent only. Deleting the item remains the pointer's task.
    pPlaceholder->setParentItem(root());
    auto pRouter = std::make_shared<game::TGameActionRouter>();
    auto pController = std::make_unique<TGameWindowController>(
        pRouter, m_pRendering->factory(), m_pEngine.get(), m_pOptions, pPlaceholder.get(), m_pEventFilterManager,
        QUrl(), QUrl(), std::make_shared<QNetworkAccessManager>(),
        orvan::testsupport::TSettableClockService::atSeconds(2000000000), std::make_shared<TNoCapsLock>());
    pController->createGameWindow();
    pController->showGameScreen();
    auto* pDrag = qobject_cast<TDragAndDropController*>(pController->dragAndDropController());
    ASSERT_NE(pDrag, nullptr);
    QQuickItem* pSource = findItem(pPlaceholder.get(), QStringLiteral("source"));
    ASSERT_NE(pSource, nullptr);

    constexpr int objectID = 110;
    // The press at (40, 40) and the first move to (48, 48) both lie inside the 80 × 80 source.
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QTest::mouseMove(m_pWindow.get(), QPoint(48, 48));
    // The action names object 110, and its appearance is what the icon has to show.
    pDrag->startDrag(pSource, std::make_shared<input::TGameActionMoveObject>(
                                  std::make_shared<input::TLocationInventoryGameActionContext>(3),
                                  std::make_shared<input::TObjectApperanceTypeGameActionContext>(objectID), 1));
    // A second move, well away from the source, so the icon must have followed the cursor to be
    // found.
    const QPoint cursor(300, 200);
    QTest::mouseMove(m_pWindow.get(), cursor);
    // With the cursor at (300, 200) the icon's corner is at (310, 210), so a probe at (16, 16) is
    // read at (326, 226).
    const auto [probe, colours] = orvan::test::probesOf("object", objectID).at("0,0,0");
    ASSERT_FALSE(colours.empty());
    // The icon's corner at the cursor plus (10, 10); a 32 × 32 sprite fills it.
    EXPECT_TRUE(showsOneOf(*root(), QPointF(cursor + QPoint(10, 10) + probe), colours)) << "found " << found();
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, cursor);
    // The drag may end only after the release has been handled, so its end is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pDrag->isDragging(); }));

    QQuickItem* pGameWindow = pController->gameWindowItem();
    // The window is cut loose from its parent item and its parent object, so that neither of them
    // deletes it along with itself. It is then left to the deferred deletion alone.
    pGameWindow->setParentItem(nullptr);
    pGameWindow->setParent(nullptr);
    pGameWindow->deleteLater();
    pController.reset();
    // No event loop runs between here and the teardown, so the posted deletion is delivered by
    // hand. The window is destroyed after its controller, but while the engine and the rendering
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace orvan::gamewindow::test
