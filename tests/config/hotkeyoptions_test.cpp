#include "config/hotkeyoptions.h"

#include "common/testtranslator.h"

#include <gtest/gtest.h>

using namespace orvan::config;

namespace {

const QString setA = QStringLiteral("A");
const QString setB = QStringLiteral("B");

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

std::vector<QString> keysOf(const THotkeyTable& table)
{
    std::vector<QString> keys;
    for (const auto& entry : table)
        keys.push_back(entry.first.toString(QKeySequence::PortableText));
    return keys;
}

std::set<QKeySequence> keySet(std::initializer_list<const char*> texts)
{
    std::set<QKeySequence> keys;
    for (const char* text : texts)
        keys.insert(key(text));
    return keys;
}

// Bars 1 to 3 at the bottom, 7 and 8 on the right; only names of the form
// "Button<bar>.<button>" trigger a button.
class TFakeResolver : public IHotkeyActionButtonResolver
{
public:
    std::optional<std::pair<quint8, quint32>> actionButtonOfAction(const QString& name) const override
    {
        if (name == QLatin1String("Button1.5"))
            return std::make_pair(quint8(1), quint32(5));
        if (name == QLatin1String("Button8.12"))
            return std::make_pair(quint8(8), quint32(12));
        if (name == QLatin1String("Button5.1"))
            return std::make_pair(quint8(5), quint32(1));
        return std::nullopt;
    }
    const char* placeTextIdOfActionBar(quint8 bar) const override
    {
        if (bar >= 1 && bar <= 3)
            return "bottom";
        if (bar == 7 || bar == 8)
            return "right";
        return nullptr;
    }
};

// Installs the fake for one test and takes it away again.
class TInstalledResolver
{
public:
    TInstalledResolver() { setHotkeyActionButtonResolver(std::make_shared<TFakeResolver>()); }
    ~TInstalledResolver() { setHotkeyActionButtonResolver(nullptr); }
};

} // namespace

TEST(HotkeyTablesTest, InsertKeepsOneEntryPerKeyAtTheEnd)
{
    THotkeyOptions options;
    options.setBinding(setA, hotkeyChatModeOff, key("Ctrl+B"), action("ToggleBattlelist"));
    options.setBinding(setA, hotkeyChatModeOff, key("F1"), action("Logout"));
    options.setBinding(setA, hotkeyChatModeOff, key("Ctrl+B"), action("Copy"));
    const THotkeyTable& table = options.hotkeySets.at(setA).tables.at(hotkeyChatModeOff);
    EXPECT_EQ(keysOf(table), (std::vector<QString>{QStringLiteral("F1"), QStringLiteral("Ctrl+B")}));
    EXPECT_EQ(*table.find(key("Ctrl+B")), action("Copy"));
    // The new set got both chat modes; the other one is empty.
    EXPECT_TRUE(options.hotkeySets.at(setA).tables.at(hotkeyChatModeOn).empty());

    options.removeBinding(setA, hotkeyChatModeOff, key("F1"));
    options.removeBinding(setB, hotkeyChatModeOff, key("F1")); // missing set: nothing, not created
    EXPECT_EQ(keysOf(options.hotkeySets.at(setA).tables.at(hotkeyChatModeOff)),
              (std::vector<QString>{QStringLiteral("Ctrl+B")}));
    EXPECT_EQ(options.hotkeySets.count(setB), 0u);

    // Reading a missing set gives no chat modes at all; a missing set's copy
    // is a new set.
    EXPECT_TRUE(options.bindings(setB).empty());
    EXPECT_EQ(options.hotkeySet(setB), THotkeySet());
    EXPECT_EQ(options.removeChatModeTable(setA, hotkeyChatModeOn), 1);
    EXPECT_EQ(options.removeChatModeTable(setA, hotkeyChatModeOn), 0);
    EXPECT_EQ(options.bindings(setA).size(), 1u);
}

