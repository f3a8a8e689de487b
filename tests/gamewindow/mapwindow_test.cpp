// The real "MapWindowPane" in a window over a session fed the stand-in's
// world: clicks with every scheme, button and modifier on the things the
// world offers, the context menu built from the candidates, and the drop
// rule for stacks.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "chatsession/speechbubbleoverlay.h"
#include "chatsession/textstorage.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "gameactionhandlers/worldmapgameactionprovider.h"
#include "gamesession/testsession.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionlists.h"
#include "input/mapgameactions.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "mapview/expectedprobes.h"
#include "qmlcomponents/worldmapquickitem.h"
#include "qmlservices/imageproviders.h"
#include "renderer/spriteresolver.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "support/generatedrendering.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"
#include "worldmapoverlays/tutorialmarkeroverlay.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace orvan::gamewindow::test {
namespace {

using input::EControlScheme;
using input::IGameAction;
using TActions = std::vector<std::shared_ptr<IGameAction>>;

// What lies under a field's centre, as a click test needs it.
enum class ETarget {
    // A lit field with walk state 0, no creature over its centre and no moveable object on top.
    FreeGround,
    OwnCharacter,
    // Some creature other than the own character, standing on this very field.
    Creature,
    // A lit field whose topmost moveable thing exists and is not covered by a creature at the
    // centre.
    MoveableObject
};

// Gives the name used in failure messages. The switch has no default, so a compiler that warns
// about unhandled values points here when a target is added; the question mark covers values
// outside the enum.
const char* targetName(ETarget target)
{
    switch (target) {
    case ETarget::FreeGround:
        return "free ground";
    case ETarget::OwnCharacter:
        return "own character";
    case ETarget::Creature:
        return "creature";
    case ETarget::MoveableObject:
        return "moveable object";
    }
    return "?";
}

// The graphics resources give the pictures of the creature HUDs' flags and of
// the cursors, for the whole suite: pictures load after a test's last event.
class MapWindow : public TGraphicsDialogTest
{
protected:
    // Builds the pane, then the controller, then a session fed with the login and the world, and
    // shows the window last. Each step needs the one before it: the controller takes the finished
    // pane, and a click can be aimed only after a frame has placed the camera.
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The creature HUDs' flags.
        shared::registerImageProviders(*m_pEngine);
        // 15 by 11 fields of 32 pixels, 480 by 352, which is zoom 1. The zoom tests multiply these
        // numbers.
        m_pWindow->resize(480, 352);
        QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        m_pPane = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(m_pPane, nullptr) << component.errorString().toStdString();
        m_pPane->setParentItem(root());
        m_pPane->setSize(QSizeF(480, 352));

        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        // Two schemes are registered, and the tests select one of these before they click.
        m_pMapper->addControlScheme(EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pMapper->addControlScheme(EControlScheme::LEFT_SMART_CLICK, input::builtinmousebindings::leftSmartClickTable);
        m_pController = std::make_unique<TMapWindowController>(m_pEngine.get(), m_pPane, m_pOptions, m_pMapper);
        // Collects what the map window publishes. Most tests clear the list just before the step
        // they check, so that its size counts that step alone.
        QObject::connect(m_pController.get(), &TMapWindowController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });

        const auto& standIn = orvan::test::standInSession();
        ASSERT_FALSE(standIn.m_World.empty());
        // A virtual call, so that a derived fixture can supply another session. It works because
        // SetUp runs on the finished object, unlike a constructor.
        m_pSession = createSession();
        m_pSession->initialize(orvan::test::makeMetaInfo());
        // The login is delivered before the world, and both before the controller gets the
        // session, so the map window starts with a filled view.
        orvan::test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_Login);
        orvan::test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_World);
        m_pController->setGameSession(m_pSession);
        m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
        // The item places the session's camera where the frame shows the map.
        ASSERT_TRUE(m_pController->worldMapItem()->isReady());
        // windowPointOf reads the camera's matrix. Without this call the camera would not have
        // been placed yet, and clicks would land on other fields.
        m_pController->worldMapItem()->buildDrawCommands();

        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    virtual std::shared_ptr<orvan::test::TTestSession> createSession() { return m_Services.makeSession(); }

    // The controller goes before the pane it drives, and the session after both. A derived fixture
    // may already have done the first two; resetting an empty pointer and deleting null do
    // nothing.
    void TearDown() override
    {
        m_pController.reset();
        delete m_pPane;
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    // The window point over the centre of a field.
    QPoint windowPointOf(const worldmap::TWorldMapCoordinate& field) const
    {
        // A floor shifts the picture by one field in both directions, hence x + z and y + z. For x
        // 100 on floor 7 that is 107 * 32 = 3424, and 16 more is the field's centre, 3440.
        const QPoint projected((field.getX() + field.getZ()) * 32 + 16, (field.getY() + field.getZ()) * 32 + 16);
        // The matrix leads from map pixels to the item, including the zoom, so the result holds
        // until the next resize or camera move.
        const QPoint itemPoint = m_pSession->getWorldMapCamera()->getScaledViewMatrix().map(projected);
        return m_pController->mapWindowItem()->mapToScene(QPointF(itemPoint)).toPoint();
    }

    // A field of the view on the character's floor whose centre shows the
    // target; the first in reading order.
    std::optional<worldmap::TWorldMapCoordinate> findTarget(ETarget target) const
    {
        const worldmap::TWorldMapCoordinate centre = m_pSession->getWorldMapViewport()->getCenterCoordinate();
        const auto pPicker = m_pSession->getWorldMapPicker();
        // Eleven rows by fifteen columns around the centre, which is all the view holds. The scan
        // returns at the first match, so the same view gives the same field each time.
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                const worldmap::TWorldMapCoordinate field(centre.getX() + dx, centre.getY() + dy, centre.getZ());
                const QPoint projected((field.getX() + field.getZ()) * 32 + 16,
                                       (field.getY() + field.getZ()) * 32 + 16);
                const auto pick = pPicker->pick(projected.x(), projected.y());
                // What is drawn at a field's centre may belong to another field, such as a tall
                // object beside it. Such a field is passed over, because a click there would act
                // elsewhere.
                if (!pick.found || !(pick.pickedField == field))
                    continue;
                const auto pPlaceholder = pPicker->creatureAt(projected.x(), projected.y());
                const auto pCreature = pPlaceholder ? pPlaceholder->creature() : nullptr;
                // A creature's picture can reach over a neighbouring field, so its own position
                // must be this field. Ground and objects must also be lit, and a creature over the
                // centre rules both out.
                const bool matches = (target == ETarget::OwnCharacter && pCreature && pCreature->isOwnCharacter()) ||
                                     (target == ETarget::Creature && pCreature && !pCreature->isOwnCharacter() &&
                                      pCreature->position() == field) ||
                                     (target == ETarget::FreeGround && !pCreature && pick.walkState == 0 &&
                                      pick.lightLevel > 0 && !pick.topMoveableObject.object) ||
                                     (target == ETarget::MoveableObject && !pCreature && pick.lightLevel > 0 &&
                                      pick.topMoveableObject.object);
                if (matches)
                    return field;
            }
        }
        // Nothing suitable in view. Callers have to check for this before they use the field.
        return std::nullopt;
    }

    // Sends a press and a release through the window, so the click takes the same way as a real
    // one: window, item, controller, mapper.
    void click(const worldmap::TWorldMapCoordinate& field, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        QTest::mouseClick(m_pWindow.get(), button, modifiers, windowPointOf(field));
    }

    // Declared before the session that it makes, so it is still there when the session is
    // destroyed.
    orvan::test::TSessionServices m_Services;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
    QQuickItem* m_pPane = nullptr;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::unique_ptr<TMapWindowController> m_pController;
    TActions m_Published;
};

