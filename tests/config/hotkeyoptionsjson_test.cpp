#include "config/hotkeyoptionsjson.h"

#include "common/testtranslator.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace orvan::config;

namespace {

QJsonObject parse(const std::string& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

std::string text(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

THotkeyActionSetting action(const char* name)
{
    THotkeyActionSetting setting;
    setting.action = QString::fromLatin1(name);
    return setting;
}

THotkeyActionSetting chatText(const QString& text, bool sendAutomatically)
{
    THotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = sendAutomatically;
    return setting;
}

} // namespace

// Every kind of setting, in tables and in mappings, survives writing and
// reading back.
TEST(HotkeyOptionsJsonTest, RecordWithEveryKindOfSettingRoundTrips)
{
    THotkeyOptions options;
    options.autoSwitchHotkeyPreset = false;
    options.showStaticHotkeysFirst = false;
    const QString mine = QStringLiteral("Mine");
    const QString other = QStringLiteral("Other");

    THotkeyActionSetting liquid;
    liquid.setUseObjectWithLiquidType(2874, 7);
    liquid.useType = EHotkeyUseObjectType::UseOnTarget;
    THotkeyActionSetting tier;
    tier.setUseObjectWithUpgradeTier(3079, 2);
    tier.useType = EHotkeyUseObjectType::SelectUseTarget;
    THotkeyActionSetting equip;
    equip.setUseObject(3031);
    equip.useType = EHotkeyUseObjectType::Equip;
    equip.useEquipSmartMode = true;
    THotkeyActionSetting passive;
    passive.passiveAbility = 3;

    options.setBinding(mine, hotkeyChatModeOff, QKeySequence(QStringLiteral("Ctrl+B")), action("ToggleBattlelist"));
    options.setBinding(mine, hotkeyChatModeOff, QKeySequence(QStringLiteral("Shift+Backtab")), liquid);
    options.setBinding(mine, hotkeyChatModeOff, QKeySequence(QStringLiteral("Num+Enter")),
                       chatText(QStringLiteral("exura \u00e4 \U0001F600"), true));
    options.setBinding(mine, hotkeyChatModeOn, QKeySequence(QStringLiteral("Alt+PgDown")), tier);
    options.setBinding(mine, hotkeyChatModeOn, QKeySequence(QStringLiteral("F12")), equip);
    options.setBinding(mine, hotkeyChatModeOn, QKeySequence(QStringLiteral("Ctrl+Shift+Alt+Z")), passive);
    options.hotkeySets[mine].buttonSetting(1, 1) = liquid;
    options.hotkeySets[mine].buttonSetting(1, 50) = chatText(QStringLiteral("hi"), false);
    options.hotkeySets[mine].buttonSetting(9, 7) = passive;
    options.hotkeySets[other].buttonSetting(2, 3) = action("Logout");
    options.setCurrentHotkeySet(other);

    const QJsonObject written = hotkeyOptionsToJson(options);
    const THotkeyOptions read = hotkeyOptionsFromJson(written);
    EXPECT_EQ(read, options) << text(written);
    EXPECT_EQ(hotkeyOptionsToJson(read), written);
}

// Section text to what is read, shown as the reader's result written back
// (only the members given are compared), or to the error it throws.
TEST(HotkeyOptionsJsonTest, SectionReaderEdgeCases)
{
    const std::string longText(256, 'x');
    const std::string maxText(255, 'x');
    struct TCase
    {
        const char* what;
        std::string section;
        std::string expected; // members of the written-back section
        std::string error;    // or the reader's error
    };
    const std::vector<TCase> cases = {
        {"flags absent", R"({})",
         R"({"autoSwitchHotkeyPreset": false, "showStaticHotkeysFirst": true, "currentHotkeySetName": "",
             "hotkeySets": {}})",
         ""},
        {"flags of the wrong type", R"({"autoSwitchHotkeyPreset": 1, "showStaticHotkeysFirst": "no"})",
         R"({"autoSwitchHotkeyPreset": false, "showStaticHotkeysFirst": true})", ""},
        {"set without chatOn writes empty lists",
         R"({"hotkeySets": {"A": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Logout"}}]}}})",
         R"({"currentHotkeySetName": "A", "hotkeySets": {"A": {
             "chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Logout"}}],
             "chatOn": [], "actionBarOptions": {"mappings": []}}}})",
         ""},
        {"later entry of a key wins, at its own place",
         R"({"hotkeySets": {"A": {"chatOff": [
             {"keysequence": "F1", "actionsetting": {"action": "Logout"}},
             {"keysequence": "F2", "actionsetting": {"action": "Copy"}},
             {"keysequence": "F1", "actionsetting": {"action": "StopPlayer"}}]}}})",
         R"({"hotkeySets": {"A": {"chatOff": [
             {"keysequence": "F2", "actionsetting": {"action": "Copy"}},
             {"keysequence": "F1", "actionsetting": {"action": "StopPlayer"}}],
             "chatOn": [], "actionBarOptions": {"mappings": []}}}})",
         ""},
        {"empty setting replaces and is not written",
         R"({"hotkeySets": {"A": {"chatOff": [
             {"keysequence": "F1", "actionsetting": {"action": "Logout"}},
             {"keysequence": "F1", "actionsetting": {}}]}}})",
         R"({"hotkeySets": {"A": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": []}}}})", ""},
        {"malformed elements are skipped",
         R"({"hotkeySets": {"A": {"chatOn": [5, {"keysequence": 1, "actionsetting": {"action": "Copy"}},
             {"keysequence": "F3", "actionsetting": "Copy"}, {"keysequence": "F4"},
             {"keysequence": "F5", "actionsetting": {"action": "Copy"}}]}, "B": "not a set"}})",
         R"({"hotkeySets": {
             "A": {"chatOff": [], "chatOn": [{"keysequence": "F5", "actionsetting": {"action": "Copy"}}],
                   "actionBarOptions": {"mappings": []}},
             "B": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": []}}}})",
         ""},
        {"255 units of chat text are accepted",
         R"({"hotkeySets": {"A": {"chatOff": [{"keysequence": "F1", "actionsetting": {"chatText": ")" + maxText +
             R"("}}]}}})",
         R"({"hotkeySets": {"A": {"chatOff": [{"keysequence": "F1", "actionsetting":
             {"chatText": ")" +
             maxText + R"(", "sendAutomatically": false}}],
             "chatOn": [], "actionBarOptions": {"mappings": []}}}})",
         ""},
        {"256 units in a hotkey",
         R"({"hotkeySets": {"A": {"chatOff": [{"keysequence": "Ctrl+F1", "actionsetting": {"chatText": ")" + longText +
             R"("}}]}}})",
         "", "Ctrl+F1: Hotkey chat text is too long."},
        {"256 units in a mapping",
         R"({"hotkeySets": {"A": {"actionBarOptions": {"mappings": [{"actionBar": 2, "actionButton": 7,
             "actionsetting": {"chatText": ")" +
             longText + R"("}}]}}}})",
         "", "actionbar 2 button 7: Hotkey chat text is too long."},
        {"object ids are clamped and cut to 16 bits",
         R"({"hotkeySets": {"A": {"actionBarOptions": {"mappings": [
             {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 70000, "useType": "Use"}},
             {"actionBar": 1, "actionButton": 2, "actionsetting": {"useObject": -5, "useType": "Use"}}]}}}})",
         R"({"hotkeySets": {"A": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": [
             {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 4464, "useType": "Use"}}]}}}})",
         ""},
        {"use type names are exact; smart mode only for Equip",
         R"({"hotkeySets": {"A": {"actionBarOptions": {"mappings": [
             {"actionBar": 1, "actionButton": 1, "actionsetting":
                 {"useObject": 3031, "useType": "equip", "useEquipSmartMode": true}},
             {"actionBar": 1, "actionButton": 2, "actionsetting":
                 {"useObject": 3031, "useType": "Equip", "useEquipSmartMode": "yes"}},
             {"actionBar": 1, "actionButton": 3, "actionsetting":
                 {"useObject": 3031, "useType": "Equip", "useEquipSmartMode": true, "liquidType": "x"}}]}}}})",
         R"({"hotkeySets": {"A": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": [
             {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 3031, "useType": "Use"}},
             {"actionBar": 1, "actionButton": 2, "actionsetting":
                 {"useObject": 3031, "useType": "Equip", "useEquipSmartMode": false}},
             {"actionBar": 1, "actionButton": 3, "actionsetting":
                 {"useObject": 3031, "useType": "Equip", "useEquipSmartMode": true, "liquidType": 0}}]}}}})",
         ""},
        {"the first member present decides the kind",
         R"({"hotkeySets": {"A": {"chatOn": [
             {"keysequence": "F1", "actionsetting": {"chatText": "hi", "action": "Logout", "sendAutomatically": true}},
             {"keysequence": "F2", "actionsetting": {"chatText": 5, "action": "Logout"}},
             {"keysequence": "F3", "actionsetting": {"passiveAbility": 258}}]}}})",
         R"({"hotkeySets": {"A": {"chatOff": [], "chatOn": [
             {"keysequence": "F1", "actionsetting": {"chatText": "hi", "sendAutomatically": true}},
             {"keysequence": "F3", "actionsetting": {"passiveAbility": 2}}],
             "actionBarOptions": {"mappings": []}}}})",
         ""},
        {"bars are cut to 8 bits; a button must be a number",
         R"({"hotkeySets": {"A": {"actionBarOptions": {"mappings": [
             {"actionBar": 300, "actionButton": 4, "actionsetting": {"action": "Logout"}},
             {"actionBar": 1, "actionButton": "7", "actionsetting": {"action": "Logout"}},
             {"actionBar": 1, "actionButton": 8}]}}}})",
         R"({"hotkeySets": {"A": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": [
             {"actionBar": 44, "actionButton": 4, "actionsetting": {"action": "Logout"}}]}}}})",
         ""},
        {"buttons are cut to 8 bits too",
         R"({"hotkeySets": {"A": {"actionBarOptions": {"mappings": [
             {"actionBar": 2, "actionButton": 300, "actionsetting": {"action": "Logout"}}]}}}})",
         R"({"hotkeySets": {"A": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": [
             {"actionBar": 2, "actionButton": 44, "actionsetting": {"action": "Logout"}}]}}}})",
         ""},
        {"a current name of no set makes the first set current",
         R"({"currentHotkeySetName": "Z", "hotkeySets": {"b": {}, "B": {}}})", R"({"currentHotkeySetName": "B"})", ""},
        {"an existing current name stays", R"({"currentHotkeySetName": "b", "hotkeySets": {"b": {}, "B": {}}})",
         R"({"currentHotkeySetName": "b"})", ""},
        {"no sets leave no current name", R"({"currentHotkeySetName": "Z", "hotkeySets": {}})",
         R"({"currentHotkeySetName": "", "hotkeySets": {}})", ""},
    };

    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const QJsonObject section = parse(testCase.section);
        if (!testCase.error.empty()) {
            try {
                hotkeyOptionsFromJson(section);
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()), testCase.error);
            }
            continue;
        }
        const QJsonObject written = hotkeyOptionsToJson(hotkeyOptionsFromJson(section));
        const QJsonObject expected = parse(testCase.expected);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            EXPECT_EQ(written.value(it.key()), it.value())
                << it.key().toStdString() << "\n got: " << text(written.value(it.key()))
                << "\nwant: " << text(it.value());
    }
}

