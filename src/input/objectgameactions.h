// Carrier classes of the actions on an object at a place: use, look, move,
// open, stash, equip and the like. Each carries a location context (where)
// and mostly an object context (what); see gameactioncontext.h.
#pragma once

#include "input/gameaction.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace orvan::input {

// The location and object pair of the classes that carry both.
class TLocationAndObject
{
public:
    // Takes the pointers by value and moves them in, so a caller that gives up its own copy pays
    // for no extra reference count. Neither pointer is checked for null.
    TLocationAndObject(TGameActionContextPtr pLocation, TGameActionContextPtr pObject)
        : m_pLocation(std::move(pLocation))
        , m_pObject(std::move(pObject))
    {
    }
    // Hands out shared ownership, so the context outlives the action if the receiver keeps it.
    TGameActionContextPtr getLocation() const { return m_pLocation; }
    TGameActionContextPtr getObject() const { return m_pObject; }

private:
    TGameActionContextPtr m_pLocation;
    TGameActionContextPtr m_pObject;
};

// Number 1: never published; stands between the entries of a context menu.
class TGameActionContextMenuSeparator : public TFixedTypeGameAction<EGameActionType::ContextMenuSeparator>
{};

// Number 2: asks for the context menu. Providers put it first among their
// candidates without entries; a publisher may give the entries to offer.
class TGameActionContextMenu : public TFixedTypeGameAction<EGameActionType::ContextMenu>
{
public:
    TGameActionContextMenu() = default;
    explicit TGameActionContextMenu(std::vector<TGameActionPtr> entries)
        : m_Entries(std::move(entries))
    {
    }

private:
    std::vector<TGameActionPtr> m_Entries;
};

// The first base gives the number, the second the data. The inherited constructor fills the pair,
// and the first base is default-constructed along the way. TLocationAndObject has no virtual
// functions, so an action must not be deleted through a pointer to it.
class TGameActionUse : public TFixedTypeGameAction<EGameActionType::Use>, public TLocationAndObject
{
public:
    using TLocationAndObject::TLocationAndObject;
};

// 26 and 27 cast to TGameActionUse, so a handler of 3, 26 and 27 reads them alike.
class TGameActionOpen : public TFixedTypeGameAction<EGameActionType::Open, TGameActionUse>
{
public:
    using TFixedTypeGameAction::TFixedTypeGameAction;
};

// Casts to TGameActionOpen as well as to TGameActionUse, so a successful cast does not tell the
// two ways of opening apart; code that treats them differently has to look at the type number.
class TGameActionOpenInNewWindow : public TFixedTypeGameAction<EGameActionType::OpenInNewWindow, TGameActionOpen>
{
public:
    using TFixedTypeGameAction::TFixedTypeGameAction;
};

// A cast to TGameActionUse succeeds here too, so a handler that accepts uses by cast also gets
// this one.
class TGameActionWrap : public TFixedTypeGameAction<EGameActionType::Wrap, TGameActionUse>
{
public:
    using TFixedTypeGameAction::TFixedTypeGameAction;
};

class TGameActionUnwrap : public TFixedTypeGameAction<EGameActionType::Unwrap, TGameActionUse>
{
public:
    using TFixedTypeGameAction::TFixedTypeGameAction;
};

// One class per fixed number that carries exactly a location and an object.
template <EGameActionType Type>
class TLocationAndObjectGameAction : public TFixedTypeGameAction<Type>, public TLocationAndObject
{
public:
    using TLocationAndObject::TLocationAndObject;
};

// Shares its layout with the other classes built on this template but is no TGameActionUse, so a
// cast to that fails. Code that wants just the pair can cast to TLocationAndObject.
class TGameActionLook : public TLocationAndObjectGameAction<EGameActionType::Look>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

// Concerns the object at the location; the player's own character turns through
// TMovementIntentRotate.
class TGameActionRotate : public TLocationAndObjectGameAction<EGameActionType::Rotate>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

// Each number makes its own template instance, so this class and its neighbours cannot be cast to
// one another although they hold the same data.
class TGameActionConfigureShowOffSocket : public TLocationAndObjectGameAction<EGameActionType::ConfigureShowOffSocket>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

class TGameActionGetTextForReport : public TLocationAndObjectGameAction<EGameActionType::GetTextForReport>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

// The mouse mapper's loot schemes place this type in the binding lists, and its position there
// decides whether it wins over Use when both are offered for a click.
class TGameActionQuickLoot : public TLocationAndObjectGameAction<EGameActionType::QuickLoot>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

