// The screenshot manager on a shown window: which requests lead to a grab,
// the backlog, the hand-over to a session, and the files the save task
// writes (names, pictures, order, PNG texts) with the messages it publishes.

#include "chat/chatcolors.h"
#include "common/testtranslator.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "screenshot/screenshotmanager.h"
#include "shared/clock/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/fakegamesession.h"
#include "support/logcapture.h"
#include "support/settableclockservice.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orvan::screenshot {
namespace {

using config::EClientOption;
using input::TGameActionPtr;

// A session that offers only its own creature (none without a name): what
// the screenshot manager asks of a session.
std::shared_ptr<testsupport::TFakeGameSession> sessionOf(const QString& playerName = QString())
{
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->loginRampUpFinished = true;
    pSession->pvpFrameSettingChangeable = true;
    if (!playerName.isEmpty()) {
        pSession->playerCreature = creatures::TCreature::create(0x10000001);
        pSession->playerCreature->setName(playerName);
    }
    return pSession;
}

// The time of the manager's fake clock written as a file name prefix: date, underscore, then hour,
// minute, second and milliseconds without separators, so 09:30:15.123 becomes 093015123. The time
// itself is fixed in makeManager, and the two have to be changed together.
const QString stamp = QStringLiteral("2026-12-14_093015123");

// Refuses every picture after counting it.
class TFailingFileSystemHelper : public orvan::shared::TOrvanFileSystemHelper
{
public:
    using TOrvanFileSystemHelper::TOrvanFileSystemHelper;
    void saveScreenshot(const QString&, const QImage&) override
    {
        ++m_Calls;
        throw std::runtime_error("disk full");
    }
    // Atomic because the save task may raise it while the test's own thread is running.
    std::atomic<int> m_Calls{0};
};

// Fixture with a real window showing a test scene, whose mapWindow item can be given a known
// colour before a grab. A test usually asks for a screenshot with an action, triggers the grab
// itself, then waits for the files in a temporary folder and for the actions the manager
// publishes.
class ScreenshotManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_BaseDirectory.isValid());
        // Turned off here so that backlog pictures turn up only in tests that switch the option
        // on.
        m_pOptions->setBoolOption(config::screenshotsUseBacklog, false);
        m_View.setResizeMode(QQuickView::SizeRootObjectToView);
        m_View.setSource(QUrl::fromLocalFile(QStringLiteral(ORVAN_SOURCE_DIR "/tests/screenshot/ScreenshotScene.qml")));
        ASSERT_NE(m_View.rootObject(), nullptr);
        m_View.resize(160, 120);
        m_View.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_View));
        m_pMapWindow = m_View.rootObject()->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
        ASSERT_NE(m_pMapWindow, nullptr);
    }

    // May be called several times in one test: the new manager replaces the old one, and the
    // looping tests rely on it starting with no pending event. The optional argument swaps in
    // another file helper, as the test of a failed write does.
    void makeManager(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles = nullptr)
    {
        if (!pFiles)
            pFiles = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
                QDir(m_BaseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pManager = std::make_shared<TScreenshotManager>(
            m_pOptions, pFiles,
            orvan::testsupport::TSettableClockService::at(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 15, 123))),
            m_View.contentItem(), m_View.rootObject());
        // m_Receiver lives in the test's thread, so an action published from another thread is
        // queued and delivered by the event loop there. m_Actions therefore needs no lock, but
        // such an action arrives only while the test processes events.
        QObject::connect(m_pManager.get(), &TScreenshotManager::publishGameAction, &m_Receiver,
                         [this](const TGameActionPtr& pAction) { m_Actions.push_back(pAction); });
    }

    void request(int kind)
    {
        m_pManager->handleGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(kind));
    }

    // Takes the pending screenshot of the game-world item in this colour.
    void grabInColour(const QColor& colour)
    {
        // The colour is set before the grab and identifies the picture later in its file. The grab
        // has to report success, so this also checks that a request was pending.
        m_pMapWindow->setProperty("color", colour);
        EXPECT_TRUE(m_pManager->takeScreenshotIfEventIsWainting());
    }

    QString screenshotsPath() const { return m_BaseDirectory.path() + QStringLiteral("/screenshots"); }
    // Sorted by name, which puts the numbered pictures of one event in order; the list is empty
    // while the folder does not exist yet.
    QStringList files() const { return QDir(screenshotsPath()).entryList(QDir::Files, QDir::Name); }
    QImage readFile(const QString& name) const { return QImage(screenshotsPath() + QLatin1Char('/') + name); }

    // Waits for an exact number, so a surplus file that is already there ends in failure once the
    // 20 seconds are over. Waiting also runs the event loop, which delivers queued signals.
    bool waitForFiles(int count)
    {
        return QTest::qWaitFor([&] { return files().size() == count; }, 20000);
    }
    bool waitForActions(std::size_t count)
    {
        return QTest::qWaitFor([&] { return m_Actions.size() >= count; }, 20000);
    }

    const testsupport::TScopedTranslator m_Translator{{{{"", "screenshot_saved"}, QStringLiteral("Saved %1 in %2")}}};
    QTemporaryDir m_BaseDirectory;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    QQuickView m_View;
    QQuickItem* m_pMapWindow = nullptr;
    QObject m_Receiver;
    std::vector<TGameActionPtr> m_Actions;
    // Declared last and so destroyed first, while the options, the window and the list its signal
    // writes to still exist.
    std::shared_ptr<TScreenshotManager> m_pManager;
};

