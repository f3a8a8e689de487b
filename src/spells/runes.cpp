/*
 * Builds the rune table once, on first use, and derives from it an index from spell to rune, so
 * later lookups only search finished maps. The rest is arithmetic on cooldowns: merging two spans
 * into one wait, and reading a held or running cooldown at a given time. Neither reads a clock;
 * times come from the caller and must share one time base.
 */
#include "spells/runes.h"

#include <algorithm>
#include <vector>

namespace orvan::game {

namespace {

using std::chrono::milliseconds;

// One row of the table; runes have no secondary group. Cooldowns in seconds.
TRuneInfo rune(std::uint16_t objectType, ESpell spell, std::uint8_t group, std::uint16_t level, double magicLevel,
               std::int32_t mana, const TVocationSet& vocations, int cooldownSeconds, int groupSeconds,
               std::optional<std::int32_t> damageType)
{
    TRuneInfo info;
    info.groupPrimary = group;
    // Group 0 stands for no secondary group.
    info.groupSecondary = 0;
    info.minimumCasterLevel = level;
    info.allowedVocations = vocations;
    info.manaCost = mana;
    // The long long factor makes the product 64 bits wide before it becomes milliseconds.
    info.cooldown = milliseconds(cooldownSeconds * 1000LL);
    info.cooldownPrimaryGroup = milliseconds(groupSeconds * 1000LL);
    info.cooldownSecondaryGroup = milliseconds(0);
    info.damagetype = damageType;
    info.objectTypeId = objectType;
    info.spellId = spell;
    info.minimumMagicLevel = magicLevel;
    return info;
}

// Arguments follow the order of rune(). The row for 3165 reads: spell 54, group 1, level 54, magic
// level 18, 1400 mana, vocation 4 only, 6 s for the spell, 2 s for the group and no damage type.
std::map<std::uint16_t, TRuneInfo> buildRuneTable()
{
    // Listed by spell; the map orders them by object type. The last two
    // runes cast spells the spell table does not have.
    const std::vector<TRuneInfo> rows = {
        rune(3152, 4, 2, 15, 1, 0, allVocationsSet(), 1, 1, std::int32_t{7}),
        rune(3160, 5, 2, 24, 4, 0, allVocationsSet(), 1, 1, std::int32_t{7}),
        rune(3174, 7, 1, 15, 0, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(3198, 8, 1, 25, 3, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(3177, 12, 3, 16, 5, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3178, 14, 3, 27, 4, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3189, 15, 1, 27, 4, 0, allVocationsSet(), 2, 2, std::int32_t{1}),
        rune(3191, 16, 1, 30, 4, 0, allVocationsSet(), 2, 2, std::int32_t{1}),
        rune(3192, 17, 1, 27, 5, 0, allVocationsSet(), 2, 2, std::int32_t{1}),
        rune(3200, 18, 1, 31, 6, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3155, 21, 1, 45, 15, 0, allVocationsSet(), 2, 2, std::int32_t{6}),
        rune(3188, 25, 1, 15, 1, 0, allVocationsSet(), 2, 2, std::int32_t{1}),
        rune(3172, 26, 1, 14, 0, 0, allVocationsSet(), 2, 2, std::int32_t{2}),
        rune(3164, 27, 1, 18, 3, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(3190, 28, 1, 33, 6, 0, allVocationsSet(), 2, 2, std::int32_t{1}),
        rune(3148, 30, 3, 17, 3, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3153, 31, 2, 15, 0, 0, allVocationsSet(), 1, 1, std::nullopt),
        rune(3176, 32, 1, 29, 5, 0, allVocationsSet(), 2, 2, std::int32_t{2}),
        rune(3166, 33, 1, 41, 9, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(3195, 50, 1, 27, 7, 0, allVocationsSet(), 2, 2, std::int32_t{1}),
        rune(3165, 54, 1, 54, 18, 1400, TVocationSet{4}, 6, 2, std::nullopt),
        rune(3149, 55, 1, 37, 10, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(3179, 77, 1, 24, 3, 0, allVocationsSet(), 2, 2, std::int32_t{2}),
        rune(3197, 78, 3, 21, 4, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3203, 83, 3, 27, 4, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3180, 86, 1, 32, 9, 0, allVocationsSet(), 2, 2, std::nullopt),
        rune(3173, 91, 1, 25, 4, 0, allVocationsSet(), 2, 2, std::int32_t{2}),
        rune(3156, 94, 1, 27, 8, 0, TVocationSet{4}, 2, 2, std::nullopt),
        rune(3158, 114, 1, 28, 4, 0, allVocationsSet(), 2, 2, std::int32_t{4}),
        rune(3161, 115, 1, 30, 4, 0, allVocationsSet(), 2, 2, std::int32_t{4}),
        rune(3175, 116, 1, 28, 4, 0, allVocationsSet(), 2, 2, std::int32_t{2}),
        rune(3202, 117, 1, 28, 4, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(3182, 130, 1, 27, 4, 0, TVocationSet{2}, 2, 2, std::int32_t{5}),
        rune(17512, 168, 1, 1, 0, 0, allVocationsSet(), 2, 2, std::int32_t{3}),
        rune(21352, 179, 1, 1, 0, 0, TVocationSet{2, 3, 4}, 2, 2, std::int32_t{3}),
        rune(21351, 180, 1, 1, 0, 0, TVocationSet{2, 3, 4}, 2, 2, std::int32_t{2}),
    };
    std::map<std::uint16_t, TRuneInfo> table;
    // A repeated key would keep its first row; there is none.
    for (const TRuneInfo& row : rows) {
        table.emplace(row.objectTypeId, row);
    }
    return table;
}

} // namespace

const std::map<std::uint16_t, TRuneInfo>& runeDefinitions()
{
    // Initialisation of a local static runs once, even with several threads calling, and the
    // returned reference stays valid until the program's statics are destroyed.
    static const std::map<std::uint16_t, TRuneInfo> table = buildRuneTable();
    return table;
}

bool isRuneObjectType(std::uint16_t objectTypeId)
{
    return runeDefinitions().count(objectTypeId) != 0;
}

bool findRuneObjectTypeBySpell(ESpell spell, std::uint16_t& objectTypeId)
{
    // The first rune in ascending object type that casts the spell; indexed
    // once, since the action bar asks per button and frame.
    static const std::map<ESpell, std::uint16_t> objectTypeBySpell = [] {
        // emplace does not overwrite, so walking the table in ascending order keeps the lowest
        // object type for a spell.
        std::map<ESpell, std::uint16_t> index;
        for (const auto& [objectType, info] : runeDefinitions())
            index.emplace(info.spellId, objectType);
        return index;
    }();
    const auto it = objectTypeBySpell.find(spell);
    if (it == objectTypeBySpell.end())
        return false;
    objectTypeId = it->second;
    return true;
}

TCooldownSpan& TCooldownSpan::merge(const TCooldownSpan& other)
{
    // An idle span gives way entirely, its total and end included, even if the other is idle too.
    if (remaining == 0) {
        *this = other;
        return *this;
    }
    // Spans that only touch are not apart: 10000 to 12000 and 12000 to 14000 pass this test and
    // the next and are joined below.
    if (other.remaining == 0 || start() > other.end) {
        return *this;
    }
    // With a gap between them, the later span wins alone, so the gap is not counted into the
    // total.
    if (other.start() > end) {
        *this = other;
        return *this;
    }
    // When one span lies within the other, the outer one already covers the whole wait.
    if (other.start() >= start() && other.end <= end) {
        return *this;
    }
    if (start() >= other.start() && end <= other.end) {
        *this = other;
        return *this;
    }
    // Partial overlap: the later end, counted from the earlier start.
    const std::int64_t earlierStart = std::min(start(), other.start());
    // The earlier start has to be taken before this point, because start() is computed from end
    // and total. At 11500, a span from 10000 to 12000 merged with one from 11000 to 15000 gives
    // remaining 3500, end 15000 and total 5000.
    if (other.end > end) {
        remaining = other.remaining;
        end = other.end;
    }
    total = end - earlierStart;
    return *this;
}

std::int64_t TAnchoredCooldown::remainingAt(std::int64_t timestamp) const
{
    // A held cooldown ignores the timestamp and returns its stored value as it is.
    if (!running) {
        return remainingAtAnchor;
    }
    // With 5000 left at anchor 20000, 2000 are left at 23000, and from 25000 on the result is 0. A
    // timestamp before the anchor gives more than the anchored value.
    const std::int64_t left = remainingAtAnchor + anchorTime - timestamp;
    return left > 0 ? left : 0;
}

double TAnchoredCooldown::progressAt(std::int64_t timestamp) const
{
    // Without a total there is no share to form, and the division below would be by zero.
    if (total == 0) {
        return 0.0;
    }
    // A held value is not limited by remainingAt, so a negative one is raised to 0 here.
    const double left = std::max<double>(0.0, static_cast<double>(remainingAt(timestamp)));
    // 2000 left of 8000 gives 0.25; the upper limit matters when more is left than the total.
    return std::clamp(left / static_cast<double>(total), 0.0, 1.0);
}

} // namespace orvan::game
