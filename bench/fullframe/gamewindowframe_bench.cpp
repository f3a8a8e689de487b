// The whole game window as the client shows it: the client object builds its
// game window in the client's window QML (clientwindow.qml) from the
// generated small set, and its live session's place is taken by a session of
// the tests' kind over the client's own services, fed the stand-in's "crowd"
// through its message queue as BM_FullGameFrame feeds it. The window is the
// game screen with the hit points and mana panel, the minimap, the
// inventory, the primary battle list (drawn 300 pixels tall, which leaves
// the skills below it their room in the first right sidebar; it lists the
// crowd's creatures inside the visible area, "battle_list_rows"), the
// skills, a console of 1,000 lines in Local Chat, three filled bottom action
// bars and light effects on. The client's own frame slot runs in each frame
// from the window's afterAnimating, on a session clock that advances 16 ms
// a frame; the pointer rests where Xvfb puts it, over the map, so the map's
// hover step runs too. Each run's label names the sidebar widgets it drew; a
// run whose skills were closed for lack of room fails.
//  - BM_FullGameWindowFrame: the crowd walking as in BM_FullGameFrame;
//    "median_ms" (goal 16.7 ms), "ratio_to_full_game" (goal at most 1.5),
//    "ratio_to_quad" against BM_FullWindowTexturedQuad of the same run
//    (goal at most 1.3), and "prep_ms", the median of the CPU side's
//    preparation of a frame: the client's frame slot plus the scene graph's
//    synchronisation (goal at most 2 ms); the allocations of the frame slot
//    and of the whole run (the steps' delivery included) per frame.
//  - BM_FullGameWindowFrameFeatureSidebars: the same window and walk with a
//    left and a second right sidebar, empty: the room the feature widgets
//    take narrows the map, which then costs less to draw.
//  - BM_FullGameWindowFrameWithFeatures: the same with the hunting session,
//    impact, damage input and experience analysers, the prey widget, the
//    VIP list and the quest tracker in those sidebars, the analysers fed
//    the stand-in's "analysers" stream whole before the frames count and
//    then one of its events (cycling through the stream) with each round of
//    the crowd's steps; "ratio_to_game_window" against
//    BM_FullGameWindowFrame of the same run (goal at most 1.1),
//    "ratio_to_feature_sidebars" against the empty sidebars' map of the
//    same size, and the frame slot's allocations per frame
//    ("slot_allocs_per_frame", reported against 90).
//  - BM_IdleGameWindowFrame: the world standing still; "slot_allocs_per_frame"
//    (the frame slot, between its afterAnimating neighbours; goal 0),
//    "frame_allocs_per_frame" (the whole frame from the update request to
//    the swap, reported), and the allocations per call of each of the slot's
//    per-frame steps called on their own ("steps_*"; goal 0).
// For finding where a frame's time goes, the environment may name items of
// the window (object names, comma-separated) in ORVAN_FRAME_HIDE, which are
// hidden once the scene is warm, and ORVAN_FRAME_NO_LIGHT=1 turns the light
// effects off; ORVAN_TRACE_SLOT_ALLOCATIONS=1 prints the call stack of each
// allocation inside the idle run's frame slot.
#include "chat/chatmessagemode.h"
#include "chat/chatmodeconverters.h"
#include "chatui/chatchannelcontroller.h"
#include "chatui/chatcontroller.h"
#include "client/gameclient.h"
#include "common/allocationcounter.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "config/orvanconfig.h"
#include "config/sidebaroptionrecords.h"
#include "containerui/containerstoragecontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "fullframe/framewindow.h"
#include "gamesession/gameserversession.h"
#include "gamesession/testsession.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "input/containergameactions.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "qmlregistration/registerqmltypes.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/battlelistcontrollerstorage.h"
#include "sidebarwidgets/battlelistdatamodel.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "spells/spellinfostorage.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace orvan::client {

