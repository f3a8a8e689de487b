// The inventory and status panel's model: tactics sent only on a change and
// remembered per character with the minimised inventory, capacity,
// blessings and the game actions it answers.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "sidebarscenetest.h"

#include "charactersession.h"
#include "config/clientoptions.h"
#include "creatures/creaturestorage.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "input/creaturegameactions.h"
#include "input/gameaction.h"
#include "input/objectgameactions.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"

#include <QPointer>
#include <QQuickItem>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {

// Checks the inventory and status panel at three depths: the bare model over a character session,
// the page built from QML, and the panel inside the panels manager with full sessions and mouse
// events. A test drives the panel through a request method, a game action, a player data signal or
// its item, then reads the panel's state and the game actions collected from publishGameAction.
// InventoryWithEquipment builds on InventoryInSession, whose SetUp calls the virtual
// sidebarManager() to decide where the panel is placed. The fixtures with a window release the
// panel before the base fixture is torn down.
class InventoryPanel : public ::testing::Test
{
protected:
    // The connection comes before the session, so nothing published while the session is being set
    // can slip past the recorder.
    InventoryPanel()
    {
        QObject::connect(&m_Panel, &TPlayerInventoryAndStatusController::publishGameAction,
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Sent.push_back(pAction); });
        m_Panel.setGameSession(m_pSession);
        // Whatever setting the session published is dropped here, so the counts in the tests start
        // at zero.
        m_Sent.clear();
    }
    // (combat, chase, secure, pvp) of the last tactics sent.
    std::vector<int> lastTactics() const
    {
        // Needs at least one sent action, since back() on an empty vector is undefined. An action
        // of another kind gives an empty vector, which fails a comparison instead of dereferencing
        // null.
        const auto* pTactics = dynamic_cast<const orvan::input::TGameActionSetTactics*>(m_Sent.back().get());
        if (!pTactics)
            return {};
        // The order is fixed and the tests index into it: {1, 1, 1, 3} is combat mode 1, chase on,
        // secure on, pvp mode 3.
        return {pTactics->getAttackMode(), pTactics->getChaseFlag(), pTactics->getSecureFlag(), pTactics->getPvPMode()};
    }

    // Declared first, so the directory exists before the session is given its path and is removed
    // only after the fixture's panel and session members are gone.
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    TPlayerInventoryAndStatusController m_Panel{nullptr, nullptr};
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Sent;
};

// Change signals and sent actions are counted separately because they do not go together: a
// request for the mode already in force can be announced without being sent.
TEST_F(InventoryPanel, TacticsAreSentOnlyWhenTheyChange)
{
    QSignalSpy combat(&m_Panel, &TPlayerInventoryAndStatusController::combatModeChanged);
    QSignalSpy secure(&m_Panel, &TPlayerInventoryAndStatusController::secureModeEnabledChanged);
    QSignalSpy pvp(&m_Panel, &TPlayerInventoryAndStatusController::pvpModeChanged);
    ASSERT_TRUE(m_Panel.combatBalanced());
    m_Panel.onCombatModeBalancedRequested();
    // Balanced is already the mode, so the request only announces it once. Nothing may reach
    // m_Sent.
    EXPECT_EQ(combat.count(), 1);
    EXPECT_TRUE(m_Sent.empty());
    m_Panel.onCombatModeOffensiveRequested();
    ASSERT_EQ(m_Sent.size(), 1u);
    // Only the first value differs from the starting state: chase and secure were on and the pvp
    // mode was 0, and the action carries all four values, not just the changed one.
    EXPECT_EQ(lastTactics(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(m_pSession->m_pSidebarOptions->getSidebarPanelsOptions().tactics.combatMode, 1)
        << "remembered per character";

    m_Panel.onSecureModeEnabledRequested(true);
    // Secure mode was already on. As with the combat mode, the signal fires but the count of sent
    // actions stays at 1.
    EXPECT_EQ(secure.count(), 1);
    EXPECT_EQ(m_Sent.size(), 1u);
    m_Panel.onPvPModeDoveRequested();
    // Unlike the combat and secure requests, asking for the pvp mode already in force does not
    // even emit its signal.
    EXPECT_EQ(pvp.count(), 0);
    m_Panel.onPvPModeRedFistRequested();
    EXPECT_EQ(lastTactics(), (std::vector<int>{1, 1, 1, 3}));

    // Toggling chase always sends.
    m_Panel.onToggleChaseMode();
    m_Panel.onToggleChaseMode();
    // One action for offensive, one for the red fist and two for the toggles make four. The second
    // toggle restores the old chase value and is sent all the same.
    EXPECT_EQ(m_Sent.size(), 4u);
    EXPECT_EQ(lastTactics(), (std::vector<int>{1, 1, 1, 3}));

    // The same through game actions; values out of range are ignored.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetCombatMode>(7));
    // The buttons use combat modes 1 to 3 and pvp modes 0 to 3, so 4 is the first pvp value past
    // the end, as 7 lies beyond the combat modes.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetPvPMode>(4));
    EXPECT_EQ(m_Sent.size(), 4u);
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetCombatMode>(3));
    m_Panel.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::ToggleSecureMode));
    // Two actions went out, first combat mode 3 and then the toggle that turned secure from 1 to
    // 0. The last one shows both changes because each carries the whole set.
    EXPECT_EQ(lastTactics(), (std::vector<int>{3, 1, 0, 3}));
    // Setting a mode takes the value the action carries; the same value
    // again sends nothing.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetChaseMode>(false));
    EXPECT_EQ(lastTactics(), (std::vector<int>{3, 0, 0, 3}));
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetSecureMode>(true));
    EXPECT_EQ(lastTactics(), (std::vector<int>{3, 0, 1, 3}));
    // Taken after the real changes, so the next two actions, which repeat chase off and secure on,
    // must leave exactly this count.
    const std::size_t sent = m_Sent.size();
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetChaseMode>(false));
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetSecureMode>(true));
    EXPECT_EQ(m_Sent.size(), sent);
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetChaseMode>(true));
    EXPECT_EQ(lastTactics(), (std::vector<int>{3, 1, 1, 3}));

    // Without a session nothing is handled.
    m_Panel.setGameSession(nullptr);
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionSetCombatMode>(1));
    // The one extra action is the chase change made before the session was dropped. Combat mode 1
    // differs from the current 3, so with a session it would have been sent as a second one.
    EXPECT_EQ(m_Sent.size(), sent + 1);
}

