// Lens help: where the panel goes beside its target, and the mode with real
// events in a window: switching it on twice, help areas made while on and
// off, the click that ends it swallowed, the key that ends it passed on, and
// the panel over the widgets, with their texts, beside them.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "lenshelpprobe.h"

#include "analysersui/analysersui.h"
#include "analysersui/damageinputwidgetcontroller.h"
#include "gamewindow/lenshelpcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/mapgameactions.h"
#include "qmlcomponents/lenshelpquickitem.h"
#include "qmlservices/imageproviders.h"
#include "sidebarwidgets/unjustifiedpointswidgetcontroller.h"
#include "tradeui/playertradecontroller.h"
#include "tradeui/tradeui.h"

#include <QDir>
#include <QImage>

#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

// Checks lens help from its arithmetic up to its use over real widgets. The placement tests call
// lenshelpPopupPosition and a bare controller, with no window. The later fixtures put a
// TLenshelpManager over a shown window: enabling it creates the panel and makes the help items
// visible, hover or a game action fills the controller, and a click, a key or disableLenshelp ends
// the mode. The panel item exists between enabling and disabling, so tests fetch it after
// enabling.
TEST(LenshelpPlacement, BesideTheTargetInsideTheArea)
{
    // The area spans 5 to 995 across and 5 to 795 down; every expected position below follows from
    // these borders.
    const QRectF area(5, 5, 990, 790);
    const QSizeF size(440, 100);
    struct TCase
    {
        const char* name;
        QSizeF size;
        QRectF target;
        QPointF expected;
    };
    // Right of the target is tried first: 100 + 32 = 132. At y 740 the panel would end at 840,
    // past 795, so the bottoms align: 772 - 100 = 672. At x 900 it goes left: 900 - 440 = 460. The
    // wide target has room on neither side, so the panel goes above, 400 - 100 = 300, or below, 10
    // + 32 = 42. A target starting at 1200 is clamped to 995, and 995 - 440 = 555.
    const TCase cases[] = {
        {"right, tops aligned", size, QRectF(100, 100, 32, 32), QPointF(132, 100)},
        {"right, bottoms aligned", size, QRectF(100, 740, 32, 32), QPointF(132, 672)},
        {"near the right edge: left, tops aligned", size, QRectF(900, 100, 32, 32), QPointF(460, 100)},
        {"left, bottoms aligned", size, QRectF(900, 740, 32, 32), QPointF(460, 672)},
        {"wide target: above, lefts aligned", size, QRectF(300, 400, 600, 32), QPointF(300, 300)},
        {"narrow top strip: below, lefts aligned", size, QRectF(300, 10, 600, 32), QPointF(300, 42)},
        {"too large: the area's corner", QSizeF(2000, 2000), QRectF(100, 100, 32, 32), QPointF(5, 5)},
        {"a target outside is clamped onto the border first", size, QRectF(-200, 100, 32, 32), QPointF(5, 100)},
        {"a target beyond the right edge: left of the clamped border", size, QRectF(1200, 100, 32, 32),
         QPointF(555, 100)},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(lenshelpPopupPosition(testCase.size, area, testCase.target), testCase.expected) << testCase.name;

    // Too little room beside and to the left of the target's left edge:
    // aligned on the right edges.
    const QRectF narrow(5, 5, 800, 790);
    // The target runs from 400 to 805, the area's right border. Aligned on the left the panel
    // would end at 840, so the right edges meet: 805 - 440 = 365. Above it is y 400 - 100 = 300.
    EXPECT_EQ(lenshelpPopupPosition(size, narrow, QRectF(400, 400, 405, 32)), QPointF(365, 300)) << "above";
    EXPECT_EQ(lenshelpPopupPosition(size, narrow, QRectF(400, 10, 405, 32)), QPointF(365, 42)) << "below";

    // The fallbacks: a target as tall as the area with no room on either
    // side but to its right at the area's top.
    const QRectF tall(100, 5, 32, 790);
    // The target leaves no room above or below, as it fills the area from 5 to 795. To its right
    // the panel starts at 100 + 32 = 132.
    EXPECT_EQ(lenshelpPopupPosition(size, area, tall), QPointF(132, 5)) << "right of it, at the area's top";
    const QRectF tallRight(900, 5, 32, 790);
    // On the right 932 + 440 passes 995, so the panel ends at the target's left edge: 900 - 440 =
    // 460.
    EXPECT_EQ(lenshelpPopupPosition(size, area, tallRight), QPointF(460, 5)) << "left of it, at the area's top";
    // In an area narrower than two popups, a target reaching the top with
    // room only below it: under it, against the area's right edge.
    EXPECT_EQ(lenshelpPopupPosition(size, narrow, QRectF(380, 5, 40, 595)), QPointF(365, 600))
        << "below it, at the area's right edge";
}

TEST(LenshelpPlacement, ShowingTwiceAnnouncesVisibilityOnce)
{
    // With null for both arguments the controller still keeps its state and signals, so this test
    // needs no engine and no window.
    TLenshelpController controller(nullptr, nullptr);
    QSignalSpy visible(&controller, &TLenshelpController::lenshelpVisibleChanged);
    QSignalSpy content(&controller, &TLenshelpController::contentChanged);
    controller.showLenshelp(QStringLiteral("A"), QStringLiteral("a"), QRectF(1, 2, 3, 4));
    controller.showLenshelp(QStringLiteral("A"), QStringLiteral("a"), QRectF(1, 2, 3, 4));
    EXPECT_EQ(visible.count(), 1);
    // The controller itself doesn't compare contents: showing the same help again announces the
    // content again. Leaving out repeats is tested on the manager further down.
    EXPECT_EQ(content.count(), 2);
    controller.hideLenshelp();
    EXPECT_FALSE(controller.lenshelpVisible());
    EXPECT_TRUE(controller.caption().isEmpty());
}

class Lenshelp : public TDialogTest
{
protected:
    // The window must be exposed before the tests send it mouse and key events. A failed ASSERT
    // ends this function and skips the test body, but TearDown still runs, which is why
    // m_pBackground starts as null.
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pWindow->resize(600, 400);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pManager = std::make_unique<qmlcomponents::TLenshelpManager>(m_pEngine.get(), root());
        QQmlComponent component(m_pEngine.get());
        // Stands in for the interface under the help: it fills the window and counts the clicks
        // and key presses that get through to it.
        component.setData("import QtQuick 2.15\n"
                          "MouseArea { property int clicks: 0; property int keys: 0; focus: true;\n"
                          "  anchors.fill: parent; onClicked: clicks++; Keys.onPressed: keys++ }",
                          QUrl());
        m_pBackground = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(m_pBackground, nullptr);
        // Sets the visual parent, not the owner, so TearDown deletes the item itself.
        m_pBackground->setParentItem(root());
        // Key events go to the item with active focus; without this the key count would stay at
        // zero whatever the manager does.
        m_pBackground->forceActiveFocus();
    }
    void TearDown() override
    {
        // The manager goes first, while the window and the items it works over still exist.
        m_pManager.reset();
        delete m_pBackground;
        TDialogTest::TearDown();
    }
    std::unique_ptr<qmlcomponents::TLenshelpManager> m_pManager;
    QQuickItem* m_pBackground = nullptr;
};