// The benchmark's access to the client's session hand-over and to the
// controllers whose per-frame steps it counts; the members are the client's.
struct TGameClientTestPeer
{
    // A session as the client makes its live one, over the client's services.
    static std::shared_ptr<test::TTestSession> makeSession(const TGameClient& client)
    {
        return std::make_shared<test::TTestSession>(client.gameSessionServices());
    }
    // Queues one live session with the client's settings and opens it.
    static void connectSession(TGameClient& client)
    {
        auto pMetaInfo = std::make_shared<game::TGameserverGameSessionMetaInfo>();
        client.fillSessionSettings(*pMetaInfo);
        client.m_GameSessionQueue.push_back(pMetaInfo);
        client.autoconnectNextGameSessionInQueue();
    }
    static gamewindow::TGameWindowController* gameWindow(const TGameClient& client)
    {
        return client.m_pGameWindowController.get();
    }
    static std::shared_ptr<game::IGameSession> session(const TGameClient& client)
    {
        return client.m_pCurrentGameSession;
    }
    static gamewindow::TSidebarWidgetsManager* widgets(const TGameClient& client)
    {
        return client.m_pSidebarWidgetsManager.get();
    }
    static gamewindow::TChatController* chat(const TGameClient& client) { return client.m_ChatUi.pChat.get(); }
    static gamewindow::TSidebarManager* sidebars(const TGameClient& client)
    {
        return client.m_GameWindowUi.pSidebarManager.get();
    }

    // The frame slot's steps after the session's, each callable on its own
    // (gameclientframe.cpp runs them in this order).
    static std::vector<std::pair<const char*, std::function<void(qint64)>>> frameSteps(TGameClient& client)
    {
        TGameClient* pClient = &client;
        return {
            {"steps_session_prepare",
             [pClient](qint64 now) { pClient->m_pCurrentGameSession->onPrepareNextFrameToRender(now); }},
            {"steps_session_frame_hook", [pClient](qint64) { pClient->wakeUpPlayerMovementIntentHandler(); }},
            {"steps_container_cursor",
             [pClient](qint64) { pClient->m_ContainerUi.pContainerStorage->updateMouseCursorForCurrentSlots(); }},
            {"steps_inventory_cursor",
             [pClient](qint64) {
                 if (auto* pInventory = pClient->m_pSidebarPanelsManager->inventoryPanel())
                     pInventory->updateMouseCursorForCurrentSlot();
             }},
            {"steps_map_window", [pClient](qint64) { pClient->m_GameWindowUi.pMapWindowController->updateFrame(); }},
            {"steps_sidebar_widgets",
             [pClient](qint64 now) { pClient->m_pSidebarWidgetsManager->updateWithTimestamp(now); }},
            {"steps_sidebar_panels",
             [pClient](qint64 now) { pClient->m_pSidebarPanelsManager->updateWithTimestamp(now); }},
            {"steps_cooldown_bar", [pClient](qint64 now) { pClient->m_HotkeysUi.pCooldownBar->update(now); }},
            {"steps_action_bars",
             [pClient](qint64 now) {
                 for (const auto& pManager :
                      {pClient->m_HotkeysUi.pBottom, pClient->m_HotkeysUi.pLeft, pClient->m_HotkeysUi.pRight})
                     pManager->updateWithTimestamp(now);
             }},
            {"steps_fps_latency",
             [pClient](qint64) {
                 pClient->m_GameWindowUi.pFpsLatencyIndicator->update(
                     60.0, pClient->m_pCurrentGameSession->getFrameCount(), 20, true);
             }},
            {"steps_tutorial_overlay",
             [pClient](qint64) { pClient->m_DialogsUi.general.pTutorialOverlay->refreshOverlay(); }},
            {"steps_death_dialog",
             [pClient](qint64) { pClient->m_DialogsUi.general.pDeath->tickPendingDeathDialog(); }},
        };
    }
};

} // namespace orvan::client

