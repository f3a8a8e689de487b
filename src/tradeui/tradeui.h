// The player trade's UI area for the top: its QML types and the widget the
// sidebar widgets manager makes for every trade.
#pragma once

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::trade {

class TPlayerTradeController;

void registerTradeQmlTypes();

std::unique_ptr<TPlayerTradeController> createPlayerTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

} // namespace orvan::trade
