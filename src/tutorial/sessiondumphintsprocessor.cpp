/*
 * Routes incoming game actions to the hint that is current in the replay. A skip action marks the
 * passed hints processed in the shared TSessiondumpHints and then selects anew; any other action
 * goes to the current hint if that is a condition. The current hint is a cached pointer, so
 * selectCurrentHint() must run again whenever a hint has been processed.
 */
#include "tutorial/sessiondumphintsprocessor.h"

#include "input/mapgameactions.h"
#include "tutorial/sessiondumphintcondition.h"
#include "tutorial/sessiondumphints.h"

#include <QLoggingCategory>

#include <exception>

namespace orvan::tutorial {

namespace {
Q_LOGGING_CATEGORY(hintsProcessorLog, "orvan.tutorial.hintsprocessor")
}

TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints)
    : m_pHints(std::move(pHints))
{
    selectCurrentHint();
}

TSessiondumpHintsProcessor::~TSessiondumpHintsProcessor() = default;

void TSessiondumpHintsProcessor::selectCurrentHint()
{
    m_pCurrentHint = m_pHints ? m_pHints->nextPendingHint() : nullptr;
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        if (pGameAction->hasType(input::EGameActionType::SessiondumpSkipTo)) {
            const auto pSkipTo = std::dynamic_pointer_cast<input::TGameActionSessiondumpSkipTo>(pGameAction);
            if (pSkipTo && m_pHints)
                m_pHints->markProcessedBefore(pSkipTo->getSkipTarget());
            // Must follow the marking, or the cached pointer could still name a hint that the jump
            // has dropped.
            selectCurrentHint();
            return;
        }
        if (m_pCurrentHint && m_pCurrentHint->type() == TSessiondumpHintBase::Condition)
            std::static_pointer_cast<TSessiondumpHintCondition>(m_pCurrentHint)->onGameAction(pGameAction);
    } catch (const std::exception& e) {
        // The pointer can be dereferenced here because null has already returned at the top of the
        // try block.
        qCWarning(hintsProcessorLog) << "Handling game action" << pGameAction->type() << "failed:" << e.what();
    }
}

} // namespace orvan::tutorial