TEST_F(Lenshelp, EnablingTwiceMakesOnePanelAndItemsFollowTheMode)
{
    // Made before the mode is on, this item has to be told of the change later; madeWhileOn below
    // has to find the mode already on when it is created.
    qmlcomponents::TLenshelpQuickItem madeWhileOff(root());
    EXPECT_FALSE(madeWhileOff.isVisible());
    m_pManager->enableLenshelp();
    QQuickItem* pPanel = m_pManager->controller().popupItem();
    ASSERT_NE(pPanel, nullptr);
    m_pManager->enableLenshelp();
    // The same pointer shows that the second call kept the panel and didn't stack another one.
    EXPECT_EQ(m_pManager->controller().popupItem(), pPanel);
    EXPECT_TRUE(madeWhileOff.isVisible());
    qmlcomponents::TLenshelpQuickItem madeWhileOn(root());
    EXPECT_TRUE(madeWhileOn.isVisible() && madeWhileOn.isEnabled());

    // A map field's help: shown for a known kind, not for an unknown one.
    auto pShow = std::make_shared<input::TGameActionShowLenshelp>(1103, worldmap::TWorldMapCoordinate(1, 1, 7));
    // A map field has no item of its own to stand beside, so the action carries the rectangle.
    pShow->setTargetRectangle(QRectF(100, 100, 36, 36));
    m_pManager->handleGameAction(pShow);
    EXPECT_TRUE(m_pManager->controller().lenshelpVisible());
    EXPECT_EQ(m_pManager->controller().caption(), qtTrId("lenshelp_lever_title"));
    // Action 192 hides the help. It has to come before the unknown kind, or the lever's help would
    // still be showing and the last check could not tell the two apart.
    m_pManager->handleGameAction(std::make_shared<input::gameactions::TGameActionSimple>(192));
    EXPECT_FALSE(m_pManager->controller().lenshelpVisible());
    m_pManager->handleGameAction(
        std::make_shared<input::TGameActionShowLenshelp>(999, worldmap::TWorldMapCoordinate()));
    EXPECT_FALSE(m_pManager->controller().lenshelpVisible());

    m_pManager->disableLenshelp();
    EXPECT_FALSE(madeWhileOn.isVisible());
    // The mode is asked through a static function, so help items can learn of it without knowing
    // the manager.
    EXPECT_FALSE(qmlcomponents::TLenshelpQuickItem::isLenshelpActive());
}

