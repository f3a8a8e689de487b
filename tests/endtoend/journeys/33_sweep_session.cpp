// The sweep's pages of the login and the session: the exit question and
// the character list, the notices a login brings (the returner reward, the
// due trade payments, the survey) and the e-mail code's prompt, each
// reached as a person reaches it, with the stand-in's aliases of the demo
// account whose logins carry them. The step leaves the demo character in
// the world, as it found it.
#include "endtoend/pagesweep.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace orvan::endtoend::test {
namespace {

const QString noticesEMail = QStringLiteral("notices@standin.invalid");
const QString eMailCodeEMail = QStringLiteral("emailcode@standin.invalid");
// The stand-in's e-mail login code of the demo account.
const QString standinEMailCode = QStringLiteral("654321");

// What Return and Escape press on a page of the login: the button's object
// name on the page.
struct TSessionKeyRow
{
    const char* file;
    const char* returnButton;
    const char* escapeButton;
};

const TSessionKeyRow sessionPageKeys[] = {
    {"CharacterSelection.qml", "okButton", "cancelButton"},
    {"ReturnerRewardNotificationDialog.qml", "continueButton", "continueButton"},
    {"CharacterTradeDuePaymentDialog.qml", "closeButton", "closeButton"},
    // Escape postpones; on a later display "ask later" is gone, and Escape
    // still postpones.
    {"SurveyInvitatioDialog.qml", "yesButton", "askLaterButton"},
    {"TwoFactorEMailTextEnterDialog.qml", "confirmButton", "cancelButton"},
    // Return takes the objects picked, Escape closes without them.
    {"DailyRewardPickItemsDialog.qml", "okButton", "closeButton"},
};

// The page's row; a page without one is a finding, and its keys press
// nothing named.
const TSessionKeyRow& sessionKeyRow(const QString& file)
{
    static const TSessionKeyRow none = {"", "", ""};
    const auto row =
        std::find_if(std::begin(sessionPageKeys), std::end(sessionPageKeys),
                     [&](const TSessionKeyRow& candidate) { return file == QLatin1String(candidate.file); });
    if (row != std::end(sessionPageKeys))
        return *row;
    pageSweep().findings().keys << QStringLiteral("%1: no row in the keys table").arg(file);
    return none;
}

// The page file's outermost shown item on the pages in front, or null.
QQuickItem* sessionPageInFront(const QString& file)
{
    for (QQuickItem* pPage : pagesInFront()) {
        if (pPage == root())
            continue;
        if (QQuickItem* pItem = shownItemOfFile(pPage, file))
            return pItem;
    }
    return nullptr;
}

// Waits until the page is in front and placed, and sweeps it.
bool sweepSessionPage(const QString& file, const QString& name)
{
    orvan::endtoend::TPlaceWatch watch(window(), 2);
    QTest::mouseMove(&window(), QPoint(1, 1));
    if (!waitFor([&] {
            window().update();
            QQuickItem* pPage = sessionPageInFront(file);
            return pPage != nullptr && watch.held(sceneArea(*pPage));
        }))
        return false;
    // A picture of each, at the window's size.
    saveScreenshot(QStringLiteral("session-%1.png")
                       .arg(QString(name).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"))));
    pageSweep().check(name);
    return true;
}

// Presses the key on the page in front: its row's button is to be
// pressed, which here always takes the page away. Whether it was.
bool pressSessionKey(const QString& file, Qt::Key key)
{
    const TSessionKeyRow& row = sessionKeyRow(file);
    const char* button = key == Qt::Key_Return ? row.returnButton : row.escapeButton;
    pageSweep().noteKeysCheckedInFront();
    if (!activateForKeys())
        return false;
    QTest::keyClick(&window(), key);
    if (waitFor([&] { return sessionPageInFront(file) == nullptr; }))
        return true;
    pageSweep().findings().keys << QStringLiteral("%1: %2 does not press \"%3\"")
                                       .arg(file,
                                            key == Qt::Key_Return ? QStringLiteral("Return") : QStringLiteral("Escape"),
                                            QLatin1String(button));
    return false;
}

// Presses the key on the dialog in front; whether it went.
bool keyClosesTheDialog(QQuickItem* pDialog, Qt::Key key)
{
    const QPointer<QQuickItem> pShown(pDialog);
    if (!activateForKeys())
        return false;
    QTest::keyClick(&window(), key);
    return waitFor(
        [&] { return pShown.isNull() || !pShown->isVisible() || pagesInFront() == QList<QQuickItem*>{root()}; });
}

bool loginScreenInFront()
{
    return startScreenShown() && findVisibleItem(root(), QStringLiteral("passwordField")) != nullptr &&
           findVisibleItem(root(), QStringLiteral("characterTable")) == nullptr &&
           shownMessageDialogs(window()).empty();
}

void logInWith(const QString& eMail)
{
    ASSERT_TRUE(waitFor(loginScreenInFront)) << failure(QStringLiteral("session-loginscreen"));
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("emailField")), eMail);
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("passwordField")),
                              TStandinProcess::demoPassword());
    QTest::keyClick(&window(), Qt::Key_Return);
}

