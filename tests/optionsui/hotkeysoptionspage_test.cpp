// The hotkeys page of the options dialog: its three views over a hotkey set,
// key recording, filter, chat modes, reset, the set operations and the row
// commands of its action menu.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "hotkeysui/assignactiondialogcontrollers.h"
#include "hotkeysui/recordkeyboardshortcutdialogcontroller.h"
#include "optionsui/hotkeysoptionspage.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "spells/spellinfostorage.h"
#include "support/appearancetypebuilder.h"
#include "support/fakegamesession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <map>
#include <stdexcept>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::THotkeyActionSetting;
using orvan::config::THotkeysQMLOptionsPage;
using orvan::config::TOrvanHotkeyActionSettingQmlWrapper;

// A setting is compared as a whole by the tests, so this helper fills the action name alone and
// leaves the other fields at their defaults. A row matches only if nothing else was set on it.
THotkeyActionSetting action(const char* name)
{
    THotkeyActionSetting setting;
    setting.action = QLatin1String(name);
    return setting;
}

// Builds a chat text that is sent at once. The send flag takes part in the comparison, so a row
// holding the same text with the flag off does not equal text("hello"); such settings are built by
// hand in the tests that need them. The characters are read as Latin-1.
THotkeyActionSetting text(const char* chatText)
{
    THotkeyActionSetting setting;
    setting.chatText = QLatin1String(chatText);
    setting.sendAutomatically = true;
    return setting;
}

// Fixture with a page over two sets, "Mine" (current) and "Other". The page gets neither a spell
// storage nor an appearance factory here, so these tests keep to named actions and texts. The
// counts of keys, bars and sets built in SetUp are relied on by the tests below; changing one
// binding shifts several expected numbers.
class HotkeysPage : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the page is constructed from the engine, the root item and
        // the event filter manager that the base fixture provides.
        TDialogTest::SetUp();
        config::THotkeyOptions hotkeys;
        hotkeys.currentHotkeySetName = QStringLiteral("Mine");
        const quint8 on = config::hotkeyChatModeOn;
        // Three keys for one action, one more than a row can show. F1 and F2 appear in the row and
        // F3 stays hidden in the table, which the clearing test uses to see what happens to a key
        // that no row shows.
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F1")), action("ShowOptions"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F2")), action("ShowOptions"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F3")), action("ShowOptions"));
        // The same excess for a text: the row shows Ctrl+F4 and F6, and F5 is bound without being
        // shown. One key carries a modifier so that the filter test has the word "Ctrl" to look
        // for.
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("Ctrl+F4")), text("hello"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F5")), text("hello"));
        hotkeys.setBinding(QStringLiteral("Mine"), on, QKeySequence(QStringLiteral("F6")), text("hello"));
        // The single binding of the chat-off table. It has a text of its own, so a test can tell
        // which chat mode's table is shown, and its count of 1 shows whether a reset of the other
        // table spilled over.
        hotkeys.setBinding(QStringLiteral("Mine"), config::hotkeyChatModeOff, QKeySequence(QStringLiteral("F7")),
                           text("quiet"));
        hotkeys.actionBarMappings(QStringLiteral("Mine"));
        // Two entries at the outer level, 1 and 2, each with one button at index 0. The size of 2
        // checked after a reset and after adding over an existing name refers to these.
        config::THotkeyActionBarMappings mappings;
        mappings[1][0] = text("bar one");
        mappings[2][0] = text("bar two");
        hotkeys.setActionBarMappings(QStringLiteral("Mine"), mappings);
        // The same action under another key, F9, so the key in the row tells which of the two sets
        // is on display.
        hotkeys.setBinding(QStringLiteral("Other"), on, QKeySequence(QStringLiteral("F9")), action("ShowOptions"));
        m_Options.setHotkeyOptions(hotkeys);
        m_pPage = std::make_unique<THotkeysQMLOptionsPage>(m_pEngine.get(), root(), m_pEventFilterManager);
        // Loading gives the page its own copy of the hotkey options. Later edits show up in the
        // page's hotkeyOptions(), while m_Options keeps the loaded state until
        // storeToClientOptions is called.
        m_pPage->loadFromClientOptions(m_Options);
    }
    void TearDown() override
    {
        // The page goes before the base is torn down, since it was built on the engine and root
        // item that belong to the base fixture.
        m_pPage.reset();
        TDialogTest::TearDown();
    }
    // Finds the row by comparing its whole setting, within the rows of the current view and
    // filter. A row that exists but is hidden gives nullptr just as a missing one does, which the
    // tests use to check views. The cast relies on every object of the model being a row wrapper.
    // The pointer is borrowed from the page and must not be deleted.
    const TOrvanHotkeyActionSettingQmlWrapper* visibleRow(const THotkeyActionSetting& setting) const
    {
        for (QObject* pObject : m_pPage->hotkeyModel()) {
            const auto* pRow = static_cast<const TOrvanHotkeyActionSettingQmlWrapper*>(pObject);
            if (pRow->actionSetting() == setting)
                return pRow;
        }
        return nullptr;
    }
    // Gives the index that the page's row requests expect, counted within the visible rows. It
    // holds for the present view and filter, so it is looked up again right before use. Without a
    // match it is -1, which the page treats as no row.
    int visiblePosition(const THotkeyActionSetting& setting) const
    {
        const QList<QObject*> rows = m_pPage->hotkeyModel();
        for (int position = 0; position < rows.size(); ++position)
            if (static_cast<const TOrvanHotkeyActionSettingQmlWrapper*>(rows[position])->actionSetting() == setting)
                return position;
        return -1;
    }
    // Returns the table by value: a snapshot that later edits of the page do not touch. Pointers
    // from find() lead into that snapshot, so the tests keep the table in a local variable while
    // they use them.
    config::THotkeyTable table(const QString& set, quint8 chatMode) const
    {
        return m_pPage->hotkeyOptions().bindings(set).at(chatMode);
    }

    // Plays the part of the client's stored options: the source of each load and the target of
    // each store.
    config::TClientOptions m_Options;
    std::unique_ptr<THotkeysQMLOptionsPage> m_pPage;
};

// Walks through the three views over the same set. The first checks run before any setHotkeyMode
// call, so they also fix the initial view: it lists the actions and leaves out the custom texts.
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
    // The three keys bound to "hello" are gathered into one row, because rows are made per setting
    // and not per key.
    ASSERT_EQ(m_pPage->hotkeyModel().size(), 1);
    const auto* pCustom = visibleRow(text("hello"));
    ASSERT_NE(pCustom, nullptr);
    EXPECT_EQ(pCustom->firstKey(), QKeySequence(QStringLiteral("Ctrl+F4")));
    EXPECT_EQ(pCustom->secondKey(), QKeySequence(QStringLiteral("F6")));

    // The other chat mode's table.
    QSignalSpy sets(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeySetsChanged);
    // The view remains on custom hotkeys, so the change of chat mode alone brings in the row bound
    // to F7. The spy is created just before, so that it counts this one change.
    m_pPage->setChatModeOn(false);
    EXPECT_EQ(sets.count(), 1);
    EXPECT_NE(visibleRow(text("quiet")), nullptr);
    m_pPage->storeToClientOptions(m_Options);
    // The chat mode chosen on the page selects which table is edited. Storing does not carry it
    // over into the chat options, which still say on although the page shows the off table.
    EXPECT_TRUE(m_Options.getChatOptions().chatModeOn);
}

