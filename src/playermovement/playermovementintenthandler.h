// Moves the own character: turns movement intents into the walk, turn, stop
// and path requests, keeps a walk going towards its destination by planning
// pieces of the way and following them, paces held movement keys from the
// per-frame tick, and tells the player why a destination cannot be reached.
// It predicts each step on the client at once and corrects itself from the
// character's position updates.
#pragma once

#include "coordinates/creaturemovedirection.h"
#include "coordinates/worldmapcoordinate.h"
#include "game/playermovementcontrol.h"
#include "input/movementintent.h"
#include "shared/timeunits/timeunits.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::chat {
class IStatusMessageDisplay;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
} // namespace orvan::creatures

namespace orvan::worldmap {
class TWorldMapStorage;
}

namespace orvan::game {
class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;
} // namespace orvan::game

namespace orvan::input {

class IBlockedFieldSource;
class IGameAction;

class TPlayerMovementIntentHandler : public QObject, public game::IPlayerMovementControl
{
    Q_OBJECT

public:
    // The walk and turn commands whose repetition a held key paces.
    enum EStepCommand : qint32 {
        StepCommandNone = 0,
        StepCommandNorth = 268,
        StepCommandWest = 269,
        StepCommandEast = 270,
        StepCommandSouth = 271,
        StepCommandSouthWest = 278,
        StepCommandSouthEast = 279,
        StepCommandNorthWest = 280,
        StepCommandNorthEast = 281,
        StepCommandTurnNorth = 1292,
        StepCommandTurnWest = 1293,
        StepCommandTurnEast = 1294,
        StepCommandTurnSouth = 1295,
    };

    // The player states that keep the character in place.
    static constexpr qint32 playerStateRooted = 19;
    static constexpr qint32 playerStateFeared = 20;
    static constexpr ::shared::TMilliseconds defaultRepeatDelay = 250;
    static constexpr ::shared::TMilliseconds fastRepeatDelay = 50;
    static constexpr qint32 maxRefusalsAtOnePosition = 15;

    TPlayerMovementIntentHandler(std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<::shared::IClockService> pClock,
                                 std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                 std::shared_ptr<chat::IStatusMessageDisplay> pStatusMessages,
                                 std::shared_ptr<game::TPlayerData> pPlayerData,
                                 std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                                 std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage);
    ~TPlayerMovementIntentHandler() override;

    virtual void setBlockedFieldSource(std::shared_ptr<IBlockedFieldSource> pSource);
    virtual void setPlayerCreature(const std::shared_ptr<creatures::TCreature>& pCreature);
    // Once per rendered frame.
    virtual void onTick();
    virtual void onPlayerPositionUpdated(const worldmap::TWorldMapCoordinate& position);
    virtual void handleMovementIntent(const TPlayerMovementIntentPtr& pIntent);
    void onStepRefused(quint8 direction) override;
    virtual void sendRotate(quint8 direction);
    virtual void sendPath();
    virtual bool canStepStraight(creatures::ECreatureMoveDirection direction) const;
    virtual ::shared::TMilliseconds computeSendDelay(const worldmap::TWorldMapCoordinate& from,
                                                     const worldmap::TWorldMapCoordinate& to) const;
    virtual void setLastPosition(const std::optional<worldmap::TWorldMapCoordinate>& position);
    virtual void setWalkingWanted(EMovementIntentKind kind);
    virtual void predictStep(qint32 dx, qint32 dy);
    virtual void executeStepCommand(qint32 command);
    virtual bool isReadyForNextStep();
    virtual worldmap::TWorldMapCoordinate getExpectedPosition() const;
    virtual void takeNextPathStep();
    virtual qint32 planPath();
    virtual qint32 decideMove(qint32 x, qint32 y, qint32 floor, bool exact, bool diagonal);
    virtual void clearPendingStepAndPath();
    void clearPath() override;
    void onWalkStoppedByServer() override;
    virtual qint32 pathLength() const;
    virtual creatures::ECreatureMoveDirection pathStepAt(qint32 index) const;
    virtual bool restartAfterRefusal(quint8 direction);
    virtual void moveTo(qint32 x, qint32 y, qint32 floor, bool exact, bool diagonal);

    // Whether the player wants the character to move (every intent but stop).
    bool isWalkingWanted() const { return m_bWalkingWanted; }
    bool hasDestination() const { return m_Destination.getX() != 0; }
    worldmap::TWorldMapCoordinate getDestination() const { return m_Destination; }
    ::shared::TMilliseconds getNextSendTime() const { return m_NextSendTime; }

public slots:
    // Intents arrive through the movement game-action handler.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendGoPath(std::vector<orvan::creatures::ECreatureMoveDirection> Path);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    void sendStop();
    void sendCancel();
    void sendFollowZero();
    void requestTimedCallback(::shared::TMilliseconds When);

private:
    void repeatStepCommand(qint32 command);
    void sendSteps();
    void beforeStep();
    void acknowledgeStep(qint32 dx, qint32 dy, quint16 groundSpeed);
    void showStatusMessage(const char* textId);
    // 1 when the storage holds no such field or it cannot be walked.
    quint8 walkStateAt(const worldmap::TWorldMapCoordinate& coordinate) const;
    quint16 groundSpeedAt(const worldmap::TWorldMapCoordinate& coordinate) const;
    ::shared::TMilliseconds now() const;

    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<chat::IStatusMessageDisplay> m_pStatusMessages;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<IBlockedFieldSource> m_pBlockedFieldSource;
    ::shared::TMilliseconds m_NextSendTime = 0;
    TPlayerMovementIntentPtr m_pCurrentIntent;
    std::optional<worldmap::TWorldMapCoordinate> m_LastPosition;
    qint32 m_RejectionCount = 0;
    worldmap::TWorldMapCoordinate m_RejectionPosition;
    // The repeat timer runs on the session clock; absent until the first tick.
    std::optional<::shared::TMilliseconds> m_RepeatTimerStart;
    qint32 m_LastStepCommand = StepCommandNone;
    qint32 m_RepeatCount = 0;
    bool m_bPositionChanged = false;
    qint32 m_PendingDx = 0;
    qint32 m_PendingDy = 0;
    worldmap::TWorldMapCoordinate m_Destination;
    bool m_bDestinationExact = false;
    bool m_bDestinationDiagonal = false;
    // The step of the key that set the destination: the destination is one
    // such step from the field the step starts on, which may differ from the
    // field the key was pressed on when the server's late report of an
    // earlier step has moved the character since.
    std::optional<std::pair<qint32, qint32>> m_DestinationStep;
    std::optional<std::pair<qint32, qint32>> m_CommandStep;
    std::vector<creatures::ECreatureMoveDirection> m_Path;
    qint32 m_PathPosition = 0;
    bool m_bReplanPending = false;
    bool m_bWalkingWanted = false;
    // Where the server last had the own character, while steps predicted
    // since then wait for its confirmation.
    std::optional<worldmap::TWorldMapCoordinate> m_ConfirmedPosition;
    // Set while a predicted step moves the character, whose position report
    // is then ours and not the server's.
    bool m_bPredictingStep = false;
    QMetaObject::Connection m_PositionConnection;
};

} // namespace orvan::input

Q_DECLARE_METATYPE(std::vector<orvan::creatures::ECreatureMoveDirection>)
