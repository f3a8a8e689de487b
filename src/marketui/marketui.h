// The market's UI area for the top: the registration of its QML types and
// the creation of the one market controller the client keeps.
#pragma once

#include <memory>

namespace orvan::gamewindow {
struct TGameWindowControllerContext;
}

namespace orvan::market {

class TMarketController;

// The offer rows' type; called by the one registration function.
void registerMarketQmlTypes();

// Places the dialog under the context's dialog placeholder.
std::shared_ptr<TMarketController> createMarketController(const gamewindow::TGameWindowControllerContext& context);

} // namespace orvan::market
