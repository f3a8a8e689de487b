/*
 * Defines the logging category for the messages of the highscores code.
 */
#include "highscores/highscoreslogging.h"

Q_LOGGING_CATEGORY(lcHighscores, "orvan.highscores")
