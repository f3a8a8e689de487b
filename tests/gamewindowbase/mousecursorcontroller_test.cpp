// The one mouse cursor: which cursor wins (regions, then fixed states), the
// images it loads under each option, its animation on a fake clock, the
// cursor of a game action, and the link cursor of a real page under the
// mouse. The images are the client's generated graphics resources.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "authenticationui/emergencydialogcontroller.h"
#include "config/clientoptions.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "input/objectgameactions.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QQmlContext>
#include <QQmlExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::EClientOption;
using Kind = EMouseCursorKind;
using Region = EMouseCursorRegion;

// QImage can be compared by content, which QPixmap does not offer. A cursor made from a system
// shape has no pixmap and gives a null image, so the tests compare such cursors by shape()
// instead.
QImage imageOf(const QCursor& cursor)
{
    return cursor.pixmap().toImage();
}

// Holds the options, a clock that moves only when told, and the controller under test. The
// override cursor belongs to the whole application, so it is checked before and after each test; a
// leftover would falsify the next one.
class MouseCursor : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr) << "an earlier test left an override cursor";
        // New options for each test, so a switch flipped in one does not reach the next.
        m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    }
    void TearDown() override
    {
        // Destroying the controller is what removes its cursor, so this has to come before the
        // check. It also has to come before the base fixture lets go of the engine.
        m_pController.reset();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the controller takes back its override cursor";
        TDialogTest::TearDown();
    }

    // Replaces the controller with one that loads its images under the current options. References
    // returned by earlier calls are dangling afterwards.
    TMouseCursorController& makeController()
    {
        // Assignment alone would build the new controller while the old one still lives. The old
        // destructor would then run last and could take back the override cursor and the QML name
        // that the new one had just set.
        m_pController.reset();
        m_pController = std::make_unique<TMouseCursorController>(m_pEngine.get(), m_pOptions, m_pClock);
        return *m_pController;
    }

    // The cursor the application shows is the chosen kind's current frame.
    ::testing::AssertionResult showsFrame(Kind kind, int frame) const
    {
        // Qt returns null here when no override cursor is set, and then there is nothing to
        // compare.
        const QCursor* pShown = QGuiApplication::overrideCursor();
        if (pShown == nullptr)
            return ::testing::AssertionFailure() << "no override cursor";
        const std::vector<QCursor> frames = m_pController->cursorFrames(kind);
        // Checked before indexing, so a kind with too few frames fails with a message instead of
        // reading past the end.
        if (frame >= static_cast<int>(frames.size()))
            return ::testing::AssertionFailure()
                   << "kind " << static_cast<int>(kind) << " has " << frames.size() << " frames";
        // The hot spot counts as well: the same picture with another hot spot would click
        // somewhere else.
        if (imageOf(*pShown) != imageOf(frames[static_cast<std::size_t>(frame)]) ||
            pShown->hotSpot() != frames[static_cast<std::size_t>(frame)].hotSpot())
            return ::testing::AssertionFailure() << "another image is shown";
        return ::testing::AssertionSuccess();
    }

    // Starts at 0, and the frame is computed from this clock. Refreshes by the real timer
    // therefore stay on frame 0 until a test moves the time, which is why so many checks can ask
    // for frame 0.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::unique_ptr<TMouseCursorController> m_pController;
};

