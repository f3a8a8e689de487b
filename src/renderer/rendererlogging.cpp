#include "renderer/rendererlogging.h"

Q_LOGGING_CATEGORY(lcSpriteTextureProvider, "orvan.renderer.spritetextureprovider")
Q_LOGGING_CATEGORY(lcSpriteResolver, "orvan.renderer.spriteresolver")
