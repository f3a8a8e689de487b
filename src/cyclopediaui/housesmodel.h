// The cyclopedia's houses list: one row per house of the storage with every
// text the page shows (dates in the server's zone, amounts, the reasons an
// action is refused), and the proxy that narrows it to a town (or the
// player's own houses), a state and a house type and sorts it five ways.
#pragma once

#include "cyclopedia/housesstorage.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

#include <cstdint>

namespace orvan::gamewindow {

// "yyyy-MM-dd, HH:mm CET" of a server time stamp.
QString houseDateText(std::uint32_t seconds);
// That and the short form "MMM dd, HH:mm CET", joined by U+009C.
QString houseDateTextMulti(std::uint32_t seconds);
// "%1 house" or "%1 houses".
QString houseAmountText(std::uint8_t count);
// The reason a bid is refused (empty for 0); code 12 names the count and
// limit of the house's kind.
QString houseBidReasonText(cyclopedia::THouseActionErrorCode code, const cyclopedia::TCharacterHousesInfo& info,
                           const cyclopedia::THousesLimits& limits, bool isGuildHall);
QString ownHouseReasonText(cyclopedia::THouseActionErrorCode code);
QString incomingTransferReasonText(cyclopedia::THouseActionErrorCode code);

class THousesModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::THouseInformation>
{
    Q_OBJECT

public:
    enum ERole {
        HouseIdRole = Qt::UserRole + 1,
        NameRole,
        SizeRole,
        MaxBedsRole,
        RentRole,
        StateRole,
        TownRole,
        DescriptionRole,
        IsGuildHallRole,
        IsShopRole,
        IsRentableRole,
        ShortStatusStringRole,
        HasBidsRole,
        HighestBidderNameRole,
        HighestBidRole,
        TimeUntilAuctionEndRole,
        TimeUntilAuctionEndStringRole,
        AuctionEndStringRole,
        AuctionEndStringMultiRole,
        OwnLimitSetRole,
        OwnBidLimitRole,
        DisableBidReasonStringRole,
        RenterNameRole,
        PaidUntilStringRole,
        PaidUntilStringMultiRole,
        IsOwnHouseRole,
        DisableMoveOutReasonStringRole,
        DisableTransferReasonStringRole,
        TransferTimestampStringRole,
        TransferTimestampStringMultiRole,
        NewOwnerNameRole,
        HasNewOwnerAcceptedRole,
        TransferPriceRole,
        IsHouseOfferedToMeRole,
        DisableAcceptTransferReasonStringRole,
        DisableRejectTransferReasonStringRole,
        DisableCancelTransferReasonStringRole,
        MoveOutTimestampStringRole,
        MoveOutTimestampStringMultiRole,
        DisableCancelMoveOutReasonStringRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const cyclopedia::THouseInformation& house, int role) const override;

    // Read only by the bid reason.
    void setCharacterHousesInfo(const cyclopedia::TCharacterHousesInfo& info) { m_CharacterHousesInfo = info; }
    void setHousesLimits(const cyclopedia::THousesLimits& limits) { m_HousesLimits = limits; }

private:
    cyclopedia::TCharacterHousesInfo m_CharacterHousesInfo;
    cyclopedia::THousesLimits m_HousesLimits;
};

class THousesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int houseIdEnumValue READ houseIdEnumValue CONSTANT)

public:
    explicit THousesSortProxyModel(QObject* pParent = nullptr);
    ~THousesSortProxyModel() override;

    THousesModel& housesModel() { return m_Model; }
    const THousesModel& housesModel() const { return m_Model; }
    int houseIdEnumValue() const { return THousesModel::HouseIdRole; }

    const QString& townFilter() const { return m_TownFilter; }
    qint32 stateFilter() const { return m_StateFilter; }
    qint32 houseTypeFilter() const { return m_HouseTypeFilter; }
    qint32 sortOrder() const { return m_SortOrder; }
    // Each re-filters, re-sorts and announces a changed value.
    void setTownFilter(const QString& town);
    void setStateFilter(qint32 state);
    void setHouseTypeFilter(qint32 houseType);
    void setSortOrder(qint32 sortOrder);
    // Town cleared, type and order back to 0 without a signal; the state
    // filter stays.
    void resetFiltersSilently();

signals:
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void refilter();

    THousesModel m_Model;
    QCollator m_Collator;
    QString m_TownFilter;
    qint32 m_StateFilter = cyclopedia::housestate::allStates;
    qint32 m_HouseTypeFilter = 0;
    qint32 m_SortOrder = 0;
};

} // namespace orvan::gamewindow
