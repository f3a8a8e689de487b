// The notice that tells a returning player, during login, that a returner
// reward awaits. The login flow shows it when the login reply flags the
// account and goes on when the dialog reports that it was closed.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::gamewindow {

class TReturnerRewardDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ReturnerRewardNotificationDialog.qml");

    // The client options are kept for the owner; no operation here uses them.
    TReturnerRewardDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                    QObject* pParent = nullptr);
    ~TReturnerRewardDialogController() override;

    void createQmlObject() override;

    // The login flow's decision: creates and shows the notice when the
    // account is flagged as a returner; false (nothing shown) otherwise.
    bool showWhenDue(bool returnerNotification);

    [[nodiscard]] QString dialogText() const;

public slots:
    // Closes (the page is gone, dialogClosed) and reports dialogClosed once
    // more, which the login flow's chain ignores.
    void onContinueClicked();

private:
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
};

} // namespace orvan::gamewindow