TEST_F(ScreenshotManager, ALevelUpWithFourBacklogPicturesWritesFiveFilesOldestFirst)
{
    m_pOptions->setBoolOption(config::screenshotsUseBacklog, true);
    makeManager();
    // The session has to be set before the timer is started, as the timer does not run without
    // one.
    m_pManager->setGameSession(sessionOf(QStringLiteral("Rin Talos")));
    m_pManager->startBacklogTimerIfEnabled();
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());

    // Each picture has a colour of its own: four reds for the backlog, growing brighter, and green
    // for the event, so the pixel check below proves the order.
    const QColor colours[] = {QColor(0x10, 0, 0), QColor(0x20, 0, 0), QColor(0x30, 0, 0), QColor(0x40, 0, 0),
                              QColor(Qt::green)};
    for (int i = 0; i < 4; ++i) {
        request(100);
        ASSERT_EQ(m_pManager->getPendingEventKind(), 100);
        grabInColour(colours[i]);
        // The picture joins the backlog some time after the grab, so each one is awaited before
        // the next request.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pManager->getBacklogSize() == i + 1; }, 20000));
    }
    EXPECT_TRUE(files().isEmpty()) << "backlog pictures are never saved alone";

    // The event writes the four backlog pictures and then its own: the reds become _1 to _4 and
    // the green one _5.
    request(7);
    grabInColour(colours[4]);
    ASSERT_TRUE(waitForFiles(5)) << files().join(QLatin1Char(' ')).toStdString();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QString name = stamp + QStringLiteral("_Rin Talos_LevelUp_%1.png").arg(i + 1);
        ASSERT_EQ(files().at(i), name);
        const QImage image = readFile(name);
        // Option 128 is on by default: only the game-world item.
        EXPECT_EQ(image.size(), QSize(64, 48));
        EXPECT_EQ(image.pixelColor(32, 24), colours[i]);
        EXPECT_EQ(image.text(QStringLiteral("Software")), QStringLiteral("Orvan Client"));
        EXPECT_EQ(image.text(QStringLiteral("Creation Time")), QStringLiteral("2026:12:14 09:30:15"));
    }
    EXPECT_EQ(m_pManager->getBacklogSize(), 4) << "the event leaves the backlog as it was";
    EXPECT_EQ(m_pManager->getOutstandingScreenshotCount(), 0);

    ASSERT_TRUE(waitForActions(2));
    ASSERT_EQ(m_Actions.size(), 2u);
    ASSERT_EQ(m_Actions[0]->type(), 156);
    const auto& message = static_cast<const input::TGameActionAddTextMessage&>(*m_Actions[0]);
    EXPECT_EQ(
        message.getText(),
        QStringLiteral("Saved LevelUp in %1").arg(QDir::toNativeSeparators(QDir(screenshotsPath()).absolutePath())));
    EXPECT_EQ(message.getColor(), chat::chatMessageModeColor(chat::EChatmessageMode::STATUS));
    ASSERT_EQ(m_Actions[1]->type(), 298);
    const auto data = static_cast<const input::TGameActionSoundTrigger&>(*m_Actions[1]).getData();
    ASSERT_TRUE(std::holds_alternative<sound::TNumericSound>(data));
    EXPECT_EQ(std::get<sound::TNumericSound>(data).numericSoundEffectId, 2773);
}

