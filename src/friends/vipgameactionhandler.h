// The player's VIP-list intentions into the VIP list's four requests.
// Removals and entry edits change the VIP storage at once; additions and
// group changes wait for the server's answer.
#pragma once

#include "protobuf/protocol/gameclient_social.pb.h"

#include <QObject>

#include <memory>

namespace orvan::input {
class IGameAction;
class TGameActionAddNewVip;
class TGameActionRemoveVip;
class TGameActionRequestVipDataUpdate;
class TGameActionAddNewVipGroup;
class TGameActionRemoveVipGroup;
class TGameActionRequestVipGroupUpdate;
} // namespace orvan::input

namespace orvan::creatures {

class TVipStorage;

// The QObject between the input layer and the network side: actions arrive at the slots and
// requests leave through the signals, so neither side has to know the other.
class TVipGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // pStorage must not be null; the handlers for removal, edit and group removal dereference it
    // without a check.
    explicit TVipGameActionHandler(std::shared_ptr<TVipStorage> pStorage, QObject* parent = nullptr);
    ~TVipGameActionHandler() override;

signals:
    // The message is a local of the emitting handler. A directly connected slot may read it during
    // the call but must not keep the reference.
    void sendAddBuddy(const orvan::protobuf::protocol::GameclientMessageAddBuddy& AddBuddyMessage);
    void sendRemoveBuddy(const orvan::protobuf::protocol::GameclientMessageRemoveBuddy& RemoveBuddyMessage);
    void sendEditBuddy(const orvan::protobuf::protocol::GameclientMessageEditBuddy& EditBuddyMessage);
    // Carries additions, removals and renames of groups; the receiver tells them apart by the
    // submessage that is set.
    void sendBuddyGroup(const orvan::protobuf::protocol::GameclientMessageBuddyGroup& BuddyGroupMessage);

public slots:
    // The general entry point: it accepts null and foreign action types, and runs the typed
    // handler inside the exception-logging wrapper.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The typed slots need a non-null action. Called directly, they bypass the null check and the
    // exception logging of handleGameAction.
    void handleAddNewVipGameAction(std::shared_ptr<orvan::input::TGameActionAddNewVip> pGameAction);
    void handleRemoveVipGameAction(std::shared_ptr<orvan::input::TGameActionRemoveVip> pGameAction);
    void
    handleRequestVipDataUpdateGameAction(std::shared_ptr<orvan::input::TGameActionRequestVipDataUpdate> pGameAction);
    void handleAddNewVipGroupGameAction(std::shared_ptr<orvan::input::TGameActionAddNewVipGroup> pGameAction);
    void handleRemoveVipGroupGameAction(std::shared_ptr<orvan::input::TGameActionRemoveVipGroup> pGameAction);
    void
    handleRequestVipGroupUpdateGameAction(std::shared_ptr<orvan::input::TGameActionRequestVipGroupUpdate> pGameAction);

private:
    std::shared_ptr<TVipStorage> m_pStorage;
};

} // namespace orvan::creatures
