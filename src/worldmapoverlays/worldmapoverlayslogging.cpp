/*
 * Defines the logging category that the overlays' warnings are written to.
 */
#include "worldmapoverlays/worldmapoverlayslogging.h"

Q_LOGGING_CATEGORY(lcCreatureHUDOverlay, "orvan.worldmapoverlays.creaturehudoverlay")
