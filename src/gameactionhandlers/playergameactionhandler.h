// Handles the actions about the own character: mounting, the outfit window,
// the player's or a hireling's outfit, show-off socket and podium
// configuration, renaming a hireling, combat tactics (written into the
// player data at once) and allowing everybody to inspect the character.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageMount;
class GameclientMessageGetOutfit;
class GameclientMessageSetOutfit;
class GameclientMessageSetCreaturePodiumConfiguration;
class GameclientMessageSetHirelingName;
class GameclientMessageSetTactics;
class GameclientMessageInspectPlayer;
} // namespace orvan::protobuf::protocol

namespace orvan::creatures {
class TCreatureStorage;
}

namespace orvan::input {
class TGameActionRequestOutfitsFromServer;
class TGameActionSetPlayerOutfit;
class TGameActionSetHirelingOutfit;
class TGameActionSetCreaturePodiumConfiguration;
class TGameActionSetHirelingName;
class TGameActionSetShowOffSocketConfiguration;
class TGameActionSetTactics;
} // namespace orvan::input

namespace orvan::game {

class TPlayerData;

class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<TPlayerData> pPlayerData);
    ~TPlayerGameActionHandler() override;

    virtual void handleMountPlayerAction();
    virtual void handleUnmountPlayerAction();
    virtual void handleToggleMountedAction();
    virtual void handleRequestOutfitsFromServerAction(const input::TGameActionRequestOutfitsFromServer& action);
    virtual void handleSetPlayerOutfitAction(const input::TGameActionSetPlayerOutfit& action);
    virtual void handleSetHirelingOutfitAction(const input::TGameActionSetHirelingOutfit& action);
    virtual void
    handleSetCreaturePodiumConfigurationAction(const input::TGameActionSetCreaturePodiumConfiguration& action);
    virtual void handleSetHirelingNameAction(const input::TGameActionSetHirelingName& action);
    virtual void
    handleSetShowOffSocketConfigurationAction(const input::TGameActionSetShowOffSocketConfiguration& action);
    // An attack or PvP mode outside its list throws std::logic_error
    // "unhandled enum value" after the player data took the values.
    virtual void handleSetTacticsAction(const input::TGameActionSetTactics& action);
    virtual void handleSetAllowAllToInspectAction();
    virtual void handleUnsetAllowAllToInspectAction();
    // Catches at its border: a failed action is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendMount(const orvan::protobuf::protocol::GameclientMessageMount& message);
    void sendGetOutfit(const orvan::protobuf::protocol::GameclientMessageGetOutfit& message);
    void sendSetOutfit(const orvan::protobuf::protocol::GameclientMessageSetOutfit& message);
    void sendSetCreaturePodiumConfiguration(
        const orvan::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration& message);
    void sendSetHirelingName(const orvan::protobuf::protocol::GameclientMessageSetHirelingName& message);
    void sendSetTactics(const orvan::protobuf::protocol::GameclientMessageSetTactics& message);
    void sendInspectPlayer(const orvan::protobuf::protocol::GameclientMessageInspectPlayer& message);

private:
    void dispatch(const std::shared_ptr<orvan::input::IGameAction>& pGameAction);

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace orvan::game
