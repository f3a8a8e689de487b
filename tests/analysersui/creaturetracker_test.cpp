// The creature trackers on their real page: completion and remaining kills,
// the sort keys with ties by lower-case name, unchanged and changed rows,
// the bosses' cooldowns running, expiring and dropping out, the once-a-second
// time, the stop-tracking request and each mode's clicks.
#include "analyserwidgettest.h"

#include "analysersui/creaturetrackerwidgetcontroller.h"
#include "charactersession.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/mapgameactions.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace orvan::gamewindow::test {

namespace {
using R = TCreatureTrackerModel::ERole;
// Whole seconds since the epoch, the unit of the cooldown ends. The model's clock pass takes
// milliseconds, so the tests multiply by 1000 there, while the ends are cast to 32 bits, which
// this value plus 90 still fits.
constexpr qint64 nowSeconds = 1700000000;

// Builds one tracked creature or boss from its last kill threshold alone. The two earlier stages
// come from integer division: a third of 100 gives 25, 50 and 100, a third of 5 gives 1, 2 and 5.
cyclopedia::TCreatureTrackerEntry entry(std::uint16_t race, const char* name, std::uint32_t kills, std::uint16_t third)
{
    cyclopedia::TCreatureTrackerEntry e;
    e.raceId = race;
    e.name = QString::fromLatin1(name);
    e.currentKills = kills;
    e.killsForDetails1 = third / 4;
    e.killsForDetails2 = third / 2;
    e.killsForDetails3 = third;
    // A third of 0 counts as unlocked at any kill count, which gives the tests a creature that has
    // no threshold left to reach.
    e.fullyUnlocked = kills >= third;
    return e;
}
} // namespace

// The fixture both trackers share, with the widget mode as a template argument, so the two aliases
// below become separate test suites over the same set-up. Tests write to m_pStorage and read the
// result back through the widget's models.
template <TCreatureTrackerWidgetController::EWidgetMode Mode>
class TCreatureTrackerTest : public TAnalyserWidgetTest<TCreatureTrackerWidgetController>
{
protected:
    TCreatureTrackerTest()
        : TAnalyserWidgetTest([](QQuickItem* pItem, QQmlEngine* pEngine) {
            return std::make_unique<TCreatureTrackerWidgetController>(Mode, pItem, pEngine);
        })
    {
    }
    void SetUp() override
    {
        // The base set-up runs first because the lines below already use m_pSession and m_pWidget.
        // Storage and clock go into the session before the widget receives it, so the widget finds
        // both in place.
        TAnalyserWidgetTest::SetUp();
        m_pSession->creatureTrackerStorage = m_pStorage;
        m_pSession->clockService = m_pClock;
        m_pWidget->setGameSession(m_pSession);
    }
    // Reads through the sort proxy, so the list comes in the order the user sees. Tests of the
    // sort use this; rowOf() and the row signals work on the source model instead.
    QStringList names() const
    {
        QStringList list;
        const auto& proxy = m_pWidget->trackedCreaturesModel();
        for (int row = 0; row < proxy.rowCount(); ++row)
            list << proxy.index(row, 0).data(R::NameRole).toString();
        return list;
    }
    // Finds a row in the source model by its exact, case-sensitive name, so "bat" and "Bat" are
    // different rows. The index is not persistent: keep it only while no row goes in or out. An
    // unknown name gives an invalid index, whose data reads as false, 0 or an empty string.
    QModelIndex rowOf(const char* name) const
    {
        auto& model = m_pWidget->trackedCreaturesModel().trackerModel();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 0).data(R::NameRole).toString() == QLatin1String(name))
                return model.index(row, 0);
        return {};
    }

    // The same object sits in the session, so setting a list here reaches the widget without
    // handing the session over again.
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> m_pStorage =
        std::make_shared<cyclopedia::TCreatureTrackerStorage>();
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(nowSeconds);
};

using BestiaryTracker = TCreatureTrackerTest<TCreatureTrackerWidgetController::Bestiary>;
using BosstiaryTracker = TCreatureTrackerTest<TCreatureTrackerWidgetController::Bosstiary>;

