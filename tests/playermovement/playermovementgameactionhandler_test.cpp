// Which game actions end a walk, and what a movement intent publishes
// before the intent handler carries it out.
#include "playermovement/playermovementgameactionhandler.h"

#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "playermovement/playermovementintenthandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace orvan::input;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

// Records, in one list, what reaches the intent handler and what the
// game-action handler publishes and sends.
class TRecordingIntentHandler : public TPlayerMovementIntentHandler
{
public:
    // Neither override calls the base, so the eight null collaborators stay untouched by them and
    // a case needs no map, clock or player data. The list is only referenced and must outlive this
    // object.
    explicit TRecordingIntentHandler(std::vector<QString>& events)
        : TPlayerMovementIntentHandler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        , m_Events(events)
    {
    }
    void clearPath() override { m_Events.push_back(QStringLiteral("clearPath")); }
    void handleMovementIntent(const TPlayerMovementIntentPtr& pIntent) override
    {
        // The numbers the table expects here are 0 for walk-to, 1 for a step, 2 for a turn and 3
        // for a stop.
        m_Events.push_back(QStringLiteral("intent %1").arg(qint32(pIntent->intentKind())));
    }

private:
    // The same list also takes the entries of the signal lambdas in the test, so it shows the
    // order of calls and signals relative to each other.
    std::vector<QString>& m_Events;
};

TGameActionContextPtr mapField()
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(100, 100, 7), 1);
}
TGameActionContextPtr containerSlot()
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 3);
}
TGameActionContextPtr inventorySlot()
{
    return std::make_shared<TLocationInventoryGameActionContext>(5);
}

// A null target leaves the action without a target location, as while the player has yet to pick
// one. The used object and the target object are container slots in either case, so rows differ
// only in the two locations and in whether a target is set.
std::shared_ptr<IGameAction> useWith(TGameActionContextPtr location, TGameActionContextPtr target, bool targetObject)
{
    auto pAction = std::make_shared<TGameActionUseWith>(std::move(location), containerSlot());
    if (target)
        pAction->setTargetLocation(std::move(target));
    if (targetObject)
        pAction->setTargetObject(containerSlot());
    return pAction;
}

} // namespace

TEST(PlayerMovementGameActionHandler, actionsTable)
{
    struct TCase
    {
        const char* why;
        // A factory rather than a finished action: each action is built only when its row runs,
        // and the lambdas' differing pointer types all convert to the interface.
        std::function<std::shared_ptr<IGameAction>()> action;
        // The complete expected record in order; an empty list means that nothing may be called,
        // published or sent.
        std::vector<QString> events;
    };
    const QString clear = QStringLiteral("clearPath");
    const QString started = QStringLiteral("publish 146");
    const QString stopFollow = QStringLiteral("publish 36");
    // For "use with", one end on the map is enough to clear the path: map to container and
    // container to map both do, container to container does not. A trade offer clears it with
    // partner 12 but not with 0. Walk-to and step intents publish two actions before the intent is
    // passed on, while turn and stop intents publish none.
    const std::vector<TCase> cases = {
        {"use on the map", [] { return std::make_shared<TGameActionUse>(mapField(), containerSlot()); }, {clear}},
        {"open on the map", [] { return std::make_shared<TGameActionOpen>(mapField(), containerSlot()); }, {clear}},
        {"open in a new window on the map",
         [] { return std::make_shared<TGameActionOpenInNewWindow>(mapField(), containerSlot()); },
         {clear}},
        {"open in a new window in a container",
         [] { return std::make_shared<TGameActionOpenInNewWindow>(containerSlot(), containerSlot()); },
         {}},
        {"use in a container", [] { return std::make_shared<TGameActionUse>(containerSlot(), containerSlot()); }, {}},
        {"use in the inventory", [] { return std::make_shared<TGameActionUse>(inventorySlot(), containerSlot()); }, {}},
        {"use with, no target yet", [] { return useWith(mapField(), nullptr, false); }, {}},
        {"use with from the map onto a container", [] { return useWith(mapField(), containerSlot(), true); }, {clear}},
        {"use with from a container onto the map", [] { return useWith(containerSlot(), mapField(), true); }, {clear}},
        {"use with between containers", [] { return useWith(containerSlot(), containerSlot(), true); }, {}},
        {"attack", [] { return std::make_shared<TGameActionCreature>(EGameActionType::Attack, 9); }, {clear}},
        {"follow", [] { return std::make_shared<TGameActionCreature>(EGameActionType::Follow, 9); }, {clear}},
        {"walk-to intent",
         [] { return createPlayerMovementIntentToCoordinate(TWorldMapCoordinate(105, 100, 7), true); },
         {started, stopFollow, QStringLiteral("intent 0")}},
        {"step intent",
         [] {
             // The direction factory yields a bare intent, which has to be wrapped because the
             // handler under test takes game actions; the walk-to factory above already returns
             // one.
             return std::make_shared<TGameActionPlayerMovementIntent>(
                 createDirectionMovementIntent(orvan::creatures::ECreatureMoveDirection::West));
         },
         {started, stopFollow, QStringLiteral("intent 1")}},
        {"turn intent",
         [] { return std::make_shared<TGameActionPlayerMovementIntent>(createRotateMovementIntent(2)); },
         {QStringLiteral("intent 2")}},
        {"stop intent",
         [] { return std::make_shared<TGameActionPlayerMovementIntent>(createStopMovementIntent()); },
         {QStringLiteral("intent 3")}},
        {"trade offer without a partner",
         [] { return std::make_shared<TGameActionPlayerTradeItem>(mapField(), containerSlot(), 0); },
         {}},
        {"trade offer to a partner",
         [] { return std::make_shared<TGameActionPlayerTradeItem>(mapField(), containerSlot(), 12); },
         {clear}},
        {"stop key",
         [] { return std::make_shared<gameactions::TGameActionSimple>(EGameActionType::StopPlayer); },
         {clear, QStringLiteral("cancel")}},
        {"look", [] { return std::make_shared<TGameActionLook>(mapField(), containerSlot()); }, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Declared before both handlers, so it is destroyed after them, and fresh for each row so
        // that no events carry over.
        std::vector<QString> events;
        auto pIntentHandler = std::make_shared<TRecordingIntentHandler>(events);
        TPlayerMovementGameActionHandler handler(pIntentHandler);
        // With no receiver object the connection is direct: the lambda runs inside the emit, which
        // puts the publication in the list ahead of whatever the handler does next.
        QObject::connect(&handler, &TPlayerMovementGameActionHandler::publishGameAction,
                         [&](const std::shared_ptr<IGameAction>& pAction) {
                             events.push_back(QStringLiteral("publish %1").arg(pAction->type()));
                             // The cast gives null for actions of other types, which skip the
                             // check. The attack and follow rows carry creature 9, so passing one
                             // of those on would fail here as well as in the list.
                             if (const auto pCreature = std::dynamic_pointer_cast<TGameActionCreature>(pAction))
                                 EXPECT_EQ(pCreature->getCreatureId(), 0u) << "stop following names no creature";
                         });
        QObject::connect(&handler, &TPlayerMovementGameActionHandler::sendCancel,
                         [&] { events.push_back(QStringLiteral("cancel")); });
        handler.handleGameAction(c.action());
        // Compares whole lists, so an extra, missing or reordered event fails the row, and the
        // remaining rows still run.
        EXPECT_EQ(events, c.events);
    }
}
