// The trackers beside the analysers: the loot tracker taking up the looted
// objects worth more than its value and counting their drops in the
// "analysers" stream; the bestiary tracker showing a race tracked in the
// bestiary; the boss tracker counting a tracked boss's cooldown down.
#include "endtoend/endtoend_fixture.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QRegularExpression>

namespace orvan::endtoend::test {
namespace {

// The object the loot tracker watches: the stream loots one light rune a
// kill (tools/standin/analysers.py), eight kills in a run.
const QString lootedObject = QStringLiteral("light rune");
constexpr int runesLootedPerRun = 8;
// Below the runes' average market price at the stand-in (42).
constexpr int autoTrackAbove = 10;
// The bestiary's race the steps track, and the boss whose cooldown runs an
// hour from the request that changes the tracked bosses, and the one whose
// cooldown ended a minute before it; both tracked from the start.
constexpr int trackedRace = 2;
constexpr int coolingBoss = 5000;
constexpr int endedBoss = 5004;
constexpr int bestiaryTrackerButton = 18;

QQuickItem* shownCyclopedia()
{
    return findVisibleItem(root(), QStringLiteral("cyclopediaDialog"));
}

bool leaveCyclopedia()
{
    if (shownCyclopedia() == nullptr)
        return true;
    QTest::keyClick(&window(), Qt::Key_Escape);
    return waitFor([] { return shownCyclopedia() == nullptr; });
}

// The loot tracker's rows: each row's object name and drop count.
QList<QObject*> trackedItems()
{
    QList<QObject*> items;
    QQuickItem* pRows = findItems(root(), QStringLiteral("lootTrackerRows")).value(0);
    for (int index = 0; pRows != nullptr && index < pRows->property("count").toInt(); ++index) {
        QQuickItem* pRow = nullptr;
        QMetaObject::invokeMethod(pRows, "itemAt", Q_RETURN_ARG(QQuickItem*, pRow), Q_ARG(int, index));
        if (QObject* pItem = pRow != nullptr ? pRow->property("item").value<QObject*>() : nullptr)
            items << pItem;
    }
    return items;
}

QObject* trackedItem(const QString& name)
{
    for (QObject* pItem : trackedItems()) {
        if (pItem->property("itemName").toString() == name)
            return pItem;
    }
    return nullptr;
}

// The drops a tracked object's row counts; -1 without the row.
int shownDrops(const QString& name)
{
    QObject* pItem = trackedItem(name);
    if (pItem == nullptr)
        return -1;
    bool ok = false;
    const int drops =
        pItem->property("dropCountString").toString().section(QChar(0x9c), 0, 0).remove(QLatin1Char(',')).toInt(&ok);
    return ok ? drops : -1;
}

// The races the bestiary tracker's list holds: its rows name them by the
// client's own creature data, the ids stand in its model.
QList<int> bestiaryTrackerRaces()
{
    QList<int> races;
    QQuickItem* pList = findVisibleItem(root(), QStringLiteral("creatureTrackerRows"));
    auto* pModel = pList != nullptr ? pList->property("model").value<QAbstractItemModel*>() : nullptr;
    if (pModel == nullptr)
        return races;
    const int role = pModel->roleNames().key("raceID", -1);
    for (int row = 0; role >= 0 && row < pModel->rowCount(); ++row)
        races << pModel->index(row, 0).data(role).toInt();
    return races;
}

// A cooldown text as the duration it stands for: "59min 58s", "1h 0min" or
// "2d 3h 4min" give their seconds and the length of their last unit, as the
// text leaves the rest of that unit unsaid. The form changes on the way down
// ("1h 0min", then "60min 0s" at exactly an hour), so the numbers alone
// never compare. Nothing for a text of another form.
struct TShownDuration
{
    qint64 seconds = 0;
    qint64 resolution = 0;
};

std::optional<TShownDuration> shownDuration(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^(\\d+(d|h|min|s))( \\d+(d|h|min|s))*$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    const QHash<QString, qint64> unitSeconds{{QStringLiteral("d"), 86400},
                                             {QStringLiteral("h"), 3600},
                                             {QStringLiteral("min"), 60},
                                             {QStringLiteral("s"), 1}};
    TShownDuration duration;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("(\\d+)(d|h|min|s)")).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch part = it.next();
        const qint64 unit = unitSeconds.value(part.captured(2));
        if (duration.resolution != 0 && unit >= duration.resolution)
            return std::nullopt; // units out of order
        duration.seconds += part.captured(1).toLongLong() * unit;
        duration.resolution = unit;
    }
    return duration;
}

