// The hunting analysers fed by the stand-in's "analysers" stream, the
// stream's loot texts coloured by value and the item information of a looted
// object, and the hunting session's export into the log folder, with its
// failure notice when that folder cannot take it.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

#include <QRegularExpression>

namespace orvan::endtoend::test {
namespace {

// The stream's totals (tools/standin/scenario.py's contract), run in a
// tenth of its time.
const QString analysersLine = QStringLiteral("!analysers 0.1");
constexpr int damageDealt = 4470;
constexpr int damageTaken = 590;
constexpr int healing = 666;
constexpr int kills = 8;
// The experience the character gained: the stream's second figure of each
// XpChanged, 75 a kill (its first, the base experience, adds up to 2700).
constexpr int experience = 75 * 8;
constexpr int goldLooted = 36;
constexpr int runesLooted = 8;
constexpr int runesWasted = 6;
constexpr int partyLoot = 4 * 1000 * (1 + 2 + 3);
constexpr int partySupplies = 4 * 300 * (1 + 2 + 3);
// The looted object whose information the steps open, and the NPC that
// trades it in the generated asset set (tools/assetgen/content.py).
const QString lootedRune = QStringLiteral("light rune");
constexpr int lootedRuneType = 189; // tools/standin/ids.json
const QString runeTrader = QStringLiteral("Ysolde");
const QString runeTraderPlace = QStringLiteral("Oakford");

// The first number a text shows, its thousands separated by commas
// ("4,470 (44/s)" is 4470); -1 without any.
qint64 shownNumber(const QVariant& text)
{
    QString digits;
    for (const QChar character : text.toString()) {
        if (character.isDigit())
            digits += character;
        else if (!digits.isEmpty() && character != QLatin1Char(','))
            break;
    }
    return digits.isEmpty() ? -1 : digits.toLongLong();
}

qint64 shownNumber(const QString& objectName, const char* property)
{
    QQuickItem* pItem = findVisibleItem(root(), objectName);
    return pItem != nullptr ? shownNumber(pItem->property(property)) : -1;
}

// The counts of the objects the loot or waste analyser lists, in order.
QList<int> listedObjectCounts()
{
    QList<int> counts;
    for (QQuickItem* pSlot : viewDelegates(findVisibleItem(root(), QStringLiteral("gainWasteItems"))))
        counts << pSlot->property("cumulativeCount").toInt();
    std::sort(counts.begin(), counts.end());
    return counts;
}

std::string describe(const QList<int>& counts)
{
    QStringList texts;
    for (const int count : counts)
        texts << QString::number(count);
    return texts.join(QLatin1Char(' ')).toStdString();
}

// The kills the hunting session lists ("4x Loop Rat" and so on), summed.
int listedKills()
{
    QQuickItem* pKills = findItems(root(), QStringLiteral("killedMonsters"), false).value(0);
    if (pKills == nullptr)
        return -1;
    int sum = 0;
    for (int index = 0; index < pKills->property("count").toInt(); ++index) {
        QQuickItem* pEntry = nullptr;
        QMetaObject::invokeMethod(pKills, "itemAt", Q_RETURN_ARG(QQuickItem*, pEntry), Q_ARG(int, index));
        if (pEntry != nullptr)
            sum += int(std::max<qint64>(0, shownNumber(pEntry->property("text"))));
    }
    return sum;
}

// The hunting-session exports in the base folder's log folder.
QStringList exportedSessions()
{
    return QDir(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/log")))
        .entryList({QStringLiteral("Hunting_Session_*.txt")}, QDir::Files, QDir::Name);
}

// Chooses "Save Session to File" in the hunting session's menu.
void saveTheSession()
{
    QQuickItem* pOptions = findVisibleItem(root(), QStringLiteral("huntingSessionOptions"));
    ASSERT_NE(pOptions, nullptr) << failure(QStringLiteral("huntingsessionmenu"));
    orvan::endtoend::clickItem(pOptions);
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("huntinganalyser_save_data_to_file")); }))
        << failure(QStringLiteral("huntingsessionsave"));
}

const QString localChat = QStringLiteral("Local Chat");
const QString serverLog = QStringLiteral("Server Log");

// A line of the console's current tab (the server log) that starts as the
// notice does.
bool noticeShown(const char* id)
{
    const QString start = qtTrId(id).section(QStringLiteral("%1"), 0, 0);
    return shownChatLine(start) != nullptr;
}

