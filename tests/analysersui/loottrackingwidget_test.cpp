// The loot tracker on its real page: five rows without premium, a drop's
// count at once with the flash and its line after the coalescing timer, the
// line gone after a minute, removing all, and an unchanged threshold.
#include "analyserwidgettest.h"

#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysersui/analysersui.h"
#include "analysersui/loottrackingwidgetcontroller.h"
#include "charactersession.h"
#include "creatures/appearanceinstancefactory.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "instances/outfitappearanceinstance.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "support/generatedappearances.h"
#include "support/visibletexts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

namespace orvan::gamewindow::test {

// Runs the loot tracker's controller and page against a tracking storage that the fixture builds
// and hands to the session inside a new configuration manager. Tests start tracking a type or feed
// kill drops into the storage, then read the outcome from trackedItems(), from the page's items or
// from the context menu. A drop's count arrives at once, while its line follows through the event
// loop and has to be waited for. The LootTrackingDropRows tests build the row objects directly,
// without page or session.
class LootTrackingWidget : public TAnalyserWidgetTest<TLootTrackingWidgetController>
{
protected:
    LootTrackingWidget()
        : TAnalyserWidgetTest(createLootTrackingWidget)
    {
    }
    // The order matters: the storages need the generated set, the configuration manager needs the
    // storages, and the session must hold that manager before the widget receives the session.
    void SetUp() override
    {
        TAnalyserWidgetTest::SetUp();
        const auto& set = orvan::test::TGeneratedAppearances::instance();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a broken appearance set.
        ASSERT_TRUE(set.error().isEmpty());
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(set.manager());
        m_pPrices = std::make_shared<cyclopedia::TItemPriceStorage>(set.manager());
        // Tracking and configuration share the one price storage, so a price has a single source
        // for both.
        m_pTracking = std::make_shared<cyclopedia::TItemTrackingStorage>(m_pFactory, nullptr, m_pPrices);
        testsupport::TCharacterConfigurationParts parts;
        // Carries the session's existing sidebar options into the new manager, which replaces the
        // one the session had.
        parts.sidebarOptions = m_pSession->m_pSidebarOptions;
        parts.itemPrices = m_pPrices;
        parts.itemTracking = m_pTracking;
        m_pSession->characterConfigurationManager =
            testsupport::makeCharacterConfigurationManager(m_Base.path(), parts);
        m_pSession->characterConfigurationManager->loadConfigurationForCharacter(7);
        // QJsonObject iterates in the order of its keys, so m_Types is sorted by the goods' names
        // and not by id. The order is the same on each run.
        const QJsonObject goods = set.manifest().value("trade_types").toObject().value("npc_goods").toObject();
        for (auto it = goods.begin(); it != goods.end(); ++it)
            m_Types.push_back(static_cast<std::uint16_t>(it.value().toInt()));
        m_pWidget->setGameSession(m_pSession);
    }
    // Makes a drop of one object from a "Rat". The two times are the same instant: m_Now is
    // 1700000000000 in milliseconds, next to 1700000000 in seconds. Without a creature argument
    // the drop has no outfit.
    cyclopedia::TDroppedLoot drop(std::uint16_t type, const QUuid& kill,
                                  std::shared_ptr<appearances::TAppearanceInstance> pCreature = nullptr) const
    {
        return cyclopedia::TDroppedLoot(QStringLiteral("Rat"), std::move(pCreature),
                                        m_pFactory->createObject(type, {}, {}), kill, m_Now, 1700000000);
    }
    // Reads the list again on each call, so a wait that uses it sees the current rows. Neither the
    // index nor the cast is checked; the caller must know that the row exists.
    TQmlTrackedItem* row(int index) const { return static_cast<TQmlTrackedItem*>(m_pWidget->trackedItems()[index]); }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pPrices;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pTracking;
    std::vector<std::uint16_t> m_Types;
    ::shared::TMilliseconds m_Now = 1700000000000;
};

TEST_F(LootTrackingWidget, WithoutPremiumOnlyFiveRows)
{
    ASSERT_GE(m_Types.size(), 5u);
    // Starting five types succeeds without premium; five is also the number of rows shown.
    for (std::size_t i = 0; i < 5; ++i)
        ASSERT_TRUE(m_pTracking->startTracking(m_Types[i], false, true));
    EXPECT_EQ(m_pWidget->trackedItems().size(), 5);
    // The newest tracked comes first.
    EXPECT_EQ(row(0)->objectID(), m_Types[4]);
    EXPECT_EQ(row(0)->itemValueString(), "0");

    // A longer list read from the file still shows five rows.
    QJsonArray stored;
    // The stored form is built by hand, because loading is the way this test gets a list longer
    // than the limit.
    for (const std::uint16_t type : m_Types)
        stored.append(QJsonObject{{"objectType", type}, {"recordStartTimestamp", 1}, {"dropCount", 0}});
    // One type is stopped again below, so seven are the least that still leave six, one more than
    // the rows shown.
    ASSERT_GE(stored.size(), 7);
    m_pTracking->fromJson(QJsonObject{{"trackedItems", stored}});
    ASSERT_TRUE(m_pTracking->stopTracking(m_Types.back()));
    // The limit is one of display: the storage keeps the longer list while the widget shows five
    // rows of it.
    EXPECT_GT(m_pTracking->trackedCount(), 5);
    EXPECT_EQ(m_pWidget->trackedItems().size(), 5);
}

TEST_F(LootTrackingWidget, ADropCountsAtOnceAndItsLineFollowsTheTimerAndExpires)
{
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[0], false, true));
    ASSERT_EQ(m_pWidget->trackedItems().size(), 1);
    // The pointer is kept because the spy listens to this very object: the count must change on
    // the existing row.
    TQmlTrackedItem* pRow = row(0);
    QSignalSpy count(pRow, &TQmlTrackedItem::dropCountChanged);
    QSignalSpy rows(m_pWidget.get(), &TLootTrackingWidgetController::trackedItemsChanged);
    m_pTracking->handleKillDrops({drop(m_Types[0], QUuid::createUuid())});
    // No event loop has run since the drop was handled, so the count signal comes from inside
    // handleKillDrops. The line is still missing at this point.
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(pRow->dropCount(), 1);
    EXPECT_TRUE(pRow->lootDrops().isEmpty());
    // The line follows with the storage's coalescing timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row(0)->lootDrops().isEmpty(); }));
    ASSERT_EQ(row(0)->lootDrops().size(), 1);
    EXPECT_EQ(row(0)->lootDrops()[0]->property("monsterName").toString(), "Rat");
    // The refresh that brings the line must not add the drop a second time.
    EXPECT_EQ(row(0)->dropCount(), 1);
    // A minute later the line is gone.
    m_pTracking->update(m_Now + 60001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(0)->lootDrops().isEmpty(); }));
}