namespace {

using namespace orvan;
using client::TGameClientTestPeer;

// The client with the benchmark's session clock and its test session in
// place of the live one; no first-start or system notice over the window.
class TBenchGameClient : public client::TGameClient
{
public:
    TBenchGameClient(QQmlEngine* pEngine, QQuickItem* pPlaceholder,
                     std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                     std::shared_ptr<config::TClientOptions> pOptions, std::shared_ptr<config::TOrvanConfig> pConfig,
                     std::shared_ptr<testsupport::TSettableClockService> pClock)
        : TGameClient(pEngine, pPlaceholder, std::move(pFileSystemHelper), std::move(pOptions), std::move(pConfig),
                      nullptr)
        , m_pClock(std::move(pClock))
    {
    }

protected:
    std::shared_ptr<::shared::IClockService> createClockService() const override { return m_pClock; }
    std::shared_ptr<game::IGameSession> createGameserverGameSession() override
    {
        return TGameClientTestPeer::makeSession(*this);
    }
    bool isFirstStart() const override { return false; }
    client::TOperatingSystemInfo operatingSystemInfo() const override
    {
        return {QStringLiteral("debian"), QStringLiteral("x86_64"), QStringLiteral("12")};
    }
    bool startLauncher(int, const QString&) override { return false; }

private:
    std::shared_ptr<testsupport::TSettableClockService> m_pClock;
};

constexpr int consoleLines = 1000;
// Under the panels a 1024-pixel window leaves the lower pane 539 pixels: the
// battle list at 300 (and its frame) and the skills (219) fit, so the pane
// closes neither.
constexpr int battleListContentHeight = 300;

// As the application finds the client window's placeholder: by the items'
// tree, which the QML objects' tree need not follow.
QQuickItem* findNamedItem(QQuickItem* pItem, const QString& objectName)
{
    if (pItem == nullptr || pItem->objectName() == objectName)
        return pItem;
    for (QQuickItem* pChild : pItem->childItems())
        if (QQuickItem* pFound = findNamedItem(pChild, objectName))
            return pFound;
    return nullptr;
}

// Speech of a few speakers at the player's field, in Local Chat.
std::vector<std::shared_ptr<protobuf::protocol::GameserverMessage>>
consoleBacklog(const worldmap::TWorldMapCoordinate& position)
{
    namespace pp = protobuf::protocol;
    const QStringList speakers{QStringLiteral("Ardent Vole"), QStringLiteral("Brisk Tamsin"),
                               QStringLiteral("Cold Orrin"), QStringLiteral("Dusk Maelle")};
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    messages.reserve(consoleLines);
    for (int line = 0; line < consoleLines; ++line) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_TALK);
        auto* pTalk = pMessage->MutableExtension(pp::gameserver_message_talk);
        pTalk->set_statement_id(static_cast<quint32>(line + 1));
        pTalk->set_speaker_name(speakers.at(line % speakers.size()).toStdString());
        pTalk->set_speaker_level(static_cast<quint32>(20 + line % 80));
        pTalk->set_mode(chat::toProtobufChatmessageMode(line % 5 == 4 ? chat::EChatmessageMode::YELL
                                                                      : chat::EChatmessageMode::SAY));
        pTalk->set_text(QStringLiteral("Line %1: who comes along to the bridge by the lake before the rain?")
                            .arg(line)
                            .toStdString());
        pTalk->mutable_position()->set_x(static_cast<quint32>(position.getX()));
        pTalk->mutable_position()->set_y(static_cast<quint32>(position.getY()));
        pTalk->mutable_position()->set_z(static_cast<quint32>(position.getZ()));
        messages.push_back(std::move(pMessage));
    }
    return messages;
}

// Bottom bars 1 to 3 with every button assigned: spells, passive abilities,
// texts and actions, as a player fills them.
void fillBottomActionBars(config::TClientOptions& options)
{
    std::vector<const game::TSpellInfo*> spells;
    for (const auto& entry : game::spellDefinitions())
        if (entry.second.parameterHints.isEmpty() && !entry.second.formulaRaw.isEmpty())
            spells.push_back(&entry.second);
    config::THotkeyOptions hotkeys = options.getHotkeyOptions();
    config::THotkeyActionBarMappings mappings;
    for (quint8 bar = 1; bar <= 3; ++bar)
        for (quint32 button = 1; button <= 50; ++button) {
            config::THotkeyActionSetting setting;
            switch ((bar * 50 + button) % 4) {
            case 0:
            case 1:
                if (!spells.empty()) {
                    const game::TSpellInfo& spell = *spells[(bar * 50 + button) % spells.size()];
                    setting.chatText = spell.formulaRaw;
                    setting.sendAutomatically = true;
                    break;
                }
                [[fallthrough]];
            case 2:
                setting.chatText = QStringLiteral("hello %1").arg(button);
                break;
            default:
                setting.passiveAbility = 1;
                break;
            }
            mappings[bar][button] = setting;
        }
    hotkeys.setActionBarMappings(hotkeys.currentHotkeySetName, mappings);
    options.setHotkeyOptions(hotkeys);
    for (const config::EClientOption option : {config::actionBarShowBottom1, config::actionBarShowBottom2,
                                               config::actionBarShowBottom3, config::actionBarsShowBottom})
        options.setBoolOption(option, true);
}

