// The shortcut recording dialog and the about dialog on their real pages.
#include "dialogtestfixture.h"

#include "dialogs/edittextcontroller.h"
#include "hotkeysui/recordkeyboardshortcutdialogcontroller.h"
#include "input/gameaction.h"
#include "optionsui/aboutdialogcontroller.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

// The controller is built on the engine, root item and event filter manager of the base fixture.
// Tests feed it through record() and read the result from the controller and from the items of its
// page.
class RecordShortcutDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the controller is constructed with the engine and
        // root item.
        TDialogTest::SetUp();
        m_pDialog =
            std::make_unique<TRecordKeyboardShortcutDialogController>(m_pEventFilterManager, m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The dialog goes before the base is torn down, since it was given pointers to the engine,
        // the manager and the root.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    // Emits the manager's own signal instead of synthesising key events. The tests read the dialog
    // on the next line, so they rely on the signal being delivered during the emit.
    void record(const QKeySequence& keys) const { emit m_pEventFilterManager->keyboardShortcutRecorded(keys); }
    // Reads the text from the page item, so a check covers what the player sees and not just the
    // controller's flags.
    QString warning() const
    {
        return QQmlProperty::read(findItem(m_pDialog->dialogItem(), QStringLiteral("warningText")), "text").toString();
    }

    std::unique_ptr<TRecordKeyboardShortcutDialogController> m_pDialog;
};

TEST_F(RecordShortcutDialog, RecordedCombinationsAreReducedCheckedAndHandedOver)
{
    const std::set<QKeySequence> occupied{QKeySequence(Qt::CTRL | Qt::Key_F1)};
    // One combination with the mode it is recorded in. m_pWarning is a text id, empty for no
    // warning, and the expected flags and the state of the OK button are derived from it as well.
    struct TCase
    {
        bool m_SingleKey;
        QKeySequence m_Pressed;
        QKeySequence m_Shown;
        const char* m_pWarning;
    };
    // Single-key mode drops Ctrl, Shift and Alt but keeps the keypad flag: Keypad+Shift+Up becomes
    // Keypad+Up, which is then one of the fixed keys. In normal mode Ctrl+F1 stays whole and meets
    // the occupied set.
    const TCase cases[] = {
        {false, QKeySequence(Qt::SHIFT), QKeySequence(), ""},
        {false, QKeySequence(Qt::CTRL | Qt::ALT | Qt::META), QKeySequence(), ""},
        {true, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5), QKeySequence(Qt::Key_F5), ""},
        // Of a longer sequence single-key mode keeps the last key.
        {true, QKeySequence(Qt::Key_F6, Qt::ALT | Qt::Key_F8), QKeySequence(Qt::Key_F8), ""},
        {true, QKeySequence(int(Qt::KeypadModifier) | Qt::SHIFT | Qt::Key_Up),
         QKeySequence(Qt::KeypadModifier | Qt::Key_Up), "hotkey_already_in_use_hardcoded"},
        {false, QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Up), "hotkey_already_in_use_hardcoded"},
        {false, QKeySequence(Qt::KeypadModifier | Qt::Key_PageUp), QKeySequence(Qt::KeypadModifier | Qt::Key_PageUp),
         "hotkey_already_in_use_hardcoded"},
        {false, QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F1), "hotkey_already_in_use"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Pressed.toString().toStdString());
        // Opening with F9 makes the modifier-only cases meaningful: an empty result then shows
        // that F9 was replaced, not that nothing had been there.
        m_pDialog->showDialog(false, testCase.m_SingleKey, QKeySequence(Qt::Key_F9), QStringLiteral("Jump"), occupied);
        record(testCase.m_Pressed);
        EXPECT_EQ(m_pDialog->currentKeySequence(), testCase.m_Shown);
        EXPECT_EQ(warning(), shownText(QLatin1String(testCase.m_pWarning)));
        // The two checks stand apart: a fixed key is not taken by an action.
        const std::string warningId(testCase.m_pWarning);
        EXPECT_EQ(m_pDialog->keySequenceHardcoded(), warningId == "hotkey_already_in_use_hardcoded");
        EXPECT_EQ(m_pDialog->keySequenceOccupied(), warningId == "hotkey_already_in_use");
        // Only the fixed keys block OK. An occupied combination such as Ctrl+F1 shows its warning
        // but can still be confirmed.
        EXPECT_EQ(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton"))->isEnabled(),
                  std::string(testCase.m_pWarning) != "hotkey_already_in_use_hardcoded");
        // Closes the dialog so that the next case starts from a fresh opening.
        m_pDialog->onCancelButtonClicked();
    }
    // The keypad arrow stays apart from the plain one.
    EXPECT_NE(QKeySequence(Qt::KeypadModifier | Qt::Key_Up), QKeySequence(Qt::Key_Up));
    // A recorded Backtab reads as Tab.
    m_pDialog->showDialog(true, false, QKeySequence(), QStringLiteral("Jump"), {});
    // Qt reports Shift+Tab as the key Backtab, so this is the form in which that press arrives.
    record(QKeySequence(Qt::SHIFT | Qt::Key_Backtab));
    // The search is case-sensitive: "Backtab" does not contain "Tab" with a capital T, so the two
    // checks cannot both be met by the unconverted name.
    EXPECT_FALSE(m_pDialog->keySequenceText().contains(QStringLiteral("Backtab")));
    EXPECT_TRUE(m_pDialog->keySequenceText().contains(QStringLiteral("Tab")));
    m_pDialog->requestClose();
}

