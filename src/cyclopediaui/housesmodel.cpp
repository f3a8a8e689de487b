/*
 * Turns house records into values and texts for QML, and decides which houses the list shows and
 * in what order. THousesModel answers one role at a time from a house record, using the free
 * functions for dates, amounts and the reasons why an action is disabled. THousesSortProxyModel
 * sits on top and reads the same records directly through m_Model, without going through roles.
 * Its setters store a filter or sort value, rebuild the rows and only then emit their signal.
 * Reason codes are looked up in tables by position, so the order of the table entries matters.
 */
#include "cyclopediaui/housesmodel.h"

#include "qmlservices/texthelperqmlservice.h"
#include "shared/text/textformatting.h"

#include <QLocale>

#include <stdexcept>

namespace orvan::gamewindow {

namespace hs = cyclopedia::housestate;
using cyclopedia::THouseActionErrorCode;
using cyclopedia::THouseInformation;

namespace {

// Index n - 1 holds the text of reason code n.
const char* const bidReasonIds[] = {
    QT_TRID_NOOP("houses_error_message_bid1"),  QT_TRID_NOOP("houses_error_message_bid2"),
    QT_TRID_NOOP("houses_error_message_bid3"),  QT_TRID_NOOP("houses_error_message_bid4"),
    QT_TRID_NOOP("houses_error_message_bid5"),  QT_TRID_NOOP("houses_error_message_bid6"),
    QT_TRID_NOOP("houses_error_message_bid7"),  QT_TRID_NOOP("houses_error_message_bid8"),
    QT_TRID_NOOP("houses_error_message_bid9"),  QT_TRID_NOOP("houses_error_message_bid10"),
    QT_TRID_NOOP("houses_error_message_bid11"), QT_TRID_NOOP("houses_error_message_bid12"),
    QT_TRID_NOOP("houses_error_message_bid13"), QT_TRID_NOOP("houses_error_message_bid14"),
    QT_TRID_NOOP("houses_error_message_bid15"), QT_TRID_NOOP("houses_error_message_bid16"),
    QT_TRID_NOOP("houses_error_message_bid17"), QT_TRID_NOOP("houses_error_message_bid18"),
    QT_TRID_NOOP("houses_error_message_bid19"), QT_TRID_NOOP("houses_error_message_bid20"),
    QT_TRID_NOOP("houses_error_message_bid21"), QT_TRID_NOOP("houses_error_message_bid22"),
    QT_TRID_NOOP("houses_error_message_bid23"),
};
// Serves the actions on a house the player holds: moving out, transferring, and cancelling either.
// The position is the code, so new ids go at the end and none may be removed from the middle.
const char* const ownHouseReasonIds[] = {
    QT_TRID_NOOP("houses_error_message_own_house1"),  QT_TRID_NOOP("houses_error_message_own_house2"),
    QT_TRID_NOOP("houses_error_message_own_house3"),  QT_TRID_NOOP("houses_error_message_own_house4"),
    QT_TRID_NOOP("houses_error_message_own_house5"),  QT_TRID_NOOP("houses_error_message_own_house6"),
    QT_TRID_NOOP("houses_error_message_own_house7"),  QT_TRID_NOOP("houses_error_message_own_house8"),
    QT_TRID_NOOP("houses_error_message_own_house9"),  QT_TRID_NOOP("houses_error_message_own_house10"),
    QT_TRID_NOOP("houses_error_message_own_house11"), QT_TRID_NOOP("houses_error_message_own_house12"),
    QT_TRID_NOOP("houses_error_message_own_house13"), QT_TRID_NOOP("houses_error_message_own_house14"),
    QT_TRID_NOOP("houses_error_message_own_house15"), QT_TRID_NOOP("houses_error_message_own_house16"),
    QT_TRID_NOOP("houses_error_message_own_house17"), QT_TRID_NOOP("houses_error_message_own_house18"),
    QT_TRID_NOOP("houses_error_message_own_house19"), QT_TRID_NOOP("houses_error_message_own_house20"),
    QT_TRID_NOOP("houses_error_message_own_house21"), QT_TRID_NOOP("houses_error_message_own_house22"),
    QT_TRID_NOOP("houses_error_message_own_house23"), QT_TRID_NOOP("houses_error_message_own_house24"),
    QT_TRID_NOOP("houses_error_message_own_house25"), QT_TRID_NOOP("houses_error_message_own_house26"),
    QT_TRID_NOOP("houses_error_message_own_house27"), QT_TRID_NOOP("houses_error_message_own_house28"),
};
// Serves accepting and rejecting a transfer, which number their reasons separately from the tables
// above.
const char* const incomingTransferReasonIds[] = {
    QT_TRID_NOOP("houses_error_message_incoming_transfer1"),  QT_TRID_NOOP("houses_error_message_incoming_transfer2"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer3"),  QT_TRID_NOOP("houses_error_message_incoming_transfer4"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer5"),  QT_TRID_NOOP("houses_error_message_incoming_transfer6"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer7"),  QT_TRID_NOOP("houses_error_message_incoming_transfer8"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer9"),  QT_TRID_NOOP("houses_error_message_incoming_transfer10"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer11"), QT_TRID_NOOP("houses_error_message_incoming_transfer12"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer13"), QT_TRID_NOOP("houses_error_message_incoming_transfer14"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer15"), QT_TRID_NOOP("houses_error_message_incoming_transfer16"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer17"), QT_TRID_NOOP("houses_error_message_incoming_transfer18"),
};

// Taking the table by reference lets the compiler deduce N, so the upper bound follows the table
// when ids are added.
template <std::size_t N>
QString reasonText(THouseActionErrorCode code, const char* const (&ids)[N])
{
    // Code 0 means there is no reason, and callers receive an empty string.
    if (code == 0)
        return {};
    // Keeps an unknown code from reading past the table. With the 23 bid reasons, code 23 reads
    // entry 22 and code 24 gets the general internal error text.
    if (code > N)
        return qtTrId("error_code_internal");
    // The id is a run-time value here, which the translation tools cannot collect from the call;
    // the QT_TRID_NOOP marks in the tables make the ids known to them.
    return qtTrId(ids[code - 1]);
}

// The group of a state when sorting by bid or auction end.
int stateGroup(qint32 state)
{
    // The groups put auctions first, then every form of occupied house, then unoccupied and last
    // unknown ones. A pending transfer or move-out counts as rented because the house still has
    // its renter.
    switch (state) {
    case hs::auctioned:
        return 0;
    case hs::rented:
    case hs::transferPending:
    case hs::moveOutPending:
        return 1;
    case hs::unoccupied:
        return 2;
    case hs::unknown:
        return 3;
    default:
        // A new state must be given a group above, or sorting by bid or auction end throws as soon
        // as such a house is compared. The other sort orders do not come through here.
        throw std::out_of_range("House state " + std::to_string(state) + " has no sort group");
    }
}

} // namespace

// Takes Unix seconds and shows them in the server's time zone, so the text does not depend on the
// player's local zone. Zero gets no special treatment here.
QString houseDateText(std::uint32_t seconds)
{
    return orvan::shared::formatDateTimeInServerTimeZone(orvan::shared::dateTimeFromUnixSeconds(seconds));
}

// Joins a long and a short form with U+009C, which Qt Quick's Text treats as a separator between
// alternatives: it shows the first one that fits its width. The long form must therefore stay in
// front.
QString houseDateTextMulti(std::uint32_t seconds)
{
    const QDateTime moment = orvan::shared::dateTimeFromUnixSeconds(seconds);
    return orvan::shared::formatDateTimeInServerTimeZone(moment) + QChar(0x9c) +
           orvan::shared::formatServerDateTimeShort(moment);
}

// Only 1 takes the singular word, so 0 and 2 both use the plural. The 8-bit count is promoted to
// int and printed as digits, not as a character.
QString houseAmountText(std::uint8_t count)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? qtTrId("houses_amount_singular")
                                                             : qtTrId("houses_amount_plural"));
}