// The combat and chase modes the player picks and the minimised inventory
// are remembered per character: each lands in the panels record by value,
// the record's other fields kept, reaches the character's files, and a panel
// at the next login starts with them.
TEST_F(InventoryPanel, TacticsAndTheMinimisedInventoryAreSavedAndReadBackAtTheNextLogin)
{
    constexpr quint32 characterId = 7;
    // The character's configuration is loaded before any option is touched, so the changes below
    // belong to character 7 and are what the later save writes.
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
    const auto pOptions = m_pSession->m_pSidebarOptions;
    config::TSidebarPanelsOptions panels = pOptions->getSidebarPanelsOptions();
    // These two fields are not the panel's own. They get values before the panel acts, so a panel
    // that wrote a fresh record instead of changing its fields in the current one would lose them.
    panels.minimapZoomLevel = 1.5f;
    panels.controlButtonsVisible = false;
    pOptions->setSidebarPanelsOptions(panels);
    // Reads the record again on every call. The variable panels is a copy and would not show what
    // the panel writes later.
    const auto stored = [&] { return pOptions->getSidebarPanelsOptions(); };
    // The toggle below is expected to switch the chase off, which holds only if it starts on.
    ASSERT_TRUE(stored().tactics.chaseModeEnabled);

    m_Panel.onCombatModeDefensiveRequested();
    EXPECT_EQ(stored().tactics.combatMode, 3);
    EXPECT_TRUE(stored().tactics.chaseModeEnabled);
    m_Panel.onToggleChaseMode();
    EXPECT_FALSE(stored().tactics.chaseModeEnabled);
    EXPECT_EQ(stored().tactics.combatMode, 3);
    EXPECT_FALSE(stored().minimizeInventory);
    // setProperty returns true only for a property the class declares. For an unknown name it
    // would add a dynamic property and return false, so the assertion catches a renamed property.
    ASSERT_TRUE(m_Panel.setProperty("inventoryMinimized", true));
    EXPECT_TRUE(stored().minimizeInventory);
    // From here on the earlier choices and the two foreign fields are read again, to show that the
    // last write kept them all.
    EXPECT_EQ(stored().tactics.combatMode, 3);
    EXPECT_FALSE(stored().tactics.chaseModeEnabled);
    EXPECT_FLOAT_EQ(stored().minimapZoomLevel, 1.5f);
    EXPECT_FALSE(stored().controlButtonsVisible);

    // Writes below the temporary directory. The second session is built on the same path, so the
    // files are the only link between the two logins.
    m_pSession->characterConfigurationManager->saveConfiguration();
    // As at a login: the panel has the session before the character's files
    // are read.
    auto pNext = std::make_shared<TCharacterSession>(m_Base.path());
    TPlayerInventoryAndStatusController next{nullptr, nullptr};
    next.setGameSession(pNext);
    pNext->characterConfigurationManager->loadConfigurationForCharacter(characterId);
    // The record is checked apart from the panel: first that the files were read back, then that
    // the panel, which already had the session, took the values over.
    const config::TSidebarPanelsOptions read = pNext->m_pSidebarOptions->getSidebarPanelsOptions();
    EXPECT_EQ(read.tactics.combatMode, 3);
    EXPECT_FALSE(read.tactics.chaseModeEnabled);
    EXPECT_TRUE(read.minimizeInventory);
    EXPECT_TRUE(next.combatDefensive());
    // The modes exclude each other: defensive must replace the balanced mode a new panel starts
    // with, not join it.
    EXPECT_FALSE(next.combatBalanced());
    EXPECT_FALSE(next.chaseEnabled());
    EXPECT_TRUE(next.inventoryMinimized());
    // Detaches the panel while both it and the second session still exist.
    next.setGameSession(nullptr);
}

// Each row holds the request method to call and the (combat, pvp) pair expected afterwards. The
// rows depend on their order, because the panel keeps its state and a mode already in force sends
// nothing: with balanced first, the first row would send no action.
TEST_F(InventoryPanel, EachTacticsButtonSendsItsMode)
{
    using TPanel = TPlayerInventoryAndStatusController;
    // Each button from a different mode: combat mode first, then pvp mode.
    const std::vector<std::pair<void (TPanel::*)(), std::pair<int, int>>> rows{
        {&TPanel::onCombatModeOffensiveRequested, {1, 0}}, {&TPanel::onCombatModeBalancedRequested, {2, 0}},
        {&TPanel::onCombatModeDefensiveRequested, {3, 0}}, {&TPanel::onPvPModeWhiteHandRequested, {3, 1}},
        {&TPanel::onPvPModeYellowHandRequested, {3, 2}},   {&TPanel::onPvPModeRedFistRequested, {3, 3}},
        {&TPanel::onPvPModeDoveRequested, {3, 0}},
    };
    // After row n exactly n + 1 actions must have been sent, so a button that sends nothing or
    // sends twice is caught at its own row.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        (m_Panel.*rows[row].first)();
        ASSERT_EQ(m_Sent.size(), row + 1);
        const auto tactics = lastTactics();
        // lastTactics() returns an empty vector when the last action is of another kind, so the
        // size is checked before elements 0 and 3 are read.
        ASSERT_EQ(tactics.size(), 4u);
        EXPECT_EQ(std::make_pair(tactics[0], tactics[3]), rows[row].second);
    }
}

