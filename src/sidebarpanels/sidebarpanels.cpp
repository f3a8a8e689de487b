/*
 * Makes two controllers' enums known to QML and assembles the fixed sidebar panels for one game
 * window. Creation runs in one direction: a controller is built, receives its QML item and then
 * moves into the manager, which owns it from there on. The premium time storage comes last,
 * because the manager forwards it to panels it must already hold.
 */
#include "sidebarpanels/sidebarpanels.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "qmlservices/qmlmodule.h"
#include "sidebarpanels/buttonbarcontroller.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "sidebarpanels/statusbarcontroller.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerSidebarPanelsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // QML can read the enum values through these names but cannot instantiate the types; an
    // attempt reports the given text as its error.
    qmlRegisterUncreatableType<TStatusBarController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "StatusBarController",
                                                     QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<TButtonBarController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "ButtonBar", QStringLiteral("Only exported for enum values"));
}

std::shared_ptr<TSidebarPanelsManager>
createSidebarPanelsManager(const TGameWindowControllerContext& context,
                           std::shared_ptr<TSidebarManager> pSidebarManager,
                           std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                           std::shared_ptr<TDialogControllerBase> pSocialDialog)
{
    QQmlEngine* pEngine = context.pQmlEngine;
    TSidebarPanelsManager::TOtherPanels otherPanels;
    otherPanels.pInventory = std::make_unique<TPlayerInventoryAndStatusController>(
        context.pClientOptions, context.pMouseInputToGameActionMapper);
    // The item is set before the manager exists, since the manager's constructor already adds the
    // panels to the sidebar.
    otherPanels.pInventory->setPanelQuickItem(qmlcomponents::createQuickItemFromUrl(
        QUrl(TPlayerInventoryAndStatusController::panelUrl), pEngine, nullptr, nullptr));
    // The social dialog may be null, which is the declared default.
    auto pButtonBar = std::make_unique<TButtonBarController>(pEngine, context.pDialogPlaceholder, nullptr,
                                                             context.pClientOptions, std::move(pSocialDialog));
    pButtonBar->setPanelQuickItem(
        qmlcomponents::createQuickItemFromUrl(QUrl(TButtonBarController::panelUrl), pEngine, nullptr, nullptr));
    otherPanels.pButtonBar = std::move(pButtonBar);
    otherPanels.pPremium = std::make_unique<TPremiumPanelController>(context.pClientOptions);
    otherPanels.pPremium->setPanelQuickItem(
        qmlcomponents::createQuickItemFromUrl(QUrl(TPremiumPanelController::panelUrl), pEngine, nullptr, nullptr));
    // otherPanels.pMinimap is still null here, which makes the manager build its own minimap
    // panel; the mouse mapper is passed again for that panel.
    auto pManager =
        std::make_shared<TSidebarPanelsManager>(std::move(pSidebarManager), context.pClientOptions, pEngine,
                                                context.pMouseInputToGameActionMapper, std::move(otherPanels));
    pManager->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    return pManager;
}

} // namespace orvan::gamewindow