// The drop line draws the creature that dropped it, in its colours.
TEST_F(LootTrackingWidget, ADropLineShowsTheCreaturesOutfit)
{
    const auto outfitType = static_cast<std::uint16_t>(
        orvan::test::TGeneratedAppearances::instance().role(QStringLiteral("table:citizen")).second);
    // Four different colours and two unequal add-on flags, so that a mix-up of two parts shows in
    // the checks below.
    const appearances::TOutfitConfiguration look{10, 20, 30, 40, true, false};
    const auto pCreature = m_pFactory->createOutfit(outfitType, creatures::ECreatureLookDirection::SOUTH, look, {0});
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[0], false, true));
    m_pTracking->handleKillDrops({drop(m_Types[0], QUuid::createUuid(), pCreature)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row(0)->lootDrops().isEmpty(); }));
    // The cast gives the typed getters; the page reads the same object through its properties.
    const auto* pDrop = static_cast<const TQmlDroppedLoot*>(row(0)->lootDrops()[0]);
    EXPECT_EQ(pDrop->creatureOutfitId(), outfitType);
    EXPECT_EQ(pDrop->creatureHeadColor(), shared::colorFromPaletteIndex(10));
    EXPECT_EQ(pDrop->creatureTorsoColor(), shared::colorFromPaletteIndex(20));
    EXPECT_EQ(pDrop->creatureLegsColor(), shared::colorFromPaletteIndex(30));
    EXPECT_EQ(pDrop->creatureDetailColor(), shared::colorFromPaletteIndex(40));
    EXPECT_TRUE(pDrop->creatureFirstAddOn());
    EXPECT_FALSE(pDrop->creatureSecondAddOn());

    // The page's line draws that outfit.
    QQuickItem* pRenderer = nullptr;
    // The page creates the line's items after the controller has the drop, so the item is searched
    // again on each try and kept in pRenderer once found.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pRenderer = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("lootTrackerDropCreature"));
        return pRenderer != nullptr;
    }));
    // Reads a list property of a QML item by its name, without the C++ type of its elements. A
    // wrong name would give a count of 0.
    const QQmlListReference instances(pRenderer, "appearanceInstances");
    ASSERT_EQ(instances.count(), 1);
    EXPECT_EQ(instances.at(0)->property("typeid").toInt(), outfitType);
    EXPECT_EQ(instances.at(0)->property("headColor").value<QColor>(), shared::colorFromPaletteIndex(10));
    EXPECT_EQ(instances.at(0)->property("legsColor").value<QColor>(), shared::colorFromPaletteIndex(30));
    EXPECT_TRUE(instances.at(0)->property("firstAddOn").toBool());
    // The line hangs off its object by the branch picture.
    QQuickItem* pBranch = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("lootTrackerDropBranch"));
    ASSERT_NE(pBranch, nullptr);
    EXPECT_EQ(pBranch->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/hierarchy-branch.png")));
}

