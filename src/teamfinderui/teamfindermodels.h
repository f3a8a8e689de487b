// The team finder's tables: the activities a team can be formed for, the
// members and applicants of the own team with their counters, and the listed
// teams with the join page's filters. Each proxy owns its source model.
#pragma once

#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "teamfinder/activitynames.h"
#include "teamfinder/teamsettings.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace orvan::gamewindow {

// Every word of the trimmed filter occurs in the text, ignoring case.
bool matchesAllWords(const QString& filter, const QString& text);
// Whether an activity kind passes the four show flags; kind 0 always does.
bool activityKindShown(int kind, bool bosses, bool hunts, bool quests, bool other);

struct TActivity
{
    teamfinder::TTeamActivity activity;
    QString typeName;
    QString name;
    QString alias;
};

class TActivitiesModel : public ::shared::TSimpleVectorAbstractListModel<TActivity>
{
    Q_OBJECT

public:
    enum ERole {
        TypeRole = 257,
        TypeNameRole,
        NameRole,
        AliasRole
    };
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const TActivity& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// What both filter proxies of activities offer: the words to look for and
// the four kinds to show; a change re-filters and announces itself.
class TActivityKindFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& value);
    bool showBosses() const { return m_ShowBosses; }
    void setShowBosses(bool value) { setFlag(m_ShowBosses, value); }
    bool showHunts() const { return m_ShowHunts; }
    void setShowHunts(bool value) { setFlag(m_ShowHunts, value); }
    bool showQuests() const { return m_ShowQuests; }
    void setShowQuests(bool value) { setFlag(m_ShowQuests, value); }
    bool showOther() const { return m_ShowOther; }
    void setShowOther(bool value) { setFlag(m_ShowOther, value); }
    // Re-filters and re-sorts, then announces the change.
    void announceFilterChanged();

signals:
    void filterChanged();

protected:
    void setFlag(bool& member, bool value);
    void refilter();
    bool kindShown(int kind) const
    {
        return activityKindShown(kind, m_ShowBosses, m_ShowHunts, m_ShowQuests, m_ShowOther);
    }
    void resetKindFilters();

    QString m_NameFilter;
    bool m_ShowBosses = true;
    bool m_ShowHunts = true;
    bool m_ShowQuests = true;
    bool m_ShowOther = true;
};

class TActivitiesSortProxyModel : public TActivityKindFilterProxyModel
{
    Q_OBJECT

public:
    explicit TActivitiesSortProxyModel(QObject* parent = nullptr);

    TActivitiesModel& activities() { return m_Activities; }
    void refilter() { TActivityKindFilterProxyModel::refilter(); }
    // The activity behind a row of this proxy; throws std::runtime_error
    // "Index out of bound in TActivitiesModel" for a row that maps to none.
    teamfinder::TTeamActivity activityAt(int proxyRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TActivitiesModel m_Activities;
};

class TTeamMembersModel : public ::shared::TPartialUpdateVectorAbstractListModel<teamfinder::TTeamMember>
{
    Q_OBJECT

public:
    enum ERole {
        CharacterIdRole = 257,
        NameRole,
        LevelRole,
        VocationRole,
        VocationStringRole,
        StatusRole,
        IsLeaderRole
    };
    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    void setItems(const TItems& items) override;
    QVariant getItemData(const teamfinder::TTeamMember& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Announces the leader flag of every row when the name changed.
    void setOwnName(const QString& name);

    quint32 countAccepted = 0;
    quint32 countInvited = 0;
    quint32 countRejected = 0;
    quint32 countPending = 0;
    quint32 countDruid = 0;
    quint32 countKnight = 0;
    quint32 countPaladin = 0;
    quint32 countSorcerer = 0;

private:
    QString m_OwnName;
};

class TTeamMembersSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(uint countAccepted READ countAccepted NOTIFY countChanged)
    Q_PROPERTY(uint countInvited READ countInvited NOTIFY countChanged)
    Q_PROPERTY(uint countRejected READ countRejected NOTIFY countChanged)
    Q_PROPERTY(uint countPending READ countPending NOTIFY countChanged)
    Q_PROPERTY(uint countDruid READ countDruid NOTIFY countChanged)
    Q_PROPERTY(uint countKnight READ countKnight NOTIFY countChanged)
    Q_PROPERTY(uint countPaladin READ countPaladin NOTIFY countChanged)
    Q_PROPERTY(uint countSorcerer READ countSorcerer NOTIFY countChanged)

public:
    explicit TTeamMembersSortProxyModel(QObject* parent = nullptr);

    TTeamMembersModel& members() { return m_Members; }
    void refilter();

