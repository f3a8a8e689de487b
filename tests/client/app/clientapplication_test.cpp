// The application object as the process entry builds it: its window, its
// start-up environment and services, the placement of the window kept in the
// options, the error queue and the close path. The tests share one
// application and run in the order written; the close path comes last.
#include "clientapp_environment.h"

#include "assets/assetmanager.h"
#include "client/gameapplication.h"
#include "client/gameclient.h"
#include "client/instancemarker.h"
#include "client/preventcloseeventfilter.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/logging/logging.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using orvan::client::TGameApplication;
using orvan::client::test::application;
using orvan::client::test::baseDirectory;

const QColor windowColor(0x04, 0x10, 0x20);

QByteArray logFileText()
{
    QFile file(QDir(baseDirectory()).filePath(QStringLiteral("log/client.log")));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QQuickWindow& window()
{
    QQuickWindow* pWindow = application().mainWindow();
    if (pWindow == nullptr)
        throw std::logic_error("the client window was not created");
    return *pWindow;
}

// Stores the window record as a user's options file would hand it over, and
// so applies it to the window.
void storeWindowOptions(const QRect& geometry, bool maximised = false, bool fullScreen = false)
{
    orvan::config::TClientWindowOptions options = application().clientOptions()->getClientWindowOptions();
    options.geometry = geometry;
    options.isMaximized = maximised;
    options.isBorderless = fullScreen;
    application().clientOptions()->setClientWindowOptions(options);
}

QRect storedGeometry()
{
    return application().clientOptions()->getClientWindowOptions().geometry;
}

// Returns once the delayed reaction to window changes has had its turn. The
// reaction's timer restarts on every change of the window; a precise timer of
// a longer delay, restarted by the same changes after it (connected later),
// fires after it, however late a loaded machine makes both; its delay leaves
// room for a change the window system reports late. For proving that nothing
// happens: whatever must happen is waited for by its own condition.
void allowTimeForTheReaction()
{
    constexpr int delay = TGameApplication::clientWindowChangedReactionDelayMilliseconds;
    QTimer marker;
    marker.setTimerType(Qt::PreciseTimer);
    marker.setSingleShot(true);
    marker.setInterval(delay * 3);
    QObject context;
    const auto restart = [&] { marker.start(); };
    QObject::connect(&window(), &QWindow::xChanged, &context, restart);
    QObject::connect(&window(), &QWindow::yChanged, &context, restart);
    QObject::connect(&window(), &QWindow::widthChanged, &context, restart);
    QObject::connect(&window(), &QWindow::heightChanged, &context, restart);
    QObject::connect(&window(), &QWindow::screenChanged, &context, restart);
    QObject::connect(&window(), &QWindow::windowStateChanged, &context, restart);
    marker.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marker.isActive(); }));
}

// Runs the delayed reaction to window changes now, as its timer would.
void reactToWindowChangesNow()
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&application(), "onDelayedCliendWindowChanged"));
}

// Moves the window in its normal state and waits until the reaction has
// stored where it is.
bool setGeometryAndWait(const QRect& geometry)
{
    window().setGeometry(geometry);
    return QTest::qWaitFor([&] { return window().geometry() == geometry && storedGeometry() == geometry; });
}

TEST(ClientApplication, LoadsTheClientWindowWithItsPlaceholderAndColour)
{
    QQuickWindow& clientWindow = window();
    EXPECT_TRUE(clientWindow.isVisible());
    EXPECT_EQ(clientWindow.color(), windowColor);
    EXPECT_EQ(clientWindow.title(), QStringLiteral("Orvan"));

    QQuickItem* pPlaceholder = application().placeholder();
    ASSERT_NE(pPlaceholder, nullptr);
    EXPECT_EQ(pPlaceholder->objectName(), QStringLiteral("placeholder"));
    EXPECT_EQ(pPlaceholder->window(), &clientWindow);
    EXPECT_EQ(pPlaceholder->size(), clientWindow.contentItem()->size());

    const QVariant root =
        application().qmlEngine()->rootContext()->contextProperty(QStringLiteral("clientRootQmlObject"));
    EXPECT_EQ(root.value<QObject*>(), clientWindow.contentItem());
}