TEST_F(ScreenshotManager, AHotkeyScreenshotWithoutSessionIsNamedByTimeAndHotkey)
{
    // Neither the event master switch nor a session matters to the hotkey.
    m_pOptions->setBoolOption(config::screenshotsAutoScreenshotsEnabled, false);
    m_pOptions->setBoolOption(config::screnshotsOnlyGameWindow, false);
    makeManager();
    m_pManager->handleGameAction(std::make_shared<input::TGameActionTakeManualScreenshot>());
    ASSERT_EQ(m_pManager->getPendingEventKind(), 101);
    grabInColour(Qt::blue);
    ASSERT_TRUE(waitForFiles(1));
    // Without a session the player part is left out along with its underscore, and a single
    // picture gets no number.
    EXPECT_EQ(files(), QStringList{stamp + QStringLiteral("_Hotkey.png")});
    EXPECT_EQ(readFile(files().at(0)).size(), QSize(160, 120)) << "the whole window";
}

TEST_F(ScreenshotManager, APlayerNameBecomesASafePartOfTheFileNameInTheScreenshotsFolder)
{
    // Slashes, backslashes and the other special signs each turn into one underscore, while blanks
    // stay: the six signs after the blank in the fourth name give six underscores. Dots stay
    // within a longer name, so "../../outside" becomes ".._.._outside", but a name of two dots
    // alone becomes "__".
    const struct
    {
        const char* name;
        const char* inFileName;
    } cases[] = {
        {"Rin Talos", "Rin Talos"},
        {"Kai/Tor", "Kai_Tor"},
        {"../../outside", ".._.._outside"},
        {"Ann\\Lee: \"*?<>|", "Ann_Lee_ ______"},
        {"..", "__"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Removed so that waiting for one file cannot be satisfied by the file of the case before.
        QDir(screenshotsPath()).removeRecursively();
        makeManager();
        m_pManager->setGameSession(sessionOf(QString::fromUtf8(testCase.name)));
        m_pManager->handleGameAction(std::make_shared<input::TGameActionTakeManualScreenshot>());
        grabInColour(Qt::blue);
        ASSERT_TRUE(waitForFiles(1));
        EXPECT_EQ(files(), QStringList{stamp + QLatin1Char('_') + QString::fromUtf8(testCase.inFileName) +
                                       QStringLiteral("_Hotkey.png")});
        // Nothing else appears beside the screenshots folder, and the next check finds no
        // subfolder in it, so the name did not act as a path there.
        EXPECT_EQ(QDir(m_BaseDirectory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("screenshots")});
        EXPECT_EQ(QDir(screenshotsPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }
}

// Every kind of the table: its own option enables it and no other kind's
// does, and its file carries its name.
TEST_F(ScreenshotManager, EveryKindHasItsOwnOptionAndName)
{
    struct TCase
    {
        int m_Kind;
        std::optional<EClientOption> m_Option;
        const char* m_Name;
    };
    const TCase cases[] = {
        {1, config::screenshotsAchievementEnabled, "Achievement"},
        {2, config::screenshotsBestiaryFullEnabled, "BestiaryEntryCompleted"},
        {3, config::screenshotsBestiaryPartlyEnabled, "BestiaryEntryUnlocked"},
        {4, config::screenshotsBossKillEnabled, "BossDefeated"},
        {5, config::screenshotsDeathPvEEnabled, "DeathPvE"},
        {6, config::screenshotsDeathPvPEnabled, "DeathPvP"},
        {7, config::screenshotsLevelUpEnabled, "LevelUp"},
        {8, config::screenshotsPlayerKillAssistEnabled, "PlayerKillAssist"},
        {9, config::screenshotsPlayerKillFullEnabled, "PlayerKill"},
        {10, config::screenshotsPvPAttackEnabled, "PlayerAttacking"},
        {11, config::screenshotsRewardChestEnabled, "TreasureFound"},
        {12, config::screenshotsSkillUpEnabled, "SkillUp"},
        {13, config::screenshotsGiftOfLifeEnabled, "GiftOfLife"},
        {50, config::screenshotsNewMaxDamageEnabled, "HighestDamageDealt"},
        {51, config::screenshotsNewMaxHealingEnabled, "HighestHealingDone"},
        {52, config::screenshotsTrackedLootEnabled, "ValuableLoot"},
        {53, config::screenshotsLowHitPointsEnabled, "LowHealth"},
        // The manual kind and a kind outside the table need no option.
        {101, std::nullopt, "Hotkey"},
        {99, std::nullopt, "Screenshot"},
    };
    // Sets every event option at once: all off lets a single one be switched on, all on lets a
    // single one be switched off.
    const auto setEveryKindsOption = [&](bool on) {
        for (const TCase& testCase : cases) {
            if (testCase.m_Option)
                m_pOptions->setBoolOption(*testCase.m_Option, on);
        }
    };
    makeManager();
    m_pOptions->setBoolOption(config::screenshotsAutoScreenshotsEnabled, true);
    int written = 0;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        setEveryKindsOption(false);
        if (testCase.m_Option)
            m_pOptions->setBoolOption(*testCase.m_Option, true);
        request(testCase.m_Kind);
        ASSERT_EQ(m_pManager->getPendingEventKind(), testCase.m_Kind) << "not enabled by its own option";
        grabInColour(Qt::yellow);
        // Files pile up in the same folder, so the expected count grows with each case; the names
        // in the table all differ, so none overwrites another.
        ASSERT_TRUE(waitForFiles(++written));
        EXPECT_TRUE(
            files().contains(stamp + QLatin1Char('_') + QLatin1String(testCase.m_Name) + QStringLiteral(".png")))
            << files().join(QLatin1Char(' ')).toStdString();

        if (testCase.m_Option) {
            // The reverse check: every option but this kind's own is on, and the request has to be
            // ignored. The pending kind can be 0 here because the grab above already used up the
            // first request.
            setEveryKindsOption(true);
            m_pOptions->setBoolOption(*testCase.m_Option, false);
            request(testCase.m_Kind);
            EXPECT_EQ(m_pManager->getPendingEventKind(), 0) << "enabled by another kind's option";
            EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting());
        }
    }
}

TEST_F(ScreenshotManager, DisabledEventKindsNeverGrab)
{
    struct TCase
    {
        const char* m_What;
        bool m_MasterSwitch;
        EClientOption m_Option;
        bool m_OptionValue;
        int m_Kind;
    };
    // In the first case the level-up's own option is on, so only the master switch can stop it; in
    // the other two the master switch is on and the kind's own option stops it.
    const TCase cases[] = {
        {"level-up with option 117 off", false, config::screenshotsLevelUpEnabled, true, 7},
        {"level-up with its own option off", true, config::screenshotsLevelUpEnabled, false, 7},
        {"analyser event with its option off", true, config::screenshotsLowHitPointsEnabled, false, 53},
    };
    makeManager();
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_What);
        m_pOptions->setBoolOption(config::screenshotsAutoScreenshotsEnabled, testCase.m_MasterSwitch);
        m_pOptions->setBoolOption(testCase.m_Option, testCase.m_OptionValue);
        request(testCase.m_Kind);
        EXPECT_EQ(m_pManager->getPendingEventKind(), 0);
        EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting());
        EXPECT_EQ(m_pManager->getOutstandingScreenshotCount(), 0);
    }
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ScreenshotManager, ABacklogRequestNeverReplacesAPendingEvent)
{
    // The requests are made in order and m_Pending is what remains. {7, 100} keeps 7 while {100,
    // 7} moves on to 7: an event displaces a backlog request but not the other way round. Of two
    // events the later one wins, so {7, 12} gives 12. The hotkey shows up as 101 and holds its
    // place like an event.
    struct TCase
    {
        std::vector<int> m_Requests;
        int m_Pending;
    };
    // 0 stands for the hotkey action.
    const TCase cases[] = {
        {{7, 100}, 7}, {{100, 7}, 7}, {{100, 100}, 100}, {{7, 12}, 12}, {{0, 100}, 101}, {{100, 0}, 101},
    };
    for (const TCase& testCase : cases) {
        makeManager();
        for (const int kind : testCase.m_Requests) {
            if (kind == 0)
                m_pManager->handleGameAction(std::make_shared<input::TGameActionTakeManualScreenshot>());
            else
                request(kind);
        }
        EXPECT_EQ(m_pManager->getPendingEventKind(), testCase.m_Pending) << testCase.m_Requests.front();
        // The timer's tick behaves like a backlog request.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pManager.get(), "onBacklockUpdateTriggered", Qt::DirectConnection));
        // The slot above is called by its name as text, so a rename shows up only at run time, as
        // a false result. The direct connection makes the tick finish before this check.
        EXPECT_EQ(m_pManager->getPendingEventKind(), testCase.m_Pending);
    }
}