// Codes 4, 12 and 13 have placeholders that need the character's figures or the limits; the other
// codes have fixed texts and go to the table.
QString houseBidReasonText(THouseActionErrorCode code, const cyclopedia::TCharacterHousesInfo& info,
                           const cyclopedia::THousesLimits& limits, bool isGuildHall)
{
    if (code == 4)
        return qtTrId("houses_error_message_bid4").arg(houseDateText(info.referenceTime));
    // The count and the limit must be of the same kind, so isGuildHall picks both. For a guild
    // hall with guildHallsCount 1 and maximumGuildHalls 1, both placeholders receive 1 with the
    // singular word. The first arg call fills the lower-numbered placeholder.
    if (code == 12)
        return qtTrId("houses_error_message_bid12")
            .arg(houseAmountText(isGuildHall ? info.guildHallsCount : info.housesOrFlatsCount))
            .arg(houseAmountText(isGuildHall ? limits.maximumGuildHalls : limits.maximumHousesOrFlats));
    // Compares totals over all kinds of house, so isGuildHall plays no part.
    if (code == 13)
        return qtTrId("houses_error_message_bid13")
            .arg(houseAmountText(info.totalCount))
            .arg(houseAmountText(limits.maximumTotal));
    // The table still lists ids 4, 12 and 13 although they were handled above; taking them out
    // would shift every later code to the wrong text.
    return reasonText(code, bidReasonIds);
}

