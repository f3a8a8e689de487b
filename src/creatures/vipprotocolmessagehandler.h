// The VIP list's three server messages into the session's VIP storage. A
// message whose conversion fails (a buddy status outside 0 to 5) is logged
// at the slot and changes nothing.
#pragma once

#include "protobuf/protocol/gameserver_social.pb.h"

#include <QObject>

#include <memory>

namespace orvan::creatures {

class TVipStorage;

class TVipProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pStorage, QObject* parent = nullptr);
    ~TVipProtocolMessageHandler() override;

public slots:
    void handleBuddyData(const orvan::protobuf::protocol::GameserverMessageBuddyData& BuddyDataMessage);
    void handleBuddyStatusChange(
        const orvan::protobuf::protocol::GameserverMessageBuddyStatusChange& BuddyStatusChangeMessage);
    void handleBuddyGroupData(const orvan::protobuf::protocol::GameserverMessageBuddyGroupData& BuddyGroupData);

private:
    std::shared_ptr<TVipStorage> m_pStorage;
};

} // namespace orvan::creatures
