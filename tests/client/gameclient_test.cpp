// The client object and its base on throw-away folders: the guarded
// accessors, the per-frame pulse, the start with and without "FORCE_PATCH",
// the reactions to the end and the failure of loading on the generated
// small asset set, and the launcher hand-over (the launcher is recorded).
#include "client/gameclient.h"

#include "common/testtranslator.h"

#include "assets/assetmanager.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "cyclopedia/minimapmanager.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactionrouter.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sprites/spritesheetmanager.h"
#include "support/clientfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <variant>

namespace {

using orvan::client::TGameClient;

// The arguments of one startLauncher() call, kept so that a test can check both the requested mode
// and the path handed over.
struct TLauncherCall
{
    int mode = 0;
    QString argument;
};

// Records the launcher instead of starting it and the game window instead
// of building it.
class TRecordingGameClient : public TGameClient
{
public:
    using TGameClient::onOpenLauncherRequested;
    using TGameClient::onSpritesheetUncompressFailed;
    using TGameClient::TGameClient;

    // Calls are appended even when launcherStarts is false, so a failed attempt counts as well.
    QList<TLauncherCall> launcherCalls;
    // The answer startLauncher() gives. False leads the client down the path where it stays open
    // and reports the failure.
    bool launcherStarts = true;
    // The answer launcherAvailable() gives. It has to be set before start(), which already
    // consults it when it deals with a marker left in the base folder.
    bool hasLauncher = true;
    int showGameWindowCount = 0;
    bool insideStart = false;
    bool showGameWindowRanInsideStart = false;

    // Brackets start() with a flag that showGameWindow() reads. This tells a window shown directly
    // from within start() apart from one shown later by the event loop.
    void startInside(int mode)
    {
        insideStart = true;
        start(mode);
        insideStart = false;
    }

    // Asks by taking the connection away, so it must not be const, and it works on the real
    // connection. The asset manager has to exist already, which means after initialize() or
    // start().
    bool listensForAssetData()
    {
        // Disconnecting reports whether the connection was there; put it back.
        const bool connected = disconnect(m_pAssetManager.get(), &orvan::assets::TAssetManager::assetDataAccessible,
                                          this, &TRecordingGameClient::onAssetFinishedLoading);
        if (connected)
            connect(m_pAssetManager.get(), &orvan::assets::TAssetManager::assetDataAccessible, this,
                    &TRecordingGameClient::onAssetFinishedLoading);
        return connected;
    }

protected:
    bool startLauncher(int launcherMode, const QString& argument) override
    {
        launcherCalls.append({launcherMode, argument});
        return launcherStarts;
    }
    bool launcherAvailable() const override { return hasLauncher; }
    void showGameWindow() override
    {
        // The game window itself needs a window: its own program tests it.
        ++showGameWindowCount;
        // Once set, the flag stays set, so a later call from the event loop cannot cover up an
        // earlier one made inside start().
        showGameWindowRanInsideStart = showGameWindowRanInsideStart || insideStart;
    }
};

// Gives each test a client that is built but not yet initialized. Calling makeClient() again
// replaces it with one whose recorder fields are back at their defaults, so hasLauncher and
// launcherStarts must then be set anew.
class GameClientTest : public orvan::test::TClientTest<TRecordingGameClient>
{
protected:
    void SetUp() override
    {
        TClientTest::SetUp();
        makeClient();
    }

    // Fills the base folder that the client loads from, so it has to run before start(). Without
    // it the folder is empty and loading fails.
    void copyGeneratedAssets() { orvan::test::copyGeneratedAssets(m_DefaultBaseFolder.path()); }

    // The generated set holds one sheet whose container is broken; its manifest names it.
    static QString corruptSheetName()
    {
        // Reads the manifest in the source set, not the copy in the base folder. An unreadable
        // manifest or one without such a sheet gives an empty name, which callers have to check
        // before they use it.
        QFile manifest(QDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR)).filePath(QStringLiteral("assets.json")));
        if (!manifest.open(QIODevice::ReadOnly))
            return {};
        for (const QJsonValue& sheet :
             QJsonDocument::fromJson(manifest.readAll()).object().value(QLatin1String("sheets")).toArray())
            if (sheet.toObject().value(QLatin1String("form")).toString() == QLatin1String("corrupt"))
                return sheet.toObject().value(QLatin1String("file")).toString();
        return {};
    }

    QString forcePatchPath() const { return QDir(m_DefaultBaseFolder.path()).filePath(QStringLiteral("FORCE_PATCH")); }

    void createForcePatch()
    {
        // Only the existence of the file matters, so nothing is written into it. The file object
        // closes it at the end of the function.
        QFile marker(forcePatchPath());
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // What reaches the client's router, in order.
    QList<std::shared_ptr<orvan::input::IGameAction>> routedActions() { return m_RoutedActions; }
    // Needs the router, which exists only once the client is initialized; before that the accessor
    // throws. The client is the connection's context, so the connection ends with the client and a
    // replaced client has to be recorded anew.
    void recordRoutedActions()
    {
        QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                         &orvan::game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_RoutedActions << pAction; });
    }

    // Shared ownership keeps the actions alive after the router has finished with them, so tests
    // can look at them later.
    QList<std::shared_ptr<orvan::input::IGameAction>> m_RoutedActions;
};

