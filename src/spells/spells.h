// The fixed table of every spell a player can cast: words, groups,
// requirements, costs, cooldowns, element and icon. Built once on first use
// and never changed; the server's per-spell changes are applied to copies by
// the spell information storage.
#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace orvan::game {

// Spell identifier; the table's numbering has gaps.
using ESpell = std::uint16_t;

// Vocation numbers as QML's vocation enumeration numbers them
// (0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid).
using TVocationSet = std::set<std::uint8_t>;

// The two sets shared program-wide; records hold copies of them.
const TVocationSet& allVocationsSet();
const TVocationSet& emptyVocationSet();

// groupPrimary/groupSecondary use the protocol's spell-group numbers (0 no
// group, 1 attack, 2 healing, 3 support, 4 special ... 10 bursts of nature);
// damagetype the protocol's damage-type numbers (0 physical ... 11 agony).
enum class ESpellType : std::int32_t {
    Instant = 1,
    Rune = 2,
};

// The part shared by spell and rune records.
struct TCastableInfo
{
    std::uint8_t groupPrimary = 0;
    std::uint8_t groupSecondary = 0;
    std::uint16_t minimumCasterLevel = 0;
    TVocationSet allowedVocations;
    std::int32_t manaCost = 0;
    std::chrono::milliseconds cooldown{0};
    std::chrono::milliseconds cooldownPrimaryGroup{0};
    std::chrono::milliseconds cooldownSecondaryGroup{0};
    std::optional<std::int32_t> damagetype;
};

struct TSpellInfo : TCastableInfo
{
    ESpell enumId = 0;
    QString name;
    QString formulaRaw;
    QString parameterHints;
    std::uint16_t iconIndex = 0;
    std::int32_t goldPrice = 0;
    ESpellType type = ESpellType::Instant;
    bool premiumOnly = false;
    std::uint8_t soulPointsCost = 0;
};

bool operator==(const TCastableInfo& left, const TCastableInfo& right);
bool operator==(const TSpellInfo& left, const TSpellInfo& right);
inline bool operator!=(const TSpellInfo& left, const TSpellInfo& right)
{
    return !(left == right);
}

// The whole table, ascending by identifier; built on the first call.
const std::map<ESpell, TSpellInfo>& spellDefinitions();

// Translated display name of the spell type; empty for any other value.
// (Spell-group names: shared::spellGroupName.)
QString spellTypeName(ESpellType type);

} // namespace orvan::game
