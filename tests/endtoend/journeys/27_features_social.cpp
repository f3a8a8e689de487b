// The VIP list lighting the second player's row with its login sound, the
// social dialog's friends and teams, and a page of highscores.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

#include <QDateTime>
#include <QFont>

#include <algorithm>

namespace orvan::endtoend::test {
namespace {

// The second player on the demo character's VIP list and friend list, and
// the stand-in's first team and highscore (tools/standin/social.py).
const QString secondPlayer = QStringLiteral("Party Lumen");
// A team rows shows its activity: the stand-in's second team hunts.
const QString huntingTeam = QStringLiteral("Hunt:");
const QString firstHighscore = QStringLiteral("Player 01");

// The VIP widget's name items of the player (a VIP shows in each of its
// groups).
QList<QQuickItem*> vipNames(const QString& name)
{
    QList<QQuickItem*> names;
    for (QQuickItem* pName : findItems(root(), QStringLiteral("vipName"))) {
        if (pName->property("text").toString() == name)
            names << pName;
    }
    return names;
}

bool vipHighlighted(const QString& name)
{
    const QList<QQuickItem*> names = vipNames(name);
    return !names.isEmpty() && std::all_of(names.begin(), names.end(), [](QQuickItem* pName) {
        return pName->property("font").value<QFont>().bold();
    });
}

// The frequency of the VIP login sound's tone in the generated set.
double vipLoginFrequency()
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QLatin1String("sounds"))
        .toObject()
        .value(QLatin1String("vip_login"))
        .toObject()
        .value(QLatin1String("frequency"))
        .toDouble();
}

// The tab of the dialog's tab bar with the caption, or null.
QQuickItem* dialogTab(QQuickItem* pBar, const QString& caption)
{
    if (pBar == nullptr)
        return nullptr;
    for (QQuickItem* pTab : pBar->childItems()) {
        if (pTab->isVisible() && pTab->objectName().startsWith(QLatin1String("tab_")) &&
            textsBelow(pTab).contains(caption))
            return pTab;
    }
    return nullptr;
}

// The names of the teams the team finder's table lists.
QStringList listedTeams()
{
    QStringList teams;
    QQuickItem* pTable = inFront(QStringLiteral("teamTable"));
    auto* pContent = pTable != nullptr ? pTable->property("contentItem").value<QQuickItem*>() : nullptr;
    if (pContent == nullptr)
        return teams;
    for (QQuickItem* pRow : pContent->childItems()) {
        const QString first = textsBelow(pRow).value(0);
        if (pRow->objectName().startsWith(QLatin1String("teamRow_")) && !first.isEmpty())
            teams << first;
    }
    return teams;
}

TEST_F(EndToEndFeatures, TheSecondPlayersLoginLightsItsVipRowWithItsSound)
{
    const double frequency = vipLoginFrequency();
    ASSERT_GT(frequency, 0.0) << "no VIP login tone in the manifest";
    if (findVisibleItem(root(), QStringLiteral("vipList")) == nullptr) {
        ASSERT_TRUE(clickControlButtonInGrid(vipWidgetButton)) << failure(QStringLiteral("vipwidget"));
    }
    ASSERT_TRUE(waitFor([] { return !vipNames(secondPlayer).isEmpty(); })) << failure(QStringLiteral("vipwidget"));
    EXPECT_FALSE(vipHighlighted(secondPlayer)) << "lit before it logged in";

    // The stand-in logs the second player in when asked, and notes when.
    ASSERT_TRUE(showChatTab(QStringLiteral("Local Chat"))) << failure(QStringLiteral("localchat"));
    sayInChat(QStringLiteral("!vip-login"));
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("vip_login")).isEmpty(); }))
        << failure(QStringLiteral("viplogin"));
    const qint64 login = wallClockOf(gameEvents(QStringLiteral("vip_login")).first());
    EXPECT_TRUE(waitFor([] { return vipHighlighted(secondPlayer); })) << failure(QStringLiteral("viphighlight"));
    // The row lights up and the tone plays for the same message, which a
    // client under the sanitizers on a loaded machine handles a second or
    // more after the stand-in sent it.
    const qint64 lit = QDateTime::currentMSecsSinceEpoch();
    saveScreenshot(QStringLiteral("vip.png"));

    // Its tone in the mix from the login until a second after the row lit
    // up, ten times as loud as in the second before the login.
    constexpr qint64 slack = 1000;
    constexpr qint64 window = 250;
    const qint64 last = std::max(login, lit) + slack;
    ASSERT_TRUE(waitFor([&] {
        return capturedSamples(last, last + window).size() >=
               std::size_t(orvan::endtoend::soundCaptureRate * window / 1000);
    })) << "the capture does not reach a second after the row lit up";
    const double before = toneLevel(capturedSamples(login - slack - window, login - slack), frequency);
    double loudest = 0;
    for (qint64 from = login - window; from <= last; from += window / 2)
        loudest = std::max(loudest, toneLevel(capturedSamples(from, from + window), frequency));
    EXPECT_GT(loudest, 10 * before + 1) << "no VIP login tone at " << frequency << " Hz: " << loudest << " against "
                                        << before << " before the login";
}

