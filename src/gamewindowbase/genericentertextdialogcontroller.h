// A reusable modal prompt for one line of text or one number: caption,
// description, a text field, confirm and cancel. Owners set it up, connect
// textEntered and show it.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

namespace orvan::gamewindow {

class TGenericEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(quint32 maxInputLength READ maxInputLength CONSTANT)
    Q_PROPERTY(QString enteredText READ enteredText CONSTANT)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(int dialogWidth READ dialogWidth CONSTANT)
    Q_PROPERTY(bool intOnly READ intOnly WRITE setIntOnly NOTIFY changed)
    Q_PROPERTY(QString confirmLable READ confirmLabel CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml");

    TGenericEnterTextDialogController(QString caption, QString description, quint32 maxInputLength, QQmlEngine* pEngine,
                                      QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Leaves caption and description empty; the owner sets the maximum
    // input length before showing.
    TGenericEnterTextDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);

    void createQmlObject() override;
    // Sets the entered text, creates and shows the dialog.
    virtual void showWithText(const QString& text);
    // Takes the dialog away without any signal.
    virtual void finish();

    [[nodiscard]] bool intOnly() const { return m_bIntOnly; }
    void setIntOnly(bool intOnly);

    [[nodiscard]] QString caption() const { return m_Caption; }
    void setCaption(const QString& caption) { m_Caption = caption; }
    [[nodiscard]] QString description() const { return m_Description; }
    void setDescription(const QString& description) { m_Description = description; }
    [[nodiscard]] quint32 maxInputLength() const { return m_MaxInputLength; }
    void setMaxInputLength(quint32 maxInputLength) { m_MaxInputLength = maxInputLength; }
    [[nodiscard]] QString enteredText() const { return m_EnteredText; }
    [[nodiscard]] bool readOnly() const { return m_bReadOnly; }
    [[nodiscard]] int dialogWidth() const { return m_DialogWidth; }
    [[nodiscard]] QString confirmLabel() const { return m_ConfirmLabel; }
    void setAcceptEmptyText(bool acceptEmptyText) { m_bAcceptEmptyText = acceptEmptyText; }

signals:
    void changed();
    void textEntered(QString EnteredText);

public slots:
    void onCancelClicked();
    void onOkClicked(QString EnteredText);
    void onControllerFinished();

private:
    QString m_Caption;
    QString m_Description;
    quint32 m_MaxInputLength = 0;
    QString m_EnteredText;
    bool m_bReadOnly = false;
    int m_DialogWidth = -1;
    bool m_bIntOnly = false;
    QString m_ConfirmLabel;
    bool m_bAcceptEmptyText = false;
};

} // namespace orvan::gamewindow
