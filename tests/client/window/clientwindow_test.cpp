// The client object building its game window in a real window, on throw-away
// folders: the start screen, the pending error, the start notices and the
// order in which the client's router delivers game actions. A program of its
// own: the game window fixes process-wide values (dialog stack, context
// menu, QML context properties) that the other client tests must not see.
#include "client/gameclient.h"
#include "client/storecharactertradedialogs.h"
#include "input/dialoggameactions.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "marketui/marketcontroller.h"
#include "store/storestorage.h"
#include "storeui/hirelingconfigurationdialogcontroller.h"
#include "storeui/storebalancehelper.h"
#include "storeui/storedialogcontroller.h"
#include "storeui/storepurchasedialogcontrollers.h"
#include "storeui/transfercreditsdialogcontroller.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "tradeui/charactertradedialogcontroller.h"
#include "tradeui/storeinputdialogs.h"

#include "assets/assetmanager.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "authenticationui/characterselectioncontroller.h"
#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "client/operatingsystemwarning.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "config/sidebaroptions.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/monsterbonuseffectsdialogcontroller.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "dialogs/edittextcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "dialogs/tutorialhintdialogcontroller.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "gamewindowbase/sidebarpanelcontrollerbase.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "input/sessiondumpgameactions.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "minimapui/minimapcontroller.h"
#include "minimapui/minimapmarkeroverlay.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyhuntingtaskspagecontroller.h"
#include "preyui/preypreypagecontroller.h"
#include "preyui/preysession.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"
#include "qmlregistration/registerqmltypes.h"
#include "sessiondump/sessiondumpcatalog.h"
#include "sessiondump/sessiondumpplayer.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/names/filenames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/support/httptestserver.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "support/characterconfiguration.h"
#include "support/clientfixture.h"
#include "support/clientsession.h"
#include "support/gamewindowitem.h"
#include "support/settableclockservice.h"
#include "tutorial/sessiondumphintcondition.h"
#include "tutorial/sessiondumphintsprocessor.h"
#include "worldmap/worldmapviewport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <variant>

namespace orvan::client {

// Reads and sets what showGameWindow makes; the members are the client's own.
struct TGameClientTestPeer
{
    static void setPendingErrorMessage(TGameClient& client, const QString& text)
    {
        client.m_PendingErrorMessage = text;
    }
    static orvan::gamewindow::TGameWindowController* gameWindowController(const TGameClient& client)
    {
        return client.m_pGameWindowController.get();
    }
    static orvan::gamewindow::TStoreDialogController* storeDialog(const TGameClient& client)
    {
        return client.m_StoreUi.pStoreDialog.get();
    }
    static orvan::gamewindow::TSocialDialogController* socialDialog(const TGameClient& client)
    {
        return client.m_pSocialDialogController.get();
    }
    static orvan::gamewindow::TMessageDialogController* configurationDialog(const TGameClient& client)
    {
        return client.m_pConfigurationMessageDialog.get();
    }
    static orvan::gamewindow::TMessageDialogController* operatingSystemWarningDialog(const TGameClient& client)
    {
        return client.m_pOperatingSystemWarningMessageDialog.get();
    }
    static orvan::input::TKeyboardShortcutHandler* keyboardShortcutHandler(const TGameClient& client)
    {
        return client.m_pKeyboardShortcutHandler.get();
    }
    static orvan::chat::TChatModeManager* chatModeManager(const TGameClient& client)
    {
        return client.m_pChatModeManager.get();
    }
    static orvan::gamewindow::TSidebarManager* sidebarManager(const TGameClient& client)
    {
        return client.m_GameWindowUi.pSidebarManager.get();
    }
    static orvan::gamewindow::TSidebarPanelsManager* sidebarPanelsManager(const TGameClient& client)
    {
        return client.m_pSidebarPanelsManager.get();
    }
    static std::shared_ptr<orvan::game::IGameSession> currentSession(const TGameClient& client)
    {
        return client.m_pCurrentGameSession;
    }
    static orvan::gamewindow::TTutorialOverlayController* tutorialOverlay(const TGameClient& client)
    {
        return client.m_DialogsUi.general.pTutorialOverlay.get();
    }
    static orvan::gamewindow::TTutorialHintDialogController* tutorialHintDialog(const TGameClient& client)
    {
        return client.m_DialogsUi.pTutorialHint.get();
    }
    static orvan::market::TMarketController* marketController(const TGameClient& client)
    {
        return client.m_pMarketController.get();
    }
    static orvan::gamewindow::TCharacterTradeDialogController* characterTradeDialog(const TGameClient& client)
    {
        return client.m_pCharacterTradeDialogController.get();
    }
    static orvan::gamewindow::TEditMinimapMarkerDialogController* editMinimapMarkerDialog(const TGameClient& client)
    {
        return client.m_pEditMinimapMarkerDialogController.get();
    }
    static orvan::gamewindow::TSelectOutfitDialogController* selectOutfitDialog(const TGameClient& client)
    {
        return client.m_pSelectOutfitDialogController.get();
    }
    static orvan::gamewindow::TConfigureCreaturePodiumDialogController* podiumDialog(const TGameClient& client)
    {
        return client.m_pCreaturePodiumDialogController.get();
    }
    static orvan::gamewindow::TWhiteBlacklistDialogController* whiteBlacklistDialog(const TGameClient& client)
    {
        return client.m_ChatUi.pWhiteBlacklistDialog.get();
    }
    static orvan::gamewindow::TConfirmMoveObjectToStashDialogController*
    confirmMoveToStashDialog(const TGameClient& client)
    {
        return client.m_ContainerUi.stash.pConfirmMoveObjectToStash.get();
    }
    static orvan::gamewindow::TPreyDialogController* preyDialog(const TGameClient& client)
    {
        return client.m_pPreyDialogController.get();
    }
    static orvan::gamewindow::TImbuingDialogController* imbuingDialog(const TGameClient& client)
    {
        return client.m_pImbuingDialogController.get();
    }
    static orvan::gamewindow::TRewardWallDialogController* rewardWallDialog(const TGameClient& client)
    {
        return client.m_pRewardWallDialogController.get();
    }
    static orvan::gamewindow::TCyclopediaDialogController* cyclopediaDialog(const TGameClient& client)
    {
        return client.m_CyclopediaUi.pCyclopediaDialog.get();
    }
    static orvan::gamewindow::TServerModalDialogController* serverModalDialog(const TGameClient& client)
    {
        return client.m_DialogsUi.session.pServerModalDialog.get();
    }
    static orvan::gamewindow::TMessageDialogController* connectingDialog(const TGameClient& client)
    {
        return client.m_pConnectingMessageDialog.get();
    }
    static orvan::gamewindow::TMessageDialogController* showLoginAdvice(TGameClient& client, const QString& advice)
    {
        client.onGameSessionLoginAdvice(advice);
        return client.m_pLoginAdviceMessageDialog.get();
    }
    static orvan::gamewindow::TStashDialogController* stashDialog(const TGameClient& client)
    {
        return client.m_ContainerUi.stash.pStash.get();
    }
    static orvan::gamewindow::TManageLootContainerDialogController* manageLootContainerDialog(const TGameClient& client)
    {
        return client.m_ContainerUi.pManageLootContainerDialog.get();
    }
    static orvan::gamewindow::TEditTextController* editTextDialog(const TGameClient& client)
    {
        return client.m_DialogsUi.general.pEditText.get();
    }
    static orvan::gamewindow::TMessageDialogController* exitQuestion(const TGameClient& client)
    {
        return client.m_pExitConfirmationMessageDialog.get();
    }
    static orvan::gamewindow::TGameSessionDisconnectReactionController* disconnectReaction(const TGameClient& client)
    {
        return client.m_DialogsUi.session.pDisconnectReaction.get();
    }
    static orvan::authentication::TAuthenticationProcessController* loginFlow(const TGameClient& client)
    {
        return client.m_pAuthenticationProcessController.get();
    }
    // What the login form's button asks for.
    static void requestLogin(TGameClient& client, const QString& eMailAddress, const QString& password)
    {
        client.onRequestLoginWithCredentials(eMailAddress, password);
    }
    static orvan::gamewindow::TMapWindowController* mapWindowController(const TGameClient& client)
    {
        return client.m_GameWindowUi.pMapWindowController.get();
    }
    static void setSession(TGameClient& client, std::shared_ptr<orvan::game::IGameSession> pSession)
    {
        client.setCurrentGameSession(pSession);
    }
    static void playerCreatureAdded(TGameClient& client)
    {
        client.onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature>());
    }
    // The last controllers showGameWindow makes before it wires the actions.
    static bool controllersExist(const TGameClient& client)
    {
        return client.m_pAuthenticationProcessController && client.m_DialogsUi.session.pDisconnectReaction &&
               client.m_DialogsUi.general.pCrashReport && client.m_pConnectingMessageDialog &&
               client.m_pReturnToCharacterSelectionMessageDialog && client.m_pExitConfirmationMessageDialog &&
               client.m_pLoginAdviceMessageDialog && client.m_pConfigurationMessageDialog &&
               client.m_pOperatingSystemWarningMessageDialog;
    }
};

} // namespace orvan::client

namespace {

using orvan::client::TGameClient;
using orvan::client::TGameClientTestPeer;
using orvan::client::TOperatingSystemInfo;
using orvan::config::EClientOption;
using orvan::gamewindow::TMessageDialogButton;
using orvan::gamewindow::TMessageDialogController;

class TQmlTypes : public ::testing::Environment
{
public:
    void SetUp() override
    {
        orvan::qmlcomponents::registerQmlTypes();
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
    }
};
const auto* g_pQmlTypes = ::testing::AddGlobalTestEnvironment(new TQmlTypes);

// The client window's "placeholder" with the properties the client and the
// game window write.
const char placeholderQml[] = "import QtQuick 2.15\n"
                              "Item { objectName: \"placeholder\"; anchors.fill: parent\n"
                              "  property string windowTitle\n"
                              "  property string windowTitleExtension\n"
                              "  property bool backgroundImageVisible: false\n"
                              "  property bool backgroundImageSmooth: false }\n";

const TOperatingSystemInfo windows32Bit{QStringLiteral("windows"), QStringLiteral("i386"), QStringLiteral("10")};
const TOperatingSystemInfo linux64Bit{QStringLiteral("debian"), QStringLiteral("x86_64"), QStringLiteral("12")};

// Records the launcher and the login flow's abort instead of acting on them;
// the first start and the system are the test's.
class TTestGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

    bool firstStart = false;
    TOperatingSystemInfo system = linux64Bit;
    // What happened, in order: "abort", "launcher", and what the test adds.
    QStringList* pEvents = nullptr;
    // The client's clock in place of the real one, when a test sets it.
    std::shared_ptr<::shared::IClockService> clock;

protected:
    std::shared_ptr<::shared::IClockService> createClockService() const override
    {
        return clock ? clock : TGameClient::createClockService();
    }
    bool isFirstStart() const override { return firstStart; }
    TOperatingSystemInfo operatingSystemInfo() const override { return system; }
    bool startLauncher(int launcherMode, const QString& argument) override
    {
        Q_UNUSED(launcherMode)
        Q_UNUSED(argument)
        pEvents->append(QStringLiteral("launcher"));
        return true;
    }
    std::shared_ptr<orvan::authentication::TAuthenticationProcessController>
    createAuthenticationProcessController(QQuickItem* pDialogPlaceholder) override
    {
        auto pController = TGameClient::createAuthenticationProcessController(pDialogPlaceholder);
        QObject::connect(pController.get(), &orvan::authentication::TAuthenticationProcessController::abort,
                         pController.get(), [this] { pEvents->append(QStringLiteral("abort")); });
        return pController;
    }
};

class ClientWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pUserFolder = std::make_unique<QTemporaryDir>();
        m_pBaseFolder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_pUserFolder->isValid());
        ASSERT_TRUE(m_pBaseFolder->isValid());
        m_pClientOptions.reset();
        m_Events.clear();
        m_pFileSystemHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_pUserFolder->path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pConfig = std::make_shared<orvan::config::TOrvanConfig>(*m_pFileSystemHelper);

        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(1024, 768);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        QQmlComponent component(&m_Engine);
        component.setData(placeholderQml, QUrl());
        m_pPlaceholder.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pPlaceholder, nullptr) << component.errorString().toStdString();
        m_pPlaceholder->setParentItem(m_pWindow->contentItem());
    }

    void TearDown() override
    {
        if (m_pClient)
            orvan::testsupport::releaseGameWindowItem(TGameClientTestPeer::gameWindowController(*m_pClient));
        m_pClient.reset();
        orvan::gamewindow::setGlobalDialogStack(nullptr);
        orvan::gamewindow::setGlobalContextMenu(nullptr);
        orvan::gamewindow::TMouseCursorController::setInstance(nullptr);
        orvan::gamewindow::TTextCopyController::setInstance(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pPlaceholder.reset();
        m_pWindow.reset();
    }

    QString optionsFilePath() const
    {
        return m_pFileSystemHelper->getUserConfigurationFilePath(
            QString::fromLatin1(orvan::shared::clientOptionsFileName));
    }

    // Options as the application loads them; the file may have been written
    // before.
    void loadOptions()
    {
        m_pClientOptions = std::make_shared<orvan::config::TClientOptions>(m_pFileSystemHelper);
        m_pClientOptions->loadFromJsonFile();
    }

    std::shared_ptr<orvan::config::TClientOptions> loadStoredOptions() const
    {
        auto pStored = std::make_shared<orvan::config::TClientOptions>(m_pFileSystemHelper);
        pStored->loadFromJsonFile();
        return pStored;
    }

    void createClient()
    {
        if (!m_pClientOptions)
            loadOptions();
        m_pClient = std::make_unique<TTestGameClient>(&m_Engine, m_pPlaceholder.get(), m_pFileSystemHelper,
                                                      m_pClientOptions, m_pConfig, nullptr);
        m_pClient->setDefaultBaseDirectory(QDir(m_pBaseFolder->path()));
        m_pClient->pEvents = &m_Events;
        QObject::connect(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog, m_pClient.get(),
                         [this](const QString& text) { m_Events.append(QStringLiteral("error: ") + text); });
    }

    // Without asset loading: the game window needs the services only.
    void showGameWindowWithoutAssets()
    {
        createClient();
        m_pClient->initialize();
        m_pClient->scheduleShowGameWindow();
        ASSERT_TRUE(waitForGameWindow());
    }

    bool waitForGameWindow(int timeout = 5000)
    {
        return QTest::qWaitFor([this] { return gameWindowController() != nullptr && controllersExist(); }, timeout);
    }

    void copyGeneratedAssets() { orvan::test::copyGeneratedAssets(m_pBaseFolder->path()); }

    // A login service that logs every account in with two characters on a
    // world nothing listens on; the client made next asks it.
    void useLoginService()
    {
        const QJsonObject world{{QStringLiteral("id"), 1},
                                {QStringLiteral("name"), QStringLiteral("Testworld")},
                                {QStringLiteral("externaladdressprotected"), QStringLiteral("127.0.0.1")},
                                {QStringLiteral("externaladdressunprotected"), QStringLiteral("127.0.0.1")},
                                {QStringLiteral("externalportprotected"), 1},
                                {QStringLiteral("externalportunprotected"), 1},
                                {QStringLiteral("previewstate"), 0},
                                {QStringLiteral("location"), QStringLiteral("Local")},
                                {QStringLiteral("pvptype"), 0}};
        const QJsonArray characters{
            QJsonObject{{QStringLiteral("name"), QStringLiteral("Ada Quill")}, {QStringLiteral("worldid"), 1}},
            QJsonObject{{QStringLiteral("name"), QStringLiteral("Bryn Tallow")}, {QStringLiteral("worldid"), 1}}};
        const QByteArray reply =
            QJsonDocument(
                QJsonObject{
                    {QStringLiteral("session"), QJsonObject{{QStringLiteral("sessionkey"), QStringLiteral("key")}}},
                    {QStringLiteral("playdata"), QJsonObject{{QStringLiteral("characters"), characters},
                                                             {QStringLiteral("worlds"), QJsonArray{world}}}}})
                .toJson(QJsonDocument::Compact);
        m_pLoginService = std::make_unique<orvan::testsupport::THttpTestServer>(
            [reply](const auto&) { return orvan::testsupport::THttpTestResponse::ok(reply); });
        auto pSettings = std::make_shared<QSettings>(QDir(m_pUserFolder->path()).filePath(QStringLiteral("config.ini")),
                                                     QSettings::IniFormat);
        pSettings->setValue(QStringLiteral("URLS/loginWebService"),
                            m_pLoginService->url(QStringLiteral("/login")).toString());
        m_pConfig = std::make_shared<orvan::config::TOrvanConfig>(pSettings);
    }
    // Logs in through the client's login form request; true once the list
    // is shown.
    bool logInAndShowTheList()
    {
        orvan::authentication::TAuthenticationProcessController* pLogin = TGameClientTestPeer::loginFlow(*m_pClient);
        if (pLogin == nullptr)
            return false;
        TGameClientTestPeer::requestLogin(*m_pClient, QStringLiteral("player@example.invalid"),
                                          QStringLiteral("secret"));
        return QTest::qWaitFor([pLogin] { return listShown(*pLogin); }, 10000);
    }
    static bool listShown(orvan::authentication::TAuthenticationProcessController& login)
    {
        return login.activeStateName() == QLatin1String("ShowCharacterSelection") &&
               login.characterSelection()->isShown();
    }

    orvan::gamewindow::TGameWindowController* gameWindowController() const
    {
        return TGameClientTestPeer::gameWindowController(*m_pClient);
    }
    bool controllersExist() const { return TGameClientTestPeer::controllersExist(*m_pClient); }

    static QString caption(const TMessageDialogController* pDialog)
    {
        return pDialog->dialogItem() != nullptr ? pDialog->dialogItem()->property("caption").toString() : QString();
    }
    static QString message(const TMessageDialogController* pDialog)
    {
        return pDialog->dialogItem() != nullptr ? pDialog->dialogItem()->property("message").toString() : QString();
    }

    std::unique_ptr<QTemporaryDir> m_pUserFolder;
    std::unique_ptr<QTemporaryDir> m_pBaseFolder;
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<QQuickItem> m_pPlaceholder;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::config::TOrvanConfig> m_pConfig;
    std::unique_ptr<TTestGameClient> m_pClient;
    QStringList m_Events;
    std::unique_ptr<orvan::testsupport::THttpTestServer> m_pLoginService;
};

// The whole start on the generated set: the start screen with its login
// mask in the window the client now drives, and the start sound that the
// handlers connected before the game window hear only once it is wired.
TEST_F(ClientWindowTest, StartReachesTheStartScreenWithTheLoginMask)
{
    copyGeneratedAssets();
    createClient();
    m_pClient->start(0);
    // Where the base's handlers sit: before every handler of the game window.
    std::vector<bool> soundTriggersAfterWiring;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                     &orvan::game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                     [&](std::shared_ptr<orvan::input::IGameAction> pAction) {
                         if (const auto* pTrigger =
                                 dynamic_cast<const orvan::input::TGameActionSoundTrigger*>(pAction.get()))
                             soundTriggersAfterWiring.push_back(
                                 std::get<orvan::sound::TGameWindowState>(pTrigger->getData()).showsStartScreen &&
                                 controllersExist());
                     });
    EXPECT_EQ(gameWindowController(), nullptr) << "built inside start";

    ASSERT_TRUE(waitForGameWindow(30000));
    auto* pController = gameWindowController();
    EXPECT_EQ(pController->gameWindowState(), QString());
    QQuickItem* pLoginMask = pController->gameWindowItem()->findChild<QQuickItem*>(QStringLiteral("loginMask"));
    ASSERT_NE(pLoginMask, nullptr);
    EXPECT_TRUE(pLoginMask->isVisible());
    EXPECT_EQ(m_pClient->getMainWindow(), m_pWindow.get());
    EXPECT_NE(orvan::gamewindow::globalContextMenu(), nullptr);
    // The constructor's own trigger reached no one; the client's did.
    ASSERT_FALSE(soundTriggersAfterWiring.empty());
    EXPECT_TRUE(soundTriggersAfterWiring.front());
    // Nothing pending, nothing to report.
    EXPECT_EQ(m_Events, QStringList());
}

TEST_F(ClientWindowTest, APendingErrorAbortsTheLoginFlowBeforeItIsShown)
{
    createClient();
    m_pClient->initialize();
    TGameClientTestPeer::setPendingErrorMessage(*m_pClient, QStringLiteral("the package is up to date"));
    m_pClient->scheduleShowGameWindow();
    ASSERT_TRUE(waitForGameWindow());
    EXPECT_EQ(m_Events, (QStringList{QStringLiteral("abort"), QStringLiteral("error: the package is up to date")}));
}

