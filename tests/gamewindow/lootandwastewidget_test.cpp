// The loot and waste analysers on their real page: without a session, the
// object list refreshed once per pass of the event loop, counts above 255,
// the gauge target entry and the premium rule of the menu.
#include "dialogtestfixture.h"

#include "analysers/gainwastestorage.h"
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

#include <memory>

namespace orvan::gamewindow::test {

// Runs the loot and waste analysers' widget over a gain and waste storage that the tests fill
// directly. The widget starts without a session; a test attaches one, and additions to the storage
// then reach the displayed item model in a later pass of the event loop. Menu entries are reached
// through the global context menu, which is set before the widget is made. Premium time decides
// whether toggling the gauge changes the storage or publishes an action instead.
class LootAndWasteWidget : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
        // False makes the loot analyser and true the waste analyser, as the first test shows.
        m_pLoot = createLootAndWasteWidget(false, root(), m_pEngine.get());
        m_pLoot->widgetQuickItem()->setParentItem(root());
    }
    void TearDown() override
    {
        // The widget goes before the menu and the session it was using, and all of them before the
        // base fixture.
        m_pLoot.reset();
        setGlobalContextMenu(nullptr);
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    std::shared_ptr<cyclopedia::TGainWasteStorage> storage() const
    {
        return m_pSession->characterConfigurationManager->gainWasteStorage();
    }
    // Adds one item per call, so a count is built up from repeated additions. The method can be
    // const because the change happens behind the session pointer.
    void loot(std::uint16_t id, int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            storage()->addLootedItem(cyclopedia::TGainWasteItem(m_pFactory->createObject(id, {}, {}), "thing"));
    }

    // Comes before the session, which is built from its path.
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(orvan::test::TGeneratedAppearances::instance().manager());
    // Two NPC goods of the generated set, at their fixed ids.
    static constexpr std::uint16_t firstGood = 40020;
    static constexpr std::uint16_t secondGood = 40021;
    std::unique_ptr<TLootAndWasteWidgetController> m_pLoot;
};

TEST_F(LootAndWasteWidget, WithoutSessionShowsNothing)
{
    EXPECT_EQ(m_pLoot->gainWasteValueString(), "0");
    EXPECT_EQ(m_pLoot->gainWastePerHour(), 0.0);
    EXPECT_EQ(m_pLoot->displayedItems().rowCount(), 0);
    EXPECT_FALSE(m_pLoot->isGaugeVisible());
    EXPECT_FALSE(m_pLoot->isGraphVisible());
    EXPECT_FALSE(m_pLoot->isGaugeMirrored());
    auto pWaste = createLootAndWasteWidget(true, root(), m_pEngine.get());
    // The mirrored gauge and the text prefix are what set the waste analyser apart here; both are
    // there without a session.
    EXPECT_TRUE(pWaste->isGaugeMirrored());
    EXPECT_EQ(pWaste->translationPrefix(), "waste_");
}

TEST_F(LootAndWasteWidget, ObjectsRefreshOncePerEventLoopPass)
{
    m_pLoot->setGameSession(m_pSession);
    QSignalSpy inserted(&m_pLoot->displayedItems(), &QAbstractItemModel::rowsInserted);
    loot(secondGood);
    loot(firstGood);
    loot(secondGood);
    // Nothing is inserted during the calls themselves: the refresh waits for the event loop.
    EXPECT_EQ(inserted.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inserted.count() > 0; }));
    // A second refresh still in the queue would run here and raise the count above one.
    QCoreApplication::processEvents();
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(m_pLoot->displayedItems().rowCount(), 2);
    // Rows don't follow the order of looting: the second good was added first but stands in row 1.
    EXPECT_EQ(m_pLoot->displayedItems().rows()[0].appearanceId, firstGood);

    // A count of 300 shows 300 but draws as a stack of 255.
    loot(secondGood, 298);
    // Two from before and 298 more make 300, one past the range of a byte by far.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pLoot->displayedItems().rows()[1].itemCount == 300; }));
    const QModelIndex row = m_pLoot->displayedItems().index(1);
    // The count role stops at 255 while the text role keeps the full number.
    EXPECT_EQ(row.data(TQmlGainWasteModel::ItemCountRole).toUInt(), 255U);
    EXPECT_TRUE(row.data(TQmlGainWasteModel::ItemCountStringRole).toString().startsWith("300"));
}

TEST_F(LootAndWasteWidget, GaugeTargetAndPremiumRule)
{
    m_pLoot->setGameSession(m_pSession);
    // Text that is no number leaves the target at 0.
    m_pLoot->onGaugeTargetValueChanged("abc");
    EXPECT_EQ(storage()->gainGaugeTarget(), 0.0);
    m_pLoot->onGaugeTargetValueChanged("2500000");
    EXPECT_EQ(storage()->gainGaugeTarget(), 2500000.0);

    // A clock held at a fixed second keeps the premium state from changing while the test runs.
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    m_pLoot->setPremiumTimeStorage(pPremium);
    QSignalSpy actions(m_pLoot.get(), &TSidebarWidgetControllerBase::publishGameAction);
    m_pLoot->requestConfigurationContextMenu();
    QList<QObject*> entries = globalContextMenu()->entries();
    // Reset, separator, the two show entries: no target entry.
    ASSERT_EQ(entries.size(), 4);
    // Entry 1 is the separator, so the gauge's entry is at index 2. It is unchecked although the
    // storage says visible, because the widget goes by premium as well.
    auto* pShowGauge = static_cast<TContextMenuEntryItem*>(entries[2]);
    EXPECT_FALSE(pShowGauge->checked());
    EXPECT_FALSE(pShowGauge->shortcutString().isEmpty());
    // Without premium the toggle publishes an action and leaves the storage alone.
    emit pShowGauge->toggled(false);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_TRUE(storage()->gainGaugeVisible());
    EXPECT_FALSE(m_pLoot->isGaugeVisible());

    // The gauge appears at once, as the storage had kept it visible throughout.
    pPremium->setPremiumTime(true, 0);
    EXPECT_TRUE(m_pLoot->isGaugeVisible());
    // The menu is asked for again, since its entries depend on the premium state when it is built.
    m_pLoot->requestConfigurationContextMenu();
    entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 5);
    // The target entry has come in before it and moved the gauge's entry from index 2 to 3. The
    // toggle now reaches the storage and publishes nothing more.
    emit static_cast<TContextMenuEntryItem*>(entries[3])->toggled(false);
    EXPECT_FALSE(storage()->gainGaugeVisible());
    EXPECT_EQ(actions.count(), 1);
}

} // namespace orvan::gamewindow::test
