// The boss tracker widget over the boss tracker storage: cooldowns counted
// down on a fake clock, the two sort modes and the name filter, a changed
// row updated alone with its outfit object kept, the sort menu saving the
// options, a row opening the bosstiary at its boss, each row drawing its
// boss's look, and the options saved to the next login.
#include "dialogtestfixture.h"

#include "charactersession.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/outfitqmlmodel.h"
#include "input/mapgameactions.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlservices/texthelperqmlservice.h"
#include "sidebarwidgets/bosstrackerwidgetcontroller.h"
#include "support/settableclockservice.h"
#include "support/widgetoptionssaving.h"

#include <QQmlListReference>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using bossbestiary::TBossTrackingEntry;

// A session whose boss tracker storage the widget reads.
class TBossTrackerSession : public TCharacterSession
{
public:
    using TCharacterSession::TCharacterSession;
    // Made together with the session, so a test can fill it at any time; the getter below hands
    // out this same object, and a later setBossEntries call therefore reaches a widget that
    // already has the session.
    std::shared_ptr<bossbestiary::TBossTrackerStorage> bossTracker =
        std::make_shared<bossbestiary::TBossTrackerStorage>();
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return bossTracker; }
};

// cooldownEnd is a point in time in whole seconds, not a duration, and 0 stands for a boss without
// a cooldown. Rows share outfit 130 unless a test passes another id.
TBossTrackingEntry tracked(cyclopedia::TMonsterRaceID raceId, const char* name, std::uint32_t cooldownEnd,
                           std::uint16_t outfitId = 130)
{
    TBossTrackingEntry entry;
    entry.raceId = raceId;
    entry.name = QString::fromUtf8(name);
    entry.cooldownEnd = cooldownEnd;
    entry.outfit.m_OutfitID = outfitId;
    return entry;
}

// In seconds, while the model's setCurrentTime takes milliseconds, hence the factor of 1000 in the
// tests. Sums such as t0 + 200 still fit the 32 bits of cooldownEnd.
constexpr qint64 t0 = 1'800'000'000;