// The one custom row has Ctrl+F4 as its first key, so the lower-case "ctrl" must find it although
// neither its text nor its other keys contain the word. "F99" occurs nowhere and leaves an empty
// list.
TEST_F(HotkeysPage, FilterMatchesKeyTextsIgnoringCase)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_pPage->setNameFilter(QStringLiteral("ctrl"));
    EXPECT_EQ(m_pPage->hotkeyModel().size(), 1);
    m_pPage->setNameFilter(QStringLiteral("F99"));
    EXPECT_TRUE(m_pPage->hotkeyModel().isEmpty());
}

// A row's description colour tells its kind, and an object row its use.
TEST(HotkeysPageRowColour, DescriptionColourFollowsTheSetting)
{
    using config::EHotkeyUseObjectType;
    const auto chat = [](bool automatically) {
        config::THotkeyActionSetting setting;
        setting.chatText = QStringLiteral("hi");
        setting.sendAutomatically = automatically;
        return setting;
    };
    const auto object = [](EHotkeyUseObjectType use) {
        config::THotkeyActionSetting setting;
        setting.objectTypeId = 3031;
        setting.useType = use;
        return setting;
    };
    config::THotkeyActionSetting named;
    named.action = QStringLiteral("ShowOptions");
    config::THotkeyActionSetting passive;
    passive.passiveAbility = 2;
    // The cases cover each branch of the colour choice. The cast value 7 lies outside the use
    // types 0 to 4 and must give the same red as a setting with no content at all. A passive
    // ability expects QColor(), an invalid colour, which is different from black.
    const std::pair<config::THotkeyActionSetting, QColor> cases[] = {
        {chat(true), QColor(255, 255, 255)},
        {chat(false), QColor(175, 175, 175)},
        {object(EHotkeyUseObjectType::Use), QColor(176, 176, 255)},
        {object(EHotkeyUseObjectType::UseOnYourself), QColor(176, 255, 176)},
        {object(EHotkeyUseObjectType::UseOnTarget), QColor(255, 176, 176)},
        {object(EHotkeyUseObjectType::SelectUseTarget), QColor(200, 125, 125)},
        {object(EHotkeyUseObjectType::Equip), QColor(191, 191, 0)},
        {object(static_cast<EHotkeyUseObjectType>(7)), QColor(255, 0, 0)},
        {named, QColor(192, 192, 192)},
        {passive, QColor()},
        {config::THotkeyActionSetting(), QColor(255, 0, 0)},
    };
    int index = 0;
    for (const auto& [setting, colour] : cases) {
        // The colour is read through its property name, the way QML reaches it. An unknown name
        // would yield an invalid QVariant and so an invalid colour, which all cases but the
        // passive one would report.
        const TOrvanHotkeyActionSettingQmlWrapper row(setting);
        EXPECT_EQ(row.property("descriptionColor").value<QColor>(), colour) << "case " << index++;
    }
}

// The send flag of a chat row: a write changes the row and tells so only
// when it differs; the text stays.
TEST(HotkeysPageRowColour, SendAutomaticallyIsWrittenAndNotifiedOnlyWhenItDiffers)
{
    config::THotkeyActionSetting setting;
    setting.chatText = QStringLiteral("hi");
    setting.sendAutomatically = false;
    TOrvanHotkeyActionSettingQmlWrapper row(setting);
    QSignalSpy changed(&row, &TOrvanHotkeyActionSettingQmlWrapper::changed);
    // Starting from false, the sequence false, true, true, false gives no change, a change, no
    // change and a change: two signals in all, the total checked after the loop.
    for (const bool value : {false, true, true, false}) {
        const int before = changed.count();
        // Must be worked out before the write, because afterwards the row already holds the new
        // value and would never differ.
        const bool differs = row.sendAutomatically() != value;
        // setProperty returns true for a declared writable property even if the value stays the
        // same, so this checks that the property exists and can be written, and says nothing about
        // a change.
        ASSERT_TRUE(row.setProperty("sendAutomatically", value));
        EXPECT_EQ(row.sendAutomatically(), value);
        EXPECT_EQ(row.actionSetting().sendAutomatically, value);
        EXPECT_EQ(changed.count(), before + (differs ? 1 : 0)) << "writing " << value;
    }
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(row.actionSetting().chatText, QStringLiteral("hi"));
}

// The automatic switch of sets lives in the page's copy until it is stored.
TEST_F(HotkeysPage, TheAutomaticSetSwitchIsKeptInTheCopyUntilStored)
{
    // The initial value is read instead of assumed, and both writes are made relative to it. The
    // test therefore holds whichever default the options have.
    QSignalSpy switched(m_pPage.get(), &THotkeysQMLOptionsPage::autoswitchHotkeyPresetChanged);
    const bool initial = m_pPage->autoSwitchHotkeyPreset();
    ASSERT_TRUE(m_pPage->setProperty("autoSwitchHotkeyPreset", initial));
    EXPECT_EQ(switched.count(), 0) << "an unchanged value emits nothing";
    ASSERT_TRUE(m_pPage->setProperty("autoSwitchHotkeyPreset", !initial));
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(m_pPage->autoSwitchHotkeyPreset(), !initial);
    EXPECT_EQ(m_pPage->hotkeyOptions().autoSwitchHotkeyPreset, !initial);
    EXPECT_EQ(m_Options.getHotkeyOptions().autoSwitchHotkeyPreset, initial) << "the options wait for the store";
    m_pPage->storeToClientOptions(m_Options);
    EXPECT_EQ(m_Options.getHotkeyOptions().autoSwitchHotkeyPreset, !initial);
}

// Recording takes two steps: a request names the row and the key slot, then the chosen sequence is
// delivered and applied to them. The sequence F1 belongs to "ShowOptions" beforehand, so the test
// follows both the row that gains the key and the one that loses it.
TEST_F(HotkeysPage, RecordedKeyMovesFromTheRowThatHadIt)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_pPage->requestEnterNewHotkeyForAction(visiblePosition(text("hello")), 0);
    // A key index other than 0 and 1 or a row past the list does nothing.
    m_pPage->requestEnterNewHotkeyForAction(0, 2);
    // The two rejected requests stand between the valid one and the delivered key on purpose. They
    // must not disturb the pending target: F1 still has to arrive at the first slot of "hello".
    m_pPage->requestEnterNewHotkeyForAction(99, 0);
    m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(QStringLiteral("F1")));
    const config::THotkeyTable shown = table(QStringLiteral("Mine"), config::hotkeyChatModeOn);
    ASSERT_NE(shown.find(QKeySequence(QStringLiteral("F1"))), nullptr);
    EXPECT_EQ(*shown.find(QKeySequence(QStringLiteral("F1"))), text("hello"));
    // The slot was replaced, not extended, so the key that filled it before is no longer bound to
    // anything.
    EXPECT_EQ(shown.find(QKeySequence(QStringLiteral("Ctrl+F4"))), nullptr);

    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    const auto* pOptions = visibleRow(action("ShowOptions"));
    ASSERT_NE(pOptions, nullptr);
    // With F1 taken away, F2 moves up from the second slot to the first; a row does not keep a gap
    // in front.
    EXPECT_EQ(pOptions->firstKey(), QKeySequence(QStringLiteral("F2")));

    // Nothing is stored before the dialog applies.
    EXPECT_NE(m_Options.getHotkeyOptions(), m_pPage->hotkeyOptions());
    // The comparison before this line and the one after it belong together: the edit exists in the
    // page's copy alone, then the store makes both sides equal.
    m_pPage->storeToClientOptions(m_Options);
    EXPECT_EQ(m_Options.getHotkeyOptions(), m_pPage->hotkeyOptions());
}

