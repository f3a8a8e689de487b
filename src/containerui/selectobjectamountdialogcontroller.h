// How many objects a move, a stow into the stash or a retrieval takes: a
// slider from 1 to the stack's count over the stack's picture; OK writes the
// amount into the waiting action and publishes it.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orvan::container {
class TQMLItemSlotData;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TSelectObjectAmountDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(uint maxAmount READ maxAmount CONSTANT)
    Q_PROPERTY(QObject* slotData READ slotData CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/SelectObjectAmountDialog.qml");

    TSelectObjectAmountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TSelectObjectAmountDialogController() override;

    void close() override;
    void createQmlObject() override;
    // Closes the dialog and keeps the session; the stash's close request joins
    // with the containers.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);

    QString caption() const;
    QString message() const;
    uint maxAmount() const { return m_MaxAmount; }
    QObject* slotData() const;

signals:

public slots:
    void cancelButtonClicked();
    void okButtonClicked();
    void closeDialog();
    void setCurrentAmount(uint NewAmount);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void onStashNoLongerAvailable();

private:
    void showAmountSelection(std::uint16_t typeId, std::uint32_t count);
    qint32 pendingType() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<input::IGameAction> m_pPendingAction;
    std::shared_ptr<container::TQMLItemSlotData> m_pSlotData;
    std::uint32_t m_MaxAmount = 0;
};

} // namespace orvan::gamewindow
