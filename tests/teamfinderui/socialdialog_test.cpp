// The social dialog with its tabs and the social button's highlight, on real
// QML under Xvfb over a fake session with real storages and handlers.
#include "framewaits.h"
#include "graphicsdialogtest.h"
#include "socialtestsession.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/sessiondialogtabpage.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/socialgameactions.h"
#include "qmlservices/imageproviders.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"
#include "support/settableclockservice.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "teamfinderui/teamfindermodels.h"
#include "teamfinderui/teampagecontrollers.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using EDialogTab = TSocialDialogController::EDialogTab;

// An account search page as the friends' area makes it: it tells when its
// back button shows, and reloads the character it shows when asked.
class TSearchPageStub : public ISessionDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool showCharacterInfo MEMBER showsCharacter)
public:
    using ISessionDialogTabPage::ISessionDialogTabPage;
    // The session is of no use to the stub, which only records what the dialog asks of it.
    void setGameSession(std::shared_ptr<game::IGameSession>) override {}
    // Counted, so that a test can tell a page shown once from a page shown again.
    void showDialogTab() override { ++shown; }
    void onDialogTabHidden() override {}
    int shown = 0;
    // The dialog cannot know this local class, so the member reaches it through the property
    // showCharacterInfo. Tests set it directly, and no signal tells of the change.
    bool showsCharacter = false;
    int reloads = 0;
    int backPresses = 0;
public slots:
    void refreshCurrentCharacterInfo() { ++reloads; }
    void onBackButtonPressed() { ++backPresses; }
    // Keeps only the action's type number, in the order of arrival; nothing is searched.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pAction) { actions.push_back(pAction->type()); }

public:
    std::vector<int> actions;
signals:
    void showBackButton(bool Value);
};

// The dialog under test lives between the base fixture's SetUp and TearDown. Tests that need
// friends pages replace it with a new one, because the dialog made here already has its session.
class SocialDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        // Premium is on by default, as the pages look different without it. Tests of the other
        // case switch it off before they open the dialog.
        m_pPremium->setPremiumTime(true, 0);
        m_pDialog = std::make_shared<TSocialDialogController>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
        // Counts each join-team message the handler sends, which is how a test sees that the
        // refresh button asked for the list again.
        QObject::connect(m_pSession->teamFinderHandler.get(),
                         &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                         [this](const pp::GameclientMessageTeamFinderJoinTeam&) { ++m_ListRequests; });
    }
    void TearDown() override
    {
        // The pointer leaves no later page hovered.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        // The dialog goes before the base fixture is torn down, since it was built on the engine
        // and the root item used there.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    // Opens the dialog by the game action, as the rest of the client does, so the number passed is
    // the action's value and not one of EDialogTab.
    void open(qint32 value)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(value));
    }
    // The tabs the button asks the dialog for, in order.
    static void collectTabs(TSocialButtonController& button, std::vector<qint32>& tabs)
    {
        // The vector is held by reference: the caller keeps it alive for as long as the button may
        // still publish.
        QObject::connect(&button, &TSocialButtonController::publishGameAction,
                         [&tabs](std::shared_ptr<input::IGameAction> p) {
                             tabs.push_back(std::dynamic_pointer_cast<input::TGameActionOpenSocialDialog>(p)->getTab());
                         });
    }
    // Searches anew on each call, so a wait that polls it finds an item as soon as its page is
    // loaded. Until then the result is null.
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }

    // Declared before the premium storage, whose initializer uses it; members are initialized in
    // the order of their declaration.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(1000);
    std::shared_ptr<TSocialTestSession> m_pSession = std::make_shared<TSocialTestSession>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<TSocialDialogController> m_pDialog;
    int m_ListRequests = 0;
};

