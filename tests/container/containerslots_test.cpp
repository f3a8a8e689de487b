// The slot objects QML binds to, the managed-container tooltip, the category
// names, and the render provider's inventory and container records.
#include "common/testtranslator.h"
#include "config/clientoptions.h"
#include "container/containerrenderprovider.h"
#include "container/containerslotqmlinformation.h"
#include "container/marketcategoryname.h"
#include "containerfixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace orvan::container::test {
namespace {

using appearances::EObjectCategory;

// The names of the signals emitted since the spy started, in order.
class TSignalOrder : public QObject
{
public:
    // Connects the recorder to eight change signals of the slot. The recorder is the context
    // object of each connection, so the connections end with whichever of the two goes first. Both
    // live in the test's thread, so the names are complete as soon as the setter returns.
    explicit TSignalOrder(TContainerSlotQmlInformation& slot)
    {
        // The signals may carry different arguments, hence the generic parameter; the connected
        // lambda takes none and Qt drops them. It keeps the bare pointer to the name, which is
        // enough because string literals are passed.
        const auto add = [&](auto signal, const char* name) {
            connect(&slot, signal, this, [this, name] { names << QString::fromLatin1(name); });
        };
        add(&TContainerSlotQmlInformation::slotIDChanged, "slotID");
        add(&TContainerSlotQmlInformation::textChanged, "text");
        add(&TContainerSlotQmlInformation::appearanceChanged, "appearance");
        add(&TContainerSlotQmlInformation::acceptsDropChanged, "acceptsDrop");
        add(&TContainerSlotQmlInformation::backgroundImageChanged, "backgroundImage");
        add(&TContainerSlotQmlInformation::isUpdatableChanged, "isUpdatable");
        add(&TContainerSlotQmlInformation::tutorialMarkerIDChanged, "tutorialMarkerID");
        add(&TContainerSlotQmlInformation::managedContainerTooltipChanged, "managedContainerTooltip");
    }
    // Grows across calls, so a test clears it before each step whose signals it wants to see
    // alone.
    QStringList names;
};

// Feeds one record into a slot, then the same record, then records that differ in a single field,
// and checks which signals each step sends.
TEST(ContainerSlotQmlInformation, NotifiesChangedFieldsInOrder)
{
    const TContainerObjects objects;
    TContainerSlotQmlInformation slot(QStringLiteral("/images/slot-head.png"));
    TSignalOrder order(slot);
    EXPECT_EQ(slot.objectID(), 0u);
    EXPECT_EQ(slot.objectCount(), 1u) << "an empty slot counts one";
    EXPECT_EQ(slot.upgradeTier(), 0u);

    // The values differ from those of a new slot, so each of these fields counts as a change.
    // Being occupied has no name among the recorded signals, and the background image was given to
    // the constructor and stays, so seven names are expected from the eight fields.
    TContainerSlotData data;
    data.m_SlotId = 3;
    data.m_pObject = objects.stack("table:light_rune", 40);
    data.m_Text = QStringLiteral("40");
    data.m_AcceptsDrop = true;
    data.m_Occupied = true;
    data.m_IsUpdatable = true;
    data.m_TutorialMarkerId = 9;
    data.m_ManagedContainerTooltip = QStringLiteral("tip");
    slot.setSlotData(data);
    // The text comes first although the recorder connects to the slot id first: the list shows the
    // order of emission, not that of connection.
    EXPECT_EQ(order.names, (QStringList{"text", "slotID", "appearance", "acceptsDrop", "isUpdatable",
                                        "tutorialMarkerID", "managedContainerTooltip"}));
    EXPECT_EQ(slot.objectCount(), 40u);
    EXPECT_EQ(slot.objectID(), idOf("table:light_rune"));

    order.names.clear();
    slot.setSlotData(data);
    EXPECT_TRUE(order.names.isEmpty()) << "an equal record is silent";
    data.m_ManagedContainerTooltip = QStringLiteral("other");
    slot.setSlotData(data);
    EXPECT_EQ(order.names, QStringList{"managedContainerTooltip"});

    // The record still says "40" while the object is now a single tiered one. Only the appearance
    // is announced, since the text is taken from the record and not worked out from the object;
    // the object count, in contrast, follows the object and drops from 40 to 1.
    data.m_pObject = objects.tiered(3);
    order.names.clear();
    slot.setSlotData(data);
    EXPECT_EQ(order.names, QStringList{"appearance"});
    EXPECT_EQ(slot.upgradeTier(), 3u);
    EXPECT_EQ(slot.objectCount(), 1u);
}

// Covers the two flags that let a slot write its own text from its object: one turns timed text
// on, the other picks the short or the detailed form.
TEST(ContainerSlotQmlInformation, TimedAndDetailedTexts)
{
    const TContainerObjects objects;
    const auto anim = appearances::TAnimationInfo{1000};
    const auto pExpire =
        objects.factory()->createExpireObject(idOf("expire"), std::chrono::minutes(90), false, false, anim);
    TContainerSlotQmlInformation slot;
    TContainerSlotData data;
    data.m_pObject = pExpire;
    slot.setSlotData(data);
    // Created after the record is set, so its count starts at 0 whatever that call sent.
    QSignalSpy text(&slot, &TContainerSlotQmlInformation::textChanged);

    slot.updateTimedText(5000);
    EXPECT_EQ(text.count(), 0) << "a slot without timed text keeps its text";
    // Switching timed text on and updating it give one signal between them, and the text is then
    // the short form, the detail flag being off.
    slot.setTimedText(true);
    slot.updateTimedText(9000);
    ASSERT_EQ(text.count(), 1);
    EXPECT_EQ(slot.text(), pExpire->remainingTimeText(false));
    EXPECT_FALSE(slot.text().isEmpty());

    // A changed detail flag rebuilds the text at once, without waiting for the next timed update.
    slot.setShowTimeInDetail(true);
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(slot.text(), pExpire->remainingTimeText(true));
    slot.setShowTimeInDetail(true);
    EXPECT_EQ(text.count(), 2) << "the same flag again";

    data.m_pObject = objects.factory()->createWearoutObject(idOf("wearout"), 1500, false, anim);
    slot.setSlotData(data);
    // The flag is still true from above, so false is a real change and makes the slot build its
    // text anew, this time from the charges of the wearout object.
    slot.setShowTimeInDetail(false);
    // The record holds a pointer to the base type, so the cast is needed to reach the count text.
    // It is unchecked and relies on the object having just been made as a wearout object.
    EXPECT_EQ(
        slot.text(),
        std::static_pointer_cast<appearances::TWearoutObjectAppearanceInstance>(data.m_pObject)->countText(false));
}

// The function takes the obtain categories first and the loot categories second, yet the text puts
// the loot part in front. A part without categories loses its caption too.
TEST(ManagedContainerTooltip, CaptionsNamesAndSeparators)
{
    // No translator is installed yet, so the text ids themselves appear as captions and names.
    const QString loot = QStringLiteral("loot_categories_tooltip_caption");
    const QString obtain = QStringLiteral("obtain_categories_tooltip_caption");
    EXPECT_EQ(createManagedContainerTooltip({}, {EObjectCategory::Rings, EObjectCategory::Amulets}),
              loot + "market_category_amulets<br>market_category_rings")
        << "sorted, no separator at the end";
    EXPECT_EQ(createManagedContainerTooltip({EObjectCategory::Boots}, {EObjectCategory::Armors}),
              loot + "market_category_armors<br><br>" + obtain + "market_category_boots")
        << "one empty line between the parts";
    EXPECT_EQ(createManagedContainerTooltip({EObjectCategory::Boots}, {}), obtain + "market_category_boots");
    EXPECT_EQ(createManagedContainerTooltip({}, {}), QString());

    // The names are sorted as texts, capitals first; not in category order.
    const orvan::testsupport::TScopedTranslator texts({{{"", "market_category_armors"}, "armors"},
                                                       {{"", "market_category_boots"}, "Boots"},
                                                       {{"", "market_category_gold"}, "Gold"},
                                                       {{"", "loot_categories_tooltip_caption"}, "Loot:"},
                                                       {{"", "obtain_categories_tooltip_caption"}, "Obtain:"}});
    // The same set goes into both parts, so each must be sorted on its own and give the same three
    // names.
    const TObjectCategories categories{EObjectCategory::Armors, EObjectCategory::Boots, EObjectCategory::Gold};
    EXPECT_EQ(createManagedContainerTooltip(categories, categories),
              "Loot:Boots<br>Gold<br>armors<br><br>Obtain:Boots<br>Gold<br>armors");
}

// Categories are passed as plain integers so that numbers without a category can be tried: 0, -1,
// 32 and the gap at 26 and 27 all give the unknown name.
TEST(MarketCategoryName, Table)
{
    const struct
    {
        int category;
        const char* id;
    } cases[] = {{1, "market_category_armors"},       {7, "market_category_helmets"},  {16, "market_category_ammo"},
                 {23, "market_category_orvancoins"},  {25, "market_category_quiver"},  {28, "market_category_unsorted"},
                 {29, "market_category_all_weapons"}, {31, "market_category_default"}, {255, "market_category_all"},
                 {0, "market_category_unknown"},      {26, "market_category_unknown"}, {27, "market_category_unknown"},
                 {32, "market_category_unknown"},     {-1, "market_category_unknown"}};
    for (const auto& c : cases)
        EXPECT_EQ(market::marketCategoryName(c.category), QString::fromLatin1(c.id)) << c.category;
}

// The provider shares the storage and the options with the fixture, so a test changes those and
// asks the provider again to see the effect.
class ContainerRenderProviderTest : public ::testing::Test
{
protected:
    // Adds a container that holds one object but claims 45 in total, as a page of a larger
    // container does. The returned pointer is the one the storage holds, so later changes through
    // it reach the provider.
    std::shared_ptr<TContainer> addContainer(TContainerID id, std::uint32_t slotCount, std::uint32_t first)
    {
        TContainer::TFields fields;
        fields.m_ContainerId = id;
        fields.m_Name = QStringLiteral("brown bag");
        fields.m_NumberOfSlots = slotCount;
        fields.m_TotalNumberOfObjects = 45;
        fields.m_IndexOfFirstVisibleObject = first;
        fields.m_IsPaginated = true;
        fields.m_pContainerObject = objects.plain("table:bag");
        auto pContainer = std::make_shared<TContainer>(fields);
        pContainer->appendObject(objects.plain("table:bag"));
        pContainers->addContainer(pContainer);
        return pContainer;
    }