// The published type, and for a smart click the type it stands for.
std::pair<qint32, qint32> typesOf(const std::shared_ptr<IGameAction>& pAction)
{
    // A pair that no real action gives, so a null action shows up as a mismatch.
    if (!pAction)
        return {-1, -1};
    // Type 194 is a smart click, which wraps another action. For the rest the second number is 0;
    // a smart click around nothing gives -1.
    if (pAction->type() != 194)
        return {pAction->type(), 0};
    const auto pInner = std::static_pointer_cast<input::TGameActionSmartClick>(pAction)->getWrappedAction();
    return {194, pInner ? pInner->type() : -1};
}

TEST_F(MapWindow, EachSchemeButtonAndModifierPublishesItsAction)
{
    struct TCase
    {
        EControlScheme scheme;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        ETarget target;
        qint32 type;
        qint32 innerType;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Type 41 walks and 9 looks. The same input differs by scheme: the middle button looks in the
    // classic scheme and walks in the other, and a plain left click on the ground is a bare 41 in
    // one and a 194 around 41 in the other.
    const TCase cases[] = {
        // Classic: left walks wherever it lands, Shift looks, Alt attacks.
        {EControlScheme::CLASSIC, Qt::LeftButton, none, ETarget::FreeGround, 41, 0},
        {EControlScheme::CLASSIC, Qt::LeftButton, none, ETarget::Creature, 41, 0},
        {EControlScheme::CLASSIC, Qt::LeftButton, none, ETarget::OwnCharacter, 41, 0},
        {EControlScheme::CLASSIC, Qt::LeftButton, Qt::ShiftModifier, ETarget::FreeGround, 9, 0},
        {EControlScheme::CLASSIC, Qt::LeftButton, Qt::AltModifier, ETarget::Creature, 33, 0},
        {EControlScheme::CLASSIC, Qt::RightButton, none, ETarget::Creature, 33, 0},
        {EControlScheme::CLASSIC, Qt::MiddleButton, none, ETarget::FreeGround, 9, 0},
        // Left smart click: a plain click on free ground walks there, on a
        // creature it does what the creature calls for.
        {EControlScheme::LEFT_SMART_CLICK, Qt::LeftButton, none, ETarget::FreeGround, 194, 41},
        {EControlScheme::LEFT_SMART_CLICK, Qt::LeftButton, Qt::ControlModifier, ETarget::Creature, 41, 0},
        {EControlScheme::LEFT_SMART_CLICK, Qt::LeftButton, Qt::ShiftModifier, ETarget::FreeGround, 9, 0},
        {EControlScheme::LEFT_SMART_CLICK, Qt::MiddleButton, none, ETarget::Creature, 41, 0},
    };
    for (const TCase& testCase : cases) {
        // Looked up for each case, so a click goes by what the view shows at that time. A target
        // that isn't there is a failure, not a skipped case.
        const auto field = findTarget(testCase.target);
        ASSERT_TRUE(field.has_value()) << "the stand-in's view holds no " << targetName(testCase.target);
        m_pMapper->selectControlScheme(testCase.scheme);
        m_Published.clear();
        click(*field, testCase.button, testCase.modifiers);
        const std::string where = std::string(targetName(testCase.target)) + ", scheme " +
                                  std::to_string(static_cast<int>(testCase.scheme)) + ", button " +
                                  std::to_string(testCase.button) + ", modifiers " +
                                  std::to_string(static_cast<int>(testCase.modifiers));
        // Exactly one: neither the press nor the release may publish an action of its own beside
        // the click's.
        ASSERT_EQ(m_Published.size(), 1U) << where;
        EXPECT_EQ(typesOf(m_Published.front()), std::make_pair(testCase.type, testCase.innerType)) << where;
    }
}

TEST_F(MapWindow, AClickActsOnTheFieldUnderThePointer)
{
    const auto field = findTarget(ETarget::FreeGround);
    ASSERT_TRUE(field.has_value());
    m_pMapper->selectControlScheme(EControlScheme::CLASSIC);
    // In the classic scheme a plain left click walks, which the static cast below relies on.
    click(*field, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(m_Published.size(), 1U);
    const auto pWalk = std::static_pointer_cast<input::TGameActionPlayerMovementIntent>(m_Published.front());
    // A movement intent can hold different kinds of intent; the cast gives null unless it is one
    // with a target field.
    const auto pTarget = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(pWalk->getIntent());
    ASSERT_NE(pTarget, nullptr);
    EXPECT_EQ(pTarget->getTarget(), *field);
}

// The character stands in the middle of the view: a click there walks to
// its field at zoom 1 and at zoom 2, where the pane's height doubles.
TEST_F(MapWindow, TheViewsMiddleIsTheCharactersFieldAtEveryZoom)
{
    m_pMapper->selectControlScheme(EControlScheme::CLASSIC);
    const worldmap::TWorldMapCoordinate own = m_pSession->getWorldMapViewport()->getCenterCoordinate();
    for (int zoom : {1, 2}) {
        m_pWindow->resize(480 * zoom, 352 * zoom);
        m_pPane->setSize(QSizeF(480 * zoom, 352 * zoom));
        // The new size takes effect in a frame: the controller is updated first, then the item
        // rebuilds its commands and with them the camera.
        m_pController->updateFrame();
        m_pController->worldMapItem()->buildDrawCommands();
        // Camera and item each hold a scale. Were they to differ, clicks would be converted with
        // one and the map drawn with the other.
        EXPECT_FLOAT_EQ(m_pSession->getWorldMapCamera()->getScaleFactor(), static_cast<float>(zoom));
        EXPECT_FLOAT_EQ(m_pController->worldMapItem()->renderScaleFactor(), static_cast<float>(zoom));
        // At zoom 1 the middle is (240, 176). Column 7 covers 224 to 256 and row 5 covers 160 to
        // 192, so the point is the centre of the middle field. At zoom 2 both numbers double with
        // the fields.
        QQuickItem* pMapItem = m_pController->mapWindowItem();
        // 15 × 11 fields: the middle field's centre is the view's.
        const QPointF middle(pMapItem->width() / 2, pMapItem->height() / 2);
        m_Published.clear();
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, pMapItem->mapToScene(middle).toPoint());
        ASSERT_EQ(m_Published.size(), 1U) << "zoom " << zoom;
        const auto pWalk = std::static_pointer_cast<input::TGameActionPlayerMovementIntent>(m_Published.front());
        const auto pTarget = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(pWalk->getIntent());
        ASSERT_NE(pTarget, nullptr);
        EXPECT_EQ(pTarget->getTarget(), own) << "zoom " << zoom;
    }
}

// The probe blocks the expected-pixel helper names for the view, at the
// spawn (floor 7 only) and ten steps towards the house (the roof on floor 6
// in view): a Shift click in the classic scheme on a probe pixel that lies
// over its own field looks at that field, and at the creature the helper
// names there. At zoom 2 the helper's points are scaled about the map's
// origin.
TEST_F(MapWindow, AClickOnAProbePixelActsOnTheFieldTheHelperNames)
{
    m_pMapper->selectControlScheme(EControlScheme::CLASSIC);
    const auto& standIn = orvan::test::standInSession();
    constexpr std::size_t stepsToOutside = 10;
    ASSERT_GT(standIn.m_Walk.size(), stepsToOutside);
    const auto pStorage = m_pSession->getWorldMapStorage();
    // Remembers the floors that were really clicked, so the test can show at the end that the roof
    // was among them.
    std::set<int> floorsClicked;
    for (std::size_t steps : {std::size_t(0), stepsToOutside}) {
        // The first round takes no step, so the second starts from the spawn and walks all ten.
        for (std::size_t i = 0; i < steps; ++i) {
            orvan::test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_Walk[i].m_Messages);
            // The clock goes on five seconds with each step, so one step is long past when the
            // next one arrives.
            m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 5000);
            m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
        }
        // Where the character stands now and which way it faces: the last step's end, or the start
        // when there was none.
        const testsupport::TOwnCharacter walked{steps ? standIn.m_Walk[steps - 1].m_To : standIn.m_Position,
                                                steps ? standIn.m_Walk[steps - 1].m_Direction : 2};
        for (int zoom : {1, 2}) {
            m_pWindow->resize(480 * zoom, 352 * zoom);
            m_pPane->setSize(QSizeF(480 * zoom, 352 * zoom));
            m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
            m_pController->updateFrame();
            m_pController->worldMapItem()->buildDrawCommands();
            ASSERT_FLOAT_EQ(m_pSession->getWorldMapCamera()->getScaleFactor(), static_cast<float>(zoom));
            const QPoint origin = m_pController->mapWindowItem()->mapToScene(QPointF(0, 0)).toPoint();
            // Subfields are pixels of the unscaled map, so this tells the helper which part of the
            // map the view begins with, even between two fields.
            const worldmap::TWorldMapSubfieldCoordinate topLeft =
                m_pSession->getWorldMapViewport()->getCenterLayerTopLeftSubfieldCoordinate();
            // The helper is asked for the view at zoom 1 in both rounds. It gets the own character
            // only after a walk.
            const auto blocks =
                testsupport::expectedBlocks(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), {QStringLiteral("normal"), 1},
                                            QRect(origin, QSize(480, 352)), topLeft, {}, steps ? &walked : nullptr);
            ASSERT_FALSE(blocks.empty());
            std::size_t clicked = 0;
            for (const testsupport::TExpectedBlock& block : blocks) {
                // The field comes as text: \"(100, 200, 7)\" loses its brackets and splits into
                // 100, 200 and 7.
                const QStringList numbers = QString(block.m_Field).remove('(').remove(')').split(QStringLiteral(", "));
                const worldmap::TWorldMapCoordinate field(numbers.at(0).toInt(), numbers.at(1).toInt(),
                                                          numbers.at(2).toInt());
                // The field's own square at zoom 1, as the helper places it.
                const QRect square(
                    origin.x() + 32 * (field.getX() + field.getZ()) - (topLeft.getX() + 32 * topLeft.getZ()),
                    origin.y() + 32 * (field.getY() + field.getZ()) - (topLeft.getY() + 32 * topLeft.getZ()), 32, 32);
                // A sprite can reach past its field, so a pixel inside the field's own square is
                // looked for. The square is the field's map position minus the view's: with field
                // x 100, floor 7 and a view starting at subfield 3200, it is 32 * 107 - (3200 +
                // 224) = 0, the view's left edge.
                const auto inside = std::find_if(block.m_Pixels.begin(), block.m_Pixels.end(),
                                                 [&](const QPoint& pixel) { return square.contains(pixel); });
                // All its pixels lie over other fields, and a click on them would not be expected
                // to hit this one.
                if (inside == block.m_Pixels.end())
                    continue;
                // Only the distance from the map's origin grows with the zoom: a pixel 10 right of
                // it is 20 right of it at zoom 2.
                const QPoint window = origin + (*inside - origin) * zoom;
                const std::string where = block.m_Thing.toStdString() + " on " + block.m_Field.toStdString() + " at (" +
                                          std::to_string(window.x()) + ", " + std::to_string(window.y()) + "), zoom " +
                                          std::to_string(zoom) + ", steps " + std::to_string(steps);
                m_Published.clear();
                QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::ShiftModifier, window);
                ASSERT_EQ(m_Published.size(), 1U) << where;
                // Shift with the left button looks in the classic scheme. The static cast below
                // depends on this type, so a mismatch ends the test here.
                ASSERT_EQ(m_Published.front()->type(), 9) << where;
                const auto pLook = std::static_pointer_cast<input::TGameActionLook>(m_Published.front());
                const auto pLocation =
                    std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(
                        pLook->getLocation());
                ASSERT_NE(pLocation, nullptr) << where;
                EXPECT_EQ(pLocation->coordinate(), field) << where;
                // Turns the stack position of the look back into the thing it names, to compare it
                // with the helper's.
                const auto pLooked = pStorage->getAppearanceInstanceAt(field, pLocation->stackPosition());
                ASSERT_NE(pLooked, nullptr) << where;
                // The helper writes objects as \"object \" and a type id, and creatures by their
                // name.
                if (!block.m_Thing.startsWith(QLatin1String("object "))) {
                    // A creature: the look is at it.
                    ASSERT_TRUE(pLooked->isCreatureAppearance()) << where;
                    // The assertion above makes this cast valid.
                    const auto pCreature =
                        static_cast<const appearances::TCreaturePlaceholderAppearanceInstance&>(*pLooked).creature();
                    ASSERT_NE(pCreature, nullptr) << where;
                    EXPECT_EQ(pCreature->displayName(), block.m_Thing) << where;
                } else {
                    // An object: the look is at the top thing of the field,
                    // and the field holds the object the helper names.
                    const int typeId = block.m_Thing.mid(7).toInt();
                    bool held = false;
                    // Looks through stack positions 0 to 15 and stops at the first match. A
                    // position without a thing gives null and is passed over.
                    for (int position = 0; position < 16 && !held; ++position) {
                        const auto pThing = pStorage->getAppearanceInstanceAt(field, position);
                        held = pThing && !pThing->isCreatureAppearance() && pThing->typeId() == typeId;
                    }
                    EXPECT_TRUE(held) << where;
                }
                floorsClicked.insert(field.getZ());
                ++clicked;
            }
            // Blocks may be skipped above, so more than half must have been clicked, or the test
            // could pass having tried almost nothing.
            EXPECT_GT(clicked, blocks.size() / 2) << "zoom " << zoom << ", steps " << steps;
        }
    }
    // Floor 7 comes from the ground and floor 6 from the roof near the house. Without 6 the shift
    // between floors would have gone untested.
    EXPECT_EQ(floorsClicked, (std::set<int>{6, 7}));
}

