// The logging categories of the sound area: off below "fatal" unless Qt's
// logging rules switch them on.
#pragma once

#include <QLoggingCategory>

namespace orvan::sound {

const QLoggingCategory& logSound();
const QLoggingCategory& logSoundFades();
const QLoggingCategory& logSoundMusic();
const QLoggingCategory& logSoundAmbience();
const QLoggingCategory& logSoundAmbienceObjectSounds();
const QLoggingCategory& logSoundTokens();

} // namespace orvan::sound
