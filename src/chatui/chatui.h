// The entry point of this area for the top: the creation of its controllers
// for the client's game window.
#pragma once

#include <QtGlobal>

#include <memory>

namespace orvan::chat {
class TChatModeManager;
class TWhiteBlacklist;
} // namespace orvan::chat

namespace orvan::shared {
class TOrvanUrlTools;
}

namespace orvan::gamewindow {

class TChatController;
class TWhiteBlacklistDialogController;
struct TGameWindowControllerContext;

// The chat in the window's "chat" item, told of the messages the white and
// black list filters out (when there is such a list).
std::shared_ptr<TChatController> createChatController(const TGameWindowControllerContext& context,
                                                      qint32 maxInputHistoryLength,
                                                      std::shared_ptr<shared::TOrvanUrlTools> pUrlTools,
                                                      std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                                      const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist);

std::shared_ptr<TWhiteBlacklistDialogController>
createWhiteBlacklistDialogController(const TGameWindowControllerContext& context,
                                     std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);

// This area's controllers in the client's game window, made by the two
// functions above at their places among the other areas' controllers, kept
// together and released together (in the reverse order of the members).
struct TChatUiControllers
{
    std::shared_ptr<TChatController> pChat;
    std::shared_ptr<TWhiteBlacklistDialogController> pWhiteBlacklistDialog;
};

} // namespace orvan::gamewindow