// The map is smoothed only in the antialiasing mode; retro, the default,
// and none keep the sprites' pixels sharp.
TEST_F(MapWindow, OnlyTheAntialiasingModeSmoothsTheMap)
{
    // Mode 1 stands at both ends, so smoothing has to go off and also come back on.
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {0, false}, {1, true}};
    for (const auto& [mode, smooth] : cases) {
        m_pOptions->setIntOption(config::EClientOption::antialiasingMode, mode);
        // Setting the option and applying it are two steps; the test calls the handler itself to
        // have the new mode in force for the check.
        m_pController->onMapWindowControllerOptionsChanged();
        EXPECT_EQ(m_pController->worldMapItem()->smoothTextureFiltering(), smooth) << "mode " << mode;
    }
}

// The map window hands the overlay of texts its session and refreshes it
// each frame: the session's status text stands over the map.
TEST_F(MapWindow, TheTextsOverTheMapFollowTheSession)
{
    // The object name has to match the one in the QML, spelling included. The cast gives null when
    // the child is missing or of another type.
    auto* pOverlay = qobject_cast<worldmap::TSpeechBubbleOvelayQuickItem*>(
        m_pPane->findChild<QQuickItem*>(QStringLiteral("speechBubbleOvelay")));
    ASSERT_NE(pOverlay, nullptr);
    const auto pTexts = m_pSession->getTextStorage();
    ASSERT_NE(pTexts, nullptr);
    pTexts->setStatusText(QStringLiteral("You see a tree."), Qt::white, false);
    // The text is searched for inside what is shown, so decoration around it doesn't matter.
    const auto shown = [&] {
        for (const auto* pController : pOverlay->screenMessageControllers())
            if (pController->text().contains(QStringLiteral("You see a tree.")))
                return true;
        return false;
    };
    // Each attempt runs a whole frame, session first and then the map window, because the overlay
    // is refreshed by frames and waiting alone would change nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
        m_pController->updateFrame();
        return shown();
    }));
}

