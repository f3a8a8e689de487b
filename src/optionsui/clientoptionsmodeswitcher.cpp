/*
 * Switches the client options between the player's own and the tutorial's when a game action asks
 * for it. The options object itself records the current mode, and only a change from one mode to
 * the other has an effect. Each switch replaces the options in memory, sets the mode, notifies
 * listeners, adjusts the sidebar buttons of the connected session and finally asks for the sidebar
 * to be configured again.
 */
#include "optionsui/clientoptionsmodeswitcher.h"

#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"

#include <stdexcept>

namespace orvan::config {

TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions, QObject* parent)
    : QObject(parent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TClientOptionsModeSwitcher::~TClientOptionsModeSwitcher() = default;

// May be null; the options still switch then, and only the sidebar button step is left out.
void TClientOptionsModeSwitcher::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TClientOptionsModeSwitcher::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        // The type check has to come before the static_cast below, which verifies nothing itself.
        if (!pGameAction || !m_pClientOptions || !pGameAction->hasType(input::EGameActionType::SwitchClientOptions))
            return;
        const qint32 wanted = static_cast<const input::TGameActionSwitchClientOptions&>(*pGameAction).getValue();
        const EClientOptionsMode current = m_pClientOptions->getOptionsMode();
        // Asking for the mode already in use matches neither branch. That matters for the
        // tutorial: entering it twice would save the tutorial's options over the player's file.
        if (current == EClientOptionsMode::Normal && wanted == static_cast<qint32>(EClientOptionsMode::Tutorial))
            enterTutorial();
        else if (current == EClientOptionsMode::Tutorial && wanted == static_cast<qint32>(EClientOptionsMode::Normal))
            leaveTutorial();
    } catch (const std::exception& error) {
        qCCritical(lcClientOptionsModeSwitcher).noquote() << "Switching the client options failed:" << error.what();
    }
}

// If saving throws, nothing has been replaced yet and the mode stays Normal; handleGameAction logs
// the error.
void TClientOptionsModeSwitcher::enterTutorial()
{
    // The player's options are written first: the tutorial's replace them
    // in memory until the tutorial ends.
    m_pClientOptions->saveToJsonFile();
    m_pClientOptions->loadTutorialOptions();
    m_pClientOptions->resetControlScheme();
    m_pClientOptions->setOptionsMode(EClientOptionsMode::Tutorial);
    // Set after loadTutorialOptions so that loading can't overwrite these values, and before the
    // notification so that listeners already see them.
    m_pClientOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 362);
    m_pClientOptions->setIntOption(EClientOption::gameWindowLowerPaneHeight, 216);
    m_pClientOptions->setIntOption(EClientOption::gameWindowResizingMode, 0);
    m_pClientOptions->notifyAllOptionsChanged();
    setSidebarControlButtonsVisible(false);
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::leaveTutorial()
{
    // Whatever the tutorial changed is dropped unsaved.
    m_pClientOptions->loadFromJsonFile();
    m_pClientOptions->resetControlScheme();
    m_pClientOptions->setOptionsMode(EClientOptionsMode::Normal);
    m_pClientOptions->notifyAllOptionsChanged();
    setSidebarControlButtonsVisible(true);
    // Emitted last, once the options and the button visibility are both in place for whoever
    // rebuilds the sidebar.
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::setSidebarControlButtonsVisible(bool visible)
{
    if (!m_pGameSession)
        return;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (!pManager)
        return;
    const auto pSidebars = pManager->sidebarOptions();
    // Works on a copy and writes it back whole, so the other panel options keep their values.
    TSidebarPanelsOptions options = pSidebars->getSidebarPanelsOptions();
    options.controlButtonsVisible = visible;
    pSidebars->setSidebarPanelsOptions(options);
}

} // namespace orvan::config