// Uses a panel of its own, because the automatic chase is read from the client options and the
// fixture's panel was built without any.
TEST_F(InventoryPanel, WalkingWhileAttackingEndsTheChaseUnlessAutoChaseIsOn)
{
    auto pCreatures = std::make_shared<orvan::creatures::TCreatureStorage>();
    pCreatures->createCreature(5);
    // The storage is in place before this panel receives the session, so the panel works with it
    // from the start.
    m_pSession->creatureStorage = pCreatures;
    auto pOptions = std::make_shared<orvan::config::TClientOptions>();
    TPlayerInventoryAndStatusController panel(pOptions, nullptr);
    std::vector<std::shared_ptr<orvan::input::IGameAction>> sent;
    QObject::connect(&panel, &TPlayerInventoryAndStatusController::publishGameAction,
                     [&](std::shared_ptr<orvan::input::IGameAction> pAction) { sent.push_back(pAction); });
    panel.setGameSession(m_pSession);
    const auto walk = std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::PlayerStartedWalking);
    const struct
    {
        bool autoChase;
        // Id of the attacked creature. 5 is the one created above and 0 stands for no target.
        std::uint32_t target;
        bool chaseAfter;
    } cases[] = {
        {true, 5, true},   // the option keeps the chase
        {false, 0, true},  // nothing attacked: nothing to give up
        {false, 5, false}, // the player walks away from the target
    };
    for (const auto& c : cases) {
        // The panel is shared by all cases, so the chase is switched on again for each. The list
        // is cleared after that, so that only what the walk itself sends is counted.
        panel.onChaseModeChangeRequested(true);
        sent.clear();
        pOptions->setBoolOption(orvan::config::EClientOption::autoChaseEnabled, c.autoChase);
        pCreatures->setAttackTarget(c.target);
        // Checks the setup: if the storage had not taken the target, the last case would fail for
        // a reason that has nothing to do with the chase.
        ASSERT_EQ(pCreatures->attackTargetId(), c.target);
        panel.handleGameAction(walk);
        EXPECT_EQ(panel.chaseEnabled(), c.chaseAfter) << c.autoChase << " " << c.target;
        // Giving up the chase is a change of tactics and sends one action. When the chase stays,
        // nothing may go out.
        EXPECT_EQ(sent.size(), c.chaseAfter ? 0u : 1u) << c.autoChase << " " << c.target;
    }
}

// The values are all set first and one playerDataChanged emitted by hand then makes the panel read
// them, so each emit stands for one refresh.
TEST_F(InventoryPanel, CapacityBlessingsAndUnchangedRefreshes)
{
    QSignalSpy combat(&m_Panel, &TPlayerInventoryAndStatusController::combatModeChanged);
    QSignalSpy capacity(&m_Panel, &TPlayerInventoryAndStatusController::capacityChanged);
    auto& data = *m_pSession->playerData;
    EXPECT_EQ(m_Panel.blessings(), "inventory_blessing_tooltip_empty");
    EXPECT_EQ(m_Panel.blessingButtonColor(), "grey");

    data.setFreeCapacity(12345);
    data.setTotalCapacity(50000);
    data.setBaseCapacity(40000);
    data.setBlessings({1, 4});
    data.setBlessingCompletion(1);
    emit data.playerDataChanged();
    // The panel shows a hundredth of the stored figure in whole units: 12345 becomes 123.
    EXPECT_EQ(m_Panel.capacity(), 123);
    // The total of 50000 lies above the base of 40000, and that difference counts as a boost.
    EXPECT_TRUE(m_Panel.hasCapacityBoost());
    EXPECT_FALSE(m_Panel.hasZeroCapacity());
    EXPECT_TRUE(m_Panel.adventurersBlessing());
    EXPECT_EQ(m_Panel.blessingButtonColor(), "gold");
    // Free, total and base capacity changed together, yet one refresh announces the capacity once.
    EXPECT_EQ(capacity.count(), 1);
    // An unchanged refresh still announces the tactics.
    const int before = combat.count();
    emit data.playerDataChanged();
    EXPECT_EQ(capacity.count(), 1);
    // The count is compared with its value just before the emit, because the first refresh may
    // already have announced the combat mode.
    EXPECT_EQ(combat.count(), before + 1);

    data.setFreeCapacity(0);
    emit data.playerDataChanged();
    EXPECT_TRUE(m_Panel.hasZeroCapacity());
}

// Covers two independent things: the warning action, which depends on what the player data says at
// that moment, and the state icons, which are rebuilt by a refresh.
TEST_F(InventoryPanel, CapacityWarningsAndHungerIcons)
{
    QSignalSpy warnings(&m_Panel, &TPlayerInventoryAndStatusController::showCapacityWarning);
    const auto warning = std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::ShowCapacityWarning);
    m_Panel.handleGameAction(warning);
    EXPECT_EQ(warnings.count(), 1);
    // Once this flag is set the same action no longer raises the signal, so the count stays at 1.
    m_pSession->playerData->setReachedMain(true);
    m_Panel.handleGameAction(warning);
    EXPECT_EQ(warnings.count(), 1);

    // Food time 0 is hunger: one icon, replaced when the states change.
    ASSERT_EQ(m_Panel.playerStates().size(), 1);
    m_pSession->playerData->setPlayerStates({0, 14});
    // With 60 seconds of food the hunger icon goes, so the two icons counted below belong to
    // states 0 and 14.
    m_pSession->playerData->setFoodTime(std::chrono::seconds(60));
    emit m_pSession->playerData->playerDataChanged();
    EXPECT_EQ(m_Panel.playerStates().size(), 2);
}

TEST_F(InventoryPanel, TheRestingAreaStateFollowsTheServer)
{
    // The session's reward handler reports the resting area; a new session
    // starts outside it.
    auto pHandler = std::make_shared<dailyreward::TDailyRewardProtocolMessageHandler>(
        std::make_shared<dailyreward::TDailyRewardStorage>(), nullptr, nullptr);
    m_pSession->dailyRewardProtocolMessageHandler = pHandler;
    // The fixture's constructor already set this session, but before the handler was put into it.
    // Setting the same session again makes the panel connect to the new handler, so setGameSession
    // must not return early for a session it already has.
    m_Panel.setGameSession(m_pSession);
    // The count is taken relative to what is already shown, since a new player without food has a
    // hunger icon.
    const int before = m_Panel.playerStates().size();
    orvan::protobuf::protocol::GameserverMessageRestingAreaState message;
    message.set_in_resting_area(true);
    message.set_has_bonus(true);
    message.set_bonus_text("You are within a resting area.");
    pHandler->handleRestingAreaStateMessage(message);
    ASSERT_EQ(m_Panel.playerStates().size(), before + 1);
    message.set_in_resting_area(false);
    message.set_has_bonus(false);
    pHandler->handleRestingAreaStateMessage(message);
    EXPECT_EQ(m_Panel.playerStates().size(), before);
    // Without the session the handler reaches the panel no more.
    m_Panel.setGameSession(nullptr);
    message.set_in_resting_area(true);
    pHandler->handleRestingAreaStateMessage(message);
    // Dropping the session leaves the other icons in place, so a count equal to before means this
    // message had no effect. Had it arrived, there would be one more.
    EXPECT_EQ(m_Panel.playerStates().size(), before);
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The inventory page itself: its slot objects outlive the item and QML's
// collector, since the panels manager refreshes them every frame.
class InventoryPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // No mapper is passed, as the tests on this fixture do not send slot clicks through it.
        // The base SetUp has to run first because the item needs the engine and root().
        m_pPanel = std::make_unique<TPlayerInventoryAndStatusController>(m_pOptions, nullptr);
        m_pPanel->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
            QUrl(TPlayerInventoryAndStatusController::panelUrl), m_pEngine.get(), root(), nullptr));
    }
    void TearDown() override
    {
        // The panel goes while the engine and the root item its page hangs on still exist.
        m_pPanel.reset();
        TDialogTest::TearDown();
    }

    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    // A pointer rather than a member by value, so that SetUp can build the panel after the engine
    // and TearDown can destroy it before.
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pPanel;
};

