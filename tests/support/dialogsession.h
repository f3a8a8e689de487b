// A game session for the dialog tests: the handlers the game dialogs reach
// are real, made over empty services, and the permission to report bugs is
// a value the test sets.
#pragma once

#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <memory>

namespace orvan::gamewindow::test {

// The one fake session, with the handlers set; it keeps the spell table
// and the clock they use.
class TDialogSession : public orvan::testsupport::TFakeGameSession
{
public:
    TDialogSession()
    {
        bugReportsAllowedState =
            std::make_shared<reporting::EBugReportsAllowedState>(reporting::BUGREPORTSALLOWED_NOT_YET_SET);
        bugReportProtocolMessageHandler =
            std::make_shared<reporting::TBugReportProtocolMessageHandler>(bugReportsAllowedState);
        ruleViolationProtocolMessageHandler =
            std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(nullptr);
        editTextProtocolMessageHandler =
            std::make_shared<orvan::game::TEditTextProtocolMessageHandler>(nullptr, nullptr);
        serverModalDialogProtocolMessageHandler =
            std::make_shared<orvan::game::TServerModalDialogProtocolMessageHandler>();
        gameProtocolMessageHandler = std::make_shared<orvan::game::TGameProtocolMessageHandler>(
            std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<appearances::TAppearanceInstanceFactory>(
                std::make_shared<appearances::TAppearancesManager>()),
            m_pClock, &m_SpellInfoStorage);
        playerProtocolMessageHandler = std::make_shared<orvan::game::TPlayerProtocolMessageHandler>(
            std::make_shared<orvan::game::TPlayerData>(), std::make_shared<creatures::TCreatureStorage>(),
            std::make_shared<orvan::game::TCooldownStorage>(&m_SpellInfoStorage, m_pClock),
            std::make_shared<orvan::game::TOutfitDialogStorage>(), m_pClock, false);
    }

    orvan::game::TSpellInfoStorage m_SpellInfoStorage;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
};

} // namespace orvan::gamewindow::test