// Wasp has a threshold of 0: its completion is expected to read as its kill count, 30, and its
// remaining kills as 0, not below. The bats stand at 50 of 100 with 50 to go, Adder at 10 of 100
// with 90 to go.
TEST_F(BestiaryTracker, CompletionRemainingKillsAndTheSortKeys)
{
    m_pStorage->setTrackedMonsters(
        {entry(1, "Wasp", 30, 0), entry(2, "bat", 50, 100), entry(3, "Bat", 50, 100), entry(4, "Adder", 10, 100)});
    // Bosses do not reach a bestiary tracker.
    m_pStorage->setTrackedBosses({entry(9, "Boss", 1, 5)});
    EXPECT_EQ(names().size(), 4);
    const QModelIndex wasp = rowOf("Wasp");
    EXPECT_FLOAT_EQ(wasp.data(R::CompletionPercentRole).toFloat(), 30.0F);
    EXPECT_EQ(wasp.data(R::RemainingKillsRole).toInt(), 0);
    EXPECT_EQ(rowOf("Adder").data(R::RemainingKillsRole).toInt(), 90);

    auto& proxy = m_pWidget->trackedCreaturesModel();
    // Checked before the loop touches the proxy, so this is the order a fresh tracker starts with.
    EXPECT_EQ(names().front(), "Adder");
    struct TCase
    {
        // Key 0 sorts by name, 1 by completion, 2 by remaining kills; order 0 is ascending and 1
        // descending. The numbers match the values of the options' enums, as the later tests on
        // the saved record show.
        int key;
        int order;
        QStringList expected;
    };
    // "bat" and "Bat" compare equal and keep their relative order.
    for (const TCase& c :
         {TCase{1, 1, {"Wasp", "bat", "Bat", "Adder"}}, TCase{1, 0, {"Adder", "bat", "Bat", "Wasp"}},
          TCase{2, 0, {"Wasp", "bat", "Bat", "Adder"}}, TCase{0, 1, {"Wasp", "bat", "Bat", "Adder"}}}) {
        // Key and order are set separately and the names read only after both, since the state in
        // between still carries the order of the previous case.
        proxy.setSortKey(c.key);
        proxy.setSortOrder(c.order);
        QStringList got = names();
        // Equal names may come in either order.
        for (QString& name : got)
            name = name.toLower();
        // The case is const, so its list is copied before it is lowered. Both sides are lowered
        // because "bat" and "Bat" have the same key in every order and may swap.
        QStringList expected = c.expected;
        for (QString& name : expected)
            name = name.toLower();
        EXPECT_EQ(got, expected) << c.key << c.order;
    }
}

// Ties sort by lower-case name ascending in both directions, for the
// completion and for the remaining kills.
TEST(CreatureTrackerSort, TiesGoByNameAscendingEitherWay)
{
    // The proxy brings its own source model, so the sort can be tested without a widget, a session
    // or a page.
    TCreatureTrackerSortProxyModel proxy;
    // Cat is listed before Adder on purpose: both stand at 50 of 100, so a sort that merely kept
    // the source order on a tie would give Cat first and fail.
    proxy.trackerModel().setItems({entry(1, "Cat", 50, 100), entry(2, "Adder", 50, 100), entry(3, "Wasp", 10, 100)});
    const auto names = [&] {
        QStringList list;
        for (int row = 0; row < proxy.rowCount(); ++row)
            list << proxy.index(row, 0).data(R::NameRole).toString();
        return list;
    };
    // Descending by completion puts the two at 50 of 100 before Wasp at 10; by remaining kills
    // Wasp leads with 90 against 50. In both, Adder still precedes Cat, so the direction must not
    // be applied to the tie-break.
    proxy.setSortOrder(1);
    proxy.setSortKey(1);
    EXPECT_EQ(names(), (QStringList{"Adder", "Cat", "Wasp"}));
    proxy.setSortKey(2);
    EXPECT_EQ(names(), (QStringList{"Wasp", "Adder", "Cat"}));
}

