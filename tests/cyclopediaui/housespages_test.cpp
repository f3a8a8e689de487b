// The cyclopedia's houses tab on the real page: the list's order and
// filters, the reason texts, the house-data requests, the confirmed actions
// and what they send, the result dialog, restoring a house, and the preview
// of a house with packed fields that run past its area.
#include "common/idtranslator.h"
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "support/scopedtimezone.h"

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/housesinfodialogcontroller.h"
#include "cyclopediaui/housesmodel.h"
#include "game/gameworldvolumestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/mapgameactions.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
namespace hs = cyclopedia::housestate;
using cyclopedia::THouseInfo;

// Drives the houses tab through its controller and its real page. One set of invented houses fills
// the static data, the map areas and the storage, which the tab and the protocol handler share.
// User actions go from the controller through a confirmation dialog to the handler, whose outgoing
// requests collect in m_Sent; server answers are imitated by emitting the handler's signals. The
// current time comes from m_Now, which a test may change at any point. Row order, filters and
// texts are read back from the proxy model, the dialogs or the page's items.
constexpr std::uint32_t guildHallId = 7;
// The one house whose packed map data runs past its area; see installAreas().
constexpr std::uint32_t badHouseId = 9;

// The id also sets the position, so entrances are distinct: house 4 stands at (1004, 900, 7) and
// house 9 at (1009, 900, 7).
THouseInfo house(std::uint32_t id, QString name, QString town, std::int32_t rent = 1000, std::uint16_t size = 10,
                 bool guildHall = false)
{
    THouseInfo info;
    info.houseId = id;
    info.name = std::move(name);
    info.town = std::move(town);
    info.rent = rent;
    info.size = size;
    info.isGuildHall = guildHall;
    info.position = worldmap::TWorldMapCoordinate(1000 + static_cast<qint32>(id), 900, 7);
    return info;
}

// The ids run from 1 in list order, so house n is element n - 1, and tests index the result that
// way. Many values carry an edge case: mixed case and digit runs in names, a town in lower case,
// two Oakford houses of size 12, and rents on both sides of the shortening limit. Changing one can
// shift the expected orders and texts of several tests.
std::vector<THouseInfo> staticHouses()
{
    return {house(1, QStringLiteral("Elm Row 10"), QStringLiteral("Oakford"), 25000, 30),
            house(2, QStringLiteral("elm Row 2"), QStringLiteral("Oakford"), 2500000, 12),
            house(3, QStringLiteral("Fir Lane"), QStringLiteral("Oakford"), 9999, 12),
            house(4, QStringLiteral("Ash Court"), QStringLiteral("Oakford"), 500, 40),
            house(5, QStringLiteral("Birch Hall"), QStringLiteral("Oakford"), 700, 20),
            house(6, QStringLiteral("Cedar Nook"), QStringLiteral("Saltmere"), 800, 8),
            house(guildHallId, QStringLiteral("Harbour Guildhall"), QStringLiteral("Saltmere"), 90000, 200, true),
            house(8, QStringLiteral("Dune Cottage"), QStringLiteral("Oakford"), 600, 9),
            house(badHouseId, QStringLiteral("Crooked Cellar"), QStringLiteral("Saltmere"), 100, 6),
            house(10, QStringLiteral("Gull Loft"), QStringLiteral("birchwood"), 1000000, 10)};
}

// Member order matters here: the houses are built with the clock, and the handler with both, so
// the clock has to be declared first and the handler last.
class THousesSession : public testsupport::TFakeGameSession
{
public:
    std::shared_ptr<testsupport::TSettableClockService> clock = std::make_shared<testsupport::TSettableClockService>();
    std::shared_ptr<cyclopedia::THousesStorage> houses =
        std::make_shared<cyclopedia::THousesStorage>(clock, staticHouses());
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> handler =
        std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(
            nullptr, clock, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, houses, nullptr);

    std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override { return houses; }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return handler;
    }
};

// The process's own zone is far from the server's: every server time must
// come out the same.
class TForeignLocalZone : public orvan::testsupport::TScopedTimeZone
{
public:
    // The zone changes the result of any local-time arithmetic: 10:00 on 28 March 2026 is 21:00
    // UTC on the 27th in Auckland, but 09:00 UTC on the 28th in Berlin.
    TForeignLocalZone()
        : TScopedTimeZone("Pacific/Auckland")
    {
    }
};