TEST_F(RecordShortcutDialog, EveryMovementKeyIsFixedAndEveryModifierAloneIsDropped)
{
    // Held as an int so that the combinations below fit the int half of the pairs.
    const int keypad = Qt::KeypadModifier;
    const std::pair<int, bool> keys[] = {
        // The twelve fixed movement keys.
        {Qt::Key_Left, true},
        {Qt::Key_Right, true},
        {Qt::Key_Up, true},
        {Qt::Key_Down, true},
        {keypad | Qt::Key_Left, true},
        {keypad | Qt::Key_Right, true},
        {keypad | Qt::Key_Up, true},
        {keypad | Qt::Key_Down, true},
        {keypad | Qt::Key_PageUp, true},
        {keypad | Qt::Key_PageDown, true},
        {keypad | Qt::Key_Home, true},
        {keypad | Qt::Key_End, true},
        // Their neighbours are free: the navigation block, a modifier, another keypad key.
        {Qt::Key_PageUp, false},
        {Qt::Key_PageDown, false},
        {Qt::Key_Home, false},
        {Qt::Key_End, false},
        {Qt::CTRL | Qt::Key_Up, false},
        {keypad | Qt::Key_Insert, false},
    };
    for (const auto& [key, fixed] : keys) {
        const QKeySequence pressed(key);
        SCOPED_TRACE(pressed.toString().toStdString());
        // The occupied set is empty, so a disabled OK button can only come from the check for
        // fixed keys.
        m_pDialog->showDialog(false, false, QKeySequence(), QStringLiteral("Jump"), {});
        record(pressed);
        // A fixed key is still displayed as pressed; what changes is that it cannot be confirmed.
        EXPECT_EQ(m_pDialog->currentKeySequence(), pressed);
        EXPECT_EQ(m_pDialog->keySequenceHardcoded(), fixed);
        EXPECT_EQ(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton"))->isEnabled(), !fixed);
        m_pDialog->onCancelButtonClicked();
    }

    // Each of the fifteen combinations of modifiers without a key leaves the
    // shown combination empty, also over one recorded before.
    for (int bits = 1; bits < 16; ++bits) {
        // The four bits of the counter stand for Meta, Shift, Alt and Ctrl from the lowest up: 5
        // gives Meta+Alt, 15 gives all four. The loop starts at 1 because 0 would be no modifier
        // at all.
        const int modifiers = ((bits & 1) ? int(Qt::META) : 0) | ((bits & 2) ? int(Qt::SHIFT) : 0) |
                              ((bits & 4) ? int(Qt::ALT) : 0) | ((bits & 8) ? int(Qt::CTRL) : 0);
        SCOPED_TRACE(modifiers);
        m_pDialog->showDialog(false, false, QKeySequence(Qt::Key_F9), QStringLiteral("Jump"), {});
        record(QKeySequence(modifiers));
        EXPECT_TRUE(m_pDialog->currentKeySequence().isEmpty());
        // Recorded in the same opening, after the modifiers alone: dropping those must not end the
        // recording, and the full combination keeps its modifiers.
        record(QKeySequence(modifiers | Qt::Key_F7));
        EXPECT_EQ(m_pDialog->currentKeySequence(), QKeySequence(modifiers | Qt::Key_F7));
        m_pDialog->onCancelButtonClicked();
    }
}

TEST_F(RecordShortcutDialog, OkHandsOverAnOccupiedCombinationAndClearAnEmptyOne)
{
    // The spy counts over the whole test, so the first opening leaves one entry and the second
    // adds another. at(n).at(0) is the sequence of the n-th emission.
    QSignalSpy selected(m_pDialog.get(), &TRecordKeyboardShortcutDialogController::keySequenceSelected);
    // F2 is put in the occupied set, so the click on OK below confirms a combination that carries
    // a warning.
    m_pDialog->showDialog(false, false, QKeySequence(), QStringLiteral("Jump"), {QKeySequence(Qt::Key_F2)});
    record(QKeySequence(Qt::Key_F2));
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(m_pDialog->isShown());

    m_pDialog->showDialog(false, false, QKeySequence(Qt::Key_F3), QStringLiteral("Jump"), {});
    // Clear hands over by itself, without a click on OK. The dialog was opened with F3, so the
    // empty sequence comes from the button.
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("clearButton")));
    ASSERT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.at(1).at(0).value<QKeySequence>().isEmpty());

    // Without a manager nothing is recorded and OK hands over the given one.
    TRecordKeyboardShortcutDialogController alone(nullptr, m_pEngine.get(), root());
    // A separate spy is needed because the first one listens to the fixture's dialog.
    QSignalSpy aloneSelected(&alone, &TRecordKeyboardShortcutDialogController::keySequenceSelected);
    alone.showDialog(false, false, QKeySequence(Qt::Key_F4), QStringLiteral("Jump"), {});
    // This goes out through the fixture's manager, to which the second dialog has no link, so F6
    // must not replace its F4.
    record(QKeySequence(Qt::Key_F6));
    alone.onOkButtonClicked();
    ASSERT_EQ(aloneSelected.count(), 1);
    EXPECT_EQ(aloneSelected.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::Key_F4));
}

