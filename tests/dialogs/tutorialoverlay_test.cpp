// The tutorial overlay in a window: the filter areas it leaves around live
// markers, the clicks it swallows and passes, its reuse of items, the
// demonstration cursor's points, tutorial mode's filters and cursor.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "config/clientoptions.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlservices/imageproviders.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using qmlcomponents::TTutorialMarkerQuickItem;

// Counts the presses that reach it.
class TClickTarget : public QQuickItem
{
public:
    explicit TClickTarget(QQuickItem* pParent)
        : QQuickItem(pParent)
    {
        // A QQuickItem accepts no mouse button by default; without this no press would be
        // delivered and every count would stay 0.
        setAcceptedMouseButtons(Qt::AllButtons);
    }
    // Only ever grows. pressesAt() works with the difference, so the tests need no reset.
    int presses = 0;

protected:
    // The base implementation is not called because it ignores the press, which would pass it on
    // to items below.
    void mousePressEvent(QMouseEvent* pEvent) override
    {
        ++presses;
        pEvent->accept();
    }
};

TEST(TutorialOverlayRectangles, SubtractingKeepsExactlyWhatLiesOutsideTheCut)
{
    // The result is compared as a whole vector, so number and order of the pieces count as well as
    // their geometry.
    struct TCase
    {
        const char* name;
        std::vector<QRectF> list;
        QRectF cut;
        std::vector<QRectF> expected;
    };
    const QRectF area(0, 0, 100, 80);
    // A cut splits a rectangle into up to four pieces: left and right at full height, top and
    // bottom only as wide as the overlap, so that no two overlap. For the middle case the areas
    // are 3200 + 3200 + 600 + 800 = 7800, which is 100 x 80 less the 20 x 10 cut. Pieces without
    // area are left out: the corner cut leaves only right and bottom, 7200 + 700 = 7900.
    const std::vector<TCase> cases = {
        {"no overlap", {area}, QRectF(200, 10, 10, 10), {area}},
        {"touching edge only", {area}, QRectF(100, 10, 10, 10), {area}},
        {"cut covers all", {area}, QRectF(-5, -5, 200, 200), {}},
        {"cut in the middle: left, right, top, bottom",
         {area},
         QRectF(40, 30, 20, 10),
         {QRectF(0, 0, 40, 80), QRectF(60, 0, 40, 80), QRectF(40, 0, 20, 30), QRectF(40, 40, 20, 40)}},
        {"straddling the left edge cuts only the overlap",
         {area},
         QRectF(-10, 20, 30, 10),
         {QRectF(20, 0, 80, 80), QRectF(0, 0, 20, 20), QRectF(0, 30, 20, 50)}},
        {"in the top-left corner", {area}, QRectF(0, 0, 10, 10), {QRectF(10, 0, 90, 80), QRectF(0, 10, 10, 70)}},
        {"each rectangle of the list in order",
         {QRectF(0, 0, 50, 10), QRectF(0, 20, 50, 10)},
         QRectF(20, 0, 10, 30),
         {QRectF(0, 0, 20, 10), QRectF(30, 0, 20, 10), QRectF(0, 20, 20, 10), QRectF(30, 20, 20, 10)}},
    };
    for (const TCase& c : cases) {
        // The function changes the list in place, so it works on a copy of the constant case.
        std::vector<QRectF> list = c.list;
        subtractRectangleFromList(list, c.cut);
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

// Two items of 800 x 600 lie on top of each other: the click target, with the markers as its
// children, and above it the parent of the overlay. A press that no filter takes falls through to
// the target and is counted there. Both start at the root's origin, so positions of markers,
// filters and overlay items can be compared directly.
class TutorialOverlay : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(),
                                                             std::make_shared<orvan::config::TClientOptions>());
        TMouseCursorController::setInstance(m_pCursor);
        // Created before the overlay's parent on purpose: of two siblings with equal z the later
        // one lies on top and gets the press first. The other way round the target would take
        // every click before a filter could.
        m_pTarget = new TClickTarget(root());
        m_pTarget->setSize(QSizeF(800, 600));
        m_pOverlayParent = new QQuickItem(root());
        m_pOverlayParent->setObjectName(QStringLiteral("tutorialOverlay"));
        m_pOverlayParent->setSize(QSizeF(800, 600));
        m_pOverlay = std::make_unique<TTutorialOverlayController>(m_pEngine.get(), m_pOverlayParent, root(),
                                                                  m_pEventFilterManager);
    }
    // The markers go first. They are owned by m_Markers but are also children of the target, whose
    // destructor would delete them and leave the unique pointers dangling. The overlay goes before
    // its parent item, and the global cursor instance is unset before the fixture drops its own
    // pointer.
    void TearDown() override
    {
        m_Markers.clear();
        m_pOverlay.reset();
        delete m_pOverlayParent;
        delete m_pTarget;
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
        TDialogTest::TearDown();
    }

    void act(const std::shared_ptr<input::IGameAction>& pAction) { m_pOverlay->handleGameAction(pAction); }
    void setMode(bool enabled) { act(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled)); }
    // A second hint for the same id replaces the first. With the mode on it takes effect at once;
    // with the mode off it is kept until a refresh after the mode is enabled.
    void hint(qint32 id, const QString& text, const QString& anchor = QStringLiteral("topLeft"), bool border = true)
    {
        act(std::make_shared<input::TGameActionAddHintAtTutorialMarker>(id, QString(), text, anchor,
                                                                        quint8(border ? 1 : 0)));
    }
    // The overlay is not told about the new marker, so a test has to refresh, or send an action
    // that does, before it expects an effect. The returned pointer stays valid when the vector
    // grows, as only the unique pointers move, but not after m_Markers is cleared.
    TTutorialMarkerQuickItem* addMarker(qint32 id, const QRectF& rectangle)
    {
        auto pMarker = std::make_unique<TTutorialMarkerQuickItem>(m_pTarget);
        pMarker->setMarkerID(id);
        pMarker->setPosition(rectangle.topLeft());
        pMarker->setSize(rectangle.size());
        m_Markers.push_back(std::move(pMarker));
        return m_Markers.back().get();
    }
    // Gives 1 when the click got through to the target and 0 when the overlay swallowed it.
    int pressesAt(const QPoint& point)
    {
        const int before = m_pTarget->presses;
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, point);
        return m_pTarget->presses - before;
    }
    // Null when the overlay holds no item for the id, which is how a test sees that a marker has
    // lost its item.
    QQuickItem* overlayItemOf(qint32 id) const
    {
        const auto found = m_pOverlay->overlayItems().find(id);
        return found == m_pOverlay->overlayItems().end() ? nullptr : found->second->item();
    }
    // Keeps the order of the controller's filters, so comparing with a list also checks in which
    // order the pieces were made.
    std::vector<QRectF> filterRectangles() const
    {
        std::vector<QRectF> rectangles;
        for (const auto& pFilter : m_pOverlay->mouseFilters())
            rectangles.emplace_back(pFilter->item()->position(), pFilter->item()->size());
        return rectangles;
    }

    std::shared_ptr<TMouseCursorController> m_pCursor;
    TClickTarget* m_pTarget = nullptr;
    QQuickItem* m_pOverlayParent = nullptr;
    std::unique_ptr<TTutorialOverlayController> m_pOverlay;
    // The only owner of the markers. Clearing it is how a test makes markers disappear under a
    // running overlay.
    std::vector<std::unique_ptr<TTutorialMarkerQuickItem>> m_Markers;
};

