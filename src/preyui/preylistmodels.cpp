/*
 * Translates the entries of the two prey list models into the named values that QML delegates
 * read. roleNames() ties each role number to a name, and getItemData() answers the same role
 * number for one entry, so a new role has to be added to both. Both constructors also turn row
 * insertions and removals into the change signal of the count property.
 */
#include "preyui/preylistmodels.h"

namespace orvan::gamewindow {

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel()
{
    // The count property announces changes through rowCountChanged. Without these two connections
    // a binding on count would keep its old number when rows come or go.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyBestiarySelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyBestiarySelectionModel::rowCountChanged);
}

QHash<int, QByteArray> TPreyBestiarySelectionModel::roleNames() const
{
    // Delegates refer to the roles by these strings, so renaming one here breaks the QML that uses
    // it.
    return {
        {BestiaryIdRole, "id"}, {BestiaryNameRole, "name"}, {BestiaryHuntingTaskSelectedRole, "isHuntingTaskSelected"}};
}

QVariant TPreyBestiarySelectionModel::getItemData(const TBestiarySelectionInfo& item, int role) const
{
    switch (role) {
    case BestiaryIdRole:
        return static_cast<int>(item.raceId);
    case BestiaryNameRole:
        return item.name;
    case BestiaryHuntingTaskSelectedRole:
        return item.isHuntingTaskSelected;
    default:
        return {};
    }
}

TPreyHuntingTaskRaceInfoModel::TPreyHuntingTaskRaceInfoModel()
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
}

QHash<int, QByteArray> TPreyHuntingTaskRaceInfoModel::roleNames() const
{
    return {{RaceIdRole, "id"},
            {RaceNameRole, "name"},
            {SmallHuntAmountRole, "smallHuntAmount"},
            {BigHuntAmountRole, "bigHuntAmount"},
            {SmallHuntAmountMinimumRewardRole, "smallHuntAmountMinimumReward"},
            {BigHuntAmountMinimumRewardRole, "bigHuntAmountMinimumReward"},
            {SmallHuntAmountMaximumRewardRole, "smallHuntAmountMaximumReward"},
            {BigHuntAmountMaximumRewardRole, "bigHuntAmountMaximumReward"},
            {BigHuntAmountUnlockedRole, "bigHuntAmountUnlocked"},
            {IsPreySelectedRole, "isPreySelected"}};
}

QVariant TPreyHuntingTaskRaceInfoModel::getItemData(const prey::TPreyHuntingTaskRaceInfo& item, int role) const
{
    // Looks the rating up with find(), since the const item allows no insertion, and falls back to
    // a default reward when the race has no row for it.
    const auto reward = [&item](int rating) {
        const auto found = item.rewards.find(rating);
        return found == item.rewards.end() ? prey::TPreyHuntingTaskReward{} : found->second;
    };
    switch (role) {
    case RaceIdRole:
        return static_cast<int>(item.raceId);
    case RaceNameRole:
        return item.name;
    case SmallHuntAmountRole:
        // The hunt amounts are read from the row of rating 1. For the rewards, rating 1 supplies
        // the minimum and rating 5 the maximum: with normalReward 10 at rating 1 and 50 at rating
        // 5, the small hunt shows 10 to 50.
        return static_cast<int>(reward(1).normalAmount);
    case BigHuntAmountRole:
        return static_cast<int>(reward(1).bigAmount);
    case SmallHuntAmountMinimumRewardRole:
        return static_cast<int>(reward(1).normalReward);
    case BigHuntAmountMinimumRewardRole:
        return static_cast<int>(reward(1).bigReward);
    case SmallHuntAmountMaximumRewardRole:
        return static_cast<int>(reward(5).normalReward);
    case BigHuntAmountMaximumRewardRole:
        return static_cast<int>(reward(5).bigReward);
    case BigHuntAmountUnlockedRole:
        return item.bigAmountUnlocked;
    case IsPreySelectedRole:
        return item.isPreySelected;
    default:
        return {};
    }
}

} // namespace orvan::gamewindow
