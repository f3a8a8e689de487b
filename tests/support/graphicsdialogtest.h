// The dialog fixture for pages that draw the painted pictures.
#pragma once

#include "dialogtestfixture.h"
#include "support/graphicsresources.h"

namespace orvan::gamewindow::test {

// Pages that show the painted pictures (icons, frames, cursors) load them
// from the graphics resources once per suite.
using TGraphicsDialogTest = orvan::testsupport::TWithGraphicsResources<TDialogTest>;

} // namespace orvan::gamewindow::test
