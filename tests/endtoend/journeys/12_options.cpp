// The options dialog: Ctrl+K opens it, OK stores it, the backup restores it.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// The file dialog is a widget with its own top-level window, not an item in the client's scene, so
// it is sought among the application's widgets. Hidden dialogs are passed over, since a dismissed
// one may still exist.
QFileDialog* shownFileDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pDialog = qobject_cast<QFileDialog*>(pWidget); pDialog && pDialog->isVisible())
            return pDialog;
    }
    return nullptr;
}

// Enters the path into the file dialog's name field at once, as pasted, and
// presses Return. Typed key by key into a field without the keyboard focus
// (the test's keys reach it without it), the dialog would keep every folder
// the path passes ("/", "/tmp", ...) selected and choose the first of them;
// a person's focused field lets go of them as the path grows. Then the
// client's window takes the keys again.
void chooseFileInDialog(QFileDialog& dialog, const QString& path)
{
    // This is the object name inside Qt's own dialog; a native one would have no such child. The
    // assertion leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pName, nullptr) << "the file dialog has no name field";
    pName->setText(path);
    // An open completion list could take the Return for itself.
    if (QCompleter* pCompleter = pName->completer(); pCompleter != nullptr && pCompleter->popup()->isVisible())
        pCompleter->popup()->hide();
    QTest::keyClick(pName, Qt::Key_Return);
    // Expected, not asserted, so that the window gets its activation back even when the dialog
    // stays open.
    EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }))
        << "the file dialog stayed open with \"" << pName->text().toStdString() << "\" entered, choosing \""
        << dialog.selectedFiles().join(QStringLiteral("\", \"")).toStdString() << "\"";
    window().requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&window(), stepTimeoutMilliseconds));
}

