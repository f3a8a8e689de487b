/*
 * Defines the static-data logging categories, one for each parsing unit.
 */
#include "staticdata/staticdatalogging.h"

Q_LOGGING_CATEGORY(lcStaticData, "orvan.staticdata.staticdata")
Q_LOGGING_CATEGORY(lcStaticMapData, "orvan.staticdata.staticmapdata")