// Every slot of the panel's model shows the background of its own slot
// name; slot 0 (any slot) has no name.
TEST_F(InventoryPage, EachSlotShowsTheBackgroundOfItsName)
{
    // The position in the array is the slot number, so the order matters: slot 3 must show
    // /images/inventory-back.png, and the empty name of slot 0 gives /images/inventory-.png.
    const char* const names[] = {"",          "head", "neck", "back",   "torso", "right-hand",
                                 "left-hand", "legs", "feet", "finger", "hip",   "store-inbox"};
    ASSERT_EQ(m_pPanel->slotModel().size(), int(std::size(names)));
    for (int slot = 0; slot < int(std::size(names)); ++slot)
        EXPECT_EQ(m_pPanel->slotModel()[slot]->property("backgroundImage").toString(),
                  QStringLiteral("/images/inventory-%1.png").arg(QLatin1String(names[slot])))
            << slot;
}

TEST_F(InventoryPage, SlotObjectsOutliveTheItemAndTheCollector)
{
    ASSERT_EQ(m_pPanel->slotModel().size(), 12);
    // Read through the item's own property, to show that QML received the same twelve slots and
    // can therefore hold references to them.
    const QVariant model = m_pPanel->panelQuickItem()->property("inventoryContainerSlotsModel");
    EXPECT_EQ(model.toList().size(), 12);
    EXPECT_EQ(m_pPanel->slotModel()[1]->property("backgroundImage").toString(), "/images/inventory-head.png");
    EXPECT_EQ(m_pPanel->slotModel()[0]->property("backgroundImage").toString(), "/images/inventory-.png");

    // A QPointer turns null when its object is destroyed, so a lost slot can be detected without
    // touching freed memory.
    std::vector<QPointer<QObject>> slotPointers;
    for (QObject* pSlot : m_pPanel->slotModel())
        slotPointers.emplace_back(pSlot);
    // The item goes (its sidebar closed); QML collects what it holds.
    delete m_pPanel->panelQuickItem();
    m_pEngine->collectGarbage();
    // Objects given to deleteLater() go only when their event is handled, and no event loop runs
    // here. Without this line an object the collector had condemned would still look alive below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& pSlot : slotPointers)
        ASSERT_FALSE(pSlot.isNull());
    // Frames keep coming; every object is still there to take them.
    for (qint64 frame = 0; frame < 3; ++frame)
        m_pPanel->updateWithTimestamp(1000 + frame * 16);
    // The loop above passes timestamps 1000, 1016 and 1032 with no item left, and the model must
    // keep its size through all of them.
    EXPECT_EQ(m_pPanel->slotModel().size(), 12);

    // Releasing the item releases the slot objects after it.
    m_pPanel->releasePanelQuickItem();
    EXPECT_TRUE(m_pPanel->slotModel().isEmpty());
    // A frame may still arrive after the release. The model is empty by then, so the call has
    // nothing to refresh and the test passes by simply returning.
    m_pPanel->updateWithTimestamp(2000);
}

// The minimised panel keeps the expert mode at hand: its small button
// shows with the panel and explains itself.
TEST_F(InventoryPage, TheMinimisedPanelOffersTheExpertModeWithItsTooltip)
{
    QQuickItem* pPanel = m_pPanel->panelQuickItem();
    QQuickItem* pExpert = findItem(pPanel, QStringLiteral("expertButton"));
    ASSERT_NE(pExpert, nullptr);
    EXPECT_FALSE(pExpert->isVisible());
    // Setting the QML state from outside switches the page to its small form without going through
    // the controller.
    pPanel->setProperty("state", QStringLiteral("MINIMIZED"));
    EXPECT_TRUE(pExpert->isVisible());
    EXPECT_TRUE(showsText(pPanel, QStringLiteral("expertButtonTooltip"), "text",
                          QStringLiteral("inventory_expert_button_tooltip")));

    // Disabled while the combat controls offer no expert mode, it still
    // explains itself when hovered, and a click leaves the mode alone.
    ASSERT_FALSE(pExpert->isEnabled());
    QQuickItem* pTip = findItem(pPanel, QStringLiteral("expertButtonTooltip"));
    ASSERT_NE(pTip, nullptr);
    // The pointer starts in the corner, away from the button, so the move to its centre is a real
    // entry.
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
    const QPoint centre = pExpert->mapToScene(QPointF(pExpert->width() / 2, pExpert->height() / 2)).toPoint();
    // The move is sent again on each poll, so a hover that is not noticed the first time gets
    // another chance until the wait runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QTest::mouseMove(m_pWindow.get(), centre);
        return pTip->property("pointerOver").toBool();
    }));
    QQuickItem* pControls = findItem(pPanel, QStringLiteral("combatControls"));
    ASSERT_NE(pControls, nullptr);
    // Remembered before the click, so the check holds whichever mode the controls start in.
    const bool expertMode = pControls->property("expertMode").toBool();
    clickItem(pExpert);
    EXPECT_EQ(pControls->property("expertMode").toBool(), expertMode);
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
}

TEST_F(InventoryPage, ASecondCapacityWarningWaitsUntilTheSessionEnds)
{
    QQuickItem* pWarning = findItem(m_pPanel->panelQuickItem(), QStringLiteral("capacityWarning"));
    ASSERT_NE(pWarning, nullptr);
    EXPECT_FALSE(pWarning->isVisible());
    // The signal is emitted straight from the test, which leaves the panel's own conditions out
    // and checks only how the page reacts.
    emit m_pPanel->showCapacityWarning();
    EXPECT_TRUE(pWarning->property("visible").toBool());
    // Hides the warning as if it had been closed. Otherwise the next check could not tell a
    // suppressed warning from one still open.
    pWarning->setProperty("visible", false);
    emit m_pPanel->showCapacityWarning();
    EXPECT_FALSE(pWarning->property("visible").toBool()) << "within 120 seconds";
    // The end of the session lifts the wait, so the next warning shows although the 120 seconds
    // have not passed.
    emit m_pPanel->gamesessionDisconnected();
    emit m_pPanel->showCapacityWarning();
    EXPECT_TRUE(pWarning->property("visible").toBool());
}

} // namespace orvan::gamewindow::test