TEST_F(SocialDialog, OpenActionValuesChooseTheTab)
{
    // The values 0 to 6 each have a tab. Numbers beyond them, here 7 and 9, fall back to the
    // friend list; 7 follows the assemble tab, so the fallback has to switch the tab as well.
    const std::pair<qint32, EDialogTab> cases[] = {{0, EDialogTab::FriendList},
                                                   {1, EDialogTab::Invites},
                                                   {2, EDialogTab::AccountSearch},
                                                   {3, EDialogTab::Badges},
                                                   {4, EDialogTab::FriendsConfiguration},
                                                   {5, EDialogTab::JoinTeam},
                                                   {6, EDialogTab::AssembleTeam},
                                                   {7, EDialogTab::FriendList},
                                                   {9, EDialogTab::FriendList}};
    // The dialog is not closed between the rows, so an action on an open dialog has to turn it to
    // the new tab.
    for (const auto& [value, tab] : cases) {
        open(value);
        EXPECT_TRUE(m_pDialog->isShown()) << value;
        EXPECT_EQ(m_pDialog->dialogTab(), tab) << value;
    }
    // Closing also resets the tab, so the next opening starts from no tab and not from the last
    // one shown.
    m_pDialog->requestClose();
    EXPECT_EQ(m_pDialog->dialogTab(), EDialogTab::NoTabInitialState);
    EXPECT_FALSE(m_pDialog->isShown());
}

// An account search from elsewhere turns the dialog to the search page
// without opening it, and reaches the page, which starts the search.
TEST_F(SocialDialog, AnAccountSearchTurnsToTheSearchPageAndReachesIt)
{
    // A new dialog, because the pages have to be installed before it receives its first session.
    m_pDialog = std::make_shared<TSocialDialogController>(m_pEngine.get(), root());
    auto* pSearch = new TSearchPageStub;
    // The place in the list decides the tab: the third is the account search. The null entries
    // leave the other friends tabs without a page.
    m_pDialog->installFriendsPages({nullptr, nullptr, pSearch, nullptr, nullptr});
    m_pDialog->setGameSession(m_pSession);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>(QStringLiteral("Mira")));
    EXPECT_EQ(m_pDialog->dialogTab(), EDialogTab::AccountSearch);
    EXPECT_FALSE(m_pDialog->isShown());
    // No dialog item exists yet, so the action was handled without loading any of the dialog's
    // QML.
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Exactly one entry: the page receives the action once, although it has never been shown.
    EXPECT_EQ(pSearch->actions, std::vector<int>{279});
}

// Each friends page the friends' area hands over is the controller of its
// own tab.
TEST_F(SocialDialog, EachFriendsPageServesItsOwnTab)
{
    m_pDialog = std::make_shared<TSocialDialogController>(m_pEngine.get(), root());
    // Five separate objects, so that two swapped pages would show up in the comparisons below.
    std::array<TSearchPageStub*, 5> pages{};
    for (auto& pPage : pages)
        pPage = new TSearchPageStub;
    m_pDialog->installFriendsPages({pages[0], pages[1], pages[2], pages[3], pages[4]});
    EXPECT_EQ(m_pDialog->friendListController(), pages[0]);
    EXPECT_EQ(m_pDialog->invitesController(), pages[1]);
    EXPECT_EQ(m_pDialog->accountSearchController(), pages[2]);
    EXPECT_EQ(m_pDialog->badgesController(), pages[3]);
    EXPECT_EQ(m_pDialog->configurationController(), pages[4]);
    // QML reads the controllers by these property names, so a renamed or unregistered property has
    // to fail here and not first in a page.
    for (const char* pName : {"friendListController", "invitesController", "accountSearchController",
                              "badgesController", "configurationController"}) {
        const QObject* pRead = m_pDialog->property(pName).value<QObject*>();
        // A property that is missing or empty reads as null, which is none of the five pages and
        // counts 0.
        EXPECT_EQ(std::count(pages.begin(), pages.end(), pRead), 1) << pName;
    }
}

