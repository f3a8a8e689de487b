// The object lists' price and tracking sources over the analysers' storages:
// the loot-value class of an object type from the item prices, and whether
// the item tracker watches it, each announced anew when they change.
#pragma once

#include <memory>

namespace orvan::config {
class TCharacterConfigurationManager;
}

namespace orvan::cyclopedia {
class TItemPriceStorage;
}

namespace orvan::gamewindow {

class IItemPriceSource;
class IItemTrackingSource;

// Empty without a storage (or a manager).
std::shared_ptr<IItemPriceSource> makeItemPriceSource(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices);
std::shared_ptr<IItemPriceSource> makeItemPriceSource(const config::TCharacterConfigurationManager* pManager);
std::shared_ptr<IItemTrackingSource> makeItemTrackingSource(const config::TCharacterConfigurationManager* pManager);

} // namespace orvan::gamewindow
