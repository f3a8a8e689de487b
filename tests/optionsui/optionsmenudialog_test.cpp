// The options dialog on its real pages: opened by game action 81, every
// category's page, apply, cancel, resets, notices and the backups' dialogs.
#include "dialogtestfixture.h"

#include "common/testtranslator.h"

#include "config/clientoptions.h"
#include "config/optionpages.h"
#include "configbackup/configbackup.h"
#include "game/playerdata.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "spells/spellinfostorage.h"
#include "support/fakegamesession.h"
#include "support/framewaits.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::EClientOption;
using TCategory = TOptionsMenuDialogController::EDialogCategories;

// Records what the dialog asks of the minimap's disk side, and whether the
// restored tiles were already there when it waited for the pending saves.
class TMinimapDiskIOProbe : public orvan::minimap::TMinimapDiskIO
{
public:
    using TMinimapDiskIO::TMinimapDiskIO;
    // The empty body leaves no entry in calls, so tiles that are asked for while the minimap is
    // read again cannot disturb a test that compares the whole list of calls.
    void loadTileFromFileSystemIfItExists(orvan::minimap::TMinimapTileID) override {}
    // Only the request is noted and the tile is dropped. The probe writes no files, so files a
    // test counts in the minimap folder come from the import and not from here.
    void saveTileToFileSystemIfPossible(std::shared_ptr<orvan::minimap::TMinimapTile>) override
    {
        calls << QStringLiteral("save");
    }
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { calls << QStringLiteral("markers"); }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent>) override
    {
        calls << QStringLiteral("save markers");
    }
    // The text written down depends on the folder at the moment of the call. A missing or empty
    // minimap folder gives "wait", one with entries gives "wait after restore". A test that
    // expects plain "wait" thus proves that the pending saves were finished before the archive was
    // unpacked, which a bare call count could not show.
    void waitForPendingJobs() override
    {
        calls << (QDir(m_pFileSystemHelper->getMinimapFolder()).isEmpty() ? QStringLiteral("wait")
                                                                          : QStringLiteral("wait after restore"));
    }

    // Holds the entries in the order of the calls, without clearing in between. Comparing the
    // whole list checks the order and also that no other recorded call, such as "save", slipped
    // in.
    QStringList calls;
};

// Catches the folders the desktop is asked to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Keeps one entry per request, so its size tells whether a click opened the folder once or
    // several times.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls its handler by the method's name through the meta object. It
    // therefore has to be a slot of a class with Q_OBJECT, and renaming it means changing the name
    // given to setUrlHandler too.
    void open(const QUrl& url) { urls << url; }
};

// Gives each test a controller with real options and a real file system helper over a temporary
// folder of its own. The minimap's disk side is a probe, and published game actions are collected
// by type. Tests drive the dialog either through the controller or by clicks on its items, then
// compare the page objects, the stored options and the file on disk, which are three separate
// places a value can be in.
class OptionsMenuDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the engine, the root item and the event filter manager
        // handed to the dialog below are inherited from it.
        TDialogTest::SetUp();
        // Everything the helper resolves lies under the temporary folder, so options, minimap and
        // screenshots of one test are neither seen by the next nor mixed with the user's own
        // files.
        m_pHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pOptions = std::make_shared<orvan::config::TClientOptions>(m_pHelper);
        TOptionsMenuDialogController::TServices services;
        services.pClientOptions = m_pOptions;
        services.pFileSystemHelper = m_pHelper;
        services.pEventFilterManager = m_pEventFilterManager;
        services.soundEngineFlag = [] { return true; };
        // The probe is handed over as the disk interface but kept here under its own type, because
        // the tests read its calls list, which the interface does not have.
        m_pMinimapDiskIO = std::make_shared<TMinimapDiskIOProbe>(m_pHelper);
        services.pMinimapDiskIO = m_pMinimapDiskIO;
        services.pMinimapTileStorage = m_pTileStorage;
        // A plain pointer is passed, so the storage must outlive the dialog. It does: the dialog
        // is reset in TearDown, while the storage is a member that goes with the fixture.
        services.pSpellInfoStorage = &m_Spells;
        m_pDialog = std::make_unique<TOptionsMenuDialogController>(std::move(services), m_pEngine.get(), root());
        // Only the type of an action is kept, in the order of publishing. That is enough to
        // compare whole sequences, and it shows unexpected extra actions as well as missing ones.
        QObject::connect(
            m_pDialog.get(), &TOptionsMenuDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction->type()); });
    }
    void TearDown() override
    {
        // The dialog was built with the inherited engine and root item, so it has to be gone
        // before the base takes its own things down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    // Sends the opening action through the same entry point as other game actions. It may be
    // called while the dialog is already shown, in which case the request still picks the
    // category; tests rely on this when they go through several requests in a row.
    void open(qint32 request)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(request));
    }
    QQuickItem* pageItem() const
    {
        // The page is what the loader currently holds. The result is null when the loader is not
        // found or has loaded nothing yet, so callers that have just changed the category wait for
        // it, and a pointer taken earlier should be fetched again after the change.
        auto* pLoader = findItem(m_pDialog->dialogItem(), QStringLiteral("pageLoader"));
        return pLoader ? qvariant_cast<QQuickItem*>(pLoader->property("item")) : nullptr;
    }
    QJsonObject storedOptions() const
    {
        // Reads the file and not the options in memory, so it shows what was really saved. A
        // missing or unreadable file, or one that is no JSON, ends as an empty object, which makes
        // isEmpty() a test for "nothing saved".
        QFile file(m_Base.filePath(QStringLiteral("conf/clientoptions.json")));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Declared first among the members and so destroyed last: the folder is removed only after the
    // helper, the options and the other objects that work in it.
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pHelper;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<TMinimapDiskIOProbe> m_pMinimapDiskIO;
    // Shared with the dialog and kept here so that a test can spy on its signals. Being
    // initialised with the fixture, it exists before SetUp hands it over.
    std::shared_ptr<orvan::minimap::TMinimapTileStorage> m_pTileStorage =
        std::make_shared<orvan::minimap::TMinimapTileStorage>();
    game::TSpellInfoStorage m_Spells;
    std::unique_ptr<TOptionsMenuDialogController> m_pDialog;
    // Grows over the whole test. A test that looks at several steps one by one has to clear it in
    // between, or compare the full sequence at the end.
    std::vector<qint32> m_Published;
};

// The request alone does not settle the category. Request 0 leads to Basic or Controls and request
// 1 to the default or the custom hotkeys, depending on the advanced option, while 2 and 7 both
// lead to the button bar.
TEST_F(OptionsMenuDialog, PageRequestsChooseTheCategoryByTheAdvancedOption)
{
    struct TCase
    {
        bool m_Advanced;
        qint32 m_Request;
        TCategory m_Category;
        int m_HotkeyMode;
    };
    // The order of the rows matters, since the dialog stays open and keeps its hotkey mode. The
    // fourth row sets mode 2 and the two button bar rows expect 2 only because that category
    // leaves the mode alone. Placed after the third row they would have to expect 0.
    const TCase cases[] = {
        {false, 0, TCategory::Basic, 0},          {true, 0, TCategory::Controls, 0},
        {false, 1, TCategory::DefaultHotkeys, 0}, {true, 1, TCategory::CustomHotkeys, 2},
        {false, 2, TCategory::ButtonBar, 2},      {true, 7, TCategory::ButtonBar, 2},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Request);
        // Set before the request because the category is chosen from the option when the request
        // is handled. The third row also shows that switching it back to false counts for the next
        // request.
        m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, testCase.m_Advanced);
        open(testCase.m_Request);
        ASSERT_TRUE(m_pDialog->isShown());
        EXPECT_EQ(m_pDialog->dialogCategory(), testCase.m_Category);
        EXPECT_EQ(m_pDialog->hotkeysPage().hotkeyMode(), testCase.m_HotkeyMode);
        EXPECT_NE(pageItem(), nullptr);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// Every page loads without warnings, and its buttons, boxes and fields keep
// apart and stay within the page's width (the button bar page's "Show"
// beside "Hide" too).
TEST_F(OptionsMenuDialog, EveryCategoryLoadsItsPageWithoutWarningsOrOverlaps)
{
    m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, true);
    open(0);
    // Walks the numeric values between the two enumerators, so it relies on them being the first
    // and last and on no gaps. An unknown number would leave the previous page standing and check
    // that one a second time.
    for (int category = TCategory::Basic; category <= TCategory::UISounds; ++category) {
        SCOPED_TRACE(category);
        // Chosen by call and not by a click on the list, because Basic has no entry there while
        // the advanced options are shown.
        m_pDialog->selectCategory(category);
        ASSERT_TRUE(QTest::qWaitFor([this] { return pageItem() != nullptr; }));
        EXPECT_TRUE(noQmlWarnings());
        QQuickItem* pLoader = findItem(m_pDialog->dialogItem(), QStringLiteral("pageLoader"));
        // A freshly loaded page takes the loader's width only when it is laid out. Positions
        // measured earlier could report overlaps that are never seen on screen, hence this wait
        // and the two frames after it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageItem()->width() == pLoader->width(); }));
        waitForTwoFrames(m_pWindow.get());
        const std::vector<QQuickItem*> controls = shownControls(pageItem());
        EXPECT_EQ(overlappingPairs(controls).join(QStringLiteral(", ")).toStdString(), "");
        const QRectF page = sceneRect(pLoader);
        for (const QQuickItem* pControl : controls) {
            // Half a pixel is allowed on both sides for rounding in the layouts. With a page from
            // 200 to 600, a control starting at 199.6 passes and one starting at 199.4 fails. Only
            // left and right are checked, not the height.
            const QRectF shown = sceneRect(pControl);
            EXPECT_TRUE(shown.left() >= page.left() - 0.5 && shown.right() <= page.right() + 0.5)
                << pControl->property("label").toString().toStdString() << " leaves the page";
        }
    }
    // The category list of the advanced view holds every category but Basic.
    EXPECT_NE(findItem(m_pDialog->dialogItem(), QStringLiteral("category20")), nullptr);
}