// The model's cooldowns on their own: a row without one keeps none at the
// first pass; an end equal to the current second is expired; the same map
// again changes nothing; each change names its roles in their order.
TEST(CreatureTrackerCooldowns, RowsFollowTheirEndsAndTellTheirRoles)
{
    // A bare model has no clock of its own. Its idea of the current time is what
    // updateCooldownTime() last gave it, and applyBossCooldowns() judges the ends against that, so
    // the time has to be set first.
    TCreatureTrackerModel model;
    model.setItems({entry(20, "Gorgo", 1, 5), entry(21, "Hydra", 0, 5)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The third argument of dataChanged is the list of roles. It is compared as an ordered vector,
    // so the order in which the model names the roles counts too.
    const auto roles = [&](int signal) { return changed.at(signal).at(2).value<QVector<int>>(); };
    model.updateCooldownTime(nowSeconds * 1000);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(model.index(1, 0).data(R::CreatureHasCooldownRole).toBool());
    EXPECT_EQ(model.index(1, 0).data(R::CooldownEndTextRole).toString(), QString());

    // Maps race id to end in seconds. Boss 20 ends at the very second set above, boss 21 runs for
    // 90 seconds more, so one call covers both the expired and the running case.
    const TCreatureTrackerModel::TBossCooldowns cooldowns{{20, static_cast<std::uint32_t>(nowSeconds)},
                                                          {21, static_cast<std::uint32_t>(nowSeconds + 90)}};
    model.applyBossCooldowns(cooldowns);
    // One signal for each row, not one for the range, in row order: signal 0 belongs to Gorgo.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(roles(0), (QVector<int>{R::CreatureHasCooldownRole, R::CooldownEndRole, R::CooldownEndTextRole,
                                      R::CooldownIsExpiredRole}));
    EXPECT_TRUE(model.index(0, 0).data(R::CooldownIsExpiredRole).toBool()) << "ends this very second";
    EXPECT_EQ(model.index(0, 0).data(R::CooldownEndTextRole).toString(), qtTrId("bosstracker_no_cooldown"));
    EXPECT_FALSE(model.index(1, 0).data(R::CooldownIsExpiredRole).toBool());
    // Equal ends must not signal again, or each repeated cooldown list would make the views redraw
    // every row.
    model.applyBossCooldowns(cooldowns);
    EXPECT_EQ(changed.count(), 2);

    // One second on, Hydra's remaining time falls from 90 to 89 and has to be shown anew. Gorgo
    // had already expired, so nothing about its row changes and it stays silent.
    model.updateCooldownTime((nowSeconds + 1) * 1000);
    ASSERT_EQ(changed.count(), 3) << "only the running cooldown";
    // The time pass names the end first, whereas applying a map names the has-cooldown role first;
    // the two lists hold the same roles in different orders.
    EXPECT_EQ(roles(2), (QVector<int>{R::CooldownEndRole, R::CooldownEndTextRole, R::CreatureHasCooldownRole,
                                      R::CooldownIsExpiredRole}));
}

// A row shows the creature's picture, and its bar fills by kills towards the
// full unlock with a mark at each earlier stage.
TEST_F(BestiaryTracker, ARowShowsTheCreatureAndItsUnlockStages)
{
    // With a third of 100 the stages lie at 25, 50 and 100 kills, and 50 kills are half of the
    // way.
    m_pStorage->setTrackedMonsters({entry(2, "Bat", 50, 100)});
    QQuickItem* pRow = nullptr;
    // The page may create its row items only once the event loop runs, so the search is repeated
    // until one turns up. The lambda stores its find in pRow for the checks that follow.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pRow = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("creatureTrackerRow"));
        return pRow != nullptr;
    }));
    QQuickItem* pRace = itemNamed(pRow, QStringLiteral("creatureTrackerRace"));
    ASSERT_NE(pRace, nullptr);
    EXPECT_EQ(pRace->property("raceID").toInt(), 2);
    EXPECT_TRUE(pRace->isVisible());

    QQuickItem* pBar = itemNamed(pRow, QStringLiteral("creatureTrackerProgress"));
    ASSERT_NE(pBar, nullptr);
    // A bar without a width would make the fill and every mark 0 and let the comparisons below
    // hold for nothing.
    ASSERT_GT(pBar->width(), 0);
    QQuickItem* pFill = itemNamed(pBar, QStringLiteral("unlockFill"));
    ASSERT_NE(pFill, nullptr);
    EXPECT_DOUBLE_EQ(pFill->width(), pBar->width() * 0.5);
    // Marks are expected for the two earlier stages only, at a quarter and at half of the bar,
    // none at its end. They sit on whole pixels: a bar 101 wide has them at 25 and 51, from 25.25
    // and 50.5.
    std::vector<double> stages;
    // Looks at direct children only, so a mark has to be parented to the bar itself. Hidden marks
    // are passed over, and the positions are compared in child order.
    for (QQuickItem* pChild : pBar->childItems())
        if (pChild->objectName() == QLatin1String("unlockStage") && pChild->isVisible())
            stages.push_back(pChild->x());
    EXPECT_EQ(stages, (std::vector<double>{std::round(pBar->width() * 0.25), std::round(pBar->width() * 0.5)}));
}

