// Tooltips in a window driven by the real pointer (Xvfb moves it): placement
// at the window's right and top edges, one automatic tooltip at a time beside
// a manual one, the empty-text rules, and a template that fails to load.
#include "qmlcomponents/tooltipquickitems.h"
#include "qmlregistration/registerqmltypes.h"
#include "support/logcapture.h"

#include <QCursor>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace orvan::qmlcomponents;

namespace {

// Whether a Quick Controls popup shows in the item's tree.
bool showsPopup(const QQuickItem* pItem)
{
    if (!pItem->isVisible())
        return false;
    if (pItem->inherits("QQuickPopupItem") && pItem->opacity() > 0)
        return true;
    const auto children = pItem->childItems();
    return std::any_of(children.begin(), children.end(), showsPopup);
}

class Tooltips : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static bool registered = false;
        if (!registered)
            registerQmlTypes();
        registered = true;
    }

    void SetUp() override
    {
        m_Window.resize(400, 300);
        m_Window.setColor(Qt::black);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        moveTo(QPoint(200, 290));
    }

    template <typename T>
    T* create(const QString& body, QQmlEngine& engine)
    {
        QQmlComponent component(&engine);
        component.setData(("import QtQuick 2.15\nimport com.quenmar.qmlcomponents 1.0\n" + body).toUtf8(), QUrl());
        auto* pItem = qobject_cast<T*>(component.create(engine.rootContext()));
        EXPECT_TRUE(pItem) << component.errorString().toStdString();
        if (!pItem)
            return nullptr;
        pItem->setParentItem(m_Window.contentItem());
        m_Items.emplace_back(pItem);
        return pItem;
    }
    template <typename T>
    T* create(const QString& body)
    {
        return create<T>(body, m_Engine);
    }

    // The real pointer, in window coordinates.
    void moveTo(const QPoint& point) { QCursor::setPos(m_Window.mapToGlobal(point)); }

    static bool waitVisible(const TManualTooltipAreaQuickItem& area, bool visible)
    {
        return QTest::qWaitFor([&] { return area.tooltipVisible() == visible; }, 10000);
    }

    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
};

// The attached tooltips share one per engine. In the client's engine it
// leaves Escape to the window from the start, not only once a dialog was
// made: the game window and the start screen get the key while one shows.
TEST_F(Tooltips, EscapeWhileTheSharedTooltipShowsReachesTheWindowBeforeAnyDialog)
{
    prepareQmlEngine(m_Engine);
    auto* pRoot = create<QQuickItem>("import QtQuick.Controls 2.15\n"
                                     "Item { width: 400; height: 300; property int escapes: 0\n"
                                     "  property bool tipShown: false\n"
                                     "  Keys.onEscapePressed: ++escapes\n"
                                     "  Item { width: 50; height: 20\n"
                                     "    ToolTip.visible: parent.tipShown; ToolTip.text: 'Gold coins' } }");
    ASSERT_TRUE(pRoot);
    pRoot->setProperty("tipShown", true);
    m_Window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    pRoot->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsPopup(m_Window.contentItem()); })) << "the tooltip never showed";

    QTest::keyClick(&m_Window, Qt::Key_Escape);

    EXPECT_EQ(pRoot->property("escapes").toInt(), 1) << "the tooltip took Escape";
}

TEST_F(Tooltips, PlacementKeepsTheTooltipInTheWindow)
{
    auto* pArea = create<TTooltipQuickItem>(
        "Tooltip { x: 0; y: 0; width: 400; height: 280; delayInMs: 20; text: 'Gold coins, a small heap' }");
    ASSERT_TRUE(pArea);
    struct TCase
    {
        QPoint m_Pointer;
        const char* m_Why;
    };
    for (const TCase& c : {TCase{{120, 150}, "room enough: above the pointer"},
                           TCase{{395, 150}, "right edge: ends at the window's edge"}}) {
        moveTo(c.m_Pointer);
        ASSERT_TRUE(waitVisible(*pArea, true)) << c.m_Why;
        const QQuickItem* pTooltip = pArea->tooltipItem();
        const int w = static_cast<int>(pTooltip->width());
        const int h = static_cast<int>(pTooltip->height());
        EXPECT_GT(w, 20) << c.m_Why;
        EXPECT_EQ(pTooltip->position(), QPointF(std::min(c.m_Pointer.x(), 400 - w), c.m_Pointer.y() - h)) << c.m_Why;
        EXPECT_EQ(pTooltip->parentItem(), m_Window.contentItem());
        // Any move hides it; resting again shows it again.
        moveTo(c.m_Pointer + QPoint(-3, 0));
        ASSERT_TRUE(waitVisible(*pArea, false)) << c.m_Why;
        ASSERT_TRUE(waitVisible(*pArea, true)) << c.m_Why;
        moveTo(QPoint(200, 290));
        ASSERT_TRUE(waitVisible(*pArea, false)) << c.m_Why;
    }

    // Near the top the tooltip is clamped onto the pointer: the area takes
    // the mouse, and moves inside it only move the tooltip.
    moveTo(QPoint(395, 4));
    ASSERT_TRUE(waitVisible(*pArea, true));
    const QQuickItem* pTooltip = pArea->tooltipItem();
    EXPECT_EQ(pTooltip->position(), QPointF(400 - static_cast<int>(pTooltip->width()), 0));
    EXPECT_EQ(m_Window.mouseGrabberItem(), pArea);
    moveTo(QPoint(390, 6));
    moveTo(QPoint(385, 8));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == m_Window.mapToGlobal(QPoint(385, 8)); }, 10000));
    EXPECT_EQ(pArea->tooltipItem(), pTooltip);
    // Leaving the area hides it and lets the mouse go.
    moveTo(QPoint(200, 290));
    ASSERT_TRUE(waitVisible(*pArea, false));
    EXPECT_NE(m_Window.mouseGrabberItem(), pArea);
}

