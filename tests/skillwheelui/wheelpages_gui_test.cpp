// The dialog on its real pages under Xvfb: hit testing on a slice boundary and
// on empty space, a right click through the mouse events, the presets tab of
// an inspected wheel, export to the clipboard, the path without blending, and
// the gem atelier's cells.
#include "graphicsdialogtest.h"
#include "skillwheelsession.h"
#include "tooltipprobe.h"

#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/orvanenums.h"
#include "skillwheel/presetcode.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <QFontMetricsF>
#include <QJSValue>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;
using TDialog = TSkillWheelDialogController;

class SkillWheelPages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        shared::registerImageProviders(*m_pEngine);
        ASSERT_TRUE(resizeWindow(1100, 900));
        m_pDialog = std::make_unique<TDialog>(QString(), m_pEngine.get(), root());
        m_pDialog->wheelPage()->setGameSession(m_Session.pSession);
        m_pDialog->gemAtelierPage()->setGameSession(m_Session.pSession);
        m_pDialog->setGameSession(m_Session.pSession);
        // What the client's clipboard handler does with a copy action.
        QObject::connect(m_pDialog.get(), &TDialog::publishGameAction, [](std::shared_ptr<input::IGameAction> p) {
            if (const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(p))
                QGuiApplication::clipboard()->setText(pCopy->getText());
        });
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }
    QQuickItem* open(const sw::TSkillWheel& wheel, bool own = true, int mode = skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT)
    {
        m_Session.pStorage->setServerSkillWheel(
            mode, own ? QStringLiteral("Aldo Vance") : QStringLiteral("Party Lumen"), own, 1000, 0, {}, wheel);
        m_Session.pStorage->setGemInventory(standinGems());
        m_pDialog->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowSkillWheel));
        // The presets' adjustment note is not what these tests look at.
        m_pDialog->wheelPage()->questionDialog()->close();
        QQuickItem* pWheel = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (pWheel = findItem(root(), QStringLiteral("wheelMouseArea"))); }));
        return pWheel;
    }
    QQuickItem* wheelItem() const { return findItem(root(), QStringLiteral("skillWheel")); }
    QPoint at(QQuickItem* pArea, int x, int y) const { return pArea->mapToScene(QPointF(x, y)).toPoint(); }
    // The shown one of the items with that name (the selection and the hover
    // panels share their children's names).
    QQuickItem* shownItem(const QString& name) const
    {
        std::vector<QQuickItem*> pending{root()};
        while (!pending.empty()) {
            QQuickItem* pItem = pending.back();
            pending.pop_back();
            if (pItem->objectName() == name && pItem->isVisible())
                return pItem;
            for (QQuickItem* pChild : pItem->childItems())
                pending.push_back(pChild);
        }
        return nullptr;
    }
    // Hovers the point once and waits for the wheel to report what it hovers
    // there. The mouse comes from the pixel beside, as a move to where it
    // already is is no move.
    bool hover(QQuickItem* pArea, int x, int y, const char* property, const QVariant& expected)
    {
        QTest::mouseMove(m_pWindow.get(), at(pArea, x + 1, y));
        QTest::mouseMove(m_pWindow.get(), at(pArea, x, y));
        return QTest::qWaitFor(
            [&] { return QQmlProperty::read(wheelItem(), QString::fromLatin1(property)) == expected; });
    }
    QString shownText(const char* name) const
    {
        QQuickItem* pItem = shownItem(QString::fromLatin1(name));
        return pItem ? pItem->property("text").toString() : QStringLiteral("<none shown>");
    }

    TSkillWheelSession m_Session;
    std::unique_ptr<TDialog> m_pDialog;
};

// The wheel stands where the dialog's first frame put it: once the window
// has its size, the models and the backdrop are in and a frame has been
// drawn since, it is still there, so a hover lands where the player saw the
// wheel.
TEST_F(SkillWheelPages, TheWheelStandsStillFromItsFirstShownFrame)
{
    const auto sceneRect = [](QQuickItem* pItem) {
        const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .toStdString();
    };
    ASSERT_TRUE(open(grownWheel(0, 100)));
    // The game screen draws all the time, so the dialog's first frame follows
    // at once, before its pictures have loaded: drawn here before any event.
    ASSERT_FALSE(m_pWindow->grabWindow().isNull());
    ASSERT_TRUE(wheelItem()->isVisible());
    const std::string firstShown = sceneRect(wheelItem());

    QQuickItem* pCanvas = findItem(root(), QStringLiteral("sliceCanvas"));
    ASSERT_TRUE(pCanvas);
    const auto backdropLoaded = [&] {
        bool loaded = false;
        QMetaObject::invokeMethod(pCanvas, "isImageLoaded", Q_RETURN_ARG(bool, loaded),
                                  Q_ARG(QUrl, QUrl(pCanvas->property("backdrop").toString())));
        return loaded;
    };
    bool settled = false;
    int framesSettled = 0;
    QObject frameWatch;
    QObject::connect(m_pWindow.get(), &QQuickWindow::afterAnimating, &frameWatch,
                     [&] { framesSettled += settled ? 1 : 0; });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settled = root()->size() == QSizeF(m_pWindow->size()) &&
                  QQmlProperty::read(wheelItem(), QStringLiteral("skillParameters")).toList().size() == 36 &&
                  QQmlProperty::read(wheelItem(), QStringLiteral("cornerParameters")).toList().size() == 4 &&
                  backdropLoaded();
        if (settled)
            m_pWindow->update();
        return framesSettled > 0;
    }));
    EXPECT_EQ(sceneRect(wheelItem()), firstShown);
}

