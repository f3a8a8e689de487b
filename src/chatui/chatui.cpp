/*
 * Builds the chat controller and the white and black list dialog from the window's shared context.
 * Both functions return a shared_ptr and keep nothing themselves, so the caller decides how long
 * the controllers live.
 */
#include "chatui/chatui.h"

#include "chat/whiteblacklist.h"
#include "chatui/chatcontroller.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"

namespace orvan::gamewindow {

std::shared_ptr<TChatController> createChatController(const TGameWindowControllerContext& context,
                                                      qint32 maxInputHistoryLength,
                                                      std::shared_ptr<shared::TOrvanUrlTools> pUrlTools,
                                                      std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                                      const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    // The dialog placeholder comes first and the "chat" item second; both are item pointers, so
    // the order matters. The last two pointers are moved, and must not be used below this call.
    auto pChatController = std::make_shared<TChatController>(
        maxInputHistoryLength, context.pDialogPlaceholder, context.namedItem("chat"), context.pQmlEngine,
        context.pClientOptions, context.pMouseInputToGameActionMapper, context.pFileSystemHelper, context.pClockService,
        std::move(pUrlTools), std::move(pChatModeManager));
    // The list is optional. The connection works on raw pointers and keeps neither object alive;
    // Qt drops it when either one is destroyed.
    if (pWhiteBlacklist)
        QObject::connect(pWhiteBlacklist.get(), &chat::TWhiteBlacklist::messageFiltered, pChatController.get(),
                         &TChatController::onMessageFiltered);
    return pChatController;
}

std::shared_ptr<TWhiteBlacklistDialogController>
createWhiteBlacklistDialogController(const TGameWindowControllerContext& context,
                                     std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    // Here the engine precedes the dialog parent, the other way round than for the chat
    // controller.
    return std::make_shared<TWhiteBlacklistDialogController>(context.pQmlEngine, context.pDialogPlaceholder,
                                                             std::move(pWhiteBlacklist));
}

} // namespace orvan::gamewindow
