// The container windows in the sidebar layout: the widgets manager stores
// them with the other widgets, puts them back into their sidebars when it
// restores a layout, and places the windows the login opened once the
// character's settings are in. The manager's actions reach it and the
// container windows as the client's router hands them on. Over the same
// session a battle list's row attacks on a click and takes a picked target.
#include "dialogtestfixture.h"
#include "gamesession/testsession.h"
#include "sidebarwidgetsscenetest.h"

#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "containerui/containercontroller.h"
#include "containerui/containerstoragecontroller.h"
#include "containerui/depotsearchwidgetcontroller.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/sidebarmanager.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/eventfiltermanager.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "shared/clock/clockservice.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/battlelistcontrollerstorage.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "support/generatedappearances.h"
#include "worldmap/worldmapviewport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using W = config::EWidgetType;

class SidebarContainers : public TSidebarWidgetsSceneTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        loadSidebarWidgets();
        // The client's router: every published action reaches both.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
                         [this](const std::shared_ptr<input::IGameAction>& pAction) {
                             m_pWidgets->handleGameAction(pAction);
                             m_pContainers->handleGameAction(pAction);
                         });
        ASSERT_TRUE(resizeWindow(1200, 700));
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(orvan::test::makeMetaInfo());
        m_pContainers->setGameSession(m_pSession);
        m_pWidgets->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        dropSidebarWidgets();
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    config::TSidebarOptions& options() const
    {
        return *m_pSession->getCharacterConfigurationManager()->sidebarOptions();
    }
    void loadSettings() const { m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(0); }
    void open(container::TContainerID id) const
    {
        container::TContainer::TFields fields;
        fields.m_ContainerId = id;
        fields.m_Name = QStringLiteral("bag");
        fields.m_NumberOfSlots = 4;
        m_pSession->getContainerStorage()->addContainer(std::make_shared<container::TContainer>(fields));
    }
    TSidebarID sidebarOf(container::TContainerID id) const
    {
        return m_pContainers->containerControllers().at(id)->parentSidebarId();
    }
    bool allPlaced() const
    {
        for (const auto& entry : m_pContainers->containerControllers()) {
            if (!m_pSidebars->isValidSidebarId(entry.second->parentSidebarId()))
                return false;
        }
        return true;
    }
    // One list per sidebar of (kind, instance).
    static config::TSidebarWidgetsManagerOptions layoutOf(const QList<QList<std::pair<W, int>>>& sidebars, int left)
    {
        config::TSidebarWidgetsManagerOptions layout;
        for (const auto& widgets : sidebars) {
            QList<config::TSidebarWidgetEntry> entries;
            for (const auto& [kind, instance] : widgets)
                entries.append({kind, instance});
            layout.sidebars.append(entries);
        }
        layout.leftSidebarCount = left;
        return layout;
    }

    orvan::test::TSessionServices m_Services;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
};

TEST_F(SidebarContainers, theLayoutPutsItsWindowsBackAndQueuesTheOthers)
{
    // The login's windows wait for the layout.
    open(0);
    open(1);
    open(2);
    EXPECT_FALSE(m_pContainers->isLoginRampUpFinished());
    EXPECT_EQ(sidebarOf(0), noSidebarID);
    // The character's settings are in; no file, so the default layout.
    loadSettings();

    options().setSidebarWidgetsManagerOptions(
        layoutOf({{{W::BattleList, 254}, {W::Container, 1}}, {{W::Container, 0}}}, 0));
    EXPECT_FALSE(m_pWidgets->isRestoring());
    EXPECT_TRUE(m_pContainers->isLoginRampUpFinished());
    EXPECT_EQ(sidebarOf(1), 0);
    EXPECT_EQ(sidebarOf(0), 1);
    // The window the layout does not name is queued.
    EXPECT_EQ(sidebarOf(2), noSidebarID);
    ASSERT_TRUE(QTest::qWaitFor([&] { return allPlaced(); }));

    // The sidebars report the placements and the layout is stored as it is:
    // the windows in their sidebars, top to bottom.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto& stored = options().getSidebarWidgetsManagerOptions();
        return stored.sidebars.size() == 2 && stored.sidebars[0].size() + stored.sidebars[1].size() == 4 &&
               stored.sidebars[0].value(1) == config::TSidebarWidgetEntry{W::Container, 1};
    }));
    const auto layout = m_pWidgets->currentLayout();
    EXPECT_EQ(layout.sidebars[1].value(0), (config::TSidebarWidgetEntry{W::Container, 0}));

    // A restore takes the windows out first: one the new layout names moves
    // to its sidebar, the others are queued and placed again.
    options().setSidebarWidgetsManagerOptions(layoutOf({{{W::Container, 2}}, {{W::BattleList, 254}}}, 0));
    EXPECT_EQ(sidebarOf(2), 0);
    EXPECT_EQ(sidebarOf(0), noSidebarID);
    EXPECT_GE(m_pContainers->queuedForDisplay(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return allPlaced(); }));
}