// Turns the outcome of a call into text that can be compared. Exceptions other than
// std::logic_error pass through and fail the test, and a call that throws nothing gives "no
// error".
std::string logicErrorText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(GameClientTest, GuardedAccessorsThrowTheMemberNameUntilInitialized)
{
    TRecordingGameClient& client = *m_pClient;
    // The same table runs twice: before initialize() each access has to throw its own text,
    // afterwards each has to return something. An accessor added here is thereby checked on both
    // sides.
    const struct
    {
        const char* text;
        std::function<bool()> access;
    } cases[] = {
        {"m_pAssetManager was not initialized yet", [&] { return client.getAssetManager() != nullptr; }},
        {"m_pAppearancesManager was not initialized yet", [&] { return client.getAppearancesManager() != nullptr; }},
        {"m_pAppearanceInstanceFactory was not initialized yet",
         [&] { return client.getAppearanceInstanceFactory() != nullptr; }},
        {"m_pTraderStorage was not initialized yet", [&] { return client.getTraderStorage() != nullptr; }},
        {"m_pGameActionRouter was not initialized yet", [&] { return client.getGameActionRouter() != nullptr; }},
        {"m_pMinimapMarkerStorage was not initialized yet",
         [&] { return client.getMinimapMarkerStorage() != nullptr; }},
        {"m_pCyclopediaMapStaticDataStorage was not initialized yet",
         [&] { return client.getCyclopediaMapStaticDataStorage() != nullptr; }},
        {"m_pMinimapTileDiskIO was not initialized yet", [&] { return client.getMinimapTileDiskIO() != nullptr; }},
        {"m_pMinimapTileManager was not initialized yet", [&] { return client.getMinimapTileManager() != nullptr; }},
        {"m_pMinimapManager was not initialized yet", [&] { return client.getMinimapManager() != nullptr; }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logicErrorText([&] { c.access(); }), c.text);
    // Given at construction, so never empty here.
    EXPECT_EQ(client.getOrvanFileSystemHelper(), m_pFileSystemHelper);
    EXPECT_EQ(client.getClientOptions(), m_pClientOptions);

    // The spy has to be in place before the call, as it records only what is emitted after its
    // creation.
    QSignalSpy initialized(&client, &orvan::client::TGameClientBase::initialized);
    client.initialize();
    EXPECT_EQ(initialized.count(), 1);
    for (const auto& c : cases)
        EXPECT_TRUE(c.access()) << c.text;
    // The process-wide controllers exist from here on.
    EXPECT_NE(orvan::gamewindow::TMouseCursorController::instance(), nullptr);
    EXPECT_NE(orvan::gamewindow::TTextCopyController::instance(), nullptr);
    EXPECT_NE(client.getSpriteResolver(), nullptr);
    // Initializing alone does not supply a texture provider. Unlike the guarded accessors, this
    // one returns null instead of throwing.
    EXPECT_EQ(client.getSpriteTextureProvider(), nullptr);
    // QML items reach the cyclopedia map's static data through the manager.
    const auto* pManager = orvan::minimap::TMinimapManager::fromVariant(
        m_Engine.rootContext()->contextProperty(QStringLiteral("MinimapManager")));
    // Stops the test on a wrong or null manager, because the next line dereferences the pointer.
    ASSERT_EQ(pManager, client.getMinimapManager().get());
    EXPECT_EQ(pManager->getStaticDataStorage(), client.getCyclopediaMapStaticDataStorage());
}

// A real window is the application test's: creating one here would fix the
// scene graph's back end for the renderer tests of this program.
TEST_F(GameClientTest, ANullMainWindowCompletesNothing)
{
    m_pClient->initialize();
    QSignalSpy mainWindowInitialized(m_pClient.get(), &orvan::client::TGameClientBase::mainWindowInitialized);
    m_pClient->setMainWindow(nullptr);
    // Passing null is accepted without an exception, but it must not announce a finished main
    // window.
    EXPECT_EQ(mainWindowInitialized.count(), 0);
    EXPECT_EQ(m_pClient->getMainWindow(), nullptr);
}

TEST_F(GameClientTest, TheHighlightPulseFollowsTheFrameTime)
{
    // The client is not initialized here: the update only has to pass its time on to the
    // process-wide pulse. At 0 the pulse is in the middle of its range, (0.375 + 0.6) / 2 =
    // 0.4875.
    m_pClient->onUpdateWithTimestamp(0);
    EXPECT_FLOAT_EQ(orvan::client::highlightPulse(), 0.4875f);
    // 157 is about 100 times half of pi, where a sine of t / 100 reaches its top.
    m_pClient->onUpdateWithTimestamp(157);
    EXPECT_NEAR(orvan::client::highlightPulse(), 0.6f, 0.0001f);
    // Its swing stays between 0.375 and 0.6.
    for (qint64 t = 0; t < 700; t += 7) {
        // highlightPulseAt() takes the time as an argument, so the range can be sampled without
        // moving the client's own pulse.
        EXPECT_GE(orvan::client::highlightPulseAt(t), 0.375f - 1e-6f);
        EXPECT_LE(orvan::client::highlightPulseAt(t), 0.6f + 1e-6f);
    }
}

TEST_F(GameClientTest, TheWindowTitleIsTheStartScreenTitleFromConstructionOn)
{
    // SetUp() has only constructed the client, so the title must come from the constructor and not
    // from initialize() or start().
    EXPECT_EQ(m_pPlaceholder->property("windowTitle").toString(), qtTrId("startscreen_client_title_regular"));
}

TEST_F(GameClientTest, ForcePatchHandsOverToTheLauncherWithoutLoading)
{
    createForcePatch();
    bool closedLast = false;
    QObject::connect(m_pClient.get(), &TGameClient::clientReadyToClose, m_pClient.get(), [&] {
        // Judged at the moment of the signal: the launcher must already have been asked and no
        // asset touched. Checking after start() could not show that order.
        closedLast = m_pClient->launcherCalls.size() == 1 &&
                     m_pClient->getAssetManager()->state() == orvan::assets::TAssetManager::INITIAL;
    });
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    m_pClient->startInside(0);

    // No events have been processed since the start, so the hand-over must have happened inside
    // start() itself.
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(closedLast);
    ASSERT_EQ(m_pClient->launcherCalls.size(), 1);
    // Mode 4 goes together with the launcher's full path in native separators. Opening the
    // launcher on request uses mode 3 and no path.
    EXPECT_EQ(m_pClient->launcherCalls[0].mode, 4);
    EXPECT_EQ(m_pClient->launcherCalls[0].argument, QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                                             QStringLiteral("/client_launcher.exe")));
    EXPECT_EQ(m_pClient->getAssetManager()->state(), orvan::assets::TAssetManager::INITIAL);
    // A game window scheduled through the event loop would appear only now. Without this call the
    // count of 0 would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pClient->showGameWindowCount, 0);
    // The marker stays for the next start.
    EXPECT_TRUE(QFile::exists(forcePatchPath()));
}

