/*
 * Turns hotkey options into JSON and back, level by level, down to the single action setting that
 * the chat lists and the action bars share. Writing leaves empty settings out of both kinds of
 * list. Reading carries a TReadTrail along, so a member of the wrong type leaves a note and a
 * default instead of ending the read. An overlong chat text does end it: the list readers catch
 * that error, put the key or the bar and button in front and throw it on. The sets are read before
 * the current set's name, which is checked against them.
 */
#include "config/hotkeyoptionsjson.h"

#include "config/jsonvalues.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace orvan::config {

namespace {

// Reader and writer share these names, so they fix the stored format: after a change to one of
// them, members already saved under the old spelling read as absent and fall back to their
// defaults.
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

// Thrown bare by the setting reader; the list readers add the place, as in "Ctrl+F1: Hotkey chat
// text is too long."
constexpr char chatTextTooLongError[] = "Hotkey chat text is too long.";

// The chat-mode lists in the order they are read and written.
const std::array<std::pair<quint8, const QString*>, 2> chatModeLists{{
    {hotkeyChatModeOff, &keyChatOff},
    {hotkeyChatModeOn, &keyChatOn},
}};

// Entries keep the order in which the table iterates; unlike the action-bar mappings, they are not
// sorted here.
QJsonArray hotkeyTableToJson(const THotkeyTables& tables, quint8 chatMode)
{
    QJsonArray list;
    const auto tableIt = tables.find(chatMode);
    if (tableIt == tables.end())
        return list;
    for (const auto& [keySequence, setting] : tableIt->second) {
        // An empty setting would be written as {} and read back as a setting that does nothing, so
        // no action is lost by leaving it out.
        if (setting.isEmpty())
            continue;
        // Portable text spells keys the same way on each platform and in each language, so a saved
        // file can move between machines.
        list.append(QJsonObject{{keyKeySequence, keySequence.toString(QKeySequence::PortableText)},
                                {keyActionSetting, hotkeyActionSettingToJson(setting)}});
    }
    return list;
}

// Endings for notes: TReadTrail::note puts them after the description and a semicolon.
constexpr char entryDropped[] = "the entry is not used";
constexpr char mappingDropped[] = "the mapping is not used";

// Adds the bindings of one chat mode to the set named setName. An element that cannot be used
// costs only itself; the elements after it are still read.
void readHotkeyList(THotkeyOptions& options, const QString& setName, quint8 chatMode, const QJsonValue& list,
                    const TReadTrail& trail)
{
    // The result can be ignored: toArray gives an empty array for any other type, so the loop
    // below does not run and the mode gets no bindings.
    trail.expect(list, QJsonValue::Array);
    const QJsonArray elements = list.toArray();
    for (int index = 0; index < elements.size(); ++index) {
        const QJsonValue element = elements.at(index);
        const TReadTrail elementTrail = trail.element(index);
        if (!elementTrail.expect(element, QJsonValue::Object, entryDropped))
            continue;
        const QJsonObject entry = element.toObject();
        const QJsonValue keyText = entry.value(keyKeySequence);
        const QJsonValue settingObject = entry.value(keyActionSetting);
        // Both checks run before either result is tested, so an entry with two unusable members
        // gets two notes. Joined by && the second check would be skipped after the first failed.
        const bool keyUsable = elementTrail.member(keyKeySequence).require(keyText, QJsonValue::String, entryDropped);
        const bool settingUsable =
            elementTrail.member(keyActionSetting).require(settingObject, QJsonValue::Object, entryDropped);
        if (!keyUsable || !settingUsable)
            continue;
        // Native text reads the portable names as well.
        const QKeySequence keySequence = QKeySequence::fromString(keyText.toString(), QKeySequence::NativeText);
        THotkeyActionSetting setting;
        // The setting reader does not know which key it reads for, so the key is put in front of
        // its error here. The new exception leaves the loop, and later elements are not read.
        try {
            const TReadTrail settingTrail = elementTrail.member(keyActionSetting);
            setting = hotkeyActionSettingFromJson(settingObject.toObject(), settingTrail.notes(), settingTrail.path());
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
    // For quint8, 300 (0x12C) gives 44 and -1 (0xFFFFFFFF) gives 255. The values 2.5 and
    // 3000000000 are no 32-bit integers, so jsonToInt returns 0 for them.
    return static_cast<TUnsigned>(static_cast<quint32>(jsonToInt(value, 0)));
}

// A number member read as its low bits; another type is noted and reads 0.
template <typename TUnsigned>
TUnsigned lowBitsOfMember(const QJsonObject& object, const QString& key, const TReadTrail& trail)
{
    const QJsonValue value = object.value(key);
    // The result is not needed, since lowBits reads 0 from anything that is no number. Only the
    // type is checked: a fractional number becomes 0 without a note.
    trail.member(key).expect(value, QJsonValue::Double, "0 is used");
    return lowBits<TUnsigned>(value);
}

} // namespace

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& options)
{
    // Each set becomes a member named after it, so set names are the keys of this object and not a
    // field inside the set.
    const QJsonObject sets = mapToJsonObject(options.hotkeySets, &hotkeySetToJson);
    return QJsonObject{
        {keyAutoSwitchHotkeyPreset, options.autoSwitchHotkeyPreset},
        {keyShowStaticHotkeysFirst, options.showStaticHotkeysFirst},
        {keyCurrentHotkeySetName, options.currentHotkeySetName},
        {keyHotkeySets, sets},
    };
}

// Works with a null pUnread too; the checks then run without collecting notes. The error for an
// overlong chat text is not caught here, so the caller gets no options at all, while notes added
// before it stay in the list.
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& section, QStringList* pUnread)
{
    const TReadTrail trail(pUnread, QStringLiteral("hotkeyOptions"));
    THotkeyOptions options;
    const QJsonValue autoSwitch = section.value(keyAutoSwitchHotkeyPreset);
    // Absent or mistyped, this flag becomes false, whatever a new THotkeyOptions holds.
    options.autoSwitchHotkeyPreset =
        trail.member(keyAutoSwitchHotkeyPreset).expect(autoSwitch, QJsonValue::Bool) && autoSwitch.toBool();
    const QJsonValue showStatic = section.value(keyShowStaticHotkeysFirst);
    // Here, by contrast, an absent or mistyped member leaves the value that THotkeyOptions starts
    // with.
    if (trail.member(keyShowStaticHotkeysFirst).expect(showStatic, QJsonValue::Bool))
        options.showStaticHotkeysFirst = showStatic.toBool();

    const QJsonValue setsValue = section.value(keyHotkeySets);
    const TReadTrail setsTrail = trail.member(keyHotkeySets);
    // As with the lists, a wrong type is only noted; toObject then gives an empty object and no
    // set is read.
    setsTrail.expect(setsValue, QJsonValue::Object);
    const QJsonObject sets = setsValue.toObject();
    for (auto it = sets.constBegin(); it != sets.constEnd(); ++it) {
        const QString& name = it.key();
        const TReadTrail setTrail = setsTrail.named(name);
        setTrail.expect(it.value(), QJsonValue::Object, "the set is read as an empty one");
        const QJsonObject setObject = it.value().toObject();
        // Creates the set before its content is read, so that a set with empty lists, or one
        // stored as something other than an object, still exists under its name and can be the
        // current one.
        options.hotkeySets[name] = THotkeySet();
        // An absent list reads as an empty one without a note, since expect passes over undefined
        // values.
        for (const auto& [chatMode, pKey] : chatModeLists)
            readHotkeyList(options, name, chatMode, setObject.value(*pKey), setTrail.member(*pKey));
        const QJsonValue actionBarOptions = setObject.value(keyActionBarOptions);
        const TReadTrail barsTrail = setTrail.member(keyActionBarOptions);
        // Without a usable object here the set keeps the mappings of a new THotkeySet. With one,
        // its mappings are replaced, by none if "mappings" is absent or no array.
        if (barsTrail.expect(actionBarOptions, QJsonValue::Object)) {
            const QJsonValue mappings = actionBarOptions.toObject().value(keyMappings);
            barsTrail.member(keyMappings).expect(mappings, QJsonValue::Array);
            // Passes the list and the full path rather than the trail, because the mappings reader
            // can also be called alone and builds its own trail.
            options.hotkeySets[name].mappings =
                actionBarMappingsFromJson(mappings.toArray(), pUnread, barsTrail.member(keyMappings).path());
        }
    }

    const QJsonValue currentValue = section.value(keyCurrentHotkeySetName);
    const TReadTrail currentTrail = trail.member(keyCurrentHotkeySetName);
    currentTrail.expect(currentValue, QJsonValue::String, "the first set is current");
    const QString current = currentValue.toString();
    // Has to follow the loop above: before it no set exists, and each stored name would seem to be
    // unknown.
    if (!current.isEmpty() && options.hotkeySets.count(current) != 0) {
        options.setCurrentHotkeySet(current);
        return options;
    }
    // An empty name is not noted and simply leads to the first set. A name that matches no set,
    // say "B" when only "A" was read, is noted before "A" becomes current.
    if (!current.isEmpty())
        currentTrail.note(QStringLiteral("%1 \"%2\" names no hotkey set").arg(currentTrail.path(), current),
                          "the first set is current");
    // First means first in the iteration order of hotkeySets, not in the stored text. With no sets
    // at all, no current set is chosen.
    if (!options.hotkeySets.empty())
        options.setCurrentHotkeySet(options.hotkeySets.begin()->first);
    return options;
}