TEST_F(MapWindow, TheContextMenuListsTheCandidatesInItsOrder)
{
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The map window reaches the menu through this global, so it is set before the first click and
    // cleared at the end.
    setGlobalContextMenu(pMenu);
    // With this scheme selected, a plain right click opens the menu.
    m_pMapper->selectControlScheme(EControlScheme::LEFT_SMART_CLICK);
    for (ETarget target : {ETarget::FreeGround, ETarget::Creature, ETarget::OwnCharacter}) {
        const auto field = findTarget(target);
        ASSERT_TRUE(field.has_value()) << targetName(target);
        m_Published.clear();
        click(*field, Qt::RightButton, Qt::NoModifier);
        EXPECT_TRUE(m_Published.empty()) << "the menu publishes only what is chosen";
        ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isOpen(); })) << targetName(target);
        // Candidates differ by target, so whole groups can be empty. Separators must then not be
        // left at either end or next to each other.
        std::vector<bool> separators;
        for (QObject* pObject : pMenu->entries())
            separators.push_back(qobject_cast<TContextMenuEntryItem*>(pObject)->isSeparator());
        // Needed before front() and back(), which are undefined on an empty vector.
        ASSERT_FALSE(separators.empty());
        EXPECT_FALSE(separators.front()) << targetName(target);
        EXPECT_FALSE(separators.back()) << targetName(target);
        for (std::size_t i = 1; i < separators.size(); ++i)
            EXPECT_FALSE(separators[i] && separators[i - 1]) << targetName(target) << " entry " << i;
        // The next click comes after the menu has closed, or the wait for an open menu would be
        // met by the old one.
        pMenu->onRequestClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pMenu->isOpen(); }));
    }
    // The menu's order: look before use, browse field, then the report.
    const auto candidates = input::createContextMenuGameActions(
        m_pController->gameActionsAtItemPoint(
            m_pController->mapWindowItem()->mapFromScene(windowPointOf(*findTarget(ETarget::FreeGround))).toPoint()),
        mapContextMenuTypes());
    std::vector<qint32> types;
    for (const auto& pAction : candidates)
        types.push_back(pAction->type());
    // A type that isn't in the menu gets the position after the last entry. The first comparison
    // can thus hold only if 9 is there, and the second only if 25 is.
    const auto position = [&](qint32 type) { return std::find(types.begin(), types.end(), type) - types.begin(); };
    EXPECT_LT(position(9), position(25));
    EXPECT_LT(position(25), position(169));
    setGlobalContextMenu(nullptr);
}

// The per-frame hover step, with the pointer placed by the test.
class MapWindowFrame : public MapWindow
{
protected:
    // Adds a cursor controller and a pointer position set by the test, so the hover doesn't depend
    // on where the real mouse is.
    void SetUp() override
    {
        MapWindow::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would use a controller that may not exist.
        if (HasFatalFailure())
            return;
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
        TMouseCursorController::setInstance(m_pCursor);
        // The provider has to answer in global coordinates, as a real cursor would, so the window
        // point is converted at each call.
        m_pController->setCursorPositionProvider([this] { return m_pWindow->mapToGlobal(m_Pointer); });
        // The pointer counts as being on the map from here on, as no real enter event is sent.
        m_pController->onMapWindowEntered();
        m_pMapper->selectControlScheme(EControlScheme::CLASSIC);
    }
    void TearDown() override
    {
        // The instance is global, so it is cleared before the next test can meet this test's
        // cursor.
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
        MapWindow::TearDown();
    }
    // One frame with the pointer on the field. The pointer is set first, then the map window works
    // out the hover, and the cursor picks up the result last.
    void frameOver(const worldmap::TWorldMapCoordinate& field)
    {
        m_Pointer = windowPointOf(field);
        m_pController->updateFrame();
        m_pCursor->updateCursor();
    }
    const worldmap::TWorldMapRenderProvider& highlight() const { return *m_pSession->getWorldMapRenderProvider(); }
    std::size_t countOf(qint32 type) const
    {
        return std::count_if(m_Published.begin(), m_Published.end(),
                             [type](const std::shared_ptr<IGameAction>& p) { return p->type() == type; });
    }
    // A field of the view whose candidates offer lens help, and one whose
    // do not.
    std::pair<std::optional<worldmap::TWorldMapCoordinate>, std::optional<worldmap::TWorldMapCoordinate>>
    lensHelpFields() const
    {
        // Each field overwrites one of the two, so they end up as the last of their kind in
        // reading order. Either stays empty when the view has no such field.
        std::optional<worldmap::TWorldMapCoordinate> with;
        std::optional<worldmap::TWorldMapCoordinate> without;
        const worldmap::TWorldMapCoordinate centre = m_pSession->getWorldMapViewport()->getCenterCoordinate();
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                const worldmap::TWorldMapCoordinate field(centre.getX() + dx, centre.getY() + dy, centre.getZ());
                const QPoint itemPoint =
                    m_pController->mapWindowItem()->mapFromScene(QPointF(windowPointOf(field))).toPoint();
                // Asks for the candidates directly, without moving the pointer or publishing
                // anything through a hover frame.
                const auto candidates = m_pController->gameActionsAtItemPoint(itemPoint);
                const bool offers =
                    std::any_of(candidates.begin(), candidates.end(), [](const auto& p) { return p->type() == 191; });
                (offers ? with : without) = field;
            }
        }
        return {with, without};
    }

    std::shared_ptr<TMouseCursorController> m_pCursor;
    QPoint m_Pointer;
};

TEST_F(MapWindowFrame, TheHoverHighlightsTheFieldAndLeavingClearsIt)
{
    const auto ground = findTarget(ETarget::FreeGround);
    ASSERT_TRUE(ground.has_value());
    frameOver(*ground);
    EXPECT_EQ(highlight().highlightedField(), *ground);
    // A pointer over walkable ground gives some cursor other than the default one.
    EXPECT_NE(m_pCursor->currentKind(), TMouseCursorController::EMouseCursorKind::DEFAULT);

    m_pController->onMapWindowExited();
    // No frame has run since the exit, so leaving itself has to clear the highlight. The
    // coordinate (0, 0, 0) stands for no field.
    EXPECT_EQ(highlight().highlightedField(), worldmap::TWorldMapCoordinate(0, 0, 0)) << "at once, not next frame";
    EXPECT_FALSE(highlight().hasHoveredObject());
}

