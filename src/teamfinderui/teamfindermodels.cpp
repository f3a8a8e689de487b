/*
 * Supplies the team finder's lists of activities, team members and listed teams, each as a model
 * with the rows and a proxy that sorts them; the activity and team proxies also filter. For teams,
 * the display texts are made when the rows or the name resolver change, then shared by data, the
 * filter and the sort order. A changed filter value ends in announceFilterChanged, which evaluates
 * the rows again and signals the change. Row numbers inside filterAcceptsRow and lessThan are
 * source rows, not the rows a view shows.
 */
#include "teamfinderui/teamfindermodels.h"

#include "shared/text/gamedatanames.h"
#include "shared/text/textformatting.h"

#include <QDateTime>
#include <QLocale>

#include <stdexcept>

namespace orvan::gamewindow {

using teamfinder::TTeamData;
using teamfinder::TTeamMember;

// Each word must occur somewhere in the text, in any order, regardless of case and also inside
// longer words. Filter "lord dra" matches "Dragon Lord", while "dra king" fails on its second
// word. A filter of nothing but whitespace accepts everything.
bool matchesAllWords(const QString& filter, const QString& text)
{
    const QString trimmed = filter.trimmed();
    if (trimmed.isEmpty())
        return true;
    const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool activityKindShown(int kind, bool bosses, bool hunts, bool quests, bool other)
{
    switch (kind) {
    case 1:
        return bosses;
    case 2:
        return hunts;
    case 3:
        return quests;
    case 4:
        return other;
    default:
        // Kinds outside 1 to 4 have no flag of their own and stay visible whatever the flags say;
        // kind 7 is shown even with all four off.
        return true;
    }
}

// ---- kind and word filters ----------------------------------------------------

// invalidate() filters and sorts anew; invalidateFilter() before it would
// sort the rows twice.
void TActivityKindFilterProxyModel::refilter()
{
    invalidate();
}

void TActivityKindFilterProxyModel::announceFilterChanged()
{
    refilter();
    emit filterChanged();
}

void TActivityKindFilterProxyModel::setNameFilter(const QString& value)
{
    if (value == m_NameFilter)
        return;
    m_NameFilter = value;
    announceFilterChanged();
}

// Writes through the reference, so one function can serve several flags with the same compare,
// store and announce steps. An unchanged value causes no new sorting and no signal.
void TActivityKindFilterProxyModel::setFlag(bool& member, bool value)
{
    if (member == value)
        return;
    member = value;
    announceFilterChanged();
}

// Changes the values without filtering again or signalling; the caller has to announce once it has
// finished, as resetFilters does.
void TActivityKindFilterProxyModel::resetKindFilters()
{
    m_NameFilter.clear();
    m_ShowBosses = m_ShowHunts = m_ShowQuests = m_ShowOther = true;
}

// ---- activities -------------------------------------------------------------

QVariant TActivitiesModel::getItemData(const TActivity& item, int role) const
{
    switch (role) {
    case TypeRole:
        return item.activity.kind();
    case TypeNameRole:
        return QStringLiteral("%1:").arg(item.typeName);
    case NameRole:
        return item.name;
    case AliasRole:
        return item.alias;
    default:
        return {};
    }
}

QHash<int, QByteArray> TActivitiesModel::roleNames() const
{
    return {{TypeRole, "type"}, {TypeNameRole, "typeName"}, {NameRole, "name"}, {AliasRole, "alias"}};
}

TActivitiesSortProxyModel::TActivitiesSortProxyModel(QObject* parent)
    : TActivityKindFilterProxyModel(parent)
{
    setSourceModel(&m_Activities);
    // With dynamic sorting on and column 0 chosen, rows that arrive later are placed by lessThan
    // without another sort call.
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

// Takes a row as the view shows it, after filtering and sorting, and finds the source item behind
// it. A row outside the visible ones, -1 included, throws, so callers must check the row or catch
// std::runtime_error.
teamfinder::TTeamActivity TActivitiesSortProxyModel::activityAt(int proxyRow) const
{
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    const auto& items = m_Activities.getItems();
    if (!source.isValid() || source.row() >= static_cast<int>(items.size()))
        throw std::runtime_error("Index out of bound in TActivitiesModel");
    return items[static_cast<std::size_t>(source.row())].activity;
}

bool TActivitiesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex source = m_Activities.index(sourceRow, 0, sourceParent);
    if (!source.isValid())
        return false;
    if (!m_NameFilter.trimmed().isEmpty()) {
        // One text is built from type, name and alias, so the words of a filter may be spread over
        // all three.
        const QString text = source.data(TActivitiesModel::TypeNameRole).toString() + QLatin1Char(' ') +
                             source.data(TActivitiesModel::NameRole).toString() + QLatin1Char(' ') +
                             source.data(TActivitiesModel::AliasRole).toString();
        if (!matchesAllWords(m_NameFilter, text))
            return false;
    }
    return kindShown(source.data(TActivitiesModel::TypeRole).toInt());
}

bool TActivitiesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftType = left.data(TActivitiesModel::TypeNameRole).toString();
    const QString rightType = right.data(TActivitiesModel::TypeNameRole).toString();
    // Groups by type first and by name within a type. QString's < compares character codes, so
    // upper case comes before lower case: "Zoo" sorts before "ant".
    if (leftType != rightType)
        return leftType < rightType;
    return left.data(TActivitiesModel::NameRole).toString() < right.data(TActivitiesModel::NameRole).toString();
}

// ---- members ------------------------------------------------------------------

void TTeamMembersModel::setItems(const TItems& items)
{
    TPartialUpdateVectorAbstractListModel::setItems(items);
    // The counts describe the present rows only, so they restart from zero with each new list
    // instead of adding up.
    countAccepted = countInvited = countRejected = countPending = 0;
    countDruid = countKnight = countPaladin = countSorcerer = 0;
    for (const TTeamMember& member : m_Items) {
        switch (member.status) {
        case teamfinder::StatusAccepted:
            ++countAccepted;
            // Vocations are counted for accepted members alone; an invited druid raises
            // countInvited but not countDruid. An accepted member with a vocation not listed here
            // raises only countAccepted.
            switch (member.vocation) {
            case teamfinder::VocationDruid:
                ++countDruid;
                break;
            case teamfinder::VocationKnight:
                ++countKnight;
                break;
            case teamfinder::VocationPaladin:
                ++countPaladin;
                break;
            case teamfinder::VocationSorcerer:
                ++countSorcerer;
                break;
            default:
                break;
            }
            break;
        case teamfinder::StatusInvited:
            ++countInvited;
            break;
        case teamfinder::StatusRejected:
            ++countRejected;
            break;
        case teamfinder::StatusRequest:
            ++countPending;
            break;
        default:
            break;
        }
    }
}

QVariant TTeamMembersModel::getItemData(const TTeamMember& item, int role) const
{
    switch (role) {
    case CharacterIdRole:
        return item.characterId;
    case NameRole:
        return item.name;
    case LevelRole:
        return int(item.level);
    case VocationRole:
        return uint(item.vocation);
    case VocationStringRole:
        return orvan::shared::vocationName(false, item.vocation);
    case StatusRole:
        return int(item.status);
    case IsLeaderRole:
        return item.name == m_OwnName;
    default:
        return {};
    }
}

QHash<int, QByteArray> TTeamMembersModel::roleNames() const
{
    return {{CharacterIdRole, "characterId"},
            {NameRole, "name"},
            {LevelRole, "level"},
            {VocationRole, "vocation"},
            {VocationStringRole, "vocationString"},
            {StatusRole, "status"},
            {IsLeaderRole, "isLeader"}};
}

void TTeamMembersModel::setOwnName(const QString& name)
{
    if (name == m_OwnName)
        return;
    m_OwnName = name;
    // The rows stay as they are and only what IsLeaderRole returns can differ, so a dataChanged
    // for that role is enough. The check avoids asking for row -1 in an empty list.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsLeaderRole});
}

TTeamMembersSortProxyModel::TTeamMembersSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_Members);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

