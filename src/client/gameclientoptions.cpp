// The client object's option wiring, keyboard status reaction, tracking
// switches and its own game actions.
#include "client/gameclient.h"

#include "client/clientlogging.h"

namespace orvan::client {

void TGameClient::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

void TGameClient::checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay)
{
    Q_UNUSED(Delay)
}

void TGameClient::onKeyboardStatusStorageChanged()
{
}

void TGameClient::onControlOrLootSchemeOptionsChanged()
{
}

void TGameClient::wireCreatureDisplayOptions()
{
}

void TGameClient::setTriggerCheckBoundsEnabled(bool Enabled)
{
    Q_UNUSED(Enabled)
}

void TGameClient::onFpsTrackingActiveChanged(bool FpsTrackingActive)
{
    Q_UNUSED(FpsTrackingActive)
}

void TGameClient::onOptionsTrackingActiveChanged(bool OptionsTrackingActive)
{
    Q_UNUSED(OptionsTrackingActive)
}

} // namespace orvan::client
