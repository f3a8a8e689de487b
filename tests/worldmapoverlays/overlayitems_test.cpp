// The overlays in a real window over the client's QML: the HUD render info
// (signal order, icon model merges, colours), the HUD overlay controller
// (items kept by creature id, z order, removal), the HUD item itself (mana
// shield widths, bars switched off, the left-edge clamp, a markup name), the
// numerical-effect overlay (order, the 48-pixel limit, the push inside the
// window) and the light-map item's pixels.
#include "overlaytestscene.h"

#include "effects/numericaleffect.h"
#include "qmlregistration/registerqmltypes.h"
#include "worldmap/lightmap.h"
#include "worldmapoverlays/creaturehuditems.h"
#include "worldmapoverlays/lightmappainteditem.h"
#include "worldmapoverlays/numericaleffectoverlay.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::worldmap {
namespace {

using creatures::TCreatureIcon;
using creatures::TCreatureOtherIcon;
using TInfo = TCreatureHUDQmlRenderInfo;

class TQmlTypesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { qmlcomponents::registerQmlTypes(); }
};

const auto* g_pQmlTypes = ::testing::AddGlobalTestEnvironment(new TQmlTypesEnvironment);

// The render-info signals a record change emits, in order.
std::vector<std::string> emittedSignals(TInfo& info, const TCreatureHUDRecord& record)
{
    std::vector<std::string> names;
    const std::pair<const char*, void (TInfo::*)()> signalTable[] = {
        {"name", &TInfo::nameChanged},
        {"health", &TInfo::healthPercentChanged},
        {"mana", &TInfo::manaPercentChanged},
        {"manaShield", &TInfo::manaShieldPercentChanged},
        {"healthColor", &TInfo::healthColorChanged},
        {"showName", &TInfo::showCreatureNameChanged},
        {"showHealthBar", &TInfo::showHealthBarChanged},
        {"showManaBar", &TInfo::showManaBarChanged},
        {"showManaShieldBar", &TInfo::showManaShieldBarChanged},
        {"horizontal", &TInfo::horizontalCreatureIconsChanged},
        {"vertical", &TInfo::verticalCreatureIconsChanged},
        {"fiendish", &TInfo::fiendishMonsterChanged},
        {"showBars", &TInfo::showBarsChanged},
        {"showArcs", &TInfo::showArcsChanged},
        {"scale", &TInfo::scaleFactorChanged},
    };
    std::vector<QMetaObject::Connection> connections;
    for (const auto& [pName, signal] : signalTable) {
        const std::string name = pName;
        connections.push_back(QObject::connect(&info, signal, [&names, name] { names.push_back(name); }));
    }
    info.setRecord(record);
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    return names;
}

TCreatureOtherIcon playerIcon(std::uint8_t icon, std::uint16_t value)
{
    return {TCreatureIcon(std::in_place_index<0>, static_cast<creatures::EPlayerIcon>(icon)), value};
}

TCreatureOtherIcon creatureIcon(std::uint8_t icon, std::uint16_t value)
{
    return {TCreatureIcon(std::in_place_index<1>, static_cast<creatures::ECreatureIcon>(icon)), value};
}

TEST(CreatureHUDRenderInfo, SignalsFollowTheChangesInOrder)
{
    TInfo info;
    TCreatureHUDRecord record;
    EXPECT_TRUE(emittedSignals(info, record).empty());
    // Only the id, the position and the on-top flag: nothing.
    record.m_CreatureId = 9;
    record.m_Position = TWorldMapSubfieldCoordinate(5, 6, 7);
    record.m_OnTop = true;
    EXPECT_TRUE(emittedSignals(info, record).empty());

    record.m_Name = QStringLiteral("Rat");
    record.m_Health = 50;
    record.m_ShowHealthBar = true;
    record.m_Scale = 2.0f;
    EXPECT_EQ(emittedSignals(info, record), (std::vector<std::string>{"name", "health", "healthColor", "health",
                                                                      "healthColor", "showHealthBar", "scale"}));
    record.m_ShowManaBar = true;
    record.m_Brightness = 100;
    record.m_ArcWidth = 12;
    record.m_GuildFlag = 1;
    EXPECT_EQ(emittedSignals(info, record), (std::vector<std::string>{"healthColor", "mana", "showManaBar", "showArcs",
                                                                      "horizontal", "vertical", "fiendish"}));
    EXPECT_EQ(info.verticalCreatureIcons(), QStringList{QStringLiteral("image://creaturestateflags-guild/0")});

    // The values and switches no step above touched, each on its own signal.
    record.m_Mana = 40;
    record.m_ManaShield = 30;
    record.m_Dimmed = true;
    record.m_ShowName = false;
    record.m_ShowManaShieldBar = true;
    record.m_ShowBars = false;
    EXPECT_EQ(emittedSignals(info, record), (std::vector<std::string>{"mana", "manaShield", "healthColor", "showName",
                                                                      "showManaShieldBar", "showBars"}));
}