// The client, its window and its session, fed the crowd; null with the error
// reported when any part could not be built.
class TGameWindowScene
{
public:
    enum class EFeatures {
        None,
        SidebarsOnly,
        Widgets
    };

    // With features, the sidebars the feature widgets need open beside the
    // crowd's window, and with the widgets these and the "analysers" stream
    // (openFeatures).
    explicit TGameWindowScene(benchmark::State& state, EFeatures features = EFeatures::None)
        : m_State(state)
        , m_Features(features)
    {
    }

    ~TGameWindowScene()
    {
        // As the client's window test takes it apart: the game window's item
        // leaves the tree first, so no binding runs on a controller half gone.
        if (m_pClient) {
            if (auto* pController = TGameClientTestPeer::gameWindow(*m_pClient)) {
                if (QQuickItem* pItem = pController->gameWindowItem()) {
                    pItem->setParentItem(nullptr);
                    pItem->setParent(nullptr);
                    pItem->deleteLater();
                }
            }
        }
        m_pClient.reset();
        gamewindow::setGlobalDialogStack(nullptr);
        gamewindow::setGlobalContextMenu(nullptr);
        gamewindow::TMouseCursorController::setInstance(nullptr);
        gamewindow::TTextCopyController::setInstance(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pWindow.reset();
        if (m_bResourcesRegistered)
            QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE));
        if (m_bTranslatorInstalled)
            QCoreApplication::removeTranslator(&m_Translator);
    }

    bool build()
    {
        bench::prepareFrameRendering();
        // No audio device: the client runs silent, as it does without one.
        qputenv("ALSOFT_DRIVERS", "none");
        if (!QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)))
            return fail("the graphics resources are missing: build orvan_graphics_resources");
        m_bResourcesRegistered = true;
        if (m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)))
            m_bTranslatorInstalled = QCoreApplication::installTranslator(&m_Translator);
        static const bool registered = [] {
            qmlcomponents::registerQmlTypes();
            qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
            return true;
        }();
        static_cast<void>(registered);

        m_Crowd =
            test::standInScenario(QStringLiteral("crowd"), bench::creatureRounds, m_Features == EFeatures::Widgets);
        if (m_Crowd.m_World.empty() || m_Crowd.m_Moves.size() != std::size_t(bench::creatureRounds))
            return fail("no crowd from the stand-in's writer");
        if (m_Features == EFeatures::Widgets && m_Crowd.m_Analysers.empty())
            return fail("no analysers stream from the stand-in's writer");
        if (!copyGeneratedSet())
            return fail("the generated small set could not be copied");

        // The client's window from its QML, as the application makes it.
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow*>(component.create()));
        if (!pWindow)
            return fail(component.errorString());
        m_Engine.rootContext()->setContextProperty(QStringLiteral("clientRootQmlObject"), pWindow->contentItem());
        pWindow->setColor(QColor(QStringLiteral("#041020")));
        QQuickItem* pPlaceholder = findNamedItem(pWindow->contentItem(), QStringLiteral("placeholder"));
        if (pPlaceholder == nullptr)
            return fail("the client window has no placeholder");
        m_pWindow = std::make_unique<bench::TFrameWindow>(std::move(pWindow));
        // Counts from the start of each afterAnimating: connected before the
        // client's frame slot, which the game window connects after it.
        QObject::connect(
            &m_pWindow->window(), &QQuickWindow::afterAnimating, &m_pWindow->window(),
            [this] {
                m_SlotStart = bench::allocationCount();
                if (m_bTraceSlot)
                    bench::traceAllocations(true);
                m_PrepTimer.start();
            },
            Qt::DirectConnection);
        // The scene graph's synchronisation, timed on the render thread (the
        // basic loop's is the GUI thread).
        QObject::connect(
            &m_pWindow->window(), &QQuickWindow::beforeSynchronizing, &m_pWindow->window(),
            [this] { m_SyncTimer.start(); }, Qt::DirectConnection);
        QObject::connect(
            &m_pWindow->window(), &QQuickWindow::afterSynchronizing, &m_pWindow->window(),
            [this] {
                if (m_SyncTimer.isValid())
                    m_PrepMilliseconds.push_back(m_SlotMilliseconds +
                                                 static_cast<double>(m_SyncTimer.nsecsElapsed()) / 1e6);
            },
            Qt::DirectConnection);
        if (!m_pWindow->show(m_State))
            return false;

        auto pFileSystemHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_UserFolder.path()), std::make_shared<::shared::TFileSystemHelper>());
        auto pOptions = std::make_shared<config::TClientOptions>(pFileSystemHelper);
        pOptions->setBoolOption(config::lightEffectsEnabled, qEnvironmentVariableIsEmpty("ORVAN_FRAME_NO_LIGHT"));
        pOptions->setBoolOption(config::statusPanelEnabled, true);
        pOptions->setBoolOption(config::frameRateLimitEnabled, false);
        fillBottomActionBars(*pOptions);
        auto pConfig = std::make_shared<config::TOrvanConfig>(*pFileSystemHelper);
        m_pClock->set(1'000'000);
        m_pClient =
            std::make_unique<TBenchGameClient>(&m_Engine, pPlaceholder, pFileSystemHelper, pOptions, pConfig, m_pClock);
        m_pClient->setDefaultBaseDirectory(QDir(m_BaseFolder.path()));
        m_pClient->start(0);
        if (!QTest::qWaitFor([this] { return TGameClientTestPeer::gameWindow(*m_pClient) != nullptr; }, 60000))
            return fail("the client built no game window");
        // The appearances must be in before a session reads the crowd.
        if (!QTest::qWaitFor([this] { return m_pClient->getAppearancesManager() != nullptr; }, 60000))
            return fail("the client loaded no appearances");
        QObject::connect(
            &m_pWindow->window(), &QQuickWindow::afterAnimating, &m_pWindow->window(),
            [this] {
                if (m_bTraceSlot)
                    bench::traceAllocations(false);
                m_SlotAllocations += bench::allocationCount() - m_SlotStart;
                m_SlotMilliseconds = static_cast<double>(m_PrepTimer.nsecsElapsed()) / 1e6;
            },
            Qt::DirectConnection);

        TGameClientTestPeer::connectSession(*m_pClient);
        m_pSession = TGameClientTestPeer::session(*m_pClient);
        if (!m_pSession)
            return fail("the client opened no session");
        protocol::TProtocolMessageQueue& queue = *m_pSession->getProtocolMessageQueue();
        test::deliver(queue, m_Crowd.m_Login);
        test::deliver(queue, m_Crowd.m_World);
        test::deliver(queue, m_Crowd.m_Inventory);
        if (!QTest::qWaitFor(
                [this] {
                    return TGameClientTestPeer::gameWindow(*m_pClient)->gameWindowState() == QLatin1String("INGAME");
                },
                30000))
            return fail("the game screen did not show");

        // The character's stored layout opens the primary battle list; the
        // skills come as from the button bar.
        gamewindow::TSidebarWidgetsManager* pWidgets = TGameClientTestPeer::widgets(*m_pClient);
        if (!QTest::qWaitFor([pWidgets] { return pWidgets->battleListStorage().primaryBattleList() != nullptr; },
                             30000))
            return fail("no battle list opened");
        // Drawn taller, as a player drags it, so that it lists a screenful.
        pWidgets->battleListStorage().primaryBattleList()->setMaximizedWithInitialContentHeight(battleListContentHeight,
                                                                                                true);
        m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<input::TGameActionToggleWidget>(static_cast<qint32>(config::EWidgetType::Skills), 0));
        if (!QTest::qWaitFor([pWidgets] { return pWidgets->widget(config::EWidgetType::Skills) != nullptr; }, 30000))
            return fail("the skills did not open");

        test::deliver(queue, consoleBacklog(m_Crowd.m_Position));
        gamewindow::TChatChannelController* pConsole = TGameClientTestPeer::chat(*m_pClient)->primaryView();
        if (pConsole == nullptr || pConsole->rowCount() < consoleLines)
            return fail(QStringLiteral("the console shows %1 lines").arg(pConsole ? pConsole->rowCount() : -1));
        if (m_Features != EFeatures::None && !openFeatures())
            return false;
        // The backlog's speech bubbles have faded before the frames count.
        m_pClock->set(m_pClock->getMilliseconds() + 60'000);

        // The sheets are decoded on other threads as the first frames ask
        // for their sprites: those frames are not what a frame of play costs.
        for (int frame = 0; frame < 60; ++frame) {
            advanceClock();
            if (renderFrame() < 0)
                return fail("no frame was swapped within 10 s while warming up");
        }
        for (const QString& name :
             qEnvironmentVariable("ORVAN_FRAME_HIDE").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QQuickItem* pItem = findNamedItem(m_pWindow->window().contentItem(), name);
            if (pItem == nullptr)
                return fail(QStringLiteral("no item named %1 to hide").arg(name));
            pItem->setVisible(false);
        }
        m_State.counters["battle_list_rows"] = pWidgets->battleListStorage().primaryBattleList()->proxy()->rowCount();
        if (pWidgets->widget(config::EWidgetType::Skills) == nullptr)
            return fail("the skills were closed for lack of room");
        m_State.SetLabel(drawnWidgets(*pWidgets).toStdString());
        return true;
    }

    // The next event of the analysers stream, cycling through it, as from
    // the network between frames.
    void deliverNextAnalysersEvent()
    {
        if (m_Crowd.m_Analysers.empty())
            return;
        test::deliver(*m_pSession->getProtocolMessageQueue(),
                      m_Crowd.m_Analysers[m_NextAnalysersEvent++ % m_Crowd.m_Analysers.size()]);
    }

    // One frame: the session clock a frame on, then the frame timed to its
    // swap, the client's slot running inside it.
    double renderFrame() { return m_pWindow->renderFrame(); }
    void advanceClock() { m_pClock->set(m_pClock->getMilliseconds() + bench::sessionMillisecondsPerFrame); }

    bench::TFrameWindow& window() { return *m_pWindow; }
    TBenchGameClient& client() { return *m_pClient; }
    const test::TStandInSession& crowd() const { return m_Crowd; }
    game::IGameSession& session() const { return *m_pSession; }
    qint64 now() const { return m_pClock->getMilliseconds(); }
    std::size_t slotAllocations() const { return m_SlotAllocations; }
    void traceSlotAllocations(bool on) { m_bTraceSlot = on; }
    // The CPU side's preparation of each frame so far (slot and sync).
    std::vector<double>& prepMilliseconds() { return m_PrepMilliseconds; }