TEST(HotkeyTablesTest, RenameMovesTablesAndMappings)
{
    THotkeyOptions options;
    options.setBinding(setA, hotkeyChatModeOn, key("F2"), action("Copy"));
    options.hotkeySets[setA].assignButtonText(1, 3, QStringLiteral("exura"));
    options.setBinding(setB, hotkeyChatModeOff, key("F3"), action("Logout"));
    options.currentHotkeySetName = setA;
    const THotkeySet original = options.hotkeySets.at(setA);

    options.renameHotkeySet(setA, setA);
    EXPECT_EQ(options.hotkeySets.at(setA), original);
    options.renameHotkeySet(QStringLiteral("missing"), setB);
    EXPECT_EQ(options.hotkeySets.size(), 2u);

    options.renameHotkeySet(setA, setB);
    EXPECT_EQ(options.hotkeySets.count(setA), 0u);
    EXPECT_EQ(options.hotkeySets.at(setB), original);
    EXPECT_EQ(options.currentHotkeySetName, setA); // the caller's to set
}

TEST(HotkeyTablesTest, NamesSortByCodeUnitsAndIndexesOutsideChangeNothing)
{
    THotkeyOptions options;
    for (const char* name : {"b", "B", "a"})
        options.hotkeySets[QString::fromLatin1(name)];
    EXPECT_EQ(options.sortedHotkeySetNames(),
              (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(options.currentHotkeySetIndex(), -1);

    options.setCurrentHotkeySetIndex(1);
    EXPECT_EQ(options.currentHotkeySetName, QStringLiteral("a"));
    EXPECT_EQ(options.currentHotkeySetIndex(), 1);
    for (const int outside : {3, -1}) {
        options.setCurrentHotkeySetIndex(outside);
        EXPECT_EQ(options.currentHotkeySetName, QStringLiteral("a")) << outside;
    }

    // Choosing a name without a set creates one.
    options.setCurrentHotkeySet(QStringLiteral("new"));
    EXPECT_EQ(options.hotkeySets.count(QStringLiteral("new")), 1u);
    EXPECT_EQ(options.currentHotkeySetIndex(), 3);
}

TEST(HotkeyTablesTest, OccupiedKeysOfRotationModifiers)
{
    THotkeyOptions options;
    options.setBinding(setA, hotkeyChatModeOff, key("W"), action("GoNorth"));
    options.setBinding(setA, hotkeyChatModeOff, key("E"), action("GoNorthEast"));
    options.setBinding(setA, hotkeyChatModeOff, QKeySequence(), action("Logout")); // a row without a key
    options.setBinding(setA, hotkeyChatModeOn, key("F1"), action("Copy"));

    struct TCase
    {
        quint8 chatMode;
        bool withCtrl, withShift, withAlt;
        std::set<QKeySequence> expected;
    };
    const std::vector<TCase> cases = {
        {hotkeyChatModeOff, true, false, true,
         keySet({"W", "E", "Ctrl+W", "Alt+W", "Ctrl+Left", "Alt+Left", "Ctrl+Right", "Alt+Right", "Ctrl+Up", "Alt+Up",
                 "Ctrl+Down", "Alt+Down"})},
        {hotkeyChatModeOff, false, false, false, keySet({"W", "E"})},
        {hotkeyChatModeOff, false, true, false,
         keySet({"W", "E", "Shift+W", "Shift+Left", "Shift+Right", "Shift+Up", "Shift+Down"})},
        {hotkeyChatModeOn, false, false, false, keySet({"F1"})},
    };
    for (const TCase& testCase : cases) {
        const auto occupied = options.occupiedKeySequences(setA, testCase.chatMode, testCase.withCtrl,
                                                           testCase.withShift, testCase.withAlt);
        EXPECT_EQ(occupied, testCase.expected)
            << int(testCase.chatMode) << testCase.withCtrl << testCase.withShift << testCase.withAlt;
    }
    // A missing set still occupies the modified arrows.
    EXPECT_EQ(options.occupiedKeySequences(setB, hotkeyChatModeOff, false, false, true),
              keySet({"Alt+Left", "Alt+Right", "Alt+Up", "Alt+Down"}));
}

TEST(HotkeyTablesTest, KeysOfAnActionInTheCurrentSet)
{
    THotkeyOptions options;
    options.setBinding(setA, hotkeyChatModeOff, key("F1"), action("TriggerActionButton_1.1"));
    options.setBinding(setA, hotkeyChatModeOff, key("F2"), action("Logout"));
    options.setBinding(setA, hotkeyChatModeOff, key("Ctrl+F1"), action("TriggerActionButton_1.1"));
    options.setBinding(setB, hotkeyChatModeOff, key("F9"), action("TriggerActionButton_1.1"));
    EXPECT_TRUE(options.keySequencesForAction(hotkeyChatModeOff, action("TriggerActionButton_1.1")).isEmpty());
    options.currentHotkeySetName = setA;
    EXPECT_EQ(options.keySequencesForAction(hotkeyChatModeOff, action("TriggerActionButton_1.1")),
              (QList<QKeySequence>{key("F1"), key("Ctrl+F1")}));
    EXPECT_TRUE(options.keySequencesForAction(hotkeyChatModeOn, action("TriggerActionButton_1.1")).isEmpty());
}

TEST(HotkeyActionSettingTest, DescriptionsUnderATranslator)
{
    const orvan::testsupport::TScopedTranslator translator({
        {{"", "hotkey_use_object"}, QStringLiteral("Use object")},
        {{"", "hotkey_use_object_on_yourself"}, QStringLiteral("Use object on yourself")},
        {{"", "hotkey_use_object_on_target"}, QStringLiteral("Use object on target")},
        {{"", "hotkey_use_object_with_crosshair"}, QStringLiteral("Use object with crosshairs")},
        {{"", "hotkey_equip_object"}, QStringLiteral("Equip object")},
        {{"", "hotkey_empty"}, QStringLiteral("(empty)")},
        {{"", "label_gameactionidentifier_Logout"}, QStringLiteral("Log out")},
        {{"", "bottom"}, QStringLiteral("Bottom")},
        {{"", "right"}, QStringLiteral("Right")},
        {{"", "actionbar"}, QStringLiteral("Action Bar")},
        {{"", "actionbar_button_identifier"}, QStringLiteral("%1.%2")},
    });
    const TInstalledResolver resolver;

    const auto object = [](EHotkeyUseObjectType type) {
        THotkeyActionSetting setting;
        setting.setUseObject(268);
        setting.useType = type;
        return setting;
    };
    THotkeyActionSetting objectAndAction = object(EHotkeyUseObjectType::Equip);
    objectAndAction.action = QStringLiteral("Logout");
    THotkeyActionSetting chatAndObject = object(EHotkeyUseObjectType::Use);
    chatAndObject.chatText = QStringLiteral("exura");
    THotkeyActionSetting passive;
    passive.passiveAbility = 2;

    const std::vector<std::pair<THotkeyActionSetting, QString>> cases = {
        {chatAndObject, QStringLiteral("exura")},
        {object(EHotkeyUseObjectType::Use), QStringLiteral("Use object")},
        {object(EHotkeyUseObjectType::UseOnYourself), QStringLiteral("Use object on yourself")},
        {object(EHotkeyUseObjectType::UseOnTarget), QStringLiteral("Use object on target")},
        {object(EHotkeyUseObjectType::SelectUseTarget), QStringLiteral("Use object with crosshairs")},
        {object(static_cast<EHotkeyUseObjectType>(9)), QStringLiteral("invalid use object type")},
        {objectAndAction, QStringLiteral("Equip object")},
        {action("Logout"), QStringLiteral("Log out")},
        {action("ToggleSound"), QStringLiteral("ToggleSound")},
        {action("NoSuchAction"), QStringLiteral("NoSuchAction")},
        {action("Button1.5"), QStringLiteral("Bottom Action Bar: 1.05")},
        {action("Button8.12"), QStringLiteral("Right Action Bar: 8.12")},
        {action("Button5.1"), QStringLiteral(" Action Bar: 5.01")}, // a bar no place holds
        {passive, QString()},
        {THotkeyActionSetting(), QStringLiteral("(empty)")},
    };
    for (const auto& [setting, expected] : cases)
        EXPECT_EQ(setting.descriptionText(), expected)
            << setting.action.toStdString() << " " << setting.objectTypeId << " " << int(setting.useType);
}

TEST(HotkeyActionSettingTest, WithoutAResolverButtonNamesAreDescribedAsActions)
{
    EXPECT_EQ(action("Button1.5").descriptionText(), QStringLiteral("Button1.5"));
}

TEST(HotkeyActionSettingTest, ObjectSettersAndFlags)
{
    THotkeyActionSetting setting;
    setting.chatText = QStringLiteral("hi");
    setting.setUseObjectWithLiquidType(0, 5);
    EXPECT_EQ(setting.chatText, QStringLiteral("hi")); // id 0 keeps the text
    EXPECT_FALSE(setting.hasLiquidType());             // and has no liquid
    setting.setUseObjectWithLiquidType(2874, 5);
    EXPECT_TRUE(setting.chatText.isEmpty());
    EXPECT_TRUE(setting.hasLiquidType());
    setting.setUseObjectWithUpgradeTier(2874, 1);
    EXPECT_FALSE(setting.hasLiquidType());
    EXPECT_EQ(setting.liquidType, 0);
    EXPECT_TRUE(setting.hasUpgradeTier());

    for (const char* name : {"GoNorth", "GoSouthEast", "StopPlayer"})
        EXPECT_TRUE(action(name).isSingleKeyAction()) << name;
    for (const char* name : {"", "goNorth", "Logout", "GoNorthish"})
        EXPECT_FALSE(action(name).isSingleKeyAction()) << name;

    EXPECT_EQ(hotkeyDisplayText(QStringLiteral("Shift+Backtab")), QStringLiteral("Shift+Tab"));
    EXPECT_EQ(hotkeyDisplayText(QStringLiteral("Tab")), QStringLiteral("Tab"));
    EXPECT_EQ(hotkeyDisplayText(QStringLiteral("backtab")), QStringLiteral("backtab"));
}

TEST(HotkeySetTest, ButtonAssignmentsAndClearing)
{
    THotkeySet set;
    set.buttonSetting(1, 1).setUseObjectWithLiquidType(2874, 5);
    set.assignButtonText(1, 1, QStringLiteral("exura"));
    EXPECT_EQ(set.mappings.at(1).at(1).objectTypeId, 0);
    EXPECT_FALSE(set.mappings.at(1).at(1).hasLiquid);
    EXPECT_TRUE(set.mappings.at(1).at(1).sendAutomatically);
    set.assignButtonText(1, 2, QString(), false);
    EXPECT_FALSE(set.mappings.at(1).at(2).sendAutomatically);

    set.buttonSetting(2, 9).setUseObject(268);
    set.assignButtonPassiveAbility(2, 9, 0);
    EXPECT_EQ(set.mappings.at(2).at(9).objectTypeId, 268); // ability 0 keeps the object
    set.assignButtonPassiveAbility(2, 9, 4);
    EXPECT_EQ(set.mappings.at(2).at(9).objectTypeId, 0);

    set.clearButton(2, 9);
    EXPECT_EQ(set.mappings.count(2), 0u); // the bar went with its last button
    set.clearButton(1, 1);
    EXPECT_EQ(set.mappings.at(1).size(), 1u);
    set.clearButton(7, 1); // nothing there
}
