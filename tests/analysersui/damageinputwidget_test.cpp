// The damage-input analyser on its real page: the type and source orders,
// shares, row updates in place, the chosen source's details, the unnamed
// source, the graph bound, the menu and the clipboard text.
#include "analyserwidgettest.h"

#include "analysers/damageinputstorage.h"
#include "analysersui/analysersui.h"
#include "analysersui/damageinputwidgetcontroller.h"
#include "charactersession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/chatgameactions.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QVector2D>

#include <memory>

namespace orvan::gamewindow::test {

namespace {
// The common start for the hits and the tests' clock, in milliseconds. Times in the tests are
// offsets from it, so ages can be read off directly.
constexpr ::shared::TMilliseconds T0 = 1700000000000;
using TR = TSortedTypedDamageModel;
using SR = TSortedDamageSourceModel;

// Reads one role down the sorted rows. Values are turned to text, so numeric roles are compared as
// strings: type 1 appears as "1".
std::vector<QString> column(const QSortFilterProxyModel& model, int role)
{
    std::vector<QString> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.push_back(model.index(row, 0).data(role).toString());
    return values;
}
} // namespace

// Hits go into the storage, update() works out the figures, and the widget's models follow. Unlike
// the creature trackers' fixture, the session is not handed over during set-up: each test does it
// itself, which leaves room for the case without one.
class DamageInputWidget : public TAnalyserWidgetTest<TDamageInputWidgetController>
{
protected:
    DamageInputWidget()
        : TAnalyserWidgetTest(createDamageInputWidget)
    {
    }
    // Fetched from the session's configuration manager on each call, so tests and widget work on
    // the same storage.
    std::shared_ptr<cyclopedia::TDamageInputStorage> storage() const
    {
        return m_pSession->characterConfigurationManager->damageInputStorage();
    }
    // Only records the hit. Tests call recompute() or update() before they read the models.
    void hit(std::uint32_t damage, int type, const char* source, ::shared::TMilliseconds at = T0)
    {
        storage()->addDamageTaken({damage, type, QString::fromLatin1(source), at});
    }
    // The next data recomputation, at least 402 ms after the last.
    void recompute()
    {
        // The clock only moves forward, and a test that sets m_Now itself must count these 500 ms
        // on top.
        m_Now += 500;
        storage()->update(m_Now);
    }
    ::shared::TMilliseconds m_Now = T0;
};

// The widget must be usable before it has a session: texts fall back to "unknown" and nothing is
// drawn or copied. The page is already linked to its controller by then.
TEST_F(DamageInputWidget, WithoutSessionTheTextsAreUnknownAndTheClipboardEmpty)
{
    EXPECT_EQ(m_pWidget->totalDamageString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pWidget->maxDpsTakenString(), qtTrId("dummy_unknown"));
    EXPECT_FALSE(m_pWidget->showDamageGraph());
    EXPECT_TRUE(m_pWidget->clipboardSummaryText().isEmpty());
    EXPECT_EQ(m_pWidget->widgetQuickItem()->property("widgetController").value<QObject*>(), m_pWidget.get());
}

// A damage type's row shows the type's picture and names it on hover.
TEST_F(DamageInputWidget, ATypeRowShowsThePictureAndNamesItOnHover)
{
    // Tall enough that the list below the figures shows unscrolled.
    m_pWidget->widgetQuickItem()->setProperty("widgetHeight", 500);
    m_pWidget->setGameSession(m_pSession);
    storage()->setShowSessionValues(true);
    hit(300, 4, "Zed");
    recompute();
    ASSERT_EQ(m_pWidget->damageTypesModel().rowCount(), 1);
    QQuickItem* pTypes = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("damageInputTypes"));
    // Visibility and the row's picture are awaited separately, since the list can be shown before
    // the event loop has created its row items.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTypes && pTypes->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemNamed(pTypes, QStringLiteral("damageTypeImage")) != nullptr; }));
    // The expected picture and name are read from the model's only row, so the check ties the page
    // to the model and not to fixed texts.
    EXPECT_TRUE(showsTypePictureNamedOnHover(pTypes, column(m_pWidget->damageTypesModel(), TR::TypeImageRole)[0],
                                             column(m_pWidget->damageTypesModel(), TR::TypeNameRole)[0]));
}

