// Logging categories of the world-map units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorldMapField)
Q_DECLARE_LOGGING_CATEGORY(lcWorldMapStorage)
Q_DECLARE_LOGGING_CATEGORY(lcWorldMapViewport)
Q_DECLARE_LOGGING_CATEGORY(lcAmbientLightStorage)