TEST_F(TutorialOverlay, HintsWaitWhileTheModeIsOffAndShowAtTheFirstRefreshAfterwards)
{
    addMarker(7, QRectF(100, 100, 32, 32));
    hint(7, QStringLiteral("Click here"), QStringLiteral("bottomCenter"));
    m_pOverlay->refreshOverlay();
    EXPECT_TRUE(m_pOverlay->overlayItems().empty());
    EXPECT_TRUE(m_pOverlay->mouseFilters().empty());
    EXPECT_EQ(pressesAt(QPoint(10, 10)), 1) << "nothing is swallowed with the mode off";

    setMode(true);
    EXPECT_TRUE(m_pOverlay->overlayItems().empty()) << "enabling does not refresh";
    m_pOverlay->refreshOverlay();
    QQuickItem* pItem = overlayItemOf(7);
    ASSERT_NE(pItem, nullptr);
    // Marker and overlay item have different parents, but both of these start at the root's
    // origin, so the numbers are the same.
    EXPECT_EQ(QRectF(pItem->position(), pItem->size()), QRectF(100, 100, 32, 32));
    EXPECT_EQ(pItem->property("htmlText").toString(), QStringLiteral("Click here"));
    EXPECT_EQ(pItem->property("textAnchor").toString(), QStringLiteral("bottomCenter"));
    EXPECT_TRUE(pItem->property("showBorder").toBool());
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("tutorial_hint_caption"));
    EXPECT_TRUE(findItem(pItem, QStringLiteral("tutorialMarkerFrame"))->isVisible());
    EXPECT_TRUE(findItem(pItem, QStringLiteral("tutorialTextBubble"))->isVisible());
    // The frame blinks: it fades out and comes back.
    QQuickItem* pFrame = findItem(pItem, QStringLiteral("tutorialMarkerFrame"));
    // The low value is awaited before the high one; the other way round a frame that never fades
    // would pass the second check straight away. Without a given time qWaitFor stops after 5000
    // ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFrame->opacity() < 0.2; })) << "the frame does not fade";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFrame->opacity() > 0.8; })) << "the frame does not come back";

    // A hint without the border shows no frame.
    hint(7, QStringLiteral("Click here"), QStringLiteral("bottomCenter"), false);
    // No refresh comes in between: a changed hint reaches the existing item at once.
    EXPECT_FALSE(pFrame->isVisible());
    EXPECT_TRUE(findItem(pItem, QStringLiteral("tutorialTextBubble"))->isVisible());
}