TEST_F(SkillWheelPages, ASliceBoundaryBelongsToTheSliceStartingThereAndEmptySpaceHitsNothing)
{
    QQuickItem* pArea = open(grownWheel(0, 100));
    ASSERT_TRUE(pArea);
    // 225 degrees in ring 1: the boundary of QTL1 (180-225) and QTL3 (225-270).
    // One move onto the wheel, not hovered yet: entering hovers the slice.
    QTest::mouseMove(m_pWindow.get(), at(pArea, 261 - 55, 261 - 55));
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, at(pArea, 261 - 55, 261 - 55));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QQmlProperty::read(wheelItem(), QStringLiteral("selectedSkillId")).isValid(); }));
    EXPECT_EQ(QQmlProperty::read(wheelItem(), QStringLiteral("selectedSkillId")).toInt(), 8);
    const QObject* pHovered = m_pDialog->wheelPage()->hoveredTileInformation();
    EXPECT_EQ(pHovered->property("maximumSkillPoints").toInt(), 75);

    // Straight above the centre is 270 degrees: QTR3 starts there in ring 1.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, at(pArea, 261, 261 - 75));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QQmlProperty::read(wheelItem(), QStringLiteral("selectedSkillId")).toInt() == 9; }));

    // Empty space beside the outer ring: every hover slot hears -1.
    QTest::mouseMove(m_pWindow.get(), at(pArea, 5, 260));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pHovered->property("maximumSkillPoints").toInt() == 0; }));
    EXPECT_TRUE(QQmlProperty::read(wheelItem(), QStringLiteral("hoveredSkillId")).isNull());
}

TEST_F(SkillWheelPages, ThePointButtonsSayWhyTheyAreDisabled)
{
    QQuickItem* pArea = open(grownWheel(0, 100));
    ASSERT_TRUE(pArea);
    // Tile 13 (QTL1, ring 1, 180 to 225 degrees) holds no points.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, at(pArea, 261 - 73, 261 - 27));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("clearTileButton")) != nullptr; }));
    QQuickItem* pClear = findItem(root(), QStringLiteral("clearTileButton"));
    EXPECT_FALSE(pClear->property("buttonEnabled").toBool());
    EXPECT_EQ(pClear->property("tooltip").toString(), qtTrId("skill_wheel_dialog_no_reduction_because_zero"));
    QQuickItem* pFill = findItem(root(), QStringLiteral("fillTileButton"));
    EXPECT_TRUE(pFill->property("buttonEnabled").toBool());
    // All four buttons lie inside the panel, and its texts show one form of
    // a text that has a long and a short one.
    QQuickItem* pPanel = pClear->parentItem()->parentItem();
    ASSERT_EQ(pPanel->objectName(), QStringLiteral("tileInformation"));
    for (const char* pName : {"clearTileButton", "decreaseTileButton", "increaseTileButton", "fillTileButton"}) {
        QQuickItem* pButton = findItem(pPanel, QString::fromLatin1(pName));
        ASSERT_NE(pButton, nullptr) << pName;
        const QRectF inPanel = pButton->mapRectToItem(pPanel, QRectF(0, 0, pButton->width(), pButton->height()));
        EXPECT_GE(inPanel.left(), 0.0) << pName;
        EXPECT_LE(inPanel.right(), pPanel->width() + 0.5) << pName;
    }
    // The step buttons carry their arrows, drawn and loaded.
    for (const auto& button :
         {std::pair<const char*, const char*>{"decreaseTileButton", "change-skillpoints-button-down.png"},
          std::pair<const char*, const char*>{"increaseTileButton", "change-skillpoints-button-up.png"}}) {
        const char* name = button.first;
        const char* picture = button.second;
        QQuickItem* pButton = findItem(pPanel, QString::fromLatin1(name));
        m_pWindow->grabWindow();
        const auto images = pButton->findChildren<QQuickItem*>();
        const bool drawn = std::any_of(images.begin(), images.end(), [&](QQuickItem* pImage) {
            return pImage->inherits("QQuickImage") && pImage->isVisible() &&
                   pImage->property("source").toUrl().toString().endsWith(QLatin1String(picture)) &&
                   pImage->property("status").toInt() == 1;
        });
        EXPECT_TRUE(drawn) << name;
    }
    // Tile 14 (QTL0), whose medium perk's name has both forms.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, at(pArea, 261 - 18, 261 - 18));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QQmlProperty::read(wheelItem(), QStringLiteral("selectedSkillId")).toInt() == 14; }));
    QStringList shown;
    for (const QObject* pText : pPanel->findChildren<QObject*>()) {
        if (pText->metaObject()->indexOfProperty("textFormat") >= 0)
            shown << pText->property("text").toString();
    }
    EXPECT_FALSE(shown.join(QLatin1Char('|')).contains(QChar(0x9c))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.join(QLatin1Char('|')).contains(QStringLiteral("Vessel Resonance")))
        << shown.join(QLatin1Char('|')).toStdString();
    m_pDialog->wheelPage()->fillSkill(13);
    ASSERT_EQ(m_Session.pStorage->getCurrentSkillWheel()->grid.points[13], 75);
    EXPECT_EQ(pFill->property("tooltip").toString(), qtTrId("skill_wheel_dialog_no_increase_because_max"));
}