QJsonObject hotkeySetToJson(const THotkeySet& set)
{
    // The action-bar options sit beside the chat lists in the same object, which is where
    // hotkeyOptionsFromJson looks for them.
    QJsonObject object = hotkeyTablesToJson(set.tables);
    object.insert(keyActionBarOptions, actionBarOptionsToJson(set.mappings));
    return object;
}

QJsonObject hotkeyTablesToJson(const THotkeyTables& tables)
{
    QJsonObject object;
    // Only modes named in chatModeLists are written, and the reader walks the same array, so a new
    // chat mode needs its entry there to be saved and loaded.
    for (const auto& [chatMode, pKey] : chatModeLists)
        object.insert(*pKey, hotkeyTableToJson(tables, chatMode));
    return object;
}

QJsonObject actionBarOptionsToJson(const THotkeyActionBarMappings& mappings)
{
    return QJsonObject{{keyMappings, actionBarMappingsToJson(mappings)}};
}

// Flattens the map of bars and buttons into one list, in which each element carries its own bar
// and button number.
QJsonArray actionBarMappingsToJson(const THotkeyActionBarMappings& mappings)
{
    // Holds pointers to the settings to avoid copying them; they point into mappings, which stays
    // unchanged while they are in use.
    std::vector<std::tuple<quint8, quint32, const THotkeyActionSetting*>> buttons;
    for (const auto& [bar, barButtons] : mappings)
        for (const auto& [button, setting] : barButtons)
            if (!setting.isEmpty())
                buttons.emplace_back(bar, button, &setting);
    // Tuples compare bar first, then button: (1, 9) comes before (2, 1). A bar and button pair
    // occurs once, so the pointers, whose order could differ between runs, do not decide.
    std::sort(buttons.begin(), buttons.end());
    QJsonArray list;
    // The button goes through double because QJsonValue has no unsigned constructor, and a double
    // holds each quint32 exactly.
    for (const auto& [bar, button, pSetting] : buttons)
        list.append(QJsonObject{{keyActionBar, static_cast<int>(bar)},
                                {keyActionButton, static_cast<double>(button)},
                                {keyActionSetting, hotkeyActionSettingToJson(*pSetting)}});
    return list;
}

