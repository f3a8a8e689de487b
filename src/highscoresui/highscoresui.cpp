/*
 * Makes the highscores dialog known to QML and builds its controller from the game window's
 * context.
 */
#include "highscoresui/highscoresui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerHighscoresQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // QML may read the enum values but not create a controller, which needs a clock and a parent
    // item from C++.
    qmlRegisterUncreatableType<THighscoresDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "HighscoresDialogController",
                                                            QStringLiteral("Only exported for enum values"));
    // Makes the pointer type known to Qt's meta-type system.
    qRegisterMetaType<highscores::THighscoresData*>();
}

std::shared_ptr<THighscoresDialogController>
createHighscoresDialogController(const TGameWindowControllerContext& context)
{
    // No QObject parent is passed, because a parent would delete an object that the shared pointer
    // also deletes.
    return std::make_shared<THighscoresDialogController>(context.pQmlEngine, context.pDialogPlaceholder,
                                                         context.pClockService);
}

} // namespace orvan::gamewindow