TEST_F(EndToEndFeatures, TheSocialDialogListsFriendsAndTeams)
{
    ASSERT_TRUE(clickControlButtonInGrid(socialDialogButton)) << failure(QStringLiteral("socialbutton"));
    QQuickItem* pDialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pDialog = findVisibleItem(root(), QStringLiteral("socialDialog"))) != nullptr; }))
        << failure(QStringLiteral("social"));
    QQuickItem* pBar = findVisibleItem(pDialog, QStringLiteral("socialTabBar"));

    QQuickItem* pFriends = dialogTab(pBar, qtTrId("social_friendlist_tab_caption"));
    ASSERT_NE(pFriends, nullptr) << failure(QStringLiteral("socialtabs"));
    orvan::endtoend::clickItem(pFriends);
    ASSERT_TRUE(waitFor([] { return itemShowing(QStringLiteral("friendName"), secondPlayer) != nullptr; }))
        << failure(QStringLiteral("friends"));
    EXPECT_TRUE(
        waitFor([] { return !areaEvents(QStringLiteral("social"), QStringLiteral("FriendSystemAction")).isEmpty(); }));
    grabNewDialog(QStringLiteral("social"));

    QQuickItem* pTeams = dialogTab(pBar, qtTrId("social_jointeam_tab_caption"));
    ASSERT_NE(pTeams, nullptr) << failure(QStringLiteral("socialtabs"));
    orvan::endtoend::clickItem(pTeams);
    // The filter starts at the character's level, below every team's: a
    // level within their ranges lists them.
    QQuickItem* pLevel = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pLevel = inFront(QStringLiteral("filterLevelField"))) != nullptr; }))
        << failure(QStringLiteral("teamfilter"));
    orvan::endtoend::typeInto(*pLevel, QStringLiteral("100"));
    ASSERT_TRUE(waitFor([] { return listedTeams().contains(huntingTeam); }))
        << listedTeams().join(QStringLiteral(", ")).toStdString() << ": " << failure(QStringLiteral("teams"));
    EXPECT_TRUE(
        waitFor([] { return !areaEvents(QStringLiteral("social"), QStringLiteral("TeamFinderJoinTeam")).isEmpty(); }));
    grabNewDialog(QStringLiteral("social-teams"));

    orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("closeButton")));
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("socialDialog")) == nullptr; }))
        << failure(QStringLiteral("socialclosed"));
}

// Chooses the entry of the drop-down box as a person does by keys: a click
// gives the box the focus and opens its list, Escape closes the list, and
// Up and Down choose the entry before or after.
void chooseInChoiceBox(const QString& box, const QString& entry)
{
    QQuickItem* pBox = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pBox = findVisibleItem(root(), box)) != nullptr; })) << box.toStdString();
    ASSERT_TRUE(clickWhenPlaced([&] { return findVisibleItem(root(), box); }));
    ASSERT_TRUE(waitFor([&] { return pBox->property("open").toBool(); })) << box.toStdString();
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !pBox->property("open").toBool(); })) << box.toStdString();
    // From the first entry down to the one wanted.
    const int count = pBox->property("count").toInt();
    const auto press = [&](Qt::Key key) {
        const int current = pBox->property("currentIndex").toInt();
        QTest::keyClick(&window(), key);
        waitFor([&] { return pBox->property("currentIndex").toInt() != current; });
    };
    for (int step = 0; step < count && pBox->property("currentIndex").toInt() > 0; ++step)
        press(Qt::Key_Up);
    for (int step = 0; step < count && pBox->property("currentText").toString() != entry; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(pBox->property("currentText").toString(), entry) << box.toStdString();
}