// What the reader skips or replaces by a default is gone after the next
// save; each such member is named by its path, and a document of the right
// shape names none.
TEST(HotkeyOptionsJsonTest, ReaderNamesEveryMemberItDoesNotUse)
{
    const QString set = QStringLiteral(R"(hotkeyOptions.hotkeySets["A"])");
    struct TCase
    {
        const char* what;
        const char* section;
        QStringList unread;
    };
    const std::vector<TCase> cases = {
        {"a document of the right shape",
         R"({"autoSwitchHotkeyPreset": true, "showStaticHotkeysFirst": false, "currentHotkeySetName": "A",
             "hotkeySets": {"A": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Logout"}}],
             "chatOn": [{"keysequence": "F2", "actionsetting": {}}],
             "actionBarOptions": {"mappings": [
                 {"actionBar": 1, "actionButton": 2, "actionsetting":
                     {"useObject": 3031, "useType": "Equip", "useEquipSmartMode": true, "liquidType": 2}},
                 {"actionBar": 1, "actionButton": 3, "actionsetting": {"chatText": "hi", "sendAutomatically": true}},
                 {"actionBar": 1, "actionButton": 4, "actionsetting": {"passiveAbility": 1}}]}}}})",
         {}},
        {"a mapping whose bar is text, among four that read",
         R"({"currentHotkeySetName": "A", "hotkeySets": {"A": {"actionBarOptions": {"mappings": [
             {"actionBar": 1, "actionButton": 1, "actionsetting": {"action": "Logout"}},
             {"actionBar": 1, "actionButton": 2, "actionsetting": {"action": "Logout"}},
             {"actionBar": 1, "actionButton": 3, "actionsetting": {"action": "Logout"}},
             {"actionBar": "one", "actionButton": 4, "actionsetting": {"action": "Logout"}},
             {"actionBar": 1, "actionButton": 5, "actionsetting": {"action": "Logout"}}]}}}})",
         {set + ".actionBarOptions.mappings[3].actionBar holds a string where a number belongs; "
                "the mapping is not used"}},
        {"a mapping lacking its button and its setting",
         R"({"hotkeySets": {"A": {"actionBarOptions": {"mappings": [7, {"actionBar": 1}]}}}})",
         {set + ".actionBarOptions.mappings[0] holds a number where an object belongs; the mapping is not used",
          set + ".actionBarOptions.mappings[1].actionButton is missing; the mapping is not used",
          set + ".actionBarOptions.mappings[1].actionsetting is missing; the mapping is not used"}},
        {"a current set name that is not text",
         R"({"currentHotkeySetName": 5, "hotkeySets": {"A": {}}})",
         {"hotkeyOptions.currentHotkeySetName holds a number where a string belongs; the first set is current"}},
        {"a current set name of no set",
         R"({"currentHotkeySetName": "Z", "hotkeySets": {"A": {}}})",
         {R"(hotkeyOptions.currentHotkeySetName "Z" names no hotkey set; the first set is current)"}},
        {"flags, sets and lists of the wrong type",
         R"({"autoSwitchHotkeyPreset": 1, "showStaticHotkeysFirst": "no", "hotkeySets": {"A": {"chatOff": {},
             "chatOn": [{"keysequence": 1, "actionsetting": "Copy"}], "actionBarOptions": {"mappings": {}}},
             "B": "not a set"}})",
         {"hotkeyOptions.autoSwitchHotkeyPreset holds a number where a boolean belongs",
          "hotkeyOptions.showStaticHotkeysFirst holds a string where a boolean belongs",
          set + ".chatOff holds an object where an array belongs",
          set + ".chatOn[0].keysequence holds a number where a string belongs; the entry is not used",
          set + ".chatOn[0].actionsetting holds a string where an object belongs; the entry is not used",
          set + ".actionBarOptions.mappings holds an object where an array belongs",
          R"(hotkeyOptions.hotkeySets["B"] holds a string where an object belongs; the set is read as an empty one)"}},
        {"settings whose members have the wrong type",
         R"({"hotkeySets": {"A": {"chatOff": [
             {"keysequence": "F1", "actionsetting": {"chatText": 5, "sendAutomatically": "yes"}},
             {"keysequence": "F2", "actionsetting": {"action": null}},
             {"keysequence": "F3", "actionsetting": {"useObject": "3031", "upgradeTier": "2", "useType": "equip"}},
             {"keysequence": "F4", "actionsetting": {"useObject": 3031, "useType": "Equip", "useEquipSmartMode": 1}},
             {"keysequence": "F5", "actionsetting": {"useObject": 3031, "useType": 4}},
             {"keysequence": "F6", "actionsetting": {"passiveAbility": true}}]}}})",
         {set + ".chatOff[0].actionsetting.chatText holds a number where a string belongs; the text is empty",
          set + ".chatOff[0].actionsetting.sendAutomatically holds a string where a boolean belongs",
          set + ".chatOff[1].actionsetting.action holds null where a string belongs; the setting is empty",
          set + ".chatOff[2].actionsetting.useObject holds a string where a number belongs; the setting is empty",
          set + ".chatOff[2].actionsetting.upgradeTier holds a string where a number belongs; 0 is used",
          set + R"(.chatOff[2].actionsetting.useType "equip" names no use type; Use is used)",
          set + ".chatOff[3].actionsetting.useEquipSmartMode holds a number where a boolean belongs; false is used",
          set + ".chatOff[4].actionsetting.useType holds a number where a string belongs; Use is used",
          set + ".chatOff[5].actionsetting.passiveAbility holds a boolean where a number belongs; 0 is used"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        QStringList unread;
        const THotkeyOptions read = hotkeyOptionsFromJson(parse(testCase.section), &unread);
        EXPECT_EQ(unread.join(QLatin1Char('\n')).toStdString(), testCase.unread.join(QLatin1Char('\n')).toStdString());
        // What is noted is what the reading leaves out, as before.
        EXPECT_EQ(hotkeyOptionsToJson(read), hotkeyOptionsToJson(hotkeyOptionsFromJson(parse(testCase.section))));
    }

    // The issue's case: four of the five mappings are kept.
    const THotkeyOptions read = hotkeyOptionsFromJson(parse(cases[1].section));
    std::size_t mappings = 0;
    for (const auto& [bar, buttons] : read.hotkeySets.at(QStringLiteral("A")).mappings)
        mappings += buttons.size();
    EXPECT_EQ(mappings, 4u);

    // A mappings array or a setting read alone is named from the path given.
    QStringList unread;
    actionBarMappingsFromJson(QJsonArray{QJsonObject{{"actionBar", 1}}}, &unread, QStringLiteral("m"));
    hotkeyActionSettingFromJson(QJsonObject{{"action", 1}}, &unread);
    EXPECT_EQ(unread,
              (QStringList{"m[0].actionButton is missing; the mapping is not used",
                           "m[0].actionsetting is missing; the mapping is not used",
                           "actionsetting.action holds a number where a string belongs; the setting is empty"}));
}