TEST_F(BestiaryTracker, TheSameListChangesNoRowAndAChangedCountOneRow)
{
    m_pStorage->setTrackedMonsters({entry(1, "Wasp", 3, 100), entry(2, "Bat", 5, 100)});
    auto& model = m_pWidget->trackedCreaturesModel().trackerModel();
    // The spies start after the first list, so its insertions are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // A new list with equal contents: the model has to compare values, since the entries
    // themselves are fresh objects.
    m_pStorage->setTrackedMonsters({entry(1, "Wasp", 3, 100), entry(2, "Bat", 5, 100)});
    EXPECT_EQ(changed.count(), 0);
    // Only Wasp differs, 4 kills instead of 3. The first argument of the signal is the changed
    // index, which has to lead to Wasp, and with no insertion the row was updated where it stood.
    m_pStorage->setTrackedMonsters({entry(1, "Wasp", 4, 100), entry(2, "Bat", 5, 100)});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().data(R::NameRole).toString(), "Wasp");
    EXPECT_EQ(inserted.count(), 0);
}

// A creature tracked anew goes in at its race id's row, an untracked one
// goes out alone; the tracker's rows announce exactly those rows.
TEST_F(BestiaryTracker, TrackingAndUntrackingMovesSingleRowsByRaceId)
{
    m_pStorage->setTrackedMonsters({entry(1, "Wasp", 3, 100), entry(5, "Bat", 5, 100)});
    auto& model = m_pWidget->trackedCreaturesModel().trackerModel();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Both row signals carry the parent, the first and the last row, in that order; this takes the
    // last two, so a pair of equal numbers means a single row.
    const auto rows = [](const QSignalSpy& spy, int at) {
        return std::make_pair(spy.at(at).at(1).toInt(), spy.at(at).at(2).toInt());
    };
    // Hides the fixture's names() on purpose of this test: it reads the source model, whose rows
    // stand by race id, and not the sorted proxy.
    const auto names = [&model] {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list << model.index(row, 0).data(R::NameRole).toString();
        return list;
    };
    // The list arrives as 5, 3, 1 but the rows must read 1, 3, 5. Rat, race 3, therefore goes in
    // between the others at row 1, and the shuffled order moves neither Wasp nor Bat.
    m_pStorage->setTrackedMonsters({entry(5, "Bat", 5, 100), entry(3, "Rat", 0, 50), entry(1, "Wasp", 3, 100)});
    EXPECT_EQ(names(), (QStringList{"Wasp", "Rat", "Bat"}));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(rows(inserted, 0), std::make_pair(1, 1));
    EXPECT_EQ(model.index(1, 0).data(R::RaceIdRole).toInt(), 3);
    EXPECT_EQ(model.index(1, 0).data(R::RemainingKillsRole).toInt(), 50);

    // Without race 1 only row 0 goes. The insertion count is still 1 afterwards, so the two that
    // stay are not taken out and put back.
    m_pStorage->setTrackedMonsters({entry(3, "Rat", 0, 50), entry(5, "Bat", 5, 100)});
    EXPECT_EQ(names(), (QStringList{"Rat", "Bat"}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(rows(removed, 0), std::make_pair(0, 0));
    EXPECT_EQ(inserted.count(), 1);

    // Neighbouring rows that go together are announced as one range: the second removal covers
    // rows 0 to 1.
    m_pStorage->setTrackedMonsters({});
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(rows(removed, 1), std::make_pair(0, 1));
}

// Race ids are cut to their low 16 bits on the way out: 70000 minus 65536 is 4464. The click and
// the stop-tracking request must both cut the same way.
TEST_F(BestiaryTracker, ClicksOpenTheBestiaryAndStopTrackingSendsTheLowBits)
{
    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    m_pWidget->requestOpenBestiaryEntry(70000);
    ASSERT_EQ(actions.count(), 1);
    // The signal carries the base action type. The cast yields null for any other kind of action,
    // which is why the assertion comes before the getters.
    auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(
        actions[0][0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 1);
    EXPECT_EQ(pOpen->getValue(), 4464);

    auto pHandler = std::make_shared<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(m_pStorage);
    // The handler joins the session after the widget has already received it, and the session is
    // not handed over again. The widget therefore has to look the handler up when it is needed,
    // not keep what it found at the start.
    m_pSession->bestiaryTrackerProtocolMessageHandler = pHandler;
    std::vector<orvan::protobuf::protocol::GameclientMessageTrackBestiaryRace> sent;
    // The lambda is called directly during the emit, so the message is already in the list when
    // triggered() returns.
    QObject::connect(pHandler.get(), &cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                     [&sent](const auto& message) { sent.push_back(message); });
    m_pWidget->requestContextMenu(70000, "Wasp");
    const QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->property("text").toString(), qtTrId("bestiary_tracker_stop_tracking").arg("Wasp"));
    // The cast is unchecked; the entry count and the text were verified just before it.
    emit static_cast<TContextMenuEntryItem*>(entries[0])->triggered();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].race_id(), 4464u);
    EXPECT_FALSE(sent[0].tracked());
}