// The "track new item" button stays whole inside the widget however many
// items and drop lines the list holds: the list scrolls, the button does not.
TEST_F(LootTrackingWidget, TheTrackNewButtonStaysInsideTheWidgetBelowAListedItem)
{
    // Tests whether an item can be seen in full, by mapping its rectangle into its ancestors one
    // after another. An ancestor that does not clip cuts nothing off and is skipped; one clipping
    // ancestor that does not contain the rectangle is enough for false.
    const auto wholeInsideEveryClip = [](QQuickItem* pItem) {
        const QRectF own(0, 0, pItem->width(), pItem->height());
        for (QQuickItem* pAncestor = pItem->parentItem(); pAncestor; pAncestor = pAncestor->parentItem())
            if (pAncestor->clip() &&
                !QRectF(0, 0, pAncestor->width(), pAncestor->height()).contains(pItem->mapRectToItem(pAncestor, own)))
                return false;
        return true;
    };
    QQuickItem* pButton = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("lootTrackerTrackNew"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(wholeInsideEveryClip(pButton));
    // The button gets at least the width its content asks for, so its label is not squeezed.
    EXPECT_LE(pButton->implicitWidth(), pButton->width());
    for (std::size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(m_pTracking->startTracking(m_Types[i], false, true));
    // Two kills with one drop each, so two different rows grow by a line and the list needs more
    // height.
    m_pTracking->handleKillDrops({drop(m_Types[0], QUuid::createUuid()), drop(m_Types[1], QUuid::createUuid())});
    // The newest type comes first, so m_Types[1] is in row 1, and its line ends the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row(0)->lootDrops().isEmpty() || !row(1)->lootDrops().isEmpty(); }));
    // Lets the page lay out the new lines before the button is measured.
    QCoreApplication::processEvents();
    // Looked up anew instead of relying on the item found before the list was filled.
    pButton = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("lootTrackerTrackNew"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->isVisible());
    EXPECT_TRUE(wholeInsideEveryClip(pButton));
    EXPECT_TRUE(noQmlWarnings());
}

// Opened empty, at the height it opens with, the widget shows the first row
// that comes whole: its name and, below it, its drops.
TEST_F(LootTrackingWidget, AtItsOpeningHeightARowShowsWhole)
{
    QQuickItem* pWidget = m_pWidget->widgetQuickItem();
    // The function belongs to the QML page, so it is called by name; invokeMethod returns false if
    // it does not exist. It has to run while the list is empty, since that height is the one under
    // test.
    ASSERT_TRUE(QMetaObject::invokeMethod(pWidget, "applyInitialContentHeight"));
    const int openingHeight = pWidget->property("widgetHeight").toInt();
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[0], false, true));
    ASSERT_EQ(m_pWidget->trackedItems().size(), 1);
    // Built from the same translation id as the page's text, with a count of 0, as nothing has
    // dropped yet.
    const QString dropsText = qtTrId("loottracker_drops").arg(0);
    QQuickItem* pDrops = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // An item may exist before it has a size, so the wait also asks for a height above 0; the
        // geometry below would otherwise mean nothing.
        pDrops = orvan::testsupport::visibleItemShowing(pWidget, dropsText);
        return pDrops != nullptr && pDrops->height() > 0;
    }));
    // The scrolling list that holds the row.
    QQuickItem* pList = pDrops->parentItem();
    // The class is matched by name, and inherits() accepts derived classes too, so a list view
    // counts as a flickable.
    while (pList != nullptr && !pList->inherits("QQuickFlickable"))
        pList = pList->parentItem();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pWidget->property("widgetHeight").toInt(), openingHeight) << "a new row does not resize the widget";
    // Mapped into the list itself and not into its scrolled content, so the position includes the
    // scroll offset. A top of at least 0 and a bottom within the list's height mean that the text
    // is visible in full.
    const QRectF drops = pDrops->mapRectToItem(pList, QRectF(0, 0, pDrops->width(), pDrops->height()));
    EXPECT_GE(drops.top(), 0);
    EXPECT_LE(drops.bottom(), pList->height()) << "the list shows " << pList->height() << " of the row";
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(LootTrackingWidget, RemoveAllEmptiesTheListAndTheLines)
{
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[0], false, true));
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[1], false, true));
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[2], false, true));
    // A right click on a row offers the menu of that row's type; its first
    // entry stops that type alone.
    ASSERT_EQ(m_pWidget->trackedItems().size(), 3);
    // High enough to show every row.
    m_pWidget->widgetQuickItem()->setProperty("widgetHeight", 400);
    // Read before the menu is used, because stopping the type takes its row out of the list.
    const auto clickedType = static_cast<std::uint16_t>(row(1)->objectID());
    QQuickItem* pName = nullptr;
    // Row 1's name is looked for until it has a height, since the click needs an item that is laid
    // out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pName = orvan::testsupport::visibleItemShowing(m_pWidget->widgetQuickItem(), row(1)->itemName());
        return pName != nullptr && pName->height() > 0;
    }));
    clickItem(pName, Qt::RightButton);
    ASSERT_EQ(globalContextMenu()->entries().size(), 2);
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[0])->triggered();
    EXPECT_FALSE(m_pTracking->isTracked(clickedType));
    // One of the three types was clicked; the other two must still be tracked.
    for (const std::uint16_t type : {m_Types[0], m_Types[1], m_Types[2]})
        if (type != clickedType)
            EXPECT_TRUE(m_pTracking->isTracked(type)) << type;
    // m_Types[0] is the oldest and stands in the last row, so it is not the type stopped above.
    m_pWidget->requestContextMenu(m_Types[0]);
    const QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 2);
    // The second entry clears the whole list whatever type the menu was opened for: two types are
    // left here, and both go.
    emit static_cast<TContextMenuEntryItem*>(entries[1])->triggered();
    EXPECT_TRUE(m_pWidget->trackedItems().isEmpty());
    EXPECT_EQ(m_pTracking->trackedCount(), 0);
}