TEST_F(DamageInputWidget, TypesAndSourcesSortByDamageThenByTypeOrName)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->setShowSessionValues(true);
    // Type 1 adds up to 500 from Abe and Mia, type 4 has 300 and type 2 has 100. By source, all
    // three reach 300, Mia as 100 plus 200, so their order rests on the name alone.
    hit(300, 4, "Zed");
    hit(300, 1, "Abe");
    hit(100, 2, "Mia");
    hit(200, 1, "Mia");
    recompute();
    EXPECT_EQ(column(m_pWidget->damageTypesModel(), TR::TypeIdentifierRole), (std::vector<QString>{"1", "4", "2"}));
    // 500 of 900 and 300 of 900.
    EXPECT_EQ(column(m_pWidget->damageTypesModel(), TR::PercentageFromTotalStringRole),
              (std::vector<QString>{"55.6", "33.3", "11.1"}));
    EXPECT_EQ(column(m_pWidget->damageSourcesModel(), SR::SourceNameRole), (std::vector<QString>{"Abe", "Mia", "Zed"}));
    EXPECT_EQ(m_pWidget->totalDamageString(), "900");
    // The page binds to this role by its name, so renaming it in the model would break the
    // binding.
    EXPECT_EQ(m_pWidget->damageTypesModel().roleNames().value(TR::ValueStringRole), "damageValueString");
}

// Every damage number is written with English digit grouping: the total,
// each type's and each source's.
TEST_F(DamageInputWidget, DamageNumbersAreGroupedInThousands)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->setShowSessionValues(true);
    // Each hit has a type and a source of its own, so both lists must show the same three numbers.
    // Their sum is 1,234,567 + 12,345 + 999 = 1,247,911.
    hit(1234567, 2, "Zed");
    hit(12345, 1, "Abe");
    hit(999, 4, "Mia");
    recompute();
    EXPECT_EQ(column(m_pWidget->damageSourcesModel(), SR::SourceNameRole), (std::vector<QString>{"Zed", "Abe", "Mia"}));
    EXPECT_EQ(column(m_pWidget->damageSourcesModel(), SR::DamageValueStringRole),
              (std::vector<QString>{"1,234,567", "12,345", "999"}));
    EXPECT_EQ(column(m_pWidget->damageTypesModel(), TR::ValueStringRole),
              (std::vector<QString>{"1,234,567", "12,345", "999"}));
    EXPECT_EQ(m_pWidget->totalDamageString(), "1,247,911");
}

TEST_F(DamageInputWidget, ASingleTypeIsAWholeAndChangesUpdateRowsInPlace)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->setShowSessionValues(true);
    hit(40, 3, "Rat");
    recompute();
    EXPECT_EQ(column(m_pWidget->damageTypesModel(), TR::PercentageFromTotalStringRole),
              (std::vector<QString>{"100.0"}));
    // The spies start once the row for type 3 exists, so a row taken out and put back would show
    // up as an insertion.
    QSignalSpy inserted(&m_pWidget->damageTypesModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&m_pWidget->damageTypesModel(), &QAbstractItemModel::dataChanged);
    // The damage rises from 40 to 42 while the share stays at 100.0, and that gives a single
    // change signal.
    hit(2, 3, "Rat");
    recompute();
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    // Nothing new: no signal at all.
    recompute();
    EXPECT_EQ(changed.count(), 1);
    // Another type and source: the first keeps its damage, but its share of
    // the total changes and is shown.
    hit(40, 1, "Bat");
    recompute();
    EXPECT_EQ(column(m_pWidget->damageTypesModel(), TR::PercentageFromTotalStringRole),
              (std::vector<QString>{"51.2", "48.8"}));
    EXPECT_EQ(column(m_pWidget->damageSourcesModel(), SR::PercentageFromTotalStringRole),
              (std::vector<QString>{"51.2", "48.8"}));
}

