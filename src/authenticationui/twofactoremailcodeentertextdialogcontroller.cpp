/*
 * Runs the e-mail code prompt by keeping each text and flag in a member and copying them to the
 * page. The caption, description, button text, input limit and digits-only flag are copied when
 * the page is created, so they have to be set before the prompt is shown. The answer line and the
 * button visibility also reach an open page at once through setPageProperty. The player's input
 * leaves as textEntered, buttonClicked or abort, and the dialog sends no code itself.
 */
#include "authenticationui/twofactoremailcodeentertextdialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"

#include <exception>

namespace orvan::gamewindow {

TTwoFactorEMailCodeEnterTextDialogController::TTwoFactorEMailCodeEnterTextDialogController(QQmlEngine* pEngine,
                                                                                           QQuickItem* pParentItem,
                                                                                           QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TTwoFactorEMailCodeEnterTextDialogController::~TTwoFactorEMailCodeEnterTextDialogController() = default;

std::shared_ptr<TTwoFactorEMailCodeEnterTextDialogController>
TTwoFactorEMailCodeEnterTextDialogController::createLoginPrompt(QQmlEngine* pEngine, QQuickItem* pParentItem)
{
    // Only configures the controller; the page is made later by showPrompt or showWithText. The
    // texts are translated once, here, and kept as plain strings.
    auto pDialog = std::make_shared<TTwoFactorEMailCodeEnterTextDialogController>(pEngine, pParentItem);
    pDialog->setCaption(qtTrId("request_two_factor_email_code_caption"));
    pDialog->setDescription(qtTrId("request_two_factor_email_code_text"));
    pDialog->setButtonDescription(qtTrId("request_two_factor_email_code_request_new_code_button_text"));
    pDialog->setMaxInputLength(loginCodeMaxLength);
    return pDialog;
}

void TTwoFactorEMailCodeEnterTextDialogController::showWithText(const QString& text)
{
    // Has to be stored before createQmlObject, which copies it into a new page.
    m_EnteredText = text;
    createQmlObject();
    show();
}

void TTwoFactorEMailCodeEnterTextDialogController::createQmlObject()
{
    // An existing page is kept and gets none of the properties below. Without this check, showing
    // the prompt again would load the page a second time.
    if (dialogItem() != nullptr)
        return;
    createQmlObjectFromUrl(QUrl(qmlUrl));
    setPageProperty("caption", m_Caption);
    setPageProperty("description", m_Description);
    setPageProperty("buttonDescription", m_ButtonDescription);
    setPageProperty("maxInputLength", m_MaxInputLength);
    setPageProperty("enteredText", m_EnteredText);
    setPageProperty("intOnly", m_bIntOnly);
    setPageProperty("buttonVisible", m_bButtonVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::showPrompt(bool newCodeButtonVisible)
{
    // With no page yet, these two calls only store their values. createQmlObject then hands over
    // the button visibility, while the answer line's state is pushed only to a page that exists.
    setAdditionalInfoVisible(false);
    setButtonVisible(newCodeButtonVisible);
    showWithText(QString());
}

void TTwoFactorEMailCodeEnterTextDialogController::showNewCodeReply(ENewCodeReply reply)
{
    switch (reply) {
    case ENewCodeReply::Sent:
        setAdditionalInfo(qtTrId("request_two_factor_email_code_new_request_reply_success"));
        break;
    case ENewCodeReply::NotSent:
        setAdditionalInfo(qtTrId("request_two_factor_email_code_new_request_reply_fail"));
        break;
    case ENewCodeReply::TooManyRequests:
        setAdditionalInfo(qtTrId("request_two_factor_email_code_new_request_reply_too_many_requests"));
        // The other replies leave the button as it was. Once hidden here, it stays hidden until
        // showPrompt or setButtonVisible turns it on again.
        setButtonVisible(false);
        break;
    case ENewCodeReply::AlreadyRequestedRecently:
        setAdditionalInfo(qtTrId("request_two_factor_email_code_new_request_reply_already_requested_recently"));
        break;
    }
    // Comes after the text is set, so a line that was hidden does not appear with the previous
    // answer.
    setAdditionalInfoVisible(true);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfo(const QString& additionalInfo)
{
    m_AdditionalInfo = additionalInfo;
    setPageProperty("additionalInfo", additionalInfo);
}

void TTwoFactorEMailCodeEnterTextDialogController::setButtonVisible(bool buttonVisible)
{
    m_bButtonVisible = buttonVisible;
    setPageProperty("buttonVisible", buttonVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfoVisible(bool additionalInfoVisible)
{
    m_bAdditionalInfoVisible = additionalInfoVisible;
    setPageProperty("additionalInfoTextVisible", additionalInfoVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setPageProperty(const char* name, const QVariant& value)
{
    // Without a page the value is dropped here, which is why the setters store it in a member
    // first. The names must match the page's properties exactly: Qt reports no error for an
    // unknown name but adds a dynamic property to the item.
    if (QQuickItem* pPage = dialogItem())
        pPage->setProperty(name, value);
}

void TTwoFactorEMailCodeEnterTextDialogController::onCancelClicked()
{
    try {
        close();
        emit abort();
    } catch (const std::exception& exception) {
        qCCritical(lcTwoFactorEMailCodeDialog) << "Cancelling the login code entry failed:" << exception.what();
    }
}

void TTwoFactorEMailCodeEnterTextDialogController::onOkClicked(QString EnteredText)
{
    try {
        close();
        // An empty input counts as cancelling: "123456" is stored and sent with textEntered, while
        // "" clears the stored text and emits abort. The member is set before the signal, so
        // listeners can also read it through enteredText.
        if (!EnteredText.isEmpty()) {
            m_EnteredText = EnteredText;
            emit textEntered(EnteredText);
        } else {
            m_EnteredText.clear();
            emit abort();
        }
    } catch (const std::exception& exception) {
        qCCritical(lcTwoFactorEMailCodeDialog) << "Confirming the login code failed:" << exception.what();
    }
}

void TTwoFactorEMailCodeEnterTextDialogController::onButtonClicked()
{
    try {
        // No close here, so that showNewCodeReply can put the service's answer into the same page.
        emit buttonClicked();
    } catch (const std::exception& exception) {
        qCCritical(lcTwoFactorEMailCodeDialog) << "Asking for a new login code failed:" << exception.what();
    }
}

void TTwoFactorEMailCodeEnterTextDialogController::finish()
{
    destroyQmlObject();
}

void TTwoFactorEMailCodeEnterTextDialogController::onControllerFinished()
{
    finish();
}

} // namespace orvan::gamewindow
