// Object, creature and player actions published on a live session's router
// reach the stand-in game server as the requests they stand for, and the
// logout ends the session with the server's session end.
#include "standinlivesession.h"

#include "creatures/creature.h"
#include "game/gamesession.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

// One session runs through three phases: it enters the world, publishes eight actions back to
// back, then quits. The actions take their field position and creature ids from the player
// creature, so none can be built before the world is entered.
TEST(GameActionsStandinTest, PublishedActionsArriveAsTheirRequestsAndLogoutEndsTheSession)
{
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
    QSignalSpy ended(&live.session(), &IGameSession::sessionEndInformation);
    live.session().connectToGameserver();
    // The creature is handed out as a weak pointer, so the wait also needs a successful lock;
    // otherwise the dereference below could meet null.
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0 && live.session().getPlayerCreature().lock(); }));
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("EnterWorld")) == 1; }));

    const auto pPlayer = live.session().getPlayerCreature().lock();
    const auto position = pPlayer->position();
    const auto field = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(position, 1);
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(183);
    const auto slot = std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 1);
    const auto publish = [&](TGameActionPtr pAction) {
        live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    publish(std::make_shared<TGameActionLook>(field, object));
    publish(std::make_shared<TGameActionSmartClick>(std::make_shared<TGameActionUse>(slot, object)));
    // The id after the player's own just names a creature other than the player; the trade below
    // uses the same one.
    publish(std::make_shared<TGameActionCreature>(EGameActionType::Attack, pPlayer->id() + 1));
    publish(std::make_shared<TGameActionSetTactics>(1, 1, 1, 0));
    publish(std::make_shared<TGameActionMountPlayer>());
    publish(std::make_shared<TGameActionPlayerTradeItem>(slot, object, pPlayer->id() + 1));
    auto pUseWith = std::make_shared<TGameActionUseWith>(slot, object);
    // The constructor takes only the object being used. The target location and target object are
    // set separately and must be in place before publishing.
    pUseWith->setTargetLocation(field);
    pUseWith->setTargetObject(object);
    publish(pUseWith);
    publish(std::make_shared<TGameActionRequestResourceBalance>(0));
    // Names stand in the order of the publish calls above, because the same list later checks the
    // order of arrival.
    const QStringList names = {QStringLiteral("Look"),          QStringLiteral("UseObject"),
                               QStringLiteral("Attack"),        QStringLiteral("SetTactics"),
                               QStringLiteral("Mount"),         QStringLiteral("TradeObject"),
                               QStringLiteral("UseTwoObjects"), QStringLiteral("RequestResourceBalance")};
    // Exactly one of each is required: a request sent twice keeps this false until the wait gives
    // up, and the failure then prints what did arrive.
    ASSERT_TRUE(live.tickUntil([&] {
        for (const QString& name : names) {
            if (live.requests(name) != 1)
                return false;
        }
        return true;
    })) << live.requestNames().join(QLatin1Char(' ')).toStdString();
    // In the order they were published.
    QStringList arrived;
    // The session also sends requests of its own, such as EnterWorld. Dropping names outside the
    // list leaves the relative order of the eight.
    for (const QString& name : live.requestNames()) {
        if (names.contains(name))
            arrived << name;
    }
    EXPECT_EQ(arrived, names);

    // The logout of the quit dialog.
    publish(std::make_shared<TGameActionQuitGame>(true));
    ASSERT_TRUE(live.tickUntil([&] { return ended.count() > 0; }));
    EXPECT_EQ(ended.front().front().value<ESessionEndInformation>(), 0);
    EXPECT_EQ(live.requests(QStringLiteral("QuitGame")), 1);
}

} // namespace
} // namespace orvan::game