TEST_F(SocialDialog, TabsSwitchByClickAndButtonsFollowTheTab)
{
    // The friends' area hands its pages over before the first session.
    m_pDialog = std::make_shared<TSocialDialogController>(m_pEngine.get(), root());
    auto* pSearch = new TSearchPageStub;
    m_pDialog->installFriendsPages({nullptr, nullptr, pSearch, nullptr, nullptr});
    m_pDialog->setGameSession(m_pSession);
    m_pDialog->setPremiumTimeStorage(m_pPremium);
    open(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    // The item can be visible before it is laid out. A click goes to a position in the window, so
    // the frames have to pass first.
    waitForTwoFrames(m_pWindow.get());
    EXPECT_TRUE(m_pDialog->refreshButtonVisible());
    EXPECT_TRUE(QQmlProperty::read(item("refreshButton"), "visible").toBool());
    // Opening the join page may itself ask for the list, so the click is measured against the
    // count just before it.
    const int before = m_ListRequests;
    clickItem(item("refreshButton"));
    EXPECT_EQ(m_ListRequests, before + 1);

    // The tab buttons' names count from one while the action values count from zero: tab_7 is the
    // assemble tab, opened by action 6, and tab_3 is the account search, opened by action 2.
    clickItem(item("tab_7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogTab() == EDialogTab::AssembleTeam; }));
    // The refresh button belongs to the team list, so it goes when the join tab is left.
    EXPECT_FALSE(m_pDialog->refreshButtonVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("teamAssemblePage") != nullptr; }));

    // The same tab again emits nothing and does not show the page again.
    QSignalSpy tabChanged(m_pDialog.get(), &TSocialDialogController::dialogTabChanged);
    m_pDialog->requestTabSwitch(EDialogTab::AssembleTeam);
    EXPECT_EQ(tabChanged.count(), 0);

    // Back on top, the dialog has the account search reload the character
    // it shows: only on that tab and only while a character is shown.
    pSearch->showsCharacter = true;
    m_pDialog->onTopDialogShown();
    EXPECT_EQ(pSearch->reloads, 0) << "another tab";
    clickItem(item("tab_3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogTab() == EDialogTab::AccountSearch; }));
    // One showing for the click that turned to the tab. Installing the page and visiting other
    // tabs must not count as showing it.
    EXPECT_EQ(pSearch->shown, 1);
    m_pDialog->onTopDialogShown();
    EXPECT_EQ(pSearch->reloads, 1);
    // Same tab and same call as before, but with no character shown there is nothing to reload, so
    // the count stays at 1.
    pSearch->showsCharacter = false;
    m_pDialog->onTopDialogShown();
    EXPECT_EQ(pSearch->reloads, 1) << "no character shown";
    EXPECT_FALSE(m_pDialog->backButtonVisible());
    // The test sends the signal in the page's place. The dialog has to pass it on to its own
    // backButtonVisible(), which the QML button follows.
    emit pSearch->showBackButton(true);
    EXPECT_TRUE(m_pDialog->backButtonVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(item("backButton"), "visible").toBool(); }));
    // The dialog's back button goes back on the account search page.
    waitForTwoFrames(m_pWindow.get());
    clickItem(item("backButton"));
    EXPECT_EQ(pSearch->backPresses, 1);

    clickItem(item("closeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
    // The stand-in page has no QML of its own; the friends' area brings it.
    const QStringList warnings = takeQmlWarnings();
    // Only warnings that name this one page file are accepted, so any other QML warning fails the
    // test. An empty list passes too.
    for (const QString& warning : warnings)
        EXPECT_TRUE(warning.contains(QLatin1String("FriendsAccountSearchPage.qml"))) << warning.toStdString();
}

TEST_F(SocialDialog, EscapeClosesWithoutAClick)
{
    // No click comes before the keys, so the dialog must have taken the keyboard focus by being
    // opened.
    open(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    waitForTwoFrames(m_pWindow.get());
    // Return must neither close the dialog nor trigger its buttons. It is sent first, while there
    // is still an open dialog to check.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_TRUE(m_pDialog->isShown());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
}

TEST_F(SocialDialog, TheSharedRangeButtonSuggestsTheLeadersRange)
{
    // The player data is given to the session after the dialog received that session, so the page
    // has to read it when it is needed and not keep what it found at the start.
    m_pSession->playerData = std::make_shared<game::TPlayerData>();
    // Both rows fit four fifths and six fifths of the level, rounded down: 100 gives 80 and 120,
    // while 7 gives 5.6 and 8.4 and so 5 and 8.
    const std::tuple<quint16, const char*, const char*> cases[] = {{100, "80", "120"}, {7, "5", "8"}};
    for (const auto& [level, minimum, maximum] : cases) {
        // The level changes while the dialog stays open from the row before. The next suggestion
        // must follow the new level.
        m_pSession->playerData->setLevel(level);
        open(6);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("sharedRangeButton") != nullptr; }));
        waitForTwoFrames(m_pWindow.get());
        clickItem(item("sharedRangeButton"));
        EXPECT_EQ(QQmlProperty::read(item("minLevelField"), "text").toString(), QLatin1String(minimum)) << level;
        EXPECT_EQ(QQmlProperty::read(item("maxLevelField"), "text").toString(), QLatin1String(maximum)) << level;
    }
}

// What is typed is what is sent: the four fields typed by keys, in the
// order a player may choose, with vocations ticked between them, keep their
// texts, and "Start Team" sends exactly those values.
TEST_F(SocialDialog, StartingATeamSendsTheTypedFieldsWhateverWasTickedBetween)
{
    // Keeps copies, since the message passed to the slot is only lent for the call.
    std::vector<pp::GameclientMessageTeamFinderAssembleTeam> sent;
    QObject::connect(m_pSession->teamFinderHandler.get(),
                     &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
                     [&sent](const pp::GameclientMessageTeamFinderAssembleTeam& m) { sent.push_back(m); });
    m_pDialog->setCyclopediaMapStaticDataStorage(
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr));
    open(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("activityRow_0") != nullptr && item("freeSlotsField"); }));
    waitForTwoFrames(m_pWindow.get());
    // Clicks the field, waits until it has the focus, then types key by key; keys sent earlier
    // would go to whichever item had the focus before. A failed ASSERT leaves only this lambda,
    // not the whole test.
    const auto type = [&](const char* field, const char* text) {
        clickItem(item(field));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(field)->hasActiveFocus(); })) << field;
        for (const char* pKey = text; *pKey != 0; ++pKey)
            QTest::keyClick(m_pWindow.get(), *pKey);
    };
    const auto shown = [&](const char* field) { return QQmlProperty::read(item(field), "text").toString(); };
    // The maximum is typed first, while the minimum is still empty, and each tick in between
    // changes the form again. A field that was rewritten from the form at such a change would lose
    // its text.
    type("maxLevelField", "40");
    clickItem(item("needed_knightNeeded"));
    type("minLevelField", "20");
    type("freeSlotsField", "3");
    clickItem(item("needed_druidNeeded"));
    type("teamSizeField", "6");
    // The second click takes the druid back, so the mask below must hold only the knight and the
    // sorcerer, each clicked once.
    clickItem(item("needed_druidNeeded"));
    clickItem(item("needed_sorcererNeeded"));
    // Read from the fields before sending, so that a text lost on the page is told apart from a
    // value lost on the way into the message.
    EXPECT_EQ(shown("minLevelField"), QLatin1String("20"));
    EXPECT_EQ(shown("maxLevelField"), QLatin1String("40"));
    EXPECT_EQ(shown("teamSizeField"), QLatin1String("6"));
    EXPECT_EQ(shown("freeSlotsField"), QLatin1String("3"));

    // A team needs an activity, and the first row of the list will do for this test.
    clickItem(item("activityRow_0"));
    // The page may have sent assemble messages of its own already, so the wait looks for one more
    // than there are now, and the last one is checked.
    const std::size_t before = sent.size();
    clickItem(item("startTeamButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.size() > before; }));
    const pp::GameclientMessageTeamFinderAssembleTeam& start = sent.back();
    EXPECT_EQ(start.action(), pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    EXPECT_EQ(start.settings().min_level(), 20u);
    EXPECT_EQ(start.settings().max_level(), 40u);
    EXPECT_EQ(start.settings().team_size(), 6u);
    EXPECT_EQ(start.settings().free_slots(), 3u);
    // Each vocation's number is the position of its bit in the mask.
    EXPECT_EQ(start.settings().vocation_mask(),
              (1u << teamfinder::VocationKnight) | (1u << teamfinder::VocationSorcerer));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(SocialDialog, TheButtonLightsOnlyWhileTheDialogIsClosed)
{
    TSocialButtonController button(m_pDialog);
    button.connectToGameSession(m_pSession);
    std::vector<qint32> tabs;
    collectTabs(button, tabs);
    // With the dialog open the player can see the news there, so the invitation must leave the
    // button dark.
    open(5);
    button.onFriendsInviteReceived();
    EXPECT_FALSE(button.highlighted());
    m_pDialog->requestClose();
    button.onFriendsInviteReceived();
    EXPECT_TRUE(button.highlighted());
    // A second notice, of another kind, arrives while the invitation still lights the button. The
    // newer one decides which tab a click opens.
    pp::GameserverMessageTeamFinderTeamMember update;
    update.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    m_pSession->teamFinderHandler->handleTeamFinderTeamMemberMessage(update);
    // The published action ends in the vector and is not passed to the dialog, which therefore
    // stays closed through both clicks.
    button.onSocialButtonClicked();
    EXPECT_FALSE(button.highlighted());
    button.onSocialButtonClicked();
    // The team update asks for tab 5, not the invitation's tab 1. The second click comes with the
    // light already off and asks for the same tab again.
    EXPECT_EQ(tabs, (std::vector<qint32>{5, 5}));

    // A new session clears the light, but not while the dialog is shown.
    button.onFriendsInviteReceived();
    // Opening the dialog by an action leaves the light as it was; until now only the click has
    // taken it off.
    open(0);
    button.connectToGameSession(m_pSession);
    EXPECT_TRUE(button.highlighted()) << "the dialog is shown";
    m_pDialog->requestClose();
    button.connectToGameSession(m_pSession);
    EXPECT_FALSE(button.highlighted());
}

// Both pages' start-time pickers: the second choice turns "immediately"
// off, and a typed hour and minute reach the manager once typing pauses.
TEST_F(SocialDialog, TheStartTimePickersWriteTheTypedTimeAfterThePause)
{
    // Pairs a tab's action value with the start-time manager behind its picker. The managers
    // belong to the dialog's pages, so the pointers are good only while the dialog lives.
    struct TCase
    {
        qint32 tab;
        teamfinder::TTeamStartTimeManager* pManager;
    };
    // The managers can be had before any page is opened, because they are part of the controllers
    // and not of the QML.
    const TCase cases[] = {{6, &m_pDialog->assembleTeamPage().settings().startTime()},
                           {5, &m_pDialog->joinTeamPage().teams().startTime()}};
    for (const TCase& c : cases) {
        open(c.tab);
        const char* pageName = c.tab == 6 ? "teamAssemblePage" : "teamJoinPage";
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(pageName) && item(pageName)->isVisible(); }));
        QQuickItem* pPage = item(pageName);
        // Both pages name their picker's fields alike, and the page of the first round may still
        // be loaded. Searching below the current page keeps the second round from finding the
        // first one's fields.
        const auto pageItem = [&](const char* pName) { return findItem(pPage, QLatin1String(pName)); };
        const auto typeText = [&](const char* pText) {
            for (const char* p = pText; *p != 0; ++p)
                QTest::keyClick(m_pWindow.get(), *p);
        };
        waitForTwoFrames(m_pWindow.get());
        // Set by hand, so that the click on the second choice has something to change whatever the
        // page started with.
        c.pManager->setStartImmediately(true);
        clickItem(pageItem("startAtTimeRadio"));
        EXPECT_FALSE(c.pManager->startImmediately()) << c.tab;
        clickItem(pageItem("startHourField"));
        typeText("18");
        clickItem(pageItem("startMinuteField"));
        typeText("30");
        // The fields write to the manager with a delay, so hour and minute are waited for together
        // and not read straight after the last key.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.pManager->hour() == 18 && c.pManager->minute() == 30; }))
            << c.tab << " " << c.pManager->hour() << ":" << c.pManager->minute();
        // Which date belongs to 18:30 depends on the current time, so the expected text is taken
        // from the manager.
        EXPECT_EQ(QQmlProperty::read(pageItem("localDateText"), "text").toString(), c.pManager->localDateString());
        clickItem(pageItem("startImmediatelyRadio"));
        EXPECT_TRUE(c.pManager->startImmediately()) << c.tab;
    }
    EXPECT_TRUE(noQmlWarnings());
}

