/*
 * Tests the game window controller together with its QML by calling it as the client does and by
 * sending mouse and key events. The fixture gives it a placeholder item, options, a settable clock
 * and a fake Caps Lock, and collects the actions that arrive at the router, so a test can check
 * state, signals and published actions side by side. A test first sets the options it needs, then
 * calls createController, and calls createGameWindow only when it needs the item tree. Option
 * changes are often announced from the event loop, which is why many checks wait. A second fixture
 * builds on the first for the login mask.
 */
#include "dialogtestfixture.h"
#include "framewaits.h"
#include "graphicsdialogtest.h"

#include "charactersession.h"

#include "config/clientoptions.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "news/webcachestamps.h"
#include "qmlcomponents/renderdriver.h"
#include "qmlservices/imageproviders.h"
#include "shared/clock/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/support/httptestserver.h"
#include "sidebarpanels/statusbarcontroller.h"
#include "staticdata/staticdata.h"
#include "support/gamewindowitem.h"
#include "support/settableclockservice.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::EClientOption;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// Reports what the test last wrote to m_bOn, so the result does not depend on the keyboard of the
// machine. The controller learns of a change only when it asks again.
class TFakeCapsLock : public ICapsLockState
{
public:
    bool isCapsLockOn() const override { return m_bOn; }
    bool m_bOn = false;
};

// A stand-in for the client window's "placeholder" with the two properties
// the controller writes.
const char placeholderQml[] = "import QtQuick 2.15\n"
                              "Item { objectName: \"placeholder\"; anchors.fill: parent\n"
                              "  property bool backgroundImageVisible: false\n"
                              "  property bool backgroundImageSmooth: false }\n";

// Fixture for the controller's tests. SetUp prepares the collaborators but no controller, so that
// a test can set options first and choose the hints address in createController.
class TGameWindowControllerTest : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // Names TDialogTest and not the direct base class. TearDown does the same, so the two
        // calls stay a pair.
        TDialogTest::SetUp();
        // A failed assertion in the base only leaves the base's function. Without this check the
        // lines below would go on with an engine or window that may not exist.
        if (HasFatalFailure())
            return;
        QQmlComponent component(m_pEngine.get());
        component.setData(placeholderQml, QUrl());
        m_pPlaceholder.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pPlaceholder, nullptr) << component.errorString().toStdString();
        // Gives the item its place in the scene but not an owner: setParentItem leaves the
        // deletion to m_pPlaceholder.
        m_pPlaceholder->setParentItem(root());
        m_pOptions = std::make_shared<orvan::config::TClientOptions>();
        m_pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
        // A fixed starting point, so that elapsed time is exactly what a test adds with
        // advanceSeconds.
        m_pClock->setSeconds(2000000000);
        m_pCapsLock = std::make_shared<TFakeCapsLock>();
        m_pRouter = std::make_shared<orvan::game::TGameActionRouter>();
        // Collects the published actions in their order. No context object is given, so the
        // connection lasts as long as the router; the captured fixture outlives the use made of it
        // because TearDown destroys the controller first.
        QObject::connect(m_pRouter->getInternalRouter().get(),
                         &orvan::game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Actions.push_back(pAction); });
    }

    void TearDown() override
    {
        // The order matters: the window item is released while its controller still exists, then
        // the controller goes, then the deferred deletions run, which would otherwise wait for an
        // event loop. The placeholder goes after the controller, which was given a plain pointer
        // to it, and the base takes down the rest last.
        orvan::testsupport::releaseGameWindowItem(m_pController.get());
        m_pController.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pPlaceholder.reset();
        TDialogTest::TearDown();
    }

    // With the default empty address the controller shows its built-in hint. A second call would
    // construct the new controller before the old one is destroyed, so a test that needs another
    // one resets m_pController first.
    void createController(const QUrl& hintsUrl = QUrl())
    {
        m_pController = std::make_unique<TGameWindowController>(
            m_pRouter, nullptr, m_pEngine.get(), m_pOptions, m_pPlaceholder.get(), m_pEventFilterManager, hintsUrl,
            QUrl(), std::make_shared<QNetworkAccessManager>(), m_pClock, m_pCapsLock);
        // As the client wires it: only after construction, so the first start
        // screen's sound trigger reaches no one.
        m_pRouter->connectPublisher(m_pController.get());
    }

    // The types as plain numbers, in the order of publishing, so that a whole sequence can be
    // compared in one expectation.
    std::vector<int> actionTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_Actions)
            types.push_back(static_cast<int>(pAction->type()));
        return types;
    }

    // The start-screen flags of the sound triggers published so far.
    std::vector<bool> soundTriggers() const
    {
        std::vector<bool> flags;
        for (const auto& pAction : m_Actions) {
            // Other kinds of action fail the cast and are skipped. A trigger that holds something
            // other than a window state makes std::get throw, which fails the test.
            if (const auto* pTrigger = dynamic_cast<const orvan::input::TGameActionSoundTrigger*>(pAction.get()))
                flags.push_back(std::get<orvan::sound::TGameWindowState>(pTrigger->getData()).showsStartScreen);
        }
        return flags;
    }

    bool backgroundVisible() const { return m_pPlaceholder->property("backgroundImageVisible").toBool(); }

    // Owned by the fixture, although the item also hangs below root() in the scene. The controller
    // gets it as a plain pointer.
    std::unique_ptr<QQuickItem> m_pPlaceholder;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<TFakeCapsLock> m_pCapsLock;
    std::shared_ptr<orvan::game::TGameActionRouter> m_pRouter;
    // Grows through the whole test; a test that wants only the latest actions clears it first.
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Actions;
    // Null until createController is called.
    std::unique_ptr<TGameWindowController> m_pController;
};

// The controller already shows the start screen once it exists. The test puts marks on the window
// and the placeholder and then asks for the same screen again: the marks must survive, while the
// signal and the sound trigger must come once more.
TEST_F(TGameWindowControllerTest, ASecondStartScreenChangesNoScreenStateButRepeatsTheAnnouncements)
{
    createController();
    m_pController->createGameWindow();
    EXPECT_EQ(m_pController->gameWindowState(), QString());
    // The trigger of the first start screen was sent during construction, before the router was
    // connected, so the list is still empty.
    EXPECT_EQ(soundTriggers(), std::vector<bool>{});
    // Marks that a second start screen must leave alone.
    m_pWindow->setColor(Qt::red);
    // Set by hand against what the start screen wants. If showStartScreen set the screen up again,
    // this would return to true and the red window would change its colour.
    m_pPlaceholder->setProperty("backgroundImageVisible", false);
    QSignalSpy stateSpy(m_pController.get(), &TGameWindowController::gameWindowStateChanged);
    QSignalSpy shownSpy(m_pController.get(), &TGameWindowController::startScreenNowDisplayed);

    m_pController->showStartScreen();

    EXPECT_EQ(stateSpy.count(), 0);
    EXPECT_EQ(m_pWindow->color(), QColor(Qt::red));
    EXPECT_FALSE(backgroundVisible());
    EXPECT_FALSE(m_pEventFilterManager->isShortcutFilterInstalled());
    EXPECT_EQ(shownSpy.count(), 1);
    // The single entry belongs to the second start screen, the first one that the router could
    // hear.
    EXPECT_EQ(soundTriggers(), (std::vector<bool>{true}));
}

// Goes to the game screen and back and checks the same things after each step: state, window
// colour, background picture and keyboard filters. What one direction sets, the other must undo.
TEST_F(TGameWindowControllerTest, GameScreenThenStartScreenSwitchesEverythingBack)
{
    createController();
    m_pController->createGameWindow();
    EXPECT_TRUE(backgroundVisible());
    // The frame slot polishes this one.
    ASSERT_NE(m_pController->renderDriver(), nullptr);
    EXPECT_EQ(m_pController->renderDriver()->objectName(), QStringLiteral("renderDriver"));
    QSignalSpy stateSpy(m_pController.get(), &TGameWindowController::gameWindowStateChanged);
    QSignalSpy gameShownSpy(m_pController.get(), &TGameWindowController::gameScreenNowDisplayed);

    m_pController->showGameScreen();
    EXPECT_EQ(m_pController->gameWindowState(), QStringLiteral("INGAME"));
    // The state has to reach the QML item as well as the controller's own property, since the
    // item's states decide what is shown.
    EXPECT_EQ(m_pController->gameWindowItem()->state(), QStringLiteral("INGAME"));
    EXPECT_EQ(m_pWindow->color(), QColor(Qt::black));
    EXPECT_FALSE(backgroundVisible());
    EXPECT_TRUE(m_pEventFilterManager->isShortcutFilterInstalled());
    EXPECT_TRUE(m_pEventFilterManager->isKeyEventHandlerInstalled());
    EXPECT_EQ(gameShownSpy.count(), 1);

    m_pController->showStartScreen();
    // One change for each of the two switches; the empty state name stands for the start screen.
    EXPECT_EQ(stateSpy.count(), 2);
    EXPECT_EQ(m_pController->gameWindowState(), QString());
    EXPECT_EQ(m_pController->gameWindowItem()->state(), QString());
    EXPECT_EQ(m_pWindow->color(), QColor(QStringLiteral("#041020")));
    EXPECT_TRUE(backgroundVisible());
    EXPECT_FALSE(m_pEventFilterManager->isShortcutFilterInstalled());
    EXPECT_FALSE(m_pEventFilterManager->isKeyEventHandlerInstalled());
    // In the order of publishing: false for the game screen, then true for the start screen.
    EXPECT_EQ(soundTriggers(), (std::vector<bool>{false, true}));
}

