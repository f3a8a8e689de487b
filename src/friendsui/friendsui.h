// The entry point of the VIP list's and the friend system's windows for the
// top: the registration of their QML types and the friends pages that the
// social dialog shows.
#pragma once

#include <array>

namespace orvan::gamewindow {

class ISessionDialogTabPage;
struct TGameWindowControllerContext;

// Registers the friends pages' and the VIP widget's types and enumerations.
// Called once by the one registration function of the client, on the GUI
// thread, before any QML file is loaded.
void registerFriendsQmlTypes();

// The social dialog's five friends tabs in its tab order: the friend list,
// the invitations, the account search, the badges and the configuration.
// The dialog that installs them owns them.
std::array<ISessionDialogTabPage*, 5> createFriendsPages(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
