// A game action: one intention that a part of the client has for others (a
// click, a hotkey, a dialog button, a decision of a message handler). Actions
// are made with std::make_shared, published once through the routers and
// read by receivers, which cast to the carrier class by the type number.
#pragma once

#include "input/gameactiontype.h"

#include <QMetaType>
#include <QtGlobal>

#include <memory>

namespace orvan::input {

class IGameActionContext;
using TGameActionContextPtr = std::shared_ptr<IGameActionContext>;

class IGameAction
{
public:
    // The row number of EGameActionType; a receiver decides by it alone.
    virtual qint32 type() const = 0;
    virtual ~IGameAction();
    // Whether a hotkey may publish the action while a dialog holds the keyboard.
    virtual bool allowedWhileDialogHasFocus() const;

    bool hasType(EGameActionType gameActionType) const { return type() == toNumber(gameActionType); }

protected:
    IGameAction() = default;
    IGameAction(const IGameAction&) = default;
    IGameAction& operator=(const IGameAction&) = default;
};

using TGameActionPtr = std::shared_ptr<IGameAction>;

// The base of classes that fix their number: no number member, type() is a
// constant.
template <EGameActionType FixedType, class Base = IGameAction>
class TFixedTypeGameAction : public Base
{
public:
    using Base::Base;
    static constexpr qint32 fixedType = toNumber(FixedType);
    qint32 type() const override { return fixedType; }
};

namespace gameactions {

// An action that carries nothing but its number, and the base of most
// carrier classes, which store their number here.
class TGameActionSimple : public IGameAction
{
public:
    explicit TGameActionSimple(qint32 type)
        : m_Type(type)
    {
    }
    explicit TGameActionSimple(EGameActionType type)
        : m_Type(toNumber(type))
    {
    }

    qint32 type() const override { return m_Type; }

private:
    qint32 m_Type;
};

} // namespace gameactions

// A class that carries nothing and serves one number, stored in the simple base.
template <EGameActionType Type>
class TNumberOnlyGameAction : public gameactions::TGameActionSimple
{
public:
    TNumberOnlyGameAction()
        : TGameActionSimple(Type)
    {
    }
};

} // namespace orvan::input

Q_DECLARE_METATYPE(std::shared_ptr<orvan::input::IGameAction>)
