// The entry point of this area for the top: the creation of the creature
// podium dialog for the client's game window. The bosstiary and boss-slots
// tabs are made by the cyclopedia dialog, which shows them; none of the
// area's types is registered in the QML module.
#pragma once

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TConfigureCreaturePodiumDialogController;

// The creature podium dialog, one for the client's whole life.
std::shared_ptr<TConfigureCreaturePodiumDialogController> createConfigureCreaturePodiumDialogController(
    const TGameWindowControllerContext& context,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);

} // namespace orvan::gamewindow
