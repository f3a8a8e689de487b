// The entry point of the skill wheel's dialog for the top: the registration
// of its QML types and the creation of its dialog for the client, and the one
// way its pages reach the session's skill wheel storage.
#pragma once

#include <QString>

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::skillwheel {
class TSkillWheelStorage;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TSkillWheelDialogController;

// Registers the dialog's and the pages' types and enumerations. Called once by
// the one registration function of the client, on the GUI thread, before any
// QML file is loaded.
void registerSkillWheelQmlTypes();

// The client's one skill wheel dialog; plannerUrl is the configured
// "wheelOfDestinyPlannerUrl", to which an exported code is appended.
std::shared_ptr<TSkillWheelDialogController>
createSkillWheelDialogController(const TGameWindowControllerContext& context, const QString& plannerUrl);

// The session's skill wheel storage: the configuration manager's part; empty
// without a session or manager.
std::shared_ptr<skillwheel::TSkillWheelStorage>
skillWheelStorageOf(const std::shared_ptr<game::IGameSession>& pSession);

} // namespace orvan::gamewindow
