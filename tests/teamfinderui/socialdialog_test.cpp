// The social dialog with its tabs, the social button's highlight, and the
// highscores dialog, on real QML under Xvfb over a fake session with real
// storages and handlers.
#include "dialogtestfixture.h"
#include "socialtestsession.h"

#include "creatures/creature.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/sessiondialogtabpage.h"
#include "highscoresui/highscoresdialogcontroller.h"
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

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using EDialogTab = TSocialDialogController::EDialogTab;

void waitForTwoFrames(QQuickWindow* pWindow)
{
    QSignalSpy frames(pWindow, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pWindow->update();
        return frames.count() > 1;
    }));
}

// An account search page as the friends' area makes it: it tells when its
// back button shows.
class TSearchPageStub : public ISessionDialogTabPage
{
    Q_OBJECT
public:
    using ISessionDialogTabPage::ISessionDialogTabPage;
    void setGameSession(std::shared_ptr<game::IGameSession>) override {}
    void showDialogTab() override { ++shown; }
    void hideDialogTab() override {}
    int shown = 0;
signals:
    void showBackButton(bool Value);
};

class SocialDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pPremium->setPremiumTime(true, 0);
        m_pDialog = std::make_shared<TSocialDialogController>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
        QObject::connect(m_pSession->teamFinderHandler.get(),
                         &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                         [this](const pp::GameclientMessageTeamFinderJoinTeam&) { ++m_ListRequests; });
    }
    void TearDown() override
    {
        // The pointer leaves no later page hovered.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    void open(qint32 value) { m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(value)); }
    // The tabs the button asks the dialog for, in order.
    static void collectTabs(TSocialButtonController& button, std::vector<qint32>& tabs)
    {
        QObject::connect(&button, &TSocialButtonController::publishGameAction,
                         [&tabs](std::shared_ptr<input::IGameAction> p) {
                             tabs.push_back(std::dynamic_pointer_cast<input::TGameActionOpenSocialDialog>(p)->getTab());
                         });
    }
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }

    TGraphicsResources m_Pictures;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(1000);
    std::shared_ptr<TSocialTestSession> m_pSession = std::make_shared<TSocialTestSession>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<TSocialDialogController> m_pDialog;
    int m_ListRequests = 0;
};

TEST_F(SocialDialog, OpenActionValuesChooseTheTab)
{
    const std::pair<qint32, EDialogTab> cases[] = {
        {0, EDialogTab::FriendList},  {1, EDialogTab::Invites},   {2, EDialogTab::AccountSearch},
        {3, EDialogTab::Badges},      {4, EDialogTab::FriendsConfiguration}, {5, EDialogTab::JoinTeam},
        {6, EDialogTab::AssembleTeam}, {7, EDialogTab::FriendList}, {9, EDialogTab::FriendList}};
    for (const auto& [value, tab] : cases) {
        open(value);
        EXPECT_TRUE(m_pDialog->isShown()) << value;
        EXPECT_EQ(m_pDialog->dialogTab(), tab) << value;
    }
    m_pDialog->requestClose();
    EXPECT_EQ(m_pDialog->dialogTab(), EDialogTab::NoTabInitialState);
    EXPECT_FALSE(m_pDialog->isShown());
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
    waitForTwoFrames(m_pWindow.get());
    EXPECT_TRUE(m_pDialog->refreshButtonVisible());
    EXPECT_TRUE(QQmlProperty::read(item("refreshButton"), "visible").toBool());
    const int before = m_ListRequests;
    clickItem(item("refreshButton"));
    EXPECT_EQ(m_ListRequests, before + 1);

    clickItem(item("tab_7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogTab() == EDialogTab::AssembleTeam; }));
    EXPECT_FALSE(m_pDialog->refreshButtonVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("teamAssemblePage") != nullptr; }));

    // The same tab again emits nothing and does not show the page again.
    QSignalSpy tabChanged(m_pDialog.get(), &TSocialDialogController::dialogTabChanged);
    m_pDialog->requestTabSwitch(EDialogTab::AssembleTeam);
    EXPECT_EQ(tabChanged.count(), 0);

    clickItem(item("tab_3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogTab() == EDialogTab::AccountSearch; }));
    EXPECT_EQ(pSearch->shown, 1);
    EXPECT_FALSE(m_pDialog->backButtonVisible());
    emit pSearch->showBackButton(true);
    EXPECT_TRUE(m_pDialog->backButtonVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(item("backButton"), "visible").toBool(); }));

    clickItem(item("closeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
    // The stand-in page has no QML of its own; the friends' area brings it.
    const QStringList warnings = takeQmlWarnings();
    for (const QString& warning : warnings)
        EXPECT_TRUE(warning.contains(QLatin1String("FriendsAccountSearchPage.qml"))) << warning.toStdString();
}

TEST_F(SocialDialog, EscapeClosesWithoutAClick)
{
    open(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    waitForTwoFrames(m_pWindow.get());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_TRUE(m_pDialog->isShown());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
}

TEST_F(SocialDialog, TheSharedRangeButtonSuggestsTheLeadersRange)
{
    m_pSession->playerData = std::make_shared<game::TPlayerData>();
    const std::tuple<quint16, const char*, const char*> cases[] = {{100, "80", "120"}, {7, "5", "8"}};
    for (const auto& [level, minimum, maximum] : cases) {
        m_pSession->playerData->setLevel(level);
        open(6);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("sharedRangeButton") != nullptr; }));
        waitForTwoFrames(m_pWindow.get());
        clickItem(item("sharedRangeButton"));
        EXPECT_EQ(QQmlProperty::read(item("minLevelField"), "text").toString(), QLatin1String(minimum)) << level;
        EXPECT_EQ(QQmlProperty::read(item("maxLevelField"), "text").toString(), QLatin1String(maximum)) << level;
    }
}