// The engine is readied before the window's QML: the tooltip that the
// attached tooltips share leaves Escape to the window, with or without a
// dialog made.
TEST(ClientApplication, TheSharedTooltipLeavesEscapeToTheWindow)
{
    QQmlComponent component(application().qmlEngine());
    component.setData(QByteArrayLiteral("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                                        "Item { readonly property bool takesEscape: "
                                        "(ToolTip.toolTip.closePolicy & Popup.CloseOnEscape) !== 0 }"),
                      QUrl());
    const std::unique_ptr<QObject> pProbe(component.create());
    ASSERT_TRUE(pProbe) << component.errorString().toStdString();
    EXPECT_FALSE(pProbe->property("takesEscape").toBool());
}

TEST(ClientApplication, TitleFollowsThePlaceholderTitleProperties)
{
    QQuickItem* pPlaceholder = application().placeholder();
    ASSERT_NE(pPlaceholder, nullptr);
    pPlaceholder->setProperty("windowTitleExtension", QStringLiteral("Knight"));
    EXPECT_EQ(window().title(), QStringLiteral("Orvan - Knight"));
    pPlaceholder->setProperty("windowTitleExtension", QString());
    EXPECT_EQ(window().title(), QStringLiteral("Orvan"));
}

TEST(ClientApplication, SidebarsAndActionBarsWidenTheMinimumWidth)
{
    const int minimumWidth = window().minimumWidth();
    // Before the sidebar manager's first report the window counts the one
    // sidebar that always exists.
    EXPECT_EQ(window().property("numberOfSidebars").toInt(), 1);
    QMetaObject::invokeMethod(&application(), "onNumberOfSidebarsChanged", Q_ARG(size_t, 4));
    QMetaObject::invokeMethod(&application(), "onLeftAndRightStatusActionBarWidthChanged", Q_ARG(int, 30));
    EXPECT_EQ(window().property("numberOfSidebars").toInt(), 4);
    EXPECT_EQ(window().property("leftAndRightStatusActionBarWidth").toInt(), 30);
    EXPECT_GT(window().minimumWidth(), minimumWidth);
    QMetaObject::invokeMethod(&application(), "onNumberOfSidebarsChanged", Q_ARG(size_t, 1));
    QMetaObject::invokeMethod(&application(), "onLeftAndRightStatusActionBarWidthChanged", Q_ARG(int, 0));
    EXPECT_EQ(window().minimumWidth(), minimumWidth);
}

// A first start's window (1024 x 768, no stored place) stands wholly on a
// screen of that size, the window manager's title bar and borders included.
TEST(ClientApplication, TheFirstWindowStandsWhollyOnItsScreenWithItsFrame)
{
    QQuickWindow& clientWindow = window();
    ASSERT_NE(clientWindow.screen(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientWindow.isExposed(); }));
    if (qEnvironmentVariableIsSet("ORVAN_TEST_WINDOW_MANAGER"))
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clientWindow.frameMargins().isNull(); }));
    const QRect screen = clientWindow.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        reactToWindowChangesNow();
        return screen.contains(clientWindow.frameGeometry());
    })) << "the window's frame stands at "
        << clientWindow.frameGeometry().x() << ", " << clientWindow.frameGeometry().y() << " size "
        << clientWindow.frameGeometry().width() << " x " << clientWindow.frameGeometry().height() << " on a screen of "
        << screen.width() << " x " << screen.height();
    EXPECT_GE(clientWindow.height(), clientWindow.minimumHeight());
}

