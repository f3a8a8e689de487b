#include "dialogs/servermodaldialogcontroller.h"

#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"

#include <exception>

namespace orvan::gamewindow {

namespace {

QStringList labelsOf(const std::vector<orvan::game::TServerModalDialogData::TEntry>& entries)
{
    QStringList labels;
    for (const auto& entry : entries)
        labels << entry.second;
    return labels;
}

} // namespace

TServerModalDialogController::TServerModalDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                           QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
    qRegisterMetaType<orvan::game::TServerModalDialogData>("orvan::game::TServerModalDialogData");
}

TServerModalDialogController::~TServerModalDialogController()
{
    m_Connections.disconnectAll();
}

void TServerModalDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TServerModalDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The session's end closed it unless the server marked it to stay; such
    // a one stays in sight until answered or until the next session begins,
    // which closes it.
    if (!pSession && isShown() && m_Data.m_DialogFlag)
        keepInSightPastSession();
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getServerModalDialogProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(), &game::TServerModalDialogProtocolMessageHandler::openModalDialog,
                                  this, &TServerModalDialogController::showDialog));
    }
}

void TServerModalDialogController::keepInSightPastSession()
{
    // What the session's end shows (the lost connection's message, then the
    // character list) would cover it: kept open for the player to read, it
    // stands over them until answered. Raised without being bound anew, so
    // that it stays its ended session's and its answer counts for none.
    setStaysOnTop(true);
    showAgainInItsSession();
}

QStringList TServerModalDialogController::selectionList() const
{
    return labelsOf(m_Data.m_Choices);
}

QStringList TServerModalDialogController::answerButtons() const
{
    return labelsOf(m_Data.m_Buttons);
}

int TServerModalDialogController::positionInButtons(std::int32_t position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_Data.m_Buttons.size())
        return -1;
    return static_cast<int>(position);
}

void TServerModalDialogController::showDialog(orvan::game::TServerModalDialogData ModalDialogData)
{
    try {
        close();
        setStaysOnTop(false);
        m_Data = std::move(ModalDialogData);
        setSessionBound(true);
        setKeptOpenPastSessionEnd(m_Data.m_DialogFlag);
        createQmlObject();
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase) << "Server modal dialog: failed to show -" << exception.what();
    }
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    if (!answer("a server modal dialog button", [&] {
            const std::uint32_t choiceID = m_Data.choiceIDAt(SelectionIndex);
            const std::uint32_t buttonID = m_Data.buttonIDAt(ButtonIndex);
            const auto pHandler = m_pSession ? m_pSession->getServerModalDialogProtocolMessageHandler() : nullptr;
            if (pHandler)
                pHandler->answerModalDialog(m_Data.m_DialogID, buttonID, choiceID);
        }))
        return;
    close();
}

} // namespace orvan::gamewindow
