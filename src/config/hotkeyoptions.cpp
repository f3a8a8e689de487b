/*
 * Implements the hotkey value types, from the single action setting through the table of one chat
 * mode and the named set up to the options that hold all sets. The options find a set by name and
 * pass the work down to its tables and button mappings; writing through operator[] is what creates
 * missing entries, while the readers use find and leave the maps alone. Descriptions are
 * translated on demand, and for actions they first ask a process-wide resolver that is installed
 * from outside.
 */
#include "config/hotkeyoptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace orvan::config {

namespace {

// One row per use type, joining its stored name to the id of its description text.
struct TUseTypeInfo
{
    EHotkeyUseObjectType m_Type;
    const char* m_Name;
    const char* m_DescriptionTextId;
};

// QT_TRID_NOOP only marks the ids for translation; descriptionText looks them up when called. A
// new use type needs a row here, or it has no name and is described as invalid. The names are
// matched when settings are read by name, so changing one stops older names from matching.
constexpr std::array<TUseTypeInfo, 5> useTypeInfos{{
    {EHotkeyUseObjectType::Use, "Use", QT_TRID_NOOP("hotkey_use_object")},
    {EHotkeyUseObjectType::UseOnYourself, "UseOnYourself", QT_TRID_NOOP("hotkey_use_object_on_yourself")},
    {EHotkeyUseObjectType::UseOnTarget, "UseOnTarget", QT_TRID_NOOP("hotkey_use_object_on_target")},
    {EHotkeyUseObjectType::SelectUseTarget, "SelectUseTarget", QT_TRID_NOOP("hotkey_use_object_with_crosshair")},
    {EHotkeyUseObjectType::Equip, "Equip", QT_TRID_NOOP("hotkey_equip_object")},
}};

// Null for a number cast to the type that no row lists; callers must check.
const TUseTypeInfo* useTypeInfo(EHotkeyUseObjectType type)
{
    for (const TUseTypeInfo& info : useTypeInfos)
        if (info.m_Type == type)
            return &info;
    return nullptr;
}

constexpr std::array<const char*, 9> singleKeyActions{
    "GoNorth", "GoEast", "GoWest", "GoSouth", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast", "StopPlayer"};
// Only the straight moves rotate the character with a modifier held.
constexpr std::array<const char*, 4> straightMoveActions{"GoNorth", "GoWest", "GoSouth", "GoEast"};
// Key names rather than actions: occupiedKeySequences reserves their modified forms whatever the
// table binds.
constexpr std::array<const char*, 4> arrowKeyNames{"Left", "Right", "Up", "Down"};

// The action name completes the id: "GoNorth" is looked up as
// "label_gameactionidentifier_GoNorth".
constexpr char actionLabelTextIdPrefix[] = "label_gameactionidentifier_";

// Exact, case-sensitive match, so an empty action name is in none of the lists above.
template <std::size_t Size>
bool isOneOf(const QString& name, const std::array<const char*, Size>& names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* entry) { return name == QLatin1String(entry); });
}

// A function-local static is built on first use, so the order of static initialisers does not
// matter. The reference lets setHotkeyActionButtonResolver assign through it.
std::shared_ptr<const IHotkeyActionButtonResolver>& installedResolver()
{
    static std::shared_ptr<const IHotkeyActionButtonResolver> resolver;
    return resolver;
}

// An action that triggers an action-bar button is described by its place, bar and button. Other
// actions get their translated label, or their bare name when there is no label.
QString actionDescription(const QString& action)
{
    if (const auto& pResolver = installedResolver()) {
        if (const auto button = pResolver->actionButtonOfAction(action)) {
            const char* placeTextId = pResolver->placeTextIdOfActionBar(button->first);
            const QString place = placeTextId ? qtTrId(placeTextId) : QString();
            // The button number is padded to two digits: 5 becomes "05", 12 stays "12".
            return place + QLatin1Char(' ') + qtTrId("actionbar") + QStringLiteral(": ") +
                   qtTrId("actionbar_button_identifier")
                       .arg(static_cast<uint>(button->first))
                       .arg(static_cast<uint>(button->second), 2, 10, QLatin1Char('0'));
        }
    }
    // Kept in a named variable because qtTrId receives a bare pointer into its buffer.
    const QByteArray textId = QByteArray(actionLabelTextIdPrefix) + action.toUtf8();
    const QString text = qtTrId(textId.constData());
    // qtTrId hands back the id itself when the catalogue lacks it.
    if (text == QString::fromUtf8(textId))
        return action;
    return text;
}

} // namespace

QString hotkeyUseObjectTypeName(EHotkeyUseObjectType type)
{
    const TUseTypeInfo* pInfo = useTypeInfo(type);
    return pInfo ? QString::fromLatin1(pInfo->m_Name) : QString();
}