void TTeamMembersSortProxyModel::refilter()
{
    invalidate();
}

bool TTeamMembersSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftRank = teamfinder::statusRank(left.data(TTeamMembersModel::StatusRole).toUInt());
    const int rightRank = teamfinder::statusRank(right.data(TTeamMembersModel::StatusRole).toUInt());
    if (leftRank != rightRank)
        return leftRank < rightRank;
    return left.data(TTeamMembersModel::NameRole).toString() < right.data(TTeamMembersModel::NameRole).toString();
}

// ---- listed teams ---------------------------------------------------------------

TTeamRowTexts TTeamsListModel::makeTexts(const TTeamData& team,
                                         const teamfinder::TTeamfinderActivityNameResolver& resolver)
{
    // Turns one team into the strings that rows show, filter and sort by. It uses none of the
    // model's members, so data can call it for a single row when that row has no stored texts.
    const teamfinder::TTeamParameters& p = team.parameters;
    TTeamRowTexts texts;
    texts.typeName = QStringLiteral("%1:").arg(teamfinder::activityTypeName(p.activity.kind()));
    texts.name = resolver.activityName(p.activity);
    texts.alias = resolver.activityAlias(p.activity);
    // 0 means no limit on that side: 20 and 50 give "20-50", 20 and 0 give "> 20", 0 and 50 give
    // "< 50".
    if (p.minLevel == 0 && p.maxLevel == 0)
        texts.levelRange = qtTrId("any");
    else if (p.minLevel != 0 && p.maxLevel != 0)
        texts.levelRange = QStringLiteral("%1-%2").arg(p.minLevel).arg(p.maxLevel);
    else if (p.minLevel != 0)
        texts.levelRange = QStringLiteral("> %1").arg(p.minLevel);
    else
        texts.levelRange = QStringLiteral("< %1").arg(p.maxLevel);
    // With 3 in freeSlots and a size of 5 this reads "3/5"; when the size is not given, it is only
    // "3".
    texts.teamSizeString = p.teamSize == teamfinder::notGiven
                               ? QString::number(p.freeSlots)
                               : QStringLiteral("%1/%2").arg(p.freeSlots).arg(p.teamSize);
    const QString allVocations = qtTrId("spelllist_all_vocations");
    if (p.vocations.empty() || p.vocations.size() == 4) {
        texts.vocationString = allVocations;
    } else {
        QStringList names;
        // This fixed list sets the order of the names, whatever order the vocations are stored in.
        for (const std::uint8_t vocation : {teamfinder::VocationDruid, teamfinder::VocationKnight,
                                            teamfinder::VocationPaladin, teamfinder::VocationSorcerer}) {
            if (p.vocations.count(vocation))
                names << orvan::shared::vocationName(false, vocation);
        }
        texts.vocationString = names.join(QStringLiteral(", "));
    }
    // The filter reads the vocations back from the text, as shown.
    const bool all = texts.vocationString.contains(allVocations);
    const auto shown = [&](std::uint8_t vocation) {
        return all || texts.vocationString.contains(orvan::shared::vocationName(false, vocation));
    };
    texts.vocationDruid = shown(teamfinder::VocationDruid);
    texts.vocationKnight = shown(teamfinder::VocationKnight);
    texts.vocationPaladin = shown(teamfinder::VocationPaladin);
    texts.vocationSorcerer = shown(teamfinder::VocationSorcerer);
    // 1 is a marker for an immediate start, not a time, and such a team's detail string stays
    // empty. Other values are taken as seconds since the epoch and shown in local time as weekday,
    // hour and minute.
    if (p.startTime == 1) {
        texts.startTimeString = qtTrId("teamfinder_start_time_immediately");
    } else {
        texts.startTimeString =
            QLocale().toString(QDateTime::fromSecsSinceEpoch(p.startTime).toLocalTime(), QStringLiteral("ddd HH:mm"));
        texts.startTimeDetailString =
            qtTrId("teamfinder_date_time_local_sever")
                .arg(orvan::shared::formatDateTimeWithWeekday(static_cast<int>(p.startTime)),
                     orvan::shared::formatServerDateTimeWithWeekday(static_cast<int>(p.startTime)));
    }
    return texts;
}

