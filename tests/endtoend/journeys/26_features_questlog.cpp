// The quest log with a mission tracked in the quest tracker, and an outfit
// chosen in the customise-character dialog that the character then wears on
// the map.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

#include "instances/outfitappearanceinstance.h"

namespace orvan::endtoend::test {
namespace {

// The stand-in's quest line and its first mission (tools/standin/prey.py).
const QString questLine = QStringLiteral("beta");
const QString mission = QStringLiteral("Find the lake");
const QString missionDescription = QStringLiteral("Walk to the lake.");
// The outfit the character owns besides the one it wears, and its look.
const QString ownedOutfit = QStringLiteral("Citizen");
constexpr int ownedOutfitLook = 128;

// The row of a dialog list that shows the text, or null.
QQuickItem* dialogListRow(QQuickItem* pList, const QString& text)
{
    if (pList == nullptr)
        return nullptr;
    for (int row = 0;; ++row) {
        QQuickItem* pRow = findVisibleItem(pList, QStringLiteral("row%1").arg(row));
        if (pRow == nullptr)
            return nullptr;
        if (textsBelow(pRow).join(QString()).startsWith(text))
            return pRow;
    }
}

TEST_F(EndToEndFeatures, AMissionTrackedInTheQuestLogAppearsInTheQuestTracker)
{
    ASSERT_TRUE(clickControlButtonInGrid(questLogButton)) << failure(QStringLiteral("questlogbutton"));
    QQuickItem* pLine = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pLine = dialogListRow(findVisibleItem(root(), QStringLiteral("questLineList")), questLine)) != nullptr;
    })) << failure(QStringLiteral("questlog"));
    EXPECT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("GetQuestLog")).isEmpty(); }));
    grabNewDialog(QStringLiteral("questlog"));

    orvan::endtoend::clickItem(pLine);
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("showButton")));
    QQuickItem* pMission = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pMission = dialogListRow(findVisibleItem(root(), QStringLiteral("missionList")), mission)) != nullptr;
    })) << failure(QStringLiteral("questline"));
    orvan::endtoend::clickItem(pMission);
    QQuickItem* pTrack = findVisibleItem(root(), QStringLiteral("trackCheckBox"));
    ASSERT_NE(pTrack, nullptr);
    ASSERT_TRUE(waitFor([&] { return pTrack->isEnabled(); })) << failure(QStringLiteral("questtrackbox"));
    // The client sends its tracked flags at the entry too: this request is
    // a later one, with the mission's flag.
    const int before = areaEvents(QStringLiteral("prey"), QStringLiteral("TrackQuestflags")).size();
    orvan::endtoend::clickItem(pTrack);
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("prey"), QStringLiteral("TrackQuestflags")).size() > before;
    })) << failure(QStringLiteral("questtracked"));
    EXPECT_EQ(areaEvents(QStringLiteral("prey"), QStringLiteral("TrackQuestflags"))
                  .last()
                  .value(QLatin1String("tracked"))
                  .toArray(),
              QJsonArray{11});
    EXPECT_TRUE(waitFor([&] { return pTrack->property("checked").toBool(); }))
        << failure(QStringLiteral("questtrackbox"));

    // The dialog's own button opens the tracker, which lists the mission.
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("openQuestTrackerButton")));
    EXPECT_TRUE(waitFor([] {
        QQuickItem* pRow = findVisibleItem(root(), QStringLiteral("questTrackerRow0"));
        return pRow != nullptr && (textsBelow(pRow).contains(missionDescription) ||
                                   textsBelow(pRow).join(QString()).contains(QLatin1String("Updated after")));
    })) << failure(QStringLiteral("questtracker"));
    saveScreenshot(QStringLiteral("questlog-tracker.png"));

    // Back to the lines, then closed.
    ASSERT_TRUE(clickInFront(QStringLiteral("closeButton"))) << failure(QStringLiteral("close"));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("questLineList")) != nullptr; }));
    ASSERT_TRUE(clickInFront(QStringLiteral("closeButton"))) << failure(QStringLiteral("close"));
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("questLineList")) == nullptr; }))
        << failure(QStringLiteral("questlogclosed"));
}

