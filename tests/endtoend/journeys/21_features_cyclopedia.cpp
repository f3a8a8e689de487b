// The cyclopedia from the button bar: a bestiary class with its race
// pictures, a race's details, a charm unlocked, the second player inspected;
// then the bosstiary and a boss put into a slot.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {
namespace {

// The stand-in's bestiary: its first class and that class's races (the last
// one still unknown), a charm not unlocked yet and its price.
const QString beasts = QStringLiteral("Beasts");
// The numbers form the cards' object names, "race_1" to "race_4". The first of them is also the
// race opened for its details and the number expected in the client's request.
constexpr int knownBeasts[] = {1, 2, 3, 4};
// Its card must be visible, but it is left out of the sprite check.
constexpr int unknownBeast = 5;
constexpr int lockedCharm = 2;
constexpr int lockedCharmPrice = 600;
// With the price of 600 this leaves 600 points, the number expected both in the recorded event and
// on the page.
constexpr int charmPointsAtStart = 1200;

TEST_F(EndToEndFeatures, TheBestiaryShowsAClassARaceAndUnlocksACharm)
{
    ASSERT_TRUE(clickControlButton(cyclopediaButton)) << failure(QStringLiteral("cyclopediabutton"));
    ASSERT_TRUE(waitFor([] { return cyclopedia() != nullptr; })) << failure(QStringLiteral("cyclopedia"));
    ASSERT_TRUE(showCyclopediaTab(2, QStringLiteral("monsterDialog"))) << failure(QStringLiteral("monsterstab"));

    // The button opens on the race whose details are new; the classes are
    // one click away. A class's races, each known one drawn with the
    // generated sprites.
    ASSERT_TRUE(openBestiaryClass(beasts)) << failure(QStringLiteral("classifications"));
    // All five cards must be visible in the same try; one missing card sends the whole check back
    // to the next try.
    ASSERT_TRUE(waitFor([] {
        for (const int race : knownBeasts) {
            if (findVisibleItem(cyclopedia(), QStringLiteral("race_%1").arg(race)) == nullptr)
                return false;
        }
        return findVisibleItem(cyclopedia(), QStringLiteral("race_%1").arg(unknownBeast)) != nullptr;
    })) << failure(QStringLiteral("races"));
    EXPECT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("OpenMonsterCyclopediaMonsters")).isEmpty();
    }));
    QStringList undrawn;
    // Sprites may appear later than their cards, so each try grabs a new picture and empties the
    // list first. Without the clearing, a race undrawn in an early frame would stay listed and the
    // wait could never succeed. On a timeout the message names the races of the last try.
    EXPECT_TRUE(waitFor([&] {
        const QImage picture = window().grabWindow();
        undrawn.clear();
        for (const int race : knownBeasts) {
            QQuickItem* pRace = findVisibleItem(cyclopedia(), QStringLiteral("race_%1").arg(race));
            // The picture: the 32 pixels square at the top of the card.
            const QRectF card = orvan::endtoend::sceneArea(*pRace);
            // Offsets are counted from the card's top left corner in the scene, with fractions cut
            // off: a card at (100.5, 200) is probed from (144, 204), 32 pixels each way.
            if (!showsSpriteProbeColour(picture, QRect(int(card.x()) + 44, int(card.y()) + 4, 32, 32)))
                undrawn << QString::number(race);
        }
        return undrawn.isEmpty();
    })) << "races without their sprite colours: "
        << undrawn.join(QStringLiteral(", ")).toStdString();
    saveScreenshot(QStringLiteral("bestiary.png"));
    expectReadable(QStringLiteral("bestiary"));

    // One race's details, under the name its card shows.
    QQuickItem* pFirstRace = findVisibleItem(cyclopedia(), QStringLiteral("race_%1").arg(knownBeasts[0]));
    const QStringList card = visibleTexts(pFirstRace);
    ASSERT_FALSE(card.isEmpty());
    // The name is taken from the card, so the test holds no race name of its own and compares the
    // two places with each other. The check above is needed because first() must not be called on
    // an empty list.
    const QString raceName = card.first();
    orvan::endtoend::clickItem(pFirstRace);
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pName =
            cyclopedia() != nullptr ? findVisibleItem(cyclopedia(), QStringLiteral("raceName")) : nullptr;
        return pName != nullptr && pName->property("text").toString() == raceName;
    })) << raceName.toStdString()
        << ": " << failure(QStringLiteral("racedetails"));
    // Requests from before the click can be in this list too, so the last one is compared.
    const QList<QJsonObject> raceRequests =
        areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("OpenMonsterCyclopediaRace"));
    ASSERT_FALSE(raceRequests.isEmpty());
    EXPECT_EQ(raceRequests.last().value(QLatin1String("race")).toInt(), knownBeasts[0]);
    saveScreenshot(QStringLiteral("racedetails.png"));
    expectReadable(QStringLiteral("racedetails"));

    // A charm unlocked with the charm points.
    ASSERT_TRUE(showCyclopediaTab(3, QStringLiteral("monsterBonusEffectsDialog"))) << failure(QStringLiteral("charms"));
    QQuickItem* pCharm = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pCharm = findVisibleItem(cyclopedia(), QStringLiteral("charm_%1").arg(lockedCharm))) != nullptr;
    })) << failure(QStringLiteral("charmlist"));
    // A function that finds the charm is handed over, not the item found above, so the charm can
    // be looked up again at the time of the click.
    ASSERT_TRUE(clickWhenPlaced([] {
        return findVisibleItem(cyclopedia(), QStringLiteral("charm_%1").arg(lockedCharm));
    })) << failure(QStringLiteral("charm"));
    QQuickItem* pUnlock = nullptr;
    // The button's presence matters twice: it is clicked here, and its absence at the end is part
    // of the proof that the charm is unlocked.
    ASSERT_TRUE(waitFor([&] { return (pUnlock = findVisibleItem(cyclopedia(), QStringLiteral("unlockCharm"))); }))
        << failure(QStringLiteral("unlockbutton"));
    orvan::endtoend::clickItem(pUnlock);
    // Asked first, with the price.
    const auto question = [](const TShownMessageDialog& dialog) {
        // The dialog is recognised by the price in its message and by having two buttons, so the
        // check does not depend on the wording or the language.
        return dialog.message.contains(QString::number(lockedCharmPrice)) && dialog.buttonLabels.size() == 2;
    };
    ASSERT_TRUE(waitFor([&] {
        const std::optional<TShownMessageDialog> asked = messageDialog(question);
        return asked && orvan::endtoend::dialogButtonsPlaced(*asked);
    })) << failure(QStringLiteral("unlockquestion"));
    expectReadable(QStringLiteral("unlockquestion"));
    // This has to stand before the answer is clicked: it shows that opening the question alone
    // sends nothing. It also relies on no earlier step having sent such an action.
    EXPECT_TRUE(areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("MonsterBonusEffectAction")).isEmpty())
        << "unlocked before the answer";
    // The dialog found inside the wait was local to it, so it is fetched again. The first label is
    // the accepting answer, as the request awaited next shows.
    const std::optional<TShownMessageDialog> asked = messageDialog(question);
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*asked, asked->buttonLabels.first()));
    ASSERT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("MonsterBonusEffectAction")).isEmpty();
    })) << failure(QStringLiteral("unlockrequest"));
    const QJsonObject unlock =
        areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("MonsterBonusEffectAction")).last();
    EXPECT_EQ(unlock.value(QLatin1String("charm")).toInt(), lockedCharm);
    // The event must carry "refused" as an explicit JSON null. A missing key gives an undefined
    // value, for which isNull() is false, so the check would fail; a text there is printed as the
    // reason.
    EXPECT_TRUE(unlock.value(QLatin1String("refused")).isNull())
        << unlock.value(QLatin1String("refused")).toString().toStdString();
    const int pointsLeft = charmPointsAtStart - lockedCharmPrice;
    EXPECT_EQ(unlock.value(QLatin1String("charm_points")).toInt(), pointsLeft);
    // The old number cannot satisfy this early: "1200" does not contain "600". The unlock button
    // must be gone in the same try.
    EXPECT_TRUE(waitFor([&] {
        const QStringList shown = shownTexts(cyclopedia(), QStringLiteral("charmPoints"));
        return !shown.isEmpty() && shown.first().contains(QString::number(pointsLeft)) &&
               findVisibleItem(cyclopedia(), QStringLiteral("unlockCharm")) == nullptr;
    })) << shownTexts(cyclopedia(), QStringLiteral("charmPoints")).join(QString()).toStdString()
        << ": " << failure(QStringLiteral("charmunlocked"));
    expectReadable(QStringLiteral("charms"));
    closeCyclopedia();
}

