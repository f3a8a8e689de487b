/*
 * Connects the reward wall to the rest of the client: it makes the value types known to the QML
 * engine and builds the wall's controller from the window context. Registration has to come first,
 * because QML resolves type names when it loads a file.
 */
#include "dailyrewardui/dailyrewardui.h"

#include "dailyrewardui/dailyrewardqmlobjects.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerDailyRewardQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // The text QML reports when a page tries to create one of these types itself. Instances come
    // from C++ only, as they need constructor arguments.
    const QString madeNatively = QStringLiteral("Made by the reward wall");
    qmlRegisterUncreatableType<dailyreward::TQmlRestingAreaBonus>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "QmlRestingAreaBonus", madeNatively);
    qmlRegisterUncreatableType<dailyreward::TQmlDailyReward>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                             "QmlDailyReward", madeNatively);
    qmlRegisterUncreatableType<dailyreward::TQmlDailyRewardHistoryEntry>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "QmlDailyRewardHistoryEntry", madeNatively);
    qmlRegisterUncreatableType<dailyreward::TQmlObjectToPick>(qmlModuleUri, qmlModuleVersionMajor,
                                                              qmlModuleVersionMinor, "QmlObjectToPick", madeNatively);
    // Lets the picked list travel through queued signals. Registering the same type and name again
    // is harmless.
    qRegisterMetaType<dailyreward::TDailyRewardItemWithCountList>("orvan::dailyreward::TDailyRewardItemWithCountList");
}

std::shared_ptr<TRewardWallDialogController>
createRewardWallDialogController(const TGameWindowControllerContext& context)
{
    // The caller shares ownership of the wall. The context only supplies the clock, the engine and
    // the parent item, and is not kept.
    return std::make_shared<TRewardWallDialogController>(context.pClockService, context.pQmlEngine,
                                                         context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
