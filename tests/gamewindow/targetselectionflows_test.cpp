// The two-step use-with and player trade through a real router and the
// target-selection controller: the first step starts a selection, a chosen
// target completes it, and a cancelled selection drops what was pending, so
// a cancelled rune never lands on a later trade partner.
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactionhandlers/playertradegameactionhandler.h"
#include "gameactionhandlers/usewithgameactionhandler.h"
#include "gamewindow/targetselectioncontroller.h"
#include "input/chatgameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using namespace orvan::input;
using worldmap::TWorldMapCoordinate;

// Runs use-with and player trade from start to end over one router that joins both handlers and
// the selection controller. Published actions enter at the internal router and reach all three,
// while the messages the handlers would send are caught from their signals in vectors the tests
// read. A flow starts with an action that carries no target, which opens a selection, and then
// either gets a chosen target or is ended without one. The small builders supply the same source
// object and place again and again, so the expected numbers repeat between tests.
TGameActionContextPtr runeInBackpack()
{
    // Container 0, slot 2. The tests read these back as container_id 0 in a trade and slot_index 2
    // in a use-with, so the two numbers differ on purpose of telling them apart.
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 2);
}
TGameActionContextPtr runeType()
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(189);
}
TGameActionContextPtr field()
{
    // The stack position 1 matters: with it the place names an object on the field and counts as a
    // use-with target, while the same coordinate without it is refused.
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(10, 20, 7), 1);
}

class TargetSelectionFlows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cast of the tests: creature 1 is the own character, 5 another player, 7 a monster.
        // Id 99 is used later and must stay uncreated here.
        auto pOwn = m_pCreatures->createCreature(1);
        pOwn->setType(creatures::CREATURE_TYPE_PLAYER);
        pOwn->markAsOwnCharacter();
        m_pCreatures->setPlayerId(1);
        m_pCreatures->createCreature(5)->setType(creatures::CREATURE_TYPE_PLAYER);
        m_pCreatures->createCreature(7)->setType(creatures::CREATURE_TYPE_MONSTER);

        // The handlers and the controller know nothing of each other in this fixture and meet only
        // through the router. So each is connected both ways: as a receiver to see published
        // actions, and as a publisher to pass on its own, such as the news that a selection ended.
        m_Router.connectReceiver(&m_UseWith);
        m_Router.connectReceiver(&m_Trade);
        m_Router.connectReceiver(&m_Controller);
        m_Router.connectPublisher(&m_UseWith);
        m_Router.connectPublisher(&m_Trade);
        m_Router.connectPublisher(&m_Controller);
        // The message arrives as a reference, so it is copied into the vector and can still be
        // read once the handler has returned.
        QObject::connect(
            &m_UseWith, &TUseWithGameActionHandler::sendUseOnCreature,
            [this](const pp::GameclientMessageUseOnCreature& message) { m_OnCreature.push_back(message); });
        QObject::connect(
            &m_UseWith, &TUseWithGameActionHandler::sendUseTwoObjects,
            [this](const pp::GameclientMessageUseTwoObjects& message) { m_TwoObjects.push_back(message); });
        QObject::connect(&m_Trade, &trade::TPlayerTradeGameActionHandler::sendTradeObject,
                         [this](const pp::GameclientMessageTradeObject& message) { m_Trades.push_back(message); });
        QObject::connect(m_Router.getInternalRouter().get(),
                         &game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](const std::shared_ptr<IGameAction>& pAction) {
                             // The type is tested first because the static cast below has no check
                             // of its own, and other actions pass through this router as well.
                             if (pAction->hasType(EGameActionType::SetStatusLine)) {
                                 const auto pLine = std::static_pointer_cast<TGameActionSetStatusLine>(pAction);
                                 m_StatusLines.push_back(pLine->getText());
                                 m_StatusColors.push_back(pLine->getColor());
                             }
                         });
    }

    void publish(TGameActionPtr pAction) { m_Router.getInternalRouter()->handleGameActionInternal(std::move(pAction)); }

    // The area under the release publishes the chosen target; the
    // controller's end of the selection follows on the next turn.
    void choose(TGameActionContextPtr pLocation, TGameActionContextPtr pObject)
    {
        // A failing ASSERT in a helper leaves only the helper, not the test, so the checks after a
        // choose() still run and may fail in its wake.
        ASSERT_TRUE(m_Controller.isSelecting());
        publish(std::make_shared<TGameActionTargetSelected>(std::move(pLocation), std::move(pObject)));
        // This has to come after the target is published. Ending the selection drops whatever is
        // still pending, so in the other order there would be nothing left for the target to
        // complete.
        m_Controller.onTargetSelectionFinished();
        EXPECT_FALSE(m_Controller.isSelecting());
    }
    static TGameActionContextPtr creature(std::uint32_t id)
    {
        return std::make_shared<TObjectCreatureGameActionContext>(id);
    }
    void tradeItem() { publish(std::make_shared<TGameActionPlayerTradeItem>(runeInBackpack(), runeType(), 0)); }

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    // Members are initialised in the order they are declared. The helper and the creature storage
    // must therefore stand before the two handlers that take them, and m_Root before the
    // controller that takes its address.
    std::shared_ptr<protocol::TGameActionContextHelper> m_pHelper =
        std::make_shared<protocol::TGameActionContextHelper>();
    game::TGameActionRouter m_Router;
    TUseWithGameActionHandler m_UseWith{m_pHelper};
    trade::TPlayerTradeGameActionHandler m_Trade{m_pCreatures, m_pHelper};
    QQuickItem m_Root;
    TTargetSelectionController m_Controller{&m_Root};
    std::vector<pp::GameclientMessageUseOnCreature> m_OnCreature;
    std::vector<pp::GameclientMessageUseTwoObjects> m_TwoObjects;
    std::vector<pp::GameclientMessageTradeObject> m_Trades;
    std::vector<QString> m_StatusLines;
    std::vector<QColor> m_StatusColors;
};