TEST_F(DamageInputWidget, AChosenSourceShowsItsTypesUntilClosedOrGone)
{
    m_pWidget->setGameSession(m_pSession);
    // No switch to session values here: the details are tested on the recent minutes, which the
    // end of the test relies on.
    hit(30, 1, "Rat", T0 + 100);
    hit(10, 4, "Rat", T0 + 100);
    // A hit with an empty source name. It is listed under a translated text, and that text, not
    // the empty name, is what the page sends back when the row is clicked.
    hit(5, 0, "", T0 + 100);
    recompute();
    // The unnamed source is listed and chosen by its text.
    const QString other = qtTrId("damageinput_other_damage_source");
    EXPECT_EQ(column(m_pWidget->damageSourcesModel(), SR::SourceNameRole), (std::vector<QString>{"Rat", other}));
    m_pWidget->onDamageSourceDetailsRequested(other);
    EXPECT_EQ(m_pWidget->damageTypesFromSourceModel().rowCount(), 1);
    // Choosing another source while one is open replaces the details directly, without a click to
    // close. Rat's shares are of its own 40 damage, so 30 and 10 give 75.0 and 25.0.
    m_pWidget->onDamageSourceDetailsRequested("Rat");
    EXPECT_EQ(m_pWidget->detailedDamageSource(), "Rat");
    EXPECT_EQ(column(m_pWidget->damageTypesFromSourceModel(), TR::PercentageFromTotalStringRole),
              (std::vector<QString>{"75.0", "25.0"}));
    // The open source's details form the last part of the summary: its name, then one line per
    // type indented by two spaces. Type names come from the model, so the check holds in any
    // language.
    const QString details = "Rat\n  " + column(m_pWidget->damageTypesFromSourceModel(), TR::TypeNameRole)[0] +
                            " 30 (75.0%)\n  " + column(m_pWidget->damageTypesFromSourceModel(), TR::TypeNameRole)[1] +
                            " 10 (25.0%)";
    EXPECT_TRUE(m_pWidget->clipboardSummaryText().endsWith(details)) << m_pWidget->clipboardSummaryText().toStdString();
    // A second click closes the details.
    m_pWidget->onDamageSourceDetailsRequested("Rat");
    EXPECT_TRUE(m_pWidget->detailedDamageSource().isEmpty());
    EXPECT_EQ(m_pWidget->damageTypesFromSourceModel().rowCount(), 0);

    // Chosen again, then out of the last five minutes: closed at the next
    // refresh, with the signal.
    m_pWidget->onDamageSourceDetailsRequested("Rat");
    // Created after the source is chosen again, so it counts only the closing.
    QSignalSpy detail(m_pWidget.get(), &TDamageInputWidgetController::detailedDamageSourceChanged);
    // recompute() adds 500, so the update runs at T0 + 300700. Rat's hits are then 300600 ms old,
    // just past the 300000 of five minutes.
    m_Now = T0 + 300200;
    recompute();
    EXPECT_GE(detail.count(), 1);
    EXPECT_TRUE(m_pWidget->detailedDamageSource().isEmpty());
    EXPECT_EQ(m_pWidget->damageTypesFromSourceModel().rowCount(), 0);
}

// A source whose hits fall out of the recent minutes leaves its row alone;
// a new one goes in; past the rows there is no source to read.
TEST_F(DamageInputWidget, ASourceOutOfTheRecentMinutesLeavesItsRowAlone)
{
    m_pWidget->setGameSession(m_pSession);
    hit(30, 1, "Abe", T0 + 100);
    hit(20, 1, "Mia", T0 + 100);
    recompute();
    auto& sources = m_pWidget->damageSourcesModel();
    EXPECT_EQ(column(sources, SR::SourceNameRole), (std::vector<QString>{"Abe", "Mia"}));
    QSignalSpy removed(&sources, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&sources, &QAbstractItemModel::rowsInserted);
    // At the update, which runs at T0 + 300700, these two hits are 100700 ms old and still count,
    // while the first ones are 300600 ms old and drop out. Abe has nothing left, Mia falls from 20
    // to 10 and keeps her row, and Zed is new.
    hit(10, 1, "Mia", T0 + 200000);
    hit(5, 1, "Zed", T0 + 200000);
    m_Now = T0 + 300200;
    recompute();
    EXPECT_EQ(column(sources, SR::SourceNameRole), (std::vector<QString>{"Mia", "Zed"}));
    EXPECT_EQ(column(sources, SR::DamageValueStringRole), (std::vector<QString>{"10", "5"}));
    // One removal for Abe and one insertion for Zed; Mia's lower figure must not take her row out
    // and in again.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    // An invalid index has to give an invalid value for each role instead of reading a source that
    // is not there.
    for (int role : {int(SR::SourceNameRole), int(SR::DamageValueRole), int(SR::DamageValueStringRole)})
        EXPECT_FALSE(sources.data(QModelIndex(), role).isValid()) << role;
}

TEST_F(DamageInputWidget, ATotalOfZeroShowsZeroPercent)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->setShowSessionValues(true);
    // A hit of 0 still creates its rows while the total stays 0. The share must then be a plain
    // 0.0 and not the result of dividing by zero.
    hit(0, 2, "Ghost");
    recompute();
    EXPECT_EQ(column(m_pWidget->damageTypesModel(), TR::PercentageFromTotalStringRole), (std::vector<QString>{"0.0"}));
    EXPECT_EQ(column(m_pWidget->damageSourcesModel(), SR::PercentageFromTotalStringRole),
              (std::vector<QString>{"0.0"}));
}