// From the world to the character list by the exit question's Logout,
// the question swept on the way.
void logOutToTheList()
{
    const std::optional<TShownMessageDialog> question = askToCloseTheWindow(QStringLiteral("session-exitquestion"));
    ASSERT_TRUE(question.has_value());
    ASSERT_TRUE(waitFor([&] { return orvan::endtoend::dialogButtonsPlaced(*question); }));
    pageSweep().checkNotice(*question);
    ASSERT_TRUE(clickMessageDialogButton(qtTrId("quit_game_logout_button")));
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("session-list"));
}

// The list's Escape: its Cancel, back to the login screen.
void cancelTheList(const QString& name)
{
    ASSERT_TRUE(sweepSessionPage(QStringLiteral("CharacterSelection.qml"), name))
        << failure(QStringLiteral("session-list"));
    ASSERT_TRUE(pressSessionKey(QStringLiteral("CharacterSelection.qml"), Qt::Key_Escape));
    ASSERT_TRUE(waitFor(loginScreenInFront)) << failure(QStringLiteral("session-listcancelled"));
}

// The list's Return: its OK, the demo character into the world.
void enterFromTheList(const QString& name)
{
    ASSERT_TRUE(sweepSessionPage(QStringLiteral("CharacterSelection.qml"), name))
        << failure(QStringLiteral("session-list"));
    const int entries = charactersThatEnteredTheWorld().size();
    orvan::endtoend::clickItem(characterRow(TStandinProcess::demoCharacter()));
    ASSERT_TRUE(pressSessionKey(QStringLiteral("CharacterSelection.qml"), Qt::Key_Return));
    expectInGameAs(TStandinProcess::demoCharacter(), entries + 1, QStringLiteral("session-entry"));
}

// The notices of the alias's login, one after the other, each closed by
// the key.
void sweepLoginNotices(Qt::Key returner, Qt::Key duePayment, Qt::Key survey, const QString& round)
{
    ASSERT_NO_FATAL_FAILURE(logInWith(noticesEMail));
    const std::pair<const char*, Qt::Key> notices[] = {{"ReturnerRewardNotificationDialog.qml", returner},
                                                       {"CharacterTradeDuePaymentDialog.qml", duePayment},
                                                       {"SurveyInvitatioDialog.qml", survey}};
    for (const auto& [file, key] : notices) {
        ASSERT_TRUE(sweepSessionPage(QLatin1String(file), QStringLiteral("%1 (%2)").arg(QLatin1String(file), round)))
            << file << ": " << failure(QStringLiteral("session-notice"));
        ASSERT_TRUE(pressSessionKey(QLatin1String(file), key)) << failure(QStringLiteral("session-noticekey"));
    }
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("session-noticeslist"));
}

// The web login requests with an e-mail code, the codes they carried.
QStringList eMailCodesSent()
{
    QStringList codes;
    for (const QJsonValue& value : transcript()) {
        const QJsonObject body = value.toObject().value(QLatin1String("body")).toObject();
        if (body.value(QLatin1String("type")).toString() == QLatin1String("login") &&
            body.value(QLatin1String("email")).toString() == eMailCodeEMail &&
            body.contains(QLatin1String("emailcode")))
            codes << body.value(QLatin1String("emailcode")).toString();
    }
    return codes;
}