// The sidebar widget of the file through the page sweep's checks, once it
// is shown and placed; false while it is not shown. Each analyser opened
// from the selector closes the selector for room: a widget is checked while
// it is shown, or never. (With every button of the bar shown, the first
// right sidebar holds an analyser or the selector, not both: the selector
// is closed as each analyser opens, and clickSelectorButton reaches the
// buttons of the closed selector. The sweep's own step checks the selector
// in a sidebar with room.)
bool sweepShownSidebarWidget(const QString& file)
{
    QQuickItem* pWidget = nullptr;
    if (!waitFor([&] { return (pWidget = shownItemOfFile(root(), file)) != nullptr; }))
        return false;
    TPlaceWatch watch(window(), 2);
    // A widget closed for room goes, and shows nothing.
    const QPointer<QQuickItem> pPlaced = pWidget;
    waitFor([&] { return pPlaced.isNull() || watch.held(sceneArea(*pPlaced)); });
    if (shownItemOfFile(root(), file) != pWidget)
        return false;
    pageSweep().check(QStringLiteral("sidebar %1").arg(file), pWidget);
    return true;
}

TEST_F(EndToEndFeatures, TheAnalysersShowTheStreamsTotals)
{
    ASSERT_TRUE(clickControlButtonInGrid(analyticsSelectorButton)) << failure(QStringLiteral("analyticsselector"));
    ASSERT_TRUE(waitFor([] { return clickSelectorButton(qtTrId("cyclopedia_open_hunting_session_analyser")); }))
        << failure(QStringLiteral("analyticsselector"));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("figure_damageString")) != nullptr; }))
        << failure(QStringLiteral("huntingsession"));

    // The stand-in starts the stream when asked and notes when it ended.
    ASSERT_TRUE(showChatTab(localChat)) << failure(QStringLiteral("localchat"));
    sayInChat(analysersLine);
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("analysers_started")).isEmpty(); }))
        << failure(QStringLiteral("analysersstarted"));
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("analysers_finished")).isEmpty(); }))
        << failure(QStringLiteral("analysersfinished"));

    // The hunting session.
    EXPECT_TRUE(waitFor([] {
        return shownNumber(QStringLiteral("figure_damageString"), "shownValue") == damageDealt &&
               shownNumber(QStringLiteral("figure_healingString"), "shownValue") == healing &&
               shownNumber(QStringLiteral("figure_accumulatedXpString"), "shownValue") == experience &&
               listedKills() == kills;
    })) << "damage "
        << shownNumber(QStringLiteral("figure_damageString"), "shownValue") << ", healing "
        << shownNumber(QStringLiteral("figure_healingString"), "shownValue") << ", experience "
        << shownNumber(QStringLiteral("figure_accumulatedXpString"), "shownValue") << ", kills " << listedKills()
        << ": " << failure(QStringLiteral("huntingsessiontotals"));
    saveScreenshot(QStringLiteral("analysers.png"));
    EXPECT_TRUE(sweepShownSidebarWidget(QStringLiteral("HuntingSessionWidget.qml")));

    // Impact, damage input, experience and the party hunt, each opened in
    // turn from the selector (the sidebar makes room for each).
    struct TAnalyser
    {
        const char* button;
        QString item;
        const char* property;
        qint64 total;
        QString file;
    };
    for (const TAnalyser& analyser :
         {TAnalyser{"cyclopedia_open_impact_analyser", QStringLiteral("damageView"), "sum", damageDealt,
                    QStringLiteral("ImpactWidget.qml")},
          TAnalyser{"cyclopedia_open_damageinput_analyser", QStringLiteral("damageInputTotal"), "value", damageTaken,
                    QStringLiteral("DamageInputWidget.qml")},
          TAnalyser{"cyclopedia_open_progress_analyser", QStringLiteral("accumulatedXpString"), "text", experience,
                    QStringLiteral("ProgressWidget.qml")}}) {
        ASSERT_TRUE(clickSelectorButton(qtTrId(analyser.button))) << analyser.button;
        EXPECT_TRUE(waitFor([&] { return shownNumber(analyser.item, analyser.property) == analyser.total; }))
            << analyser.button << " shows " << shownNumber(analyser.item, analyser.property) << ": "
            << failure(QStringLiteral("analyser-") + analyser.item);
        saveScreenshot(QStringLiteral("analysers-%1.png").arg(analyser.item));
        EXPECT_TRUE(sweepShownSidebarWidget(analyser.file)) << analyser.button;
    }
    // The party's last report: each of the three members' loot and supplies
    // grew by 4 * (1000, 300) times its number.
    ASSERT_TRUE(clickSelectorButton(qtTrId("cyclopedia_open_party_hunt_analyser")));
    EXPECT_TRUE(waitFor([] {
        return shownNumber(QStringLiteral("partyHuntGain"), "value") == partyLoot &&
               shownNumber(QStringLiteral("partyHuntBalance"), "value") == partyLoot - partySupplies;
    })) << shownNumber(QStringLiteral("partyHuntGain"), "value")
        << ": " << failure(QStringLiteral("partyhunt"));
    saveScreenshot(QStringLiteral("analysers-partyhunt.png"));
    EXPECT_TRUE(sweepShownSidebarWidget(QStringLiteral("PartyHuntWidget.qml")));

    // The loot analyser lists the looted gold coins and light runes, the
    // waste analyser the wasted light runes.
    struct TObjects
    {
        const char* button;
        QList<int> counts;
        QString grab;
    };
    for (const TObjects& objects :
         {TObjects{"cyclopedia_open_loot_analyser", {runesLooted, goldLooted}, QStringLiteral("loot")},
          TObjects{"cyclopedia_open_waste_analyser", {runesWasted}, QStringLiteral("waste")}}) {
        ASSERT_TRUE(clickSelectorButton(qtTrId(objects.button))) << objects.button;
        EXPECT_TRUE(waitFor([&] { return listedObjectCounts() == objects.counts; }))
            << objects.button << " lists " << describe(listedObjectCounts()) << ": "
            << failure(QStringLiteral("analyser-") + objects.grab);
        saveScreenshot(QStringLiteral("analysers-%1.png").arg(objects.grab));
        EXPECT_TRUE(sweepShownSidebarWidget(QStringLiteral("LootAndWasteWidget.qml"))) << objects.button;
    }

    // Each kill's loot text in the server log colours the objects by their
    // loot value: the coins (1 each) in the lowest tier's grey, the rune
    // (1,000 from the NPC) in the next tier's green.
    ASSERT_TRUE(showChatTab(serverLog)) << failure(QStringLiteral("serverlog"));
    QQuickItem* pLootLine = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pLootLine = shownChatLine(QStringLiteral("Loot of a fiendish boar"))) != nullptr;
    })) << failure(QStringLiteral("loottext"));
    const QString lootLine = pLootLine->property("text").toString();
    EXPECT_TRUE(lootLine.contains(QRegularExpression(QStringLiteral("color:#aaaaaa;\">\\d+ gold coins<"))) &&
                lootLine.contains(QStringLiteral("color:#00f000;\">a light rune<")))
        << lootLine.toStdString();
    saveScreenshot(QStringLiteral("analysers-loottext.png"));
    ASSERT_TRUE(showChatTab(localChat));

    // Item information for a looted object: the loot tracker opens the
    // cyclopedia's item tab to pick an object, and the light rune, found by
    // name, shows the stand-in's inspection of it, what the NPC pays and asks
    // for it (the asset set's offer), the stand-in's market average and the
    // loot value taken from the NPC.
    ASSERT_TRUE(clickSelectorButton(qtTrId("cyclopedia_open_loot_tracker"))) << failure(QStringLiteral("loottracker"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("lootTrackerTrackNew")); }))
        << failure(QStringLiteral("loottrackertracknew"));
    QQuickItem* pItemTab = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pItemTab = findVisibleItem(root(), QStringLiteral("itemInfoDialog"))) != nullptr;
    })) << failure(QStringLiteral("iteminfo"));
    QQuickItem* pSearch = findVisibleItem(pItemTab, QStringLiteral("marketSearchField"));
    ASSERT_NE(pSearch, nullptr);
    orvan::endtoend::typeInto(*pSearch, lootedRune);
    QQuickItem* pRune = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pRune = delegateShowing(findVisibleItem(pItemTab, QStringLiteral("objectList")), lootedRune)) !=
               nullptr;
    })) << failure(QStringLiteral("iteminfosearch"));
    orvan::endtoend::clickItem(pRune);
    const QString npcLine = qtTrId("iteminfo_npcdata");
    const QString gold = qtTrId("iteminfo_npcdata_common_currency");
    const QString npcBuys = npcLine.arg(QStringLiteral("1,000"), gold, runeTrader, runeTraderPlace);
    const QString npcSells = npcLine.arg(QStringLiteral("2,500"), gold, runeTrader, runeTraderPlace);
    const auto shown = [&] { return visibleTexts(pItemTab); };
    const auto shownIn = [&](const char* name) {
        QQuickItem* pItem = findVisibleItem(pItemTab, QString::fromLatin1(name));
        return pItem != nullptr ? visibleTexts(pItem) : QStringList();
    };
    // The server's inspection names the type by its id.
    const auto inspected = [&] {
        QQuickItem* pText = findVisibleItem(pItemTab, QStringLiteral("inspectText"));
        return pText != nullptr &&
               pText->property("text").toString().contains(QStringLiteral(">%1<").arg(lootedRuneType));
    };
    EXPECT_TRUE(waitFor([&] {
        return shown().contains(npcBuys) && shown().contains(npcSells) &&
               shownIn("marketValue").contains(QStringLiteral("42")) &&
               shownIn("lootValue").contains(QStringLiteral("1,000")) && inspected();
    })) << shown().join(QStringLiteral(" | ")).toStdString()
        << ": " << failure(QStringLiteral("iteminfoprices"));
    expectReadable(QStringLiteral("iteminfoprices"));
    saveScreenshot(QStringLiteral("analysers-iteminfo.png"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("cyclopediaDialog")) == nullptr; }))
        << failure(QStringLiteral("iteminfoclosed"));
}

