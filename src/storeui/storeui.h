// The store's UI area: the balance helper that every dialog shows balances
// through, its coin-balance object for QML, and (with the store dialog) the
// store's controllers.
#pragma once

#include <memory>

class QQmlEngine;

namespace orvan::gamewindow {

class TStoreAndResourceBalanceHelperController;

// Called by the one registration function of the QML module.
void registerStoreQmlTypes();

// The client's one helper, published to QML as the context property
// "storeAndResourceBalanceHelper" when an engine is given.
std::shared_ptr<TStoreAndResourceBalanceHelperController>
createStoreAndResourceBalanceHelperController(QQmlEngine* pEngine);

} // namespace orvan::gamewindow
