// The client object's option wiring on throw-away folders: the mouse schemes
// the stored positions select, the creatures' display flags following the
// options, the renderer's UI caching property, the frame-rate and options
// tracking switches (their objects, timers and uploads, against a local HTTP
// server), the delayed keyboard check and the launcher action.
#include "client/gameclient.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "creatures/creature.h"
#include "effects/numericaleffect.h"
#include "game/fpsdropslogger.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "instances/effectinstances.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/jsonwebrequest/clientoptionsuploader.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/support/httptestserver.h"
#include "support/clientfixture.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistoryupload.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvan::client::TGameClient;
using orvan::config::EClientOption;
using orvan::creatures::TCreature;
using orvan::input::EControlScheme;
using orvan::input::ELootScheme;

// Opens the tracking members and records the launcher and the delayed
// keyboard checks.
class TOptionsGameClient : public TGameClient
{
public:
    using TGameClient::checkKeyboardStatusStorageAfterDelay;
    using TGameClient::m_FPSHistorySampleTimer;
    using TGameClient::m_FPSHistoryUploadTimer;
    using TGameClient::m_pClientOptionsUploader;
    using TGameClient::m_pFPSDropsLogger;
    using TGameClient::m_pFPSHistory;
    using TGameClient::m_pFPSHistoryController;
    using TGameClient::TGameClient;

    // Holds the modes in call order, so comparing the whole list checks the number of launches
    // together with their mode.
    QList<int> launcherModes;
    // The delay test sets this back to zero before each delay, so a check counted earlier cannot
    // pass for the one it waits for.
    int keyboardChecks = 0;

protected:
    // Reports success without starting a process, so the client carries on as after a real launch;
    // the launcher test then expects one clientReadyToClose.
    bool startLauncher(int launcherMode, const QString& argument) override
    {
        Q_UNUSED(argument)
        launcherModes << launcherMode;
        return true;
    }
    // Counts in place of the base class's reaction, so the delay test sees when the check fires
    // without that reaction running.
    void onKeyboardStatusStorageChanged() override { ++keyboardChecks; }
};

class GameClientOptionsTest : public orvan::test::TClientTest<TOptionsGameClient>
{
protected:
    // The base fixture comes first, then the configuration is replaced by one on a settings file
    // in the temporary folder, and makeClient() runs last so that the client is built after the
    // replacement. The tests call initialize() themselves, once the options or keys they are about
    // are stored.
    void SetUp() override
    {
        TClientTest::SetUp();
        // Shared with the configuration, so a test can still write keys after SetUp and have
        // initialize() take them.
        m_pSettings = std::make_shared<QSettings>(QDir(m_UserFolder.path()).filePath(QStringLiteral("config.ini")),
                                                  QSettings::IniFormat);
        m_pSettings->setValue(QStringLiteral("URLS/fpsHistoryRecipient"),
                              m_Server.url(QStringLiteral("/fps")).toString());
        // Values the tracking test can recognise on the timers: 150 ms stays an interval of 150,
        // and 7 s becomes 7 * 1000 = 7000 ms.
        m_pSettings->setValue(QStringLiteral("FPSHISTORY/sampleRateMsec"), 150);
        m_pSettings->setValue(QStringLiteral("FPSHISTORY/uploadRateSec"), 7);
        m_pConfig = std::make_shared<orvan::config::TOrvanConfig>(m_pSettings);
        makeClient();
    }

    // The renderer, the creature flags and the display durations belong to the process, not to the
    // client. Without these resets, what one test sets would be the starting state of the next one
    // in the same executable.
    void TearDown() override
    {
        TClientTest::TearDown();
        orvan::config::setActiveRenderer(orvan::config::EQtRenderer::Automatic);
        TCreature::setPvpFramesShown(true);
        TCreature::setTemporaryMarksShown(true);
        TCreature::setTargetFramesShown(true);
        TCreature::setMouseHighlighting(true);
        // The process-wide display values back to their built-in ones.
        orvan::effects::setNumericalEffectDurations(std::chrono::milliseconds(1000), std::chrono::milliseconds(100));
        orvan::appearances::setMissileFlyDelay(std::chrono::milliseconds(150));
        TCreature::setTemporaryMarkDuration(1000);
    }

    // Answers each request with an empty JSON object. As a member with its own initialiser it
    // exists before SetUp asks it for the recipient's URL.
    orvan::testsupport::THttpTestServer m_Server{
        [](const orvan::testsupport::THttpTestRequest&) { return orvan::testsupport::THttpTestResponse::ok("{}"); }};
    std::shared_ptr<QSettings> m_pSettings;
};