TEST_F(OptionsMenuDialog, AClickOnAPageEditsItsCopyUntilOk)
{
    // The console page is listed among the advanced categories only, so without this there would
    // be no entry to click.
    m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, true);
    open(0);
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("category8")));
    ASSERT_EQ(m_pDialog->dialogCategory(), TCategory::Console);
    QQuickItem* pLevels = findItem(pageItem(), QStringLiteral("option_showLevels"));
    ASSERT_NE(pLevels, nullptr);
    EXPECT_TRUE(pLevels->property("checked").toBool());
    clickItem(pLevels);
    // This line and the next belong together. The click has reached the page's own copy, now
    // false, while the stored option is still true, so the edit is not written through. Only the
    // OK button below carries it over.
    EXPECT_FALSE(m_pDialog->consoleOptions()->property("showLevels").toBool());
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")));
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
}

TEST_F(OptionsMenuDialog, HotkeyRowsRebuiltWhileShownLeaveNoWarnings)
{
    open(1);
    auto* pRows = findItem(pageItem(), QStringLiteral("hotkeyRows"));
    ASSERT_NE(pRows, nullptr);
    // Makes sure there are rows at all, because rebuilding an empty list would pass without
    // testing anything.
    EXPECT_GT(pRows->property("count").toInt(), 0);
    orvan::config::THotkeysQMLOptionsPage& page = m_pDialog->hotkeysPage();
    // The chat mode, the filter and the category are changed directly one after the other, without
    // returning to the event loop, so the shown rows are replaced while older ones may still wait
    // for their deletion.
    page.setChatModeOn(!page.chatModeOn());
    page.setNameFilter(QStringLiteral("Ctrl"));
    m_pDialog->setDialogCategory(TCategory::ActionButtonsHotkeys);
    // Objects given to deleteLater go only when their deferred delete event is handled. Sending
    // those events now, and then handling what they caused, brings out a binding that still reads
    // a removed row before the warnings are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(OptionsMenuDialog, SelectingTheCurrentCategoryOrAnUnknownOneEmitsNothing)
{
    open(0);
    // Created after opening, so that a change of category made by the opening itself is not
    // counted.
    QSignalSpy changed(m_pDialog.get(), &TOptionsMenuDialogController::dialogCategoryChanged);
    m_pDialog->setDialogCategory(TCategory::Basic);
    // The number 99 is no category. It has to be ignored without a signal, just like the request
    // for Basic, which is already current.
    m_pDialog->selectCategory(99);
    EXPECT_EQ(changed.count(), 0);
    m_pDialog->setDialogCategory(TCategory::CustomHotkeys);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pDialog->hotkeysPage().hotkeyMode(), 2);
    // Each hotkey category puts the hotkeys page into its own mode; another
    // category leaves the mode as it was.
    const std::pair<TCategory, int> modes[] = {{TCategory::ActionButtonsHotkeys, 1},
                                               {TCategory::DefaultHotkeys, 0},
                                               {TCategory::Console, 0},
                                               {TCategory::CustomHotkeys, 2},
                                               {TCategory::Help, 2}};
    // The two categories without hotkeys are placed so that the expected mode can only be
    // inherited. Console follows the default hotkeys and keeps their 0, Help follows the custom
    // hotkeys and keeps their 2. A category that reset the mode to a fixed value would fail in one
    // of the two places.
    for (const auto& [category, mode] : modes) {
        m_pDialog->setDialogCategory(category);
        EXPECT_EQ(m_pDialog->hotkeysPage().hotkeyMode(), mode) << category;
    }
}

TEST_F(OptionsMenuDialog, AdvancedSwitchStoresAtOnceAndMovesTheCategory)
{
    open(2);
    QSignalSpy advanced(m_pDialog.get(), &TOptionsMenuDialogController::showAdvancedOptionsChanged);
    // The option is false already, so setting it again has to be silent. The spy still shows 0
    // afterwards.
    m_pDialog->setShowAdvancedOptions(false);
    EXPECT_EQ(advanced.count(), 0);
    m_pDialog->setShowAdvancedOptions(true);
    // Neither OK nor Apply has been used, so this switch, unlike the values on the pages, goes
    // straight to the stored options.
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::optionsShowAdvanced));
    // The dialog was opened on the button bar, which exists in both views. The switch moves to the
    // first category of the new view all the same: Controls here, and Basic when it is switched
    // off again below.
    EXPECT_EQ(m_pDialog->dialogCategory(), TCategory::Controls);
    // A second true changes nothing and must not signal. The count of 1 comes from the first call
    // alone; the switch back to false happens after the check.
    m_pDialog->setShowAdvancedOptions(true);
    EXPECT_EQ(advanced.count(), 1);
    m_pDialog->setShowAdvancedOptions(false);
    EXPECT_EQ(m_pDialog->dialogCategory(), TCategory::Basic);
}

// The hotkeys page's dialogs are the options dialog's: they close with it by
// the one rule, and a late answer (a preset's name) counts no more.
TEST_F(OptionsMenuDialog, ClosingTheOptionsClosesTheHotkeyPagesDialogsAndDropsTheirAnswers)
{
    auto& page = m_pDialog->hotkeysPage();
    // The four dialogs differ in type but are closed by one rule, so they are handled through
    // their common base. A further dialog of the hotkeys page can be covered by adding it here.
    const std::vector<TDialogControllerBase*> dialogs{&page.presetNameDialog(), &page.spellDialog(),
                                                      &page.objectDialog(), &page.textDialog()};
    for (TDialogControllerBase* pDialog : dialogs) {
        SCOPED_TRACE(pDialog->metaObject()->className());
        // Opened anew in each round, because the cancel at the end of the previous round closed
        // the options.
        open(0);
        // The dialog is shown here directly and not by way of the page, so its QML object is
        // created first.
        pDialog->createQmlObject();
        pDialog->show();
        ASSERT_TRUE(pDialog->isShown());
        m_pDialog->cancelButtonClicked();
        EXPECT_FALSE(pDialog->isShown());
        // Being hidden is not enough. The dialog must also have given up its claim to answer,
        // because an answer can still arrive after it was closed.
        EXPECT_FALSE(pDialog->answerCounts());
    }
    QSignalSpy entered(&page.presetNameDialog(), &TGenericEnterTextDialogController::textEntered);
    // The name dialog was closed in the first round. Its OK handler is called nevertheless, as a
    // late answer would do, and the signal that would create or rename a preset must not come.
    page.presetNameDialog().onOkClicked(QStringLiteral("Late"));
    EXPECT_EQ(entered.count(), 0);
}

TEST_F(OptionsMenuDialog, OkStoresAndSavesCancelDiscardsAndReopeningShowsTheStoredValues)
{
    open(0);
    auto* pConsole = m_pDialog->consoleOptions();
    // Writes to the page's object the way a control on the page does, so no page needs to be
    // loaded for this test.
    pConsole->setProperty("showLevels", false);
    m_pDialog->cancelButtonClicked();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));

    // The page object is the same one before and after closing, so it still held the cancelled
    // false until this opening loaded the stored value into it again.
    open(0);
    EXPECT_TRUE(pConsole->property("showLevels").toBool());
    pConsole->setProperty("showLevels", false);
    m_pDialog->okButtonClicked();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    // OK has to store and to save. The check above covers the options in memory, this one the file
    // on disk.
    EXPECT_FALSE(storedOptions().isEmpty());

    open(0);
    EXPECT_FALSE(pConsole->property("showLevels").toBool());
}

TEST_F(OptionsMenuDialog, ApplyWarnsAboutRotationAndRestartsForGraphicsChanges)
{
    // A change of vertical synchronisation and OK: the notice stays shown.
    const auto showRestartNotice = [this] {
        open(0);
        auto* pGraphics = m_pDialog->graphicsOptions();
        // Turns the stored value around instead of setting a fixed one. Each OK stores the new
        // value, so a fixed one would be no change the second time and no notice would appear.
        pGraphics->setProperty("vSync", !m_pOptions->getBoolOption(EClientOption::vSyncEnabled));
        m_pDialog->okButtonClicked();
        ASSERT_TRUE(m_pDialog->restartNotice().isShown());
    };
    open(0);
    auto* pControls = m_pDialog->controlsOptions();
    // The warning is about having no key left to rotate with, so all three flags are cleared.
    for (const char* flag : {"rotateWithAlt", "rotateWithCtrl", "rotateWithShift"})
        pControls->setProperty(flag, false);
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    m_pDialog->applyButtonClicked();
    EXPECT_TRUE(m_pDialog->rotationKeyWarning().isShown());
    // The warning informs but does not hold anything back: the edit on the console page was
    // applied in the same step.
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    // Neither the rotation keys nor the console levels need a restart, so the second notice must
    // stay away.
    EXPECT_FALSE(m_pDialog->restartNotice().isShown());

    // Only vertical synchronisation: a restart notice, no renderer mark.
    const bool vSync = m_pOptions->getBoolOption(EClientOption::vSyncEnabled);
    m_pDialog->graphicsOptions()->setProperty("vSync", !vSync);
    m_pDialog->okButtonClicked();
    EXPECT_FALSE(m_pDialog->isShown());
    // The notice outlives the options dialog, which OK has just closed. It therefore must not be
    // among the dialogs that are closed together with the options.
    EXPECT_TRUE(m_pDialog->restartNotice().isShown());
    EXPECT_FALSE(m_pOptions->isRendererChangeConfirmationRequired());
    // Neither key restarts: Escape and Return both answer "ok" and close
    // the notice; only a click on "restart" asks for the launcher.
    for (const bool escape : {true, false}) {
        showRestartNotice();
        if (escape)
            m_pDialog->restartNotice().onDialogEscapeKeyPressed();
        else
            m_pDialog->restartNotice().onDialogReturnKeyPressed();
        // Pressing Return on a dialog often triggers its main button. Here it must not restart the
        // client, so the list of published actions stays empty for both keys.
        EXPECT_TRUE(m_Published.empty()) << (escape ? "Escape" : "Return");
        EXPECT_FALSE(m_pDialog->restartNotice().isShown()) << (escape ? "Escape" : "Return");
    }
    showRestartNotice();
    m_pDialog->restartNotice().onDialogButtonClicked(static_cast<int>(TMessageDialogButton::USER_DEFINED), false);
    // The whole list is compared, so this also proves that none of the notices closed before has
    // published anything.
    EXPECT_EQ(m_Published, std::vector<qint32>{310});

    // A renderer change marks it for confirmation.
    open(0);
    auto* pGraphics = m_pDialog->graphicsOptions();
    const QStringList renderers = pGraphics->property("rendererListModel").toStringList();
    // The last entry of the list is taken as the other renderer, which works as long as the
    // current one is not the last itself. With three entries the index is 2. Apply and not OK is
    // used, so the dialog stays open.
    pGraphics->setProperty("rendererIndex", static_cast<uint>(renderers.size() - 1));
    m_pDialog->applyButtonClicked();
    EXPECT_TRUE(m_pOptions->isRendererChangeConfirmationRequired());
}

