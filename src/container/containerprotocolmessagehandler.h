// The container area's protocol message handler: the server's messages about
// containers, the inventory, the supply stash, object information and the
// depot search become changes of the container storages, and the container
// windows' requests become client messages.
#pragma once

#include "container/containerstorage.h"
#include "instances/objectappearanceinstances.h"

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace shared {
class IClockService;
}

namespace orvan::protobuf::protocol {
// Forward declarations are enough because the signatures below take the messages by reference; the
// generated protobuf headers are needed only where the messages are read or filled.
class GameclientMessageCloseContainer;
class GameclientMessageGetObjectInfo;
class GameclientMessageSeekInContainer;
class GameclientMessageUpContainer;
class GameserverMessageChangeInContainer;
class GameserverMessageCloseContainer;
class GameserverMessageCloseDepotSearch;
class GameserverMessageContainer;
class GameserverMessageCreateInContainer;
class GameserverMessageDeleteInContainer;
class GameserverMessageDeleteInventory;
class GameserverMessageDepotSearchDetailList;
class GameserverMessageDepotSearchResult;
class GameserverMessageObjectInfo;
class GameserverMessagePlayerInventory;
class GameserverMessageSetInventory;
class GameserverMessageShowMessageDialog;
class GameserverMessageSpecialContainersAvailable;
class GameserverMessageStash;
class ObjectIdentifier;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TAppearanceType;
} // namespace orvan::appearances

namespace orvan::input {
class IGameAction;
}

namespace orvan::container {

class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

using TObjectTypeKeySet = std::set<appearances::TObjectAppearanceInstanceTypeID,
                                   appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>;

// The key of an object type: liquid types keep the second number as their
// liquid kind, upgradeable types as their tier, others drop it.
appearances::TObjectAppearanceInstanceTypeID objectTypeKey(const appearances::TAppearanceType& type,
                                                           std::uint16_t typeId, std::uint32_t secondNumber);

// Sits between the connection and the container windows and knows neither: messages come in
// through slots and everything outgoing leaves as a signal, so it has an effect only once both
// sides are connected. It shares its storages with their other users, so a change made here is
// seen by whoever holds the same storage.
class TContainerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The storages and the factory are used without a null check and must be given. The clock may
    // be null; time then reads as 0.
    TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
                                     std::shared_ptr<TStashStorage> pStashStorage,
                                     std::shared_ptr<TObjectCountStorage> pDepotSearchCounts,
                                     std::shared_ptr<TDepotSearchDetailListStorage> pDetailList,
                                     std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfos,
                                     std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                     std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TContainerProtocolMessageHandler() override;

signals:
    // Carries actions raised by the server rather than by a click, such as the capacity warning.
    // The pointer type is registered in the constructor so that it can cross a queued connection.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The send signals pass a reference to a message that lives on the emitting method's stack. A
    // directly connected receiver must use or copy it before returning.
    void sendCloseContainerMessage(const orvan::protobuf::protocol::GameclientMessageCloseContainer& message);
    void sendUpContainerMessage(const orvan::protobuf::protocol::GameclientMessageUpContainer& message);
    void sendSeekInContainerMessage(const orvan::protobuf::protocol::GameclientMessageSeekInContainer& message);
    void sendGetObjectInfoMessage(const orvan::protobuf::protocol::GameclientMessageGetObjectInfo& message);
    // Carries the text of a retrieve error as the server wrote it.
    void requestShowStashMessageDialog(QString Message);
    // Emitted for every Stash message that was processed, so the receiver has to cope with a
    // dialog that is already open.
    void requestShowOrRefreshStashDialog();
    void requestCloseStashDialog();
    // Emitted both for a new search result and for a detail list, so it can arrive while the
    // widget is already showing.
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

public slots:
    // Each message slot catches at its border and logs a failure with the
    // message kind; what it changed before stays.
    void handleSetInventoryMessage(const orvan::protobuf::protocol::GameserverMessageSetInventory& message);
    // Fails on a missing position just like handleSetInventoryMessage, and then empties no slot.
    void handleDeleteInventoryMessage(const orvan::protobuf::protocol::GameserverMessageDeleteInventory& message);
    // Replaces the owned counts as a whole rather than adding to them.
    void handlePlayerInventoryMessage(const orvan::protobuf::protocol::GameserverMessagePlayerInventory& message);
    void handleContainerMessage(const orvan::protobuf::protocol::GameserverMessageContainer& message);
    void handleCloseContainerMessage(const orvan::protobuf::protocol::GameserverMessageCloseContainer& message);
    // The three change messages below log a warning for a container that is not open, but still
    // forward the change to the storage.
    void handleChangeInContainerMessage(const orvan::protobuf::protocol::GameserverMessageChangeInContainer& message);
    void handleDeleteInContainerMessage(const orvan::protobuf::protocol::GameserverMessageDeleteInContainer& message);
    void handleCreateInContainerMessage(const orvan::protobuf::protocol::GameserverMessageCreateInContainer& message);
    void handleObjectInfoMessage(const orvan::protobuf::protocol::GameserverMessageObjectInfo& message);
    void handleStashMessage(const orvan::protobuf::protocol::GameserverMessageStash& message);
    void handleShowMessageDialogMessage(const orvan::protobuf::protocol::GameserverMessageShowMessageDialog& message);
    // Carries the availability of stash and market together; both flags are written on each
    // message.
    void handleSpecialContainersAvailableMessage(
        const orvan::protobuf::protocol::GameserverMessageSpecialContainersAvailable& message);
    // A new result also discards the detail list, so details have to arrive after the result they
    // belong to.
    void handleDepotSearchResultMessage(const orvan::protobuf::protocol::GameserverMessageDepotSearchResult& message);
    void handleDepotSearchDetailListMessage(
        const orvan::protobuf::protocol::GameserverMessageDepotSearchDetailList& message);
    void handleCloseDepotSearchMessage(const orvan::protobuf::protocol::GameserverMessageCloseDepotSearch& message);

