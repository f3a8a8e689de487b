// The entry point of this area for the top: the registration of its QML
// types and the creation of the customise-character dialog's controller.
#pragma once

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TSelectOutfitDialogController;

// Registers the dialog's enumerations and list types. Called once by the
// client's one registration function before any QML file is loaded.
void registerOutfitsQmlTypes();

std::shared_ptr<TSelectOutfitDialogController>
createSelectOutfitDialogController(const TGameWindowControllerContext& context,
                                   std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);

} // namespace orvan::gamewindow
