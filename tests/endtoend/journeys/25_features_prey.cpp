// Prey and hunting tasks, imbuing and the reward wall: what the stand-in
// offers after the world entry, chosen through the dialogs and shown in the
// sidebar widgets.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

#include <algorithm>

namespace orvan::endtoend::test {
namespace {

// What the stand-in's prey slots hold at the entry (tools/standin/prey.py):
// the first a running prey, the second a grid to choose from.
const QString runningPrey = QStringLiteral("Loop Rat");
const QString firstGridCreature = QStringLiteral("Grid Creature 0");
// The imbuement the equipment carries at the entry, and the one added.
const QString carriedImbuement = QStringLiteral("Basic Strike");

// The own creature's field is known from a movement: a step east and one
// back west, which leave it on the spawn (or, with the hidden wall east of
// it, turn it back there).
void ownFieldKnown()
{
    if (ownCharacterInTranscript())
        return;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
        const int before = gameEvents(QStringLiteral("movement")).size();
        QTest::keyClick(&window(), key);
        ASSERT_TRUE(waitFor([&] { return gameEvents(QStringLiteral("movement")).size() > before; }))
            << failure(QStringLiteral("ownfield"));
        ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState();
    }
}

TEST_F(EndToEndFeatures, APreyChosenFromTheGridAndAHuntingTaskShowInThePreyWidget)
{
    showEveryControlButton();
    ASSERT_TRUE(waitFor([] { return clickControlButtonInGrid(preyWidgetButton); }))
        << failure(QStringLiteral("preywidget"));
    ASSERT_TRUE(waitFor([] { return itemShowing(QStringLiteral("preyRow_0"), runningPrey) != nullptr; }))
        << failure(QStringLiteral("preywidget"));

    ASSERT_TRUE(clickControlButtonInGrid(preyDialogButton));
    QQuickItem* pDialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pDialog = findVisibleItem(root(), QStringLiteral("preyDialog"))) != nullptr; }))
        << failure(QStringLiteral("preydialog"));
    QQuickItem* pGridSlot = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pGridSlot = findVisibleItem(pDialog, QStringLiteral("singlePreyView_1"));
        return pGridSlot != nullptr && findVisibleItem(pGridSlot, QStringLiteral("gridCell_0")) != nullptr;
    })) << failure(QStringLiteral("preygrid"));

    // The grid's first creature, confirmed.
    orvan::endtoend::clickItem(findVisibleItem(pGridSlot, QStringLiteral("gridCell_0")));
    QQuickItem* pConfirm = findVisibleItem(pGridSlot, QStringLiteral("confirmButton"));
    ASSERT_NE(pConfirm, nullptr) << failure(QStringLiteral("preyconfirm"));
    ASSERT_TRUE(waitFor([&] { return pConfirm->isEnabled(); })) << failure(QStringLiteral("preyconfirm"));
    orvan::endtoend::clickItem(pConfirm);
    ASSERT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("PreyAction")).isEmpty(); }))
        << failure(QStringLiteral("preychosen"));
    const QJsonObject choice = areaEvents(QStringLiteral("prey"), QStringLiteral("PreyAction")).last();
    EXPECT_EQ(choice.value(QLatin1String("slot")).toInt(), 1);
    EXPECT_EQ(choice.value(QLatin1String("action")).toInt(), 2);
    EXPECT_EQ(choice.value(QLatin1String("index")).toInt(), 0);
    EXPECT_TRUE(waitFor([] { return itemShowing(QStringLiteral("preyRow_1"), firstGridCreature) != nullptr; }))
        << failure(QStringLiteral("preywidgetgrid"));
    // The prey tab with its slots, the chosen creature hunted.
    EXPECT_TRUE(waitFor([&] { return itemShowing(QStringLiteral("singlePreyView_1"), firstGridCreature) != nullptr; }))
        << failure(QStringLiteral("preyslots"));
    grabNewDialog(QStringLiteral("prey-slots"));

    // The hunting tasks: the first offered race of the grid whose name the
    // client knows (the cell's hover text), a small hunt.
    orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("tab_2")));
    QQuickItem* pTask = nullptr;
    QQuickItem* pFirstRace = nullptr;
    QString race;
    ASSERT_TRUE(waitFor([&] {
        pTask = findVisibleItem(pDialog, QStringLiteral("singleHuntingTaskView_0"));
        for (int index = 0; pTask != nullptr && race.isEmpty(); ++index) {
            pFirstRace = findVisibleItem(pTask, QStringLiteral("huntingTaskRaceCell_%1").arg(index));
            if (pFirstRace == nullptr || pFirstRace->width() <= 0)
                return false;
            race = pFirstRace->property("raceName").toString();
        }
        return !race.isEmpty();
    })) << failure(QStringLiteral("huntingtasks"));
    orvan::endtoend::clickItem(pFirstRace);
    QQuickItem* pStart = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pStart = findVisibleItem(pTask, QStringLiteral("confirmButton"));
        return pStart != nullptr && pStart->isEnabled();
    })) << failure(QStringLiteral("huntingtaskstart"));
    orvan::endtoend::clickItem(pStart);
    // The task is confirmed in a question of its own.
    ASSERT_TRUE(waitFor([] { return clickMessageDialogButton(qtTrId("yes")); }))
        << failure(QStringLiteral("huntingtaskquestion"));
    ASSERT_TRUE(waitFor([] {
        for (const QJsonObject& event : areaEvents(QStringLiteral("prey"), QStringLiteral("PreyHuntingTaskAction")))
            if (event.value(QLatin1String("action")).toInt() == 3)
                return true;
        return false;
    })) << failure(QStringLiteral("huntingtaskstarted"));
    const QJsonObject started = areaEvents(QStringLiteral("prey"), QStringLiteral("PreyHuntingTaskAction")).last();
    EXPECT_EQ(started.value(QLatin1String("slot")).toInt(), 0);
    EXPECT_FALSE(started.value(QLatin1String("big")).toBool());
    EXPECT_EQ(started.value(QLatin1String("state")).toInt(), 4) << "the stand-in did not start the task";

    // The widget beside the dialog shows both.
    EXPECT_TRUE(waitFor([&] {
        return itemShowing(QStringLiteral("huntingTaskRow_0"), race) != nullptr &&
               itemShowing(QStringLiteral("preyRow_1"), firstGridCreature) != nullptr;
    })) << failure(QStringLiteral("preywidgetboth"));
    ASSERT_TRUE(waitFor([&] { return (pDialog = findVisibleItem(root(), QStringLiteral("preyDialog"))) != nullptr; }))
        << failure(QStringLiteral("preydialogback"));
    grabNewDialog(QStringLiteral("prey"));

    orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("closeButton")));
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("preyDialog")) == nullptr; }))
        << failure(QStringLiteral("preyclosed"));
}