TEST(HotkeyOptionsJsonTest, WriterTakesTheKindAndItsMembersOnly)
{
    THotkeyActionSetting both;
    both.setUseObjectWithLiquidType(100, 3);
    both.hasTier = true;
    both.upgradeTier = 2;
    EXPECT_EQ(hotkeyActionSettingToJson(both), parse(R"({"useObject": 100, "useType": "Use", "liquidType": 3})"));

    THotkeyActionSetting tierOnly;
    tierOnly.setUseObjectWithUpgradeTier(100, 2);
    EXPECT_EQ(hotkeyActionSettingToJson(tierOnly), parse(R"({"useObject": 100, "useType": "Use", "upgradeTier": 2})"));

    // Leftovers of another kind are not written.
    THotkeyActionSetting chat = chatText(QStringLiteral("hi"), true);
    chat.action = QStringLiteral("Logout");
    chat.passiveAbility = 4;
    EXPECT_EQ(hotkeyActionSettingToJson(chat), parse(R"({"chatText": "hi", "sendAutomatically": true})"));
    EXPECT_EQ(hotkeyActionSettingToJson(THotkeyActionSetting()), QJsonObject());

    // Each use type under its own name, both ways: a round trip alone
    // cannot tell two names swapped in the table.
    const std::pair<EHotkeyUseObjectType, const char*> useTypes[] = {
        {EHotkeyUseObjectType::Use, "Use"},
        {EHotkeyUseObjectType::UseOnYourself, "UseOnYourself"},
        {EHotkeyUseObjectType::UseOnTarget, "UseOnTarget"},
        {EHotkeyUseObjectType::SelectUseTarget, "SelectUseTarget"},
        {EHotkeyUseObjectType::Equip, "Equip"},
    };
    for (const auto& [useType, name] : useTypes) {
        THotkeyActionSetting use;
        use.setUseObject(100);
        use.useType = useType;
        EXPECT_EQ(hotkeyActionSettingToJson(use).value(QStringLiteral("useType")).toString(), QLatin1String(name));
        const QJsonObject read{{QStringLiteral("useObject"), 100}, {QStringLiteral("useType"), QLatin1String(name)}};
        EXPECT_EQ(hotkeyActionSettingFromJson(read).useType, useType) << name;
    }
}