// The window asks for the room a stored layout needs at login (240 pixels of
// map beside the side action bars, 176 per sidebar), at least the start
// screen's 800, and never more than its screen holds: a window manager grants
// the minimum and would push the right sidebars off the screen. Run once on
// the tests' own screen without a window manager and once at 1024 x 768
// under one.
TEST(ClientApplication, TheMinimumWidthIsTheSidebarsRoomUpToTheScreen)
{
    QQuickWindow& clientWindow = window();
    ASSERT_NE(clientWindow.screen(), nullptr);
    const QRect screen = clientWindow.screen()->availableGeometry();
    const QRect before = clientWindow.geometry();
    const auto show = [&](std::size_t sidebars, int sideActionBars) {
        QMetaObject::invokeMethod(&application(), "onNumberOfSidebarsChanged", Q_ARG(size_t, sidebars));
        QMetaObject::invokeMethod(&application(), "onLeftAndRightStatusActionBarWidthChanged",
                                  Q_ARG(int, sideActionBars));
    };
    // Under a window manager (the test's environment names it), what follows
    // waits for it to have framed the window: its frame counts against the
    // screen.
    const bool windowManager = qEnvironmentVariableIsSet("ORVAN_TEST_WINDOW_MANAGER");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientWindow.isExposed(); }));
    if (windowManager)
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clientWindow.frameMargins().isNull(); }));
    reactToWindowChangesNow();
    const QMargins frame = clientWindow.frameMargins();
    const int room = screen.width() - frame.left() - frame.right();

    constexpr int sixSideActionBars = 2 * (3 * 34 + 2 * 2);
    const struct
    {
        const char* why;
        std::size_t sidebars;
        int sideActionBars;
        int minimumWidth;
    } cases[] = {
        {"one sidebar: the start screen's width", 1, 0, 800},
        {"a 2 + 2 layout", 4, 0, 944},
        {"a 2 + 2 layout and two side action bars", 4, 68, 1012},
        {"a 2 + 2 layout and all six side action bars", 4, sixSideActionBars, std::min(1156, room)},
        {"more sidebars than any screen of the tests holds", 12, sixSideActionBars, room},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        show(c.sidebars, c.sideActionBars);
        EXPECT_EQ(clientWindow.minimumWidth(), c.minimumWidth);
    }

    // At its smallest the window, frame and all, fits the screen; a minimum
    // past the screen would keep it (and a window manager make it) wider.
    clientWindow.setGeometry(QRect(screen.x() + frame.left(), before.y(), room, before.height()));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return clientWindow.width() == room && clientWindow.frameGeometry().left() >= screen.left() &&
               clientWindow.frameGeometry().right() <= screen.right();
    })) << "the window stands at "
        << clientWindow.frameGeometry().left() << " to " << clientWindow.frameGeometry().right() << " on a screen from "
        << screen.left() << " to " << screen.right();

    show(1, 0);
    if (windowManager)
        clientWindow.setGeometry(before);
    else
        EXPECT_TRUE(setGeometryAndWait(before));
}

TEST(ClientApplication, ScreenshotOfTheWindowShowsItsColour)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientWindow.isExposed(); }));
    // What the X server shows of the window, not what the scene graph would
    // render: the colour must have reached the screen. The early errors'
    // dialogs sit in the middle; the top edge's middle is free.
    QImage shot;
    const bool shown = QTest::qWaitFor([&] {
        shot = clientWindow.screen()->grabWindow(clientWindow.winId()).toImage();
        return !shot.isNull() && shot.pixelColor(shot.width() / 2, 5) == windowColor;
    });
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shown) << "top middle pixel " << shot.pixelColor(shot.width() / 2, 5).name().toStdString();
    EXPECT_EQ(shot.pixelColor(2, 2), windowColor);
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), windowColor);
}

TEST(ClientApplication, WithNoOpenGLTheAutomaticRendererIsTheSoftwareSceneGraph)
{
    EXPECT_EQ(application().clientOptions()->getRenderer(), orvan::config::EQtRenderer::Automatic);
    EXPECT_EQ(orvan::config::supportedRendererMask(), 0u);
    EXPECT_EQ(orvan::config::activeRenderer(), orvan::config::EQtRenderer::Software);
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    // The QML module's constant agrees.
    EXPECT_TRUE(window().property("softwareRenderer").toBool());
}