// The kinds the map's provider names, and a repeated action: the panel is
// filled once for the same kind over the same field.
TEST_F(Lenshelp, ShowActionsNameTheirKindAndRepeatNothing)
{
    m_pManager->enableLenshelp();
    // Makes a new action on each call, so a repeat can be recognised by its kind and rectangle but
    // not by its pointer.
    const auto show = [this](qint32 id, const QRectF& rect) {
        auto pShow = std::make_shared<input::TGameActionShowLenshelp>(id, worldmap::TWorldMapCoordinate(1, 1, 7));
        pShow->setTargetRectangle(rect);
        m_pManager->handleGameAction(pShow);
    };
    const struct
    {
        qint32 id;
        const char* title;
        const char* text;
    } kinds[] = {{1000, "lenshelp_creatures_title", "lenshelp_creatures_text"},
                 {1001, "lenshelp_player_title", "lenshelp_player_text"},
                 {1002, "lenshelp_container_title", "lenshelp_container_text"},
                 {1100, "lenshelp_ladder_title", "lenshelp_ladder_text"},
                 {1101, "lenshelp_sewergrate_title", "lenshelp_sewergrate_text"},
                 {1102, "lenshelp_dungeonfloor_title", "lenshelp_dungeonfloor_text"},
                 {1103, "lenshelp_lever_title", "lenshelp_lever_text"},
                 {1104, "lenshelp_door_title", "lenshelp_door_text"},
                 {1105, "lenshelp_nameddoor_title", "lenshelp_nameddoor_text"},
                 {1106, "lenshelp_stairs_title", "lenshelp_stairs_text"},
                 {1107, "lenshelp_mailbox_title", "lenshelp_mailbox_text"},
                 {1108, "lenshelp_depotbox_title", "lenshelp_depotbox_text"},
                 {1109, "lenshelp_dustbin_title", "lenshelp_dustbin_text"},
                 {1110, "lenshelp_stonepile_title", "lenshelp_stonepile_text"},
                 {1111, "lenshelp_sign_title", "lenshelp_sign_text"},
                 {1112, "lenshelp_book_title", "lenshelp_book_text"}};
    for (const auto& kind : kinds) {
        // The rectangle stays the same for all kinds, so a change of kind alone has to refill the
        // panel.
        show(kind.id, QRectF(10, 10, 32, 32));
        EXPECT_EQ(m_pManager->controller().caption(), qtTrId(kind.title)) << kind.id;
        EXPECT_EQ(m_pManager->controller().content(), qtTrId(kind.text)) << kind.id;
    }

    // The loop ended with kind 1112 at (10, 10), so the panel already shows what the next call
    // asks for. The spy starts here to leave out the sixteen fills before it.
    QSignalSpy filled(&m_pManager->controller(), &TLenshelpController::contentChanged);
    show(1112, QRectF(10, 10, 32, 32));
    EXPECT_EQ(filled.count(), 0) << "the same kind over the same field";
    // 10 + 32 = 42 is the neighbouring field: the texts are the same, but the panel has to move.
    show(1112, QRectF(42, 10, 32, 32));
    EXPECT_EQ(filled.count(), 1) << "the same kind over the next field";
    m_pManager->disableLenshelp();
}