// What the mapper holds after selecting the scheme and loot scheme on the
// built-in tables: the reference for the client's choice.
orvan::input::TMouseBindings expectedBindings(EControlScheme scheme, ELootScheme lootScheme)
{
    namespace tables = orvan::input::builtinmousebindings;
    // A mapper of its own, so the reference owes nothing to the state of the client's mapper. The
    // scheme is selected before the loot scheme is applied, the order in which the two names are
    // given to this function.
    orvan::input::TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(EControlScheme::CLASSIC, tables::classicTable);
    mapper.addControlScheme(EControlScheme::LEGACY, tables::legacyTable);
    mapper.addControlScheme(EControlScheme::LEFT_SMART_CLICK, tables::leftSmartClickTable);
    mapper.selectControlScheme(scheme);
    mapper.applyLootScheme(lootScheme);
    return mapper.currentBindings();
}

TEST_F(GameClientOptionsTest, StoredSchemePositionsSelectTheMapperTablesAndBadOnesTheDefault)
{
    // Positions 0, 1 and 2 pick the schemes in the order classic, legacy, left smart click. Each
    // position falls back by itself: {0, 3} keeps CLASSIC and replaces just the loot scheme with
    // RIGHT_CLICK, while {3, 0} falls back to LEFT_SMART_CLICK.
    const struct
    {
        qint32 controlPosition;
        qint32 lootPosition;
        EControlScheme scheme;
        ELootScheme lootScheme;
    } cases[] = {
        {0, 0, EControlScheme::CLASSIC, ELootScheme::RIGHT_CLICK},
        {0, 1, EControlScheme::CLASSIC, ELootScheme::SHIFT_RIGHT_CLICK},
        {0, 2, EControlScheme::CLASSIC, ELootScheme::LEFT_CLICK},
        {1, 0, EControlScheme::LEGACY, ELootScheme::RIGHT_CLICK},
        {2, 2, EControlScheme::LEFT_SMART_CLICK, ELootScheme::LEFT_CLICK},
        // Positions an edited file may hold: the default schemes, no throw.
        {-1, 0, EControlScheme::LEFT_SMART_CLICK, ELootScheme::RIGHT_CLICK},
        {3, 0, EControlScheme::LEFT_SMART_CLICK, ELootScheme::RIGHT_CLICK},
        {0, 3, EControlScheme::CLASSIC, ELootScheme::RIGHT_CLICK},
        {0, -7, EControlScheme::CLASSIC, ELootScheme::RIGHT_CLICK},
        {99, 99, EControlScheme::LEFT_SMART_CLICK, ELootScheme::RIGHT_CLICK},
    };
    // The first case applies at start, the others through the options' signal.
    m_pClientOptions->setIntOption(EClientOption::controlSchemeIndex, cases[0].controlPosition);
    // Both positions are stored before initialize(), so the first case shows that the client
    // applies the stored options without any change signal.
    m_pClientOptions->setIntOption(EClientOption::lootSchemeIndex, cases[0].lootPosition);
    ASSERT_NO_THROW(m_pClient->initialize());
    const auto pMapper = m_pClient->getMouseInputToGameActionMapper();
    ASSERT_NE(pMapper, nullptr);
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "positions " << c.controlPosition << ", " << c.lootPosition);
        // For {0, 1}, which follows {0, 0}, the mapper is put on LEGACY while the stored control
        // position stays 0. CLASSIC comes back only if the client selects the control scheme again
        // although just the loot position changed.
        if (!first) {
            // Start from a different scheme so that the change is visible.
            pMapper->selectControlScheme(c.scheme == EControlScheme::LEGACY ? EControlScheme::CLASSIC
                                                                            : EControlScheme::LEGACY);
            // Made before the options are set, so an emission from within the setting calls is
            // counted too. Neighbouring cases differ in at least one position, so there is a
            // change to signal each time.
            QSignalSpy changed(m_pClientOptions.get(),
                               &orvan::config::TClientOptions::controlOrLootSchemeOptionsChanged);
            m_pClientOptions->setIntOption(EClientOption::controlSchemeIndex, c.controlPosition);
            m_pClientOptions->setIntOption(EClientOption::lootSchemeIndex, c.lootPosition);
            // QSignalSpy::wait() waits for a further emission. If the signal has already come,
            // waiting would run into the time-out and fail the case.
            if (changed.isEmpty()) {
                ASSERT_TRUE(changed.wait());
            }
        }
        first = false;
        EXPECT_EQ(pMapper->currentControlScheme(), c.scheme);
        // The scheme alone would not show the loot scheme, so the complete bindings are compared
        // with those of the reference mapper.
        EXPECT_TRUE(pMapper->currentBindings() == expectedBindings(c.scheme, c.lootScheme));
    }
}

