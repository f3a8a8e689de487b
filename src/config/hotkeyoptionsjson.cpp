#include "config/hotkeyoptionsjson.h"

#include "config/jsonvalues.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace orvan::config {

namespace {

const QString keyAutoSwitchHotkeyPreset = QStringLiteral("autoSwitchHotkeyPreset");
const QString keyShowStaticHotkeysFirst = QStringLiteral("showStaticHotkeysFirst");
const QString keyCurrentHotkeySetName = QStringLiteral("currentHotkeySetName");
const QString keyHotkeySets = QStringLiteral("hotkeySets");
const QString keyChatOff = QStringLiteral("chatOff");
const QString keyChatOn = QStringLiteral("chatOn");
const QString keyActionBarOptions = QStringLiteral("actionBarOptions");
const QString keyMappings = QStringLiteral("mappings");
const QString keyKeySequence = QStringLiteral("keysequence");
const QString keyActionSetting = QStringLiteral("actionsetting");
const QString keyActionBar = QStringLiteral("actionBar");
const QString keyActionButton = QStringLiteral("actionButton");
const QString keyChatText = QStringLiteral("chatText");
const QString keySendAutomatically = QStringLiteral("sendAutomatically");
const QString keyAction = QStringLiteral("action");
const QString keyUseObject = QStringLiteral("useObject");
const QString keyUseType = QStringLiteral("useType");
const QString keyLiquidType = QStringLiteral("liquidType");
const QString keyUpgradeTier = QStringLiteral("upgradeTier");
const QString keyUseEquipSmartMode = QStringLiteral("useEquipSmartMode");
const QString keyPassiveAbility = QStringLiteral("passiveAbility");

constexpr char chatTextTooLongError[] = "Hotkey chat text is too long.";

// The chat-mode lists in the order they are read and written.
const std::array<std::pair<quint8, const QString*>, 2> chatModeLists{{
    {hotkeyChatModeOff, &keyChatOff},
    {hotkeyChatModeOn, &keyChatOn},
}};

QJsonArray hotkeyTableToJson(const THotkeyTables& tables, quint8 chatMode)
{
    QJsonArray list;
    const auto tableIt = tables.find(chatMode);
    if (tableIt == tables.end())
        return list;
    for (const auto& [keySequence, setting] : tableIt->second) {
        if (setting.isEmpty())
            continue;
        list.append(QJsonObject{{keyKeySequence, keySequence.toString(QKeySequence::PortableText)},
                                {keyActionSetting, hotkeyActionSettingToJson(setting)}});
    }
    return list;
}

void readHotkeyList(THotkeyOptions& options, const QString& setName, quint8 chatMode, const QJsonValue& list)
{
    for (const QJsonValue& element : list.toArray()) {
        const QJsonObject entry = element.toObject();
        const QJsonValue keyText = entry.value(keyKeySequence);
        const QJsonValue settingObject = entry.value(keyActionSetting);
        if (!element.isObject() || !keyText.isString() || !settingObject.isObject())
            continue;
        // Native text reads the portable names as well.
        const QKeySequence keySequence = QKeySequence::fromString(keyText.toString(), QKeySequence::NativeText);
        THotkeyActionSetting setting;
        try {
            setting = hotkeyActionSettingFromJson(settingObject.toObject());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(keySequence.toString(QKeySequence::PortableText).toStdString() + ": " +
                                     error.what());
        }
        options.setBinding(setName, chatMode, keySequence, setting);
    }
}

// Qt's toInt reading, cut to the low bits of the target type.
template <typename TUnsigned>
TUnsigned lowBits(const QJsonValue& value)
{
    return static_cast<TUnsigned>(static_cast<quint32>(jsonToInt(value, 0)));
}

} // namespace

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& options)
{
    const QJsonObject sets = mapToJsonObject(options.hotkeySets, &hotkeySetToJson);
    return QJsonObject{
        {keyAutoSwitchHotkeyPreset, options.autoSwitchHotkeyPreset},
        {keyShowStaticHotkeysFirst, options.showStaticHotkeysFirst},
        {keyCurrentHotkeySetName, options.currentHotkeySetName},
        {keyHotkeySets, sets},
    };
}

THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& section)
{
    THotkeyOptions options;
    options.autoSwitchHotkeyPreset = section.value(keyAutoSwitchHotkeyPreset).toBool(false);
    const QJsonValue showStatic = section.value(keyShowStaticHotkeysFirst);
    if (showStatic.isBool())
        options.showStaticHotkeysFirst = showStatic.toBool();

    const QJsonObject sets = section.value(keyHotkeySets).toObject();
    for (auto it = sets.constBegin(); it != sets.constEnd(); ++it) {
        const QString& name = it.key();
        const QJsonObject setObject = it.value().toObject();
        options.hotkeySets[name] = THotkeySet();
        for (const auto& [chatMode, pKey] : chatModeLists)
            readHotkeyList(options, name, chatMode, setObject.value(*pKey));
        const QJsonValue actionBarOptions = setObject.value(keyActionBarOptions);
        if (actionBarOptions.isObject())
            options.hotkeySets[name].mappings =
                actionBarMappingsFromJson(actionBarOptions.toObject().value(keyMappings).toArray());
    }

    const QString current = section.value(keyCurrentHotkeySetName).toString();
    if (!current.isEmpty() && options.hotkeySets.count(current) != 0)
        options.setCurrentHotkeySet(current);
    else if (!options.hotkeySets.empty())
        options.setCurrentHotkeySet(options.hotkeySets.begin()->first);
    return options;
}

