// Carrier classes of the VIP list, the social dialog and the reports.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "creatures/vipdata.h"
#include "input/gameaction.h"

#include <QString>
#include <QtGlobal>

namespace orvan::input {

// Numbers 123 to 125, 260 and 261; the number is kept behind the name.
class TGameActionVip : public IGameAction
{
public:
    // Takes the number as it is, for callers that hold a plain integer. It is stored without a
    // range check, so the caller must pass one of the VIP numbers.
    TGameActionVip(QString playerName, qint32 type)
        : m_PlayerName(std::move(playerName))
        , m_Type(type)
    {
    }
    // Turns the enumerator into its number and delegates, so both constructors fill the same two
    // fields and type() answers alike for either.
    TGameActionVip(QString playerName, EGameActionType type)
        : TGameActionVip(std::move(playerName), toNumber(type))
    {
    }
    // Overridden here because the class derives from IGameAction directly and keeps the number
    // itself, unlike the group actions below, which leave it to TGameActionSimple.
    qint32 type() const override { return m_Type; }
    QString getPlayerName() const { return m_PlayerName; }

private:
    QString m_PlayerName;
    qint32 m_Type;
};

// Fixes the number at compile time, so callers of the concrete classes pass just the name. Each
// enumerator makes a separate base class, which lets a receiver tell the actions apart by class as
// well as by number.
template <EGameActionType Type>
class TVipGameAction : public TGameActionVip
{
public:
    explicit TVipGameAction(QString playerName)
        : TGameActionVip(std::move(playerName), Type)
    {
    }
};

// The inherited constructor stays explicit, so a QString does not turn into this action by
// implicit conversion.
class TGameActionAddNewVip : public TVipGameAction<EGameActionType::AddNewVip>
{
public:
    using TVipGameAction::TVipGameAction;
};

class TGameActionRemoveVip : public TVipGameAction<EGameActionType::RemoveVip>
{
public:
    using TVipGameAction::TVipGameAction;
};

// Carries the name alone. The entry's other data is not in the action, whereas
// TGameActionRequestVipDataUpdate below carries a whole record.
class TGameActionOpenEditVipDialog : public TVipGameAction<EGameActionType::OpenEditVipDialog>
{
public:
    using TVipGameAction::TVipGameAction;
};

// The edited entry of the edit-VIP dialog, to be stored and sent.
class TGameActionRequestVipDataUpdate : public TFixedTypeGameAction<EGameActionType::RequestVipDataUpdate>
{
public:
    // Taken by value and moved in, so the action owns a snapshot: later changes to the caller's
    // record do not reach it.
    explicit TGameActionRequestVipDataUpdate(creatures::TVipData data)
        : m_Data(std::move(data))
    {
    }
    // Refers into the action, so it is valid only while the action lives; a receiver that keeps
    // the data longer must copy it.
    const creatures::TVipData& getVipData() const { return m_Data; }

private:
    creatures::TVipData m_Data;
};

// Numbers 128 to 130.
class TGameActionVipGroup : public gameactions::TGameActionSimple
{
public:
    // The number goes to the base class, which is why there is no type field or type() override
    // here.
    TGameActionVipGroup(EGameActionType type, QString groupName)
        : TGameActionSimple(type)
        , m_GroupName(std::move(groupName))
    {
    }
    QString getGroupName() const { return m_GroupName; }

private:
    QString m_GroupName;
};

// The same scheme as TVipGameAction, for groups. The base constructor takes the type first and the
// name second, the reverse of TGameActionVip.
template <EGameActionType Type>
class TVipGroupGameAction : public TGameActionVipGroup
{
public:
    explicit TVipGroupGameAction(QString groupName)
        : TGameActionVipGroup(Type, std::move(groupName))
    {
    }
};

class TGameActionAddNewVipGroup : public TVipGroupGameAction<EGameActionType::AddNewVipGroup>
{
public:
    using TVipGroupGameAction::TVipGroupGameAction;
};

class TGameActionRemoveVipGroup : public TVipGroupGameAction<EGameActionType::RemoveVipGroup>
{
public:
    using TVipGroupGameAction::TVipGroupGameAction;
};

class TGameActionOpenEditVipGroupDialog : public TVipGroupGameAction<EGameActionType::OpenEditVipGroupDialog>
{
public:
    using TVipGroupGameAction::TVipGroupGameAction;
};

// Names the group by id, because the name carried is the new one and cannot be used to find the
// group under its old name.
class TGameActionRequestVipGroupUpdate : public TFixedTypeGameAction<EGameActionType::RequestVipGroupUpdate>
{
public:
    // The id and the flag are both quint8, so exchanging them still compiles; the order is id, new
    // name, flag.
    TGameActionRequestVipGroupUpdate(quint8 groupId, QString newName, quint8 flag)
        : m_GroupId(groupId)
        , m_NewName(std::move(newName))
        , m_Flag(flag)
    {
    }
    quint8 getGroupId() const { return m_GroupId; }
    QString getNewName() const { return m_NewName; }
    quint8 getFlag() const { return m_Flag; }

private:
    quint8 m_GroupId;
    QString m_NewName;
    quint8 m_Flag;
};

// Numbers 132 to 138.
class TGameActionSortFilterVipList : public gameactions::TGameActionSimple
{
public:
    using TGameActionSimple::TGameActionSimple;
};

// Carries nothing but its number. The name to add travels in TGameActionAddNewVip instead.
class TGameActionOpenAddVipDialog : public TNumberOnlyGameAction<EGameActionType::OpenAddVipDialog>
{};

class TGameActionOpenAddVipGroupDialog : public TNumberOnlyGameAction<EGameActionType::OpenAddVipGroupDialog>
{};

// Tab 0 friend list, 1 friend invites, 2 account search, 3 badges, 4 friends
// configuration, 5 join team, 6 assemble team.
class TGameActionOpenSocialDialog : public gameactions::TGameActionSimple
{
public:
    // The tab is stored as given, without a range check; the caller keeps it within 0 to 6. The
    // constructor is explicit, so a bare integer does not become an action.
    explicit TGameActionOpenSocialDialog(qint32 tab)
        : TGameActionSimple(EGameActionType::OpenSocialDialog)
        , m_Tab(tab)
    {
    }
    qint32 getTab() const { return m_Tab; }

private:
    qint32 m_Tab;
};

class TGameActionFriendsDialogSearchAccount : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionFriendsDialogSearchAccount(QString accountName)
        : TGameActionSimple(EGameActionType::FriendsDialogSearchAccount)
        , m_AccountName(std::move(accountName))
    {
    }
    QString getAccountName() const { return m_AccountName; }

private:
    QString m_AccountName;
};