TEST_F(SocialDialog, TheButtonLightsOnlyWhileTheDialogIsClosed)
{
    TSocialButtonController button(m_pDialog);
    button.connectToGameSession(m_pSession);
    std::vector<qint32> tabs;
    collectTabs(button, tabs);
    open(5);
    button.onFriendsInviteReceived();
    EXPECT_FALSE(button.highlighted());
    m_pDialog->requestClose();
    button.onFriendsInviteReceived();
    EXPECT_TRUE(button.highlighted());
    pp::GameserverMessageTeamFinderTeamMember update;
    update.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    m_pSession->teamFinderHandler->handleTeamFinderTeamMemberMessage(update);
    button.onSocialButtonClicked();
    EXPECT_FALSE(button.highlighted());
    button.onSocialButtonClicked();
    EXPECT_EQ(tabs, (std::vector<qint32>{5, 5}));
}

// Both pages' start-time pickers: the second choice turns "immediately"
// off, and a typed hour and minute reach the manager once typing pauses.
TEST_F(SocialDialog, TheStartTimePickersWriteTheTypedTimeAfterThePause)
{
    struct TCase
    {
        qint32 tab;
        teamfinder::TTeamStartTimeManager* pManager;
    };
    const TCase cases[] = {{6, &m_pDialog->assembleTeamPage().settings().startTime()},
                           {5, &m_pDialog->joinTeamPage().teams().startTime()}};
    for (const TCase& c : cases) {
        open(c.tab);
        const char* pageName = c.tab == 6 ? "teamAssemblePage" : "teamJoinPage";
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(pageName) && item(pageName)->isVisible(); }));
        QQuickItem* pPage = item(pageName);
        const auto pageItem = [&](const char* pName) { return findItem(pPage, QLatin1String(pName)); };
        const auto typeText = [&](const char* pText) {
            for (const char* p = pText; *p != 0; ++p)
                QTest::keyClick(m_pWindow.get(), *p);
        };
        waitForTwoFrames(m_pWindow.get());
        c.pManager->setStartImmediately(true);
        clickItem(pageItem("startAtTimeRadio"));
        EXPECT_FALSE(c.pManager->startImmediately()) << c.tab;
        clickItem(pageItem("startHourField"));
        typeText("18");
        clickItem(pageItem("startMinuteField"));
        typeText("30");
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.pManager->hour() == 18 && c.pManager->minute() == 30; }))
            << c.tab << " " << c.pManager->hour() << ":" << c.pManager->minute();
        EXPECT_EQ(QQmlProperty::read(pageItem("localDateText"), "text").toString(), c.pManager->localDateString());
        clickItem(pageItem("startImmediatelyRadio"));
        EXPECT_TRUE(c.pManager->startImmediately()) << c.tab;
    }
    EXPECT_TRUE(takeQmlWarnings().isEmpty()) << takeQmlWarnings().join("\n").toStdString();
}

