// The prompt for the login code that the login service sends by e-mail. It
// takes the code like the generic text prompt and also lets the player ask
// for a new code, showing the service's answer inside the dialog. Its page
// receives its texts as properties when it is created; the answer line and
// the button visibility are pushed to a page that is already open.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace orvan::gamewindow {

class TTwoFactorEMailCodeEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/TwoFactorEMailTextEnterDialog.qml");
    static constexpr quint32 loginCodeMaxLength = 6;

    // The service's answers to a request for a new code.
    enum class ENewCodeReply {
        Sent,
        NotSent,
        TooManyRequests,
        AlreadyRequestedRecently,
    };

    TTwoFactorEMailCodeEnterTextDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                 QObject* pParent = nullptr);
    ~TTwoFactorEMailCodeEnterTextDialogController() override;

    // The login flow's prompt: translated texts, at most six characters,
    // the new-code button hidden.
    static std::shared_ptr<TTwoFactorEMailCodeEnterTextDialogController> createLoginPrompt(QQmlEngine* pEngine,
                                                                                           QQuickItem* pParentItem);

    // Sets the entered text, creates the page when there is none and shows.
    virtual void showWithText(const QString& text);
    // Takes the page away without any signal.
    virtual void finish();
    void createQmlObject() override;

    // Shows the prompt afresh for a reply that asked for a code: the answer
    // line hidden, the new-code button as the service allows it.
    void showPrompt(bool newCodeButtonVisible);
    // Puts the translated answer into the answer line and shows it; after
    // too many requests the new-code button goes.
    void showNewCodeReply(ENewCodeReply reply);

    [[nodiscard]] QString caption() const { return m_Caption; }
    void setCaption(const QString& caption) { m_Caption = caption; }
    [[nodiscard]] QString description() const { return m_Description; }
    void setDescription(const QString& description) { m_Description = description; }
    void setButtonDescription(const QString& buttonDescription) { m_ButtonDescription = buttonDescription; }
    [[nodiscard]] QString additionalInfo() const { return m_AdditionalInfo; }
    void setAdditionalInfo(const QString& additionalInfo);
    [[nodiscard]] bool buttonVisible() const { return m_bButtonVisible; }
    void setButtonVisible(bool buttonVisible);
    [[nodiscard]] quint32 maxInputLength() const { return m_MaxInputLength; }
    void setMaxInputLength(quint32 maxInputLength) { m_MaxInputLength = maxInputLength; }
    [[nodiscard]] QString enteredText() const { return m_EnteredText; }
    [[nodiscard]] bool intOnly() const { return m_bIntOnly; }
    void setIntOnly(bool intOnly) { m_bIntOnly = intOnly; }
    [[nodiscard]] bool additionalInfoVisible() const { return m_bAdditionalInfoVisible; }
    void setAdditionalInfoVisible(bool additionalInfoVisible);

signals:
    void textEntered(QString EnteredText);
    void buttonClicked();

public slots:
    void onCancelClicked();
    void onOkClicked(QString EnteredText);
    // Asks for a new code; the dialog stays open.
    void onButtonClicked();
    // finish, for the page.
    void onControllerFinished();

private:
    void setPageProperty(const char* name, const QVariant& value);

    QString m_Caption;
    QString m_Description;
    QString m_ButtonDescription;
    QString m_AdditionalInfo;
    bool m_bButtonVisible = false;
    quint32 m_MaxInputLength = loginCodeMaxLength;
    QString m_EnteredText;
    bool m_bIntOnly = false;
    bool m_bAdditionalInfoVisible = false;
};

} // namespace orvan::gamewindow
