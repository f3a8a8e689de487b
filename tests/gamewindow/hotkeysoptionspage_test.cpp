// The hotkeys page of the options dialog: its three views over a hotkey set,
// key recording, filter, chat modes, reset, the set operations and the row
// commands of its action menu.
#include "dialogtestfixture.h"

#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/genericentertextdialogcontroller.h"
#include "gamewindow/hotkeysoptionspage.h"
#include "gamewindow/messagedialogcontroller.h"
#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"

#include <QSignalSpy>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::THotkeyActionSetting;
using orvan::config::THotkeysQMLOptionsPage;
using orvan::config::TOrvanHotkeyActionSettingQmlWrapper;

// Builds a value that carries just an action name. The tests use the same helper for the fixture's
// bindings and for the lookups, so a row is found by comparing whole settings for equality.
THotkeyActionSetting action(const char* name)
{
    THotkeyActionSetting setting;
    setting.action = QLatin1String(name);
    return setting;
}

// Sets the automatic sending flag as well as the text. A lookup value built here therefore has the
// same fields as the one bound in SetUp and compares equal to it.
THotkeyActionSetting text(const char* chatText)
{
    THotkeyActionSetting setting;
    setting.chatText = QLatin1String(chatText);
    setting.sendAutomatically = true;
    return setting;
}

// Gives each test a page already loaded with two sets, "Mine" (current) and "Other". The helpers
// read the page's own working options, not m_Options, so they show edits before they are stored.
class HotkeysPage : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        config::THotkeyOptions hotkeys;
        hotkeys.currentHotkeySetName = QStringLiteral("Mine");
        const quint8 on = config::hotkeyChatModeOn;
        // Three keys on one action, and three on one text below, exceed the two a row can show.
        // The tests can then tell the displayed keys from the full table. With chat mode on,
        // "Mine" holds six bindings: three for the action and three for "hello".
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F1")), action("ShowOptions"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F2")), action("ShowOptions"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F3")), action("ShowOptions"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("Ctrl+F4")), text("hello"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F5")), text("hello"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F6")), text("hello"));
        hotkeys.setBinding(QStringLiteral("Mine"), config::hotkeyChatModeOff, QKeySequence(QStringLiteral("F7")),
                           text("quiet"));
        hotkeys.actionBarMappings(QStringLiteral("Mine"));
        config::THotkeyActionBarMappings mappings;
        // Two bars get one slot each, so a later size of 2 for the mappings shows that an
        // operation on the key bindings left the bars in place.
        mappings[1][0] = text("bar one");
        mappings[2][0] = text("bar two");
        hotkeys.setActionBarMappings(QStringLiteral("Mine"), mappings);
        // A second set is needed as the target of the rename that replaces a set, and so that one
        // set remains after the current one is removed.
        hotkeys.setBinding(QStringLiteral("Other"), on, QKeySequence(QStringLiteral("F9")), action("ShowOptions"));
        m_Options.setHotkeyOptions(hotkeys);
        m_pPage = std::make_unique<THotkeysQMLOptionsPage>(m_pEngine.get(), root(), m_pEventFilterManager);
        m_pPage->loadFromClientOptions(m_Options);
    }
    void TearDown() override
    {
        // The page was built with a raw pointer to the fixture's engine, so it is destroyed before
        // the base class tears down.
        m_pPage.reset();
        TDialogTest::TearDown();
    }
    // Scans the rows of the current view and filter, and returns null when the setting is not
    // among them. The cast is unchecked and relies on the model holding only this wrapper type.
    // Tests look a row up again after switching views.
    const TOrvanHotkeyActionSettingQmlWrapper* visibleRow(const THotkeyActionSetting& setting) const
    {
        for (QObject* pObject : m_pPage->hotkeyModel()) {
            const auto* pRow = static_cast<const TOrvanHotkeyActionSettingQmlWrapper*>(pObject);
            if (pRow->actionSetting() == setting)
                return pRow;
        }
        return nullptr;
    }
    // Returns the index that the page's row commands take, counted within the current view, or -1
    // when the setting is not shown.
    int visiblePosition(const THotkeyActionSetting& setting) const
    {
        const QList<QObject*> rows = m_pPage->hotkeyModel();
        for (int position = 0; position < rows.size(); ++position)
            if (static_cast<const TOrvanHotkeyActionSettingQmlWrapper*>(rows[position])->actionSetting() == setting)
                return position;
        return -1;
    }
    // Returns a copy, so a table fetched before a later edit keeps its old contents.
    config::THotkeyTable table(const QString& set, quint8 chatMode) const
    {
        return m_pPage->hotkeyOptions().bindings(set).at(chatMode);
    }

    config::TClientOptions m_Options;
    std::unique_ptr<THotkeysQMLOptionsPage> m_pPage;
};