TEST_F(GameClientTest, ALauncherThatDoesNotStartIsReportedAndTheClientStays)
{
    createForcePatch();
    // Set before start(), because the marker makes start() call the launcher at once.
    m_pClient->launcherStarts = false;
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy errors(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->start(0);
    EXPECT_EQ(ready.count(), 0);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].toString(), qtTrId("launcher_start_failed"));
}

// An empty base folder has no catalogues: loading fails, once per
// catalogue, and the first failure hands over; the second is no second
// hand-over and, where the launcher does not start, no second message.
TEST_F(GameClientTest, AnAssetErrorStartsTheLauncherToPatchOnce)
{
    // The first round uses the client from SetUp(), the second a new one, since a client that has
    // handed over once does not do so again.
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts);
        if (!starts) {
            makeClient();
            m_pClient->launcherStarts = false;
        }
        // Created inside the loop because a spy belongs to one client, and the second round has
        // another.
        QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
        QSignalSpy popups(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
        m_pClient->start(0);
        // The catalogues fail on the loader's thread, reported from the event loop.
        QSignalSpy assetErrors(m_pClient->getAssetManager().get(), &orvan::assets::TAssetManager::error);
        // Waits for both errors, not just the first, so that a second hand-over or a second
        // message would already have happened when the counts are checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return assetErrors.count() == 2; }));
        ASSERT_EQ(m_pClient->launcherCalls.size(), 1);
        EXPECT_EQ(m_pClient->launcherCalls[0].mode, 4);
        EXPECT_TRUE(m_pClient->launcherCalls[0].argument.endsWith(QStringLiteral("client_launcher.exe")));
        EXPECT_EQ(ready.count(), starts ? 1 : 0);
        EXPECT_EQ(popups.count(), starts ? 0 : 1);
        // Handing over directly needs no marker, and none may be left behind even when the
        // launcher fails to start.
        EXPECT_FALSE(QFile::exists(forcePatchPath()));
    }
}