std::optional<EHotkeyUseObjectType> findHotkeyUseObjectTypeByName(const QString& name)
{
    for (const TUseTypeInfo& info : useTypeInfos)
        if (name == QLatin1String(info.m_Name))
            return info.m_Type;
    return std::nullopt;
}

THotkeyActionSetting::EKind THotkeyActionSetting::kind() const
{
    if (!chatText.isEmpty())
        return EKind::ChatText;
    if (!action.isEmpty())
        return EKind::Action;
    if (objectTypeId != 0)
        return EKind::UseObject;
    if (passiveAbility != 0)
        return EKind::PassiveAbility;
    return EKind::Empty;
}

// Id 0 removes the object but keeps the chat text, so clearing an object does not erase what the
// player typed.
void THotkeyActionSetting::setUseObject(quint16 id)
{
    objectTypeId = id;
    hasLiquid = false;
    liquidType = 0;
    hasTier = false;
    upgradeTier = 0;
    if (id != 0)
        chatText.clear();
}

void THotkeyActionSetting::setUseObjectWithLiquidType(quint16 id, quint8 liquid)
{
    // Must come first, since it resets the liquid fields set below. It also drops a tier, so a
    // setting filled this way carries a liquid or a tier, not both.
    setUseObject(id);
    hasLiquid = true;
    liquidType = liquid;
}

void THotkeyActionSetting::setUseObjectWithUpgradeTier(quint16 id, quint8 tier)
{
    setUseObject(id);
    // The flag is separate from the number so that tier 0 differs from having no tier.
    hasTier = true;
    upgradeTier = tier;
}

QString THotkeyActionSetting::descriptionText() const
{
    if (!chatText.isEmpty())
        return chatText;
    if (objectTypeId != 0) {
        const TUseTypeInfo* pInfo = useTypeInfo(useType);
        return pInfo ? qtTrId(pInfo->m_DescriptionTextId) : QStringLiteral("invalid use object type");
    }
    if (!action.isEmpty())
        return actionDescription(action);
    // A passive ability yields an empty string, not the "hotkey_empty" text, so it can be told
    // apart from an unused hotkey.
    if (passiveAbility != 0)
        return QString();
    return qtTrId("hotkey_empty");
}

bool THotkeyActionSetting::isSingleKeyAction() const
{
    return isOneOf(action, singleKeyActions);
}

// Compares every field, including those that do not decide the kind: two equal chat texts with
// different use types are unequal. A new field must be added here, because keySequencesForAction
// and the comparisons of tables and sets rely on it.
bool THotkeyActionSetting::operator==(const THotkeyActionSetting& other) const
{
    return chatText == other.chatText && sendAutomatically == other.sendAutomatically && action == other.action &&
           useType == other.useType && objectTypeId == other.objectTypeId && hasLiquid == other.hasLiquid &&
           liquidType == other.liquidType && hasTier == other.hasTier && upgradeTier == other.upgradeTier &&
           useEquipSmartMode == other.useEquipSmartMode && passiveAbility == other.passiveAbility;
}

// Works on a copy and is meant for display: parsing "Shift+Tab" again would give the Tab key, not
// Backtab.
QString hotkeyDisplayText(const QString& text)
{
    QString display = text;
    return display.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"), Qt::CaseSensitive);
}

void THotkeyTable::append(const QKeySequence& keySequence, const THotkeyActionSetting& setting)
{
    m_Entries.emplace_back(keySequence, setting);
}

// The remaining entries keep their order: removing F1 from F1, F2, F1 leaves F2 and returns 2. An
// empty key sequence removes every row without a key.
std::size_t THotkeyTable::remove(const QKeySequence& keySequence)
{
    const auto firstRemoved = std::remove_if(
        m_Entries.begin(), m_Entries.end(), [&keySequence](const TEntry& entry) { return entry.first == keySequence; });
    // Counted before the erase, which invalidates firstRemoved.
    const auto count = static_cast<std::size_t>(std::distance(firstRemoved, m_Entries.end()));
    m_Entries.erase(firstRemoved, m_Entries.end());
    return count;
}

// The pointer leads into the vector, so it must not be kept across an append or remove.
const THotkeyActionSetting* THotkeyTable::find(const QKeySequence& keySequence) const
{
    const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                                 [&keySequence](const TEntry& entry) { return entry.first == keySequence; });
    return it == m_Entries.end() ? nullptr : &it->second;
}

void THotkeySet::assignButtonText(quint8 bar, quint32 button, const QString& text)
{
    // Without an explicit choice the text is sent automatically.
    assignButtonText(bar, button, text, true);
}