TEST_F(Tooltips, ATooltipWiderThanTheWindowStartsAtItsLeftEdge)
{
    auto* pArea = create<TManualTooltipAreaQuickItem>(
        "ManualTooltipArea { width: 400; height: 300; showAbovePosition: false;"
        "  positionCallback: function() { return Qt.point(0, 0); }"
        "  delegate: Component { Rectangle { width: 500; height: 20; color: 'red' } } }");
    ASSERT_TRUE(pArea);
    pArea->setPositionCallback(m_Engine.evaluate(QStringLiteral("(function() { return Qt.point(%1, %2); })")
                                                     .arg(m_Window.mapToGlobal(QPoint(300, 40)).x())
                                                     .arg(m_Window.mapToGlobal(QPoint(300, 40)).y())));
    pArea->showTooltip();
    ASSERT_TRUE(pArea->tooltipVisible());
    EXPECT_EQ(pArea->tooltipItem()->position(), QPointF(0, 40));
    EXPECT_EQ(pArea->tooltipItem()->z(), 9999);

    // Asked to stand above its point while it shows, it moves there at once,
    // and back below it.
    pArea->setShowAbovePosition(true);
    EXPECT_EQ(pArea->tooltipItem()->position(), QPointF(0, 20));
    pArea->setShowAbovePosition(false);
    EXPECT_EQ(pArea->tooltipItem()->position(), QPointF(0, 40));

    // Showing twice keeps one; hiding with none announces nothing.
    QSignalSpy visibleChanged(pArea, &TManualTooltipAreaQuickItem::tooltipVisibleChanged);
    QQuickItem* pFirst = pArea->tooltipItem();
    pArea->showTooltip();
    EXPECT_EQ(pArea->tooltipItem(), pFirst);
    pArea->hideTooltip();
    pArea->hideTooltip();
    EXPECT_EQ(visibleChanged.count(), 1);

    // A callback that throws places the tooltip at the global origin.
    pArea->setPositionCallback(m_Engine.evaluate("(function() { throw new Error('lost'); })"));
    pArea->showTooltip();
    ASSERT_TRUE(pArea->tooltipVisible());
    const QPoint origin = m_Window.mapFromGlobal(QPoint(0, 0));
    EXPECT_EQ(pArea->tooltipItem()->position(), QPointF(std::max(0, origin.x()), std::max(0, origin.y())));
}

TEST_F(Tooltips, OneAutomaticTooltipAtATimeWhileAManualOneStays)
{
    auto* pManual = create<TManualTooltipAreaQuickItem>(
        "ManualTooltipArea { x: 0; y: 200; width: 100; height: 50;"
        "  delegate: Component { Rectangle { width: 30; height: 20; color: 'blue' } } }");
    auto* pFirst =
        create<TTooltipQuickItem>("Tooltip { x: 0; y: 0; width: 150; height: 100; delayInMs: 20; text: 'first' }");
    auto* pSecond =
        create<TTooltipQuickItem>("Tooltip { x: 200; y: 0; width: 150; height: 100; delayInMs: 20; text: 'second' }");
    ASSERT_TRUE(pManual && pFirst && pSecond);
    pManual->showTooltip();
    ASSERT_TRUE(pManual->tooltipVisible());

    moveTo(QPoint(50, 60));
    ASSERT_TRUE(waitVisible(*pFirst, true));
    pSecond->showTooltip();
    EXPECT_TRUE(pSecond->tooltipVisible());
    EXPECT_FALSE(pFirst->tooltipVisible());
    EXPECT_TRUE(pManual->tooltipVisible());

    QSignalSpy delayChanged(pSecond, &TTooltipAreaQuickItem::showTooltipDelayMsChanged);
    pSecond->setDelayInMs(20);
    EXPECT_EQ(delayChanged.count(), 0);
}