QString ownHouseReasonText(THouseActionErrorCode code)
{
    return reasonText(code, ownHouseReasonIds);
}

QString incomingTransferReasonText(THouseActionErrorCode code)
{
    return reasonText(code, incomingTransferReasonIds);
}

// QML delegates reach the values by these names. Renaming one breaks its bindings without a
// compile error, and a role left out here cannot be read by name even if getItemData answers it.
QHash<int, QByteArray> THousesModel::roleNames() const
{
    return {{HouseIdRole, "houseId"},
            {NameRole, "name"},
            {SizeRole, "size"},
            {MaxBedsRole, "maxBeds"},
            {RentRole, "rent"},
            {StateRole, "state"},
            {TownRole, "town"},
            {DescriptionRole, "description"},
            {IsGuildHallRole, "isGuildHall"},
            {IsShopRole, "isShop"},
            {IsRentableRole, "isRentable"},
            {ShortStatusStringRole, "shortStatusString"},
            {HasBidsRole, "hasBids"},
            {HighestBidderNameRole, "highestBidderName"},
            {HighestBidRole, "highestBid"},
            {TimeUntilAuctionEndRole, "timeUntilAuctionEnd"},
            {TimeUntilAuctionEndStringRole, "timeUntilAuctionEndString"},
            {AuctionEndStringRole, "auctionEndString"},
            {AuctionEndStringMultiRole, "auctionEndStringMulti"},
            {OwnLimitSetRole, "ownLimitSet"},
            {OwnBidLimitRole, "ownBidLimit"},
            {DisableBidReasonStringRole, "disableBidReasonString"},
            {RenterNameRole, "renterName"},
            {PaidUntilStringRole, "paidUntilString"},
            {PaidUntilStringMultiRole, "paidUntilStringMulti"},
            {IsOwnHouseRole, "isOwnHouse"},
            {DisableMoveOutReasonStringRole, "disableMoveOutReasonString"},
            {DisableTransferReasonStringRole, "disableTransferReasonString"},
            {TransferTimestampStringRole, "transferTimestampString"},
            {TransferTimestampStringMultiRole, "transferTimestampStringMulti"},
            {NewOwnerNameRole, "newOwnerName"},
            {HasNewOwnerAcceptedRole, "hasNewOwnerAccepted"},
            {TransferPriceRole, "transferPrice"},
            {IsHouseOfferedToMeRole, "isHouseOfferedToMe"},
            {DisableAcceptTransferReasonStringRole, "disableAcceptTransferReasonString"},
            {DisableRejectTransferReasonStringRole, "disableRejectTransferReasonString"},
            {DisableCancelTransferReasonStringRole, "disableCancelTransferReasonString"},
            {MoveOutTimestampStringRole, "moveOutTimestampString"},
            {MoveOutTimestampStringMultiRole, "moveOutTimestampStringMulti"},
            {DisableCancelMoveOutReasonStringRole, "disableCancelMoveOutReasonString"}};
}