// Reads the elements in stored order. If two name the same bar and button, the later one replaces
// the earlier.
THotkeyActionBarMappings actionBarMappingsFromJson(const QJsonArray& mappings, QStringList* pUnread,
                                                   const QString& path)
{
    const TReadTrail trail(pUnread, path);
    THotkeyActionBarMappings result;
    for (int index = 0; index < mappings.size(); ++index) {
        const QJsonValue element = mappings.at(index);
        const TReadTrail elementTrail = trail.element(index);
        if (!elementTrail.expect(element, QJsonValue::Object, mappingDropped))
            continue;
        const QJsonObject mapping = element.toObject();
        const QJsonValue barValue = mapping.value(keyActionBar);
        const QJsonValue buttonValue = mapping.value(keyActionButton);
        const QJsonValue settingObject = mapping.value(keyActionSetting);
        // Each member is checked, so that every reason is named.
        const bool barUsable = elementTrail.member(keyActionBar).require(barValue, QJsonValue::Double, mappingDropped);
        const bool buttonUsable =
            elementTrail.member(keyActionButton).require(buttonValue, QJsonValue::Double, mappingDropped);
        const bool settingUsable =
            elementTrail.member(keyActionSetting).require(settingObject, QJsonValue::Object, mappingDropped);
        if (!barUsable || !buttonUsable || !settingUsable)
            continue;
        const auto bar = lowBits<quint8>(barValue);
        const quint32 button = lowBits<quint8>(buttonValue);
        // Only the setting reader's error is expected here; the bar and button it belongs to go in
        // front, as in "actionbar 1 button 4: ...".
        try {
            const TReadTrail settingTrail = elementTrail.member(keyActionSetting);
            result[bar][button] = hotkeyActionSettingFromJson(settingObject.toObject(), pUnread, settingTrail.path());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("actionbar " + std::to_string(bar) + " button " + std::to_string(button) + ": " +
                                     error.what());
        }
    }
    return result;
}