TEST(CreatureHUDRenderInfo, ColoursAndIcons)
{
    TInfo info;
    TCreatureHUDRecord record;
    record.m_Health = 100;
    record.m_ShowHealthBar = true;
    record.m_Brightness = 255;
    info.setRecord(record);
    const QColor full = info.healthColor();
    record.m_Brightness = 128;
    info.setRecord(record);
    EXPECT_EQ(info.healthColor(),
              QColor(full.red() * 128 / 255, full.green() * 128 / 255, full.blue() * 128 / 255, 255));
    record.m_Dimmed = true;
    record.m_Health = 3;
    record.m_Brightness = 255;
    info.setRecord(record);
    EXPECT_EQ(info.healthColor(), QColor(192, 192, 192));
    // Without a health bar the name shows the colour of full health.
    record.m_Dimmed = false;
    record.m_ShowHealthBar = false;
    info.setRecord(record);
    EXPECT_EQ(info.healthColor(), full);

    // A speech flag hides party and player-killer flags.
    record.m_PartyFlag = 2;
    record.m_PlayerKillerFlag = 1;
    record.m_SummonFlag = 1;
    info.setRecord(record);
    EXPECT_EQ(info.horizontalCreatureIcons(), (QStringList{QStringLiteral("image://creaturestateflags-party/1"),
                                                           QStringLiteral("image://creaturestateflags-playerkiller/0"),
                                                           QStringLiteral("image://creaturestateflags-summon/0")}));
    record.m_SpeechFlag = 3;
    info.setRecord(record);
    EXPECT_EQ(info.horizontalCreatureIcons(), QStringList{QStringLiteral("image://creaturestateflags-speech/2")});
}

TEST(CreatureHUDRenderInfo, TheIconModelMergesByImage)
{
    TInfo info;
    auto* pModel = qobject_cast<QAbstractItemModel*>(info.creatureOtherIcons());
    ASSERT_NE(pModel, nullptr);
    TCreatureHUDRecord record;
    // A player icon 0 is not listed; a player icon with value 0 shows it, a
    // creature icon with value 0 does not.
    record.m_Icons = {playerIcon(3, 0), creatureIcon(5, 0), playerIcon(0, 4)};
    info.setRecord(record);
    ASSERT_EQ(pModel->rowCount(), 2);
    const auto cell = [pModel](int row, int role) { return pModel->data(pModel->index(row, 0), role); };
    EXPECT_EQ(cell(0, 257).toString(), QStringLiteral("image://creaturestateflags-othercreatureicons/4"));
    EXPECT_FALSE(cell(0, 259).toBool());
    EXPECT_EQ(cell(1, 257).toString(), QStringLiteral("image://creaturestateflags-otherplayericons/2"));
    EXPECT_TRUE(cell(1, 259).toBool());
    EXPECT_EQ(cell(1, 258).toInt(), 0);
    EXPECT_FALSE(cell(1, 300).isValid());
    EXPECT_TRUE(info.isFiendishMonster());

    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);
    record.m_Icons = {creatureIcon(5, 0), playerIcon(3, 17)};
    info.setRecord(record);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().value<QModelIndex>().row(), 1);
    EXPECT_EQ(cell(1, 258).toInt(), 17);
    // The same marks again: the model is not touched.
    info.setRecord(record);
    EXPECT_EQ(changed.count(), 1);

    // A new image goes in before the row it sorts under; a vanished one in
    // the middle goes out, and the rows past it keep their values.
    const auto rowsOf = [](const QSignalSpy& spy, int at) {
        return std::make_pair(spy.at(at).at(1).toInt(), spy.at(at).at(2).toInt());
    };
    record.m_Icons = {playerIcon(3, 17), creatureIcon(2, 0)};
    info.setRecord(record);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(rowsOf(inserted, 0), std::make_pair(0, 0));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(rowsOf(removed, 0), std::make_pair(1, 1));
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(cell(0, 257).toString(), QStringLiteral("image://creaturestateflags-othercreatureicons/1"));
    EXPECT_EQ(cell(1, 257).toString(), QStringLiteral("image://creaturestateflags-otherplayericons/2"));
    EXPECT_EQ(cell(1, 258).toInt(), 17);
    EXPECT_EQ(changed.count(), 1);
    // Past the rows nothing is read; without marks every row goes at once.
    for (int role = 257; role <= 259; ++role)
        EXPECT_FALSE(pModel->data(pModel->index(2, 0), role).isValid()) << role;
    record.m_Icons.clear();
    info.setRecord(record);
    EXPECT_EQ(pModel->rowCount(), 0);
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(rowsOf(removed, 1), std::make_pair(0, 1));
}