// A slice reaches half a line width beyond its radii: the gap between two
// rings belongs to them, a point a full line width out to the next ring or
// to nothing.
TEST_F(SkillWheelPages, ASliceReachesHalfALineWidthBeyondItsRadii)
{
    QQuickItem* pArea = open(sw::emptySkillWheel(0));
    ASSERT_TRUE(pArea);
    // Near 60 degrees: ring 0 QBR0 (21) to radius 51, ring 1 QBR3 (27) from
    // 53, ring 4 QBR8 (35) to 259; the line is 2 pixels wide.
    struct TCase
    {
        qreal from, to; // the band of radii the point lies in
        QVariant tile;
    };
    for (const TCase& c : {TCase{51, 52, 21}, TCase{299, 301, QVariant()}, TCase{52, 53, 27}, TCase{259, 260, 35},
                           TCase{260, 261, QVariant()}}) {
        SCOPED_TRACE(c.from);
        // A whole pixel of the window whose point on the wheel lies within the
        // band, clear of its ends.
        std::optional<QPoint> scene;
        for (int step = 0; step < 200 && !scene; ++step) {
            const qreal angle = (55 + step * 0.05) * M_PI / 180, radius = (c.from + c.to) / 2;
            const QPoint candidate =
                pArea->mapToScene(QPointF(261 + radius * std::cos(angle), 261 + radius * std::sin(angle))).toPoint();
            const QPointF local = pArea->mapFromScene(QPointF(candidate)) - QPointF(261, 261);
            const qreal r = std::hypot(local.x(), local.y());
            if (r > c.from + 0.1 && r < c.to - 0.1)
                scene = candidate;
        }
        ASSERT_TRUE(scene);
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, *scene);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QVariant selected = QQmlProperty::read(wheelItem(), QStringLiteral("selectedSkillId"));
            return c.tile.isValid() ? selected == c.tile : selected.isNull();
        })) << QQmlProperty::read(wheelItem(), QStringLiteral("selectedSkillId")).toString().toStdString();
    }
}

// Every slice of the wheel by its tile, ring and angles: points just inside
// its angles and radii hit it, points just outside them do not.
TEST_F(SkillWheelPages, EverySliceLiesAtItsRingAndAngles)
{
    ASSERT_TRUE(open(sw::emptySkillWheel(0)));
    QQuickItem* pWheel = wheelItem();
    ASSERT_TRUE(pWheel);
    struct TSlice
    {
        const char* tile;
        int ring, start, end;
    };
    const TSlice slices[] = {
        {"QTL0", 0, 180, 270}, {"QTR0", 0, 270, 360}, {"QBL0", 0, 90, 180},  {"QBR0", 0, 0, 90},
        {"QTL1", 1, 180, 225}, {"QTR3", 1, 270, 315}, {"QBL3", 1, 90, 135},  {"QBR1", 1, 0, 45},
        {"QTL3", 1, 225, 270}, {"QTR1", 1, 315, 360}, {"QBL1", 1, 135, 180}, {"QBR3", 1, 45, 90},
        {"QTL2", 2, 180, 210}, {"QTR6", 2, 270, 300}, {"QBL6", 2, 90, 120},  {"QBR2", 2, 0, 30},
        {"QTL4", 2, 210, 240}, {"QTR4", 2, 300, 330}, {"QBL4", 2, 120, 150}, {"QBR4", 2, 30, 60},
        {"QTL6", 2, 240, 270}, {"QTR2", 2, 330, 360}, {"QBL2", 2, 150, 180}, {"QBR6", 2, 60, 90},
        {"QTL5", 3, 195, 225}, {"QTR7", 3, 285, 315}, {"QBL7", 3, 105, 135}, {"QBR5", 3, 15, 45},
        {"QTL7", 3, 225, 255}, {"QTR5", 3, 315, 345}, {"QBL5", 3, 135, 165}, {"QBR7", 3, 45, 75},
        {"QTL8", 4, 195, 255}, {"QTR8", 4, 285, 345}, {"QBL8", 4, 105, 165}, {"QBR8", 4, 15, 75},
    };
    const QMetaEnum tiles = QMetaEnum::fromType<qmlcomponents::TOrvanEnumsQmlType::ESkillGridTile>();
    const qreal centre = pWheel->width() / 2;
    const qreal lineWidth = QQmlProperty::read(pWheel, QStringLiteral("lineWidth")).toReal();
    ASSERT_EQ(centre, 261);
    const auto hit = [&](qreal radius, qreal degrees) {
        const qreal angle = degrees * M_PI / 180;
        QVariant tile;
        QMetaObject::invokeMethod(pWheel, "sliceAt", Q_RETURN_ARG(QVariant, tile),
                                  Q_ARG(QVariant, centre + radius * std::cos(angle)),
                                  Q_ARG(QVariant, centre + radius * std::sin(angle)));
        return tile.isNull() ? -1 : tile.toInt();
    };
    std::set<int> seen;
    for (const TSlice& slice : slices) {
        SCOPED_TRACE(slice.tile);
        bool known = false;
        const int tile = tiles.keyToValue(slice.tile, &known);
        ASSERT_TRUE(known);
        seen.insert(tile);
        const qreal inner = slice.ring * (50 + lineWidth) + 1, outer = inner + 50;
        const qreal middle = (inner + outer) / 2, mean = (slice.start + slice.end) / 2.0;
        for (const qreal angle : {slice.start + 0.5, mean, slice.end - 0.5})
            EXPECT_EQ(hit(middle, angle), tile) << "at " << angle << " degrees";
        for (const qreal radius : {inner - lineWidth / 2 + 0.25, outer + lineWidth / 2 - 0.25})
            EXPECT_EQ(hit(radius, mean), tile) << "at radius " << radius;
        for (const qreal angle : {slice.start - 0.5, slice.end + 0.5})
            EXPECT_NE(hit(middle, angle), tile) << "at " << angle << " degrees";
        for (const qreal radius : {inner - lineWidth / 2 - 0.25, outer + lineWidth / 2 + 0.25})
            EXPECT_NE(hit(radius, mean), tile) << "at radius " << radius;
    }
    EXPECT_EQ(seen.size(), 36u);
}