// Sets two options before the controller exists and changes them afterwards, so that both the
// first reading and the later following are covered. In between it checks that the places looked
// up by name are there.
TEST_F(TGameWindowControllerTest, GameWindowOffersItsNamedPlacesAndFollowsTheOptions)
{
    m_pOptions->setIntOption(EClientOption::antialiasingMode, 1);
    m_pOptions->setBoolOption(EClientOption::cooldownBarEnabled, false);
    createController();
    // Mouse buttons are held back from the map while a game window exists.
    EXPECT_FALSE(m_pEventFilterManager->isDiscardMouseButtonsFilterInstalled());
    m_pController->createGameWindow();
    EXPECT_TRUE(m_pEventFilterManager->isDiscardMouseButtonsFilterInstalled());
    // The cooldown bar's visibility shows on the game screen only.
    m_pController->showGameScreen();
    QQuickItem* pGameWindow = m_pController->gameWindowItem();
    ASSERT_NE(pGameWindow, nullptr);
    EXPECT_EQ(pGameWindow->property("controller").value<QObject*>(), m_pController.get());
    // The names are looked up as object names, spelled exactly as in the QML,
    // "dragApperanceInstanceIcon" included. Renaming one there breaks the lookup at run time, not
    // the build.
    for (const char* name :
         {"mainFrame", "leftSidebarPlaceholder", "leftSidebarManager", "rightSidebarPlaceholder", "rightSidebarManager",
          "gamewindowUpperPane", "gamewindowLowerPane", "leftActionBars", "rightActionBars", "bottomActionBars",
          "mapWindowPane", "orvanFpsLatencyIndicator", "cooldownBar", "chat", "tutorialOverlay", "dialogPlaceholder",
          "bottomPanelPlaceholder", "dragApperanceInstanceIcon", "renderDriver"}) {
        EXPECT_NE(findItem(pGameWindow, QString::fromLatin1(name)), nullptr) << name;
    }
    QQuickItem* pIcon = findItem(pGameWindow, QStringLiteral("dragApperanceInstanceIcon"));
    // property() gives an invalid value for a name the item does not have, so this checks that the
    // icon declares the properties, whatever they hold.
    for (const char* property : {"typeid", "cumulativeCount", "liquidType", "hookDirection"})
        EXPECT_TRUE(pIcon->property(property).isValid()) << property;
    EXPECT_EQ(m_pController->mapWindowPaneItem(), findItem(pGameWindow, QStringLiteral("mapWindowPane")));
    EXPECT_EQ(m_pController->tutorialOverlayItem(), findItem(pGameWindow, QStringLiteral("tutorialOverlay")));
    EXPECT_EQ(m_pController->fpsLatencyIndicatorItem(),
              findItem(pGameWindow, QStringLiteral("orvanFpsLatencyIndicator")));
    ASSERT_NE(m_pController->cooldownBarItem(), nullptr);
    EXPECT_FALSE(m_pController->cooldownBarItem()->isVisible());
    // The antialiasing mode 1 set at the start gives a smooth background; mode 2 further down
    // turns that off.
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageSmooth").toBool());
    // The drag-and-drop and target-selection controllers reach the QML.
    QQmlContext* pContext = m_pEngine->rootContext();
    // QML reaches the two controllers by these context names, so each name must lead to the same
    // object that the C++ getter returns.
    EXPECT_EQ(pContext->contextProperty(QStringLiteral("orvanDragAndDropController")).value<QObject*>(),
              m_pController->dragAndDropController());
    EXPECT_EQ(pContext->contextProperty(QStringLiteral("orvanTargetSelectionController")).value<QObject*>(),
              m_pController->targetSelectionController());
    EXPECT_NE(m_pController->dragAndDropController(), nullptr);
    EXPECT_NE(m_pController->targetSelectionController(), nullptr);

    m_pOptions->setIntOption(EClientOption::antialiasingMode, 2);
    m_pOptions->setBoolOption(EClientOption::cooldownBarEnabled, true);
    // The area signal comes once per pass of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pPlaceholder->property("backgroundImageSmooth").toBool(); }));
    // Read without a further wait: the cooldown bar option was changed together with the
    // antialiasing mode, before the event loop ran.
    EXPECT_TRUE(m_pController->cooldownBarItem()->isVisible());

    // Gone with its controller, the game window no longer holds them back.
    orvan::testsupport::releaseGameWindowItem(m_pController.get());
    m_pController.reset();
    EXPECT_FALSE(m_pEventFilterManager->isDiscardMouseButtonsFilterInstalled());
}

// A row expects either an action or a signal, not both: with an action type of 0 or more the
// signal is null, and with -1 it must be given, since the test then reads its spy.
struct TInvokableCase
{
    const char* invokable;
    // The published action type, or -1 when a signal is expected instead.
    int actionType;
    // Made with the SIGNAL macro, so it is a text that is resolved at run time. QSignalSpy accepts
    // it in this form.
    const char* signal;
};

// Calls the methods by name, as QML does. Each must have exactly one effect: one action of the
// right type and no other, or one signal and no action at all.
TEST_F(TGameWindowControllerTest, EveryInvokableReachesItsActionOrSignal)
{
    createController();
    const std::vector<TInvokableCase> cases = {
        {"handleCreateNewAccount", -1, SIGNAL(createAccountRequested())},
        {"optionsPressed", 81, nullptr},
        {"manageAccountPressed", 175, nullptr},
        {"quitPressed", -1, SIGNAL(gameExitRequested())},
        {"manageClientsPressed", -1, SIGNAL(openLauncherRequested())},
        {"forgotEMailAddressOrPasswordPressed", 180, nullptr},
        {"createNewAccountPressed", 174, nullptr},
        {"quenMarLogoPressed", 176, nullptr},
        {"orvanLogoPressed", 173, nullptr},
        {"twitchLogoPressed", 182, nullptr},
        {"youTubeLogoPressed", 183, nullptr},
        {"requestOpenCalendar", 85, nullptr},
        {"goToLogin", -1, SIGNAL(showCreateAccountOptionChanged())},
        {"goToCreateNewAccount", -1, SIGNAL(createAccountRequested())},
        {"onGameWindowClosed", -1, SIGNAL(gameWindowClosed())},
        {"onRequestBindFocusToChatInput", -1, SIGNAL(bindFocusToChatInput())},
        {"onRequestReleaseFocusFromChatInput", -1, SIGNAL(releaseFocusFromChatInput())},
    };
    for (const TInvokableCase& c : cases) {
        // Cleared for each row, so that the comparison with a list of one element also catches an
        // action published twice.
        m_Actions.clear();
        std::unique_ptr<QSignalSpy> pSpy;
        // The spy must exist before the call. It is made only for signal rows, so pSpy is null in
        // the others.
        if (c.signal != nullptr)
            pSpy = std::make_unique<QSignalSpy>(m_pController.get(), c.signal);
        // The name is checked only at run time: invokeMethod returns false when the controller has
        // no such invokable method.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController.get(), c.invokable)) << c.invokable;
        if (c.actionType >= 0) {
            EXPECT_EQ(actionTypes(), std::vector<int>{c.actionType}) << c.invokable;
        } else {
            EXPECT_TRUE(m_Actions.empty()) << c.invokable;
            EXPECT_EQ(pSpy->count(), 1) << c.invokable;
        }
    }

    // The options dialog opens on no particular page.
    m_pController->optionsPressed();
    const auto* pOptions = dynamic_cast<const orvan::input::TGameActionOpenOptionsMenuDialog*>(m_Actions.back().get());
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->getValue(), 0);

    // Texts travel unchanged, spaces and all.
    const QString link = QStringLiteral(" https://example.invalid/a b?c=ä ");
    m_pController->linkClicked(link);
    // The cast proves the kind of action and gives access to its text. The link has spaces at both
    // ends and a letter outside ASCII, so trimming or encoding it on the way would show.
    const auto* pUrl = dynamic_cast<const orvan::input::TGameActionOpenUrl*>(m_Actions.back().get());
    ASSERT_NE(pUrl, nullptr);
    EXPECT_EQ(pUrl->type(), 184);
    EXPECT_EQ(pUrl->getValue(), link);

    QSignalSpy loginSpy(m_pController.get(), &TGameWindowController::loginRequested);
    // Neither the address nor the password may be tidied up: spaces, capitals and the umlaut must
    // arrive as typed.
    m_pController->loginPressed(QStringLiteral(" Mail@Example.invalid "), QStringLiteral("pä ss "));
    ASSERT_EQ(loginSpy.count(), 1);
    EXPECT_EQ(loginSpy.at(0).at(0).toString(), QStringLiteral(" Mail@Example.invalid "));
    EXPECT_EQ(loginSpy.at(0).at(1).toString(), QStringLiteral("pä ss "));

    // The side bars' width: written as a property, announced once per
    // change.
    QSignalSpy widthSpy(m_pController.get(), &TGameWindowController::newLeftAndRightStatusActionBarWidth);
    // setProperty returns true only for a declared property. For an unknown name it would add a
    // dynamic one and return false, so this also checks the declaration.
    EXPECT_TRUE(m_pController->setProperty("leftAndRightStatusActionBarWidth", 77));
    ASSERT_EQ(widthSpy.count(), 1);
    EXPECT_EQ(widthSpy.at(0).at(0).toInt(), 77);
    EXPECT_EQ(m_pController->leftAndRightStatusActionBarWidth(), 77);
    // The same 77 again: the setter must see that nothing changed and stay silent, so the count
    // remains 1.
    m_pController->setLeftAndRightStatusActionBarWidth(77);
    EXPECT_EQ(widthSpy.count(), 1);
}

