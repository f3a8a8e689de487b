/*
 * Pins down the table that maps hotkey action names to ready-made game actions: its size, its key
 * order, and the type and data behind each checked name. The tests fetch entries through two small
 * helpers and use dynamic casts to reach the data that the common action interface does not
 * expose. The last test goes a step further and installs the registry's resolver, through which
 * hotkey settings describe action bar buttons in translated words.
 */
#include "hotkeys/hotkeyactionregistry.h"

#include "chat/chatchannelidentifier.h"
#include "common/testtranslator.h"
#include "config/hotkeyoptions.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/mapgameactions.h"
#include "input/socialgameactions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace orvan::input;

namespace {

// A null result has two meanings: the name is not registered, or it is registered without an
// action. Use contains() where that difference matters.
std::shared_ptr<IGameAction> lookUp(const char* name)
{
    const auto& registry = hotkeyActionRegistry();
    const auto it = registry.find(QString::fromLatin1(name));
    return it == registry.end() ? nullptr : it->second;
}

// Looks only at the key, so it is also true for entries whose action is null.
bool contains(const QString& name)
{
    return hotkeyActionRegistry().count(name) != 0;
}

} // namespace

// The order of the names matters here, not just their presence, so the test copies the keys in
// iteration order and checks slices at the start, around the first button, and at the end.
TEST(HotkeyActionRegistryTest, NamesInQStringOrder)
{
    const auto& registry = hotkeyActionRegistry();
    // The total is made of 450 button names and 116 others; adding or removing a named entry means
    // changing this number.
    ASSERT_EQ(registry.size(), 566u);
    QStringList names;
    for (const auto& entry : registry)
        names.append(entry.first);

    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("AccountSearch"), QStringLiteral("AssembleTeam"),
                                            QStringLiteral("AttackNextTarget")}));
    const int first = names.indexOf(QStringLiteral("TriggerActionButton_1.1"));
    // indexOf gives -1 for a missing name, and the slice below starts two places earlier, so
    // anything under 2 has to stop the test here.
    ASSERT_GE(first, 2);
    // Keys compare character by character, not as numbers. "1.1" is a prefix of "1.10" and so
    // comes first, followed by 1.10 to 1.19, and only then 1.2 and 1.20.
    EXPECT_EQ(names.mid(first - 2, 12),
              (QStringList{QStringLiteral("ToggleVipWidget"), QStringLiteral("ToggleXPAnalyserWidget"),
                           QStringLiteral("TriggerActionButton_1.1"), QStringLiteral("TriggerActionButton_1.10"),
                           QStringLiteral("TriggerActionButton_1.11"), QStringLiteral("TriggerActionButton_1.12"),
                           QStringLiteral("TriggerActionButton_1.13"), QStringLiteral("TriggerActionButton_1.14"),
                           QStringLiteral("TriggerActionButton_1.15"), QStringLiteral("TriggerActionButton_1.16"),
                           QStringLiteral("TriggerActionButton_1.17"), QStringLiteral("TriggerActionButton_1.18")}));
    EXPECT_EQ(names.at(first + 10), QStringLiteral("TriggerActionButton_1.19"));
    EXPECT_EQ(names.at(first + 11), QStringLiteral("TriggerActionButton_1.2"));
    EXPECT_EQ(names.at(first + 12), QStringLiteral("TriggerActionButton_1.20"));
    // 9.9 comes after 9.50 because the character 9 is greater than 5, so the last key is not the
    // highest button number.
    EXPECT_EQ(names.last(), QStringLiteral("TriggerActionButton_9.9"));
    // Every name after the first button is a button: 450 of them.
    EXPECT_EQ(names.size() - first, 450);
}

