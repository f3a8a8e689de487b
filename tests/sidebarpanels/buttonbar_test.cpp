// The button bar: what each button publishes, the widget buttons' pressed
// look, the drop-down kept per character, the log-out question, the model
// following the options, and the five feature buttons' highlights.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "lenshelpprobe.h"

#include "charactersession.h"
#include "config/clientoptions.h"
#include "exaltation/exaltationstorage.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "input/socialgameactions.h"
#include "sidebarpanels/buttonbarcontroller.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
// The widgets manager's header takes the sidebar id from the widget base.
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "skillwheel/skillwheelstorage.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"
#include "support/socialtestsession.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using orvan::input::EGameActionType;

// Stands in for the social dialog: createQmlObject() builds nothing and isShown() answers from a
// flag, so a test can open or close the dialog by setting m_bShown, with no QML behind it.
class TStubSocialDialog : public TDialogControllerBase
{
public:
    using TDialogControllerBase::TDialogControllerBase;
    void createQmlObject() override {}
    bool isShown() const override { return m_bShown; }
    bool m_bShown = false;
};

// Holds one bar over the engine and root item of TDialogTest. The tests call the bar's slots
// directly; whatever it publishes as a result lands in m_Sent, and last() gives the newest entry.
// Each TEST_F gets a fresh fixture, so options, flags and recorded actions don't leak from one
// test to the next.
class ButtonBar : public TDialogTest
{
protected:
    void SetUp() override
    {
        // Runs first because the engine and the root item handed to the stub and the bar below
        // belong to the base fixture.
        TDialogTest::SetUp();
        m_pSocialDialog = std::make_shared<TStubSocialDialog>(m_pEngine.get(), root());
        // The bar gets the same options and stub dialog that the fixture keeps, so a later change
        // to m_pOptions or to m_bShown reaches the bar without any rebuilding.
        m_pBar = std::make_unique<TButtonBarController>(m_pEngine.get(), root(), nullptr, m_pOptions, m_pSocialDialog);
        QObject::connect(m_pBar.get(), &TButtonBarController::publishGameAction,
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Sent.push_back(pAction); });
    }
    void TearDown() override
    {
        // The reverse of the set-up: the bar goes before the dialog it was given, and both go
        // before the base takes down what they were built on.
        m_pBar.reset();
        m_pSocialDialog.reset();
        TDialogTest::TearDown();
    }
    // Null while nothing has been sent, so a test that dereferences the result needs an action to
    // have been published first. Raw pointers and references taken from it stay valid after the
    // returned shared pointer is gone, because m_Sent holds the action as well, until a test
    // clears it.
    std::shared_ptr<orvan::input::IGameAction> last() const { return m_Sent.empty() ? nullptr : m_Sent.back(); }
    std::vector<int> modelIds() const
    {
        // Reads the ids through the model's role in row order, as a view would, so the comparisons
        // with it check the order of the buttons as well as which ones are there.
        std::vector<int> ids;
        for (int row = 0; row < m_pBar->model().rowCount(); ++row)
            ids.push_back(m_pBar->model().data(m_pBar->model().index(row), TButtonBarModel::buttonIdRole).toInt());
        return ids;
    }

    // Made together with the fixture object, before SetUp() passes it to the bar.
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::shared_ptr<TStubSocialDialog> m_pSocialDialog;
    std::unique_ptr<TButtonBarController> m_pBar;
    // The published actions, oldest first. Tests either index into it or clear it before the step
    // they want to count.
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Sent;
};

} // namespace

TEST_F(ButtonBar, EachButtonPublishesItsAction)
{
    // One row per button. The member function pointers in the table fit into the std::function
    // because it calls them on the controller passed as its argument.
    struct TCase
    {
        const char* name;
        std::function<void(TButtonBarController&)> click;
        EGameActionType type;
        // The widget type, page or tab the action carries; -1 when none.
        qint32 value;
    };
    // The numbers are those the action must carry, written out here instead of taken from an enum,
    // so renumbering a widget type, page or tab makes the row fail.
    const std::vector<TCase> cases = {
        {"skills", &TButtonBarController::onSkillButtonClicked, EGameActionType::ToggleWidget, 0},
        {"battle", &TButtonBarController::onBattleListButtonClicked, EGameActionType::ToggleWidget, 1},
        {"vip", &TButtonBarController::onVipWidgetButtonClicked, EGameActionType::ToggleWidget, 3},
        {"unjustified", &TButtonBarController::onUnjustifiedPointsButtonClicked, EGameActionType::ToggleWidget, 4},
        {"prey widget", &TButtonBarController::onPreyWidgetButtonClicked, EGameActionType::ToggleWidget, 5},
        {"spells", &TButtonBarController::onSpellListWidgetButtonClicked, EGameActionType::ToggleWidget, 6},
        {"quest tracker", &TButtonBarController::onQuestTrackerButtonClicked, EGameActionType::ToggleWidget, 10},
        {"bestiary tracker", &TButtonBarController::onBestiaryTrackerButtonClicked, EGameActionType::ToggleWidget, 11},
        {"bosstiary tracker", &TButtonBarController::onBosstiaryTrackerButtonClicked, EGameActionType::ToggleWidget,
         12},
        {"analytics", &TButtonBarController::onAnalyticsSelectorWidgetButtonClicked, EGameActionType::ToggleWidget, 21},
        {"imbuements", &TButtonBarController::onImbuementTrackerWidgetClicked, EGameActionType::ToggleWidget, 23},
        {"quest log", &TButtonBarController::onQuestLogButtonClicked, EGameActionType::ShowQuestlog, -1},
        {"prey dialog", &TButtonBarController::onPreyDialogButtonClicked, EGameActionType::OpenPreyDialog, 0},
        {"options", &TButtonBarController::onOptionsButtonClicked, EGameActionType::OpenOptionsMenuDialog, 0},
        {"configure", &TButtonBarController::onConfigureButtonsClicked, EGameActionType::OpenOptionsMenuDialog, 2},
        {"reward wall", &TButtonBarController::onRewardWallButtonClicked, EGameActionType::RequestOpenRewardWall, -1},
        {"lens help", &TButtonBarController::onLenshelpButtonClicked, EGameActionType::ToggleLenshelp, -1},
        {"highscores", &TButtonBarController::onHighscoresDialogButtonClicked, EGameActionType::OpenHighscoresDialog,
         -1},
        {"forge", &TButtonBarController::onExaltationForgeDialogButtonClicked,
         EGameActionType::OpenExaltationForgeDialog, -1},
        {"boss slots", &TButtonBarController::onBossSlotsDialogButtonClicked, EGameActionType::OpenCyclopedia, 7},
        {"skill wheel", &TButtonBarController::onSkillWheelDialogButtonClicked, EGameActionType::OpenOwnSkillWheel, -1},
    };
    for (const TCase& c : cases) {
        // Emptied for each row, so the size of one below proves that this click published exactly
        // one action and that last() belongs to it.
        m_Sent.clear();
        c.click(*m_pBar);
        // An assertion that leaves the test, since last() would be null after a click that
        // published nothing and the next line dereferences it.
        ASSERT_EQ(m_Sent.size(), 1u) << c.name;
        EXPECT_TRUE(last()->hasType(c.type)) << c.name;
        // The number sits in a different getter for each action class, so the class is tried in
        // turn. The boss slots row reaches the last branch and reads tab 7; the quest log row
        // matches no branch, so the -1 set here is compared with the -1 in its row.
        qint32 value = -1;
        if (const auto* pToggle = dynamic_cast<const orvan::input::TGameActionToggleWidget*>(last().get())) {
            value = pToggle->getWidgetType();
            // A toggle carries a second number beside the widget type. It is 255 for every toggle
            // in the table, so it is checked here and not listed per row.
            EXPECT_EQ(pToggle->getValue(), 255) << c.name;
        } else if (const auto* pOptions =
                       dynamic_cast<const orvan::input::TGameActionOpenOptionsMenuDialog*>(last().get())) {
            value = pOptions->getValue();
        } else if (const auto* pPrey = dynamic_cast<const orvan::input::TGameActionOpenPreyDialog*>(last().get())) {
            value = pPrey->getValue();
        } else if (const auto* pCyclopedia =
                       dynamic_cast<const orvan::input::TGameActionOpenCyclopedia*>(last().get())) {
            value = pCyclopedia->getTab();
        }
        EXPECT_EQ(value, c.value) << c.name;
    }
}

