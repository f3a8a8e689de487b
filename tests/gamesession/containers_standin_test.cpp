// Containers in a live session on the stand-in: the inventory, the backpack
// opened from its slot and paged, a move, the depot search and the stash
// land in the session's storages; "containers-edge" brings the counts that
// do not fit their fields.
#include "standinlivesession.h"

#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "game/gamesession.h"
#include "input/containergameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;
using TKey = appearances::TObjectAppearanceInstanceTypeID;

constexpr std::uint16_t goldCoin = 130;
constexpr std::uint16_t vial = 140;
constexpr std::uint16_t backpack = 152;
using orvan::test::lightRune;

// Connects a session that has already been started and waits for its world entry in the
// transcript. False means that the wait ran out, so callers assert on the result.
bool enterWorld(test::TStandinLiveSession& live)
{
    live.session().connectToGameserver();
    return live.tickUntil([&] { return live.requests(QStringLiteral("EnterWorld")) == 1; });
}

TEST(ContainersStandinTest, BackpackPagesMovesDepotSearchAndStash)
{
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(enterWorld(live));
    const auto pContainers = live.session().getContainerStorage();
    ASSERT_TRUE(pContainers);
    const auto pInventory = pContainers->getInventoryContainer();
    // The inventory arrives after the world entry, so the slot stays null for a while and is
    // polled before its type is read.
    ASSERT_TRUE(live.tickUntil([&] { return pInventory->getObject(3) != nullptr; }));
    EXPECT_EQ(pInventory->getObject(3)->typeId(), backpack);

    // The same route as a click in a widget: the action goes through the internal router, and the
    // session turns it into a request.
    const auto publish = [&](TGameActionPtr pAction) {
        live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    // Open the backpack from its slot into a new window: container 0.
    publish(std::make_shared<TGameActionOpenInNewWindow>(
        std::make_shared<TLocationInventoryGameActionContext>(3),
        std::make_shared<TObjectApperanceTypeGameActionContext>(backpack)));
    ASSERT_TRUE(live.tickUntil([&] { return pContainers->getContainer(0) != nullptr; }))
        << live.requestNames().join(QLatin1Char(' ')).toStdString();
    auto pBackpack = pContainers->getContainer(0);
    // The total counts the whole backpack, the object list only the page on show: 20 objects at 8
    // a page make 3 pages, and pages are numbered from 1.
    EXPECT_EQ(pBackpack->getTotalNumberOfObjects(), 20u);
    EXPECT_EQ(pBackpack->getObjects().size(), 8u);
    EXPECT_EQ(pBackpack->getNumberOfPages(), 3u);
    EXPECT_EQ(pBackpack->getCurrentPage(), 1u);

    const auto pHandler = live.session().getContainerProtocolMessageHandler();
    pHandler->requestNextPageForContainer(0);
    // The second page must have arrived before the next request is made; otherwise that request
    // would be sent while page 1 is still shown.
    ASSERT_TRUE(live.tickUntil([&] { return pContainers->getContainer(0)->getCurrentPage() == 2; }));
    pHandler->requestNextPageForContainer(0);
    ASSERT_TRUE(live.tickUntil([&] { return pContainers->getContainer(0)->getCurrentPage() == 3; }));
    EXPECT_EQ(pContainers->getContainer(0)->getObjects().size(), 4u) << "20 objects: 8, 8 and 4";

    // A rune of the last page onto the next slot.
    auto pMove =
        std::make_shared<TGameActionMoveObject>(std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 16),
                                                std::make_shared<TObjectApperanceTypeGameActionContext>(lightRune), 5);
    // Slots count from 0 through the whole container, not per page: pages 1 and 2 hold slots 0 to
    // 7 and 8 to 15, so slot 16 is the first object of page 3 and 17 the one after it.
    pMove->setDestinationLocation(std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 17));
    publish(pMove);
    // Only the request's arrival is checked here; the container's content after the move is not.
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("MoveObject")) == 1; }));

    publish(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::RequestDepotSearch));
    const auto pDepotCounts = live.session().getObjectCountStorage();
    ASSERT_TRUE(live.tickUntil([&] { return !pDepotCounts->getObjectCounts().empty(); }));
    // The 12 and 7 runes lie in the depot and the 40 in the stash, 59 in all. The detail list
    // below covers the depot alone and so gives 19 in two entries.
    EXPECT_EQ(pDepotCounts->getObjectCount(lightRune), 12u + 7u + 40u) << "depot and stash together";
    publish(std::make_shared<TGameActionRequestSearchTypeInDepot>(lightRune, 0));
    const auto pDetail = live.session().getDepotSearchDetailListStorage();
    // The searched type is set by the answer, so it tells when the detail list belongs to this
    // search.
    ASSERT_TRUE(live.tickUntil([&] { return pDetail->getSearchedTypeID() == lightRune; }));
    EXPECT_EQ(pDetail->getDepotObjectCount(), 19u);
    EXPECT_EQ(pDetail->getDepotObjects().size(), 2u);

    publish(std::make_shared<TGameActionStashRetrieve>(lightRune, 10, 0));
    const auto pStash = live.session().getStashStorage();
    // Retrieving 10 of the 40 runes leaves 30. Waiting for that exact number keeps the earlier 40
    // from passing, while the gold coins stay as they were.
    ASSERT_TRUE(live.tickUntil([&] { return pStash->getObjectCount(lightRune) == 30u; }));
    EXPECT_EQ(pStash->getObjectCount(goldCoin), 1000u);
    // At least one of each is enough, as some are sent more than once: the two page turns alone
    // ask for two seeks.
    for (const char* pName : {"UseObject", "SeekInContainer", "OpenDepotSearch", "DepotSearchType", "StashAction"})
        EXPECT_GE(live.requests(QString::fromLatin1(pName)), 1) << pName;
}

