/*
 * Registers the quest line record and the row pointer types with Qt's meta-type system, and builds
 * the dialog controller from the QML engine and placeholder item of the given context.
 */
#include "questlogui/questlogui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "questlog/qmlquestlog.h"
#include "questlog/questlogtypes.h"
#include "questlogui/questlogcontroller.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerQuestLogQmlTypes()
{
    qRegisterMetaType<questlog::TQuestLine>();
    qRegisterMetaType<questlog::TQmlQuestLine*>();
    qRegisterMetaType<questlog::TQmlQuestLinePart*>();
}

std::shared_ptr<TQuestLogController> createQuestLogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TQuestLogController>(context.pQmlEngine, context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