// Reads the value from the record on every call and stores nothing. The roles do not check the
// house's state, so a delegate should look at state before it shows auction, rental, transfer or
// move-out values. An unlisted role yields an invalid QVariant.
QVariant THousesModel::getItemData(const THouseInformation& house, int role) const
{
    const cyclopedia::THouseInfo& info = house.staticInfo();
    switch (role) {
    case HouseIdRole:
        return static_cast<uint>(info.houseId);
    case NameRole:
        return info.name;
    case SizeRole:
        return static_cast<int>(info.size);
    case MaxBedsRole:
        return static_cast<int>(info.maxBeds);
    case RentRole:
        return static_cast<uint>(info.rent);
    case StateRole:
        return house.state();
    case TownRole:
        return info.town;
    case DescriptionRole:
        return info.description;
    case IsGuildHallRole:
        return info.isGuildHall;
    case IsShopRole:
        return info.isShop;
    case IsRentableRole:
        return house.isRentable();
    case ShortStatusStringRole:
        return house.shortStatusString();
    case HasBidsRole:
        // A bid exists when a bidder is named, whatever the amount. lessThan uses the same test,
        // and the two must agree or the list order will not match what is shown.
        return !house.auction().highestBidderName.isEmpty();
    case HighestBidderNameRole:
        return house.auction().highestBidderName;
    case HighestBidRole:
        return static_cast<qulonglong>(house.auction().highestBid);
    case TimeUntilAuctionEndRole:
        // Keeps the low 32 bits and reads them as signed, so a time already past comes out
        // negative: low bits of 0xFFFFFFFB give -5. lessThan converts in the same way.
        return static_cast<qint32>(static_cast<std::uint32_t>(house.auction().timeUntilAuctionEnd & 0xFFFFFFFF));
    case TimeUntilAuctionEndStringRole:
        // The text is made from the 64-bit value, unlike the numeric role above, which is cut to
        // 32 bits.
        return qmlcomponents::TTextHelperQmlService::
            formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
                static_cast<qint64>(house.auction().timeUntilAuctionEnd));
    case AuctionEndStringRole:
        return houseDateText(house.auction().auctionEnd);
    case AuctionEndStringMultiRole:
        return houseDateTextMulti(house.auction().auctionEnd);
    case OwnLimitSetRole:
        return house.auction().ownLimitSet;
    case OwnBidLimitRole:
        return static_cast<qulonglong>(house.auction().ownBidLimit);
    case DisableBidReasonStringRole:
        // This text also depends on the character's house counts and the limits, so a change of
        // either can alter it for rows whose house record stayed the same.
        return houseBidReasonText(house.auction().disableBidReason, m_CharacterHousesInfo, m_HousesLimits,
                                  info.isGuildHall);
    case RenterNameRole:
        return house.rental().renterName;
    case PaidUntilStringRole:
        return houseDateText(house.rental().paidUntil);
    case PaidUntilStringMultiRole:
        return houseDateTextMulti(house.rental().paidUntil);
    case IsOwnHouseRole:
        return house.rental().isOwnHouse;
    case DisableMoveOutReasonStringRole:
        return ownHouseReasonText(house.rental().disableMoveOutReason);
    case DisableTransferReasonStringRole:
        return ownHouseReasonText(house.rental().disableTransferReason);
    case TransferTimestampStringRole:
        return houseDateText(house.transfer().transferTime);
    case TransferTimestampStringMultiRole:
        return houseDateTextMulti(house.transfer().transferTime);
    case NewOwnerNameRole:
        return house.transfer().newOwnerName;
    case HasNewOwnerAcceptedRole:
        return house.transfer().hasNewOwnerAccepted;
    case TransferPriceRole:
        return static_cast<qulonglong>(house.transfer().transferPrice);
    case IsHouseOfferedToMeRole:
        return house.transfer().isHouseOfferedToMe;
    case DisableAcceptTransferReasonStringRole:
        // Accepting and rejecting are the recipient's actions and use the incoming transfer table.
        return incomingTransferReasonText(house.transfer().disableAcceptTransferReason);
    case DisableRejectTransferReasonStringRole:
        return incomingTransferReasonText(house.transfer().disableRejectTransferReason);
    case DisableCancelTransferReasonStringRole:
        // Cancelling a transfer is the owner's action, so its code is looked up in the own house
        // table although it is stored with the transfer data.
        return ownHouseReasonText(house.transfer().disableCancelTransferReason);
    case MoveOutTimestampStringRole:
        return houseDateText(house.moveOut().moveOutTime);
    case MoveOutTimestampStringMultiRole:
        return houseDateTextMulti(house.moveOut().moveOutTime);
    case DisableCancelMoveOutReasonStringRole:
        return ownHouseReasonText(house.moveOut().disableCancelMoveOutReason);
    default:
        return {};
    }
}