TEST_F(TGameWindowControllerTest, OperatingSystemWarningIsAskedForOnEveryRead)
{
    createController();
    int checks = 0;
    QString warning;
    // The function refers to two local variables of this test, so the property may be read only
    // while the test body runs.
    m_pController->setOperatingSystemWarningFunction([&] {
        ++checks;
        return warning;
    });
    // Read as QML reads it, through the meta-object.
    EXPECT_TRUE(m_pController->property("operatingSystemWarningMessage").toString().isEmpty());
    warning = QStringLiteral("outdated system");
    EXPECT_EQ(m_pController->property("operatingSystemWarningMessage").toString(), warning);
    // Two reads made two calls. A stored result would have left the count at 1 and the second read
    // empty.
    EXPECT_EQ(checks, 2);
}

// The cursor controller is reached through a process-wide pointer that may be null. The first call
// checks that case, the later ones that hovering switches the hand on and leaving switches it off.
TEST_F(TGameWindowControllerTest, LinkHoverSetsThePointingHandOnlyWithACursorController)
{
    createController();
    // Without a process-wide cursor controller nothing happens.
    m_pController->linkHoverChanged(true);
    auto pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
    TMouseCursorController::setInstance(pCursor);
    m_pController->linkHoverChanged(true);
    EXPECT_TRUE(pCursor->isPointingHand());
    m_pController->linkHoverChanged(false);
    EXPECT_FALSE(pCursor->isPointingHand());
    // The pointer belongs to the process and not to the fixture, so it is emptied again for the
    // tests that follow.
    TMouseCursorController::setInstance(nullptr);
}

// Switching the offer on is announced; switching it off through goToCreateNewAccount is not. So
// the value is false at the end while the spy still counts the one signal from before.
TEST_F(TGameWindowControllerTest, CreateAccountOfferGoesOffWithOrWithoutItsSignal)
{
    createController();
    QSignalSpy optionSpy(m_pController.get(), &TGameWindowController::showCreateAccountOptionChanged);
    m_pController->setShowCreateAccountOption(true);
    EXPECT_TRUE(m_pController->showCreateAccountOption());
    m_pController->goToCreateNewAccount();
    // Off, but without telling bindings: the client changes the screen.
    EXPECT_FALSE(m_pController->showCreateAccountOption());
    EXPECT_EQ(optionSpy.count(), 1);
}

// The stored address is cleared only by a real change from remembered to not remembered. Writing
// false over false must neither signal nor touch the address.
TEST_F(TGameWindowControllerTest, RememberEmailKeepsOrClearsTheStoredAddress)
{
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("player@example.invalid"));
    createController();
    QSignalSpy spy(m_pController.get(), &TGameWindowController::rememberEmailChanged);
    ASSERT_FALSE(m_pController->rememberEmail());

    m_pController->setRememberEmail(false);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(m_pController->initialLoginEmail(), QStringLiteral("player@example.invalid"));

    m_pController->setRememberEmail(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::rememberLoginEmail));
    EXPECT_EQ(m_pController->initialLoginEmail(), QStringLiteral("player@example.invalid"));

    m_pController->setRememberEmail(false);
    EXPECT_EQ(spy.count(), 2);
    // The step from true to false is the one that forgets the address.
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), QString());

    QSignalSpy showSpy(m_pController.get(), &TGameWindowController::showEmailChanged);
    // Writes back the value just read, so the test does not depend on what the setting starts
    // with.
    m_pController->setShowEmailAsPlainText(m_pController->showEmailAsPlainText());
    EXPECT_EQ(showSpy.count(), 0);
    m_pController->setShowEmailAsPlainText(!m_pController->showEmailAsPlainText());
    EXPECT_EQ(showSpy.count(), 1);
}

// Music counts as muted when either the master or the music volume is 0. The anthem follows its
// own switch alone: with the master volume at 0 and the anthem on, the anthem is not reported as
// muted.
TEST_F(TGameWindowControllerTest, MusicAndAnthemMutedFollowTheirOptions)
{
    struct TCase
    {
        int master;
        int music;
        bool anthem;
        bool musicMuted;
        bool anthemMuted;
    };
    createController();
    for (const TCase& c :
         {TCase{100, 50, true, false, false}, TCase{0, 50, true, true, false}, TCase{100, 0, true, true, false},
          TCase{100, 50, false, false, true}, TCase{0, 0, false, true, true}}) {
        m_pOptions->setIntOption(EClientOption::soundMasterVolume, c.master);
        m_pOptions->setIntOption(EClientOption::soundMusicVolume, c.music);
        m_pOptions->setBoolOption(EClientOption::soundAnthemEnabled, c.anthem);
        // Read directly after the options are written, with no event loop between, so the getters
        // must look at the current options and not at a value kept from the last signal.
        EXPECT_EQ(m_pController->musicMuted(), c.musicMuted) << c.master << " " << c.music;
        EXPECT_EQ(m_pController->anthemMuted(), c.anthemMuted) << c.anthem;
    }

    QSignalSpy spy(m_pController.get(), &TGameWindowController::anthemEnabledChanged);
    // The last case of the table left the anthem off, so the first press turns it on and the
    // second one off again.
    m_pController->muteAnthemPressed();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::soundAnthemEnabled));
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 1; }));
    EXPECT_FALSE(m_pController->anthemMuted());
    m_pController->muteAnthemPressed();
    EXPECT_TRUE(m_pController->anthemMuted());

    // Options that concern neither are ignored.
    spy.clear();
    m_pOptions->setBoolOption(EClientOption::rememberLoginEmail, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
}

// The pane heights and the resizing mode live in the options: a write stores
// only a new value and then relays out; a change from elsewhere (the options
// dialog) relays out too.
TEST_F(TGameWindowControllerTest, LayoutPropertiesStoreOnlyNewValuesAndRelayOut)
{
    using EMode = orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode;
    // Written before the controller exists, so the getters below must show stored values and not
    // defaults.
    m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 300);
    m_pOptions->setIntOption(EClientOption::gameWindowLowerPaneHeight, 150);
    m_pOptions->setIntOption(EClientOption::gameWindowResizingMode, 1);
    createController();
    // Lets announcements of the three writes above run out, so that they are not counted by the
    // spies made below.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pController->upperPaneHeight(), 300U);
    EXPECT_EQ(m_pController->lowerPaneHeight(), 150U);
    EXPECT_EQ(m_pController->resizingMode(), static_cast<EMode>(1));

    QSignalSpy layout(m_pController.get(), &TGameWindowController::layoutChanged);
    QSignalSpy stored(m_pOptions.get(), &orvan::config::TClientOptions::optionChanged);
    // Writing the current values must store nothing and lay out nothing. Both spies are checked
    // after the event loop has run, so a late announcement would be caught too.
    m_pController->setUpperPaneHeight(300);
    m_pController->setLowerPaneHeight(150);
    m_pController->setResizingMode(static_cast<EMode>(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(stored.count(), 0);

    // One write for each property, each with a value that differs from the stored one. The 0 for
    // the lower pane checks that a height of nothing is stored like any other.
    const std::function<void()> writes[] = {[this] { m_pController->setUpperPaneHeight(320); },
                                            [this] { m_pController->setLowerPaneHeight(0); },
                                            [this] { m_pController->setResizingMode(static_cast<EMode>(2)); }};
    for (const auto& write : writes) {
        // Cleared before each write, so that each one has to cause a layout of its own.
        layout.clear();
        write();
        EXPECT_TRUE(QTest::qWaitFor([&] { return layout.count() >= 1; }));
    }
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 320);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowLowerPaneHeight), 0);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowResizingMode), 2);

    for (const EClientOption option :
         {EClientOption::gameWindowUpperPaneHeight, EClientOption::gameWindowLowerPaneHeight,
          EClientOption::gameWindowResizingMode}) {
        layout.clear();
        // Goes past the controller's setters, as the options dialog would. One more than the
        // stored value is a sure change: 320 becomes 321, 0 becomes 1 and 2 becomes 3.
        m_pOptions->setIntOption(option, m_pOptions->getIntOption(option) + 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return layout.count() >= 1; })) << static_cast<int>(option);
    }
}