TEST_F(ClientWindowTest, InvalidStoredOptionsShowTheConfigurationNoticeAndAskNothingAboutTheRenderer)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(optionsFilePath()).path()));
    QFile broken(optionsFilePath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    loadOptions();
    ASSERT_TRUE(m_pClientOptions->hasLoadingFailed());
    m_pClientOptions->setRendererChangeConfirmationRequired(true);
    m_pClientOptions->setIntOption(EClientOption::rendererIndex, 3);

    showGameWindowWithoutAssets();

    const TMessageDialogController* pDialog = TGameClientTestPeer::configurationDialog(*m_pClient);
    EXPECT_TRUE(pDialog->isShown());
    EXPECT_TRUE(pDialog->textCentered());
    EXPECT_EQ(caption(pDialog), qtTrId("configuration_invalid_caption"));
    const QString loadError = m_pClientOptions->getLoadingErrorString();
    ASSERT_FALSE(loadError.isEmpty());
    EXPECT_EQ(message(pDialog), loadError + QStringLiteral("\n\n") + qtTrId("configuration_invalid"));
    // The question waits for a start whose options could be read.
    EXPECT_EQ(gameWindowController()->keepRendererDialog(), nullptr);
    EXPECT_TRUE(m_pClientOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(m_pClientOptions->getIntOption(EClientOption::rendererIndex), 3);
}

TEST_F(ClientWindowTest, TheRendererStaysAutomaticInTheSavedOptionsUntilThePlayerKeepsIt)
{
    loadOptions();
    m_pClientOptions->setRendererChangeConfirmationRequired(true);
    m_pClientOptions->setIntOption(EClientOption::rendererIndex, 3);

    showGameWindowWithoutAssets();

    EXPECT_FALSE(TGameClientTestPeer::configurationDialog(*m_pClient)->isShown());
    TMessageDialogController* pQuestion = gameWindowController()->keepRendererDialog();
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_TRUE(pQuestion->isShown());
    EXPECT_FALSE(m_pClientOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(m_pClientOptions->getIntOption(EClientOption::rendererIndex), 0);
    EXPECT_EQ(loadStoredOptions()->getIntOption(EClientOption::rendererIndex), 0);

    pQuestion->onDialogButtonClicked(QVariant(int(TMessageDialogButton::YES)), false);
    EXPECT_EQ(loadStoredOptions()->getIntOption(EClientOption::rendererIndex), 3);
}

TEST_F(ClientWindowTest, TheOperatingSystemWarningShowsOnceADayAndNeverOnAFirstStart)
{
    const QDateTime inAnHour = QDateTime::currentDateTimeUtc().addSecs(3600);
    const struct
    {
        const char* name;
        bool firstStart;
        TOperatingSystemInfo system;
        QDateTime nextWarning;
        bool shown;
    } cases[] = {
        {"warned system", false, windows32Bit, QDateTime(), true},
        {"first start", true, windows32Bit, QDateTime(), false},
        {"nothing to warn about", false, linux64Bit, QDateTime(), false},
        {"warned within the day", false, windows32Bit, inAnHour, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        loadOptions();
        if (c.nextWarning.isValid())
            m_pClientOptions->setDateTimeOption(EClientOption::nextOSWarningTimestamp, c.nextWarning);
        const QDateTime storedBefore = m_pClientOptions->getDateTimeOption(EClientOption::nextOSWarningTimestamp);
        createClient();
        m_pClient->firstStart = c.firstStart;
        m_pClient->system = c.system;
        const QDateTime start = QDateTime::currentDateTimeUtc();
        m_pClient->initialize();
        m_pClient->scheduleShowGameWindow();
        ASSERT_TRUE(waitForGameWindow());

        const TMessageDialogController* pDialog = TGameClientTestPeer::operatingSystemWarningDialog(*m_pClient);
        EXPECT_EQ(pDialog->isShown(), c.shown);
        const QDateTime next = m_pClientOptions->getDateTimeOption(EClientOption::nextOSWarningTimestamp);
        if (!c.shown) {
            EXPECT_EQ(next, storedBefore);
            continue;
        }
        EXPECT_EQ(caption(pDialog), qtTrId("warning"));
        EXPECT_EQ(message(pDialog), orvan::client::operatingSystemWarningText(c.system));
        EXPECT_TRUE(pDialog->textCentered());
        EXPECT_EQ(pDialog->messageDialogTextFormat(), TMessageDialogController::RICH_TEXT);
        // Postponed by a day, and saved for the next start.
        EXPECT_GE(next, start.addDays(1));
        EXPECT_LE(next, QDateTime::currentDateTimeUtc().addDays(1));
        // The file keeps whole seconds.
        EXPECT_LT(qAbs(loadStoredOptions()->getDateTimeOption(EClientOption::nextOSWarningTimestamp).msecsTo(next)),
                  1000);
    }
}

// The client object is the first of the game window's handlers: an action
// published by the game-window controller reaches it after the handlers
// connected before the game window and before any connected after it.
TEST_F(ClientWindowTest, TheGameWindowControllersActionReachesTheClientFirst)
{
    createClient();
    m_pClient->initialize();
    orvan::game::TInternalGameActionRouter* pRouter = m_pClient->getGameActionRouter()->getInternalRouter().get();
    const auto record = [this](const char* who) {
        return [this, who](std::shared_ptr<orvan::input::IGameAction> pAction) {
            if (pAction->type() == 310)
                m_Events.append(QString::fromLatin1(who));
        };
    };
    QObject::connect(pRouter, &orvan::game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                     record("before"));
    m_pClient->scheduleShowGameWindow();
    ASSERT_TRUE(waitForGameWindow());
    QObject::connect(pRouter, &orvan::game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                     record("after"));
    QSignalSpy readyToClose(m_pClient.get(), &TGameClient::clientReadyToClose);

    // The launcher action, which the client answers by opening the launcher.
    emit gameWindowController()->publishGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(310));

    EXPECT_EQ(m_Events, (QStringList{QStringLiteral("before"), QStringLiteral("launcher"), QStringLiteral("after")}));
    EXPECT_EQ(readyToClose.count(), 1);
}

// A lost session that asks for a patch hands the client over to the
// launcher, which closes it; with an up-to-date package the launcher would
// find nothing to do, so the player is told and the client stays.
TEST_F(ClientWindowTest, ALostSessionsPatchRequestHandsOverToTheLauncher)
{
    showGameWindowWithoutAssets();
    orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
        TGameClientTestPeer::disconnectReaction(*m_pClient);
    ASSERT_NE(pReaction, nullptr);
    QSignalSpy readyToClose(m_pClient.get(), &TGameClient::clientReadyToClose);
    m_Events.clear();
    emit pReaction->quitAndPatchClient();
    EXPECT_EQ(m_Events, QStringList{QStringLiteral("launcher")});
    EXPECT_EQ(readyToClose.count(), 1);

    m_Events.clear();
    m_pClient->setPackageIsUpToDate(true);
    emit pReaction->quitAndPatchClient();
    EXPECT_EQ(m_Events,
              QStringList{QStringLiteral("error: ") + qtTrId("launcher_start_pointless_due_to_files_uptodate")});
    EXPECT_EQ(readyToClose.count(), 1);
}

TEST_F(ClientWindowTest, HotkeysAndChatModeSwitchesTravelThroughTheRouter)
{
    createClient();
    m_pClient->initialize();
    m_pClient->scheduleShowGameWindow();
    ASSERT_TRUE(waitForGameWindow());
    orvan::config::THotkeyOptions options;
    options.hotkeySets[QStringLiteral("Two")];
    options.currentHotkeySetName = QStringLiteral("One");
    orvan::config::THotkeyActionSetting next;
    next.action = QStringLiteral("NextHotkeyPreset");
    options.setBinding(QStringLiteral("One"), orvan::config::hotkeyChatModeOff, QKeySequence(Qt::Key_F5), next);
    m_pClient->getClientOptions()->setHotkeyOptions(options);
    QObject* pFilter = TGameClientTestPeer::keyboardShortcutHandler(*m_pClient)->shortcutEventFilter();
    QObject chatInput;
    const auto pressF5 = [pFilter, &chatInput] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        return pFilter->eventFilter(&chatInput, &event);
    };

    // The chat console starts in the stored chat mode, on by default: off
    // first, for the chat-off table.
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<orvan::input::TGameActionSwitchChatMode>(0));
    ASSERT_EQ(TGameClientTestPeer::chatModeManager(*m_pClient)->getChatMode(), orvan::chat::EChatMode::CHAT_OFF);

    // The hotkey's action goes out through the router and comes back to the
    // handler, which switches the set.
    EXPECT_TRUE(pressF5());
    EXPECT_EQ(m_pClient->getClientOptions()->getHotkeyOptions().currentHotkeySetName, QStringLiteral("Two"));

    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<orvan::input::TGameActionSwitchChatMode>(1));
    EXPECT_EQ(TGameClientTestPeer::chatModeManager(*m_pClient)->getChatMode(), orvan::chat::EChatMode::CHAT_ON);
    options.currentHotkeySetName = QStringLiteral("One");
    m_pClient->getClientOptions()->setHotkeyOptions(options);
    // With the chat on, the chat-off table is not active.
    EXPECT_FALSE(pressF5());
}

} // namespace

TEST_F(ClientWindowTest, TheTutorialsOptionsSwitchTravelsThroughTheRouter)
{
    showGameWindowWithoutAssets();
    m_pClientOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 400);
    orvan::game::TInternalGameActionRouter* pRouter = m_pClient->getGameActionRouter()->getInternalRouter().get();

    pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionSwitchClientOptions>(
        static_cast<qint32>(orvan::config::EClientOptionsMode::Tutorial)));
    EXPECT_EQ(m_pClientOptions->getOptionsMode(), orvan::config::EClientOptionsMode::Tutorial);
    EXPECT_EQ(m_pClientOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 362);

    pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionSwitchClientOptions>(
        static_cast<qint32>(orvan::config::EClientOptionsMode::Normal)));
    EXPECT_EQ(m_pClientOptions->getOptionsMode(), orvan::config::EClientOptionsMode::Normal);
    EXPECT_EQ(m_pClientOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 400);
}

TEST_F(ClientWindowTest, TheMinimapPanelStandsFirstWithTheClientsStoragesAndPublishesToTheRouter)
{
    showGameWindowWithoutAssets();
    orvan::gamewindow::TSidebarManager* pSidebars = TGameClientTestPeer::sidebarManager(*m_pClient);
    orvan::gamewindow::TSidebarPanelsManager* pPanels = TGameClientTestPeer::sidebarPanelsManager(*m_pClient);
    ASSERT_NE(pPanels, nullptr);
    orvan::gamewindow::TMinimapController* pMinimap = pPanels->minimapPanel();
    ASSERT_NE(pMinimap, nullptr);
    ASSERT_NE(pMinimap->panelQuickItem(), nullptr);
    EXPECT_EQ(pMinimap->panelQuickItem()->parentItem(), pSidebars->sidebar(0)->panelPane());
    EXPECT_LT(pMinimap->identifier(), pPanels->hitpointManaPanel()->identifier());
    EXPECT_NE(pMinimap->markerOverlay(), nullptr) << "the marker storage reached the panel";

    emit pMinimap->publishGameAction(std::make_shared<orvan::input::TGameActionSwitchClientOptions>(
        static_cast<qint32>(orvan::config::EClientOptionsMode::Tutorial)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m_pClientOptions->getOptionsMode() == orvan::config::EClientOptionsMode::Tutorial; }));
}

// A window narrower than its own minimum (no window manager, a small
// screen) with all six side action bars: a stored layout opens its sidebars
// only where the map keeps its room beside the bars.
TEST_F(ClientWindowTest, AStoredLayoutLeavesTheMapItsRoomBesideTheSideActionBars)
{
    showGameWindowWithoutAssets();
    gameWindowController()->showGameScreen();
    for (const auto option :
         {EClientOption::actionBarShowLeft1, EClientOption::actionBarShowLeft2, EClientOption::actionBarShowLeft3,
          EClientOption::actionBarShowRight1, EClientOption::actionBarShowRight2, EClientOption::actionBarShowRight3})
        m_pClientOptions->setBoolOption(option, true);
    constexpr int sideActionBarsWidth = 2 * (3 * 34 + 2 * 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return gameWindowController()->leftAndRightStatusActionBarWidth() == sideActionBarsWidth; }));
    QQuickItem* pGameWindow = gameWindowController()->gameWindowItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return qRound(pGameWindow->width()) == 1024; }));

    auto pSession = orvan::test::makeClientSession();
    pSession->characterConfigurationManager =
        orvan::testsupport::makeCharacterConfigurationManager(m_pBaseFolder->path());
    TGameClientTestPeer::setSession(*m_pClient, pSession);
    orvan::gamewindow::TSidebarManager* pSidebars = TGameClientTestPeer::sidebarManager(*m_pClient);
    const auto store = [&](int lists, int left) {
        orvan::config::TSidebarWidgetsManagerOptions layout;
        for (int list = 0; list < lists; ++list)
            layout.sidebars.append(QList<orvan::config::TSidebarWidgetEntry>());
        layout.leftSidebarCount = left;
        pSession->characterConfigurationManager->sidebarOptions()->setSidebarWidgetsManagerOptions(layout);
        return std::make_pair(pSidebars->sidebarCount(orvan::gamewindow::TSidebarManager::RIGHT),
                              pSidebars->sidebarCount(orvan::gamewindow::TSidebarManager::LEFT));
    };
    // The character's files are in: from now on the layout is stored.
    pSession->characterConfigurationManager->loadConfigurationForCharacter(0);
    // Four need 240 + 4 x 176 + 212 = 1156 pixels, three 980.
    EXPECT_EQ(store(4, 2), std::make_pair(1, 0));
    // The store that follows the restore keeps the sidebars the window had
    // no room for.
    QSignalSpy reported(pSidebars, &orvan::gamewindow::TSidebarManager::widgetConfigurationChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }));
    const auto kept = pSession->characterConfigurationManager->sidebarOptions()->getSidebarWidgetsManagerOptions();
    EXPECT_EQ(kept.sidebars.size(), 4);
    EXPECT_EQ(kept.leftSidebarCount, 2);
    EXPECT_EQ(store(3, 1), std::make_pair(2, 1));
    TGameClientTestPeer::setSession(*m_pClient, nullptr);
}