#include "gamesession/testsession.h"

#include "animation/animationinfo.h"
#include "container/containergameactionprovider.h"
#include "container/containerstorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "imbuingui/imbuementtrackerwidgetcontroller.h"
#include "input/gameactioncontext.h"
#include "input/gameactiontype.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlservices/imageproviders.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "support/appearancetypebuilder.h"

#include <QQmlContext>

namespace orvan::gamewindow::test {

// The inventory panel as the client builds it: inside the panels manager,
// over a real session whose equipment arrives after the session started.
class InventoryInSession : public TGraphicsDialogTest
{
protected:
    // The order matters. The image providers are registered before any item that may ask for
    // pictures is created, a control scheme is added before it is selected, and the cursor
    // controller is in place before the panel that uses it.
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pMapper->addControlScheme(orvan::input::EControlScheme::LEFT_SMART_CLICK,
                                    orvan::input::builtinmousebindings::leftSmartClickTable);
        m_pMapper->selectControlScheme(orvan::input::EControlScheme::LEFT_SMART_CLICK);
        // Makes the action type known to Qt's meta-type system, which queued connections and
        // signal spies need to carry it as an argument.
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
        TMouseCursorController::setInstance(m_pCursor);
        TSidebarPanelsManager::TOtherPanels panels;
        auto pInventory = std::make_unique<TPlayerInventoryAndStatusController>(m_pOptions, m_pMapper);
        pInventory->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
            QUrl(TPlayerInventoryAndStatusController::panelUrl), m_pEngine.get(), root(), nullptr));
        // Ownership moves into the manager and pInventory is null afterwards, which is why the
        // tests reach the panel through panel().
        panels.pInventory = std::move(pInventory);
        // sidebarManager() is virtual and called from SetUp, not from the constructor, where an
        // override in a derived fixture would not yet be chosen.
        m_pPanels = std::make_unique<TSidebarPanelsManager>(sidebarManager(), m_pOptions, m_pEngine.get(), m_pMapper,
                                                            std::move(panels));
        // Listens to the manager and not to the panel, so every recorded action also proves that
        // the manager passes it on.
        QObject::connect(m_pPanels.get(), &TSidebarPanelsManager::publishGameAction,
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Sent.push_back(pAction); });
    }
    void TearDown() override
    {
        // The manager and its panels go first, while the sessions and the cursor controller they
        // work with still exist.
        m_pPanels.reset();
        m_Sessions.clear();
        // The instance is shared by the whole process. Emptying it keeps the next test from
        // finding this fixture's controller.
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
        TDialogTest::TearDown();
    }

    // Without one the panel stays where it was made.
    virtual std::shared_ptr<TSidebarManager> sidebarManager() { return nullptr; }

    // The fixture keeps every session until TearDown, so a test can go on changing an old session
    // after the panel has moved to a newer one.
    std::shared_ptr<orvan::test::TTestSession> newSession()
    {
        auto pSession = m_Services.makeSession();
        pSession->initialize(orvan::test::makeMetaInfo());
        m_Sessions.push_back(pSession);
        return pSession;
    }
    // A backpack: a container the player can carry.
    std::shared_ptr<appearances::TObjectAppearanceInstance> backpack()
    {
        // 2854 is the type id that the tests expect back from objectIn() once the backpack is
        // worn.
        orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, 2854);
        builder.flags().set_container(true);
        builder.flags().set_take(true);
        // The instance is built from a reference to its type. Holding the types by pointer keeps
        // their addresses fixed when the vector grows with a second backpack.
        m_Types.push_back(std::make_unique<appearances::TAppearanceType>(builder.build()));
        return std::make_shared<appearances::TObjectAppearanceInstance>(*m_Types.back(), appearances::TAnimationInfo());
    }
    static void wear(const std::shared_ptr<orvan::test::TTestSession>& pSession, int slot,
                     std::shared_ptr<appearances::TObjectAppearanceInstance> pObject)
    {
        // Puts the object straight into the session's inventory without a server message. A null
        // object empties the slot.
        pSession->getContainerStorage()->getInventoryContainer()->setObject(slot, std::move(pObject));
    }
    TPlayerInventoryAndStatusController* panel() const { return m_pPanels->inventoryPanel(); }
    // Reads what the panel's model shows, not what the session stores. An empty slot reads as 0.
    uint objectIn(int slot) const { return panel()->slotModel()[slot]->property("objectID").toUInt(); }
    QQuickItem* item() const { return panel()->panelQuickItem(); }

    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<orvan::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<TMouseCursorController> m_pCursor;
    orvan::test::TSessionServices m_Services;
    std::vector<std::shared_ptr<orvan::test::TTestSession>> m_Sessions;
    // Stays until the fixture itself is destroyed, while m_Sessions is cleared in TearDown, so the
    // types are still there when the objects worn in the sessions go.
    std::vector<std::unique_ptr<appearances::TAppearanceType>> m_Types;
    std::unique_ptr<TSidebarPanelsManager> m_pPanels;
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Sent;
};

TEST_F(InventoryInSession, EquipmentFollowsTheCurrentSessionsInventory)
{
    const auto pFirst = newSession();
    m_pPanels->setGameSession(pFirst);
    ASSERT_EQ(panel()->slotModel().size(), 12);
    EXPECT_EQ(objectIn(3), 0u);
    // The inventory message comes after the session started.
    wear(pFirst, 3, backpack());
    // Nothing but the inventory change happens in between: the test neither sets the session again
    // nor runs a frame.
    EXPECT_EQ(objectIn(3), 2854u);
    wear(pFirst, 3, nullptr);
    EXPECT_EQ(objectIn(3), 0u);

    // Equipment that was there before the panel got the session shows too.
    const auto pSecond = newSession();
    wear(pSecond, 1, backpack());
    m_pPanels->setGameSession(pSecond);
    EXPECT_EQ(objectIn(1), 2854u);
    // The old session's inventory no longer reaches the panel.
    wear(pFirst, 5, backpack());
    // Slot 5 is empty in the second session, so any id here could only have come from the first.
    EXPECT_EQ(objectIn(5), 0u);
}

