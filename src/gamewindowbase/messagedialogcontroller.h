// The generic message box: a caption, a message in one of four text
// formats, an optional check box and a row of buttons, each reporting an
// identifier and pressed by its own keys.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

namespace orvan::gamewindow {

// One button of a message dialog: what a click reports, its (translated)
// label and the keys that press it. Handed around by value.
class TMessageDialogButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(EMessageDialogButtonIdentifier identifier READ identifier CONSTANT)

public:
    // Fixed width: a reported identifier may be any integer.
    enum EMessageDialogButtonIdentifier : int {
        OK = 0,
        CANCEL = 1,
        YES = 2,
        NO = 3,
        USER_DEFINED = 4
    };
    Q_ENUM(EMessageDialogButtonIdentifier)

    // Key flags: 1 adds Return and Enter, 2 adds Esc; 0 gives no keys.
    static constexpr int returnAndEnterKeys = 1;
    static constexpr int escapeKey = 2;

    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label, int keyFlags);
    // A button pressed by one given key sequence.
    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label, const QKeySequence& triggerKey);
    // Same QObject parent as the source, same identifier, label and keys.
    TMessageDialogButton(const TMessageDialogButton& other);
    TMessageDialogButton& operator=(const TMessageDialogButton& other);
    ~TMessageDialogButton() override;

    [[nodiscard]] EMessageDialogButtonIdentifier identifier() const { return m_Identifier; }
    [[nodiscard]] QString label() const { return m_Label; }
    [[nodiscard]] const std::vector<QKeySequence>& triggerKeys() const { return m_TriggerKeys; }

    // The ready-made button lists.
    static std::vector<TMessageDialogButton> okButtons();
    static std::vector<TMessageDialogButton> cancelButtons();
    static std::vector<TMessageDialogButton> okButtonsReportingCancel();
    static std::vector<TMessageDialogButton> okCancelButtons();
    static std::vector<TMessageDialogButton> yesNoButtons();

private:
    static void registerMetaType();

    EMessageDialogButtonIdentifier m_Identifier;
    QString m_Label;
    std::vector<QKeySequence> m_TriggerKeys;
};

class TMessageDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EMessageDialogTextFormat messageDialogTextFormat READ messageDialogTextFormat WRITE
                   writeMessageDialogTextFormat NOTIFY messageDialogTextFormatChanged)

public:
    enum EMessageDialogTextFormat {
        PLAIN_TEXT = 0,
        STYLED_TEXT = 1,
        RICH_TEXT = 2,
        MARKDOWN_TEXT = 3
    };
    Q_ENUM(EMessageDialogTextFormat)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qmlcomponents/OrvanMessageDialog.qml");

    TMessageDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMessageDialogController() override;

    // Creates the dialog if needed, sets caption, message and buttons, and
    // shows it on top.
    void showMessage(const QString& caption, const QString& message, const std::vector<TMessageDialogButton>& buttons);
    void setButtons(const std::vector<TMessageDialogButton>& buttons);
    [[nodiscard]] bool isCheckBoxChecked() const;
    void createQmlObject() override;

    void setCloseOnClick(bool closeOnClick) { m_bCloseOnClick = closeOnClick; }
    [[nodiscard]] bool textCentered() const { return m_bTextCentered; }
    void setTextCentered(bool textCentered) { m_bTextCentered = textCentered; }
    [[nodiscard]] EMessageDialogTextFormat messageDialogTextFormat() const { return m_TextFormat; }
    // Stores and emits without comparing.
    void setMessageDialogTextFormat(EMessageDialogTextFormat textFormat);
    // What owners use to tell their own dialogs apart; never read here.
    [[nodiscard]] qint32 purpose() const { return m_Purpose; }
    void setPurpose(qint32 purpose) { m_Purpose = purpose; }

    [[nodiscard]] const std::vector<TMessageDialogButton*>& buttons() const { return m_Buttons; }

    Q_INVOKABLE void onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);
    // A link in the message: opened in the system browser when it is a web
    // address; messages carry server text, so nothing else is opened.
    Q_INVOKABLE void onDialogLinkActivated(const QString& Link);

signals:
    void buttonClicked(orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier Identifier,
                       bool CheckBoxIsChecked);
    void acceptClicked(bool CheckBoxIsChecked);
    void discardClicked(bool CheckBoxIsChecked);
    void messageDialogTextFormatChanged();

private:
    // Compares first; emits only on a change.
    void writeMessageDialogTextFormat(EMessageDialogTextFormat textFormat);
    void triggerButtonsForKey(const QKeySequence& key);
    void deleteButtons();

    std::vector<TMessageDialogButton*> m_Buttons;
    bool m_bCloseOnClick = false;
    bool m_bTextCentered = false;
    EMessageDialogTextFormat m_TextFormat = PLAIN_TEXT;
    qint32 m_Purpose = -1;
    // Counts the replacements of the buttons, so that a key walk stops once
    // a slot it fired has replaced them.
    quint64 m_ButtonsGeneration = 0;
};

} // namespace orvan::gamewindow
