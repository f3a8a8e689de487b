// The inventory and premium panels on a live session with the stand-in: the
// worn equipment fills the slots, a clicked stance goes out as the tactics, the stop button as a cancel, the
// blessing button asks for the blessings, and the features the server
// advertises fill the premium panel and light it.
#include "standinlivesession.h"

#include "game/gamesession.h"
#include "input/gameactionrouter.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/premiumpanelcontroller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::game {
namespace {

TEST(SidebarPanelsStandinTest, StanceStopBlessingsAndPremiumFeatures)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    const auto relay = [&](std::shared_ptr<orvan::input::IGameAction> pAction) {
        live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    gamewindow::TPlayerInventoryAndStatusController inventory(nullptr, nullptr);
    // The page's signals without its look: the slot objects exist.
    QQmlComponent page(&engine);
    page.setData("import QtQuick 2.15\nItem { property var inventoryContainerSlotsModel\n"
                 "signal slotClicked(int a, int b, int c); signal slotEntered(int a); signal slotExited(int a)\n"
                 "signal slotStartDrag(int a, QtObject b); signal slotDragDropped(int a)\n"
                 "signal slotTargetSelected(int a); signal stopClicked(); signal positionInSidebarChanged() }",
                 QUrl());
    inventory.setPanelQuickItem(qobject_cast<QQuickItem*>(page.create()));
    ASSERT_EQ(inventory.slotModel().size(), 12) << page.errorString().toStdString();
    QObject::connect(&inventory, &gamewindow::TPlayerInventoryAndStatusController::publishGameAction, relay);
    gamewindow::TPremiumPanelController premium(nullptr);
    // A bare panel item: the premium panel only shows and hides it.
    component.setData("import QtQuick 2.15\nItem { signal positionInSidebarChanged() }", QUrl());
    premium.setPanelQuickItem(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(premium.panelQuickItem(), nullptr) << component.errorString().toStdString();
    inventory.setGameSession(live.sessionPointer());
    premium.setGameSession(live.sessionPointer());

    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("EnterWorld")) == 1; }));
    // The equipment arrives after the panel took the session: slots 1 to 10
    // show it, the arrows with their count.
    const auto objectIn = [&](int slot) { return inventory.slotModel()[slot]->property("objectID").toUInt(); };
    ASSERT_TRUE(live.tickUntil([&] { return objectIn(10) != 0; }));
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_NE(objectIn(slot), 0u) << slot;
    EXPECT_EQ(objectIn(3), 152u) << "the backpack";
    EXPECT_EQ(inventory.slotModel()[10]->property("objectCount").toUInt(), 75u) << "the arrows";
    // The entry advertises two features: the list fills and the button lights.
    ASSERT_TRUE(live.tickUntil([&] { return premium.premiumMessages().size() == 2; }));
    EXPECT_TRUE(premium.highlightMaximizeButton());
    EXPECT_TRUE(premium.panelQuickItem()->isVisible()) << "no premium-time storage: shown";

    const int tacticsBefore = live.requests(QStringLiteral("SetTactics"));
    inventory.onCombatModeOffensiveRequested();
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("SetTactics")) == tacticsBefore + 1; }));
    QMetaObject::invokeMethod(&inventory, "onStopButtonClicked");
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("Cancel")) >= 1; }))
        << live.requestNames().join(QLatin1Char(' ')).toStdString();
    inventory.onBlessingsButtonClicked();
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("BlessingsDialog")) == 1; }));

    inventory.setGameSession(nullptr);
    premium.setGameSession(nullptr);
}

} // namespace
} // namespace orvan::game