QString bossCooldownText(int boss)
{
    QQuickItem* pRow = findVisibleItem(root(), QStringLiteral("bossRow_%1").arg(boss));
    return pRow != nullptr ? shownTexts(pRow, QStringLiteral("cooldown")).value(0) : QString();
}

TEST_F(EndToEndFeatures, TheLootTrackerTracksAndCountsTheDropsWorthMoreThanItsValue)
{
    ASSERT_TRUE(clickSelectorButton(qtTrId("cyclopedia_open_loot_tracker"))) << failure(QStringLiteral("loottracker"));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("lootTrackerTrackNew")) != nullptr; }))
        << failure(QStringLiteral("loottrackershown"));
    EXPECT_EQ(trackedItem(lootedObject), nullptr);

    // Its options take the value above which a dropped object is tracked
    // by itself: the runes' market value (the stand-in's average) is above it.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("lootTrackerOptions")); }));
    QQuickItem* pValue = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pValue = inFront(QStringLiteral("textField"))) != nullptr; }))
        << failure(QStringLiteral("loottrackervalue"));
    orvan::endtoend::typeInto(*pValue, QString::number(autoTrackAbove));
    expectReadable(QStringLiteral("loottrackervalue"));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("confirmButton")); }));
    ASSERT_TRUE(waitFor([] { return inFront(QStringLiteral("textField")) == nullptr; }))
        << failure(QStringLiteral("loottrackervalueclosed"));

    // The stream again: every looted rune is a drop; the coins never are.
    const int runs = int(gameEvents(QStringLiteral("analysers_finished")).size());
    ASSERT_TRUE(showChatTab(QStringLiteral("Local Chat")));
    sayInChat(QStringLiteral("!analysers 0.1"));
    ASSERT_TRUE(waitFor([&] { return gameEvents(QStringLiteral("analysers_finished")).size() > runs; }))
        << failure(QStringLiteral("lootstream"));
    EXPECT_TRUE(waitFor([&] { return shownDrops(lootedObject) == runesLootedPerRun; }))
        << shownDrops(lootedObject) << ": " << failure(QStringLiteral("lootdrops"));
    EXPECT_EQ(trackedItems().size(), 1);
    saveScreenshot(QStringLiteral("loottracker.png"));
}

TEST_F(EndToEndFeatures, ARaceTrackedInTheBestiaryAppearsInItsTracker)
{
    ASSERT_TRUE(clickControlButtonInGrid(bestiaryTrackerButton)) << failure(QStringLiteral("bestiarytracker"));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("creatureTrackerAdd")) != nullptr; }))
        << failure(QStringLiteral("bestiarytrackershown"));

    // Its "+" opens the bestiary; the race's page tracks it.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("creatureTrackerAdd")); }));
    ASSERT_TRUE(openBestiaryClass(QStringLiteral("Beasts"))) << failure(QStringLiteral("bestiary"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("race_%1").arg(trackedRace)); }))
        << failure(QStringLiteral("bestiaryraces"));
    EXPECT_FALSE(bestiaryTrackerRaces().contains(trackedRace));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("trackRace")); }))
        << failure(QStringLiteral("bestiaryrace"));
    ASSERT_TRUE(waitFor([] {
        const QList<QJsonObject> tracks = areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("TrackBestiaryRace"));
        return !tracks.isEmpty() && tracks.last().value(QLatin1String("race")).toInt() == trackedRace;
    })) << failure(QStringLiteral("bestiarytracked"));
    EXPECT_TRUE(areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("TrackBestiaryRace"))
                    .last()
                    .value(QLatin1String("tracked_races"))
                    .toArray()
                    .contains(trackedRace));
    ASSERT_TRUE(leaveCyclopedia()) << failure(QStringLiteral("bestiaryclosed"));
    EXPECT_TRUE(waitFor([&] {
        return bestiaryTrackerRaces().contains(trackedRace) &&
               !findItems(root(), QStringLiteral("creatureTrackerRow")).isEmpty();
    })) << bestiaryTrackerRaces().size()
        << " races: " << failure(QStringLiteral("bestiarytrackerrace"));
    saveScreenshot(QStringLiteral("bestiarytracker.png"));
    EXPECT_TRUE(sweepShownSidebarWidget(QStringLiteral("CreatureTrackerWidget.qml")));
}

