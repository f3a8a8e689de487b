#include "config/defaulthotkeysets.h"

#include <gtest/gtest.h>

using namespace orvan::config;

namespace {

QKeySequence key(const char* text)
{
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

QString actionOf(const THotkeyTable& table, const char* keyText)
{
    const THotkeyActionSetting* pSetting = table.find(key(keyText));
    return pSetting ? pSetting->action : QStringLiteral("<none>");
}

} // namespace

TEST(DefaultHotkeySetsTest, VocationSetsHoldTheGlobalShortcutsAndTheirButtons)
{
    struct TCase
    {
        const char* name;
        std::size_t buttons;
        const char* button3;
        const char* button4;
    };
    for (const TCase& testCase :
         {TCase{"Knight", 4, "exura infir ico", "exori infir min"},
          TCase{"Paladin", 4, "exura infir", "exori infir con"}, TCase{"Druid", 5, "exura infir", "exori infir tera"},
          TCase{"Sorcerer", 5, "exura infir", "exori infir vis"}}) {
        SCOPED_TRACE(testCase.name);
        const THotkeySet set = defaultHotkeySet(QString::fromLatin1(testCase.name));
        ASSERT_EQ(set.tables.size(), 2u);
        EXPECT_EQ(set.tables.at(hotkeyChatModeOff).size(), 61u);
        EXPECT_EQ(set.tables.at(hotkeyChatModeOn).size(), 52u);
        ASSERT_EQ(set.mappings.size(), 1u);
        const THotkeyButtonSettings& bar = set.mappings.at(1);
        EXPECT_EQ(bar.size(), testCase.buttons);
        EXPECT_EQ(bar.at(1).objectTypeId, 7876);
        EXPECT_EQ(bar.at(1).useType, EHotkeyUseObjectType::UseOnYourself);
        EXPECT_EQ(bar.at(2).objectTypeId, 268);
        EXPECT_EQ(bar.at(3).chatText, QString::fromLatin1(testCase.button3));
        EXPECT_TRUE(bar.at(3).sendAutomatically);
        EXPECT_EQ(bar.at(4).chatText, QString::fromLatin1(testCase.button4));
        // The vocation's own lists are empty, so the merge keeps the global order.
        EXPECT_EQ(set.tables, defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")));
    }
    EXPECT_EQ(defaultHotkeySet(QStringLiteral("Sorcerer")).mappings.at(1).at(5).chatText,
              QStringLiteral("exevo infir flam hur"));
}

TEST(DefaultHotkeySetsTest, GlobalShortcutsInTheirOrder)
{
    const THotkeySet global = defaultHotkeySet(QStringLiteral("GlobalShortcuts"));
    EXPECT_TRUE(global.mappings.empty());
    const THotkeyTable& chatOff = global.tables.at(hotkeyChatModeOff);
    const THotkeyTable& chatOn = global.tables.at(hotkeyChatModeOn);
    EXPECT_EQ(chatOn.entries().front().first, key("Ctrl+A"));
    EXPECT_EQ(chatOn.entries().front().second.action, QStringLiteral("SelectAll"));
    EXPECT_EQ(chatOff.entries().front().first, key("Ctrl+B"));
    EXPECT_EQ(chatOff.entries().back().first, key("F12"));

    // Keys whose text needs care, and the ones bound in one chat mode only.
    struct TCase
    {
        const char* key;
        const char* chatOff;
        const char* chatOn;
    };
    for (const TCase& testCase : {
             TCase{"Ctrl+A", "<none>", "SelectAll"},
             TCase{"Space", "AttackNextTarget", "<none>"},
             TCase{"W", "GoNorth", "<none>"},
             TCase{"Shift+Backtab", "PreviousChannel", "PreviousChannel"},
             TCase{"Num+Enter", "ChatModeTemporaryOn", "PressEnterInChat"},
             TCase{"Return", "ChatModeTemporaryOn", "PressEnterInChat"},
             TCase{"Esc", "StopPlayer", "StopPlayer"},
             TCase{"Alt+PgDown", "MinimapFloorDown", "MinimapFloorDown"},
             TCase{"F5", "TriggerActionButton_1.5", "TriggerActionButton_1.5"},
         }) {
        EXPECT_EQ(actionOf(chatOff, testCase.key), QString::fromLatin1(testCase.chatOff)) << testCase.key;
        EXPECT_EQ(actionOf(chatOn, testCase.key), QString::fromLatin1(testCase.chatOn)) << testCase.key;
    }
    EXPECT_NE(key("Num+Enter"), key("Enter"));
}

TEST(DefaultHotkeySetsTest, UnknownNameGivesAFreshSetAndTheDocumentIsParsedOnce)
{
    EXPECT_EQ(defaultHotkeySet(QStringLiteral("knight")), THotkeySet());
    EXPECT_EQ(defaultHotkeyBindings(QStringLiteral("Nobody")), THotkeySet().tables);
    for (int call = 0; call < 3; ++call)
        defaultHotkeySet(QStringLiteral("Druid"));
    EXPECT_EQ(defaultHotkeyDocumentParseCount(), 1);
}