// Without premium an empty team list shows the premium mark; the member
// table marks the leader.
TEST_F(SocialDialog, TheJoinPageMarksMissingPremiumAndTheAssemblePageTheLeader)
{
    m_pPremium->setPremiumTime(false, 0);
    open(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("noPremiumIcon") && item("noPremiumIcon")->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(item("noPremiumIcon"), "status").toInt() == 1; }))
        << "the picture is among the generated ones";

    m_pSession->playerCreature = creatures::TCreature::create(7);
    m_pSession->playerCreature->setName(QStringLiteral("Aldo Vance"));
    open(6);
    teamfinder::TTeamParameters listed;
    listed.activity = teamfinder::TOtherActivity{};
    m_pSession->teamFinderStorage->setTeamParameters(listed);
    m_pSession->teamFinderStorage->setMembers({{1, QStringLiteral("Aldo Vance"), 9, 1, teamfinder::StatusAccepted},
                                               {2, QStringLiteral("Party Lumen"), 30, 4, teamfinder::StatusInvited}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("memberRow_1") && item("memberRow_2"); }));
    QQuickItem* pLeader = findItem(item("memberRow_1"), QLatin1String("leaderIcon"));
    QQuickItem* pOther = findItem(item("memberRow_2"), QLatin1String("leaderIcon"));
    ASSERT_TRUE(pLeader && pOther);
    EXPECT_TRUE(pLeader->isVisible());
    EXPECT_FALSE(pOther->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(pLeader, "status").toInt() == 1; }));
    EXPECT_TRUE(takeQmlWarnings().isEmpty()) << takeQmlWarnings().join("\n").toStdString();
}

// The friends handler's notices light the button through the session hook,
// and each opens the tab of its kind.
TEST_F(SocialDialog, FriendNoticesFromTheSessionLightTheButton)
{
    TSocialButtonController button(m_pDialog);
    button.connectToGameSession(m_pSession);
    std::vector<qint32> tabs;
    collectTabs(button, tabs);
    const auto notice = [](int type) {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(static_cast<pp::EFriendSystemDataType>(type));
        return message;
    };
    m_pSession->friendsHandler->handleFriendSystemDataMessage(notice(1)); // an invitation
    EXPECT_TRUE(button.highlighted());
    button.onSocialButtonClicked();
    EXPECT_FALSE(button.highlighted());
    m_pSession->friendsHandler->handleFriendSystemDataMessage(notice(7)); // a new friendship
    EXPECT_TRUE(button.highlighted());
    button.onSocialButtonClicked();
    EXPECT_EQ(tabs, (std::vector<qint32>{1, 0}));

    // A new session drops the old handler's notices.
    button.connectToGameSession(std::make_shared<TSocialTestSession>());
    m_pSession->friendsHandler->handleFriendSystemDataMessage(notice(1));
    EXPECT_FALSE(button.highlighted());
}

class HighscoresDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pDialog = std::make_unique<THighscoresDialogController>(m_pEngine.get(), root(), m_pClock);
        m_pDialog->setGameSession(m_pSession);
        QObject::connect(m_pSession->highscoresHandler.get(),
                         &highscores::THighscoresProtocolMessageHandler::sendHighscoresMessage,
                         [this](const pp::GameclientMessageHighscores& m) { m_Sent.push_back(m); });
    }
    void TearDown() override
    {
        // The pointer leaves no later page hovered.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    void answer(std::uint32_t page, std::int32_t selected = 1)
    {
        pp::GameserverMessageHighscores message;
        message.set_error(pp::HIGHSCORES_NO_ERROR);
        message.add_worlds("Standin");
        message.add_worlds("Standin Preview");
        message.set_selected_world("Standin Preview");
        message.add_world_types(pp::OPTIONAL_PVP);
        for (const auto& [id, name] : {std::pair<int, const char*>{-1, "All"}, {1, "Knights"}}) {
            auto* pInfo = message.add_vocation_filters();
            pInfo->set_vocation_filter(static_cast<pp::EVocationFilter>(id));
            pInfo->set_name(name);
        }
        message.set_selected_vocation_filter(pp::VOCATION_FILTER_KNIGHT);
        auto* pCategory = message.add_categories();
        pCategory->set_category_id(0);
        pCategory->set_name("Experience");
        message.set_page(page);
        message.set_total_pages(2);
        for (int n = 0; n < 3; ++n) {
            auto* pEntry = message.add_entries();
            pEntry->set_rank(std::uint32_t(n + 1));
            pEntry->set_character_name("Player " + std::to_string(n + 1));
            pEntry->set_vocation(pp::VOCATION_KNIGHT);
            pEntry->set_score(1234567);
        }
        message.set_selected_index(selected);
        message.set_score_type(pp::HIGHSCORES_SKILL_LEVEL);
        m_pSession->highscoresHandler->handleHighscoresMessage(message);
    }
    void error(pp::EHighscoresError code)
    {
        pp::GameserverMessageHighscores message;
        message.set_error(code);
        m_pSession->highscoresHandler->handleHighscoresMessage(message);
    }
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    bool visible(const char* pName) const { return QQmlProperty::read(item(pName), "visible").toBool(); }

    TGraphicsResources m_Pictures;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(1000);
    std::shared_ptr<TSocialTestSession> m_pSession = std::make_shared<TSocialTestSession>();
    std::unique_ptr<THighscoresDialogController> m_pDialog;
    std::vector<pp::GameclientMessageHighscores> m_Sent;
};

