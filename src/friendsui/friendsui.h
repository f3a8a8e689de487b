// The entry point of the VIP list's and the friend system's windows for the
// top: the registration of their QML types.
#pragma once

namespace orvan::gamewindow {

// Registers the friends pages' and the VIP widget's types and enumerations.
// Called once by the one registration function of the client, on the GUI
// thread, before any QML file is loaded.
void registerFriendsQmlTypes();

} // namespace orvan::gamewindow