TEST_F(SidebarContainers, aLayoutEqualToTheSidebarsStillPlacesTheLoginsWindows)
{
    // The character's layout is one empty sidebar, just what a new session
    // shows: the restore has nothing to rebuild.
    options().setSidebarWidgetsManagerOptions(layoutOf({{}}, 0));
    open(3);
    EXPECT_EQ(sidebarOf(3), noSidebarID);
    EXPECT_FALSE(m_pContainers->isLoginRampUpFinished());

    loadSettings();
    EXPECT_TRUE(m_pContainers->isLoginRampUpFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return allPlaced(); }));
    EXPECT_EQ(sidebarOf(3), 0);
    // Windows that come later are placed as they come.
    open(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return allPlaced(); }));
}

TEST_F(SidebarContainers, aClosedContainerLeavesTheStoredLayout)
{
    loadSettings();
    options().setSidebarWidgetsManagerOptions(layoutOf({{{W::Container, 5}}}, 0));
    open(5);
    ASSERT_EQ(sidebarOf(5), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return options().getSidebarWidgetsManagerOptions() == layoutOf({{{W::Container, 5}}}, 0);
    }));
    m_pSession->getContainerStorage()->removeContainer(5);
    EXPECT_EQ(options().getSidebarWidgetsManagerOptions(), layoutOf({{}}, 0));

    // A session change leaves the character's layout as it was.
    m_pContainers->setGameSession(nullptr);
    m_pWidgets->setGameSession(nullptr);
    EXPECT_EQ(options().getSidebarWidgetsManagerOptions(), layoutOf({{}}, 0));
}

TEST_F(SidebarContainers, aContainerThatIsNotOpenGetsAWindowOnlyDuringTheLogin)
{
    // During the login a stored window waits for its container; the end of
    // the ramp-up drops the one whose container never came.
    options().setSidebarWidgetsManagerOptions(layoutOf({{{W::Container, 6}, {W::Container, 7}}}, 0));
    open(6);
    EXPECT_EQ(sidebarOf(6), 0);
    EXPECT_EQ(m_pContainers->containerControllers().count(7), 1u);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pSession.get(), "onMessageAtEndOfLoginRampUpReceived"));
    ASSERT_TRUE(m_pSession->isLoginRampUpFinished());
    EXPECT_EQ(m_pContainers->containerControllers().count(7), 0u);

    // Later a layout or an action naming a closed container makes no empty
    // window; the open one still moves.
    options().setSidebarWidgetsManagerOptions(layoutOf({{{W::Container, 9}}, {{W::Container, 6}}}, 0));
    m_pContainers->handleGameAction(std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(255, 10));
    EXPECT_EQ(m_pContainers->containerControllers().size(), 1u);
    EXPECT_EQ(sidebarOf(6), 1);
}

TEST_F(SidebarContainers, theDepotSearchTakesTheFocusAndItsGridsFollowTheFrames)
{
    const std::uint16_t expiring = orvan::test::TGeneratedAppearances::instance().role(QStringLiteral("expire")).second;
    m_pOptions->setBoolOption(config::showExpireInContainers, true);
    // Opened, its search field takes the keys from the hotkeys.
    QSignalSpy taken(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus);
    QSignalSpy released(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus);
    emit m_pSession->getContainerProtocolMessageHandler()->requestOpenDepotSearchWidget();
    TDepotSearchWidgetController* pSearch = m_pWidgets->depotSearch();
    ASSERT_TRUE(pSearch);
    EXPECT_TRUE(m_pSidebars->isValidSidebarId(pSearch->parentSidebarId()));
    EXPECT_EQ(taken.count(), 1);
    EXPECT_TRUE(m_pShortcutSource->dialogHasFocus());

    // A search result shows the depot grid and gives the keys back; the
    // frames count its expiring piece down, and its text changes only while
    // the client options show it.
    const auto pPiece = m_Services.m_pFactory->createExpireObject(expiring, std::chrono::minutes(90), false, false,
                                                                  appearances::TAnimationInfo{0});
    m_pSession->getDepotSearchDetailListStorage()->setDetailList(expiring, {}, {pPiece}, 1, {}, 0, {});
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(m_pShortcutSource->dialogHasFocus());
    QSignalSpy changed(&pSearch->depotList(), &QAbstractItemModel::dataChanged);
    m_pWidgets->updateWithTimestamp(5000);
    EXPECT_EQ(changed.count(), 1);
    m_pOptions->setBoolOption(config::showExpireInContainers, false);
    m_pWidgets->updateWithTimestamp(10000);
    EXPECT_EQ(changed.count(), 1);

    emit m_pSession->getContainerProtocolMessageHandler()->requestCloseDepotSearchWidget();
    EXPECT_FALSE(m_pWidgets->depotSearch());
    m_pWidgets->updateWithTimestamp(15000);
}