// The tutorial overlay lets input through every live marker, hidden or not:
// a slot holds one only while the tutorial marks it.
TEST_F(InventoryInSession, OnlyAMarkedSlotHoldsATutorialMarker)
{
    using orvan::qmlcomponents::TTutorialMarkerQuickItem;
    // The instance list covers every live marker in the process, so each one is followed up its
    // chain of parents and kept only if the panel's item is among them.
    const auto markersInPanel = [&] {
        std::vector<TTutorialMarkerQuickItem*> found;
        for (TTutorialMarkerQuickItem* pMarker : TTutorialMarkerQuickItem::instances)
            for (QQuickItem* pAncestor = pMarker->parentItem(); pAncestor; pAncestor = pAncestor->parentItem())
                if (pAncestor == item()) {
                    found.push_back(pMarker);
                    // The panel can occur only once in a chain, so the search for this marker ends
                    // here.
                    break;
                }
        return found;
    };
    const auto pSession = newSession();
    m_pPanels->setGameSession(pSession);
    wear(pSession, 3, backpack());
    EXPECT_TRUE(markersInPanel().empty());
    // Counts all markers, including any outside the panel, so that the end of the test can wait
    // for exactly this number to return.
    const std::size_t unmarked = TTutorialMarkerQuickItem::instances.size();

    // The first argument is the marker's id and the second the slot: marker 9 on slot 3.
    pSession->getContainerStorage()->setInventoryTutorialMarker(9, 3);
    const auto marked = markersInPanel();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked.front()->markerID(), 9);
    EXPECT_EQ(marked.front()->size(), marked.front()->parentItem()->size()) << "the marker covers its slot";

    pSession->getContainerStorage()->removeAllTutorialMarkers();
    // The marker need not be gone when the call returns, so the test waits for the count to fall
    // back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return TTutorialMarkerQuickItem::instances.size() == unmarked; }));
}

// A click on an object of the imbuement tracker opens the menu of the
// inventory slot it is worn in; an empty slot opens none.
TEST_F(InventoryInSession, AClickOnATrackedObjectOpensItsSlotsMenu)
{
    // The session goes only to the tracker. The inventory panel gets none here, so the menu cannot
    // come from it.
    const auto pSession = newSession();
    wear(pSession, 6, backpack());
    TImbuementTrackerWidgetController tracker(root(), m_pEngine.get());
    tracker.setGameSession(pSession);
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), nullptr);
    setGlobalContextMenu(pMenu);
    const auto texts = [&] {
        QStringList result;
        for (QObject* pEntry : pMenu->entries())
            result << pEntry->property("text").toString();
        return result;
    };
    // The empty slot is clicked first. After a click that opened a menu, old entries could no
    // longer be told from new ones.
    tracker.onObjectClicked(5, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(texts().isEmpty()) << "nothing worn there";
    tracker.onObjectClicked(6, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(texts().contains(qtTrId("context_look"))) << texts().join(", ").toStdString();
    EXPECT_FALSE(texts().contains(qtTrId("context_open"))) << "the tracker's menu has no open entry";
    // The global menu is reset because pMenu belongs to this test and ends with it.
    setGlobalContextMenu(nullptr);
}

// Calls the item's slot methods by name instead of moving a mouse, so the checks do not depend on
// where the slots lie. Slots 3 and 11 are filled, and slot 4 serves as the empty one throughout.
TEST_F(InventoryInSession, ClicksHoverTargetsAndTheStoreInbox)
{
    const auto pSession = newSession();
    m_pPanels->setGameSession(pSession);
    wear(pSession, 3, backpack());
    wear(pSession, 11, backpack());

    // The default scheme: a left click is the smart click, Ctrl opens in a
    // new window; an empty slot and a click without a binding do nothing.
    QMetaObject::invokeMethod(item(), "slotClicked", Q_ARG(int, 3), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, Qt::NoModifier));
    QMetaObject::invokeMethod(item(), "slotClicked", Q_ARG(int, 3), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, Qt::ControlModifier));
    QMetaObject::invokeMethod(item(), "slotClicked", Q_ARG(int, 4), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, Qt::NoModifier));
    // Three clicks give two actions, since the one on empty slot 4 is dropped.
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_TRUE(m_Sent[0]->hasType(orvan::input::EGameActionType::SmartClick));
    EXPECT_TRUE(m_Sent[1]->hasType(orvan::input::EGameActionType::OpenInNewWindow));
    const auto pLocation = std::dynamic_pointer_cast<orvan::input::TLocationInventoryGameActionContext>(
        std::dynamic_pointer_cast<orvan::input::TGameActionOpenInNewWindow>(m_Sent[1])->getLocation());
    ASSERT_TRUE(pLocation);
    EXPECT_EQ(pLocation->inventorySlot(), 3);

    // The store-inbox button opens slot 11 in a new window.
    m_Sent.clear();
    panel()->onStoreInboxButtonClicked();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_TRUE(m_Sent[0]->hasType(orvan::input::EGameActionType::OpenInNewWindow));

    // Picking a target on a worn object names its slot; an empty slot names
    // nothing.
    m_Sent.clear();
    // The empty slot comes first, while the list is clear, so an action sent for it cannot hide
    // behind the valid one.
    QMetaObject::invokeMethod(item(), "slotTargetSelected", Q_ARG(int, 4));
    EXPECT_TRUE(m_Sent.empty());
    QMetaObject::invokeMethod(item(), "slotTargetSelected", Q_ARG(int, 3));
    ASSERT_EQ(m_Sent.size(), 1u);
    const auto pTarget = std::dynamic_pointer_cast<orvan::input::TGameActionTargetSelected>(m_Sent[0]);
    ASSERT_TRUE(pTarget);
    const auto pTargetSlot =
        std::dynamic_pointer_cast<orvan::input::TLocationInventoryGameActionContext>(pTarget->getLocation());
    ASSERT_TRUE(pTargetSlot);
    EXPECT_EQ(pTargetSlot->inventorySlot(), 3);

    // Hovering holds the container cursor region only while over a slot.
    using TRegion = TMouseCursorController::EMouseCursorRegion;
    QMetaObject::invokeMethod(item(), "slotEntered", Q_ARG(int, 3));
    EXPECT_EQ(m_pCursor->topRegion(), TRegion::CONTAINER);
    QMetaObject::invokeMethod(item(), "slotExited", Q_ARG(int, 3));
    EXPECT_NE(m_pCursor->topRegion(), TRegion::CONTAINER);
    // An exit without an entry leaves the stack alone.
    m_pCursor->onEnterRegion(TRegion::CONTAINER);
    QMetaObject::invokeMethod(item(), "slotExited", Q_ARG(int, 2));
    EXPECT_EQ(m_pCursor->topRegion(), TRegion::CONTAINER);
    // Balances the manual entry above, so the stack ends as it began.
    m_pCursor->onExitRegion(TRegion::CONTAINER);

    // Without a session nothing goes out.
    m_Sent.clear();
    // Slots 3 and 11 were filled until now, and both inputs below sent an action earlier in this
    // test. Only the missing session can keep them quiet.
    m_pPanels->setGameSession(nullptr);
    QMetaObject::invokeMethod(item(), "slotClicked", Q_ARG(int, 3), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, Qt::NoModifier));
    panel()->onStoreInboxButtonClicked();
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(InventoryInSession, DropsTargetTheSlotAndTheMinimisedPanelAnySlot)
{
    auto* pDragAndDrop = new TDragAndDropController(root(), nullptr, m_Services.m_pFactory, root());
    // QML finds the controller under this context property, so it has to be set before the first
    // drop is reported.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 pDragAndDrop);
    m_pPanels->setGameSession(newSession());
    // Starts a drag whose payload is a move out of container 7, slot 0, and then reports the drop.
    // A drop uses the payload up, so each one needs its own startDrag.
    const auto dropAt = [&](int slot) {
        pDragAndDrop->startDrag(
            root(), std::make_shared<orvan::input::TGameActionMoveObject>(
                        std::make_shared<orvan::input::TLocationContainerWithSlotGameActionContext>(7, 0), nullptr, 1));
        QMetaObject::invokeMethod(item(), "slotDragDropped", Q_ARG(int, slot));
    };
    dropAt(6);
    dropAt(0);
    // Without a payload nothing goes out.
    QMetaObject::invokeMethod(item(), "slotDragDropped", Q_ARG(int, 4));
    // Collects the destination slots in the order sent. Comparing the whole list with {6, 0} also
    // shows that the drop without a payload added nothing.
    std::vector<qint32> targets;
    for (const auto& pAction : m_Sent) {
        const auto pMove = std::dynamic_pointer_cast<orvan::input::TGameActionMoveObject>(pAction);
        ASSERT_TRUE(pMove);
        const auto pTarget = std::dynamic_pointer_cast<orvan::input::TLocationInventoryGameActionContext>(
            pMove->getDestinationLocation());
        ASSERT_TRUE(pTarget);
        targets.push_back(pTarget->inventorySlot());
    }
    EXPECT_EQ(targets, (std::vector<qint32>{6, 0}));
    // The property is withdrawn before the fixture is torn down, so QML no longer refers to the
    // controller while things are being destroyed.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

} // namespace orvan::gamewindow::test