TEST_F(LootTrackingWidget, AnUnchangedThresholdTriggersNoSave)
{
    // Listens to the manager that SetUp put into the session, so the spy counts the change notices
    // of this test's own configuration.
    QSignalSpy changed(m_pSession->characterConfigurationManager.get(),
                       &config::TCharacterConfigurationManager::configurationChangedFromUserInput);
    // The threshold is 0 already, so entering 0 must give no notice. The 1000 below gives exactly
    // one.
    m_pWidget->onAutoTrackLootValueChanged("0");
    EXPECT_EQ(changed.count(), 0);
    m_pWidget->onAutoTrackLootValueChanged("1000");
    EXPECT_EQ(m_pTracking->autoTrackAboveValue(), 1000u);
    EXPECT_EQ(changed.count(), 1);
    // Text that is not a number keeps the 1000 and does not reset the threshold to 0.
    m_pWidget->onAutoTrackLootValueChanged("abc");
    EXPECT_EQ(m_pTracking->autoTrackAboveValue(), 1000u);
}

// Drops of a burst share second and count; the rows still show each drop's
// own, also where a run of equal ones ends and when a value comes back.
TEST(LootTrackingDropRows, EachRowShowsItsOwnTimeAndCount)
{
    struct TCase
    {
        std::uint32_t second;
        std::uint32_t count;
    };
    // Each step varies something else: the count alone, then the second alone, then both back to
    // the first pair, then an exact repeat. A text carried over from the row before would be wrong
    // in at least one of them.
    const TCase cases[] = {{1700000000, 1}, {1700000000, 1234}, {1700003661, 1234}, {1700000000, 1}, {1700000000, 1}};
    std::vector<cyclopedia::TDroppedLoot> drops;
    for (const TCase& c : cases) {
        // Only the name, time and count are set; the drop has no creature and no object.
        cyclopedia::TDroppedLoot drop;
        drop.creatureName = QStringLiteral("Rat");
        drop.dropTime = c.second;
        drop.count = c.count;
        drops.push_back(drop);
    }
    TQmlTrackedItem row(1, QStringLiteral("watched"), 0, 0);
    row.setLootDrops(drops);
    ASSERT_EQ(row.lootDrops().size(), static_cast<int>(drops.size()));
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // The reference is a row made from this drop alone, which has no neighbour to take a text
        // from.
        const TQmlDroppedLoot single(drops[i]);
        const auto* pRow = static_cast<const TQmlDroppedLoot*>(row.lootDrops()[static_cast<int>(i)]);
        EXPECT_EQ(pRow->dropTimestamp(), single.dropTimestamp()) << i;
        EXPECT_EQ(pRow->dropCountString(), single.dropCountString()) << i;
    }
    const auto* pSecond = static_cast<const TQmlDroppedLoot*>(row.lootDrops()[1]);
    const auto* pThird = static_cast<const TQmlDroppedLoot*>(row.lootDrops()[2]);
    EXPECT_EQ(pSecond->dropCountString(), "1,234");
    // The two drops lie 3661 seconds apart, one hour, one minute and one second, so they differ in
    // each part of the time of day.
    EXPECT_NE(pSecond->dropTimestamp(), pThird->dropTimestamp());
}