// Without premium an empty team list shows the premium mark; the member
// table marks the leader.
TEST_F(SocialDialog, TheJoinPageMarksMissingPremiumAndTheAssemblePageTheLeader)
{
    // Changed after the dialog received the storage, so the dialog has to follow the storage and
    // not the value it saw first.
    m_pPremium->setPremiumTime(false, 0);
    open(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("noPremiumIcon") && item("noPremiumIcon")->isVisible(); }));
    // Status 1 is Image.Ready in Qt Quick. An icon can be visible while its picture failed to
    // load, so both are checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(item("noPremiumIcon"), "status").toInt() == 1; }))
        << "the picture is among the generated ones";
    // The disabled refresh button says why on hover.
    QQuickItem* pRefreshTip = item("refreshNoPremiumToolTip");
    // A separate item carries the tip, so that it can react to the pointer although the button
    // beneath it is disabled.
    ASSERT_NE(pRefreshTip, nullptr);
    ASSERT_FALSE(item("refreshButton")->isEnabled());
    auto* pRefreshText = pRefreshTip->findChild<QQuickItem*>(QStringLiteral("toolTip"));
    ASSERT_NE(pRefreshText, nullptr);
    // Starts outside the button, so that the next move enters it and counts as a new hover.
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
    const QPoint refreshCentre =
        pRefreshTip->mapToScene(QPointF(pRefreshTip->width() / 2, pRefreshTip->height() / 2)).toPoint();
    // The move is repeated at each poll, so the result does not hang on a single hover event
    // arriving at the right moment.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QTest::mouseMove(m_pWindow.get(), refreshCentre);
        return pRefreshText->isVisible();
    }));
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));

    // The player's creature has the id 7 and the first member the id 1; the name is what the two
    // have in common.
    m_pSession->playerCreature = creatures::TCreature::create(7);
    m_pSession->playerCreature->setName(QStringLiteral("Aldo Vance"));
    open(6);
    teamfinder::TTeamParameters listed;
    listed.activity = teamfinder::TOtherActivity{};
    // The listing and its members are put into the storage while the page is already open, so the
    // rows appear only if the page follows the storage's changes.
    m_pSession->teamFinderStorage->setTeamParameters(listed);
    m_pSession->teamFinderStorage->setMembers({{1, QStringLiteral("Aldo Vance"), 9, 1, teamfinder::StatusAccepted},
                                               {2, QStringLiteral("Party Lumen"), 30, 4, teamfinder::StatusInvited}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("memberRow_1") && item("memberRow_2"); }));
    QQuickItem* pLeader = findItem(item("memberRow_1"), QLatin1String("leaderIcon"));
    QQuickItem* pOther = findItem(item("memberRow_2"), QLatin1String("leaderIcon"));
    // Both rows hold a leader icon, and only its visibility tells them apart. A missing icon must
    // therefore fail here and not pass for a hidden one.
    ASSERT_TRUE(pLeader && pOther);
    EXPECT_TRUE(pLeader->isVisible());
    EXPECT_FALSE(pOther->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(pLeader, "status").toInt() == 1; }));
    // The level, right-aligned, keeps a gap to the vocation beside it.
    QQuickItem* pLevel = findItem(item("memberRow_2"), QLatin1String("memberLevel"));
    QQuickItem* pVocation = findItem(item("memberRow_2"), QLatin1String("memberVocation"));
    ASSERT_TRUE(pLevel && pVocation);
    EXPECT_EQ(pLevel->property("text").toString(), QLatin1String("30"));
    // Measured in scene coordinates from the level's right edge to the vocation's left edge, at
    // least 4 units. A shared edge would give 0, an overlap a negative number.
    EXPECT_GE(sceneRect(pVocation).left() - sceneRect(pLevel).right(), 4.0);
    EXPECT_TRUE(noQmlWarnings());
}

