// The player's hotkeys in memory: named hotkey sets, one of them current,
// each with a table from key sequences to action settings per chat mode and
// what each action-bar button does. Plain values: copies are deep.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvan::config {

// Chat mode numbers of the hotkey tables.
inline constexpr quint8 hotkeyChatModeOff = 0;
inline constexpr quint8 hotkeyChatModeOn = 1;

enum class EHotkeyUseObjectType : qint32 {
    Use = 0,
    UseOnYourself = 1,
    UseOnTarget = 2,
    SelectUseTarget = 3,
    Equip = 4,
};

// The JSON name of a use type; empty for a value outside the enumeration.
QString hotkeyUseObjectTypeName(EHotkeyUseObjectType type);
// Exact, case-sensitive match of the name; empty when no type has it.
std::optional<EHotkeyUseObjectType> findHotkeyUseObjectTypeByName(const QString& name);

// What one hotkey or action-bar button does. The kind follows from the
// fields, first match wins: chat text, action name, object, passive ability.
struct THotkeyActionSetting
{
    enum class EKind {
        Empty,
        ChatText,
        Action,
        UseObject,
        PassiveAbility,
    };

    QString chatText; // at most maxChatTextLength UTF-16 units when read from a file
    bool sendAutomatically = false;
    QString action; // a name of the hotkey action registry
    EHotkeyUseObjectType useType = EHotkeyUseObjectType::Use;
    quint16 objectTypeId = 0;
    bool hasLiquid = false;
    quint8 liquidType = 0;
    bool hasTier = false;
    quint8 upgradeTier = 0;
    bool useEquipSmartMode = false;
    quint8 passiveAbility = 0;

    static constexpr int maxChatTextLength = 255;

    EKind kind() const;
    bool isEmpty() const { return kind() == EKind::Empty; }

    // Each clears the liquid and tier first and, for an object, the chat text.
    void setUseObject(quint16 objectTypeId);
    void setUseObjectWithLiquidType(quint16 objectTypeId, quint8 liquidType);
    void setUseObjectWithUpgradeTier(quint16 objectTypeId, quint8 upgradeTier);
    bool hasLiquidType() const { return objectTypeId != 0 && hasLiquid; }
    bool hasUpgradeTier() const { return objectTypeId != 0 && hasTier; }

    // The text that names the setting to the player.
    QString descriptionText() const;
    // The movement keys and "StopPlayer": one key without modifiers.
    bool isSingleKeyAction() const;

    bool operator==(const THotkeyActionSetting& other) const;
    bool operator!=(const THotkeyActionSetting& other) const { return !(*this == other); }
};

// The key names that show "Backtab" as "Tab" (Shift+Backtab reads Shift+Tab).
QString hotkeyDisplayText(const QString& text);

// One chat mode's hotkeys in insertion order. The container itself allows
// equal keys; THotkeyOptions::setBinding keeps one entry per key. An entry
// with an empty key sequence is a row without a key.
class THotkeyTable
{
public:
    using TEntry = std::pair<QKeySequence, THotkeyActionSetting>;
    using TEntries = std::vector<TEntry>;

    THotkeyTable() = default;
    THotkeyTable(std::initializer_list<TEntry> entries)
        : m_Entries(entries)
    {
    }

    const TEntries& entries() const { return m_Entries; }
    TEntries::const_iterator begin() const { return m_Entries.begin(); }
    TEntries::const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    void append(const QKeySequence& keySequence, const THotkeyActionSetting& setting);
    // Returns the number of entries removed.
    std::size_t remove(const QKeySequence& keySequence);
    // The first entry with that key sequence; null when none.
    const THotkeyActionSetting* find(const QKeySequence& keySequence) const;

    bool operator==(const THotkeyTable& other) const { return m_Entries == other.m_Entries; }
    bool operator!=(const THotkeyTable& other) const { return !(*this == other); }

private:
    TEntries m_Entries;
};

// Chat mode (0 off, 1 on) to its table.
using THotkeyTables = std::map<quint8, THotkeyTable>;
// Action bar to button to setting; iteration order is unspecified.
using THotkeyButtonSettings = std::unordered_map<quint32, THotkeyActionSetting>;
using THotkeyActionBarMappings = std::unordered_map<quint8, THotkeyButtonSettings>;

