// Turns the actions on objects of the world (look, use, open, wrap, rotate,
// browse a field, move up, configure a show-off socket) and a group of
// general client actions (quit, change character, full screen, sound,
// creature displays, frame-rate indicator, resource balance, teleport,
// saving files, smart click) into requests, follow-up actions or option
// changes.
#pragma once

#include "input/gameaction.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace orvan::config

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::protobuf::protocol {
class GameclientMessageToggleWrapState;
class GameclientMessageTurnObject;
class GameclientMessageUseObject;
class GameclientMessageLook;
class GameclientMessageBrowseField;
class GameclientMessageMoveObject;
class GameclientMessageQuitGame;
class GameclientMessageRequestResourceBalance;
class GameclientMessageTeleport;
class GameclientMessageConfigureShowOffSocket;
} // namespace orvan::protobuf::protocol

namespace orvan::input {

class TGameActionLook;
class TGameActionUse;
class TGameActionBrowseField;
class TGameActionMoveUp;
class TGameActionConfigureShowOffSocket;
class TGameActionRotate;
class TGameActionQuitGame;
class TGameActionChangeCharacter;
class TGameActionRequestResourceBalance;
class TGameActionTeleportToCoordinate;
class TGameActionSaveTextToFile;
class TGameActionSaveJsonDocumentToFile;

// Where a container opened in a new window goes: the lowest container id
// not in use. Without a source the handler opens into container 0, the
// lowest id of an empty container list.
class IFreeContainerIdSource
{
public:
    virtual ~IFreeContainerIdSource();
    virtual quint8 lowestFreeContainerId() const = 0;
};

class TGenericGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TGenericGameActionHandler(std::shared_ptr<IFreeContainerIdSource> pContainerIdSource,
                              std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
                              std::shared_ptr<config::TClientOptions> pClientOptions,
                              std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper);
    ~TGenericGameActionHandler() override;

    // The hunting analysers that action 245 resets; none before it is set.
    void setCharacterConfigurationManager(std::shared_ptr<config::TCharacterConfigurationManager> pManager)
    {
        m_pCharacterConfigurationManager = std::move(pManager);
    }

public slots:
    // Catches at its border: a failed action is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    virtual void handleLookAction(std::shared_ptr<orvan::input::TGameActionLook> pGameActionLook);
    virtual void handleUseAction(std::shared_ptr<orvan::input::TGameActionUse> pGameActionUse);
    virtual void handleBrowseFieldAction(std::shared_ptr<orvan::input::TGameActionBrowseField> pBrowseFieldAction);
    virtual void handleMoveUpAction(std::shared_ptr<orvan::input::TGameActionMoveUp> pMoveUpAction);
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<orvan::input::TGameActionUse> pAction);
    virtual void handleConfigureShowOffSocketAction(
        std::shared_ptr<orvan::input::TGameActionConfigureShowOffSocket> pConfigureShowOffSocketAction);
    virtual void handleRotateAction(std::shared_ptr<orvan::input::TGameActionRotate> pRotateAction);
    virtual void handleQuitGameAction(std::shared_ptr<orvan::input::TGameActionQuitGame> pQuitGameAction);
    virtual void
    handleChangeCharacterAction(std::shared_ptr<orvan::input::TGameActionChangeCharacter> pChangeCharacterAction);
    virtual void handleToggleFullscreenAction();
    virtual void handleRequestResourceBalanceAction(
        std::shared_ptr<orvan::input::TGameActionRequestResourceBalance> pRequestResourceBalanceAction);
    virtual void handleTeleportToCoordinateAction(
        std::shared_ptr<orvan::input::TGameActionTeleportToCoordinate> pTeleportToCoordinateGameAction);
    virtual void handleResetHuntingSessionAction();
    virtual void handleToggleCreatureHudsVisibleGameAction();
    virtual void handleSaveTextToFile(std::shared_ptr<orvan::input::TGameActionSaveTextToFile> pGameAction);
    virtual void
    handleSaveJsonDocumentToFile(std::shared_ptr<orvan::input::TGameActionSaveJsonDocumentToFile> pGameAction);
    virtual void handleToggleSoundGameAction();
    virtual void handleToggleFpsLagIndecatorGameAction();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendToggleWrapState(const orvan::protobuf::protocol::GameclientMessageToggleWrapState& message);
    void sendTurnObject(const orvan::protobuf::protocol::GameclientMessageTurnObject& message);
    void sendUseObject(const orvan::protobuf::protocol::GameclientMessageUseObject& message);
    void sendLook(const orvan::protobuf::protocol::GameclientMessageLook& message);
    void sendBrowseField(const orvan::protobuf::protocol::GameclientMessageBrowseField& message);
    // Declared for the session's wiring; moves are sent by the world-map and
    // container handlers.
    void sendMoveObject(const orvan::protobuf::protocol::GameclientMessageMoveObject& message);
    void sendQuitGame(const orvan::protobuf::protocol::GameclientMessageQuitGame& message);
    void sendRequestResourceBalance(const orvan::protobuf::protocol::GameclientMessageRequestResourceBalance& message);
    void sendTeleport(const orvan::protobuf::protocol::GameclientMessageTeleport& message);
    void sendConfigureShowOffSocket(const orvan::protobuf::protocol::GameclientMessageConfigureShowOffSocket& message);
    void showCharacterSelectionDialog();

private:
    void dispatch(const std::shared_ptr<IGameAction>& pGameAction);

    std::shared_ptr<IFreeContainerIdSource> m_pContainerIdSource;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
};

} // namespace orvan::input