void TTeamsListModel::setItems(const TItems& items)
{
    // The rows have to be stored first, since remakeTexts builds from m_Items. Until it has run,
    // m_Texts still belongs to the previous rows.
    TPartialUpdateVectorAbstractListModel::setItems(items);
    remakeTexts();
}

void TTeamsListModel::remakeTexts()
{
    m_Texts.clear();
    // Names cannot be found without a resolver, so the texts stay empty, and data returns nothing
    // until setActivityNameResolver supplies one.
    if (!m_pResolver)
        return;
    m_Texts.reserve(m_Items.size());
    for (const TTeamData& team : m_Items)
        m_Texts.push_back(makeTexts(team, *m_pResolver));
}

void TTeamsListModel::setActivityNameResolver(std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> pResolver)
{
    m_pResolver = std::move(pResolver);
    remakeTexts();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

QModelIndex TTeamsListModel::index(int row, int column, const QModelIndex& parent) const
{
    // The list is flat: a valid parent, a column other than 0 or a row outside m_Items yields an
    // invalid index, for which data returns an empty value.
    if (parent.isValid() || column != 0 || row < 0 || row >= static_cast<int>(m_Items.size()))
        return {};
    return createIndex(row, column);
}

QVariant TTeamsListModel::data(const QModelIndex& index, int role) const
{
    if (!m_pResolver || !index.isValid() || index.row() >= rowCount())
        return {};
    const TTeamData& team = m_Items[static_cast<std::size_t>(index.row())];
    const TTeamRowTexts* pTexts = rowTexts(index.row());
    // While rows are being replaced the texts are made afresh.
    TTeamRowTexts fresh;
    if (!pTexts) {
        fresh = makeTexts(team, *m_pResolver);
        pTexts = &fresh;
    }
    switch (role) {
    case TypeNameRole:
        return pTexts->typeName;
    case NameRole:
        return pTexts->name;
    case AliasRole:
        return pTexts->alias;
    case LevelRangeRole:
        return pTexts->levelRange;
    case TeamSizeStringRole:
        return pTexts->teamSizeString;
    case VocationStringRole:
        return pTexts->vocationString;
    case StartTimeStringRole:
        return pTexts->startTimeString;
    case StartTimeDetailStringRole:
        return pTexts->startTimeDetailString;
    default:
        return getItemData(team, role);
    }
}

QVariant TTeamsListModel::getItemData(const TTeamData& item, int role) const
{
    if (!m_pResolver)
        return {};
    const teamfinder::TTeamParameters& p = item.parameters;
    switch (role) {
    case TeamIdRole:
        return int(item.teamId);
    case ActivityTypeRole:
        return uint(p.activity.kind());
    case MinLevelRole:
        return int(p.minLevel);
    case MaxLevelRole:
        return int(p.maxLevel);
    case TeamSizeRole:
        return int(p.teamSize);
    case TakenSlotsRole:
        return int(p.freeSlots);
    case StartTimeRole:
        return uint(p.startTime);
    case LeaderNameRole:
        return item.leaderName;
    case StatusRole:
        return int(item.status);
    case IsLeaderRole:
        return item.leaderName == m_OwnName;
    default:
        return {};
    }
}

QHash<int, QByteArray> TTeamsListModel::roleNames() const
{
    return {{TeamIdRole, "teamId"},
            {ActivityTypeRole, "activityType"},
            {TypeNameRole, "typeName"},
            {NameRole, "name"},
            {AliasRole, "alias"},
            {MinLevelRole, "minLevel"},
            {MaxLevelRole, "maxLevel"},
            {LevelRangeRole, "levelRange"},
            {TeamSizeRole, "teamSize"},
            {TakenSlotsRole, "takenSlots"},
            {TeamSizeStringRole, "teamSizeString"},
            {VocationStringRole, "vocationString"},
            {StartTimeRole, "startTime"},
            {StartTimeStringRole, "startTimeString"},
            {StartTimeDetailStringRole, "startTimeDetailString"},
            {LeaderNameRole, "leaderName"},
            {StatusRole, "status"},
            {IsLeaderRole, "isLeader"}};
}

void TTeamsListModel::setOwnName(const QString& name)
{
    if (name == m_OwnName)
        return;
    m_OwnName = name;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsLeaderRole});
}