TEST_F(TargetSelectionFlows, UseWithOnACreatureUsesOnIt)
{
    publish(std::make_shared<TGameActionUseWith>(runeInBackpack(), runeType()));
    choose(field(), creature(7));
    ASSERT_EQ(m_OnCreature.size(), 1u);
    // The chosen place is a field and the chosen object a creature. The creature decides: one
    // use-on-creature message goes out and no two-object message beside it.
    EXPECT_TRUE(m_TwoObjects.empty());
    EXPECT_EQ(m_OnCreature.front().creature_id(), 7u);
    EXPECT_EQ(m_OnCreature.front().position().container().slot_index(), 2u);
    EXPECT_EQ(m_OnCreature.front().object().type_id(), 189u);
    EXPECT_FALSE(m_UseWith.hasPendingUseWith());
}

TEST_F(TargetSelectionFlows, UseWithOnAFieldUsesTwoObjects)
{
    publish(std::make_shared<TGameActionUseWith>(runeInBackpack(), runeType()));
    // A second start replaces the first.
    publish(std::make_shared<TGameActionUseWith>(std::make_shared<TLocationInventoryGameActionContext>(5), runeType()));
    choose(field(), std::make_shared<TObjectApperanceTypeGameActionContext>(100));
    ASSERT_EQ(m_TwoObjects.size(), 1u);
    const auto& request = m_TwoObjects.front();
    // Shows which start was kept: the second one used inventory slot 5, the first a container
    // slot. A single request with an inventory position means the first was replaced and not
    // queued.
    EXPECT_TRUE(request.position().has_inventory());
    EXPECT_EQ(request.target_position().worldmap().coordinate().x(), 10u);
    EXPECT_EQ(request.target_position().worldmap().stack_position(), 1u);
    EXPECT_EQ(request.target_object().type_id(), 100u);
    EXPECT_TRUE(m_OnCreature.empty());
    EXPECT_TRUE(m_Trades.empty());
}