#include "instances/appearanceinstance.h"

#include <QMouseEvent>
#include <QQmlComponent>

namespace orvan::gamewindow::test {

// The panel in the first right sidebar, as the client places it, over the
// stand-in's worn equipment, driven with mouse events sent to the window as
// the platform sends them: a drag leaves a slot for a drop area beside the
// sidebar, clicks go through the real mapper.
class InventoryWithEquipment : public InventoryInSession
{
protected:
    // Called in the middle of the base SetUp, when the engine and root() exist but this fixture's
    // drag controller and drop area do not. The scene is made first because the sidebars are built
    // on it.
    std::shared_ptr<TSidebarManager> sidebarManager() override
    {
        m_pScene = createSidebarScene(*m_pEngine, root());
        m_pSidebars = createSidebarManager(*m_pEngine, m_pScene);
        return m_pSidebars;
    }
    void SetUp() override
    {
        // Runs first because it creates the engine, the panel and, through sidebarManager(), the
        // scene. Everything below adds to those.
        InventoryInSession::SetUp();
        m_pDragAndDrop = new TDragAndDropController(root(), nullptr, m_Services.m_pFactory, root());
        m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                     m_pDragAndDrop);
        // The drop area is written inline and counts its drops in a property. It leaves the
        // payload where it is, so a test can still take it and look inside.
        QQmlComponent component(m_pEngine.get());
        component.setData("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                          "OrvanObjectDropArea { x: 300; y: 20; width: 64; height: 64; property int drops: 0\n"
                          "    onDropped: drops = drops + 1 }",
                          QUrl());
        m_pDropArea = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(m_pDropArea, nullptr) << component.errorString().toStdString();
        // An item made by a component has no visual parent. Without one it is not part of the
        // window and no drag could reach it.
        m_pDropArea->setParentItem(root());

        const auto& standIn = orvan::test::standInSession();
        ASSERT_FALSE(standIn.m_Inventory.empty());
        m_pSession = newSession();
        // The three messages go through the session's own queue, with the inventory last, so the
        // equipment arrives at a session that has already handled the login and the world.
        orvan::test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_Login);
        orvan::test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_World);
        orvan::test::deliver(*m_pSession->getProtocolMessageQueue(), standIn.m_Inventory);
        // The panel gets the session after the messages, so it has to show equipment that was
        // already there.
        m_pPanels->setGameSession(m_pSession);
        // Discards the warnings from building the scene, so that noQmlWarnings() in a test speaks
        // only for what happens after this point.
        takeQmlWarnings();
    }
    void TearDown() override
    {
        // QML lets go of the drag controller before any of the items that use it are deleted.
        m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                     nullptr);
        delete m_pDropArea;
        // The panels go before the sidebars they sit in, and the sidebars before the scene below
        // them. The base TearDown resets this pointer again, which does nothing when it is already
        // empty.
        m_pPanels.reset();
        m_pSidebars.reset();
        delete m_pScene;
        InventoryInSession::TearDown();
    }

    // The parameter button is the one that caused the event, while buttons are those held after
    // it. A move during a drag has no button but the left one held, and a release has the left
    // button but none held.
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, at, m_pWindow->mapToGlobal(at.toPoint()), button, buttons, modifiers);
        // sendEvent delivers the event before it returns, so a test may check the drag state on
        // the very next line.
        QCoreApplication::sendEvent(m_pWindow.get(), &event);
    }
    // The move comes first, so the slot is hovered before the press, as it would be with a real
    // pointer.
    void click(const QPointF& at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
        send(QEvent::MouseButtonPress, at, button, button, modifiers);
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
    }
    // A slot that is not found gives (-1, -1), which lies outside the window, so the click misses
    // and the test fails without a null pointer being used.
    QPointF slotCentre(int slot) const
    {
        QQuickItem* pSlot = findItem(item(), QStringLiteral("inventorySlot%1").arg(slot));
        return pSlot ? pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)) : QPointF(-1, -1);
    }
    // Asks the session's storage and not the panel, which gives the tests a value independent of
    // what is shown. An empty slot gives 0.
    uint wornType(int slot) const
    {
        const auto pObject = m_pSession->getContainerStorage()->getInventoryContainer()->getObject(slot);
        return pObject ? pObject->typeId() : 0;
    }

    QQuickItem* m_pScene = nullptr;
    std::shared_ptr<TSidebarManager> m_pSidebars;
    TDragAndDropController* m_pDragAndDrop = nullptr;
    QQuickItem* m_pDropArea = nullptr;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
};

