// What the player wants the own character's feet to do: walk to a field,
// step, turn or stop. Intents travel inside action 41; the movement handler
// compares them to tell a repeated wish from a new one.
#pragma once

#include "coordinates/creaturemovedirection.h"
#include "coordinates/worldmapcoordinate.h"
#include "input/gameaction.h"

#include <QtGlobal>

#include <memory>

namespace orvan::input {

enum class EMovementIntentKind : qint32 {
    TargetCoordinate = 0,
    Direction = 1,
    Rotate = 2,
    Stop = 3,
};

class TPlayerMovementIntent
{
public:
    virtual ~TPlayerMovementIntent();
    virtual EMovementIntentKind intentKind() const = 0;
    // Same kind and same data (Stop intents are always equal).
    virtual bool operator==(const TPlayerMovementIntent& other) const = 0;
    virtual bool operator!=(const TPlayerMovementIntent& other) const { return !(*this == other); }

protected:
    TPlayerMovementIntent() = default;
    TPlayerMovementIntent(const TPlayerMovementIntent&) = default;
    TPlayerMovementIntent& operator=(const TPlayerMovementIntent&) = default;
};

using TPlayerMovementIntentPtr = std::shared_ptr<TPlayerMovementIntent>;

// The flag is true when the target was picked in the world view, on an
// object or by the tutorial, false on the minimap or the cyclopedia map.
class TMovementIntentTargetCoordinate : public TPlayerMovementIntent
{
public:
    TMovementIntentTargetCoordinate(const worldmap::TWorldMapCoordinate& target, bool pickedInWorldView)
        : m_Target(target)
        , m_bPickedInWorldView(pickedInWorldView)
    {
    }
    EMovementIntentKind intentKind() const override { return EMovementIntentKind::TargetCoordinate; }
    bool operator==(const TPlayerMovementIntent& other) const override;
    worldmap::TWorldMapCoordinate getTarget() const { return m_Target; }
    bool getPickedInWorldView() const { return m_bPickedInWorldView; }

private:
    worldmap::TWorldMapCoordinate m_Target;
    bool m_bPickedInWorldView;
};

class TMovementIntentDirection : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentDirection(creatures::ECreatureMoveDirection direction)
        : m_Direction(direction)
    {
    }
    EMovementIntentKind intentKind() const override { return EMovementIntentKind::Direction; }
    bool operator==(const TPlayerMovementIntent& other) const override;
    creatures::ECreatureMoveDirection getDirection() const { return m_Direction; }

private:
    creatures::ECreatureMoveDirection m_Direction;
};

// Direction to face: 0 north, 1 east, 2 south, 3 west.
class TMovementIntentRotate : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentRotate(quint8 direction)
        : m_Direction(direction)
    {
    }
    EMovementIntentKind intentKind() const override { return EMovementIntentKind::Rotate; }
    bool operator==(const TPlayerMovementIntent& other) const override;
    quint8 getDirection() const { return m_Direction; }

private:
    quint8 m_Direction;
};

class TMovementIntentStop : public TPlayerMovementIntent
{
public:
    EMovementIntentKind intentKind() const override { return EMovementIntentKind::Stop; }
    bool operator==(const TPlayerMovementIntent& other) const override;
};

class TGameActionPlayerMovementIntent : public TFixedTypeGameAction<EGameActionType::PlayerMovementIntent>
{
public:
    explicit TGameActionPlayerMovementIntent(TPlayerMovementIntentPtr pIntent);
    virtual EMovementIntentKind getIntentKind() const { return m_pIntent->intentKind(); }
    TPlayerMovementIntentPtr getIntent() const { return m_pIntent; }

private:
    TPlayerMovementIntentPtr m_pIntent;
};

TPlayerMovementIntentPtr createStopMovementIntent();
TPlayerMovementIntentPtr createRotateMovementIntent(quint8 direction);
TPlayerMovementIntentPtr createDirectionMovementIntent(creatures::ECreatureMoveDirection direction);
// A walk-to intent already wrapped in its action, ready to publish.
std::shared_ptr<TGameActionPlayerMovementIntent>
createPlayerMovementIntentToCoordinate(const worldmap::TWorldMapCoordinate& target, bool pickedInWorldView);

} // namespace orvan::input