private:
    bool fail(const QString& error)
    {
        m_State.SkipWithError(error.toUtf8().constData());
        return false;
    }

    // The sidebar widgets open now, in the order the scene opens them.
    static QString drawnWidgets(gamewindow::TSidebarWidgetsManager& widgets)
    {
        using W = config::EWidgetType;
        QStringList drawn;
        if (widgets.battleListStorage().primaryBattleList())
            drawn << config::widgetTypeName(W::BattleList);
        for (const W type : {W::Skills, W::HuntingSessionAnalyser, W::ImpactAnalyser, W::DamageInputAnalyser,
                             W::XpAnalyser, W::Prey, W::Vip, W::QuestTracker})
            if (widgets.widget(type) != nullptr)
                drawn << config::widgetTypeName(type);
        return QStringLiteral("drew ") + drawn.join(QStringLiteral(", "));
    }

    // A left and a second right sidebar, as a player makes room, with the
    // feature widgets each in the first sidebar that has room for it; then
    // the whole analysers stream, each event at its own second of the
    // session clock, so that the analysers show a hunt's figures.
    bool openFeatures()
    {
        gamewindow::TSidebarManager* pSidebars = TGameClientTestPeer::sidebars(*m_pClient);
        pSidebars->setNumberOfSidebars(gamewindow::TSidebarManager::RIGHT, 2);
        pSidebars->setNumberOfSidebars(gamewindow::TSidebarManager::LEFT, 1);
        m_State.counters["sidebars"] = pSidebars->sidebarCount(gamewindow::TSidebarManager::RIGHT) +
                                       pSidebars->sidebarCount(gamewindow::TSidebarManager::LEFT);
        if (m_Features != EFeatures::Widgets)
            return true;
        gamewindow::TSidebarWidgetsManager* pWidgets = TGameClientTestPeer::widgets(*m_pClient);
        using W = config::EWidgetType;
        for (const W type : {W::HuntingSessionAnalyser, W::ImpactAnalyser, W::DamageInputAnalyser, W::XpAnalyser,
                             W::Prey, W::Vip, W::QuestTracker}) {
            if (pWidgets->widget(type) == nullptr)
                m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
                    std::make_shared<input::TGameActionToggleWidget>(static_cast<qint32>(type),
                                                                     gamewindow::noSidebarID));
            if (!QTest::qWaitFor([pWidgets, type] { return pWidgets->widget(type) != nullptr; }, 30000))
                return fail(QStringLiteral("the widget of kind %1 did not open").arg(static_cast<int>(type)));
        }
        for (std::size_t event = 0; event < m_Crowd.m_Analysers.size(); ++event) {
            m_pClock->set(m_pClock->getMilliseconds() + 1'500);
            deliverNextAnalysersEvent();
        }
        return true;
    }

    // The small set where the client looks for it, in its base folder.
    bool copyGeneratedSet() const
    {
        const QDir source(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
        const QDir target(m_BaseFolder.path());
        for (const QString& folder : {QStringLiteral("assets"), QStringLiteral("sounds")}) {
            if (!target.mkpath(folder))
                return false;
            for (const QString& name : QDir(source.filePath(folder)).entryList(QDir::Files))
                if (!QFile::copy(source.filePath(folder + QLatin1Char('/') + name),
                                 target.filePath(folder + QLatin1Char('/') + name)))
                    return false;
        }
        return QFile::copy(source.filePath(QStringLiteral("assets.json.sha256")),
                           target.filePath(QStringLiteral("assets.json.sha256")));
    }

    benchmark::State& m_State;
    EFeatures m_Features = EFeatures::None;
    std::size_t m_NextAnalysersEvent = 0;
    QTemporaryDir m_UserFolder;
    QTemporaryDir m_BaseFolder;
    QTranslator m_Translator;
    bool m_bTranslatorInstalled = false;
    bool m_bResourcesRegistered = false;
    QQmlEngine m_Engine;
    std::unique_ptr<bench::TFrameWindow> m_pWindow;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>();
    std::unique_ptr<TBenchGameClient> m_pClient;
    std::shared_ptr<game::IGameSession> m_pSession;
    test::TStandInSession m_Crowd;
    std::size_t m_SlotStart = 0;
    std::size_t m_SlotAllocations = 0;
    QElapsedTimer m_PrepTimer;
    QElapsedTimer m_SyncTimer;
    double m_SlotMilliseconds = 0;
    bool m_bTraceSlot = false;
    std::vector<double> m_PrepMilliseconds;
};