// Qt takes the software OpenGL attribute into account only while the
// application object is built: the options file is read before that.
TEST(ClientApplication, TheOpenGLEmulatorIsAskedForBeforeTheApplicationExists)
{
    using orvan::config::EQtRenderer;
    const struct
    {
        EQtRenderer option;
        QByteArray report;
    } cases[] = {
        {EQtRenderer::OpenGLEmulator, "software-opengl 1 renderer 2"},
        {EQtRenderer::Software, "software-opengl 0 renderer 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        QTemporaryDir base;
        QTemporaryDir markers;
        {
            orvan::config::TClientOptions options(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
                QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
            options.setRenderer(c.option);
            ASSERT_TRUE(options.saveToJsonFile());
        }
        QProcess start;
        start.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(orvan::client::test::startOnlyArgument), base.path(), markers.path()});
        ASSERT_TRUE(start.waitForFinished(60000)) << start.errorString().toStdString();
        const QByteArray errors = start.readAllStandardError();
        EXPECT_EQ(start.exitCode(), 0) << errors.toStdString();
        // The report comes last, after the log's (coloured) lines.
        const QByteArray output = start.readAllStandardOutput();
        EXPECT_EQ(output.mid(output.lastIndexOf("software-opengl")).trimmed(), c.report) << output.toStdString();
        QFile log(QDir(base.path()).filePath(QStringLiteral("log/client.log")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_FALSE((log.readAll() + errors).contains("must be set before")) << "an attribute came too late";
    }
}

// The constructor already saves the options and may report a failure; the
// catalogue must be in place by then, not only once run() starts.
TEST(ClientApplication, TextsAreTranslatedBeforeRunStarts)
{
    QTemporaryDir base;
    QTemporaryDir markers;
    QProcess start;
    start.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(orvan::client::test::startOnlyArgument), base.path(), markers.path()});
    ASSERT_TRUE(start.waitForFinished(60000)) << start.errorString().toStdString();
    EXPECT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
    const QByteArray output = start.readAllStandardOutput();
    EXPECT_TRUE(output.contains("translated before run: Error\n")) << output.toStdString();
}

TEST(ClientApplication, SetsTheQtEnvironmentFromConfigurationAndFolders)
{
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), QByteArray("basic"));
    // The embedded configuration asks for 4096 x 4096 atlases.
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), QByteArray("4096"));
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), QByteArray("4096"));
    EXPECT_EQ(qgetenv("QML_XHR_ALLOW_FILE_READ"), QByteArray("1"));
    EXPECT_EQ(QString::fromLocal8Bit(qgetenv("QT_OPENGL_BUGLIST")),
              QDir(baseDirectory()).filePath(QStringLiteral("conf/gpublacklist.json")));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Orvan"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Quenmar GmbH"));
    EXPECT_FALSE(application().isPackageUpToDate());
}

TEST(ClientApplication, LogsToClientLogInTheBaseFolderAndKeepsMessagesForCrashReports)
{
    EXPECT_TRUE(::shared::isQtMessageHandlerInstalled());
    qWarning("a message the crash report keeps");
    EXPECT_TRUE(logFileText().contains("a message the crash report keeps"));
    const QString kept = ::shared::TCrashHandler::instance().annotation(::shared::TCrashHandler::logMessagesKey);
    EXPECT_TRUE(kept.contains(QStringLiteral("a message the crash report keeps")));
}

TEST(ClientApplication, LoadsTheEnglishTextsFromBesideTheExecutable)
{
    EXPECT_FALSE(logFileText().contains("Loading of translations failed!"));
    // Texts by id, straight and through the tables that keep their ids.
    EXPECT_EQ(qtTrId("chat_channel_name_local_chat"), QStringLiteral("Local Chat"));
    EXPECT_EQ(orvan::config::rendererDisplayName(orvan::config::EQtRenderer::Software), QStringLiteral("Software"));
    EXPECT_EQ(orvan::config::rendererDisplayName(static_cast<orvan::config::EQtRenderer>(9)),
              QStringLiteral("Unknown"));
}

