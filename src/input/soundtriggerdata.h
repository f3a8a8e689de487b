// What a sound-trigger game action asks of the sound controller: the game
// window's screen, or one numeric sound. A value type that sits here, below
// the sound area, because the game action carries it; the sound area reuses it.
#pragma once

#include <QtGlobal>

#include <memory>
#include <variant>

namespace orvan::chat {
class TChatChannelIdentifierBase;
}

namespace orvan::sound {

using TSoundEffectID = quint16;

struct TGameWindowState
{
    // True while the start screen (login, character list) is shown, false in
    // the game world.
    bool showsStartScreen = false;
};

struct TNumericSound
{
    TSoundEffectID numericSoundEffectId = 0;
    // The channel the sound belongs to; empty for none.
    std::shared_ptr<chat::TChatChannelIdentifierBase> chatChannel;
    // 0 none, 1 own character, 2 other players, 3 creature.
    int sourceKind = 0;
};

using TSoundTriggerData = std::variant<TGameWindowState, TNumericSound>;

} // namespace orvan::sound
