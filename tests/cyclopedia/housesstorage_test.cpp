// The houses storage: the houses and towns from the static table, the state
// setters and which parts each keeps, the update bracket, the refused
// extensions and the unknown house.
#include "cyclopedia/housesstorage.h"

#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan;
using namespace orvan::cyclopedia;

namespace {

// The id doubles as the x of the position, so house 13 stands at (13, 50, 7) and a test can tell
// from a coordinate which house it belongs to.
THouseInfo house(std::uint32_t id, const char* town)
{
    THouseInfo info;
    info.houseId = id;
    info.name = QStringLiteral("House %1").arg(id);
    info.town = town;
    info.position = worldmap::TWorldMapCoordinate(int(id), 50, 7);
    return info;
}

// The clock stands at second 1,000,000, which makes remaining times exact. It is declared before
// the storage because the storage's initializer uses it. Four houses share three towns, so one
// town name repeats.
class HousesStorage : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(1'000'000);
    THousesStorage m_Storage{m_pClock,
                             {house(10, "harbour"), house(11, "Zenith"), house(12, "harbour"), house(13, "Alder")}};
};

// Before any state arrives a house is unknown, rentable and in map category 2, and it has none of
// the four optional parts.
TEST_F(HousesStorage, EveryStaticHouseStartsUnknownAndEachTownIsListedOnceCaseSensitively)
{
    ASSERT_EQ(m_Storage.getHouses().size(), 4u);
    for (const THouseInformation& info : m_Storage.getHouses()) {
        EXPECT_EQ(info.state(), housestate::unknown);
        EXPECT_TRUE(info.isRentable());
        EXPECT_EQ(info.mapCategory(), 2);
        EXPECT_FALSE(info.hasAuction() || info.hasRental() || info.hasTransfer() || info.hasMoveOut());
    }
    // Upper-case Z sorts before lower-case h.
    EXPECT_EQ(m_Storage.getTowns(), QStringList({"Alder", "Zenith", "harbour"}));
    EXPECT_EQ(m_Storage.getHouse(11).staticInfo().name, "House 11");
}

TEST_F(HousesStorage, StatesDropThePartsOfTheirPredecessorAndPendingStatesExtendARental)
{
    // An auction whose end lies in the past has a negative time left.
    m_Storage.setHouseAuctioned(10, "Bidder", true, 2, 999'000, 500, 800);
    // The end 999,000 minus the clock's 1,000,000 gives -1000; the value is not cut off at zero.
    EXPECT_EQ(m_Storage.getHouse(10).auction().timeUntilAuctionEnd, -1000);
    m_Storage.setHouseUnoccupied(10);
    EXPECT_FALSE(m_Storage.getHouse(10).hasAuction());
    // auction() can still be called once the part is gone and then returns empty values, so
    // hasAuction is what tells the two apart.
    EXPECT_EQ(m_Storage.getHouse(10).auction().highestBidderName, QString());
    EXPECT_EQ(m_Storage.getHouse(10).auction().highestBid, 0u);

    m_Storage.setHouseRented(11, "Renter", 2'000'000, true, 1, 2);
    m_Storage.setHouseTransferPending(11, 3'000'000, "Heir", false, 100, false, 0, 0, 5);
    const THouseInformation& pending = m_Storage.getHouse(11);
    EXPECT_EQ(pending.state(), housestate::transferPending);
    EXPECT_EQ(pending.rental().renterName, "Renter");
    EXPECT_EQ(pending.transfer().disableCancelTransferReason, 5);

    // Extending a house that is not rented is refused and changes nothing.
    EXPECT_THROW(m_Storage.setHouseTransferPending(10, 1, "X", false, 1, false, 0, 0, 0), std::runtime_error);
    // House 11 still carries a rental, but its state is already transferPending. A move-out
    // extends the plain rented state, so it is refused as well.
    EXPECT_THROW(m_Storage.setHouseMoveOutPending(11, 1, 0), std::runtime_error);
    EXPECT_EQ(m_Storage.getHouse(10).state(), housestate::unoccupied);
    EXPECT_EQ(m_Storage.getHouse(11).state(), housestate::transferPending);
    EXPECT_FALSE(m_Storage.getHouse(11).hasMoveOut());

    m_Storage.setHouseRented(12, "Other", 1, false, 0, 0);
    m_Storage.setHouseMoveOutPending(12, 4'000'000, 3);
    EXPECT_EQ(m_Storage.getHouse(12).state(), housestate::moveOutPending);
    EXPECT_TRUE(m_Storage.getHouse(12).hasRental());

    // A reset keeps the rentable flag and the map category.
    m_Storage.setHouseRentable(12, false);
    m_Storage.setHouseMapCategory(12, 0);
    // The spy comes after the two setters, so the single signal counted belongs to the reset of
    // the whole list.
    QSignalSpy changed(&m_Storage, &THousesStorage::houseInformationChanged);
    m_Storage.resetHouseStates();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_Storage.getHouse(12).state(), housestate::unknown);
    EXPECT_FALSE(m_Storage.getHouse(12).hasRental());
    EXPECT_FALSE(m_Storage.getHouse(12).isRentable());
    EXPECT_EQ(m_Storage.getHouse(12).mapCategory(), 0);
}