TEST_F(MouseCursor, LeavingTheTopRegionShowsTheCursorOfTheOneBelow)
{
    TMouseCursorController& cursor = makeController();
    // Stores what a region wants without entering it; the cursor changes only once the region is
    // on the stack.
    cursor.setRegionCursor(Region::MAP_WINDOW, Kind::ATTACK);
    cursor.setRegionCursor(Region::CONTAINER, Kind::USE);

    // The stack runs through [MAP_WINDOW], [MAP_WINDOW, CONTAINER] and back to [MAP_WINDOW], and
    // the wanted cursor of its last entry is shown each time: ATTACK, USE, ATTACK.
    cursor.onMapWindowEntered();
    EXPECT_EQ(cursor.currentKind(), Kind::ATTACK);
    EXPECT_TRUE(showsFrame(Kind::ATTACK, 0));
    cursor.onContainerEntered();
    EXPECT_EQ(cursor.currentKind(), Kind::USE);
    cursor.onContainerExited();
    EXPECT_EQ(cursor.currentKind(), Kind::ATTACK);
    EXPECT_TRUE(showsFrame(Kind::ATTACK, 0));

    // A region never entered: nothing moves.
    cursor.onBattleListExited();
    EXPECT_EQ(cursor.regionStack(), std::vector<Region>{Region::MAP_WINDOW});
    EXPECT_EQ(cursor.currentKind(), Kind::ATTACK);

    // Entering again moves a region to the top instead of stacking it twice.
    cursor.onContainerEntered();
    cursor.onMapWindowEntered();
    EXPECT_EQ(cursor.regionStack(), (std::vector<Region>{Region::CONTAINER, Region::MAP_WINDOW}));
    // MAP_WINDOW is on the stack just once, so a single exit is enough to uncover CONTAINER and
    // its USE cursor.
    cursor.onMapWindowExited();
    EXPECT_EQ(cursor.currentKind(), Kind::USE);

    // A region without a wanted cursor, and the empty stack, show the arrow.
    cursor.onMinimapEntered();
    // CONTAINER still lies below and wants USE, but the search does not go down to it: the top
    // region alone decides.
    EXPECT_EQ(cursor.currentKind(), Kind::DEFAULT);
    cursor.onMinimapExited();
    cursor.onContainerExited();
    EXPECT_EQ(cursor.topRegion(), Region::NONE);
    EXPECT_EQ(cursor.currentKind(), Kind::DEFAULT);
    EXPECT_TRUE(showsFrame(Kind::DEFAULT, 0));
}

TEST_F(MouseCursor, FixedStatesOverrideTheRegionsInTheirOrder)
{
    using TSetUp = std::function<void(TMouseCursorController&)>;
    // One row: the region that is entered, the states switched on over it, and the kind that must
    // win.
    struct TCase
    {
        const char* name;
        Region top;
        TSetUp setUp;
        Kind expected;
    };
    // Read together, the rows give the order: drag, lens help, horizontal resize, vertical resize,
    // pointing hand, open container, and last the region's own cursor. A drag also looks at the
    // top region, which makes it CROSSHAIR over CONTAINER and CROSSHAIR_REJECT over
    // CONTAINER_NO_DROP.
    const std::vector<TCase> cases = {
        {"drag over a container", Region::CONTAINER, [](auto& c) { c.setDragInProgress(true); }, Kind::CROSSHAIR},
        {"drag over a container without drop", Region::CONTAINER_NO_DROP, [](auto& c) { c.setDragInProgress(true); },
         Kind::CROSSHAIR_REJECT},
        {"drag beats lens help", Region::MAP_WINDOW,
         [](auto& c) {
             c.setLensHelpActive(true);
             c.setDragInProgress(true);
         },
         Kind::CROSSHAIR},
        {"lens help beats resizing", Region::MAP_WINDOW,
         [](auto& c) {
             c.setResizeHorizontal(true);
             c.setLensHelpActive(true);
         },
         Kind::LENS_HELP},
        {"horizontal before vertical", Region::MAP_WINDOW,
         [](auto& c) {
             c.setResizeVertical(true);
             c.setResizeHorizontal(true);
         },
         Kind::RESIZE_HORIZONTAL},
        {"vertical before the hand", Region::MAP_WINDOW,
         [](auto& c) {
             c.setPointingHand(true);
             c.setResizeVertical(true);
         },
         Kind::RESIZE_VERTICAL},
        {"the hand before open container", Region::MAP_WINDOW,
         [](auto& c) {
             c.setOpenContainer(true);
             c.setPointingHand(true);
         },
         Kind::POINTING_HAND},
        {"open container over the region's attack", Region::MAP_WINDOW, [](auto& c) { c.setOpenContainer(true); },
         Kind::OPEN},
        {"a switched-off state gives the region back", Region::MAP_WINDOW,
         [](auto& c) {
             c.setPointingHand(true);
             c.setPointingHand(false);
         },
         Kind::ATTACK},
        {"the default cursor clears every state", Region::CONTAINER_NO_DROP,
         [](auto& c) {
             c.setDragInProgress(true);
             c.setLensHelpActive(true);
             c.setResizeHorizontal(true);
             c.setResizeVertical(true);
             c.setPointingHand(true);
             c.setOpenContainer(true);
             // Clears the six states but not the regions. What remains is the DEFAULT_REJECT that
             // CONTAINER_NO_DROP asks for, not the plain arrow.
             c.setDefaultCursor();
         },
         Kind::DEFAULT_REJECT},
    };
    for (const TCase& testCase : cases) {
        // States stay on until they are switched off, so each row starts with a new controller.
        TMouseCursorController& cursor = makeController();
        // Both wanted cursors are set in every row, but only the row's own region is entered.
        // Where no state is left on, that region's cursor comes through.
        cursor.setRegionCursor(Region::MAP_WINDOW, Kind::ATTACK);
        cursor.setRegionCursor(Region::CONTAINER_NO_DROP, Kind::DEFAULT_REJECT);
        cursor.onEnterRegion(testCase.top);
        testCase.setUp(cursor);
        EXPECT_EQ(cursor.currentKind(), testCase.expected) << testCase.name;
        // Takes the frame number from the controller, so the same check serves animated and still
        // kinds.
        EXPECT_TRUE(showsFrame(testCase.expected, cursor.currentFrameIndex())) << testCase.name;
    }
}

