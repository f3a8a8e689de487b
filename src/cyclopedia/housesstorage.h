// The session's houses: every house of the static data with what the server
// last reported of it (auction, rental, pending transfer or move-out), the
// character's house counts and limits, and the towns. The cyclopedia handler
// fills it; the houses tab shows it and the cyclopedia map places a marker at
// each house's entrance.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "staticdata/houseinfo.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::cyclopedia {

using THouseID = std::uint32_t;
// 0: success, or the action may be taken.
using THouseActionErrorCode = std::uint8_t;

// The protocol's numbers.
enum class EHouseAction : std::int32_t {
    None = -1,
    Bid = 1,
    MoveOut = 2,
    Transfer = 3,
    CancelMoveOut = 4,
    CancelTransfer = 5,
    AcceptTransfer = 6,
    RejectTransfer = 7,
};

// The QML enumeration's house states; AllStates is only a filter value.
namespace housestate {
constexpr std::int32_t auctioned = 0;
constexpr std::int32_t unoccupied = 1;
constexpr std::int32_t rented = 2;
constexpr std::int32_t transferPending = 3;
constexpr std::int32_t moveOutPending = 4;
constexpr std::int32_t allStates = 5;
constexpr std::int32_t unknown = 6;
} // namespace housestate

// A house marker of the cyclopedia map: its id, entrance field and map
// category (the column of its icon).
struct THouseMarker
{
    std::uint32_t houseId = 0;
    worldmap::TWorldMapCoordinate entrance;
    std::int32_t state = 0;
};

struct THouseAuctionInfo
{
    QString highestBidderName;
    bool ownLimitSet = false;
    THouseActionErrorCode disableBidReason = 0;
    std::uint32_t auctionEnd = 0;
    // Seconds from the update to the auction's end; negative once passed.
    std::int64_t timeUntilAuctionEnd = 0;
    std::uint64_t highestBid = 0;
    std::uint64_t ownBidLimit = 0;
};

struct THouseRentalInfo
{
    QString renterName;
    std::uint32_t paidUntil = 0;
    bool isOwnHouse = false;
    THouseActionErrorCode disableMoveOutReason = 0;
    THouseActionErrorCode disableTransferReason = 0;
};

struct THouseTransferInfo
{
    std::uint32_t transferTime = 0;
    QString newOwnerName;
    bool hasNewOwnerAccepted = false;
    std::uint64_t transferPrice = 0;
    bool isHouseOfferedToMe = false;
    THouseActionErrorCode disableAcceptTransferReason = 0;
    THouseActionErrorCode disableRejectTransferReason = 0;
    THouseActionErrorCode disableCancelTransferReason = 0;
};

struct THouseMoveOutInfo
{
    std::uint32_t moveOutTime = 0;
    THouseActionErrorCode disableCancelMoveOutReason = 0;
};

class THouseInformation
{
public:
    // No map list names the house.
    static constexpr std::int32_t defaultMapCategory = 2;

    THouseInformation() = default;
    explicit THouseInformation(THouseInfo staticInfo);

    std::int32_t state() const { return m_State; }
    bool isRentable() const { return m_IsRentable; }
    THouseAuctionInfo auction() const { return m_Auction.value_or(THouseAuctionInfo{}); }
    THouseRentalInfo rental() const { return m_Rental.value_or(THouseRentalInfo{}); }
    THouseTransferInfo transfer() const { return m_Transfer.value_or(THouseTransferInfo{}); }
    THouseMoveOutInfo moveOut() const { return m_MoveOut.value_or(THouseMoveOutInfo{}); }
    bool hasAuction() const { return m_Auction.has_value(); }
    bool hasRental() const { return m_Rental.has_value(); }
    bool hasTransfer() const { return m_Transfer.has_value(); }
    bool hasMoveOut() const { return m_MoveOut.has_value(); }
    const THouseInfo& staticInfo() const { return m_StaticInfo; }
    std::int32_t mapCategory() const { return m_MapCategory; }
    // The house list's status column: renovation, auction, vacancy, renter
    // or "updating".
    QString shortStatusString() const;

private:
    friend class THousesStorage;
    // Every part dropped and the state set.
    void reset(std::int32_t state);

