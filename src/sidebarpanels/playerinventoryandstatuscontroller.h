// The inventory and status panel of the first right sidebar: the equipment
// slots with soul points and free capacity, the blessing and store-inbox
// buttons, the player state icons, the stop button and the combat controls.
// The panel is a view and a relay: values come from the session's player
// data and inventory, every change the player makes goes out as a game
// action, and combat and chase mode are remembered per character. The status
// bar keeps an item-less instance only for its state icons.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include "gamewindowbase/sidebarpanelcontrollerbase.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace orvan::config {
class TClientOptions;
class TSidebarOptions;
} // namespace orvan::config
namespace orvan::container {
class TContainerSlotQmlInformation;
}
namespace orvan::creatures {
class TCreature;
}
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

class TPlayerInventoryAndStatusController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(
        bool inventoryMinimized READ inventoryMinimized WRITE setInventoryMinimized NOTIFY inventoryMinimizedChanged)
    Q_PROPERTY(int soulpoints READ soulpoints NOTIFY soulpointsChanged)
    Q_PROPERTY(int capacity READ capacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasZeroCapacity READ hasZeroCapacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasCapacityBoost READ hasCapacityBoost NOTIFY capacityChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(bool combatOffensive READ combatOffensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatBalanced READ combatBalanced NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatDefensive READ combatDefensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool chaseEnabled READ chaseEnabled NOTIFY chaseModeChanged)
    Q_PROPERTY(bool secureModeEnabled READ secureModeEnabled NOTIFY secureModeEnabledChanged)
    Q_PROPERTY(bool pvpModeDove READ pvpModeDove NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeWhiteHand READ pvpModeWhiteHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeYellowHand READ pvpModeYellowHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeRedFist READ pvpModeRedFist NOTIFY pvpModeChanged)
    Q_PROPERTY(bool exportModeButtonEnable READ exportModeButtonEnable NOTIFY exportModeButtonEnableChanged)
    Q_PROPERTY(bool adventurersBlessing READ adventurersBlessing NOTIFY blessingChanged)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor NOTIFY blessingChanged)
    Q_PROPERTY(QString blessings READ blessings NOTIFY blessingChanged)

public:
    inline static const QString panelUrl = QStringLiteral("qrc:/qml/inventory.qml");

    TPlayerInventoryAndStatusController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                        std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseMapper,
                                        QObject* pParent = nullptr);
    ~TPlayerInventoryAndStatusController() override;

    // Builds the slot objects, hands them to the item and listens to it.
    void setPanelQuickItem(QQuickItem* pItem) override;
    // Releases the item, then the slot objects it showed.
    void releasePanelQuickItem() override;
    // The slot objects by slot number (12 once the item is set); the panel
    // owns them, QML only shows them.
    QList<QObject*> slotModel() const { return m_SlotModel; }
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    // Once per frame: the slot objects rewrite the remaining time of
    // expiring objects.
    void updateWithTimestamp(qint64 timestamp);

    bool inventoryMinimized() const;
    void setInventoryMinimized(bool minimized);
    int soulpoints() const { return m_Soulpoints; }
    int capacity() const { return int(m_FreeCapacity / 100); }
    bool hasZeroCapacity() const { return m_FreeCapacity == 0; }
    bool hasCapacityBoost() const { return m_bHasCapacityBoost; }
    QList<QObject*> playerStates() const { return m_PlayerStates; }
    bool combatOffensive() const { return m_CombatMode == 1; }
    bool combatBalanced() const { return m_CombatMode == 2; }
    bool combatDefensive() const { return m_CombatMode == 3; }
    bool chaseEnabled() const { return m_bChaseEnabled; }
    bool secureModeEnabled() const { return m_bSecureModeEnabled; }
    bool pvpModeDove() const { return m_PvpMode == 0; }
    bool pvpModeWhiteHand() const { return m_PvpMode == 1; }
    bool pvpModeYellowHand() const { return m_PvpMode == 2; }
    bool pvpModeRedFist() const { return m_PvpMode == 3; }
    bool exportModeButtonEnable() const { return m_bExpertModeButtonEnable; }
    bool adventurersBlessing() const { return m_ActiveBlessings.count(1) > 0; }
    QString blessingButtonColor() const { return m_BlessingButtonColor; }
    QString blessings() const;

    Q_INVOKABLE void onCombatModeOffensiveRequested();
    Q_INVOKABLE void onCombatModeBalancedRequested();
    Q_INVOKABLE void onCombatModeDefensiveRequested();
    Q_INVOKABLE void onChaseModeChangeRequested(bool ChaseOpponents);
    Q_INVOKABLE void onToggleChaseMode();
    Q_INVOKABLE void onSecureModeEnabledRequested(bool SecureModeEnabled);
    Q_INVOKABLE void onPvPModeDoveRequested();
    Q_INVOKABLE void onPvPModeWhiteHandRequested();
    Q_INVOKABLE void onPvPModeYellowHandRequested();
    Q_INVOKABLE void onPvPModeRedFistRequested();
    Q_INVOKABLE void onBlessingsButtonClicked();
    Q_INVOKABLE void onStoreInboxButtonClicked();

signals:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    void capacityChanged();
    void playerStatesChanged();
    void blessingChanged();
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();
    void showCapacityWarning();
    void gamesessionDisconnected();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void updateMouseCursorForCurrentSlot();
    void applyPlayerTacticsAndInventorySizeFromOptions();

private slots:
    void onPlayerCreatureAdded(std::weak_ptr<orvan::creatures::TCreature> pCreature);
    void onPlayerDataChanged();
    void onInventoryChanged();
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onInventoryOptionsChanged();
    void onStopButtonClicked();
    void onRestingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);

private:
    void refreshFromPlayerData();
    void rebuildPlayerStates();
    // Store and remember per character; the result tells whether it changed.
    bool setCombatMode(int mode);
    bool setChaseMode(bool chase);
    void storeTacticsInOptions();
    void sendTactics();
    void requestPvpMode(int mode);
    // Every action the session offers for the object in the slot.
    std::vector<std::shared_ptr<orvan::input::IGameAction>> slotActions(int slot) const;
    void leaveCursorRegion();

    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions;
    std::weak_ptr<orvan::creatures::TCreature> m_pPlayerCreature;
    int m_Soulpoints = 0;
    quint32 m_FreeCapacity = 0;
    bool m_bHasCapacityBoost = false;
    std::vector<int> m_StateIds;
    quint8 m_PlayerKillingMark = 0;
    bool m_bGuildWarMark = false;
    std::set<qint32> m_ActiveBlessings;
    QString m_BlessingButtonColor = QStringLiteral("grey");
    bool m_bHungry = false;
    bool m_bInRestingArea = false;
    bool m_bRestingAreaHasBonus = false;
    QString m_RestingAreaBonusText;
    int m_CombatMode = 2;
    bool m_bChaseEnabled = false;
    bool m_bSecureModeEnabled = true;
    bool m_bExpertModeButtonEnable = false;
    int m_PvpMode = 0;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_PlayerStates;
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    int m_HoveredSlot = -1;
    // Whether this panel holds the container cursor region, so that an exit
    // without an entry leaves another panel's region alone.
    bool m_bInCursorRegion = false;
    // Owned here, never by QML: the panels manager hands each of them the
    // frame's time every frame, also after QML dropped the item.
    std::vector<std::unique_ptr<orvan::container::TContainerSlotQmlInformation>> m_SlotObjects;
    QList<QObject*> m_SlotModel;
    QMetaObject::Connection m_OptionsConnection;
};

} // namespace orvan::gamewindow