// Each corner's large perk and vessel circle by its base angle: the large
// perk 311 pixels out at 45 degrees past it, the vessel 287 pixels out and
// 11.3 degrees to its quarter's side; each hit within its radius.
TEST_F(SkillWheelPages, EveryCornerHoldsItsLargePerkAndVesselWhereItsAngleSays)
{
    ASSERT_TRUE(open(sw::emptySkillWheel(0)));
    QQuickItem* pWheel = wheelItem();
    ASSERT_TRUE(pWheel);
    struct TCorner
    {
        int quarter, baseAngle;
        qreal vesselOffset;
    };
    const qreal centre = pWheel->width() / 2;
    const auto point = [&](qreal degrees, qreal distance) {
        return QPointF(centre + distance * std::cos(degrees * M_PI / 180),
                       centre + distance * std::sin(degrees * M_PI / 180));
    };
    const auto at = [&](const char* function, QPointF where) {
        QVariant quarter;
        QMetaObject::invokeMethod(pWheel, function, Q_RETURN_ARG(QVariant, quarter), Q_ARG(QVariant, where.x()),
                                  Q_ARG(QVariant, where.y()));
        return quarter.isNull() ? -1 : quarter.toInt();
    };
    for (const TCorner& corner :
         {TCorner{0, 180, 11.3}, TCorner{1, 270, -11.3}, TCorner{2, 90, -11.3}, TCorner{3, 0, 11.3}}) {
        SCOPED_TRACE(corner.quarter);
        const QPointF perk = point(corner.baseAngle + 45, 311);
        const QPointF vessel = point(corner.baseAngle + 45 + corner.vesselOffset, 287);
        EXPECT_EQ(at("largePerkAt", perk), corner.quarter);
        EXPECT_EQ(at("vesselAt", vessel), corner.quarter);
        // The circles' edges along the x axis: 25 and 17 pixels.
        EXPECT_EQ(at("largePerkAt", perk + QPointF(24.5, 0)), corner.quarter);
        EXPECT_EQ(at("largePerkAt", perk + QPointF(25.5, 0)), -1);
        EXPECT_EQ(at("vesselAt", vessel - QPointF(16.5, 0)), corner.quarter);
        EXPECT_EQ(at("vesselAt", vessel - QPointF(17.5, 0)), -1);
    }
}

// Maximum 1 for the centre tile of the top left, so that a tile can be full,
// and hold others up, at a single point.
class TOnePointCentre : public sw::TGridConfiguration
{
public:
    int getMaxPoints(int tile) const override { return tile == 14 ? 1 : sw::TGridConfiguration::getMaxPoints(tile); }
};

// The reasons at their boundaries: a tile that others need at one point is
// "dependent", not "zero"; with every point spent an open tile says so.
TEST_F(SkillWheelPages, TheButtonReasonsAtTheirBoundaries)
{
    static const TOnePointCentre configuration;
    sw::TSkillWheel held = sw::emptySkillWheel(0);
    held.pConfiguration = &configuration;
    held.grid.pConfiguration = &configuration;
    held.grid.points[14] = 1;
    held.grid.points[13] = 5;
    ASSERT_TRUE(sw::isValidGrid(held.grid));
    open(held);
    QQmlProperty::write(wheelItem(), QStringLiteral("selectedSkillId"), 14);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("clearTileButton")) != nullptr; }));
    const QObject* pSelected = m_pDialog->wheelPage()->selectedTileInformation();
    ASSERT_EQ(pSelected->property("currentSkillPoints").toInt(), 1);
    ASSERT_FALSE(pSelected->property("canBeDecreased").toBool());
    EXPECT_EQ(shownItem(QStringLiteral("clearTileButton"))->property("tooltip").toString(),
              qtTrId("skill_wheel_dialog_no_reduction_because_dependent"));
    m_pDialog->close();

    // Every one of the 1,000 points spent; the tile beside the last filled
    // one could still take points.
    const sw::TSkillWheel spent = grownWheel(0, 1000);
    ASSERT_EQ(sw::getTotalPoints(spent), 1000);
    int openTile = -1;
    for (int tile = 0; tile < sw::tileCount && openTile < 0; ++tile)
        if (sw::canIncreaseTile(spent, tile))
            openTile = tile;
    ASSERT_GE(openTile, 0);
    open(spent);
    QQmlProperty::write(wheelItem(), QStringLiteral("selectedSkillId"), openTile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("increaseTileButton")) != nullptr; }));
    ASSERT_TRUE(m_pDialog->wheelPage()->selectedTileInformation()->property("canBeIncreased").toBool());
    QQuickItem* pIncrease = shownItem(QStringLiteral("increaseTileButton"));
    EXPECT_FALSE(pIncrease->property("buttonEnabled").toBool());
    EXPECT_EQ(pIncrease->property("tooltip").toString(),
              qtTrId("skill_wheel_dialog_no_increase_because_no_skill_points"));
}