// An object hotkey gives an unknown location and the object type's context.
class TGameActionUseOnTarget : public TLocationAndObjectGameAction<EGameActionType::UseOnTarget>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

// Carries no creature id, unlike TGameActionUseOnCreature, so a handler must get the player from
// elsewhere.
class TGameActionUseOnYourself : public TLocationAndObjectGameAction<EGameActionType::UseOnYourself>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

class TGameActionTargetSelected : public TLocationAndObjectGameAction<EGameActionType::TargetSelected>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

namespace gameactions {

// Lives in the nested namespace, so code outside it has to write
// gameactions::TGameActionGatherAll.
class TGameActionGatherAll : public TLocationAndObjectGameAction<EGameActionType::GatherAll>
{
public:
    using TLocationAndObjectGameAction::TLocationAndObjectGameAction;
};

} // namespace gameactions

// Not built on the shared template, because its constructor needs a third value besides the pair.
class TGameActionUseOnCreature : public TFixedTypeGameAction<EGameActionType::UseOnCreature>, public TLocationAndObject
{
public:
    // The id is stored unchecked, and 0 has to stay allowed: the trade action derived from this
    // class uses it for a partner not yet chosen.
    TGameActionUseOnCreature(TGameActionContextPtr pLocation, TGameActionContextPtr pObject, quint32 creatureId)
        : TLocationAndObject(std::move(pLocation), std::move(pObject))
        , m_CreatureId(creatureId)
    {
    }
    quint32 getCreatureId() const { return m_CreatureId; }

private:
    quint32 m_CreatureId;
};

// The creature is the trade partner; 0 while none has been chosen.
class TGameActionPlayerTradeItem
    : public TFixedTypeGameAction<EGameActionType::PlayerTradeItem, TGameActionUseOnCreature>
{
public:
    using TFixedTypeGameAction::TFixedTypeGameAction;
};

class TGameActionMoveUp : public TFixedTypeGameAction<EGameActionType::MoveUp>, public TLocationAndObject
{
public:
    // The amount is one byte, so a larger count must be limited before the call: 300 passed as it
    // is would arrive as 44.
    TGameActionMoveUp(TGameActionContextPtr pLocation, TGameActionContextPtr pObject, quint8 amount)
        : TLocationAndObject(std::move(pLocation), std::move(pObject))
        , m_Amount(amount)
    {
    }
    quint8 getAmount() const { return m_Amount; }

private:
    // Has no setter, so a different amount needs a new action.
    quint8 m_Amount;
};

// The target is empty until a target selection has completed the action;
// handlers that need it ignore the action until then.
class TGameActionUseWith : public TFixedTypeGameAction<EGameActionType::UseWith>, public TLocationAndObject
{
public:
    using TLocationAndObject::TLocationAndObject;
    // Null until the setter has run; check hasTarget before using either target pointer.
    TGameActionContextPtr getTargetLocation() const { return m_pTargetLocation; }
    TGameActionContextPtr getTargetObject() const { return m_pTargetObject; }
    // Changes the action in place, so every holder of the same shared pointer sees the target.
    void setTargetLocation(TGameActionContextPtr pTargetLocation) { m_pTargetLocation = std::move(pTargetLocation); }
    void setTargetObject(TGameActionContextPtr pTargetObject) { m_pTargetObject = std::move(pTargetObject); }
    // Needs both halves: after setTargetLocation alone it is still false, so a half-completed
    // action is not taken for a finished one. Setting either half back to null makes it false
    // again.
    bool hasTarget() const { return m_pTargetLocation && m_pTargetObject; }

private:
    TGameActionContextPtr m_pTargetLocation;
    TGameActionContextPtr m_pTargetObject;
};

// The amount is one byte: 255 is the most a move carries. The destination is
// set at the drop, the amount by the split-stack rule or dialog.
class TGameActionMoveObject : public TFixedTypeGameAction<EGameActionType::MoveObject>, public TLocationAndObject
{
public:
    // Leaves the destination null and the confirmation flag 0, so a fresh action is not yet a
    // complete move.
    TGameActionMoveObject(TGameActionContextPtr pSourceLocation, TGameActionContextPtr pObject, quint8 amount)
        : TLocationAndObject(std::move(pSourceLocation), std::move(pObject))
        , m_Amount(amount)
    {
    }
    // The inherited location is the source of the move; this name keeps it apart from the
    // destination.
    TGameActionContextPtr getSourceLocation() const { return getLocation(); }
    quint8 getAmount() const { return m_Amount; }
    // Null until the destination has been set, so a handler has to test it before use.
    TGameActionContextPtr getDestinationLocation() const { return m_pDestinationLocation; }
    quint8 getStashConfirmationFlag() const { return m_StashConfirmationFlag; }
    // Lets the amount change after construction. TGameActionShowSplitStackDialog carries a shared
    // pointer to this action, so a new amount set through it shows in the very object that was
    // handed over.
    void setAmount(quint8 amount) { m_Amount = amount; }
    void setDestinationLocation(TGameActionContextPtr pDestination)
    {
        m_pDestinationLocation = std::move(pDestination);
    }
    void setStashConfirmationFlag(quint8 flag) { m_StashConfirmationFlag = flag; }

private:
    quint8 m_Amount;
    TGameActionContextPtr m_pDestinationLocation;
    quint8 m_StashConfirmationFlag = 0;
};

