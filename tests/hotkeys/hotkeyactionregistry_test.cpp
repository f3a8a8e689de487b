#include "hotkeys/hotkeyactionregistry.h"

#include "chat/chatchannelidentifier.h"
#include "common/testtranslator.h"
#include "config/hotkeyoptions.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/mapgameactions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace orvan::input;

namespace {

std::shared_ptr<IGameAction> lookUp(const char* name)
{
    const auto& registry = hotkeyActionRegistry();
    const auto it = registry.find(QString::fromLatin1(name));
    return it == registry.end() ? nullptr : it->second;
}

bool contains(const QString& name)
{
    return hotkeyActionRegistry().count(name) != 0;
}

} // namespace

TEST(HotkeyActionRegistryTest, NamesInQStringOrder)
{
    const auto& registry = hotkeyActionRegistry();
    ASSERT_EQ(registry.size(), 566u);
    QStringList names;
    for (const auto& entry : registry)
        names.append(entry.first);

    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("AccountSearch"), QStringLiteral("AssembleTeam"),
                                            QStringLiteral("AttackNextTarget")}));
    const int first = names.indexOf(QStringLiteral("TriggerActionButton_1.1"));
    ASSERT_GE(first, 2);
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
    EXPECT_EQ(names.last(), QStringLiteral("TriggerActionButton_9.9"));
    // Every name after the first button is a button: 450 of them.
    EXPECT_EQ(names.size() - first, 450);
}

TEST(HotkeyActionRegistryTest, ButtonNamesAndCaseSensitivity)
{
    for (const char* present : {"TriggerActionButton_9.50", "TriggerActionButton_1.1", "GoNorth"})
        EXPECT_TRUE(contains(QString::fromLatin1(present))) << present;
    for (const char* absent : {"TriggerActionButton_10.1", "TriggerActionButton_1.51", "TriggerActionButton_01.1",
                               "TriggerActionButton_0.1", "gonorth", "GONORTH", "logout", ""})
        EXPECT_FALSE(contains(QString::fromLatin1(absent))) << absent;

    const auto pButton =
        std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(lookUp("TriggerActionButton_9.50"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->type(), 230);
    EXPECT_EQ(pButton->getActionBar(), 9);
    EXPECT_EQ(pButton->getButton(), 50u);

    int withoutAction = 0;
    for (const auto& entry : hotkeyActionRegistry())
        if (!entry.second) {
            ++withoutAction;
            EXPECT_TRUE(entry.first.startsWith(QStringLiteral("Go"))) << entry.first.toStdString();
        }
    EXPECT_EQ(withoutAction, 8);

    const auto pFirst = lookUp("Logout");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(lookUp("Logout"), pFirst);
}

TEST(HotkeyActionRegistryTest, FixedEntriesCarryTheirData)
{
    struct TCase
    {
        const char* name;
        qint32 type;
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
             return pChannel && pChannel->isEqual(*orvan::chat::TLocalChatChannelIdentifier::create());
         }},
        {"ToggleLeftActionBar2", 228,
         [](const IGameAction& action) {
             return dynamic_cast<const TGameActionToggleActionBar&>(action).getValue() == 5;
         }},
        {"ShowCyclopediaMap", 242,
         [](const IGameAction& action) {
             const auto& cyclopedia = dynamic_cast<const TGameActionOpenCyclopedia&>(action);
             return cyclopedia.getTab() == 4 && cyclopedia.getValue() == 0 && cyclopedia.getLastValue() == 0 &&
                    std::isnan(cyclopedia.getFloatValue()) &&
                    cyclopedia.getCoordinate() == orvan::worldmap::TWorldMapCoordinate(0, 0, 0);
         }},
        {"PressEnterInChat", 63, [](const IGameAction&) { return true; }},
        {"ToggleSound", 299, [](const IGameAction&) { return true; }},
        {"ChatModeTemporaryOn", 226, [](const IGameAction&) { return true; }},
        {"ImbuementTrackerWidget", 72, [](const IGameAction&) { return true; }},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto pAction = lookUp(testCase.name);
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->type(), testCase.type);
        try {
            EXPECT_TRUE(testCase.data(*pAction));
        } catch (const std::bad_cast&) {
            ADD_FAILURE() << "unexpected carrier class";
        }
    }
}

// The descriptions of the options name a button's bar by its place once the
// registry's resolver is installed.
TEST(HotkeyActionRegistryTest, DescriptionsOfButtonsNameTheBarsPlace)
{
    const orvan::testsupport::TScopedTranslator translator({
        {{"", "bottom"}, QStringLiteral("Bottom")},
        {{"", "left"}, QStringLiteral("Left")},
        {{"", "right"}, QStringLiteral("Right")},
        {{"", "actionbar"}, QStringLiteral("Action Bar")},
        {{"", "actionbar_button_identifier"}, QStringLiteral("%1.%2")},
        {{"", "label_gameactionidentifier_Logout"}, QStringLiteral("Log out")},
    });
    installHotkeyActionButtonResolver();
    const auto describe = [](const char* name) {
        orvan::config::THotkeyActionSetting setting;
        setting.action = QString::fromLatin1(name);
        return setting.descriptionText();
    };
    EXPECT_EQ(describe("TriggerActionButton_1.5"), QStringLiteral("Bottom Action Bar: 1.05"));
    EXPECT_EQ(describe("TriggerActionButton_5.12"), QStringLiteral("Left Action Bar: 5.12"));
    EXPECT_EQ(describe("TriggerActionButton_9.50"), QStringLiteral("Right Action Bar: 9.50"));
    EXPECT_EQ(describe("Logout"), QStringLiteral("Log out"));
    EXPECT_EQ(describe("ToggleSound"), QStringLiteral("ToggleSound"));
    EXPECT_EQ(describe("TriggerActionButton_10.1"), QStringLiteral("TriggerActionButton_10.1"));
    orvan::config::setHotkeyActionButtonResolver(nullptr);
}
