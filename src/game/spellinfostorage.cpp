/*
 * Joins the fixed spell table from spellDefinitions() with modifications that arrive at run time.
 * The table itself stays unchanged: a lookup copies an entry and applyModifications adds the
 * matching amounts to that copy, so new modifications show at the next lookup. The iterator does
 * the same one entry at a time, and parseSpellFormula walks the spells through it. Passive
 * abilities have a separate storage whose table is built on first use and takes no modifications.
 */
#include "game/spellinfostorage.h"

#include "game/gamelogging.h"

#include <QtGlobal>

#include <utility>

namespace orvan::game {

namespace {

// Two's-complement addition: a server amount that overflows the field wraps
// instead of being undefined behaviour; the value is not clamped.
std::int32_t addWrapping(std::int32_t value, std::int32_t amount)
{
    // Negative amounts work through the same wrap: 20 plus -30 is 20 + 4294967266 = 4294967286
    // unsigned, which converts back to -10.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(amount));
}

} // namespace

// Keeps only a pointer to the modifications, so the storage that handed it out must outlive the
// iterator. A null pointer yields the plain table entries.
TSpellInfoIterator::TSpellInfoIterator(const TSpellModifications* pModifications,
                                       std::map<ESpell, TSpellInfo>::const_iterator position)
    : m_pModifications(pModifications)
    , m_Position(position)
{
}

TSpellInfoIterator::reference TSpellInfoIterator::operator*() const
{
    // The modified copy is made on the first dereference and kept, so repeated dereferences of one
    // position don't add the amounts again. Modifications set after that first dereference don't
    // reach the kept copy.
    if (!m_Cached) {
        m_Cached = m_Position->second;
        if (m_pModifications) {
            TSpellInfoStorage::applyModifications(*m_Cached, *m_pModifications);
        }
    }
    return *m_Cached;
}

TSpellInfoIterator& TSpellInfoIterator::operator++()
{
    ++m_Position;
    // The cached copy belongs to the entry just left; without the reset the next dereference would
    // return the previous spell again.
    m_Cached.reset();
    return *this;
}

TSpellInfoIterator TSpellInfoIterator::operator++(int)
{
    TSpellInfoIterator previous = *this;
    ++*this;
    return previous;
}

TSpellInfoStorage::TSpellInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TSpellInfoStorage::~TSpellInfoStorage() = default;

// Gives the plain table entry without modifications, which is why findSpellInfo applies them
// itself.
std::optional<TSpellInfo> TSpellInfoStorage::spellInfo(ESpell spell)
{
    const auto& table = spellDefinitions();
    const auto found = table.find(spell);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Adds every listed amount for info.enumId in list order: a cooldown of 2000 ms with entries of
// -500 and 200 ends at 1700 ms. A second call on the same info would add them again, so pass a
// fresh copy.
void TSpellInfoStorage::applyModifications(TSpellInfo& info, const TSpellModifications& modifications)
{
    const auto found = modifications.find(info.enumId);
    if (found == modifications.end()) {
        return;
    }
    for (const TSpellModification& modification : found->second) {
        switch (modification.type) {
        case ESpellModificationType::Mana:
            info.manaCost = addWrapping(info.manaCost, modification.amount);
            break;
        case ESpellModificationType::CooldownMilliseconds:
            info.cooldown += std::chrono::milliseconds(modification.amount);
            break;
        case ESpellModificationType::SecondaryGroupCooldownMilliseconds:
            info.cooldownSecondaryGroup += std::chrono::milliseconds(modification.amount);
            break;
        default:
            // Kinds this client does not know change nothing.
            break;
        }
    }
}

// Throws std::out_of_range for a spell outside the table; findSpellInfo returns an empty optional
// instead.
TSpellInfo TSpellInfoStorage::getSpellInfo(ESpell spell) const
{
    TSpellInfo info = spellDefinitions().at(spell);
    applyModifications(info, m_Modifications);
    return info;
}

std::optional<TSpellInfo> TSpellInfoStorage::findSpellInfo(ESpell spell) const
{
    std::optional<TSpellInfo> info = spellInfo(spell);
    if (info) {
        applyModifications(*info, m_Modifications);
    }
    return info;
}

std::size_t TSpellInfoStorage::spellCount() const
{
    return spellDefinitions().size();
}

TSpellInfoIterator TSpellInfoStorage::begin() const
{
    return TSpellInfoIterator(&m_Modifications, spellDefinitions().begin());
}

TSpellInfoIterator TSpellInfoStorage::end() const
{
    return TSpellInfoIterator(&m_Modifications, spellDefinitions().end());
}

void TSpellInfoStorage::setSpellModifications(TSpellModifications&& modifications)
{
    m_Modifications = std::move(modifications);
    // Emitted after the assignment, so a slot that looks up a spell already gets the new values.
    // The previous set is replaced as a whole, not merged.
    emit spellModificationsApplied();
}

void TSpellInfoStorage::clearSpellModifications()
{
    m_Modifications.clear();
}

QString TSpellInfoStorage::spellFormula(ESpell spell, const QString& parameter) const
{
    // Checked first because getSpellInfo would throw for an unknown spell, while this method
    // answers with an empty string.
    if (spellDefinitions().count(spell) == 0) {
        return {};
    }
    const TSpellInfo info = getSpellInfo(spell);
    if (info.parameterHints.isEmpty()) {
        return info.formulaRaw;
    }
    return info.formulaRaw + QLatin1Char(' ') + parameter.trimmed();
}

// The longest matching formula wins, whatever the table order. With "abc" and "abc def" in the
// table, the text "ABC def x" gives the second spell with parameter "x", provided that spell has
// parameter hints. Without a match the result keeps spell 0 and the whole trimmed text.
TSpellFormula TSpellInfoStorage::parseSpellFormula(const QString& text) const
{
    const QString trimmed = text.trimmed();
    TSpellFormula result{0, trimmed};
    int bestLength = 0;
    for (auto it = begin(); it != end(); ++it) {
        const TSpellInfo& info = *it;
        const int length = info.formulaRaw.size();
        // Starting from bestLength 0, this also skips empty formulas, which every text starts
        // with. Of two equally long matches the first one stays.
        if (length <= bestLength || !trimmed.startsWith(info.formulaRaw, Qt::CaseInsensitive)) {
            continue;
        }
        const QString rest = trimmed.mid(length).trimmed();
        // A spell without parameter hints matches only when nothing follows its formula.
        if (!info.parameterHints.isEmpty() || rest.isEmpty()) {
            result.spell = info.enumId;
            result.parameter = rest;
            bestLength = length;
        }
    }
    return result;
}

TPassiveAbilityInfoStorage::TPassiveAbilityInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPassiveAbilityInfoStorage::~TPassiveAbilityInfoStorage() = default;

const std::map<EPassiveAbility, TPassiveAbilityInfo>& TPassiveAbilityInfoStorage::passiveAbilities()
{
    // Built once, on the first call, so the ability name keeps the translation in force at that
    // moment.
    static const std::map<EPassiveAbility, TPassiveAbilityInfo> table = [] {
        std::map<EPassiveAbility, TPassiveAbilityInfo> abilities;
        abilities.emplace(EPassiveAbility{1}, TPassiveAbilityInfo{1, qtTrId("passiveability_name_giftoflife"), 0,
                                                                  allVocationsSet(), false});
        return abilities;
    }();
    return table;
}

// Throws std::out_of_range for an unknown ability; passiveAbilityName uses the optional lookup and
// gives an empty name instead.
TPassiveAbilityInfo TPassiveAbilityInfoStorage::getPassiveAbilityInfo(EPassiveAbility ability) const
{
    return passiveAbilities().at(ability);
}

std::optional<TPassiveAbilityInfo> TPassiveAbilityInfoStorage::findPassiveAbilityInfo(EPassiveAbility ability) const
{
    const auto& table = passiveAbilities();
    const auto found = table.find(ability);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::size_t TPassiveAbilityInfoStorage::passiveAbilityCount() const
{
    return passiveAbilities().size();
}

TPassiveAbilityInfoStorage::TIterator TPassiveAbilityInfoStorage::begin() const
{
    return passiveAbilities().begin();
}

TPassiveAbilityInfoStorage::TIterator TPassiveAbilityInfoStorage::end() const
{
    return passiveAbilities().end();
}

QString TPassiveAbilityInfoStorage::passiveAbilityName(EPassiveAbility ability) const
{
    const auto info = findPassiveAbilityInfo(ability);
    return info ? info->name : QString();
}

} // namespace orvan::game