TEST_F(MouseCursor, OverTheWindowFrameTheSystemCursorShows)
{
    TMouseCursorController& cursor = makeController();
    // Switches a state on first, so that there is an override cursor to take away.
    cursor.setPointingHand(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    cursor.setMouseOverWindowFrame(true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The hand is still wanted at this point, so a refresh that ignored the window frame would
    // bring it back.
    cursor.updateCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a refresh keeps the frame's cursor";
    // The hand was not switched on again: the state has lasted through the time over the frame.
    cursor.setMouseOverWindowFrame(false);
    EXPECT_TRUE(showsFrame(Kind::POINTING_HAND, 0));
}

TEST_F(MouseCursor, OptionsChooseImagesAnimationOrSystemShapes)
{
    // Animated: strips of four frames at the kind's speed.
    TMouseCursorController& animated = makeController();
    // Pairs each animated kind with its speed in frames per second.
    for (const auto& [kind, framesPerSecond] : std::vector<std::pair<Kind, int>>{{Kind::ATTACK, 10},
                                                                                 {Kind::LOOK, 6},
                                                                                 {Kind::OPEN, 8},
                                                                                 {Kind::TALK, 6},
                                                                                 {Kind::USE, 8},
                                                                                 {Kind::WALK, 10},
                                                                                 {Kind::QUICK_LOOT, 10}}) {
        EXPECT_EQ(animated.cursorFrames(kind).size(), 4u) << static_cast<int>(kind);
        EXPECT_EQ(animated.framesPerSecond(kind), framesPerSecond) << static_cast<int>(kind);
        // Two differing neighbours show that the strip is cut at successive places, not at the
        // same one four times.
        EXPECT_NE(imageOf(animated.cursorFrames(kind)[0]), imageOf(animated.cursorFrames(kind)[1]))
            << "frames of kind " << static_cast<int>(kind) << " differ";
    }
    // The kinds are numbered from 0 to 15. This loop covers the still ones too.
    for (int kind = 0; kind < 16; ++kind)
        EXPECT_FALSE(animated.cursorFrames(static_cast<Kind>(kind)).empty()) << "kind " << kind << " loaded";

    // Animation off: the animated kinds become the default arrow, the others
    // keep their images; a region wanting the attack cursor shows the arrow.
    m_pOptions->setBoolOption(EClientOption::mouseAnimatedCursor, false);
    // The earlier controller is destroyed here, so its reference must not be used below this line.
    TMouseCursorController& still = makeController();
    const QImage arrow = imageOf(still.cursorFrames(Kind::DEFAULT).at(0));
    for (Kind kind : {Kind::ATTACK, Kind::LOOK, Kind::OPEN, Kind::TALK, Kind::USE, Kind::WALK, Kind::QUICK_LOOT}) {
        ASSERT_EQ(still.cursorFrames(kind).size(), 1u) << static_cast<int>(kind);
        EXPECT_EQ(imageOf(still.cursorFrames(kind)[0]), arrow) << static_cast<int>(kind);
        EXPECT_EQ(still.framesPerSecond(kind), 0) << static_cast<int>(kind);
    }
    // Makes sure that the option replaces only the animated kinds and has not turned everything
    // into the arrow.
    EXPECT_NE(imageOf(still.cursorFrames(Kind::CROSSHAIR).at(0)), arrow);
    still.setRegionCursor(Region::MAP_WINDOW, Kind::ATTACK);
    still.onMapWindowEntered();
    EXPECT_EQ(imageOf(*QGuiApplication::overrideCursor()), arrow);

    // System cursors: one shape per kind, whatever the other options say.
    m_pOptions->setBoolOption(EClientOption::mouseAnimatedCursor, true);
    // Animation is back on as well, yet each kind has one frame and a speed of 0 below: system
    // cursors take precedence over animation.
    m_pOptions->setBoolOption(EClientOption::mouseSystemCursor, true);
    TMouseCursorController& system = makeController();
    // Indexed by the number of the kind, so the order has to match the enumeration and there must
    // be one entry for each round of the loop below.
    const std::vector<Qt::CursorShape> shapes = {
        Qt::ArrowCursor,     Qt::CrossCursor,     Qt::ForbiddenCursor,    Qt::ArrowCursor,
        Qt::ForbiddenCursor, Qt::WhatsThisCursor, Qt::OpenHandCursor,     Qt::ForbiddenCursor,
        Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::ArrowCursor,        Qt::OpenHandCursor,
        Qt::ArrowCursor,     Qt::WhatsThisCursor, Qt::PointingHandCursor, Qt::OpenHandCursor};
    for (int kind = 0; kind < 16; ++kind) {
        const std::vector<QCursor> frames = system.cursorFrames(static_cast<Kind>(kind));
        ASSERT_EQ(frames.size(), 1u) << kind;
        EXPECT_EQ(frames[0].shape(), shapes[static_cast<std::size_t>(kind)]) << kind;
        EXPECT_EQ(system.framesPerSecond(static_cast<Kind>(kind)), 0) << kind;
    }
    // No region has been entered, and a drag then still gives the crosshair, here as a system
    // shape.
    system.setDragInProgress(true);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
}

TEST_F(MouseCursor, BigCursorsDoubleImagesAndHotSpotsWhenTheOptionChanges)
{
    TMouseCursorController& cursor = makeController();
    struct THotSpot
    {
        Kind kind;
        QPoint normal;
    };
    // The hot spots at normal size. The zero ones belong in the list too: doubled they stay at (0,
    // 0), so the tip of an arrow must remain in the corner of the image.
    const std::vector<THotSpot> hotSpots = {
        {Kind::CROSSHAIR, {9, 9}},       {Kind::CROSSHAIR_REJECT, {9, 9}}, {Kind::RESIZE_HORIZONTAL, {9, 4}},
        {Kind::RESIZE_VERTICAL, {4, 9}}, {Kind::LENS_HELP, {6, 6}},        {Kind::DEFAULT, {0, 0}},
        {Kind::ATTACK, {0, 0}}};
    for (const THotSpot& hotSpot : hotSpots)
        EXPECT_EQ(cursor.cursorFrames(hotSpot.kind).at(0).hotSpot(), hotSpot.normal) << static_cast<int>(hotSpot.kind);
    // Read before the option changes, because the reload replaces the frames.
    const QSize normalSize = cursor.cursorFrames(Kind::CROSSHAIR).at(0).pixmap().size();

    // The options tell the controller through their signal; it reloads.
    m_pOptions->setBoolOption(EClientOption::mouseBigCursor, true);
    // Waits for the reload to show in one known value, (9, 9) becoming (18, 18), before the other
    // kinds are checked.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return cursor.cursorFrames(Kind::CROSSHAIR).at(0).hotSpot() == QPoint(18, 18); }));
    for (const THotSpot& hotSpot : hotSpots)
        EXPECT_EQ(cursor.cursorFrames(hotSpot.kind).at(0).hotSpot(), hotSpot.normal * 2)
            << static_cast<int>(hotSpot.kind);
    EXPECT_EQ(cursor.cursorFrames(Kind::CROSSHAIR).at(0).pixmap().size(), normalSize * 2);
    // The number of frames must not change with the size. Cut every 32 pixels, the doubled strip
    // of 256 would fall into eight pieces.
    ASSERT_EQ(cursor.cursorFrames(Kind::ATTACK).size(), 4u) << "frames of 64 pixels cut the doubled strip";
    EXPECT_EQ(cursor.cursorFrames(Kind::ATTACK).at(0).pixmap().size(), QSize(64, 64));
    // The shown cursor is the reloaded one.
    cursor.setDragInProgress(true);
    // The new hot spot on the application's cursor shows that the old frames are no longer in use.
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(18, 18));
}

TEST_F(MouseCursor, AnimationFramesFollowTheWallClock)
{
    struct TCase
    {
        Kind kind;
        qint64 at;
        int frame;
    };
    // 10 frames per second over 4 frames: a new frame every 100 ms; at 6 per
    // second the frame turns where 6 * t / 1000 reaches the next whole number.
    const qint64 epoch = 1765700000000; // a time of today, beyond 32 bits
    // The frame is the whole part of speed * time / 1000, taken modulo 4. ATTACK at 400 gives 4
    // and so frame 0; LOOK at 834 gives 5 and so frame 1. The pair 166 and 167 fixes the rounding:
    // 6 * 166 = 996 is still frame 0, whereas a frame length rounded to 166 ms would already turn
    // there. CROSSHAIR has a single frame, so any time gives 0.
    const std::vector<TCase> cases = {
        {Kind::ATTACK, 0, 0},     {Kind::ATTACK, 99, 0},          {Kind::ATTACK, 100, 1},
        {Kind::ATTACK, 250, 2},   {Kind::ATTACK, 399, 3},         {Kind::ATTACK, 400, 0},
        {Kind::ATTACK, epoch, 0}, {Kind::ATTACK, epoch + 100, 1}, {Kind::ATTACK, epoch + 1300, 1},
        {Kind::LOOK, 166, 0},     {Kind::LOOK, 167, 1},           {Kind::LOOK, 834, 1},
        {Kind::LOOK, 1000, 2},    {Kind::CROSSHAIR, 12345, 0},
    };
    TMouseCursorController& cursor = makeController();
    // Entered once for all rows; they only change what the region wants.
    cursor.onMapWindowEntered();
    for (const TCase& testCase : cases) {
        // The time is set before the refresh, because the refresh is what computes the frame.
        m_pClock->set(testCase.at);
        cursor.setRegionCursor(Region::MAP_WINDOW, testCase.kind);
        cursor.updateCursor();
        EXPECT_EQ(cursor.currentFrameIndex(), testCase.frame)
            << static_cast<int>(testCase.kind) << " at " << testCase.at;
        EXPECT_TRUE(showsFrame(testCase.kind, testCase.frame)) << testCase.at;
    }

    // The refresh timer advances the shown frame by itself.
    cursor.setRegionCursor(Region::MAP_WINDOW, Kind::ATTACK);
    m_pClock->set(0);
    cursor.updateCursor();
    m_pClock->set(200);
    // At 10 frames per second, 200 ms gives frame 2. updateCursor() is not called after the clock
    // moves, so only the timer running during the wait can bring it about.
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsFrame(Kind::ATTACK, 2); }));
}

