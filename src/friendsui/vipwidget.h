// The VIP widget of the sidebar: the session's VIP list, grouped or not,
// filtered and sorted, a login highlighted for a second, and the VIP
// operations through its menu and dialogs. The widgets manager creates it and
// hands it every game action.
#pragma once

#include "creatures/vipstorage.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

class TEditVipDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;

// 0 online-like, 1 offline-like, 2 unknown.
int vipStateRank(int state);

// One row: a VIP under one of its groups.
class TVipRenderInfo : public QObject
{
    Q_OBJECT

public:
    TVipRenderInfo(const creatures::TVipData& data, QString groupName, bool primaryRow);

    creatures::TCharacterID characterId;
    QString name;
    int iconId;
    int state;
    bool highlighted = false;
    std::vector<std::uint8_t> groupIds;
    QString groupName;
    bool primaryRow;

    // Highlights for one second; a later login starts the second again.
    void highlight();

signals:
    void vipRenderInfoChanged(orvan::creatures::TCharacterID CharacterID);

private slots:
    void onHighlightedTimerTimeout();

private:
    QTimer m_HighlightTimer;
};

class TVipWidgetDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        VipName = Qt::UserRole + 1,
        VipState,
        VipHighlighted,
        VipIconId,
        GroupName,
        PrimaryRow,
    };

    explicit TVipWidgetDataModel(QObject* parent = nullptr);
    ~TVipWidgetDataModel() override;

    void setVipStorage(std::shared_ptr<creatures::TVipStorage> pStorage);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Without the virtual row and column counts of the base: the proxy asks
    // for indexes on every comparison.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const TVipRenderInfo* row(int index) const;

public slots:
    void onVipDataChangedOrAdded(orvan::creatures::TVipData VipData);
    void onVipStateChanged(orvan::creatures::TCharacterID CharacterID, orvan::creatures::EVipState State);
    void onVipRemoved(orvan::creatures::TCharacterID CharacterID);
    void onVipRenderInfoChanged(orvan::creatures::TCharacterID CharacterID);
    void onVipGroupDataChanged();

private:
    void rebuild();
    // dataChanged for each of the given rows, with every shown role.
    void notifyRows(const std::vector<int>& rows);
    void release(std::vector<std::shared_ptr<TVipRenderInfo>>& rows);
    // The rows of each VIP, after every change of the rows.
    void reindex();

    std::shared_ptr<creatures::TVipStorage> m_pStorage;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::vector<std::shared_ptr<TVipRenderInfo>> m_Rows;
    std::map<std::uint8_t, QString> m_GroupNames;
    std::unordered_map<creatures::TCharacterID, std::vector<int>> m_RowsOf;
};

class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ showGroups NOTIFY showGroupsChanged)

public:
    explicit TVipWidgetDataModelSortFilterProxy(QObject* parent = nullptr);

    bool hideOfflineVips() const { return m_HideOfflineVips; }
    // Both re-filter and announce a configuration change when the value differs.
    bool setHideOfflineVips(bool hide);
    bool showGroups() const { return m_ShowGroups; }
    bool setShowGroups(bool show);
    const QList<int>& sortKeys() const { return m_SortKeys; }
    void setSortKeys(const QList<int>& keys);
    // The key becomes the first; the earlier ones break its ties.
    void setPrimarySortKey(int key);
    // Only a TVipWidgetDataModel is shown; any other source shows no rows.
    void setSourceModel(QAbstractItemModel* pSourceModel) override;

signals:
    void sortOrderChanged();
    void showGroupsChanged();
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The source's row behind an index, read without going through QVariant:
    // every status change re-checks the changed row's place.
    const TVipRenderInfo* rowOf(const QModelIndex& sourceIndex) const;

    const TVipWidgetDataModel* m_pRows = nullptr;
    bool m_HideOfflineVips = false;
    bool m_ShowGroups = false;
    QList<int> m_SortKeys;
    // Translated once per proxy: the order compares it on every step.
    QString m_UngroupedName;
};

class TVipWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/vipwidget.qml");

    TVipWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper, QQmlEngine* pEngine,
                         QQuickItem* pGameWindowItem);
    ~TVipWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    TVipWidgetDataModel& model() { return *m_pModel; }
    TVipWidgetDataModelSortFilterProxy& proxy() { return *m_pProxy; }
    TEditVipDialogController& editDialog() { return *m_pEditDialog; }
    TMessageDialogController& messageDialog() { return *m_pMessageDialog; }

public slots:
    void onVipDoubleClicked(QString VipName);
    void onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(QString PlayerName);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onVipDataEdited(orvan::creatures::TVipData VipData);
    void saveWidgetOptions() override;
    void onGroupNameToAddToVipListReceived(QString GroupName);
    void onGroupNameEditedReceived(QString GroupName);

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void onLoginOrLogout(creatures::EVipState state);
    std::shared_ptr<creatures::TVipStorage> vipStorage() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::unique_ptr<TVipWidgetDataModel> m_pModel;
    std::unique_ptr<TVipWidgetDataModelSortFilterProxy> m_pProxy;
    std::unique_ptr<TGenericEnterTextDialogController> m_pAddVipDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pAddGroupDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pEditGroupDialog;
    std::unique_ptr<TEditVipDialogController> m_pEditDialog;
    creatures::TVipGroupData m_EditedGroup;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
};

} // namespace orvan::gamewindow