TEST_F(EndToEndSweep, TheLoginsPagesShowTheirTextsInTheirRoomAndTakeTheirKeys)
{
    // The survey's yes opens its page in a browser: taken here.
    TOpenedWebAddresses opened;
    ASSERT_NO_FATAL_FAILURE(logOutToTheList());
    ASSERT_NO_FATAL_FAILURE(cancelTheList(QStringLiteral("character list")));

    // Returner reward, due payments, survey: Return, Return, Escape; then
    // Escape, Escape and Return, as the survey asks only once more after
    // a postponement.
    ASSERT_NO_FATAL_FAILURE(sweepLoginNotices(Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, QStringLiteral("first")));
    EXPECT_TRUE(opened.addresses().isEmpty()) << "the survey's Escape opened its page";
    ASSERT_NO_FATAL_FAILURE(enterFromTheList(QStringLiteral("character list after the notices")));
    ASSERT_NO_FATAL_FAILURE(logOutToTheList());
    ASSERT_NO_FATAL_FAILURE(cancelTheList(QStringLiteral("character list again")));
    ASSERT_NO_FATAL_FAILURE(
        sweepLoginNotices(Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, QStringLiteral("second")));
    if (!waitFor([&] { return !opened.addresses().isEmpty(); }))
        pageSweep().findings().keys << QStringLiteral("SurveyInvitatioDialog.qml: Return does not open the survey");

    // The e-mail code's prompt: Escape cancels the login, Return sends the
    // code typed.
    ASSERT_NO_FATAL_FAILURE(cancelTheList(QStringLiteral("character list after the survey")));
    const QString prompt = QStringLiteral("TwoFactorEMailTextEnterDialog.qml");
    ASSERT_NO_FATAL_FAILURE(logInWith(eMailCodeEMail));
    ASSERT_TRUE(sweepSessionPage(prompt, QStringLiteral("e-mail code"))) << failure(QStringLiteral("session-code"));
    ASSERT_TRUE(pressSessionKey(prompt, Qt::Key_Escape));
    ASSERT_TRUE(waitFor(loginScreenInFront)) << failure(QStringLiteral("session-codecancelled"));
    EXPECT_TRUE(eMailCodesSent().isEmpty()) << eMailCodesSent().join(QStringLiteral(", ")).toStdString();
    ASSERT_NO_FATAL_FAILURE(logInWith(eMailCodeEMail));
    ASSERT_TRUE(sweepSessionPage(prompt, QStringLiteral("e-mail code again")))
        << failure(QStringLiteral("session-code"));
    QQuickItem* pField = findVisibleItem(sessionPageInFront(prompt), QStringLiteral("textField"));
    ASSERT_NE(pField, nullptr) << failure(QStringLiteral("session-codefield"));
    orvan::endtoend::typeInto(*pField, standinEMailCode);
    ASSERT_TRUE(pressSessionKey(prompt, Qt::Key_Return));
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("session-codelist"));
    if (eMailCodesSent() != QStringList{standinEMailCode})
        pageSweep().findings().sent << QStringLiteral("e-mail code: typed \"%1\", sent [%2]")
                                           .arg(standinEMailCode, eMailCodesSent().join(QStringLiteral(", ")));
    ASSERT_NO_FATAL_FAILURE(enterFromTheList(QStringLiteral("character list after the e-mail code")));
    EXPECT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }))
        << failure(QStringLiteral("session-end"));
}