// The party button has two outcomes, chosen by the premium state at the click: the store without
// premium, the party widget's toggle with it. The test goes through no storage, a storage without
// premium, and a storage with it.
TEST_F(ButtonBar, ThePartyButtonWithoutPremiumOpensTheStoresPremiumTime)
{
    m_pBar->onPartyListButtonClicked();
    const auto* pStore = dynamic_cast<const orvan::input::TGameActionOpenStore*>(last().get());
    ASSERT_NE(pStore, nullptr) << "no storage counts as no premium";
    // The equality is followed by a look at the fields themselves, which pins down what the
    // two-argument constructor fills in: (0, 0) has to come out as kind 1 with a kind1Value of 0.
    EXPECT_EQ(pStore->getParameters(), orvan::store::TStoreOpenParameters(0, 0));
    EXPECT_EQ(pStore->getParameters().kind, 1);
    EXPECT_EQ(pStore->getParameters().kind1Value, 0);

    auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
    auto pStorage = std::make_shared<orvan::game::TPremiumTimeStorage>(pClock);
    // Watches from before the storage is connected. Connecting it emits once and setPremiumTime()
    // once more, which gives the two counted below.
    QSignalSpy premium(m_pBar.get(), &TButtonBarController::premiumTimeChanged);
    m_pBar->connectToPremiumTimeStorage(pStorage);
    m_pBar->onPartyListButtonClicked();
    EXPECT_TRUE(last()->hasType(EGameActionType::OpenStore)) << "a free account";
    pStorage->setPremiumTime(true, 0);
    EXPECT_EQ(premium.count(), 2);
    EXPECT_TRUE(m_pBar->hasPremiumStatus());
    m_pBar->onPartyListButtonClicked();
    const auto* pToggle = dynamic_cast<const orvan::input::TGameActionToggleWidget*>(last().get());
    ASSERT_NE(pToggle, nullptr);
    // Widget type 2 is the one toggle missing from the table of EachButtonPublishesItsAction,
    // because it depends on premium.
    EXPECT_EQ(pToggle->getWidgetType(), 2);
}

TEST_F(ButtonBar, WidgetFlagsRewardHighlightAndTheModel)
{
    // Four calls come before the count is read: 0 shown, 23 shown, 0 hidden, 99 shown. Each emits
    // once, and the last does so although no flag belongs to it.
    QSignalSpy down(m_pBar.get(), &TButtonBarController::buttonDownChanged);
    m_pBar->onWidgetVisible(0);
    m_pBar->onWidgetVisible(23);
    EXPECT_TRUE(m_pBar->skillWidgetVisible());
    EXPECT_TRUE(m_pBar->imbuementTrackerVisible());
    m_pBar->onWidgetHidden(0);
    EXPECT_FALSE(m_pBar->skillWidgetVisible());
    m_pBar->onWidgetVisible(99);
    EXPECT_EQ(down.count(), 4) << "a type without a button still notifies";

    QSignalSpy reward(m_pBar.get(), &TButtonBarController::highlightRewardWallButtonChanged);
    const auto simple = [](EGameActionType type) {
        return std::make_shared<orvan::input::gameactions::TGameActionSimple>(type);
    };
    // The same action twice, then its opposite, then an unrelated one. The count of two below
    // comes from the first turning the highlight on and the third turning it off; the repeat and
    // the quest log action add nothing.
    m_pBar->handleGameAction(simple(EGameActionType::DailyRewardCollectable));
    m_pBar->handleGameAction(simple(EGameActionType::DailyRewardCollectable));
    EXPECT_TRUE(m_pBar->highlightRewardWallButton());
    m_pBar->handleGameAction(simple(EGameActionType::DailyRewardNotCollectable));
    m_pBar->handleGameAction(simple(EGameActionType::ShowQuestlog));
    EXPECT_FALSE(m_pBar->highlightRewardWallButton());
    EXPECT_EQ(reward.count(), 2);

    // The default list, then shorter and equal-length lists from the options.
    EXPECT_EQ(modelIds(), (std::vector<int>{0, 1, 4, 3, 22, 6, 13, 14, 23}));
    QSignalSpy removed(&m_pBar->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&m_pBar->model(), &QAbstractItemModel::dataChanged);
    // A copy of the current options, so setting it back changes the button list and leaves the
    // other fields as they were.
    orvan::config::TControlButtonsOptions buttons = m_pOptions->getControlButtonsOptions();
    // Going from the nine default rows to two, as 99 is dropped. The surplus rows leave as a
    // single block, so rowsRemoved is counted once, and the remaining rows take the ids 5 and 2 in
    // the order listed.
    buttons.enabledButtons = {5, 2, 99};
    m_pOptions->setControlButtonsOptions(buttons);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(modelIds(), (std::vector<int>{5, 2})) << "an unknown id is left out";
    // Two rows replace two rows. The model keeps its rows and reports new data for them, which is
    // why the count of removals stays at one below.
    buttons.enabledButtons = {7, 8};
    // Taken after the shrinking above, so that any data changes reported then don't count for this
    // step.
    const int changesBefore = changed.count();
    m_pOptions->setControlButtonsOptions(buttons);
    EXPECT_GT(changed.count(), changesBefore);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(modelIds(), (std::vector<int>{7, 8}));
    // Past the rows there is no button id, not even the first button's 0.
    EXPECT_FALSE(m_pBar->model().data(m_pBar->model().index(2), TButtonBarModel::buttonIdRole).isValid());
    // A row that exists still has nothing to offer under a role the model doesn't serve, here the
    // standard display role.
    EXPECT_FALSE(m_pBar->model().data(m_pBar->model().index(0), Qt::DisplayRole).isValid());
}