TEST_F(GameClientOptionsTest, CreatureFlagsFollowTheOptionsFromStartOn)
{
    // Opposite of the flags' own starting values, so reading them shows.
    m_pClientOptions->setBoolOption(EClientOption::combatShowPvpFrames, false);
    m_pClientOptions->setBoolOption(EClientOption::combatShowFrames, true);
    m_pClientOptions->setBoolOption(EClientOption::gameWindowShowTragetFrame, false);
    m_pClientOptions->setBoolOption(EClientOption::mouseHighlightTarget, false);
    // The option was stored as true above and the flag is forced to false here, so a true flag
    // after initialize() can only come from the option.
    TCreature::setTemporaryMarksShown(false);
    m_pClient->initialize();
    EXPECT_FALSE(TCreature::pvpFramesShown());
    EXPECT_TRUE(TCreature::temporaryMarksShown());
    EXPECT_FALSE(TCreature::targetFramesShown());
    EXPECT_FALSE(TCreature::mouseHighlighting());

    // Each mark option moves its own flag only.
    const struct
    {
        // The option to flip, with the static getter of the one flag it drives.
        EClientOption option;
        bool (*flag)();
    } markCases[] = {
        {EClientOption::combatShowPvpFrames, &TCreature::pvpFramesShown},
        {EClientOption::combatShowFrames, &TCreature::temporaryMarksShown},
        {EClientOption::gameWindowShowTragetFrame, &TCreature::targetFramesShown},
    };
    for (const auto& c : markCases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        // Both snapshots list the flags in the same order, so they can be compared index by index.
        const bool before[] = {TCreature::pvpFramesShown(), TCreature::temporaryMarksShown(),
                               TCreature::targetFramesShown()};
        const bool wanted = !c.flag();
        m_pClientOptions->setBoolOption(c.option, wanted);
        // The change may arrive through the event loop. The wait returns at once if the flag has
        // already moved.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.flag() == wanted; }));
        const bool after[] = {TCreature::pvpFramesShown(), TCreature::temporaryMarksShown(),
                              TCreature::targetFramesShown()};
        int changed = 0;
        for (std::size_t i = 0; i < 3; ++i)
            changed += before[i] != after[i] ? 1 : 0;
        // The option's own flag is known to have flipped, so a count of one means that the other
        // two stayed.
        EXPECT_EQ(changed, 1);
    }

    // The one highlighting flag follows option 102 within the setting call,
    // each time; another option leaves it alone.
    for (const bool on : {true, false, true}) {
        // Checked without a wait, unlike the mark flags above: the client has to react before
        // setBoolOption returns.
        m_pClientOptions->setBoolOption(EClientOption::mouseHighlightTarget, on);
        EXPECT_EQ(TCreature::mouseHighlighting(), on);
    }
    // The option still holds true from the loop's last pass. With the flag forced to false, a
    // client that copied the highlighting option again on some other option's change would turn it
    // back to true. The other option is set to the opposite of its flag so that it really changes.
    TCreature::setMouseHighlighting(false);
    m_pClientOptions->setBoolOption(EClientOption::combatShowPvpFrames, !TCreature::pvpFramesShown());
    EXPECT_FALSE(TCreature::mouseHighlighting());
}

// Each process-wide display value comes from its own configuration key:
// values no two of them share, none the built-in one.
TEST_F(GameClientOptionsTest, StartingTakesEachProcessWideDisplayValueFromItsOwnKey)
{
    // SetUp has built the client by now, but initialize() has not run, so these keys are there in
    // time. The built-in values TearDown restores are 150, 1000, 100 and 1000, which none of these
    // equals.
    m_pSettings->setValue(QStringLiteral("GRAPHICS/missileFlyDelayMsec"), 217);
    m_pSettings->setValue(QStringLiteral("GRAPHICS/numericalEffectDisplayDurationMsec"), 2345);
    m_pSettings->setValue(QStringLiteral("GRAPHICS/numericalEffectMergeDurationMsec"), 345);
    m_pSettings->setValue(QStringLiteral("GRAPHICS/temporaryMarkDisplayDurationMsec"), 4567);
    m_pClient->initialize();
    EXPECT_EQ(orvan::appearances::missileFlyDelay(), std::chrono::milliseconds(217));
    EXPECT_EQ(orvan::effects::numericalEffectDisplayDuration(), std::chrono::milliseconds(2345));
    EXPECT_EQ(orvan::effects::numericalEffectMergeDuration(), std::chrono::milliseconds(345));
    EXPECT_EQ(TCreature::temporaryMarkDuration(), 4567);
}