QJsonObject hotkeySetToJson(const THotkeySet& set)
{
    QJsonObject object = hotkeyTablesToJson(set.tables);
    object.insert(keyActionBarOptions, actionBarOptionsToJson(set.mappings));
    return object;
}

QJsonObject hotkeyTablesToJson(const THotkeyTables& tables)
{
    QJsonObject object;
    for (const auto& [chatMode, pKey] : chatModeLists)
        object.insert(*pKey, hotkeyTableToJson(tables, chatMode));
    return object;
}

QJsonObject actionBarOptionsToJson(const THotkeyActionBarMappings& mappings)
{
    return QJsonObject{{keyMappings, actionBarMappingsToJson(mappings)}};
}

QJsonArray actionBarMappingsToJson(const THotkeyActionBarMappings& mappings)
{
    std::vector<std::tuple<quint8, quint32, const THotkeyActionSetting*>> buttons;
    for (const auto& [bar, barButtons] : mappings)
        for (const auto& [button, setting] : barButtons)
            if (!setting.isEmpty())
                buttons.emplace_back(bar, button, &setting);
    std::sort(buttons.begin(), buttons.end());
    QJsonArray list;
    for (const auto& [bar, button, pSetting] : buttons)
        list.append(QJsonObject{{keyActionBar, static_cast<int>(bar)},
                                {keyActionButton, static_cast<double>(button)},
                                {keyActionSetting, hotkeyActionSettingToJson(*pSetting)}});
    return list;
}

THotkeyActionBarMappings actionBarMappingsFromJson(const QJsonArray& mappings)
{
    THotkeyActionBarMappings result;
    for (const QJsonValue& element : mappings) {
        const QJsonObject mapping = element.toObject();
        const QJsonValue barValue = mapping.value(keyActionBar);
        const QJsonValue buttonValue = mapping.value(keyActionButton);
        const QJsonValue settingObject = mapping.value(keyActionSetting);
        if (!element.isObject() || !barValue.isDouble() || !buttonValue.isDouble() || !settingObject.isObject())
            continue;
        const auto bar = lowBits<quint8>(barValue);
        const quint32 button = lowBits<quint8>(buttonValue);
        try {
            result[bar][button] = hotkeyActionSettingFromJson(settingObject.toObject());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("actionbar " + std::to_string(bar) + " button " + std::to_string(button) + ": " +
                                     error.what());
        }
    }
    return result;
}

QJsonObject hotkeyActionSettingToJson(const THotkeyActionSetting& setting)
{
    QJsonObject object;
    switch (setting.kind()) {
    case THotkeyActionSetting::EKind::ChatText:
        object.insert(keyChatText, setting.chatText);
        object.insert(keySendAutomatically, setting.sendAutomatically);
        break;
    case THotkeyActionSetting::EKind::Action:
        object.insert(keyAction, setting.action);
        break;
    case THotkeyActionSetting::EKind::UseObject:
        object.insert(keyUseObject, static_cast<int>(setting.objectTypeId));
        object.insert(keyUseType, hotkeyUseObjectTypeName(setting.useType));
        if (setting.hasLiquid)
            object.insert(keyLiquidType, static_cast<int>(setting.liquidType));
        else if (setting.hasTier)
            object.insert(keyUpgradeTier, static_cast<int>(setting.upgradeTier));
        if (setting.useType == EHotkeyUseObjectType::Equip)
            object.insert(keyUseEquipSmartMode, setting.useEquipSmartMode);
        break;
    case THotkeyActionSetting::EKind::PassiveAbility:
        object.insert(keyPassiveAbility, static_cast<int>(setting.passiveAbility));
        break;
    case THotkeyActionSetting::EKind::Empty:
        break;
    }
    return object;
}

THotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& object)
{
    THotkeyActionSetting setting;
    if (object.contains(keyChatText)) {
        setting.chatText = object.value(keyChatText).toString();
        if (!setting.chatText.isEmpty())
            setting.objectTypeId = 0;
        setting.sendAutomatically = object.value(keySendAutomatically).toBool(false);
        if (setting.chatText.size() > THotkeyActionSetting::maxChatTextLength)
            throw std::runtime_error(chatTextTooLongError);
    } else if (object.contains(keyAction)) {
        setting.action = object.value(keyAction).toString();
    } else if (object.contains(keyUseObject)) {
        const auto objectTypeId = static_cast<quint16>(
            jsonWholeNumberWithin(object.value(keyUseObject), 0, std::numeric_limits<qint32>::max(), 0));
        if (object.contains(keyLiquidType))
            setting.setUseObjectWithLiquidType(objectTypeId, lowBits<quint8>(object.value(keyLiquidType)));
        else if (object.contains(keyUpgradeTier))
            setting.setUseObjectWithUpgradeTier(objectTypeId, lowBits<quint8>(object.value(keyUpgradeTier)));
        else
            setting.setUseObject(objectTypeId);
        if (const auto useType = findHotkeyUseObjectTypeByName(object.value(keyUseType).toString()))
            setting.useType = *useType;
        if (setting.useType == EHotkeyUseObjectType::Equip && object.contains(keyUseEquipSmartMode))
            setting.useEquipSmartMode = object.value(keyUseEquipSmartMode).toBool(false);
    } else if (object.contains(keyPassiveAbility)) {
        setting.passiveAbility = lowBits<quint8>(object.value(keyPassiveAbility));
        if (setting.passiveAbility != 0) {
            setting.objectTypeId = 0;
            setting.hasLiquid = false;
            setting.liquidType = 0;
        }
    }
    return setting;
}

} // namespace orvan::config