TEST_F(ButtonBar, TheDropDownIsKeptPerCharacter)
{
    // The session is given a throwaway directory as its path, so the test neither reads nor alters
    // a real character's settings.
    QTemporaryDir base;
    auto pSession = std::make_shared<TCharacterSession>(base.path());
    auto options = pSession->m_pSidebarOptions->getSidebarPanelsOptions();
    // Stored before the session is connected, so the bar has to pick the value up while connecting
    // and not from a later change.
    options.controlButtonsVisible = true;
    pSession->m_pSidebarOptions->setSidebarPanelsOptions(options);

    // Connecting the session opens the drop-down and emits once; the click closes it and emits
    // again. Those are the two counted below.
    QSignalSpy visible(m_pBar.get(), &TButtonBarController::controlButtonsVisibleChanged);
    m_pBar->connectToGameSession(pSession);
    EXPECT_TRUE(m_pBar->controlButtonsVisible()) << "the character's stored state";
    m_pBar->onDropdownButtonClicked();
    EXPECT_FALSE(m_pBar->controlButtonsVisible());
    EXPECT_FALSE(pSession->m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
    EXPECT_EQ(visible.count(), 2);

    // Without a session the drop-down still toggles, storing nothing.
    m_pBar->connectToGameSession(nullptr);
    // The bar was closed when the session went away, so this click opens it. The old session's
    // stored value staying false shows that nothing was written back to it.
    m_pBar->onDropdownButtonClicked();
    EXPECT_TRUE(m_pBar->controlButtonsVisible());
    EXPECT_FALSE(pSession->m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
}

TEST_F(ButtonBar, TheSkillWheelButtonLightsWhilePointsAreUnspent)
{
    QTemporaryDir base;
    auto pWheel = std::make_shared<orvan::skillwheel::TSkillWheelStorage>();
    // Set before any session is connected, so no change signal reaches the bar for these three
    // points and it must read the storage itself when it connects.
    pWheel->setUnspentSkillPoints(3);
    QSignalSpy highlight(m_pBar.get(), &TButtonBarController::highlightSkillWheelButtonChanged);
    EXPECT_FALSE(m_pBar->highlightSkillWheelButton()) << "no session";

    auto pSession = std::make_shared<TCharacterSession>(base.path(), pWheel);
    m_pBar->connectToGameSession(pSession);
    // Connecting counts as one change although the storage didn't move. The two later changes of
    // the points, 3 to 0 and 0 to 1, bring the count to two and three.
    EXPECT_EQ(highlight.count(), 1);
    EXPECT_TRUE(m_pBar->highlightSkillWheelButton()) << "points the character had before the bar saw it";
    pWheel->setUnspentSkillPoints(0);
    EXPECT_EQ(highlight.count(), 2);
    EXPECT_FALSE(m_pBar->highlightSkillWheelButton());
    pWheel->setUnspentSkillPoints(1);
    EXPECT_EQ(highlight.count(), 3);
    EXPECT_TRUE(m_pBar->highlightSkillWheelButton());

    // A placeholder in the wheel's place, or no session, leaves it dark and
    // the old storage is no longer heard.
    m_pBar->connectToGameSession(std::make_shared<TCharacterSession>(base.path()));
    EXPECT_FALSE(m_pBar->highlightSkillWheelButton());
    // The session with the wheel is connected once more, so that the step to no session is made
    // from a wheel that was being heard and not from the session without one.
    m_pBar->connectToGameSession(pSession);
    m_pBar->connectToGameSession(nullptr);
    // Counted after disconnecting, because leaving the session may itself notify. What matters is
    // that the change to five points adds nothing.
    const int before = highlight.count();
    pWheel->setUnspentSkillPoints(5);
    EXPECT_EQ(highlight.count(), before);
    EXPECT_FALSE(m_pBar->highlightSkillWheelButton());
}

// The button is lit when the dust is at least the limit. With a limit of 100, no dust is dark and
// 100 is lit; a limit of 101 makes the same 100 dark again, and 65535 is lit. Both the dust and
// the limit must notify the bar.
TEST_F(ButtonBar, TheForgeButtonLightsWhileTheDustReachesTheLimit)
{
    auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
    pSession->exaltationStorage = std::make_shared<orvan::exaltation::TExaltationStorage>();
    // A reference into the storage that pSession holds. It stays usable after the bar is
    // disconnected, because the test still owns the session.
    auto& forge = *pSession->exaltationStorage;
    QSignalSpy highlight(m_pBar.get(), &TButtonBarController::highlightExaltationForgeDialogButtonChanged);
    EXPECT_FALSE(m_pBar->highlightExaltationForgeDialogButton()) << "no session";

    m_pBar->connectToGameSession(pSession);
    EXPECT_EQ(highlight.count(), 1);
    EXPECT_FALSE(m_pBar->highlightExaltationForgeDialogButton()) << "no dust below a limit of 100";
    forge.setExaltedDust(100);
    EXPECT_EQ(highlight.count(), 2);
    EXPECT_TRUE(m_pBar->highlightExaltationForgeDialogButton());
    // The dust stays at 100 and the limit alone moves past it, so the highlight has to be worked
    // out again on this signal too.
    forge.setCurrentDustLimit(101);
    EXPECT_EQ(highlight.count(), 3);
    EXPECT_FALSE(m_pBar->highlightExaltationForgeDialogButton());
    // The largest number of sixteen unsigned bits must still compare as above the limit of 101,
    // and not turn negative on the way.
    forge.setExaltedDust(65535);
    EXPECT_TRUE(m_pBar->highlightExaltationForgeDialogButton());

    // Without a session it is dark and the old storage is no longer heard.
    m_pBar->connectToGameSession(nullptr);
    const int before = highlight.count();
    forge.setExaltedDust(7);
    EXPECT_EQ(highlight.count(), before);
    EXPECT_FALSE(m_pBar->highlightExaltationForgeDialogButton());
}

// The button only opens the question; the action is sent by the answer. Each round clicks the
// button again because the previous answer has finished that question, and m_Sent is left
// uncleared so the single action at the end also proves the two refusals silent.
TEST_F(ButtonBar, LoggingOutAsksFirst)
{
    m_pBar->onLogoutButtonClicked();
    EXPECT_TRUE(m_Sent.empty());
    m_pBar->logoutDialog().onDialogEscapeKeyPressed();
    m_pBar->onLogoutButtonClicked();
    // The dialog reports the pressed button as an int inside a QVariant, so the enum value is
    // converted by hand.
    m_pBar->logoutDialog().onDialogButtonClicked(QVariant(int(TMessageDialogButton::NO)), false);
    EXPECT_TRUE(m_Sent.empty()) << "no and Escape send nothing";
    m_pBar->onLogoutButtonClicked();
    // Return counts as agreeing, so this is the one answer of the three that sends the quit
    // action.
    m_pBar->logoutDialog().onDialogReturnKeyPressed();
    ASSERT_EQ(m_Sent.size(), 1u);
    const auto* pQuit = dynamic_cast<const orvan::input::TGameActionQuitGame*>(last().get());
    ASSERT_NE(pQuit, nullptr);
    EXPECT_TRUE(pQuit->getValue());
}

TEST_F(ButtonBar, FeatureButtonsLightAndOpenTheirDialogs)
{
    auto& news = *qobject_cast<TNewsButtonController*>(m_pBar->newsButtonController());
    // With true as its second argument the message is a mere notification: the button lights and
    // remembers type 3, and nothing is published until the click.
    news.onShowGameNewsMessage(3, true);
    EXPECT_TRUE(news.highlighted());
    EXPECT_TRUE(m_Sent.empty());
    // The first click uses up the remembered type. It therefore opens the news with 3, and the
    // second, with nothing pending, opens it with 0.
    news.onOpenNewsButtonClicked();
    news.onOpenNewsButtonClicked();
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenNewsDialog&>(*m_Sent[0]).getValue(), 3);
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenNewsDialog&>(*m_Sent[1]).getValue(), 0);
    EXPECT_FALSE(news.highlighted());
    // A notice that is more than a notification opens the dialog at once.
    news.onShowGameNewsMessage(2, false);
    EXPECT_EQ(m_Sent.size(), 3u);
    EXPECT_FALSE(news.highlighted());
    // Without a news type it only lights the button, as a notification does.
    news.onShowGameNewsMessage(0, false);
    EXPECT_EQ(m_Sent.size(), 3u);
    EXPECT_TRUE(news.highlighted());
    news.onOpenNewsButtonClicked();
    ASSERT_EQ(m_Sent.size(), 4u);
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenNewsDialog&>(*m_Sent[3]).getValue(), 0);
    EXPECT_FALSE(news.highlighted());

    // Social: the last reason picks the tab; a shown dialog keeps it dark.
    auto& social = *qobject_cast<TSocialButtonController*>(m_pBar->socialButtonController());
    // Casting to a reference throws if the last action is of another class, so a wrong action
    // fails the test at once and isn't read as a tab.
    const auto socialTab = [&] {
        return dynamic_cast<const orvan::input::TGameActionOpenSocialDialog&>(*last()).getTab();
    };
    QSignalSpy socialChanged(&social, &TSidebarButtonControllerBase::changed);
    // The signal follows the reason and not just the light. The second invite has the same reason
    // and adds nothing, while the team update further down changes the reason of a button that is
    // already lit and so counts.
    social.onFriendsInviteReceived();
    social.onFriendsInviteReceived();
    EXPECT_EQ(socialChanged.count(), 1) << "the same reason again changes nothing";
    social.onTeamLisUpdateAvailable();
    EXPECT_EQ(socialChanged.count(), 2);
    EXPECT_TRUE(social.highlighted());
    social.onSocialButtonClicked();
    // The invite would have led to tab 1, but the team update came later and replaced it, so the
    // click opens tab 5.
    EXPECT_EQ(socialTab(), 5);
    EXPECT_FALSE(social.highlighted());
    m_pSocialDialog->m_bShown = true;
    social.onFriendsInviteReceived();
    EXPECT_FALSE(social.highlighted());
    m_pSocialDialog->m_bShown = false;
    // The notice must arrive while the dialog is closed, as a shown one keeps the button dark. The
    // flag is raised afterwards, so the click meets a lit button and an open dialog at the same
    // time.
    social.onFriendsInviteReceived();
    m_pSocialDialog->m_bShown = true;
    social.onSocialButtonClicked();
    EXPECT_EQ(socialTab(), 1);
    EXPECT_TRUE(social.highlighted()) << "the shown dialog keeps the highlight";

    // Bosstiary without a highlighted boss: tab 6, race 0, no change.
    auto& bosstiary = *qobject_cast<TBosstiaryButtonController*>(m_pBar->bosstiaryButtonController());
    QSignalSpy bossChanged(&bosstiary, &TSidebarButtonControllerBase::changed);
    bosstiary.onOpenBosstiaryButtonClicked();
    // The reference outlives the shared pointer that last() returns in this line; the copy in
    // m_Sent keeps the action alive.
    const auto& open = dynamic_cast<const orvan::input::TGameActionOpenCyclopedia&>(*last());
    EXPECT_EQ(open.getTab(), 6);
    EXPECT_EQ(open.getValue(), 0);
    EXPECT_EQ(bossChanged.count(), 0);
    // A requested race is stored once, the same race again changes nothing,
    // and the click opens that race's page and ends the highlight.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(&bosstiary, "onHighlightRequested", Q_ARG(quint16, 77)));
    EXPECT_EQ(bossChanged.count(), 1) << "the same race again changes nothing";
    bosstiary.onOpenBosstiaryButtonClicked();
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenCyclopedia&>(*last()).getValue(), 77);
    // One change for the request and one for the click that ended the highlight. The earlier
    // click, with nothing lit, had added none.
    EXPECT_EQ(bossChanged.count(), 2);

    // The store keeps its highlight on a click; opening the store ends it.
    auto& store = *qobject_cast<TStoreButtonController*>(m_pBar->storeButtonController());
    store.onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters(3, 1));
    store.onOpenStoreButtonClicked();
    EXPECT_TRUE(store.highlighted());
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenStore&>(*last()).getParameters(),
              orvan::store::TStoreOpenParameters(3, 1));
    store.onRequestOpenStoreDialog();
    EXPECT_FALSE(store.highlighted());
}

