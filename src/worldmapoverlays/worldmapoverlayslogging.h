// Logging categories of the map window's overlays, one per unit.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCreatureHUDOverlay)