TEST_F(DamageInputWidget, TheGraphBoundRisesAndFallsWithTheLargestPoint)
{
    m_pWidget->setGameSession(m_pSession);
    // With nothing to draw the bound is 1 and not 0, so the axis keeps a height.
    EXPECT_EQ(m_pWidget->damageTakenGraphMaxY(), 1.0);
    ASSERT_EQ(m_pWidget->damageGraphModel().size(), 60);
    EXPECT_FLOAT_EQ(m_pWidget->damageGraphModel().front().value<QVector2D>().x(), -4.0F);
    // Recent mode: 800 in one second, four seconds back, is 100 at its
    // largest (weight 15 of 120).
    storage()->update(m_Now);
    hit(800, 1, "Rat", m_Now);
    // Four seconds and one millisecond on, which is well beyond the 402 ms between recomputations.
    // The largest point is 800 * 15 / 120 = 100, and the bound is expected above it, at 120.
    m_Now += 4001;
    storage()->update(m_Now);
    EXPECT_EQ(m_pWidget->damageTakenGraphMaxY(), 120.0);
    // An all-zero graph brings it back to 1.
    storage()->reset();
    EXPECT_EQ(m_pWidget->damageTakenGraphMaxY(), 1.0);
}

// The graph's x axis spans what its points span: the last four minutes, or
// the hour once the menu switches to session values; the first point lies
// at the left end either way.
TEST_F(DamageInputWidget, TheGraphSpansTheRecentMinutesOrTheHourAsChosen)
{
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pView = itemNamed(m_pWidget->widgetQuickItem(), "damageInputGraphView");
    ASSERT_NE(pView, nullptr);
    // Reads the model afresh at each call, since the points are replaced when the span changes.
    const auto firstX = [&] { return m_pWidget->damageGraphModel().front().value<QVector2D>().x(); };
    EXPECT_FLOAT_EQ(pView->property("minX").toFloat(), -4.0F);
    EXPECT_FLOAT_EQ(firstX(), -4.0F);

    m_pWidget->onShowContextMenu();
    const QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_GT(entries.size(), 1);
    // The cast is unchecked, so the text is asserted first to make sure that this is the entry for
    // session values.
    auto* pSessionValues = static_cast<TContextMenuEntryItem*>(entries[1]);
    ASSERT_EQ(pSessionValues->property("text").toString(), qtTrId("damageinput_show_session_values"));
    emit pSessionValues->triggered();
    // The first point is read after an update so that the points cover the new span. The axis
    // belongs to the page and may follow later, hence the wait.
    storage()->update(m_Now);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pView->property("minX").toFloat() == -60.0F; }));
    EXPECT_FLOAT_EQ(firstX(), -60.0F);
}

