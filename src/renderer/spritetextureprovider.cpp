#include "renderer/spritetextureprovider.h"