// A HUD provider whose records the test sets.
class TFixedHUDProvider : public TCreatureHUDRenderProvider
{
public:
    TFixedHUDProvider()
        : TCreatureHUDRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void collectHUDRecords(std::vector<TCreatureHUDRecord>& records) override { records = m_Records; }
    std::vector<TCreatureHUDRecord> m_Records;
};

class OverlayWindowTest : public ::testing::Test
{
protected:
    // The software scene graph: no graphics driver holds memory past the end.
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        m_Window.resize(480, 352);
        m_Engine.setIncubationController(m_Window.incubationController());
        QQmlComponent component(&m_Engine);
        component.setData(R"(
import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
Item {
    width: 480
    height: 352
    Item { objectName: "hudOverlay"; anchors.fill: parent }
    NumericalEffectOverlay { objectName: "numericalEffectOverlay"; anchors.fill: parent }
    LightMap { objectName: "lightMap"; width: 1; height: 1 }
}
)",
                          QUrl(QStringLiteral("qrc:/overlaytest.qml")));
        m_pRoot = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(m_pRoot, nullptr) << component.errorString().toStdString();
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pScene->creatureHUDRenderProvider = m_pHUDProvider;
        m_pHUDOverlay = m_pRoot->findChild<QQuickItem*>(QStringLiteral("hudOverlay"));
        m_pHUDController = std::make_unique<TCreatureHUDOverlayController>(m_pHUDOverlay);
    }
    void TearDown() override
    {
        m_pHUDController.reset();
        delete m_pRoot;
    }

    TCreatureHUDRecord hudRecord(std::uint32_t id, std::int32_t x, std::int32_t y)
    {
        TCreatureHUDRecord record;
        record.m_CreatureId = id;
        record.m_Position = TWorldMapSubfieldCoordinate(x, y, 0);
        record.m_Name = QStringLiteral("creature %1").arg(id);
        return record;
    }
    // Updates until every HUD has its item.
    bool hudItemsReady()
    {
        return QTest::qWaitFor([this] {
            m_pHUDController->update();
            for (const auto& entry : m_pHUDController->controllers()) {
                if (!entry.second->item())
                    return false;
            }
            return true;
        });
    }
    QQuickItem* hudItem(std::uint32_t id)
    {
        const auto found = m_pHUDController->controllers().find(id);
        return found == m_pHUDController->controllers().end() ? nullptr : found->second->item();
    }
    template <class TWork>
    QQuickItem* waitForChild(QQuickItem* pParent, const char* pName, TWork&& refresh)
    {
        QQuickItem* pFound = nullptr;
        // The caller checks for null: a missing child is its failure to report.
        (void)QTest::qWaitFor([&] {
            refresh();
            pFound = pParent->findChild<QQuickItem*>(QString::fromLatin1(pName));
            return pFound != nullptr;
        });
        return pFound;
    }

    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    QQuickItem* m_pRoot = nullptr;
    QQuickItem* m_pHUDOverlay = nullptr;
    std::shared_ptr<test::TOverlayTestSession> m_pScene = std::make_shared<test::TOverlayTestSession>();
    std::shared_ptr<TFixedHUDProvider> m_pHUDProvider = std::make_shared<TFixedHUDProvider>();
    std::unique_ptr<TCreatureHUDOverlayController> m_pHUDController;
};