// Web-service replies cached today, so that the start screen reads them
// without asking the service.
class TFreshWebCache : public orvan::shared::TOrvanFileSystemHelper
{
public:
    // The base folder only satisfies the base class; the two replies come from the arguments. Both
    // are stamped with the time passed in, which must be the controller's clock and not the real
    // one for them to count as fresh.
    TFreshWebCache(const QString& base, const QDateTime& now, QJsonObject boosted, QJsonObject live)
        : TOrvanFileSystemHelper(QDir(base), std::make_shared<::shared::TFileSystemHelper>())
        , m_Boosted(stamped(std::move(boosted), now))
        , m_Live(stamped(std::move(live), now))
    {
    }
    // Answers from memory instead of reading a file, as does the function below.
    QJsonDocument readBoostedCreature() override { return m_Boosted; }
    QJsonDocument readOnlineNumbers() override { return m_Live; }

private:
    // Static, because it runs while the members are still being initialised. The stamp is written
    // into the document itself, so it works on a local copy and returns that.
    static QJsonDocument stamped(QJsonObject object, const QDateTime& now)
    {
        QJsonDocument document(object);
        orvan::news::stampLastUpdate(document, now);
        return document;
    }
    QJsonDocument m_Boosted;
    QJsonDocument m_Live;
};

// The boosted creature's name comes from the monster list and the boss's
// from the boss list, even where both lists use the same race id; a race
// that its list lacks has no name, and the start screen's line calls it
// unknown. The live numbers are the uploader's.
TEST_F(TGameWindowControllerTest, BoostedNamesComeFromTheirOwnListsAndLiveNumbersAreRelayed)
{
    using orvan::staticdata::TMonsterInfo;
    // Race 7 is in both lists under different names, 9 only among the monsters and 8 only among
    // the bosses. That makes a lookup in the wrong list visible.
    orvan::staticdata::TStaticData data;
    data.monsters = {TMonsterInfo{7, QStringLiteral("cave rat")}, TMonsterInfo{9, QStringLiteral("swamp troll")}};
    data.bosses = {TMonsterInfo{7, QStringLiteral("old king rat")}, TMonsterInfo{8, QStringLiteral("the ghoul lord")}};
    orvan::staticdata::installStaticData(data);
    // The tables are the process's: emptied again however the test ends.
    const std::unique_ptr<void, void (*)(void*)> emptyTables(&data,
                                                             [](void*) { orvan::staticdata::installStaticData({}); });
    struct TCase
    {
        int creature;
        int boss;
        QString creatureName;
        QString bossName;
    };
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    createController();
    m_pController->createGameWindow();
    QSignalSpy boosted(m_pController.get(), &TGameWindowController::boostedCreatureRaceChanged);
    QSignalSpy live(m_pController.get(), &TGameWindowController::liveInformationChanged);
    // The case 8 and 9 asks for a creature that only the boss list has and for a boss that only
    // the monster list has, so both names must be empty. The expected names also show that each
    // word gets a capital: "cave rat" is read as "Cave Rat".
    for (const TCase& c : {TCase{7, 7, QStringLiteral("Cave Rat"), QStringLiteral("Old King Rat")},
                           TCase{8, 9, QString(), QString()}, TCase{0, 0, QString(), QString()}}) {
        // Only the boosted spy is cleared. From the second case on the wait below therefore
        // depends on that one, while the live numbers, which are the same in each case, have
        // already been counted.
        boosted.clear();
        const QJsonObject boostedReply{{"creatureraceid", c.creature}, {"bossraceid", c.boss}};
        const QJsonObject liveReply{{"playersonline", 1200},
                                    {"twitchstreams", 3},
                                    {"twitchviewer", 45},
                                    {"gamingyoutubestreams", 6},
                                    {"gamingyoutubeviewer", 78}};
        // Each case hands over a new cache object with its own replies, stamped with the fixture's
        // clock, which makes the controller read the values again.
        m_pController->setWebCacheFiles(
            std::make_shared<TFreshWebCache>(base.path(), m_pClock->getCurrentDateTime(), boostedReply, liveReply));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boosted.count() >= 1 && live.count() >= 1; }));
        EXPECT_EQ(m_pController->boostedCreatureRace(), c.creature);
        EXPECT_EQ(m_pController->boostedBossRace(), c.boss);
        EXPECT_EQ(m_pController->boostedCreatureName(), c.creatureName) << c.creature;
        EXPECT_EQ(m_pController->boostedBossName(), c.bossName) << c.boss;
        // With race 0 only the numbers and the empty names are checked, not the text of the start
        // screen's lines.
        if (c.creature == 0)
            continue;
        const auto lineText = [&](const char* name) {
            QQuickItem* pLine = findItem(m_pController->gameWindowItem(), QString::fromLatin1(name));
            // A missing line gives a readable text instead of a null access, so the failure
            // message tells what went wrong.
            return pLine ? pLine->property("text").toString() : QStringLiteral("no such line");
        };
        const QString unknown = qtTrId("monsters_unknown_name");
        // An empty name must not leave a gap in the line: the text for an unknown monster is
        // expected in its place.
        EXPECT_TRUE(lineText("boostedCreature").contains(c.creatureName.isEmpty() ? unknown : c.creatureName))
            << lineText("boostedCreature").toStdString();
        EXPECT_TRUE(lineText("boostedBoss").contains(c.bossName.isEmpty() ? unknown : c.bossName))
            << lineText("boostedBoss").toStdString();
    }
    // Checked once after the loop, as the live reply is the same in each case.
    EXPECT_EQ(m_pController->onlinePlayerCount(), 1200);
    EXPECT_EQ(m_pController->twitchStreamCount(), 3);
    EXPECT_EQ(m_pController->twitchViewerCount(), 45);
    EXPECT_EQ(m_pController->youTubeStreamCount(), 6);
    EXPECT_EQ(m_pController->youTubeViewerCount(), 78);
}

// Asks the question once for each way of answering it. Only Yes may store the index and end the
// need for confirmation; No and Escape must leave both as they were.
TEST_F(TGameWindowControllerTest, KeepRendererQuestionStoresTheRendererOnlyOnYes)
{
    enum class EAnswer {
        Yes,
        No,
        Escape
    };
    struct TCase
    {
        EAnswer answer;
        int rendererIndex;
        const char* rendererNameId;
    };
    // The question names the renderer; an index past the known ones reads as
    // unknown.
    for (const TCase& c : {TCase{EAnswer::Yes, 3, "renderer_software"}, TCase{EAnswer::No, 5, "renderer_anglev2"},
                           TCase{EAnswer::Escape, 9, "dummy_unknown"}}) {
        const EAnswer answer = c.answer;
        // What the client does before asking.
        m_pOptions->setIntOption(EClientOption::rendererIndex, 0);
        m_pOptions->setRendererChangeConfirmationRequired(true);
        // The fixture's helper is called again in each round. The end of the round has taken the
        // previous controller and its window down completely.
        createController();
        m_pController->createGameWindow();
        m_pController->showKeepRendererDialog(c.rendererIndex);
        // The controller lends this pointer. After the answer it returns null here, so the dialog
        // is not touched again below.
        TMessageDialogController* pDialog = m_pController->keepRendererDialog();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_TRUE(pDialog->isShown());
        QQuickItem* pMessage = findItem(pDialog->dialogItem(), QStringLiteral("message"));
        ASSERT_NE(pMessage, nullptr);
        const QString message = pMessage->property("text").toString();
        EXPECT_TRUE(message.contains(qtTrId(c.rendererNameId))) << message.toStdString();
        // A remaining %1 would mean that the renderer's name was never put into the text.
        EXPECT_FALSE(message.contains(QLatin1String("%1"))) << message.toStdString();
        // Connected before the answer, since the dialog closes while the answer is being handled.
        QSignalSpy closedSpy(pDialog, &TDialogControllerBase::dialogClosed);
        switch (answer) {
        case EAnswer::Yes:
            // Passes the button's number in a QVariant directly to the dialog's handler, so no
            // click has to be aimed at the button.
            pDialog->onDialogButtonClicked(QVariant(int(TMessageDialogButton::YES)), false);
            break;
        case EAnswer::No:
            pDialog->onDialogButtonClicked(QVariant(int(TMessageDialogButton::NO)), false);
            break;
        case EAnswer::Escape:
            pDialog->onDialogEscapeKeyPressed();
            break;
        }
        const bool yes = answer == EAnswer::Yes;
        // Yes stores the index that was passed in, 3 in the first case; after No and Escape the 0
        // written before the question is still there.
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::rendererIndex), yes ? c.rendererIndex : 0);
        EXPECT_EQ(m_pOptions->isRendererChangeConfirmationRequired(), !yes);
        EXPECT_EQ(closedSpy.count(), 1);
        EXPECT_EQ(m_pController->keepRendererDialog(), nullptr);
        // Takes the game window down as TearDown does, so that the next round starts without a
        // trace of this one: out of the scene, marked for deletion, the controller destroyed, and
        // the waiting deletion carried out at once.
        m_pController->gameWindowItem()->setParentItem(nullptr);
        m_pController->gameWindowItem()->deleteLater();
        m_pController.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Changes the fake behind the controller's back and checks at which moments it looks again: when
