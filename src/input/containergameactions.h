// Carrier classes of the container, stash, depot-search, loot and sidebar
// actions.
#pragma once

#include "input/gameaction.h"
#include "input/objectgameactions.h"

#include <QtGlobal>

namespace orvan::input {

// Numbers 248 to 253: a loot or obtain container of an object category.
class TGameActionManagedContainer : public gameactions::TGameActionSimple, public TLocationAndObject
{
public:
    // Location and object may be left out and are then empty pointers, so a reader has to test
    // them before use. The category is always required.
    TGameActionManagedContainer(EGameActionType type, qint32 objectCategory, TGameActionContextPtr pLocation = {},
                                TGameActionContextPtr pObject = {})
        : TGameActionSimple(type)
        , TLocationAndObject(std::move(pLocation), std::move(pObject))
        , m_ObjectCategory(objectCategory)
    {
    }
    // Virtual, so a subclass may supply its own category; read it through this getter.
    virtual qint32 getObjectCategory() const { return m_ObjectCategory; }

private:
    qint32 m_ObjectCategory;
};

// Binds one number to the common base. Each instantiation still casts to
// TGameActionManagedContainer, so one handler can take the whole group and branch on type().
template <EGameActionType Type>
class TManagedContainerGameAction : public TGameActionManagedContainer
{
public:
    explicit TManagedContainerGameAction(qint32 objectCategory, TGameActionContextPtr pLocation = {},
                                         TGameActionContextPtr pObject = {})
        : TGameActionManagedContainer(Type, objectCategory, std::move(pLocation), std::move(pObject))
    {
    }
};

// Adds nothing to the inherited constructor; the six classes from here on differ in number and C++
// type, not in data.
class TGameActionSelectLootContainer : public TManagedContainerGameAction<EGameActionType::SelectLootContainer>
{
public:
    using TManagedContainerGameAction::TManagedContainerGameAction;
};

class TGameActionClearLootContainer : public TManagedContainerGameAction<EGameActionType::ClearLootContainer>
{
public:
    using TManagedContainerGameAction::TManagedContainerGameAction;
};

class TGameActionOpenLootContainer : public TManagedContainerGameAction<EGameActionType::OpenLootContainer>
{
public:
    using TManagedContainerGameAction::TManagedContainerGameAction;
};

// The obtain classes mirror the loot ones with numbers of their own. The object category does not
// tell loot from obtain, so a handler has to go by the number or the class.
class TGameActionSelectObtainContainer : public TManagedContainerGameAction<EGameActionType::SelectObtainContainer>
{
public:
    using TManagedContainerGameAction::TManagedContainerGameAction;
};

class TGameActionClearObtainContainer : public TManagedContainerGameAction<EGameActionType::ClearObtainContainer>
{
public:
    using TManagedContainerGameAction::TManagedContainerGameAction;
};

class TGameActionOpenObtainContainer : public TManagedContainerGameAction<EGameActionType::OpenObtainContainer>
{
public:
    using TManagedContainerGameAction::TManagedContainerGameAction;
};

// Stands outside the managed-container group: it has no category, location or object, and a cast
// to TGameActionManagedContainer fails.
class TGameActionSetLootContainerFallback : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionSetLootContainerFallback(bool fallback)
        : TGameActionSimple(EGameActionType::SetLootContainerFallback)
        , m_bFallback(fallback)
    {
    }
    bool getFallback() const { return m_bFallback; }

private:
    bool m_bFallback;
};

// 255 adds the object type to the loot list, 256 removes it.
class TGameActionToggleBlackWhitelistStatus : public gameactions::TGameActionSimple
{
public:
    // The direction lies only in the number; the id looks the same for adding and removing. The
    // number is stored unchecked, so the caller must pass one of the two above.
    TGameActionToggleBlackWhitelistStatus(EGameActionType type, quint16 objectTypeId)
        : TGameActionSimple(type)
        , m_ObjectTypeId(objectTypeId)
    {
    }
    quint16 getObjectTypeId() const { return m_ObjectTypeId; }

private:
    quint16 m_ObjectTypeId;
};

// The location is the depot-search entry's context.
class TGameActionOpenParentContainer : public gameactions::TGameActionSimple
{
public:
    // Takes a location but no object, and therefore does not use TLocationAndObject.
    explicit TGameActionOpenParentContainer(TGameActionContextPtr pLocation)
        : TGameActionSimple(EGameActionType::OpenParentContainer)
        , m_pLocation(std::move(pLocation))
    {
    }
    TGameActionContextPtr getLocation() const { return m_pLocation; }

private:
    TGameActionContextPtr m_pLocation;
};