// The applied list as written into the options file and as a restart reads it.
TEST_F(HotkeysPage, StoredListIsWrittenToTheOptionsFileAndReadBack)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_pPage->requestEnterNewHotkeyForAction(visiblePosition(text("hello")), 0);
    m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(QStringLiteral("Shift+F11")));
    m_pPage->storeToClientOptions(m_Options);

    // Follows the path hotkeyOptions, hotkeySets, "Mine" in the written document.
    // QJsonValue::toObject gives an empty object when a level is absent, so a changed layout ends
    // in a failed count below and not in a crash.
    const QJsonObject set = m_Options.writeToJson()
                                .object()
                                .value(QStringLiteral("hotkeyOptions"))
                                .toObject()
                                .value(QStringLiteral("hotkeySets"))
                                .toObject()
                                .value(QStringLiteral("Mine"))
                                .toObject();
    // Indexes the array by key text for the checks. Its operator[] inserts an empty object for an
    // unknown key, so the counts are asserted before an entry is read.
    std::map<QString, QJsonObject> chatOn;
    for (const QJsonValue& entry : set.value(QStringLiteral("chatOn")).toArray())
        chatOn[entry.toObject().value(QStringLiteral("keysequence")).toString()] =
            entry.toObject().value(QStringLiteral("actionsetting")).toObject();
    ASSERT_EQ(chatOn.count(QStringLiteral("Shift+F11")), 1u);
    EXPECT_EQ(chatOn[QStringLiteral("Shift+F11")].value(QStringLiteral("chatText")), QJsonValue("hello"));
    EXPECT_EQ(chatOn[QStringLiteral("Shift+F11")].value(QStringLiteral("sendAutomatically")), QJsonValue(true));
    EXPECT_EQ(chatOn.count(QStringLiteral("Ctrl+F4")), 0u) << "the key moved away";
    // A binding that was not edited must come through the page and the file as well: F2 still
    // starts its action.
    ASSERT_EQ(chatOn.count(QStringLiteral("F2")), 1u);
    EXPECT_EQ(chatOn[QStringLiteral("F2")].value(QStringLiteral("action")), QJsonValue("ShowOptions"));

    // A restart reads the same list, and a new page shows the recorded key.
    config::TClientOptions restarted;
    // Reads into options that were just constructed, so whatever equals the page's copy afterwards
    // came from the JSON and not from shared state.
    restarted.readFromJson(m_Options.writeToJson());
    EXPECT_EQ(restarted.getHotkeyOptions(), m_pPage->hotkeyOptions());
    const config::THotkeyOptions read = restarted.getHotkeyOptions();
    // Kept in a local variable because the pointer found next leads into this table and would
    // dangle if the table were a temporary.
    const config::THotkeyTable readTable = read.bindings(QStringLiteral("Mine")).at(config::hotkeyChatModeOn);
    const config::THotkeyActionSetting* pRead = readTable.find(QKeySequence(QStringLiteral("Shift+F11")));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(*pRead, text("hello"));
    // A second page besides the one of the fixture, loaded from the reread options, so the rows
    // are built anew from what was saved.
    THotkeysQMLOptionsPage page(m_pEngine.get(), root(), m_pEventFilterManager);
    page.loadFromClientOptions(restarted);
    page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    bool shown = false;
    for (QObject* pObject : page.hotkeyModel()) {
        const auto* pRow = static_cast<const TOrvanHotkeyActionSettingQmlWrapper*>(pObject);
        // Setting and first key have to match in the same row. Either one alone could be true of a
        // list in which the key went to the wrong row.
        shown = shown || (pRow->actionSetting() == text("hello") &&
                          pRow->firstKey() == QKeySequence(QStringLiteral("Shift+F11")));
    }
    EXPECT_TRUE(shown);
}

// Recording the second key fills that slot only; the row that had the key
// loses it.
TEST_F(HotkeysPage, RecordedSecondKeyReplacesOnlyTheSecondKey)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    const auto* pHello = visibleRow(text("hello"));
    ASSERT_NE(pHello, nullptr);
    // Copies of both keys from before the edit: F6 is expected to vanish from the table, Ctrl+F4
    // to stay. The second must not be empty, or the later lookup of it would test the empty key
    // sequence instead of a lost binding.
    const QKeySequence first = pHello->firstKey();
    const QKeySequence second = pHello->secondKey();
    ASSERT_FALSE(second.isEmpty());
    m_pPage->requestEnterNewHotkeyForAction(visiblePosition(text("hello")), 1);
    m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(QStringLiteral("F2")));
    // The pointer taken before the recording is still used here, so the test also relies on the
    // row being changed in place and not replaced by a new object.
    EXPECT_EQ(pHello->firstKey(), first);
    EXPECT_EQ(pHello->secondKey(), QKeySequence(QStringLiteral("F2")));
    const config::THotkeyTable shown = table(QStringLiteral("Mine"), config::hotkeyChatModeOn);
    ASSERT_NE(shown.find(QKeySequence(QStringLiteral("F2"))), nullptr);
    EXPECT_EQ(*shown.find(QKeySequence(QStringLiteral("F2"))), text("hello"));
    EXPECT_EQ(shown.find(second), nullptr);
    ASSERT_NE(shown.find(first), nullptr);
    EXPECT_EQ(*shown.find(first), text("hello"));
}

// Choosing another set in the list makes it current and shows its rows;
// choosing the current one again changes nothing.
TEST_F(HotkeysPage, ChoosingASetInTheListShowsItsRows)
{
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    const QStringList names = m_pPage->property("hotkeySetNamesModel").toStringList();
    // The position is looked up by name, so the test does not depend on how the names are sorted.
    const int other = names.indexOf(QStringLiteral("Other"));
    ASSERT_GE(other, 0);
    const int mine = m_pPage->property("hotkeySetNamesIndex").toInt();
    ASSERT_EQ(names.value(mine), QStringLiteral("Mine"));
    QSignalSpy sets(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeySetsChanged);

    // Writing the present index back is what a list control may do while it is being set up. It
    // must stay silent, or the page would rebuild its rows for nothing.
    m_pPage->setProperty("hotkeySetNamesIndex", mine);
    EXPECT_EQ(sets.count(), 0);
    m_pPage->setProperty("hotkeySetNamesIndex", other);
    EXPECT_EQ(sets.count(), 1);
    EXPECT_EQ(m_pPage->hotkeyOptions().currentHotkeySetName, QStringLiteral("Other"));
    EXPECT_EQ(m_pPage->property("hotkeySetNamesIndex").toInt(), other);
    const auto* pOptions = visibleRow(action("ShowOptions"));
    ASSERT_NE(pOptions, nullptr);
    // F9 is bound to this action in "Other" alone; F1 here would mean that the rows of "Mine" were
    // still shown.
    EXPECT_EQ(pOptions->firstKey(), QKeySequence(QStringLiteral("F9")));
}