// Where no launcher exists, nothing can repair the set: the one message
// names the damaged file and asks for the set to be placed again.
TEST_F(GameClientTest, WithoutALauncherAnAssetErrorNamesTheFileToPlaceAgain)
{
    // Installs a short text with a placeholder for the duration of the test, so the check below
    // can tell that the file name was really filled in.
    const orvan::testsupport::TScopedTranslator texts{
        {{{"", "asset_file_damaged_place_asset_set_again"}, QStringLiteral("damaged: %1")}}};
    m_pClient->hasLauncher = false;
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy popups(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->start(0);
    QSignalSpy assetErrors(m_pClient->getAssetManager().get(), &orvan::assets::TAssetManager::error);
    // Both catalogues fail, yet only one message is allowed, so the second failure has to arrive
    // before the messages are counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return assetErrors.count() == 2; }));
    EXPECT_TRUE(m_pClient->launcherCalls.isEmpty());
    EXPECT_EQ(ready.count(), 0);
    ASSERT_EQ(popups.count(), 1);
    // The second argument of the error signal is the file. The first error counts, as it is the
    // one that produced the message.
    const QString fileName = assetErrors[0][1].toString();
    EXPECT_FALSE(fileName.isEmpty());
    EXPECT_EQ(popups[0][0].toString(), QStringLiteral("damaged: ") + fileName);
}

TEST_F(GameClientTest, AnAssetErrorRightAfterAnUpdateMarksTheNextStartAndStaysOpen)
{
    // With this flag set, an asset error does not call the launcher. The client writes the marker
    // instead, and the next start acts on it.
    m_pClient->setPackageIsUpToDate(true);
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    m_pClient->start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(forcePatchPath()); }));
    EXPECT_TRUE(m_pClient->launcherCalls.isEmpty());
    // The message is held as pending text, since there is no game window yet that could show it.
    EXPECT_EQ(m_pClient->pendingErrorMessage(), qtTrId("launcher_start_pointless_due_to_files_uptodate"));
    // Without a game window the text waits for it, and the window comes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pClient->showGameWindowCount == 1; }));
    EXPECT_EQ(ready.count(), 0);
}