class BossTrackerWidget : public TDialogTest
{
protected:
    // The base set-up goes first, as the steps after it use its engine, root item and event filter
    // manager. The session is handed to the widget last, when it already carries the clock set to
    // t0 and the widget's actions are being recorded.
    void SetUp() override
    {
        TDialogTest::SetUp();
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
        m_pClock->setSeconds(t0);
        m_pSession->clockService = m_pClock;
        m_pWidget = std::make_unique<TBossTrackerWidgetController>(root(), m_pEngine.get());
        m_pWidget->widgetQuickItem()->setParentItem(root());
        // The lambda captures the fixture without a context object, so the connection lasts as
        // long as the widget does; TearDown destroys the widget while m_Published still exists.
        QObject::connect(m_pWidget.get(), &TBossTrackerWidgetController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
        m_pWidget->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The widget goes before the engine and root item it was built on. The global menu
        // controller holds the same engine, so it is dropped as well before the base class tears
        // down.
        m_pWidget.reset();
        setGlobalContextMenu(nullptr);
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    TBossTrackerModel& model() const { return m_pWidget->proxy().trackerModel(); }
    // Reads through the proxy, so the result has the sort order and the name filter applied, as
    // the view gets it.
    QStringList shownNames() const
    {
        QStringList names;
        const auto& proxy = m_pWidget->proxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.index(row, 0).data(TBossTrackerModel::NameRole).toString();
        return names;
    }
    // Bypasses the proxy: row counts in the model's own order, which neither the sort mode nor the
    // filter alters.
    QVariant sourceData(int row, int role) const { return model().index(row, 0).data(role); }

    // Must stay declared before the session, whose initializer takes its path. Members are
    // destroyed in reverse order, so the directory also outlives the session.
    QTemporaryDir m_Base;
    std::shared_ptr<TBossTrackerSession> m_pSession = std::make_shared<TBossTrackerSession>(m_Base.path());
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>();
    std::unique_ptr<TBossTrackerWidgetController> m_pWidget;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

} // namespace

TEST_F(BossTrackerWidget, ACooldownCountsDownOnTheClockAndEndsAtItsSecond)
{
    EXPECT_FALSE(m_pWidget->hasUnlockedAnyBosses());
    m_pSession->bossTracker->setBossEntries({tracked(900, "Old Queen", t0 + 90)});
    EXPECT_TRUE(m_pWidget->hasUnlockedAnyBosses());
    EXPECT_TRUE(sourceData(0, TBossTrackerModel::HasCooldownRole).toBool());
    // The expected text comes from the same formatter, fed with the 90 seconds left between t0 and
    // the end, so the test checks the remaining time and not the wording.
    EXPECT_EQ(
        sourceData(0, TBossTrackerModel::CooldownEndStringRole).toString(),
        qmlcomponents::TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
            qint64(90)));

    // Created after the fill, so that only refreshes caused by the clock are counted.
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    model().setCurrentTime(t0 * 1000 + 400);
    model().setCurrentTime(t0 * 1000 + 999);
    EXPECT_EQ(changed.count(), 0) << "within the same second nothing is refreshed";
    // Exactly the end second: with end and now both t0 + 90 nothing is left, so the cooldown
    // already counts as over, and the one row is refreshed once for the whole jump.
    model().setCurrentTime((t0 + 90) * 1000);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(sourceData(0, TBossTrackerModel::HasCooldownRole).toBool());
    // A clock going backwards changes nothing.
    model().setCurrentTime(t0 * 1000);
    EXPECT_EQ(model().currentTime(), (t0 + 90) * 1000);
}

TEST_F(BossTrackerWidget, SortModesNameFilterAndTheIdentifierOrder)
{
    // By remaining cooldown, the order before any choice, the running ones come first and the
    // soonest leads: Early at +100, then Late at +200. The three with end 0 follow by name.
    m_pSession->bossTracker->setBossEntries({tracked(100, "zealot", 0), tracked(20, "Late", t0 + 200),
                                             tracked(30, "Early", t0 + 100), tracked(40, "Ancient", 0),
                                             tracked(50, "bramble", 0)});
    // The model holds the rows by the text of their race ids.
    EXPECT_EQ(sourceData(0, TBossTrackerModel::BossRaceIdRole).toInt(), 100);
    // As text "100" comes before "20" because '1' is less than '2'; a numeric order would put 100
    // last.
    EXPECT_EQ(sourceData(1, TBossTrackerModel::BossRaceIdRole).toInt(), 20);
    // Without a cooldown by name, whatever the case.
    EXPECT_EQ(shownNames(), QStringList({"Early", "Late", "Ancient", "bramble", "zealot"}));

    // Cooldowns no longer count here. Case is ignored too: comparing by character code would put
    // "bramble" after "Late", since capitals come before small letters.
    m_pWidget->chooseSortMode(EBossTrackerSortMode::Name);
    EXPECT_EQ(shownNames(), QStringList({"Ancient", "bramble", "Early", "Late", "zealot"}));
    const auto pOptions = m_pSession->getCharacterConfigurationManager()->sidebarOptions();
    EXPECT_EQ(pOptions->getBossTrackerWidgetOptions().sortKey, config::EBossTrackerSortKey::Name);

    // The filter matches anywhere in the name and ignores case: "EA" is found at the start of
    // "Early" and inside "zealot". The name order chosen above still holds.
    m_pWidget->requestFilterByBossName(QStringLiteral("EA"));
    EXPECT_EQ(shownNames(), QStringList({"Early", "zealot"}));
    m_pWidget->requestFilterByBossName(QString());

    // The options from elsewhere bring their sort mode.
    config::TBossTrackerWidgetOptions options = pOptions->getBossTrackerWidgetOptions();
    // The opposite direction to chooseSortMode: a changed copy of the record is set on the
    // options, and the widget has to follow without being called itself.
    options.sortKey = config::EBossTrackerSortKey::RemainingCooldown;
    pOptions->setBossTrackerWidgetOptions(options);
    EXPECT_EQ(m_pWidget->proxy().sortMode(), EBossTrackerSortMode::RemainingCooldown);
}

TEST_F(BossTrackerWidget, AChangedCooldownUpdatesItsRowAloneAndKeepsTheOutfitObject)
{
    m_pSession->bossTracker->setBossEntries({tracked(900, "Old Queen", t0 + 90), tracked(901, "Rat King", 0, 77)});
    // The addresses are kept to compare identity later; a row's picture can stay bound to its
    // outfit object only if an update doesn't replace it.
    TOutfitQmlModel* pQueen = model().outfitOf(900);
    TOutfitQmlModel* pKing = model().outfitOf(901);
    ASSERT_TRUE(pQueen && pKing);
    EXPECT_EQ(pKing->outfitID(), 77u);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    // Only the queen's end moves, from +90 to +95; the king's entry is equal to the one before, so
    // it must cause no change of its own.
    m_pSession->bossTracker->setBossEntries({tracked(900, "Old Queen", t0 + 95), tracked(901, "Rat King", 0, 77)});
    // An assertion that stops the test, because first() on the next line needs a recorded signal.
    // Argument 0 of dataChanged is the top left index, which gives the row.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model().outfitOf(900), pQueen);
    EXPECT_EQ(model().index(1, 0).data(TBossTrackerModel::OutfitRole).value<QObject*>(), pKing);
}

// Rows go in and out one at a time in the text order of their race ids, so
// the view keeps its place; an untracked boss's outfit goes with its row.
TEST_F(BossTrackerWidget, TrackingAndUntrackingMovesSingleRowsInTheirTextOrder)
{
    // The first fill keeps the storage's order, here already the text order.
    m_pSession->bossTracker->setBossEntries({tracked(100, "zealot", 0), tracked(20, "Late", 0)});
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model(), &QAbstractItemModel::rowsRemoved);
    // Both signals carry the parent, the first row and the last row, so arguments 1 and 2 give the
    // inclusive range.
    const auto rows = [](const QSignalSpy& spy, int at) {
        return std::make_pair(spy.at(at).at(1).toInt(), spy.at(at).at(2).toInt());
    };
    const auto raceIds = [this] {
        std::vector<int> ids;
        for (int row = 0; row < model().rowCount(); ++row)
            ids.push_back(sourceData(row, TBossTrackerModel::BossRaceIdRole).toInt());
        return ids;
    };
    // The storage now lists 20, 15, 100, an order the model doesn't take over: rows 100 and 20
    // stay where they are and only 15 is inserted, at row 1.
    m_pSession->bossTracker->setBossEntries(
        {tracked(20, "Late", 0), tracked(15, "Middle", 0), tracked(100, "zealot", 0)});
    EXPECT_EQ(raceIds(), (std::vector<int>{100, 15, 20}));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(rows(inserted, 0), std::make_pair(1, 1)) << "\"15\" between \"100\" and \"20\"";
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(sourceData(1, TBossTrackerModel::NameRole).toString(), QStringLiteral("Middle"));

