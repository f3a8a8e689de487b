// The dialog that records a key combination for a hotkey action: it shows
// the action, the chat mode and the last combination pressed, warns when the
// combination is a fixed movement key or already taken, and hands the
// result to its owner.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <memory>
#include <set>

namespace orvan::input {
class TEventFilterManager;
}

namespace orvan::gamewindow {

class TRecordKeyboardShortcutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ keySequenceText NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ keySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ keySequenceHardcoded NOTIFY keySequenceChanged)
    Q_PROPERTY(QString actionDescription READ actionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ chatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ onlySingleKey CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml");

    TRecordKeyboardShortcutDialogController(std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager,
                                            QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TRecordKeyboardShortcutDialogController() override;

    void createQmlObject() override;

    [[nodiscard]] QKeySequence currentKeySequence() const { return m_KeySequence; }
    // Native text, every "Backtab" shown as "Tab".
    [[nodiscard]] QString keySequenceText() const;
    [[nodiscard]] bool keySequenceOccupied() const;
    [[nodiscard]] bool keySequenceHardcoded() const;
    [[nodiscard]] QString actionDescription() const { return m_ActionDescription; }
    [[nodiscard]] bool chatModeOn() const { return m_bChatModeOn; }
    [[nodiscard]] bool onlySingleKey() const { return m_bOnlySingleKey; }

    // Stops recording and closes, for owners that close the dialog.
    Q_INVOKABLE void requestClose();
    // However it closes (its buttons, its owner), the recording stops.
    void close() override;

signals:
    void keySequenceChanged(QKeySequence NewKeySequence);
    // OK hands the shown combination over, Clear an empty one.
    void keySequenceSelected(QKeySequence NewKeySequence);

public slots:
    void showDialog(bool ChatModeOn, bool OnlySingleKey, QKeySequence CurrentKeySequence, QString ActionDescription,
                    std::set<QKeySequence> OccupiedKeys);
    void onKeySequenceEntered(QKeySequence NewKeySequence);
    void onOkButtonClicked();
    void onClearButtonClicked();
    void onCancelButtonClicked();

private:
    void stopRecording();

    QList<QKeySequence> m_FixedKeys;
    QList<QKeySequence> m_ModifierOnlyKeys;
    bool m_bChatModeOn = false;
    bool m_bOnlySingleKey = false;
    QKeySequence m_KeySequence;
    QString m_ActionDescription;
    std::set<QKeySequence> m_OccupiedKeys;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace orvan::gamewindow