TEST_F(MapWindowFrame, ADialogOnTheStackStopsTheHover)
{
    const auto creature = findTarget(ETarget::Creature);
    ASSERT_TRUE(creature.has_value());
    frameOver(*creature);
    // Type 37 is the hover highlight of a creature.
    EXPECT_EQ(countOf(37), 1U) << "resting on a creature highlights it";

    TStubDialog dialog(m_pEngine.get(), root());
    dialog.show();
    m_Published.clear();
    // The same field as before. With the dialog open it has to publish nothing and put back cursor
    // and highlight, although the pointer hasn't left.
    frameOver(*creature);
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(m_pCursor->currentKind(), TMouseCursorController::EMouseCursorKind::DEFAULT);
    EXPECT_EQ(highlight().highlightedField(), worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_FALSE(highlight().hasHoveredObject());
    dialog.close();
}

// A pointer resting on the map keeps its candidates from frame to frame and
// publishes its hover highlight once; each change of what the candidates
// are made of makes them anew, and the highlight is published again.
TEST_F(MapWindowFrame, AStillPointerKeepsItsCandidatesUntilWhatTheyAreMadeOfChanges)
{
    const auto creature = findTarget(ETarget::Creature);
    const auto ground = findTarget(ETarget::FreeGround);
    ASSERT_TRUE(creature.has_value());
    ASSERT_TRUE(ground.has_value());
    const auto pCreatures = m_pSession->getCreatureStorage();
    const auto pStorage = m_pSession->getWorldMapStorage();
    // The hover highlight a frame over the creature publishes, or null.
    const auto highlightOfFrame = [this, &creature]() -> std::shared_ptr<IGameAction> {
        // Emptied first, so that a null result means this very frame published no highlight.
        m_Published.clear();
        frameOver(*creature);
        const auto it =
            std::find_if(m_Published.begin(), m_Published.end(), [](const auto& p) { return p->type() == 37; });
        return it == m_Published.end() ? nullptr : *it;
    };
    const auto pFirst = highlightOfFrame();
    ASSERT_NE(pFirst, nullptr);
    // Type 37 carries the creature's id, which the changes below need to aim at the same creature.
    const auto creatureId = static_cast<const input::TGameActionCreature&>(*pFirst).getCreatureId();
    EXPECT_EQ(highlightOfFrame(), nullptr) << "nothing changed";
    EXPECT_EQ(highlight().highlightedField(), *creature);

    struct TChange
    {
        const char* what;
        std::function<void()> change;
        bool madeAnew;
    };
    // The changes run in this order, each on the state the one before it left. madeAnew says
    // whether the highlight afterwards is a new object or the one from before.
    const std::vector<TChange> changes{
        {"attack target", [&] { pCreatures->setAttackTarget(creatureId); }, true},
        {"follow target", [&] { pCreatures->setFollowTarget(creatureId); }, true},
        {"creature update", [&] { pCreatures->notifyCreatureUpdated(pCreatures->creature(creatureId)); }, true},
        {"field change", [&] { pStorage->setField(*ground, pStorage->getField(*ground)); }, true},
        {"option",
         [&] {
             // Off and on again: the option ends as it was, but its change alone has to drop the
             // kept candidates.
             m_pOptions->setBoolOption(config::EClientOption::mouseHighlightTarget, false);
             m_pOptions->setBoolOption(config::EClientOption::mouseHighlightTarget, true);
         },
         true},
        {"pointer moved away and back", [&] { frameOver(*ground); }, true},
        // The same candidates, published again for the pointer's return.
        {"pointer left and came back",
         [&] {
             m_pController->onMapWindowExited();
             m_pController->onMapWindowEntered();
         },
         false},
        {"new session", [&] { m_pController->setGameSession(m_pSession); }, true},
    };
    // The objects are compared by pointer. A new object means the candidates were made again, the
    // same one that they were kept and merely published again.
    auto pBefore = pFirst;
    for (const auto& [what, change, madeAnew] : changes) {
        change();
        const auto pAfter = highlightOfFrame();
        ASSERT_NE(pAfter, nullptr) << what;
        EXPECT_EQ(pAfter != pBefore, madeAnew) << what;
        // A second frame without a change has to be quiet, or the candidates would be made anew
        // with each frame.
        EXPECT_EQ(highlightOfFrame(), nullptr) << what << ": kept again afterwards";
        pBefore = pAfter;
    }
    // Takes back the attack target set by the first change.
    pCreatures->setAttackTarget(0);
}

TEST_F(MapWindowFrame, LensHelpShowsTheFieldsFrameAndHidesOnce)
{
    const auto [with, without] = lensHelpFields();
    // Both kinds of field are needed; a view without one of them can't show the change between
    // them.
    if (!with || !without)
        GTEST_SKIP() << "the stand-in's view offers no lens help";
    // The hover publishes lens help while the cursor controller is in this mode.
    m_pCursor->setLensHelpActive(true);
    frameOver(*with);
    ASSERT_EQ(countOf(191), 1U);
    const auto pShow =
        std::find_if(m_Published.begin(), m_Published.end(), [](const auto& p) { return p->type() == 191; });
    const QRectF frame = std::static_pointer_cast<input::TGameActionShowLenshelp>(*pShow)->getTargetRectangle();
    const QPoint centre = windowPointOf(*with);
    // The field's 32 pixels and a border of 2 on each side make 36. From a centre at (240, 176)
    // the frame starts at 240 - 16 - 2 = 222 and 176 - 16 - 2 = 158.
    EXPECT_EQ(frame.size(), QSizeF(36, 36));
    EXPECT_EQ(frame.topLeft(), QPointF(centre.x() - 16 - 2, centre.y() - 16 - 2));

    m_Published.clear();
    frameOver(*without);
    // The second frame over a field without help must not publish the hiding again.
    frameOver(*without);
    EXPECT_EQ(countOf(192), 1U) << "hidden once when the pointer leaves";
    EXPECT_EQ(countOf(191), 0U);
    m_pCursor->setLensHelpActive(false);
}

TEST_F(MapWindow, DropsAndTargetSelectionsActOnTheFieldUnderThePointer)
{
    const auto ground = findTarget(ETarget::FreeGround);
    const auto creature = findTarget(ETarget::Creature);
    ASSERT_TRUE(ground && creature);
    QQuickItem* pMapItem = m_pController->mapWindowItem();
    // The signals below carry points of the map item, so the window point is taken back into its
    // coordinates.
    const auto itemPointOf = [&](const worldmap::TWorldMapCoordinate& field) {
        return pMapItem->mapFromScene(QPointF(windowPointOf(field))).toPoint();
    };
    // A target selection publishes the multi-use target at the point.
    const QPoint target = itemPointOf(*creature);
    // Raises the item's signal by name, with no mouse involved. The argument types have to match
    // the signal's, or the call isn't made.
    QMetaObject::invokeMethod(pMapItem, "mapWindowTargetSelected", Q_ARG(int, target.x()), Q_ARG(int, target.y()));
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front()->type(), 78);

    // A drop completes the dragged move with the field under the pointer
    // and applies the stack rule to the modifiers of the drop.
    QQuickItem icon;
    TDragAndDropController dragAndDrop(root(), &icon, nullptr);
    // The map window finds the drag controller through this context property, so it must be set
    // before the first drop.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 &dragAndDrop);
    struct TCase
    {
        Qt::KeyboardModifiers modifiers;
        bool moveAll;
        qint32 type;
        quint8 amount;
    };
    // Type 39 moves and 80 asks for the amount. Shift moves one, no key follows the option, and
    // Ctrl with the option on asks; the amount stays at 20 when asking.
    for (const TCase& testCase : {TCase{Qt::ShiftModifier, true, 39, 1}, TCase{Qt::NoModifier, true, 39, 20},
                                  TCase{Qt::ControlModifier, true, 80, 20}, TCase{Qt::NoModifier, false, 80, 20}}) {
        m_pOptions->setBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll, testCase.moveAll);
        // A new move for each case, because the drop changes its amount and destination.
        auto pMove = std::make_shared<input::TGameActionMoveObject>(
            std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(*creature, 1), nullptr, 20);
        dragAndDrop.startDrag(nullptr, pMove);
        // Confirming stores the modifiers that the drop below applies, so it comes before the
        // signal.
        dragAndDrop.onDragAndDropConfirmed(testCase.modifiers);
        m_Published.clear();
        const QPoint drop = itemPointOf(*ground);
        QMetaObject::invokeMethod(pMapItem, "mapWindowDragDropped", Q_ARG(int, drop.x()), Q_ARG(int, drop.y()));
        ASSERT_EQ(m_Published.size(), 1U);
        EXPECT_EQ(m_Published.front()->type(), testCase.type);
        // Read from the move made above: the drop works on that object, not on a copy.
        EXPECT_EQ(pMove->getAmount(), testCase.amount);
        const auto pDestination =
            std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateContext>(pMove->getDestinationLocation());
        ASSERT_NE(pDestination, nullptr);
        EXPECT_EQ(pDestination->coordinate(), *ground);
        // Ends this drag, so that the next case can start its own.
        dragAndDrop.onDragAndDropEventFilterFinished();
    }
    // The controller is a local variable and the engine lives on, so the property must not keep
    // pointing to it.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