TEST_F(ClientWindowTest, TheCommerceRowsAreBuiltAndHandedOver)
{
    showGameWindowWithoutAssets();
    ASSERT_NE(TGameClientTestPeer::marketController(*m_pClient), nullptr);
    auto* pHelper = qobject_cast<orvan::gamewindow::TStoreAndResourceBalanceHelperController*>(
        m_Engine.rootContext()->contextProperty(QStringLiteral("storeAndResourceBalanceHelper")).value<QObject*>());
    ASSERT_NE(pHelper, nullptr);
    EXPECT_EQ(pHelper, m_pClient->getStoreAndResourceBalanceHelperController().get());

    // A session's coins reach the helper; its market the market controller,
    // which opens on the session's market entry.
    auto pSession = orvan::test::makeClientSession();
    pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
    pSession->storeStorage = std::make_shared<orvan::store::TStoreStorage>();
    pSession->storeStorage->setBalance({1250, 1000, 0, true});
    pSession->marketStorage = std::make_shared<orvan::market::TMarketStorage>(nullptr, pSession->playerData);
    pSession->marketProtocolMessageHandler =
        std::make_shared<orvan::market::TMarketProtocolMessageHandler>(pSession->marketStorage);
    TGameClientTestPeer::setSession(*m_pClient, pSession);
    const auto* pBalance = qobject_cast<const orvan::store::TQmlStoreBalance*>(pHelper->storeBalance());
    ASSERT_NE(pBalance, nullptr);
    EXPECT_EQ(pBalance->totalBalance(), 1250);
    pSession->marketProtocolMessageHandler->handleMarketEnterMessage(
        orvan::protobuf::protocol::GameserverMessageMarketEnter());
    EXPECT_NE(TGameClientTestPeer::marketController(*m_pClient)->dialogItem(), nullptr);
    TGameClientTestPeer::setSession(*m_pClient, nullptr);
    EXPECT_EQ(TGameClientTestPeer::marketController(*m_pClient)->dialogItem(), nullptr);
}

// The store reaches the character trade area's world transfer, main-character
// and transaction dialogs, and their answers reach the store; the social
// dialog has the friends area's pages.
TEST_F(ClientWindowTest, TheStoreShowsTheCharacterTradeAreasDialogs)
{
    showGameWindowWithoutAssets();
    auto* pStore = TGameClientTestPeer::storeDialog(*m_pClient);
    ASSERT_NE(pStore, nullptr);
    auto* pDialogs = dynamic_cast<orvan::client::TStoreCharacterTradeDialogs*>(pStore->characterDialogs().get());
    ASSERT_NE(pDialogs, nullptr);
    QSignalSpy worlds(pDialogs, &orvan::gamewindow::TStoreCharacterDialogs::targetWorldConfirmed);
    orvan::store::TWorldTransferInformation information;
    pDialogs->showWorldTransfer(7, QStringLiteral("Aldo Vance"), information);
    EXPECT_NE(pDialogs->worldTransfer().dialogItem(), nullptr);
    emit pDialogs->worldTransfer().targetWorldConfirmed(7, QStringLiteral("Pelorin"));
    ASSERT_EQ(worlds.count(), 1);
    EXPECT_EQ(worlds.at(0).at(1).toString(), QStringLiteral("Pelorin"));
    pDialogs->closeAll();
    EXPECT_EQ(pDialogs->worldTransfer().dialogItem(), nullptr);

    // The social dialog hosts the friends area's own pages.
    ASSERT_NE(TGameClientTestPeer::socialDialog(*m_pClient), nullptr);
    EXPECT_TRUE(TGameClientTestPeer::socialDialog(*m_pClient)->friendsPagesInstalled());

    // The main-character change offers the candidates; the choice reaches the store.
    QSignalSpy mainCharacters(pDialogs, &orvan::gamewindow::TStoreCharacterDialogs::mainCharChangeConfirmed);
    pDialogs->showMainCharacterChange(
        8, {{QStringLiteral("Aldo Vance"), QStringLiteral("Pelorin"), QStringLiteral("Knight"), 50},
            {QStringLiteral("Bera Quill"), QStringLiteral("Zephyra"), QStringLiteral("Druid"), 31}});
    EXPECT_NE(pDialogs->mainCharacterChange().dialogItem(), nullptr);
    ASSERT_EQ(pDialogs->mainCharacterChange().mainCharInfos().size(), 2);
    pDialogs->mainCharacterChange().requestMainCharChange(QStringLiteral("Bera Quill"));
    ASSERT_EQ(mainCharacters.count(), 1);
    EXPECT_EQ(mainCharacters.at(0).at(0).value<orvan::store::TOfferID>(), 8u);
    EXPECT_EQ(mainCharacters.at(0).at(1).toString(), QStringLiteral("Bera Quill"));
    pDialogs->closeAll();
    EXPECT_EQ(pDialogs->mainCharacterChange().dialogItem(), nullptr);

    // The store's answer fills the open details dialog.
    pDialogs->openTransactionDetails();
    EXPECT_NE(pDialogs->transactionDetails().dialogItem(), nullptr);
    EXPECT_FALSE(pDialogs->transactionDetails().transactionLoaded());
    orvan::store::TStoreTransactionDetailsData details;
    details.transactionId = 41;
    details.single.characterName = QStringLiteral("Aldo Vance");
    details.single.coinBalanceChange = -250;
    pDialogs->showTransactionDetails(details);
    EXPECT_TRUE(pDialogs->transactionDetails().transactionLoaded());
    EXPECT_EQ(pDialogs->transactionDetails().singleTransactionCharacterName(), QStringLiteral("Aldo Vance"));
    EXPECT_EQ(pDialogs->transactionDetails().singleTransactionCoinBalanceChange(), -250);
    pDialogs->closeTransactionDetails();
    EXPECT_EQ(pDialogs->transactionDetails().dialogItem(), nullptr);
}

// The character auction opens on its action from the router, asks the
// session's handler, and a session change closes it.
TEST_F(ClientWindowTest, TheCharacterAuctionOpensOnItsActionAndFollowsTheSession)
{
    showGameWindowWithoutAssets();
    auto* pDialog = TGameClientTestPeer::characterTradeDialog(*m_pClient);
    ASSERT_NE(pDialog, nullptr);
    auto pSession = orvan::test::makeClientSession();
    pSession->characterTradeStorage = std::make_shared<orvan::trade::TCharacterTradeStorage>();
    pSession->characterTradeProtocolMessageHandler =
        std::make_shared<orvan::trade::TCharacterTradeProtocolMessageHandler>(pSession->characterTradeStorage);
    int sent = 0;
    QObject::connect(pSession->characterTradeProtocolMessageHandler.get(),
                     &orvan::trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
                     [&sent] { ++sent; });
    TGameClientTestPeer::setSession(*m_pClient, pSession);
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<orvan::input::TGameActionOpenTradeCharacterDialog>());
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_EQ(sent, 2) << "base data and highlights";
    orvan::trade::TCharacterTradeBaseInfo base;
    base.characterName = QStringLiteral("Aldo");
    pSession->characterTradeStorage->setCharacterBaseData(base);
    EXPECT_EQ(pDialog->characterDataObject()->characterName(), QStringLiteral("Aldo"));
    TGameClientTestPeer::setSession(*m_pClient, nullptr);
    EXPECT_EQ(pDialog->dialogItem(), nullptr);
}

TEST_F(ClientWindowTest, TheSidebarsStandBesideTheMapWithTheHitpointPanel)
{
    showGameWindowWithoutAssets();
    orvan::gamewindow::TSidebarManager* pSidebars = TGameClientTestPeer::sidebarManager(*m_pClient);
    ASSERT_NE(pSidebars, nullptr);
    ASSERT_EQ(pSidebars->numberOfSidebars(), 1U);
    QQuickItem* pSidebar = pSidebars->sidebar(0)->rootItem();
    ASSERT_NE(pSidebar, nullptr);
    EXPECT_EQ(pSidebar->parentItem()->objectName(), QLatin1String("rightSidebarPlaceholder"));
    orvan::gamewindow::TSidebarPanelsManager* pPanels = TGameClientTestPeer::sidebarPanelsManager(*m_pClient);
    ASSERT_NE(pPanels, nullptr);
    EXPECT_EQ(pPanels->hitpointManaPanel()->panelQuickItem()->parentItem(), pSidebars->sidebar(0)->panelPane());

    // Panels placed before the game screen shows appear with it.
    m_pClientOptions->setBoolOption(EClientOption::statusPanelEnabled, true);
    gameWindowController()->showGameScreen();
    QQuickItem* pPanelPane = pSidebar->findChild<QQuickItem*>(QStringLiteral("upperPaneWrapper"));
    ASSERT_NE(pPanelPane, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPanelPane->isVisible() && pPanelPane->height() > 20; }))
        << "the hit points and mana show in the first sidebar";
    // A wide, low window leaves room beside the map for another sidebar; the
    // map window's spare width reaches the manager, and the button opens one.
    // The window widens its minimum by the sidebars the client reports.
    QSignalSpy numbers(m_pClient.get(), &TGameClient::numberOfSidebarsChanged);
    m_pWindow->resize(1600, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSidebars->canOpenSidebar(); }));
    QQuickItem* pGameWindow = gameWindowController()->gameWindowItem();
    QQuickItem* pManagerItem = pGameWindow->findChild<QQuickItem*>(QStringLiteral("rightSidebarManager"));
    ASSERT_NE(pManagerItem, nullptr);
    QQuickItem* pAdd = pManagerItem->findChild<QQuickItem*>(QStringLiteral("addSidebarButton"));
    ASSERT_NE(pAdd, nullptr);
    // The sidebars' row places its sidebar at its next polish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pAdd->mapToScene(QPointF(0, 0)).x() < 1600 - 176; }));
    const QPoint addPoint = pAdd->mapToScene(QPointF(pAdd->width() / 2, pAdd->height() / 2)).toPoint();
    // Sent directly: QTest's mouse helpers go through qApp, which a unity
    // batch may declare as QApplication while this application is a
    // QGuiApplication.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, addPoint, m_pWindow->mapToGlobal(addPoint), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pWindow.get(), &event);
    }
    ASSERT_EQ(numbers.count(), 1);
    EXPECT_EQ(numbers.first().first().value<size_t>(), 2U);
    pSidebars->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    numbers.clear();
    pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    ASSERT_EQ(numbers.count(), 1);

    // Bound checks: off while the window geometry is restored, and once for
    // every sidebar when the own creature arrives.
    m_pClient->setTriggerCheckBoundsEnabled(false);
    for (const auto& entry : pSidebars->sidebars())
        EXPECT_FALSE(entry.second->rootItem()->property("triggerCheckBoundsEnabled").toBool());
    m_pClient->setTriggerCheckBoundsEnabled(true);
    EXPECT_TRUE(pSidebar->property("triggerCheckBoundsEnabled").toBool());
    QSignalSpy rightChecks(pSidebars->sidebar(0).get(), &orvan::gamewindow::TSidebarController::checkBounds);
    QSignalSpy leftChecks(pSidebars->sidebar(100).get(), &orvan::gamewindow::TSidebarController::checkBounds);
    TGameClientTestPeer::playerCreatureAdded(*m_pClient);
    EXPECT_EQ(rightChecks.count(), 1);
    EXPECT_EQ(leftChecks.count(), 1);

    // A session handed over reaches the hit points and mana; dropping it
    // keeps the last values.
    auto pSession = orvan::test::makeClientSession();
    pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
    pSession->playerData->setMaxHitpoints(200);
    pSession->playerData->setHitpoints(77);
    TGameClientTestPeer::setSession(*m_pClient, pSession);
    EXPECT_EQ(pPanels->hitpointManaPanel()->currentHitpoints(), 77);
    EXPECT_EQ(pPanels->hitpointManaPanel()->maxHitpoints(), 200);
    TGameClientTestPeer::setSession(*m_pClient, nullptr);
    pSession->playerData->setHitpoints(5);
    EXPECT_EQ(pPanels->hitpointManaPanel()->currentHitpoints(), 77);
}

namespace {

QQuickItem* findQuickChild(QQuickItem* pRoot, const char* objectName)
{
    return pRoot == nullptr
               ? nullptr
               : pRoot->findChild<QQuickItem*>(QString::fromLatin1(objectName), Qt::FindChildrenRecursively);
}

// Sent directly, as above: QTest's mouse helpers go through qApp.
void leftClick(QQuickWindow* pWindow, const QPoint& point)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, pWindow->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pWindow, &event);
    }
}

// A key as the window system hands it to the window: through the
// application's event filters, to the item with the focus.
void pressKey(QQuickWindow* pWindow, Qt::Key key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(pWindow, &event);
    }
}

} // namespace

// The text item of a dialog showing text, searched below root.
QQuickItem* findTextItem(QQuickItem* pRoot, const QString& text)
{
    if (pRoot == nullptr)
        return nullptr;
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (pChild->isVisible() && pChild->property("text").toString() == text)
            return pChild;
        if (QQuickItem* pFound = findTextItem(pChild, text))
            return pFound;
    }
    return nullptr;
}

