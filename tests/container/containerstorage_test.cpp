// The container model: paging, object changes on and off the page, free ids,
// the inventory's counts and worn checks, and tutorial markers.
#include "container/containerstorage.h"
#include "containerfixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvan::container::test {
namespace {

// Builds a container without objects. The total is merely the number given here, so paging can be
// tested with totals in the billions. Note the order of the arguments: slots, total, first visible
// index.
std::shared_ptr<TContainer> makeContainer(std::uint32_t slotCount, std::uint32_t total, std::uint32_t first,
                                          bool paginated = true, TContainerID id = 0,
                                          const QString& name = QStringLiteral("bag"))
{
    TContainer::TFields fields;
    fields.m_ContainerId = id;
    fields.m_Name = name;
    fields.m_NumberOfSlots = slotCount;
    fields.m_TotalNumberOfObjects = total;
    fields.m_IndexOfFirstVisibleObject = first;
    fields.m_IsPaginated = paginated;
    return std::make_shared<TContainer>(fields);
}

// A slot past the page names the slot of the page; a container of no slots
// keeps the number as it is.
TEST(Container, SlotsAreTakenModuloThePage)
{
    // With 8 slots, index 19 leaves 3 and index 8 wraps to the first slot. The last row has 0
    // slots, where a plain modulo would divide by zero.
    const struct
    {
        std::uint32_t slotCount;
        std::uint32_t index;
        std::uint32_t slot;
    } cases[] = {{8, 3, 3}, {8, 8, 0}, {8, 19, 3}, {0, 19, 19}};
    for (const auto& c : cases)
        EXPECT_EQ(makeContainer(c.slotCount, 0, 0)->toSlotIndex(c.index), c.slot) << c.slotCount << " " << c.index;
}

// Checks the page numbers, the neighbouring first indexes and the two end flags together, since
// they all derive from slots, total and first visible index.
TEST(Container, PagingTable)
{
    // In the first row 20 objects over 8 slots round up to 3 pages, index 8 is page 8 / 8 + 1 = 2,
    // and its neighbours start at 16 and 0. At either end the neighbour is the page's own first
    // index. Near 2^32, rounding up by adding slots - 1 before the division would wrap in 32 bits,
    // which the rows with 0xFFFFFFFF would reveal.
    const struct
    {
        std::uint32_t slotCount, total, first;
        bool paginated;
        std::uint32_t pages, current, next, previous;
        bool last, firstPage;
        const char* why;
    } cases[] = {
        {8, 20, 8, true, 3, 2, 16, 0, false, false, "middle page of three"},
        {8, 20, 16, true, 3, 3, 16, 8, true, false, "last page keeps its own first index"},
        {8, 20, 0, true, 3, 1, 8, 0, false, true, "first page"},
        {8, 0, 0, true, 1, 1, 0, 0, true, true, "empty paginated container: one page"},
        {8, 20, 0, false, 0, 0, 0, 0, true, false, "unpaginated: no pages, and last"},
        {8, 16, 8, true, 2, 2, 8, 0, true, false, "exact multiple of the slots"},
        {0, 20, 0, true, 1, 1, 0, 0, true, true, "0 slots: one page, no division by zero"},
        {0, 20, 5, true, 1, 1, 5, 0, true, true, "0 slots with a first index"},
        {1, 0xFFFFFFFFu, 0xFFFFFFFEu, true, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFDu, true, false,
         "totals near 2^32 stay exact"},
        {3, 0xFFFFFFFFu, 0, true, 0x55555555u, 1, 3, 0, false, true, "2^32 - 1 over 3 slots"},
        {36, 16777217, 0, true, 466034, 1, 36, 0, false, true, "a total a float cannot hold"},
    };
    for (const auto& c : cases) {
        const auto pContainer = makeContainer(c.slotCount, c.total, c.first, c.paginated);
        // Names the row in each failure up to the end of this pass of the loop, so the six checks
        // need no message of their own.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(pContainer->getNumberOfPages(), c.pages);
        EXPECT_EQ(pContainer->getCurrentPage(), c.current);
        EXPECT_EQ(pContainer->getIndexOfNextPage(), c.next);
        EXPECT_EQ(pContainer->getIndexOfPreviousPage(), c.previous);
        EXPECT_EQ(pContainer->isLastPage(), c.last);
        EXPECT_EQ(pContainer->isFirstPage(), c.firstPage);
    }
}

// Covers what a container concludes from its total and its name alone.
TEST(Container, DerivedFlags)
{
    // 65535 is the largest 16-bit number, so a total of that size may stand for more objects; one
    // less is taken as exact.
    EXPECT_TRUE(makeContainer(8, 65535, 0)->hasPossiblyMorePages());
    EXPECT_FALSE(makeContainer(8, 65534, 0)->hasPossiblyMorePages());
    // Case does not matter, but the whole name must match: one more letter at the end, as below,
    // is an ordinary container.
    for (const char* name : {"Browse Field", "browse field", "BROWSE FIELD"})
        EXPECT_TRUE(makeContainer(8, 0, 0, true, 0, QString::fromLatin1(name))->isBrowseField()) << name;
    EXPECT_FALSE(makeContainer(8, 0, 0, true, 0, QStringLiteral("Browse Fields"))->isBrowseField());
    EXPECT_EQ(makeContainer(8, 0, 0, true, 0, QStringLiteral("brown backpack"))->getCaption(),
              QStringLiteral("Brown Backpack"));
}

// Object changes arrive with an index into the whole container. The first visible index turns it
// into a position on the page, while the total counts objects on other pages as well.
TEST(Container, InsertAndRemoveKeepThePageAndTheTotal)
{
    const TContainerObjects objects;
    // The page covers indexes 4 to 7 of 10 objects. Appending the four below fills the page and
    // leaves the total at 10, as they are counted in it already.
    const auto pContainer = makeContainer(4, 10, 4);
    std::vector<TObjectPointer> page;
    for (int i = 0; i < 4; ++i) {
        page.push_back(objects.plain("table:bag"));
        pContainer->appendObject(page.back());
    }

    const auto pNew = objects.plain("table:backpack");
    // 5 - 4 is position 1. The page has no fifth slot, so page[3] moves off it, though it still
    // counts in the total.
    pContainer->insertObject(5, pNew);
    EXPECT_EQ(pContainer->getObjects(), (std::vector<TObjectPointer>{page[0], pNew, page[1], page[2]}))
        << "inserted at page position 1, the former last object dropped";
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 11u);

