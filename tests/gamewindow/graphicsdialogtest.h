// The dialog fixture for pages that draw the painted pictures.
#pragma once

#include "dialogtestfixture.h"

#include <QResource>

namespace orvan::gamewindow::test {

// Pages that show the painted pictures (icons, frames, cursors) load them
// from the graphics resources once per suite.
class TGraphicsDialogTest : public TDialogTest
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)); }
};

} // namespace orvan::gamewindow::test