// A drag made with the mouse: pressed on an object, moved past the drag
// distance, released over another field with the drop's modifiers. The
// release publishes the move to the field under it and no click.
TEST_F(MapWindow, ADragWithTheMouseMovesTheObjectToTheFieldOfTheRelease)
{
    const auto object = findTarget(ETarget::MoveableObject);
    const auto ground = findTarget(ETarget::FreeGround);
    ASSERT_TRUE(object && ground);
    m_pMapper->selectControlScheme(EControlScheme::CLASSIC);
    QQuickItem icon;
    TDragAndDropController dragAndDrop(root(), &icon, nullptr);
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 &dragAndDrop);
    // With the option on, a plain drop moves the whole stack, and Ctrl is what asks.
    m_pOptions->setBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll, true);
    const QPoint from = windowPointOf(*object);
    const QPoint to = windowPointOf(*ground);
    struct TCase
    {
        Qt::KeyboardModifiers modifiers;
        bool one;          // moves one of the stack
        bool amountDialog; // asks for the amount when the stack has more
    };
    for (const TCase& testCase : {TCase{Qt::NoModifier, false, false}, TCase{Qt::ShiftModifier, true, false},
                                  TCase{Qt::ControlModifier, false, true}}) {
        const std::string where = "modifiers " + std::to_string(static_cast<int>(testCase.modifiers));
        m_Published.clear();
        // Pressed without a key each time. The modifiers come with the release, so it is those
        // that must decide.
        QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(m_pWindow.get(), from + QPoint(3, 2));
        EXPECT_FALSE(dragAndDrop.isDragging()) << "within the drag distance";
        // An offset of (3, 2) is still a click, while (6, 4) has become a drag.
        QTest::mouseMove(m_pWindow.get(), from + QPoint(6, 4));
        ASSERT_TRUE(dragAndDrop.isDragging()) << where;
        QTest::mouseMove(m_pWindow.get(), to);
        QTest::mouseMove(m_pWindow.get(), to + QPoint(1, 1), 0);
        QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, testCase.modifiers, to + QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Published.empty(); })) << where;
        // Posted drag events could still bring a second action.
        bool settled = false;
        // Queued calls run in turn with events posted to the same thread, so once this one has
        // run, those posted before it have been dealt with and a second action would be in the
        // list.
        QMetaObject::invokeMethod(
            m_pController.get(), [&settled] { settled = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }));
        ASSERT_EQ(m_Published.size(), 1U) << where;
        const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(m_Published.front());
        // Names the type that came instead, such as a walk if the release had been taken for a
        // click.
        ASSERT_NE(pMove, nullptr) << where << ", published " << m_Published.front()->type();
        const auto pSource = std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            pMove->getSourceLocation());
        ASSERT_NE(pSource, nullptr) << where;
        EXPECT_EQ(pSource->coordinate(), *object) << where;
        const auto pDestination =
            std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateContext>(pMove->getDestinationLocation());
        ASSERT_NE(pDestination, nullptr) << where;
        EXPECT_EQ(pDestination->coordinate(), *ground) << where;
        // A move of one never asks for the amount.
        const bool stack = pMove->getAmount() > 1;
        // Shift reduces the amount to one whatever the stack held. For the other cases the amount
        // depends on the object found in the view.
        if (testCase.one)
            EXPECT_EQ(pMove->getAmount(), 1) << where;
        // Ctrl gives 80 for a stack of several, but 39 for a single object, as there is nothing to
        // ask.
        EXPECT_EQ(pMove->type(), testCase.amountDialog && stack ? 80 : 39) << where;
        EXPECT_FALSE(dragAndDrop.isDragging());
    }
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

// A target selection made with the mouse: once started, a left click on
// a field publishes the target at that field, and neither walks nor looks.
TEST_F(MapWindow, ATargetSelectedWithTheMouseIsTheFieldUnderIt)
{
    const auto ground = findTarget(ETarget::FreeGround);
    ASSERT_TRUE(ground.has_value());
    m_pMapper->selectControlScheme(EControlScheme::CLASSIC);
    const auto pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
    // Set before the selection starts, and cleared at the end because the instance is global.
    TMouseCursorController::setInstance(pCursor);
    TTargetSelectionController selection(root());
    // From here a click picks a target, until the selection ends itself.
    selection.handleGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
    ASSERT_TRUE(selection.isSelecting());
    m_Published.clear();
    click(*ground, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !selection.isSelecting(); }));
    // The classic scheme would make a walk of this click, so a single action of type 78 shows that
    // the selection took it over.
    ASSERT_EQ(m_Published.size(), 1U);
    ASSERT_EQ(m_Published.front()->type(), 78);
    const auto pTarget = std::static_pointer_cast<input::TGameActionTargetSelected>(m_Published.front());
    const auto pLocation =
        std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(pTarget->getLocation());
    ASSERT_NE(pLocation, nullptr);
    EXPECT_EQ(pLocation->coordinate(), *ground);
    TMouseCursorController::setInstance(nullptr);
}

// The map window over a session whose options turn the light on, without
// the drifting cloud shadow.
class MapWindowLight : public MapWindow
{
protected:
    // The map draws its sprites: the provider goes with the window, after
    // the scene graph that uses it.
    void SetUp() override
    {
        // Runs the base SetUp, which calls createSession below; the session's light options are
        // therefore set by the time the sprites are added.
        MapWindow::SetUp();
        if (HasFatalFailure())
            return;
        m_pSprites = new renderer::TSpriteTextureProvider(
            m_pWindow.get(), std::make_shared<sprites::TSpriteResolver>(orvan::test::generatedSpritesheets(), nullptr));
        // The window becomes the owner, so the provider goes with it at the latest.
        m_pSprites->setParent(m_pWindow.get());
        // The map's QML finds the sprites under this name.
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pSprites.data());
    }

    // The provider's textures live on the render thread and are deleted
    // there: it goes while that thread still renders this window's frames.
    void TearDown() override
    {
        // Everything that draws with the sprites goes before the provider does.
        m_pController.reset();
        delete m_pPane;
        // The base TearDown deletes the pane again, which is harmless once the pointer is null.
        m_pPane = nullptr;
        delete m_pSprites.data();
        // Made after the deletion, so the frame waited for is a later one, in which the render
        // thread can let go of the textures.
        QSignalSpy swapped(m_pWindow.get(), &QQuickWindow::frameSwapped);
        m_pWindow->update();
        QTest::qWaitFor([&] { return swapped.count() > 0; });
        MapWindow::TearDown();
    }

    // Turns null should the window delete the provider first, so the deletion in TearDown can't
    // happen twice.
    QPointer<renderer::TSpriteTextureProvider> m_pSprites;

    // Gives the session options of its own. They are separate from the map window's, so the light
    // has to be switched on in both: here and in the test.
    std::shared_ptr<orvan::test::TTestSession> createSession() override
    {
        m_pSessionOptions = std::make_shared<config::TClientOptions>();
        m_pSessionOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, true);
        m_pSessionOptions->setFloatOption(config::EClientOption::lightAttenuationCloudsIndoor, 1.0f);
        // A changed copy of the services; the rest of them stay those of the fixture.
        game::TGameSessionServices services = m_Services.gameSessionServices();
        services.pClientOptions = m_pSessionOptions;
        return std::make_shared<orvan::test::TTestSession>(services);
    }

    std::shared_ptr<config::TClientOptions> m_pSessionOptions;
};