// The crash report of the earlier run, at the start: without a receiver
// for reports the page tells of the crash, and OK, Return and Escape
// acknowledge it, which removes the dumps.
void sweepTheCrashReportOfTheEarlierRun()
{
    const QString file = QStringLiteral("CrashReportDialog.qml");
    ASSERT_TRUE(sweepSessionPage(file, QStringLiteral("crash report")))
        << failure(QStringLiteral("session-crashreport"));
    QQuickItem* pDialog = sessionPageInFront(file);
    if (!pDialog->property("returnAccepts").toBool())
        pageSweep().findings().keys << QStringLiteral("%1: Return presses nothing, not \"ok\"").arg(file);
    pageSweep().noteKeysCheckedInFront();
    if (!keyClosesTheDialog(pDialog, Qt::Key_Escape))
        pageSweep().findings().keys << QStringLiteral("%1: Escape does not press \"ok\"").arg(file);
    const QDir dumps(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/crashdump")));
    EXPECT_TRUE(waitFor([&] { return dumps.entryList({QStringLiteral("*.dmp")}, QDir::Files).isEmpty(); }))
        << "the acknowledged crash dump stayed";
}

// The premium panel of the sidebar, which a login with the premium's last
// days left brings, maximised to its list of premium features; then the
// demo account again, whose premium lasts.
TEST_F(EndToEndSweep, ThePremiumPanelShowsItsTextsInItsRoom)
{
    ASSERT_NO_FATAL_FAILURE(logOutToTheList());
    ASSERT_NO_FATAL_FAILURE(cancelTheList(QStringLiteral("character list before the premium's end")));
    ASSERT_NO_FATAL_FAILURE(logInWith(QStringLiteral("premium-ending@standin.invalid")));
    ASSERT_NO_FATAL_FAILURE(enterFromTheList(QStringLiteral("character list of the premium's end")));
    const QString file = QStringLiteral("PremiumPanel.qml");
    ASSERT_TRUE(clickWhenPlaced([&] {
        return findVisibleItem(shownItemOfFile(root(), file), QStringLiteral("premiumMaximizeButton"));
    })) << failure(QStringLiteral("session-premiumpanel"));
    QQuickItem* pPanel = nullptr;
    orvan::endtoend::TPlaceWatch watch(window(), 2);
    ASSERT_TRUE(waitFor([&] {
        window().update();
        pPanel = shownItemOfFile(root(), file);
        QQuickItem* pList = findVisibleItem(pPanel, QStringLiteral("premiumFeatureList"));
        return pList != nullptr && textsBelow(pList).size() > 0 && watch.held(sceneArea(*pPanel));
    })) << failure(QStringLiteral("session-premiumlist"));
    QTest::mouseMove(&window(), QPoint(1, 1));
    saveScreenshot(QStringLiteral("session-premium-panel.png"));
    pageSweep().check(QStringLiteral("sidebar %1").arg(file), pPanel);

    ASSERT_NO_FATAL_FAILURE(logOutToTheList());
    ASSERT_NO_FATAL_FAILURE(cancelTheList(QStringLiteral("character list after the premium's end")));
    ASSERT_NO_FATAL_FAILURE(logInWith(TStandinProcess::demoEMail()));
    ASSERT_NO_FATAL_FAILURE(enterFromTheList(QStringLiteral("character list of the demo account")));
    EXPECT_EQ(shownItemOfFile(root(), file), nullptr) << "the premium panel stayed";
}

// Back into the world with the scenario line for the game server.
void reenterWith(const QString& gameScenario)
{
    ASSERT_TRUE(writeGameScenario(gameScenario));
    ASSERT_NO_FATAL_FAILURE(logOutToTheList());
    const int entries = charactersThatEnteredTheWorld().size();
    orvan::endtoend::doubleClickItem(characterRow(TStandinProcess::demoCharacter()));
    expectInGameAs(TStandinProcess::demoCharacter(), entries + 1, QStringLiteral("session-reentry"));
}

// The tutorial's pictures as the game server asks for them: the welcome
// popup (hint 2), whose Return closes it and whose Escape does nothing,
// on each of its three pages; a picture hint, which Return and Escape
// close.
TEST_F(EndToEndSweep, TheTutorialsHintsShowTheirTextsInTheirRoomAndTakeTheirKeys)
{
    ASSERT_NO_FATAL_FAILURE(reenterWith(QStringLiteral("tutorial-hints 2")));
    const QString popup = QStringLiteral("GullhaveTutorialPopup.qml");
    for (int page = 0; page < 3; ++page) {
        if (page > 0) {
            ASSERT_TRUE(clickWhenPlaced([&] {
                return findVisibleItem(sessionPageInFront(popup), QStringLiteral("tutorialPopupNextButton"));
            })) << failure(QStringLiteral("session-popupnext"));
        }
        ASSERT_TRUE(waitFor([&] {
            return findVisibleItem(sessionPageInFront(popup), QStringLiteral("tutorialPopupPage_%1").arg(page)) !=
                   nullptr;
        })) << failure(QStringLiteral("session-popuppage"));
        ASSERT_TRUE(sweepSessionPage(popup, QStringLiteral("tutorial welcome, page %1").arg(page + 1)))
            << failure(QStringLiteral("session-popup"));
    }
    pageSweep().noteKeysCheckedInFront();
    QQuickItem* pPopup = sessionPageInFront(popup);
    QTest::keyClick(&window(), Qt::Key_Escape);
    waitTwoFrames();
    if (sessionPageInFront(popup) == nullptr)
        pageSweep().findings().keys << QStringLiteral("%1: Escape closes it, the page gives it no button").arg(popup);
    else if (!keyClosesTheDialog(pPopup, Qt::Key_Return))
        pageSweep().findings().keys << QStringLiteral("%1: Return does not press \"ok\"").arg(popup);
    ASSERT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }))
        << failure(QStringLiteral("session-popupclosed"));

    const QString hint = QStringLiteral("TutorialHintDialog.qml");
    for (const auto& [number, key] : {std::pair{7, Qt::Key_Return}, std::pair{1, Qt::Key_Escape}}) {
        ASSERT_NO_FATAL_FAILURE(reenterWith(QStringLiteral("tutorial-hints %1").arg(number)));
        ASSERT_TRUE(sweepSessionPage(hint, QStringLiteral("tutorial hint %1").arg(number)))
            << failure(QStringLiteral("session-hint"));
        pageSweep().noteKeysCheckedInFront();
        if (!keyClosesTheDialog(sessionPageInFront(hint), key))
            pageSweep().findings().keys << QStringLiteral("%1: %2 does not press \"ok\"")
                                               .arg(hint, key == Qt::Key_Return ? QStringLiteral("Return")
                                                                                : QStringLiteral("Escape"));
        ASSERT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }))
            << failure(QStringLiteral("session-hintclosed"));
    }
    ASSERT_NO_FATAL_FAILURE(reenterWith(QString()));
}

