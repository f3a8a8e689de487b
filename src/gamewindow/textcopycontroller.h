// Copy and cut for the client's text components: they catch Ctrl+C and
// Ctrl+X themselves and hand their item here; the copy goes out as a
// "copy text to clipboard" action (141), whose handler decides about the
// clipboard. Password fields never copy, read-only fields never cut.
#pragma once

#include "shared/names/qmlcontextnames.h"

#include <QObject>

#include <memory>

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TTextCopyController : public QObject
{
    Q_OBJECT

public:
    static constexpr const auto& rootContextName = orvan::shared::qmlTextCopyController;
    static constexpr int copyTextToClipboardActionType = 141;

    explicit TTextCopyController(QObject* pParent = nullptr);

    // The process-wide controller, set by the client object at start-up;
    // null before (callers then do nothing).
    static std::shared_ptr<TTextCopyController> instance();
    static void setInstance(std::shared_ptr<TTextCopyController> pInstance);

    // Both read the QML text item's "hasSelection", "echoMode", "readOnly",
    // "selectedText", "selectionStart" and "selectionEnd"; a null item or
    // one without these does nothing.
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject* pTextInput);
    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject* pTextInput);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

} // namespace orvan::gamewindow