// A coloured light multiplies each channel of the drawn map by its own:
// probe pixels of fields whose light is even around them show the probe's
// colour times the light's, not a darkening by one level.
TEST_F(MapWindowLight, TheLightMultipliesTheMapsColoursChannelByChannel)
{
    m_pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, true);
    m_pController->onMapWindowControllerOptionsChanged();
    ASSERT_TRUE(m_pController->property("useLightMap").toBool());
    // Far more red than blue, so that each channel is dimmed by a different amount.
    m_pSession->getAmbientLightStorage()->setAmbientLight({200, QColor(255, 150, 40)});
    // Moves the clock on by five seconds and then runs the frame in the usual order: session,
    // controller, draw commands.
    const auto frame = [&] {
        m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 5000);
        m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
        m_pController->updateFrame();
        m_pController->worldMapItem()->buildDrawCommands();
    };
    // The light map is built for a frame, so one has to run before it is read.
    frame();
    const auto pLightMap = m_pSession->getWorldMapRenderProvider()->lightMap();
    ASSERT_NE(pLightMap, nullptr);
    const QImage light = pLightMap->toImage();
    const worldmap::TWorldMapCoordinate lightOrigin = pLightMap->coordinate();
    // The light of a field's cell, when its eight neighbours have the same.
    const auto evenLight = [&](const worldmap::TWorldMapCoordinate& field) -> std::optional<QColor> {
        // Cells are counted from the light map's own corner, with the floor shift on both sides. A
        // field at x 102 and a corner at x 100 on the same floor give column 2.
        const int column = field.getX() + field.getZ() - lightOrigin.getX() - lightOrigin.getZ();
        const int row = field.getY() + field.getZ() - lightOrigin.getY() - lightOrigin.getZ();
        // Cells on the border lack neighbours to compare with, so they are left out.
        if (column < 1 || row < 1 || column + 1 >= light.width() || row + 1 >= light.height())
            return std::nullopt;
        // With equal neighbours, blending between the cells can't change the light at any point of
        // the field, and one exact colour can be expected.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (light.pixel(column + dx, row + dy) != light.pixel(column, row))
                    return std::nullopt;
        return QColor(light.pixel(column, row));
    };

    const QPoint origin = m_pController->mapWindowItem()->mapToScene(QPointF(0, 0)).toPoint();
    const auto blocks = testsupport::expectedBlocks(
        QStringLiteral(ORVAN_ASSETS_SMALL_DIR), {QStringLiteral("normal"), 1}, QRect(origin, QSize(480, 352)),
        m_pSession->getWorldMapViewport()->getCenterLayerTopLeftSubfieldCoordinate());
    struct TProbe
    {
        QPoint pixel;
        QColor expected;
    };
    std::vector<TProbe> probes;
    for (const testsupport::TExpectedBlock& block : blocks) {
        // A block of several colours would leave open which one its first pixel has.
        if (block.m_Colours.size() != 1)
            continue;
        const QStringList numbers = QString(block.m_Field).remove('(').remove(')').split(QStringLiteral(", "));
        const auto lit = evenLight(
            worldmap::TWorldMapCoordinate(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt()));
        if (!lit)
            continue;
        const QColor probe(block.m_Colours.front());
        // Each channel is multiplied and divided by 255: a green of 200 under a light of 150 gives
        // 30000 / 255 = 117, the fraction dropped.
        probes.push_back(
            {block.m_Pixels.front(), QColor(probe.red() * lit->red() / 255, probe.green() * lit->green() / 255,
                                            probe.blue() * lit->blue() / 255)});
        // A coloured light, so that a darkening by one level would differ.
        ASSERT_GT(lit->red() - lit->blue(), 40) << lit->name().toStdString();
    }
    // Blocks are filtered twice above; this keeps the test from passing on an almost empty list.
    ASSERT_GE(probes.size(), 5U);
    // Allows 3 steps per channel, as the graphics hardware may round differently from the
    // whole-number division above.
    const auto close = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
               std::abs(a.blue() - b.blue()) <= 3;
    };
    QImage grab;
    // The picture may need several frames to become complete, so a new frame is drawn and grabbed
    // on each attempt, for up to thirty seconds.
    const bool matched = QTest::qWaitFor(
        [&] {
            frame();
            grab = m_pWindow->grabWindow();
            return std::all_of(probes.begin(), probes.end(),
                               [&](const TProbe& probe) { return close(grab.pixel(probe.pixel), probe.expected); });
        },
        30000);
    // The last picture is saved, and each pixel is checked again to name those that differ.
    if (!matched) {
        grab.save(QStringLiteral("light-multiply.png"));
        for (const TProbe& probe : probes)
            EXPECT_TRUE(close(grab.pixel(probe.pixel), probe.expected))
                << "(" << probe.pixel.x() << ", " << probe.pixel.y() << ") shows "
                << QColor(grab.pixel(probe.pixel)).name().toStdString() << ", expected "
                << probe.expected.name().toStdString();
    }
}

// The frame rate in the map's corner shows while the indicator is on, and
// is the current one again when the indicator comes back.
TEST_F(MapWindow, TheFrameRateShowsWhileTheIndicatorIsOn)
{
    QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qmlcomponents/FpsLatencyIndicator.qml")));
    // setParentItem below doesn't pass ownership, so the test holds the item itself.
    std::unique_ptr<QQuickItem> pIndicatorItem(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pIndicatorItem, nullptr) << component.errorString().toStdString();
    QQuickItem* pIndicator = pIndicatorItem.get();
    pIndicator->setParentItem(m_pPane);
    auto* pText = pIndicator->findChild<QQuickItem*>(QStringLiteral("fpsText"));
    ASSERT_NE(pText, nullptr);
    auto pOptions = std::make_shared<config::TClientOptions>();
    TFPSLatencyIndicatorController indicator(pOptions);
    indicator.setWidgetItem(pIndicator);
    // Sets the option and waits until the item's visibility has followed; false means it didn't
    // within the wait.
    const auto show = [&](bool on) {
        pOptions->setBoolOption(config::EClientOption::showFpsLagIndicator, on);
        return QTest::qWaitFor([&] { return pIndicator->isVisible() == on; });
    };

    ASSERT_TRUE(show(true));
    indicator.update(61.5, 1, 20, true);
    // Two decimals in all cases: 61.5 is written as 61.50.
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("FPS: 61.50"));
    indicator.update(59.25, 2, 20, true);
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("FPS: 59.25"));

    ASSERT_TRUE(show(false));
    // Updated while hidden. When it is shown again, without another update, it has to give 30.75
    // and not the old 59.25.
    indicator.update(30.75, 3, 20, true);
    ASSERT_TRUE(show(true));
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("FPS: 30.75"));
    // Detaches the item before it is deleted at the end of the test.
    indicator.releaseWidgetItem();
}