// Each help entry publishes its own game action; the two that leave for the
// game window apply the pages and close the dialog first.
TEST_F(OptionsMenuDialog, HelpEntriesPublishTheirActions)
{
    struct TCase
    {
        // Called by name through the meta object, as QML does it. The method must stay invokable
        // under this name, otherwise invokeMethod returns false and the test stops there.
        const char* slot;
        qint32 type;
        bool appliesAndCloses;
    };
    const TCase cases[] = {
        {"activateLensehelp", 190, true}, {"openHelpChannel", 43, true},  {"openManuelUrl", 177, false},
        {"openFaqUrl", 178, false},       {"showCompendium", 222, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.slot);
        // Set back in each round, because the rows that apply the pages leave the option false and
        // the next row would start from the wrong value.
        m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
        open(0);
        // An edit that is not applied yet serves as a marker. If the stored option turns false
        // after the call, the pages were applied; if it is still true, they were not. For
        // "openHelpChannel" it ends false with the dialog closed, for "openFaqUrl" true with the
        // dialog open.
        m_pDialog->consoleOptions()->setProperty("showLevels", false);
        m_Published.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pDialog.get(), c.slot));
        EXPECT_EQ(m_Published, std::vector<qint32>{c.type});
        EXPECT_EQ(m_pDialog->isShown(), !c.appliesAndCloses);
        EXPECT_EQ(m_pOptions->getBoolOption(EClientOption::consoleShowLevels), !c.appliesAndCloses);
        // Closes the dialog for the rows that leave it open and drops their marker edit, so each
        // row begins with a closed dialog.
        m_pDialog->cancelButtonClicked();
    }
}

TEST_F(OptionsMenuDialog, RuleViolationEntryShowsItsText)
{
    open(0);
    m_pDialog->showRuleViolationsText();
    TMessageDialogController& text = m_pDialog->ruleViolationText();
    ASSERT_TRUE(text.isShown());
    EXPECT_EQ(text.dialogItem()->property("caption").toString(), qtTrId("howtoruleviolationreport_caption"));
    EXPECT_EQ(text.dialogItem()->property("message").toString(), qtTrId("howtoruleviolationreport_text"));
    EXPECT_EQ(text.buttons().size(), 1u);
    // The text is shown inside the client, so unlike the other help entries checked above this one
    // publishes no game action.
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(OptionsMenuDialog, TheAboutEntryShowsTheAboutDialogOverTheOptions)
{
    open(0);
    m_pDialog->selectCategory(TCategory::Help);
    QQuickItem* pAbout = nullptr;
    // Looks the entry up anew on each try and keeps the pointer of the successful one, because the
    // help page is loaded after the category has changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pAbout = findItem(pageItem(), QStringLiteral("help_about"))); }));
    // The licences button belongs to the about dialog. Its absence before the click makes its
    // later appearance proof that the click opened that dialog.
    EXPECT_EQ(findItem(root(), QStringLiteral("licencesButton")), nullptr);
    clickItem(pAbout);
    QQuickItem* pLicences = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pLicences = findItem(root(), QStringLiteral("licencesButton"));
        return pLicences && pLicences->isVisible();
    }));
    EXPECT_TRUE(m_pDialog->isShown()) << "the options stay open beneath";
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(OptionsMenuDialog, InspectionChangePublishesItsActionOnApply)
{
    open(0);
    m_pDialog->gameplayOptions()->setProperty("allowAllToInspectPlayer", true);
    m_pDialog->applyButtonClicked();
    m_pDialog->gameplayOptions()->setProperty("allowAllToInspectPlayer", false);
    m_pDialog->applyButtonClicked();
    // Applied a third time without a change. The list below holds 18 for switching on and 19 for
    // switching off and nothing more, so the action depends on a difference and not on the apply
    // as such.
    m_pDialog->applyButtonClicked();
    EXPECT_EQ(m_Published, (std::vector<qint32>{18, 19}));
}

TEST_F(OptionsMenuDialog, ResetAllLeavesHotkeysAndSoundPagesAlone)
{
    open(0);
    // A value that differs from the default of 100, so a reset that wrongly touched the sound page
    // would be noticed.
    m_pDialog->soundOptions()->setProperty("masterVolume", 7u);
    m_pDialog->consoleOptions()->setProperty("showLevels", false);
    // Turned around rather than set, so it differs from the loaded value whatever that was. The
    // result is kept for comparison, because the hotkeys page has to keep this edit.
    m_pDialog->hotkeysPage().setChatModeOn(!m_pDialog->hotkeysPage().chatModeOn());
    const bool chatMode = m_pDialog->hotkeysPage().chatModeOn();
    // Only asks. The pages are changed when the question is accepted, which the emitted signal
    // below does in place of a click on its OK button.
    m_pDialog->requestResetAllOptionsToDefault();
    EXPECT_TRUE(m_pDialog->resetAllConfirmation().isShown());
    emit m_pDialog->resetAllConfirmation().acceptClicked(false);
    EXPECT_TRUE(m_pDialog->consoleOptions()->property("showLevels").toBool());
    EXPECT_EQ(m_pDialog->soundOptions()->property("masterVolume").toUInt(), 7u);
    EXPECT_EQ(m_pDialog->hotkeysPage().chatModeOn(), chatMode);
    // Nothing is stored before apply.
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
}

// Resetting the current page, once confirmed, loads the defaults into that
// page's copy alone; Basic resets the values it gathers from other pages and
// no more; nothing is stored before apply.
TEST_F(OptionsMenuDialog, ResetOfThePageLoadsTheDefaultsOfThatPageOnly)
{
    // Without a translation qtTrId returns the bare id, which has no %1 to %3, and the names put
    // into the warning could not be seen. This text gives them a place, so the last check can find
    // all three in their order.
    const orvan::testsupport::TScopedTranslator translator(
        {{{"", "optionsmenu_reset_hotkeys_page_warning"}, QStringLiteral("Reset %1, %2 and %3?")}});
    // The values from here to the sound volume are chosen to differ from the defaults expected
    // after the reset, such as control scheme 1 against 2, loot scheme 2 against 0 and volume 30
    // against 100. They are stored before opening, as the pages take their values when the dialog
    // opens.
    m_pOptions->setControlScheme(1);
    m_pOptions->setLootScheme(2);
    for (const EClientOption option :
         {EClientOption::inspectPlayerAllowAllEnabled, EClientOption::autoChaseEnabled,
          EClientOption::playerHudShowArcs, EClientOption::actionBarShowLeft2, EClientOption::rotateWithAlt})
        m_pOptions->setBoolOption(option, true);
    // Also not the default, but outside what Basic gathers. It has to survive the reset of Basic,
    // as does the rotation with Alt set above.
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    m_pOptions->setAntialiasingMode(orvan::config::EAntialiasingMode::None);
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 30);
    open(0);
    ASSERT_EQ(m_pDialog->dialogCategory(), TCategory::Basic);

    const auto message = [this] {
        // Caption and text are joined by a bar, so one comparison covers both. As long as the
        // dialog has no item the result is an empty string, which matches none of the expected
        // texts.
        QQuickItem* pItem = m_pDialog->resetPageConfirmation().dialogItem();
        return pItem ? pItem->property("caption").toString() + QLatin1Char('|') + pItem->property("message").toString()
                     : QString();
    };
    m_pDialog->requestResetCurrentPageToDefault();
    ASSERT_TRUE(m_pDialog->resetPageConfirmation().isShown());
    const auto text = [](const char* id) { return qtTrId(id); };
    const QString caption = text("optionsmenu_reset_current_page_caption") + QLatin1Char('|');
    const QString confirmation = QStringLiteral("\n\n") + text("optionsmenu_reset_confirmation");
    EXPECT_EQ(message(), caption + text("optionsmenu_reset_current_page_warning") + confirmation);
    emit m_pDialog->resetPageConfirmation().acceptClicked(false);
    auto* pControls = m_pDialog->controlsOptions();
    EXPECT_EQ(pControls->property("controlSchemeIndex").toUInt(), 2u);
    EXPECT_EQ(pControls->property("lootSchemeIndex").toUInt(), 0u);
    EXPECT_FALSE(m_pDialog->gameplayOptions()->property("allowAllToInspectPlayer").toBool());
    // This property is the reverse of the stored option. Automatic chasing was stored as enabled,
    // the default is off, so after the reset it reads true.
    EXPECT_TRUE(m_pDialog->gameplayOptions()->property("autoChaseOff").toBool());
    EXPECT_FALSE(m_pDialog->hudOptions()->property("playerHudShowArcs").toBool());
    EXPECT_FALSE(m_pDialog->actionBarsOptions()->property("showLeftActionBar2").toBool());
    // The mode was stored as None, so index 2 here can only come from the reset.
    EXPECT_EQ(m_pDialog->graphicsOptions()->property("antialiasingModeIndex").toUInt(), 2u);
    EXPECT_EQ(m_pDialog->soundOptions()->property("masterVolume").toUInt(), 100u);
    // Values Basic does not gather keep the player's edits.
    EXPECT_TRUE(pControls->property("rotateWithAlt").toBool());
    EXPECT_FALSE(m_pDialog->consoleOptions()->property("showLevels").toBool());
    // The pages now show the defaults while the stored scheme is still 1. A reset changes the
    // copies and waits for OK or Apply like any other edit.
    EXPECT_EQ(m_pOptions->getControlScheme(), 1);

    // Another page resets itself alone.
    m_pDialog->setDialogCategory(TCategory::Controls);
    m_pDialog->requestResetCurrentPageToDefault();
    emit m_pDialog->resetPageConfirmation().acceptClicked(false);
    // The same value that outlived the reset of Basic is now reset by the page it belongs to,
    // while the console page still keeps its edit.
    EXPECT_FALSE(pControls->property("rotateWithAlt").toBool());
    EXPECT_FALSE(m_pDialog->consoleOptions()->property("showLevels").toBool());

    // A hotkey page's warning names the three hotkey pages.
    m_pDialog->setDialogCategory(TCategory::ActionButtonsHotkeys);
    m_pDialog->requestResetCurrentPageToDefault();
    // The general warning is replaced by the one with the three names, inserted in the order
    // custom, default, action buttons. The caption and the closing question stay the same as for
    // the other pages.
    EXPECT_EQ(message(), caption +
                             QStringLiteral("Reset %1, %2 and %3?")
                                 .arg(text("optionsmenu_individual_hotkeys"), text("optionsmenu_default_hotkeys"),
                                      text("optionsmenu_action_buttons_hotkeys")) +
                             confirmation);
}