TEST_F(TutorialOverlay, SwallowsEveryClickOutsideTheMarkersAndPassesThoseInside)
{
    setMode(true);
    m_pOverlay->refreshOverlay();
    ASSERT_EQ(filterRectangles(), std::vector<QRectF>{QRectF(0, 0, 800, 600)}) << "no marker: the whole window";
    EXPECT_EQ(pressesAt(QPoint(400, 300)), 0);

    addMarker(3, QRectF(100, 100, 40, 40));
    // Two overlapping markers each cut their own hole.
    addMarker(4, QRectF(120, 120, 40, 40));
    m_pOverlay->refreshOverlay();
    // Only a lower bound, as the exact pieces depend on the order in which the two holes are cut.
    // The clicks below check the result.
    EXPECT_GT(filterRectangles().size(), 2U);
    EXPECT_EQ(pressesAt(QPoint(110, 110)), 1) << "inside the first marker";
    EXPECT_EQ(pressesAt(QPoint(150, 150)), 1) << "inside the second marker";
    // The first marker ends at x = 140 and the second starts at y = 120, so (150, 105) lies in
    // neither. It does lie in the rectangle around both, from 100 to 160, so one common hole would
    // let this click through.
    EXPECT_EQ(pressesAt(QPoint(150, 105)), 0) << "beside both";
    EXPECT_EQ(pressesAt(QPoint(700, 500)), 0);

    // Removes the filters directly, without a refresh.
    setMode(false);
    EXPECT_TRUE(m_pOverlay->mouseFilters().empty());
    EXPECT_EQ(pressesAt(QPoint(700, 500)), 1) << "leaving the mode lets every click through";
}