// the start screen shows and when a key is released there, but not on a key press and not on the
// game screen.
TEST_F(TGameWindowControllerTest, CapsLockIsReadOnStartScreenAndKeyReleasesOnly)
{
    m_pCapsLock->m_bOn = true;
    createController();
    m_pController->createGameWindow();
    EXPECT_TRUE(m_pController->isCapsLockActive());
    QSignalSpy spy(m_pController.get(), &TGameWindowController::isCapsLockActiveChanged);

    m_pCapsLock->m_bOn = false;
    // Press and release are sent apart to tell them from each other: after the press the old value
    // must still stand, after the release the new one.
    QTest::keyPress(m_pWindow.get(), Qt::Key_A);
    EXPECT_TRUE(m_pController->isCapsLockActive());
    QTest::keyRelease(m_pWindow.get(), Qt::Key_A);
    EXPECT_FALSE(m_pController->isCapsLockActive());
    EXPECT_EQ(spy.count(), 1);

    // A release with no change emits nothing.
    QTest::keyClick(m_pWindow.get(), Qt::Key_B);
    EXPECT_EQ(spy.count(), 1);

    // On the game screen the filter is gone.
    m_pController->showGameScreen();
    m_pCapsLock->m_bOn = true;
    // Caps Lock is on now, but the release of this key must not be looked at, so the value stays
    // false until the start screen returns.
    QTest::keyClick(m_pWindow.get(), Qt::Key_C);
    EXPECT_FALSE(m_pController->isCapsLockActive());
    m_pController->showStartScreen();
    EXPECT_TRUE(m_pController->isCapsLockActive());
    // The second signal comes from showing the start screen, which reads the key again without
    // waiting for a release.
    EXPECT_EQ(spy.count(), 2);
}

// The status bar belongs to the controller and exists before there is a session. Its getters must
// then give zeros, nulls and an empty list instead of reading through a missing session.
TEST_F(TGameWindowControllerTest, StatusBarWithoutSessionReadsZeroAndOpensTheBoostStore)
{
    createController();
    TStatusBarController* pStatusBar = m_pController->statusBarController();
    ASSERT_NE(pStatusBar, nullptr);
    // The same object through the meta-object, which is the way QML gets at it.
    EXPECT_EQ(m_pController->property("statusBarController").value<QObject*>(), pStatusBar);
    for (const char* property :
         {"maxHitpoints", "currentHitpoints", "maxMana", "currentMana", "manaShield", "maxManaShield"}) {
        EXPECT_EQ(pStatusBar->property(property).toInt(), 0) << property;
    }
    EXPECT_EQ(pStatusBar->xpSkill(), nullptr);
    EXPECT_EQ(pStatusBar->remainingSkill(), nullptr);
    EXPECT_TRUE(pStatusBar->playerStates().isEmpty());
    EXPECT_EQ(pStatusBar->dialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(pStatusBar->dialogStyle(), TStatusBarController::Default);

    m_Actions.clear();
    // Called by name, as the bar's QML does. The list was cleared just before, so the one action
    // in it comes from this click.
    ASSERT_TRUE(QMetaObject::invokeMethod(pStatusBar, "onClickedOpenStoreXPBoost"));
    ASSERT_EQ(actionTypes(), std::vector<int>{219});
    const auto* pStore = dynamic_cast<const orvan::input::TGameActionOpenStore*>(m_Actions.back().get());
    ASSERT_NE(pStore, nullptr);
    orvan::store::TStoreOpenParameters expected;
    expected.kind = 1;       // category deep link
    expected.kind1Value = 1; // the experience-boost category
    // Compares the parameters as a whole: apart from the two fields set above, the others must
    // still have their defaults.
    EXPECT_EQ(pStore->getParameters(), expected);
}

TEST_F(TGameWindowControllerTest, StatusBarVisibilityFollowsItsOption)
{
    createController();
    EXPECT_TRUE(m_pController->statusBarVisible());
    QSignalSpy spy(m_pController.get(), &TGameWindowController::statusBarVisibilityChanged);
    m_pOptions->setBoolOption(EClientOption::statusBarEnabled, false);
    EXPECT_FALSE(m_pController->statusBarVisible());
    // Checked without running the event loop, so the signal has to come while the option is being
    // set.
    EXPECT_GE(spy.count(), 1);
}

// Moves the bar to each edge in turn and checks three things there: which component the loader
// holds, that it is tied to this status bar controller, and that its menu offers the other three
// edges but not the current one.
TEST_F(TGameWindowControllerTest, EachStatusBarEdgeLoadsItsComponentAndInvalidNone)
{
    // The skill and state icons.
    orvan::shared::registerImageProviders(*m_pEngine);
    createController();
    m_pController->createGameWindow();
    m_pController->showGameScreen();
    // Declared before the session that works on this folder, so the folder is removed only after
    // the test's own pointer to the session is gone.
    QTemporaryDir base;
    const auto pSession = std::make_shared<orvan::gamewindow::test::TCharacterSession>(base.path());
    TStatusBarController* pStatusBar = m_pController->statusBarController();
    pStatusBar->setGameSession(pSession);
    QQuickItem* pLoader = findItem(m_pController->gameWindowItem(), QStringLiteral("statusBarLoader"));
    ASSERT_NE(pLoader, nullptr);
    // Asks the loader again on each call. Its item is replaced when the edge changes, so a pointer
    // kept from earlier could be stale.
    const auto loaded = [pLoader] { return pLoader->property("item").value<QObject*>(); };
    EXPECT_EQ(loaded(), nullptr) << "Invalid loads nothing";

    // Top and bottom share one component and left and right another. The two sides differ only in
    // the mirrored flag, and positionId is the text id of the edge's entry in the menu.
    const struct
    {
        orvan::game::EStatusbarPosition position;
        const char* objectName;
        bool mirrored;
        const char* positionId;
    } edges[] = {{orvan::game::EStatusbarPosition::Top, "statusBar", false, "statusbar_position_top"},
                 {orvan::game::EStatusbarPosition::Bottom, "statusBar", false, "statusbar_position_bottom"},
                 {orvan::game::EStatusbarPosition::Left, "statusBarSide", false, "statusbar_position_left"},
                 {orvan::game::EStatusbarPosition::Right, "statusBarSide", true, "statusbar_position_right"}};
    // A right click on the bar opens its menu, which never offers the edge it
    // sits at.
    setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    // The texts of the entries now in the menu; empty while no menu has been opened.
    const auto offered = [] {
        QStringList texts;
        for (QObject* pEntry : globalContextMenu()->entries())
            texts << pEntry->property("text").toString();
        return texts;
    };
    for (const auto& edge : edges) {
        // Written to the session's storage and not to the controller, so the bar has to follow the
        // character's settings by itself.
        pSession->m_pStatusbar->setPosition(edge.position);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded() != nullptr; })) << edge.objectName;
        EXPECT_EQ(loaded()->objectName(), QLatin1String(edge.objectName));
        EXPECT_EQ(loaded()->property("statusController").value<QObject*>(), pStatusBar);
        // Only the side component is asked for the flag; the bars at the top and bottom are left
        // out.
        if (edge.position == orvan::game::EStatusbarPosition::Right ||
            edge.position == orvan::game::EStatusbarPosition::Left)
            EXPECT_EQ(loaded()->property("mirrored").toBool(), edge.mirrored);

        // Closes and empties the menu of the round before, so that the wait for entries below
        // cannot be met by old ones.
        QMetaObject::invokeMethod(globalContextMenu().get(), "onRequestClose");
        globalContextMenu()->clearEntries();
        auto* pBar = qobject_cast<QQuickItem*>(loaded());
        // The click needs an area to land on, and a newly loaded bar may get its size only in a
        // later pass of the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pBar->width() > 0 && pBar->height() > 0; })) << edge.objectName;
        clickItem(pBar, Qt::RightButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !offered().isEmpty(); })) << edge.positionId;
        EXPECT_FALSE(offered().contains(shownText(QString::fromLatin1(edge.positionId)))) << edge.positionId;
        for (const auto& other : edges) {
            // Compares addresses: both loops refer to elements of the same array, so equal
            // addresses mean the same edge.
            if (&other != &edge)
                EXPECT_TRUE(offered().contains(shownText(QString::fromLatin1(other.positionId)))) << other.positionId;
        }
    }
    QMetaObject::invokeMethod(globalContextMenu().get(), "onRequestClose");
    // The menu was built over this test's engine and window, so the global pointer lets go of it
    // before those are taken down.
    setGlobalContextMenu(nullptr);
    // Switched off by its option, the bar goes.
    m_pOptions->setBoolOption(EClientOption::statusBarEnabled, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded() == nullptr; }));
    // The status bar lives on until TearDown, whereas the session and its folder end with this
    // function, so it is told to let go of the session here.
    pStatusBar->setGameSession(nullptr);
}

