/*
 * Joins the constant spell table with the amounts the server sends: lookups and iterators copy a
 * table record and add the held modifications to the copy, so the table itself stays as built. The
 * storage keeps only the modifications, and a new set affects the next lookup without any
 * rebuilding. Whole records and the smaller cooldown values go through one shared routine, which
 * keeps the two in step. Parsing and the passive abilities read their tables directly, since
 * modifications do not reach what they use.
 */
#include "spells/spellinfostorage.h"

#include <QtGlobal>

#include <utility>

namespace orvan::game {

namespace {

// Two's-complement addition: a server amount that overflows the field wraps
// instead of being undefined behaviour; the value is not clamped.
std::int32_t addWrapping(std::int32_t value, std::int32_t amount)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(amount));
}

// Adds one spell's modifications, in the server's order, to a copy of its
// record or of the record's cooldown values.
template <class TRecord>
void applyModificationList(TRecord& record, const std::vector<TSpellModification>& modifications)
{
    // Amounts add up and do not replace one another: mana 20 with entries of -5 and -10 ends at 5.
    // Cooldowns may drop below zero, as 1000 ms with -1500 gives -500 ms. No kind reaches
    // cooldownPrimaryGroup.
    for (const TSpellModification& modification : modifications) {
        switch (modification.type) {
        case ESpellModificationType::Mana:
            record.manaCost = addWrapping(record.manaCost, modification.amount);
            break;
        case ESpellModificationType::CooldownMilliseconds:
            record.cooldown += std::chrono::milliseconds(modification.amount);
            break;
        case ESpellModificationType::SecondaryGroupCooldownMilliseconds:
            record.cooldownSecondaryGroup += std::chrono::milliseconds(modification.amount);
            break;
        default:
            // Kinds this client does not know change nothing.
            break;
        }
    }
}

} // namespace

// The iterator points at the storage's own modifications, so the storage must outlive it; a null
// pointer yields unmodified records.
TSpellInfoIterator::TSpellInfoIterator(const TSpellModifications* pModifications,
                                       std::map<ESpell, TSpellInfo>::const_iterator position)
    : m_pModifications(pModifications)
    , m_Position(position)
{
}

TSpellInfoIterator::reference TSpellInfoIterator::operator*() const
{
    // The record is built once per position and lives inside the iterator, so the returned
    // reference ends with the iterator or its next step. Modifications set after the first
    // dereference show only from the next position on.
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
    // Without this reset the next dereference would return the previous position's record.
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

std::optional<TSpellInfo> TSpellInfoStorage::spellInfo(ESpell spell)
{
    const auto& table = spellDefinitions();
    const auto found = table.find(spell);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Works on whatever values the record holds, so a second call on the same copy adds the amounts
// again; pass a fresh table copy.
void TSpellInfoStorage::applyModifications(TSpellInfo& info, const TSpellModifications& modifications)
{
    const auto found = modifications.find(info.enumId);
    if (found == modifications.end()) {
        return;
    }
    applyModificationList(info, found->second);
}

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

std::optional<TSpellCooldownValues> TSpellInfoStorage::findSpellCooldownValues(ESpell spell) const
{
    const auto& table = spellDefinitions();
    const auto record = table.find(spell);
    if (record == table.end()) {
        return std::nullopt;
    }
    const TSpellInfo& info = record->second;
    // The order here must follow the field order of TSpellCooldownValues; swapped values of the
    // same type would compile unnoticed.
    TSpellCooldownValues values{info.groupPrimary, info.groupSecondary,       info.manaCost,
                                info.cooldown,     info.cooldownPrimaryGroup, info.cooldownSecondaryGroup};
    if (!m_Modifications.empty()) {
        const auto found = m_Modifications.find(spell);
        if (found != m_Modifications.end()) {
            applyModificationList(values, found->second);
        }
    }
    return values;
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
    // The new values are stored before the signal, so a directly connected slot already reads
    // them.
    m_Modifications = std::move(modifications);
    emit spellModificationsApplied();
}

void TSpellInfoStorage::clearSpellModifications()
{
    m_Modifications.clear();
}

QString TSpellInfoStorage::spellFormula(ESpell spell, const QString& parameter) const
{
    // Checked first because getSpellInfo throws for an unknown spell.
    if (spellDefinitions().count(spell) == 0) {
        return {};
    }
    const TSpellInfo info = getSpellInfo(spell);
    if (info.parameterHints.isEmpty()) {
        return info.formulaRaw;
    }
    // Only the presence of a hint counts, not its text: spell 81 with " up " gives "exani hur up".
    return info.formulaRaw + QLatin1Char(' ') + parameter.trimmed();
}

TSpellFormula TSpellInfoStorage::parseSpellFormula(const QString& text) const
{
    const QString trimmed = text.trimmed();
    // Stays as it is when nothing matches: spell 0 with the entire trimmed text as parameter.
    TSpellFormula result{0, trimmed};
    int bestLength = 0;
    // Modifications never touch the words or the hint, so the table's own
    // records answer without a copy each.
    for (const auto& [id, info] : spellDefinitions()) {
        const int length = info.formulaRaw.size();
        if (length <= bestLength || !trimmed.startsWith(info.formulaRaw, Qt::CaseInsensitive)) {
            continue;
        }
        const QString rest = trimmed.mid(length).trimmed();
        // Words without a hint must be the entire text, so "exura gran" is refused for spell 1 and
        // taken by spell 2. With a hint the rest becomes the parameter: "exiva moe res" first
        // matches spell 20 with "moe res", then the 13 characters of spell 248 replace it.
        if (!info.parameterHints.isEmpty() || rest.isEmpty()) {
            result.spell = id;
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
    // The name is translated when the table is first built; a translator installed later does not
    // change it.
    static const std::map<EPassiveAbility, TPassiveAbilityInfo> table = [] {
        std::map<EPassiveAbility, TPassiveAbilityInfo> abilities;
        abilities.emplace(EPassiveAbility{1}, TPassiveAbilityInfo{1, qtTrId("passiveability_name_giftoflife"), 0,
                                                                  allVocationsSet(), false});
        return abilities;
    }();
    return table;
}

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