    pContainer->removeObject(9);
    EXPECT_EQ(pContainer->getObjects(), (std::vector<TObjectPointer>{page[0], pNew, page[1], page[2]}))
        << "an index on another page changes only the total";
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 10u);

    // Index 4 is position 0. The rest moves up, and the last slot stays empty because removeObject
    // brings nothing over from the next page.
    pContainer->removeObject(4);
    EXPECT_EQ(pContainer->getObjects(), (std::vector<TObjectPointer>{pNew, page[1], page[2]}));
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 9u);

    // Index 7 is position 3, but only positions 0 to 2 are still filled.
    pContainer->replaceObject(7, objects.plain("table:bag"));
    EXPECT_EQ(pContainer->getNumberOfFilledSlots(), 3u) << "a position without object is not replaced";
    EXPECT_EQ(pContainer->getObject(7), nullptr);

    // The page of 4 slots from index 4 ends before index 8: both neighbours
    // of the page lie on other pages.
    const auto pMiddle = makeContainer(4, 12, 4);
    for (int i = 0; i < 4; ++i)
        pMiddle->appendObject(objects.plain("table:bag"));
    // By remainder alone, 8 and 3 would be positions 0 and 3 and each call would take away a
    // visible object. Instead the page keeps its four and the total falls from 12 to 10.
    for (std::uint32_t index : {8u, 3u})
        pMiddle->removeObject(index);
    EXPECT_EQ(pMiddle->getNumberOfFilledSlots(), 4u) << "indexes 3 and 8 lie off the page";
    EXPECT_EQ(pMiddle->getTotalNumberOfObjects(), 10u);

    const auto pEmpty = makeContainer(4, 0, 0);
    // The total is unsigned: taking 1 from 0 would give 4294967295.
    pEmpty->removeObject(0);
    EXPECT_EQ(pEmpty->getTotalNumberOfObjects(), 0u) << "the total never wraps below 0";
}