// A creature without an outfit instance, or one that has no colours (an
// outfit of one layer), reads as its type alone: black, without add-ons.
TEST(LootTrackingDropRows, ACreatureWithoutColoursReadsBlack)
{
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    ASSERT_TRUE(set.error().isEmpty());
    appearances::TAppearanceInstanceFactory factory(set.manager());
    const auto mount = static_cast<std::uint16_t>(set.role(QStringLiteral("mount")).second);
    // Colours and add-ons are set on purpose: black and false must come from the outfit having
    // none, not from an empty configuration.
    const appearances::TOutfitConfiguration look{10, 20, 30, 40, true, true};
    // The first element spells out the tuple type, from which the braced second one gets its own.
    // Without a creature the type reads 0; the one-layer outfit keeps its id.
    for (const auto& [what, pCreature, type] :
         {std::tuple<const char*, std::shared_ptr<appearances::TAppearanceInstance>, uint>{"none", nullptr, 0},
          {"one layer", factory.createOutfit(mount, creatures::ECreatureLookDirection::SOUTH, look, {0}), mount}}) {
        cyclopedia::TDroppedLoot drop;
        drop.creatureOutfitInstance = pCreature;
        const TQmlDroppedLoot row(drop);
        EXPECT_EQ(row.creatureOutfitId(), type) << what;
        for (const QColor& color :
             {row.creatureHeadColor(), row.creatureTorsoColor(), row.creatureLegsColor(), row.creatureDetailColor()})
            EXPECT_EQ(color, QColor(Qt::black)) << what;
        EXPECT_FALSE(row.creatureFirstAddOn()) << what;
        EXPECT_FALSE(row.creatureSecondAddOn()) << what;
    }
}

// Read from the storage, a row lists its own type's recent drops, newest
// first, as the storage's own list of them has them.
TEST_F(LootTrackingWidget, ARowReadsItsOwnDropsFromTheStorageNewestFirst)
{
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[0], false, true));
    ASSERT_TRUE(m_pTracking->startTracking(m_Types[1], false, true));
    // Each of the three kills drops one object of both types under the same kill id, so a row that
    // did not filter by type would list six drops.
    for (int kill = 0; kill < 3; ++kill) {
        auto first = drop(m_Types[0], QUuid::createUuid());
        // The names Rat 0 to Rat 2 tell the drops apart. Their times are equal, as drop() uses the
        // fixed m_Now, so the order has to come from the order of arrival.
        first.creatureName = QStringLiteral("Rat %1").arg(kill);
        m_pTracking->handleKillDrops({first, drop(m_Types[1], first.killId)});
    }
    TQmlTrackedItem row(m_Types[0], QStringLiteral("watched"), 0, 0);
    // This overload reads from the storage directly, so the row is filled at once, without the
    // wait that the widget's rows need.
    row.setLootDrops(*m_pTracking);
    const std::vector<cyclopedia::TDroppedLoot> expected = m_pTracking->dropsOfItem(m_Types[0]);
    ASSERT_EQ(row.lootDrops().size(), 3);
    ASSERT_EQ(expected.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row.lootDrops()[i]->property("monsterName").toString(), expected[std::size_t(i)].creatureName);
    // The loop shows just that row and storage agree. This line settles the direction: the last
    // kill comes first.
    EXPECT_EQ(row.lootDrops()[0]->property("monsterName").toString(), "Rat 2");
}

} // namespace orvan::gamewindow::test
