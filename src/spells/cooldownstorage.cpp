/*
 * Keeps cooldowns as absolute end times and works out what remains at each query from the time the
 * caller passes in. Writers overwrite the stored times and signal; the per-frame update drops what
 * has ended and signals only if something did. Queries compare against the time themselves, so
 * they answer correctly even before the update has run. Queries for a button merge the spans of
 * the spell, its groups and, for runes, the multi-use cooldown into one.
 */
#include "spells/cooldownstorage.h"

#include "shared/clock/clockservice.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace orvan::game {

namespace {

constexpr std::uint8_t firstSpellGroup = 1;
constexpr std::uint8_t lastSpellGroup = 10;
// The cooldown bar's groups; conjure (5) has no place on it.
constexpr std::array<std::uint8_t, 9> listedSpellGroups{{1, 2, 3, 4, 6, 7, 8, 9, 10}};

// Writers accept any spell id, so the queries use this to leave out ids without a definition.
bool isKnownSpell(ESpell spellId)
{
    const auto& definitions = spellDefinitions();
    return definitions.find(spellId) != definitions.end();
}

// A cooldown that has an end and whose end lies before now.
bool hasExpired(std::int64_t end, std::int64_t now)
{
    // An end of 0 marks an idle cooldown; without the first test, idle groups would count as
    // expired and signal on every frame. An end of 5000 is kept at 5000 and expires at 5001.
    return end > 0 && end < now;
}

} // namespace

TCooldownStorage::TCooldownStorage(const TSpellInfoStorage* spellInfoStorage,
                                   std::shared_ptr<::shared::IClockService> pClock, QObject* parent)
    : QObject(parent)
    , m_pSpellInfoStorage(spellInfoStorage)
    , m_pClock(std::move(pClock))
{
    Q_ASSERT(m_pSpellInfoStorage);
    Q_ASSERT(m_pClock);
    // Every group from 1 to 10 gets an idle entry, which lets spellGroupCooldowns read with at(),
    // which throws on a missing key.
    for (std::uint8_t group = firstSpellGroup; group <= lastSpellGroup; ++group) {
        m_SpellGroupCooldownStarts.emplace(group, 0);
        m_SpellGroupCooldownEnds.emplace(group, 0);
    }
}

TCooldownStorage::~TCooldownStorage() = default;