// ---- Hints over HTTP on a settable clock ---------------------------------

const QByteArray hintsDocument = R"([{"title":"Tip","richText":"Use the map."}])";

// The answer is the same each time, so the number of requests is what tells a download from a hint
// taken from the cache.
TEST_F(TGameWindowControllerTest, HintsAreDownloadedAtMostOnceAnHour)
{
    THttpTestServer server(
        [](const orvan::testsupport::THttpTestRequest&) { return THttpTestResponse::ok(hintsDocument); });
    const QUrl url = server.url(QStringLiteral("/hints.json"));
    createController(url);
    // No start screen is requested here: creating the controller is enough to start the download.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->hintAreaTitle() == QStringLiteral("Tip"); }));
    // Checks only the end of the text, as the controller may put something in front of the
    // downloaded part.
    EXPECT_TRUE(m_pController->hintAreaRichText().endsWith(QStringLiteral("Use the map.")));
    EXPECT_EQ(server.requests().size(), 1U);

    // Within the hour: picked from the cache.
    m_pController->setHintAreaTitle(QStringLiteral("other"));
    // One second short of the hour, so the hint must still come from the cache. It is expected at
    // once below, with no wait for a reply.
    m_pClock->advanceSeconds(3599);
    m_pController->showStartScreen();
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Tip"));
    EXPECT_EQ(server.requests().size(), 1U);

    // After it: downloaded again.
    m_pClock->advanceSeconds(1);
    m_pController->showStartScreen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2U; }));
}

// The first request fails and the later ones succeed. A failure must leave a usable hint on the
// screen and must not start the hour of waiting.
TEST_F(TGameWindowControllerTest, FailedHintsDownloadShowsDefaultsAndIsRetried)
{
    // Counts the requests and is referred to by the server's answer function. It is declared
    // before the server, so it is still there when the server is destroyed.
    int answered = 0;
    THttpTestServer server([&](const orvan::testsupport::THttpTestRequest&) {
        return ++answered == 1 ? THttpTestResponse::withStatus(500) : THttpTestResponse::ok(hintsDocument);
    });
    const QUrl url = server.url(QStringLiteral("/hints.json"));
    createController(url);
    // Waits for some title and not for a certain one, so that a wrong default shows as a
    // difference below and not as a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pController->hintAreaTitle().isEmpty(); }));
    EXPECT_EQ(m_pController->hintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(m_pController->hintAreaRichText(), qtTrId("default_hint"));

    // Same second: the failure did not count as a download.
    m_pController->updateHint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->hintAreaTitle() == QStringLiteral("Tip"); }));
    EXPECT_EQ(server.requests().size(), 2U);

    // A download of another address is none of the hints' business.
    m_pController->onHintDownloadFailed(QUrl(QStringLiteral("http://127.0.0.1:1/other")),
                                        QNetworkReply::ConnectionRefusedError, QString());
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Tip"));
    // Nor is another address's document: the shown hint and the cache stay.
    m_pController->onHintDownloadSuccess(QUrl(QStringLiteral("http://127.0.0.1:1/other")),
                                         QByteArrayLiteral(R"([{"title": "Other", "richText": "Elsewhere."}])"));
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Tip"));
    // The cache holds a single hint, so the random choice can only give "Tip". Had the foreign
    // document replaced the cache, "Other" would appear.
    m_pController->selectRandomHintFromCache();
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Tip"));
}

// Reports true twice in a row on purpose: the repeated value must be announced like a change,
// which makes three signals for three reports.
TEST_F(TGameWindowControllerTest, TheLoginStateIsAnnouncedOnEveryReport)
{
    createController();
    QSignalSpy spy(m_pController.get(), &TGameWindowController::authenticatedStateChanged);
    for (const bool authenticated : {true, true, false}) {
        m_pController->onAuthenticatedChanged(authenticated);
        EXPECT_EQ(m_pController->property("isAuthenticated").toBool(), authenticated);
    }
    EXPECT_EQ(spy.count(), 3) << "also when the state is unchanged";
}

// An empty address means that there is nothing to download. The defaults must show, and the log
// must not contain a failed download or an invalid address.
TEST_F(TGameWindowControllerTest, WithoutAHintsAddressTheDefaultsShowSilently)
{
    QStringList messages;
    // Qt's message handler is a plain function pointer, so the lambda cannot capture the list and
    // reaches it through this static pointer instead.
    static QStringList* pMessages = nullptr;
    pMessages = &messages;
    // Installed before the controller is made, since creating it already shows the first hint.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { pMessages->append(message); });
    createController(QUrl());
    m_pController->showStartScreen();
    // Lets a failure that is reported later still arrive while the handler is listening.
    QCoreApplication::processEvents();
    // Put back before the checks, because the list is local to this test and later messages must
    // not be written to it.
    qInstallMessageHandler(previous);
    pMessages = nullptr;

    EXPECT_EQ(m_pController->hintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(m_pController->hintAreaRichText(), qtTrId("default_hint"));
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains(QStringLiteral("Hints download failed"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Invalid URL"))) << message.toStdString();
    }
}

// Guards the stored time of the last download against being cut to 32 bits. A cut value would turn
// negative, the hour would seem long past, and the second start screen would download again.
TEST_F(TGameWindowControllerTest, LastHintsDownloadSurvivesTheYear2038)
{
    THttpTestServer server(
        [](const orvan::testsupport::THttpTestRequest&) { return THttpTestResponse::ok(hintsDocument); });
    // Past 2^31 seconds since the epoch.
    m_pClock->setSeconds((qint64(1) << 31) + 100);
    createController(server.url(QStringLiteral("/hints.json")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->hintAreaTitle() == QStringLiteral("Tip"); }));
    // A minute later the hint comes from the cache, at once.
    m_pController->setHintAreaTitle(QStringLiteral("other"));
    m_pClock->advanceSeconds(60);
    m_pController->showStartScreen();
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Tip"));
    // Still the one request from the start: the second hint came from the cache.
    EXPECT_EQ(server.requests().size(), 1U);
}

// ---- The login mask with real mouse and key events ------------------------

class TLoginMaskTest : public TGameWindowControllerTest
{
protected:
    void SetUp() override
    {
        TGameWindowControllerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Stored before the controller is created, so that the mask opens with this address in its
        // field.
        m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("stored@example.invalid"));
        createController();
        m_pController->createGameWindow();
        m_pEmail = findItem(m_pController->gameWindowItem(), QStringLiteral("emailField"));
        m_pPassword = findItem(m_pController->gameWindowItem(), QStringLiteral("passwordField"));
        m_pLogin = findItem(m_pController->gameWindowItem(), QStringLiteral("loginButton"));
        ASSERT_NE(m_pEmail, nullptr);
        ASSERT_NE(m_pPassword, nullptr);
        ASSERT_NE(m_pLogin, nullptr);
        // The tests click on these items, so they wait until the mask is laid out and the button
        // has an area to hit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pLogin->isVisible() && m_pLogin->width() > 0; }));
    }

    QString text(QQuickItem* pField) const { return pField->property("text").toString(); }

    // Replaces the field's text by typing.
    void type(QQuickItem* pField, const QString& value)
    {
        clickItem(pField);
        // The keys go to the window, which passes them to the item with the focus. Typing too
        // early would send them elsewhere.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pField->hasActiveFocus(); }));
        // Selects the whole text so that Backspace removes it. With an empty value the function
        // therefore just clears the field.
        QTest::keyClick(m_pWindow.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_pWindow.get(), Qt::Key_Backspace);
        // One key at a time and through Latin-1, so only characters of that set can be typed this
        // way.
        for (const QChar character : value)
            QTest::keyClick(m_pWindow.get(), character.toLatin1());
        // Confirms that the keys arrived. A failed assertion here leaves only this helper; the
        // calling test runs on with the failure recorded.
        ASSERT_EQ(text(pField), value);
    }

    QQuickItem* m_pEmail = nullptr;
    QQuickItem* m_pPassword = nullptr;
    QQuickItem* m_pLogin = nullptr;
};

