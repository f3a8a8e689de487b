// Where JSON web requests get the machine's anonymous client id from. The
// crash handler owns the id; start-up installs its getter here, so this
// library stays free of the crash handler and tests can supply their own.
#pragma once

#include <QString>

#include <functional>

namespace shared {

using TAnonymousClientIdProvider = std::function<QString()>;

// Installs the provider; an empty function restores the default, which
// answers an empty id.
void setAnonymousClientIdProvider(TAnonymousClientIdProvider provider);
QString anonymousClientIdForRequests();

} // namespace shared
