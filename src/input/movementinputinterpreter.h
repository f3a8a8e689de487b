// Which held keys mean walking or turning in which direction: the arrow keys
// and the keypad's diagonals, plus the player's movement hotkeys of the
// current preset and chat mode. Answers from the keyboard status storage
// whether the held keys express a step or a turn, and tells the storage
// which keys to track.
#pragma once

#include "input/keyboardstatus.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {

class TPlayerMovementInputInterpreter : public QObject
{
    Q_OBJECT

public:
    // The current chat mode (0 off); chat off when not given.
    using TChatModeSource = std::function<qint32()>;

    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pStorage,
                                    std::shared_ptr<config::TClientOptions> pOptions, TChatModeSource chatMode = {});
    ~TPlayerMovementInputInterpreter() override;

    virtual bool isMovementKeyPressedWithoutModifier() const;
    virtual bool isStepNorthPressed() const;
    virtual bool isStepEastPressed() const;
    virtual bool isStepSouthPressed() const;
    virtual bool isStepWestPressed() const;
    virtual bool isStepNorthEastPressed() const;
    virtual bool isStepSouthEastPressed() const;
    virtual bool isStepSouthWestPressed() const;
    virtual bool isStepNorthWestPressed() const;
    virtual bool isTurnNorthPressed() const;
    virtual bool isTurnEastPressed() const;
    virtual bool isTurnSouthPressed() const;
    virtual bool isTurnWestPressed() const;

public slots:
    // Rebuilds the key lists; also for a change of the chat mode.
    void onHotkeyOptionsChanged();

private:
    bool isStepPressed(const std::vector<TKeyboardKey>& keys) const;
    bool isTurnPressed(const std::vector<TKeyboardKey>& keys) const;
    bool newestMovementKeyIsIn(const std::vector<TKeyboardKey>& keys) const;
    bool isModifierHeld() const;
    bool isHeld(qint32 key) const;
    bool option(int which) const;

    std::vector<TKeyboardKey> m_West;
    std::vector<TKeyboardKey> m_East;
    std::vector<TKeyboardKey> m_North;
    std::vector<TKeyboardKey> m_South;
    std::vector<TKeyboardKey> m_NorthWest;
    std::vector<TKeyboardKey> m_NorthEast;
    std::vector<TKeyboardKey> m_SouthWest;
    std::vector<TKeyboardKey> m_SouthEast;
    std::vector<TKeyboardKey> m_AllKeys;
    std::shared_ptr<TKeyboardStatusStorage> m_pStorage;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    TChatModeSource m_ChatMode;
};

} // namespace orvan::input