// Loading hands the object dialog the smoothing of the antialiasing mode:
// smooth only for plain antialiasing, not for none or retro.
TEST_F(HotkeysPage, LoadTellsTheObjectDialogWhetherPicturesAreSmoothed)
{
    const std::pair<config::EAntialiasingMode, bool> modes[] = {{config::EAntialiasingMode::Antialiasing, true},
                                                                {config::EAntialiasingMode::Retro, false},
                                                                {config::EAntialiasingMode::None, false}};
    // The one page is loaded again for each mode, smoothing first. A flag that was switched on and
    // not taken back by the next load would therefore fail at the retro case.
    for (const auto& [mode, smooth] : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        m_Options.setAntialiasingMode(mode);
        m_pPage->loadFromClientOptions(m_Options);
        EXPECT_EQ(m_pPage->objectDialog().clientSettingSmoothFiltering(), smooth);
    }
}

// The name of the current set decides which defaults a reset takes. The test also fixes how far a
// reset reaches: the shown chat mode's table is replaced, while the other table and the action
// bars keep their sizes.
TEST_F(HotkeysPage, ResetTakesTheVocationOrTheGlobalDefaults)
{
    struct TCase
    {
        const char* m_pSet;
        const char* m_pDefaults;
    };
    const config::THotkeyOptions loaded = m_Options.getHotkeyOptions();
    // The name is matched with its exact spelling. "Paladin" gets the defaults of that vocation,
    // while "paladin" in lower case counts as any other name and gets the global shortcuts.
    for (const TCase& testCase : {TCase{"Paladin", "Paladin"}, TCase{"paladin", "GlobalShortcuts"}}) {
        SCOPED_TRACE(testCase.m_pSet);
        // Each turn starts from the copy taken before the loop, since m_Options is overwritten
        // below and would otherwise no longer contain a set called "Mine".
        config::THotkeyOptions hotkeys = loaded;
        hotkeys.renameHotkeySet(QStringLiteral("Mine"), QLatin1String(testCase.m_pSet));
        hotkeys.currentHotkeySetName = QLatin1String(testCase.m_pSet);
        m_Options.setHotkeyOptions(hotkeys);
        m_pPage->loadFromClientOptions(m_Options);
        m_pPage->resetHotkeyPage();
        EXPECT_EQ(table(QLatin1String(testCase.m_pSet), config::hotkeyChatModeOn),
                  config::defaultHotkeyBindings(QLatin1String(testCase.m_pDefaults)).at(config::hotkeyChatModeOn));
        // The one binding loaded for chat off, F7, is still counted after the reset, which was
        // made while chat on was shown.
        EXPECT_EQ(table(QLatin1String(testCase.m_pSet), config::hotkeyChatModeOff).size(), 1u);
        EXPECT_EQ(m_pPage->hotkeyOptions().actionBarMappings(QLatin1String(testCase.m_pSet)).size(), 2u);
    }
}

// The steps build on one another and on the current set: each operation works on whatever the one
// before it made current. Reordering them changes which set is cloned, renamed or removed.
TEST_F(HotkeysPage, SetOperationsAddCloneRenameAndRemove)
{
    QSignalSpy sets(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeySetsChanged);
    // Adding under an existing name resets its bindings and keeps its bars.
    m_pPage->requestAddPreset();
    EXPECT_TRUE(m_pPage->presetNameDialog().isShown());
    m_pPage->onPresetTextEntered(QStringLiteral("Mine"));
    // Compares the bindings of both chat modes at once, so the chat-off table with F7 has to be
    // replaced too, unlike with a reset of the page.
    EXPECT_EQ(m_pPage->hotkeyOptions().bindings(QStringLiteral("Mine")),
              config::defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")));
    EXPECT_EQ(m_pPage->hotkeyOptions().actionBarMappings(QStringLiteral("Mine")).size(), 2u);

    m_pPage->requestCloneCurrentPreset();
    m_pPage->onPresetTextEntered(QStringLiteral("Copy"));
    // The clone becomes the current set. The renames that follow depend on this, as they take no
    // name of the set they act on.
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
    // The renamed set is gone under its old name and holds its content under the new one. The
    // former "Other" with its F9 binding is overwritten, so three sets become two.
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySetNames().count(QStringLiteral("Copy")), 0u);
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Other")), copy);

    // An empty name is ignored.
    m_pPage->requestAddPreset();
    m_pPage->onPresetTextEntered(QString());
    // "Mine" and "Other" are left. Had the empty name been accepted, a third set would be counted
    // here.
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySets.size(), 2u);

    // Removing the current set makes the first remaining name current.
    m_pPage->requestRemoveCurrentPreset();
    EXPECT_TRUE(m_pPage->removeConfirmation().isShown());
    // Emits the confirmation's own signal in place of a click, so the page runs the same handler
    // as with a real answer.
    emit m_pPage->removeConfirmation().acceptClicked(false);
    EXPECT_EQ(m_pPage->hotkeyOptions().currentHotkeySetName, QStringLiteral("Mine"));
    EXPECT_EQ(m_pPage->hotkeyOptions().hotkeySets.size(), 1u);
    // Five in total, which fits one signal each for the add, the clone, the two renames and the
    // removal, and none for the empty name.
    EXPECT_EQ(sets.count(), 5);
}

// Each set request asks for a name with its own caption, description and
// initial text, at most 29 characters, and the name entered does that
// request's operation: a new set of the defaults, a copy of the current set,
// or the current set renamed.
TEST_F(HotkeysPage, EachSetRequestAsksWithItsOwnTextsAndDoesItsOperation)
{
    struct TRow
    {
        // The three requests share one signature without arguments, so the table can hold them as
        // member function pointers and the loop runs the same checks for each.
        void (THotkeysQMLOptionsPage::*request)();
        const char* caption;
        const char* description;
        // A rename starts from the present name so that it can be corrected; the other two start
        // with an empty field.
        bool currentNameShown;
        const char* operation;
    };
    const TRow rows[] = {
        {&THotkeysQMLOptionsPage::requestAddPreset, "add_hokey_preset_caption", "new_hokey_preset_name", false, "add"},
        {&THotkeysQMLOptionsPage::requestCloneCurrentPreset, "copy_hokey_preset_caption", "new_hokey_preset_name",
         false, "clone"},
        {&THotkeysQMLOptionsPage::requestRenameCurrentPreset, "rename_hokey_preset_caption", "rename_hokey_preset_text",
         true, "rename"},
    };
    const config::THotkeyOptions loaded = m_Options.getHotkeyOptions();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.operation);
        // Every turn begins with the loaded sets. Without this the "Zed" of one operation would
        // still exist in the next and hide what that one did.
        m_Options.setHotkeyOptions(loaded);
        m_pPage->loadFromClientOptions(m_Options);
        const config::THotkeySet mine = m_pPage->hotkeyOptions().hotkeySet(QStringLiteral("Mine"));
        (m_pPage.get()->*row.request)();
        const auto& dialog = m_pPage->presetNameDialog();
        EXPECT_TRUE(dialog.isShown());
        // Both sides go through qtTrId, which returns the id itself when no translation is
        // installed. The comparison therefore works with and without loaded translations.
        EXPECT_EQ(dialog.caption(), qtTrId(row.caption));
        EXPECT_EQ(dialog.description(), qtTrId(row.description));
        EXPECT_EQ(dialog.maxInputLength(), 29u);
        EXPECT_EQ(dialog.enteredText(), row.currentNameShown ? QStringLiteral("Mine") : QString());

        m_pPage->onPresetTextEntered(QStringLiteral("Zed"));
        const config::THotkeyOptions& after = m_pPage->hotkeyOptions();
        const bool mineKept = after.hotkeySetNames().count(QStringLiteral("Mine")) != 0;
        // Compared as std::string, because == on two character pointers would compare addresses
        // and not the words.
        if (std::string(row.operation) == "add") {
            EXPECT_EQ(after.bindings(QStringLiteral("Zed")),
                      config::defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")));
            EXPECT_TRUE(mineKept);
        } else if (std::string(row.operation) == "clone") {
            EXPECT_EQ(after.hotkeySet(QStringLiteral("Zed")), mine);
            EXPECT_TRUE(mineKept);
        } else {
            EXPECT_EQ(after.hotkeySet(QStringLiteral("Zed")), mine);
            EXPECT_FALSE(mineKept);
        }
        // Whichever of the three operations ran, the entered name is the current set afterwards.
        EXPECT_EQ(after.currentHotkeySetName, QStringLiteral("Zed"));
    }
}

