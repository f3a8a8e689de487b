// The entry point of this area for the top: the registration of its QML
// types in the client's module.
#pragma once

namespace orvan::gamewindow {

// Registers the character list's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerAuthenticationQmlTypes();

} // namespace orvan::gamewindow