// Writes only the members that belong to the setting's kind. The reader tells the kind from which
// member is present, so a second kind's member must not be added.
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
        // At most one of the two is written, and the liquid wins. The reader tests them in the
        // same order.
        if (setting.hasLiquid)
            object.insert(keyLiquidType, static_cast<int>(setting.liquidType));
        else if (setting.hasTier)
            object.insert(keyUpgradeTier, static_cast<int>(setting.upgradeTier));
        // The flag has a meaning for Equip alone; the reader ignores it for other use types.
        if (setting.useType == EHotkeyUseObjectType::Equip)
            object.insert(keyUseEquipSmartMode, setting.useEquipSmartMode);
        break;
    case THotkeyActionSetting::EKind::PassiveAbility:
        object.insert(keyPassiveAbility, static_cast<int>(setting.passiveAbility));
        break;
    // Gives {}, which the reader turns back into a setting without content.
    case THotkeyActionSetting::EKind::Empty:
        break;
    }
    return object;
}

// The first member present, in the order chatText, action, useObject, passiveAbility, decides the
// kind, even when its value is mistyped: {"chatText": 5, "action": "x"} gives an empty text, and
// the action is not looked at.
THotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& object, QStringList* pUnread, const QString& path)
{
    const TReadTrail trail(pUnread, path);
    THotkeyActionSetting setting;
    if (object.contains(keyChatText)) {
        const QJsonValue text = object.value(keyChatText);
        trail.member(keyChatText).expect(text, QJsonValue::String, "the text is empty");
        // A mistyped value becomes an empty string, which leaves objectTypeId as a new setting has
        // it.
        setting.chatText = text.toString();
        if (!setting.chatText.isEmpty())
            setting.objectTypeId = 0;
        const QJsonValue send = object.value(keySendAutomatically);
        setting.sendAutomatically = trail.member(keySendAutomatically).expect(send, QJsonValue::Bool) && send.toBool();
        // Counts UTF-16 units, as QString::size does, so a character outside the basic plane
        // counts twice. A text of exactly the maximum length is accepted.
        if (setting.chatText.size() > THotkeyActionSetting::maxChatTextLength)
            throw std::runtime_error(chatTextTooLongError);
    } else if (object.contains(keyAction)) {
        const QJsonValue action = object.value(keyAction);
        trail.member(keyAction).expect(action, QJsonValue::String, "the setting is empty");
        setting.action = action.toString();
    } else if (object.contains(keyUseObject)) {
        const QJsonValue objectValue = object.value(keyUseObject);
        trail.member(keyUseObject).expect(objectValue, QJsonValue::Double, "the setting is empty");
        // Limits to the 32-bit range first and then keeps the low 16 bits: 65537 gives 1, -5 gives
        // 0, and 3000000000 is limited to 2147483647, which gives 65535. A fraction such as 3.5
        // gives 0.
        const auto objectTypeId =
            static_cast<quint16>(jsonWholeNumberWithin(objectValue, 0, std::numeric_limits<qint32>::max(), 0));
        // If both members are present the liquid type is taken, and the tier is ignored without a
        // note.
        if (object.contains(keyLiquidType))
            setting.setUseObjectWithLiquidType(objectTypeId, lowBitsOfMember<quint8>(object, keyLiquidType, trail));
        else if (object.contains(keyUpgradeTier))
            setting.setUseObjectWithUpgradeTier(objectTypeId, lowBitsOfMember<quint8>(object, keyUpgradeTier, trail));
        else
            setting.setUseObject(objectTypeId);
        // Read after the setUseObject calls so that a stored name has the last word on the use
        // type. An absent name is not noted; an unknown one is, and leaves the type as it was.
        const QJsonValue useType = object.value(keyUseType);
        const TReadTrail useTypeTrail = trail.member(keyUseType);
        if (useTypeTrail.expect(useType, QJsonValue::String, "Use is used")) {
            if (const auto found = findHotkeyUseObjectTypeByName(useType.toString()))
                setting.useType = *found;
            else
                useTypeTrail.note(
                    QStringLiteral("%1 \"%2\" names no use type").arg(useTypeTrail.path(), useType.toString()),
                    "Use is used");
        }
        // Depends on the use type settled just above, so it cannot move before it.
        if (setting.useType == EHotkeyUseObjectType::Equip && object.contains(keyUseEquipSmartMode)) {
            const QJsonValue smart = object.value(keyUseEquipSmartMode);
            setting.useEquipSmartMode =
                trail.member(keyUseEquipSmartMode).expect(smart, QJsonValue::Bool, "false is used") && smart.toBool();
        }
    } else if (object.contains(keyPassiveAbility)) {
        setting.passiveAbility = lowBitsOfMember<quint8>(object, keyPassiveAbility, trail);
        // Tests the value after it was cut to 8 bits, so 256 counts as 0 here. With 0 the setting
        // keeps its initial fields.
        if (setting.passiveAbility != 0) {
            setting.objectTypeId = 0;
            setting.hasLiquid = false;
            setting.liquidType = 0;
        }
    }
    return setting;
}

} // namespace orvan::config