TEST_F(TutorialOverlay, MarkersOutsideOrAcrossTheWindowEdgeCutOnlyWhatOverlaps)
{
    setMode(true);
    // Lies wholly beyond the 800 x 600 window, so it cuts nothing and the one filter stays whole.
    addMarker(1, QRectF(900, 700, 20, 20));
    m_pOverlay->refreshOverlay();
    EXPECT_EQ(filterRectangles(), std::vector<QRectF>{QRectF(0, 0, 800, 600)});

    // The marker spans x from 780 to 820 and y from 10 to 30, of which only 780 to 800 lies in the
    // window. That leaves 780 x 600 on the left, nothing on the right, a top piece 10 high and a
    // bottom piece of 600 - 30 = 570.
    addMarker(2, QRectF(780, 10, 40, 20));
    m_pOverlay->refreshOverlay();
    EXPECT_EQ(filterRectangles(),
              (std::vector<QRectF>{QRectF(0, 0, 780, 600), QRectF(780, 0, 20, 10), QRectF(780, 30, 20, 570)}));
}

TEST_F(TutorialOverlay, RefreshesReuseItemsAndAGoneMarkerLosesItsItem)
{
    setMode(true);
    // Sent before its marker exists; the text is kept and shown once a refresh finds the marker.
    hint(5, QStringLiteral("kept"));
    TTutorialMarkerQuickItem* pMarker = addMarker(5, QRectF(10, 10, 20, 20));
    m_pOverlay->refreshOverlay();
    QQuickItem* pItem = overlayItemOf(5);
    ASSERT_NE(pItem, nullptr);
    // Plain pointers, only for comparing identities. At both (10, 10) and (50, 60) the marker lies
    // clear of the window's edges and leaves four pieces, so the number of filters must not change
    // when it moves.
    std::vector<QQuickItem*> filters;
    for (const auto& pFilter : m_pOverlay->mouseFilters())
        filters.push_back(pFilter->item());

    pMarker->setPosition(QPointF(50, 60));
    m_pOverlay->refreshOverlay();
    EXPECT_EQ(overlayItemOf(5), pItem) << "the same item follows its marker";
    EXPECT_EQ(pItem->position(), QPointF(50, 60));
    ASSERT_EQ(m_pOverlay->mouseFilters().size(), filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i)
        EXPECT_EQ(m_pOverlay->mouseFilters()[i]->item(), filters[i]) << "filter " << i << " reused";

    // Destroys the marker without a word to the overlay, which has to notice at the next refresh.
    // The one filter then left covers the whole window and is the first of the old ones.
    m_Markers.clear();
    m_pOverlay->refreshOverlay();
    EXPECT_EQ(overlayItemOf(5), nullptr);
    EXPECT_EQ(m_pOverlay->mouseFilters().size(), 1U) << "the pool shrinks at its end";
    EXPECT_EQ(m_pOverlay->mouseFilters().front()->item(), filters.front());

    addMarker(5, QRectF(10, 10, 20, 20));
    m_pOverlay->refreshOverlay();
    ASSERT_NE(overlayItemOf(5), nullptr);
    // The hint outlives its marker: the new item for id 5 gets the old text without a new action.
    EXPECT_EQ(overlayItemOf(5)->property("htmlText").toString(), QStringLiteral("kept"));
}

