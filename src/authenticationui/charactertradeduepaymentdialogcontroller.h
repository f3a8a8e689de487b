// The reminder of due character-trade payments shown after a login, unless
// the player asked within the last day not to be reminded.
#pragma once

#include "authentication/loginwebservicerecords.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::gamewindow {

class TDuePaymentModel;

class TCharacterTradeDuePaymentDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* duePayments READ duePayments CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CharacterTradeDuePaymentDialog.qml");
    // How long "do not remind again" silences the reminder.
    static constexpr quint32 remindAgainDelaySeconds = 86400;

    // Without a clock it reads the system's.
    TCharacterTradeDuePaymentDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                              std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                              std::shared_ptr<::shared::IClockService> pClock = {},
                                              QObject* pParent = nullptr);
    ~TCharacterTradeDuePaymentDialogController() override;

    void createQmlObject() override;

    // The login flow's decision: with payments, the model takes them in
    // their order, and the reminder is shown when the current time is past
    // the option "charTradePaymentRemindAgain". False when nothing is shown.
    bool showWhenDue(const std::vector<orvan::trade::TDuePaymentInformation>& payments);

    [[nodiscard]] QObject* duePayments() const;
    [[nodiscard]] TDuePaymentModel* model() const { return m_pModel.get(); }

public slots:
    // Silences the reminder for a day when asked to, otherwise reminds at
    // every login; then closes.
    void onClosePressed(bool DoNotShowAgain); // NOLINT(readability-identifier-naming): meta-object name

private:
    quint32 nowInSeconds() const;

    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<TDuePaymentModel> m_pModel;
};

} // namespace orvan::gamewindow