// The hints: the page's stands while nothing is hovered and names an
// inspected character; the hovered tile's offers resetting only where points
// may be taken out.
TEST_F(SkillWheelPages, TheHintsFollowTheHoverAndTheWheel)
{
    QQuickItem* pArea = open(grownWheel(0, 100));
    ASSERT_TRUE(pArea);
    QQuickItem* pHint = findItem(root(), QStringLiteral("pageHint"));
    ASSERT_TRUE(pHint);
    findItem(root(), QStringLiteral("skillWheelPage"))->setProperty("isPremium", true);
    EXPECT_TRUE(pHint->isVisible());
    // Tile 21 (QBR0), then the top left vessel (at 101, 22), then empty space.
    ASSERT_TRUE(hover(pArea, 261 + 18, 261 + 18, "hoveredSkillId", 21));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("tileHoverHint")) != nullptr; }));
    EXPECT_FALSE(pHint->isVisible());
    EXPECT_EQ(shownText("tileHoverHint"), qtTrId("skill_wheel_dialog_right_click_fillorreset_hint"));
    ASSERT_TRUE(hover(pArea, 101, 22, "hoveredVesselQuarter", 0));
    EXPECT_FALSE(pHint->isVisible()) << "a hovered vessel's panel stands in the hint's place";
    QTest::mouseMove(m_pWindow.get(), at(pArea, 5, 260));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pHint->isVisible(); }));
    const QColor ownColour = pHint->property("color").value<QColor>();
    m_pDialog->close();

    // A wheel that may only be raised.
    pArea = open(grownWheel(0, 100), true, skillwheel::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
    ASSERT_TRUE(pArea);
    ASSERT_TRUE(hover(pArea, 261 + 18, 261 + 18, "hoveredSkillId", 21));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("tileHoverHint")) != nullptr; }));
    EXPECT_EQ(shownText("tileHoverHint"), qtTrId("skill_wheel_dialog_right_click_fill_hint"));
    QTest::mouseMove(m_pWindow.get(), at(pArea, 5, 260));
    m_pDialog->close();

    // Another character's wheel, whether the player has premium or not.
    open(grownWheel(0, 100), false);
    pHint = findItem(root(), QStringLiteral("pageHint"));
    for (bool premium : {false, true}) {
        findItem(root(), QStringLiteral("skillWheelPage"))->setProperty("isPremium", premium);
        EXPECT_EQ(pHint->property("text").toString(),
                  qtTrId("skill_wheel_dialog_inspecting_info").arg(QStringLiteral("Party Lumen")))
            << premium;
        EXPECT_NE(pHint->property("color").value<QColor>(), ownColour) << "a warning, unlike the own wheel's hint";
    }
}

// The supreme mod's name and effect need all three vessel tiles, like the
// effect alone; two tiles activate the first two mods.
TEST_F(SkillWheelPages, TheSupremeModsNameNeedsTheThirdVesselTile)
{
    struct TCase
    {
        std::vector<std::pair<int, int>> points;
        bool supremeActive;
    };
    // The top left's vessel tiles are 14, 2 and 6.
    for (const TCase& c : {TCase{{{14, 50}, {8, 75}, {2, 100}}, false},
                           TCase{{{14, 50}, {8, 75}, {2, 100}, {13, 75}, {12, 100}, {6, 150}}, true}}) {
        SCOPED_TRACE(c.supremeActive);
        sw::TSkillWheel wheel = sw::emptySkillWheel(0);
        for (const auto& [tile, points] : c.points)
            wheel.grid.points[static_cast<std::size_t>(tile)] = points;
        ASSERT_TRUE(sw::isValidGrid(wheel.grid));
        sw::socketGem(wheel.gems, makeGem(3, 0, 5, 6, 7));
        open(wheel);
        QQmlProperty::write(wheelItem(), QStringLiteral("selectedVesselQuarter"), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("vesselMod_mod3Name")) != nullptr; }));
        ASSERT_EQ(m_pDialog->wheelPage()->selectedVesselInformation()->property("numberOfActiveMods").toInt(),
                  c.supremeActive ? 3 : 2);
        const auto colour = [this](const char* name) {
            return shownItem(QString::fromLatin1(name))->property("color").value<QColor>();
        };
        const QColor active = colour("vesselMod_mod1Info");
        EXPECT_EQ(colour("vesselMod_mod2Info"), active);
        EXPECT_EQ(colour("vesselMod_mod3Name") == active, c.supremeActive);
        EXPECT_EQ(colour("vesselMod_mod3Info"), colour("vesselMod_mod3Name"));
        m_pDialog->close();
    }
}

TEST_F(SkillWheelPages, ThePointButtonsStepByTheModifiersHeld)
{
    QQuickItem* pArea = open(sw::emptySkillWheel(0));
    ASSERT_TRUE(pArea);
    // Tile 15 (QTR0), 50 points at most.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, at(pArea, 261 + 18, 261 - 18));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("increaseTileButton")) != nullptr; }));
    const auto points = [this] { return m_Session.pStorage->getCurrentSkillWheel()->grid.points[15]; };
    const auto press = [this](const char* name, Qt::KeyboardModifiers modifiers) {
        QQuickItem* pButton = findItem(root(), QString::fromLatin1(name));
        const QPoint centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint();
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, modifiers, centre);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("increaseTileButton"))->isVisible(); }));
    struct TStep
    {
        const char* button;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    for (const TStep& step :
         {TStep{"increaseTileButton", Qt::NoModifier, 1}, TStep{"increaseTileButton", Qt::ShiftModifier, 11},
          TStep{"decreaseTileButton", Qt::ShiftModifier, 1}, TStep{"increaseTileButton", Qt::ControlModifier, 50},
          TStep{"decreaseTileButton", Qt::ControlModifier, 0}}) {
        press(step.button, step.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return points() == step.expected; }))
            << step.button << " " << int(step.modifiers) << " gave " << points();
    }
}

