/*
 * Routes copy actions to the clipboard along two paths chosen by action number. Untrusted text is
 * searched for links first, and a hit publishes a confirmation request instead of copying; trusted
 * text goes straight to the clipboard helper. The three collaborators are shared and may be null,
 * in which case the step that needs them is skipped. Standard exceptions end in the log and do not
 * reach the sender of the action.
 */
#include "input/clipboardgameactionhandler.h"

#include "config/clientoptions.h"
#include "input/chatgameactions.h"
#include "input/gameactiontype.h"
#include "input/inputlogging.h"
#include "shared/clipboard/orvanclipboardhelper.h"
#include "shared/clipboard/orvanurltools.h"

#include <exception>

namespace orvan::input {

TClipboardGameActionHandler::TClipboardGameActionHandler(
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> pClipboardHelper,
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<orvan::shared::TOrvanUrlTools> pUrlTools, QObject* pParent)
    : QObject(pParent)
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TClipboardGameActionHandler::~TClipboardGameActionHandler() = default;

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        const qint32 type = pGameAction->type();
        const bool untrusted = type == toNumber(EGameActionType::CopyChatEntryToClipboard) ||
                               type == toNumber(EGameActionType::CopyTextToClipboard);
        const bool trusted = type == toNumber(EGameActionType::CopyCreatureNameToClipboard) ||
                             type == toNumber(EGameActionType::CopyTrustedTextToClipboard);
        // Other actions arrive here too, so they are dropped by number before the cast.
        if (!untrusted && !trusted)
            return;
        auto pCopy = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction);
        // A matching number on an object of another class is ignored without a log entry.
        if (!pCopy)
            return;
        // Moving pCopy gives up only its own reference; pGameAction stays valid for the log line
        // below.
        if (untrusted)
            handleCopyTextToClipboardGameAction(std::move(pCopy));
        else
            handleCopyTrustedTextToClipboardGameAction(std::move(pCopy));
    } catch (const std::exception& exception) {
        qCCritical(lcInputRouter) << "Clipboard: failed to handle game action" << pGameAction->type() << "-"
                                  << exception.what();
    }
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<orvan::input::TGameActionCopyTextToClipboard> pGameAction)
{
    const QString text = pGameAction->getText();
    // Without options this is false, and the text is copied without a question.
    const bool warn = m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::linkCopyWarningEnabled);
    if (warn && m_pUrlTools && m_pUrlTools->containsUrl(text)) {
        emit publishGameAction(std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(text));
        // Leaves the clipboard unchanged while the question is open.
        return;
    }
    if (m_pClipboardHelper)
        m_pClipboardHelper->setText(text);
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<orvan::input::TGameActionCopyTextToClipboard> pGameAction)
{
    if (m_pClipboardHelper)
        m_pClipboardHelper->setTrustedText(pGameAction->getText());
}

} // namespace orvan::input