// The names cover bars 1 to 9 with buttons 1 to 50 each, which is where the 450 entries come from.
// Lookup is exact, with no normalising of case or digits.
TEST(HotkeyActionRegistryTest, ButtonNamesAndCaseSensitivity)
{
    for (const char* present : {"TriggerActionButton_9.50", "TriggerActionButton_1.1", "GoNorth"})
        EXPECT_TRUE(contains(QString::fromLatin1(present))) << present;
    // These sit just outside the valid names: bar 10, button 51, a leading zero, bar 0, wrong case
    // and the empty name.
    for (const char* absent : {"TriggerActionButton_10.1", "TriggerActionButton_1.51", "TriggerActionButton_01.1",
                               "TriggerActionButton_0.1", "gonorth", "GONORTH", "logout", ""})
        EXPECT_FALSE(contains(QString::fromLatin1(absent))) << absent;

    // The highest bar and button together show that both numbers are taken from the name in the
    // right order: 9 is the bar and 50 the button.
    const auto pButton =
        std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(lookUp("TriggerActionButton_9.50"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->type(), 230);
    EXPECT_EQ(pButton->getActionBar(), 9);
    EXPECT_EQ(pButton->getButton(), 50u);

    // Some movement names are registered with a null action, so code that walks the registry must
    // check the pointer before using it. The prefix check and the count together keep any other
    // entry from losing its action unnoticed.
    int withoutAction = 0;
    for (const auto& entry : hotkeyActionRegistry())
        if (!entry.second) {
            ++withoutAction;
            EXPECT_TRUE(entry.first.startsWith(QStringLiteral("Go"))) << entry.first.toStdString();
        }
    EXPECT_EQ(withoutAction, 8);

    const auto pFirst = lookUp("Logout");
    ASSERT_NE(pFirst, nullptr);
    // Compares pointers, not contents: repeated lookups hand out the same shared action object, so
    // a change made to it through one caller would be seen by the others.
    EXPECT_EQ(lookUp("Logout"), pFirst);
}

// Checks sample entries in depth: the type number, the concrete class, and the values stored in
// it. The class check happens inside each row's lambda, through a cast to a reference.
TEST(HotkeyActionRegistryTest, FixedEntriesCarryTheirData)
{
    struct TCase
    {
        const char* name;
        qint32 type;
        // Returns whether the action holds the expected values. A cast to the wrong class throws
        // std::bad_cast instead of returning false, which the loop below turns into a test
        // failure.
        std::function<bool(const IGameAction&)> data;
    };
    const std::vector<TCase> cases = {
        {"Logout", 68,
         [](const IGameAction& action) { return dynamic_cast<const TGameActionQuitGame&>(action).getValue(); }},
        {"ShowOptionsHotkeys", 81,
         [](const IGameAction& action) {
             return dynamic_cast<const TGameActionOpenOptionsMenuDialog&>(action).getValue() == 1;
         }},
        {"ShowDefaultChannel", 43,
         [](const IGameAction& action) {
             const auto pChannel = dynamic_cast<const TGameActionChatChannel&>(action).getChannel();
             // The expected channel is created anew, so the two are compared with isEqual rather
             // than by pointer; the null check in front keeps the dereference valid.
             return pChannel && pChannel->isEqual(*orvan::chat::TLocalChatChannelIdentifier::create());
         }},
        {"ToggleLeftActionBar2", 228,
         [](const IGameAction& action) {
             // The nine single bars are numbered in one run: 1 to 3 have no side in their name, 4
             // to 6 are left and 7 to 9 right. The second left bar is therefore 5.
             return dynamic_cast<const TGameActionToggleActionBar&>(action).getValue() == 5;
         }},
        {"ShowCyclopediaMap", 242,
         [](const IGameAction& action) {
             const auto& cyclopedia = dynamic_cast<const TGameActionOpenCyclopedia&>(action);
             // Apart from the tab, the remaining fields must hold their neutral values. The float
             // is NaN, which is unequal even to itself, so it needs isnan instead of a comparison.
             return cyclopedia.getTab() == 4 && cyclopedia.getValue() == 0 && cyclopedia.getLastValue() == 0 &&
                    std::isnan(cyclopedia.getFloatValue()) &&
                    cyclopedia.getCoordinate() == orvan::worldmap::TWorldMapCoordinate(0, 0, 0);
         }},
        {"PressEnterInChat", 63, [](const IGameAction&) { return true; }},
        {"ToggleSound", 299, [](const IGameAction&) { return true; }},
        {"ChatModeTemporaryOn", 226, [](const IGameAction&) { return true; }},
        {"ImbuementTrackerWidget", 72, [](const IGameAction&) { return true; }},
    };
    // Rows whose lambda just returns true check the type number alone.
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto pAction = lookUp(testCase.name);
        // A failed ASSERT leaves the whole test function, so the rows after a missing entry are
        // not run.
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->type(), testCase.type);
        try {
            EXPECT_TRUE(testCase.data(*pAction));
        } catch (const std::bad_cast&) {
            ADD_FAILURE() << "unexpected carrier class";
        }
    }
}