TEST_F(OverlayWindowTest, HUDItemsAreKeptByCreatureIdAndStackedByTheOnTopFlag)
{
    m_pHUDController->setGameSession(m_pScene);
    TCreatureHUDRecord own = hudRecord(1, 100, 100);
    own.m_OnTop = true;
    m_pHUDProvider->m_Records = {own, hudRecord(2, 200, 100)};
    ASSERT_TRUE(hudItemsReady());
    QQuickItem* pOwn = hudItem(1);
    QQuickItem* pOther = hudItem(2);
    ASSERT_NE(pOwn, nullptr);
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(pOwn->z(), 9999);
    EXPECT_EQ(pOther->z(), 0);
    // Centred on the field's middle, its top at the field's top.
    EXPECT_EQ(pOther->position(), QPointF(200, 100));

    // Moving keeps the item; only the position changes.
    m_pHUDProvider->m_Records[1].m_Position = TWorldMapSubfieldCoordinate(240, 110, 0);
    m_pHUDController->update();
    EXPECT_EQ(hudItem(2), pOther);
    EXPECT_EQ(pOther->position(), QPointF(240, 110));
    // At zoom 1.1 a field is 35.2 pixels wide: the item's left edge is the
    // field's middle less 16, rounded to the nearest pixel.
    m_pScene->worldMapCamera->setScaleFactor(1.1f);
    m_pHUDController->update();
    const QPointF zoomed = m_pScene->worldMapCamera->getScaledViewMatrix().map(QPointF(240, 110));
    EXPECT_EQ(pOther->position(), QPointF(std::floor(zoomed.x() + 1.1 * 32 * 0.5 - 16 + 0.5), std::floor(zoomed.y())));
    EXPECT_EQ(pOther->position().x(), 266);
    m_pScene->worldMapCamera->setScaleFactor(1.0f);

    own.m_OnTop = false;
    m_pHUDProvider->m_Records = {own};
    m_pHUDController->update();
    EXPECT_EQ(pOwn->z(), 0);
    EXPECT_EQ(m_pHUDController->controllers().size(), 1U);
    EXPECT_FALSE(pOther->isVisible());
    // Back again: a new controller and, in time, a new item.
    m_pHUDProvider->m_Records = {own, hudRecord(2, 200, 100)};
    ASSERT_TRUE(hudItemsReady());
    EXPECT_NE(hudItem(2), nullptr);

    // Without a session every HUD goes.
    m_pHUDController->setGameSession(nullptr);
    EXPECT_TRUE(m_pHUDController->controllers().empty());
}

TEST_F(OverlayWindowTest, ControllersOutliveTheirOverlaySafely)
{
    m_pHUDController->setGameSession(m_pScene);
    m_pHUDProvider->m_Records = {hudRecord(1, 100, 100)};
    ASSERT_TRUE(hudItemsReady());
    // The map window goes first; the HUD item loses its parent item but is
    // still the controller's to delete.
    const QPointer<QQuickItem> pItem = hudItem(1);
    delete m_pRoot;
    m_pRoot = nullptr;
    ASSERT_FALSE(pItem.isNull());
    EXPECT_EQ(pItem->parentItem(), nullptr);
    m_pHUDController.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pItem.isNull(); }));
}

TEST_F(OverlayWindowTest, TheHUDItemsBarsNameAndEdges)
{
    m_pHUDController->setGameSession(m_pScene);
    TCreatureHUDRecord record = hudRecord(1, 200, 150);
    record.m_ShowHealthBar = true;
    record.m_ShowManaBar = true;
    record.m_ShowManaShieldBar = true;
    record.m_ManaShield = 5;
    // A server name that looks like markup stays text.
    record.m_Name = QStringLiteral("<b>Rat</b><img src=\"http://127.0.0.1:9/x.png\">");
    m_pHUDProvider->m_Records = {record};
    ASSERT_TRUE(hudItemsReady());
    QQuickItem* pItem = hudItem(1);
    const auto update = [this] { m_pHUDController->update(); };

    QQuickItem* pName = pItem->findChild<QQuickItem*>(QStringLiteral("creatureName"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->property("text").toString(), record.m_Name);
    EXPECT_EQ(pName->property("textFormat").toInt(), 0 /* Text.PlainText */);

    struct TCase
    {
        std::uint8_t m_ManaShield;
        qreal m_Width;
    };
    for (const TCase& c : {TCase{5, 3}, TCase{50, 14}, TCase{0, 0}}) {
        m_pHUDProvider->m_Records[0].m_ManaShield = c.m_ManaShield;
        QQuickItem* pLine = waitForChild(pItem, "manaShieldBar", update);
        ASSERT_NE(pLine, nullptr) << int(c.m_ManaShield);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pLine->width() == c.m_Width; })) << int(c.m_ManaShield);
    }
    QQuickItem* pHealthBar = waitForChild(pItem, "healthBar", update);
    ASSERT_NE(pHealthBar, nullptr);
    EXPECT_NE(waitForChild(pItem, "manaBar", update), nullptr);

    // The name and the health bar's fill take the health colour, and both
    // follow the light at the creature's place as it changes.
    ASSERT_EQ(pHealthBar->childItems().size(), 1);
    QQuickItem* pHealthFill = pHealthBar->childItems().front();
    for (const std::uint8_t brightness : {std::uint8_t{255}, std::uint8_t{120}, std::uint8_t{30}}) {
        m_pHUDProvider->m_Records[0].m_Brightness = brightness;
        TCreatureHUDQmlRenderInfo expected;
        expected.setRecord(m_pHUDProvider->m_Records[0]);
        const QColor colour = expected.healthColor();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            update();
            return pName->property("color").value<QColor>() == colour &&
                   pHealthFill->property("color").value<QColor>() == colour;
        })) << int(brightness)
            << ": the name shows " << pName->property("color").value<QColor>().name().toStdString() << ", the bar "
            << pHealthFill->property("color").value<QColor>().name().toStdString() << ", expected "
            << colour.name().toStdString();
    }

    // Without the mana bar the mana-shield line goes with it.
    m_pHUDProvider->m_Records[0].m_ShowManaBar = false;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        update();
        return !pItem->findChild<QQuickItem*>(QStringLiteral("manaShieldBar"));
    }));
    m_pHUDProvider->m_Records[0].m_ShowManaBar = true;

    // Bars switched off: no bar at all, whatever the three switches say.
    m_pHUDProvider->m_Records[0].m_ShowBars = false;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        update();
        return !pItem->findChild<QQuickItem*>(QStringLiteral("healthBar")) &&
               !pItem->findChild<QQuickItem*>(QStringLiteral("manaBar")) &&
               !pItem->findChild<QQuickItem*>(QStringLiteral("manaShieldBar"));
    }));

    // The arcs follow their own switch alone, bars or not.
    m_pHUDProvider->m_Records[0].m_ShowArcs = true;
    update();
    QQuickItem* pArcs = pItem->findChild<QQuickItem*>(QStringLiteral("creatureArcs"));
    ASSERT_NE(pArcs, nullptr);
    const auto* pArcItem = pArcs->property("item").value<QQuickItem*>();
    ASSERT_NE(pArcItem, nullptr);
    EXPECT_GE(pArcItem->height(), 60);
    m_pHUDProvider->m_Records[0].m_ShowArcs = false;
    update();
    EXPECT_EQ(pArcs->property("item").value<QQuickItem*>(), nullptr);

    // A fiendish monster's name glows.
    m_pHUDProvider->m_Records[0].m_Icons = {creatureIcon(creatures::CREATUREICON_FIENDISH_MONSTER, 0)};
    EXPECT_NE(waitForChild(pItem, "fiendishGlow", update), nullptr);

    // At the left edge the name stays inside the view.
    m_pHUDProvider->m_Records[0].m_Position = TWorldMapSubfieldCoordinate(-20, 150, 0);
    update();
    EXPECT_LT(pItem->x(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pName->mapToItem(m_pHUDOverlay, QPointF(0, 0)).x() == 0; }));
}

