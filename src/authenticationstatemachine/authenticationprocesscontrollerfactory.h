// Builds the login flow with everything it drives: the character selection,
// the login web-service uploader and the state machine itself.
#pragma once

#include <QUrl>

#include <memory>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class TPremiumTimeStorage;
}

namespace orvan::news {
class TNewsStorage;
}

namespace orvan::assets {
class TAssetManager;
}

namespace orvan::authentication {

class TAuthenticationProcessController;

std::shared_ptr<TAuthenticationProcessController> createAuthenticationProcessController(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<orvan::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<orvan::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<orvan::assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClock,
    QQmlEngine* pEngine, QQuickItem* pDialogParentItem, QObject* pDialogParentObject, const QUrl& loginAddress);

} // namespace orvan::authentication