    // Closing and going up are sent without looking whether the container is open, unlike the
    // paging requests.
    void requestCloseContainer(orvan::container::TContainerID containerId);
    void requestUpContainer(orvan::container::TContainerID containerId);
    // The paging requests send nothing for a container that is not open.
    void requestNextPageForContainer(orvan::container::TContainerID containerId);
    void requestPreviousPageForContainer(orvan::container::TContainerID containerId);
    void requestUpdateContainer(orvan::container::TContainerID containerId);
    // Being a set compared without the count, the keys name each object type once, however many
    // objects of it a window shows.
    void requestGetObjectsInfo(const orvan::container::TObjectTypeKeySet& keys);
    void requestGetObjectInfo(const orvan::appearances::TObjectAppearanceInstanceTypeID& key);

private:
    // A change to a container the client has not opened makes no sense.
    void warnUnlessOpen(const char* messageKind, TContainerID containerId) const;
    // Needs the factory to know the type id, because the detail is read according to the type.
    appearances::TObjectAppearanceInstanceTypeID keyOf(const protobuf::protocol::ObjectIdentifier& identifier) const;
    // Does not check the container itself; its callers do so first.
    void sendSeek(TContainerID containerId, std::uint32_t firstIndex);
    std::int64_t now() const;

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    // Counts per type and tier from the last search result; the details of a single searched type
    // are kept in m_pDetailList.
    std::shared_ptr<TObjectCountStorage> m_pDepotSearchCounts;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDetailList;
    // Holds owned counts and names under the keys that keyOf builds.
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectInfos;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::container

// Must stand outside the namespace, since it specializes a Qt template; the constructor's
// qRegisterMetaType call for the set relies on it.
Q_DECLARE_METATYPE(orvan::container::TObjectTypeKeySet)