// Each team page, unlisted and listed, keeps its controls apart and inside
// the dialog's page area, above the dialog's own buttons.
TEST_F(SocialDialog, TheTeamPagesControlsStayApartAndInsideThePage)
{
    m_pDialog->setCyclopediaMapStaticDataStorage(
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr));
    teamfinder::TTeamParameters listed;
    // Setting an activity is what tells this record from the default one, which stands for a team
    // that is not listed.
    listed.activity = teamfinder::TOtherActivity{};
    const std::tuple<qint32, const char*, bool> cases[] = {
        {5, "teamJoinPage", false}, {6, "teamAssemblePage", false}, {6, "teamAssemblePage", true}};
    for (const auto& [tab, name, isListed] : cases) {
        // A plain copy, because in C++17 a lambda cannot capture a name from a structured binding,
        // and the wait below needs the page's name.
        const char* const pageName = name;
        SCOPED_TRACE(std::string(pageName) + (isListed ? " listed" : ""));
        // Set before the opening, so that the page is laid out for the right state from the start.
        m_pSession->teamFinderStorage->setTeamParameters(isListed ? listed : teamfinder::TTeamParameters());
        open(tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(pageName) && item(pageName)->isVisible(); }));
        waitForTwoFrames(m_pWindow.get());
        QQuickItem* pArea = item("socialPageArea");
        ASSERT_NE(pArea, nullptr);
        const QRectF area = sceneRect(pArea);
        const std::vector<QQuickItem*> controls = shownControls(item(pageName));
        // With no controls found, the overlap check and the loop below would pass without having
        // looked at anything.
        EXPECT_FALSE(controls.empty());
        // The pairs are joined into one text, so a failure prints which controls overlap and not
        // just how many.
        EXPECT_EQ(overlappingPairs(controls).join(QStringLiteral(", ")).toStdString(), "");
        for (const QQuickItem* pControl : controls) {
            const QRectF shown = sceneRect(pControl);
            // Half a unit is allowed on each side, because centred or scaled items can end on
            // fractions.
            EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
                << (pControl->objectName().isEmpty() ? pControl->property("label").toString() : pControl->objectName())
                       .toStdString()
                << " at " << shown.top() << ".." << shown.bottom() << " leaves the page " << area.top() << ".."
                << area.bottom();
        }
        // The assemble page comes twice in a row, first unlisted and then listed. Closing makes
        // the second round open it anew.
        m_pDialog->close();
    }
    EXPECT_TRUE(noQmlWarnings());
}