// On its page, removing a set is offered only while another set remains.
TEST_F(HotkeysPage, ThePageOffersRemovalOnlyWhileAnotherSetRemains)
{
    // Creates the real QML page over the C++ page, handed in as its "page" property. The item is a
    // local variable, so it is destroyed at the end of the test, before TearDown destroys the page
    // it is bound to.
    std::unique_ptr<QQuickItem> pItem(orvan::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(QStringLiteral("qrc:/qml/OptionsPageHotkeys.qml")), m_pEngine.get(), root(), nullptr,
        {{QStringLiteral("page"), QVariant::fromValue<QObject*>(m_pPage.get())}}));
    QQuickItem* pRemove = findItem(pItem.get(), QStringLiteral("removeHotkeySetButton"));
    ASSERT_NE(pRemove, nullptr);
    ASSERT_EQ(m_pPage->hotkeyOptions().hotkeySets.size(), 2u);
    EXPECT_TRUE(pRemove->isEnabled());
    m_pPage->requestRemoveCurrentPreset();
    emit m_pPage->removeConfirmation().acceptClicked(false);
    ASSERT_EQ(m_pPage->hotkeyOptions().hotkeySets.size(), 1u);
    // The same button object is checked throughout, without loading the QML again. It has to
    // follow the number of sets by itself, from two sets to one and back to two.
    EXPECT_FALSE(pRemove->isEnabled());
    m_pPage->requestAddPreset();
    m_pPage->onPresetTextEntered(QStringLiteral("Another"));
    EXPECT_TRUE(pRemove->isEnabled());
}

// Rows are addressed by visible position here. The custom view has exactly one row, "hello" at
// position 0, so both -1 and 5 lie outside of it.
TEST_F(HotkeysPage, ActionMenuOffersAssignmentsAndClearsOnlyExistingRows)
{
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The page opens its menu through the global context menu, so that has to be set before the
    // first request; the entries are then read from the controller held here.
    setGlobalContextMenu(pMenu);
    m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);

    // A position of -1 or one past the rows stands for a new row: it offers
    // the three assignments and no clear entry.
    for (const int position : {-1, 5}) {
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
    // The three assignments, an entry with an empty text and the clear entry. Clear is the last
    // one, which is why it is picked with last() below.
    ASSERT_EQ(entries.size(), 5);
    emit static_cast<TContextMenuEntryItem*>(entries.last())->triggered();
    EXPECT_TRUE(m_pPage->hotkeyModel().isEmpty());
    // The table is written from the rows: the action's third key, which
    // no row shows, goes with the edit.
    const config::THotkeyTable shown = table(QStringLiteral("Mine"), config::hotkeyChatModeOn);
    // Six bindings were loaded for chat on. Clearing takes the three of "hello", even F5 which its
    // row did not show, and F3 drops out as well, which leaves F1 and F2.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.find(QKeySequence(QStringLiteral("F3"))), nullptr);
    setGlobalContextMenu(nullptr);
}

// The first two types are registered with the appearances in SetUp. The last is left out there on
// purpose, to serve as a type that no appearance describes.
constexpr quint16 hotkeyPlainTypeId = 3100;
constexpr quint16 hotkeyFluidTypeId = 3101;
constexpr quint16 hotkeyUnknownTypeId = 3999;

// Picks a spell by what the tests need, parameter hints and a formula, and not by a fixed id, so
// edits of the spell table do not break them. If none qualifies, the exception makes the calling
// test fail with a clear reason.
const game::TSpellInfo& hotkeySpellTakingParameters()
{
    for (const auto& [id, info] : game::spellDefinitions())
        if (!info.parameterHints.isEmpty() && !info.formulaRaw.isEmpty())
            return info;
    throw std::logic_error("no spell with parameters in the table");
}

THotkeyActionSetting objectSetting(quint16 typeId, config::EHotkeyUseObjectType useType)
{
    THotkeyActionSetting setting;
    setting.setUseObject(typeId);
    setting.useType = useType;
    return setting;
}