TEST_F(EndToEndFeatures, ATrackedBosssCooldownCountsDown)
{
    ASSERT_TRUE(clickSelectorButton(qtTrId("cyclopedia_open_boss_tracker"))) << failure(QStringLiteral("bosstracker"));

    // The bosstiary's tracking changed: the stand-in answers the tracked
    // bosses with their cooldowns.
    ASSERT_TRUE(clickControlButtonInGrid(cyclopediaButton)) << failure(QStringLiteral("bosscyclopedia"));
    ASSERT_TRUE(clickWhenPlaced([] {
        return shownCyclopedia() != nullptr ? findVisibleItem(shownCyclopedia(), QStringLiteral("tab_7")) : nullptr;
    })) << failure(QStringLiteral("bosstiarytab"));
    // The first boss the page shows, tracked.
    const int tracksBefore = int(areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("TrackBestiaryRace")).size());
    ASSERT_TRUE(clickWhenPlaced([] {
        QQuickItem* pGrid = findVisibleItem(root(), QStringLiteral("bosstiaryGrid"));
        for (QQuickItem* pBoss : pGrid != nullptr ? pGrid->childItems() : QList<QQuickItem*>()) {
            if (!pBoss->isVisible() || !pBoss->objectName().startsWith(QLatin1String("boss_")))
                continue;
            const QString track = QStringLiteral("track_") + pBoss->objectName().mid(5);
            if (QQuickItem* pTrack = findVisibleItem(pBoss, track))
                return pTrack;
        }
        return static_cast<QQuickItem*>(nullptr);
    })) << failure(QStringLiteral("bosstiary"));
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("TrackBestiaryRace")).size() > tracksBefore;
    })) << failure(QStringLiteral("bosstracked"));
    const QJsonArray tracked = areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("TrackBestiaryRace"))
                                   .last()
                                   .value(QLatin1String("tracked_bosses"))
                                   .toArray();
    ASSERT_TRUE(tracked.contains(coolingBoss)) << "the stand-in tracks its cooling boss no more";
    ASSERT_TRUE(leaveCyclopedia()) << failure(QStringLiteral("bosstiaryclosed"));

    // The boss cooling down for an hour shows the time left, at most the
    // hour, which falls: the later text stands below all that the first one
    // may stand for.
    QString first;
    ASSERT_TRUE(waitFor([&] { return !(first = bossCooldownText(coolingBoss)).isEmpty(); }))
        << failure(QStringLiteral("bosscooldown"));
    const std::optional<TShownDuration> firstShown = shownDuration(first);
    ASSERT_TRUE(firstShown.has_value()) << first.toStdString() << " is no duration";
    EXPECT_LE(firstShown->seconds, 3600) << first.toStdString();
    QString later;
    ASSERT_TRUE(waitFor([&] {
        later = bossCooldownText(coolingBoss);
        return !later.isEmpty() && later != first;
    })) << first.toStdString()
        << " stays: " << failure(QStringLiteral("bosscooldowncounts"));
    const std::optional<TShownDuration> laterShown = shownDuration(later);
    ASSERT_TRUE(laterShown.has_value()) << later.toStdString() << " is no duration";
    EXPECT_LT(laterShown->seconds, firstShown->seconds + firstShown->resolution)
        << first.toStdString() << " then " << later.toStdString();
    // The one whose cooldown ended a minute ago shows none.
    EXPECT_TRUE(bossCooldownText(endedBoss).isEmpty()) << bossCooldownText(endedBoss).toStdString();
    saveScreenshot(QStringLiteral("bosstracker.png"));
}

} // namespace
} // namespace orvan::endtoend::test
