#include "shared/jsonwebrequest/anonymousclientidprovider.h"

#include "shared/crashhandler/anonymousclientid.h"

#include <mutex>

namespace shared {

namespace {

std::mutex g_ProviderMutex;
TAnonymousClientIdProvider g_Provider;

} // namespace

void setAnonymousClientIdProvider(TAnonymousClientIdProvider provider)
{
    std::lock_guard<std::mutex> lock(g_ProviderMutex);
    g_Provider = std::move(provider);
}

QString anonymousClientIdForRequests()
{
    TAnonymousClientIdProvider provider;
    {
        std::lock_guard<std::mutex> lock(g_ProviderMutex);
        provider = g_Provider;
    }
    return provider ? provider() : getAnonymousClientId();
}

} // namespace shared
