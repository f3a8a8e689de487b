// The list models behind the prey views: the races offered from the bestiary
// to a prey slot, and the races of a hunting-task slot with their rewards.
#pragma once

#include "prey/preydata.h"
#include "preyui/preyrenderinfo.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QByteArray>
#include <QHash>

namespace orvan::gamewindow {

enum EBestiaryRole {
    BestiaryIdRole = Qt::UserRole + 1,
    BestiaryNameRole,
    BestiaryHuntingTaskSelectedRole
};

class TPreyBestiarySelectionModel : public ::shared::TSimpleVectorAbstractListModel<TBestiarySelectionInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    TPreyBestiarySelectionModel();

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const TBestiarySelectionInfo& item, int role) const override;

signals:
    void rowCountChanged();
};

enum EHuntingTaskRaceRole {
    RaceIdRole = Qt::UserRole + 1,
    RaceNameRole,
    SmallHuntAmountRole,
    BigHuntAmountRole,
    SmallHuntAmountMinimumRewardRole,
    BigHuntAmountMinimumRewardRole,
    SmallHuntAmountMaximumRewardRole,
    BigHuntAmountMaximumRewardRole,
    BigHuntAmountUnlockedRole,
    IsPreySelectedRole,
};

class TPreyHuntingTaskRaceInfoModel : public ::shared::TSimpleVectorAbstractListModel<prey::TPreyHuntingTaskRaceInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    TPreyHuntingTaskRaceInfoModel();

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    // The amounts and rewards of ratings 1 and 5; a race without such a row
    // answers 0.
    QVariant getItemData(const prey::TPreyHuntingTaskRaceInfo& item, int role) const override;

signals:
    void rowCountChanged();
};

} // namespace orvan::gamewindow