class HousesPages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        staticdata::TStaticData data;
        data.houses = staticHouses();
        // The static data and map areas are process-wide tables. They are filled before the dialog
        // exists, so it never sees them empty, and TearDown() clears them for the next test.
        staticdata::installStaticData(data);
        installAreas();
        fillStates();
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, nullptr);
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        // The session already holds its house states here. A request emitted during this very call
        // would not reach m_Sent, which is connected only further down.
        m_pDialog->setGameSession(m_pSession);
        // The function is asked again whenever the controller needs the time, so assigning m_Now
        // later in a test takes effect without another call.
        houses().setNowSource([this] { return m_Now; });
        QObject::connect(
            m_pSession->handler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction,
            [this](const pp::GameclientMessageCyclopediaHouseAction& request) { m_Sent.push_back(request); });
    }
    void TearDown() override
    {
        // The dialog goes first and its deferred deletions are delivered next, so nothing of the
        // tab is left when the static tables are emptied.
        m_pDialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        staticdata::installStaticData({});
        staticdata::installStaticMapData({});
        TGraphicsDialogTest::TearDown();
    }

    // Each house one 2 × 1 field area on floor 7; the bad one's last entry
    // skips past its end.
    void installAreas()
    {
        std::vector<staticdata::THouseMapArea> areas;
        for (const THouseInfo& info : staticHouses()) {
            staticdata::THouseMapArea area;
            area.houseId = info.houseId;
            area.area = worldmap::TWorldMapCuboid(info.position, worldmap::TWorldMapExtent(2, 1, 1));
            pp::MapFields fields;
            // Two entries account for the area's 2 × 1 × 1 = 2 fields. The first keeps its
            // defaults; the second skips nothing for an ordinary house, but three more fields for
            // the bad one, where none are left.
            fields.add_fields();
            fields.add_fields()->set_skip_count(info.houseId == badHouseId ? 3 : 0);
            const std::string bytes = fields.SerializeAsString();
            // The length is passed explicitly because an entry without content is encoded with a
            // zero length byte, at which a plain C string would end. QByteArray copies the bytes,
            // so the local string may go.
            area.fieldData = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
            areas.push_back(area);
        }
        staticdata::installStaticMapData(areas);
    }

    // Gives the houses the states the tests count on. Houses 9 and 10 get none, so they appear
    // only while all states are shown.
    void fillStates()
    {
        auto& s = *m_pSession->houses;
        s.beginHouseUpdate();
        // The last three values are the auction's end, its highest bid and the player's own limit.
        // The number before them is the reason why bidding is refused, 0 for none.
        s.setHouseAuctioned(1, QStringLiteral("Bidder"), false, 0, 1000, 5000, 0);
        s.setHouseAuctioned(2, QStringLiteral("Other"), false, 0, 1000, 90000, 0);
        // An auction without a bidder, refused with reason 12: the player has too many houses of
        // this kind.
        s.setHouseAuctioned(3, QString(), false, 12, 1000, 0, 0);
        s.setHouseRented(4, QStringLiteral("Renter <b>"), 2000, true, 0, 0);
        s.setHouseRented(5, QStringLiteral("Someone"), 2000, false, 0, 0);
        // The pending transfer is laid over the rental just set, so the house keeps Someone as its
        // renter while it is offered to Me for 700. House 8 is built the same way, with a move-out
        // instead of a transfer.
        s.setHouseTransferPending(5, 3000, QStringLiteral("Me"), false, 700, true, 0, 0, 0);
        s.setHouseUnoccupied(6);
        // Nobody has bid, but the player's limit of 100 makes this guild hall count among the own
        // ones.
        s.setHouseAuctioned(guildHallId, QString(), true, 0, 1000, 0, 100);
        s.setHouseRented(8, QStringLiteral("Mover"), 2000, false, 0, 0);
        s.setHouseMoveOutPending(8, 4000, 0);
        s.endHouseUpdate();
        // The last three numbers are the houses in all, ordinary houses and guild halls: 3 = 2 +
        // 1. The limits below follow the same order, 4 in all, 3 houses and 1 guild hall, and
        // reason texts 12 and 13 quote both.
        s.setCharacterHousesInfo(0, 3, 2, 1);
        s.setHousesLimits(4, 3, 1);
    }

    // Valid only while the dialog exists, so neither this nor proxy() may be used before SetUp()
    // has made it or after TearDown() has reset it.
    THousesInfoDialogController& houses() const { return *m_pDialog->housesDialogController(); }
    THousesSortProxyModel& proxy() const { return houses().housesProxy(); }
    // Names come in row order, so one comparison checks the filter and the sorting together.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < proxy().rowCount(); ++row)
            names << proxy().index(row, 0).data(THousesModel::NameRole).toString();
        return names;
    }
    // Searches the filtered rows only: a house hidden by the current filters gives an invalid
    // value, just as a role without data does.
    QVariant roleOf(std::uint32_t houseId, int role) const
    {
        for (int row = 0; row < proxy().rowCount(); ++row)
            if (proxy().index(row, 0).data(THousesModel::HouseIdRole).toUInt() == houseId)
                return proxy().index(row, 0).data(role);
        return {};
    }
    // Opens tab 5, the houses, as a game action would. House id 0 stands for no particular house.
    void openHouses(qint32 houseId = 0)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(5, houseId));
    }
    // A closed dialog gives an empty text, so a test that needs the dialog on screen has to look
    // for words or check dialogItem().
    QString shownMessage(TMessageDialogController& dialog) const
    {
        return dialog.dialogItem() ? dialog.dialogItem()->property("message").toString() : QString();
    }

    // Declared before the dialog and therefore destroyed after it.
    std::shared_ptr<THousesSession> m_pSession = std::make_shared<THousesSession>();
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    std::vector<pp::GameclientMessageCyclopediaHouseAction> m_Sent;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    // Noon UTC on a summer day, when the server's zone is two hours ahead of UTC.
    QDateTime m_Now = QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
};

// Every reason code names its own text: a bid's 1 to 23 (4, 12 and 13 fill
// in numbers), a house of one's own 1 to 28, an incoming transfer 1 to 18;
// the next code is an internal error.
TEST(HouseReasons, EveryCodeHasItsOwnText)
{
    // Maps each text id to the number of values it takes. The translator answers with the id
    // itself and its values in brackets, so a test sees which text was chosen, whatever the real
    // wording.
    QHash<QString, int> ids{{QStringLiteral("error_code_internal"), 0}};
    const auto id = [](const char* pPrefix, int code) {
        return QStringLiteral("%1%2").arg(QLatin1String(pPrefix)).arg(code);
    };
    for (int code = 1; code <= 23; ++code)
        ids.insert(id("houses_error_message_bid", code), code == 4 ? 1 : code == 12 || code == 13 ? 2 : 0);
    for (int code = 1; code <= 28; ++code)
        ids.insert(id("houses_error_message_own_house", code), 0);
    for (int code = 1; code <= 18; ++code)
        ids.insert(id("houses_error_message_incoming_transfer", code), 0);
    // The amounts inside texts 12 and 13 are texts of their own and need entries too.
    ids.insert(QStringLiteral("houses_amount_singular"), 0);
    ids.insert(QStringLiteral("houses_amount_plural"), 0);
    // Takes effect for as long as the object lives, so it has to stay in scope until the last text
    // has been read.
    const orvan::testsupport::TIdTranslator translator(ids);
    const cyclopedia::TCharacterHousesInfo info{};
    const cyclopedia::THousesLimits limits{};
    const QString internal = QStringLiteral("error_code_internal()");
    // Runs one past the last known code: 24 has to give the internal error. Codes 4, 12 and 13 are
    // left out because their brackets are not empty; they are checked by their beginnings below.
    // The next two loops go one further in the same way, to 29 and 19.
    for (int code = 1; code <= 24; ++code) {
        if (code == 4 || code == 12 || code == 13)
            continue;
        EXPECT_EQ(houseBidReasonText(std::uint8_t(code), info, limits, false),
                  code == 24 ? internal : id("houses_error_message_bid", code) + QStringLiteral("()"))
            << code;
    }
    for (int code = 1; code <= 29; ++code)
        EXPECT_EQ(ownHouseReasonText(std::uint8_t(code)),
                  code == 29 ? internal : id("houses_error_message_own_house", code) + QStringLiteral("()"))
            << code;
    for (int code = 1; code <= 19; ++code)
        EXPECT_EQ(incomingTransferReasonText(std::uint8_t(code)),
                  code == 19 ? internal : id("houses_error_message_incoming_transfer", code) + QStringLiteral("()"))
            << code;
    EXPECT_TRUE(houseBidReasonText(4, info, limits, false).startsWith(QStringLiteral("houses_error_message_bid4(")));
    EXPECT_TRUE(houseBidReasonText(12, info, limits, false).startsWith(QStringLiteral("houses_error_message_bid12(")));
    EXPECT_TRUE(houseBidReasonText(13, info, limits, false).startsWith(QStringLiteral("houses_error_message_bid13(")));
    // Code 0 means that nothing stands in the way, so there is no text at all.
    EXPECT_TRUE(ownHouseReasonText(0).isEmpty());
}