TEST_F(MouseCursor, AKindWithoutImageShowsTheSystemArrow)
{
    // Takes the images away before the controller is built, since it loads them in its
    // constructor.
    QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE));
    // Pixmaps read earlier would still come from the cache.
    QPixmapCache::clear();
    TMouseCursorController& cursor = makeController();
    // Registered again at once, for the reload below and for later tests. The controller does not
    // notice by itself: its crosshair is still empty on the next line.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)));
    EXPECT_TRUE(cursor.cursorFrames(Kind::CROSSHAIR).empty());
    cursor.setDragInProgress(true);
    // The chosen kind stays CROSSHAIR although the arrow is shown; a missing image changes the
    // picture, not the choice.
    EXPECT_EQ(cursor.currentKind(), Kind::CROSSHAIR);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // With the images back, a reload finds them.
    cursor.onOptionsChanged();
    EXPECT_TRUE(showsFrame(Kind::CROSSHAIR, 0));
}

TEST_F(MouseCursor, GameActionsMapToTheCursorOfTheirClick)
{
    using orvan::input::TGameActionPtr;
    using orvan::input::TGameActionSmartClick;
    using orvan::input::gameactions::TGameActionSimple;
    // Makes an action that carries nothing but its type number, which is all the mapping needs
    // here.
    const auto simple = [](qint32 type) { return std::make_shared<TGameActionSimple>(type); };
    // Lists action types by the cursor they lead to. The last row samples types without a cursor
    // of their own; one that gains a cursor has to move to another row.
    const std::vector<std::pair<std::vector<qint32>, Kind>> table = {
        {{3, 4, 5, 6, 7, 8, 20, 21}, Kind::USE},
        {{9, 10}, Kind::LOOK},
        {{12}, Kind::QUICK_LOOT},
        {{26, 27}, Kind::OPEN},
        {{33, 34}, Kind::ATTACK},
        {{39, 77, 78, 79}, Kind::CROSSHAIR},
        {{41, 164}, Kind::WALK},
        {{70}, Kind::TALK},
        {{1, 2, 11, 22, 25, 28, 35, 40, 69, 71, 80, 193, 195}, Kind::DEFAULT},
    };
    for (const auto& [types, kind] : table) {
        for (qint32 type : types)
            EXPECT_EQ(TMouseCursorController::cursorShapeForGameAction(simple(type)), kind) << "type " << type;
    }
    // A null action is valid input and gives the arrow.
    EXPECT_EQ(TMouseCursorController::cursorShapeForGameAction(nullptr), Kind::DEFAULT);

    // A smart click stands for its inner action, also through another one.
    EXPECT_EQ(TMouseCursorController::cursorShapeForGameAction(std::make_shared<TGameActionSmartClick>(simple(33))),
              Kind::ATTACK);
    // The wrapping is followed to its end: smart click, smart click, then type 41, which the table
    // maps to WALK. A smart click around nothing ends at the arrow, like a null action.
    EXPECT_EQ(TMouseCursorController::cursorShapeForGameAction(
                  std::make_shared<TGameActionSmartClick>(std::make_shared<TGameActionSmartClick>(simple(41)))),
              Kind::WALK);
    EXPECT_EQ(TMouseCursorController::cursorShapeForGameAction(std::make_shared<TGameActionSmartClick>(nullptr)),
              Kind::DEFAULT);
}

