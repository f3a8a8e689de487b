// The entry point of this area for the top: the registration of the
// character-information page's types in the client's module.
#pragma once

namespace orvan::gamewindow {

// The page's controller, its achievements' controller, value objects and
// filtered lists (for their enumerations). Called once by the one
// registration function of the client, on the GUI thread, before any QML
// file is loaded.
void registerCharacterInfoQmlTypes();

} // namespace orvan::gamewindow