// The login advice, shown before the player is in the world (before the
// session is handed over, or after it), apart from the login's success or
// in one packet with it (the game screen follows at once): Return, the
// keypad's Enter, Escape and its OK each close it.
TEST_F(ClientWindowTest, TheLoginAdviceClosesOnReturnEnterEscapeAndItsOk)
{
    showGameWindowWithoutAssets();
    m_pWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    const auto key = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QCoreApplication::sendEvent(m_pWindow.get(), &event);
        }
    };
    const struct
    {
        const char* name;
        std::function<void(TMessageDialogController&)> close;
    } answers[] = {
        {"Return", [&](TMessageDialogController&) { key(Qt::Key_Return, Qt::NoModifier); }},
        {"the keypad's Enter", [&](TMessageDialogController&) { key(Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Escape", [&](TMessageDialogController&) { key(Qt::Key_Escape, Qt::NoModifier); }},
        {"its OK",
         [this](TMessageDialogController& advice) {
             QQuickItem* pOk = findTextItem(advice.dialogItem(), qtTrId("ok"));
             ASSERT_NE(pOk, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([pOk] { return pOk->width() > 0; }));
             leftClick(m_pWindow.get(), pOk->mapToScene(QPointF(pOk->width() / 2, pOk->height() / 2)).toPoint());
         }},
    };
    for (const bool beforeTheHandOver : {true, false}) {
        for (const bool onePacket : {true, false}) {
            for (const auto& answer : answers) {
                SCOPED_TRACE(std::string(answer.name) + (onePacket ? ", with the success" : ", apart") +
                             (beforeTheHandOver ? ", before the hand-over" : ", after it"));
                auto pSession = orvan::test::makeClientSession();
                TMessageDialogController* pAdvice = nullptr;
                if (beforeTheHandOver)
                    pAdvice = TGameClientTestPeer::showLoginAdvice(*m_pClient, QStringLiteral("Mind the stairs."));
                TGameClientTestPeer::setSession(*m_pClient, pSession);
                if (!beforeTheHandOver)
                    pAdvice = TGameClientTestPeer::showLoginAdvice(*m_pClient, QStringLiteral("Mind the stairs."));
                ASSERT_NE(pAdvice, nullptr);
                const auto succeed = [&] {
                    emit pSession->gameLoginSuccessful();
                    emit pSession->worldEntered();
                    TGameClientTestPeer::playerCreatureAdded(*m_pClient);
                };
                if (onePacket)
                    succeed();
                ASSERT_TRUE(QTest::qWaitFor([pAdvice] {
                    return pAdvice->dialogItem() && pAdvice->dialogItem()->isVisible() &&
                           pAdvice->dialogItem()->hasActiveFocus();
                })) << "the advice is in sight with the keyboard";
                if (!onePacket) {
                    succeed();
                    ASSERT_TRUE(QTest::qWaitFor([pAdvice] {
                        return pAdvice->dialogItem() && pAdvice->dialogItem()->hasActiveFocus();
                    })) << "the game screen took the keyboard from the advice";
                }

                answer.close(*pAdvice);
                EXPECT_TRUE(QTest::qWaitFor([pAdvice] { return !pAdvice->isShown(); })) << "the advice stayed";
                EXPECT_EQ(pAdvice->dialogItem(), nullptr);
                pAdvice->close();
                TGameClientTestPeer::setSession(*m_pClient, nullptr);
            }
        }
    }
}

TEST_F(ClientWindowTest, TheTutorialOverlayAndHintDialogFollowTheRouterTheFrameAndTheSessionsEnd)
{
    showGameWindowWithoutAssets();
    orvan::game::TInternalGameActionRouter* pRouter = m_pClient->getGameActionRouter()->getInternalRouter().get();
    orvan::gamewindow::TTutorialOverlayController* pOverlay = TGameClientTestPeer::tutorialOverlay(*m_pClient);
    ASSERT_NE(pOverlay, nullptr);
    QQuickItem* pOverlayItem = gameWindowController()->tutorialOverlayItem();
    ASSERT_NE(pOverlayItem, nullptr);
    ASSERT_EQ(pOverlay->parentItem(), pOverlayItem);

    pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_TRUE(pOverlay->isTutorialModeActive());
    EXPECT_EQ(findQuickChild(pOverlayItem, "tutorialMouseFilter"), nullptr) << "enabling does not refresh";
    // The frame's overlay step needs a session.
    auto pSession = orvan::test::makeClientSession();
    TGameClientTestPeer::setSession(*m_pClient, pSession);
    // The window's frames run the frame slot (paced by the frame-rate limit).
    ASSERT_TRUE(QTest::qWaitFor([&] { return findQuickChild(pOverlayItem, "tutorialMouseFilter") != nullptr; }))
        << "the frame refreshed the overlay";
    QQuickItem* pFilter = findQuickChild(pOverlayItem, "tutorialMouseFilter");
    EXPECT_EQ(QSizeF(pFilter->width(), pFilter->height()), QSizeF(m_pPlaceholder->width(), m_pPlaceholder->height()))
        << "no marker: the whole client window swallows input";

    pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionShowTutorialHint>(3));
    orvan::gamewindow::TTutorialHintDialogController* pHints = TGameClientTestPeer::tutorialHintDialog(*m_pClient);
    ASSERT_NE(pHints, nullptr);
    ASSERT_TRUE(pHints->isShown());
    ASSERT_NE(pHints->dialogItem(), nullptr);
    EXPECT_EQ(pHints->dialogItem()->objectName(), QLatin1String("tutorialHintDialog"));
    EXPECT_TRUE(pHints->dialogItem()->isVisible());

    // The session's end closes the hint dialog.
    emit pSession->disconnected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
    EXPECT_FALSE(pHints->isShown());
    EXPECT_EQ(pHints->dialogItem(), nullptr);

    pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_FALSE(pOverlay->isTutorialModeActive());
    EXPECT_TRUE(pOverlay->mouseFilters().empty());
}

// The exit question's Cancel takes Escape whatever the client is in: the
// tutorial's overlay keeps the keys from hotkeys and walking, not from a
// dialog over it, and over another dialog Escape answers the top one only.
TEST_F(ClientWindowTest, EscapeCancelsTheExitQuestionInEveryMode)
{
    showGameWindowWithoutAssets();
    gameWindowController()->showGameScreen();
    orvan::game::TInternalGameActionRouter* pRouter = m_pClient->getGameActionRouter()->getInternalRouter().get();
    auto pSession = orvan::test::makeClientSession();
    TGameClientTestPeer::setSession(*m_pClient, pSession);
    TMessageDialogController* pQuestion = TGameClientTestPeer::exitQuestion(*m_pClient);
    orvan::gamewindow::TTutorialHintDialogController* pHint = TGameClientTestPeer::tutorialHintDialog(*m_pClient);
    ASSERT_NE(pQuestion, nullptr);
    ASSERT_NE(pHint, nullptr);
    m_pWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    QSignalSpy closing(m_pClient.get(), &TGameClient::clientReadyToClose);

    const struct
    {
        const char* mode;
        bool tutorialOverlay;
        bool dialogBelow;
    } cases[] = {
        {"in play", false, false},
        {"under the tutorial's overlay", true, false},
        {"over the tutorial's hint dialog", true, true},
        {"over another dialog in play", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        pRouter->handleGameActionInternal(
            std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(c.tutorialOverlay));
        if (c.dialogBelow)
            pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionShowTutorialHint>(3));
        m_pClient->onExitClientRequested();
        ASSERT_TRUE(pQuestion->isShown());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return pQuestion->dialogItem() && pQuestion->dialogItem()->hasActiveFocus();
        })) << "the question has the keyboard";

        pressKey(m_pWindow.get(), Qt::Key_Escape);
        EXPECT_FALSE(pQuestion->isShown()) << "Escape cancelled the question";
        EXPECT_EQ(pHint->isShown(), c.dialogBelow) << "the dialog below stays";
        pHint->close();
    }
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(TGameClientTestPeer::currentSession(*m_pClient), pSession) << "Cancel logs nobody out";
    pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(false));
    TGameClientTestPeer::setSession(*m_pClient, nullptr);
}

// Full screen, as the stored window options ask for it at start or later:
// the map window takes its scale and the room it leaves beside it again, so
// the sidebars hear of the new width; before the game window nothing runs.
TEST_F(ClientWindowTest, EnteringFullScreenTellsTheSidebarsTheMapsRoomAgain)
{
    createClient();
    m_pClient->initialize();
    m_pClient->onFullscreenModeEntered();
    m_pClient->scheduleShowGameWindow();
    ASSERT_TRUE(waitForGameWindow());

    orvan::gamewindow::TMapWindowController* pMapWindow = TGameClientTestPeer::mapWindowController(*m_pClient);
    ASSERT_NE(pMapWindow, nullptr);
    QSignalSpy unusedWidth(pMapWindow, &orvan::gamewindow::TMapWindowController::unusedWidthChanged);
    m_pClient->onFullscreenModeEntered();
    ASSERT_EQ(unusedWidth.count(), 1);
    QQuickItem* pPane = pMapWindow->mapWindowItem();
    while (pPane != nullptr && !pPane->property("unusedWidth").isValid())
        pPane = pPane->parentItem();
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(unusedWidth.front().front().toInt(), pPane->property("unusedWidth").toInt());
}