TEST_F(MouseCursor, PublishedToQmlAndProcessWide)
{
    TMouseCursorController& cursor = makeController();
    // The controller publishes itself in the root context when it is built, so any page of this
    // engine can reach it by this name.
    QObject* pPublished =
        m_pEngine->rootContext()->contextProperty(QStringLiteral("orvanMouseCursorController")).value<QObject*>();
    EXPECT_EQ(pPublished, &cursor);

    // Pages name regions by number.
    QQmlExpression enter(m_pEngine->rootContext(), nullptr,
                         QStringLiteral("orvanMouseCursorController.onEnterRegion(4); "
                                        "orvanMouseCursorController.setResizeVertical(true)"));
    // Region 4 is CONTAINER_NO_DROP. Renumbering the enumeration would silently change what such
    // calls from a page mean.
    enter.evaluate();
    EXPECT_FALSE(enter.hasError()) << enter.error().toString().toStdString();
    EXPECT_EQ(cursor.topRegion(), Region::CONTAINER_NO_DROP);
    // The resize state wins over the region, so the two calls are checked separately: the first
    // through the top region, the second through the kind.
    EXPECT_EQ(cursor.currentKind(), Kind::RESIZE_VERTICAL);

    m_pController.reset();
    EXPECT_EQ(m_pEngine->rootContext()->contextProperty(QStringLiteral("orvanMouseCursorController")).value<QObject*>(),
              nullptr)
        << "pages never reach a destroyed controller";

    EXPECT_EQ(TMouseCursorController::instance(), nullptr);
    // Built without an engine and without a clock argument: the controller must also work where
    // there is no QML to publish to.
    auto pShared = std::make_shared<TMouseCursorController>(nullptr, m_pOptions);
    TMouseCursorController::setInstance(pShared);
    EXPECT_EQ(TMouseCursorController::instance(), pShared);
    // The shared instance lives for the whole process, so it is cleared here and does not carry
    // over into later tests.
    TMouseCursorController::setInstance(nullptr);
    // Lets go of the test's own reference as well, so the controller is gone before TearDown looks
    // for a leftover override cursor.
    pShared.reset();
}

