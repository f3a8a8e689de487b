/*
 * Registers the action button type with QML and builds the controllers of the action bars and the
 * cooldown bar. The three action bar managers share the same services and differ only in their
 * item and position.
 */
#include "hotkeysui/hotkeysui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace orvan::gamewindow {

void registerHotkeysQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // Uncreatable: QML can read the enums through the name ActionButton, but an attempt to create
    // one there fails with this message.
    qmlRegisterUncreatableType<TActionButtonController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "ActionButton",
                                                        QStringLiteral("Only exported for enum values"));
}

TActionBarControllers createActionBarControllers(const TGameWindowControllerContext& context,
                                                 std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                                 game::TSpellInfoStorage* pSpellInfoStorage,
                                                 game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                                                 QQuickItem* pCooldownBarItem)
{
    // Captures by reference, so it must not be kept beyond this call.
    const auto createActionBarManager = [&](const char* itemName, quint32 position) {
        return std::make_shared<TActionBarManager>(
            context.namedItem(itemName), context.pQmlEngine, context.pDialogPlaceholder, context.pClientOptions,
            pChatModeManager, context.pEventFilterManager, pSpellInfoStorage, pPassiveAbilityInfoStorage, position);
    };
    TActionBarControllers controllers;
    controllers.pBottom = createActionBarManager("bottomActionBars", TActionBarManager::Bottom);
    controllers.pLeft = createActionBarManager("leftActionBars", TActionBarManager::Left);
    controllers.pRight = createActionBarManager("rightActionBars", TActionBarManager::Right);
    // The controller holds the spell storage as a plain pointer, so the storage has to outlive it;
    // the item it tracks through a QPointer, so the item may go first.
    controllers.pCooldownBar = std::make_shared<TCooldownBarController>(pSpellInfoStorage, pCooldownBarItem);
    return controllers;
}

} // namespace orvan::gamewindow
