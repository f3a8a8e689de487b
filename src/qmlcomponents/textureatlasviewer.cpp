/*
 * Reads the environment anew on each call and accepts base 10 only: "1024" gives 1024, while
 * "0x400" gives 512. Zero and negative numbers are returned unchanged.
 */
#include "qmlcomponents/textureatlasviewer.h"

#include <QtGlobal>

namespace orvan::qmlcomponents {

namespace {

int atlasSizeFromEnvironment(const char* pName)
{
    bool ok = false;
    const int value = qEnvironmentVariable(pName).toInt(&ok, 10);
    return ok ? value : 512;
}

} // namespace

int TTextureAtlasViewer::atlasWidth() const
{
    return atlasSizeFromEnvironment("QSG_ATLAS_WIDTH");
}

int TTextureAtlasViewer::atlasHeight() const
{
    return atlasSizeFromEnvironment("QSG_ATLAS_HEIGHT");
}

} // namespace orvan::qmlcomponents
