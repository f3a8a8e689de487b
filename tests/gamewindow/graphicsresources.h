// The client's generated pictures registered for the life of a test, for
// the pages that show them.
#pragma once

#include <QResource>

namespace orvan::gamewindow::test {

struct TGraphicsResources
{
    TGraphicsResources() { registered = QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)); }
    ~TGraphicsResources()
    {
        if (registered)
            QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE));
    }
    TGraphicsResources(const TGraphicsResources&) = delete;
    TGraphicsResources& operator=(const TGraphicsResources&) = delete;
    bool registered = false;
};

} // namespace orvan::gamewindow::test