TEST_F(SidebarContainers, aBattleListRowAttacksOnAClickAndTakesAPickedTarget)
{
    const auto pCreatures = m_pSession->getCreatureStorage();
    const auto place = [&](std::uint32_t id, std::uint8_t type, qint32 x) {
        auto pCreature = pCreatures->createCreature(id);
        pCreature->setPosition(x, 100, 7);
        pCreature->setHealthPercent(100);
        pCreature->setType(type);
        pCreature->setName(QStringLiteral("c%1").arg(id));
        pCreature->setOnMap();
    };
    place(1, creatures::CREATURE_TYPE_PLAYER, 100);
    pCreatures->setPlayerId(1);
    place(20, creatures::CREATURE_TYPE_MONSTER, 102);
    m_pSession->getWorldMapViewport()->setCenterCoordinate(worldmap::TWorldMapCoordinate(100, 100, 7));
    // Without a stored primary record the list opens as a secondary one.
    const auto pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
    pPremium->setPremiumTime(true, 0);
    m_pWidgets->setPremiumTimeStorage(pPremium);
    // The character's settings are in: the default layout, the primary list.
    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(0);
    ASSERT_EQ(m_pWidgets->battleListStorage().battleLists().size(), 1u);
    QQuickItem* pList = m_pWidgets->battleListStorage().battleLists().begin()->second->widgetQuickItem();
    QQuickItem* pRows = findItem(pList, QStringLiteral("battleListRows"));
    ASSERT_TRUE(pRows);
    m_pWidgets->updateWithTimestamp(0);
    // The row's delegate is made at the view's next layout.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* pRow = nullptr;
        QMetaObject::invokeMethod(pRows, "forceLayout");
        QMetaObject::invokeMethod(pRows, "itemAt", Q_RETURN_ARG(QQuickItem*, pRow), Q_ARG(qreal, 10), Q_ARG(qreal, 10));
        return pRow && pRow->property("creatureId").toUInt() == 20 && pRows->height() > 22;
    }));

    QSignalSpy published(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    const auto lastOfType = [&](int type) -> std::shared_ptr<input::IGameAction> {
        for (auto it = published.crbegin(); it != published.crend(); ++it) {
            const auto pAction = it->front().value<std::shared_ptr<input::IGameAction>>();
            if (pAction && pAction->type() == type)
                return pAction;
        }
        return nullptr;
    };
    // A pick on the row names its creature; one below the rows names none.
    auto* pPick = qobject_cast<qmlcomponents::TTargetSelectionQuickItem*>(findItem(pList, "battleListTargetSelection"));
    ASSERT_TRUE(pPick);
    emit pPick->targetSelected(10, static_cast<int>(pRows->height()) - 2);
    EXPECT_FALSE(lastOfType(78));
    emit pPick->targetSelected(10, 10);
    const auto pTarget = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(lastOfType(78));
    ASSERT_TRUE(pTarget);
    const auto pCreature = std::dynamic_pointer_cast<input::TObjectCreatureGameActionContext>(pTarget->getObject());
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->creatureId(), 20u);

    // A left click on the row attacks it.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, pRows->mapToScene(QPointF(30, 10)).toPoint());
    const auto pAttack = std::dynamic_pointer_cast<input::TGameActionCreature>(lastOfType(33));
    ASSERT_TRUE(pAttack);
    EXPECT_EQ(pAttack->getCreatureId(), 20u);
}

} // namespace
} // namespace orvan::gamewindow::test