namespace {

// A page's own values: every property it adds to QObject's.
QVariantMap pageValues(const QObject& page)
{
    QVariantMap values;
    // Taken from the object and not from a static type, so one function serves all page classes
    // with their full set of properties.
    const QMetaObject* pMeta = page.metaObject();
    // Starts behind the properties of QObject itself, which is the object name at index 0. That
    // name is no setting and would only add noise to the comparison.
    for (int index = QObject::staticMetaObject.propertyCount(); index < pMeta->propertyCount(); ++index) {
        const QMetaProperty property = pMeta->property(index);
        values.insert(QLatin1String(property.name()), property.read(&page));
    }
    return values;
}

// The player's edit: every writable switch turned, every writable number
// raised by one and the first enabled button disabled.
void editPage(QObject& page)
{
    const QMetaObject* pMeta = page.metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < pMeta->propertyCount(); ++index) {
        const QMetaProperty property = pMeta->property(index);
        // Properties without a setter are derived from others or only informative. They are left
        // out here but still compared by pageValues.
        if (!property.isWritable())
            continue;
        // Read just before it is written, since the setter of an earlier property may have changed
        // this one too. A switch goes from true to false and a number from 7 to 8; strings and
        // lists are left as they are.
        const QVariant value = property.read(&page);
        if (property.type() == QVariant::Bool)
            property.write(&page, !value.toBool());
        else if (property.type() == QVariant::Int || property.type() == QVariant::UInt)
            property.write(&page, value.toInt() + 1);
    }
    // The button bar page edits through its buttons.
    const QStringList enabled = page.property("enabledButtons").toStringList();
    // Pages without such a property give an invalid value, which becomes an empty list, so they
    // skip this step. The button is passed by its name, as the list holds names.
    if (!enabled.isEmpty())
        QMetaObject::invokeMethod(&page, "disableButton", Q_ARG(QString, enabled.first()));
}

} // namespace

// Each page's reset gives that page its defaults and leaves the other
// pages' edits as they are.
TEST_F(OptionsMenuDialog, EveryPagesResetLoadsItsOwnDefaults)
{
    // Pairs each page with the category that has to be current for its reset. Basic, the hotkey
    // pages and Help are not in the list: Basic only gathers values of other pages, and Help has
    // nothing to reset. The position in this list is also the index into the snapshots below.
    const std::vector<std::pair<TCategory, QObject*>> pages = {
        {TCategory::Controls, m_pDialog->controlsOptions()},
        {TCategory::Interface, m_pDialog->interfaceOptions()},
        {TCategory::HUD, m_pDialog->hudOptions()},
        {TCategory::Console, m_pDialog->consoleOptions()},
        {TCategory::GameWindow, m_pDialog->gameWindowOptions()},
        {TCategory::ActionBars, m_pDialog->actionBarsOptions()},
        {TCategory::Graphics, m_pDialog->graphicsOptions()},
        {TCategory::Effects, m_pDialog->effectsOptions()},
        {TCategory::Misc, m_pDialog->miscOptions()},
        {TCategory::Gameplay, m_pDialog->gameplayOptions()},
        {TCategory::Screenshots, m_pDialog->screenshotsOptions()},
        {TCategory::ButtonBar, m_pDialog->buttonBarOptions()},
        {TCategory::Sound, m_pDialog->soundOptions()},
        {TCategory::BattleSounds, m_pDialog->battleSoundsOptions()},
        {TCategory::UISounds, m_pDialog->uiSoundsOptions()},
    };
    open(0);
    m_pDialog->setShowAdvancedOptions(true);
    std::vector<QVariantMap> defaults;
    for (const auto& page : pages) {
        // Nothing but the advanced switch has been stored in the fresh options, so what the pages
        // show right after opening are their defaults. The snapshot has to be taken before the
        // edit in the next line.
        defaults.push_back(pageValues(*page.second));
        editPage(*page.second);
        // A page the edit could not change would pass the reset check without any reset. Stopping
        // here tells that the edit no longer fits that page.
        ASSERT_NE(pageValues(*page.second), defaults.back()) << int(page.first);
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "category " << int(pages[index].first));
        // Taken anew in every round, because the pages reset in earlier rounds are back at their
        // defaults. In the third round the first two are expected at their defaults, the third
        // moves to them, and the rest are still edited.
        std::vector<QVariantMap> before;
        for (const auto& page : pages)
            before.push_back(pageValues(*page.second));
        m_pDialog->setDialogCategory(pages[index].first);
        m_pDialog->requestResetCurrentPageToDefault();
        emit m_pDialog->resetPageConfirmation().acceptClicked(false);
        // Goes over all the pages, not only the current one, so a reset that spills over to
        // another page fails under that other page's number.
        for (std::size_t other = 0; other < pages.size(); ++other)
            EXPECT_EQ(pageValues(*pages[other].second), other == index ? defaults[other] : before[other])
                << int(pages[other].first);
    }
}

TEST_F(OptionsMenuDialog, ApplyClearsTheMarkedActionBarsAssignments)
{
    orvan::config::THotkeyOptions hotkeys;
    hotkeys.currentHotkeySetName = QStringLiteral("Mine");
    orvan::config::THotkeyActionBarMappings mappings;
    // Two bars get an assignment each so that the test can tell clearing one bar from clearing the
    // whole set. Bar 5 is the one the second left clear button stands for, and bar 1 must stay.
    mappings[1][0].chatText = QStringLiteral("bottom");
    mappings[5][0].chatText = QStringLiteral("left two");
    hotkeys.setActionBarMappings(QStringLiteral("Mine"), mappings);
    // Stored before opening and under the name that is also the current set, since the clearing
    // works on the assignments of that set.
    m_pOptions->setHotkeyOptions(hotkeys);
    open(0);
    QObject* pActionBars = m_pDialog->actionBarsOptions();
    // Only sets a mark on the page. The assignments are still there until Apply, so a cancelled
    // dialog would lose nothing.
    QMetaObject::invokeMethod(pActionBars, "onClearLeftActionBar2Clicked");
    EXPECT_TRUE(pActionBars->property("clearLeftActionBar2").toBool());
    m_pDialog->applyButtonClicked();
    const orvan::config::THotkeyActionBarMappings stored =
        m_pOptions->getHotkeyOptions().actionBarMappings(QStringLiteral("Mine"));
    // The bar's entry is gone altogether, not merely left with empty buttons.
    EXPECT_EQ(stored.count(5), 0u);
    EXPECT_EQ(stored.count(1), 1u);
    // The mark has to fall with the apply that used it. If it stayed, the next apply would clear
    // assignments made in the meantime.
    EXPECT_FALSE(pActionBars->property("clearLeftActionBar2").toBool());
}

