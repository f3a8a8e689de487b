// The protocol side of the own character: turns the server's player messages
// into changes of the player data, the cooldowns and the outfit-dialog offers,
// stops or turns the own creature when the server snaps it back, raises the
// dialogs the server asks for, and builds the walk, turn, stop, cancel and
// path requests for the protocol message queue.
#pragma once

#include "coordinates/creaturemovedirection.h"
#include "instances/appearanceinstance.h"

#include <QObject>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::creatures {
class TCreatureStorage;
}

namespace orvan::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessagePlayerState;
class GameserverMessageCreatureSpeed;
class GameserverMessageSnapBack;
class GameserverMessageStop;
class GameserverMessageSetTactics;
class GameserverMessageWorldEntered;
class GameserverMessageOutfit;
class GameserverMessageConfigureCreaturePodium;
class GameserverMessagePlayerSkills;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageMultiUseDelay;
class GameserverMessageBlessings;
class GameserverMessageSwitchPreset;
class GameserverMessageLoginSuccess;
class GameserverMessageResourceBalance;
class GameserverMessageHirelingNameChange;
class GameserverMessagePassiveAbilityData;
class GameclientMessageGoNorth;
class GameclientMessageGoEast;
class GameclientMessageGoSouth;
class GameclientMessageGoWest;
class GameclientMessageStop;
class GameclientMessageCancel;
class GameclientMessageGoNorthEast;
class GameclientMessageGoSouthEast;
class GameclientMessageGoSouthWest;
class GameclientMessageGoNorthWest;
class GameclientMessageGoPath;
class GameclientMessageRotateNorth;
class GameclientMessageRotateEast;
class GameclientMessageRotateSouth;
class GameclientMessageRotateWest;
} // namespace orvan::protobuf::protocol

