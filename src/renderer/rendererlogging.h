// Logging categories of the renderer units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSpriteTextureProvider)
Q_DECLARE_LOGGING_CATEGORY(lcSpriteResolver)