TEST_F(EndToEndFeatures, AnImbuementAppliedAtTheStationShowsInTheTracker)
{
    // The tracker asks for the durations as it opens: the carried imbuement.
    ASSERT_TRUE(clickControlButtonInGrid(imbuementTrackerButton)) << failure(QStringLiteral("imbuementtracker"));
    // The names of the imbuements a row's cells show (the cell names its
    // imbuement in its tooltip, beside the icon and the time left).
    const auto imbuedCells = [](QQuickItem* pObjectRow) {
        QStringList names;
        for (const QString& cell :
             {QStringLiteral("imbuementCell1"), QStringLiteral("imbuementCell2"), QStringLiteral("imbuementCell3")}) {
            QQuickItem* pCell = pObjectRow != nullptr ? findVisibleItem(pObjectRow, cell) : nullptr;
            if (pCell != nullptr && !pCell->property("name").toString().isEmpty())
                names << pCell->property("name").toString();
        }
        return names;
    };
    QQuickItem* pRow = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pRow = findVisibleItem(root(), QStringLiteral("imbuedObjectRow0"));
        return imbuedCells(pRow) == QStringList{carriedImbuement};
    })) << imbuedCells(pRow).join(QStringLiteral(", ")).toStdString()
        << ": " << failure(QStringLiteral("imbuementtracker"));
    // Every session start asks for no durations; the shown tracker asks for them.
    EXPECT_TRUE(waitFor([] {
        const QList<QJsonObject> events = areaEvents(QStringLiteral("prey"), QStringLiteral("TrackImbuements"));
        return std::any_of(events.begin(), events.end(),
                           [](const QJsonObject& event) { return event.value(QLatin1String("enabled")).toBool(); });
    }));

    // The station beside the spawn opens the dialog on the carried object.
    ASSERT_NO_FATAL_FAILURE(ownFieldKnown());
    ASSERT_TRUE(useField(spawnX + 6, spawnY - 1)) << failure(QStringLiteral("imbuingstation"));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("slotButton1")); }))
        << failure(QStringLiteral("imbuing"));
    EXPECT_TRUE(
        waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("UseImbuingStation")).isEmpty(); }));
    QQuickItem* pImbue = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pImbue = findVisibleItem(root(), QStringLiteral("imbueButton"));
        return pImbue != nullptr && pImbue->isEnabled();
    })) << failure(QStringLiteral("imbuingchoice"));
    grabNewDialog(QStringLiteral("imbuing"));
    // The imbuement the chooser shows is the one applied (the stand-in's ids).
    QQuickItem* pChooser = inFront(QStringLiteral("imbuementChooser"));
    const QString chosenImbuement = pChooser != nullptr ? pChooser->property("currentText").toString() : QString();
    const std::map<QString, int> imbuementIds{{QStringLiteral("Basic Strike"), 1},
                                              {QStringLiteral("Intricate Strike"), 2},
                                              {QStringLiteral("Powerful Strike"), 3}};
    orvan::endtoend::clickItem(pImbue);
    // The price and chance are confirmed in a question of their own.
    ASSERT_TRUE(waitFor([] { return clickMessageDialogButton(qtTrId("yes")); }))
        << failure(QStringLiteral("imbuingquestion"));
    ASSERT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("ApplyImbuement")).isEmpty(); }))
        << failure(QStringLiteral("imbued"));
    const QJsonObject applied = areaEvents(QStringLiteral("prey"), QStringLiteral("ApplyImbuement")).last();
    EXPECT_EQ(applied.value(QLatin1String("slot")).toInt(), 1);
    EXPECT_FALSE(applied.contains(QLatin1String("refused")))
        << applied.value(QLatin1String("refused")).toString().toStdString();
    const auto chosenId = imbuementIds.find(chosenImbuement);
    if (chosenId == imbuementIds.end() || applied.value(QLatin1String("imbuement")).toInt() != chosenId->second)
        pageSweep().findings().sent << QStringLiteral("imbuing: \"%1\" chosen for slot 1, imbuement %2 sent")
                                           .arg(chosenImbuement)
                                           .arg(applied.value(QLatin1String("imbuement")).toInt());

    // The tracker counts both imbuements of the object.
    EXPECT_TRUE(waitFor([&] {
        pRow = findVisibleItem(root(), QStringLiteral("imbuedObjectRow0"));
        const QStringList names = imbuedCells(pRow);
        return names.size() == 2 && names.first() == carriedImbuement;
    })) << imbuedCells(pRow).join(QStringLiteral(", ")).toStdString()
        << ": " << failure(QStringLiteral("imbuedtracker"));
    // Return and Escape each press "close"; the station opens the dialog
    // again for the second.
    const auto imbuingShown = [] { return inFront(QStringLiteral("slotButton0")) != nullptr; };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        if (!imbuingShown()) {
            ASSERT_TRUE(useField(spawnX + 6, spawnY - 1)) << failure(QStringLiteral("imbuingstation"));
            ASSERT_TRUE(waitFor(imbuingShown)) << failure(QStringLiteral("imbuingagain"));
        }
        if (!pressDialogKey(QStringLiteral("imbuing"), key, "close"))
            ASSERT_TRUE(clickInFront(QStringLiteral("closeButton"))) << failure(QStringLiteral("close"));
        EXPECT_TRUE(waitFor([] {
            return findVisibleItem(root(), QStringLiteral("imbueButton")) == nullptr &&
                   findVisibleItem(root(), QStringLiteral("clearButton")) == nullptr;
        })) << failure(QStringLiteral("imbuingclosed"));
    }
}

