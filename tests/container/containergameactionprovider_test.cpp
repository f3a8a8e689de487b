// The container provider over the generic object provider: the selections of
// inventory and container slots, the stash and depot-search answers, type
// actions, and unknown types.
#include "container/containergameactionprovider.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "containerfixture.h"
#include "creatures/creaturestorage.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "input/containergameactions.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"

#include <gtest/gtest.h>

#include <set>

namespace orvan::container::test {
namespace {

using input::TGameActionPtr;

// Answers the loot-list question from a set that the test fills. The fixture hands one instance to
// both providers, so an id inserted after construction counts from the next call on.
class TLootList : public input::IQuickLootListQuery
{
public:
    bool containsObjectType(std::uint16_t objectTypeId) const override { return listed.count(objectTypeId) != 0; }
    std::set<std::uint16_t> listed;
};

// Keeps the order of the actions, so a test can compare a whole selection, sequence included, with
// a literal list.
std::vector<int> typesOf(const std::vector<TGameActionPtr>& actions)
{
    std::vector<int> types;
    for (const auto& pAction : actions)
        types.push_back(pAction->type());
    return types;
}

// Looks for the type at any position; tests that care about the order use typesOf or an index
// instead.
bool offers(const std::vector<TGameActionPtr>& actions, int type)
{
    const auto types = typesOf(actions);
    return std::find(types.begin(), types.end(), type) != types.end();
}

class ContainerProvider : public ::testing::Test
{
protected:
    // Fills the container before handing it to the storage. The slot count is fixed at 8, and the
    // slot 8 checks depend on that number.
    std::shared_ptr<TContainer> addContainer(TContainerID id, bool hasParent, const char* containerRole,
                                             std::vector<TObjectPointer> contents)
    {
        TContainer::TFields fields;
        fields.m_ContainerId = id;
        fields.m_Name = QStringLiteral("bag");
        fields.m_NumberOfSlots = 8;
        fields.m_HasParent = hasParent;
        // The role decides what kind of object the container itself is. With "table:corpse" the
        // locations of its slots report isCorpse().
        fields.m_pContainerObject = objects.plain(containerRole);
        auto pContainer = std::make_shared<TContainer>(fields);
        for (auto& pObject : contents)
            pContainer->appendObject(pObject);
        pContainers->addContainer(pContainer);
        return pContainer;
    }

    TContainerObjects objects;
    std::shared_ptr<TContainerStorage> pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> pStash = std::make_shared<TStashStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> pDetailList = std::make_shared<TDepotSearchDetailListStorage>();
    std::shared_ptr<TLootList> pLoot = std::make_shared<TLootList>();
    // Shares pLoot with the provider below, so both see the same list. The creature storage starts
    // empty, and the three null arguments leave those collaborators out.
    std::shared_ptr<input::TGenericObjectGameActionProvider> pGeneric =
        std::make_shared<input::TGenericObjectGameActionProvider>(std::make_shared<creatures::TCreatureStorage>(),
                                                                  nullptr, nullptr, nullptr, pLoot);
    // Stays the last member: members are initialised in declaration order, and this initialiser
    // reads the storages, the loot list and the generic provider above.
    TContainerGameActionProvider provider{pContainers, pStash, pDetailList, pLoot, pGeneric, generatedSet().manager()};
};

TEST_F(ContainerProvider, InventorySlotSelection)
{
    ASSERT_TRUE(generatedSet().error().isEmpty()) << generatedSet().error().toStdString();
    EXPECT_TRUE(provider.getInventorySlotGameActions(6).empty()) << "an empty slot";
    pContainers->getInventoryContainer()->setObject(6, objects.plain("table:short_sword"));
    const auto actions = provider.getInventorySlotGameActions(6);
    // Context menu, Look, InspectObject, Use, MoveObject, PlayerTradeItem,
    // TargetSelected, SmartClick, then the loot list; never wrap, rotate or
    // quick loot.
    EXPECT_EQ(typesOf(actions), (std::vector<int>{2, 9, 11, 3, 39, 144, 78, 194, 255}));
    // The same slot is asked again with its type now on the list, and 256 is offered. The full
    // selection above, taken while the list was empty, has 255 and no 256.
    pLoot->listed.insert(idOf("table:short_sword"));
    EXPECT_TRUE(offers(provider.getInventorySlotGameActions(6), 256));
}

TEST_F(ContainerProvider, ContainerSlotsStartWithMoveUpUnderAParent)
{
    // Position 0 holds a movable object and position 1 an unmovable one, both under a parent.
    // Container 2 repeats the movable object without a parent, so each condition for move up fails
    // once by itself.
    addContainer(1, true, "table:bag", {objects.plain("table:short_sword"), objects.plain("supply_stash")});
    addContainer(2, false, "table:bag", {objects.plain("table:short_sword")});
    EXPECT_EQ(typesOf(provider.getContainerSlotGameActions(1, 0)).front(), 29) << "movable, with parent";
    // Slot numbers run on past one page: with 8 slots, slot 8 lands on position 0, the sword, and
    // gives the same first action as slot 0.
    EXPECT_EQ(typesOf(provider.getContainerSlotGameActions(1, 8)).front(), 29) << "slot 8 of 8 is position 0";
    EXPECT_EQ(typesOf(provider.getContainerSlotGameActions(1, 1)).front(), 2) << "an unmovable object";
    EXPECT_EQ(typesOf(provider.getContainerSlotGameActions(2, 0)).front(), 2) << "no parent";
    // Slot 5 lies within the 8 slots, but the container holds two objects, so nothing is found
    // there.
    EXPECT_TRUE(provider.getContainerSlotGameActions(1, 5).empty()) << "an empty slot";
    EXPECT_TRUE(provider.getContainerSlotGameActions(7, 0).empty()) << "a container that is not open";

    // The cast yields a shared pointer of its own, which keeps the action alive after the
    // temporary vector is gone.
    const auto pMoveUp =
        std::dynamic_pointer_cast<input::TGameActionMoveUp>(provider.getContainerSlotGameActions(1, 8)[0]);
    ASSERT_TRUE(pMoveUp);
    const auto& slot = static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*pMoveUp->getLocation());
    // The action carries the reduced position 0, not the slot 8 that was asked for.
    EXPECT_EQ(slot.slot(), 0);
    EXPECT_EQ(pMoveUp->getAmount(), 255);
}

TEST_F(ContainerProvider, CorpseFlagAndMarket)
{
    addContainer(3, false, "table:corpse", {objects.plain("table:short_sword")});
    const auto actions = provider.getContainerSlotGameActions(3, 0);
    // Type 39 is the move action. Its source location is where the corpse flag can be read back.
    const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(
        *std::find_if(actions.begin(), actions.end(), [](const TGameActionPtr& p) { return p->type() == 39; }));
    ASSERT_TRUE(pMove);
    EXPECT_TRUE(
        static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*pMove->getSourceLocation()).isCorpse());
    EXPECT_FALSE(offers(actions, 12)) << "quick loot needs premium status";

