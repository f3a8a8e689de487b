/*
 * Connects the market dialog to the client: one function makes the offer row type known to QML,
 * the other builds the controller from the window context.
 */
#include "marketui/marketui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "marketui/marketcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::market {

void registerMarketQmlTypes()
{
    // Uncreatable lets QML name the type and read its properties, while an attempt to create one
    // there fails with this text.
    qmlRegisterUncreatableType<TDisplayMarketOffer>(qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor,
                                                    qmlcomponents::qmlModuleVersionMinor, "DisplayMarketOffer",
                                                    QStringLiteral("Made by the market controller"));
}

std::shared_ptr<TMarketController> createMarketController(const gamewindow::TGameWindowControllerContext& context)
{
    return std::make_shared<TMarketController>(context.pQmlEngine, context.pDialogPlaceholder, context.pClientOptions);
}

} // namespace orvan::market
