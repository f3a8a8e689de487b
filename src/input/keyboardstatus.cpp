/*
 * Keeps a short list of held keys that is rebuilt on every accepted press instead of being edited
 * key by key. Presses count only for tracked keys while the application is active; the modifiers
 * are then read from the event's flags. Changes of the list are announced through changed(), and a
 * call that leaves it as it was stays silent. Replacing the tracked keys or leaving the active
 * state empties the list.
 */
#include "input/keyboardstatus.h"

#include "input/inputlogging.h"

#include <algorithm>
#include <exception>

namespace orvan::input {

namespace {

bool isModifierKey(qint32 key)
{
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Shift ||
           key == Qt::Key_Meta;
}

} // namespace

TKeyboardStatusStorage::TKeyboardStatusStorage(QObject* pParent)
    : QObject(pParent)
{
}

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

bool TKeyboardStatusStorage::isTracked(const TKeyboardKey& key) const
{
    return std::find(m_TrackedKeys.begin(), m_TrackedKeys.end(), key) != m_TrackedKeys.end();
}

bool TKeyboardStatusStorage::isKeyPressed(qint32 key, bool keypad) const
{
    return std::find(m_PressedKeys.begin(), m_PressedKeys.end(), TKeyboardKey{key, keypad}) != m_PressedKeys.end();
}

void TKeyboardStatusStorage::onKeyPressed(qint32 key, bool keypad, Qt::KeyboardModifiers modifiers)
{
    const TKeyboardKey pressed{key, keypad};
    if (!m_bApplicationActive || !isTracked(pressed))
        return;
    // Moving leaves the member in an unspecified state, so the clear() below is what guarantees an
    // empty list to build on. The old content is kept for the comparison at the end.
    const std::list<TKeyboardKey> previous = std::move(m_PressedKeys);
    m_PressedKeys.clear();
    // A modifier key is not added here because the flags below add it; otherwise pressing Shift
    // could list it twice.
    if (!isModifierKey(key))
        m_PressedKeys.push_back(pressed);
    // Modifiers are stored with keypad false, so isKeyPressed finds them only when asked that way.
    // Up pressed with Shift held gives the list Up, Shift.
    if (modifiers.testFlag(Qt::ControlModifier))
        m_PressedKeys.push_back({Qt::Key_Control, false});
    if (modifiers.testFlag(Qt::AltModifier))
        m_PressedKeys.push_back({Qt::Key_Alt, false});
    if (modifiers.testFlag(Qt::ShiftModifier))
        m_PressedKeys.push_back({Qt::Key_Shift, false});
    if (modifiers.testFlag(Qt::MetaModifier))
        m_PressedKeys.push_back({Qt::Key_Meta, false});
    // An auto-repeated press rebuilds the same list and therefore emits nothing.
    if (m_PressedKeys != previous)
        emit changed();
}

void TKeyboardStatusStorage::onKeyReleased(qint32 key, bool keypad, Qt::KeyboardModifiers /*modifiers*/)
{
    const TKeyboardKey released{key, keypad};
    if (!isTracked(released))
        return;
    // Releasing a key that a newer press has already replaced must not wipe the newer one: press
    // Up, press Left, release Up, and Left stays held.
    if (!isKeyPressed(key, keypad))
        return;
    m_PressedKeys.clear();
    emit changed();
}

std::optional<TKeyboardKey>
TKeyboardStatusStorage::newestPressedKeyOf(const std::vector<TKeyboardKey>& candidates) const
{
    // Searches from the back, where the modifiers are. With Up and Shift held, the candidates Up
    // and Down give Up, but candidates that include Shift give Shift.
    for (auto it = m_PressedKeys.rbegin(); it != m_PressedKeys.rend(); ++it) {
        if (std::find(candidates.begin(), candidates.end(), *it) != candidates.end())
            return *it;
    }
    return std::nullopt;
}

void TKeyboardStatusStorage::clearPressedKeys(bool keypadKeysOnly)
{
    if (!keypadKeysOnly) {
        if (m_PressedKeys.empty())
            return;
        m_PressedKeys.clear();
        emit changed();
        return;
    }
    const auto sizeBefore = m_PressedKeys.size();
    // Keys off the keypad and the modifiers survive this: a held keypad 8 with Control leaves
    // Control alone in the list.
    m_PressedKeys.remove_if([](const TKeyboardKey& key) { return key.keypad; });
    if (m_PressedKeys.size() != sizeBefore)
        emit changed();
}

void TKeyboardStatusStorage::setTrackedKeys(const std::vector<TKeyboardKey>& keys)
{
    // The comparison includes the order, so the same keys in another order count as a new set and
    // drop the held keys.
    if (keys == m_TrackedKeys)
        return;
    // Assigned before the clearing, so that a slot run directly by changed() already sees the new
    // set.
    m_TrackedKeys = keys;
    clearPressedKeys(false);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState newState)
{
    try {
        m_bApplicationActive = newState == Qt::ApplicationActive;
        // Once the application loses the focus, key releases may go elsewhere, and a key held at
        // that moment would otherwise seem pressed forever.
        if (!m_bApplicationActive)
            clearPressedKeys(false);
    } catch (const std::exception& e) {
        qCCritical(lcInputKeyboardStatus) << "Failed to handle application state" << newState << ":" << e.what();
    }
}

} // namespace orvan::input
