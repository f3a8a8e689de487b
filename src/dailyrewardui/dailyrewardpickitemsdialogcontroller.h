// The choice of a pick-items reward: which of the offered objects, and how
// many of each, up to the reward's pick count and within the free capacity.
// The reward wall opens it and receives the choice through itemsPicked.
#pragma once

#include "dailyreward/dailyrewardrecords.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>

#include <memory>
#include <vector>

namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game

namespace orvan::dailyreward {
class TDailyRewardPickItems;
class TQmlObjectToPick;
} // namespace orvan::dailyreward

namespace orvan::gamewindow {

class TDailyRewardPickItemsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> objectToPickModel READ objectToPickModel NOTIFY objectsChanged)
    Q_PROPERTY(uint totalPickCount READ totalPickCount NOTIFY objectsChanged)
    Q_PROPERTY(uint pickCountLeft READ pickCountLeft NOTIFY selectionChanged)
    Q_PROPERTY(uint currentPickCount READ currentPickCount NOTIFY selectionChanged)
    Q_PROPERTY(QString capacity READ capacity NOTIFY selectionChanged)
    Q_PROPERTY(QString currentTotalWeight READ currentTotalWeight NOTIFY selectionChanged)
    Q_PROPERTY(bool isTooHeavy READ isTooHeavy NOTIFY selectionChanged)
    // The choice may be sent: the amounts add up to the pick count exactly
    // and the objects fit the free capacity.
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/DailyRewardPickItemsDialog.qml");

    TDailyRewardPickItemsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TDailyRewardPickItemsDialogController() override;

    void close() override;
    void createQmlObject() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    QList<QObject*> objectToPickModel() const { return m_Model; }
    uint totalPickCount() const;
    uint pickCountLeft() const;
    uint currentPickCount() const { return m_CurrentPickCount; }
    QString capacity() const;
    QString currentTotalWeight() const;
    bool isTooHeavy() const;
    bool canConfirm() const;

signals:
    void itemsPicked(orvan::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void selectionChanged();
    void objectsChanged();

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void okButtonClicked();
    void onAmountChagned();

private:
    std::uint32_t freeCapacity() const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<dailyreward::TDailyRewardPickItems> m_pReward;
    std::vector<std::shared_ptr<dailyreward::TQmlObjectToPick>> m_Objects;
    QList<QObject*> m_Model;
    // The sum of the chosen amounts, kept whole: a sum past the pick count
    // stays visible instead of wrapping.
    std::uint32_t m_CurrentPickCount = 0;
    std::uint64_t m_TotalWeight = 0;
    ::shared::TQtConnectionManager m_ObjectConnections;
};

} // namespace orvan::gamewindow
