// The trades' UI area for the top: its QML types, the widget the sidebar
// widgets manager makes for every player trade, and the store's input and
// details dialogs.
#pragma once

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::input {
class TEventFilterManager;
}

namespace orvan::gamewindow {
class TSidebarWidgetControllerBase;
class TCharacterTradeDialogController;
struct TGameWindowControllerContext;
class TCharacterWorldTransferDialogController;
class TMainCharacterChangeDialogController;
class TMarketCoinTransactionDetailsDialogController;
} // namespace orvan::gamewindow

namespace orvan::trade {

class TPlayerTradeController;

void registerTradeQmlTypes();

std::unique_ptr<TPlayerTradeController> createPlayerTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
// The NPC trade widget, made by the sidebar widgets manager on the NPC trade
// handler's request.
std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>
createNPCTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine,
                         std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager);

// The client's one character auction dialog: opened by game action 281,
// handed every session.
std::shared_ptr<gamewindow::TCharacterTradeDialogController>
createCharacterTradeDialogController(const gamewindow::TGameWindowControllerContext& context);

// The store's input and details dialogs, made by whoever keeps the store
// dialog; it connects their confirmation signals and calls their showDialog
// slots (and the details dialog's setTransactionDetails).
std::unique_ptr<gamewindow::TCharacterWorldTransferDialogController>
createCharacterWorldTransferDialogController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem);
std::unique_ptr<gamewindow::TMainCharacterChangeDialogController>
createMainCharacterChangeDialogController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem);
std::unique_ptr<gamewindow::TMarketCoinTransactionDetailsDialogController>
createMarketCoinTransactionDetailsDialogController(QQmlEngine* pEngine, QQuickItem* pDialogParentItem);

} // namespace orvan::trade
