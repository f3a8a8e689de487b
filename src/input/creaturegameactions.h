// Carrier classes of the actions on creatures and on the own character's
// fighting: attack, follow, inspect, party, mount, combat and PvP modes.
#pragma once

#include "input/gameaction.h"

#include <QString>
#include <QtGlobal>

namespace orvan::input {

// Numbers 10, 33 to 38 and 304; creature id 0 means no creature (stop
// attacking, stop following).
class TGameActionCreature : public IGameAction
{
public:
    // Accepts creature id 0 like any other value, so handlers must treat it as "none" before they
    // look a creature up.
    TGameActionCreature(qint32 type, quint32 creatureId)
        : m_Type(type)
        , m_CreatureId(creatureId)
    {
    }
    // Converts the enum value and delegates, so both constructors fill the same members.
    TGameActionCreature(EGameActionType type, quint32 creatureId)
        : TGameActionCreature(toNumber(type), creatureId)
    {
    }
    qint32 type() const override { return m_Type; }
    // Virtual, so a subclass can answer with another id; go through the getter instead of assuming
    // the stored one.
    virtual quint32 getCreatureId() const { return m_CreatureId; }

private:
    qint32 m_Type;
    quint32 m_CreatureId;
};

// Numbers 13 to 17 and 109 to 113.
class TGameActionCreatureWithName : public TGameActionCreature
{
public:
    // The id goes to the base and only the name is kept here. A handler that needs just the id can
    // cast to TGameActionCreature and treat named and unnamed actions alike.
    TGameActionCreatureWithName(qint32 type, quint32 creatureId, QString name)
        : TGameActionCreature(type, creatureId)
        , m_Name(std::move(name))
    {
    }
    TGameActionCreatureWithName(EGameActionType type, quint32 creatureId, QString name)
        : TGameActionCreatureWithName(toNumber(type), creatureId, std::move(name))
    {
    }
    virtual QString getName() const { return m_Name; }
    qint32 getValue() const { return m_Value; }

private:
    // No constructor takes this value, so getValue() returns 0 for each object of this class.
    qint32 m_Value = 0;
    QString m_Name;
};

// Offers getCreatureId() but does not derive from TGameActionCreature, so a cast to that class
// fails and a handler has to name this one.
class TGameActionStartTalkingToNPC : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionStartTalkingToNPC(quint32 creatureId)
        : TGameActionSimple(EGameActionType::StartTalkingToNPC)
        , m_CreatureId(creatureId)
    {
    }
    virtual quint32 getCreatureId() const { return m_CreatureId; }

private:
    quint32 m_CreatureId;
};

// Mounting and unmounting are separate numbers without data, so each states the wanted result,
// whereas the toggle below leaves it to the current state.
class TGameActionMountPlayer : public TNumberOnlyGameAction<EGameActionType::MountPlayer>
{};

class TGameActionUnmountPlayer : public TNumberOnlyGameAction<EGameActionType::UnmountPlayer>
{};

class TGameActionToggleMounted : public TFixedTypeGameAction<EGameActionType::ToggleMounted>
{
public:
    quint8 getValue() const { return m_Value; }

private:
    // Set here and nowhere else in the class, so the getter returns 1.
    quint8 m_Value = 1;
};

class TGameActionSetSharedExperience : public gameactions::TGameActionSimple
{
public:
    // Carries the wanted state, not a flip, so handling the same action twice asks for the same
    // result.
    explicit TGameActionSetSharedExperience(bool enabled)
        : TGameActionSimple(EGameActionType::SetSharedExperience)
        , m_bEnabled(enabled)
    {
    }
    bool getEnabled() const { return m_bEnabled; }

private:
    bool m_bEnabled;
};

// 1 offensive, 2 balanced, 3 defensive.
class TGameActionSetCombatMode : public TFixedTypeGameAction<EGameActionType::SetCombatMode>
{
public:
    // Not range-checked. These modes start at 1, unlike the PvP modes below, so a zero-based index
    // needs 1 added: index 0 becomes 1, offensive.
    explicit TGameActionSetCombatMode(qint32 combatMode)
        : m_CombatMode(combatMode)
    {
    }
    qint32 getCombatMode() const { return m_CombatMode; }

private:
    qint32 m_CombatMode;
};

// 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
class TGameActionSetPvPMode : public TFixedTypeGameAction<EGameActionType::SetPvPMode>
{
public:
    // Here 0 is a real mode, so it cannot stand for "not set".
    explicit TGameActionSetPvPMode(qint32 pvpMode)
        : m_PvpMode(pvpMode)
    {
    }
    qint32 getPvPMode() const { return m_PvpMode; }

private:
    qint32 m_PvpMode;
};

// Bundles four settings in one action, so a handler gets them together; the single-setting classes
// around it each change one.
class TGameActionSetTactics : public gameactions::TGameActionSimple
{
public:
    // Integer arguments convert to one another silently, so the order matters: attack mode, chase,
    // secure, PvP mode. Chase and secure are bytes here, while their own actions use bool.
    TGameActionSetTactics(qint32 attackMode, quint8 chaseFlag, quint8 secureFlag, qint32 pvpMode)
        : TGameActionSimple(EGameActionType::SetTactics)
        , m_AttackMode(attackMode)
        , m_ChaseFlag(chaseFlag)
        , m_SecureFlag(secureFlag)
        , m_PvpMode(pvpMode)
    {
    }
    qint32 getAttackMode() const { return m_AttackMode; }
    quint8 getChaseFlag() const { return m_ChaseFlag; }
    quint8 getSecureFlag() const { return m_SecureFlag; }
    qint32 getPvPMode() const { return m_PvpMode; }

private:
    qint32 m_AttackMode;
    quint8 m_ChaseFlag;
    quint8 m_SecureFlag;
    qint32 m_PvpMode;
};

// Chase mode on or off, and secure mode on or off.
class TGameActionSetChaseMode : public TFixedTypeGameAction<EGameActionType::SetChaseMode>
{
public:
    explicit TGameActionSetChaseMode(bool enabled)
        : m_bEnabled(enabled)
    {
    }
    bool getEnabled() const { return m_bEnabled; }

private:
    bool m_bEnabled;
};

// Same shape as the chase action but a distinct class, so a cast cannot mistake one for the other.
class TGameActionSetSecureMode : public TFixedTypeGameAction<EGameActionType::SetSecureMode>
{
public:
    explicit TGameActionSetSecureMode(bool enabled)
        : m_bEnabled(enabled)
    {
    }
    bool getEnabled() const { return m_bEnabled; }

private:
    bool m_bEnabled;
};

// Names no creature: choosing the next target, and handling the case that there is none, is up to
// the handler.
class TGameActionAttackNextTarget : public TNumberOnlyGameAction<EGameActionType::AttackNextTarget>
{};

// The counterpart in the other direction, likewise without a creature id.
class TGameActionAttackPreviousTarget : public TNumberOnlyGameAction<EGameActionType::AttackPreviousTarget>
{};

} // namespace orvan::input