// A table without its chat mode (taken out and not put back) is written as
// an empty list, so the document still reads.
TEST(HotkeyOptionsJsonTest, MissingChatModeTableWritesAnEmptyList)
{
    THotkeyOptions options;
    options.setBinding(QStringLiteral("A"), hotkeyChatModeOff, QKeySequence(QStringLiteral("F1")), action("Logout"));
    ASSERT_EQ(options.removeChatModeTable(QStringLiteral("A"), hotkeyChatModeOn), 1);
    const QJsonObject set = hotkeySetToJson(options.hotkeySets.at(QStringLiteral("A")));
    EXPECT_EQ(set.value(QStringLiteral("chatOn")), QJsonValue(QJsonArray()));
    EXPECT_EQ(hotkeyOptionsFromJson(hotkeyOptionsToJson(options)).bindings(QStringLiteral("A")).size(), 2u);
}

// Keys are read as native text, which also takes the portable names when a
// translation renames the modifiers.
TEST(HotkeyOptionsJsonTest, PortableKeyTextReadsUnderATranslatorThatRenamesModifiers)
{
    const orvan::testsupport::TScopedTranslator translator({{{"QShortcut", "Ctrl"}, QStringLiteral("Strg")}});
    const THotkeyOptions read = hotkeyOptionsFromJson(parse(R"({"hotkeySets": {"A": {"chatOff": [
        {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattlelist"}},
        {"keysequence": "Strg+L", "actionsetting": {"action": "Logout"}}]}}})"));
    const THotkeyTable& table = read.hotkeySets.at(QStringLiteral("A")).tables.at(hotkeyChatModeOff);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.entries()[0].first, QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(table.entries()[1].first, QKeySequence(Qt::CTRL | Qt::Key_L));
    // Written back in the portable form whatever the translation.
    EXPECT_EQ(hotkeyOptionsToJson(read)
                  .value(QStringLiteral("hotkeySets"))
                  .toObject()
                  .value(QStringLiteral("A"))
                  .toObject()
                  .value(QStringLiteral("chatOff"))
                  .toArray()
                  .at(1)
                  .toObject()
                  .value(QStringLiteral("keysequence")),
              QJsonValue(QStringLiteral("Ctrl+L")));
}