TEST_F(GameClientOptionsTest, UiCachingIsOffOnlyUnderTheSoftwareRenderer)
{
    using orvan::config::EQtRenderer;
    const struct
    {
        EQtRenderer renderer;
        bool caching;
    } cases[] = {
        {EQtRenderer::Automatic, true}, {EQtRenderer::OpenGL, true},  {EQtRenderer::OpenGLEmulator, true},
        {EQtRenderer::Software, false}, {EQtRenderer::AngleV1, true}, {EQtRenderer::AngleCurrent, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.renderer));
        // A client of its own, started under the renderer.
        TearDown();
        // TearDown sets the renderer back to Automatic, so the case's renderer has to be chosen
        // after it, and before initialize(), which is when the property is set.
        SetUp();
        orvan::config::setActiveRenderer(c.renderer);
        m_pClient->initialize();
        const QVariant property = m_Engine.rootContext()->contextProperty(QStringLiteral("UICachingEnabled"));
        // An invalid QVariant converts to false, so without this check a missing property would
        // pass as the software renderer's expected value.
        ASSERT_TRUE(property.isValid());
        EXPECT_EQ(property.toBool(), c.caching);
    }
}

TEST_F(GameClientOptionsTest, FpsTrackingOnCreatesTheObjectsAndStartsTheTimersOffReleasesThem)
{
    TOptionsGameClient& client = *m_pClient;
    client.initialize();
    EXPECT_EQ(client.m_pFPSHistory, nullptr);

    // The slot is called directly, so this test covers what the switch does and not which option
    // leads to it.
    client.onFpsTrackingActiveChanged(true);
    ASSERT_NE(client.m_pFPSHistory, nullptr);
    ASSERT_NE(client.m_pFPSHistory->fpsCounter(), nullptr);
    ASSERT_NE(client.m_pFPSHistoryController, nullptr);
    ASSERT_NE(client.m_pFPSDropsLogger, nullptr);
    EXPECT_TRUE(client.m_FPSHistorySampleTimer.isActive());
    EXPECT_EQ(client.m_FPSHistorySampleTimer.interval(), 150);
    EXPECT_TRUE(client.m_FPSHistoryUploadTimer.isActive());
    EXPECT_EQ(client.m_FPSHistoryUploadTimer.interval(), 7000);

    // The sample timer feeds the history.
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.m_pFPSHistory->size() >= 1; }));

    // The end of a session and the close post the history to the recipient
    // and clear it.
    const struct
    {
        const char* name;
        std::function<void()> emitIt;
    } uploads[] = {
        {"session ended", [&] { emit client.currentGamesessionDisconnected(nullptr); }},
        {"client closes", [&] { emit client.clientReadyToClose(); }},
    };
    for (const auto& u : uploads) {
        SCOPED_TRACE(u.name);
        // Each pass waits for exactly one request, so those of the pass before must be gone.
        m_Server.clearRequests();
        // Makes sure there is something to send, whatever the sample timer has added so far.
        client.m_pFPSHistory->addSample(QDateTime::currentDateTime());
        u.emitIt();
        // The event loop has not run since the emission, so the history must be cleared within the
        // signal itself, and the sample timer cannot have added anything in between. The post does
        // need the loop, hence the wait below.
        EXPECT_EQ(client.m_pFPSHistory->size(), 0u);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.requests().size() == 1; }));
        EXPECT_EQ(m_Server.requests().front().path, QByteArray("/fps"));
    }

    // Off releases the three objects; the timers go on into nothing.
    const std::weak_ptr<systemsurvey::TFPSHistory> oldHistory = client.m_pFPSHistory;
    client.m_pFPSHistory->addSample(QDateTime::currentDateTime());
    client.onFpsTrackingActiveChanged(false);
    EXPECT_EQ(client.m_pFPSHistory, nullptr);
    EXPECT_EQ(client.m_pFPSHistoryController, nullptr);
    EXPECT_EQ(client.m_pFPSDropsLogger, nullptr);
    // Besides the client's own pointer, nothing else may keep the history alive, or the weak
    // pointer would still find it.
    EXPECT_TRUE(oldHistory.expired());
    EXPECT_TRUE(client.m_FPSHistorySampleTimer.isActive());
    m_Server.clearRequests();
    // A close after switching off must post nothing. The probe gives a wrongly started post time
    // to arrive, and the empty request list at the end of the test is the proof.
    emit client.clientReadyToClose();
    ASSERT_TRUE(m_Server.awaitProbe());

    // On again: a fresh, empty history; the unsent sample is lost.
    client.onFpsTrackingActiveChanged(true);
    ASSERT_NE(client.m_pFPSHistory, nullptr);
    // Read before the event loop runs again, so no timer tick can have added a sample to the new
    // history.
    EXPECT_EQ(client.m_pFPSHistory->size(), 0u);
    EXPECT_TRUE(m_Server.requests().empty());
}