// The symbols stand centred 16 pixels right of the anchor, 1 pixel below it;
// the arcs are at least 60 pixels high, else their share of the view's
// unscaled height (352) times the scale, rounded up.
TEST_F(OverlayWindowTest, TheSymbolsBesideTheAnchorAndTheArcsHeight)
{
    m_pHUDController->setGameSession(m_pScene);
    TCreatureHUDRecord record = hudRecord(1, 200, 150);
    record.m_PartyFlag = 2;
    record.m_PlayerKillerFlag = 1;
    record.m_GuildFlag = 1;
    m_pHUDProvider->m_Records = {record};
    ASSERT_TRUE(hudItemsReady());
    QQuickItem* pItem = hudItem(1);
    QQuickItem* pSymbols = pItem->findChild<QQuickItem*>(QStringLiteral("creatureSymbols"));
    ASSERT_NE(pSymbols, nullptr);
    const auto update = [this] { m_pHUDController->update(); };
    const auto symbolsCentre = [&] { return pSymbols->mapToItem(m_pHUDOverlay, QPointF(pSymbols->width() / 2, 0)); };
    const QPointF expected(pItem->x() + pItem->width() / 2 + 16, pItem->y() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        update();
        return symbolsCentre() == expected;
    })) << "the symbols' top middle at "
        << symbolsCentre().x() << "," << symbolsCentre().y() << ", expected " << expected.x() << "," << expected.y();

    struct TCase
    {
        float height;
        float scale;
        qreal expected;
    };
    const TCase cases[] = {
        {0.1f, 1.0f, 60},  // 35.2 px: the least height
        {0.15f, 1.0f, 60}, // 52.8 px: still the least
        {0.18f, 1.0f, 64}, // 63.36 px, rounded up
        {0.5f, 1.0f, 176}, // exactly half the view
        {0.1f, 2.0f, 71},  // 70.4 px at the map's zoom 2
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.height << " at scale " << c.scale);
        m_pHUDProvider->m_Records[0].m_ShowArcs = true;
        m_pHUDProvider->m_Records[0].m_ArcHeight = c.height;
        m_pScene->worldMapCamera->setScaleFactor(c.scale);
        QQuickItem* pArcItem = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            update();
            QQuickItem* pArcs = pItem->findChild<QQuickItem*>(QStringLiteral("creatureArcs"));
            pArcItem = pArcs ? pArcs->property("item").value<QQuickItem*>() : nullptr;
            return pArcItem && pArcItem->height() == c.expected;
        })) << "height "
            << (pArcItem ? pArcItem->height() : -1);
    }
    m_pScene->worldMapCamera->setScaleFactor(1.0f);
}

