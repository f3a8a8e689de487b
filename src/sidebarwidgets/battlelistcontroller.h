// One battle-list widget: the creatures around the player as rows, through
// its own sort-filter proxy over the one shared battle-list model. It keeps
// its options (name, sort keys, filters, height) in the character's sidebar
// options under its identifier, answers the rows' hovering, clicks and target
// picks with game actions and builds its configuration menu.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QPointer>
#include <QVariant>

#include <memory>

namespace orvan::game {
class IPremiumStatusProvider;
class TPremiumTimeStorage;
} // namespace orvan::game

namespace orvan::input {
class TMouseInputToGameActionMapper;
}

namespace orvan::gamewindow {

class TBattleListDataModel;
class TBattleListDataModelSortFilterProxy;
class TGenericEnterTextDialogController;

using TBattleListID = config::TBattleListID;

class TBattleListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ name NOTIFY optionsChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariant battleListModel READ battleListModel CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/battlelist.qml");

    enum EBattleListWidgetFilterKey {
        HIDE_PLAYERS = 0,
        HIDE_KNIGHTS = 1,
        HIDE_PALADINS = 2,
        HIDE_DRUIDS = 3,
        HIDE_SORCERERS = 4,
        HIDE_NPCS = 5,
        HIDE_MONSTERS = 6,
        HIDE_NON_SKULLED_PLAYERS = 7,
        HIDE_PARTY_MEMBERS = 8,
        HIDE_PLAYER_SUMMONS = 9,
        HIDE_MEMBERS_OF_OWN_GUILD = 10,
        _EBattleListWidgetFilterKey_AfterLast = 11,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    TBattleListController(TBattleListID id, std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                          TBattleListDataModel* pSourceModel, QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TBattleListController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    const config::TBattleListWidgetOptions& options() const { return m_Options; }
    TBattleListDataModelSortFilterProxy* proxy() const { return m_pProxy; }
    TGenericEnterTextDialogController* renameDialog() const { return m_pRenameDialog.get(); }

    bool filterButtonsVisible() const { return m_Options.showFilters; }
    bool isPartyView() const { return m_Options.isPartyView; }
    // The stored name is escaped once already; the caption shows it as it is.
    QString name() const { return m_Options.name; }
    bool isPrimary() const { return m_Options.isPrimary; }
    bool hasPremiumStatus() const;
    QVariant battleListModel() const;

    Q_INVOKABLE bool isFilterActive(int key) const;
    // The address of the filter button's picture; empty for another key.
    Q_INVOKABLE QString filterImage(int key) const;
    Q_INVOKABLE void toggleFilter(int key);

public slots:
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onFilterButtonsVisibleClicked();
    void saveWidgetOptions() override;
    void requestOpenSecondaryBattleList();
    void requestEditName();
    void onNewNameEntered(const QString& text);
    void requestMakePrimary();
    void removeThisBattleListOptionsIfNotSpecialBattleList();
    void onThisWidgetOptionsChanged(orvan::config::TBattleListID id);
    void onContextMenuControllerMenuClosed();
    void onCurrentlyHoveredCreatureChanged(int creatureId);
    void onCreatureClicked(int creatureId, int button, int modifiers);
    void onCreatureTargetSelected(int creatureId);

protected slots:
    void onWidgetOptionsChanged() override;

signals:
    void optionsChanged();
    void premiumTimeChanged();
    void battleListClosed(orvan::config::TBattleListID id);

private:
    void handleHover();
    std::vector<std::shared_ptr<input::IGameAction>> gameActionsFor(std::uint32_t creatureId) const;
    qint32 mouseArea() const;

    TBattleListID m_ID;
    config::TBattleListWidgetOptions m_Options;
    TBattleListDataModelSortFilterProxy* m_pProxy = nullptr;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    std::uint32_t m_HoveredCreature = 0;
    std::uint32_t m_ContextMenuCreature = 0;
    std::shared_ptr<TGenericEnterTextDialogController> m_pRenameDialog;
    QMetaObject::Connection m_MenuClosedConnection;
};

// The text of a stored, escaped name for the rename dialog.
QString unescapeBattleListName(const QString& stored);

} // namespace orvan::gamewindow