TEST_F(ScreenshotManager, TheBacklogLivesOnlyWithASessionAndItsOption)
{
    makeManager();
    m_pOptions->setBoolOption(config::screenshotsUseBacklog, true);
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_EQ(m_pManager->getPendingEventKind(), 100) << "one picture at once";
    EXPECT_FALSE(m_pManager->isBacklogTimerActive()) << "no session";

    const auto pSession = sessionOf();
    m_pManager->setGameSession(pSession);
    EXPECT_EQ(m_pManager->getPendingEventKind(), 0) << "the hand-over drops a backlog request";
    m_pManager->startBacklogTimerIfEnabled();
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());

    request(100);
    grabInColour(Qt::gray);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pManager->getBacklogSize() == 1; }, 20000));

    // A pending event survives the hand-over; the backlog and timer do not.
    request(5);
    m_pManager->setGameSession(sessionOf());
    EXPECT_EQ(m_pManager->getPendingEventKind(), 5);
    EXPECT_EQ(m_pManager->getBacklogSize(), 0);
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
    // A hand-over stops the timer and does not start it again, so a new session needs this call.
    m_pManager->startBacklogTimerIfEnabled();
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());

    // With an event pending, applying the options puts no backlog request in its place, unlike the
    // call at the start of the test, and the running timer goes on.
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());
    EXPECT_EQ(m_pManager->getPendingEventKind(), 5);

    m_pOptions->setBoolOption(config::screenshotsUseBacklog, false);
    // The switched-off option takes effect through this call: it stops the timer, and a later
    // start request is then ignored.
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
    m_pManager->startBacklogTimerIfEnabled();
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
}