TEST_F(HotkeysPage, ViewsShowTheirRowsWithAtMostTwoKeys)
{
    const auto* pOptions = visibleRow(action("ShowOptions"));
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->firstKey(), QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(pOptions->secondKey(), QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(visibleRow(text("hello")), nullptr);

    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::ActionButtons);
    EXPECT_EQ(visibleRow(action("ShowOptions")), nullptr);
    EXPECT_FALSE(m_pPage->hotkeyModel().isEmpty());

    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    // Three keys bound to "hello" collapse into one row. "quiet" is missing because it is bound in
    // the table for chat mode off.
    ASSERT_EQ(m_pPage->hotkeyModel().size(), 1);
    const auto* pCustom = visibleRow(text("hello"));
    ASSERT_NE(pCustom, nullptr);
    EXPECT_EQ(pCustom->firstKey(), QKeySequence(QStringLiteral("Ctrl+F4")));
    // F5 was bound before F6, yet F6 is expected here, so the second key shown is not simply the
    // next one bound.
    EXPECT_EQ(pCustom->secondKey(), QKeySequence(QStringLiteral("F6")));

    // The other chat mode's table.
    QSignalSpy sets(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeySetsChanged);
    m_pPage->setChatModeOn(false);
    EXPECT_EQ(sets.count(), 1);
    EXPECT_NE(visibleRow(text("quiet")), nullptr);
    // The page's switch selects which table is edited. Storing must not carry it over into the
    // client's own chat mode, which stays on.
    m_pPage->storeToClientOptions(m_Options);
    EXPECT_TRUE(m_Options.getChatOptions().chatModeOn);
}

TEST_F(HotkeysPage, FilterMatchesKeyTextsIgnoringCase)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    // The row's text, "hello", does not contain "ctrl", so the match can only come from its key
    // Ctrl+F4.
    m_pPage->setNameFilter(QStringLiteral("ctrl"));
    EXPECT_EQ(m_pPage->hotkeyModel().size(), 1);
    m_pPage->setNameFilter(QStringLiteral("F99"));
    EXPECT_TRUE(m_pPage->hotkeyModel().isEmpty());
}

TEST_F(HotkeysPage, RecordedKeyMovesFromTheRowThatHadIt)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_pPage->requestEnterNewHotkeyForAction(visiblePosition(text("hello")), 0);
    // A key index other than 0 and 1 or a row past the list does nothing.
    m_pPage->requestEnterNewHotkeyForAction(0, 2);
    m_pPage->requestEnterNewHotkeyForAction(99, 0);
    // The two rejected requests must leave the pending target at the first key of "hello". F1
    // therefore replaces Ctrl+F4 there and is taken from ShowOptions, which keeps F2 and F3.
    m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(QStringLiteral("F1")));
    // The table is kept in a local because find returns a pointer into it.
    const config::THotkeyTable shown = table(QStringLiteral("Mine"), config::hotkeyChatModeOn);
    ASSERT_NE(shown.find(QKeySequence(QStringLiteral("F1"))), nullptr);
    EXPECT_EQ(*shown.find(QKeySequence(QStringLiteral("F1"))), text("hello"));
    EXPECT_EQ(shown.find(QKeySequence(QStringLiteral("Ctrl+F4"))), nullptr);

    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    const auto* pOptions = visibleRow(action("ShowOptions"));
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->firstKey(), QKeySequence(QStringLiteral("F2")));

    // Nothing is stored before the dialog applies.
    EXPECT_NE(m_Options.getHotkeyOptions(), m_pPage->hotkeyOptions());
    m_pPage->storeToClientOptions(m_Options);
    EXPECT_EQ(m_Options.getHotkeyOptions(), m_pPage->hotkeyOptions());
}

TEST_F(HotkeysPage, ResetTakesTheVocationOrTheGlobalDefaults)
{
    struct TCase
    {
        const char* m_pSet;
        const char* m_pDefaults;
    };
    // Each case starts from this copy, where the set is still called "Mine". The first pass
    // overwrites the stored options with the renamed set.
    const config::THotkeyOptions loaded = m_Options.getHotkeyOptions();
    // The lookup of defaults is case-sensitive: "Paladin" gets its own defaults, while "paladin"
    // matches no vocation and falls back to the global ones.
    for (const TCase& testCase : {TCase{"Paladin", "Paladin"}, TCase{"paladin", "GlobalShortcuts"}}) {
        SCOPED_TRACE(testCase.m_pSet);
        config::THotkeyOptions hotkeys = loaded;
        hotkeys.renameHotkeySet(QStringLiteral("Mine"), QLatin1String(testCase.m_pSet));
        hotkeys.currentHotkeySetName = QLatin1String(testCase.m_pSet);
        m_Options.setHotkeyOptions(hotkeys);
        m_pPage->loadFromClientOptions(m_Options);
        m_pPage->resetHotkeyPage();
        EXPECT_EQ(table(QLatin1String(testCase.m_pSet), config::hotkeyChatModeOn),
                  config::defaultHotkeyBindings(QLatin1String(testCase.m_pDefaults)).at(config::hotkeyChatModeOn));
        // The count matches the single F7 binding made for chat mode off, and both bars remain.
        // The reset is expected to replace only the bindings of the chat mode in view.
        EXPECT_EQ(table(QLatin1String(testCase.m_pSet), config::hotkeyChatModeOff).size(), 1u);
        EXPECT_EQ(m_pPage->hotkeyOptions().actionBarMappings(QLatin1String(testCase.m_pSet)).size(), 2u);
    }
}

