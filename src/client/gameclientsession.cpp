// Session switching of the client object: the character choice becomes a
// queue of sessions, run one after another; connection progress, login
// advice and errors, and the way back to the character list.
#include "client/gameclient.h"

#include "authentication/characterlogindata.h"
#include "authentication/logincredentials.h"
#include "creatures/creature.h"
#include "game/gamesession.h"

namespace orvan::client {

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
}
void TGameClient::onConnectClientToGameserver()
{
}
void TGameClient::autoconnectNextGameSessionInQueue()
{
}
void TGameClient::onAbortConnectClientToGameserver()
{
}
void TGameClient::onShowCharacterSelectionDialogRequested()
{
}
void TGameClient::onGameSessionConnected()
{
}
void TGameClient::onGameSessionLoginSuccessful()
{
}
void TGameClient::onGameSessionDisconnected()
{
}
void TGameClient::onGameSessionLoginAdvice(QString LoginAdvice)
{
    Q_UNUSED(LoginAdvice)
}
void TGameClient::onGameSessionLoginError(QString LoginError)
{
    Q_UNUSED(LoginError)
}
void TGameClient::onStartTargetSelection()
{
}
void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer)
{
    Q_UNUSED(pPlayer)
}
void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    Q_UNUSED(EMailAddress)
    Q_UNUSED(Password)
}
void TGameClient::onRequestCreateAccount()
{
}

std::shared_ptr<orvan::game::IGameSession> TGameClient::createGameserverGameSession()
{
    return {};
}
orvan::authentication::TLoginCredentials TGameClient::loginCredentials() const
{
    return {};
}
std::vector<orvan::authentication::TCharacterLoginData> TGameClient::characterLoginData() const
{
    return {};
}
void TGameClient::returnLoginFlowToCharacterSelection()
{
}

std::vector<std::shared_ptr<orvan::game::TGameSessionMetaInfo>>
TGameClient::buildGameSessionQueueEntries(const orvan::authentication::TLoginCredentials& credentials,
                                          const orvan::authentication::TCharacterLoginData& character)
{
    Q_UNUSED(credentials)
    Q_UNUSED(character)
    return {};
}
void TGameClient::updateWindowTitleExtension()
{
}
void TGameClient::updateCrashReportCharacterAnnotations()
{
}

} // namespace orvan::client