// The tutorial's markers over their fields, following the zoom.
TEST_F(MapWindow, TutorialMarkersFollowTheirFieldsAndTheZoom)
{
    const auto& overlay = *m_pController->tutorialMarkerOverlay();
    const worldmap::TWorldMapCoordinate own = m_pSession->getWorldMapViewport()->getCenterCoordinate();
    const worldmap::TWorldMapCoordinate next(own.getX() + 1, own.getY(), own.getZ());
    // Places a marker and returns its id, by which the overlay finds the item.
    const auto place = [&](const worldmap::TWorldMapCoordinate& field) {
        auto pMarker = std::make_shared<input::TGameActionAddGUITutorialMarker>(
            std::make_shared<input::TLocationWorldMapCoordinateContext>(field));
        m_pController->handleGameAction(pMarker);
        return pMarker->getMarkerId();
    };
    const qint32 id = place(own);
    QQuickItem* pItem = overlay.markerItem(id);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->size(), QSizeF(32, 32));

    // A second marker on the next field: an item of its own.
    auto pAgain = std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(next));
    // The id belongs to the action from its creation, so it can be read before the marker is
    // placed.
    const qint32 secondId = pAgain->getMarkerId();
    m_pController->handleGameAction(pAgain);
    EXPECT_EQ(overlay.markerFields().size(), 2U);
    // The marker's corner is the field's, so 16 more in each direction is the field's centre. The
    // further 32 in x is added on both sides: at zoom 1, 224 + 48 = 272 = 240 + 32, and 160 + 16 =
    // 176.
    const QPointF ownFieldShifted = pItem->parentItem()->mapToScene(pItem->position()) + QPointF(48, 16);
    EXPECT_EQ(
        m_pController->mapWindowItem()->mapToScene(QPointF(0, 0)) +
            QPointF(m_pController->mapWindowItem()->width() / 2 + 32, m_pController->mapWindowItem()->height() / 2),
        ownFieldShifted)
        << "the first marker lies over the character's field, in the view's middle";
    ASSERT_NE(overlay.markerItem(secondId), nullptr);

    m_pWindow->resize(960, 704);
    m_pPane->setSize(QSizeF(960, 704));
    // The overlay follows the new size in the frame, doubling 32 to 64.
    m_pController->updateFrame();
    EXPECT_EQ(overlay.markerItem(id)->size(), QSizeF(64, 64)) << "at zoom 2";

    // A location with a stack position places the marker on its field too.
    auto pStacked = std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(next, 1));
    m_pController->handleGameAction(pStacked);
    // Ends the test if the marker is absent, since at() below would throw.
    ASSERT_EQ(overlay.markerFields().count(pStacked->getMarkerId()), 1U);
    EXPECT_EQ(overlay.markerFields().at(pStacked->getMarkerId()), next);

    m_pController->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(overlay.markerFields().empty());
    // The items are gone as well as the fields, so pItem must not be used after this.
    EXPECT_EQ(overlay.markerItem(id), nullptr);
    const qint32 third = place(own);
    EXPECT_NE(overlay.markerItem(third), nullptr) << "a new item after removing all";
}

// The map's menu order over candidates from every part of its type list,
// handed over scrambled: the first candidate of each listed type in the
// list's order, unlisted types left out, one separator between groups.
TEST(MapWindowMenu, CandidatesFollowTheMapsTypeOrder)
{
    // Type 5 isn't in the map's list and has to vanish, and 9 comes twice. That leaves 27 of the
    // 29 candidates.
    const std::vector<qint32> given{38,  153, 17, 114, 82, 221, 109, 110, 161, 123, 44, 36, 33, 70, 256,
                                    144, 169, 25, 12,  23, 20,  27,  4,   3,   242, 11, 9,  5,  9};
    TActions candidates;
    for (const qint32 type : given)
        candidates.push_back(std::make_shared<input::gameactions::TGameActionSimple>(type));
    const TActions menu = input::createContextMenuGameActions(candidates, mapContextMenuTypes());
    std::vector<qint32> types;
    for (const auto& pAction : menu)
        types.push_back(pAction->type());
    // Type 1 is a separator. Seven of them part eight groups, with none at either end, so the menu
    // has 34 entries.
    const std::vector<qint32> expected{9,  11, 242, 3, 4,  27,  20,  23,  12,  25,  1,  169, 1,  144, 1,   256, 1,
                                       70, 33, 36,  1, 44, 123, 161, 110, 109, 221, 82, 114, 17, 1,   153, 1,   38};
    EXPECT_EQ(types, expected);
    ASSERT_FALSE(menu.empty());
    // Compared by pointer: the menu holds the candidates themselves, and the first 9 in the list
    // above is at index 26.
    EXPECT_EQ(menu.front(), candidates[26]) << "the first look candidate, not the second";
}

// The drop rule for stacks, without a window.
TEST(MapWindowDrop, ModifiersAndTheMoveAllOptionDecideTheAmount)
{
    struct TCase
    {
        quint8 amount;
        Qt::KeyboardModifiers modifiers;
        bool moveAll;
        qint32 type;
        quint8 movedAmount;
    };
    // A single object is moved without asking, even with Ctrl. Shift takes one of the stack
    // whatever the option says. Ctrl reverses the option: it asks for the amount when a plain drop
    // would move all, and moves all when a plain drop would ask.
    const TCase cases[] = {
        {1, Qt::ControlModifier, false, 39, 1},   {20, Qt::ShiftModifier, true, 39, 1},
        {20, Qt::ShiftModifier, false, 39, 1},    {20, Qt::NoModifier, true, 39, 20},
        {20, Qt::ControlModifier, true, 80, 20},  {20, Qt::NoModifier, false, 80, 20},
        {20, Qt::ControlModifier, false, 39, 20},
    };
    for (const TCase& testCase : cases) {
        auto pMove = std::make_shared<input::TGameActionMoveObject>(
            std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
                worldmap::TWorldMapCoordinate(100, 100, 7), 1),
            nullptr, testCase.amount);
        // One field further than the source, as a drop on the same field is the separate case
        // below.
        pMove->setDestinationLocation(
            std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate(101, 100, 7)));
        const auto pResult = applyStackModifiersToMoveAction(pMove, testCase.modifiers, testCase.moveAll);
        ASSERT_NE(pResult, nullptr);
        EXPECT_EQ(pResult->type(), testCase.type) << int(testCase.amount) << ' ' << testCase.moveAll;
        // Read from the move passed in, which the function changes in place. When asking, the
        // amount is still the full 20.
        EXPECT_EQ(pMove->getAmount(), testCase.movedAmount);
    }

    // Dropped where it lies: the move goes unchanged, whatever the keys.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // Makes a new location each time, so source and destination are equal in value but are two
        // objects; the rule has to compare what they hold.
        const auto place = [] {
            return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
                worldmap::TWorldMapCoordinate(100, 100, 7), 1);
        };
        auto pMove = std::make_shared<input::TGameActionMoveObject>(place(), nullptr, 20);
        pMove->setDestinationLocation(place());
        // The very same move comes back. Without this exception the cases above would apply: no
        // key would ask for the amount, and Shift would reduce it to one.
        EXPECT_EQ(applyStackModifiersToMoveAction(pMove, modifiers, false), pMove) << int(modifiers);
        EXPECT_EQ(pMove->getAmount(), 20);
    }
}

} // namespace
} // namespace orvan::gamewindow::test