TEST_F(Tooltips, EmptyTextRules)
{
    auto* pArea = create<TTooltipQuickItem>("Tooltip { width: 200; height: 200; delayInMs: 20 }");
    ASSERT_TRUE(pArea);
    // Never set: an empty tooltip shows.
    moveTo(QPoint(100, 100));
    ASSERT_TRUE(waitVisible(*pArea, true));
    EXPECT_EQ(pArea->tooltipItem()->property("text").toString(), QString());

    // Set to empty while shown: it stays.
    pArea->setText("shown");
    EXPECT_EQ(pArea->tooltipItem()->property("text").toString(), QStringLiteral("shown"));
    pArea->setText(QString());
    EXPECT_TRUE(pArea->tooltipVisible());

    // After that, resting shows nothing until a text comes.
    moveTo(QPoint(110, 100));
    ASSERT_TRUE(waitVisible(*pArea, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pArea->isDelayRunning(); }, 10000));
    EXPECT_FALSE(pArea->tooltipVisible());
    // A text again: the next rest after entering shows it.
    QSignalSpy left(pArea, &TTooltipAreaQuickItem::hoverLeave);
    pArea->setText("back");
    moveTo(QPoint(300, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return left.count() == 1; }, 10000));
    moveTo(QPoint(120, 100));
    ASSERT_TRUE(waitVisible(*pArea, true));
    EXPECT_EQ(pArea->tooltipItem()->property("text").toString(), QStringLiteral("back"));
}

// Sends the tooltip template somewhere that does not exist.
class TMissingTemplate : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& url, DataType) override
    {
        return url == TTooltipQuickItem::templateUrl() ? QUrl(QStringLiteral("qrc:/nowhere/TooltipTemplate.qml")) : url;
    }
};

TEST_F(Tooltips, ATemplateThatFailsToLoadShowsNothingAndIsLogged)
{
    QQmlEngine engine;
    TMissingTemplate interceptor;
    engine.setUrlInterceptor(&interceptor);
    QStringList critical;
    static QStringList* s_pCritical = nullptr;
    s_pCritical = &critical;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg && s_pCritical)
                *s_pCritical << message;
        });
    auto* pArea = create<TTooltipQuickItem>("Tooltip { width: 200; height: 200; delayInMs: 20; text: 'x' }", engine);
    qInstallMessageHandler(previous);
    s_pCritical = nullptr;
    ASSERT_TRUE(pArea);
    ASSERT_FALSE(critical.isEmpty());
    EXPECT_TRUE(critical.first().contains("TooltipTemplate.qml")) << critical.first().toStdString();
    EXPECT_EQ(pArea->delegate(), nullptr);
    pArea->showTooltip();
    EXPECT_FALSE(pArea->tooltipVisible());
    m_Items.clear();
}

// A delegate that cannot be built shows nothing, and its error is logged in
// the tooltips' category: a broken tooltip would otherwise fail unseen.
TEST_F(Tooltips, ADelegateThatFailsToBuildShowsNothingAndLogsItsError)
{
    auto* pArea = create<TManualTooltipAreaQuickItem>("ManualTooltipArea { width: 100; height: 100 }");
    ASSERT_TRUE(pArea);
    QQmlComponent broken(&m_Engine);
    broken.setData("import QtQuick 2.15\nRectangle { width: 'wide' }", QUrl(QStringLiteral("qrc:/test/Broken.qml")));
    ASSERT_TRUE(broken.isError());
    pArea->setDelegate(&broken);
    QStringList logged;
    {
        const orvan::testsupport::TLogCapture log;
        pArea->showTooltip();
        logged = log.messagesOf(QStringLiteral("orvan.qmlcomponents.tooltips"));
    }
    EXPECT_FALSE(pArea->tooltipVisible());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().startsWith(QStringLiteral("The tooltip component failed:")))
        << logged.first().toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("Broken.qml"))) << logged.first().toStdString();
    pArea->setDelegate(nullptr);
}

} // namespace

namespace {

// An animation elsewhere in the window makes it repeat the hover at the
// resting pointer after every frame: the tooltip stays until the pointer
// really moves.
TEST_F(Tooltips, ATooltipStaysWhileTheSceneAnimatesUnderARestingPointer)
{
    auto* pSpinner = create<QQuickItem>(
        "Rectangle { x: 300; y: 200; width: 40; height: 40; color: 'green';"
        "  RotationAnimation on rotation { from: 0; to: 360; duration: 400; loops: Animation.Infinite } }");
    auto* pArea =
        create<TTooltipQuickItem>("Tooltip { x: 0; y: 0; width: 150; height: 100; delayInMs: 20; text: 'resting' }");
    ASSERT_TRUE(pSpinner && pArea);
    moveTo(QPoint(50, 60));
    ASSERT_TRUE(waitVisible(*pArea, true));

    QSignalSpy hidden(pArea, &TManualTooltipAreaQuickItem::tooltipVisibleChanged);
    int frames = 0;
    const auto connection = QObject::connect(&m_Window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 10; }, 10000));
    QObject::disconnect(connection);
    EXPECT_EQ(hidden.count(), 0) << "hidden and shown again while the pointer rested";
    EXPECT_TRUE(pArea->tooltipVisible());

    moveTo(QPoint(60, 70));
    EXPECT_TRUE(waitVisible(*pArea, false));
}

} // namespace