bool teamRowLess(const TTeamData& left, const TTeamRowTexts& leftTexts, const TTeamData& right,
                 const TTeamRowTexts& rightTexts)
{
    // Compares status rank, type, activity name, start time and leader in that order, moving on
    // only when the earlier ones are equal. Of two teams that differ first in start time, 1 and
    // 5000, the immediate one comes first, because 1 is the smaller number.
    const int leftRank = teamfinder::statusRank(left.status);
    const int rightRank = teamfinder::statusRank(right.status);
    if (leftRank != rightRank)
        return leftRank < rightRank;
    if (leftTexts.typeName != rightTexts.typeName)
        return leftTexts.typeName < rightTexts.typeName;
    if (leftTexts.name != rightTexts.name)
        return leftTexts.name < rightTexts.name;
    if (left.parameters.startTime != right.parameters.startTime)
        return left.parameters.startTime < right.parameters.startTime;
    return left.leaderName < right.leaderName;
}

TTeamsListSortProxyModel::TTeamsListSortProxyModel(QObject* parent)
    : TActivityKindFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_Teams);
    // The start time lives in the manager, so this connection is what makes a change there filter
    // the rows again.
    connect(&m_StartTimeManager, &teamfinder::TTeamStartTimeManager::timeChanged, this, [this] { refilter(); });
    resetFilters();
}

void TTeamsListSortProxyModel::setTeams(const std::vector<TTeamData>& teams)
{
    m_Teams.setItems(teams);
    // The filter lets through rows that have no texts yet, and the sort keeps such rows in source
    // order. Filtering again after setItems gives each row its proper verdict and place.
    refilter();
    emit numberOfTeamsChagned();
}