namespace orvan::game {

class IPlayerMovementControl;

class TPlayerData;
class TCooldownStorage;
class TOutfitDialogStorage;

class TPlayerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
                                  std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<TCooldownStorage> pCooldownStorage,
                                  std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
                                  std::shared_ptr<::shared::IClockService> pClock, bool allowInspection,
                                  QObject* pParent = nullptr);
    ~TPlayerProtocolMessageHandler() override;

    // The queue's receivers, connected by member pointer. Each catches at its
    // border: a value outside its table is logged with the message kind, what
    // was stored before it stays stored, and the next message is handled as
    // usual.
    virtual void
    handlePlayerDataBasicMessage(const orvan::protobuf::protocol::GameserverMessagePlayerDataBasic& message);
    virtual void
    handlePlayerDataCurrentMessage(const orvan::protobuf::protocol::GameserverMessagePlayerDataCurrent& message);
    virtual void handlePlayerStateMessage(const orvan::protobuf::protocol::GameserverMessagePlayerState& message);
    virtual void handleCreatureSpeedMessage(const orvan::protobuf::protocol::GameserverMessageCreatureSpeed& message);
    virtual void handleSnapBackMessage(const orvan::protobuf::protocol::GameserverMessageSnapBack& message);
    virtual void handleStopMessage(const orvan::protobuf::protocol::GameserverMessageStop& message);
    virtual void handleSetTacticsMessage(const orvan::protobuf::protocol::GameserverMessageSetTactics& message);
    // Connected by the live game-server session only.
    virtual void handleWorldEnteredMessage(const orvan::protobuf::protocol::GameserverMessageWorldEntered& message);
    virtual void handleOutfitMessage(const orvan::protobuf::protocol::GameserverMessageOutfit& message);
    virtual void handleConfigureCreaturePodiumMessage(
        const orvan::protobuf::protocol::GameserverMessageConfigureCreaturePodium& message);
    virtual void handlePlayerSkillsMessage(const orvan::protobuf::protocol::GameserverMessagePlayerSkills& message);
    virtual void handleSpellDelayMessage(const orvan::protobuf::protocol::GameserverMessageSpellDelay& message);
    virtual void
    handleSpellGroupDelayMessage(const orvan::protobuf::protocol::GameserverMessageSpellGroupDelay& message);
    virtual void handleMultiUseDelayMessage(const orvan::protobuf::protocol::GameserverMessageMultiUseDelay& message);
    virtual void handleBlessingsMessage(const orvan::protobuf::protocol::GameserverMessageBlessings& message);
    virtual void handleSwitchPresetMessage(const orvan::protobuf::protocol::GameserverMessageSwitchPreset& message);
    virtual void handleLoginSuccessMessage(const orvan::protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void
    handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    virtual void
    handleHirelingNameChangeMessage(const orvan::protobuf::protocol::GameserverMessageHirelingNameChange& message);
    virtual void
    handlePassiveAbilityDataMessage(const orvan::protobuf::protocol::GameserverMessagePassiveAbilityData& message);

    // The own character's requests, each sent as the empty client message of
    // the same name.
    virtual void goNorth();
    virtual void goEast();
    virtual void goSouth();
    virtual void goWest();
    virtual void stop();
    virtual void cancel();
    virtual void goNorthEast();
    virtual void goSouthEast();
    virtual void goSouthWest();
    virtual void goNorthWest();
    // The steps in order; an element outside the eight directions is logged
    // ("Invalid direction") and nothing is sent. An empty path is sent as is.
    virtual void goPath(const std::vector<orvan::creatures::ECreatureMoveDirection>& directions);
    virtual void rotateNorth();
    virtual void rotateEast();
    virtual void rotateSouth();
    virtual void rotateWest();

    // The walking that a refused step and the server's stop reach; until it
    // is set, the own creature itself stops and turns.
    virtual void setMovementIntentHandler(std::shared_ptr<IPlayerMovementControl> pMovementControl);

    // The protocol's step direction of a move direction; throws
    // std::invalid_argument "Invalid direction" for anything else.
    static int toStepDirection(orvan::creatures::ECreatureMoveDirection direction);

signals:
    void sendGoNorth(const orvan::protobuf::protocol::GameclientMessageGoNorth& message);
    void sendGoEast(const orvan::protobuf::protocol::GameclientMessageGoEast& message);
    void sendGoSouth(const orvan::protobuf::protocol::GameclientMessageGoSouth& message);
    void sendGoWest(const orvan::protobuf::protocol::GameclientMessageGoWest& message);
    void sendStop(const orvan::protobuf::protocol::GameclientMessageStop& message);
    void sendCancel(const orvan::protobuf::protocol::GameclientMessageCancel& message);
    void sendGoNorthEast(const orvan::protobuf::protocol::GameclientMessageGoNorthEast& message);
    void sendGoSouthEast(const orvan::protobuf::protocol::GameclientMessageGoSouthEast& message);
    void sendGoSouthWest(const orvan::protobuf::protocol::GameclientMessageGoSouthWest& message);
    void sendGoNorthWest(const orvan::protobuf::protocol::GameclientMessageGoNorthWest& message);
    void sendGoPath(const orvan::protobuf::protocol::GameclientMessageGoPath& message);
    void sendRotateNorth(const orvan::protobuf::protocol::GameclientMessageRotateNorth& message);
    void sendRotateEast(const orvan::protobuf::protocol::GameclientMessageRotateEast& message);
    void sendRotateSouth(const orvan::protobuf::protocol::GameclientMessageRotateSouth& message);
    void sendRotateWest(const orvan::protobuf::protocol::GameclientMessageRotateWest& message);
    void worldEntered();
    void showSelectOutfitDialog();
    void showConfigureCreaturePodiumDialog();
    void showHirelingNameChangeConfiguration(std::uint32_t creatureId,
                                             orvan::appearances::TAppearanceInstanceUniqueID objectId);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    qint64 now() const;
    // The divisions are redone only when a gain percentage differs from the
    // last message's: they cost more than the rest of an unchanged message.
    void updateExperienceGainRates(const std::array<quint32, 4>& percentages);
    // The way of a message that changes something, kept out of line so that
    // the unchanged way holds no values for it.
    Q_NEVER_INLINE void storeCurrentData(const orvan::protobuf::protocol::GameserverMessagePlayerDataCurrent& message);

    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<IPlayerMovementControl> m_pMovementControl;
    bool m_AllowInspection;
    // The last percentages converted and their rates (percent / 100).
    std::array<quint32, 4> m_ExperienceGainPercentages{};
    std::array<double, 4> m_ExperienceGainRates{};
};

} // namespace orvan::game