TEST(ClientApplication, FirstStartSavesTheOptionsOnce)
{
    EXPECT_TRUE(application().isFirstStart());
    QFile file(QDir(baseDirectory()).filePath(QStringLiteral("conf/clientoptions.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject hotkeyOptions =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("hotkeyOptions")).toObject();
    EXPECT_EQ(hotkeyOptions.value(QStringLiteral("hotkeySets")).toObject().keys(),
              (QStringList{QStringLiteral("Druid"), QStringLiteral("Knight"), QStringLiteral("Paladin"),
                           QStringLiteral("Sorcerer")}));
    EXPECT_EQ(hotkeyOptions.value(QStringLiteral("currentHotkeySetName")), QJsonValue(QStringLiteral("Knight")));
    if (orvan::client::test::optionsFileWritesDuringStartUp() < 0)
        GTEST_SKIP() << "file writes cannot be watched here";
    EXPECT_EQ(orvan::client::test::optionsFileWritesDuringStartUp(), 1);
}

TEST(ClientApplication, InstallsTheCrashHandlerWithItsAnnotations)
{
    auto& crashHandler = ::shared::TCrashHandler::instance();
    EXPECT_TRUE(crashHandler.isInstalled());
    EXPECT_FALSE(crashHandler.isStartingUp());
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("ProductName")), QStringLiteral("Orvan Client"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("EngineID")), QStringLiteral("3"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("HardwareID")).size(), 40);
    // The login service has no address in the embedded configuration.
    EXPECT_TRUE(crashHandler.annotation(QStringLiteral("LoginHost")).isEmpty());
    EXPECT_TRUE(crashHandler.annotations().count(QStringLiteral("LoginHost")) == 1);
    EXPECT_TRUE(QDir(QDir(baseDirectory()).filePath(QStringLiteral("crashdump"))).exists());
}

TEST(ClientApplication, RegistersTheGraphicsResourcesAndTheInstanceMarker)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/graphics/icons/orvan.png")));
    EXPECT_FALSE(QImage(QStringLiteral(":/graphics/clientwindow/background.png")).isNull());

    EXPECT_TRUE(application().hasCreatedInstanceMarker());
    const QString name = QString::fromLatin1(orvan::client::instanceMarkerName);
    EXPECT_TRUE(orvan::client::TInstanceMarker::isPresent(name, orvan::client::test::instanceMarkerFolder()));
    orvan::client::TInstanceMarker second(name, orvan::client::test::instanceMarkerFolder());
    second.acquire();
    EXPECT_FALSE(second.isCreatedByThisProcess());
}

TEST(ClientApplication, ErrorsReportedBeforeTheWindowShowAsDialogsInArrivalOrder)
{
    using orvan::gamewindow::TMessageDialogController;
    EXPECT_TRUE(application().queuedErrorMessages().isEmpty());
    auto dialogs = [] { return application().findChildren<TMessageDialogController*>(); };
    const QList<TMessageDialogController*> shown = dialogs();
    ASSERT_EQ(shown.size(), 2);
    QStringList messages;
    for (TMessageDialogController* pDialog : shown) {
        ASSERT_NE(pDialog->dialogItem(), nullptr);
        messages << pDialog->dialogItem()->property("message").toString();
        EXPECT_EQ(pDialog->dialogItem()->property("caption").toString(), qtTrId("error"));
    }
    QStringList expected;
    for (const char* text : orvan::client::test::earlyErrorTexts)
        expected << QString::fromLatin1(text);
    EXPECT_EQ(messages, expected);
    // Each was logged when it arrived and again when it was shown.
    EXPECT_EQ(logFileText().count("first early error"), 2);

    // Return presses the one button of the top (latest) dialog, which goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.last()->dialogItem()->hasActiveFocus(); }));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs().size() == 1; }));
    EXPECT_EQ(dialogs().first()->dialogItem()->property("message").toString(), expected.first());

    // A later error shows at once; Escape closes it as Return does, and a
    // click the one left.
    application().showErrorAsPopupAndCriticalLog(QStringLiteral("a later error"));
    EXPECT_TRUE(application().queuedErrorMessages().isEmpty());
    ASSERT_EQ(dialogs().size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs().last()->dialogItem()->hasActiveFocus(); }));
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs().size() == 1; }));
    EXPECT_EQ(dialogs().first()->dialogItem()->property("message").toString(), expected.first());
    for (TMessageDialogController* pDialog : dialogs()) {
        QMetaObject::invokeMethod(pDialog, "onDialogButtonClicked", Q_ARG(QVariant, QVariant(2)), Q_ARG(bool, false));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs().isEmpty(); }));
    EXPECT_EQ(logFileText().count("a later error"), 1);
}

