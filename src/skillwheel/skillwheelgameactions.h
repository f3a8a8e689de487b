// The game actions that carry skill-wheel values; they live with the wheel,
// whose records they carry. The gem selection (number 307) is the game
// actions' own TSelectAtelierGemGameAction, which carries only a gem id.
#pragma once

#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "skillwheel/skillwheel.h"

#include <cstdint>

namespace orvan::input {

// Number 306: sends the wheel it carries to the server.
class TGameActionSaveSkillWheel : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionSaveSkillWheel(::skillwheel::TSkillWheel wheel)
        : TGameActionSimple(EGameActionType::SaveSkillWheel)
        , m_Wheel(std::move(wheel))
    {
    }
    const ::skillwheel::TSkillWheel& wheel() const { return m_Wheel; }

private:
    ::skillwheel::TSkillWheel m_Wheel;
};

} // namespace orvan::input