// Custom rows of every kind: a text, a spell with its parameter, an object
// and a fluid container holding a liquid (its setting also names a tier).
class HotkeysPageRows : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The spell dialog's icons.
        orvan::shared::registerImageProviders(*m_pEngine);
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        const auto kind = appearances::EAppearanceKind::Object;
        // Both types can be taken, but only the second is flagged as a liquid container. The two
        // therefore differ in just the trait that the liquid tests depend on.
        orvan::test::TAppearanceTypeBuilder plain(kind, hotkeyPlainTypeId);
        plain.flags().set_take(true);
        pManager->addAppearanceType(kind, hotkeyPlainTypeId, plain.build());
        orvan::test::TAppearanceTypeBuilder fluid(kind, hotkeyFluidTypeId);
        fluid.flags().set_take(true);
        fluid.flags().set_liquidcontainer(true);
        pManager->addAppearanceType(kind, hotkeyFluidTypeId, fluid.build());
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);

        m_SpellText = m_Spells.spellFormula(hotkeySpellTakingParameters().enumId, QStringLiteral("somebody"));
        THotkeyActionSetting fluidSetting = objectSetting(hotkeyFluidTypeId, config::EHotkeyUseObjectType::UseOnTarget);
        // This setting names a liquid and a tier at the same time, which lets a test see which of
        // them the object dialog goes by.
        fluidSetting.setUseObjectWithLiquidType(hotkeyFluidTypeId, 11);
        fluidSetting.hasTier = true;
        fluidSetting.upgradeTier = 2;
        m_FluidSetting = fluidSetting;

        config::THotkeyOptions hotkeys;
        hotkeys.currentHotkeySetName = QStringLiteral("Mine");
        const auto bind = [&](const char* key, const THotkeyActionSetting& setting) {
            hotkeys.setBinding(QStringLiteral("Mine"), config::hotkeyChatModeOn, QKeySequence(QLatin1String(key)),
                               setting);
        };
        // The keys are bound in mixed order, F4, F2, Ctrl+F1, F3. The sorted order found by the
        // ordering test is then the work of the page and not of this list.
        bind("F4", text("hello"));
        // A spell row has no kind of its own in the options: it is chat text made of the spell's
        // words and parameter. The temporary byte array lives until the call returns, by which
        // time the text has been copied into the setting.
        bind("F2", text(m_SpellText.toUtf8().constData()));
        bind("Ctrl+F1", objectSetting(hotkeyPlainTypeId, config::EHotkeyUseObjectType::UseOnYourself));
        bind("F3", m_FluidSetting);
        bind("F9", action("ShowOptions"));
        m_Options.setHotkeyOptions(hotkeys);
        // Unlike the other fixture, this page gets the spell storage, to recognise spells in
        // texts, and the factory, to look up object types.
        m_pPage = std::make_unique<THotkeysQMLOptionsPage>(m_pEngine.get(), root(), m_pEventFilterManager, &m_Spells,
                                                           m_pFactory);
        m_pPage->loadFromClientOptions(m_Options);
        m_pPage->setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
        m_pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
        setGlobalContextMenu(m_pMenu);
    }
    void TearDown() override
    {
        // The global menu is cleared before the page and the engine go, so that it does not keep
        // the controller alive beyond the objects it was built on.
        setGlobalContextMenu(nullptr);
        m_pMenu.reset();
        m_pPage.reset();
        TDialogTest::TearDown();
    }
    // The whole-list position of the row holding a setting; -1 without one.
    int rowIndex(const THotkeyActionSetting& setting) const
    {
        // rows() covers all views, whereas hotkeyModel() holds the visible rows. This index is the
        // button id the assignment dialogs work with, so it must not be mixed up with a visible
        // position.
        const auto& rows = m_pPage->rows();
        for (std::size_t position = 0; position < rows.size(); ++position)
            if (rows[position]->actionSetting() == setting)
                return static_cast<int>(position);
        return -1;
    }
    TOrvanHotkeyActionSettingQmlWrapper* row(const THotkeyActionSetting& setting) const
    {
        const int position = rowIndex(setting);
        return position < 0 ? nullptr : m_pPage->rows()[static_cast<std::size_t>(position)];
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* pEntry : m_pMenu->entries())
            texts << static_cast<TContextMenuEntryItem*>(pEntry)->text();
        return texts;
    }
    // Opens the menu of a row by its visible position and chooses an entry.
    void chooseEntry(int visiblePosition, int entry)
    {
        // The entries belong to the row the menu was last opened for, so it is opened anew for
        // every choice. Entry 0 is the spell, 1 the object, 2 the text. The assertion leaves only
        // this helper; a calling test goes on after it fails.
        m_pPage->requestEditActionForHotkey(visiblePosition);
        ASSERT_LT(entry, m_pMenu->entries().size());
        emit static_cast<TContextMenuEntryItem*>(m_pMenu->entries()[entry])->triggered();
    }
    int visiblePosition(const THotkeyActionSetting& setting) const
    {
        // Looks up the row object in the visible list. A hidden or missing row gives -1, and a
        // menu opened with that is the one for a new row, with three entries instead of five.
        return m_pPage->hotkeyModel().indexOf(row(setting));
    }
    config::THotkeyTable shownTable() const
    {
        return m_pPage->hotkeyOptions().bindings(QStringLiteral("Mine")).at(config::hotkeyChatModeOn);
    }
    // Builds the expected caption: the kind is inserted into the "edit" wording if the row already
    // holds that kind, and into the "assign" wording if choosing it would replace the content.
    static QString entry(bool edit, const char* kind)
    {
        return qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(kind));
    }

    // The page receives a plain pointer to this storage, so it has to outlive the page; TearDown
    // destroys the page while the members still exist.
    game::TSpellInfoStorage m_Spells;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    QString m_SpellText;
    THotkeyActionSetting m_FluidSetting;
    config::TClientOptions m_Options;
    std::unique_ptr<THotkeysQMLOptionsPage> m_pPage;
    std::shared_ptr<TContextMenuController> m_pMenu;
};