// The menu, the footer, the help page and the action bars and effects pages
// show texts, not ids.
TEST_F(OptionsMenuDialog, TheMenuTheHelpAndTheActionBarsPagesShowTheirTexts)
{
    open(0);
    QQuickItem* pDialog = m_pDialog->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The list makes its rows once it is laid out.
    const auto categoryShows = [&](int category, const char* id) {
        // Waits for the row and returns an assertion result instead of a bool, so that a failure
        // names the missing category or the differing text at the calling line.
        QQuickItem* pEntry = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (pEntry = findItem(pDialog, QStringLiteral("category%1").arg(category))) != nullptr; }))
            return ::testing::AssertionFailure() << "no category " << category;
        return showsText(pEntry, QStringLiteral("categoryText"), "text", QString::fromLatin1(id));
    };
    // Without the advanced options: Basic, the hotkeys, the button bar and help.
    EXPECT_TRUE(categoryShows(TCategory::Basic, "optionsmenu_basic_options"));
    // In the basic view this entry has a shorter name of its own. The same category is checked
    // again with its full name after the switch to the advanced view.
    EXPECT_TRUE(categoryShows(TCategory::DefaultHotkeys, "optionsmenu_default_hotkeys_basic_name"));
    EXPECT_TRUE(categoryShows(TCategory::ButtonBar, "optionsmenu_button_bar"));
    EXPECT_TRUE(categoryShows(TCategory::Help, "optionsmenu_help"));
    EXPECT_EQ(findItem(pDialog, QStringLiteral("category18")), nullptr) << "the sound needs the advanced options";
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("advancedOptions"), "label",
                          QStringLiteral("optionsmenu_show_advanced_options")));
    EXPECT_TRUE(
        showsText(pDialog, QStringLiteral("resetPageTooltip"), "text", QStringLiteral("optionsmenu_reset_tooltip")));
    EXPECT_EQ(pDialog->property("caption").toString(), shownText(QStringLiteral("options")));
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("resetPage"), "label", QStringLiteral("reset")));
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("applyButton"), "label", QStringLiteral("apply")));
    EXPECT_EQ(pDialog->width(), 685);
    // The footer holds the advanced switch, the page's reset and OK, Apply
    // and Cancel only.
    for (const char* helpOnly : {"exportSettings", "importSettings", "exportMinimap", "resetAll"})
        EXPECT_EQ(findItem(pDialog, QString::fromLatin1(helpOnly)), nullptr) << helpOnly << " outside the help page";
    EXPECT_TRUE(findItem(pDialog, QStringLiteral("resetPage"))->isVisible());

    m_pDialog->selectCategory(TCategory::Help);
    // The about entry serves as the sign that the help page is loaded, since the lookups that
    // follow do not wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("help_about")) != nullptr; }));
    EXPECT_FALSE(findItem(pDialog, QStringLiteral("resetPage"))->isVisible()) << "help has nothing to reset";
    // The backups and the reset of every option are the help page's.
    const struct
    {
        const char* button;
        const char* id;
    } backupButtons[] = {{"exportSettings", "optionsmenu_export_all_options"},
                         {"exportMinimap", "optionsmenu_export_minimap"},
                         {"importSettings", "optionsmenu_import_all_options"},
                         {"resetAll", "optionsmenu_reset_all_options"}};
    for (const auto& button : backupButtons)
        EXPECT_TRUE(showsText(pageItem(), QString::fromLatin1(button.button), "label", QString::fromLatin1(button.id)));
    clickItem(findItem(pageItem(), QStringLiteral("resetAll")));
    EXPECT_TRUE(m_pDialog->resetAllConfirmation().isShown());
    // Closed without an answer, so no option is reset and no dialog lies over the page for the
    // rest of the test.
    m_pDialog->resetAllConfirmation().close();
    // The text comes from the translation, but the pattern in brackets does not. The order matters
    // too, because the archives should be offered first and all files second.
    const QStringList fileFilters{shownText(QStringLiteral("optionsmenu_file_selection_zip")) +
                                      QStringLiteral(" (*.zip)"),
                                  shownText(QStringLiteral("optionsmenu_file_selection_all")) + QStringLiteral(" (*)")};
    for (const char* fileDialog : {"exportSettingsDialog", "importDialog", "exportMinimapDialog"}) {
        // Searched as plain objects among the children, because a file dialog has no place in the
        // tree of visual items that findItem is used for.
        const QObject* pFileDialog = pageItem()->findChild<QObject*>(QString::fromLatin1(fileDialog));
        ASSERT_NE(pFileDialog, nullptr) << fileDialog;
        EXPECT_EQ(pFileDialog->property("nameFilters").toStringList(), fileFilters) << fileDialog;
    }
    const struct
    {
        const char* button;
        const char* id;
    } helpButtons[] = {{"help_lenshelp", "optionsmenu_client_help"},
                       {"help_helpChannel", "optionsmenu_tutor_help"},
                       {"help_manual", "optionsmenu_manual"},
                       {"help_faq", "optionsmenu_faq"},
                       {"help_ruleViolations", "optionsmenu_rule_violation"},
                       {"help_compendium", "news_dialog_caption"},
                       {"help_about", "optionsmenu_info"}};
    for (const auto& button : helpButtons)
        EXPECT_TRUE(showsText(pageItem(), QString::fromLatin1(button.button), "label", QString::fromLatin1(button.id)));
    // Outside a game only the rule violations, the manual, the FAQ and the
    // about dialog are offered.
    const auto shownHelp = [this] {
        // Collects names in the order of the list below, treating an absent button and an
        // invisible one alike. The comparison therefore covers both what is offered and what is
        // held back.
        QStringList shown;
        for (const char* button : {"help_lenshelp", "help_helpChannel", "help_compendium", "help_ruleViolations",
                                   "help_manual", "help_faq", "help_about"}) {
            const QQuickItem* pButton = findItem(pageItem(), QString::fromLatin1(button));
            if (pButton && pButton->isVisible())
                shown << QString::fromLatin1(button);
        }
        return shown;
    };
    const QStringList always{"help_ruleViolations", "help_manual", "help_faq", "help_about"};
    EXPECT_EQ(shownHelp(), always);

    // With them, the hotkeys entry takes its full name, and a line parts the
    // five groups, in their order.
    EXPECT_EQ(findItem(pDialog, QStringLiteral("groupSeparator"))->isVisible(), false);
    // From here on the list is rebuilt for the advanced view, so entries are looked up again and
    // pointers from before are not used.
    m_pDialog->setShowAdvancedOptions(true);
    const std::vector<std::vector<int>> groups{
        {TCategory::Controls, TCategory::DefaultHotkeys, TCategory::ActionButtonsHotkeys, TCategory::CustomHotkeys},
        {TCategory::Interface, TCategory::HUD, TCategory::Console, TCategory::GameWindow, TCategory::ActionBars,
         TCategory::ButtonBar},
        {TCategory::Graphics, TCategory::Effects},
        {TCategory::Sound, TCategory::BattleSounds, TCategory::UISounds},
        {TCategory::Misc, TCategory::Gameplay, TCategory::Screenshots, TCategory::Help}};
    // Below zero so that the first entry, which may lie at 0, still counts as further down than
    // the one before.
    qreal lastY = -1;
    for (const auto& group : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            SCOPED_TRACE(group[i]);
            QQuickItem* pEntry = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (pEntry = findItem(pDialog, QStringLiteral("category%1").arg(group[i]))) != nullptr; }));
            // The positions are compared across the groups as well, because the last one is
            // carried from group to group. This fixes the order of the whole list and not just the
            // order inside a group.
            EXPECT_GT(pEntry->y(), lastY) << "out of order";
            lastY = pEntry->y();
            QQuickItem* pSeparator = findItem(pEntry, QStringLiteral("groupSeparator"));
            ASSERT_NE(pSeparator, nullptr);
            // A line belongs above the first entry of a group, except for the first group.
            // Interface shows one, while Controls and HUD do not. The groups are told apart by
            // address, which works because the loop variable is a reference into the vector.
            EXPECT_EQ(pSeparator->isVisible(), i == 0 && &group != &groups.front());
        }
    }
    EXPECT_TRUE(categoryShows(TCategory::DefaultHotkeys, "optionsmenu_default_hotkeys"));
    EXPECT_TRUE(categoryShows(TCategory::ActionButtonsHotkeys, "optionsmenu_action_buttons_hotkeys"));
    EXPECT_TRUE(categoryShows(TCategory::CustomHotkeys, "optionsmenu_individual_hotkeys"));
    // The hotkeys page's controls wrap into the page's width.
    m_pDialog->selectCategory(TCategory::CustomHotkeys);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("newCustomHotkeyButton")) != nullptr; }));
    for (const char* control : {"hotkeySetNames", "removeHotkeySetButton", "nameFilter", "newCustomHotkeyButton"}) {
        QQuickItem* pControl = findItem(pageItem(), QString::fromLatin1(control));
        ASSERT_NE(pControl, nullptr) << control;
        EXPECT_TRUE(pControl->isVisible()) << control;
        // Maps the control's right edge into the page's coordinates, as it may be nested in other
        // items. A control at 300 with a width of 80 ends at 380, and the page must be at least
        // that wide.
        EXPECT_LE(pControl->mapToItem(pageItem(), QPointF(pControl->width(), 0)).x(), pageItem()->width()) << control;
    }
    m_pDialog->selectCategory(TCategory::ActionBars);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("showActionBarHelp")) != nullptr; }));
    // Fetched after the wait, because the change of category has replaced the page item used
    // before.
    QQuickItem* pPage = pageItem();
    const struct
    {
        const char* word;
        const char* place;
    } places[] = {{"bottom", "Bottom"}, {"left", "Left"}, {"right", "Right"}};
    for (const auto& place : places) {
        // The name of the place is a translated text itself and is then inserted into the label's
        // text. The other spelling in the table is only part of the object names.
        const QString word = shownText(QString::fromLatin1(place.word));
        EXPECT_TRUE(showsText(pPage, QStringLiteral("showActionBarLabel%1").arg(QLatin1String(place.place)), "text",
                              QStringLiteral("optionsmenu_show_action_bar"), {word}));
        EXPECT_TRUE(showsText(pPage, QStringLiteral("option_show%1ActionBars").arg(QLatin1String(place.place)), "label",
                              QStringLiteral("all")));
        // One numbered box is checked for each place, number 3 for showing and number 2 for
        // clearing. The number has to arrive in the text as the argument.
        EXPECT_TRUE(showsText(pPage, QStringLiteral("option_show%1ActionBar3").arg(QLatin1String(place.place)), "label",
                              QStringLiteral("optionsmenu_bar"), {QStringLiteral("3")}));
        EXPECT_TRUE(showsText(pPage, QStringLiteral("clearActionBarLabel%1").arg(QLatin1String(place.place)), "text",
                              QStringLiteral("optionsmenu_clear_action_bar"), {word}));
        EXPECT_TRUE(showsText(pPage, QStringLiteral("clear%1ActionBar2").arg(QLatin1String(place.place)), "label",
                              QStringLiteral("optionsmenu_bar"), {QStringLiteral("2")}));
    }
    EXPECT_TRUE(showsText(pPage, QStringLiteral("showActionBarHelp"), "text",
                          QStringLiteral("optionsmenu_show_action_bar_help")));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("clearActionBarHelp"), "text",
                          QStringLiteral("optionsmenu_clear_actionbar_help")));
    const struct
    {
        const char* option;
        const char* id;
    } displays[] = {{"showHotkey", "optionsmenu_show_hotkey"},
                    {"showAmount", "optionsmenu_show_amount"},
                    {"showSpellParameters", "optionsmenu_show_spell_parameters"},
                    {"showCooldown", "optionsmenu_show_coldown"},
                    {"showCooldownNumber", "optionsmenu_show_cooldown_number"},
                    {"allowTooltip", "optionsmenu_allow_tooltip"}};
    for (const auto& display : displays) {
        const QString option = QString::fromLatin1(display.option);
        const QString id = QString::fromLatin1(display.id);
        EXPECT_TRUE(showsText(pPage, QStringLiteral("option_") + option, "label", id));
        // The id of the help text is built from that of the label, so showAmount has
        // "optionsmenu_show_amount" on its box and "optionsmenu_show_amount_help" below. A new
        // option that follows this pattern needs only one more row.
        EXPECT_TRUE(showsText(pPage, QStringLiteral("help_") + option, "text", id + QStringLiteral("_help")));
    }

    m_pDialog->selectCategory(TCategory::Effects);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return findItem(pageItem(), QStringLiteral("option_lightAttenuationCloudsIndoor")) != nullptr; }));
    EXPECT_TRUE(showsText(pageItem(), QStringLiteral("option_lightAttenuationCloudsIndoor"), "label",
                          QStringLiteral("optionsmenu_light_attenuation_clouds")));
    // Stands at the end, after the menu, help, hotkeys, action bars and effects have been shown,
    // so a warning from any of them counts.
    EXPECT_TRUE(noQmlWarnings());
}

