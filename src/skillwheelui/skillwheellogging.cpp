/*
 * Defines the two logging categories under the names that filter rules match.
 */
#include "skillwheelui/skillwheellogging.h"

Q_LOGGING_CATEGORY(lcSkillWheelDialog, "orvan.gamewindow.skillwheel")
Q_LOGGING_CATEGORY(lcGemAtelier, "orvan.gamewindow.gematelier")