TEST_F(HighscoresDialog, LoadsTheOwnWorldAndShowsThePageAnswered)
{
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenHighscoresDialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].world_name(), "OWN");
    EXPECT_EQ(m_Sent[0].vocation(), pp::VOCATION_FILTER_ANY);
    EXPECT_EQ(m_Sent[0].page(), 1u);
    EXPECT_TRUE(visible("loadingImage"));

    answer(1);
    EXPECT_FALSE(m_pDialog->showLoadingComponent());
    EXPECT_EQ(m_pDialog->indexOfSelectedWorld(), 2);
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 1);
    EXPECT_EQ(m_pDialog->valueType(), THighscoresDialogController::Skill);
    waitForTwoFrames(m_pWindow.get());
    EXPECT_FALSE(visible("loadingImage"));
    EXPECT_FALSE(QQmlProperty::read(item("previousPageButton"), "enabled").toBool());
    EXPECT_FALSE(QQmlProperty::read(item("firstPageButton"), "enabled").toBool());
    EXPECT_TRUE(QQmlProperty::read(item("nextPageButton"), "enabled").toBool());

    // The previous page from page 1 only switches the indicator on.
    m_pDialog->onClickedPreviousPage();
    EXPECT_EQ(m_Sent.size(), 1u);
    EXPECT_TRUE(m_pDialog->showLoadingComponent());
    answer(1);
    waitForTwoFrames(m_pWindow.get());
    clickItem(item("nextPageButton"));
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[1].page(), 2u);
    EXPECT_EQ(m_Sent[1].world_name(), "Standin Preview");
    EXPECT_EQ(m_Sent[1].vocation(), pp::VOCATION_FILTER_KNIGHT);
    ASSERT_EQ(m_Sent[1].world_types_size(), 1);
    answer(2);

    // Show my place: the current page, no world types.
    m_pDialog->onClickedShowMyPlaceButton();
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[2].request_type(), pp::HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(m_Sent[2].page(), 2u);
    EXPECT_EQ(m_Sent[2].world_types_size(), 0);
}

// The row the server marks stays the selected one: each answer selects it
// again, also with the same number of rows, and a click does not move it.
TEST_F(HighscoresDialog, TheServersSelectedRowStaysSelected)
{
    m_pDialog->showDialog();
    answer(1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("highscoreRow_1") != nullptr; }));
    waitForTwoFrames(m_pWindow.get());
    const auto current = [&] { return QQmlProperty::read(item("highscoresTable"), "currentIndex").toInt(); };
    EXPECT_EQ(current(), 1);
    clickItem(item("highscoreRow_1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return current() == 1; })) << current();
    for (const std::int32_t selected : {2, -1, 0}) {
        answer(2, selected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return current() == selected; })) << selected << " " << current();
    }
    EXPECT_TRUE(takeQmlWarnings().isEmpty()) << takeQmlWarnings().join("\n").toStdString();
}

TEST_F(HighscoresDialog, ReturnAppliesTheFiltersAndEscapeCloses)
{
    m_pDialog->showDialog();
    answer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    waitForTwoFrames(m_pWindow.get());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Sent.size() == 1; }));
    EXPECT_EQ(m_Sent[0].page(), 1u);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
}

TEST_F(HighscoresDialog, ErrorsAndRefusedWorldTypes)
{
    m_pDialog->showDialog();
    answer(1);
    // Error 2: the indicator goes off and the status line shows.
    m_pDialog->applyFilters();
    error(pp::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE);
    EXPECT_FALSE(m_pDialog->showLoadingComponent());
    EXPECT_TRUE(m_pDialog->dataAvailable());
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("ownCharacterMissingText"); }));
    // Error 1: no data.
    error(pp::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
    EXPECT_FALSE(m_pDialog->dataAvailable());
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("noDataText"); }));

    // A world type outside the five is refused: nothing is sent.
    const std::size_t sent = m_Sent.size();
    m_pDialog->toggleSelectedWorldType(5);
    m_pDialog->applyFilters();
    EXPECT_EQ(m_Sent.size(), sent);
    m_pDialog->toggleSelectedWorldType(5);
    m_pDialog->toggleSelectedWorldType(0);
    m_pDialog->applyFilters();
    ASSERT_EQ(m_Sent.size(), sent + 1);
    EXPECT_EQ(m_Sent.back().world_types_size(), 2);
    EXPECT_EQ(m_Sent.back().entries_per_page(), 20u);
}

} // namespace
} // namespace orvan::gamewindow::test

#include "socialdialog_test.moc"