// These actions carry their target from the start, so the handler must decide at once and no
// selection may open.
TEST_F(TargetSelectionFlows, OnlyPlacesThatHoldAnObjectAreUsedAsTargets)
{
    struct TCase
    {
        const char* why;
        TGameActionContextPtr target;
        bool sent;
    };
    // The plain map field has the same coordinate as the accepted one and lacks just the stack
    // position, so that alone makes the difference between sent and refused.
    const std::vector<TCase> cases = {
        {"inventory slot", std::make_shared<TLocationInventoryGameActionContext>(3), true},
        {"container slot", std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 4), true},
        {"map field with stack position", field(), true},
        {"depot-search depot entry", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(2), true},
        {"depot-search inbox entry", std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(2), true},
        {"plain map field", std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(10, 20, 7)),
         false},
        {"battle list", std::make_shared<TLocationBattleListGameActionContext>(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        m_TwoObjects.clear();
        auto pUseWith = std::make_shared<TGameActionUseWith>(runeInBackpack(), runeType());
        pUseWith->setTargetLocation(c.target);
        pUseWith->setTargetObject(std::make_shared<TObjectApperanceTypeGameActionContext>(100));
        publish(pUseWith);
        EXPECT_EQ(m_TwoObjects.size(), c.sent ? 1u : 0u);
        // Holds for the refused rows too: an unusable target is dropped and does not fall back to
        // asking the player for another one.
        EXPECT_FALSE(m_Controller.isSelecting());
    }
    EXPECT_TRUE(m_OnCreature.empty());
}

TEST_F(TargetSelectionFlows, TradeGoesOnlyToAnotherPlayer)
{
    tradeItem();
    choose(field(), creature(5));
    ASSERT_EQ(m_Trades.size(), 1u);
    EXPECT_EQ(m_Trades.front().creature_id(), 5u);
    EXPECT_EQ(m_Trades.front().position().container().container_id(), 0u);
    EXPECT_EQ(m_Trades.front().object().type_id(), 189u);
    EXPECT_TRUE(m_StatusLines.empty());

    // The own character, a monster and an id the storage does not know. Together with the plain
    // object chosen after the loop that makes four refusals, hence four status lines while the
    // trade count stays at the one from creature 5.
    for (const std::uint32_t refused : {1u, 7u, 99u}) {
        tradeItem();
        choose(field(), creature(refused));
    }
    tradeItem();
    choose(field(), runeType());
    EXPECT_EQ(m_Trades.size(), 1u);
    ASSERT_EQ(m_StatusLines.size(), 4u);
    EXPECT_EQ(m_StatusLines.front(), qtTrId("player_trade_select_player_to_trade"));
    for (const QColor& color : m_StatusColors)
        EXPECT_EQ(color, QColor(240, 240, 240, 255));
    // The use-with handler had nothing pending: nothing was used.
    EXPECT_TRUE(m_OnCreature.empty());
    EXPECT_TRUE(m_TwoObjects.empty());
}

TEST_F(TargetSelectionFlows, ACancelledRuneNeverLandsOnALaterTradePartner)
{
    publish(std::make_shared<TGameActionUseWith>(runeInBackpack(), runeType()));
    ASSERT_TRUE(m_Controller.isSelecting());
    QObject target;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // The bare target does nothing with keys itself, so Escape can end the selection only if it is
    // noticed on its way through the application.
    QCoreApplication::sendEvent(&target, &press);
    QCoreApplication::sendEvent(&target, &release);
    // The selection ends on a later turn of the event loop, so the test waits for it and does not
    // check just once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Controller.isSelecting(); }));
    EXPECT_FALSE(m_UseWith.hasPendingUseWith());

    tradeItem();
    // Creature 5 would be a valid target for the rune as well. Had the use-with survived the
    // Escape, this choice would have completed both flows and filled m_OnCreature.
    choose(field(), creature(5));
    EXPECT_EQ(m_Trades.size(), 1u);
    EXPECT_TRUE(m_OnCreature.empty());
    EXPECT_FALSE(m_Trade.hasPendingTrade());

    // And a cancelled trade does not wait for the next selection either.
    tradeItem();
    // Ends the selection without a target, which has to drop the pending trade. The trade count
    // below therefore stays at 1, from the completed trade above, while the new use-with sends its
    // one message.
    m_Controller.onTargetSelectionFinished();
    publish(std::make_shared<TGameActionUseWith>(runeInBackpack(), runeType()));
    choose(field(), creature(5));
    EXPECT_EQ(m_Trades.size(), 1u);
    EXPECT_EQ(m_OnCreature.size(), 1u);
}

} // namespace
} // namespace orvan::gamewindow::test
