/*
 * Builds one key list per direction and answers step and turn questions by comparing the newest
 * held movement key with those lists. Construction and option changes lead to the same rebuild,
 * which starts from built-in keys, adds the hotkeys of the current set and hands the result to the
 * storage as the keys to track. The queries keep no state of their own and read the storage afresh
 * each time. Modifiers separate the two kinds of movement: a step needs them released, a turn
 * needs one that the options allow.
 */
#include "input/movementinputinterpreter.h"

#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"

#include <QKeySequence>

#include <algorithm>

namespace orvan::input {

namespace {

enum ERotateOption {
    RotateWithCtrl,
    RotateWithShift,
    RotateWithAlt
};

// Any of these held blocks a step, even one that the options allow for turning. The list is built
// on the first call and shared by later ones.
const std::vector<TKeyboardKey>& stepForbiddingModifiers()
{
    static const std::vector<TKeyboardKey> keys = {{Qt::Key_Shift, false},
                                                   {Qt::Key_Control, false},
                                                   {Qt::Key_Alt, false},
                                                   {Qt::Key_Meta, false},
                                                   {Qt::Key_AltGr, false}};
    return keys;
}

} // namespace

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pStorage,
                                                                 std::shared_ptr<config::TClientOptions> pOptions,
                                                                 TChatModeSource chatMode)
    : m_pStorage(std::move(pStorage))
    , m_pOptions(std::move(pOptions))
    , m_ChatMode(std::move(chatMode))
{
    if (m_pOptions) {
        // With this as the receiver, Qt drops the connection when either object is destroyed, so a
        // late signal cannot reach a dead interpreter.
        connect(m_pOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
        connect(m_pOptions.get(), &config::TClientOptions::rotateKeyOptionsChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    }
    // Without this first build the lists would stay empty, and no key would count as movement
    // until an option changed.
    onHotkeyOptionsChanged();
}

TPlayerMovementInputInterpreter::~TPlayerMovementInputInterpreter() = default;

bool TPlayerMovementInputInterpreter::option(int which) const
{
    // Without options no modifier is allowed for turning, so the turn queries answer false.
    if (!m_pOptions)
        return false;
    switch (which) {
    case RotateWithCtrl:
        return m_pOptions->getBoolOption(config::EClientOption::rotateWithCtrl);
    case RotateWithShift:
        return m_pOptions->getBoolOption(config::EClientOption::rotateWithShift);
    default:
        return m_pOptions->getBoolOption(config::EClientOption::rotateWithAlt);
    }
}

void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    // Each arrow is listed with the flag both ways, because a key matches only if its code and
    // flag are both equal.
    m_West = {{Qt::Key_Left, false}, {Qt::Key_Left, true}};
    m_East = {{Qt::Key_Right, false}, {Qt::Key_Right, true}};
    m_North = {{Qt::Key_Up, false}, {Qt::Key_Up, true}};
    m_South = {{Qt::Key_Down, false}, {Qt::Key_Down, true}};
    // Diagonals are listed with the flag set only, so plain Home or End does not walk unless a
    // hotkey adds it.
    m_NorthWest = {{Qt::Key_Home, true}};
    m_NorthEast = {{Qt::Key_PageUp, true}};
    m_SouthWest = {{Qt::Key_End, true}};
    m_SouthEast = {{Qt::Key_PageDown, true}};

    if (m_pOptions) {
        const config::THotkeySet set = m_pOptions->getCurrentHotkeySet();
        // The chat mode is read here and not at each query, so a change takes effect with the next
        // rebuild. Mode 0 or a missing source picks the Off table, any other value the On table.
        const quint8 chatMode =
            (m_ChatMode && m_ChatMode() != 0) ? config::hotkeyChatModeOn : config::hotkeyChatModeOff;
        const auto table = set.tables.find(chatMode);
        if (table != set.tables.end()) {
            const std::pair<const char*, std::vector<TKeyboardKey>*> lists[] = {
                {"GoNorth", &m_North},         {"GoWest", &m_West},           {"GoSouth", &m_South},
                {"GoEast", &m_East},           {"GoNorthWest", &m_NorthWest}, {"GoNorthEast", &m_NorthEast},
                {"GoSouthWest", &m_SouthWest}, {"GoSouthEast", &m_SouthEast}};
            for (const auto& [keySequence, setting] : table->second) {
                // Entries without an action, empty sequences and sequences of several strokes are
                // left out; a held key can stand for one stroke only.
                if (setting.action.isEmpty() || keySequence.count() != 1)
                    continue;
                for (const auto& [name, pList] : lists) {
                    // Hotkeys are added to the built-in keys and do not replace them: with GoNorth
                    // on W, both Up and W walk north.
                    if (setting.action == QLatin1String(name))
                        pList->push_back({keySequence[0], false});
                }
            }
        }
    }

    // The rebuild runs many times on the same object, so the keys of the previous run have to go
    // first.
    m_AllKeys.clear();
    for (const auto* pList :
         {&m_West, &m_East, &m_North, &m_South, &m_NorthWest, &m_NorthEast, &m_SouthWest, &m_SouthEast})
        m_AllKeys.insert(m_AllKeys.end(), pList->begin(), pList->end());

    if (m_pStorage) {
        // The modifiers go into a copy, not into m_AllKeys. There, Ctrl pressed after Left would
        // become the newest movement key, and the west turn would no longer be found.
        std::vector<TKeyboardKey> tracked = m_AllKeys;
        if (option(RotateWithCtrl))
            tracked.push_back({Qt::Key_Control, false});
        if (option(RotateWithShift))
            tracked.push_back({Qt::Key_Shift, false});
        if (option(RotateWithAlt))
            tracked.push_back({Qt::Key_Alt, false});
        m_pStorage->setTrackedKeys(tracked);
    }
}

bool TPlayerMovementInputInterpreter::newestMovementKeyIsIn(const std::vector<TKeyboardKey>& keys) const
{
    if (!m_pStorage)
        return false;
    // Only the newest key counts, so at most its own direction is reported: with Left held and Up
    // pressed later, north answers true and west false. Two arrows together do not make a
    // diagonal.
    const std::optional<TKeyboardKey> newest = m_pStorage->newestPressedKeyOf(m_AllKeys);
    return newest && std::find(keys.begin(), keys.end(), *newest) != keys.end();
}

bool TPlayerMovementInputInterpreter::isModifierHeld() const
{
    return m_pStorage && m_pStorage->newestPressedKeyOf(stepForbiddingModifiers()).has_value();
}

bool TPlayerMovementInputInterpreter::isHeld(qint32 key) const
{
    return m_pStorage && m_pStorage->isKeyPressed(key, false);
}

bool TPlayerMovementInputInterpreter::isStepPressed(const std::vector<TKeyboardKey>& keys) const
{
    return newestMovementKeyIsIn(keys) && !isModifierHeld();
}

bool TPlayerMovementInputInterpreter::isTurnPressed(const std::vector<TKeyboardKey>& keys) const
{
    if (!newestMovementKeyIsIn(keys))
        return false;
    const bool control = isHeld(Qt::Key_Control);
    const bool shift = isHeld(Qt::Key_Shift);
    const bool alt = isHeld(Qt::Key_Alt);
    // One held modifier that is not allowed spoils the turn, even beside an allowed one: with only
    // Ctrl enabled, Ctrl and Left turn west, but Ctrl, Shift and Left do nothing.
    if ((control && !option(RotateWithCtrl)) || (shift && !option(RotateWithShift)) || (alt && !option(RotateWithAlt)))
        return false;
    // With no modifier held this is false, which leaves the plain key to the step queries.
    return (control && option(RotateWithCtrl)) || (shift && option(RotateWithShift)) || (alt && option(RotateWithAlt));
}

bool TPlayerMovementInputInterpreter::isMovementKeyPressedWithoutModifier() const
{
    // Asks for no particular direction, so it also holds for keys whose direction the caller has
    // not checked yet.
    return m_pStorage && m_pStorage->newestPressedKeyOf(m_AllKeys).has_value() && !isModifierHeld();
}

bool TPlayerMovementInputInterpreter::isStepNorthPressed() const
{
    return isStepPressed(m_North);
}
bool TPlayerMovementInputInterpreter::isStepEastPressed() const
{
    return isStepPressed(m_East);
}
bool TPlayerMovementInputInterpreter::isStepSouthPressed() const
{
    return isStepPressed(m_South);
}
bool TPlayerMovementInputInterpreter::isStepWestPressed() const
{
    return isStepPressed(m_West);
}
bool TPlayerMovementInputInterpreter::isStepNorthEastPressed() const
{
    return isStepPressed(m_NorthEast);
}
bool TPlayerMovementInputInterpreter::isStepSouthEastPressed() const
{
    return isStepPressed(m_SouthEast);
}
bool TPlayerMovementInputInterpreter::isStepSouthWestPressed() const
{
    return isStepPressed(m_SouthWest);
}
bool TPlayerMovementInputInterpreter::isStepNorthWestPressed() const
{
    return isStepPressed(m_NorthWest);
}
bool TPlayerMovementInputInterpreter::isTurnNorthPressed() const
{
    return isTurnPressed(m_North);
}
bool TPlayerMovementInputInterpreter::isTurnEastPressed() const
{
    return isTurnPressed(m_East);
}
bool TPlayerMovementInputInterpreter::isTurnSouthPressed() const
{
    return isTurnPressed(m_South);
}
bool TPlayerMovementInputInterpreter::isTurnWestPressed() const
{
    return isTurnPressed(m_West);
}

} // namespace orvan::input
