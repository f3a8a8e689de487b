/*
 * Defines the logging category of the team finder code.
 */
#include "teamfinder/teamfinderlogging.h"

Q_LOGGING_CATEGORY(lcTeamFinder, "orvan.teamfinder")