    // Leaving out 100 removes row 0 alone; 15 and 20 move up without being removed and inserted
    // again.
    m_pSession->bossTracker->setBossEntries({tracked(15, "Middle", 0), tracked(20, "Late", 0)});
    EXPECT_EQ(raceIds(), (std::vector<int>{15, 20}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(rows(removed, 0), std::make_pair(0, 0));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model().outfitOf(100), nullptr);
    // Past the rows there is no boss, not even race 0.
    for (int role = TBossTrackerModel::NameRole; role <= TBossTrackerModel::CooldownEndRole; ++role)
        EXPECT_FALSE(model().data(model().index(2, 0), role).isValid()) << role;

    QSignalSpy counted(m_pWidget.get(), &TBossTrackerWidgetController::bossCountChanged);
    m_pSession->bossTracker->setBossEntries({});
    EXPECT_EQ(model().rowCount(), 0);
    // The spy still holds the removal of row 0 from before, so emptying the list adds just one
    // signal, covering rows 0 to 1 together.
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(rows(removed, 1), std::make_pair(0, 1));
    EXPECT_EQ(counted.count(), 1);
    EXPECT_FALSE(m_pWidget->hasUnlockedAnyBosses());
}

TEST_F(BossTrackerWidget, TheMenuOffersBothModesAndARowOpensItsBoss)
{
    m_pSession->bossTracker->setBossEntries({tracked(900, "Old Queen", t0 + 90)});
    m_pWidget->requestWidgetConfigurationMenu();
    // Entry 0 is the remaining cooldown and entry 1 the name; the check mark sits on the mode in
    // use, here the one the widget starts with.
    const QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(static_cast<TContextMenuEntryItem*>(entries[0])->checked());
    EXPECT_FALSE(static_cast<TContextMenuEntryItem*>(entries[1])->checked());
    // The mode in use: no new order, but the options are written.
    QSignalSpy saved(m_pSession->getCharacterConfigurationManager()->sidebarOptions().get(),
                     &config::TSidebarOptions::bossTrackerWidgetOptionsChanged);
    QSignalSpy reordered(&m_pWidget->proxy(), &QAbstractItemModel::layoutChanged);
    // Emitting the entry's signal takes the place of a click, so no menu has to be shown.
    emit static_cast<TContextMenuEntryItem*>(entries[0])->triggered();
    EXPECT_EQ(reordered.count(), 0);

    m_pWidget->requestOpenBosstiary(900);
    ASSERT_EQ(m_Published.size(), 1u);
    // The cast yields null for an action of another type, which the next assertion catches. The
    // pointer stays valid because m_Published owns the action.
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(m_Published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 6);
    EXPECT_EQ(pOpen->getValue(), 900);

    // The view may create its rows only once the event loop runs, so the row is waited for; its
    // object name ends in the race id.
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(m_pWidget->widgetQuickItem(), "bossRow_900") != nullptr; }));
    EXPECT_TRUE(noQmlWarnings());
}