// The help area's own trigger rectangle counts only when it is both wide and
// high; otherwise the panel goes beside the item's own bounds.
TEST_F(Lenshelp, AHelpAreaShowsItsTriggerRectOnlyWhenItHasWidthAndHeight)
{
    // The item lies at (50, 60) in the root, so its trigger rectangle, given in its own
    // coordinates, has to be shifted by that much.
    qmlcomponents::TLenshelpQuickItem item(root());
    item.setPosition(QPointF(50, 60));
    item.setSize(QSizeF(100, 80));
    item.setCaption(QStringLiteral("Caption"));
    item.setContent(QStringLiteral("Content"));
    const QRectF bounds(50, 60, 100, 80);
    struct TCase
    {
        const char* name;
        QRectF trigger;
        QRectF expected;
    };
    // For the valid trigger: (10, 20) + (50, 60) = (60, 80), with the size kept at 30 by 40. A
    // negative size is not turned around into a positive one but counts as none.
    const TCase cases[] = {
        {"none", QRectF(), bounds},
        {"wide and high", QRectF(10, 20, 30, 40), QRectF(60, 80, 30, 40)},
        {"zero width", QRectF(10, 20, 0, 40), bounds},
        {"zero height", QRectF(10, 20, 30, 0), bounds},
        {"negative width", QRectF(10, 20, -30, 40), bounds},
        {"negative height", QRectF(10, 20, 30, -40), bounds},
    };
    TLenshelpProbe probe;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        item.setTriggerRect(c.trigger);
        // One probe serves all cases, so the result has to come from this hover and not from the
        // case before.
        const TShownLenshelp shown = probe.hover(&item);
        ASSERT_TRUE(shown.shown);
        EXPECT_EQ(shown.caption, QStringLiteral("Caption"));
        EXPECT_EQ(shown.content, QStringLiteral("Content"));
        EXPECT_EQ(shown.sceneRect, c.expected);
    }
}

TEST_F(Lenshelp, TheEndingClickIsSwallowedTheEndingKeyPassesOn)
{
    m_pManager->enableLenshelp();
    // The middle of the 600 by 400 window, which the background fills.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FALSE(qmlcomponents::TLenshelpQuickItem::isLenshelpActive());
    EXPECT_EQ(m_pBackground->property("clicks").toInt(), 0) << "the click only ends the mode";
    // The same point again with the mode off: the background does count this click, so the zero
    // above was not a miss.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(m_pBackground->property("clicks").toInt(), 1);

    // The click ended the mode, so it has to be switched on again for the key.
    m_pManager->enableLenshelp();
    QTest::keyClick(m_pWindow.get(), Qt::Key_A);
    EXPECT_FALSE(qmlcomponents::TLenshelpQuickItem::isLenshelpActive());
    EXPECT_EQ(m_pBackground->property("keys").toInt(), 1) << "the key reaches the interface";
}

// The panel itself over three widgets of different areas: hovering each in
// lens-help mode shows its caption and help text (never the ids) in the
// panel beside it. With ORVAN_LENSHELP_GRAB_DIR set, each view is saved
// there as a picture to look at.
class LenshelpOverWidgets : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        // Registered before any widget is made, so that pictures named through these providers can
        // load with the widgets.
        orvan::shared::registerImageProviders(*m_pEngine);
        ASSERT_TRUE(resizeWindow(1000, 600));
        m_pManager = std::make_unique<qmlcomponents::TLenshelpManager>(m_pEngine.get(), root());
    }
    void TearDown() override
    {
        m_pManager.reset();
        TGraphicsDialogTest::TearDown();
    }
    std::unique_ptr<qmlcomponents::TLenshelpManager> m_pManager;
};