struct THotkeySet
{
    // A new set holds an empty table for both chat modes.
    THotkeyTables tables{{hotkeyChatModeOff, {}}, {hotkeyChatModeOn, {}}};
    THotkeyActionBarMappings mappings;

    // The button's setting (created with its bar when missing) gets the chat
    // text; a non-empty text clears the object.
    void assignButtonText(quint8 bar, quint32 button, const QString& text);
    void assignButtonText(quint8 bar, quint32 button, const QString& text, bool sendAutomatically);
    void assignButtonPassiveAbility(quint8 bar, quint32 button, quint8 ability);
    // A bar left without buttons goes too.
    void clearButton(quint8 bar, quint32 button);
    // Creates an empty setting (and the bar) when missing.
    THotkeyActionSetting& buttonSetting(quint8 bar, quint32 button);

    bool operator==(const THotkeySet& other) const;
    bool operator!=(const THotkeySet& other) const { return !(*this == other); }
};

// Every hotkey set of the player and which one is current. Set names are
// compared exactly; operations that write create a missing set, those that
// read see an empty one.
struct THotkeyOptions
{
    QString currentHotkeySetName;
    bool autoSwitchHotkeyPreset = true;
    bool showStaticHotkeysFirst = true;
    std::map<QString, THotkeySet> hotkeySets;

    // Removes every entry of the key sequence from the chat mode's table and
    // appends the new one at its end.
    void setBinding(const QString& setName, quint8 chatMode, const QKeySequence& keySequence,
                    const THotkeyActionSetting& setting);
    void removeBinding(const QString& setName, quint8 chatMode, const QKeySequence& keySequence);
    // No chat modes at all for a missing set.
    THotkeyTables bindings(const QString& setName) const;
    void setBindings(const QString& setName, const THotkeyTables& tables);
    void setChatModeTable(const QString& setName, quint8 chatMode, const THotkeyTable& table);
    // The caller puts the chat mode back before the options are written.
    int removeChatModeTable(const QString& setName, quint8 chatMode);
    THotkeyActionBarMappings actionBarMappings(const QString& setName) const;
    void setActionBarMappings(const QString& setName, const THotkeyActionBarMappings& mappings);
    // A new set for a missing name.
    THotkeySet hotkeySet(const QString& setName) const;
    // Leaves the current name alone; the caller sets it.
    void renameHotkeySet(const QString& oldName, const QString& newName);
    std::set<QString> hotkeySetNames() const;
    QStringList sortedHotkeySetNames() const;
    // Stores a new set under a name that has none.
    void setCurrentHotkeySet(const QString& name);
    // An index outside the names changes nothing.
    void setCurrentHotkeySetIndex(int index);
    int currentHotkeySetIndex() const;
    // The keys of the current set's entries whose setting equals the given
    // one, in table order.
    QList<QKeySequence> keySequencesForAction(quint8 chatMode, const THotkeyActionSetting& setting) const;
    // The keys a newly recorded hotkey must not take: the table's keys, and
    // with each chosen rotation modifier its forms of the straight moves'
    // keys and of the arrow keys.
    std::set<QKeySequence> occupiedKeySequences(const QString& setName, quint8 chatMode, bool withCtrl, bool withShift,
                                                bool withAlt) const;

    bool operator==(const THotkeyOptions& other) const;
    bool operator!=(const THotkeyOptions& other) const { return !(*this == other); }
};

// What a description needs of the hotkey action registry and the action-bar
// numbering. Both sit above the options, which must not include them, so the
// area that holds them installs this once at start-up.
class IHotkeyActionButtonResolver
{
public:
    virtual ~IHotkeyActionButtonResolver();

    // The bar and button of the action-button trigger the registry holds
    // under the name; empty for any other name.
    virtual std::optional<std::pair<quint8, quint32>> actionButtonOfAction(const QString& actionName) const = 0;
    // The text id of the place ("bottom", "left", "right") whose bars include
    // the bar; null when none does.
    virtual const char* placeTextIdOfActionBar(quint8 bar) const = 0;
};

// Without a resolver every action name is described as a plain action.
void setHotkeyActionButtonResolver(std::shared_ptr<const IHotkeyActionButtonResolver> resolver);

} // namespace orvan::config