// Tries each field empty in turn before the complete login, then logs in a second time with
// Return. The spy runs through the whole test, so its count must be 0 until both fields are
// filled.
TEST_F(TLoginMaskTest, LogsInOnlyWithBothFieldsThenClearsThePassword)
{
    QSignalSpy spy(m_pController.get(), &TGameWindowController::loginRequested);
    EXPECT_EQ(text(m_pEmail), QStringLiteral("stored@example.invalid"));

    // An empty password, then an empty e-mail: nothing.
    type(m_pEmail, QStringLiteral("typed@example.invalid"));
    clickItem(m_pLogin);
    EXPECT_EQ(spy.count(), 0);
    type(m_pEmail, QString());
    type(m_pPassword, QStringLiteral("secret"));
    clickItem(m_pLogin);
    EXPECT_EQ(spy.count(), 0);

    type(m_pEmail, QStringLiteral("typed@example.invalid"));
    clickItem(m_pLogin);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("typed@example.invalid"));
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("secret"));
    // The password is wiped as soon as the request is out, without waiting for an answer to it.
    EXPECT_EQ(text(m_pPassword), QString());
    // Not remembered: back to the stored address.
    EXPECT_EQ(text(m_pEmail), QStringLiteral("stored@example.invalid"));

    // Return in the password field logs in as well; remembered, the typed
    // address stays.
    m_pController->setRememberEmail(true);
    type(m_pEmail, QStringLiteral("kept@example.invalid"));
    type(m_pPassword, QStringLiteral("other"));
    // Typing the password left the focus in its field, so Return is received there.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(1).toString(), QStringLiteral("other"));
    EXPECT_EQ(text(m_pPassword), QString());
    EXPECT_EQ(text(m_pEmail), QStringLiteral("kept@example.invalid"));
}

// A "Log in" that cannot log in says what is missing and goes to that
// field; the note follows the fields and leaves once both are filled, and
// its line is kept so that the fields stay where they are.
TEST_F(TLoginMaskTest, ARefusedLoginSaysWhatIsMissing)
{
    QQuickItem* pHint = findItem(m_pController->gameWindowItem(), QStringLiteral("loginMissingHint"));
    ASSERT_NE(pHint, nullptr);
    const auto hint = [pHint] { return pHint->property("text").toString(); };
    EXPECT_EQ(hint(), QString());
    // Taken while no note is shown; the loop compares with it to see that the note moves nothing.
    const qreal passwordY = m_pPassword->mapToScene({0, 0}).y();
    QSignalSpy spy(m_pController.get(), &TGameWindowController::loginRequested);

    // The text id names the note to expect, and emailFocused tells which field must have the focus
    // afterwards. With both fields empty it is the e-mail field.
    struct TCase
    {
        const char* email;
        const char* password;
        const char* hintId;
        bool emailFocused;
    };
    const TCase cases[] = {
        {"", "", "startscreen_enter_email_and_password", true},
        {"", "secret", "startscreen_enter_email", true},
        {"typed@example.invalid", "", "startscreen_enter_password", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.hintId);
        // Both fields are written anew in each case, and an empty text clears what the case before
        // has left.
        type(m_pEmail, QString::fromUtf8(c.email));
        type(m_pPassword, QString::fromUtf8(c.password));
        clickItem(m_pLogin);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(hint(), shownText(QString::fromLatin1(c.hintId)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return (c.emailFocused ? m_pEmail : m_pPassword)->hasActiveFocus(); }));
        EXPECT_EQ(m_pPassword->mapToScene({0, 0}).y(), passwordY) << "the fields stay in place";
    }
    // Typing the missing password ends the note; the login goes through.
    for (const QChar character : QStringLiteral("pw"))
        QTest::keyClick(m_pWindow.get(), character.toLatin1());
    // The last case left the address filled and the focus in the password field, so the typed "pw"
    // went there and completed the form. The note has to go by itself, before the next click.
    EXPECT_EQ(hint(), QString());
    clickItem(m_pLogin);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(hint(), QString());
}

// Fills in the mask completely and then leaves the start screen, so the screen is the only thing
// that can stop the login.
TEST_F(TLoginMaskTest, NoLoginOnTheGameScreen)
{
    QSignalSpy spy(m_pController.get(), &TGameWindowController::loginRequested);
    type(m_pEmail, QStringLiteral("typed@example.invalid"));
    type(m_pPassword, QStringLiteral("secret"));
    m_pController->showGameScreen();
    // The mask's own entry point, as a late click or Return would reach it.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->gameWindowItem(), "submitLogin"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_EQ(spy.count(), 0);
    // The password is still in its field. A login that had gone through would have cleared it.
    EXPECT_EQ(text(m_pPassword), QStringLiteral("secret"));
}

TEST_F(TLoginMaskTest, CapsLockWarningAndEmailEchoFollowTheController)
{
    QQuickItem* pWarning = findItem(m_pController->gameWindowItem(), QStringLiteral("capsLockWarning"));
    ASSERT_NE(pWarning, nullptr);
    EXPECT_FALSE(pWarning->isVisible());
    m_pCapsLock->m_bOn = true;
    // The controller reads Caps Lock when a key is released, and a click of Shift gives a release
    // without typing a character.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Shift);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pWarning->isVisible(); }));

    // The values of Normal and Password in the echo mode of Qt Quick's TextInput.
    constexpr int normalEcho = 0;
    constexpr int passwordEcho = 2;
    m_pController->setShowEmailAsPlainText(true);
    EXPECT_EQ(m_pEmail->property("echoMode").toInt(), normalEcho);
    m_pController->setShowEmailAsPlainText(false);
    EXPECT_EQ(m_pEmail->property("echoMode").toInt(), passwordEcho);
    // The switch concerns the e-mail field alone; the password must stay hidden whatever it is set
    // to.
    EXPECT_EQ(m_pPassword->property("echoMode").toInt(), passwordEcho);
}

// A dialog shown while another is up, as the login error over the connecting
// wait, keeps the keyboard when the one above it closes: the stack's request
// for the dialog focus takes it from the chat, not from the dialog.
TEST_F(TLoginMaskTest, TheDialogLeftOnTopKeepsTheKeyboard)
{
    // As the client wires the keyboard layer to the game window.
    QObject::connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::requestDialogFocus,
                     m_pController.get(), &TGameWindowController::releaseFocusFromChatInput);
    // The counterpart of the connection above: when the dialogs no longer need the focus, the chat
    // gets it back. Without the pair the test would not meet the contest between chat and dialog
    // that it is about.
    QObject::connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::releaseDialogFocus,
                     m_pController.get(), &TGameWindowController::bindFocusToChatInput);
    QQuickItem* pDialogPlaceholder = findItem(m_pController->gameWindowItem(), QStringLiteral("dialogPlaceholder"));
    ASSERT_NE(pDialogPlaceholder, nullptr);
    // Local to the test, so both dialogs are gone before TearDown removes the window they are
    // shown in.
    TMessageDialogController waiting(m_pEngine.get(), pDialogPlaceholder);
    TMessageDialogController error(m_pEngine.get(), pDialogPlaceholder);
    QSignalSpy errorAnswered(&error, &TMessageDialogController::buttonClicked);

    // Shows the two dialogs in both orders. The wait dialog is closed in either case, once as the
    // upper and once as the lower one, and the error dialog must end up with the keyboard.
    for (const bool errorFirst : {true, false}) {
        SCOPED_TRACE(errorFirst ? "the error shown under the wait" : "the error shown over the wait");
        errorAnswered.clear();
        if (errorFirst) {
            error.showMessage(QStringLiteral("Login error"), QStringLiteral("No."), TMessageDialogButton::okButtons());
            waiting.showMessage(QStringLiteral("Connecting"), QStringLiteral("..."),
                                TMessageDialogButton::cancelButtons());
        } else {
            waiting.showMessage(QStringLiteral("Connecting"), QStringLiteral("..."),
                                TMessageDialogButton::cancelButtons());
            error.showMessage(QStringLiteral("Login error"), QStringLiteral("No."), TMessageDialogButton::okButtons());
        }
        waiting.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return error.dialogItem() && error.dialogItem()->isVisible(); }));
        EXPECT_TRUE(error.dialogItem()->hasActiveFocus());
        // Sent to the window and not to the dialog, so it reaches the error's OK button only if
        // the focus is really there.
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        EXPECT_EQ(errorAnswered.count(), 1);
        // The same two controllers are used in the next round, so this one ends with neither of
        // them shown.
        error.close();
    }
}