TEST_F(LenshelpOverWidgets, EachWidgetsPanelShowsItsTextsBesideIt)
{
    // Same order as the texts below; the two arrays are read with one index.
    std::unique_ptr<TSidebarWidgetControllerBase> widgets[] = {
        std::make_unique<TUnjustifiedPointsWidgetController>(root(), m_pEngine.get()),
        createDamageInputWidget(root(), m_pEngine.get()),
        trade::createPlayerTradeController(root(), m_pEngine.get()),
    };
    const std::pair<const char*, const char*> texts[] = {
        {"unjustified_lenshelp_caption", "unjustified_lenshelp"},
        {"damageinput_caption", "damageinput_lenshelp"},
        {"player_trade_lenshelp_caption", "player_trade_lenshelp"},
    };
    qreal x = 10;
    for (const auto& pWidget : widgets) {
        QQuickItem* pItem = pWidget->widgetQuickItem();
        ASSERT_NE(pItem, nullptr);
        pItem->setParentItem(root());
        pItem->setPosition(QPointF(x, 20));
        // Leaves a gap of 150 after each widget: one of width 200 at x 10 would put the next at
        // 360.
        x += pItem->width() + 150;
    }
    m_pManager->enableLenshelp();
    QQuickItem* pPanel = m_pManager->controller().popupItem();
    ASSERT_NE(pPanel, nullptr);
    const QString grabs = qEnvironmentVariable("ORVAN_LENSHELP_GRAB_DIR");
    for (std::size_t index = 0; index < std::size(widgets); ++index) {
        QQuickItem* pItem = widgets[index]->widgetQuickItem();
        SCOPED_TRACE(texts[index].second);
        // Moves off to the window's corner first, so that the next move enters the widget anew.
        QTest::mouseMove(m_pWindow.get(), QPoint(995, 595));
        QTest::mouseMove(m_pWindow.get(), pItem->mapToScene(QPointF(pItem->width() / 2, 30)).toPoint());
        // Waits for the text as well as for visibility, because the panel may still show the
        // previous widget's help for a moment.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return pPanel->isVisible() &&
                   findItem(pPanel, QStringLiteral("lenshelpContent"))->property("text").toString() ==
                       qtTrId(texts[index].second);
        }));
        const QString caption = findItem(pPanel, QStringLiteral("lenshelpCaption"))->property("text").toString();
        EXPECT_EQ(caption, qtTrId(texts[index].first));
        // qtTrId returns the id itself when it finds no translation. The check above would then
        // compare two equal ids and pass, so this one asks for a real text.
        EXPECT_NE(caption, QLatin1String(texts[index].first));
        // Beside the widget, not over it.
        const QRectF panel = pPanel->mapRectToScene(QRectF(0, 0, pPanel->width(), pPanel->height()));
        const QRectF widget = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        // The widget is shrunk by one unit on each side, so a shared edge or a rounding difference
        // doesn't count as covering it.
        EXPECT_FALSE(panel.intersects(widget.adjusted(1, 1, -1, -1)));
        if (!grabs.isEmpty()) {
            bool swapped = false;
            // A saved picture should show the current panel, so a new frame is requested and
            // awaited. The wait ends after two seconds, and the picture is taken either way.
            const auto connection =
                QObject::connect(m_pWindow.get(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
            m_pWindow->update();
            static_cast<void>(QTest::qWaitFor([&swapped] { return swapped; }, 2000));
            // The lambda refers to a local variable, so it is disconnected before that variable
            // goes out of scope.
            QObject::disconnect(connection);
            EXPECT_TRUE(m_pWindow->grabWindow().save(
                QDir(grabs).filePath(QStringLiteral("lenshelp-%1.png").arg(QLatin1String(texts[index].second)))));
        }
    }
    m_pManager->disableLenshelp();
    // Disabling removes the panel, so pPanel must not be used from here on.
    EXPECT_EQ(m_pManager->controller().popupItem(), nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