// Adds nothing to the base fixture. The test builds its own controller, because that needs a file
// system helper rooted in a temporary folder.
class AboutDialog : public TDialogTest
{};

TEST_F(AboutDialog, ShowsTheVersionOpensTheWebsiteAndTheLicenceTexts)
{
    // The folder is deleted with this object, so it is declared before the helper and the dialog
    // that use it.
    QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("3rdpartylicences")));
    QFile licence(base.filePath(QStringLiteral("3rdpartylicences/libexample.txt")));
    ASSERT_TRUE(licence.open(QIODevice::WriteOnly));
    // The tags are there to show that the licence text reaches the dialog literally, without being
    // treated as markup or escaped.
    licence.write("Copyright <b>Example</b> authors");
    // Closing flushes the buffered text to disk before the dialog reads the file.
    licence.close();
    auto pHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    TAboutDialogController about(m_pEngine.get(), root(), pHelper);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&about, &TAboutDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });

    // An empty second part must not leave a trailing dot; a filled one is joined with a dot, as in
    // 13.36.abc.
    EXPECT_EQ(TAboutDialogController::versionText(QStringLiteral("13.36"), QString()), QStringLiteral("13.36"));
    EXPECT_EQ(TAboutDialogController::versionText(QStringLiteral("13.36"), QStringLiteral("abc")),
              QStringLiteral("13.36.abc"));
    about.showDialog();
    ASSERT_TRUE(about.isShown());
    EXPECT_EQ(QQmlProperty::read(findItem(about.dialogItem(), QStringLiteral("line1")), "text").toString(),
              shownText(QStringLiteral("aboutdialog_clientversion")).arg(about.orvanVersion()));
    // The expected system name is the Linux one, so this check assumes that the test runs there.
    EXPECT_EQ(about.operatingSystemName(), shownText(QStringLiteral("aboutdialog_linux")));
    EXPECT_EQ(about.clientType(), shownText(QStringLiteral("aboutdialog_clientype_regular")));
    // Two years joined by a bare hyphen.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4}-[0-9]{4}$")).match(about.copyrightPeriod()).hasMatch())
        << about.copyrightPeriod().toStdString();

    clickItem(findItem(about.dialogItem(), QStringLiteral("websiteButton")));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->type(), 173);
    // Opening the website publishes an action and leaves the dialog open, which the click on the
    // licences button needs.
    EXPECT_TRUE(about.isShown());

    clickItem(findItem(about.dialogItem(), QStringLiteral("licencesButton")));
    TEditTextController* pTexts = about.licenceTextController();
    ASSERT_TRUE(pTexts->isShown());
    const QString expected = QStringLiteral("Copyright <b>Example</b> authors");
    EXPECT_EQ(pTexts->uiData()->m_EditText, expected);
    // The length limit equals the length of the text, so the limit cuts nothing off.
    EXPECT_EQ(pTexts->uiData()->m_MaximumEditTextLength, expected.size());
    EXPECT_FALSE(pTexts->uiData()->m_TextIsEditable);
    // The licence texts are closed before Escape is sent, so that the key reaches the about
    // dialog, which has to survive the closing of the inner one.
    pTexts->abortEditing();
    EXPECT_TRUE(about.isShown());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(about.isShown());
}

} // namespace
} // namespace orvan::gamewindow::test
