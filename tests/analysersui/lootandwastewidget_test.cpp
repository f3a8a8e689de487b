// The loot and waste analysers on their real page: without a session, the
// object list refreshed once per pass of the event loop, counts above 255,
// the gauge target entry and the premium rule of the menu.
#include "analyserwidgettest.h"

#include "analysers/gainwastestorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/objectnames.h"
#include "analysersui/analysersui.h"
#include "analysersui/lootandwastewidgetcontroller.h"
#include "charactersession.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVector2D>

#include <functional>
#include <memory>

namespace orvan::gamewindow::test {

// Drives a loot widget on its QML page against the gain and waste storage of a character session,
// and builds a second widget with the side flag true where the waste side is tested. Tests put
// items, flags and targets into the storage, then read them back through the controller, the row
// model, the page's items or the global context menu. Rows follow the storage through the event
// loop, so a test waits with qWaitFor before it reads them. The fixture leaves the widget without
// a session; tests that need data attach m_pSession themselves.
class LootAndWasteWidget : public TAnalyserWidgetTest<TLootAndWasteWidgetController>
{
protected:
    // The lambda binds the side flag to false, which makes m_pWidget the loot side. A test of the
    // waste side has to create its own widget with true.
    LootAndWasteWidget()
        : TAnalyserWidgetTest(
              [](QQuickItem* pItem, QQmlEngine* pEngine) { return createLootAndWasteWidget(false, pItem, pEngine); })
    {
    }
    // Goes through m_pSession and not through the widget, so a test can fill the storage before
    // the widget has been given the session.
    std::shared_ptr<cyclopedia::TGainWasteStorage> storage() const
    {
        return m_pSession->characterConfigurationManager->gainWasteStorage();
    }
    void loot(std::uint16_t id, int times = 1) const
    {
        // A count is built from single additions, each with a newly created object:
        // loot(firstGood, 3) makes three calls, not one call with a count of 3.
        for (int i = 0; i < times; ++i)
            storage()->addLootedItem(cyclopedia::TGainWasteItem(m_pFactory->createObject(id, {}, {}), "thing"));
    }

    // Works on the shared generated appearance set, so the ids passed to createObject have to
    // exist in that set.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(
            orvan::test::TGeneratedAppearances::instance().manager());
    // Two NPC goods of the generated set, at their fixed ids.
    static constexpr std::uint16_t firstGood = 40020;
    static constexpr std::uint16_t secondGood = 40021;
};

TEST_F(LootAndWasteWidget, WithoutSessionShowsNothing)
{
    EXPECT_EQ(m_pWidget->gainWasteValueString(), "0");
    EXPECT_EQ(m_pWidget->gainWastePerHour(), 0.0);
    EXPECT_EQ(m_pWidget->displayedItems().rowCount(), 0);
    EXPECT_FALSE(m_pWidget->isGaugeVisible());
    EXPECT_FALSE(m_pWidget->isGraphVisible());
    EXPECT_FALSE(m_pWidget->isGaugeMirrored());
    // The waste widget gets no session either, so mirroring and prefix must follow from the side
    // flag alone.
    auto pWaste = createLootAndWasteWidget(true, root(), m_pEngine.get());
    EXPECT_TRUE(pWaste->isGaugeMirrored());
    EXPECT_EQ(pWaste->translationPrefix(), "waste_");
}