TEST_F(SkillWheelPages, ARightClickOnATileFillsIt)
{
    QQuickItem* pArea = open(sw::emptySkillWheel(0));
    ASSERT_TRUE(pArea);
    // Tile 15 (QTR0): ring 0 between 270 and 360 degrees.
    QTest::mouseClick(m_pWindow.get(), Qt::RightButton, Qt::NoModifier, at(pArea, 261 + 18, 261 - 18));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Session.pStorage->getCurrentSkillWheel()->grid.points[15] == 50; }));
    // With Shift one step of 10 goes to the next tile.
    QTest::mouseClick(m_pWindow.get(), Qt::RightButton, Qt::ShiftModifier, at(pArea, 261 + 18, 261 + 18));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Session.pStorage->getCurrentSkillWheel()->grid.points[21] == 10; }));
}

TEST_F(SkillWheelPages, AnInspectedWheelHasNoPresetsTabAndNoAtelier)
{
    open(grownWheel(3, 100), false);
    QQuickItem* pPage = findItem(root(), QStringLiteral("skillWheelPage"));
    ASSERT_TRUE(pPage);
    clickItem(findItem(root(), QStringLiteral("pageTab_1")));
    EXPECT_EQ(pPage->property("activeTab").toInt(), 0);
    EXPECT_FALSE(findItem(root(), QStringLiteral("okButton"))->isVisible());
    clickItem(findItem(root(), QStringLiteral("dialogTab_2")));
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::Wheel);
    const QString caption = findItem(root(), QStringLiteral("caption"))->property("text").toString();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Party Lumen"))) << caption.toStdString();

    // The own wheel offers the presets tab.
    m_pDialog->close();
    open(grownWheel(0, 100));
    clickItem(findItem(root(), QStringLiteral("pageTab_1")));
    EXPECT_EQ(findItem(root(), QStringLiteral("skillWheelPage"))->property("activeTab").toInt(), 1);
    // The buttons say what "apply" would do, or why it cannot; the list
    // marks the current preset.
    QQuickItem* pApply = findItem(root(), QStringLiteral("applyPresetButton"));
    ASSERT_TRUE(pApply);
    EXPECT_FALSE(pApply->property("buttonEnabled").toBool());
    EXPECT_EQ(pApply->property("tooltip").toString(), qtTrId("skill_wheel_dialog_no_changes"));
    m_pDialog->wheelPage()->addToSkill(13, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pApply->property("buttonEnabled").toBool(); }));
    EXPECT_EQ(pApply->property("tooltip").toString(), qtTrId("skill_wheel_dialog_save_preset_tooltip"));
    QQuickItem* pList = findItem(root(), QStringLiteral("presetList"));
    const int current = pList->property("currentIndex").toInt();
    ASSERT_GE(current, 0);
    const auto* pModel = qobject_cast<QAbstractItemModel*>(m_pDialog->wheelPage()->presetsInfoModel());
    ASSERT_TRUE(pModel);
    EXPECT_EQ(pModel->data(pModel->index(current, 0), Qt::UserRole + 1).toString(),
              m_pDialog->wheelPage()->currentPresetName());
}

