// The inventory and status panel's model: tactics sent only on a change,
// capacity, blessings and the game actions it answers.
#include "dialogtestfixture.h"

#include "charactersession.h"
#include "config/clientoptions.h"
#include "gamewindow/playerinventoryandstatuscontroller.h"
#include "input/creaturegameactions.h"
#include "input/gameaction.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QPointer>
#include <QQuickItem>
#include <QResource>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {

// Drives the inventory panel's controller through its request slots and game actions, and checks
// what it signals and what it publishes. This fixture attaches a session in a temporary folder and
// collects the published actions in m_Sent, so signals to the view and actions to the game can be
// counted apart. Player data reaches the panel when a test sets values and then emits
// playerDataChanged. The page fixture further down loads the QML item instead and follows the slot
// objects through deletion, garbage collection and frame updates.
class InventoryPanel : public ::testing::Test
{
protected:
    InventoryPanel()
    {
        // The connection is made before the session is attached, and the list is emptied after it,
        // so actions published by attaching a session don't count in the tests.
        QObject::connect(&m_Panel, &TPlayerInventoryAndStatusController::publishGameAction,
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Sent.push_back(pAction); });
        m_Panel.setGameSession(m_pSession);
        m_Sent.clear();
    }
    // (combat, chase, secure, pvp) of the last tactics sent.
    std::vector<int> lastTactics() const
    {
        // Needs at least one sent action, since back() on an empty vector is undefined. An action
        // of another type gives an empty vector, which fails a comparison with four numbers
        // instead of crashing.
        const auto* pTactics = dynamic_cast<const orvan::input::TGameActionSetTactics*>(m_Sent.back().get());
        if (!pTactics)
            return {};
        return {pTactics->getAttackMode(), pTactics->getChaseFlag(), pTactics->getSecureFlag(), pTactics->getPvPMode()};
    }

    // Declared before the session, which is built from its path, and so removed after the session
    // is destroyed.
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    TPlayerInventoryAndStatusController m_Panel{nullptr, nullptr};
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Sent;
};

TEST_F(InventoryPanel, TacticsAreSentOnlyWhenTheyChange)
{
    QSignalSpy combat(&m_Panel, &TPlayerInventoryAndStatusController::combatModeChanged);
    QSignalSpy secure(&m_Panel, &TPlayerInventoryAndStatusController::secureModeEnabledChanged);
    QSignalSpy pvp(&m_Panel, &TPlayerInventoryAndStatusController::pvpModeChanged);
    ASSERT_TRUE(m_Panel.combatBalanced());
    // Balanced is already set: the request is announced once to the view, but no action goes out.
    m_Panel.onCombatModeBalancedRequested();
    EXPECT_EQ(combat.count(), 1);
    EXPECT_TRUE(m_Sent.empty());
    m_Panel.onCombatModeOffensiveRequested();
    ASSERT_EQ(m_Sent.size(), 1u);
    // Offensive is attack mode 1; chase 1, secure 1 and PvP 0 are the values that stood before and
    // go along with it, as one action carries all four.
    EXPECT_EQ(lastTactics(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(m_pSession->m_pSidebarOptions->getSidebarPanelsOptions().tactics.combatMode, 1)
        << "remembered per character";

    // Secure mode was already on, as the third number above shows, so this too signals without
    // sending.
    m_Panel.onSecureModeEnabledRequested(true);
    EXPECT_EQ(secure.count(), 1);
    EXPECT_EQ(m_Sent.size(), 1u);
    // An unchanged PvP mode differs from the other two: it doesn't even signal.
    m_Panel.onPvPModeDoveRequested();
    EXPECT_EQ(pvp.count(), 0);
    m_Panel.onPvPModeRedFistRequested();
    EXPECT_EQ(lastTactics(), (std::vector<int>{1, 1, 1, 3}));

    // Toggling chase always sends.
    m_Panel.onToggleChaseMode();
    // Two toggles bring chase back to 1, yet both were sent. With offensive and red fist that
    // makes four, so the three unchanged requests added nothing.
    m_Panel.onToggleChaseMode();
    EXPECT_EQ(m_Sent.size(), 4u);
    EXPECT_EQ(lastTactics(), (std::vector<int>{1, 1, 1, 3}));

    // The same through game actions; values out of range are ignored.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetCombatMode>(7));
    // Combat mode 7 and PvP mode 4 leave the count at four, while 3 is accepted for both.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetPvPMode>(4));
    EXPECT_EQ(m_Sent.size(), 4u);
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetCombatMode>(3));
    m_Panel.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::ToggleSecureMode));
    // Combat mode 3 and the secure toggle, from 1 to 0, are the fifth and sixth action; chase and
    // PvP are carried over.
    EXPECT_EQ(lastTactics(), (std::vector<int>{3, 1, 0, 3}));

    // Without a session nothing is handled.
    m_Panel.setGameSession(nullptr);
    // Mode 1 would be a change from 3, so a count that stays at six shows that the missing session
    // stopped it.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetCombatMode>(1));
    EXPECT_EQ(m_Sent.size(), 6u);
}