TEST_F(GameClientOptionsTest, FpsTrackingOnTwiceReplacesTheObjectsAndKeepsOneConnectionEach)
{
    TOptionsGameClient& client = *m_pClient;
    client.initialize();
    client.onFpsTrackingActiveChanged(true);
    // Weak pointers watch the first objects without keeping them alive, so expiry shows that the
    // second call let go of them.
    const std::weak_ptr<systemsurvey::TFPSHistory> firstHistory = client.m_pFPSHistory;
    const std::weak_ptr<orvan::game::FPSDropsLogger> firstLogger = client.m_pFPSDropsLogger;
    client.onFpsTrackingActiveChanged(true);
    EXPECT_TRUE(firstHistory.expired());
    EXPECT_TRUE(firstLogger.expired());
    ASSERT_NE(client.m_pFPSHistory, nullptr);

    // One sample, one post: the old controller's connection ended with it.
    client.m_pFPSHistory->addSample(QDateTime::currentDateTime());
    emit client.clientReadyToClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.requests().size() == 1; }));
    // A new sample gives the second close something to send. The requests are not cleared in
    // between, so the count goes from 1 to 2.
    client.m_pFPSHistory->addSample(QDateTime::currentDateTime());
    emit client.clientReadyToClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.requests().size() == 2; }));
}

TEST_F(GameClientOptionsTest, OptionsTrackingKeepsOneUploaderWhileOnAndReleasesItWhenOff)
{
    TOptionsGameClient& client = *m_pClient;
    client.initialize();
    EXPECT_EQ(client.m_pClientOptionsUploader, nullptr);
    client.onOptionsTrackingActiveChanged(true);
    // Holding the first uploader keeps its address from being reused, so equal pointers below
    // really mean the same object.
    const auto pFirst = client.m_pClientOptionsUploader;
    ASSERT_NE(pFirst, nullptr);
    client.onOptionsTrackingActiveChanged(true);
    EXPECT_EQ(client.m_pClientOptionsUploader, pFirst);
    client.onOptionsTrackingActiveChanged(false);
    // The client drops its own reference here; the object itself lives on through pFirst until the
    // test ends.
    EXPECT_EQ(client.m_pClientOptionsUploader, nullptr);
    client.onOptionsTrackingActiveChanged(true);
    EXPECT_NE(client.m_pClientOptionsUploader, nullptr);
}

TEST_F(GameClientOptionsTest, LauncherActionOpensTheLauncherAndOtherActionsAreIgnored)
{
    TOptionsGameClient& client = *m_pClient;
    client.initialize();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    // Includes both neighbours of 310, so a comparison that is off by one or a range check would
    // show. The null action after the loop must be ignored as well.
    for (const qint32 type : {309, 207, 68, 311})
        client.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(type));
    client.handleGameAction(nullptr);
    EXPECT_TRUE(client.launcherModes.isEmpty());
    EXPECT_EQ(readyToClose.count(), 0);

    client.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(310));
    // One entry only: the earlier actions left the list empty, so this launch is from action 310,
    // and the client then reports once that it is ready to close.
    EXPECT_EQ(client.launcherModes, QList<int>{TGameClient::launcherModeShowUi});
    EXPECT_EQ(readyToClose.count(), 1);
}

TEST_F(GameClientOptionsTest, DelayedKeyboardCheckRunsFromTheEventLoopEvenWithoutDelay)
{
    TOptionsGameClient& client = *m_pClient;
    client.initialize();
    for (const ::shared::TMilliseconds delay : {0, 20}) {
        SCOPED_TRACE(delay);
        // Clears what initialize() or the pass before may have counted.
        client.keyboardChecks = 0;
        client.checkKeyboardStatusStorageAfterDelay(delay);
        // No event has been processed since the call, so a count of zero shows that even a delay
        // of 0 does not run the check inside the call.
        EXPECT_EQ(client.keyboardChecks, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.keyboardChecks == 1; }));
    }
}

} // namespace