// Drives the social button through the session's handlers instead of its own slots, which checks
// that connectToGameSession() ties each signal to the right reason and unties it again.
TEST_F(ButtonBar, EachSocialNoticeOfTheSessionOpensItsTab)
{
    using TSession = TSocialTestSession;
    // A row without a function sends no notice. Whether emitIt is set also serves as the expected
    // highlight, so the rows need no separate flag.
    struct TRow
    {
        const char* notice;
        std::function<void(TSession&)> emitIt;
        qint32 tab;
    };
    // Without a notice the click opens tab 5, the same tab as for a team list update. For that
    // last row the tab proves little, and it is the highlight that shows the notice arrived.
    const std::vector<TRow> rows{
        {"none", nullptr, 5},
        {"friend invite", [](TSession& s) { emit s.friendsHandler->newFriendInviteReceived(); }, 1},
        {"new friendship", [](TSession& s) { emit s.friendsHandler->newFriendshipReceived(); }, 0},
        {"own team update", [](TSession& s) { emit s.teamFinderHandler->ownTeamUpdateAvailable(); }, 6},
        {"team list update", [](TSession& s) { emit s.teamFinderHandler->teamLisUpdateAvailable(); }, 5},
    };
    auto& social = *qobject_cast<TSocialButtonController*>(m_pBar->socialButtonController());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.notice);
        // A new session for each row, so a connection left from an earlier row can't make this one
        // pass. The test keeps its own pointer and can therefore still emit from the session after
        // the bar has let go of it.
        const auto pSession = std::make_shared<TSession>();
        m_pBar->connectToGameSession(pSession);
        if (row.emitIt)
            row.emitIt(*pSession);
        EXPECT_EQ(social.highlighted(), static_cast<bool>(row.emitIt));
        social.onSocialButtonClicked();
        EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenSocialDialog&>(*last()).getTab(), row.tab);
        EXPECT_FALSE(social.highlighted());
        // A session no longer connected is not heard.
        m_pBar->connectToGameSession(nullptr);
        if (row.emitIt)
            row.emitIt(*pSession);
        EXPECT_FALSE(social.highlighted());
    }
}

namespace {

// The ten-minute highlight expiring, as its timer reports it.
template <class TButton>
class TExpiringButton : public TButton
{
public:
    using TButton::TButton;
    // Reports the end of the highlight without the wait, passing on whatever protected flag the
    // timer holds at that moment. The timer is a member of a base class that depends on the
    // template parameter, so it has to be named through this->.
    void expire() { emit this->m_HighlightTimer.timeout(this->m_HighlightTimer.isProtected()); }
};

} // namespace