TEST_F(HousesPages, TheTabListsTheTownsHousesOnThePage)
{
    takeQmlWarnings();
    openHouses();
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Houses);
    // The own houses lead and the towns follow without regard to case. Plain character order would
    // put birchwood last, because lower-case letters come after the capitals.
    EXPECT_EQ(houses().townFilterModel(), QStringList({QStringLiteral("My Houses"), QStringLiteral("birchwood"),
                                                       QStringLiteral("Oakford"), QStringLiteral("Saltmere")}));
    houses().setTownFilter(QStringLiteral("Oakford"));
    QQuickItem* pList = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pList = findItem(root(), QStringLiteral("housesList"))) != nullptr; }));
    // The list creates its row items after the filter has changed, so a row has to be waited for
    // before it can be clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("house_4")) != nullptr; }));
    clickItem(findItem(root(), QStringLiteral("house_4")));
    EXPECT_EQ(houses().currentHouseId(), 4U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("houseName")) != nullptr; }));
    EXPECT_EQ(findItem(root(), QStringLiteral("houseName"))->property("text").toString(), "Ash Court");
    EXPECT_TRUE(findItem(root(), QStringLiteral("moveOutButton"))->isVisible()) << "the player's own rented house";
    EXPECT_FALSE(findItem(root(), QStringLiteral("bidButton"))->isVisible());
    EXPECT_TRUE(noQmlWarnings());
    // A filter that leaves no house leaves no current house either.
    houses().setStateFilter(0);
    // State 0 is auctioned, and birchwood's only house has no state yet, so no row passes both
    // filters.
    houses().setTownFilter(QStringLiteral("birchwood"));
    ASSERT_EQ(proxy().rowCount(), 0);
    EXPECT_EQ(houses().currentHouseId(), 0U);
    // No row, no house to read: not even house 0 or a rentable flag.
    for (int role : {int(THousesModel::HouseIdRole), int(THousesModel::NameRole), int(THousesModel::IsRentableRole)})
        EXPECT_FALSE(proxy().data(QModelIndex(), role).isValid()) << role;
}

// The state filter and sort options in their order, each text with its own
// value.
TEST_F(HousesPages, EachFilterAndSortOptionPairsItsTextWithItsValue)
{
    // An option's value is not its place in the list: the first entry, all states, carries 5,
    // while auctioned in second place carries 0. Taking the index for the value would filter by
    // the wrong state.
    const std::pair<const char*, int> states[] = {
        {"houses_filter_all_states", 5}, {"houses_filter_auctioned", 0}, {"houses_filter_rented", 2}};
    const std::pair<const char*, int> sorts[] = {{"houses_sort_by_name", 0},
                                                 {"houses_sort_by_size", 1},
                                                 {"houses_sort_by_rent", 2},
                                                 {"houses_sort_by_bid", 3},
                                                 {"houses_sort_by_auction_end", 4}};
    const QList<QObject*> stateOptions = houses().statesFitlerModel();
    // Fatal on purpose: with a different number of options the loop would index past the end of
    // the expected table.
    ASSERT_EQ(stateOptions.size(), int(std::size(states)));
    for (int i = 0; i < stateOptions.size(); ++i) {
        const auto* pOption = qobject_cast<const THousStateFilterOption*>(stateOptions.at(i));
        ASSERT_TRUE(pOption) << i;
        EXPECT_EQ(pOption->text(), qtTrId(states[i].first)) << i;
        EXPECT_EQ(static_cast<int>(pOption->state()), states[i].second) << i;
    }
    const QList<QObject*> sortOptions = houses().sortOrderModel();
    ASSERT_EQ(sortOptions.size(), int(std::size(sorts)));
    for (int i = 0; i < sortOptions.size(); ++i) {
        const auto* pOption = qobject_cast<const THousSortOption*>(sortOptions.at(i));
        ASSERT_TRUE(pOption) << i;
        EXPECT_EQ(pOption->text(), qtTrId(sorts[i].first)) << i;
        EXPECT_EQ(static_cast<int>(pOption->sortOrder()), sorts[i].second) << i;
    }
}

TEST_F(HousesPages, TheTabOpensOnTheOwnHousesItsTownBoxNames)
{
    // Nothing chose a town yet: the box names the own houses, so the list
    // holds those and their data is asked for, not every town's house.
    openHouses();
    QQuickItem* pTowns = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pTowns = findItem(root(), QStringLiteral("townFilter"))) != nullptr; }));
    EXPECT_EQ(pTowns->property("currentText").toString(), "My Houses");
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("house_4")) != nullptr; }));
    // House 4 is rented by the player and house 5 is offered to them. The guild hall is theirs too
    // through the bid limit, but the type filter still shows ordinary houses only.
    EXPECT_EQ(shownNames(), QStringList({"Ash Court", "Birch Hall"}));
    EXPECT_EQ(findItem(root(), QStringLiteral("house_1")), nullptr) << "another town's house";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Sent.empty(); }));
    EXPECT_EQ(m_Sent.back().action(), pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    // An empty town name asks the server for the player's own houses.
    EXPECT_EQ(m_Sent.back().town_name(), "");

    // After the tab was left the box names the own houses again, and so does
    // the list: empty until the server names them, no other town's houses.
    houses().setTownFilter(QStringLiteral("Oakford"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("house_1")) != nullptr; }));
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(3, 0));
    // Counted after leaving the tab and before opening it again, so the wait below can only be
    // ended by a request that the reopening caused.
    const std::size_t sentBefore = m_Sent.size();
    openHouses();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Sent.size() > sentBefore; }));
    EXPECT_EQ(m_Sent.back().town_name(), "");
    EXPECT_EQ(findItem(root(), QStringLiteral("townFilter"))->property("currentText").toString(), "My Houses");
    EXPECT_EQ(shownNames(), QStringList()) << "the states were reset on leaving";
    EXPECT_EQ(findItem(root(), QStringLiteral("house_1")), nullptr);
}

TEST_F(HousesPages, StatusesShowTheirColourAndServerNamesAsTypedAndAnAuctionItsBid)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    openHouses();
    // The status line of a row, its second text.
    const auto status = [this](int houseId) -> QQuickItem* {
        QQuickItem* pRow = findItem(root(), QStringLiteral("house_%1").arg(houseId));
        if (pRow == nullptr)
            return nullptr;
        // Picks out the text items by their properties, as only those have both a content width
        // and a text, and takes the second. The result is null while the row is missing or has
        // fewer than two.
        const QList<QQuickItem*> texts = pRow->findChildren<QQuickItem*>();
        QList<QQuickItem*> shown;
        for (QQuickItem* pItem : texts)
            if (pItem->property("contentWidth").isValid() && pItem->property("text").isValid())
                shown << pItem;
        return shown.size() > 1 ? shown.at(1) : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(1) != nullptr && status(4) != nullptr; }));
    // As wide as the words the player reads: the colour's markup is not
    // shown, and a renter's name with markup characters is shown as it is.
    struct
    {
        int houseId;
        QString read;
    } cases[] = {{1, QStringLiteral("Auctioned")}, {4, QStringLiteral("Rented by Renter <b>")}};
    for (const auto& c : cases) {
        QQuickItem* pStatus = status(c.houseId);
        // Measures the expected words in the item's own font. Markup shown literally would make
        // the line wider, and a name whose <b> was taken for markup would make it narrower; two
        // pixels are allowed for rounding.
        const QFontMetricsF metrics(pStatus->property("font").value<QFont>());
        EXPECT_NEAR(pStatus->property("contentWidth").toReal(), metrics.horizontalAdvance(c.read), 2.0)
            << pStatus->property("text").toString().toStdString();
    }

    // The selected auction's highest bid, its bidder, and an own limit.
    houses().selectHouse(1);
    QQuickItem* pAuction = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pAuction = findItem(root(), QStringLiteral("houseAuction"))) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pAuction->isVisible(); }));
    // The 5,000 is house 1's highest bid from fillStates().
    EXPECT_TRUE(pAuction->property("text").toString().contains("5,000 gold"))
        << pAuction->property("text").toString().toStdString();
    EXPECT_TRUE(pAuction->property("text").toString().endsWith("highest bidder: Bidder."));
    // Type 1 shows guild halls. The type and the town are switched first, so that house 7 is among
    // the rows when it is selected.
    houses().setHouseTypeFilter(1);
    houses().setTownFilter(QStringLiteral("Saltmere"));
    houses().selectHouse(guildHallId);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pAuction->property("text").toString().contains("Your limit: 100 gold.");
    })) << pAuction->property("text").toString().toStdString();
    // The highest bid is 0 and there is no bidder, yet the player's own limit is still shown.
    EXPECT_TRUE(pAuction->property("text").toString().startsWith("No bid yet."));
    houses().setHouseTypeFilter(0);
    houses().selectHouse(6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pAuction->isVisible(); })) << "an unoccupied house has no auction";
}