// The crowd's walk over one run of frames with the common counters; the
// median frame.
double runCrowdFrames(benchmark::State& state, TGameWindowScene& scene)
{
    std::size_t round = 0;
    scene.prepMilliseconds().clear();
    const std::size_t slotBefore = scene.slotAllocations();
    const std::size_t wholeBefore = bench::allocationCount();
    const double median = scene.window().run(
        state,
        [&](int frame) {
            // The crowd's steps (and with the features an analysers event)
            // arrive as from the network, between frames.
            if (frame % bench::framesPerCreatureRound == 0 && round < scene.crowd().m_Moves.size()) {
                test::deliver(*scene.session().getProtocolMessageQueue(), scene.crowd().m_Moves[round++]);
                scene.deliverNextAnalysersEvent();
            }
        },
        [&] { scene.advanceClock(); });
    if (bench::frameMedians().fullGame > 0)
        state.counters["ratio_to_full_game"] = median / bench::frameMedians().fullGame;
    // With the crowd's steps delivered between frames, which count too.
    state.counters["slot_allocs_per_frame"] =
        static_cast<double>(scene.slotAllocations() - slotBefore) / static_cast<double>(bench::framesPerRun);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - wholeBefore) / static_cast<double>(bench::framesPerRun);
    if (bench::frameMedians().quad > 0)
        state.counters["ratio_to_quad"] = median / bench::frameMedians().quad;
    std::vector<double>& prep = scene.prepMilliseconds();
    if (!prep.empty()) {
        std::nth_element(prep.begin(), prep.begin() + static_cast<std::ptrdiff_t>(prep.size() / 2), prep.end());
        state.counters["prep_ms"] = prep[prep.size() / 2];
    }
    return median;
}