TEST_F(ButtonBar, AnExpiredHighlightForgetsWhatLitTheButton)
{
    // These two stand apart from the buttons the bar owns. What they publish would go unrecorded
    // without the connections below.
    TExpiringButton<TNewsButtonController> news;
    TExpiringButton<TStoreButtonController> store;
    // In this loop the buttons are plain QObjects, so they are connected by signal name. Joining
    // signal to signal lets their actions come out of the bar and into m_Sent; a misspelt name
    // would show up only at run time, as a warning and a missing action.
    for (QObject* pButton : std::initializer_list<QObject*>{&news, &store})
        QObject::connect(pButton, SIGNAL(publishGameAction(std::shared_ptr<orvan::input::IGameAction>)), m_pBar.get(),
                         SIGNAL(publishGameAction(std::shared_ptr<orvan::input::IGameAction>)));

    // The news: the pending news type goes with the highlight.
    news.onShowGameNewsMessage(3, true);
    ASSERT_TRUE(news.highlighted());
    news.expire();
    EXPECT_FALSE(news.highlighted());
    news.onOpenNewsButtonClicked();
    // Had the expiry merely put out the light, this click would still have opened news type 3.
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenNewsDialog&>(*last()).getValue(), 0);

    // The store: the deeplink goes with it, and a sale's protected highlight
    // ends too when its own time is up.
    store.onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters(3, 1));
    ASSERT_TRUE(store.highlighted());
    store.expire();
    EXPECT_FALSE(store.highlighted());
    store.onOpenStoreButtonClicked();
    // Default parameters in place of the (3, 1) that lit the button.
    EXPECT_EQ(dynamic_cast<const orvan::input::TGameActionOpenStore&>(*last()).getParameters(),
              orvan::store::TStoreOpenParameters());
    // The sale is set first and a deeplink then comes and goes, so whatever is still lit
    // afterwards is owed to the sale alone.
    store.onStoreButtonIndicatorsChanged(true, false);
    store.onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters(3, 1));
    store.onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters());
    ASSERT_TRUE(store.highlighted()) << "a cleared deeplink keeps the sale lit";
    store.expire();
    EXPECT_FALSE(store.highlighted());
}

} // namespace orvan::gamewindow::test

#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace orvan::gamewindow::test {

// The page itself: one grid button per model row, shown while the drop-down
// is open, each calling its controller.
class ButtonBarPage : public orvan::testsupport::TWithGraphicsResources<ButtonBar>
{
protected:
    void SetUp() override
    {
        // Creates the bar, which the page is attached to at the end of this method.
        ButtonBar::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        QQuickItem* pItem = orvan::qmlcomponents::createQuickItemFromUrl(QUrl(TButtonBarController::panelUrl),
                                                                         m_pEngine.get(), root(), nullptr);
        // From here on find() has a panel to search in.
        m_pBar->setPanelQuickItem(pItem);
    }
    // Searches below the bar's panel and gives null when there is no such item. The tests rely on
    // that to show that a button is absent, as with controlButton2.
    QQuickItem* find(const QString& name) const { return findItem(m_pBar->panelQuickItem(), name); }
    // The control buttons shown are these alone.
    void showOnly(std::vector<qint32> ids)
    {
        // Changes the button list in a copy and leaves the other options alone. The grid follows
        // because the bar's model listens to these options.
        orvan::config::TControlButtonsOptions buttons = m_pOptions->getControlButtonsOptions();
        buttons.enabledButtons = std::move(ids);
        m_pOptions->setControlButtonsOptions(buttons);
    }
};

TEST_F(ButtonBarPage, TheStoreButtonShowsTheStoresMarks)
{
    // Hidden items are found too, so both marks can be looked up before either has been shown.
    QQuickItem* pSale = find(QStringLiteral("storeSaleMark"));
    QQuickItem* pNew = find(QStringLiteral("storeNewMark"));
    ASSERT_NE(pSale, nullptr);
    ASSERT_NE(pNew, nullptr);
    EXPECT_FALSE(pSale->isVisible());
    auto& store = *qobject_cast<TStoreButtonController*>(m_pBar->storeButtonController());
    // The first argument stands for a sale and the second for something new, so this call must
    // bring up the sale mark alone.
    store.onStoreButtonIndicatorsChanged(true, false);
    EXPECT_TRUE(pSale->isVisible());
    EXPECT_FALSE(pNew->isVisible());
    EXPECT_TRUE(store.highlighted()) << "a sale lights the button";
}

