/*
 * Registers two trade types with QML and builds the area's widget and dialog controllers. The
 * create functions keep no state: each call makes a new controller and passes its ownership to the
 * caller. The matching header only forward-declares the controller classes, so the includes they
 * need stay in this unit.
 */
#include "tradeui/tradeui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"
#include "tradeui/charactertradedialogcontroller.h"
#include "tradeui/npctradecontroller.h"
#include "tradeui/playertradecontroller.h"
#include "tradeui/storeinputdialogs.h"

#include <QQmlEngine>

namespace orvan::trade {

void registerTradeQmlTypes()
{
    // Uncreatable means QML can use the type's name and its enums, but an attempt to instantiate
    // it fails with the given text. Registration has to run before a page that uses the names is
    // loaded.
    qmlRegisterUncreatableType<TPlayerTradeObject>(qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor,
                                                   qmlcomponents::qmlModuleVersionMinor, "PlayerTradeObject",
                                                   QStringLiteral("Made by the player trade widget"));
    qmlRegisterUncreatableType<gamewindow::TNPCTradeController>(
        qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor, qmlcomponents::qmlModuleVersionMinor,
        "NPCTradeController", QStringLiteral("Made by the sidebar widgets manager"));
}

std::unique_ptr<TPlayerTradeController> createPlayerTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    // The two widget controllers take the window item first, while the dialog controllers below
    // take the engine first.
    return std::make_unique<TPlayerTradeController>(pGameWindowItem, pEngine);
}

std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>
createNPCTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine,
                         std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager)
{
    // Returned as a pointer to the base class, so the caller destroys the widget through that
    // base. The move passes the filter manager on without another reference count change.
    return std::make_unique<gamewindow::TNPCTradeController>(pGameWindowItem, pEngine, std::move(pEventFilterManager));
}

std::shared_ptr<gamewindow::TCharacterTradeDialogController>
createCharacterTradeDialogController(const gamewindow::TGameWindowControllerContext& context)
{
    // Shared rather than unique, so several holders can keep the same dialog alive.
    return std::make_shared<gamewindow::TCharacterTradeDialogController>(context.pQmlEngine,
                                                                         context.pDialogPlaceholder);
}

std::unique_ptr<gamewindow::TCharacterWorldTransferDialogController>
createCharacterWorldTransferDialogController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem)
{
    return std::make_unique<gamewindow::TCharacterWorldTransferDialogController>(pEngine, pDialogParentItem);
}

std::unique_ptr<gamewindow::TMainCharacterChangeDialogController>
createMainCharacterChangeDialogController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem)
{
    return std::make_unique<gamewindow::TMainCharacterChangeDialogController>(pEngine, pDialogParentItem);
}

std::unique_ptr<gamewindow::TMarketCoinTransactionDetailsDialogController>
createMarketCoinTransactionDetailsDialogController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem)
{
    return std::make_unique<gamewindow::TMarketCoinTransactionDetailsDialogController>(pEngine, pDialogParentItem);
}

} // namespace orvan::trade