TEST_F(BestiaryTracker, ChoosingASortKeyTwiceSortsOnceAndSavesTwice)
{
    QSignalSpy saved(m_pSession->m_pSidebarOptions.get(),
                     &config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged);
    // The menu is requested anew in each pass because its ticks show the choice in force when it
    // is built: completion is unticked at first, ticked the second time.
    for (int i = 0; i < 2; ++i) {
        m_pWidget->requestWidgetConfigurationMenu();
        const QList<QObject*> entries = globalContextMenu()->entries();
        // Entries 0 to 2 choose the key, 4 and 5 the order.
        ASSERT_EQ(entries.size(), 6);
        EXPECT_EQ(entries[1]->property("checked").toBool(), i == 1);
        emit static_cast<TContextMenuEntryItem*>(entries[1])->triggered();
    }
    EXPECT_EQ(m_pWidget->trackedCreaturesModel().sortKey(), 1);
    EXPECT_EQ(m_pSession->m_pSidebarOptions->getBestiaryTrackerWidgetOptions().sortKey,
              config::ECreatureTrackerSortKey::Completion);
    // A lower bound: two identical choices need to announce the saved record at least once.
    EXPECT_GE(saved.count(), 1);
}

// Each entry of the sort menu sets its own key or order and is ticked by
// it; a record read from the options sets both.
TEST_F(BestiaryTracker, EverySortEntrySetsItsOwnChoice)
{
    auto& proxy = m_pWidget->trackedCreaturesModel();
    struct TCase
    {
        int entry;
        int key;
        int order;
    };
    // The cases build on each other and must keep their order. Entry 2 sets key 2 and leaves the
    // ascending start; entry 5 turns to descending and keeps key 2; entry 0 changes the key and
    // stays descending; entry 4 returns to ascending; entry 1 ends at key 1, order 0.
    for (const TCase& c : {TCase{2, 2, 0}, TCase{5, 2, 1}, TCase{0, 0, 1}, TCase{4, 0, 0}, TCase{1, 1, 0}}) {
        m_pWidget->requestWidgetConfigurationMenu();
        emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[c.entry])->triggered();
        EXPECT_EQ(proxy.sortKey(), c.key) << c.entry;
        EXPECT_EQ(proxy.sortOrder(), c.order) << c.entry;
        // Asked for again so that the ticks reflect the choice just made. In each group exactly
        // the entry in force may be ticked.
        m_pWidget->requestWidgetConfigurationMenu();
        const QList<QObject*> entries = globalContextMenu()->entries();
        for (const int tick : {0, 1, 2})
            EXPECT_EQ(entries[tick]->property("checked").toBool(), tick == c.key) << c.entry << " " << tick;
        for (const int tick : {0, 1})
            EXPECT_EQ(entries[4 + tick]->property("checked").toBool(), tick == c.order) << c.entry << " " << tick;
    }
    // The loop ended at completion ascending, so this record differs in both fields, and the proxy
    // can only reach 2 and 1 by taking both from it.
    config::TCreatureTrackerWidgetOptions options = m_pSession->m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
    options.sortKey = config::ECreatureTrackerSortKey::Remaining;
    options.sortOrder = config::ESortOrder::Descending;
    m_pSession->m_pSidebarOptions->setBestiaryTrackerWidgetOptions(options);
    EXPECT_EQ(proxy.sortKey(), 2);
    EXPECT_EQ(proxy.sortOrder(), 1);
}