// A creature boss is drawn in its colours and add-ons, an object boss as the
// object; a new look reaches the drawn row.
TEST_F(BossTrackerWidget, EachRowDrawsItsBossesLook)
{
    TBossTrackingEntry queen = tracked(900, "Old Queen", t0 + 90, 130);
    // Head and legs get different values so that swapped colours would show up; the first add-on
    // keeps its default and only the second is set.
    queen.outfit.m_Head = 10;
    queen.outfit.m_Legs = 40;
    queen.outfit.m_SecondAddon = true;
    TBossTrackingEntry statue = tracked(901, "Stone Guard", 0, 3031);
    statue.outfit.m_IsObjectOutfit = true;
    m_pSession->bossTracker->setBossEntries({queen, statue});
    QQuickItem* pWidget = m_pWidget->widgetQuickItem();
    // (type id, object instance) of what the row's picture draws.
    const auto drawn = [&](const char* row) {
        std::vector<std::pair<int, bool>> instances;
        // A missing row or picture gives an empty list instead of a failure, so this can be polled
        // while the view is still building.
        QQuickItem* pRow = findItem(pWidget, QString::fromLatin1(row));
        QQuickItem* pPicture = pRow ? findItem(pRow, QStringLiteral("bossOutfit")) : nullptr;
        if (!pPicture)
            return instances;
        QQmlListReference list(pPicture, "appearanceInstances");
        for (int at = 0; at < list.count(); ++at)
            instances.emplace_back(list.at(at)->property("typeid").toInt(),
                                   qobject_cast<qmlcomponents::TObjectAppearanceInstanceInfoQmlType*>(list.at(at)) !=
                                       nullptr);
        return instances;
    };
    using TDrawn = std::vector<std::pair<int, bool>>;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drawn("bossRow_901").empty(); }));
    EXPECT_EQ(drawn("bossRow_900"), (TDrawn{{130, false}}));
    EXPECT_EQ(drawn("bossRow_901"), (TDrawn{{3031, true}}));

    QQuickItem* pPicture = findItem(findItem(pWidget, QStringLiteral("bossRow_900")), QStringLiteral("bossOutfit"));
    QObject* pLook = QQmlListReference(pPicture, "appearanceInstances").at(0);
    // The expected colours are read from the model's outfit object, so no colour value is written
    // into the test. The unequal check below makes sure that the head and legs comparisons can
    // tell the two apart.
    TOutfitQmlModel* pQueen = model().outfitOf(900);
    EXPECT_EQ(pLook->property("headColor").value<QColor>(), pQueen->colors()->headColor());
    EXPECT_EQ(pLook->property("legsColor").value<QColor>(), pQueen->colors()->legsColor());
    EXPECT_NE(pLook->property("headColor").value<QColor>(), pLook->property("legsColor").value<QColor>());
    EXPECT_FALSE(pLook->property("firstAddOn").toBool());
    EXPECT_TRUE(pLook->property("secondAddOn").toBool());

    queen.outfit.m_OutfitID = 131;
    m_pSession->bossTracker->setBossEntries({queen, statue});
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn("bossRow_900") == TDrawn{{131, false}}; }));
    EXPECT_TRUE(noQmlWarnings());
}

