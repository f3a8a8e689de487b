/*
 * Holds one record per static house and overlays it with the server's reports. The list is built
 * once in the constructor and keeps its size; the setters look a record up by id and change it in
 * place. An auction, rental or vacancy report replaces the previous state and its parts, whereas a
 * pending transfer or move-out is laid over a rental, so the rental must be reported first.
 */
#include "cyclopedia/housesstorage.h"

#include "chat/htmlformattinghelper.h"
#include "shared/clock/clockservice.h"
#include "staticdata/staticdata.h"

#include <QColor>
#include <QDateTime>

#include <stdexcept>

namespace orvan::cyclopedia {

THouseInformation::THouseInformation(THouseInfo staticInfo)
    : m_StaticInfo(std::move(staticInfo))
{
}

// m_IsRentable and m_MapCategory are left alone, so both outlive a change of state and also
// resetHouseStates.
void THouseInformation::reset(std::int32_t state)
{
    m_State = state;
    m_Auction.reset();
    m_Rental.reset();
    m_Transfer.reset();
    m_MoveOut.reset();
}

// Collects text pieces and joins them with spaces. A house that is not rentable shows the
// renovation text whatever its state; a state without a case, such as allStates, gives an empty
// string.
QString THouseInformation::shortStatusString() const
{
    QStringList words;
    if (!m_IsRentable) {
        words << qtTrId("houses_scheduled_for_renovation");
    } else {
        switch (m_State) {
        case housestate::auctioned: {
            QString auctioned = qtTrId("houses_state_auctioned");
            chat::THtmlFormattingHelper::wrapInFontColor(auctioned, QColor(0x00, 0xf0, 0x00));
            words << auctioned;
            if (auction().highestBidderName.isEmpty())
                words << qtTrId("houses_state_auctioned_no_bits");
            break;
        }
        case housestate::unoccupied:
            words << qtTrId("houses_state_unoccupied");
            break;
        // Both pending states keep the rental part, so the renter's name is available in all
        // three.
        case housestate::rented:
        case housestate::transferPending:
        case housestate::moveOutPending:
            // The renter's name is the server's text inside our markup.
            words << qtTrId("houses_state_rented_by") << rental().renterName.toHtmlEscaped();
            break;
        case housestate::unknown:
            words << qtTrId("updating");
            break;
        default:
            break;
        }
    }
    return words.join(QLatin1Char(' '));
}

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : THousesStorage(std::move(pClock), staticdata::houseTable(), pParent)
{
}

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClock,
                               const std::vector<THouseInfo>& staticHouses, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    m_Houses.reserve(staticHouses.size());
    for (const THouseInfo& house : staticHouses) {
        m_Houses.emplace_back(house);
        m_Towns << house.town;
    }
    // The loop added one town per house: houses in B, A and B leave B, A here, and A, B after
    // sorting.
    m_Towns.removeDuplicates();
    m_Towns.sort(Qt::CaseSensitive);
}

THousesStorage::~THousesStorage() = default;

void THousesStorage::setCharacterHousesInfo(quint32 referenceTime, quint8 total, quint8 housesOrFlats,
                                            quint8 guildHalls)
{
    m_CharacterHousesInfo = {referenceTime, total, housesOrFlats, guildHalls};
    emit characterHousesInfoChanged();
}

void THousesStorage::setHousesLimits(quint8 total, quint8 housesOrFlats, quint8 guildHalls)
{
    m_HousesLimits = {total, housesOrFlats, guildHalls};
    emit housesLimitsChanged();
}

void THousesStorage::beginHouseUpdate()
{
    m_Updating = true;
}

// Tries a binary search first. With ids 10, 20 and 30, id 20 is found at once; id 25 lands on 30,
// fails the comparison, and the pass over the whole list ends in nullptr. The pointer aims into
// m_Houses and stays valid because the vector is not resized after construction.
THouseInformation* THousesStorage::findHouse(THouseID houseId)
{
    // The list keeps the static table's order, by ascending id.
    const auto found =
        std::lower_bound(m_Houses.begin(), m_Houses.end(), houseId,
                         [](const THouseInformation& house, THouseID id) { return house.staticInfo().houseId < id; });
    if (found != m_Houses.end() && found->staticInfo().houseId == houseId)
        return &*found;
    // A list not sorted by id (a test's own table) is searched in order.
    for (THouseInformation& house : m_Houses) {
        if (house.staticInfo().houseId == houseId)
            return &house;
    }
    return nullptr;
}

void THousesStorage::setHouseRentable(THouseID houseId, bool rentable)
{
    if (THouseInformation* pHouse = findHouse(houseId))
        pHouse->m_IsRentable = rentable;
}

void THousesStorage::setHouseUnoccupied(THouseID houseId)
{
    if (THouseInformation* pHouse = findHouse(houseId))
        pHouse->reset(housestate::unoccupied);
}

