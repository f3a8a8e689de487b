// A game session for the dialog tests: the handlers the game dialogs reach
// are real, made over empty services, and the permission to report bugs is
// a value the test sets.
#pragma once

#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "game/cooldownstorage.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/spellinfostorage.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include <memory>

namespace orvan::gamewindow::test {

// Overrides the getters for what the dialogs reach; other requests get the answers of
// TNullGameSession. The members are public, so a test can set the permission or drive a handler
// directly.
class TDialogSession : public orvan::testsupport::TNullGameSession
{
public:
    // Members are initialised in the order of their declaration, whatever the order written here.
    // The spell storage, the permission and the clock are passed to handlers further down, so they
    // must stay declared above those handlers; a clock declared below m_pGameHandler would be read
    // before it was constructed.
    TDialogSession()
        : m_pAllowedState(
              std::make_shared<reporting::EBugReportsAllowedState>(reporting::BUGREPORTSALLOWED_NOT_YET_SET))
        , m_pBugReportHandler(std::make_shared<reporting::TBugReportProtocolMessageHandler>(m_pAllowedState))
        , m_pRuleViolationHandler(std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(nullptr))
        , m_pEditTextHandler(std::make_shared<orvan::game::TEditTextProtocolMessageHandler>(nullptr, nullptr))
        , m_pModalDialogHandler(std::make_shared<orvan::game::TServerModalDialogProtocolMessageHandler>())
        , m_pClock(std::make_shared<orvan::testsupport::TSettableClockService>())
        , m_pGameHandler(std::make_shared<orvan::game::TGameProtocolMessageHandler>(
              std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
              std::make_shared<appearances::TAppearanceInstanceFactory>(
                  std::make_shared<appearances::TAppearancesManager>()),
              m_pClock, &m_SpellInfoStorage))
        , m_pPlayerHandler(std::make_shared<orvan::game::TPlayerProtocolMessageHandler>(
              std::make_shared<orvan::game::TPlayerData>(), std::make_shared<creatures::TCreatureStorage>(),
              std::make_shared<orvan::game::TCooldownStorage>(&m_SpellInfoStorage, m_pClock),
              std::make_shared<orvan::game::TOutfitDialogStorage>(), m_pClock, false))
    {
    }

    // Returns the very value the bug report handler was made with. A test that writes through this
    // pointer changes the permission for the handler as well.
    std::shared_ptr<reporting::EBugReportsAllowedState> getBugReportsAllowedState() const override
    {
        return m_pAllowedState;
    }
    // Each call returns the same handler, so a dialog and a test that ask separately meet on one
    // object. The other handler getters work the same way.
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return m_pBugReportHandler;
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override
    {
        return m_pRuleViolationHandler;
    }
    std::shared_ptr<orvan::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return m_pEditTextHandler;
    }
    std::shared_ptr<orvan::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return m_pModalDialogHandler;
    }
    std::shared_ptr<orvan::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return m_pGameHandler;
    }
    std::shared_ptr<orvan::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return m_pPlayerHandler;
    }

    // Held by value, with its address given to the game handler and the cooldown storage. As the
    // first member it is destroyed last, after the session's pointers to them. Keep the session
    // alive for as long as one of them is in use.
    orvan::game::TSpellInfoStorage m_SpellInfoStorage;
    // Starts as not yet set, so a test that needs a definite permission must write one first.
    std::shared_ptr<reporting::EBugReportsAllowedState> m_pAllowedState;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationHandler;
    std::shared_ptr<orvan::game::TEditTextProtocolMessageHandler> m_pEditTextHandler;
    std::shared_ptr<orvan::game::TServerModalDialogProtocolMessageHandler> m_pModalDialogHandler;
    // One clock for the game handler, the player handler and the cooldown storage: setting it
    // moves the time for the three together.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<orvan::game::TGameProtocolMessageHandler> m_pGameHandler;
    // The player data, creature storage, cooldown storage and outfit storage are made in the
    // constructor's call and the session keeps no pointer to them. getPlayerData is not
    // overridden, so it does not return this handler's player data.
    std::shared_ptr<orvan::game::TPlayerProtocolMessageHandler> m_pPlayerHandler;
};

} // namespace orvan::gamewindow::test