TEST_F(DamageInputWidget, TheMenuSwitchesValuesTogglesPartsAndCopiesTheSummary)
{
    m_pWidget->setGameSession(m_pSession);
    // One part is switched off beforehand so that the three ticks are not all alike; entries wired
    // to each other's flags would otherwise go unnoticed. It is done before the spies exist and is
    // not counted.
    storage()->setShowDamageTypes(false);
    hit(50, 1, "Rat");
    recompute();
    QSignalSpy configuration(m_pWidget.get(), &TDamageInputWidgetController::widgetConfigurationChanged);
    QSignalSpy managerChanged(m_pSession->characterConfigurationManager.get(),
                              &config::TCharacterConfigurationManager::configurationChangedFromUserInput);
    m_pWidget->onShowContextMenu();
    QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 8);
    auto entry = [&entries](int i) { return static_cast<TContextMenuEntryItem*>(entries[i]); };
    // Each part's entry is ticked by its own flag.
    EXPECT_TRUE(entry(3)->property("checked").toBool());
    EXPECT_FALSE(entry(4)->property("checked").toBool());
    EXPECT_TRUE(entry(5)->property("checked").toBool());
    EXPECT_EQ(entry(1)->property("text").toString(), qtTrId("damageinput_show_session_values"));
    emit entry(1)->triggered();
    EXPECT_TRUE(m_pWidget->showSessionValues());
    EXPECT_EQ(configuration.count(), 1);
    emit entry(3)->toggled(false);
    EXPECT_FALSE(m_pWidget->showDamageGraph());
    // One change came from switching the values, the second from hiding the graph. Repeating the
    // same toggle must not count as a third, since nothing changes.
    EXPECT_EQ(managerChanged.count(), 2);
    emit entry(3)->toggled(false);
    EXPECT_EQ(managerChanged.count(), 2);

    // The first entry resets the figures.
    EXPECT_EQ(storage()->sessionDamage(), 50u);
    emit entry(0)->triggered();
    EXPECT_EQ(storage()->sessionDamage(), 0u);

    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    // The widget does not write to the clipboard itself but publishes an action that carries the
    // text.
    emit entry(7)->triggered();
    ASSERT_EQ(actions.count(), 1);
    const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTrustedTextToClipboard>(
        actions[0][0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_NE(pCopy, nullptr);
    const QString noData = qtTrId("damageinput_nodata");
    // After the reset both figures are 0 and both lists fall back to the no-data text. The types
    // section is still in the summary although its list is hidden on the page: the part flags do
    // not shorten the copied text.
    EXPECT_EQ(pCopy->getText(),
              QStringList({qtTrId("damageinput_summary_caption"), qtTrId("damageinput_total") + " 0",
                           qtTrId("damageinput_maximum") + " 0", qtTrId("damageinput_damagetype_caption"), noData,
                           qtTrId("damageinput_damagesource_caption"), noData})
                  .join('\n'));
}

TEST_F(DamageInputWidget, ThePageShowsTheFiguresAndHidesTheGraph)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->setShowSessionValues(true);
    hit(1234, 1, "Rat");
    recompute();
    QQuickItem* pTotal = itemNamed(m_pWidget->widgetQuickItem(), "damageInputTotal");
    ASSERT_NE(pTotal, nullptr);
    EXPECT_EQ(pTotal->property("value").toString(), "1,234");
    QQuickItem* pGraph = itemNamed(m_pWidget->widgetQuickItem(), "damageInputGraph");
    ASSERT_NE(pGraph, nullptr);
    EXPECT_TRUE(pGraph->isVisible());
    // The damage label is compared with its translation id, since Qt returns the id itself when no
    // translation is found.
    EXPECT_TRUE(showsText(pGraph, QStringLiteral("graphXLabel"), "text", QStringLiteral("minutes")));
    EXPECT_TRUE(
        showsText(pGraph, QStringLiteral("graphYLabel"), "text", QStringLiteral("damageinput_graph_damage_label")));
    storage()->setShowDamageGraph(false);
    // The flag changes in the storage, and the page's item follows through its binding, so the
    // test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pGraph->isVisible(); }));
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// Each part's menu entry switches only its own part, both ways, and the
// widget follows.
TEST_F(DamageInputWidget, EachPartsEntrySwitchesOnlyItsPart)
{
    m_pWidget->setGameSession(m_pSession);
    using TStorage = cyclopedia::TDamageInputStorage;
    // One part of the widget: its menu entry, the id of the entry's text and the widget's getter,
    // kept as a member pointer so that a single loop can call all three.
    struct TCase
    {
        int entry;
        const char* text;
        bool (TDamageInputWidgetController::*shown)() const;
    };
    // The order has to match the vector that parts() returns, because the loop uses the same index
    // i for both.
    const TCase cases[] = {{3, "damageinput_show_graph", &TDamageInputWidgetController::showDamageGraph},
                           {4, "damageinput_show_types_list", &TDamageInputWidgetController::showDamageTypeList},
                           {5, "damageinput_show_sources_list", &TDamageInputWidgetController::showDamageSourceList}};
    const auto parts = [&] {
        const TStorage& s = *storage();
        return std::vector<bool>{s.showDamageGraph(), s.showDamageTypes(), s.showDamageSources()};
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        // Off first, then on, so both directions are real changes and the part is on again before
        // the next one is tried.
        for (const bool on : {false, true}) {
            // A new menu for each step, because the tick is compared with the flags as they stand
            // now.
            m_pWidget->onShowContextMenu();
            const QList<QObject*> entries = globalContextMenu()->entries();
            ASSERT_EQ(entries.size(), 8);
            auto* pEntry = static_cast<TContextMenuEntryItem*>(entries[c.entry]);
            EXPECT_EQ(pEntry->text(), qtTrId(c.text));
            // The flags before the step, with only this part's place replaced by the new state.
            // Comparing the whole vector afterwards also shows that the other two stayed as they
            // were.
            std::vector<bool> expected = parts();
            EXPECT_EQ(pEntry->checked(), expected[i]) << c.text;
            expected[i] = on;
            emit pEntry->toggled(on);
            EXPECT_EQ(parts(), expected) << c.text << " " << on;
            // The storage alone is not enough: the widget's own getter, called through the member
            // pointer, has to report the new state too.
            EXPECT_EQ(((*m_pWidget).*c.shown)(), on) << c.text;
        }
    }
}

} // namespace orvan::gamewindow::test