void THotkeySet::assignButtonText(quint8 bar, quint32 button, const QString& text, bool sendAutomatically)
{
    THotkeyActionSetting& setting = buttonSetting(bar, button);
    setting.chatText = text;
    setting.sendAutomatically = sendAutomatically;
    // The object goes so that it does not come back into effect when the text is emptied later. An
    // empty text leaves the object in place.
    if (!text.isEmpty()) {
        setting.objectTypeId = 0;
        setting.hasLiquid = false;
        setting.liquidType = 0;
    }
}

void THotkeySet::assignButtonPassiveAbility(quint8 bar, quint32 button, quint8 ability)
{
    THotkeyActionSetting& setting = buttonSetting(bar, button);
    setting.passiveAbility = ability;
    // kind() ranks an object above a passive ability, so an object left here would hide the new
    // ability. Ability 0 only clears the ability.
    if (ability != 0) {
        setting.objectTypeId = 0;
        setting.hasLiquid = false;
        setting.liquidType = 0;
    }
}

void THotkeySet::clearButton(quint8 bar, quint32 button)
{
    const auto barIt = mappings.find(bar);
    if (barIt == mappings.end())
        return;
    barIt->second.erase(button);
    // An empty bar left behind would make this set unequal to one that never had the bar.
    if (barIt->second.empty())
        mappings.erase(barIt);
}

// Looking up a missing button already adds an empty setting, which operator== then sees; read
// through mappings to avoid that. The reference stays valid while other buttons are added, until
// clearButton removes this one.
THotkeyActionSetting& THotkeySet::buttonSetting(quint8 bar, quint32 button)
{
    return mappings[bar][button];
}

bool THotkeySet::operator==(const THotkeySet& other) const
{
    // A chat mode with an empty table differs from a missing chat mode, so a new set is unequal to
    // one whose tables were removed.
    return tables == other.tables && mappings == other.mappings;
}

// Rebinding a key moves it to the end of the table. The setting must not refer to an entry of this
// same table, because remove shifts the entries before append copies it; pass a copy instead.
void THotkeyOptions::setBinding(const QString& setName, quint8 chatMode, const QKeySequence& keySequence,
                                const THotkeyActionSetting& setting)
{
    THotkeyTable& table = hotkeySets[setName].tables[chatMode];
    table.remove(keySequence);
    table.append(keySequence, setting);
}

void THotkeyOptions::removeBinding(const QString& setName, quint8 chatMode, const QKeySequence& keySequence)
{
    const auto setIt = hotkeySets.find(setName);
    if (setIt == hotkeySets.end())
        return;
    const auto tableIt = setIt->second.tables.find(chatMode);
    // The table stays even when its last entry goes, so the chat mode remains present.
    if (tableIt != setIt->second.tables.end())
        tableIt->second.remove(keySequence);
}

THotkeyTables THotkeyOptions::bindings(const QString& setName) const
{
    const auto setIt = hotkeySets.find(setName);
    return setIt == hotkeySets.end() ? THotkeyTables() : setIt->second.tables;
}

void THotkeyOptions::setBindings(const QString& setName, const THotkeyTables& tables)
{
    // Replaces both chat modes at once and leaves the set's action-bar mappings as they are.
    hotkeySets[setName].tables = tables;
}

void THotkeyOptions::setChatModeTable(const QString& setName, quint8 chatMode, const THotkeyTable& table)
{
    hotkeySets[setName].tables[chatMode] = table;
}

int THotkeyOptions::removeChatModeTable(const QString& setName, quint8 chatMode)
{
    // Returns 1 when a table was removed, otherwise 0. A missing set is first created with both
    // tables, so removing chat mode 0 from it also returns 1.
    return static_cast<int>(hotkeySets[setName].tables.erase(chatMode));
}

THotkeyActionBarMappings THotkeyOptions::actionBarMappings(const QString& setName) const
{
    const auto setIt = hotkeySets.find(setName);
    return setIt == hotkeySets.end() ? THotkeyActionBarMappings() : setIt->second.mappings;
}

void THotkeyOptions::setActionBarMappings(const QString& setName, const THotkeyActionBarMappings& mappings)
{
    hotkeySets[setName].mappings = mappings;
}

THotkeySet THotkeyOptions::hotkeySet(const QString& setName) const
{
    const auto setIt = hotkeySets.find(setName);
    return setIt == hotkeySets.end() ? THotkeySet() : setIt->second;
}

// An unknown old name changes nothing. If the new name is already taken, its contents are
// replaced: renaming A to B with both present leaves only B, holding what A held.
void THotkeyOptions::renameHotkeySet(const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return;
    const auto oldIt = hotkeySets.find(oldName);
    if (oldIt == hotkeySets.end())
        return;
    THotkeySet moved = std::move(oldIt->second);
    hotkeySets.erase(oldIt);
    THotkeySet& target = hotkeySets[newName];
    target.tables = std::move(moved.tables);
    target.mappings = std::move(moved.mappings);
}