TEST_F(HousesPages, SortsByNameNaturallyAndByBidInStateGroups)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    // Digit runs compare as numbers, letters without case.
    EXPECT_EQ(shownNames(),
              QStringList({"Ash Court", "Birch Hall", "Dune Cottage", "elm Row 2", "Elm Row 10", "Fir Lane"}));
    // Sort order 3 puts the higher bid first: elm Row 2 with 90,000 before Elm Row 10 with 5,000.
    // Fir Lane is auctioned without a bid and follows them.
    proxy().setSortOrder(3);
    // Auctioned with bids by the highest bid, auctioned without bids by
    // name, then rented, transfer and move-out pending together by name.
    EXPECT_EQ(shownNames(),
              QStringList({"elm Row 2", "Elm Row 10", "Fir Lane", "Ash Court", "Birch Hall", "Dune Cottage"}));
    // Rent sorts upwards, so Ash Court with 500 comes before Dune Cottage with 600 and Birch Hall
    // with 700.
    proxy().setSortOrder(2);
    EXPECT_EQ(shownNames().first(), "Ash Court");
    // Size sorts upwards too. Dune Cottage has 9; elm Row 2 and Fir Lane both have 12, and the
    // name decides between them.
    proxy().setSortOrder(1);
    EXPECT_EQ(shownNames().mid(0, 3), QStringList({"Dune Cottage", "elm Row 2", "Fir Lane"}));
}

TEST_F(HousesPages, SortsByAuctionEndWithBidsFirstAndTheRestByName)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    const auto now = static_cast<quint32>(m_Now.toSecsSinceEpoch());
    auto& storage = *m_pSession->houses;
    storage.beginHouseUpdate();
    // House 1 has the higher bid but the later end, so this test fails if order 4 compares bids
    // instead of ends.
    storage.setHouseAuctioned(1, QStringLiteral("Bidder"), false, 0, now + 5000, 90000, 0);
    storage.setHouseAuctioned(2, QStringLiteral("Other"), false, 0, now + 100, 5000, 0);
    // Without bids the end does not count: by name.
    storage.setHouseAuctioned(3, QString(), false, 0, now + 10, 0, 0);
    // Replaces the rental from fillStates(), so that two auctions without bids are there to
    // compare.
    storage.setHouseAuctioned(4, QString(), false, 0, now + 9000, 0, 0);
    storage.endHouseUpdate();
    proxy().setSortOrder(4);
    // House 2 ends after 100 seconds and comes before house 1 with 5,000. Ash Court then precedes
    // Fir Lane by name, although Fir Lane ends far sooner. The other two Oakford houses are not
    // auctioned and are left out of the comparison.
    EXPECT_EQ(shownNames().mid(0, 4), QStringList({"elm Row 2", "Elm Row 10", "Ash Court", "Fir Lane"}));
}

TEST_F(HousesPages, FiltersByStateTypeAndTheOwnHouses)
{
    struct
    {
        QString town;
        qint32 state;
        qint32 type;
        QStringList expected;
        const char* why;
    } cases[] = {
        {"oakford", hs::rented, 0, {"Ash Court", "Birch Hall", "Dune Cottage"}, "rented includes pending states"},
        {"Oakford", hs::auctioned, 0, {"elm Row 2", "Elm Row 10", "Fir Lane"}, "auctioned only"},
        {"Saltmere", hs::allStates, 1, {"Harbour Guildhall"}, "guild halls only"},
        {"SALTMERE", hs::allStates, 0, {"Cedar Nook", "Crooked Cellar"}, "town case does not matter"},
        {"My Houses", hs::allStates, 0, {"Ash Court", "Birch Hall"}, "rented by me and offered to me"},
        {"My Houses", hs::allStates, 1, {"Harbour Guildhall"}, "a bid limit set"},
        {"", hs::allStates, 2, {}, "an unknown type accepts nothing"},
    };
    // The proxy keeps its filters from one case to the next, so each case sets all three. The last
    // case must stay the one without rows, because the check after the loop relies on it.
    for (const auto& c : cases) {
        proxy().setTownFilter(c.town);
        proxy().setStateFilter(c.state);
        proxy().setHouseTypeFilter(c.type);
        EXPECT_EQ(shownNames(), c.expected) << c.why;
    }
    EXPECT_EQ(houses().currentHouseId(), 0U) << "no rows: no current house";
}

