// The client's view of spells and passive abilities. The spell storage hands
// out copies of the spell table's records with the server's modifications
// applied, builds the text that casts a spell and finds the spell in a spoken
// text. Both storages outlive game sessions.
#pragma once

#include "spells/spells.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvan::game {

// The protocol's spell-modification kinds; other values are carried but
// change nothing.
enum class ESpellModificationType : std::int32_t {
    Mana = 0,
    CooldownMilliseconds = 1,
    SecondaryGroupCooldownMilliseconds = 2,
};

struct TSpellModification
{
    ESpellModificationType type = ESpellModificationType::Mana;
    std::int32_t amount = 0;
};

// Per spell, in the server's order; all entries apply.
using TSpellModifications = std::unordered_map<ESpell, std::vector<TSpellModification>>;

// The values of a spell's record that its cooldowns and its cost depend on,
// modified as getSpellInfo modifies them. The action bar asks for them per
// button and frame, which a copy of the whole record made too slow.
struct TSpellCooldownValues
{
    std::uint8_t groupPrimary = 0;
    std::uint8_t groupSecondary = 0;
    std::int32_t manaCost = 0;
    std::chrono::milliseconds cooldown{0};
    std::chrono::milliseconds cooldownPrimaryGroup{0};
    std::chrono::milliseconds cooldownSecondaryGroup{0};

    bool operator==(const TSpellCooldownValues& other) const
    {
        return groupPrimary == other.groupPrimary && groupSecondary == other.groupSecondary &&
               manaCost == other.manaCost && cooldown == other.cooldown &&
               cooldownPrimaryGroup == other.cooldownPrimaryGroup &&
               cooldownSecondaryGroup == other.cooldownSecondaryGroup;
    }
    bool operator!=(const TSpellCooldownValues& other) const { return !(*this == other); }
};

// Forward iterator over the table in ascending identifier order; a record is
// copied and modified only when dereferenced.
class TSpellInfoIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TSpellInfo;
    using difference_type = std::ptrdiff_t;
    using pointer = const TSpellInfo*;
    using reference = const TSpellInfo&;

    TSpellInfoIterator() = default;
    TSpellInfoIterator(const TSpellModifications* pModifications,
                       std::map<ESpell, TSpellInfo>::const_iterator position);

    reference operator*() const;
    pointer operator->() const { return &**this; }
    TSpellInfoIterator& operator++();
    TSpellInfoIterator operator++(int);

    bool operator==(const TSpellInfoIterator& other) const { return m_Position == other.m_Position; }
    bool operator!=(const TSpellInfoIterator& other) const { return !(*this == other); }

private:
    const TSpellModifications* m_pModifications = nullptr;
    std::map<ESpell, TSpellInfo>::const_iterator m_Position;
    mutable std::optional<TSpellInfo> m_Cached;
};

// The result of parsing spoken text; spell 0: none recognised.
struct TSpellFormula
{
    ESpell spell = 0;
    QString parameter;
};

class TSpellInfoStorage : public QObject
{
    Q_OBJECT

public:
    explicit TSpellInfoStorage(QObject* pParent = nullptr);
    ~TSpellInfoStorage() override;

    // The unmodified table record; empty for an identifier the table lacks.
    static std::optional<TSpellInfo> spellInfo(ESpell spell);
    // Adds every modification of the record's spell to the copy. Mana is a
    // wrapping 32-bit addition; nothing is clamped.
    static void applyModifications(TSpellInfo& info, const TSpellModifications& modifications);

    // Throws std::out_of_range for an identifier the table lacks.
    virtual TSpellInfo getSpellInfo(ESpell spell) const;
    virtual std::optional<TSpellInfo> findSpellInfo(ESpell spell) const;
    virtual std::size_t spellCount() const;
    virtual TSpellInfoIterator begin() const;
    virtual TSpellInfoIterator end() const;
    // Replaces all held modifications, then emits spellModificationsApplied.
    virtual void setSpellModifications(TSpellModifications&& modifications);
    // Removes all held modifications silently.
    virtual void clearSpellModifications();
    // The same values as the fields of the same names of findSpellInfo,
    // without copying the record; empty for an identifier the table lacks.
    virtual std::optional<TSpellCooldownValues> findSpellCooldownValues(ESpell spell) const;
    // The words, plus a blank and the trimmed parameter for a spell that
    // takes one; empty for an identifier the table lacks.
    virtual QString spellFormula(ESpell spell, const QString& parameter) const;
    // The spell with the longest accepted words at the start of the text.
    virtual TSpellFormula parseSpellFormula(const QString& text) const;

signals:
    void spellModificationsApplied();

private:
    TSpellModifications m_Modifications;
};

using EPassiveAbility = std::uint8_t;

struct TPassiveAbilityInfo
{
    EPassiveAbility enumId = 0;
    QString name;
    std::uint16_t iconIndex = 0;
    TVocationSet allowedVocations;
    // No part of the client reads it; false for the only entry.
    bool flag = false;
};

class TPassiveAbilityInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TIterator = std::map<EPassiveAbility, TPassiveAbilityInfo>::const_iterator;

    explicit TPassiveAbilityInfoStorage(QObject* pParent = nullptr);
    ~TPassiveAbilityInfoStorage() override;

    // The passive-ability table; built on the first call.
    static const std::map<EPassiveAbility, TPassiveAbilityInfo>& passiveAbilities();

    // Throws std::out_of_range for an identifier the table lacks.
    virtual TPassiveAbilityInfo getPassiveAbilityInfo(EPassiveAbility ability) const;
    virtual std::optional<TPassiveAbilityInfo> findPassiveAbilityInfo(EPassiveAbility ability) const;
    virtual std::size_t passiveAbilityCount() const;
    virtual TIterator begin() const;
    virtual TIterator end() const;
    // Empty for an identifier the table lacks.
    virtual QString passiveAbilityName(EPassiveAbility ability) const;
};

} // namespace orvan::game
