// The imbuement tracker: a sidebar widget listing the imbued equipment with
// up to three imbuements each and their time left, filtered by the widget's
// options and counted down between the server's reports.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <memory>

namespace orvan::gamewindow {

class TImbuedObjectsSortFilterProxyModel;
class TImbuedObjectsModel;

class TImbuementTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* imbuedObjectsModel READ imbuedObjectsModel CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ImbuementTrackerWidget.qml");

    TImbuementTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TImbuementTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QObject* imbuedObjectsModel() const;
    TImbuedObjectsSortFilterProxyModel& filterModel() const { return *m_pFilter; }
    TImbuedObjectsModel& listModel() const;
    // The countdown of the client's frame update.
    void updateRemainingTimes(std::int64_t nowMs);

public slots:
    void onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void optionsContextMenu();
    void onImbuedObjectsChanged();
    void saveWidgetOptions() override;

private slots:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    QMetaObject::Connection m_FilterConnection;
    std::unique_ptr<TImbuedObjectsSortFilterProxyModel> m_pFilter;
};

} // namespace orvan::gamewindow