TEST_F(HousesPages, ReasonTextsNameTheRightCountsAndFallBackToTheInternalError)
{
    // The same numbers as in fillStates(). Reason 12 picks the count by kind, 1 of 1 for guild
    // halls and 2 of 3 for houses; reason 13 always quotes the totals, 3 of 4. An amount of 1
    // takes the singular, while 0 takes the plural.
    const cyclopedia::TCharacterHousesInfo info{0, 3, 2, 1};
    const cyclopedia::THousesLimits limits{4, 3, 1};
    struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {houseBidReasonText(12, info, limits, true), "You already have 1 house of this kind; the limit is 1 house."},
        {houseBidReasonText(12, info, limits, false), "You already have 2 houses of this kind; the limit is 3 houses."},
        {houseBidReasonText(13, info, limits, false), "You already have 3 houses in all; the limit is 4 houses."},
        {houseBidReasonText(0, info, limits, false), ""},
        {houseBidReasonText(24, info, limits, false), "An internal error occurred."},
        {ownHouseReasonText(29), "An internal error occurred."},
        {incomingTransferReasonText(19), "An internal error occurred."},
        {incomingTransferReasonText(0), ""},
        {houseAmountText(0), "0 houses"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
    proxy().setTownFilter(QStringLiteral("Oakford"));
    // House 3 was given reason 12, so the row builds its text from the character's counts and
    // limits held in the storage.
    EXPECT_EQ(roleOf(3, THousesModel::DisableBidReasonStringRole).toString(),
              "You already have 2 houses of this kind; the limit is 3 houses.");
    // The check above has shown that house 3 has a row, so the invalid value comes from the role
    // and not from a missing house.
    EXPECT_FALSE(roleOf(3, Qt::DisplayRole).isValid());
}

TEST_F(HousesPages, ThreeTownChangesInARowSendOneRequestForTheLast)
{
    houses().setTownFilter(QStringLiteral("Oakford"));
    houses().setTownFilter(QStringLiteral("Saltmere"));
    houses().setTownFilter(QStringLiteral("My Houses"));
    // Nothing is sent at the moment of the change. Requests are gathered until the event loop
    // runs, and the town chosen last wins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Sent.empty(); }));
    ASSERT_EQ(m_Sent.size(), 1U);
    EXPECT_EQ(m_Sent[0].action(), pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    EXPECT_EQ(m_Sent[0].town_name(), "") << "the own houses ask with an empty town";
    // The gathering starts afresh after a request has gone out, so a later change gets a request
    // of its own.
    houses().setTownFilter(QStringLiteral("Saltmere"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Sent.size() == 2; }));
    EXPECT_EQ(m_Sent[1].town_name(), "Saltmere");
}

TEST_F(HousesPages, AMoveOutSendsTheDaysServerSaveOnEitherSideOfSummerTime)
{
    // Must exist before any date is converted, and keeps the foreign zone until the test ends.
    TForeignLocalZone zone;
    proxy().setTownFilter(QStringLiteral("Oakford"));
    houses().selectHouse(4);
    // The server save is at 10:00 in the server's zone. That is 09:00 UTC in winter and 08:00 UTC
    // in summer; the clocks change on 29 March and 25 October 2026, so each pair holds the days on
    // either side of a change.
    struct
    {
        QDate day;
        QDateTime expectedUtc;
    } cases[] = {
        {QDate(2026, 3, 28), QDateTime(QDate(2026, 3, 28), QTime(9, 0), Qt::UTC)},
        {QDate(2026, 3, 29), QDateTime(QDate(2026, 3, 29), QTime(8, 0), Qt::UTC)},
        {QDate(2026, 10, 24), QDateTime(QDate(2026, 10, 24), QTime(8, 0), Qt::UTC)},
        {QDate(2026, 10, 25), QDateTime(QDate(2026, 10, 25), QTime(9, 0), Qt::UTC)},
    };
    QSignalSpy confirmed(&houses(), &THousesInfoDialogController::houseActionConfirmed);
    for (const auto& c : cases) {
        // Cleared in every round because the check below expects exactly one message, the one this
        // round's answer sends.
        m_Sent.clear();
        houses().onActionMoveOutClicked(c.day);
        EXPECT_TRUE(shownMessage(houses().confirmationDialog()).contains(c.day.toString(Qt::ISODate)));
        // Return means yes and sends the action at once; no event loop has to run in between.
        houses().confirmationDialog().onDialogReturnKeyPressed();
        ASSERT_EQ(m_Sent.size(), 1U);
        EXPECT_EQ(m_Sent[0].action(), pp::HOUSE_ACTION_MOVEOUT);
        EXPECT_EQ(m_Sent[0].house_id(), 4U);
        EXPECT_EQ(static_cast<qint64>(m_Sent[0].date()), c.expectedUtc.toSecsSinceEpoch())
            << c.day.toString().toStdString();
    }
    EXPECT_EQ(confirmed.count(), 4);
}

TEST_F(HousesPages, TheDateBoundsFollowTheServerSave)
{
    TForeignLocalZone zone;
    // 07:00 UTC on the first summer day is 09:00 in the server's zone: the
    // last server save was the day before at 10:00 winter time.
    m_Now = QDateTime(QDate(2026, 3, 29), QTime(7, 0), Qt::UTC);
    EXPECT_EQ(houses().lastServerSave().toUTC(), QDateTime(QDate(2026, 3, 28), QTime(9, 0), Qt::UTC));
    // Exactly 10:00 in the server's summer time: a save that falls on the current second already
    // counts as the last one.
    m_Now = QDateTime(QDate(2026, 3, 29), QTime(8, 0), Qt::UTC);
    EXPECT_EQ(houses().lastServerSave().toUTC(), QDateTime(QDate(2026, 3, 29), QTime(8, 0), Qt::UTC));
    // Thirty days on from 29 March is 28 April. Both days lie in summer time, so the UTC hour
    // stays at 8.
    EXPECT_EQ(houses().in30DaysServerSave().toUTC(), QDateTime(QDate(2026, 4, 28), QTime(8, 0), Qt::UTC));
}

TEST_F(HousesPages, ABidConfirmationShortensTheRentAndARefusalSendsNothing)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    QSignalSpy confirmed(&houses(), &THousesInfoDialogController::houseActionConfirmed);
    // Millions are cut down, not rounded: 2,500,000 becomes 2 kk. 25,000 becomes 25 k, while 9,999
    // is still written out in full.
    struct
    {
        std::uint32_t houseId;
        const char* rent;
    } cases[] = {{10, "1 kk"}, {1, "25 k"}, {2, "2 kk"}, {3, "9,999"}};
    for (const auto& c : cases) {
        // A house is selected under its own town's filter, and house 10 is the only one here that
        // is not in Oakford.
        proxy().setTownFilter(c.houseId == 10 ? QStringLiteral("birchwood") : QStringLiteral("Oakford"));
        houses().selectHouse(c.houseId);
        houses().onActionBidClicked(1234567);
        const QString message = shownMessage(houses().confirmationDialog());
        EXPECT_TRUE(message.contains(QStringLiteral("1,234,567"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("rent is %1 gold").arg(c.rent))) << message.toStdString();
        // Escape refuses, so none of the four rounds may send or confirm anything.
        houses().confirmationDialog().onDialogEscapeKeyPressed();
    }
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_EQ(confirmed.count(), 0);

    // House 3 is still the current one from the last round, so this bid goes out for it.
    houses().onActionBidClicked(500);
    houses().confirmationDialog().onDialogReturnKeyPressed();
    ASSERT_EQ(m_Sent.size(), 1U);
    EXPECT_EQ(m_Sent[0].action(), pp::HOUSE_ACTION_BID);
    EXPECT_EQ(m_Sent[0].house_id(), 3U);
    EXPECT_EQ(m_Sent[0].amount(), 500U);
}

TEST_F(HousesPages, ReturnInTheBidFieldSubmitsAsTheButtonDoes)
{
    openHouses();
    houses().setTownFilter(QStringLiteral("Oakford"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("house_3")) != nullptr; }));
    clickItem(findItem(root(), QStringLiteral("house_3")));
    // The fixture's player is at the house limit, so its bid button is refused
    // with that reason; the form it would open is opened directly.
    QQuickItem* pPage = findItem(root(), QStringLiteral("housesPage"));
    ASSERT_NE(pPage, nullptr);
    // Sets the page's own property, which brings up the form with the amount field.
    pPage->setProperty("form", QStringLiteral("bid"));
    QQuickItem* pField = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pField = findItem(root(), QStringLiteral("amountField"));
        return pField != nullptr && pField->isVisible();
    }));
    // Key events sent to the window go to the item with the active focus, so the field needs it
    // before the first digit.
    pField->forceActiveFocus();
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_5, Qt::Key_0, Qt::Key_0})
        QTest::keyClick(m_pWindow.get(), key);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return houses().confirmationDialog().dialogItem() != nullptr; }));
    const QString message = shownMessage(houses().confirmationDialog());
    EXPECT_TRUE(message.contains(QStringLiteral("2,500"))) << message.toStdString();
    // The town change may already have put a house-data request into m_Sent, so the test only
    // rules out that a bid was sent last.
    EXPECT_TRUE(m_Sent.empty() || m_Sent.back().action() != pp::HOUSE_ACTION_BID) << "sent before the confirmation";
}

