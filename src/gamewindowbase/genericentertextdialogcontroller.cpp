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
    if (intOnly == m_bIntOnly)
        return;
    m_bIntOnly = intOnly;
    emit changed();
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    try {
        close();
        emit abort();
    } catch (const std::exception& exception) {
        qCCritical(lcGenericEnterTextDialog) << "Cancelling the text entry failed:" << exception.what();
    }
}

void TGenericEnterTextDialogController::onOkClicked(QString EnteredText)
{
    try {
        const bool counts = answerCounts();
        close();
        if (!counts) {
            qCInfo(lcGenericEnterTextDialog)
                << "A text entered for a dialog whose session or owner is gone is dropped.";
            return;
        }
        if (!EnteredText.isEmpty() || m_bAcceptEmptyText) {
            m_EnteredText = EnteredText;
            emit textEntered(EnteredText);
        } else {
            m_EnteredText.clear();
            emit abort();
        }
    } catch (const std::exception& exception) {
        qCCritical(lcGenericEnterTextDialog) << "Confirming the text entry failed:" << exception.what();
    }
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    finish();
}

} // namespace orvan::gamewindow