TEST_F(EndToEndFeatures, TheSecondPlayerIsInspected)
{
    // The second player stands two fields east and three south of the spawn.
    const std::optional<TOwnCharacter> own = ownFieldInTranscript();
    // Every click below is reckoned from this one position, so the character must stay where it is
    // for the whole test.
    ASSERT_TRUE(own.has_value());
    // Asked for first; once the second player allows it, inspected.
    clickField(own->m_Position.getX() + 2, own->m_Position.getY() + 3, Qt::RightButton, Qt::NoModifier);
    const QString ask = qtTrId("context_ask_to_inspect").arg(secondPlayer);
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(ask); })) << failure(QStringLiteral("askmenu"));
    // The whole list is searched for command 2, the request to be allowed; the inspection itself
    // is command 4, checked further down.
    ASSERT_TRUE(waitFor([] {
        for (const QJsonObject& event : areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("InspectPlayer"))) {
            if (event.value(QLatin1String("command")).toInt() == 2)
                return true;
        }
        return false;
    })) << failure(QStringLiteral("asktoinspect"));
    // A bit mask, not a value to compare with: state 5 (binary 101) passes, state 3 (binary 011)
    // does not. It only happens to equal the inspect command's number.
    constexpr std::uint8_t allowsInspection = 4;
    ASSERT_TRUE(waitFor([] {
        const auto pSecond = creatureInClient(secondPlayerId);
        return pSecond && (pSecond->inspectionState() & allowsInspection) != 0;
    })) << failure(QStringLiteral("inspectionallowed"));
    // The menu is opened anew after the permission has reached the client, because the entry
    // looked for now is a different one.
    clickField(own->m_Position.getX() + 2, own->m_Position.getY() + 3, Qt::RightButton, Qt::NoModifier);
    const QString inspect = qtTrId("context_inspect_player").arg(secondPlayer);
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(inspect); })) << failure(QStringLiteral("inspectmenu"));
    QQuickItem* pName = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pName = findVisibleItem(root(), QStringLiteral("playerName"));
        return pName != nullptr && pName->property("text").toString() == secondPlayer;
    })) << failure(QStringLiteral("inspection"));
    const QList<QJsonObject> inspections = areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("InspectPlayer"));
    ASSERT_FALSE(inspections.isEmpty());
    EXPECT_EQ(inspections.last().value(QLatin1String("command")).toInt(), 4);
    saveScreenshot(QStringLiteral("character.png"));
    expectReadable(QStringLiteral("character"));

    // Return and Escape each press "close": the inspection is opened again
    // for Escape.
    pageSweep().noteKeysCheckedInFront();
    const auto inspectionClosed = [] { return findVisibleItem(root(), QStringLiteral("playerName")) == nullptr; };
    // Return comes first because the inspection is still open from the steps above; only the
    // Escape round has to open it again.
    for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Escape, "Escape"}}) {
        if (key == Qt::Key_Escape) {
            clickField(own->m_Position.getX() + 2, own->m_Position.getY() + 3, Qt::RightButton, Qt::NoModifier);
            ASSERT_TRUE(waitFor([&] { return clickMenuEntry(inspect); })) << failure(QStringLiteral("inspectmenu"));
            ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("playerName")) != nullptr; }))
                << failure(QStringLiteral("inspection"));
        }
        QTest::keyClick(&window(), key);
        // A key that does nothing is noted as a finding and does not fail the test here. The
        // dialog is then closed by its button, so the next round and the next test do not start
        // behind it.
        if (!waitFor(inspectionClosed)) {
            pageSweep().findings().keys << QStringLiteral("inspect player: %1 does not press \"%2\"")
                                               .arg(QLatin1String(keyName), qtTrId("close"));
            // The button is searched for inside the frame around the player's name, so that
            // another dialog's close button is not clicked instead.
            QQuickItem* pDialog = dialogFrameAround(findVisibleItem(root(), QStringLiteral("playerName")));
            ASSERT_NE(pDialog, nullptr);
            orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("closeButton")));
        }
        // When the key worked this passes at once; otherwise it waits for the button's click to
        // take effect.
        ASSERT_TRUE(waitFor(inspectionClosed)) << failure(QStringLiteral("inspectionclosed"));
    }
}