// The graph's axes are labelled, the gold axis by the widget's own prefix.
TEST_F(LootAndWasteWidget, TheGraphsAxesAreLabelledPerWidget)
{
    QQuickItem* pGraph = itemNamed(m_pWidget->widgetQuickItem(), "gainWasteGraph");
    ASSERT_NE(pGraph, nullptr);
    EXPECT_TRUE(showsText(pGraph, QStringLiteral("graphXLabel"), "text", QStringLiteral("minutes")));
    EXPECT_TRUE(showsText(pGraph, QStringLiteral("graphYLabel"), "text", QStringLiteral("loot_graph_y")));
    auto pWaste = createLootAndWasteWidget(true, root(), m_pEngine.get());
    // Both pages hold an item named gainWasteGraph. The search below therefore starts at the waste
    // widget's own item; started at the root it could find the loot graph.
    pWaste->widgetQuickItem()->setParentItem(root());
    EXPECT_TRUE(showsText(itemNamed(pWaste->widgetQuickItem(), "gainWasteGraph"), QStringLiteral("graphYLabel"), "text",
                          QStringLiteral("waste_graph_y")));
}

// The header shows the icon of its side, and the picture exists.
TEST_F(LootAndWasteWidget, TheHeaderShowsTheIconOfItsSide)
{
    const auto headerIcon = [](QQuickItem* pItem, const QString& fileName) -> QQuickItem* {
        // A std::function, because the lambda has to call itself for the children. The captures by
        // reference hold since the search ends before headerIcon returns.
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* pCandidate) -> QQuickItem* {
            // An item without a source property yields an empty URL, which does not end with the
            // file name and is passed over. Comparing the end leaves scheme and folder open.
            if (pCandidate->property("source").toUrl().toString().endsWith(fileName))
                return pCandidate;
            // Depth first over the visual children, so the first match in drawing-tree order is
            // returned.
            for (QQuickItem* pChild : pCandidate->childItems())
                if (QQuickItem* pFound = find(pChild))
                    return pFound;
            return nullptr;
        };
        return find(pItem);
    };
    // QQuickImage::Ready
    constexpr int ready = 1;
    QQuickItem* pLoot = headerIcon(m_pWidget->widgetQuickItem(), QStringLiteral("/icon-lootanalyser-widget.png"));
    ASSERT_NE(pLoot, nullptr);
    // An image whose file is missing ends in the error status and does not become ready, so the
    // wait fails after its timeout. That is what proves the picture exists.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pLoot->property("status").toInt() == ready; }));
    EXPECT_TRUE(pLoot->isVisible());

    auto pWaste = createLootAndWasteWidget(true, root(), m_pEngine.get());
    pWaste->widgetQuickItem()->setParentItem(root());
    QQuickItem* pWasteIcon = headerIcon(pWaste->widgetQuickItem(), QStringLiteral("/icon-wasteanalyser-widget.png"));
    ASSERT_NE(pWasteIcon, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pWasteIcon->property("status").toInt() == ready; }));
}

// The total stands beside the gold coin, and the gauge words its value and
// target as the rows above it do.
TEST_F(LootAndWasteWidget, TheTotalShowsTheCoinAndTheGaugeItsTexts)
{
    QQuickItem* pTotal = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("gainWasteValueString"));
    ASSERT_NE(pTotal, nullptr);
    // The coin is a neighbour of the text and not its child, hence the search from the parent. The
    // same search in the per-hour row must find none.
    EXPECT_TRUE(showsGoldCoin(pTotal->parentItem()));
    QQuickItem* pPerHour = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("gainWastePerHourString"));
    ASSERT_NE(pPerHour, nullptr);
    EXPECT_FALSE(showsGoldCoin(pPerHour->parentItem()));

    m_pWidget->setGameSession(m_pSession);
    // The gauge needs both its stored flag and premium status to show. The session has to be
    // attached before the target is entered, since the widget writes it to the session's storage.
    storage()->setGainGaugeVisible(true);
    m_pWidget->onGaugeTargetValueChanged("2500000");
    auto pPremium =
        std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    QQuickItem* pGauge = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("gainWasteGauge"));
    ASSERT_NE(pGauge, nullptr);
    // The page follows the controller through bindings, so visibility is waited for before the
    // text is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pGauge->isVisible(); }));
    QQuickItem* pText = itemNamed(pGauge, QStringLiteral("gaugeText"));
    ASSERT_NE(pText, nullptr);
    // Nothing was looted, so the value is 0, and 2500000 appears grouped as 2,500,000. On a
    // timeout the message prints the text that stood there instead.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pText->property("text").toString() == QStringLiteral("0 / 2,500,000"); }))
        << pText->property("text").toString().toStdString();
}