// The button bar page by clicks: a button moves once however often its
// button is pressed, and what is highlighted is what the next press moves.
TEST_F(OptionsMenuDialog, ButtonBarButtonsMoveTheHighlightedRowAndNeverListAButtonTwice)
{
    using orvan::config::TButtonBarQMLOptionsPage;
    open(2);
    ASSERT_EQ(m_pDialog->dialogCategory(), TCategory::ButtonBar);
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("showButton")) != nullptr; }));
    QQuickItem* pShown = findItem(pageItem(), QStringLiteral("enabledButtons"));
    QQuickItem* pHidden = findItem(pageItem(), QStringLiteral("disabledButtons"));
    ASSERT_NE(pShown, nullptr);
    ASSERT_NE(pHidden, nullptr);
    // Reads the rows from the list's model and not from the items on screen, since a list may
    // create items only for the visible part.
    const auto rows = [](QQuickItem* pList) { return pList->property("model").toStringList(); };
    const auto highlighted = [&rows](QQuickItem* pList) {
        const QStringList names = rows(pList);
        // The index can be -1, or lie behind the end after a row was removed. Both count as
        // nothing highlighted and give an empty name, which is how the checks below recognise that
        // the next press has nothing to move.
        const int index = pList->property("currentIndex").toInt();
        return index >= 0 && index < names.size() ? names.at(index) : QString();
    };
    const auto press = [this](const char* button) { clickItem(findItem(pageItem(), QString::fromLatin1(button))); };
    const auto pick = [&rows](QQuickItem* pList, const QString& name) {
        // Looked up at the time of the click, because the rows are named by position and the
        // positions shift with each move.
        const int index = rows(pList).indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        clickItem(findItem(pList, QStringLiteral("row%1").arg(index)));
        ASSERT_EQ(pList->property("currentIndex").toInt(), index);
    };
    // The stored options hold numbers while the lists hold names. These two names belong to 10 and
    // 2, the numbers counted at the end.
    const QString prey = TButtonBarQMLOptionsPage::buttonName(10);
    const QString party = TButtonBarQMLOptionsPage::buttonName(2);

    // An ASSERT inside the lambda leaves only the lambda. The wrapper makes the test stop as well,
    // instead of pressing buttons with the wrong row highlighted. It also confirms that the button
    // starts out hidden.
    ASSERT_NO_FATAL_FAILURE(pick(pHidden, prey));
    press("showButton");
    EXPECT_EQ(rows(pShown).count(prey), 1);
    EXPECT_EQ(rows(pShown).last(), prey);
    EXPECT_EQ(rows(pHidden).count(prey), 0);
    EXPECT_EQ(highlighted(pShown), prey) << "the shown button stays highlighted where it went";
    // The highlight must not slip to the neighbouring row. If it did, a second press would move a
    // button the player did not choose.
    EXPECT_EQ(highlighted(pHidden), QString());
    // Pressed again: nothing is highlighted among the hidden ones, nothing moves.
    const QStringList shownOnce = rows(pShown);
    const QStringList hiddenOnce = rows(pHidden);
    press("showButton");
    EXPECT_EQ(rows(pShown), shownOnce);
    EXPECT_EQ(rows(pHidden), hiddenOnce);

    // Up twice takes the highlighted button two places up, and the highlight with it.
    const int last = shownOnce.size() - 1;
    // With ten shown buttons the moved one starts at index 9, goes to 8 and 7 with two presses,
    // and returns to 8 with the press on "down". Since the highlight goes along, no row is picked
    // again in between.
    press("upButton");
    EXPECT_EQ(rows(pShown).indexOf(prey), last - 1);
    EXPECT_EQ(highlighted(pShown), prey);
    press("upButton");
    EXPECT_EQ(rows(pShown).indexOf(prey), last - 2);
    EXPECT_EQ(highlighted(pShown), prey);
    press("downButton");
    EXPECT_EQ(rows(pShown).indexOf(prey), last - 1);
    EXPECT_EQ(highlighted(pShown), prey);

    // Hide mirrors Show.
    press("hideButton");
    EXPECT_EQ(rows(pShown).count(prey), 0);
    EXPECT_EQ(rows(pHidden).count(prey), 1);
    EXPECT_EQ(highlighted(pHidden), prey);
    EXPECT_EQ(highlighted(pShown), QString());
    const QStringList shownAfterHide = rows(pShown);
    // With nothing highlighted among the shown buttons, this press must change neither list.
    press("hideButton");
    EXPECT_EQ(rows(pShown), shownAfterHide);
    EXPECT_EQ(rows(pHidden).count(prey), 1);

    // Another hidden button, shown twice, then stored: each button once.
    ASSERT_NO_FATAL_FAILURE(pick(pHidden, party));
    press("showButton");
    press("showButton");
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")));
    // Stored as numbers, after clicks only. Button 2 is in the list once although its show button
    // was pressed twice, and button 10 is absent because it was hidden again before OK.
    const std::vector<qint32> stored = m_pOptions->getControlButtonsOptions().enabledButtons;
    EXPECT_EQ(std::count(stored.begin(), stored.end(), 2), 1);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), 10), 0);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(OptionsMenuDialog, FrameRateShowsTwoDecimals)
{
    QSignalSpy changed(m_pDialog.get(), &TOptionsMenuDialogController::frameRateChanged);
    m_pDialog->updateFrameRate(59.5);
    // The second decimal is filled up with a zero, so the text keeps its form while the value
    // changes.
    EXPECT_EQ(m_pDialog->currentFrameRate(), QStringLiteral("59.50"));
    m_pDialog->updateFrameRate(144);
    // The same rate again must not signal. Three updates with two different values therefore give
    // a count of 2.
    m_pDialog->updateFrameRate(144);
    EXPECT_EQ(m_pDialog->currentFrameRate(), QStringLiteral("144.00"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(OptionsMenuDialog, TargetSelectionHidesTheDialogUntilItEnds)
{
    open(0);
    // Raised by the hotkeys page and not by the dialog. The dialog has to hide itself and pass the
    // action on, which the published list at the end confirms.
    emit m_pDialog->hotkeysPage().publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::StartTargetSelection));
    EXPECT_FALSE(m_pDialog->dialogItem()->isVisible());
    // The answer comes in through the dialog's general handler. It brings the item back but is not
    // published again, so the list below holds a single entry.
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::TargetSelectionFinished));
    EXPECT_TRUE(m_pDialog->dialogItem()->isVisible());
    EXPECT_EQ(m_Published, std::vector<qint32>{77});
}