TEST_F(GameClientTest, LoadingTheGeneratedSetShowsTheGameWindowOnceFromTheEventLoop)
{
    // Must come before the start, or the catalogues would not be found and the error path would
    // run instead.
    copyGeneratedAssets();
    QSignalSpy published(m_pClient.get(), &TGameClient::publishGameAction);
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy errors(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->startInside(0);
    EXPECT_TRUE(m_pClient->listensForAssetData());
    // Loading goes on in the event loop, which qWaitFor() keeps running. The long limit is an
    // upper bound; the wait ends as soon as the state is reached.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_pClient->getAssetManager()->state() == orvan::assets::TAssetManager::COMPLETE; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pClient->showGameWindowCount == 1; }));
    // Showing the window is left to the event loop, so start() has returned before the window is
    // built.
    EXPECT_FALSE(m_pClient->showGameWindowRanInsideStart);
    // The first appearances asset took the connection with it.
    EXPECT_FALSE(m_pClient->listensForAssetData());
    EXPECT_TRUE(m_pClient->launcherCalls.isEmpty());
    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(errors.count(), 0);

    // Completion gives the start screen's sound cue.
    ASSERT_EQ(published.count(), 1);
    // Keeps the action in a local shared pointer, because pTrigger below is a plain pointer into
    // it.
    const auto pAction = published[0][0].value<std::shared_ptr<orvan::input::IGameAction>>();
    const auto* pTrigger = dynamic_cast<const orvan::input::TGameActionSoundTrigger*>(pAction.get());
    ASSERT_NE(pTrigger, nullptr);
    // std::get_if() returns a pointer into the variant, so the data needs a named local that
    // outlives pState.
    const orvan::sound::TSoundTriggerData data = pTrigger->getData();
    const auto* pState = std::get_if<orvan::sound::TGameWindowState>(&data);
    ASSERT_NE(pState, nullptr);
    EXPECT_TRUE(pState->showsStartScreen);
    // Gives a second scheduled window the chance to appear before the count is checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pClient->showGameWindowCount, 1);
}

TEST_F(GameClientTest, LoadingThatEndsShortOfCompleteClosesWithoutTheLauncher)
{
    copyGeneratedAssets();
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy published(m_pClient.get(), &TGameClient::publishGameAction);
    m_pClient->start(0);
    // The event loop has not run since start(), so loading cannot have ended yet. The test depends
    // on this: calling the completion handler now is the case of an end without a complete set.
    ASSERT_NE(m_pClient->getAssetManager()->state(), orvan::assets::TAssetManager::COMPLETE);
    m_pClient->onAssetsComplete();
    // The client closes without a sound cue and without the launcher, so this end is not treated
    // like an asset error.
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(published.count(), 0);
    EXPECT_TRUE(m_pClient->launcherCalls.isEmpty());
}

TEST_F(GameClientTest, OpeningTheLauncherAsksForItsInterfaceWithoutAPath)
{
    m_pClient->initialize();
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts);
        // The same client serves both rounds, so the recorded calls have to be cleared for the
        // size check to hold again.
        m_pClient->launcherCalls.clear();
        m_pClient->launcherStarts = starts;
        QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
        QSignalSpy errors(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
        m_pClient->onOpenLauncherRequested();
        ASSERT_EQ(m_pClient->launcherCalls.size(), 1);
        // Asset errors use mode 4 with a path. Here the mode is 3 and the argument stays empty.
        EXPECT_EQ(m_pClient->launcherCalls[0].mode, 3);
        EXPECT_TRUE(m_pClient->launcherCalls[0].argument.isEmpty());
        // Exactly one of the two signals follows each request: ready to close if the launcher
        // started, an error message if not.
        EXPECT_EQ(ready.count(), starts ? 1 : 0);
        EXPECT_EQ(errors.count(), starts ? 0 : 1);
    }
}

#ifndef Q_OS_WIN
// The client's own launcher look-up, not a stand-in: this platform has no
// launcher, so an asset error names the file to place again and opening the
// launcher is reported as failed while the client stays.
class TPlatformLauncherGameClient : public TGameClient
{
public:
    using TGameClient::onOpenLauncherRequested;
    using TGameClient::TGameClient;
    // Counts calls so that no real window is built. No launcher function is overridden here,
    // unlike in the recording client.
    int showGameWindowCount = 0;

protected:
    void showGameWindow() override { ++showGameWindowCount; }
};

// Its own fixture, because the client type is fixed by the template argument.
class PlatformLauncherTest : public orvan::test::TClientTest<TPlatformLauncherGameClient>
{
protected:
    void SetUp() override
    {
        TClientTest::SetUp();
        makeClient();
    }
};

TEST_F(PlatformLauncherTest, WithoutALauncherTheClientStaysAndSaysWhatFailed)
{
    // The two texts differ, so the messages below show which of the two failures caused them.
    const orvan::testsupport::TScopedTranslator texts{
        {{{"", "asset_file_damaged_place_asset_set_again"}, QStringLiteral("damaged: %1")},
         {{"", "launcher_start_failed"}, QStringLiteral("no launcher")}}};
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy popups(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->start(0);
    QSignalSpy assetErrors(m_pClient->getAssetManager().get(), &orvan::assets::TAssetManager::error);
    ASSERT_TRUE(QTest::qWaitFor([&] { return assetErrors.count() == 2; }));
    // Two errors but one message, as with the recording client that has no launcher.
    ASSERT_EQ(popups.count(), 1);
    EXPECT_EQ(popups[0][0].toString(), QStringLiteral("damaged: ") + assetErrors[0][1].toString());

    m_pClient->onOpenLauncherRequested();
    // The first message does not suppress this one: asking for the launcher is a new request and
    // gets its own answer.
    ASSERT_EQ(popups.count(), 2);
    EXPECT_EQ(popups[1][0].toString(), QStringLiteral("no launcher"));
    EXPECT_EQ(ready.count(), 0);
}
#endif

TEST_F(GameClientTest, ACorruptedSheetTellsThePlayerAndMarksTheNextStart)
{
    copyGeneratedAssets();
    m_pClient->start(0);
    // The router exists once start() has run. Recording begins before the loading events are
    // processed, so nothing sent after the start escapes.
    recordRoutedActions();
    // Loading completes although one sheet is broken: the damage comes to light only when that
    // sheet is asked for.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_pClient->getAssetManager()->state() == orvan::assets::TAssetManager::COMPLETE; }, 30000));
    const QString corruptSheet = corruptSheetName();
    ASSERT_FALSE(corruptSheet.isEmpty());
    // Asks for the sheet again on each poll until its failure has been reported and the marker
    // written. The marker serves as the end condition because it is visible from outside the
    // client.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        m_pClient->getSpritesheetManager()->getSpritesheet(corruptSheet);
        return QFile::exists(forcePatchPath());
    }));
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    // The polling may ask for the sheet several times, but the player is told once, with one
    // status line and one message.
    ASSERT_EQ(routedActions().size(), 2);
    // The order matters here: the status line comes first, then the text message, and both carry
    // the same text.
    const auto* pStatusLine = dynamic_cast<const orvan::input::TGameActionSetStatusLine*>(routedActions()[0].get());
    ASSERT_NE(pStatusLine, nullptr);
    EXPECT_EQ(pStatusLine->getText(), text);
    const auto* pMessage = dynamic_cast<const orvan::input::TGameActionAddTextMessage*>(routedActions()[1].get());
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(static_cast<int>(pMessage->type()), 156);
    EXPECT_EQ(pMessage->getText(), text);
}