TEST(ClientApplication, AFailedOptionsSaveShowsAsAMessageDialog)
{
    using orvan::gamewindow::TMessageDialogController;
    auto dialogs = [] { return application().findChildren<TMessageDialogController*>(); };
    ASSERT_TRUE(dialogs().isEmpty());
    // A folder where the file belongs makes the write fail, also for root.
    const QString path = QDir(baseDirectory()).filePath(QStringLiteral("conf/clientoptions.json"));
    const QString keptPath = path + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(path, keptPath));
    ASSERT_TRUE(QDir().mkpath(path));

    EXPECT_FALSE(application().clientOptions()->saveToJsonFile());
    ASSERT_EQ(dialogs().size(), 1);
    TMessageDialogController* pDialog = dialogs().first();
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_EQ(pDialog->dialogItem()->property("caption").toString(), qtTrId("error"));
    EXPECT_FALSE(pDialog->dialogItem()->property("message").toString().isEmpty());

    QMetaObject::invokeMethod(pDialog, "onDialogButtonClicked", Q_ARG(QVariant, QVariant(2)), Q_ARG(bool, false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs().isEmpty(); }));
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_TRUE(QFile::rename(keptPath, path));
    EXPECT_TRUE(application().clientOptions()->saveToJsonFile());
}

TEST(ClientApplication, StoredGeometryWithoutAreaIsNotApplied)
{
    ASSERT_TRUE(setGeometryAndWait(QRect(40, 50, 820, 640)));
    for (const QRect& empty : {QRect(300, 300, 0, 500), QRect(300, 300, 700, 0), QRect(300, 300, -5, 400), QRect()}) {
        storeWindowOptions(empty);
        allowTimeForTheReaction();
        EXPECT_EQ(window().geometry(), QRect(40, 50, 820, 640));
    }
}

TEST(ClientApplication, StoredGeometryOutsideTheDesktopMovesTo20And20)
{
    storeWindowOptions(QRect(5000, 4000, 810, 620));
    EXPECT_TRUE(QTest::qWaitFor([] { return window().geometry() == QRect(20, 20, 810, 620); }))
        << window().geometry().x() << "," << window().geometry().y();
    // What the window then shows is what is stored (after the save delay,
    // which a loaded machine may stretch).
    EXPECT_TRUE(QTest::qWaitFor([] { return storedGeometry() == QRect(20, 20, 810, 620); })) << storedGeometry().x();

    storeWindowOptions(QRect(100, 90, 830, 650));
    EXPECT_TRUE(QTest::qWaitFor([] { return window().geometry() == QRect(100, 90, 830, 650); }));
}

TEST(ClientApplication, MovingTheWindowStoresItsGeometryAndScreen)
{
    ASSERT_TRUE(setGeometryAndWait(QRect(60, 70, 840, 660)));
    const orvan::config::TClientWindowOptions stored = application().clientOptions()->getClientWindowOptions();
    EXPECT_EQ(stored.geometry, QRect(60, 70, 840, 660));
    EXPECT_EQ(stored.screenName, window().screen()->name());
    EXPECT_FALSE(stored.isMaximized);
}