// The dialog's OK and apply buttons, disabled while nothing changed, say so
// when hovered; once the wheel changed, apply says what it does.
TEST_F(SkillWheelPages, TheDisabledDialogButtonsSayWhyWhenHovered)
{
    open(grownWheel(0, 100));
    for (const char* name : {"okButton", "applyButton"}) {
        SCOPED_TRACE(name);
        QQuickItem* pButton = findItem(root(), QString::fromLatin1(name));
        ASSERT_TRUE(pButton && pButton->isVisible());
        EXPECT_FALSE(pButton->property("buttonEnabled").toBool());
        EXPECT_EQ(pButton->property("tooltip").toString(), qtTrId("skill_wheel_dialog_no_changes"));
        EXPECT_TRUE(hoverUntilToolTipShows(pButton));
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !showsToolTip(m_pWindow->contentItem()); }));
    }
    m_pDialog->wheelPage()->addToSkill(13, 0);
    QQuickItem* pApply = findItem(root(), QStringLiteral("applyButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pApply->property("buttonEnabled").toBool(); }));
    EXPECT_EQ(pApply->property("tooltip").toString(), qtTrId("skill_wheel_dialog_save_preset_tooltip"));
    EXPECT_TRUE(findItem(root(), QStringLiteral("okButton"))->property("buttonEnabled").toBool());
}

// The hint under the information tab, the presets tab of a wheel that may
// only be raised, and the outline turned to the wheel's vocation.
TEST_F(SkillWheelPages, TheHintPresetsTabAndOutlineFollowTheWheel)
{
    open(grownWheel(0, 100));
    QQuickItem* pPage = findItem(root(), QStringLiteral("skillWheelPage"));
    QQuickItem* pHint = findItem(root(), QStringLiteral("pageHint"));
    ASSERT_TRUE(pPage && pHint);
    pPage->setProperty("isPremium", false);
    EXPECT_EQ(pHint->property("text").toString(), qtTrId("skill_wheel_dialog_no_premim_info"));
    pPage->setProperty("isPremium", true);
    EXPECT_EQ(pHint->property("text").toString(),
              qtTrId("skill_wheel_dialog_right_click_fillorreset_hint") + QStringLiteral("\n\n") +
                  qtTrId("skill_wheel_dialog_right_click_fillorreset_stepsize_hint"));
    m_pDialog->close();

    open(grownWheel(0, 100), true, skillwheel::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
    pPage = findItem(root(), QStringLiteral("skillWheelPage"));
    ASSERT_TRUE(pPage);
    ASSERT_FALSE(m_pDialog->wheelPage()->canBeDecreased());
    clickItem(findItem(root(), QStringLiteral("pageTab_1")));
    EXPECT_EQ(pPage->property("activeTab").toInt(), 0) << "no presets while the wheel may only be raised";
    m_pDialog->close();

    const std::map<int, qreal> rotations = {{1, 90}, {2, 270}, {3, 180}, {4, 0}};
    for (int vocation = 0; vocation < 4; ++vocation) {
        open(grownWheel(vocation, 0));
        const int shown = QQmlProperty::read(wheelItem(), QStringLiteral("vocation")).toInt();
        ASSERT_EQ(rotations.count(shown), 1u) << vocation;
        EXPECT_EQ(findItem(root(), QStringLiteral("wheelOutline"))->rotation(), rotations.at(shown)) << shown;
        m_pDialog->close();
    }
}

// The large perk's selection marker, drawn for the top-left corner, is
// turned over for the right and the bottom quarters and stays centred 41
// pixels from its corner.
TEST_F(SkillWheelPages, TheLargePerkMarkerFacesTheWheelFromEveryCorner)
{
    open(grownWheel(0, 100));
    for (int quarter = 0; quarter < 4; ++quarter) {
        SCOPED_TRACE(quarter);
        QQuickItem* pCorner = findItem(root(), QStringLiteral("skillWheelCorner_%1").arg(quarter));
        ASSERT_TRUE(pCorner);
        QQuickItem* pMarker = findItem(pCorner, QStringLiteral("largePerkMarker"));
        ASSERT_TRUE(pMarker);
        const bool right = quarter == 1 || quarter == 3;
        const bool bottom = quarter == 2 || quarter == 3;
        const QPointF first = pMarker->mapToItem(pCorner, QPointF(0, 0));
        const QPointF last = pMarker->mapToItem(pCorner, QPointF(pMarker->width(), pMarker->height()));
        EXPECT_EQ(first.x() > last.x(), right);
        EXPECT_EQ(first.y() > last.y(), bottom);
        const QPointF centre = (first + last) / 2;
        EXPECT_DOUBLE_EQ(centre.x(), right ? pCorner->width() - 41 : 41);
        EXPECT_DOUBLE_EQ(centre.y(), bottom ? pCorner->height() - 41 : 41);
    }
}

// "new" and "rename" open the preset dialog in their mode on the current
// preset; cancel and Escape close it and change no preset.
TEST_F(SkillWheelPages, ThePresetButtonsOpenTheirDialogAndCancellingChangesNothing)
{
    open(grownWheel(0, 100));
    clickItem(findItem(root(), QStringLiteral("pageTab_1")));
    auto* pPresetDialog = m_pDialog->wheelPage()->presetDialog();
    ASSERT_NE(pPresetDialog, nullptr);
    const QString current = m_pDialog->wheelPage()->currentPresetName();
    ASSERT_FALSE(current.isEmpty());
    using TPresetDialog = TSkillWheelPresetManagmentDialogController;
    const struct
    {
        const char* button;
        TPresetDialog::EManageMode mode;
        bool escape;
    } cases[] = {{"newPresetButton", TPresetDialog::NewEmptyPreset, false},
                 {"renamePresetButton", TPresetDialog::Rename, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QQuickItem* pButton = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            pButton = shownItem(QString::fromLatin1(c.button));
            return pButton != nullptr && pButton->width() > 0;
        }));
        clickItem(pButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pPresetDialog->isShown() && pPresetDialog->dialogItem(); }));
        EXPECT_EQ(pPresetDialog->manageMode(), c.mode);
        EXPECT_EQ(pPresetDialog->currentPresetName(), current);
        pPresetDialog->setNewName(QStringLiteral("Not taken"));
        if (c.escape)
            QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
        else
            clickItem(findItem(pPresetDialog->dialogItem(), QStringLiteral("cancelButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pPresetDialog->isShown(); }));
        EXPECT_FALSE(m_Session.pStorage->hasPreset(QStringLiteral("Not taken")));
        EXPECT_TRUE(m_Session.pStorage->hasPreset(current));
        EXPECT_EQ(m_pDialog->wheelPage()->currentPresetName(), current);
    }
}

// The summary button swaps the four perk lists for the one full summary
// and back.
TEST_F(SkillWheelPages, TheSummaryButtonSwapsTheSplitAndTheFullSummary)
{
    sw::TSkillWheel wheel = grownWheel(0, 1500);
    sw::socketGem(wheel.gems, standinGems()[0]);
    open(wheel);
    const auto* pPage = m_pDialog->wheelPage();
    ASSERT_FALSE(pPage->showFullSummary());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("smallPerkSummaryModel")) != nullptr; }));
    EXPECT_EQ(shownItem(QStringLiteral("fullSummaryModel")), nullptr);
    QSignalSpy mode(pPage, &TSkillWheelPageController::summaryModeChanged);
    clickItem(findItem(root(), QStringLiteral("summaryModeButton")));
    EXPECT_EQ(mode.count(), 1);
    EXPECT_TRUE(pPage->showFullSummary());
    QQuickItem* pFull = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pFull = shownItem(QStringLiteral("fullSummaryModel"))); }));
    EXPECT_EQ(pFull->property("model").value<QObject*>(), pPage->fullSummaryModel());
    EXPECT_GT(pFull->property("count").toInt(), 0);
    EXPECT_EQ(shownItem(QStringLiteral("smallPerkSummaryModel")), nullptr);
    clickItem(findItem(root(), QStringLiteral("summaryModeButton")));
    EXPECT_EQ(mode.count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(QStringLiteral("smallPerkSummaryModel")) != nullptr; }));
    EXPECT_EQ(shownItem(QStringLiteral("fullSummaryModel")), nullptr);
}