TEST_F(TutorialOverlay, AnEmptyHintBlinksTheFrameWithoutABubbleAndRemoveAllClearsHints)
{
    setMode(true);
    addMarker(9, QRectF(200, 200, 32, 32));
    hint(9, QString(), QStringLiteral("rightCenter"), true);
    // No refresh was called: with the mode on, the hint action itself creates the item for a
    // marker that is already there.
    QQuickItem* pItem = overlayItemOf(9);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(findItem(pItem, QStringLiteral("tutorialMarkerFrame"))->isVisible());
    EXPECT_FALSE(findItem(pItem, QStringLiteral("tutorialTextBubble"))->isVisible());

    // Clears the hints but not the items. Marker 9 still exists, so pItem stays valid for the
    // checks that follow.
    act(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_FALSE(pItem->property("showBorder").toBool()) << "the item stays with the empty hint";
    EXPECT_FALSE(findItem(pItem, QStringLiteral("tutorialMarkerFrame"))->isVisible());
}

TEST_F(TutorialOverlay, TheTrailFollowsItsMarkersAndKeepsPointsOfMissingOnes)
{
    setMode(true);
    QQuickItem* pTrail = m_pOverlay->mouseTrailItem();
    ASSERT_NE(pTrail, nullptr);
    addMarker(1, QRectF(100, 100, 20, 20));
    addMarker(2, QRectF(300, 200, 40, 40));
    // The arguments are source marker, destination marker and kind; in this test 1 gives
    // draganddrop, 2 multiuse and 0 none. The points are the marker centres: (100 + 10, 100 + 10)
    // = (110, 110) and (300 + 20, 200 + 20) = (320, 220).
    act(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 1));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(110, 110));
    EXPECT_EQ(pTrail->property("destinationPoint").toPointF(), QPointF(320, 220));
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("draganddrop"));
    QQuickItem* pCursor = findItem(pTrail, QStringLiteral("tutorialDemonstrationCursor"));
    ASSERT_NE(pCursor, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCursor->isVisible(); }));
    // The update tick refreshes all the time; an unchanged trail must not
    // restart the demonstration.
    QSignalSpy sourceChanges(pTrail, SIGNAL(sourcePointChanged()));
    // The string form of the signal is needed because the trail is only known as a QQuickItem
    // here, which has no such C++ signal to point to.
    QSignalSpy typeChanges(pTrail, SIGNAL(animationTypeChanged()));
    for (int i = 0; i < 3; ++i)
        m_pOverlay->refreshOverlay();
    EXPECT_EQ(sourceChanges.count() + typeChanges.count(), 0);

    act(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 99, 2));
    EXPECT_EQ(pTrail->property("destinationPoint").toPointF(), QPointF(320, 220)) << "no marker 99: kept";
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("multiuse"));

    act(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 0));
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    EXPECT_FALSE(pCursor->isVisible());

    // Removing all markers ends the demonstration too.
    act(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 1));
    // The demonstration was switched off above, so it has to run again first; otherwise the none
    // below would prove nothing about removing the markers.
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("draganddrop"));
    act(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    EXPECT_FALSE(pCursor->isVisible());
}

TEST_F(TutorialOverlay, TheModeSwitchesTheFiltersAndTheRejectCursorOnce)
{
    setMode(false);
    EXPECT_FALSE(m_pOverlay->isTutorialModeActive()) << "off while off: nothing";
    setMode(true);
    // The test and the controller share this filter manager, so the installed filters can be seen
    // from outside.
    EXPECT_TRUE(m_pEventFilterManager->isDiscardKeyboardFilterInstalled()) << "keys are discarded, Escape signalled";
    EXPECT_TRUE(m_pEventFilterManager->isDiscardWheelFilterInstalled());
    QQuickItem* pTrail = m_pOverlay->mouseTrailItem();
    // The same trail item afterwards shows that enabling twice does not build the overlay again.
    setMode(true);
    EXPECT_EQ(m_pOverlay->mouseTrailItem(), pTrail) << "on while on: nothing";

    // Enabling alone creates no click filter. This refresh makes the one that covers the window,
    // and the pointer at (400, 300) is then above it.
    m_pOverlay->refreshOverlay();
    ASSERT_EQ(m_pOverlay->mouseFilters().size(), 1U);
    QTest::mouseMove(m_pWindow.get(), QPoint(400, 300));
    // Waited for, as the cursor region may change only once the move has been processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCursor->topRegion() == EMouseCursorRegion::TUTORIAL_OVERLAY; }));
    EXPECT_EQ(m_pCursor->currentKind(), EMouseCursorKind::DEFAULT_REJECT);

    setMode(false);
    EXPECT_FALSE(m_pEventFilterManager->isDiscardKeyboardFilterInstalled());
    EXPECT_FALSE(m_pEventFilterManager->isDiscardWheelFilterInstalled());
    // Checked without moving the mouse or waiting: leaving the mode has to give up the cursor
    // region itself, or the reject cursor would stay until the next move.
    EXPECT_NE(m_pCursor->topRegion(), EMouseCursorRegion::TUTORIAL_OVERLAY);
    EXPECT_EQ(m_pOverlay->mouseTrailItem(), nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
