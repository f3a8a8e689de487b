#include "tradeui/tradeui.h"

#include "qmlservices/qmlmodule.h"
#include "tradeui/playertradecontroller.h"

#include <QQmlEngine>

namespace orvan::trade {

void registerTradeQmlTypes()
{
    qmlRegisterUncreatableType<TPlayerTradeObject>(qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor,
                                                   qmlcomponents::qmlModuleVersionMinor, "PlayerTradeObject",
                                                   QStringLiteral("Made by the player trade widget"));
}

std::unique_ptr<TPlayerTradeController> createPlayerTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<TPlayerTradeController>(pGameWindowItem, pEngine);
}

} // namespace orvan::trade