// Without premium each team page offers premium: its button opens the
// store's premium offers, and the dialog passes the action on.
TEST_F(SocialDialog, EachTeamPagesPremiumButtonOpensTheStoreThroughTheDialog)
{
    m_pPremium->setPremiumTime(false, 0);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    // Catches what the dialog itself publishes, so an action that ended in the page would leave
    // the list empty.
    QObject::connect(m_pDialog.get(), &TSocialDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    for (const qint32 tab : {5, 6}) {
        SCOPED_TRACE(tab);
        open(tab);
        QQuickItem* pButton = nullptr;
        // Visible with a width above zero means that the button has been laid out and the click
        // has an area to hit. The pointer found by the last poll is the one clicked.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            pButton = item("getPremiumButton");
            return pButton != nullptr && pButton->isVisible() && pButton->width() > 0;
        }));
        // Opening a tab may publish something too. Emptied just before the click, the list then
        // holds the button's action alone.
        published.clear();
        clickItem(pButton);
        ASSERT_EQ(published.size(), 1u);
        // The cast gives null for an action of any other kind, and the assertion stops the test
        // before the parameters are read.
        const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[0]);
        ASSERT_NE(pStore, nullptr);
        EXPECT_EQ(pStore->getParameters(), store::TStoreOpenParameters(0, 0));
    }
}