TEST_F(HousesPages, AnAnsweredConfirmationAndAResultLeaveTheScreen)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    houses().selectHouse(3);
    struct
    {
        void (TMessageDialogController::*answer)();
        std::size_t sent;
    } answers[] = {{&TMessageDialogController::onDialogEscapeKeyPressed, 0},
                   {&TMessageDialogController::onDialogReturnKeyPressed, 1}};
    // The counts add up over both rounds, since m_Sent is not cleared: none after the refusal, one
    // after the consent. The dialog item disappears with a delay, which is why its absence is
    // waited for.
    for (const auto& a : answers) {
        houses().onActionBidClicked(2000);
        ASSERT_NE(houses().confirmationDialog().dialogItem(), nullptr);
        (houses().confirmationDialog().*a.answer)();
        EXPECT_TRUE(QTest::qWaitFor([&] { return houses().confirmationDialog().dialogItem() == nullptr; }));
        EXPECT_EQ(m_Sent.size(), a.sent);
    }
    // Imitates the server's refusal of a bid on house 3 with reason 5.
    emit m_pSession->handler->requestHouseActionResultDialog(3, cyclopedia::EHouseAction::Bid, 5, false);
    ASSERT_NE(houses().resultDialog().dialogItem(), nullptr);
    houses().resultDialog().onDialogReturnKeyPressed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return houses().resultDialog().dialogItem() == nullptr; }));
}

TEST_F(HousesPages, ServerNamesInConfirmationsAreEscapedAndTransfersCarryTheirFields)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    houses().selectHouse(4);
    // The name is escaped for display only. The message to the server has to carry it exactly as
    // typed, or it would name another character.
    houses().onActionTransferClicked(QDate(2026, 7, 2), QStringLiteral("<i>Heir</i>"), 1500);
    const QString message = shownMessage(houses().confirmationDialog());
    EXPECT_TRUE(message.contains(QStringLiteral("&lt;i&gt;Heir&lt;/i&gt;"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("1,500")));
    houses().confirmationDialog().onDialogReturnKeyPressed();
    ASSERT_EQ(m_Sent.size(), 1U);
    EXPECT_EQ(m_Sent[0].action(), pp::HOUSE_ACTION_TRANSFER);
    EXPECT_EQ(m_Sent[0].new_owner(), "<i>Heir</i>");
    EXPECT_EQ(m_Sent[0].amount(), 1500U);

    houses().selectHouse(5);
    // The question is left unanswered on purpose: only its text matters, and the rejection asked
    // for next takes its place.
    houses().onActionAcceptTransferClicked();
    EXPECT_TRUE(shownMessage(houses().confirmationDialog()).contains(QStringLiteral("Someone")));
    houses().selectHouse(4);
    houses().onActionRejectTransferClicked();
    EXPECT_TRUE(shownMessage(houses().confirmationDialog()).contains(QStringLiteral("Renter &lt;b&gt;")));
}

