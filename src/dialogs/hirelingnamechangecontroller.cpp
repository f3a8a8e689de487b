/*
 * Carries a rename offer from the server to a text dialog and the typed name back out as a game
 * action. setGameSession decides whose offers are heard, showNameChange stores the offer's two ids
 * and opens the dialog, and onTextEntered joins the text with those ids.
 */
#include "dialogs/hirelingnamechangecontroller.h"

#include "game/gamesession.h"
#include "game/playerprotocolmessagehandler.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/dialoggameactions.h"

#include <exception>

namespace orvan::gamewindow {

THirelingNameChangeController::THirelingNameChangeController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("request_hireling_name_change_caption"),
                                                                    qtTrId("request_hireling_name_change_text"),
                                                                    maximumNameLength, pEngine, pParentItem))
{
    m_pDialog->setSessionBound(true);
    connect(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &THirelingNameChangeController::onTextEntered);
}

THirelingNameChangeController::~THirelingNameChangeController()
{
    m_Connections.disconnectAll();
}

void THirelingNameChangeController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // Letting go of the previous session's handler first keeps one offer from opening the dialog
    // twice when the same session is set again.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getPlayerProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(),
                                  &game::TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration, this,
                                  &THirelingNameChangeController::showNameChange));
    }
}

void THirelingNameChangeController::showNameChange(std::uint32_t CreatureID, std::uint32_t ObjectID)
{
    // The dialog later hands back only a text, so the ids wait here; a second offer before the
    // answer replaces both.
    m_CreatureID = CreatureID;
    m_ObjectID = ObjectID;
    try {
        m_pDialog->showWithText(QString());
    } catch (const std::exception& exception) {
        qCCritical(lcGenericEnterTextDialog) << "Hireling name: failed to show the dialog -" << exception.what();
    }
}

void THirelingNameChangeController::onTextEntered(const QString& text)
{
    // An empty entry publishes nothing and leaves the last entered name as it was.
    if (text.isEmpty())
        return;
    m_LastEnteredName = text;
    emit publishGameAction(std::make_shared<input::TGameActionSetHirelingName>(text, m_ObjectID, m_CreatureID));
}

} // namespace orvan::gamewindow