// Where no launcher exists, a damaged sheet is reported but leaves no marker
// behind, and a marker from elsewhere is dropped: either way the next start
// loads the assets.
TEST_F(GameClientTest, WithoutALauncherADamagedSheetDoesNotLockTheNextStartOut)
{
    copyGeneratedAssets();
    m_pClient->hasLauncher = false;
    m_pClient->start(0);
    recordRoutedActions();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_pClient->getAssetManager()->state() == orvan::assets::TAssetManager::COMPLETE; }, 30000));
    const QString corruptSheet = corruptSheetName();
    ASSERT_FALSE(corruptSheet.isEmpty());
    {
        // The replaced text is needed only while the failure is reported, so it is limited to this
        // block. The restarts below run without it.
        const orvan::testsupport::TScopedTranslator texts{
            {{{"", "asset_file_damaged_place_asset_set_again"}, QStringLiteral("damaged: %1")}}};
        // Without a launcher no marker appears, so the wait ends on the two reported actions
        // instead.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m_pClient->getSpritesheetManager()->getSpritesheet(corruptSheet);
            return routedActions().size() == 2;
        }));
    }
    // A marker would be harmful here: the next start would try to hand over to a launcher that
    // does not exist.
    EXPECT_FALSE(QFile::exists(forcePatchPath()));
    // A restart repairs nothing here: the text names the file to place again.
    const auto* pStatusLine = dynamic_cast<const orvan::input::TGameActionSetStatusLine*>(routedActions()[0].get());
    ASSERT_NE(pStatusLine, nullptr);
    EXPECT_EQ(pStatusLine->getText(), QStringLiteral("damaged: ") + corruptSheet);

    // The first round shows that the damage found earlier left nothing behind, the second that a
    // marker planted by hand is removed.
    for (const bool markerLeftBehind : {false, true}) {
        SCOPED_TRACE(markerLeftBehind);
        if (markerLeftBehind)
            createForcePatch();
        makeClient();
        // The new client starts with the default of true again, so this has to be repeated before
        // its start.
        m_pClient->hasLauncher = false;
        QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
        m_pClient->start(0);
        // Checked before any event is processed, so the removal must happen inside start() itself.
        EXPECT_FALSE(QFile::exists(forcePatchPath()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_pClient->getAssetManager()->state() == orvan::assets::TAssetManager::COMPLETE; }, 30000));
        EXPECT_TRUE(m_pClient->launcherCalls.isEmpty());
        EXPECT_EQ(ready.count(), 0);
    }
}

TEST_F(GameClientTest, ANonZeroStartModeCannotScheduleTheGameWindow)
{
    createForcePatch();
    m_pClient->start(1);
    // The mode given to start() is remembered. With any mode but 0 as here, scheduling the window
    // counts as a broken precondition and throws.
    EXPECT_EQ(logicErrorText([&] { m_pClient->scheduleShowGameWindow(); }), "can't happen");
}