void THousesStorage::setHouseMapCategory(THouseID houseId, qint32 category)
{
    if (THouseInformation* pHouse = findHouse(houseId))
        pHouse->m_MapCategory = category;
}

void THousesStorage::setHouseAuctioned(THouseID houseId, const QString& highestBidderName, bool ownLimitSet,
                                       THouseActionErrorCode disableBidReason, quint32 auctionEnd, quint64 highestBid,
                                       quint64 ownBidLimit)
{
    THouseInformation* pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    // The remaining time is fixed at this moment and does not count down: an end of 1000 gives 60
    // with the clock at 940 and -10 at 1010. Without a clock, now is 0 and the result equals
    // auctionEnd.
    const qint64 now = m_pClock ? m_pClock->getCurrentDateTime().toSecsSinceEpoch() : 0;
    // Must precede the assignment, since reset clears m_Auction as well.
    pHouse->reset(housestate::auctioned);
    pHouse->m_Auction = THouseAuctionInfo{highestBidderName,        ownLimitSet, disableBidReason, auctionEnd,
                                          qint64(auctionEnd) - now, highestBid,  ownBidLimit};
}

void THousesStorage::setHouseRented(THouseID houseId, const QString& renterName, quint32 paidUntil, bool isOwnHouse,
                                    THouseActionErrorCode disableMoveOutReason,
                                    THouseActionErrorCode disableTransferReason)
{
    THouseInformation* pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    // Also drops a pending transfer or move-out, which returns the house to plain rented.
    pHouse->reset(housestate::rented);
    pHouse->m_Rental = THouseRentalInfo{renterName, paidUntil, isOwnHouse, disableMoveOutReason, disableTransferReason};
}

void THousesStorage::setHouseTransferPending(THouseID houseId, quint32 transferTime, const QString& newOwnerName,
                                             bool hasNewOwnerAccepted, quint64 transferPrice, bool isHouseOfferedToMe,
                                             THouseActionErrorCode disableAcceptTransferReason,
                                             THouseActionErrorCode disableRejectTransferReason,
                                             THouseActionErrorCode disableCancelTransferReason)
{
    THouseInformation* pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    // A house already in transferPending or moveOutPending throws too, so a repeated report needs
    // setHouseRented before it. An unlisted id has returned above and does not throw.
    if (pHouse->m_State != housestate::rented)
        throw std::runtime_error("TransferPending state must extend rented state");
    // Set directly because reset would clear m_Rental, which shortStatusString still reads.
    pHouse->m_State = housestate::transferPending;
    pHouse->m_Transfer = THouseTransferInfo{transferTime,
                                            newOwnerName,
                                            hasNewOwnerAccepted,
                                            transferPrice,
                                            isHouseOfferedToMe,
                                            disableAcceptTransferReason,
                                            disableRejectTransferReason,
                                            disableCancelTransferReason};
}

void THousesStorage::setHouseMoveOutPending(THouseID houseId, quint32 moveOutTime,
                                            THouseActionErrorCode disableCancelMoveOutReason)
{
    THouseInformation* pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    // This check also keeps a move-out from being laid over a pending transfer.
    if (pHouse->m_State != housestate::rented)
        throw std::runtime_error("MoveOutPending state must extend rented state");
    pHouse->m_State = housestate::moveOutPending;
    pHouse->m_MoveOut = THouseMoveOutInfo{moveOutTime, disableCancelMoveOutReason};
}

void THousesStorage::endHouseUpdate()
{
    // Updates do not nest: after two begins, the first end announces and the second returns here.
    if (!m_Updating)
        return;
    // Cleared before the signal, so a directly connected slot can open a new update without this
    // call wiping its flag.
    m_Updating = false;
    emit houseInformationChanged();
}

void THousesStorage::resetHouseStates()
{
    for (THouseInformation& house : m_Houses)
        house.reset(housestate::unknown);
    // Emitted at once, even inside an open update, whose end then announces again.
    emit houseInformationChanged();
}

const THouseInformation& THousesStorage::getHouse(THouseID houseId) const
{
    if (const THouseInformation* pHouse = const_cast<THousesStorage*>(this)->findHouse(houseId))
        return *pHouse;
    // Built on the first miss and shared by all storages; its state is unknown and it counts as
    // rentable.
    static const THouseInformation unknownHouse(staticdata::findHouseByID(0));
    return unknownHouse;
}

// Gives one marker per listed house, in list order. The marker's state field carries the map
// category, not a housestate value; it is 2 until setHouseMapCategory changes it.
std::vector<THouseMarker> THousesStorage::getHouseMarkers() const
{
    std::vector<THouseMarker> markers;
    markers.reserve(m_Houses.size());
    for (const THouseInformation& house : m_Houses)
        markers.push_back({house.staticInfo().houseId, house.staticInfo().position, house.mapCategory()});
    return markers;
}

} // namespace orvan::cyclopedia