    uint countAccepted() const { return m_Members.countAccepted; }
    uint countInvited() const { return m_Members.countInvited; }
    uint countRejected() const { return m_Members.countRejected; }
    uint countPending() const { return m_Members.countPending; }
    uint countDruid() const { return m_Members.countDruid; }
    uint countKnight() const { return m_Members.countKnight; }
    uint countPaladin() const { return m_Members.countPaladin; }
    uint countSorcerer() const { return m_Members.countSorcerer; }

signals:
    void countChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTeamMembersModel m_Members;
};

// The texts of a listed team, made once per change of the team or of the
// name resolver, so that filtering and sorting read them without building.
struct TTeamRowTexts
{
    QString typeName;
    QString name;
    QString alias;
    QString levelRange;
    QString teamSizeString;
    QString vocationString;
    QString startTimeString;
    QString startTimeDetailString;
    // Derived from the vocation text, as the filter reads it.
    bool vocationDruid = false;
    bool vocationKnight = false;
    bool vocationPaladin = false;
    bool vocationSorcerer = false;
};

class TTeamsListModel : public ::shared::TPartialUpdateVectorAbstractListModel<teamfinder::TTeamData>
{
    Q_OBJECT

public:
    enum ERole {
        TeamIdRole = 257,
        ActivityTypeRole,
        TypeNameRole,
        NameRole,
        AliasRole,
        MinLevelRole,
        MaxLevelRole,
        LevelRangeRole,
        TeamSizeRole,
        TakenSlotsRole,
        TeamSizeStringRole,
        VocationStringRole,
        StartTimeRole,
        StartTimeStringRole,
        StartTimeDetailStringRole,
        LeaderNameRole,
        StatusRole,
        IsLeaderRole
    };
    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    void setItems(const TItems& items) override;
    // Without the virtual row and column counts of the base: the sort asks
    // for two indexes on every comparison.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QVariant getItemData(const teamfinder::TTeamData& item, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setOwnName(const QString& name);
    QString ownName() const { return m_OwnName; }
    // Replaces the resolver and remakes every row's texts.
    void setActivityNameResolver(std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> pResolver);
    // The texts of a source row; null without a resolver or for a bad row.
    const TTeamRowTexts* rowTexts(int row) const
    {
        if (row < 0 || row >= static_cast<int>(m_Texts.size()) || m_Texts.size() != m_Items.size())
            return nullptr;
        return &m_Texts[static_cast<std::size_t>(row)];
    }

    static TTeamRowTexts makeTexts(const teamfinder::TTeamData& team,
                                   const teamfinder::TTeamfinderActivityNameResolver& resolver);

private:
    void remakeTexts();

    QString m_OwnName;
    std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> m_pResolver;
    std::vector<TTeamRowTexts> m_Texts;
};

class TTeamsListSortProxyModel : public TActivityKindFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numberOfTeams READ numberOfTeams NOTIFY numberOfTeamsChagned)
    Q_PROPERTY(QString filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterChanged)
    Q_PROPERTY(QString minTeamSize READ minTeamSize WRITE setMinTeamSize NOTIFY filterChanged)
    Q_PROPERTY(QString maxTeamSize READ maxTeamSize WRITE setMaxTeamSize NOTIFY filterChanged)
    Q_PROPERTY(bool druidWanted READ druidWanted WRITE setDruidWanted NOTIFY filterChanged)
    Q_PROPERTY(bool knightWanted READ knightWanted WRITE setKnightWanted NOTIFY filterChanged)
    Q_PROPERTY(bool paladinWanted READ paladinWanted WRITE setPaladinWanted NOTIFY filterChanged)
    Q_PROPERTY(bool sorcererWanted READ sorcererWanted WRITE setSorcererWanted NOTIFY filterChanged)
    Q_PROPERTY(uint jitterTime READ jitterTime WRITE setJitterTime NOTIFY filterChanged)
    Q_PROPERTY(QObject* startTimeManager READ startTimeManager CONSTANT)

public:
    explicit TTeamsListSortProxyModel(QObject* parent = nullptr);

    TTeamsListModel& teams() { return m_Teams; }
    const TTeamsListModel& teams() const { return m_Teams; }
    teamfinder::TTeamStartTimeManager& startTime() { return m_StartTimeManager; }
    void setTeams(const std::vector<teamfinder::TTeamData>& teams);
    void resetFilters();
    bool presetDone() const { return m_Preset; }
    void setPresetDone(bool done) { m_Preset = done; }

    int numberOfTeams() const { return m_Teams.rowCount(); }
    QString filterLevel() const { return teamfinder::numberOrEmpty(m_FilterLevel); }
    void setFilterLevel(const QString& text) { setNumber(m_FilterLevel, teamfinder::numberFromText(text)); }
    QString minTeamSize() const { return teamfinder::numberOrEmpty(m_MinTeamSize); }
    void setMinTeamSize(const QString& text) { setNumber(m_MinTeamSize, teamfinder::numberFromText(text)); }
    QString maxTeamSize() const { return teamfinder::numberOrEmpty(m_MaxTeamSize); }
    void setMaxTeamSize(const QString& text) { setNumber(m_MaxTeamSize, teamfinder::numberFromText(text)); }
    bool druidWanted() const { return m_DruidWanted; }
    void setDruidWanted(bool value) { setFlag(m_DruidWanted, value); }
    bool knightWanted() const { return m_KnightWanted; }
    void setKnightWanted(bool value) { setFlag(m_KnightWanted, value); }
    bool paladinWanted() const { return m_PaladinWanted; }
    void setPaladinWanted(bool value) { setFlag(m_PaladinWanted, value); }
    bool sorcererWanted() const { return m_SorcererWanted; }
    void setSorcererWanted(bool value) { setFlag(m_SorcererWanted, value); }
    uint jitterTime() const { return m_JitterTime; }
    void setJitterTime(uint minutes) { setNumber(m_JitterTime, minutes); }
    QObject* startTimeManager() { return &m_StartTimeManager; }

signals:
    void numberOfTeamsChagned();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void setNumber(quint32& member, quint32 value);

    TTeamsListModel m_Teams;
    quint32 m_FilterLevel = 0;
    quint32 m_MinTeamSize = 0;
    quint32 m_MaxTeamSize = 0;
    bool m_DruidWanted = false;
    bool m_KnightWanted = false;
    bool m_PaladinWanted = false;
    bool m_SorcererWanted = false;
    quint32 m_JitterTime = 0;
    teamfinder::TTeamStartTimeManager m_StartTimeManager;
    bool m_Preset = false;
};

// Orders two listed teams as the join page shows them: the own status's
// rank, type name, name, start time, leader name.
bool teamRowLess(const teamfinder::TTeamData& left, const TTeamRowTexts& leftTexts, const teamfinder::TTeamData& right,
                 const TTeamRowTexts& rightTexts);

} // namespace orvan::gamewindow