// The rule for every dialog that shows or acts on one session's data: open
// while the session runs, it is gone once the session ends (a question of a
// page or dialog with it), and an answer given afterwards (a click the QML
// still delivers, a key) sends nothing, neither into the session that ended
// nor into the next one. The server's modal dialog stays open by its flag,
// and its answer too reaches no session.
TEST_F(ClientWindowTest, TheSessionsEndClosesTheDialogsBoundToItAndTheirLateAnswersSendNothing)
{
    using orvan::gamewindow::TDialogControllerBase;
    using orvan::gamewindow::TMessageDialogButton;
    using orvan::gamewindow::TMessageDialogController;
    using orvan::testsupport::TFakeGameSession;
    using TSession = std::shared_ptr<TFakeGameSession>;
    // Counts, into the int, every request or action the case's dialog could
    // send through this session or publish from its controller; the
    // connections end with the case's context object.
    using TWatch = std::function<void(TGameClient&, TFakeGameSession&, QObject*, int&)>;
    struct TCase
    {
        const char* name;
        std::function<TSession()> makeSession;
        std::function<TDialogControllerBase*(TGameClient&, TFakeGameSession&)> open;
        // A dialog the case's dialog opened over itself, or null.
        std::function<TDialogControllerBase*(TGameClient&)> subDialog;
        // The late answer and what it could send; null for a notice.
        std::function<void(TDialogControllerBase&)> answer;
        TWatch watch;
        bool staysOpen = false;
    };
    const auto plainSession = [] {
        auto pSession = orvan::test::makeClientSession();
        pSession->outfitDialogStorage = std::make_shared<orvan::game::TOutfitDialogStorage>();
        return TSession(pSession);
    };
    const auto charmSession = [] {
        auto pSession = orvan::test::makeClientSession();
        pSession->cyclopediaMapStorage = std::make_shared<orvan::cyclopedia::TCyclopediaMapStorage>();
        pSession->cyclopediaProtocolMessageHandler =
            std::make_shared<orvan::cyclopedia::TCyclopediaProtocolMessageHandler>(pSession->cyclopediaMapStorage);
        pSession->monsterBonusEffectStorage = std::make_shared<orvan::cyclopedia::TMonsterBonusEffectStorage>();
        return TSession(pSession);
    };
    const auto preySession = [] {
        auto pSession = std::make_shared<orvan::prey::test::TPreySession>();
        pSession->gameActionRouter = std::make_shared<orvan::game::TGameActionRouter>();
        pSession->deliverWorldEntry();
        pSession->preyStorage->setPreyWildcardAmount(10);
        return TSession(pSession);
    };
    const auto imbuingSession = [] {
        auto pSession = orvan::test::makeClientSession();
        pSession->imbuingStorage = std::make_shared<orvan::imbuing::TImbuingStorage>();
        pSession->imbuingProtocolMessageHandler = std::make_shared<orvan::imbuing::TImbuingProtocolMessageHandler>(
            pSession->imbuingStorage, std::make_shared<orvan::imbuing::TImbuementDurationsStorage>(), nullptr, nullptr);
        return TSession(pSession);
    };
    const auto rewardSession = [] {
        auto pSession = orvan::test::makeClientSession();
        auto pStorage = std::make_shared<orvan::dailyreward::TDailyRewardStorage>();
        pStorage->beginAddReward();
        pStorage->setFixedItemsReward(false, 2, 0, {}, {});
        pStorage->setFixedItemsReward(true, 2, 0, {}, {});
        pStorage->finishAddReward();
        pStorage->setInstantRewardAccessAmount(1);
        pSession->dailyRewardStorage = pStorage;
        return TSession(pSession);
    };
    const auto modalSession = [] {
        auto pSession = orvan::test::makeClientSession();
        pSession->serverModalDialogProtocolMessageHandler =
            std::make_shared<orvan::game::TServerModalDialogProtocolMessageHandler>();
        return TSession(pSession);
    };
    const auto yes = [](TDialogControllerBase& dialog) {
        static_cast<TMessageDialogController&>(dialog).onDialogButtonClicked(int(TMessageDialogButton::YES), false);
    };
    const TWatch charmRequests = [](TGameClient&, TFakeGameSession& session, QObject* pCase, int& sent) {
        QObject::connect(session.cyclopediaProtocolMessageHandler.get(),
                         &orvan::cyclopedia::TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction, pCase,
                         [&sent](const auto&) { ++sent; });
    };
    // The prey pages publish their requests; the session's prey handler
    // sends what reaches it.
    const TWatch preyRequests = [](TGameClient& client, TFakeGameSession& session, QObject* pCase, int& sent) {
        QObject::connect(&TGameClientTestPeer::preyDialog(client)->preyPage(),
                         &orvan::gamewindow::TPreyPreyPageController::publishGameAction, pCase,
                         [&sent](auto) { ++sent; });
        QObject::connect(session.preyProtocolMessageHandler.get(),
                         &orvan::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction, pCase,
                         [&sent](const auto&) { ++sent; });
    };
    const auto preyQuestion = [](std::function<void(orvan::gamewindow::TPreyPreyPageController&)> ask,
                                 TMessageDialogController& (orvan::gamewindow::TPreyPreyPageController::*question)()) {
        return [ask, question](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
            auto* pPrey = TGameClientTestPeer::preyDialog(client);
            pPrey->handleGameAction(std::make_shared<orvan::input::TGameActionOpenPreyDialog>(0));
            ask(pPrey->preyPage());
            return &(pPrey->preyPage().*question)();
        };
    };
    using orvan::gamewindow::TPreyPreyPageController;
    using orvan::prey::EPreyAutomaticExtendType;
    const TCase cases[] = {
        {"edit minimap marker", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::editMinimapMarkerDialog(client);
             pDialog->showWithMarkerData(QStringLiteral("Depot"), 3);
             return pDialog;
         }},
        {"select outfit and its preset rename", plainSession,
         [](TGameClient& client, TFakeGameSession& session) -> TDialogControllerBase* {
             session.outfitDialogStorage->setOutfitDialogData(std::make_shared<orvan::game::TSelectOutfitDialogData>());
             auto* pDialog = TGameClientTestPeer::selectOutfitDialog(client);
             pDialog->onShowSelectOutfitDialog();
             session.outfitDialogStorage->customiseCharacterPresets() = {
                 QJsonObject{{QStringLiteral("name"), QStringLiteral("Evening")}}};
             pDialog->outfitPresetsRenameIndex(0);
             return pDialog;
         },
         [](TGameClient& client) -> TDialogControllerBase* {
             return &TGameClientTestPeer::selectOutfitDialog(client)->renameDialog();
         }},
        {"configure creature podium", plainSession,
         [](TGameClient& client, TFakeGameSession& session) -> TDialogControllerBase* {
             session.outfitDialogStorage->setPodiumDialogData(
                 std::make_shared<orvan::game::TConfigureCreaturePodiumData>());
             auto* pDialog = TGameClientTestPeer::podiumDialog(client);
             pDialog->onShowConfigureCreaturePodiumDialog();
             return pDialog;
         }},
        {"white and black list", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::whiteBlacklistDialog(client);
             pDialog->openDialog();
             return pDialog;
         }},
        {"confirm move to stash", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::confirmMoveToStashDialog(client);
             auto pStow = std::make_shared<orvan::input::TGameActionStashStowContainerContent>(
                 nullptr, std::make_shared<orvan::input::TObjectApperanceTypeGameActionContext>(3031));
             pDialog->handleGameAction(
                 std::make_shared<orvan::input::TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
             return pDialog;
         }},
        {"connecting", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::connectingDialog(client);
             pDialog->showMessage(QStringLiteral("connecting"), QString(), TMessageDialogButton::cancelButtons());
             return pDialog;
         }},
        {"login advice", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             return TGameClientTestPeer::showLoginAdvice(client, QStringLiteral("Mind the stairs."));
         }},
        // A notice: its late close must neither reopen it nor reach a session.
        {"tutorial hint", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::tutorialHintDialog(client);
             pDialog->handleGameAction(std::make_shared<orvan::input::TGameActionShowTutorialHint>(3));
             return pDialog;
         },
         nullptr,
         [](TDialogControllerBase& dialog) {
             static_cast<orvan::gamewindow::TTutorialHintDialogController&>(dialog).requestClose();
         }},
        {"market message", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pMarket = TGameClientTestPeer::marketController(client);
             pMarket->showMarketMessage(QStringLiteral("Your offer was accepted."));
             return &pMarket->messageDialog();
         }},
        {"charms confirmation", charmSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pCharms = qobject_cast<orvan::gamewindow::TMonsterBonusEffectsDialogController*>(
                 TGameClientTestPeer::cyclopediaDialog(client)->tabController(
                     orvan::gamewindow::TCyclopediaDialogController::BonusEffects));
             pCharms->unlockBonusEffect(7);
             return &pCharms->confirmationDialog();
         },
         nullptr, yes, charmRequests},
        {"prey bonus reroll", preySession,
         preyQuestion([](TPreyPreyPageController& page) { page.onRequestBonusReroll(0); },
                      &TPreyPreyPageController::bonusRerollDialog),
         nullptr, yes, preyRequests},
        {"prey list reroll", preySession,
         preyQuestion([](TPreyPreyPageController& page) { page.onRequestListReroll(0); },
                      &TPreyPreyPageController::listRerollDialog),
         nullptr, yes, preyRequests},
        {"prey choice", preySession,
         preyQuestion([](TPreyPreyPageController& page) { page.onRequestChoosePrey(2); },
                      &TPreyPreyPageController::choosePreyDialog),
         nullptr, yes, preyRequests},
        {"prey automatic bonus reroll", preySession,
         preyQuestion(
             [](TPreyPreyPageController& page) {
                 page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::AutomaticBonusReroll);
             },
             &TPreyPreyPageController::autoRerollDialog),
         nullptr, yes, preyRequests},
        {"prey lock", preySession,
         preyQuestion(
             [](TPreyPreyPageController& page) {
                 page.onRequestChangeAutoExtendType(0, EPreyAutomaticExtendType::LockPrey);
             },
             &TPreyPreyPageController::lockPreyDialog),
         nullptr, yes, preyRequests},
        {"hunting task question", preySession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pPrey = TGameClientTestPeer::preyDialog(client);
             pPrey->handleGameAction(std::make_shared<orvan::input::TGameActionOpenPreyDialog>(1));
             auto* pTasks =
                 qobject_cast<orvan::gamewindow::TPreyHuntingTasksPageController*>(pPrey->huntingTasksPageController());
             if (pTasks == nullptr || pTasks->taskSlots().isEmpty())
                 return nullptr;
             auto* pSlot =
                 qobject_cast<orvan::gamewindow::TSinglePreyHuntingTaskController*>(pTasks->taskSlots().front());
             if (pSlot == nullptr)
                 return nullptr;
             pSlot->selectAllRaces();
             return &pTasks->messageDialog();
         },
         nullptr, yes, preyRequests},
        {"imbuing confirmation", imbuingSession,
         [](TGameClient& client, TFakeGameSession& session) -> TDialogControllerBase* {
             orvan::imbuing::TImbuementInfo offer(7);
             offer.name = QStringLiteral("Strike");
             offer.category = QStringLiteral("a");
             offer.goldCost = 100;
             session.imbuingStorage->setImbuingData(183, std::nullopt, {orvan::imbuing::TImbuementSlotInfo()}, {offer},
                                                    {});
             auto* pImbuing = TGameClientTestPeer::imbuingDialog(client);
             pImbuing->showDialog();
             pImbuing->requestImbue(false);
             return &pImbuing->imbueConfirmationDialog();
         },
         nullptr, yes,
         [](TGameClient&, TFakeGameSession& session, QObject* pCase, int& sent) {
             QObject::connect(session.imbuingProtocolMessageHandler.get(),
                              &orvan::imbuing::TImbuingProtocolMessageHandler::sendApplyImbuement, pCase,
                              [&sent](const auto&) { ++sent; });
         }},
        {"reward wall token confirmation", rewardSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pWall = TGameClientTestPeer::rewardWallDialog(client);
             pWall->showDialog();
             pWall->collectRewardButtonClicked();
             return &pWall->confirmationDialog();
         },
         nullptr,
         [](TDialogControllerBase& dialog) {
             static_cast<TMessageDialogController&>(dialog).onDialogButtonClicked(int(TMessageDialogButton::OK), false);
         },
         [](TGameClient& client, TFakeGameSession&, QObject* pCase, int& sent) {
             QObject::connect(TGameClientTestPeer::rewardWallDialog(client),
                              &orvan::gamewindow::TRewardWallDialogController::publishGameAction, pCase,
                              [&sent](auto) { ++sent; });
         }},
        {"server modal dialog kept open by its flag", modalSession,
         [](TGameClient& client, TFakeGameSession& session) -> TDialogControllerBase* {
             orvan::game::TServerModalDialogData data;
             data.m_DialogID = 12;
             data.m_DialogFlag = true;
             data.m_Buttons = {{1, QStringLiteral("Ok")}};
             emit session.serverModalDialogProtocolMessageHandler->openModalDialog(data);
             return TGameClientTestPeer::serverModalDialog(client);
         },
         nullptr,
         [](TDialogControllerBase& dialog) {
             static_cast<orvan::gamewindow::TServerModalDialogController&>(dialog).answerButtonClicked(0, 0);
         },
         [](TGameClient&, TFakeGameSession& session, QObject* pCase, int& sent) {
             QObject::connect(session.serverModalDialogProtocolMessageHandler.get(),
                              &orvan::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pCase,
                              [&sent](const auto&) { ++sent; });
         },
         true},
        // These three are closed by their own session hooks, which the
        // hand-over must reach.
        {"supply stash", plainSession,
         [](TGameClient& client, orvan::testsupport::TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::stashDialog(client);
             pDialog->showDialog();
             return pDialog;
         }},
        {"manage loot containers", plainSession,
         [](TGameClient& client, orvan::testsupport::TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::manageLootContainerDialog(client);
             pDialog->showDialog();
             return pDialog;
         }},
        {"edit text", plainSession,
         [](TGameClient& client, orvan::testsupport::TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::editTextDialog(client);
             pDialog->showReadOnlyText(QStringLiteral("Letter"), QStringLiteral("Dear Ann"));
             return pDialog;
         }},
        // The store's own dialogs act on the store of their session.
        {"store coin transfer", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::storeDialog(client)->transferCreditsDialog();
             pDialog->showDialog(250, 25);
             return pDialog;
         }},
        {"store purchase success", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::storeDialog(client)->purchaseSuccessDialog();
             pDialog->showDialog(QStringLiteral("You bought a mount."));
             return pDialog;
         }},
        {"store world transfer", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialogs = dynamic_cast<orvan::client::TStoreCharacterTradeDialogs*>(
                 TGameClientTestPeer::storeDialog(client)->characterDialogs().get());
             if (pDialogs == nullptr)
                 return nullptr;
             orvan::store::TWorldTransferInformation information;
             information.targetWorlds = {{QStringLiteral("Zephyra"), false, false, 0}};
             pDialogs->worldTransfer().showDialog(7, QStringLiteral("Aldo"), information);
             return &pDialogs->worldTransfer();
         }},
        {"store purchase confirmation", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::storeDialog(client)->purchaseConfirmationDialog();
             orvan::store::TStoreOffer offer;
             offer.name = QStringLiteral("Lumen Steed");
             offer.quantityConfigurations.resize(1);
             offer.quantityConfigurations[0].offerId = 12;
             pDialog->showDialog(12, offer, nullptr, false, false);
             return pDialog;
         }},
        {"store hireling configuration", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::storeDialog(client)->hirelingConfigurationDialog();
             pDialog->showDialog(13);
             return pDialog;
         }},
        // The feature dialogs themselves, which no hand-over closes any more.
        {"cyclopedia", charmSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::cyclopediaDialog(client);
             pDialog->showDialog(orvan::gamewindow::TCyclopediaDialogController::ItemInfo);
             return pDialog;
         }},
        {"social dialog", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::socialDialog(client);
             pDialog->showDialog(orvan::gamewindow::TSocialDialogController::FriendList);
             return pDialog;
         }},
        {"character trade", plainSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::characterTradeDialog(client);
             pDialog->showDialog();
             return pDialog;
         }},
        {"prey dialog", preySession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::preyDialog(client);
             pDialog->handleGameAction(std::make_shared<orvan::input::TGameActionOpenPreyDialog>(0));
             return pDialog;
         }},
        {"imbuing dialog", imbuingSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::imbuingDialog(client);
             pDialog->showDialog();
             return pDialog;
         }},
        {"reward wall", rewardSession,
         [](TGameClient& client, TFakeGameSession&) -> TDialogControllerBase* {
             auto* pDialog = TGameClientTestPeer::rewardWallDialog(client);
             pDialog->showDialog();
             return pDialog;
         }},
        {"ping time-out warning", plainSession,
         [](TGameClient& client, TFakeGameSession& session) -> TDialogControllerBase* {
             emit session.pingTimeout();
             return &TGameClientTestPeer::disconnectReaction(client)->pingTimeoutDialog();
         },
         nullptr,
         [](TDialogControllerBase& dialog) {
             static_cast<orvan::gamewindow::TWaitDialogController&>(dialog).abortWait();
         },
         [](TGameClient& client, TFakeGameSession&, QObject* pCase, int& sent) {
             QObject::connect(&TGameClientTestPeer::disconnectReaction(client)->pingTimeoutDialog(),
                              &orvan::gamewindow::TWaitDialogController::waitAborted, pCase, [&sent] { ++sent; });
         }},
    };

    showGameWindowWithoutAssets();
    for (const TCase& dialogCase : cases) {
        SCOPED_TRACE(dialogCase.name);
        int sent = 0;
        QObject caseContext;
        TSession pSession = dialogCase.makeSession();
        TGameClientTestPeer::setSession(*m_pClient, pSession);
        TDialogControllerBase* pDialog = dialogCase.open(*m_pClient, *pSession);
        ASSERT_NE(pDialog, nullptr);
        ASSERT_TRUE(pDialog->isShown());
        ASSERT_NE(pDialog->dialogItem(), nullptr);
        TDialogControllerBase* pSubDialog = dialogCase.subDialog ? dialogCase.subDialog(*m_pClient) : nullptr;
        if (pSubDialog)
            ASSERT_TRUE(pSubDialog->isShown());
        if (dialogCase.watch)
            dialogCase.watch(*m_pClient, *pSession, &caseContext, sent);

        emit pSession->disconnected();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
        EXPECT_EQ(pDialog->isShown(), dialogCase.staysOpen);
        EXPECT_EQ(pDialog->dialogItem() != nullptr, dialogCase.staysOpen);
        if (pSubDialog) {
            EXPECT_FALSE(pSubDialog->isShown()) << "the dialog opened over it stays over the character list";
            EXPECT_EQ(pSubDialog->dialogItem(), nullptr);
        }

        // The next character's session: the late answer must not reach it.
        TSession pNext = dialogCase.makeSession();
        TGameClientTestPeer::setSession(*m_pClient, pNext);
        if (dialogCase.watch)
            dialogCase.watch(*m_pClient, *pNext, &caseContext, sent);
        if (dialogCase.answer) {
            dialogCase.answer(*pDialog);
            EXPECT_EQ(sent, 0) << "the late answer sent into a session";
        }
        EXPECT_FALSE(pDialog->isShown());
        emit pNext->disconnected();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
    }
    EXPECT_EQ(TGameClientTestPeer::confirmMoveToStashDialog(*m_pClient)->heldAction(), nullptr)
        << "the move waiting for its confirmation went with its session";
}

