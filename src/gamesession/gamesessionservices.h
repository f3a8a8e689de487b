// What the client hands every session kind: its long-lived services.
#pragma once

#include "game/gamesession.h"

#include <memory>

namespace orvan::shared {
class TOrvanClipboardHelper;
class TOrvanFileSystemHelper;
class TOrvanUrlTools;
} // namespace orvan::shared

namespace orvan::config {
class TClientOptions;
}

namespace orvan::cyclopedia {
class TItemPriceStorage;
}

namespace orvan::sound {
class TSoundController;
}

namespace orvan::input {
class TKeyboardShortcutHandler;
}

namespace orvan::game {

class TPassiveAbilityInfoStorage;

// The client's long-lived services a session takes. The shared ones are
// copied; the two plain pointers belong to the client and are never freed by
// a session. The sound controller and the item price storage may be empty.
struct TGameSessionServices
{
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> pClipboardHelper;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> pUrlTools;
    std::shared_ptr<::shared::IClockService> pClock;
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage;
    std::shared_ptr<sound::TSoundController> pSoundController;
    std::shared_ptr<input::TKeyboardShortcutHandler> pKeyboardShortcutHandler;
    TSpellInfoStorage* pSpellInfoStorage = nullptr;
    TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage = nullptr;
};

} // namespace orvan::game
