// The spell list in a sidebar: every spell the filters admit, with its data,
// marked where the character can cast it now; spells are dragged from it onto
// action buttons. Its filters are the character's, kept in the sidebar
// options and changed through the widget's menu.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "hotkeysui/spelllistdatamodel.h"

#include <QVariant>

namespace orvan::gamewindow {

class TSpellListWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant spellListModel READ spellListModel CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/spelllistwidget.qml");

    TSpellListWidgetController(const game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pGameWindowItem,
                               QQmlEngine* pEngine);
    ~TSpellListWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QVariant spellListModel() const;
    TSpellListDataModelSortFilterProxy& proxy() { return m_Proxy; }

public slots:
    void onShowContextMenu();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    TSpellListDataModelSortFilterProxy m_Proxy;
    ::shared::TQtConnectionManager m_ProxyConnections;
    // Set while stored options are applied: nothing is written back before
    // every stored flag is in the proxy.
    bool m_bApplyingOptions = false;
};

} // namespace orvan::gamewindow