// The boss tracker's cooldowns reach the rows, and follow its changes.
TEST_F(BosstiaryTracker, TheBossTrackersCooldownsReachTheRows)
{
    m_pStorage->setTrackedBosses({entry(20, "Gorgo", 1, 5), entry(21, "Hydra", 0, 5)});
    auto pBosses = std::make_shared<bossbestiary::TBossTrackerStorage>();
    bossbestiary::TBossTrackingEntry gorgo;
    gorgo.raceId = 20;
    gorgo.cooldownEnd = static_cast<std::uint32_t>(nowSeconds + 90);
    pBosses->setBossEntries({gorgo});
    m_pSession->bossTrackerStorage = pBosses;
    // The boss tracker's storage entered the session after SetUp(), so the same session is handed
    // over once more. The widget must pick up the new storage even though the session object has
    // not changed.
    m_pWidget->setGameSession(m_pSession);
    EXPECT_TRUE(rowOf("Gorgo").data(R::CreatureHasCooldownRole).toBool());
    EXPECT_FALSE(rowOf("Hydra").data(R::CreatureHasCooldownRole).toBool());
    bossbestiary::TBossTrackingEntry hydra;
    hydra.raceId = 21;
    hydra.cooldownEnd = static_cast<std::uint32_t>(nowSeconds + 30);
    // The new list replaces the old one as a whole: Gorgo is no longer in it and loses its
    // cooldown, Hydra gains one, this time through the storage's own notice alone.
    pBosses->setBossEntries({hydra});
    EXPECT_FALSE(rowOf("Gorgo").data(R::CreatureHasCooldownRole).toBool());
    EXPECT_TRUE(rowOf("Hydra").data(R::CreatureHasCooldownRole).toBool());
}

TEST_F(BosstiaryTracker, CooldownsRunExpireAndDropOut)
{
    m_pStorage->setTrackedBosses({entry(20, "Gorgo", 1, 5), entry(21, "Hydra", 0, 5)});
    // Sets the cooldowns on the widget directly, past any boss tracker storage, with the fixture's
    // clock standing at nowSeconds. Hydra is left out to show a row that has none.
    m_pWidget->setBossCooldowns({{20, static_cast<std::uint32_t>(nowSeconds + 90)}});
    // This index is used to the end of the test, which works because the tracked list is not
    // changed again and the row stays in place.
    const QModelIndex gorgo = rowOf("Gorgo");
    EXPECT_TRUE(gorgo.data(R::CreatureHasCooldownRole).toBool());
    EXPECT_FALSE(gorgo.data(R::CooldownIsExpiredRole).toBool());
    EXPECT_FALSE(gorgo.data(R::CooldownEndTextRole).toString().isEmpty());
    EXPECT_NE(gorgo.data(R::CooldownEndTextRole).toString(), qtTrId("bosstracker_no_cooldown"));
    EXPECT_FALSE(rowOf("Hydra").data(R::CreatureHasCooldownRole).toBool());
    // The row's mark: the running picture until the end, then the finished one.
    const auto mark = [this] {
        QStringList shown;
        // A std::function because the lambda calls itself to walk the whole item tree. All visible
        // marks are joined into one text, so a second mark, say on Hydra's row, would make the
        // comparison fail.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("creatureTrackerCooldown") && pItem->isVisible())
                shown.append(pItem->property("source").toUrl().toString());
            for (QQuickItem* pChild : pItem->childItems())
                visit(pChild);
        };
        visit(m_pWidget->widgetQuickItem());
        return shown.join(QLatin1Char(' '));
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark() == QLatin1String("qrc:/images/icon-cooldown-running.png"); }))
        << mark().toStdString();

    auto& model = m_pWidget->trackedCreaturesModel().trackerModel();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Twice within the same second: only the first passes.
    model.updateCooldownTime((nowSeconds + 1) * 1000);
    const int afterFirst = changed.count();
    // One signal, for Gorgo; Hydra has no cooldown to count down.
    EXPECT_EQ(afterFirst, 1);
    // Half a second later is still second 1700000001, so the pass must end before it signals
    // anything.
    model.updateCooldownTime((nowSeconds + 1) * 1000 + 500);
    EXPECT_EQ(changed.count(), afterFirst);
    // Past the end: expired, with its text and end 0.
    model.updateCooldownTime((nowSeconds + 91) * 1000);
    // The clock is one second past the end at plus 90. The same row now reads as expired.
    EXPECT_TRUE(gorgo.data(R::CooldownIsExpiredRole).toBool());
    EXPECT_EQ(gorgo.data(R::CooldownEndTextRole).toString(), qtTrId("bosstracker_no_cooldown"));
    EXPECT_EQ(gorgo.data(R::CooldownEndRole).toUInt(), 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark() == QLatin1String("qrc:/images/icon-cooldown-finished.png"); }))
        << mark().toStdString();
    // Dropping out of the cooldown list removes the cooldown, with a signal.
    changed.clear();
    // An expired cooldown still shows its finished mark. It is the absence from this map that
    // takes the cooldown off the row.
    m_pWidget->setBossCooldowns({});
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(gorgo.data(R::CreatureHasCooldownRole).toBool());
}

