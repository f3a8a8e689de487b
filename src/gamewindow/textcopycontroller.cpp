#include "gamewindow/textcopycontroller.h"

#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"

#include <QMetaObject>
#include <QVariant>

#include <exception>

namespace orvan::gamewindow {

namespace {

std::shared_ptr<TTextCopyController>& processInstance()
{
    static std::shared_ptr<TTextCopyController> pInstance;
    return pInstance;
}

// What both operations read first; a property the item lacks reads as an
// invalid variant and refuses the copy.
struct TSelectionState
{
    bool hasSelection = false;
    bool normalEcho = false;
    bool readOnly = true;
};

TSelectionState readSelectionState(const QObject& textInput)
{
    TSelectionState state;
    // The client's components declare "hasSelection"; a bare Qt text item
    // only has the selection's bounds.
    const QVariant hasSelection = textInput.property("hasSelection");
    state.hasSelection = hasSelection.isValid()
                             ? hasSelection.toBool()
                             : textInput.property("selectionStart") != textInput.property("selectionEnd");
    // 0 is normal text in TextInput.EchoMode; password, no-echo and
    // password-while-editing never give their text away. Multi-line items
    // have no echo mode and always show their text.
    const QVariant echoMode = textInput.property("echoMode");
    state.normalEcho = !echoMode.isValid() || echoMode.toInt() == 0;
    const QVariant readOnly = textInput.property("readOnly");
    state.readOnly = !readOnly.isValid() || readOnly.toBool();
    return state;
}

// The native text items take remove(int, int); a JavaScript "remove" of a
// QML wrapper takes variants. Whichever the item has is called.
bool removeRange(QObject* pTextInput, const QVariant& start, const QVariant& end)
{
    bool startIsNumber = false;
    bool endIsNumber = false;
    const int startPosition = start.toInt(&startIsNumber);
    const int endPosition = end.toInt(&endIsNumber);
    if (startIsNumber && endIsNumber && pTextInput->metaObject()->indexOfMethod("remove(int,int)") >= 0)
        return QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, startPosition), Q_ARG(int, endPosition));
    return QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(QVariant, start), Q_ARG(QVariant, end));
}

} // namespace

TTextCopyController::TTextCopyController(QObject* pParent)
    : QObject(pParent)
{
}

std::shared_ptr<TTextCopyController> TTextCopyController::instance()
{
    return processInstance();
}

void TTextCopyController::setInstance(std::shared_ptr<TTextCopyController> pInstance)
{
    processInstance() = std::move(pInstance);
}

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    try {
        if (pTextInput == nullptr)
            return;
        const TSelectionState state = readSelectionState(*pTextInput);
        if (!state.hasSelection || !state.normalEcho)
            return;
        const QString text = pTextInput->property("selectedText").toString();
        emit publishGameAction(std::make_shared<orvan::input::TGameActionCopyTextToClipboard>(text));
    } catch (const std::exception& e) {
        qCWarning(lcTextCopy) << "copying the selection of a text item failed:" << e.what();
    }
}

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    try {
        if (pTextInput == nullptr)
            return;
        const TSelectionState state = readSelectionState(*pTextInput);
        if (!state.hasSelection || !state.normalEcho || state.readOnly)
            return;
        const QString text = pTextInput->property("selectedText").toString();
        const QVariant selectionStart = pTextInput->property("selectionStart");
        const QVariant selectionEnd = pTextInput->property("selectionEnd");
        if (!removeRange(pTextInput, selectionStart, selectionEnd)) {
            // Without the removal a cut would be a copy the player did not ask for.
            qCWarning(lcTextCopy) << "the text item" << pTextInput->metaObject()->className()
                                  << "cannot remove its selection; nothing is cut";
            return;
        }
        QMetaObject::invokeMethod(pTextInput, "deselect");
        emit publishGameAction(std::make_shared<orvan::input::TGameActionCopyTextToClipboard>(text));
    } catch (const std::exception& e) {
        qCWarning(lcTextCopy) << "cutting the selection of a text item failed:" << e.what();
    }
}

} // namespace orvan::gamewindow