    pContainers->setMarketAvailable(false);
    const std::uint16_t coin = idOf("orvan_coin");
    EXPECT_FALSE(offers(provider.getObjectTypeGameActions({coin, 0, 0}), 271));
    pContainers->setMarketAvailable(true);
    // The third value of the object type is the tier; the 3 given here has to come back from the
    // browse action below.
    const auto typeActions = provider.getObjectTypeGameActions({coin, 1, 3});
    ASSERT_TRUE(offers(typeActions, 271));
    // Market browse is expected at the very end of the type actions, hence back().
    const auto pBrowse = std::dynamic_pointer_cast<input::TGameActionMarketBrowse>(typeActions.back());
    ASSERT_TRUE(pBrowse);
    EXPECT_EQ(pBrowse->getObjectType().tier, 3);
}

TEST_F(ContainerProvider, StashRetrieveNeedsACount)
{
    const std::uint16_t coin = idOf("orvan_coin");
    EXPECT_FALSE(offers(provider.getStashObjectGameActions(coin, 0), 269)) << "listed nowhere";
    // The type is now listed, but with a count of 0, which must be treated like no entry at all.
    pStash->setObjectCounts({{{coin, 0}, 0}});
    EXPECT_FALSE(offers(provider.getStashObjectGameActions(coin, 0), 269)) << "amount 0";
    // Empties the stash so that the count of 12 can come from the detail list alone.
    pStash->setObjectCounts({});
    pDetailList->setDetailList(coin, {}, {}, 0, {}, 0, {{{coin, 0}, 12}});
    const auto actions = provider.getStashObjectGameActions(coin, 1);
    EXPECT_EQ(actions.front()->type(), 2);
    ASSERT_TRUE(offers(actions, 269));
    // The retrieve action follows directly after the context menu, so it sits at index 1.
    const auto pDialog = std::dynamic_pointer_cast<input::TGameActionStashOpenRetrieveDialog>(actions[1]);
    ASSERT_TRUE(pDialog);
    EXPECT_EQ(pDialog->getCarriedAction()->getAmount(), 12u);
    // The second argument of getStashObjectGameActions, 1 here, comes back as the source of the
    // carried action.
    EXPECT_EQ(pDialog->getCarriedAction()->getSource(), 1);
    // The detail list still says 12 while the stash says 30, so the result shows which of the two
    // is asked first.
    pStash->setObjectCounts({{{coin, 0}, 30}});
    const auto fromStash = std::dynamic_pointer_cast<input::TGameActionStashOpenRetrieveDialog>(
        provider.getStashObjectGameActions(coin, 0)[1]);
    ASSERT_TRUE(fromStash);
    EXPECT_EQ(fromStash->getCarriedAction()->getAmount(), 30u) << "the stash's count comes first";
}

TEST_F(ContainerProvider, DepotSearchAndUnknownTypes)
{
    // Gives the depot list and the inbox list one object each, so position 0 is valid in lists 0
    // and 1 and position 1 is already past the end.
    pDetailList->setDetailList(1, {}, {objects.plain("table:short_sword")}, 1, {objects.plain("table:bag")}, 1, {});
    const auto depot = provider.getDepotSearchGameActions(0, 0);
    // Must stop the test on failure: size() is unsigned, and with fewer than two actions the
    // subtraction below would wrap round.
    ASSERT_GE(depot.size(), 2u);
    EXPECT_EQ(depot[depot.size() - 2]->type(), 28);
    // Here the context menu, type 2, closes the selection, whereas inventory slots and stash
    // objects start with it.
    EXPECT_EQ(depot.back()->type(), 2);
    EXPECT_FALSE(provider.getDepotSearchGameActions(1, 0).empty());
    EXPECT_TRUE(provider.getDepotSearchGameActions(2, 0).empty()) << "list 2";
    EXPECT_TRUE(provider.getDepotSearchGameActions(0, 1).empty()) << "past the list";
    EXPECT_TRUE(provider.getDepotSearchGameActions(0, -1).empty());

    // 60000 fits the 16-bit type id, so the lookup itself has to cope with an id that the object
    // set does not have.
    EXPECT_TRUE(provider.getStashObjectGameActions(60000, 0).empty()) << "an unknown type: empty, not a throw";
    EXPECT_TRUE(provider.getObjectTypeGameActions({60000, 0, 0}).empty());
}

} // namespace
} // namespace orvan::container::test