void TTeamsListSortProxyModel::resetFilters()
{
    m_FilterLevel = m_MinTeamSize = m_MaxTeamSize = m_JitterTime = 0;
    m_DruidWanted = m_KnightWanted = m_PaladinWanted = m_SorcererWanted = false;
    resetKindFilters();
    {
        // One re-filter at the end, not one per change.
        const QSignalBlocker blocker(&m_StartTimeManager);
        m_StartTimeManager.setStartTime(0);
        m_StartTimeManager.setStartImmediately(false);
    }
    // The blocker also kept other listeners from hearing of the new time, so the signal is sent by
    // hand once its scope has ended; inside the scope it would be swallowed.
    emit m_StartTimeManager.timeChanged();
    m_Preset = false;
    announceFilterChanged();
}

void TTeamsListSortProxyModel::setNumber(quint32& member, quint32 value)
{
    if (member == value)
        return;
    member = value;
    announceFilterChanged();
}

bool TTeamsListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_Teams.rowCount())
        return false;
    const TTeamRowTexts* pTexts = m_Teams.rowTexts(sourceRow);
    if (!pTexts)
        return true;
    const TTeamData& team = m_Teams.getItems()[static_cast<std::size_t>(sourceRow)];
    const teamfinder::TTeamParameters& p = team.parameters;

    if (!m_NameFilter.trimmed().isEmpty()) {
        const QString text = pTexts->typeName + QLatin1Char(' ') + pTexts->name + QLatin1Char(' ') + pTexts->alias +
                             QLatin1Char(' ') + team.leaderName;
        if (!matchesAllWords(m_NameFilter, text))
            return false;
    }
    if (m_FilterLevel != 0) {
        // A maximum of 0 means unlimited, so 99999 takes its place. For a team from level 30 with
        // no maximum, filter level 50 passes and 20 does not. Both limits are inclusive.
        const quint32 maxLevel = p.maxLevel == 0 ? 99999 : p.maxLevel;
        if (m_FilterLevel < p.minLevel || m_FilterLevel > maxLevel)
            return false;
    }
    const bool anyDerived =
        pTexts->vocationDruid || pTexts->vocationKnight || pTexts->vocationPaladin || pTexts->vocationSorcerer;
    const bool anyWanted = m_DruidWanted || m_KnightWanted || m_PaladinWanted || m_SorcererWanted;
    // One shared vocation is enough: wanting druid and knight accepts a team that takes knights
    // only. With nothing wanted, or with no vocation read from the text, this test is skipped.
    if (anyDerived && anyWanted) {
        const bool match = (m_DruidWanted && pTexts->vocationDruid) || (m_KnightWanted && pTexts->vocationKnight) ||
                           (m_PaladinWanted && pTexts->vocationPaladin) ||
                           (m_SorcererWanted && pTexts->vocationSorcerer);
        if (!match)
            return false;
    }
    const quint32 minSize = m_MinTeamSize;
    const quint32 maxSize = m_MaxTeamSize == 0 ? 99999 : m_MaxTeamSize;
    // Either number may fit. With a wanted size of 4 to 6, a team with size 5 and 2 in freeSlots
    // passes by its size, while one without a given size can pass only by freeSlots. Both filters
    // at 0 mean 0 to 99999.
    const bool sizeFits = p.teamSize != teamfinder::notGiven && minSize <= p.teamSize && p.teamSize <= maxSize;
    const bool takenFits = minSize <= p.freeSlots && p.freeSlots <= maxSize;
    if (!sizeFits && !takenFits)
        return false;
    const quint32 wanted = m_StartTimeManager.startImmediately() ? 1u : m_StartTimeManager.getStartTime();
    if (wanted == 1 && p.startTime != 1)
        return false;
    // Accepts from the wanted time up to m_JitterTime minutes later: 6000 with a jitter of 10
    // allows 6000 to 6600. An immediate team, with 1, falls below that and is left out. The sum is
    // made in 64 bits so that it cannot wrap around.
    if (wanted > 1 && (p.startTime < wanted || quint64(p.startTime) > quint64(wanted) + quint64(m_JitterTime) * 60))
        return false;
    return kindShown(p.activity.kind());
}

bool TTeamsListSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TTeamRowTexts* pLeft = m_Teams.rowTexts(left.row());
    const TTeamRowTexts* pRight = m_Teams.rowTexts(right.row());
    const auto& items = m_Teams.getItems();
    // Source order stands in while either row has no texts.
    if (!pLeft || !pRight)
        return left.row() < right.row();
    return teamRowLess(items[static_cast<std::size_t>(left.row())], *pLeft,
                       items[static_cast<std::size_t>(right.row())], *pRight);
}

} // namespace orvan::gamewindow