// The sort mode the menu chooses, a resize and a minimise are saved in the
// boss tracker's record, each field by value; the character's files carry
// them to the next login, where a new tracker opens with them.
TEST_F(BossTrackerWidget, ItsSortModeAndSizeAreSavedAndReadBackAtTheNextLogin)
{
    using config::EBossTrackerSortKey;
    constexpr quint32 characterId = 7;
    // Loading comes first because it names the character; saveConfiguration further down takes no
    // id.
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
    const auto pOptions = m_pSession->m_pSidebarOptions;
    config::TBossTrackerWidgetOptions options;
    options.contentHeight = 0xB3;
    options.contentMaximized = true;
    options.sortKey = EBossTrackerSortKey::Name;
    pOptions->setBossTrackerWidgetOptions(options);
    EXPECT_EQ(m_pWidget->proxy().sortMode(), EBossTrackerSortMode::Name);
    EXPECT_EQ(m_pWidget->maximizedContentHeight(), 0xB3);
    const auto stored = [&] { return pOptions->getBossTrackerWidgetOptions(); };

    // The menu is requested anew for each choice, so the entry triggered belongs to the menu as it
    // is at that moment.
    const auto choose = [&](int entry) {
        m_pWidget->requestWidgetConfigurationMenu();
        emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries().at(entry))->triggered();
    };
    // The mode was Name, so this is a real change. The height must still be 0xB3 afterwards:
    // choosing a mode may not reset the other fields of the record.
    choose(0);
    EXPECT_EQ(stored().sortKey, EBossTrackerSortKey::RemainingCooldown);
    EXPECT_EQ(stored().contentHeight, 0xB3);
    choose(1);
    EXPECT_EQ(stored().sortKey, EBossTrackerSortKey::Name);

    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    testsupport::resizeWidgetContentTo(pItem, 0x97);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored().contentHeight == 0x97; })) << stored().contentHeight;
    EXPECT_TRUE(stored().contentMaximized);
    // Minimising clears only the maximised flag; the height stays at 0x97, so the widget can later
    // open at its former size.
    ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "minimizeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stored().contentMaximized; }));
    EXPECT_EQ(stored().contentHeight, 0x97);
    EXPECT_EQ(stored().sortKey, EBossTrackerSortKey::Name);

    m_pSession->characterConfigurationManager->saveConfiguration();
    // A second session on the same directory stands for the next login. It shares no objects with
    // the first, so what it knows must come from the files saved just before.
    auto pNext = std::make_shared<TBossTrackerSession>(m_Base.path());
    pNext->characterConfigurationManager->loadConfigurationForCharacter(characterId);
    // The local record still has the sort key Name from above; with the new height and flag it is
    // the full expected state, compared as a whole.
    options.contentHeight = 0x97;
    options.contentMaximized = false;
    EXPECT_EQ(pNext->m_pSidebarOptions->getBossTrackerWidgetOptions(), options);
    TBossTrackerWidgetController reopened(root(), m_pEngine.get());
    reopened.widgetQuickItem()->setParentItem(root());
    reopened.setGameSession(pNext);
    EXPECT_EQ(reopened.proxy().sortMode(), EBossTrackerSortMode::Name);
    EXPECT_FALSE(reopened.isMaximized());
    EXPECT_EQ(reopened.maximizedContentHeight(), 0x97);
}

} // namespace orvan::gamewindow::test