THousesSortProxyModel::THousesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    // The C locale's collator compares code units and ignores the numeric
    // mode: "House 10" would come before "House 2".
    , m_Collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale())
{
    // Digits are compared as numbers, which puts "House 2" before "House 10".
    m_Collator.setNumericMode(true);
    // Names that differ only in case count as equal, so neither sorts before the other.
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
}

THousesSortProxyModel::~THousesSortProxyModel() = default;

// invalidateFilter tests the rows again, and invalidate also drops the sorted mapping. The second
// call matters for a new sort order, because m_SortOrder is a field the base class knows nothing
// about and would not react to.
void THousesSortProxyModel::refilter()
{
    invalidateFilter();
    invalidate();
}

// An empty town lets houses of every town through, and the translated "my houses" name selects by
// the player's own ties instead. An unchanged value returns early, which spares a rebuild and
// stops a binding that writes the value back from looping.
void THousesSortProxyModel::setTownFilter(const QString& town)
{
    if (town == m_TownFilter)
        return;
    m_TownFilter = town;
    refilter();
    // Emitted after the rebuild, so a listener that reads the rows already finds the filtered
    // ones. The other setters keep the same order.
    emit townFilterChanged();
}

// Only the auctioned and rented states narrow the list; filterAcceptsRow takes any other value as
// no restriction.
void THousesSortProxyModel::setStateFilter(qint32 state)
{
    if (state == m_StateFilter)
        return;
    m_StateFilter = state;
    refilter();
    emit stateFilterChanged();
}

// Accepts any number, but only 0 and 1 let houses through.
void THousesSortProxyModel::setHouseTypeFilter(qint32 houseType)
{
    if (houseType == m_HouseTypeFilter)
        return;
    m_HouseTypeFilter = houseType;
    refilter();
    emit houseTypeFilterChanged();
}

// Values other than 1 to 4 are stored as given and sort by name.
void THousesSortProxyModel::setSortOrder(qint32 sortOrder)
{
    if (sortOrder == m_SortOrder)
        return;
    m_SortOrder = sortOrder;
    refilter();
    emit sortOrderChanged();
}

// Puts town, type and order back to their defaults with a single rebuild and without any changed
// signal, so the caller has to notify listeners itself. The state filter keeps its value.
void THousesSortProxyModel::resetFiltersSilently()
{
    m_TownFilter.clear();
    m_HouseTypeFilter = 0;
    m_SortOrder = 0;
    refilter();
}

