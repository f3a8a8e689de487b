// Which of the tracked keys are held right now, so that keyboard walking can
// ask for the newest movement key and the held modifiers instead of reacting
// to single events. Forgetful by design: a new tracked press replaces the
// held key, and releasing the held key or a listed modifier forgets all.
#pragma once

#include "shared/timeunits/timeunits.h"

#include <QObject>
#include <QtGlobal>

#include <list>
#include <optional>
#include <vector>

namespace orvan::input {

struct TKeyboardKey
{
    qint32 key = 0; // a Qt::Key
    bool keypad = false;

    bool operator==(const TKeyboardKey& other) const { return key == other.key && keypad == other.keypad; }
    bool operator!=(const TKeyboardKey& other) const { return !(*this == other); }
};

class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardStatusStorage(QObject* pParent = nullptr);
    ~TKeyboardStatusStorage() override;

    virtual bool isKeyPressed(qint32 key, bool keypad) const;
    virtual void onKeyPressed(qint32 key, bool keypad, Qt::KeyboardModifiers modifiers);
    virtual void onKeyReleased(qint32 key, bool keypad, Qt::KeyboardModifiers modifiers);
    // The newest held key that is among the candidates.
    virtual std::optional<TKeyboardKey> newestPressedKeyOf(const std::vector<TKeyboardKey>& candidates) const;
    virtual void clearPressedKeys(bool keypadKeysOnly);
    virtual void setTrackedKeys(const std::vector<TKeyboardKey>& keys);

    // Oldest first: at most one non-modifier key, then the held modifiers.
    const std::list<TKeyboardKey>& pressedKeys() const { return m_PressedKeys; }
    const std::vector<TKeyboardKey>& trackedKeys() const { return m_TrackedKeys; }

signals:
    void changed();
    // Only declared here: the client answers it by re-reading the storage
    // after the delay.
    void checkForChangeAfterDelay(::shared::TMilliseconds DelayMillis);

public slots:
    void onApplicationStateChanged(Qt::ApplicationState newState);

private:
    bool isTracked(const TKeyboardKey& key) const;

    std::list<TKeyboardKey> m_PressedKeys;
    std::vector<TKeyboardKey> m_TrackedKeys;
    bool m_bApplicationActive = true;
};

} // namespace orvan::input
