// The game actions that carry skill-wheel values; they live with the wheel,
// whose records they carry.
#pragma once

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

namespace gameactions {

// Number 307: selects the gem it names in the gem atelier.
class TSelectAtelierGemGameAction : public TGameActionSimple
{
public:
    explicit TSelectAtelierGemGameAction(std::uint8_t gemId)
        : TGameActionSimple(EGameActionType::SelectAtelierGem)
        , m_GemId(gemId)
    {
    }
    std::uint8_t gemId() const { return m_GemId; }

private:
    std::uint8_t m_GemId;
};

} // namespace gameactions
} // namespace orvan::input