TEST_F(OverlayWindowTest, NumbersNewestFirstLimitedAndPushedInside)
{
    auto* pOverlay = m_pRoot->findChild<TNumericalEffectOverlayQuickItem*>(QStringLiteral("numericalEffectOverlay"));
    ASSERT_NE(pOverlay, nullptr);
    m_pScene->putGround();
    renderer::TWorldMapCamera& camera = *m_pScene->worldMapCamera;
    camera.setViewportSize(480, 352);
    camera.setSubfieldPosition(m_pScene->worldMapViewport->getVisibleTopLeftSubfieldCoordinate());
    camera.updateTransformations();
    pOverlay->setGameSession(m_pScene);

    // The field of floor 7 in the window's middle, through the projected plane.
    const QPoint centre = camera.getScaledViewMatrix().inverted().map(QPoint(240, 176));
    const TWorldMapCoordinate middle((centre.x() - 32 * 7) / 32, (centre.y() - 32 * 7) / 32, 7);
    const auto add = [this](const TWorldMapCoordinate& q, std::int64_t value, std::int64_t time) {
        m_pScene->effectStorage->addNumericalEffect(
            std::make_shared<effects::TNumericalEffect>(q, value, QColor(Qt::yellow), time));
    };
    add(middle, 1000000, 0);
    add(middle, 333333, 200);
    add(middle, -25, 400);
    add(middle, 7, 600);
    const auto texts = [](QQuickItem* pItem) {
        std::vector<QQuickItem*> result;
        for (QQuickItem* pChild : pItem->childItems()) {
            if (pChild->objectName() == QLatin1String("numericalEffectText"))
                result.push_back(pChild);
        }
        std::sort(result.begin(), result.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        return result;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pOverlay->updateNumericalEffects();
        const auto found = pOverlay->controllers().find(middle);
        return found != pOverlay->controllers().end() && found->second->item() != nullptr;
    }));
    QQuickItem* pItem = pOverlay->controllers().at(middle)->item();
    const std::vector<QQuickItem*> shown = texts(pItem);
    // Three numbers reach 48 pixels; the oldest is left out.
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0]->property("text").toString(), QStringLiteral("7"));
    EXPECT_EQ(shown[1]->property("text").toString(), QStringLiteral("-25"));
    EXPECT_EQ(shown[2]->property("text").toString(), QStringLiteral("333333"));
    EXPECT_LT(shown[0]->width() + shown[1]->width() + 4, 48);
    EXPECT_GE(shown[0]->width() + shown[1]->width() + shown[2]->width() + 6, 48);
    // The newest is centred on the anchor, the others follow at 2 pixels.
    EXPECT_NEAR(shown[0]->x(), -shown[0]->width() / 2, 0.5);
    EXPECT_NEAR(shown[1]->x(), shown[0]->x() + shown[0]->width() + 2, 0.5);
    const int e = 0;
    const QPoint anchor = camera.getScaledViewMatrix()
                              .map(QPointF(32 * middle.getX() - e + 16 + 32 * 7, 32 * middle.getY() - e + 8 + 32 * 7))
                              .toPoint();
    EXPECT_EQ(pItem->position(), QPointF(anchor));

    // Objects that lift what stands on a field lift its numbers too.
    const TWorldMapCoordinate lifted(100, 100, 7);
    test::TAppearanceTypeBuilder raised(appearances::EAppearanceKind::Object, 900);
    raised.flags().mutable_height()->set_elevation(8);
    m_pScene->m_Types.push_back(raised.build());
    const auto pLiftedField = m_pScene->worldMapStorage->getOrCreateField(lifted);
    ASSERT_NE(pLiftedField, nullptr);
    pLiftedField->insertAppearanceInstance(std::make_shared<appearances::TObjectAppearanceInstance>(
        m_pScene->m_Types.back(), appearances::TAnimationInfo{}));
    ASSERT_EQ(m_pScene->worldMapStorage->getElevationAt(lifted), 8);
    add(lifted, 5, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pOverlay->updateNumericalEffects();
        const auto found = pOverlay->controllers().find(lifted);
        return found != pOverlay->controllers().end() && found->second->item() != nullptr;
    }));
    const QPoint liftedAnchor =
        camera.getScaledViewMatrix().map(QPointF(32 * 100 - 8 + 16 + 32 * 7, 32 * 100 - 8 + 8 + 32 * 7)).toPoint();
    EXPECT_EQ(pOverlay->controllers().at(lifted)->item()->position(), QPointF(liftedAnchor));

    // A field at the window's right edge: its numbers stay inside.
    const TWorldMapCuboid area = m_pScene->worldMapViewport->getStandardVisibleArea();
    const TWorldMapCoordinate edge(area.highestTopLeftCoordinate.getX() + area.extent.getX() - 1,
                                   area.highestTopLeftCoordinate.getY() + 3, 7);
    add(edge, 123456789, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pOverlay->updateNumericalEffects();
        const auto found = pOverlay->controllers().find(edge);
        return found != pOverlay->controllers().end() && found->second->item() != nullptr;
    }));
    for (QQuickItem* pText : texts(pOverlay->controllers().at(edge)->item())) {
        const QRectF inOverlay = pText->mapRectToItem(pOverlay, QRectF(0, 0, pText->width(), pText->height()));
        EXPECT_GE(inOverlay.left(), 0);
        EXPECT_LE(inOverlay.right(), pOverlay->width() + 0.5);
    }

    // A field whose numbers are gone loses its item.
    m_pScene->effectStorage->update(5000);
    pOverlay->updateNumericalEffects();
    EXPECT_TRUE(pOverlay->controllers().empty());
}

