// The entry point of this area for the top: the creation of the exiva
// options dialog's controller.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TExivaOptionsDialogController;

std::shared_ptr<TExivaOptionsDialogController>
createExivaOptionsDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