TEST_F(ScreenshotManager, TheFrameSwappedEntryGrabsFromTheRenderThread)
{
    m_pOptions->setBoolOption(config::screnshotsOnlyGameWindow, false);
    makeManager();
    // Whatever thread the window presents its frames on.
    TScreenshotManager* pManager = m_pManager.get();
    // The direct connection runs the lambda in whichever thread emits frameSwapped; the manager
    // serves as context, which ends the connection when it is destroyed. The lambda holds a raw
    // pointer, since a shared one would let the connection keep the manager alive.
    QObject::connect(
        &m_View, &QQuickWindow::frameSwapped, pManager, [pManager] { pManager->requestScreenshotIfEventIsWaiting(); },
        Qt::DirectConnection);
    m_pManager->handleGameAction(std::make_shared<input::TGameActionTakeManualScreenshot>());
    // Asks for a fresh frame; with a scene at rest there might be no further swap to trigger the
    // grab.
    m_View.update();
    ASSERT_TRUE(waitForFiles(1));
    EXPECT_EQ(files(), QStringList{stamp + QStringLiteral("_Hotkey.png")});
}

TEST_F(ScreenshotManager, AFailedWriteStopsTheEventAndTellsThePlayer)
{
    const testsupport::TLogCapture log;
    const auto pFiles = std::make_shared<TFailingFileSystemHelper>(QDir(m_BaseDirectory.path()),
                                                                   std::make_shared<::shared::TFileSystemHelper>());
    m_pOptions->setBoolOption(config::screenshotsUseBacklog, true);
    makeManager(pFiles);
    // Two backlog pictures, so the event has three to write; the count of 1 below shows that it
    // stops at the first failure.
    for (int i = 0; i < 2; ++i) {
        request(100);
        grabInColour(Qt::white);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pManager->getBacklogSize() == i + 1; }, 20000));
    }
    request(7);
    grabInColour(Qt::black);
    ASSERT_TRUE(waitForActions(1));
    m_pManager.reset(); // waits for the save task
    // Delivers what the finished task may still have queued, so a sound published after the
    // failure would be seen here.
    QCoreApplication::processEvents();

    EXPECT_EQ(pFiles->m_Calls, 1) << "the pictures after the first failure are not tried";
    ASSERT_EQ(m_Actions.size(), 1u) << "no sound after a failure";
    ASSERT_EQ(m_Actions[0]->type(), 156);
    const auto& message = static_cast<const input::TGameActionAddTextMessage&>(*m_Actions[0]);
    // The text of the thrown exception reaches the player after a fixed beginning, and the log
    // line checked next carries the same words.
    EXPECT_EQ(message.getText(), QStringLiteral("Error while writing screenshot. disk full"));
    EXPECT_TRUE(log.contains(QStringLiteral("orvan.screenshot.manager: Error while writing screenshot. disk full")))
        << log.messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orvan::screenshot
