/*
 * Defines logging categories for the map code; the quoted names are what Qt's filter rules match
 * when switching their output on or off.
 */
#include "worldmap/worldmaplogging.h"

Q_LOGGING_CATEGORY(lcWorldMapStorage, "orvan.worldmap.worldmapstorage")
Q_LOGGING_CATEGORY(lcAmbientLightStorage, "orvan.worldmap.ambientlightstorage")
Q_LOGGING_CATEGORY(lcCreatureProtocolMessageHandler, "orvan.worldmap.creatureprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcWorldmapProtocolMessageHandler, "orvan.worldmap.worldmapprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcEffectProtocolMessageHandler, "orvan.worldmap.effectprotocolmessagehandler")
