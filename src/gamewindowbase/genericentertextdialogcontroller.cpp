/*
 * Runs a modal prompt for one text and turns its two buttons into signals. An owner sets the
 * prompt up, then showWithText stores the starting text, creates the QML object and shows it.
 * Confirming ends in textEntered or abort, cancelling in abort.
 */
#include "gamewindowbase/genericentertextdialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"

#include <exception>

namespace orvan::gamewindow {

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QString caption, QString description,
                                                                     quint32 maxInputLength, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_Caption(std::move(caption))
    , m_Description(std::move(description))
    , m_MaxInputLength(maxInputLength)
    , m_ConfirmLabel(qtTrId("ok"))
{
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem, nullptr)
    , m_ConfirmLabel(qtTrId("ok"))
{
}

void TGenericEnterTextDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TGenericEnterTextDialogController::showWithText(const QString& text)
{
    // Stored before the QML object exists, because enteredText is a CONSTANT property: QML
    // bindings are not told of a later change.
    m_EnteredText = text;
    createQmlObject();
    show();
}

void TGenericEnterTextDialogController::finish()
{
    destroyQmlObject();
}

void TGenericEnterTextDialogController::setIntOnly(bool intOnly)
{
    // Without this test, writing the same value back would emit changed again.
    if (intOnly == m_bIntOnly)
        return;
    m_bIntOnly = intOnly;
    emit changed();
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    answer("cancelling the text entry", [&] {
        // Closed before the signal, so that a slot that shows the prompt again is not undone by
        // this close.
        close();
        emit abort();
    });
}

void TGenericEnterTextDialogController::onOkClicked(QString EnteredText)
{
    answer("confirming the text entry", [&] {
        close();
        // An empty text counts as cancelling unless the owner has accepted empty texts: "" then
        // gives abort, "abc" gives textEntered("abc").
        if (!EnteredText.isEmpty() || m_bAcceptEmptyText) {
            m_EnteredText = EnteredText;
            emit textEntered(EnteredText);
        } else {
            m_EnteredText.clear();
            emit abort();
        }
    });
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    finish();
}

} // namespace orvan::gamewindow