TEST_F(HotkeysPageRows, RowsAreOrderedCustomThenTriggersThenActionsAndCustomByKey)
{
    // A reference to the page's own list and not a copy, so the row added at the end of the test
    // can be seen through it.
    const auto& rows = m_pPage->rows();
    ASSERT_GE(rows.size(), 5u);
    // Custom rows by their first key: F2 < F3 < F4 by key code, and a key
    // with a modifier carries a larger code.
    EXPECT_EQ(rows[0]->firstKey(), QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(rows[1]->firstKey(), QKeySequence(QStringLiteral("F3")));
    EXPECT_EQ(rows[2]->firstKey(), QKeySequence(QStringLiteral("F4")));
    // In Qt's codes F4 is 0x01000033, and Ctrl adds 0x04000000 to F1's 0x01000030, giving
    // 0x05000030. Ctrl+F1 therefore follows F4 although F1 alone would come first.
    EXPECT_EQ(rows[3]->firstKey(), QKeySequence(QStringLiteral("Ctrl+F1")));
    EXPECT_EQ(m_pPage->hotkeyModel().size(), 4);
    // Then every trigger, then every other action, each by description.
    std::size_t firstStandard = 4;
    // Counts past the triggers that start at index 4, after the four custom rows. The size check
    // comes first in the condition, so a list of nothing but triggers ends the loop without
    // reading past it.
    while (firstStandard < rows.size() &&
           rows[firstStandard]->actionSetting().action.startsWith(QStringLiteral("TriggerActionButton")))
        ++firstStandard;
    EXPECT_GT(firstStandard, 4u);
    for (std::size_t position = firstStandard; position < rows.size(); ++position) {
        EXPECT_FALSE(rows[position]->actionSetting().action.startsWith(QStringLiteral("TriggerActionButton")));
        if (position > firstStandard) {
            // Each row is compared with its predecessor, asking for "not less" so that two equal
            // descriptions may stand side by side.
            EXPECT_FALSE(rows[position]->descriptionText() < rows[position - 1]->descriptionText()) << position;
        }
    }

    // A custom row without a key comes after those with one.
    m_pPage->onTextAssignedToHotkeyAction(std::numeric_limits<TActionButtonID>::max(), QStringLiteral("later"), false);
    // The largest id lies past the rows and so makes a new one. It lands at index 4, behind the
    // four rows with keys and ahead of the triggers, and not at the end of the whole list.
    EXPECT_EQ(rows[4]->actionSetting().chatText, QStringLiteral("later"));
    EXPECT_TRUE(rows[4]->firstKey().isEmpty());
}

// For every row the menu has the same five entries; what differs is which one says "edit". A
// spell's words are stored as chat text, so the page has to recognise them and must not offer the
// row as a text to edit.
TEST_F(HotkeysPageRows, MenuKnowsSpellTextAndObjectRows)
{
    struct TCase
    {
        const char* m_pWhat;
        THotkeyActionSetting m_Setting;
        bool m_bSpell, m_bObject, m_bText;
    };
    const TCase cases[] = {
        {"a spell's words with a parameter", text(m_SpellText.toUtf8().constData()), true, false, false},
        {"a plain sentence", text("hello"), false, false, true},
        {"an object", objectSetting(hotkeyPlainTypeId, config::EHotkeyUseObjectType::UseOnYourself), false, true,
         false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_pWhat);
        m_pPage->requestEditActionForHotkey(visiblePosition(testCase.m_Setting));
        EXPECT_EQ(menuTexts(), (QStringList{entry(testCase.m_bSpell, "actionbar_contextmenu_spell"),
                                            entry(testCase.m_bObject, "actionbar_contextmenu_object"),
                                            entry(testCase.m_bText, "actionbar_contextmenu_text"), QString(),
                                            qtTrId("actionbar_contextmenu_clear_action")}));
    }
}

// Follows an entry from the menu into its dialog and, for the text, back into the table. The
// dialog is told which row it works on through its button id, and its answer is applied to that
// row.
TEST_F(HotkeysPageRows, SpellAndTextEntriesOpenTheirDialogsForTheRow)
{
    // The spell row: the spell dialog edits the spell with its parameter.
    const int spellRow = rowIndex(text(m_SpellText.toUtf8().constData()));
    chooseEntry(visiblePosition(text(m_SpellText.toUtf8().constData())), 0);
    TAssignSpellActionDialogController& spells = m_pPage->spellDialog();
    EXPECT_TRUE(spells.isShown());
    EXPECT_FALSE(spells.showActionBarTarget());
    // The id is the position in the whole list, not the visible one, although the menu was opened
    // by visible position. The page translates between the two.
    EXPECT_EQ(spells.buttonId(), static_cast<uint>(spellRow));
    EXPECT_EQ(spells.selectedSpell(), hotkeySpellTakingParameters().enumId);
    // The formula may wrap the parameter in quotes or spaces. They are removed here, as the name
    // itself is what must survive the way through the text and back.
    EXPECT_EQ(spells.spellParameters().trimmed().remove(QLatin1Char('"')), QStringLiteral("somebody"));
    spells.close();

    // A plain sentence opens the spell dialog empty but the text dialog with
    // the sentence.
    const int sentence = visiblePosition(text("hello"));
    chooseEntry(sentence, 0);
    EXPECT_TRUE(spells.isShown());
    EXPECT_EQ(spells.selectedSpell(), 0);
    spells.close();
    chooseEntry(sentence, 2);
    TAssignTextActionDialogController& texts = m_pPage->textDialog();
    EXPECT_TRUE(texts.isShown());
    EXPECT_EQ(texts.text(), QStringLiteral("hello"));
    EXPECT_TRUE(texts.sendAutomatically());

    // Its answer replaces the row's setting and keeps its key.
    texts.onOkClicked(QStringLiteral("bye"), false);
    // Built by hand, because text() would switch on sending at once, while the dialog answered
    // with false.
    THotkeyActionSetting bye;
    bye.chatText = QStringLiteral("bye");
    ASSERT_NE(shownTable().find(QKeySequence(QStringLiteral("F4"))), nullptr);
    EXPECT_EQ(*shownTable().find(QKeySequence(QStringLiteral("F4"))), bye);
    // The dialog's OK reaches the page's copy and no further. The options still hold the old text,
    // since nothing has been stored.
    EXPECT_EQ(m_Options.getHotkeyOptions()
                  .bindings(QStringLiteral("Mine"))
                  .at(config::hotkeyChatModeOn)
                  .find(QKeySequence(QStringLiteral("F4")))
                  ->chatText,
              QStringLiteral("hello"));
}

TEST_F(HotkeysPageRows, ObjectEntryEditsTheObjectWithItsLiquidBeforeItsTier)
{
    chooseEntry(visiblePosition(m_FluidSetting), 1);
    TAssignObjectActionDialogController& objects = m_pPage->objectDialog();
    EXPECT_TRUE(objects.isShown());
    // The setting carries liquid 11 and tier 2, but an object instance is described here by its
    // liquid. The tier does not appear in what the dialog is opened with.
    EXPECT_EQ(objects.objectType(), appearances::TObjectAppearanceInstanceTypeID::liquid(
                                        hotkeyFluidTypeId, static_cast<appearances::ELiquidType>(11)));
    EXPECT_EQ(objects.useObjectType(), static_cast<uint>(config::EHotkeyUseObjectType::UseOnTarget));

    // The answer for the row: a new object and use, the keys stay.
    QSignalSpy model(m_pPage.get(), &THotkeysQMLOptionsPage::hotkeyListModelChanged);
    // The signal is emitted as the dialog would on OK, with the row's whole-list position as the
    // id. That position is worked out while the row still holds the old setting, since it could
    // not be found by it later.
    emit objects.requestAssignObject(static_cast<TActionButtonID>(rowIndex(m_FluidSetting)),
                                     appearances::TObjectAppearanceInstanceTypeID::plain(hotkeyPlainTypeId),
                                     config::EHotkeyUseObjectType::Equip, true);
    // Editing an existing row must not announce a new list: the row objects stay, and each reports
    // its own changes.
    EXPECT_EQ(model.count(), 0);
    const config::THotkeyTable shown = shownTable();
    const config::THotkeyActionSetting* pBound = shown.find(QKeySequence(QStringLiteral("F3")));
    ASSERT_NE(pBound, nullptr);
    EXPECT_EQ(pBound->objectTypeId, hotkeyPlainTypeId);
    // Liquid and tier belonged to the old object. They have to be cleared with it, or the plain
    // object would inherit values that do not fit it.
    EXPECT_FALSE(pBound->hasLiquidType());
    EXPECT_FALSE(pBound->hasUpgradeTier());
    EXPECT_EQ(pBound->useType, config::EHotkeyUseObjectType::Equip);
    EXPECT_TRUE(pBound->useEquipSmartMode);
}

// A row shows object id, liquid, count and hook direction for the picture. The values come from
// the setting only if the type can be looked up; the second half gives the row a type that is not
// registered.
TEST_F(HotkeysPageRows, ObjectRowsShowTheirObject)
{
    const TOrvanHotkeyActionSettingQmlWrapper* pFluid = row(m_FluidSetting);
    ASSERT_NE(pFluid, nullptr);
    EXPECT_EQ(pFluid->objectID(), hotkeyFluidTypeId);
    EXPECT_EQ(static_cast<int>(pFluid->liquidType()), 11);
    EXPECT_EQ(pFluid->objectCount(), 1u);
    EXPECT_EQ(pFluid->hookDirection(), qmlcomponents::TObjectAppearanceInstanceInfoQmlType::NONE);

    // A type the appearances do not know (the options are a user file)
    // shows no object.
    emit m_pPage->objectDialog().requestAssignObject(
        static_cast<TActionButtonID>(rowIndex(m_FluidSetting)),
        appearances::TObjectAppearanceInstanceTypeID::plain(hotkeyUnknownTypeId), config::EHotkeyUseObjectType::Use,
        false);
    const TOrvanHotkeyActionSettingQmlWrapper* pUnknown =
        row(objectSetting(hotkeyUnknownTypeId, config::EHotkeyUseObjectType::Use));
    // The row is found by the unknown id, so the setting itself keeps the number. What falls back
    // to 0 and an empty liquid is what the row displays.
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_EQ(pUnknown->objectID(), 0u);
    EXPECT_EQ(pUnknown->liquidType(), qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EMPTY);
}

// Writes the properties QML binds to and checks the setting behind them. An equal value must stay
// without a signal, and a new kind of content must push out the old one.
TEST_F(HotkeysPageRows, RowPropertiesWriteTheirField)
{
    TOrvanHotkeyActionSettingQmlWrapper* pObject =
        row(objectSetting(hotkeyPlainTypeId, config::EHotkeyUseObjectType::UseOnYourself));
    ASSERT_NE(pObject, nullptr);
    QSignalSpy changed(pObject, &TOrvanHotkeyActionSettingQmlWrapper::changed);
    struct TCase
    {
        int m_Written;
        int m_Read;
        int m_Signals;
    };
    // Outside 1 .. 4 reads Use (0); an equal value emits nothing.
    for (const TCase& testCase : {TCase{7, 0, 1}, TCase{-1, 0, 0}, TCase{4, 4, 1}, TCase{4, 4, 0}, TCase{1, 1, 1}}) {
        changed.clear();
        EXPECT_TRUE(pObject->setProperty("useObjectType", testCase.m_Written));
        EXPECT_EQ(pObject->property("useObjectType").toInt(), testCase.m_Read) << testCase.m_Written;
        EXPECT_EQ(changed.count(), testCase.m_Signals) << testCase.m_Written;
    }
    EXPECT_TRUE(pObject->property("isUseWithObject").toBool());
    EXPECT_FALSE(pObject->property("canHaveSmartMode").toBool());
    changed.clear();
    pObject->setProperty("smartModeEnabled", true);
    pObject->setProperty("smartModeEnabled", true);
    // Two equal writes, one signal. The flag is kept in the setting even though the row says it
    // cannot have the smart mode at present.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(pObject->actionSetting().useEquipSmartMode);

    // A text takes the place of the object and of its liquid.
    TOrvanHotkeyActionSettingQmlWrapper* pFluid = row(m_FluidSetting);
    pFluid->setProperty("chatText", QStringLiteral("drink"));
    // The content of a setting is exclusive: with the text written, the object id returns to 0 and
    // the liquid goes too, so the row counts as chat text and no longer as an object.
    EXPECT_EQ(pFluid->actionSetting().objectTypeId, 0);
    EXPECT_FALSE(pFluid->actionSetting().hasLiquid);
    EXPECT_TRUE(pFluid->property("isChatText").toBool());
    EXPECT_FALSE(pFluid->property("isUseObject").toBool());
}

// Follows a row without a key from its creation to the store. Until a key is recorded it lives in
// the page's table under the empty key sequence, which has room for one row and is left out of the
// options.
TEST_F(HotkeysPageRows, NewRowsComeFromTheMenuOfNoRow)
{
    // The new-row menu opens each dialog empty for a position past the rows.
    m_pPage->requestAddNewCustomHotkey();
    ASSERT_EQ(menuTexts().size(), 3);
    emit static_cast<TContextMenuEntryItem*>(m_pMenu->entries()[0])->triggered();
    TAssignSpellActionDialogController& spells = m_pPage->spellDialog();
    EXPECT_TRUE(spells.isShown());
    // An id at or past the number of rows tells the page that the answer is for a new row and not
    // for an existing one.
    EXPECT_GE(spells.buttonId(), m_pPage->rows().size());

    // A spell chosen there is a new custom row without keys, its words sent
    // at once.
    const game::TSpellInfo& spell = hotkeySpellTakingParameters();
    emit spells.requestAssignSpell(spells.buttonId(), spell.enumId, QStringLiteral("friend"));
    // The expected setting is made from the same formula the page uses, with sending switched on.
    // It is then used to find the new row by content, as its position is not known here.
    THotkeyActionSetting cast =
        text(m_Spells.spellFormula(spell.enumId, QStringLiteral("friend")).toUtf8().constData());
    TOrvanHotkeyActionSettingQmlWrapper* pNew = row(cast);
    ASSERT_NE(pNew, nullptr);
    EXPECT_TRUE(pNew->isVisible());
    EXPECT_TRUE(pNew->firstKey().isEmpty());
    ASSERT_NE(shownTable().find(QKeySequence()), nullptr);

    // A second key-less row takes the place of the first.
    m_pPage->onTextAssignedToHotkeyAction(static_cast<TActionButtonID>(-1), QStringLiteral("second"), true);
    // Both rows would sit under the empty key, and the later one wins. Giving a new row its key
    // before adding another one is what keeps it.
    EXPECT_EQ(row(cast), nullptr);
    ASSERT_NE(row(text("second")), nullptr);

    // A key recorded for it keeps it; without one, store drops it.
    m_pPage->requestEnterNewHotkeyForAction(visiblePosition(text("second")), 0);
    m_pPage->onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence(QStringLiteral("Ctrl+F4")));
    // Possible only because "second" has its key by now and no longer occupies the empty slot. The
    // table then holds one row with a key and one without, so the store has something to keep and
    // something to drop.
    m_pPage->onTextAssignedToHotkeyAction(static_cast<TActionButtonID>(-1), QStringLiteral("dropped"), true);
    m_pPage->storeToClientOptions(m_Options);
    const config::THotkeyTable stored =
        m_Options.getHotkeyOptions().bindings(QStringLiteral("Mine")).at(config::hotkeyChatModeOn);
    ASSERT_NE(stored.find(QKeySequence(QStringLiteral("Ctrl+F4"))), nullptr);
    EXPECT_EQ(*stored.find(QKeySequence(QStringLiteral("Ctrl+F4"))), text("second"));
    EXPECT_EQ(stored.find(QKeySequence()), nullptr);
    // The store also takes the dropped row out of the page's own list, so what is shown afterwards
    // matches what was stored.
    EXPECT_EQ(row(text("dropped")), nullptr);

    // Clearing no row does nothing.
    const std::size_t rows = m_pPage->rows().size();
    m_pPage->clearRow(-1);
    // The count of all rows is one past the last valid index. Together with -1 it covers both ends
    // of the range.
    m_pPage->clearRow(static_cast<int>(rows));
    EXPECT_EQ(m_pPage->rows().size(), rows);
}

TEST_F(HotkeysPageRows, SpellListFollowsTheSession)
{
    // Only known spells are listed: none without a player.
    TAssignSpellActionDialogController& spells = m_pPage->spellDialog();
    // Taken before any session is set, this shows that the whole spell table is not offered as a
    // fallback.
    EXPECT_EQ(spells.spellListProxy().rowCount(), 0);
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->playerData = std::make_shared<game::TPlayerData>();
    // The spell is made known before the session is handed over, so the page finds it in the
    // player data when it first looks.
    pSession->playerData->addKnownSpell(hotkeySpellTakingParameters().enumId);
    m_pPage->setGameSession(pSession);
    // The list may be refreshed through the event loop. qWaitFor keeps processing events and
    // returns as soon as the condition holds, or false after its timeout, so the test needs no
    // fixed delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spells.spellListProxy().rowCount() == 1; }));
    // Taking the session away must empty the list again, or spells of the former player would
    // remain on offer.
    m_pPage->setGameSession(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spells.spellListProxy().rowCount() == 0; }));
}

} // namespace
} // namespace orvan::gamewindow::test
