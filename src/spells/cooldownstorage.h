// Every cooldown the game server reports for the player of one session:
// per spell, per spell group, the one multi-use cooldown (runes and other
// usable objects) and the cooldowns and counters of passive abilities. The
// player handler writes, the per-frame updater forgets expired cooldowns, and
// the action bar and cooldown bar read with the frame's time. All times are
// signed milliseconds of the session's clock, the receipt time of
// passive-ability cooldowns included, so a replay's clock reads them right.
#pragma once

#include "spells/runes.h"
#include "spells/spellinfostorage.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::game {

// Remaining, total and end of a cooldown at the moment of a query; all zero
// when none runs.
using TCooldownInfo = TCooldownSpan;

// A passive ability's cooldown as last reported: it counts down from its
// receipt time (the session clock's milliseconds) while running, and is
// held at its remaining time otherwise. All zero: nothing reported.
using TPassiveAbilityCooldown = TAnchoredCooldown;

// A passive ability's counter; the action button shows maximum minus count.
struct TPassiveAbilityCounter
{
    std::uint32_t count = 0;
    std::uint32_t maximum = 0;

    bool operator==(const TPassiveAbilityCounter& other) const
    {
        return count == other.count && maximum == other.maximum;
    }
    bool operator!=(const TPassiveAbilityCounter& other) const { return !(*this == other); }
};

struct TSpellCooldownEntry
{
    ESpell spellId = 0;
    std::int64_t remaining = 0;
    std::int64_t total = 0;

    bool operator==(const TSpellCooldownEntry& other) const
    {
        return spellId == other.spellId && remaining == other.remaining && total == other.total;
    }
};

struct TSpellGroupCooldownEntry
{
    std::uint8_t groupId = 0;
    std::int64_t remaining = 0;
    std::int64_t total = 0;

    bool operator==(const TSpellGroupCooldownEntry& other) const
    {
        return groupId == other.groupId && remaining == other.remaining && total == other.total;
    }
};

class TCooldownStorage : public QObject
{
    Q_OBJECT

public:
    // The spell information storage must outlive this storage; the clock is
    // the session's, which stamps passive-ability reports.
    TCooldownStorage(const TSpellInfoStorage* spellInfoStorage, std::shared_ptr<::shared::IClockService> pClock,
                     QObject* parent = nullptr);
    ~TCooldownStorage() override;

    // Writers: each emits its signal, changed or not.
    virtual void startSpellCooldown(ESpell spellId, std::int64_t end);
    // The handler passes the current time for a delay of 0, ending it at once.
    virtual void endSpellCooldown(ESpell spellId, std::int64_t time);
    // Any group id is kept, also outside 1 to 10.
    virtual void setSpellGroupCooldown(std::uint8_t groupId, std::int64_t start, std::int64_t end);
    virtual void setMultiUseCooldown(std::int64_t start, std::int64_t end);
    virtual void setPassiveAbilityCooldown(EPassiveAbility abilityId, std::int64_t remaining, std::int64_t total,
                                           bool running);
    virtual void setPassiveAbilityCounter(EPassiveAbility abilityId, std::uint32_t count, std::uint32_t maximum);

    // Once per frame: forgets spell cooldowns that ended before now and
    // resets groups and the multi-use cooldown that did. An end equal to now
    // lasts until a later frame.
    virtual void updateCooldowns(std::int64_t now);

    // Running cooldowns of known spells, ascending by spell id.
    virtual std::vector<TSpellCooldownEntry> activeSpellCooldowns(std::int64_t now) const;
    // Groups 1 to 4 and 6 to 10 in that order (conjure is not listed); an idle
    // group has remaining 0 and total 1.
    virtual std::vector<TSpellGroupCooldownEntry> spellGroupCooldowns(std::int64_t now) const;
    virtual TCooldownInfo spellCooldown(ESpell spellId, std::int64_t now) const;
    virtual TCooldownInfo spellGroupCooldown(std::uint8_t groupId, std::int64_t now) const;
    // The spell's own cooldown merged with its two groups' (the action bar's
    // spell buttons, every frame).
    virtual TCooldownInfo spellActionCooldown(ESpell spellId, std::int64_t now) const;
    // Also when nothing runs: remaining 0, total at least 1.
    virtual TCooldownInfo multiUseCooldown(std::int64_t now) const;
    // The multi-use cooldown merged, for a rune, with its spell and groups.
    virtual TCooldownInfo runeCooldown(std::uint16_t objectTypeId, std::int64_t now) const;
    // All zero for an ability the passive-ability table does not know.
    virtual TPassiveAbilityCooldown passiveAbilityCooldown(EPassiveAbility abilityId) const;
    virtual TPassiveAbilityCounter passiveAbilityCounter(EPassiveAbility abilityId) const;

signals:
    void spellOrSpellGroupCooldownChanged();
    void multiUseCooldownChanged();
    void passiveAbilityCooldownChanged();
    void passiveAbilityCounterChanged();

private:
    // The length of a spell's cooldown: its rune's when a rune casts it, else
    // the definition's with the server's modifications. Cooldown values
    // already at hand are used instead of asking for them again.
    std::int64_t spellTotal(ESpell spellId, const TSpellCooldownValues* pValues) const;
    TCooldownInfo spellCooldown(ESpell spellId, std::int64_t now, const TSpellCooldownValues* pValues) const;

    const TSpellInfoStorage* m_pSpellInfoStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::map<ESpell, std::int64_t> m_SpellCooldowns;
    std::map<std::uint8_t, std::int64_t> m_SpellGroupCooldownStarts;
    std::map<std::uint8_t, std::int64_t> m_SpellGroupCooldownEnds;
    std::int64_t m_MultiUseCooldownStart = 0;
    std::int64_t m_MultiUseCooldownEnd = 0;
    std::map<EPassiveAbility, TPassiveAbilityCooldown> m_PassiveAbilityCooldowns;
    std::map<EPassiveAbility, TPassiveAbilityCounter> m_PassiveAbilityCounters;
};

} // namespace orvan::game