TEST(ClientApplication, MinimisedAndFullScreenStatesNeverOverwriteTheStoredGeometry)
{
    ASSERT_TRUE(setGeometryAndWait(QRect(60, 70, 840, 660)));
    for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowFullScreen}) {
        window().setWindowState(state);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().windowState() == state; })) << state;
        window().setGeometry(QRect(200, 210, 900, 700));
        // Both the reaction's own timer and a reaction run right now find the
        // state and store nothing.
        allowTimeForTheReaction();
        reactToWindowChangesNow();
        EXPECT_EQ(window().windowState(), state);
        EXPECT_EQ(storedGeometry(), QRect(60, 70, 840, 660)) << state;
        EXPECT_FALSE(application().clientOptions()->getClientWindowOptions().isBorderless);
        window().setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(setGeometryAndWait(QRect(60, 70, 840, 660)));
    }
}

TEST(ClientApplication, MaximisingStoresTheFlagAndKeepsTheNormalGeometry)
{
    ASSERT_TRUE(setGeometryAndWait(QRect(60, 70, 840, 660)));
    window().setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([] { return application().clientOptions()->getClientWindowOptions().isMaximized; }));
    EXPECT_EQ(storedGeometry(), QRect(60, 70, 840, 660));
    window().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(QTest::qWaitFor([] { return !application().clientOptions()->getClientWindowOptions().isMaximized; }));
}

// The client object finds the generated set in the parent of the test's
// folder, where the shipped client looks for its assets.
TEST(ClientApplication, StartsTheClientObjectOnTheGeneratedAssets)
{
    auto* pClient = qobject_cast<orvan::client::TGameClient*>(application().gameClient());
    ASSERT_NE(pClient, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pClient->getAssetManager()->state() == orvan::assets::TAssetManager::COMPLETE; }, 30000));
    EXPECT_TRUE(pClient->pendingErrorMessage().isEmpty());
    EXPECT_EQ(application().placeholder()->property("windowTitle").toString(),
              qtTrId("startscreen_client_title_regular"));

    QSignalSpy mainWindowInitialized(pClient, &orvan::client::TGameClientBase::mainWindowInitialized);
    pClient->setMainWindow(&window());
    EXPECT_EQ(mainWindowInitialized.count(), 1);
    EXPECT_EQ(pClient->getMainWindow(), &window());
    EXPECT_NE(pClient->getSpriteTextureProvider(), nullptr);
}

// Last: ends the event loop and with it the window and the engine.
TEST(ClientApplication, ClosingTheWindowStoresItsGeometryThenQuits)
{
    QQuickWindow& clientWindow = window();
    QPointer<QQuickWindow> pWindow(&clientWindow);
    QSignalSpy prevented(application().preventCloseEventFilter(),
                         &orvan::client::TPreventCloseEventFilter::preventedClose);
    const QRect last(70, 80, 850, 670);
    orvan::client::test::expectStoredGeometryAfterShutdown(last);

    // A watchdog, so a close path that never quits fails instead of hanging.
    bool watchdogFired = false;
    QTimer::singleShot(10000, &application(), [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });
    // Moved and closed in one go: only the close path can store this place.
    QTimer::singleShot(0, &clientWindow, [&clientWindow, last] {
        clientWindow.setGeometry(last);
        clientWindow.close();
    });
    const int exitCode = QApplication::exec();

    EXPECT_FALSE(watchdogFired);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(prevented.count(), 1);
    EXPECT_FALSE(application().preventCloseEventFilter()->isArmed());
    EXPECT_EQ(storedGeometry(), last);
    EXPECT_FALSE(::shared::isQtMessageHandlerInstalled());
    // The window and the engine went when the event loop ended.
    EXPECT_TRUE(pWindow.isNull());
    EXPECT_EQ(application().qmlEngine(), nullptr);
}

} // namespace