TEST_F(HotkeysPage, SetOperationsAddCloneRenameAndRemove)
{
    QSignalSpy sets(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeySetsChanged);
    // Adding under an existing name resets its bindings and keeps its bars.
    m_pPage->requestAddPreset();
    EXPECT_TRUE(m_pPage->presetNameDialog().isShown());
    // One handler receives the name for adding, cloning and renaming, so the request made just
    // before it decides what the name does.
    m_pPage->onPresetTextEntered(QStringLiteral("Mine"));
    EXPECT_EQ(m_pPage->hotkeyOptions().bindings(QStringLiteral("Mine")),
              config::defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")));
    EXPECT_EQ(m_pPage->hotkeyOptions().actionBarMappings(QStringLiteral("Mine")).size(), 2u);

    m_pPage->requestCloneCurrentPreset();
    m_pPage->onPresetTextEntered(QStringLiteral("Copy"));
    EXPECT_EQ(m_pPage->hotkeyOptions().currentHotkeySetName, QStringLiteral("Copy"));
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Copy")),
              m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Mine")));

    // A rename to its own name keeps the set; to another set's name
    // replaces that set.
    const config::THotkeySet copy = m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Copy"));
    m_pPage->requestRenameCurrentPreset();
    m_pPage->onPresetTextEntered(QStringLiteral("Copy"));
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Copy")), copy);
    m_pPage->requestRenameCurrentPreset();
    m_pPage->onPresetTextEntered(QStringLiteral("Other"));
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySetNames().count(QStringLiteral("Copy")), 0u);
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Other")), copy);

    // An empty name is ignored.
    m_pPage->requestAddPreset();
    m_pPage->onPresetTextEntered(QString());
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySets.size(), 2u);

    // Removing the current set makes the first remaining name current.
    m_pPage->requestRemoveCurrentPreset();
    EXPECT_TRUE(m_pPage->removeConfirmation().isShown());
    // Emitting the signal stands in for the user's click; until then only the confirmation is
    // shown.
    emit m_pPage->removeConfirmation().acceptClicked(false);
    EXPECT_EQ(m_pPage->hotkeyOptions().currentHotkeySetName, QStringLiteral("Mine"));
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySets.size(), 1u);
    // Five matches the named operations: one add, one clone, two renames and one removal. The
    // ignored empty name accounts for none.
    EXPECT_EQ(sets.count(), 5);
}

TEST_F(HotkeysPage, ActionMenuOffersAssignmentsAndClearsOnlyExistingRows)
{
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);

    // A new row (ruling: -1 or past the rows) offers the three assignments
    // and no clear entry.
    for (const int position : {-1, 5}) {
        // The view holds one row, at index 0, so 5 lies past the end and is treated like -1.
        m_pPage->requestEditActionForHotkey(position);
        EXPECT_EQ(pMenu->entries().size(), 3) << position;
    }
    m_pPage->requestAddNewCustomHotkey();
    EXPECT_EQ(pMenu->entries().size(), 3);
    m_pPage->clearRow(-1);
    m_pPage->clearRow(5);
    EXPECT_EQ(m_pPage->hotkeyModel().size(), 1);

    // A text row: edit text, and clear removes every binding of its text.
    m_pPage->requestEditActionForHotkey(0);
    const QList<QObject*> entries = pMenu->entries();
    ASSERT_EQ(entries.size(), 5);
    // The last entry is the clear command, the fifth after the three assignments and the text
    // edit.
    emit static_cast<TContextMenuEntryItem*>(entries.last())->triggered();
    EXPECT_TRUE(m_pPage->hotkeyModel().isEmpty());
    // Six bindings minus the three for "hello" leaves three. F5 goes too, although the row never
    // displayed it.
    EXPECT_EQ(table(QStringLiteral("Mine"), config::hotkeyChatModeOn).size(), 3u);
    // The menu is registered globally but built on this fixture's engine, so it is withdrawn
    // before the fixture ends.
    setGlobalContextMenu(nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