// Numbers that fill exactly 48 pixels with their gaps leave no room for one
// more. Fully hinted, the widths are whole pixels, so the sum can be exact.
TEST_F(OverlayWindowTest, NumbersFillingExactly48PixelsAreTheLastShown)
{
    auto* pOverlay = m_pRoot->findChild<TNumericalEffectOverlayQuickItem*>(QStringLiteral("numericalEffectOverlay"));
    ASSERT_NE(pOverlay, nullptr);
    const QFont oldFont = QGuiApplication::font();
    QFont hinted = oldFont;
    hinted.setHintingPreference(QFont::PreferFullHinting);
    QGuiApplication::setFont(hinted);
    m_pScene->putGround();
    renderer::TWorldMapCamera& camera = *m_pScene->worldMapCamera;
    camera.setViewportSize(480, 352);
    camera.setSubfieldPosition(m_pScene->worldMapViewport->getVisibleTopLeftSubfieldCoordinate());
    camera.updateTransformations();
    pOverlay->setGameSession(m_pScene);
    const QPoint centre = camera.getScaledViewMatrix().inverted().map(QPoint(240, 176));
    std::int64_t time = 0;
    // The texts on a field once at least `atLeast` of them are laid out (one
    // layout places them all).
    const auto shownAt = [&](const TWorldMapCoordinate& q, const std::vector<std::int64_t>& oldestFirst,
                             std::size_t atLeast) {
        for (std::int64_t value : oldestFirst)
            m_pScene->effectStorage->addNumericalEffect(
                std::make_shared<effects::TNumericalEffect>(q, value, QColor(Qt::yellow), time += 200));
        std::vector<QQuickItem*> result;
        QTest::qWaitFor([&] {
            pOverlay->updateNumericalEffects();
            result.clear();
            const auto found = pOverlay->controllers().find(q);
            if (found == pOverlay->controllers().end() || found->second->item() == nullptr)
                return false;
            for (QQuickItem* pChild : found->second->item()->childItems()) {
                if (pChild->objectName() == QLatin1String("numericalEffectText") &&
                    !pChild->property("text").toString().isEmpty())
                    result.push_back(pChild);
            }
            return result.size() >= atLeast;
        });
        return result;
    };
    // The widths of a digit and of the minus sign.
    const TWorldMapCoordinate probe((centre.x() - 32 * 7) / 32 - 2, (centre.y() - 32 * 7) / 32, 7);
    const auto probed = shownAt(probe, {-8, 8}, 2);
    ASSERT_EQ(probed.size(), 2U);
    const double digit =
        probed[0]->property("text").toString() == "8" ? probed[0]->implicitWidth() : probed[1]->implicitWidth();
    const double minus = probed[0]->implicitWidth() + probed[1]->implicitWidth() - 2 * digit;
    // The newest numbers: `negatives` of them negative, `digits` digits in all.
    std::vector<std::int64_t> newest;
    for (int count = 1; count <= 4 && newest.empty(); ++count) {
        for (int negatives = 0; negatives <= count && newest.empty(); ++negatives) {
            for (int digits = count; digits <= 12 && newest.empty(); ++digits) {
                if (negatives * minus + digits * digit + 2 * count != 48)
                    continue;
                for (int i = 0; i < count; ++i) {
                    const int length = i == 0 ? digits - count + 1 : 1;
                    std::int64_t value = 0;
                    // Distinct values, so that none is taken for another.
                    for (int d = 0; d < length; ++d)
                        value = value * 10 + i + 1;
                    newest.push_back(i < negatives ? -value : value);
                }
            }
        }
    }
    if (newest.empty()) {
        QGuiApplication::setFont(oldFont);
        GTEST_SKIP() << "no numbers of this font fill exactly 48 pixels; digit " << digit << ", minus " << minus;
    }
    std::vector<std::int64_t> oldestFirst{7};
    oldestFirst.insert(oldestFirst.end(), newest.rbegin(), newest.rend());
    const TWorldMapCoordinate middle((centre.x() - 32 * 7) / 32, (centre.y() - 32 * 7) / 32, 7);
    const auto shown = shownAt(middle, oldestFirst, newest.size());
    double filled = 0;
    for (QQuickItem* pText : shown)
        filled += pText->implicitWidth() + 2;
    QGuiApplication::setFont(oldFont);
    EXPECT_EQ(shown.size(), newest.size()) << "the oldest, 7, is left out";
    EXPECT_EQ(filled, 48.0);
}