// Inside the bracket the setters stay silent, and closing it sends one signal for both changes. An
// end without a matching begin sends nothing, whether it comes first or follows the real end.
TEST_F(HousesStorage, AnUpdateIsAnnouncedOnceWhenItCloses)
{
    QSignalSpy changed(&m_Storage, &THousesStorage::houseInformationChanged);
    m_Storage.endHouseUpdate();
    EXPECT_EQ(changed.count(), 0);
    m_Storage.beginHouseUpdate();
    m_Storage.setHouseUnoccupied(10);
    m_Storage.setHouseRented(11, "R", 1, false, 0, 0);
    EXPECT_EQ(changed.count(), 0);
    m_Storage.endHouseUpdate();
    m_Storage.endHouseUpdate();
    EXPECT_EQ(changed.count(), 1);

    QSignalSpy info(&m_Storage, &THousesStorage::characterHousesInfoChanged);
    QSignalSpy limits(&m_Storage, &THousesStorage::housesLimitsChanged);
    m_Storage.setCharacterHousesInfo(1, 1, 1, 0);
    m_Storage.setCharacterHousesInfo(1, 1, 1, 0);
    m_Storage.setHousesLimits(3, 2, 1);
    EXPECT_EQ(info.count(), 2) << "announced also when unchanged";
    EXPECT_EQ(limits.count(), 1);
}

TEST_F(HousesStorage, TheUnknownHouseAndTheStatusTexts)
{
    const THouseInformation& unknown = m_Storage.getHouse(4711);
    EXPECT_EQ(unknown.staticInfo().houseId, 0u);
    EXPECT_EQ(unknown.staticInfo().name, "dummy_unknown");
    EXPECT_EQ(unknown.state(), housestate::unknown);
    // The addresses are compared: two unlisted ids return the very same object, not two equal
    // ones.
    EXPECT_EQ(&unknown, &m_Storage.getHouse(4712)) << "one shared fallback";
    // Updates of an unlisted house reach no listed one.
    m_Storage.setHouseUnoccupied(4711);
    for (const THouseInformation& info : m_Storage.getHouses())
        EXPECT_EQ(info.state(), housestate::unknown);

    struct TCase
    {
        std::function<void(THousesStorage&)> set;
        bool rentable;
        QString text;
    };
    const QString auctioned = "<font color=\"#00f000\">houses_state_auctioned</font>";
    // An auction adds the no-bids text when the bidder's name is empty. A house that is not
    // rentable shows the renovation text even with an auction set. The renter's name is escaped
    // because the status text may hold markup, so A<b> becomes A&lt;b&gt;.
    const std::vector<TCase> cases = {
        {[](THousesStorage&) {}, true, "updating"},
        {[](THousesStorage& s) { s.setHouseAuctioned(10, "", false, 0, 0, 0, 0); }, true,
         auctioned + " houses_state_auctioned_no_bits"},
        {[](THousesStorage& s) { s.setHouseAuctioned(10, "B", false, 0, 0, 0, 0); }, true, auctioned},
        {[](THousesStorage& s) { s.setHouseAuctioned(10, "", false, 0, 0, 0, 0); }, false,
         "houses_scheduled_for_renovation"},
        {[](THousesStorage& s) { s.setHouseUnoccupied(10); }, true, "houses_state_unoccupied"},
        {[](THousesStorage& s) { s.setHouseRented(10, "A<b>", 0, false, 0, 0); }, true,
         "houses_state_rented_by A&lt;b&gt;"},
    };
    for (const TCase& test : cases) {
        // The reset does not touch the rentable flag, so it is set anew in each round; otherwise
        // the false of the fourth case would carry over into the fifth.
        m_Storage.resetHouseStates();
        m_Storage.setHouseRentable(10, test.rentable);
        test.set(m_Storage);
        EXPECT_EQ(m_Storage.getHouse(10).shortStatusString(), test.text);
    }
}

// Markers come in the order of the houses, so index 3 is house 13. Their state field holds the map
// category, not the rental state: 1 as set here, and the initial 2 for house 10.
TEST_F(HousesStorage, TheMapMarkersCarryEntranceAndMapCategory)
{
    m_Storage.setHouseMapCategory(13, 1);
    const auto markers = m_Storage.getHouseMarkers();
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[3].houseId, 13u);
    EXPECT_EQ(markers[3].entrance, worldmap::TWorldMapCoordinate(13, 50, 7));
    EXPECT_EQ(markers[3].state, 1);
    EXPECT_EQ(markers[0].state, 2);
}

} // namespace
