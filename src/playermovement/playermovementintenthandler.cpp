/*
 * Turns movement intents into step and path requests and draws the steps ahead of the server's
 * answer. An intent sets a destination, a path is planned from the expected position, its first
 * step is drawn, and the whole path is sent; later ticks draw the remaining steps or plan the next
 * piece. Position reports, refusals and stops from the server then confirm, correct or undo what
 * was drawn. The path index, the pending step and the last confirmed position are shared by all of
 * these, so their order of update matters. onTick has to be called regularly, since it drives key
 * repeat and every later step.
 */
#include "playermovement/playermovementintenthandler.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "animation/creaturemovementtween.h"
#include "chat/statusmessagedisplay.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/gamelogging.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/blockedfieldsource.h"
#include "input/creaturegameactions.h"
#include "input/pathfinder.h"
#include "shared/clock/clockservice.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QColor>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace orvan::input {

namespace {

using creatures::ECreatureMoveDirection;
using worldmap::TWorldMapCoordinate;

// A step in map fields. The y axis grows southwards, so north is (0, -1) and south-east is (1, 1).
struct TStepOffset
{
    qint32 dx;
    qint32 dy;
};

// Indexed by ECreatureMoveDirection.
constexpr TStepOffset directionOffsets[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// The walk command of each step direction, in direction order.
constexpr qint32 stepCommandOfDirection[] = {
    TPlayerMovementIntentHandler::StepCommandNorth, TPlayerMovementIntentHandler::StepCommandNorthEast,
    TPlayerMovementIntentHandler::StepCommandEast,  TPlayerMovementIntentHandler::StepCommandSouthEast,
    TPlayerMovementIntentHandler::StepCommandSouth, TPlayerMovementIntentHandler::StepCommandSouthWest,
    TPlayerMovementIntentHandler::StepCommandWest,  TPlayerMovementIntentHandler::StepCommandNorthWest,
};

// A turn counts as the walk command of its direction (north, east, south,
// west) when the next step is compared with it.
constexpr qint32 stepCommandOfTurn[] = {
    TPlayerMovementIntentHandler::StepCommandNorth, TPlayerMovementIntentHandler::StepCommandEast,
    TPlayerMovementIntentHandler::StepCommandSouth, TPlayerMovementIntentHandler::StepCommandWest};

// The colour of status texts.
const QColor statusMessageColor(240, 240, 240, 255);
// Stands in for the ground speed of a field that is not loaded. It must not be 0, because
// acknowledgeStep treats 0 as a step that does not count.
constexpr quint16 unknownGroundSpeed = 255;

} // namespace

// A null configuration is replaced by a default one, so computeSendDelay reads it without a test.
// The other services may be null and are tested where they are used. Starting with a stop intent
// gives the first real intent a previous one to compare with.
TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<chat::IStatusMessageDisplay> pStatusMessages, std::shared_ptr<game::TPlayerData> pPlayerData,
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage)
    : m_pConfiguration(pConfiguration ? std::move(pConfiguration)
                                      : std::make_shared<game::TPlayerMovementIntentHandlerConfiguration>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pStatusMessages(std::move(pStatusMessages))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCurrentIntent(createStopMovementIntent())
{
    // Registered by name so that the path argument of sendGoPath can also travel through queued
    // connections.
    qRegisterMetaType<std::vector<orvan::creatures::ECreatureMoveDirection>>(
        "std::vector<orvan::creatures::ECreatureMoveDirection>");
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler()
{
    QObject::disconnect(m_PositionConnection);
}

void TPlayerMovementIntentHandler::setBlockedFieldSource(std::shared_ptr<IBlockedFieldSource> pSource)
{
    m_pBlockedFieldSource = std::move(pSource);
}

void TPlayerMovementIntentHandler::setPlayerCreature(const std::shared_ptr<creatures::TCreature>& pCreature)
{
    // The old creature is disconnected first; otherwise its moves would still be counted as steps
    // of the new one.
    QObject::disconnect(m_PositionConnection);
    m_pPlayerCreature = pCreature;
    if (m_pPlayerCreature)
        m_PositionConnection = connect(m_pPlayerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
                                       [this](const TWorldMapCoordinate& position) {
                                           // The lambda runs inside the creature's signal, and an
                                           // exception must not travel back through Qt's signal
                                           // delivery.
                                           try {
                                               onPlayerPositionUpdated(position);
                                           } catch (const std::exception& e) {
                                               qCWarning(lcPlayerMovement)
                                                   << "position update of the own character failed:" << e.what();
                                           }
                                       });
}

::shared::TMilliseconds TPlayerMovementIntentHandler::now() const
{
    // Without a clock the time stands still at 0, so no elapsed time builds up and held keys do
    // not repeat.
    return m_pClock ? m_pClock->getMilliseconds() : 0;
}

void TPlayerMovementIntentHandler::onTick()
{
    const ::shared::TMilliseconds time = now();
    // The first tick starts the timer, so the elapsed time is not measured from zero.
    if (!m_RepeatTimerStart)
        m_RepeatTimerStart = time;
    ::shared::TMilliseconds repeatDelay = defaultRepeatDelay;
    if (m_pClientOptions && !m_pClientOptions->getBoolOption(config::EClientOption::keyboardDelayUseDefault))
        repeatDelay = m_pClientOptions->getIntOption(config::EClientOption::keyboardDelayMs);
    const ::shared::TMilliseconds elapsed = time - *m_RepeatTimerStart;
    // A held key waits the longer delay once and the fast one afterwards: the first press sets the
    // count to 0, and the first repeat raises it to 1. The comparison is strict, so a delay of 250
    // ms fires at 251 ms at the earliest.
    if (m_LastStepCommand != StepCommandNone && elapsed > (m_RepeatCount < 1 ? repeatDelay : fastRepeatDelay)) {
        qCDebug(lcPlayerMovement) << "repeating step command" << m_LastStepCommand << "after" << elapsed << "ms";
        repeatStepCommand(m_LastStepCommand);
    }
    // True just when a newly planned path has to be sent; drawing a further step of a path already
    // sent happens inside the call.
    if (isReadyForNextStep())
        sendSteps();
}

void TPlayerMovementIntentHandler::handleMovementIntent(const TPlayerMovementIntentPtr& pIntent)
{
    if (!pIntent)
        return;
    qCDebug(lcPlayerMovement) << "movement intent" << int(pIntent->intentKind());
    // Kept before the current intent is replaced, because a step that follows a turn is treated
    // differently.
    const TPlayerMovementIntentPtr pPrevious = m_pCurrentIntent;
    // Without a source of blocked fields no path can be planned, so a stop is remembered instead.
    // The switch still works on the intent that came in.
    m_pCurrentIntent = m_pBlockedFieldSource ? pIntent : createStopMovementIntent();
    switch (pIntent->intentKind()) {
    case EMovementIntentKind::TargetCoordinate: {
        const auto& walk = static_cast<const TMovementIntentTargetCoordinate&>(*pIntent);
        // Done before moveTo, so that the path finder sees the pruned set of avoided fields.
        if (m_pBlockedFieldSource)
            m_pBlockedFieldSource->pruneAvoidedFields();
        const TWorldMapCoordinate target = walk.getTarget();
        moveTo(target.getX(), target.getY(), target.getZ(), walk.getPickedInWorldView(), false);
        break;
    }
    case EMovementIntentKind::Direction: {
        const auto& step = static_cast<const TMovementIntentDirection&>(*pIntent);
        // A step in the direction of the preceding turn counts as a repetition. Turning east and
        // then stepping east raises the count from 0 to 1, so the next repeat comes after the fast
        // delay. Without this the turn's reset of the last command would make it a first press.
        if (pPrevious && pPrevious->intentKind() == EMovementIntentKind::Rotate) {
            const quint8 turn = static_cast<const TMovementIntentRotate&>(*pPrevious).getDirection();
            if (turn < 4)
                m_LastStepCommand = stepCommandOfTurn[turn];
        }
        const int direction = int(step.getDirection());
        // Keeps the index inside the eight entries of the table.
        if (direction >= 0 && direction < 8)
            repeatStepCommand(stepCommandOfDirection[direction]);
        break;
    }
    case EMovementIntentKind::Rotate:
        sendRotate(static_cast<const TMovementIntentRotate&>(*pIntent).getDirection());
        m_LastStepCommand = StepCommandNone;
        break;
    // Ends the key repeat but leaves the path and the destination as they are, so a walk already
    // planned goes on.
    case EMovementIntentKind::Stop:
        m_LastStepCommand = StepCommandNone;
        break;
    }
    setWalkingWanted(pIntent->intentKind());
}

// Restarts the repeat timer whether the command comes from a key or from onTick. The count is
// compared with the old last command, so it has to be worked out before that is overwritten.
void TPlayerMovementIntentHandler::repeatStepCommand(qint32 command)
{
    m_RepeatTimerStart = now();
    m_RepeatCount = command == m_LastStepCommand ? m_RepeatCount + 1 : 0;
    m_LastStepCommand = command;
    executeStepCommand(command);
}

void TPlayerMovementIntentHandler::executeStepCommand(qint32 command)
{
    struct TCommandStep
    {
        qint32 command;
        qint32 dx;
        qint32 dy;
    };
    static constexpr TCommandStep steps[] = {
        {StepCommandNorth, 0, -1},      {StepCommandWest, -1, 0},      {StepCommandEast, 1, 0},
        {StepCommandSouth, 0, 1},       {StepCommandSouthWest, -1, 1}, {StepCommandSouthEast, 1, 1},
        {StepCommandNorthWest, -1, -1}, {StepCommandNorthEast, 1, -1},
    };
    for (const TCommandStep& step : steps) {
        if (step.command != command)
            continue;
        // Counts from the expected position, which includes a pending step. With the character at
        // (100, 100) and a step east pending, another step east aims at (102, 100).
        const TWorldMapCoordinate expected = getExpectedPosition();
        const bool diagonal = step.dx != 0 && step.dy != 0;
        // Set just while moveTo runs, so decideMove can record that the destination came from a
        // key. A destination chosen on the map finds it empty, and the rollback restores it even
        // after an exception.
        const QScopedValueRollback<std::optional<std::pair<qint32, qint32>>> commandStep(
            m_CommandStep, std::make_pair(step.dx, step.dy));
        moveTo(expected.getX() + step.dx, expected.getY() + step.dy, expected.getZ(), true, diagonal);
        return;
    }
    // Reached by commands that are not in the step table; turning moves nothing, so it needs
    // neither a destination nor a path.
    switch (command) {
    case StepCommandTurnNorth:
        emit sendRotateNorth();
        break;
    case StepCommandTurnWest:
        emit sendRotateWest();
        break;
    case StepCommandTurnEast:
        emit sendRotateEast();
        break;
    case StepCommandTurnSouth:
        emit sendRotateSouth();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::sendRotate(quint8 direction)
{
    switch (direction) {
    case 0:
        emit sendRotateNorth();
        break;
    case 1:
        emit sendRotateEast();
        break;
    case 2:
        emit sendRotateSouth();
        break;
    case 3:
        emit sendRotateWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::sendPath()
{
    emit sendGoPath(m_Path);
}

// Carries out the answer of decideMove: 1 sends the planned path, 2 asks the server to stop the
// current walk first, 0 sends nothing.
void TPlayerMovementIntentHandler::moveTo(qint32 x, qint32 y, qint32 floor, bool exact, bool diagonal)
{
    switch (decideMove(x, y, floor, exact, diagonal)) {
    case 1:
        sendSteps();
        break;
    case 2:
        beforeStep();
        emit sendStop();
        break;
    default:
        break;
    }
}

// Records the new destination and decides what has to be sent for it. A walk under way is not
// replaced directly: the server is asked to stop, and the new way is planned once it has.
qint32 TPlayerMovementIntentHandler::decideMove(qint32 x, qint32 y, qint32 floor, bool exact, bool diagonal)
{
    const TWorldMapCoordinate target(x, y, floor);
    // Repeated clicks on the same field would otherwise stop and plan the same walk again.
    if ((hasDestination() && target == m_Destination) || target == getExpectedPosition())
        return 0;
    // Tested before the destination is stored, so an earlier destination survives a refused
    // attempt.
    if (m_pPlayerData) {
        const std::vector<qint32> states = m_pPlayerData->getPlayerStates();
        if (std::find(states.begin(), states.end(), playerStateRooted) != states.end() ||
            std::find(states.begin(), states.end(), playerStateFeared) != states.end())
            return 0;
    }
    m_Destination = target;
    m_bDestinationExact = exact;
    m_bDestinationDiagonal = diagonal;
    // Empty for a destination chosen on the map. For a key it holds the offset, with which
    // planPath can aim the step again from a newer position.
    m_DestinationStep = m_CommandStep;

    if (m_pPlayerCreature && m_pWorldMapStorage && m_pWorldMapStorage->containsCoordinate(target)) {
        const TWorldMapCoordinate position = m_pPlayerCreature->position();
        if (target.getZ() == position.getZ() && target != position) {
            const qint32 dx = target.getX() - position.getX();
            const qint32 dy = target.getY() - position.getY();
            bool counts = true;
            // Offsets such as (1, 0) add up to 1 and are straight neighbours; (1, 1) adds up to 2
            // and keeps the check. A neighbour that is free or has no loaded field skips the
            // message and is left to the path finder.
            if (std::abs(dx) + std::abs(dy) == 1)
                counts = !canStepStraight(worldmap::TWorldMapExtent(dx, dy, 0).toMoveDirection());
            // Walk state 1 is blocked. The destination is taken back, or the next tick would try
            // to plan a way to it.
            if (counts && walkStateAt(target) == 1) {
                showStatusMessage(QT_TRID_NOOP("sorry_not_possible"));
                m_Destination = TWorldMapCoordinate();
                return 0;
            }
        }
    }
    // With an empty path planning starts at once. With steps left, say 2 of 5 taken, a stop is
    // requested. With all steps taken, the next ready tick plans. While a stop is already awaited,
    // just the destination changes, so several clicks send one stop.
    if (!m_bReplanPending) {
        if (m_Path.empty())
            return planPath();
        if (m_PathPosition < pathLength()) {
            m_bReplanPending = true;
            return 2;
        }
    }
    return 0;
}

bool TPlayerMovementIntentHandler::canStepStraight(creatures::ECreatureMoveDirection direction) const
{
    if (!m_pPlayerCreature || !m_pWorldMapStorage)
        return true;
    const int index = int(direction);
    // The directions run clockwise from north, so the odd indices are the diagonals: 1 is
    // north-east, 2 is east.
    if (index % 2 != 0)
        return false;
    const TWorldMapCoordinate position = m_pPlayerCreature->position();
    const TWorldMapCoordinate neighbour(position.getX() + directionOffsets[index].dx,
                                        position.getY() + directionOffsets[index].dy, position.getZ());
    const auto pField = m_pWorldMapStorage->getField(neighbour);
    // A field that is not loaded counts as free here, whereas walkStateAt gives its own answer for
    // it.
    return !pField || pField->getWalkState() == 0;
}

quint8 TPlayerMovementIntentHandler::walkStateAt(const TWorldMapCoordinate& coordinate) const
{
    // Without a map everything counts as blocked, so takeNextPathStep draws nothing.
    return m_pWorldMapStorage ? m_pWorldMapStorage->getWalkStateAt(coordinate) : 1;
}

quint16 TPlayerMovementIntentHandler::groundSpeedAt(const TWorldMapCoordinate& coordinate) const
{
    const auto pField = m_pWorldMapStorage ? m_pWorldMapStorage->getField(coordinate) : nullptr;
    return pField ? pField->getGroundSpeed() : unknownGroundSpeed;
}

// Plans from the expected position to the destination and draws the first step. Returns 1 when
// m_Path has to be sent. The old path and the wait for a stop are dropped first, whatever the
// outcome.
qint32 TPlayerMovementIntentHandler::planPath()
{
    m_Path.clear();
    m_bReplanPending = false;
    if (!hasDestination() || !m_pBlockedFieldSource)
        return 0;
    // A pending diagonal, |1| + |1| = 2, has to be settled before anything is planned; a pending
    // straight step, 1, does not hold planning up. Setting the flag makes a later tick try again.
    if (std::abs(m_PendingDx) + std::abs(m_PendingDy) >= 2) {
        m_bPositionChanged = true;
        return 0;
    }
    const TWorldMapCoordinate start = getExpectedPosition();
    // The position may have changed since the key was pressed. From (100, 100) an east step is
    // aimed at (101, 100), whatever field it was first meant for.
    if (m_DestinationStep)
        m_Destination = TWorldMapCoordinate(start.getX() + m_DestinationStep->first,
                                            start.getY() + m_DestinationStep->second, start.getZ());
    qint32 result = PATH_INTERNAL_ERROR;
    try {
        result =
            findPath(start.getX(), start.getY(), start.getZ(), m_Destination.getX(), m_Destination.getY(),
                     m_Destination.getZ(), m_bDestinationExact, m_Path, m_bDestinationDiagonal, *m_pBlockedFieldSource);
    } catch (const std::exception& e) {
        qCWarning(lcPlayerMovement) << "path finding failed:" << e.what();
        // The path finder may have filled part of the path before it threw.
        m_Path.clear();
        result = PATH_INTERNAL_ERROR;
    }
    switch (result) {
    case PATH_COMPLETE:
        // A path of one step reaches the destination as soon as it is drawn, and arriving at a set
        // destination clears the path. Unset beforehand, the path survives until sendSteps has
        // read it.
        if (m_Path.size() < 2)
            m_Destination = TWorldMapCoordinate();
        m_PathPosition = 0;
        takeNextPathStep();
        return 1;
    // The destination stays set, so once these steps are taken the next ready tick plans the
    // following piece.
    case PATH_PARTIAL:
        m_PathPosition = 0;
        takeNextPathStep();
        return 1;
    default:
        break;
    }
    // Dropped for each failure, so the ticks do not repeat the search and its message.
    m_Destination = TWorldMapCoordinate();
    switch (result) {
    case PATH_DESTINATION_HIGHER:
        showStatusMessage(QT_TRID_NOOP("first_go_upstairs"));
        break;
    case PATH_DESTINATION_LOWER:
        showStatusMessage(QT_TRID_NOOP("first_go_downstairs"));
        break;
    case PATH_DESTINATION_TOO_FAR:
        showStatusMessage(QT_TRID_NOOP("destination_out_of_range"));
        break;
    case PATH_NO_WAY:
        showStatusMessage(QT_TRID_NOOP("there_is_no_way"));
        break;
    case PATH_INTERNAL_ERROR:
        showStatusMessage(QT_TRID_NOOP("error_code_internal"));
        break;
    default:
        break;
    }
    return 0;
}

// Draws the next step of the path and moves the index on. It sends nothing: the request for the
// path goes out through sendSteps.
void TPlayerMovementIntentHandler::takeNextPathStep()
{
    if (!m_pPlayerCreature || m_bReplanPending || m_pPlayerCreature->isDead())
        return;
    // One step can be pending at a time. The flag makes a later tick come back for this one.
    if (m_PendingDx != 0 || m_PendingDy != 0) {
        m_bPositionChanged = true;
        return;
    }
    if (m_PathPosition < 0 || m_PathPosition >= pathLength())
        return;
    const int direction = int(m_Path[std::size_t(m_PathPosition)]);
    const qint32 dx = directionOffsets[direction].dx;
    const qint32 dy = directionOffsets[direction].dy;
    const TWorldMapCoordinate from = m_pPlayerCreature->position();
    const TWorldMapCoordinate target(from.getX() + dx, from.getY() + dy, from.getZ());
    const quint8 walkState = walkStateAt(target);
    // The step is neither counted nor left pending, so the index still points at it when the walk
    // goes on.
    if (walkState == 1)
        return;
    // Called while nothing is pending, so it moves the index on. The pending step has to be set
    // after it: set before, the call would take it for a confirmation, clear it and leave the
    // index where it was.
    acknowledgeStep(dx, dy, groundSpeedAt(target));
    m_PendingDx = dx;
    m_PendingDy = dy;
    // The delay is taken before the prediction moves the character.
    const ::shared::TMilliseconds delay = computeSendDelay(from, target);
    // Only a free field is drawn ahead. With a walk state other than 0 or 1 the step stays pending
    // until the server reports it or refuses it.
    if (walkState == 0)
        predictStep(dx, dy);
    m_NextSendTime = now() + delay;
    // A key's step is one step: once taken, nothing is left to walk to. Kept,
    // the field it was aimed at from an earlier place (a late report moved
    // the character meanwhile) would be planned for, and stepped to, again.
    if (m_DestinationStep && m_PathPosition >= pathLength())
        m_Destination = TWorldMapCoordinate();
}

::shared::TMilliseconds TPlayerMovementIntentHandler::computeSendDelay(const TWorldMapCoordinate& from,
                                                                       const TWorldMapCoordinate& to) const
{
    // Without a calculator the next step may follow at once, as far as the running animation
    // allows.
    if (!m_pSpeedCalculator || !m_pPlayerCreature)
        return 0;
    ::shared::TMilliseconds duration = 0;
    try {
        // With the diagonal's longer time, as the server paces the steps of
        // a path: the next step is drawn ahead no sooner than the server makes
        // it.
        duration = m_pSpeedCalculator->stepDurationWithDiagonal(
            m_pPlayerCreature->speed(), worldmap::TWorldMapExtent(to.getX() - from.getX(), to.getY() - from.getY(), 0),
            groundSpeedAt(to));
    } catch (const std::exception& e) {
        qCWarning(lcPlayerMovement) << "no step duration:" << e.what();
        return 0;
    }
    // The delay is the larger of a share of the step's duration and the duration less a fixed
    // maximum. With a duration of 500 ms, a share of 0.5 and a maximum of 100 ms that is max(250,
    // 400) = 400 ms.
    const double share = double(duration) * m_pConfiguration->minPercentageOfCurrentMovementBeforeSendNext;
    // Adding 0.5 before the conversion cuts off the fraction rounds to the nearest millisecond:
    // 250.6 becomes 251.
    const ::shared::TMilliseconds rounded =
        share >= 0 ? ::shared::TMilliseconds(share + 0.5) : ::shared::TMilliseconds(std::round(share));
    return std::max(rounded, duration - m_pConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext);
}

// Sends the path from its first step, although that one may be drawn already: the index tracks the
// drawing, not the request.
void TPlayerMovementIntentHandler::sendSteps()
{
    if (lcPlayerMovement().isDebugEnabled() && !m_Path.empty()) {
        const TWorldMapCoordinate at = getExpectedPosition();
        qCDebug(lcPlayerMovement) << "sending" << m_Path.size() << "step(s), the first" << int(m_Path.front())
                                  << "; expected at" << at.getX() << at.getY() << at.getZ();
    }
    // Chasing and following have to end first, or they would compete with the requested steps.
    beforeStep();
    // A single step has a request of its own for each direction; longer paths go out as one
    // request.
    if (m_Path.size() == 1) {
        switch (m_Path.front()) {
        case ECreatureMoveDirection::North:
            emit sendGoNorth();
            break;
        case ECreatureMoveDirection::NorthEast:
            emit sendGoNorthEast();
            break;
        case ECreatureMoveDirection::East:
            emit sendGoEast();
            break;
        case ECreatureMoveDirection::SouthEast:
            emit sendGoSouthEast();
            break;
        case ECreatureMoveDirection::South:
            emit sendGoSouth();
            break;
        case ECreatureMoveDirection::SouthWest:
            emit sendGoSouthWest();
            break;
        case ECreatureMoveDirection::West:
            emit sendGoWest();
            break;
        case ECreatureMoveDirection::NorthWest:
            emit sendGoNorthWest();
            break;
        }
        return;
    }
    sendPath();
}

// Ends what would steer the character besides this walk. It also runs before a stop request, since
// a new walk is to follow it.
void TPlayerMovementIntentHandler::beforeStep()
{
    const quint32 attackTarget = m_pCreatureStorage ? m_pCreatureStorage->attackTargetId() : 0;
    const bool autoChase = m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::autoChaseEnabled);
    // Chase mode is switched off just while something is attacked and the automatic chase option
    // is off. The attack, secure and PvP modes are sent along with their current values, because
    // the action sets all four together.
    if (!autoChase && attackTarget != 0 && m_pPlayerData && m_pPlayerData->getChaseMode())
        emit publishGameAction(std::make_shared<TGameActionSetTactics>(m_pPlayerData->getAttackMode(), quint8(0),
                                                                       quint8(m_pPlayerData->getSecureMode() ? 1 : 0),
                                                                       m_pPlayerData->getPvpMode()));
    if (m_pCreatureStorage && m_pCreatureStorage->followTargetId() != 0) {
        emit publishGameAction(std::make_shared<TGameActionCreature>(EGameActionType::StopFollow, 0));
        emit publishGameAction(std::make_shared<TGameActionCreature>(EGameActionType::StopAttack, 0));
    }
}

void TPlayerMovementIntentHandler::onPlayerPositionUpdated(const TWorldMapCoordinate& position)
{
    // A position the server reports settles the field: a step drawn ahead
    // before it has been confirmed or overtaken, and none is left to undo.
    const std::optional<TWorldMapCoordinate> confirmed = m_ConfirmedPosition;
    if (!m_bPredictingStep)
        m_ConfirmedPosition.reset();
    // The first report gives a place to measure from; there is no step to count yet.
    if (!m_LastPosition) {
        m_LastPosition = position;
        return;
    }
    const TWorldMapCoordinate last = *m_LastPosition;
    if (position != last) {
        // At most one field away on each axis and on the same floor. A change of floor is
        // therefore no step and ends the walk.
        const auto isStepFrom = [&position](const TWorldMapCoordinate& from) {
            return from.getZ() == position.getZ() && std::abs(position.getX() - from.getX()) <= 1 &&
                   std::abs(position.getY() - from.getY()) <= 1;
        };
        // Steps drawn ahead faster than the server reports them: its late
        // report of the first puts the character back several fields, yet
        // one step from where the server had it. That is the step, not a
        // teleport, and a step keyed meanwhile still waits to be taken.
        TWorldMapCoordinate from = last;
        // Example: the server had the character at (100, 100), three single steps were drawn to
        // (103, 100), and the report says (101, 100). That is two fields from the last position
        // but one from the confirmed one, so it counts as the step (1, 0).
        if (!isStepFrom(last) && !m_bPredictingStep && confirmed && *confirmed != position && isStepFrom(*confirmed))
            from = *confirmed;
        // Arriving at the destination ends the walk too, even with steps of the path left.
        const bool ends = !isStepFrom(from) || (hasDestination() && position == m_Destination);
        qCDebug(lcPlayerMovement) << "reported at" << position.getX() << position.getY() << "from" << from.getX()
                                  << from.getY() << (m_bPredictingStep ? "(drawn ahead)" : "")
                                  << (ends ? "ends the walk" : "is a step") << "; pending" << m_PendingDx
                                  << m_PendingDy;
        if (ends)
            clearPendingStepAndPath();
        else
            acknowledgeStep(position.getX() - from.getX(), position.getY() - from.getY(), groundSpeedAt(position));
    }
    // Also updated for steps drawn ahead, so the server's later report of the same field is no
    // change and does not count twice.
    m_LastPosition = position;
}

// Settles one step, drawn or reported. A match with the pending step just clears it, because
// takeNextPathStep has counted it already; any other step moves the path index on.
void TPlayerMovementIntentHandler::acknowledgeStep(qint32 dx, qint32 dy, quint16 groundSpeed)
{
    // Ground speed 0 neither counts the step nor clears a pending one; it just lets the next tick
    // look again.
    if (groundSpeed == 0) {
        m_bPositionChanged = true;
        return;
    }
    if ((m_PendingDx != 0 || m_PendingDy != 0) && m_PendingDx == dx && m_PendingDy == dy) {
        m_PendingDx = 0;
        m_PendingDy = 0;
        return;
    }
    // Here the step was not the pending one. With (1, 0) pending and (0, 1) reported, the pending
    // step is dropped and the walk goes on from the reported field.
    ++m_PathPosition;
    m_PendingDx = 0;
    m_PendingDy = 0;
    m_bPositionChanged = true;
}

// Has effects besides its answer: it draws the next step of a path already sent and returns false
// for it, and returns true when a new path was planned and has to be sent.
bool TPlayerMovementIntentHandler::isReadyForNextStep()
{
    if (!m_pPlayerCreature || !m_bPositionChanged)
        return false;
    // The server walks a path sent as one request at its own pace: a step of
    // it drawn ahead waits for the server's report before the next one is
    // drawn or a new piece of the way planned. Drawn further ahead, the
    // server's late report of the earlier step would put the character back
    // a field and count as one more step, and the walk would go on from a
    // field behind the server's. A single step is made as soon as the
    // server has the request.
    if (m_ConfirmedPosition && pathLength() > 1)
        return false;
    // The running step's animation has to be over, or the next step would cut it short.
    const auto pTween = m_pPlayerCreature->movementTween();
    const ::shared::TMilliseconds time = now();
    if (pTween && pTween->endTime() > time)
        return false;
    // Strictly later than the send time, so a step due at 1000 ms is taken at 1001 ms at the
    // earliest.
    if (!(m_NextSendTime < time))
        return false;
    // Cleared before the two calls below, since both can set it again to ask for another try.
    m_bPositionChanged = false;
    // These steps are part of a request the server already has, so they are drawn without sending
    // anything.
    if (m_PathPosition < pathLength()) {
        takeNextPathStep();
        return false;
    }
    return planPath() == 1;
}

// Tries again from where the character stands, but gives up when too many refusals come at the
// same position.
void TPlayerMovementIntentHandler::onStepRefused(quint8 direction)
{
    qCDebug(lcPlayerMovement) << "step refused, facing" << direction;
    m_NextSendTime = now() + 1;
    const TWorldMapCoordinate last = m_LastPosition.value_or(TWorldMapCoordinate());
    // Refusals are counted per position: a step that succeeds in between changes the last
    // position, and the count starts again at 1.
    if (last == m_RejectionPosition) {
        ++m_RejectionCount;
    } else {
        m_RejectionCount = 1;
        m_RejectionPosition = last;
    }
    // With the path and the destination cleared, the restart below plans nothing. Following is
    // ended as well.
    if (m_RejectionCount > maxRefusalsAtOnePosition) {
        clearPath();
        emit publishGameAction(std::make_shared<TGameActionCreature>(EGameActionType::StopFollow, 0));
        m_RejectionCount = 0;
    }
    if (restartAfterRefusal(direction))
        sendSteps();
}

// Takes back the refused step and plans again to a destination that is still set. Returns true
// when the new path has to be sent.
bool TPlayerMovementIntentHandler::restartAfterRefusal(quint8 direction)
{
    m_Path.clear();
    if (!m_pPlayerCreature) {
        m_PendingDx = 0;
        m_PendingDy = 0;
        return false;
    }
    // The server's direction is applied before the step is undone, because predictStep keeps the
    // direction it finds.
    m_pPlayerCreature->setLookDirection(direction);
    const bool stepPending = m_PendingDx != 0 || m_PendingDy != 0;
    if (stepPending) {
        ++m_PathPosition;
        m_bPositionChanged = true;
    } else if (m_bPositionChanged) {
        // The refused step was predicted: the character goes back to the
        // field the server still has it on, and the next tick plans again.
        predictStep(0, 0);
        return false;
    }
    // Both have to be undone before planning, which starts at the position plus the pending step.
    // With the character at (100, 100) and (1, 0) left pending, the path would start at (101,
    // 100), a field it never reached.
    m_PendingDx = 0;
    m_PendingDy = 0;
    predictStep(0, 0);
    return planPath() == 1;
}

// Moves the character on the client's map by one step, or with (0, 0) back to the field where the
// server last had it.
void TPlayerMovementIntentHandler::predictStep(qint32 dx, qint32 dy)
{
    if (!m_pPlayerCreature || !m_pWorldMapStorage)
        return;
    const TWorldMapCoordinate position = m_pPlayerCreature->position();
    TWorldMapCoordinate target(position.getX() + dx, position.getY() + dy, position.getZ());
    if (dx == 0 && dy == 0) {
        // Nothing was drawn ahead, or the character is already back.
        if (!m_ConfirmedPosition || *m_ConfirmedPosition == position) {
            m_ConfirmedPosition.reset();
            return;
        }
        target = *m_ConfirmedPosition;
    }
    try {
        const auto pField = m_pWorldMapStorage->getField(position);
        const auto pPlaceholder = m_pPlayerCreature->placeholderInstance();
        if (!pField || !pPlaceholder)
            return;
        // A creature is moved by its place in the field's stack, so its placeholder has to be
        // found there first; otherwise the character stays where it is.
        const worldmap::TStackPosition stackPosition = pField->getStackPosition(pPlaceholder);
        if (stackPosition == worldmap::noStackPosition)
            return;
        if (dx == 0 && dy == 0) {
            // Back at once, facing where it faced.
            const std::uint8_t lookDirection = m_pPlayerCreature->lookDirection();
            // The target was copied above, so the confirmed position can go first. The predicting
            // flag stays false for the move back, so the resulting position update is handled like
            // a report from the server.
            m_ConfirmedPosition.reset();
            m_pWorldMapStorage->moveCreature(position, stackPosition, target);
            m_pPlayerCreature->stopMovement();
            m_pPlayerCreature->setLookDirection(lookDirection);
        } else {
            // Steps drawn ahead one after another go back to where the
            // server last had the character.
            if (!m_ConfirmedPosition)
                m_ConfirmedPosition = position;
            // Tells onPlayerPositionUpdated that this change is the client's own, so it keeps the
            // confirmed position. The rollback resets the flag even when the move throws.
            const QScopedValueRollback<bool> predicting(m_bPredictingStep, true);
            m_pWorldMapStorage->moveCreature(position, stackPosition, target);
        }
    } catch (const std::exception& e) {
        qCWarning(lcPlayerMovement) << "could not move the own character from" << position.getX() << position.getY()
                                    << position.getZ() << "by" << dx << dy << ":" << e.what();
    }
}

// Where the character will stand once the pending step is made; planning and key steps start from
// here.
worldmap::TWorldMapCoordinate TPlayerMovementIntentHandler::getExpectedPosition() const
{
    if (!m_pPlayerCreature)
        return TWorldMapCoordinate();
    const TWorldMapCoordinate position = m_pPlayerCreature->position();
    return TWorldMapCoordinate(position.getX() + m_PendingDx, position.getY() + m_PendingDy, position.getZ());
}

void TPlayerMovementIntentHandler::setLastPosition(const std::optional<TWorldMapCoordinate>& position)
{
    // Without a value the next report is taken as a starting point instead of a step.
    m_LastPosition = position;
}

void TPlayerMovementIntentHandler::setWalkingWanted(EMovementIntentKind kind)
{
    // A turn counts as wanting to walk as well; just a stop does not.
    m_bWalkingWanted = kind != EMovementIntentKind::Stop;
}

// For a walk that is over, by arrival or by a jump to another place: no later tick should go on
// with it.
void TPlayerMovementIntentHandler::clearPendingStepAndPath()
{
    clearPath();
    m_PendingDx = 0;
    m_PendingDy = 0;
    if (m_pPlayerCreature)
        m_bPositionChanged = false;
}

// Drops the plan but leaves the pending step and the confirmed position, so a step already made
// can still be settled or undone. The key's offset also stays; it has no effect until a
// destination is set again.
void TPlayerMovementIntentHandler::clearPath()
{
    m_Destination = TWorldMapCoordinate();
    m_Path.clear();
    m_PathPosition = 0;
    m_bReplanPending = false;
}

void TPlayerMovementIntentHandler::onWalkStoppedByServer()
{
    // A destination that came during a walk waited for this stop: it stays,
    // and the next tick plans the way there from where the server has the
    // character.
    const bool destinationWaits = m_bReplanPending && hasDestination();
    // Copied because clearPath empties it.
    const TWorldMapCoordinate destination = m_Destination;
    clearPath();
    // The server reports every step it made before its stop, so a step
    // still pending or drawn ahead now will never be made.
    m_PendingDx = 0;
    m_PendingDy = 0;
    // Runs after the pending step is cleared and before the destination is put back, so the way is
    // planned from the field the server knows.
    predictStep(0, 0);
    if (destinationWaits) {
        m_Destination = destination;
        // Planning waits for a tick that finds this flag set.
        m_bPositionChanged = true;
    }
}

qint32 TPlayerMovementIntentHandler::pathLength() const
{
    // Signed, so it can be compared with the signed path index.
    return qint32(m_Path.size());
}

creatures::ECreatureMoveDirection TPlayerMovementIntentHandler::pathStepAt(qint32 index) const
{
    // An index outside the path throws; a negative one becomes a huge value in the conversion and
    // throws as well.
    return m_Path.at(std::size_t(index));
}

void TPlayerMovementIntentHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction>)
{
}

// The text id serves both as the message's id and as the key for the translation. Without a
// translation loaded, qtTrId returns the id itself, which is then what the player sees.
void TPlayerMovementIntentHandler::showStatusMessage(const char* textId)
{
    const QString id = QString::fromLatin1(textId);
    if (m_pStatusMessages)
        m_pStatusMessages->showStatusMessage(id, qtTrId(textId), statusMessageColor, 0);
}

} // namespace orvan::input