TEST_F(EndToEndFeatures, AHighscorePageShowsTheStandInsRanks)
{
    ASSERT_TRUE(clickControlButtonInGrid(highscoresButton)) << failure(QStringLiteral("highscoresbutton"));
    ASSERT_TRUE(waitFor([] { return itemShowing(QStringLiteral("highscoreRow_1"), firstHighscore) != nullptr; }))
        << failure(QStringLiteral("highscores"));
    // The stand-in writes its transcript line after it answered.
    ASSERT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("social"), QStringLiteral("Highscores")).isEmpty(); }))
        << failure(QStringLiteral("highscoresrequest"));
    grabNewDialog(QStringLiteral("highscores"));

    // The filters chosen by keys, a world type switched; Return presses
    // the filters' button, and the request asks for what they show.
    ASSERT_NO_FATAL_FAILURE(chooseInChoiceBox(QStringLiteral("worldChoice"), QStringLiteral("Standin Preview")));
    ASSERT_NO_FATAL_FAILURE(chooseInChoiceBox(QStringLiteral("vocationChoice"), QStringLiteral("Druids")));
    ASSERT_NO_FATAL_FAILURE(chooseInChoiceBox(QStringLiteral("categoryChoice"), QStringLiteral("Magic")));
    QQuickItem* pWorldType = findVisibleItem(root(), QStringLiteral("worldType_1"));
    ASSERT_NE(pWorldType, nullptr) << failure(QStringLiteral("highscoresworldtype"));
    orvan::endtoend::clickItem(pWorldType);
    std::set<int> worldTypes;
    for (int type = 0; type < 10; ++type) {
        const QQuickItem* pType = findVisibleItem(root(), QStringLiteral("worldType_%1").arg(type));
        if (pType != nullptr && pType->property("checked").toBool())
            worldTypes.insert(type);
    }
    const int asked = areaEvents(QStringLiteral("social"), QStringLiteral("Highscores")).size();
    pageSweep().noteKeysCheckedInFront();
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("social"), QStringLiteral("Highscores")).size() > asked;
    })) << "Return asked for no highscores: "
        << failure(QStringLiteral("highscoresfilters"));
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("highscoresDialog")), nullptr) << "Return closed the highscores";
    const QJsonObject request = areaEvents(QStringLiteral("social"), QStringLiteral("Highscores")).last();
    std::set<int> sentTypes;
    for (const QJsonValue& type : request.value(QLatin1String("world_types")).toArray())
        sentTypes.insert(type.toInt());
    // The stand-in's druids and magic level (tools/standin/social.py).
    if (request.value(QLatin1String("world")).toString() != QLatin1String("Standin Preview") ||
        request.value(QLatin1String("vocation")).toInt() != 4 ||
        request.value(QLatin1String("category")).toInt() != 1 || sentTypes != worldTypes)
        pageSweep().findings().sent << QStringLiteral(
                                           "highscores: \"Standin Preview\", \"Druids\", \"Magic\" and %1 world "
                                           "types shown; asked %2")
                                           .arg(worldTypes.size())
                                           .arg(QString::fromUtf8(
                                               QJsonDocument(request).toJson(QJsonDocument::Compact)));
    ASSERT_TRUE(waitFor([] { return itemShowing(QStringLiteral("highscoreRow_1"), firstHighscore) != nullptr; }))
        << failure(QStringLiteral("highscoresfiltered"));
    // Escape presses "close".
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("highscoresDialog")) == nullptr; }))
        << failure(QStringLiteral("highscoresclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