TEST_F(SkillWheelPages, TheCopyButtonPutsTheCodeOnTheClipboard)
{
    const sw::TSkillWheel wheel = grownWheel(0, 300);
    open(wheel);
    QGuiApplication::clipboard()->clear();
    clickItem(findItem(root(), QStringLiteral("copyCodeButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(sw::importPresetCode(QGuiApplication::clipboard()->text().toStdString()), wheel);
}

TEST_F(SkillWheelPages, WithoutBlendingTheSlicesAreDrawnDirectlyAndTheLightDimmed)
{
    open(grownWheel(0, 300));
    QQuickItem* pWheel = wheelItem();
    ASSERT_TRUE(pWheel);
    QQmlProperty::write(pWheel, QStringLiteral("useBlending"), false);
    QQuickItem* pCanvas = findItem(root(), QStringLiteral("sliceCanvas"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pCanvas->property("compositeUsed").toString() == QLatin1String("source-over"); }));
    EXPECT_DOUBLE_EQ(findItem(root(), QStringLiteral("cornerLight"))->opacity(), 0.4);
    QQmlProperty::write(pWheel, QStringLiteral("useBlending"), true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pCanvas->property("compositeUsed").toString() == QLatin1String("lighter"); }));
    EXPECT_DOUBLE_EQ(findItem(root(), QStringLiteral("cornerLight"))->opacity(), 1.0);
}

TEST_F(SkillWheelPages, TheAtelierListsTheGemsAndLocksThroughItsCells)
{
    open(grownWheel(0, 300));
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("gemCell_4")) != nullptr; }));
    // The first gem of the page is selected when the page opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->gemAtelierPage()->selectedGemIndex().row() == 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("selectedGemName"))->isVisible(); }));
    for (int id : {1, 2, 3})
        EXPECT_TRUE(findItem(root(), QStringLiteral("gemCell_%1").arg(id))) << id;
    EXPECT_EQ(findItem(root(), QStringLiteral("pageCount"))->property("text").toString(),
              qtTrId("skill_wheel_atelier_page_count_total").arg(1).arg(1).arg(4));
    // Once the grid has laid its cells out side by side.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("gemCell_2"))->x() > 0; }));
    clickItem(findItem(root(), QStringLiteral("lockToggle_2")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Session.gemRequests.empty(); }));
    EXPECT_EQ(m_Session.gemRequests.front().action(), pp::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK);
    EXPECT_EQ(m_Session.gemRequests.front().gem_id(), 2u);
}

// A hover tooltip leaves Escape to the dialog: over the atelier's tab and
// over a gem of the atelier, the first Escape closes the wheel.
TEST_F(SkillWheelPages, EscapeWhileATooltipShowsClosesTheDialog)
{
    for (const char* hovered : {"dialogTab_2", "gemCell_1"}) {
        SCOPED_TRACE(hovered);
        open(grownWheel(0, 300));
        m_pDialog->requestTabSwitch(TDialog::GemAtelier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("gemCell_1")) != nullptr; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("gemCell_1"))->isVisible(); }));
        QQuickItem* pHovered = findItem(root(), QString::fromLatin1(hovered));
        // The gem's picture carries the cell's tooltip.
        if (QString::fromLatin1(hovered).startsWith(QLatin1String("gemCell")))
            pHovered = pHovered->childItems().value(1);
        ASSERT_TRUE(hoverUntilToolTipShows(pHovered));
        QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
        EXPECT_FALSE(m_pDialog->isShown()) << "the first Escape only closed the tooltip";
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
    }
}

// The atelier's controls stay inside their frames: the selected gem's three
// action buttons within the details' frame, every entry of the two filter
// boxes within its box.
TEST_F(SkillWheelPages, TheAteliersButtonsAndFiltersShowWhole)
{
    open(grownWheel(0, 300));
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->gemAtelierPage()->selectedGemIndex().row() == 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("selectedGemName"))->isVisible(); }));
    QCoreApplication::processEvents();
    QQuickItem* pDetails = findItem(root(), QStringLiteral("gemDetails"));
    ASSERT_NE(pDetails, nullptr);
    const QRectF frame(0, 0, pDetails->width(), pDetails->height());
    for (const char* name : {"socketButton", "changeAffinityButton", "changeAffinityCost", "destroyButton"}) {
        QQuickItem* pItem = findItem(pDetails, QString::fromLatin1(name));
        ASSERT_NE(pItem, nullptr) << name;
        EXPECT_TRUE(frame.contains(pItem->mapRectToItem(pDetails, QRectF(0, 0, pItem->width(), pItem->height()))))
            << name;
    }
    for (const char* name : {"domainFilter", "qualityFilter"}) {
        QQuickItem* pBox = findItem(root(), QString::fromLatin1(name));
        ASSERT_NE(pBox, nullptr) << name;
        const QFontMetricsF metrics(pBox->property("font").value<QFont>());
        // The shown text lies in the box's text field, inside that field's own paddings.
        auto* pField = pBox->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(pField, nullptr) << name;
        const qreal room =
            pField->width() - pField->property("leftPadding").toReal() - pField->property("rightPadding").toReal();
        QVariant model = pBox->property("model");
        if (model.userType() == qMetaTypeId<QJSValue>())
            model = model.value<QJSValue>().toVariant();
        const QStringList ids = model.toStringList();
        ASSERT_GE(ids.size(), 4) << name;
        for (const QString& id : ids)
            EXPECT_LE(metrics.horizontalAdvance(qtTrId(id.toLatin1().constData())), room) << id.toStdString();
    }
}

} // namespace
} // namespace orvan::gamewindow::test