TEST_F(InventoryPanel, CapacityBlessingsAndUnchangedRefreshes)
{
    QSignalSpy combat(&m_Panel, &TPlayerInventoryAndStatusController::combatModeChanged);
    QSignalSpy capacity(&m_Panel, &TPlayerInventoryAndStatusController::capacityChanged);
    auto& data = *m_pSession->m_pPlayerData;
    EXPECT_EQ(m_Panel.blessings(), "inventory_blessing_tooltip_empty");
    EXPECT_EQ(m_Panel.blessingButtonColor(), "grey");

    // Capacity is kept in hundredths: 12345 is shown as 123, the fraction cut off. A total of
    // 50000 above the base of 40000 counts as a boost.
    data.setFreeCapacity(12345);
    data.setTotalCapacity(50000);
    data.setBaseCapacity(40000);
    data.setBlessings({1, 4});
    data.setBlessingCompletion(1);
    // Three capacity setters and one emit give a single capacityChanged.
    emit data.playerDataChanged();
    EXPECT_EQ(m_Panel.capacity(), 123);
    EXPECT_TRUE(m_Panel.hasCapacityBoost());
    EXPECT_FALSE(m_Panel.hasZeroCapacity());
    EXPECT_TRUE(m_Panel.adventurersBlessing());
    EXPECT_EQ(m_Panel.blessingButtonColor(), "gold");
    EXPECT_EQ(capacity.count(), 1);
    // An unchanged refresh still announces the tactics.
    const int before = combat.count();
    // The same data again: capacity compares with what it showed and keeps quiet, but
    // combatModeChanged goes up by one.
    emit data.playerDataChanged();
    EXPECT_EQ(capacity.count(), 1);
    EXPECT_EQ(combat.count(), before + 1);

    data.setFreeCapacity(0);
    emit data.playerDataChanged();
    EXPECT_TRUE(m_Panel.hasZeroCapacity());
}

TEST_F(InventoryPanel, CapacityWarningsAndHungerIcons)
{
    QSignalSpy warnings(&m_Panel, &TPlayerInventoryAndStatusController::showCapacityWarning);
    const auto warning = std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::ShowCapacityWarning);
    m_Panel.handleGameAction(warning);
    EXPECT_EQ(warnings.count(), 1);
    // The test emits no refresh between this setter and the next action, so the flag has to be
    // looked up when the action is handled.
    m_pSession->m_pPlayerData->setReachedMain(true);
    m_Panel.handleGameAction(warning);
    EXPECT_EQ(warnings.count(), 1);

    // Food time 0 is hunger: one icon, replaced when the states change.
    ASSERT_EQ(m_Panel.playerStates().size(), 1);
    // Sixty seconds of food end the hunger, and the two states give the two icons expected below.
    m_pSession->m_pPlayerData->setPlayerStates({0, 14});
    m_pSession->m_pPlayerData->setFoodTime(std::chrono::seconds(60));
    emit m_pSession->m_pPlayerData->playerDataChanged();
    EXPECT_EQ(m_Panel.playerStates().size(), 2);
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The inventory page itself: its slot objects outlive the item and QML's
// collector, since the panels manager refreshes them every frame.
class InventoryPage : public TDialogTest
{
protected:
    // Registered once for the suite, so the slot pictures can be found while its pages load.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)); }
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pPanel = std::make_unique<TPlayerInventoryAndStatusController>(m_pOptions, nullptr);
        m_pPanel->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
            QUrl(TPlayerInventoryAndStatusController::panelUrl), m_pEngine.get(), root(), nullptr));
    }
    // The controller goes while the fixture's engine and root item still stand.
    void TearDown() override
    {
        m_pPanel.reset();
        TDialogTest::TearDown();
    }

    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pPanel;
};

TEST_F(InventoryPage, SlotObjectsOutliveTheItemAndTheCollector)
{
    ASSERT_EQ(m_pPanel->slotModel().size(), 12);
    const QVariant model = m_pPanel->panelQuickItem()->property("inventoryContainerSlotsModel");
    EXPECT_EQ(model.toList().size(), 12);
    EXPECT_EQ(m_pPanel->slotModel()[1]->property("backgroundImage").toString(), "/images/inventory-head.png");
    // Slot 0 has no name of its own, so its picture path ends in a bare hyphen.
    EXPECT_EQ(m_pPanel->slotModel()[0]->property("backgroundImage").toString(), "/images/inventory-.png");

    // A QPointer turns null when its object is destroyed, so a deleted slot is noticed without
    // touching freed memory.
    std::vector<QPointer<QObject>> slotPointers;
    for (QObject* pSlot : m_pPanel->slotModel())
        slotPointers.emplace_back(pSlot);
    // The item goes (its sidebar closed); QML collects what it holds.
    delete m_pPanel->panelQuickItem();
    m_pEngine->collectGarbage();
    // The collector may hand an object to deleteLater instead of deleting it at once. Without a
    // running event loop such deletions would stay queued, and the check below would pass too
    // early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& pSlot : slotPointers)
        ASSERT_FALSE(pSlot.isNull());
    // Frames keep coming; every object is still there to take them.
    for (qint64 frame = 0; frame < 3; ++frame)
        m_pPanel->updateWithTimestamp(1000 + frame * 16);
    // Updates at 1000, 1016 and 1032 left all twelve slots in the model.
    EXPECT_EQ(m_pPanel->slotModel().size(), 12);

    // Releasing the item releases the slot objects after it.
    m_pPanel->releasePanelQuickItem();
    EXPECT_TRUE(m_pPanel->slotModel().isEmpty());
    // An update with no slots left has to be harmless; reaching the end of the test is the check.
    m_pPanel->updateWithTimestamp(2000);
}

} // namespace orvan::gamewindow::test