// The process-wide helpers hold the client's engine objects and cursors: left
// in their statics, they would end after the application itself.
TEST_F(GameClientTest, TheProcessWideHelpersGoWithTheClientThatMadeThem)
{
    m_pClient->initialize();
    ASSERT_NE(orvan::gamewindow::TMouseCursorController::instance(), nullptr);
    ASSERT_NE(orvan::gamewindow::TTextCopyController::instance(), nullptr);
    // Checked first, since the null checks after the reset would also pass if these helpers had
    // never been set.
    ASSERT_NE(orvan::gamewindow::globalDialogStack(), nullptr);
    // Destroys the client, whose clean-up has to empty the statics again.
    m_pClient.reset();
    EXPECT_EQ(orvan::gamewindow::TMouseCursorController::instance(), nullptr);
    EXPECT_EQ(orvan::gamewindow::TTextCopyController::instance(), nullptr);
    EXPECT_EQ(orvan::gamewindow::globalDialogStack(), nullptr);

    // Helpers another client has set in the meantime stay.
    auto pOther = std::make_unique<TRecordingGameClient>(&m_Engine, m_pPlaceholder.get(), m_pFileSystemHelper,
                                                         m_pClientOptions, m_pConfig, nullptr);
    pOther->initialize();
    // Built by hand because two clients must be alive together. The later initialize() puts its
    // helpers in place of those of pOther.
    m_pClient = std::make_unique<TRecordingGameClient>(&m_Engine, m_pPlaceholder.get(), m_pFileSystemHelper,
                                                       m_pClientOptions, m_pConfig, nullptr);
    m_pClient->initialize();
    // These belong to the second client, as it was the last to initialize.
    const auto pCursors = orvan::gamewindow::TMouseCursorController::instance();
    const auto pDialogs = orvan::gamewindow::globalDialogStack();
    // The older client goes first. It may clear only helpers that are still its own, or the living
    // client would lose its cursors and dialogs.
    pOther.reset();
    EXPECT_EQ(orvan::gamewindow::TMouseCursorController::instance(), pCursors);
    EXPECT_EQ(orvan::gamewindow::globalDialogStack(), pDialogs);
}

TEST_F(GameClientTest, WithoutARunningGameAnExitRequestClosesAtOnce)
{
    m_pClient->initialize();
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    // Nothing has been started, so no game has to be left first and the signal comes before the
    // call returns.
    m_pClient->onExitClientRequested();
    EXPECT_EQ(ready.count(), 1);
}

} // namespace

namespace {

// The minimap's files as the client keeps them: the markers file read at
// start and written after a change, the tiles written before the client
// hands over to the launcher (or closes).
TEST_F(GameClientTest, MinimapFilesAreReadAtStartAndWrittenAfterChanges)
{
    // The minimap files live under the user folder, not in the base folder that holds the assets.
    const QString folder = m_UserFolder.path() + QStringLiteral("/minimap");
    ASSERT_TRUE(QDir().mkpath(folder));
    orvan::minimap::TMinimapMarkerMap markers;
    auto pFirst = std::make_shared<orvan::minimap::TMinimapMarker>();
    pFirst->coordinate = orvan::worldmap::TWorldMapCoordinate(100, 100, 7);
    pFirst->description = QStringLiteral("from the file");
    markers[pFirst->coordinate] = pFirst;
    // Built with the program's own serializer, so the planted file has the format the reader
    // expects. Its size is also the yardstick for the rewritten file below.
    const std::string bytes = orvan::minimap::createMinimapMarkerFileContent(markers)->SerializeAsString();
    QFile file(folder + QStringLiteral("/minimapmarkers.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    // Closing flushes the data. It has to happen before initialize(), which begins to read the
    // file.
    file.close();

    m_pClient->initialize();
    const auto pMarkers = m_pClient->getMinimapMarkerStorage();
    // The markers are read in the background, so the storage may still be empty right after
    // initialize().
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMarkers->getAllMarkers().size() == 1; }));
    orvan::minimap::TMinimapMarker added;
    added.coordinate = orvan::worldmap::TWorldMapCoordinate(101, 100, 7);
    pMarkers->setMarker(added);
    // The added marker must make the file larger than the planted one. Mere existence would prove
    // nothing, since the planted file is already there.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QFile written(folder + QStringLiteral("/minimapmarkers.bin"));
        return written.open(QIODevice::ReadOnly) && written.size() > qint64(bytes.size());
    }));

    // A field seen: its tile is written before the hand-over returns.
    const auto pTiles = m_pClient->getMinimapTileStorage();
    pTiles->ensureTile({768, 768, 7});
    // The tile also loads in the background, and the field is set only after that has ended. The
    // look-up with at() relies on ensureTile() having created the entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTiles->getTiles().at({768, 768, 7})->isLoaded(); }));
    // The field 800,800 on floor 7 belongs to the tile named after its corner, 768,768, which is
    // why the files below carry those numbers.
    pTiles->setFieldData({800, 800, 7}, Qt::white, 100, false, false);
    // A failing launcher keeps the client open, which shows that the tiles are written whatever
    // becomes of the hand-over.
    m_pClient->launcherStarts = false;
    m_pClient->onOpenLauncherRequested();
    // Checked without waiting: both files have to be on disk by the time the request returns.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Minimap_Color_768_768_7.png")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Minimap_WaypointCost_768_768_7.png")));
}

} // namespace