void TCooldownStorage::startSpellCooldown(ESpell spellId, std::int64_t end)
{
    // The last report wins, even when it ends sooner than the one it replaces.
    m_SpellCooldowns[spellId] = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::endSpellCooldown(ESpell spellId, std::int64_t time)
{
    // The entry is moved, not erased: queries treat an end at or before now as over, and a later
    // updateCooldowns removes it and signals again.
    m_SpellCooldowns[spellId] = time;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setSpellGroupCooldown(std::uint8_t groupId, std::int64_t start, std::int64_t end)
{
    // Start and end are both written before the signal, so a directly connected slot reads a
    // matching pair.
    m_SpellGroupCooldownStarts[groupId] = start;
    m_SpellGroupCooldownEnds[groupId] = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setMultiUseCooldown(std::int64_t start, std::int64_t end)
{
    m_MultiUseCooldownStart = start;
    m_MultiUseCooldownEnd = end;
    emit multiUseCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCooldown(EPassiveAbility abilityId, std::int64_t remaining, std::int64_t total,
                                                 bool running)
{
    // The receipt time is the anchor from which the remaining time counts down, so each new report
    // restarts the count from its own values.
    m_PassiveAbilityCooldowns[abilityId] =
        TPassiveAbilityCooldown{remaining, total, m_pClock->getMilliseconds(), running};
    emit passiveAbilityCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCounter(EPassiveAbility abilityId, std::uint32_t count, std::uint32_t maximum)
{
    m_PassiveAbilityCounters[abilityId] = TPassiveAbilityCounter{count, maximum};
    emit passiveAbilityCounterChanged();
}

void TCooldownStorage::updateCooldowns(std::int64_t now)
{
    bool spellsChanged = false;
    // erase returns the next entry, so the iterator is advanced by hand only when the entry stays.
    for (auto it = m_SpellCooldowns.begin(); it != m_SpellCooldowns.end();) {
        if (it->second < now) {
            it = m_SpellCooldowns.erase(it);
            spellsChanged = true;
        } else {
            ++it;
        }
    }
    // The binding is a reference, so clearing end changes the map. Groups are reset instead of
    // erased because their entries must stay present for at().
    for (auto& [group, end] : m_SpellGroupCooldownEnds) {
        if (hasExpired(end, now)) {
            m_SpellGroupCooldownStarts[group] = 0;
            end = 0;
            spellsChanged = true;
        }
    }
    // One signal covers all spells and groups that ended in this frame.
    if (spellsChanged)
        emit spellOrSpellGroupCooldownChanged();

    if (hasExpired(m_MultiUseCooldownEnd, now)) {
        m_MultiUseCooldownStart = 0;
        m_MultiUseCooldownEnd = 0;
        emit multiUseCooldownChanged();
    }
}

std::vector<TSpellCooldownEntry> TCooldownStorage::activeSpellCooldowns(std::int64_t now) const
{
    std::vector<TSpellCooldownEntry> entries;
    for (const auto& [spellId, end] : m_SpellCooldowns) {
        // The test for a known spell comes before spellTotal, whose lookup needs a definition. An
        // end equal to now is already left out here, though updateCooldowns still keeps it.
        if (end > now && isKnownSpell(spellId))
            entries.push_back(TSpellCooldownEntry{spellId, end - now, spellTotal(spellId, nullptr)});
    }
    return entries;
}

std::vector<TSpellGroupCooldownEntry> TCooldownStorage::spellGroupCooldowns(std::int64_t now) const
{
    std::vector<TSpellGroupCooldownEntry> entries;
    entries.reserve(listedSpellGroups.size());
    for (const std::uint8_t group : listedSpellGroups) {
        const std::int64_t start = m_SpellGroupCooldownStarts.at(group);
        const std::int64_t end = m_SpellGroupCooldownEnds.at(group);
        // The lower bounds make an idle group, with start and end 0, come out as remaining 0 of
        // total 1, so a share can be computed without dividing by zero.
        entries.push_back(TSpellGroupCooldownEntry{group, std::max<std::int64_t>(end - now, 0),
                                                   std::max<std::int64_t>(end - start, 1)});
    }
    return entries;
}

TCooldownInfo TCooldownStorage::spellCooldown(ESpell spellId, std::int64_t now) const
{
    return spellCooldown(spellId, now, nullptr);
}

TCooldownInfo TCooldownStorage::spellCooldown(ESpell spellId, std::int64_t now,
                                              const TSpellCooldownValues* pValues) const
{
    const auto it = m_SpellCooldowns.find(spellId);
    if (it == m_SpellCooldowns.end() || it->second <= now)
        return {};
    // Values at hand mean the caller has found the spell in the table.
    if (!pValues && !isKnownSpell(spellId))
        return {};
    return TCooldownInfo{it->second - now, spellTotal(spellId, pValues), it->second};
}

TCooldownInfo TCooldownStorage::spellGroupCooldown(std::uint8_t groupId, std::int64_t now) const
{
    // A group without an entry yields the all-zero span, which leaves a running span unchanged
    // when merged.
    const auto endIt = m_SpellGroupCooldownEnds.find(groupId);
    if (endIt == m_SpellGroupCooldownEnds.end() || endIt->second <= now)
        return {};
    const auto startIt = m_SpellGroupCooldownStarts.find(groupId);
    const std::int64_t start = startIt == m_SpellGroupCooldownStarts.end() ? 0 : startIt->second;
    // With start 10000, end 12000 and now 11500 this gives remaining 500, total 2000 and end
    // 12000.
    return TCooldownInfo{endIt->second - now, endIt->second - start, endIt->second};
}

TCooldownInfo TCooldownStorage::spellActionCooldown(ESpell spellId, std::int64_t now) const
{
    // Only the groups and the modified cooldown of the definition are read;
    // the action bar asks per button and frame, so the rest is not copied.
    const std::optional<TSpellCooldownValues> values = m_pSpellInfoStorage->findSpellCooldownValues(spellId);
    if (!values)
        return {};
    TCooldownInfo result;
    // Passing the values skips both the check for a known spell and a second lookup. If the spell
    // runs from 10000 to 16000 and its group from 10000 to 12000, the merged result stays at the
    // spell's 16000.
    result.merge(spellCooldown(spellId, now, &*values));
    result.merge(spellGroupCooldown(values->groupPrimary, now));
    result.merge(spellGroupCooldown(values->groupSecondary, now));
    return result;
}

TCooldownInfo TCooldownStorage::multiUseCooldown(std::int64_t now) const
{
    // The end is passed on as stored, so it may lie in the past while remaining is 0.
    return TCooldownInfo{std::max<std::int64_t>(m_MultiUseCooldownEnd - now, 0),
                         std::max<std::int64_t>(m_MultiUseCooldownEnd - m_MultiUseCooldownStart, 1),
                         m_MultiUseCooldownEnd};
}

TCooldownInfo TCooldownStorage::runeCooldown(std::uint16_t objectTypeId, std::int64_t now) const
{
    TCooldownInfo result = multiUseCooldown(now);
    const auto& runes = runeDefinitions();
    const auto rune = runes.find(objectTypeId);
    // Other objects keep the plain multi-use cooldown. For a rune with nothing running, the merges
    // replace the idle span with an all-zero one, so its total can be 0.
    if (rune != runes.end()) {
        result.merge(spellCooldown(rune->second.spellId, now));
        result.merge(spellGroupCooldown(rune->second.groupPrimary, now));
        result.merge(spellGroupCooldown(rune->second.groupSecondary, now));
    }
    return result;
}

TPassiveAbilityCooldown TCooldownStorage::passiveAbilityCooldown(EPassiveAbility abilityId) const
{
    const auto& known = TPassiveAbilityInfoStorage::passiveAbilities();
    const auto it = m_PassiveAbilityCooldowns.find(abilityId);
    if (it == m_PassiveAbilityCooldowns.end() || known.find(abilityId) == known.end())
        return {};
    // The report is returned as stored; the caller gets the current value from remainingAt with a
    // time of the same clock.
    return it->second;
}

TPassiveAbilityCounter TCooldownStorage::passiveAbilityCounter(EPassiveAbility abilityId) const
{
    const auto& known = TPassiveAbilityInfoStorage::passiveAbilities();
    const auto it = m_PassiveAbilityCounters.find(abilityId);
    if (it == m_PassiveAbilityCounters.end() || known.find(abilityId) == known.end())
        return {};
    return it->second;
}

std::int64_t TCooldownStorage::spellTotal(ESpell spellId, const TSpellCooldownValues* pValues) const
{
    std::uint16_t runeObjectType = 0;
    // A rune's cooldown takes precedence even over values passed in. Spell 54 is cast by rune
    // 3165, so its total is 6000 ms whatever the definition says. The at() finds its key because
    // the index is built from the same table.
    if (findRuneObjectTypeBySpell(spellId, runeObjectType))
        return runeDefinitions().at(runeObjectType).cooldown.count();
    if (pValues)
        return pValues->cooldown.count();
    // The callers have found the spell in the table.
    return m_pSpellInfoStorage->findSpellCooldownValues(spellId).value().cooldown.count();
}

} // namespace orvan::game