// Holds a location without an object and does not derive from TLocationAndObject, so code that
// finds the location by casting to that pair misses this class.
class TGameActionBrowseField : public TFixedTypeGameAction<EGameActionType::BrowseField>
{
public:
    explicit TGameActionBrowseField(TGameActionContextPtr pLocation)
        : m_pLocation(std::move(pLocation))
    {
    }
    TGameActionContextPtr getLocation() const { return m_pLocation; }

private:
    TGameActionContextPtr m_pLocation;
};

// The default action that a click on the world view resolved to.
class TGameActionSmartClick : public TFixedTypeGameAction<EGameActionType::SmartClick>
{
public:
    // The wrapped action is not checked for null here, so a reader of getWrappedAction has to
    // allow for it.
    explicit TGameActionSmartClick(TGameActionPtr pWrappedAction)
        : m_pWrappedAction(std::move(pWrappedAction))
    {
    }
    // The outer action has the number SmartClick; what the click really does is told by the type
    // of the action returned here.
    TGameActionPtr getWrappedAction() const { return m_pWrappedAction; }

private:
    TGameActionPtr m_pWrappedAction;
};

// Passes its number to TGameActionSimple at construction instead of fixing it through
// TFixedTypeGameAction. It carries a location without an object, and like TGameActionBrowseField
// it cannot be cast to TLocationAndObject.
class TGameActionInspectObject : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionInspectObject(TGameActionContextPtr pLocation)
        : TGameActionSimple(EGameActionType::InspectObject)
        , m_pLocation(std::move(pLocation))
    {
    }
    TGameActionContextPtr getLocation() const { return m_pLocation; }

private:
    TGameActionContextPtr m_pLocation;
};

// Although built on TGameActionSimple, it has the pair as a second base, so it can be cast to
// TLocationAndObject like the fixed-number classes above.
class TGameActionStashStowType : public gameactions::TGameActionSimple, public TLocationAndObject
{
public:
    // No amount is taken, unlike in TGameActionStashStowStack: the action names what to stow by
    // its place and object alone.
    TGameActionStashStowType(TGameActionContextPtr pLocation, TGameActionContextPtr pObject)
        : TGameActionSimple(EGameActionType::StashStowType)
        , TLocationAndObject(std::move(pLocation), std::move(pObject))
    {
    }
};

class TGameActionStashStowContainerContent : public gameactions::TGameActionSimple, public TLocationAndObject
{
public:
    TGameActionStashStowContainerContent(TGameActionContextPtr pLocation, TGameActionContextPtr pObject)
        : TGameActionSimple(EGameActionType::StashStowContainerContent)
        , TLocationAndObject(std::move(pLocation), std::move(pObject))
    {
    }
    quint8 getStashConfirmationFlag() const { return m_StashConfirmationFlag; }
    // Stored without a check and independent of the flag in TGameActionMoveObject; the two classes
    // share no base for it.
    void setStashConfirmationFlag(quint8 flag) { m_StashConfirmationFlag = flag; }

private:
    // Stays 0 unless a later step sets it, so a new action does not count as having a flag set.
    quint8 m_StashConfirmationFlag = 0;
};

class TGameActionStashStowStack : public gameactions::TGameActionSimple, public TLocationAndObject
{
public:
    // The amount has one byte here too, so it lies between 0 and 255, and 0 is not rejected.
    TGameActionStashStowStack(TGameActionContextPtr pLocation, TGameActionContextPtr pObject, quint8 amount)
        : TGameActionSimple(EGameActionType::StashStowStack)
        , TLocationAndObject(std::move(pLocation), std::move(pObject))
        , m_Amount(amount)
    {
    }
    quint8 getAmount() const { return m_Amount; }
    // Needed because TGameActionStashOpenStowStackDialog carries this action before the amount is
    // final.
    void setAmount(quint8 amount) { m_Amount = amount; }

private:
    quint8 m_Amount;
};

