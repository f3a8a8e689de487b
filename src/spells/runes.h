// The fixed table of the rune object types (requirements, cooldowns, element
// and the spell each rune casts), and the two cooldown value types the
// cooldown storage hands to the cooldown bar and the action buttons.
#pragma once

#include "spells/spells.h"

#include <cstdint>
#include <map>

namespace orvan::game {

struct TRuneInfo : TCastableInfo
{
    std::uint16_t objectTypeId = 0;
    ESpell spellId = 0;
    double minimumMagicLevel = 0.0;
};

// The rune table keyed by object type; built on the first call.
const std::map<std::uint16_t, TRuneInfo>& runeDefinitions();

bool isRuneObjectType(std::uint16_t objectTypeId);

// The object type of the first rune (ascending object type) casting the
// spell; false, leaving objectTypeId untouched, when no rune casts it.
bool findRuneObjectTypeBySpell(ESpell spell, std::uint16_t& objectTypeId);

// One running cooldown at the moment of a query; all zero: none runs.
struct TCooldownSpan
{
    std::int64_t remaining = 0;
    std::int64_t total = 0;
    std::int64_t end = 0;

    std::int64_t start() const { return end - total; }

    // Combines another span of the same spell or group into this one so the
    // result is what the player actually waits for.
    TCooldownSpan& merge(const TCooldownSpan& other);

    bool operator==(const TCooldownSpan& other) const
    {
        return remaining == other.remaining && total == other.total && end == other.end;
    }
    bool operator!=(const TCooldownSpan& other) const { return !(*this == other); }
};

// A cooldown that can be held at its remaining time.
struct TAnchoredCooldown
{
    std::int64_t remainingAtAnchor = 0;
    std::int64_t total = 0;
    std::int64_t anchorTime = 0;
    bool running = false;

    std::int64_t remainingAt(std::int64_t timestamp) const;
    // The remaining share of the total, 0 to 1.
    double progressAt(std::int64_t timestamp) const;

    bool operator==(const TAnchoredCooldown& other) const
    {
        return remainingAtAnchor == other.remainingAtAnchor && total == other.total && anchorTime == other.anchorTime &&
               running == other.running;
    }
    bool operator!=(const TAnchoredCooldown& other) const { return !(*this == other); }
};

} // namespace orvan::game