TEST_F(MouseCursor, TheBalancingNoticeShowsThePointingHandOverALink)
{
    // Deletes the folder when it goes out of scope. It is declared before the dialog controller
    // that reads from it and so outlives it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("notice.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The notice consists of one long link, so that a point near the left edge of the text is sure
    // to lie on it.
    file.write(
        R"({"id":9,"prefixText":"<a href=\"https://example.invalid/\">MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM</a>",)"
        R"("monsters":[]})");
    // Closing writes the buffered text to disk before the dialog controller opens the same path.
    file.close();

    // Created before the page, so that the page finds the published controller when it loads.
    TMouseCursorController& cursor = makeController();
    TEmergencyDialogController emergency(m_pEngine.get(), root(), m_pOptions, path);
    ASSERT_TRUE(emergency.showWhenDue(true));
    QQuickItem* pPrefix = findItem(emergency.dialogItem(), QStringLiteral("prefixText"));
    ASSERT_NE(pPrefix, nullptr);
    // The position is worked out from the item's height, which stays 0 until the layout has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPrefix->isVisible() && pPrefix->height() > 0; }));

    QTest::mouseMove(m_pWindow.get(), pPrefix->mapToScene(QPointF(10, pPrefix->height() / 2)).toPoint());
    // The hover travels from the window through the page to the controller and needs events to be
    // processed, so the test waits for the state before it checks the cursor.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cursor.isPointingHand(); }));
    EXPECT_EQ(cursor.currentKind(), Kind::POINTING_HAND);
    EXPECT_TRUE(showsFrame(Kind::POINTING_HAND, 0));

    // A point in the window's corner, away from the link. Leaving the link must switch the hand
    // off again, and since no region was entered, the arrow is what remains.
    QTest::mouseMove(m_pWindow.get(), QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cursor.isPointingHand(); }));
    EXPECT_EQ(cursor.currentKind(), Kind::DEFAULT);
    EXPECT_TRUE(showsFrame(Kind::DEFAULT, 0));
    emergency.close();
}

} // namespace
} // namespace orvan::gamewindow::test