TEST(ContainersStandinTest, EdgeCountsSaturateOrFit)
{
    test::TStandinLiveSession live("containers-edge");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(enterWorld(live));
    const auto pContainers = live.session().getContainerStorage();
    ASSERT_TRUE(live.tickUntil([&] { return pContainers->getContainer(9) != nullptr; }));
    const auto pInfos = live.session().getObjectAppearanceInstanceInfoStorage();
    const auto pStash = live.session().getStashStorage();
    // A type without a stored count gives 0, so a value other than 0 shows that the owned counts
    // have arrived.
    ASSERT_TRUE(live.tickUntil([&] { return pInfos->getOwnedCount(TKey::plain(lightRune)) != 0; }));

    EXPECT_EQ(pInfos->getOwnedCount(TKey::plain(lightRune)), 300) << "300 fits the 16-bit owned count";
    // 65535 is the largest 16-bit value: a count above it stops there instead of wrapping round to
    // a small number.
    EXPECT_EQ(pInfos->getOwnedCount(TKey::plain(goldCoin)), 65535);
    // The liquid is part of the key, so a vial is counted separately for each liquid.
    EXPECT_EQ(pInfos->getOwnedCount(TKey::liquid(vial, static_cast<appearances::ELiquidType>(10))), 1);
    EXPECT_EQ(pStash->getObjectCount(goldCoin), 70000u) << "stash counts are 32-bit";
    EXPECT_TRUE(pStash->hasUnlimitedSize());
    EXPECT_TRUE(pContainers->isSupplyStashAvailable());
    EXPECT_TRUE(pContainers->getContainer(9)->isBrowseField());
    // The overall count is capped at 65535, while the detail list further down keeps its full
    // 70000.
    EXPECT_EQ(live.session().getObjectCountStorage()->getObjectCount(lightRune), 65535u);
    const auto pDetail = live.session().getDepotSearchDetailListStorage();
    EXPECT_EQ(pDetail->getDepotObjectCount(), 70000u);
    // The entries are counted separately from the objects: three entries stand beside a total of
    // 70000.
    EXPECT_EQ(pDetail->getDepotObjects().size(), 3u);
    EXPECT_EQ(pInfos->getName(TKey::liquid(vial, static_cast<appearances::ELiquidType>(10))),
              QStringLiteral("<b>vial</b> of {130|gold coin}"))
        << "names are kept as sent; the views show them as plain text";
}

} // namespace
} // namespace orvan::game