TEST_F(LootAndWasteWidget, ObjectsRefreshOncePerEventLoopPass)
{
    m_pWidget->setGameSession(m_pSession);
    // The spy is created before the first item, so an insertion made directly inside addLootedItem
    // would be counted as well.
    QSignalSpy inserted(&m_pWidget->displayedItems(), &QAbstractItemModel::rowsInserted);
    loot(secondGood);
    loot(firstGood);
    loot(secondGood);
    // Three additions have run without a return to the event loop, so no row may exist yet.
    EXPECT_EQ(inserted.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inserted.count() > 0; }));
    // Another pass gives a superfluous second refresh the chance to run. Without it the count of 1
    // below could be read too early.
    QCoreApplication::processEvents();
    // Three items of two types arrive as one inserted range: one signal, two rows.
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(m_pWidget->displayedItems().rowCount(), 2);
    // firstGood stands in row 0 although it was looted second and just once, so the rows follow
    // neither the order of looting nor a falling count.
    EXPECT_EQ(m_pWidget->displayedItems().rows()[0].appearanceId, firstGood);

    // A count of 300 shows 300 but draws as a stack of 255.
    loot(secondGood, 298);
    // Two were looted above, and 298 more make 300. The row exists already, so the wait looks at
    // its count and not at another insertion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->displayedItems().rows()[1].itemCount == 300; }));
    const QModelIndex row = m_pWidget->displayedItems().index(1);
    // The cap belongs to the role, not to the row: rows()[1].itemCount holds 300 while the role
    // gives 255.
    EXPECT_EQ(row.data(TQmlGainWasteModel::ItemCountRole).toUInt(), 255U);
    EXPECT_TRUE(row.data(TQmlGainWasteModel::ItemCountStringRole).toString().startsWith("300"));
}

// Each role number of a row: its name for QML and its value, the amounts
// grouped, the whole count's value multiplied out, the drawn count at most
// 255.
TEST(GainWasteModel, EachRoleNumberHasItsNameAndValue)
{
    TQmlGainWasteModel model;
    // One merged row is enough, without page or session: 300 pieces at 4567 give 4567 * 300 =
    // 1,370,100, and a count of 300 lies above the cap of 255.
    model.merge({{0x1234, QStringLiteral("Gold Nugget"), 300, 4567, 7, 2}});
    const QModelIndex row = model.index(0);
    const struct
    {
        // The numbers are written out instead of taken from the enum, so a shifted enum fails
        // here. They start at 257, which is Qt::UserRole + 1.
        int role;
        const char* name;
        QVariant value;
    } rows[] = {
        {257, "itemName", QStringLiteral("Gold Nugget")},
        {258, "itemValueString", QStringLiteral("4,567")},
        {259, "itemValueForCountString", QStringLiteral("1,370,100")},
        {260, "itemCountString", QString()},
        {261, "appearanceId", 0x1234U},
        {262, "itemCount", 255U},
        {263, "itemLiquidType", 7U},
        {264, "itemHookDirection", 2},
    };
    const QHash<int, QByteArray> names = model.roleNames();
    // Comparing the sizes catches a role that was added to the model without a line in the table.
    EXPECT_EQ(names.size(), int(std::size(rows)));
    // Values are compared as text, so it does not matter whether a role returns its number signed
    // or unsigned.
    for (const auto& r : rows) {
        EXPECT_EQ(names.value(r.role), QByteArray(r.name)) << r.role;
        // The count string holds the count in more than one length, so its beginning is compared
        // and the table's empty value is not used.
        if (r.role == 260)
            EXPECT_TRUE(row.data(r.role).toString().startsWith(QStringLiteral("300"))) << "the multi-length count";
        else
            EXPECT_EQ(row.data(r.role).toString(), r.value.toString()) << r.role;
    }
}