TEST(NumericalEffectRenderProvider, NumbersUnderGroundAboveAreHidden)
{
    test::TOverlayTestSession scene;
    const auto add = [&](const TWorldMapCoordinate& q, std::int64_t value) {
        scene.effectStorage->addNumericalEffect(
            std::make_shared<effects::TNumericalEffect>(q, value, QColor(Qt::white), 0));
    };
    const TWorldMapCuboid volume = scene.renderVolumeProvider->getRenderVolume();
    // On floor 6 over (100, 100, 7) lies (101, 101, 6); floor 5 over that is
    // (102, 102, 5).
    add({100, 100, 7}, 1);
    add({101, 101, 6}, 2);
    // A view whose highest floor is 5: ground there covers as well.
    const TWorldMapCuboid fromFloor5 = volume.wholeFloors(5, 3);
    ASSERT_EQ(fromFloor5.highestTopLeftCoordinate.getZ(), 5);
    const auto fields = [&](const TWorldMapCuboid& view = {}) {
        std::vector<TWorldMapCoordinate> result;
        for (const auto& entry :
             scene.numericalEffectRenderProvider->numericalEffectsInView(view.isValid() ? view : volume, 7))
            result.push_back(entry.m_Field);
        return result;
    };
    EXPECT_EQ(fields(), (std::vector<TWorldMapCoordinate>{{100, 100, 7}, {101, 101, 6}}));
    EXPECT_EQ(fields(fromFloor5), (std::vector<TWorldMapCoordinate>{{100, 100, 7}, {101, 101, 6}}));
    scene.putGroundAt({102, 102, 5});
    EXPECT_EQ(fields(), (std::vector<TWorldMapCoordinate>{{100, 100, 7}}));
    EXPECT_EQ(fields(fromFloor5), (std::vector<TWorldMapCoordinate>{{100, 100, 7}}));
    // The current floor always shows its numbers, ground above or not.
    scene.putGroundAt({101, 101, 6});
    EXPECT_EQ(fields(), (std::vector<TWorldMapCoordinate>{{100, 100, 7}}));
    const auto rows = scene.numericalEffectRenderProvider->numericalEffectsInView(volume, 7).front().m_Rows;
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].m_Text, QStringLiteral("1"));
}

TEST_F(OverlayWindowTest, TheLightMapItemShowsTheLightMapPixelForPixel)
{
    auto* pItem = m_pRoot->findChild<TLightmapPaintedItem*>(QStringLiteral("lightMap"));
    ASSERT_NE(pItem, nullptr);
    m_pScene->putGround();
    m_pScene->m_pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, true);
    m_pScene->m_pOptions->setFloatOption(config::EClientOption::lightAttenuationCloudsIndoor, 1.0f);
    m_pScene->m_pAmbient->setAmbientLight({200, QColor(180, 120, 60)});
    m_pScene->worldMapRenderProvider->updateFrame();
    const auto pLightMap = m_pScene->worldMapRenderProvider->lightMap();
    ASSERT_NE(pLightMap, nullptr);
    pItem->setGameSession(m_pScene);
    pItem->update();
    const QImage expected = pLightMap->toImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pItem->width() == expected.width(); }));
    QImage grabbed;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pItem->update();
        grabbed = m_Window.grabWindow();
        return grabbed.pixel(0, 0) == expected.pixel(0, 0);
    }));
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            EXPECT_EQ(QColor(grabbed.pixel(x, y)), QColor(expected.pixel(x, y))) << x << "," << y;
    // Without a session nothing is painted any more.
    pItem->setGameSession(nullptr);
}

} // namespace
} // namespace orvan::worldmap