// Walks one storage through adding, replacing, changing and removing containers. The update signal
// carries the id and whether the container is new; the counts build on one another, so the order
// of the steps matters.
TEST(ContainerStorage, SignalsAndIds)
{
    TContainerStorage storage;
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy removed(&storage, &TContainerStorage::containerRemoved);
    EXPECT_EQ(storage.getFreeContainerID(), 0) << "free ids count from 0";

    for (TContainerID id : {0, 1, 3})
        storage.addContainer(makeContainer(8, 0, 0, true, id));
    // The lowest unused id is handed out, here the gap at 2, not the one after the highest.
    EXPECT_EQ(storage.getFreeContainerID(), 2);
    // Id 1 is taken, so this replaces the container. It sends one update, the fourth, and no
    // removal, as the removal count of 0 further down confirms.
    storage.addContainer(makeContainer(8, 5, 0, true, 1));
    ASSERT_EQ(updated.count(), 4);
    EXPECT_EQ(updated.last().at(0).value<TContainerID>(), 1);
    EXPECT_TRUE(updated.last().at(1).toBool()) << "a replaced container is announced as new";

    storage.createObjectInContainer(9, 0, nullptr);
    storage.removeContainer(9);
    storage.setContainerTutorialMarker(4, 9, 1);
    EXPECT_EQ(updated.count(), 4) << "unknown ids change nothing";
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(storage.getIndexOfNextPage(9), 0u);

    // Even a null object counts: the total of the replaced container goes from 5 to 6. The
    // container was known before, so this update is not flagged as new.
    storage.createObjectInContainer(1, 0, nullptr);
    EXPECT_EQ(storage.getContainer(1)->getTotalNumberOfObjects(), 6u);
    EXPECT_FALSE(updated.last().at(1).toBool());

    storage.setContainerTutorialMarker(7, 3, 255);
    EXPECT_EQ(storage.getContainer(3)->getTutorialMarker(0), 7) << "slot 255 is kept under index 0";

    // Removing every marker tells each open container's windows.
    const int updatesBefore = updated.count();
    // The containers 0, 1 and 3 are announced, also the two that had no marker. The spy counts
    // from 0, so the old count is the position of the first new signal.
    storage.removeAllTutorialMarkers();
    EXPECT_EQ(storage.getContainer(3)->getTutorialMarker(0), 0);
    ASSERT_EQ(updated.count(), updatesBefore + 3);
    EXPECT_EQ(updated.at(updatesBefore).at(0).value<TContainerID>(), 0) << "in id order";
    EXPECT_EQ(updated.last().at(0).value<TContainerID>(), 3);
    EXPECT_FALSE(updated.last().at(1).toBool());

    storage.removeAllContainers();
    ASSERT_EQ(removed.count(), 3);
    EXPECT_EQ(removed.at(0).at(0).value<TContainerID>(), 0);
    EXPECT_EQ(removed.at(2).at(0).value<TContainerID>(), 3);

    for (int id = 0; id <= 31; ++id)
        storage.addContainer(makeContainer(8, 0, 0, true, static_cast<TContainerID>(id)));
    // With 0 to 31 all in use the result stays at 31 and does not move on to 32. A container added
    // under it would replace the one already there.
    EXPECT_EQ(storage.getFreeContainerID(), 31);
    EXPECT_EQ(storage.getInventoryContainer(), storage.getInventoryContainer());
}

// When an object leaves a full page, the first object of the next page can be passed along to fill
// the last slot.
TEST(ContainerStorage, DeleteWithMoveUpKeepsAFullPage)
{
    const TContainerObjects objects;
    TContainerStorage storage;
    const auto pContainer = makeContainer(2, 3, 0);
    const auto a = objects.plain("table:bag");
    const auto b = objects.plain("table:bag");
    pContainer->appendObject(a);
    pContainer->appendObject(b);
    storage.addContainer(pContainer);
    const auto c = objects.plain("table:backpack");
    // Object a goes, b moves to the front and c takes the free slot. The total drops from 3 to 2
    // and is not raised again for c, which it had counted as the object beyond the page.
    storage.deleteObjectFromContainer(0, 0, c);
    EXPECT_EQ(pContainer->getObjects(), (std::vector<TObjectPointer>{b, c}));
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 2u);
}