// Covers slots 1 to 10. Slot 0 stands for any slot and slot 11 is the store inbox, so neither is
// worn equipment.
TEST_F(InventoryWithEquipment, EachSlotShowsItsOwnObject)
{
    for (int slot = 1; slot <= 10; ++slot) {
        // Without this check an empty slot would pass unnoticed, since 0 on both sides would count
        // as equal.
        ASSERT_NE(wornType(slot), 0u) << "the stand-in wears something in slot " << slot;
        // Every slot has a child of the same name, so the search starts at the slot's own item.
        // Starting at the panel could find the same cell each time.
        QQuickItem* pCell = findItem(findItem(item(), QStringLiteral("inventorySlot%1").arg(slot)),
                                     QStringLiteral("inventoryContainerSlot"));
        ASSERT_NE(pCell, nullptr) << slot;
        EXPECT_EQ(pCell->property("typeID").toUInt(), wornType(slot)) << "slot " << slot;
    }
    EXPECT_EQ(findItem(findItem(item(), QStringLiteral("inventorySlot10")), QStringLiteral("inventoryContainerSlot"))
                  ->property("cumulativeCount")
                  .toUInt(),
              75u)
        << "the arrows";
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(InventoryWithEquipment, AnObjectIsDraggedOutOfItsSlot)
{
    const QPointF from = slotCentre(6);
    // The area is 64 by 64, so (32, 32) is its centre, and with its corner at (300, 20) the drop
    // lands at (332, 52) in the root item.
    const QPointF to = m_pDropArea->mapToScene(QPointF(32, 32));
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPointF(2, 1), Qt::NoButton, Qt::LeftButton);
    // A move of (2, 1) is too short to start a drag, while the next one, (12, 2) from the press
    // point, is long enough. Without this distance a slightly shaky click would pick the object
    // up.
    EXPECT_FALSE(m_pDragAndDrop->isDragging()) << "a small move is still a click";
    send(QEvent::MouseMove, from + QPointF(12, 2), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(m_pDragAndDrop->isDragging()) << "the move starts the drag";
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // The counter is polled because the drop need not have reached the QML handler when the
    // release returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDropArea->property("drops").toInt() == 1; }));
    EXPECT_FALSE(m_pDragAndDrop->isDragging());

    // The payload outlives the drop because the area only counted it. It names the slot the drag
    // began in.
    const auto pMove = m_pDragAndDrop->takeDragData();
    ASSERT_TRUE(pMove);
    const auto pFrom =
        std::dynamic_pointer_cast<orvan::input::TLocationInventoryGameActionContext>(pMove->getLocation());
    ASSERT_TRUE(pFrom);
    EXPECT_EQ(pFrom->inventorySlot(), 6);
    EXPECT_TRUE(m_Sent.empty()) << "the drag itself sends nothing";
}

TEST_F(InventoryWithEquipment, ADropOnTheMinimisedPanelGoesToAnySlot)
{
    item()->setProperty("state", QStringLiteral("MINIMIZED"));
    QQuickItem* pDrop = findItem(item(), QStringLiteral("minimizedDropArea"));
    ASSERT_NE(pDrop, nullptr);
    // The layout for the new state may come later. With a width of 0 the centre worked out below
    // would not lie inside the area.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDrop->isVisible() && pDrop->width() > 0; }));
    // The drag is started from code with an object from a container, so no press is needed and
    // only the move and the release are sent as mouse events.
    m_pDragAndDrop->startDrag(
        root(), std::make_shared<orvan::input::TGameActionMoveObject>(
                    std::make_shared<orvan::input::TLocationContainerWithSlotGameActionContext>(7, 0), nullptr, 1));
    const QPointF at = pDrop->mapToScene(QPointF(pDrop->width() / 2, pDrop->height() / 2));
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Sent.empty(); }));
    const auto pMove = std::dynamic_pointer_cast<orvan::input::TGameActionMoveObject>(m_Sent.front());
    ASSERT_TRUE(pMove);
    const auto pTarget =
        std::dynamic_pointer_cast<orvan::input::TLocationInventoryGameActionContext>(pMove->getDestinationLocation());
    ASSERT_TRUE(pTarget);
    // The small panel shows no single slots, so the move names slot 0, which stands for any slot,
    // not a particular one.
    EXPECT_EQ(pTarget->inventorySlot(), 0);
}

TEST_F(InventoryWithEquipment, ClicksGoThroughTheMapper)
{
    // The default scheme: the backpack's left click opens it, Ctrl opens it in
    // a new window; a left click on the sword uses it.
    click(slotCentre(3), Qt::LeftButton);
    click(slotCentre(3), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_TRUE(m_Sent[0]->hasType(orvan::input::EGameActionType::SmartClick));
    EXPECT_TRUE(m_Sent[1]->hasType(orvan::input::EGameActionType::OpenInNewWindow));
    const auto pLocation = std::dynamic_pointer_cast<orvan::input::TLocationInventoryGameActionContext>(
        std::dynamic_pointer_cast<orvan::input::TGameActionOpenInNewWindow>(m_Sent[1])->getLocation());
    ASSERT_TRUE(pLocation);
    EXPECT_EQ(pLocation->inventorySlot(), 3);
    // Both clicks press and release at the same point, so neither may be taken for the start of a
    // drag.
    EXPECT_FALSE(m_pDragAndDrop->isDragging());
}

} // namespace orvan::gamewindow::test