// The menu's reset empties the widget's own side only; the graph's points
// run from -60 to -1.
TEST_F(LootAndWasteWidget, TheResetIsOfItsOwnSideAndTheGraphRunsToTheLastMinute)
{
    m_pWidget->setGameSession(m_pSession);
    m_pWidget->setPremiumTimeStorage(
        std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000)));
    // Gives firstGood a unit price of 1000, so the three pieces looted next are worth 3,000 and
    // the graph gets a value above zero.
    m_pSession->characterConfigurationManager->itemPriceStorage()->setMarketPrices({{firstGood, 1000}});
    loot(firstGood, 3);
    // The wasted item goes into the same storage but must not become a row here: the loot widget
    // stays at one row.
    storage()->addWastedItem(cyclopedia::TGainWasteItem(m_pFactory->createObject(secondGood, {}, {}), "rope"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->displayedItems().rowCount() == 1; }));
    // The row shows the unit value and the value of the whole count.
    const QModelIndex row = m_pWidget->displayedItems().index(0);
    EXPECT_EQ(row.data(TQmlGainWasteModel::ItemValueStringRole).toString(), QStringLiteral("1,000"));
    EXPECT_EQ(row.data(TQmlGainWasteModel::ItemValueForCountStringRole).toString(), QStringLiteral("3,000"));
    const QVariantList points = m_pWidget->gainWasteHistory();
    // Sixty points with x from -60 to -1 give one point a minute, and none at 0.
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points.front().value<QVector2D>().x(), -60.0F);
    EXPECT_EQ(points.back().value<QVector2D>().x(), -1.0F);
    // The loot was added just now, so its value has to show in the newest point, the last of the
    // list.
    EXPECT_GT(points.back().value<QVector2D>().y(), 0.0F);

    m_pWidget->requestConfigurationContextMenu();
    // Emitting the entry's signal stands for a click. Entry 0 is the reset, and its effect on the
    // storage is checked without a wait.
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[0])->triggered();
    EXPECT_TRUE(storage()->lootedItems().empty());
    EXPECT_EQ(storage()->recentItems(cyclopedia::EGainWasteSide::Wasted).size(), 1U);
}

// A name learned after the object was looted reaches its row, with the
// name's role only.
TEST_F(LootAndWasteWidget, ALearnedNameReachesItsRow)
{
    // Answers with whatever the name field holds at the time of the call, so the test can teach
    // the name after the storage has the object. Other types stay nameless.
    class TLearnedNames : public cyclopedia::IObjectNames
    {
    public:
        QString objectName(const appearances::TObjectAppearanceInstanceTypeID& identifier) const override
        {
            return identifier.m_TypeID == secondGood ? name : QString();
        }
        // Learning does nothing here; a name can come from the test's own assignment alone.
        void learnObjectName(const appearances::TObjectAppearanceInstanceTypeID&, const QString&) override {}
        QString name;
    };
    const auto pNames = std::make_shared<TLearnedNames>();
    storage()->setObjectNames(pNames);
    m_pWidget->setGameSession(m_pSession);
    // The item is looted with an empty name, which leaves the names object as the source of the
    // later "rope".
    storage()->addLootedItem(cyclopedia::TGainWasteItem(m_pFactory->createObject(secondGood, {}, {}), {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->displayedItems().rowCount() == 1; }));
    // Created once the row exists, so the spy sees changes made after the insertion.
    QSignalSpy changed(&m_pWidget->displayedItems(), &QAbstractItemModel::dataChanged);
    pNames->name = QStringLiteral("rope");
    // Assigning the field notifies nobody. This call makes the storage ask for the names again.
    storage()->onObjectInfosChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }));
    // Argument 2 of dataChanged is the list of changed roles. A refresh that reported the whole
    // row would fail this comparison.
    EXPECT_EQ(changed.last().at(2).value<QVector<int>>(), QVector<int>{TQmlGainWasteModel::ItemNameRole});
    EXPECT_EQ(m_pWidget->displayedItems().rows()[0].itemName, "rope");
}

