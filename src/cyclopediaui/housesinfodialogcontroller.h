// The cyclopedia's houses tab: the houses of a town (or the player's own),
// filtered and sorted, the selected house's details, a zoomable picture of it
// floor by floor drawn by the map renderer from a world of its own, and the
// house actions the server allows, each confirmed by the player and answered
// by a result dialog.
#pragma once

#include "coordinates/worldmapcuboid.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopediaui/housesmodel.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "qmlservices/orvanenums.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::cyclopedia {
class TCyclopediaProtocolMessageHandler;
}
namespace orvan::game {
class TGameWorldVolumeStorage;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::qmlcomponents {
class TWorldMapCameraViewportQmlType;
}
namespace orvan::worldmap {
class TAmbientLightStorage;
class TWorldMapQuickItem;
} // namespace orvan::worldmap

namespace orvan::gamewindow {

class TMessageDialogController;

// QML reads a list of QObject pointers as a model, so each filter choice is an object of its own
// that pairs the shown text with the state it stands for. Both properties are CONSTANT, so neither
// may change after construction.
class THousStateFilterOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EHouseState state READ state CONSTANT)

public:
    // Passes no parent to QObject, so whoever creates an option must give it a parent or delete
    // it.
    THousStateFilterOption(QString text, qmlcomponents::TOrvanEnumsQmlType::EHouseState state)
        : m_Text(std::move(text))
        , m_State(state)
    {
    }
    QString text() const { return m_Text; }
    qmlcomponents::TOrvanEnumsQmlType::EHouseState state() const { return m_State; }

private:
    QString m_Text;
    qmlcomponents::TOrvanEnumsQmlType::EHouseState m_State;
};

// The same pairing for the sort choices. THousesSortProxyModel::lessThan gives the orders 1 to 4 a
// key of their own and sorts by name for any other number.
class THousSortOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EHousSortOrder sortOrder READ sortOrder CONSTANT)

public:
    THousSortOption(QString text, qmlcomponents::TOrvanEnumsQmlType::EHousSortOrder sortOrder)
        : m_Text(std::move(text))
        , m_SortOrder(sortOrder)
    {
    }
    QString text() const { return m_Text; }
    qmlcomponents::TOrvanEnumsQmlType::EHousSortOrder sortOrder() const { return m_SortOrder; }

private:
    QString m_Text;
    qmlcomponents::TOrvanEnumsQmlType::EHousSortOrder m_SortOrder;
};

