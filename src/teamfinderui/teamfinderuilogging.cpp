/*
 * Defines the logging category under which the team-finder pages report caught exceptions.
 */
#include "teamfinderui/teamfinderuilogging.h"

Q_LOGGING_CATEGORY(lcSocialDialog, "orvan.gamewindow.social")