// The store button's glint while lit: three rounds of frame 0 for five
// seconds and a quick sweep over frames 1 to 9 and a blank, then thirty
// seconds without a picture, over again; nothing while unlit.
TEST_F(ButtonBarPage, TheLitStoreButtonRunsItsGlintFrameByFrame)
{
    QQuickItem* pButton = find(QStringLiteral("storeButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pGlint = findItem(pButton, QStringLiteral("storeButtonAnimation"));
    // A timer is a plain object and not an item, so it isn't looked for with findItem() but among
    // the button's child objects by name.
    QObject* pTimer = pButton->findChild<QObject*>(QStringLiteral("storeButtonAnimationTimer"));
    ASSERT_NE(pGlint, nullptr);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_FALSE(pGlint->isVisible());
    EXPECT_FALSE(pTimer->property("running").toBool());

    auto& store = *qobject_cast<TStoreButtonController*>(m_pBar->storeButtonController());
    store.onStoreButtonIndicatorsChanged(false, true);
    ASSERT_TRUE(store.highlighted());
    EXPECT_TRUE(pTimer->property("running").toBool());
    // Each step as the player sees it: the picture (or none) and how long
    // it stays.
    QStringList steps;
    // A round has eleven steps: frame 0, frames 1 to 9 and a blank. Three rounds make 33, and two
    // more steps take in the long pause and the first frame of the next cycle, which shows that it
    // starts over.
    for (int step = 0; step < 3 * 11 + 2; ++step) {
        // A hidden glint is recorded with an empty address, so a blank step reads as a space
        // followed by its time.
        const QString source = pGlint->isVisible() ? pGlint->property("source").toUrl().toString() : QString();
        steps.append(QStringLiteral("%1 %2").arg(source).arg(pTimer->property("interval").toInt()));
        // Moves on by hand. One round lasts 5000 + 3 * 50 + 6 * 20 + 50 = 5320 ms, so waiting for
        // three rounds and the pause would take about 46 seconds. The loop handles no events, so
        // the running timer can't slip in a step of its own.
        QMetaObject::invokeMethod(pButton, "advanceAnimation");
    }
    QStringList round{QStringLiteral("image://store-button-animation/0 5000")};
    for (int frame = 1; frame <= 9; ++frame)
        round.append(QStringLiteral("image://store-button-animation/%1 %2").arg(frame).arg(frame <= 3 ? 50 : 20));
    // The blank that ends a round: no picture, hence the leading space, for 50 ms.
    round.append(QStringLiteral(" 50"));
    const QStringList expected = round + round + round + QStringList{QStringLiteral(" 30000"), round.front()};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(findItem(pButton, QStringLiteral("storeNewMark"))->isVisible(), true);

    // Unlit, the glint stops and starts from its first frame next time.
    store.onRequestOpenStoreDialog();
    ASSERT_FALSE(store.highlighted());
    EXPECT_FALSE(pGlint->isVisible());
    EXPECT_FALSE(pTimer->property("running").toBool());
    // Lit by a sale this time, where it was something new before; either one starts the glint.
    store.onStoreButtonIndicatorsChanged(true, false);
    // The loop advanced once more after its last reading of frame 0, so the glint stood at frame 1
    // when the light went out. Frame 0 here therefore comes from a real restart.
    EXPECT_EQ(pGlint->property("source").toUrl().toString(), QStringLiteral("image://store-button-animation/0"));

    // A click opens the store.
    clickItem(pButton);
    ASSERT_TRUE(last());
    EXPECT_TRUE(last()->hasType(EGameActionType::OpenStore));
}

// With lens help on, the store button and the social button show their own
// help over themselves, not the button bar's.
TEST_F(ButtonBarPage, TheStoreAndSocialButtonsShowTheirLensHelp)
{
    showOnly({21});
    m_pBar->panelQuickItem()->setWidth(176);
    // The control buttons sit in a grid that is hidden until the drop-down is open, and the help
    // can be shown only over a button that is on screen.
    m_pBar->onDropdownButtonClicked();
    expectLenshelpOver(find(QStringLiteral("storeButton")), "store_button_lenshelp_caption", "store_button_lenshelp");
    expectLenshelpOver(find(QStringLiteral("controlButton21")), "buttonbar_button_social", "buttonbar_lenshelp_social");
    // The bar's own help elsewhere.
    expectLenshelpOver(find(QStringLiteral("optionsButton")), "buttonbar_lenshelp_caption", "buttonbar_lenshelp");

    // The social button's face: its up picture, lit by a frame while
    // something waits in the dialog.
    QQuickItem* pFace = findItem(find(QStringLiteral("controlButton21")), QStringLiteral("face"));
    ASSERT_NE(pFace, nullptr);
    EXPECT_TRUE(pFace->isVisible());
    EXPECT_EQ(pFace->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/button-social-up.png")));
    // 1 is the Ready state of a Qt Quick image. A correct address alone would also pass for a
    // picture that failed to load.
    EXPECT_EQ(pFace->property("status").toInt(), 1) << "the painted picture is there";
    EXPECT_TRUE(noQmlWarnings());
}

namespace {

// The relative luminance and the contrast ratio of two colours, as the web's
// readability guidelines define them.
double luminance(QColor colour)
{
    // Turns a channel from 0 to 1 into linear light: a straight line for the darkest values and a
    // power curve above them. 0 stays 0 and 1 stays 1.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top whichever way round the two are passed, so the result is at least
// 1. Equal colours give 1, white on black gives 1.05 / 0.05 = 21, and the added 0.05 keeps the
// division possible for black.
double contrast(QColor first, QColor second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

// The social button's caption stands on a picture: lit or not, what is
// drawn of it reads against the face (a contrast of at least 4.5, as for
// body text), and the lit button looks unlike the unlit one.
TEST_F(ButtonBarPage, TheSocialButtonsCaptionReadsOnItsFaceLitOrNot)
{
    showOnly({21});
    m_pBar->panelQuickItem()->setWidth(176);
    m_pBar->onDropdownButtonClicked();
    QQuickItem* pButton = find(QStringLiteral("controlButton21"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pFace = findItem(pButton, QStringLiteral("face"));
    QQuickItem* pLabel = findItem(pButton, QStringLiteral("label"));
    ASSERT_NE(pFace, nullptr);
    ASSERT_NE(pLabel, nullptr);
    // The picture may load later than the button appears, and a grab before that would measure a
    // bare face. The width is awaited as well because captionContrast divides by it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFace->property("status").toInt() == 1 && pButton->width() > 0; }));

    // The button as drawn, and the face's colour: its most common one.
    const auto drawn = [&] {
        const QImage window = m_pWindow->grabWindow();
        // The grab is in device pixels while items are measured in logical ones. On a screen
        // scaled by two the ratio is 2, and the button's rectangle has to be doubled before it is
        // cut out.
        const qreal ratio = window.width() / qreal(m_pWindow->width());
        const QRectF rect = pButton->mapRectToScene(QRectF(0, 0, pButton->width(), pButton->height()));
        return window.copy(QRectF(rect.topLeft() * ratio, rect.size() * ratio).toRect())
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto faceColour = [](const QImage& image) {
        // Counts each colour of the button and takes the most frequent. This holds as long as the
        // caption covers less of the button than the face's main colour does, and it needs an
        // image with at least one pixel.
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    };
    // The best contrast any pixel of the caption's glyph box has with the face.
    const auto captionContrast = [&](const QImage& image) {
        const QColor face = faceColour(image);
        // The image is now the button alone, so the scale comes from the button's width and not
        // from the window's.
        const qreal ratio = image.width() / pButton->width();
        // The label can be larger than its text, so the box is built from the size of the text
        // around the label's centre. That fits only a caption that is centred in its label.
        const QPointF centre = pLabel->mapToItem(pButton, QPointF(pLabel->width() / 2, pLabel->height() / 2));
        const QSizeF glyphs(pLabel->property("contentWidth").toReal(), pLabel->property("contentHeight").toReal());
        // Drawn in by a pixel on each side, so rounding doesn't let in what lies beside the text,
        // and then cut to the image, because pixels outside it can't be read.
        const QRect box = QRectF((centre.x() - glyphs.width() / 2) * ratio, (centre.y() - glyphs.height() / 2) * ratio,
                                 glyphs.width() * ratio, glyphs.height() * ratio)
                              .toRect()
                              .adjusted(1, 1, -1, -1)
                              .intersected(image.rect());
        // Starts at the lowest possible contrast, so an empty box fails the check for 4.5. The
        // best pixel is taken and not the average, since the smoothed edges of the letters blend
        // into the face and only a fully covered pixel has the text's own colour.
        double best = 1.0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                best = std::max(best, contrast(QColor(image.pixel(x, y)), face));
        return best;
    };

    const QImage unlit = drawn();
    EXPECT_GE(captionContrast(unlit), 4.5) << "unlit";
    auto& social = *qobject_cast<TSocialButtonController*>(m_pBar->socialButtonController());
    social.onFriendsInviteReceived();
    ASSERT_TRUE(social.highlighted());
    const QImage lit = drawn();
    EXPECT_GE(captionContrast(lit), 4.5) << "lit";
    // Compares the two pictures pixel by pixel. Both are cut from the same button at the same
    // size, so a difference comes from what is drawn.
    EXPECT_NE(lit, unlit) << "the light shows";
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ButtonBarPage, GridButtonsFollowTheModelAndCallTheirSlots)
{
    QQuickItem* pGrid = find(QStringLiteral("controlButtonGrid"));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_FALSE(pGrid->isVisible());
    m_pBar->onDropdownButtonClicked();
    EXPECT_TRUE(pGrid->isVisible());
    for (const int id : {0, 1, 4, 3, 22, 6, 13, 14, 23})
        EXPECT_NE(find(QStringLiteral("controlButton%1").arg(id)), nullptr) << id;
    // The party button isn't in the default list, so the grid must not have made an item for it.
    EXPECT_EQ(find(QStringLiteral("controlButton2")), nullptr);

    // The skills button toggles the skills widget; the news button opens the
    // news through its own controller.
    QMetaObject::invokeMethod(find(QStringLiteral("controlButton0")), "clicked");
    QMetaObject::invokeMethod(find(QStringLiteral("controlButton13")), "clicked");
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_TRUE(m_Sent[0]->hasType(EGameActionType::ToggleWidget));
    EXPECT_TRUE(m_Sent[1]->hasType(EGameActionType::OpenNewsDialog));
}

// Each control button of the grid, by its identifier, opens or toggles what
// its name says: the widget type of a toggle, the tab or page of a dialog.
TEST_F(ButtonBarPage, EachGridButtonByItsIdentifierDoesWhatItsNameSays)
{
    using T = EGameActionType;
    // The name in a row is not just for messages: it is looked up among the controller's
    // enumerators, so it has to be spelt exactly as there.
    const struct
    {
        int id;
        const char* name;
        T type;
        qint32 value; // widget type, page or tab; -1 when the action has none
    } rows[] = {
        {0, "SKILLS_WIDGET", T::ToggleWidget, 0},
        {1, "BATTLE_WIDGET", T::ToggleWidget, 1},
        // Without premium the party list opens the store's premium time.
        {2, "PARTY_WIDGET", T::OpenStore, -1},
        {3, "VIP_WIDGET", T::ToggleWidget, 3},
        {4, "SPELLS_WIDGET", T::ToggleWidget, 6},
        {5, "SKILL_WHEEL_DIALOG", T::OpenOwnSkillWheel, -1},
        {6, "QUEST_DIALOG", T::ShowQuestlog, -1},
        {7, "QUEST_TRACKER_WIDGET", T::ToggleWidget, 10},
        {8, "UNJUSTIFIED_WIDGET", T::ToggleWidget, 4},
        {9, "PREY_DIALOG", T::OpenPreyDialog, 0},
        {10, "PREY_WIDGET", T::ToggleWidget, 5},
        {11, "DAILY_REWARD_DIALOG", T::RequestOpenRewardWall, -1},
        {12, "ANALYTICS_WIDGET", T::ToggleWidget, 21},
        {13, "COMPENDIUM_DIALOG", T::OpenNewsDialog, -1},
        {14, "CYCLOPEDIA_DIALOG", T::OpenCyclopedia, 0},
        {15, "BOSSTIARY_DIALOG", T::OpenCyclopedia, 6},
        {16, "BOSSSLOTS_DIALOG", T::OpenCyclopedia, 7},
        {17, "BOSSTIARY_TRACKER_WIDGET", T::ToggleWidget, 12},
        {18, "BESTIARY_TRACKER_WIDGET", T::ToggleWidget, 11},
        {19, "IMBUEMENT_TRACKER_WIDGET", T::ToggleWidget, 23},
        {20, "EXALTATION_FORGE_DIALOG", T::OpenExaltationForgeDialog, -1},
        {21, "SOCIAL_DIALOG", T::OpenSocialDialog, -1},
        {22, "LENSHELP", T::ToggleLenshelp, -1},
        {23, "HIGHSCORES_DIALOG", T::OpenHighscoresDialog, -1},
    };
    // Gives the number of an enumerator by its name, and -1 for an unknown one. As no id in the
    // table is negative, a renamed enumerator fails just as a renumbered one does.
    const QMetaEnum buttons = QMetaEnum::fromType<TButtonBarController::EButtons>();
    std::vector<qint32> all;
    for (const auto& row : rows)
        all.push_back(row.id);
    showOnly(all);
    m_pBar->onDropdownButtonClicked();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(buttons.keyToValue(row.name), row.id);
        QQuickItem* pButton = find(QStringLiteral("controlButton%1").arg(row.id));
        ASSERT_NE(pButton, nullptr);
        // Emptied per button, so that one click has to account for exactly one action.
        m_Sent.clear();
        QMetaObject::invokeMethod(pButton, "clicked");
        ASSERT_EQ(m_Sent.size(), 1u);
        EXPECT_TRUE(last()->hasType(row.type)) << last()->type();
        // Such rows stop at the type of the action. The store's parameters and the social dialog's
        // tab are compared in tests of their own above.
        if (row.value < 0)
            continue;
        // The final branch reports a failure, so a row that gives a value can't pass because its
        // action is of a class not listed here.
        if (const auto* pToggle = dynamic_cast<const orvan::input::TGameActionToggleWidget*>(last().get()))
            EXPECT_EQ(pToggle->getWidgetType(), row.value);
        else if (const auto* pPrey = dynamic_cast<const orvan::input::TGameActionOpenPreyDialog*>(last().get()))
            EXPECT_EQ(pPrey->getValue(), row.value);
        else if (const auto* pCyclopedia = dynamic_cast<const orvan::input::TGameActionOpenCyclopedia*>(last().get()))
            EXPECT_EQ(pCyclopedia->getTab(), row.value);
        else
            ADD_FAILURE() << "no value to compare";
    }
}

TEST_F(ButtonBarPage, TheSkillWheelGridButtonFollowsTheUnspentPoints)
{
    QTemporaryDir base;
    auto pWheel = std::make_shared<orvan::skillwheel::TSkillWheelStorage>();
    // The default list doesn't contain id 5, so without this the grid would have no skill wheel
    // button to look at.
    showOnly({5});
    m_pBar->connectToGameSession(std::make_shared<TCharacterSession>(base.path(), pWheel));
    m_pBar->onDropdownButtonClicked();
    QQuickItem* pButton = find(QStringLiteral("controlButton5"));
    ASSERT_NE(pButton, nullptr);
    const auto lit = [pButton] { return pButton->property("highlighted").toBool(); };
    EXPECT_FALSE(lit());
    pWheel->setUnspentSkillPoints(2);
    // Checks again and again while events are handled, and returns as soon as the button is lit,
    // so it doesn't matter whether the page follows at once or a little later.
    EXPECT_TRUE(QTest::qWaitFor(lit));
    pWheel->setUnspentSkillPoints(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lit(); }));
}

// At the sidebar's width, standing at the window's right edge: every
// caption shows whole, and a tooltip stays inside the window.
// Every button's caption and tooltip is a text, not an id; the social
// button's tooltip says what it opens.
TEST_F(ButtonBarPage, CaptionsAndTooltipsAreTextsAndTheSocialButtonSaysWhatItOpens)
{
    // The lambda is called on the spot and returns a changed copy of the options, in which the ids
    // 0 to 23 replace the default list. This puts all the control buttons in the grid.
    m_pOptions->setControlButtonsOptions([&] {
        orvan::config::TControlButtonsOptions buttons = m_pOptions->getControlButtonsOptions();
        buttons.enabledButtons.clear();
        for (int id = 0; id < 24; ++id)
            buttons.enabledButtons.push_back(id);
        return buttons;
    }());
    m_pBar->onDropdownButtonClicked();
    EXPECT_TRUE(showsText(m_pBar->panelQuickItem(), QStringLiteral("controlButton21"), "tooltip",
                          QStringLiteral("buttonbar_social_open_tooltip")));
    // Lower-case words joined by at least one underscore. "buttonbar_social_open_tooltip" has that
    // shape and would be reported; "Skills" doesn't, for its capital letter and for want of an
    // underscore.
    const QRegularExpression idShape(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+$"));
    for (int id = 0; id < 24; ++id) {
        QQuickItem* pButton = find(QStringLiteral("controlButton%1").arg(id));
        ASSERT_NE(pButton, nullptr) << id;
        for (const char* property : {"label", "tooltip"}) {
            // A property that doesn't exist reads as an empty string, so a misnamed one fails the
            // next check and isn't passed over.
            const QString shown = pButton->property(property).toString();
            EXPECT_FALSE(shown.isEmpty()) << id << " " << property;
            EXPECT_FALSE(idShape.match(shown).hasMatch()) << id << " " << property << ": " << shown.toStdString();
        }
    }
}

TEST_F(ButtonBarPage, CaptionsShowWholeAndTooltipsStayInsideTheWindow)
{
    m_pOptions->setControlButtonsOptions([&] {
        orvan::config::TControlButtonsOptions buttons = m_pOptions->getControlButtonsOptions();
        buttons.enabledButtons.clear();
        for (int id = 0; id < 24; ++id)
            buttons.enabledButtons.push_back(id);
        return buttons;
    }());
    QQuickItem* pPanel = m_pBar->panelQuickItem();
    pPanel->setWidth(176);
    // Puts the panel's right side on the window's right edge, leaving no room there for a tooltip
    // that simply opens to the right of the pointer.
    pPanel->setX(m_pWindow->width() - pPanel->width());
    m_pBar->onDropdownButtonClicked();
    // The three fixed buttons are checked along with the 24 of the grid, 27 in all.
    QStringList buttons{QStringLiteral("storeButton"), QStringLiteral("optionsButton"), QStringLiteral("logoutButton")};
    for (int id = 0; id < 24; ++id)
        buttons.append(QStringLiteral("controlButton%1").arg(id));
    for (const QString& name : buttons) {
        QQuickItem* pButton = find(name);
        ASSERT_NE(pButton, nullptr) << name.toStdString();
        QQuickItem* pLabel = findItem(pButton, QStringLiteral("label"));
        ASSERT_NE(pLabel, nullptr) << name.toStdString();
        EXPECT_FALSE(pLabel->property("text").toString().isEmpty()) << name.toStdString();
        // Waits, because whether a text is cut off is settled only once the page has laid it out
        // at its new width.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pLabel->property("truncated").toBool(); }))
            << name.toStdString() << ": " << pLabel->property("text").toString().toStdString();
    }

    QQuickItem* pLogout = find(QStringLiteral("logoutButton"));
    const QPointF centre = pLogout->mapToScene(QPointF(pLogout->width() / 2, pLogout->height() / 2));
    // Looked up before it shows: shown, it lies in the window's top item.
    QQuickItem* pTip = findItem(pLogout, QStringLiteral("toolTip"));
    ASSERT_NE(pTip, nullptr);
    // Hovering is what brings up the tooltip, and it may come with a delay, hence the wait that
    // follows.
    QTest::mouseMove(m_pWindow.get(), centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTip->isVisible(); }));
    // The tooltip's position is relative to its parent, so it is mapped to the scene before it is
    // compared with the window's edges.
    const QRectF tip = pTip->mapRectToScene(QRectF(0, 0, pTip->width(), pTip->height()));
    EXPECT_GE(tip.left(), 0);
    EXPECT_LE(tip.right(), m_pWindow->width()) << "the tooltip runs past the window's right edge";
}

// The panels manager hands the premium time, the widgets' visibility and the
// reward-wall actions on to the button bar and the premium panel it holds;
// the panels it makes itself load their pictures.
TEST_F(ButtonBarPage, ThePanelsManagerRelaysToTheButtonBarAndThePremiumPanel)
{
    TSidebarPanelsManager::TOtherPanels panels;
    panels.pButtonBar =
        std::make_unique<TButtonBarController>(m_pEngine.get(), root(), nullptr, m_pOptions, m_pSocialDialog);
    auto pPremium = std::make_unique<TPremiumPanelController>(m_pOptions);
    // An empty item takes the place of the page. The test reads the panel's messages and not its
    // drawing.
    pPremium->setPanelQuickItem(new QQuickItem);
    panels.pPremium = std::move(pPremium);
    // The manager takes over both panels, so they are reached through its getters from here on and
    // the pointers are good only while it lives.
    TSidebarPanelsManager manager(nullptr, m_pOptions, m_pEngine.get(), nullptr, std::move(panels));
    TButtonBarController* pBar = manager.buttonBarPanel();
    TPremiumPanelController* pPremiumPanel = manager.premiumPanel();
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pPremiumPanel, nullptr);

    // The renewal message counts the days left: once when the storage comes,
    // then at every change of the premium time.
    constexpr std::uint32_t now = 1800000000;
    constexpr std::uint32_t day = 24 * 3600;
    auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
    // The clock counts milliseconds and the premium time seconds. The widening comes before the
    // multiplication, since 1800000000 * 1000 doesn't fit into 32 bits.
    pClock->set(qint64(now) * 1000);
    auto pStorage = std::make_shared<orvan::game::TPremiumTimeStorage>(pClock);
    // Five days and ten seconds ahead. The message must say 5, as 432010 / 86400 with the
    // remainder dropped; rounding up would give 6.
    pStorage->setPremiumTime(true, now + 5 * day + 10);
    // The message exists before the manager has a storage, so its count stands at 0 until
    // setPremiumTimeStorage() hands one on.
    pPremiumPanel->onNewPremiumFeatureList({orvan::game::EPremiumFeature(14)});
    ASSERT_EQ(pPremiumPanel->premiumMessages().size(), 1);
    const auto* pRenew = qobject_cast<orvan::game::TPremiumMessageRenewPremium*>(pPremiumPanel->premiumMessages()[0]);
    ASSERT_NE(pRenew, nullptr);
    EXPECT_EQ(pRenew->m_Days, 0);
    manager.setPremiumTimeStorage(pStorage);
    EXPECT_EQ(pRenew->m_Days, 5);
    EXPECT_TRUE(pBar->hasPremiumStatus()) << "the button bar has the storage too";
    pStorage->setPremiumTime(true, now + 9 * day + 10);
    EXPECT_EQ(pRenew->m_Days, 9);
    // Ending the premium time brings the days to 0 and reaches the bar as well, so both panels
    // stay tied to the storage after the first hand-over.
    pStorage->setPremiumTime(false, 0);
    EXPECT_EQ(pRenew->m_Days, 0);
    EXPECT_FALSE(pBar->hasPremiumStatus());

    // The widgets manager's visibility lights the widget buttons.
    TSidebarWidgetsManager widgets(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, root(), m_pEngine.get());
    manager.connectWidgetsManager(&widgets);
    // A null manager is passed over and doesn't undo the connection made just before: the signals
    // emitted below still reach the bar.
    manager.connectWidgetsManager(nullptr);
    emit widgets.widgetVisible(0);
    EXPECT_TRUE(pBar->skillWidgetVisible());
    emit widgets.widgetHidden(0);
    EXPECT_FALSE(pBar->skillWidgetVisible());

    // 240 lights the reward wall, 241 puts it out; a repeat emits nothing and
    // another action leaves it alone.
    QSignalSpy reward(pBar, &TButtonBarController::highlightRewardWallButtonChanged);
    // Goes through the manager and not through the bar's own handleGameAction(), so the relaying
    // is tested along with the highlight.
    const auto action = [&manager](EGameActionType type) {
        manager.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(type));
    };
    // Ties the names to the numbers in the comment above. If either changes, the test stops here.
    ASSERT_EQ(int(EGameActionType::DailyRewardCollectable), 240);
    ASSERT_EQ(int(EGameActionType::DailyRewardNotCollectable), 241);
    action(EGameActionType::DailyRewardCollectable);
    action(EGameActionType::DailyRewardCollectable);
    EXPECT_TRUE(pBar->highlightRewardWallButton());
    EXPECT_EQ(reward.count(), 1);
    action(EGameActionType::ShowQuestlog);
    EXPECT_TRUE(pBar->highlightRewardWallButton());
    action(EGameActionType::DailyRewardNotCollectable);
    EXPECT_FALSE(pBar->highlightRewardWallButton());
    EXPECT_EQ(reward.count(), 2);
}

} // namespace orvan::gamewindow::test