namespace {

// The news cache as the client keeps it: read at start, and written with
// what the storage holds before the client hands over to the launcher.
TEST_F(GameClientTest, TheNewsCacheIsWrittenWithWhatWasReadBeforeTheHandOver)
{
    // Takes the path from the same helper the client uses, so the planted file is the one it reads
    // and later overwrites.
    const QString path = m_pFileSystemHelper->getCompendiumFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const QJsonObject entry{{QStringLiteral("id"), 0x1234},
                            {QStringLiteral("index"), 0},
                            {QStringLiteral("category"), QStringLiteral("USEFUL INFO")},
                            {QStringLiteral("type"), QStringLiteral("REGULAR")},
                            {QStringLiteral("headline"), QStringLiteral("The harbour reopens")},
                            {QStringLiteral("message"), QStringLiteral("<p>The ferry runs again.</p>")},
                            {QStringLiteral("publishdate"), 1767312000},
                            {QStringLiteral("campaignid"), 0}};
    // A member the writer does not keep tells the rewritten file from the
    // planted one.
    const QJsonObject planted{{QStringLiteral("categorycounts"), QJsonObject{{QStringLiteral("USEFUL INFO"), 7}}},
                              {QStringLiteral("gamenews"), QJsonArray{entry}},
                              {QStringLiteral("idOfNewestReadEntry"), 0x1234},
                              {QStringLiteral("isreturner"), true},
                              {QStringLiteral("maxeditdate"), 1767398400},
                              {QStringLiteral("showrewardnews"), true},
                              {QStringLiteral("lastupdatetimestamp"), 1767225600},
                              {QStringLiteral("plantedOnly"), true}};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(planted).toJson());
    file.close();

    m_pClient->initialize();
    // The wait below asks for the launcher again and again, so the client has to stay open after
    // each attempt.
    m_pClient->launcherStarts = false;
    // A file that cannot be opened or parsed gives an empty object. That lacks "plantedOnly" but
    // has a "maxeditdate" of 0, so the wait goes on instead of ending too early.
    const auto written = [&path] {
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(saved.readAll()).object() : QJsonObject();
    };
    // The load and the saves run in order on one worker: a hand-over before
    // the loaded news reach the storage writes an empty cache, the first
    // after it writes what was read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_pClient->onOpenLauncherRequested();
            const QJsonObject now = written();
            // Both conditions are needed. The vanished member shows that the file was rewritten,
            // and the date other than 0 shows that it was written from the loaded news and not
            // from an empty storage.
            return !now.contains(QStringLiteral("plantedOnly")) &&
                   now.value(QStringLiteral("maxeditdate")).toInt() != 0;
        },
        30000));
    const QJsonObject saved = written();
    // The dates stay below 2,147,483,647 and so fit the int that toInt() returns; a larger value
    // would come back as the default of 0.
    EXPECT_EQ(saved.value(QStringLiteral("maxeditdate")).toInt(), 1767398400);
    EXPECT_EQ(saved.value(QStringLiteral("idOfNewestReadEntry")).toInt(), 0x1234);
    EXPECT_TRUE(saved.value(QStringLiteral("isreturner")).toBool());
    EXPECT_TRUE(saved.value(QStringLiteral("showrewardnews")).toBool());
    EXPECT_EQ(saved.value(QStringLiteral("categorycounts")).toObject().value(QStringLiteral("USEFUL INFO")).toInt(), 7);
    const QJsonArray news = saved.value(QStringLiteral("gamenews")).toArray();
    // Stops here if the entry was lost or doubled, as the next line takes the first element.
    ASSERT_EQ(news.size(), 1);
    const QJsonObject savedEntry = news.at(0).toObject();
    // A sample of the entry's members is compared; its index, type, message and campaign are not
    // checked here.
    EXPECT_EQ(savedEntry.value(QStringLiteral("id")).toInt(), 0x1234);
    EXPECT_EQ(savedEntry.value(QStringLiteral("headline")).toString(), QStringLiteral("The harbour reopens"));
    EXPECT_EQ(savedEntry.value(QStringLiteral("category")).toString(), QStringLiteral("USEFUL INFO"));
    EXPECT_EQ(savedEntry.value(QStringLiteral("publishdate")).toInt(), 1767312000);
}

} // namespace