TEST_F(OptionsMenuDialog, ExportKeepsNoLoginAddressAndImportRestoresTheSettings)
{
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("player@example.org"));
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    open(0);
    const QString archive = m_Base.filePath(QStringLiteral("backup.zip"));
    // The dialog takes the file as a URL in text form, as a file dialog delivers it, and not as a
    // path.
    m_pDialog->requestExportAllOptions(QUrl::fromLocalFile(archive).toString());
    EXPECT_TRUE(m_pDialog->resultDialog().isShown());
    // The address is left out of the archive without being lost: after the export the options in
    // memory still have it.
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), QStringLiteral("player@example.org"));
    // Keeps the failures apart. A file that cannot be opened and a file without the member each
    // give a text of their own, so neither can be mistaken for a stored value.
    const auto loginAddressIn = [](const QString& optionsFile) {
        QFile file(optionsFile);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("(no file)");
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QStringLiteral("options"))
            .toObject()
            .value(QStringLiteral("loginEmailAddress"))
            .toString(QStringLiteral("(no address member)"));
    };
    EXPECT_EQ(loginAddressIn(m_Base.filePath(QStringLiteral("conf/clientoptions.json"))), QString());

    const orvan::config::TConfigBackupReader reader(archive, {QStringLiteral("conf")});
    // The complete list is compared, so a settings export from this profile holds the options file
    // and nothing else.
    EXPECT_EQ(reader.entryNames(), QStringList{QStringLiteral("conf/clientoptions.json")});
    QTemporaryDir unpacked;
    // Unpacked into a folder of its own, so the file inspected is the archive's and the options in
    // use are not overwritten before the import is tested.
    reader.restore(QDir(unpacked.path()), QDir(unpacked.path()));
    EXPECT_EQ(loginAddressIn(unpacked.filePath(QStringLiteral("conf/clientoptions.json"))), QString());

    // The import replaces a later change and loads the pages from it.
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
    // The later change is written to disk too. The import then has to replace the file's content
    // and not only what is in memory.
    m_pOptions->saveToJsonFile();
    m_pDialog->requestImportAllOptions(QUrl::fromLocalFile(archive).toString());
    ASSERT_TRUE(m_pDialog->importConfirmation().isShown());
    emit m_pDialog->importConfirmation().acceptClicked(false);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    // The dialog is still open, so its page would go on showing the old value if the import did
    // not load the pages again. An OK would then store that old value over the imported one.
    EXPECT_FALSE(m_pDialog->consoleOptions()->property("showLevels").toBool());
    EXPECT_TRUE(m_pDialog->resultDialog().isShown());
}

// A settings export that cannot write its archive shows the error with its
// text and gives the login address back.
TEST_F(OptionsMenuDialog, FailedSettingsExportShowsTheErrorAndKeepsTheLoginAddress)
{
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("player@example.org"));
    open(0);
    // A folder stands where the archive should go.
    m_pDialog->requestExportAllOptions(QUrl::fromLocalFile(m_Base.path()).toString());
    ASSERT_TRUE(m_pDialog->resultDialog().isShown());
    const QQuickItem* pItem = m_pDialog->resultDialog().dialogItem();
    ASSERT_TRUE(pItem);
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("optionsmenu_file_export_error_caption"));
    EXPECT_FALSE(pItem->property("message").toString().isEmpty());
    EXPECT_NE(pItem->property("message").toString(), qtTrId("optionsmenu_file_export_success_text"));
    // The address has to come back on the failing path as well, otherwise an export to a bad place
    // would cost the player the remembered login.
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), QStringLiteral("player@example.org"));
}

// The minimap export holds every file of the minimap folder under
// "minimap/"; a target it cannot write shows the error and its text.
TEST_F(OptionsMenuDialog, MinimapExportHoldsTheMinimapFolderOrShowsTheError)
{
    const QDir minimapFolder(m_pHelper->getMinimapFolder().absolutePath());
    // The temporary folder starts without a minimap folder, and opening the files below does not
    // create one.
    ASSERT_TRUE(QDir().mkpath(minimapFolder.path()));
    for (const QString& name :
         {QStringLiteral("Minimap_Color_32000_32000_7.png"), QStringLiteral("minimapmarkers.bin")}) {
        QFile file(minimapFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content does not matter, because only the names of the entries are checked. One tile
        // and the marker file stand for the two kinds of files in the folder.
        file.write("x");
    }
    // Puts a settings file on disk, so its absence from the minimap archive means it was left out
    // and not that there was none.
    m_pOptions->saveToJsonFile();
    open(0);
    const auto result = [this] {
        QQuickItem* pItem = m_pDialog->resultDialog().dialogItem();
        return pItem ? std::make_pair(pItem->property("caption").toString(), pItem->property("message").toString())
                     : std::make_pair(QString(), QString());
    };
    const QString archive = m_Base.filePath(QStringLiteral("minimap.zip"));
    m_pDialog->requestExportMinimap(QUrl::fromLocalFile(archive).toString());
    ASSERT_TRUE(m_pDialog->resultDialog().isShown());
    EXPECT_EQ(result(), std::make_pair(qtTrId("optionsmenu_file_export_success_caption"),
                                       qtTrId("optionsmenu_file_export_success_text")));
    // The reader is given all three folders. With "minimap" alone, settings packed by mistake
    // might be skipped while reading and go unnoticed.
    const orvan::config::TConfigBackupReader reader(
        archive, {QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap")});
    EXPECT_EQ(reader.entryNames(), (QStringList{QStringLiteral("minimap/Minimap_Color_32000_32000_7.png"),
                                                QStringLiteral("minimap/minimapmarkers.bin")}));
    EXPECT_FALSE(reader.containsSettings());

    // Closed so that the dialog found after the second export can only come from that one.
    m_pDialog->resultDialog().close();
    // A folder stands where the archive should go.
    m_pDialog->requestExportMinimap(QUrl::fromLocalFile(minimapFolder.path()).toString());
    ASSERT_TRUE(m_pDialog->resultDialog().isShown());
    EXPECT_EQ(result().first, qtTrId("optionsmenu_file_export_error_caption"));
    EXPECT_FALSE(result().second.isEmpty());
    EXPECT_NE(result().second, qtTrId("optionsmenu_file_export_success_text"));
}

// An import that changes the renderer or the vertical synchronisation in
// force asks for a restart instead of reporting a plain success.
TEST_F(OptionsMenuDialog, ImportThatChangesTheRendererOrVSyncAsksForARestart)
{
    struct TCase
    {
        const char* why;
        bool changeRenderer;
        bool changeVSync;
        bool restart;
    };
    const TCase cases[] = {
        {"same graphics", false, false, false},
        {"another renderer", true, false, true},
        {"another vertical synchronisation", false, true, true},
    };
    const QString archive = m_Base.filePath(QStringLiteral("graphics.zip"));
    m_pOptions->setRenderer(orvan::config::EQtRenderer::Software);
    // This and the renderer above are what the archive will hold, as it is written once before the
    // loop. Each row then changes the settings in force and imports the same archive.
    m_pOptions->setBoolOption(EClientOption::vSyncEnabled, false);
    open(0);
    m_pDialog->requestExportAllOptions(QUrl::fromLocalFile(archive).toString());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Both dialogs are closed at the start of each row, because one left over from the
        // previous row would pass for the result of this one.
        m_pDialog->resultDialog().close();
        m_pDialog->restartNotice().close();
        m_pOptions->setRenderer(c.changeRenderer ? orvan::config::EQtRenderer::Automatic
                                                 : orvan::config::EQtRenderer::Software);
        // In the third row this is true while the archive holds false, so the import changes it
        // and a restart is due. In the first row both settings already match the archive and the
        // plain success is shown.
        m_pOptions->setBoolOption(EClientOption::vSyncEnabled, c.changeVSync);
        m_pDialog->requestImportAllOptions(QUrl::fromLocalFile(archive).toString());
        emit m_pDialog->importConfirmation().acceptClicked(false);
        EXPECT_EQ(m_pOptions->getRenderer(), orvan::config::EQtRenderer::Software);
        EXPECT_EQ(m_pDialog->restartNotice().isShown(), c.restart);
        // Checked together with the line above: exactly one of the two dialogs appears, so a
        // restart notice takes the place of the success message.
        EXPECT_EQ(m_pDialog->resultDialog().isShown(), !c.restart);
    }
}

// The file chosen, the confirmation comes over the options, takes Return
// like its OK button, and the options come back once the import is done, or
// once it is cancelled with Escape.
TEST_F(OptionsMenuDialog, TheImportConfirmationTakesReturnAndTheOptionsStayUntilTheImportIsDone)
{
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    open(0);
    const QString archive = m_Base.filePath(QStringLiteral("backup.zip"));
    m_pDialog->requestExportAllOptions(QUrl::fromLocalFile(archive).toString());
    m_pDialog->resultDialog().close();
    // The archive holds false, and the options now say true in memory and on disk. The value thus
    // tells whether an import took place.
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
    m_pOptions->saveToJsonFile();
    struct TCase
    {
        const char* name;
        Qt::Key key;
        bool imported;
    };
    // Escape has to come first. It leaves the option at true, so the Return that follows still has
    // something to import. The other way round, the option would be false before Escape is tried.
    for (const TCase& c : {TCase{"Escape", Qt::Key_Escape, false}, TCase{"Return", Qt::Key_Return, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_pDialog->isShown());
        m_pDialog->requestImportAllOptions(QUrl::fromLocalFile(archive).toString());
        ASSERT_TRUE(m_pDialog->importConfirmation().isShown());
        // A key goes to the item with the focus, and the confirmation gets it only some time after
        // it is shown. Sent too early, Escape would reach the options and close them. The focus
        // may lie on the dialog's item itself or on something inside it.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* pFocus = m_pWindow->activeFocusItem();
            return pFocus != nullptr && (pFocus == m_pDialog->importConfirmation().dialogItem() ||
                                         m_pDialog->importConfirmation().dialogItem()->isAncestorOf(pFocus));
        })) << "the confirmation has no keyboard focus";
        QTest::keyClick(m_pWindow.get(), c.key);
        EXPECT_FALSE(m_pDialog->importConfirmation().isShown());
        EXPECT_EQ(m_pDialog->resultDialog().isShown(), c.imported);
        EXPECT_EQ(m_pOptions->getBoolOption(EClientOption::consoleShowLevels), !c.imported);
        EXPECT_TRUE(m_pDialog->isShown()) << "the options closed under the confirmation";
        if (c.imported) {
            // After an import the result dialog lies over the options. Return closes only that
            // one, and the options below must still be there afterwards.
            QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
            EXPECT_FALSE(m_pDialog->resultDialog().isShown());
        }
        EXPECT_TRUE(m_pDialog->isShown());
        EXPECT_TRUE(m_pDialog->dialogItem()->isVisible());
    }
}

