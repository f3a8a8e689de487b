/*
 * Defines the logging categories of the sound area once and hands each out through a plain
 * function, which is all that callers need to know.
 */
#include "sound/soundlogging.h"

namespace orvan::sound {

// The dots form a hierarchy for Qt's filter rules: "sound.*" reaches "sound.fades" and
// "sound.ambience.objectsounds", but not "sound" itself, which needs its own rule.
Q_LOGGING_CATEGORY(soundCategory, "sound", QtFatalMsg)
Q_LOGGING_CATEGORY(soundFadesCategory, "sound.fades", QtFatalMsg)
Q_LOGGING_CATEGORY(soundMusicCategory, "sound.music", QtFatalMsg)
Q_LOGGING_CATEGORY(soundAmbienceCategory, "sound.ambience", QtFatalMsg)
Q_LOGGING_CATEGORY(soundAmbienceObjectsCategory, "sound.ambience.objectsounds", QtFatalMsg)
Q_LOGGING_CATEGORY(soundTokensCategory, "sound.tokens", QtFatalMsg)

const QLoggingCategory& logSound()
{
    return soundCategory();
}
const QLoggingCategory& logSoundFades()
{
    return soundFadesCategory();
}
const QLoggingCategory& logSoundMusic()
{
    return soundMusicCategory();
}
const QLoggingCategory& logSoundAmbience()
{
    return soundAmbienceCategory();
}
const QLoggingCategory& logSoundAmbienceObjectSounds()
{
    return soundAmbienceObjectsCategory();
}
const QLoggingCategory& logSoundTokens()
{
    return soundTokensCategory();
}

} // namespace orvan::sound
