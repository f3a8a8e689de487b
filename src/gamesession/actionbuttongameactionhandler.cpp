/*
 * Looks the pressed bar and button up in the current hotkey set, has the shortcut handler build
 * the assigned action and publishes it. A press enters through handleGameAction, which filters by
 * type number and then by class. The options are read afresh at each press, so a change of set or
 * assignment takes effect with the next one.
 */
#include "gamesession/actionbuttongameactionhandler.h"

#include "config/clientoptions.h"
#include "game/gamelogging.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "spells/spellinfostorage.h"

#include <exception>

namespace orvan::input {

TActionButtonGameActionHandler::TActionButtonGameActionHandler(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
    orvan::game::TSpellInfoStorage* pSpellInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
}

TActionButtonGameActionHandler::~TActionButtonGameActionHandler() = default;

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != toNumber(EGameActionType::ActionButtonTriggered))
        return;
    if (auto pPress = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(pGameAction))
        handleActionButtonTriggeredGameAction(std::move(pPress));
}

// Callers must pass a non-null action: it is read without a check, in the error log too.
void TActionButtonGameActionHandler::handleActionButtonTriggeredGameAction(
    std::shared_ptr<orvan::input::TGameActionActionButtonTriggered> pGameAction)
{
    try {
        if (!m_pClientOptions || !m_pKeyboardShortcutHandler)
            return;
        const config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
        const config::THotkeyActionBarMappings bars = options.actionBarMappings(options.currentHotkeySetName);
        // Stays default-constructed when the bar or the button has no entry; createGameAction then
        // decides, and a null result ends the press without a signal.
        config::THotkeyActionSetting assignment;
        if (const auto bar = bars.find(pGameAction->getActionBar()); bar != bars.end()) {
            if (const auto button = bar->second.find(pGameAction->getButton()); button != bar->second.end())
                assignment = button->second;
        }
        std::shared_ptr<IGameAction> pAction = m_pKeyboardShortcutHandler->createGameAction(assignment);
        if (!pAction)
            return;
        if (const auto* pText = dynamic_cast<const TGameActionSetCurrentChatChannelInputText*>(pAction.get())) {
            // The action is replaced, not altered: same text, same send flag, and 1 as third
            // argument. The new object is complete before the assignment lets go of the old one,
            // which owns pText.
            if (m_pSpellInfoStorage && m_pSpellInfoStorage->parseSpellFormula(pText->getText()).spell != 0)
                pAction = std::make_shared<TGameActionSetCurrentChatChannelInputText>(
                    pText->getText(), pText->getSendAutomatically(), quint8(1));
        }
        emit publishGameAction(pAction);
    } catch (const std::exception& exception) {
        qCCritical(lcGameSession) << "Action button: failed to handle bar" << pGameAction->getActionBar() << "button"
                                  << pGameAction->getButton() << "-" << exception.what();
    }
}

} // namespace orvan::input