// The objects of the reward's pick the stand-in offers, in its order; its
// vial, a liquid container, is no object a reward gives.
constexpr int pickedRune = 189;
constexpr int pickedGold = 130;

// The pick dialog's row of the object, found anew for every use.
QQuickItem* pickRow(int index)
{
    return findVisibleItem(sessionPageInFront(QStringLiteral("DailyRewardPickItemsDialog.qml")),
                           QStringLiteral("object%1").arg(index));
}

bool clickInPickRow(int index, const char* objectName)
{
    return clickWhenPlaced([&] { return findVisibleItem(pickRow(index), QLatin1String(objectName)); });
}

// Opens the pick dialog from today's reward on the wall.
void openThePick(const QString& name)
{
    ASSERT_TRUE(clickWhenPlaced([] {
        QQuickItem* pReward = findVisibleItem(root(), QStringLiteral("reward0"));
        return findVisibleItem(pReward, QStringLiteral("price")) != nullptr ? pReward : nullptr;
    })) << failure(QStringLiteral("session-rewardready"));
    ASSERT_TRUE(sweepSessionPage(QStringLiteral("DailyRewardPickItemsDialog.qml"), name))
        << failure(QStringLiteral("session-pick"));
}

// Today's reward a pick of three objects: the pick dialog from the reward
// shrine's wall, whose Escape closes it and whose Return, once three are picked,
// takes what the amounts say; the amounts set by the field and the plus
// buttons in either order.
TEST_F(EndToEndSweep, TheRewardsPickShowsItsTextsInItsRoomAndSendsWhatItShows)
{
    ASSERT_NO_FATAL_FAILURE(reenterWith(QStringLiteral("reward-pick")));
    const QString file = QStringLiteral("DailyRewardPickItemsDialog.qml");
    // At the shrine beside the spawn: the wall's own collection asks for
    // an instant reward access, which the character lacks.
    ASSERT_NO_FATAL_FAILURE(standOnTheSpawn());
    ASSERT_TRUE(useField(spawnX + 2, spawnY - 1)) << failure(QStringLiteral("session-rewardshrine"));
    ASSERT_NO_FATAL_FAILURE(openThePick(QStringLiteral("reward pick")));
    // A plus first, then two typed: Escape closes without taking anything.
    ASSERT_TRUE(clickInPickRow(1, "plusButton")) << failure(QStringLiteral("session-pickplus"));
    orvan::endtoend::typeInto(*findVisibleItem(pickRow(0), QStringLiteral("amountField")), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return sessionPageInFront(file)->property("pickCountLeft").toInt() == 0; }))
        << failure(QStringLiteral("session-picktyped"));
    pageSweep().check(QStringLiteral("reward pick, three picked"));
    ASSERT_TRUE(pressSessionKey(file, Qt::Key_Escape));
    waitTwoFrames();
    EXPECT_TRUE(areaEvents(QStringLiteral("prey"), QStringLiteral("CollectDailyReward")).isEmpty())
        << "the pick's Escape took the reward";

    // Two typed first, then a plus: Return takes them.
    ASSERT_NO_FATAL_FAILURE(openThePick(QStringLiteral("reward pick again")));
    orvan::endtoend::typeInto(*findVisibleItem(pickRow(0), QStringLiteral("amountField")), QStringLiteral("2"));
    ASSERT_TRUE(clickInPickRow(1, "plusButton")) << failure(QStringLiteral("session-pickplus"));
    ASSERT_TRUE(waitFor([&] { return sessionPageInFront(file)->property("canConfirm").toBool(); }))
        << failure(QStringLiteral("session-pickready"));
    ASSERT_TRUE(pressSessionKey(file, Qt::Key_Return));
    ASSERT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("prey"), QStringLiteral("CollectDailyReward")).isEmpty();
    })) << failure(QStringLiteral("session-picksent"));
    const QJsonObject collected = areaEvents(QStringLiteral("prey"), QStringLiteral("CollectDailyReward")).last();
    std::map<int, int> sent;
    for (const QJsonValue& entry : collected.value(QLatin1String("objects")).toArray())
        sent[entry.toArray().at(0).toInt()] += entry.toArray().at(1).toInt();
    const std::map<int, int> shown{{pickedRune, 2}, {pickedGold, 1}};
    if (sent != shown)
        pageSweep().findings().sent << QStringLiteral("reward pick: 2 light runes and a gold coin picked, sent %1")
                                           .arg(QString::fromUtf8(
                                               QJsonDocument(collected).toJson(QJsonDocument::Compact)));
    // The stand-in closes the wall once the reward is taken.
    EXPECT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }))
        << failure(QStringLiteral("session-pickclosed"));
    ASSERT_NO_FATAL_FAILURE(reenterWith(QString()));
}

// The options' about dialog, from its help page: OK, Return and Escape
// close it.
TEST_F(EndToEndSweep, TheAboutDialogShowsItsTextsInItsRoomAndTakesItsKeys)
{
    ASSERT_TRUE(activateForKeys());
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("category15")); }))
        << failure(QStringLiteral("session-optionshelp"));
    const QString about = QStringLiteral("AboutDialog.qml");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("help_about")); }))
            << failure(QStringLiteral("session-aboutbutton"));
        ASSERT_TRUE(sweepSessionPage(about, QStringLiteral("about"))) << failure(QStringLiteral("session-about"));
        pageSweep().noteKeysCheckedInFront();
        if (!keyClosesTheDialog(sessionPageInFront(about), key))
            pageSweep().findings().keys << QStringLiteral("%1: %2 does not press \"ok\"")
                                               .arg(about, key == Qt::Key_Return ? QStringLiteral("Return")
                                                                                 : QStringLiteral("Escape"));
        ASSERT_TRUE(waitFor([&] { return sessionPageInFront(about) == nullptr; }))
            << failure(QStringLiteral("session-aboutclosed"));
    }
    // The options dialog's Escape, its cancel.
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }))
        << failure(QStringLiteral("session-optionsclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
