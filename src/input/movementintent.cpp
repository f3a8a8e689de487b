/*
 * Implements the comparison of movement intents and the functions that create them. Each
 * comparison checks the kind first and then the data of that kind, so two separately created
 * intents with the same content are equal.
 */
#include "input/movementintent.h"

namespace orvan::input {

TPlayerMovementIntent::~TPlayerMovementIntent() = default;

bool TMovementIntentTargetCoordinate::operator==(const TPlayerMovementIntent& other) const
{
    if (other.intentKind() != intentKind())
        return false;
    // The kind check above makes this cast valid; on another kind it would read members that are
    // not there.
    const auto& o = static_cast<const TMovementIntentTargetCoordinate&>(other);
    // The flag counts too: the same field picked once in the world view and once on the minimap
    // gives two different intents.
    return m_Target.getX() == o.m_Target.getX() && m_Target.getY() == o.m_Target.getY() &&
           m_Target.getZ() == o.m_Target.getZ() && m_bPickedInWorldView == o.m_bPickedInWorldView;
}

bool TMovementIntentDirection::operator==(const TPlayerMovementIntent& other) const
{
    return other.intentKind() == intentKind() &&
           static_cast<const TMovementIntentDirection&>(other).m_Direction == m_Direction;
}

bool TMovementIntentRotate::operator==(const TPlayerMovementIntent& other) const
{
    return other.intentKind() == intentKind() &&
           static_cast<const TMovementIntentRotate&>(other).m_Direction == m_Direction;
}

bool TMovementIntentStop::operator==(const TPlayerMovementIntent& other) const
{
    return other.intentKind() == intentKind();
}

TGameActionPlayerMovementIntent::TGameActionPlayerMovementIntent(TPlayerMovementIntentPtr pIntent)
    : m_pIntent(std::move(pIntent))
{
    // Tests the member because pIntent is empty after the move. The assertion is gone in release
    // builds, and getIntentKind dereferences the pointer unchecked, so callers must pass an
    // intent.
    Q_ASSERT(m_pIntent);
}

TPlayerMovementIntentPtr createStopMovementIntent()
{
    return std::make_shared<TMovementIntentStop>();
}

TPlayerMovementIntentPtr createRotateMovementIntent(quint8 direction)
{
    return std::make_shared<TMovementIntentRotate>(direction);
}

TPlayerMovementIntentPtr createDirectionMovementIntent(creatures::ECreatureMoveDirection direction)
{
    return std::make_shared<TMovementIntentDirection>(direction);
}

std::shared_ptr<TGameActionPlayerMovementIntent>
createPlayerMovementIntentToCoordinate(const worldmap::TWorldMapCoordinate& target, bool pickedInWorldView)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(target, pickedInWorldView));
}

} // namespace orvan::input