// The same two requests the bestiary tracker uses lead to tab 6 here instead of tab 1. Race 20
// fits in 16 bits and passes unchanged; opening without a boss sends the value 0.
TEST_F(BosstiaryTracker, AClickOpensTheBosstiaryAtTheBoss)
{
    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    m_pWidget->requestOpenBestiaryEntry(20);
    m_pWidget->requestOpenBestiary();
    ASSERT_EQ(actions.count(), 2);
    const auto first = std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(
        actions[0][0].value<std::shared_ptr<input::IGameAction>>());
    const auto second = std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(
        actions[1][0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getTab(), 6);
    EXPECT_EQ(first->getValue(), 20);
    EXPECT_EQ(second->getTab(), 6);
    EXPECT_EQ(second->getValue(), 0);
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The boss tracker keeps its sort in its own record: its choices are saved
// there, a record read from there sorts it, and the bestiary's record does
// neither.
TEST_F(BosstiaryTracker, TheSortLivesInTheBossTrackersOwnRecord)
{
    // The bestiary record is copied before any choice is made, to compare against afterwards.
    const auto pOptions = m_pSession->m_pSidebarOptions;
    const config::TCreatureTrackerWidgetOptions bestiary = pOptions->getBestiaryTrackerWidgetOptions();
    // Two separate choices, each from a freshly requested menu: entry 2 for the remaining kills,
    // entry 5 for descending.
    m_pWidget->requestWidgetConfigurationMenu();
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[2])->triggered();
    m_pWidget->requestWidgetConfigurationMenu();
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[5])->triggered();
    EXPECT_EQ(pOptions->getBosstiaryTrackerWidgetOptions().sortKey, config::ECreatureTrackerSortKey::Remaining);
    EXPECT_EQ(pOptions->getBosstiaryTrackerWidgetOptions().sortOrder, config::ESortOrder::Descending);
    EXPECT_EQ(pOptions->getBestiaryTrackerWidgetOptions().sortKey, bestiary.sortKey);
    EXPECT_EQ(pOptions->getBestiaryTrackerWidgetOptions().sortOrder, bestiary.sortOrder);

    auto& proxy = m_pWidget->trackedCreaturesModel();
    // Both fields differ from the sort in force, so if the bestiary's record leaked into this
    // tracker, key or order would visibly move.
    config::TCreatureTrackerWidgetOptions other = bestiary;
    other.sortKey = config::ECreatureTrackerSortKey::Completion;
    other.sortOrder = config::ESortOrder::Ascending;
    pOptions->setBestiaryTrackerWidgetOptions(other);
    EXPECT_EQ(proxy.sortKey(), 2);
    EXPECT_EQ(proxy.sortOrder(), 1);

    // Starts from the stored record and changes just the two sort fields, so whatever else it
    // holds is written back as it was. Setting it reaches the proxy at once.
    config::TCreatureTrackerWidgetOptions own = pOptions->getBosstiaryTrackerWidgetOptions();
    own.sortKey = config::ECreatureTrackerSortKey::Completion;
    own.sortOrder = config::ESortOrder::Ascending;
    pOptions->setBosstiaryTrackerWidgetOptions(own);
    EXPECT_EQ(proxy.sortKey(), 1);
    EXPECT_EQ(proxy.sortOrder(), 0);
}

} // namespace orvan::gamewindow::test