namespace {

// The one number an entry's action carries beside its type (a page, a mode,
// a widget kind, a bar), or none for a plain action.
std::optional<qint64> carriedNumber(const IGameAction& action)
{
    // The widget kind counts only when the accompanying value is 255. With another value the
    // result is empty, so a row such as ToggleBattlelist, which expects 1, fails instead of
    // passing on the kind alone.
    if (const auto* p = dynamic_cast<const TGameActionToggleWidget*>(&action))
        return p->getValue() == 255 ? std::optional<qint64>(p->getWidgetType()) : std::nullopt;
    if (const auto* p = dynamic_cast<const TGameActionSetCombatMode*>(&action))
        return p->getCombatMode();
    if (const auto* p = dynamic_cast<const TGameActionSetPvPMode*>(&action))
        return p->getPvPMode();
    if (const auto* p = dynamic_cast<const TGameActionSwitchChatMode*>(&action))
        return p->getValue();
    if (const auto* p = dynamic_cast<const TGameActionToggleActionBars*>(&action))
        return p->getValue();
    if (const auto* p = dynamic_cast<const TGameActionToggleActionBar*>(&action))
        return p->getValue();
    if (const auto* p = dynamic_cast<const TGameActionOpenSocialDialog*>(&action))
        return p->getTab();
    if (const auto* p = dynamic_cast<const TGameActionOpenCyclopedia*>(&action))
        return p->getTab();
    if (const auto* p = dynamic_cast<const TGameActionOpenOptionsMenuDialog*>(&action))
        return p->getValue();
    if (const auto* p = dynamic_cast<const TGameActionOpenPreyDialog*>(&action))
        return p->getValue();
    if (const auto* p = dynamic_cast<const TGameActionOpenNewsDialog*>(&action))
        return p->getValue();
    // Empty is not the same as 0: ShowOptions must carry the number 0, while PressEnterInChat must
    // carry none. An action class not listed above also ends here, so a new class with a number
    // needs its own branch before a row can check it.
    return std::nullopt;
}

} // namespace