// Offers QML one object to bind to, while the filter and sort values live in the proxy. The
// selection is kept as a house id and not as a row, so filtering or sorting the list does not make
// it point at another house.
class THousesInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QStringList townFilterModel READ townFilterModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> statesFitlerModel READ statesFitlerModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> sortOrderModel READ sortOrderModel NOTIFY staticDataChanged)
    Q_PROPERTY(QObject* housesModel READ housesModelObject CONSTANT)
    Q_PROPERTY(int townFilterCurrentIndex READ townFilterCurrentIndex NOTIFY townFilterChanged)
    Q_PROPERTY(int stateFilterCurrentIndex READ stateFilterCurrentIndex NOTIFY stateFilterChanged)
    Q_PROPERTY(int houseType READ houseType NOTIFY houseTypeFilterChanged)
    Q_PROPERTY(int sortOrderCurrentIndex READ sortOrderCurrentIndex NOTIFY sortOrderChanged)
    Q_PROPERTY(uint currentHouseId READ currentHouseId NOTIFY currentHouseIdChanged)
    Q_PROPERTY(bool disableQmlSelect READ disableQmlSelect NOTIFY disableQmlSelectChanged)
    Q_PROPERTY(int maximumHouseLayer READ maximumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(int minimumHouseLayer READ minimumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(QDateTime lastServerSave READ lastServerSave CONSTANT)
    Q_PROPERTY(QDateTime in30DaysServerSave READ in30DaysServerSave CONSTANT)

public:
    // A QString is built at run time, so code running during static initialisation in another
    // source file must not count on this being ready.
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/HousesInfoDialog.qml");
    static constexpr int requestDelayMilliseconds = 5;

    THousesInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Defined out of line because the unique_ptr members hold TMessageDialogController, which is
    // only forward declared here; deleting one needs the complete type.
    ~THousesInfoDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    TCyclopediaDialogContext captureContext() const override;

    // The moment the date bounds are computed from; the system clock unless
    // a test sets one.
    void setNowSource(std::function<QDateTime()> now) { m_Now = std::move(now); }

    QStringList townFilterModel() const { return m_Towns; }
    // The returned list is a copy, but its pointers lead to the same option objects the controller
    // holds.
    QList<QObject*> statesFitlerModel() const { return m_StateFilterOptions; }
    QList<QObject*> sortOrderModel() const { return m_SortOptions; }
    // The property is CONSTANT because the proxy is a member and its address never changes; row
    // changes reach QML through the model's own signals. The caller gets a borrowed pointer and
    // must not delete it.
    QObject* housesModelObject() { return &m_Proxy; }
    // Gives direct access to the filters. The QML properties here are notified by the controller's
    // signals, not the proxy's, so a change made through this reference needs those signals
    // emitted as well.
    THousesSortProxyModel& housesProxy() { return m_Proxy; }
    int townFilterCurrentIndex() const;
    int stateFilterCurrentIndex() const;
    // Read straight from the proxy, so there is no second copy to keep in step. 0 shows everything
    // but guild halls, 1 only guild halls.
    int houseType() const { return m_Proxy.houseTypeFilter(); }
    int sortOrderCurrentIndex() const;
    uint currentHouseId() const;
    bool disableQmlSelect() const { return m_DisableQmlSelect; }
    double timeOfDayNormalized() const { return m_TimeOfDay; }
    // Both server save properties are CONSTANT, so a QML binding to them is not evaluated again
    // merely because time has passed.
    QDateTime lastServerSave() const;
    QDateTime in30DaysServerSave() const;
    // The method is const yet hands out a dialog that can be changed, since a unique_ptr does not
    // pass constness on to its target. The pointer must not be null here.
    TMessageDialogController& resultDialog() const { return *m_pResultDialog; }
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    // The caller shares ownership, so a volume it keeps can outlive the controller's own reference
    // to it.
    std::shared_ptr<game::TGameWorldVolumeStorage> volumeStorage() const { return m_pVolumeStorage; }

signals:
    // The parameter type is written with its full namespace because moc records signatures as
    // text, and string-based connections and QML match on that text.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void staticDataChanged();
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();
    void currentHouseIdChanged();
    // One signal notifies both layer properties. Set both fields before emitting it, or a listener
    // reads one new and one old bound.
    void restrictingLayersChanged();
    void disableQmlSelectChanged();
    void timeOfDayChanged();
    void houseActionConfirmed();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    // Throws std::invalid_argument for another tab's context.
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onHouseInformationChanged();
    void onCharacterHousesInfoChanged();
    void onHousesLimitsChanged();
    void onRequestHouseActionResultDialog(orvan::cyclopedia::THouseID HouseID, orvan::cyclopedia::EHouseAction Action,
                                          orvan::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);
    void requestDynamicDataForTown();
    void setTownFilter(QString Town);
    void setStateFilter(int State);
    void setHouseTypeFilter(int HouseType);
    void setSortOrder(int SortOrder);
    void refresh();
    void setHouseWorldMapQuickItem(orvan::worldmap::TWorldMapQuickItem* pWorldMapQuickItem);
    void setHouseCameraViewport(orvan::qmlcomponents::TWorldMapCameraViewportQmlType* pCameraViewport);
    void selectHouse(uint HouseId);
    void makeHouseVisible(orvan::cyclopedia::THouseID HouseID);
    void centerHouse();
    void showOnCyclopediaMap();
    // QML numbers are doubles, so an amount coming from script is exact only up to 2 to the power
    // of 53.
    void onActionBidClicked(qulonglong Limit);
    void onActionMoveOutClicked(QDate Date);
    void onActionTransferClicked(QDate Date, QString NewOwner, qulonglong Price);
    void onActionCancelMoveOutClicked();
    void onActionCancelTransferClicked();
    void onActionAcceptTransferClicked();
    void onActionRejectTransferClicked();
    // Both layer getters stand among the slots, so QML can call them as functions besides reading
    // the properties.
    int maximumHouseLayer() const { return m_MaximumHouseLayer; }
    int minimumHouseLayer() const { return m_MinimumHouseLayer; }

private slots:
    void onHouseViewportChanged();
    void onRequestDynamicDataForTownTimerTimeout();
    void updateTimeDisplay();
    void onHouseActionConfirmed();
    void resetHouseActionData();

private:
    void selectHouseUnguarded(uint houseId);
    void fillPreview(const worldmap::TWorldMapCuboid& area, const QByteArray& packedFields);
    void handHouseViewToItem();
    // The static name, HTML-escaped; "Unknown" for an unlisted house.
    QString houseName(cyclopedia::THouseID houseId) const;
    void confirmHouseAction(cyclopedia::EHouseAction action, const QString& message);
    QString resultMessage(cyclopedia::THouseID houseId, cyclopedia::EHouseAction action,
                          cyclopedia::THouseActionErrorCode errorCode, bool hasBeenOutbidden) const;
    void setDisableQmlSelect(bool disable);

    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_CameraConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
    // Both dialogs belong to the controller and go away with it; the accessors above lend
    // references that must not be kept longer.
    std::unique_ptr<TMessageDialogController> m_pResultDialog;
    std::unique_ptr<TMessageDialogController> m_pConfirmationDialog;
    QTimer m_RequestTimer;
    // The constructor receives no session, so code that can run before setGameSession has to allow
    // for a null pointer.
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<cyclopedia::THousesStorage> m_pStorage;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_pHandler;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLight;
    std::shared_ptr<game::TGameWorldVolumeStorage> m_pVolumeStorage;
    // A raw pointer does not become null when its item is destroyed, so it has to be cleared or
    // replaced before the item goes away. The same holds for the camera below.
    worldmap::TWorldMapQuickItem* m_pHouseView = nullptr;
    qmlcomponents::TWorldMapCameraViewportQmlType* m_pPageCamera = nullptr;
    QStringList m_Towns;
    // Typed as QObject pointers for QML's sake; C++ code must cast an entry back to read its state
    // or order. Clearing the list frees the pointers only, not the objects.
    QList<QObject*> m_StateFilterOptions;
    QList<QObject*> m_SortOptions;
    THousesSortProxyModel m_Proxy;
    cyclopedia::THouseID m_CurrentHouseId = 0;
    qint32 m_MinimumHouseLayer = 0;
    qint32 m_MaximumHouseLayer = 0;
    bool m_DisableQmlSelect = false;
    double m_TimeOfDay = 0.0;
    // Describes one pending action together with the four fields below, so they should be set and
    // reset as a group; a leftover amount, date or name would otherwise be paired with the next
    // action.
    cyclopedia::EHouseAction m_PendingAction = cyclopedia::EHouseAction::None;
    cyclopedia::THouseID m_PendingHouseId = 0;
    std::uint64_t m_PendingAmount = 0;
    std::uint32_t m_PendingDate = 0;
    QString m_PendingNewOwner;
    // Calling an empty std::function throws std::bad_function_call, so setNowSource must be given
    // a callable one.
    std::function<QDateTime()> m_Now;
};

} // namespace orvan::gamewindow
