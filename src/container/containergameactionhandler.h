// The container area's game-action handler: moves, equips, stash and
// depot-search actions become client requests; tutorial markers land on the
// container model; a move or stow of a container into the supply stash is
// first handed to the confirmation dialog.
//
// Actions 32 and 270 carry the searched tier in a 16-bit value: the tier in
// its low byte and, in bit 8, whether the type has one.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageCloseDepotSearch;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageDepotSearchType;
class GameclientMessageEquipObject;
class GameclientMessageMoveObject;
class GameclientMessageOpenDepotSearch;
class GameclientMessageOpenParentContainer;
class GameclientMessageStashAction;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::appearances {
class TAppearancesManager;
struct TObjectAppearanceInstanceTypeID;
} // namespace orvan::appearances

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class TGameActionAddGUITutorialMarker;
class TGameActionDepotSearchRetrieve;
class TGameActionMoveObject;
class TGameActionOpenParentContainer;
class TGameActionRequestSearchTypeInDepot;
class TGameActionStashRetrieve;
class TGameActionStashStowContainerContent;
class TGameActionStashStowStack;
class TGameActionStashStowType;
class TGameActionTryToEquip;
} // namespace orvan::input

namespace orvan::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// The has-tier bit of the 16-bit tier value of actions 32 and 270.
constexpr quint16 searchedTierPresent = 0x100;

class TContainerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TContainerGameActionHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                                std::shared_ptr<TContainerStorage> pContainerStorage,
                                std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfos,
                                std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
                                std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                                QObject* pParent = nullptr);
    ~TContainerGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendMoveObject(const orvan::protobuf::protocol::GameclientMessageMoveObject& message);
    void sendEquipObject(const orvan::protobuf::protocol::GameclientMessageEquipObject& message);
    void sendStashAction(const orvan::protobuf::protocol::GameclientMessageStashAction& message);
    void sendOpenDepotSearch(const orvan::protobuf::protocol::GameclientMessageOpenDepotSearch& message);
    void sendCloseDepotSearch(const orvan::protobuf::protocol::GameclientMessageCloseDepotSearch& message);
    void sendDepotSearchType(const orvan::protobuf::protocol::GameclientMessageDepotSearchType& message);
    void sendOpenParentContainer(const orvan::protobuf::protocol::GameclientMessageOpenParentContainer& message);
    void sendDepotSearchRetrieve(const orvan::protobuf::protocol::GameclientMessageDepotSearchRetrieve& message);

public slots:
    // Catches at its border: a failed action is logged with its type and
    // dropped; other types are ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

    void handleMoveObjectGameAction(const std::shared_ptr<orvan::input::TGameActionMoveObject>& pAction);
    void handleTryToEquipGameAction(const std::shared_ptr<orvan::input::TGameActionTryToEquip>& pAction);
    void handleRemoveAllTutorialMarkersGameAction();
    void
    handleAddGUITutorialMarkerGameAction(const std::shared_ptr<orvan::input::TGameActionAddGUITutorialMarker>& pAction);
    void handleStashStowTypeGameAction(const std::shared_ptr<orvan::input::TGameActionStashStowType>& pAction);
    void handleStowContainerContentGameAction(
        const std::shared_ptr<orvan::input::TGameActionStashStowContainerContent>& pAction);
    void handleStashStowStackGameAction(const std::shared_ptr<orvan::input::TGameActionStashStowStack>& pAction);
    // Throws std::runtime_error for a source other than 0 and 1.
    void handleStashRetrieveGameAction(const std::shared_ptr<orvan::input::TGameActionStashRetrieve>& pAction);
    void handleRequestDepotSearchGameAction();
    void handleDepotSearchClosedGameAction();
    void handleRequestSearchTypeInDepotGameAction(
        const std::shared_ptr<orvan::input::TGameActionRequestSearchTypeInDepot>& pAction);
    void
    handleOpenParentContainerGameAction(const std::shared_ptr<orvan::input::TGameActionOpenParentContainer>& pAction);
    // Throws std::runtime_error "unhandled enum value" for a source other
    // than 1 and 2.
    void
    handleDepotSearchRetrieveGameAction(const std::shared_ptr<orvan::input::TGameActionDepotSearchRetrieve>& pAction);

private:
    void dispatch(const std::shared_ptr<input::IGameAction>& pGameAction);
    bool askBeforeStow() const;
    bool isContainerMovedOntoStash(const input::TGameActionMoveObject& action) const;
    // The form of an object that expires while worn to equip: the worn one,
    // else one the player owns, else the one asked for.
    appearances::TObjectAppearanceInstanceTypeID
    smartEquipKey(const appearances::TObjectAppearanceInstanceTypeID& requested) const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectInfos;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace orvan::container