    TContainerObjects objects;
    std::shared_ptr<TContainerStorage> pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>();
    // Must stay below the two pointers it is built from, because members are initialised in the
    // order of their declaration.
    TContainerRenderProvider provider{pContainers, pOptions};
};

TEST_F(ContainerRenderProviderTest, ContainerRecordsAndMarkers)
{
    // An unknown id gives a record with a caption of its own instead of an error, and it is not
    // marked new although the call passes true.
    const TContainerInformation missing = provider.getContainerInformation(5, true);
    EXPECT_EQ(missing.m_Caption, QStringLiteral("container_not_found"));
    EXPECT_FALSE(missing.m_IsNew);
    EXPECT_EQ(missing.m_NumberOfSlots, 0u);

    // 45 objects over 20 slots make 3 pages, and a first visible index of 20 is the start of page
    // 2.
    const auto pContainer = addContainer(1, 20, 20);
    TContainerInformation information = provider.getContainerInformation(1, true);
    EXPECT_EQ(information.m_Caption, QStringLiteral("Brown Bag"));
    EXPECT_TRUE(information.m_IsNew);
    EXPECT_EQ(information.m_NumberOfPages, 3u);
    EXPECT_EQ(information.m_CurrentPage, 2u);
    EXPECT_EQ(information.m_NumberOfFilledSlots, 1u);
    EXPECT_TRUE(information.m_TutorialMarkerIds.isEmpty()) << "no markers: an empty list, not zeros";

    // Indexes 23 and 3 both leave 3 when divided by 20. If markers were placed by that remainder
    // alone, the later 7 would overwrite the 6; the first visible index has to decide which one
    // belongs to this page.
    pContainer->setTutorialMarker(6, 23);
    pContainer->setTutorialMarker(7, 3);
    information = provider.getContainerInformation(1, false);
    ASSERT_EQ(information.m_TutorialMarkerIds.size(), 20);
    EXPECT_EQ(information.m_TutorialMarkerIds.at(3), 6) << "index 23 is page position 3";
    EXPECT_EQ(information.m_TutorialMarkerIds.count(0), 19) << "the marker of another page is not shown";

    addContainer(2, 0, 0);
    pContainers->getContainer(2)->setTutorialMarker(4, 0);
    EXPECT_TRUE(provider.getContainerInformation(2, false).m_TutorialMarkerIds.isEmpty()) << "0 slots";
}

// Fills some slots with objects whose texts come from different sources, then reads the records
// with the timer option on and off.
TEST_F(ContainerRenderProviderTest, InventoryTexts)
{
    const auto pInventory = pContainers->getInventoryContainer();
    const auto anim = appearances::TAnimationInfo{0};
    pInventory->setObject(1, objects.stack("table:light_rune", 1));
    pInventory->setObject(2, objects.stack("table:light_rune", 2));
    pInventory->setObject(
        9, objects.factory()->createExpireObject(idOf("expire"), std::chrono::minutes(5), false, false, anim));
    pInventory->setObject(4, objects.factory()->createWearoutObject(idOf("wearout"), 12, false, anim));
    // The tooltip below lists the rings under the obtain caption, so the factory takes the obtain
    // categories second, the reverse of createManagedContainerTooltip. The 70000 is shown capped,
    // not in full.
    pInventory->setObject(3, objects.factory()->createContainerObject(
                                 idOf("table:backpack"), {}, {EObjectCategory::Rings}, true, 70000, false, anim));
    // The marker id comes first and the slot second: marker 8 sits on the empty slot 6.
    pInventory->setTutorialMarker(8, 6);

    auto inventory = provider.getInventorySlotInformation();
    // Slots 1 to 11 each have a record, filled or not, so the size does not depend on what is
    // worn.
    ASSERT_EQ(inventory.size(), 11u);
    EXPECT_EQ(inventory.begin()->first, 1);
    EXPECT_EQ(inventory.rbegin()->first, 11);
    EXPECT_EQ(inventory[1].m_Text, QString()) << "a stack of 1 shows no count";
    EXPECT_EQ(inventory[2].m_Text, QStringLiteral("2"));
    EXPECT_FALSE(inventory[9].m_Text.isEmpty()) << "the remaining time";
    EXPECT_FALSE(inventory[4].m_Text.isEmpty()) << "the charges";
    EXPECT_EQ(inventory[3].m_Text, QStringLiteral("65k+"));
    EXPECT_EQ(inventory[3].m_ManagedContainerTooltip,
              QStringLiteral("obtain_categories_tooltip_caption") + "market_category_rings");
    EXPECT_EQ(inventory[6].m_TutorialMarkerId, 8);
    // Nothing was put into slot 5: its record is there, unoccupied and without text, but takes a
    // drop.
    EXPECT_FALSE(inventory[5].m_Occupied);
    EXPECT_TRUE(inventory[5].m_AcceptsDrop);
    EXPECT_TRUE(inventory[5].m_Text.isEmpty());

    // This one option governs both the remaining time and the charges; stack counts do not depend
    // on it.
    pOptions->setBoolOption(config::showExpireInInventory, false);
    inventory = provider.getInventorySlotInformation();
    EXPECT_TRUE(inventory[9].m_Text.isEmpty()) << "no timer with the option off";
    EXPECT_TRUE(inventory[4].m_Text.isEmpty()) << "no charges with the option off";
    EXPECT_EQ(inventory[2].m_Text, QStringLiteral("2")) << "a count still shows";
}

} // namespace
} // namespace orvan::container::test