// The game screen shown under a pointer resting at the top right, a dialog
// already over the button bar there (as after login): a bar button's hover
// text does not come up over the dialog, nor stays there once the pointer
// moves on, for each kind of hover text. The button's area read itself
// hovered when the game screen showed, without the window's hover, so no
// leave ever reached it.
TEST_F(TGameWindowControllerTest, ABarButtonsHoverTextIsNotLeftOverADialogAfterLogin)
{
    createController();
    m_pController->createGameWindow();
    QQuickItem* pGameWindow = m_pController->gameWindowItem();
    QQuickItem* pMainFrame = findItem(pGameWindow, QStringLiteral("mainFrame"));
    QQuickItem* pDialogs = findItem(pGameWindow, QStringLiteral("dialogPlaceholder"));
    ASSERT_TRUE(pMainFrame && pDialogs);
    // Builds an item from a piece of QML and hangs it into the given parent. That parent is only
    // visual: the caller owns the result and keeps it in a unique_ptr.
    const auto make = [&](QQuickItem* pParent, const QString& qml) {
        QQmlComponent component(m_pEngine.get());
        component.setData(("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\nimport \"qrc:/qml\"\n" + qml).toUtf8(),
                          QUrl());
        auto* pItem = qobject_cast<QQuickItem*>(component.create());
        // An expectation and not an assertion, because gtest's fatal assertions return without a
        // value and this lambda returns one. The caller asserts on the pointer instead.
        EXPECT_NE(pItem, nullptr) << component.errorString().toStdString();
        if (pItem)
            pItem->setParentItem(pParent);
        return pItem;
    };
    // A help marker's box, or a shown popup.
    std::function<QQuickItem*(QQuickItem*)> shownPopup = [&](QQuickItem* pRoot) -> QQuickItem* {
        // A hidden item ends the search in its branch, as nothing below it can be on the screen.
        if (!pRoot || !pRoot->isVisible())
            return nullptr;
        // Asks by class name, since the item behind a Qt Quick Controls popup is a private class
        // of Qt.
        if (pRoot->inherits("QQuickPopupItem"))
            return pRoot;
        // Searches depth first and returns the first shown popup it meets.
        for (QQuickItem* pChild : pRoot->childItems())
            if (QQuickItem* pFound = shownPopup(pChild))
                return pFound;
        return nullptr;
    };
    // Looks for a visible hover text of any of the three kinds: first the rectangle called
    // "toolTip", then any shown popup in the window. Null means that none is up.
    const auto shownTip = [&]() -> QQuickItem* {
        QQuickItem* pTip = findItem(m_pWindow->contentItem(), QStringLiteral("toolTip"));
        if (pTip && pTip->isVisible() && pTip->inherits("QQuickRectangle"))
            return pTip;
        return shownPopup(m_pWindow->contentItem());
    };
    // A label for the trace and the QML that goes inside the test's button. Each kind shows its
    // text by another route, so the whole sequence runs once for each.
    const std::pair<const char*, const char*> kinds[] = {
        {"a help marker's hover text", "ToolTipArea { acceptedButtons: Qt.NoButton; text: \"Cyclopedia\" }"},
        {"a button's shared tooltip", "NoticeButton { anchors.fill: parent; label: \"Cyclopedia and more\" }"},
        {"a caption's tooltip of its own", "CaptionHoverText { text: \"Cyclopedia\" }"},
    };
    const int right = int(m_pWindow->width());
    for (const auto& [name, qml] : kinds) {
        SCOPED_TRACE(name);
        // From the second round on the game screen is still up, so each round goes back to the
        // state before login first.
        m_pController->showStartScreen();
        std::unique_ptr<QQuickItem> pButton(
            make(pMainFrame, QStringLiteral("Rectangle { width: 30; height: 18; color: \"grey\"\n  %1 }").arg(qml)));
        std::unique_ptr<QQuickItem> pDialog(
            make(pDialogs, QStringLiteral("Rectangle { width: 200; height: 120\n"
                                          "  MouseArea { anchors.fill: parent; hoverEnabled: true } }")));
        ASSERT_TRUE(pButton && pDialog);
        // With a width of 30 and a height of 18 the button reaches from right - 70 to right - 40
        // and from 10 to 28. The dialog reaches from right - 220 to right - 20 and down to 120, so
        // it covers the button completely.
        pButton->setPosition(QPointF(right - 70, 10));
        pDialog->setPosition(QPointF(right - 220, 0));
        // The pointer comes to rest there while the start screen shows.
        QTest::mouseMove(m_pWindow.get(), QPoint(right - 60, 40));
        // The centre of the button, a spot that the dialog covers too. The move before it ended
        // below the button, so the pointer really enters here.
        QTest::mouseMove(m_pWindow.get(), QPoint(right - 55, 19));
        // Hover is worked out along with the drawing of frames, so a check made at once could pass
        // too early.
        waitForTwoFrames(m_pWindow.get());
        ASSERT_EQ(shownTip(), nullptr);

        m_pController->showGameScreen();
        // Shows that the button has come onto the screen with the game screen. If it were hidden,
        // a missing hover text would prove nothing.
        ASSERT_TRUE(pButton->isVisible());
        waitForTwoFrames(m_pWindow.get());
        EXPECT_EQ(shownTip(), nullptr) << "the hover text came up over the dialog";
        // Still over the dialog but 80 to the left of the button's left edge, so a text that
        // belongs to the button has no reason to stay.
        QTest::mouseMove(m_pWindow.get(), QPoint(right - 150, 80));
        waitForTwoFrames(m_pWindow.get());
        EXPECT_EQ(shownTip(), nullptr) << "the hover text stayed over the dialog";

        // Without the dialog, the pointer brought onto the button shows the
        // text and taken off hides it.
        pDialog.reset();
        QTest::mouseMove(m_pWindow.get(), QPoint(right - 55, 19));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() != nullptr; })) << "no hover text on the button";
        QTest::mouseMove(m_pWindow.get(), QPoint(right - 150, 80));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() == nullptr; })) << "the hover text stayed";
    }
}

// A Qt Quick Controls button in a dialog over the game screen takes a click
// of the pointer at its centre, as the project's own buttons do: the amount
// dialog's OK publishes the waiting move.
TEST_F(TGameWindowControllerTest, AQtQuickControlsButtonInADialogOnTheGameScreenTakesAClick)
{
    createController();
    m_pController->createGameWindow();
    m_pController->showGameScreen();
    QQuickItem* pDialogPlaceholder = findItem(m_pController->gameWindowItem(), QStringLiteral("dialogPlaceholder"));
    ASSERT_NE(pDialogPlaceholder, nullptr);
    // Made in the placeholder of the real game window, so the click has to find its way through
    // the same layers as in the client.
    TSelectObjectAmountDialogController amount(m_pEngine.get(), pDialogPlaceholder);
    std::vector<std::shared_ptr<orvan::input::IGameAction>> published;
    QObject::connect(
        &amount, &TSelectObjectAmountDialogController::publishGameAction,
        [&published](std::shared_ptr<orvan::input::IGameAction> pAction) { published.push_back(pAction); });
    // The move that waits for its amount: an object with its place, its type and a count of 50.
    // The dialog receives it wrapped in the action that asks for the split.
    const auto pMove = std::make_shared<orvan::input::TGameActionMoveObject>(
        std::make_shared<orvan::input::TLocationWorldMapCoordinateContext>(
            orvan::worldmap::TWorldMapCoordinate(100, 100, 7)),
        std::make_shared<orvan::input::TObjectApperanceTypeGameActionContext>(3031), 50);
    amount.handleGameAction(std::make_shared<orvan::input::TGameActionShowSplitStackDialog>(pMove));
    ASSERT_TRUE(amount.isShown());

    QQuickItem* pOk = findItem(amount.dialogItem(), QStringLiteral("okButton"));
    ASSERT_NE(pOk, nullptr);
    // Makes sure that the test is about a Qt Quick Controls button. Should the dialog change to
    // another kind, the message names the class found.
    ASSERT_TRUE(pOk->inherits("QQuickAbstractButton")) << pOk->metaObject()->className();
    // The centre is worked out from the size, so a button without one would put the click at its
    // corner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pOk->isVisible() && pOk->width() > 0 && pOk->height() > 0; }));
    // The button is what the window finds under its centre.
    const QPointF centre = pOk->mapToScene(QPointF(pOk->width() / 2, pOk->height() / 2));
    // A point outside the window's content could not be hit, and the test would then blame the
    // button for it.
    ASSERT_TRUE(m_pWindow->contentItem()->contains(centre));
    // The pointer is brought to the spot before the click, as a user's would be, so the button
    // sees it arrive first.
    QTest::mouseMove(m_pWindow.get(), centre.toPoint());
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.empty(); })) << "the click reached no button";
    // Compares pointers: what is published must be the very move that was handed in, not a new
    // action like it.
    EXPECT_EQ(published.front(), pMove);
    EXPECT_FALSE(amount.isShown());
}

} // namespace
} // namespace orvan::gamewindow::test
