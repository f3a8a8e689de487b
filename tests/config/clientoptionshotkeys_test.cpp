/*
 * Checks how TClientOptions creates, completes, replaces, saves and reloads its hotkey sets. The
 * tests feed it either JSON literals through hotkeyOptionsFromJson and setHotkeyOptions, or a file
 * in a TUserFolder that the constructor reads, and then compare the result with the default tables
 * or with a copy kept earlier. Expected tables are derived from defaultHotkeyBindings rather than
 * spelled out, so they follow changes to the defaults. Each test builds its own options and
 * folder, so the order of the tests does not matter.
 */
#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptionsjson.h"

#include "userfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan::config;
using orvan::config::test::TUserFolder;

namespace {

const QString optionsFile = QStringLiteral("clientoptions.json");

// Malformed text gives an empty object and no error, so a typo in a test's JSON shows up only as
// missing sets or bindings.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// PortableText keeps names such as "Ctrl+B" independent of the language the tests run in.
QKeySequence key(const char* text)
{
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

THotkeyActionSetting action(const char* name)
{
    THotkeyActionSetting setting;
    setting.action = QString::fromLatin1(name);
    return setting;
}

// The global table of a chat mode without the entries of the given keys.
THotkeyTable globalTableWithout(quint8 chatMode, std::initializer_list<const char*> keys)
{
    // Works on a local table, so the removals leave the defaults used by other expectations alone.
    THotkeyTable table = defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")).at(chatMode);
    for (const char* text : keys)
        EXPECT_EQ(table.remove(key(text)), 1u) << text;
    return table;
}

// The bindings a set already has go first and the added shortcuts follow in their table order,
// which is the layout expected after completion.
THotkeyTable concatenated(THotkeyTable first, const THotkeyTable& second)
{
    for (const auto& [keySequence, setting] : second)
        first.append(keySequence, setting);
    return first;
}

} // namespace

TEST(ClientOptionsHotkeysTest, FirstStartCreatesTheFourVocationSetsAndWritesThem)
{
    TUserFolder folder;
    TClientOptions options(folder.helper());
    const THotkeyOptions& hotkeys = options.getHotkeyOptions();
    EXPECT_EQ(hotkeys.sortedHotkeySetNames(), (QStringList{QStringLiteral("Druid"), QStringLiteral("Knight"),
                                                           QStringLiteral("Paladin"), QStringLiteral("Sorcerer")}));
    // Knight is not the first name in sorted order, so this tells a chosen default from one that
    // merely takes the first set.
    EXPECT_EQ(hotkeys.currentHotkeySetName, QStringLiteral("Knight"));
    EXPECT_TRUE(hotkeys.autoSwitchHotkeyPreset);
    for (const QString& name : hotkeys.sortedHotkeySetNames())
        EXPECT_EQ(hotkeys.hotkeySets.at(name), defaultHotkeySet(name)) << name.toStdString();
    EXPECT_EQ(options.getCurrentHotkeySet(), defaultHotkeySet(QStringLiteral("Knight")));

    ASSERT_TRUE(options.saveToJsonFile());
    const QJsonObject written = parse(folder.read(optionsFile)).value(QStringLiteral("hotkeyOptions")).toObject();
    // QJsonObject returns its keys in ascending order, so they can be compared directly with the
    // sorted names.
    EXPECT_EQ(written.value(QStringLiteral("hotkeySets")).toObject().keys(), hotkeys.sortedHotkeySetNames());
    EXPECT_EQ(hotkeyOptionsFromJson(written), hotkeys);
}

// A set gets each global shortcut whose key and action it does not use; the
// rotation options occupy the modifier forms of the straight moves' keys and
// of the arrows. Both are taken before anything is added.
TEST(ClientOptionsHotkeysTest, CompletionAddsOnlyShortcutsWhoseKeyAndActionAreFree)
{
    TClientOptions options;
    // Both rotation options are set before completeHotkeySets runs, because they decide which keys
    // count as occupied.
    options.setBoolOption(rotateWithCtrl, true);
    options.setBoolOption(rotateWithAlt, true);
    options.setHotkeyOptions(hotkeyOptionsFromJson(parse(R"({"currentHotkeySetName": "Mine", "hotkeySets": {
        "Mine": {"chatOff": [{"keysequence": "Ctrl+B", "actionsetting": {"action": "Copy"}},
                             {"keysequence": "Q", "actionsetting": {"action": "GoNorth"}}]},
        "Other": {}}})")));
    // The spy is attached after setHotkeyOptions, so it sees only what completion emits.
    // Completion changes the tables without emitting hotkeyOptionsChanged.
    QSignalSpy changed(&options, &TClientOptions::hotkeyOptionsChanged);
    options.completeHotkeySets();
    EXPECT_EQ(changed.count(), 0);

    const THotkeyOptions& hotkeys = options.getHotkeyOptions();
    // Ctrl+B's key and Copy's action are taken; Q for GoNorth blocks the
    // default GoNorth, GoNorthWest's Q and, rotated with Ctrl, the Ctrl+Q of
    // the second Logout (Ctrl+L, the first, is added). Alt held for rotation
    // takes the arrows from the minimap shortcuts.
    const THotkeyTable expectedMineOff =
        concatenated(THotkeyTable{{key("Ctrl+B"), action("Copy")}, {key("Q"), action("GoNorth")}},
                     globalTableWithout(hotkeyChatModeOff, {"Ctrl+B", "Ctrl+C", "Ctrl+Q", "W", "Q", "Alt+Left",
                                                            "Alt+Right", "Alt+Up", "Alt+Down"}));
    EXPECT_EQ(hotkeys.hotkeySets.at(QStringLiteral("Mine")).tables.at(hotkeyChatModeOff), expectedMineOff);
    // Neither set has chatOn bindings of its own, so only the Alt arrows are held back. Q and W
    // stay in this table although Mine uses Q in chatOff: each chat mode is completed on its own.
    const THotkeyTable expectedOn =
        globalTableWithout(hotkeyChatModeOn, {"Alt+Left", "Alt+Right", "Alt+Up", "Alt+Down"});
    EXPECT_EQ(hotkeys.hotkeySets.at(QStringLiteral("Mine")).tables.at(hotkeyChatModeOn), expectedOn);
    EXPECT_EQ(hotkeys.hotkeySets.at(QStringLiteral("Other")).tables.at(hotkeyChatModeOn), expectedOn);
    // No set is added while there are sets; completing again adds nothing.
    EXPECT_EQ(hotkeys.hotkeySets.size(), 2u);
    // This has to be a copy. A reference to the live options would show the second pass's
    // additions too, and the comparison could not fail.
    const THotkeyOptions once = hotkeys;
    options.completeHotkeySets();
    EXPECT_EQ(options.getHotkeyOptions(), once);
}

TEST(ClientOptionsHotkeysTest, StraightMoveKeyWithCtrlRotationBlocksItsModifiedForm)
{
    TClientOptions options;
    options.setBoolOption(rotateWithCtrl, true);
    options.setBoolOption(rotateWithAlt, false);
    // "L" for GoNorth occupies Ctrl+L: that Logout shortcut is left out,
    // the one on Ctrl+Q is added.
    options.setHotkeyOptions(hotkeyOptionsFromJson(parse(R"({"hotkeySets": {
        "Mine": {"chatOn": [{"keysequence": "L", "actionsetting": {"action": "GoNorth"}}]}}})")));
    options.completeHotkeySets();
    const THotkeyTable& chatOn = options.getHotkeyOptions().hotkeySets.at(QStringLiteral("Mine")).tables.at(1);
    // Ctrl+L is refused because of its key alone. The action Logout is still unused in the set,
    // which is why its other shortcut can be added.
    EXPECT_EQ(chatOn.find(key("Ctrl+L")), nullptr);
    ASSERT_NE(chatOn.find(key("Ctrl+Q")), nullptr);
    EXPECT_EQ(chatOn.find(key("Ctrl+Q"))->action, QStringLiteral("Logout"));
    // With Alt rotation off, the arrows' Alt forms are free and the minimap shortcuts keep them.
    EXPECT_NE(chatOn.find(key("Alt+Left")), nullptr);
}

TEST(ClientOptionsHotkeysTest, CurrentSetIsReadAndReplacedByName)
{
    TClientOptions options;
    THotkeyOptions hotkeys;
    hotkeys.setBinding(QStringLiteral("A"), hotkeyChatModeOff, key("F1"), action("Logout"));
    hotkeys.currentHotkeySetName = QStringLiteral("B"); // no set of that name yet
    options.setHotkeyOptions(hotkeys);
    // A current name without a set reads as an empty set, not as the contents of A.
    EXPECT_EQ(options.getCurrentHotkeySet(), THotkeySet());

    QSignalSpy changed(&options, &TClientOptions::hotkeyOptionsChanged);
    options.setCurrentHotkeySet(THotkeySet()); // creates B, which differs from no set
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(options.getHotkeyOptions().hotkeySets.count(QStringLiteral("B")), 1u);
    // B now exists and equals the argument, so nothing is emitted and the count stays at 1.
    options.setCurrentHotkeySet(THotkeySet());
    EXPECT_EQ(changed.count(), 1);

    THotkeySet set;
    set.assignButtonText(1, 1, QStringLiteral("exura"));
    options.setCurrentHotkeySet(set);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(options.getCurrentHotkeySet(), set);
    EXPECT_EQ(options.getHotkeyOptions().hotkeySets.at(QStringLiteral("A")),
              hotkeys.hotkeySets.at(QStringLiteral("A")));
}

TEST(ClientOptionsHotkeysTest, FileRoundTripKeepsEveryHotkey)
{
    TUserFolder folder;
    THotkeyOptions saved;
    {
        // This object is gone before the reload, and only the saved copy outlives the block.
        TClientOptions options(folder.helper());
        THotkeyOptions hotkeys = options.getHotkeyOptions();
        hotkeys.showStaticHotkeysFirst = false;
        hotkeys.autoSwitchHotkeyPreset = false;
        hotkeys.setBinding(QStringLiteral("Knight"), hotkeyChatModeOff, key("Ctrl+Shift+F5"), action("ToggleSound"));
        THotkeyActionSetting tier;
        tier.setUseObjectWithUpgradeTier(3079, 2);
        hotkeys.setBinding(QStringLiteral("Knight"), hotkeyChatModeOn, key("Shift+Backtab"), tier);
        // Non-ASCII characters appear here in a value and below in a set name, which is an object
        // key in the JSON, so both have to survive the encoding.
        hotkeys.hotkeySets[QStringLiteral("Knight")].assignButtonText(3, 17, QStringLiteral("hi \u00e9"), false);
        hotkeys.hotkeySets[QStringLiteral("Knight")].assignButtonPassiveAbility(9, 50, 3);
        // The rename comes first so that the name made current belongs to an existing set.
        hotkeys.renameHotkeySet(QStringLiteral("Druid"), QStringLiteral("Mage \u00fc"));
        hotkeys.setCurrentHotkeySet(QStringLiteral("Mage \u00fc"));
        options.setHotkeyOptions(hotkeys);
        ASSERT_TRUE(options.saveToJsonFile());
        saved = options.getHotkeyOptions();
    }
    TClientOptions reloaded(folder.helper());
    // A failed load falls back to defaults, so this separates a reading error from a value lost on
    // the way.
    EXPECT_FALSE(reloaded.hasLoadingFailed());
    EXPECT_EQ(reloaded.getHotkeyOptions(), saved);
}

// The one reading error of the section fails the whole load: the file is
// moved aside and the defaults, with the four vocation sets, are kept.
TEST(ClientOptionsHotkeysTest, OverlongChatTextTakesTheLoadFailurePath)
{
    TUserFolder folder;
    // 256 characters is one more than the longest text accepted, 255.
    const QByteArray text(256, 'x');
    const QByteArray file = R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 30},
        "hotkeyOptions": {"hotkeySets": {"Mine": {"chatOff": [
            {"keysequence": "F1", "actionsetting": {"chatText": ")" +
                            text + R"("}}]}}}})";
    folder.write(optionsFile, file);

    TClientOptions options(folder.helper());
    EXPECT_TRUE(options.hasLoadingFailed());
    EXPECT_EQ(options.getLoadingErrorString(), QStringLiteral("F1: Hotkey chat text is too long."));
    // The file's 30 is readable by itself, yet the default 60 stays: an error in the hotkey
    // section discards the other options too.
    EXPECT_EQ(options.getIntOption(frameRateLimit), 60);
    EXPECT_EQ(options.getHotkeyOptions().sortedHotkeySetNames().size(), 4);
    EXPECT_EQ(options.getHotkeyOptions().currentHotkeySetName, QStringLiteral("Knight"));
    ASSERT_FALSE(options.getBrokenFileBackupPath().isEmpty());
    EXPECT_FALSE(folder.exists(optionsFile));

    // One unit less reads.
    TUserFolder fine;
    // The run of 256 x occurs once in the file, so only the chat text gets shorter and the rest
    // stays identical.
    fine.write(optionsFile, QByteArray(file).replace(text, QByteArray(255, 'x')));
    TClientOptions accepted(fine.helper());
    EXPECT_FALSE(accepted.hasLoadingFailed());
    // The file names no current set, so its only set, Mine, becomes the current one.
    EXPECT_EQ(accepted.getHotkeyOptions().currentHotkeySetName, QStringLiteral("Mine"));
}