// A file dialog is a window of its own that takes the keyboard from the
// client's window; once it is gone (no window manager hands the keyboard
// back here), the notice that follows takes Return, and after a cancelled
// file dialog the options take Escape.
TEST_F(OptionsMenuDialog, AfterAFileDialogTheKeysReachTheNoticeOrTheOptions)
{
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    open(0);
    const QUrl archive = QUrl::fromLocalFile(m_Base.filePath(QStringLiteral("backup.zip")));
    // An ordinary window takes the part of the file dialog's own, so the keyboard really moves
    // away from the client's window without a platform dialog being opened.
    QWindow fileDialogWindow;
    fileDialogWindow.setTransientParent(m_pWindow.get());
    fileDialogWindow.resize(300, 200);
    // The file dialog item's window comes up, takes the keyboard, is chosen
    // in and goes; then the item reports the choice.
    const auto chooseFile = [&](const char* name, const char* signal) {
        QObject* pFileDialog = m_pDialog->dialogItem()->findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(pFileDialog, nullptr) << name;
        fileDialogWindow.show();
        fileDialogWindow.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fileDialogWindow));
        // Ensures that the client's window has lost its focus item before the choice is reported.
        // Without this the later checks could pass on a focus that was never taken away.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_pWindow->activeFocusItem() == nullptr; }));
        fileDialogWindow.hide();
        pFileDialog->setProperty("file", archive);
        // The signal is named by the caller, so the same steps serve a choice and a cancelled
        // dialog. Invoking a signal by name emits it, and the handlers in QML run as for a real
        // choice.
        ASSERT_TRUE(QMetaObject::invokeMethod(pFileDialog, signal));
    };
    const auto hasKeyboard = [this](TDialogControllerBase& dialog) {
        return QTest::qWaitFor([&] {
            // Two things are needed for a key to arrive: the client's window must have the
            // keyboard again, and inside it the focus must lie on the given dialog or on something
            // in it. Either alone would not do.
            QQuickItem* pFocus = m_pWindow->activeFocusItem();
            return QGuiApplication::focusWindow() == m_pWindow.get() && dialog.dialogItem() != nullptr &&
                   pFocus != nullptr && (pFocus == dialog.dialogItem() || dialog.dialogItem()->isAncestorOf(pFocus));
        });
    };

    m_pDialog->selectCategory(TCategory::Help);
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("help_about")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(chooseFile("exportSettingsDialog", "accepted"));
    ASSERT_TRUE(m_pDialog->resultDialog().isShown());
    ASSERT_TRUE(hasKeyboard(m_pDialog->resultDialog())) << "the export notice has no keyboard";
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_FALSE(m_pDialog->resultDialog().isShown());
    EXPECT_TRUE(m_pDialog->isShown());

    // Changed and saved after the export, so that the import by Return has a difference to undo.
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
    m_pOptions->saveToJsonFile();
    ASSERT_NO_FATAL_FAILURE(chooseFile("importDialog", "accepted"));
    ASSERT_TRUE(m_pDialog->importConfirmation().isShown());
    ASSERT_TRUE(hasKeyboard(m_pDialog->importConfirmation())) << "the import question has no keyboard";
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_FALSE(m_pDialog->importConfirmation().isShown());
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels)) << "Return did not import";
    ASSERT_TRUE(m_pDialog->resultDialog().isShown());
    ASSERT_TRUE(hasKeyboard(m_pDialog->resultDialog()));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_FALSE(m_pDialog->resultDialog().isShown());

    // Nothing is exported and no notice follows a cancelled choice, so the options themselves have
    // to get the keyboard back. Escape then closes them, which is why this part comes last.
    ASSERT_NO_FATAL_FAILURE(chooseFile("exportMinimapDialog", "rejected"));
    ASSERT_TRUE(hasKeyboard(*m_pDialog)) << "the options have no keyboard after a cancelled file dialog";
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(OptionsMenuDialog, MinimapOnlyImportReloadsTheMinimapAndShowsNothing)
{
    // Writes the options file first, so the comparison at the end is made against real content and
    // shows that a minimap archive leaves the settings alone.
    m_pOptions->saveToJsonFile();
    const QJsonObject before = storedOptions();
    QSignalSpy reloads(m_pTileStorage.get(), &orvan::minimap::TMinimapTileStorage::reloadVisibleMinimap);
    // The options are not opened here. The import only needs the file and the confirmation.
    m_pDialog->requestImportAllOptions(
        QUrl::fromLocalFile(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/backups/minimap.zip")).toString());
    EXPECT_EQ(reloads.count(), 0) << "nothing before the confirmation";
    emit m_pDialog->importConfirmation().acceptClicked(false);
    // Plain "wait" means that the minimap folder was still empty when the pending saves were
    // awaited. Old tiles saved after the unpacking could overwrite the restored ones. The markers
    // are read afterwards, and no save was asked for.
    EXPECT_EQ(m_pMinimapDiskIO->calls, (QStringList{QStringLiteral("wait"), QStringLiteral("markers")}));
    EXPECT_EQ(reloads.count(), 1) << "the shown minimap is read again from the restored tiles";
    // The folder did not exist in this profile before, so the seven files are those the archive
    // brought.
    EXPECT_EQ(QDir(m_Base.filePath(QStringLiteral("minimap"))).entryList(QDir::Files).size(), 7);
    EXPECT_FALSE(m_pDialog->resultDialog().isShown());
    EXPECT_FALSE(m_pDialog->restartNotice().isShown());
    EXPECT_EQ(storedOptions(), before);
}

TEST_F(OptionsMenuDialog, ScreenshotFolderOpensInTheDesktop)
{
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    open(0);
    m_pDialog->setShowAdvancedOptions(true);
    m_pDialog->selectCategory(TCategory::Screenshots);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("screenshotFolder")) != nullptr; }));
    EXPECT_TRUE(showsText(pageItem(), QStringLiteral("screenshotFolder"), "label",
                          QStringLiteral("optionsmenu_screenshot_folder")));
    orvan::gamewindow::test::clickItem(findItem(pageItem(), QStringLiteral("screenshotFolder")));
    // The handler is set for the whole process and points to an object of this test, so it is
    // taken out again as soon as the click has been dealt with.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(QDir(catcher.urls[0].toLocalFile()), m_pHelper->getScreenshotsFolder());
    // This test did not create the folder, so it has to be there as a result of opening it.
    EXPECT_TRUE(m_pHelper->getScreenshotsFolder().exists());
}

TEST_F(OptionsMenuDialog, ImportOfADamagedFileShowsTheErrorAndWritesNothing)
{
    const QString archive = m_Base.filePath(QStringLiteral("broken.zip"));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an archive");
    // Closed so that the text is on disk before the import reads the file.
    file.close();
    m_pOptions->saveToJsonFile();
    const QJsonObject before = storedOptions();
    m_pDialog->requestImportAllOptions(QUrl::fromLocalFile(archive).toString());
    emit m_pDialog->importConfirmation().acceptClicked(false);
    EXPECT_TRUE(m_pDialog->resultDialog().isShown());
    // The file on disk is the same as before, so a failed import has not replaced part of the
    // settings.
    EXPECT_EQ(storedOptions(), before);
}

TEST_F(OptionsMenuDialog, SessionHandOverClosesTheDialogAndReachesTheHotkeysSpellList)
{
    open(0);
    ASSERT_TRUE(m_pDialog->isShown());
    QSignalSpy sessions(m_pDialog.get(), &TOptionsMenuDialogController::gameSessionChanged);
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->playerData = std::make_shared<game::TPlayerData>();
    // Any defined spell will do, so the first one is taken and the test does not depend on a
    // particular spell.
    const game::ESpell known = game::spellDefinitions().begin()->first;
    pSession->playerData->addKnownSpell(known);
    m_pDialog->setGameSession(pSession);
    // A new session closes the options, so edits begun before it are not carried over into it.
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialog->isInGame());
    EXPECT_EQ(sessions.count(), 1);
    // In a game the help page offers the lens help, the help channel and the
    // compendium as well.
    open(0);
    m_pDialog->selectCategory(TCategory::Help);
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(pageItem(), QStringLiteral("help_about")) != nullptr; }));
    for (const char* button : {"help_lenshelp", "help_helpChannel", "help_compendium", "help_about"}) {
        const QQuickItem* pButton = findItem(pageItem(), QString::fromLatin1(button));
        EXPECT_TRUE(pButton && pButton->isVisible()) << button;
    }
    // The spell dialog of the hotkeys page lists the character's spells.
    auto& spells = m_pDialog->hotkeysPage().spellDialog().spellListProxy();
    // The row count follows the session with some delay, hence the wait. One row is expected
    // because the character knows just the one spell added above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spells.rowCount() == 1; }));

    // The end of a session is announced with a null pointer. The spell list has to empty itself
    // then, or it would go on offering the spells of a character who is no longer there.
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isInGame());
    EXPECT_TRUE(QTest::qWaitFor([&] { return spells.rowCount() == 0; }));
}

} // namespace
} // namespace orvan::gamewindow::test

#include "optionsmenudialog_test.moc"