// Every action asks first: its confirmation names the house and the
// action's values in its own order (a bid's limit grouped and the rent
// shortened, a chosen day at the server save); yes sends the action for
// that house.
TEST_F(HousesPages, EveryActionIsConfirmedWithItsValuesAndSentForItsHouse)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    const QDate day(2026, 7, 2);
    // 10:00 in Berlin on 2 July is 08:00 UTC. The zone is named explicitly, so the expected text
    // does not depend on the computer's own zone.
    const QString dayText =
        houseDateText(std::uint32_t(QDateTime(day, QTime(10, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch()));
    // The expected values come from fillStates(): house 8 moves out at 4000, and house 5 passes at
    // 3000 from Someone to Me for 700. The click can be a lambda or a member function, since
    // std::function calls either with the controller.
    const struct
    {
        std::uint32_t houseId;
        std::function<void(THousesInfoDialogController&)> click;
        QString message;
        pp::EHouseAction sent;
    } actions[] = {
        {1, [](THousesInfoDialogController& c) { c.onActionBidClicked(1234567); },
         qtTrId("houses_action_confirm_bid_message")
             .arg(QStringLiteral("Elm Row 10"), QStringLiteral("1,234,567"), QStringLiteral("25 k")),
         pp::HOUSE_ACTION_BID},
        {4, [day](THousesInfoDialogController& c) { c.onActionMoveOutClicked(day); },
         qtTrId("houses_action_confirm_move_out_message").arg(QStringLiteral("Ash Court"), dayText),
         pp::HOUSE_ACTION_MOVEOUT},
        {4, [day](THousesInfoDialogController& c) { c.onActionTransferClicked(day, QStringLiteral("Heir"), 4321); },
         qtTrId("houses_action_confirm_transfer_message")
             .arg(QStringLiteral("Ash Court"), QStringLiteral("Heir"), dayText, QStringLiteral("4,321")),
         pp::HOUSE_ACTION_TRANSFER},
        {8, &THousesInfoDialogController::onActionCancelMoveOutClicked,
         qtTrId("houses_action_confirm_cancel_move_out_message")
             .arg(QStringLiteral("Dune Cottage"), houseDateText(4000)),
         pp::HOUSE_ACTION_CANCELMOVEOUT},
        {5, &THousesInfoDialogController::onActionCancelTransferClicked,
         qtTrId("houses_action_confirm_cancel_transfer_message")
             .arg(QStringLiteral("Birch Hall"), houseDateText(3000), QStringLiteral("Me")),
         pp::HOUSE_ACTION_CANCELTRANSFER},
        {5, &THousesInfoDialogController::onActionAcceptTransferClicked,
         qtTrId("houses_action_confirm_accept_transfer_message")
             .arg(QStringLiteral("Birch Hall"), QStringLiteral("Someone"), houseDateText(3000), QStringLiteral("700")),
         pp::HOUSE_ACTION_ACCEPTTRANSFER},
        {5, &THousesInfoDialogController::onActionRejectTransferClicked,
         qtTrId("houses_action_confirm_reject_transfer_message")
             .arg(QStringLiteral("Birch Hall"), QStringLiteral("Someone")),
         pp::HOUSE_ACTION_REJECTTRANSFER},
    };
    // All houses in the table lie in Oakford, so the filter set at the start serves every round.
    for (const auto& a : actions) {
        houses().selectHouse(a.houseId);
        m_Sent.clear();
        a.click(houses());
        EXPECT_EQ(shownMessage(houses().confirmationDialog()), a.message);
        houses().confirmationDialog().onDialogReturnKeyPressed();
        ASSERT_EQ(m_Sent.size(), 1U) << a.message.toStdString();
        EXPECT_EQ(m_Sent[0].action(), a.sent);
        EXPECT_EQ(m_Sent[0].house_id(), a.houseId);
    }
}

// The server's answer to each action: its success text, or its failure
// text and the reason of its kind after a line break.
TEST_F(HousesPages, EachActionsResultNamesTheActionAndAFailureItsReason)
{
    using cyclopedia::EHouseAction;
    // Accepting and rejecting concern another character's house and take their reasons from the
    // incoming transfers. The other four actions take theirs from the own houses, although the
    // code is 3 each time.
    const struct
    {
        EHouseAction action;
        const char* success;
        const char* failed;
        QString reason;
    } results[] = {
        {EHouseAction::MoveOut, "houses_actions_move_out_success", "houses_actions_move_out_failed",
         ownHouseReasonText(3)},
        {EHouseAction::Transfer, "houses_actions_transfer_success", "houses_actions_transfer_failed",
         ownHouseReasonText(3)},
        {EHouseAction::CancelMoveOut, "houses_actions_cancel_move_out_success", "houses_actions_cancel_move_out_failed",
         ownHouseReasonText(3)},
        {EHouseAction::CancelTransfer, "houses_actions_cancel_transfer_success",
         "houses_actions_cancel_transfer_failed", ownHouseReasonText(3)},
        {EHouseAction::AcceptTransfer, "houses_actions_accept_transfer_success",
         "houses_actions_accept_transfer_failed", incomingTransferReasonText(3)},
        {EHouseAction::RejectTransfer, "houses_actions_reject_transfer_success",
         "houses_actions_reject_transfer_failed", incomingTransferReasonText(3)},
    };
    ASSERT_NE(ownHouseReasonText(3), incomingTransferReasonText(3)) << "the reasons tell the kinds apart";
    for (const auto& r : results) {
        // Reason code 0 is success. The failure is reported straight afterwards, while the first
        // result is still open, and has to replace its text.
        emit m_pSession->handler->requestHouseActionResultDialog(5, r.action, 0, false);
        EXPECT_EQ(shownMessage(houses().resultDialog()), qtTrId(r.success));
        emit m_pSession->handler->requestHouseActionResultDialog(5, r.action, 3, false);
        EXPECT_EQ(shownMessage(houses().resultDialog()), qtTrId(r.failed) + "<br>" + r.reason);
        EXPECT_EQ(houses().resultDialog().dialogItem()->property("caption").toString(),
                  qtTrId("houses_actions_result_caption"));
    }
    // An answer to no known action says nothing on success, else that
    // something went wrong inside.
    emit m_pSession->handler->requestHouseActionResultDialog(5, EHouseAction::None, 0, false);
    EXPECT_EQ(shownMessage(houses().resultDialog()), QString());
    emit m_pSession->handler->requestHouseActionResultDialog(5, EHouseAction::None, 3, false);
    // No action means no first sentence, so the text starts with the line break.
    EXPECT_EQ(shownMessage(houses().resultDialog()), "<br>" + qtTrId("error_code_internal"));
}

// Refreshing shows every house as updating and asks again for the town;
// centring the current house fills its preview again.
TEST_F(HousesPages, RefreshAsksAgainAndCentringRefillsTheCurrentHouse)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    houses().refresh();
    // The states are dropped at once, before any answer from the server, so an old state is never
    // shown as current.
    EXPECT_EQ(m_pSession->houses->getHouse(1).state(), hs::unknown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Sent.empty(); }));
    EXPECT_EQ(m_Sent.back().action(), pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    EXPECT_EQ(m_Sent.back().town_name(), "Oakford");

    // The size is kept because the refresh has already sent a request; only a larger one proves
    // that this call asked again.
    const std::size_t asked = m_Sent.size();
    houses().requestDynamicDataForTown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Sent.size() > asked; }));
    EXPECT_EQ(m_Sent.back().town_name(), "Oakford");

    houses().setSortOrder(2);
    EXPECT_EQ(houses().sortOrderCurrentIndex(), 2);

    houses().selectHouse(4);
    // Created after the first selection, so it counts only what the later calls cause.
    QSignalSpy layers(&houses(), &THousesInfoDialogController::restrictingLayersChanged);
    houses().selectHouse(4);
    EXPECT_EQ(layers.count(), 0) << "the current house again";
    houses().centerHouse();
    EXPECT_EQ(layers.count(), 1) << "the preview is filled again";
    EXPECT_EQ(houses().currentHouseId(), 4U);
    // The id 0 that an ordinary opening of the tab carries must leave the selection and the town
    // filter alone.
    houses().makeHouseVisible(0);
    EXPECT_EQ(houses().currentHouseId(), 4U) << "house 0 is no house";
    EXPECT_EQ(proxy().townFilter(), "Oakford");
}

// Without a session the tab lists only the own-houses entry, and its
// actions, requests and results do nothing.
TEST_F(HousesPages, WithoutASessionNothingIsListedAskedOrShown)
{
    // Selects a house while the session is still there, so the calls below would have something to
    // act on if the session were not checked.
    houses().selectHouse(4);
    m_pDialog->setGameSession(nullptr);
    EXPECT_EQ(houses().townFilterModel(), QStringList{qtTrId("houses_my_houses_town_name")});
    EXPECT_EQ(proxy().rowCount(), 0);
    m_Published.clear();
    houses().showOnCyclopediaMap();
    EXPECT_TRUE(m_Published.empty());
    houses().onActionBidClicked(500);
    houses().confirmationDialog().onDialogReturnKeyPressed();
    EXPECT_TRUE(m_Sent.empty());
    // Called directly instead of through the handler's signal, so the check does not depend on
    // whether that is still connected.
    houses().onRequestHouseActionResultDialog(4, cyclopedia::EHouseAction::Bid, 0, false);
    EXPECT_FALSE(houses().resultDialog().isShown());
}

TEST_F(HousesPages, AFailedBidOnAGuildHallNamesTheGuildHallCountAfterALineBreak)
{
    // The kind is looked up by the house id in the answer: house 7 is a guild hall, so the text
    // quotes 1 of 1. An ordinary house with the same reason would quote 2 of 3.
    emit m_pSession->handler->requestHouseActionResultDialog(guildHallId, cyclopedia::EHouseAction::Bid, 12, false);
    EXPECT_EQ(shownMessage(houses().resultDialog()),
              "Your bid failed.<br>You already have 1 house of this kind; the limit is 1 house.");
    // The bid succeeded, as the reason is 0, but the last argument reports a higher bid and
    // selects another text.
    emit m_pSession->handler->requestHouseActionResultDialog(1, cyclopedia::EHouseAction::Bid, 0, true);
    EXPECT_EQ(shownMessage(houses().resultDialog()), "Your bid has been placed, but another character bid more.");
    // An unknown reason still names the failed action; only the second line falls back to the
    // internal error.
    emit m_pSession->handler->requestHouseActionResultDialog(4, cyclopedia::EHouseAction::MoveOut, 99, false);
    EXPECT_EQ(shownMessage(houses().resultDialog()),
              "The move-out could not be scheduled.<br>An internal error occurred.");
}