// Covers three things the inventory does with its slots: announcing changes, counting a type, and
// telling whether a type is worn.
TEST(InventoryContainer, SlotsCountsAndWornChecks)
{
    // The object ids used below are looked up in this set, so a failed load has to stop the test
    // here.
    ASSERT_TRUE(generatedSet().error().isEmpty()) << generatedSet().error().toStdString();
    const TContainerObjects objects;
    TInventoryContainer inventory;
    QSignalSpy changed(&inventory, &TInventoryContainer::inventoryChanged);

    const auto pHelmet = objects.plain("table:leather_helmet");
    inventory.setObject(1, pHelmet);
    inventory.setObject(1, pHelmet);
    EXPECT_EQ(changed.count(), 1) << "the same pointer twice";
    // Each of these is a new object, so a signal would follow if the slot were held.
    for (int slot : {0, 12, 13, 14})
        inventory.setObject(slot, objects.plain("table:bag"));
    EXPECT_EQ(changed.count(), 1) << "slots outside 1 to 11 are not held";
    EXPECT_EQ(inventory.getObject(12), nullptr);

    // Three stacks of 100 runes count 255: the 8-bit count saturates.
    TInventoryContainer runes;
    for (int slot : {1, 2, 3})
        runes.setObject(slot, objects.stack("table:light_rune", 100));
    runes.setObject(4, objects.plain("table:bag"));
    // The real sum is 300, which would wrap to 44 in 8 bits.
    EXPECT_EQ(runes.countObjectsOfType(idOf("table:light_rune")), 255);
    EXPECT_EQ(runes.countObjectsOfType(idOf("table:bag")), 1);
    TInventoryContainer fewRunes;
    fewRunes.setObject(1, objects.stack("table:light_rune", 100));
    fewRunes.setObject(11, objects.stack("table:light_rune", 55));
    EXPECT_EQ(fewRunes.countObjectsOfType(idOf("table:light_rune")), 155) << "the store inbox counts too";

    // The first slot holding the type decides.
    const std::uint16_t tieredId = idOf("upgradeable");
    TInventoryContainer worn;
    worn.setObject(1, objects.tiered(2));
    worn.setObject(9, objects.tiered(3));
    // The search ends at slot 1, which has tier 2. Tier 3 is worn in slot 9 but is never compared,
    // so the key for it fails.
    EXPECT_TRUE(worn.isEquipped({tieredId, true, 2}));
    EXPECT_FALSE(worn.isEquipped({tieredId, true, 3})) << "slot 1 decides, not slot 9";
    EXPECT_FALSE(worn.isEquipped({tieredId, false, 0})) << "an upgradeable object needs the key's tier";
    worn.setObject(4, objects.plain("table:leather_helmet"));
    EXPECT_TRUE(worn.isEquipped({idOf("table:leather_helmet"), true, 9})) << "a plain type ignores the tier";
    TInventoryContainer inbox;
    // Slot 11 takes part in countObjectsOfType but not in isEquipped; the two walk different
    // ranges of slots.
    inbox.setObject(11, objects.plain("table:leather_helmet"));
    EXPECT_FALSE(inbox.isEquipped({idOf("table:leather_helmet"), false, 0})) << "the store inbox is not worn";
}

// Numbers 1 to 13 convert and others throw. This range is wider than the slots an inventory holds:
// 13 is a valid slot here, yet setObject ignores it.
TEST(InventorySlot, ProtocolConversion)
{
    EXPECT_EQ(inventorySlotFromProtocol(1), InventorySlotHead);
    EXPECT_EQ(inventorySlotFromProtocol(13), InventorySlotBlessings);
    for (int bad : {0, 14, -1})
        EXPECT_THROW(inventorySlotFromProtocol(bad), std::runtime_error) << bad;
}

} // namespace
} // namespace orvan::container::test
