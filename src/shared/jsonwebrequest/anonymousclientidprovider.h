// Where JSON web requests get the machine's anonymous client id from: the
// crash handler's identifier unless another provider is installed (tests
// supply their own).
#pragma once

#include <QString>

#include <functional>

namespace shared {

using TAnonymousClientIdProvider = std::function<QString()>;

// Installs the provider; an empty function restores the default.
void setAnonymousClientIdProvider(TAnonymousClientIdProvider provider);
QString anonymousClientIdForRequests();

} // namespace shared