// Source 0 is the stash, 1 the depot search.
class TGameActionStashRetrieve : public gameactions::TGameActionSimple
{
public:
    // The amount has 32 bits, so a retrieve of 300 stays 300, while a stow action cannot hold that
    // much. Source and amount are stored unchecked.
    TGameActionStashRetrieve(quint16 objectTypeId, quint32 amount, qint32 source)
        : TGameActionSimple(EGameActionType::StashRetrieve)
        , m_ObjectTypeId(objectTypeId)
        , m_Amount(amount)
        , m_Source(source)
    {
    }
    quint16 getObjectTypeId() const { return m_ObjectTypeId; }
    quint32 getAmount() const { return m_Amount; }
    qint32 getSource() const { return m_Source; }
    // Only the amount can change later; object type and source stay as constructed.
    void setAmount(quint32 amount) { m_Amount = amount; }

private:
    quint16 m_ObjectTypeId;
    quint32 m_Amount;
    qint32 m_Source;
};

// The classes that carry another action for a dialog to complete or confirm.
template <EGameActionType Type, class Carried>
class TCarryingGameAction : public gameactions::TGameActionSimple
{
public:
    // Shares the carried action instead of copying it, so a change made through getCarriedAction
    // reaches everyone who holds that action. A null pointer is accepted.
    explicit TCarryingGameAction(std::shared_ptr<Carried> pCarried)
        : TGameActionSimple(Type)
        , m_pCarried(std::move(pCarried))
    {
    }
    // Returns the concrete type, so code that completes the action can call its setters without a
    // cast.
    std::shared_ptr<Carried> getCarriedAction() const { return m_pCarried; }

private:
    std::shared_ptr<Carried> m_pCarried;
};

class TGameActionStashOpenStowStackDialog
    : public TCarryingGameAction<EGameActionType::StashOpenStowStackDialog, TGameActionStashStowStack>
{
public:
    using TCarryingGameAction::TCarryingGameAction;
};

class TGameActionStashOpenRetrieveDialog
    : public TCarryingGameAction<EGameActionType::StashOpenRetrieveDialog, TGameActionStashRetrieve>
{
public:
    using TCarryingGameAction::TCarryingGameAction;
};

// The carried move offers setAmount, so the chosen amount can go straight into it and the same
// action can then be passed on.
class TGameActionShowSplitStackDialog
    : public TCarryingGameAction<EGameActionType::ShowSplitStackDialog, TGameActionMoveObject>
{
public:
    using TCarryingGameAction::TCarryingGameAction;
};

// Carries the general IGameAction, because more than one class has a confirmation flag:
// TGameActionMoveObject and TGameActionStashStowContainerContent both do. The receiver has to find
// out which one it got before it can set the flag.
class TGameActionShowConfirmMoveObjectToStashDialog
    : public TCarryingGameAction<EGameActionType::ShowConfirmMoveObjectToStashDialog, IGameAction>
{
public:
    using TCarryingGameAction::TCarryingGameAction;
};

// The object type an equip hotkey names: an appearance type with its liquid
// kind or upgrade tier, as the appearance-type contexts carry it.
struct TEquipObjectType
{
    quint16 appearanceTypeId = 0;
    qint32 kind = 0; // TObjectApperanceTypeGameActionContext::EKind
    // Its meaning depends on kind, so it must not be read or compared without it.
    quint8 extraData = 0;

    bool operator==(const TEquipObjectType& other) const
    {
        // All three fields must agree: the same appearance type with extra data 1 and 2 makes two
        // different objects to equip.
        return appearanceTypeId == other.appearanceTypeId && kind == other.kind && extraData == other.extraData;
    }
};

class TGameActionTryToEquip : public gameactions::TGameActionSimple
{
public:
    // There are no setters, so the three values stay as given here and a change needs a new
    // action. None of them is checked.
    TGameActionTryToEquip(const TEquipObjectType& objectType, qint32 value, quint8 equipSmartMode)
        : TGameActionSimple(EGameActionType::TryToEquip)
        , m_ObjectType(objectType)
        , m_Value(value)
        , m_EquipSmartMode(equipSmartMode)
    {
    }
    // Returns a copy, so changing the result does not affect the action.
    TEquipObjectType getObjectType() const { return m_ObjectType; }
    qint32 getValue() const { return m_Value; }
    quint8 getEquipSmartMode() const { return m_EquipSmartMode; }

private:
    TEquipObjectType m_ObjectType;
    qint32 m_Value;
    quint8 m_EquipSmartMode;
};

} // namespace orvan::input
