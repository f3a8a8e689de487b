// Asks before a text with a link reaches the clipboard: the clipboard
// handler requests the confirmation, and yes publishes the trusted copy of
// the latest requested text.
#pragma once

#include "gamewindowbase/messagedialogcontroller.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TLinkCopyWarningDialogController : public QObject
{
    Q_OBJECT

public:
    TLinkCopyWarningDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TLinkCopyWarningDialogController() override;

    [[nodiscard]] TMessageDialogController& messageDialog() { return m_MessageDialog; }
    [[nodiscard]] QString pendingText() const { return m_PendingText; }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onButtonClicked(orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    TMessageDialogController m_MessageDialog;
    QString m_PendingText;
};

} // namespace orvan::gamewindow