// Numbers 149 and 150; 148 and 152 add the reported statement or text.
class TGameActionReportCharacter : public IGameAction
{
public:
    // Also used by the two subclasses below, which pass their own enumerator, so type() needs no
    // further override in them.
    TGameActionReportCharacter(EGameActionType type, QString playerName)
        : m_Type(toNumber(type))
        , m_PlayerName(std::move(playerName))
    {
    }
    qint32 type() const override { return m_Type; }
    QString getPlayerName() const { return m_PlayerName; }

private:
    qint32 m_Type;
    QString m_PlayerName;
};

// A cast to TGameActionReportCharacter succeeds for this class and for TGameActionReportText too.
// A receiver that sorts reports by class must therefore test the derived classes first, or go by
// type().
class TGameActionReportStatement : public TGameActionReportCharacter
{
public:
    TGameActionReportStatement(QString playerName, qint32 statementId, QString statement)
        : TGameActionReportCharacter(EGameActionType::ReportStatement, std::move(playerName))
        , m_StatementId(statementId)
        , m_Statement(std::move(statement))
    {
    }
    qint32 getStatementId() const { return m_StatementId; }
    QString getStatement() const { return m_Statement; }

private:
    qint32 m_StatementId;
    QString m_Statement;
};

// Has the same constructor signature as TGameActionReportStatement (name, integer, text), so the
// compiler does not notice when one is used in place of the other; the class chosen decides the
// number.
class TGameActionReportText : public TGameActionReportCharacter
{
public:
    TGameActionReportText(QString playerName, qint32 value, QString text)
        : TGameActionReportCharacter(EGameActionType::ReportText, std::move(playerName))
        , m_Value(value)
        , m_Text(std::move(text))
    {
    }
    qint32 getValue() const { return m_Value; }
    QString getText() const { return m_Text; }

private:
    qint32 m_Value;
    QString m_Text;
};

// Not a TGameActionReportCharacter, so code that handles that base does not receive it. It carries
// the creature id beside the name.
class TGameActionReportHireling : public IGameAction
{
public:
    TGameActionReportHireling(QString hirelingName, quint32 creatureId)
        : m_Type(toNumber(EGameActionType::ReportHireling))
        , m_HirelingName(std::move(hirelingName))
        , m_CreatureId(creatureId)
    {
    }
    qint32 type() const override { return m_Type; }
    QString getHirelingName() const { return m_HirelingName; }
    quint32 getCreatureId() const { return m_CreatureId; }

private:
    qint32 m_Type;
    QString m_HirelingName;
    quint32 m_CreatureId;
};

class TGameActionReportTypo : public gameactions::TGameActionSimple
{
public:
    // Both parameters are QString, so their order is the only thing that tells them apart.
    TGameActionReportTypo(QString firstText, QString secondText)
        : TGameActionSimple(EGameActionType::ReportTypo)
        , m_FirstText(std::move(firstText))
        , m_SecondText(std::move(secondText))
    {
    }
    QString getFirstText() const { return m_FirstText; }
    QString getSecondText() const { return m_SecondText; }

private:
    QString m_FirstText;
    QString m_SecondText;
};

class TGameActionReportMapBug : public gameactions::TGameActionSimple
{
public:
    // The coordinate is copied, so the action does not depend on the caller's object staying
    // alive.
    explicit TGameActionReportMapBug(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionSimple(EGameActionType::ReportMapBug)
        , m_Coordinate(coordinate)
    {
    }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace orvan::input