    std::int32_t m_State = housestate::unknown;
    bool m_IsRentable = true;
    std::optional<THouseAuctionInfo> m_Auction;
    std::optional<THouseRentalInfo> m_Rental;
    std::optional<THouseTransferInfo> m_Transfer;
    std::optional<THouseMoveOutInfo> m_MoveOut;
    THouseInfo m_StaticInfo;
    std::int32_t m_MapCategory = defaultMapCategory;
};

struct TCharacterHousesInfo
{
    std::uint32_t referenceTime = 0;
    std::uint8_t totalCount = 0;
    std::uint8_t housesOrFlatsCount = 0;
    std::uint8_t guildHallsCount = 0;
};

struct THousesLimits
{
    std::uint8_t maximumTotal = 0;
    std::uint8_t maximumHousesOrFlats = 0;
    std::uint8_t maximumGuildHalls = 0;
};

class THousesStorage : public QObject
{
    Q_OBJECT

public:
    // The houses of the installed static data.
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    // Its own static house list, in the order given.
    THousesStorage(std::shared_ptr<::shared::IClockService> pClock, const std::vector<THouseInfo>& staticHouses,
                   QObject* pParent = nullptr);
    ~THousesStorage() override;

    virtual const std::vector<THouseInformation>& getHouses() const { return m_Houses; }
    // Every town once, ordered case-sensitively.
    virtual QStringList getTowns() const { return m_Towns; }
    virtual TCharacterHousesInfo getCharacterHousesInfo() const { return m_CharacterHousesInfo; }
    virtual THousesLimits getHousesLimits() const { return m_HousesLimits; }
    // Both announce, also an unchanged value.
    virtual void setCharacterHousesInfo(quint32 referenceTime, quint8 total, quint8 housesOrFlats, quint8 guildHalls);
    virtual void setHousesLimits(quint8 total, quint8 housesOrFlats, quint8 guildHalls);
    // Opens an update; the per-house setters below announce nothing, the
    // closing endHouseUpdate announces the whole update once.
    virtual void beginHouseUpdate();
    virtual void setHouseRentable(THouseID houseId, bool rentable);
    virtual void setHouseUnoccupied(THouseID houseId);
    virtual void setHouseMapCategory(THouseID houseId, qint32 category);
    virtual void setHouseAuctioned(THouseID houseId, const QString& highestBidderName, bool ownLimitSet,
                                   THouseActionErrorCode disableBidReason, quint32 auctionEnd, quint64 highestBid,
                                   quint64 ownBidLimit);
    virtual void setHouseRented(THouseID houseId, const QString& renterName, quint32 paidUntil, bool isOwnHouse,
                                THouseActionErrorCode disableMoveOutReason,
                                THouseActionErrorCode disableTransferReason);
    // Both extend a rented house and keep its rental part; a house in any
    // other state throws std::runtime_error and stays as it was.
    virtual void setHouseTransferPending(THouseID houseId, quint32 transferTime, const QString& newOwnerName,
                                         bool hasNewOwnerAccepted, quint64 transferPrice, bool isHouseOfferedToMe,
                                         THouseActionErrorCode disableAcceptTransferReason,
                                         THouseActionErrorCode disableRejectTransferReason,
                                         THouseActionErrorCode disableCancelTransferReason);
    virtual void setHouseMoveOutPending(THouseID houseId, quint32 moveOutTime,
                                        THouseActionErrorCode disableCancelMoveOutReason);
    virtual void endHouseUpdate();
    // Every house back to "unknown" without its parts; announced.
    virtual void resetHouseStates();
    // The house, or one shared record of house id 0 for an unlisted id.
    virtual const THouseInformation& getHouse(THouseID houseId) const;

    // What the cyclopedia map marks: each listed house's entrance and map
    // category.
    std::vector<THouseMarker> getHouseMarkers() const;

signals:
    void houseInformationChanged();
    void characterHousesInfoChanged();
    void housesLimitsChanged();

private:
    // The listed house, or nullptr: updates of an unlisted id are dropped.
    THouseInformation* findHouse(THouseID houseId);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<THouseInformation> m_Houses;
    QStringList m_Towns;
    TCharacterHousesInfo m_CharacterHousesInfo;
    THousesLimits m_HousesLimits;
    bool m_Updating = false;
};

} // namespace orvan::cyclopedia
