/*
 * Sorts each incoming game action by its dynamic type and turns it into an upload or into
 * follow-up actions. A progress milestone goes to the uploader, and the last one also yields an
 * action with the character's name; a mode change yields a pair of actions. The follow-ups leave
 * through the publishGameAction signal, and an action of another type passes without effect.
 */
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include "input/dialoggameactions.h"
#include "tutorial/tutorialprogressuploader.h"

#include <QLoggingCategory>

#include <exception>

namespace orvan::tutorial {

namespace {

Q_LOGGING_CATEGORY(lcTutorialActions, "orvan.tutorial.actions")

constexpr qint32 tutorialClientOptions = 1;
constexpr qint32 regularClientOptions = 0;

} // namespace

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> pUploader, const QString& characterName)
    : m_pUploader(std::move(pUploader))
    , m_CharacterName(characterName)
{
}

TTutorialSessiondumpGameActionHandler::~TTutorialSessiondumpGameActionHandler() = default;

void TTutorialSessiondumpGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        if (const auto pProgress = std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(pGameAction)) {
            const QString milestone = pProgress->getValue();
            // The uploader may be null: the milestone is then not sent, but the check for the end
            // of the tutorial still runs.
            if (m_pUploader)
                m_pUploader->sendTutorialProgress(milestone);
            if (milestone == QLatin1String("TutorialEnd"))
                emit publishGameAction(
                    std::make_shared<input::TGameActionFinishedTutorialForCharacter>(m_CharacterName));
            return;
        }
        if (const auto pMode = std::dynamic_pointer_cast<input::TGameActionChangeTutorialModeEnabled>(pGameAction)) {
            if (pMode->getValue()) {
                // The two branches mirror each other: the options switch before the menu goes off,
                // and the menu comes back before the options do.
                emit publishGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(tutorialClientOptions));
                emit publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(false));
            } else {
                emit publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(true));
                emit publishGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(regularClientOptions));
            }
        }
    } catch (const std::exception& e) {
        qCWarning(lcTutorialActions) << "Handling game action" << pGameAction->type() << "failed:" << e.what();
    }
}

} // namespace orvan::tutorial