// Each named family of entries row by row: the type and the number the
// action carries, so two rows of a family swapped show.
TEST(HotkeyActionRegistryTest, EveryFamilyRowCarriesItsOwnNumber)
{
    // The type alone cannot tell the members of a family apart. All widget rows share type 72, for
    // example, and differ only in the number.
    struct TRow
    {
        const char* name;
        qint32 type;
        std::optional<qint64> number;
    };
    // An empty optional compares equal only to another empty one, so a row marked none fails if
    // its action turns out to carry a number, even 0.
    const std::optional<qint64> none;
    // The numbers are part of what is checked, gaps included: the widget kinds go from 3 to 5 and
    // from 6 to 10.
    const TRow rows[] = {
        {"PressEnterInChat", 63, none},
        {"MinimapFloorUp", 90, none},
        {"MinimapFloorDown", 91, none},
        {"MinimapZoomIn", 92, none},
        {"MinimapZoomOut", 93, none},
        {"MinimapScrollNorth", 94, none},
        {"MinimapScrollEast", 95, none},
        {"MinimapScrollSouth", 96, none},
        {"MinimapScrollWest", 97, none},
        {"MinimapCenter", 98, none},
        {"ToggleChaseOpponents", 119, none},
        {"ToggleSecureMode", 120, none},
        {"ShowIgnorelist", 154, none},
        {"ShowExivaOptions", 155, none},
        {"NextHotkeyPreset", 186, none},
        {"PreviousHotkeyPreset", 187, none},
        {"NextChannel", 107, none},
        {"PreviousChannel", 108, none},
        {"AttackNextTarget", 158, none},
        {"AttackPreviousTarget", 159, none},
        {"ShowOptions", 81, 0},
        {"ShowOptionsHotkeys", 81, 1},
        {"ShowPrey", 82, 0},
        {"ShowCompendium", 222, 0},
        {"ToggleSkillsWidget", 72, 0},
        {"ToggleBattlelist", 72, 1},
        {"TogglePartyBattlelist", 72, 2},
        {"ToggleVipWidget", 72, 3},
        {"TogglePreyWidget", 72, 5},
        {"ToggleSpellListWidget", 72, 6},
        {"ToggleQuestTrackerWidget", 72, 10},
        {"ToggleBestiaryTrackerWidget", 72, 11},
        {"ToggleBosstiaryTrackerWidget", 72, 12},
        {"ToggleBossCooldownsWidget", 72, 13},
        {"ToggleLootTrackerWidget", 72, 14},
        {"ToggleXPAnalyserWidget", 72, 15},
        {"ToggleLootAnalyserWidget", 72, 16},
        {"ToggleSupplyAnalyserWidget", 72, 17},
        {"ToggleImpactAnalyserWidget", 72, 18},
        {"ToggleDamageInputAnalyserWidget", 72, 19},
        {"ToggleHuntingSessionAnalyserWidget", 72, 20},
        {"ToggleAnalyticsSelectorWidget", 72, 21},
        {"PartyHuntAnalyserWidget", 72, 22},
        {"ImbuementTrackerWidget", 72, 23},
        {"ShowItemInformation", 242, 0},
        {"ShowBestiary", 242, 1},
        {"ShowCharacterInfo", 242, 2},
        {"ShowCharms", 242, 3},
        {"ShowCyclopediaMap", 242, 4},
        {"SetCombatModeOffensive", 116, 1},
        {"SetCombatModeBalanced", 116, 2},
        {"SetCombatModeDefensive", 116, 3},
        {"SetPvPModeDove", 117, 0},
        {"SetPvPModeWhiteHand", 117, 1},
        {"SetPvPModeYellowHand", 117, 2},
        {"SetPvPModeRedFist", 117, 3},
        {"ChatModeOff", 226, 0},
        {"ChatModeOn", 226, 1},
        {"ChatModeTemporaryOn", 226, 2},
        {"ToggleActionBar1", 228, 1},
        {"ToggleActionBar2", 228, 2},
        {"ToggleActionBar3", 228, 3},
        {"ToggleLeftActionBar1", 228, 4},
        {"ToggleLeftActionBar2", 228, 5},
        {"ToggleLeftActionBar3", 228, 6},
        {"ToggleRightActionBar1", 228, 7},
        {"ToggleRightActionBar2", 228, 8},
        {"ToggleRightActionBar3", 228, 9},
        {"ToggleBottomActionBars", 229, 0},
        {"ToggleLeftActionBars", 229, 1},
        {"ToggleRightActionBars", 229, 2},
        {"FriendList", 278, 0},
        {"FriendInvites", 278, 1},
        {"AccountSearch", 278, 2},
        {"Badges", 278, 3},
        {"FriendsConfiguration", 278, 4},
        {"JoinTeam", 278, 5},
        {"AssembleTeam", 278, 6},
        {"ShowQuestlog", 147, none},
        {"ToggleFPSLagIndicator", 163, none},
        {"Bugreport", 168, none},
        {"StopPlayer", 188, none},
        {"ToggleFullscreen", 189, none},
        {"ShowLenshelp", 190, none},
        {"OpenRewardWall", 232, none},
        {"OpenManageLootContainer", 246, none},
        {"ToggleExiaAllowAll", 257, none},
        {"OpenExaltationForgeDialog", 284, none},
        {"ToggleSound", 299, none},
        {"OpenOwnSkillWheel", 305, none},
        {"OpenChannelList", 42, none},
        {"CloseCurrentChannel", 46, none},
        {"ToggleShowServermessagesInCurrentChannel", 55, none},
        {"ToggleMounted", 66, none},
        {"ClearOldestMessage", 100, none},
        {"ToggleCreatureHudsVisible", 101, none},
        {"RequestOutfitsFromServer", 102, none},
        {"SelectAll", 139, none},
        {"Copy", 140, none},
        {"ChangeCharacter", 145, none},
        {"TakeScreenshot", 262, none},
        {"OpenSecondaryBattleList", 74, none},
    };
    // The trace adds the row's name to a failure message; without it a mismatch would show two
    // numbers and no entry.
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto pAction = lookUp(row.name);
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->type(), row.type);
        // Comparing optionals covers both kinds of row in one line: a wrong number, a missing
        // number and an unexpected number all fail.
        EXPECT_EQ(carriedNumber(*pAction), row.number);
    }
}