class TGameActionDepotSearchRetrieve : public gameactions::TGameActionSimple
{
public:
    // The names give only the order. The first two are both quint16, so exchanging them compiles
    // unnoticed; the third is a signed 32-bit number.
    TGameActionDepotSearchRetrieve(quint16 firstValue, quint16 secondValue, qint32 thirdValue)
        : TGameActionSimple(EGameActionType::DepotSearchRetrieve)
        , m_FirstValue(firstValue)
        , m_SecondValue(secondValue)
        , m_ThirdValue(thirdValue)
    {
    }
    quint16 getFirstValue() const { return m_FirstValue; }
    quint16 getSecondValue() const { return m_SecondValue; }
    qint32 getThirdValue() const { return m_ThirdValue; }

private:
    quint16 m_FirstValue;
    quint16 m_SecondValue;
    qint32 m_ThirdValue;
};

class TGameActionRequestSearchTypeInDepot : public gameactions::TGameActionSimple
{
public:
    // Both parameters are quint16 and would swap silently; the object type comes first.
    TGameActionRequestSearchTypeInDepot(quint16 objectTypeId, quint16 value)
        : TGameActionSimple(EGameActionType::RequestSearchTypeInDepot)
        , m_ObjectTypeId(objectTypeId)
        , m_Value(value)
    {
    }
    quint16 getObjectTypeId() const { return m_ObjectTypeId; }
    quint16 getValue() const { return m_Value; }

private:
    quint16 m_ObjectTypeId;
    quint16 m_Value;
};

// An object type of the market: four bytes.
struct TMarketObjectType
{
    // Two bytes here and one for each field below make 2 + 1 + 1 = 4 with no padding. Placing this
    // field between the two single bytes would give 6, because it has to start at an even offset.
    quint16 objectTypeId = 0;
    // Separate from the tier, so that tier 0 can be told from having no tier.
    quint8 hasTier = 0;
    quint8 tier = 0;
};

class TGameActionMarketBrowse : public gameactions::TGameActionSimple
{
public:
    // Copies the struct, so the caller's object need not outlive the action.
    explicit TGameActionMarketBrowse(const TMarketObjectType& objectType)
        : TGameActionSimple(EGameActionType::MarketBrowse)
        , m_ObjectType(objectType)
    {
    }
    TMarketObjectType getObjectType() const { return m_ObjectType; }

private:
    TMarketObjectType m_ObjectType;
};

// 73 and 74: a window opened in a chosen sidebar.
class TGameActionInSpecificSidebar : public gameactions::TGameActionSimple
{
public:
    // Sidebar and flag are neighbouring bytes that the compiler cannot tell apart: the sidebar
    // comes first.
    TGameActionInSpecificSidebar(EGameActionType type, quint8 sidebar, quint8 flag)
        : TGameActionSimple(type)
        , m_Sidebar(sidebar)
        , m_Flag(flag)
    {
    }
    quint8 getSidebar() const { return m_Sidebar; }
    quint8 getFlag() const { return m_Flag; }

private:
    quint8 m_Sidebar;
    quint8 m_Flag;
};

// Fixes the number, so callers give only the sidebar and the flag. It holds no reference to a
// container, so the handler must know which one is meant.
class TGameActionOpenContainerInSpecificSidebar : public TGameActionInSpecificSidebar
{
public:
    TGameActionOpenContainerInSpecificSidebar(quint8 sidebar, quint8 flag)
        : TGameActionInSpecificSidebar(EGameActionType::OpenContainerInSpecificSidebar, sidebar, flag)
    {
    }
};

// Has the same data as the container variant; only the number and the class differ, so a cast to
// the shared base needs type() as well.
class TGameActionOpenSecondaryBattleListInSpecificSidebar : public TGameActionInSpecificSidebar
{
public:
    TGameActionOpenSecondaryBattleListInSpecificSidebar(quint8 sidebar, quint8 flag)
        : TGameActionInSpecificSidebar(EGameActionType::OpenSecondaryBattleListInSpecificSidebar, sidebar, flag)
    {
    }
};

// Every publisher gives 255 as the byte.
class TGameActionToggleWidget : public gameactions::TGameActionSimple
{
public:
    // With the second argument defaulted this can be called with one number, and explicit keeps a
    // plain integer from converting into an action.
    explicit TGameActionToggleWidget(qint32 widgetType, quint8 value = 255)
        : TGameActionSimple(EGameActionType::ToggleWidget)
        , m_WidgetType(widgetType)
        , m_Value(value)
    {
    }
    qint32 getWidgetType() const { return m_WidgetType; }
    quint8 getValue() const { return m_Value; }

private:
    qint32 m_WidgetType;
    quint8 m_Value;
};

class TGameActionMakeBattleListPrimary : public gameactions::TGameActionSimple
{
public:
    // The byte is passed on as given, with no range check here.
    explicit TGameActionMakeBattleListPrimary(quint8 value)
        : TGameActionSimple(EGameActionType::MakeBattleListPrimary)
        , m_Value(value)
    {
    }
    quint8 getValue() const { return m_Value; }

private:
    quint8 m_Value;
};

} // namespace orvan::input