TEST_F(HousesPages, MakingAGuildHallVisibleSwitchesTheFiltersAndHidingResetsThem)
{
    // This filter would hide the guild hall, which is auctioned. Opening the tab for a certain
    // house therefore has to reset the filters before it can select the row.
    proxy().setStateFilter(hs::rented);
    proxy().setSortOrder(2);
    openHouses(static_cast<qint32>(guildHallId));
    EXPECT_EQ(proxy().townFilter(), "Saltmere");
    EXPECT_EQ(proxy().houseTypeFilter(), 1);
    EXPECT_EQ(proxy().stateFilter(), hs::allStates);
    EXPECT_EQ(proxy().sortOrder(), 0);
    EXPECT_EQ(houses().currentHouseId(), guildHallId);
    EXPECT_FALSE(houses().disableQmlSelect());
    // Index 3 in the town list: My Houses, birchwood, Oakford, Saltmere.
    EXPECT_EQ(houses().townFilterCurrentIndex(), 3);

    // Set to a value other than the default, because hiding the tab clears the town, type and sort
    // order but keeps the state filter.
    proxy().setStateFilter(hs::auctioned);
    houses().hideDialogTab();
    EXPECT_EQ(proxy().townFilter(), "");
    EXPECT_EQ(proxy().houseTypeFilter(), 0);
    EXPECT_EQ(proxy().sortOrder(), 0);
    EXPECT_EQ(proxy().stateFilter(), hs::auctioned);
    EXPECT_EQ(houses().currentHouseId(), 0U);
    EXPECT_EQ(m_pSession->houses->getHouse(1).state(), hs::unknown) << "every house shows as updating";
}

// The houses tab follows the game's clock: the time of day as a fraction of
// the day, taken at once and at every change.
TEST_F(HousesPages, TheTimeOfDayFollowsTheAmbientLightStorage)
{
    auto pLight = std::make_shared<worldmap::TAmbientLightStorage>(1000);
    // The time passed is absolute, not a step: the later call repeats this start value and adds
    // half a day to it.
    pLight->advance(10'000'000);
    pLight->setTimeOfDay(0.25f);
    m_pSession->ambientLightStorage = pLight;
    QSignalSpy changed(&houses(), &THousesInfoDialogController::timeOfDayChanged);
    // The same session is set again because it had no light storage during SetUp(); setting it
    // makes the controller look the storage up and connect to it.
    m_pDialog->setGameSession(m_pSession);
    EXPECT_GE(changed.count(), 1);
    // Read by its property name, the way a QML binding reaches it.
    EXPECT_NEAR(houses().property("timeOfDayNormalized").toDouble(), 0.25, 1e-3) << "taken at once";
    pLight->setTimeOfDay(0.75f);
    EXPECT_NEAR(houses().timeOfDayNormalized(), 0.75, 1e-3);
    // The storage's clock refresh: half a day later, past the day's end,
    // wrapped.
    pLight->advance(10'000'000 + worldmap::TAmbientLightStorage::millisecondsPerGameDay / 2);
    // Emitted by hand so that the tab reads the storage again without waiting for a refresh. From
    // 0.75, half a day more gives 1.25, which wraps to 0.25.
    emit pLight->interpolatedOrvanTimeOfDayChanged();
    EXPECT_NEAR(houses().timeOfDayNormalized(), 0.25, 1e-3);
}

TEST_F(HousesPages, ContextsRoundTripAndAnotherTabsContextIsRejected)
{
    proxy().setTownFilter(QStringLiteral("Oakford"));
    houses().selectHouse(4);
    const TCyclopediaDialogContext context = houses().captureContext();
    // Hiding clears the town and the selection, so the equal context below can only come from
    // restoring.
    houses().hideDialogTab();
    houses().restoreContext(context);
    EXPECT_EQ(houses().captureContext(), context);
    EXPECT_THROW(houses().restoreContext(TMapInfoCyclopediaContext{}), std::invalid_argument);
    // The foreign context is refused before anything is changed: after the exception the tab still
    // holds what it held before.
    EXPECT_EQ(houses().captureContext(), context);
}

TEST_F(HousesPages, APreviewThatRunsPastItsAreaShowsWhatWasReadAndTheNextHouseFillsAfresh)
{
    // The same storage object serves every selection, so this pointer stays useful while its
    // fields are cleared and filled again.
    const auto pVolume = houses().volumeStorage();
    ASSERT_TRUE(pVolume);
    houses().selectHouse(badHouseId);
    const worldmap::TWorldMapCoordinate badAt = staticHouses()[8].position;
    // The first entry is read before the second one runs past the area, and what was read stays in
    // the preview.
    EXPECT_TRUE(pVolume->getWorldMapStorage()->getField(badAt));
    EXPECT_EQ(houses().currentHouseId(), badHouseId);
    EXPECT_EQ(houses().minimumHouseLayer(), 7);
    EXPECT_EQ(houses().maximumHouseLayer(), 7);

    houses().selectHouse(4);
    // House 4 covers only x = 1004 and 1005, so a field still present at x = 1009 could only be
    // left over from the house before.
    EXPECT_FALSE(pVolume->getWorldMapStorage()->getField(badAt));
    EXPECT_TRUE(pVolume->getWorldMapStorage()->getField(staticHouses()[3].position));

    // A house without map data: an empty preview and no floors.
    houses().selectHouse(4711);
    // An id without an area still empties the preview, and the layer falls back to 0 instead of
    // keeping floor 7.
    EXPECT_EQ(houses().maximumHouseLayer(), 0);
    EXPECT_FALSE(pVolume->getWorldMapStorage()->getStoredVolume().isValid());
}

TEST_F(HousesPages, ShowingOnTheMapPublishesTheEntrance)
{
    houses().selectHouse(4);
    houses().showOnCyclopediaMap();
    ASSERT_FALSE(m_Published.empty());
    // The action is published through its interface, so the cast also proves its type; it is
    // checked before the values are read.
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(m_Published.back().get());
    ASSERT_TRUE(pOpen);
    // Tab 4 is asked for, not the houses' own tab 5, and the coordinate is the house's position
    // from the static data, (1004, 900, 7).
    EXPECT_EQ(pOpen->getTab(), 4);
    EXPECT_EQ(pOpen->getCoordinate(), staticHouses()[3].position);
    EXPECT_EQ(pOpen->getFloatValue(), 0.5f);
}

} // namespace
} // namespace orvan::gamewindow::test