// The server's modal dialog marked to stay past its session stays in the
// player's sight whichever way the session ends and whatever the end shows
// (the lost connection's message and its OK, the character list); answered
// then, it sends nothing, neither into the session that ended nor into the
// next one; the next session closes it.
TEST_F(ClientWindowTest, TheServersFlaggedModalDialogStaysInSightPastItsSessionAndItsAnswerGoesNowhere)
{
    using orvan::gamewindow::TMessageDialogButton;
    using orvan::testsupport::TFakeGameSession;
    struct TCase
    {
        const char* name;
        std::function<void(TFakeGameSession&)> end;
        // Whether the end shows the lost connection's message, answered OK.
        bool connectionLost;
    };
    const TCase cases[] = {
        {"the connection is lost",
         [](auto& session) {
             emit session.connectionError(QStringLiteral("reset"));
             emit session.disconnected();
         },
         true},
        {"a logout",
         [](auto& session) {
             emit session.sessionEndInformation(orvan::game::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME);
             emit session.disconnected();
         },
         false},
        {"the server ends it", [](auto& session) { emit session.disconnected(); }, false},
    };
    const auto modalSession = [] {
        auto pSession = orvan::test::makeClientSession();
        pSession->serverModalDialogProtocolMessageHandler =
            std::make_shared<orvan::game::TServerModalDialogProtocolMessageHandler>();
        return pSession;
    };

    useLoginService();
    showGameWindowWithoutAssets();
    orvan::authentication::TAuthenticationProcessController* pLogin = TGameClientTestPeer::loginFlow(*m_pClient);
    orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
        TGameClientTestPeer::disconnectReaction(*m_pClient);
    orvan::gamewindow::TServerModalDialogController* pModal = TGameClientTestPeer::serverModalDialog(*m_pClient);
    ASSERT_NE(pLogin, nullptr);
    ASSERT_NE(pModal, nullptr);
    ASSERT_TRUE(logInAndShowTheList());
    const auto inSight = [pModal] { return pModal->dialogItem() != nullptr && pModal->dialogItem()->isVisible(); };
    for (const TCase& endCase : cases) {
        SCOPED_TRACE(endCase.name);
        pLogin->stopLoginProcess();
        ASSERT_TRUE(QTest::qWaitFor([pLogin] { return !pLogin->isRunning(); }));
        auto pSession = modalSession();
        TGameClientTestPeer::setSession(*m_pClient, pSession);
        emit pSession->gameLoginChallengeMessage();
        emit pSession->gameLoginSuccessful();
        emit pSession->worldEntered();
        int sent = 0;
        QObject caseContext;
        const auto countAnswers = [&sent, &caseContext](TFakeGameSession& session) {
            QObject::connect(session.serverModalDialogProtocolMessageHandler.get(),
                             &orvan::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                             &caseContext, [&sent](const auto&) { ++sent; });
        };
        countAnswers(*pSession);
        orvan::game::TServerModalDialogData data;
        data.m_DialogID = 12;
        data.m_Title = QStringLiteral("Ferry");
        data.m_DialogFlag = true;
        data.m_Buttons = {{1, QStringLiteral("Go")}, {2, QStringLiteral("Stay")}};
        emit pSession->serverModalDialogProtocolMessageHandler->openModalDialog(data);
        ASSERT_TRUE(inSight());

        endCase.end(*pSession);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
        if (endCase.connectionLost) {
            ASSERT_TRUE(pReaction->connectionErrorDialog().isShown());
            EXPECT_TRUE(inSight()) << "covered by the lost connection's message";
            pReaction->connectionErrorDialog().onDialogButtonClicked(
                QVariant(static_cast<int>(TMessageDialogButton::OK)), false);
        }
        ASSERT_TRUE(QTest::qWaitFor([pLogin] { return listShown(*pLogin); })) << "the list is back";
        EXPECT_TRUE(pModal->isShown());
        EXPECT_TRUE(inSight()) << "covered by the character list";

        // Answered now, it goes to no session and closes.
        pModal->answerButtonClicked(0, -1);
        EXPECT_EQ(sent, 0) << "the answer reached the session that ended";
        EXPECT_FALSE(pModal->isShown());
        EXPECT_TRUE(QTest::qWaitFor([pLogin] { return listShown(*pLogin); }));
        EXPECT_TRUE(pLogin->characterSelection()->isInSight()) << "the list is in sight once it is answered";
    }

    // Left unanswered, the next session closes it, and a late answer reaches
    // neither session.
    pLogin->stopLoginProcess();
    ASSERT_TRUE(QTest::qWaitFor([pLogin] { return !pLogin->isRunning(); }));
    int sent = 0;
    QObject context;
    const auto countAnswers = [&sent, &context](TFakeGameSession& session) {
        QObject::connect(session.serverModalDialogProtocolMessageHandler.get(),
                         &orvan::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, &context,
                         [&sent](const auto&) { ++sent; });
    };
    auto pEnded = modalSession();
    countAnswers(*pEnded);
    TGameClientTestPeer::setSession(*m_pClient, pEnded);
    orvan::game::TServerModalDialogData data;
    data.m_DialogID = 13;
    data.m_DialogFlag = true;
    data.m_Buttons = {{1, QStringLiteral("Go")}};
    emit pEnded->serverModalDialogProtocolMessageHandler->openModalDialog(data);
    emit pEnded->disconnected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
    ASSERT_TRUE(pModal->isShown());
    auto pNext = modalSession();
    countAnswers(*pNext);
    TGameClientTestPeer::setSession(*m_pClient, pNext);
    EXPECT_FALSE(pModal->isShown()) << "a new session closes it";
    pModal->answerButtonClicked(0, -1);
    EXPECT_EQ(sent, 0) << "the late answer reached a session";
    TGameClientTestPeer::setSession(*m_pClient, nullptr);
}

// The exit question asks about a running game. An end after which the same
// login tries again (the automatic attempt's count-down, the server's login
// wait) leaves it waiting for the next session; an end after which no session
// follows takes it away with the game: its logout would log nothing out, and
// over the character list or the start screen a close needs no question.
TEST_F(ClientWindowTest, TheExitQuestionGoesWithTheLastSessionAndWaitsBetweenAttempts)
{
    using TEnd = std::function<void(orvan::testsupport::TFakeGameSession&)>;
    struct TCase
    {
        const char* name;
        TEnd end;
        bool questionStays;
    };
    const TCase cases[] = {
        {"the link drops in play", [](auto& session) { emit session.disconnected(); }, false},
        {"the connection is lost after the login began",
         [](auto& session) {
             emit session.gameLoginChallengeMessage();
             emit session.connectionError(QStringLiteral("reset"));
         },
         false},
        {"the server is not reached: an automatic attempt follows",
         [](auto& session) { emit session.connectionError(QStringLiteral("refused")); }, true},
        {"the server orders a login wait",
         [](auto& session) {
             emit session.gameLoginWaitMessage(QStringLiteral("The world is full."), 30);
             emit session.disconnected();
         },
         true},
    };

    showGameWindowWithoutAssets();
    TMessageDialogController* pQuestion = TGameClientTestPeer::exitQuestion(*m_pClient);
    orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
        TGameClientTestPeer::disconnectReaction(*m_pClient);
    ASSERT_NE(pQuestion, nullptr);
    ASSERT_NE(pReaction, nullptr);
    for (const TCase& endCase : cases) {
        SCOPED_TRACE(endCase.name);
        auto pSession = orvan::test::makeClientSession();
        TGameClientTestPeer::setSession(*m_pClient, pSession);
        m_pClient->onExitClientRequested();
        ASSERT_TRUE(pQuestion->isShown());

        endCase.end(*pSession);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
        EXPECT_EQ(pQuestion->isShown(), endCase.questionStays);
        if (endCase.questionStays)
            EXPECT_TRUE(pQuestion->dialogItem() && pQuestion->dialogItem()->isVisible());
        else
            EXPECT_EQ(pQuestion->dialogItem(), nullptr);
        // The next case starts from a quiet window: no count-down runs on.
        pQuestion->close();
        pReaction->reconnectDialog().close();
        pReaction->loginWaitDialog().close();
        pReaction->connectionErrorDialog().close();
    }
}