TEST_F(EndToEndFeatures, TheHuntingSessionExportLandsInTheLogFolderOrSaysWhyNot)
{
    // The other analysers may have taken the hunting session's place.
    if (findVisibleItem(root(), QStringLiteral("huntingSessionOptions")) == nullptr) {
        ASSERT_TRUE(clickSelectorButton(qtTrId("cyclopedia_open_hunting_session_analyser")));
    }
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("huntingSessionOptions")) != nullptr; }))
        << failure(QStringLiteral("huntingsession"));
    ASSERT_TRUE(showChatTab(serverLog)) << failure(QStringLiteral("serverlog"));
    const QStringList before = exportedSessions();
    ASSERT_NO_FATAL_FAILURE(saveTheSession());
    ASSERT_TRUE(waitFor([&] { return exportedSessions().size() == before.size() + 1; }))
        << failure(QStringLiteral("sessionexport"));
    EXPECT_TRUE(waitFor([] { return noticeShown("huntinganalyser_session_saved"); }))
        << failure(QStringLiteral("sessionsavednotice"));
    QString exported;
    for (const QString& name : exportedSessions()) {
        if (!before.contains(name))
            exported = name;
    }
    QDir base(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base")));
    QFile file(base.filePath(QStringLiteral("log/") + exported));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << exported.toStdString();
    const QByteArray content = file.readAll();
    file.close();
    EXPECT_TRUE(content.contains(QLocale(QLocale::English).toString(damageDealt).toUtf8()) ||
                content.contains(QByteArray::number(damageDealt)))
        << content.toStdString();

    // A plain file where the folder was: the next export fails and says so.
    // The folder goes aside by a rename, which the client's open log file
    // survives.
    ASSERT_TRUE(base.rename(QStringLiteral("log"), QStringLiteral("log-aside")));
    {
        QFile plain(base.filePath(QStringLiteral("log")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    ASSERT_NO_FATAL_FAILURE(saveTheSession());
    const bool failed = waitFor([] { return noticeShown("huntinganalyser_session_save_failed"); });
    saveScreenshot(QStringLiteral("sessionexport-failed.png"));
    ASSERT_TRUE(base.remove(QStringLiteral("log")));
    ASSERT_TRUE(base.rename(QStringLiteral("log-aside"), QStringLiteral("log")));
    EXPECT_TRUE(failed) << failure(QStringLiteral("sessionfailednotice"));
    ASSERT_TRUE(showChatTab(localChat));

    // The folder back holds the earlier export unchanged.
    QFile again(base.filePath(QStringLiteral("log/") + exported));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), content);
    EXPECT_EQ(exportedSessions().size(), before.size() + 1);
}

} // namespace
} // namespace orvan::endtoend::test
