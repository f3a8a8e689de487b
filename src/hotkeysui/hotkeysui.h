// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <memory>

class QQuickItem;

namespace orvan::chat {
class TChatModeManager;
}

namespace orvan::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace orvan::game

namespace orvan::gamewindow {

struct TGameWindowControllerContext;

// Registers the action button's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerHotkeysQmlTypes();

class TActionBarManager;
class TCooldownBarController;

struct TActionBarControllers
{
    std::shared_ptr<TActionBarManager> pBottom;
    std::shared_ptr<TActionBarManager> pLeft;
    std::shared_ptr<TActionBarManager> pRight;
    std::shared_ptr<TCooldownBarController> pCooldownBar;
};

// The action bars of the three places (bottom, left, right), then the
// cooldown bar in its item.
TActionBarControllers createActionBarControllers(const TGameWindowControllerContext& context,
                                                 std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                                 game::TSpellInfoStorage* pSpellInfoStorage,
                                                 game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                                                 QQuickItem* pCooldownBarItem);

} // namespace orvan::gamewindow