// The join page in the dialog's fixed width: the filters and the table stay
// inside the page, and the activity column keeps room for its title.
TEST_F(SocialDialog, TheJoinPageFitsItsFiltersAndColumnsIntoTheDialog)
{
    open(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("teamJoinPage") && item("teamJoinPage")->isVisible(); }));
    // Grabbing renders a frame, which brings the layout up to date before anything is measured.
    // The picture itself is not used.
    m_pWindow->grabWindow();
    QQuickItem* pPage = item("teamJoinPage");
    // The page and its items are mapped to the scene, so rectangles from different depths of the
    // item tree can be compared.
    const QRectF page = pPage->mapRectToScene(QRectF(0, 0, pPage->width(), pPage->height()));
    for (const char* name : {"teamFilters", "teamSearchField", "jitterChoice", "startTimePicker", "teamTable"}) {
        QQuickItem* pItem = item(name);
        ASSERT_NE(pItem, nullptr) << name;
        const QRectF shown = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        EXPECT_TRUE(page.contains(shown)) << name << " leaves the page";
    }
    QQuickItem* pHeader = item("teamTableHeader");
    ASSERT_NE(pHeader, nullptr);
    ASSERT_FALSE(pHeader->childItems().isEmpty());
    // The first title, "Activity", is not elided.
    QQuickItem* pFirst = pHeader->childItems().first();
    // The implicit width is what the whole title needs. A width below it would cut the text.
    EXPECT_GE(pFirst->width(), pFirst->property("implicitWidth").toReal())
        << pFirst->property("text").toString().toStdString();
    EXPECT_TRUE(noQmlWarnings());
}

