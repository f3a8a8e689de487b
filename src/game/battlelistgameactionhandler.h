// The session's handler of the battle list's own game actions: the next and
// previous target keys, which cycle through the creatures in the order and
// with the filters of the primary battle list, and the tutorial markers that
// point at battle-list entries.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "game/battlelistrenderprovider.h"

#include <QObject>

#include <memory>

namespace orvan::config {
class TSidebarOptions;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::creatures {

class TCreatureStorage;

class TBattleListGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TBattleListGameActionHandler(std::shared_ptr<config::TSidebarOptions> pSidebarOptions,
                                 std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<TBattleListRenderProvider> pRenderProvider);
    ~TBattleListGameActionHandler() override;

    // Drops entries whose creature is unknown or hidden by an active filter;
    // neither the viewport nor party membership counts here.
    static void filterDrawCommands(TBattleListDrawCommands& commands, const config::TBattleListWidgetOptions& options,
                                   const TCreatureStorage& creatureStorage);
    // The lists' order: each sort key breaks the ties of the one before;
    // stable, so full ties keep the provider's identifier order.
    static void sortDrawCommands(TBattleListDrawCommands& commands, const config::TBattleListWidgetOptions& options);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The actions carry nothing but their kind.
    void handleAttackNextTargetGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleAttackPreviousTargetGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void attackNextOrPreviousTarget(bool previous);
    void handleAddGUITutorialMarkerAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TBattleListRenderProvider> m_pRenderProvider;
};

// -1, 0 or 1: how two entries compare under one sort key; 0 for a key
// outside the table.
int compareBattleListEntries(config::EBattleListSortOrder key, std::uint32_t leftOrder, std::uint32_t rightOrder,
                             std::uint32_t leftDistance, std::uint32_t rightDistance, float leftHealth,
                             float rightHealth, const QString& leftName, const QString& rightName);

} // namespace orvan::creatures
