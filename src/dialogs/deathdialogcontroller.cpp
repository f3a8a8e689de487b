/*
 * Shows the death notice a few frames after the session's game handler asks for it and carries out
 * the player's answer. The request is only stored; tickPendingDeathDialog() counts it down and
 * then calls showDeadMessage(). Accepting sends the enter-world message and discarding asks for
 * the logout. The store button sets a flag and takes the accept path too, and the store is opened
 * only once the player handler reports that the world was entered.
 */
#include "dialogs/deathdialogcontroller.h"

#include "game/gamesession.h"
#include "game/playerprotocolmessagehandler.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"
#include "store/storeprotocolmessagehandler.h"

#include <exception>

namespace orvan::gamewindow {

namespace {
// The store offer that redeems a death.
constexpr qint32 deathRedemptionOfferDeepLink = 11;
} // namespace

using orvan::game::EDeathType;

TDeathDialogController::TDeathDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TMessageDialogController(pEngine, pParentItem)
{
    setSessionBound(true);
    setCloseOnClick(true);
    setTextCentered(false);
    setMessageDialogTextFormat(STYLED_TEXT);
}

TDeathDialogController::~TDeathDialogController()
{
    // Ends the connections while this class's members still exist; QObject's own disconnect would
    // come only after they are destroyed.
    m_Connections.disconnectAll();
}

void TDeathDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The old session's connections have to go first. Otherwise one click would also reach the
    // previous handlers, and their signals would still arrive here.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pGameHandler = m_pSession->getGameProtocolMessageHandler()) {
        m_Connections.add(connect(pGameHandler.get(), &game::TGameProtocolMessageHandler::requestOpenDeathDialog, this,
                                  &TDeathDialogController::onRequestOpenDeathDialog));
        // The lambda holds a plain pointer so that the connection does not keep the handler alive.
        // The handler is also the connection's context object, so Qt drops the connection when the
        // handler is destroyed.
        game::TGameProtocolMessageHandler* pRaw = pGameHandler.get();
        m_Connections.add(connect(this, &TMessageDialogController::acceptClicked, pRaw,
                                  [pRaw](bool) { pRaw->emitSendEnterWorldMessage(); }));
    }
    m_Connections.add(
        connect(this, &TMessageDialogController::discardClicked, this, [this](bool) { onLogoutRequested(); }));
    m_Connections.add(connect(this, &TMessageDialogController::buttonClicked, this,
                              [this](TMessageDialogButton::EMessageDialogButtonIdentifier identifier, bool) {
                                  onButtonClicked(identifier);
                              }));
    if (const auto pPlayerHandler = m_pSession->getPlayerProtocolMessageHandler()) {
        m_Connections.add(connect(pPlayerHandler.get(), &game::TPlayerProtocolMessageHandler::worldEntered, this,
                                  &TDeathDialogController::onWorldEntered));
    }
}

void TDeathDialogController::onRequestOpenDeathDialog(EDeathType DeathType,
                                                      orvan::game::TFairFightFactor FairFightFactor,
                                                      bool ApplicableForSubsequentBlessing)
{
    // There is room for one pending notice: a second request before the first is shown replaces
    // its values and restarts the countdown.
    m_PendingDeathType = DeathType;
    m_PendingFairFightFactor = FairFightFactor;
    m_bPendingSubsequentBlessing = ApplicableForSubsequentBlessing;
    m_PendingFrames = framesBeforeShowing;
}

void TDeathDialogController::tickPendingDeathDialog()
{
    // The value -1 means that nothing is pending.
    if (m_PendingFrames == -1)
        return;
    // Starting from 5, four calls leave 4, 3, 2 and 1 and return; the fifth reaches 0 and shows
    // the notice.
    if (--m_PendingFrames > 0)
        return;
    // The values are copied and the pending state is reset before showing, so a failure leaves
    // nothing behind. With the counter left at 0, the next tick would make it -1, pass the check
    // above and show the notice again.
    const EDeathType type = m_PendingDeathType;
    const auto factor = m_PendingFairFightFactor;
    const bool blessing = m_bPendingSubsequentBlessing;
    m_PendingDeathType = EDeathType::Regular;
    m_PendingFrames = -1;
    m_PendingFairFightFactor = 0;
    m_bPendingSubsequentBlessing = false;
    try {
        showDeadMessage(type, factor, blessing);
    } catch (const std::exception& exception) {
        qCCritical(lcMessageDialog) << "Death dialog: failed to show -" << exception.what();
    }
}

void TDeathDialogController::showDeadMessage(EDeathType DeathType, orvan::game::TFairFightFactor FairFightFactor,
                                             bool ApplicableForSubsequentBlessing)
{
    std::vector<TMessageDialogButton> buttons = TMessageDialogButton::okCancelButtons();
    buttons.insert(buttons.begin(), TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("store"), 0));

    QString storeText = DeathType == EDeathType::NoPenalty ? qtTrId("death_dialog_store_button_no_loss")
                                                           : qtTrId("death_dialog_store_button");
    // The blessing text takes precedence over both texts above, including the one for a death
    // without penalty.
    if (ApplicableForSubsequentBlessing)
        storeText = qtTrId("death_dialog_store_button_subsequent_blessing");

    QString message;
    switch (DeathType) {
    case EDeathType::Regular:
        message = qtTrId("death_dialog_regular_death").arg(storeText);
        break;
    case EDeathType::Unfair:
        // The message gives the difference to 100, so a factor of 60 shows 40. Each arg() fills
        // the lowest marker left, so the number must come before the store text.
        message = qtTrId("death_dialog_unfair_death").arg(100 - static_cast<int>(FairFightFactor)).arg(storeText);
        break;
    case EDeathType::AdventurersBlessing:
        message = qtTrId("death_dialog_adventurers_blessing").arg(storeText);
        break;
    case EDeathType::NoPenalty:
        message = qtTrId("death_dialog_no_penalty").arg(storeText);
        break;
    // A death type not handled above shows no dialog at all.
    default:
        return;
    }
    showMessage(qtTrId("death_dialog_caption"), message, buttons);
}

void TDeathDialogController::onLogoutRequested()
{
    publishAnswer("the logout", std::make_shared<input::TGameActionQuitGame>(true));
}

void TDeathDialogController::onButtonClicked(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier != TMessageDialogButton::USER_DEFINED)
        return;
    // The flag is set before the signal, which runs the enter-world connection; onWorldEntered()
    // later finds the flag and opens the store. The other buttons return above and are served by
    // the accept and discard connections.
    m_bStoreRequested = true;
    emit acceptClicked(isCheckBoxChecked());
}

void TDeathDialogController::onWorldEntered()
{
    if (!m_pSession || !m_bStoreRequested)
        return;
    // Cleared before the handler is looked up, so a request that cannot be served does not open
    // the store at some later world entry. Entries without a store request have already returned
    // above.
    m_bStoreRequested = false;
    const auto pHandler = m_pSession->getStoreProtocolMessageHandler();
    if (!pHandler) {
        qCWarning(lcMessageDialog) << "Death dialog: the session has no store to open";
        return;
    }
    store::TStoreOpenParameters parameters;
    parameters.kind = store::STORE_OFFER_DEEPLINK;
    parameters.kind1Value = -1;
    parameters.kind3Value = deathRedemptionOfferDeepLink;
    pHandler->requestStoreOffers(parameters);
}

} // namespace orvan::gamewindow