// Between two attempts of one login no session runs, so a quit action would
// reach nobody and the next attempt would log the character in again. The
// exit question's logout there ends the login: no count-down runs on, no
// reconnection follows, the connecting dialog goes, and the character list
// the question promises comes back. The account is logged in at the web
// service first: the list is what the logout leads to.
TEST_F(ClientWindowTest, TheExitQuestionsLogoutBetweenTwoAttemptsEndsTheLoginAndShowsTheList)
{
    using TEnd = std::function<void(orvan::testsupport::TFakeGameSession&)>;
    struct TCase
    {
        const char* name;
        TEnd end;
    };
    const TCase cases[] = {
        // As a live session reports a server it cannot reach: the error,
        // then the end of the connection. The list comes back at once,
        // beneath the count-down.
        {"the automatic attempt's count-down",
         [](auto& session) {
             emit session.connectionError(QStringLiteral("refused"));
             emit session.disconnected();
         }},
        {"the server's login wait",
         [](auto& session) {
             emit session.gameLoginWaitMessage(QStringLiteral("The world is full."), 30);
             emit session.disconnected();
         }},
    };

    useLoginService();

    // The count-downs stand still: on a busy machine a real second could end
    // one before the answer comes, and the next attempt would start.
    createClient();
    m_pClient->clock = orvan::testsupport::TSettableClockService::atSeconds(1'000'000);
    m_pClient->initialize();
    m_pClient->scheduleShowGameWindow();
    ASSERT_TRUE(waitForGameWindow());
    orvan::gamewindow::TMessageDialogController* pQuestion = TGameClientTestPeer::exitQuestion(*m_pClient);
    orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
        TGameClientTestPeer::disconnectReaction(*m_pClient);
    orvan::authentication::TAuthenticationProcessController* pLogin = TGameClientTestPeer::loginFlow(*m_pClient);
    ASSERT_NE(pQuestion, nullptr);
    ASSERT_NE(pReaction, nullptr);
    ASSERT_NE(pLogin, nullptr);
    const auto listShown = [pLogin] { return ClientWindowTest::listShown(*pLogin); };
    ASSERT_TRUE(logInAndShowTheList()) << pLogin->activeStateName().toStdString();
    for (const TCase& endCase : cases) {
        SCOPED_TRACE(endCase.name);
        // The chosen character's session: the login flow is done with.
        pLogin->stopLoginProcess();
        ASSERT_TRUE(QTest::qWaitFor([pLogin] { return !pLogin->isRunning(); }));
        auto pSession = orvan::test::makeClientSession();
        TGameClientTestPeer::setSession(*m_pClient, pSession);
        m_pClient->onExitClientRequested();
        endCase.end(*pSession);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !TGameClientTestPeer::currentSession(*m_pClient); }));
        ASSERT_TRUE(pQuestion->isShown());
        ASSERT_TRUE(pReaction->loginAgainPending());
        pReaction->setReconnectRequested(true);
        QSignalSpy quitActions(m_pClient.get(), &TGameClient::publishGameAction);

        pQuestion->onDialogReturnKeyPressed();
        EXPECT_FALSE(pQuestion->isShown());
        EXPECT_FALSE(pReaction->loginAgainPending()) << "the next attempt still counts down";
        EXPECT_FALSE(pReaction->reconnectDialog().isShown());
        EXPECT_FALSE(pReaction->loginWaitDialog().isShown());
        EXPECT_FALSE(pReaction->reconnectRequested());
        EXPECT_EQ(pReaction->reconnectAttempts(), 0);
        EXPECT_FALSE(TGameClientTestPeer::connectingDialog(*m_pClient)->isShown());
        EXPECT_EQ(quitActions.count(), 0) << "a quit action with no session to quit";
        EXPECT_TRUE(QTest::qWaitFor(listShown)) << "the logout leaves the start screen without the list";
        EXPECT_TRUE(pLogin->isAuthenticated());
        pReaction->connectionErrorDialog().close();
    }
}

// The generated tutorial from the client's resources, started as a replay
// of kind 1: the overlay goes on, the first condition (a walk to a marked
// field) holds the replay, a click on the marked field fulfils it, and the
// next hint reports the progress to the configured service.
TEST_F(ClientWindowTest, TheTutorialReplayHoldsAtItsFirstConditionUntilTheMarkedFieldIsClicked)
{
    orvan::testsupport::THttpTestServer progressService(
        [](const auto&) { return orvan::testsupport::THttpTestResponse::ok(QByteArrayLiteral("{}")); });
    auto pSettings = std::make_shared<QSettings>(QDir(m_pUserFolder->path()).filePath(QStringLiteral("config.ini")),
                                                 QSettings::IniFormat);
    pSettings->setValue(QStringLiteral("URLS/tutorialProgressWebService"),
                        progressService.url(QStringLiteral("/clientservices/tutorialprogress.php")).toString());
    m_pConfig = std::make_shared<orvan::config::TOrvanConfig>(pSettings);
    copyGeneratedAssets();
    createClient();
    m_pClient->start(0);
    ASSERT_TRUE(waitForGameWindow(30000));

    QFile catalogFile(QString::fromLatin1(orvan::shared::tutorialCataloguePath));
    ASSERT_TRUE(catalogFile.open(QIODevice::ReadOnly));
    orvan::sessiondump::TSessiondumpCatalog catalog;
    catalog.parse(QJsonDocument::fromJson(catalogFile.readAll()));
    ASSERT_FALSE(catalog.entries().empty());
    const orvan::sessiondump::TSessiondumpCatalogEntry& entry = catalog.entries().front();
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<orvan::input::TGameActionSessiondumpStart>(
            entry.url, entry.hintsUrl, static_cast<quint32>(entry.fileSize), entry.duration, 1, 0));
    const auto pSession = std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSession>(
        TGameClientTestPeer::currentSession(*m_pClient));
    ASSERT_TRUE(pSession) << "replay kind 1 plays as the tutorial";

    orvan::gamewindow::TTutorialOverlayController* pOverlay = TGameClientTestPeer::tutorialOverlay(*m_pClient);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pOverlay->isTutorialModeActive(); }, 30000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return gameWindowController()->gameWindowState() == QLatin1String("INGAME"); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return findQuickChild(gameWindowController()->tutorialOverlayItem(), "tutorialMouseFilter"); }, 30000));

    // The walk at 2000 ms waits with its marked field framed.
    const auto pProcessor = pSession->hintsProcessor();
    const auto waitingCondition = [&]() -> std::shared_ptr<orvan::tutorial::TSessiondumpHintCondition> {
        const auto pHint = pProcessor->currentHint();
        if (!pHint || pHint->type() != orvan::tutorial::TSessiondumpHintBase::Condition)
            return nullptr;
        auto pCondition = std::static_pointer_cast<orvan::tutorial::TSessiondumpHintCondition>(pHint);
        return pCondition->state() == orvan::tutorial::TSessiondumpHintCondition::Waiting ? pCondition : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return waitingCondition() != nullptr; }, 30000));
    const auto pWalk = waitingCondition();
    EXPECT_EQ(pWalk->timestamp(), 2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pOverlay->overlayItems().empty(); }, 30000));
    QQuickItem* pMarked = pOverlay->overlayItems().begin()->second->item();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pMarked->width() > 0 && pMarked->property("htmlText").toString() == qtTrId("tutorial_hint_walk");
    }));
    // "Click this field to walk there." marks the walk's field (1002, 1002, 7)
    // as the map draws it: the character stands at the middle of the map's
    // 15 x 11 fields, the field two east and two south of it. The frame
    // blinks around it and the bubble stands below the frame.
    {
        const auto sceneRect = [](const QQuickItem* pItem) {
            return QRectF(pItem->mapToScene(QPointF(0, 0)), pItem->size());
        };
        QQuickItem* pMap = findQuickChild(gameWindowController()->gameWindowItem(), "mapContainer");
        ASSERT_NE(pMap, nullptr);
        const qreal fieldSize = pMap->width() / 15.0;
        const orvan::worldmap::TWorldMapCoordinate character = pSession->getWorldMapViewport()->getCenterCoordinate();
        const QRectF field(pMap->mapToScene(QPointF((7 + 1002 - character.getX()) * fieldSize,
                                                    (5 + 1002 - character.getY()) * fieldSize)),
                           QSizeF(fieldSize, fieldSize));
        const QRectF marker = sceneRect(pMarked);
        EXPECT_LE(std::abs(marker.x() - field.x()), 1.0) << marker.x() << " for the field at " << field.x();
        EXPECT_LE(std::abs(marker.y() - field.y()), 1.0) << marker.y() << " for the field at " << field.y();
        EXPECT_LE(std::abs(marker.width() - field.width()), 1.0);
        QQuickItem* pFrame = findQuickChild(pMarked, "tutorialMarkerFrame");
        QQuickItem* pBubble = findQuickChild(pMarked, "tutorialTextBubble");
        ASSERT_NE(pFrame, nullptr);
        ASSERT_NE(pBubble, nullptr);
        EXPECT_TRUE(pFrame->isVisible()) << "the field is framed";
        EXPECT_TRUE(sceneRect(pFrame).contains(marker));
        const QRectF bubble = sceneRect(pBubble);
        EXPECT_TRUE(pBubble->isVisible());
        EXPECT_EQ(bubble.top(), sceneRect(pFrame).bottom() + 15) << "below the frame";
        EXPECT_EQ(bubble.right(), marker.right()) << "its right edge at the field's";
    }
    // The condition waits from when it is the current hint; a slow machine's
    // replay may still be playing up to it, but it comes to stand there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pSession->sessiondumpPlayer()->getProgress() == 2000; }, 30000))
        << "the replay stands at " << pSession->sessiondumpPlayer()->getProgress() << ", not at the condition";
    EXPECT_TRUE(progressService.requests().empty());

    // The tutorial's exit question offers the exit and Cancel, and Escape
    // cancels it under the overlay: the replay goes on waiting.
    m_pWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    TMessageDialogController* pQuestion = TGameClientTestPeer::exitQuestion(*m_pClient);
    QSignalSpy closing(m_pClient.get(), &TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    ASSERT_TRUE(pQuestion->isShown());
    EXPECT_EQ(pQuestion->buttons().size(), 2U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pQuestion->dialogItem() && pQuestion->dialogItem()->hasActiveFocus(); }));
    pressKey(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(pQuestion->isShown());
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(pWalk->state(), orvan::tutorial::TSessiondumpHintCondition::Waiting);

    const QPoint centre = pMarked->mapToScene(QPointF(pMarked->width() / 2, pMarked->height() / 2)).toPoint();
    leftClick(m_pWindow.get(), centre);
    EXPECT_EQ(pWalk->state(), orvan::tutorial::TSessiondumpHintCondition::Fulfilled);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSession->sessiondumpPlayer()->getProgress() > 2000; }, 30000));

    // The next hints: the progress "walked" at 20,000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !progressService.requests().empty(); }, 60000));
    const QJsonObject report = QJsonDocument::fromJson(progressService.requests().front().body).object();
    EXPECT_EQ(report.value(QStringLiteral("progress")).toString(), QStringLiteral("walked"));
}