TEST_F(EndToEndFeatures, AnOutfitConfirmedInTheCustomiseDialogIsWornOnTheMap)
{
    setPlainMapAtScaleOne();
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value()) << "no movement of the own creature yet";

    // "Set outfit" in the own creature's menu.
    const auto openOutfitDialog = [&] {
        clickField(own->m_Position.getX(), own->m_Position.getY(), Qt::RightButton, Qt::NoModifier);
        ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_select_outfit")); }))
            << failure(QStringLiteral("outfitmenu"));
        ASSERT_TRUE(waitFor([] { return inFront(QStringLiteral("selectionGrid")) != nullptr; }))
            << failure(QStringLiteral("outfitdialog"));
    };
    ASSERT_NO_FATAL_FAILURE(openOutfitDialog());
    EXPECT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("GetOutfit")).isEmpty(); }));
    // Escape presses "cancel": nothing is sent; the dialog opens again.
    if (!pressDialogKey(QStringLiteral("outfit"), Qt::Key_Escape, "cancel"))
        ASSERT_TRUE(clickInFront(QStringLiteral("cancelButton")));
    ASSERT_TRUE(waitFor([] { return inFront(QStringLiteral("selectionGrid")) == nullptr; }));
    EXPECT_TRUE(areaEvents(QStringLiteral("prey"), QStringLiteral("SetOutfit")).isEmpty()) << "Escape set the outfit";
    ASSERT_NO_FATAL_FAILURE(openOutfitDialog());

    // The owned outfit, with another primary colour.
    ASSERT_TRUE(clickWhenPlaced([] {
        for (const QString& tile :
             {QStringLiteral("tile0"), QStringLiteral("tile1"), QStringLiteral("tile2"), QStringLiteral("tile3")}) {
            if (QQuickItem* pFound = itemShowing(tile, ownedOutfit))
                return pFound;
        }
        return static_cast<QQuickItem*>(nullptr);
    })) << failure(QStringLiteral("outfittile"));
    QQuickItem* pOk = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pOk = inFront(QStringLiteral("okButton"));
        return pOk != nullptr && pOk->isEnabled();
    })) << failure(QStringLiteral("outfitok"));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("colourTab1")); }));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("colour40")); }))
        << failure(QStringLiteral("outfitcolours"));
    grabNewDialog(QStringLiteral("outfit-dialog"));
    // The colours the dialog shows: head, primary, secondary and detail.
    QJsonArray shownColours;
    QQuickItem* pOutfitDialog = dialogFrameAround(inFront(QStringLiteral("selectionGrid")));
    QObject* pColours = pOutfitDialog != nullptr ? pOutfitDialog->property("editedColours").value<QObject*>() : nullptr;
    for (const char* colour : {"headColorIndex", "torsoColorIndex", "legsColorIndex", "detailColorIndex"})
        shownColours << (pColours != nullptr ? pColours->property(colour).toInt() : -1);
    // Return presses "ok".
    if (!pressDialogKey(QStringLiteral("outfit"), Qt::Key_Return, "ok"))
        orvan::endtoend::clickItem(pOk);
    ASSERT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("prey"), QStringLiteral("SetOutfit")).isEmpty(); }))
        << failure(QStringLiteral("outfitset"));
    const QJsonArray chosen =
        areaEvents(QStringLiteral("prey"), QStringLiteral("SetOutfit")).last().value(QLatin1String("outfit")).toArray();
    EXPECT_EQ(chosen.at(0).toInt(), ownedOutfitLook);
    EXPECT_EQ(chosen.at(1).toArray().at(1).toInt(), 40) << "the primary colour";
    // Every colour as the dialog showed it.
    if (chosen.at(1).toArray() != shownColours)
        pageSweep().findings().sent
            << QStringLiteral("outfit: colours %1 shown, sent %2")
                   .arg(QString::fromUtf8(QJsonDocument(shownColours).toJson(QJsonDocument::Compact)),
                        QString::fromUtf8(QJsonDocument(chosen).toJson(QJsonDocument::Compact)));
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("selectionGrid")) == nullptr; }))
        << failure(QStringLiteral("outfitclosed"));

    // The character wears it: the outfit's probe pixels on its field.
    EXPECT_TRUE(waitFor([] {
        const auto pCreature = ownCreature();
        return pCreature && pCreature->outfitInstance() && pCreature->outfitInstance()->typeId() == ownedOutfitLook;
    })) << failure(QStringLiteral("outfitworn"));
    expectWorldOnScreen(QStringLiteral("outfit.png"), ownedOutfitLook);
}

} // namespace
} // namespace orvan::endtoend::test