// The friends handler's notices light the button through the session hook,
// and each opens the tab of its kind.
TEST_F(SocialDialog, FriendNoticesFromTheSessionLightTheButton)
{
    // Unlike the direct calls in the test of the closed dialog, these notices go through the
    // session's handler, so connectToGameSession() has to make the connection.
    TSocialButtonController button(m_pDialog);
    button.connectToGameSession(m_pSession);
    std::vector<qint32> tabs;
    collectTabs(button, tabs);
    // Takes the bare type number, so a message with no content beyond its type has to be enough to
    // light the button.
    const auto notice = [](int type) {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(static_cast<pp::EFriendSystemDataType>(type));
        return message;
    };
    m_pSession->friendsHandler->handleFriendSystemDataMessage(notice(1)); // an invitation
    EXPECT_TRUE(button.highlighted());
    // The click puts the light out, so the next notice has to light it again by itself.
    button.onSocialButtonClicked();
    EXPECT_FALSE(button.highlighted());
    m_pSession->friendsHandler->handleFriendSystemDataMessage(notice(7)); // a new friendship
    EXPECT_TRUE(button.highlighted());
    button.onSocialButtonClicked();
    // Type 1 asks for tab 1, the invites, and type 7 for tab 0, the friend list.
    EXPECT_EQ(tabs, (std::vector<qint32>{1, 0}));

    // A new session drops the old handler's notices.
    button.connectToGameSession(std::make_shared<TSocialTestSession>());
    // The fixture still holds the first session, so its handler is alive and does send the notice.
    // The button stays dark only if the old connection was dropped.
    m_pSession->friendsHandler->handleFriendSystemDataMessage(notice(1));
    EXPECT_FALSE(button.highlighted());
}

// The session's end closes the dialog and its message, with the page shown.
TEST_F(SocialDialog, ASessionChangeClosesTheDialogAndItsMessage)
{
    beginDialogSession();
    open(0);
    pp::GameserverMessageFriendSystemData message;
    // A generic error is chosen because it leaves the dialog open beneath its message, so that
    // there are two things to close.
    message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_ERROR);
    message.mutable_error()->set_error_code(pp::FRIENDSYSTEM_ERROR_OTHER);
    message.mutable_error()->set_message("Try again later");
    m_pSession->friendsHandler->handleFriendSystemDataMessage(message);
    ASSERT_TRUE(m_pDialog->isShown());
    // Both must be open at this point, or the checks after the session's end would pass without
    // anything having been closed.
    ASSERT_TRUE(m_pDialog->messageDialog().isShown());
    // As the client lets the session go.
    endDialogSession();
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_FALSE(m_pDialog->messageDialog().isShown());
    // The end of a session resets the tab just as a close by the player does.
    EXPECT_EQ(m_pDialog->dialogTab(), EDialogTab::NoTabInitialState);
}

// The server's friend-system errors reach the dialog: a generic one shows the
// server's text and keeps the dialog open; one for an account without a main
// character shows its own text and closes the dialog. A new session's
// handler is the one heard.
TEST_F(SocialDialog, FriendSystemErrorsShowAMessage)
{
    // Builds the error as the server sends it, with the code that chooses the dialog's reaction
    // and the text that a generic error displays.
    const auto error = [](pp::EFriendSystemError code, const char* pText) {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_ERROR);
        message.mutable_error()->set_error_code(code);
        message.mutable_error()->set_message(pText);
        return message;
    };
    // Searches from the root, since the message is not part of the social dialog's own item. With
    // no message the text is empty and matches neither expected one.
    const auto messageText = [this] {
        QQuickItem* pMessage = findItem(root(), QStringLiteral("message"));
        return pMessage ? pMessage->property("text").toString() : QString();
    };
    open(0);
    m_pSession->friendsHandler->handleFriendSystemDataMessage(error(pp::FRIENDSYSTEM_ERROR_OTHER, "Try again later"));
    EXPECT_EQ(messageText(), QStringLiteral("Try again later"));
    EXPECT_TRUE(m_pDialog->isShown());

    // The server's text is empty here, so the text shown has to come from the client's own
    // translation. It also replaces the message still open from the first error.
    m_pSession->friendsHandler->handleFriendSystemDataMessage(error(pp::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER, ""));
    EXPECT_EQ(messageText(), qtTrId("friends_function_not_available"));
    EXPECT_FALSE(m_pDialog->isShown());

    auto pOther = std::make_shared<TSocialTestSession>();
    // The dialog was closed by the error above, so it is opened again on the new session.
    m_pDialog->setGameSession(pOther);
    open(0);
    // The old handler reports the very error that closes the dialog. That the dialog stays open
    // shows it no longer listens there.
    m_pSession->friendsHandler->handleFriendSystemDataMessage(error(pp::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER, ""));
    EXPECT_TRUE(m_pDialog->isShown());
    // The same error from the new session's handler does close it, so the connection was moved and
    // not merely cut.
    pOther->friendsHandler->handleFriendSystemDataMessage(error(pp::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER, ""));
    EXPECT_FALSE(m_pDialog->isShown());
}

} // namespace
} // namespace orvan::gamewindow::test

#include "socialdialog_test.moc"