// The options a backup archive holds, restored into a folder of their own.
QJsonObject optionsInBackup(const QString& archive)
{
    // The folder is deleted when the function returns, so the options are returned as a parsed
    // value and nothing refers to the files any longer.
    QTemporaryDir folder;
    const QDir userFolder(folder.path());
    // Both targets are the same folder, which puts the archive's conf entries under conf there. If
    // the options file is missing, the result is an empty object, and the caller's comparisons
    // fail on the absent values.
    orvan::config::TConfigBackupReader(archive, {QStringLiteral("conf"), QStringLiteral("characterdata")})
        .restore(userFolder, userFolder);
    QFile file(userFolder.filePath(QStringLiteral("conf/clientoptions.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("options")).toObject();
}

// The options the client stored last.
QJsonObject storedOptions()
{
    // Read from the disk at each call, so it shows what was written, not what the client holds in
    // memory.
    QFile file(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/conf/clientoptions.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("options")).toObject();
}

// One option carries the whole test. If it starts as true, OK stores false, the export saves
// false, Apply sets true again, the import brings false back, and the last step returns it to
// true. Each stage therefore differs from the one before, and a step without effect shows.
TEST_F(EndToEnd, CtrlKOpensTheOptionsWhoseOkStoresWhatTheReopenedDialogShows)
{
    const auto dialogShown = [] { return findVisibleItem(root(), QStringLiteral("optionsMenuDialog")) != nullptr; };
    const auto pageShown = [] {
        QQuickItem* pLoader = findVisibleItem(root(), QStringLiteral("pageLoader"));
        // The loader can be visible before its page exists; only a non-null item means that the
        // page was created.
        return pLoader != nullptr && pLoader->property("item").value<QQuickItem*>() != nullptr;
    };
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitFor(dialogShown)) << failure(QStringLiteral("optionsopen"));
    // Ctrl+K opens the hotkeys.
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("hotkeyRows")) != nullptr; }))
        << failure(QStringLiteral("optionshotkeys"));
    saveScreenshot(QStringLiteral("optionshotkeys.png"));

    // With the advanced options every category shows its page.
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("advancedOptions")));
    // The numbers need not all be in use: a category without a visible entry is skipped, not
    // failed.
    for (int category = 2; category <= 20; ++category) {
        QQuickItem* pEntry = findVisibleItem(root(), QStringLiteral("category%1").arg(category));
        if (pEntry == nullptr)
            continue;
        orvan::endtoend::clickItem(pEntry);
        EXPECT_TRUE(waitFor(pageShown)) << category;
    }
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("category8")));
    QQuickItem* pLevels = nullptr;
    // The lambda assigns the found item and tests it in one go, so pLevels is set once the wait
    // succeeds.
    ASSERT_TRUE(waitFor([&] { return (pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"))); }));
    // Kept as the reference for the rest of the test: the stored and exported value is its
    // opposite, and the end of the test restores it.
    const bool levels = pLevels->property("checked").toBool();
    orvan::endtoend::clickItem(pLevels);
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("okButton")));
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); })) << failure(QStringLiteral("optionsok"));

    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitFor(dialogShown)) << failure(QStringLiteral("optionsreopen"));
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("category8")));
    // Looked up anew, because the item found before belonged to the dialog that was closed.
    ASSERT_TRUE(waitFor([&] { return (pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"))); }));
    EXPECT_EQ(pLevels->property("checked").toBool(), !levels);
    // The export's file dialog starts in the documents folder (the home
    // folder without one); cancelled, it writes nothing.
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("category15")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("help_about")) != nullptr; }))
        << failure(QStringLiteral("optionshelp"));
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("exportSettings")));
    QFileDialog* pFileDialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pFileDialog = shownFileDialog()) != nullptr; }))
        << failure(QStringLiteral("optionsfiledialog"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(pFileDialog->directory().absolutePath().toStdString(),
              QDir(QDir(documents).exists() ? documents : QDir::homePath()).absolutePath().toStdString());
    pFileDialog->reject();
    ASSERT_TRUE(waitFor([&] { return !pFileDialog->isVisible(); }));
    // Checked in the folder the dialog showed, which is where an export under this name would have
    // gone.
    EXPECT_FALSE(QFile::exists(pFileDialog->directory().filePath(QStringLiteral("orvan-settings.zip"))));

    // Returns a predicate that owns its translated caption, so it can be kept and used in several
    // waits after this call has ended.
    const auto captioned = [](const char* id) {
        return [caption = qtTrId(id)](const TShownMessageDialog& dialog) { return dialog.caption == caption; };
    };
    const auto pressFirstButton = [](const TShownMessageDialog& dialog) {
        ASSERT_FALSE(dialog.buttonLabels.isEmpty());
        orvan::endtoend::clickItem(orvan::endtoend::dialogButton(dialog, dialog.buttonLabels.first()));
    };
    // Ctrl+K is sent only when the dialog is closed, so the helper works both after OK and while
    // the dialog is still open after Apply.
    const auto reopenOnPage = [&](const char* category) {
        if (!dialogShown())
            QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
        ASSERT_TRUE(waitFor(dialogShown)) << failure(QStringLiteral("optionsreopened"));
        orvan::endtoend::clickItem(findVisibleItem(root(), QLatin1String(category)));
    };

    // Exported to a file whose path is typed into the dialog, the backup
    // holds the stored options without the remembered login address.
    const QString loginAddress = QStringLiteral("loginEmailAddress");
    // The address has to be in the stored options first; otherwise its absence from the backup
    // would prove nothing about the export.
    EXPECT_EQ(storedOptions().value(loginAddress).toString(), TStandinProcess::demoEMail());
    const QString backup = orvan::endtoend::artefactFolder().filePath(QStringLiteral("settings-backup.zip"));
    // A backup left by an earlier run would satisfy the existence check below, or make the dialog
    // ask about overwriting.
    QFile::remove(backup);
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("exportSettings")));
    ASSERT_TRUE(waitFor([&] { return (pFileDialog = shownFileDialog()) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(chooseFileInDialog(*pFileDialog, backup));
    const auto exported = captioned("optionsmenu_file_export_success_caption");
    ASSERT_TRUE(waitFor([&] { return messageDialog(exported).has_value(); }))
        << failure(QStringLiteral("optionsexport"));
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(orvan::config::TConfigBackupReader(backup, {QStringLiteral("conf"), QStringLiteral("characterdata")})
                    .entryNames()
                    .contains(QStringLiteral("conf/clientoptions.json")));
    const QJsonObject backedUp = optionsInBackup(backup);
    EXPECT_EQ(backedUp.value(QLatin1String("consoleShowLevels")), QJsonValue(!levels));
    // The key stays in the backup with an empty string as its value: the address is blanked, not
    // dropped. A missing key would read as undefined, which is not equal to an empty string.
    EXPECT_TRUE(backedUp.contains(loginAddress));
    EXPECT_EQ(backedUp.value(loginAddress), QJsonValue(QString()));
    pressFirstButton(*messageDialog(exported));
    ASSERT_TRUE(waitFor([&] { return !messageDialog(exported).has_value(); }));

    // The option changed and applied; the import, confirmed, brings the
    // backup's value back.
    const auto levelsShown = [] {
        // Asks the running client's options, whereas storedOptions reads the file; this is how
        // Apply and the import are seen to take effect at once.
        return application().clientOptions()->getBoolOption(orvan::config::EClientOption::consoleShowLevels);
    };
    const auto setLevels = [&](bool shown) {
        reopenOnPage("category8");
        ASSERT_TRUE(waitFor([&] { return (pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"))); }));
        // A click toggles the box, so it is clicked only when it differs from the wanted value.
        if (pLevels->property("checked").toBool() != shown)
            orvan::endtoend::clickItem(pLevels);
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("applyButton")));
        ASSERT_TRUE(waitFor([&] { return levelsShown() == shown; })) << failure(QStringLiteral("optionsapplied"));
    };
    // Moves the client away from the value in the backup; without this the import would change
    // nothing that could be seen.
    ASSERT_NO_FATAL_FAILURE(setLevels(levels));
    reopenOnPage("category15");
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("importSettings")));
    ASSERT_TRUE(waitFor([&] { return (pFileDialog = shownFileDialog()) != nullptr; }))
        << failure(QStringLiteral("optionsimportdialog"));
    ASSERT_NO_FATAL_FAILURE(chooseFileInDialog(*pFileDialog, backup));
    const auto confirmation = captioned("optionsmenu_confirm_options_import_caption");
    // The dialog can be found before its buttons are laid out, and a click aimed at an unplaced
    // button would miss, so both are awaited.
    ASSERT_TRUE(waitFor([&] {
        const std::optional<TShownMessageDialog> shown = messageDialog(confirmation);
        return shown.has_value() && orvan::endtoend::dialogButtonsPlaced(*shown);
    })) << failure(QStringLiteral("optionsimportconfirmation"));
    QQuickItem* pConfirm = orvan::endtoend::dialogButton(*messageDialog(confirmation), qtTrId("ok"));
    ASSERT_NE(pConfirm, nullptr) << describeScreen(window()).toStdString();
    orvan::endtoend::clickItem(pConfirm);
    const auto imported = captioned("optionsmenu_file_import_success_caption");
    ASSERT_TRUE(waitFor([&] { return messageDialog(imported).has_value(); }))
        << failure(QStringLiteral("optionsimport"));
    pressFirstButton(*messageDialog(imported));
    ASSERT_TRUE(waitFor([&] { return !messageDialog(imported).has_value(); }));
    reopenOnPage("category8");
    // The item is fetched on every poll and may be null meanwhile, since the page can still be
    // loading after the import.
    ASSERT_TRUE(waitFor([&] {
        pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"));
        return pLevels != nullptr && pLevels->property("checked").toBool() == !levels;
    })) << failure(QStringLiteral("optionsimported"));
    EXPECT_EQ(levelsShown(), !levels);
    saveScreenshot(QStringLiteral("options.png"));

    // Back as it was.
    ASSERT_NO_FATAL_FAILURE(setLevels(levels));
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("okButton")));
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); })) << failure(QStringLiteral("optionsclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