TEST_F(LootAndWasteWidget, GaugeTargetAndPremiumRule)
{
    m_pWidget->setGameSession(m_pSession);
    // Text that is not a number leaves the target at 0.
    m_pWidget->onGaugeTargetValueChanged("abc");
    EXPECT_EQ(storage()->gainGaugeTarget(), 0.0);
    m_pWidget->onGaugeTargetValueChanged("2500000");
    EXPECT_EQ(storage()->gainGaugeTarget(), 2500000.0);

    auto pPremium =
        std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    m_pWidget->setPremiumTimeStorage(pPremium);
    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    m_pWidget->requestConfigurationContextMenu();
    QList<QObject*> entries = globalContextMenu()->entries();
    // Reset, separator, the two show entries: no target entry.
    ASSERT_EQ(entries.size(), 4);
    // Without premium the entry is unchecked although the stored flag is true, as the lines below
    // show: it displays what is visible, not what is stored.
    auto* pShowGauge = static_cast<TContextMenuEntryItem*>(entries[2]);
    EXPECT_FALSE(pShowGauge->checked());
    EXPECT_FALSE(pShowGauge->shortcutString().isEmpty());
    // Without premium the toggle publishes a game action and leaves the stored flag alone, so the
    // gauge can appear as soon as premium begins.
    emit pShowGauge->toggled(false);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_TRUE(storage()->gainGaugeVisible());
    EXPECT_FALSE(m_pWidget->isGaugeVisible());

    pPremium->setPremiumTime(true, 0);
    // The change of premium status reaches the widget through the storage it holds; no setter is
    // called again.
    EXPECT_TRUE(m_pWidget->isGaugeVisible());
    m_pWidget->requestConfigurationContextMenu();
    entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 5);
    // With premium the target entry joins the menu, which moves the gauge entry from index 2 to 3.
    // Its toggle now writes the flag, and the action count stays at 1.
    emit static_cast<TContextMenuEntryItem*>(entries[3])->toggled(false);
    EXPECT_FALSE(storage()->gainGaugeVisible());
    EXPECT_EQ(actions.count(), 1);
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The gauge's and the graph's own menus of both sides, without premium
// status: each entry switches only its side's flag, and the gauge target
// entry opens the dialog at the side's whole target and sets it.
TEST_F(LootAndWasteWidget, TheGaugeAndGraphMenusSwitchTheirOwnSide)
{
    auto pWaste = createLootAndWasteWidget(true, root(), m_pEngine.get());
    pWaste->widgetQuickItem()->setParentItem(root());
    using TStorage = cyclopedia::TGainWasteStorage;
    // Pointers to the storage's getters let one loop body serve both sides. otherTarget reads the
    // opposite side, to prove that it stays untouched.
    struct TCase
    {
        TLootAndWasteWidgetController* pWidget;
        const char* prefix;
        bool (TStorage::*gauge)() const;
        bool (TStorage::*graph)() const;
        double (TStorage::*target)() const;
        double (TStorage::*otherTarget)() const;
        const char* initial;
    };
    // The order is tied to flags(): index 0 is loot and index 1 is waste, because the loop
    // computes flag positions from it.
    const TCase cases[] = {
        {m_pWidget.get(), "loot", &TStorage::gainGaugeVisible, &TStorage::gainGraphVisible, &TStorage::gainGaugeTarget,
         &TStorage::wasteGaugeTarget, "4321"},
        {pWaste.get(), "waste", &TStorage::wasteGaugeVisible, &TStorage::wasteGraphVisible, &TStorage::wasteGaugeTarget,
         &TStorage::gainGaugeTarget, "99"},
    };
    // Two flags a side, gauge before graph, so a side's gauge is at 2 * side and its graph at 2 *
    // side + 1. For waste these are 2 and 3.
    const auto flags = [&] {
        return std::vector<bool>{storage()->gainGaugeVisible(), storage()->gainGraphVisible(),
                                 storage()->wasteGaugeVisible(), storage()->wasteGraphVisible()};
    };
    // The fraction is deliberate: the dialog must open with 4321, the whole part, where rounding
    // would give 4322.
    storage()->setGainGaugeTarget(4321.7);
    storage()->setWasteGaugeTarget(99);
    for (std::size_t side = 0; side < std::size(cases); ++side) {
        const TCase& c = cases[side];
        const QString prefix = QString::fromLatin1(c.prefix);
        // Removes the entries left by the previous side; otherwise the check for an empty menu
        // would see those.
        globalContextMenu()->clearEntries();
        c.pWidget->requestGaugeContextMenu();
        c.pWidget->requestGraphContextMenu();
        EXPECT_TRUE(globalContextMenu()->entries().isEmpty()) << c.prefix << ": no menus without a session";
        c.pWidget->setGameSession(m_pSession);

        // The second pass opens the menus with the flags that the first switched off, so the check
        // mark is compared in both states.
        for (const bool on : {false, true}) {
            c.pWidget->requestGaugeContextMenu();
            QList<QObject*> entries = globalContextMenu()->entries();
            ASSERT_EQ(entries.size(), 2) << c.prefix;
            EXPECT_EQ(static_cast<TContextMenuEntryItem*>(entries[0])->text(),
                      qtTrId(qPrintable(prefix + "_set_gauge_target")));
            auto* pGauge = static_cast<TContextMenuEntryItem*>(entries[1]);
            EXPECT_EQ(pGauge->text(), qtTrId(qPrintable(prefix + "_show_gauge")));
            // The outer parentheses are needed because a call binds tighter than the member
            // pointer operator. The storage is dereferenced first, as std::shared_ptr has no ->*
            // operator.
            EXPECT_EQ(pGauge->checked(), ((*storage()).*c.gauge)()) << c.prefix;
            // Taken before the toggle and altered in one place, so a change to one of the other
            // three flags fails the comparison.
            std::vector<bool> expected = flags();
            expected[2 * side] = on;
            emit pGauge->toggled(on);
            EXPECT_EQ(flags(), expected) << c.prefix << " gauge " << on;

            c.pWidget->requestGraphContextMenu();
            entries = globalContextMenu()->entries();
            ASSERT_EQ(entries.size(), 1) << c.prefix;
            auto* pGraph = static_cast<TContextMenuEntryItem*>(entries[0]);
            EXPECT_EQ(pGraph->text(), qtTrId(qPrintable(prefix + "_show_graph")));
            EXPECT_EQ(pGraph->checked(), ((*storage()).*c.graph)()) << c.prefix;
            expected[2 * side + 1] = on;
            emit pGraph->toggled(on);
            EXPECT_EQ(flags(), expected) << c.prefix << " graph " << on;
        }

        c.pWidget->requestGaugeContextMenu();
        emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[0])->triggered();
        // Read before the dialog is confirmed. For loot this is 99; for waste it is the 5000 that
        // the first round entered.
        const double other = ((*storage()).*c.otherTarget)();
        ASSERT_TRUE(enterInOpenDialog(QString::fromLatin1(c.initial), QStringLiteral("5000"))) << c.prefix;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ((*storage()).*c.target)() == 5000.0; })) << c.prefix;
        EXPECT_EQ(((*storage()).*c.otherTarget)(), other) << c.prefix;
        // The old text field must be gone before the next side opens its dialog, or that round
        // could type into the wrong one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !findItem(root(), QStringLiteral("textField")); })) << c.prefix;
    }
}

} // namespace orvan::gamewindow::test