TEST_F(EndToEndFeatures, ARewardIsCollectedFromTheRewardWall)
{
    // The wall from the button bar: today's reward is the second.
    ASSERT_TRUE(clickControlButtonInGrid(rewardWallButton)) << failure(QStringLiteral("rewardwall"));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("reward1")) != nullptr; }))
        << failure(QStringLiteral("rewardwall"));
    EXPECT_TRUE(
        waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("OpenRewardWall")).isEmpty(); }));
    grabNewDialog(QStringLiteral("rewardwall"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("reward1")) == nullptr; }))
        << failure(QStringLiteral("rewardwallclosed"));

    // At the shrine beside the spawn the reward costs nothing.
    ASSERT_NO_FATAL_FAILURE(ownFieldKnown());
    ASSERT_TRUE(useField(spawnX + 2, spawnY - 1)) << failure(QStringLiteral("rewardshrine"));
    QQuickItem* pReward = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pReward = findVisibleItem(root(), QStringLiteral("reward1"))) != nullptr; }))
        << failure(QStringLiteral("rewardshrine"));
    ASSERT_TRUE(waitFor([&] { return findVisibleItem(pReward, QStringLiteral("price")) != nullptr; }))
        << "today's reward is not ready: " << failure(QStringLiteral("rewardready"));
    orvan::endtoend::clickItem(pReward);
    ASSERT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("prey"), QStringLiteral("CollectDailyReward")).isEmpty();
    })) << failure(QStringLiteral("rewardcollect"));
    const QJsonObject collected = areaEvents(QStringLiteral("prey"), QStringLiteral("CollectDailyReward")).last();
    EXPECT_TRUE(collected.value(QLatin1String("collected")).toBool())
        << collected.value(QLatin1String("refused")).toString().toStdString();
    // The stand-in closes the wall once the reward is collected.
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("reward1")) == nullptr; }))
        << failure(QStringLiteral("rewardcollected"));
}

} // namespace
} // namespace orvan::endtoend::test