bool THousesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The row is checked against m_Model itself, whose item list is flat and indexed by source
    // row. Without the size test, a row beyond the list would read outside it.
    const QModelIndex index = m_Model.index(sourceRow, 0, sourceParent);
    if (!index.isValid() || sourceRow >= static_cast<int>(m_Model.getItems().size()))
        return false;
    const THouseInformation& house = m_Model.getItems()[static_cast<std::size_t>(sourceRow)];
    if (!m_TownFilter.isEmpty()) {
        // The special entry is recognised by its translated text, so the stored filter must be in
        // the language currently loaded, or it is treated as the name of a town.
        if (m_TownFilter.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0) {
            // A house passes if one of three ties holds: the player rents it, has set a bid limit
            // on it, or is being offered it. The type and state filters below still apply, so an
            // own guild hall stays hidden while the type filter is 0.
            if (!house.rental().isOwnHouse && !house.auction().ownLimitSet && !house.transfer().isHouseOfferedToMe)
                return false;
        } else if (house.staticInfo().town.compare(m_TownFilter, Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    const bool guildHall = house.staticInfo().isGuildHall;
    // Type 1 rejects everything but guild halls and type 0 rejects guild halls. Any other number
    // rejects every row, so a value of 2 would give an empty list.
    if (m_HouseTypeFilter == 1 ? !guildHall : m_HouseTypeFilter == 0 ? guildHall : true)
        return false;
    const qint32 state = house.state();
    if (m_StateFilter == hs::auctioned)
        return state == hs::auctioned;
    // A house with a pending transfer or move-out is still occupied and counts as rented, as it
    // does in stateGroup.
    if (m_StateFilter == hs::rented)
        return state == hs::rented || state == hs::transferPending || state == hs::moveOutPending;
    // Reached when the state filter is neither auctioned nor rented, so unoccupied and unknown
    // houses are shown too.
    return true;
}

// Each branch falls back to the name when its key is equal, and returns false for two equal
// houses, as sorting requires. The rows are not range checked here; the base class must pass valid
// source indexes.
bool THousesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto& items = m_Model.getItems();
    const THouseInformation& a = items[static_cast<std::size_t>(left.row())];
    const THouseInformation& b = items[static_cast<std::size_t>(right.row())];
    const bool byName = m_Collator.compare(a.staticInfo().name, b.staticInfo().name) < 0;
    switch (m_SortOrder) {
    case 1:
        // Smaller houses come first.
        if (a.staticInfo().size != b.staticInfo().size)
            return a.staticInfo().size < b.staticInfo().size;
        return byName;
    case 2: {
        // In 64 bits: the difference of two 32-bit rents may not fit 32.
        const qint64 difference = static_cast<qint64>(a.staticInfo().rent) - b.staticInfo().rent;
        // Cheaper houses come first: rents of 1000 and 2500 give -1500, so the first one sorts
        // ahead.
        return difference != 0 ? difference < 0 : byName;
    }
    case 3:
    case 4: {
        const int groupA = stateGroup(a.state());
        const int groupB = stateGroup(b.state());
        // The state group outranks bids and times, so an auctioned house stands before a rented
        // one whatever its bid.
        if (groupA != groupB)
            return groupA < groupB;
        // Group 0 holds auctioned houses only, so past this point both are in auction; in all
        // other groups the name decides.
        if (a.state() != hs::auctioned || b.state() != hs::auctioned)
            return byName;
        const bool bidsA = !a.auction().highestBidderName.isEmpty();
        const bool bidsB = !b.auction().highestBidderName.isEmpty();
        // Auctions with a bidder come before those without one. When neither has one, the amount
        // and the end time are not compared and the name decides.
        if (bidsA != bidsB)
            return bidsA;
        if (!bidsA)
            return byName;
        if (m_SortOrder == 3) {
            // The highest bid comes first, unlike size and rent: 500 stands before 200.
            if (a.auction().highestBid != b.auction().highestBid)
                return a.auction().highestBid > b.auction().highestBid;
            return byName;
        }
        const auto endA = static_cast<qint32>(static_cast<std::uint32_t>(a.auction().timeUntilAuctionEnd & 0xFFFFFFFF));
        const auto endB = static_cast<qint32>(static_cast<std::uint32_t>(b.auction().timeUntilAuctionEnd & 0xFFFFFFFF));
        // The auction ending soonest comes first: 60 seconds before 3600. The signed reading
        // places times already past, such as -5, ahead of both; read as unsigned they would land
        // at the end.
        return endA != endB ? endA < endB : byName;
    }
    default:
        return byName;
    }
}

} // namespace orvan::gamewindow