// The five channel entries each open their own channel.
TEST(HotkeyActionRegistryTest, EachChannelEntryOpensItsOwnChannel)
{
    using namespace orvan::chat;
    // All five entries have the same type, so the channel identifier is the one thing that
    // separates them.
    const std::pair<const char*, TChatChannelIdentifierPtr> rows[] = {
        {"ShowDefaultChannel", TLocalChatChannelIdentifier::create()},
        {"OpenServerChannel", TServerLogChannelIdentifier::create()},
        {"OpenNPCChannel", TNpcChatChannelIdentifier::create()},
        {"OpenLootChannel", TLootChannelIdentifier::create()},
        {"OpenHelpChannel", THelpChannelIdentifier::create()},
    };
    for (const auto& [name, pExpected] : rows) {
        SCOPED_TRACE(name);
        // The cast gives null both for an unregistered name and for an action of another class, so
        // the next check covers both.
        const auto pAction = std::dynamic_pointer_cast<TGameActionChatChannel>(lookUp(name));
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->type(), 43);
        // Must hold before the comparison below, which calls a method on the channel.
        ASSERT_NE(pAction->getChannel(), nullptr);
        EXPECT_TRUE(pAction->getChannel()->isEqual(*pExpected));
    }
}

// The descriptions of the options name a button's bar by its place once the
// registry's resolver is installed.
TEST(HotkeyActionRegistryTest, DescriptionsOfButtonsNameTheBarsPlace)
{
    // Supplies only the texts listed here and must exist before the first description is built.
    // ToggleSound is left out on purpose, to reach the case of a name without a label.
    const orvan::testsupport::TScopedTranslator translator({
        {{"", "bottom"}, QStringLiteral("Bottom")},
        {{"", "left"}, QStringLiteral("Left")},
        {{"", "right"}, QStringLiteral("Right")},
        {{"", "actionbar"}, QStringLiteral("Action Bar")},
        {{"", "actionbar_button_identifier"}, QStringLiteral("%1.%2")},
        {{"", "label_gameactionidentifier_Logout"}, QStringLiteral("Log out")},
    });
    // From here on descriptions can resolve button names; the resolver is shared state outside
    // this test and is reset at the end.
    installHotkeyActionButtonResolver();
    // Sets nothing but the action name, so neither a chat text nor an object can influence the
    // description.
    const auto describe = [](const char* name) {
        orvan::config::THotkeyActionSetting setting;
        setting.action = QString::fromLatin1(name);
        return setting.descriptionText();
    };
    // The button number is padded to two digits, so 1.5 reads 1.05 while 5.12 stays as it is. Bar
    // 1 lies at the bottom, bar 5 on the left and bar 9 on the right.
    EXPECT_EQ(describe("TriggerActionButton_1.5"), QStringLiteral("Bottom Action Bar: 1.05"));
    EXPECT_EQ(describe("TriggerActionButton_5.12"), QStringLiteral("Left Action Bar: 5.12"));
    EXPECT_EQ(describe("TriggerActionButton_9.50"), QStringLiteral("Right Action Bar: 9.50"));
    EXPECT_EQ(describe("Logout"), QStringLiteral("Log out"));
    // Without a translated label the raw action name is shown. The same happens below for bar 10,
    // which is not a registered button.
    EXPECT_EQ(describe("ToggleSound"), QStringLiteral("ToggleSound"));
    EXPECT_EQ(describe("TriggerActionButton_10.1"), QStringLiteral("TriggerActionButton_10.1"));
    // Without this the resolver would stay installed for tests that run later in the same process.
    orvan::config::setHotkeyActionButtonResolver(nullptr);
}