std::set<QString> THotkeyOptions::hotkeySetNames() const
{
    std::set<QString> names;
    for (const auto& entry : hotkeySets)
        names.insert(entry.first);
    return names;
}

// Positions in this list are the set indexes used below. The order goes by character code, so
// "Zed" comes before "alpha", and adding or renaming a set can shift the indexes.
QStringList THotkeyOptions::sortedHotkeySetNames() const
{
    // The map is ordered by QString's less-than already.
    QStringList names;
    names.reserve(static_cast<int>(hotkeySets.size()));
    for (const auto& entry : hotkeySets)
        names.append(entry.first);
    return names;
}

void THotkeyOptions::setCurrentHotkeySet(const QString& name)
{
    currentHotkeySetName = name;
    hotkeySets.try_emplace(name);
}

void THotkeyOptions::setCurrentHotkeySetIndex(int index)
{
    // With three sets, 0 to 2 pass and 3 is ignored; at() below needs an index in range.
    if (index < 0 || static_cast<std::size_t>(index) >= hotkeySets.size())
        return;
    setCurrentHotkeySet(sortedHotkeySetNames().at(index));
}

int THotkeyOptions::currentHotkeySetIndex() const
{
    // Gives -1 when the current name has no stored set, as after renaming the current set until
    // the caller updates the name.
    return sortedHotkeySetNames().indexOf(currentHotkeySetName);
}

QList<QKeySequence> THotkeyOptions::keySequencesForAction(quint8 chatMode, const THotkeyActionSetting& setting) const
{
    QList<QKeySequence> keys;
    const auto setIt = hotkeySets.find(currentHotkeySetName);
    if (setIt == hotkeySets.end())
        return keys;
    const auto tableIt = setIt->second.tables.find(chatMode);
    if (tableIt == setIt->second.tables.end())
        return keys;
    // Needs full equality of the settings. A matching row without a key contributes an empty key
    // sequence.
    for (const auto& [keySequence, entrySetting] : tableIt->second)
        if (entrySetting == setting)
            keys.append(keySequence);
    return keys;
}

std::set<QKeySequence> THotkeyOptions::occupiedKeySequences(const QString& setName, quint8 chatMode, bool withCtrl,
                                                            bool withShift, bool withAlt) const
{
    // Each modifier is applied alone: with Ctrl and Shift chosen, W on "GoNorth" reserves W,
    // Ctrl+W and Shift+W, but not Ctrl+Shift+W.
    std::vector<QString> modifiers;
    if (withCtrl)
        modifiers.push_back(QStringLiteral("Ctrl+"));
    if (withShift)
        modifiers.push_back(QStringLiteral("Shift+"));
    if (withAlt)
        modifiers.push_back(QStringLiteral("Alt+"));

    std::set<QKeySequence> occupied;
    const auto setIt = hotkeySets.find(setName);
    if (setIt != hotkeySets.end()) {
        const auto tableIt = setIt->second.tables.find(chatMode);
        if (tableIt != setIt->second.tables.end()) {
            for (const auto& [keySequence, setting] : tableIt->second) {
                // Rows without a key occupy nothing.
                if (!keySequence.isEmpty())
                    occupied.insert(keySequence);
                if (!isOneOf(setting.action, straightMoveActions))
                    continue;
                const QString keyText = keySequence.toString(QKeySequence::PortableText);
                for (const QString& modifier : modifiers)
                    occupied.insert(QKeySequence::fromString(modifier + keyText, QKeySequence::NativeText));
            }
        }
    }
    // Added even when the set or table is missing. With only Ctrl chosen this reserves four
    // sequences, Ctrl+Left to Ctrl+Down; with no modifier it adds none, and a plain arrow is taken
    // only if the table binds it.
    for (const char* arrow : arrowKeyNames)
        for (const QString& modifier : modifiers)
            occupied.insert(QKeySequence::fromString(modifier + QLatin1String(arrow), QKeySequence::NativeText));
    return occupied;
}

bool THotkeyOptions::operator==(const THotkeyOptions& other) const
{
    return currentHotkeySetName == other.currentHotkeySetName &&
           autoSwitchHotkeyPreset == other.autoSwitchHotkeyPreset &&
           showStaticHotkeysFirst == other.showStaticHotkeysFirst && hotkeySets == other.hotkeySets;
}

// Defined out of line so that the interface's virtual table has one home.
IHotkeyActionButtonResolver::~IHotkeyActionButtonResolver() = default;

void setHotkeyActionButtonResolver(std::shared_ptr<const IHotkeyActionButtonResolver> resolver)
{
    // Replaces the previous resolver; a null one brings back the plain descriptions.
    installedResolver() = std::move(resolver);
}

} // namespace orvan::config