void BM_FullGameWindowFrame(benchmark::State& state)
{
    TGameWindowScene scene(state);
    if (!scene.build())
        return;
    bench::frameMedians().gameWindow = runCrowdFrames(state, scene);
}
BENCHMARK(BM_FullGameWindowFrame)->Iterations(bench::framesPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullGameWindowFrameFeatureSidebars(benchmark::State& state)
{
    TGameWindowScene scene(state, TGameWindowScene::EFeatures::SidebarsOnly);
    if (!scene.build())
        return;
    const double median = runCrowdFrames(state, scene);
    bench::frameMedians().featureSidebars = median;
    if (bench::frameMedians().gameWindow > 0)
        state.counters["ratio_to_game_window"] = median / bench::frameMedians().gameWindow;
}
BENCHMARK(BM_FullGameWindowFrameFeatureSidebars)
    ->Iterations(bench::framesPerRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FullGameWindowFrameWithFeatures(benchmark::State& state)
{
    TGameWindowScene scene(state, TGameWindowScene::EFeatures::Widgets);
    if (!scene.build())
        return;
    const double median = runCrowdFrames(state, scene);
    if (bench::frameMedians().gameWindow > 0)
        state.counters["ratio_to_game_window"] = median / bench::frameMedians().gameWindow;
    if (bench::frameMedians().featureSidebars > 0)
        state.counters["ratio_to_feature_sidebars"] = median / bench::frameMedians().featureSidebars;
}
BENCHMARK(BM_FullGameWindowFrameWithFeatures)
    ->Iterations(bench::framesPerRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_IdleGameWindowFrame(benchmark::State& state)
{
    TGameWindowScene scene(state);
    if (!scene.build())
        return;
    // The walkers of the crowd's first view finish their steps.
    for (int frame = 0; frame < 60; ++frame) {
        scene.advanceClock();
        scene.renderFrame();
    }
    const std::size_t slotBefore = scene.slotAllocations();
    scene.traceSlotAllocations(!qEnvironmentVariableIsEmpty("ORVAN_TRACE_SLOT_ALLOCATIONS"));
    scene.window().run(state, {}, [&] { scene.advanceClock(); });
    scene.traceSlotAllocations(false);
    state.counters["slot_allocs_per_frame"] =
        static_cast<double>(scene.slotAllocations() - slotBefore) / static_cast<double>(bench::framesPerRun);

    // The whole frame, request to swap, counted around single frames.
    std::size_t whole = 0;
    constexpr int countedFrames = 60;
    for (int frame = 0; frame < countedFrames; ++frame) {
        scene.advanceClock();
        const std::size_t before = bench::allocationCount();
        scene.renderFrame();
        whole += bench::allocationCount() - before;
    }
    state.counters["frame_allocs_per_frame"] = static_cast<double>(whole) / countedFrames;

    // Each of the slot's steps on its own, at the same standing world.
    constexpr int stepCalls = 100;
    for (const auto& [name, step] : TGameClientTestPeer::frameSteps(scene.client())) {
        step(scene.now());
        const std::size_t before = bench::allocationCount();
        for (int call = 0; call < stepCalls; ++call)
            step(scene.now());
        state.counters[name] = static_cast<double>(bench::allocationCount() - before) / stepCalls;
    }
    const std::size_t before = bench::allocationCount();
    for (int call = 0; call < stepCalls; ++call)
        scene.client().onBeforeRenderFrameMainThread();
    state.counters["steps_whole_slot"] = static_cast<double>(bench::allocationCount() - before) / stepCalls;
}
BENCHMARK(BM_IdleGameWindowFrame)->Iterations(bench::framesPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