TEST_F(EndToEndFeatures, TheBosstiaryListsBossesAndABossFillsASlot)
{
    ASSERT_TRUE(clickControlButton(cyclopediaButton)) << failure(QStringLiteral("cyclopediabutton2"));
    ASSERT_TRUE(waitFor([] { return cyclopedia() != nullptr; })) << failure(QStringLiteral("cyclopedia2"));
    ASSERT_TRUE(showCyclopediaTab(7, QStringLiteral("bosstiaryPage"))) << failure(QStringLiteral("bosstiarytab"));
    // The stand-in's once-a-session notice of another kind comes with the
    // first bosstiary as a message of its own; it is read and closed.
    QQuickItem* pGrid = nullptr;
    // Kept outside the wait because the notice is closed in one try and the grid is seen in a
    // later one.
    bool noticeClosed = false;
    ASSERT_TRUE(waitFor([&] {
        // An open message is dealt with before the grid is looked at. The loop returns after the
        // first dialog, so each try clicks at most one and the next try reads the list afresh. A
        // dialog whose buttons are not placed yet is left for a later try.
        for (const TShownMessageDialog& dialog : shownMessageDialogs(window())) {
            if (!dialog.buttonLabels.isEmpty() && orvan::endtoend::dialogButtonsPlaced(dialog)) {
                // Once true it stays true. Other messages are closed in the same way but do not
                // count as the notice.
                noticeClosed = noticeClosed || dialog.message == QLatin1String("A notice of another kind.");
                orvan::endtoend::clickItem(orvan::endtoend::dialogButton(dialog, dialog.buttonLabels.first()));
            }
            return false;
        }
        pGrid = cyclopedia() != nullptr ? findVisibleItem(cyclopedia(), QStringLiteral("bosstiaryGrid")) : nullptr;
        int bosses = 0;
        // Only visible direct children named "boss_..." count, and a missing grid counts as zero
        // bosses.
        for (QQuickItem* pChild : pGrid != nullptr ? pGrid->childItems() : QList<QQuickItem*>())
            bosses += pChild->isVisible() && pChild->objectName().startsWith(QLatin1String("boss_")) ? 1 : 0;
        return bosses > 0 && noticeClosed;
    })) << failure(QStringLiteral("bosstiary"));
    saveScreenshot(QStringLiteral("bosstiary.png"));
    expectReadable(QStringLiteral("bosstiary"));

    // An empty slot takes a boss from its list.
    ASSERT_TRUE(showCyclopediaTab(8, QStringLiteral("bossSlotsPage"))) << failure(QStringLiteral("bossslotstab"));
    QQuickItem* pSlot = nullptr;
    QQuickItem* pList = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The first slot that offers a non-empty list wins, and pSlot and pList keep pointing to
        // it for the steps below. A slot without a visible list is passed over.
        for (const QString& slot : {QStringLiteral("firstSlot"), QStringLiteral("secondSlot")}) {
            pSlot = findVisibleItem(cyclopedia(), slot);
            pList = pSlot != nullptr ? findVisibleItem(pSlot, QStringLiteral("bossList")) : nullptr;
            if (pList != nullptr && !viewDelegates(pList).isEmpty())
                return true;
        }
        return false;
    })) << failure(QStringLiteral("bossslots"));
    QQuickItem* pBoss = viewDelegates(pList).first();
    // Read before the click, while the list entry is known to exist; the slot must show this same
    // text afterwards.
    const QString boss = pBoss->property("text").toString();
    orvan::endtoend::clickItem(pBoss);
    ASSERT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("EditBossSlot")).isEmpty();
    })) << failure(QStringLiteral("editbossslot"));
    const QJsonObject edit = areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("EditBossSlot")).last();
    EXPECT_TRUE(edit.value(QLatin1String("refused")).isNull())
        << edit.value(QLatin1String("refused")).toString().toStdString();
    EXPECT_TRUE(waitFor([&] {
        const QStringList state = shownTexts(pSlot, QStringLiteral("slotState"));
        return !state.isEmpty() && state.first() == boss;
    })) << shownTexts(pSlot, QStringLiteral("slotState")).join(QString()).toStdString()
        << ": " << failure(QStringLiteral("bossinslot"));
    saveScreenshot(QStringLiteral("bossslots.png"));
    expectReadable(QStringLiteral("bossslots"));
    closeCyclopedia();
}

} // namespace
} // namespace orvan::endtoend::test
